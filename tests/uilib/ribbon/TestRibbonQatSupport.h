#pragma once
// A ribbon bar in a visible frame for the quick access toolbar tests: a tab
// page Home with the groups Clipboard (Paste, Cut with a menu of two
// commands, a dialog launcher) and Font (a tool group of Bold and Italic), a
// tab page Insert with the group Tables (Table, Picture),
// two right buttons, two built-in quick access commands (Save, Undo) and the
// File button; and a snapshot of the quick access toolbar.

#include "classlib/CFrameWnd.h"
#include "resources/ResourceIds.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ribbon_qat {

enum QatCommandId : UINT {
  ID_HOME = 7101,
  ID_CLIPBOARD,
  ID_PASTE,
  ID_CUT,
  ID_CUT_ONE,
  ID_CUT_TWO,
  ID_LAUNCHER,
  ID_FONT,
  ID_TOOLS,
  ID_BOLD,
  ID_ITALIC,
  ID_RIGHT_A,
  ID_RIGHT_B,
  ID_SAVE,
  ID_UNDO,
  ID_FILE,
  ID_INSERT,
  ID_TABLES,
  ID_TABLE,
  ID_PICTURE,
};

inline const char* Profile() { return "RibbonQatTests"; }

// One quick access button as the user sees it.
struct QatbEntry {
  UINT nCmdID;
  bool bUserAdded;
  bool bHidden;
  bool operator==(const QatbEntry& o) const {
    return nCmdID == o.nCmdID && bUserAdded == o.bUserAdded && bHidden == o.bHidden;
  }
};

inline std::ostream& operator<<(std::ostream& os, const QatbEntry& e) {
  return os << "{" << e.nCmdID << (e.bUserAdded ? " user" : " built-in") << (e.bHidden ? " hidden}" : "}");
}

class RibbonQatFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "ribbon qat frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 760, 400)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(g_CmdManager->EnsureProfile(Profile(), m_pFrame->m_hWnd));
    m_pBar = MakeBar(m_pFrame, m_pRoot);
    ASSERT_NE(nullptr, m_pBar);
  }
  void TearDown() override {
    if (CExtPopupMenuWnd::IsMenuTracking()) {
      CExtPopupMenuWnd::CancelMenuTracking();
      testing_support::WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    }
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    for (CFrameWnd* pFrame : m_extraFrames)
      if (::IsWindow(pFrame->GetSafeHwnd())) pFrame->DestroyWindow();
    for (CExtRibbonNode* pRoot : m_roots) delete pRoot;
    m_roots.clear();
    // Commands and icons a test registered (a loaded archive's node icon)
    // do not reach the next test.
    if (g_CmdManager->FindProfile(Profile()) != NULL) g_CmdManager->DeleteProfile(Profile(), true);
  }

  CExtRibbonNode* MakeTree() {
    auto* pRoot = new CExtRibbonNode;
    m_roots.push_back(pRoot);
    pRoot->InsertChild(NULL, new CExtRibbonNodeFile(ID_FILE));
    auto* pTabs = new CExtRibbonNodeTabPageCollection;
    pRoot->InsertChild(NULL, pTabs);
    auto* pHome = new CExtRibbonNodeTabPage(ID_HOME, 0, NULL, 0, "Home");
    pTabs->InsertChild(NULL, pHome);
    auto* pClipboard = new CExtRibbonNodeGroup(ID_CLIPBOARD, 0, NULL, 0, "Clipboard");
    pHome->InsertChild(NULL, pClipboard);
    pClipboard->InsertChild(NULL, new CExtRibbonNode(ID_PASTE, 0, NULL, 0, "Paste"));
    auto* pCut = new CExtRibbonNode(ID_CUT, 0, NULL, 0, "Cut");
    pClipboard->InsertChild(NULL, pCut);
    pCut->InsertChild(NULL, new CExtRibbonNode(ID_CUT_ONE, 0, NULL, 0, "Cut one"));
    pCut->InsertChild(NULL, new CExtRibbonNode(ID_CUT_TWO, 0, NULL, 0, "Cut two"));
    pClipboard->InsertChild(NULL, new CExtRibbonNodeDialogLauncher(ID_LAUNCHER, 0, NULL, 0, "More"));
    auto* pFont = new CExtRibbonNodeGroup(ID_FONT, 0, NULL, 0, "Font");
    pHome->InsertChild(NULL, pFont);
    auto* pTools = new CExtRibbonNodeToolGroup(ID_TOOLS, 0, NULL, 0, "Tools");
    pFont->InsertChild(NULL, pTools);
    pTools->InsertChild(NULL, new CExtRibbonNodeToolButton(ID_BOLD, 0, NULL, 0, "Bold"));
    pTools->InsertChild(NULL, new CExtRibbonNodeToolButton(ID_ITALIC, 0, NULL, 0, "Italic"));
    auto* pInsert = new CExtRibbonNodeTabPage(ID_INSERT, 0, NULL, 0, "Insert");
    pTabs->InsertChild(NULL, pInsert);
    auto* pTables = new CExtRibbonNodeGroup(ID_TABLES, 0, NULL, 0, "Tables");
    pInsert->InsertChild(NULL, pTables);
    pTables->InsertChild(NULL, new CExtRibbonNode(ID_TABLE, 0, NULL, 0, "Table"));
    pTables->InsertChild(NULL, new CExtRibbonNode(ID_PICTURE, 0, NULL, 0, "Picture"));
    pTabs->SetSelectedPageIndex(0);
    auto* pRight = new CExtRibbonNodeRightButtonsCollection;
    pRoot->InsertChild(NULL, pRight);
    pRight->InsertChild(NULL, new CExtRibbonNode(ID_RIGHT_A, 0, NULL, 0, "Help"));
    pRight->InsertChild(NULL, new CExtRibbonNode(ID_RIGHT_B, 0, NULL, 0, "About"));
    auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
    pRoot->InsertChild(NULL, pQatb);
    pQatb->InsertChild(NULL, new CExtRibbonNode(ID_SAVE, 0, NULL, 0, "Save"));
    pQatb->InsertChild(NULL, new CExtRibbonNode(ID_UNDO, 0, NULL, 0, "Undo"));
    return pRoot;
  }

  // A bar in the frame, built from a new tree, laid out.
  CExtRibbonBar* MakeBar(CFrameWnd* pFrame, CExtRibbonNode*& pRoot) {
    auto* pBar = new CExtRibbonBar;
    pBar->m_bAutoDelete = TRUE;
    if (!pBar->Create("ribbon", pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP)) return nullptr;
    pRoot = MakeTree();
    if (!pBar->SetButtonsFromNode(pRoot)) return nullptr;
    if (pBar->GetFileButton() == NULL && !pBar->CreateFileButton()) return nullptr;
    pBar->RecalcRibbonLayout();
    return pBar;
  }

  CExtBarButton* Button(UINT nCmdID) const { return m_pBar->ButtonAt(m_pBar->FindButtonByCommand(nCmdID)); }

  std::vector<QatbEntry> Qatb(const CExtRibbonBar* pBar) const {
    std::vector<QatbEntry> entries;
    for (int i = 0; i < pBar->GetQatbButtonCount(); ++i) {
      const CExtBarButton* pTBB = pBar->GetQatbButtonAt(i);
      if (pTBB == pBar->GetQatbExpandButton()) continue;
      entries.push_back({pTBB->CommandId(false), pBar->IsUserAddedQatbButton(pTBB),
                         (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0});
    }
    return entries;
  }
  std::vector<QatbEntry> Qatb() const { return Qatb(m_pBar); }

  // The command ids of the quick access collection's nodes, in order.
  static std::vector<UINT> CollectionIds(const CExtRibbonBar* pBar) {
    std::vector<UINT> ids;
    const CExtRibbonNode* pQatb = pBar->FindQatbCollectionNode();
    for (int i = 0; pQatb != NULL && i < pQatb->GetChildCount(); ++i)
      ids.push_back(pQatb->GetChildAt(i)->GetCmdId(false));
    return ids;
  }

  // The items of the open menu: command ids, 0 for a separator; empty when
  // no menu is open.
  static std::vector<UINT> MenuIds() {
    std::vector<UINT> ids;
    const CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    for (INT i = 0; pMenu != NULL && i < pMenu->GetItemCount(); ++i) ids.push_back(pMenu->GetItemCmdID(i));
    return ids;
  }
  static void CloseMenu() {
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(testing_support::WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }

  CFrameWnd* m_pFrame = nullptr;
  CExtRibbonBar* m_pBar = nullptr;
  CExtRibbonNode* m_pRoot = nullptr;
  std::vector<CExtRibbonNode*> m_roots;
  std::vector<CFrameWnd*> m_extraFrames;
};

// Answers the reset question with Yes or No and keeps its text and caption.
class ResetQuestion {
 public:
  explicit ResetQuestion(int nAnswer) {
    s_nAnswer = nAnswer;
    s_nCount = 0;
    s_strText.clear();
    s_strCaption.clear();
    m_hHook = ::SetWindowsHookExA(WH_CBT, &Hook, NULL, ::GetCurrentThreadId());
  }
  ~ResetQuestion() { ::UnhookWindowsHookEx(m_hHook); }
  inline static int s_nAnswer = IDNO, s_nCount = 0;
  inline static std::string s_strText, s_strCaption;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
      HWND hWnd = reinterpret_cast<HWND>(wParam);
      char szClass[16] = "";
      ::GetClassNameA(hWnd, szClass, sizeof(szClass));
      if (lstrcmpA(szClass, "#32770") == 0 && ::GetDlgItem(hWnd, 0xFFFF) != NULL && s_nCount == 0) {
        ++s_nCount;
        char sz[512] = "";
        ::GetDlgItemTextA(hWnd, 0xFFFF, sz, sizeof(sz));
        s_strText = sz;
        ::GetWindowTextA(hWnd, sz, sizeof(sz));
        s_strCaption = sz;
        ::PostMessageA(hWnd, WM_COMMAND, WPARAM(s_nAnswer), 0);
      }
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
  }
  HHOOK m_hHook;
};
// A resource manager that has lost the reset texts.
class NoResetTextsManager : public CExtResourceManager {
 public:
  bool LoadStringById(CString& strOut, UINT nStringId, WORD* p_wLangIdOut = NULL,
                      HINSTANCE* p_hInstOut = NULL) override {
    if (nStringId == IDS_EXT_RIBBON_QATB_RESET_ASK || nStringId == IDS_EXT_RIBBON_QATB_RESET_CAPTION) return false;
    return CExtResourceManager::LoadStringById(strOut, nStringId, p_wLangIdOut, p_hInstOut);
  }
};

}  // namespace ribbon_qat
