// Ribbon buttons answer from their node: size, caption, icons, drop-down
// part; the fixed answers of tabs, launchers, the File and the quick access
// buttons; the painter's ribbon values in every look.

#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"

#include "tests/support/TestSupport.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <gtest/gtest.h>

#include <memory>

using ribbon_tests::MakeIcon;

namespace {

void Bind(CExtBarButton& button, CExtCustomizeCmdTreeNode* pNode) {
  button.AssignBasicNode(pNode);
  button.AssignActiveNode(pNode);
}

}  // namespace

TEST(RibbonButtonTest, SizeCaptionAndDropDownFollowTheNode) {
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  CExtRibbonNode node(5, 5, NULL, 0, _T("Paste"));
  CExtRibbonButton button(NULL, 5);
  EXPECT_EQ(2, button.GetRibbonLevelValue(0));  // no node
  Bind(button, &node);
  button.PlaceAt(CRect(10, 20, 60, 86));
  const struct {
    INT nVisualLevel;
    INT nSize;
    const char* caption;
  } kLevels[] = {{10, 2, "Paste"}, {8, 1, "Paste"}, {7, 0, ""}, {9, 2, "Paste"}};
  for (const auto& c : kLevels) {
    node.SetVisualLevel(c.nVisualLevel);
    EXPECT_EQ(c.nSize, button.GetRibbonLevelValue(0)) << c.nVisualLevel;
    EXPECT_EQ(c.nSize, static_cast<CExtBarButton&>(button).GetRibbonLevelValue(0));
    EXPECT_STREQ(c.caption, button.CaptionText()) << c.nVisualLevel;
  }
  // Large: the drop-down part lies below 39 pixels (96 dpi).
  EXPECT_EQ(CRect(10, 59, 60, 86), button.DropDownArea());
  node.SetVisualLevel(8);
  EXPECT_NE(CRect(10, 59, 60, 86), button.DropDownArea());
  // A plain bar button asks the node as well.
  CExtBarButton plain(NULL, 6);
  Bind(plain, &node);
  EXPECT_EQ(1, plain.GetRibbonLevelValue(0));
  EXPECT_EQ(2, plain.GetRibbonLevelValue(1));
  // Level values and sizes per level go through the button to its node;
  // without a node the button answers large and no row break.
  plain.SetRibbonLevelValue(0, 1);
  EXPECT_EQ(0, plain.GetRibbonLevelValue(1));
  EXPECT_EQ(0, node.GetLevelValue(1));
  plain.SetRibbonLevelValue(2, 1);
  BYTE nFlag = 1;
  EXPECT_EQ(node.GetSizeForLevel(7), plain.GetRibbonSizeForLevel(7, &nFlag));
  EXPECT_EQ(0, plain.GetRibbonSizeForLevel(7));
  CExtBarButton bare(NULL, 8);
  bare.SetRibbonLevelValue(0, 1);
  EXPECT_EQ(bare.GetDefaultRibbonLevelValue(), bare.GetRibbonLevelValue(1));
  EXPECT_EQ(2, bare.GetRibbonSizeForLevel(7, &nFlag));
  EXPECT_EQ(0, nFlag);
  // Buttons of the quick access collection are small.
  CExtRibbonNodeQuickAccessButtonsCollection qatb;
  node.SetParentNode(&qatb);
  EXPECT_EQ(0, button.GetRibbonLevelValue(0));
  node.SetParentNode(NULL);
  // A popup: the basic node has children.
  EXPECT_FALSE(button.HasPopupMenu());
  node.InsertChild(NULL, new CExtRibbonNode(7));
  EXPECT_TRUE(button.HasPopupMenu());
}

TEST(RibbonButtonTest, AMissingIconIsScaledOnceFromTheOther) {
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  CExtRibbonNode node(5, 5);
  CExtRibbonButton button(NULL, 5);
  Bind(button, &node);
  MakeIcon(node.m_iconSmall, RGB(0, 160, 0));
  CExtCmdIcon* pLarge = button.FindIcon();
  ASSERT_EQ(&node.m_iconLarge, pLarge);
  EXPECT_EQ(CSize(32, 32), pLarge->GetSize());
  EXPECT_EQ(CSize(16, 16), node.m_iconSmall.GetSize());
  // Made once: with the small icon gone the large one stays.
  node.m_iconSmall.Empty();
  EXPECT_EQ(pLarge, button.FindIcon());
  EXPECT_EQ(CSize(32, 32), pLarge->GetSize());
  // Medium and small sizes take the small icon, made from the large one.
  node.SetVisualLevel(8);
  ASSERT_EQ(&node.m_iconSmall, button.FindIcon());
  EXPECT_EQ(CSize(16, 16), node.m_iconSmall.GetSize());
  // A colour node keeps the bar button's own choice.
  node.ModifyFlags(CExtCustomizeCmdTreeNode::FLAG_COLOR);
  EXPECT_EQ(NULL, button.FindIcon());
}

TEST(RibbonButtonTest, FixedAnswersOfTheSpecialButtons) {
  CExtRibbonButtonTabPage tab;
  CExtRibbonButtonDialogLauncher launcher;
  CExtRibbonButtonQuickAccessContentExpand expand;
  CExtRibbonButtonFile file;
  const struct {
    const char* name;
    CExtBarButton* pButton;
    INT nLevel;
    bool bPopup;
  } kCases[] = {
      {"tab", &tab, 2, false},
      {"launcher", &launcher, 0, false},
      {"expand", &expand, 0, true},
      {"file", &file, 1, true},
  };
  for (const auto& c : kCases) {
    // Made with command id 0, yet no separator.
    EXPECT_FALSE(c.pButton->IsSeparatorItem()) << c.name;
    EXPECT_EQ(0u, c.pButton->StyleBits() & CExtBarButton::STYLE_SEPARATOR) << c.name;
    EXPECT_EQ(c.nLevel, c.pButton->GetRibbonLevelValue(0)) << c.name;
    EXPECT_EQ(c.bPopup, c.pButton->HasPopupMenu()) << c.name;
  }
  EXPECT_STREQ("File", file.CaptionText());
  EXPECT_STREQ("", launcher.CaptionText());
  EXPECT_EQ(NULL, launcher.FindIcon());
  EXPECT_STREQ("", expand.CaptionText());
  // Tabs, groups, the File and the expand button drop command states.
  CExtRibbonButtonGroup group(NULL, 3);
  const struct {
    const char* name;
    CExtBarButton* pButton;
    UINT nKept;
  } kStates[] = {
      {"tab", &tab, 0u},
      {"group", &group, CExtBarButton::STYLE_CHECKED | CExtBarButton::STYLE_PRESSED},
      {"file", &file, CExtBarButton::STYLE_CHECKED | CExtBarButton::STYLE_PRESSED},
      {"expand", &expand, CExtBarButton::STYLE_CHECKED | CExtBarButton::STYLE_PRESSED},
  };
  const UINT nStates =
      CExtBarButton::STYLE_CHECKED | CExtBarButton::STYLE_PRESSED | CExtBarButton::STYLE_DISABLED;
  for (const auto& c : kStates) {
    c.pButton->ChangeStyleBits(nStates, 0);
    c.pButton->RefreshCmdUI(NULL, true, 0);
    EXPECT_EQ(c.nKept, c.pButton->StyleBits() & nStates) << c.name;
  }
}

TEST(RibbonButtonTest, TabCaptionAndSelectionComeFromThePageNode) {
  CExtRibbonNodeTabPageCollection pages;
  auto* pHome = new CExtRibbonNodeTabPage(0, 0, NULL, 0, NULL, NULL, _T("Home"));
  auto* pView = new CExtRibbonNodeTabPage(0, 0, NULL, 0, NULL, _T("&View"));
  pages.InsertChild(NULL, pHome);
  pages.InsertChild(NULL, pView);
  CExtRibbonButtonTabPage home, view;
  Bind(home, pHome);
  Bind(view, pView);
  EXPECT_STREQ("Home", home.CaptionText());
  EXPECT_STREQ("&View", view.CaptionText());
  const struct {
    INT nSelected;
    bool bHome, bView;
  } kCases[] = {{-1, false, false}, {0, true, false}, {1, false, true}, {5, false, false}};
  for (const auto& c : kCases) {
    pages.SetSelectedPageIndex(c.nSelected);
    EXPECT_EQ(c.bHome, home.IsSelectedTab()) << c.nSelected;
    EXPECT_EQ(c.bView, view.IsSelectedTab()) << c.nSelected;
  }
}

TEST(RibbonPainterValuesTest, GroupSpacingAndToolGroupRowsPerLook) {
  CExtPaintManager classic;
  CExtPaintManagerXP xp;
  CExtPaintManagerOffice2003 office2003;
  CExtPaintManagerOffice2007_R1 r1;
  CExtPaintManagerOffice2007_R2_LunaBlue r2;
  CExtPaintManagerOffice2007_R3_Obsidian r3;
  const struct {
    const char* name;
    CExtPaintManager* pPM;
    INT nSpacing, nTopOffset, nRowGap;
  } kLooks[] = {
      {"classic", &classic, 1, -1, 1},     {"xp", &xp, 1, -1, 1},
      {"2003", &office2003, 1, -1, 1},     {"2007 r1", &r1, 0, 0, 0},
      {"2007 r2", &r2, 1, 0, 1},           {"2007 r3", &r3, 1, 0, 1},
  };
  CExtRibbonButton button(NULL, 1);
  button.PlaceAt(CRect(0, 0, 40, 30));
  for (const auto& c : kLooks) {
    EXPECT_EQ(c.nSpacing, c.pPM->GetRibbonGroupSpacing(NULL, 0)) << c.name;
    EXPECT_EQ(c.nTopOffset, c.pPM->GetRibbonToolGroupTopOffset(NULL)) << c.name;
    EXPECT_EQ(c.nRowGap, c.pPM->GetRibbonToolGroupRowGap(NULL)) << c.name;
    // A button lower than the icon part has an empty drop-down part.
    CRect rc;
    c.pPM->GetRibbonDropDownRect(rc, &button);
    EXPECT_TRUE(rc.IsRectEmpty()) << c.name;
    EXPECT_EQ(30, rc.top) << c.name;
  }
}

TEST(RibbonButtonTest, ARibbonNodeAddsItsTrackFlagsToThePopupAlignment) {
  CExtRibbonNode plain(5, 5);
  CExtRibbonNodeFile file(6);
  CExtCustomizeCmdTreeNode command(7, 7);
  const struct {
    const char* name;
    CExtCustomizeCmdTreeNode* pNode;
    DWORD dwStyle;  // the node's style word as set, 0: keep
    UINT nFlags;
  } kCases[] = {
      {"no node", NULL, 0, 0},
      {"command node", &command, 0, 0},
      {"ribbon node", &plain, 0, 0x100000},
      {"file node", &file, 0, 0xF00000},
      {"ribbon node with the application menu bits", &plain, 0x300000, 0x300000},
  };
  for (const auto& c : kCases) {
    if (c.dwStyle != 0) static_cast<CExtRibbonNode*>(c.pNode)->SetRibbonStyle(c.dwStyle);
    CExtBarButton button(NULL, 5);
    Bind(button, c.pNode);
    // Below the button (4), off any bar.
    EXPECT_EQ(4u | c.nFlags, button.GetTrackAlignment()) << c.name;
  }
}

// Key navigation measures a leaf of a plain ribbon group over the run of
// leaves around it, up to the leaves that end a column (left out): Down from
// a wide button reaches the narrow one under it, not a button further down
// that lies under the wide one's middle, and Up comes back the same way.
namespace {

// A bar that asks for the overlap of every candidate, as the ribbon page
// does for its small buttons.
class COverlapNavBar : public CExtToolControlBar {
 public:
  bool QueryKeyNavOptionB(CExtBarButton*, UINT) override { return true; }
};

}  // namespace

TEST(RibbonButtonTest, KeyNavigationMeasuresALeafOfAGroupOverItsRun) {
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  COverlapNavBar bar;
  bar.m_nToolBarFlags |= CExtToolControlBar::FLAG_KEY_NAV_HORZ | CExtToolControlBar::FLAG_KEY_NAV_VERT;
  auto add = [&](CExtBarButton* p, const CRect& rc, CExtBarButton* pParent, bool bColumnEnd) {
    EXPECT_TRUE(bar.InsertButtonObject(-1, p, false));
    p->PlaceAt(rc);
    if (pParent != NULL) pParent->InsertChild(-1, p);
    p->SetWrap(2, bColumnEnd);
    return p;
  };
  // A group of two columns: A wide over B narrow, C over D; F below it; a
  // tool group T inside the group holding E.
  CExtBarButton* pGroup = add(new CExtRibbonButtonGroup(&bar, 0x6200), CRect(0, 0, 200, 40), NULL, false);
  CExtBarButton* pA = add(new CExtBarButton(&bar, 0x6201), CRect(0, 0, 80, 20), pGroup, false);
  CExtBarButton* pB = add(new CExtBarButton(&bar, 0x6202), CRect(0, 20, 40, 40), pGroup, true);
  CExtBarButton* pC = add(new CExtBarButton(&bar, 0x6203), CRect(80, 0, 120, 20), pGroup, false);
  CExtBarButton* pD = add(new CExtBarButton(&bar, 0x6204), CRect(80, 20, 120, 40), pGroup, true);
  CExtBarButton* pTool = add(new CExtRibbonButtonToolGroup(&bar, 0x6205), CRect(120, 0, 200, 20), pGroup, true);
  CExtBarButton* pE = add(new CExtBarButton(&bar, 0x6206), CRect(120, 0, 140, 20), pTool, false);
  CExtBarButton* pF = add(new CExtBarButton(&bar, 0x6207), CRect(30, 50, 70, 60), NULL, false);
  ASSERT_TRUE(pA->IsRibbonLeaf());
  ASSERT_FALSE(pGroup->IsRibbonLeaf());
  const struct {
    const char* name;
    CExtBarButton* pButton;
    CRect expected;
  } rects[] = {
      {"A: up to B, which ends the column", pA, CRect(0, 0, 80, 20)},
      {"B: ends its column, takes A before it", pB, CRect(0, 20, 80, 40)},
      {"C: stops at B before it and D after it", pC, CRect(80, 0, 120, 20)},
      {"D", pD, CRect(80, 20, 120, 40)},
      {"E: in a tool group", pE, CRect(120, 0, 140, 20)},
      {"F: in no group", pF, CRect(30, 50, 70, 60)},
  };
  for (const auto& row : rects) EXPECT_EQ(row.expected, row.pButton->CalcRibbonLayoutRect()) << row.name;
  EXPECT_EQ(bar.FindButtonIndex(pB), bar.OnKeyNavigate(VK_DOWN, bar.FindButtonIndex(pA)));
  EXPECT_EQ(bar.FindButtonIndex(pB), bar.OnKeyNavigate(VK_UP, bar.FindButtonIndex(pF)));
  bar.ClearButtons();
}
