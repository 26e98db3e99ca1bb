// The ribbon node tree: sizes by level rules, visual levels, kinds, tips,
// button creation from a tree, and the archive, with damaged archives.

#include "uilib/ribbon/CExtRibbonNode.h"

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/customize/NodeChainArchive.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using node_chain::StoreNode;
using ribbon_tests::MakeIcon;

namespace {

typedef CExtRibbonNode::CLayoutRules Rules;

DWORD NodeRule(INT nLevel, INT nSize, bool bRowBreak = false) {
  return DWORD(nLevel) | (DWORD(nSize) << 5) | (bRowBreak ? 0x8000u : 0u);
}

void SetRules(CExtRibbonNode& node, std::initializer_list<DWORD> rules) {
  Rules arr;
  for (DWORD dw : rules) arr.Add(dw);
  node.SetLayoutRules(arr);
}

// Loads bytes into the node; the cause of the archive exception, or -1 when
// the load succeeded. Any other exception fails the test.
int LoadFromBytes(CExtCustomizeCmdTreeNode& node, const std::vector<BYTE>& bytes) {
  std::vector<BYTE> copy(bytes);
  CMemFile file(copy.empty() ? NULL : copy.data(), UINT(copy.size()));
  CArchive ar(&file, CArchive::load);
  try {
    node.Serialize(ar);
  } catch (CArchiveException* e) {
    const int nCause = e->m_cause;
    e->Delete();
    ar.Abort();
    return nCause;
  } catch (CException* e) {
    ADD_FAILURE() << "not an archive exception: " << e->GetRuntimeClass()->m_lpszClassName;
    e->Delete();
    ar.Abort();
    return -2;
  }
  ar.Close();
  return -1;
}

// Stores and loads the node once, so that what it holds is what an archive
// gives back.
void Canonicalize(CExtCustomizeCmdTreeNode& node) {
  ASSERT_EQ(-1, LoadFromBytes(node, StoreNode(node)));
}

size_t Find(const std::vector<BYTE>& bytes, const void* pattern, size_t n) {
  for (size_t i = 0; i + n <= bytes.size(); ++i)
    if (std::memcmp(bytes.data() + i, pattern, n) == 0) return i;
  return size_t(-1);
}

void PutDword(std::vector<BYTE>& bytes, size_t pos, DWORD dw) {
  std::memcpy(bytes.data() + pos, &dw, sizeof(dw));
}

// A tree with every kind and non-default values everywhere the archive
// reaches: collections, a selected page, groups, a tool group, a gallery,
// a launcher, icons and rules.
std::unique_ptr<CExtRibbonNode> MakeNodeTree() {
  std::unique_ptr<CExtRibbonNode> pRoot(new CExtRibbonNode(1, 1, NULL, 0, _T("Root")));
  auto* pPages = new CExtRibbonNodeTabPageCollection();
  pRoot->InsertChild(NULL, pPages);
  auto* pHome = new CExtRibbonNodeTabPage(100, 100, NULL, 0, _T("Home"));
  auto* pView = new CExtRibbonNodeTabPage(101, 101, NULL, 0, _T("View"));
  pPages->InsertChild(NULL, pHome);
  pPages->InsertChild(NULL, pView);
  pPages->SetSelectedPageIndex(1);
  auto* pGroup = new CExtRibbonNodeGroup(200, 200, NULL, 0, _T("Clipboard"));
  pGroup->SetLayoutParam(6);
  pHome->InsertChild(NULL, pGroup);
  auto* pCmd = new CExtRibbonNode(300, 301, NULL, 0x40, _T("Paste"));
  SetRules(*pCmd, {NodeRule(9, 2), NodeRule(5, 1, true), NodeRule(2, 0)});
  pCmd->SetLevelValue(7, -1);
  pCmd->SetLevelValue(1, 1);
  pCmd->SetVisualLevel(5);
  pCmd->SetRibbonStyle(0x12345678);
  MakeIcon(pCmd->m_iconSmall, RGB(0, 128, 0));
  MakeIcon(pCmd->m_iconLarge, RGB(128, 0, 0));
  pCmd->m_iconLarge.Scale(CSize(32, 32));
  pGroup->InsertChild(NULL, pCmd);
  pGroup->InsertChild(NULL, new CExtRibbonNodeDialogLauncher(310));
  auto* pTools = new CExtRibbonNodeToolGroup(400, 400);
  pTools->InsertChild(NULL, new CExtRibbonNodeToolButton(401));
  pView->InsertChild(NULL, pTools);
  auto* pGallery = new CExtRibbonNodeGallery(500, 500, NULL, 0, _T("Styles"));
  pGallery->m_sizePopupGalleryControl = CSize(211, 122);
  pView->InsertChild(NULL, pGallery);
  pRoot->InsertChild(NULL, new CExtRibbonNodeFile(600));
  pRoot->InsertChild(NULL, new CExtRibbonNodeQuickAccessButtonsCollection());
  pRoot->InsertChild(NULL, new CExtRibbonNodeRightButtonsCollection());
  return pRoot;
}

}  // namespace

// A serial class that is no command node, for class references.
class CTestNotACommandNode : public CObject {
  DECLARE_SERIAL(CTestNotACommandNode)

 public:
  void Serialize(CArchive&) override {}
};
IMPLEMENT_SERIAL(CTestNotACommandNode, CObject, 1)

// Rules and levels -----------------------------------------------------------

TEST(RibbonNodeTest, SizesPerLevelFollowTheRules) {
  CExtRibbonNode byDefault;
  CExtRibbonNode noRules;
  noRules.SetLayoutRules(Rules());
  noRules.SetLevelValue(1, 1);
  CExtRibbonNode single;
  SetRules(single, {10});
  CExtRibbonNode rowBreak;
  SetRules(rowBreak, {NodeRule(9, 2, true), NodeRule(4, 1)});
  const struct {
    const char* name;
    CExtRibbonNode* pNode;
    INT nLevel;
    INT nSize;
    BYTE nFlag;
  } kCases[] = {
      {"default 10", &byDefault, 10, 2, 0}, {"default 9", &byDefault, 9, 2, 0},
      {"default 8", &byDefault, 8, 1, 0},   {"default 7", &byDefault, 7, 0, 0},
      {"default 0", &byDefault, 0, 0, 0},   {"no rules 10", &noRules, 10, 1, 0},
      {"no rules 0", &noRules, 0, 1, 0},    {"{10} at 0", &single, 0, 0, 0},
      {"{10} at 10", &single, 10, 0, 0},    {"{10} at 31", &single, 31, 0, 0},
      // Regression: the row-break flag is no part of the size.
      {"row break 10", &rowBreak, 10, 2, 1}, {"row break 5", &rowBreak, 5, 2, 1},
      {"after row break 4", &rowBreak, 4, 1, 0},
  };
  for (const auto& c : kCases) {
    BYTE nFlag = 0xEE;
    EXPECT_EQ(c.nSize, c.pNode->GetSizeForLevel(c.nLevel, &nFlag)) << c.name;
    EXPECT_EQ(c.nFlag, nFlag) << c.name;
  }
  EXPECT_EQ(2, CExtRibbonNode::RuleSize(NodeRule(9, 2, true)));
  EXPECT_EQ(200, CExtRibbonNode::RuleSize(NodeRule(10, 200)));
}

TEST(RibbonNodeTest, DefaultsAndReset) {
  CExtRibbonNode node(0, 77);
  EXPECT_EQ(77u, node.GetCmdId(false));
  EXPECT_EQ(77u, node.GetCmdId(true));
  EXPECT_EQ(0xC00000u, node.GetFlags());
  EXPECT_EQ(0x100000u, node.GetRibbonStyle());
  EXPECT_EQ(0, node.GetLevelValue(-1));
  EXPECT_EQ(2, node.GetLevelValue(0));
  EXPECT_EQ(2, node.GetLevelValue(1));
  EXPECT_EQ(10, node.GetVisualLevel());
  EXPECT_EQ(10, node.GetLayoutParam());
  ASSERT_EQ(3, node.GetLayoutRulesConst().GetSize());
  EXPECT_EQ(73u, node.GetLayoutRulesConst()[0]);
  EXPECT_TRUE(node.m_iconLarge.IsEmpty());
  EXPECT_TRUE(node.m_iconSmall.IsEmpty());
  // Tool buttons and launchers are small once their button is made.
  CExtRibbonNodeToolButton tool(5);
  CExtRibbonNodeDialogLauncher launcher(6);
  for (CExtRibbonNode* pNode : {static_cast<CExtRibbonNode*>(&tool),
                                static_cast<CExtRibbonNode*>(&launcher)}) {
    EXPECT_EQ(3, pNode->GetLayoutRulesConst().GetSize());
    pNode->GetButtonRuntimeClass();
    ASSERT_EQ(1, pNode->GetLayoutRulesConst().GetSize());
    EXPECT_EQ(10u, pNode->GetLayoutRulesConst()[0]);
    EXPECT_EQ(0, pNode->GetLevelValue(1));
    EXPECT_EQ(0, pNode->GetSizeForLevel(10));
  }
  CExtRibbonNodeTabPage page;
  EXPECT_EQ(RUNTIME_CLASS(CExtRibbonButtonTabPage), page.GetButtonRuntimeClass());
  EXPECT_EQ(0, page.GetLayoutRulesConst().GetSize());
  CExtRibbonNodeFile file(9);
  EXPECT_EQ(0x100000u + 0xE00000u, file.GetRibbonStyle());
  EXPECT_EQ(CSize(350, 330), file.m_sizePopupGalleryControl);
  EXPECT_EQ(CSize(350, 330), file.m_sizePopupGalleryControlMax);
  CExtRibbonNodeGallery gallery;
  EXPECT_EQ(CSize(382, 315), gallery.m_sizePopupGalleryControl);
  EXPECT_EQ(CSize(40, 60), gallery.m_sizePopupGalleryControlMin);
  EXPECT_EQ(CSize(-1, -1), gallery.m_sizePopupGalleryControlMax);
}

TEST(RibbonNodeTest, VisualLevelChangesTheCurrentSize) {
  CExtRibbonNode node;
  const struct {
    INT nLevel;
    bool bChanged;
    INT nCurrent;
  } kSteps[] = {
      {10, false, 2}, {9, false, 2}, {8, true, 1}, {8, false, 1},
      {3, true, 0},   {0, false, 0}, {10, true, 2},
  };
  for (const auto& s : kSteps) {
    EXPECT_EQ(s.bChanged, node.SetVisualLevel(s.nLevel)) << s.nLevel;
    EXPECT_EQ(s.nLevel, node.GetVisualLevel());
    EXPECT_EQ(s.nCurrent, node.GetLevelValue(0)) << s.nLevel;
  }
  // A row-break flag that appears counts as a change.
  CExtRibbonNode flagged;
  SetRules(flagged, {NodeRule(9, 0), NodeRule(5, 0, true)});
  flagged.SetLevelValue(0, 0);
  EXPECT_FALSE(flagged.SetVisualLevel(9));
  EXPECT_TRUE(flagged.SetVisualLevel(5));
  EXPECT_TRUE(flagged.SetVisualLevel(9));
}

TEST(RibbonNodeTest, KindsAreRegisteredSerialClasses) {
  const char* kNames[] = {
      "CExtRibbonNode", "CExtRibbonNodeGroup", "CExtRibbonNodeToolGroup",
      "CExtRibbonNodeToolButton", "CExtRibbonNodeFile",
      "CExtRibbonNodeQuickAccessButtonsCollection", "CExtRibbonNodeDialogLauncher",
      "CExtRibbonNodeRightButtonsCollection", "CExtRibbonNodeTabPageCollection",
      "CExtRibbonNodeTabPage", "CExtRibbonNodeGallery"};
  for (const char* pName : kNames) {
    CRuntimeClass* pClass = CRuntimeClass::FromName(pName);
    ASSERT_TRUE(pClass != NULL) << pName;
    EXPECT_EQ(0x80000001u, pClass->m_wSchema) << pName;
    std::unique_ptr<CObject> pObject(pClass->CreateObject());
    ASSERT_TRUE(pObject != NULL) << pName;
    EXPECT_EQ(pClass, pObject->GetRuntimeClass()) << pName;
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) << pName;
    // Dynamic creation: no ids, field sizes 100, -2 and 250.
    auto* pNode = static_cast<CExtRibbonNode*>(pObject.get());
    EXPECT_EQ(0u, pNode->GetCmdId(true)) << pName;
    EXPECT_EQ(100, pNode->GetFieldWidth()) << pName;
    EXPECT_EQ(-2, pNode->GetDropDownWidth()) << pName;
    EXPECT_EQ(250, pNode->GetDropDownHeight()) << pName;
  }
  // The tool group's record names the plain node as its base.
  CExtRibbonNodeToolGroup toolGroup;
  EXPECT_FALSE(toolGroup.IsKindOf(RUNTIME_CLASS(CExtRibbonNodeGroup)));
  EXPECT_EQ(RUNTIME_CLASS(CExtRibbonButtonToolGroup), toolGroup.GetButtonRuntimeClass());
}

TEST(RibbonNodeTest, ScreenTipsByKindAndPlace) {
  CExtRibbonNodeTabPage page(1, 1, NULL, 0, _T("Page"));
  auto* pGroup = new CExtRibbonNodeGroup(2, 2, NULL, 0, _T("G&roup"));
  page.InsertChild(NULL, pGroup);
  auto* pNested = new CExtRibbonNodeGroup(3, 3, NULL, 0, _T("Nested"));
  pGroup->InsertChild(NULL, pNested);
  auto* pToolGroup = new CExtRibbonNodeToolGroup(4, 4, NULL, 0, _T("Tools"));
  page.InsertChild(NULL, pToolGroup);
  auto* pUnderTools = new CExtRibbonNodeGroup(5, 5, NULL, 0, _T("Under tools"));
  pToolGroup->InsertChild(NULL, pUnderTools);
  CExtRibbonNodeGroup orphan(6, 6, NULL, 0, _T("Orphan"));
  CExtRibbonNodeDialogLauncher launcher(7, 7, NULL, 0, _T("Launcher"));
  CExtRibbonNodeTabPageCollection pages(8, 8, NULL, 0, _T("Pages"));
  CExtRibbonNodeFile file(9);
  CExtRibbonNode plain(10, 10, NULL, 0, _T("Plain"));
  const struct {
    const char* name;
    const CExtRibbonNode* pNode;
    bool bTip;
  } kCases[] = {
      {"group in a page", pGroup, true},
      {"group in a group", pNested, false},
      // A tool group is no group for this rule.
      {"group in a tool group", pUnderTools, true},
      {"group without parent", &orphan, false},
      {"launcher", &launcher, false},
      {"collection", &pages, false},
      {"tab page", &page, false},
      {"file", &file, false},
      {"plain node", &plain, true},
  };
  for (const auto& c : kCases) {
    CString sText;
    EXPECT_EQ(c.bTip, c.pNode->GetScreenTipInfo(NULL, NULL, NULL, &sText, NULL, 0, 0)) << c.name;
  }
  CString sText;
  ASSERT_TRUE(pGroup->GetScreenTipInfo(NULL, NULL, NULL, &sText, NULL, 0, 0));
  EXPECT_STREQ("Group", sText);
  // The tip icon is the small icon (else the large one), scaled as asked.
  MakeIcon(plain.m_iconLarge, RGB(255, 0, 0));
  CExtCmdIcon tip;
  ASSERT_TRUE(plain.GetScreenTipInfo(NULL, NULL, NULL, NULL, &tip, 24, 20));
  EXPECT_EQ(CSize(24, 20), tip.GetSize());
  EXPECT_EQ(CSize(16, 16), plain.m_iconLarge.GetSize());
  EXPECT_EQ(&plain.m_iconLarge, plain.GetMenuIcon(NULL));
}

TEST(RibbonNodeTest, SelectedPageIndexStaysInsideTheChildren) {
  CExtRibbonNodeTabPageCollection pages;
  EXPECT_EQ(-1, pages.GetSelectedPageIndex());
  pages.InsertChild(NULL, new CExtRibbonNodeTabPage());
  pages.InsertChild(NULL, new CExtRibbonNodeTabPage());
  const struct {
    INT nIndex;
    INT nStored;
  } kCases[] = {{0, 0}, {1, 1}, {2, -1}, {-1, -1}, {-7, -1}, {1, 1}};
  for (const auto& c : kCases) {
    pages.SetSelectedPageIndex(c.nIndex);
    EXPECT_EQ(c.nStored, pages.GetSelectedPageIndex()) << c.nIndex;
  }
  // A copy takes the index; a copy from a node of another kind has none.
  CExtRibbonNodeTabPageCollection copy;
  copy.AssignFrom(&pages);
  EXPECT_EQ(1, copy.GetSelectedPageIndex());
  EXPECT_EQ(2, copy.GetChildCount());
  CExtRibbonNode other;
  copy.AssignFrom(&other);
  EXPECT_EQ(-1, copy.GetSelectedPageIndex());
}

TEST(RibbonNodeTest, AssignFromCopiesTheRibbonFields) {
  std::unique_ptr<CExtRibbonNode> pTree = MakeNodeTree();
  CExtRibbonNode* pCmd = static_cast<CExtRibbonNode*>(
      pTree->SearchNodeByCmdId(301, -1, true, true));
  ASSERT_TRUE(pCmd != NULL);
  CExtRibbonNode copy;
  copy.AssignFrom(pCmd);
  EXPECT_EQ(300u, copy.GetCmdId(false));
  EXPECT_EQ(7, copy.GetLevelValue(-1));
  EXPECT_EQ(5, copy.GetVisualLevel());
  EXPECT_EQ(0x12345678u, copy.GetRibbonStyle());
  ASSERT_EQ(3, copy.GetLayoutRulesConst().GetSize());
  EXPECT_EQ(NodeRule(5, 1, true), copy.GetLayoutRulesConst()[1]);
  EXPECT_EQ(CSize(32, 32), copy.m_iconLarge.GetSize());
  // From a plain command node the rules are reset.
  CExtCustomizeCmdTreeNode plain(0, 42);
  copy.AssignFrom(&plain);
  EXPECT_EQ(42u, copy.GetCmdId(false));
  EXPECT_EQ(42u, copy.GetCmdId(true));
  EXPECT_EQ(3, copy.GetLayoutRulesConst().GetSize());
  EXPECT_EQ(0x100000u, copy.GetRibbonStyle());
}

// Buttons from nodes ---------------------------------------------------------

TEST(RibbonNodeTest, ButtonTreeFollowsTheNodes) {
  CExtRibbonPage page;
  CExtRibbonNodeTabPageCollection pages;
  auto* pHome = new CExtRibbonNodeTabPage(100, 100, NULL, 0, _T("Home"));
  auto* pView = new CExtRibbonNodeTabPage(101, 101, NULL, 0, _T("View"));
  pages.InsertChild(NULL, pHome);
  pages.InsertChild(NULL, pView);
  pages.SetSelectedPageIndex(0);
  auto* pGroup = new CExtRibbonNodeGroup(200, 200, NULL, 0x40, _T("Group"));
  pHome->InsertChild(NULL, pGroup);
  // Hidden directly in the page's group: no button.
  pGroup->InsertChild(NULL, new CExtRibbonNodeDialogLauncher(201, 201, NULL, 0x400));
  auto* pNested = new CExtRibbonNodeGroup(210, 210, NULL, 0, _T("Nested"));
  pGroup->InsertChild(NULL, pNested);
  // Hidden inside a nested group whose parent button exists: a button.
  pNested->InsertChild(NULL, new CExtRibbonNodeDialogLauncher(211, 211, NULL, 0x400));
  // The children of a popup node are menu items.
  auto* pPopup = new CExtRibbonNodeGroup(220, 220, NULL, 0x8, _T("Popup"));
  pPopup->InsertChild(NULL, new CExtRibbonNodeDialogLauncher(221));
  pGroup->InsertChild(NULL, pPopup);
  pView->InsertChild(NULL, new CExtRibbonNodeGroup(300, 300));

  ASSERT_TRUE(pages.CreateButtonTree(&page, NULL, true));
  std::vector<UINT> ids;
  for (int i = 0; i < page.CountButtons(); ++i) ids.push_back(page.ButtonAt(i)->CommandId(false));
  // Children come before their parents; the unselected page has its tab only.
  const std::vector<UINT> expected = {211, 210, 220, 200, 100, 101};
  EXPECT_EQ(expected, ids);
  CExtBarButton* pGroupButton = page.ButtonAt(3);
  EXPECT_TRUE(pGroupButton->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)));
  EXPECT_EQ(pGroup, pGroupButton->CommandNode(true));
  EXPECT_EQ(pGroup, pGroupButton->CommandNode(false));
  EXPECT_EQ(pGroup, pGroupButton->GetRibbonNode());
  EXPECT_TRUE(pGroupButton->IsSplitDropDown());
  ASSERT_EQ(2, pGroupButton->GetChildCount());
  EXPECT_EQ(page.ButtonAt(1), pGroupButton->GetChild(0));
  EXPECT_EQ(page.ButtonAt(0), page.ButtonAt(1)->GetChild(0));
  EXPECT_EQ(NULL, page.ButtonAt(4)->GetParentButton());
  EXPECT_TRUE(page.ButtonAt(4)->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonTabPage)));
  // Without a parent node a tab page makes nothing.
  CExtRibbonNodeTabPage orphan(7, 7);
  EXPECT_FALSE(orphan.CreateButtonTree(&page, NULL, true));
  EXPECT_EQ(6, page.CountButtons());
  // A refused insertion answers false and leaves no dangling child.
  CExtBarButton parent(NULL, 5);
  CExtRibbonNodeGallery gallery(500, 500);
  EXPECT_TRUE(gallery.CreateButtonTree(&page, &parent, true));
  EXPECT_EQ(1, parent.GetChildCount());
  EXPECT_FALSE(gallery.CreateButtonTree(NULL, &parent, true));
  EXPECT_EQ(1, parent.GetChildCount());
  EXPECT_EQ(7, page.CountButtons());
}

// Archive --------------------------------------------------------------------

TEST(RibbonNodeArchiveTest, WholeTreeRoundTrips) {
  std::unique_ptr<CExtRibbonNode> pTree = MakeNodeTree();
  const std::vector<BYTE> bytes = StoreNode(*pTree);
  CExtRibbonNode loaded;
  ASSERT_EQ(-1, LoadFromBytes(loaded, bytes));
  const std::vector<BYTE> again = StoreNode(loaded);
  ASSERT_EQ(bytes.size(), again.size());
  // Stored again and loaded once more, the archive stays the same (the
  // images' headers are rewritten by the first load).
  CExtRibbonNode second;
  ASSERT_EQ(-1, LoadFromBytes(second, again));
  EXPECT_EQ(again, StoreNode(second));
  ASSERT_EQ(4, loaded.GetChildCount());
  auto* pPages = dynamic_cast<CExtRibbonNodeTabPageCollection*>(loaded.GetChildAt(0));
  ASSERT_TRUE(pPages != NULL);
  EXPECT_EQ(1, pPages->GetSelectedPageIndex());
  auto* pCmd = dynamic_cast<CExtRibbonNode*>(loaded.SearchNodeByCmdId(301, -1, true, true));
  ASSERT_TRUE(pCmd != NULL);
  EXPECT_EQ(CSize(16, 16), pCmd->m_iconSmall.GetSize());
  EXPECT_EQ(CSize(32, 32), pCmd->m_iconLarge.GetSize());
  EXPECT_EQ(7, pCmd->GetLevelValue(-1));
  EXPECT_EQ(1, pCmd->GetLevelValue(0));
  EXPECT_EQ(1, pCmd->GetLevelValue(1));
  EXPECT_EQ(5, pCmd->GetVisualLevel());
  EXPECT_EQ(0x12345678u, pCmd->GetRibbonStyle());
  ASSERT_EQ(3, pCmd->GetLayoutRulesConst().GetSize());
  EXPECT_EQ(NodeRule(5, 1, true), pCmd->GetLayoutRulesConst()[1]);
  auto* pGallery = dynamic_cast<CExtRibbonNodeGallery*>(loaded.SearchNodeByCmdId(500));
  ASSERT_TRUE(pGallery != NULL);
  EXPECT_EQ(CSize(211, 122), pGallery->m_sizePopupGalleryControl);
  EXPECT_TRUE(loaded.GetChildAt(1)->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeFile)));
  EXPECT_EQ(6, dynamic_cast<CExtRibbonNodeGroup*>(loaded.SearchNodeByCmdId(200))->GetLayoutParam());
}

TEST(RibbonNodeArchiveTest, DamagedArchivesLeaveTheTreeAsItWas) {
  std::unique_ptr<CExtRibbonNode> pTree = MakeNodeTree();
  const std::vector<BYTE> bytes = StoreNode(*pTree);
  // The target holds another tree, which must survive every failed load.
  CExtRibbonNodeGroup target(9, 9, NULL, 0, _T("Target"));
  target.InsertChild(NULL, new CExtRibbonNodeTabPageCollection());
  SetRules(target, {NodeRule(3, 1)});
  const std::vector<BYTE> before = StoreNode(target);
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<BYTE> cut(bytes.begin(), bytes.begin() + n);
    ASSERT_GE(LoadFromBytes(target, cut), 0) << "cut at " << n;
    ASSERT_EQ(before, StoreNode(target)) << "cut at " << n;
  }
  // A flipped byte either still reads (another value) or fails cleanly.
  int nFailed = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::vector<BYTE> flipped(bytes);
    flipped[i] ^= 0xFF;
    CExtRibbonNodeGroup probe(9, 9, NULL, 0, _T("Target"));
    probe.InsertChild(NULL, new CExtRibbonNodeTabPageCollection());
    SetRules(probe, {NodeRule(3, 1)});
    const int nCause = LoadFromBytes(probe, flipped);
    ASSERT_NE(-2, nCause) << "flip at " << i;
    if (nCause >= 0) {
      ++nFailed;
      ASSERT_EQ(before, StoreNode(probe)) << "flip at " << i;
    }
  }
  EXPECT_GT(nFailed, 0);
}

TEST(RibbonNodeArchiveTest, HugeCountsAndForeignClassesFail) {
  std::unique_ptr<CExtRibbonNode> pTree = MakeNodeTree();
  Canonicalize(*pTree);
  const std::vector<BYTE> bytes = StoreNode(*pTree);
  const std::vector<BYTE> before = StoreNode(*pTree);
  // The rule array of the Paste command, found by its words.
  const DWORD rules[] = {NodeRule(9, 2), NodeRule(5, 1, true), NodeRule(2, 0)};
  const size_t nRules = Find(bytes, rules, sizeof(rules));
  ASSERT_NE(size_t(-1), nRules);
  // The root's child count precedes the first child's new class record.
  const char* pFirstChild = "CExtRibbonNodeTabPageCollection";
  const size_t nName = Find(bytes, pFirstChild, std::strlen(pFirstChild));
  ASSERT_NE(size_t(-1), nName);
  const size_t nChildCount = nName - 6 - 4;
  {
    DWORD dw = 0;
    std::memcpy(&dw, bytes.data() + nChildCount, 4);
    ASSERT_EQ(4u, dw);
  }
  struct Mutation {
    const char* name;
    size_t pos;
    DWORD value;
  } kMutations[] = {
      {"rule count", nRules - 4, 0x7FFFFFFF},
      {"rule count max", nRules - 4, 0xFFFFFFFF},
      {"child count", nChildCount, 0x40000000},
      {"child count max", nChildCount, 0xFFFFFFFF},
  };
  for (const auto& m : kMutations) {
    std::vector<BYTE> mutated(bytes);
    PutDword(mutated, m.pos, m.value);
    // The count runs into the following data, which may read as anything.
    EXPECT_GE(LoadFromBytes(*pTree, mutated), 0) << m.name;
    EXPECT_EQ(before, StoreNode(*pTree)) << m.name;
  }
  // A child's class reference naming a serial class that is no command
  // node, or a class nobody registered.
  const char* kForeign[] = {"CTestNotACommandNode", "CExtRibbonNodeUnknown"};
  for (const char* pForeign : kForeign) {
    std::vector<BYTE> mutated(bytes.begin(), bytes.begin() + nName - 2);
    const WORD wLength = WORD(std::strlen(pForeign));
    mutated.push_back(BYTE(wLength & 0xFF));
    mutated.push_back(BYTE(wLength >> 8));
    mutated.insert(mutated.end(), pForeign, pForeign + wLength);
    mutated.insert(mutated.end(), bytes.begin() + nName + std::strlen(pFirstChild), bytes.end());
    EXPECT_EQ(CArchiveException::badClass, LoadFromBytes(*pTree, mutated)) << pForeign;
    EXPECT_EQ(before, StoreNode(*pTree)) << pForeign;
  }
  // An object read as a ribbon node that is only a command node.
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    CExtCustomizeCmdTreeNode plain(1, 1);
    ar << &plain;
    ar.Close();
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  bool bThrown = false;
  try {
    CExtRibbonNode* pNode = NULL;
    ar >> pNode;
    delete pNode;
  } catch (CArchiveException* e) {
    bThrown = e->m_cause == CArchiveException::badClass;
    e->Delete();
  }
  ar.Abort();
  EXPECT_TRUE(bThrown);
}

TEST(RibbonNodeArchiveTest, ChainsDeeperThanTheLimitAreRefusedOnAnyThreadAndAtTheLimitLoad) {
  const int kLimit = CExtCustomizeCmdTreeNode::ARCHIVE_DEPTH_LIMIT;
  const std::vector<BYTE> atLimit = node_chain::ChainArchive(RUNTIME_CLASS(CExtRibbonNode), kLimit);
  const std::vector<BYTE> overLimit = node_chain::ChainArchive(RUNTIME_CLASS(CExtRibbonNode), kLimit + 1);
  const std::vector<BYTE> hostile = node_chain::ChainArchive(RUNTIME_CLASS(CExtRibbonNodeGroup), 20000);
  // Each thread loads into a tree of its own, which the refused loads must
  // leave as it was; the chain at the limit then stores as it was read.
  struct Outcome {
    int nOver = 0, nHostile = 0, nAtLimit = 0, nDepth = 0;
    bool bOverUnchanged = false, bHostileUnchanged = false, bAtLimitSavesSame = false;
  };
  auto Run = [&](Outcome& out) {
    std::unique_ptr<CExtRibbonNode> pTarget = MakeNodeTree();
    Canonicalize(*pTarget);
    const std::vector<BYTE> before = StoreNode(*pTarget);
    out.nOver = LoadFromBytes(*pTarget, overLimit);
    out.bOverUnchanged = StoreNode(*pTarget) == before;
    out.nHostile = LoadFromBytes(*pTarget, hostile);
    out.bHostileUnchanged = StoreNode(*pTarget) == before;
    out.nAtLimit = LoadFromBytes(*pTarget, atLimit);
    out.nDepth = node_chain::ChainDepth(*pTarget);
    out.bAtLimitSavesSame = StoreNode(*pTarget) == atLimit;
  };
  Outcome onMain, onWorker;
  Run(onMain);
  ASSERT_TRUE(node_chain::RunOnSmallStack(64 * 1024, [&] { Run(onWorker); }));
  for (const Outcome* p : {&onMain, &onWorker}) {
    SCOPED_TRACE(p == &onMain ? "main thread" : "worker thread");
    EXPECT_EQ(CArchiveException::genericException, p->nOver);
    EXPECT_TRUE(p->bOverUnchanged);
    EXPECT_EQ(CArchiveException::genericException, p->nHostile);
    EXPECT_TRUE(p->bHostileUnchanged);
    EXPECT_EQ(-1, p->nAtLimit);
    EXPECT_EQ(kLimit, p->nDepth);
    EXPECT_TRUE(p->bAtLimitSavesSame);
  }
}
