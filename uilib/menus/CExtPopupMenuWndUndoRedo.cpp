// An undo or redo item of a command tree: a sub-menu whose drop-down is the
// list of actions, filled, drawn, measured and answered by the site of the
// receiver through the library's list callbacks.

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWndItem.h"
#include "uilib/toolbars/CExtPopupUndoRedoMenuWnd.h"

namespace {

typedef CExtPopupInplaceListBox List;

// The list's callbacks carry the node as their cookie; the library's
// callbacks take it as an LPARAM.
LPARAM CookieOf(void* pCookie) { return reinterpret_cast<LPARAM>(pCookie); }

bool UndoFill(List* pList, void* pCookie) {
  return pList != NULL && CExtPopupMenuWnd::ListFillCallback(*pList, CookieOf(pCookie));
}

bool UndoEvent(List* pList, void* pCookie, int eSelEvent) {
  return pList != NULL &&
         CExtPopupMenuWnd::ListEventCallback(*pList, CookieOf(pCookie), UINT(eSelEvent));
}

bool UndoDraw(List* pList, void* pCookie, LPDRAWITEMSTRUCT pDIS) {
  return pList != NULL && CExtPopupMenuWnd::ListDrawItemCallback(*pList, CookieOf(pCookie), pDIS);
}

bool UndoMeasure(List* pList, void* pCookie, LPMEASUREITEMSTRUCT pMIS) {
  return pList != NULL &&
         CExtPopupMenuWnd::ListMeasureItemCallback(*pList, CookieOf(pCookie), pMIS);
}

}  // namespace

bool CExtPopupMenuWnd::BuildUndoRedoItem(MENUITEMDATA& mi, HWND hWndCmdReceiver,
                                         CExtCustomizeCmdTreeNode* pNode) {
  if (pNode == NULL) return false;
  if (hWndCmdReceiver == NULL) hWndCmdReceiver = mi.GetCmdReceiver();
  auto* pPopup = new CExtPopupUndoRedoMenuWnd(LPARAM(pNode->GetUserData()), 0x50200068);
  pPopup->m_pCbInitListBoxContent = &UndoFill;
  pPopup->m_pInitListBoxCookie = pNode;
  pPopup->m_pCbListBoxSelection = &UndoEvent;
  pPopup->m_pSelectionCookie = pNode;
  pPopup->m_pCbListBoxItemDraw = &UndoDraw;
  pPopup->m_pCbListBoxItemMeasure = &UndoMeasure;
  pPopup->m_pListBoxItemCookie = pNode;
  mi.SetPopup(mi.GetIndex(), NULL, CExtCmdIcon(), pPopup);
  CExtPopupMenuWnd* pChild = pPopup;
  pChild->m_pWndParentMenu = this;
  pChild->m_pNode = pNode;
  mi.SetCmdNode(pNode);
  mi.SetText(pNode->GetMenuText());
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(hWndCmdReceiver);
  // The list is the site's to fill: without one the item stays an empty
  // drop-down.
  if (pSite == NULL) return false;
  CSize sizeList(0, 0);
  pSite->GetPopupListBoxSize(sizeList, NULL, pNode);
  if (sizeList.cx <= 0 || sizeList.cy <= 0)
    sizeList = CSize(pNode->GetFieldWidth(), pNode->GetDropDownHeight());
  if (sizeList.cx > 0 && sizeList.cy > 0) pPopup->m_sizeControl = sizeList;
  const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(
      g_CmdManager->FindProfileNameOfWindow(hWndCmdReceiver), pNode->GetCmdId(true));
  mi.SetAccelText(pCmdItem != NULL ? LPCTSTR(pCmdItem->m_sAccelText) : "");
  mi.MeasureItem();
  return true;
}
