// CExtControlBar: the placement record bars keep in the rows of an outer dock
// bar, and a bar's dock row and its neighbouring rows.
#include "uilib/docking/CExtControlBar.h"

#include "uilib/docking/CExtDockOuterBar.h"

// The placement record ------------------------------------------------------------------------

CExtControlBar::OuterDockPlacement_t::OuterDockPlacement_t()
    : m_nOrder(0), m_nLeft(0), m_nTop(0), m_nRight(0), m_nBottom(0), m_nPreferredWidth(0),
      m_nPreferredHeight(0), m_nFlag(1) {}

void CExtControlBar::OuterDockPlacement_t::Assign(const OuterDockPlacement_t& other) {
  m_nOrder = other.m_nOrder;
  m_nLeft = other.m_nLeft;
  m_nTop = other.m_nTop;
  m_nRight = other.m_nRight;
  m_nBottom = other.m_nBottom;
  m_nPreferredWidth = other.m_nPreferredWidth;
  m_nPreferredHeight = other.m_nPreferredHeight;
  m_nFlag = other.m_nFlag;
}

void CExtControlBar::OuterDockPlacement_t::Reset() {
  m_nOrder = 0;
  m_nLeft = m_nTop = m_nRight = m_nBottom = 0;
  m_nPreferredWidth = m_nPreferredHeight = 0;
  m_nFlag = 1;
}

void CExtControlBar::OuterDockPlacement_t::SetRect(const RECT& rc) {
  m_nLeft = rc.left;
  m_nTop = rc.top;
  m_nRight = rc.right;
  m_nBottom = rc.bottom;
}

void CExtControlBar::ResetOuterDockPlacement() {
  if (OuterDockPlacement_t* pRecord = GetOuterDockPlacement()) pRecord->Reset();
}

void CExtControlBar::SaveOuterDockPlacement() {
  if (GetOuterDockPlacement() == NULL || m_pDockBar == NULL ||
      !m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar)))
    return;
  static_cast<CExtDockOuterBar*>(m_pDockBar)->SaveBarOrder(this);
}

// Rows ---------------------------------------------------------------------------------------

namespace {

// The entry range [nFirst, nEnd) of the row holding nPos (NULLs excluded).
void RowRange(const CDockBar* pDockBar, int nPos, int& nFirst, int& nEnd) {
  nFirst = nPos;
  while (nFirst > 0 && pDockBar->m_arrBars[nFirst - 1] != NULL) --nFirst;
  nEnd = nPos;
  while (nEnd < pDockBar->m_arrBars.GetSize() && pDockBar->m_arrBars[nEnd] != NULL) ++nEnd;
}

void CollectRange(const CDockBar* pDockBar, int nFirst, int nEnd, const CControlBar* pSelf,
                  CArray<CControlBar*, CControlBar*>& arrBars, CRect* pRect, int* pnIndex,
                  bool* pbHasResizable, bool* pbRowFull) {
  arrBars.RemoveAll();
  CRect rcAll(0, 0, 0, 0);
  bool bResizable = false, bFills = false;
  int nIndex = -1, nLength = 0;
  const UINT nID = static_cast<UINT>(::GetDlgCtrlID(pDockBar->m_hWnd));
  const bool bHorz = nID == AFX_IDW_DOCKBAR_TOP || nID == AFX_IDW_DOCKBAR_BOTTOM;
  for (int i = nFirst; i < nEnd; ++i) {
    CControlBar* pBar = pDockBar->GetDockedControlBar(i);
    if (pBar == NULL || !pBar->IsVisible()) continue;
    if (pBar == pSelf) nIndex = static_cast<int>(arrBars.GetSize());
    arrBars.Add(pBar);
    CRect rc;
    pBar->GetWindowRect(&rc);
    if (rcAll.IsRectEmpty())
      rcAll = rc;
    else
      rcAll.UnionRect(&rcAll, &rc);
    nLength += bHorz ? rc.Width() : rc.Height();
    if (pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar))) {
      CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
      if (!pExtBar->IsFixedSizeBar()) bResizable = true;
      if (pExtBar->FillsWholeRow()) bFills = true;
    }
  }
  CRect rcClient;
  pDockBar->GetClientRect(&rcClient);
  const int nDockLength = bHorz ? rcClient.Width() : rcClient.Height();
  if (pRect != NULL) *pRect = rcAll;
  if (pnIndex != NULL) *pnIndex = nIndex;
  if (pbHasResizable != NULL) *pbHasResizable = bResizable;
  if (pbRowFull != NULL)
    *pbRowFull = arrBars.GetSize() > 0 && (bFills || nLength >= nDockLength - 1);
}

}  // namespace

void CExtControlBar::CollectRowBars(CArray<CControlBar*, CControlBar*>& arrBars, CRect* pRect,
                                    int* pnIndex, bool* pbHasResizable, bool* pbRowFull) const {
  arrBars.RemoveAll();
  const int nPos = m_pDockBar != NULL ? m_pDockBar->FindBar(const_cast<CExtControlBar*>(this)) : -1;
  if (nPos <= 0) {
    if (pRect != NULL) pRect->SetRectEmpty();
    if (pnIndex != NULL) *pnIndex = -1;
    if (pbHasResizable != NULL) *pbHasResizable = false;
    if (pbRowFull != NULL) *pbRowFull = false;
    return;
  }
  int nFirst = 0, nEnd = 0;
  RowRange(m_pDockBar, nPos, nFirst, nEnd);
  CollectRange(m_pDockBar, nFirst, nEnd, this, arrBars, pRect, pnIndex, pbHasResizable,
               pbRowFull);
}

void CExtControlBar::CollectAdjacentRowBars(bool bNext, CArray<CControlBar*, CControlBar*>& arrBars,
                                            CRect* pRect, int* pnIndex, bool* pbHasResizable,
                                            bool* pbRowFull) const {
  arrBars.RemoveAll();
  if (pRect != NULL) pRect->SetRectEmpty();
  if (pnIndex != NULL) *pnIndex = -1;
  if (pbHasResizable != NULL) *pbHasResizable = false;
  if (pbRowFull != NULL) *pbRowFull = false;
  const int nPos = m_pDockBar != NULL ? m_pDockBar->FindBar(const_cast<CExtControlBar*>(this)) : -1;
  if (nPos <= 0) return;
  int nFirst = 0, nEnd = 0;
  RowRange(m_pDockBar, nPos, nFirst, nEnd);
  const int nSize = static_cast<int>(m_pDockBar->m_arrBars.GetSize());
  // Rows without a visible bar are passed over.
  for (;;) {
    int nAt = bNext ? nEnd + 1 : nFirst - 2;
    if (nAt <= 0 || nAt >= nSize) return;
    RowRange(m_pDockBar, nAt, nFirst, nEnd);
    if (nFirst >= nEnd) return;
    CollectRange(m_pDockBar, nFirst, nEnd, this, arrBars, pRect, pnIndex, pbHasResizable,
                 pbRowFull);
    if (arrBars.GetSize() > 0) return;
  }
}

bool CExtControlBar::IsSoleBarInRow(bool bFixedSizeOnly, bool bApplyFilter) const {
  const int nPos = m_pDockBar != NULL ? m_pDockBar->FindBar(const_cast<CExtControlBar*>(this)) : -1;
  if (nPos <= 0) return false;
  int nFirst = 0, nEnd = 0;
  RowRange(m_pDockBar, nPos, nFirst, nEnd);
  int nCount = 0;
  for (int i = nFirst; i < nEnd; ++i) {
    CControlBar* pBar = m_pDockBar->GetDockedControlBar(i);
    if (pBar == NULL || !pBar->IsVisible()) continue;
    if (bApplyFilter) {
      const bool bFixed = !pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)) ||
                          static_cast<CExtControlBar*>(pBar)->IsFixedSizeBar();
      if (bFixed != bFixedSizeOnly) continue;
    }
    ++nCount;
  }
  return nCount == 1;
}

void CExtControlBar::TakeWholeRow() {
  CDockBar* pDockBar = m_pDockBar;
  if (pDockBar == NULL) return;
  CFrameWnd* pFrame = GetDockSiteFrame();
  if (pFrame != NULL) pFrame->RecalcLayout(TRUE);
  int nPos = pDockBar->FindBar(this);
  if (nPos <= 0) return;
  if (pDockBar->m_arrBars[nPos - 1] != NULL) {
    pDockBar->m_arrBars.InsertAt(nPos, static_cast<void*>(NULL));
    ++nPos;
  }
  if (nPos + 1 >= pDockBar->m_arrBars.GetSize())
    pDockBar->m_arrBars.Add(static_cast<void*>(NULL));
  else if (pDockBar->m_arrBars[nPos + 1] != NULL)
    pDockBar->m_arrBars.InsertAt(nPos + 1, static_cast<void*>(NULL));
  const UINT nID = static_cast<UINT>(::GetDlgCtrlID(pDockBar->m_hWnd));
  if (nID == AFX_IDW_DOCKBAR_TOP || nID == AFX_IDW_DOCKBAR_BOTTOM)
    m_sizeDockedH.cx = 32767;
  else
    m_sizeDockedV.cy = 32767;
  if (pFrame != NULL) pFrame->RecalcLayout(TRUE);
}

void CExtControlBar::SwapRowWithAdjacent(CControlBar* pBar, CControlBar* pOther) {
  if (pBar == NULL || pOther == NULL || pBar->m_pDockBar == NULL ||
      pBar->m_pDockBar != pOther->m_pDockBar)
    return;
  CDockBar* pDockBar = pBar->m_pDockBar;
  const int nPos = pDockBar->FindBar(pBar), nOther = pDockBar->FindBar(pOther);
  if (nPos <= 0 || nOther <= 0) return;
  int nFirst = 0, nEnd = 0, nOtherFirst = 0, nOtherEnd = 0;
  RowRange(pDockBar, nPos, nFirst, nEnd);
  RowRange(pDockBar, nOther, nOtherFirst, nOtherEnd);
  if (nFirst == nOtherFirst) return;
  CPtrArray arrRow;
  for (int i = nFirst; i < nEnd; ++i) arrRow.Add(pDockBar->m_arrBars[i]);
  // The row and the NULL that ends it leave the array.
  pDockBar->m_arrBars.RemoveAt(nFirst, nEnd - nFirst + 1);
  if (nFirst < nOtherFirst) {
    nOtherFirst -= nEnd - nFirst + 1;
    nOtherEnd -= nEnd - nFirst + 1;
    // After the other row: behind its NULL.
    int nAt = nOtherEnd + 1;
    for (INT_PTR k = 0; k < arrRow.GetSize(); ++k) pDockBar->m_arrBars.InsertAt(nAt++, arrRow[k]);
    pDockBar->m_arrBars.InsertAt(nAt, static_cast<void*>(NULL));
  } else {
    int nAt = nOtherFirst;
    for (INT_PTR k = 0; k < arrRow.GetSize(); ++k) pDockBar->m_arrBars.InsertAt(nAt++, arrRow[k]);
    pDockBar->m_arrBars.InsertAt(nAt, static_cast<void*>(NULL));
  }
}
