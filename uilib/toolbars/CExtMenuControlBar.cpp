#include "uilib/toolbars/CExtMenuControlBar.h"

#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarMdiButtons.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtMenuControlBar, CExtToolControlBar)

const UINT CExtMenuControlBar::g_nMsgPrepareSystemMenu =
    ::RegisterWindowMessageA("CExtMenuControlBar::g_nMsgPrepareSystemMenu");
CSize CExtMenuControlBar::g_sizeDefaultMenuButton(23, 20);
bool CExtMenuControlBar::g_bHideEmptyChevron = false;
bool CExtMenuControlBar::g_bIgnoreAltUp = false;
bool CExtMenuControlBar::g_bAltNumpadSequence = false;

namespace {

// Blanks on both sides and every "&" go: the form menu captions are compared
// in.
CString NormalizeMenuCaption(LPCTSTR lpszText) {
  CString sText = lpszText != NULL ? lpszText : "";
  sText.Remove('&');
  sText.TrimLeft();
  sText.TrimRight();
  return sText;
}

}  // namespace

CExtMenuControlBar::MdiRightButtonsLayout_t::MdiRightButtonsLayout_t()
    : m_pWnd(NULL),
      m_pBar(NULL),
      m_cxButton(0),
      m_cyButton(0),
      m_cxTotal(0),
      m_cyTotal(0),
      m_nFlags(0),
      m_rcClose(0, 0, 0, 0),
      m_rcRestoreMaxOnly(0, 0, 0, 0),
      m_rcRestore(0, 0, 0, 0),
      m_rcMinimize(0, 0, 0, 0),
      m_rcHelp(0, 0, 0, 0) {}

CExtMenuControlBar::CExtMenuControlBar()
    : CExtHookSink(true),
      m_nMenuTracking(0),
      m_nMenuBarOptions(OPTION_NO_CHEVRON | OPTION_OPEN_AT_BUTTON | OPTION_FRAME_SYSTEM_MENU |
                        OPTION_CHILD_SYSTEM_MENU | OPTION_DBLCLK_CLOSES_CHILD),
      m_nMenuBarOptions2(0),
      m_nMdiButtonCmdId(0),
      m_hWndHooked(NULL),
      m_nHotIndex(-1),
      m_nHighlightedIndex(-1),
      m_pCustomizeCmdSet(NULL),
      m_bOwnsFrameMenu(false) {}

CExtMenuControlBar::~CExtMenuControlBar() {
  ListForFocusKeys(false);
  ClearButtons();
  // The MDI document's menu belongs to whoever gave it (its document
  // template): only the handle is dropped.
  m_menuMdiChild.Detach();
  if (!m_bOwnsFrameMenu) m_menuFrame.Detach();
}

// Menus ---------------------------------------------------------------------------

HWND CExtMenuControlBar::FrameHwnd() const {
  if (IsFixedMode()) return m_hWndHooked;
  return m_pDockSite != NULL ? m_pDockSite->GetSafeHwnd() : NULL;
}

CMenu* CExtMenuControlBar::ActiveMenu() {
  if (m_menuMdiChild.GetSafeHmenu() != NULL) return &m_menuMdiChild;
  if (m_menuFrame.GetSafeHmenu() != NULL) return &m_menuFrame;
  return NULL;
}

void CExtMenuControlBar::SetMdiWindowMenuText(LPCTSTR lpszText) {
  m_sMdiWindowMenuText = NormalizeMenuCaption(lpszText);
}

CExtCustomizeSite::CCmdSet* CExtMenuControlBar::DetachCustomizeMenuInfo() {
  CExtCustomizeSite::CCmdSet* pCmdSet = m_pCustomizeCmdSet;
  m_pCustomizeCmdSet = NULL;
  return pCmdSet;
}

CExtCustomizeSite::CCmdSet* CExtMenuControlBar::SetCustomizeMenuInfo(
    CExtCustomizeSite::CCmdSet* pCmdSet) {
  CExtCustomizeSite::CCmdSet* pOld = m_pCustomizeCmdSet;
  m_pCustomizeCmdSet = pCmdSet;
  return pOld;
}

void CExtMenuControlBar::SyncCustomizeMenuInfo() {
  CExtCustomizeSite* pSite = GetOwnerCustomizeSite();
  if (pSite == NULL) return;
  m_pCustomizeCmdSet = pSite->FindCmdSetForActiveView();
}

bool CExtMenuControlBar::RebuildMenuButtons(bool bRecalc) {
  InitButtonsFromIds(NULL, 0);
  const HWND hWndBar = GetSafeHwnd();
  LPCTSTR strProfile = hWndBar != NULL ? g_CmdManager->FindProfileNameOfWindow(hWndBar) : NULL;
  // The commands the last rebuild made for the popup buttons.
  g_CmdManager->RemoveCommandsByMask(strProfile, 0x40, 0, false, false);
  SyncCustomizeMenuInfo();
  CMenu* pMenu = m_pCustomizeCmdSet == NULL ? ActiveMenu() : NULL;
  if (m_pCustomizeCmdSet != NULL) {
    // The set's menu tree stands for the menu handles.
    if (!SetButtonsFromNode(m_pCustomizeCmdSet->GetMenuTree(false))) return false;
  } else if (pMenu != NULL && ::IsMenu(pMenu->GetSafeHmenu())) {
    const HMENU hMenu = pMenu->GetSafeHmenu();
    const int nCount = ::GetMenuItemCount(hMenu);
    const bool bRtl = IsRtlButtonOrder();
    for (int nPos = 0; nPos < nCount; ++nPos) {
      char szText[1025] = {0};
      MENUITEMINFOA mii;
      ::memset(&mii, 0, sizeof(mii));
      mii.cbSize = sizeof(mii);
      mii.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_TYPE | MIIM_DATA;
      mii.dwTypeData = szText;
      mii.cch = 1024;
      if (!::GetMenuItemInfoA(hMenu, UINT(nPos), TRUE, &mii)) return false;
      const bool bText = (mii.fType & (MFT_BITMAP | MFT_SEPARATOR | MFT_OWNERDRAW)) == 0;
      const CString sText = bText ? CString(szText) : CString();
      const int nIndex = bRtl ? 0 : nPos;
      UINT nCmdID = mii.wID;
      bool bWindowList = false;
      CExtCmdItem* pCmdItem = NULL;
      if (mii.hSubMenu != NULL) {
        pCmdItem = g_CmdManager->CreateCommand(strProfile, 0);
        if (pCmdItem == NULL) return false;
        pCmdItem->SetStateFlag0x40(true);
        pCmdItem->SetAlwaysVisible(true);
        nCmdID = pCmdItem->m_nCmdID;
        if (IsMdiFrameMode() && !m_sMdiWindowMenuText.IsEmpty())
          bWindowList = NormalizeMenuCaption(sText) == m_sMdiWindowMenuText;
      } else if (nCmdID == 0) {
        if (!AddButtonAt(nIndex, 0, false)) return false;
        continue;
      } else {
        pCmdItem = g_CmdManager->FindCommand(strProfile, nCmdID);
        // An item the profile does not know yet is registered, so that its
        // button has the item's text.
        if (pCmdItem == NULL) pCmdItem = g_CmdManager->CreateCommand(strProfile, nCmdID);
      }
      if (pCmdItem != NULL) {
        if (pCmdItem->m_sMenuText.IsEmpty()) pCmdItem->m_sMenuText = sText;
        if (pCmdItem->m_sToolbarText.IsEmpty()) pCmdItem->m_sToolbarText = sText;
      }
      if (!AddButtonAt(nIndex, nCmdID, false)) return false;
      if (mii.hSubMenu != NULL) {
        if (!SetButtonMenuAt(nIndex, mii.hSubMenu, false, false, false)) return false;
        if (bWindowList) SetButtonAppendMdiWindowListAt(nIndex, true);
      }
    }
    if (CExtBarContentExpandButton* pChevron = CreateChevronButton()) {
      m_pChevron = pChevron;
      m_buttons.Add(pChevron);
    }
  }
  if (IsMdiFrameMode()) {
    CFrameWnd* pFrame = m_pDockSite;
    if (!(pFrame != NULL && CExtControlBar::HasInPlaceActiveItem(pFrame)) &&
        SyncMdiChildButtons(false))
      bRecalc = true;
    RehookActiveMdiChild();
  }
  if (bRecalc && hWndBar != NULL) {
    Invalidate();
    RequestFrameRecalc();
    UpdateWindow();
    CWnd* pParentFrame = m_pDockSite != NULL ? GetParentFrame() : NULL;
    if (pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
      pParentFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                                     SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  }
  return true;
}

bool CExtMenuControlBar::ReloadFrameMenu(UINT nMenuResourceID) {
  m_menuMdiChild.Detach();
  if (m_bOwnsFrameMenu)
    m_menuFrame.DestroyMenu();
  else
    m_menuFrame.Detach();
  m_bOwnsFrameMenu = false;
  if (m_pDockSite != NULL && !::IsWindow(GetSafeHwnd())) return false;
  if (!g_ResourceManager->LoadMenuById(&m_menuFrame, nMenuResourceID)) return false;
  m_bOwnsFrameMenu = true;
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(GetSafeHwnd());
  g_CmdManager->LoadCommandsFromMenuHandle(strProfile, m_menuFrame.GetSafeHmenu(), false, true,
                                           true);
  return RebuildMenuButtons(true);
}

HMENU CExtMenuControlBar::ExchangeMdiChildMenu(HMENU hMenuNew) {
  const HMENU hMenuOld = m_menuMdiChild.Detach();
  if (hMenuNew != NULL && ::IsMenu(hMenuNew)) m_menuMdiChild.Attach(hMenuNew);
  return hMenuOld;
}

void CExtMenuControlBar::RemoveNativeFrameMenu() {
  if (IsFixedMode() || m_pDockSite == NULL) return;
  if (CExtControlBar::HasInPlaceActiveItem(m_pDockSite)) return;
  const HWND hWndFrame = m_pDockSite->GetSafeHwnd();
  if (hWndFrame == NULL || ::GetMenu(hWndFrame) == NULL) return;
  ::SetMenu(hWndFrame, NULL);
  RequestDeferredRebuild();
}

// MDI client and document windows -----------------------------------------------------

HWND CExtMenuControlBar::FindMdiClient() const {
  if (IsFixedMode() || m_pDockSite == NULL) return NULL;
  if (m_pDockSite->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
    const HWND hWndClient = static_cast<CMDIFrameWnd*>(m_pDockSite)->m_hWndMDIClient;
    return hWndClient != NULL && ::IsWindow(hWndClient) ? hWndClient : NULL;
  }
  for (HWND hWnd = ::GetWindow(m_pDockSite->GetSafeHwnd(), GW_CHILD); hWnd != NULL;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    char szClass[513] = {0};
    ::GetClassNameA(hWnd, szClass, 512);
    CString sClass = szClass;
    sClass.MakeLower();
    if (sClass.Find("mdiclient") >= 0) return hWnd;
  }
  return NULL;
}

bool CExtMenuControlBar::HookMdiClient(HWND hWndMdiClient) {
  if (!HookWindow(hWndMdiClient)) return false;
  ::SetWindowPos(hWndMdiClient, NULL, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                     SWP_NOCOPYBITS | SWP_NOOWNERZORDER);
  RehookActiveMdiChild();
  return true;
}

HWND CExtMenuControlBar::ActiveMdiChild(bool& bMaximized) const {
  bMaximized = false;
  if (!IsMdiFrameMode()) return NULL;
  const HWND hWndClient = FindMdiClient();
  if (hWndClient == NULL) return NULL;
  BOOL bMax = FALSE;
  const HWND hWndChild = reinterpret_cast<HWND>(
      ::SendMessageA(hWndClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMax)));
  if (hWndChild == NULL || !::IsWindow(hWndChild)) return NULL;
  if ((::GetWindowLongA(hWndChild, GWL_STYLE) & WS_VISIBLE) == 0) {
    if (!m_pDockSite->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return NULL;
    CWnd* pChild = CWnd::FromHandlePermanent(hWndChild);
    if (pChild != NULL && pChild->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) &&
        static_cast<CMDIChildWnd*>(pChild)->m_bPseudoInactive)
      return NULL;
  }
  bMaximized = bMax != FALSE;
  return hWndChild;
}

bool CExtMenuControlBar::RehookActiveMdiChild() {
  if (IsFixedMode() || CExtControlBar::GetDraggedBar() != NULL) return true;
  bool bMaximized = false;
  const HWND hWndChild = ActiveMdiChild(bMaximized);
  if (hWndChild != m_hWndHooked) {
    if (m_hWndHooked != NULL && IsWindowHooked(m_hWndHooked)) HookWindow(m_hWndHooked, true);
    m_hWndHooked = hWndChild;
    if (m_hWndHooked != NULL) HookWindow(m_hWndHooked);
    RequestFrameRecalc();
  }
  return true;
}

// Deferred work --------------------------------------------------------------------

void CExtMenuControlBar::RequestDeferredUpdate() {
  if ((m_nMenuBarOptions & (OPTION_UPDATE_POSTED | OPTION_REBUILD_POSTED)) != 0) return;
  if (!::IsWindow(GetSafeHwnd())) return;
  m_nMenuBarOptions |= OPTION_UPDATE_POSTED;
  PostMessage(WM_TIMER, TIMER_DEFERRED_UPDATE);
}

void CExtMenuControlBar::RequestDeferredRebuild() {
  if ((m_nMenuBarOptions & OPTION_REBUILD_POSTED) != 0) return;
  if (!::IsWindow(GetSafeHwnd())) return;
  m_nMenuBarOptions |= OPTION_REBUILD_POSTED;
  m_nMenuBarOptions &= BYTE(~OPTION_UPDATE_POSTED);
  PostMessage(WM_TIMER, TIMER_DEFERRED_REBUILD);
}

bool CExtMenuControlBar::OnMenuBarTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case TIMER_DEFERRED_UPDATE:
      KillTimer(nIDEvent);
      if ((m_nMenuBarOptions & OPTION_UPDATE_POSTED) != 0) {
        m_nMenuBarOptions &= BYTE(~OPTION_UPDATE_POSTED);
        RehookActiveMdiChild();
      }
      return true;
    case TIMER_DEFERRED_REBUILD:
      KillTimer(nIDEvent);
      if ((m_nMenuBarOptions & OPTION_REBUILD_POSTED) != 0) {
        m_nMenuBarOptions &= BYTE(~OPTION_REBUILD_POSTED);
        RebuildMenuButtons(true);
      }
      return true;
    case TIMER_FIND_MDI_CLIENT: {
      const HWND hWndClient = FindMdiClient();
      if (hWndClient != NULL) {
        KillTimer(nIDEvent);
        HookMdiClient(hWndClient);
      }
      return true;
    }
    case TIMER_REMOVE_NATIVE_MENU:
      KillTimer(nIDEvent);
      RemoveNativeFrameMenu();
      return true;
    default:
      return false;
  }
}

// Creation and destruction -------------------------------------------------------------

bool CExtMenuControlBar::HookFrameWindows() {
  const HWND hWndFrame = m_pDockSite->GetSafeHwnd();
  HWND hWndTop = hWndFrame;
  while (hWndTop != NULL && (::GetWindowLongA(hWndTop, GWL_STYLE) & WS_CHILD) != 0)
    hWndTop = ::GetParent(hWndTop);
  if (hWndTop == NULL || !HookWindow(hWndTop)) return false;
  if (hWndTop != hWndFrame && !HookWindow(hWndFrame)) return false;
  return true;
}

int CExtMenuControlBar::OnCreateBar(LPCREATESTRUCT) {
  if (m_pDockSite == NULL) {
    SetFixedMode(true);
    if (m_hWndHooked == NULL) {
      m_hWndHooked = ::GetParent(m_hWnd);
      if (m_hWndHooked != NULL && !IsWindowHooked(m_hWndHooked)) HookWindow(m_hWndHooked);
    }
    return 0;
  }
  const HWND hWndFrame = m_pDockSite->GetSafeHwnd();
  if ((::GetWindowLongA(hWndFrame, GWL_STYLE) & WS_CHILD) == 0) {
    const HMENU hMenuNative = ::GetMenu(hWndFrame);
    if (hMenuNative != NULL && m_menuFrame.GetSafeHmenu() == NULL) {
      // The frame's window owned its menu; from now on the bar does.
      m_menuFrame.Attach(hMenuNative);
      m_bOwnsFrameMenu = true;
      RebuildMenuButtons(false);
      ::SetMenu(hWndFrame, NULL);
    }
  }
  if (!HookFrameWindows()) return 0;
  ListForFocusKeys(true);
  if (m_pDockSite->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) || IsMdiFrameMode()) {
    m_nMenuBarOptions |= OPTION_MDI_MODE;
    const HWND hWndClient = FindMdiClient();
    if (hWndClient != NULL)
      HookMdiClient(hWndClient);
    else
      SetTimer(TIMER_FIND_MDI_CLIENT, 10, NULL);
  }
  CExtPopupMenuWnd::PumpPendingMessages(CExtControlBar::g_bIdleDuringTracking != 0);
  return 0;
}

void CExtMenuControlBar::OnDestroyBar() {
  if (m_nMdiButtonCmdId != 0) {
    g_CmdManager->RemoveCommand(g_CmdManager->FindProfileNameOfWindow(m_hWnd), m_nMdiButtonCmdId);
    m_nMdiButtonCmdId = 0;
  }
  ListForFocusKeys(false);
  UnhookAllWindows();
  m_hWndHooked = NULL;
}

void CExtMenuControlBar::PreSubclassWindow() {
  CExtToolControlBar::PreSubclassWindow();
  if (IsFixedMode() && m_hWndHooked == NULL) {
    m_hWndHooked = ::GetParent(m_hWnd);
    if (m_hWndHooked != NULL && !IsWindowHooked(m_hWndHooked)) HookWindow(m_hWndHooked);
  }
}

LRESULT CExtMenuControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const LRESULT lResult = CExtToolControlBar::WindowProc(message, wParam, lParam);
      if (lResult == -1) return -1;
      return OnCreateBar(reinterpret_cast<LPCREATESTRUCT>(lParam));
    }
    case WM_DESTROY:
      OnDestroyBar();
      break;
    case WM_TIMER:
      if (OnMenuBarTimer(wParam)) return 0;
      break;
    case WM_LBUTTONDOWN:
      // A click on the button whose menu is open leaves that menu alone.
      if ((m_nMenuTracking & TRACKING_KEYBOARD_SELECTION) == 0 && m_nBtnIdxMenuTracking >= 0 &&
          ButtonIndexAt(short(LOWORD(lParam)), short(HIWORD(lParam))) == m_nBtnIdxMenuTracking)
        return 0;
      break;
    case WM_LBUTTONUP: {
      const bool bKeyboardMode = (m_nMenuTracking & TRACKING_KEYBOARD_SELECTION) != 0;
      if (bKeyboardMode) {
        m_nMenuTracking &= BYTE(~TRACKING_KEYBOARD_SELECTION);
        UpdateKeyboardHighlight(false);
      }
      const LRESULT lResult = CExtToolControlBar::WindowProc(message, wParam, lParam);
      if (bKeyboardMode && ::IsWindow(m_hWnd)) Invalidate();
      return lResult;
    }
    default:
      if (message == g_nMsgTrackButtonMenu) return OnTrackButtonMenu(wParam, lParam);
      // Button menus name the bar as their receiver: their ring moves reach
      // the bar itself, and are taken as the frame's.
      if (message == CExtPopupMenuWnd::g_nMsgPopupNext ||
          message == CExtPopupMenuWnd::g_nMsgPopupPrev) {
        if (OnMenuRing(message == CExtPopupMenuWnd::g_nMsgPopupNext)) return 0;
        break;
      }
      if (message == CExtPopupMenuWnd::g_nMsgNotifyMenuExpanded) {
        g_bMenuTrackByKeyboard = 1;
        return 0;
      }
      break;
  }
  return CExtToolControlBar::WindowProc(message, wParam, lParam);
}

// Tool-bar behaviour -----------------------------------------------------------------

void CExtMenuControlBar::SetMenuTrackPending(bool bPending) {
  if (bPending)
    m_nMenuTracking |= TRACKING_KEYBOARD_SELECTION;
  else
    m_nMenuTracking &= BYTE(~TRACKING_KEYBOARD_SELECTION);
}

CExtBarContentExpandButton* CExtMenuControlBar::CreateChevronButton() {
  if ((m_nMenuBarOptions & OPTION_NO_CHEVRON) != 0) return NULL;
  return CExtToolControlBar::CreateChevronButton();
}

bool CExtMenuControlBar::IsDockedWrapAllowed() const {
  if (IsFixedMode()) return false;
  if (m_pDockBar != NULL) {
    if (IsFloating()) return false;
    CExtCustomizeSite* pSite = GetOwnerCustomizeSite();
    if (pSite != NULL && pSite->IsCustomizeMode()) return true;
  }
  return (m_nMenuBarOptions & OPTION_NO_CHEVRON) != 0;
}

bool CExtMenuControlBar::IsRtlLayout() const { return g_ResourceManager->IsRightToLeft(); }

bool CExtMenuControlBar::IsRtlButtonOrder() const { return g_ResourceManager->IsRightToLeft(); }

void CExtMenuControlBar::RequestFrameRecalc() {
  CExtToolControlBar::RequestFrameRecalc();
  CFrameWnd* pFrame = m_pDockSite;
  if (pFrame == NULL || !IsInFloatingFrame() || !::IsWindow(pFrame->GetSafeHwnd())) return;
  // A frame inside its layout pass ignores the nested RecalcLayout itself.
  bool bDeferred = false;
  if (CExtControlBar::LookupDeferredRecalcFrame(pFrame, bDeferred)) return;
  if (!pFrame->IsWindowVisible()) return;
  HWND hWndTop = pFrame->GetSafeHwnd();
  while ((::GetWindowLongA(hWndTop, GWL_STYLE) & WS_CHILD) != 0 && ::GetParent(hWndTop) != NULL)
    hWndTop = ::GetParent(hWndTop);
  if (::IsIconic(hWndTop)) return;
  pFrame->RecalcLayout(TRUE);
}

bool CExtMenuControlBar::DispatchMouseMove(UINT nFlags, CPoint point) {
  if ((m_nMenuTracking & TRACKING_KEYBOARD_SELECTION) == 0)
    return CExtToolControlBar::DispatchMouseMove(nFlags, point);
  const int nIndex = ButtonIndexAt(point.x, point.y);
  if (nIndex >= 0 && nIndex < CountButtons() && nIndex != m_nHotIndex)
    OpenButtonMenu(nIndex, true, true, false);
  return true;
}

void CExtMenuControlBar::OnDragStarted() {
  FlushPendingMenuTrack(true);
  if (g_bButtonMenuOpen) CExtToolControlBar::CancelAllButtonTracking();
  CExtToolControlBar::OnDragStarted();
}

BOOL CExtMenuControlBar::PreTranslateMessage(MSG* pMsg) {
  if (IsFixedMode() && FilterFrameKeyboard(pMsg)) return TRUE;
  return CExtToolControlBar::PreTranslateMessage(pMsg);
}

void CExtMenuControlBar::OnDragFinished(const InternalDraggingState_t& stateApplied,
                                        const InternalDraggingState_t& stateCandidate,
                                        bool bCancelled) {
  CExtToolControlBar::OnDragFinished(stateApplied, stateCandidate, bCancelled);
  if (IsMdiFrameMode()) {
    SyncMdiChildButtons(true);
    PlaceButtons();
  }
}

void CExtMenuControlBar::PlaceButtons() {
  CExtToolControlBar::PlaceButtons();
  if (g_bHideEmptyChevron && m_pChevron != NULL && m_pChevron->HiddenButtons().GetSize() == 0)
    m_pChevron->SetVisibleBit(false);
  CWnd* pParent = GetParent();
  if (IsFloating() && pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CDockBar))) return;
  const int nCount = CountButtons();
  if (nCount < 2) return;
  int nRight = nCount - 1;
  if (!ButtonAt(nRight)->IsKindOf(RUNTIME_CLASS(CExtBarMdiRightButton))) --nRight;
  CExtBarButton* pRight = ButtonAt(nRight);
  if (pRight == NULL || !pRight->IsKindOf(RUNTIME_CLASS(CExtBarMdiRightButton)) ||
      !pRight->HasVisibleBit())
    return;
  bool bHorizontal = (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
  if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CDockBar))) {
    const UINT nDockBarID = UINT(pParent->GetDlgCtrlID());
    bHorizontal = nDockBarID == AFX_IDW_DOCKBAR_TOP || nDockBarID == AFX_IDW_DOCKBAR_BOTTOM;
  }
  CRect rcClient;
  GetClientRect(&rcClient);
  CExtBarButton* pChevron = nRight + 1 < nCount ? ButtonAt(nRight + 1) : NULL;
  const bool bChevron = pChevron != NULL && pChevron == m_pChevron && pChevron->HasVisibleBit();
  const CRect rcButton = pRight->CalcPaintRect();
  int nLimit = bHorizontal ? rcClient.right : rcClient.bottom;
  if (bChevron) nLimit = bHorizontal ? pChevron->CalcPaintRect().left : pChevron->CalcPaintRect().top;
  nLimit -= 1;
  const int nEnd = bHorizontal ? rcButton.right : rcButton.bottom;
  if (nEnd >= nLimit) return;
  CRect rcMoved = rcButton;
  if (bHorizontal)
    rcMoved.OffsetRect(nLimit - rcButton.right, 0);
  else
    rcMoved.OffsetRect(0, nLimit - rcButton.bottom);
  if (bChevron) {
    // [chevron][right buttons] at the far end of the bar.
    const CRect rcChevron = pChevron->CalcPaintRect();
    CRect rcChevronMoved = rcChevron;
    if (bHorizontal) {
      rcChevronMoved.OffsetRect(rcMoved.left - rcChevron.left, 0);
      rcMoved.OffsetRect(rcChevron.right - rcMoved.right, 0);
    } else {
      rcChevronMoved.OffsetRect(0, rcMoved.top - rcChevron.top);
      rcMoved.OffsetRect(0, rcChevron.bottom - rcMoved.bottom);
    }
    pChevron->PlaceAt(rcChevronMoved);
  }
  pRight->PlaceAt(rcMoved);
}

// Keyboard highlight ------------------------------------------------------------------

namespace {

// The focus window, or its parent, is a combo box whose list is dropped.
CWnd* DroppedComboOfFocus() {
  HWND hWnd = ::GetFocus();
  for (int i = 0; i < 2 && hWnd != NULL; ++i, hWnd = ::GetParent(hWnd)) {
    char szClass[32] = {0};
    ::GetClassNameA(hWnd, szClass, sizeof(szClass) - 1);
    if (::lstrcmpiA(szClass, "ComboBox") != 0) continue;
    const DWORD dwType = ::GetWindowLongA(hWnd, GWL_STYLE) & 0x3;
    if ((dwType == CBS_DROPDOWN || dwType == CBS_DROPDOWNLIST) &&
        ::SendMessageA(hWnd, CB_GETDROPPEDSTATE, 0, 0) != 0)
      return CWnd::FromHandle(hWnd);
  }
  return NULL;
}

}  // namespace

void CExtMenuControlBar::UpdateKeyboardHighlight(bool bInvalidate) {
  if (m_nHotIndex < 0 && m_nHighlightedIndex < 0) {
    m_nMenuTracking &= BYTE(~TRACKING_KEYBOARD_SELECTION);
    return;
  }
  if (CWnd* pCombo = DroppedComboOfFocus()) pCombo->SendMessage(CB_SHOWDROPDOWN, FALSE);
  if ((m_nMenuTracking & TRACKING_KEYBOARD_SELECTION) != 0) {
    if (m_nHotIndex == m_nHighlightedIndex) return;
    if (CExtBarButton* pOld = ButtonAt(m_nHighlightedIndex)) {
      pOld->ChangeStyleBits(0, CExtBarButton::STYLE_CHECKED | CExtBarButton::STYLE_PRESSED);
      if (bInvalidate) InvalidateButtonArea(m_nHighlightedIndex);
    }
    if (CExtBarButton* pHot = ButtonAt(m_nHotIndex)) {
      pHot->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0);
      if (bInvalidate) InvalidateButtonArea(m_nHotIndex);
    }
    m_nHighlightedIndex = m_nHotIndex;
    CExtAnimationSite::PumpPendingMessages();
    return;
  }
  const INT nOldHot = m_nHotIndex;
  if (CExtBarButton* pHot = ButtonAt(nOldHot))
    pHot->ChangeStyleBits(0, CExtBarButton::STYLE_PRESSED);
  m_nHotIndex = -1;
  m_nHighlightedIndex = -1;
  if (bInvalidate && nOldHot >= 0) InvalidateButtonArea(nOldHot);
}

void CExtMenuControlBar::FlushPendingMenuTrack(bool bInvalidate) {
  if ((m_nMenuTracking & TRACKING_KEYBOARD_SELECTION) == 0) return;
  m_nMenuTracking &= BYTE(~TRACKING_KEYBOARD_SELECTION);
  UpdateKeyboardHighlight(bInvalidate);
}

// MDI document buttons ------------------------------------------------------------------

BYTE CExtMenuControlBar::CalcMdiRightButtonsLayout(MdiRightButtonsLayout_t& layout,
                                                   CExtBarButton* pTBB, bool bHorizontal) {
  layout = MdiRightButtonsLayout_t();
  layout.m_pWnd = pTBB != NULL ? pTBB->CommandTarget() : NULL;
  const HWND hWnd = layout.m_pWnd != NULL ? layout.m_pWnd->GetSafeHwnd() : NULL;
  if (hWnd == NULL || !::IsWindow(hWnd)) return 0;
  layout.m_pBar = this;
  if (g_PaintManager.m_bIsWinXPorLater) {
    const int nSize = std::max(std::max(::GetSystemMetrics(SM_CXSMSIZE),
                                        ::GetSystemMetrics(SM_CYSMSIZE)) + 1, 18);
    layout.m_cxButton = layout.m_cyButton = nSize - 2;
  } else {
    layout.m_cxButton = ::GetSystemMetrics(SM_CXSIZE) - 2;
    layout.m_cyButton = ::GetSystemMetrics(SM_CYSIZE) - 2;
  }
  const DWORD dwStyle = ::GetWindowLongA(hWnd, GWL_STYLE);
  const DWORD dwExStyle = ::GetWindowLongA(hWnd, GWL_EXSTYLE);
  BYTE nFlags = 0;
  const HMENU hSysMenu = ::GetSystemMenu(hWnd, FALSE);
  if (hSysMenu != NULL && ::IsMenu(hSysMenu)) {
    const UINT nState = ::GetMenuState(hSysMenu, SC_CLOSE, MF_BYCOMMAND);
    if (nState != UINT(-1) && (nState & (MF_GRAYED | MF_DISABLED)) == 0)
      nFlags |= MdiRightButtonsLayout_t::CLOSE_ENABLED;
  }
  if ((dwStyle & WS_MAXIMIZEBOX) != 0) nFlags |= MdiRightButtonsLayout_t::MAXIMIZE_BOX;
  if ((dwStyle & WS_MINIMIZEBOX) != 0) nFlags |= MdiRightButtonsLayout_t::MINIMIZE_BOX;
  if ((dwExStyle & WS_EX_CONTEXTHELP) != 0 && (dwStyle & WS_MAXIMIZEBOX) != 0)
    nFlags |= MdiRightButtonsLayout_t::HELP;
  const int nStepX = layout.m_cxButton + 2, nStepY = layout.m_cyButton + 2;
  const int nStep = bHorizontal ? nStepX : nStepY;
  int nLength = 2;
  if ((nFlags & MdiRightButtonsLayout_t::MINIMIZE_BOX) != 0)
    nLength += 2 * nStep;
  else if ((nFlags & MdiRightButtonsLayout_t::MAXIMIZE_BOX) != 0)
    nLength += nStep;
  if ((nFlags & MdiRightButtonsLayout_t::HELP) != 0) nLength += nStep;
  if ((nFlags & MdiRightButtonsLayout_t::CLOSE_ENABLED) != 0) nLength += nStep;
  if (bHorizontal) {
    layout.m_cxTotal = nLength;
    layout.m_cyTotal = nStepY;
  } else {
    layout.m_cxTotal = nStepX;
    layout.m_cyTotal = nLength;
  }
  // Help, minimize, restore, maximize-only, close; absent ones take no place.
  const CRect rcButton = pTBB->CalcPaintRect();
  int nPos = (bHorizontal ? rcButton.left : rcButton.top) + 2;
  auto next = [&](CRect& rc) {
    if (bHorizontal) {
      const int y = rcButton.top + (rcButton.Height() - layout.m_cyButton) / 2;
      rc.SetRect(nPos, y, nPos + layout.m_cxButton, y + layout.m_cyButton);
    } else {
      const int x = rcButton.left + (rcButton.Width() - layout.m_cxButton) / 2;
      rc.SetRect(x, nPos, x + layout.m_cxButton, nPos + layout.m_cyButton);
    }
    nPos += nStep;
  };
  if ((nFlags & MdiRightButtonsLayout_t::HELP) != 0) next(layout.m_rcHelp);
  if ((nFlags & MdiRightButtonsLayout_t::MINIMIZE_BOX) != 0) {
    next(layout.m_rcMinimize);
    next(layout.m_rcRestore);
  } else if ((nFlags & MdiRightButtonsLayout_t::MAXIMIZE_BOX) != 0) {
    next(layout.m_rcRestoreMaxOnly);
  }
  if ((nFlags & MdiRightButtonsLayout_t::CLOSE_ENABLED) != 0) next(layout.m_rcClose);
  nFlags |= MdiRightButtonsLayout_t::VALID;
  layout.m_nFlags = nFlags;
  return nFlags;
}

bool CExtMenuControlBar::SyncMdiChildButtons(bool bRecalc) {
  if (!ShowsMdiButtons()) {
    if (bRecalc) RequestFrameRecalc();
    return true;
  }
  if (CExtControlBar::GetDraggedBar() != NULL) return false;
  bool bMaximized = false;
  const HWND hWndChild = ActiveMdiChild(bMaximized);
  int nCount = CountButtons();
  if (nCount == 0 && hWndChild == NULL) return false;
  CExtBarMdiDocButton* pDoc = NULL;
  if (nCount > 0 && ButtonAt(0)->IsKindOf(RUNTIME_CLASS(CExtBarMdiDocButton)) &&
      !ButtonAt(0)->IsKindOf(RUNTIME_CLASS(CExtBarMdiRightButton)))
    pDoc = static_cast<CExtBarMdiDocButton*>(ButtonAt(0));
  // The right button is the last one, or the one before the chevron.
  int nRightPos = nCount;
  CExtBarMdiRightButton* pRight = NULL;
  if (nCount > 0 && ButtonAt(nCount - 1)->IsKindOf(RUNTIME_CLASS(CExtBarMdiRightButton))) {
    pRight = static_cast<CExtBarMdiRightButton*>(ButtonAt(nCount - 1));
  } else if (nCount >= 2) {
    const int nCandidate = (m_nMenuBarOptions & OPTION_NO_CHEVRON) == 0 ? nCount - 2 : nCount - 1;
    if (ButtonAt(nCandidate)->IsKindOf(RUNTIME_CLASS(CExtBarMdiRightButton)))
      pRight = static_cast<CExtBarMdiRightButton*>(ButtonAt(nCandidate));
  }
  if (m_pChevron != NULL && nCount > 0 && ButtonAt(nCount - 1) == m_pChevron)
    nRightPos = nCount - 1;
  bool bResult = false;
  if (hWndChild != NULL && bMaximized) {
    LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(GetSafeHwnd());
    if (m_nMdiButtonCmdId == 0) {
      CExtCmdItem* pCmdItem = g_CmdManager->CreateCommand(strProfile, 0);
      if (pCmdItem == NULL) return false;
      pCmdItem->SetAlwaysVisible(true);
      m_nMdiButtonCmdId = pCmdItem->m_nCmdID;
    }
    if (pRight == NULL) {
      pRight = new CExtBarMdiRightButton(this, m_nMdiButtonCmdId);
      if (InsertButtonObject(nRightPos, pRight, false))
        bResult = true;
      else {
        delete pRight;
        pRight = NULL;
      }
    }
    const HMENU hSysMenu = ::GetSystemMenu(hWndChild, FALSE);
    if (pDoc == NULL && hSysMenu != NULL && ::IsMenu(hSysMenu)) {
      pDoc = new CExtBarMdiDocButton(this, m_nMdiButtonCmdId);
      pDoc->m_dwMdiFlags = (m_nMenuBarOptions & OPTION_DBLCLK_CLOSES_CHILD) != 0
                               ? DWORD(CExtBarMdiDocButton::FLAG_DBLCLK_CLOSES)
                               : DWORD(0);
      pDoc->AttachMenu(hSysMenu, false, false);
      if (InsertButtonObject(0, pDoc, false))
        bResult = true;
      else {
        delete pDoc;
        pDoc = NULL;
      }
    }
  } else {
    if (pRight != NULL && DeleteButtonAt(FindButtonIndex(pRight), false)) {
      pRight = NULL;
      bResult = true;
    }
    if (pDoc != NULL && DeleteButtonAt(FindButtonIndex(pDoc), false)) {
      pDoc = NULL;
      bResult = true;
    }
  }
  if (pRight != NULL) pRight->SetMdiChild(hWndChild);
  if (pDoc != NULL) pDoc->SetMdiChild(hWndChild);
  if (!bRecalc) return bResult;
  RequestFrameRecalc();
  return false;
}

// System menus ------------------------------------------------------------------------

bool CExtMenuControlBar::OpenSystemMenu(CWnd* pWnd, const POINT* pPoint, bool bByKeyboard,
                                        const RECT* prcExclude, DWORD dwTrackFlags,
                                        bool bAttached) {
  FlushPendingMenuTrack(true);
  const BYTE bMenuOpenBefore = g_bButtonMenuOpen;
  const INT nTrackedBefore = m_nBtnIdxMenuTracking;
  CExtToolControlBar::CancelAllButtonTracking();
  const HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
  if (hWnd == NULL || !::IsWindow(hWnd)) return false;
  const HMENU hSysMenu = ::GetSystemMenu(hWnd, FALSE);
  if (hSysMenu == NULL || !::IsMenu(hSysMenu)) return false;
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWnd) ||
      !pPopup->BuildFromMenu(hWnd, CMenu::FromHandle(hSysMenu), false, true)) {
    delete pPopup;
    return false;
  }
  const bool bRtl = (::GetWindowLongA(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  CPoint pt;
  if (pPoint != NULL) {
    pt = *pPoint;
  } else {
    CRect rcWindow;
    ::GetWindowRect(hWnd, &rcWindow);
    WINDOWPLACEMENT wp;
    ::memset(&wp, 0, sizeof(wp));
    wp.length = sizeof(wp);
    GetWindowPlacement(&wp);
    const int nFrame = wp.showCmd == SW_SHOWMAXIMIZED ? 0 : ::GetSystemMetrics(SM_CXFRAME);
    pt.x = bRtl ? rcWindow.right - nFrame : rcWindow.left + nFrame;
    CPoint ptClient(0, 0);
    ::ClientToScreen(hWnd, &ptClient);
    pt.y = ptClient.y;
  }
  if (dwTrackFlags == DWORD(-1)) dwTrackFlags = 0;
  if ((dwTrackFlags & 0xF) == 0) dwTrackFlags |= bRtl ? 3 : 4;
  if (bByKeyboard) dwTrackFlags |= 0x40;
  if (bMenuOpenBefore) dwTrackFlags |= 0x100;
  ::SetFocus(hWnd);
  g_bButtonMenuOpen = bByKeyboard ? bMenuOpenBefore : 0;
  if (nTrackedBefore >= 0) SetTrackedButton(nTrackedBefore);
  const HWND hWndNotify = m_pDockSite != NULL ? m_pDockSite->GetSafeHwnd() : ::GetParent(m_hWnd);
  ::SendMessageA(hWndNotify, g_nMsgPrepareSystemMenu, reinterpret_cast<WPARAM>(pPopup),
                 reinterpret_cast<LPARAM>(pWnd));
  if (bRtl && !bAttached) pt.x += pPopup->GetShadowSize();
  const CRect rcExclude = prcExclude != NULL ? CRect(*prcExclude) : CRect(pt, pt);
  pPopup->SetNotifyMenuClosedHWND(m_hWnd);
  dwTrackFlags |= 0x800;
  if (bAttached) dwTrackFlags |= 0x20;
  // An attached menu paints the button it drops from (the document
  // button) into itself.
  if (!pPopup->TrackAtPoint(dwTrackFlags, pt.x, pt.y, &rcExclude, bAttached ? this : NULL,
                            bAttached ? &CExtToolControlBar::PaintTrackedButtonCallback : NULL,
                            NULL, bAttached)) {
    delete pPopup;
    CExtToolControlBar::CancelAllButtonTracking();
    return false;
  }
  g_bButtonMenuOpen = 1;
  return true;
}

bool CExtMenuControlBar::OpenFrameSystemMenu(const POINT* pPoint, bool bByKeyboard) {
  if ((m_nMenuBarOptions & OPTION_FRAME_SYSTEM_MENU) == 0 || m_pDockSite == NULL) return false;
  HWND hWndTop = m_pDockSite->GetSafeHwnd();
  while (hWndTop != NULL && (::GetWindowLongA(hWndTop, GWL_STYLE) & WS_CHILD) != 0)
    hWndTop = ::GetParent(hWndTop);
  if (hWndTop == NULL) return false;
  g_bButtonMenuOpen = 1;
  SetTrackedButton(-1);
  const bool bOpened = OpenSystemMenu(CWnd::FromHandle(hWndTop), pPoint, bByKeyboard, NULL,
                                      DWORD(-1), false);
  if (bOpened)
    m_nMenuTracking |= TRACKING_SYSTEM_MENU;
  else
    m_nMenuTracking &= BYTE(~TRACKING_SYSTEM_MENU);
  return bOpened;
}

bool CExtMenuControlBar::OpenMdiChildSystemMenu(const POINT* pPoint, bool bByKeyboard) {
  if ((m_nMenuBarOptions & OPTION_CHILD_SYSTEM_MENU) == 0 || !IsMdiFrameMode()) return false;
  if (CountButtons() > 0 && ButtonAt(0)->IsKindOf(RUNTIME_CLASS(CExtBarMdiDocButton))) {
    if (!CExtPopupMenuWnd::IsMenuTracking()) {
      const HWND hWndFocus = ::GetFocus();
      if (hWndFocus != NULL) ::SendMessageA(hWndFocus, WM_CANCELMODE, 0, 0);
    }
    return OpenButtonMenu(0, true, true, false);
  }
  bool bMaximized = false;
  const HWND hWndChild = ActiveMdiChild(bMaximized);
  if (hWndChild == NULL) return false;
  g_bButtonMenuOpen = 1;
  SetTrackedButton(-1);
  const bool bOpened = OpenSystemMenu(CWnd::FromHandle(hWndChild), pPoint, bByKeyboard, NULL,
                                      DWORD(-1), false);
  if (bOpened)
    m_nMenuTracking |= TRACKING_SYSTEM_MENU;
  else
    m_nMenuTracking &= BYTE(~TRACKING_SYSTEM_MENU);
  return bOpened;
}
