#include "uilib/dialogs/CExtCheckListWnd.h"

#include <string.h>

#include "classlib/CString.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

// Visual-style button parts and the first state of each check value.
const int kPartRadio = 2;     // BP_RADIOBUTTON
const int kPartCheckBox = 3;  // BP_CHECKBOX
const int kDefaultBoxSize = 13;
const int kDefaultItemHeight = 15;

}  // namespace

IMPLEMENT_DYNCREATE(CExtCheckListWnd, CListBox)

CExtCheckListWnd::CExtCheckListWnd() : m_nCheckStyle(BS_CHECKBOX) {}

CExtCheckListWnd::~CExtCheckListWnd() {
  UnregisterBridge();
  for (CHECK_ITEM_DATA* pRecord : m_records) delete pRecord;
  m_records.clear();
}

// Records ---------------------------------------------------------------------------

CExtCheckListWnd::CHECK_ITEM_DATA* CExtCheckListWnd::OwnedRecord(DWORD_PTR dwData) const {
  CHECK_ITEM_DATA* pRecord = reinterpret_cast<CHECK_ITEM_DATA*>(dwData);
  return m_records.count(pRecord) != 0 ? pRecord : NULL;
}

DWORD_PTR CExtCheckListWnd::RawItemData(int nIndex) const {
  return DWORD_PTR(
      const_cast<CExtCheckListWnd*>(this)->DefWindowProc(LB_GETITEMDATA, WPARAM(nIndex), 0));
}

CExtCheckListWnd::CHECK_ITEM_DATA* CExtCheckListWnd::RecordOf(int nIndex) const {
  if (m_hWnd == NULL || nIndex < 0 || nIndex >= GetCount()) return NULL;
  return OwnedRecord(RawItemData(nIndex));
}

CExtCheckListWnd::CHECK_ITEM_DATA* CExtCheckListWnd::NewRecord(DWORD_PTR dwUserData) {
  CHECK_ITEM_DATA* pRecord = new CHECK_ITEM_DATA;
  pRecord->m_dwUserData = dwUserData;
  m_records.insert(pRecord);
  return pRecord;
}

void CExtCheckListWnd::FreeRecord(CHECK_ITEM_DATA* pRecord) {
  if (m_records.erase(pRecord) != 0) delete pRecord;
}

CExtCheckListWnd::CHECK_ITEM_DATA* CExtCheckListWnd::EnsureRecord(int nIndex) {
  if (m_hWnd == NULL || nIndex < 0 || nIndex >= GetCount()) return NULL;
  const DWORD_PTR dwRaw = RawItemData(nIndex);
  CHECK_ITEM_DATA* pRecord = OwnedRecord(dwRaw);
  if (pRecord != NULL) return pRecord;
  // The item datum so far is the caller's value: it moves into the record.
  pRecord = NewRecord(dwRaw);
  if (DefWindowProc(LB_SETITEMDATA, WPARAM(nIndex), reinterpret_cast<LPARAM>(pRecord)) ==
      LB_ERR) {
    FreeRecord(pRecord);
    return NULL;
  }
  return pRecord;
}

// Checks ----------------------------------------------------------------------------

bool CExtCheckListWnd::IsRadioStyle(int nCheckStyle) {
  return nCheckStyle == BS_RADIOBUTTON || nCheckStyle == BS_AUTORADIOBUTTON;
}

bool CExtCheckListWnd::IsCheckBoxStyle(int nCheckStyle) {
  return nCheckStyle == BS_CHECKBOX || nCheckStyle == BS_AUTOCHECKBOX ||
         nCheckStyle == BS_3STATE || nCheckStyle == BS_AUTO3STATE;
}

int CExtCheckListWnd::GetCheck(int nIndex) {
  const CHECK_ITEM_DATA* pRecord = RecordOf(nIndex);
  return pRecord != NULL ? pRecord->m_nCheck : 0;
}

bool CExtCheckListWnd::IsItemEnabled(int nIndex) {
  const CHECK_ITEM_DATA* pRecord = RecordOf(nIndex);
  return pRecord == NULL || pRecord->m_bEnabled != 0;
}

void CExtCheckListWnd::SetCheck(int nIndex, int nCheck) {
  if (nCheck == 2 && m_nCheckStyle != BS_3STATE && m_nCheckStyle != BS_AUTO3STATE) return;
  CHECK_ITEM_DATA* pRecord = EnsureRecord(nIndex);
  if (pRecord == NULL) return;
  pRecord->m_nCheck = nCheck;
  Invalidate();
}

void CExtCheckListWnd::EnableItem(int nIndex, bool bEnable) {
  CHECK_ITEM_DATA* pRecord = EnsureRecord(nIndex);
  if (pRecord == NULL) return;
  pRecord->m_bEnabled = bEnable ? 1 : 0;
  Invalidate();
}

void CExtCheckListWnd::SetSelectedChecks(int nCheck) {
  const int nCount = GetCount();
  for (int i = 0; i < nCount; ++i)
    if (GetSel(i) > 0 && IsItemEnabled(i)) SetCheck(i, nCheck);
}

int CExtCheckListWnd::NextCheck(int nCheck) const {
  const int n = m_nCheckStyle == BS_AUTO3STATE ? 3 : 2;
  return nCheck >= n || nCheck < 0 ? 0 : (nCheck + 1) % n;
}

void CExtCheckListWnd::NotifyCheckChange() {
  const HWND hWndParent = ::GetParent(m_hWnd);
  if (hWndParent == NULL) return;
  ::SendMessage(hWndParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE),
                reinterpret_cast<LPARAM>(m_hWnd));
}

bool CExtCheckListWnd::ToggleItem(int nIndex, bool bApplyToSelection) {
  if (nIndex < 0 || !IsItemEnabled(nIndex)) return false;
  const int nCheck = NextCheck(GetCheck(nIndex));
  SetCheck(nIndex, nCheck);
  Invalidate();
  if (bApplyToSelection) SetSelectedChecks(nCheck);
  return true;
}

int CExtCheckListWnd::ItemFromPoint(CPoint pt, bool* pbOnBox) {
  if (pbOnBox != NULL) *pbOnBox = false;
  const int nCount = GetCount();
  for (int i = GetTopIndex(); i >= 0 && i < nCount; ++i) {
    RECT rcItem;
    if (GetItemRect(i, &rcItem) == LB_ERR || !::PtInRect(&rcItem, pt)) continue;
    if (pbOnBox != NULL) {
      RECT rcMargins;
      GetCheckMargins(&rcMargins, i);
      SIZE sizeBox = {0, 0};
      CClientDC dc(this);
      MeasureCheckBox(&sizeBox, &dc, i);
      *pbOnBox = pt.x < rcItem.left + rcMargins.left + sizeBox.cx + rcMargins.right;
    }
    return i;
  }
  return -1;
}

// Metrics ---------------------------------------------------------------------------

HFONT CExtCheckListWnd::GetItemFont(int nIndex) {
  if (nIndex < 0 || nIndex >= GetCount()) return NULL;
  return CExtControlPaint::GetWindowFont(m_hWnd);
}

void CExtCheckListWnd::GetItemTextMargins(RECT* pMargins, int nIndex) {
  if (pMargins == NULL) return;
  const bool bValid = nIndex >= 0 && nIndex < GetCount();
  ::SetRect(pMargins, bValid ? 2 : 0, bValid ? 1 : 0, bValid ? 2 : 0, bValid ? 1 : 0);
}

void CExtCheckListWnd::GetCheckMargins(RECT* pMargins, int nIndex) {
  if (pMargins == NULL) return;
  const bool bValid = nIndex >= 0 && nIndex < GetCount();
  ::SetRect(pMargins, bValid ? 1 : 0, 0, bValid ? 2 : 0, 0);
}

void CExtCheckListWnd::GetThemePartAndState(int nCheckStyle, int nCheck, bool bEnabled,
                                            int& nPart, int& nState) {
  const bool bRadio = IsRadioStyle(nCheckStyle);
  nPart = bRadio ? kPartRadio : kPartCheckBox;
  // Radio marks have no indeterminate look: they show it as checked.
  const int nShown = (bRadio && nCheck == 2) ? 1 : nCheck;
  const int nFirst = nShown == 2 ? 9 : nShown == 1 ? 5 : 1;
  nState = nFirst + (bEnabled ? 0 : 3);
}

void CExtCheckListWnd::MeasureCheckBox(SIZE* pSize, CDC* pDC, int nIndex) {
  if (pSize == NULL) return;
  pSize->cx = pSize->cy = 0;
  CExtThemeApiTable& themes = g_PaintManager.m_UxTheme;
  if (themes.IsThemingUsable() && themes.OpenThemeCached(m_hWnd, L"BUTTON") != NULL) {
    int nPart = 0, nState = 0;
    GetThemePartAndState(m_nCheckStyle, GetCheck(nIndex), IsItemEnabled(nIndex), nPart, nState);
    SIZE size = {0, 0};
    if (themes.CallGetThemePartSize(pDC != NULL ? pDC->GetSafeHdc() : NULL, nPart, nState, NULL,
                                    TS_TRUE, &size) == S_OK)
      *pSize = size;
    themes.CloseCurrentTheme();
  }
  if (pSize->cx == 0 && pSize->cy == 0) pSize->cx = pSize->cy = kDefaultBoxSize;
}

bool CExtCheckListWnd::DrawCheckBox(CDC& dc, const RECT& rcBox, int nIndex) {
  if (!dc.RectVisible(&rcBox)) return false;
  const int nCheck = GetCheck(nIndex);
  const bool bEnabled = IsItemEnabled(nIndex);
  CExtThemeApiTable& themes = g_PaintManager.m_UxTheme;
  if (themes.IsThemingUsable() && themes.OpenThemeCached(m_hWnd, L"BUTTON") != NULL) {
    HRESULT hr = S_OK;
    if (IsCheckBoxStyle(m_nCheckStyle) || IsRadioStyle(m_nCheckStyle)) {
      int nPart = 0, nState = 0;
      GetThemePartAndState(m_nCheckStyle, nCheck, bEnabled, nPart, nState);
      hr = themes.CallDrawThemeBackground(dc.GetSafeHdc(), nPart, nState, &rcBox, &rcBox);
    }
    themes.CloseCurrentTheme();
    if (hr == S_OK) return true;
  }
  UINT nState = DFCS_BUTTONCHECK;
  if (IsRadioStyle(m_nCheckStyle))
    nState = DFCS_BUTTONRADIO;
  else if ((m_nCheckStyle == BS_3STATE || m_nCheckStyle == BS_AUTO3STATE) && nCheck == 2)
    nState = DFCS_BUTTON3STATE;
  if (nCheck > 0) nState |= DFCS_CHECKED;
  if (!bEnabled) nState |= DFCS_INACTIVE;
  RECT rc = rcBox;
  return ::DrawFrameControl(dc.GetSafeHdc(), &rc, DFC_BUTTON, nState) != FALSE;
}

// Owner drawing ---------------------------------------------------------------------

void CExtCheckListWnd::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
  if (lpMIS == NULL) return;
  const int nIndex = int(lpMIS->itemID);
  LONG cx = 0, cy = kDefaultItemHeight;
  CClientDC dc(this);
  if (HasStyle(LBS_HASSTRINGS) && nIndex >= 0 && nIndex < GetCount()) {
    CString strText;
    GetText(nIndex, strText);
    if (!strText.IsEmpty()) {
      UINT nFormat = DT_SINGLELINE | DT_NOPREFIX;
      if (strText.Find('\t') >= 0) nFormat |= DT_EXPANDTABS;
      HFONT hFont = GetItemFont(nIndex);
      if (hFont == NULL) hFont = CExtControlPaint::GetWindowFont(NULL);
      const CRect rcText = CExtPaintManager::MeasureTextRect(dc, hFont, strText, nFormat);
      cx = rcText.Width();
      cy = rcText.Height();
    }
  }
  RECT rcCheck, rcText;
  GetCheckMargins(&rcCheck, nIndex);
  GetItemTextMargins(&rcText, nIndex);
  SIZE sizeBox = {0, 0};
  MeasureCheckBox(&sizeBox, &dc, nIndex);
  cx += rcCheck.left + rcCheck.right + sizeBox.cx;
  cy = cy > rcCheck.top + rcCheck.bottom + sizeBox.cy ? cy
                                                      : rcCheck.top + rcCheck.bottom + sizeBox.cy;
  lpMIS->itemWidth = UINT(cx + rcText.left + rcText.right);
  lpMIS->itemHeight = UINT(cy + rcText.top + rcText.bottom);
}

void CExtCheckListWnd::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  if (lpDIS == NULL) return;
  const int nIndex = int(lpDIS->itemID);
  if (nIndex < 0 || nIndex >= GetCount()) return;
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  if (pDC == NULL) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const COLORREF clrWindow =
      pPM != NULL ? pPM->ColorByIndex(COLOR_WINDOW, this) : ::GetSysColor(COLOR_WINDOW);
  CRect rcItem(lpDIS->rcItem);
  if ((lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
    CRect rcFill(rcItem);
    if (nIndex == GetCount() - 1) {
      RECT rcClient;
      GetClientRect(&rcClient);
      if (rcClient.bottom > rcFill.bottom) rcFill.bottom = rcClient.bottom;
    }
    pDC->FillSolidRect(&rcFill, clrWindow);
  }

  RECT rcCheck;
  GetCheckMargins(&rcCheck, nIndex);
  SIZE sizeBox = {0, 0};
  MeasureCheckBox(&sizeBox, pDC, nIndex);
  CRect rcBox(rcItem.left + rcCheck.left, rcItem.top + rcCheck.top,
              rcItem.left + rcCheck.left + sizeBox.cx + rcCheck.right,
              rcItem.bottom + rcCheck.bottom + rcCheck.top);
  const int nTextLeft = rcBox.right;
  // The box itself, centred vertically in its column.
  rcBox.right = rcBox.left + sizeBox.cx;
  rcBox.top += (rcBox.Height() - sizeBox.cy) / 2;
  rcBox.bottom = rcBox.top + sizeBox.cy;
  DrawCheckBox(*pDC, rcBox, nIndex);

  if (!HasStyle(LBS_HASSTRINGS)) return;
  CString strText;
  GetText(nIndex, strText);
  if (strText.IsEmpty()) return;
  UINT nFormat = DT_SINGLELINE | DT_NOPREFIX;
  if (strText.Find('\t') >= 0) nFormat |= DT_EXPANDTABS;
  HFONT hFont = GetItemFont(nIndex);
  if (hFont == NULL) hFont = CExtControlPaint::GetWindowFont(NULL);
  const bool bSelected = (lpDIS->itemState & ODS_SELECTED) != 0 && !HasStyle(LBS_NOSEL);
  RECT rcTextMargins;
  GetItemTextMargins(&rcTextMargins, nIndex);
  CRect rcArea(nTextLeft, rcItem.top, rcItem.right, rcItem.bottom);
  const CRect rcMeasured = CExtPaintManager::MeasureTextRect(*pDC, hFont, strText, nFormat);
  CRect rcText(rcArea);
  rcText.top += (rcArea.Height() - rcMeasured.Height()) / 2;
  rcText.bottom = rcText.top + rcMeasured.Height();
  rcText.OffsetRect(rcTextMargins.left, 0);
  if (bSelected)
    pDC->FillSolidRect(&rcArea, pPM != NULL ? pPM->ColorByIndex(COLOR_HIGHLIGHT, this)
                                            : ::GetSysColor(COLOR_HIGHLIGHT));
  {
    const int nTextColor = bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT;
    CExtDcSelectScope font(pDC->GetSafeHdc(), hFont);
    CExtDcTextColorScope color(pDC->GetSafeHdc(), pPM != NULL ? pPM->ColorByIndex(nTextColor, this)
                                                              : ::GetSysColor(nTextColor));
    CExtDcBkModeScope mode(pDC->GetSafeHdc(), TRANSPARENT);
    pDC->DrawText(strText, &rcText, nFormat);
  }
  if (bSelected) pDC->DrawFocusRect(&rcArea);
}

int CExtCheckListWnd::CompareItem(LPCOMPAREITEMSTRUCT lpCIS) {
  if (lpCIS == NULL) return 0;
  COMPAREITEMSTRUCT cis = *lpCIS;
  if (const CHECK_ITEM_DATA* p1 = OwnedRecord(cis.itemData1)) cis.itemData1 = p1->m_dwUserData;
  if (const CHECK_ITEM_DATA* p2 = OwnedRecord(cis.itemData2)) cis.itemData2 = p2->m_dwUserData;
  return CListBox::CompareItem(&cis);
}

void CExtCheckListWnd::DeleteItem(LPDELETEITEMSTRUCT lpDIS) {
  if (lpDIS == NULL) return;
  CHECK_ITEM_DATA* pRecord = OwnedRecord(lpDIS->itemData);
  if (pRecord == NULL && m_hWnd != NULL && int(lpDIS->itemID) >= 0)
    pRecord = OwnedRecord(RawItemData(int(lpDIS->itemID)));
  if (pRecord != NULL) {
    lpDIS->itemData = pRecord->m_dwUserData;
    FreeRecord(pRecord);
  }
  CListBox::DeleteItem(lpDIS);
}

// Messages --------------------------------------------------------------------------

BOOL CExtCheckListWnd::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS;
  return CListBox::PreCreateWindow(cs);
}

int CExtCheckListWnd::FindUserData(int nStart, DWORD_PTR dwData) const {
  const int nCount = GetCount();
  for (int i = nStart < 0 ? 0 : nStart; i < nCount; ++i) {
    const DWORD_PTR dwRaw = RawItemData(i);
    const CHECK_ITEM_DATA* pRecord = OwnedRecord(dwRaw);
    if ((pRecord != NULL ? pRecord->m_dwUserData : dwRaw) == dwData) return i;
  }
  return -1;
}

LRESULT CExtCheckListWnd::OnLButton(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) SetFocus();
  bool bOnBox = false;
  const int nIndex = ItemFromPoint(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))), &bOnBox);
  const bool bToggle = nIndex >= 0 && IsItemEnabled(nIndex) &&
                       (bOnBox || message == WM_LBUTTONDBLCLK);
  if (!bToggle) return CListBox::WindowProc(message, wParam, lParam);
  const bool bMultiple = HasStyle(LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
  const bool bApply = bMultiple && GetSel(nIndex) > 0;
  ToggleItem(nIndex, bApply);
  LRESULT lResult = 0;
  if (!bApply) lResult = CListBox::WindowProc(message, wParam, lParam);
  if (::IsWindow(m_hWnd)) NotifyCheckChange();
  return lResult;
}

void CExtCheckListWnd::OnSpace() {
  const int nIndex = GetCaretIndex();
  if (nIndex == LB_ERR || nIndex < 0) return;
  const bool bEnabled = IsItemEnabled(nIndex);
  if (HasStyle(LBS_MULTIPLESEL)) {
    const bool bSelected = GetSel(nIndex) > 0;
    if (bEnabled && bSelected) {
      ToggleItem(nIndex, false);
      NotifyCheckChange();
    }
    // Space flips the selection as the list would; a disabled item only
    // ever loses it.
    SetSel(nIndex, bEnabled ? !bSelected : FALSE);
    return;
  }
  if (!bEnabled) {
    SetSel(nIndex, FALSE);
    return;
  }
  ToggleItem(nIndex, HasStyle(LBS_EXTENDEDSEL));
  NotifyCheckChange();
}

LRESULT CExtCheckListWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // An error is reported and answered where every window's messages enter
  // (the framework's window procedure), not swallowed here.
  return HandleMessage(message, wParam, lParam);
}

LRESULT CExtCheckListWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return OnLButton(message, wParam, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && GetCaretIndex() != LB_ERR) {
        OnSpace();
        return 0;
      }
      break;
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      if (HasStyle(LBS_HASSTRINGS)) break;
      CHECK_ITEM_DATA* pRecord = NewRecord(DWORD_PTR(lParam));
      const LRESULT lResult =
          CListBox::WindowProc(message, wParam, reinterpret_cast<LPARAM>(pRecord));
      if (lResult < 0) FreeRecord(pRecord);
      return lResult;
    }
    case LB_GETITEMDATA: {
      const LRESULT lResult = CListBox::WindowProc(message, wParam, lParam);
      if (lResult == LB_ERR) return lResult;
      const CHECK_ITEM_DATA* pRecord = OwnedRecord(DWORD_PTR(lResult));
      return pRecord != NULL ? LRESULT(pRecord->m_dwUserData) : lResult;
    }
    case LB_SETITEMDATA: {
      // Index -1 sets every item: each keeps a record of its own.
      const int nIndex = int(wParam);
      if (nIndex == -1) {
        const int nCount = GetCount();
        for (int i = 0; i < nCount; ++i)
          if (HandleMessage(LB_SETITEMDATA, WPARAM(i), lParam) == LB_ERR) return LB_ERR;
        return 0;
      }
      if (nIndex < 0 || nIndex >= GetCount()) return LB_ERR;
      CHECK_ITEM_DATA* pRecord = EnsureRecord(nIndex);
      if (pRecord == NULL) return LB_ERR;
      pRecord->m_dwUserData = DWORD_PTR(lParam);
      return 0;
    }
    case LB_GETTEXT: {
      const LRESULT lResult = CListBox::WindowProc(message, wParam, lParam);
      // Without strings the "text" is the item datum: the caller's value,
      // never the record.
      if (lResult != LB_ERR && lParam != 0 && !HasStyle(LBS_HASSTRINGS)) {
        const DWORD_PTR dwUser = DWORD_PTR(HandleMessage(LB_GETITEMDATA, wParam, 0));
        memcpy(reinterpret_cast<void*>(lParam), &dwUser, sizeof(dwUser));
      }
      return lResult;
    }
    case LB_FINDSTRING:
    case LB_SELECTSTRING:
    case LB_FINDSTRINGEXACT: {
      if (HasStyle(LBS_HASSTRINGS) || (message == LB_FINDSTRINGEXACT && HasStyle(LBS_SORT)))
        break;
      const int nFound = FindUserData(int(wParam) == -1 ? 0 : int(wParam), DWORD_PTR(lParam));
      if (nFound >= 0 && message == LB_SELECTSTRING) SetCurSel(nFound);
      return nFound;
    }
    case WM_NCDESTROY: {
      // Items the parent did not hand back for deletion still have their
      // records here.
      const LRESULT lResult = CListBox::WindowProc(message, wParam, lParam);
      for (CHECK_ITEM_DATA* pRecord : m_records) delete pRecord;
      m_records.clear();
      return lResult;
    }
    default:
      break;
  }
  return CListBox::WindowProc(message, wParam, lParam);
}
