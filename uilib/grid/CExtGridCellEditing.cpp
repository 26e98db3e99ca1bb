// A cell's in-place editing: the editor it makes, what it accepts and how it
// stores an edited value. Each step first offers the grid a hook.

#include "classlib/COleDateTime.h"
#include "classlib/CWnd.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/grid/GridCellSteps.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <algorithm>

#include <cmath>
#include <cstdio>

HWND CExtGridCell::CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                       LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                                       const RECT& rcCell, const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                       LONG nLastEditedRowNo) {
  if ((GetStyle() & __EGCS_NO_INPLACE_CONTROL) != 0) return NULL;
  const HWND hWndHooked =
      wndGrid.OnCreateInplaceEditorHook(*this, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                        rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo, nLastEditedRowNo);
  if (hWndHooked != NULL) return hWndHooked;
  try {
    // The editor deletes itself when it cannot make its window.
    CExtGridInplaceEdit* pEdit =
        new CExtGridInplaceEdit(wndGrid, *this, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo, nLastEditedRowNo);
    if (!pEdit->CreateEditorWindow()) return NULL;
    return pEdit->GetSafeHwnd();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return NULL;
}

bool CExtGridCell::InplaceEditorWindowProc(LRESULT& lResult, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                           HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                           LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                           INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                           const RECT& rcInplaceControl) {
  return wndGrid.OnInplaceWindowProcHook(lResult, nMessage, wParam, lParam, *this, hWndInplaceControl,
                                         nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                         rcCellExtra, rcCell, rcInplaceControl);
}

bool CExtGridCell::InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                             LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                             INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                             const RECT& rcInplaceControl) {
  if (wndGrid.OnInplacePreTranslateHook(pMsg, *this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo,
                                        nRowNo, nColType, nRowType, rcCellExtra, rcCell, rcInplaceControl))
    return true;
  // Alt alone would open the frame's menu under the editor.
  return pMsg != NULL && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP ||
                          pMsg->message == WM_SYSKEYDOWN || pMsg->message == WM_SYSKEYUP) &&
         pMsg->wParam == VK_MENU;
}

bool CExtGridCell::OnInplaceEditorIdle(HWND, CExtGridWnd&, LONG) { return false; }

bool CExtGridCell::VerifyInplaceDateTime(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                         LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                         const RECT& rcCellExtra, const RECT& rcCell, const COleDateTime& dtValue,
                                         bool bEndEdit) {
  bool bValid = true;
  wndGrid.OnVerifyInplaceDateTimeHook(bValid, *this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo,
                                      nRowNo, nColType, nRowType, rcCellExtra, rcCell, dtValue, bEndEdit);
  return true;
}

bool CExtGridCell::VerifyInplaceDuration(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                         LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                         const RECT& rcCellExtra, const RECT& rcCell, double lfDuration,
                                         bool bEndEdit) {
  bool bValid = true;
  wndGrid.OnVerifyInplaceDurationHook(bValid, *this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo,
                                      nRowNo, nColType, nRowType, rcCellExtra, rcCell, lfDuration, bEndEdit);
  return true;
}

bool CExtGridCell::VerifyInplaceSliderPos(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                          LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                          const RECT& rcCellExtra, const RECT& rcCell, INT nPos, bool bEndEdit) {
  bool bValid = true;
  wndGrid.OnVerifyInplaceSliderHook(bValid, *this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                    nColType, nRowType, rcCellExtra, rcCell, nPos, bEndEdit);
  return true;
}

bool CExtGridCell::VerifyInplaceIPAddress(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                          LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                          const RECT& rcCellExtra, const RECT& rcCell, DWORD dwIPAddress,
                                          bool bEndEdit) {
  bool bValid = true;
  wndGrid.OnVerifyInplaceIPAddressHook(bValid, *this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo,
                                       nRowNo, nColType, nRowType, rcCellExtra, rcCell, dwIPAddress, bEndEdit);
  return true;
}

void CExtGridCell::ApplyInplaceDateTime(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                        LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                        const RECT& rcCellExtra, const RECT& rcCell, const COleDateTime& dtValue,
                                        bool bSave) {
  if (bSave) SetText(dtValue.Format(0, LOCALE_USER_DEFAULT));
  wndGrid.OnInplaceDateTimeApplied(*this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                   nColType, nRowType, rcCellExtra, rcCell, dtValue, bSave);
}

void CExtGridCell::ApplyInplaceDuration(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                        LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                        const RECT& rcCellExtra, const RECT& rcCell, double lfDuration, LPARAM,
                                        LPARAM, bool bSave) {
  if (bSave) {
    // std::round rounds halves away from zero.
    const double lfSeconds = std::round(lfDuration * 86400.0);
    char szText[64];
    std::snprintf(szText, sizeof(szText), "%.0f", lfSeconds == 0.0 ? 0.0 : lfSeconds);
    SetText(szText);
  }
  wndGrid.OnInplaceDurationApplied(*this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                   nColType, nRowType, rcCellExtra, rcCell, lfDuration, bSave);
}

void CExtGridCell::ApplyInplaceSliderPos(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                         LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                         const RECT& rcCellExtra, const RECT& rcCell, INT nPos, bool bSave) {
  if (bSave) {
    char szText[16];
    std::snprintf(szText, sizeof(szText), "%d", nPos);
    SetText(szText);
  }
  wndGrid.OnInplaceSliderApplied(*this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                 nRowType, rcCellExtra, rcCell, nPos, bSave);
}

void CExtGridCell::ApplyInplaceIPAddress(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                         LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                         const RECT& rcCellExtra, const RECT& rcCell, DWORD dwIPAddress,
                                         bool bSave) {
  if (bSave) {
    char szText[32];
    std::snprintf(szText, sizeof(szText), "%d.%d.%d.%d", int((dwIPAddress >> 24) & 0xFF),
                  int((dwIPAddress >> 16) & 0xFF), int((dwIPAddress >> 8) & 0xFF), int(dwIPAddress & 0xFF));
    SetText(szText);
  }
  wndGrid.OnInplaceIPAddressApplied(*this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                    nColType, nRowType, rcCellExtra, rcCell, dwIPAddress, bSave);
}

CExtGridCell::InplaceEditOptions_t& CExtGridCell::QueryInplaceEditOptions(
    HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
    LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
    InplaceEditOptions_t& options) {
  wndGrid.OnQueryInplaceEditOptions(*this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                    nColType, nRowType, rcCellExtra, rcCell, options.m_bReadOnly,
                                    options.m_clrText);
  return options;
}

// Drop-down list -----------------------------------------------------------------------------------

namespace {

typedef CExtGridCell::TrackCellStateInfo_t TCSI;

bool DropDownInit(CExtPopupInplaceListBox* pList, void* pCookie) {
  TCSI& tcsi = *static_cast<TCSI*>(pCookie);
  return pList != NULL && tcsi.m_cell.InitDropDownList(*pList, tcsi);
}

bool DropDownSelection(CExtPopupInplaceListBox* pList, void* pCookie, int eSelEvent) {
  if (pList == NULL) return false;
  TCSI& tcsi = *static_cast<TCSI*>(pCookie);
  // The cell may be gone by now (destroyed inside an earlier event).
  if (CExtGridCell::g_GridCellWithOpenPopup != &tcsi.m_cell) return false;
  switch (eSelEvent) {
    case CExtPopupInplaceListBox::SEL_CHANGE:
      return tcsi.m_cell.OnDropDownSelChange(*pList, tcsi);
    case CExtPopupInplaceListBox::SEL_END_OK:
      return tcsi.m_cell.OnDropDownSelEndOK(*pList, tcsi);
    case CExtPopupInplaceListBox::SEL_END_CANCEL:
      return tcsi.m_cell.OnDropDownSelEndCancel(*pList, tcsi);
    default:
      return tcsi.m_cell.OnDropDownListClose(*pList, tcsi);
  }
}

bool DropDownItemClick(CExtPopupInplaceListBox* pList, void* pCookie) {
  TCSI& tcsi = *static_cast<TCSI*>(pCookie);
  if (pList == NULL || CExtGridCell::g_GridCellWithOpenPopup != &tcsi.m_cell) return false;
  return tcsi.m_cell.OnDropDownItemClick(*pList, tcsi, pList->GetCurSel());
}

bool DropDownDraw(CExtPopupInplaceListBox* pList, void* pCookie, LPDRAWITEMSTRUCT pDIS) {
  TCSI& tcsi = *static_cast<TCSI*>(pCookie);
  if (pList == NULL || CExtGridCell::g_GridCellWithOpenPopup != &tcsi.m_cell) return false;
  return tcsi.m_cell.DrawDropDownItem(*pList, tcsi, pDIS);
}

bool DropDownMeasure(CExtPopupInplaceListBox* pList, void* pCookie, LPMEASUREITEMSTRUCT pMIS) {
  TCSI& tcsi = *static_cast<TCSI*>(pCookie);
  if (pList == NULL || CExtGridCell::g_GridCellWithOpenPopup != &tcsi.m_cell) return false;
  return tcsi.m_cell.MeasureDropDownItem(*pList, tcsi, pMIS);
}

using grid_cell_steps::IsGridAlive;

}  // namespace

bool CExtGridCell::TrackDropDown(TrackCellStateInfo_t& _tcsi) {
  CExtGridWnd& wndGrid = _tcsi.m_wndGrid;
  const HWND hWndGrid = wndGrid.GetSafeHwnd();
  if (hWndGrid == NULL) return false;
  CExtPopupListBoxMenuWnd* pPopup = new CExtPopupListBoxMenuWnd(0, _tcsi.m_dwListBoxStyles);
  if (!pPopup->InitTopLevel(hWndGrid)) {
    delete pPopup;
    return false;
  }
  pPopup->m_pCbInitListBoxContent = &DropDownInit;
  pPopup->m_pInitListBoxCookie = &_tcsi;
  pPopup->m_pCbListBoxSelection = &DropDownSelection;
  pPopup->m_pSelectionCookie = &_tcsi;
  pPopup->m_pCbListBoxItemClick = &DropDownItemClick;
  pPopup->m_pItemClickCookie = &_tcsi;
  pPopup->m_pCbListBoxItemDraw = &DropDownDraw;
  pPopup->m_pCbListBoxItemMeasure = &DropDownMeasure;
  pPopup->m_pListBoxItemCookie = &_tcsi;
  CRect rcMargins(0, 0, 0, 0);
  pPopup->GetContentMargins(rcMargins);
  const CSize sizeCalc = CalcDropDownSize(_tcsi, pPopup);
  pPopup->m_sizeControl.cx = std::max<LONG>(sizeCalc.cx, _tcsi.m_rcCell.Width() - rcMargins.left - rcMargins.right);
  pPopup->m_sizeControl.cy = sizeCalc.cy;
  CRect rcCellScreen = _tcsi.m_rcCell;
  wndGrid.ClientToScreen(&rcCellScreen);
  g_GridCellWithOpenPopup = this;
  const CPoint ptTrack = rcCellScreen.CenterPoint();
  if (!pPopup->TrackAtPoint(0x84, ptTrack.x, ptTrack.y, &rcCellScreen, this, NULL, NULL, true)) {
    if (g_GridCellWithOpenPopup == this) g_GridCellWithOpenPopup = NULL;
    delete pPopup;
    return !IsGridAlive(wndGrid, hWndGrid);
  }
  if (!IsGridAlive(wndGrid, hWndGrid)) return true;
  if ((_tcsi.m_nStateFlags & __TCSI_SEL_END_OK) != 0) {
    if (g_GridCellWithOpenPopup == NULL) return true;  // the cell went while its list was open
    if (g_GridCellWithOpenPopup == this) g_GridCellWithOpenPopup = NULL;
    return OnDropDownClosed(_tcsi);
  }
  if (g_GridCellWithOpenPopup == this) g_GridCellWithOpenPopup = NULL;
  return false;
}

bool CExtGridCell::OnDropDownClosed(TrackCellStateInfo_t&) { return true; }

CSize CExtGridCell::QueryListItemMargins(TrackCellStateInfo_t&, INT) { return CSize(2, 1); }

CSize CExtGridCell::CalcDropDownSize(TrackCellStateInfo_t&, CExtPopupListBoxMenuWnd*) { return CSize(150, 100); }

bool CExtGridCell::InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) {
  _tcsi.m_nItemNoInitial = wndListBox.GetCurSel();
  return true;
}

bool CExtGridCell::OnDropDownSelChange(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) {
  _tcsi.m_nItemNoChanged = wndListBox.GetCurSel();
  return false;
}

bool CExtGridCell::OnDropDownSelEndOK(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) {
  const INT nSel = wndListBox.GetCurSel();
  _tcsi.m_nItemNoConfirmed = nSel;
  _tcsi.m_nStateFlags |= __TCSI_SEL_END_OK;
  if ((wndListBox.GetStyle() & LBS_HASSTRINGS) == 0 || nSel < 0 || nSel >= wndListBox.GetCount()) return false;
  CString strText;
  wndListBox.GetText(nSel, strText);
  if (strText.IsEmpty() || ParseText(strText) != S_OK) return false;
  SetText(strText);
  _tcsi.m_wndGrid.OnCellDataChanged(*this, _tcsi.m_nVisibleColNo, _tcsi.m_nVisibleRowNo, _tcsi.m_nColNo,
                                    _tcsi.m_nRowNo, _tcsi.m_nColType, _tcsi.m_nRowType);
  return false;
}

bool CExtGridCell::OnDropDownSelEndCancel(CExtPopupInplaceListBox&, TrackCellStateInfo_t&) { return false; }

bool CExtGridCell::OnDropDownListClose(CExtPopupInplaceListBox&, TrackCellStateInfo_t&) { return false; }

bool CExtGridCell::OnDropDownItemClick(CExtPopupInplaceListBox&, TrackCellStateInfo_t&, INT) { return false; }

bool CExtGridCell::DrawDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                                    LPDRAWITEMSTRUCT pDIS) {
  if (pDIS == NULL || (wndListBox.GetStyle() & LBS_HASSTRINGS) == 0) return false;
  const INT nItem = INT(pDIS->itemID), nCount = wndListBox.GetCount();
  if (nItem < 0 || nItem >= nCount) return true;
  CDC dc;
  dc.Attach(pDIS->hDC);
  CExtGridWnd& wndGrid = _tcsi.m_wndGrid;
  const bool bSelected = (pDIS->itemState & ODS_SELECTED) != 0;
  CRect rcItem = pDIS->rcItem;
  if (pDIS->itemAction == ODA_DRAWENTIRE || pDIS->itemAction == ODA_SELECT) {
    CRect rcFill = rcItem;
    if (nItem == nCount - 1) {
      CRect rcClient;
      wndListBox.GetClientRect(&rcClient);
      rcFill.bottom = std::max(rcFill.bottom, rcClient.bottom);
    }
    dc.FillSolidRect(&rcFill, wndGrid.GetItemColor(COLOR_WINDOW));
    dc.FillSolidRect(&rcItem, wndGrid.GetItemColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  }
  CString strText;
  wndListBox.GetText(nItem, strText);
  if (!strText.IsEmpty()) {
    const CSize sizeMargins = QueryListItemMargins(_tcsi, nItem);
    CRect rcText = rcItem;
    rcText.DeflateRect(sizeMargins.cx, sizeMargins.cy);
    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (strText.Find('\t') >= 0) nFormat |= DT_EXPANDTABS;
    CFont* pOldFont = dc.SelectObject(&g_PaintManager->m_FontNormal);
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF clrOld = dc.SetTextColor(wndGrid.GetItemColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    dc.DrawText(strText, &rcText, nFormat);
    dc.SetTextColor(clrOld);
    dc.SetBkMode(nOldMode);
    dc.SelectObject(pOldFont);
  }
  if (bSelected) {
    const COLORREF clrText = dc.SetTextColor(wndGrid.GetItemColor(COLOR_HIGHLIGHTTEXT));
    const COLORREF clrBk = dc.SetBkColor(RGB(0, 0, 0));
    dc.DrawFocusRect(&rcItem);
    dc.SetBkColor(clrBk);
    dc.SetTextColor(clrText);
  }
  dc.Detach();
  return true;
}

bool CExtGridCell::MeasureDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                                       LPMEASUREITEMSTRUCT pMIS) {
  if (pMIS == NULL || (wndListBox.GetStyle() & LBS_HASSTRINGS) == 0) return false;
  pMIS->itemWidth = pMIS->itemHeight = 12;
  const INT nItem = INT(pMIS->itemID);
  if (nItem < 0 || nItem >= wndListBox.GetCount()) return true;
  CString strText;
  wndListBox.GetText(nItem, strText);
  if (strText.IsEmpty()) return true;
  CWindowDC dc(NULL);
  CFont* pOldFont = dc.SelectObject(&g_PaintManager->m_FontNormal);
  UINT nFormat = DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT;
  if (strText.Find('\t') >= 0) nFormat |= DT_EXPANDTABS;
  CRect rcText(0, 0, 0, 0);
  dc.DrawText(strText, &rcText, nFormat);
  dc.SelectObject(pOldFont);
  const CSize sizeMargins = QueryListItemMargins(_tcsi, nItem);
  pMIS->itemWidth = UINT(rcText.Width() + sizeMargins.cx * 2);
  pMIS->itemHeight = UINT(rcText.Height() + sizeMargins.cy * 2);
  return true;
}
