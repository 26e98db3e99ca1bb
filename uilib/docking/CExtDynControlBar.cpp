// CExtDynControlBar: the container bar holding other bars in the rows of its
// inner dock bar.
#include "uilib/docking/CExtDynControlBar.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtDynControlBar, CExtControlBar)

CExtDynControlBar::CExtDynControlBar() : m_nDynFlags(0), m_pWndDynDockBar(NULL), m_nDynReserved(0) {
  m_nDynFlags &= ~BYTE(0x01);
  // Containers are no entries of the frame's bars menu.
  m_nStateFlagsEx &= ~BYTE(STATE_IN_BARS_MENU);
  m_bAutoDelete = TRUE;
}

CExtDynControlBar::~CExtDynControlBar() {}

void CExtDynControlBar::CollectInnerBars(CArray<CExtControlBar*, CExtControlBar*>& arrBars) const {
  if (m_pWndDynDockBar == NULL || m_pWndDynDockBar->GetSafeHwnd() == NULL) return;
  for (int i = 1; i < m_pWndDynDockBar->m_arrBars.GetSize(); ++i) {
    CControlBar* pBar = m_pWndDynDockBar->GetDockedControlBar(i);
    if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
      arrBars.Add(static_cast<CExtControlBar*>(pBar));
  }
}

template <typename F>
bool CExtDynControlBar::AllInnerBars(F fn) const {
  CArray<CExtControlBar*, CExtControlBar*> arrBars;
  CollectInnerBars(arrBars);
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i)
    if (!fn(arrBars[i])) return false;
  return true;
}

// Creation ------------------------------------------------------------------------------

CExtDockDynBar* CExtDynControlBar::CreateInnerDockBar() { return new CExtDockDynBar; }

int CExtDynControlBar::OnCreateContainer() {
  if (GetRuntimeClass() == RUNTIME_CLASS(CExtDynTabControlBar) ||
      IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))) {
    if (::GetDlgCtrlID(m_hWnd) == AFX_IDW_DOCKBAR_FLOAT)
      ::SetWindowLongPtrA(m_hWnd, GWLP_ID, AFX_IDW_DOCKBAR_TOP);
  }
  CExtDockDynBar* pDock = CreateInnerDockBar();
  if (pDock == NULL) return -1;
  CWnd* pParent = GetParent();
  const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                        CBRS_ALIGN_TOP | CBRS_BORDER_ANY;
  if (pParent == NULL) {
    delete pDock;
    return -1;
  }
  if (!AfxCreateOrDelete(pDock, [&] {
        return pDock->Create(pParent, dwStyle, static_cast<UINT>(::GetDlgCtrlID(m_hWnd)));
      }))
    return -1;
  pDock->SetParent(this);
  // At once, not at its first WM_SIZE: it carries a side id that the
  // frame's GetControlBar must not find.
  pDock->LeaveFrameBarList();
  m_pWndDynDockBar = pDock;
  EnableToolTips();
  return 0;
}

// Answers of the contained bars ---------------------------------------------------------

bool CExtDynControlBar::CanToggleDocking() const {
  return AllInnerBars([](CExtControlBar* p) { return p->CanToggleDocking(); }) &&
         CExtControlBar::CanToggleDocking();
}
bool CExtDynControlBar::IsNcMenuButtonAllowed() const {
  return AllInnerBars([](CExtControlBar* p) { return p->IsNcMenuButtonAllowed(); }) &&
         CExtControlBar::IsNcMenuButtonAllowed();
}
bool CExtDynControlBar::IsCloseAllowed() const {
  return AllInnerBars([](CExtControlBar* p) { return p->IsCloseAllowed(); }) &&
         CExtControlBar::IsCloseAllowed();
}
bool CExtDynControlBar::IsAutoHideAllowed() const {
  return AllInnerBars([](CExtControlBar* p) { return p->IsAutoHideAllowed(); }) &&
         CExtControlBar::IsAutoHideAllowed();
}
bool CExtDynControlBar::IsDragAllowed() const {
  return AllInnerBars([](CExtControlBar* p) { return p->IsDragAllowed(); }) &&
         CExtControlBar::IsDragAllowed();
}
bool CExtDynControlBar::IsRowResizeAllowed() const {
  return AllInnerBars([](CExtControlBar* p) { return p->IsRowResizeAllowed(); }) &&
         CExtControlBar::IsRowResizeAllowed();
}
bool CExtDynControlBar::IsSplitterMoveAllowed() const {
  return AllInnerBars([](CExtControlBar* p) { return p->IsSplitterMoveAllowed(); }) &&
         CExtControlBar::IsSplitterMoveAllowed();
}

bool CExtDynControlBar::CanTabWith(const CExtControlBar* pOther) const {
  if (m_pWndDynDockBar == NULL || !CExtControlBar::CanTabWith(pOther)) return false;
  return AllInnerBars([pOther](CExtControlBar* p) { return p->CanTabWith(pOther); });
}

int CExtDynControlBar::GetMinWidth() const {
  int n = 0;
  AllInnerBars([&n](CExtControlBar* p) {
    n = std::max(n, p->GetMinWidth());
    return true;
  });
  return n;
}

int CExtDynControlBar::GetMinHeight() const {
  int n = 0;
  AllInnerBars([&n](CExtControlBar* p) {
    n = std::max(n, p->GetMinHeight());
    return true;
  });
  return n;
}

CSize CExtDynControlBar::CalcInnerLayoutSize() {
  if (m_pWndDynDockBar == NULL || m_pWndDynDockBar->GetSafeHwnd() == NULL) return CSize(0, 0);
  CExtDockDynBar::VisibleLayout_t layout;
  m_pWndDynDockBar->BuildVisibleLayout(layout);
  if (m_pWndDynDockBar->IsHorz())
    return CSize(layout.m_nTotalMinExtent, layout.m_nMaxMinLength);
  return CSize(layout.m_nMaxMinLength, layout.m_nMaxMinLength);
}

CSize CExtDynControlBar::GetFloatingMinSize() const {
  return const_cast<CExtDynControlBar*>(this)->CalcInnerLayoutSize();
}

bool CExtDynControlBar::QueryGripper(bool* pbCaptionOnTop, bool* pbSecond) const {
  if (pbCaptionOnTop != NULL) *pbCaptionOnTop = false;
  if (pbSecond != NULL) *pbSecond = false;
  return false;
}

bool CExtDynControlBar::IsLayoutResetPending() const {
  if (CExtControlBar::IsLayoutResetPending()) return true;
  return !AllInnerBars([](CExtControlBar* p) { return !p->IsLayoutResetPending(); });
}

void CExtDynControlBar::SetLayoutResetPending(bool bPending) {
  CExtControlBar::SetLayoutResetPending(bPending);
  AllInnerBars([bPending](CExtControlBar* p) {
    p->SetLayoutResetPending(bPending);
    return true;
  });
}

void CExtDynControlBar::ShowBarViaFrame(bool bShow, bool bDelay, bool /*bActiveTabOnly*/) {
  CFrameWnd* pSite = GetDockSiteFrame();
  if (m_pWndDynDockBar != NULL && m_pWndDynDockBar->GetSafeHwnd() != NULL) {
    for (int i = 1; i < m_pWndDynDockBar->m_arrBars.GetSize(); ++i) {
      CControlBar* pBar = m_pWndDynDockBar->GetDockedControlBar(i);
      if (pBar == NULL) continue;
      if (pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar))) {
        CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
        pExtBar->ShowBarViaFrame(bShow, true, false);
        pExtBar->CExtControlBar::SetLayoutResetPending(false);
      } else if (pSite != NULL) {
        pSite->ShowControlBar(pBar, bShow, TRUE);
      }
    }
  }
  CExtControlBar::SetLayoutResetPending(true);
  if (pSite != NULL) {
    pSite->ShowControlBar(this, bShow, TRUE);
    if (!bDelay) pSite->RecalcLayout();
  }
}

bool CExtDynControlBar::IsInLibraryDockBar() const {
  CWnd* pParent = m_hWnd != NULL ? CWnd::FromHandlePermanent(::GetParent(m_hWnd)) : NULL;
  return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtDockBar));
}

CSize CExtDynControlBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
  CSize size = CExtControlBar::CalcDynamicLayout(nLength, dwMode);
  if (m_pDockBar == NULL || m_pDockBar->m_bLayoutQuery || m_pWndDynDockBar == NULL ||
      m_pWndDynDockBar->GetSafeHwnd() == NULL)
    return size;
  if (m_pWndDynDockBar->GetDockedVisibleCount() == 0) {
    if (CFrameWnd* pSite = GetDockSiteFrame()) pSite->ShowControlBar(this, FALSE, FALSE);
    return CSize(0, 0);
  }
  CFrameWnd* pParentFrame = GetParentFrame();
  if (pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)) &&
      m_pDockBar->GetParent() == pParentFrame && !m_pWndDynDockBar->IsDynamicLayoutSuspended())
    m_pWndDynDockBar->PropagateDynamicLayout();
  return size;
}

void CExtDynControlBar::RedistributeRowSpace() {
  if (AllowsRowRedistribution())
    CExtControlBar::RedistributeRowSpace();
  else
    ShowHiddenContainer();
}

// Painting ------------------------------------------------------------------------------

void CExtDynControlBar::PaintNcArea(CDC& dc) {
  if (IsInLibraryDockBar()) {
    CExtControlBar::PaintNcArea(dc);
    return;
  }
  CRect rcWnd, rcClient;
  GetWindowRect(&rcWnd);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWnd.TopLeft());
  rcWnd.OffsetRect(-rcWnd.TopLeft());
  dc.ExcludeClipRect(&rcClient);
  if (!(g_PaintManager->IsWindowBackgroundThemed(this) &&
        g_PaintManager->DrawWindowBackground(false, dc, this)))
    dc.FillSolidRect(&rcWnd, g_PaintManager->ColorByIndex(1000));
}

void CExtDynControlBar::DoPaint(CDC* pDC) {
  if (IsInLibraryDockBar()) {
    CExtControlBar::DoPaint(pDC);
    return;
  }
  PaintClientBackground(*pDC);
}

void CExtDynControlBar::PaintClientBackground(CDC& dc) {
  if (IsInLibraryDockBar()) {
    CExtControlBar::PaintClientBackground(dc);
    return;
  }
  CRect rcClient;
  GetClientRect(&rcClient);
  if (!(g_PaintManager->IsWindowBackgroundThemed(this) &&
        g_PaintManager->DrawWindowBackground(true, dc, this)))
    dc.FillSolidRect(&rcClient, g_PaintManager->ColorByIndex(1000));
}

// Window ----------------------------------------------------------------------------------

LRESULT CExtDynControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (CExtControlBar::WindowProc(message, wParam, lParam) == -1) return -1;
    return OnCreateContainer();
  }
  return CExtControlBar::WindowProc(message, wParam, lParam);
}

void CExtDynControlBar::PostNcDestroy() { delete this; }
