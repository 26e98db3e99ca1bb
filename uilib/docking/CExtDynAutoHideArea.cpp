// The auto-hide strip of a frame side: its tabs, the selection that shows a
// bar in the slider, the keyboard switch, the context menu and the strip's
// place in the frame's layout.
#include "uilib/docking/CExtDynAutoHideArea.h"

#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNAMIC(CExtDynAutoHideArea, CExtTabWnd)

namespace {

const UINT kSideIds[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                          AFX_IDW_DOCKBAR_RIGHT};

// The frame of any window: a floating frame answers the frame above it.
CFrameWnd* FrameOfWindow(HWND hWnd) {
  if (hWnd == NULL || !::IsWindow(hWnd)) return NULL;
  CWnd* pWnd = CWnd::FromHandle(hWnd);
  CFrameWnd* pFrame = pWnd->IsFrameWnd() ? static_cast<CFrameWnd*>(pWnd) : pWnd->GetParentFrame();
  while (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd))) {
    HWND hWndOwner = ::GetWindow(pFrame->m_hWnd, GW_OWNER);
    if (hWndOwner == NULL) hWndOwner = ::GetParent(pFrame->m_hWnd);
    if (hWndOwner == NULL) return NULL;
    CWnd* pOwner = CWnd::FromHandle(hWndOwner);
    pFrame = pOwner->IsFrameWnd() ? static_cast<CFrameWnd*>(pOwner) : pOwner->GetParentFrame();
  }
  return pFrame;
}

bool IsAreaWithTabs(const CExtDynAutoHideArea* pArea) {
  return pArea != NULL && pArea->GetSafeHwnd() != NULL &&
         pArea->FindItemByStyle(0, CExtTabWnd::ITEM_HIDDEN) >= 0;
}

}  // namespace

CExtDynAutoHideArea::CExtDynAutoHideArea()
    : m_pSlider(NULL),
      m_nAreaFlags(0),
      m_rcLastWnd(0, 0, 0, 0),
      m_bNoSlideOnce(false),
      m_dropTarget(this) {}

CExtDynAutoHideArea::~CExtDynAutoHideArea() {}

void CExtDynAutoHideArea::ForwardToSliderA() {
  if (m_pSlider != NULL) m_pSlider->OnAreaForwardA(this);
}

void CExtDynAutoHideArea::ForwardToSliderB() {
  if (m_pSlider != NULL) m_pSlider->OnAreaForwardB(this);
}

// Creation ----------------------------------------------------------------------------------

bool CExtDynAutoHideArea::Create(CFrameWnd* pFrame, CExtDynAutoHideSlider* pSlider,
                                 UINT nDockBarID) {
  DWORD dwOrientation = 0;
  switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_TOP: dwOrientation = ORIENT_TOP; break;
    case AFX_IDW_DOCKBAR_BOTTOM: dwOrientation = ORIENT_BOTTOM; break;
    case AFX_IDW_DOCKBAR_LEFT: dwOrientation = ORIENT_LEFT; break;
    case AFX_IDW_DOCKBAR_RIGHT: dwOrientation = ORIENT_RIGHT; break;
    default: return false;
  }
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return false;
  m_pSlider = pSlider;
  if (!CExtTabWnd::Create(pFrame, CRect(0, 0, 0, 0), nDockBarID, WS_CHILD | WS_VISIBLE,
                          kStripStyle | dwOrientation))
    return false;
  ModifyStyleEx(WS_EX_LAYOUTRTL | WS_EX_RTLREADING, 0, SWP_FRAMECHANGED);
  // Every ring of the side points to this strip.
  for (CExtDockBar* pDockBar = CExtDockBar::FindRingDockBar(pFrame, 0, nDockBarID, false);
       pDockBar != NULL; pDockBar = pDockBar->GetInnerNeighbour())
    pDockBar->SetAutoHideArea(this);
  PlaceInZOrder(pFrame);
  // Register fails quietly where OLE is not initialised for the thread.
  if (CExtControlBar::g_bAutoHideStripDropTarget != 0) m_dropTarget.Register(this);
  ShowOrHideStrip();
  return true;
}

void CExtDynAutoHideArea::PlaceInZOrder(CFrameWnd* pFrame) {
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
  CExtDockBar* pRight = CExtDockBar::FindRingDockBar(pFrame, 0, AFX_IDW_DOCKBAR_RIGHT, false);
  if (pRight == NULL) return;
  CExtDynAutoHideArea* arrAreas[4] = {};
  FindAreas(pFrame, &arrAreas[0], &arrAreas[1], &arrAreas[2], &arrAreas[3]);
  HWND hWndAfter = pRight->m_hWnd;
  for (CExtDynAutoHideArea* pArea : arrAreas) {
    if (pArea == NULL) continue;
    if (::GetWindow(hWndAfter, GW_HWNDNEXT) != pArea->m_hWnd)
      ::SetWindowPos(pArea->m_hWnd, hWndAfter, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    hWndAfter = pArea->m_hWnd;
  }
}

// Finding strips and tabs -------------------------------------------------------------------

void CExtDynAutoHideArea::FindAreas(CFrameWnd* pFrame, CExtDynAutoHideArea** ppTop,
                                    CExtDynAutoHideArea** ppBottom, CExtDynAutoHideArea** ppLeft,
                                    CExtDynAutoHideArea** ppRight) {
  CExtDynAutoHideArea** arrOut[4] = {ppTop, ppBottom, ppLeft, ppRight};
  for (CExtDynAutoHideArea** pp : arrOut)
    if (pp != NULL) *pp = NULL;
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
  for (HWND hWnd = ::GetWindow(pFrame->m_hWnd, GW_CHILD); hWnd != NULL;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CExtDynAutoHideArea))) continue;
    const UINT nID = static_cast<UINT>(pWnd->GetDlgCtrlID());
    for (int i = 0; i < 4; ++i)
      if (nID == kSideIds[i] && arrOut[i] != NULL && *arrOut[i] == NULL)
        *arrOut[i] = static_cast<CExtDynAutoHideArea*>(pWnd);
  }
}

void CExtDynAutoHideArea::FindAreas(HWND hWnd, CExtDynAutoHideArea** ppTop,
                                    CExtDynAutoHideArea** ppBottom, CExtDynAutoHideArea** ppLeft,
                                    CExtDynAutoHideArea** ppRight) {
  FindAreas(FrameOfWindow(hWnd), ppTop, ppBottom, ppLeft, ppRight);
}

CExtDynAutoHideArea* CExtDynAutoHideArea::FindBarTab(CExtControlBar* pBar, INT* pnIndex) {
  if (pnIndex != NULL) *pnIndex = -1;
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return NULL;
  CFrameWnd* pFrame = pBar->m_pDockSite != NULL ? pBar->m_pDockSite : FrameOfWindow(pBar->m_hWnd);
  CExtDynAutoHideArea* arrAreas[4] = {};
  FindAreas(pFrame, &arrAreas[0], &arrAreas[1], &arrAreas[2], &arrAreas[3]);
  for (CExtDynAutoHideArea* pArea : arrAreas) {
    if (pArea == NULL) continue;
    const INT nIndex = pArea->FindItemByLParam(reinterpret_cast<LPARAM>(pBar));
    if (nIndex >= 0) {
      if (pnIndex != NULL) *pnIndex = nIndex;
      return pArea;
    }
  }
  return NULL;
}

CExtControlBar* CExtDynAutoHideArea::GetBarAt(INT nIndex) const {
  const TAB_ITEM_INFO* pTii = GetItem(nIndex);
  return pTii != NULL ? reinterpret_cast<CExtControlBar*>(pTii->GetLParam()) : NULL;
}

CFrameWnd* CExtDynAutoHideArea::GetFrame() const {
  if (m_hWnd == NULL) return NULL;
  CWnd* pParent = GetParent();
  return pParent != NULL && pParent->IsFrameWnd() ? static_cast<CFrameWnd*>(pParent) : NULL;
}

bool CExtDynAutoHideArea::IsFrameActive() const {
  CFrameWnd* pFrame = GetFrame();
  if (pFrame == NULL) return false;
  if ((m_nAreaFlags & FLAG_FRAME_ACTIVE) == 0) {
    const HWND hWndActive = ::GetActiveWindow();
    if (hWndActive == NULL) return false;
    const HWND hWndTop = CExtControlBar::GetNonChildAncestor(m_hWnd);
    if (hWndActive != hWndTop && ::GetWindow(hWndActive, GW_OWNER) != hWndTop) return false;
  }
  const HWND hWndFocus = ::GetFocus();
  if (hWndFocus == NULL) return false;
  if (hWndFocus == pFrame->m_hWnd || ::IsChild(pFrame->m_hWnd, hWndFocus)) {
    // An MDI child frame is active only as the active child.
    if (pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
      CMDIFrameWnd* pMdiFrame = static_cast<CMDIChildWnd*>(pFrame)->GetMDIFrame();
      return pMdiFrame != NULL && pMdiFrame->MDIGetActive() == pFrame;
    }
    return true;
  }
  // A window of another frame that belongs to this one (a floating frame).
  return FrameOfWindow(hWndFocus) == pFrame;
}

// Bars in and out ---------------------------------------------------------------------------

void CExtDynAutoHideArea::AppendBar(CExtControlBar* pBar, bool bNoShow) {
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL || m_hWnd == NULL) return;
  CFrameWnd* pFrame = GetFrame();
  LPCTSTR lpszProfile =
      pFrame != NULL ? g_CmdManager->FindProfileNameOfWindow(pFrame->m_hWnd) : NULL;
  // A tabbed container brings one tab per page, a group starting at its
  // first; a plain bar is a group of its own.
  CArray<CExtControlBar*, CExtControlBar*> arrBars;
  CExtControlBar* pCurrent = pBar;
  if (pBar->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))) {
    CExtDynTabControlBar* pContainer = static_cast<CExtDynTabControlBar*>(pBar);
    for (int i = 0; i < pContainer->GetTabCount(); ++i)
      if (CExtControlBar* pPage = pContainer->GetPageBar(i, true)) arrBars.Add(pPage);
    pCurrent = pContainer->GetPageBar(pContainer->GetTabStrip()->GetSelectedIndex(), true);
    if (pCurrent == NULL && arrBars.GetSize() > 0) pCurrent = arrBars[0];
    pBar->SetAutoHiddenBit(true);
  } else {
    arrBars.Add(pBar);
  }
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
    CExtControlBar* pPage = arrBars[i];
    DWORD dwStyle = i == 0 ? DWORD(ITEM_GROUP_START) : DWORD(0);
    if (!pPage->ShowsAutoHideTab()) dwStyle |= ITEM_HIDDEN;
    const CExtCmdIcon* pIcon =
        g_CmdManager->FindCommandIcon(lpszProfile, static_cast<UINT>(pPage->GetDlgCtrlID()));
    if (pIcon == NULL || pIcon->IsEmpty()) dwStyle |= ITEM_CENTERED_TEXT;
    InsertItem(pPage->GetCaptionText(), NULL, dwStyle, -1, reinterpret_cast<LPARAM>(pPage),
               false);
    pPage->SetAutoHiddenBit(true);
  }
  if (pCurrent == NULL) return;
  const INT nIndex = FindItemByLParam(reinterpret_cast<LPARAM>(pCurrent));
  // Selected and deselected at once: the tab becomes its group's current
  // one and nothing shows.
  const BYTE nSaved = m_nAreaFlags;
  m_nAreaFlags |= FLAG_NO_SHOW | FLAG_FRAME_ACTIVE;
  SelectItem(nIndex, false, false);
  SelectItem(-1, false, false);
  m_nAreaFlags = nSaved;
  ShowOrHideStrip();
  RefreshStrip(false);
  if (bNoShow) return;
  if (pFrame != NULL) pFrame->RecalcLayout();
  if (m_pSlider == NULL || m_pSlider->GetSafeHwnd() == NULL) return;
  m_nAreaFlags |= FLAG_NO_SHOW;
  SelectItem(nIndex, false, false);
  m_nAreaFlags = nSaved;
  if (!m_pSlider->Activate(pCurrent, true, false, false)) {
    m_nAreaFlags |= FLAG_NO_SHOW;
    SelectItem(-1, false, true);
    m_nAreaFlags = nSaved;
  }
}

void CExtDynAutoHideArea::RestoreBar(CExtControlBar* pBar, bool bKeepHidden) {
  if (pBar == NULL) return;
  // The bar's tab, or the tabs of a container's pages.
  CExtDynTabControlBar* pContainer = pBar->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))
                                         ? static_cast<CExtDynTabControlBar*>(pBar)
                                         : NULL;
  if (m_pSlider != NULL && m_pSlider->GetSafeHwnd() != NULL && m_pSlider->IsShown()) {
    CExtControlBar* pShown = m_pSlider->GetBar();
    if (pShown == pBar || (pContainer != NULL && pShown != NULL &&
                           pShown->GetTabbedContainer() == pContainer))
      m_pSlider->Activate(pShown, false, false, false);
  }
  const BYTE nSaved = m_nAreaFlags;
  m_nAreaFlags |= FLAG_NO_SHOW;
  for (INT nIndex = GetItemCount() - 1; nIndex >= 0; --nIndex) {
    CExtControlBar* pTabBar = GetBarAt(nIndex);
    const bool bMine = pTabBar == pBar ||
                       (pContainer != NULL && pTabBar != NULL &&
                        ::IsWindow(pTabBar->GetSafeHwnd()) &&
                        pTabBar->GetTabbedContainer() == pContainer);
    if (!bMine) continue;
    if (GetSelectedIndex() == nIndex) SelectItem(-1, false, false);
    RemoveItems(nIndex, 1, false);
    if (pTabBar != pBar) pTabBar->SetAutoHiddenBit(false);
  }
  m_nAreaFlags = nSaved;
  pBar->SetAutoHiddenBit(false);
  ShowOrHideStrip();
  RefreshStrip(false);
  if (bKeepHidden || pBar->GetSafeHwnd() == NULL) return;
  CFrameWnd* pFrame = pBar->m_pDockSite != NULL ? pBar->m_pDockSite : GetFrame();
  if (pFrame == NULL) return;
  pBar->MakeRoomInRow();
  pFrame->ShowControlBar(pBar, TRUE, FALSE);
}

// Selection ---------------------------------------------------------------------------------

bool CExtDynAutoHideArea::NotifySelectionChange(INT nOldIndex, INT nNewIndex, bool bQuery) {
  if (bQuery) {
    // An inactive frame only lets its tabs go.
    if (nNewIndex >= 0 && !IsFrameActive()) return false;
    if (nOldIndex != nNewIndex && (m_nAreaFlags & FLAG_NO_SHOW) == 0 && m_pSlider != NULL &&
        m_pSlider->GetSafeHwnd() != NULL && m_pSlider->IsShown())
      m_pSlider->Activate(m_pSlider->GetBar(), false, false, true);
    return CExtTabWnd::NotifySelectionChange(nOldIndex, nNewIndex, true);
  }
  if ((m_nAreaFlags & FLAG_NO_SHOW) != 0 || nNewIndex < 0) return true;
  CExtControlBar* pBar = GetBarAt(nNewIndex);
  if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd()) || m_pSlider == NULL ||
      m_pSlider->GetSafeHwnd() == NULL)
    return true;
  const bool bSlide = !m_bNoSlideOnce;
  m_bNoSlideOnce = false;
  m_pSlider->Activate(pBar, true, bSlide, false);
  return true;
}

CExtCmdIcon* CExtDynAutoHideArea::GetItemIcon(const TAB_ITEM_INFO* pTii) {
  CExtControlBar* pBar = pTii != NULL ? reinterpret_cast<CExtControlBar*>(pTii->GetLParam()) : NULL;
  CFrameWnd* pFrame = GetFrame();
  if (pBar != NULL && pFrame != NULL) {
    CExtCmdIcon* pIcon = g_CmdManager->FindCommandIcon(
        g_CmdManager->FindProfileNameOfWindow(pFrame->m_hWnd),
        static_cast<UINT>(pBar->GetDlgCtrlID()));
    if (pIcon != NULL && !pIcon->IsEmpty()) return pIcon;
  }
  return CExtTabWnd::GetItemIcon(pTii);
}

LPCTSTR CExtDynAutoHideArea::GetItemText(const TAB_ITEM_INFO* pTii) {
  return CExtTabWnd::GetItemText(pTii);
}

void CExtDynAutoHideArea::OnItemInserted(INT nIndex, TAB_ITEM_INFO* pTii) {
  CExtTabWnd::OnItemInserted(nIndex, pTii);
  ShowOrHideStrip();
}

// Layout --------------------------------------------------------------------------------------

void CExtDynAutoHideArea::ShowOrHideStrip() {
  if (m_hWnd == NULL) return;
  CFrameWnd* pFrame = GetFrame();
  const bool bShow =
      IsAreaWithTabs(this) && !(pFrame != NULL && CExtControlBar::IsFrameInPrintPreview(pFrame));
  const bool bVisible = (GetStyle() & WS_VISIBLE) != 0;
  if (bShow != bVisible) ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

void CExtDynAutoHideArea::GetStripMargins(INT& nMarginBefore, INT& nMarginAfter,
                                          INT& nMarginAcross) {
  CExtTabWnd::GetStripMargins(nMarginBefore, nMarginAfter, nMarginAcross);
  if (!IsHorizontal()) return;
  // The top and bottom strips leave the corners to the left and right ones.
  CExtDynAutoHideArea *pLeft = NULL, *pRight = NULL;
  FindAreas(GetFrame(), NULL, NULL, &pLeft, &pRight);
  CRect rcClient;
  GetClientRect(&rcClient);
  const INT nThickness = rcClient.Height();
  if (nThickness <= 0) return;
  if (IsAreaWithTabs(pLeft)) nMarginBefore += nThickness;
  if (IsAreaWithTabs(pRight)) nMarginAfter += nThickness;
}

void CExtDynAutoHideArea::SyncTabStyle() {
  int nStyle = CExtControlBar::g_nAutoHideTabStyle;
  if (nStyle == -1) nStyle = g_PaintManager->GetDefaultAutoHideTabStyle();
  const DWORD dwAlternate = 0x00800000;
  const bool bSet = (m_dwTabWndStyle & dwAlternate) != 0;
  if ((nStyle == 1) != bSet) ModifyStripStyle(nStyle == 1 ? 0 : dwAlternate, nStyle == 1 ? dwAlternate : 0);
}

// Keys ----------------------------------------------------------------------------------------

BOOL CExtDynAutoHideArea::PreTranslateMessage(MSG* pMsg) {
  if (CExtControlBar::g_bAutoHideKeyboardSwitch != 0 && pMsg->message == WM_KEYDOWN &&
      (pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT) &&
      (::GetKeyState(VK_CONTROL) & 0x8000) != 0 && (::GetKeyState(VK_SHIFT) & 0x8000) == 0 &&
      (::GetKeyState(VK_MENU) & 0x8000) == 0 && GetItemCount() > 0 && GetSelectedIndex() >= 0) {
    HandleKeyboardSwitch(pMsg->wParam == VK_NEXT);
    return TRUE;
  }
  return CExtTabWnd::PreTranslateMessage(pMsg);
}

bool CExtDynAutoHideArea::HandleKeyboardSwitch(bool bNext) {
  const INT nCount = GetItemCount();
  const INT nSel = GetSelectedIndex();
  for (INT nStep = 1; nStep < nCount; ++nStep) {
    const INT nIndex = ((bNext ? nSel + nStep : nSel - nStep) % nCount + nCount) % nCount;
    const TAB_ITEM_INFO* pTii = GetItem(nIndex);
    if (pTii == NULL || (pTii->GetItemStyle() & (ITEM_HIDDEN | ITEM_TEMPORARY)) != 0) continue;
    CExtControlBar* pBar = GetBarAt(nIndex);
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || pBar->IsWindowVisible()) continue;
    SetNoSlideOnce();
    SelectItem(nIndex, true, true);
    m_bNoSlideOnce = false;
    if (m_pSlider != NULL && m_pSlider->GetSafeHwnd() != NULL && m_pSlider->GetBar() == pBar) {
      HWND hWndContent = ::GetWindow(m_pSlider->m_hWnd, GW_CHILD);
      if (hWndContent != NULL && ::IsWindowVisible(hWndContent) &&
          ::IsWindowEnabled(hWndContent) &&
          CExtControlBar::QueryFocusChangingEnabled(pBar, hWndContent))
        ::SetFocus(hWndContent);
    }
    return true;
  }
  return true;
}

// Context menu --------------------------------------------------------------------------------

void CExtDynAutoHideArea::OnContextMenu(CPoint ptScreen) {
  if (CExtControlBar::g_bBarsLayoutLocked != 0 || IsInCustomizeMode(m_hWnd) ||
      IsInContextHelpMode(m_hWnd) || (m_nStateFlags & (STATE_PUSH_TRACKING)) != 0)
    return;
  CFrameWnd* pFrame = GetFrame();
  if (pFrame == NULL) return;
  if (ptScreen.x == -1 && ptScreen.y == -1 && !::GetCursorPos(&ptScreen)) ptScreen = CPoint(0, 0);
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(pFrame->m_hWnd)) {
    delete pPopup;
    return;
  }
  CExtControlBar::POPUP_MENU_EVENT_DATA data(
      CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_AUTOHIDE_AREA_CTX, pPopup, this, &ptScreen,
      WM_CONTEXTMENU);
  if (!data.SendToFrame(false)) {
    // One item per captioned bar, a separator before each group.
    for (INT i = 0; i < GetItemCount(); ++i) {
      CExtControlBar* pBar = GetBarAt(i);
      if (pBar == NULL || pBar->GetSafeHwnd() == NULL || !pBar->QueryGripper()) continue;
      if (GetItem(i)->IsGroupStart() && pPopup->GetItemCount() > 0) pPopup->InsertCommand(0);
      pPopup->InsertItemDirect(static_cast<UINT>(pBar->GetDlgCtrlID()), -1,
                               pBar->GetCaptionText());
    }
  }
  data.SendToFrame(true);
  if (pPopup->GetItemCount() == 0) {
    delete pPopup;
    return;
  }
  if (CExtControlBar::QueryFocusChangingEnabled(pFrame, NULL, pFrame->m_hWnd)) pFrame->SetFocus();
  if (!pPopup->TrackAtPoint(0x800, ptScreen.x, ptScreen.y, NULL, this, NULL, NULL, true))
    delete pPopup;
}

// Window procedure ----------------------------------------------------------------------------

LRESULT CExtDynAutoHideArea::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      SyncTabStyle();
      break;
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED: {
      const LRESULT lResult = CExtTabWnd::WindowProc(message, wParam, lParam);
      CRect rcWnd;
      GetWindowRect(&rcWnd);
      const bool bChanged = rcWnd != m_rcLastWnd;
      m_rcLastWnd = rcWnd;
      // The frame's layout changed under a shown bar: the slider closes.
      if (bChanged && m_pSlider != NULL && m_pSlider->GetSafeHwnd() != NULL &&
          m_pSlider->IsShown() && !m_pSlider->IsSliding() &&
          (message == WM_SIZE || !m_pSlider->IsResizing()))
        m_pSlider->PostMessage(WM_CANCELMODE);
      return lResult;
    }
    case WM_CONTEXTMENU:
      OnContextMenu(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      return 0;
    default:
      break;
  }
  return CExtTabWnd::WindowProc(message, wParam, lParam);
}

// Drop target ---------------------------------------------------------------------------------

DROPEFFECT CExtDynAutoHideArea::CDynDropTarget::OnDragEnter(CWnd* pWnd,
                                                            COleDataObject* pDataObject,
                                                            DWORD dwKeyState, CPoint point) {
  return OnDragOver(pWnd, pDataObject, dwKeyState, point);
}

DROPEFFECT CExtDynAutoHideArea::CDynDropTarget::OnDragOver(CWnd* /*pWnd*/,
                                                           COleDataObject* /*pDataObject*/,
                                                           DWORD /*dwKeyState*/, CPoint point) {
  // Data dragged over a tab shows its bar; the strip never takes a drop.
  if (m_pArea == NULL || m_pArea->GetSafeHwnd() == NULL || IsInCustomizeMode(m_pArea->m_hWnd))
    return DROPEFFECT_NONE;
  const INT nHit = m_pArea->HitTest(point);
  if (nHit >= 0 && nHit != m_pArea->GetSelectedIndex()) m_pArea->SelectItem(nHit, true, true);
  return DROPEFFECT_NONE;
}
