// Ribbon page behaviour: the four button lists built from a node tree, the
// quick access expand button kept last, rebuilding, the categories and the
// state word of the page as its own customize site, and popup copies that
// answer through the main page and close their chain of popups.

#include "uilib/ribbon/CExtRibbonPage.h"

#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CStdControls.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using testing_support::WaitFor;

namespace {

const char* const kProfile = "RibbonPageBehaviour";

// A main page that counts the list hook a popup copy passes on.
class SitePage : public CExtRibbonPage {
 public:
  int m_nAccepted = 0;
  CExtBarButton* m_pAcceptedButton = NULL;
  bool OnPopupListBoxSelAccept(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                               CListBox& wndListBox) override {
    ++m_nAccepted;
    m_pAcceptedButton = pButton;
    return CExtRibbonPage::OnPopupListBoxSelAccept(pButton, pNode, wndListBox);
  }
};

// A window standing for a ribbon popup: it counts WM_CLOSE and stays.
class PopupStandIn : public CWnd {
 public:
  int m_nClosed = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CLOSE) {
      ++m_nClosed;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class RibbonPageBehaviourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "ribbon behaviour frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 300)));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    m_pPage = new SitePage;
    m_pPage->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pPage->Create("ribbon page", m_pFrame, 0xE810, WS_CHILD | CBRS_TOP));
  }
  void TearDown() override {
    for (auto& p : m_popups)
      if (::IsWindow(p->GetSafeHwnd())) p->DestroyWindow();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  // Root: tab pages Home (groups Clipboard, Font) and Insert (group
  // Tables), a group Loose straight under the root, two right-end buttons
  // and two quick access commands. Ids from nBase.
  CExtRibbonNode* MakeTree(UINT nBase) {
    auto* pRoot = new CExtRibbonNode;
    m_trees.emplace_back(pRoot);
    UINT n = nBase;
    auto* pTabs = new CExtRibbonNodeTabPageCollection;
    pRoot->InsertChild(NULL, pTabs);
    const struct {
      const char* tab;
      std::vector<const char*> groups;
    } kTabs[] = {{"Home", {"Clipboard", "Font"}}, {"Insert", {"Tables"}}};
    for (const auto& t : kTabs) {
      auto* pTab = new CExtRibbonNodeTabPage(++n, 0, NULL, 0, t.tab);
      pTabs->InsertChild(NULL, pTab);
      for (const char* g : t.groups) {
        auto* pGroup = new CExtRibbonNodeGroup(++n, 0, NULL, 0, g);
        pTab->InsertChild(NULL, pGroup);
        for (int i = 0; i < 2; ++i) pGroup->InsertChild(NULL, new CExtRibbonNode(++n, 0, NULL, 0, "Command"));
      }
    }
    pTabs->SetSelectedPageIndex(0);
    auto* pLoose = new CExtRibbonNodeGroup(++n, 0, NULL, 0, "Loose");
    pRoot->InsertChild(NULL, pLoose);
    pLoose->InsertChild(NULL, new CExtRibbonNode(++n, 0, NULL, 0, "Loose command"));
    auto* pRight = new CExtRibbonNodeRightButtonsCollection;
    pRoot->InsertChild(NULL, pRight);
    for (int i = 0; i < 2; ++i) pRight->InsertChild(NULL, new CExtRibbonNode(++n, 0, NULL, 0, "Right"));
    auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
    pRoot->InsertChild(NULL, pQatb);
    for (int i = 0; i < 2; ++i) pQatb->InsertChild(NULL, new CExtRibbonNode(++n, 0, NULL, 0, "Quick"));
    return pRoot;
  }
  // Every listed button is a top-level button of the page made from a node
  // of the tree.
  void ExpectListsOf(const CExtRibbonNode* pRoot, const char* pszWhen) {
    std::vector<CExtBarButton*> listed;
    for (int i = 0; i < m_pPage->GetGroupButtonCount(); ++i) listed.push_back(m_pPage->GetGroupButtonAt(i));
    for (int i = 0; i < m_pPage->GetTabPageButtonCount(); ++i) listed.push_back(m_pPage->GetTabPageButtonAt(i));
    for (int i = 0; i < m_pPage->GetRightButtonCount(); ++i) listed.push_back(m_pPage->GetRightButtonAt(i));
    for (int i = 0; i < m_pPage->GetQatbButtonCount(); ++i) listed.push_back(m_pPage->GetQatbButtonAt(i));
    for (CExtBarButton* pTBB : listed) {
      ASSERT_NE(nullptr, pTBB) << pszWhen;
      EXPECT_LE(0, m_pPage->FindButtonIndex(pTBB)) << pszWhen;
      EXPECT_EQ(nullptr, pTBB->GetParentButton()) << pszWhen;
      if (pTBB == m_pPage->GetQatbExpandButton()) continue;
      const CExtCustomizeCmdTreeNode* pNode = pTBB->CommandNode(false);
      ASSERT_NE(nullptr, pNode) << pszWhen;
      EXPECT_TRUE(pRoot->IsAncestorOf(pNode)) << pszWhen;
    }
    // Group children enter no list.
    for (int i = 0; i < m_pPage->GetGroupButtonCount(); ++i) {
      CExtRibbonButtonGroup* pGroup = m_pPage->GetGroupButtonAt(i);
      for (int c = 0; c < pGroup->GetChildCount(); ++c) {
        const CExtBarButton* pChild = pGroup->GetChild(c);
        EXPECT_EQ(-1, m_pPage->FindGroupButton(pChild)) << pszWhen;
        EXPECT_EQ(-1, m_pPage->FindRightButton(pChild)) << pszWhen;
        EXPECT_EQ(-1, m_pPage->FindQatbButton(pChild)) << pszWhen;
        EXPECT_EQ(-1, m_pPage->FindTabPageButton(pChild)) << pszWhen;
      }
    }
  }
  // A popup copy inside a stand-in popup window, owned by the given page.
  CExtRibbonPage* MakeCopy(CExtRibbonPage* pOwner, PopupStandIn** ppHolder) {
    m_popups.emplace_back(new PopupStandIn);
    PopupStandIn* pHolder = m_popups.back().get();
    EXPECT_TRUE(pHolder->CreateEx(0, AfxRegisterWndClass(0), "popup", WS_POPUP, CRect(0, 0, 100, 100), NULL, 0));
    auto* pCopy = new CExtRibbonPage;
    pCopy->m_bAutoDelete = TRUE;
    pCopy->m_nRibbonPageFlags |= CExtRibbonPage::FLAG_POPUP_COPY;
    pCopy->m_hWndOwnerPage = pCopy->m_hWndParentPage = pOwner->GetSafeHwnd();
    EXPECT_TRUE(pCopy->Create(NULL, pHolder, 0xE811, WS_CHILD | CBRS_TOP));
    *ppHolder = pHolder;
    return pCopy;
  }

  CFrameWnd* m_pFrame = NULL;
  SitePage* m_pPage = NULL;
  std::vector<std::unique_ptr<CExtRibbonNode>> m_trees;
  std::vector<std::unique_ptr<PopupStandIn>> m_popups;
};

}  // namespace

TEST_F(RibbonPageBehaviourTest, TopLevelButtonsEnterTheirListsAndTheExpandButtonStaysLast) {
  CExtRibbonNode* pRoot = MakeTree(5000);
  ASSERT_TRUE(m_pPage->SetButtonsFromNode(pRoot));
  // The selected page's groups and the loose one, both tabs, the right-end
  // buttons, the quick access commands and their expand button.
  EXPECT_EQ(3, m_pPage->GetGroupButtonCount());
  EXPECT_EQ(2, m_pPage->GetTabPageButtonCount());
  EXPECT_EQ(2, m_pPage->GetRightButtonCount());
  ASSERT_EQ(3, m_pPage->GetQatbButtonCount());
  CExtBarButton* pExpand = m_pPage->GetQatbExpandButton();
  ASSERT_NE(nullptr, pExpand);
  EXPECT_EQ(pExpand, m_pPage->GetQatbButtonAt(2));
  EXPECT_EQ(0, m_pPage->FindButtonIndex(pExpand));
  ExpectListsOf(pRoot, "built");

  // A quick access button inserted after the expand button goes before it.
  auto* pQatb = static_cast<CExtRibbonNode*>(pRoot->GetChildAt(pRoot->GetChildCount() - 1));
  auto* pNode = new CExtRibbonNode(5900, 0, NULL, 0, "Added");
  pQatb->InsertChild(NULL, pNode);
  auto* pAdded = new CExtRibbonButton(m_pPage, 5900);
  pAdded->AssignActiveNode(pNode);
  ASSERT_TRUE(m_pPage->InsertButtonObject(m_pPage->CountButtons(), pAdded, false));
  ASSERT_EQ(4, m_pPage->GetQatbButtonCount());
  EXPECT_EQ(pAdded, m_pPage->GetQatbButtonAt(2));
  EXPECT_EQ(pExpand, m_pPage->GetQatbButtonAt(3));

  // Out of range: null.
  EXPECT_EQ(nullptr, m_pPage->GetQatbButtonAt(4));
  EXPECT_EQ(nullptr, m_pPage->GetGroupButtonAt(-1));
  EXPECT_EQ(nullptr, m_pPage->GetRightButtonAt(2));
  EXPECT_EQ(nullptr, m_pPage->GetTabPageButtonAt(2));
}

TEST_F(RibbonPageBehaviourTest, RebuildingKeepsTheShownTreeAndLeavesNothingOfAnOldOne) {
  CExtRibbonNode* pFirst = MakeTree(5000);
  ASSERT_TRUE(m_pPage->SetButtonsFromNode(pFirst));
  const int nButtons = m_pPage->CountButtons();
  CExtBarButton* pGroup = m_pPage->GetGroupButtonAt(0);
  const int nCategories = m_pPage->GetCategoryCount();
  ASSERT_GT(nCategories, 0);
  // The tree shown already: nothing changes.
  ASSERT_TRUE(m_pPage->SetButtonsFromNode(pFirst));
  EXPECT_EQ(nButtons, m_pPage->CountButtons());
  EXPECT_EQ(pGroup, m_pPage->GetGroupButtonAt(0));
  EXPECT_EQ(3, m_pPage->GetGroupButtonCount());
  EXPECT_EQ(2, m_pPage->GetTabPageButtonCount());
  EXPECT_EQ(2, m_pPage->GetRightButtonCount());
  EXPECT_EQ(3, m_pPage->GetQatbButtonCount());
  EXPECT_EQ(nCategories, m_pPage->GetCategoryCount());
  ExpectListsOf(pFirst, "same tree");

  // Another tree: every entry is of the new one.
  CExtRibbonNode* pSecond = MakeTree(6000);
  ASSERT_TRUE(m_pPage->SetButtonsFromNode(pSecond));
  ExpectListsOf(pSecond, "second tree");
  // No tree: empty lists.
  ASSERT_TRUE(m_pPage->SetButtonsFromNode(NULL));
  EXPECT_EQ(0, m_pPage->GetGroupButtonCount() + m_pPage->GetTabPageButtonCount() +
                   m_pPage->GetRightButtonCount() + m_pPage->GetQatbButtonCount());
  EXPECT_EQ(nullptr, m_pPage->GetQatbExpandButton());
  EXPECT_EQ(0, m_pPage->CountButtons());
}

TEST_F(RibbonPageBehaviourTest, EachTabPageAndLooseGroupIsACategoryOfItsCommands) {
  CExtRibbonNode* pRoot = MakeTree(5000);
  // A command without a positive id joins no category; groups open
  // categories or pass theirs on, and join none.
  auto* pTables = pRoot->GetChildAt(0)->GetChildAt(1)->GetChildAt(0);
  pTables->InsertChild(NULL, new CExtRibbonNode(0, 0, NULL, 0, "No id"));
  ASSERT_TRUE(m_pPage->SetButtonsFromNode(pRoot));
  const struct {
    const char* name;
    int nCommands;
  } kCategories[] = {{"Home Tab", 2 * 2}, {"Insert Tab", 2}, {"Loose Tab", 1}};
  for (const auto& c : kCategories) {
    EXPECT_NE(nullptr, m_pPage->GetCategoryRootByName(c.name)) << c.name;
    EXPECT_EQ(c.nCommands, m_pPage->GetCategoryCommandCount(c.name)) << c.name;
  }
  EXPECT_EQ(nullptr, m_pPage->GetCategoryRootByName("Home"));
  // The ribbon uses its default set whatever is asked.
  ASSERT_NE(nullptr, m_pPage->GetDefaultCmdSet());
  EXPECT_EQ(m_pPage->GetDefaultCmdSet(), m_pPage->FindCmdSetForActiveView());
  EXPECT_EQ(m_pPage->GetDefaultCmdSet(), m_pPage->GetForcedCmdSet());
  EXPECT_EQ(nullptr, m_pPage->SetForcedCmdSet(NULL));
  EXPECT_EQ(m_pPage, m_pPage->GetCustomizedWnd());
}

TEST_F(RibbonPageBehaviourTest, TheStateWordFollowsTheSiteStateAndLoadsBitByBit) {
  ASSERT_TRUE(m_pPage->SetButtonsFromNode(MakeTree(5000)));
  m_pPage->SetQatbAboveRibbon(false, false);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ASSERT_TRUE(m_pPage->ArchiveCustomizationState(ar));
    ar.Close();
  }
  const ULONGLONG nLength = file.GetLength();
  ASSERT_GE(nLength, 4u);
  const struct {
    DWORD dwState;
    bool bQatbAbove, bExpanded;
  } kStates[] = {{2, false, true}, {1, true, false}, {3, true, true}, {0, false, false}};
  for (const auto& s : kStates) {
    // The page's word is the last of the state.
    file.Seek(LONGLONG(nLength - 4), CFile::begin);
    file.Write(&s.dwState, 4);
    file.SeekToBegin();
    m_pPage->SetQatbAboveRibbon(!s.bQatbAbove, false);
    m_pPage->SetRibbonExpanded(!s.bExpanded, false);
    {
      CArchive ar(&file, CArchive::load);
      ASSERT_TRUE(m_pPage->ArchiveCustomizationState(ar)) << s.dwState;
    }
    EXPECT_EQ(s.bQatbAbove, m_pPage->IsQatbAboveRibbon()) << s.dwState;
    EXPECT_EQ(s.bExpanded, m_pPage->IsRibbonExpanded()) << s.dwState;
  }
  // Stored back, the word holds the two bits.
  m_pPage->SetQatbAboveRibbon(true, false);
  m_pPage->SetRibbonExpanded(false, false);
  CMemFile again;
  {
    CArchive ar(&again, CArchive::store);
    ASSERT_TRUE(m_pPage->ArchiveCustomizationState(ar));
    ar.Close();
  }
  DWORD dwStored = 0;
  again.Seek(LONGLONG(again.GetLength() - 4), CFile::begin);
  again.Read(&dwStored, 4);
  EXPECT_EQ(DWORD(1), dwStored);
}

TEST_F(RibbonPageBehaviourTest, APopupCopyAnswersThroughTheMainPageAndClosesItsChain) {
  PopupStandIn* pOuter = NULL;
  PopupStandIn* pInner = NULL;
  // A group popup inside a page popup: the inner copy's owner is the outer
  // copy, whose owner is the main page.
  CExtRibbonPage* pOuterCopy = MakeCopy(m_pPage, &pOuter);
  CExtRibbonPage* pInnerCopy = MakeCopy(pOuterCopy, &pInner);
  EXPECT_EQ(nullptr, m_pPage->GetMainRibbonPage());
  EXPECT_EQ(m_pPage, pOuterCopy->GetMainRibbonPage());
  EXPECT_EQ(m_pPage, pInnerCopy->GetMainRibbonPage());
  EXPECT_EQ(pOuterCopy, pInnerCopy->GetParentRibbonPage());
  EXPECT_EQ(m_pPage, pInnerCopy->GetCustomizedWnd());
  EXPECT_EQ(m_pPage->GetOwnerCustomizeSite(), pInnerCopy->GetOwnerCustomizeSite());

  CListBox list;
  CExtRibbonButton button(pInnerCopy, 77);
  const struct {
    const char* name;
    std::function<void()> call;
    int nAccepted;
    bool bCloses;
  } kCalls[] = {
      {"list changed", [&] { pInnerCopy->OnPopupListBoxSelChange(&button, NULL, list); }, 0, false},
      {"list accepted", [&] { pInnerCopy->OnPopupListBoxSelAccept(&button, NULL, list); }, 1, true},
      {"list cancelled", [&] { pInnerCopy->OnPopupListBoxSelCancel(&button, NULL, list); }, 0, true},
      {"field text set",
       [&] {
         CString s;
         pInnerCopy->SetFieldText(&button, NULL, s, "new");
       },
       0, true},
      // A command button of the inner popup: both popups close and the
      // command still runs.
      {"command", [&] { EXPECT_FALSE(pInnerCopy->OnButtonCommand(&button)); }, 0, true},
  };
  for (const auto& c : kCalls) {
    m_pPage->m_nAccepted = 0;
    pOuter->m_nClosed = pInner->m_nClosed = 0;
    c.call();
    EXPECT_EQ(c.nAccepted, m_pPage->m_nAccepted) << c.name;
    if (c.nAccepted > 0) {
      EXPECT_EQ(&button, m_pPage->m_pAcceptedButton) << c.name;
    }
    if (c.bCloses) {
      EXPECT_TRUE(WaitFor([&] { return pOuter->m_nClosed == 1 && pInner->m_nClosed == 1; })) << c.name;
    } else {
      testing_support::PumpMessages(50);
      EXPECT_EQ(0, pOuter->m_nClosed + pInner->m_nClosed) << c.name;
    }
  }
  // The main page closes nothing and asks no one.
  m_pPage->OnPopupListBoxSelAccept(&button, NULL, list);
  EXPECT_EQ(1, m_pPage->m_nAccepted);
  EXPECT_FALSE(m_pPage->OnButtonCommand(&button));
  // A dead owner link: no main page.
  pOuterCopy->DestroyWindow();
  EXPECT_EQ(nullptr, pInnerCopy->GetMainRibbonPage());
  button.AssignBar(NULL);
}
