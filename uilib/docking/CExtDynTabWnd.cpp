// CExtDynTabWnd: the tab strip of a tabbed container.
#include "uilib/docking/CExtDynTabWnd.h"

#include "classlib/CWinApp.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

IMPLEMENT_DYNCREATE(CExtDynTabWnd, CExtTabWnd)

namespace {
// One text buffer serves every container strip.
CString g_strTabText;
constexpr DWORD kTrackStripMenu = 0x800;
}  // namespace

CExtDynTabWnd::CExtDynTabWnd() : m_dropTarget(this), m_nDraggedTabIndex(-1) {}
CExtDynTabWnd::~CExtDynTabWnd() {}

CExtDynTabControlBar* CExtDynTabWnd::GetContainer() const {
  if (m_hWnd == NULL) return NULL;
  CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
  return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))
             ? static_cast<CExtDynTabControlBar*>(pParent)
             : NULL;
}

int CExtDynTabWnd::GetBarTabIndex(CExtControlBar* pBar) const {
  if (pBar == NULL) return -1;
  return FindItemByLParam(reinterpret_cast<LPARAM>(pBar), -1, true, true);
}

bool CExtDynTabWnd::IsTemporaryTab(int nIndex) const {
  const TAB_ITEM_INFO* pTii = GetItem(nIndex);
  return pTii != NULL && (pTii->GetItemStyle() & ITEM_TEMPORARY) != 0;
}

bool CExtDynTabWnd::HasTemporaryTabs() const {
  for (int i = 0; i < GetItemCount(); ++i)
    if (IsTemporaryTab(i)) return true;
  return false;
}

void CExtDynTabWnd::RestoreDraggedTab(CExtControlBar* pBar) {
  const int nIndex = GetBarTabIndex(pBar);
  if (m_nDraggedTabIndex >= 0 && nIndex != m_nDraggedTabIndex) {
    if (nIndex >= 0) RemoveItems(nIndex, 1, false);
    if (CExtDynTabControlBar* pContainer = GetContainer())
      pContainer->InsertBarTab(pBar, m_nDraggedTabIndex, false, false);
  }
  m_nDraggedTabIndex = -1;
  RefreshStrip(true);
}

// OLE drags ----------------------------------------------------------------------------------

DROPEFFECT CExtDynTabWnd::HandleOleDragOver(CPoint ptClient) {
  if (m_hWnd == NULL) return DROPEFFECT_NONE;
  // A command dragged by the customize site keeps the tabs still, as does
  // customize mode.
  if (IsInCustomizeMode(m_hWnd)) return DROPEFFECT_NONE;
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  if (pSite != NULL && pSite->GetDraggedNode() != NULL) return DROPEFFECT_NONE;
  const INT nHit = HitTest(ptClient);
  if (nHit < 0 || IsTemporaryTab(nHit)) return DROPEFFECT_NONE;
  CExtControlBar* pBar = reinterpret_cast<CExtControlBar*>(GetItemLParam(nHit));
  if (pBar == NULL) return DROPEFFECT_NONE;
  const int nDelay = pBar->GetTabActivationDelay();
  if (nDelay < 0) return DROPEFFECT_NONE;
  if (nDelay > 0) {
    if (GetPendingHoverSelect() != nHit) StartDelayedSelect(nHit, static_cast<UINT>(nDelay));
  } else if (GetSelectedIndex() != nHit) {
    SelectItem(nHit, true, true);
  }
  return DROPEFFECT_NONE;
}

DROPEFFECT CExtDynTabWnd::CDynDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject,
                                                      DWORD dwKeyState, CPoint point) {
  return OnDragOver(pWnd, pDataObject, dwKeyState, point);
}

DROPEFFECT CExtDynTabWnd::CDynDropTarget::OnDragOver(CWnd* /*pWnd*/, COleDataObject* /*pDataObject*/,
                                                     DWORD /*dwKeyState*/, CPoint point) {
  return m_pStrip != NULL ? m_pStrip->HandleOleDragOver(point) : DROPEFFECT_NONE;
}

// Keyboard -----------------------------------------------------------------------------------

bool CExtDynTabWnd::StepSelection(bool bForward) {
  const int nCount = GetItemCount();
  const int nSel = GetSelectedIndex();
  if (nCount == 0 || GetVisibleItemCount() == 0 || nSel < 0) return false;
  for (int nStep = 1; nStep < nCount; ++nStep) {
    const int i = ((bForward ? nSel + nStep : nSel - nStep) % nCount + nCount) % nCount;
    const TAB_ITEM_INFO* pTii = GetItem(i);
    if (pTii == NULL || !pTii->IsVisible() || IsTemporaryTab(i)) continue;
    CExtControlBar* pBar = reinterpret_cast<CExtControlBar*>(pTii->GetLParam());
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL ||
        (pBar->GetStyle() & WS_VISIBLE) == 0)
      continue;
    CWnd::CancelToolTips();
    SelectItem(i, true, true);
    break;
  }
  return true;
}

BOOL CExtDynTabWnd::PreTranslateMessage(MSG* pMsg) {
  if (CExtControlBar::g_bTabKeyboardSwitch != 0 && pMsg->message == WM_KEYDOWN &&
      (pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT) &&
      (::GetKeyState(VK_CONTROL) & 0x8000) != 0 && (::GetKeyState(VK_SHIFT) & 0x8000) == 0 &&
      (::GetKeyState(VK_MENU) & 0x8000) == 0) {
    if (StepSelection(pMsg->wParam == VK_NEXT)) return TRUE;
  }
  return CExtTabWnd::PreTranslateMessage(pMsg);
}

// Items -----------------------------------------------------------------------------------------

LPCTSTR CExtDynTabWnd::GetItemText(const TAB_ITEM_INFO* pTii) {
  CExtControlBar* pBar = pTii != NULL ? reinterpret_cast<CExtControlBar*>(pTii->GetLParam()) : NULL;
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return CExtTabWnd::GetItemText(pTii);
  g_strTabText = pBar->GetCaptionText();
  return g_strTabText;
}

CExtCmdIcon* CExtDynTabWnd::GetItemIcon(const TAB_ITEM_INFO* pTii) {
  CExtControlBar* pBar = pTii != NULL ? reinterpret_cast<CExtControlBar*>(pTii->GetLParam()) : NULL;
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return NULL;
  LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(m_hWnd);
  if (lpszProfile == NULL) return NULL;
  return g_CmdManager->FindCommandIcon(lpszProfile, static_cast<UINT>(pBar->GetDlgCtrlID()));
}

void CExtDynTabWnd::PaintItem(CDC& dc, const CRect& rcTabItemsArea, INT nIndex,
                              TAB_ITEM_INFO* pTii, bool bTopLeft, bool bHorizontal,
                              bool bSelected, bool bCenteredText, bool bGroupedMode,
                              bool bInGroupActive, bool bInvertedVerticalText,
                              const CRect& rcItem, const CSize& sizeText, CFont* pFont,
                              LPCTSTR lpszText, CExtCmdIcon* pIcon) {
  // While a preview shows, the first preview tab is the selected one.
  if (HasTemporaryTabs()) {
    if (IsTemporaryTab(nIndex)) {
      const TAB_ITEM_INFO* pPrev = pTii->GetPrev();
      bSelected = pPrev == NULL || (pPrev->GetItemStyle() & ITEM_TEMPORARY) == 0;
    } else {
      bSelected = false;
    }
  }
  CExtTabWnd::PaintItem(dc, rcTabItemsArea, nIndex, pTii, bTopLeft, bHorizontal, bSelected,
                        bCenteredText, bGroupedMode, bInGroupActive, bInvertedVerticalText, rcItem,
                        sizeText, pFont, lpszText, pIcon);
}

bool CExtDynTabWnd::NotifySelectionChange(INT nOldIndex, INT nNewIndex, bool bQuery) {
  CExtDynTabControlBar* pContainer = GetContainer();
  if (bQuery) {
    if (pContainer != NULL && !pContainer->OnTabSelectionChange(nOldIndex, nNewIndex, true))
      return false;
    return CExtTabWnd::NotifySelectionChange(nOldIndex, nNewIndex, true);
  }
  if (pContainer == NULL) return true;
  CExtControlBar* pPage = pContainer->GetPageBar(nNewIndex, true);
  if (pPage != NULL && GetVisibleItemCount() > 0 && pPage->GetSafeHwnd() != NULL) {
    CExtDockBar* pDock = pPage->m_pDockBar != NULL && pPage->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar))
                             ? static_cast<CExtDockBar*>(pPage->m_pDockBar)
                             : NULL;
    const bool bWasSuspended = pDock != NULL && pDock->IsDynamicLayoutSuspended();
    if (pDock != NULL && !bWasSuspended) pDock->CExtDockBar::SuspendDynamicLayout(true);
    pPage->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (CExtControlBar::QueryFocusChangingEnabled(pPage, pPage->m_hWnd)) pPage->SetFocus();
    if (pDock != NULL && !bWasSuspended) pDock->CExtDockBar::SuspendDynamicLayout(false);
    pContainer->RefreshNcFrame();
    if (CExtDockDynTabBar* pInner = pContainer->GetInnerTabBar()) pInner->LayoutPages(true);
    CString strText;
    pPage->GetWindowText(strText);
    pContainer->SetWindowText(strText);
    if (pContainer->m_pDockBar != NULL) pContainer->m_pDockBar->SetWindowText(strText);
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
      pFrame->SendMessage(WM_NCPAINT);
  }
  return pContainer->OnTabSelectionChange(nOldIndex, nNewIndex, false);
}

// Mouse ---------------------------------------------------------------------------------------

bool CExtDynTabWnd::HandleItemClick(INT nIndex, bool bPressed, UINT nMouseButton, UINT nKeyFlags) {
  if (nMouseButton != MOUSE_LEFT) return false;
  return CExtTabWnd::HandleItemClick(nIndex, bPressed, nMouseButton, nKeyFlags);
}

bool CExtDynTabWnd::CanDragItem(INT nIndex) const {
  // The strip's drag is the page's drag out of the container.
  return const_cast<CExtDynTabWnd*>(this)->DragPageOut(nIndex);
}

bool CExtDynTabWnd::TrackMouse(INT /*nIndex*/) { return false; }

bool CExtDynTabWnd::DragPageOut(INT nIndex) {
  CExtDynTabControlBar* pContainer = GetContainer();
  CExtControlBar* pPage = pContainer != NULL ? pContainer->GetPageBar(nIndex, true) : NULL;
  if (pPage == NULL || !pPage->IsDragAllowed()) return false;
  POINT pt;
  if (!::GetCursorPos(&pt)) return false;
  StopPushTracking(true);
  StopHoverTracking(true);
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (TAB_ITEM_INFO* pTii = GetItem(nIndex)) pTii->ModifyItemStyle(0, ITEM_TEMPORARY);
  const HWND hWndOwn = m_hWnd;
  pPage->TrackDragLoop(pt, CSize(0, 0), 1, 1);
  if (::IsWindow(hWndOwn) && CWnd::FromHandlePermanent(hWndOwn) == this) {
    for (int i = 0; i < GetItemCount(); ++i)
      if (TAB_ITEM_INFO* pTii = GetItem(i)) pTii->ModifyItemStyle(ITEM_TEMPORARY, 0);
    RefreshStrip(true);
  }
  return true;
}

// Context menu --------------------------------------------------------------------------------

void CExtDynTabWnd::OnContextMenu(CPoint ptScreen) {
  if (CExtControlBar::g_bBarsLayoutLocked != 0 || IsInCustomizeMode(m_hWnd) ||
      IsInContextHelpMode(m_hWnd))
    return;
  CExtDynTabControlBar* pContainer = GetContainer();
  CFrameWnd* pFrame = pContainer != NULL ? pContainer->GetDockSiteFrame() : NULL;
  if (pFrame == NULL) return;
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(pFrame->m_hWnd)) {
    delete pPopup;
    return;
  }
  CExtControlBar::POPUP_MENU_EVENT_DATA data(
      CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_TABBED_CONTAINER_CTX, pPopup, this, &ptScreen,
      WM_CONTEXTMENU);
  if (!data.SendToFrame(false)) {
    for (int i = 0; i < GetItemCount(); ++i) {
      CExtControlBar* pBar = pContainer->GetPageBar(i, true);
      if (pBar == NULL || (pBar->GetStateFlags() & CExtControlBar::STATE_IN_BARS_MENU) == 0)
        continue;
      pPopup->InsertCommand(static_cast<UINT>(pBar->GetDlgCtrlID()));
    }
  }
  data.SendToFrame(true);
  if (pPopup->GetItemCount() == 0) {
    delete pPopup;
    return;
  }
  if (CExtControlBar::QueryFocusChangingEnabled(pContainer, pFrame->m_hWnd)) pFrame->SetFocus();
  if (!pPopup->TrackAtPoint(kTrackStripMenu, ptScreen.x, ptScreen.y)) delete pPopup;
}

LRESULT CExtDynTabWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const LRESULT lResult = CExtTabWnd::WindowProc(message, wParam, lParam);
      if (lResult == -1) return -1;
      if (CExtControlBar::g_bTabStripDropTarget != 0) m_dropTarget.Register(this);
      return lResult;
    }
    case WM_LBUTTONDBLCLK: {
      CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      const INT nHit = HitTest(pt);
      CExtDynTabControlBar* pContainer = GetContainer();
      CExtControlBar* pPage = pContainer != NULL ? pContainer->GetPageBar(nHit, true) : NULL;
      if (pPage != NULL && pPage->CanToggleDocking()) {
        pPage->FloatAtLastPosition(CBRS_ALIGN_TOP);
        return 0;
      }
      return CWnd::DefWindowProc(message, wParam, lParam);
    }
    case WM_CONTEXTMENU: {
      CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      if (pt.x == -1 && pt.y == -1) ::GetCursorPos(&pt);
      OnContextMenu(pt);
      return 0;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_DESTROY:
      m_dropTarget.Revoke();
      break;
    default:
      break;
  }
  return CExtTabWnd::WindowProc(message, wParam, lParam);
}
