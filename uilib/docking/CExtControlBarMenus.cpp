// CExtControlBar: the right-button menus of bars, and the least bars menu of
// a frame (its bars, each with its command).
#include "uilib/docking/CExtControlBar.h"

#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

bool CExtDockBar::FillBarsPopupMenu(CFrameWnd* pFrame, CExtPopupMenuWnd* pPopup, SHORT nType,
                                    CWnd* pWndSrc, UINT nMsgID, CObject* pObjectSrc) {
  if (pPopup == NULL) return false;
  CExtControlBar::POPUP_MENU_EVENT_DATA data(nType, pPopup, pWndSrc, NULL, nMsgID, pObjectSrc);
  if (!data.SendToFrame(false) && pFrame != NULL) {
    // FIXME: the full bars menu (tool bars, the add-or-remove sub-menu)
    // comes with the bars menu of the customization work; until then the
    // frame's bars are listed.
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;) {
      CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
      if (pBar->IsDockBar() || !pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar))) continue;
      static_cast<CExtControlBar*>(pBar)->InsertIntoBarsMenu(pPopup);
    }
  }
  data.SendToFrame(true);
  return pPopup->GetItemCount() > 0;
}

bool CExtControlBar::TrackBarsMenu(SHORT nType, UINT nMsgID, bool bClientExcluded) {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  if (pSite != NULL && pSite->IsCustomizeMode()) return true;
  CFrameWnd* pParentFrame = GetParentFrame();
  if (pParentFrame != NULL && (pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)) ||
                               pParentFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd))))
    pParentFrame = pParentFrame->GetParentFrame();
  if (IsFixedMode() || (m_pDockSite == NULL && pParentFrame == NULL) ||
      IsInContextHelpMode(m_hWnd))
    return false;
  CPoint pt;
  if (!::GetCursorPos(&pt)) pt = CPoint(0, 0);
  if (bClientExcluded && !IsFixedSizeBar()) {
    // The hosted window answers right clicks in the client area itself.
    CRect rcClient;
    GetClientRect(&rcClient);
    ClientToScreen(&rcClient);
    if (rcClient.PtInRect(pt)) return true;
  }
  CWnd* pOwner = GetOwner();
  HWND hWndOwner = pOwner != NULL ? pOwner->GetSafeHwnd() : ::GetParent(m_hWnd);
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWndOwner)) {
    delete pPopup;
    return true;
  }
  if (!CExtDockBar::FillBarsPopupMenu(GetDockSiteFrame(), pPopup, nType, this, nMsgID, NULL)) {
    delete pPopup;
    return true;
  }
  const HWND hWndOwn = m_hWnd;
  if (nType == POPUP_MENU_EVENT_DATA::TYPE_BAR_NC_CTX) {
    if (QueryFocusChangingEnabled(this, hWndOwner)) ::SetFocus(hWndOwner);
  } else {
    HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD);
    if (hWndChild != NULL && QueryFocusChangingEnabled(this, hWndChild)) ::SetFocus(hWndChild);
  }
  CExtPopupMenuWnd::PumpPendingMessages(true);
  if (!::IsWindow(hWndOwn)) {
    delete pPopup;
    return true;
  }
  m_nNcFlags |= NC_FOCUSED;
  SendMessage(WM_NCPAINT);
  if (!pPopup->TrackAtPoint(0x800, pt.x, pt.y)) delete pPopup;
  return true;
}

void CExtDockBar::OnContextMenu(CPoint ptScreen) {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  if (pSite != NULL && pSite->IsCustomizeMode()) return;
  if (CExtControlBar::IsInContextHelpMode(m_hWnd)) return;
  CControlBar* pFirst = NULL;
  for (int i = 1; i < m_arrBars.GetSize() && pFirst == NULL; ++i) pFirst = GetDockedControlBar(i);
  if (pFirst == NULL) return;
  CWnd* pOwner = pFirst->GetOwner();
  HWND hWndReceiver = pOwner != NULL ? pOwner->GetSafeHwnd() : ::GetParent(pFirst->m_hWnd);
  // The keyboard's (-1, -1) opens the menu at the cursor.
  if (ptScreen.x == -1 && ptScreen.y == -1 && !::GetCursorPos(&ptScreen)) ptScreen = CPoint(0, 0);
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWndReceiver)) {
    delete pPopup;
    return;
  }
  CFrameWnd* pFrame = m_pDockSite != NULL ? m_pDockSite : GetParentFrame();
  if (!FillBarsPopupMenu(pFrame, pPopup, CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_DOCKBAR_CTX,
                         this, WM_CONTEXTMENU, NULL)) {
    delete pPopup;
    return;
  }
  ::SetFocus(hWndReceiver);
  if (!pPopup->TrackAtPoint(0x800, ptScreen.x, ptScreen.y)) delete pPopup;
}
