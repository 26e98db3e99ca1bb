// CExtPopupMenuWnd: the update pass, which asks the command receiver's
// update handlers for the state of every bound item through the popup's own
// update-command-UI record.

#include "uilib/menus/CExtPopupMenuWnd.h"

#include "classlib/CWnd.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"

namespace {

bool IsWindowMenuCommand(UINT nCmdID) { return nCmdID >= 0xF000 && nCmdID <= 0xF1EF; }

// The ids of an MDI frame's window list and its "More Windows" command.
bool IsWindowListCommand(UINT nCmdID) { return nCmdID >= 0xFF00 && nCmdID <= 0xFF09; }

}  // namespace

// CExtPopupMenuCmdUI ------------------------------------------------------------------------

CExtPopupMenuWnd::CExtPopupMenuCmdUI::CExtPopupMenuCmdUI(CExtPopupMenuWnd* pPopup,
                                                         HWND hWndCmdReceiver)
    : m_hWndCmdReceiver(hWndCmdReceiver), m_pPopup(pPopup), m_pItem(NULL) {
  m_nIndexMax = UINT(pPopup->GetItemCount());
}

void CExtPopupMenuWnd::CExtPopupMenuCmdUI::SetIndex(UINT nIndex) {
  if (nIndex >= UINT(m_pPopup->GetItemCount())) AfxThrowInvalidArgException();
  m_nIndex = nIndex;
  m_pItem = &m_pPopup->GetItemAt(INT(nIndex));
  m_nID = m_pItem->GetCmdID();
  if (m_pItem->IsSeparator() || m_pItem->IsPopup() || IsWindowMenuCommand(m_nID)) return;
  const CExtCmdItem* pCmdItem = m_pItem->GetCmdItem();
  if (pCmdItem == NULL) return;
  m_pItem->SetAccelText(pCmdItem->m_sAccelText);
  m_pItem->UpdateMnemonic();
  m_pItem->MeasureItem();
}

void CExtPopupMenuWnd::CExtPopupMenuCmdUI::Enable(BOOL bOn) {
  m_bEnableChanged = TRUE;
  if (m_pItem == NULL || m_pItem->IsSeparator()) return;
  if (m_pItem->IsPopup() && m_pItem->GetCmdItem() == NULL) return;
  m_pItem->Enable(bOn != FALSE || m_pItem->IsEnabledAlways());
}

void CExtPopupMenuWnd::CExtPopupMenuCmdUI::SetCheck(int nCheck) {
  if (m_pItem == NULL || m_pItem->IsPopup()) return;
  m_pItem->Check(nCheck != 0);
}

void CExtPopupMenuWnd::CExtPopupMenuCmdUI::SetRadio(BOOL bOn) {
  if (m_pItem == NULL || m_pItem->IsPopup()) return;
  m_pItem->SetRadio(bOn != FALSE);
}

void CExtPopupMenuWnd::CExtPopupMenuCmdUI::SetText(LPCSTR lpszText) {
  if (lpszText == NULL || m_pItem == NULL || m_pItem->IsPopup()) return;
  m_pItem->SetText(lpszText);
  CExtCustomizeCmdTreeNode* pNode = m_pItem->GetCmdNode();
  if (pNode != NULL) {
    pNode->SetMenuText(lpszText);
    pNode->SetToolbarText(lpszText);
  }
  m_pItem->MeasureItem();
}

// The pass --------------------------------------------------------------------------------------

int CExtPopupMenuWnd::UpdateCmdUI() {
  if (IsTopLevel() && (m_dwTrackFlags & TMF_NO_UPDATE_CMD_UI) != 0) return 0;
  const HWND hWndReceiver = m_hWndCmdReceiver;
  LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(hWndReceiver);
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(hWndReceiver);
  const bool bCustomize = pSite != NULL && pSite->IsCustomizeMode();
  CExtPopupMenuCmdUI state(this, hWndReceiver);
  // The class library's update routine on the receiver of the item, with
  // disable-if-no-handler; an item whose receiver is no window is left as
  // it is.
  auto RunUpdate = [&state, this](const MENUITEMDATA& mi) {
    HWND hWnd = mi.GetCmdReceiver() != NULL ? mi.GetCmdReceiver() : m_hWndCmdReceiver;
    if (hWnd == NULL || !::IsWindow(hWnd)) return false;
    state.DoUpdate(CWnd::FromHandle(hWnd), TRUE);
    return true;
  };
  int nUpdated = 0;
  bool bClickCallbackSeen = false;
  for (INT i = 0; i < GetItemCount(); ++i) {
    state.SetIndex(UINT(i));
    MENUITEMDATA& mi = GetItemAt(i);
    if (mi.IsUnbound() || mi.IsSeparator()) continue;
    if (mi.IsPopup()) {
      CExtCustomizeCmdTreeNode* pNode = mi.GetCmdNode();
      if (pSite != NULL && pNode != NULL) {
        state.m_nID = pNode->GetCmdId(false);
        if (RunUpdate(mi)) ++nUpdated;
        if (bCustomize) mi.SetEnabledAlways(true);
        state.m_nID = MENUITEMDATA::ID_SUBMENU;
      }
      if (mi.GetSubMenu() != NULL) nUpdated += mi.GetSubMenu()->UpdateCmdUI();
      continue;
    }
    if (mi.HasClickCallback()) {
      bClickCallbackSeen = true;
      continue;
    }
    const UINT nCmdID = mi.GetCmdID();
    if (pSite != NULL && lpszProfile != NULL && pSite->IsBarToggleCommand(nCmdID)) {
      mi.SetEnabledAlways(true);
      CExtControlBar* pBar = pSite->GetBarByToggleCommand(nCmdID);
      const bool bVisible =
          pBar != NULL && pBar->GetSafeHwnd() != NULL && ::IsWindowVisible(pBar->GetSafeHwnd());
      if (CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(lpszProfile, nCmdID))
        pCmdItem->SetChecked(bVisible);
      mi.Check(bVisible);
      continue;
    }
    if (IsWindowMenuCommand(nCmdID) || IsWindowListCommand(nCmdID)) continue;
    if (RunUpdate(mi)) ++nUpdated;
    if (bCustomize) mi.SetEnabledAlways(true);
  }
  if (bClickCallbackSeen) RecalcItemsLayout();
  return nUpdated;
}
