// CExtToolControlBar: the "Add or Remove Buttons" menu of a tool bar (one
// check item per button that shows or hides it) and the "Reset Toolbar" item
// of that menu.
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarMdiButtons.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtPanelControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

// A node that mirrors a command state keeps its button out of the menu.
const DWORD kNodeMirrorsState = 0x00000200;
const UINT kCmdResetToolbar = 30213;

// The buttons the menu lists: no separators, chevrons or MDI buttons, and
// only those with a basic node that does not mirror a command state.
bool IsListedButton(const CExtBarButton* pTBB) {
  if (pTBB == NULL || pTBB->IsSeparatorItem() ||
      pTBB->IsKindOf(RUNTIME_CLASS(CExtBarContentExpandButton)) ||
      pTBB->IsKindOf(RUNTIME_CLASS(CExtBarMdiDocButton)))
    return false;
  const CExtCustomizeCmdTreeNode* pNode = pTBB->CommandNode(true);
  return pNode != NULL && (pNode->GetFlags() & kNodeMirrorsState) == 0;
}

// The live tool bar that holds the button now, NULL when none does: an item
// value is only believed while its button still belongs to a bar.
CExtToolControlBar* FindLiveBarOf(const CExtBarButton* pTBB) {
  if (pTBB == NULL) return NULL;
  for (INT_PTR i = 0; i < CExtControlBar::g_arrAllBars.GetSize(); ++i) {
    CExtControlBar* pBar = CExtControlBar::g_arrAllBars[i];
    if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)) ||
        !::IsWindow(pBar->GetSafeHwnd()))
      continue;
    CExtToolControlBar* pToolBar = static_cast<CExtToolControlBar*>(pBar);
    if (pToolBar->FindButtonIndex(pTBB) >= 0) return pToolBar;
  }
  return NULL;
}

CExtToolControlBar* FindLiveToolBar(DWORD_PTR nValue) {
  for (INT_PTR i = 0; i < CExtControlBar::g_arrAllBars.GetSize(); ++i) {
    CExtControlBar* pBar = CExtControlBar::g_arrAllBars[i];
    if (DWORD_PTR(pBar) == nValue && pBar != NULL &&
        pBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)) && ::IsWindow(pBar->GetSafeHwnd()))
      return static_cast<CExtToolControlBar*>(pBar);
  }
  return NULL;
}

}  // namespace

bool CExtToolControlBar::HasAddRemoveButtonsMenu() const {
  if (IsPanelLayout() || IsKindOf(RUNTIME_CLASS(CExtPanelControlBar)) ||
      IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)) || !IsVisible())
    return false;
  for (int i = 0; i < CountButtons(); ++i)
    if (IsListedButton(ButtonAt(i))) return true;
  return false;
}

int CExtToolControlBar::FillButtonsVisibilityMenu(CExtPopupMenuWnd* pPopup) {
  if (pPopup == NULL) return 0;
  int nListed = 0;
  for (int i = 0; i < CountButtons(); ++i) {
    CExtBarButton* pTBB = ButtonAt(i);
    if (!IsListedButton(pTBB)) continue;
    const INT nPos = INT(nListed);
    if (!pPopup->InsertCommand(pTBB->CommandId(false), nPos)) continue;
    ++nListed;
    CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(nPos);
    mi.SetEnabledAlways(true);
    mi.SetClickCallback(&CExtToolControlBar::OnVisibilityItemClick);
    mi.SetOwnerValue(DWORD_PTR(pTBB));
    mi.SetCheckBoxChecked((pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) == 0);
    pPopup->SetItemDisplayed(nPos, true);
  }
  return nListed;
}

bool CExtToolControlBar::OnVisibilityItemClick(CExtPopupMenuWnd* pPopup,
                                               CExtPopupMenuWnd::MENUITEMDATA* pItem) {
  if (pItem == NULL) return true;
  CExtBarButton* pTBB = reinterpret_cast<CExtBarButton*>(pItem->GetOwnerValue());
  CExtToolControlBar* pBar = FindLiveBarOf(pTBB);
  if (pBar == NULL) return true;
  const bool bShow = !pItem->IsCheckBoxChecked();
  pItem->SetCheckBoxChecked(bShow);
  if (bShow)
    pTBB->ChangeStyleBits(0, CExtBarButton::STYLE_HIDDEN);
  else
    pTBB->ChangeStyleBits(CExtBarButton::STYLE_HIDDEN, 0);
  pTBB->SetVisibleBit(bShow);
  pBar->PlaceButtons();
  pBar->Invalidate();
  pBar->UpdateWindow();
  // The frame lays out again once every menu is closed (the timer waits).
  if (!pBar->IsFixedMode()) pBar->SetTimer(TIMER_DELAYED_RELAYOUT, 1, NULL);
  if (pPopup != NULL && pPopup->GetSafeHwnd() != NULL) pPopup->Invalidate();
  return true;
}

bool CExtToolControlBar::OnResetToolbarItemClick(CExtPopupMenuWnd* pPopup,
                                                 CExtPopupMenuWnd::MENUITEMDATA* pItem) {
  if (pPopup == NULL || pItem == NULL || pItem->GetCmdID() != kCmdResetToolbar) return false;
  CExtToolControlBar* pBar = FindLiveToolBar(pItem->GetOwnerValue());
  if (pBar == NULL) return false;
  HWND hWnd = pPopup->GetCmdReceiverHWND();
  if (hWnd == NULL) hWnd = pBar->GetSafeHwnd();
  if (CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(hWnd))
    pSite->SetActiveBar(pBar);
  return false;
}
