// CExtControlBar: construction, the window class, creation and the window
// procedure; the process-wide switches and registered messages.
#include "uilib/docking/CExtControlBar.h"

#include <algorithm>
#include <cstdlib>

#include "classlib/CDC.h"
#include "classlib/CDockContext.h"
#include "classlib/CMDIFrameWnd.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtWindowCover.h"

IMPLEMENT_DYNCREATE(CExtControlBar, CControlBar)

namespace {
constexpr char kBarClassName[] = "Vantrex-ControlBar";

UINT RegisterMessage(const char* lpszName) { return ::RegisterWindowMessageA(lpszName); }

CMap<UINT, UINT, DWORD, DWORD>& BuildDockSideStyles(CMap<UINT, UINT, DWORD, DWORD>& map) {
  map.InitHashTable(17);
  map.SetAt(AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM);
  map.SetAt(AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP);
  map.SetAt(AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT);
  map.SetAt(AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT);
  return map;
}

// The frame a resizable bar makes docking the library's for: the first frame
// up the parent chain, the one above a mini frame.
CFrameWnd* FindDockingFrameFor(HWND hWnd) {
  for (HWND h = ::GetParent(hWnd); h != NULL; h = ::GetParent(h)) {
    CWnd* pWnd = CWnd::FromHandlePermanent(h);
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) continue;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd))) continue;
    return static_cast<CFrameWnd*>(pWnd);
  }
  return NULL;
}
}  // namespace

// Process-wide objects --------------------------------------------------------------

CArray<CExtControlBar*, CExtControlBar*> CExtControlBar::g_arrAllBars;
BYTE CExtControlBar::g_bShowBarTooltips = 1;
BYTE CExtControlBar::g_bAutoHideStripDropTarget = 1;
BYTE CExtControlBar::g_bTabStripDropTarget = 1;
BYTE CExtControlBar::g_bTabKeyboardSwitch = 1;
BYTE CExtControlBar::g_bAutoHideKeyboardSwitch = 1;
int CExtControlBar::g_nDockingStyle = -1;
int CExtControlBar::g_nAutoHideTabStyle = -1;
int CExtControlBar::g_nTabHoverActivateMs = 500;
int CExtControlBar::g_nAutoHideSlideSteps = 5;
int CExtControlBar::g_nAutoHideSlideStepTime = 10;
BYTE CExtControlBar::g_bAutoHideNoSlideIn = 0;
BYTE CExtControlBar::g_bAutoHideNoSlideOut = 0;
int CExtControlBar::g_bStatusTextFromCommands = 1;
BYTE CExtControlBar::g_bIdleDuringTracking = 0;
BYTE CExtControlBar::g_bCloseActiveTabOnly = 0;
BYTE CExtControlBar::g_bTabsOnTopDefault = 0;
BYTE CExtControlBar::g_bCustomNcAreaQuery = 0;
BYTE CExtControlBar::g_bBarsLayoutLocked = 0;
HCURSOR CExtControlBar::g_hCursorArrow = ::LoadCursor(NULL, IDC_ARROW);
HCURSOR CExtControlBar::g_hCursorSizeAll = ::LoadCursor(NULL, IDC_SIZEALL);
HCURSOR CExtControlBar::g_hCursorSizeNS = ::LoadCursor(NULL, IDC_SIZENS);
HCURSOR CExtControlBar::g_hCursorSizeWE = ::LoadCursor(NULL, IDC_SIZEWE);
CMap<CFrameWnd*, CFrameWnd*, WORD, WORD> CExtControlBar::g_mapDeferredRecalcFrames(10);
CMap<UINT, UINT, DWORD, DWORD> CExtControlBar::g_mapDockSideStyles(10);
static const bool g_bDockSideStylesBuilt =
    (BuildDockSideStyles(CExtControlBar::g_mapDockSideStyles), true);
CRect CExtControlBar::g_rcRowResizeLimit(-0x7FFF, -0x7FFF, 0x7FFF, 0x7FFF);

const UINT CExtControlBar::g_nMsgQueryFocusChangingEnabled =
    RegisterMessage("CExtControlBar::g_nMsgQueryFocusChangingEnabled");
const UINT CExtControlBar::g_nMsgQueryRepositionCalcEffect =
    RegisterMessage("CExtControlBar::g_nMsgQueryRepositionCalcEffect");
const UINT CExtControlBar::g_nMsgQueryIcon = RegisterMessage("CExtControlBar::g_nMsgQueryIcon");
const UINT CExtControlBar::g_nMsgPutToPopupMenu =
    RegisterMessage("CExtControlBar::g_nMsgPutToPopupMenu");
const UINT CExtControlBar::g_nMsgConstructPopupMenu =
    RegisterMessage("CExtControlBar::g_nMsgConstructPopupMenu");
const UINT CExtControlBar::g_nMsgCreateTabbedBar =
    RegisterMessage("CExtControlBar::g_nMsgCreateTabbedBar");
const UINT CExtControlBar::g_nMsgDrawTrackedArea =
    RegisterMessage("CExtControlBar::g_nMsgDrawTrackedArea");
const UINT CExtControlBar::g_nMsgCustomNcAreaQuery =
    RegisterMessage("CExtControlBar::g_nMsgCustomNcAreaQuery");

bool CExtControlBar::LookupDeferredRecalcFrame(CFrameWnd* pFrame, bool& bValue) {
  WORD nValue = 0;
  bValue = false;
  if (!g_mapDeferredRecalcFrames.Lookup(pFrame, nValue)) return false;
  bValue = nValue != 0;
  return true;
}

// Construction ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CExtControlBar, CControlBar)
  ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
  ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
END_MESSAGE_MAP()

CExtControlBar::CExtControlBar()
    : CExtAnimationSite(true),
      m_sizeDockedH(200, 150),
      m_sizeDockedV(150, 200),
      m_sizeFloated(200, 200),
      m_nStateFlagsEx(STATE_CAPTION_ON_TOP | STATE_FRAME_LAYOUT | STATE_IN_BARS_MENU),
      m_bFixedSizeBar(0),
      m_nTopCaptionHeight(::GetSystemMetrics(SM_CYSMCAPTION) + 1),
      m_nSideCaptionWidth(::GetSystemMetrics(SM_CYSMCAPTION) + 1),
      m_nResizerHeight(std::min(::GetSystemMetrics(SM_CYFRAME), 4)),
      m_nResizerWidth(std::min(::GetSystemMetrics(SM_CXFRAME), 4)),
      m_nNcWidth(::GetSystemMetrics(SM_CYSMCAPTION) + m_nResizerWidth + 1),
      m_nNcHeight(::GetSystemMetrics(SM_CYSMCAPTION) + m_nResizerHeight + 1),
      m_nTrackerPos(0),
      m_nTrackerValue(0),
      m_nUserValue1(-1),
      m_nUserValue2(-1),
      m_rcCaption(0, 0, 0, 0),
      m_rcRowResizer(0, 0, 0, 0),
      m_rcTrailingSplitter(0, 0, 0, 0),
      m_rcLeadingSplitter(0, 0, 0, 0),
      m_nTrackingFlags(TRACK_CHILD_FOLLOWS),
      m_bSuppressTips(0),
      m_nRedistributionHint(0),
      m_ptFloatPos(0, 0),
      m_nNcFlags(0),
      m_nOwnershipFlags(0),
      m_nLookupKey(0),
      m_nLayoutFlags(0) {
  std::fill(std::begin(m_nDragData), std::end(m_nDragData), 0);
  m_nDragPos[0] = m_nDragPos[1] = -1;
  RegisterBarWndClass();
  g_arrAllBars.Add(this);
}

CExtControlBar::~CExtControlBar() {
  while (GetClientCount() > 0) RemoveClients(0, 1, false);
  for (INT_PTR i = 0; i < g_arrAllBars.GetSize(); ++i) {
    if (g_arrAllBars[i] == this) {
      g_arrAllBars.RemoveAt(i);
      break;
    }
  }
  RemoveAllNcButtons();
}

bool CExtControlBar::RegisterBarWndClass() {
  return ExtRegisterWndClass(kBarClassName, CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}

BOOL CExtControlBar::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterBarWndClass() || !CControlBar::PreCreateWindow(cs)) return FALSE;
  cs.lpszClass = kBarClassName;
  return TRUE;
}

BOOL CExtControlBar::Create(LPCSTR lpszWindowName, CWnd* pParentWnd, UINT nID, DWORD dwStyle) {
  if (!RegisterBarWndClass()) return FALSE;
  m_dwStyle = dwStyle & CBRS_ALL;
  CString strCaption = lpszWindowName != NULL ? lpszWindowName : "";
  if (strCaption.IsEmpty() && nID != 0 && nID != UINT(-1)) {
    LPCTSTR lpszProfile =
        g_CmdManager->FindProfileNameOfWindow(pParentWnd->GetSafeHwnd());
    CExtCmdItem* pCmdItem =
        lpszProfile != NULL ? g_CmdManager->FindCommand(lpszProfile, nID) : NULL;
    if (pCmdItem != NULL) {
      strCaption = pCmdItem->m_sMenuText;
      strCaption.Replace("&", "");
    } else if (!g_ResourceManager->LoadStringById(strCaption, nID)) {
      strCaption.Empty();
    }
    const int nNewLine = strCaption.Find('\n');
    if (nNewLine >= 0) strCaption = strCaption.Left(nNewLine);
  } else {
    const int nNewLine = strCaption.Find('\n');
    if (nNewLine >= 0) strCaption = strCaption.Left(nNewLine);
  }
  // The bar-style bits (and the bit CBRS_GRIPPER shares with WS_DLGFRAME)
  // are no window style.
  const DWORD dwWndStyle = (dwStyle & 0xFFBF0000) | WS_CLIPCHILDREN;
  const CRect rect(0, 0, 0, 0);
  if (!CWnd::Create(kBarClassName, strCaption, dwWndStyle, rect, pParentWnd, nID))
    return FALSE;
  ModifyStyleEx(WS_EX_LAYOUTRTL | WS_EX_RTLREADING, 0, SWP_FRAMECHANGED);
  return TRUE;
}

void CExtControlBar::PreSubclassWindow() {
  m_nStateFlagsEx &= ~BYTE(STATE_UPDATING_OR_CLOSING);
  CControlBar::PreSubclassWindow();
  if (!IsFixedMode()) {
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    const bool bDockingParent =
        pParent != NULL && (pParent->IsKindOf(RUNTIME_CLASS(CControlBar)) ||
                            pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    if (!bDockingParent) {
      // A bar made by Create already holds its bar style, which its window
      // style cannot carry; only a subclassed control takes it from there.
      if ((m_dwStyle & CBRS_ALIGN_ANY) == 0)
        m_dwStyle = ::GetWindowLongA(m_hWnd, GWL_STYLE) & CBRS_ALL;
      SetFixedMode(true);
    }
  }
  if ((m_dwStyle & CBRS_TOOLTIPS) != 0) EnableToolTips();
  ModifyStyleEx(WS_EX_LAYOUTRTL | WS_EX_RTLREADING, 0, SWP_FRAMECHANGED);
  HookSiteWindow(true);
}

BOOL CExtControlBar::DestroyWindow() {
  UnhookSiteWindow();
  if (m_hWnd != NULL) return CControlBar::DestroyWindow();
  if ((m_nOwnershipFlags & 0x01) != 0) delete this;
  return TRUE;
}

void CExtControlBar::PostNcDestroy() {
  if (m_bAutoDelete && (m_nOwnershipFlags & 0x01) == 0) delete this;
}

void CExtControlBar::DelayShow(BOOL bShow) {
  // An auto-hidden bar stays hidden in its dock row; its slider shows it.
  CControlBar::DelayShow(IsAutoHidden() ? FALSE : bShow);
}

HWND CExtControlBar::GetSiteWindow() const { return m_hWnd; }

void CExtControlBar::RefreshForPaintManager(CExtPaintManager* pPM) {
  CustomNcAreaQuery_t query(this, NULL);
  query.Notify();
  CExtAnimationSite::RefreshForPaintManager(pPM);
}

void CExtControlBar::RemoveAllNcButtons() {
  for (INT_PTR i = 0; i < m_arrNcButtons.GetSize(); ++i) m_arrNcButtons[i]->Destroy();
  m_arrNcButtons.RemoveAll();
}

bool CExtControlBar::IsFixedSizeBar() const { return (m_bFixedSizeBar & 0x01) != 0; }

CString CExtControlBar::GetCaptionText() const {
  CString strText;
  if (m_hWnd != NULL) GetWindowText(strText);
  return strText;
}

int CExtControlBar::QueryHelpHit(int /*x*/, int /*y*/) const { return -1; }

bool CExtControlBar::InsertIntoBarsMenu(CExtPopupMenuWnd* pPopup) {
  if ((m_nStateFlagsEx & STATE_IN_BARS_MENU) == 0 || g_bBarsLayoutLocked != 0 || pPopup == NULL)
    return false;
  // No text: the menu takes the command's text. A command the menu cannot
  // take is reported, not claimed as added.
  return pPopup->InsertCommand(static_cast<UINT>(GetDlgCtrlID()), -1, NULL);
}

// Window procedure ------------------------------------------------------------------

LRESULT CExtControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      if (!IsFixedMode() && !IsFixedSizeBar()) {
        if (CFrameWnd* pFrame = FindDockingFrameFor(m_hWnd))
          FrameEnableDocking(pFrame, CBRS_ALIGN_ANY, true);
      }
      break;
    case WM_DESTROY:
      while (GetClientCount() > 0) RemoveClients(0, 1, false);
      // A tab must not outlive its auto-hidden bar.
      if (IsAutoHidden()) {
        if (CExtDynAutoHideArea* pArea = CExtDynAutoHideArea::FindBarTab(this, NULL))
          pArea->RestoreBar(this, true);
      }
      if (m_pDockSite != NULL && m_pDockSite->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) &&
          GetParentFrame() != m_pDockSite)
        m_nOwnershipFlags |= 0x01;
      m_nStateFlagsEx |= STATE_UPDATING_OR_CLOSING;
      break;
    case WM_SHOWWINDOW:
      HideBarTip();
      m_nStateFlagsEx |= STATE_NC_BUTTONS_DIRTY;
      break;
    case WM_SIZE: {
      m_nStateFlagsEx |= STATE_NC_BUTTONS_DIRTY;
      const LRESULT lResult = CControlBar::WindowProc(message, wParam, lParam);
      if ((m_nTrackingFlags & TRACK_UPDATING_LAYOUT) == 0)
        RepositionChildWindow(LOWORD(lParam), HIWORD(lParam), true);
      CFrameWnd* pParentFrame = GetParentFrame();
      if (pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd))) {
        LayoutNcButtons();
        pParentFrame->SendMessage(WM_NCPAINT);
      }
      return lResult;
    }
    case WM_SETTEXT: {
      m_nStateFlagsEx |= STATE_NC_BUTTONS_DIRTY;
      const LRESULT lResult = CControlBar::WindowProc(message, wParam, lParam);
      const LPCSTR lpszText = reinterpret_cast<LPCSTR>(lParam);
      CFrameWnd* pParentFrame = GetParentFrame();
      if (IsInFloatingFrame() && pParentFrame != NULL &&
          pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd))) {
        // The floating frame shows the bar's text in its caption.
        if (m_pDockBar != NULL) ::SetWindowTextA(m_pDockBar->m_hWnd, lpszText);
        ::SetWindowTextA(pParentFrame->m_hWnd, lpszText);
        pParentFrame->DelayRecalcLayout(TRUE);
        pParentFrame->SendMessage(WM_NCPAINT);
      }
      // An auto-hidden bar's tab shows the new text.
      if (!IsFixedSizeBar() && IsAutoHidden()) {
        INT nIndex = -1;
        if (CExtDynAutoHideArea* pArea = CExtDynAutoHideArea::FindBarTab(this, &nIndex)) {
          pArea->GetItem(nIndex)->SetText(lpszText != NULL ? lpszText : "");
          pArea->RefreshStrip(true);
          if (pArea->IsWindowVisible()) pArea->SendMessage(WM_NCPAINT);
        }
        return lResult;
      }
      // A page's text is its tab's and, selected, its container's.
      if (CExtDynTabControlBar* pContainer = GetTabbedContainer()) {
        if (pContainer != this) {
          pContainer->GetTabStrip()->RefreshStrip(true);
          if (pContainer->GetBarTabIndex(this) == pContainer->GetTabStrip()->GetSelectedIndex())
            pContainer->SetWindowText(lpszText);
        }
      }
      if (!IsFixedSizeBar() && IsWindowVisible())
        RefreshNcFrame();
      else if (m_pDockBar != NULL && QueryGripper())
        SendMessage(WM_NCPAINT);
      return lResult;
    }
    case WM_CLOSE:
      // The bar never closes itself; its frame hides it.
      m_nStateFlagsEx |= STATE_UPDATING_OR_CLOSING;
      return 0;
    case WM_ERASEBKGND:
      if ((m_nStateFlagsEx & STATE_ERASE_BKGND) == 0) return 1;
      CExtPaintManager::ExcludeChildrenFromClip(reinterpret_cast<HDC>(wParam), m_hWnd);
      break;
    case WM_WINDOWPOSCHANGING:
      m_nStateFlagsEx |= STATE_NC_BUTTONS_DIRTY;
      if (m_pDockBar != NULL || IsFixedMode())
        reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_FRAMECHANGED;
      break;
    case WM_WINDOWPOSCHANGED: {
      const LRESULT lResult = CControlBar::WindowProc(message, wParam, lParam);
      HideBarTip();
      if (m_pDockBar != NULL || IsFixedMode()) {
        if (!IsFixedSizeBar()) UpdateDockedLayout();
        // A page's caption buttons are its tabbed container's.
        CExtControlBar* pButtonsOwner = GetTabbedContainer();
        if (pButtonsOwner == NULL) pButtonsOwner = this;
        pButtonsOwner->m_nStateFlagsEx |= STATE_NC_BUTTONS_DIRTY;
        if (pButtonsOwner != this) pButtonsOwner->PostMessage(WM_NCPAINT);
        if ((reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_FRAMECHANGED) == 0)
          RefreshNcFrame();
      }
      return lResult;
    }
    case WM_NCDESTROY:
      while (GetClientCount() > 0) RemoveClients(0, 1, false);
      if (m_pDockContext != NULL) {
        CDockContext* pContext = m_pDockContext;
        m_pDockContext = NULL;
        delete pContext;
      }
      m_nStateFlagsEx |= STATE_UPDATING_OR_CLOSING;
      RemoveAllNcButtons();
      break;
    case WM_TIMER:
      if (wParam == TIMER_TOGGLE_SWALLOW) return 0;
      if (wParam == TIMER_FULL_REDRAW) {
        ::RedrawWindow(m_hWnd, NULL, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW |
                           RDW_ERASENOW | RDW_FRAME);
        return 0;
      }
      if (OnAnimationTimer(static_cast<UINT>(wParam))) return 0;
      break;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED: {
      const LRESULT lResult = CControlBar::WindowProc(message, wParam, lParam);
      switch (message) {
        case WM_SYSCOLORCHANGE:
          g_PaintManagerHolder.BroadcastSysColorChange(this);
          g_CmdManager.HandleSysColorChange(g_PaintManager.GetManager(), this);
          break;
        case WM_SETTINGCHANGE:
          g_PaintManagerHolder.BroadcastSettingChange(this, static_cast<UINT>(wParam),
                                                      reinterpret_cast<LPCTSTR>(lParam));
          g_CmdManager.HandleSettingChange(g_PaintManager.GetManager(), this,
                                           static_cast<UINT>(wParam),
                                           reinterpret_cast<LPCTSTR>(lParam));
          break;
        case WM_DISPLAYCHANGE:
          g_PaintManagerHolder.BroadcastDisplayChange(this, static_cast<INT>(wParam),
                                                      LOWORD(lParam), HIWORD(lParam));
          g_CmdManager.HandleDisplayChange(g_PaintManager.GetManager(), this,
                                           static_cast<INT>(wParam), LOWORD(lParam),
                                           HIWORD(lParam));
          break;
        default:
          g_PaintManagerHolder.BroadcastThemeChange(this, wParam, lParam);
          g_CmdManager.HandleThemeChanged(g_PaintManager.GetManager(), this, wParam, lParam);
          break;
      }
      if (message == WM_SYSCOLORCHANGE || message == WM_SETTINGCHANGE) RequestFrameRecalc();
      return lResult;
    }
    case WM_NCCALCSIZE: {
      if (m_pDockBar == NULL && !IsFixedMode()) break;
      NCCALCSIZE_PARAMS* pParams = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
      const CRect rcWindow(pParams->rgrc[0]);
      CRect rcClient(pParams->rgrc[0]);
      CalcNcLayout(rcClient, rcWindow);
      pParams->rgrc[0] = rcClient;
      return 0;
    }
    case WM_NCPAINT:
      if (m_pDockBar == NULL && !IsFixedMode()) break;
      // Deviation: under a painter switch's cover the frame is painted once, at the switch's end.
      if (!CExtWindowCover::IsPaintDeferred(m_hWnd)) DoNcPaint();
      return 0;
    case WM_NCHITTEST:
      if (m_pDockBar == NULL && !IsFixedMode()) break;
      return HitTestNc(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
    case WM_NCLBUTTONDOWN:
      OnNcLButtonDown(static_cast<UINT>(wParam),
                      CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      return 0;
    case WM_NCLBUTTONUP:
      if (OnNcLButtonUpImpl(
              CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))))
        return 0;
      break;
    case WM_NCLBUTTONDBLCLK:
    case WM_LBUTTONDBLCLK:
      if (m_pDockBar == NULL || (message == WM_NCLBUTTONDBLCLK && wParam != HTCAPTION)) break;
      if (CanToggleDocking()) SwitchDockedFloating();
      return 0;
    case WM_NCMOUSEMOVE:
      ShowNcButtonTip(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      break;
    case WM_LBUTTONDOWN:
      if (m_pDockBar == NULL || CExtPopupMenuWnd::IsMenuTracking()) break;
      {
        CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        ClientToScreen(&pt);
        // In a floating frame the bar is moved as the frame's caption moves it.
        CFrameWnd* pParentFrame = IsInFloatingFrame() ? GetParentFrame() : NULL;
        if (pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd))) {
          pParentFrame->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pt.x, pt.y));
          return 0;
        }
        // A fixed-size bar (a tool bar by its gripper or its empty room)
        // drags as its floating frame's caption does: the outline drag of
        // its dock context unless it drags live.
        if (IsFixedSizeBar() && !IsLiveDragEnabled()) {
          if (m_pDockContext != NULL) m_pDockContext->StartDrag(pt);
          return 0;
        }
        // A press on the caption band drags the bar; a click focuses it.
        CRect rcWnd;
        GetWindowRect(&rcWnd);
        TrackDragLoop(pt, CSize(pt.x - rcWnd.left, pt.y - rcWnd.top), 1, 1);
      }
      return 0;
    case WM_SETFOCUS: {
      const LRESULT lResult = CControlBar::WindowProc(message, wParam, lParam);
      if (!IsFixedSizeBar() && IsMinimizedInRow()) ExpandInRow();
      HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD);
      if (!IsFixedSizeBar() && hWndChild != NULL && QueryFocusChangingEnabled(this, hWndChild))
        ::SetFocus(hWndChild);
      return lResult;
    }
    case WM_MOUSEMOVE:
      if (DispatchMouseMove(static_cast<UINT>(wParam),
                            CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))))
        return 0;
      break;
    case WM_LBUTTONUP:
      if (IsDragging()) {
        StopDrag(false);
        return 0;
      }
      if (IsRowResizing()) {
        StopRowResize(false);
        return 0;
      }
      if (IsSplitterMoving()) {
        StopSplitter(false);
        return 0;
      }
      break;
    case WM_CANCELMODE:
      if (IsDragging()) StopDrag(true);
      StopRowResize(true);
      StopSplitter(true);
      CWnd::CancelToolTips();
      if ((m_nNcFlags & NC_BUTTON_HOVER) != 0) {
        m_nNcFlags &= ~BYTE(NC_BUTTON_HOVER);
        PostMessage(WM_NCPAINT);
      }
      break;
    case WM_CAPTURECHANGED:
      NoteDragCaptureChanged(reinterpret_cast<HWND>(lParam));
      StopRowResize(true);
      StopSplitter(true);
      break;
    case WM_RBUTTONUP:
      if (TrackBarsMenu(POPUP_MENU_EVENT_DATA::TYPE_BAR_CTX, WM_RBUTTONUP, true)) return 0;
      break;
    case WM_NCRBUTTONUP:
      if (TrackBarsMenu(POPUP_MENU_EVENT_DATA::TYPE_BAR_NC_CTX, WM_RBUTTONUP, false)) return 0;
      break;
    case WM_CONTEXTMENU: {
      CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      CRect rcClient;
      GetClientRect(&rcClient);
      ClientToScreen(&rcClient);
      // The keyboard's (-1, -1) and points outside the client area open the
      // bars menu; inside, the hosted window has its own.
      if ((pt.x == -1 && pt.y == -1) || !rcClient.PtInRect(pt)) {
        if (TrackBarsMenu(POPUP_MENU_EVENT_DATA::TYPE_BAR_CTX, WM_RBUTTONUP, false)) return 0;
        break;
      }
      return 0;
    }
    case WM_PRINT:
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      CRect rcClient;
      GetClientRect(&rcClient);
      if ((lParam & PRF_NONCLIENT) != 0 && (m_pDockBar != NULL || IsFixedMode())) {
        // The non-client area alone: the window minus the client rectangle.
        CRect rcWnd, rcClientInWnd(rcClient);
        GetWindowRect(&rcWnd);
        ClientToScreen(&rcClientInWnd);
        rcClientInWnd.OffsetRect(-rcWnd.TopLeft());
        const int nSaved = pDC->SaveDC();
        pDC->ExcludeClipRect(&rcClientInWnd);
        CustomNcAreaQuery_t query(this, pDC->GetSafeHdc());
        if (!query.Notify()) PaintNcArea(*pDC);
        pDC->RestoreDC(nSaved);
      }
      if ((lParam & (PRF_CLIENT | PRF_ERASEBKGND)) != 0 && !rcClient.IsRectEmpty()) {
        CPoint ptOffset(0, 0);
        if ((lParam & PRF_NONCLIENT) != 0) {
          CRect rcWnd;
          GetWindowRect(&rcWnd);
          ClientToScreen(&ptOffset);
          ptOffset -= rcWnd.TopLeft();
        }
        CDC dcMem;
        CBitmap bmp;
        if (dcMem.CreateCompatibleDC(pDC) &&
            bmp.CreateCompatibleBitmap(pDC, rcClient.Width(), rcClient.Height())) {
          CBitmap* pOld = dcMem.SelectObject(&bmp);
          PaintClientBackground(dcMem);
          DoPaint(&dcMem);
          pDC->BitBlt(ptOffset.x, ptOffset.y, rcClient.Width(), rcClient.Height(), &dcMem, 0,
                      0, SRCCOPY);
          dcMem.SelectObject(pOld);
        }
      }
      if ((lParam & PRF_CHILDREN) != 0)
        CExtPaintManager::RenderWindowToDc(m_hWnd, WM_PRINT, pDC->GetSafeHdc(), lParam, true);
      return 1;
    }
    default:
      break;
  }
  return CControlBar::WindowProc(message, wParam, lParam);
}

INT_PTR CExtControlBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  if (CExtToolControlBar::g_bButtonMenuOpen || CExtPopupMenuWnd::IsMenuTracking() ||
      m_bSuppressTips != 0)
    return -1;
  // A bar with the shared tip balloon shows its tips itself (WM_NCMOUSEMOVE).
  if (const_cast<CExtControlBar*>(this)->GetBarTipWnd() != NULL) return -1;
  CWnd* pButtonsWnd = GetNcButtonsWnd();
  if (pButtonsWnd == NULL) return -1;
  CPoint ptWnd = point;
  ClientToScreen(&ptWnd);
  CRect rcWnd;
  pButtonsWnd->GetWindowRect(&rcWnd);
  ptWnd -= rcWnd.TopLeft();
  for (INT_PTR i = 0; i < m_arrNcButtons.GetSize(); ++i) {
    const CExtBarNcAreaButton* pButton = m_arrNcButtons[i];
    if (!pButton->IsDisplayed()) continue;
    const INT_PTR nHit = pButton->QueryTip(ptWnd.x, ptWnd.y, pTI);
    if (nHit != -1) return nHit;
  }
  return -1;
}

// Caption-button tips ---------------------------------------------------------------

CExtPopupMenuTipWnd* CExtControlBar::GetBarTipWnd() {
  if (g_bShowBarTooltips == 0 || m_bSuppressTips != 0) return NULL;
  return CExtPopupMenuWnd::g_TrackingState.GetSharedTip();
}

void CExtControlBar::ShowBarTip(CExtPopupMenuTipWnd* pTip, const RECT* pRectScreen,
                                LPCTSTR lpszText) {
  if (pTip == NULL || pRectScreen == NULL) return;
  pTip->SetStyle((IsFixedSizeBar() && IsFixedSizeLayout() && IsBottomDocked()) ? 6 : 4);
  pTip->SetText(lpszText);
  pTip->Show(this, *pRectScreen);
}

void CExtControlBar::ShowNcButtonTip(CPoint ptScreen) {
  CExtPopupMenuTipWnd* pTip = GetBarTipWnd();
  if (pTip == NULL) return;
  CExtBarNcAreaButton* pButton = NULL;
  FindNcButtonAt(ptScreen.x, ptScreen.y, &pButton);
  if (pButton == NULL) return;
  CWnd* pButtonsWnd = GetNcButtonsWnd();
  if (pButtonsWnd == NULL) return;
  TOOLINFO ti = {};
  ti.cbSize = TTTOOLINFOA_V2_SIZE;
  ti.hinst = AfxGetInstanceHandle();
  CRect rcWnd;
  pButtonsWnd->GetWindowRect(&rcWnd);
  const INT_PTR nHit = pButton->QueryTip(ptScreen.x - rcWnd.left, ptScreen.y - rcWnd.top, &ti);
  const bool bOwnText = ti.lpszText != NULL && ti.lpszText != LPSTR_TEXTCALLBACK;
  if (nHit > 0 && bOwnText && ti.lpszText[0] != '\0') {
    CRect rcTip(ti.rect);
    pButtonsWnd->ClientToScreen(&rcTip);
    ShowBarTip(pTip, &rcTip, ti.lpszText);
  }
  if (bOwnText) ::free(ti.lpszText);
}

void CExtControlBar::HideBarTip() {
  CExtPopupMenuTipWnd* pTip = CExtPopupMenuWnd::g_TrackingState.PeekSharedTip();
  if (pTip != NULL && pTip->IsShown()) pTip->Hide();
}

// Painting --------------------------------------------------------------------------

void CExtControlBar::PaintClientBackground(CDC& dc) {
  CRect rcClient;
  GetClientRect(&rcClient);
  g_PaintManager->DrawToolBarBackground(dc, rcClient, this, 0);
}

void CExtControlBar::DoPaint(CDC* pDC) {
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.IsRectEmpty() || !pDC->RectVisible(&rcClient)) return;
  if ((m_nTrackingFlags & TRACK_CHILD_FOLLOWS) != 0 && !IsFixedSizeBar()) {
    // A hosted child that covers the client area paints all of it.
    HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD);
    if (hWndChild != NULL && ::IsWindowVisible(hWndChild)) {
      CRect rcChild;
      ::GetWindowRect(hWndChild, &rcChild);
      ScreenToClient(&rcChild);
      if (rcChild == rcClient) return;
    }
  }
  CExtPaintManager::ExcludeChildrenFromClip(pDC->GetSafeHdc(), m_hWnd);
  {
    CExtMemoryDC dc(pDC, &rcClient);
    PaintClientBackground(dc);
  }
  g_PaintManager->OnPaintSessionComplete(this);
}

void CExtControlBar::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL /*bDisableIfNoHndler*/) {
  if (IsFixedMode() || m_hWnd == NULL || (m_nTrackingFlags & (TRACK_ROW_RESIZE | TRACK_SPLITTER |
                                                               TRACK_DRAG)) != 0 ||
      GetDraggedBar() != NULL || !IsWindowVisible())
    return;
  CPoint ptCursor;
  if (!::GetCursorPos(&ptCursor)) return;
  const BYTE nOld = m_nNcFlags;
  const CPoint pt = NcButtonsCursorPoint();
  if (FindNcButtonAt(pt.x, pt.y, NULL) != HTCLIENT)
    m_nNcFlags |= NC_BUTTON_HOVER;
  else
    m_nNcFlags &= ~BYTE(NC_BUTTON_HOVER);
  const HWND hWndFocus = ::GetFocus();
  if (hWndFocus != NULL && (hWndFocus == m_hWnd || ::IsChild(m_hWnd, hWndFocus)))
    m_nNcFlags |= NC_FOCUSED;
  else
    m_nNcFlags &= ~BYTE(NC_FOCUSED);
  if (((nOld ^ m_nNcFlags) & (NC_BUTTON_HOVER | NC_FOCUSED)) != 0) {
    SendMessage(WM_NCPAINT);
    if (HWND hWndParent = ::GetParent(m_hWnd)) ::SendMessageA(hWndParent, WM_NCPAINT, 0, 0);
    // A floating bar's caption is its floating frame's.
    if (IsInFloatingFrame())
      if (CFrameWnd* pFrame = GetParentFrame()) pFrame->SendMessage(WM_NCPAINT);
  }
}

void CExtControlBar::UpdateBarCmdUI(CCmdUI* pCmdUI, bool bCheckVisibility) {
  pCmdUI->Enable(IsCloseAllowed());
  if (bCheckVisibility || IsFixedSizeLayout())
    pCmdUI->SetCheck((GetStyle() & WS_VISIBLE) != 0);
}

// Layout in the parent ---------------------------------------------------------------

LRESULT CExtControlBar::OnSizeParent(WPARAM, LPARAM lParam) {
  if ((m_nStateFlagsEx & STATE_FRAME_LAYOUT) == 0) return 0;
  // A docked bar of a right-to-left parent aligned along a vertical side
  // takes the mirrored side.
  bool bMirror = false;
  if ((m_dwStyle & CBRS_ORIENT_VERT) != 0 && m_pDockBar != NULL) {
    HWND hWndParent = ::GetParent(m_hWnd);
    bMirror = hWndParent != NULL &&
              (::GetWindowLongA(hWndParent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  }
  PlaceInParentLayout(reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam), bMirror);
  return 0;
}

LRESULT CExtControlBar::OnHelpHitTest(WPARAM wParam, LPARAM lParam) {
  if (::GetCapture() == m_hWnd) SendMessage(WM_CANCELMODE);
  const int nHit = QueryHelpHit(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  switch (nHit) {
    case -3:
      return 0;
    case -2:
      return -1;
    case -1:
      return CControlBar::OnHelpHitTest(wParam, lParam);
    default:
      return nHit + 0x10000;
  }
}
