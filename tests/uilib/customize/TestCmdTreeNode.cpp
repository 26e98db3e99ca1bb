// The command-tree node as menus build from it: children it owns, where an
// insertion goes, index errors, and the text fall-backs; and the site's
// field-text default.

#include <gtest/gtest.h>

#include <string>

#include "classlib/CException.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"

namespace {

typedef CExtCustomizeCmdTreeNode Node;

// Counts the nodes deleted.
class CountedNode : public Node {
 public:
  explicit CountedNode(UINT nCmdID, int* pnDeleted) : Node(nCmdID, nCmdID), m_pnDeleted(pnDeleted) {}
  ~CountedNode() override { ++*m_pnDeleted; }

 private:
  int* m_pnDeleted;
};

class InsertCountingSite : public CExtCustomizeSite {
 public:
  void OnNodeInserted(Node* pParent) override {
    ++m_nInserted;
    m_pLastParent = pParent;
  }
  int m_nInserted = 0;
  Node* m_pLastParent = NULL;
};

std::string Ids(const Node& node) {
  std::string s;
  for (int i = 0; i < node.GetChildCount(); ++i)
    s += std::to_string(node.GetChildAt(i)->GetCmdId()) + " ";
  return s;
}

}  // namespace

TEST(CmdTreeNode, InsertionsGoWhereAskedAndTheParentOwnsItsChildren) {
  int nDeleted = 0;
  {
    Node root;
    InsertCountingSite site;
    root.InsertChildAt(&site, new CountedNode(1, &nDeleted));
    root.InsertChildAt(NULL, new CountedNode(2, &nDeleted), 99);  // past the end: appended
    root.InsertChildAt(NULL, new CountedNode(3, &nDeleted), 0);
    root.InsertChildAt(NULL, new CountedNode(4, &nDeleted), -1);
    EXPECT_EQ("3 1 2 4 ", Ids(root));
    EXPECT_NE(0u, root.GetFlags() & Node::FLAG_CONTAINER);
    EXPECT_EQ(1, site.m_nInserted);
    EXPECT_EQ(&root, site.m_pLastParent);
    Node* pFirst = root.GetChildAt(1);
    EXPECT_EQ(&root, pFirst->GetParentNode());
    EXPECT_EQ(1, root.GetChildIndex(pFirst));
    Node stranger(9, 9);
    EXPECT_EQ(-1, root.GetChildIndex(&stranger));
    EXPECT_EQ(-1, root.GetChildIndex(NULL));

    for (int nIndex : {-1, 4}) {
      bool bInvalidArgument = false;
      try {
        root.GetChildAt(nIndex);
      } catch (CException* e) {
        bInvalidArgument = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException)) != FALSE;
        e->Delete();
      }
      EXPECT_TRUE(bInvalidArgument) << nIndex;
    }

    EXPECT_EQ(2, root.RemoveChildren(1, 2));
    EXPECT_EQ(2, nDeleted);
    EXPECT_EQ("3 4 ", Ids(root));
    Node empty;
    EXPECT_EQ(0, empty.RemoveChildren(0, -1));
    // A child's own children go with it.
    root.GetChildAt(0)->InsertChildAt(NULL, new CountedNode(5, &nDeleted));
  }
  EXPECT_EQ(5, nDeleted);
}

TEST(CmdTreeNode, TextsFallBackFromTheNodeToItsCommand) {
  CExtCmdItem cmd(100);
  cmd.m_sMenuText = "Cmd menu";
  cmd.m_sToolbarText = "Cmd tool";
  Node node(100, 100);
  EXPECT_EQ("", std::string(node.GetMenuText()));
  EXPECT_EQ("Cmd menu", std::string(node.GetMenuText(&cmd)));
  EXPECT_EQ("Cmd tool", std::string(node.GetToolbarText(&cmd)));
  node.SetToolbarText("Own tool");
  EXPECT_EQ("Own tool", std::string(node.GetMenuText(&cmd)));
  node.SetMenuText("Own menu");
  EXPECT_EQ("Own menu", std::string(node.GetMenuText(&cmd)));
  EXPECT_EQ("Own tool", std::string(node.GetToolbarText(&cmd)));
  node.SetMenuText(NULL);
  EXPECT_EQ("Own tool", std::string(node.GetMenuText()));
  EXPECT_EQ(100, node.GetFieldWidth());
  EXPECT_EQ(-2, node.GetDropDownWidth());
  EXPECT_EQ(250, node.GetDropDownHeight());
}

TEST(CmdTreeNode, SiteDefaultsStoreFieldTextAndMakeASwatchIcon) {
  CExtCustomizeSite site;
  Node node(100, 100, NULL, Node::FLAG_TEXT_FIELD);
  site.SetFieldText(NULL, &node, node.GetFieldText(), "typed");
  EXPECT_EQ("typed", std::string(node.GetFieldText()));
  site.SetFieldText(NULL, &node, node.GetFieldText(), NULL);
  EXPECT_EQ("", std::string(node.GetFieldText()));
  EXPECT_TRUE(site.VerifyFieldText(NULL, &node, "a", "b"));
  EXPECT_EQ(CSize(2, 1), site.GetListItemTextMargins(NULL, &node));
  CExtCmdIcon icon;
  site.MakeColorItemIcon(NULL, &node, RGB(255, 0, 0), icon);
  EXPECT_EQ(CSize(16, 16), icon.GetSize());
}
