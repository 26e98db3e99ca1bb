#include "uilib/toolbars/CExtBarDateFieldButton.h"

#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/toolbars/CExtPopupDatePickerMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

IMPLEMENT_DYNCREATE(CExtBarDateFieldButton, CExtBarTextFieldButton)

namespace {

// The calendar's callbacks, with the button as their cookie. They run from
// the popup's window procedure and the calendar's creation: nothing throws
// out of them.
bool DateSelection(const CExtDatePickerWnd::SELECTION_NOTIFICATION* pRecord, LPVOID pCookie) {
  try {
    auto* pButton = static_cast<CExtBarDateFieldButton*>(pCookie);
    return pButton != NULL && pButton->OnDatePickerSelection(pRecord);
  } catch (...) {
    return false;
  }
}

bool DateInit(CExtPopupInplaceDatePicker* pPicker, LPVOID pCookie) {
  try {
    auto* pButton = static_cast<CExtBarDateFieldButton*>(pCookie);
    return pButton != NULL && pButton->InitDatePicker(pPicker);
  } catch (...) {
    return false;
  }
}

}  // namespace

CExtBarDateFieldButton::CExtBarDateFieldButton(int nFieldWidth, CExtToolControlBar* pBar,
                                               UINT nCmdID, UINT nStyle)
    : CExtBarTextFieldButton(true, nFieldWidth, pBar, nCmdID, nStyle), m_lParamDateCookie(0) {}

bool CExtBarDateFieldButton::InitDatePicker(CExtPopupInplaceDatePicker* pPicker) {
  if (CExtCustomizeSite* pSite = GetCustomizeSite())
    pSite->InitDatePickerPopup(this, m_pNodeActive, pPicker);
  return true;
}

bool CExtBarDateFieldButton::OnDatePickerSelection(
    const CExtDatePickerWnd::SELECTION_NOTIFICATION* pRecord) {
  CExtCustomizeSite* pSite = GetCustomizeSite();
  return pSite != NULL && pSite->OnDatePickerSelection(this, m_pNodeActive, pRecord);
}

CExtPopupMenuWnd* CExtBarDateFieldButton::CreateDropDownPopup(bool /*bForTracking*/) {
  CWnd* pTarget = CommandTarget();
  const HWND hWndTarget = pTarget != NULL ? pTarget->GetSafeHwnd()
                                          : (m_pBar != NULL ? m_pBar->GetSafeHwnd() : NULL);
  CExtCustomizeSite* pSite = GetCustomizeSite();
  if (pSite != NULL) {
    if (CExtPopupMenuWnd* pPopup = pSite->CreateFieldDropDown(this, m_pNodeActive, hWndTarget))
      return pPopup;
  }
  CSize sizeGrid(1, 1);
  DWORD dwStyle = CExtDatePickerWnd::DPS_DEFAULT;
  if (pSite != NULL) pSite->GetDatePickerPopupLayout(this, m_pNodeActive, sizeGrid, dwStyle);
  auto* pPopup = new CExtPopupDatePickerMenuWnd(m_lParamDateCookie, sizeGrid.cx, sizeGrid.cy,
                                                WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, dwStyle);
  pPopup->m_pfnSelection = &DateSelection;
  pPopup->m_pSelectionCookie = this;
  pPopup->m_pfnInit = &DateInit;
  pPopup->m_pInitCookie = this;
  pPopup->InitTopLevel(hWndTarget);
  return pPopup;
}
