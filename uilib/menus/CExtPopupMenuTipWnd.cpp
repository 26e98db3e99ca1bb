#include "uilib/menus/CExtPopupMenuTipWnd.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtPopupMenuTipWnd, CExtPopupBaseWnd)

namespace {

// The painter's balloon text colour metric.
const INT kMetricTextColor = 0;
// Gap between an upper tip and its target.
const INT kAboveGap = 3;

// A light blue and white rounded speech balloon with a dark blue "i" and a
// short tail at its bottom, on a transparent background; bottom-up rows of
// premultiplied BGRA.
void BuildBuiltInIconPixels(std::vector<BYTE>& bits) {
  bits.assign(16 * 16 * 4, 0);
  auto Put = [&](int x, int y, BYTE r, BYTE g, BYTE b) {
    BYTE* p = &bits[((15 - y) * 16 + x) * 4];
    p[0] = b;
    p[1] = g;
    p[2] = r;
    p[3] = 255;
  };
  // Body: rows 1-11, corners rounded by two pixels; the frame is mid blue.
  for (int y = 1; y <= 11; ++y) {
    const int nInset = (y == 1 || y == 11) ? 2 : (y == 2 || y == 10) ? 1 : 0;
    for (int x = nInset; x <= 15 - nInset; ++x) {
      const bool bEdge = y == 1 || y == 11 || x == nInset || x == 15 - nInset;
      if (bEdge) {
        Put(x, y, 70, 120, 200);
      } else {
        // White at the top to light blue at the bottom.
        const BYTE nFade = BYTE(255 - (y - 2) * 10);
        Put(x, y, nFade, BYTE(230 + (y - 2) * 2), 255);
      }
    }
  }
  // Tail below the body's left part.
  Put(4, 12, 70, 120, 200);
  Put(5, 12, 70, 120, 200);
  Put(4, 13, 70, 120, 200);
  Put(3, 14, 70, 120, 200);
  // The letter i.
  for (int x = 7; x <= 8; ++x) {
    Put(x, 3, 20, 40, 140);
    for (int y = 5; y <= 9; ++y) Put(x, y, 20, 40, 140);
  }
  Put(6, 5, 20, 40, 140);
  Put(6, 9, 20, 40, 140);
  Put(9, 9, 20, 40, 140);
}

void WriteLE(BYTE* p, DWORD nValue, int nBytes) {
  for (int i = 0; i < nBytes; ++i) p[i] = BYTE(nValue >> (8 * i));
}

}  // namespace

CExtPopupMenuTipWnd::CExtPopupMenuTipWnd()
    : m_nIconWidth(16),
      m_nIconHeight(16),
      m_nTextMarginX(3),
      m_nTextMarginY(2),
      m_nBalloonMarginX(12),
      m_nBalloonMarginY(10),
      m_nTailWidth(25),
      m_nTailHeight(25),
      m_nIconGap(5),
      m_nAnchorInset(12),
      m_nTargetDistance(13),
      m_nStyle(1),
      m_nShadowSize(-1),
      m_nLastShowDelay(0) {
  // A tip never animates.
  m_nAnimationType = ANIMATION_NONE;
  m_bAnimationFinished = true;
  m_rcExcludeArea.SetRectEmpty();
  m_layout = LAYOUT();
  LoadBuiltInIcon();
}

CExtPopupMenuTipWnd::~CExtPopupMenuTipWnd() {
  if (m_hWnd != NULL) DestroyWindow();
}

void CExtPopupMenuTipWnd::LoadBuiltInIcon() {
  // A complete BMP file image: 14 bytes of file header, 40 of info header
  // and 16 x 16 pixels of 32 bits.
  std::vector<BYTE> pixels;
  BuildBuiltInIconPixels(pixels);
  BYTE file[54 + 16 * 16 * 4] = {};
  file[0] = 'B';
  file[1] = 'M';
  WriteLE(file + 2, sizeof(file), 4);
  WriteLE(file + 10, 54, 4);
  WriteLE(file + 14, 40, 4);
  WriteLE(file + 18, 16, 4);
  WriteLE(file + 22, 16, 4);
  WriteLE(file + 26, 1, 2);
  WriteLE(file + 28, 32, 2);
  WriteLE(file + 34, 16 * 16 * 4, 4);
  std::memcpy(file + 54, pixels.data(), pixels.size());
  m_icon.Empty();
  m_icon.m_imageNormal.LoadBmpFromMemory(file, sizeof(file));
}

// Attributes -------------------------------------------------------------------------------

void CExtPopupMenuTipWnd::SetShadowSize(INT nShadowSize) {
  if (nShadowSize == m_nShadowSize) return;
  m_shadow.Reset();
  m_nShadowSize = nShadowSize;
}

void CExtPopupMenuTipWnd::SetText(LPCTSTR lpszText) {
  m_strText = lpszText != NULL ? lpszText : "";
  m_strText.Trim();
  if (m_hWnd != NULL) Invalidate();
}

bool CExtPopupMenuTipWnd::IsShown() const {
  return m_hWnd != NULL && ::IsWindowVisible(m_hWnd);
}

INT CExtPopupMenuTipWnd::GetEffectiveShadowSize() const {
  if (m_nShadowSize >= 0) return m_nShadowSize;
  return std::max(0, INT(g_PaintManager.GetManager()->GetTipShadowSize()));
}

INT CExtPopupMenuTipWnd::GetShadowDepth() const {
  if (m_ShadowLayered.IsLayeredShadowAvailable()) return 0;
  return GetEffectiveShadowSize();
}

// Placement ----------------------------------------------------------------------------------

void CExtPopupMenuTipWnd::CalcLayout(const LAYOUT_INPUT& in, const CExtPopupMenuTipWnd& m,
                                     LAYOUT& out) {
  out = LAYOUT();
  const CRect rcTarget(in.m_rcTarget), rcMonitor(in.m_rcMonitor);
  if (in.m_nStyle == 1 || in.m_nStyle == 2) {
    // Balloon
    out.m_bBalloon = true;
    const CPoint ptAnchor(rcTarget.left + m.m_nAnchorInset / 2, rcTarget.top + m.m_nAnchorInset / 2);
    INT w = in.m_sizeText.cx + 2 * m.m_nBalloonMarginX;
    INT hb = in.m_sizeText.cy + 2 * m.m_nBalloonMarginY;
    if (in.m_bIcon) {
      w += in.m_sizeIcon.cx + m.m_nIconGap;
      hb = std::max(hb, INT(in.m_sizeIcon.cy));
    }
    out.m_bFlipHorz = ptAnchor.x - w < rcMonitor.left;
    out.m_bFlipVert = ptAnchor.y - hb - 2 * m.m_nBalloonMarginY < rcMonitor.top;
    const INT mx = m.m_nBalloonMarginX, my = m.m_nBalloonMarginY;
    const INT xTail = out.m_bFlipHorz ? mx : w - mx;
    const INT xTailFar = out.m_bFlipHorz ? mx + m.m_nTailWidth : w - mx - m.m_nTailWidth;
    if (!out.m_bFlipVert) {
      out.m_arrTail[0] = {xTail, hb - my};
      out.m_arrTail[1] = {xTail, hb + m.m_nTailHeight - my};
      out.m_arrTail[2] = {xTailFar, hb - my};
      out.m_rcBody.SetRect(0, 0, w, hb);
    } else {
      // The tail points up from the top edge; everything moves down by the
      // tail's height.
      const INT dy = m.m_nTailHeight;
      out.m_arrTail[0] = {xTail, my + dy};
      out.m_arrTail[1] = {xTail, my - m.m_nTailHeight + dy};
      out.m_arrTail[2] = {xTailFar, hb - 2 * my + dy};
      out.m_rcBody.SetRect(0, dy, w, hb + dy);
    }
    const INT h = hb + m.m_nTailHeight;
    INT x = ptAnchor.x + mx - w;
    INT y = ptAnchor.y + my - h;
    if (out.m_bFlipHorz) x += rcTarget.Width() - 3 * m.m_nAnchorInset + w;
    if (out.m_bFlipVert) y += rcTarget.Height() - 3 * m.m_nAnchorInset + h;
    // Balloons are not moved into the monitor area.
    out.m_ptAnchor = ptAnchor;
    out.m_rcWindow.SetRect(x, y, x + w, y + h);
    return;
  }

  // Rectangle
  INT w = in.m_sizeText.cx + 2 * m.m_nTextMarginX;
  INT h = in.m_sizeText.cy + 2 * m.m_nTextMarginY;
  if (in.m_bIcon) {
    w += in.m_sizeIcon.cx + m.m_nIconGap;
    h = std::max(h, INT(in.m_sizeIcon.cy));
  }
  w += in.m_nShadowDepth;
  h += in.m_nShadowDepth;
  const bool bAbove = in.m_nStyle == 5 || in.m_nStyle == 6;
  const bool bAtCursor = !bAbove && in.m_bCursorInTarget && in.m_sizeCursor.cx > 0 &&
                         in.m_sizeCursor.cy > 0;
  INT x = rcTarget.CenterPoint().x, y = 0;
  if (bAbove) {
    y = rcTarget.top - h - kAboveGap;
  } else if (bAtCursor) {
    x = in.m_ptCursor.x;
    y = std::max(INT(in.m_ptCursor.y + in.m_sizeCursor.cy), INT(rcTarget.bottom));
  } else {
    y = rcTarget.bottom + m.m_nTargetDistance;
  }
  out.m_bFlipHorz = x + w > rcMonitor.right;
  out.m_bFlipVert = y + h > rcMonitor.bottom;
  if (out.m_bFlipHorz)
    x = bAtCursor ? in.m_ptCursor.x - w : rcTarget.CenterPoint().x - rcTarget.Width() - w;
  out.m_ptAnchor.SetPoint(x, y);
  if (out.m_bFlipVert) {
    if (bAbove)
      y = rcTarget.bottom + m.m_nTargetDistance;
    else
      // Above the target, clear of it (a tip at target.top - distance would
      // cover the target it is about).
      y = rcTarget.top - m.m_nTargetDistance - h;
  }
  // Inside the monitor area.
  if (x + w > rcMonitor.right) x = rcMonitor.right - w;
  if (x < rcMonitor.left) x = rcMonitor.left;
  if (y + h > rcMonitor.bottom) y = rcMonitor.bottom - h;
  if (y < rcMonitor.top) y = rcMonitor.top;
  out.m_rcWindow.SetRect(x, y, x + w, y + h);
}

HRGN CExtPopupMenuTipWnd::CreateLayoutRegion(const LAYOUT& layout,
                                             const CExtPopupMenuTipWnd& m) {
  if (!layout.m_bBalloon)
    return ::CreateRectRgn(0, 0, layout.m_rcWindow.Width(), layout.m_rcWindow.Height());
  HRGN hRgn = ::CreateRoundRectRgn(layout.m_rcBody.left, layout.m_rcBody.top,
                                   layout.m_rcBody.right, layout.m_rcBody.bottom,
                                   m.m_nBalloonMarginX, m.m_nBalloonMarginY);
  HRGN hTail = ::CreatePolygonRgn(layout.m_arrTail, 3, WINDING);
  if (hRgn != NULL && hTail != NULL) ::CombineRgn(hRgn, hRgn, hTail, RGN_OR);
  if (hTail != NULL) ::DeleteObject(hTail);
  return hRgn;
}

// Showing and hiding ---------------------------------------------------------------------------

HFONT CExtPopupMenuTipWnd::GetTipFont() {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  HFONT hFont = pPM->GetTipBalloonStyle(this);
  if (hFont == NULL) hFont = static_cast<HFONT>(pPM->m_FontNormal.GetSafeHandle());
  if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  return hFont;
}

bool CExtPopupMenuTipWnd::QueryCursorPos(POINT& pt) const { return ::GetCursorPos(&pt) != FALSE; }

bool CExtPopupMenuTipWnd::IsAutoHideKeyDown() const {
  for (int nKey : {VK_LBUTTON, VK_MBUTTON, VK_RBUTTON, VK_MENU}) {
    if ((::GetAsyncKeyState(nKey) & 0x8000) != 0) return true;
  }
  return false;
}

void CExtPopupMenuTipWnd::ArmTimer(UINT nId, UINT nElapse) {
  if (m_hWnd != NULL) SetTimer(nId, nElapse, NULL);
}

void CExtPopupMenuTipWnd::DisarmTimer(UINT nId) {
  if (m_hWnd != NULL) KillTimer(nId);
}

bool CExtPopupMenuTipWnd::Show(CWnd* pWndParent, const RECT& rcTarget) {
  m_nLastShowDelay = 0;
  // Other styles than 1 to 6 only hide; so does an empty text, which would
  // be an empty balloon.
  if (m_nStyle < 1 || m_nStyle > 6 || m_strText.IsEmpty()) {
    Hide();
    return true;
  }
  CRect rcNew(rcTarget);
  rcNew.NormalizeRect();
  bool bWasVisible = false;
  const HWND hWndParent = pWndParent != NULL ? pWndParent->GetSafeHwnd() : NULL;
  if (m_hWnd != NULL) {
    if (rcNew == m_rcExcludeArea && ::GetWindow(m_hWnd, GW_OWNER) == hWndParent) return true;
    bWasVisible = ::IsWindowVisible(m_hWnd) != FALSE;
    Hide();
    if (::GetWindow(m_hWnd, GW_OWNER) != hWndParent) DestroyWindow();
  }
  if (m_hWnd == NULL) {
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    DWORD dwExStyle = WS_EX_TOPMOST;
    if (g_PaintManager.m_bIsWin2000orLater) dwExStyle |= WS_EX_NOINHERITLAYOUT;
    if (!CreateEx(dwExStyle, lpszClass, "", WS_POPUP, 0, 0, 0, 0, hWndParent, NULL)) return false;
  }
  m_rcExcludeArea = rcNew;

  // The monitor of the target's centre.
  LAYOUT_INPUT input = {};
  input.m_nStyle = m_nStyle;
  input.m_rcTarget = rcNew;
  const POINT ptCentre = rcNew.CenterPoint();
  MONITORINFO mi = {sizeof(mi)};
  if (::GetMonitorInfoA(::MonitorFromPoint(ptCentre, MONITOR_DEFAULTTONEAREST), &mi))
    input.m_rcMonitor = CExtPopupMenuWnd::g_bUseMonitorWorkArea ? mi.rcWork : mi.rcMonitor;
  else
    ::SetRect(&input.m_rcMonitor, 0, 0, ::GetSystemMetrics(SM_CXSCREEN),
              ::GetSystemMetrics(SM_CYSCREEN));

  // The text
  {
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hOldFont = ::SelectObject(hDC, GetTipFont());
    RECT rcText = {0, 0, 0, 0};
    ::DrawTextA(hDC, m_strText, -1, &rcText, DT_CALCRECT | DT_NOPREFIX);
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(m_hWnd, hDC);
    input.m_sizeText = {rcText.right - rcText.left, rcText.bottom - rcText.top};
  }
  input.m_bIcon = ShowsIcon();
  input.m_sizeIcon = {m_nIconWidth, m_nIconHeight};
  input.m_nShadowDepth = IsBalloonStyle() ? 0 : GetShadowDepth();
  if (QueryCursorPos(input.m_ptCursor)) {
    input.m_bCursorInTarget = rcNew.PtInRect(input.m_ptCursor) != FALSE;
    CExtCmdIcon iconCursor;
    iconCursor.AssignFromIconHandle(::LoadCursor(NULL, IDC_ARROW), true);
    input.m_sizeCursor = iconCursor.GetSize();
  }
  CalcLayout(input, *this, m_layout);
  m_ptTrack = m_layout.m_ptAnchor;
  m_nExcludeBits = BYTE((m_layout.m_bFlipHorz ? EXCLUDE_FLIP_HORZ : 0) |
                        (m_layout.m_bFlipVert ? EXCLUDE_FLIP_VERT : 0));

  HRGN hRgn = CreateLayoutRegion(m_layout, *this);
  if (hRgn != NULL && !m_layout.m_bBalloon) {
    const CRect rcWnd(0, 0, m_layout.m_rcWindow.Width(), m_layout.m_rcWindow.Height());
    g_PaintManager.GetManager()->CombineFrameRegion(
        hRgn, rcWnd, m_ShadowLayered.IsLayeredShadowAvailable(), this, this,
        LPARAM(input.m_nShadowDepth));
  }
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  if (hRgn != NULL) ::SetWindowRgn(m_hWnd, hRgn, TRUE);  // the window owns it now
  const CRect& rc = m_layout.m_rcWindow;
  ::MoveWindow(m_hWnd, rc.left, rc.top, rc.Width(), rc.Height(), TRUE);

  // A hidden tip waits longer than one that moves on to another target.
  m_nLastShowDelay = bWasVisible ? DELAY_RETARGETED : DELAY_FROM_HIDDEN;
  ArmTimer(ID_TIMER_DELAYED_SHOW, m_nLastShowDelay);
  ArmTimer(ID_TIMER_LEAVE_CHECK, PERIOD_CHECKS);
  ArmTimer(ID_TIMER_AUTO_HIDE, PERIOD_CHECKS);
  return true;
}

void CExtPopupMenuTipWnd::Hide() {
  if (m_hWnd != NULL) {
    DisarmTimer(ID_TIMER_DELAYED_SHOW);
    DisarmTimer(ID_TIMER_LEAVE_CHECK);
    DisarmTimer(ID_TIMER_AUTO_HIDE);
    ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                       SWP_NOOWNERZORDER | SWP_NOCOPYBITS | SWP_NOSENDCHANGING);
  }
  m_rcExcludeArea.SetRectEmpty();
  m_shadow.Reset();
  if (m_ShadowLayered.GetSafeHwnd() != NULL) m_ShadowLayered.DestroyWindow();
}

void CExtPopupMenuTipWnd::OnTipTimer(UINT nId) {
  if (!::IsWindow(m_hWnd)) return;
  switch (nId) {
    case ID_TIMER_DELAYED_SHOW: {
      DisarmTimer(ID_TIMER_DELAYED_SHOW);
      ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                         SWP_NOOWNERZORDER | SWP_NOCOPYBITS | SWP_NOSENDCHANGING);
      Invalidate();
      UpdateWindow();
      if (!IsBalloonStyle() && m_ShadowLayered.IsLayeredShadowAvailable() &&
          m_ShadowLayered.GetSafeHwnd() == NULL) {
        const INT nSize = GetEffectiveShadowSize();
        if (nSize > 0) m_ShadowLayered.Create(m_hWnd, nSize);
      }
      return;
    }
    case ID_TIMER_LEAVE_CHECK: {
      POINT pt;
      if (!QueryCursorPos(pt) || !m_rcExcludeArea.PtInRect(pt)) Hide();
      return;
    }
    case ID_TIMER_AUTO_HIDE: {
      bool bHide = IsAutoHideKeyDown() || CExtControlBar::GetDraggedBar() != NULL;
      if (!bHide && CExtPopupMenuWnd::IsMenuTracking()) {
        CWnd* pParent = CWnd::FromHandlePermanent(::GetWindow(m_hWnd, GW_OWNER));
        bHide = pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd));
      }
      if (bHide) Hide();
      return;
    }
    default:
      return;
  }
}

// Painting -------------------------------------------------------------------------------------

void CExtPopupMenuTipWnd::PaintContent(CDC& dc, bool /*bUseBuffer*/) {
  CRect rcClient;
  GetClientRect(&rcClient);
  PaintTip(dc, rcClient);
}

void CExtPopupMenuTipWnd::PaintTip(CDC& dc, const CRect& rcClient) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  HFONT hFont = GetTipFont();
  COLORREF clrText = COLORREF(pPM->GetTipBalloonMetric(kMetricTextColor, this));
  if (clrText == COLORREF(-1)) clrText = pPM->ColorByIndex(COLOR_INFOTEXT, this);
  const HDC hDC = dc.GetSafeHdc();
  const int nOldBkMode = ::SetBkMode(hDC, TRANSPARENT);
  const COLORREF clrOldText = ::SetTextColor(hDC, clrText);
  HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);

  if (IsBalloonStyle()) {
    HRGN hRgn = CreateLayoutRegion(m_layout, *this);
    if (hRgn != NULL) {
      ::FillRgn(hDC, hRgn, ::GetSysColorBrush(COLOR_INFOBK));
      ::FrameRgn(hDC, hRgn, ::GetSysColorBrush(COLOR_BTNFACE), 3, 3);
      ::FrameRgn(hDC, hRgn, ::GetSysColorBrush(COLOR_3DDKSHADOW), 1, 1);
      ::DeleteObject(hRgn);
    }
    const INT dy = m_layout.m_bFlipVert ? m_nTailHeight : 0;
    CRect rcText = rcClient;
    rcText.left += m_nBalloonMarginX;
    rcText.top += m_nBalloonMarginY + dy;
    if (ShowsIcon()) {
      m_icon.PaintState(pPM, hDC, m_nBalloonMarginX, m_nBalloonMarginY + dy, m_nIconWidth,
                        m_nIconHeight);
      rcText.left += m_nIconGap + m_nIconWidth;
    }
    ::DrawTextA(hDC, m_strText, -1, &rcText, DT_NOPREFIX);
  } else {
    CRect rc = rcClient;
    const INT nDepth = GetShadowDepth();
    if (nDepth > 0) {
      rc.right -= nDepth;
      rc.bottom -= nDepth;
      const CRect rcEmpty(0, 0, 0, 0);
      m_shadow.Paint(pPM, dc, rc, rcEmpty, rcEmpty, UINT(nDepth), 70, 95, true, true, false,
                     this);
    }
    const bool bShadowShows =
        GetEffectiveShadowSize() > 0 ||
        (m_ShadowLayered.GetSafeHwnd() != NULL && m_ShadowLayered.IsWindowVisible());
    if (!pPM->DrawFrameSkinPart(dc, rc, bShadowShows ? 1 : 0, this)) {
      dc.FillSolidRect(&rc, ::GetSysColor(COLOR_INFOBK));
      dc.Draw3dRect(&rc, ::GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0));
    }
    CRect rcText = rc;
    rcText.DeflateRect(m_nTextMarginX, m_nTextMarginY);
    if (ShowsIcon()) {
      rcText.left += m_nIconGap + m_nIconWidth;
      const INT yIcon = rcText.top + (rcText.Height() - m_nIconHeight) / 2;
      m_icon.PaintState(pPM, hDC, rcText.left - m_nIconGap - m_nIconWidth, yIcon, m_nIconWidth,
                        m_nIconHeight);
    }
    ::DrawTextA(hDC, m_strText, -1, &rcText, DT_NOPREFIX);
  }
  ::SelectObject(hDC, hOldFont);
  ::SetTextColor(hDC, clrOldText);
  ::SetBkMode(hDC, nOldBkMode);
}

LRESULT CExtPopupMenuTipWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == ID_TIMER_DELAYED_SHOW || wParam == ID_TIMER_LEAVE_CHECK ||
          wParam == ID_TIMER_AUTO_HIDE) {
        OnTipTimer(UINT(wParam));
        return 0;
      }
      break;
    case WM_ACTIVATEAPP:
      Hide();
      break;
    case WM_ERASEBKGND:
      return 1;
    default:
      break;
  }
  return CExtPopupBaseWnd::WindowProc(message, wParam, lParam);
}
