// CExtBarButton: hover, clicks, the drop-down menu, running the command,
// command-UI updates, tips and help ids; the command-UI object of buttons.
#include "classlib/CFrameWnd.h"
#include "classlib/CMenu.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWndNotify.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <cstdlib>
#include <cstring>

namespace {

const UINT kIdleMessage = 0xE001;  // AFX_IDS_IDLEMESSAGE
const DWORD kNodePopup = 0x00000008;

bool IsLiveBar(const CExtToolControlBar* pBar) {
  return pBar != NULL && pBar->GetSafeHwnd() != NULL && ::IsWindow(pBar->GetSafeHwnd());
}

bool IsCtrlVisible(const CWnd* pCtrl) {
  return pCtrl != NULL && pCtrl->GetSafeHwnd() != NULL && ::IsWindowVisible(pCtrl->GetSafeHwnd());
}

}  // namespace

// Hover and clicks ------------------------------------------------------------------

void CExtBarButton::HandleHover(CPoint point, bool bEnter, BYTE& bSuppressTips) {
  bSuppressTips = 0;
  CExtToolControlBar* pBar = m_pBar;
  if (!IsLiveBar(pBar) || pBar->IsCustomizeModeActive()) return;
  const HWND hWndBar = pBar->GetSafeHwnd();
  if (!CExtControlBar::IsInContextHelpMode(hWndBar) && !CExtPopupMenuWnd::IsMenuTracking()) {
    CExtPopupMenuWnd::ITEM_COVERING_EVENT event(this, bEnter);
    event.Notify();
    bSuppressTips = event.IsTipsSuppressed() ? 1 : 0;
    if (!::IsWindow(hWndBar)) return;
  }
  if (bEnter) {
    if (CExtToolControlBar::g_bButtonMenuOpen) {
      // Moving along the bar moves the open menu to this button.
      if (IsBarAccepting()) OpenPopup(point, false, false);
      return;
    }
    UINT nStatusId = kIdleMessage;
    if (!pBar->HidesDropDownArrows() && !IsKindOf(RUNTIME_CLASS(CExtBarContentExpandButton)) &&
        CExtCmdManager::IsCommandIdValid(m_nCmdIdBasic))
      nStatusId = m_nCmdIdEffective;
    CExtControlBar::SendStatusMessage(hWndBar, nStatusId);
    if (!::IsWindow(hWndBar)) return;
    if (!IsCtrlVisible(m_pCtrl)) pBar->CExtMouseCaptureSink::SetCapture(hWndBar);
    return;
  }
  CExtControlBar::SendStatusMessage(hWndBar, kIdleMessage);
  if (::IsWindow(hWndBar) && ::GetCapture() == hWndBar && pBar->m_nBtnIdxHover < 0)
    ::ReleaseCapture();
}

void CExtBarButton::HandleClick(CPoint point, bool bDown) {
  CExtToolControlBar* pBar = m_pBar;
  if (!IsLiveBar(pBar) || pBar->IsCustomizeModeActive()) return;
  const HWND hWndBar = pBar->GetSafeHwnd();
  const bool bSplit = IsSplitDropDown();
  const bool bOnArrow = bSplit && DropDownArea().PtInRect(point);
  if (IsDisabledItem() && !(CanTrackMenu() && bOnArrow)) return;
  if (bDown) {
    CExtToolControlBar::CancelAllButtonTracking(hWndBar);
    SetArrowPressed(bSplit && bOnArrow);
    if ((bSplit && !bOnArrow) || !HasPopupMenu()) {
      CExtControlBar::SendStatusMessage(hWndBar, m_nCmdIdBasic);
      return;
    }
    if (CExtToolControlBar::g_bButtonMenuOpen && pBar->m_nBtnIdxMenuTracking >= 0 &&
        pBar->ButtonAt(pBar->m_nBtnIdxMenuTracking) == this)
      return;
    CExtToolControlBar::g_bMenuTrackByKeyboard = 0;
    OpenPopup(point, false, false);
    return;
  }
  CExtControlBar::SendStatusMessage(hWndBar, kIdleMessage);
  if (!::IsWindow(hWndBar)) return;
  const bool bPressedOnArrow = (m_nBehaviourFlags & BEHAVIOUR_ARROW_PRESSED) != 0;
  SetArrowPressed(false);
  if (HasPopupMenu() && !bSplit) return;
  if (bSplit && bPressedOnArrow && bOnArrow) return;
  if (IsCtrlVisible(m_pCtrl)) {
    if (::GetCapture() == hWndBar) pBar->SendMessage(WM_CANCELMODE);
    return;
  }
  ExecuteCommand();
}

// The drop-down menu ----------------------------------------------------------------

UINT CExtBarButton::GetTrackAlignment() const {
  CExtToolControlBar* pBar = m_pBar;
  UINT nAlign = 4;
  if (pBar == NULL) {
    nAlign = 4;
  } else if (pBar->IsFixedMode()) {
    nAlign = pBar->IsRightDocked() ? 3 : pBar->IsLeftDocked() ? 1 : pBar->IsBottomDocked() ? 6 : 4;
  } else {
    switch (pBar->GetDockSideId()) {
      case AFX_IDW_DOCKBAR_LEFT: nAlign = 1; break;
      case AFX_IDW_DOCKBAR_RIGHT: nAlign = 3; break;
      case AFX_IDW_DOCKBAR_BOTTOM: nAlign = 6; break;
      default: nAlign = 4; break;
    }
  }
  // A ribbon node adds its own track flags: its ribbon style word, which
  // holds them (a File node's make the popup the application menu with its
  // Options and Exit buttons).
  const CExtCustomizeCmdTreeNode* pNode = CommandNode(false);
  if (pNode != NULL && pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNode)))
    nAlign |= static_cast<const CExtRibbonNode*>(pNode)->GetRibbonStyle();
  return nAlign;
}

UINT CExtBarButton::OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) {
  CExtToolControlBar* pBar = m_pBar;
  if (!IsLiveBar(pBar) || pBar->IsCustomizeModeActive()) return UINT(-1);
  if (IsDisabledItem() && !CanTrackMenu()) return UINT(-1);
  const HWND hWndBar = pBar->GetSafeHwnd();
  if (m_pCtrl != NULL && m_pCtrl->GetSafeHwnd() != NULL) {
    m_pCtrl->SendMessage(CExtToolControlBar::g_nMsgContinueTrackMenu, WPARAM(this),
                         LPARAM(bSelectFirst ? 1 : 0));
    return UINT(-1);
  }
  if (!HasPopupMenu()) return UINT(-1);
  if (CExtToolControlBar::g_bButtonMenuOpen && pBar->ButtonAt(pBar->m_nBtnIdxMenuTracking) == this)
    return UINT(-1);
  const BYTE bMenuOpenBefore = CExtToolControlBar::g_bButtonMenuOpen;
  CExtToolControlBar::CancelAllButtonTracking();
  if (pBar->IsInFloatingFrame()) {
    if (CWnd* pTop = pBar->GetTopLevelParent()) pTop->SetActiveWindow();
    if (CFrameWnd* pFloating = pBar->GetParentFrame())
      pFloating->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  DWORD dwFlags = GetTrackAlignment() | CExtPopupMenuWnd::TMF_OWNER_DRAW_ITEMS;
  dwFlags |= IsOnRibbon() ? 0x100100u : DWORD(CExtPopupMenuWnd::TMF_COMBINE_BY_PAINTER);
  if (bNoAnimation) dwFlags |= CExtPopupMenuWnd::TMF_NO_ANIMATION;
  if (bSelectFirst) dwFlags |= CExtPopupMenuWnd::TMF_SELECT_ANY;
  pPopup->SetTrackFlags(dwFlags);
  CWnd* pTarget = CommandTarget();
  const HWND hWndTarget = pTarget != NULL ? pTarget->GetSafeHwnd() : hWndBar;
  bool bBuilt = false;
  if (m_pNodeActive != NULL) {
    bBuilt = pPopup->BuildFromCmdTree(hWndTarget, m_pNodeActive, true);
  } else if (m_hMenu != NULL && ::IsMenu(m_hMenu)) {
    pPopup->InitTopLevel(hWndTarget);
    bBuilt = pPopup->BuildFromMenu(hWndTarget, CMenu::FromHandle(m_hMenu), IsPopupFromFirstSubMenu(),
                                   true);
  }
  if (bBuilt && IsMdiWindowListAppended() && !pBar->IsCustomizeModeActive())
    pPopup->InsertMdiWindowList(pTarget);
  CExtToolControlBar::g_bButtonMenuOpen = bMenuOpenBefore;
  if (!bBuilt) {
    delete pPopup;
    CExtToolControlBar::CancelAllButtonTracking();
    return UINT(-1);
  }
  CRect rcExclude = CalcPaintRect();
  pBar->ClientToScreen(&rcExclude);
  CPoint ptScreen = point;
  pBar->ClientToScreen(&ptScreen);
  if (CExtToolControlBar::g_bMenuTrackByKeyboard) dwFlags |= CExtPopupMenuWnd::TMF_SHOW_ALL;
  const int nIndex = pBar->FindButtonIndex(this);
  pBar->SetTrackedButton(nIndex);
  const bool bHelpMode = CExtControlBar::IsInContextHelpMode(hWndBar);
  pPopup->SetCmdReceiverHWND(hWndBar);
  if (!IsAutoChangeCommand() || bHelpMode) {
    if (pPopup->TrackAtPoint(dwFlags, ptScreen.x, ptScreen.y, &rcExclude, pBar,
                             &CExtToolControlBar::PaintTrackedButtonCallback, NULL, true)) {
      CExtToolControlBar::g_bButtonMenuOpen = 1;
      if (::IsWindow(hWndBar)) pBar->SetTrackedButton(nIndex);
    } else {
      delete pPopup;
      CExtToolControlBar::CancelAllButtonTracking();
    }
    return UINT(-1);
  }
  // An auto-change button tracks its menu modally and takes the chosen
  // command as its own.
  CExtToolControlBar::g_bButtonMenuOpen = 1;
  UINT nChosen = 0;
  const bool bTracked = pPopup->TrackAtPoint(
      dwFlags | CExtPopupMenuWnd::TMF_DO_MODAL | CExtPopupMenuWnd::TMF_NO_CMD_UI, ptScreen.x,
      ptScreen.y, &rcExclude, pBar, &CExtToolControlBar::PaintTrackedButtonCallback, &nChosen,
      true);
  if (!bTracked) {
    delete pPopup;
    if (::IsWindow(hWndBar)) CExtToolControlBar::CancelAllButtonTracking();
    return UINT(-1);
  }
  // The bar may be gone with the modal loop: nothing of it is touched then.
  if (!::IsWindow(hWndBar) || CWnd::FromHandlePermanent(hWndBar) != pBar) return UINT(-1);
  ChangeStyleBits(0, STYLE_PRESSED);
  pBar->Invalidate();
  if (nChosen == 0) return UINT(-1);
  AssignCommandId(nChosen, true, false);
  if (m_pNodeActive != NULL) {
    CString strText;
    if (LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(hWndBar)) {
      if (const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(strProfile, nChosen))
        strText = !pCmdItem->m_sToolbarText.IsEmpty() ? pCmdItem->m_sToolbarText : pCmdItem->m_sMenuText;
    }
    m_pNodeActive->SetToolbarText(strText);
    m_pNodeActive->SetMenuText(strText);
  }
  if (CFrameWnd* pFrame = pBar->GetParentFrame())
    pFrame->RecalcLayout();
  else
    pBar->RequestFrameRecalc();
  ExecuteCommand();
  if (::IsWindow(hWndBar) && CWnd::FromHandlePermanent(hWndBar) == pBar)
    pBar->UpdateButtonCmdUI(pBar->FindButtonIndex(this));
  return UINT(-1);
}

// Commands --------------------------------------------------------------------------

void CExtBarButton::ExecuteCommand() {
  CExtToolControlBar* pBar = m_pBar;
  if (!IsLiveBar(pBar)) return;
  if (pBar->OnButtonCommand(this)) return;
  if (INT(m_nCmdIdBasic) <= 0) return;
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(pBar->GetSafeHwnd());
  if (strProfile == NULL) return;
  CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(strProfile, m_nCmdIdEffective);
  if (pCmdItem != NULL) pCmdItem->ExecuteInOwnerOf(pBar, true);
}

void CExtBarButton::RefreshCmdUI(CWnd* pTarget, bool bDisableIfNoHandler, int nIndex) {
  CExtToolControlBar* pBar = m_pBar;
  if (!IsLiveBar(pBar)) return;
  if (pTarget == NULL) pTarget = CommandTarget();
  if (pTarget == NULL || IsSeparatorItem()) return;
  if (HasPopupMenu() && pBar->HidesDropDownArrows()) return;
  if (CExtCustomizeSite* pSite = pBar->GetOwnerCustomizeSite()) {
    if (m_pNodeActive != NULL && (m_pNodeActive->GetFlags() & kNodePopup) != 0) return;
    if (pSite->IsBarToggleCommand(m_nCmdIdBasic)) return;
  }
  CExtToolControlBar::CExtToolControlBarCmdUI state;
  state.m_nID = m_nCmdIdEffective;
  state.m_nIndex = UINT(nIndex);
  state.m_nIndexMax = UINT(pBar->CountButtons());
  state.m_pOther = pBar;
  state.DoUpdate(pTarget, bDisableIfNoHandler ? TRUE : FALSE);
}

// Tips and help ---------------------------------------------------------------------

INT_PTR CExtBarButton::QueryTip(CPoint /*point*/, TOOLINFO* pTI) const {
  if (!IsScreenTipEnabled()) return -1;
  const CExtCmdItem* pCmdItem = FindCmdItem();
  if (pCmdItem == NULL || pCmdItem->m_sTipTool.IsEmpty()) return -1;
  if (pTI != NULL) {
    pTI->rect = CalcPaintRect();
    CString strText = pCmdItem->m_sTipTool;
    if (IsTipShortcutShown() && !pCmdItem->m_sAccelText.IsEmpty()) {
      strText += " (";
      strText += pCmdItem->m_sAccelText;
      strText += ")";
    }
    pTI->uId = UINT_PTR(m_nCmdIdEffective);
    pTI->hwnd = m_pBar->GetSafeHwnd();
    // The framework frees the text with free().
    const size_t nBytes = size_t(strText.GetLength()) + 1;
    char* psz = static_cast<char*>(std::malloc(nBytes));
    if (psz != NULL) {
      std::memcpy(psz, LPCTSTR(strText), nBytes);
      pTI->lpszText = psz;
    } else {
      pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
  }
  return INT_PTR(m_nCmdIdEffective);
}

int CExtBarButton::QueryHelpId(CPoint point) {
  if (IsSeparatorItem()) return -1;
  CExtToolControlBar* pBar = m_pBar;
  if (HasPopupMenu()) {
    if (!IsLiveBar(pBar) || !CExtControlBar::IsInContextHelpMode(pBar->GetSafeHwnd())) return -3;
    OpenPopup(point, false, false);
    return CExtToolControlBar::TrackHelpModeLoop(pBar);
  }
  if (FindCmdItemOfBasicId() == NULL) return -1;
  return int(m_nCmdIdBasic);
}

CExtCmdItem* CExtBarButton::FindCmdItemOfBasicId() const {
  if (m_pBar == NULL || m_pBar->GetSafeHwnd() == NULL || IsSeparatorItem()) return NULL;
  LPCTSTR strProfileName = g_CmdManager->FindProfileNameOfWindow(m_pBar->GetSafeHwnd());
  if (strProfileName == NULL) return NULL;
  return g_CmdManager->FindCommand(strProfileName, m_nCmdIdBasic);
}

// Chevron and overflow menus ----------------------------------------------------------

bool CExtBarButton::InsertIntoMenu(CExtPopupMenuWnd* pPopup) {
  if (pPopup == NULL) return false;
  if (m_pCtrl != NULL && m_pCtrl->GetSafeHwnd() != NULL &&
      m_pCtrl->SendMessage(CExtControlBar::g_nMsgPutToPopupMenu, WPARAM(pPopup), 0) != 0)
    return true;
  const bool bRows = (pPopup->GetTrackFlags() & CExtPopupMenuWnd::TMF_ROW_LAYOUT) != 0;
  CWnd* pTarget = CommandTarget();
  const HWND hWndTarget =
      pTarget != NULL ? pTarget->GetSafeHwnd() : (m_pBar != NULL ? m_pBar->GetSafeHwnd() : NULL);
  const CExtCmdItem* pCmdItem = FindCmdItem();
  INT nIndex = -1;
  if (HasPopupMenu()) {
    CString strText;
    if (const CExtCmdItem* pBasic = FindCmdItemOfBasicId())
      strText = !pBasic->m_sMenuText.IsEmpty() ? pBasic->m_sMenuText : pBasic->m_sToolbarText;
    const CExtCmdIcon& icon = *FindIconOrEmpty();
    if (!pPopup->InsertCommand(CExtPopupMenuWnd::MENUITEMDATA::ID_SUBMENU, -1, strText, &icon))
      return false;
    nIndex = pPopup->GetItemCount() - 1;
    CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(nIndex);
    if (CExtPopupMenuWnd* pSub = mi.GetSubMenu()) {
      if (m_pNodeActive != NULL) {
        pSub->BuildFromCmdTree(hWndTarget, m_pNodeActive, false);
        mi.SetCmdNode(m_pNodeActive);
      } else if (m_hMenu != NULL && ::IsMenu(m_hMenu)) {
        pSub->BuildFromMenu(hWndTarget, CMenu::FromHandle(m_hMenu), IsPopupFromFirstSubMenu(),
                            false);
      }
    }
    if (bRows) mi.SetChildCombine(true);
  } else if (bRows && !IsSeparatorItem()) {
    const CString strCaption = CaptionText();
    if (!pPopup->InsertItemDirect(m_nCmdIdEffective, -1,
                                  strCaption.IsEmpty() ? NULL : LPCTSTR(strCaption), NULL,
                                  FindIconOrEmpty(), (m_nStyle & STYLE_CHECKED) != 0 ? 1 : 0,
                                  hWndTarget))
      return false;
    nIndex = pPopup->GetItemCount() - 1;
    CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(nIndex);
    mi.Enable(!IsDisabledItem());
    mi.SetUnbound(true);
    if (pCmdItem != NULL && !pCmdItem->m_sTipTool.IsEmpty()) mi.SetTipText(pCmdItem->m_sTipTool);
  } else {
    if (!pPopup->InsertCommandWithHIcon(IsSeparatorItem() ? 0 : m_nCmdIdEffective, -1, NULL, NULL))
      return false;
    nIndex = pPopup->GetItemCount() - 1;
  }
  if (m_pNodeActive != NULL && nIndex >= 0) pPopup->GetItemAt(nIndex).SetCmdNode(m_pNodeActive);
  return true;
}

// CExtToolControlBar::CExtToolControlBarCmdUI -----------------------------------------

CExtBarButton* CExtToolControlBar::CExtToolControlBarCmdUI::Button() const {
  CExtToolControlBar* pBar = static_cast<CExtToolControlBar*>(m_pOther);
  CExtBarButton* pTBB = pBar != NULL ? pBar->ButtonAt(int(m_nIndex)) : NULL;
  if (pTBB == NULL || pTBB->IsKindOf(RUNTIME_CLASS(CExtBarContentExpandButton))) return NULL;
  return pTBB;
}

void CExtToolControlBar::CExtToolControlBarCmdUI::Enable(BOOL bOn) {
  m_bEnableChanged = TRUE;
  CExtBarButton* pTBB = Button();
  if (pTBB == NULL) return;
  CExtToolControlBar* pBar = static_cast<CExtToolControlBar*>(m_pOther);
  UINT nStyle = pTBB->StyleBits() & ~UINT(CExtBarButton::STYLE_DISABLED);
  if (!bOn) nStyle |= CExtBarButton::STYLE_DISABLED;
  if (nStyle != pTBB->StyleBits()) {
    pTBB->AssignStyleBits(nStyle);
    pBar->InvalidateButtonArea(int(m_nIndex));
  }
  if (CExtCmdItem* pCmdItem = pTBB->FindCmdItemOfBasicId()) pCmdItem->SetEnabled(bOn != FALSE);
}

void CExtToolControlBar::CExtToolControlBarCmdUI::ApplyCheckStyle(CExtBarButton* pTBB,
                                                                  int nCheck) {
  UINT nStyle = pTBB->StyleBits() &
                ~UINT(CExtBarButton::STYLE_CHECKED | CExtBarButton::STYLE_INDETERMINATE);
  if (nCheck == 1) nStyle |= CExtBarButton::STYLE_CHECKED;
  if (nCheck == 2) nStyle |= CExtBarButton::STYLE_INDETERMINATE;
  nStyle |= CExtBarButton::STYLE_CHECKBOX;
  if (nStyle == pTBB->StyleBits()) return;
  pTBB->AssignStyleBits(nStyle);
  static_cast<CExtToolControlBar*>(m_pOther)->InvalidateButtonArea(int(m_nIndex));
}

void CExtToolControlBar::CExtToolControlBarCmdUI::SetCheck(int nCheck) {
  CExtBarButton* pTBB = Button();
  if (pTBB == NULL) return;
  ApplyCheckStyle(pTBB, nCheck);
  if (CExtCmdItem* pCmdItem = pTBB->FindCmdItemOfBasicId())
    pCmdItem->SetChecked(nCheck == 1 || nCheck == 2);
}

void CExtToolControlBar::CExtToolControlBarCmdUI::SetRadio(BOOL bOn) {
  CExtBarButton* pTBB = Button();
  if (pTBB == NULL) return;
  ApplyCheckStyle(pTBB, bOn ? 1 : 0);
  if (CExtCmdItem* pCmdItem = pTBB->FindCmdItemOfBasicId()) pCmdItem->SetRadioChecked(bOn != FALSE);
}

void CExtToolControlBar::CExtToolControlBarCmdUI::SetText(LPCSTR /*lpszText*/) {}
