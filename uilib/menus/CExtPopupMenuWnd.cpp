#include "uilib/menus/CExtPopupMenuWnd.h"

#include <windowsx.h>

#include <algorithm>

#include "classlib/CException.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtPopupMenuWnd, CExtPopupBaseWnd)

// CExtPopupMenuWnd ---------------------------------------------------------------

CExtPopupMenuWnd::CExtPopupMenuWnd()
    : m_nPopupFlags(0),
      m_dwTrackFlags(0),
      m_hWndCmdReceiver(NULL),
      m_pWndParentMenu(NULL),
      m_rcContent(0, 0, 0, 0),
      m_nCurIndex(-1),
      m_nTimerItem(-1),
      m_nHoverItem(-1),
      m_nExpandRowHoverCounter(0),
      m_nScrollPos(0),
      m_nScrollDirection(0),
      m_nLeftAreaWidth(0),
      m_nDropInsertIndex(-1),
      m_nJointSide(0),
      m_pNode(NULL),
      m_pNodeCustomizeSelected(NULL),
      m_pCustomizeSite(NULL),
      m_sizeCaption(0, 0),
      m_bResizing(false),
      m_sizeResizeMin(10, 10),
      m_sizeResizeMax(0x7FFF, 0x7FFF),
      m_bShadowKept(false),
      m_hFont(NULL),
      m_nLastHoveredItem(-1),
      m_nHotArea(-1),
      m_nAutoScrollStep(5),
      m_nAutoScrollAccelCounter(0),
      m_bExpandTimerRunning(false),
      m_bTipsSuppressed(false),
      m_hWndNotifyClosed(NULL),
      m_nTrackFlags2(0),
      m_bClosing(false),
      m_bFadingOut(false),
      m_nFadeOutStep(0),
      m_nFadeOutStepCount(g_nFadeOutStepCount),
      m_nFadeOutStepTime(g_nFadeOutStepTime) {
  ResetTrackingState();
}

CExtPopupMenuWnd::~CExtPopupMenuWnd() {
  // Nothing may point at a deleted popup.
  g_TrackingState.ForgetPopup(this);
  g_FocusChangeMap.RemoveKey(this);
  UnregisterCustomizeDropTarget();
  DestroyPopupChain(true);
  // Emptying deletes the sub-menus, recursively.
  FillFromMenu(NULL);
}

bool CExtPopupMenuWnd::AreWindowsRelated(HWND hWnd1, HWND hWnd2, bool bEnabled, bool bVisible,
                                         bool bNoMenu) {
  if (hWnd1 == NULL || hWnd2 == NULL || !::IsWindow(hWnd1) || !::IsWindow(hWnd2)) return false;
  if (bNoMenu && IsMenuTracking()) return false;
  for (HWND hWnd : {hWnd1, hWnd2}) {
    if (bEnabled && !::IsWindowEnabled(hWnd)) return false;
    if (bVisible && !::IsWindowVisible(hWnd)) return false;
  }
  // Owned popups belong to the tree of their owner.
  return ::GetAncestor(hWnd1, GA_ROOTOWNER) == ::GetAncestor(hWnd2, GA_ROOTOWNER);
}

bool CExtPopupMenuWnd::IsRightToLeft() const {
  if (m_pWndParentMenu != NULL) return m_pWndParentMenu->IsRightToLeft();
  return CExtPopupBaseWnd::IsRightToLeft();
}

bool CExtPopupMenuWnd::HasDefaultPaintCallback() const {
  return m_pfnPaintCallback == &CExtPopupMenuWnd::PaintCombinedItem;
}

void CExtPopupMenuWnd::GetContentRect(RECT& rcContent) const {
  rcContent = m_rcContent;
}

DWORD CExtPopupMenuWnd::GetTrackFlags() const {
  if (!IsTopLevel()) return m_dwTrackFlags & ~DWORD(TMF_RIBBON_APP_MENU);
  return m_dwTrackFlags;
}

void CExtPopupMenuWnd::SetTrackFlags(DWORD dwTrackFlags) {
  m_dwTrackFlags = dwTrackFlags;
}

bool CExtPopupMenuWnd::IsExpandEffectForced() const {
  for (const CExtPopupMenuWnd* pPopup = this; pPopup != NULL;
       pPopup = pPopup->m_pWndParentMenu) {
    if ((pPopup->m_dwTrackFlags & TMF_FORCE_EXPAND_EFFECT) != 0) return true;
  }
  return false;
}

INT CExtPopupMenuWnd::ItemFromPoint(POINT ptClient) const {
  // The special areas lie over the item area's edges.
  static const INT kAreas[] = {AREA_TEAR_OFF,   AREA_SCROLL_UP,      AREA_SCROLL_DOWN,
                               AREA_EXPAND,     AREA_RIBBON_OPTIONS, AREA_RIBBON_EXIT};
  for (INT nArea : kAreas) {
    if (nArea == AREA_TEAR_OFF && (!HasTearOffBar() || IsCustomizeMode() || IsContextHelpMode()))
      continue;
    // A scroll button shows only while there is something to scroll to;
    // otherwise the item beneath it takes the mouse.
    if ((nArea == AREA_SCROLL_UP && m_nScrollPos >= 0) ||
        (nArea == AREA_SCROLL_DOWN && m_nScrollPos <= GetNegativeNonItemHeight()))
      continue;
    RECT rc;
    GetItemRect(nArea, rc);
    if (::PtInRect(&rc, ptClient)) return nArea;
  }
  for (INT i = 0; i < GetItemCount(); ++i) {
    RECT rc;
    GetItemRect(i, rc);
    if (::PtInRect(&rc, ptClient)) return i;
  }
  return AREA_NONE;
}

LRESULT CExtPopupMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_EXT_START_RESIZING: {
      m_bResizing = true;
      const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      TrackResizing(pt.x, pt.y, (m_dwTrackFlags & TMF_RESIZABLE_VERT_ONLY) != 0);
      return 0;
    }
    case WM_EXT_START_TEAR_OFF:
      if (HasTearOffBar() && !IsTearOffInProgress()) StartTearOff();
      return 0;
    case WM_NCHITTEST: {
      const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      return OnNcHitTest(pt);
    }
    case WM_ACTIVATEAPP:
      OnActivateApp();
      return 0;
    case WM_MOUSEMOVE: {
      const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      OnMouseMove(pt);
      break;
    }
    case WM_SHOWWINDOW: {
      const LRESULT lResult = CExtPopupBaseWnd::WindowProc(message, wParam, lParam);
      OnShowWindow(wParam != 0);
      return lResult;
    }
    case WM_CANCELMODE:
      OnCancelMode();
      return 0;
    // Customize mode has no hooks: the window's own presses edit the menu.
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (IsCustomizeMode()) {
        const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if (message == WM_LBUTTONDOWN)
          OnCustomizeLButtonDown(UINT(wParam), pt);
        else
          OnCustomizeRButtonDown(UINT(wParam), pt);
        return 0;
      }
      break;
    case WM_DESTROY:
      // A window destroyed from outside (with its owner) takes its drop
      // target registration along.
      UnregisterCustomizeDropTarget();
      break;
    case WM_TIMER:
      if (OnMenuTimer(wParam)) return 0;
      break;
    case WM_SETCURSOR:
      if (OnMenuSetCursor()) return TRUE;
      break;
    default:
      break;
  }
  return CExtPopupBaseWnd::WindowProc(message, wParam, lParam);
}

// CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY

CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY::RIBBON_FILE_BUTTON_QUERY(
    CExtPopupMenuWnd* pPopup, UINT nButton, CDC* pDC, const RECT& rcButton,
    bool bHover, bool bPressed)
    : m_pPopup(pPopup),
      m_nButton(nButton),
      m_pDC(pDC),
      m_nWidth(0),
      m_rcButton(rcButton),
      m_nFlags(BYTE((bHover ? FLAG_HOVER : 0) | (bPressed ? FLAG_PRESSED : 0))) {}

// An unanswered query goes on to the popup's second notification window.
bool CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY::Notify() {
  if (m_pPopup == NULL) return false;
  for (HWND hWnd : {m_pPopup->GetCmdReceiverHWND(), m_pPopup->GetNotifyMenuClosedHWND()}) {
    if (hWnd == NULL || !::IsWindow(hWnd)) continue;
    ::SendMessage(hWnd, g_nMsgRibbonFileMenuButtonQuery, reinterpret_cast<WPARAM>(this), 0);
    if ((m_nFlags & FLAG_ANSWERED) != 0) return true;
  }
  return false;
}
