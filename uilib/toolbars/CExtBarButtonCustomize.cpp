// CExtBarButton and the customize site's command nodes: making a node from
// the button, taking ids and flags back from a node, the customize
// selection, drop positions and the customize cursor.
#include "uilib/toolbars/CExtBarButton.h"

#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

using Node = CExtCustomizeCmdTreeNode;

// The node flag follows the condition.
void FollowFlag(Node* pNode, DWORD dwFlag, bool bSet) {
  pNode->ModifyFlags(bSet ? dwFlag : 0, bSet ? 0 : dwFlag);
}

// An auto-change button's node shows the effective command's text.
void RefreshAutoChangeText(const CExtBarButton* pTBB, Node* pNode) {
  if (pNode == NULL || !pTBB->IsAutoChangeCommand()) return;
  const CExtCmdItem* pCmdItem = pTBB->FindCmdItem();
  CString strText;
  if (pCmdItem != NULL) strText = !pCmdItem->m_sToolbarText.IsEmpty() ? pCmdItem->m_sToolbarText
                                                                      : pCmdItem->m_sMenuText;
  pNode->SetToolbarText(strText);
  pNode->SetMenuText(strText);
}

CExtCustomizeSite* SiteOf(const CExtBarButton* pTBB) {
  CExtToolControlBar* pBar = pTBB->GetBarOf();
  return pBar != NULL ? pBar->GetOwnerCustomizeSite() : NULL;
}

}  // namespace

void CExtBarButton::AssignActiveNode(CExtCustomizeCmdTreeNode* pNode) {
  m_pNodeActive = pNode;
  if (m_pBar != NULL && m_pBar->GetSafeHwnd() != NULL) RefreshAutoChangeText(this, m_pNodeActive);
}

CExtCustomizeCmdTreeNode* CExtBarButton::CreateCmdNodes(CExtCustomizeSite* pSite,
                                                        CExtCustomizeCmdTreeNode* pParentNode) {
  if (IsSeparatorItem() || pSite == NULL) return NULL;
  m_pNodeBasic = m_pNodeActive = NULL;
  Node* pNode = pSite->CreateCmdTreeNode(m_nCmdIdBasic, m_nCmdIdEffective, NULL, 0, NULL, NULL,
                                         NULL, 0, NULL, 100, -2, 250);
  if (pNode == NULL) return NULL;
  m_pNodeBasic = pNode;
  if (pParentNode != NULL) pParentNode->InsertChildAt(NULL, pNode, -1);
  if (m_pBar != NULL) {
    const int nIndex = m_pBar->FindButtonIndex(this);
    const CExtBarButton* pPrev = nIndex > 0 ? m_pBar->ButtonAt(nIndex - 1) : NULL;
    if (pPrev != NULL && pPrev->IsSeparatorItem()) pNode->ModifyFlags(Node::FLAG_BEGIN_GROUP);
  }
  const CExtCmdItem* pCmdItem = FindCmdItem();
  if (pCmdItem != NULL) {
    pNode->SetToolbarText(pCmdItem->m_sToolbarText);
    pNode->SetMenuText(pCmdItem->m_sMenuText);
  }
  const DWORD dwState = pCmdItem != NULL ? pCmdItem->m_dwStateFlags : 0;
  FollowFlag(pNode, Node::FLAG_MDI_WINDOW_LIST, IsMdiWindowListAppended());
  FollowFlag(pNode, Node::FLAG_DROP_DOWN, IsSplitDropDown() || (dwState & 0x20000) != 0);
  FollowFlag(pNode, Node::FLAG_AUTO_CHANGE, IsAutoChangeCommand() || (dwState & 0x40000) != 0);
  FollowFlag(pNode, Node::FLAG_KEEP_HORIZONTAL,
             KeepsHorizontalLayout() || (dwState & 0x80000) != 0);
  FollowFlag(pNode, Node::FLAG_CTRL_WHEN_VERTICAL,
             ShowsCtrlWhenVertical() || (dwState & 0x200000) != 0);
  FollowFlag(pNode, Node::FLAG_STATE_100000, (dwState & 0x100000) != 0);
  if (pCmdItem != NULL) {
    pNode->SetUserData(DWORD(pCmdItem->m_nUserData));
    pNode->SetFieldWidth(pCmdItem->m_nFieldWidth);
    pNode->SetDropDownWidth(pCmdItem->m_nDropDownWidth);
    pNode->SetDropDownHeight(pCmdItem->m_nDropDownHeight);
  }
  // The field kind: a combo and a date field carry the text-field bit too.
  if (pCmdItem != NULL && pCmdItem->IsComboFieldKind())
    pNode->ModifyFlags(Node::FLAG_COMBO_FIELD | Node::FLAG_TEXT_FIELD, Node::FLAG_DATE_FIELD);
  else if (pCmdItem != NULL && pCmdItem->IsDateFieldKind())
    pNode->ModifyFlags(Node::FLAG_DATE_FIELD | Node::FLAG_TEXT_FIELD, Node::FLAG_COMBO_FIELD);
  else if (pCmdItem != NULL && pCmdItem->IsTextFieldKind())
    pNode->ModifyFlags(Node::FLAG_TEXT_FIELD, Node::FLAG_DATE_FIELD | Node::FLAG_COMBO_FIELD);
  else
    pNode->ModifyFlags(0, Node::FLAG_ANY_FIELD | Node::FLAG_RESIZABLE_FIELD);
  FollowFlag(pNode, Node::FLAG_FIELD_READ_ONLY, (dwState & 0x800) != 0);
  if ((pNode->GetFlags() & Node::FLAG_ANY_FIELD) != 0 && (dwState & 0x2000) != 0)
    pNode->ModifyFlags(Node::FLAG_RESIZABLE_FIELD);
  FollowFlag(pNode, Node::FLAG_CHECK_BOX, (dwState & 0x40000000) != 0);
  FollowFlag(pNode, Node::FLAG_RADIO_BOX, (dwState & 0x80000000) != 0);
  FollowFlag(pNode, Node::FLAG_UNDO_REDO, (dwState & 0x20000000) != 0);
  FollowFlag(pNode, Node::FLAG_STATE_4000, (dwState & 0x4000) != 0);
  FollowFlag(pNode, Node::FLAG_COLOR_OPTION_1, (dwState & 0x8000) != 0);
  FollowFlag(pNode, Node::FLAG_COLOR_OPTION_2, (dwState & 0x10000) != 0);
  if (m_hMenu != NULL) {
    CWnd* pFrame = m_pBar != NULL ? m_pBar->GetParentFrame() : NULL;
    pNode->BuildFromMenu(pFrame, pSite, m_hMenu, IsPopupFromFirstSubMenu());
    AttachMenu(NULL);
  }
  return pNode;
}

void CExtBarButton::ApplyCmdNode(CExtCustomizeCmdTreeNode* pNode) {
  if (pNode == NULL) pNode = m_pNodeBasic;
  if (pNode == NULL) return;
  AssignCommandId(pNode->GetCmdId(false), false, false);
  AssignCommandId(pNode->GetCmdId(true), true, false);
  const DWORD dwFlags = pNode->GetFlags();
  // The node switches these on; it never switches them off here.
  if ((dwFlags & Node::FLAG_MDI_WINDOW_LIST) != 0) SetAppendMdiWindowList(true);
  if ((dwFlags & Node::FLAG_DROP_DOWN) != 0) SetSplitDropDown(true);
  if ((dwFlags & Node::FLAG_AUTO_CHANGE) != 0) SetAutoChangeCommand(true);
  if ((dwFlags & Node::FLAG_KEEP_HORIZONTAL) != 0) SetKeepsHorizontalLayout(true);
  RefreshAutoChangeText(this, m_pNodeActive);
}

bool CExtBarButton::IsCustomizeSelected() const {
  const CExtCustomizeSite* pSite = SiteOf(this);
  return pSite != NULL && pSite->GetSelectedButton() == this;
}

void CExtBarButton::SelectInCustomize() {
  CExtCustomizeSite* pSite = SiteOf(this);
  if (pSite == NULL || IsSeparatorItem()) return;
  pSite->SetSelectedButton(this, m_pBar->GetSafeHwnd());
  RepaintButton(false);
}

int CExtBarButton::QueryCustomizeDropPosition(CPoint point, CExtCustomizeCmdTreeNode*,
                                              bool bShowPopup) {
  if (IsSeparatorItem() || !IsCustomizable() || m_pNodeActive == NULL) return 0;
  const CRect rc = CalcPaintRect();
  const bool bHorizontal = m_pBar == NULL || m_pBar->IsHorizontalStyle();
  const int nFrom = bHorizontal ? rc.left : rc.top;
  const int nExtent = bHorizontal ? rc.Width() : rc.Height();
  const int nAt = bHorizontal ? point.x : point.y;
  int nPosition = -2;
  if (nAt <= nFrom + nExtent / 4)
    nPosition = -1;
  else if (nAt >= nFrom + nExtent * 3 / 4)
    nPosition = 1;
  CExtCustomizeSite* pSite = SiteOf(this);
  if (pSite != NULL) {
    if (bShowPopup && HasPopupMenu(true) && m_pBar->GetSafeHwnd() != NULL) {
      CRect rcScreen = rc;
      m_pBar->ClientToScreen(&rcScreen);
      CPoint ptScreen = point;
      m_pBar->ClientToScreen(&ptScreen);
      pSite->ShowNodePopupInCustomizeMode(m_pNodeActive, m_pBar, ptScreen.x, ptScreen.y,
                                          GetTrackAlignment(), &rcScreen);
    } else {
      pSite->DropCustomizePopup();
    }
  }
  return nPosition;
}

bool CExtBarButton::SetCustomizeCursor(CPoint point) {
  if (!IsCustomizeSelected() || m_pNodeActive == NULL ||
      (m_pNodeActive->GetFlags() & Node::FLAG_RESIZABLE_FIELD) == 0 ||
      !IsInCustomizeEditArea(point))
    return false;
  LPCSTR lpszName = MAKEINTRESOURCEA(IDC_EXT_GRID_RESIZE_COLUMN);
  HINSTANCE hInst = CExtResourceManagerHolder::GetManager()->LocateResource(
      reinterpret_cast<LPCSTR>(RT_GROUP_CURSOR), lpszName);
  HCURSOR hCursor = hInst != NULL ? ::LoadCursorA(hInst, lpszName) : NULL;
  if (hCursor == NULL) hCursor = ::LoadCursor(NULL, IDC_SIZEWE);
  ::SetCursor(hCursor);
  return true;
}
