// A date field of a command tree: an in-place item whose drop-down is a
// calendar popup.

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtPopupDatePickerMenuWnd.h"

namespace {

// The calendar fills itself through the site of the receiver's window.
bool InitDateFieldCalendar(CExtPopupInplaceDatePicker* pPicker, LPVOID pCookie) {
  auto* pNode = static_cast<CExtCustomizeCmdTreeNode*>(pCookie);
  CExtCustomizeSite* pSite =
      pPicker != NULL ? CExtCustomizeSite::LookupSiteForWindow(pPicker->GetSafeHwnd()) : NULL;
  return pSite != NULL && pSite->InitDatePickerPopup(NULL, pNode, pPicker);
}

// A selection goes to the site of the calendar's window first.
bool DateFieldSelection(const CExtDatePickerWnd::SELECTION_NOTIFICATION* pRecord, LPVOID pCookie) {
  auto* pNode = static_cast<CExtCustomizeCmdTreeNode*>(pCookie);
  CExtCustomizeSite* pSite =
      pRecord != NULL ? CExtCustomizeSite::LookupSiteForWindow(pRecord->m_hWndSender) : NULL;
  return pSite != NULL && pSite->OnDatePickerSelection(NULL, pNode, pRecord);
}

}  // namespace

bool CExtPopupMenuWnd::BuildDateFieldItem(MENUITEMDATA& mi, HWND hWndCmdReceiver,
                                          CExtCustomizeCmdTreeNode* pNode) {
  if (pNode == NULL) return false;
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(hWndCmdReceiver);
  CExtPopupMenuWnd* pPopup =
      pSite != NULL ? pSite->CreateFieldDropDown(NULL, pNode, hWndCmdReceiver) : NULL;
  if (pPopup == NULL) {
    CSize sizeGrid(1, 1);
    DWORD dwStyle = CExtDatePickerWnd::DPS_DEFAULT;
    if (pSite != NULL) pSite->GetDatePickerPopupLayout(NULL, pNode, sizeGrid, dwStyle);
    auto* pDatePopup = new CExtPopupDatePickerMenuWnd(
        LPARAM(pNode->GetUserData()), sizeGrid.cx, sizeGrid.cy,
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, dwStyle);
    pDatePopup->m_pfnInit = &InitDateFieldCalendar;
    pDatePopup->m_pInitCookie = pNode;
    pDatePopup->m_pfnSelection = &DateFieldSelection;
    pDatePopup->m_pSelectionCookie = pNode;
    pPopup = pDatePopup;
  }
  mi.SetPopup(mi.GetIndex(), NULL, CExtCmdIcon(), pPopup);
  mi.SetCmdNode(pNode);
  mi.SetText(pNode->GetMenuText(mi.GetCmdItem()));
  mi.BindNodeField(pNode);
  return true;
}
