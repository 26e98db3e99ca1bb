// Docking cases: the floating frame's non-client area as the frame paints it
// (border, caption with the bar's text, close and options buttons in their
// states), and the outlines a drag draws with the halftone brush, the
// tabbed one with its tab notch; and a tabbed container's tab strip at the
// bottom and, with tabs on top by default, at the top, from a real container.

#include "tools/painter_cases/PainterCases.h"

#include <algorithm>

#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynTabWnd.h"
#include "uilib/foundation/CExtMemoryDC.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtPaintManager PM;

// The floating frame in a cell: the frame's metrics, its caption band and
// the two caption buttons laid out as the frame lays out its hosted bar's
// buttons (square, against the caption's far end, 3 pixels apart).
void PaintFloatingFrame(const Paint& p) {
  static CExtBarNcAreaButtonClose closeButton;
  static CExtBarNcAreaButtonMenu menuButton;
  const int s = p.nState;
  const bool bActive = s != 1;
  const bool bFixed = s == 5;
  const CRect rcWnd = p.rc;
  const int fx = ::GetSystemMetrics(SM_CXFRAME), fy = ::GetSystemMetrics(SM_CYFRAME);
  CRect rcClient(rcWnd);
  rcClient.DeflateRect(fx, fy);
  rcClient.top += ::GetSystemMetrics(SM_CYSMCAPTION);
  if (rcClient.bottom < rcClient.top) rcClient.bottom = rcClient.top;
  if (rcClient.right < rcClient.left) rcClient.right = rcClient.left;
  p.dc.FillSolidRect(&rcWnd, p.pm.ColorByIndex(1000));
  PM::CONTROL_BAR_FRAME_DRAW_INFO frame(NULL, rcWnd, rcClient, bActive, true, !bFixed, false);
  p.pm.DrawControlBarFrame(p.dc, frame);

  const CRect rcCaption(rcWnd.left + fx, rcWnd.top + fy, rcWnd.right - fx,
                        rcWnd.top + fy + ::GetSystemMetrics(SM_CYSMSIZE));
  CRect rcArea(rcCaption);
  rcArea.InflateRect(2, 2, 1, 2);
  CRect rcClose(rcArea);
  rcClose.DeflateRect(2, 4, 2, 3);
  rcClose.left = rcClose.right - rcClose.Height();
  rcClose.OffsetRect(-1, 0);
  CRect rcMenu(rcClose);
  rcMenu.OffsetRect(rcClose.left - 3 - rcMenu.right, 0);
  CRect rcText(rcCaption);
  rcText.right = std::max(rcMenu.left - 1, rcText.left);
  rcText.DeflateRect(2, 0);
  PM::GRIPPER_DRAW_INFO gripper(NULL, rcCaption, rcText, bActive, true, false, !bFixed,
                                bFixed ? "Formatting" : "Properties", false);
  p.pm.DrawGripper(p.dc, gripper);

  PM::BAR_NC_BUTTON_DRAW_INFO close;
  close.Init(&closeButton, rcClose, PM::STOCK_GLYPH_CLOSE, s == 2, s == 3, true, !bFixed,
             bActive && !bFixed, true);
  p.pm.DrawBarNcButton(p.dc, close);
  PM::BAR_NC_BUTTON_DRAW_INFO menu;
  menu.Init(&menuButton, rcMenu, PM::STOCK_GLYPH_ARROW_DOWN, s == 4, false, true, !bFixed,
            bActive && !bFixed, true);
  p.pm.DrawBarNcButton(p.dc, menu);
}

// A drag outline of a kind over a patterned background, so that the
// halftone inversion shows.
void PaintOutline(const Paint& p) {
  static const int kKinds[] = {0, 1, 2, 3, 3, 3};
  const int s = p.nState;
  p.dc.FillSolidRect(&p.rc, p.pm.ColorByIndex(COLOR_WINDOW));
  CRect rcBand(p.rc);
  rcBand.bottom = rcBand.top + rcBand.Height() / 3;
  p.dc.FillSolidRect(&rcBand, p.pm.ColorByIndex(COLOR_3DFACE));
  CRect rc(p.rc);
  rc.DeflateRect(6, 6);
  if (s == 5) rc.top = rc.bottom - 30;  // low: the notch takes half the height
  const BYTE bTabsOnTop = CExtControlBar::g_bTabsOnTopDefault;
  CExtControlBar::g_bTabsOnTopDefault = s == 4 ? 1 : 0;
  const int nSaved = p.dc.SaveDC();
  CExtControlBar::DRAW_TRACKED_AREA_DATA data(NULL, &p.dc, kKinds[s], rc, false);
  data.Paint();
  p.dc.RestoreDC(nSaved);
  CExtControlBar::g_bTabsOnTopDefault = bTabsOnTop;
}

// A hidden frame with two bars tabbed together on its left side and a third
// bar on its right, whose preview tab a drag would show in the strip.
struct TabbedScene {
  CFrameWnd* pFrame = NULL;
  CExtDynTabControlBar* pContainer = NULL;
  CExtControlBar* pFirst = NULL;
  CExtControlBar* pSecond = NULL;
  CExtControlBar* pThird = NULL;
  bool bReady = false;

  CExtControlBar* NewBar(UINT nID, const char* pszName, UINT nSide) {
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    // Not deleted when its creation fails: the class library may have
    // cleaned it up already, as it deletes itself with its window.
    if (!pBar->Create(pszName, pFrame, nID, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER))
      return NULL;
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, pBar->m_hWnd, NULL,
                      NULL, NULL);
    return pBar->DockIntoFrameSide(nSide, false) ? pBar : NULL;
  }
  TabbedScene() {
    pFrame = new CFrameWnd;
    if (!pFrame->Create(NULL, "scene", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400))) return;
    if (!CExtControlBar::FrameEnableDocking(pFrame)) return;
    pFirst = NewBar(0xE910, "Solution", AFX_IDW_DOCKBAR_LEFT);
    pSecond = NewBar(0xE911, "Classes", AFX_IDW_DOCKBAR_LEFT);
    pThird = NewBar(0xE912, "Output", AFX_IDW_DOCKBAR_RIGHT);
    if (pFirst == NULL || pSecond == NULL || pThird == NULL) return;
    pFrame->RecalcLayout();
    if (!pFirst->DockIntoTabbedContainer(pSecond, -1, NULL, true)) return;
    pFrame->RecalcLayout();
    pContainer = pFirst->GetTabbedContainer();
    bReady = pContainer != NULL && pContainer->GetTabCount() == 2;
  }
};

// The container laid out in the cell: the pages' area in the window colour
// (the pages are empty edit controls) and the strip where the container puts
// it, drawn by the strip itself.
void PaintTabbedContainer(const Paint& p) {
  CRect rc(p.rc);
  rc.NormalizeRect();
  if (rc.Width() < 40 || rc.Height() < 30) return;
  static TabbedScene s_scene;
  if (!s_scene.bReady) return p.CouldNotMake("the frame with the tabbed bars");
  const int s = p.nState;
  CExtDynTabControlBar* pContainer = s_scene.pContainer;
  CExtDynTabWnd* pStrip = pContainer->GetTabStrip();
  const BYTE bTabsOnTop = CExtControlBar::g_bTabsOnTopDefault;
  CExtControlBar::g_bTabsOnTopDefault = s >= 3 ? 1 : 0;
  pContainer->SelectPage(s == 1 || s == 4 ? s_scene.pSecond : s_scene.pFirst);
  if (s == 2 || s == 5) pContainer->InsertTemporaryBar(s_scene.pThird, -1, false);
  pContainer->RepositionChildWindow(rc.Width(), rc.Height(), false);
  pStrip->RefreshStrip(true);
  CRect rcStrip;
  pStrip->GetWindowRect(&rcStrip);
  pContainer->ScreenToClient(&rcStrip);
  rcStrip.OffsetRect(rc.TopLeft());
  rcStrip &= rc;
  p.dc.FillSolidRect(&rc, p.pm.ColorByIndex(COLOR_WINDOW));
  if (!rcStrip.IsRectEmpty()) {
    // The strip draws in its client coordinates, on a surface of its place
    // in the cell.
    CExtMemoryDC dc(&p.dc, &rcStrip,
                    CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_COPY_TARGET |
                        CExtMemoryDC::MEMDC_NO_MAPPING);
    pStrip->DrawStrip(dc, CRect(0, 0, rcStrip.Width(), rcStrip.Height()));
  }
  if (s == 2 || s == 5) pContainer->RemoveTemporaryTabs(false);
  CExtControlBar::g_bTabsOnTopDefault = bTabsOnTop;
}

}  // namespace

PAINTER_CASES(Docking) {
  const char* kFamily = "Floating frame and drag outlines";
  AddCase({kFamily, "floating frame", "DrawControlBarFrame, DrawGripper, DrawBarNcButton",
           {"active", "inactive", "close hovered", "close pushed", "options hovered",
            "tool bar"},
           CSize(150, 64), PaintFloatingFrame});
  AddCase({kFamily, "drag outline", "DRAW_TRACKED_AREA_DATA::Paint",
           {"filled (0)", "filled (1)", "frame (2)", "tabbed (3), tabs below",
            "tabbed, tabs on top", "tabbed, low"},
           CSize(110, 70), PaintOutline});
  AddCase({kFamily, "tabbed container", "CExtDynTabControlBar, CExtDynTabWnd::DrawStrip",
           {"tabs below", "second selected", "preview tab", "tabs on top",
            "on top, second selected", "on top, preview tab"},
           CSize(200, 80), PaintTabbedContainer});
}
