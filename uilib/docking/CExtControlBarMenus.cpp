// CExtControlBar: the right-button menus of bars. CExtDockBar: the bars menu
// of a frame (its bars, each with its command, and "&Customize ..."), the
// "Add or Remove Buttons" sub-menu of a tool bar's row and the dock bar's own
// context menu.
#include "uilib/docking/CExtControlBar.h"

#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

// The library's customize commands.
const UINT kCmdCustomize = 30189;
const UINT kCmdAddRemoveButtons = 30190;
const UINT kCmdResetToolbar = 30213;
const UINT kMenuCustomizeCmds = 30188;

// The bars menu types after which "&Customize ..." may follow: the dock bar,
// a bar and its non-client area, the status bar and a floating frame.
bool OffersCustomizeCommand(SHORT nType) {
  return nType == 0 || nType == 1 || nType == 2 || nType == 3 || nType == 5;
}

bool IsLastItemSeparator(const CExtPopupMenuWnd* pPopup) {
  const INT nCount = pPopup->GetItemCount();
  return nCount > 0 && pPopup->GetItemAt(nCount - 1).IsSeparator();
}

// Appends a command that the update handlers may not disable; false when the
// menu does not take it.
bool AppendAlwaysEnabled(CExtPopupMenuWnd* pPopup, UINT nCmdID, INT nPos = -1) {
  if (!pPopup->InsertCommand(nCmdID, nPos)) return false;
  const INT nIndex = nPos < 0 ? pPopup->GetItemCount() - 1 : nPos;
  pPopup->GetItemAt(nIndex).SetEnabledAlways(true);
  return true;
}

// A "Reset Toolbar" item for the bar, which the item carries as its value.
bool AppendResetToolbarItem(CExtPopupMenuWnd* pPopup, CExtToolControlBar* pBar, INT nPos = -1) {
  if (!AppendAlwaysEnabled(pPopup, kCmdResetToolbar, nPos)) return false;
  CExtPopupMenuWnd::MENUITEMDATA& mi =
      pPopup->GetItemAt(nPos < 0 ? pPopup->GetItemCount() - 1 : nPos);
  mi.SetOwnerValue(DWORD_PTR(pBar));
  mi.SetCommandCallback(&CExtToolControlBar::OnResetToolbarItemClick);
  return true;
}

// Whether the site keeps the bar as one its user created.
bool IsUserToolbar(CExtCustomizeSite* pSite, CExtToolControlBar* pBar) {
  bool bUserBar = false;
  return pSite->GetBarInfo(pBar, NULL, NULL, NULL, &bUserBar) && bUserBar;
}

// Deviation: a tabbed container stands for its pages among the collected
// bars, but as a container it is never listed; its pages take its place,
// in the order the frame knows them, or the panes in tabs could never be
// shown or hidden from the menu.
void ListTabbedPages(CArray<CExtControlBar*, CExtControlBar*>& arrBars) {
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
    CExtControlBar* pContainer = arrBars[i];
    if (pContainer == NULL || !pContainer->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))) continue;
    arrBars.RemoveAt(i);
    INT_PTR nAt = i;
    for (INT_PTR j = 0; j < CExtControlBar::g_arrAllBars.GetSize(); ++j) {
      CExtControlBar* pPage = CExtControlBar::g_arrAllBars[j];
      if (pPage == NULL || pPage == pContainer || !::IsWindow(pPage->GetSafeHwnd()) ||
          pPage->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)) ||
          pPage->GetTabbedContainer() != pContainer)
        continue;
      arrBars.InsertAt(nAt++, pPage);
    }
    i = nAt - 1;
  }
}

}  // namespace

bool CExtDockBar::FillBarsPopupMenu(CFrameWnd* pFrame, CExtPopupMenuWnd* pPopup, SHORT nType,
                                    CWnd* pWndSrc, UINT nMsgID, CObject* pObjectSrc) {
  if (pPopup == NULL) return false;
  CExtControlBar::POPUP_MENU_EVENT_DATA data(nType, pPopup, pWndSrc, NULL, nMsgID, pObjectSrc);
  const bool bFrameFilled = data.SendToFrame(false);
  if (!bFrameFilled && pFrame != NULL && pFrame->GetSafeHwnd() != NULL) {
    CArray<CExtControlBar*, CExtControlBar*> arrBars;
    CExtControlBar::CollectFrameBars(NULL, pFrame, arrBars, CExtControlBar::COLLECT_ALL,
                                     CPoint(-1000, -1000));
    ListTabbedPages(arrBars);
    const bool bInPlaceActive = CExtControlBar::HasInPlaceActiveItem(pFrame);
    LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(pFrame->GetSafeHwnd());
    CExtControlBar* pBarBefore = NULL;
    for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
      CExtControlBar* pBar = arrBars[i];
      if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd()) ||
          pBar->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)) ||
          (pBar->m_nStateFlags & CControlBar::tempHide) != 0 ||
          (bInPlaceActive && (pBar->m_dwStyle & CBRS_HIDE_INPLACE) != 0))
        continue;
      CString strText;
      pBar->GetWindowText(strText);
      if (strText.IsEmpty()) continue;
      if (pBarBefore != NULL && pBarBefore->IsFixedSizeLayout() != pBar->IsFixedSizeLayout())
        pPopup->InsertCommand(0, -1);
      if (strProfile != NULL) {
        CExtCmdItem cmd(UINT(pBar->GetDlgCtrlID()));
        cmd.m_sMenuText = strText;
        cmd.LoadHintTexts();
        g_CmdManager->RegisterCommand(strProfile, &cmd);
      }
      if (pBar->InsertIntoBarsMenu(pPopup)) pBarBefore = pBar;
    }
  }
  // A menu the frame filled itself is cleaned up as well.
  for (INT nIndex = 1; nIndex < pPopup->GetItemCount();) {
    if (pPopup->GetItemAt(nIndex).IsSeparator() && pPopup->GetItemAt(nIndex - 1).IsSeparator())
      pPopup->RemoveItem(nIndex);
    else
      ++nIndex;
  }
  if (!bFrameFilled && pFrame != NULL && pFrame->GetSafeHwnd() != NULL) {
    LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(pFrame->GetSafeHwnd());
    if (OffersCustomizeCommand(nType) && pWndSrc != NULL && strProfile != NULL &&
        CExtCustomizeSite::LookupSiteForWindow(pWndSrc->GetSafeHwnd()) != NULL &&
        g_CmdManager->FindCommand(strProfile, kCmdCustomize) != NULL) {
      if (pPopup->GetItemCount() > 0 && !IsLastItemSeparator(pPopup)) pPopup->InsertCommand(0, -1);
      AppendAlwaysEnabled(pPopup, kCmdCustomize);
    }
  }
  data.SendToFrame(true);
  if (IsLastItemSeparator(pPopup)) pPopup->RemoveItem(pPopup->GetItemCount() - 1);
  return true;
}

bool CExtDockBar::AppendAddRemoveButtonsMenu(CExtPopupMenuWnd* pPopup, CExtControlBar* pBarArg) {
  if (pPopup == NULL || pBarArg == NULL || !pBarArg->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)))
    return false;
  CExtToolControlBar* pBar = static_cast<CExtToolControlBar*>(pBarArg);
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(pBar->GetSafeHwnd());
  if (pSite == NULL || !pSite->IsBarRegistered(pBar)) return true;
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(pBar->GetSafeHwnd());
  if (strProfile == NULL) return true;
  g_CmdManager->LoadCommandsFromMenuResource(strProfile, kMenuCustomizeCmds, true, true);
  pSite->SetActiveBar(pBar);
  const bool bUserBar = IsUserToolbar(pSite, pBar);

  CString strText;
  if (const CExtCmdItem* pCmd = g_CmdManager->FindCommand(strProfile, kCmdAddRemoveButtons))
    strText = pCmd->m_sMenuText;
  if (strText.IsEmpty()) strText = "&Add/remove buttons";
  CExtPopupMenuWnd* pSub = new CExtPopupMenuWnd;
  if (!pPopup->InsertSubMenu(pSub, -1, strText)) {
    delete pSub;
    return true;
  }
  CExtPopupMenuWnd::MENUITEMDATA& miSub = pPopup->GetItemAt(pPopup->GetItemCount() - 1);
  miSub.SetChildCombine(true);
  miSub.SetCompact(true);
  miSub.SetRowEnd(true);
  AppendAlwaysEnabled(pSub, kCmdCustomize);
  if (bUserBar) return true;

  // The toolbars to list: the floating one alone, else those of its row.
  CArray<CExtToolControlBar*, CExtToolControlBar*> arrListed;
  CDockBar* pDockBar = pBar->m_pDockBar;
  bool bDockBar = pDockBar != NULL && pDockBar->GetSafeHwnd() != NULL;
  if (pBar->IsFloating() || !bDockBar) {
    arrListed.Add(pBar);
  } else {
    const INT_PTR nCount = pDockBar->m_arrBars.GetSize();
    INT_PTR nPos = pDockBar->FindBar(pBar);
    if (nPos < 0) {
      arrListed.Add(pBar);
    } else {
      while (nPos > 0 && pDockBar->m_arrBars[nPos - 1] != NULL) --nPos;
      for (; nPos < nCount && pDockBar->m_arrBars[nPos] != NULL; ++nPos) {
        CControlBar* pRowBar = pDockBar->GetDockedControlBar(int(nPos));
        if (pRowBar != NULL && pRowBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)))
          arrListed.Add(static_cast<CExtToolControlBar*>(pRowBar));
      }
    }
  }
  for (INT_PTR i = arrListed.GetSize() - 1; i >= 0; --i) {
    CExtToolControlBar* pListed = arrListed[i];
    if (!pSite->IsBarRegistered(pListed) || !pListed->HasAddRemoveButtonsMenu() ||
        IsUserToolbar(pSite, pListed))
      arrListed.RemoveAt(i);
  }
  if (arrListed.GetSize() > 0) {
    for (INT_PTR i = 0; i < arrListed.GetSize(); ++i) {
      CExtToolControlBar* pListed = arrListed[i];
      CString strBarText;
      pListed->GetWindowText(strBarText);
      CExtPopupMenuWnd* pButtons = new CExtPopupMenuWnd;
      if (!pSub->InsertSubMenu(pButtons, INT(i), strBarText)) {
        delete pButtons;
        continue;
      }
      pListed->FillButtonsVisibilityMenu(pButtons);
      pButtons->InsertCommand(0, -1);
      AppendResetToolbarItem(pButtons, pListed);
    }
    pSub->InsertCommand(0, INT(arrListed.GetSize()));
  }
  if (arrListed.GetSize() == 0 || !bDockBar) AppendResetToolbarItem(pSub, pBar);
  return true;
}

bool CExtControlBar::TrackBarsMenu(SHORT nType, UINT nMsgID, bool bClientExcluded) {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  if (pSite != NULL && pSite->IsCustomizeMode()) return true;
  CFrameWnd* pParentFrame = GetParentFrame();
  if (pParentFrame != NULL && (pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)) ||
                               pParentFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd))))
    pParentFrame = pParentFrame->GetParentFrame();
  if (IsFixedMode() || (m_pDockSite == NULL && pParentFrame == NULL) ||
      IsInContextHelpMode(m_hWnd))
    return false;
  CPoint pt;
  if (!::GetCursorPos(&pt)) pt = CPoint(0, 0);
  if (bClientExcluded && !IsFixedSizeBar()) {
    // The hosted window answers right clicks in the client area itself.
    CRect rcClient;
    GetClientRect(&rcClient);
    ClientToScreen(&rcClient);
    if (rcClient.PtInRect(pt)) return true;
  }
  CWnd* pOwner = GetOwner();
  HWND hWndOwner = pOwner != NULL ? pOwner->GetSafeHwnd() : ::GetParent(m_hWnd);
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWndOwner)) {
    delete pPopup;
    return true;
  }
  if (!CExtDockBar::FillBarsPopupMenu(GetDockSiteFrame(), pPopup, nType, this, nMsgID, NULL) ||
      pPopup->GetItemCount() == 0) {
    delete pPopup;
    return true;
  }
  const HWND hWndOwn = m_hWnd;
  if (nType == POPUP_MENU_EVENT_DATA::TYPE_BAR_NC_CTX) {
    if (QueryFocusChangingEnabled(this, hWndOwner)) ::SetFocus(hWndOwner);
  } else {
    HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD);
    if (hWndChild != NULL && QueryFocusChangingEnabled(this, hWndChild)) ::SetFocus(hWndChild);
  }
  CExtPopupMenuWnd::PumpPendingMessages(true);
  if (!::IsWindow(hWndOwn)) {
    delete pPopup;
    return true;
  }
  m_nNcFlags |= NC_FOCUSED;
  SendMessage(WM_NCPAINT);
  // Deviation: the bar hears its menu close, as it does of its buttons' menus: a tool bar's button the pointer lit before the menu came over it is unlit then when the pointer is elsewhere.
  pPopup->SetNotifyMenuClosedHWND(hWndOwn);
  if (!pPopup->TrackAtPoint(0x800, pt.x, pt.y)) delete pPopup;
  return true;
}

void CExtDockBar::OnContextMenu(CPoint ptScreen) {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  if (pSite != NULL && pSite->IsCustomizeMode()) return;
  if (CExtControlBar::IsInContextHelpMode(m_hWnd)) return;
  CControlBar* pFirst = NULL;
  for (int i = 1; i < m_arrBars.GetSize() && pFirst == NULL; ++i) pFirst = GetDockedControlBar(i);
  if (pFirst == NULL) return;
  CWnd* pOwner = pFirst->GetOwner();
  HWND hWndReceiver = pOwner != NULL ? pOwner->GetSafeHwnd() : ::GetParent(pFirst->m_hWnd);
  // The keyboard's (-1, -1) opens the menu at the cursor.
  if (ptScreen.x == -1 && ptScreen.y == -1 && !::GetCursorPos(&ptScreen)) ptScreen = CPoint(0, 0);
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWndReceiver)) {
    delete pPopup;
    return;
  }
  CFrameWnd* pFrame = m_pDockSite != NULL ? m_pDockSite : GetParentFrame();
  if (!FillBarsPopupMenu(pFrame, pPopup, CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_DOCKBAR_CTX,
                         this, WM_CONTEXTMENU, NULL) ||
      pPopup->GetItemCount() == 0) {
    delete pPopup;
    return;
  }
  ::SetFocus(hWndReceiver);
  if (!pPopup->TrackAtPoint(0x800, ptScreen.x, ptScreen.y)) delete pPopup;
}
