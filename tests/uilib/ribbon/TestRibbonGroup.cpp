// Ribbon groups and tool groups: columns and rows that fill the page body,
// the collapse request, the one-button form, the caption strip with its
// dialog launchers, the alignment flags, and the group in the quick access
// toolbar.

#include "uilib/ribbon/CExtRibbonButtonGroup.h"

#include "classlib/CDC.h"
#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A page without a window whose buttons (and their nodes) the fixture
// owns: groups and buttons are made directly, bound to their nodes.
class RibbonGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  }
  void TearDown() override {
    for (auto& p : m_buttons) p->RemoveChildren(0, -1, false);
  }
  template <class TButton, class TNode>
  TButton* Make(CExtBarButton* pParent, TNode* pNode) {
    m_nodes.emplace_back(pNode);
    auto* pTBB = new TButton(&m_page, pNode->GetCmdId(false));
    pTBB->AssignBasicNode(pNode);
    pTBB->AssignActiveNode(pNode);
    m_buttons.emplace_back(pTBB);
    if (pParent != NULL) pParent->AppendChildButton(pTBB);
    return pTBB;
  }
  CExtRibbonButtonGroup* Group(CExtBarButton* pParent = NULL) {
    return Make<CExtRibbonButtonGroup>(pParent, new CExtRibbonNodeGroup(++m_nId, 0, NULL, 0, "Group"));
  }
  CExtRibbonButtonToolGroup* ToolGroup(CExtBarButton* pParent = NULL) {
    return Make<CExtRibbonButtonToolGroup>(pParent, new CExtRibbonNodeToolGroup(++m_nId, 0, NULL, 0, "Tools"));
  }
  // A command of the group at a visual level (10 large, 8 medium, 7 small).
  CExtRibbonButton* Button(CExtBarButton* pParent, INT nLevel, LPCTSTR lpszText = "Command") {
    auto* pNode = new CExtRibbonNode(++m_nId, 0, NULL, 0, lpszText);
    pNode->SetVisualLevel(nLevel);
    return Make<CExtRibbonButton>(pParent, pNode);
  }
  CExtRibbonButton* Tool(CExtBarButton* pParent, bool bRowBreak) {
    auto* pNode = new CExtRibbonNodeToolButton(++m_nId);
    pNode->ResetLayoutRules();
    if (bRowBreak) pNode->GetLayoutRules()[0] |= CExtRibbonNode::RULE_ROW_BREAK;
    return Make<CExtRibbonButton>(pParent, pNode);
  }
  CExtRibbonButtonDialogLauncher* Launcher(CExtBarButton* pParent) {
    return Make<CExtRibbonButtonDialogLauncher>(pParent, new CExtRibbonNodeDialogLauncher(++m_nId));
  }
  CRect Margins(CExtBarButton* pTBB) {
    CRect rc(0, 0, 0, 0);
    pTBB->CalcRibbonContentRect(rc);
    return rc;
  }
  // The height a group's columns may fill.
  INT ContentHeight(CExtRibbonButtonGroup* pGroup) {
    const CRect m = Margins(pGroup);
    return m_page.GetPageBodyHeight(pGroup) - m.top - m.bottom - m_page.GetGroupCaptionHeight(pGroup);
  }

  CClientDC m_dc{NULL};
  CExtRibbonPage m_page;
  std::vector<std::unique_ptr<CExtRibbonNode>> m_nodes;
  std::vector<std::unique_ptr<CExtBarButton>> m_buttons;
  UINT m_nId = 1000;
};

}  // namespace

TEST_F(RibbonGroupTest, ColumnsFillTheContentHeightThenANewColumnStarts) {
  const struct {
    INT nLevel;  // of every button
    INT nButtons;
  } kCases[] = {{10, 1}, {10, 3}, {8, 2}, {8, 5}, {7, 7}};
  for (const auto& c : kCases) {
    CExtRibbonButtonGroup* pGroup = Group();
    std::vector<CExtBarButton*> buttons;
    for (INT i = 0; i < c.nButtons; ++i) buttons.push_back(Button(pGroup, c.nLevel));
    const CSize sizeButton = buttons[0]->CalcRibbonSize(m_dc);
    const CRect bm = Margins(buttons[0]);
    const INT h = sizeButton.cy + bm.top + bm.bottom;
    const INT nPerColumn = std::max(1, ContentHeight(pGroup) / h);
    const CPoint ptStart(7, 3);
    CSize size(0, 0);
    pGroup->CalcLayout(size, m_dc, ptStart, true);
    const CRect m = Margins(pGroup);
    const INT nCaption = m_page.GetGroupCaptionHeight(pGroup);
    const INT sL = pGroup->GetSpacing(true);
    for (INT i = 0; i < c.nButtons; ++i) {
      const INT nColumn = i / nPerColumn, nRow = i % nPerColumn;
      const CRect rc = buttons[i]->CalcPaintRect();
      EXPECT_EQ(sizeButton, rc.Size()) << c.nLevel << "/" << i;
      EXPECT_EQ(ptStart.x + m.left + nColumn * (sizeButton.cx + bm.left + bm.right) + bm.left, rc.left)
          << c.nLevel << "/" << i;
      EXPECT_EQ(ptStart.y + m.top + nCaption + nRow * h + bm.top, rc.top) << c.nLevel << "/" << i;
      // The last button of each column ends it.
      const bool bLast = nRow == nPerColumn - 1 || i == c.nButtons - 1;
      EXPECT_EQ(bLast, buttons[i]->GetWrap(2)) << c.nLevel << "/" << i;
    }
    const INT nColumns = (c.nButtons + nPerColumn - 1) / nPerColumn;
    const INT nWidth = std::max(40L, nColumns * (sizeButton.cx + bm.left + bm.right) + m.left + m.right);
    const INT nRows = std::min(c.nButtons, nPerColumn);
    const INT nHeight = nRows * h + m.top + m.bottom + nCaption - 2;
    EXPECT_EQ(CSize(sL + nWidth + pGroup->GetSpacing(false), nHeight), size) << c.nLevel << "/" << c.nButtons;
    EXPECT_EQ(CRect(ptStart.x + sL, ptStart.y, ptStart.x + sL + nWidth, ptStart.y + nHeight),
              pGroup->CalcPaintRect());
    // Measuring alone gives the same size and moves nothing.
    pGroup->PlaceAt(CRect(0, 0, 1, 1));
    EXPECT_EQ(size, pGroup->CalcRibbonSize(m_dc));
    EXPECT_EQ(CRect(0, 0, 1, 1), pGroup->CalcPaintRect());
  }
}

TEST_F(RibbonGroupTest, ASeparatorEndsAColumnAndAButtonTallerThanTheContentTakesOneAlone) {
  CExtRibbonButtonGroup* pGroup = Group();
  CExtRibbonButton* pFirst = Button(pGroup, 7);
  CExtRibbonButton* pSeparator = Make<CExtRibbonButton>(pGroup, new CExtRibbonNode(0));
  pSeparator->ChangeStyleBits(CExtBarButton::STYLE_SEPARATOR, 0);
  CExtRibbonButton* pSecond = Button(pGroup, 7);
  CSize size(0, 0);
  pGroup->CalcLayout(size, m_dc, CPoint(0, 0), true);
  const CRect sm = Margins(pSeparator);
  const INT t = pSeparator->GetRibbonSpacing(true);
  const CRect rcFirst = pFirst->CalcPaintRect(), rcSep = pSeparator->CalcPaintRect();
  const CRect bm = Margins(pFirst);
  EXPECT_EQ(rcFirst.right + bm.right + sm.left, rcSep.left);
  EXPECT_EQ(t, rcSep.Width());
  EXPECT_EQ(rcSep.right + sm.right + bm.left, pSecond->CalcPaintRect().left);
  EXPECT_EQ(rcFirst.top, pSecond->CalcPaintRect().top);
  EXPECT_TRUE(pFirst->GetWrap(2));
  EXPECT_TRUE(pSeparator->GetWrap(2));

  // A button taller than the content: its own column, and the group's
  // height follows it.
  CExtRibbonButtonGroup* pTall = Group();
  CExtRibbonButton* pSmall = Button(pTall, 7);
  CExtRibbonNode* pNode = static_cast<CExtRibbonNode*>(Button(pTall, 10, "A\nvery\ntall\ncommand\nwith\nlines")->GetRibbonNode());
  CExtBarButton* pBig = pTall->GetChild(1);
  ASSERT_EQ(pNode, pBig->GetRibbonNode());
  const INT H = ContentHeight(pTall);
  const CSize sizeBig = pBig->CalcRibbonSize(m_dc);
  ASSERT_GT(sizeBig.cy, H) << "the lines make the button taller than the content";
  pTall->CalcLayout(size, m_dc, CPoint(0, 0), true);
  EXPECT_GT(pBig->CalcPaintRect().left, pSmall->CalcPaintRect().right);
  EXPECT_TRUE(pSmall->GetWrap(2));
  EXPECT_GE(size.cy, sizeBig.cy);
}

TEST_F(RibbonGroupTest, OneNarrowButtonGivesTheMinimumWidthOnlyWithoutAParent) {
  CExtRibbonButtonGroup* pGroup = Group();
  CExtRibbonButton* pTool = Tool(pGroup, false);
  const CSize sizeTool = pTool->CalcRibbonSize(m_dc);
  const CRect m = Margins(pGroup), bm = Margins(pTool);
  ASSERT_LT(sizeTool.cx + bm.left + bm.right + m.left + m.right, 40);
  const INT nSpacing = pGroup->GetSpacing(true) + pGroup->GetSpacing(false);
  EXPECT_EQ(40 + nSpacing, pGroup->CalcRibbonSize(m_dc).cx);
  // Inside another group: no spacing, no minimum.
  CExtRibbonButtonGroup* pOuter = Group();
  CExtRibbonButtonGroup* pInner = Group(pOuter);
  CExtRibbonButton* pInnerTool = Tool(pInner, false);
  EXPECT_EQ(0, pInner->GetSpacing(true));
  const CRect im = Margins(pInner), ibm = Margins(pInnerTool);
  EXPECT_EQ(sizeTool.cx + ibm.left + ibm.right + im.left + im.right, pInner->CalcRibbonSize(m_dc).cx);
  // Hidden and invisible groups measure nothing.
  pGroup->ChangeStyleBits(CExtBarButton::STYLE_HIDDEN, 0);
  EXPECT_EQ(CSize(0, 0), pGroup->CalcRibbonSize(m_dc));
  pInner->SetVisibleBit(false);
  EXPECT_EQ(CSize(0, 0), pInner->CalcRibbonSize(m_dc));
}

TEST_F(RibbonGroupTest, TheCollapseRequestFollowsTheLayoutParameter) {
  CExtRibbonButtonGroup* pGroup = Group();
  pGroup->RibbonNode()->SetLayoutParam(8);
  const struct {
    INT nLevel;
    bool bCollapsed, bChanged;
  } kSteps[] = {{10, false, false}, {9, false, false}, {8, true, true}, {7, true, false},
                {0, true, false},   {9, false, true},  {8, true, true}};
  for (const auto& s : kSteps) {
    EXPECT_EQ(s.bChanged, pGroup->SetRibbonLayoutParam(s.nLevel)) << s.nLevel;
    EXPECT_EQ(s.bCollapsed, pGroup->IsCollapsed()) << s.nLevel;
    EXPECT_EQ(s.bCollapsed, pGroup->HasPopupMenu()) << s.nLevel;
    EXPECT_EQ(8, pGroup->RibbonNode()->GetLayoutParam()) << "a request stores nothing";
  }
  // Expanding forgets an open popup.
  pGroup->SetPopupOpen(true);
  EXPECT_TRUE(pGroup->IsCheckedOrPressed());
  EXPECT_TRUE(pGroup->SetRibbonLayoutParam(10));
  EXPECT_EQ(0, pGroup->GetGroupState());
  EXPECT_FALSE(pGroup->IsCheckedOrPressed());
}

TEST_F(RibbonGroupTest, TheCollapsedButtonMeasuresItsIconAndCaption) {
  const struct {
    INT nIcon;  // 0: none
    INT nIconPart, nMinWidth;
  } kCases[] = {{0, 0, 0}, {16, 38, 36}, {32, 38, 36}, {33, 39, 37}, {48, 54, 52}};
  for (const auto& c : kCases) {
    CExtRibbonButtonGroup* pGroup = Group();
    CExtRibbonNode* pNode = pGroup->RibbonNode();
    if (c.nIcon > 0) {
      HICON hIcon = CExtPaintManager::CreateColorSwatchIcon(RGB(0, 120, 200));
      ASSERT_NE(nullptr, hIcon);
      pNode->m_iconLarge.AssignFromIconHandle(hIcon, false);
      ::DestroyIcon(hIcon);
      ASSERT_TRUE(pNode->m_iconLarge.Scale(CSize(c.nIcon, c.nIcon)));
    }
    pGroup->SetCollapsed(true);
    CSize sizeText(0, 0);
    pGroup->MeasureTextExtent(sizeText, m_dc);
    ASSERT_GT(sizeText.cy, 0);
    const CRect m = Margins(pGroup);
    const CSize size = pGroup->MeasureCollapsedButton(m_dc);
    EXPECT_EQ(c.nIconPart + sizeText.cy, size.cy) << c.nIcon;
    EXPECT_EQ(std::max<INT>(45, std::max<INT>(sizeText.cx + 10, c.nMinWidth) + m.left + m.right), size.cx)
        << c.nIcon;
    EXPECT_GE(size.cx, c.nMinWidth + m.left + m.right) << c.nIcon;
    // The layout of a collapsed group is that button, with the spacing.
    CSize sizeLayout(0, 0);
    pGroup->CalcLayout(sizeLayout, m_dc, CPoint(5, 6), true);
    const INT sL = pGroup->GetSpacing(true);
    EXPECT_EQ(CSize(sL + size.cx + pGroup->GetSpacing(false), size.cy), sizeLayout);
    EXPECT_EQ(CRect(CPoint(5 + sL, 6), size), pGroup->CalcPaintRect());
  }
}

TEST_F(RibbonGroupTest, LaunchersThatDoNotFitTheCaptionStripStayHidden) {
  CSize sizeLauncher(0, 0);
  g_PaintManagerHolder.GetManager()->GetDialogLauncherSize(sizeLauncher, &m_dc, NULL);
  ASSERT_GT(sizeLauncher.cx, 0);
  for (INT nFit = 0; nFit <= 3; ++nFit) {
    CExtRibbonButtonGroup* pGroup = Group();
    Button(pGroup, 10);
    std::vector<CExtBarButton*> launchers = {Launcher(pGroup), Launcher(pGroup), Launcher(pGroup)};
    CSize size(0, 0);
    pGroup->CalcLayout(size, m_dc, CPoint(0, 0), true);
    for (CExtBarButton* pLauncher : launchers) EXPECT_FALSE(pLauncher->HasVisibleBit()) << "the layout leaves them aside";
    // A strip of room for nFit launchers and one pixel.
    const CRect m = Margins(pGroup);
    CRect rc = pGroup->CalcPaintRect();
    rc.right = rc.left + m.left + m.right + nFit * sizeLauncher.cx + 1;
    pGroup->PlaceAt(rc);
    pGroup->LayoutGroupCaption(m_dc);
    const CRect rcStrip = m_page.GetGroupCaptionRect(pGroup);
    ASSERT_EQ(m_page.GetGroupCaptionHeight(pGroup), rcStrip.Height());
    INT nRight = rc.right - m.right;
    for (INT i = 0; i < 3; ++i) {
      const bool bShown = i < nFit;
      EXPECT_EQ(bShown, launchers[i]->HasVisibleBit()) << nFit << "/" << i;
      if (!bShown) continue;
      const CRect rcLauncher = launchers[i]->CalcPaintRect();
      EXPECT_EQ(nRight, rcLauncher.right) << nFit << "/" << i;
      EXPECT_EQ(sizeLauncher, rcLauncher.Size());
      EXPECT_EQ(rcStrip.top + (rcStrip.Height() - sizeLauncher.cy) / 2, rcLauncher.top);
      nRight -= sizeLauncher.cx;
    }
    EXPECT_EQ(CRect(rc.left + m.left, rcStrip.top, nRight, rcStrip.bottom), pGroup->GetCaptionTextRect()) << nFit;
  }
}

TEST_F(RibbonGroupTest, ALauncherShowsOnlyInAGroupWithACaption) {
  CExtRibbonButtonGroup* pGroup = Group();
  CExtRibbonButtonDialogLauncher* pTop = Launcher(pGroup);
  CExtRibbonButtonGroup* pNested = Group(pGroup);
  CExtRibbonButtonDialogLauncher* pInNested = Launcher(pNested);
  CExtRibbonButtonDialogLauncher offPage;
  const struct {
    const char* name;
    BYTE nPageFlags;
    CExtBarButton* pLauncher;
    bool bVisible;
  } kCases[] = {
      {"top group", 0, pTop, true},
      {"captionless nested group", 0, pInNested, false},
      // A whole-page popup gives every group a caption.
      {"nested group of a whole-page popup", CExtRibbonPage::FLAG_POPUP_COPY | CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT,
       pInNested, true},
      {"group popup, classic look", CExtRibbonPage::FLAG_POPUP_COPY, pTop, false},
      {"off a page", 0, &offPage, false},
  };
  for (const auto& c : kCases) {
    m_page.m_nRibbonPageFlags = c.nPageFlags;
    EXPECT_EQ(c.bVisible, c.pLauncher->HasVisibleBit()) << c.name;
  }
  m_page.m_nRibbonPageFlags = 0;
  // The visible bit still counts.
  pTop->SetVisibleBit(false);
  EXPECT_FALSE(pTop->HasVisibleBit());
  // A launcher takes no room in the group's layout.
  pTop->SetVisibleBit(true);
  CExtRibbonButtonGroup* pAlone = Group();
  Button(pAlone, 8);
  const CSize sizeWithout = pAlone->CalcRibbonSize(m_dc);
  Launcher(pAlone);
  EXPECT_EQ(sizeWithout, pAlone->CalcRibbonSize(m_dc));
}

TEST_F(RibbonGroupTest, ARowBreakFlagEndsAToolGroupRow) {
  const struct {
    std::vector<bool> breaks;
    std::vector<INT> rows;  // the row of each tool
  } kCases[] = {
      {{false, false, false}, {0, 0, 0}},
      {{false, true, false, false}, {0, 0, 1, 1}},
      {{true, true, false}, {0, 1, 2}},
      {{false, false, true}, {0, 0, 0}},
  };
  for (const auto& c : kCases) {
    CExtRibbonButtonToolGroup* pGroup = ToolGroup();
    std::vector<CExtBarButton*> tools;
    for (bool b : c.breaks) tools.push_back(Tool(pGroup, b));
    const CSize sizeTool = tools[0]->CalcRibbonSize(m_dc);
    const CRect bm = Margins(tools[0]);
    const CRect m = Margins(pGroup);
    const INT sL = pGroup->GetSpacing(true);
    CSize size(0, 0);
    const CPoint ptStart(10, 20);
    pGroup->CalcLayout(size, m_dc, ptStart, true);
    const INT nCaption = m_page.GetGroupCaptionHeight(pGroup);
    const INT nRowHeight = sizeTool.cy + bm.top + bm.bottom;
    INT nColumn = 0, nWidest = 0;
    for (size_t i = 0; i < tools.size(); ++i) {
      if (i > 0 && c.rows[i] != c.rows[i - 1]) nColumn = 0;
      const CRect rc = tools[i]->CalcPaintRect();
      EXPECT_EQ(ptStart.y + m.top + nCaption + c.rows[i] * nRowHeight + bm.top, rc.top) << i;
      const INT nRowStart = c.rows[i] == 0 ? sL + m.left : m.left;
      EXPECT_EQ(ptStart.x + nRowStart + nColumn * (sizeTool.cx + bm.left + bm.right) + bm.left, rc.left) << i;
      EXPECT_EQ(bool(c.breaks[i]), tools[i]->GetWrap(2)) << i;
      ++nColumn;
      nWidest = std::max<INT>(nWidest, nColumn * (sizeTool.cx + bm.left + bm.right));
    }
    const INT nRows = c.rows.back() + 1;
    EXPECT_EQ(nRows * nRowHeight + m.top + nCaption + m.bottom - 1, size.cy);
    EXPECT_EQ(sL + std::max<INT>(40, nWidest + m.left + m.right) + pGroup->GetSpacing(false), size.cx);
  }
}

TEST_F(RibbonGroupTest, CentreAndSpreadAlignTheColumns) {
  const DWORD kCenter = CExtRibbonNode::FLAG_RIBBON_CENTER_ITEMS, kSpread = CExtRibbonNode::FLAG_RIBBON_SPREAD_ITEMS;
  for (DWORD dwFlags : {DWORD(0), kCenter, kSpread, kCenter | kSpread}) {
    CExtRibbonButtonGroup* pGroup = Group();
    // A new node spreads its items: the flags are set as the case asks.
    pGroup->RibbonNode()->ModifyFlags(0, kCenter | kSpread);
    pGroup->RibbonNode()->ModifyFlags(dwFlags, 0);
    CExtRibbonButton* pWide = Button(pGroup, 8, "A much wider command");
    CExtRibbonButton* pNarrow = Button(pGroup, 8, "Go");
    CSize size(0, 0);
    pGroup->CalcLayout(size, m_dc, CPoint(0, 0), true);
    // The page stretches the group over the body, then the pass runs.
    CRect rcGroup = pGroup->CalcPaintRect();
    rcGroup.bottom = rcGroup.top + m_page.GetPageBodyHeight(pGroup);
    pGroup->PlaceAt(rcGroup);
    const CRect rcWide = pWide->CalcPaintRect(), rcNarrow = pNarrow->CalcPaintRect();
    ASSERT_GT(rcWide.Width(), rcNarrow.Width());
    pGroup->LayoutRibbonContent(m_dc);
    const CRect rcContent = pGroup->GetContentRect();
    const INT dx = (dwFlags & kCenter) != 0 ? (rcWide.Width() - rcNarrow.Width()) / 2 : 0;
    EXPECT_EQ(rcNarrow.left + dx, pNarrow->CalcPaintRect().left) << dwFlags;
    EXPECT_EQ(rcWide.left, pWide->CalcPaintRect().left) << dwFlags;
    if ((dwFlags & kSpread) != 0) {
      const INT nGap = (rcContent.Height() - rcWide.Height() - rcNarrow.Height()) / 3;
      ASSERT_GT(nGap, 0);
      EXPECT_EQ(rcContent.top + nGap, pWide->CalcPaintRect().top) << dwFlags;
      EXPECT_EQ(rcContent.top + 2 * nGap + rcWide.Height(), pNarrow->CalcPaintRect().top) << dwFlags;
    } else {
      EXPECT_EQ(rcWide.top, pWide->CalcPaintRect().top) << dwFlags;
      EXPECT_EQ(rcNarrow.top, pNarrow->CalcPaintRect().top) << dwFlags;
    }
  }
}

namespace {

// The bounding box of the pixels that differ between two surfaces; empty
// when none do.
CRect DifferingPixels(const testing_support::DibSurface& a, const testing_support::DibSurface& b) {
  CRect rc(0, 0, 0, 0);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) {
        const CRect rcPixel(x, y, x + 1, y + 1);
        if (rc.IsRectEmpty())
          rc = rcPixel;
        else
          rc.UnionRect(rc, rcPixel);
      }
  return rc;
}

}  // namespace

// A group laid out as the page lays it out (placed, stretched over the page
// body, aligned) keeps its buttons out of the caption band, puts its
// launcher at the band's right end and draws its caption inside what the
// launcher leaves, on the side where the look paints the band.
TEST_F(RibbonGroupTest, ButtonsLauncherAndCaptionKeepToTheBandTheLookPaints) {
  const struct {
    const char* name;
    CRuntimeClass* pLook;
    bool bCaptionAtTop;
  } kLooks[] = {
      {"classic", RUNTIME_CLASS(CExtPaintManager), true},
      {"office 2003", RUNTIME_CLASS(CExtPaintManagerOffice2003), true},
      // Release 1 puts the quick access toolbar below, but its group skin's
      // band stays at the bottom: the caption goes with the band.
      {"office 2007 r1", RUNTIME_CLASS(CExtPaintManagerOffice2007_R1), false},
      {"office 2007 r2", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), false},
      {"office 2007 r3", RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Obsidian), false},
  };
  for (const auto& look : kLooks) {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(look.pLook)) << look.name;
    for (INT nLevel : {10, 8, 7}) {
      const std::string where = std::string(look.name) + " level " + std::to_string(nLevel);
      CExtRibbonButtonGroup* pGroup = Group();
      std::vector<CExtBarButton*> buttons;
      for (int i = 0; i < 3; ++i) buttons.push_back(Button(pGroup, nLevel, "Paste"));
      CExtRibbonButtonDialogLauncher* pLauncher = Launcher(pGroup);
      CSize size(0, 0);
      pGroup->CalcLayout(size, m_dc, CPoint(4, 2), true);
      CRect rcGroup = pGroup->CalcPaintRect();
      rcGroup.bottom = rcGroup.top + m_page.GetPageBodyHeight(pGroup);
      pGroup->PlaceAt(rcGroup);
      pGroup->LayoutRibbonContent(m_dc);

      EXPECT_EQ(look.bCaptionAtTop, m_page.IsGroupCaptionAtTop(pGroup)) << where;
      const CRect rcBand = m_page.GetGroupCaptionRect(pGroup);
      ASSERT_FALSE(rcBand.IsRectEmpty()) << where;
      EXPECT_EQ(look.bCaptionAtTop ? rcGroup.top : rcGroup.bottom - rcBand.Height(), rcBand.top) << where;
      for (size_t i = 0; i < buttons.size(); ++i) {
        const CRect rc = buttons[i]->CalcPaintRect();
        CRect rcInside;
        EXPECT_TRUE(rcInside.IntersectRect(rc, rcGroup) && rcInside == rc) << where << " button " << i;
        EXPECT_FALSE(rcInside.IntersectRect(rc, rcBand)) << where << " button " << i << " reaches the band";
      }
      const CRect m = Margins(pGroup);
      ASSERT_TRUE(pLauncher->HasVisibleBit()) << where;
      const CRect rcLauncher = pLauncher->CalcPaintRect();
      EXPECT_EQ(rcBand.right - m.right, rcLauncher.right) << where;
      EXPECT_TRUE(rcLauncher.top >= rcBand.top && rcLauncher.bottom <= rcBand.bottom) << where;
      const CRect rcText = pGroup->GetCaptionTextRect();
      EXPECT_EQ(CRect(rcBand.left + m.left, rcBand.top, rcLauncher.left, rcBand.bottom), rcText) << where;

      // Two short captions that differ in their first letter: the pictures
      // differ, and only inside the caption text rectangle.
      CExtRibbonNode* pNode = pGroup->RibbonNode();
      testing_support::DibSurface first(rcGroup.right + 8, rcGroup.bottom + 8),
          second(rcGroup.right + 8, rcGroup.bottom + 8);
      for (auto* pSurface : {&first, &second}) {
        pSurface->Fill(RGB(255, 255, 255));
        pNode->SetToolbarText(pSurface == &first ? "Ab" : "Xb");
        CDC dc;
        dc.Attach(pSurface->dc());
        pGroup->RenderButton(dc, false, true, false);
        dc.Detach();
      }
      const CRect rcDiff = DifferingPixels(first, second);
      EXPECT_FALSE(rcDiff.IsRectEmpty()) << where << ": no caption text drawn";
      CRect rcUnion;
      rcUnion.UnionRect(rcDiff, rcText);
      EXPECT_EQ(rcText, rcUnion) << where << ": caption text at " << rcDiff.left << "," << rcDiff.top
                                 << "-" << rcDiff.right << "," << rcDiff.bottom;
    }
  }
}

namespace {

// Records which of the two group paintings a group asked for.
class GroupPaintRecorder : public CExtPaintManager {
 public:
  int m_nGroups = 0, m_nMenuButtons = 0;
  void DrawRibbonButtonGroup(CDC& dc, const RECT& rc, CExtBarButton* pGroup, LPARAM lParam) override {
    ++m_nGroups;
    CExtPaintManager::DrawRibbonButtonGroup(dc, rc, pGroup, lParam);
  }
  bool DrawRibbonMenuButton(CDC& dc, const RECT& rc, CExtBarButton* pTBB, LPARAM lParam) override {
    ++m_nMenuButtons;
    return CExtPaintManager::DrawRibbonMenuButton(dc, rc, pTBB, lParam);
  }
};

}  // namespace

TEST_F(RibbonGroupTest, AGroupInTheQuickAccessToolbarIsOneCollapsedMenuButton) {
  auto* pRecorder = new GroupPaintRecorder;
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(pRecorder));
  CExtRibbonNodeQuickAccessButtonsCollection qatb;
  CExtRibbonButtonGroup* pOnPage = Group();
  CExtRibbonButtonGroup* pInQatb = Group();
  Button(pOnPage, 10);
  Button(pInQatb, 10);
  pInQatb->RibbonNode()->SetParentNode(&qatb);
  EXPECT_FALSE(pOnPage->IsCollapsed());
  EXPECT_TRUE(pInQatb->IsCollapsed());
  pInQatb->SetCollapsed(false);
  EXPECT_TRUE(pInQatb->IsCollapsed());
  // Measured as a plain ribbon button.
  CSize sizePlain(0, 0);
  pRecorder->CalcRibbonButtonSize(sizePlain, m_dc, -1, pInQatb);
  EXPECT_EQ(sizePlain, pInQatb->CalcRibbonSize(m_dc));
  // Painted as a menu button; the page's group as a group.
  testing_support::DibSurface surface(200, 120);
  CDC dc;
  dc.Attach(surface.dc());
  pOnPage->PlaceAt(CRect(0, 0, 90, 100));
  pInQatb->PlaceAt(CRect(100, 0, 130, 22));
  pOnPage->RenderButton(dc, false, true, false);
  EXPECT_EQ(1, pRecorder->m_nGroups);
  EXPECT_EQ(0, pRecorder->m_nMenuButtons);
  pInQatb->RenderButton(dc, false, true, false);
  EXPECT_EQ(1, pRecorder->m_nGroups);
  EXPECT_EQ(1, pRecorder->m_nMenuButtons);
  dc.Detach();
  pInQatb->RibbonNode()->SetParentNode(NULL);
}
