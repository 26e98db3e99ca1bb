// The skinned frame's hit areas, caption buttons, system commands, frame icon
// and painting. The frame reports the whole caption band, button places
// included, as HTCAPTION and tracks its buttons itself, so the platform's
// caption buttons never appear.
#include "uilib/dialogs/CExtNcFrameImpl.h"

#include <cstring>

#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {

// The hit code of a caption button.
int HitCodeOfButton(UINT nSC) {
  switch (nSC) {
    case SC_CLOSE:
      return HTCLOSE;
    case SC_MINIMIZE:
      return HTMINBUTTON;
    case SC_MAXIMIZE:
      return HTMAXBUTTON;
    default:
      return HTHELP;
  }
}

}  // namespace

// Layout ------------------------------------------------------------------------------

CExtNcFrameImpl::PaintPassScope::PaintPassScope(CExtNcFrameImpl& frame)
    : m_frame(frame), m_bOuter(frame.m_nPassMinMax == PASS_NONE) {
  if (!m_bOuter) return;
  m_frame.m_nPassMinMax = PASS_OPEN;
  m_frame.m_nPassFlags = 0;
}

CExtNcFrameImpl::PaintPassScope::~PaintPassScope() {
  if (!m_bOuter) return;
  m_frame.m_nPassMinMax = PASS_NONE;
  m_frame.m_nPassFlags = 0;
  m_frame.m_strPassText.Empty();
}

void CExtNcFrameImpl::GetHostText(CString& strText) {
  if ((m_nPassFlags & PASSF_TEXT) != 0) {
    strText = m_strPassText;
    return;
  }
  strText.Empty();
  CWnd* pHost = GetHostWnd();
  if (pHost != NULL) pHost->GetWindowText(strText);
  if (m_nPassMinMax != PASS_NONE) {
    m_strPassText = strText;
    m_nPassFlags |= PASSF_TEXT;
  }
}

bool CExtNcFrameImpl::QueryStandardMinMaxInfo(MINMAXINFO& mmi) {
  if (m_nPassMinMax == PASS_ANSWERED || m_nPassMinMax == PASS_UNANSWERED) {
    mmi = m_mmiPass;
    return m_nPassMinMax == PASS_ANSWERED;
  }
  std::memset(&mmi, 0, sizeof(mmi));
  CWnd* pHost = GetHostWnd();
  if (pHost == NULL) return false;
  CExtPaintManager::MONITOR_AREAS_t areas;
  CExtPaintManager::GetMonitorInfoForWindow(areas, pHost);
  mmi.ptMaxSize.x = mmi.ptMaxTrackSize.x = areas.m_rcWorkArea.Width();
  mmi.ptMaxSize.y = mmi.ptMaxTrackSize.y = areas.m_rcWorkArea.Height();
  mmi.ptMaxPosition.x = areas.m_rcWorkArea.left;
  mmi.ptMaxPosition.y = areas.m_rcWorkArea.top;
  mmi.ptMinTrackSize.x = ::GetSystemMetrics(SM_CXMINTRACK);
  mmi.ptMinTrackSize.y = ::GetSystemMetrics(SM_CYMINTRACK);
  // A non-zero answer means the host did not process it.
  const bool bAnswered =
      ::SendMessage(pHost->m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi)) == 0;
  if (m_nPassMinMax == PASS_OPEN) {
    m_mmiPass = mmi;
    m_nPassMinMax = bAnswered ? PASS_ANSWERED : PASS_UNANSWERED;
  }
  return bAnswered;
}

void CExtNcFrameImpl::QueryNcRect(RECT& rc, int nHitTest, bool bScreen, bool bSizableH,
                                  bool bSizableV, MINMAXINFO* pMmi) {
  ::SetRectEmpty(&rc);
  if (m_pNcFrameBridge != NULL &&
      m_pNcFrameBridge->GetNcPartRect(&rc, nHitTest, bScreen, bSizableH, bSizableV, pMmi))
    return;
  CExtPaintManager* pPM = GetNcPaintManager();
  if (pPM != NULL)
    pPM->CalcNcFrameCaptionButtonRect(rc, UINT(nHitTest), bScreen, bSizableH, bSizableV,
                                      &m_iconFrame, GetHostWnd(), pMmi);
}

void CExtNcFrameImpl::ForgetCaptionLayout() {
  m_rcNcClose.SetRectEmpty();
  m_rcNcMaxRestore.SetRectEmpty();
  m_rcNcMinimize.SetRectEmpty();
  m_rcNcHelp.SetRectEmpty();
}

void CExtNcFrameImpl::LayoutCaptionButtons() {
  CWnd* pHost = GetHostWnd();
  CExtPaintManager* pPM = GetNcPaintManager();
  if (pHost == NULL || pPM == NULL) return;
  CExtCmdIcon icon;
  GetFrameIcon(icon);
  CString strText;
  GetHostText(strText);
  MINMAXINFO mmi;
  MINMAXINFO* pMmi = QueryStandardMinMaxInfo(mmi) ? &mmi : NULL;
  pPM->CalcNcFrameCaptionLayout(&icon, strText, DT_VCENTER, m_rcNcIcon, m_rcNcText, m_rcNcHelp,
                                m_rcNcMinimize, m_rcNcMaxRestore, m_rcNcClose, pHost, pMmi);
  if (m_pNcFrameBridge != NULL) {
    // The partner may move a button, or hide it off screen.
    m_pNcFrameBridge->GetCaptionButtonRect(SC_CLOSE, &m_rcNcClose);
    m_pNcFrameBridge->GetCaptionButtonRect(SC_MAXIMIZE, &m_rcNcMaxRestore);
    m_pNcFrameBridge->GetCaptionButtonRect(SC_MINIMIZE, &m_rcNcMinimize);
    m_pNcFrameBridge->GetCaptionButtonRect(SC_CONTEXTHELP, &m_rcNcHelp);
  }
}

void CExtNcFrameImpl::GetCaptionButtonRect(RECT& rc, UINT nSC) {
  ::SetRectEmpty(&rc);
  if (m_rcNcClose.IsRectEmpty()) LayoutCaptionButtons();
  CRect* pStored = NULL;
  switch (nSC) {
    case SC_CLOSE:
      pStored = &m_rcNcClose;
      break;
    case SC_MAXIMIZE:
    case SC_RESTORE:
      pStored = &m_rcNcMaxRestore;
      break;
    case SC_MINIMIZE:
      pStored = &m_rcNcMinimize;
      break;
    case SC_CONTEXTHELP:
      pStored = &m_rcNcHelp;
      break;
    default:
      return;
  }
  RECT rcPartner;
  if (m_pNcFrameBridge != NULL && m_pNcFrameBridge->GetCaptionButtonRect(nSC, &rcPartner))
    *pStored = rcPartner;
  rc = *pStored;
}

LPCTSTR CExtNcFrameImpl::GetCaptionButtonTipText(UINT nSC) {
  if (m_rcNcClose.IsRectEmpty()) LayoutCaptionButtons();
  switch (nSC) {
    case SC_MINIMIZE:
      return m_strTipMinimize;
    case SC_CLOSE:
      return m_strTipClose;
    case SC_MAXIMIZE:
    case SC_RESTORE: {
      HWND hWnd = GetHostHwnd();
      return hWnd != NULL && ::IsZoomed(hWnd) ? m_strTipRestore : m_strTipMaximize;
    }
    default:
      return NULL;
  }
}

void CExtNcFrameImpl::GetFrameIcon(CExtCmdIcon& icon) {
  icon.Empty();
  if (!m_iconFrame.IsEmpty()) {
    icon.AssignCopyOf(m_iconFrame);
    return;
  }
  HWND hWnd = GetHostHwnd();
  // A host without an icon is asked once per paint.
  if (hWnd == NULL || (m_nPassFlags & PASSF_NO_ICON) != 0) return;
  HICON hIcon = reinterpret_cast<HICON>(::SendMessage(hWnd, WM_GETICON, ICON_SMALL, 0));
  if (hIcon == NULL) hIcon = reinterpret_cast<HICON>(::SendMessage(hWnd, WM_GETICON, ICON_BIG, 0));
  if (hIcon == NULL) hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWnd, GCLP_HICONSM));
  if (hIcon == NULL) hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWnd, GCLP_HICON));
  if (hIcon == NULL) {
    if (m_nPassMinMax != PASS_NONE) m_nPassFlags |= PASSF_NO_ICON;
    return;
  }
  // The handle stays the window's.
  icon.AssignFromIconHandle(hIcon, true);
  const CSize size = icon.GetSize();
  if (size.cx != 16 || size.cy != 16) icon.Scale(CSize(16, 16));
  m_iconFrame.AssignCopyOf(icon);
}

// Availability and system commands --------------------------------------------------

bool CExtNcFrameImpl::IsSysCommandAvailable(UINT nSC) {
  HWND hWnd = GetHostHwnd();
  if (hWnd == NULL) return false;
  const DWORD dwStyle = DWORD(::GetWindowLongPtr(hWnd, GWL_STYLE));
  switch (nSC) {
    case SC_MINIMIZE:
      return (dwStyle & WS_MINIMIZEBOX) != 0;
    case SC_MAXIMIZE:
      if ((dwStyle & WS_MAXIMIZEBOX) == 0) return false;
      break;
    case SC_RESTORE:
      break;
    default:
      return true;
  }
  // Whether the window can change size at all.
  MINMAXINFO mmi;
  if (!QueryStandardMinMaxInfo(mmi)) return true;
  if (nSC == SC_RESTORE) {
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    ::GetWindowPlacement(hWnd, &wp);
    if (wp.showCmd == SW_SHOWMINIMIZED || wp.showCmd == SW_SHOWMINNOACTIVE ||
        wp.showCmd == SW_RESTORE)
      return true;
  }
  return mmi.ptMinTrackSize.x < mmi.ptMaxTrackSize.x && mmi.ptMinTrackSize.y < mmi.ptMaxTrackSize.y;
}

bool CExtNcFrameImpl::HandleSysCommand(LRESULT& lResult, WPARAM wParam) {
  // The whole code is compared: codes with position bits (a caption drag is
  // SC_MOVE + HTCAPTION) are other commands and available.
  const UINT nSC = UINT(wParam);
  if (!IsSysCommandAvailable(nSC)) {
    lResult = 0;
    return true;
  }
  if (IsMinMaxByPlacement() && (nSC == SC_MAXIMIZE || nSC == SC_MINIMIZE || nSC == SC_RESTORE)) {
    HWND hWnd = GetHostHwnd();
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    ::GetWindowPlacement(hWnd, &wp);
    wp.showCmd = nSC == SC_MAXIMIZE   ? SW_SHOWMAXIMIZED
                 : nSC == SC_MINIMIZE ? SW_SHOWMINIMIZED
                                      : SW_SHOWNORMAL;
    ::SetWindowPlacement(hWnd, &wp);
    lResult = 0;
    return true;
  }
  return false;
}

// Hit test and hover ----------------------------------------------------------------

bool CExtNcFrameImpl::GetCursorInWindow(POINT& ptWindow, POINT* pptScreen) const {
  ptWindow.x = ptWindow.y = -32767;
  POINT pt;
  HWND hWnd = GetHostHwnd();
  if (hWnd == NULL || !::GetCursorPos(&pt)) return false;
  if (pptScreen != NULL) *pptScreen = pt;
  RECT rcWnd;
  ::GetWindowRect(hWnd, &rcWnd);
  ptWindow.x = pt.x - rcWnd.left;
  ptWindow.y = pt.y - rcWnd.top;
  return true;
}

bool CExtNcFrameImpl::HandleNcHitTest(LRESULT& lResult) {
  // The cursor position is used, not the message's point.
  POINT pt = {-32767, -32767}, ptWindow;
  GetCursorInWindow(ptWindow, &pt);
  if (m_pNcFrameBridge != NULL) {
    HRGN hRgn = m_pNcFrameBridge->GetTopLeftSizingRegion();
    if (hRgn != NULL && ::PtInRegion(hRgn, ptWindow.x, ptWindow.y)) {
      lResult = HTTOPLEFT;
      ::SetCursor(::LoadCursor(NULL, IDC_SIZENWSE));
      return true;
    }
  }
  for (UINT nSC : {UINT(SC_CLOSE), UINT(SC_MINIMIZE), UINT(SC_MAXIMIZE), UINT(SC_CONTEXTHELP)}) {
    RECT rc;
    GetCaptionButtonRect(rc, nSC);
    if (::PtInRect(&rc, ptWindow)) {
      lResult = HTCAPTION;
      UpdateHoverFromCursor(pt.x, pt.y, HitCodeOfButton(nSC), true);
      return true;
    }
  }
  MINMAXINFO mmi;
  MINMAXINFO* pMmi = QueryStandardMinMaxInfo(mmi) ? &mmi : NULL;
  // Corners before edges, the icon before the caption.
  for (int nHitTest : {HTTOPLEFT, HTTOPRIGHT, HTBOTTOMLEFT, HTBOTTOMRIGHT, HTTOP, HTBOTTOM, HTLEFT,
                       HTRIGHT, HTSYSMENU, HTCAPTION}) {
    RECT rc;
    QueryNcRect(rc, nHitTest, true, false, false, pMmi);
    if (::PtInRect(&rc, pt)) {
      lResult = nHitTest;
      UpdateHoverFromCursor(pt.x, pt.y, nHitTest, true);
      return true;
    }
  }
  return false;
}

void CExtNcFrameImpl::UpdateHoverFromCursor(int, int, int nHitTest, bool bCheckWindowFromPoint) {
  POINT pt;
  HWND hWnd = GetHostHwnd();
  if (IsNcFrameActive() && ::GetCursorPos(&pt) && hWnd != NULL &&
      (!bCheckWindowFromPoint || ::WindowFromPoint(pt) == hWnd)) {
    if (pt.x == m_ptLastHover.x && pt.y == m_ptLastHover.y && nHitTest == m_nLastHoverHT) return;
    m_ptLastHover = pt;
    m_nLastHoverHT = nHitTest;
    // The platform shows the sizing cursor of the part.
    ::SendMessage(hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(nHitTest, 0));
    return;
  }
  ResetHover();
}

// Caption buttons -------------------------------------------------------------------

UINT CExtNcFrameImpl::CaptionButtonFromPoint(POINT ptWindow) {
  if (m_rcNcClose.IsRectEmpty()) LayoutCaptionButtons();
  for (UINT nSC : {UINT(SC_CLOSE), UINT(SC_MAXIMIZE), UINT(SC_MINIMIZE)}) {
    RECT rc;
    GetCaptionButtonRect(rc, nSC);
    if (::PtInRect(&rc, ptWindow)) return nSC;
  }
  return 0;
}

void CExtNcFrameImpl::ShowCaptionButtonTip(UINT nSC) {
  LPCTSTR lpszTip = GetCaptionButtonTipText(nSC);
  HWND hWnd = GetHostHwnd();
  if (lpszTip == NULL || lpszTip[0] == '\0' || hWnd == NULL) {
    HideCaptionButtonTip();
    return;
  }
  RECT rc;
  GetCaptionButtonRect(rc, nSC);
  RECT rcWnd;
  ::GetWindowRect(hWnd, &rcWnd);
  ::OffsetRect(&rc, rcWnd.left, rcWnd.top);
  m_pWndNcTip->SetText(lpszTip);
  m_pWndNcTip->Show(GetHostWnd(), rc);
}

void CExtNcFrameImpl::HideCaptionButtonTip() {
  if (m_pWndNcTip != NULL) m_pWndNcTip->Hide();
}

bool CExtNcFrameImpl::HandleButtonTracking(LRESULT& lResult, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  HWND hWnd = GetHostHwnd();
  POINT pt = {-32767, -32767}, ptWindow;
  GetCursorInWindow(ptWindow, &pt);
  switch (message) {
    case WM_NCMOUSEMOVE:
    case WM_MOUSEMOVE: {
      // A client move only matters while the host holds the capture for a
      // hovered button.
      if (message == WM_MOUSEMOVE && m_nNcHoverSC == 0) return false;
      if (m_rcNcClose.IsRectEmpty()) LayoutCaptionButtons();
      // The sizing cursor follows the mouse.
      ::PostMessage(hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
      const UINT nSC = CaptionButtonFromPoint(ptWindow);
      if (nSC == m_nNcHoverSC) {
        if (message == WM_NCMOUSEMOVE) return false;
        lResult = 0;
        return true;
      }
      m_nNcHoverSC = nSC;
      ::SendMessage(hWnd, WM_NCPAINT, 0, 0);
      if (nSC == 0) {
        // Leaving every button releases the capture unless one is pressed.
        if (message == WM_MOUSEMOVE && m_nNcPressedSC == 0 && ::GetCapture() == hWnd)
          ::ReleaseCapture();
        HideCaptionButtonTip();
      } else {
        if (::GetCapture() != hWnd) ::SetCapture(hWnd);
        ShowCaptionButtonTip(nSC);
      }
      lResult = 0;
      return true;
    }
    case WM_NCLBUTTONDOWN:
    case WM_LBUTTONDOWN:
      m_nNcPressedSC = CaptionButtonFromPoint(ptWindow);
      if (m_nNcPressedSC == 0) return false;
      ::SendMessage(hWnd, WM_NCPAINT, 0, 0);
      if (::GetCapture() != hWnd) ::SetCapture(hWnd);
      return false;  // the host's processing continues
    case WM_LBUTTONUP: {
      if (m_nNcPressedSC == 0) return false;
      UINT nSC = m_nNcPressedSC;
      if (nSC == SC_MAXIMIZE && ::IsZoomed(hWnd)) nSC = SC_RESTORE;
      m_nNcPressedSC = m_nNcHoverSC = 0;
      HideCaptionButtonTip();
      if (::GetCapture() == hWnd) ::ReleaseCapture();
      ::SendMessage(hWnd, WM_NCPAINT, 0, 0);
      lResult = 0;
      RECT rc;
      GetCaptionButtonRect(rc, nSC);
      if (!::PtInRect(&rc, ptWindow)) return true;  // released outside: nothing
      if (!IsSysCommandAvailable(nSC)) {
        const UINT nOther = nSC == SC_MAXIMIZE ? UINT(SC_RESTORE)
                            : nSC == SC_RESTORE ? UINT(SC_MAXIMIZE)
                                                : 0u;
        if (nOther == 0 || !IsSysCommandAvailable(nOther)) return true;
      }
      ModifyHostStyle(0, WS_BORDER);
      ::SendMessage(hWnd, WM_SYSCOMMAND, nSC, 0);
      // A host closed by the command is not touched, nor is this object.
      if (!::IsWindow(hWnd)) return true;
      if (nSC == SC_MAXIMIZE || nSC == SC_RESTORE)
        ::ShowWindow(hWnd, nSC == SC_MAXIMIZE ? SW_MAXIMIZE : SW_RESTORE);
      if (!::IsWindow(hWnd)) return true;
      ModifyHostStyle(WS_BORDER, 0);
      if (nSC == SC_CLOSE) ::SendMessage(hWnd, WM_NCPAINT, 0, 0);
      return true;
    }
    case WM_NCLBUTTONDBLCLK:
      if (wParam == HTCAPTION) {
        const UINT nSC = ::IsZoomed(hWnd) ? SC_RESTORE : SC_MAXIMIZE;
        if (IsSysCommandAvailable(SC_RESTORE) || IsSysCommandAvailable(SC_MAXIMIZE))
          ::SendMessage(hWnd, WM_SYSCOMMAND, nSC, lParam);
        lResult = 0;
        return true;
      }
      if (wParam == HTSYSMENU && IsSysCommandAvailable(SC_CLOSE)) {
        ModifyHostStyle(0, WS_BORDER);
        ::SendMessage(hWnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
        if (::IsWindow(hWnd)) {
          ModifyHostStyle(WS_BORDER, 0);
          ::SendMessage(hWnd, WM_NCPAINT, 0, 0);
        }
        lResult = 0;
        return true;
      }
      // Other parts are the host's; WS_BORDER is there while it runs and
      // goes again afterwards, so the host's style ends as it was.
      if ((::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_BORDER) == 0) {
        ModifyHostStyle(0, WS_BORDER);
        m_nNcFrameState |= __ENCS_BORDER_FOR_DBLCLK;
      }
      return false;
    default:
      return false;
  }
}

// Painting --------------------------------------------------------------------------

void CExtNcFrameImpl::PaintNcArea(CDC& dc, bool bOnlyBorder) {
  CExtPaintManager* pPM = GetNcPaintManager();
  CWnd* pHost = GetHostWnd();
  HWND hWnd = GetHostHwnd();
  if (pPM == NULL || pHost == NULL || hWnd == NULL || dc.GetSafeHdc() == NULL) return;
  PaintPassScope pass(*this);
  const bool bActive = IsHostActive();
  const bool bPartnerEnabled = m_pNcFrameBridge != NULL && m_pNcFrameBridge->IsBridgeEnabled();
  const int nExtra = bPartnerEnabled ? pPM->GetNcFrameCaptionHeight(bActive, pHost) : 0;

  // Window and client rectangles in window coordinates.
  CRect rcWnd, rcClient;
  ::GetWindowRect(hWnd, &rcWnd);
  ::GetClientRect(hWnd, &rcClient);
  ::MapWindowPoints(hWnd, NULL, reinterpret_cast<POINT*>(&rcClient), 2);
  rcClient.OffsetRect(-rcWnd.left, -rcWnd.top);
  rcWnd.OffsetRect(-rcWnd.left, -rcWnd.top);
  CRect rcClientForPainter(rcClient);
  rcClientForPainter.top += nExtra;

  // The frame is always drawn left to right.
  const DWORD dwOldLayout = dc.GetLayout();
  dc.SetLayout(0);
  // A partner with a caption strip paints the caption in it, laid out anew;
  // everything of the caption here lies in the client area, clipped away.
  HWND hWndPartner = m_pNcFrameBridge != NULL ? m_pNcFrameBridge->GetBridgeHostHwnd() : NULL;
  const bool bStripByPartner =
      !bOnlyBorder && nExtra > 0 && hWndPartner != NULL && ::IsWindow(hWndPartner);
  if (!bOnlyBorder) {
    dc.ExcludeClipRect(&rcClient);
    if (bStripByPartner) {
      // The partner repaints its part of the caption, laying it out; until
      // it does, the caption is laid out at its next use.
      ForgetCaptionLayout();
      RECT rcStrip = {0, 0, 0, 0};
      ::GetClientRect(hWnd, &rcStrip);
      rcStrip.bottom = rcStrip.top + nExtra;
      ::MapWindowPoints(hWnd, hWndPartner, reinterpret_cast<POINT*>(&rcStrip), 2);
      ::InvalidateRect(hWndPartner, &rcStrip, TRUE);
      // Deviation: a partner not yet sized to the host's new width paints its
      // strip with its relayout, not at once (that width is thrown away).
      RECT rcHostClient = {0, 0, 0, 0}, rcPartner = {0, 0, 0, 0};
      ::GetClientRect(hWnd, &rcHostClient);
      ::GetClientRect(hWndPartner, &rcPartner);
      if (rcPartner.right == rcHostClient.right) ::UpdateWindow(hWndPartner);
    }
  }
  {
    // The surface covers only what the target can show (its clip box): the
    // partner's strip asks for a strip, not for a surface of the whole window.
    CRect rcTargetBox, rcSurface(rcWnd);
    const bool bClipBox = dc.GetClipBox(&rcTargetBox) != ERROR;
    if (bClipBox) rcSurface.IntersectRect(&rcWnd, &rcTargetBox);
    // The partner's strip is already an off-screen surface: the frame draws
    // straight into it (its state saved and put back), as a surface of its
    // own would only be a second copy of the strip.
    const bool bDirect = bOnlyBorder && ::GetObjectType(dc.GetSafeHdc()) == OBJ_MEMDC;
    const int nSavedTarget = bDirect ? dc.SaveDC() : 0;
    CExtMemoryDC dcSurface(&dc, &rcSurface,
                           (bDirect && nSavedTarget != 0 ? 0 : DWORD(CExtMemoryDC::MEMDC_BUFFERED)) |
                               CExtMemoryDC::MEMDC_FILL_BKCOLOR);
    // The surface clips as the target does (its clip box, and the client
    // area, which never reaches the window), so that the painter and the
    // partner skip what would not show: the frame's middle under the client
    // area, the caption strip the partner paints in its own paint, and in
    // the partner's strip everything but the strip.
    if (bClipBox) dcSurface.IntersectClipRect(&rcTargetBox);
    if (!bOnlyBorder) dcSurface.ExcludeClipRect(&rcClient);
    // Laid out on every paint, so that tips and maximize/restore follow the
    // current state.
    // Deviation: left to the strip's paint when a partner paints the caption (all of it is clipped away here).
    if (!bStripByPartner) LayoutCaptionButtons();
    const bool bEnabled = ::IsWindowEnabled(hWnd) != FALSE;
    const bool bZoomed = ::IsZoomed(hWnd) != FALSE;
    CRect rcIcon(m_rcNcIcon), rcText(m_rcNcText), rcHelp(m_rcNcHelp), rcMinimize(m_rcNcMinimize),
        rcMaxRestore(m_rcNcMaxRestore), rcClose(m_rcNcClose);
    UINT nTextFormat = DT_SINGLELINE | DT_VCENTER;
    bool bDrawIcon = true, bDrawText = true;
    if (bStripByPartner) {
      // Nothing of the caption shows here, and the rectangles of an earlier
      // size could reach past the client area into the border; the partner
      // lays out its part of the caption with the strip's layout.
      for (CRect* pRect : {&rcIcon, &rcText, &rcHelp, &rcMinimize, &rcMaxRestore, &rcClose})
        pRect->SetRectEmpty();
      bDrawIcon = bDrawText = false;
    } else if (m_pNcFrameBridge != NULL) {
      bDrawIcon = m_pNcFrameBridge->IsCaptionIconVisible(&rcIcon);
      bDrawText = m_pNcFrameBridge->LayoutCaption(&rcText, &nTextFormat);
    }
    // A button without a place has no state, and the availability of its
    // command (which may ask the host for its sizes) is not asked; maximize
    // is available when restore is (asked first) or maximize is.
    auto stateOf = [this](const CRect& rc, UINT nSC, UINT nSCRestore = 0) {
      if (rc.IsRectEmpty()) return 0;
      const bool bAvailable =
          (nSCRestore != 0 && IsSysCommandAvailable(nSCRestore)) || IsSysCommandAvailable(nSC);
      if (!bAvailable) return 0;
      if (m_nNcPressedSC == nSC) return 3;
      if (m_nNcHoverSC == nSC && m_nNcPressedSC == 0) return 2;
      return 1;
    };
    const int nStateClose = stateOf(rcClose, SC_CLOSE);
    const int nStateMaxRestore = stateOf(rcMaxRestore, SC_MAXIMIZE, SC_RESTORE);
    const int nStateMinimize = stateOf(rcMinimize, SC_MINIMIZE);
    const int nStateHelp = stateOf(rcHelp, SC_CONTEXTHELP);

    CExtCmdIcon icon;
    if (bDrawIcon) GetFrameIcon(icon);
    CString strText;
    if (!bStripByPartner) GetHostText(strText);
    pPM->DrawNcFrame(dcSurface, bDrawIcon && !icon.IsEmpty() ? &icon : NULL,
                     bDrawText ? LPCTSTR(strText) : "", nTextFormat, rcWnd, rcClientForPainter,
                     rcIcon, rcText, rcHelp, rcMinimize, rcMaxRestore, rcClose, bActive, bEnabled,
                     bZoomed, nStateHelp, nStateMinimize, nStateMaxRestore, nStateClose, pHost);
    if (m_pNcFrameBridge != NULL) {
      if (!bOnlyBorder) m_pNcFrameBridge->PaintCaptionBackground(dcSurface, rcWnd, rcClientForPainter);
      if (!bDrawText && !bStripByPartner) m_pNcFrameBridge->PaintCaptionText(dcSurface, strText, rcText);
    }
    dcSurface.CommitToTarget(true);
    if (nSavedTarget != 0) dc.RestoreDC(nSavedTarget);
  }
  dc.SetLayout(dwOldLayout);
}
