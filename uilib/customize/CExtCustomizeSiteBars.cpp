// The bars of a customize site: their records with the initial and current
// button trees, the buttons made for nodes, inserting dropped commands,
// resetting bars, and the tool bars the user creates, renames and deletes.
#include "uilib/customize/CExtCustomizeSite.h"

#include <algorithm>

#include "classlib/CFrameWnd.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/customize/CustomizeQuestions.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarCheckBoxButton.h"
#include "uilib/toolbars/CExtBarDateFieldButton.h"
#include "uilib/toolbars/CExtBarUndoRedoButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

using Node = CExtCustomizeCmdTreeNode;

// The name without "&".
CString WithoutAmpersands(LPCTSTR lpszName) {
  CString str = lpszName != NULL ? lpszName : "";
  str.Remove('&');
  return str;
}

// A question through the library's message box, with the text of the
// string resource (or the English fallback) filled with the name, shown
// over the middle of the window it is asked from.
bool AskYesNo(UINT nStringId, LPCTSTR lpszFallback, LPCTSTR lpszName) {
  CString strFormat;
  if (!g_ResourceManager->LoadStringById(strFormat, nStringId)) strFormat = lpszFallback;
  CString strText;
  strText.Format(strFormat, lpszName);
  return customize_questions::MessageBoxCentred(strText, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The frame's top dock bar when it is the library's outer dock bar.
CExtDockOuterBar* TopOuterDockBar(CWnd* pFrame) {
  if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd()) || !pFrame->IsFrameWnd()) return NULL;
  CWnd* pDockBar = CWnd::FromHandlePermanent(::GetDlgItem(pFrame->GetSafeHwnd(), 0xE81B));
  if (pDockBar == NULL || !pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar))) return NULL;
  return static_cast<CExtDockOuterBar*>(pDockBar);
}

// Removes the direct children of the root that carry the id.
void RemoveBarNodes(Node* pRoot, UINT nID) {
  if (pRoot == NULL) return;
  for (int i = pRoot->GetChildCount() - 1; i >= 0; --i)
    if (pRoot->GetChildAt(i)->GetCmdId(false) == nID) pRoot->RemoveChildren(i, 1);
}

// Gives every button made from a child of the current tree the initial
// tree's child at the same place as its basic node.
void AssignInitialNodes(CExtToolControlBar* pBar, Node* pCurrent, Node* pInitial) {
  for (int i = 0; i < pBar->CountButtons(); ++i) {
    CExtBarButton* pTBB = pBar->ButtonAt(i);
    Node* pActive = pTBB != NULL ? pTBB->CommandNode(false) : NULL;
    const int nChild = pActive != NULL ? pCurrent->GetChildIndex(pActive) : -1;
    if (nChild >= 0 && nChild < pInitial->GetChildCount())
      pTBB->AssignBasicNode(pInitial->GetChildAt(nChild));
  }
}

}  // namespace

// Records -----------------------------------------------------------------------------

CExtCustomizeSite::CBarInfo* CExtCustomizeSite::FindBarInfo(const CExtControlBar* pBar) const {
  if (pBar == NULL) return NULL;
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    if (m_arrBars[i] == pBar) return i < m_arrBarInfo.GetSize() ? m_arrBarInfo[i] : NULL;
  return NULL;
}

bool CExtCustomizeSite::IsBarRegistered(const CExtControlBar* pBar) const {
  if (pBar == NULL) return false;
  if (pBar == m_pMenuBar) return true;
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    if (m_arrBars[i] == pBar) return true;
  return false;
}

bool CExtCustomizeSite::RegisterBar(CExtToolControlBar* pBar) {
  if (pBar == NULL) return false;
  if (IsBarRegistered(pBar)) return true;
  if (!pBar->SetOwnerCustomizeSite(this)) {
    pBar->SetOwnerCustomizeSite(NULL);
    return false;
  }
  if (m_pNodeToolbarsInitial == NULL) m_pNodeToolbarsInitial = new Node;
  if (m_pNodeToolbarsCurrent == NULL) m_pNodeToolbarsCurrent = new Node;
  const bool bMenuBar = pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)) != FALSE;
  CBarInfo* pInfo = new CBarInfo;
  if (bMenuBar) {
    m_pMenuBar = pBar;
  } else {
    const UINT nID = UINT(pBar->GetDlgCtrlID());
    pInfo->m_pNodeInitial = new Node(nID, nID);
    m_pNodeToolbarsInitial->InsertChildAt(NULL, pInfo->m_pNodeInitial, -1);
  }
  CExtToolControlBar::BarNameRecord_t record;
  record.m_pNode = pInfo->m_pNodeInitial;
  pBar->BarDisplayName(record);
  pInfo->m_strName = record.m_strName;
  m_arrBars.Add(pBar);
  m_arrBarInfo.Add(pInfo);
  RegisterDropTarget(pBar, pBar);
  if (!bMenuBar) {
    pInfo->m_pNodeCurrent = pInfo->m_pNodeInitial->CloneNode(this, true);
    m_pNodeToolbarsCurrent->InsertChildAt(NULL, pInfo->m_pNodeCurrent, -1);
    pBar->ResetButtonsFromNode(pInfo->m_pNodeCurrent, true);
  }
  return true;
}

void CExtCustomizeSite::ForgetBar(CExtControlBar* pBar) {
  if (pBar == NULL) return;
  UnregisterDropTarget(pBar);
  for (INT_PTR i = m_arrBars.GetSize() - 1; i >= 0; --i) {
    if (m_arrBars[i] != pBar) continue;
    CBarInfo* pInfo = i < m_arrBarInfo.GetSize() ? m_arrBarInfo[i] : NULL;
    m_arrBars.RemoveAt(i);
    if (i < m_arrBarInfo.GetSize()) m_arrBarInfo.RemoveAt(i);
    if (pInfo != NULL) {
      const UINT nID = pInfo->m_pNodeInitial != NULL ? pInfo->m_pNodeInitial->GetCmdId(false) : 0;
      if (pInfo->m_pNodeInitial != NULL) RemoveBarNodes(m_pNodeToolbarsInitial, nID);
      if (pInfo->m_pNodeCurrent != NULL) RemoveBarNodes(m_pNodeToolbarsCurrent, nID);
      delete pInfo;
    }
  }
  for (INT_PTR i = m_arrUserBars.GetSize() - 1; i >= 0; --i)
    if (m_arrUserBars[i] == pBar) m_arrUserBars.RemoveAt(i);
  for (INT_PTR i = m_arrCustomizeStateBars.GetSize() - 1; i >= 0; --i)
    if (m_arrCustomizeStateBars[i] == pBar) m_arrCustomizeStateBars.RemoveAt(i);
  for (POSITION pos = m_mapToggleCmds.GetStartPosition(); pos != NULL;) {
    UINT nCmd = 0;
    CExtToolControlBar* pToggled = NULL;
    m_mapToggleCmds.GetNextAssoc(pos, nCmd, pToggled);
    if (pToggled == pBar) m_mapToggleCmds.RemoveKey(nCmd);
  }
  if (pBar == m_pMenuBar) m_pMenuBar = NULL;
  if (pBar == m_pActiveBar) m_pActiveBar = NULL;
  if (m_hWndSelectedBar != NULL && m_hWndSelectedBar == pBar->GetSafeHwnd()) {
    m_pSelectedButton = NULL;
    m_hWndSelectedBar = NULL;
  }
}

bool CExtCustomizeSite::GetBarInfo(CExtToolControlBar* pBar, Node** ppNodeCurrent,
                                   Node** ppNodeInitial, CString* pStrName, bool* pbUserBar) {
  if (ppNodeCurrent != NULL) *ppNodeCurrent = NULL;
  if (ppNodeInitial != NULL) *ppNodeInitial = NULL;
  if (pStrName != NULL) pStrName->Empty();
  if (pbUserBar != NULL) *pbUserBar = false;
  const CBarInfo* pInfo = FindBarInfo(pBar);
  if (pInfo == NULL) return false;
  if (pBar == m_pMenuBar) {
    // The menu bar's trees are those of its command set, else the default set's.
    CCmdSet* pSet = m_pMenuBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar))
                        ? static_cast<CExtMenuControlBar*>(m_pMenuBar)->GetCustomizeMenuInfo()
                        : NULL;
    if (pSet == NULL) pSet = GetDefaultCmdSet();
    if (pSet == NULL) return false;
    if (ppNodeCurrent != NULL) *ppNodeCurrent = pSet->GetMenuTree(false);
    if (ppNodeInitial != NULL) *ppNodeInitial = pSet->GetMenuTree(true);
    if (pStrName != NULL) *pStrName = pInfo->m_strName;
    return true;
  }
  if (pInfo->m_pNodeCurrent == NULL || pInfo->m_pNodeInitial == NULL) return false;
  if (ppNodeCurrent != NULL) *ppNodeCurrent = pInfo->m_pNodeCurrent;
  if (ppNodeInitial != NULL) *ppNodeInitial = pInfo->m_pNodeInitial;
  if (pStrName != NULL) *pStrName = pInfo->m_strName;
  if (pbUserBar != NULL) *pbUserBar = pInfo->IsUserBar();
  return true;
}

void CExtCustomizeSite::CollectCustomizableBars(
    CArray<CExtToolControlBar*, CExtToolControlBar*>* pArrBuiltIn,
    CArray<CExtToolControlBar*, CExtToolControlBar*>* pArrUser) {
  if (pArrBuiltIn != NULL) pArrBuiltIn->RemoveAll();
  if (pArrUser != NULL) pArrUser->RemoveAll();
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
    CExtToolControlBar* pBar = m_arrBars[i];
    if (pBar == m_pMenuBar || (pBar->m_nCustomizeFlags & CExtToolControlBar::CUSTOMIZE_ALLOWED) == 0)
      continue;
    const CBarInfo* pInfo = m_arrBarInfo[i];
    CArray<CExtToolControlBar*, CExtToolControlBar*>* pArr =
        pInfo != NULL && pInfo->IsUserBar() ? pArrUser : pArrBuiltIn;
    if (pArr != NULL) pArr->Add(pBar);
  }
}

int CExtCustomizeSite::InvalidateButtonsOfNode(UINT nCmdID, bool bUpdateNow) {
  int nCount = 0;
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
    CExtToolControlBar* pBar = m_arrBars[i];
    if (pBar->GetSafeHwnd() == NULL || !pBar->IsWindowVisible()) continue;
    bool bAny = false;
    for (int j = 0; j < pBar->CountButtons(); ++j) {
      CExtBarButton* pTBB = pBar->ButtonAt(j);
      if (pTBB == NULL || pTBB->CommandId(false) != nCmdID || !pTBB->HasVisibleBit() ||
          (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0)
        continue;
      if (pTBB->IsCheckStyleButton()) pTBB->RefreshCmdUI(NULL, false, j);
      pBar->InvalidateButtonArea(j);
      bAny = true;
      ++nCount;
    }
    if (bAny && bUpdateNow) pBar->UpdateWindow();
  }
  return nCount;
}

int CExtCustomizeSite::RecalcRegisteredBars() {
  int nCount = 0;
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
    CExtToolControlBar* pBar = m_arrBars[i];
    if (pBar->GetSafeHwnd() == NULL || !pBar->IsWindowVisible()) continue;
    CWnd* pTarget = pBar->GetOwner();
    if (pTarget != NULL) pBar->OnUpdateCmdUI(static_cast<CFrameWnd*>(pTarget), TRUE);
    pBar->UpdateWindow();
    ++nCount;
  }
  return nCount;
}

// Buttons of nodes ----------------------------------------------------------------------

CExtBarButton* CExtCustomizeSite::CreateButtonForNode(CExtToolControlBar* pBar, Node* pNodeBasic,
                                                      Node* pNode) {
  if (pBar == NULL || pNode == NULL) return NULL;
  const DWORD dwFlags = pNode->GetFlags();
  const UINT nCmdID = pNode->GetCmdId(false);
  CExtCmdItem* pCmdItem = NULL;
  if (CWnd* pFrame = GetCustomizedWnd())
    pCmdItem = g_CmdManager->FindCommand(
        g_CmdManager->FindProfileNameOfWindow(pFrame->GetSafeHwnd()), nCmdID);
  CExtBarButton* pTBB = NULL;
  if (pCmdItem != NULL && (pCmdItem->IsTextFieldKind() || pCmdItem->IsComboFieldKind() ||
                           pCmdItem->IsDateFieldKind())) {
    CExtBarTextFieldButton* pField = NULL;
    if (pCmdItem->IsDateFieldKind()) {
      pField = new CExtBarDateFieldButton(pNode->GetFieldWidth(), pBar, nCmdID, 0);
      pField->m_nDropDownWidth = pNode->GetDropDownWidth();
    } else {
      pField = new CExtBarTextFieldButton(pCmdItem->IsComboFieldKind(), pNode->GetFieldWidth(),
                                          pBar, nCmdID, 0);
      pField->m_nDropDownWidth = pNode->GetDropDownWidth();
      pField->m_nDropDownHeightMax = pNode->GetDropDownHeight();
    }
    pField->SetTextEditable((dwFlags & Node::FLAG_FIELD_READ_ONLY) == 0);
    pTBB = pField;
  } else if ((dwFlags & Node::FLAG_COLOR) != 0) {
    pNode->ResetIcon();
    COLORREF clrCurrent = 0, clrDefault = 0;
    GetColorItemColor(NULL, pNode, clrCurrent, 0);
    GetColorItemColor(NULL, pNode, clrDefault, 1);
    pTBB = new CExtBarColorButton(pBar, nCmdID, 0, clrCurrent, clrDefault,
                                  LPARAM(pNode->GetUserData()));
  } else if ((dwFlags & Node::FLAG_CHECK_BOX) != 0) {
    pTBB = new CExtBarCheckBoxButton(pBar, nCmdID, 0);
  } else if ((dwFlags & Node::FLAG_RADIO_BOX) != 0) {
    pTBB = new CExtBarRadioBoxButton(pBar, nCmdID, 0);
  } else if ((dwFlags & Node::FLAG_UNDO_REDO) != 0) {
    pTBB = new CExtBarUndoRedoButton(pBar, nCmdID, 0);
  } else {
    pTBB = pBar->CreateBarButton(nCmdID, 0);
  }
  if (pTBB == NULL) return NULL;
  if (pTBB->KeepsHorizontalLayout()) pNode->ModifyFlags(Node::FLAG_KEEP_HORIZONTAL);
  // Deviation: without a parent popup node the node is the button's basic
  // node as well as the one it applies: customize mode selects, drags and
  // edits only buttons that have one (a command dropped out of the command
  // list, a menu bar's or a user bar's buttons made from their trees).
  if (pNodeBasic == NULL) pNodeBasic = pNode;
  pTBB->AssignBasicNode(pNodeBasic);
  pTBB->ApplyCmdNode(pNodeBasic);
  pTBB->AssignActiveNode(pNode);
  if ((dwFlags & Node::FLAG_HIDDEN) != 0)
    pTBB->ChangeStyleBits(CExtBarButton::STYLE_HIDDEN, 0);
  else
    pTBB->ChangeStyleBits(0, CExtBarButton::STYLE_HIDDEN);
  return pTBB;
}

bool CExtCustomizeSite::InsertNodeIntoBar(CCmdDragInfo& _dragInfo, CExtToolControlBar* pBar,
                                          int nBtnIdx, bool bRecalc) {
  if (pBar == NULL || _dragInfo.m_pNode == NULL) return false;
  const CBarInfo* pInfo = FindBarInfo(pBar);
  Node* pTree = pInfo != NULL ? pInfo->m_pNodeCurrent : NULL;
  if (pTree == NULL) return false;
  bool bSeparatorNext = false;
  const int nChild = pBar->CountNodeButtonsBefore(nBtnIdx, bSeparatorNext);
  Node* pClone = _dragInfo.m_pNode->CloneNode(this, true);
  if (pClone == NULL) return false;
  if (bSeparatorNext && nChild < pTree->GetChildCount()) {
    Node* pAt = pTree->GetChildAt(nChild);
    if ((pAt->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0) {
      pAt->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
      pClone->ModifyFlags(Node::FLAG_BEGIN_GROUP);
    }
  }
  pTree->InsertChildAt(this, pClone, nChild);
  if (pTree->GetChildCount() > 0) pTree->GetChildAt(0)->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
  // Deviation: a moved button whose basic node is the dragged node itself
  // (one dropped earlier) does not keep it, as the move removes that node:
  // its new button takes its own new node, as a command from the list does.
  Node* pNodeBasic = _dragInfo.m_pNodeBasic;
  if (pNodeBasic == _dragInfo.m_pNode) pNodeBasic = NULL;
  CExtBarButton* pTBB = CreateButtonForNode(pBar, pNodeBasic, pClone);
  if (pTBB == NULL) {
    pClone->RemoveFromParent();
    return false;
  }
  if (nBtnIdx < 0 || nBtnIdx > pBar->CountButtons()) nBtnIdx = pBar->CountButtons();
  if (!pBar->InsertButtonObject(nBtnIdx, pTBB, false)) {
    delete pTBB;
    pClone->RemoveFromParent();
    return false;
  }
  if ((pClone->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0) {
    const CExtBarButton* pPrev = nBtnIdx > 0 ? pBar->ButtonAt(nBtnIdx - 1) : NULL;
    if (pPrev != NULL && !pPrev->IsSeparatorItem()) pBar->AddButtonAt(nBtnIdx, 0, false);
  }
  if (bRecalc) pBar->RequestFrameRecalc();
  return true;
}

// Resetting ---------------------------------------------------------------------------

bool CExtCustomizeSite::ResetBar(CExtToolControlBar* pBar, bool bRedraw) {
  const CBarInfo* pInfo = FindBarInfo(pBar);
  if (pInfo == NULL || pInfo->m_pNodeCurrent == NULL || pInfo->m_pNodeInitial == NULL) return false;
  SetCustomizePopupsState(-2);
  // The selected button is about to be deleted with the others.
  if (m_hWndSelectedBar != NULL && m_hWndSelectedBar == pBar->GetSafeHwnd())
    SetSelectedButton(NULL, NULL);
  if (pInfo->IsUserBar()) {
    pBar->SetButtonsFromNode(pInfo->m_pNodeCurrent);
  } else {
    pBar->ClearButtons();
    pInfo->m_pNodeCurrent->CopyChildrenFrom(this, pInfo->m_pNodeInitial);
    pBar->SetButtonsFromNode(pInfo->m_pNodeCurrent);
    // Deviation: each button gets back the initial node it was registered
    // with as its basic node, as registering gave it; without one the button
    // opens no context menu and cannot be dragged in customize mode.
    AssignInitialNodes(pBar, pInfo->m_pNodeCurrent, pInfo->m_pNodeInitial);
    if (pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)))
      static_cast<CExtMenuControlBar*>(pBar)->RebuildNow(true);
  }
  if (!bRedraw || pBar->GetSafeHwnd() == NULL) return true;
  if (!pBar->IsFixedMode()) {
    CFrameWnd* pFrame = pBar->GetParentFrame();
    if (pFrame != NULL) pFrame->DelayRecalcLayout();
    pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    pBar->PlaceButtons();
    if (pFrame != NULL) pFrame->RecalcLayout();
  }
  pBar->Invalidate();
  pBar->PostMessage(WM_NCPAINT);
  CExtPaintManager::PumpPaintMessages(pBar->GetSafeHwnd(), true, true, true);
  return true;
}

bool CExtCustomizeSite::ResetBarAsk(CExtToolControlBar* pBar) {
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return false;
  CString strName;
  pBar->GetWindowText(strName);
  return AskYesNo(IDS_EXT_RESET_TOOLBAR_ASK, "Reset changes made to '%s' toolbar?", strName);
}

// Toggle commands ----------------------------------------------------------------------

bool CExtCustomizeSite::IsBarToggleCommand(UINT nCmdID) const {
  CExtToolControlBar* pBar = NULL;
  return m_mapToggleCmds.Lookup(nCmdID, pBar) != FALSE;
}

CExtControlBar* CExtCustomizeSite::GetBarByToggleCommand(UINT nCmdID) const {
  CExtToolControlBar* pBar = NULL;
  return m_mapToggleCmds.Lookup(nCmdID, pBar) ? pBar : NULL;
}

// User tool bars -------------------------------------------------------------------------

CExtToolControlBar* CExtCustomizeSite::CreateUserToolbar(LPCTSTR lpszName, UINT nCmdID,
                                                         bool bHidden, CExtToolControlBar* pBar) {
  CWnd* pWnd = GetCustomizedWnd();
  if (TopOuterDockBar(pWnd) == NULL) return NULL;
  CFrameWnd* pFrame = static_cast<CFrameWnd*>(pWnd);
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(pFrame->GetSafeHwnd());
  if (strProfile == NULL) return NULL;
  CExtCmdItem* pCmdItem = g_CmdManager->CreateCommand(strProfile, nCmdID);
  if (pCmdItem == NULL) return NULL;
  nCmdID = pCmdItem->m_nCmdID;
  pCmdItem->SetAlwaysVisible(true);
  pCmdItem->m_dwStateFlags |= 0x80;
  pCmdItem->SetEnabled(true);
  pCmdItem->m_sTipTool = pCmdItem->m_sTipStatus = pCmdItem->m_sToolbarText =
      pCmdItem->m_sMenuText = lpszName;
  const bool bOwnBar = pBar == NULL;
  if (bOwnBar) pBar = new CExtToolControlBar;
  pBar->m_bAutoDelete = TRUE;
  const DWORD dwStyle = WS_CHILD | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM |
                        CBRS_FLYBY | CBRS_TOOLTIPS | CBRS_HIDE_INPLACE | CBRS_SIZE_DYNAMIC;
  if (!AfxCreateOrDelete(pBar, [&] { return pBar->Create(lpszName, pFrame, nCmdID, dwStyle); })) {
    g_CmdManager->RemoveCommand(strProfile, nCmdID);
    return NULL;
  }
  pBar->EnableDocking(CBRS_ALIGN_ANY);
  pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
  pFrame->RecalcLayout();
  pBar->SetWindowText(WithoutAmpersands(lpszName));
  RegisterBar(pBar);
  m_mapToggleCmds.SetAt(nCmdID, pBar);
  m_arrUserBars.Add(pBar);
  if (CBarInfo* pInfo = FindBarInfo(pBar)) pInfo->m_nFlags |= CBarInfo::FLAG_USER_BAR;
  pBar->EnsureChevronButton();
  if (!bHidden) pFrame->ShowControlBar(pBar, TRUE, FALSE);
  pFrame->RecalcLayout();
  if (!bHidden) pBar->ShowWindow(SW_SHOWNA);
  if (GetCustomizeFormHwnd() != NULL) {
    m_arrCustomizeStateBars.Add(pBar);
    SyncCustomizeForm();
  }
  CExtControlBar::SyncOleContainerFlags(pFrame);
  return pBar;
}

bool CExtCustomizeSite::RenameUserToolbar(CExtToolControlBar* pBar, LPCTSTR lpszName) {
  CBarInfo* pInfo = FindBarInfo(pBar);
  CWnd* pFrame = GetCustomizedWnd();
  if (pInfo == NULL || !pInfo->IsUserBar() || pFrame == NULL) return false;
  CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(
      g_CmdManager->FindProfileNameOfWindow(pFrame->GetSafeHwnd()), UINT(pBar->GetDlgCtrlID()));
  if (pCmdItem == NULL) return false;
  pInfo->m_strName = lpszName;
  pBar->SetWindowText(WithoutAmpersands(lpszName));
  pCmdItem->SetEnabled(true);
  pCmdItem->m_sTipTool = pCmdItem->m_sTipStatus = pCmdItem->m_sToolbarText =
      pCmdItem->m_sMenuText = lpszName;
  if (CFrameWnd* pParentFrame = pBar->GetParentFrame()) {
    pParentFrame->RecalcLayout();
    if (pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)))
      pParentFrame->SendMessage(WM_NCPAINT);
  }
  if (GetCustomizeFormHwnd() != NULL) SyncCustomizeForm();
  return true;
}

bool CExtCustomizeSite::DeleteUserToolbar(CExtToolControlBar* pBar, bool bAsk, bool bKeepWindow) {
  CWnd* pWnd = GetCustomizedWnd();
  if (TopOuterDockBar(pWnd) == NULL || pBar == NULL) return false;
  CFrameWnd* pFrame = static_cast<CFrameWnd*>(pWnd);
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(pFrame->GetSafeHwnd());
  const CBarInfo* pInfo = FindBarInfo(pBar);
  // Everything the bookkeeping needs is read before the bar can go: a user
  // bar deletes itself with its window.
  const UINT nID = UINT(pBar->GetDlgCtrlID());
  if (strProfile == NULL || pInfo == NULL || !pInfo->IsUserBar() ||
      g_CmdManager->FindCommand(strProfile, nID) == NULL)
    return false;
  if (bAsk) {
    CString strName;
    pBar->GetWindowText(strName);
    if (!AskYesNo(IDS_EXT_DELETE_TOOLBAR_ASK, "Are you sure you want to delete the '%s' toolbar?",
                  strName))
      return false;
  }
  const HWND hWndBar = pBar->GetSafeHwnd();
  if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
  DropCustomizePopup();
  ::SendMessageA(hWndBar, TTM_POP, 0, 0);
  pBar->ClearButtons();
  UnregisterDropTarget(pBar);
  // The window that will be destroyed last: the floating frame of a
  // floating bar, the bar itself when docked.
  HWND hWndDestroy = NULL;
  if (pBar->IsFloating()) {
    CFrameWnd* pMiniFrame = pBar->GetParentFrame();
    if (pMiniFrame != NULL && pMiniFrame != pFrame) hWndDestroy = pMiniFrame->GetSafeHwnd();
  } else {
    CDockBar* pDockBar = pBar->m_pDockBar;
    if (pDockBar != NULL) {
      if (pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
        static_cast<CExtDockBar*>(pDockBar)->RemoveBarFromRows(pBar, -1, 0, false);
      else
        pDockBar->RemoveControlBar(pBar);
    }
    pBar->m_pDockBar = NULL;
    pBar->m_pDockSite = NULL;
    hWndDestroy = hWndBar;
  }
  pFrame->RemoveControlBar(pBar);
  g_CmdManager->RemoveCommand(strProfile, nID);
  ForgetBar(pBar);
  if (!bKeepWindow && hWndDestroy != NULL && ::IsWindow(hWndDestroy)) {
    CWnd* pDestroy = CWnd::FromHandlePermanent(hWndDestroy);
    if (pDestroy != NULL)
      pDestroy->DestroyWindow();
    else
      ::DestroyWindow(hWndDestroy);
  }
  // The bar may be gone now: only the frame is used.
  if (::IsWindow(pFrame->GetSafeHwnd())) {
    pFrame->RecalcLayout();
    SyncCustomizeForm();
    CExtControlBar::SyncOleContainerFlags(pFrame);
  }
  return true;
}

void CExtCustomizeSite::DeleteAllUserBars() {
  CArray<CExtToolControlBar*, CExtToolControlBar*> arrBars;
  arrBars.Copy(m_arrUserBars);
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) DeleteUserToolbar(arrBars[i], false, false);
}
