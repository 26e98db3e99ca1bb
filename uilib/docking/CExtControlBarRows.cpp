// CExtControlBar: sizes for the dock bar's layout, the row layout of the
// first resizable bar of a row, and walking a row.
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynControlBar.h"

#include <algorithm>
#include <vector>

#include "uilib/docking/CExtBarRowMath.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {
bool IsResizableLibraryBar(CControlBar* pBar) {
  return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)) &&
         !static_cast<CExtControlBar*>(pBar)->IsFixedSizeBar();
}

// The entry range [nFirst, nEnd) of the row holding nPos (NULLs excluded).
void RowRangeAt(const CDockBar* pDockBar, int nPos, int& nFirst, int& nEnd) {
  nFirst = nPos;
  while (nFirst > 0 && pDockBar->m_arrBars.GetData()[nFirst - 1] != NULL) --nFirst;
  nEnd = nPos;
  while (nEnd < pDockBar->m_arrBars.GetSize() && pDockBar->m_arrBars.GetData()[nEnd] != NULL)
    ++nEnd;
}

// The length of the bar along its row and the thickness across it.
LONG& LengthOf(CExtControlBar* pBar, bool bHorz) {
  return bHorz ? pBar->m_sizeDockedH.cx : pBar->m_sizeDockedV.cy;
}
LONG& ThicknessOf(CExtControlBar* pBar, bool bHorz) {
  return bHorz ? pBar->m_sizeDockedH.cy : pBar->m_sizeDockedV.cx;
}
int MinLengthOf(const CExtControlBar* pBar, bool bHorz) {
  return bHorz ? pBar->GetMinWidth() : pBar->GetMinHeight();
}
int WindowLength(CControlBar* pBar, bool bHorz) {
  CRect rc;
  pBar->GetWindowRect(&rc);
  return bHorz ? rc.Width() : rc.Height();
}
}  // namespace

int CExtControlBar::GetMinWidth() const {
  int nMin = m_nNcWidth + m_rcLeadingSplitter.Width();
  if ((m_nStateFlagsEx & STATE_CAPTION_ON_TOP) != 0) nMin = std::max(nMin, 10);
  return nMin;
}

int CExtControlBar::GetMinHeight() const { return m_nNcHeight + m_rcLeadingSplitter.Height(); }

bool CExtControlBar::IsLiveDragEnabled() const {
  int nStyle = g_nDockingStyle;
  if (nStyle == -1) nStyle = g_PaintManager->GetDefaultDockingMode();
  return nStyle == 1;
}

bool CExtControlBar::IsLiveRowResizeEnabled() const {
  int nStyle = g_nDockingStyle;
  if (nStyle == -1) nStyle = g_PaintManager->GetDefaultDockingMode();
  return nStyle != 1 && IsLiveDragEnabled();
}

bool CExtControlBar::IsLiveSplitterMoveEnabled() const { return IsLiveRowResizeEnabled(); }

CSize CExtControlBar::CalcSizeForMode(bool bHorz) const {
  if (IsInFloatingFrame()) return m_sizeFloated;
  CExtControlBar* pThis = const_cast<CExtControlBar*>(this);
  if (bHorz) {
    // The minimum width stands for this thickness too.
    pThis->m_sizeDockedH.cy = std::max<LONG>(m_sizeDockedH.cy, GetMinWidth());
    return m_sizeDockedH;
  }
  pThis->m_sizeDockedV.cx = std::max<LONG>(m_sizeDockedV.cx, GetMinHeight());
  return m_sizeDockedV;
}

CSize CExtControlBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL bHorz) {
  return CalcSizeForMode(bHorz != FALSE);
}

CSize CExtControlBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
  const bool bDockedRequest = (dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0;
  if (!bDockedRequest || IsInFloatingFrame()) {
    if (nLength > 0) {
      if ((dwMode & LM_LENGTHY) != 0)
        m_sizeFloated.cy = nLength;
      else
        m_sizeFloated.cx = nLength;
    }
    if ((dwMode & (LM_MRUWIDTH | LM_COMMIT)) != 0) return m_sizeFloated;
    return CalcSizeForMode((dwMode & LM_HORZ) != 0);
  }
  if (nLength < 0 && m_pDockBar != NULL && !m_pDockBar->m_bLayoutQuery)
    LayoutRow((dwMode & LM_HORZ) != 0);
  return CalcSizeForMode((dwMode & LM_HORZ) != 0);
}

void CExtControlBar::LayoutRow(bool bHorz) {
  CDockBar* pDockBar = m_pDockBar;
  CRect rcLayout = pDockBar->m_rectLayout;
  if (rcLayout.IsRectEmpty()) pDockBar->GetClientRect(&rcLayout);
  int nAvail = bHorz ? rcLayout.Width() : rcLayout.Height();
  if (nAvail <= 0) nAvail = 3;

  const int nPos = pDockBar->FindBar(this);
  if (nPos <= 0) return;
  int nFirst = 0, nEnd = 0;
  RowRangeAt(pDockBar, nPos, nFirst, nEnd);

  // Only the first visible resizable bar of a row lays the row out.
  std::vector<int> positions;  // visible bars of the row, in order
  int nThickness = 0;
  for (int i = nFirst; i < nEnd; ++i) {
    CControlBar* pBar = pDockBar->GetDockedControlBar(i);
    if (pBar == NULL || !pBar->IsVisible()) continue;
    if (IsResizableLibraryBar(pBar)) {
      if (i < nPos) return;
      nThickness = std::max<int>(nThickness, ThicknessOf(static_cast<CExtControlBar*>(pBar), bHorz));
    }
    positions.push_back(i);
  }
  if (positions.empty()) return;
  if (positions.size() == 1) {
    LengthOf(this, bHorz) = std::max(nAvail, MinLengthOf(this, bHorz));
  } else {
    std::vector<BarRowMath::Bar> bars;
    for (int i : positions) {
      CControlBar* pBar = pDockBar->GetDockedControlBar(i);
      BarRowMath::Bar bar = {};
      bar.bResizable = IsResizableLibraryBar(pBar);
      if (bar.bResizable) {
        CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
        bar.nLength = static_cast<int>(LengthOf(pExtBar, bHorz));
        bar.nMin = MinLengthOf(pExtBar, bHorz);
      } else {
        bar.nLength = WindowLength(pBar, bHorz);
      }
      bars.push_back(bar);
    }
    // The running sum starts at two border widths, as the dock bar's rows
    // overlap by them.
    const int nOverflow =
        BarRowMath::FindOverflow(bars, nAvail, bHorz ? AfxGetBorder2Y() : AfxGetBorder2X());
    for (size_t k = 0; k < bars.size(); ++k) {
      CControlBar* pBar = pDockBar->GetDockedControlBar(positions[k]);
      if (bars[k].bResizable) LengthOf(static_cast<CExtControlBar*>(pBar), bHorz) = bars[k].nLength;
    }
    if (nOverflow >= 0) {
      const int nAt = positions[static_cast<size_t>(nOverflow)];
      if (nAt < nPos) {
        // The rest of the row becomes a new row.
        pDockBar->m_arrBars.InsertAt(nAt + 1, static_cast<void*>(NULL));
        return;
      }
      if (nAt == nPos) {
        LengthOf(this, bHorz) = std::max(nAvail, MinLengthOf(this, bHorz));
        positions.resize(1);
        // Bars after it would overflow: they start a new row.
        if (nPos + 1 < nEnd) pDockBar->m_arrBars.InsertAt(nPos + 1, static_cast<void*>(NULL));
      } else {
        pDockBar->m_arrBars.InsertAt(nAt, static_cast<void*>(NULL));
        positions.resize(static_cast<size_t>(nOverflow));
        bars.resize(static_cast<size_t>(nOverflow));
      }
    }
    if (positions.size() > 1) {
      BarRowMath::SpreadLength(bars, nAvail);
      for (size_t k = 0; k < positions.size(); ++k) {
        CControlBar* pBar = pDockBar->GetDockedControlBar(positions[k]);
        if (!bars[k].bResizable) continue;
        CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
        LengthOf(pExtBar, bHorz) = bars[k].nLength;
        ThicknessOf(pExtBar, bHorz) = nThickness;
      }
    }
  }

  // Placement along the row, each bar keeping its place across it.
  HDWP hDWP = ::BeginDeferWindowPos(static_cast<int>(positions.size()));
  int nRunning = 0;
  for (int i : positions) {
    CControlBar* pBar = pDockBar->GetDockedControlBar(i);
    CRect rcBar;
    pBar->GetWindowRect(&rcBar);
    pDockBar->ScreenToClient(&rcBar);
    CSize size = rcBar.Size();
    if (IsResizableLibraryBar(pBar)) {
      CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
      size = bHorz ? pExtBar->m_sizeDockedH : pExtBar->m_sizeDockedV;
    }
    const CRect rcNew = bHorz ? CRect(CPoint(nRunning, rcBar.top), size)
                              : CRect(CPoint(rcBar.left, nRunning), size);
    nRunning += bHorz ? size.cx : size.cy;
    if (rcNew == rcBar) continue;
    if (hDWP != NULL)
      hDWP = ::DeferWindowPos(hDWP, pBar->m_hWnd, NULL, rcNew.left, rcNew.top, rcNew.Width(),
                              rcNew.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    if (hDWP == NULL)
      ::SetWindowPos(pBar->m_hWnd, NULL, rcNew.left, rcNew.top, rcNew.Width(), rcNew.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
  if (hDWP != NULL) ::EndDeferWindowPos(hDWP);
}

void CExtControlBar::ShowHiddenContainer() {
  if (m_pDockBar == NULL || m_pDockSite == NULL || !IsVisible() ||
      !m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynBar)))
    return;
  CWnd* pContainer = m_pDockBar->GetParent();
  // Nothing says when a hidden container comes back; without this a bar
  // shown in it would stay out of sight.
  if (pContainer != NULL && pContainer->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)) &&
      (pContainer->GetStyle() & WS_VISIBLE) == 0)
    m_pDockSite->ShowControlBar(static_cast<CExtDynControlBar*>(pContainer), TRUE, TRUE);
}

void CExtControlBar::RedistributeRowSpace() {
  ShowHiddenContainer();
  // A page of a tabbed container shown or hidden: its container's tabs
  // follow (moves alone change nothing there).
  if (CExtDynTabControlBar* pContainer = GetTabbedContainer()) {
    if (pContainer != this) {
      const int nIndex = pContainer->GetBarTabIndex(this);
      const CExtTabWnd::TAB_ITEM_INFO* pTii = pContainer->GetTabStrip()->GetItem(nIndex);
      const bool bShown = IsVisible() && ShowsContainerTab();
      if (pTii != NULL && bShown != pTii->IsVisible()) pContainer->OnPageVisibilityChanged(this);
      return;
    }
  }
  if (m_pDockBar == NULL || m_pDockSite == NULL || IsAutoHidden() || IsFixedSizeBar() ||
      IsFixedSizeLayout() || !m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
    return;
  const UINT nSide = GetDockSideId();
  if (nSide < AFX_IDW_DOCKBAR_TOP || nSide > AFX_IDW_DOCKBAR_BOTTOM) return;
  const bool bHorz = nSide == AFX_IDW_DOCKBAR_TOP || nSide == AFX_IDW_DOCKBAR_BOTTOM;
  if (!IsVisible()) {
    m_nRedistributionHint = LengthOf(this, bHorz);
    return;
  }
  const int nHint = m_nRedistributionHint;
  m_nRedistributionHint = 0;
  if (nHint == 0) return;
  const int nPos = m_pDockBar->FindBar(this);
  if (nPos <= 0) return;
  int nFirst = 0, nEnd = 0;
  RowRangeAt(m_pDockBar, nPos, nFirst, nEnd);
  std::vector<CExtControlBar*> others;
  std::vector<BarRowMath::Bar> bars;
  for (int i = nFirst; i < nEnd; ++i) {
    CControlBar* pBar = m_pDockBar->GetDockedControlBar(i);
    if (pBar == this || !IsResizableLibraryBar(pBar) || !pBar->IsVisible()) continue;
    CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
    others.push_back(pExtBar);
    bars.push_back({static_cast<int>(LengthOf(pExtBar, bHorz)), MinLengthOf(pExtBar, bHorz), true});
  }
  BarRowMath::TakeInTurn(bars, nHint);
  for (size_t k = 0; k < others.size(); ++k) LengthOf(others[k], bHorz) = bars[k].nLength;
}

void CExtControlBar::MakeRoomInRow() {
  if (IsVisible()) return;
  if (m_pDockSite != NULL && !IsSideDocked() && GetParentFrame() != NULL) return;
  if (m_pDockBar == NULL) return;
  const UINT nSide = GetDockSideId();
  const bool bHorz = nSide == AFX_IDW_DOCKBAR_TOP || nSide == AFX_IDW_DOCKBAR_BOTTOM;
  const int nPos = m_pDockBar->FindBar(this);
  if (nPos <= 0) return;
  int nFirst = 0, nEnd = 0;
  RowRangeAt(m_pDockBar, nPos, nFirst, nEnd);
  std::vector<CExtControlBar*> others;
  std::vector<BarRowMath::Bar> bars;
  for (int i = nFirst; i < nEnd; ++i) {
    CControlBar* pBar = m_pDockBar->GetDockedControlBar(i);
    if (pBar == this || !IsResizableLibraryBar(pBar) || !pBar->IsVisible() ||
        static_cast<CExtControlBar*>(pBar)->IsFixedSizeLayout())
      continue;
    CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
    others.push_back(pExtBar);
    bars.push_back({static_cast<int>(LengthOf(pExtBar, bHorz)), MinLengthOf(pExtBar, bHorz), true});
  }
  LONG& nLength = LengthOf(this, bHorz);
  if (nLength == 0) nLength = MinLengthOf(this, bHorz);
  if (others.empty()) return;
  BarRowMath::TakeInTurn(bars, static_cast<int>(nLength));
  for (size_t k = 0; k < others.size(); ++k) LengthOf(others[k], bHorz) = bars[k].nLength;
  for (CExtControlBar* pOther : others) {
    if (ThicknessOf(pOther, bHorz) > 0) {
      ThicknessOf(this, bHorz) = ThicknessOf(pOther, bHorz);
      break;
    }
  }
}

void CExtControlBar::ExpandInRow() {
  if (m_pDockBar == NULL || m_hWnd == NULL || !IsSideDocked()) return;
  const UINT nSide = GetDockSideId();
  if (nSide < AFX_IDW_DOCKBAR_TOP || nSide > AFX_IDW_DOCKBAR_BOTTOM) return;
  const bool bHorz = nSide == AFX_IDW_DOCKBAR_TOP || nSide == AFX_IDW_DOCKBAR_BOTTOM;
  const int nPos = m_pDockBar->FindBar(this);
  if (nPos <= 0) return;
  int nFirst = 0, nEnd = 0;
  RowRangeAt(m_pDockBar, nPos, nFirst, nEnd);
  std::vector<CExtControlBar*> others;
  for (int i = nFirst; i < nEnd; ++i) {
    CControlBar* pBar = m_pDockBar->GetDockedControlBar(i);
    // Hidden bars keep the length they come back with.
    if (pBar == this || !IsResizableLibraryBar(pBar) || !pBar->IsVisible()) continue;
    others.push_back(static_cast<CExtControlBar*>(pBar));
  }
  if (others.empty()) return;
  LONG nFreed = 0;
  for (CExtControlBar* pOther : others) {
    LONG& nLength = LengthOf(pOther, bHorz);
    const LONG nMin = MinLengthOf(pOther, bHorz);
    if (nLength > nMin) {
      nFreed += nLength - nMin;
      nLength = nMin;
    }
  }
  LengthOf(this, bHorz) += nFreed;
  if (CFrameWnd* pFrame = GetParentFrame()) pFrame->RecalcLayout();
}

// Walking a row ------------------------------------------------------------------------

CControlBar* CExtControlBar::FindRowNeighbour(CControlBar* pBar, bool bForward, bool bLibraryOnly,
                                              bool bResizableOnly) {
  if (pBar == NULL || pBar->m_pDockBar == NULL) return NULL;
  CDockBar* pDockBar = pBar->m_pDockBar;
  const int nPos = pDockBar->FindBar(pBar);
  if (nPos < 0) return NULL;
  const int nCount = static_cast<int>(pDockBar->m_arrBars.GetSize());
  for (int i = bForward ? nPos + 1 : nPos - 1; i >= 0 && i < nCount; bForward ? ++i : --i) {
    if (pDockBar->m_arrBars[i] == NULL) return NULL;
    CControlBar* pOther = pDockBar->GetDockedControlBar(i);
    if (pOther == NULL) continue;
    const bool bLibrary = pOther->IsKindOf(RUNTIME_CLASS(CExtControlBar));
    if (bLibraryOnly && !bLibrary) continue;
    if (bResizableOnly && (!bLibrary || static_cast<CExtControlBar*>(pOther)->IsFixedSizeBar()))
      continue;
    return pOther;
  }
  return NULL;
}

CControlBar* CExtControlBar::FindRowEnd(CControlBar* pBar, bool bLast, bool bLibraryOnly,
                                        bool bResizableOnly) {
  CControlBar* pEnd = pBar;
  for (CControlBar* p = FindRowNeighbour(pBar, bLast, bLibraryOnly, bResizableOnly); p != NULL;
       p = FindRowNeighbour(p, bLast, bLibraryOnly, bResizableOnly))
    pEnd = p;
  return pEnd;
}
