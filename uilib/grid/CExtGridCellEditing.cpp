// A cell's in-place editing: the editor it makes, what it accepts and how it
// stores an edited value. Each step first offers the grid a hook.

#include "classlib/COleDateTime.h"
#include "classlib/CWnd.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"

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
  CExtGridInplaceEdit* pEdit = NULL;
  try {
    pEdit = new CExtGridInplaceEdit(wndGrid, *this, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                    rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo, nLastEditedRowNo);
    if (!pEdit->Create()) {
      // Not created: the object is still ours.
      if (pEdit->GetSafeHwnd() == NULL) delete pEdit;
      return NULL;
    }
    return pEdit->GetSafeHwnd();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  if (pEdit != NULL && pEdit->GetSafeHwnd() == NULL) delete pEdit;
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

// FIXME: the drop-down list comes with the list-box popup; until then a
// drop-down opens nothing.
bool CExtGridCell::TrackDropDown(TrackCellStateInfo_t&) { return false; }
