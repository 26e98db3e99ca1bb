// A combo field of a command tree: an in-place item whose drop-down is an
// owner-drawn list filled and answered by the site of the receiver.

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

namespace {

typedef CExtPopupInplaceListBox List;

CExtCustomizeSite* SiteOf(List* pList) {
  return pList != NULL ? CExtCustomizeSite::LookupSiteForWindow(pList->GetSafeHwnd()) : NULL;
}

bool ComboInit(List* pList, void* pCookie) {
  CExtCustomizeSite* pSite = SiteOf(pList);
  return pSite != NULL &&
         pSite->InitPopupListBoxContent(NULL, static_cast<CExtCustomizeCmdTreeNode*>(pCookie), *pList);
}

bool ComboSelection(List* pList, void* pCookie, int eSelEvent) {
  CExtCustomizeSite* pSite = SiteOf(pList);
  if (pSite == NULL) return false;
  auto* pNode = static_cast<CExtCustomizeCmdTreeNode*>(pCookie);
  switch (eSelEvent) {
    case List::SEL_CHANGE:
      return pSite->OnPopupListBoxSelChange(NULL, pNode, *pList);
    case List::SEL_END_OK:
      return pSite->OnPopupListBoxSelAccept(NULL, pNode, *pList);
    case List::SEL_END_CANCEL:
      return pSite->OnPopupListBoxSelCancel(NULL, pNode, *pList);
    default:
      return pSite->OnPopupListBoxClosed(NULL, pNode, *pList);
  }
}

bool ComboDraw(List* pList, void* pCookie, LPDRAWITEMSTRUCT pDIS) {
  CExtCustomizeSite* pSite = SiteOf(pList);
  return pSite != NULL &&
         pSite->DrawPopupListBoxItem(NULL, static_cast<CExtCustomizeCmdTreeNode*>(pCookie), *pList, pDIS);
}

bool ComboMeasure(List* pList, void* pCookie, LPMEASUREITEMSTRUCT pMIS) {
  CExtCustomizeSite* pSite = SiteOf(pList);
  return pSite != NULL &&
         pSite->MeasurePopupListBoxItem(NULL, static_cast<CExtCustomizeCmdTreeNode*>(pCookie), *pList, pMIS);
}

}  // namespace

bool CExtPopupMenuWnd::BuildComboFieldItem(MENUITEMDATA& mi, HWND hWndCmdReceiver,
                                           CExtCustomizeCmdTreeNode* pNode) {
  if (pNode == NULL) return false;
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(hWndCmdReceiver);
  CExtPopupMenuWnd* pPopup =
      pSite != NULL ? pSite->CreateFieldDropDown(NULL, pNode, hWndCmdReceiver) : NULL;
  if (pPopup == NULL) {
    DWORD dwListBoxStyle = 0x50200160;
    CSize sizeList(0, 0);
    if (pSite != NULL) {
      pSite->AdjustPopupListBoxStyle(NULL, pNode, dwListBoxStyle);
      pSite->GetPopupListBoxSize(sizeList, NULL, pNode);
    }
    if (sizeList.cx <= 0 || sizeList.cy <= 0) sizeList = CSize(pNode->GetFieldWidth(), pNode->GetDropDownHeight());
    auto* pListPopup = new CExtPopupListBoxMenuWnd(LPARAM(pNode->GetUserData()), dwListBoxStyle);
    pListPopup->m_pCbInitListBoxContent = &ComboInit;
    pListPopup->m_pInitListBoxCookie = pNode;
    pListPopup->m_pCbListBoxSelection = &ComboSelection;
    pListPopup->m_pSelectionCookie = pNode;
    pListPopup->m_pCbListBoxItemDraw = &ComboDraw;
    pListPopup->m_pCbListBoxItemMeasure = &ComboMeasure;
    pListPopup->m_pListBoxItemCookie = pNode;
    if (sizeList.cx > 0 && sizeList.cy > 0) pListPopup->m_sizeControl = sizeList;
    pPopup = pListPopup;
  }
  mi.SetPopup(mi.GetIndex(), NULL, CExtCmdIcon(), pPopup);
  mi.SetCmdNode(pNode);
  mi.SetText(pNode->GetMenuText(mi.GetCmdItem()));
  mi.BindNodeField(pNode);
  return true;
}
