// CExtComboBoxBase: auto-complete of typed text and the auto-complete popup
// list. Both work from the reflected CBN_EDITUPDATE; the combo's
// pre-translation feeds the popup the keys that move its selection and
// tells completion which key was pressed; the combo's hook sink closes the
// popup when its windows move, lose the focus or change state.

#include <mbstring.h>
#include <string.h>

#include "uilib/dialogs/CExtComboBox.h"
#include "uilib/dialogs/CExtComboBoxFilterPopupListBox.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

namespace {

// Removed, in this order, from the start of an item's text before it is
// matched (each compared without regard to case).
const char* const kAddressPrefixes[] = {"http://", "http://www.", "ftp://", "ftp://www.",
                                        "file://", "www."};

const CSize kFallbackPopupSize(150, 100);

bool StartsWithNoCase(LPCTSTR lpszText, LPCTSTR lpszPrefix) {
  const size_t nPrefix = strlen(lpszPrefix);
  return strlen(lpszText) >= nPrefix &&
         _mbsnbicmp(reinterpret_cast<const unsigned char*>(lpszText),
                    reinterpret_cast<const unsigned char*>(lpszPrefix), nPrefix) == 0;
}

// The first window up the parent chain that is not a child window.
HWND TopLevelAncestor(HWND hWnd) {
  while (hWnd != NULL && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) != 0)
    hWnd = ::GetParent(hWnd);
  return hWnd;
}

// The window's rectangle in its parent's client coordinates (the screen
// for a top-level window), as WM_WINDOWPOSCHANGING gives it.
RECT PlacementOf(HWND hWnd) {
  RECT rc = {0, 0, 0, 0};
  ::GetWindowRect(hWnd, &rc);
  const HWND hWndParent = (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) != 0
                              ? ::GetParent(hWnd)
                              : NULL;
  if (hWndParent != NULL) ::MapWindowPoints(NULL, hWndParent, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

}  // namespace

// Matching ----------------------------------------------------------------------------

CString CExtComboBoxBase::StripAddressPrefixes(LPCTSTR lpszText) {
  CString strText(lpszText != NULL ? lpszText : "");
  for (const char* pszPrefix : kAddressPrefixes)
    if (StartsWithNoCase(strText, pszPrefix)) strText = strText.Mid(int(strlen(pszPrefix)));
  return strText;
}

bool CExtComboBoxBase::FilterMatches(LPCTSTR lpszItemText, LPCTSTR lpszTyped) {
  if (lpszTyped == NULL || *lpszTyped == '\0') return false;
  return StartsWithNoCase(StripAddressPrefixes(lpszItemText), lpszTyped);
}

// Keys --------------------------------------------------------------------------------

bool CExtComboBoxBase::PreTranslatePopupAndAutoCompleteKeys(MSG* pMsg) {
  CExtComboBoxFilterPopupListBox* pPopup = m_pFilterPopup;
  if (pPopup != NULL && pPopup->GetSafeHwnd() != NULL) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN) &&
        HasFocusWithin()) {
      if (pMsg->wParam == VK_ESCAPE) {
        DestroyFilterPopup();
      } else {
        if (pPopup->GetCurSel() < 0 && pPopup->GetCount() > 0) pPopup->SetCurSel(0);
        CommitFilterSelection();
      }
      return true;
    }
    const bool bMoveKey = pMsg->message == WM_KEYDOWN &&
                          (pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT ||
                           pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN);
    if (bMoveKey || pMsg->message == WM_MOUSEWHEEL) {
      const int nBefore = pPopup->GetCurSel();
      pPopup->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
      if (m_pFilterPopup == pPopup && pPopup->GetSafeHwnd() != NULL &&
          pPopup->GetCurSel() != nBefore)
        RefreshFilterPopup();
      return true;
    }
  }
  if (!m_bAutoComplete) {
    m_bAutoCompletePending = false;
    return false;
  }
  if (pMsg->message == WM_SYSCHAR) return true;
  if (pMsg->message == WM_KEYDOWN)
    m_bAutoCompletePending = pMsg->wParam != VK_DELETE && pMsg->wParam != VK_BACK;
  return false;
}

// Completion --------------------------------------------------------------------------

void CExtComboBoxBase::OnEditUpdate() {
  // Putting text back into the edit notifies again on platforms whose edit
  // reports a set text as a change: that note is ours, not typing.
  if (m_bInEditUpdate) return;
  struct Guard {
    CExtComboBoxBase* pCombo;
    explicit Guard(CExtComboBoxBase* p) : pCombo(p) { pCombo->m_bInEditUpdate = true; }
    ~Guard() { pCombo->m_bInEditUpdate = false; }
  } guard(this);
  CExtComboEditCtrlHook* pEdit = GetEditHook();
  if (m_bFilterPopup && pEdit != NULL && HasStrings()) {
    // The completed tail (selected) is not part of what was typed.
    CString strTyped;
    pEdit->GetWindowText(strTyped);
    int nStart = 0, nEnd = 0;
    pEdit->GetSelection(nStart, nEnd);
    if (nEnd > nStart && nStart >= 0 && nStart < strTyped.GetLength())
      strTyped.Delete(nStart, nEnd - nStart);
    strTyped.TrimLeft();
    if (!GetDroppedState()) ShowFilterPopupFor(strTyped);
  }
  if (!m_bAutoComplete || !m_bAutoCompletePending || pEdit == NULL) return;

  CString strText;
  GetWindowText(strText);
  // An emptied edit is not completed to the first item.
  if (strText.IsEmpty()) return;
  const int n = strText.GetLength();
  int nStart = 0, nEnd = 0;
  pEdit->GetSelection(nStart, nEnd);
  if (SendMessage(CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(LPCTSTR(strText))) ==
      CB_ERR) {
    SetWindowText(strText);
    pEdit->SetSel(nStart, nEnd);
  }
  if (nEnd >= n)
    pEdit->SetSel(n, -1);
  else
    pEdit->SetSel(nStart, nEnd);
}

// The popup ---------------------------------------------------------------------------

CSize CExtComboBoxBase::GetFilterPopupMinSize() { return CSize(40, 20); }

CSize CExtComboBoxBase::GetFilterPopupMaxSize() { return CSize(-1, -1); }

CExtComboBoxFilterPopupListBox* CExtComboBoxBase::CreateFilterPopup() {
  DestroyFilterPopup();
  if (m_hWnd == NULL) return NULL;
  CSize size = GetFilterPopupMaxSize();
  if (size.cx <= 0) size.cx = kFallbackPopupSize.cx;
  if (size.cy <= 0) size.cy = kFallbackPopupSize.cy;
  CRect rcCombo;
  GetWindowRect(&rcCombo);
  if (m_sizeFilterPopup.cx < 0 || m_sizeFilterPopup.cy < 0) {
    const int nTwoThirds = ::MulDiv(rcCombo.Width(), 2, 3);
    size.cx = size.cx > rcCombo.Width() ? size.cx : rcCombo.Width();
    size.cy = size.cy > nTwoThirds ? size.cy : nTwoThirds;
  } else {
    size = m_sizeFilterPopup;
  }
  CExtComboBoxFilterPopupListBox* pPopup = new CExtComboBoxFilterPopupListBox(this);
  const DWORD dwStyle = WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT |
                        LBS_HASSTRINGS | LBS_OWNERDRAWVARIABLE;
  if (!pPopup->CreateEx(WS_EX_TOPMOST | WS_EX_WINDOWEDGE, "LISTBOX", NULL, dwStyle,
                        rcCombo.left + 1, rcCombo.bottom + 1, size.cx, size.cy, m_hWnd, NULL)) {
    delete pPopup;
    return NULL;
  }
  pPopup->SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))),
                  FALSE);
  m_pFilterPopup = pPopup;
  return pPopup;
}

void CExtComboBoxBase::DestroyFilterPopup() {
  CExtComboBoxFilterPopupListBox* pPopup = m_pFilterPopup;
  if (pPopup == NULL) return;
  m_pFilterPopup = NULL;
  UnhookAllWindows();
  m_arrHooked.RemoveAll();
  if (pPopup->GetSafeHwnd() != NULL) {
    CRect rc;
    pPopup->GetWindowRect(&rc);
    m_sizeFilterPopup = rc.Size();
    pPopup->DestroyWindow();
  }
  delete pPopup;
}

void CExtComboBoxBase::UpdateFilterPopup(const CString& strTyped) {
  CExtComboBoxFilterPopupListBox* pPopup = m_pFilterPopup;
  if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL) return;
  pPopup->SetRedraw(FALSE);
  pPopup->ResetContent();
  if (!strTyped.IsEmpty()) {
    const int nCount = GetCount();
    for (int i = 0; i < nCount; ++i) {
      CString strItem;
      GetLBText(i, strItem);
      if (!FilterMatches(strItem, strTyped)) continue;
      LB_ITEM* pRecord = EnsureRecord(i);
      if (pRecord == NULL) continue;
      pPopup->m_pRecordBeingAdded = pRecord;
      const int nAdded = pPopup->AddString(strItem);
      pPopup->m_pRecordBeingAdded = NULL;
      if (nAdded >= 0) pPopup->SetItemDataPtr(nAdded, pRecord);
    }
  }
  pPopup->SetRedraw(TRUE);
  pPopup->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

void CExtComboBoxBase::ShowFilterPopupFor(const CString& strTyped) {
  if (m_pFilterPopup == NULL && CreateFilterPopup() == NULL) return;
  const HWND hWndsToHook[3] = {TopLevelAncestor(m_hWnd), m_hWnd, m_wndEdit.GetSafeHwnd()};
  for (HWND hWnd : hWndsToHook) {
    if (hWnd == NULL || IsWindowHooked(hWnd) || !HookWindow(hWnd)) continue;
    const HOOKED_WINDOW hooked = {hWnd, PlacementOf(hWnd)};
    m_arrHooked.Add(hooked);
  }
  UpdateFilterPopup(strTyped);
  CExtComboBoxFilterPopupListBox* pPopup = m_pFilterPopup;
  if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL) return;
  if (strTyped.IsEmpty() || pPopup->GetCount() <= 0) {
    DestroyFilterPopup();
    return;
  }
  if (!pPopup->IsWindowVisible())
    pPopup->SetWindowPos(NULL, 0, 0, 0, 0,
                         SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CExtComboBoxBase::CommitFilterSelection() {
  if (m_pFilterPopup == NULL || m_pFilterPopup->GetSafeHwnd() == NULL) return;
  SyncFilterSelection(true);
  DestroyFilterPopup();
  const HWND hWndParent = ::GetParent(m_hWnd);
  if (hWndParent != NULL)
    ::SendMessageA(hWndParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_SELENDOK),
                   reinterpret_cast<LPARAM>(m_hWnd));
}

void CExtComboBoxBase::RefreshFilterPopup() {
  if (m_pFilterPopup == NULL || m_pFilterPopup->GetSafeHwnd() == NULL) return;
  m_pFilterPopup->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  SyncFilterSelection(false);
}

void CExtComboBoxBase::SyncFilterSelection(bool bCommit) {
  CExtComboBoxFilterPopupListBox* pPopup = m_pFilterPopup;
  if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL) return;
  const int nPopupItem = pPopup->GetCurSel();
  if (nPopupItem < 0) return;
  const DWORD_PTR dwRecord = DWORD_PTR(pPopup->GetItemDataPtr(nPopupItem));
  if (OwnedRecord(dwRecord) == NULL) return;
  int nItem = -1;
  const int nCount = GetCount();
  for (int i = 0; i < nCount && nItem < 0; ++i)
    if (RawItemData(i) == dwRecord) nItem = i;
  if (nItem < 0) return;
  const HWND hWndEdit = m_wndEdit.GetSafeHwnd();
  if (hWndEdit != NULL) ::SendMessageA(hWndEdit, WM_SETREDRAW, FALSE, 0);
  SetCurSel(nItem);
  if (!bCommit) SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(WORD(-1), 0));
  if (hWndEdit != NULL) {
    ::SendMessageA(hWndEdit, WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(hWndEdit, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
  }
}

// Closing -----------------------------------------------------------------------------

bool CExtComboBoxBase::IsClosingMessage(HWND hWndHooked, UINT nMessage, WPARAM, LPARAM lParam) {
  if (CExtPopupMenuWnd::IsMenuTracking() || CExtControlBar::GetDraggedBar() != NULL) return true;
  if (nMessage == CExtPopupMenuWnd::g_nMsgPrepareMenu) return true;
  switch (nMessage) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_NEXTDLGCTL:
    case WM_DESTROY:
    case WM_SIZE:
    case WM_ENABLE:
    case WM_ACTIVATEAPP:
    case WM_CANCELMODE:
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
    case WM_NCDESTROY:
    case WM_SYSCOMMAND:
      return true;
    case WM_ACTIVATE:
    case WM_MOUSEACTIVATE:
      return !::IsChild(m_hWnd, hWndHooked);
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: {
      const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (pPos == NULL || (pPos->flags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE))
        return false;
      // The flags alone do not tell a real move: compare with the place
      // the window had when the popup was shown.
      for (INT_PTR i = 0; i < m_arrHooked.GetSize(); ++i) {
        const HOOKED_WINDOW& hooked = m_arrHooked[i];
        if (hooked.m_hWnd != hWndHooked) continue;
        const bool bMoved = (pPos->flags & SWP_NOMOVE) == 0 &&
                            (pPos->x != hooked.m_rc.left || pPos->y != hooked.m_rc.top);
        const bool bSized = (pPos->flags & SWP_NOSIZE) == 0 &&
                            (pPos->cx != hooked.m_rc.right - hooked.m_rc.left ||
                             pPos->cy != hooked.m_rc.bottom - hooked.m_rc.top);
        return bMoved || bSized;
      }
      return true;
    }
    default:
      return false;
  }
}

bool CExtComboBoxBase::OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage,
                                       WPARAM& wParam, LPARAM& lParam) {
  if (m_pFilterPopup != NULL && IsClosingMessage(hWndHooked, nMessage, wParam, lParam))
    DestroyFilterPopup();
  return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
}
