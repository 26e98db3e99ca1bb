// CExtPopupMenuWnd::CInPlaceEditWnd, the edit of an in-place field item, and
// the item's side of making it.

#include "uilib/menus/CExtPopupMenuWnd.h"

#include "uilib/painters/CExtPaintManager.h"

CExtPopupMenuWnd::CInPlaceEditWnd::CInPlaceEditWnd(CString* pBoundText, PFN_VALIDATE pfnValidate,
                                                   PFN_COMMIT pfnCommit, PFN_HOOK pfnHook,
                                                   LPARAM lParamCookie)
    : m_pfnValidate(pfnValidate),
      m_pfnCommit(pfnCommit),
      m_pfnHook(pfnHook),
      m_lParamCookie(lParamCookie),
      m_pBoundText(pBoundText),
      m_nFlags(0),
      m_hWndPopupAtCreation(NULL) {}

CExtPopupMenuWnd::CInPlaceEditWnd::~CInPlaceEditWnd() {}

bool CExtPopupMenuWnd::CInPlaceEditWnd::Create(CExtPopupMenuWnd* pPopup, const RECT& rc,
                                               UINT nCtrlID) {
  if (pPopup == NULL || !::IsWindow(pPopup->GetSafeHwnd())) return false;
  m_sTextAtCreation = m_pBoundText != NULL ? *m_pBoundText : CString();
  m_nFlags &= BYTE(~FLAG_COMMITTED);
  if (!CEdit::Create(WS_CHILD | ES_AUTOHSCROLL, rc, pPopup, nCtrlID)) return false;
  m_hWndPopupAtCreation = pPopup->GetSafeHwnd();
  CExtPaintManager* pPM = pPopup->GetBridgePaintManager();
  if (pPM == NULL) pPM = g_PaintManager.GetManager();
  HFONT hFont = static_cast<HFONT>(pPM->m_FontNormal.GetSafeHandle());
  if (hFont != NULL) SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
  SetWindowText(m_sTextAtCreation);
  SetSel(0, -1);
  SendMessage(EM_SCROLLCARET, 0, 0);
  if (pPopup->IsRightToLeft()) {
    ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  return true;
}

CExtPopupMenuWnd* CExtPopupMenuWnd::CInPlaceEditWnd::GetPopup() const {
  const HWND hWndParent = GetSafeHwnd() != NULL ? ::GetParent(m_hWnd) : NULL;
  return dynamic_cast<CExtPopupMenuWnd*>(CWnd::FromHandlePermanent(hWndParent));
}

void CExtPopupMenuWnd::CInPlaceEditWnd::PostNcDestroy() {
  // The item may still point here when the window went with its parent.
  if (CExtPopupMenuWnd* pPopup = dynamic_cast<CExtPopupMenuWnd*>(
          CWnd::FromHandlePermanent(m_hWndPopupAtCreation)))
    pPopup->ForgetInplaceEdit(this);
  CEdit::PostNcDestroy();
  delete this;
}

LRESULT CExtPopupMenuWnd::CInPlaceEditWnd::ProcessValidated(UINT message, WPARAM wParam,
                                                            LPARAM lParam) {
  const HWND hWndOwn = m_hWnd;
  CString sBefore;
  GetWindowText(sBefore);
  int nStart = 0, nEnd = 0;
  GetSel(nStart, nEnd);
  SetRedraw(FALSE);
  const LRESULT lResult = CEdit::WindowProc(message, wParam, lParam);
  if (!::IsWindow(hWndOwn)) return lResult;
  CString sAfter;
  GetWindowText(sAfter);
  if (m_pfnValidate != NULL && !m_pfnValidate(this, m_lParamCookie, sBefore, sAfter)) {
    if (!::IsWindow(hWndOwn)) return lResult;
    SetSel(0, -1);
    ReplaceSel(sBefore);
    SetSel(nStart, nEnd);
  }
  if (!::IsWindow(hWndOwn)) return lResult;
  SetRedraw(TRUE);
  Invalidate();
  UpdateWindow();
  return lResult;
}

void CExtPopupMenuWnd::CInPlaceEditWnd::OnEnter() {
  m_nFlags |= FLAG_COMMITTED;
  const HWND hWndPopup = ::GetParent(m_hWnd);
  CString sText;
  GetWindowText(sText);
  bool bAccepted = true;
  if (m_pfnValidate != NULL) {
    CString sBefore(sText), sAfter(sText);
    bAccepted = m_pfnValidate(this, m_lParamCookie, sBefore, sAfter);
  }
  if (bAccepted) {
    if (m_pfnCommit != NULL)
      m_pfnCommit(this, m_lParamCookie, sText);
    else if (m_pBoundText != NULL)
      *m_pBoundText = sText;
  }
  // A refused commit keeps the bound text; the menu closes all the same.
  if (::IsWindow(hWndPopup)) ::PostMessageA(hWndPopup, WM_CANCELMODE, 0, 0);
}

void CExtPopupMenuWnd::CInPlaceEditWnd::OnEscape() {
  CExtPopupMenuWnd* pPopup = GetPopup();
  if (pPopup == NULL) return;
  const HWND hWndPopup = pPopup->m_hWnd;
  ::SetFocus(hWndPopup);
  if (!::IsWindow(hWndPopup)) return;
  const INT nIndex = pPopup->GetCurrentItemIndex();
  pPopup->ClearCurrentItem(false, true);
  if (::IsWindow(hWndPopup) && nIndex >= 0) pPopup->SetCurrentItem(nIndex, false, true, false);
}

void CExtPopupMenuWnd::CInPlaceEditWnd::PaintFrameBand() {
  CRect rcWindow, rcClient;
  GetWindowRect(&rcWindow);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  if (rcWindow == rcClient) return;
  rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
  rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
  CExtPopupMenuWnd* pPopup = GetPopup();
  CExtPaintManager* pPM = pPopup != NULL ? pPopup->GetBridgePaintManager() : NULL;
  if (pPM == NULL) pPM = g_PaintManager.GetManager();
  HDC hDC = ::GetWindowDC(m_hWnd);
  if (hDC == NULL) return;
  ::ExcludeClipRect(hDC, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
  ::SetBkColor(hDC, pPM->ColorByIndex(COLOR_WINDOW, pPopup));
  ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rcWindow, NULL, 0, NULL);
  ::ReleaseDC(m_hWnd, hDC);
}

LRESULT CExtPopupMenuWnd::CInPlaceEditWnd::WindowProc(UINT message, WPARAM wParam,
                                                      LPARAM lParam) {
  if (m_pfnHook != NULL) {
    LRESULT lResult = 0;
    if (m_pfnHook(lResult, message, wParam, lParam, this, m_lParamCookie)) return lResult;
  }
  switch (message) {
    case WM_NCCALCSIZE: {
      RECT* pRect = wParam != 0 ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                : reinterpret_cast<RECT*>(lParam);
      pRect->left += 1;
      pRect->top += 1;
      pRect->bottom -= 2;
      return 0;
    }
    case WM_NCPAINT:
      PaintFrameBand();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case WM_KEYDOWN: {
      const HWND hWndPopup = ::GetParent(m_hWnd);
      switch (wParam) {
        case VK_ESCAPE:
          OnEscape();
          return 0;
        case VK_MENU:
          ::PostMessageA(hWndPopup, WM_CANCELMODE, 0, 0);
          return 0;
        case VK_RETURN:
          OnEnter();
          return 0;
        default:
          if ((::GetKeyState(VK_MENU) & 0x8000) != 0) {
            ::PostMessageA(hWndPopup, WM_CANCELMODE, 0, 0);
            return 0;
          }
          return ProcessValidated(message, wParam, lParam);
      }
    }
    case WM_CONTEXTMENU:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return 0;
    case WM_CHAR:
      if (wParam == VK_RETURN) return 0;
      return ProcessValidated(message, wParam, lParam);
    case WM_KILLFOCUS:
      ShowWindow(SW_HIDE);
      if (!IsCommitted() && m_pBoundText != NULL) SetWindowText(*m_pBoundText);
      return CEdit::WindowProc(message, wParam, lParam);
    default:
      break;
  }
  if (message == g_nMsgDeleteSelection) {
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    if (nStart == nEnd) {
      SetRedraw(FALSE);
      SetSel(nStart, nStart + 1, TRUE);
      ReplaceSel("");
      SetSel(nStart, nStart, TRUE);
      SetRedraw(TRUE);
      Invalidate();
    } else {
      ReplaceSel("");
    }
    return 0;
  }
  if (message == g_nMsgSelectAll) {
    SetSel(0, -1);
    return 0;
  }
  return CEdit::WindowProc(message, wParam, lParam);
}

// The item's side ---------------------------------------------------------------------

bool CExtPopupMenuWnd::MENUITEMDATA::CreateInplaceEdit(CExtPopupMenuWnd* pPopup,
                                                      const RECT& rcEdit) {
  m_pInplaceWnd = NULL;
  if (pPopup == NULL) return false;
  if (::IsWindow(m_hWndCmdReceiver)) {
    INPLACE_EDIT_REQUEST request = {&m_pInplaceWnd, pPopup, this, m_pInplaceText,
                                    m_pfnInplaceValidate, m_pfnInplaceCommit, m_pfnInplaceHook,
                                    m_lParamInplaceCookie, CRect(rcEdit)};
    ::SendMessageA(m_hWndCmdReceiver, g_nMsgCreateInplaceEdit,
                   reinterpret_cast<WPARAM>(&request), 0);
    if (m_pInplaceWnd != NULL) return true;
  }
  CInPlaceEditWnd* pEdit = new CInPlaceEditWnd(m_pInplaceText, m_pfnInplaceValidate,
                                               m_pfnInplaceCommit, m_pfnInplaceHook,
                                               m_lParamInplaceCookie);
  m_pInplaceWnd = pEdit;
  if (!AfxCreateOrDelete(pEdit, [&] { return pEdit->Create(pPopup, rcEdit, m_nCmdID); })) {
    m_pInplaceWnd = NULL;
    return false;
  }
  return true;
}

// The popup's side -----------------------------------------------------------------------

void CExtPopupMenuWnd::ForgetInplaceEdit(const CWnd* pEdit) {
  for (INT i = 0; i < GetItemCount(); ++i) {
    CWnd*& pItemEdit = m_arrItems[i].GetInplaceEditWndRef();
    if (pItemEdit == pEdit) pItemEdit = NULL;
  }
}

void CExtPopupMenuWnd::CreateInplaceEdits() {
  for (INT i = 0; i < GetItemCount(); ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    if (!mi.IsInplaceEdit() || !mi.IsDisplayed()) continue;
    mi.CreateInplaceEdit(this, GetInplaceEditRect(i));
  }
}
