// Buttons the site makes from command nodes without a node of an initial
// tree to stand for: one for a command out of the command list, for a
// button dropped earlier and moved now, or rebuilt from a user bar's tree,
// has its own node as its basic node, so that customize mode lets it be
// selected, dragged and edited, and the next drop beside it lands in the
// bar's tree where its button stands.
#include <gtest/gtest.h>

#include <vector>

#include "tests/uilib/customize/CustomizeFixtures.h"
#include "tests/uilib/customize/CustomizeTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

using customize_fixtures::CustomizeWorld;
using customize_tests::ChildIds;
using Site = CExtCustomizeSite;

// The commands of the bar's node buttons, in order: what its tree should
// hold.
std::vector<UINT> NodeButtonCommands(CExtToolControlBar* pBar) {
  std::vector<UINT> ids;
  for (int i = 0; i < pBar->CountButtons(); ++i) {
    CExtBarButton* pTBB = pBar->ButtonAt(i);
    if (pTBB != pBar->GetChevronButton() && !pTBB->IsSeparatorItem()) ids.push_back(pTBB->CommandId());
  }
  return ids;
}

}  // namespace

TEST(CustomizeNodeButton, AButtonOfADroppedCommandHasANodeOfItsOwnThroughDropsAndMoves) {
  CustomizeWorld world(Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  Site& site = *world.m_pSite;
  CExtToolControlBar* pBar = world.m_pBar;
  CExtCustomizeCmdTreeNode* pTree = NULL;
  ASSERT_TRUE(site.GetBarInfo(pBar, &pTree, NULL));
  ASSERT_EQ((std::vector<UINT>{CustomizeWorld::kA, CustomizeWorld::kB}), ChildIds(pTree));

  // C out of the command list (a drag that carries no basic node), dropped
  // before A.
  CExtCustomizeCmdTreeNode listC(CustomizeWorld::kC, CustomizeWorld::kC);
  Site::CCmdDragInfo dragC(NULL, &listC);
  ASSERT_TRUE(site.InsertNodeIntoBar(dragC, pBar, 0, false));
  CExtBarButton* pC = pBar->ButtonAt(0);
  ASSERT_EQ(CustomizeWorld::kC, pC->CommandId());
  EXPECT_NE(nullptr, pC->CommandNode(true)) << "the dropped button has a basic node";
  EXPECT_EQ(pC->CommandNode(false), pC->CommandNode(true)) << "its own";
  EXPECT_TRUE(pC->IsCustomizable());

  // D out of the list, dropped after C: the tree holds it between C and A.
  CExtCustomizeCmdTreeNode listD(CustomizeWorld::kD, CustomizeWorld::kD);
  Site::CCmdDragInfo dragD(NULL, &listD);
  ASSERT_TRUE(site.InsertNodeIntoBar(dragD, pBar, 1, false));
  EXPECT_EQ(NodeButtonCommands(pBar), ChildIds(pTree)) << "the tree in the order of the buttons";

  // C moved behind B: its copy goes in and C goes out with its node, as a
  // move does. The copy keeps a basic node of its own.
  const int nEnd = pBar->CountButtons() - (pBar->GetChevronButton() != NULL ? 1 : 0);
  Site::CCmdDragInfo moveC(pC->CommandNode(true), pC->CommandNode(false));
  ASSERT_TRUE(site.InsertNodeIntoBar(moveC, pBar, nEnd, false));
  pC->CommandNode(false)->RemoveFromParent();
  pBar->DeleteButtonAt(pBar->FindButtonIndex(pC), true);
  const int nMoved = pBar->FindButtonByCommand(CustomizeWorld::kC);
  ASSERT_GE(nMoved, 0);
  CExtBarButton* pMoved = pBar->ButtonAt(nMoved);
  EXPECT_NE(nullptr, pMoved->CommandNode(true)) << "the moved button still has a basic node";
  EXPECT_EQ(pMoved->CommandNode(false), pMoved->CommandNode(true));
  EXPECT_EQ(NodeButtonCommands(pBar), ChildIds(pTree));
  EXPECT_EQ((std::vector<UINT>{CustomizeWorld::kD, CustomizeWorld::kA, CustomizeWorld::kB, CustomizeWorld::kC}),
            ChildIds(pTree));
}

TEST(CustomizeNodeButton, AUserBarsButtonsRebuiltFromItsTreeByResetHaveTheirNodesAsBasicNodes) {
  CustomizeWorld world(Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE | Site::OPTION_USER_TOOLBARS);
  ASSERT_TRUE(world.m_bOk);
  Site& site = *world.m_pSite;
  CExtToolControlBar* pUser = site.CreateUserToolbar("Mine", CustomizeWorld::kBarID + 7);
  ASSERT_NE(nullptr, pUser);
  for (UINT nID : {CustomizeWorld::kC, CustomizeWorld::kD}) {
    CExtCustomizeCmdTreeNode fromList(nID, nID);
    Site::CCmdDragInfo drag(NULL, &fromList);
    ASSERT_TRUE(site.InsertNodeIntoBar(drag, pUser, pUser->CountButtons(), false));
  }
  // Reset rebuilds a user bar's buttons from its tree.
  ASSERT_TRUE(site.ResetBar(pUser, true));
  ASSERT_EQ((std::vector<UINT>{CustomizeWorld::kC, CustomizeWorld::kD}), NodeButtonCommands(pUser));
  for (int i = 0; i < pUser->CountButtons(); ++i) {
    CExtBarButton* pTBB = pUser->ButtonAt(i);
    if (pTBB == pUser->GetChevronButton()) continue;
    EXPECT_NE(nullptr, pTBB->CommandNode(true)) << "button " << i;
    EXPECT_EQ(pTBB->CommandNode(false), pTBB->CommandNode(true)) << "button " << i;
  }
}
