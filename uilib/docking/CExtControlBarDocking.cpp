// CExtControlBar: the docking operations that move a bar between places:
// floating it, docking it into a frame side, switching between the two, and
// the bookkeeping after each (placeholders, rings, OLE container flags).
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "classlib/CDockBar.h"
#include "classlib/CException.h"
#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

CExtControlBar* CExtControlBar::g_pBarBeingFloated = NULL;

namespace {
bool IsSideDockBarId(UINT nID) {
  return nID >= AFX_IDW_DOCKBAR_TOP && nID <= AFX_IDW_DOCKBAR_BOTTOM;
}

// The floating frames (other than pExcept) that hold a docked bar of the
// frame, each once.
void CollectFloatingFrames(CFrameWnd* pFrame, CWnd* pExcept, CRuntimeClass* pClass,
                           CArray<CFrameWnd*, CFrameWnd*>& arrFrames) {
  for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;) {
    CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
    if (pBar->m_pDockSite == NULL || pBar->IsDockBar() || pBar->GetSafeHwnd() == NULL) continue;
    CFrameWnd* pParentFrame = pBar->GetParentFrame();
    if (pParentFrame == NULL || pParentFrame == pExcept || !pParentFrame->IsKindOf(pClass))
      continue;
    bool bKnown = false;
    for (INT_PTR i = 0; i < arrFrames.GetSize() && !bKnown; ++i) bKnown = arrFrames[i] == pParentFrame;
    if (!bKnown) arrFrames.Add(pParentFrame);
  }
}

bool SyncOleFlagsOfTree(CWnd* pWnd) {
  if (pWnd->m_pCtrlSite != NULL) return true;
  bool bAny = false;
  for (HWND hWnd = ::GetWindow(pWnd->m_hWnd, GW_CHILD); hWnd != NULL;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    CWnd* pChild = CWnd::FromHandlePermanent(hWnd);
    if (pChild != NULL && SyncOleFlagsOfTree(pChild)) bAny = true;
  }
  if (bAny)
    pWnd->m_nFlags |= WF_OLECTLCONTAINER;
  else
    pWnd->m_nFlags &= ~UINT(WF_OLECTLCONTAINER);
  return bAny;
}
}  // namespace

// Floating frames ----------------------------------------------------------------------

CMiniDockFrameWnd* CExtControlBar::CreateFloatingFrame(DWORD dwStyle) {
  CFrameWnd* pSite = GetDockSiteFrame();
  CMiniDockFrameWnd* pFrame = pSite != NULL ? pSite->CreateFloatingFrame(dwStyle) : NULL;
  if (pFrame == NULL) AfxThrowResourceException();
  return pFrame;
}

void CExtControlBar::FloatAt(int x, int y, DWORD dwDockStyle) {
  struct FloatingMark {
    explicit FloatingMark(CExtControlBar* pBar) { g_pBarBeingFloated = pBar; }
    ~FloatingMark() { g_pBarBeingFloated = NULL; }
  } mark(this);
  if (m_hWnd == NULL) return;
  if (m_pDockContext == NULL) m_pDockContext = new CDockContext(this);
  CRect rcWnd;
  GetWindowRect(&rcWnd);

  // A bar alone in its floating frame only moves the frame.
  if (m_pDockBar != NULL && m_pDockBar->m_bFloating && m_pDockBar->GetDockedCount() == 1 &&
      m_pDockBar->FindBar(this) > 0) {
    if (CFrameWnd* pFloatFrame = m_pDockBar->GetParentFrame()) {
      RECT rcNew = {x, y, x + rcWnd.Width(), y + rcWnd.Height()};
      pFloatFrame->SendMessage(CExtPopupMenuWnd::g_nMsgCustomFloatPos,
                               reinterpret_cast<WPARAM>(pFloatFrame->m_hWnd),
                               reinterpret_cast<LPARAM>(&rcNew));
      if (::IsWindow(pFloatFrame->GetSafeHwnd()))
        pFloatFrame->SetWindowPos(NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_ptFloatPos.SetPoint(x, y);
    m_pDockContext->m_ptMRUFloatPos = m_ptFloatPos;
    return;
  }

  // Where it was, before it leaves a tabbed container.
  if (m_pDockBar != NULL && !m_pDockBar->m_bFloating) RememberFormerDockPlace();
  if (CExtDynTabControlBar* pContainer = GetTabbedContainer())
    if (pContainer != this) pContainer->RemoveBarTab(this);
  // The bar's own visible style: a frame still being built (not yet shown)
  // floats its visible bars into frames that show.
  const bool bVisible = (GetStyle() & WS_VISIBLE) != 0;
  if ((m_dwStyle & CBRS_SIZE_DYNAMIC) != 0) {
    dwDockStyle |= CBRS_SIZE_DYNAMIC;
    if ((dwDockStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0) {
      dwDockStyle &= ~DWORD(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT | CBRS_ALIGN_BOTTOM);
      dwDockStyle |= CBRS_ALIGN_TOP;
    }
  }
  CExtDockBar* pOldDockBar = m_pDockBar != NULL && !m_pDockBar->m_bFloating &&
                                     m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar))
                                 ? static_cast<CExtDockBar*>(m_pDockBar)
                                 : NULL;
  const HWND hWndOldDockBar = pOldDockBar != NULL ? pOldDockBar->m_hWnd : NULL;
  if (m_pDockBar != NULL && !m_pDockBar->m_bFloating && IsSideDockBarId(GetDockSideId()))
    m_pDockContext->m_uMRUDockID = GetDockSideId();
  CFrameWnd* pOldFrame = GetParentFrame();
  const HWND hWndOldFrame = pOldFrame != NULL ? pOldFrame->m_hWnd : NULL;
  CFrameWnd* pSite = GetDockSiteFrame();

  CMiniDockFrameWnd* pFrame = CreateFloatingFrame(dwDockStyle);
  pFrame->SetWindowPos(NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (::GetWindow(pFrame->m_hWnd, GW_OWNER) == NULL && pSite != NULL)
    ::SetWindowLongPtrA(pFrame->m_hWnd, GWLP_HWNDPARENT,
                        reinterpret_cast<LONG_PTR>(pSite->m_hWnd));
  m_nTrackingFlags |= TRACK_UPDATING_LAYOUT;
  pFrame->m_wndDockBar.DockControlBar(this, NULL);
  m_nTrackingFlags &= ~BYTE(TRACK_UPDATING_LAYOUT);
  pFrame->RecalcLayout(TRUE);
  if (bVisible) {
    pFrame->ShowWindow(SW_SHOWNA);
    pFrame->UpdateWindow();
  }
  m_ptFloatPos.SetPoint(x, y);
  m_pDockContext->m_ptMRUFloatPos = m_ptFloatPos;

  if (hWndOldDockBar != NULL && ::IsWindow(hWndOldDockBar)) pOldDockBar->RecalcDynamicLayout();
  if (pOldFrame != NULL && pOldFrame != pSite && ::IsWindow(hWndOldFrame)) {
    if (pOldFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
      pOldFrame->RecalcLayout();
    else
      pOldFrame->DelayRecalcLayout();
  }
  if (!IsFixedSizeLayout() && pSite != NULL) {
    CExtDockBar::RemovePlaceholderEverywhere(pSite, this, NULL);
    CExtDockBar::CompactRings(pSite);
    pSite->RecalcLayout(TRUE);
    RepositionChildWindow(-1, -1, true);
    SyncOleContainerFlags(pSite);
  }
}

void CExtControlBar::FloatAtLastPosition(DWORD dwDockStyle) {
  // Floated beyond the screen's edge by a drag, the bar comes back whole;
  // the floating frame's own check keeps only its caption's height on the
  // screen, and only vertically.
  CPoint pt = m_ptFloatPos;
  // The floating frame's size: the bar's with the frame's border and caption.
  const CSize size(m_sizeFloated.cx + 2 * ::GetSystemMetrics(SM_CXFRAME),
                   m_sizeFloated.cy + 2 * ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYSMCAPTION));
  MONITORINFO mi = {};
  mi.cbSize = sizeof mi;
  const RECT rcAt = {pt.x, pt.y, pt.x + size.cx, pt.y + size.cy};
  if (::GetMonitorInfo(::MonitorFromRect(&rcAt, MONITOR_DEFAULTTONEAREST), &mi)) {
    const CRect rcWork(mi.rcWork);
    pt.x = std::max(rcWork.left, std::min(pt.x, rcWork.right - size.cx));
    pt.y = std::max(rcWork.top, std::min(pt.y, rcWork.bottom - size.cy));
  }
  FloatAt(pt.x, pt.y, dwDockStyle);
}

// Docking into frame sides ---------------------------------------------------------------

bool CExtControlBar::DockIntoFrameSide(UINT nDockBarID, bool bNewRing, CFrameWnd* pFrame,
                                       bool bRecalc) {
  if (pFrame == NULL) pFrame = GetDockSiteFrame();
  if (pFrame == NULL) return false;
  CFrameWnd* pParentFrame = GetParentFrame();
  if (pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)) &&
      pParentFrame != pFrame)
    pParentFrame->ShowWindow(SW_HIDE);
  CExtDockBar::InsertDockRing(pFrame, 1);
  const int nRing = bNewRing ? CExtDockBar::CreateNextRing(pFrame) : 1;
  return DockIntoDockBarById(nDockBarID, static_cast<UINT>(std::max(nRing, 1)), pFrame, bRecalc);
}

bool CExtControlBar::DockIntoDockBarById(UINT nDockBarID, UINT nRing, CFrameWnd* pFrame,
                                         bool bRecalc) {
  if (pFrame == NULL) pFrame = GetDockSiteFrame();
  if (pFrame == NULL) return true;
  CControlBar* pOuter = pFrame->GetControlBar(nDockBarID);
  if (pOuter == NULL || !pOuter->IsKindOf(RUNTIME_CLASS(CExtDockBar))) return true;
  CExtDockBar* pDockBar = static_cast<CExtDockBar*>(pOuter);
  if (nRing != 0) pDockBar = pDockBar->GetRingDockBar(static_cast<int>(nRing));
  if (pDockBar == NULL) return true;
  const HWND hWndOldFrame = GetParentFrame() != NULL ? GetParentFrame()->m_hWnd : NULL;
  const bool bFromFloating = m_pDockBar != NULL && m_pDockBar->m_bFloating;
  m_nTrackingFlags |= TRACK_UPDATING_LAYOUT;
  if (m_pDockSite != pFrame) {
    // The bar becomes the frame's before it docks there.
    if (m_pDockSite != NULL) m_pDockSite->RemoveControlBar(this);
    m_pDockSite = pFrame;
    pFrame->AddControlBar(this);
  }
  pDockBar->DockIntoFirstOrLastRow(this, true);
  m_nTrackingFlags &= ~BYTE(TRACK_UPDATING_LAYOUT);
  if (bFromFloating && hWndOldFrame != NULL && ::IsWindow(hWndOldFrame)) {
    CWnd* pOld = CWnd::FromHandlePermanent(hWndOldFrame);
    if (pOld != NULL && pOld->IsKindOf(RUNTIME_CLASS(CFrameWnd)) && pOld != pFrame)
      static_cast<CFrameWnd*>(pOld)->RecalcLayout();
  }
  if (bRecalc) pFrame->RecalcLayout(TRUE);
  SyncOleContainerFlags(pFrame);
  return true;
}

void CExtControlBar::SwitchDockedFloating() {
  if (m_hWnd == NULL) return;
  CFrameWnd* pSite = GetDockSiteFrame();
  if (IsFixedSizeLayout()) {
    if (m_pDockContext != NULL) m_pDockContext->ToggleDocking();
    if (pSite != NULL) pSite->DelayRecalcLayout(TRUE);
    RefreshNcFrame();
    return;
  }
  if (m_pDockBar == NULL || pSite == NULL) return;
  if (!m_pDockBar->m_bFloating) {
    if (!IsSideDockBarId(GetDockSideId())) return;  // inside a container
    FloatAtLastPosition(CBRS_ALIGN_TOP);
    return;
  }
  if (!IsInFloatingFrame()) return;
  // Docks back rather than staying afloat: a double click redocks a class-library floating frame too.
  // A page of a tabbed container goes back among the pages of the one it
  // shared it with, while that bar is still docked (it may have become a
  // bar of its own when the container held only the two).
  if (m_formerDockPlace.nTabPartnerID != 0) {
    CControlBar* pPartner = pSite->GetControlBar(m_formerDockPlace.nTabPartnerID);
    if (pPartner != NULL && pPartner != this && pPartner->IsKindOf(RUNTIME_CLASS(CExtControlBar)) &&
        pPartner->GetSafeHwnd() != NULL && pPartner->IsVisible() && pPartner->m_pDockBar != NULL &&
        !pPartner->m_pDockBar->m_bFloating && !static_cast<CExtControlBar*>(pPartner)->IsAutoHidden()) {
      if (CFrameWnd* pFloatFrame = GetParentFrame()) {
        CRect rcFloating;
        pFloatFrame->GetWindowRect(&rcFloating);
        m_ptFloatPos = rcFloating.TopLeft();
        pFloatFrame->ShowWindow(SW_HIDE);
      }
      // Refused (the two cannot tab together), it docks at the side below.
      if (static_cast<CExtControlBar*>(pPartner)->DockIntoTabbedContainer(this, m_formerDockPlace.nTabIndex, pSite,
                                                                        true))
        return;
    }
  }
  // A floating bar goes back where it was docked when it floated: its side,
  // its ring (made again when the bar had it to itself) and its size, which
  // it kept while floating.
  if (m_formerDockPlace.nSideID != 0 && IsSideDockBarId(m_formerDockPlace.nSideID)) {
    CRect rcFloating;
    if (CFrameWnd* pFloatFrame = GetParentFrame()) {
      pFloatFrame->GetWindowRect(&rcFloating);
      m_ptFloatPos = rcFloating.TopLeft();
    }
    const FormerDockPlace_t place = m_formerDockPlace;
    if (CFrameWnd* pParentFrame = GetParentFrame())
      if (pParentFrame != pSite && pParentFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
        pParentFrame->ShowWindow(SW_HIDE);
    if (place.bSoleInRing) CExtDockBar::InsertDockRing(pSite, place.nRing);
    if (CExtDockBar::FindRingDockBar(pSite, place.nRing, place.nSideID, true) != NULL) {
      DockIntoDockBarById(place.nSideID, static_cast<UINT>(place.nRing), pSite, true);
      return;
    }
  }
  // Without a former place, the side it left last (by default the first
  // side it may dock at), as a row of its own.
  UINT nSide = m_pDockContext != NULL ? m_pDockContext->m_uMRUDockID : 0;
  if (!IsSideDockBarId(nSide)) {
    static const struct {
      UINT nID;
      DWORD dwAlign;
    } kSides[] = {{AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP},
                  {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM},
                  {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT},
                  {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT}};
    const DWORD dwAllowed = m_dwDockStyle != 0 ? m_dwDockStyle : CBRS_ALIGN_ANY;
    nSide = AFX_IDW_DOCKBAR_TOP;
    for (const auto& side : kSides) {
      if ((dwAllowed & side.dwAlign) != 0) {
        nSide = side.nID;
        break;
      }
    }
  }
  CRect rcFrame;
  if (CFrameWnd* pFloatFrame = GetParentFrame()) {
    pFloatFrame->GetWindowRect(&rcFrame);
    m_ptFloatPos = rcFrame.TopLeft();
  }
  DockIntoFrameSide(nSide, false, pSite, true);
}

void CExtControlBar::RememberFormerDockPlace() {
  m_formerDockPlace = FormerDockPlace_t();
  // A page: its tab, a page beside it, and the container's place.
  const CExtControlBar* pPlaced = this;
  CExtDynTabControlBar* pContainer = GetTabbedContainer();
  if (pContainer != NULL && pContainer != this) {
    int nIndex = pContainer->GetBarTabIndex(this);
    // Dragged out by its tab, the page may have lost its tab already (the
    // drag's preview tabs go, its own among them): the strip remembers it.
    if (nIndex < 0) nIndex = pContainer->GetTabStrip()->GetDraggedTabIndex();
    // The partner: the page nearest to its tab.
    int nBestDistance = INT_MAX;
    for (int i = 0; i < pContainer->GetTabCount(); ++i) {
      const CExtControlBar* pPage = pContainer->GetPageBar(i, true);
      if (pPage == NULL || pPage == this || pPage->GetSafeHwnd() == NULL || pPage->GetDlgCtrlID() == 0) continue;
      const int nDistance = nIndex >= 0 ? std::abs(i - nIndex) : i;
      if (nDistance >= nBestDistance) continue;
      nBestDistance = nDistance;
      m_formerDockPlace.nTabPartnerID = UINT(pPage->GetDlgCtrlID());
    }
    m_formerDockPlace.nTabIndex = nIndex;
    pPlaced = pContainer;
  }
  const CDockBar* pPlacedDockBar = pPlaced->m_pDockBar;
  if (pPlacedDockBar == NULL || !pPlacedDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)) ||
      pPlacedDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynBar)))
    return;
  const CExtDockBar* pDockBar = static_cast<const CExtDockBar*>(pPlacedDockBar);
  CFrameWnd* pSite = GetDockSiteFrame();
  if (pSite == NULL || pDockBar->GetRing() < 1) return;
  m_formerDockPlace.nSideID = pPlaced->GetDockSideId();
  m_formerDockPlace.nRing = pDockBar->GetRing();
  bool bSole = true;
  static const UINT kSides[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                                 AFX_IDW_DOCKBAR_RIGHT};
  for (UINT nSide : kSides) {
    CExtDockBar* pRing = CExtDockBar::FindRingDockBar(pSite, pDockBar->GetRing(), nSide, false);
    if (pRing == NULL) continue;
    const int nOthers = pRing->GetDockedCount() - (pRing == pDockBar ? 1 : 0);
    if (nOthers > 0) bSole = false;
  }
  m_formerDockPlace.bSoleInRing = bSole;
}

bool CExtControlBar::CanTabWith(const CExtControlBar* /*pOther*/) const {
  if (!IsLiveDragEnabled()) return true;
  int nStyle = g_nDockingStyle;
  if (nStyle == -1) nStyle = g_PaintManager->GetDefaultDockingMode();
  return nStyle == 1;
}

// Bookkeeping --------------------------------------------------------------------------

bool CExtControlBar::SyncOleContainerFlags(CWnd* pWnd) {
  if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL || !::IsWindow(pWnd->m_hWnd)) return false;
  if (pWnd->m_pCtrlSite != NULL) return true;
  const bool bAny = SyncOleFlagsOfTree(pWnd);
  if (pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) &&
      !pWnd->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd))) {
    CArray<CFrameWnd*, CFrameWnd*> arrFrames;
    CollectFloatingFrames(static_cast<CFrameWnd*>(pWnd), pWnd, RUNTIME_CLASS(CExtMiniDockFrameWnd),
                          arrFrames);
    for (INT_PTR i = 0; i < arrFrames.GetSize(); ++i) SyncOleFlagsOfTree(arrFrames[i]);
  }
  return bAny;
}

void CExtControlBar::RecalcFloatingFrames(CFrameWnd* pFrame) {
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
  CArray<CFrameWnd*, CFrameWnd*> arrFrames;
  CollectFloatingFrames(pFrame, pFrame, RUNTIME_CLASS(CMiniFrameWnd), arrFrames);
  for (INT_PTR i = 0; i < arrFrames.GetSize(); ++i) {
    arrFrames[i]->RecalcLayout(TRUE);
    arrFrames[i]->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN |
                                               RDW_UPDATENOW | RDW_FRAME);
  }
}
