// CExtControlBar: where a bar is (dock side, floating, caption), showing and
// hiding it through its frame, the frame's veto on focus changes, status
// prompts and context help.
#include "classlib/CDockContext.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "classlib/CStatusBar.h"
#include "classlib/CWinApp.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CExtCustomizeToolbarsListBox.h"
#include "uilib/docking/CExtControlBar.h"

#include "classlib/CStatusBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <commctrl.h>

namespace {
bool IsSideDockBarId(UINT nID) {
  return nID >= AFX_IDW_DOCKBAR_TOP && nID <= AFX_IDW_DOCKBAR_BOTTOM;
}

// A floating frame of either kind: the class library's and the library's own,
// which stands on it.
bool IsMiniDockFrame(const CWnd* pWnd) {
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd));
}

}  // namespace

CFrameWnd* CExtControlBar::GetDockSiteFrame() const {
  if (m_pDockSite != NULL) return m_pDockSite;
  CFrameWnd* pFrame = m_hWnd != NULL ? GetParentFrame() : NULL;
  if (pFrame != NULL && IsMiniDockFrame(pFrame)) pFrame = pFrame->GetParentFrame();
  return pFrame;
}

UINT CExtControlBar::GetDockSideId() const {
  HWND hWndHolder = m_pDockBar != NULL ? m_pDockBar->GetSafeHwnd() : ::GetParent(GetSafeHwnd());
  if (hWndHolder == NULL || !::IsWindow(hWndHolder)) return AFX_IDW_DOCKBAR_FLOAT;
  CWnd* pHolder = CWnd::FromHandlePermanent(hWndHolder);
  if (pHolder == NULL || !pHolder->IsKindOf(RUNTIME_CLASS(CDockBar))) return AFX_IDW_DOCKBAR_FLOAT;
  return static_cast<UINT>(::GetDlgCtrlID(hWndHolder));
}

bool CExtControlBar::IsBottomDocked() const {
  if (m_pDockSite == NULL) return (m_dwStyle & (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)) != 0;
  return GetDockSideId() == AFX_IDW_DOCKBAR_BOTTOM;
}

bool CExtControlBar::IsLeftDocked() const {
  if (m_pDockSite == NULL) return (m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)) != 0;
  return GetDockSideId() == AFX_IDW_DOCKBAR_LEFT;
}

bool CExtControlBar::IsRightDocked() const {
  if (m_pDockSite == NULL) return (m_dwStyle & (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)) != 0;
  return GetDockSideId() == AFX_IDW_DOCKBAR_RIGHT;
}

bool CExtControlBar::IsHorzDocked() const {
  if (m_pDockSite == NULL) return (m_dwStyle & 0xAA00) != 0;
  const UINT nID = GetDockSideId();
  return nID == AFX_IDW_DOCKBAR_TOP || nID == AFX_IDW_DOCKBAR_BOTTOM;
}

bool CExtControlBar::IsVertDocked() const {
  if (m_pDockSite == NULL) return (m_dwStyle & 0x5500) != 0;
  const UINT nID = GetDockSideId();
  return nID == AFX_IDW_DOCKBAR_LEFT || nID == AFX_IDW_DOCKBAR_RIGHT;
}

bool CExtControlBar::IsSideDocked() const {
  return m_pDockSite == NULL || IsSideDockBarId(GetDockSideId());
}

bool CExtControlBar::IsInFloatingFrame() const {
  return m_pDockSite != NULL && !IsSideDockBarId(GetDockSideId()) && m_hWnd != NULL &&
         GetParentFrame() != NULL;
}

bool CExtControlBar::QueryGripper(bool* pbCaptionOnTop, bool* pbSecond) const {
  if (pbCaptionOnTop != NULL) *pbCaptionOnTop = false;
  if (pbSecond != NULL) *pbSecond = false;
  if (!::IsWindow(GetSafeHwnd()) || (m_dwStyle & CBRS_GRIPPER) == 0 || IsInFloatingFrame())
    return false;
  CFrameWnd* pParentFrame = GetParentFrame();
  if (pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)) &&
      IsSoleBarOfMiniFrame())
    return false;
  if (!IsAutoHidden() && m_pDockBar != NULL && m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynTabBar)))
    return false;
  if (pbCaptionOnTop != NULL)
    *pbCaptionOnTop = (m_nStateFlagsEx & STATE_CAPTION_ON_TOP) != 0 || IsVertDocked();
  if (pbSecond != NULL) *pbSecond = true;
  return true;
}

bool CExtControlBar::IsSoleBarOfMiniFrame() const {
  if (m_pDockSite == NULL || m_hWnd == NULL || !IsWindowVisible() || IsFixedSizeBar())
    return false;
  CFrameWnd* pParentFrame = GetParentFrame();
  if (pParentFrame == NULL || !(pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)) ||
                                IsMiniDockFrame(pParentFrame)))
    return false;
  for (POSITION pos = m_pDockSite->m_listControlBars.GetHeadPosition(); pos != NULL;) {
    CControlBar* pOther = static_cast<CControlBar*>(m_pDockSite->m_listControlBars.GetNext(pos));
    if (pOther == this || !pOther->IsKindOf(RUNTIME_CLASS(CExtControlBar))) continue;
    CExtControlBar* pBar = static_cast<CExtControlBar*>(pOther);
    if (pBar->m_hWnd == NULL || !pBar->IsWindowVisible() || pBar->IsFixedSizeBar()) continue;
    if (pBar->GetParentFrame() != pParentFrame) continue;
    if (pBar->m_pDockBar == NULL || !::IsWindow(pBar->m_pDockBar->GetSafeHwnd()) ||
        !pBar->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)) ||
        pBar->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynTabBar)))
      continue;
    return false;
  }
  return true;
}

bool CExtControlBar::IsMinimizedInRow() const {
  if (IsVertDocked()) return m_sizeDockedV.cy == GetMinHeight();
  if (IsHorzDocked()) return m_sizeDockedH.cx == GetMinWidth();
  return false;
}

// Frame requests --------------------------------------------------------------------

void CExtControlBar::RequestFrameRecalc() {
  if ((m_nStateFlagsEx & STATE_FRAME_LAYOUT) == 0 || IsFixedMode() || m_hWnd == NULL) return;
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd())) return;
  HWND hWndTop = GetNonChildAncestor(m_hWnd);
  if (hWndTop != NULL && ::IsIconic(hWndTop)) return;
  bool bDeferred = false;
  if (IsFixedSizeBar() && IsInFloatingFrame() && !LookupDeferredRecalcFrame(pFrame, bDeferred) &&
      pFrame->IsWindowVisible()) {
    pFrame->RecalcLayout();
    return;
  }
  pFrame->DelayRecalcLayout(TRUE);
}

void CExtControlBar::RefreshNcFrame() {
  if (m_hWnd != NULL && IsWindowVisible())
    ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CExtControlBar::RefreshAllFrameBars(CFrameWnd* pFrame) {
  if (pFrame == NULL) return;
  for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;) {
    CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
    if (pBar->m_hWnd == NULL || pBar->m_pDockSite == NULL || pBar->IsDockBar()) continue;
    if (pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)) &&
        (static_cast<CExtControlBar*>(pBar)->m_nStateFlagsEx & STATE_NO_REFRESH_ALL) != 0)
      continue;
    ::SetWindowPos(pBar->m_hWnd, NULL, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->Invalidate();
  }
}

void CExtControlBar::RepositionChildWindow(int cx, int cy, bool bRepaint) {
  if ((m_nTrackingFlags & TRACK_CHILD_FOLLOWS) == 0 || m_hWnd == NULL) return;
  CRect rcTarget(0, 0, cx, cy);
  if (cx < 0 || cy < 0) GetClientRect(&rcTarget);
  if (IsInFloatingFrame()) rcTarget.DeflateRect(1, 1);
  HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD);
  if (hWndChild == NULL) return;
  CRect rcChild;
  ::GetWindowRect(hWndChild, &rcChild);
  ScreenToClient(&rcChild);
  if (rcChild != rcTarget)
    ::MoveWindow(hWndChild, rcTarget.left, rcTarget.top, rcTarget.Width(), rcTarget.Height(),
                 bRepaint ? TRUE : FALSE);
}

void CExtControlBar::ShowBarViaFrame(bool bShow, bool bDelay, bool /*bActiveTabOnly*/) {
  CFrameWnd* pFrame = GetDockSiteFrame();
  if (pFrame != NULL) pFrame->ShowControlBar(this, bShow, bDelay);
}

void CExtControlBar::ToggleBarVisibility(bool bHideIfVisible) {
  if (m_hWnd == NULL) return;
  CFrameWnd* pFrame = GetDockSiteFrame();
  const bool bVisible = IsVisible() != FALSE;
  if (IsFixedSizeLayout() || (bVisible && bHideIfVisible)) {
    if (pFrame != NULL) pFrame->ShowControlBar(this, !bVisible, FALSE);
  } else if (IsAutoHidden()) {
    // An auto-hidden bar is shown by its tab: selecting the tab slides the
    // bar out, unless the slider shows it already.
    INT nTab = -1;
    CExtDynAutoHideArea* pArea = CExtDynAutoHideArea::FindBarTab(this, &nTab);
    CExtDynAutoHideSlider* pSlider = pArea != NULL ? pArea->GetSlider() : NULL;
    if (pSlider != NULL && pSlider->GetSafeHwnd() != NULL &&
        CExtDynAutoHideSlider::FindShowingSlider(this) == NULL) {
      pArea->SelectItem(nTab, true, true);
      if (CExtDynAutoHideSlider::FindShowingSlider(this) == pSlider &&
          QueryFocusChangingEnabled(this, pSlider->m_hWnd))
        pSlider->SetFocus();
    }
  } else {
    // A hidden bar shows; a shown one asked to show comes forward as a
    // hidden one does: its page selected, its floating frame on top.
    if (!bVisible) {
      SetLayoutResetPending(true);
      // Its window's move lays its row out again and, in a floating frame,
      // recalculates the frame (UpdateDockedLayout).
      if (pFrame != NULL) pFrame->ShowControlBar(this, TRUE, FALSE);
    }
    CExtDynTabControlBar* pContainer = GetTabbedContainer();
    if (pContainer != NULL && pContainer != this) {
      // The container keeps the size it shows now, whichever page it shows.
      CRect rcContainer;
      pContainer->GetWindowRect(&rcContainer);
      pContainer->m_sizeDockedH = pContainer->m_sizeDockedV = pContainer->m_sizeFloated = rcContainer.Size();
      if (pContainer->m_pDockContext != NULL) pContainer->m_pDockContext->m_sizeFloat = rcContainer.Size();
      pContainer->SelectPage(this);
      pContainer->SetLayoutResetPending(true);
    }
    CFrameWnd* pParentFrame = GetParentFrame();
    if (IsMiniDockFrame(pParentFrame))
      pParentFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (pFrame != NULL) pFrame->DelayRecalcLayout(TRUE);
    HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD);
    HWND hWndFocus = hWndChild != NULL ? hWndChild : m_hWnd;
    if (QueryFocusChangingEnabled(this, hWndFocus)) ::SetFocus(hWndFocus);
  }
  SetTimer(TIMER_TOGGLE_SWALLOW, 150, NULL);
}

bool CExtControlBar::ToggleFrameBarById(CFrameWnd* pFrame, UINT nID, bool bArgument) {
  if (pFrame == NULL) return false;
  CControlBar* pBar = pFrame->GetControlBar(nID);
  if (pBar == NULL) return false;
  if (pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar))) {
    static_cast<CExtControlBar*>(pBar)->ToggleBarVisibility(bArgument);
    return true;
  }
  pFrame->ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
  return true;
}

bool CExtControlBar::QueryFocusChangingEnabled(CWnd* pWndReceiver, CExtControlBar* pBar,
                                               HWND hWndNewFocus) {
  if (pWndReceiver == NULL || pWndReceiver->GetSafeHwnd() == NULL) return true;
  QueryFocusChangingEnabled_t query(pBar, hWndNewFocus);
  ::SendMessageA(pWndReceiver->GetSafeHwnd(), g_nMsgQueryFocusChangingEnabled,
                 reinterpret_cast<WPARAM>(&query), 0);
  return query.m_bAnswer;
}

bool CExtControlBar::QueryFocusChangingEnabled(CExtControlBar* pBar, HWND hWndNewFocus) {
  if (pBar == NULL) return true;
  CWnd* pReceiver = pBar->GetDockSiteFrame();
  if (pReceiver == NULL && pBar->m_hWnd != NULL) pReceiver = pBar->GetParent();
  return QueryFocusChangingEnabled(pReceiver, pBar, hWndNewFocus);
}

void CExtControlBar::UpdateDockedLayout() {
  const int nHint = m_nRedistributionHint;
  m_nRedistributionHint = 0;
  if ((m_pDockBar == NULL && !IsFixedMode()) || IsAutoHidden() || GetDraggedBar() != NULL ||
      IsFixedSizeBar() || m_pDockSite == NULL || m_pDockBar == NULL ||
      IsDockSiteInPrintPreview() || (m_nTrackingFlags & TRACK_UPDATING_LAYOUT) != 0)
    return;
  m_nTrackingFlags |= TRACK_UPDATING_LAYOUT;
  m_nRedistributionHint = nHint;
  RedistributeRowSpace();
  CFrameWnd* pParentFrame = GetParentFrame();
  if (pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)))
    pParentFrame->RecalcLayout();
  m_nTrackingFlags &= ~BYTE(TRACK_UPDATING_LAYOUT);
}

void CExtControlBar::RunCmdUIUpdate(bool bDisableIfNoHandler) {
  if ((m_nStateFlagsEx & STATE_UPDATING_OR_CLOSING) != 0 || m_hWnd == NULL) return;
  m_nStateFlagsEx |= STATE_UPDATING_OR_CLOSING;
  OnUpdateCmdUI(IsFixedMode() ? NULL : GetDockSiteFrame(), bDisableIfNoHandler ? TRUE : FALSE);
  m_nStateFlagsEx &= ~BYTE(STATE_UPDATING_OR_CLOSING);
}

void CExtControlBar::UpdateChildBarsCmdUI(CWnd* pParent, bool bDisableIfNoHandler) {
  if (pParent == NULL || pParent->GetSafeHwnd() == NULL) return;
  for (HWND hWnd = ::GetWindow(pParent->GetSafeHwnd(), GW_CHILD); hWnd != NULL;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
      static_cast<CExtControlBar*>(pWnd)->RunCmdUIUpdate(bDisableIfNoHandler);
  }
}

// Frame state ----------------------------------------------------------------------

bool CExtControlBar::IsCustomizeModeActive() const {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  return pSite != NULL && pSite->IsCustomizeMode();
}

bool CExtControlBar::AttachToCustomizeSite(CExtCustomizeSite* pSite) {
  if (pSite == NULL || (m_nOwnershipFlags & OWNERSHIP_CUSTOMIZABLE) == 0) return false;
  // The site keeps records of tool bars only.
  if (!IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) return false;
  return pSite->RegisterBar(static_cast<CExtToolControlBar*>(this));
}

bool CExtControlBar::AttachToCustomizeSite(CExtCustomizeToolbarsListBox& wndList) {
  if ((m_nOwnershipFlags & OWNERSHIP_CUSTOMIZABLE) == 0) return false;
  return wndList.AddBarRow(this, NULL) >= 0;
}

bool CExtControlBar::IsInContextHelpMode(HWND hWnd) {
  if (hWnd == NULL || !::IsWindow(hWnd)) return false;
  CWnd* pWnd = CWnd::FromHandle(hWnd);
  CFrameWnd* pFrame = pWnd->IsFrameWnd() ? static_cast<CFrameWnd*>(pWnd) : pWnd->GetParentFrame();
  for (; pFrame != NULL; pFrame = pFrame->GetParentFrame()) {
    if (!pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd))) continue;
    if (pFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd))) continue;
    if (pFrame->m_bHelpMode) return true;
  }
  return false;
}

// The class library offers neither print preview nor documents with embedded
// OLE items (nothing built on it asks for them), so no frame is ever in either
// state.
bool CExtControlBar::IsFrameInPrintPreview(CFrameWnd* /*pFrame*/) { return false; }
bool CExtControlBar::HasInPlaceActiveItem(CFrameWnd* /*pFrame*/) { return false; }

bool CExtControlBar::IsDockSiteInPrintPreview() const {
  return !IsFixedMode() && IsFrameInPrintPreview(m_pDockSite);
}


HWND CExtControlBar::GetNonChildAncestor(HWND hWnd) {
  while (hWnd != NULL && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) != 0) {
    HWND hWndParent = ::GetParent(hWnd);
    if (hWndParent == NULL) break;
    hWnd = hWndParent;
  }
  return hWnd;
}

CExtControlBar* CExtControlBar::FindBarByLookupKey(CFrameWnd* pFrame, int nKey) {
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || nKey == 0) return NULL;
  for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;) {
    CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
    if (pBar->IsDockBar() || !pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar))) continue;
    if (static_cast<CExtControlBar*>(pBar)->GetLookupKey() == nKey)
      return static_cast<CExtControlBar*>(pBar);
  }
  return NULL;
}

LRESULT CExtControlBar::SendStatusMessage(HWND hWnd, UINT nStringId) {
  if (hWnd == NULL || !::IsWindow(hWnd)) return 0;
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(hWnd);
  if (pSite != NULL && pSite->IsCustomizeMode()) nStringId = AFX_IDS_IDLEMESSAGE;
  HWND hWndTarget = hWnd;
  CWnd* pWnd = CWnd::FromHandle(hWnd);
  if (pWnd->IsFrameWnd()) {
    if (IsMiniDockFrame(pWnd)) {
      CFrameWnd* pOuter = pWnd->GetParentFrame();
      if (pOuter != NULL) hWndTarget = pOuter->GetSafeHwnd();
    }
  } else if ((::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) != 0) {
    CFrameWnd* pFrame = pWnd->GetParentFrame();
    if (pFrame != NULL) hWndTarget = pFrame->GetSafeHwnd();
  }
  if (g_bStatusTextFromCommands != 0 && nStringId != AFX_IDS_IDLEMESSAGE) {
    LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(hWnd);
    CExtCmdItem* pCmdItem =
        lpszProfile != NULL ? g_CmdManager->FindCommand(lpszProfile, nStringId) : NULL;
    HWND hWndStatus = pCmdItem != NULL ? ::GetDlgItem(hWndTarget, AFX_IDW_STATUS_BAR) : NULL;
    CWnd* pStatus = hWndStatus != NULL ? CWnd::FromHandlePermanent(hWndStatus) : NULL;
    if (pStatus != NULL && pStatus->IsKindOf(RUNTIME_CLASS(CStatusBar))) {
      // The command's own status text goes straight into the pane of id 0.
      CStatusBar* pStatusBar = static_cast<CStatusBar*>(pStatus);
      const int nIndex = pStatusBar->CommandToIndex(0);
      if (nIndex < 0) return -1;
      return pStatusBar->SetPaneText(nIndex, pCmdItem->m_sTipStatus);
    }
  }
  return ::SendMessageA(hWndTarget, WM_SETMESSAGESTRING, nStringId, 0);
}
