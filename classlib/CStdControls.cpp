// Wrappers of the standard window controls.
#include "classlib/CStdControls.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

// The owner-draw messages reflected to a control: the control's own
// reflection entries come first (a derived class may handle them in its
// message map); otherwise the overridable of the wrapper runs.
template <class TControl>
BOOL HandleOwnerDraw(TControl* pControl, UINT message, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_DRAWITEM:
      pControl->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      break;
    default:
      return FALSE;
  }
  if (pResult != NULL)
    *pResult = TRUE;
  return TRUE;
}

template <class TControl>
BOOL HandleOwnerDrawItems(TControl* pControl, UINT message, LPARAM lParam, LRESULT* pResult) {
  LRESULT lResult = TRUE;
  switch (message) {
    case WM_DRAWITEM:
      pControl->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      break;
    case WM_MEASUREITEM:
      pControl->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      break;
    case WM_COMPAREITEM:
      lResult = pControl->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    case WM_DELETEITEM:
      pControl->DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      break;
    default:
      return FALSE;
  }
  if (pResult != NULL)
    *pResult = lResult;
  return TRUE;
}

}  // namespace

// CStatic ---------------------------------------------------------------------

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
  return CWnd::Create("STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}

HICON CStatic::SetIcon(HICON hIcon) {
  return (HICON)SendMessage(STM_SETICON, (WPARAM)hIcon, 0);
}

HICON CStatic::GetIcon() const { return (HICON)SendMessage(STM_GETICON, 0, 0); }

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
  return (HBITMAP)SendMessage(STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap);
}

HBITMAP CStatic::GetBitmap() const {
  return (HBITMAP)SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0);
}

HCURSOR CStatic::SetCursor(HCURSOR hCursor) {
  return (HCURSOR)SendMessage(STM_SETIMAGE, IMAGE_CURSOR, (LPARAM)hCursor);
}

HCURSOR CStatic::GetCursor() { return (HCURSOR)SendMessage(STM_GETIMAGE, IMAGE_CURSOR, 0); }

// An owner-drawn static overrides this; the base draws nothing.
void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (CWnd::OnChildNotify(message, wParam, lParam, pResult))
    return TRUE;
  return HandleOwnerDraw(this, message, lParam, pResult);
}

// CButton ---------------------------------------------------------------------

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
  return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

UINT CButton::GetState() const { return (UINT)SendMessage(BM_GETSTATE, 0, 0); }

void CButton::SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, (WPARAM)bHighlight, 0); }

int CButton::GetCheck() const { return (int)SendMessage(BM_GETCHECK, 0, 0); }

void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, (WPARAM)nCheck, 0); }

UINT CButton::GetButtonStyle() const { return (UINT)GetStyle() & 0xFFFF; }

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
  SendMessage(BM_SETSTYLE, (WPARAM)nStyle, (LPARAM)bRedraw);
}

HICON CButton::SetIcon(HICON hIcon) {
  return (HICON)SendMessage(BM_SETIMAGE, IMAGE_ICON, (LPARAM)hIcon);
}

HICON CButton::GetIcon() const { return (HICON)SendMessage(BM_GETIMAGE, IMAGE_ICON, 0); }

HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
  return (HBITMAP)SendMessage(BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap);
}

HBITMAP CButton::GetBitmap() const {
  return (HBITMAP)SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0);
}

// An owner-drawn button overrides this; the base draws nothing.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (CWnd::OnChildNotify(message, wParam, lParam, pResult))
    return TRUE;
  return HandleOwnerDraw(this, message, lParam, pResult);
}

// CEdit -----------------------------------------------------------------------

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("EDIT", NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CEdit::CanUndo() const { return (BOOL)SendMessage(EM_CANUNDO, 0, 0); }

int CEdit::GetLineCount() const { return (int)SendMessage(EM_GETLINECOUNT, 0, 0); }

BOOL CEdit::GetModify() const { return (BOOL)SendMessage(EM_GETMODIFY, 0, 0); }

void CEdit::SetModify(BOOL bModified) { SendMessage(EM_SETMODIFY, (WPARAM)bModified, 0); }

void CEdit::GetRect(LPRECT lpRect) const { SendMessage(EM_GETRECT, 0, (LPARAM)lpRect); }

DWORD CEdit::GetSel() const { return (DWORD)SendMessage(EM_GETSEL, 0, 0); }

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  DWORD dwStart = 0, dwEnd = 0;
  SendMessage(EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
  nStartChar = (int)dwStart;
  nEndChar = (int)dwEnd;
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const {
  // EM_GETLINE takes the buffer size in the buffer's first word.
  if (lpszBuffer == NULL || nMaxLength < (int)sizeof(WORD))
    return 0;
  *reinterpret_cast<WORD*>(lpszBuffer) = (WORD)std::min(nMaxLength, 0xFFFF);
  return (int)SendMessage(EM_GETLINE, (WPARAM)nIndex, (LPARAM)lpszBuffer);
}

void CEdit::SetPasswordChar(TCHAR ch) { SendMessage(EM_SETPASSWORDCHAR, (WPARAM)(BYTE)ch, 0); }

TCHAR CEdit::GetPasswordChar() const { return (TCHAR)SendMessage(EM_GETPASSWORDCHAR, 0, 0); }

void CEdit::SetLimitText(UINT nMax) { SendMessage(EM_SETLIMITTEXT, (WPARAM)nMax, 0); }

UINT CEdit::GetLimitText() const { return (UINT)SendMessage(EM_GETLIMITTEXT, 0, 0); }

void CEdit::SetMargins(UINT nLeft, UINT nRight) {
  SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
}

DWORD CEdit::GetMargins() const { return (DWORD)SendMessage(EM_GETMARGINS, 0, 0); }

int CEdit::GetFirstVisibleLine() const {
  return (int)SendMessage(EM_GETFIRSTVISIBLELINE, 0, 0);
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
  return (BOOL)SendMessage(EM_SETREADONLY, (WPARAM)bReadOnly, 0);
}

CPoint CEdit::PosFromChar(UINT nChar) const {
  const DWORD dwPos = (DWORD)SendMessage(EM_POSFROMCHAR, (WPARAM)nChar, 0);
  return CPoint((short)LOWORD(dwPos), (short)HIWORD(dwPos));
}

int CEdit::CharFromPos(CPoint pt) const {
  return (int)SendMessage(EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y));
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
  SendMessage(EM_SETSEL, (WPARAM)(int)(short)LOWORD(dwSelection),
              (LPARAM)(int)(short)HIWORD(dwSelection));
  if (!bNoScroll)
    SendMessage(EM_SCROLLCARET, 0, 0);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
  SendMessage(EM_SETSEL, (WPARAM)nStartChar, (LPARAM)nEndChar);
  if (!bNoScroll)
    SendMessage(EM_SCROLLCARET, 0, 0);
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
  SendMessage(EM_REPLACESEL, (WPARAM)bCanUndo, (LPARAM)lpszNewText);
}

void CEdit::SetRect(LPCRECT lpRect) { SendMessage(EM_SETRECT, 0, (LPARAM)lpRect); }

void CEdit::SetRectNP(LPCRECT lpRect) { SendMessage(EM_SETRECTNP, 0, (LPARAM)lpRect); }

int CEdit::LineIndex(int nLine) const { return (int)SendMessage(EM_LINEINDEX, (WPARAM)nLine, 0); }

int CEdit::LineFromChar(int nIndex) const {
  return (int)SendMessage(EM_LINEFROMCHAR, (WPARAM)nIndex, 0);
}

int CEdit::LineLength(int nLine) const {
  return (int)SendMessage(EM_LINELENGTH, (WPARAM)nLine, 0);
}

void CEdit::LineScroll(int nLines, int nChars) {
  SendMessage(EM_LINESCROLL, (WPARAM)nChars, (LPARAM)nLines);
}

BOOL CEdit::Undo() { return (BOOL)SendMessage(EM_UNDO, 0, 0); }

void CEdit::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER, 0, 0); }

void CEdit::Clear() { SendMessage(WM_CLEAR, 0, 0); }

void CEdit::Copy() { SendMessage(WM_COPY, 0, 0); }

void CEdit::Cut() { SendMessage(WM_CUT, 0, 0); }

void CEdit::Paste() { SendMessage(WM_PASTE, 0, 0); }

// CListBox --------------------------------------------------------------------

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("LISTBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

int CListBox::GetCount() const { return (int)SendMessage(LB_GETCOUNT, 0, 0); }

int CListBox::GetHorizontalExtent() const {
  return (int)SendMessage(LB_GETHORIZONTALEXTENT, 0, 0);
}

void CListBox::SetHorizontalExtent(int cxExtent) {
  SendMessage(LB_SETHORIZONTALEXTENT, (WPARAM)cxExtent, 0);
}

int CListBox::GetTopIndex() const { return (int)SendMessage(LB_GETTOPINDEX, 0, 0); }

int CListBox::SetTopIndex(int nIndex) { return (int)SendMessage(LB_SETTOPINDEX, (WPARAM)nIndex, 0); }

int CListBox::GetCurSel() const { return (int)SendMessage(LB_GETCURSEL, 0, 0); }

int CListBox::SetCurSel(int nSelect) { return (int)SendMessage(LB_SETCURSEL, (WPARAM)nSelect, 0); }

int CListBox::GetSel(int nIndex) const { return (int)SendMessage(LB_GETSEL, (WPARAM)nIndex, 0); }

int CListBox::SetSel(int nIndex, BOOL bSelect) {
  return (int)SendMessage(LB_SETSEL, (WPARAM)bSelect, (LPARAM)nIndex);
}

int CListBox::GetSelCount() const { return (int)SendMessage(LB_GETSELCOUNT, 0, 0); }

int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const {
  return (int)SendMessage(LB_GETSELITEMS, (WPARAM)nMaxItems, (LPARAM)rgIndex);
}

int CListBox::GetCaretIndex() const { return (int)SendMessage(LB_GETCARETINDEX, 0, 0); }

int CListBox::SetCaretIndex(int nIndex, BOOL bScroll) {
  return (int)SendMessage(LB_SETCARETINDEX, (WPARAM)nIndex, MAKELONG(bScroll, 0));
}

DWORD_PTR CListBox::GetItemData(int nIndex) const {
  return (DWORD_PTR)SendMessage(LB_GETITEMDATA, (WPARAM)nIndex, 0);
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return (int)SendMessage(LB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)dwItemData);
}

void* CListBox::GetItemDataPtr(int nIndex) const {
  return reinterpret_cast<void*>(GetItemData(nIndex));
}

int CListBox::SetItemDataPtr(int nIndex, void* pData) {
  return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}

int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const {
  return (int)SendMessage(LB_GETITEMRECT, (WPARAM)nIndex, (LPARAM)lpRect);
}

int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
  return (int)SendMessage(LB_GETTEXT, (WPARAM)nIndex, (LPARAM)lpszBuffer);
}

void CListBox::GetText(int nIndex, CString& rString) const {
  const int nLength = GetTextLen(nIndex);
  if (nLength == LB_ERR) {
    rString.Empty();
    return;
  }
  GetText(nIndex, rString.GetBuffer(nLength + 1));
  rString.ReleaseBuffer();
}

int CListBox::GetTextLen(int nIndex) const {
  return (int)SendMessage(LB_GETTEXTLEN, (WPARAM)nIndex, 0);
}

int CListBox::GetItemHeight(int nIndex) const {
  return (int)SendMessage(LB_GETITEMHEIGHT, (WPARAM)nIndex, 0);
}

int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
  return (int)SendMessage(LB_SETITEMHEIGHT, (WPARAM)nIndex, MAKELONG(cyItemHeight, 0));
}

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const {
  const DWORD dw = (DWORD)SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
  bOutside = (BOOL)HIWORD(dw);
  return (UINT)LOWORD(dw);
}

int CListBox::AddString(LPCTSTR lpszItem) {
  return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)lpszItem);
}

int CListBox::DeleteString(UINT nIndex) {
  return (int)SendMessage(LB_DELETESTRING, (WPARAM)nIndex, 0);
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
  return (int)SendMessage(LB_INSERTSTRING, (WPARAM)nIndex, (LPARAM)lpszItem);
}

void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT, 0, 0); }

int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const {
  return (int)SendMessage(LB_FINDSTRING, (WPARAM)nStartAfter, (LPARAM)lpszItem);
}

int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  return (int)SendMessage(LB_FINDSTRINGEXACT, (WPARAM)nIndexStart, (LPARAM)lpszFind);
}

int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem) {
  return (int)SendMessage(LB_SELECTSTRING, (WPARAM)nStartAfter, (LPARAM)lpszItem);
}

// An owner-drawn list box overrides what it needs; the bases keep the
// system's defaults (nothing drawn, the default height, equal items).
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (CWnd::OnChildNotify(message, wParam, lParam, pResult))
    return TRUE;
  return HandleOwnerDrawItems(this, message, lParam, pResult);
}

// CComboBox -------------------------------------------------------------------

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("COMBOBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const { return (int)SendMessage(CB_GETCOUNT, 0, 0); }

int CComboBox::GetCurSel() const { return (int)SendMessage(CB_GETCURSEL, 0, 0); }

int CComboBox::SetCurSel(int nSelect) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)nSelect, 0); }

DWORD CComboBox::GetEditSel() const { return (DWORD)SendMessage(CB_GETEDITSEL, 0, 0); }

BOOL CComboBox::LimitText(int nMaxChars) {
  return (BOOL)SendMessage(CB_LIMITTEXT, (WPARAM)nMaxChars, 0);
}

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
  return (BOOL)SendMessage(CB_SETEDITSEL, 0, MAKELONG(nStartChar, nEndChar));
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  return (DWORD_PTR)SendMessage(CB_GETITEMDATA, (WPARAM)nIndex, 0);
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return (int)SendMessage(CB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)dwItemData);
}

int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
  return (int)SendMessage(CB_GETLBTEXT, (WPARAM)nIndex, (LPARAM)lpszText);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
  const int nLength = GetLBTextLen(nIndex);
  if (nLength == CB_ERR) {
    rString.Empty();
    return;
  }
  GetLBText(nIndex, rString.GetBuffer(nLength + 1));
  rString.ReleaseBuffer();
}

int CComboBox::GetLBTextLen(int nIndex) const {
  return (int)SendMessage(CB_GETLBTEXTLEN, (WPARAM)nIndex, 0);
}

int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
  return (int)SendMessage(CB_SETITEMHEIGHT, (WPARAM)nIndex, MAKELONG(cyItemHeight, 0));
}

int CComboBox::GetItemHeight(int nIndex) const {
  return (int)SendMessage(CB_GETITEMHEIGHT, (WPARAM)nIndex, 0);
}

int CComboBox::SetExtendedUI(BOOL bExtended) {
  return (int)SendMessage(CB_SETEXTENDEDUI, (WPARAM)bExtended, 0);
}

BOOL CComboBox::GetExtendedUI() const { return (BOOL)SendMessage(CB_GETEXTENDEDUI, 0, 0); }

void CComboBox::GetDroppedControlRect(LPRECT lprect) const {
  SendMessage(CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)lprect);
}

BOOL CComboBox::GetDroppedState() const { return (BOOL)SendMessage(CB_GETDROPPEDSTATE, 0, 0); }

int CComboBox::GetDroppedWidth() const { return (int)SendMessage(CB_GETDROPPEDWIDTH, 0, 0); }

int CComboBox::SetDroppedWidth(UINT nWidth) {
  return (int)SendMessage(CB_SETDROPPEDWIDTH, (WPARAM)nWidth, 0);
}

int CComboBox::GetTopIndex() const { return (int)SendMessage(CB_GETTOPINDEX, 0, 0); }

int CComboBox::SetTopIndex(int nIndex) {
  return (int)SendMessage(CB_SETTOPINDEX, (WPARAM)nIndex, 0);
}

BOOL CComboBox::GetComboBoxInfo(PCOMBOBOXINFO pcbi) const {
  return ::GetComboBoxInfo(m_hWnd, pcbi);
}

void CComboBox::ShowDropDown(BOOL bShowIt) { SendMessage(CB_SHOWDROPDOWN, (WPARAM)bShowIt, 0); }

int CComboBox::AddString(LPCTSTR lpszString) {
  return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)lpszString);
}

int CComboBox::DeleteString(UINT nIndex) {
  return (int)SendMessage(CB_DELETESTRING, (WPARAM)nIndex, 0);
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
  return (int)SendMessage(CB_INSERTSTRING, (WPARAM)nIndex, (LPARAM)lpszString);
}

void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT, 0, 0); }

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
  return (int)SendMessage(CB_FINDSTRING, (WPARAM)nStartAfter, (LPARAM)lpszString);
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  return (int)SendMessage(CB_FINDSTRINGEXACT, (WPARAM)nIndexStart, (LPARAM)lpszFind);
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
  return (int)SendMessage(CB_SELECTSTRING, (WPARAM)nStartAfter, (LPARAM)lpszString);
}

void CComboBox::Clear() { SendMessage(WM_CLEAR, 0, 0); }

void CComboBox::Copy() { SendMessage(WM_COPY, 0, 0); }

void CComboBox::Cut() { SendMessage(WM_CUT, 0, 0); }

void CComboBox::Paste() { SendMessage(WM_PASTE, 0, 0); }

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (CWnd::OnChildNotify(message, wParam, lParam, pResult))
    return TRUE;
  return HandleOwnerDrawItems(this, message, lParam, pResult);
}

// CScrollBar ------------------------------------------------------------------

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("SCROLLBAR", NULL, dwStyle, rect, pParentWnd, nID);
}

int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }

int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) {
  return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw);
}

void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const {
  ::GetScrollRange(m_hWnd, SB_CTL, lpMinPos, lpMaxPos);
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw) {
  ::SetScrollRange(m_hWnd, SB_CTL, nMinPos, nMaxPos, bRedraw);
}

void CScrollBar::ShowScrollBar(BOOL bShow) { ::ShowScrollBar(m_hWnd, SB_CTL, bShow); }

BOOL CScrollBar::EnableScrollBar(UINT nArrowFlags) {
  return ::EnableScrollBar(m_hWnd, SB_CTL, nArrowFlags);
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
  if (lpScrollInfo == NULL)
    return FALSE;
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  ::SetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo, bRedraw);
  return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) {
  if (lpScrollInfo == NULL)
    return FALSE;
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  lpScrollInfo->fMask = nMask;
  return ::GetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo);
}

int CScrollBar::GetScrollLimit() {
  // The largest position the thumb can reach: the range's end less a page.
  SCROLLINFO info;
  ZeroMemory(&info, sizeof(info));
  if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE))
    return 0;
  return info.nMax - std::max((int)info.nPage - 1, 0);
}
