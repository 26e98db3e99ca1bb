// The button image editor used on the showcase's Standard bar in every look,
// with real clicks: one pixel painted and OK changes that pixel of the
// button on the screen and no other, so the picture's soft edges stay as
// they were.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "resources/ResourceIds.h"
#include "tests/tools/showcase/ShowcaseCustomizeFixture.h"
#include "uilib/customize/CExtIconEditDlg.h"

using showcase_fixtures::FindOtherDialog;
using showcase_fixtures::ItemCenter;
using showcase_fixtures::ShownMenu;
using showcase_customize::BarOf;
using showcase_customize::ButtonRectOf;
using showcase_customize::CenterOf;
using showcase_customize::IndexOf;
using showcase_customize::ReleaseSeen;
using showcase_customize::ShowcaseCustomizeTest;
using Step = customize_fixtures::StepRunner::Step;
namespace raw = customize_fixtures::raw;

namespace {

// The button's inside, within the two-pixel customize selection frame.
CRect InsideOf(CExtToolControlBar& bar, UINT nCmdID) {
  CRect rc = ButtonRectOf(bar, IndexOf(bar, nCmdID));
  rc.DeflateRect(2, 2);
  return rc;
}

// The pixels of the rectangle (in screen coordinates) as the bar painted
// them into its own window.
std::vector<COLORREF> PaintedPixels(CExtToolControlBar& bar, const CRect& rcScreen) {
  CRect rcBar;
  bar.GetWindowRect(&rcBar);
  testing_support::DibSurface shot(rcBar.Width(), rcBar.Height());
  const HDC hdcBar = ::GetWindowDC(bar.GetSafeHwnd());
  ::BitBlt(shot.dc(), 0, 0, shot.width(), shot.height(), hdcBar, 0, 0, SRCCOPY);
  ::ReleaseDC(bar.GetSafeHwnd(), hdcBar);
  ::GdiFlush();
  std::vector<COLORREF> pixels;
  for (int y = rcScreen.top; y < rcScreen.bottom; ++y)
    for (int x = rcScreen.left; x < rcScreen.right; ++x) pixels.push_back(shot.Pixel(x - rcBar.left, y - rcBar.top));
  return pixels;
}

// The screen shows the button as the bar paints it now: a closed menu or
// dialog over it has been painted over.
bool ScreenShowsTheButton(CExtToolControlBar& bar, UINT nCmdID) {
  bar.UpdateWindow();
  const CRect rc = InsideOf(bar, nCmdID);
  const std::vector<COLORREF> painted = PaintedPixels(bar, rc);
  return !painted.empty() && painted == customize_fixtures::ScreenPixels(rc);
}

// The editor once it shows in front with its image.
CExtIconEditDlg* ShownEditor(HWND hWndForm) {
  const HWND hWnd = FindOtherDialog(hWndForm);
  auto* pDlg = hWnd != NULL ? dynamic_cast<CExtIconEditDlg*>(CWnd::FromHandlePermanent(hWnd)) : nullptr;
  if (pDlg == nullptr || !::IsWindowVisible(pDlg->m_wndEditor.GetSafeHwnd())) return nullptr;
  if (::GetForegroundWindow() != hWnd) {
    ::SetForegroundWindow(hWnd);
    return nullptr;
  }
  return pDlg;
}

POINT EditorPixel(CExtIconEditDlg* pDlg, int x, int y) {
  const int z = pDlg->m_wndEditor.GetZoom();
  POINT pt = pDlg->m_wndEditor.ImageToClientPoint(CPoint(x, y)) + CSize(z / 2, z / 2);
  ::ClientToScreen(pDlg->m_wndEditor.m_hWnd, &pt);
  return pt;
}

}  // namespace

TEST_F(ShowcaseCustomizeTest, OnePixelPaintedInTheButtonEditorIsTheOnlyPixelOfTheButtonThatChangesInEveryLook) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  CExtToolControlBar& standard = BarOf(main, ID_SC_BAR_STANDARD);
  // A colour none of the pictures has; each look paints another of the
  // picture's pixels, so every look shows a fresh change.
  const COLORREF kInk = RGB(18, 52, 86);
  struct Result {
    std::vector<COLORREF> before, after;
    int nWidth = 0;
  };
  std::vector<Result> results(showcase::kLookCount);
  CExtIconEditDlg* pDlg = nullptr;
  HWND hWndEditor = NULL;
  std::vector<Step> steps = {FormShownStep()};
  steps.push_back({"Save is clicked", [] { return ReleaseSeen(); },
                   [&] { raw::Click(CenterOf(standard, ID_SC_SAVE)); }});
  steps.push_back({"Save is selected",
                   [&] {
                     return main.GetSelectedButton() == standard.GetButton(IndexOf(standard, ID_SC_SAVE)) &&
                            main.GetDraggedNode() == nullptr && ReleaseSeen();
                   },
                   nullptr});
  for (int nLook = 0; nLook < showcase::kLookCount; ++nLook) {
    Result& result = results[size_t(nLook)];
    const std::string look = showcase::Looks()[nLook].pszName;
    steps.push_back({look + ": installed", [] { return !CExtPopupMenuWnd::IsMenuTracking() && ReleaseSeen(); },
                     [nLook, &main] {
                       showcase::InstallLook(nLook);
                       main.RecalcLayout();
                       ::RedrawWindow(main.m_hWnd, NULL, NULL,
                                      RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
                     }});
    steps.push_back({look + ": the bar shows Save", [&] { return ScreenShowsTheButton(standard, ID_SC_SAVE); },
                     [&] {
                       result.before = customize_fixtures::ScreenPixels(InsideOf(standard, ID_SC_SAVE));
                       result.nWidth = InsideOf(standard, ID_SC_SAVE).Width();
                       raw::Click(CenterOf(standard, ID_SC_SAVE), true);
                     }});
    steps.push_back({look + ": Save's menu shows",
                     [] { return ShownMenu() != nullptr && ShownMenu()->FindItemByCmdID(ID_EXT_BTN_EDIT_IMAGE) >= 0; },
                     [] {
                       CExtPopupMenuWnd* pMenu = ShownMenu();
                       raw::Click(ItemCenter(pMenu, pMenu->FindItemByCmdID(ID_EXT_BTN_EDIT_IMAGE)));
                     }});
    steps.push_back({look + ": the editor shows",
                     [&] {
                       pDlg = ShownEditor(FormHwnd());
                       return pDlg != nullptr && ReleaseSeen();
                     },
                     [&] {
                       hWndEditor = pDlg->GetSafeHwnd();
                       pDlg->m_wndEditor.SetPrimaryColor(kInk);
                       pDlg->m_wndEditor.SetFocus();
                       raw::Tap('P');
                     }});
    steps.push_back({look + ": the pencil is chosen",
                     [&] { return pDlg->m_wndEditor.GetCurrentTool() == CExtImageEditWnd::TOOL_PENCIL; },
                     [&, nLook] { raw::Click(EditorPixel(pDlg, 2 + nLook, 8)); }});
    steps.push_back({look + ": the pixel is painted",
                     [&] {
                       return pDlg->m_wndEditor.GetUndoCount() > 0 && !pDlg->m_wndEditor.IsTracking() && ReleaseSeen();
                     },
                     [&] { raw::Click(customize_fixtures::CenterOf(pDlg->m_btnOK.m_hWnd)); }});
    steps.push_back({look + ": the editor closed and the bar painted",
                     [&] {
                       return !::IsWindow(hWndEditor) && !CExtPopupMenuWnd::IsMenuTracking() &&
                              main.GetExclusiveContext() == nullptr && ReleaseSeen() &&
                              ScreenShowsTheButton(standard, ID_SC_SAVE);
                     },
                     [&] { result.after = customize_fixtures::ScreenPixels(InsideOf(standard, ID_SC_SAVE)); }});
  }
  steps.push_back({"done", nullptr, [&] { main.EndCustomize(); }});
  std::string stuck;
  EXPECT_TRUE(RunCustomize(std::move(steps), &stuck)) << stuck;
  for (int nLook = 0; nLook < showcase::kLookCount; ++nLook) {
    const Result& result = results[size_t(nLook)];
    if (result.after.empty()) break;
    ASSERT_EQ(result.before.size(), result.after.size());
    std::ostringstream changed;
    int nChanged = 0, nInk = 0;
    for (size_t i = 0; i < result.before.size(); ++i) {
      if (result.before[i] == result.after[i]) continue;
      ++nChanged;
      if (result.after[i] == kInk) ++nInk;
      if (nChanged <= 6)
        changed << " (" << int(i) % result.nWidth << "," << int(i) / result.nWidth << ") " << std::hex
                << result.before[i] << "->" << result.after[i] << std::dec;
    }
    EXPECT_EQ(1, nInk) << showcase::Looks()[nLook].pszName << ": the painted pixel shows";
    EXPECT_EQ(1, nChanged) << showcase::Looks()[nLook].pszName << ": no other pixel changed:" << changed.str();
  }
  EXPECT_TRUE(Close());
}
