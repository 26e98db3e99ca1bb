// The quick access commands of the ribbon bar (add, remove, reset,
// placement, minimize) and the quick access toolbar's part of the saved
// customization state, with archives that are truncated or damaged.

#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "tests/uilib/customize/NodeChainArchive.h"
#include "tests/uilib/ribbon/TestRibbonQatSupport.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <cstring>
#include <functional>

using namespace ribbon_qat;
using testing_support::WaitFor;

namespace ribbon_qat_tests {

// A button class that counts its live objects.
class CountedButton : public CExtRibbonButton {
  DECLARE_DYNCREATE(CountedButton)

 public:
  static int s_nLive;
  CountedButton() { ++s_nLive; }
  ~CountedButton() override { --s_nLive; }
};
IMPLEMENT_DYNCREATE(CountedButton, CExtRibbonButton)
int CountedButton::s_nLive = 0;

// A node whose copy cannot be read back, and whose buttons are counted.
class UncopyableNode : public CExtRibbonNode {
  DECLARE_SERIAL(UncopyableNode)

 public:
  explicit UncopyableNode(UINT nCmdID = 0) : CExtRibbonNode(nCmdID, 0, NULL, 0, "Uncopyable") {}
  CRuntimeClass* GetButtonRuntimeClass() override { return RUNTIME_CLASS(CountedButton); }
  void Serialize(CArchive& ar) override {
    CExtRibbonNode::Serialize(ar);
    if (ar.IsLoading()) AfxThrowArchiveException(CArchiveException::genericException);
  }
};
IMPLEMENT_SERIAL(UncopyableNode, CExtRibbonNode, 1)

}  // namespace ribbon_qat_tests

using ribbon_qat_tests::CountedButton;
using ribbon_qat_tests::UncopyableNode;

namespace {



class RibbonQatCommandsTest : public RibbonQatFixture {
 protected:
  // The command as the menu sends it, after the menu of the button.
  void Run(UINT nCommand, CExtBarButton* pButton) {
    if (pButton != NULL) {
      ASSERT_TRUE(m_pBar->TrackButtonContextMenu(pButton, 0, 10, 10));
      CloseMenu();
    }
    m_pBar->SendMessage(WM_COMMAND, nCommand, 0);
  }
  std::vector<BYTE> Store(CExtRibbonBar* pBar, bool bPageOnly = false) {
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      const bool bStored =
          bPageOnly ? pBar->CExtRibbonPage::ArchiveCustomizationState(ar) : pBar->ArchiveCustomizationState(ar);
      EXPECT_TRUE(bStored);
      ar.Close();
    }
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    if (!bytes.empty()) file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
  }
  bool Load(CExtRibbonBar* pBar, const std::vector<BYTE>& bytes) {
    std::vector<BYTE> copy(bytes);
    CMemFile file(copy.empty() ? NULL : copy.data(), UINT(copy.size()));
    CArchive ar(&file, CArchive::load);
    return pBar->ArchiveCustomizationState(ar);
  }
};

}  // namespace

TEST_F(RibbonQatCommandsTest, AddCopiesTheCommandAsAUserAddedSmallButtonBeforeTheExpandButton) {
  Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_PASTE));
  // The group goes whole: its copy keeps its children.
  Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_CLIPBOARD));
  const std::vector<QatbEntry> kExpected = {
      {ID_SAVE, false, false}, {ID_UNDO, false, false}, {ID_PASTE, true, false}, {ID_CLIPBOARD, true, false}};
  EXPECT_EQ(kExpected, Qatb());
  EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_UNDO, ID_PASTE, ID_CLIPBOARD}), CollectionIds(m_pBar));
  EXPECT_EQ(m_pBar->GetQatbExpandButton(), m_pBar->GetQatbButtonAt(m_pBar->GetQatbButtonCount() - 1));
  for (int i = 2; i < 4; ++i) {
    const CExtBarButton* pTBB = m_pBar->GetQatbButtonAt(i);
    const CExtCustomizeCmdTreeNode* pNode = pTBB->CommandNode(false);
    EXPECT_EQ(pNode, pTBB->CommandNode(true));
    EXPECT_EQ(m_pBar->FindQatbCollectionNode(), pNode->GetParentNode());
    const CExtRibbonNode::CLayoutRules& rules = static_cast<const CExtRibbonNode*>(pNode)->GetLayoutRulesConst();
    ASSERT_EQ(1, rules.GetSize());
    EXPECT_EQ(DWORD(10), rules[0]);
    // A copy: the original button keeps its own node.
    EXPECT_NE(pNode, Button(pTBB->CommandId(false))->CommandNode());
  }
  EXPECT_TRUE(m_pBar->GetQatbButtonAt(3)->CommandNode()->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeGroup)));
  EXPECT_EQ(3, m_pBar->GetQatbButtonAt(3)->CommandNode()->GetChildCount());
  // A quick access button is not added twice.
  m_pBar->m_nContextButtonIndex = m_pBar->FindButtonIndex(m_pBar->GetQatbButtonAt(2));
  m_pBar->SendMessage(WM_COMMAND, ID_EXT_RIBBON_QATB_ADD, 0);
  EXPECT_EQ(kExpected, Qatb());
}

TEST_F(RibbonQatCommandsTest, RegressionAnAddWhoseCopyFailsLeavesNoButtonBehind) {
  CExtRibbonNode* pGroup = static_cast<CExtRibbonNode*>(Button(ID_FONT)->CommandNode());
  pGroup->InsertChild(NULL, new UncopyableNode(7190));
  ASSERT_TRUE(m_pBar->SetButtonsFromNode(NULL));
  ASSERT_TRUE(m_pBar->SetButtonsFromNode(m_pRoot));
  m_pBar->RecalcRibbonLayout();
  ASSERT_NE(nullptr, Button(7190));
  const int nLive = CountedButton::s_nLive;
  const int nButtons = m_pBar->CountButtons();
  const std::vector<QatbEntry> before = Qatb();
  Run(ID_EXT_RIBBON_QATB_ADD, Button(7190));
  EXPECT_EQ(nLive, CountedButton::s_nLive);
  EXPECT_EQ(nButtons, m_pBar->CountButtons());
  EXPECT_EQ(before, Qatb());
  EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_UNDO}), CollectionIds(m_pBar));
}

TEST_F(RibbonQatCommandsTest, RemoveHidesABuiltInButtonAndDeletesAUserAddedOne) {
  Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_PASTE));
  ASSERT_EQ(3u, Qatb().size());
  Run(ID_EXT_RIBBON_QATB_REMOVE, m_pBar->GetQatbButtonAt(2));
  Run(ID_EXT_RIBBON_QATB_REMOVE, Button(ID_SAVE));
  EXPECT_EQ((std::vector<QatbEntry>{{ID_SAVE, false, true}, {ID_UNDO, false, false}}), Qatb());
  // The user's node left the tree; the built-in one stays.
  EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_UNDO}), CollectionIds(m_pBar));
  EXPECT_EQ(-1, m_pBar->m_nContextButtonIndex);
}

TEST_F(RibbonQatCommandsTest, ResetAsksFirstAndBringsBackTheDefaults) {
  const struct Row {
    const char* name;
    int nAnswer;
    bool bLoseTexts;
  } kRows[] = {{"yes", IDYES, false}, {"no", IDNO, false}, {"yes, texts missing", IDYES, true}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_PASTE));
    Run(ID_EXT_RIBBON_QATB_REMOVE, Button(ID_UNDO));
    const std::vector<QatbEntry> customized = Qatb();
    ASSERT_EQ(3u, customized.size());
    if (row.bLoseTexts) g_ResourceManager.Install(new NoResetTextsManager);
    {
      ResetQuestion question(row.nAnswer);
      m_pBar->SendMessage(WM_COMMAND, ID_EXT_RIBBON_QATB_RESET, 0);
      EXPECT_EQ(1, ResetQuestion::s_nCount);
      EXPECT_EQ("Are you sure you want to restore the Quick Access Toolbar to its default contents?",
                ResetQuestion::s_strText);
      EXPECT_EQ("Reset Customizations", ResetQuestion::s_strCaption);
    }
    if (row.bLoseTexts) g_ResourceManager.Install(NULL);
    if (row.nAnswer == IDYES) {
      EXPECT_EQ((std::vector<QatbEntry>{{ID_SAVE, false, false}, {ID_UNDO, false, false}}), Qatb());
      EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_UNDO}), CollectionIds(m_pBar));
    } else {
      EXPECT_EQ(customized, Qatb());
      ResetQuestion yes(IDYES);
      m_pBar->SendMessage(WM_COMMAND, ID_EXT_RIBBON_QATB_RESET, 0);
    }
  }
}

TEST_F(RibbonQatCommandsTest, PlacementAndMinimizeSwitchTheRibbonState) {
  const struct Row {
    UINT nCommand;
    bool bAboveAfter, bExpandedAfter;
  } kRows[] = {{ID_EXT_RIBBON_QATB_PLACE_BELOW, false, true},
               {ID_EXT_RIBBON_MINIMIZE, false},
               {ID_EXT_RIBBON_QATB_PLACE_ABOVE, true},
               {ID_EXT_RIBBON_MINIMIZE, true, true}};
  const int nHeightExpanded = [&] {
    CRect rc;
    m_pBar->GetWindowRect(&rc);
    return rc.Height();
  }();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.nCommand);
    m_pBar->SendMessage(WM_COMMAND, row.nCommand, 0);
    EXPECT_EQ(row.bAboveAfter, m_pBar->IsQatbAboveRibbon());
    EXPECT_EQ(row.bExpandedAfter, m_pBar->IsRibbonExpanded());
    // The frame laid the bar out again: collapsed, it is lower.
    CRect rc;
    m_pBar->GetWindowRect(&rc);
    if (row.bExpandedAfter && row.bAboveAfter) {
      EXPECT_EQ(nHeightExpanded, rc.Height());
    } else if (!row.bExpandedAfter) {
      EXPECT_LT(rc.Height(), nHeightExpanded);
    }
  }
}

TEST_F(RibbonQatCommandsTest, TheSavedToolbarComesBackOnAFreshBarWithTheSameTree) {
  Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_PASTE));
  Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_BOLD));
  Run(ID_EXT_RIBBON_QATB_REMOVE, Button(ID_UNDO));
  m_pBar->SetQatbAboveRibbon(false, false);
  const std::vector<QatbEntry> saved = Qatb();
  const std::vector<BYTE> bytes = Store(m_pBar);

  CFrameWnd* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "second frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 300)));
  m_extraFrames.push_back(pFrame);
  ASSERT_TRUE(g_CmdManager->EnsureProfile(Profile(), pFrame->m_hWnd));
  CExtRibbonNode* pRoot = NULL;
  CExtRibbonBar* pFresh = MakeBar(pFrame, pRoot);
  ASSERT_NE(nullptr, pFresh);
  ASSERT_TRUE(Load(pFresh, bytes));
  EXPECT_EQ(saved, Qatb(pFresh));
  EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_UNDO, ID_PASTE, ID_BOLD}), CollectionIds(pFresh));
  EXPECT_FALSE(pFresh->IsQatbAboveRibbon());
  EXPECT_EQ(pFresh->GetQatbExpandButton(), pFresh->GetQatbButtonAt(pFresh->GetQatbButtonCount() - 1));
  // Loaded twice, the user's buttons are not doubled.
  ASSERT_TRUE(Load(pFresh, bytes));
  EXPECT_EQ(saved, Qatb(pFresh));
}

TEST_F(RibbonQatCommandsTest, AHiddenPairWhoseIdNoLongerMatchesLeavesTheButtonShown) {
  Run(ID_EXT_RIBBON_QATB_REMOVE, Button(ID_SAVE));
  std::vector<BYTE> bytes = Store(m_pBar);
  const size_t nPrefix = Store(m_pBar, true).size();
  // The first pair follows the built-in count and the list count: its id
  // now names another command.
  const size_t nFirstId = nPrefix + 4 + 2;
  DWORD nStored = 0;
  std::memcpy(&nStored, &bytes[nFirstId], 4);
  ASSERT_EQ(DWORD(ID_SAVE), nStored);
  const DWORD nOther = ID_PASTE;
  std::memcpy(&bytes[nFirstId], &nOther, 4);
  Run(ID_EXT_RIBBON_QATB_REMOVE, Button(ID_UNDO));
  ASSERT_TRUE(Load(m_pBar, bytes));
  EXPECT_EQ((std::vector<QatbEntry>{{ID_SAVE, false, false}, {ID_UNDO, false, false}}), Qatb());
}

TEST_F(RibbonQatCommandsTest, ADamagedArchiveIsRefusedWholeAndChangesNothing) {
  // The archive: collapsed, below, Paste added, Save hidden.
  Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_PASTE));
  Run(ID_EXT_RIBBON_QATB_REMOVE, Button(ID_SAVE));
  m_pBar->SetQatbAboveRibbon(false, false);
  m_pBar->SetRibbonExpanded(false, false);
  const std::vector<BYTE> good = Store(m_pBar);
  const size_t nPrefix = Store(m_pBar, true).size();
  ASSERT_GT(good.size(), nPrefix + 12);
  // The bar as it is before every load: expanded, above, Bold added.
  {
    ResetQuestion yes(IDYES);
    m_pBar->SendMessage(WM_COMMAND, ID_EXT_RIBBON_QATB_RESET, 0);
  }
  m_pBar->SetQatbAboveRibbon(true, false);
  m_pBar->SetRibbonExpanded(true, false);
  Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_BOLD));
  const std::vector<QatbEntry> before = Qatb();
  const std::vector<UINT> beforeIds = CollectionIds(m_pBar);
  auto ExpectUnchanged = [&](const std::string& what) {
    EXPECT_EQ(before, Qatb()) << what;
    EXPECT_EQ(beforeIds, CollectionIds(m_pBar)) << what;
    EXPECT_TRUE(m_pBar->IsQatbAboveRibbon()) << what;
    EXPECT_TRUE(m_pBar->IsRibbonExpanded()) << what;
  };

  // Every truncation.
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(Load(m_pBar, std::vector<BYTE>(good.begin(), good.begin() + n))) << n;
    ExpectUnchanged("truncated to " + std::to_string(n));
  }
  // Damaged counts and ids of the toolbar's part: built-in count, pair
  // list count (huge, odd), a kind, the user pair's id, the node count.
  const size_t nList = nPrefix + 4;
  const size_t nPairs = nList + 2;
  const size_t nNodeCount = nPairs + 3 * 2 * 4;
  DWORD nCheck = 0;
  std::memcpy(&nCheck, &good[nNodeCount], 4);
  ASSERT_EQ(DWORD(1), nCheck);
  struct Damage {
    const char* what;
    size_t at;
    std::vector<BYTE> bytes;
  };
  const std::vector<Damage> kDamage = {
      {"built-in count", nPrefix, {5, 0, 0, 0}},
      {"list count odd", nList, {7, 0}},
      {"list count huge", nList, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"kind 2", nPairs + 4, {2, 0, 0, 0}},
      {"unknown user id", nPairs + 2 * 2 * 4, {0xEF, 0xBE, 0, 0}},
      {"node count 0", nNodeCount, {0, 0, 0, 0}},
      {"node count huge", nNodeCount, {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Damage& d : kDamage) {
    std::vector<BYTE> bad = good;
    if (d.at + d.bytes.size() > bad.size()) bad.resize(d.at + d.bytes.size());
    std::memcpy(&bad[d.at], d.bytes.data(), d.bytes.size());
    EXPECT_FALSE(Load(m_pBar, bad)) << d.what;
    ExpectUnchanged(d.what);
  }
  // Every byte of the toolbar's part flipped. The counts, the kinds and the
  // user pair's id are checked: such a flip is refused and changes nothing.
  // The ids of built-in pairs may name other commands (the button then
  // stays shown) and the nodes' own data may read as other texts: such an
  // archive loads and leaves a toolbar whose buttons all stand on nodes of
  // the collection.
  const size_t nFirstBuiltInId = nPairs, nSecondBuiltInId = nPairs + 8;
  for (size_t n = nPrefix; n < good.size(); ++n) {
    std::vector<BYTE> bad = good;
    bad[n] ^= 0xFF;
    const bool bChecked = n < nNodeCount + 4 && !(n >= nFirstBuiltInId && n < nFirstBuiltInId + 4) &&
                          !(n >= nSecondBuiltInId && n < nSecondBuiltInId + 4);
    const bool bLoaded = Load(m_pBar, bad);
    if (bChecked) {
      EXPECT_FALSE(bLoaded) << "flipped byte " << n;
    }
    if (!bLoaded) {
      ExpectUnchanged("flipped byte " + std::to_string(n));
      continue;
    }
    const CExtRibbonNode* pQatb = m_pBar->FindQatbCollectionNode();
    for (int i = 0; i < m_pBar->GetQatbButtonCount(); ++i) {
      const CExtBarButton* pTBB = m_pBar->GetQatbButtonAt(i);
      if (pTBB == m_pBar->GetQatbExpandButton()) continue;
      EXPECT_EQ(pQatb, pTBB->CommandNode()->GetParentNode()) << n;
    }
    // Back to the state before for the next one.
    ResetQuestion yes(IDYES);
    m_pBar->SendMessage(WM_COMMAND, ID_EXT_RIBBON_QATB_RESET, 0);
    m_pBar->SetQatbAboveRibbon(true, false);
    m_pBar->SetRibbonExpanded(true, false);
    Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_BOLD));
    ASSERT_EQ(before, Qatb());
  }
  // The intact archive still loads.
  ASSERT_TRUE(Load(m_pBar, good));
  EXPECT_EQ((std::vector<QatbEntry>{{ID_SAVE, false, true}, {ID_UNDO, false, false}, {ID_PASTE, true, false}}),
            Qatb());
  EXPECT_FALSE(m_pBar->IsQatbAboveRibbon());
  EXPECT_FALSE(m_pBar->IsRibbonExpanded());
}

TEST_F(RibbonQatCommandsTest, ABarStateRefusedInThePageWordOrTheToolbarPartChangesNothingInTheProcess) {
  // The process-wide options a state carries, put back after the test.
  struct Options {
    bool bHideRarely, bLargeMenuIcons, bMenuTips;
    BYTE bLargeBarIcons, bBarTips;
    INT nAnimation;
  };
  auto Read = [] {
    return Options{CExtPopupMenuWnd::g_bHideRarelyUsedItems != 0, CExtPopupMenuWnd::g_bUseLargeIcons != 0,
                   CExtPopupMenuWnd::g_bShowMenuScreenTips != 0, g_bLargeToolbarIcons, g_bToolbarTips,
                   CExtPopupBaseWnd::g_nDefaultAnimationType};
  };
  auto Write = [](const Options& o) {
    CExtPopupMenuWnd::g_bHideRarelyUsedItems = o.bHideRarely;
    CExtPopupMenuWnd::g_bUseLargeIcons = o.bLargeMenuIcons;
    CExtPopupMenuWnd::g_bShowMenuScreenTips = o.bMenuTips;
    g_bLargeToolbarIcons = o.bLargeBarIcons;
    g_bToolbarTips = o.bBarTips;
    CExtPopupBaseWnd::g_nDefaultAnimationType = o.nAnimation;
  };
  const Options original = Read();
  struct PutBack {
    std::function<void()> fn;
    ~PutBack() { fn(); }
  } putBack{[&] { Write(original); }};
  CExtCustomizeCmdTreeNode* pMenu = m_pBar->GetDefaultCmdSet()->GetMenuTree(false);
  ASSERT_NE(nullptr, pMenu);
  // Everything the state applies, as one text.
  auto Snapshot = [&] {
    const Options o = Read();
    std::string s = std::to_string(o.bHideRarely) + std::to_string(o.bLargeMenuIcons) +
                    std::to_string(o.bMenuTips) + std::to_string(o.bLargeBarIcons) +
                    std::to_string(o.bBarTips) + " anim " + std::to_string(o.nAnimation);
    s += " above " + std::to_string(m_pBar->IsQatbAboveRibbon()) + " expanded " +
         std::to_string(m_pBar->IsRibbonExpanded());
    s += " menu " + std::to_string(pMenu->GetChildCount()) + "/" +
         std::to_string(node_chain::StoreNode(*pMenu).size());
    for (const QatbEntry& e : Qatb())
      s += " qatb " + std::to_string(e.nCmdID) + std::to_string(e.bUserAdded) + std::to_string(e.bHidden);
    for (UINT nID : CollectionIds(m_pBar)) s += " node " + std::to_string(nID);
    return s;
  };

  // The stored state: options set, menu tree with a command, Paste added,
  // collapsed and below.
  Write({true, true, false, 1, 0, 3});
  pMenu->InsertChildAt(NULL, new CExtCustomizeCmdTreeNode(ID_TABLE, ID_TABLE, NULL, 0, "Table", "Table"));
  Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_PASTE));
  m_pBar->SetQatbAboveRibbon(false, false);
  m_pBar->SetRibbonExpanded(false, false);
  const std::string stored = Snapshot();
  const std::vector<BYTE> good = Store(m_pBar);
  const size_t nPageEnd = Store(m_pBar, true).size(), nPageWord = nPageEnd - 4;

  // The process before every load: every option the other way, the menu
  // tree without the command, Bold added, expanded and above.
  Write({false, false, true, 0, 1, 1});
  pMenu->RemoveChildren(pMenu->GetChildCount() - 1, 1);
  {
    ResetQuestion yes(IDYES);
    m_pBar->SendMessage(WM_COMMAND, ID_EXT_RIBBON_QATB_RESET, 0);
  }
  m_pBar->SetQatbAboveRibbon(true, false);
  m_pBar->SetRibbonExpanded(true, false);
  Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_BOLD));
  const std::string before = Snapshot();
  ASSERT_NE(stored, before);

  struct Case {
    const char* what;
    size_t nCut;       // the state is cut to this length
    size_t nDamageAt;  // or this byte and the following are damaged
    std::vector<BYTE> damage;
  };
  const std::vector<Case> kCases = {
      {"cut after the site's part", nPageWord, 0, {}},
      {"cut inside the page word", nPageWord + 2, 0, {}},
      {"cut inside the toolbar's part", nPageEnd + 6, 0, {}},
      {"toolbar pair list of odd length", good.size(), nPageEnd + 4, {7, 0}},
      {"toolbar node count huge", good.size(), nPageEnd + 4 + 2 + 3 * 2 * 4, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"toolbar pair of an unknown kind", good.size(), nPageEnd + 4 + 2 + 4, {2, 0, 0, 0}},
  };
  for (const Case& c : kCases) {
    std::vector<BYTE> bad(good.begin(), good.begin() + c.nCut);
    if (!c.damage.empty()) std::memcpy(&bad[c.nDamageAt], c.damage.data(), c.damage.size());
    EXPECT_FALSE(Load(m_pBar, bad)) << c.what;
    EXPECT_EQ(before, Snapshot()) << c.what;
  }
  // The intact state applies all of it.
  ASSERT_TRUE(Load(m_pBar, good));
  EXPECT_EQ(stored, Snapshot());
}

TEST_F(RibbonQatCommandsTest, AUserNodeDeeperThanTheLimitIsRefusedAndChangesNothing) {
  // A state whose toolbar part holds Save and Undo and one user node, a
  // chain of new nodes; stored collapsed and below, loaded into a bar that
  // is expanded and above with Bold added.
  auto State = [&](int nLevels) {
    m_pBar->SetQatbAboveRibbon(false, false);
    m_pBar->SetRibbonExpanded(false, false);
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      EXPECT_TRUE(m_pBar->CExtRibbonPage::ArchiveCustomizationState(ar));
      ar << DWORD(2);
      CList<DWORD, DWORD> listPairs;
      for (DWORD dw : {DWORD(ID_SAVE), DWORD(1), DWORD(ID_UNDO), DWORD(1), DWORD(0), DWORD(0)})
        listPairs.AddTail(dw);
      listPairs.Serialize(ar);
      ar << DWORD(1);
      ar.WriteClass(RUNTIME_CLASS(CExtRibbonNode));
      node_chain::WriteChain(ar, RUNTIME_CLASS(CExtRibbonNode), nLevels);
      ar.Close();
    }
    m_pBar->SetQatbAboveRibbon(true, false);
    m_pBar->SetRibbonExpanded(true, false);
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
  };
  Run(ID_EXT_RIBBON_QATB_ADD, Button(ID_BOLD));
  const std::vector<QatbEntry> before = Qatb();
  const std::vector<UINT> beforeIds = CollectionIds(m_pBar);
  for (int nLevels : {CExtCustomizeCmdTreeNode::ARCHIVE_DEPTH_LIMIT + 1, 20000}) {
    SCOPED_TRACE(nLevels);
    EXPECT_FALSE(Load(m_pBar, State(nLevels)));
    EXPECT_EQ(before, Qatb());
    EXPECT_EQ(beforeIds, CollectionIds(m_pBar));
    EXPECT_TRUE(m_pBar->IsQatbAboveRibbon());
    EXPECT_TRUE(m_pBar->IsRibbonExpanded());
  }
  // The same state with a short chain is sound: it loads.
  EXPECT_TRUE(Load(m_pBar, State(2)));
  EXPECT_FALSE(m_pBar->IsQatbAboveRibbon());
  EXPECT_FALSE(m_pBar->IsRibbonExpanded());
}
