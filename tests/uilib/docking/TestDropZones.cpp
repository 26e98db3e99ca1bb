// The drop zones of the drag engine on rectangles alone: target bars
// (caption band, halves, tabs), the frame's outer edge, the client area's
// edges and their ring, and a fixed-size bar's row.
#include "uilib/docking/CExtDropGeometry.h"

#include <gtest/gtest.h>

#include <functional>

using DropGeometry::Target;
using DropGeometry::Zone;

namespace {
Target DockedTarget() {
  Target t;
  t.rcTarget = CRect(100, 100, 300, 300);
  t.rcDockBar = CRect(100, 100, 300, 400);
  t.sizeMin = CSize(20, 20);
  t.sizeTargetMin = CSize(20, 20);
  t.bMutualTabbing = true;
  return t;
}
}  // namespace

TEST(DropZones, ADockedTargetOffersItsCaptionBandThenItsHalves) {
  const CRect R(100, 100, 300, 300);
  struct Row {
    const char* name;
    std::function<void(Target&)> fnSetUp;
    bool bHorzSide, bLive, bTabsOnTop;
    CPoint pt;
    int nCode;
    CRect rcArea;
  };
  auto none = [](Target&) {};
  const Row kRows[] = {
      {"caption band: tabbed outline", none, true, false, false, {150, 110}, 27, R},
      {"the next 32 pixels: upper half", none, true, false, false, {150, 140}, 1,
       {100, 100, 300, 200}},
      {"bottom 32 pixels: lower half", none, true, false, false, {150, 280}, 2,
       {100, 200, 300, 300}},
      {"the middle: nothing", none, true, false, false, {150, 200}, 0, {}},
      {"no mutual tabbing: the top band is the upper half",
       [](Target& t) { t.bMutualTabbing = false; }, true, false, false, {150, 110}, 1,
       {100, 100, 300, 200}},
      {"a tabbed target: its strip gives code 29",
       [](Target& t) { t.bTabbed = true; t.rcTabStrip = CRect(100, 280, 300, 300); }, true,
       false, false, {150, 290}, 29, R},
      {"a tabbed target: the lower half stands above the strip",
       [](Target& t) { t.bTabbed = true; t.rcTabStrip = CRect(100, 280, 300, 300); }, true,
       false, false, {150, 265}, 2, {100, 180, 300, 280}},
      {"a tabbed target: its caption band gives code 28",
       [](Target& t) { t.bTabbed = true; t.rcTabStrip = CRect(100, 280, 300, 300); }, true,
       false, false, {150, 110}, 28, R},
      {"minimal height above 64: no upper half",
       [](Target& t) { t.sizeTargetMin.cy = 80; }, true, false, false, {150, 140}, 0, {}},
      {"minimal height above 64: no tab band either",
       [](Target& t) { t.sizeTargetMin.cy = 80; }, true, false, false, {150, 110}, 0, {}},
      {"minimal height above 64: the left half instead",
       [](Target& t) { t.sizeTargetMin.cy = 80; }, true, false, false, {110, 200}, 3,
       {100, 100, 200, 300}},
      {"minimal height above 64: the right half", [](Target& t) { t.sizeTargetMin.cy = 80; },
       true, false, false, {290, 200}, 4, {200, 100, 300, 300}},
      {"a live drag over a horizontal row takes no upper half", none, true, true, false,
       {150, 140}, 0, {}},
      {"a live drag over a vertical row does", none, false, true, false, {150, 140}, 1,
       {100, 100, 300, 200}},
      {"tabs on top: the tab band is at the bottom", none, true, false, true, {150, 290}, 27, R},
      {"tabs on top: the top band is the upper half", none, true, false, true, {150, 110}, 1,
       {100, 100, 300, 200}},
      {"a half shorter along a vertical row than the bar's minimum stands not",
       [](Target& t) {
         t.bMutualTabbing = false;
         t.rcTarget = CRect(100, 100, 300, 150);
         t.sizeMin = CSize(20, 30);
       },
       false, false, false, {150, 110}, 0, {}},
  };
  for (const Row& row : kRows) {
    Target t = DockedTarget();
    row.fnSetUp(t);
    const Zone zone = DropGeometry::DockedTargetZone(t, row.bHorzSide, row.bLive, row.bTabsOnTop,
                                                     row.pt);
    EXPECT_EQ(row.nCode, zone.nCode) << row.name;
    if (row.nCode != 0) {
      EXPECT_EQ(row.rcArea, zone.rcArea) << row.name;
    }
  }
}

TEST(DropZones, AFloatingTargetNeedsRoomForBothBarsInAHalf) {
  Target t = DockedTarget();
  t.rcDockBar = CRect(90, 100, 300, 300);
  bool bNoDocking = false;
  Zone zone = DropGeometry::FloatingTargetZone(t, CPoint(150, 140), bNoDocking);
  EXPECT_EQ(1, zone.nCode);
  EXPECT_EQ(CRect(90, 100, 300, 200), zone.rcArea) << "spans the dock bar too";
  EXPECT_FALSE(bNoDocking);

  t.sizeMin = CSize(20, 120);  // a half of 100 is too low: left and right halves
  zone = DropGeometry::FloatingTargetZone(t, CPoint(110, 200), bNoDocking);
  EXPECT_EQ(3, zone.nCode);
  EXPECT_EQ(CRect(100, 100, 200, 300), zone.rcArea);
  zone = DropGeometry::FloatingTargetZone(t, CPoint(150, 140), bNoDocking);
  EXPECT_EQ(0, zone.nCode) << "no upper half";

  t = DockedTarget();
  t.bCanDockBeside = false;
  zone = DropGeometry::FloatingTargetZone(t, CPoint(150, 140), bNoDocking);
  EXPECT_EQ(0, zone.nCode);
  EXPECT_TRUE(bNoDocking) << "bars that cannot dock beside each other stop docking";
  bNoDocking = false;
  zone = DropGeometry::FloatingTargetZone(t, CPoint(150, 110), bNoDocking);
  EXPECT_EQ(27, zone.nCode) << "tabbing still works";
}

TEST(DropZones, TheFrameEdgeDocksOnTheOuterRingWithTheRememberedSize) {
  const CRect I(100, 100, 500, 400);
  const unsigned long kAll = DropGeometry::SIDE_TOP | DropGeometry::SIDE_BOTTOM |
                             DropGeometry::SIDE_LEFT | DropGeometry::SIDE_RIGHT;
  const struct {
    const char* name;
    unsigned long dwAllowed;
    CPoint pt;
    int nCode;
    CRect rcArea;
  } kRows[] = {
      {"12 pixels outside the top", kAll, {300, 88}, 9, {100, 100, 500, 150}},
      {"3 pixels inside the top", kAll, {300, 103}, 9, {100, 100, 500, 150}},
      {"4 pixels inside the top: past the band", kAll, {300, 104}, 0, {}},
      {"13 pixels outside: past the band", kAll, {300, 87}, 0, {}},
      {"bottom", kAll, {300, 411}, 10, {100, 350, 500, 400}},
      {"left", kAll, {88, 250}, 11, {100, 100, 160, 400}},
      {"right", kAll, {511, 250}, 12, {440, 100, 500, 400}},
      {"a side the bar may not dock at", DropGeometry::SIDE_TOP, {88, 250}, 0, {}},
      {"the corner goes to the top first", kAll, {90, 90}, 9, {100, 100, 500, 150}},
  };
  for (const auto& row : kRows) {
    const Zone zone = DropGeometry::FrameEdgeZone(I, row.dwAllowed, 50, 60, row.pt);
    EXPECT_EQ(row.nCode, zone.nCode) << row.name;
    if (row.nCode != 0) {
      EXPECT_EQ(row.rcArea, zone.rcArea) << row.name;
    }
  }
  EXPECT_EQ(0, DropGeometry::FrameEdgeZone(CRect(), kAll, 50, 60, CPoint(0, 0)).nCode)
      << "no inner rectangle, no edge";
}

TEST(DropZones, TheClientEdgeDocksOnAnInnerRingWithAtMostThreeQuarters) {
  const CRect C(100, 100, 300, 260);
  const unsigned long kAll = DropGeometry::SIDE_TOP | DropGeometry::SIDE_BOTTOM |
                             DropGeometry::SIDE_LEFT | DropGeometry::SIDE_RIGHT;
  // Remembered height 200 is more than 3/4 of 160; width 60 less than 3/4 of 200.
  Zone zone = DropGeometry::ClientEdgeZone(C, kAll, 200, 60, CPoint(150, 105));
  EXPECT_EQ(5, zone.nCode);
  EXPECT_EQ(CRect(100, 100, 300, 220), zone.rcArea);
  EXPECT_EQ(0, DropGeometry::ClientEdgeZone(C, kAll, 200, 60, CPoint(150, 112)).nCode)
      << "12 pixels in: past the band";
  zone = DropGeometry::ClientEdgeZone(C, kAll, 200, 60, CPoint(105, 180));
  EXPECT_EQ(7, zone.nCode);
  EXPECT_EQ(CRect(100, 100, 160, 260), zone.rcArea);
  zone = DropGeometry::ClientEdgeZone(C, kAll, 200, 60, CPoint(150, 255));
  EXPECT_EQ(6, zone.nCode);
  EXPECT_EQ(CRect(100, 140, 300, 260), zone.rcArea);
  EXPECT_EQ(0, DropGeometry::ClientEdgeZone(C, kAll, 200, 60, CPoint(99, 180)).nCode)
      << "outside the client area";

  const struct {
    int nInnermost, nBarRing;
    bool bPerpendicularEmpty;
    int nRing;
  } kRings[] = {{3, 0, true, 3}, {2, 0, true, 3}, {3, 0, false, 4}, {3, 1, true, 4}};
  for (const auto& r : kRings)
    EXPECT_EQ(r.nRing, DropGeometry::ClientEdgeRing(r.nInnermost, r.nBarRing,
                                                    r.bPerpendicularEmpty))
        << r.nInnermost << "/" << r.nBarRing << "/" << r.bPerpendicularEmpty;
}

TEST(DropZones, AFixedSizeBarLeavesItsRowOnlyPastTheMargin) {
  const CRect rcRow(0, 100, 200, 126);  // inflated to 99..127 across the row
  const struct {
    const char* name;
    bool bRightOrBottom;
    int y;
    int nMove;
  } kRows[] = {
      {"top: on the 2-pixel margin", false, 101, -1}, {"top: inside", false, 102, 0},
      {"top: last row pixel", false, 126, 0},         {"top: past the row", false, 127, 1},
      {"bottom: first pixel", true, 100, 0},          {"bottom: margin at the end", true, 125, 1},
      {"bottom: before the row", true, 99, -1},
  };
  for (const auto& row : kRows)
    EXPECT_EQ(row.nMove, DropGeometry::FixedBarRowMove(rcRow, true, row.bRightOrBottom,
                                                       CPoint(50, row.y)))
        << row.name;
  // Vertical rows compare x.
  EXPECT_EQ(0, DropGeometry::FixedBarRowMove(CRect(10, 0, 36, 300), false, false, CPoint(20, 5)));
  EXPECT_EQ(1, DropGeometry::FixedBarRowMove(CRect(10, 0, 36, 300), false, false, CPoint(40, 5)));

  const CRect F(0, 0, 800, 600);
  const CRect rcBases[4] = {{0, 0, 800, 30}, {0, 600, 800, 600}, {0, 30, 40, 570},
                            {800, 0, 800, 600}};
  EXPECT_EQ(1u, DropGeometry::FixedBarZoneHits(F, rcBases, CPoint(400, 59)) & 1u) << "top zone";
  EXPECT_EQ(0u, DropGeometry::FixedBarZoneHits(F, rcBases, CPoint(400, 300))) << "the middle";
  EXPECT_EQ(4u, DropGeometry::FixedBarZoneHits(F, rcBases, CPoint(69, 300))) << "left zone";
  EXPECT_EQ(8u, DropGeometry::FixedBarZoneHits(F, rcBases, CPoint(771, 300))) << "right zone";
}
