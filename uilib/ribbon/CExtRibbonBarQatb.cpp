// The ribbon bar's quick access toolbar commands: the context menus of its
// buttons and of its empty areas, adding, removing and resetting quick
// access buttons, the toolbar's placement, minimizing the ribbon, and the
// quick access toolbar's part of the saved customization state.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/AfxCore.h"
#include "classlib/CArchive.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CList.h"
#include "resources/ResourceIds.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonOptionsDialog.h"
#include "uilib/ribbon/CExtRibbonOptionsQatbPage.h"

#include <memory>
#include <new>
#include <vector>

namespace {

bool IsQatbCommand(UINT nID) {
  return (nID >= ID_EXT_RIBBON_QATB_ADD && nID <= ID_EXT_RIBBON_QATB_PLACE_ABOVE) ||
         nID == ID_EXT_RIBBON_MINIMIZE;
}

// Kinds of the stored (command id, kind) pairs: bit 0 built in, bit 1
// hidden.
enum : DWORD { KIND_USER_ADDED = 0, KIND_BUILT_IN = 1, KIND_BUILT_IN_HIDDEN = 3 };

}  // namespace

// Context menus ---------------------------------------------------------------------------------

bool CExtRibbonBar::IsUserAddedQatbButton(const CExtBarButton* pTBB) const {
  if (pTBB == NULL || FindQatbButton(pTBB) < 0) return false;
  const CExtCustomizeCmdTreeNode* pNode = pTBB->CommandNode(false);
  return pNode != NULL && (pNode->GetFlags() & NODE_FLAG_QATB_USER_ADDED) != 0;
}

bool CExtRibbonBar::OnRibbonRButtonDown(UINT nFlags, CPoint point) {
  const int nIndex = ButtonIndexAt(point.x, point.y);
  if (nIndex >= 0 && TrackButtonContextMenu(ButtonAt(nIndex), nFlags, point.x, point.y)) return true;
  return TrackRibbonContextMenu(nFlags, point.x, point.y);
}

bool CExtRibbonBar::TrackButtonContextMenu(CExtBarButton* pTBB, UINT /*nFlags*/, int x, int y) {
  if (pTBB == NULL || GetSafeHwnd() == NULL) return false;
  if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonFile)) ||
      pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonQuickAccessContentExpand)) ||
      pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonTabPage)) || FindRightButton(pTBB) >= 0)
    return false;
  CExtBarButton* pTarget = pTBB;
  if (pTarget->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonDialogLauncher))) {
    pTarget = pTarget->GetParentButton();
    if (pTarget == NULL) return false;
  }
  // A group stands for its top-level group; a childless button (also a tool
  // inside a tool group) for itself.
  if (pTarget->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup))) {
    for (CExtBarButton* pParent = pTarget->GetParentButton(); pParent != NULL;
         pParent = pTarget->GetParentButton()) {
      if (!pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup))) return false;
      pTarget = pParent;
    }
  } else if (pTarget->GetChildCount() > 0) {
    return false;
  }
  const int nTarget = FindButtonIndex(pTarget);
  if (nTarget < 0) return false;
  m_nContextButtonIndex = nTarget;
  return TrackQatbMenu(true, FindQatbButton(pTarget) >= 0, x, y);
}

bool CExtRibbonBar::TrackButtonContextMenuFrom(CExtBarButton* pTBB, HWND hWndFrom, UINT nFlags,
                                               CPoint point) {
  if (pTBB == NULL || hWndFrom == NULL) return false;
  CExtToolControlBar* pBar = pTBB->GetBarOf();
  if (pBar == NULL) return false;
  CExtRibbonBar* pRibbonBar = NULL;
  CExtBarButton* pBarButton = pTBB;
  if (pBar->IsKindOf(RUNTIME_CLASS(CExtRibbonBar))) {
    pRibbonBar = static_cast<CExtRibbonBar*>(pBar);
  } else if (pBar->IsKindOf(RUNTIME_CLASS(CExtRibbonPage))) {
    CExtRibbonPage* pMain = static_cast<CExtRibbonPage*>(pBar)->GetMainRibbonPage();
    if (pMain == NULL || !pMain->IsKindOf(RUNTIME_CLASS(CExtRibbonBar))) return false;
    pRibbonBar = static_cast<CExtRibbonBar*>(pMain);
    pBarButton = pRibbonBar->ButtonAt(pRibbonBar->FindButtonByCommand(pTBB->CommandId(false)));
  }
  if (pRibbonBar == NULL || pBarButton == NULL || pRibbonBar->GetSafeHwnd() == NULL) return false;
  ::MapWindowPoints(hWndFrom, pRibbonBar->GetSafeHwnd(), &point, 1);
  return pRibbonBar->TrackButtonContextMenu(pBarButton, nFlags, point.x, point.y);
}

bool CExtRibbonBar::TrackRibbonContextMenu(UINT /*nFlags*/, int x, int y) {
  if (GetSafeHwnd() == NULL) return false;
  CPoint ptScreen(x, y);
  ClientToScreen(&ptScreen);
  // The caption text rectangle lies in the frame window's coordinates.
  if (IsInFrameCaption() && IsQatbAboveRibbon() && !m_rcCaptionText.IsRectEmpty()) {
    CRect rcHost(0, 0, 0, 0);
    ::GetWindowRect(m_pNcFrameImpl->GetHostHwnd(), &rcHost);
    if (m_rcCaptionText.PtInRect(CPoint(ptScreen.x - rcHost.left, ptScreen.y - rcHost.top))) return false;
  }
  CWnd* pParent = GetParent();
  if (pParent == NULL) return false;
  if (pParent->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y)) != HTCLIENT) return false;
  return TrackQatbMenu(false, false, x, y);
}

void CExtRibbonBar::FilterQatbMenu(CExtPopupMenuWnd& popup, bool bButtonMenu, bool bQatbTarget) const {
  const bool bAbove = IsQatbAboveRibbon();
  const bool bPlacement = !bButtonMenu || bQatbTarget;
  for (INT i = 0; i < popup.GetItemCount();) {
    const UINT nID = popup.GetItemCmdID(i);
    bool bKeep = false, bSeparatorAfter = false;
    switch (nID) {
      case ID_EXT_RIBBON_QATB_ADD:
        bKeep = bSeparatorAfter = bButtonMenu && !bQatbTarget;
        break;
      case ID_EXT_RIBBON_QATB_REMOVE:
        bKeep = bSeparatorAfter = bButtonMenu && bQatbTarget;
        break;
      case ID_EXT_RIBBON_QATB_CUSTOMIZE:
      case ID_EXT_RIBBON_QATB_RESET:
      case ID_EXT_RIBBON_MINIMIZE:
        bKeep = true;
        break;
      case ID_EXT_RIBBON_QATB_PLACE_BELOW:
        bKeep = bPlacement && bAbove;
        break;
      case ID_EXT_RIBBON_QATB_PLACE_ABOVE:
        bKeep = bPlacement && !bAbove;
        break;
      default:
        break;
    }
    if (!bKeep) {
      popup.RemoveItem(i);
      continue;
    }
    if (nID == ID_EXT_RIBBON_MINIMIZE) {
      CExtPopupMenuWnd::MENUITEMDATA& mi = popup.GetItemAt(i);
      mi.SetUnbound(true);
      mi.Enable(true);
      mi.Check(!IsRibbonExpanded());
      if (i > 0 && popup.InsertCommand(0, i)) ++i;
    }
    ++i;
    if (bSeparatorAfter && popup.InsertCommand(0, i)) ++i;
  }
}

bool CExtRibbonBar::TrackQatbMenu(bool bButtonMenu, bool bQatbTarget, int x, int y) {
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  bool bTracked = false;
  try {
    if (!pPopup->LoadMenuResource(m_hWnd, IDR_EXT_MENU_RIBBON_QATB)) {
      delete pPopup;
      return false;
    }
    FilterQatbMenu(*pPopup, bButtonMenu, bQatbTarget);
    CPoint ptScreen(x, y);
    ClientToScreen(&ptScreen);
    bTracked = pPopup->TrackAtPoint(QATB_MENU_TRACK_FLAGS, ptScreen.x, ptScreen.y);
    if (!bTracked) delete pPopup;
    return bTracked;
  } catch (CException* e) {
    e->Delete();
  } catch (const std::bad_alloc&) {
  }
  if (!bTracked) delete pPopup;
  return false;
}

// Commands --------------------------------------------------------------------------------------

BOOL CExtRibbonBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (!IsQatbCommand(nID) || (nCode != CN_COMMAND && nCode != int(CN_UPDATE_COMMAND_UI)))
    return CExtRibbonPage::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  if (nCode == int(CN_UPDATE_COMMAND_UI)) {
    if (CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra)) {
      pCmdUI->Enable(TRUE);
      if (nID == ID_EXT_RIBBON_MINIMIZE) pCmdUI->SetCheck(IsRibbonExpanded() ? 0 : 1);
    }
    return TRUE;
  }
  if (pHandlerInfo != NULL) {
    pHandlerInfo->pTarget = this;
    return TRUE;
  }
  // Reached from the window procedure: nothing may escape.
  try {
    switch (nID) {
      case ID_EXT_RIBBON_QATB_ADD:
        OnQatbAddCommand();
        break;
      case ID_EXT_RIBBON_QATB_REMOVE:
        OnQatbRemoveCommand();
        break;
      case ID_EXT_RIBBON_QATB_CUSTOMIZE:
        OnQatbCustomize();
        break;
      case ID_EXT_RIBBON_QATB_RESET:
        OnQatbReset();
        break;
      case ID_EXT_RIBBON_QATB_PLACE_BELOW:
      case ID_EXT_RIBBON_QATB_PLACE_ABOVE:
        OnQatbPlacement(nID == ID_EXT_RIBBON_QATB_PLACE_ABOVE);
        break;
      default:
        OnRibbonMinimize();
        break;
    }
  } catch (CException* e) {
    AfxProcessWndProcException(e, NULL);
    e->Delete();
  } catch (const std::bad_alloc&) {
    AfxCoreMessageBox("An unexpected error occurred; the operation was not completed.",
                      MB_OK | MB_ICONEXCLAMATION);
  }
  return TRUE;
}

bool CExtRibbonBar::AppendUserQatbButton(CExtRibbonNode* pNode) {
  CExtRibbonNode* pQatbNode = FindQatbCollectionNode();
  if (pNode == NULL || pQatbNode == NULL) return false;
  CExtRibbonNode::CLayoutRules arrRules;
  arrRules.Add(10);
  pNode->SetLayoutRules(arrRules);
  pNode->ModifyFlags(NODE_FLAG_QATB_USER_ADDED);
  CExtBarButton* pTBB = pNode->CreateButton(this, NULL);
  if (pTBB == NULL) return false;
  pTBB->AssignBasicNode(pNode);
  pTBB->AssignActiveNode(pNode);
  // The toolbar's own insertion: the page would list a group button among
  // its groups.
  if (!CExtMenuControlBar::InsertButtonObject(-1, pTBB, false)) {
    delete pTBB;
    return false;
  }
  if (m_pQatbExpandButton != NULL) {
    const int nExpand = FindQatbButton(m_pQatbExpandButton);
    m_arrQatbButtons.InsertAt(nExpand >= 0 ? nExpand : m_arrQatbButtons.GetSize(), pTBB);
  } else {
    m_arrQatbButtons.Add(pTBB);
    auto* pExpand = new CExtRibbonButtonQuickAccessContentExpand(this);
    if (CExtMenuControlBar::InsertButtonObject(-1, pExpand, false)) {
      m_pQatbExpandButton = pExpand;
      m_arrQatbButtons.Add(pExpand);
    } else {
      delete pExpand;
    }
  }
  pQatbNode->InsertChildAt(NULL, pNode, -1);
  return true;
}

void CExtRibbonBar::DeleteUserQatbButton(CExtBarButton* pTBB) {
  CExtCustomizeCmdTreeNode* pNode = pTBB->CommandNode(false);
  const int nListed = FindQatbButton(pTBB);
  if (nListed >= 0) m_arrQatbButtons.RemoveAt(nListed);
  const int nIndex = FindButtonIndex(pTBB);
  if (nIndex >= 0) DeleteButtonAt(nIndex, false);
  if (pNode != NULL && pNode->GetParentNode() != NULL) pNode->RemoveFromParent();
}

void CExtRibbonBar::ResetQatbButtons() {
  for (int i = GetQatbButtonCount() - 1; i >= 0; --i) {
    CExtBarButton* pTBB = GetQatbButtonAt(i);
    if (pTBB == NULL || pTBB == GetQatbExpandButton()) continue;
    if (IsUserAddedQatbButton(pTBB))
      DeleteUserQatbButton(pTBB);
    else
      pTBB->ChangeStyleBits(0, CExtBarButton::STYLE_HIDDEN);
  }
}

void CExtRibbonBar::RecalcAfterQatbChange() {
  RecalcRibbonLayout();
  if (GetSafeHwnd() == NULL || !IsQatbAboveRibbon() || !g_PaintManager->IsRibbonIntegratedInFrame(this))
    return;
  CWnd* pParent = GetParent();
  if (pParent != NULL && (pParent->GetStyle() & WS_CHILD) == 0) pParent->SendMessage(WM_NCPAINT, 1, 0);
}

void CExtRibbonBar::OnQatbAddCommand() {
  const int nIndex = m_nContextButtonIndex;
  m_nContextButtonIndex = -1;
  if (nIndex < 0 || nIndex >= CountButtons() || GetRibbonRoot() == NULL) return;
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL || FindQatbButton(pTBB) >= 0) return;
  CExtCustomizeCmdTreeNode* pNode = pTBB->CommandNode(false);
  if (pNode == NULL || !pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNode)) || FindQatbCollectionNode() == NULL)
    return;
  // The node is copied before any button exists, and the copy goes when the
  // button cannot be made, so that a failure leaves nothing behind.
  CExtCustomizeCmdTreeNode* pCopy = CExtCustomizeCmdTreeNode::CloneBySerialization(pNode);
  if (pCopy == NULL) return;
  if (!pCopy->IsKindOf(RUNTIME_CLASS(CExtRibbonNode)) ||
      !AppendUserQatbButton(static_cast<CExtRibbonNode*>(pCopy))) {
    delete pCopy;
    return;
  }
  RecalcAfterQatbChange();
}

void CExtRibbonBar::OnQatbRemoveCommand() {
  const int nIndex = m_nContextButtonIndex;
  m_nContextButtonIndex = -1;
  if (nIndex < 0 || nIndex >= CountButtons() || GetRibbonRoot() == NULL) return;
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL || FindQatbButton(pTBB) < 0 || pTBB->CommandNode(false) == NULL) return;
  if (IsUserAddedQatbButton(pTBB))
    DeleteUserQatbButton(pTBB);
  else
    pTBB->ChangeStyleBits(CExtBarButton::STYLE_HIDDEN, 0);
  RecalcAfterQatbChange();
}

void CExtRibbonBar::OnQatbCustomize() { ShowOptionsDialog(IDD_EXT_RIBBON_PAGE_QATB); }

bool CExtRibbonBar::ConfirmQatbReset(CWnd* pWndAsking) {
  CString strText, strCaption;
  if (!g_ResourceManager->LoadStringById(strText, IDS_EXT_RIBBON_QATB_RESET_ASK) || strText.IsEmpty())
    strText = "Are you sure you want to restore the Quick Access Toolbar to its default contents?";
  if (!g_ResourceManager->LoadStringById(strCaption, IDS_EXT_RIBBON_QATB_RESET_CAPTION) ||
      strCaption.IsEmpty())
    strCaption = "Reset Customizations";
  UINT nType = MB_YESNO | MB_ICONEXCLAMATION;
  if (g_ResourceManager->IsRightToLeft()) nType |= MB_RTLREADING;
  CWnd* pOwner = pWndAsking != NULL ? pWndAsking->GetTopLevelParent() : NULL;
  const HWND hWndOwner = pOwner != NULL ? pOwner->GetSafeHwnd()
                                        : (pWndAsking != NULL ? pWndAsking->GetSafeHwnd() : NULL);
  return ::MessageBoxA(hWndOwner, strText, strCaption, nType) == IDYES;
}

void CExtRibbonBar::OnQatbReset() {
  if (!ConfirmQatbReset(this)) return;
  if (GetSafeHwnd() == NULL) return;
  ResetQatbButtons();
  RecalcAfterQatbChange();
}

void CExtRibbonBar::OnQatbPlacement(bool bAbove) {
  RecalcUnderCover([&] { SetQatbAboveRibbon(bAbove, false); });
  // Without a cover (outside the caption) the queued paint messages are
  // dispatched here.
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
}

void CExtRibbonBar::OnRibbonMinimize() { SetRibbonExpanded(!IsRibbonExpanded(), true); }

void CExtRibbonBar::RegisterOptionsPages(CArray<CRuntimeClass*, CRuntimeClass*>& arr) {
  CExtRibbonPage::RegisterOptionsPages(arr);
  arr.Add(RUNTIME_CLASS(CExtRibbonOptionsPageCustomizeQATB));
}

void CExtRibbonBar::ShowOptionsDialog(UINT nPageId) {
  if (GetSafeHwnd() == NULL) return;
  CExtRibbonOptionsDialog dlg(nPageId, this, GetTopLevelParent());
  dlg.DoModal();
}

// The saved state ------------------------------------------------------------------------------

bool CExtRibbonBar::ArchiveCustomizationState(CArchive& ar, bool bRethrow) {
  if (ar.IsStoring() && !CExtRibbonPage::ArchiveCustomizationState(ar, bRethrow)) return false;
  // A load reads the site's part, the page word and the toolbar's part
  // before it applies any of them: a state refused in a later part leaves
  // the earlier ones unapplied.
  if (ar.IsLoading()) SetCustomizePopupsState(-2);
  CLoadedStatePtr pSiteState;
  DWORD dwPageState = 0;
  std::vector<std::unique_ptr<CExtRibbonNode>> arrNodes;
  try {
    if (ar.IsStoring()) {
      DWORD nBuiltIn = 0;
      CList<DWORD, DWORD> listPairs;
      std::vector<CExtRibbonNode*> arrUser;
      for (int i = 0; i < GetQatbButtonCount(); ++i) {
        CExtBarButton* pTBB = GetQatbButtonAt(i);
        if (pTBB == NULL || pTBB == GetQatbExpandButton()) continue;
        CExtCustomizeCmdTreeNode* pBasic = pTBB->CommandNode(true);
        if (pBasic == NULL || !pBasic->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) continue;
        DWORD nKind = KIND_USER_ADDED;
        if ((pBasic->GetFlags() & NODE_FLAG_QATB_USER_ADDED) == 0)
          nKind = (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0 ? KIND_BUILT_IN_HIDDEN : KIND_BUILT_IN;
        listPairs.AddTail(DWORD(pBasic->GetCmdId(false)));
        listPairs.AddTail(nKind);
        if ((nKind & KIND_BUILT_IN) != 0)
          ++nBuiltIn;
        else
          arrUser.push_back(static_cast<CExtRibbonNode*>(pBasic));
      }
      ar << nBuiltIn;
      listPairs.Serialize(ar);
      ar << DWORD(arrUser.size());
      for (CExtRibbonNode* pNode : arrUser) {
        ar.WriteClass(pNode->GetRuntimeClass());
        pNode->Serialize(ar);
      }
      return true;
    }

    // Loading: everything is read and checked before anything changes.
    pSiteState = ReadCustomizationState(ar);
    ar >> dwPageState;
    DWORD nBuiltIn = 0, nNodes = 0;
    ar >> nBuiltIn;
    CList<DWORD, DWORD> listPairs;
    listPairs.Serialize(ar);
    ar >> nNodes;
    // A count beyond the archive's data ends with the archive's end-of-file
    // error; nothing is reserved for it up front.
    for (DWORD i = 0; i < nNodes; ++i) {
      CRuntimeClass* pClass = ar.ReadClass(RUNTIME_CLASS(CExtRibbonNode));
      CObject* pObject = pClass != NULL ? pClass->CreateObject() : NULL;
      if (pObject == NULL) AfxThrowArchiveException(CArchiveException::badClass);
      if (!pObject->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) {
        delete pObject;
        AfxThrowArchiveException(CArchiveException::badClass);
      }
      arrNodes.emplace_back(static_cast<CExtRibbonNode*>(pObject));
      arrNodes.back()->Serialize(ar);
    }
    // The pairs must agree with the counts and the nodes (the count of
    // built-in entries, read and not used otherwise, is checked too).
    if ((listPairs.GetCount() % 2) != 0) AfxThrowArchiveException(CArchiveException::badIndex);
    std::vector<std::pair<UINT, DWORD>> arrPairs;
    DWORD nBuiltInSeen = 0;
    size_t nUserSeen = 0;
    for (POSITION pos = listPairs.GetHeadPosition(); pos != NULL;) {
      const UINT nCmdID = UINT(listPairs.GetNext(pos));
      const DWORD nKind = listPairs.GetNext(pos);
      if (nKind != KIND_USER_ADDED && nKind != KIND_BUILT_IN && nKind != KIND_BUILT_IN_HIDDEN)
        AfxThrowArchiveException(CArchiveException::badIndex);
      if (nKind == KIND_USER_ADDED) {
        if (nUserSeen >= arrNodes.size() || arrNodes[nUserSeen]->GetCmdId(false) != nCmdID)
          AfxThrowArchiveException(CArchiveException::badIndex);
        ++nUserSeen;
      } else {
        ++nBuiltInSeen;
      }
      arrPairs.emplace_back(nCmdID, nKind);
    }
    if (nBuiltInSeen != nBuiltIn || nUserSeen != arrNodes.size())
      AfxThrowArchiveException(CArchiveException::badIndex);

    const bool bAllApplied = ApplyCustomizationState(*pSiteState);
    ApplyPageStateWord(dwPageState);
    ResetQatbButtons();
    std::vector<CExtBarButton*> arrBuiltIn;
    for (int i = 0; i < GetQatbButtonCount(); ++i) {
      CExtBarButton* pTBB = GetQatbButtonAt(i);
      if (pTBB == NULL || pTBB == GetQatbExpandButton()) continue;
      const CExtCustomizeCmdTreeNode* pBasic = pTBB->CommandNode(true);
      if (pBasic != NULL && pBasic->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) arrBuiltIn.push_back(pTBB);
    }
    size_t nNextBuiltIn = 0, nNextNode = 0;
    for (const auto& pair : arrPairs) {
      if ((pair.second & KIND_BUILT_IN) != 0) {
        // A pair whose id no longer matches its button leaves it shown.
        if (nNextBuiltIn < arrBuiltIn.size()) {
          CExtBarButton* pTBB = arrBuiltIn[nNextBuiltIn];
          if (pair.second == KIND_BUILT_IN_HIDDEN && pTBB->CommandNode(true)->GetCmdId(false) == pair.first)
            pTBB->ChangeStyleBits(CExtBarButton::STYLE_HIDDEN, 0);
        }
        ++nNextBuiltIn;
        continue;
      }
      CExtRibbonNode* pNode = arrNodes[nNextNode++].get();
      if (AppendUserQatbButton(pNode)) arrNodes[nNextNode - 1].release();
    }
    // The loaded toolbar is laid out at once (the page's own state waits for
    // the next layout).
    if (GetSafeHwnd() != NULL) RecalcAfterQatbChange();
    // A user bar whose window could not be made is reported once all the
    // rest was applied.
    if (!bAllApplied) AfxThrowArchiveException(CArchiveException::genericException);
    return true;
  } catch (CException* e) {
    if (bRethrow) throw;
    e->Delete();
  } catch (const std::bad_alloc&) {
    if (bRethrow) AfxThrowMemoryException();
  }
  return false;
}
