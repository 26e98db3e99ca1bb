// DropGeometry: the drop zones of the drag-and-dock engine on rectangles.
#include "uilib/docking/CExtDropGeometry.h"

#include <windows.h>

#include <algorithm>

namespace DropGeometry {

namespace {
constexpr int kBand = 32;  // caption band and half-zone band of a target

bool In(const CRect& rc, CPoint pt) { return rc.PtInRect(pt) != FALSE; }
}  // namespace

Zone FloatingTargetZone(const Target& t, CPoint pt, bool& bNoDocking) {
  Zone zone;
  const CRect& R = t.rcTarget;
  const CRect& D = t.rcDockBar;
  const int mw = t.sizeMin.cx, mh = t.sizeMin.cy;
  const int hh = R.Height() / 2, hw = R.Width() / 2;
  if (R.Width() >= mw && hh >= mh && hh >= t.sizeTargetMin.cy) {
    CRect rcUpper(R.left, R.top, R.right, R.top + kBand);
    if (t.bMutualTabbing) {
      if (In(CRect(R.left, R.top, R.right, R.top + kBand), pt)) {
        zone.nCode = t.bTabbed ? 28 : 27;
        zone.rcArea = R;
        return zone;
      }
      rcUpper.SetRect(R.left, R.top + kBand, R.right, R.top + 2 * kBand);
    }
    if (!t.bCanDockBeside) {
      bNoDocking = true;
      return zone;
    }
    int nCut = 0;
    if (In(rcUpper, pt)) {
      zone.nCode = 1;
      zone.rcArea.SetRect(std::min(R.left, D.left), R.top, std::max(R.right, D.right), R.top + hh);
    } else if (t.bMutualTabbing && t.bTabbed && In(t.rcTabStrip, pt)) {
      zone.nCode = 29;
      zone.rcArea = R;
    } else {
      if (t.bMutualTabbing && t.bTabbed) nCut = t.rcTabStrip.Height();
      if (In(CRect(R.left, R.bottom - nCut - kBand, R.right, R.bottom - nCut), pt)) {
        zone.nCode = 2;
        zone.rcArea.SetRect(std::min(R.left, D.left), R.bottom - nCut - hh,
                            std::max(R.right, D.right), R.bottom - nCut);
      }
    }
  } else if (R.Height() >= mh && hw >= mw && hw >= t.sizeTargetMin.cx) {
    if (In(CRect(R.left, R.top, R.left + kBand, R.bottom), pt)) {
      zone.nCode = 3;
      zone.rcArea.SetRect(R.left, std::min(R.top, D.top), R.left + hw, std::max(R.bottom, D.bottom));
    } else if (In(CRect(R.right - kBand, R.top, R.right, R.bottom), pt)) {
      zone.nCode = 4;
      zone.rcArea.SetRect(R.right - hw, std::min(R.top, D.top), R.right,
                          std::max(R.bottom, D.bottom));
    }
  }
  if (zone.nCode != 0 && (zone.rcArea.Width() < mw || zone.rcArea.Height() < mh)) zone = Zone();
  return zone;
}

Zone DockedTargetZone(const Target& t, bool bHorzSide, bool bLive, bool bTabsOnTop, CPoint pt) {
  Zone zone;
  const CRect& R = t.rcTarget;
  const int mw = t.sizeMin.cx, mh = t.sizeMin.cy;
  // A live drag only takes the halves across the target's row.
  const bool bVertHalves = !bLive || !bHorzSide;
  const bool bHorzHalves = !bLive || bHorzSide;
  if (R.Width() >= mw && mh <= 64 && t.sizeTargetMin.cy <= 64) {
    CRect rcUpper(R.left, R.top, R.right, R.top + kBand);
    if (t.bMutualTabbing) {
      const CRect rcTabBand = bTabsOnTop ? CRect(R.left, R.bottom - kBand, R.right, R.bottom)
                                         : CRect(R.left, R.top, R.right, R.top + kBand);
      if (In(rcTabBand, pt)) {
        zone.nCode = t.bTabbed ? 28 : 27;
        zone.rcArea = R;
        return zone;
      }
      // With the tabs at the bottom the upper band stays at the top, away
      // from the tab band; otherwise it moves below the caption band.
      if (!bTabsOnTop) rcUpper.SetRect(R.left, R.top + kBand, R.right, R.top + 2 * kBand);
    }
    int nCut = 0;
    if (In(rcUpper, pt) && bVertHalves) {
      zone.nCode = 1;
      zone.rcArea.SetRect(R.left, R.top, R.right, R.top + R.Height() / 2);
    } else if (t.bMutualTabbing && t.bTabbed && In(t.rcTabStrip, pt)) {
      zone.nCode = 29;
      zone.rcArea = R;
    } else {
      if (t.bMutualTabbing && t.bTabbed) nCut = t.rcTabStrip.Height();
      if (In(CRect(R.left, R.bottom - nCut - kBand, R.right, R.bottom - nCut), pt) &&
          bVertHalves) {
        zone.nCode = 2;
        zone.rcArea.SetRect(R.left, R.bottom - nCut - R.Height() / 2, R.right, R.bottom - nCut);
      }
    }
  } else if (R.Height() >= mh && mw <= 64 && t.sizeTargetMin.cx <= 64) {
    if (In(CRect(R.left, R.top, R.left + kBand, R.bottom), pt) && bHorzHalves) {
      zone.nCode = 3;
      zone.rcArea.SetRect(R.left, R.top, R.left + R.Width() / 2, R.bottom);
    } else if (In(CRect(R.right - kBand, R.top, R.right, R.bottom), pt) && bHorzHalves) {
      zone.nCode = 4;
      zone.rcArea.SetRect(R.right - R.Width() / 2, R.top, R.right, R.bottom);
    }
  }
  if (zone.nCode != 0) {
    const int nLength = bHorzSide ? zone.rcArea.Width() : zone.rcArea.Height();
    if (nLength < (bHorzSide ? mw : mh)) zone = Zone();
  }
  return zone;
}

Zone FrameEdgeZone(const CRect& I, unsigned long dwAllowed, int h, int w, CPoint pt) {
  Zone zone;
  if (I.IsRectEmpty()) return zone;
  CRect E = I;
  E.InflateRect(12, 12);
  if (!In(E, pt)) return zone;
  if ((dwAllowed & SIDE_TOP) != 0 && In(CRect(E.left, E.top, E.right, E.top + 16), pt)) {
    zone.nCode = 9;
    zone.rcArea.SetRect(I.left, I.top, I.right, I.top + h);
  } else if ((dwAllowed & SIDE_BOTTOM) != 0 &&
             In(CRect(E.left, E.bottom - 16, E.right, E.bottom), pt)) {
    zone.nCode = 10;
    zone.rcArea.SetRect(I.left, I.bottom - h, I.right, I.bottom);
  } else if ((dwAllowed & SIDE_LEFT) != 0 && In(CRect(E.left, E.top, E.left + 16, E.bottom), pt)) {
    zone.nCode = 11;
    zone.rcArea.SetRect(I.left, I.top, I.left + w, I.bottom);
  } else if ((dwAllowed & SIDE_RIGHT) != 0 &&
             In(CRect(E.right - 16, E.top, E.right, E.bottom), pt)) {
    zone.nCode = 12;
    zone.rcArea.SetRect(I.right - w, I.top, I.right, I.bottom);
  }
  return zone;
}

Zone ClientEdgeZone(const CRect& C, unsigned long dwAllowed, int h, int w, CPoint pt) {
  Zone zone;
  if (C.IsRectEmpty() || !In(C, pt)) return zone;
  const int h34 = ::MulDiv(C.Height(), 3, 4), w34 = ::MulDiv(C.Width(), 3, 4);
  const int nH = std::min(h, h34), nW = std::min(w, w34);
  if ((dwAllowed & SIDE_TOP) != 0 && In(CRect(C.left, C.top, C.right, C.top + 12), pt)) {
    zone.nCode = 5;
    zone.rcArea.SetRect(C.left, C.top, C.right, C.top + nH);
  } else if ((dwAllowed & SIDE_BOTTOM) != 0 &&
             In(CRect(C.left, C.bottom - 12, C.right, C.bottom), pt)) {
    zone.nCode = 6;
    zone.rcArea.SetRect(C.left, C.bottom - nH, C.right, C.bottom);
  } else if ((dwAllowed & SIDE_LEFT) != 0 && In(CRect(C.left, C.top, C.left + 12, C.bottom), pt)) {
    zone.nCode = 7;
    zone.rcArea.SetRect(C.left, C.top, C.left + nW, C.bottom);
  } else if ((dwAllowed & SIDE_RIGHT) != 0 &&
             In(CRect(C.right - 12, C.top, C.right, C.bottom), pt)) {
    zone.nCode = 8;
    zone.rcArea.SetRect(C.right - nW, C.top, C.right, C.bottom);
  }
  return zone;
}

int ClientEdgeRing(int nInnermostRing, int nBarRing, bool bPerpendicularEmpty) {
  return nInnermostRing > nBarRing + 2 && bPerpendicularEmpty ? nInnermostRing
                                                              : nInnermostRing + 1;
}

int FixedBarRowMove(const CRect& rcRow, bool bHorz, bool bRightOrBottom, CPoint pt) {
  CRect R = rcRow;
  if (bHorz)
    R.InflateRect(0, 1);
  else
    R.InflateRect(1, 0);
  const int lo = bRightOrBottom ? 0 : 2, hi = bRightOrBottom ? -2 : 0;
  const int v = bHorz ? pt.y : pt.x;
  const int nFrom = bHorz ? R.top : R.left, nTo = bHorz ? R.bottom : R.right;
  if (nFrom + lo < v && v < nTo + hi) return 0;
  return v > nFrom + lo ? 1 : -1;
}

unsigned FixedBarZoneHits(const CRect& F, const CRect rcBases[4], CPoint pt) {
  CRect zones[4];
  zones[0].SetRect(F.left, F.top, F.right, rcBases[0].bottom + 12);
  zones[1].SetRect(F.left, rcBases[1].top - 12, F.right, F.bottom);
  const int nTop = zones[0].bottom - 12, nBottom = zones[1].top + 12;
  zones[2].SetRect(F.left, nTop, rcBases[2].right + 12, nBottom);
  zones[3].SetRect(rcBases[3].left - 12, nTop, F.right, nBottom);
  const int nGrow = ::MulDiv(12, 3, 2);
  unsigned nHits = 0;
  for (int i = 0; i < 4; ++i) {
    CRect rc = zones[i];
    rc.InflateRect(nGrow, nGrow);
    if (In(rc, pt)) nHits |= 1u << i;
  }
  return nHits;
}

}  // namespace DropGeometry
