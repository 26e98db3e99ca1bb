// The page list of the ribbon options dialog.

#include "uilib/ribbon/CExtRibbonOptionsTabsWnd.h"

#include "uilib/ribbon/CExtRibbonOptionsDialog.h"
#include "uilib/ribbon/CExtRibbonOptionsPage.h"

IMPLEMENT_DYNCREATE(CExtRibbonOptionsTabsWnd, CExtRibbonGalleryWnd)

// The list would clear the top two bits of two option bytes of the gallery
// here; neither the gallery nor the tool box keeps such bytes.
CExtRibbonOptionsTabsWnd::CExtRibbonOptionsTabsWnd() {}

CExtRibbonOptionsTabsWnd::~CExtRibbonOptionsTabsWnd() {}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtRibbonOptionsTabsWnd::GetPagesGroup() {
  TOOLBOX_ITEM_DATA* pRoot = GetRootItem();
  return pRoot != NULL ? pRoot->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_FIRST_CHILD) : NULL;
}

bool CExtRibbonOptionsTabsWnd::AddPage(CExtRibbonOptionsPage* pPage, const CExtCmdIcon* pIcon,
                                       bool bSelect) {
  if (pPage == NULL || FindPage(pPage) >= 0) return false;
  TOOLBOX_ITEM_DATA* pGroup = GetPagesGroup();
  if (pGroup == NULL) {
    pGroup = InsertItem(NULL, "Gallery group");
    if (pGroup == NULL) return false;
    SetGroupExpanded(pGroup, EXPAND_EXPAND, false, false);
  }
  TOOLBOX_ITEM_DATA* pItem = InsertItem(pGroup, pPage->m_strPageTitle, pIcon);
  if (pItem == NULL) return false;
  pItem->SetUserData(reinterpret_cast<LPARAM>(pPage));
  if (bSelect) pItem->ModifyFlags(TOOLBOX_ITEM_DATA::FLAG_SELECTED, 0);
  return true;
}

INT CExtRibbonOptionsTabsWnd::FindPage(const CExtRibbonOptionsPage* pPage) {
  TOOLBOX_ITEM_DATA* pGroup = GetPagesGroup();
  if (pPage == NULL || pGroup == NULL) return -1;
  const INT nCount = pGroup->GetChildCount();
  for (INT i = 0; i < nCount; ++i) {
    TOOLBOX_ITEM_DATA* pItem = pGroup->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_CHILD, i);
    if (pItem != NULL && pItem->GetUserData() == reinterpret_cast<LPARAM>(pPage)) return i;
  }
  return -1;
}

bool CExtRibbonOptionsTabsWnd::SelectPage(CExtRibbonOptionsPage* pPage) {
  const INT nIndex = FindPage(pPage);
  if (nIndex < 0) return false;
  TOOLBOX_ITEM_DATA* pItem =
      GetPagesGroup()->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_CHILD, nIndex);
  if (pItem == NULL) return false;
  const DWORD dwOld = pItem->ModifyFlags(TOOLBOX_ITEM_DATA::FLAG_SELECTED, 0);
  // An item selected already hears nothing from ModifyFlags.
  if ((dwOld & TOOLBOX_ITEM_DATA::FLAG_SELECTED) != 0) OnItemSelectionChanged(NULL, pItem);
  if (GetSafeHwnd() != NULL) Invalidate();
  return true;
}

void CExtRibbonOptionsTabsWnd::RemoveAllPages() { RemoveAllItems(GetSafeHwnd() != NULL); }

void CExtRibbonOptionsTabsWnd::OnItemSelectionChanged(TOOLBOX_ITEM_DATA* pOld,
                                                      TOOLBOX_ITEM_DATA* pNew) {
  CExtRibbonGalleryWnd::OnItemSelectionChanged(pOld, pNew);
  if (pNew == NULL || GetSafeHwnd() == NULL) return;
  CWnd* pParent = GetParent();
  if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonOptionsDialog))) return;
  static_cast<CExtRibbonOptionsDialog*>(pParent)->ShowPage(
      reinterpret_cast<CExtRibbonOptionsPage*>(pNew->GetUserData()));
}

void CExtRibbonOptionsTabsWnd::PreSubclassWindow() {
  CExtRibbonGalleryWnd::PreSubclassWindow();
  RemoveAllPages();
  ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
  ModifyToolBoxStyle(STYLE_OPTIONS_TABS, 0);
}

LRESULT CExtRibbonOptionsTabsWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Errors go on to the framework's entry, which reports them.
  if (message == WM_DESTROY) RemoveAllPages();
  return CExtRibbonGalleryWnd::WindowProc(message, wParam, lParam);
}
