// CExtDynTabControlBar: the tabbed container, whose bars are pages on one
// area chosen by its tab strip.
#include <algorithm>

#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtDynTabControlBar, CExtDynControlBar)

namespace {
bool IsShownPage(CExtControlBar* pBar) {
  return pBar != NULL && pBar->GetSafeHwnd() != NULL && pBar->IsVisible() &&
         pBar->ShowsContainerTab();
}
}  // namespace

CExtDynTabControlBar::CExtDynTabControlBar() {}
CExtDynTabControlBar::~CExtDynTabControlBar() {}

CExtDockDynTabBar* CExtDynTabControlBar::GetInnerTabBar() const {
  return m_pWndDynDockBar != NULL && m_pWndDynDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynTabBar))
             ? static_cast<CExtDockDynTabBar*>(m_pWndDynDockBar)
             : NULL;
}

CExtDockDynBar* CExtDynTabControlBar::CreateInnerDockBar() { return new CExtDockDynTabBar; }

bool CExtDynTabControlBar::OnTabSelectionChange(int /*nOldIndex*/, int /*nNewIndex*/,
                                                bool /*bQuery*/) {
  return true;
}

// Answers ---------------------------------------------------------------------------------

bool CExtDynTabControlBar::QueryGripper(bool* pbCaptionOnTop, bool* pbSecond) const {
  if (IsSoleBarOfMiniFrame()) return CExtDynControlBar::QueryGripper(pbCaptionOnTop, pbSecond);
  if (pbCaptionOnTop != NULL) *pbCaptionOnTop = true;
  if (pbSecond != NULL) *pbSecond = true;
  return true;
}

CSize CExtDynTabControlBar::CalcInnerLayoutSize() {
  CSize size(CExtControlBar::GetMinWidth(), CExtControlBar::GetMinHeight());
  for (int i = 0; i < GetTabCount(); ++i) {
    CExtControlBar* pPage = GetPageBar(i, true);
    if (!IsShownPage(pPage)) continue;
    size.cx = std::max<LONG>(size.cx, pPage->GetMinWidth());
    size.cy = std::max<LONG>(size.cy, pPage->GetMinHeight());
  }
  return size;
}

int CExtDynTabControlBar::GetMinWidth() const {
  return const_cast<CExtDynTabControlBar*>(this)->CalcInnerLayoutSize().cx;
}

int CExtDynTabControlBar::GetMinHeight() const {
  return const_cast<CExtDynTabControlBar*>(this)->CalcInnerLayoutSize().cy;
}

CString CExtDynTabControlBar::GetCaptionText() const {
  CExtControlBar* pPage = GetPageBar(m_wndTabs.GetSafeHwnd() != NULL ? m_wndTabs.GetSelectedIndex() : -1, true);
  if (pPage != NULL) return pPage->GetCaptionText();
  if (GetTabCount() > 0 && m_pWndDynDockBar != NULL && m_pWndDynDockBar->GetSafeHwnd() != NULL) {
    CWnd* pTop = CWnd::FromHandlePermanent(::GetWindow(m_pWndDynDockBar->m_hWnd, GW_CHILD));
    if (pTop != NULL && pTop->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
      return static_cast<CExtControlBar*>(pTop)->GetCaptionText();
  }
  return CString();
}

bool CExtDynTabControlBar::IsCloseActiveTabOnly() const {
  CExtControlBar* pPage = GetPageBar(m_wndTabs.GetSafeHwnd() != NULL ? m_wndTabs.GetSelectedIndex() : -1, true);
  if (pPage != NULL) return pPage->IsCloseActiveTabOnly();
  return g_bCloseActiveTabOnly != 0;
}

void CExtDynTabControlBar::ShowBarViaFrame(bool bShow, bool bDelay, bool bActiveTabOnly) {
  if (!bShow && bActiveTabOnly) {
    CExtControlBar* pPage = GetPageBar(m_wndTabs.GetSafeHwnd() != NULL ? m_wndTabs.GetSelectedIndex() : -1, true);
    if (pPage != NULL) {
      pPage->ShowBarViaFrame(false, true, false);
      CFrameWnd* pSite = GetDockSiteFrame();
      if (pSite != NULL) {
        pSite->ShowControlBar(pPage, FALSE, TRUE);
        if (!bDelay) pSite->RecalcLayout();
      }
      return;
    }
  }
  CExtDynControlBar::ShowBarViaFrame(bShow, bDelay, bActiveTabOnly);
}

CExtDynTabControlBar* CExtControlBar::GetTabbedContainer() const {
  if (m_pDockBar == NULL || !m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynTabBar))) return NULL;
  return static_cast<CExtDockDynTabBar*>(m_pDockBar)->GetContainer();
}

CExtDynTabControlBar* CExtDynTabControlBar::GetTabbedContainer() const {
  return const_cast<CExtDynTabControlBar*>(this);
}

// Tabs ----------------------------------------------------------------------------------

int CExtDynTabControlBar::GetBarTabIndex(CExtControlBar* pBar) const {
  if (m_wndTabs.GetSafeHwnd() == NULL) return -1;
  return m_wndTabs.GetBarTabIndex(pBar);
}

CExtControlBar* CExtDynTabControlBar::GetPageBar(int nIndex, bool bSkipTemporary) const {
  if (m_wndTabs.GetSafeHwnd() == NULL) return NULL;
  const CExtTabWnd::TAB_ITEM_INFO* pTii = m_wndTabs.GetItem(nIndex);
  if (pTii == NULL) return NULL;
  if (bSkipTemporary && (pTii->GetItemStyle() & CExtDynTabWnd::ITEM_TEMPORARY) != 0) return NULL;
  return reinterpret_cast<CExtControlBar*>(pTii->GetLParam());
}

void CExtDynTabControlBar::InsertBarTab(CExtControlBar* pBar, int nIndex, bool bTemporary,
                                        bool bUpdate) {
  if (pBar == NULL || m_wndTabs.GetSafeHwnd() == NULL) return;
  if (GetBarTabIndex(pBar) >= 0) {
    m_wndTabs.RefreshStrip(bUpdate);
    return;
  }
  if (nIndex < 0 || nIndex > m_wndTabs.GetItemCount()) nIndex = -1;
  DWORD dwStyle = bTemporary ? DWORD(CExtDynTabWnd::ITEM_TEMPORARY) : DWORD(0);
  if (!pBar->IsVisible() || !pBar->ShowsAutoHideTab()) dwStyle |= CExtTabWnd::ITEM_HIDDEN;
  m_wndTabs.InsertItemWithIconHandle(NULL, NULL, false, dwStyle, nIndex,
                                     reinterpret_cast<LPARAM>(pBar), bUpdate);
}

void CExtDynTabControlBar::RemoveTemporaryTabs(bool bUpdate) {
  if (m_wndTabs.GetSafeHwnd() == NULL) return;
  for (int i = m_wndTabs.GetItemCount() - 1; i >= 0; --i)
    if (m_wndTabs.IsTemporaryTab(i)) m_wndTabs.RemoveItems(i, 1, false);
  m_wndTabs.RefreshStrip(bUpdate);
}

void CExtDynTabControlBar::RemoveSelectedTab() {
  if (m_wndTabs.GetSafeHwnd() == NULL) return;
  const int nSel = m_wndTabs.GetSelectedIndex();
  if (nSel >= 0) m_wndTabs.RemoveItems(nSel, 1, false);
}

void CExtDynTabControlBar::RemoveBarTab(CExtControlBar* pBar) {
  const int nIndex = GetBarTabIndex(pBar);
  if (nIndex >= 0) m_wndTabs.RemoveItems(nIndex, 1, false);
}

int CExtDynTabControlBar::SelectPage(CExtControlBar* pBar) {
  const int nIndex = GetBarTabIndex(pBar);
  if (nIndex < 0) return -1;
  if (CExtTabWnd::TAB_ITEM_INFO* pTii = m_wndTabs.GetItem(nIndex))
    pTii->ModifyItemStyle(CExtTabWnd::ITEM_HIDDEN, 0);
  m_wndTabs.SelectItem(nIndex, true, true);
  if (pBar->GetSafeHwnd() != NULL && QueryFocusChangingEnabled(pBar, pBar->m_hWnd))
    pBar->SetFocus();
  return nIndex;
}

void CExtDynTabControlBar::EnsureSelection() {
  if (m_wndTabs.GetSafeHwnd() == NULL || m_wndTabs.GetItemCount() <= 1 ||
      m_wndTabs.GetSelectedIndex() >= 0 || m_pWndDynDockBar == NULL ||
      m_pWndDynDockBar->GetSafeHwnd() == NULL)
    return;
  for (HWND h = ::GetWindow(m_pWndDynDockBar->m_hWnd, GW_CHILD); h != NULL;
       h = ::GetWindow(h, GW_HWNDNEXT)) {
    CWnd* pWnd = CWnd::FromHandlePermanent(h);
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CExtControlBar))) continue;
    CExtControlBar* pBar = static_cast<CExtControlBar*>(pWnd);
    if (GetBarTabIndex(pBar) >= 0) {
      SelectPage(pBar);
      return;
    }
  }
}

void CExtDynTabControlBar::SelectVisibleTab(int n, bool bEnsureVisible, bool bUpdate) {
  if (m_wndTabs.GetSafeHwnd() == NULL) return;
  int nVisible = 0;
  for (int i = 0; i < m_wndTabs.GetItemCount(); ++i) {
    const CExtTabWnd::TAB_ITEM_INFO* pTii = m_wndTabs.GetItem(i);
    if (pTii == NULL || !pTii->IsVisible()) continue;
    if (nVisible == n) {
      m_wndTabs.SelectItem(i, bEnsureVisible, bUpdate);
      return;
    }
    ++nVisible;
  }
  m_wndTabs.SelectItem(n, bEnsureVisible, bUpdate);
}

void CExtDynTabControlBar::OnPageVisibilityChanged(CExtControlBar* pBar) {
  if (m_wndTabs.GetSafeHwnd() == NULL || (m_pDockBar == NULL && !IsFixedMode())) return;
  const int nIndex = GetBarTabIndex(pBar);
  if (nIndex < 0) return;
  CExtTabWnd::TAB_ITEM_INFO* pTii = m_wndTabs.GetItem(nIndex);
  const bool bVisible = IsShownPage(pBar);
  if (!bVisible && m_wndTabs.GetSelectedIndex() == nIndex) {
    // The next shown sibling page takes the selection.
    int nNext = -1;
    for (HWND h = ::GetWindow(pBar->m_hWnd, GW_HWNDNEXT); h != NULL && nNext < 0;
         h = ::GetWindow(h, GW_HWNDNEXT)) {
      CWnd* pWnd = CWnd::FromHandlePermanent(h);
      if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CExtControlBar))) continue;
      CExtControlBar* pSibling = static_cast<CExtControlBar*>(pWnd);
      if (IsShownPage(pSibling)) nNext = GetBarTabIndex(pSibling);
    }
    pTii->ModifyItemStyle(CExtTabWnd::ITEM_HIDDEN, 0);
    m_wndTabs.SelectItem(nNext, false, false);
  }
  const bool bWasHidden = !pTii->IsVisible();
  if (bVisible) {
    pTii->ModifyItemStyle(CExtTabWnd::ITEM_HIDDEN, 0);
    if (bWasHidden) m_wndTabs.SelectItem(nIndex, false, false);
  } else {
    pTii->ModifyItemStyle(0, CExtTabWnd::ITEM_HIDDEN);
  }
  m_wndTabs.RefreshStrip(true);
  CFrameWnd* pParentFrame = GetParentFrame();
  if (pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)))
    pParentFrame->DelayRecalcLayout(TRUE);
  RepositionChildWindow(-1, -1, true);
}

// Inserting -------------------------------------------------------------------------------

void CExtDynTabControlBar::InsertBar(CExtControlBar* pBar, int nIndex, bool bUpdate) {
  if (pBar == NULL || pBar == this || m_wndTabs.GetSafeHwnd() == NULL ||
      GetInnerTabBar() == NULL)
    return;
  RemoveTemporaryTabs(false);
  if (nIndex < 0 || nIndex > m_wndTabs.GetItemCount()) nIndex = m_wndTabs.GetItemCount();
  CExtDockBar* pHolder = m_pDockBar != NULL && m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar))
                             ? static_cast<CExtDockBar*>(m_pDockBar)
                             : NULL;
  const bool bSuspendHolder = pHolder != NULL && !pHolder->IsDynamicLayoutSuspended();
  if (bSuspendHolder) pHolder->CExtDockBar::SuspendDynamicLayout(true);

  struct Inserter {
    CExtDynTabControlBar* pThis;
    int nIndex;
    void Insert(CExtControlBar* pBar) {
      if (pBar->IsKindOf(RUNTIME_CLASS(CExtDynControlBar))) {
        CExtDynControlBar* pSource = static_cast<CExtDynControlBar*>(pBar);
        CExtDockDynBar* pSourceDock = pSource->GetInnerDockBar();
        if (pSourceDock == NULL || pSourceDock->GetSafeHwnd() == NULL) return;
        pSourceDock->RemoveAllPlaceholders(true);
        CArray<CExtControlBar*, CExtControlBar*> arrBars;
        pSourceDock->CollectVisibleLayoutRows(arrBars);
        const HWND hWndSourceDock = pSourceDock->m_hWnd;
        const bool bSuspended = pSourceDock->IsDynamicLayoutSuspended();
        if (!bSuspended) pSourceDock->CExtDockBar::SuspendDynamicLayout(true);
        for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) Insert(arrBars[i]);
        if (!bSuspended && ::IsWindow(hWndSourceDock))
          pSourceDock->CExtDockBar::SuspendDynamicLayout(false);
        return;
      }
      CExtDockDynTabBar* pInner = pThis->GetInnerTabBar();
      const bool bHideForMove = pBar->IsWindowVisible() && pBar->ShowsContainerTab();
      if (bHideForMove) pBar->ShowWindow(SW_HIDE);
      if (pBar->m_pDockBar != NULL && pBar->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynTabBar)))
        if (CExtDynTabControlBar* pOld = static_cast<CExtDockDynTabBar*>(pBar->m_pDockBar)->GetContainer())
          if (pOld != pThis) pOld->RemoveBarTab(pBar);
      pBar->ModifyTrackingFlags(0, TRACK_UPDATING_LAYOUT);
      pInner->DockControlBarAt(pBar, NULL, false);
      pBar->ModifyTrackingFlags(TRACK_UPDATING_LAYOUT, 0);
      SyncOleContainerFlags(pBar->GetDockSiteFrame());
      if (!pInner->IsDynamicLayoutSuspended()) {
        CRect rc;
        pInner->GetClientRect(&rc);
        if (bHideForMove && !pThis->m_wndTabs.IsWindowVisible())
          rc.bottom -= pThis->GetTabStripHeight() + 1;
        pBar->MoveWindow(&rc, FALSE);
        pBar->RepositionChildWindow(-1, -1, true);
      }
      if (bHideForMove) pBar->ShowWindow(SW_SHOWNA);
      if (CFrameWnd* pSite = pBar->GetDockSiteFrame())
        CExtDockBar::RemovePlaceholderEverywhere(pSite, pBar, NULL);
      pThis->InsertBarTab(pBar, nIndex, false, false);
      ++nIndex;
    }
  } inserter{this, nIndex};
  inserter.Insert(pBar);

  if (bSuspendHolder && ::IsWindow(pHolder->GetSafeHwnd()))
    pHolder->CExtDockBar::SuspendDynamicLayout(false);
  m_wndTabs.RefreshStrip(bUpdate);
  if (bUpdate) {
    if (CFrameWnd* pSite = GetDockSiteFrame()) CExtDockBar::CompactRings(pSite);
    RepositionChildWindow(-1, -1, true);
    CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  }
}

void CExtDynTabControlBar::InsertTemporaryBar(CExtControlBar* pBar, int nIndex, bool bUpdate) {
  if (pBar == NULL || m_wndTabs.GetSafeHwnd() == NULL) return;
  if (nIndex < 0 || nIndex > m_wndTabs.GetItemCount()) nIndex = m_wndTabs.GetItemCount();
  struct Previewer {
    CExtDynTabControlBar* pThis;
    int nIndex;
    void Add(CExtControlBar* pBar, bool bTop) {
      if (pBar->IsKindOf(RUNTIME_CLASS(CExtDynControlBar))) {
        CExtDockDynBar* pDock = static_cast<CExtDynControlBar*>(pBar)->GetInnerDockBar();
        if (pDock == NULL || pDock->GetSafeHwnd() == NULL) return;
        CArray<CExtControlBar*, CExtControlBar*> arrBars;
        pDock->CollectVisibleLayoutRows(arrBars);
        for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) Add(arrBars[i], false);
        return;
      }
      if (!bTop && !IsShownPage(pBar)) return;
      pThis->InsertBarTab(pBar, nIndex, true, false);
      ++nIndex;
    }
  } previewer{this, nIndex};
  previewer.Add(pBar, true);
  m_wndTabs.RefreshStrip(bUpdate);
}

// Layout ----------------------------------------------------------------------------------

void CExtDynTabControlBar::SyncStripOrientation() {
  const DWORD dwWanted = g_bTabsOnTopDefault != 0 ? CExtTabWnd::ORIENT_TOP : CExtTabWnd::ORIENT_BOTTOM;
  if (m_wndTabs.GetOrientation() != dwWanted) m_wndTabs.SetOrientation(dwWanted, false);
}

int CExtDynTabControlBar::GetTabStripHeight() {
  if (m_wndTabs.GetSafeHwnd() == NULL) return 0;
  SyncStripOrientation();
  CRect rcClient;
  GetClientRect(&rcClient);
  CRect rcNeeded(0, 0, 0, 0);
  m_wndTabs.MeasureForRect(&rcNeeded, rcClient);
  INT nGap = 0;
  if (!g_PaintManager->GetTabStripOuterGap(nGap, m_wndTabs.GetOrientation(), &m_wndTabs)) nGap = 4;
  return rcNeeded.Height() + 2 + nGap;
}

void CExtDynTabControlBar::RepositionChildWindow(int cx, int cy, bool bRepaint) {
  CExtDockDynTabBar* pInner = GetInnerTabBar();
  if (m_wndTabs.GetSafeHwnd() == NULL || pInner == NULL || pInner->GetSafeHwnd() == NULL) return;
  SyncStripOrientation();
  CRect rcArea;
  GetClientRect(&rcArea);
  if (cx >= 0 && cy >= 0) rcArea.SetRect(0, 0, cx, cy);
  if (m_pDockBar != NULL && ::GetDlgCtrlID(m_pDockBar->m_hWnd) == AFX_IDW_DOCKBAR_FLOAT)
    rcArea.DeflateRect(1, 1);
  const int h = GetTabStripHeight();
  const bool bTop = m_wndTabs.GetOrientation() == CExtTabWnd::ORIENT_TOP;
  CRect rcStrip = rcArea;
  if (bTop)
    rcStrip.bottom = rcStrip.top + h + 1;
  else
    rcStrip.top = rcStrip.bottom - h - 1;
  m_wndTabs.MoveWindow(&rcStrip, FALSE);
  int nVisibleTabs = 0;
  for (int i = 0; i < m_wndTabs.GetItemCount(); ++i)
    if (const CExtTabWnd::TAB_ITEM_INFO* pTii = m_wndTabs.GetItem(i))
      if (pTii->IsVisible()) ++nVisibleTabs;
  if (nVisibleTabs > 1) {
    if (!m_wndTabs.IsWindowVisible()) m_wndTabs.ShowWindow(SW_SHOWNA);
    if (bTop)
      rcArea.top += h + 1;
    else
      rcArea.bottom -= h + 1;
  } else if (m_wndTabs.IsWindowVisible()) {
    m_wndTabs.ShowWindow(SW_HIDE);
  }
  pInner->MoveWindow(&rcArea, FALSE);
  pInner->LayoutPages(true);
  m_wndTabs.RefreshStrip(false);
  m_wndTabs.Invalidate();
  if (bRepaint) pInner->PropagateDynamicLayout();
}

// Window ----------------------------------------------------------------------------------

BOOL CExtDynTabControlBar::PreTranslateMessage(MSG* pMsg) {
  if (m_wndTabs.GetSafeHwnd() != NULL && m_wndTabs.PreTranslateMessage(pMsg)) return TRUE;
  return CExtControlBar::PreTranslateMessage(pMsg);
}

LRESULT CExtDynTabControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      if (CExtDynControlBar::WindowProc(message, wParam, lParam) == -1) return -1;
      CRect rcClient;
      GetClientRect(&rcClient);
      CRect rcStrip(rcClient.left, std::max(rcClient.top, rcClient.bottom - 14), rcClient.right,
                    rcClient.bottom);
      if (rcStrip.Width() <= 0) rcStrip.right = rcStrip.left + 10;
      if (!m_wndTabs.Create(this, rcStrip, UINT(-1), WS_CHILD | WS_VISIBLE,
                            CExtTabWnd::STYLE_EQUAL_LENGTHS |
                                (g_bTabsOnTopDefault != 0 ? CExtTabWnd::ORIENT_TOP
                                                          : CExtTabWnd::ORIENT_BOTTOM)))
        return -1;
      return 0;
    }
    case WM_NCCALCSIZE: {
      CFrameWnd* pParentFrame = GetParentFrame();
      if (m_pDockBar != NULL && pParentFrame != NULL &&
          pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)) &&
          m_pDockBar->GetParent() == pParentFrame) {
        NCCALCSIZE_PARAMS* pParams = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
        ::InflateRect(&pParams->rgrc[0], -1, -1);
        return 0;
      }
      break;
    }
    case WM_SETFOCUS: {
      const LRESULT lResult = CExtDynControlBar::WindowProc(message, wParam, lParam);
      CExtControlBar* pPage =
          GetPageBar(m_wndTabs.GetSafeHwnd() != NULL ? m_wndTabs.GetSelectedIndex() : -1, true);
      if (pPage != NULL && pPage->IsWindowVisible() &&
          QueryFocusChangingEnabled(pPage, pPage->m_hWnd))
        pPage->SetFocus();
      return lResult;
    }
    default:
      break;
  }
  return CExtDynControlBar::WindowProc(message, wParam, lParam);
}
