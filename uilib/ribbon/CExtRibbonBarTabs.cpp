// The ribbon bar's tab pages: building the bar from a node tree, selecting
// a page, the collapsed ribbon and its page popup, the wheel over the tabs
// and the keyboard across the File button, tabs, quick access and right
// buttons.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/CDC.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

namespace {

// Animation kinds of the tab fade: the look before a change (old tab,
// new tab) and the fade to the look after it.
const int kAnimCaptureOldTab = 3;
const int kAnimCaptureNewTab = 2;
const int kAnimFadeOldTab = 5;
const int kAnimFadeNewTab = 4;

bool IsLeaf(const CExtBarButton* pTBB) { return pTBB != NULL && pTBB->IsRibbonLeaf(); }

// Paints the bar into a memory surface and lets the button capture its look
// there (kept as its end snapshot); with bStart the fade from the previous
// capture starts.
void CaptureButtonLook(CExtToolControlBar& bar, CExtBarButton* pTBB, bool bStart, int eKind) {
  if (pTBB == NULL || bar.GetSafeHwnd() == NULL) return;
  CRect rcClient;
  bar.GetClientRect(&rcClient);
  if (rcClient.IsRectEmpty()) return;
  CClientDC dcBar(&bar);
  CDC dc;
  if (!dc.CreateCompatibleDC(&dcBar)) return;
  CBitmap bmp;
  if (!bmp.CreateCompatibleBitmap(&dcBar, rcClient.Width(), rcClient.Height())) return;
  CBitmap* pOld = dc.SelectObject(&bmp);
  const CRect rcButton = pTBB->CalcPaintRect();
  pTBB->TakeSnapshotAndAnimate(&dc, &rcButton, bStart, eKind);
  dc.SelectObject(pOld);
}

}  // namespace

INT CExtRibbonBar::GetTabRowHeight() const {
  return g_PaintManager->GetRibbonTabHeight(const_cast<CExtRibbonBar*>(this));
}


// Building -----------------------------------------------------------------------------------

void CExtRibbonBar::CloseRibbonPopups() {
  const bool bGroupPopup = m_pGroupPopup != NULL && m_pGroupPopup->GetSafeHwnd() != NULL;
  const bool bPagePopup = m_pPagePopup != NULL && m_pPagePopup->GetSafeHwnd() != NULL;
  // Both are tracked as menus: ending the tracking destroys and deletes them.
  if (bGroupPopup || bPagePopup) CExtPopupMenuWnd::CancelMenuTracking();
  if (m_pGroupPopup != NULL) m_pGroupPopup->ForgetOwnerPage(this);
  m_pGroupPopup = NULL;
  LetGoOfPagePopup();
}

bool CExtRibbonBar::SetButtonsFromNode(CExtCustomizeCmdTreeNode* pNode) {
  CloseRibbonPopups();
  if (pNode != NULL && pNode == GetRibbonRoot()) return true;
  m_pFileButton = NULL;
  const bool bDone = CExtRibbonPage::SetButtonsFromNode(pNode);
  if (GetRibbonRoot() == NULL) return bDone;
  CreateFileButton();
  ComputeVisualLevelRange();
  return bDone;
}

void CExtRibbonBar::DeleteButtonTree(CExtBarButton* pTBB) {
  if (pTBB == NULL) return;
  // Children first: a button's deletion only unlists its direct children.
  for (int i = pTBB->GetChildCount() - 1; i >= 0; --i) DeleteButtonTree(pTBB->GetChild(i));
  const int nIndex = FindButtonIndex(pTBB);
  if (nIndex >= 0) DeleteButtonAt(nIndex, false);
}

// Selecting a page ------------------------------------------------------------------------------

bool CExtRibbonBar::OnTabPageSelecting(INT, INT, bool*) { return FindTabPageCollectionNode() != NULL; }

void CExtRibbonBar::OnTabPageSelected(INT, INT) {}

bool CExtRibbonBar::SelectTabPage(INT nIndex, bool bAnimate) {
  CExtRibbonNode* pCollectionNode = FindTabPageCollectionNode();
  if (pCollectionNode == NULL || pCollectionNode->GetChildCount() == 0) return false;
  auto* pCollection = static_cast<CExtRibbonNodeTabPageCollection*>(pCollectionNode);
  const INT nOld = pCollection->GetSelectedPageIndex();
  if (nOld == nIndex || (nOld < 0 && nIndex < 0)) return true;
  const INT nCount = pCollection->GetChildCount();
  if (nIndex >= nCount || nOld >= nCount) return false;

  // The tab of a page is the tab button whose node it is.
  auto TabOf = [&](INT nPage) -> CExtRibbonButtonTabPage* {
    if (nPage < 0) return NULL;
    const CExtCustomizeCmdTreeNode* pPageNode = pCollection->GetChildAt(nPage);
    for (int i = 0; i < GetTabPageButtonCount(); ++i) {
      CExtRibbonButtonTabPage* pTab = GetTabPageButtonAt(i);
      if (pTab != NULL && pTab->CommandNode(true) == pPageNode) return pTab;
    }
    return NULL;
  };
  CExtBarButton* pPending = IsMenuTrackPending() ? ButtonAt(GetPendingTrackIndex()) : NULL;
  CExtRibbonButtonTabPage* pOldTab = TabOf(nOld);
  CExtRibbonButtonTabPage* pNewTab = TabOf(nIndex);
  if (!OnTabPageSelecting(nOld, nIndex, &bAnimate)) return false;
  const bool bLive = GetSafeHwnd() != NULL;
  if (!bLive) bAnimate = false;

  LockButtonCtrls();
  if (!IsTabPopupMode() && !IsRibbonExpanded()) SetRibbonExpanded(true, true);
  for (int i = 0; i < GetTabPageButtonCount(); ++i) {
    CExtRibbonButtonTabPage* pTab = GetTabPageButtonAt(i);
    if (pTab == NULL || pTab == pNewTab) continue;
    pTab->SetHotState(false);
    pTab->ChangeStyleBits(0, CExtBarButton::STYLE_CHECKED | CExtBarButton::STYLE_PRESSED);
  }
  const bool bCaptureOld = bAnimate && pOldTab != NULL && pPending == NULL;
  if (bCaptureOld) {
    pOldTab->LockSnapshots();
    CaptureButtonLook(*this, pOldTab, false, kAnimCaptureOldTab);
  }
  if (bAnimate && pNewTab != NULL) {
    pNewTab->LockSnapshots();
    CaptureButtonLook(*this, pNewTab, false, kAnimCaptureNewTab);
  }

  pCollection->SetSelectedPageIndex(nIndex);
  while (GetGroupButtonCount() > 0) {
    CExtRibbonButtonGroup* pGroup = GetGroupButtonAt(0);
    m_arrGroups.RemoveAt(0);
    DeleteButtonTree(pGroup);
  }
  if (nIndex >= 0) {
    auto* pPageNode = static_cast<CExtRibbonNode*>(pCollection->GetChildAt(nIndex));
    if (CWnd* pCustomized = GetCustomizedWnd())
      pPageNode->RegisterCommandsForWindow(pCustomized->GetSafeHwnd());
    // The page's groups only: its tab exists already.
    pPageNode->CreateButtonTree(this, NULL, false);
  }
  ComputeVisualLevelRange();

  if (pPending != NULL) {
    const int nPending = FindButtonIndex(pPending);
    if (nPending >= 0) {
      SetPendingTrackIndex(nPending);
    } else {
      SetPendingTrackIndex(-1);
      FlushPendingMenuTrack(true);
    }
  }
  if (bLive) {
    if (GetOwner() != NULL || GetParent() != NULL || (m_nToolBarFlags & 0x4) != 0)
      RunCmdUIUpdate(true);
  }
  UnlockButtonCtrls();
  if (bLive) {
    // Placing a button empties its snapshots: the looks captured before the
    // change are kept aside and given back, so that the fades start from them.
    CExtBitmap bmpOldBefore, bmpNewBefore;
    if (bCaptureOld) bmpOldBefore = pOldTab->GetSnapshot(true);
    if (bAnimate && pNewTab != NULL) bmpNewBefore = pNewTab->GetSnapshot(true);
    PlaceButtons();
    if (bCaptureOld) pOldTab->GetSnapshot(true) = bmpOldBefore;
    if (bAnimate && pNewTab != NULL) pNewTab->GetSnapshot(true) = bmpNewBefore;
    Invalidate();
    UpdateHoverAt(CPoint(-1, -1), false);
  }

  if (bAnimate) {
    if (pOldTab != NULL) {
      if (bCaptureOld) {
        CaptureButtonLook(*this, pOldTab, true, kAnimFadeOldTab);
      } else {
        pOldTab->SetHotState(true);
        pOldTab->SetHotState(false);
      }
      pOldTab->UnlockSnapshots();
    }
    if (pNewTab != NULL) {
      CaptureButtonLook(*this, pNewTab, true, kAnimFadeNewTab);
      pNewTab->UnlockSnapshots();
    }
  }
  OnTabPageSelected(nOld, nIndex);
  return true;
}

bool CExtRibbonBar::OnButtonCommand(CExtBarButton* pTBB) {
  const bool bResult = CExtRibbonPage::OnButtonCommand(pTBB);
  if (pTBB == NULL || !pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonTabPage))) return bResult;
  CExtCustomizeCmdTreeNode* pNode = pTBB->CommandNode(true);
  CExtCustomizeCmdTreeNode* pParentNode = pNode != NULL ? pNode->GetParentNode() : NULL;
  if (pNode == NULL || !pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeTabPage)) || pParentNode == NULL ||
      !pParentNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeTabPageCollection)))
    return bResult;
  const HWND hWndOwn = GetSafeHwnd();
  SelectTabPage(pParentNode->GetChildIndex(pNode), true);
  if (hWndOwn != NULL && !::IsWindow(hWndOwn)) return bResult;
  if (!IsTabPopupMode())
    SetRibbonExpanded(true, true);
  else if (!IsRibbonExpanded() && !IsMenuTrackPending())
    ShowPageInPopup(static_cast<CExtRibbonButtonTabPage*>(pTBB), false);
  return bResult;
}

// Collapsed ribbon -------------------------------------------------------------------------------

void CExtRibbonBar::SetRibbonExpandedRecalc(bool bExpanded) {
  if (bExpanded == IsRibbonExpanded()) return;
  if (GetSafeHwnd() == NULL) {
    SetRibbonExpanded(bExpanded, false);
    return;
  }
  RecalcUnderCover([&] { SetRibbonExpanded(bExpanded, false); });
}

bool CExtRibbonBar::ShowPageInPopup(CExtRibbonButtonTabPage* pTab, bool bFromKeyboard) {
  if (!IsTabPopupMode() || IsRibbonExpanded() || pTab == NULL || GetSafeHwnd() == NULL) return false;
  CExtCustomizeCmdTreeNode* pPageNode = pTab->CommandNode(true);
  if (pPageNode == NULL) return false;
  for (int i = 0; i < CountButtons(); ++i) {
    CExtBarButton* pTBB = ButtonAt(i);
    StopClientAnimation(pTBB);
    pTBB->ClearSnapshots();
  }

  const INT nTabRow = GetTabRowHeight();
  const INT nCaption = GetCaptionHeight();
  CRect rcClient;
  GetClientRect(&rcClient);
  CRect rcPopup(rcClient.left, rcClient.top + nCaption + nTabRow, rcClient.right,
                rcClient.top + nCaption + nTabRow + g_PaintManager->GetRibbonPageBodyHeight(NULL));
  CRect rcExclude(rcClient.left, rcClient.top + nCaption, rcClient.right, rcClient.top + nCaption + nTabRow);

  // A shown popup belongs to the menu tracking, which deletes it as it
  // closes: it is let go, and a new one is made each time.
  LetGoOfPagePopup();
  auto* pPopup = new CExtRibbonPopupMenuWnd(GetSafeHwnd(), NULL, pTab);
  pPopup->m_page.m_nRibbonPageFlags |= CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT;
  pPopup->m_page.m_hWndParentPage = GetSafeHwnd();
  CWnd* pTarget = pTab->CommandTarget();
  bool bDone = pPopup->InitTopLevel(pTarget != NULL ? pTarget->GetSafeHwnd() : GetSafeHwnd());
  if (bDone) {
    CExtCustomizeCmdTreeNode* pCopy = CExtCustomizeCmdTreeNode::CloneBySerialization(pPageNode);
    // The popup copy owns the copied page from here.
    bDone = pCopy != NULL && pPopup->m_page.SetButtonsFromNode(pCopy);
    if (pCopy != NULL && pPopup->m_page.GetRibbonRoot() != pCopy) delete pCopy;
  }
  if (bDone) {
    pPopup->m_page.ApplyVisualLevel(NULL, 10, true, false, true);
    pPopup->m_sizeControl = rcPopup.Size();
    ClientToScreen(&rcPopup);
    ClientToScreen(&rcExclude);
    CExtPaintManager::PumpPaintMessagesAll(true, true, true);
    // The bar hears the popup close (its tab's hover goes).
    pPopup->SetNotifyMenuClosedHWND(GetSafeHwnd());
    m_pPagePopup = pPopup;
    const DWORD dwFlags = 0x188900 & ~DWORD(CExtPopupMenuWnd::TMF_NESTED);
    // Tracked as a menu, not nested (as a group popup is): the tracking owns and deletes the popup.
    // No tracked-button paint callback: the popup joins the whole tab row, not one button's edge.
    bDone = pPopup->TrackAtPoint(dwFlags, rcPopup.left, rcPopup.top, &rcExclude, this, NULL, NULL, true);
    if (!bDone) m_pPagePopup = NULL;
  }
  if (!bDone) {
    delete pPopup;
    CExtToolControlBar::CancelAllButtonTracking();
    return false;
  }
  if (bFromKeyboard) {
    CExtRibbonPage& page = pPopup->m_page;
    const int nFirst = pPopup->SelectFirstPageButton();
    if (nFirst >= 0 && page.ButtonAt(nFirst)->HasPopupMenu()) page.OpenButtonMenu(nFirst, true, true, false);
  } else {
    CExtToolControlBar::g_bButtonMenuOpen = 1;
    SetTrackedButton(FindButtonIndex(pTab));
  }
  return true;
}

// Wheel -------------------------------------------------------------------------------------------

bool CExtRibbonBar::HandleTabMouseWheel(UINT /*nKeys*/, INT nDelta, INT /*x*/, INT /*y*/) {
  if (GetSafeHwnd() == NULL || nDelta == 0 || !IsRibbonExpanded() || IsMenuTrackPending()) return false;
  if (GetTabPageButtonCount() < 2) return false;
  const HWND hWndFocus = ::GetFocus();
  if (hWndFocus != NULL && (hWndFocus == m_hWnd || ::IsChild(m_hWnd, hWndFocus))) return false;
  int nSelected = -1;
  for (int i = 0; i < GetTabPageButtonCount() && nSelected < 0; ++i)
    if (GetTabPageButtonAt(i)->IsSelectedTab()) nSelected = i;
  if (nSelected < 0) return false;
  CExtRibbonButtonTabPage* pChosen = NULL;
  if (nDelta < 0) {
    for (int i = nSelected + 1; i < GetTabPageButtonCount() && pChosen == NULL; ++i)
      if (IsLeaf(GetTabPageButtonAt(i))) pChosen = GetTabPageButtonAt(i);
  } else {
    for (int i = nSelected - 1; i >= 0 && pChosen == NULL; --i)
      if (IsLeaf(GetTabPageButtonAt(i))) pChosen = GetTabPageButtonAt(i);
  }
  if (pChosen == NULL) return false;
  Invalidate();
  FlushPendingMenuTrack(true);
  for (int i = 0; i < GetTabPageButtonCount(); ++i) {
    CExtRibbonButtonTabPage* pTab = GetTabPageButtonAt(i);
    pTab->SetHotState(false);
    pTab->ChangeStyleBits(0, CExtBarButton::STYLE_CHECKED | CExtBarButton::STYLE_PRESSED);
  }
  UpdateHoverAt(CPoint(-1, -1), false);
  pChosen->ExecuteCommand();
  return true;
}

// Keyboard ----------------------------------------------------------------------------------------

bool CExtRibbonBar::IsQatbInCaption() const {
  CExtRibbonBar* pThis = const_cast<CExtRibbonBar*>(this);
  return IsQatbAboveRibbon() && IsInFrameCaption() && GetCaptionHeight() > 0 &&
         g_PaintManager->IsRibbonIntegratedInFrame(pThis);
}

bool CExtRibbonBar::CollectLeafButtons(CPtrArray& arr) {
  arr.RemoveAll();
  if (IsLeaf(m_pFileButton)) arr.Add(m_pFileButton);
  auto AddQatb = [&] {
    for (int i = 0; i < GetQatbButtonCount(); ++i)
      if (IsLeaf(GetQatbButtonAt(i))) arr.Add(GetQatbButtonAt(i));
  };
  if (IsQatbAboveRibbon()) AddQatb();
  for (int i = 0; i < GetTabPageButtonCount(); ++i) {
    CExtRibbonButtonTabPage* pTab = GetTabPageButtonAt(i);
    if (IsLeaf(pTab) && pTab->IsSelectedTab()) arr.Add(pTab);
  }
  for (int i = 0; i < GetRightButtonCount(); ++i)
    if (IsLeaf(GetRightButtonAt(i))) arr.Add(GetRightButtonAt(i));
  AddPageLeafButtons(arr);
  if (!IsQatbAboveRibbon()) AddQatb();
  return true;
}

void CExtRibbonBar::AddPageLeafButtons(CPtrArray& arr) {
  for (int i = 0; i < CountButtons(); ++i) {
    CExtBarButton* pTBB = ButtonAt(i);
    if (!IsLeaf(pTBB) || pTBB == m_pFileButton || FindTabPageButton(pTBB) >= 0 ||
        FindRightButton(pTBB) >= 0 || FindQatbButton(pTBB) >= 0)
      continue;
    arr.Add(pTBB);
  }
}

bool CExtRibbonBar::QueryKeyNavOptionA(UINT nKey, int, CExtBarButton* pFrom, CExtBarButton* pTo) {
  if ((nKey == VK_LEFT || nKey == VK_RIGHT) && pFrom != NULL && pFrom->GetParentButton() != NULL &&
      pTo != NULL && pTo->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonTabPage)))
    return false;
  return true;
}

int CExtRibbonBar::OnKeyNavigate(UINT nKey, int nCurrent) {
  const bool bArrow = nKey >= VK_LEFT && nKey <= VK_DOWN;
  if (nKey != VK_TAB && nKey != VK_MENU && !bArrow) return -1;
  if ((m_nToolBarFlags & (FLAG_KEY_NAV_HORZ | FLAG_KEY_NAV_VERT)) == 0) return -1;
  const bool bHorzNav = (m_nToolBarFlags & FLAG_KEY_NAV_HORZ) != 0;
  CExtBarButton* pCurrent = ButtonAt(nCurrent);
  CExtBarButton* pFile = IsLeaf(m_pFileButton) ? m_pFileButton : NULL;

  // Index helpers; selecting a tab runs its command, which selects its page.
  auto IndexOf = [&](CExtBarButton* pTBB) { return pTBB != NULL ? FindButtonIndex(pTBB) : -1; };
  auto SelectTab = [&](CExtBarButton* pTab) -> int {
    const int nIndex = IndexOf(pTab);
    if (pTab != NULL && !static_cast<CExtRibbonButtonTabPage*>(pTab)->IsSelectedTab()) {
      pTab->ExecuteCommand();
      return IndexOf(pTab);
    }
    return nIndex;
  };
  auto LastLeaf = [&](int nCount, CExtBarButton* (CExtRibbonBar::*pGet)(int) const) -> CExtBarButton* {
    for (int i = nCount - 1; i >= 0; --i)
      if (IsLeaf((this->*pGet)(i))) return (this->*pGet)(i);
    return NULL;
  };
  auto GetQatb = &CExtRibbonBar::GetQatbButtonAt;
  auto GetRight = &CExtRibbonBar::GetRightButtonAt;
  auto TabAt = [&](int i) -> CExtBarButton* { return GetTabPageButtonAt(i); };
  auto LastTab = [&]() -> CExtBarButton* {
    for (int i = GetTabPageButtonCount() - 1; i >= 0; --i)
      if (IsLeaf(TabAt(i))) return TabAt(i);
    return NULL;
  };
  auto FirstTab = [&]() -> CExtBarButton* {
    for (int i = 0; i < GetTabPageButtonCount(); ++i)
      if (IsLeaf(TabAt(i))) return TabAt(i);
    return NULL;
  };
  auto SelectedTab = [&]() -> CExtBarButton* {
    for (int i = 0; i < GetTabPageButtonCount(); ++i)
      if (IsLeaf(TabAt(i)) && GetTabPageButtonAt(i)->IsSelectedTab()) return TabAt(i);
    return NULL;
  };
  auto FirstRight = [&]() -> CExtBarButton* {
    for (int i = 0; i < GetRightButtonCount(); ++i)
      if (IsLeaf(GetRightButtonAt(i))) return GetRightButtonAt(i);
    return NULL;
  };

  // 1. Entering the bar.
  if (pCurrent == NULL || nKey == VK_MENU) {
    if (!IsRibbonExpanded() && pFile != NULL) return IndexOf(pFile);
    if (CExtBarButton* pSelected = SelectedTab()) return IndexOf(pSelected);
    return SelectTab(FirstTab());
  }
  const bool bLeft = nKey == VK_LEFT, bRight = nKey == VK_RIGHT;
  const int nTab = FindTabPageButton(pCurrent);
  const int nRight = FindRightButton(pCurrent);
  if (bHorzNav && (bLeft || bRight)) {
    // 2. From the quick access expand button in the caption.
    if (pCurrent == GetQatbExpandButton() && bRight && IsQatbInCaption())
      return pFile != NULL ? IndexOf(pFile) : nCurrent;
    // 3. From the File button.
    if (pCurrent == m_pFileButton && bLeft) {
      if (IsQatbInCaption()) {
        CExtBarButton* pLast = LastLeaf(GetQatbButtonCount(), GetQatb);
        return pLast != NULL ? IndexOf(pLast) : nCurrent;
      }
      if (CExtBarButton* pLast = LastLeaf(GetRightButtonCount(), GetRight)) return IndexOf(pLast);
      if (CExtBarButton* pLast = LastTab()) return SelectTab(pLast);
      return nCurrent;
    }
    // 4. From a tab.
    if (nTab >= 0) {
      if (bLeft) {
        for (int i = nTab - 1; i >= 0; --i)
          if (IsLeaf(TabAt(i))) return SelectTab(TabAt(i));
        if (IsQatbAboveRibbon() && !IsQatbInCaption()) {
          if (CExtBarButton* pLast = LastLeaf(GetQatbButtonCount(), GetQatb)) return IndexOf(pLast);
        }
        return pFile != NULL ? IndexOf(pFile) : nCurrent;
      }
      for (int i = nTab + 1; i < GetTabPageButtonCount(); ++i)
        if (IsLeaf(TabAt(i))) return SelectTab(TabAt(i));
      if (CExtBarButton* pFirst = FirstRight()) return IndexOf(pFirst);
      return pFile != NULL ? IndexOf(pFile) : nCurrent;
    }
    // 5. From a right button.
    if (nRight >= 0) {
      if (bLeft) {
        for (int i = nRight - 1; i >= 0; --i)
          if (IsLeaf(GetRightButtonAt(i))) return IndexOf(GetRightButtonAt(i));
        if (CExtBarButton* pLast = LastTab()) return SelectTab(pLast);
        return pFile != NULL ? IndexOf(pFile) : nCurrent;
      }
      for (int i = nRight + 1; i < GetRightButtonCount(); ++i)
        if (IsLeaf(GetRightButtonAt(i))) return IndexOf(GetRightButtonAt(i));
      return pFile != NULL ? IndexOf(pFile) : nCurrent;
    }
  }

  // 6. The toolbar's navigation, then the ribbon's corrections.
  const bool bFromPageButton = nTab < 0 && nRight < 0 && FindQatbButton(pCurrent) < 0 &&
                               pCurrent != m_pFileButton;
  int nNext = -1;
  if (bFromPageButton && (bLeft || bRight)) {
    // Deviation: Left and Right from a page's button look among the page's buttons only; among all of them the
    // nearest button that way was at times the quick access toolbar above the group, a jump into the tab row.
    CPtrArray arrPage;
    AddPageLeafButtons(arrPage);
    nNext = NavigateAmongLeafs(arrPage, nKey, nCurrent);
  } else {
    nNext = CExtRibbonPage::OnKeyNavigate(nKey, nCurrent);
  }
  CExtBarButton* pNext = ButtonAt(nNext);
  // Deviation: Left or Right from a group's button with nowhere to go stays (not -1), or the menu bar would
  // step by index onto the File button or a right button, which the rules below keep a group's keys from.
  if (pNext == NULL) return bFromPageButton && (bLeft || bRight) ? nCurrent : nNext;
  const bool bFromOutsideLists = nTab < 0 && nRight < 0 && FindQatbButton(pCurrent) < 0;
  const int nNextTab = FindTabPageButton(pNext);
  if (bFromPageButton) {
    const bool bOntoOtherTab = nNextTab >= 0 && !GetTabPageButtonAt(nNextTab)->IsSelectedTab();
    const bool bOntoQatbAbove = FindQatbButton(pNext) >= 0 && IsQatbAboveRibbon();
    if (bOntoOtherTab || bOntoQatbAbove || pNext == m_pFileButton) {
      CExtBarButton* pSelected = SelectedTab();
      return pSelected != NULL ? IndexOf(pSelected) : nCurrent;
    }
  }
  if (nNextTab >= 0) return SelectTab(pNext);
  if (bFromOutsideLists && bArrow && FindRightButton(pNext) >= 0) return nCurrent;
  return nNext;
}
