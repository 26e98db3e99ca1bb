// CExtDockBar: docking bars into rows, moving them along a row, removing them
// and their placeholders.
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"

#include <algorithm>

#include "classlib/CDockContext.h"
#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {

CExtControlBar* LibraryBar(const void* pEntry) {
  if (pEntry == NULL || CDockBar::IsPlaceholder(pEntry)) return NULL;
  CControlBar* pBar = static_cast<CControlBar*>(const_cast<void*>(pEntry));
  return pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)) ? static_cast<CExtControlBar*>(pBar) : NULL;
}

bool FillsWholeFixedRow(const void* pEntry) {
  CExtControlBar* pBar = LibraryBar(pEntry);
  return pBar != NULL && pBar->IsFixedSizeLayout() && pBar->FillsWholeRow();
}

UINT IdOf(CControlBar* pBarOrId) {
  if (pBarOrId == NULL) return 0;
  if (CDockBar::IsPlaceholder(pBarOrId))
    return static_cast<UINT>(reinterpret_cast<UINT_PTR>(pBarOrId));
  return pBarOrId->GetSafeHwnd() != NULL ? static_cast<UINT>(::GetDlgCtrlID(pBarOrId->m_hWnd)) : 0;
}

// Re-parents a bar to the dock bar; a library bar's docked layout keeps
// still meanwhile.
void ReparentBar(CControlBar* pBar, CWnd* pNewParent) {
  CExtControlBar* pExtBar = LibraryBar(pBar);
  const BYTE nGuard = CExtControlBar::TRACK_UPDATING_LAYOUT;
  const bool bWasSet = pExtBar != NULL && (pExtBar->GetTrackingFlags() & nGuard) != 0;
  if (pExtBar != NULL && !bWasSet) pExtBar->ModifyTrackingFlags(0, nGuard);
  pBar->SetParent(pNewParent);
  if (pExtBar != NULL && !bWasSet) pExtBar->ModifyTrackingFlags(nGuard, 0);
}

const UINT kShowFlags = SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER |
                        SWP_NOMOVE | SWP_NOSIZE;

}  // namespace

// Styles and leaving the former place -------------------------------------------------

CDockBar* CExtDockBar::LeaveFormerDockBar(CControlBar* pBar) {
  CDockBar* pOld = pBar->m_pDockBar;
  if (pOld == NULL || pOld == this) return NULL;
  if (pOld->m_bFloating || !pOld->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
    pOld->RemoveControlBar(pBar, -1, 0);
  else
    static_cast<CExtDockBar*>(pOld)->RemoveBarFromRows(pBar, -1, 0, true);
  return pOld;
}

// Docking -------------------------------------------------------------------------------

void CExtDockBar::DockControlBarAt(CControlBar* pBar, LPCRECT lpRect, bool bApplyRect) {
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
  if (!BeginDocking(pBar, lpRect)) return;
  const bool bShow = HideForMove(pBar);

  int nPos = -1;
  if (lpRect != NULL) {
    CRect rect(*lpRect);
    ScreenToClient(&rect);
    const CPoint ptMid(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
    nPos = Insert(pBar, rect, ptMid);
    // A bar that fills a whole row keeps it to itself.
    if (nPos > 0 && FillsWholeFixedRow(m_arrBars[nPos - 1])) {
      m_arrBars.InsertAt(nPos, static_cast<void*>(NULL));
      ++nPos;
    }
    if (nPos + 1 < m_arrBars.GetSize() && FillsWholeFixedRow(m_arrBars[nPos + 1]))
      m_arrBars.InsertAt(nPos + 1, static_cast<void*>(NULL));
    pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  } else {
    m_arrBars.Add(pBar);
    m_arrBars.Add(NULL);
    pBar->SetWindowPos(NULL, -AfxGetBorder2X(), -AfxGetBorder2Y(), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  }

  if (::GetParent(pBar->m_hWnd) != m_hWnd) {
    CExtControlBar* pExtBar = LibraryBar(pBar);
    if (pExtBar != NULL && pExtBar->IsFixedSizeBar() && pExtBar->IsFixedSizeLayout()) {
      CFrameWnd* pOwnFrame = pExtBar->GetParentFrame();
      if (pOwnFrame != NULL && pOwnFrame != pExtBar->m_pDockSite) {
        pOwnFrame->ShowWindow(SW_HIDE);
        CExtPaintManager::PumpPaintMessagesAll(true, true, true);
      }
    }
    ReparentBar(pBar, this);
  }

  CDockBar* pOld = pBar->m_pDockBar;
  if (pOld == this) {
    RemoveBarFromRows(pBar, nPos, 0, true);
  } else if (pOld != NULL) {
    const int nMode = (m_bFloating && !pOld->m_bFloating) ? 1 : 0;
    if (pOld->IsKindOf(RUNTIME_CLASS(CExtDockBar))) {
      CExtDockBar* pOldExt = static_cast<CExtDockBar*>(pOld);
      pOldExt->RemoveBarFromRows(pBar, -1, nMode, false);
      if (!pOld->m_bFloating && !IsDynamicLayoutSuspended() && ::IsWindow(pOld->GetSafeHwnd()))
        pOldExt->RecalcDynamicLayout();
    } else {
      pOld->RemoveControlBar(pBar, -1, nMode);
    }
  }
  pBar->m_pDockBar = this;

  if (bShow)
    pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  else if (bApplyRect && lpRect != NULL) {
    CRect rect(*lpRect);
    ScreenToClient(&rect);
    pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                       SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
  }
  if (!m_bFloating) RemovePlaceholder(pBar, true, NULL);

  CExtControlBar* pExtBar = LibraryBar(pBar);
  if (pExtBar != NULL && pExtBar->FillsWholeRow()) {
    const int nAt = FindBar(pBar);
    if (nAt > 0) {
      const bool bBefore = m_arrBars[nAt - 1] != NULL;
      const bool bAfter = nAt + 1 < m_arrBars.GetSize() && m_arrBars[nAt + 1] != NULL;
      if (bAfter) {
        int nStart = nAt;
        if (bBefore) {
          while (nStart > 0 && m_arrBars[nStart - 1] != NULL) --nStart;
          m_arrBars.RemoveAt(nAt);
          m_arrBars.InsertAt(nStart, pBar);
        }
        m_arrBars.InsertAt(nStart + 1, static_cast<void*>(NULL));
      } else if (bBefore) {
        m_arrBars.InsertAt(nAt, static_cast<void*>(NULL));
      }
    }
  }
  if (CFrameWnd* pFrame = GetParentFrame()) pFrame->DelayRecalcLayout(TRUE);
}

void CExtDockBar::DockInNewRowBeside(CControlBar* pNeighbour, CControlBar* pBar, bool bBefore) {
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL || pNeighbour == NULL) return;
  pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  if (::GetParent(pBar->m_hWnd) != m_hWnd) ReparentBar(pBar, this);
  TakeBarStyle(pBar);

  CDockBar* pOld = NULL;
  const bool bSelf = pNeighbour == pBar;
  if (pBar->m_pDockBar == this) {
    if (!bSelf) {
      const int nOld = FindBar(pBar);
      if (nOld > 0) {
        m_arrBars.RemoveAt(nOld);
        RemoveEmptyRowAt(nOld);
      }
    }
  } else {
    pOld = LeaveFormerDockBar(pBar);
  }

  const int nNeighbour = FindBar(pNeighbour);
  if (nNeighbour > 0) {
    int nAt = nNeighbour;
    const int nLast = static_cast<int>(m_arrBars.GetSize()) - 1;
    if (bBefore) {
      while (nAt > 0 && m_arrBars[nAt] != NULL) --nAt;
    } else {
      while (nAt < nLast && m_arrBars[nAt] != NULL) ++nAt;
    }
    // A NULL and the bar in front of the entry found: a row of its own.
    m_arrBars.InsertAt(nAt, pBar);
    m_arrBars.InsertAt(nAt, static_cast<void*>(NULL));
    if (bSelf) {
      const int nOld = FindBar(pBar, nAt + 1);
      if (nOld > 0) {
        m_arrBars.RemoveAt(nOld);
        RemoveEmptyRowAt(nOld);
      }
    }
  } else {
    m_arrBars.Add(pBar);
    m_arrBars.Add(NULL);
  }
  pBar->m_pDockBar = this;
  if (pBar->m_pDockContext != NULL) pBar->m_pDockContext->m_uMRUDockID = GetDlgCtrlID();
  pBar->SetWindowPos(NULL, 0, 0, 0, 0, kShowFlags);
  PropagateDynamicLayout();
  if (pOld != NULL && pOld != this && ::IsWindow(pOld->GetSafeHwnd()) &&
      pOld->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
    static_cast<CExtDockBar*>(pOld)->PropagateDynamicLayout();
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame != NULL && !pFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)) &&
      !IsDynamicLayoutSuspended())
    CompactRings(m_pDockSite != NULL ? m_pDockSite : pFrame);
}

void CExtDockBar::DockIntoFirstOrLastRow(CControlBar* pBar, bool bFirst) {
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
  const UINT nID = static_cast<UINT>(GetDlgCtrlID());
  if (nID != AFX_IDW_DOCKBAR_RIGHT && nID != AFX_IDW_DOCKBAR_BOTTOM) bFirst = false;
  if (pBar->m_pDockBar == this) {
    const int nOld = FindBar(pBar);
    if (nOld == 1) return;
    if (nOld > 0) {
      m_arrBars.RemoveAt(nOld);
      RemoveEmptyRowAt(nOld);
    }
    if (bFirst) {
      m_arrBars.InsertAt(1, pBar);
      if (m_arrBars.GetSize() <= 2 || m_arrBars[2] != NULL)
        m_arrBars.InsertAt(2, static_cast<void*>(NULL));
    } else {
      m_arrBars.Add(pBar);
      m_arrBars.Add(NULL);
    }
  } else {
    pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    if (::GetParent(pBar->m_hWnd) != m_hWnd) ReparentBar(pBar, this);
    TakeBarStyle(pBar);
    CDockBar* pOld = LeaveFormerDockBar(pBar);
    if (pOld != NULL && ::IsWindow(pOld->GetSafeHwnd()) &&
        pOld->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
      static_cast<CExtDockBar*>(pOld)->RecalcDynamicLayout();
    if (bFirst) {
      m_arrBars.InsertAt(1, pBar);
      if (m_arrBars.GetSize() <= 2 || m_arrBars[2] != NULL)
        m_arrBars.InsertAt(2, static_cast<void*>(NULL));
    } else {
      // Joins the last row: the NULL that closed it goes (an empty dock bar
      // gives the bar a row of its own).
      const INT_PTR nSize = m_arrBars.GetSize();
      if (nSize >= 2 && GetDockedCount() > 0 && m_arrBars[nSize - 1] == NULL)
        m_arrBars.RemoveAt(nSize - 1);
      m_arrBars.Add(pBar);
      m_arrBars.Add(NULL);
    }
  }
  pBar->m_pDockBar = this;
  if (pBar->m_pDockContext != NULL) pBar->m_pDockContext->m_uMRUDockID = nID;
  pBar->SetWindowPos(NULL, 0, 0, 0, 0, kShowFlags);
  if (!IsDynamicLayoutSuspended() && m_pDockSite != NULL) CompactRings(m_pDockSite);
}

// Moving along a row ----------------------------------------------------------------------

bool CExtDockBar::MoveBarInRow(CControlBar* pBar, const CArray<CControlBar*, CControlBar*>& arrRow,
                               int nDelta) {
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return false;
  const bool bHorz = IsHorz();
  auto minLength = [bHorz](CControlBar* p) -> int {
    if (CExtControlBar* pExt = LibraryBar(p)) {
      const CSize size = pExt->GetMinSize();
      return bHorz ? size.cx : size.cy;
    }
    CRect rc;
    p->GetWindowRect(&rc);
    return bHorz ? rc.Width() : rc.Height();
  };
  int nSum = 0;
  for (INT_PTR i = 0; i < arrRow.GetSize(); ++i) nSum += minLength(arrRow[i]);
  CRect rcClient;
  GetClientRect(&rcClient);
  const int nClient = bHorz ? rcClient.Width() : rcClient.Height();
  if (minLength(pBar) + nSum > nClient) return false;

  CRect rcBar;
  pBar->GetWindowRect(&rcBar);
  ScreenToClient(&rcBar);
  const int nStart = bHorz ? rcBar.left : rcBar.top;
  const int nEnd = bHorz ? rcBar.right : rcBar.bottom;
  int nNewStart = nStart + nDelta;
  const int nNewEnd = nEnd + nDelta;
  if (nNewStart < 0) {
    nNewStart = 0;
    nDelta = -nStart;
  }
  CControlBar* pInsertBefore = NULL;
  bool bPassed = false;
  for (INT_PTR i = 0; i < arrRow.GetSize(); ++i) {
    CRect rc;
    arrRow[i]->GetWindowRect(&rc);
    ScreenToClient(&rc);
    const int a = bHorz ? rc.left : rc.top, b = bHorz ? rc.right : rc.bottom;
    if (a >= nNewEnd) {
      pInsertBefore = arrRow[i];
      continue;
    }
    if (b <= nNewStart) {
      if (pInsertBefore != NULL) break;
      bPassed = true;
      continue;
    }
    if ((a + b) / 2 >= nNewStart)
      pInsertBefore = arrRow[i];
    else
      bPassed = true;
    break;
  }
  if (pInsertBefore == NULL && !bPassed) return false;

  const int nOld = FindBar(pBar);
  if (nOld <= 0) return false;
  m_arrBars.RemoveAt(nOld);
  RemoveEmptyRowAt(nOld);
  CRect rcNew = rcBar;
  if (bHorz)
    rcNew.OffsetRect(nDelta, 0);
  else
    rcNew.OffsetRect(0, nDelta);
  if (pInsertBefore != NULL) {
    const int nAt = FindBar(pInsertBefore);
    m_arrBars.InsertAt(nAt, pBar);
    CRect rcRef;
    pInsertBefore->GetWindowRect(&rcRef);
    ScreenToClient(&rcRef);
    if (bHorz) {
      rcNew.OffsetRect(0, rcRef.top - rcNew.top);
      if (rcNew.left > rcRef.left) rcNew.OffsetRect(rcRef.left - rcNew.left, 0);
    } else {
      rcNew.OffsetRect(rcRef.left - rcNew.left, 0);
      if (rcNew.top > rcRef.top) rcNew.OffsetRect(0, rcRef.top - rcNew.top);
    }
  } else {
    CControlBar* pLast = arrRow[arrRow.GetSize() - 1];
    int nAt = FindBar(pLast);
    while (nAt < m_arrBars.GetSize() && m_arrBars[nAt] != NULL) ++nAt;
    m_arrBars.InsertAt(nAt, pBar);
    CRect rcRef;
    pLast->GetWindowRect(&rcRef);
    ScreenToClient(&rcRef);
    if (bHorz) {
      rcNew.OffsetRect(0, rcRef.top - rcNew.top);
      if (rcNew.left < rcRef.right) rcNew.OffsetRect(rcRef.right - rcNew.left, 0);
    } else {
      rcNew.OffsetRect(rcRef.left - rcNew.left, 0);
      if (rcNew.top < rcRef.bottom) rcNew.OffsetRect(0, rcRef.bottom - rcNew.top);
    }
  }
  if (rcNew != rcBar)
    pBar->SetWindowPos(NULL, rcNew.left, rcNew.top, rcNew.Width(), rcNew.Height(),
                       SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  return true;
}

// Removing ---------------------------------------------------------------------------------

bool CExtDockBar::RemoveBarFromRows(CControlBar* pBar, int nPosExclude, int nMode,
                                    bool bAdjustFrame) {
  if (pBar == NULL) return false;
  CExtControlBar* pExtBar = LibraryBar(pBar);
  if (pExtBar != NULL && !pExtBar->IsFixedSizeLayout()) nMode = 0;
  const int nPos = FindBar(pBar, nPosExclude);
  if (nPos <= 0) return false;
  if (nMode == 1) {
    void* pId = reinterpret_cast<void*>(static_cast<UINT_PTR>(IdOf(pBar)));
    m_arrBars[nPos] = pId;
    if (pId == NULL || FindBar(static_cast<CControlBar*>(pId), nPos) > 0) {
      m_arrBars.RemoveAt(nPos);
      RemoveEmptyRowAt(nPos);
    }
  } else {
    m_arrBars.RemoveAt(nPos);
    RemoveEmptyRowAt(nPos);
    if (nMode != -1) {
      bool bFound = false;
      RemovePlaceholder(pBar, false, &bFound);
      if (!bFound && m_pDockSite != NULL) RemovePlaceholderEverywhere(m_pDockSite, pBar, NULL);
    }
  }
  if (pBar->m_pDockContext == NULL) return false;
  if (!m_bFloating || GetDockedVisibleCount() != 0) {
    // A page leaving a tabbed container takes its tab along.
    if (IsKindOf(RUNTIME_CLASS(CExtDockDynTabBar))) {
      if (CExtDynTabControlBar* pContainer = static_cast<CExtDockDynTabBar*>(this)->GetContainer()) {
        if (pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
          pContainer->RemoveBarTab(static_cast<CExtControlBar*>(pBar));
        pContainer->RepositionChildWindow(-1, -1, true);
      }
    }
    if (bAdjustFrame && m_pDockSite != NULL) m_pDockSite->DelayRecalcLayout(TRUE);
    return true;
  }
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame != NULL) {
    if (GetDockedCount() == 0)
      pFrame->DestroyWindow();
    else
      pFrame->ShowWindow(SW_HIDE);
  }
  return true;
}

bool CExtDockBar::RemovePlaceholder(CControlBar* pBarOrId, bool bEverywhere, bool* pbFound) {
  if (pbFound != NULL) *pbFound = false;
  const UINT nID = IdOf(pBarOrId);
  if (nID == 0) return false;
  const int nPos = FindBar(reinterpret_cast<CControlBar*>(static_cast<UINT_PTR>(nID)));
  if (nPos > 0) {
    m_arrBars.RemoveAt(nPos);
    RemoveEmptyRowAt(nPos);
    if (pbFound != NULL) *pbFound = true;
    return true;
  }
  if (bEverywhere && m_pDockSite != NULL)
    return RemovePlaceholderEverywhere(m_pDockSite, pBarOrId, pbFound);
  return false;
}

void CExtDockBar::RemoveAllPlaceholders(bool bEverywhere) {
  for (INT_PTR i = m_arrBars.GetSize() - 1; i >= 1; --i) {
    if (i >= m_arrBars.GetSize()) continue;
    void* pEntry = m_arrBars[i];
    if (IsPlaceholder(pEntry)) RemovePlaceholder(static_cast<CControlBar*>(pEntry), bEverywhere, NULL);
  }
}

bool CExtDockBar::RemovePlaceholderEverywhere(CFrameWnd* pFrame, CControlBar* pBarOrId,
                                              bool* pbFound) {
  if (pbFound != NULL) *pbFound = false;
  if (pFrame == NULL) return false;
  const UINT nID = IdOf(pBarOrId);
  if (nID == 0) return false;
  void* pId = reinterpret_cast<void*>(static_cast<UINT_PTR>(nID));
  // The inner dock bars of the frame's containers are asked too.
  for (INT_PTR i = 0; i < CExtControlBar::g_arrAllBars.GetSize(); ++i) {
    CExtControlBar* pBar = CExtControlBar::g_arrAllBars[i];
    if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)) ||
        pBar->m_pDockSite != pFrame)
      continue;
    CExtDockDynBar* pInner = static_cast<CExtDynControlBar*>(pBar)->GetInnerDockBar();
    if (pInner == NULL || pInner->GetSafeHwnd() == NULL) continue;
    const int nPos = pInner->FindBar(static_cast<CControlBar*>(pId));
    if (nPos <= 0) continue;
    pInner->m_arrBars.RemoveAt(nPos);
    pInner->RemoveEmptyRowAt(nPos);
    if (pbFound != NULL) *pbFound = true;
    return true;
  }
  for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;) {
    CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
    if (pBar == NULL || !pBar->IsDockBar()) continue;
    CDockBar* pDockBar = static_cast<CDockBar*>(pBar);
    const int nPos = pDockBar->FindBar(static_cast<CControlBar*>(pId));
    if (nPos <= 0) continue;
    pDockBar->m_arrBars.RemoveAt(nPos);
    if (pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
      static_cast<CExtDockBar*>(pDockBar)->RemoveEmptyRowAt(nPos);
    else if (nPos < pDockBar->m_arrBars.GetSize() && pDockBar->m_arrBars[nPos] == NULL &&
             pDockBar->m_arrBars[nPos - 1] == NULL)
      pDockBar->m_arrBars.RemoveAt(nPos);
    if (pbFound != NULL) *pbFound = true;
    return true;
  }
  return false;
}
