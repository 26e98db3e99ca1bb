// Bar frames and grippers: the grip of a tool bar and the caption band of a
// resizable bar in each look, the frame of docked bars and floating frames,
// and the border lines of dock bars, status bars and their panes.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/uilib/painters/BarTestSupport.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <memory>

using namespace bars_test;

namespace {

const COLORREF kGripBack = RGB(1, 2, 3);
const COLORREF kGradientActive = RGB(170, 200, 240);
const COLORREF kGradientInactive = RGB(220, 220, 220);
const COLORREF kCaptionText = RGB(255, 255, 250);

class BarFramesTest : public ClassicColoursTest {
 protected:
  void SetUp() override {
    ClassicColoursTest::SetUp();
    m_pin->Set(COLOR_GRADIENTACTIVECAPTION, kGradientActive);
    m_pin->Set(COLOR_GRADIENTINACTIVECAPTION, kGradientInactive);
    m_pin->Set(COLOR_CAPTIONTEXT, kCaptionText);
  }
};

struct Probe {
  const char* name;
  int x, y;
  COLORREF expected;
};

void ExpectProbes(const DibSurface& surface, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes)
    EXPECT_EQ(Hex(p.expected), Hex(surface.Pixel(p.x, p.y))) << p.name << " at " << p.x << ","
                                                             << p.y;
}

COLORREF And(COLORREF a, COLORREF b) { return a & b; }

// Whether any pixel of the column range shows the colour.
bool AnyPixelInColumns(const DibSurface& surface, int x0, int x1, COLORREF clr) {
  for (int y = 0; y < surface.height(); ++y)
    for (int x = x0; x < x1; ++x)
      if (surface.Pixel(x, y) == clr) return true;
  return false;
}

}  // namespace

// Grippers ----------------------------------------------------------------------------

TEST_F(BarFramesTest, Office2000ToolBarGripIsTwoRaisedBars) {
  auto pm = BuildPinnedLook<CExtPaintManager>(32);
  const COLORREF kLight = pm->ColorByIndex(1004), kDark = pm->ColorByIndex(1006);
  DibSurface surface(30, 30);
  {
    SCOPED_TRACE("horizontal bar: vertical grip bars at its left end");
    surface.Fill(kGripBack);
    CExtPaintManager::GRIPPER_DRAW_INFO info(NULL, CRect(0, 0, 12, 30), CRect(), false, false,
                                             true, false, "", false);
    pm->DrawGripper(*CDC::FromHandle(surface.dc()), info);
    ExpectProbes(surface, {{"first bar, left edge", 4, 10, kLight},
                           {"first bar, inside", 5, 10, kGripBack},
                           {"first bar, right edge", 6, 10, kDark},
                           {"first bar, top", 5, 1, kLight},
                           {"second bar, left edge", 7, 10, kLight},
                           {"second bar, right edge", 9, 10, kDark},
                           {"beside the bars", 10, 10, kGripBack},
                           {"above the bars", 5, 0, kGripBack}});
  }
  {
    SCOPED_TRACE("vertical bar: horizontal grip bars at its top");
    surface.Fill(kGripBack);
    CExtPaintManager::GRIPPER_DRAW_INFO info(NULL, CRect(0, 0, 30, 12), CRect(), false, false,
                                             false, false, "", false);
    pm->DrawGripper(*CDC::FromHandle(surface.dc()), info);
    ExpectProbes(surface, {{"first bar, top edge", 10, 4, kLight},
                           {"first bar, bottom edge", 10, 6, kDark},
                           {"second bar, bottom edge", 10, 9, kDark},
                           {"left of the bars", 0, 5, kGripBack}});
  }
}

TEST_F(BarFramesTest, Office2000CaptionBandByStateDepthAndReadingOrder) {
  const struct {
    const char* name;
    INT nBits;
    bool bActive, bFloating, bHorz, bCaptionBar, bRtl, bPainted;
    COLORREF clrLeftOrBottom, clrRightOrTop;
    bool bDeflated;
  } kRows[] = {
      {"active caption: gradient left to right", 32, true, false, false, true, false, false,
       colours_test::kAC, kGradientActive, true},
      {"right-to-left swaps it", 32, true, false, false, true, true, false, kGradientActive,
       colours_test::kAC, true},
      {"inactive caption", 32, false, false, false, true, false, false, colours_test::kIC,
       kGradientInactive, true},
      {"palette depth: flat", 8, true, false, false, true, false, false, colours_test::kAC,
       colours_test::kAC, true},
      {"already painted: left alone", 32, true, false, false, true, false, true, kGripBack,
       kGripBack, true},
      {"floating tool bar: highlight, whatever was painted", 32, false, true, false, false, false,
       true, colours_test::kHL, colours_test::kHL, false},
      {"vertical text band: gradient from the bottom", 32, true, false, true, true, true, false,
       colours_test::kAC, kGradientActive, true},
  };
  DibSurface surface(100, 20);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    DepthPin depth(row.nBits);
    auto pm = BuildPinnedLook<CExtPaintManager>(row.nBits);
    surface.Fill(kGripBack);
    CExtPaintManager::GRIPPER_DRAW_INFO info(NULL, CRect(0, 0, 100, 20), CRect(), row.bActive,
                                             row.bFloating, row.bHorz, row.bCaptionBar, "",
                                             row.bRtl);
    info.m_bBackgroundPainted = row.bPainted;
    pm->DrawGripper(*CDC::FromHandle(surface.dc()), info);
    EXPECT_EQ(Hex(row.bDeflated ? kGripBack : row.clrLeftOrBottom), Hex(surface.Pixel(0, 0)));
    // A vertical gradient puts its first colour at the bottom.
    const COLORREF clrFirst = row.bHorz ? surface.Pixel(50, 18) : surface.Pixel(1, 10);
    const COLORREF clrSecond = row.bHorz ? surface.Pixel(50, 1) : surface.Pixel(98, 10);
    EXPECT_TRUE(Near(row.clrLeftOrBottom, clrFirst)) << Hex(clrFirst);
    EXPECT_TRUE(Near(row.clrRightOrTop, clrSecond)) << Hex(clrSecond);
  }
}

TEST_F(BarFramesTest, FloatingToolBarCaptionLosesCharactersInsteadOfSpilling) {
  auto pm = BuildPinnedLook<CExtPaintManager>(32);
  HostWindow<CExtMiniDockFrameWnd> frame(NULL, CRect(0, 0, 200, 60));
  HostWindow<CExtToolControlBar> toolBar(frame.hwnd(), CRect(0, 20, 200, 60));
  HostWindow<CExtMiniDockFrameWnd> frame2(NULL, CRect(0, 0, 200, 60));
  HostWindow<CExtControlBar> resizableBar(frame2.hwnd(), CRect(0, 20, 200, 60));
  const char kText[] = "A caption far too wide for its band";
  DibSurface surface(160, 20);

  for (CExtMiniDockFrameWnd* pFrame : {&frame.wnd, &frame2.wnd}) {
    SCOPED_TRACE(pFrame == &frame.wnd ? "fixed-size bar: shortened" : "resizable: ellipsis");
    surface.Fill(kGripBack);
    CExtPaintManager::GRIPPER_DRAW_INFO info(pFrame, CRect(0, 0, 160, 20), CRect(2, 0, 60, 20),
                                             true, true, false, true, kText, false);
    pm->DrawGripper(*CDC::FromHandle(surface.dc()), info);
    EXPECT_TRUE(AnyPixelInColumns(surface, 2, 60, kCaptionText)) << "some text is drawn";
    EXPECT_FALSE(AnyPixelInColumns(surface, 60, 160, kCaptionText)) << "none beyond its rectangle";
  }
}

TEST_F(BarFramesTest, OfficeXpToolBarGripIsAStripOfLines) {
  for (INT nBits : {32, 8}) {
    SCOPED_TRACE(nBits == 32 ? "colour pattern" : "monochrome pattern at palette depth");
    DepthPin depth(nBits);
    auto pm = BuildPinnedLook<CExtPaintManagerXP>(nBits);
    const COLORREF clrFace = pm->ColorByIndex(1000);
    const COLORREF c15 = pm->ColorByIndex(COLOR_BTNFACE), c16 = pm->ColorByIndex(COLOR_BTNSHADOW);
    const COLORREF clrLine =
        nBits == 32 ? RGB((2 * GetRValue(c15) + GetRValue(c16)) / 3,
                          (2 * GetGValue(c15) + GetGValue(c16)) / 3,
                          (2 * GetBValue(c15) + GetBValue(c16)) / 3)
                    : pm->ColorByIndex(2001);
    DibSurface surface(12, 30);
    surface.Fill(kGripBack);
    CExtPaintManager::GRIPPER_DRAW_INFO info(NULL, CRect(0, 0, 12, 30), CRect(), false, false,
                                             true, false, "", false);
    pm->DrawGripper(*CDC::FromHandle(surface.dc()), info);
    ExpectProbes(surface, {{"strip, even row", 7, 10, And(clrLine, clrFace)},
                           {"strip, odd row", 7, 11, clrFace},
                           {"strip's last column", 8, 12, And(clrLine, clrFace)},
                           {"beside the strip", 9, 10, clrFace},
                           {"face inside the border", 1, 1, clrFace},
                           {"outside the face", 0, 0, kGripBack},
                           {"below the strip", 7, 28, clrFace}});
  }

  // A docked tool bar showing its parent's background keeps it.
  auto pm = BuildPinnedLook<CExtPaintManagerXP>(32);
  FrameWnd site;
  CExtToolControlBar bar;
  bar.m_pDockSite = &site;
  bar.m_nToolBarFlags |= CExtToolControlBar::FLAG_PARENT_BACKGROUND;
  DibSurface surface(12, 30);
  surface.Fill(kGripBack);
  CExtPaintManager::GRIPPER_DRAW_INFO info(&bar, CRect(0, 0, 12, 30), CRect(), false, false, true,
                                           false, "", false);
  pm->DrawGripper(*CDC::FromHandle(surface.dc()), info);
  EXPECT_EQ(Hex(kGripBack), Hex(surface.Pixel(1, 1)));
}

TEST_F(BarFramesTest, Office2003GripDotsAndCaption) {
  auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  const COLORREF kDark = pm->ColorByIndex(3003), kShadow = pm->ColorByIndex(3002);
  HostWindow<CWnd> parent(NULL, CRect(0, 0, 100, 100));
  // A plain tool bar without a dock site: a flat grip, dots only. Client
  // height 26: the dots run from 4 to 20, four of them from y = 4.
  HostWindow<CExtToolControlBar> bar(parent.hwnd(), CRect(0, 0, 40, 26));
  DibSurface surface(40, 26);
  for (INT nBits : {32, 8}) {
    SCOPED_TRACE(nBits);
    DepthPin depth(nBits);
    surface.Fill(kGripBack);
    CExtPaintManager::GRIPPER_DRAW_INFO info(&bar.wnd, CRect(0, 0, 8, 26), CRect(), false, false,
                                             true, false, "", false);
    pm->DrawGripper(*CDC::FromHandle(surface.dc()), info);
    if (nBits == 8) {
      // The Office XP grip instead.
      EXPECT_NE(Hex(kDark), Hex(surface.Pixel(4, 4)));
      continue;
    }
    ExpectProbes(surface, {{"first dot", 4, 4, kDark},
                           {"its shadow", 6, 6, kShadow},
                           {"fourth dot", 5, 17, kDark},
                           {"no fifth dot", 4, 20, kGripBack},
                           {"above the first", 4, 3, kGripBack},
                           {"no gradient behind a flat grip", 1, 10, kGripBack}});
  }

  // An active caption keeps the Office XP look; an inactive one takes the
  // docking-area gradient.
  HostWindow<CExtControlBar> resizable(parent.hwnd(), CRect(0, 0, 100, 40));
  const struct {
    bool bActive;
    COLORREF clrLeft;
  } kCaptions[] = {{true, colours_test::kHL}, {false, pm->ColorByIndex(3000)}};
  for (const auto& row : kCaptions) {
    SCOPED_TRACE(row.bActive ? "active caption" : "inactive caption");
    DibSurface band(100, 20);
    band.Fill(kGripBack);
    CExtPaintManager::GRIPPER_DRAW_INFO info(&resizable.wnd, CRect(0, 0, 100, 18), CRect(),
                                             row.bActive, false, false, true, "", false);
    pm->DrawGripper(*CDC::FromHandle(band.dc()), info);
    EXPECT_EQ(!row.bActive, info.m_bBackgroundPainted);
    EXPECT_TRUE(Near(row.clrLeft, band.Pixel(0, 2), 2)) << Hex(band.Pixel(0, 2));
  }
}

TEST_F(BarFramesTest, Studio2005CaptionBandByDragStyle) {
  auto pm = BuildPinnedLook<CExtPaintManagerStudio2005>(32);
  DibSurface surface(100, 20);
  const struct {
    const char* name;
    INT nBits;
    bool bActive;
    COLORREF clrTop, clrBottom;
  } kRows[] = {
      {"active: gradient from the top", 32, true, pm->ColorByIndex(4001), pm->ColorByIndex(4002)},
      {"inactive: flat", 32, false, pm->ColorByIndex(4000), pm->ColorByIndex(4000)},
      {"palette depth: caption colour", 8, true, colours_test::kAC, colours_test::kAC},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    DepthPin depth(row.nBits);
    surface.Fill(kGripBack);
    CExtPaintManager::GRIPPER_DRAW_INFO info(NULL, CRect(0, 0, 100, 20), CRect(), row.bActive,
                                             false, false, true, "", false);
    pm->DrawGripper(*CDC::FromHandle(surface.dc()), info);
    EXPECT_TRUE(info.m_bBackgroundPainted);
    EXPECT_TRUE(Near(row.clrTop, surface.Pixel(50, 0))) << Hex(surface.Pixel(50, 0));
    EXPECT_TRUE(Near(row.clrBottom, surface.Pixel(50, 19))) << Hex(surface.Pixel(50, 19));
  }

  pm->m_nDragStyle = 4;
  CExtPaintManager::GRIPPER_DRAW_INFO info(NULL, CRect(0, 0, 100, 20), CRect(), true, false, false,
                                           true, "", false);
  bool bThrown = false;
  try {
    pm->DrawGripper(*CDC::FromHandle(surface.dc()), info);
  } catch (CNotSupportedException* e) {
    bThrown = true;
    e->Delete();
  }
  EXPECT_TRUE(bThrown);
}

// Frames ------------------------------------------------------------------------------

TEST_F(BarFramesTest, FramesPerLookAndState) {
  auto base = BuildPinnedLook<CExtPaintManager>(32);
  auto xp = BuildPinnedLook<CExtPaintManagerXP>(32);
  auto studio = BuildPinnedLook<CExtPaintManagerStudio2005>(32);
  const COLORREF kShadow = colours_test::kS;
  const struct {
    const char* name;
    CExtPaintManager* pm;
    bool bFloating, bResizable;
    std::initializer_list<Probe> probes;
  } kRows[] = {
      {"2000 floating", base.get(), true, true,
       {{"outer top-left", 0, 0, base->ColorByIndex(1000)},
        {"outer bottom-right", 39, 29, base->ColorByIndex(1008)},
        {"inner top-left", 1, 1, base->ColorByIndex(1004)},
        {"inner bottom-right", 38, 28, base->ColorByIndex(1006)},
        {"fill", 2, 2, base->ColorByIndex(1000)},
        {"client left alone", 10, 10, kGripBack}}},
      {"2000 docked tool bar", base.get(), false, false,
       {{"top-left", 0, 0, base->ColorByIndex(1004)},
        {"bottom-right", 39, 29, base->ColorByIndex(1006)}}},
      {"2000 docked resizable: no border", base.get(), false, true,
       {{"top-left", 0, 0, base->ColorByIndex(1000)}, {"client", 10, 10, kGripBack}}},
      {"XP floating, resizable content", xp.get(), true, true,
       {{"outer", 0, 0, kShadow},
        {"second ring", 1, 1, kShadow},
        {"rounded inner corner", 2, 2, kShadow},
        {"fill", 3, 2, xp->ColorByIndex(2008)},
        {"client", 10, 10, kGripBack}}},
      {"XP floating tool bar", xp.get(), true, false, {{"fill", 3, 2, xp->ColorByIndex(2009)}}},
      {"XP docked tool bar", xp.get(), false, false,
       {{"face edge", 0, 0, colours_test::kF}, {"fill", 2, 2, xp->ColorByIndex(1000)}}},
      {"Studio floating resizable", studio.get(), true, true,
       {{"outer top-left", 0, 0, studio->ColorByIndex(1000)},
        {"outer bottom-right", 39, 29, colours_test::kD},
        {"inner top-left", 1, 1, colours_test::kW},
        {"inner bottom-right", 38, 28, kShadow}}},
  };
  DibSurface surface(40, 30);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    surface.Fill(kGripBack);
    CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO info(NULL, CRect(0, 0, 40, 30),
                                                       CRect(4, 4, 36, 26), false, row.bFloating,
                                                       row.bResizable, row.bResizable);
    row.pm->DrawControlBarFrame(*CDC::FromHandle(surface.dc()), info);
    ExpectProbes(surface, row.probes);
  }
}

TEST_F(BarFramesTest, BarsWithoutFrames) {
  auto base = BuildPinnedLook<CExtPaintManager>(32);
  auto xp = BuildPinnedLook<CExtPaintManagerXP>(32);
  auto office2003 = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  FrameWnd site;
  CExtToolControlBar parentBackgroundBar;
  parentBackgroundBar.m_pDockSite = &site;
  parentBackgroundBar.m_nToolBarFlags |= CExtToolControlBar::FLAG_PARENT_BACKGROUND;
  CExtControlBar dockedBar;
  DibSurface surface(40, 30);
  SurfaceDc dc(surface);
  const struct {
    const char* name;
    CExtPaintManager* pm;
    CObject* pSource;
  } kRows[] = {
      {"2000: tool bar on its parent's background", base.get(), &parentBackgroundBar},
      {"XP: tool bar on its parent's background", xp.get(), &parentBackgroundBar},
      {"2003: docked control bar", office2003.get(), &dockedBar},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    surface.Fill(kGripBack);
    CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO info(row.pSource, CRect(0, 0, 40, 30),
                                                       CRect(4, 4, 36, 26), false, false, false,
                                                       false);
    row.pm->DrawControlBarFrame(dc, info);
    EXPECT_EQ(Hex(kGripBack), Hex(surface.Pixel(0, 0)));
    // The caller's clipping is as it was.
    CRect rcClip;
    EXPECT_EQ(SIMPLEREGION, dc.GetClipBox(&rcClip));
    EXPECT_EQ(CRect(0, 0, 40, 30), rcClip);
  }

  // At palette depth the docked 2003 bar is framed, with an outline whose
  // corners are cut where the Office XP outline is square.
  DepthPin depth(8);
  for (CExtPaintManager* pm : {static_cast<CExtPaintManager*>(xp.get()),
                               static_cast<CExtPaintManager*>(office2003.get())}) {
    const bool bCut = pm == office2003.get();
    SCOPED_TRACE(bCut ? "2003 octagon" : "XP rectangle");
    surface.Fill(kGripBack);
    CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO info(&dockedBar, CRect(0, 0, 40, 30),
                                                       CRect(4, 4, 36, 26), false, false, false,
                                                       false);
    pm->DrawControlBarFrame(dc, info);
    const COLORREF clrFace = colours_test::kF;
    EXPECT_EQ(bCut, surface.Pixel(0, 0) == clrFace && surface.Pixel(1, 0) == clrFace)
        << Hex(surface.Pixel(0, 0)) << " " << Hex(surface.Pixel(1, 0));
    EXPECT_TRUE(surface.Pixel(3, 0) != clrFace || surface.Pixel(4, 0) != clrFace)
        << "the outline runs along the top";
  }
}

// Border lines --------------------------------------------------------------------------

TEST_F(BarFramesTest, BorderLinesByStyleBits) {
  const COLORREF kHigh = RGB(250, 250, 250), kShade = RGB(90, 90, 90);
  const INT cyDouble = ::GetSystemMetrics(SM_CYBORDER) * 2;
  DibSurface surface(40, 20);
  const struct {
    const char* name;
    DWORD dwStyle;
    std::initializer_list<Probe> probes;
  } kRows[] = {
      {"no border bits", CBRS_BORDER_3D,
       {{"corner", 0, 0, kGripBack}, {"middle", 20, 10, kGripBack}}},
      {"3D on all sides", CBRS_BORDER_ANY | CBRS_BORDER_3D,
       {{"top shadow", 10, 0, kShade},
        {"top highlight", 10, 1, kHigh},
        {"left shadow", 0, 10, kShade},
        {"left highlight", 1, 10, kHigh},
        {"right shadow", 38, 10, kShade},
        {"right highlight", 39, 10, kHigh},
        {"bottom shadow", 10, 18, kShade},
        {"bottom highlight", 10, 19, kHigh},
        {"inside", 20, 10, kGripBack},
        {"sides leave the double top border", 0, cyDouble - 1, kHigh}}},
      {"flat left and bottom", CBRS_BORDER_LEFT | CBRS_BORDER_BOTTOM,
       {{"left", 0, 5, kShade},
        {"no highlight", 1, 5, kGripBack},
        {"bottom", 10, 19, kShade},
        {"no top", 10, 0, kGripBack},
        {"no right", 39, 5, kGripBack}}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    surface.Fill(kGripBack);
    CExtPaintManager::CONTROL_BAR_BORDERS_DRAW_INFO info(NULL, 0, row.dwStyle, CRect(0, 0, 40, 20));
    CExtPaintManager::DrawControlBarBorderLines(*CDC::FromHandle(surface.dc()), info, kHigh,
                                                kShade);
    ExpectProbes(surface, row.probes);
  }
}

TEST_F(BarFramesTest, PaneBordersAndBarBordersPerLook) {
  auto base = BuildPinnedLook<CExtPaintManager>(32);
  auto xp = BuildPinnedLook<CExtPaintManagerXP>(32);
  auto office2003 = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  const struct {
    const char* name;
    CExtPaintManager* pm;
    COLORREF clrTopLeft, clrBottomRight;
  } kPanes[] = {
      {"2000: sunken", base.get(), base->ColorByIndex(1006), base->ColorByIndex(1004)},
      {"XP: shadow", xp.get(), colours_test::kS, colours_test::kS},
      {"2003: its own colour", office2003.get(), office2003->ColorByIndex(3014),
       office2003->ColorByIndex(3014)},
  };
  DibSurface surface(40, 20);
  for (const auto& row : kPanes) {
    SCOPED_TRACE(row.name);
    surface.Fill(kGripBack);
    CExtPaintManager::CONTROL_BAR_BORDERS_DRAW_INFO pane(NULL, 2, 0, CRect(2, 2, 30, 18));
    row.pm->DrawControlBarBorders(*CDC::FromHandle(surface.dc()), pane);
    ExpectProbes(surface, {{"top-left", 2, 2, row.clrTopLeft},
                           {"bottom-right", 29, 17, row.clrBottomRight},
                           {"inside", 10, 10, kGripBack}});

    // Dock bars and status bars without border bits paint nothing.
    for (INT nKind : {0, 1}) {
      surface.Fill(kGripBack);
      CExtPaintManager::CONTROL_BAR_BORDERS_DRAW_INFO bar(NULL, nKind, 0, CRect(0, 0, 40, 20));
      row.pm->DrawControlBarBorders(*CDC::FromHandle(surface.dc()), bar);
      EXPECT_EQ(Hex(kGripBack), Hex(surface.Pixel(0, 0))) << "kind " << nKind;
    }
  }
}
