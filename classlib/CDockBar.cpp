// CDockBar: rows of docked bars, docking and removing bars, the row layout;
// CMiniDockFrameWnd, the floating frame around a floating dock bar.
#include "classlib/CDockBar.h"

#include <algorithm>

#include "classlib/CDC.h"

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)
IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
  ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

CDockBar::CDockBar(BOOL bFloating)
    : m_bFloating(bFloating), m_bLayoutQuery(FALSE), m_rectLayout(0, 0, 0, 0) {
  m_bAutoDelete = TRUE;
  m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 0;
  m_cxDefaultGap = 0;
  m_arrBars.Add(NULL);
}

CDockBar::~CDockBar() {}

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  m_dwStyle = dwStyle & CBRS_ALL;
  const CRect rect(0, 0, 0, 0);
  return CWnd::Create(NULL, NULL, dwStyle & ~DWORD(CBRS_ALL), rect, pParentWnd, nID);
}

BOOL CDockBar::IsDockBar() const { return TRUE; }

CControlBar* CDockBar::GetDockedControlBar(int nPos) const {
  if (nPos < 0 || nPos >= m_arrBars.GetSize()) return NULL;
  void* pEntry = m_arrBars.GetData()[nPos];
  if (pEntry == NULL || IsPlaceholder(pEntry)) return NULL;
  return static_cast<CControlBar*>(pEntry);
}

int CDockBar::GetDockedCount() const {
  int nCount = 0;
  for (int i = 0; i < m_arrBars.GetSize(); ++i)
    if (GetDockedControlBar(i) != NULL) ++nCount;
  return nCount;
}

int CDockBar::GetDockedVisibleCount() const {
  int nCount = 0;
  for (int i = 0; i < m_arrBars.GetSize(); ++i) {
    CControlBar* pBar = GetDockedControlBar(i);
    if (pBar != NULL && pBar->IsVisible()) ++nCount;
  }
  return nCount;
}

int CDockBar::FindBar(CControlBar* pBar, int nPosExclude) const {
  for (int i = 0; i < m_arrBars.GetSize(); ++i)
    if (i != nPosExclude && m_arrBars.GetData()[i] == pBar) return i;
  return -1;
}

void CDockBar::RemoveEmptyRowAt(int nPos) {
  if (nPos > 0 && nPos < m_arrBars.GetSize() && m_arrBars[nPos - 1] == NULL &&
      m_arrBars[nPos] == NULL)
    m_arrBars.RemoveAt(nPos);
}

bool CDockBar::RemovePlaceHolder(CControlBar* pBar) {
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return false;
  void* pId = reinterpret_cast<void*>(static_cast<UINT_PTR>(::GetDlgCtrlID(pBar->m_hWnd)));
  if (pId == NULL) return false;
  const int nPos = FindBar(static_cast<CControlBar*>(pId));
  if (nPos <= 0) return false;
  m_arrBars.RemoveAt(nPos);
  RemoveEmptyRowAt(nPos);
  return true;
}

BOOL CDockBar::RemoveControlBar(CControlBar* pBar, int nPosExclude, int nAddPlaceHolder) {
  const int nPos = FindBar(pBar, nPosExclude);
  if (nPos <= 0) return FALSE;
  if (nAddPlaceHolder == 1) {
    void* pId = reinterpret_cast<void*>(static_cast<UINT_PTR>(::GetDlgCtrlID(pBar->m_hWnd)));
    m_arrBars[nPos] = pId;
    // One place per id: a placeholder that already stands elsewhere wins.
    if (pId == NULL || FindBar(static_cast<CControlBar*>(pId), nPos) > 0) {
      m_arrBars.RemoveAt(nPos);
      RemoveEmptyRowAt(nPos);
    }
  } else {
    m_arrBars.RemoveAt(nPos);
    RemoveEmptyRowAt(nPos);
    if (nAddPlaceHolder != -1) RemovePlaceHolder(pBar);
  }
  if (!m_bFloating || GetDockedVisibleCount() != 0) {
    if (m_pDockSite != NULL) m_pDockSite->DelayRecalcLayout();
    return TRUE;
  }
  // A floating frame left without visible bars hides, and goes when it
  // holds none at all. This dock bar is part of that frame: nothing of the
  // object is touched after DestroyWindow.
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame == NULL) return TRUE;
  if (GetDockedCount() == 0)
    pFrame->DestroyWindow();
  else
    pFrame->ShowWindow(SW_HIDE);
  return TRUE;
}

int CDockBar::Insert(CControlBar* pBarIns, CRect rect, CPoint ptMid) {
  const bool bHorz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
  const int nMid = bHorz ? ptMid.y : ptMid.x;
  const int nLead = bHorz ? rect.left : rect.top;
  // Rows stack across the dock bar in array order, each as thick as its
  // thickest visible bar; rows without a visible bar take no room.
  int nRowFirst = 1, nRowStart = 0, nRowThickness = 0;
  int nPosInsertAfter = 0;  // the last bar of the row that starts before rect
  bool bSeenRow = false;
  for (int nPos = 1; nPos < m_arrBars.GetSize(); ++nPos) {
    CControlBar* pBar = GetDockedControlBar(nPos);
    if (pBar != NULL && pBar->IsVisible()) {
      CRect rectBar;
      pBar->GetWindowRect(&rectBar);
      ScreenToClient(&rectBar);
      nRowThickness = std::max<int>(nRowThickness, bHorz ? rectBar.Height() : rectBar.Width());
      if (nLead > (bHorz ? rectBar.left : rectBar.top)) nPosInsertAfter = nPos;
      continue;
    }
    if (m_arrBars[nPos] != NULL) continue;
    if (nRowThickness > 0) {
      if (!bSeenRow && nMid < nRowStart) break;  // before the first row
      bSeenRow = true;
      if (nMid < nRowStart + nRowThickness) {
        const int nAt = std::max(nPosInsertAfter + 1, nRowFirst);
        m_arrBars.InsertAt(nAt, pBarIns);
        return nAt;
      }
      nRowStart += nRowThickness;
    }
    nRowFirst = nPos + 1;
    nRowThickness = 0;
    nPosInsertAfter = nPos;
  }
  if (!bSeenRow && GetDockedVisibleCount() > 0 && nMid < 0) {
    // In front of every row: a new first row.
    m_arrBars.InsertAt(1, pBarIns);
    m_arrBars.InsertAt(2, static_cast<void*>(NULL));
    return 1;
  }
  // Beyond every row: a new last row.
  const int nLast = static_cast<int>(m_arrBars.GetSize());
  m_arrBars.InsertAt(nLast, pBarIns);
  m_arrBars.InsertAt(nLast + 1, static_cast<void*>(NULL));
  return nLast;
}

bool CDockBar::BeginDocking(CControlBar* pBar, LPCRECT lpRect) {
  CRect rectBar;
  pBar->GetWindowRect(&rectBar);
  if (pBar->m_pDockBar == this && (lpRect == NULL || rectBar == CRect(*lpRect))) return false;

  if (m_bFloating && (pBar->m_dwDockStyle & CBRS_FLOAT_MULTI) != 0) m_dwStyle |= CBRS_FLOAT_MULTI;
  m_dwStyle &= ~DWORD(CBRS_SIZE_FIXED | CBRS_SIZE_DYNAMIC);
  m_dwStyle |= pBar->m_dwStyle & (CBRS_SIZE_FIXED | CBRS_SIZE_DYNAMIC);
  if ((m_dwStyle & CBRS_FLOAT_MULTI) == 0) {
    CString strTitle;
    pBar->GetWindowText(strTitle);
    ::SetWindowTextA(m_hWnd, strTitle);
  }
  TakeBarStyle(pBar);
  return true;
}

void CDockBar::TakeBarStyle(CControlBar* pBar) {
  DWORD dwStyle = pBar->GetBarStyle() & ~DWORD(CBRS_ALIGN_ANY);
  dwStyle |= (m_dwStyle & CBRS_ALIGN_ANY) | CBRS_BORDER_ANY;
  if (m_bFloating)
    dwStyle |= CBRS_FLOATING;
  else
    dwStyle &= ~DWORD(CBRS_FLOATING);
  pBar->SetBarStyle(dwStyle);
}

bool CDockBar::HideForMove(CControlBar* pBar) {
  if (pBar->m_pDockBar == this || !pBar->IsWindowVisible()) return false;
  pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  return true;
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect) {
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
  if (!BeginDocking(pBar, lpRect)) return;
  const bool bShow = HideForMove(pBar);
  int nPos = -1;
  if (lpRect != NULL) {
    CRect rect(*lpRect);
    ScreenToClient(&rect);
    const CPoint ptMid(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
    nPos = Insert(pBar, rect, ptMid);
    pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  } else {
    m_arrBars.Add(pBar);
    m_arrBars.Add(NULL);
    pBar->SetWindowPos(NULL, -AfxGetBorder2X(), -AfxGetBorder2Y(), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  }
  if (::GetParent(pBar->m_hWnd) != m_hWnd) pBar->SetParent(this);
  if (pBar->m_pDockBar == this)
    RemoveControlBar(pBar, nPos);
  else if (pBar->m_pDockBar != NULL)
    pBar->m_pDockBar->RemoveControlBar(pBar, -1,
                                       m_bFloating && !pBar->m_pDockBar->m_bFloating ? 1 : 0);
  pBar->m_pDockBar = this;
  if (bShow)
    pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  RemovePlaceHolder(pBar);
  if (CFrameWnd* pFrame = GetParentFrame()) pFrame->DelayRecalcLayout();
}

int CDockBar::GetBarMinLength(CControlBar* pBar, bool bHorz) {
  CRect rectWindow, rectClient;
  pBar->GetWindowRect(&rectWindow);
  pBar->GetClientRect(&rectClient);
  return bHorz ? rectWindow.Width() - rectClient.Width()
               : rectWindow.Height() - rectClient.Height();
}

bool CDockBar::CanWrapBar(CControlBar* /*pBar*/) { return true; }

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorzArg) {
  const bool bHorz = bHorzArg != FALSE;
  CSize size = CControlBar::CalcFixedLayout(bStretch, bHorzArg);
  CSize sizeAvail = m_rectLayout.Size();
  if (m_rectLayout.IsRectEmpty()) {
    CRect rectFrame(0, 0, 0, 0);
    if (CWnd* pParent = GetParent()) pParent->GetClientRect(&rectFrame);
    sizeAvail = rectFrame.Size();
  }
  // The same layout code serves both orientations: "along" is x for a
  // horizontal dock bar and y for a vertical one.
  auto Along = [bHorz](const CRect& r) { return bHorz ? r.left : r.top; };
  auto Length = [bHorz](const CSize& s) { return bHorz ? s.cx : s.cy; };
  auto Thickness = [bHorz](const CSize& s) { return bHorz ? s.cy : s.cx; };
  const int nAvail = Length(sizeAvail);

  AFX_SIZEPARENTPARAMS layout = {};
  layout.hDWP = m_bLayoutQuery ? NULL
                               : ::BeginDeferWindowPos(static_cast<int>(m_arrBars.GetSize()));
  int nAlong = 0, nAcross = 0, nRowThickness = 0;
  int nSizeAlong = Length(size), nSizeAcross = Thickness(size);
  bool bWrapped = false;
  for (int nPos = 0; nPos < m_arrBars.GetSize(); ++nPos) {
    CControlBar* pBar = GetDockedControlBar(nPos);
    if (pBar != NULL) {
      if (!pBar->IsVisible()) {
        pBar->RecalcDelayShow(&layout);
        continue;
      }
      const int nMinLength = GetBarMinLength(pBar, bHorz);
      DWORD dwMode = 0;
      if ((pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) != 0 && (pBar->m_dwStyle & CBRS_FLOATING) != 0)
        dwMode |= LM_HORZ | LM_MRUWIDTH;
      else if ((pBar->m_dwStyle & CBRS_ORIENT_HORZ) != 0)
        dwMode |= LM_HORZ | LM_HORZDOCK;
      else
        dwMode |= LM_VERTDOCK;
      const CSize sizeBar = pBar->CalcDynamicLayout(-1, dwMode);
      CRect rect = bHorz ? CRect(CPoint(nAlong, nAcross), sizeBar)
                         : CRect(CPoint(nAcross, nAlong), sizeBar);
      CRect rectBar;
      pBar->GetWindowRect(&rectBar);
      ScreenToClient(&rectBar);
      const int nBarLength = Length(sizeBar);
      auto MoveAlong = [&](int nTo) {
        if (bHorz)
          rect.OffsetRect(nTo - rect.left, 0);
        else
          rect.OffsetRect(0, nTo - rect.top);
      };
      // Bars keep their place along the row, inside the available length.
      if (!m_bFloating && Along(rectBar) > Along(rect)) MoveAlong(Along(rectBar));
      if (!m_bFloating && Along(rect) + nBarLength > nAvail) {
        MoveAlong(std::max(nAvail - nBarLength, nAlong));
        if (bHorz)
          rect.right = std::min<LONG>(rect.right, nAvail);
        else
          rect.bottom = std::min<LONG>(rect.bottom, nAvail);
      }
      if (bWrapped) {
        bWrapped = false;
        MoveAlong(0);
      } else {
        const int nPlacedLength = bHorz ? rect.Width() : rect.Height();
        const bool bAfterBar = nPos > 0 && m_arrBars[nPos - 1] != NULL &&
                               !IsPlaceholder(m_arrBars[nPos - 1]);
        if ((nPlacedLength < nMinLength || (Along(rect) >= nAvail && bAfterBar)) &&
            CanWrapBar(pBar)) {
          // The rest of the row becomes a new row; the bar comes again as
          // its first.
          m_arrBars.InsertAt(nPos, static_cast<void*>(NULL));
          bWrapped = true;
          --nPos;
          continue;
        }
      }
      if (rect != rectBar) {
        if (!m_bLayoutQuery && (pBar->m_dwStyle & CBRS_FLOATING) == 0 &&
            pBar->m_pDockContext != NULL)
          pBar->m_pDockContext->m_rectMRUDockPos = rect;
        AfxRepositionWindow(&layout, pBar->m_hWnd, &rect);
      }
      nAlong = Along(rect) + nBarLength;
      nRowThickness = std::max<int>(nRowThickness, Thickness(sizeBar));
      pBar->RecalcDelayShow(&layout);
    } else if (m_arrBars[nPos] == NULL && nRowThickness != 0) {
      // The end of a row.
      nAcross += nRowThickness;
      nSizeAlong = std::max(nSizeAlong, nAlong);
      nSizeAcross = std::max(nSizeAcross, nAcross) - 1;
      nAlong = 0;
      nRowThickness = 0;
    }
  }
  if (layout.hDWP != NULL) ::EndDeferWindowPos(layout.hDWP);
  // The row ends overlap by one pixel; the bar's own edge gives it back.
  if (bHorz) {
    size.cx = nSizeAlong;
    size.cy = nSizeAcross;
  } else {
    size.cy = nSizeAlong;
    size.cx = nSizeAcross;
  }
  if ((!bStretch || !bHorz) && size.cx != 0) size.cx += 1;
  if ((!bStretch || bHorz) && size.cy != 0) size.cy += 1;
  return size;
}

void CDockBar::DoPaint(CDC* pDC) {
  CRect rect;
  GetClientRect(&rect);
  pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
  DrawBorders(pDC, rect);
}

void CDockBar::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL /*bDisableIfNoHndler*/) {}

LRESULT CDockBar::OnSizeParent(WPARAM, LPARAM lParam) {
  AFX_SIZEPARENTPARAMS* lpLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
  const BOOL bLayoutQuery = m_bLayoutQuery;
  const CRect rectLayout = m_rectLayout;
  m_bLayoutQuery = lpLayout->hDWP == NULL;
  m_rectLayout = lpLayout->rect;
  PlaceInParentLayout(lpLayout, false);
  m_bLayoutQuery = bLayoutQuery;
  m_rectLayout = rectLayout;
  return 0;
}

// CMiniDockFrameWnd ---------------------------------------------------------------

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_wndDockBar(TRUE) {
  // The dock bar is part of this object.
  m_wndDockBar.m_bAutoDelete = FALSE;
}

CMiniDockFrameWnd::~CMiniDockFrameWnd() {}

BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle) {
  const DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN |
                        MFS_MOVEFRAME | FWS_SNAPTOBARS;
  LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                         reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  if (!CreateEx(WS_EX_TOOLWINDOW, lpszClass, "", dwStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                pParent->GetSafeHwnd(), NULL, NULL))
    return FALSE;
  if (!m_wndDockBar.Create(this, WS_CHILD | WS_VISIBLE | dwBarStyle, AFX_IDW_DOCKBAR_FLOAT)) {
    DestroyWindow();
    return FALSE;
  }
  // The floating dock bar belongs to the frame the bars float for.
  if (pParent != NULL && pParent->IsFrameWnd()) {
    CFrameWnd* pDockSite = static_cast<CFrameWnd*>(pParent);
    if (m_wndDockBar.m_pDockSite != NULL) m_wndDockBar.m_pDockSite->RemoveControlBar(&m_wndDockBar);
    m_wndDockBar.m_pDockSite = pDockSite;
    pDockSite->AddControlBar(&m_wndDockBar);
  }
  RecalcLayout();
  return TRUE;
}

CControlBar* CMiniDockFrameWnd::GetFirstDockedBar() const {
  for (int nPos = 0; nPos < m_wndDockBar.m_arrBars.GetSize(); ++nPos) {
    if (CControlBar* pBar = m_wndDockBar.GetDockedControlBar(nPos)) return pBar;
  }
  return NULL;
}

void CMiniDockFrameWnd::RecalcLayout(BOOL bNotify) {
  if (m_bInRecalcLayout || m_hWnd == NULL) return;
  if ((GetStyle() & FWS_SNAPTOBARS) != 0 && m_wndDockBar.GetSafeHwnd() != NULL &&
      m_wndDockBar.GetDockedVisibleCount() > 0) {
    // Measure the bars without moving them, then fit the frame around them.
    const BOOL bQuery = m_wndDockBar.m_bLayoutQuery;
    const CRect rectLayout = m_wndDockBar.m_rectLayout;
    m_wndDockBar.m_bLayoutQuery = TRUE;
    m_wndDockBar.m_rectLayout.SetRect(0, 0, 32767, 32767);
    CSize size = m_wndDockBar.CalcFixedLayout(FALSE, TRUE);
    size.cx -= 1;  // the row layout adds the pixel the row ends overlap by
    m_wndDockBar.m_bLayoutQuery = bQuery;
    m_wndDockBar.m_rectLayout = rectLayout;
    if (size.cx > 0 && size.cy > 0) {
      CRect rect(0, 0, size.cx, size.cy);
      CalcWindowRect(&rect);
      CRect rectWnd;
      GetWindowRect(&rectWnd);
      if (rectWnd.Size() != rect.Size()) {
        m_bInRecalcLayout = TRUE;  // the size message must not lay out again
        SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_bInRecalcLayout = FALSE;
      }
    }
  }
  CMiniFrameWnd::RecalcLayout(bNotify);
  // The floating dock bar has no side: it fills the client area.
  if (m_wndDockBar.GetSafeHwnd() != NULL) {
    CRect rect;
    GetClientRect(&rect);
    m_wndDockBar.MoveWindow(&rect, TRUE);
  }
}

LRESULT CMiniDockFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCLBUTTONDOWN:
      if (wParam == HTCAPTION && (GetStyle() & MFS_MOVEFRAME) != 0) {
        CControlBar* pBar = GetFirstDockedBar();
        if (pBar != NULL && pBar->m_pDockContext != NULL) {
          ::BringWindowToTop(m_hWnd);
          pBar->m_pDockContext->StartDrag(
              CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
          return 0;
        }
      }
      // A border press on a bar that lays itself out for a length resizes
      // it through its dock context.
      if (wParam >= HTLEFT && wParam <= HTBOTTOMRIGHT) {
        CControlBar* pBar = GetFirstDockedBar();
        if (pBar != NULL && pBar->m_pDockContext != NULL &&
            (pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) != 0) {
          ::BringWindowToTop(m_hWnd);
          pBar->m_pDockContext->StartResize(
              static_cast<int>(wParam),
              CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
          return 0;
        }
      }
      break;
    case WM_NCLBUTTONDBLCLK:
      if (wParam == HTCAPTION) {
        CControlBar* pBar = GetFirstDockedBar();
        if (pBar != NULL && pBar->m_pDockContext != NULL) {
          pBar->m_pDockContext->ToggleDocking();
          return 0;
        }
      }
      break;
    case WM_CLOSE: {
      // Closing a floating frame hides its bars; the frame goes with them.
      for (int nPos = static_cast<int>(m_wndDockBar.m_arrBars.GetSize()) - 1; nPos >= 0; --nPos) {
        CControlBar* pBar = m_wndDockBar.GetDockedControlBar(nPos);
        if (pBar == NULL || !pBar->IsVisible()) continue;
        CFrameWnd* pSite = pBar->m_pDockSite;
        if (pSite != NULL)
          pSite->ShowControlBar(pBar, FALSE, FALSE);
        else
          pBar->ShowWindow(SW_HIDE);
      }
      if (::IsWindow(m_hWnd)) ShowWindow(SW_HIDE);
      return 0;
    }
    default:
      break;
  }
  return CMiniFrameWnd::WindowProc(message, wParam, lParam);
}
