#include "uilib/dialogs/CExtWS.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "classlib/CWinApp.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

// Logical colour of dialog backgrounds.
const INT kDialogColor = 1000;

// The lower-cased window class name of a window.
CString LowerClassName(HWND hWnd) {
  char szClass[256] = "";
  ::GetClassNameA(hWnd, szClass, int(sizeof(szClass)));
  ::CharLowerA(szClass);
  return CString(szClass);
}

bool IsMinimizedShowCmd(UINT nShowCmd) {
  return nShowCmd == SW_SHOWMINIMIZED || nShowCmd == SW_MINIMIZE ||
         nShowCmd == SW_SHOWMINNOACTIVE || nShowCmd == SW_FORCEMINIMIZE;
}

}  // namespace

// CExtWSGripper ---------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CExtWSGripper, CWnd)

const char* const CExtWSGripper::g_szClassName = "Vantrex-SizeGripper";

CExtWSGripper::CExtWSGripper() {}

CExtWSGripper::~CExtWSGripper() {
  if (m_hWnd != NULL) DestroyWindow();
}

CExtPaintManager* CExtWSGripper::GetGripperPaintManager() { return g_PaintManager.GetManager(); }

bool CExtWSGripper::CreateInParent(CWnd* pWndParent, bool bShow) {
  if (m_hWnd != NULL) return true;
  HWND hWndParent = pWndParent->GetSafeHwnd();
  if (hWndParent == NULL) return false;
  RECT rc;
  ::GetClientRect(hWndParent, &rc);
  rc.left = rc.right - ::GetSystemMetrics(SM_CXSMICON);
  rc.top = rc.bottom - ::GetSystemMetrics(SM_CYSMICON);

  if (!ExtRegisterWndClass(g_szClassName, CS_GLOBALCLASS | CS_DBLCLKS)) return false;
  if (!Create(g_szClassName, "", WS_CHILD, rc, pWndParent, UINT(-1))) return false;

  // Only the lower-right half of the square belongs to the gripper.
  const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  const POINT triangle[3] = {{0, cy}, {cx, cy}, {cx, 0}};
  HRGN hRgn = ::CreatePolygonRgn(triangle, 3, ALTERNATE);
  if (hRgn != NULL && !::SetWindowRgn(m_hWnd, hRgn, FALSE)) ::DeleteObject(hRgn);
  if (bShow)
    SetWindowPos(&wndTop, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  return true;
}

void CExtWSGripper::MoveToCorner() {
  HWND hWndParent = ::GetParent(m_hWnd);
  if (m_hWnd == NULL || hWndParent == NULL) return;
  RECT rc;
  ::GetClientRect(hWndParent, &rc);
  ::SetWindowPos(m_hWnd, NULL, rc.right - ::GetSystemMetrics(SM_CXSMICON),
                 rc.bottom - ::GetSystemMetrics(SM_CYSMICON), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  ::InvalidateRect(m_hWnd, NULL, TRUE);
  ::UpdateWindow(m_hWnd);
}

void CExtWSGripper::DrawSizeGripper(CDC& dc) {
  CExtPaintManager* pPM = GetGripperPaintManager();
  if (pPM == NULL) return;
  RECT rc;
  GetClientRect(&rc);
  if (!(pPM->IsWindowBackgroundThemed(this) && pPM->DrawWindowBackground(true, dc, this)))
    dc.FillSolidRect(&rc, pPM->ColorByIndex(kDialogColor, this));
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  HWND hWndParent = ::GetParent(m_hWnd);
  if (hWndParent == NULL || !::IsZoomed(hWndParent)) pPM->DrawSizeGripper(dc, rc, this);
  dc.SetBkMode(nOldMode);
  pPM->OnPaintSessionComplete(this);
}

LRESULT CExtWSGripper::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      CDC* pDC = BeginPaint(&ps);
      if (pDC != NULL) {
        RECT rc;
        GetClientRect(&rc);
        CExtMemoryDC dc(pDC, &rc,
                        CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
        DrawSizeGripper(dc);
      }
      EndPaint(&ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 0;
    case WM_MOUSEACTIVATE:
      // Never activated, but the press must come through: an eaten press
      // could never size the dialog.
      return MA_NOACTIVATE;
    case WM_NCHITTEST: {
      HWND hWndParent = ::GetParent(m_hWnd);
      if (hWndParent != NULL && ::IsZoomed(hWndParent)) return HTNOWHERE;
      const bool bRtl = hWndParent != NULL &&
                        (::GetWindowLongPtr(hWndParent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
      return bRtl ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
    }
    case WM_NCLBUTTONDOWN: {
      // The platform would size the gripper itself: the dialog is sized
      // from its corner instead, as by its own border.
      HWND hWndParent = ::GetParent(m_hWnd);
      if (hWndParent != NULL && (wParam == HTBOTTOMRIGHT || wParam == HTBOTTOMLEFT)) {
        ::SendMessage(hWndParent, WM_NCLBUTTONDOWN, wParam, lParam);
        return 0;
      }
      break;
    }
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if (pDC != NULL) DrawSizeGripper(*pDC);
      return 1;
    }
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// CExtWSBase: placement ------------------------------------------------------------

const char* const CExtWSBase::PLACEMENT_FORMAT = "%d,%d,%d,%d,%d,%d";

CExtWSBase::CExtWSBase() : m_nWsFlags(0) {}
CExtWSBase::~CExtWSBase() {}

CString CExtWSBase::FormatPlacement(const WINDOWPLACEMENT& wp) {
  CString strText;
  strText.Format(PLACEMENT_FORMAT, int(wp.rcNormalPosition.left), int(wp.rcNormalPosition.top),
                 int(wp.rcNormalPosition.right), int(wp.rcNormalPosition.bottom),
                 int(wp.showCmd), int(wp.flags));
  return strText;
}

bool CExtWSBase::ParsePlacement(LPCTSTR lpszText, WINDOWPLACEMENT& wp) {
  if (lpszText == NULL) return false;
  // The fields as the format reads them: optional white space, a signed
  // decimal number that fits an int, then a comma before the next field.
  long values[6] = {};
  const char* p = lpszText;
  for (int i = 0; i < 6; ++i) {
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p != '+' && *p != '-' && !std::isdigit(static_cast<unsigned char>(*p))) return false;
    char* pEnd = NULL;
    errno = 0;
    const long long n = std::strtoll(p, &pEnd, 10);
    if (pEnd == p || errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
    values[i] = long(n);
    p = pEnd;
    if (i < 5) {
      if (*p != ',') return false;
      ++p;
    }
  }
  WINDOWPLACEMENT parsed = wp;
  parsed.rcNormalPosition.left = values[0];
  parsed.rcNormalPosition.top = values[1];
  parsed.rcNormalPosition.right = values[2];
  parsed.rcNormalPosition.bottom = values[3];
  if (values[2] <= values[0] || values[3] <= values[1]) return false;
  // Only the flags a saved placement holds.
  parsed.flags = UINT(values[5]) & (WPF_SETMINPOSITION | WPF_RESTORETOMAXIMIZED);
  // Only a normal or a maximised window is restored as such: a dialog that
  // reopened minimised or hidden would look as if it never opened.
  const UINT nShowCmd = UINT(values[4]);
  if (nShowCmd == SW_SHOWMAXIMIZED)
    parsed.showCmd = SW_SHOWMAXIMIZED;
  else if ((IsMinimizedShowCmd(nShowCmd) || nShowCmd == SW_HIDE) &&
           (parsed.flags & WPF_RESTORETOMAXIMIZED) != 0)
    parsed.showCmd = SW_SHOWMAXIMIZED;
  else
    parsed.showCmd = SW_SHOWNORMAL;
  wp = parsed;
  return true;
}

CRect CExtWSBase::FitPlacementRect(const RECT& rcWindow, SIZE szMin, int nCaption,
                                   const RECT* pWorkAreas, int nWorkAreas) {
  CRect rc(rcWindow);
  if (pWorkAreas == NULL || nWorkAreas <= 0) return rc;
  // The nearest work area: the one the window overlaps most, else the one
  // with the smallest gap to it.
  int nNearest = 0;
  long long nBestOverlap = -1, nBestGap = LLONG_MAX;
  for (int i = 0; i < nWorkAreas; ++i) {
    const RECT& rcWork = pWorkAreas[i];
    const long long cx = std::min<long long>(rc.right, rcWork.right) -
                         std::max<long long>(rc.left, rcWork.left);
    const long long cy = std::min<long long>(rc.bottom, rcWork.bottom) -
                         std::max<long long>(rc.top, rcWork.top);
    if (cx > 0 && cy > 0) {
      if (cx * cy > nBestOverlap) {
        nBestOverlap = cx * cy;
        nNearest = i;
      }
      continue;
    }
    if (nBestOverlap >= 0) continue;
    const long long gx = std::max<long long>(0, -cx), gy = std::max<long long>(0, -cy);
    if (gx + gy < nBestGap) {
      nBestGap = gx + gy;
      nNearest = i;
    }
  }
  const RECT& rcWork = pWorkAreas[nNearest];
  const int cxWork = rcWork.right - rcWork.left, cyWork = rcWork.bottom - rcWork.top;

  // Size: at least the minimum, at most the work area.
  const long long cxOld = (long long)rc.right - rc.left, cyOld = (long long)rc.bottom - rc.top;
  const int cx = int(std::max<long long>(1, std::min<long long>(cxWork, std::max<long long>(cxOld, szMin.cx))));
  const int cy = int(std::max<long long>(1, std::min<long long>(cyWork, std::max<long long>(cyOld, szMin.cy))));
  rc.right = int(std::min<long long>(INT_MAX, (long long)rc.left + cx));
  rc.bottom = int(std::min<long long>(INT_MAX, (long long)rc.top + cy));
  rc.left = rc.right - cx;
  rc.top = rc.bottom - cy;

  // Position: kept while the caption band lies on the work areas, else the
  // window is moved (not resized) into the nearest one.
  const int nBand = std::max(1, std::min(nCaption, cy));
  CRect rcBounds(pWorkAreas[0]);
  for (int i = 1; i < nWorkAreas; ++i) rcBounds.UnionRect(&rcBounds, &pWorkAreas[i]);
  // Regions hold only moderate coordinates: a band beyond the work areas'
  // bounds is off them without asking.
  const bool bInBounds = rc.left >= rcBounds.left && rc.right <= rcBounds.right &&
                         rc.top >= rcBounds.top && rc.top + nBand <= rcBounds.bottom;
  HRGN hBand = bInBounds ? ::CreateRectRgn(rc.left, rc.top, rc.right, rc.top + nBand) : NULL;
  HRGN hWork = bInBounds ? ::CreateRectRgn(0, 0, 0, 0) : NULL;
  bool bBandOnWork = false;
  if (hBand != NULL && hWork != NULL) {
    for (int i = 0; i < nWorkAreas; ++i) {
      HRGN hArea = ::CreateRectRgnIndirect(&pWorkAreas[i]);
      if (hArea == NULL) continue;
      ::CombineRgn(hWork, hWork, hArea, RGN_OR);
      ::DeleteObject(hArea);
    }
    bBandOnWork = ::CombineRgn(hBand, hBand, hWork, RGN_DIFF) == NULLREGION;
  }
  if (hBand != NULL) ::DeleteObject(hBand);
  if (hWork != NULL) ::DeleteObject(hWork);
  if (!bBandOnWork) {
    const int x = std::max<int>(int(rcWork.left), std::min<int>(rc.left, rcWork.right - cx));
    const int y = std::max<int>(int(rcWork.top), std::min<int>(rc.top, rcWork.bottom - cy));
    rc.SetRect(x, y, x + cx, y + cy);
  }
  return rc;
}

namespace {

BOOL CALLBACK CollectWorkArea(HMONITOR hMonitor, HDC, LPRECT, LPARAM lParam) {
  MONITORINFO mi = {};
  mi.cbSize = sizeof(mi);
  if (::GetMonitorInfoA(hMonitor, &mi)) reinterpret_cast<std::vector<RECT>*>(lParam)->push_back(mi.rcWork);
  return TRUE;
}

}  // namespace

void CExtWSBase::KeepPlacementOnMonitor(WINDOWPLACEMENT& wp, SIZE szMin, int nCaption) {
  // Workspace coordinates are screen coordinates less the primary work
  // area's offset from the primary monitor's corner.
  const POINT ptOrigin = {0, 0};
  MONITORINFO miPrimary = {};
  miPrimary.cbSize = sizeof(miPrimary);
  if (!::GetMonitorInfoA(::MonitorFromPoint(ptOrigin, MONITOR_DEFAULTTOPRIMARY), &miPrimary))
    return;
  std::vector<RECT> workAreas;
  ::EnumDisplayMonitors(NULL, NULL, &CollectWorkArea, reinterpret_cast<LPARAM>(&workAreas));
  if (workAreas.empty()) workAreas.push_back(miPrimary.rcWork);
  const int dx = miPrimary.rcWork.left - miPrimary.rcMonitor.left;
  const int dy = miPrimary.rcWork.top - miPrimary.rcMonitor.top;
  CRect rcScreen(wp.rcNormalPosition);
  rcScreen.OffsetRect(dx, dy);
  CRect rcFitted =
      FitPlacementRect(rcScreen, szMin, nCaption, workAreas.data(), int(workAreas.size()));
  rcFitted.OffsetRect(-dx, -dy);
  wp.rcNormalPosition = rcFitted;
}

void CExtWSBase::SavePlacement(CWnd* pWnd) {
  CWinApp* pApp = AfxGetApp();
  if (pApp == NULL || pWnd->GetSafeHwnd() == NULL) return;
  WINDOWPLACEMENT wp = {};
  wp.length = sizeof(wp);
  if (!::GetWindowPlacement(pWnd->m_hWnd, &wp)) return;
  pApp->WriteProfileString(m_strPlacementSection, m_strPlacementEntry, FormatPlacement(wp));
}

void CExtWSBase::LoadPlacement(CWnd* pWnd, bool bHide) {
  CWinApp* pApp = AfxGetApp();
  if (pApp == NULL || pWnd->GetSafeHwnd() == NULL) return;
  const CString strText = pApp->GetProfileString(m_strPlacementSection, m_strPlacementEntry, "");
  if (strText.IsEmpty()) return;
  WINDOWPLACEMENT wp = {};
  wp.length = sizeof(wp);
  if (::GetWindowPlacement(pWnd->m_hWnd, &wp) && ParsePlacement(strText, wp)) {
    // The window's own limits: its minimum tracking size as it answers it
    // (the platform's when it does not), and its caption band.
    MINMAXINFO mmi = {};
    mmi.ptMinTrackSize.x = ::GetSystemMetrics(SM_CXMINTRACK);
    mmi.ptMinTrackSize.y = ::GetSystemMetrics(SM_CYMINTRACK);
    mmi.ptMaxTrackSize.x = ::GetSystemMetrics(SM_CXMAXTRACK);
    mmi.ptMaxTrackSize.y = ::GetSystemMetrics(SM_CYMAXTRACK);
    ::SendMessage(pWnd->m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    const SIZE szMin = {std::max<LONG>(mmi.ptMinTrackSize.x, ::GetSystemMetrics(SM_CXMINTRACK)),
                        std::max<LONG>(mmi.ptMinTrackSize.y, ::GetSystemMetrics(SM_CYMINTRACK))};
    RECT rcWnd;
    ::GetWindowRect(pWnd->m_hWnd, &rcWnd);
    POINT ptClient = {0, 0};
    ::ClientToScreen(pWnd->m_hWnd, &ptClient);
    const int nCaption =
        std::max<int>(ptClient.y - rcWnd.top, ::GetSystemMetrics(SM_CYCAPTION));
    // Stored text may put a window where no one can reach it: its caption
    // band is kept on a work area and its size within the window's limits.
    KeepPlacementOnMonitor(wp, szMin, nCaption);
    if (bHide) wp.showCmd = SW_HIDE;
    ::SetWindowPlacement(pWnd->m_hWnd, &wp);
  }
  ::RedrawWindow(pWnd->m_hWnd, NULL, NULL,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

// CExtWSBase: themed system menu --------------------------------------------------

bool CExtWSBase::TrackSystemMenu(CWnd* pWnd, const POINT* pptScreen, bool bSelectFirst,
                                 UINT nTimerId) {
  HWND hWnd = pWnd->GetSafeHwnd();
  if (hWnd == NULL || (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_POPUP) == 0) return false;
  if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
  m_nWsFlags &= BYTE(~__EWSF_SYSMENU_TRACKING);
  HMENU hSysMenu = ::GetSystemMenu(hWnd, FALSE);
  if (hSysMenu == NULL) return false;

  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWnd) ||
      !pPopup->BuildFromMenu(hWnd, CMenu::FromHandle(hSysMenu), false, true, false)) {
    delete pPopup;
    return false;
  }
  const bool bRtl = (::GetWindowLongPtr(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  POINT pt;
  if (pptScreen != NULL) {
    pt = *pptScreen;
  } else {
    RECT rcWnd;
    ::GetWindowRect(hWnd, &rcWnd);
    const int nFrame = ::IsZoomed(hWnd) ? 0 : ::GetSystemMetrics(SM_CXFRAME);
    POINT ptClient = {0, 0};
    ::ClientToScreen(hWnd, &ptClient);
    pt.x = bRtl ? rcWnd.right - nFrame : rcWnd.left + nFrame;
    pt.y = ptClient.y;
  }
  DWORD dwTrackFlags = bRtl ? 3 : 4;
  if (bSelectFirst) dwTrackFlags |= CExtPopupMenuWnd::TMF_SELECT_ANY;
  HWND hWndFocus = ::GetFocus();
  if (hWndFocus != hWnd && !::IsChild(hWnd, hWndFocus)) ::SetFocus(hWnd);
  // Right to left the menu's face, not its shadow, ends at the point.
  if (bRtl) pt.x += pPopup->GetShadowSize();
  const RECT rcExclude = {pt.x, pt.y, pt.x, pt.y};
  if (pPopup->TrackAtPoint(dwTrackFlags, pt.x, pt.y, &rcExclude, NULL, NULL, NULL, false)) {
    m_nWsFlags |= __EWSF_SYSMENU_TRACKING;
    ::SetTimer(hWnd, nTimerId, 20, NULL);
  } else {
    delete pPopup;
  }
  return (m_nWsFlags & __EWSF_SYSMENU_TRACKING) != 0;
}

void CExtWSBase::OnSystemMenuTimer(CWnd* pWnd, UINT nTimerId) {
  if (CExtPopupMenuWnd::IsMenuTracking()) return;
  m_nWsFlags &= BYTE(~__EWSF_SYSMENU_TRACKING);
  ::KillTimer(pWnd->GetSafeHwnd(), nTimerId);
}

int CExtWSBase::ClassifySystemMenuKey(CWnd* pWnd, const MSG* pMsg) {
  if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN &&
      pMsg->message != WM_SYSKEYUP)
    return __ESMK_NONE;
  if ((pMsg->lParam & (LPARAM(1) << 29)) == 0 || LOBYTE(pMsg->wParam) != VK_SPACE)
    return __ESMK_NONE;
  const DWORD dwStyle = DWORD(::GetWindowLongPtr(pWnd->m_hWnd, GWL_STYLE));
  const bool bPopup = (dwStyle & WS_POPUP) != 0;
  int nResult = bPopup ? __ESMK_EAT : __ESMK_PASS;
  if (pMsg->message != WM_SYSKEYUP && bPopup && (dwStyle & WS_SYSMENU) != 0) {
    HWND hWndActive = ::GetActiveWindow();
    if (hWndActive == pWnd->m_hWnd ||
        (::GetWindowLongPtr(hWndActive, GWL_STYLE) & WS_POPUP) == 0)
      nResult |= __ESMK_OPEN;
  }
  return nResult;
}

int CExtWSBase::ClassifyNcButton(CWnd*, UINT message, WPARAM wParam, POINT* pptCursor) {
  const bool bCaption = wParam == HTCAPTION, bSysMenu = wParam == HTSYSMENU;
  switch (message) {
    case WM_NCLBUTTONDOWN:
      return bSysMenu ? __ENCB_EAT : __ENCB_NONE;
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
      if (bSysMenu) return message == WM_NCRBUTTONUP ? __ENCB_OPEN_BELOW_CAPTION : __ENCB_EAT;
      if (bCaption) break;
      return __ENCB_NONE;
    case WM_NCLBUTTONUP:
      return bSysMenu ? __ENCB_OPEN_BELOW_CAPTION : __ENCB_NONE;
    default:
      return __ENCB_NONE;
  }
  // The right button on the caption: the menu opens at the cursor.
  return ::GetCursorPos(pptCursor) ? __ENCB_OPEN_AT_CURSOR : __ENCB_EAT;
}

// CExtWSBase: gripper -------------------------------------------------------------

void CExtWSBase::SetGripperVisible(CWnd* pWnd, bool bShow) {
  if (((m_nWsFlags & __EWSF_GRIPPER_VISIBLE) != 0) == bShow) return;
  if (bShow)
    m_nWsFlags |= __EWSF_GRIPPER_VISIBLE;
  else
    m_nWsFlags &= BYTE(~__EWSF_GRIPPER_VISIBLE);
  HWND hWndGripper = m_wndGripper.GetSafeHwnd();
  if (hWndGripper == NULL) return;
  ::ShowWindow(hWndGripper, bShow ? SW_SHOW : SW_HIDE);
  if (!bShow && pWnd->GetSafeHwnd() != NULL) {
    RECT rc;
    ::GetWindowRect(hWndGripper, &rc);
    ::MapWindowPoints(NULL, pWnd->m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    ::InvalidateRect(pWnd->m_hWnd, &rc, TRUE);
  }
}

void CExtWSBase::CreateSizeGripper(CWnd* pWnd) {
  m_wndGripper.CreateInParent(pWnd, (m_nWsFlags & __EWSF_GRIPPER_VISIBLE) != 0);
}

void CExtWSBase::OnWindowPosChanged(CWnd* pWnd, const WINDOWPOS* pPos) {
  if (m_wndGripper.GetSafeHwnd() != NULL) m_wndGripper.MoveToCorner();
  HWND hWnd = pWnd->GetSafeHwnd();
  if (pPos == NULL || (pPos->flags & SWP_NOSIZE) != 0 || !::IsWindowVisible(hWnd) ||
      !IsBackgroundThemed(pWnd))
    return;
  char szClass[16] = "";
  ::GetClassNameA(hWnd, szClass, int(sizeof(szClass)));
  if (std::strcmp(szClass, "#32770") != 0) return;
  // A gradient or skinned background follows the new size at once.
  ::RedrawWindow(hWnd, NULL, NULL,
                 RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN | RDW_UPDATENOW | RDW_ERASENOW |
                     RDW_NOFRAME);
  for (HWND hChild = ::GetWindow(hWnd, GW_CHILD); hChild != NULL;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    if (::IsWindowVisible(hChild))
      ::RedrawWindow(hChild, NULL, NULL,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW | RDW_NOFRAME);
  }
}

// CExtWSBase: themed background and control colours -------------------------------

bool CExtWSBase::IsBackgroundThemed(CWnd* pWnd) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  return pPM != NULL && pPM->IsWindowBackgroundThemed(pWnd);
}

const AFX_MSGMAP_ENTRY* CExtWSBase::FindOwnMapHandler(CWnd* pWnd, UINT message) {
  const AFX_MSGMAP* pMap = pWnd->GetMessageMap();
  if (pMap == NULL || pMap->lpEntries == NULL) return NULL;
  return CCmdTarget::FindMessageEntry(pMap->lpEntries, message, 0, 0);
}

LRESULT CExtWSBase::CallOwnMapHandler(CWnd* pWnd, const AFX_MSGMAP_ENTRY* pEntry, WPARAM wParam,
                                      LPARAM lParam) {
  const AFX_PMSG pfn = pEntry->pfn;
  switch (pEntry->nSig) {
    case AfxSig_v_v:
      (pWnd->*reinterpret_cast<AfxMemberOf<void()>>(pfn))();
      return 0;
    case AfxSig_b_D:
      return (pWnd->*reinterpret_cast<AfxMemberOf<BOOL(CDC*)>>(pfn))(
          CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    case AfxSig_l_w_l:
      return (pWnd->*reinterpret_cast<AfxMemberOf<LRESULT(WPARAM, LPARAM)>>(pfn))(wParam,
                                                                                  lParam);
    default:
      // WM_PAINT and WM_ERASEBKGND entries have one of the signatures above.
      ASSERT(FALSE);
      return 0;
  }
}

LRESULT CExtWSBase::HandlePaint(CWnd* pWnd) {
  const bool bDialog =
      pWnd->IsKindOf(RUNTIME_CLASS(CDialog)) || LowerClassName(pWnd->m_hWnd).Find('#') >= 0;
  const AFX_MSGMAP_ENTRY* pEntry = FindOwnMapHandler(pWnd, WM_PAINT);
  if (!bDialog && pEntry != NULL) {
    CallOwnMapHandler(pWnd, pEntry, 0, 0);
    return 0;
  }
  PAINTSTRUCT ps;
  CDC* pDC = pWnd->BeginPaint(&ps);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pDC != NULL && pPM != NULL) {
    if (pPM->IsWindowBackgroundThemed(pWnd)) {
      CExtPaintManager::ExcludeChildrenFromClip(pDC->m_hDC, pWnd->m_hWnd,
                                                &CExtPaintManager::IsTransparentChildWindowCallback);
      pPM->DrawWindowBackground(true, *pDC, pWnd);
    }
    pPM->OnPaintSessionComplete(pWnd);
  }
  pWnd->EndPaint(&ps);
  // The class's own paint handler draws over the validated background.
  if (bDialog && pEntry != NULL) CallOwnMapHandler(pWnd, pEntry, 0, 0);
  return 0;
}

LRESULT CExtWSBase::HandleEraseBkgnd(CWnd* pWnd, WPARAM wParam, LPARAM lParam,
                                     PFN_BASE_PROC pfnBase) {
  if (const AFX_MSGMAP_ENTRY* pEntry = FindOwnMapHandler(pWnd, WM_ERASEBKGND))
    return CallOwnMapHandler(pWnd, pEntry, wParam, lParam);
  if ((pWnd->GetStyle() & WS_CLIPCHILDREN) != 0 && IsBackgroundThemed(pWnd)) return 1;
  CExtPaintManager::ExcludeChildrenFromClip(reinterpret_cast<HDC>(wParam), pWnd->m_hWnd,
                                            &CExtPaintManager::IsTransparentChildWindowCallback);
  return pfnBase(pWnd, WM_ERASEBKGND, wParam, lParam);
}

HBRUSH CExtWSBase::GetSharedDialogBrush(CWnd* pWnd) {
  // One brush for every dialog and message box of the process, destroyed
  // when the program ends.
  static CBrush s_brush;
  static COLORREF s_clrBrush = COLORREF(-1);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const COLORREF clr = pPM != NULL ? pPM->ColorByIndex(kDialogColor, pWnd) : ::GetSysColor(COLOR_BTNFACE);
  if (clr != s_clrBrush && s_brush.GetSafeHandle() != NULL) s_brush.DeleteObject();
  if (s_brush.GetSafeHandle() == NULL) {
    s_clrBrush = clr;
    s_brush.CreateSolidBrush(clr);
  }
  return static_cast<HBRUSH>(s_brush.GetSafeHandle());
}

LRESULT CExtWSBase::HandleCtlColor(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                   LRESULT lBaseResult) {
  switch (message) {
    case WM_CTLCOLORSTATIC: {
      // Read-only and disabled edits, check boxes, radio buttons and group
      // boxes ask with this message too: they keep the class library's
      // answer.
      HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
      if (hWndCtrl != NULL && ::IsWindow(hWndCtrl) && LowerClassName(hWndCtrl) != "static")
        return lBaseResult;
      ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      if ((pWnd->GetStyle() & WS_CHILD) != 0 && IsBackgroundThemed(pWnd))
        return reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
      return reinterpret_cast<LRESULT>(GetSharedDialogBrush(pWnd));
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORDLG:
      return reinterpret_cast<LRESULT>(GetSharedDialogBrush(pWnd));
    default:
      return lBaseResult;
  }
}

void CExtWSBase::HandlePrint(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HDC hDC = reinterpret_cast<HDC>(wParam);
  CDC* pDC = CDC::FromHandle(hDC);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pDC == NULL || pPM == NULL) return;
  HWND hWnd = pWnd->m_hWnd;
  if ((lParam & (PRF_CLIENT | PRF_ERASEBKGND)) != 0) {
    // With the non-client area in the picture the client area starts at its
    // offset from the window's corner.
    POINT ptOld = {0, 0};
    const bool bShift = (lParam & PRF_NONCLIENT) != 0;
    if (bShift) {
      RECT rcWindow;
      ::GetWindowRect(hWnd, &rcWindow);
      POINT ptClient = {0, 0};
      ::ClientToScreen(hWnd, &ptClient);
      ::OffsetViewportOrgEx(hDC, ptClient.x - rcWindow.left, ptClient.y - rcWindow.top, &ptOld);
    }
    // The caller's own clip comes back afterwards, not merely no clip.
    const int nSavedDC = ::SaveDC(hDC);
    CExtPaintManager::ExcludeChildrenFromClip(hDC, hWnd, NULL);
    pPM->DrawWindowBackground(true, *pDC, pWnd);
    ::RestoreDC(hDC, nSavedDC);
    pPM->OnPaintSessionComplete(pWnd);
    if (bShift) ::SetViewportOrgEx(hDC, ptOld.x, ptOld.y, NULL);
  }
  if ((lParam & PRF_CHILDREN) != 0) CExtPaintManager::RenderWindowToDc(hWnd, message, hDC, lParam, false);
}
