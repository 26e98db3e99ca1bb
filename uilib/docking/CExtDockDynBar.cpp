// CExtDockDynBar: the inner dock bar of a container bar, sharing the
// container's area among its rows and bars; the sharing arithmetic.
#include "uilib/docking/CExtDockBar.h"

#include <algorithm>
#include <cstdlib>

#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/painters/CExtPaintManager.h"

IMPLEMENT_DYNCREATE(CExtDockDynBar, CExtDockBar)
IMPLEMENT_DYNCREATE(CExtDockDynTabBar, CExtDockDynBar)

// Arithmetic -------------------------------------------------------------------------

int DynLayout::DistributeAcross(std::vector<Row>& rows, int nTarget) {
  int nTotal = 0;
  for (const Row& row : rows)
    if (!row.bars.empty()) nTotal += row.nExtent;
  if (nTotal == nTarget) {
    for (Row& row : rows)
      for (Bar& bar : row.bars) bar.nAcross = row.nExtent;
    return 0;
  }
  const int nStep = nTotal < nTarget ? 1 : -1;
  int nRemaining = std::abs(nTarget - nTotal);
  while (nRemaining > 0) {
    bool bAnyChanged = false;
    for (Row& row : rows) {
      if (row.bars.empty()) continue;
      if (nStep < 0 && row.nExtent <= row.nMinExtent) continue;
      row.nExtent += nStep;
      for (Bar& bar : row.bars) bar.nAcross += nStep;
      bAnyChanged = true;
      if (--nRemaining == 0) break;
    }
    if (!bAnyChanged) break;  // every row at its minimum
  }
  return nRemaining;
}

int DynLayout::DistributeAlong(Row& row, int nTarget) {
  const int nBars = static_cast<int>(row.bars.size());
  if (nBars == 0) return 0;
  int nLength = 0;
  for (const Bar& bar : row.bars) nLength += bar.nAlong;
  const int nStep = nLength < nTarget ? 1 : -1;
  int nRemaining = std::abs(nTarget - nLength);
  for (int nPass = 0; nPass < 2 && nRemaining > 0; ++nPass) {
    bool bSkippedFlagged = false;
    for (int nSweep = 0; nRemaining > 0; ++nSweep) {
      int nCountedAtMin = 0, nFlagged = 0;
      bool bStopRow = false;
      for (Bar& bar : row.bars) {
        if (bar.bResetPending) {
          ++nFlagged;
          if (nSweep > nBars) {
            // The flagged bar has waited long enough: the row ends here.
            for (Bar& b : row.bars) b.bResetPending = false;
            bStopRow = true;
            break;
          }
          if (nPass == 0 && nBars >= 2) {
            bSkippedFlagged = true;
            continue;
          }
        }
        if (nStep < 0 && bar.nAlong <= bar.nMinAlong) {
          ++nCountedAtMin;
          continue;
        }
        bar.nAlong += nStep;
        if (--nRemaining == 0) break;
      }
      if (bStopRow) return nRemaining;
      if (nRemaining == 0) break;
      if (nFlagged == nBars)
        for (Bar& b : row.bars) b.bResetPending = false;
      if (nCountedAtMin == nBars) {
        if (nPass == 1) return nRemaining;
        break;
      }
    }
    if (bSkippedFlagged)
      for (Bar& b : row.bars) b.bResetPending = false;
  }
  return nRemaining;
}

// CExtDockDynBar ------------------------------------------------------------------------

CExtDockDynBar::CExtDockDynBar() : m_nDynFlags(0) { m_bAutoDelete = TRUE; }
CExtDockDynBar::~CExtDockDynBar() {}

CExtDockDynBar::VisibleLayout_t::~VisibleLayout_t() {
  for (INT_PTR i = 0; i < m_arrRows.GetSize(); ++i) delete m_arrRows[i];
}

void CExtDockDynBar::CollectVisibleLayoutRows(CArray<CExtControlBar*, CExtControlBar*>& arrBars) {
  for (int i = 1; i < m_arrBars.GetSize(); ++i) {
    CControlBar* pBar = GetDockedControlBar(i);
    if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
      arrBars.Add(static_cast<CExtControlBar*>(pBar));
  }
}

void CExtDockDynBar::BuildVisibleLayout(VisibleLayout_t& layout) {
  const bool bHorz = IsHorz();
  VisibleLayoutItem_t* pRow = NULL;
  for (int i = 1; i < m_arrBars.GetSize(); ++i) {
    void* pEntry = m_arrBars[i];
    if (pEntry == NULL) {
      if (i == m_arrBars.GetSize() - 1) break;
      if (pRow != NULL && pRow->m_arrBars.GetSize() > 0) pRow = NULL;
      continue;
    }
    CControlBar* pBar = GetDockedControlBar(i);
    if (pBar == NULL || !pBar->IsVisible() || !pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
      continue;
    if (pRow == NULL) {
      pRow = new VisibleLayoutItem_t;
      layout.m_arrRows.Add(pRow);
    }
    CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
    pRow->m_arrBars.Add(pExtBar);
    ++layout.m_nVisibleBars;
  }
  for (INT_PTR r = 0; r < layout.m_arrRows.GetSize(); ++r) {
    VisibleLayoutItem_t* pItem = layout.m_arrRows[r];
    if (pItem->m_arrBars.GetSize() == 0) continue;
    int nMinAcrossOfRow = 0, nMinLengthSum = 0;
    for (INT_PTR b = 0; b < pItem->m_arrBars.GetSize(); ++b) {
      CExtControlBar* pBar = pItem->m_arrBars[b];
      const CSize& size = bHorz ? pBar->m_sizeDockedH : pBar->m_sizeDockedV;
      const int nAlong = bHorz ? size.cx : size.cy;
      const int nAcross = bHorz ? size.cy : size.cx;
      const int nMinAcross = bHorz ? pBar->GetMinHeight() : pBar->GetMinWidth();
      const int nMinAlong = bHorz ? pBar->GetMinWidth() : pBar->GetMinHeight();
      if (b == 0) {
        pItem->m_nRowExtent = nAcross;
        pItem->m_nRowMinExtent = nMinAcross;
        nMinAcrossOfRow = nMinAcross;
      } else {
        nMinAcrossOfRow = std::min(nMinAcrossOfRow, nMinAcross);
      }
      pItem->m_nRowLength += nAlong;
      nMinLengthSum += nMinAlong;
    }
    layout.m_nTotalExtent += pItem->m_nRowExtent;
    layout.m_nTotalMinExtent += nMinAcrossOfRow;
    layout.m_nMaxMinLength = std::max(layout.m_nMaxMinLength, nMinLengthSum);
  }
}

void CExtDockDynBar::DistributeLayout(VisibleLayout_t& layout) {
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.Width() <= 0 || rcClient.Height() <= 0) return;
  const bool bHorz = IsHorz();
  // Sizes out of the bars, shared, and back.
  std::vector<DynLayout::Row> rows;
  for (INT_PTR r = 0; r < layout.m_arrRows.GetSize(); ++r) {
    VisibleLayoutItem_t* pItem = layout.m_arrRows[r];
    DynLayout::Row row;
    row.nExtent = pItem->m_nRowExtent;
    row.nMinExtent = pItem->m_nRowMinExtent;
    for (INT_PTR b = 0; b < pItem->m_arrBars.GetSize(); ++b) {
      CExtControlBar* pBar = pItem->m_arrBars[b];
      const CSize& size = bHorz ? pBar->m_sizeDockedH : pBar->m_sizeDockedV;
      DynLayout::Bar bar;
      bar.nAlong = bHorz ? size.cx : size.cy;
      bar.nAcross = bHorz ? size.cy : size.cx;
      bar.nMinAlong = bHorz ? pBar->GetMinWidth() : pBar->GetMinHeight();
      bar.nMinAcross = bHorz ? pBar->GetMinHeight() : pBar->GetMinWidth();
      bar.bResetPending = pBar->IsLayoutResetPending();
      row.bars.push_back(bar);
    }
    rows.push_back(row);
  }
  DynLayout::DistributeAcross(rows, bHorz ? rcClient.Height() : rcClient.Width());
  for (DynLayout::Row& row : rows) DynLayout::DistributeAlong(row, bHorz ? rcClient.Width() : rcClient.Height());

  HDWP hDWP = ::BeginDeferWindowPos(layout.m_nVisibleBars);
  int x = 0, y = 0;
  for (INT_PTR r = 0; r < layout.m_arrRows.GetSize(); ++r) {
    VisibleLayoutItem_t* pItem = layout.m_arrRows[r];
    const DynLayout::Row& row = rows[static_cast<size_t>(r)];
    for (INT_PTR b = 0; b < pItem->m_arrBars.GetSize(); ++b) {
      CExtControlBar* pBar = pItem->m_arrBars[b];
      const DynLayout::Bar& bar = row.bars[static_cast<size_t>(b)];
      CSize& size = bHorz ? pBar->m_sizeDockedH : pBar->m_sizeDockedV;
      size = bHorz ? CSize(bar.nAlong, bar.nAcross) : CSize(bar.nAcross, bar.nAlong);
      if (hDWP != NULL)
        hDWP = ::DeferWindowPos(hDWP, pBar->m_hWnd, NULL, x, y, size.cx, size.cy,
                                SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                                    SWP_NOOWNERZORDER);
      if (hDWP == NULL) ::MoveWindow(pBar->m_hWnd, x, y, size.cx, size.cy, TRUE);
      if (bHorz)
        x += size.cx;
      else
        y += size.cy;
    }
    if (!row.bars.empty()) {
      if (bHorz) {
        y += row.bars[0].nAcross;
        x = 0;
      } else {
        x += row.bars[0].nAcross;
        y = 0;
      }
    }
  }
  if (hDWP != NULL) ::EndDeferWindowPos(hDWP);
  for (INT_PTR r = 0; r < layout.m_arrRows.GetSize(); ++r) {
    VisibleLayoutItem_t* pItem = layout.m_arrRows[r];
    for (INT_PTR b = 0; b < pItem->m_arrBars.GetSize(); ++b) {
      pItem->m_arrBars[b]->SetLayoutResetPending(false);
      pItem->m_arrBars[b]->RepositionChildWindow(-1, -1, true);
    }
  }
}

CSize CExtDockDynBar::CalcFixedLayout(BOOL bStretch, BOOL /*bHorz*/) {
  VisibleLayout_t layout;
  BuildVisibleLayout(layout);
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  bool bHasBars = false;
  for (INT_PTR r = 0; r < layout.m_arrRows.GetSize(); ++r)
    if (layout.m_arrRows[r]->m_arrBars.GetSize() > 0) bHasBars = true;
  if (bHasBars && bStretch && rcWnd.Width() > 0 && rcWnd.Height() > 0) DistributeLayout(layout);
  return rcWnd.Size();
}

void CExtDockDynBar::PropagateDynamicLayout() {
  if (IsDynamicLayoutSuspended() || (m_nPropagationGuard & 0x01) != 0) return;
  m_nPropagationGuard |= 0x01;
  CalcFixedLayout(TRUE, IsHorz());
  m_nPropagationGuard &= ~BYTE(0x01);
  CExtDockBar::PropagateDynamicLayout();
}

void CExtDockDynBar::SuspendDynamicLayout(bool bSuspend) {
  CExtDockBar::SuspendDynamicLayout(bSuspend);
  // The dock bar holding the container waits too.
  CWnd* pContainer = GetParent();
  if (pContainer != NULL && pContainer->IsKindOf(RUNTIME_CLASS(CControlBar))) {
    CDockBar* pOuter = static_cast<CControlBar*>(pContainer)->m_pDockBar;
    if (pOuter != NULL && pOuter->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
      static_cast<CExtDockBar*>(pOuter)->SuspendDynamicLayout(bSuspend);
  }
}

CExtDynAutoHideArea* CExtDockDynBar::AutoHideAreaOfSide() {
  CWnd* pContainer = GetParent();
  if (pContainer != NULL && pContainer->IsKindOf(RUNTIME_CLASS(CControlBar))) {
    CDockBar* pOuter = static_cast<CControlBar*>(pContainer)->m_pDockBar;
    if (pOuter != NULL && pOuter->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
      return static_cast<CExtDockBar*>(pOuter)->AutoHideAreaOfSide();
  }
  return NULL;
}

LRESULT CExtDockDynBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE) {
    const LRESULT lResult = CExtDockBar::WindowProc(message, wParam, lParam);
    // The frame's walks over its bars (rings looked up by id) must not meet
    // a container's inner dock bar.
    if ((m_nDynFlags & 0x01) == 0 && m_pDockSite != NULL) {
      m_pDockSite->RemoveControlBar(this);
      m_nDynFlags |= 0x01;
    }
    // The bars follow the container's new size at once: the frame's layout
    // pass moves the container after its dock bar has propagated.
    if (LOWORD(lParam) > 0 && HIWORD(lParam) > 0) PropagateDynamicLayout();
    return lResult;
  }
  return CExtDockBar::WindowProc(message, wParam, lParam);
}

void CExtDockDynBar::LeaveFrameBarList() {
  if ((m_nDynFlags & 0x01) != 0) return;
  CFrameWnd* pSite = m_pDockSite;
  if (pSite == NULL) {
    CWnd* pParent = GetParent();
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CControlBar)))
      pSite = static_cast<CControlBar*>(pParent)->m_pDockSite;
  }
  if (pSite != NULL) pSite->RemoveControlBar(this);
  m_nDynFlags |= 0x01;
}

void CExtDockDynBar::RecalcDynamicLayout() {
  if (IsDynamicLayoutSuspended() || m_hWnd == NULL) return;
  CWnd* pParent = GetParent();
  CExtDynControlBar* pContainer =
      pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtDynControlBar))
          ? static_cast<CExtDynControlBar*>(pParent)
          : NULL;
  if (pContainer == NULL) {
    CExtDockBar::RecalcDynamicLayout();
    return;
  }
  if (GetDockedCount() > 0) {
    bool bPrevEntry = false, bPrevBar = false;
    for (INT_PTR i = 1; i < m_arrBars.GetSize(); ++i) {
      void* pEntry = m_arrBars[i];
      if (pEntry == NULL) continue;
      const bool bBar = !IsPlaceholder(pEntry);
      if ((bBar && bPrevEntry) || (!bBar && bPrevBar)) {
        CExtDockBar::RecalcDynamicLayout();
        return;
      }
      bPrevEntry = true;
      bPrevBar = bPrevBar || bBar;
    }
  }
  // One bar or none is left: the container goes.
  CFrameWnd* pMiniFrame = NULL;
  if (CFrameWnd* pFrame = GetParentFrame())
    if (pFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd))) pMiniFrame = pFrame;
  CFrameWnd* pSite = pContainer->m_pDockSite;
  CDockBar* pOuter = pContainer->m_pDockBar;
  const HWND hWndOuter = pOuter != NULL ? pOuter->m_hWnd : NULL;
  if (pMiniFrame != NULL) pMiniFrame->DelayRecalcLayout(TRUE);
  CControlBar* pSole = NULL;
  for (INT_PTR i = 1; i < m_arrBars.GetSize() && pSole == NULL; ++i) pSole = GetDockedControlBar(static_cast<int>(i));
  if (pSole == NULL) {
    pContainer->m_pDockBar = NULL;
    LeaveFrameBarList();
    if (pOuter != NULL && ::IsWindow(hWndOuter)) pOuter->RemoveControlBar(pContainer, -1, 0);
    if (pSite != NULL && pMiniFrame == NULL) pSite->DelayRecalcLayout(TRUE);
    pContainer->DestroyWindow();
    return;
  }
  if (pOuter != NULL && ::IsWindow(hWndOuter)) {
    const int nPos = pOuter->FindBar(pContainer);
    if (nPos > 0) pOuter->m_arrBars[nPos] = pSole;
  }
  pSole->m_pDockBar = pOuter;
  const DWORD dwAlign = pContainer->m_dwStyle & CBRS_ALIGN_ANY;
  if (pSole->IsKindOf(RUNTIME_CLASS(CExtControlBar))) {
    CExtControlBar* pExtSole = static_cast<CExtControlBar*>(pSole);
    if (!pExtSole->IsFixedSizeBar()) {
      CRect rcContainer;
      pContainer->GetWindowRect(&rcContainer);
      if ((dwAlign & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0)
        pExtSole->m_sizeDockedH = rcContainer.Size();
      else
        pExtSole->m_sizeDockedV = rcContainer.Size();
      pSole->m_dwStyle = (pSole->m_dwStyle & ~DWORD(CBRS_ALIGN_ANY)) | dwAlign | CBRS_BORDER_ANY;
    }
  }
  m_arrBars.RemoveAll();
  m_arrBars.Add(NULL);
  if (pOuter != NULL && ::IsWindow(hWndOuter)) {
    pSole->SetParent(pOuter);
    if (pOuter->m_bFloating) pSole->m_dwStyle |= CBRS_FLOATING;
  }
  LeaveFrameBarList();
  pContainer->m_pDockBar = NULL;
  pContainer->DestroyWindow();
  if (pSite != NULL && pMiniFrame == NULL) pSite->DelayRecalcLayout(TRUE);
  if (pOuter != NULL && ::IsWindow(hWndOuter) && pOuter->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
    static_cast<CExtDockBar*>(pOuter)->PropagateDynamicLayout();
}

// CExtDockDynTabBar ---------------------------------------------------------------------

CExtDockDynTabBar::CExtDockDynTabBar() {}

CExtDynTabControlBar* CExtDockDynTabBar::GetContainer() const {
  if (m_hWnd == NULL) return NULL;
  CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
  return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))
             ? static_cast<CExtDynTabControlBar*>(pParent)
             : NULL;
}

void CExtDockDynTabBar::CollectVisibleLayoutRows(CArray<CExtControlBar*, CExtControlBar*>& arrBars) {
  CExtDynTabControlBar* pContainer = GetContainer();
  if (pContainer == NULL) {
    CExtDockDynBar::CollectVisibleLayoutRows(arrBars);
    return;
  }
  for (int i = 0; i < pContainer->GetTabCount(); ++i)
    if (CExtControlBar* pPage = pContainer->GetPageBar(i, true)) arrBars.Add(pPage);
}

CSize CExtDockDynTabBar::LayoutPages(bool bReposition) {
  CRect rcWnd(0, 0, 0, 0);
  if (m_hWnd == NULL) return CSize(0, 0);
  GetWindowRect(&rcWnd);
  CRect rcClient;
  GetClientRect(&rcClient);
  CArray<CExtControlBar*, CExtControlBar*> arrPages;
  for (int i = 1; i < m_arrBars.GetSize(); ++i) {
    CControlBar* pBar = GetDockedControlBar(i);
    if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)) && pBar->GetSafeHwnd() != NULL)
      arrPages.Add(static_cast<CExtControlBar*>(pBar));
  }
  if (arrPages.GetSize() == 0) return rcWnd.Size();
  HDWP hDWP = ::BeginDeferWindowPos(static_cast<int>(arrPages.GetSize()));
  for (INT_PTR i = 0; i < arrPages.GetSize() && hDWP != NULL; ++i) {
    CExtControlBar* pPage = arrPages[i];
    // Pages overlap: a page below must not paint over the selected one.
    if ((pPage->GetStyle() & WS_CLIPSIBLINGS) == 0) pPage->ModifyStyle(0, WS_CLIPSIBLINGS);
    if (bReposition) pPage->ModifyTrackingFlags(0, CExtControlBar::TRACK_UPDATING_LAYOUT);
    hDWP = ::DeferWindowPos(hDWP, pPage->m_hWnd, NULL, rcClient.left, rcClient.top,
                            rcClient.Width(), rcClient.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  }
  if (hDWP != NULL) ::EndDeferWindowPos(hDWP);
  if (bReposition) {
    for (INT_PTR i = 0; i < arrPages.GetSize(); ++i) {
      arrPages[i]->ModifyTrackingFlags(CExtControlBar::TRACK_UPDATING_LAYOUT, 0);
      arrPages[i]->RepositionChildWindow(-1, -1, true);
    }
  }
  return rcWnd.Size();
}

void CExtDockDynTabBar::SyncPageSizes(bool bCopySizes, bool bEnsureSelection) {
  CExtDynTabControlBar* pContainer = GetContainer();
  if (pContainer == NULL) return;
  if (bCopySizes) {
    for (int i = 1; i < m_arrBars.GetSize(); ++i) {
      CControlBar* pBar = GetDockedControlBar(i);
      if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar))) continue;
      CExtControlBar* pPage = static_cast<CExtControlBar*>(pBar);
      pPage->m_sizeDockedH = pContainer->m_sizeDockedH;
      pPage->m_sizeDockedV = pContainer->m_sizeDockedV;
      pPage->m_sizeFloated = pContainer->m_sizeFloated;
    }
  }
  if (bEnsureSelection) pContainer->EnsureSelection();
}

CSize CExtDockDynTabBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/) {
  return LayoutPages(false);
}

void CExtDockDynTabBar::PropagateDynamicLayout() {
  if (IsDynamicLayoutSuspended()) return;
  CExtDockDynBar::PropagateDynamicLayout();
  SyncPageSizes(true, false);
}

void CExtDockDynTabBar::RecalcDynamicLayout() {
  if (IsDynamicLayoutSuspended()) return;
  const HWND hWndOwn = m_hWnd;
  CExtDockDynBar::RecalcDynamicLayout();
  if (!::IsWindow(hWndOwn) || CWnd::FromHandlePermanent(hWndOwn) != this) return;
  if (CExtDynTabControlBar* pContainer = GetContainer()) pContainer->EnsureSelection();
}

BOOL CExtDockDynTabBar::PreTranslateMessage(MSG* pMsg) {
  if (CExtDynTabControlBar* pContainer = GetContainer())
    if (pContainer->PreTranslateMessage(pMsg)) return TRUE;
  return CExtDockDynBar::PreTranslateMessage(pMsg);
}
