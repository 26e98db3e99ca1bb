// Without visual styles every override of the native look paints and
// answers what the base look does; under the style, theme handles balance.

#include "tests/uilib/painters_native/NativeTestSupport.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using namespace native_test;
using testing_support::DibSurface;

namespace {

// Every override that falls back, painted by the native and by the base look
// into equal surfaces.
struct FallbackCase {
  const char* name;
  std::function<void(CExtPaintManager&, CDC&)> paint;
};

std::vector<FallbackCase> FallbackCases(CObject* pToolButton, CObject* pTabWnd,
                                        CExtStatusControlBar* pStatusBar) {
  const CRect rc(4, 4, 90, 40);
  return {
      {"push button",
       [=](CExtPaintManager& pm, CDC& dc) {
         CExtPaintManager::PUSH_BUTTON_DRAW_INFO info = Button(nullptr);
         info.m_bDefault = info.m_bFocus = true;
         pm.DrawPushButton(dc, info);
       }},
      {"tool-bar split button",
       [=](CExtPaintManager& pm, CDC& dc) {
         CExtPaintManager::PUSH_BUTTON_DRAW_INFO info = Button(pToolButton);
         info.m_bDropDown = info.m_bSeparatedDropDown = info.m_bHover = true;
         pm.DrawPushButton(dc, info);
       }},
      {"edit frame",
       [=](CExtPaintManager& pm, CDC& dc) {
         CExtPaintManager::EDIT_FRAME_DRAW_INFO info;
         info.Init(nullptr, CRect(10, 10, 80, 30), true, true, true, true, false);
         pm.DrawEditFrame(dc, info);
       }},
      {"combo frame",
       [=](CExtPaintManager& pm, CDC& dc) {
         CExtPaintManager::COMBO_FRAME_DRAW_INFO info;
         info.Init(nullptr, rc, true, false, true);
         pm.DrawComboFrame(dc, info);
       }},
      {"spin button",
       [=](CExtPaintManager& pm, CDC& dc) {
         pm.DrawSpinButton(dc, rc, true, false, true, false, false, true, true, false, nullptr);
       }},
      {"slider",
       [=](CExtPaintManager& pm, CDC& dc) {
         pm.DrawSliderChannel(dc, rc, true, true, nullptr);
         pm.DrawSliderThumb(dc, CRect(20, 10, 30, 30), true, true, false, true, false, true,
                            false, nullptr);
       }},
      {"size gripper",
       [=](CExtPaintManager& pm, CDC& dc) { pm.DrawSizeGripper(dc, rc, nullptr); }},
      {"menu item",
       [=](CExtPaintManager& pm, CDC& dc) {
         CExtPaintManager::MENU_ITEM_DRAW_INFO info = MenuItem(nullptr, nullptr, true, true, false);
         pm.DrawMenuItem(dc, info);
       }},
      {"menu separator, expand row and border",
       [=](CExtPaintManager& pm, CDC& dc) {
         pm.DrawMenuSeparator(dc, CRect(0, 0, 90, 8), 24, false, false, nullptr);
         pm.DrawMenuExpandButton(dc, CRect(0, 10, 90, 22), true, false, nullptr);
         pm.DrawMenuBorder(dc, CRect(0, 0, 100, 50), nullptr);
       }},
      {"separator and gripper",
       [=](CExtPaintManager& pm, CDC& dc) {
         pm.DrawSeparator(dc, CRect(0, 0, 6, 30), true, false, nullptr);
         CExtPaintManager::GRIPPER_DRAW_INFO info(nullptr, CRect(10, 0, 90, 16),
                                                  CRect(12, 0, 90, 16), true, false, false, true,
                                                  "Caption", false);
         pm.DrawGripper(dc, info);
       }},
      {"bar frame and borders",
       [=](CExtPaintManager& pm, CDC& dc) {
         CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO frame(
             nullptr, CRect(0, 0, 100, 50), CRect(3, 18, 97, 47), true, true, true, false);
         pm.DrawControlBarFrame(dc, frame);
         CExtPaintManager::CONTROL_BAR_BORDERS_DRAW_INFO borders(nullptr, 0, 0x0F00,
                                                                  CRect(0, 0, 100, 50));
         pm.DrawControlBarBorders(dc, borders);
       }},
      {"caption buttons",
       [=](CExtPaintManager& pm, CDC& dc) {
         CExtPaintManager::BAR_NC_BUTTON_DRAW_INFO info;
         info.Init(nullptr, CRect(2, 2, 18, 16), 1, true, false, true, true, true, false);
         pm.DrawBarNcButton(dc, info);
         info.Init(nullptr, CRect(20, 2, 36, 16), 10, true, true, true, true, true, false);
         pm.DrawBarNcButton(dc, info);
       }},
      {"chevron",
       [=](CExtPaintManager& pm, CDC& dc) {
         pm.DrawContentExpandButton(dc, CRect(0, 0, 15, 24), true, false, true, false, true,
                                    pToolButton, 0, false);
       }},
      {"backgrounds",
       [=](CExtPaintManager& pm, CDC& dc) {
         pm.DrawToolBarBackground(dc, rc, nullptr);
         pm.DrawDockBarBackground(dc, CRect(0, 0, 100, 10), nullptr);
         pm.DrawWindowBackground(true, dc, nullptr);
       }},
      {"tab item and strip",
       [=](CExtPaintManager& pm, CDC& dc) {
         pm.DrawTabStripBackground(dc, CRect(0, 0, 100, 50), CRect(0, 0, 100, 24),
                                   CRect(0, 24, 100, 28), 0, false, pTabWnd);
         pm.DrawTabItem(dc, CRect(0, 0, 100, 24), true, true, true, false, false, false, false,
                        CRect(4, 2, 60, 22), 30, 13, nullptr, "Tab", nullptr, pTabWnd, 0,
                        COLORREF(-1), COLORREF(-1), COLORREF(-1), COLORREF(-1), COLORREF(-1));
       }},
      {"status bar",
       [=](CExtPaintManager& pm, CDC& dc) {
         pm.DrawStatusBarBackground(dc, rc, pStatusBar);
         pm.DrawStatusBarPaneBorder(dc, rc, 0, pStatusBar);
         pm.DrawStatusBarPaneSeparator(dc, rc, 0, 1, pStatusBar);
       }},
  };
}

}  // namespace

TEST(NativeLookUnthemed, EveryOverridePaintsWhatTheBaseLookPaints) {
  ThemingOff off;
  ASSERT_FALSE(CExtPaintManagerNativeXP::IsThemed());
  Ready<CExtPaintManagerNativeXP> native;
  Ready<CExtPaintManager> base;
  CExtToolControlBar toolBar;
  CExtBarButton toolButton(&toolBar, 100);
  CExtTabWnd tabWnd;
  CExtStatusControlBar statusBar;
  for (const FallbackCase& c : FallbackCases(&toolButton, &tabWnd, &statusBar)) {
    SCOPED_TRACE(c.name);
    DibSurface nativeSurface(100, 50), baseSurface(100, 50);
    nativeSurface.Fill(RGB(10, 200, 30));
    baseSurface.Fill(RGB(10, 200, 30));
    c.paint(native, *CDC::FromHandle(nativeSurface.dc()));
    c.paint(base, *CDC::FromHandle(baseSurface.dc()));
    int nDifferent = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 100; ++x)
        nDifferent += nativeSurface.Pixel(x, y) != baseSurface.Pixel(x, y) ? 1 : 0;
    EXPECT_EQ(0, nDifferent);
  }
}

TEST(NativeLookUnthemed, QueriesAnswerAsTheBaseLook) {
  ThemingOff off;
  Ready<CExtPaintManagerNativeXP> native;
  Ready<CExtPaintManager> base;
  CExtTabWnd tabWnd;
  EXPECT_FALSE(native.IsTabStripNativeThemed(&tabWnd));
  INT a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
  native.GetTabStripMargins(&tabWnd, a1, b1, c1);
  base.GetTabStripMargins(&tabWnd, a2, b2, c2);
  EXPECT_EQ(CRect(a2, b2, c2, 0), CRect(a1, b1, c1, 0));
  INT nGap1 = 7, nGap2 = 7;
  EXPECT_EQ(base.GetTabStripOuterGap(nGap2, 0, &tabWnd), native.GetTabStripOuterGap(nGap1, 0, &tabWnd));
  EXPECT_EQ(nGap2, nGap1);
  RECT rc1 = {}, rc2 = {};
  native.GetMenuBorderMetrics(rc1, nullptr);
  base.GetMenuBorderMetrics(rc2, nullptr);
  EXPECT_EQ(CRect(rc2), CRect(rc1));
  EXPECT_EQ(native.ColorByIndex(1000), native.GetMenuBackgroundColor());
  native.CalcSpinNcMargins(&rc1, true, false, true);
  base.CalcSpinNcMargins(&rc2, true, false, true);
  EXPECT_EQ(CRect(rc2), CRect(rc1));
  {
    // A width follows the horizontal resolution alone.
    const INT nDpiX = g_PaintManagerHolder.m_nDpiX, nDpiY = g_PaintManagerHolder.m_nDpiY,
              nDpiAvg = g_PaintManagerHolder.m_nDpiAvg;
    g_PaintManagerHolder.m_nDpiX = 144;
    g_PaintManagerHolder.m_nDpiY = 96;
    g_PaintManagerHolder.m_nDpiAvg = 120;
    const INT nWidth = native.GetTextFieldDropButtonWidth(nullptr);
    g_PaintManagerHolder.m_nDpiX = nDpiX;
    g_PaintManagerHolder.m_nDpiY = nDpiY;
    g_PaintManagerHolder.m_nDpiAvg = nDpiAvg;
    EXPECT_EQ(::MulDiv(15, 144, 96), nWidth);
  }
  EXPECT_FALSE(native.CalcBarNcButtonRect(rc1, CRect(0, 0, 100, 20), nullptr, nullptr, nullptr));
  SIZE size = {20, 20};
  EXPECT_FALSE(native.GetContentExpandButtonSize(size, nullptr, true, nullptr, nullptr));
  CExtStatusControlBar statusBar;
  DibSurface surface(10, 10);
  EXPECT_FALSE(native.DrawStatusBarBackground(*CDC::FromHandle(surface.dc()), CRect(0, 0, 10, 10), &statusBar));
  EXPECT_FALSE(native.DrawReportColumnHeader(*CDC::FromHandle(surface.dc()), CRect(0, 0, 10, 10), &statusBar));
}

// Handles ------------------------------------------------------------------------------

// Every element painted 100 times, for windows destroyed in between: every
// handle opened through the table is closed again.
TEST_F(NativeLook, ThemeHandlesBalanceOverRepeatedPaintsAndDestroyedWindows) {
  ThemeSpy spy;
  CExtToolControlBar toolBar;
  CExtBarButton toolButton(&toolBar, 100);
  CExtTabWnd tabWnd;
  CExtStatusControlBar statusBar;
  const std::vector<FallbackCase> cases = FallbackCases(&toolButton, &tabWnd, &statusBar);
  for (int i = 0; i < 100; ++i) {
    CWnd window;
    window.Attach(::CreateWindowExA(0, "BUTTON", "b", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr,
                                    nullptr, nullptr));
    CDC& dc = *CDC::FromHandle(m_surface.dc());
    for (const FallbackCase& c : cases) c.paint(m_native, dc);
    // Elements drawn for the window itself.
    CExtPaintManager::EDIT_FRAME_DRAW_INFO edit;
    edit.Init(&window, CRect(10, 10, 80, 30), true, false, true, false, false);
    m_native.DrawEditFrame(dc, edit);
    m_native.DrawSpinButton(dc, CRect(0, 0, 10, 10), true, false, true, false, false, false,
                            false, false, &window);
    m_native.DrawReportColumnHeader(dc, CRect(0, 0, 60, 20), &window, 0);
    ::DestroyWindow(window.Detach());
    EXPECT_LE(spy.OpenHandles(), 1) << "at most the one cached handle is open";
  }
  Themes().CloseCurrentTheme(false);
  EXPECT_EQ(0, spy.OpenHandles());
}
