// CExtToolControlBar in customize mode: rebuilding buttons from command
// nodes, the bar as the site's drop target and drop source, the start of a
// command drag, the button context menu and the row of its own a bar gets
// while customizing.
#include "uilib/toolbars/CExtToolControlBar.h"

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarMdiButtons.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

namespace {

using Node = CExtCustomizeCmdTreeNode;
using Site = CExtCustomizeSite;

bool IsMdiDocButton(const CExtBarButton* pTBB) {
  return pTBB != NULL && pTBB->IsKindOf(RUNTIME_CLASS(CExtBarMdiDocButton)) &&
         !pTBB->IsKindOf(RUNTIME_CLASS(CExtBarMdiRightButton));
}

bool IsMdiButton(const CExtBarButton* pTBB) {
  return pTBB != NULL && pTBB->IsKindOf(RUNTIME_CLASS(CExtBarMdiDocButton));
}

bool IsSeparator(const CExtBarButton* pTBB) { return pTBB != NULL && pTBB->IsSeparatorItem(); }

}  // namespace

// Buttons from nodes -------------------------------------------------------------------

void CExtToolControlBar::ResetButtonsFromNode(CExtCustomizeCmdTreeNode* pNode, bool bRecalc) {
  if (pNode == NULL || m_pCustomizeSite == NULL) return;
  const bool bRtl = IsRtlButtonOrder();
  int nChild = bRtl ? pNode->GetChildCount() - 1 : 0;
  for (int i = 0; i < CountButtons(); ++i) {
    CExtBarButton* pOld = ButtonAt(i);
    // The node the button works with: its active node, else the node it
    // was registered with.
    Node* pOldNode = pOld->CommandNode(false);
    if (pOldNode == NULL) pOldNode = pOld->CommandNode(true);
    if (pOldNode == NULL || pOld == m_pChevron) continue;
    if (nChild < 0 || nChild >= pNode->GetChildCount()) break;
    CExtBarButton* pNew = m_pCustomizeSite->CreateButtonForNode(this, NULL, pOldNode);
    if (pNew == NULL) continue;
    if (!InsertButtonObject(i, pNew, false)) {
      delete pNew;
      continue;
    }
    pNew->AssignBasicNode(pOldNode);
    pNew->AssignActiveNode(pNode->GetChildAt(nChild));
    pNew->ApplyCmdNode(NULL);
    DeleteButtonAt(i + 1, false);
    nChild += bRtl ? -1 : 1;
  }
  if (bRecalc) RequestFrameRecalc();
}

int CExtToolControlBar::CountNodeButtonsBefore(int nIndex, bool& bSeparatorNext) const {
  bSeparatorNext = false;
  const int nCount = CountButtons();
  if (nCount == 0) return 0;
  const bool bRtl = IsRtlButtonOrder();
  int nNodes = 0;
  if (bRtl) {
    for (int i = nIndex + 1; i < nCount; ++i)
      if (ButtonAt(i)->CommandNode(true) != NULL) ++nNodes;
    bSeparatorNext = IsSeparator(ButtonAt(nIndex + 1));
  } else {
    for (int i = 0; i < nIndex && i < nCount; ++i)
      if (ButtonAt(i)->CommandNode(true) != NULL) ++nNodes;
    bSeparatorNext = IsSeparator(ButtonAt(nIndex - 1));
  }
  return nNodes;
}

// The drop target ---------------------------------------------------------------------

DWORD CExtToolControlBar::OnCustomizeDragOver(Site::CCmdDragInfo& _dragInfo, CPoint point,
                                              DWORD dwKeyState) {
  const DWORD dwEffect =
      (dwKeyState & MK_CONTROL) != 0 ? Site::DRAG_EFFECT_COPY : Site::DRAG_EFFECT_MOVE;
  if (IsInFloatingFrame()) {
    if (CFrameWnd* pMiniFrame = GetParentFrame())
      pMiniFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0,
                               SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  }
  // The buttons that count: not the chevron, not an MDI document button at
  // the first place or just before the chevron.
  int nCounted = 0;
  for (int i = 0; i < CountButtons(); ++i) {
    const CExtBarButton* pTBB = ButtonAt(i);
    if (pTBB == m_pChevron) continue;
    if (IsMdiDocButton(pTBB) && (i == 0 || ButtonAt(i + 1) == m_pChevron)) continue;
    ++nCounted;
  }
  if (nCounted == 0) return dwEffect;
  if (m_pDropTargetButton != NULL) InvalidateButtonArea(FindButtonIndex(m_pDropTargetButton));
  int nIndex = FindButtonAtPoint(point.x, point.y, 0, 0, true);
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB != NULL && pTBB->IsSeparatorItem()) pTBB = ButtonAt(--nIndex);
  if (pTBB == NULL || pTBB->IsSeparatorItem() || pTBB == m_pChevron) {
    m_pDropTargetButton = NULL;
    m_nDropPosition = 0;
    UpdateWindow();
    return Site::DRAG_EFFECT_NONE;
  }
  const int nPosition = pTBB->QueryCustomizeDropPosition(point, _dragInfo.m_pNode, true);
  if (nPosition == 0) {
    m_pDropTargetButton = NULL;
    m_nDropPosition = 0;
    UpdateWindow();
    return Site::DRAG_EFFECT_NONE;
  }
  const bool bChanged = m_pDropTargetButton != pTBB || m_nDropPosition != nPosition;
  m_pDropTargetButton = pTBB;
  m_nDropPosition = nPosition;
  if (bChanged) InvalidateButtonArea(nIndex);
  UpdateWindow();
  return dwEffect;
}

void CExtToolControlBar::OnCustomizeDragLeave() {
  if (m_pDropTargetButton != NULL) InvalidateButtonArea(FindButtonIndex(m_pDropTargetButton));
  m_pDropTargetButton = NULL;
  m_nDropPosition = 0;
  if (GetSafeHwnd() != NULL) UpdateWindow();
}

void CExtToolControlBar::AfterCustomizeChange() {
  if (GetSafeHwnd() == NULL) return;
  UpdateWindow();
  if (!IsFloating() && !IsFixedMode()) {
    Invalidate();
    if (CFrameWnd* pFrame = GetParentFrame()) pFrame->RecalcLayout();
  } else {
    RequestFrameRecalc();
    Invalidate();
  }
}

bool CExtToolControlBar::OnCustomizeDrop(Site::CCmdDragInfo& _dragInfo, CPoint,
                                         DWORD dropEffect) {
  if (dropEffect == Site::DRAG_EFFECT_NONE || m_pCustomizeSite == NULL) return false;
  if (m_pDropTargetButton == NULL) {
    const int nIndex = IsMdiDocButton(ButtonAt(0)) ? 1 : 0;
    m_pCustomizeSite->InsertNodeIntoBar(_dragInfo, this, nIndex, true);
    AfterCustomizeChange();
    return true;
  }
  const int t = FindButtonIndex(m_pDropTargetButton);
  InvalidateButtonArea(t);
  const int nPosition = m_nDropPosition;
  if (dropEffect == Site::DRAG_EFFECT_MOVE && m_pDraggedButton != NULL) {
    const int d = FindButtonIndex(m_pDraggedButton);
    // Begins a group at the dragged button (at index g): a separator goes
    // before it.
    auto beginGroupAt = [&](int g) -> bool {
      CExtBarButton* pTBB = ButtonAt(g);
      const CExtBarButton* pPrev = ButtonAt(g - 1);
      const bool bAllowed = (g >= 2 || (g == 1 && !IsMdiDocButton(ButtonAt(0)))) &&
                            pPrev != NULL && !pPrev->IsSeparatorItem();
      if (!bAllowed || pTBB == NULL) return false;
      if (Node* pNode = pTBB->CommandNode(false)) pNode->ModifyFlags(Node::FLAG_BEGIN_GROUP);
      AddButtonAt(g, 0, true);
      return true;
    };
    bool bGroupChanged = false;
    bool bHandled = false;
    if (m_pDraggedButton == m_pDropTargetButton) {
      bHandled = true;
      if (nPosition == -2) return false;
      if (nPosition == -1) {
        if (!IsSeparator(ButtonAt(t - 1))) return false;
        if (Node* pNode = m_pDraggedButton->CommandNode(false))
          pNode->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
        DeleteButtonAt(t - 1, true);
        bGroupChanged = true;
      } else {
        if (!beginGroupAt(t)) return false;
        bGroupChanged = true;
      }
    } else if (d >= 0 && d + 1 == t && nPosition == -1) {
      // Dropped back at its own place.
      if (!IsSeparator(ButtonAt(d - 1)) && !(d == 2 && IsMdiDocButton(ButtonAt(0)))) {
        bHandled = bGroupChanged = beginGroupAt(d);
      }
    }
    if (bHandled) {
      m_pDropTargetButton = NULL;
      m_nDropPosition = 0;
      AfterCustomizeChange();
      m_nCustomizeFlags |= CUSTOMIZE_DROPPED_INTO_SELF;
      return bGroupChanged;
    }
  }
  const int nIndex = nPosition >= 0 ? t + 1 : t;
  m_pDropTargetButton = NULL;
  m_nDropPosition = 0;
  UpdateWindow();
  m_pCustomizeSite->InsertNodeIntoBar(_dragInfo, this, nIndex, true);
  AfterCustomizeChange();
  return true;
}

// The drop source ----------------------------------------------------------------------

void CExtToolControlBar::OnCustomizeDragEnd(DWORD dropEffect, bool bCanceled,
                                            bool& bKeepSelection) {
  const int c = FindButtonIndex(m_pDraggedButton);
  if (m_pDraggedButton != NULL && c >= 0) {
    if (bCanceled || (m_nCustomizeFlags & CUSTOMIZE_DROPPED_INTO_SELF) != 0) {
      InvalidateButtonArea(c);
    } else if (dropEffect == Site::DRAG_EFFECT_COPY) {
      InvalidateButtonArea(c);
      if (!IsFloating() && !IsFixedMode())
        if (CFrameWnd* pFrame = GetParentFrame()) pFrame->RecalcLayout();
    } else {
      CPoint ptCursor;
      ::GetCursorPos(&ptCursor);
      ScreenToClient(&ptCursor);
      const bool bUnderCursor = ::WindowFromPoint([&] {
                                  POINT pt = ptCursor;
                                  ClientToScreen(&pt);
                                  return pt;
                                }()) == m_hWnd &&
                                ButtonAt(ButtonIndexAt(ptCursor.x, ptCursor.y)) == m_pDraggedButton;
      if (m_pDraggedButton == m_pDropTargetButton || bUnderCursor) {
        // The drag changed nothing.
        m_pDraggedButton = NULL;
        if (IsCustomizeModeActive()) bKeepSelection = true;
      } else {
        RemoveDraggedButton(c);
      }
    }
  }
  m_pDraggedButton = NULL;
  m_pDropTargetButton = NULL;
  m_nDropPosition = 0;
  m_nCustomizeFlags &= BYTE(~CUSTOMIZE_DROPPED_INTO_SELF);
  if (GetSafeHwnd() != NULL) UpdateWindow();
}

void CExtToolControlBar::RemoveDraggedButton(int c) {
  Node* pNode = m_pCustomizeSite != NULL ? m_pCustomizeSite->GetDraggedNode() : NULL;
  if (pNode == NULL) pNode = m_pDraggedButton->CommandNode(false);
  if (m_pCustomizeSite != NULL && pNode != NULL &&
      m_pCustomizeSite->GetCustomizePopupNode() == pNode)
    m_pCustomizeSite->DropCustomizePopup();
  DeleteButtonAt(c, true);
  m_pDraggedButton = NULL;
  if (m_pCustomizeSite != NULL) m_pCustomizeSite->SetDraggedNode(NULL);
  bool bSecondLost = false, bGroupHandedOn = false;
  const bool bBeganGroup = pNode != NULL && (pNode->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0;
  if (pNode != NULL) {
    Node* pParent = pNode->GetParentNode();
    const int nOwn = pNode->GetOwnIndex();
    if (pParent != NULL && nOwn >= 0) {
      Node* pNext = nOwn + 1 < pParent->GetChildCount() ? pParent->GetChildAt(nOwn + 1) : NULL;
      if (bBeganGroup && pNext != NULL && (pNext->GetFlags() & Node::FLAG_BEGIN_GROUP) == 0 &&
          nOwn > 0) {
        pNext->ModifyFlags(Node::FLAG_BEGIN_GROUP);
        bGroupHandedOn = true;
      }
      if (nOwn == 0 && pNext != NULL && (pNext->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0) {
        pNext->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
        bSecondLost = true;
      }
    }
    pNode->RemoveFromParent();
  }
  // The separators that the group flags no longer ask for.
  const bool bRtl = IsRtlButtonOrder();
  const int nAfter = bRtl ? c - 1 : c;
  const int nBefore = bRtl ? c : c - 1;
  if (bSecondLost && IsSeparator(ButtonAt(nAfter))) DeleteButtonAt(nAfter, true);
  if (bBeganGroup && !bGroupHandedOn && !bSecondLost && IsSeparator(ButtonAt(nBefore)))
    DeleteButtonAt(nBefore, true);
  AfterCustomizeChange();
}

// Starting a drag -------------------------------------------------------------------------

void CExtToolControlBar::StartCommandDrag(int nIndex) {
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL || m_pCustomizeSite == NULL) return;
  m_nCustomizeFlags &= BYTE(~CUSTOMIZE_DROPPED_INTO_SELF);
  m_pDraggedButton = pTBB;
  m_pDropTargetButton = NULL;
  m_nDropPosition = 0;
  InvalidateButtonArea(nIndex);
  const HWND hWndOwn = m_hWnd;
  m_pCustomizeSite->DoDragCommand(this, pTBB->CommandNode(true), pTBB->CommandNode(false),
                                  CRect(0, 0, 1, 1));
  if (!::IsWindow(hWndOwn)) return;
  m_pDraggedButton = NULL;
  m_pDropTargetButton = NULL;
  m_nDropPosition = 0;
  m_nCustomizeFlags &= BYTE(~CUSTOMIZE_DROPPED_INTO_SELF);
}

bool CExtToolControlBar::OnCustomizeLButtonDown(int nIndex, CPoint point) {
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL || m_pCustomizeSite == NULL || !pTBB->IsCustomizable()) return true;
  if (!m_pCustomizeSite->IsCustomizeMode()) {
    // Alt held outside customize mode drags the command at once.
    StartCommandDrag(nIndex);
    return true;
  }
  // A press on an edge of the selected field widens the field.
  const bool bModifiers = (::GetKeyState(VK_MENU) & 0x8000) != 0 ||
                          (::GetKeyState(VK_CONTROL) & 0x8000) != 0 ||
                          (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  INT nMin = 0, nMax = 0;
  const int nEdge =
      pTBB->IsCustomizeSelected() && !bModifiers ? pTBB->IsInCustomizeEditArea(point, &nMin, &nMax) : 0;
  if (nEdge != 0) {
    const HWND hWndOwn = m_hWnd;
    CExtCustomizeSite* pSite = m_pCustomizeSite;
    if (pSite->TrackFieldResize(nEdge, this, pTBB, pTBB->CommandNode(false), nMin, nMax,
                                pTBB->CalcPaintRect()) &&
        ::IsWindow(hWndOwn)) {
      if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
      else
        RequestFrameRecalc();
      pSite->SetSelectedButton(pTBB, hWndOwn);
    }
    return true;
  }
  pTBB->SelectInCustomize();
  const HWND hWndOwn = m_hWnd;
  SendMessage(WM_CANCELMODE);
  if (!::IsWindow(hWndOwn)) return true;
  Node* pNodeBasic = pTBB->CommandNode(true);
  if (pTBB->HasPopupMenu(true) && pNodeBasic != m_pCustomizeSite->GetCustomizePopupNode()) {
    m_pCustomizeSite->SetCustomizePopupsState(-2);
    CRect rcScreen = pTBB->CalcPaintRect();
    ClientToScreen(&rcScreen);
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    m_pCustomizeSite->ShowNodePopupInCustomizeMode(pTBB->CommandNode(false), this, ptScreen.x,
                                                   ptScreen.y, pTBB->GetTrackAlignment(),
                                                   &rcScreen);
  } else {
    m_pCustomizeSite->DropCustomizePopup();
  }
  StartCommandDrag(nIndex);
  return true;
}

// The button context menu -----------------------------------------------------------------

bool CExtToolControlBar::OnCustomizeRButtonUp(CPoint point) {
  CExtCustomizeSite* pSite = m_pCustomizeSite;
  const int nIndex = ButtonIndexAt(point.x, point.y);
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pSite == NULL || pTBB == NULL || pTBB->IsSeparatorItem() || pTBB == m_pChevron ||
      IsMdiButton(pTBB) || pTBB->CommandNode(true) == NULL)
    return false;
  pSite->DropCustomizePopup();
  pTBB->SelectInCustomize();
  CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(GetCmdProfileName(), pTBB->CommandId(false));
  Node* pNode = pTBB->CommandNode(false);
  if (pNode == NULL) pNode = pTBB->CommandNode(true);
  if (!pSite->TrySetExclusiveContext(pNode)) return true;
  Invalidate();
  const bool bRtl = IsRtlButtonOrder();
  const CExtBarButton* pNeighbour = ButtonAt(bRtl ? nIndex + 1 : nIndex - 1);
  const bool bCanBeginGroup = pNeighbour != NULL && !IsMdiDocButton(pNeighbour);
  bool bDeleted = false;
  const HWND hWndOwn = m_hWnd;
  const bool bRan = pSite->OnButtonContextCommand(pNode, pTBB->CommandNode(true), pCmdItem,
                                                  bDeleted, bCanBeginGroup, this);
  pSite->TrySetExclusiveContext(NULL);
  if (!::IsWindow(hWndOwn)) return true;
  if (!bRan) {
    Invalidate();
    return true;
  }
  int i = FindButtonIndex(pTBB);
  if (bDeleted && i >= 0) {
    pNode->RemoveFromParent();
    DeleteButtonAt(i, true);
    if (IsSeparator(ButtonAt(i - 1))) DeleteButtonAt(i - 1, true);
    if (IsSeparator(ButtonAt(i))) {
      DeleteButtonAt(i, true);
      if (Node* pNext = ButtonAt(i) != NULL ? ButtonAt(i)->CommandNode(false) : NULL)
        pNext->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
    }
  } else if (i >= 0) {
    const bool bGroup = (pNode->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0;
    const bool bSepBefore = IsSeparator(ButtonAt(i - 1));
    if (bGroup && !bSepBefore && i > 0)
      AddButtonAt(i, 0, false);
    else if (!bGroup && bSepBefore)
      DeleteButtonAt(i - 1, false);
  }
  if (IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)))
    static_cast<CExtMenuControlBar*>(this)->RebuildNow(true);
  if (IsFixedMode()) {
    PlaceButtons();
    Invalidate();
  } else if (IsFloating()) {
    RequestFrameRecalc();
    Invalidate();
  } else if (CFrameWnd* pFrame = GetDockSiteFrame()) {
    pFrame->RecalcLayout();
  }
  return true;
}

// Customize mode ------------------------------------------------------------------------------

void CExtToolControlBar::DisableChildWindow() {
  m_pCustomizeRowBefore = m_pCustomizeRowAfter = NULL;
  if (m_pDockSite == NULL || m_pDockBar == NULL ||
      !m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar)) || m_pCustomizeSite == NULL)
    return;
  m_pCustomizeSite->RegisterDropTarget(this, this);
  if (!IsSideDocked() || FillsWholeRow() || CountButtons() == 0 || m_pChevron == NULL ||
      m_pChevron->HiddenButtons().GetSize() == 0)
    return;
  // The bar gets a row of its own so that every button shows.
  CPtrArray& arrBars = m_pDockBar->m_arrBars;
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
    if (arrBars[i] != this) continue;
    if (i + 1 < arrBars.GetSize() && arrBars[i + 1] != NULL) {
      m_pCustomizeRowAfter = arrBars[i + 1];
      arrBars.InsertAt(i + 1, (void*)NULL);
    }
    if (i > 0 && arrBars[i - 1] != NULL) {
      m_pCustomizeRowBefore = arrBars[i - 1];
      arrBars.InsertAt(i, (void*)NULL);
    }
    break;
  }
  Invalidate();
}

void CExtToolControlBar::EnableChildWindow() {
  // Deviation: the row breaks customize mode gave the bar go again, where
  // its neighbours still stand beside them, so that opening and closing
  // the customize form leaves every bar in the row and place it had; the
  // frame is laid out after this.
  const void* pBefore = m_pCustomizeRowBefore;
  const void* pAfter = m_pCustomizeRowAfter;
  m_pCustomizeRowBefore = m_pCustomizeRowAfter = NULL;
  if ((pBefore == NULL && pAfter == NULL) || m_pDockBar == NULL ||
      !m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar)))
    return;
  CPtrArray& arrBars = m_pDockBar->m_arrBars;
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
    if (arrBars[i] != this) continue;
    if (pAfter != NULL && i + 2 < arrBars.GetSize() && arrBars[i + 1] == NULL &&
        arrBars[i + 2] == pAfter)
      arrBars.RemoveAt(i + 1);
    if (pBefore != NULL && i >= 2 && arrBars[i - 1] == NULL && arrBars[i - 2] == pBefore)
      arrBars.RemoveAt(i - 1);
    break;
  }
}
