// Small parts of bars: the size gripper, the joined background of a tool-bar
// button whose menu is open, and the bar metrics of each look.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/uilib/painters/BarTestSupport.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <memory>

using namespace bars_test;
using colours_test::NewClassicPin;
using colours_test::SysColorPin;

namespace {

const COLORREF kBack = RGB(1, 2, 3);

class BarPartsTest : public ::testing::Test {
 protected:
  void SetUp() override { m_pin.reset(NewClassicPin()); }
  std::unique_ptr<SysColorPin> m_pin;
};

std::string Str(const RECT& rc) {
  char sz[64];
  snprintf(sz, sizeof(sz), "(%ld,%ld)-(%ld,%ld)", rc.left, rc.top, rc.right, rc.bottom);
  return sz;
}

}  // namespace

// Size gripper -----------------------------------------------------------------------------

TEST_F(BarPartsTest, SizeGripperLinesAndDots) {
  auto base = ReadyLook<CExtPaintManager>();
  auto office2003 = ReadyLook<CExtPaintManagerOffice2003>();
  const COLORREF kShadow = colours_test::kS, kLight = colours_test::kW;
  DibSurface surface(20, 20);
  SurfaceDc dc(surface);
  const CRect rc(4, 4, 20, 20);  // corner (20, 20)

  {
    SCOPED_TRACE("Office 2000: three groups of diagonals");
    surface.Fill(kBack);
    base->DrawSizeGripper(dc, rc, NULL);
    // Group 0 starts at (R - 2, B - 1), (R - 3, B - 1) and (R - 4, B - 1).
    EXPECT_EQ(Hex(kShadow), Hex(surface.Pixel(18, 19)));
    EXPECT_EQ(Hex(kShadow), Hex(surface.Pixel(17, 19)));
    EXPECT_EQ(Hex(kLight), Hex(surface.Pixel(16, 19)));
    EXPECT_EQ(Hex(kShadow), Hex(surface.Pixel(19, 18))) << "up to the right edge";
    // Group 2 starts 8 pixels further left.
    EXPECT_EQ(Hex(kShadow), Hex(surface.Pixel(10, 19)));
    EXPECT_EQ(Hex(kLight), Hex(surface.Pixel(8, 19)));
    EXPECT_EQ(Hex(kBack), Hex(surface.Pixel(7, 19))) << "no fourth group";
    EXPECT_EQ(Hex(kBack), Hex(surface.Pixel(19, 19))) << "the corner pixel itself";
  }
  {
    SCOPED_TRACE("inverted rectangle: nothing");
    surface.Fill(kBack);
    base->DrawSizeGripper(dc, CRect(20, 4, 4, 20), NULL);
    for (int x = 0; x < 20; ++x) ASSERT_EQ(Hex(kBack), Hex(surface.Pixel(x, 19))) << x;
  }
  {
    SCOPED_TRACE("Office 2003: a triangle of six dots");
    const COLORREF kDark = office2003->ColorByIndex(3003);
    const COLORREF kDotShadow = office2003->ColorByIndex(3002);
    surface.Fill(kBack);
    office2003->DrawSizeGripper(dc, rc, NULL);
    const struct {
      int x, y;
      COLORREF clr;
    } kProbes[] = {
        {17, 17, kDark}, {19, 19, kDotShadow}, {17, 13, kDark}, {17, 9, kDark},
        {13, 17, kDark}, {13, 13, kDark},      {9, 17, kDark},  {9, 13, kBack},
        {13, 9, kBack},  {17, 5, kBack},
    };
    for (const auto& p : kProbes)
      EXPECT_EQ(Hex(p.clr), Hex(surface.Pixel(p.x, p.y))) << p.x << "," << p.y;

    DepthPin depth(8);
    surface.Fill(kBack);
    office2003->DrawSizeGripper(dc, rc, NULL);
    EXPECT_EQ(Hex(kShadow), Hex(surface.Pixel(18, 19))) << "the lines at palette depth";
  }
}

// Joined button ------------------------------------------------------------------------------

TEST_F(BarPartsTest, JoinedButtonBackground) {
  auto base = ReadyLook<CExtPaintManager>();
  auto pm = ReadyLook<CExtPaintManagerOffice2003>();
  const COLORREF kTop = pm->ColorByIndex(3015), kBottom = pm->ColorByIndex(3017);
  const COLORREF kFrame = pm->ColorByIndex(2007);
  CExtToolControlBar top, left;
  top.m_dwStyle = CBRS_ALIGN_TOP;
  left.m_dwStyle = CBRS_ALIGN_LEFT;
  CExtBarButton topButton(&top, 100), leftButton(&left, 100);
  CExtBarColorButton colorButton(&left, 101);
  CExtBarButton splitButton(&left, 102);
  HMENU hMenu = ::CreatePopupMenu();
  splitButton.SetMenu(hMenu, true);
  const struct {
    const char* name;
    CExtBarButton* pButton;
    bool bFramed;
  } kRows[] = {
      {"bar docked at the top: no frame", &topButton, false},
      {"bar docked at the left: framed", &leftButton, true},
      {"colour button: never framed", &colorButton, false},
      {"split button: never framed", &splitButton, false},
  };
  DibSurface surface(40, 40);
  SurfaceDc dc(surface);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    row.pButton->SetRect(CRect(5, 5, 35, 35));
    surface.Fill(kBack);
    pm->DrawJoinedButtonBackground(dc, row.pButton);
    EXPECT_TRUE(Near(kTop, surface.Pixel(20, 6))) << Hex(surface.Pixel(20, 6));
    EXPECT_TRUE(Near(kBottom, surface.Pixel(20, 33))) << Hex(surface.Pixel(20, 33));
    EXPECT_EQ(Hex(row.bFramed ? kFrame : kBack), Hex(surface.Pixel(5, 20)));
    EXPECT_EQ(Hex(row.bFramed ? kFrame : kBack), Hex(surface.Pixel(34, 34)));

    surface.Fill(kBack);
    base->DrawJoinedButtonBackground(dc, row.pButton);
    EXPECT_EQ(Hex(kBack), Hex(surface.Pixel(20, 20)));
  }
  ::DestroyMenu(hMenu);

  DepthPin depth(8);
  surface.Fill(kBack);
  pm->DrawJoinedButtonBackground(dc, &leftButton);
  EXPECT_EQ(Hex(kBack), Hex(surface.Pixel(20, 20))) << "nothing at palette depth";
  pm->DrawJoinedButtonBackground(dc, NULL);
}

// Metrics -----------------------------------------------------------------------------------

TEST_F(BarPartsTest, BarMetricsPerLook) {
  auto base = ReadyLook<CExtPaintManager>();
  auto xp = ReadyLook<CExtPaintManagerXP>();
  auto office2003 = ReadyLook<CExtPaintManagerOffice2003>();
  auto studio = ReadyLook<CExtPaintManagerStudio2005>();
  CExtControlBar horzBar, vertBar;
  horzBar.m_dwStyle = CBRS_ALIGN_TOP;
  vertBar.m_dwStyle = CBRS_ALIGN_RIGHT;
  CExtToolControlBar toolBar;
  CExtMenuControlBar menuBar;

  const struct {
    const char* name;
    CExtPaintManager* pm;
    CSize sizePressed, sizeShift, sizePadding;
    INT nGap, nMenuGap;
    CRect rcHorz, rcVert;  // (10, 10, 50, 50) adjusted
  } kRows[] = {
      {"Office 2000", base.get(), CSize(1, 1), CSize(0, 0), CSize(0, 0), 6, 0,
       CRect(12, 11, 48, 49), CRect(11, 12, 49, 48)},
      {"Office XP", xp.get(), CSize(0, 0), CSize(0, 0), CSize(0, 0), 6, 0, CRect(11, 11, 49, 49),
       CRect(11, 11, 49, 49)},
      {"Office 2003", office2003.get(), CSize(0, 0), CSize(0, -1), CSize(4, 4), 6, 0,
       CRect(10, 10, 50, 50), CRect(10, 10, 50, 50)},
      {"Studio 2005", studio.get(), CSize(0, 0), CSize(0, -1), CSize(4, 4), 6, 0,
       CRect(10, 10, 50, 50), CRect(10, 10, 50, 50)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    CSize size(-9, -9);
    row.pm->GetPressedContentOffset(size);
    EXPECT_EQ(row.sizePressed, size);
    row.pm->GetToolBarButtonShift(size, true);
    EXPECT_EQ(row.sizeShift, size);
    row.pm->GetToolBarButtonShift(size, false);
    EXPECT_EQ(CSize(0, 0), size);
    row.pm->GetToolBarPadding(size);
    EXPECT_EQ(row.sizePadding, size);
    EXPECT_EQ(row.nGap, row.pm->GetToolBarButtonGap(&toolBar));
    EXPECT_EQ(row.nMenuGap, row.pm->GetToolBarButtonGap(&menuBar));
    CRect rc(10, 10, 50, 50);
    row.pm->AdjustControlBarClientRect(&horzBar, rc);
    EXPECT_EQ(Str(row.rcHorz), Str(rc));
    rc.SetRect(10, 10, 50, 50);
    row.pm->AdjustControlBarClientRect(&vertBar, rc);
    EXPECT_EQ(Str(row.rcVert), Str(rc));
  }

  // At palette depth the Office 2003 family deflates like Office XP.
  DepthPin depth(8);
  CRect rc(10, 10, 50, 50);
  office2003->AdjustControlBarClientRect(&horzBar, rc);
  EXPECT_EQ(Str(CRect(11, 11, 49, 49)), Str(rc));
}

TEST_F(BarPartsTest, FloatingFrameCaptionAndEmptySkinnedFrameAnswers) {
  auto pm = ReadyLook<CExtPaintManager>();
  HostWindow<CWnd> frame(NULL, CRect(100, 100, 300, 250));
  CRect rc(1, 2, 3, 4);
  EXPECT_FALSE(pm->CalcMiniFrameCaptionRect(rc, NULL, NULL));
  ASSERT_TRUE(pm->CalcMiniFrameCaptionRect(rc, &frame.wnd, NULL));
  const INT cxFrame = ::GetSystemMetrics(SM_CXFRAME), cyFrame = ::GetSystemMetrics(SM_CYFRAME);
  EXPECT_EQ(Str(CRect(cxFrame, cyFrame, 200 - cxFrame, cyFrame + ::GetSystemMetrics(SM_CYSMSIZE))),
            Str(rc));

  CRect rcBorders(1, 1, 1, 1), rcAll(1, 1, 1, 1);
  pm->GetNcFrameBorderMetrics(rcBorders, rcAll, &frame.wnd);
  EXPECT_TRUE(rcBorders.IsRectNull() && rcAll.IsRectNull());
  pm->GetControlBarNcExtraMargins(rcBorders = CRect(1, 1, 1, 1), NULL);
  EXPECT_TRUE(rcBorders.IsRectNull());
  CSize size(3, 3);
  pm->GetBarButtonExtraSize(size, NULL);
  EXPECT_EQ(CSize(0, 0), size);
}
