// CExtControlBar::SetAutoHide: a docked resizable bar into its side's
// auto-hide strip and back.
#include "uilib/docking/CExtControlBar.h"

#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {

bool IsSideId(UINT nID) {
  return nID == AFX_IDW_DOCKBAR_TOP || nID == AFX_IDW_DOCKBAR_BOTTOM ||
         nID == AFX_IDW_DOCKBAR_LEFT || nID == AFX_IDW_DOCKBAR_RIGHT;
}

// Closes the slider living beside the strip (a child of the strip's parent).
void CancelSliderBeside(CExtDynAutoHideArea* pArea) {
  HWND hWndParent = ::GetParent(pArea->m_hWnd);
  for (HWND hWnd = ::GetWindow(hWndParent, GW_CHILD); hWnd != NULL;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    char szClass[64] = {};
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (lstrcmpA(szClass, CExtDynAutoHideSlider::kClassName) == 0)
      ::SendMessageA(hWnd, WM_CANCELMODE, 0, 0);
  }
}

}  // namespace

bool CExtControlBar::SetAutoHide(bool bOn, int nValue, bool bRecalc, bool bKeepHidden) {
  if ((bOn || IsAutoHidden()) && (IsFixedSizeBar() || IsFixedSizeLayout())) return false;
  if (m_hWnd == NULL) return false;
  if (m_pDockSite != NULL && !IsSideId(GetDockSideId()) && GetParentFrame() != NULL)
    return false;
  if (IsAutoHidden() == bOn) return true;
  // A tabbed group auto-hides and comes back as a whole.
  if (CExtDynTabControlBar* pContainer = GetTabbedContainer()) {
    if (pContainer != this) {
      static_cast<CExtControlBar*>(pContainer)->m_nRedistributionHint = 0;
      return pContainer->SetAutoHide(bOn, nValue, bRecalc, bOn ? true : bKeepHidden);
    }
  }
  if (m_pDockBar == NULL || !m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar))) return false;
  CExtDynAutoHideArea* pArea = static_cast<CExtDockBar*>(m_pDockBar)->AutoHideAreaOfSide();
  if (pArea == NULL || pArea->GetSafeHwnd() == NULL) return false;
  CFrameWnd* pSite = m_pDockSite;
  if (pSite == NULL) return false;

  if (bOn) {
    if (IsVisible()) {
      pSite->ShowControlBar(this, FALSE, TRUE);
      pSite->DelayRecalcLayout();
    }
    pArea->AppendBar(this, bKeepHidden);
    // The tab of the bar (of a container, its selected page) is its group's
    // current one.
    CExtControlBar* pCurrent = this;
    if (IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))) {
      CExtDynTabControlBar* pContainer = static_cast<CExtDynTabControlBar*>(this);
      pCurrent = pContainer->GetPageBar(pContainer->GetTabStrip()->GetSelectedIndex(), true);
    }
    INT nIndex = -1;
    CExtDynAutoHideArea* pHolder =
        pCurrent != NULL ? CExtDynAutoHideArea::FindBarTab(pCurrent, &nIndex) : NULL;
    if (pHolder != NULL)
      pHolder->GetItem(nIndex)->ModifyItemStyle(0, CExtTabWnd::ITEM_IN_GROUP_ACTIVE);
  } else {
    pSite->DelayRecalcLayout();
    pArea->RestoreBar(this, bKeepHidden);
    if (bKeepHidden) {
      CancelSliderBeside(pArea);
      // A tabbed group kept hidden keeps its pages hidden too.
      if (IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))) {
        CExtDynTabControlBar* pContainer = static_cast<CExtDynTabControlBar*>(this);
        for (int i = 0; i < pContainer->GetTabCount(); ++i) {
          CExtControlBar* pPage = pContainer->GetPageBar(i, true);
          if (pPage != NULL && pPage->IsVisible()) pSite->ShowControlBar(pPage, FALSE, TRUE);
        }
      }
    }
  }
  SetAutoHiddenBit(bOn);
  SyncOleContainerFlags(pSite);
  if (!bRecalc) return true;

  // The bar lays itself out as docked while the frame stays put, then the
  // frame lays out once.
  SetAutoHiddenBit(false);
  const BOOL bSavedInRecalc = pSite->IsInRecalcLayout();
  pSite->SetInRecalcLayout(TRUE);
  UpdateDockedLayout();
  pSite->SetInRecalcLayout(bSavedInRecalc);
  SetAutoHiddenBit(bOn);
  pSite->RecalcLayout(TRUE);
  if (!bOn && m_hWnd != NULL) {
    LayoutNcButtons();
    PostMessage(WM_NCPAINT);
    PostMessage(WM_TIMER, TIMER_FULL_REDRAW);
  }
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  return true;
}
