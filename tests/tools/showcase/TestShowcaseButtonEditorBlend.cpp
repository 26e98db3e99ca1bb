// The button image editor opened on the showcase's Bold button by real
// clicks: it opens active and in front by itself, and the picture's soft
// edge pixels show in the editor's grid and in its preview blended as the
// picture holds them, over the grid's transparent pattern and over the
// preview's background.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "resources/ResourceIds.h"
#include "tests/tools/showcase/ShowcaseCustomizeFixture.h"
#include "uilib/customize/CExtIconEditDlg.h"

using showcase_customize::BarOf;
using showcase_customize::CenterOf;
using showcase_customize::ReleaseSeen;
using showcase_customize::ShowcaseCustomizeTest;
using showcase_fixtures::FindOtherDialog;
using showcase_fixtures::ItemCenter;
using showcase_fixtures::ShownMenu;
using Step = customize_fixtures::StepRunner::Step;
namespace raw = customize_fixtures::raw;

namespace {

// The pixel's colour with straight alpha laid over the background.
COLORREF SoftPixelOver(const RGBQUAD& q, COLORREF clrBack) {
  const int a = q.rgbReserved;
  auto mix = [a](int c, int b) { return (c * a + b * (255 - a) + 127) / 255; };
  return RGB(mix(q.rgbRed, GetRValue(clrBack)), mix(q.rgbGreen, GetGValue(clrBack)),
             mix(q.rgbBlue, GetBValue(clrBack)));
}

bool SoftPixelNear(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 3 && std::abs(GetGValue(a) - GetGValue(b)) <= 3 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 3;
}

std::string SoftPixelText(COLORREF clr) {
  std::ostringstream os;
  os << "#" << std::hex << (GetRValue(clr) << 16 | GetGValue(clr) << 8 | GetBValue(clr));
  return os.str();
}

COLORREF ScreenPixelAt(POINT pt) {
  const std::vector<COLORREF> pixels = customize_fixtures::ScreenPixels(RECT{pt.x, pt.y, pt.x + 1, pt.y + 1});
  return pixels.empty() ? CLR_INVALID : pixels[0];
}

// The screen point at the middle of the image pixel's cell in the window.
POINT SoftPixelCell(const CExtImageEditWnd& wnd, int x, int y) {
  const int z = wnd.GetZoom();
  POINT pt = wnd.ImageToClientPoint(CPoint(x, y)) + CSize(z / 2, z / 2);
  ::ClientToScreen(wnd.GetSafeHwnd(), &pt);
  return pt;
}

// What the editor's grid and preview show of each partly transparent
// pixel of the picture that is not its blend: one line each.
std::vector<std::string> SoftPixelsShownWrong(CExtIconEditDlg& dlg, int* pnSoft) {
  std::vector<std::string> wrong;
  CExtBitmap image;
  image.AssignFrom(dlg.m_icon.m_imageNormal, false);
  image.Make32BitsPerPixel(false);
  if (image.IsAlphaPremultiplied()) {
    image.PremultiplyAlpha(false);
    image.SetAlphaPremultiplied(false);
  }
  const CSize size = image.GetSize();
  CRect rcPreview;
  dlg.m_wndPreview.GetClientRect(&rcPreview);
  *pnSoft = 0;
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      RGBQUAD q = {};
      if (!image.GetPixelColor(x, y, q) || q.rgbReserved == 0 || q.rgbReserved == 0xFF) continue;
      ++*pnSoft;
      // The grid's pattern is white and silver.
      const COLORREF clrGrid = ScreenPixelAt(SoftPixelCell(dlg.m_wndEditor, x, y));
      if (!SoftPixelNear(clrGrid, SoftPixelOver(q, RGB(255, 255, 255))) &&
          !SoftPixelNear(clrGrid, SoftPixelOver(q, RGB(192, 192, 192))))
        wrong.push_back("grid " + std::to_string(x) + "," + std::to_string(y) + ": " + SoftPixelText(clrGrid));
      // The preview's background beside the image, in the pixel's row.
      const CPoint ptBeside = dlg.m_wndPreview.ImageToClientPoint(CPoint(size.cx, y));
      const CPoint ptBack = rcPreview.PtInRect(ptBeside) ? ptBeside
                                                         : dlg.m_wndPreview.ImageToClientPoint(CPoint(-1, y));
      POINT ptScreenBack = ptBack;
      ::ClientToScreen(dlg.m_wndPreview.GetSafeHwnd(), &ptScreenBack);
      const COLORREF clrPreview = ScreenPixelAt(SoftPixelCell(dlg.m_wndPreview, x, y));
      const COLORREF clrExpected = SoftPixelOver(q, ScreenPixelAt(ptScreenBack));
      if (!SoftPixelNear(clrPreview, clrExpected))
        wrong.push_back("preview " + std::to_string(x) + "," + std::to_string(y) + ": " +
                        SoftPixelText(clrPreview) + " for " + SoftPixelText(clrExpected));
    }
  }
  return wrong;
}

// Whether the editor is the active window of the system and in front of
// its frame: the screen at its grid's and its preview's centres shows it.
bool EditorActiveInFront(CExtIconEditDlg& dlg) {
  const HWND hWnd = dlg.GetSafeHwnd();
  if (::GetForegroundWindow() != hWnd || ::GetActiveWindow() != hWnd) return false;
  for (CWnd* pPart : {static_cast<CWnd*>(&dlg.m_wndEditor), static_cast<CWnd*>(&dlg.m_wndPreview)}) {
    CRect rc;
    pPart->GetWindowRect(&rc);
    if (::GetAncestor(::WindowFromPoint(rc.CenterPoint()), GA_ROOT) != hWnd) return false;
  }
  return true;
}

}  // namespace

TEST_F(ShowcaseCustomizeTest, TheButtonEditorOpensInFrontAndShowsBoldsSoftEdgesBlended) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  CExtToolControlBar& format = BarOf(main, ID_SC_BAR_FORMAT);
  CExtIconEditDlg* pDlg = nullptr;
  std::vector<std::string> wrong;
  int nSoft = 0;
  DWORD dwEditorSeen = 0;
  std::vector<Step> steps = {FormShownStep()};
  steps.push_back({"Bold is right-clicked", [] { return ReleaseSeen(); },
                   [&] { raw::Click(CenterOf(format, ID_SC_BOLD), true); }});
  steps.push_back({"Bold's menu shows",
                   [] { return ShownMenu() != nullptr && ShownMenu()->FindItemByCmdID(ID_EXT_BTN_EDIT_IMAGE) >= 0; },
                   [] { raw::Click(ItemCenter(ShownMenu(), ShownMenu()->FindItemByCmdID(ID_EXT_BTN_EDIT_IMAGE))); }});
  // The editor opens active and in front by itself: nothing here brings it
  // there.
  steps.push_back({"the editor opens active and in front",
                   [&] {
                     const HWND hWnd = FindOtherDialog(FormHwnd());
                     pDlg = hWnd != NULL ? dynamic_cast<CExtIconEditDlg*>(CWnd::FromHandlePermanent(hWnd)) : nullptr;
                     return pDlg != nullptr && ::IsWindowVisible(pDlg->m_wndPreview.GetSafeHwnd()) && ReleaseSeen() &&
                            EditorActiveInFront(*pDlg);
                   },
                   nullptr});
  steps.push_back({"the editor shows Bold's soft edges blended",
                   [&] {
                     pDlg->m_wndEditor.UpdateWindow();
                     pDlg->m_wndPreview.UpdateWindow();
                     wrong = SoftPixelsShownWrong(*pDlg, &nSoft);
                     // A picture shown otherwise is looked at again until
                     // half the step's time is over; then the editor closes
                     // and the test reports what it showed.
                     if (dwEditorSeen == 0) dwEditorSeen = ::GetTickCount();
                     return (nSoft > 0 && wrong.empty()) || ::GetTickCount() - dwEditorSeen > testing_support::kWaitMs / 2;
                   },
                   [&] { raw::Click(customize_fixtures::CenterOf(pDlg->m_btnCancel.m_hWnd)); }});
  steps.push_back({"the editor closed", [&] { return FindOtherDialog(FormHwnd()) == NULL && ReleaseSeen(); },
                   [&] { main.EndCustomize(); }});
  std::string stuck;
  const bool bRan = RunCustomize(std::move(steps), &stuck);
  std::string text;
  for (size_t i = 0; i < wrong.size() && i < 12; ++i) text += "\n  " + wrong[i];
  EXPECT_TRUE(bRan) << stuck;
  EXPECT_GT(nSoft, 8) << "Bold's picture has soft edges";
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " soft pixels shown otherwise:" << text;
  EXPECT_TRUE(Close());
}
