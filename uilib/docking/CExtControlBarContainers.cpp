// CExtControlBar: the docking operations that put bars into containers:
// beside another bar (a container bar in the target's place), against a
// side of a target, and into a tabbed container.
#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"

namespace {
bool IsWindowObject(CWnd* pWnd, HWND hWnd) {
  return hWnd != NULL && ::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == pWnd;
}

// The tabbed container whose inner dock bar holds the bar, else NULL.
CExtDynTabControlBar* PageContainerOf(const CControlBar* pBar) {
  if (pBar == NULL || pBar->m_pDockBar == NULL ||
      !pBar->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynTabBar)))
    return NULL;
  return static_cast<CExtDockDynTabBar*>(pBar->m_pDockBar)->GetContainer();
}

void MarkUpdating(CControlBar* pBar, bool bOn) {
  if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar))) return;
  CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
  if (bOn)
    pExtBar->ModifyTrackingFlags(0, CExtControlBar::TRACK_UPDATING_LAYOUT);
  else
    pExtBar->ModifyTrackingFlags(CExtControlBar::TRACK_UPDATING_LAYOUT, 0);
}
}  // namespace

// Beside a bar ------------------------------------------------------------------------------

bool CExtControlBar::DockBesideBar(CExtControlBar* pBar, UINT nSideID, int nPercent) {
  CExtControlBar* T = this;
  CExtControlBar* B = pBar;
  if (B == NULL || B == T || T->m_hWnd == NULL || B->m_hWnd == NULL) return false;
  CDockBar* D = T->m_pDockBar;
  // A target missing from its dock bar is found out before anything is
  // made, so that a failure leaves no container behind.
  if (D == NULL || D->GetSafeHwnd() == NULL || D->FindBar(T) <= 0) return false;
  CFrameWnd* pSite = T->m_pDockSite != NULL ? T->m_pDockSite : T->GetDockSiteFrame();
  if (pSite == NULL) return false;

  CRect R;
  T->GetWindowRect(&R);
  CRect RT = R, RB = R, RC = R;
  D->ScreenToClient(&RC);
  UINT nContainerID = AFX_IDW_DOCKBAR_TOP;
  switch (nSideID) {
    case AFX_IDW_DOCKBAR_TOP: {
      const int n = ::MulDiv(R.Height(), nPercent, 100);
      RB.bottom = R.top + n;
      RT.top = R.top + n;
      nContainerID = AFX_IDW_DOCKBAR_LEFT;
      break;
    }
    case AFX_IDW_DOCKBAR_BOTTOM: {
      const int n = ::MulDiv(R.Height(), nPercent, 100);
      RB.top = R.bottom - n;
      RT.bottom = R.bottom - n;
      nContainerID = AFX_IDW_DOCKBAR_LEFT;
      break;
    }
    case AFX_IDW_DOCKBAR_LEFT: {
      const int n = ::MulDiv(R.Width(), nPercent, 100);
      RB.right = R.left + n;
      RT.left = R.left + n;
      break;
    }
    case AFX_IDW_DOCKBAR_RIGHT: {
      const int n = ::MulDiv(R.Width(), nPercent, 100);
      RB.left = R.right - n;
      RT.right = R.right - n;
      break;
    }
    default:
      break;
  }

  CExtDynControlBar* C = new CExtDynControlBar;
  C->m_sizeDockedH = T->m_sizeDockedH;
  C->m_sizeDockedV = T->m_sizeDockedV;
  const DWORD dwStyle =
      ((T->GetStyle() | (T->m_dwStyle & CBRS_ALIGN_ANY)) & ~DWORD(CBRS_GRIPPER | CBRS_FLOATING)) |
      CBRS_BORDER_ANY | CBRS_TOOLTIPS;
  // A failed creation has deleted the object already.
  if (!C->Create(NULL, pSite, nContainerID, dwStyle)) return false;

  CExtDockDynBar* pInner = C->GetInnerDockBar();
  C->m_pDockSite = pSite;
  C->m_pDockBar = D;
  C->EnableDocking(CBRS_ALIGN_ANY);
  D->m_arrBars[D->FindBar(T)] = C;

  CDockBar* pOldDock = B->m_pDockBar;
  const HWND hWndOldDock = pOldDock != NULL ? pOldDock->m_hWnd : NULL;
  CExtDynTabControlBar* pOldContainer = PageContainerOf(B);
  T->m_pDockBar = pInner;
  B->m_pDockBar = pInner;
  pInner->m_bFloating = FALSE;
  if (D->m_bFloating) C->m_dwStyle |= CBRS_FLOATING;
  pInner->m_dwStyle &= ~DWORD(CBRS_FLOATING);
  T->m_dwStyle &= ~DWORD(CBRS_FLOATING);
  B->m_dwStyle &= ~DWORD(CBRS_FLOATING);
  MarkUpdating(T, true);
  MarkUpdating(C, true);
  MarkUpdating(B, true);

  C->SetParent(D);
  T->SetParent(pInner);
  B->SetParent(pInner);

  if (pOldDock != NULL && ::IsWindow(hWndOldDock)) {
    if (pOldContainer != NULL) pOldContainer->RemoveBarTab(B);
    if (pOldDock->IsKindOf(RUNTIME_CLASS(CExtDockBar)) && !pOldDock->m_bFloating)
      static_cast<CExtDockBar*>(pOldDock)->RemoveBarFromRows(B, -1, 0, false);
    else
      pOldDock->RemoveControlBar(B, -1, 0);
  }

  pInner->m_arrBars.RemoveAll();
  pInner->m_arrBars.Add(NULL);
  const bool bBFirst = nSideID == AFX_IDW_DOCKBAR_TOP || nSideID == AFX_IDW_DOCKBAR_LEFT;
  pInner->m_arrBars.Add(bBFirst ? static_cast<CControlBar*>(B) : T);
  pInner->m_arrBars.Add(bBFirst ? static_cast<CControlBar*>(T) : B);
  pInner->m_arrBars.Add(NULL);

  T->m_sizeDockedH = T->m_sizeDockedV = RT.Size();
  B->m_sizeDockedH = B->m_sizeDockedV = RB.Size();
  C->m_sizeFloated = RC.Size();
  // The container stands in place first, so that the halves map into it.
  C->MoveWindow(&RC, FALSE);
  C->CExtControlBar::RepositionChildWindow(-1, -1, false);
  pInner->ScreenToClient(&RT);
  pInner->ScreenToClient(&RB);
  T->MoveWindow(&RT, FALSE);
  B->MoveWindow(&RB, FALSE);
  C->ShowWindow(SW_SHOWNA);

  MarkUpdating(T, false);
  MarkUpdating(C, false);
  MarkUpdating(B, false);
  // A tabbed container the bar was a page of may be left with one page.
  if (pOldContainer != NULL && pOldDock != NULL && ::IsWindow(hWndOldDock) &&
      pOldDock->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
    static_cast<CExtDockBar*>(pOldDock)->RecalcDynamicLayout();
  CExtDockBar::CompactRings(pSite);
  if (CFrameWnd* pParentFrame = C->GetParentFrame()) pParentFrame->RecalcLayout(TRUE);
  C->RepositionChildWindow(-1, -1, true);
  C->InitNcButtons();
  C->LayoutNcButtons();
  pInner->PropagateDynamicLayout();
  SyncOleContainerFlags(pSite);
  return true;
}

bool CExtControlBar::DockIntoDropTarget(int nPercent, CExtControlBar* pTarget, UINT nSideID,
                                        bool /*bRecalc*/) {
  CExtControlBar* B = this;
  if (pTarget == NULL || pTarget->m_hWnd == NULL || B->m_hWnd == NULL) return true;
  CFrameWnd* pOwnFrame = B->GetParentFrame();
  if (pOwnFrame != NULL && pOwnFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)) &&
      B->IsInFloatingFrame() && g_DragState.m_pBar == B && ResolveDockingStyle() == 1)
    pOwnFrame->ShowWindow(SW_HIDE);
  CExtControlBar* T = pTarget;
  if (CExtDynTabControlBar* pContainer = PageContainerOf(T)) T = pContainer;
  CFrameWnd* pOldFrame = pOwnFrame != NULL && pOwnFrame != T->m_pDockSite ? pOwnFrame : NULL;
  const HWND hWndOldFrame = pOldFrame != NULL ? pOldFrame->m_hWnd : NULL;
  const HWND hWndTarget = T->m_hWnd;
  T->DockBesideBar(B, nSideID, nPercent);
  if (IsWindowObject(T, hWndTarget)) {
    if (CFrameWnd* pParentFrame = T->GetParentFrame()) pParentFrame->RecalcLayout(TRUE);
  }
  if (pOldFrame != NULL && IsWindowObject(pOldFrame, hWndOldFrame)) pOldFrame->RecalcLayout(TRUE);
  if (IsWindowObject(T, hWndTarget) && T->m_pDockSite != NULL) T->m_pDockSite->RecalcLayout(TRUE);
  SyncOleContainerFlags(B->GetDockSiteFrame());
  return true;
}

// Against a side of a target ----------------------------------------------------------------

bool CExtControlBar::DockIntoSide(CExtControlBar* pBar, bool bAlong, bool bBefore,
                                  CFrameWnd* pFrame, bool bRecalc) {
  if (CExtDynTabControlBar* pContainer = PageContainerOf(this))
    return pContainer->DockIntoSide(pBar, bAlong, bBefore, pFrame, bRecalc);
  if (pBar == NULL || m_hWnd == NULL) return false;
  InternalDraggingState_t S(pBar);
  S.m_pTarget = this;
  GetWindowRect(&S.m_rcArea);
  S.SetEmpty(false);
  S.m_nCursorHint = 0;
  S.m_nTabIndex = 0;
  // Codes by the target's side: along-before, along-after, across-before,
  // across-after.
  static const struct {
    UINT nSide;
    int nCodes[4];
  } kCodes[] = {
      {AFX_IDW_DOCKBAR_TOP, {3, 4, 2, 1}},    {AFX_IDW_DOCKBAR_BOTTOM, {3, 4, 1, 2}},
      {AFX_IDW_DOCKBAR_LEFT, {1, 2, 4, 3}},   {AFX_IDW_DOCKBAR_RIGHT, {1, 2, 3, 4}},
      {AFX_IDW_DOCKBAR_FLOAT, {1, 2, 3, 4}},
  };
  const UINT nSide = GetDockSideId();
  S.m_nCode = 0;
  for (const auto& row : kCodes)
    if (row.nSide == nSide) S.m_nCode = row.nCodes[(bAlong ? 0 : 2) + (bBefore ? 0 : 1)];
  const bool bResult = ApplyDragState(S, true);
  if (pFrame == NULL) pFrame = pBar->GetDockSiteFrame();
  if (pFrame != NULL && ::IsWindow(pFrame->GetSafeHwnd())) {
    if (bRecalc)
      pFrame->RecalcLayout(TRUE);
    else
      pFrame->DelayRecalcLayout(TRUE);
    SyncOleContainerFlags(pFrame);
  }
  return bResult;
}

// Into a tabbed container -------------------------------------------------------------------------

bool CExtControlBar::DockIntoTabbedContainer(CExtControlBar* pBar, int nIndex, CFrameWnd* pFrame,
                                             bool bRecalc) {
  CExtControlBar* T = this;
  CExtControlBar* B = pBar;
  if (B == NULL || B == T || T->m_hWnd == NULL || B->m_hWnd == NULL) return false;
  if (!T->CanTabWith(B) || !B->CanTabWith(T) || T->IsFixedSizeBar() || T->IsFixedSizeLayout() ||
      B->IsFixedSizeBar() || B->IsFixedSizeLayout())
    return false;
  if (pFrame == NULL) pFrame = T->GetDockSiteFrame();
  CFrameWnd* pSite = T->GetDockSiteFrame();

  if (T->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))) {
    CExtDynTabControlBar* C = static_cast<CExtDynTabControlBar*>(T);
    CFrameWnd* pOldFrame = B->GetParentFrame();
    const HWND hWndOldFrame = pOldFrame != NULL ? pOldFrame->m_hWnd : NULL;
    CDockBar* pOldDock = B->m_pDockBar;
    const HWND hWndOldDock = pOldDock != NULL ? pOldDock->m_hWnd : NULL;
    const HWND hWndB = B->m_hWnd;
    MarkUpdating(T, true);
    MarkUpdating(B, true);
    if (B->m_pDockBar != NULL && pOldFrame != NULL) pOldFrame->DelayRecalcLayout();
    C->InsertBar(B, nIndex, false);
    if (nIndex == -1) nIndex = C->GetTabCount() - 1;
    C->SelectVisibleTab(nIndex, true, false);
    C->RepositionChildWindow(-1, -1, false);
    if (CFrameWnd* pParentFrame = C->GetParentFrame()) {
      if (bRecalc)
        pParentFrame->RecalcLayout(TRUE);
      else
        pParentFrame->DelayRecalcLayout(TRUE);
    }
    if (B->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))) {
      // Its pages went over: the emptied container goes.
      if (CFrameWnd* pBSite = B->m_pDockSite) pBSite->RemoveControlBar(B);
      if (B->m_pDockBar != NULL && ::IsWindow(B->m_pDockBar->GetSafeHwnd()))
        B->m_pDockBar->RemoveControlBar(B, -1, 0);
      B->m_pDockBar = NULL;
      B->DestroyWindow();
    } else {
      B->RepositionChildWindow(-1, -1, false);
    }
    const bool bBAlive = IsWindowObject(B, hWndB);
    MarkUpdating(T, false);
    if (bBAlive) MarkUpdating(B, false);
    // A tabbed container B was a page of may be left with one page.
    if (pOldDock != NULL && IsWindowObject(pOldDock, hWndOldDock) && pOldDock != C->GetInnerDockBar() &&
        pOldDock->IsKindOf(RUNTIME_CLASS(CExtDockDynBar)))
      static_cast<CExtDockBar*>(pOldDock)->RecalcDynamicLayout();
    if (bRecalc) {
      if (pSite != NULL) CExtDockBar::CompactRings(pSite);
      if (pOldFrame != NULL && IsWindowObject(pOldFrame, hWndOldFrame)) pOldFrame->RecalcLayout(TRUE);
    }
    if (bBAlive) SyncOleContainerFlags(B->GetDockSiteFrame());
    if (bRecalc) C->RepositionChildWindow(-1, -1, true);
    return true;
  }

  if (CExtDynTabControlBar* pContainer = PageContainerOf(T))
    return pContainer->DockIntoTabbedContainer(B, nIndex, pFrame, bRecalc);

  // A new tabbed container takes T's place.
  CDockBar* D = T->m_pDockBar;
  if (D == NULL || D->GetSafeHwnd() == NULL || D->FindBar(T) <= 0 || pSite == NULL) return false;
  CDockBar* pOldDock = B->m_pDockBar;
  const HWND hWndOldDock = pOldDock != NULL ? pOldDock->m_hWnd : NULL;
  const bool bOldExtDock = pOldDock != NULL && pOldDock->IsKindOf(RUNTIME_CLASS(CExtDockBar));
  CFrameWnd* pOldFrame = B->GetParentFrame();
  const HWND hWndOldFrame = pOldFrame != NULL ? pOldFrame->m_hWnd : NULL;
  CRect rcT;
  T->GetWindowRect(&rcT);
  D->ScreenToClient(&rcT);
  const DWORD dwBarStyle = T->m_dwStyle;
  const DWORD dwWndStyle = T->GetStyle();
  const UINT nSide = T->GetDockSideId();

  CreateTabbedBarQuery_t query(pFrame, bRecalc);
  if (pFrame != NULL)
    pFrame->SendMessage(g_nMsgCreateTabbedBar, reinterpret_cast<WPARAM>(&query), 0);
  CExtDynTabControlBar* C = query.m_pBar != NULL ? query.m_pBar : new CExtDynTabControlBar;
  const DWORD dwStyle = (dwWndStyle & ~DWORD(CBRS_FLOATING)) | (dwBarStyle & CBRS_ALIGN_ANY) |
                        CBRS_GRIPPER | CBRS_BORDER_ANY | CBRS_TOOLTIPS;
  if (!C->Create(NULL, pSite, nSide, dwStyle)) return false;

  CExtDockDynBar* pInner = C->GetInnerDockBar();
  C->m_pDockSite = pSite;
  C->m_pDockBar = D;
  C->EnableDocking(CBRS_ALIGN_ANY);
  D->m_arrBars[D->FindBar(T)] = C;
  T->m_pDockBar = pInner;
  pInner->m_bFloating = FALSE;
  if (D->m_bFloating) C->m_dwStyle |= CBRS_FLOATING;
  T->m_dwStyle &= ~DWORD(CBRS_FLOATING);
  pInner->m_dwStyle &= ~DWORD(CBRS_FLOATING);
  MarkUpdating(T, true);
  MarkUpdating(C, true);
  MarkUpdating(B, true);

  C->SetParent(D);
  T->SetParent(pInner);
  pInner->m_arrBars.RemoveAll();
  pInner->m_arrBars.Add(NULL);
  pInner->m_arrBars.Add(T);
  pInner->m_arrBars.Add(NULL);
  C->m_sizeDockedH = T->m_sizeDockedH;
  C->m_sizeDockedV = T->m_sizeDockedV;
  C->m_sizeFloated = T->m_sizeFloated;
  C->MoveWindow(&rcT, FALSE);
  C->ShowWindow(SW_SHOWNA);
  T->SetWindowPos(NULL, 0, 0, rcT.Width(), rcT.Height(),
                  SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  C->InsertBarTab(T, -1, false, false);
  C->InsertBar(B, -1, false);

  MarkUpdating(T, false);
  MarkUpdating(C, false);
  MarkUpdating(B, false);
  if (bOldExtDock && IsWindowObject(pOldDock, hWndOldDock))
    static_cast<CExtDockBar*>(pOldDock)->RecalcDynamicLayout();
  CExtDockBar::RemovePlaceholderEverywhere(pSite, T, NULL);
  CExtDockBar::RemovePlaceholderEverywhere(pSite, B, NULL);
  CExtDockBar::CompactRings(pSite);
  if (CExtDockDynTabBar* pTabInner = C->GetInnerTabBar()) pTabInner->LayoutPages(true);
  C->SelectVisibleTab(0, true, false);
  C->RepositionChildWindow(-1, -1, true);

  CFrameWnd* pParentFrame = C->GetParentFrame();
  const bool bInMiniFrame = pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd));
  if (!bInMiniFrame && !bRecalc) {
    SyncOleContainerFlags(pSite);
    return true;
  }
  C->InitNcButtons();
  C->LayoutNcButtons();
  if (pParentFrame != NULL) {
    if (pParentFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
      pParentFrame->RecalcLayout();
    else
      pParentFrame->DelayRecalcLayout();
    if (bInMiniFrame) {
      if (pSite->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
        pSite->RecalcLayout();
      else
        pSite->DelayRecalcLayout();
    }
  }
  if (bRecalc && pOldFrame != NULL && pOldFrame != pParentFrame &&
      IsWindowObject(pOldFrame, hWndOldFrame))
    pOldFrame->RecalcLayout(TRUE);
  SyncOleContainerFlags(pSite);
  return true;
}
