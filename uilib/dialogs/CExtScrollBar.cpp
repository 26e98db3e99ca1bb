#include "uilib/dialogs/CExtScrollBar.h"

#include "classlib/CDC.h"
#include "classlib/CWinApp.h"
#include "uilib/dialogs/CExtScrollItemWnd.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNCREATE(CExtScrollBar, CScrollBar)

namespace {

typedef CExtPaintManager::PAINTSCROLLBARDATA ScrollBarData;

// The shortest thumb when the painter gives no metrics.
const INT kDefaultThumbMin = 9;
// A thumb dragged in a virtual item window applies a position only at the
// start of the range or this close to its end.
const INT kVirtualThumbEndZone = 200000;

// Animation kinds of a state change.
enum AnimationKind : int {
  kAnimHoverBegins = 0,
  kAnimHoverEnds = 1,
  kAnimPressed = 2,
  kAnimReleased = 3,
};

CPoint PointFromLParam(LPARAM lParam) {
  return CPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
}

LONG AxisLength(const RECT& rc, bool bHorz) {
  return bHorz ? rc.right - rc.left : rc.bottom - rc.top;
}

// The press loop goes on only while the left button alone is down: a mouse
// message carries the buttons of its moment, anything else asks the thread's
// key state.
bool OnlyLeftButtonDown(const MSG& msg) {
  if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
    const WORD wKeys = LOWORD(msg.wParam);
    return (wKeys & MK_LBUTTON) != 0 && (wKeys & (MK_MBUTTON | MK_RBUTTON)) == 0;
  }
  return ::GetKeyState(VK_LBUTTON) < 0 && ::GetKeyState(VK_MBUTTON) >= 0 &&
         ::GetKeyState(VK_RBUTTON) >= 0;
}

bool EndsPress(const MSG& msg, HWND hWndBar) {
  switch (msg.message) {
    case WM_ACTIVATEAPP:
    case WM_CANCELMODE:
    case WM_KEYDOWN:
    case WM_KEYUP:
      return true;
    case WM_CAPTURECHANGED:
      return reinterpret_cast<HWND>(msg.lParam) != hWndBar;
    default:
      return msg.message >= WM_LBUTTONUP && msg.message <= WM_MBUTTONDBLCLK;
  }
}

// The object still owns a live window: a handler run from the loop may
// have destroyed both (an auto-deleting bar is gone then).
bool IsStillAlive(HWND hWnd, const CWnd* pWnd) {
  return ::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == pWnd;
}

// A window's rectangle in its parent's client coordinates, left of right
// also under a mirrored parent.
CRect RectInParent(HWND hWnd) {
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  ::MapWindowPoints(NULL, ::GetParent(hWnd), reinterpret_cast<POINT*>(&rc), 2);
  if (rc.left > rc.right) std::swap(rc.left, rc.right);
  return rc;
}

}  // namespace

CExtScrollBar::CExtScrollBar()
    : CExtAnimationSingleton(true, 0, 10, 20),
      m_nSide(4),
      m_bAutoDelete(false),
      m_bSizeParentLayout(true),
      m_bNoCornerLink(false),
      m_bPrimarySkin(true),
      m_bCornerGapStart(false),
      m_bCornerGapEnd(false),
      m_bSkinned(true),
      m_bDoubleBuffered(true),
      m_bHideStartWnd(false),
      m_bHideEndWnd(false),
      m_hWndStart(NULL),
      m_hWndEnd(NULL),
      m_nHorzBarHeight(0),
      m_nVertBarWidth(0),
      m_nHorzButtonWidth(0),
      m_nVertButtonHeight(0),
      m_nHorzThumbMin(0),
      m_nVertThumbMin(0),
      m_nStateFlags(0),
      m_nHotPart(PART_NONE),
      m_nTrackPos(-1) {}

CExtScrollBar::~CExtScrollBar() {}

bool CExtScrollBar::IsHorzBar() const {
  const INT nSide = GetLayoutSide();
  return nSide == 0 || nSide == 1;
}

// Overrideables ------------------------------------------------------------------

void CExtScrollBar::LinkWithSiblingBar(CExtScrollBar* pOther) {
  if (pOther == NULL || GetSafeHwnd() == NULL || pOther->GetSafeHwnd() == NULL) return;
  if (::GetWindow(m_hWnd, GW_HWNDNEXT) != pOther->m_hWnd) return;
  m_bCornerGapStart = m_bCornerGapEnd = false;
  pOther->m_bCornerGapStart = pOther->m_bCornerGapEnd = false;
  if (m_bNoCornerLink || (GetStyle() & WS_VISIBLE) == 0 ||
      (pOther->GetStyle() & WS_VISIBLE) == 0)
    return;
  const INT nSide = GetLayoutSide(), nOtherSide = pOther->GetLayoutSide();
  if (nSide == 0 || nSide == 1) {
    if (nOtherSide == 2) m_bCornerGapStart = true;
    if (nOtherSide == 3) m_bCornerGapEnd = true;
  } else if (nSide == 2 || nSide == 3) {
    if (nOtherSide == 0) m_bCornerGapStart = true;
    if (nOtherSide == 1) m_bCornerGapEnd = true;
  }
}

INT CExtScrollBar::GetLayoutSide() const {
  if (m_nSide != 4) return m_nSide;
  const DWORD dwStyle = GetSafeHwnd() != NULL ? GetStyle() : 0;
  // The alignment styles share their bits between the two orientations.
  if ((dwStyle & SBS_VERT) != 0) {
    if ((dwStyle & SBS_LEFTALIGN) != 0) return 2;
    return 3;
  }
  if ((dwStyle & SBS_TOPALIGN) != 0) return 0;
  return 1;
}

void CExtScrollBar::PaintScrollBar(CDC& dc) {
  ScrollBarData data(this, false, PART_NONE);
  data.m_bSkinVariant = m_bPrimarySkin;
  if (data.m_bEnabled) {
    data.m_nHotPart = m_nHotPart;
    data.m_bHoveredAreaIsPressed =
        (m_nStateFlags & (STATE_PRESSED | STATE_OFF_PART)) == STATE_PRESSED;
  }
  g_PaintManager->DrawScrollBar(dc, data);
}

bool CExtScrollBar::IsRepaintingMessage(UINT nMsg) const {
  if (!m_bSkinned) return false;
  switch (nMsg) {
    case SBM_SETPOS:
    case SBM_SETRANGE:
    case SBM_ENABLE_ARROWS:
    case SBM_SETRANGEREDRAW:
    case SBM_SETSCROLLINFO:
      return true;
    default:
      return false;
  }
}

INT CExtScrollBar::GetScrollPosEx(bool bTrackPos) {
  SCROLLINFO si = {};
  if (GetSafeHwnd() != NULL &&
      CScrollBar::GetScrollInfo(&si, bTrackPos ? SIF_TRACKPOS : SIF_POS))
    return bTrackPos ? si.nTrackPos : si.nPos;
  return GetSafeHwnd() != NULL ? GetScrollPos() : 0;
}

void CExtScrollBar::SetScrollPosAndNotify(INT nPos, bool bTrackPos, bool bRedraw) {
  if (GetSafeHwnd() == NULL) return;
  StopAnimation();
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  if (bTrackPos) {
    si.fMask = SIF_TRACKPOS;
    si.nTrackPos = nPos;
  } else {
    si.fMask = SIF_POS;
    si.nPos = nPos;
  }
  m_nTrackPos = nPos;
  bool bOwnRedraw = false;
  if (!CScrollBar::SetScrollInfo(&si, bRedraw ? TRUE : FALSE)) {
    SetScrollPos(nPos, bRedraw ? TRUE : FALSE);
    bOwnRedraw = bRedraw;
  }
  const HWND hWnd = m_hWnd;
  const HWND hWndParent = ::GetParent(hWnd);
  if (IsWindowEnabled() && hWndParent != NULL)
    ::SendMessageA(hWndParent, IsHorzBar() ? WM_HSCROLL : WM_VSCROLL,
                   MAKEWPARAM(bTrackPos ? SB_THUMBTRACK : SB_THUMBPOSITION, WORD(nPos)),
                   reinterpret_cast<LPARAM>(hWnd));
  if (bOwnRedraw && IsStillAlive(hWnd, this)) {
    Invalidate(TRUE);
    if (::GetCapture() == hWnd) UpdateWindow();
  }
}

void CExtScrollBar::UpdateMetrics() {
  if (m_bSkinned &&
      g_PaintManager->GetScrollBarMetrics(
          &m_nHorzBarHeight, &m_nVertBarWidth, &m_nHorzButtonWidth,
          &m_nVertButtonHeight, &m_nHorzThumbMin, &m_nVertThumbMin))
    return;
  m_nHorzBarHeight = ::GetSystemMetrics(SM_CYHSCROLL);
  m_nVertBarWidth = ::GetSystemMetrics(SM_CXVSCROLL);
  m_nHorzButtonWidth = ::GetSystemMetrics(SM_CXHSCROLL);
  m_nVertButtonHeight = ::GetSystemMetrics(SM_CYVSCROLL);
  m_nHorzThumbMin = kDefaultThumbMin;
  m_nVertThumbMin = kDefaultThumbMin;
}

// Animation --------------------------------------------------------------------------

bool CExtScrollBar::IsSiteAnimationEnabled() const {
  return m_bSkinned && CExtAnimationSingleton::IsSiteAnimationEnabled();
}

HWND CExtScrollBar::GetSiteWindow() const { return m_hWnd; }

void CExtScrollBar::RefreshForPaintManager(CExtPaintManager* pPM) {
  CExtAnimationSingleton::RefreshForPaintManager(pPM);
  if (!m_bSkinned) return;
  UpdateMetrics();
  if (GetSafeHwnd() == NULL) return;
  SetWindowPos(NULL, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                   SWP_NOOWNERZORDER);
  Invalidate(TRUE);
}

bool CExtScrollBar::IsAnimationEnabled() const {
  return m_bSkinned && CExtAnimationSingleton::IsAnimationEnabled();
}

bool CExtScrollBar::TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                                           int eAnimationKind) {
  if (pDC != NULL && pDC->GetSafeHdc() != NULL) PaintScrollBar(*pDC);
  return CExtAnimationSingleton::TakeSnapshotAndAnimate(pDC, pRect, bStart, eAnimationKind);
}

const CExtAnimationParameters* CExtScrollBar::QueryAnimationParameters(
    int eAnimationKind) const {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return NULL;
  CExtScrollBar* pThis = const_cast<CExtScrollBar*>(this);
  return pPM->GetAnimationParameters(eAnimationKind, static_cast<CScrollBar*>(pThis),
                                     static_cast<const CExtAnimationClient*>(this));
}

template <class TChange>
void CExtScrollBar::RecordAnimatedChange(int eAnimationKind, TChange change) {
  const HWND hWnd = m_hWnd;
  const bool bOwner = !IsSnapshotLocked();
  if (bOwner) {
    LockSnapshots();
    CaptureSiteAndAnimate(false, eAnimationKind);
  }
  change();
  // A handler run by the change may have destroyed the bar.
  if (!IsStillAlive(hWnd, this)) return;
  if (bOwner) {
    CaptureSiteAndAnimate(true, eAnimationKind);
    UnlockSnapshots();
  }
  Invalidate(TRUE);
  UpdateWindow();
}

void CExtScrollBar::ResetHoverState() {
  m_nStateFlags &= BYTE(~STATE_RESET_MASK);
  m_nHotPart = PART_NONE;
  m_nTrackPos = -1;
}

void CExtScrollBar::InvalidateVisible() {
  if (!IsWindowVisible()) return;
  Invalidate(TRUE);
  if (::GetCapture() == m_hWnd) UpdateWindow();
}

// CWnd overrides -------------------------------------------------------------------

void CExtScrollBar::PreSubclassWindow() {
  ResetHoverState();
  CScrollBar::PreSubclassWindow();
  UpdateMetrics();
  ResetAnimation();
}

void CExtScrollBar::PostNcDestroy() {
  ResetHoverState();
  CScrollBar::PostNcDestroy();
  if (m_bAutoDelete) delete this;
}

LRESULT CExtScrollBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // What every bar does
  switch (message) {
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if (pDC == NULL) return 1;
      if (m_bSkinned)
        PaintScrollBar(*pDC);
      else
        CScrollBar::DefWindowProc(WM_PAINT, wParam, 0);
      return 1;
    }
    case WM_ERASEBKGND:
      if (m_bSkinned || m_bDoubleBuffered) return TRUE;
      break;
    case WM_PAINT:
      if (m_bSkinned || m_bDoubleBuffered) {
        HandlePaint();
        return 0;
      }
      break;
    case WM_ENABLE: {
      const LRESULT lResult = CScrollBar::WindowProc(message, wParam, lParam);
      InvalidateVisible();
      return lResult;
    }
    case WM_TIMER:
      if (OnAnimationTimer(UINT(wParam))) return 0;
      break;
    case WM_SETTINGCHANGE: {
      const LRESULT lResult = CScrollBar::WindowProc(message, wParam, lParam);
      UpdateMetrics();
      return lResult;
    }
    case WM_SIZEPARENT:
      HandleSizeParent(reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam));
      return 0;
    default:
      break;
  }
  if (!m_bSkinned) return CScrollBar::WindowProc(message, wParam, lParam);

  // What a skinned bar does instead of the platform
  switch (message) {
    case WM_WINDOWPOSCHANGING:
    case WM_NCCALCSIZE:
      return 0;
    case WM_WINDOWPOSCHANGED:
    case WM_SIZE: {
      ResetAnimation();
      InvalidateVisible();
      return 0;
    }
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_MOUSEACTIVATE:
      return MA_ACTIVATE;
    case WM_SETCURSOR:
      ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
      return TRUE;
    case WM_MOUSEMOVE:
      HandleMouseMove(PointFromLParam(lParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      TrackPress(PointFromLParam(lParam));
      return 0;
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_CONTEXTMENU:
      return 0;
    case WM_CANCELMODE:
      HandleCancelMode();
      return 0;
    case WM_CAPTURECHANGED: {
      const HWND hWndNew = reinterpret_cast<HWND>(lParam);
      if (hWndNew != NULL && hWndNew != m_hWnd) SendMessage(WM_CANCELMODE);
      return 0;
    }
    default:
      break;
  }

  // The platform would paint the bar itself after these: it is made
  // invisible to the platform for the time of the call, then repainted here.
  const HWND hWnd = m_hWnd;
  const bool bHideFromPlatform = IsRepaintingMessage(message) && ::IsWindowVisible(hWnd);
  if (bHideFromPlatform) SendMessage(WM_SETREDRAW, FALSE);
  const LRESULT lResult = CScrollBar::WindowProc(message, wParam, lParam);
  if (!IsStillAlive(hWnd, this)) return lResult;
  if (bHideFromPlatform) {
    SendMessage(WM_SETREDRAW, TRUE);
    InvalidateVisible();
  }
  if (message == SBM_GETSCROLLINFO && lResult != 0 && lParam != 0) {
    SCROLLINFO* pInfo = reinterpret_cast<SCROLLINFO*>(lParam);
    if (pInfo->cbSize == sizeof(SCROLLINFO) && (pInfo->fMask & SIF_TRACKPOS) != 0 &&
        (m_nStateFlags & STATE_TRACK_POS) != 0)
      pInfo->nTrackPos = m_nTrackPos;
  }
  return lResult;
}

// Painting and hover -----------------------------------------------------------------

void CExtScrollBar::HandlePaint() {
  CPaintDC dcPaint(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  CExtMemoryDC dc(&dcPaint, &rcClient);
  if (m_bSkinned) {
    if (!PaintFrame(&dc)) PaintScrollBar(dc);
  } else {
    CScrollBar::DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  }
}

void CExtScrollBar::HandleMouseMove(CPoint point) {
  if ((m_nStateFlags & STATE_PRESSED) != 0) return;
  const HWND hWnd = m_hWnd;
  if ((m_nStateFlags & STATE_HOVER) == 0) {
    RecordAnimatedChange(kAnimHoverBegins, [&] {
      m_nStateFlags |= STATE_HOVER;
      m_nHotPart = ScrollBarData(this).HitTest(point);
    });
    if (IsStillAlive(hWnd, this) && ::GetCapture() != hWnd) ::SetCapture(hWnd);
    return;
  }
  CPoint ptScreen = point;
  ClientToScreen(&ptScreen);
  if (::WindowFromPoint(ptScreen) != hWnd) {
    RecordAnimatedChange(kAnimHoverEnds, [&] {
      m_nStateFlags &= BYTE(~STATE_HOVER);
      m_nHotPart = PART_NONE;
      if (::GetCapture() == hWnd) SendMessage(WM_CANCELMODE);
    });
    return;
  }
  const INT nPart = ScrollBarData(this).HitTest(point);
  if (nPart != m_nHotPart) RecordAnimatedChange(kAnimHoverBegins, [&] { m_nHotPart = nPart; });
  if (IsStillAlive(hWnd, this) && ::GetCapture() != hWnd) ::SetCapture(hWnd);
}

void CExtScrollBar::HandleCancelMode() {
  if ((m_nStateFlags & STATE_CANCELLING) != 0) return;
  m_nStateFlags |= STATE_CANCELLING;
  m_nStateFlags &= BYTE(~(STATE_PRESSED | STATE_OFF_PART | STATE_HOVER));
  m_nHotPart = PART_NONE;
  const HWND hWnd = m_hWnd;
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  if (!IsStillAlive(hWnd, this)) return;
  Invalidate(TRUE);
  m_nStateFlags &= BYTE(~STATE_CANCELLING);
}

// Press tracking -----------------------------------------------------------------------

void CExtScrollBar::TrackPress(CPoint point) {
  const HWND hWnd = m_hWnd;
  // Every hit test and part rectangle of the press comes from this layout.
  const ScrollBarData data(this);
  const INT nPart = data.HitTest(point);
  if (nPart == PART_NONE || !IsWindowEnabled()) {
    SendMessage(WM_CANCELMODE);
    if (IsStillAlive(hWnd, this)) {
      Invalidate(TRUE);
      UpdateWindow();
    }
    return;
  }
  ActivateTopParent();
  if (!IsStillAlive(hWnd, this)) return;
  RecordAnimatedChange(kAnimPressed, [&] {
    m_nHotPart = nPart;
    m_nStateFlags |= STATE_PRESSED | STATE_HOVER;
    m_nStateFlags &= BYTE(~STATE_OFF_PART);
  });
  if (!IsStillAlive(hWnd, this)) return;

  SCROLLINFO si = {};
  if (!CScrollBar::GetScrollInfo(&si, SIF_RANGE | SIF_PAGE | SIF_POS)) {
    GetScrollRange(&si.nMin, &si.nMax);
    si.nPos = GetScrollPos();
    si.nPage = 0;
  }
  const INT nStartPos = si.nPos;
  m_nTrackPos = nStartPos;
  m_nStateFlags |= STATE_TRACK_POS;
  const CRect rcPressed = data.GetPartRect(nPart);
  const bool bHorz = data.m_bHorzBar;

  // A virtual axis of an item window moves through its data on the steps
  // and resets the bar itself: the thumb stays until the press ends.
  bool bVirtual = false;
  if (CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(hWnd))) {
    if (pParent->IsKindOf(RUNTIME_CLASS(CExtScrollItemWnd))) {
      const CExtScrollItemWnd* pItemWnd = static_cast<const CExtScrollItemWnd*>(pParent);
      bVirtual = (bHorz ? pItemWnd->GetHorzScrollType() : pItemWnd->GetVertScrollType()) ==
                 CExtScrollItemWnd::SCROLL_TYPE_VIRTUAL;
    }
  }

  // Positions run from 0 to the limit; a page longer than the limit is cut.
  LONGLONG llLimit = LONGLONG(si.nMax) - si.nMin - LONGLONG(si.nPage) + 1;
  if (llLimit < 0) llLimit = 0;
  if (llLimit > INT_MAX) llLimit = INT_MAX;
  const INT nLimit = INT(llLimit);
  INT nStep = 0;
  bool bBackwards = false;
  switch (nPart) {
    case PART_BUTTON_FIRST:
      nStep = 1;
      bBackwards = true;
      break;
    case PART_BUTTON_SECOND:
      nStep = 1;
      break;
    case PART_PAGE_BEFORE:
      nStep = si.nPage != 0 ? INT(std::min<UINT>(si.nPage, INT_MAX)) : 1;
      bBackwards = true;
      break;
    case PART_PAGE_AFTER:
      nStep = si.nPage != 0 ? INT(std::min<UINT>(si.nPage, INT_MAX)) : 1;
      break;
    default:  // the thumb is dragged, never stepped
      break;
  }
  if (nStep > nLimit) nStep = nLimit;
  UINT nSbCode = SB_LINEUP;
  switch (nPart) {
    case PART_BUTTON_SECOND:
      nSbCode = SB_LINEDOWN;
      break;
    case PART_PAGE_BEFORE:
      nSbCode = SB_PAGEUP;
      break;
    case PART_PAGE_AFTER:
      nSbCode = SB_PAGEDOWN;
      break;
    default:
      break;
  }
  const LONG nFreeLength = AxisLength(data.m_rcTrack, bHorz) - AxisLength(data.m_rcThumb, bHorz);

  if (nStep != 0) SetTimer(TIMER_ID_PRESS_REPEAT, TIMER_PERIOD_PRESS_REPEAT, NULL);

  bool bInsideMenu = false;
  if (CExtPopupMenuWnd::IsMenuTracking()) {
    const HWND hWndMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu()->GetSafeHwnd();
    bInsideMenu = hWndMenu != NULL && ::IsChild(hWndMenu, hWnd);
  }

  // The position counts as applied unless a step in virtual mode came after
  // the last one that was.
  bool bApplied = true;
  bool bEnd = false;
  static const CExtModalLoop::CANCEL_RULE kCancelRules[] = {
      {WM_ACTIVATEAPP, WM_ACTIVATEAPP, false}, {WM_CANCELMODE, WM_CANCELMODE, false},
      {WM_KEYDOWN, WM_KEYUP, false},           {WM_LBUTTONUP, WM_MBUTTONDBLCLK, false},
  };
  // One line or page step: the parent is told the code, as the platform's
  // bar tells it, and where it moves the bar is where the step goes (a line
  // of the parent's own size); a parent that leaves the bar alone gets the
  // bar's own step. False when the bar is gone.
  const auto Step = [&]() -> bool {
    const INT nCurrent = m_nTrackPos;
    bool bMoves = false;
    INT nNewPos = nCurrent;
    if (bBackwards && nCurrent > 0) {
      nNewPos = std::max(0, nCurrent - nStep);
      bMoves = true;
    } else if (!bBackwards && nCurrent < nLimit) {
      nNewPos = INT(std::min<LONGLONG>(nLimit, LONGLONG(nCurrent) + nStep));
      bMoves = true;
    }
    if (bMoves && nNewPos != GetScrollPosEx(true)) {
      const INT nBarPos = GetScrollPos();
      const HWND hWndParent = ::GetParent(hWnd);
      if (hWndParent != NULL)
        ::SendMessageA(hWndParent, bHorz ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(nSbCode, 0),
                       reinterpret_cast<LPARAM>(hWnd));
      if (!IsStillAlive(hWnd, this)) return false;
      if (bVirtual)
        bApplied = false;
      // Deviation: a parent that moved the bar on the line or page code keeps its position; the bar's own step of one would take back a line of the parent's own size.
      else if (GetScrollPos() != nBarPos)
        m_nTrackPos = GetScrollPos();
      else
        SetScrollPosAndNotify(nNewPos, true, true);
      if (!IsStillAlive(hWnd, this)) return false;
    }
    return true;
  };
  CExtModalLoop loop;
  loop.m_hWndCapture = hWnd;
  loop.m_pCancelRules = kCancelRules;
  loop.m_nCancelRules = sizeof(kCancelRules) / sizeof(kCancelRules[0]);
  // A cancel (capture lost to another window) ends the press at once.
  loop.m_fnTracking = [&] {
    return !bEnd && IsStillAlive(hWnd, this) && (m_nStateFlags & STATE_PRESSED) != 0;
  };
  loop.m_fnCancel = [&] {
    // The application ends: no notification, no fade.
    if (!IsStillAlive(hWnd, this)) return;
    if (nStep != 0) KillTimer(TIMER_ID_PRESS_REPEAT);
    m_nStateFlags &= BYTE(~(STATE_PRESSED | STATE_OFF_PART | STATE_HOVER | STATE_TRACK_POS));
    m_nHotPart = PART_NONE;
    m_nTrackPos = -1;
    if (::GetCapture() == hWnd) ::ReleaseCapture();
    if (IsStillAlive(hWnd, this)) Invalidate(TRUE);
  };
  loop.m_fnFilter = [&](const MSG& msg) {
    if (EndsPress(msg, hWnd) || !OnlyLeftButtonDown(msg)) return CExtModalLoop::VERDICT_END_KEEP;
    if (!bInsideMenu && CExtPopupMenuWnd::IsMenuTracking()) return CExtModalLoop::VERDICT_END_KEEP;
    if (nLimit == 0) return CExtModalLoop::VERDICT_END_KEEP;

    const bool bOwnMove = msg.message == WM_MOUSEMOVE && msg.hwnd == hWnd;
    const bool bOwnTick =
        msg.message == WM_TIMER && msg.hwnd == hWnd && msg.wParam == TIMER_ID_PRESS_REPEAT;
    // Anything else is the thread's pump's.
    if (nPart == PART_THUMB ? !bOwnMove : !(bOwnMove || bOwnTick)) return CExtModalLoop::VERDICT_PUMP;
    MSG msgTaken;
    if (!CExtModalLoop::PeekRemove(&msgTaken, hWnd, msg.message, msg.message))
      return CExtModalLoop::VERDICT_TAKEN;
    if (msgTaken.message == WM_TIMER && msgTaken.wParam != TIMER_ID_PRESS_REPEAT) {
      // Another timer fell due in between: it is dispatched as usual.
      ::DispatchMessageA(&msgTaken);
      return CExtModalLoop::VERDICT_TAKEN;
    }
    CPoint ptCursor;
    if (bOwnMove) {
      ptCursor = PointFromLParam(msgTaken.lParam);
    } else {
      ptCursor = msgTaken.pt;
      ::ScreenToClient(hWnd, &ptCursor);
    }

    if (nPart == PART_THUMB) {
      // Thumb drag
      if (nFreeLength < 1) {
        bEnd = true;
        return CExtModalLoop::VERDICT_TAKEN;
      }
      LONG nOffset = bHorz ? ptCursor.x - point.x : ptCursor.y - point.y;
      nOffset = std::max(-nFreeLength, std::min(nFreeLength, nOffset));
      const INT nMove = ::MulDiv(nLimit, nOffset < 0 ? -nOffset : nOffset, nFreeLength);
      const INT nNewPos = nOffset < 0 ? std::max(0, nStartPos - nMove)
                                      : INT(std::min<LONGLONG>(nLimit, LONGLONG(nStartPos) + nMove));
      if (!bVirtual || nNewPos == si.nMin || LONGLONG(nNewPos) >= LONGLONG(si.nMax) - kVirtualThumbEndZone) {
        if (nNewPos != GetScrollPosEx(true)) SetScrollPosAndNotify(nNewPos, true, true);
        bApplied = true;
      }
      return CExtModalLoop::VERDICT_TAKEN;
    }

    // Line or page step
    if (!rcPressed.PtInRect(ptCursor)) {
      if ((m_nStateFlags & STATE_OFF_PART) == 0) {
        m_nStateFlags |= STATE_OFF_PART;
        Invalidate(TRUE);
      }
      return CExtModalLoop::VERDICT_TAKEN;
    }
    if (!Step()) return CExtModalLoop::VERDICT_TAKEN;
    const bool bOnPart = data.HitTest(ptCursor) == nPart;
    if (bOnPart == ((m_nStateFlags & STATE_OFF_PART) != 0)) {
      RecordAnimatedChange(kAnimReleased, [&] {
        if (bOnPart)
          m_nStateFlags &= BYTE(~STATE_OFF_PART);
        else
          m_nStateFlags |= STATE_OFF_PART;
      });
    }
    return CExtModalLoop::VERDICT_TAKEN;
  };
  // Deviation: the press itself takes the first step, as the platform's bar does; the loop steps only on a move or a repeat, and a window system that sends no move as the capture is taken left a click released before the first repeat without a step.
  if (nStep != 0 && nLimit != 0 && (bInsideMenu || !CExtPopupMenuWnd::IsMenuTracking()) && !Step())
    return;
  const bool bQuit = loop.Run() == CExtModalLoop::RESULT_QUIT;

  // End of the press (the loop's cancel step ended it on a quit request)
  if (bQuit || !IsStillAlive(hWnd, this)) return;
  if (nStep != 0) KillTimer(TIMER_ID_PRESS_REPEAT);
  if (bApplied && m_nTrackPos != GetScrollPos()) {
    SetScrollPosAndNotify(m_nTrackPos, false, true);
    if (!IsStillAlive(hWnd, this)) return;
  }
  const bool bWasLocked = IsSnapshotLocked();
  RecordAnimatedChange(kAnimReleased, [&] {
    m_nHotPart = PART_NONE;
    m_nStateFlags &= BYTE(~(STATE_PRESSED | STATE_OFF_PART | STATE_HOVER));
    if (!bWasLocked) {
      CPoint ptCursor;
      ::GetCursorPos(&ptCursor);
      ::ScreenToClient(hWnd, &ptCursor);
      m_nHotPart = data.HitTest(ptCursor);
    }
  });
  if (!IsStillAlive(hWnd, this)) return;
  m_nTrackPos = -1;
  m_nStateFlags &= BYTE(~STATE_TRACK_POS);
  if (::GetCapture() == hWnd) ::ReleaseCapture();
}

// Frame layout ---------------------------------------------------------------------------

void CExtScrollBar::HandleSizeParent(AFX_SIZEPARENTPARAMS* pLayout) {
  if (pLayout == NULL || !m_bSizeParentLayout || (GetStyle() & WS_VISIBLE) == 0) return;
  // The start and end windows: measured only when the layout moves windows.
  struct EndWindow {
    HWND hWnd;
    bool bHideFlag;
    bool bHide;
    CRect rcOld, rcNew;
  };
  EndWindow start = {NULL, m_bHideStartWnd, false, CRect(0, 0, 0, 0), CRect(0, 0, 0, 0)};
  EndWindow end = {NULL, m_bHideEndWnd, false, CRect(0, 0, 0, 0), CRect(0, 0, 0, 0)};
  const bool bMoving = pLayout->hDWP != NULL;
  if (bMoving) {
    for (EndWindow* p : {&start, &end}) {
      const HWND hWnd = p == &start ? m_hWndStart : m_hWndEnd;
      if (hWnd == NULL || !::IsWindow(hWnd)) continue;
      p->hWnd = hWnd;
      if (!p->bHideFlag) p->rcOld = RectInParent(hWnd);
      p->rcNew = p->rcOld;
    }
  }

  CRect& rcLeft = *reinterpret_cast<CRect*>(&pLayout->rect);
  CRect rcBar = rcLeft;
  const INT nSide = GetLayoutSide();
  switch (nSide) {
    case 0:
    case 1: {
      if (nSide == 0) {
        rcBar.bottom = rcLeft.top + m_nHorzBarHeight;
        rcLeft.top = rcBar.bottom;
      } else {
        rcBar.top = rcLeft.bottom - m_nHorzBarHeight;
        rcLeft.bottom = rcBar.top;
      }
      pLayout->sizeTotal.cy += m_nHorzBarHeight;
      if (m_bCornerGapStart) rcBar.left += m_nVertBarWidth;
      if (m_bCornerGapEnd) rcBar.right -= m_nVertBarWidth;
      if (!bMoving) break;
      const LONG nRoom = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
      if (end.hWnd != NULL) {
        const LONG cx = end.rcOld.Width();
        if (rcBar.left + nRoom < rcBar.right - cx) {
          end.rcNew.SetRect(rcBar.right - cx, rcBar.top, rcBar.right, rcBar.bottom);
          rcBar.right -= cx;
        } else {
          end.bHide = true;
        }
      }
      if (start.hWnd != NULL) {
        const LONG cx = start.rcOld.Width();
        if (rcBar.left + cx < rcBar.right - nRoom) {
          start.rcNew.SetRect(rcBar.left, rcBar.top, rcBar.left + cx, rcBar.bottom);
          rcBar.left += cx;
        } else {
          start.bHide = true;
        }
      }
      break;
    }
    case 3: {
      rcBar.left = rcLeft.right - m_nVertBarWidth;
      rcLeft.right = rcBar.left;
      pLayout->sizeTotal.cx += m_nVertBarWidth;
      if (m_bCornerGapStart) rcBar.top += m_nHorzBarHeight;
      if (m_bCornerGapEnd) rcBar.bottom -= m_nHorzBarHeight;
      if (!bMoving) break;
      const LONG nRoom = 2 * ::GetSystemMetrics(SM_CYVSCROLL);
      if (end.hWnd != NULL) {
        const LONG cy = end.rcOld.Height();
        if (rcBar.top + nRoom < rcBar.bottom - cy) {
          end.rcNew.SetRect(rcBar.left, rcBar.bottom - cy, rcBar.right, rcBar.bottom);
          rcBar.bottom -= cy;
        } else {
          end.bHide = true;
        }
      }
      if (start.hWnd != NULL) {
        const LONG cy = start.rcOld.Height();
        if (rcBar.top + cy < rcBar.bottom - nRoom) {
          start.rcNew.SetRect(rcBar.left, rcBar.top, rcBar.right, rcBar.top + cy);
          rcBar.top += cy;
        } else {
          start.bHide = true;
        }
      }
      break;
    }
    case 2:
      rcBar.right = rcLeft.left + m_nVertBarWidth;
      rcLeft.left = rcBar.right;
      pLayout->sizeTotal.cx += m_nVertBarWidth;
      if (m_bCornerGapStart) rcBar.top += m_nHorzBarHeight;
      if (m_bCornerGapEnd) rcBar.bottom -= m_nHorzBarHeight;
      break;
    default:
      return;
  }
  if (!bMoving) return;

  AfxRepositionWindow(pLayout, m_hWnd, &rcBar);
  for (const EndWindow* p : {&start, &end}) {
    if (p->hWnd == NULL || pLayout->hDWP == NULL) continue;
    if (p->bHide || p->bHideFlag) {
      pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, p->hWnd, NULL, 0, 0, 0, 0,
                                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER |
                                           SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    } else if (p->rcNew != p->rcOld) {
      pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, p->hWnd, NULL, p->rcNew.left, p->rcNew.top,
                                       p->rcNew.Width(), p->rcNew.Height(),
                                       SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOACTIVATE |
                                           SWP_NOOWNERZORDER);
    }
  }
}
