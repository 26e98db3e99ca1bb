#include "uilib/dialogs/CExtControlPaint.h"

#include <stdlib.h>
#include <string.h>

#include "classlib/CCommonControls.h"

#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

// Logical colour of dialog backgrounds.
const INT kDialogColor = 1000;

}  // namespace

// CExtWindowlessPmBridge -----------------------------------------------------------

CExtWindowlessPmBridge::CExtWindowlessPmBridge() { RegisterBridge(); }

CExtWindowlessPmBridge::~CExtWindowlessPmBridge() { UnregisterBridge(); }

void CExtWindowlessPmBridge::RegisterBridge() { g_PaintManager.AddBridge(this); }

void CExtWindowlessPmBridge::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }

HWND CExtWindowlessPmBridge::GetBridgeHwnd() { return NULL; }

CExtPaintManager* CExtWindowlessPmBridge::GetBridgePaintManager() {
  return g_PaintManager.GetManager();
}

// CExtControlPaint -----------------------------------------------------------------

HFONT CExtControlPaint::GetWindowFont(HWND hWnd) {
  HFONT hFont = NULL;
  if (hWnd != NULL && ::IsWindow(hWnd)) {
    hFont = reinterpret_cast<HFONT>(::SendMessageA(hWnd, WM_GETFONT, 0, 0));
    if (hFont == NULL) {
      HWND hWndParent = ::GetParent(hWnd);
      if (hWndParent != NULL)
        hFont = reinterpret_cast<HFONT>(::SendMessageA(hWndParent, WM_GETFONT, 0, 0));
    }
  }
  if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
  return hFont;
}

bool CExtControlPaint::PaintBackground(CExtPaintManager* pPM, CDC& dc, CWnd* pWnd,
                                       const RECT& rc, COLORREF clrBackground,
                                       bool bForceSolid) {
  if (pPM == NULL) {
    dc.FillSolidRect(&rc, clrBackground != COLORREF(-1) ? clrBackground
                                                        : ::GetSysColor(COLOR_BTNFACE));
    return false;
  }
  if (!bForceSolid && clrBackground == COLORREF(-1) && pPM->IsWindowBackgroundThemed(pWnd)) {
    bool bPainted = false;
    {
      CExtDcClipScope clip(dc.GetSafeHdc());
      CExtPaintManager::ExcludeChildrenFromClip(
          dc.GetSafeHdc(), pWnd->GetSafeHwnd(),
          &CExtPaintManager::IsTransparentChildWindowCallback);
      bPainted = pPM->DrawWindowBackground(true, dc, pWnd);
    }
    if (bPainted) return true;
  }
  dc.FillSolidRect(&rc, clrBackground != COLORREF(-1) ? clrBackground
                                                      : pPM->ColorByIndex(kDialogColor, pWnd));
  return false;
}

HFONT CExtControlPaint::CreateDerivedFont(HFONT hFont, LONG nMinWeight, int nItalic,
                                          int nUnderline, int nStrikeOut) {
  LOGFONT lf;
  if (hFont == NULL || ::GetObject(hFont, sizeof(lf), &lf) != int(sizeof(lf))) return NULL;
  if (lf.lfWeight < nMinWeight) lf.lfWeight = nMinWeight;
  if (nItalic >= 0) lf.lfItalic = BYTE(nItalic != 0);
  if (nUnderline >= 0) lf.lfUnderline = BYTE(nUnderline != 0);
  if (nStrikeOut >= 0) lf.lfStrikeOut = BYTE(nStrikeOut != 0);
  return ::CreateFontIndirect(&lf);
}

bool CExtControlPaint::QueryToolBarTip(const CWnd* pControl, const CWnd* pBar, CPoint point,
                                       TOOLINFO* pTI, CString& strText) {
  strText.Empty();
  CPoint ptBar(point);
  pControl->ClientToScreen(&ptBar);
  pBar->ScreenToClient(&ptBar);
  const INT_PTR nHit = pBar->OnToolHitTest(ptBar, pTI);
  if (pTI == NULL) return false;
  pTI->hwnd = pControl->GetSafeHwnd();
  if (pTI->lpszText == NULL || pTI->lpszText == LPSTR_TEXTCALLBACK) return false;
  strText = pTI->lpszText;
  ::free(pTI->lpszText);
  pTI->lpszText = NULL;
  return nHit >= 0 && !strText.IsEmpty();
}

void CExtControlPaint::SetSingleToolText(CToolTipCtrl& tip, CWnd* pControl, LPCTSTR lpszText,
                                         int nWrapWidth, bool bActivate) {
  if (tip.GetSafeHwnd() == NULL || pControl == NULL || lpszText == NULL) return;
  if (tip.GetToolCount() == 0) {
    RECT rc;
    pControl->GetClientRect(&rc);
    tip.AddTool(pControl, lpszText, &rc, 1);
  }
  CWnd::CancelToolTips();
  tip.UpdateTipText(lpszText, pControl, 1);
  tip.SetMaxTipWidth(strchr(lpszText, '\r') != NULL ? nWrapWidth : -1);
  tip.Activate(bActivate);
}

bool CExtControlPaint::RaiseShownTip(const CToolTipCtrl& tip, LPARAM lParam) {
  const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
  if (pHdr == NULL || pHdr->code != UINT(TTN_SHOW) || tip.GetSafeHwnd() == NULL ||
      pHdr->hwndFrom != tip.GetSafeHwnd())
    return false;
  ::SetWindowPos(pHdr->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  return true;
}
