// CExtPopupMenuWnd: the life of a menu on screen. Tracking a built menu at a
// point (TrackAtPoint, TrackInternal, CreatePopupWindow), the modal loop,
// ending it with a command (EndTracking) and the ways the popup chain closes
// (destruction, WM_CANCELMODE, the fade-out timer).

#include <algorithm>

#include "classlib/CMDIFrameWnd.h"
#include "classlib/CStdControls.h"
#include "classlib/CWinApp.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtPopupOpenTimes.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/menus/CExtSoundPlayer.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtToolControlBar.h"

// The tracking state is made with the subsystem's other objects
// (CExtPopupMenuSubsystem.cpp).
BYTE CExtPopupMenuWnd::g_bSwallowClosingMouseMessage = 1;
BYTE CExtPopupMenuWnd::g_bRunIdleAfterPump = 0;
INT CExtPopupMenuWnd::g_nKeyRepeatMinTime = 20;
INT CExtPopupMenuWnd::g_nLastKeyClock = 0;
INT CExtPopupMenuWnd::g_nFadeOutStepCount = 8;
INT CExtPopupMenuWnd::g_nFadeOutStepTime = 20;

namespace {

// Track flags a customize-mode popup drops and adds.
const DWORD kCustomizeDroppedFlags = 0x8F0;
const DWORD kCustomizeAddedFlags = 0x2001700;
// The pending messages one pump takes at the most, so that a window that
// posts itself a message for every one it handles cannot hold it forever.
const int kMaxMessagesPerPump = 500;

bool IsSystemCommandId(UINT nCmdID) { return nCmdID >= 0xF000 && nCmdID <= 0xF1EF; }

// The window whose status bar shows a popup's prompts: its owner, else its
// parent.
HWND StatusWindowOf(HWND hWnd) {
  if (!::IsWindow(hWnd)) return NULL;
  HWND hWndOwner = ::GetWindow(hWnd, GW_OWNER);
  return hWndOwner != NULL ? hWndOwner : ::GetParent(hWnd);
}

// A dropped-down list of a combo box with the focus (or holding it) closes
// before a menu opens over it.
void CloseDroppedComboList() {
  const HWND hWndFocus = ::GetFocus();
  for (HWND hWnd : {hWndFocus, hWndFocus != NULL ? ::GetParent(hWndFocus) : HWND(NULL)}) {
    if (hWnd == NULL) continue;
    char szClass[16] = "";
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (::lstrcmpiA(szClass, "ComboBox") != 0) continue;
    if ((::GetWindowLongPtrA(hWnd, GWL_STYLE) & 0x3) == 0) continue;
    if (::SendMessageA(hWnd, CB_GETDROPPEDSTATE, 0, 0) != 0)
      ::SendMessageA(hWnd, CB_SHOWDROPDOWN, FALSE, 0);
    return;
  }
}

// Splits a system-menu entry's text at its last TAB.
void SplitMenuText(CString strText, CString& strMenuText, CString& strAccelText) {
  strText.Remove('\n');
  strText.Remove('\r');
  strText.Trim();
  strMenuText.Empty();
  strAccelText.Empty();
  if (strText.IsEmpty()) return;
  const int nTab = strText.ReverseFind('\t');
  if (nTab < 0) {
    strMenuText = strText;
    return;
  }
  strMenuText = strText.Left(nTab);
  strAccelText = strText.Mid(nTab + 1);
  strMenuText.Trim();
  strAccelText.Trim();
}

}  // namespace

// The tracking state's questions ------------------------------------------------------

bool CExtPopupMenuWnd::IsMenuTracking() { return !g_TrackingState.IsVacant(); }

CExtPopupMenuWnd* CExtPopupMenuWnd::GetTrackedMenu() {
  CExtPopupMenuWnd* pTop = g_TrackingState.GetTopMenu();
  return pTop != NULL && ::IsWindow(pTop->GetSafeHwnd()) ? pTop : NULL;
}

// A tear-off drag closes its menu itself when it ends. A menu closed from
// outside lets the bar button that opened it go (its window goes without
// the ending that tells the bars), so the next click opens it again.
void CExtPopupMenuWnd::CancelMenuTracking() {
  if (g_TrackingState.IsVacant() || g_TrackingState.IsResetting() || IsTearOffInProgress()) return;
  g_TrackingState.Reset();
  if (CExtToolControlBar::g_bButtonMenuOpen && g_TrackingState.IsVacant()) NotifyToolBarsMenuClosed();
}

CExtMenuTrackingState* CExtPopupMenuWnd::GetTrackingState() const { return &g_TrackingState; }

bool CExtPopupMenuWnd::PumpPendingMessages(bool bRunIdle) {
  return PumpPendingMessagesWhile(bRunIdle, NULL);
}

bool CExtPopupMenuWnd::PumpPendingMessagesWhile(bool bRunIdle, HWND hWndWatched) {
  // Inside a hook the thread is in the middle of taking a message: taking
  // more there could hand out the same input twice. Only paints run then.
  if (g_TrackingState.IsInsideHook()) {
    CExtPaintManager::PumpPaintMessagesAll(true, true, true);
    return true;
  }
  // Messages are taken with removal, never waited for: a message that one of
  // the hooks eats is gone without blocking the pump.
  for (int n = 0; n < kMaxMessagesPerPump; ++n) {
    if (hWndWatched != NULL && !::IsWindow(hWndWatched)) return true;
    int nQuitCode = 0;
    bool bTaken = false;
    if (!CExtModalLoop::PumpOne(&nQuitCode, &bTaken)) {
      ::PostQuitMessage(nQuitCode);
      return false;
    }
    if (!bTaken) break;
  }
  if (bRunIdle) CExtModalLoop::RunIdle(false);
  return true;
}

bool CExtPopupMenuWnd::IsKeyModifierActive(LPARAM lKeyFlags) {
  if ((lKeyFlags & (LPARAM(1) << 29)) != 0) return true;
  static const int kModifiers[] = {VK_MENU,  VK_RMENU,  VK_LMENU,  VK_CONTROL, VK_RCONTROL,
                                   VK_LCONTROL, VK_SHIFT, VK_RSHIFT, VK_LSHIFT};
  for (int nKey : kModifiers) {
    if ((::GetAsyncKeyState(nKey) & 0x8000) != 0) return true;
  }
  return false;
}

// Keyboard focus -------------------------------------------------------------------------

void CExtPopupMenuWnd::MakeKeyboardFocus() {
  if ((m_dwTrackFlags & TMF_NESTED) != 0 || !IsMenuTracking()) return;
  g_TrackingState.SetKeyboardFocusPopup(GetSafeHwnd() != NULL ? this : NULL);
}

CExtPopupMenuWnd* CExtPopupMenuWnd::GetKeyboardFocus() {
  if ((m_dwTrackFlags & TMF_NESTED) != 0) return this;
  return g_TrackingState.GetKeyboardFocusPopup();
}

void CExtPopupMenuWnd::ReleaseKeyboardFocus() {
  if (IsMenuTracking() && !g_TrackingState.IsResetting() &&
      g_TrackingState.GetKeyboardFocusPopup() == this)
    g_TrackingState.SetKeyboardFocusPopup(NULL);
}

// TrackAtPoint ---------------------------------------------------------------------------

bool CExtPopupMenuWnd::TrackAtPoint(DWORD dwTrackFlags, int x, int y, const RECT* prcExclude,
                                    LPVOID pCbPaintCombinedCookie,
                                    PFN_PAINT_COMBINED pCbPaintCombinedContent,
                                    UINT* pResultCmdID, bool bCookieIsObject) {
  if ((dwTrackFlags & TMF_RESIZABLE) != 0 && !m_ShadowLayered.IsLayeredShadowAvailable())
    dwTrackFlags |= TMF_NO_SNAPSHOT_SHADOW;

  // Tips: the shared one, the class library's and this popup's own.
  bool bTipWasVisible = false;
  CExtPopupMenuTipWnd* pSharedTip = g_TrackingState.PeekSharedTip();
  if (pSharedTip != NULL && pSharedTip->IsShown()) {
    pSharedTip->Hide();
    pSharedTip->DestroyWindow();
    bTipWasVisible = true;
  }
  CWnd::CancelToolTips();
  if (m_wndTip.IsShown()) {
    m_wndTip.Hide();
    m_wndTip.DestroyWindow();
    bTipWasVisible = true;
  }
  if (bTipWasVisible) CExtPaintManager::PumpPaintMessagesAll(true, true, true);

  if (pResultCmdID != NULL) *pResultCmdID = 0;

  // Modes.
  const HWND hWndReceiver = m_hWndCmdReceiver;
  if (CWnd::FromHandlePermanent(hWndReceiver) != NULL &&
      CExtControlBar::IsInContextHelpMode(hWndReceiver))
    dwTrackFlags |= TMF_CONTEXT_HELP;
  m_pCustomizeSite = CExtCustomizeSite::LookupSiteForWindow(hWndReceiver);
  if ((dwTrackFlags & TMF_CUSTOMIZE) != 0)
    dwTrackFlags = (dwTrackFlags & ~kCustomizeDroppedFlags) | kCustomizeAddedFlags;
  if ((dwTrackFlags & TMF_CONTEXT_HELP) != 0) dwTrackFlags |= TMF_SHOW_ALL;

  CloseDroppedComboList();

  // The menu tracked so far closes; tracking this popup again keeps it.
  if (IsMenuTracking()) {
    if (g_TrackingState.IsResetting()) return false;
    if ((m_dwTrackFlags & TMF_NESTED) == 0 && g_TrackingState.GetTopMenu() != this)
      g_TrackingState.Reset();
  }

  const HWND hWndCapture = ::GetCapture();
  if (hWndCapture != NULL && CWnd::FromHandlePermanent(hWndCapture) != NULL) {
    ::ReleaseCapture();
    ::SendMessageA(hWndCapture, WM_CANCELMODE, 0, 0);
  }

  const bool bStateOwned = (dwTrackFlags & (TMF_NESTED | TMF_CUSTOMIZE)) == 0;
  if (bStateOwned) {
    g_TrackingState.SetTrackedMenu(this);
    g_TrackingState.SetResultPtr(pResultCmdID);
  }
  SetTrackFlags(dwTrackFlags);
  // The window-menu commands are refreshed on their own (TrackInternal).
  if ((dwTrackFlags & (TMF_CONTEXT_HELP | TMF_CUSTOMIZE)) == 0) UpdateCmdUI();

  // While the call runs the popup is not deleted by a reset: a menu
  // cancelled as it opens is handed back to the caller.
  m_nTrackFlags2 |= TRACK_FLAG_IN_TRACK_CALL;
  bool bShown = TrackInternal(dwTrackFlags, x, y, prcExclude, pCbPaintCombinedCookie,
                              pCbPaintCombinedContent, bCookieIsObject);
  m_nTrackFlags2 &= BYTE(~TRACK_FLAG_IN_TRACK_CALL);
  if (bShown && bStateOwned && g_TrackingState.GetTopMenu() != this) bShown = false;
  if (!bShown) {
    if (bStateOwned) {
      g_TrackingState.ForgetPopup(this);
      g_TrackingState.Reset();
    }
    DestroyWindowNow();
    return false;
  }
  if ((dwTrackFlags & TMF_DO_MODAL) == 0) return true;

  // The modal loop. Timers and posted messages of the thread are dispatched
  // as in any loop; the popup may be deleted inside a pump, so only its
  // window handle is used afterwards. Messages are taken with removal, never
  // waited for in the pump: a message that one of the hooks eats is gone
  // without blocking it, and the wait wakes now and then to see the state.
  const HWND hWndOwn = m_hWnd;
  CExtModalLoop loop;
  loop.m_hWndWatched = hWndOwn;
  loop.m_dwWaitTimeout = 100;
  loop.m_bRunIdle = g_bRunIdleAfterPump != 0;
  loop.m_fnTracking = [] { return IsMenuTracking(); };
  // The application quits: the menu ends, and WM_QUIT ends the loops outside.
  loop.m_fnCancel = [] {
    if (::GetCapture() != NULL) ::ReleaseCapture();
    CancelMenuTracking();
  };
  if (loop.Run() == CExtModalLoop::RESULT_QUIT) return true;
  // A menu opened by a command of this one (while the pump ran) stays open.
  if (!CExtToolControlBar::g_bButtonMenuOpen && (dwTrackFlags & TMF_NESTED) == 0 &&
      IsMenuTracking() && GetTrackedMenu() == NULL)
    g_TrackingState.Reset();
  return true;
}

// TrackInternal ----------------------------------------------------------------------------

bool CExtPopupMenuWnd::IsStillTracked() const {
  if ((m_nTrackFlags2 & TRACK_FLAG_IN_TRACK_CALL) == 0 ||
      (m_dwTrackFlags & (TMF_NESTED | TMF_CUSTOMIZE)) != 0)
    return true;
  return g_TrackingState.GetTopMenu() == this;
}

bool CExtPopupMenuWnd::NotifyPrepare(bool bOneLevel) {
  PREPARE_MENU_NOTIFICATION notification(this, bOneLevel);
  notification.Notify(m_hWndCmdReceiver);
  if (notification.IsCancelled() || !IsStillTracked()) return false;
  if (notification.IsItemsChanged()) {
    m_nCurIndex = -1;
    RecalcItemsLayout();
    UpdateCmdUI();
  }
  return true;
}

bool CExtPopupMenuWnd::TrackInternal(DWORD dwTrackFlags, int x, int y, const RECT* prcExclude,
                                     LPVOID pCbPaintCombinedCookie,
                                     PFN_PAINT_COMBINED pCbPaintCombinedContent,
                                     bool bCookieIsObject) {
  m_bResizing = false;
  const bool bShowAll = (dwTrackFlags & TMF_SHOW_ALL) != 0 || g_bHideRarelyUsedItems == 0;
  // An old window goes first; its going ends nothing.
  if (GetSafeHwnd() != NULL) {
    m_nTrackFlags2 |= TRACK_FLAG_RECREATING;
    DestroyWindowNow();
    m_nTrackFlags2 &= BYTE(~TRACK_FLAG_RECREATING);
  }
  if (!IsCustomizeMode()) {
    const bool bTopLevelPrepare =
        m_pWndParentMenu == NULL ||
        (!IsMenuTracking() && (dwTrackFlags & TMF_NESTED) != 0);
    if (bTopLevelPrepare && !NotifyPrepare(false)) return false;
    if (!NotifyPrepare(true)) return false;
    RefreshSystemMenuItems();
  }

  // The tracking fields start afresh; the top-level bit, the hidden-items
  // bit and the row layout stay.
  const BYTE nKeptPopupFlags = m_nPopupFlags & (POPUP_TOP_LEVEL | POPUP_ITEMS_HIDDEN);
  const DWORD dwKeptTrackFlags = m_dwTrackFlags & (TMF_ROW_LAYOUT | TMF_ROW_LAYOUT_THEMED);
  ResetTrackingState();
  m_nPopupFlags |= nKeptPopupFlags;
  m_dwTrackFlags = dwTrackFlags | dwKeptTrackFlags;
  SetPaintCookie(pCbPaintCombinedCookie, pCbPaintCombinedContent, bCookieIsObject);
  m_bClosing = false;
  // The navigation of the last time the popup was shown (a sub-menu is
  // shown again each time it opens): its timers died with its window.
  m_nLastHoveredItem = -1;
  m_nHotArea = AREA_NONE;
  m_nAutoScrollStep = 5;
  m_nAutoScrollAccelCounter = 0;
  m_bExpandTimerRunning = false;

  // Expanded: a top-level popup that shows all items, or a sub-menu of an
  // expanded popup.
  if ((IsTopLevel() && bShowAll) ||
      (m_pWndParentMenu != NULL && m_pWndParentMenu->IsExpanded())) {
    m_nPopupFlags |= POPUP_EXPANDED;
    if (HasHiddenItems()) {
      m_nPopupFlags &= BYTE(~POPUP_ITEMS_HIDDEN);
      RecalcItemsLayout();
    }
  } else if (IsTopLevel()) {
    RecalcItemsLayout();
  }

  // The point, and the exclude rectangle around it.
  if ((x < 0 || y < 0) && (dwTrackFlags & TMF_FORCE_EXPAND_EFFECT) == 0) {
    POINT ptCursor;
    if (!::GetCursorPos(&ptCursor)) return false;
    x = ptCursor.x;
    y = ptCursor.y;
  }
  m_ptTrack.SetPoint(x, y);
  m_nExcludeBits = 0;
  if (prcExclude != NULL) {
    m_rcExcludeArea = *prcExclude;
    m_nExcludeBits |= EXCLUDE_AREA_GIVEN;
    bool bJoined = (dwTrackFlags & TMF_COMBINE) != 0;
    if (!bJoined && (dwTrackFlags & TMF_COMBINE_BY_PAINTER) != 0)
      bJoined = g_PaintManager->UsesMenuToButtonJoint(GetPaintCookieObject());
    if (bJoined) m_nExcludeBits |= EXCLUDE_AREA_JOINED;
  } else {
    m_rcExcludeArea.SetRect(x - 3, y - 3, x + 4, y + 4);
  }

  // Alignment against a given exclude rectangle. Right to left, the
  // sub-menus of a menu dropped below or above its button open on the left
  // of their items.
  if (prcExclude != NULL && !IsTopLevel() && IsRightToLeft()) {
    const CExtPopupMenuWnd* pTop = m_pWndParentMenu;
    while (pTop != NULL && !pTop->IsTopLevel()) pTop = pTop->m_pWndParentMenu;
    const DWORD dwTopAlign = pTop != NULL ? pTop->m_dwTrackFlags & TMF_ALIGN_MASK : 0;
    if (dwTopAlign == 4 || dwTopAlign == 6) {
      dwTrackFlags = (dwTrackFlags & ~DWORD(TMF_ALIGN_MASK)) | 3;
      m_dwTrackFlags = (m_dwTrackFlags & ~DWORD(TMF_ALIGN_MASK)) | 3;
    }
  }
  if (prcExclude != NULL) {
    const CSize sizeWnd = CalcWindowSize();
    m_ptTrack = AlignTrackPoint(dwTrackFlags & TMF_ALIGN_MASK, m_ptTrack, m_rcExcludeArea,
                                sizeWnd);
  }

  if (!CreatePopupWindow()) return false;
  const HWND hWndOwn = m_hWnd;
  if (!IsStillTracked()) return false;

  if ((dwTrackFlags & TMF_SELECT_ANY) != 0) {
    const INT nFirst = GetNextNavigableItem(NAV_FIRST);
    if (nFirst >= 0) SetCurrentItem(nFirst, false, false, false);
    if (!::IsWindow(hWndOwn) || !IsStillTracked()) return false;
  }

  // The opening effect, with the sound at its end.
  INT nAnimationType = ANIMATION_NONE;
  if ((dwTrackFlags & TMF_NO_ANIMATION) == 0 && !IsCustomizeMode()) {
    nAnimationType =
        CExtToolControlBar::g_bButtonMenuOpen ? INT(ANIMATION_NONE) : g_nDefaultAnimationType;
    SetSoundEvent(CExtSoundPlayer::SOUND_MENU_POPUP);
  }
  SetAnimationType(nAnimationType == ANIMATION_NONE ? INT(ANIMATION_INSTANT) : nAnimationType);
  StartAnimation();
  if (!::IsWindow(hWndOwn) || !IsStillTracked()) return false;

  ApplyWindowRegion();
  {
    const CExtPopupOpenTimes::CPartClock clock(CExtPopupOpenTimes::PART_SHOW);
    ::SetWindowPos(hWndOwn, NULL, 0, 0, 0, 0,
                   SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                       SWP_NOOWNERZORDER);
  }
  if (!g_PaintManager.m_bIsWin2000orLater) CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  if (!::IsWindow(hWndOwn)) return false;
  if (IsCustomizeMode())
    RegisterCustomizeDropTarget();
  else
    MakeKeyboardFocus();
  return true;
}

CPoint CExtPopupMenuWnd::AlignTrackPoint(DWORD dwAlign, CPoint pt, const RECT& rcExclude,
                                         const SIZE& sizeWnd) {
  switch (dwAlign) {
    case 1:
      return CPoint(rcExclude.right, rcExclude.top);
    case 2:
      return CPoint(pt.x - sizeWnd.cx / 2, pt.y);
    case 3:
      return CPoint(rcExclude.left - sizeWnd.cx, rcExclude.top);
    case 4:
      return CPoint(rcExclude.left, rcExclude.bottom);
    case 5:
      return CPoint(pt.x, pt.y - sizeWnd.cy / 2);
    case 6:
      return CPoint(rcExclude.left, rcExclude.top - sizeWnd.cy);
    default:
      return pt;
  }
}

bool CExtPopupMenuWnd::CreatePopupWindow() {
  // The edits of the last window went with it.
  bool bHasInplaceItems = false;
  for (INT i = 0; i < GetItemCount(); ++i) {
    if (!m_arrItems[i].IsInplaceEdit()) continue;
    m_arrItems[i].GetInplaceEditWndRef() = NULL;
    bHasInplaceItems = true;
  }
  if (bHasInplaceItems || IsRowLayout()) RecalcItemsLayout();
  CRect rc;
  CalcWindowPlacement(rc);
  if (rc.IsRectEmpty()) return false;
  LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS | CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                          ::GetSysColorBrush(COLOR_BTNFACE));
  const HWND hWndParent = m_hWndCmdReceiver;
  if (::IsWindow(hWndParent))
    ::SendMessageA(hWndParent, g_nMsgPrepareDesktopBk, reinterpret_cast<WPARAM>(this), 0);
  DWORD dwExStyle = 0;
  if (!IsCustomizeMode()) {
    // Deviation: a popup that fades out is made layered when its fade starts (BeginFadeOut makes it so, opaque as drawn), not here: layered from the start, every opening paid round trips to the window system for it.
    dwExStyle = WS_EX_TOPMOST;
    if (g_PaintManager.m_bIsWin2000orLater) dwExStyle |= WS_EX_NOINHERITLAYOUT;
  }
  {
    const CExtPopupOpenTimes::CPartClock clock(CExtPopupOpenTimes::PART_CREATE);
    if (!CreateEx(dwExStyle, lpszClass, "", WS_POPUP, rc.left, rc.top, rc.Width(), rc.Height(),
                  ::IsWindow(hWndParent) ? hWndParent : NULL, NULL))
      return false;
  }
  if (IsRibbonFileMenuChild()) RecalcItemsLayout();
  {
    const CExtPopupOpenTimes::CPartClock clock(CExtPopupOpenTimes::PART_LAYOUT);
    RecalcClientLayout();
  }
  if (!IsContextHelpMode()) ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
  CreateInplaceEdits();
  return true;
}

// The window menu's items ----------------------------------------------------------------

void CExtPopupMenuWnd::RefreshSystemMenuItems() {
  const HWND hWnd = m_hWndCmdReceiver;
  if (!::IsWindow(hWnd)) return;
  WINDOWPLACEMENT wp = {};
  wp.length = sizeof(wp);
  ::GetWindowPlacement(hWnd, &wp);
  const DWORD dwStyle = DWORD(::GetWindowLongPtrA(hWnd, GWL_STYLE));
  const DWORD dwExStyle = DWORD(::GetWindowLongPtrA(hWnd, GWL_EXSTYLE));
  const bool bMin = wp.showCmd == SW_SHOWMINIMIZED || ::IsIconic(hWnd);
  const bool bMax = wp.showCmd == SW_SHOWMAXIMIZED || ::IsZoomed(hWnd);
  const HMENU hSysMenu = ::GetSystemMenu(hWnd, FALSE);
  LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(hWnd);
  const bool bMdiChild = CWnd::FromHandle(hWnd)->IsKindOf(RUNTIME_CLASS(CMDIChildWnd));
  for (INT i = 0; i < GetItemCount(); ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    const UINT nCmdID = mi.GetCmdID();
    if (!IsSystemCommandId(nCmdID)) continue;
    bool bEnable = false;
    switch (nCmdID) {
      case SC_SIZE:
      case SC_MOVE:
        bEnable = !bMin && !bMax;
        break;
      case SC_MINIMIZE:
        bEnable = (dwStyle & WS_MINIMIZEBOX) != 0 && !bMin;
        break;
      case SC_MAXIMIZE:
        bEnable = (dwStyle & WS_MAXIMIZEBOX) != 0 && !bMax;
        break;
      case SC_CLOSE:
        bEnable = hSysMenu == NULL ||
                  (::GetMenuState(hSysMenu, SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
        break;
      case SC_RESTORE:
        bEnable = (dwStyle & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0 && (bMin || bMax);
        break;
      case SC_CONTEXTHELP:
        bEnable = (dwExStyle & WS_EX_CONTEXTHELP) != 0;
        break;
      default:
        continue;  // other system commands keep their state
    }
    if (lpszProfile != NULL) {
      CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(lpszProfile, nCmdID);
      if (pCmdItem == NULL) pCmdItem = g_CmdManager->CreateCommand(lpszProfile, nCmdID);
      if (pCmdItem != NULL) pCmdItem->SetEnabled(bEnable);
    }
    mi.Enable(bEnable);
    if (hSysMenu == NULL) continue;
    char szText[1025] = "";
    MENUITEMINFOA mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_TYPE | MIIM_DATA;
    mii.dwTypeData = szText;
    mii.cch = sizeof(szText) - 1;
    if (!::GetMenuItemInfoA(hSysMenu, nCmdID, FALSE, &mii)) continue;
    CString strMenuText, strAccelText;
    SplitMenuText(szText, strMenuText, strAccelText);
    if (!strMenuText.IsEmpty()) {
      if (nCmdID == SC_CLOSE && bMdiChild) strAccelText = "Ctrl+F4";
      mi.SetTextOnly(strMenuText);
      mi.SetAccelText(strAccelText);
    }
    if ((mii.fState & MFS_DEFAULT) != 0) SetItemForcedDefault(i, true);
  }
}

// Ending -------------------------------------------------------------------------------------

void CExtPopupMenuWnd::EndTracking(UINT nCmdID, HWND hWndDeliver) {
  const HWND hWndOwn = m_hWnd;
  const bool bFade = IsFadeOutEnabled();
  if (!bFade && m_ShadowLayered.GetSafeHwnd() != NULL) m_ShadowLayered.DestroyWindow();
  if (UINT* pResult = g_TrackingState.GetResultPtr()) *pResult = nCmdID;
  const DWORD dwTrackFlags = GetTrackFlags();
  CExtCmdItem* pCmdItem = NULL;
  if (nCmdID != 0 && (dwTrackFlags & TMF_NO_CMD_UI) == 0) {
    LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(m_hWndCmdReceiver);
    if (lpszProfile != NULL) pCmdItem = g_CmdManager->FindCommand(lpszProfile, nCmdID);
  }
  CExtPopupMenuWnd* pTracked = GetTrackedMenu();
  const HWND hWndTracked = pTracked != NULL ? pTracked->GetSafeHwnd() : NULL;
  if (hWndDeliver == NULL) hWndDeliver = m_hWndCmdReceiver;

  if (!bFade) {
    for (CExtPopupMenuWnd* pPopup = this; pPopup != NULL; pPopup = pPopup->m_pWndParentMenu) {
      if (pPopup->GetSafeHwnd() != NULL) pPopup->ShowWindow(SW_HIDE);
      if (pPopup->m_wndTip.IsShown()) pPopup->m_wndTip.Hide();
    }
    if (!g_PaintManager.m_bIsWin2000orLater)
      CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  }
  if (::IsWindow(m_hWndNotifyClosed))
    ::SendMessageA(m_hWndNotifyClosed, g_nMsgNotifyMenuClosed, nCmdID,
                   reinterpret_cast<LPARAM>(this));
  if (!bFade) {
    if (::IsWindow(hWndTracked)) ::PostMessageA(hWndTracked, WM_CLOSE, 0, 0);
    NotifyToolBarsMenuClosed();
  }
  if (!::IsWindow(hWndOwn)) return;

  if (::IsWindow(hWndDeliver) && !IsCustomizeMode()) {
    CExtPopupMenuWnd* pSubMenu = bFade && pCmdItem == NULL ? GetCurrentOpenSubMenu() : NULL;
    if (pSubMenu != NULL) {
      // The open sub-menu ends the fading chain; without a command it closes
      // at once rather than fading.
      const INT nStepCount = pSubMenu->m_nFadeOutStepCount;
      if (nCmdID == 0) pSubMenu->m_nFadeOutStepCount = -1;
      pSubMenu->EndTracking(nCmdID, hWndDeliver);
      if (nCmdID == 0 && ::IsWindow(hWndOwn)) pSubMenu->m_nFadeOutStepCount = nStepCount;
      return;
    }
    // The menu goes before its command is posted, so that the pumping of
    // the reset does not deliver it while the menu's caller still waits. The
    // reset may delete this popup: nothing of it is used afterwards.
    if (!bFade) g_TrackingState.Reset();
    if (pCmdItem != NULL) {
      pCmdItem->ExecuteInHwnd(hWndDeliver, false);
    } else if ((dwTrackFlags & TMF_NO_CMD_UI) == 0 && nCmdID != 0) {
      // A window-menu command is a system command even when no command
      // profile knows it.
      if (IsSystemCommandId(nCmdID)) {
        POINT ptCursor = {0, 0};
        ::GetCursorPos(&ptCursor);
        ::PostMessageA(hWndDeliver, WM_SYSCOMMAND, nCmdID, MAKELPARAM(ptCursor.x, ptCursor.y));
      } else {
        ::PostMessageA(hWndDeliver, WM_COMMAND, nCmdID, 0);
      }
    }
    g_SoundPlayer->PlayUiSound(CExtSoundPlayer::SOUND_MENU_COMMAND);
  }
  if (bFade) {
    if (::IsWindow(hWndOwn)) DestroyWindow();
  } else {
    g_TrackingState.Reset();
  }
}

void CExtPopupMenuWnd::NotifyMenuClosed(UINT nCmdID, bool bReceiverToo) {
  const LPARAM lParam = reinterpret_cast<LPARAM>(this);
  const HWND hWndReceiver = m_hWndCmdReceiver;
  const HWND hWndNotify = m_hWndNotifyClosed;
  if (bReceiverToo && ::IsWindow(hWndReceiver))
    ::SendMessageA(hWndReceiver, g_nMsgNotifyMenuClosed, nCmdID, lParam);
  if (::IsWindow(hWndNotify) && hWndNotify != hWndReceiver)
    ::SendMessageA(hWndNotify, g_nMsgNotifyMenuClosed, nCmdID, lParam);
}

void CExtPopupMenuWnd::NotifyToolBarsMenuClosed() {
  CExtToolControlBar::BroadcastMenuClosed();
  if (CExtToolControlBar::g_bButtonMenuOpen) CExtToolControlBar::CancelAllButtonTracking();
}

void CExtPopupMenuWnd::MarkClosingChain() {
  m_bClosing = true;
  CExtPopupMenuWnd* pSubMenu = GetCurrentOpenSubMenu();
  if (pSubMenu != NULL) pSubMenu->MarkClosingChain();
}

// Destruction, cancel mode and fading out -------------------------------------------------

bool CExtPopupMenuWnd::IsFadeOutEnabled() const {
  if (IsFocusChangeInProgress()) return false;
  if (!g_PaintManager.m_bIsWin2000orLater || g_pfnSetLayeredWindowAttributes == NULL)
    return false;
  if (m_nFadeOutStepCount <= 0 || m_nFadeOutStepTime <= 0) return false;
  if ((GetTrackFlags() & TMF_NO_FADE_OUT) != 0) return false;
  if (::IsWindow(m_hWndNotifyClosed)) {
    CWnd* pNotify = CWnd::FromHandlePermanent(m_hWndNotifyClosed);
    if (pNotify != NULL && pNotify->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)) &&
        static_cast<CExtToolControlBar*>(pNotify)->ClosesMenusWithoutFading())
      return false;
  }
  if ((m_dwTrackFlags & TMF_FORCE_EXPAND_EFFECT) != 0) return true;
  return m_pWndParentMenu != NULL && m_pWndParentMenu->IsFadeOutEnabled();
}

void CExtPopupMenuWnd::DestroyWindowNow() {
  DestroyInplaceEdits();
  if (m_ShadowLayered.GetSafeHwnd() != NULL) m_ShadowLayered.DestroyWindow();
  UnregisterCustomizeDropTarget();
  CExtPopupBaseWnd::DestroyWindow();
}

// The edits of in-place fields go first, while the menu they commit to
// still stands; the items forget them.
void CExtPopupMenuWnd::DestroyInplaceEdits() {
  for (INT i = 0; i < GetItemCount(); ++i) {
    CWnd*& pEdit = m_arrItems[i].GetInplaceEditWndRef();
    if (pEdit == NULL) continue;
    CWnd* pGoing = pEdit;
    pEdit = NULL;
    if (::IsWindow(pGoing->GetSafeHwnd())) pGoing->DestroyWindow();
  }
}

namespace {

// A fading popup lets the mouse through to what lies under it and takes no
// input; a window not yet layered is made so fully opaque, as it was drawn.
void MakeFadingWindowClickThrough(HWND hWnd) {
  const LONG_PTR nExStyle = ::GetWindowLongPtrA(hWnd, GWL_EXSTYLE);
  const LONG_PTR nWanted = WS_EX_LAYERED | WS_EX_TRANSPARENT;
  if ((nExStyle & nWanted) != nWanted) {
    ::SetWindowLongPtrA(hWnd, GWL_EXSTYLE, nExStyle | nWanted);
    if ((nExStyle & WS_EX_LAYERED) == 0 && CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes != NULL)
      CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes(hWnd, 0, 255, LWA_ALPHA);
  }
  if (::IsWindowEnabled(hWnd)) ::EnableWindow(hWnd, FALSE);
}

}  // namespace

BOOL CExtPopupMenuWnd::DestroyWindow() {
  DestroyInplaceEdits();
  if (!IsFadeOutEnabled()) {
    DestroyWindowNow();
    return TRUE;
  }
  if (IsTopLevel()) {
    if (g_TrackingState.GetKeyboardFocusPopup() != NULL) g_TrackingState.SetKeyboardFocusPopup(NULL);
    NotifyMenuClosed(0, true);
    CExtControlBar::SendStatusMessage(StatusWindowOf(m_hWnd), AFX_IDS_IDLEMESSAGE);
  }
  NotifyToolBarsMenuClosed();
  if (m_bFadingOut || GetCurrentOpenSubMenu() != NULL) return TRUE;
  BeginFadeOut();
  if ((m_dwTrackFlags & TMF_NESTED) == 0) g_TrackingState.Reset();
  return TRUE;
}

void CExtPopupMenuWnd::BeginFadeOut() {
  for (CExtPopupMenuWnd* pPopup = this; pPopup != NULL; pPopup = pPopup->m_pWndParentMenu) {
    pPopup->m_bFadingOut = true;
    // Click-through and disabled from the start, not from the first step: a
    // click in the step time landed on the closing popup and was lost.
    const HWND hWnd = pPopup->GetSafeHwnd();
    if (::IsWindow(hWnd) && ::IsWindowVisible(hWnd)) MakeFadingWindowClickThrough(hWnd);
  }
  m_nFadeOutStep = 0;
  SetTimer(ID_TIMER_FADE_OUT, UINT(m_nFadeOutStepTime), NULL);
}

bool CExtPopupMenuWnd::StartFadeOutChain() {
  CExtPopupMenuWnd* pDeepest = this;
  for (CExtPopupMenuWnd* pSubMenu = GetCurrentOpenSubMenu(); pSubMenu != NULL;
       pSubMenu = pSubMenu->GetCurrentOpenSubMenu())
    pDeepest = pSubMenu;
  if (!::IsWindow(pDeepest->GetSafeHwnd()) || !pDeepest->IsWindowVisible()) return false;
  pDeepest->BeginFadeOut();
  return true;
}

void CExtPopupMenuWnd::OnFadeOutTimer() {
  if (m_nFadeOutStep < m_nFadeOutStepCount) {
    const BYTE nAlpha =
        BYTE(::MulDiv(m_nFadeOutStepCount - m_nFadeOutStep - 1, 255, m_nFadeOutStepCount));
    for (CExtPopupMenuWnd* pPopup = this; pPopup != NULL; pPopup = pPopup->m_pWndParentMenu) {
      const HWND hWnd = pPopup->GetSafeHwnd();
      if (!::IsWindow(hWnd) || !::IsWindowVisible(hWnd)) continue;
      if (m_nFadeOutStep == 0) {
        pPopup->m_bFadingOut = true;
        MakeFadingWindowClickThrough(hWnd);
      }
      if (g_pfnSetLayeredWindowAttributes != NULL)
        g_pfnSetLayeredWindowAttributes(hWnd, 0, nAlpha, LWA_ALPHA);
      if (pPopup->m_ShadowLayered.GetSafeHwnd() != NULL) pPopup->m_ShadowLayered.UpdateAlpha(nAlpha);
      CExtPaintManager::PumpPaintMessages(hWnd, true, true, true);
    }
    ++m_nFadeOutStep;
    return;
  }
  KillTimer(ID_TIMER_FADE_OUT);
  CExtPopupMenuWnd* pTopMost = this;
  for (CExtPopupMenuWnd* pPopup = this; pPopup != NULL; pPopup = pPopup->m_pWndParentMenu) {
    pTopMost = pPopup;
    if (pPopup->m_ShadowLayered.GetSafeHwnd() != NULL) pPopup->m_ShadowLayered.DestroyWindow();
  }
  for (CExtPopupMenuWnd* pPopup = this; pPopup != NULL; pPopup = pPopup->m_pWndParentMenu)
    pPopup->CExtPopupBaseWnd::DestroyWindow();
  // The top-most popup deletes the sub-menus with its items, this one too.
  pTopMost->DestroyAndDelete();
}

void CExtPopupMenuWnd::DestroyAndDelete() {
  FillFromMenu(NULL);
  const HWND hWndOwn = GetSafeHwnd();
  if (::IsWindow(hWndOwn)) {
    CExtControlBar::SendStatusMessage(StatusWindowOf(hWndOwn), AFX_IDS_IDLEMESSAGE);
    DestroyWindowNow();
    PumpPendingMessages(g_bRunIdleAfterPump != 0);
  }
  // TrackAtPoint hands a popup cancelled while it opens back to its caller.
  if ((m_nTrackFlags2 & TRACK_FLAG_IN_TRACK_CALL) != 0) return;
  delete this;
}

void CExtPopupMenuWnd::PostNcDestroy() {
  if ((m_nTrackFlags2 & TRACK_FLAG_RECREATING) != 0) return;
  if (IsCustomizeMode() || !IsTopLevel() || IsFadeOutEnabled()) return;
  NotifyMenuClosed(0, true);
  // Only the menu that is tracked ends tracking with its window.
  if (g_TrackingState.GetTopMenu() == this && !g_TrackingState.IsResetting() &&
      (m_dwTrackFlags & TMF_NESTED) == 0)
    g_TrackingState.Reset();
}

void CExtPopupMenuWnd::OnCancelMode() {
  if (IsTearOffInProgress() || IsCustomizeMode()) return;
  const HWND hWndOwn = m_hWnd;
  const bool bFade = IsFadeOutEnabled();
  if ((m_dwTrackFlags & TMF_NESTED) == 0 && !m_bFadingOut && IsInTrackedChain())
    g_TrackingState.Reset();  // may delete this popup
  if (::IsWindow(hWndOwn) && bFade) return;
  NotifyToolBarsMenuClosed();
}

bool CExtPopupMenuWnd::IsInTrackedChain() const {
  const CExtPopupMenuWnd* pTop = this;
  while (pTop->m_pWndParentMenu != NULL) pTop = pTop->m_pWndParentMenu;
  return pTop == g_TrackingState.GetTopMenu();
}
