// The customize popups of the site: menus of command nodes opened in
// customize mode over a menu button, a primary one and the secondary one a
// sub-menu was opened from.
#include "uilib/customize/CExtCustomizeSite.h"

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

// The site owns the popups it opens: no tracking state ends them and their
// windows do not delete them, so forgetting one deletes it, window or not.
// A popup whose handler closed it checks its window before touching itself
// again, as it does when a tracked menu ends under it.
void ClosePopup(CExtPopupMenuWnd*& pPopup, HWND& hWnd, CExtCustomizeCmdTreeNode*& pNode) {
  CExtPopupMenuWnd* const pOwned = pPopup;
  const HWND hWndPopup = hWnd;
  pPopup = NULL;
  hWnd = NULL;
  pNode = NULL;
  if (hWndPopup != NULL && ::IsWindow(hWndPopup)) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWndPopup);
    if (pWnd != NULL)
      pWnd->DestroyWindow();
    else
      ::DestroyWindow(hWndPopup);
  }
  delete pOwned;
}

}  // namespace

CExtCustomizeCmdTreeNode* CExtCustomizeSite::GetCustomizePopupNode(bool bPrimary) const {
  const HWND hWnd = bPrimary ? m_hWndPopupPrimary : m_hWndPopupSecondary;
  if (hWnd == NULL || !::IsWindow(hWnd)) return NULL;
  return bPrimary ? m_pNodePopupPrimary : m_pNodePopupSecondary;
}

CExtPopupMenuWnd* CExtCustomizeSite::GetCustomizePopupMenu(bool bPrimary) const {
  const HWND hWnd = bPrimary ? m_hWndPopupPrimary : m_hWndPopupSecondary;
  if (hWnd == NULL || !::IsWindow(hWnd)) return NULL;
  return bPrimary ? m_pPopupPrimary : m_pPopupSecondary;
}

void CExtCustomizeSite::SetCustomizePopupsState(int nCode) {
  if ((m_nState & STATE_ENABLED) == 0) return;
  // Popups whose windows closed on their own are forgotten first.
  if (GetCustomizePopupMenu(true) == NULL)
    ClosePopup(m_pPopupPrimary, m_hWndPopupPrimary, m_pNodePopupPrimary);
  if (GetCustomizePopupMenu(false) == NULL)
    ClosePopup(m_pPopupSecondary, m_hWndPopupSecondary, m_pNodePopupSecondary);
  if (nCode == -3) {
    ClosePopup(m_pPopupSecondary, m_hWndPopupSecondary, m_pNodePopupSecondary);
    if (m_hWndPopupPrimary != NULL) ::ShowWindow(m_hWndPopupPrimary, SW_SHOW);
  } else if (nCode == -2) {
    ClosePopup(m_pPopupSecondary, m_hWndPopupSecondary, m_pNodePopupSecondary);
    ClosePopup(m_pPopupPrimary, m_hWndPopupPrimary, m_pNodePopupPrimary);
  } else if (nCode > 0) {
    if (m_hWndPopupPrimary != NULL) {
      ClosePopup(m_pPopupSecondary, m_hWndPopupSecondary, m_pNodePopupSecondary);
      m_pPopupSecondary = m_pPopupPrimary;
      m_hWndPopupSecondary = m_hWndPopupPrimary;
      m_pNodePopupSecondary = m_pNodePopupPrimary;
      ::ShowWindow(m_hWndPopupSecondary, SW_SHOWNA);
      m_pPopupPrimary = NULL, m_hWndPopupPrimary = NULL, m_pNodePopupPrimary = NULL;
    }
  } else if (nCode < 0) {
    ClosePopup(m_pPopupPrimary, m_hWndPopupPrimary, m_pNodePopupPrimary);
    m_pPopupPrimary = m_pPopupSecondary;
    m_hWndPopupPrimary = m_hWndPopupSecondary;
    m_pNodePopupPrimary = m_pNodePopupSecondary;
    m_pPopupSecondary = NULL, m_hWndPopupSecondary = NULL, m_pNodePopupSecondary = NULL;
    if (m_hWndPopupPrimary != NULL) ::ShowWindow(m_hWndPopupPrimary, SW_SHOW);
  } else {
    if (m_hWndPopupSecondary != NULL) ::ShowWindow(m_hWndPopupSecondary, SW_SHOWNA);
    ClosePopup(m_pPopupPrimary, m_hWndPopupPrimary, m_pNodePopupPrimary);
  }
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
    const HWND hWndBar = m_arrBars[i]->GetSafeHwnd();
    if (hWndBar != NULL && ::IsWindowVisible(hWndBar)) ::InvalidateRect(hWndBar, NULL, TRUE);
  }
}

void CExtCustomizeSite::CloseCustomizePopups() {
  ClosePopup(m_pPopupSecondary, m_hWndPopupSecondary, m_pNodePopupSecondary);
  ClosePopup(m_pPopupPrimary, m_hWndPopupPrimary, m_pNodePopupPrimary);
}

void CExtCustomizeSite::DropCustomizePopup() {
  const bool bPrimary = GetCustomizePopupMenu(true) != NULL;
  const bool bSecondary = GetCustomizePopupMenu(false) != NULL;
  if (bPrimary && bSecondary)
    SetCustomizePopupsState(0);
  else if (bPrimary)
    SetCustomizePopupsState(1);
}

void CExtCustomizeSite::ShowNodePopupInCustomizeMode(CExtCustomizeCmdTreeNode* pNode,
                                                     CWnd* pWndOwner, int x, int y,
                                                     DWORD dwTrackFlags, const RECT* prcExclude) {
  (void)pWndOwner;
  if ((m_nState & STATE_ENABLED) == 0 || pNode == NULL) return;
  CExtCustomizeCmdTreeNode* pPrimary = GetCustomizePopupNode(true);
  if (pPrimary != NULL && (pPrimary == pNode || pPrimary->IsAncestorOf(pNode))) return;
  CExtCustomizeCmdTreeNode* pDragged = GetDraggedNode();
  if (pDragged != NULL && (pDragged == pNode || pDragged->IsAncestorOf(pNode))) return;
  CExtCustomizeCmdTreeNode* pSecondary = GetCustomizePopupNode(false);
  if (pSecondary != NULL && pSecondary == pNode) {
    SetCustomizePopupsState(-1);
    return;
  }
  SetCustomizePopupsState(pSecondary == NULL && pPrimary != NULL ? 1 : 0);
  const HWND hWndFrame = m_pFrame != NULL ? m_pFrame->GetSafeHwnd() : NULL;
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  m_pNodePopupPrimary = pNode;
  if (hWndFrame == NULL || !pPopup->BuildFromCmdTree(hWndFrame, pNode) ||
      !pPopup->TrackAtPoint(dwTrackFlags | CExtPopupMenuWnd::TMF_CUSTOMIZE, x, y, prcExclude)) {
    delete pPopup;
    m_pNodePopupPrimary = NULL;
    return;
  }
  m_pPopupPrimary = pPopup;
  m_hWndPopupPrimary = pPopup->GetSafeHwnd();
}
