// The saved customization state of a site: the command sets' menu trees and
// key maps, the tool bars' button trees, the user's tool bars and the menu
// and bar options, in one archive that the application keeps.
//
// Storing writes, in order: the banner string, the library version, the
// short version (0x206), four reserved zeros; the set count and each set's
// current menu tree and key map; the counts of built-in and user bars; each
// built-in bar's id and tree; each user bar's id, name and tree; with
// OPTION_OPTIONS_PAGE the option words (the menu word unless
// OPTION_LOCK_MENU_OPTIONS, the bar word and the animation type unless
// OPTION_LOCK_BAR_OPTIONS).
//
// A state comes from outside: loading reads all of it into new trees and
// maps and checks it (versions, counts, every bar id) before the current
// state is touched, so a state that is refused changes nothing.
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"

#include <memory>
#include <vector>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

using Node = CExtCustomizeCmdTreeNode;

const DWORD kShortVersion = 0x206;
// The animation types a state may name.
const DWORD kMaxAnimationType = 10;

DWORD MenuOptionsWord() {
  DWORD dw = 0;
  if (CExtPopupMenuWnd::g_bHideRarelyUsedItems) dw |= 0x01;
  if (CExtPopupMenuWnd::g_bExpandAfterDelay) dw |= 0x02;
  if (CExtPopupMenuWnd::g_bHighlightRarelyUsedItems) dw |= 0x04;
  if (CExtPopupMenuWnd::g_bAnimateMenuExpanding) dw |= 0x08;
  if (CExtPopupMenuWnd::g_bShowMenuShadows) dw |= 0x10;
  return dw;
}

DWORD BarOptionsWord() {
  DWORD dw = 0;
  if (CExtPopupMenuWnd::g_bUseLargeIcons) dw |= 0x01;
  if (g_bLargeToolbarIcons) dw |= 0x02;
  if (CExtPopupMenuWnd::g_bShowMenuScreenTips) dw |= 0x04;
  if (g_bToolbarTips) dw |= 0x08;
  if (g_bTipsWithShortcuts) dw |= 0x10;
  return dw;
}

BYTE Bit(DWORD dw, DWORD dwBit) { return (dw & dwBit) != 0 ? 1 : 0; }

// What a load read, before any of it is applied.
struct LoadedBar {
  UINT nID = 0;
  CString strName;
  std::unique_ptr<Node> pTree;
  CExtToolControlBar* pBar = NULL;
};

[[noreturn]] void Refuse() { AfxThrowArchiveException(CArchiveException::genericException); }

}  // namespace

class CExtCustomizeSite::CLoadedState {
 public:
  std::vector<std::unique_ptr<Node>> menus;
  std::vector<std::unique_ptr<CExtCustomizeSite::CMapKey2Cmd>> keys;
  std::vector<LoadedBar> builtIn;
  std::vector<LoadedBar> user;
  bool bMenuWord = false, bBarWords = false;
  DWORD dwMenuWord = 0, dwBarWord = 0, dwAnimation = 0;
};

void CExtCustomizeSite::CLoadedStateDeleter::operator()(CLoadedState* pState) const { delete pState; }

bool CExtCustomizeSite::ArchiveCustomizationState(CArchive& ar, bool bRethrow) {
  SetCustomizePopupsState(-2);
  CWnd* pWnd = GetCustomizedWnd();
  LPCTSTR strProfile =
      pWnd != NULL ? g_CmdManager->FindProfileNameOfWindow(pWnd->GetSafeHwnd()) : NULL;
  CArray<CExtToolControlBar*, CExtToolControlBar*> arrBuiltIn, arrUser;
  CollectCustomizableBars(&arrBuiltIn, &arrUser);
  try {
    if (ar.IsStoring()) {
      CString strVersion, strBanner;
      FormatLibraryVersion(strVersion);
      strBanner.Format("Vantrex (v. %s) customization subsystem state", LPCTSTR(strVersion));
      ar << strBanner;
      ar << GetLibraryVersion(false) << GetLibraryVersion(true);
      for (int i = 0; i < 4; ++i) ar << DWORD(0);
      ar << DWORD(m_arrCmdSets.GetSize());
      for (INT_PTR i = 0; i < m_arrCmdSets.GetSize(); ++i) {
        m_arrCmdSets[i]->GetMenuTree(false)->Serialize(ar);
        m_arrCmdSets[i]->SerializeKeys(ar);
      }
      ar << DWORD(arrBuiltIn.GetSize()) << DWORD(arrUser.GetSize());
      for (INT_PTR i = 0; i < arrBuiltIn.GetSize(); ++i) {
        Node* pTree = NULL;
        GetBarInfo(arrBuiltIn[i], &pTree, NULL);
        if (pTree == NULL) Refuse();
        ar << DWORD(arrBuiltIn[i]->GetDlgCtrlID());
        pTree->Serialize(ar);
      }
      for (INT_PTR i = 0; i < arrUser.GetSize(); ++i) {
        Node* pTree = NULL;
        GetBarInfo(arrUser[i], &pTree, NULL);
        if (pTree == NULL) Refuse();
        const UINT nID = UINT(arrUser[i]->GetDlgCtrlID());
        CString strName;
        if (const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(strProfile, nID))
          strName = pCmdItem->m_sMenuText;
        if (strName.IsEmpty()) arrUser[i]->GetWindowText(strName);
        ar << DWORD(nID) << strName;
        pTree->Serialize(ar);
      }
      if ((m_dwOptions & OPTION_OPTIONS_PAGE) != 0) {
        if ((m_dwOptions & OPTION_LOCK_MENU_OPTIONS) == 0) ar << MenuOptionsWord();
        if ((m_dwOptions & OPTION_LOCK_BAR_OPTIONS) == 0)
          ar << BarOptionsWord() << DWORD(CExtPopupBaseWnd::g_nDefaultAnimationType);
      }
      return true;
    }

    // Loading: read and check everything first.
    CLoadedStatePtr pState = ReadCustomizationState(ar);
    if (!ApplyCustomizationState(*pState)) Refuse();
    return true;
  } catch (CException* e) {
    if (bRethrow) throw;
    e->Delete();
    return false;
  }
}

CExtCustomizeSite::CLoadedStatePtr CExtCustomizeSite::ReadCustomizationState(CArchive& ar) {
  CWnd* pWnd = GetCustomizedWnd();
  LPCTSTR strProfile =
      pWnd != NULL ? g_CmdManager->FindProfileNameOfWindow(pWnd->GetSafeHwnd()) : NULL;
  CArray<CExtToolControlBar*, CExtToolControlBar*> arrBuiltIn, arrUser;
  CollectCustomizableBars(&arrBuiltIn, &arrUser);
  CLoadedStatePtr pState(new CLoadedState);
  CLoadedState& state = *pState;
  CString strBanner;
  DWORD dwVersion = 0, dwShort = 0, dwReserved = 0;
  ar >> strBanner >> dwVersion >> dwShort;
  if (dwShort != kShortVersion) Refuse();
  for (int i = 0; i < 4; ++i) ar >> dwReserved;
  DWORD dwSets = 0;
  ar >> dwSets;
  if (dwSets != DWORD(m_arrCmdSets.GetSize())) Refuse();
  for (DWORD i = 0; i < dwSets; ++i) {
    std::unique_ptr<Node> pTree(
        CreateCmdTreeNode(0, 0, NULL, 0, NULL, NULL, NULL, 0, NULL, 100, -2, 250));
    if (!pTree) Refuse();
    pTree->Serialize(ar);
    std::unique_ptr<CMapKey2Cmd> pKeys(new CMapKey2Cmd);
    pKeys->SerializeKeys(ar);
    state.menus.push_back(std::move(pTree));
    state.keys.push_back(std::move(pKeys));
  }
  DWORD dwBuiltIn = 0, dwUser = 0;
  ar >> dwBuiltIn >> dwUser;
  if (dwBuiltIn != DWORD(arrBuiltIn.GetSize())) Refuse();
  for (DWORD i = 0; i < dwBuiltIn; ++i) {
    LoadedBar bar;
    DWORD dwID = 0;
    ar >> dwID;
    bar.nID = UINT(dwID);
    for (INT_PTR j = 0; j < arrBuiltIn.GetSize() && bar.pBar == NULL; ++j)
      if (UINT(arrBuiltIn[j]->GetDlgCtrlID()) == bar.nID) bar.pBar = arrBuiltIn[j];
    if (bar.pBar == NULL) Refuse();
    for (const LoadedBar& other : state.builtIn)
      if (other.pBar == bar.pBar) Refuse();  // each bar once
    bar.pTree.reset(CreateCmdTreeNode(0, 0, NULL, 0, NULL, NULL, NULL, 0, NULL, 100, -2, 250));
    if (!bar.pTree) Refuse();
    bar.pTree->Serialize(ar);
    state.builtIn.push_back(std::move(bar));
  }
  // A user bar's id becomes a new command: it may be one of the user bars
  // that go, never another command of the frame nor one named twice.
  for (DWORD i = 0; i < dwUser; ++i) {
    LoadedBar bar;
    DWORD dwID = 0;
    ar >> dwID >> bar.strName;
    bar.nID = UINT(dwID);
    if (!CExtCmdManager::IsCommandIdValid(bar.nID) || INT(bar.nID) <= 0) Refuse();
    bool bOwnUserBar = false;
    for (INT_PTR j = 0; j < arrUser.GetSize(); ++j)
      if (UINT(arrUser[j]->GetDlgCtrlID()) == bar.nID) bOwnUserBar = true;
    if (!bOwnUserBar && strProfile != NULL &&
        g_CmdManager->FindCommand(strProfile, bar.nID) != NULL)
      Refuse();
    for (const LoadedBar& other : state.user)
      if (other.nID == bar.nID) Refuse();
    bar.pTree.reset(CreateCmdTreeNode(0, 0, NULL, 0, NULL, NULL, NULL, 0, NULL, 100, -2, 250));
    if (!bar.pTree) Refuse();
    bar.pTree->Serialize(ar);
    state.user.push_back(std::move(bar));
  }
  if ((m_dwOptions & OPTION_OPTIONS_PAGE) != 0) {
    if ((m_dwOptions & OPTION_LOCK_MENU_OPTIONS) == 0) {
      ar >> state.dwMenuWord;
      state.bMenuWord = true;
    }
    if ((m_dwOptions & OPTION_LOCK_BAR_OPTIONS) == 0) {
      ar >> state.dwBarWord >> state.dwAnimation;
      state.bBarWords = true;
    }
  }
  return pState;
}

bool CExtCustomizeSite::ApplyCustomizationState(CLoadedState& state) {
  DeleteAllUserBars();
  for (size_t i = 0; i < state.menus.size(); ++i) {
    CCmdSet* pSet = m_arrCmdSets[INT_PTR(i)];
    pSet->GetMenuTree(false)->AssignFrom(state.menus[i].get());
    pSet->AssignKeys(*state.keys[i]);
  }
  if (m_pMenuBar != NULL && m_pMenuBar->GetSafeHwnd() != NULL &&
      m_pMenuBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)))
    static_cast<CExtMenuControlBar*>(m_pMenuBar)->RebuildNow(true);
  for (LoadedBar& bar : state.builtIn) {
    Node* pCurrent = NULL;
    if (!GetBarInfo(bar.pBar, &pCurrent, NULL) || pCurrent == NULL) continue;
    const bool bChevron = bar.pBar->GetChevronButton() != NULL;
    bar.pBar->ClearButtons();
    pCurrent->AssignFrom(bar.pTree.get());
    bar.pBar->SetButtonsFromNode(pCurrent);
    if (bChevron) bar.pBar->EnsureChevronButton();
  }
  bool bAllUserBars = true;
  for (LoadedBar& bar : state.user) {
    CExtToolControlBar* pBar = CreateUserToolbar(bar.strName, bar.nID, true);
    Node* pCurrent = NULL;
    if (pBar == NULL || !GetBarInfo(pBar, &pCurrent, NULL) || pCurrent == NULL) {
      bAllUserBars = false;
      continue;
    }
    pBar->ClearButtons();
    pCurrent->AssignFrom(bar.pTree.get());
    pBar->SetButtonsFromNode(pCurrent);
    pBar->EnsureChevronButton();
  }
  InstallAccelerators(true);
  if (state.bMenuWord) {
    CExtPopupMenuWnd::g_bHideRarelyUsedItems = Bit(state.dwMenuWord, 0x01);
    CExtPopupMenuWnd::g_bExpandAfterDelay = Bit(state.dwMenuWord, 0x02);
    CExtPopupMenuWnd::g_bHighlightRarelyUsedItems = Bit(state.dwMenuWord, 0x04);
    CExtPopupMenuWnd::g_bAnimateMenuExpanding = Bit(state.dwMenuWord, 0x08);
    CExtPopupMenuWnd::g_bShowMenuShadows = Bit(state.dwMenuWord, 0x10);
  }
  if (state.bBarWords) {
    CExtPopupMenuWnd::g_bUseLargeIcons = Bit(state.dwBarWord, 0x01);
    g_bLargeToolbarIcons = Bit(state.dwBarWord, 0x02);
    CExtPopupMenuWnd::g_bShowMenuScreenTips = Bit(state.dwBarWord, 0x04);
    g_bToolbarTips = Bit(state.dwBarWord, 0x08);
    g_bTipsWithShortcuts = Bit(state.dwBarWord, 0x10);
    if (state.dwAnimation <= kMaxAnimationType)
      CExtPopupBaseWnd::g_nDefaultAnimationType = INT(state.dwAnimation);
  }
  if (CWnd* pFrame = GetCustomizedWnd())
    if (pFrame->IsFrameWnd() && ::IsWindow(pFrame->GetSafeHwnd()))
      static_cast<CFrameWnd*>(pFrame)->RecalcLayout();
  // A user bar whose window could not be made is reported once all the
  // rest was applied.
  return bAllUserBars;
}
