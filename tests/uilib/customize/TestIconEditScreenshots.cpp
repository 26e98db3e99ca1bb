// The icon editor as it opens with a 16 x 16 and a 48 x 48 icon in three
// looks: its tools toolbar and panes are checked, and a screenshot is saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "resources/ResourceIds.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtIconEditDlg.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/toolbars/CExtBarButton.h"

using testing_support::RawKey;
using testing_support::Script;

namespace {

// A picture with a few colours and a transparent corner.
void MakePictureIcon(CExtCmdIcon& icon, int nSide) {
  HDC hScreen = ::GetDC(NULL);
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, nSide, nSide);
  HDC hDC = ::CreateCompatibleDC(hScreen);
  ::ReleaseDC(NULL, hScreen);
  HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
  const RECT rcAll = {0, 0, nSide, nSide};
  HBRUSH hBack = ::CreateSolidBrush(RGB(255, 0, 255));
  ::FillRect(hDC, &rcAll, hBack);
  ::DeleteObject(hBack);
  HBRUSH hBlue = ::CreateSolidBrush(RGB(0, 64, 200));
  HBRUSH hYellow = ::CreateSolidBrush(RGB(255, 220, 60));
  HGDIOBJ hOldBrush = ::SelectObject(hDC, hBlue);
  ::Rectangle(hDC, nSide / 8, nSide / 8, nSide * 5 / 8, nSide * 5 / 8);
  ::SelectObject(hDC, hYellow);
  ::Ellipse(hDC, nSide * 3 / 8, nSide * 3 / 8, nSide * 15 / 16, nSide * 15 / 16);
  ::SelectObject(hDC, hOldBrush);
  ::DeleteObject(hYellow);
  ::DeleteObject(hBlue);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  icon.AssignFromBitmapHandle(hBitmap, RGB(255, 0, 255), NULL, false);
}

void SaveCapture(HWND hWnd, const std::string& name) {
  RECT rc = {};
  ::GetWindowRect(hWnd, &rc);
  ::RedrawWindow(hWnd, NULL, NULL,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  testing_support::DibSurface surface(rc.right - rc.left, rc.bottom - rc.top);
  testing_support::CaptureScreen(hWnd, surface);
  surface.SavePng(name);
}

CRect RectIn(CWnd& parent, CWnd& child) {
  CRect rc;
  child.GetWindowRect(&rc);
  parent.ScreenToClient(&rc);
  return rc;
}

}  // namespace

TEST(IconEditScreenshots, TheEditorWithASmallAndALargeIconInThreeLooks) {
  const struct {
    const char* name;
    CExtPaintManager* (*make)();
  } looks[] = {
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"studio2005", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerStudio2005); }},
      {"office2007-luna",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
  };
  const int kWraps[] = {3, 8, 12, 15, 18, 22, 27};
  CRuntimeClass* pOldLook = g_PaintManager.GetManager()->GetRuntimeClass();
  for (const auto& look : looks) {
    g_PaintManager.SelectPainter(look.make());
    for (int nSide : {16, 48}) {
      const std::string what = std::string(look.name) + " " + std::to_string(nSide);
      CExtIconEditDlg dlg;
      MakePictureIcon(dlg.m_icon, nSide);
      Script script({
          [&] { return dlg.GetSafeHwnd() != NULL && ::IsWindowVisible(dlg.m_hWnd); },
          [&] {
            CExtIconEditDlg::CIconToolsToolbar& bar = dlg.m_wndToolbar;
            EXPECT_EQ(28, bar.CountButtons()) << what;
            for (int i = 0; i < bar.CountButtons(); ++i) {
              CExtBarButton* pTBB = bar.GetButton(i);
              const bool bWrap = std::find(std::begin(kWraps), std::end(kWraps), i) !=
                                 std::end(kWraps);
              EXPECT_EQ(bWrap, pTBB->GetWrap(2)) << what << " " << i;
              if (!pTBB->IsSeparatorItem()) {
                EXPECT_TRUE(g_CmdManager->FindCommandIcon(CExtIconEditDlg::g_lpszProfileName,
                                                          pTBB->CommandId(false)) != NULL)
                    << what << " " << i;
              }
            }
            // The bar keeps left of the editor, which keeps left of the palette.
            const CRect rcBar = RectIn(dlg, bar), rcEditor = RectIn(dlg, dlg.m_wndEditor);
            const CRect rcPalette = RectIn(dlg, dlg.m_wndPalette);
            EXPECT_LE(rcBar.right, rcEditor.left) << what;
            EXPECT_LE(rcEditor.right, rcPalette.left) << what;
            EXPECT_GT(rcBar.Height(), 4 * rcBar.Width() / 5) << what;
            // The selection tool is on; the grid button shows the grid.
            for (int i = 0; i < bar.CountButtons(); ++i) {
              CExtBarButton* pTBB = bar.GetButton(i);
              const UINT nID = pTBB->CommandId(false);
              if (nID == ID_EXT_ICONEDIT_TOOL_SELECT || nID == ID_EXT_ICONEDIT_GRID) {
                EXPECT_TRUE(pTBB->IsCheckedOrPressed()) << what << " " << i;
              }
              if (nID == ID_EXT_ICONEDIT_TOOL_PENCIL) {
                EXPECT_FALSE(pTBB->IsCheckedOrPressed()) << what;
              }
            }
            // A separator never begins a row: the first button of every row
            // stands at the bar's left, as the first of the first row does.
            const int nRowLeft = bar.GetButton(0)->CalcPaintRect().left;
            for (int nWrap : kWraps) {
              if (nWrap + 1 >= bar.CountButtons()) continue;
              CExtBarButton* pFirst = bar.GetButton(nWrap + 1);
              if (pFirst->IsSeparatorItem()) {
                EXPECT_FALSE(pFirst->HasVisibleBit()) << what << " " << nWrap + 1;
                continue;
              }
              EXPECT_EQ(nRowLeft, pFirst->CalcPaintRect().left) << what << " " << nWrap + 1;
            }
            // The preview shows the whole image at its own size.
            CRect rcPreview;
            dlg.m_wndPreview.GetClientRect(&rcPreview);
            EXPECT_GE(rcPreview.Width(), nSide) << what;
            EXPECT_GE(rcPreview.Height(), nSide) << what;
            EXPECT_EQ(0u, dlg.m_wndPreview.GetStyle() & (WS_HSCROLL | WS_VSCROLL)) << what;
            const CRect rcSelection(nSide / 4, nSide / 4, nSide * 3 / 4, nSide / 2);
            dlg.m_wndEditor.SelectArea(&rcSelection, true);
            dlg.UpdateInfoPanes();
            CString strSize;
            dlg.m_wndInfoSize.GetWindowText(strSize);
            EXPECT_EQ(" " + std::to_string(nSide / 2) + " x " + std::to_string(nSide / 4) + " ",
                      std::string(strSize))
                << what;
            SaveCapture(dlg.m_hWnd,
                        "icon-editor-" + std::to_string(nSide) + "-" + look.name + ".png");
            dlg.PostMessage(WM_COMMAND, IDCANCEL);
            return true;
          },
      });
      static Script* s_pScript = nullptr;
      static CExtIconEditDlg* s_pDlg = nullptr;
      s_pScript = &script;
      s_pDlg = &dlg;
      const UINT_PTR nTimer = ::SetTimer(NULL, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
        if (s_pScript->Done() && !s_pScript->Succeeded() && s_pDlg->GetSafeHwnd() != NULL)
          s_pDlg->EndDialog(-1);
      });
      EXPECT_EQ(IDCANCEL, dlg.DoModal()) << what;
      ::KillTimer(NULL, nTimer);
      EXPECT_TRUE(script.Succeeded()) << what;
    }
  }
  g_PaintManager.SelectPainterByClass(pOldLook);
}
