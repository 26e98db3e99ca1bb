#include "uilib/gridcells/CExtGridCellCheckListComboBox.h"

#include "classlib/CDC.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <algorithm>

IMPLEMENT_SERIAL(CExtGridCellCheckListComboBox, CExtGridCellComboBox, VERSIONABLE_SCHEMA | 1)

CExtGridCellCheckListComboBox::CExtGridCellCheckListComboBox(CExtGridDataProvider* pDataProvider)
    : CExtGridCellComboBox(pDataProvider) {}

CExtGridCellCheckListComboBox::~CExtGridCellCheckListComboBox() {}

void CExtGridCellCheckListComboBox::GetListSeparator(CString& strSeparator) const {
  char sz[4] = {0};
  if (g_ResourceManager->QueryLocaleInfo(LOCALE_SLIST, sz, 4) <= 0) sz[0] = '\0';
  sz[3] = '\0';
  strSeparator = sz[0] != '\0' ? sz : ";";
}

CSize CExtGridCellCheckListComboBox::MeasureCheckBox(CDC* pDC, CExtGridWnd& wndGrid) {
  CWindowDC dcScreen(NULL);
  CDC& dc = pDC != NULL ? *pDC : static_cast<CDC&>(dcScreen);
  CExtPaintManager::CHECK_RADIO_DRAW_INFO info;
  info.m_pSource = &wndGrid;
  info.m_nGlyphState = 0;
  const CSize sizeUnchecked = g_PaintManager->CalcCheckBoxGlyphSize(dc, info);
  info.m_nGlyphState = 1;
  const CSize sizeChecked = g_PaintManager->CalcCheckBoxGlyphSize(dc, info);
  return CSize(std::max(sizeUnchecked.cx, sizeChecked.cx), std::max(sizeUnchecked.cy, sizeChecked.cy));
}

void CExtGridCellCheckListComboBox::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) return;
  CString strSeparator;
  GetListSeparator(strSeparator);
  for (INT n = 0; n < GetCount(); ++n) {
    if (GetItemCheck(n) <= 0) continue;
    if (!strCopy.IsEmpty()) strCopy += strSeparator + " ";
    strCopy += GetItemString(n);
  }
}

void CExtGridCellCheckListComboBox::SetText(LPCSTR str, bool) {
  SetAllChecks(0);
  if (str == NULL) return;
  CString strSeparator;
  GetListSeparator(strSeparator);
  const CString strText(str);
  int nStart = 0;
  while (nStart <= strText.GetLength()) {
    int nEnd = strText.Find(strSeparator, nStart);
    if (nEnd < 0) nEnd = strText.GetLength();
    CString strPiece = strText.Mid(nStart, nEnd - nStart);
    strPiece.Trim(' ');
    const INT nFound = FindStringExact(strPiece, -1);
    if (nFound >= 0) GetItemInfo(nFound)->m_nCheck = 1;
    nStart = nEnd + strSeparator.GetLength();
  }
}

void CExtGridCellCheckListComboBox::Assign(const CExtGridCell& other) {
  CExtGridCellComboBox::Assign(other);
  if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CExtGridCellComboBox))) return;
  // The checks are this cell's value: a copy keeps them (the combo cell's
  // own copy leaves them cleared).
  const CExtGridCellComboBox& o = static_cast<const CExtGridCellComboBox&>(other);
  for (INT n = 0; n < GetCount() && n < o.GetCount(); ++n) GetItemInfo(n)->m_nCheck = o.GetItemCheck(n);
}

CExtGridCell* CExtGridCellCheckListComboBox::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

bool CExtGridCellCheckListComboBox::PaintIcon(CExtCmdIcon* pIcon, const RECT& rcIcon, const CExtGridWnd& wndGrid,
                                              CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                              LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                                              const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                                              DWORD dwHelperPaintFlags) const {
  return CExtGridCellString::PaintIcon(pIcon, rcIcon, wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                       nColType, nRowType, rcCellExtra, rcCell, rcVisibleRange, dwAreaFlags,
                                       dwHelperPaintFlags);
}

CSize CExtGridCellCheckListComboBox::GetIconSize() { return CExtGridCellString::GetIconSize(); }

bool CExtGridCellCheckListComboBox::CanIncrement() { return CExtGridCellString::CanIncrement(); }

bool CExtGridCellCheckListComboBox::CanDecrement() { return CExtGridCellString::CanDecrement(); }

bool CExtGridCellCheckListComboBox::Increment() { return CExtGridCellString::Increment(); }

bool CExtGridCellCheckListComboBox::Decrement() { return CExtGridCellString::Decrement(); }

bool CExtGridCellCheckListComboBox::InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl,
                                                              CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                                              LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                                              INT nColType, INT nRowType, const RECT& rcCellExtra,
                                                              const RECT& rcCell, const RECT& rcInplaceControl) {
  if ((GetStyle() & __EGCS_READ_ONLY) != 0) return false;
  if (pMsg != NULL && pMsg->hwnd == hWndInplaceControl) {
    CExtGridInplaceEdit* pEdit =
        dynamic_cast<CExtGridInplaceEdit*>(CWnd::FromHandlePermanent(hWndInplaceControl));
    if (pEdit != NULL && !pEdit->IsEnding() && OpenListByF4(*pMsg, *pEdit, wndGrid)) return true;
  }
  return CExtGridCellString::InplaceEditorPreTranslate(pMsg, hWndInplaceControl, wndGrid, nVisibleColNo,
                                                       nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                                       rcCellExtra, rcCell, rcInplaceControl);
}

CSize CExtGridCellCheckListComboBox::CalcDropDownSize(TrackCellStateInfo_t& _tcsi,
                                                      CExtPopupListBoxMenuWnd* pPopup) {
  CSize size = CExtGridCellComboBox::CalcDropDownSize(_tcsi, pPopup);
  const CSize sizeBox = MeasureCheckBox(NULL, _tcsi.m_wndGrid);
  size.cx += sizeBox.cx + 4;
  size.cy = std::max(size.cy, sizeBox.cy);
  return size;
}

bool CExtGridCellCheckListComboBox::InitDropDownList(CExtPopupInplaceListBox& wndListBox,
                                                     TrackCellStateInfo_t& _tcsi) {
  for (INT n = 0; n < GetCount(); ++n) {
    const int nAdded = wndListBox.AddString(GetItemString(n));
    if (nAdded >= 0) wndListBox.SetItemData(nAdded, GetItemLParam(n));
  }
  _tcsi.m_nItemNoInitial = wndListBox.GetCurSel();
  return true;
}

bool CExtGridCellCheckListComboBox::MeasureDropDownItem(CExtPopupInplaceListBox& wndListBox,
                                                        TrackCellStateInfo_t& _tcsi, LPMEASUREITEMSTRUCT pMIS) {
  if (pMIS == NULL || (wndListBox.GetStyle() & LBS_HASSTRINGS) == 0) return false;
  const INT nIndex = INT(pMIS->itemID);
  if (nIndex < 0 || nIndex >= wndListBox.GetCount()) {
    pMIS->itemWidth = pMIS->itemHeight = 12;
    return true;
  }
  if (!CExtGridCellComboBox::MeasureDropDownItem(wndListBox, _tcsi, pMIS)) return false;
  CClientDC dc(&wndListBox);
  const CSize sizeBox = MeasureCheckBox(&dc, _tcsi.m_wndGrid);
  pMIS->itemWidth += UINT(sizeBox.cx + 4);
  pMIS->itemHeight = std::max(pMIS->itemHeight, UINT(sizeBox.cy));
  return true;
}

bool CExtGridCellCheckListComboBox::DrawDropDownItem(CExtPopupInplaceListBox& wndListBox,
                                                     TrackCellStateInfo_t& _tcsi, LPDRAWITEMSTRUCT pDIS) {
  if (pDIS == NULL) return false;
  CDC dc;
  dc.Attach(pDIS->hDC);
  const CSize sizeBox = MeasureCheckBox(&dc, _tcsi.m_wndGrid);
  dc.Detach();
  return DrawListItem(wndListBox, _tcsi, pDIS, GetItemCheck(INT(pDIS->itemID)) > 0 ? 1 : 0, sizeBox);
}

bool CExtGridCellCheckListComboBox::OnDropDownItemClick(CExtPopupInplaceListBox& wndListBox,
                                                        TrackCellStateInfo_t& _tcsi, INT) {
  const INT nSel = wndListBox.GetCurSel();
  ITEM_INFO* pItem = wndListBox.GetCount() > 0 ? GetItemInfo(nSel) : NULL;
  if (pItem != NULL) {
    pItem->m_nCheck = pItem->m_nCheck < 1 ? 1 : 0;
    wndListBox.Invalidate();
    CExtGridWnd& wndGrid = _tcsi.m_wndGrid;
    if (wndGrid.GetSafeHwnd() != NULL) {
      wndGrid.InvalidateRect(&_tcsi.m_rcCellExtra);
      wndGrid.UpdateView();
    }
  }
  return true;
}

bool CExtGridCellCheckListComboBox::OnDropDownListClose(CExtPopupInplaceListBox&, TrackCellStateInfo_t& _tcsi) {
  _tcsi.m_wndGrid.OnCellDataChanged(*this, _tcsi.m_nVisibleColNo, _tcsi.m_nVisibleRowNo, _tcsi.m_nColNo,
                                    _tcsi.m_nRowNo, _tcsi.m_nColType, _tcsi.m_nRowType);
  return true;
}
