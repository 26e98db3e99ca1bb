// CExtPopupMenuWnd in customize mode: the popup as a command drop target and
// drag source of its customize site, its button presses, field resizing and
// the site's context menu for an item.
//
// Every change edits the popup's customize node (its children and their
// begin-group flag) and the items with it, then places the window anew.
// Any step that may destroy the window (highlighting, painting, the site's
// drag, resize and context-menu loops) is followed by a look at the saved
// handle; a dead window ends the operation without touching the popup.

#include <algorithm>

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {

typedef CExtCustomizeCmdTreeNode Node;
typedef CExtCustomizeSite Site;

}  // namespace

// Registration ------------------------------------------------------------------------------

bool CExtPopupMenuWnd::TakesPartInCustomizeDrag() const {
  // The derived popups (colour grids, control popups, lists, pickers) keep
  // the interfaces' defaults.
  return GetRuntimeClass() == RUNTIME_CLASS(CExtPopupMenuWnd);
}

void CExtPopupMenuWnd::RegisterCustomizeDropTarget() {
  if (m_pDropTargetSite != NULL || !IsCustomizeMode() || !TakesPartInCustomizeDrag()) return;
  CExtCustomizeSite* pSite = GetCustomizeSite();
  if (pSite == NULL || !::IsWindow(GetSafeHwnd())) return;
  if (pSite->RegisterDropTarget(this, this)) m_pDropTargetSite = pSite;
}

void CExtPopupMenuWnd::UnregisterCustomizeDropTarget() {
  CExtCustomizeSite* pSite = m_pDropTargetSite;
  m_pDropTargetSite = NULL;
  if (pSite != NULL && CExtCustomizeSite::IsLiveSite(pSite)) pSite->UnregisterDropTarget(this);
}

// Chains --------------------------------------------------------------------------------------

void CExtPopupMenuWnd::ShowChain(int nCmdShow) {
  for (CExtPopupMenuWnd* pPopup = this; pPopup != NULL;) {
    if (!::IsWindow(pPopup->GetSafeHwnd())) return;
    pPopup->ShowWindow(nCmdShow);
    const MENUITEMDATA* pItem = pPopup->ItemOrNull(pPopup->m_nCurIndex);
    pPopup = pItem != NULL && pItem->IsPopup() ? pItem->GetSubMenu() : NULL;
  }
}

void CExtPopupMenuWnd::RaiseChain() {
  for (CExtPopupMenuWnd* pPopup = this; pPopup != NULL;) {
    const HWND hWnd = pPopup->GetSafeHwnd();
    if (!::IsWindow(hWnd) || !::IsWindowVisible(hWnd)) return;
    ::SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    pPopup = pPopup->GetCurrentOpenSubMenu();
  }
}

// Changing the items ---------------------------------------------------------------------------

void CExtPopupMenuWnd::ReplaceAfterCustomize() {
  const HWND hWndOwn = GetSafeHwnd();
  if (!::IsWindow(hWndOwn)) return;
  // The edits of in-place fields follow their items to the new places.
  DestroyInplaceEdits();
  ShowWindow(SW_HIDE);
  RecalcClientLayout();
  ::SetWindowRgn(hWndOwn, NULL, FALSE);
  FreeGraphicResources();
  CRect rcWnd;
  CalcWindowPlacement(rcWnd);
  ApplyWindowRegion();
  ::SetWindowPos(hWndOwn, NULL, rcWnd.left, rcWnd.top, rcWnd.Width(), rcWnd.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  // The content rectangle is the new window's in any mode.
  RecalcClientLayout();
  CreateInplaceEdits();
  ShowWindow(SW_SHOWNA);
}

void CExtPopupMenuWnd::RebuildFromCmdNode() {
  DestroyInplaceEdits();
  m_nCurIndex = -1;
  BuildFromCmdTree(NULL, m_pNode, IsTopLevel());
}

void CExtPopupMenuWnd::RemoveItemForCustomize(INT nIndex) {
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL) return;
  CWnd* pEdit = pItem->GetInplaceEditWndRef();
  pItem->GetInplaceEditWndRef() = NULL;
  if (pEdit != NULL && ::IsWindow(pEdit->GetSafeHwnd())) pEdit->DestroyWindow();
  if (pItem->IsPopup()) pItem->DestroySubMenu();
  m_arrItems.RemoveAt(nIndex);
  m_nCurIndex = -1;
}

CRect CExtPopupMenuWnd::CalcCustomizeFieldRect(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL) return CRect(0, 0, 0, 0);
  RECT rcItem;
  GetItemRect(nIndex, rcItem, false);
  CRect rcField = pItem->CalcInplaceEditRect(rcItem, IsRightToLeft());
  rcField.top = rcItem.top;
  rcField.bottom = rcItem.bottom;
  // A combo field's drop-down button belongs to the field.
  if (pItem->IsPopup())
    rcField.right += g_PaintManager.GetManager()->GetTextFieldDropButtonWidth(
        const_cast<CExtPopupMenuWnd*>(this));
  return rcField;
}

INT CExtPopupMenuWnd::HitTestCustomizeFieldEdge(INT nIndex, POINT ptClient) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL || pItem->IsSeparator() || !pItem->IsSelected()) return 0;
  const Node* pNode = pItem->GetCmdNode();
  if (pNode == NULL || (pNode->GetFlags() & Node::FLAG_RESIZABLE_FIELD) == 0) return 0;
  RECT rcItem;
  GetItemRect(nIndex, rcItem);
  if (!::PtInRect(&rcItem, ptClient)) return 0;
  const INT nBand = std::max<INT>(2, g_PaintManager.GetManager()->GetDropMarkerSize().cx / 2);
  if (ptClient.x < rcItem.left + nBand) return -1;
  if (ptClient.x >= rcItem.right - nBand) return 1;
  return 0;
}

// The drop target ------------------------------------------------------------------------------

DWORD CExtPopupMenuWnd::OnCustomizeDragOver(Site::CCmdDragInfo& _dragInfo, CPoint point,
                                            DWORD dwKeyState) {
  if (!TakesPartInCustomizeDrag() || IsRowLayout()) return Site::DRAG_EFFECT_NONE;
  if (m_pNodeCustomizeSelected != NULL) m_nCustomizeDragFlags |= DRAG_SEEN_AT_HOME;
  // Nothing to insert into, and no menu into itself.
  if (m_pNode == NULL || _dragInfo.m_pNode == NULL || _dragInfo.m_pNode == m_pNode ||
      _dragInfo.m_pNode->IsAncestorOf(m_pNode))
    return Site::DRAG_EFFECT_NONE;
  const DWORD dwEffect =
      (dwKeyState & MK_CONTROL) != 0 ? Site::DRAG_EFFECT_COPY : Site::DRAG_EFFECT_MOVE;
  if (GetItemCount() == 0) return dwEffect;

  const HWND hWndOwn = GetSafeHwnd();
  INT nIndex = ItemFromPoint(point);
  if (nIndex < 0) {
    if (nIndex == AREA_SCROLL_UP || nIndex == AREA_SCROLL_DOWN) {
      StartAutoScroll(nIndex);
      if (!::IsWindow(hWndOwn)) return Site::DRAG_EFFECT_NONE;
    }
    SetDropInsertIndex(-1);
    return Site::DRAG_EFFECT_NONE;
  }
  // Over a separator the item above it answers; at the top, nothing does.
  if (m_arrItems[nIndex].IsSeparator()) {
    if (nIndex == 0 || m_arrItems[nIndex - 1].IsSeparator()) {
      SetDropInsertIndex(-1);
      if (::IsWindow(hWndOwn)) ClearCurrentItem(true, true);
      return Site::DRAG_EFFECT_NONE;
    }
    --nIndex;
  }
  RECT rcItem;
  GetItemRect(nIndex, rcItem);
  SetDropInsertIndex(nIndex + (point.y > (rcItem.top + rcItem.bottom) / 2 ? 1 : 0));
  if (!::IsWindow(hWndOwn)) return Site::DRAG_EFFECT_NONE;
  // A sub-menu opens, so that the drag can go on into it.
  if (m_arrItems[nIndex].IsPopup())
    SetCurrentItem(nIndex, true, true);
  else
    ClearCurrentItem(true, true);
  if (!::IsWindow(hWndOwn)) return Site::DRAG_EFFECT_NONE;
  return dwEffect;
}

void CExtPopupMenuWnd::OnCustomizeDragLeave() {
  if (!TakesPartInCustomizeDrag() || IsRowLayout()) return;
  SetDropInsertIndex(-1);
}

bool CExtPopupMenuWnd::OnCustomizeDrop(Site::CCmdDragInfo& _dragInfo, CPoint /*point*/,
                                       DWORD dropEffect) {
  if (!TakesPartInCustomizeDrag() || IsRowLayout()) return false;
  const INT nCount = GetItemCount();
  const INT nDrop = m_nDropInsertIndex;
  if (dropEffect == Site::DRAG_EFFECT_NONE || m_pNode == NULL || _dragInfo.m_pNode == NULL ||
      (nCount >= 1 && (nDrop < 0 || nDrop > nCount))) {
    SetDropInsertIndex(-1);
    m_ptCustomizePress.SetPoint(0, 0);
    return false;
  }
  const HWND hWndOwn = GetSafeHwnd();

  // Where the copy goes: E is the node of the item at the mark (past a
  // separator there), and the item goes where E's item is.
  Node* pNodeAt = NULL;
  INT nItemPos = nDrop;
  if (nCount > 0 && nDrop < nCount) {
    nItemPos = nDrop;
    if (m_arrItems[nItemPos].IsSeparator() && nItemPos + 1 < nCount) ++nItemPos;
    pNodeAt = m_arrItems[nItemPos].GetCmdNode();
    if (pNodeAt == NULL || pNodeAt->GetParentNode() != m_pNode) {
      SetDropInsertIndex(-1);
      m_ptCustomizePress.SetPoint(0, 0);
      return false;
    }
  }
  if (nCount == 0) nItemPos = 0;

  // An item dropped on its own place changes nothing, its group included:
  // this is seen before the copy would take E's begin-group flag.
  if (m_pNodeCustomizeSelected != NULL && pNodeAt == m_pNodeCustomizeSelected) {
    SetDropInsertIndex(-1);
    if (!::IsWindow(hWndOwn)) return true;
    SetCurrentItem(m_nDraggedItem >= 0 ? m_nDraggedItem : nItemPos, true, true);
    if (!::IsWindow(hWndOwn)) return true;
    m_nCustomizeDragFlags |= DRAG_KEEP_HIGHLIGHT;
    {
      CClientDC dc(this);
      PaintContent(dc, true);
    }
    m_nCustomizeDragFlags |= DRAG_ITEM_STAYS;
    return true;
  }

  m_nCustomizeDragFlags |= DRAG_KEEP_HIGHLIGHT;
  CExtCustomizeSite* pSite = GetCustomizeSite();
  Node* pCopy = _dragInfo.m_pNode->CloneNode(pSite, true);
  if (pCopy == NULL) {
    SetDropInsertIndex(-1);
    m_ptCustomizePress.SetPoint(0, 0);
    return false;
  }
  if (_dragInfo.m_pNodeBasic != NULL) {
    pCopy->SetCmdId(_dragInfo.m_pNodeBasic->GetCmdId(false), false);
    pCopy->SetCmdId(_dragInfo.m_pNode->GetCmdId(true), true);
  }
  INT nChild = 0;
  if (nCount == 0) {
    pCopy->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
  } else if (nDrop == nCount) {
    nChild = m_pNode->GetChildCount();
  } else {
    if (nDrop == 0) pCopy->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
    nChild = m_pNode->GetChildIndex(pNodeAt);
    if ((pNodeAt->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0) {
      pCopy->ModifyFlags(Node::FLAG_BEGIN_GROUP);
      pNodeAt->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
    }
  }

  ClearCurrentItem(true, true);
  if (!::IsWindow(hWndOwn)) {
    delete pCopy;
    return true;
  }
  m_pNode->InsertChildAt(pSite, pCopy, nChild);

  // The copy's item, with the separator of its group when the item before
  // it is none (the items follow the tree).
  if ((pCopy->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0 && nItemPos > 0 &&
      !m_arrItems[nItemPos - 1].IsSeparator()) {
    MENUITEMDATA separator(this);
    separator.SetCmdReceiver(m_hWndCmdReceiver);
    separator.SetIndex(nItemPos);
    separator.MeasureItem();
    InsertItemData(nItemPos, separator);
    ++nItemPos;
  }
  MENUITEMDATA mi(this);
  mi.SetCmdReceiver(m_hWndCmdReceiver);
  mi.UpdateFromCmdTreeNode(m_hWndCmdReceiver, pCopy, nItemPos, this);
  if (!mi.IsSeparator()) {
    const CExtCmdItem* pCmdItem = NULL;
    if (mi.IsPopup()) {
      if (CExtPopupMenuWnd* pSubMenu = mi.GetSubMenu()) {
        pSubMenu->m_hWndCmdReceiver = m_hWndCmdReceiver;
        pSubMenu->BuildFromCmdTree(m_hWndCmdReceiver, pCopy, false);
        pSubMenu->m_pWndParentMenu = this;
      }
    } else {
      pCmdItem = g_CmdManager->FindCommand(
          g_CmdManager->FindProfileNameOfWindow(m_hWndCmdReceiver), mi.GetCmdID());
      if (pCmdItem != NULL) mi.SetAccelText(pCmdItem->m_sAccelText);
    }
    mi.SetTextOnly(pCopy->GetMenuText(pCmdItem));
    mi.UpdateMnemonic();
    mi.MeasureItem();
  }
  InsertItemData(nItemPos, mi);
  RecalcItemsLayout();
  ReplaceAfterCustomize();
  SetDropInsertIndex(-1);
  m_ptCustomizePress.SetPoint(0, 0);
  return true;
}

// The drag source ------------------------------------------------------------------------------

void CExtPopupMenuWnd::OnCustomizeDragEnd(DWORD dropEffect, bool bCanceled, bool& bKeepSelection) {
  if (!TakesPartInCustomizeDrag() || IsRowLayout()) return;
  const HWND hWndOwn = GetSafeHwnd();
  m_ptCustomizePress.SetPoint(0, 0);
  if (::IsWindow(hWndOwn) && (m_nCustomizeDragFlags & DRAG_KEEP_HIGHLIGHT) == 0) {
    ClearCurrentItem(true, true);
    if (!::IsWindow(hWndOwn)) return;
  }
  m_nCustomizeDragFlags &= BYTE(~DRAG_KEEP_HIGHLIGHT);
  if ((m_nCustomizeDragFlags & DRAG_SEEN_AT_HOME) == 0 && m_pNodeCustomizeSelected != NULL)
    m_nCustomizeDragFlags |= DRAG_ITEM_STAYS;
  CExtCustomizeSite* pSite = GetCustomizeSite();
  if (bCanceled || (m_nCustomizeDragFlags & DRAG_ITEM_STAYS) != 0 ||
      dropEffect == Site::DRAG_EFFECT_COPY) {
    m_nCustomizeDragFlags &= BYTE(~DRAG_ITEM_STAYS);
    if (pSite != NULL && pSite->IsCustomizeMode()) bKeepSelection = true;
    return;
  }

  // Moved, or dropped where nothing took it: the item goes, with the
  // separator of the group it began.
  Node* pDragged = pSite != NULL ? pSite->GetDraggedNode() : NULL;
  if (pDragged == NULL) return;
  INT nIndex = -1;
  for (INT i = 0; i < GetItemCount() && nIndex < 0; ++i)
    if (!m_arrItems[i].IsSeparator() && m_arrItems[i].GetCmdNode() == pDragged) nIndex = i;
  pDragged->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
  if (nIndex >= 0) {
    const bool bSeparatorBefore = nIndex > 0 && m_arrItems[nIndex - 1].IsSeparator();
    RemoveItemForCustomize(nIndex);
    if (bSeparatorBefore) RemoveItemForCustomize(nIndex - 1);
  }
  m_nCurIndex = -1;
  if (m_pNodeCustomizeSelected == pDragged) m_pNodeCustomizeSelected = NULL;
  pDragged->RemoveFromParent();
  pSite->SetDraggedNode(NULL);

  // No separator at either end.
  if (GetItemCount() > 0 && m_arrItems[0].IsSeparator()) {
    RemoveItemForCustomize(0);
    if (m_pNode != NULL && m_pNode->GetChildCount() > 0)
      m_pNode->GetChildAt(0)->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
  }
  if (GetItemCount() > 0 && m_arrItems[GetItemCount() - 1].IsSeparator())
    RemoveItemForCustomize(GetItemCount() - 1);
  RecalcItemsLayout();
  SetDropInsertIndex(-1);
  if (::IsWindow(hWndOwn)) ReplaceAfterCustomize();
}

// Button presses -------------------------------------------------------------------------------

void CExtPopupMenuWnd::OnCustomizeLButtonDown(UINT /*nFlags*/, CPoint point) {
  if (IsResizing() || !IsCustomizeMode() || !TakesPartInCustomizeDrag()) return;
  CExtCustomizeSite* pSite = GetCustomizeSite();
  const INT nIndex = ItemFromPoint(point);
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pSite == NULL || pItem == NULL || pItem->IsSeparator() || pItem->GetCmdNode() == NULL)
    return;
  Node* pNode = pItem->GetCmdNode();
  const HWND hWndOwn = GetSafeHwnd();

  // A highlighted resizable field is widened by its edges.
  if (const INT nEdge = HitTestCustomizeFieldEdge(nIndex, point)) {
    INT nMin = 0, nMax = 0;
    pSite->GetFieldResizeLimits(NULL, pNode, nMin, nMax);
    const CRect rcField = CalcCustomizeFieldRect(nIndex);
    // The field is framed while its edge moves.
    m_pNodeCustomizeSelected = pNode;
    Invalidate(FALSE);
    const bool bResized = pSite->TrackFieldResize(nEdge, this, NULL, pNode, nMin, nMax, rcField);
    if (!::IsWindow(hWndOwn)) return;
    m_pNodeCustomizeSelected = NULL;
    if (!bResized) {
      Invalidate(FALSE);
      return;
    }
    const INT nCurrent = m_nCurIndex;
    ClearCurrentItem(false, true);
    if (!::IsWindow(hWndOwn)) return;
    RebuildFromCmdNode();
    RecalcItemsLayout();
    ReplaceAfterCustomize();
    UpdateWindow();
    SetCurrentItem(nCurrent, false, false);
    if (!::IsWindow(hWndOwn)) return;
    m_pNodeCustomizeSelected = pNode;
    {
      CClientDC dc(this);
      PaintContent(dc, true);
    }
    m_pNodeCustomizeSelected = NULL;
    return;
  }

  // A drag of the item's node, started at once.
  m_nCustomizeDragFlags &= BYTE(~DRAG_ITEM_STAYS);
  m_pNodeCustomizeSelected = pNode;
  m_nDraggedItem = nIndex;
  RaiseChain();
  m_ptCustomizePress = point;
  m_nCustomizeDragFlags &= BYTE(~DRAG_SEEN_AT_HOME);
  m_nCustomizeDragFlags |= DRAG_KEEP_HIGHLIGHT;
  SetCurrentItem(nIndex, true, true);
  if (!::IsWindow(hWndOwn)) return;
  const RECT rcStart = {0, 0, 1, 1};
  pSite->DoDragCommand(this, NULL, pNode, rcStart);
  if (!::IsWindow(hWndOwn)) return;
  m_pNodeCustomizeSelected = NULL;
  m_nDraggedItem = -1;
  m_nCustomizeDragFlags = 0;
}

void CExtPopupMenuWnd::OnCustomizeRButtonDown(UINT /*nFlags*/, CPoint point) {
  if (!IsCustomizeMode() || !TakesPartInCustomizeDrag()) return;
  CExtCustomizeSite* pSite = GetCustomizeSite();
  const INT nIndex = ItemFromPoint(point);
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pSite == NULL || pItem == NULL || pItem->IsSeparator() || pItem->GetCmdNode() == NULL)
    return;
  Node* pNode = pItem->GetCmdNode();
  const HWND hWndOwn = GetSafeHwnd();
  SetCurrentItem(nIndex, true, true);
  if (!::IsWindow(hWndOwn)) return;
  RaiseChain();
  LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(hWndOwn);
  if (lpszProfile == NULL) lpszProfile = g_CmdManager->FindProfileNameOfWindow(m_hWndCmdReceiver);
  CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(lpszProfile, pNode->GetCmdId(false));
  if (!pSite->TrySetExclusiveContext(pNode)) return;
  {
    CClientDC dc(this);
    PaintContent(dc, true);  // the item is framed now
  }
  bool bDelete = false;
  const bool bChanged =
      pSite->OnButtonContextCommand(NULL, pNode, pCmdItem, bDelete, nIndex > 0, this);
  if (!bChanged) {
    if (pSite->GetExclusiveContext() == pNode) pSite->TrySetExclusiveContext(NULL);
    if (::IsWindow(hWndOwn)) {
      CClientDC dc(this);
      PaintContent(dc, true);
    }
    return;
  }
  pSite->TrySetExclusiveContext(NULL);
  if (!::IsWindow(hWndOwn)) return;
  m_nCurIndex = -1;
  if (bDelete && pNode->GetParentNode() != NULL) {
    Node* pParent = pNode->GetParentNode();
    const int nOwn = pParent->GetChildIndex(pNode);
    if (nOwn >= 0 && nOwn + 1 < pParent->GetChildCount())
      pParent->GetChildAt(nOwn + 1)->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
    if (m_pNodeCustomizeSelected == pNode) m_pNodeCustomizeSelected = NULL;
    // The items holding the node go before the node does.
    DestroyInplaceEdits();
    FillFromMenu(NULL, IsTopLevel());
    pNode->RemoveFromParent();
  }
  RebuildFromCmdNode();
  RecalcItemsLayout();
  ReplaceAfterCustomize();
}
