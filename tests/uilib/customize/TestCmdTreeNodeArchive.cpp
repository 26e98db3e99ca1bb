// Command-tree nodes as the customization state keeps them: the archive
// form with derived node classes, damaged archives from outside, copies,
// building from a menu, swaps, searches and the icons per display style.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "tests/uilib/customize/NodeChainArchive.h"

// Serial classes stand outside the unnamed namespace: their archive
// operators are declared as friends.
// A derived node class with a field of its own.
class CTestKindNode : public CExtCustomizeCmdTreeNode {
  DECLARE_SERIAL(CTestKindNode)

 public:
  CTestKindNode() : m_nExtra(0) {}
  void Serialize(CArchive& ar) override {
    CExtCustomizeCmdTreeNode::Serialize(ar);
    if (ar.IsStoring())
      ar << DWORD(m_nExtra);
    else {
      DWORD dw = 0;
      ar >> dw;
      m_nExtra = int(dw);
    }
  }
  int m_nExtra;
};
IMPLEMENT_SERIAL(CTestKindNode, CExtCustomizeCmdTreeNode, 1)

// A node that notes how deep into the stack its Serialize runs.
class CStackProbeNode : public CExtCustomizeCmdTreeNode {
  DECLARE_SERIAL(CStackProbeNode)

 public:
  void Serialize(CArchive& ar) override {
    char cHere = 0;
    if (s_pLowest == NULL || &cHere < s_pLowest) s_pLowest = &cHere;
    CExtCustomizeCmdTreeNode::Serialize(ar);
  }
  static thread_local const char* s_pLowest;
};
IMPLEMENT_SERIAL(CStackProbeNode, CExtCustomizeCmdTreeNode, 1)
thread_local const char* CStackProbeNode::s_pLowest = NULL;

// A serializable class that is no node.
class CNotANode : public CObject {
  DECLARE_SERIAL(CNotANode)
};
IMPLEMENT_SERIAL(CNotANode, CObject, 1)

namespace {

typedef CExtCustomizeCmdTreeNode Node;


std::vector<BYTE> StoreToBytes(Node& node) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    node.Serialize(ar);
    ar.Close();
  }
  const ULONGLONG n = file.GetLength();
  std::vector<BYTE> bytes(static_cast<size_t>(n));
  file.SeekToBegin();
  file.Read(bytes.data(), UINT(n));
  return bytes;
}

// Loads the bytes into the node; true on success, false when a class-library
// exception was raised. Anything else escapes and fails the test.
bool LoadFromBytes(Node& node, const std::vector<BYTE>& bytes) {
  std::vector<BYTE> copy(bytes);
  CMemFile file(copy.empty() ? NULL : copy.data(), UINT(copy.size()));
  try {
    CArchive ar(&file, CArchive::load);
    node.Serialize(ar);
    ar.Close();
    return true;
  } catch (CException* e) {
    e->Delete();
    return false;
  }
}

// root(1) { A(10, group, texts), derived(20, extra 7) { C(30) }, D(40) }
void BuildTree(Node& root) {
  Node* pA = new Node(10, 11, NULL, Node::FLAG_BEGIN_GROUP | 2, "tb A", "menu A", "name A", 0x55);
  pA->SetAuxText("aux");
  pA->SetAuxText2("aux2");
  pA->GetFieldText() = "field";
  root.InsertChildAt(NULL, pA);
  CTestKindNode* pDerived = new CTestKindNode;
  pDerived->SetCmdId(20, false);
  pDerived->m_nExtra = 7;
  pDerived->InsertChildAt(NULL, new Node(30, 30));
  root.InsertChildAt(NULL, pDerived);
  root.InsertChildAt(NULL, new Node(40, 40, NULL, 0, NULL, NULL, NULL, 0, NULL, 150, 80, 300));
}

std::string Shape(const Node& node) {
  std::string s = std::to_string(node.GetCmdId(false)) + "/" + std::to_string(node.GetCmdId(true));
  if (node.IsKindOf(RUNTIME_CLASS(CTestKindNode)))
    s += "*" + std::to_string(static_cast<const CTestKindNode&>(node).m_nExtra);
  if (node.GetChildCount() > 0) {
    s += "{";
    for (int i = 0; i < node.GetChildCount(); ++i) s += Shape(*node.GetChildAt(i)) + " ";
    s += "}";
  }
  return s;
}

}  // namespace

TEST(CmdTreeNodeArchive, TreesComeBackWithTheirClassesAndEveryField) {
  Node root(1, 1);
  BuildTree(root);
  const std::vector<BYTE> bytes = StoreToBytes(root);
  Node loaded(99, 99);
  loaded.InsertChildAt(NULL, new Node(98, 98));
  ASSERT_TRUE(LoadFromBytes(loaded, bytes));
  EXPECT_EQ(Shape(root), Shape(loaded));
  EXPECT_EQ("1/1{10/11 20/20*7{30/30 } 40/40 }", Shape(loaded));
  const Node* pA = loaded.GetChildAt(0);
  EXPECT_EQ(&loaded, pA->GetParentNode());
  EXPECT_EQ(DWORD(Node::FLAG_BEGIN_GROUP | 2), pA->GetFlags());
  EXPECT_STREQ("tb A", pA->GetToolbarText(NULL, true));
  EXPECT_STREQ("menu A", pA->GetMenuText());
  EXPECT_STREQ("name A", pA->GetNameText());
  EXPECT_STREQ("aux", pA->GetAuxText());
  EXPECT_STREQ("aux2", pA->GetAuxText2());
  EXPECT_STREQ("field", pA->GetFieldText());
  EXPECT_EQ(DWORD(0x55), pA->GetUserData());
  const Node* pD = loaded.GetChildAt(2);
  EXPECT_EQ(150, pD->GetFieldWidth());
  EXPECT_EQ(80, pD->GetDropDownWidth());
  EXPECT_EQ(300, pD->GetDropDownHeight());
  EXPECT_EQ(bytes, StoreToBytes(loaded)) << "stored again, byte for byte";

  // A child count of 0 empties a node that had children.
  Node empty(5, 5);
  Node full(6, 6);
  full.InsertChildAt(NULL, new Node(7, 7));
  ASSERT_TRUE(LoadFromBytes(full, StoreToBytes(empty)));
  EXPECT_EQ(0, full.GetChildCount());

  // The deep copy keeps the classes.
  Node* pCopy = Node::CloneBySerialization(&root);
  ASSERT_NE(nullptr, pCopy);
  EXPECT_EQ(Shape(root), Shape(*pCopy));
  delete pCopy;
}

TEST(CmdTreeNodeArchive, DamagedArchivesRaiseAnArchiveErrorAndLeaveTheNodeAsItWas) {
  Node root(1, 1);
  BuildTree(root);
  const std::vector<BYTE> good = StoreToBytes(root);
  Node target(2, 2);
  target.InsertChildAt(NULL, new Node(3, 3));
  const std::vector<BYTE> before = StoreToBytes(target);

  // Every truncation.
  for (size_t n = 0; n < good.size(); ++n) {
    std::vector<BYTE> cut(good.begin(), good.begin() + n);
    EXPECT_FALSE(LoadFromBytes(target, cut)) << n;
    ASSERT_EQ(before, StoreToBytes(target)) << "truncated at " << n;
  }
  // Every byte flipped: loading either works or fails cleanly; a failure
  // leaves the node as it was.
  for (size_t i = 0; i < good.size(); ++i) {
    std::vector<BYTE> flipped(good);
    flipped[i] ^= 0xFF;
    Node probe(2, 2);
    probe.InsertChildAt(NULL, new Node(3, 3));
    if (!LoadFromBytes(probe, flipped)) {
      EXPECT_EQ(before, StoreToBytes(probe)) << "flipped at " << i;
    }
  }

  // A child of another class, of an unknown class, and a huge child count.
  auto Handmade = [](DWORD dwCount, bool bOtherClass) {
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ar << DWORD(1) << DWORD(1) << DWORD(0);
      for (int i = 0; i < 5; ++i) ar << CString("t");
      ar << DWORD(0) << DWORD(100) << DWORD(-2) << DWORD(250) << CString("f") << dwCount;
      if (bOtherClass) ar.WriteClass(RUNTIME_CLASS(CNotANode));
      ar.Close();
    }
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
  };
  std::vector<BYTE> other = Handmade(1, true);
  EXPECT_FALSE(LoadFromBytes(target, other));
  EXPECT_EQ(before, StoreToBytes(target));
  const std::string name = "CNotANode";
  auto it = std::search(other.begin(), other.end(), name.begin(), name.end());
  ASSERT_NE(other.end(), it);
  *(it + 4) = 'X';  // "CNotAXode": no such class
  EXPECT_FALSE(LoadFromBytes(target, other));
  EXPECT_EQ(before, StoreToBytes(target));
  EXPECT_FALSE(LoadFromBytes(target, Handmade(0x7FFFFFFF, false)));
  EXPECT_EQ(before, StoreToBytes(target));
}

TEST(CmdTreeNode, ClonesLeaveTheAuxTextsOutAndAssigningCopiesThem) {
  Node root(1, 1);
  BuildTree(root);
  Node* pA = root.GetChildAt(0);
  std::unique_ptr<Node> pClone(pA->CloneNode(NULL, false));
  EXPECT_EQ(pA->GetFlags(), pClone->GetFlags());
  EXPECT_STREQ("name A", pClone->GetNameText());
  EXPECT_STREQ("", pClone->GetAuxText());
  EXPECT_STREQ("", pClone->GetFieldText());
  EXPECT_EQ(nullptr, pClone->GetParentNode());
  Node assigned(5, 5);
  assigned.InsertChildAt(NULL, new Node(6, 6));
  assigned.AssignFrom(&root);
  EXPECT_EQ(Shape(root), "1/1{10/11 20/20*7{30/30 } 40/40 }");
  EXPECT_EQ(Shape(root), Shape(assigned));
  EXPECT_STREQ("aux", assigned.GetChildAt(0)->GetAuxText());
  EXPECT_STREQ("field", assigned.GetChildAt(0)->GetFieldText());
  std::unique_ptr<Node> pDeep(root.CloneNode(NULL, true));
  EXPECT_EQ("1/1{10/11 20/20{30/30 } 40/40 }", Shape(*pDeep)) << "clones are plain nodes";
}

TEST(CmdTreeNode, SwapsKeepMaskedFlagsAtTheirPlacesAndSearchesFindByIdAndText) {
  Node root(1, 1);
  root.InsertChildAt(NULL, new Node(10, 10, NULL, Node::FLAG_BEGIN_GROUP, "A"));
  root.InsertChildAt(NULL, new Node(20, 20, NULL, 0, "B"));
  root.InsertChildAt(NULL, new Node(30, 30, NULL, 0, "C"));
  root.SwapChildren(0, 2, Node::FLAG_BEGIN_GROUP);
  EXPECT_EQ(30u, root.GetChildAt(0)->GetCmdId());
  EXPECT_NE(0u, root.GetChildAt(0)->GetFlags() & Node::FLAG_BEGIN_GROUP);
  EXPECT_EQ(0u, root.GetChildAt(2)->GetFlags() & Node::FLAG_BEGIN_GROUP);
  EXPECT_THROW(root.SwapChildren(0, 3), CInvalidArgException*);

  EXPECT_EQ(1, root.FindChildByTextForward("B"));
  EXPECT_EQ(-1, root.FindChildByTextForward("B", 0, 1));
  EXPECT_EQ(0, root.FindChildByCmdIdBackward(30, 2));
  EXPECT_EQ(2, root.FindChildByCmdIdForward(10));
  root.GetChildAt(1)->InsertChildAt(NULL, new Node(50, 50));
  Node* pDeep = root.SearchNodeByCmdId(50);
  ASSERT_NE(nullptr, pDeep);
  EXPECT_EQ(0, pDeep->GetOwnIndex());
  EXPECT_TRUE(root.IsAncestorOf(pDeep));
  EXPECT_FALSE(pDeep->IsAncestorOf(&root));
  EXPECT_EQ(1, root.RemoveChildrenByCmdRange(45, 55, true, true));
  EXPECT_EQ(nullptr, root.SearchNodeByCmdId(50));
  root.GetChildAt(1)->RemoveFromParent(true);
  EXPECT_EQ(2, root.GetChildCount());
  EXPECT_EQ(0u, root.GetChildAt(1)->GetFlags() & Node::FLAG_BEGIN_GROUP);
}

TEST(CmdTreeNode, DisplayStylesChooseBetweenIconAndText) {
  CExtCmdIcon icon;
  std::vector<DWORD> bits(16 * 16, 0xFF102030u);
  HBITMAP hBmp = ::CreateBitmap(16, 16, 1, 32, bits.data());
  icon.AssignFromBitmapHandle(hBmp, COLORREF(-1), NULL, false);
  ::DeleteObject(hBmp);
  const struct {
    DWORD dwStyle;
    bool bIcon;
    const char* text;
  } rows[] = {{0, true, ""}, {1, true, ""}, {2, false, "Bold"}, {3, true, "Bold"}};
  for (const auto& row : rows) {
    Node node(10, 10, NULL, row.dwStyle, "Bold", NULL, NULL, 0, &icon);
    EXPECT_EQ(row.bIcon, node.GetToolbarIcon(NULL) != NULL) << row.dwStyle;
    EXPECT_STREQ(row.text, node.GetToolbarText()) << row.dwStyle;
    EXPECT_EQ(row.bIcon, node.HasToolbarImage(NULL)) << row.dwStyle;
  }
  Node field(10, 10, NULL, Node::FLAG_TEXT_FIELD, NULL, NULL, NULL, 0, &icon);
  EXPECT_FALSE(field.HasToolbarImage(NULL)) << "fields have no image";
}

TEST(CmdTreeNode, MenusBecomeTreesWithGroupsAndPopups) {
  testing_support::TestWindow frame;
  static const char kProfile[] = "cmd-tree-build-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, frame.hwnd()));
  HMENU hSub = ::CreatePopupMenu();
  ::AppendMenuA(hSub, MF_STRING, 0x7103, "Inner");
  HMENU hMenu = ::CreatePopupMenu();
  ::AppendMenuA(hMenu, MF_SEPARATOR, 0, NULL);
  ::AppendMenuA(hMenu, MF_STRING, 0x7101, "&Open\tCtrl+O");
  ::AppendMenuA(hMenu, MF_SEPARATOR, 0, NULL);
  ::AppendMenuA(hMenu, MF_SEPARATOR, 0, NULL);
  ::AppendMenuA(hMenu, MF_STRING, 0x7102, "Save");
  ::AppendMenuA(hMenu, MF_POPUP, UINT_PTR(hSub), "More");
  CWnd* pFrame = CWnd::FromHandle(frame.hwnd());
  Node root(0, 0);
  root.InsertChildAt(NULL, new Node(1, 1));
  ASSERT_TRUE(root.BuildFromMenu(pFrame, NULL, hMenu));
  ASSERT_EQ(3, root.GetChildCount());
  const Node* pOpen = root.GetChildAt(0);
  EXPECT_EQ(0x7101u, pOpen->GetCmdId());
  EXPECT_STREQ("&Open", pOpen->GetMenuText());
  EXPECT_EQ(0u, pOpen->GetFlags() & Node::FLAG_BEGIN_GROUP) << "a leading separator makes no group";
  EXPECT_NE(0u, root.GetChildAt(1)->GetFlags() & Node::FLAG_BEGIN_GROUP) << "two make one group";
  const Node* pMore = root.GetChildAt(2);
  EXPECT_NE(0u, pMore->GetFlags() & Node::FLAG_POPUP);
  EXPECT_STREQ("More", pMore->GetMenuText());
  ASSERT_EQ(1, pMore->GetChildCount());
  EXPECT_EQ(0x7103u, pMore->GetChildAt(0)->GetCmdId());
  const CExtCmdItem* pPopupCmd = g_CmdManager->FindCommand(kProfile, pMore->GetCmdId());
  ASSERT_NE(nullptr, pPopupCmd) << "the popup got a command of its own";
  EXPECT_NE(0u, pPopupCmd->m_dwStateFlags & 0x100);
  // A command item without a valid id fails the build.
  HMENU hBad = ::CreatePopupMenu();
  ::AppendMenuA(hBad, MF_STRING, 0, "No id");
  EXPECT_FALSE(root.BuildFromMenu(pFrame, NULL, hBad));
  ::DestroyMenu(hBad);
  ::DestroyMenu(hMenu);
  g_CmdManager->DeleteProfile(kProfile);
}

TEST(CmdTreeNodeArchive, TreesDeeperThanTheLimitAreRefusedOnAnyThreadAndAtTheLimitLoad) {
  const int kLimit = Node::ARCHIVE_DEPTH_LIMIT;
  const std::vector<BYTE> atLimit = node_chain::ChainArchive(RUNTIME_CLASS(CExtCustomizeCmdTreeNode), kLimit);
  const std::vector<BYTE> overLimit = node_chain::ChainArchive(RUNTIME_CLASS(CExtCustomizeCmdTreeNode), kLimit + 1);
  // Deep enough to exhaust the stack when every level was entered.
  const std::vector<BYTE> hostile = node_chain::ChainArchive(RUNTIME_CLASS(CTestKindNode), 20000);

  // Run on the main thread, then on a worker thread that asks for a stack of
  // 64 KB (it gets the least the platform gives a thread); each case loads
  // into a node that holds a tree of its own.
  struct Outcome {
    bool bAtLimitLoaded = false, bAtLimitSavesSame = false;
    int nDepth = 0;
    bool bOverRefused = false, bOverUnchanged = false, bHostileRefused = false, bHostileUnchanged = false;
  };
  auto Run = [&](Outcome& out) {
    Node target(2, 2);
    BuildTree(target);
    const std::vector<BYTE> before = StoreToBytes(target);
    out.bOverRefused = !LoadFromBytes(target, overLimit);
    out.bOverUnchanged = StoreToBytes(target) == before;
    out.bHostileRefused = !LoadFromBytes(target, hostile);
    out.bHostileUnchanged = StoreToBytes(target) == before;
    out.bAtLimitLoaded = LoadFromBytes(target, atLimit);
    out.nDepth = node_chain::ChainDepth(target);
    out.bAtLimitSavesSame = StoreToBytes(target) == atLimit;
  };
  Outcome onMain, onWorker;
  Run(onMain);
  // The stack a load at the limit takes, from the root's Serialize to the
  // deepest level's: well inside the smallest stack a thread is given.
  size_t cbStack = 0;
  ASSERT_TRUE(node_chain::RunOnSmallStack(64 * 1024, [&] {
    Run(onWorker);
    const std::vector<BYTE> probes = node_chain::ChainArchive(RUNTIME_CLASS(CStackProbeNode), kLimit);
    char cTop = 0;
    CStackProbeNode::s_pLowest = NULL;
    CStackProbeNode probe;
    if (LoadFromBytes(probe, probes) && CStackProbeNode::s_pLowest != NULL)
      cbStack = size_t(&cTop - CStackProbeNode::s_pLowest);
  }));
  // A quarter of the smallest stack a thread gets here (1 MB: the platform
  // layer rounds a smaller reservation up to it).
  EXPECT_GT(cbStack, 0u);
  EXPECT_LT(cbStack, size_t(256 * 1024)) << "bytes of stack a load at the limit takes";
  for (const Outcome* p : {&onMain, &onWorker}) {
    const char* where = p == &onMain ? "main thread" : "worker thread";
    EXPECT_TRUE(p->bOverRefused) << where;
    EXPECT_TRUE(p->bOverUnchanged) << where;
    EXPECT_TRUE(p->bHostileRefused) << where;
    EXPECT_TRUE(p->bHostileUnchanged) << where;
    EXPECT_TRUE(p->bAtLimitLoaded) << where;
    EXPECT_EQ(kLimit, p->nDepth) << where;
    EXPECT_TRUE(p->bAtLimitSavesSame) << where;
  }

  // A tree grown past the limit in memory is not stored either: no archive
  // is written that a load would refuse.
  Node root(1, 1);
  Node* pLast = &root;
  for (int i = 1; i <= kLimit; ++i) {
    Node* pChild = new Node(UINT(i), UINT(i));
    pLast->InsertChildAt(NULL, pChild);
    pLast = pChild;
  }
  bool bRefused = false;
  try {
    StoreToBytes(root);
  } catch (CArchiveException* e) {
    bRefused = true;
    e->Delete();
  }
  EXPECT_TRUE(bRefused);
}
