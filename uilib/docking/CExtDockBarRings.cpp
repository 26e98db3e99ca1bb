// CExtDockBar: the rings of dock bars along the four sides of a frame.
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDockOuterBar.h"

namespace {
// Sides in the order a ring makes and orders its dock bars.
const UINT kRingSides[] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                           AFX_IDW_DOCKBAR_RIGHT};

DWORD AlignOfSide(UINT nSideID) {
  switch (nSideID) {
    case AFX_IDW_DOCKBAR_TOP:
      return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_BOTTOM:
      return CBRS_ALIGN_BOTTOM;
    case AFX_IDW_DOCKBAR_LEFT:
      return CBRS_ALIGN_LEFT;
    default:
      return CBRS_ALIGN_RIGHT;
  }
}

// The frame's side dock bars of the library (containers' inner dock bars
// are not in the frame's list).
bool IsRingDockBar(CControlBar* pBar) {
  return pBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)) &&
         !pBar->IsKindOf(RUNTIME_CLASS(CExtDockDynBar)) && pBar->GetSafeHwnd() != NULL;
}

void PlaceAfter(CWnd* pWnd, CWnd* pAfter) {
  if (pWnd == NULL || pAfter == NULL || pAfter->GetSafeHwnd() == NULL) return;
  ::SetWindowPos(pWnd->GetSafeHwnd(), pAfter->GetSafeHwnd(), 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS);
}
}  // namespace

void CExtDockBar::LinkInnerEdgeFrom(CExtDockBar* pNew, CExtDockBar* pFrom) {
  const UINT nID = static_cast<UINT>(::GetDlgCtrlID(pFrom->m_hWnd));
  if (pFrom->IsWindowVisible() && pFrom->GetDockedVisibleCount() > 0) {
    CRect rc;
    pFrom->GetWindowRect(&rc);
    switch (nID) {
      case AFX_IDW_DOCKBAR_TOP:
        rc.bottom = rc.top;
        break;
      case AFX_IDW_DOCKBAR_BOTTOM:
        rc.top = rc.bottom;
        break;
      case AFX_IDW_DOCKBAR_LEFT:
        rc.right = rc.left;
        break;
      default:
        rc.left = rc.right;
        break;
    }
    pNew->m_rcInnerEdge = rc;
  } else {
    pNew->m_rcInnerEdge = pFrom->m_rcInnerEdge;
  }
}

int CExtDockBar::CreateNextRing(CFrameWnd* pFrame) {
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return -1;
  int nHighest = -1;
  CExtDockBar* arrLast[4] = {NULL, NULL, NULL, NULL};
  for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;) {
    CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
    if (!IsRingDockBar(pBar)) continue;
    nHighest = std::max(nHighest, static_cast<CExtDockBar*>(pBar)->m_nRing);
  }
  if (nHighest < 0) return -1;
  for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;) {
    CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
    if (!IsRingDockBar(pBar) || static_cast<CExtDockBar*>(pBar)->m_nRing != nHighest) continue;
    const UINT nID = static_cast<UINT>(::GetDlgCtrlID(pBar->m_hWnd));
    for (int i = 0; i < 4; ++i)
      if (kRingSides[i] == nID) arrLast[i] = static_cast<CExtDockBar*>(pBar);
  }
  CExtDockBar* pPrevCreated = NULL;
  for (int i = 0; i < 4; ++i) {
    CExtDockBar* pOuter = arrLast[i];
    if (pOuter == NULL) continue;
    CExtDockBar* pNew = new CExtDockBar(nHighest + 1);
    if (!AfxCreateOrDelete(pNew, [&] {
          return pNew->Create(pFrame,
                              AlignOfSide(kRingSides[i]) | WS_CHILD | WS_VISIBLE |
                                  WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                              kRingSides[i]);
        }))
      continue;
    pNew->m_pOuter = pOuter;
    pOuter->m_pInner = pNew;
    pNew->m_dwStyle = pOuter->m_dwStyle;
    pNew->m_pAutoHideArea = pOuter->m_pAutoHideArea;
    LinkInnerEdgeFrom(pNew, pOuter);
    // A deeper ring takes its space after the outer ones, inside them.
    PlaceAfter(pNew, pPrevCreated != NULL ? static_cast<CWnd*>(pPrevCreated) : arrLast[3]);
    pPrevCreated = pNew;
  }
  // The strips of auto-hidden bars take their space before every inner
  // ring: a ring made after them would otherwise reach over them.
  CExtDynAutoHideArea::PlaceInZOrder(pFrame);
  return nHighest + 1;
}

CExtDockBar* CExtDockBar::FindRingDockBar(CFrameWnd* pFrame, int nRing, UINT nSideID,
                                          bool bCreate) {
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return NULL;
  for (int nTry = 0; nTry < 2; ++nTry) {
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;) {
      CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
      if (!IsRingDockBar(pBar)) continue;
      CExtDockBar* pDockBar = static_cast<CExtDockBar*>(pBar);
      if (pDockBar->m_nRing == nRing && static_cast<UINT>(::GetDlgCtrlID(pBar->m_hWnd)) == nSideID)
        return pDockBar;
    }
    if (!bCreate || CreateNextRing(pFrame) < 0) break;
  }
  return NULL;
}

CExtDockBar* CExtDockBar::GetRingDockBar(int nRing) {
  CExtDockBar* pDockBar = this;
  while (pDockBar != NULL && pDockBar->m_nRing > nRing) pDockBar = pDockBar->m_pOuter;
  while (pDockBar != NULL && pDockBar->m_nRing < nRing) {
    if (pDockBar->m_pInner == NULL) {
      CFrameWnd* pFrame = pDockBar->m_pDockSite;
      if (pFrame == NULL || CreateNextRing(pFrame) < 0 || pDockBar->m_pInner == NULL)
        return NULL;
    }
    pDockBar = pDockBar->m_pInner;
  }
  return pDockBar != NULL && pDockBar->m_nRing == nRing ? pDockBar : NULL;
}

CExtDockBar* CExtDockBar::GetSideDockBar(UINT nSideID, bool bCreate) {
  if (static_cast<UINT>(::GetDlgCtrlID(m_hWnd)) == nSideID) return this;
  return FindRingDockBar(m_pDockSite, m_nRing, nSideID, bCreate);
}

void CExtDockBar::InsertDockRing(CFrameWnd* pFrame, int nRing) {
  if (pFrame == NULL || nRing < 1) return;
  CExtDockBar* arrFound[4] = {NULL, NULL, NULL, NULL};
  bool bAnyEntries = false;
  for (int i = 0; i < 4; ++i) {
    CExtDockBar* pOuter = FindRingDockBar(pFrame, 0, kRingSides[i], false);
    if (pOuter == NULL) return;
    arrFound[i] = pOuter->GetRingDockBar(nRing);
    if (arrFound[i] == NULL) return;
    if (!arrFound[i]->HasNoEntries()) bAnyEntries = true;
  }
  if (!bAnyEntries) {
    CExtDynAutoHideArea::PlaceInZOrder(pFrame);
    return;
  }
  // Renumber the found ring and every ring inside it.
  for (int i = 0; i < 4; ++i)
    for (CExtDockBar* p = arrFound[i]; p != NULL; p = p->m_pInner) ++p->m_nRing;
  CExtDockBar* pAfter = arrFound[3]->m_pOuter;
  for (int i = 0; i < 4; ++i) {
    CExtDockBar* pFound = arrFound[i];
    CExtDockBar* pNew = new CExtDockBar(nRing);
    if (!AfxCreateOrDelete(pNew, [&] {
          return pNew->Create(pFrame,
                              AlignOfSide(kRingSides[i]) | WS_CHILD | WS_VISIBLE |
                                  WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                              kRingSides[i]);
        }))
      continue;
    pNew->m_pOuter = pFound->m_pOuter;
    if (pNew->m_pOuter != NULL) pNew->m_pOuter->m_pInner = pNew;
    pNew->m_pInner = pFound;
    pFound->m_pOuter = pNew;
    pNew->m_dwStyle = pFound->m_dwStyle;
    pNew->m_pAutoHideArea = pFound->m_pAutoHideArea;
    LinkInnerEdgeFrom(pNew, pFound);
    PlaceAfter(pNew, pAfter);
    pAfter = pNew;
  }
  // A new ring 1 follows ring 0 in z-order, ahead of the strips: they go
  // back between the two.
  CExtDynAutoHideArea::PlaceInZOrder(pFrame);
}

void CExtDockBar::InsertRingInside() { InsertDockRing(m_pDockSite, m_nRing + 1); }

void CExtDockBar::UnlinkAndDestroy() {
  if (m_pOuter != NULL) m_pOuter->m_pInner = m_pInner;
  if (m_pInner != NULL) m_pInner->m_pOuter = m_pOuter;
  m_pOuter = m_pInner = NULL;
  if (m_pDockSite != NULL) {
    m_pDockSite->RemoveControlBar(this);
    m_pDockSite = NULL;
  }
  const BOOL bAutoDelete = m_bAutoDelete;
  if (m_hWnd != NULL) {
    DestroyWindow();
    if (!bAutoDelete) delete this;
  } else {
    delete this;
  }
}

void CExtDockBar::CompactRings(CFrameWnd* pFrame) {
  CExtDockBar* pTop = FindRingDockBar(pFrame, 0, AFX_IDW_DOCKBAR_TOP, false);
  if (pTop == NULL || pTop->m_pInner == NULL) return;
  CExtDynAutoHideArea::PlaceInZOrder(pFrame);
  // Walk ring by ring from ring 1 inward; each side's chain is followed in
  // step with the top side's.
  CExtDockBar* arrRing[4] = {NULL, NULL, NULL, NULL};
  for (int i = 0; i < 4; ++i) {
    CExtDockBar* pOuter = FindRingDockBar(pFrame, 0, kRingSides[i], false);
    arrRing[i] = pOuter != NULL ? pOuter->m_pInner : NULL;
  }
  int nRemoved = 0;
  while (arrRing[0] != NULL) {
    bool bEmpty = true;
    for (int i = 0; i < 4; ++i) {
      if (arrRing[i] == NULL) continue;
      arrRing[i]->m_nRing -= nRemoved;
      if (!arrRing[i]->HasNoEntries()) bEmpty = false;
    }
    CExtDockBar* arrNext[4];
    for (int i = 0; i < 4; ++i) arrNext[i] = arrRing[i] != NULL ? arrRing[i]->m_pInner : NULL;
    if (bEmpty) {
      for (int i = 0; i < 4; ++i)
        if (arrRing[i] != NULL) arrRing[i]->UnlinkAndDestroy();
      ++nRemoved;
    } else {
      for (int i = 0; i < 4; ++i)
        if (arrRing[i] != NULL) arrRing[i]->RecalcDynamicLayout();
    }
    for (int i = 0; i < 4; ++i) arrRing[i] = arrNext[i];
  }
  // Containers left without bars dissolve; the rings they leave empty go
  // in one more pass.
  CArray<HWND, HWND> arrEmptyInner;
  for (INT_PTR i = 0; i < CExtControlBar::g_arrAllBars.GetSize(); ++i) {
    CExtControlBar* pBar = CExtControlBar::g_arrAllBars[i];
    if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)) ||
        pBar->m_pDockSite != pFrame)
      continue;
    CExtDockDynBar* pInner = static_cast<CExtDynControlBar*>(pBar)->GetInnerDockBar();
    if (pInner != NULL && pInner->GetSafeHwnd() != NULL && pInner->GetDockedCount() == 0)
      arrEmptyInner.Add(pInner->m_hWnd);
  }
  bool bDissolved = false;
  for (INT_PTR i = 0; i < arrEmptyInner.GetSize(); ++i) {
    if (!::IsWindow(arrEmptyInner[i])) continue;
    CWnd* pWnd = CWnd::FromHandlePermanent(arrEmptyInner[i]);
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CExtDockDynBar))) continue;
    CExtDockDynBar* pInner = static_cast<CExtDockDynBar*>(pWnd);
    if (pInner->IsDynamicLayoutSuspended()) continue;
    pInner->RecalcDynamicLayout();
    if (!::IsWindow(arrEmptyInner[i])) bDissolved = true;
  }
  if (bDissolved) CompactRings(pFrame);
}
