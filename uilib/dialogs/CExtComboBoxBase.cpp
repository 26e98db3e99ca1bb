// CExtComboBoxBase: item records, drawing and measuring of items, colours,
// the tool tip and the edit part. Auto-complete and the popup list are in
// CExtComboBoxAutoComplete.cpp.

#include <string.h>

#include "uilib/dialogs/CExtComboBox.h"
#include "uilib/dialogs/CExtComboBoxFilterPopupListBox.h"
#include "uilib/dialogs/CExtControlPaint.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

const int kDefaultItemSize = 16;
const UINT kMinColumnWidth = 50;

// The control-colour kinds the combo answers: message boxes, edits, statics
// (a read-only edit part asks with the static kind).
bool IsEditColorKind(UINT nCtlColor) {
  return nCtlColor == CTLCOLOR_MSGBOX || nCtlColor == CTLCOLOR_EDIT ||
         nCtlColor == CTLCOLOR_STATIC;
}

UINT TextFormatFor(const CString& strText) {
  UINT nFormat = DT_SINGLELINE | DT_NOPREFIX;
  if (strText.Find('\t') >= 0) nFormat |= DT_EXPANDTABS;
  return nFormat;
}

bool HasClassName(HWND hWnd, LPCSTR lpszClass) {
  char szClass[32] = "";
  ::GetClassNameA(hWnd, szClass, int(sizeof(szClass)));
  return _stricmp(szClass, lpszClass) == 0;
}

}  // namespace

// LB_ITEM -----------------------------------------------------------------------------

CExtComboBoxBase::LB_ITEM::LB_ITEM(LPCTSTR lpszText, DWORD_PTR dwUserData)
    : m_dwUserData(dwUserData) {
  AddCell(lpszText);
}

CExtComboBoxBase::LB_ITEM::~LB_ITEM() { RemoveAllCells(); }

CExtComboBoxBase::LB_ITEM::CELL* CExtComboBoxBase::LB_ITEM::GetCell(INT_PTR nIndex) const {
  if (nIndex < 0 || nIndex >= m_arrCells.GetSize()) return NULL;
  return m_arrCells.GetAt(nIndex);
}

CExtComboBoxBase::LB_ITEM::CELL* CExtComboBoxBase::LB_ITEM::AddCell(LPCTSTR lpszText,
                                                                    COLORREF clrText,
                                                                    COLORREF clrBack) {
  CELL* pCell = new CELL;
  pCell->m_strText = lpszText != NULL ? lpszText : "";
  pCell->m_clrText = clrText;
  pCell->m_clrBack = clrBack;
  try {
    m_arrCells.Add(pCell);
  } catch (...) {
    delete pCell;
    throw;
  }
  return pCell;
}

void CExtComboBoxBase::LB_ITEM::RemoveAllCells() {
  for (INT_PTR i = 0; i < m_arrCells.GetSize(); ++i) delete m_arrCells.GetAt(i);
  m_arrCells.RemoveAll();
}

// Construction ------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CExtComboBoxBase, CComboBox)

BEGIN_MESSAGE_MAP(CExtComboBoxBase, CComboBox)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CExtComboBoxBase::CExtComboBoxBase()
    : CExtHookSink(true),
      CExtAnimationSingleton(true, 0, 10, 20),
      m_bAutoComplete(true),
      m_bFilterPopup(false),
      m_bEditContextMenu(true),
      m_bAutoCompletePending(true),
      m_bInEditUpdate(false),
      m_clrBack(COLORREF(-1)),
      m_clrBrush(COLORREF(-1)),
      m_clrText(COLORREF(-1)),
      m_pFilterPopup(NULL),
      m_sizeFilterPopup(-1, -1),
      m_pRecordBeingAdded(NULL) {}

CExtComboBoxBase::~CExtComboBoxBase() {
  DestroyFilterPopup();
  UnhookAllWindows();
  FreeAllRecords();
  if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.DestroyWindow();
}

HWND CExtComboBoxBase::GetSiteWindow() const { return m_hWnd; }

bool CExtComboBoxBase::HasStrings() const {
  if (m_hWnd == NULL) return false;
  const DWORD dwStyle = GetStyle();
  return (dwStyle & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) == 0 ||
         (dwStyle & CBS_HASSTRINGS) != 0;
}

// Records -----------------------------------------------------------------------------

CExtComboBoxBase::LB_ITEM* CExtComboBoxBase::OwnedRecord(DWORD_PTR dwData) const {
  LB_ITEM* pRecord = reinterpret_cast<LB_ITEM*>(dwData);
  return m_records.count(pRecord) != 0 ? pRecord : NULL;
}

DWORD_PTR CExtComboBoxBase::RawItemData(int nItem) const {
  return DWORD_PTR(
      const_cast<CExtComboBoxBase*>(this)->DefWindowProc(CB_GETITEMDATA, WPARAM(nItem), 0));
}

CExtComboBoxBase::LB_ITEM* CExtComboBoxBase::GetItemRecord(int nItem) const {
  if (m_hWnd == NULL || nItem < 0 || nItem >= GetCount()) return NULL;
  return OwnedRecord(RawItemData(nItem));
}

CExtComboBoxBase::LB_ITEM* CExtComboBoxBase::NewRecord(LPCTSTR lpszText, DWORD_PTR dwUserData) {
  LB_ITEM* pRecord = new LB_ITEM(lpszText, dwUserData);
  try {
    m_records.insert(pRecord);
  } catch (...) {
    delete pRecord;
    throw;
  }
  return pRecord;
}

void CExtComboBoxBase::FreeRecord(LB_ITEM* pRecord) {
  if (m_records.erase(pRecord) != 0) delete pRecord;
}

void CExtComboBoxBase::FreeAllRecords() {
  for (LB_ITEM* pRecord : m_records) delete pRecord;
  m_records.clear();
}

CExtComboBoxBase::LB_ITEM* CExtComboBoxBase::EnsureRecord(int nItem) {
  if (!HasStrings() || nItem < 0 || nItem >= GetCount()) return NULL;
  const DWORD_PTR dwRaw = RawItemData(nItem);
  LB_ITEM* pRecord = OwnedRecord(dwRaw);
  if (pRecord != NULL) return pRecord;
  // The item datum so far is the caller's value: it moves into the record.
  CString strText;
  GetLBText(nItem, strText);
  pRecord = NewRecord(strText, dwRaw);
  if (DefWindowProc(CB_SETITEMDATA, WPARAM(nItem), reinterpret_cast<LPARAM>(pRecord)) ==
      CB_ERR) {
    FreeRecord(pRecord);
    return NULL;
  }
  return pRecord;
}

void CExtComboBoxBase::RestoreUserData(int nFirst, int nLast) {
  for (int i = nFirst; i <= nLast; ++i) {
    const LB_ITEM* pRecord = OwnedRecord(RawItemData(i));
    if (pRecord != NULL)
      DefWindowProc(CB_SETITEMDATA, WPARAM(i), LPARAM(pRecord->m_dwUserData));
  }
}

LRESULT CExtComboBoxBase::OnAddString(UINT message, WPARAM wParam, LPARAM lParam) {
  // Without strings the platform takes lParam as the caller's item datum,
  // never as text.
  if (!HasStrings()) return CComboBox::WindowProc(message, wParam, lParam);
  LB_ITEM* pRecord = NewRecord(reinterpret_cast<LPCTSTR>(lParam), 0);
  // An owner-drawn combo measures the new item inside the message.
  m_pRecordBeingAdded = pRecord;
  LRESULT lResult = CB_ERR;
  try {
    lResult = CComboBox::WindowProc(message, wParam, lParam);
  } catch (...) {
    m_pRecordBeingAdded = NULL;
    FreeRecord(pRecord);
    throw;
  }
  m_pRecordBeingAdded = NULL;
  if (lResult < 0 ||
      DefWindowProc(CB_SETITEMDATA, WPARAM(lResult), reinterpret_cast<LPARAM>(pRecord)) ==
          CB_ERR)
    FreeRecord(pRecord);
  return lResult;
}

LRESULT CExtComboBoxBase::OnSetItemData(WPARAM wParam, LPARAM lParam) {
  if (!HasStrings()) return CComboBox::WindowProc(CB_SETITEMDATA, wParam, lParam);
  const int nItem = int(wParam);
  if (nItem == -1) {
    // Every item, each with a record of its own.
    const int nCount = GetCount();
    for (int i = 0; i < nCount; ++i)
      if (OnSetItemData(WPARAM(i), lParam) == CB_ERR) return CB_ERR;
    return 0;
  }
  LB_ITEM* pRecord = EnsureRecord(nItem);
  if (pRecord == NULL) return CB_ERR;
  pRecord->m_dwUserData = DWORD_PTR(lParam);
  return 0;
}

void CExtComboBoxBase::DeleteItem(LPDELETEITEMSTRUCT) {}

// Metrics -----------------------------------------------------------------------------

int CExtComboBoxBase::GetTipMaxWidth() { return 250; }

HFONT CExtComboBoxBase::GetComboFont() { return CExtControlPaint::GetWindowFont(m_hWnd); }

CSize CExtComboBoxBase::GetCellTextMargin(int) { return CSize(2, 0); }

CSize CExtComboBoxBase::GetColumnSpacing() { return CSize(4, 0); }

UINT CExtComboBoxBase::GetColumnWidth(int nColumn) {
  if (nColumn < 0 || nColumn >= m_arrColumnWidths.GetSize()) return 0;
  const UINT nWidth = m_arrColumnWidths.GetAt(nColumn);
  return nWidth != 0 && nWidth < kMinColumnWidth ? kMinColumnWidth : nWidth;
}

void CExtComboBoxBase::MeasureItemRecord(MEASUREITEMSTRUCT* lpMIS) {
  if (lpMIS == NULL) return;
  lpMIS->itemWidth = lpMIS->itemHeight = kDefaultItemSize;
  const int nItem = int(lpMIS->itemID);
  LB_ITEM* pRecord = OwnedRecord(lpMIS->itemData);
  if (pRecord == NULL && lpMIS->itemData == 0 && lpMIS->CtlType == ODT_COMBOBOX)
    pRecord = m_pRecordBeingAdded;
  const bool bComboItem = lpMIS->CtlType == ODT_COMBOBOX && nItem >= 0 && nItem < GetCount();
  if (pRecord == NULL && !bComboItem) return;

  CClientDC dc(NULL);
  const HFONT hFont = GetComboFont();
  LONG cx = 0, cy = 0;
  if (pRecord != NULL) {
    const LONG nSpacing = GetColumnSpacing().cx;
    for (INT_PTR i = 0; i < pRecord->GetCellCount(); ++i) {
      const LB_ITEM::CELL* pCell = pRecord->GetCell(i);
      cx += nSpacing;
      if (pCell->m_strText.IsEmpty()) continue;
      const CRect rc =
          CExtPaintManager::MeasureTextRect(dc, hFont, pCell->m_strText, TextFormatFor(pCell->m_strText));
      cx += rc.Width();
      if (rc.Height() > cy) cy = rc.Height();
    }
  } else {
    CString strText;
    GetLBText(nItem, strText);
    if (!strText.IsEmpty()) {
      const CRect rc =
          CExtPaintManager::MeasureTextRect(dc, hFont, strText, DT_SINGLELINE | DT_NOPREFIX);
      cx = rc.Width();
      cy = rc.Height();
    } else {
      cx = cy = kDefaultItemSize;
    }
  }
  if (cy < kDefaultItemSize) cy = kDefaultItemSize;
  const CSize sizeMargin = GetCellTextMargin(nItem);
  lpMIS->itemWidth = UINT(cx + 2 * sizeMargin.cx);
  lpMIS->itemHeight = UINT(cy + 2 * sizeMargin.cy);
}

void CExtComboBoxBase::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
  if (lpMIS == NULL || !HasStrings()) return;
  lpMIS->itemWidth = lpMIS->itemHeight = kDefaultItemSize;
  const int nItem = int(lpMIS->itemID);
  if (nItem >= 0 && nItem < GetCount()) MeasureItemRecord(lpMIS);
}

// Drawing items -----------------------------------------------------------------------

void CExtComboBoxBase::DrawItemRecord(CDC* pDC, const RECT* prcItem, CSize sizeMargin,
                                      UINT nItemState, LB_ITEM* pItem) {
  if (pDC == NULL || prcItem == NULL || pItem == NULL) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CObject* pSource = static_cast<CComboBox*>(this);
  auto color = [&](int nIndex) {
    return pPM != NULL ? pPM->ColorByIndex(nIndex, pSource) : ::GetSysColor(nIndex);
  };
  const bool bSelected = (nItemState & ODS_SELECTED) != 0;
  const CRect rcItem(*prcItem);
  if (bSelected) pDC->FillSolidRect(&rcItem, color(COLOR_HIGHLIGHT));
  CExtDcBkModeScope mode(pDC->GetSafeHdc(), TRANSPARENT);
  CRect rcText(rcItem);
  rcText.DeflateRect(sizeMargin.cx, sizeMargin.cy);
  int x = rcText.left;
  for (INT_PTR i = 0; i < pItem->GetCellCount(); ++i) {
    const LB_ITEM::CELL* pCell = pItem->GetCell(i);
    const int w = int(GetColumnWidth(int(i)));
    if (!bSelected && pCell->m_clrBack != COLORREF(-1)) {
      const CRect rcFill(x, rcText.top, rcItem.right, rcText.bottom);
      if (!rcFill.IsRectEmpty()) pDC->FillSolidRect(&rcFill, pCell->m_clrBack);
    }
    if (!pCell->m_strText.IsEmpty()) {
      const COLORREF clrText = bSelected                          ? color(COLOR_HIGHLIGHTTEXT)
                               : pCell->m_clrText != COLORREF(-1) ? pCell->m_clrText
                                                                  : color(COLOR_BTNTEXT);
      CExtDcTextColorScope textColor(pDC->GetSafeHdc(), clrText);
      CRect rcCell(x, rcText.top, w != 0 ? x + w : rcText.right, rcText.bottom);
      pDC->DrawText(pCell->m_strText, &rcCell,
                    TextFormatFor(pCell->m_strText) | DT_VCENTER | DT_END_ELLIPSIS);
    }
    x += w;
  }
  if (bSelected) {
    CExtDcTextColorScope textColor(pDC->GetSafeHdc(), color(COLOR_HIGHLIGHTTEXT));
    CExtDcBkColorScope bkColor(pDC->GetSafeHdc(), RGB(0, 0, 0));
    pDC->DrawFocusRect(&rcItem);
  }
}

void CExtComboBoxBase::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  if (lpDIS == NULL || !HasStrings()) return;
  const int nItem = int(lpDIS->itemID);
  if (nItem < 0 || nItem >= GetCount() || lpDIS->itemData == DWORD_PTR(CB_ERR)) return;
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  if (pDC == NULL) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CObject* pSource = static_cast<CComboBox*>(this);
  auto color = [&](int nIndex) {
    return pPM != NULL ? pPM->ColorByIndex(nIndex, pSource) : ::GetSysColor(nIndex);
  };
  const CRect rcItem(lpDIS->rcItem);
  if ((lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
    CRect rcFill(rcItem);
    // The last item of the list fills the list to its bottom.
    const HWND hWndDrawn = ::WindowFromDC(lpDIS->hDC);
    if (nItem == GetCount() - 1 && (lpDIS->itemState & ODS_COMBOBOXEDIT) == 0 &&
        hWndDrawn != NULL && hWndDrawn != m_hWnd) {
      RECT rcClient;
      ::GetClientRect(hWndDrawn, &rcClient);
      if (rcClient.bottom > rcFill.bottom) rcFill.bottom = rcClient.bottom;
    }
    pDC->FillSolidRect(&rcFill, color(COLOR_WINDOW));
  }
  LB_ITEM* pRecord = OwnedRecord(lpDIS->itemData);
  if (pRecord != NULL) {
    DrawItemRecord(pDC, &rcItem, GetCellTextMargin(nItem), lpDIS->itemState, pRecord);
    return;
  }
  const bool bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;
  if (bSelected) pDC->FillSolidRect(&rcItem, color(COLOR_HIGHLIGHT));
  CString strText;
  GetLBText(nItem, strText);
  if (!strText.IsEmpty()) {
    CExtDcBkModeScope mode(pDC->GetSafeHdc(), TRANSPARENT);
    CExtDcTextColorScope textColor(pDC->GetSafeHdc(),
                                   color(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    CRect rcText(rcItem);
    rcText.DeflateRect(2, 2);
    pDC->DrawText(strText, &rcText, TextFormatFor(strText) | DT_VCENTER);
  }
  if (bSelected) {
    CExtDcTextColorScope textColor(pDC->GetSafeHdc(), color(COLOR_HIGHLIGHTTEXT));
    CExtDcBkColorScope bkColor(pDC->GetSafeHdc(), RGB(0, 0, 0));
    pDC->DrawFocusRect(&rcItem);
  }
}

// Colours -----------------------------------------------------------------------------

HBRUSH CExtComboBoxBase::ControlColors(HDC hDC, UINT nCtlColor) {
  if (!IsEditColorKind(nCtlColor) || hDC == NULL) return NULL;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CObject* pSource = static_cast<CComboBox*>(this);
  auto color = [&](int nIndex) {
    return pPM != NULL ? pPM->ColorByIndex(nIndex, pSource) : ::GetSysColor(nIndex);
  };
  const bool bEnabled = IsWindowEnabled() != FALSE;
  const COLORREF clrText =
      m_clrText != COLORREF(-1) ? m_clrText : color(bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  const COLORREF clrBack =
      m_clrBack != COLORREF(-1) ? m_clrBack : color(bEnabled ? COLOR_WINDOW : COLOR_BTNFACE);
  ::SetTextColor(hDC, clrText);
  ::SetBkColor(hDC, clrBack);
  if (clrBack != m_clrBrush || m_brushBack.GetSafeHandle() == NULL) {
    m_brushBack.DeleteObject();
    m_brushBack.CreateSolidBrush(clrBack);
    m_clrBrush = clrBack;
  }
  return static_cast<HBRUSH>(m_brushBack.GetSafeHandle());
}

HBRUSH CExtComboBoxBase::CtlColor(CDC* pDC, UINT nCtlColor) {
  return ControlColors(pDC != NULL ? pDC->GetSafeHdc() : NULL, nCtlColor);
}

// Tool tip ----------------------------------------------------------------------------

void CExtComboBoxBase::CreateToolTipIfNeeded() {
  if (m_wndToolTip.GetSafeHwnd() != NULL || m_hWnd == NULL) return;
  if (m_wndToolTip.Create(this)) m_wndToolTip.Activate(FALSE);
}

void CExtComboBoxBase::SetTooltipText(LPCTSTR lpszText, bool bActivate) {
  if (lpszText == NULL || *lpszText == '\0') return;
  CreateToolTipIfNeeded();
  CExtControlPaint::SetSingleToolText(m_wndToolTip, this, lpszText, GetTipMaxWidth(), bActivate);
}

INT_PTR CExtComboBoxBase::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  CWnd* pBar = GetParent();
  if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)))
    return CComboBox::OnToolHitTest(point, pTI);
  CString strTip;
  CExtComboBoxBase* pThis = const_cast<CExtComboBoxBase*>(this);
  if (CExtControlPaint::QueryToolBarTip(this, pBar, point, pTI, strTip) &&
      (m_wndToolTip.GetSafeHwnd() == NULL || !m_wndToolTip.IsWindowVisible())) {
    pThis->SetTooltipText(strTip, true);
    if (pThis->m_wndToolTip.GetSafeHwnd() != NULL && pThis->m_wndToolTip.GetToolCount() > 0)
      pThis->m_wndToolTip.Activate(TRUE);
  }
  return -1;
}

// Edit part ---------------------------------------------------------------------------

HWND CExtComboBoxBase::SubclassEditCtrl() {
  if (m_wndEdit.GetSafeHwnd() != NULL) return m_wndEdit.GetSafeHwnd();
  if (m_hWnd == NULL) return NULL;
  HWND hWndEdit = NULL;
  COMBOBOXINFO cbi = {};
  cbi.cbSize = sizeof(cbi);
  if (GetComboBoxInfo(&cbi) && cbi.hwndItem != NULL && cbi.hwndItem != m_hWnd &&
      ::GetParent(cbi.hwndItem) == m_hWnd && HasClassName(cbi.hwndItem, "Edit"))
    hWndEdit = cbi.hwndItem;
  for (HWND hWnd = ::GetWindow(m_hWnd, GW_CHILD); hWndEdit == NULL && hWnd != NULL;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    if (HasClassName(hWnd, "Edit")) hWndEdit = hWnd;
  if (hWndEdit == NULL) return NULL;
  if (m_bEditContextMenu)
    m_wndEdit.m_dwEditOptions |= CExtEditBase::EDIT_OPTION_COMMANDS;
  else
    m_wndEdit.m_dwEditOptions &= BYTE(~CExtEditBase::EDIT_OPTION_COMMANDS);
  if (!m_wndEdit.SubclassWindow(hWndEdit)) return NULL;
  return hWndEdit;
}

CExtComboEditCtrlHook* CExtComboBoxBase::GetEditHook() {
  if (m_hWnd == NULL || (GetStyle() & 0x3) == CBS_DROPDOWNLIST) return NULL;
  return m_wndEdit.GetSafeHwnd() != NULL ? &m_wndEdit : NULL;
}

bool CExtComboBoxBase::HasFocusWithin() const {
  const HWND hWndFocus = ::GetFocus();
  return hWndFocus != NULL && (hWndFocus == m_hWnd || ::IsChild(m_hWnd, hWndFocus));
}

// Messages ----------------------------------------------------------------------------

void CExtComboBoxBase::PreSubclassWindow() {
  CComboBox::PreSubclassWindow();
  SubclassEditCtrl();
  if ((GetStyle() & WS_CLIPCHILDREN) == 0)
    ModifyStyle(0, WS_CLIPCHILDREN, SWP_FRAMECHANGED);
  ResetAnimation();
}

BOOL CExtComboBoxBase::PreTranslateMessage(MSG* pMsg) {
  if (pMsg != NULL && m_hWnd != NULL && !CExtPopupMenuWnd::IsMenuTracking()) {
    CreateToolTipIfNeeded();
    if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.RelayEvent(pMsg);
  }
  if (pMsg != NULL && PreTranslatePopupAndAutoCompleteKeys(pMsg)) return TRUE;
  return CComboBox::PreTranslateMessage(pMsg);
}

BOOL CExtComboBoxBase::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam,
                                     LRESULT* pResult) {
  if (message == WM_COMMAND) {
    switch (HIWORD(wParam)) {
      case CBN_DROPDOWN:
        DestroyFilterPopup();
        break;
      case CBN_EDITUPDATE:
        OnEditUpdate();
        break;
      default:
        break;
    }
  }
  return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CExtComboBoxBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleMessage(message, wParam, lParam);
}

LRESULT CExtComboBoxBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
      return OnAddString(message, wParam, lParam);
    case CB_GETITEMDATA: {
      const LRESULT lRaw = CComboBox::WindowProc(message, wParam, lParam);
      if (lRaw == CB_ERR || !HasStrings()) return lRaw;
      const LB_ITEM* pRecord = OwnedRecord(DWORD_PTR(lRaw));
      return pRecord != NULL ? LRESULT(pRecord->m_dwUserData) : lRaw;
    }
    case CB_SETITEMDATA:
      return OnSetItemData(wParam, lParam);
    case CB_DELETESTRING: {
      // The popup may list the item.
      DestroyFilterPopup();
      const int nItem = int(wParam);
      LB_ITEM* pRecord = GetItemRecord(nItem);
      // The platform tells the parent of the deletion with the caller's
      // value, as it would without records.
      if (pRecord != NULL) RestoreUserData(nItem, nItem);
      const LRESULT lResult = CComboBox::WindowProc(message, wParam, lParam);
      if (pRecord != NULL) {
        if (lResult == CB_ERR)
          DefWindowProc(CB_SETITEMDATA, WPARAM(nItem), reinterpret_cast<LPARAM>(pRecord));
        else
          FreeRecord(pRecord);
      }
      return lResult;
    }
    case CB_RESETCONTENT: {
      DestroyFilterPopup();
      RestoreUserData(0, GetCount() - 1);
      const LRESULT lResult = CComboBox::WindowProc(message, wParam, lParam);
      FreeAllRecords();
      return lResult;
    }
    case WM_DESTROY: {
      DestroyFilterPopup();
      if (m_hWnd != NULL) RestoreUserData(0, GetCount() - 1);
      const LRESULT lResult = CComboBox::WindowProc(message, wParam, lParam);
      FreeAllRecords();
      return lResult;
    }
    case WM_NCDESTROY: {
      DestroyFilterPopup();
      UnhookAllWindows();
      const LRESULT lResult = CComboBox::WindowProc(message, wParam, lParam);
      FreeAllRecords();
      return lResult;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      // The edit part asks its parent, the combo.
      const HBRUSH hBrush =
          ControlColors(reinterpret_cast<HDC>(wParam), message - WM_CTLCOLORMSGBOX);
      if (hBrush != NULL) return reinterpret_cast<LRESULT>(hBrush);
      break;
    }
    case WM_SIZE: {
      ResetAnimation();
      break;
    }
    case WM_CREATE: {
      const LRESULT lResult = CComboBox::WindowProc(message, wParam, lParam);
      if (lResult != -1) SubclassEditCtrl();
      return lResult;
    }
    case WM_ENABLE: {
      const LRESULT lResult = CComboBox::WindowProc(message, wParam, lParam);
      // The edit part stays enabled, read-only while the combo is disabled,
      // so that its text can still be selected and copied.
      const HWND hWndEdit = m_wndEdit.GetSafeHwnd();
      if (hWndEdit != NULL && ::IsWindow(hWndEdit)) {
        ::EnableWindow(hWndEdit, TRUE);
        ::SendMessageA(hWndEdit, EM_SETREADONLY, wParam == 0, 0);
      }
      Invalidate();
      return lResult;
    }
    case WM_NOTIFY:
      CExtControlPaint::RaiseShownTip(m_wndToolTip, lParam);
      break;
    case WM_TIMER:
      if (OnAnimationTimer(UINT(wParam))) return 0;
      break;
    default:
      break;
  }
  return CComboBox::WindowProc(message, wParam, lParam);
}
