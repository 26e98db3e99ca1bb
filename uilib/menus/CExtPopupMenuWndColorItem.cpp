// A colour item of a command tree: a sub-menu item whose child is the colour
// grid popup, filled from the node and the receiver's customize site.

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

bool CExtPopupMenuWnd::BuildColorItem(MENUITEMDATA& mi, HWND hWndCmdReceiver,
                                      CExtCustomizeCmdTreeNode* pNode) {
  typedef CExtCustomizeCmdTreeNode Node;
  if (pNode == NULL) return false;
  if (hWndCmdReceiver == NULL) hWndCmdReceiver = mi.GetCmdReceiver();
  auto* pColorPopup = new CExtPopupColorMenuWnd;
  mi.SetPopup(mi.GetIndex(), NULL, CExtCmdIcon(), pColorPopup);
  CExtPopupMenuWnd* pChild = pColorPopup;
  pChild->SetCaptionText(pNode->GetAuxText2());
  pChild->m_pWndParentMenu = this;
  pChild->m_pNode = pNode;
  mi.SetCmdNode(pNode);
  mi.SetText(pNode->GetMenuText());
  const DWORD dwFlags = pNode->GetFlags();
  pColorPopup->m_clrDefault = COLORREF(pNode->GetUserData());
  pColorPopup->m_nButtonFlags = BYTE(
      ((dwFlags & Node::FLAG_COLOR_OPTION_1) != 0 ? CExtPopupColorMenuWnd::BUTTON_DEFAULT : 0) |
      ((dwFlags & Node::FLAG_COLOR_OPTION_2) != 0 ? CExtPopupColorMenuWnd::BUTTON_CUSTOM : 0));
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(hWndCmdReceiver);
  if (hWndCmdReceiver == NULL || pSite == NULL) return false;
  pChild->SetCustomizeSite(pSite);
  COLORREF clr = pColorPopup->m_clrInitial;
  if (pSite->GetColorItemColor(NULL, pNode, clr, 0)) pColorPopup->m_clrInitial = clr;
  clr = pColorPopup->m_clrDefault;
  if (pSite->GetColorItemColor(NULL, pNode, clr, 1)) pColorPopup->m_clrDefault = clr;
  CString sText;
  if (pSite->GetColorDefaultButtonText(NULL, pNode, sText))
    pColorPopup->m_sDefaultButtonText = sText;
  sText.Empty();
  if (pSite->GetColorCustomButtonText(NULL, pNode, sText))
    pColorPopup->m_sCustomButtonText = sText;
  // Deviation: the item's picture shows the current colour, as the colour
  // button of the same command on a bar does, not the colour the popup's
  // default button picks; without a current colour it shows that one.
  const COLORREF clrShown =
      pColorPopup->m_clrInitial != COLORREF(-1) ? pColorPopup->m_clrInitial : pColorPopup->m_clrDefault;
  CExtCmdIcon icon;
  pSite->MakeColorItemIcon(NULL, pNode, clrShown, icon);
  mi.SetIcon(icon);
  const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(
      g_CmdManager->FindProfileNameOfWindow(hWndCmdReceiver), pNode->GetCmdId(true));
  mi.SetAccelText(pCmdItem != NULL ? LPCTSTR(pCmdItem->m_sAccelText) : "");
  mi.MeasureItem();
  return true;
}
