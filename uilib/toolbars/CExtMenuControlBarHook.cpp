// The menu bar's hook of the frame, the active MDI document and the MDI
// client, the keyboard filter and keyboard selection mode.

#include "uilib/toolbars/CExtMenuControlBar.h"

#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarMdiButtons.h"

namespace {

bool IsKeyDown(int nVirtKey) { return (::GetAsyncKeyState(nVirtKey) & 0x8000) != 0; }

HWND TopLevelOf(HWND hWnd) {
  while (hWnd != NULL && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) != 0)
    hWnd = ::GetParent(hWnd);
  return hWnd;
}

void CancelModeOfFocus() {
  if (CExtPopupMenuWnd::IsMenuTracking()) return;
  const HWND hWndFocus = ::GetFocus();
  if (hWndFocus != NULL) ::SendMessageA(hWndFocus, WM_CANCELMODE, 0, 0);
}

// The focus window or its parent is a combo box with its list dropped.
bool IsComboDroppedAtFocus() {
  HWND hWnd = ::GetFocus();
  for (int i = 0; i < 2 && hWnd != NULL; ++i, hWnd = ::GetParent(hWnd)) {
    char szClass[32] = {0};
    ::GetClassNameA(hWnd, szClass, sizeof(szClass) - 1);
    if (::lstrcmpiA(szClass, "ComboBox") != 0) continue;
    const DWORD dwType = ::GetWindowLongA(hWnd, GWL_STYLE) & 0x3;
    if ((dwType == CBS_DROPDOWN || dwType == CBS_DROPDOWNLIST) &&
        ::SendMessageA(hWnd, CB_GETDROPPEDSTATE, 0, 0) != 0)
      return true;
  }
  return false;
}

}  // namespace

// Opening menus -------------------------------------------------------------------------

bool CExtMenuControlBar::OpenButtonMenu(int nIndex, bool /*bSelectFirst*/, bool /*bPost*/,
                                        bool bNoAnimation) {
  if (g_bButtonMenuOpen && nIndex == m_nBtnIdxMenuTracking) return true;
  if (!EnsureBarVisible()) return false;
  FlushPendingMenuTrack(true);
  PostMessage(g_nMsgTrackButtonMenu, WPARAM(nIndex), bNoAnimation ? 1 : 0);
  return true;
}

LRESULT CExtMenuControlBar::OnTrackButtonMenu(WPARAM wParam, LPARAM lParam) {
  const HWND hWndCommand =
      IsFixedMode() ? (GetOwner() != NULL ? GetOwner()->GetSafeHwnd() : ::GetParent(m_hWnd))
                    : FrameHwnd();
  if (hWndCommand == NULL || !::IsWindowEnabled(hWndCommand) || CountButtons() == 0) return 0;
  const int nIndex = int(wParam);
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL) {
    FlushPendingMenuTrack(true);
    CExtToolControlBar::CancelAllButtonTracking();
    return 0;
  }
  if (pTBB->HasPopupMenu() && CExtPopupMenuWnd::IsMenuTracking()) {
    // Switching from one open menu to the next.
    CExtToolControlBar::OpenButtonMenu(nIndex, true, false, lParam != 0);
    return 0;
  }
  CExtToolControlBar::CancelAllButtonTracking();
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  if ((m_nMenuTracking & TRACKING_KEYBOARD_SELECTION) == 0) CancelModeOfFocus();
  m_nMenuTracking |= TRACKING_KEYBOARD_SELECTION;
  m_nHotIndex = nIndex;
  UpdateKeyboardHighlight(true);
  return 0;
}

// The hook ------------------------------------------------------------------------------

void CExtMenuControlBar::ReleaseAndFlush(bool bChildCase) {
  const HWND hWndCapture = ::GetCapture();
  if (hWndCapture != NULL) {
    bool bRelease = hWndCapture == m_hWnd;
    if (!bRelease) {
      CWnd* pCapture = CWnd::FromHandlePermanent(hWndCapture);
      if (pCapture != NULL && pCapture->IsKindOf(RUNTIME_CLASS(CExtControlBar))) {
        CExtControlBar* pBar = static_cast<CExtControlBar*>(pCapture);
        bRelease = !bChildCase || (!pBar->IsRowResizing() && !pBar->IsSplitterMoving());
      }
    }
    if (bRelease) ::ReleaseCapture();
  }
  FlushPendingMenuTrack(true);
  if (g_bButtonMenuOpen) CExtToolControlBar::CancelAllButtonTracking();
}

bool CExtMenuControlBar::OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage,
                                         WPARAM& wParam, LPARAM& lParam) {
  // The customize-site query goes straight on: filtering it asks the frame
  // the same query again (IsCustomizing), once more for every level.
  if (m_hWnd == NULL || CWnd::FromHandlePermanent(m_hWnd) != this ||
      CExtControlBar::GetDraggedBar() != NULL ||
      nMessage == CExtCustomizeSite::g_nMsgQueryCustomizeSite)
    return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  const bool bFixed = IsFixedMode();
  const HWND hWndFrame = FrameHwnd();
  bool bFrameCase;
  if (bFixed)
    bFrameCase = hWndHooked == m_hWndHooked;
  else
    bFrameCase = hWndFrame != NULL && (hWndHooked == hWndFrame || hWndHooked == TopLevelOf(hWndFrame));
  if (bFrameCase)
    return OnFrameMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  if (!bFixed && m_hWndHooked != NULL && hWndHooked == m_hWndHooked)
    return OnMdiChildMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  if (!bFixed && hWndHooked == FindMdiClient())
    return OnMdiClientMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
}

bool CExtMenuControlBar::IsCustomizing() const {
  CExtCustomizeSite* pSite = GetOwnerCustomizeSite();
  if (pSite == NULL) pSite = CExtCustomizeSite::LookupSiteForWindow(FrameHwnd());
  return pSite != NULL && pSite->IsCustomizeMode();
}

bool CExtMenuControlBar::OnFrameMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage,
                                        WPARAM& wParam, LPARAM& lParam) {
  const bool bFixed = IsFixedMode();
  if (nMessage == WM_PARENTNOTIFY && CExtPopupMenuWnd::IsMenuTracking()) {
    lResult = 0;
    return true;
  }
  if (nMessage == WM_SIZE || nMessage == WM_ACTIVATEAPP || nMessage == WM_SYSCOMMAND ||
      (nMessage == WM_COMMAND && HIWORD(wParam) <= 1)) {
    if (!IsRibbonMode()) ReleaseAndFlush(false);
    return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  }
  if (!bFixed) {
    const HWND hWndDockSite = m_pDockSite != NULL ? m_pDockSite->GetSafeHwnd() : NULL;
    if ((nMessage == WM_NCLBUTTONDOWN || nMessage == WM_NCRBUTTONDOWN) && wParam == HTSYSMENU) {
      lResult = 0;
      if ((m_nMenuBarOptions & OPTION_FRAME_SYSTEM_MENU) == 0 && hWndHooked == hWndDockSite)
        return false;
      if ((m_nMenuBarOptions & OPTION_CHILD_SYSTEM_MENU) != 0) return true;
      if (!IsMdiFrameMode()) return true;
      return hWndHooked != m_hWndHooked;
    }
    if (nMessage == WM_NCRBUTTONDOWN && wParam == HTCAPTION) {
      if (!IsCustomizing()) {
        g_bMenuTrackByKeyboard = 0;
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        if (!OpenFrameSystemMenu(&ptCursor, false)) return false;
      }
      lResult = 0;
      return true;
    }
    if ((nMessage == WM_NCLBUTTONUP && wParam == HTSYSMENU) ||
        (nMessage == WM_NCRBUTTONUP && (wParam == HTCAPTION || wParam == HTSYSMENU))) {
      g_bMenuTrackByKeyboard = 0;
      if (!IsCustomizing()) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        if (!OpenFrameSystemMenu(nMessage == WM_NCRBUTTONUP ? &ptCursor : NULL, false))
          return false;
        lResult = 0;
        return true;
      }
    }
    if (nMessage == CExtPopupMenuWnd::g_nMsgNotifyMenuClosed) {
      m_nMenuTracking &= BYTE(~TRACKING_SYSTEM_MENU);
      return false;
    }
  }
  if (nMessage == CExtPopupMenuWnd::g_nMsgPopupNext ||
      nMessage == CExtPopupMenuWnd::g_nMsgPopupPrev) {
    lResult = 0;
    return OnMenuRing(nMessage == CExtPopupMenuWnd::g_nMsgPopupNext);
  }
  if (nMessage == CExtPopupMenuWnd::g_nMsgNotifyMenuExpanded) {
    g_bMenuTrackByKeyboard = 1;
    lResult = 0;
    return true;
  }
  if (!bFixed) {
    if (nMessage == WM_STYLECHANGING || nMessage == WM_STYLECHANGED) return false;
    RemoveNativeFrameMenu();
  }
  MSG msg = {hWndHooked, nMessage, wParam, lParam, 0, {0, 0}};
  if (FilterFrameKeyboard(&msg)) {
    lResult = 0;
    return true;
  }
  return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
}

bool CExtMenuControlBar::OpenRingIndex(int nIndex, bool bPreview) {
  if (bPreview || nIndex == m_nBtnIdxMenuTracking) return true;
  OpenButtonMenu(nIndex, true, true, false);
  return true;
}

bool CExtMenuControlBar::OnMenuRing(bool bNext) {
  const int nTracked = m_nBtnIdxMenuTracking;
  const bool bFixed = IsFixedMode();
  const bool bPreview = !bFixed && CExtControlBar::IsFrameInPrintPreview(m_pDockSite);
  bool bMaximized = false;
  const HWND hWndChild = ActiveMdiChild(bMaximized);
  if (nTracked < 0 && !bPreview) {
    if ((m_nMenuTracking & TRACKING_SYSTEM_MENU) == 0) return true;
    if (bNext && IsMdiFrameMode() && hWndChild != NULL && ShowsMdiButtons()) {
      if (OpenMdiChildSystemMenu(NULL, true)) return true;
      if ((m_nMenuBarOptions & OPTION_CHILD_SYSTEM_MENU) != 0) return false;
    }
    return OpenRingIndex(GetNextButtonIndex(nTracked, bNext, true), bPreview);
  }
  const int nLast = GetNextButtonIndex(0, false, true);
  if (bNext && !bFixed && nTracked == nLast) {
    if (!IsCustomizing()) {
      if (OpenFrameSystemMenu(NULL, true)) return true;
      if ((m_nMenuBarOptions & OPTION_FRAME_SYSTEM_MENU) != 0) return false;
    }
    return OpenRingIndex(GetNextButtonIndex(nTracked, true, true), bPreview);
  }
  if (!bNext && !bFixed && nTracked == 0 && ShowsMdiButtons()) {
    if (!IsCustomizing()) {
      if (IsMdiFrameMode() && hWndChild != NULL && !bPreview && OpenMdiChildSystemMenu(NULL, true))
        return true;
      if (OpenFrameSystemMenu(NULL, true)) return true;
      if ((m_nMenuBarOptions & OPTION_FRAME_SYSTEM_MENU) != 0) return false;
    }
    return OpenRingIndex(GetNextButtonIndex(0, false, true), bPreview);
  }
  const int nTarget = GetNextButtonIndex(nTracked, bNext, true);
  if (!ShowsMdiButtons() && !bNext && nTracked == 0 && nTarget > 0)
    return OpenFrameSystemMenu(NULL, true);
  return OpenRingIndex(nTarget, bPreview);
}

bool CExtMenuControlBar::OnMdiChildMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage,
                                           WPARAM& wParam, LPARAM& lParam) {
  if ((nMessage == WM_COMMAND && HIWORD(wParam) <= 1) || nMessage == WM_SIZE ||
      nMessage == WM_ACTIVATEAPP || nMessage == WM_WINDOWPOSCHANGED ||
      nMessage == WM_SYSCOMMAND) {
    ReleaseAndFlush(true);
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    const bool bFrameChanged =
        nMessage == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_FRAMECHANGED) != 0;
    if (nMessage != WM_SIZE && (nMessage != WM_WINDOWPOSCHANGED || bFrameChanged)) {
      RemoveNativeFrameMenu();
      if (bFrameChanged && !IsCustomizing()) {
        const bool bMaximized = ::IsZoomed(hWndHooked) != FALSE;
        if (!bMaximized)
          RequestDeferredRebuild();
        else if (CountButtons() > 0 &&
                 !ButtonAt(0)->IsKindOf(RUNTIME_CLASS(CExtBarMdiDocButton)) && ShowsMdiButtons())
          RequestDeferredRebuild();
      }
    }
    return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  }
  if (nMessage == WM_PARENTNOTIFY && CExtPopupMenuWnd::IsMenuTracking()) {
    lResult = 0;
    return true;
  }
  if (CExtControlBar::IsFrameInPrintPreview(m_pDockSite)) {
    lResult = 0;
    return true;
  }
  if (::IsIconic(hWndHooked)) {
    if (nMessage == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
      if (!IsCustomizing()) {
        g_bMenuTrackByKeyboard = 0;
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        if (OpenMdiChildSystemMenu(&ptCursor, false)) {
          lResult = 0;
          return true;
        }
      }
      return false;
    }
    if (nMessage == WM_NCLBUTTONUP && wParam == HTCAPTION) {
      lResult = 0;
      return true;
    }
    if (nMessage == WM_NCLBUTTONUP && wParam == HTSYSMENU) {
      g_bMenuTrackByKeyboard = 0;
      if (!IsCustomizing() && OpenMdiChildSystemMenu(NULL, false)) {
        lResult = 0;
        return true;
      }
      return false;
    }
  }
  if ((nMessage == WM_NCLBUTTONDOWN || nMessage == WM_NCRBUTTONDOWN) && wParam == HTSYSMENU) {
    lResult = 0;
    return (m_nMenuBarOptions & OPTION_CHILD_SYSTEM_MENU) != 0;
  }
  if ((nMessage == WM_NCRBUTTONDOWN && wParam == HTCAPTION) ||
      (nMessage == WM_NCRBUTTONUP && (wParam == HTCAPTION || wParam == HTSYSMENU))) {
    g_bMenuTrackByKeyboard = 0;
    if (IsCustomizing()) return nMessage == WM_NCRBUTTONDOWN;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    if (!OpenMdiChildSystemMenu(&ptCursor, false)) return false;
    lResult = 0;
    return true;
  }
  if (nMessage == CExtPopupMenuWnd::g_nMsgNotifyMenuClosed) {
    m_nMenuTracking &= BYTE(~TRACKING_SYSTEM_MENU);
    lResult = 0;
    return true;
  }
  if (nMessage == CExtPopupMenuWnd::g_nMsgPopupNext ||
      nMessage == CExtPopupMenuWnd::g_nMsgPopupPrev) {
    const int nTracked = m_nBtnIdxMenuTracking;
    lResult = 0;
    if (nMessage == CExtPopupMenuWnd::g_nMsgPopupPrev) {
      if (!IsCustomizing()) {
        if (OpenFrameSystemMenu(NULL, true)) return true;
        if ((m_nMenuBarOptions & OPTION_FRAME_SYSTEM_MENU) != 0) return false;
      }
      OpenRingIndex(GetNextButtonIndex(nTracked, false, true), false);
    } else if (nTracked >= 0 || (m_nMenuTracking & TRACKING_SYSTEM_MENU) != 0) {
      OpenRingIndex(GetNextButtonIndex(nTracked, true, true), false);
    }
    return true;
  }
  MSG msg = {hWndHooked, nMessage, wParam, lParam, 0, {0, 0}};
  if (FilterFrameKeyboard(&msg)) {
    lResult = 0;
    return true;
  }
  return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
}

bool CExtMenuControlBar::OnMdiClientMessage(LRESULT& lResult, HWND hWndClient, UINT nMessage,
                                            WPARAM wParam, LPARAM lParam) {
  CFrameWnd* pFrame = m_pDockSite;
  const bool bInPlace = pFrame != NULL && CExtControlBar::HasInPlaceActiveItem(pFrame);
  switch (nMessage) {
    case WM_CONTEXTMENU: {
      lResult = 0;
      if (IsCustomizing()) return true;
      if (pFrame == NULL || CExtControlBar::IsInContextHelpMode(pFrame->GetSafeHwnd()))
        return true;
      CWnd* pOwner = GetOwner() != NULL ? GetOwner() : pFrame;
      CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
      if (!pPopup->InitTopLevel(pOwner->GetSafeHwnd()) ||
          !CExtDockBar::FillBarsPopupMenu(pFrame, pPopup, 6, this, WM_CONTEXTMENU, NULL) ||
          pPopup->GetItemCount() == 0) {
        delete pPopup;
        return true;
      }
      pOwner->SetFocus();
      pPopup->SetNotifyMenuClosedHWND(m_hWnd);
      CPoint ptCursor;
      ::GetCursorPos(&ptCursor);
      if (!pPopup->TrackAtPoint(0x800, ptCursor.x, ptCursor.y, NULL, this, NULL, NULL, true))
        delete pPopup;
      return true;
    }
    case WM_PARENTNOTIFY:
      if (!CExtPopupMenuWnd::IsMenuTracking()) break;
      lResult = 0;
      return true;
    case WM_MDINEXT:
      if (bInPlace) {
        lResult = 0;
        return true;
      }
      RequestDeferredUpdate();
      break;
    case WM_MDIDESTROY:
      RequestDeferredUpdate();
      break;
    case WM_MDISETMENU: {
      const HMENU hMenuNew = reinterpret_cast<HMENU>(wParam);
      const HMENU hMenuOld = ExchangeMdiChildMenu(hMenuNew);
      if (bInPlace) {
        ::SetMenu(pFrame->GetSafeHwnd(), hMenuNew);
      } else {
        if (pFrame != NULL && ::GetMenu(pFrame->GetSafeHwnd()) != NULL)
          ::SetMenu(pFrame->GetSafeHwnd(), NULL);
        RequestDeferredRebuild();
      }
      // The client itself never gets a menu to put on the frame.
      CallOriginalProcWithParams(0, 0);
      lResult = reinterpret_cast<LRESULT>(hMenuOld);
      RehookActiveMdiChild();
      m_nMenuBarOptions &= BYTE(~OPTION_UPDATE_POSTED);
      return true;
    }
    case WM_MDIREFRESHMENU:
      CallOriginalProcWithParams(0, 0);
      RehookActiveMdiChild();
      m_nMenuBarOptions &= BYTE(~OPTION_UPDATE_POSTED);
      lResult = 0;
      return true;
    default:
      break;
  }
  if (nMessage == WM_MDIACTIVATE) {
    RequestDeferredUpdate();
    if (g_PaintManager.m_bIsWinXPorLater) {
      BOOL bMaximized = FALSE;
      ::SendMessageA(hWndClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized));
      if (bMaximized) ::SendMessageA(hWndClient, WM_SETREDRAW, FALSE, 0);
      const HWND hWndActivate = reinterpret_cast<HWND>(wParam);
      if (hWndActivate != NULL && ::IsIconic(hWndActivate))
        ::SendMessageA(hWndClient, WM_MDIRESTORE, wParam, 0);
      lResult = CallOriginalProc();
      if (bMaximized) {
        ::SendMessageA(hWndClient, WM_SETREDRAW, TRUE, 0);
        ::RedrawWindow(hWndClient, NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
      }
      return true;
    }
  }
  if (!g_PaintManager.m_bIsWinXPorLater) {
    MSG msg = {hWndClient, nMessage, wParam, lParam, 0, {0, 0}};
    if (FilterFrameKeyboard(&msg)) {
      lResult = 0;
      return true;
    }
  }
  WPARAM wp = wParam;
  LPARAM lp = lParam;
  return CExtHookSink::OnHookedMessage(lResult, hWndClient, nMessage, wp, lp);
}

// The keys of the frame's other windows ---------------------------------------------------

namespace {

// The bars with a frame, and the thread's message hook held while there is
// one.
CArray<CExtMenuControlBar*, CExtMenuControlBar*> g_arrFocusKeyBars;
HHOOK g_hFocusKeyHook = NULL;

}  // namespace

void CExtMenuControlBar::ListForFocusKeys(bool bList) {
  INT_PTR nAt = -1;
  for (INT_PTR i = 0; i < g_arrFocusKeyBars.GetSize() && nAt < 0; ++i)
    if (g_arrFocusKeyBars[i] == this) nAt = i;
  if (bList && nAt < 0) {
    g_arrFocusKeyBars.Add(this);
    if (g_hFocusKeyHook == NULL)
      g_hFocusKeyHook = ::SetWindowsHookExA(WH_GETMESSAGE, &CExtMenuControlBar::FocusKeyHookProc, NULL,
                                            ::GetCurrentThreadId());
  } else if (!bList && nAt >= 0) {
    g_arrFocusKeyBars.RemoveAt(nAt);
    if (g_arrFocusKeyBars.GetSize() == 0 && g_hFocusKeyHook != NULL) {
      ::UnhookWindowsHookEx(g_hFocusKeyHook);
      g_hFocusKeyHook = NULL;
    }
  }
}

// Only a message being taken from the queue is acted on; an eaten one goes
// on as WM_NULL.
LRESULT CALLBACK CExtMenuControlBar::FocusKeyHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  const HHOOK hHook = g_hFocusKeyHook;
  if (nCode == HC_ACTION && wParam == PM_REMOVE) {
    MSG* pMsg = reinterpret_cast<MSG*>(lParam);
    try {
      if (pMsg != NULL && pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_SYSKEYUP &&
          pMsg->message != WM_CHAR && pMsg->message != WM_DEADCHAR) {
        // A bar may leave the list while it filters (a command it ran closed
        // its frame): the walk goes over a copy and asks the list again.
        CArray<CExtMenuControlBar*, CExtMenuControlBar*> arrBars;
        arrBars.Copy(g_arrFocusKeyBars);
        for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
          bool bListed = false;
          for (INT_PTR j = 0; j < g_arrFocusKeyBars.GetSize() && !bListed; ++j)
            bListed = g_arrFocusKeyBars[j] == arrBars[i];
          if (bListed && arrBars[i]->FilterFocusKey(*pMsg)) {
            pMsg->message = WM_NULL;
            break;
          }
        }
      }
    } catch (CException* pException) {
      AfxProcessWndProcException(pException, NULL);
      pException->Delete();
    } catch (...) {
      // No exception may unwind through the system's hook frames.
    }
  }
  return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}

bool CExtMenuControlBar::IsInsideFrame(HWND hWnd) const {
  const HWND hWndFrame = FrameHwnd();
  if (hWnd == NULL || hWndFrame == NULL) return false;
  if (hWnd == hWndFrame || ::IsChild(hWndFrame, hWnd)) return true;
  // A floating pane sits in a small frame of its own, owned by the frame.
  const HWND hWndRoot = ::GetAncestor(hWnd, GA_ROOT);
  CWnd* pRoot = CWnd::FromHandlePermanent(hWndRoot);
  return pRoot != NULL && pRoot->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)) &&
         ::GetWindow(hWndRoot, GW_OWNER) == TopLevelOf(hWndFrame);
}

bool CExtMenuControlBar::FilterFocusKey(const MSG& msgTaken) {
  const HWND hWndTarget = msgTaken.hwnd;
  if (hWndTarget == NULL || m_hWnd == NULL || CWnd::FromHandlePermanent(m_hWnd) != this ||
      IsFixedMode() || CExtControlBar::GetDraggedBar() != NULL)
    return false;
  // A tracked popup menu (a ribbon popup too) has the keys through its own
  // hook; one it lets pass belongs to a control of the popup.
  if (CExtPopupMenuWnd::IsMenuTracking()) return false;
  // The keys of the hooked windows reach the filter through the hook, once.
  if (IsWindowHooked(hWndTarget) || !IsInsideFrame(hWndTarget)) return false;
  MSG msg = msgTaken;
  return FilterFrameKeyboard(&msg);
}

// The keyboard ----------------------------------------------------------------------------

bool CExtMenuControlBar::FilterFrameKeyboard(MSG* pMsg) {
  if (pMsg == NULL || !::IsWindow(GetSafeHwnd())) return false;
  const UINT nMessage = pMsg->message;
  const bool bFixed = IsFixedMode();
  if (nMessage == WM_TIMER && pMsg->hwnd == m_hWndHooked && m_hWndHooked != NULL)
    return OnAnimationTimer(UINT(pMsg->wParam));
  if (nMessage == WM_QUERYOPEN) {
    if (m_pDockSite != NULL) RequestDeferredRebuild();
    return false;
  }
  if (!bFixed && (m_pDockSite == NULL || !m_pDockSite->IsWindowEnabled())) return false;
  if (nMessage == WM_ACTIVATE || nMessage == WM_SETFOCUS || nMessage == WM_KILLFOCUS ||
      nMessage == WM_ACTIVATEAPP) {
    g_bIgnoreAltUp = true;
    return false;
  }
  const bool bCustomize = IsCustomizing();
  // While the owner site drags a command, its drag loop has the keys.
  if (GetOwnerCustomizeSite() != NULL && GetOwnerCustomizeSite()->GetDraggedNode() != NULL)
    return false;
  if (bCustomize && nMessage >= WM_KEYDOWN && nMessage <= WM_SYSDEADCHAR &&
      !CExtPopupMenuWnd::IsMenuTracking())
    return true;
  if (IsMdiFrameMode() && (bCustomize || (m_pDockSite != NULL &&
                                          CExtControlBar::HasInPlaceActiveItem(m_pDockSite)))) {
    if (nMessage == WM_COMMAND) {
      const UINT nID = LOWORD(pMsg->wParam);
      if ((nID >= 0xE130 && nID <= 0xE135) || (nID >= 0xE150 && nID <= 0xE151)) return true;
    }
    if (nMessage >= WM_MDIACTIVATE && nMessage <= WM_MDIICONARRANGE) return true;
  }
  if (nMessage == WM_COMMAND && HIWORD(pMsg->wParam) == 0) g_bIgnoreAltUp = IsKeyDown(VK_MENU);
  // The character of an Alt+letter whose menu the bar opened arrives after
  // the key: left to the window it would start the window's own menu mode,
  // whose system command closes the menu just opened.
  if (nMessage == WM_SYSCHAR && CExtPopupMenuWnd::IsMenuTracking()) return true;
  const bool bKeyboardMode = (m_nMenuTracking & TRACKING_KEYBOARD_SELECTION) != 0;
  if (nMessage == WM_KEYDOWN || nMessage == WM_KEYUP || nMessage == WM_SYSKEYDOWN ||
      nMessage == WM_SYSKEYUP) {
    const bool bUp = nMessage == WM_KEYUP || nMessage == WM_SYSKEYUP;
    const UINT nVK = UINT(pMsg->wParam & 0xFF);
    const bool bAlt = (pMsg->lParam & (1 << 29)) != 0;
    const bool bCtrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    // Asked only for keys: every message of the frame passes here, and
    // finding the focus costs a round trip to the window server.
    const bool bPreview = !bFixed && !bCustomize && CExtControlBar::IsFrameInPrintPreview(m_pDockSite);
    const bool bDropped = IsComboDroppedAtFocus();
    // a. A character typed as Alt and keypad digits.
    if (bAlt && !bKeyboardMode && (nMessage == WM_KEYDOWN || nMessage == WM_KEYUP)) {
      static const UINT kKeypad[] = {VK_INSERT, VK_NEXT, VK_DOWN,  VK_LEFT, VK_CLEAR,
                                     VK_RIGHT,  VK_HOME, VK_UP,    VK_PRIOR};
      bool bKeypad = nVK >= VK_NUMPAD0 && nVK <= VK_NUMPAD9;
      for (UINT nKey : kKeypad) bKeypad = bKeypad || nVK == nKey;
      if (bKeypad) {
        g_bAltNumpadSequence = true;
        g_bIgnoreAltUp = false;
        return false;
      }
    }
    if (g_bAltNumpadSequence) {
      g_bAltNumpadSequence = false;
      return false;
    }
    // b. Alt alone. Deviation: F10 works as Alt does, as it works on a
    // native menu bar; left to the window it opens the platform's system
    // menu, since the frame has no native menu.
    const bool bF10 = nVK == VK_F10 && !bAlt;
    if ((nVK == VK_MENU || bF10) && !bCtrl && !bShift) {
      if (bCustomize) return true;
      if (bPreview || bDropped) return false;
      if (bKeyboardMode) {
        if (bUp) FlushPendingMenuTrack(true);
        return true;
      }
      if (!bUp) {
        if (bF10) return true;
        g_bIgnoreAltUp = false;
        return false;
      }
      if (g_bIgnoreAltUp && !bF10) return false;
      if (g_bButtonMenuOpen) return true;
      if (CountButtons() == 0) return true;
      CancelModeOfFocus();
      g_bMenuTrackByKeyboard = 0;
      const HWND hWndFrame = FrameHwnd();
      const HWND hWndForeground = ::GetForegroundWindow();
      if (hWndFrame != hWndForeground && TopLevelOf(hWndFrame) != hWndFrame) {
        bool bInside = (::GetWindowLongA(hWndFrame, GWL_STYLE) & WS_CHILD) != 0 &&
                       ::IsChild(hWndForeground, hWndFrame);
        for (HWND hWnd = ::GetParent(hWndForeground); !bInside && hWnd != NULL;
             hWnd = ::GetParent(hWnd))
          bInside = hWnd == hWndFrame || hWnd == TopLevelOf(hWndFrame);
        if (!bInside) return true;
      }
      int nIndex = OnKeyNavigate(VK_MENU, -1);
      for (int i = 0; i < CountButtons() && nIndex < 0; ++i) {
        const CExtBarButton* pTBB = ButtonAt(i);
        if (pTBB->IsShownItem() &&
            !pTBB->IsSeparatorItem() && pTBB->GetChildCount() == 0)
          nIndex = i;
      }
      if (nIndex < 0) return false;
      OpenButtonMenu(nIndex, true, true, false);
      return true;
    }
    // c. The system menu keys.
    if (!bFixed && bAlt &&
        (nVK == VK_SPACE || (IsMdiFrameMode() && (nVK == VK_SUBTRACT || nVK == VK_OEM_MINUS)))) {
      if (bCustomize || bUp) return true;
      const HWND hWndActive = ::GetActiveWindow();
      if (hWndActive == NULL) return false;
      if (hWndActive != FrameHwnd() && (::GetWindowLongA(hWndActive, GWL_STYLE) & WS_POPUP) != 0)
        return true;
      g_bMenuTrackByKeyboard = 0;
      FlushPendingMenuTrack(true);
      if (nVK == VK_SPACE) return OpenFrameSystemMenu(NULL, true);
      if (nMessage == WM_KEYDOWN || nMessage == WM_KEYUP) return true;
      bool bMaximized = false;
      if (ActiveMdiChild(bMaximized) == NULL) {
        g_bIgnoreAltUp = true;
        return true;
      }
      if (CountButtons() > 0 && ButtonAt(0)->IsKindOf(RUNTIME_CLASS(CExtBarMdiDocButton))) {
        CancelModeOfFocus();
        CExtToolControlBar::OpenButtonMenu(0, true, false, false);
        return true;
      }
      return OpenMdiChildSystemMenu(NULL, true);
    }
    // d. Other keys.
    if ((bPreview || bDropped) && !bCustomize) return false;
    if (!bAlt && !bKeyboardMode) return FilterOtherMessage(pMsg, bCustomize);
    bool bNavigation = bCustomize;
    if (bKeyboardMode) {
      static const UINT kNavigation[] = {VK_LEFT, VK_RIGHT,  VK_UP,     VK_DOWN, VK_F4,
                                         VK_RETURN, VK_SPACE, VK_ESCAPE, VK_TAB};
      for (UINT nKey : kNavigation) bNavigation = bNavigation || nVK == nKey;
    }
    if (!bNavigation) {
      if (bUp) return true;
      BYTE keyState[256] = {0};
      ::GetKeyboardState(keyState);
      WORD wChar = 0;
      const int nChars =
          ::ToAsciiEx(nVK, ::MapVirtualKeyA(nVK, 0), keyState, &wChar, 1, ::GetKeyboardLayout(0));
      if (nChars == 1) {
        char szChar[2] = {char(wChar & 0xFF), 0};
        ::CharUpperA(szChar);
        if (OnAccessKey(TCHAR(szChar[0]))) return true;
        g_bIgnoreAltUp = true;
        return false;
      }
      g_bIgnoreAltUp = true;
      if (!bKeyboardMode) return false;
      if (!(bAlt && (nVK == VK_UP || nVK == VK_DOWN))) return true;
    }
    // e. Navigation in keyboard selection mode.
    if (!bKeyboardMode || bCustomize) return FilterOtherMessage(pMsg, bCustomize);
    if (bUp) return true;
    UINT nKey = nVK;
    if (bAlt && (nVK == VK_UP || nVK == VK_DOWN)) nKey = VK_F4;
    const int nNavigated = OnKeyNavigate(nKey, m_nHotIndex);
    if (nNavigated >= 0) {
      m_nHotIndex = nNavigated;
      UpdateKeyboardHighlight(true);
      return true;
    }
    if (nKey == VK_TAB) nKey = bShift ? VK_LEFT : VK_RIGHT;
    switch (nKey) {
      case VK_RETURN:
      case VK_SPACE:
      case VK_UP:
      case VK_DOWN:
      case VK_F4: {
        if (CExtPopupMenuWnd::IsMenuTracking()) return true;
        CExtBarButton* pHot = ButtonAt(m_nHotIndex);
        if (pHot == NULL) return true;
        if (pHot->HasPopupMenu()) {
          CancelModeOfFocus();
          const int nHot = m_nHotIndex;
          m_nMenuTracking &= BYTE(~TRACKING_KEYBOARD_SELECTION);
          UpdateKeyboardHighlight(false);
          CExtToolControlBar::OpenButtonMenu(
              nHot, true, false, (m_nMenuBarOptions & OPTION_OPEN_AT_BUTTON) != 0);
          return true;
        }
        if (nKey == VK_RETURN || nKey == VK_SPACE) {
          pHot->HandleClick(CPoint(0, 0), false);
          if (!::IsWindow(GetSafeHwnd())) return true;
          m_nMenuTracking &= BYTE(~TRACKING_KEYBOARD_SELECTION);
          UpdateKeyboardHighlight(true);
        }
        return true;
      }
      case VK_ESCAPE:
        m_nMenuTracking &= BYTE(~TRACKING_KEYBOARD_SELECTION);
        UpdateKeyboardHighlight(true);
        return true;
      case VK_LEFT:
      case VK_RIGHT:
        m_nHotIndex = GetNextButtonIndex(m_nHotIndex, nKey == VK_RIGHT, true);
        break;
      default:
        UpdateKeyboardHighlight(true);
        return true;
    }
    if (m_nHotIndex < 0) m_nHotIndex = CountButtons() - 1;
    if (m_nHotIndex >= CountButtons()) m_nHotIndex = 0;
    UpdateKeyboardHighlight(true);
    return true;
  }
  return FilterOtherMessage(pMsg, bCustomize);
}

bool CExtMenuControlBar::FilterOtherMessage(const MSG* pMsg, bool bCustomize) {
  const UINT nMessage = pMsg->message;
  const bool bKeyboardMode = (m_nMenuTracking & TRACKING_KEYBOARD_SELECTION) != 0;
  if (nMessage == WM_CONTEXTMENU && (g_bButtonMenuOpen || bKeyboardMode || bCustomize))
    return true;
  if (bKeyboardMode && !bCustomize && nMessage >= WM_LBUTTONDOWN && nMessage <= WM_MOUSEWHEEL) {
    FlushPendingMenuTrack(true);
    return false;
  }
  return false;
}

bool CExtMenuControlBar::OnAccessKey(TCHAR chUpper) {
  CExtToolControlBar* pOwner = this;
  int nIndex = FindButtonByMnemonic(chUpper);
  if (nIndex < 0) {
    CArray<CExtToolControlBar*, CExtToolControlBar*> arrBars;
    CWnd* pParent = GetParent();
    if (m_pDockSite == NULL && pParent != NULL && !pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
      for (HWND hWnd = ::GetWindow(pParent->GetSafeHwnd(), GW_CHILD); hWnd != NULL;
           hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd != this && pWnd->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)) &&
            pWnd->IsWindowVisible())
          arrBars.Add(static_cast<CExtToolControlBar*>(pWnd));
      }
    } else {
      CArray<CExtControlBar*, CExtControlBar*> arrSiblings;
      CollectSiblingBars(true, arrSiblings, 0x5FF, CPoint(0, 0));
      for (INT_PTR i = 0; i < arrSiblings.GetSize(); ++i)
        if (arrSiblings[i]->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)))
          arrBars.Add(static_cast<CExtToolControlBar*>(arrSiblings[i]));
    }
    for (INT_PTR i = 0; i < arrBars.GetSize() && nIndex < 0; ++i) {
      nIndex = arrBars[i]->FindButtonByMnemonic(chUpper);
      if (nIndex >= 0) pOwner = arrBars[i];
    }
  }
  CExtBarButton* pTBB = pOwner->ButtonAt(nIndex);
  if (pTBB == NULL) return false;
  CancelModeOfFocus();
  FlushPendingMenuTrack(true);
  if (pTBB->HasPopupMenu()) {
    g_bMenuTrackByKeyboard = 0;
    // The owning bar's own (not a menu bar's posting) opening, at once.
    pOwner->CExtToolControlBar::OpenButtonMenu(nIndex, true, false,
                                               (m_nMenuBarOptions & OPTION_OPEN_AT_BUTTON) != 0);
    return true;
  }
  g_bIgnoreAltUp = IsKeyDown(VK_MENU);
  pTBB->ExecuteCommand();
  return true;
}
