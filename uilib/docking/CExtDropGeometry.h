#pragma once
// The geometry of the drag-and-dock drop targets, on rectangles only (no
// windows): which zone of a target bar, of the frame's outer edge, of the
// client area or of a fixed-size bar's row a screen point falls into, with
// the drop code and the area to outline. The drag engine gathers the
// rectangles from the windows and asks these.
//
// Drop codes: 0 float; 1-4 beside the target (upper, lower, left, right
// half); 5-8 the client area's top, bottom, left, right edge (inner ring);
// 9-12 the frame's outer top, bottom, left, right edge (ring 1); 27 tab the
// two bars together; 28 into a tabbed container; 29 at a tab of its strip.

#include "classlib/CRect.h"

namespace DropGeometry {

// Sides a bar may dock at (CBRS_ALIGN_* bits).
enum : unsigned long {
  SIDE_TOP = 0x2000,
  SIDE_BOTTOM = 0x8000,
  SIDE_LEFT = 0x1000,
  SIDE_RIGHT = 0x4000,
};

struct Zone {
  int nCode = 0;
  CRect rcArea{0, 0, 0, 0};
};

// A target bar under the point.
struct Target {
  CRect rcTarget{0, 0, 0, 0};    // the target's window (or floating frame) rectangle
  CRect rcDockBar{0, 0, 0, 0};   // its dock bar's window rectangle
  CRect rcTabStrip{0, 0, 0, 0};  // a tabbed target's visible tab strip, else empty
  CSize sizeMin{8, 8};           // the dragged bar's minimum (each at least 8)
  CSize sizeTargetMin{0, 0};     // the target's minimum
  bool bMutualTabbing = false;   // both bars can tab with each other
  bool bTabbed = false;          // a tabbed container whose strip shows
  bool bCanDockBeside = true;    // both bars can dock beside each other
};

// Over a floating target (its floating frame): halves need half the
// target's size to fit both bars' minimums. bNoDocking is set when the two
// bars cannot dock beside each other.
Zone FloatingTargetZone(const Target& t, CPoint pt, bool& bNoDocking);
// Over a docked target on a horizontal (bHorzSide) or vertical side: the
// caption band tabs, then the upper and lower halves when the minimal
// heights stay within 64, else the left and right halves when the minimal
// widths do. A live drag takes only the halves across the target's row.
Zone DockedTargetZone(const Target& t, bool bHorzSide, bool bLive, bool bTabsOnTop, CPoint pt);

// The frame's outer edge: rcInner is the rectangle inside the four outer
// dock bars; a 16-pixel band reaching 12 pixels outside it along each
// allowed side (top, bottom, left, right in this order) docks on ring 1
// with the bar's remembered height (horizontal sides) or width.
Zone FrameEdgeZone(const CRect& rcInner, unsigned long dwAllowed, int nHeight, int nWidth,
                   CPoint pt);
// The client area left by the bars: a 12-pixel band inside each allowed
// side docks on an inner ring with the remembered size, at most three
// quarters of the client area's.
Zone ClientEdgeZone(const CRect& rcClient, unsigned long dwAllowed, int nHeight, int nWidth,
                    CPoint pt);
// The ring a client-edge drop docks into: the innermost ring n of the side
// when it is more than two rings inside the bar's own and the perpendicular
// sides of ring n hold no bars; else a new ring n + 1.
int ClientEdgeRing(int nInnermostRing, int nBarRing, bool bPerpendicularEmpty);

// A fixed-size bar dragged inside its own row (rcRow, the row's bars'
// bounding rectangle): 0 while the point stays in the row (with the
// 2-pixel margins), -1 when it goes before the row, +1 after it. The
// margins are (0, -2) in the right and bottom dock bars, (2, 0) elsewhere.
int FixedBarRowMove(const CRect& rcRow, bool bHorz, bool bRightOrBottom, CPoint pt);
// The zones of the four outer dock bars (top, bottom, left, right) for a
// fixed-size bar: rcFrame the frame's window rectangle grown by twice the
// border, rcBases the dock bars' rectangles (a hidden one: the matching
// edge of rcFrame). Bit i is set when zone i holds the point.
unsigned FixedBarZoneHits(const CRect& rcFrame, const CRect rcBases[4], CPoint pt);

}  // namespace DropGeometry
