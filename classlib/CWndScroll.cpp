// CWnd: scroll bars, scrolling and the layout of control bars.
#include "classlib/CWnd.h"

#include "classlib/CGdiObject.h"

// The window's own bar, or the scroll bar control that stands for it.
namespace {
HWND BarWindow(const CWnd* pWnd, int& nBar) {
  if (nBar == SB_CTL)
    return pWnd->m_hWnd;
  CScrollBar* pBar = pWnd->GetScrollBarCtrl(nBar);
  if (pBar != NULL) {
    nBar = SB_CTL;
    return reinterpret_cast<CWnd*>(pBar)->m_hWnd;
  }
  return pWnd->m_hWnd;
}
}  // namespace

CScrollBar* CWnd::GetScrollBarCtrl(int) const { return NULL; }

int CWnd::GetScrollPos(int nBar) const {
  HWND hWnd = BarWindow(this, nBar);
  return ::GetScrollPos(hWnd, nBar);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) {
  HWND hWnd = BarWindow(this, nBar);
  return ::SetScrollPos(hWnd, nBar, nPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const {
  HWND hWnd = BarWindow(this, nBar);
  ::GetScrollRange(hWnd, nBar, lpMinPos, lpMaxPos);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
  HWND hWnd = BarWindow(this, nBar);
  ::SetScrollRange(hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) { ::ShowScrollBar(m_hWnd, (int)nBar, bShow); }

void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable) {
  if (nBar == SB_BOTH) {
    EnableScrollBarCtrl(SB_HORZ, bEnable);
    EnableScrollBarCtrl(SB_VERT, bEnable);
    return;
  }
  CScrollBar* pBar = GetScrollBarCtrl(nBar);
  if (pBar != NULL)
    ::EnableWindow(reinterpret_cast<CWnd*>(pBar)->m_hWnd, bEnable);
  else
    ::ShowScrollBar(m_hWnd, nBar, bEnable);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) {
  HWND hWnd = BarWindow(this, nBar);
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  lpScrollInfo->fMask = nMask;
  return ::GetScrollInfo(hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
  HWND hWnd = BarWindow(this, nBar);
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  ::SetScrollInfo(hWnd, nBar, lpScrollInfo, bRedraw);
  return TRUE;
}

int CWnd::GetScrollLimit(int nBar) {
  int nMin = 0;
  int nMax = 0;
  GetScrollRange(nBar, &nMin, &nMax);
  SCROLLINFO info = {};
  if (GetScrollInfo(nBar, &info, SIF_PAGE)) {
    // A page of 0 leaves the range end as the limit (not one past it).
    int nPage = (int)info.nPage;
    if (nPage > 1)
      nMax -= nPage - 1;
  }
  return nMax;
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect) {
  ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}

int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip,
                         CRgn* prgnUpdate, LPRECT lpRectUpdate, UINT flags) {
  return ::ScrollWindowEx(m_hWnd, dx, dy, lpRectScroll, lpRectClip,
                          prgnUpdate != NULL ? (HRGN)prgnUpdate->GetSafeHandle() : NULL,
                          lpRectUpdate, flags);
}

// Control-bar layout -----------------------------------------------------------

void AFXAPI AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect) {
  HWND hWndParent = ::GetParent(hWnd);
  CRect rectOld;
  ::GetWindowRect(hWnd, &rectOld);
  ::MapWindowPoints(NULL, hWndParent, reinterpret_cast<LPPOINT>(&rectOld), 2);
  if (::EqualRect(&rectOld, lpRect))
    return;  // nothing moves: no flicker
  if (lpLayout->hDWP != NULL) {
    lpLayout->hDWP = ::DeferWindowPos(lpLayout->hDWP, hWnd, NULL, lpRect->left, lpRect->top,
                                      lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                                      SWP_NOACTIVATE | SWP_NOZORDER);
  }
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags,
                          LPRECT lpRectParam, LPCRECT lpRectClient, BOOL bStretch) {
  AFX_SIZEPARENTPARAMS layout;
  layout.bStretch = bStretch;
  layout.sizeTotal.cx = layout.sizeTotal.cy = 0;
  if (lpRectClient != NULL)
    layout.rect = *lpRectClient;
  else
    ::GetClientRect(m_hWnd, &layout.rect);
  BOOL bQuery = (nFlags & ~(UINT)reposNoPosLeftOver) == reposQuery;
  layout.hDWP = bQuery ? NULL : ::BeginDeferWindowPos(8);

  HWND hWndLeftOver = NULL;
  for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != NULL;
       hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
    UINT nIDC = (UINT)::GetDlgCtrlID(hWndChild);
    if (nIDC == nIDLeftOver)
      hWndLeftOver = hWndChild;
    else if (nIDC >= nIDFirst && nIDC <= nIDLast && FromHandlePermanent(hWndChild) != NULL)
      ::SendMessageA(hWndChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
  }

  if (bQuery) {
    if (lpRectParam != NULL) {
      if (bStretch) {
        *lpRectParam = layout.rect;
      } else {
        lpRectParam->left = lpRectParam->top = 0;
        lpRectParam->right = layout.sizeTotal.cx;
        lpRectParam->bottom = layout.sizeTotal.cy;
      }
    }
    return;
  }

  if (nIDLeftOver != 0 && hWndLeftOver != NULL) {
    CWnd* pLeftOver = FromHandle(hWndLeftOver);
    if ((nFlags & ~(UINT)reposNoPosLeftOver) == reposExtra && lpRectParam != NULL) {
      layout.rect.left += lpRectParam->left;
      layout.rect.top += lpRectParam->top;
      layout.rect.right -= lpRectParam->right;
      layout.rect.bottom -= lpRectParam->bottom;
    }
    if (!(nFlags & reposNoPosLeftOver)) {
      pLeftOver->CalcWindowRect(&layout.rect);
      AfxRepositionWindow(&layout, hWndLeftOver, &layout.rect);
    }
  }
  if (layout.hDWP != NULL)
    ::EndDeferWindowPos(layout.hDWP);
}
