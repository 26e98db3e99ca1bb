// Ribbon page layout on a hidden page with the base painter: the order in
// which groups lose size and collapse, where the passes stop, the level
// range, the collapsed page, the narrowed tab row and its separator
// opacity, and the page size.

#include "uilib/ribbon/CExtRibbonPage.h"

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A level rule: the size code from the level down.
DWORD LayoutRule(INT nLevel, INT nSize) { return DWORD(nLevel) | (DWORD(nSize) << 5); }

// A page that records the state of its groups at every measurement of the
// row: per group its name and the size code of its first button, or "c"
// when collapsed; and the measured width.
class RecordingPage : public CExtRibbonPage {
 public:
  struct Measurement {
    std::string strState;
    LONG nWidth;
  };
  std::vector<Measurement> m_measurements;
  INT m_nTabRow = 0;

  std::string State() const {
    std::string s;
    for (int i = 0; i < GetGroupButtonCount(); ++i) {
      CExtRibbonButtonGroup* pGroup = GetGroupButtonAt(i);
      if (!s.empty()) s += ' ';
      s += std::string(pGroup->CaptionText().GetString());
      if (pGroup->IsCollapsed())
        s += 'c';
      else if (pGroup->GetChildCount() > 0)
        s += std::to_string(pGroup->GetChild(0)->GetRibbonLevelValue(0));
    }
    return s;
  }
  CSize MeasureGroupRow(CDC& dc, INT x, INT y, bool bPlace, INT* pnCount = NULL) override {
    const CSize size = CExtRibbonPage::MeasureGroupRow(dc, x, y, bPlace, pnCount);
    m_measurements.push_back({State(), size.cx});
    return size;
  }
  INT GetTabRowHeight() const override { return m_nTabRow; }
  // Every placement places the tab row: counts the placements that ran.
  int m_nPlacements = 0;
  void PlaceTabRow(CDC& dc, const RECT& rcTabRow) override {
    ++m_nPlacements;
    CExtRibbonPage::PlaceTabRow(dc, rcTabRow);
  }
};

// A tab or right-end button of a fixed width.
template <class TBase>
class FixedButton : public TBase {
 public:
  FixedButton(CExtToolControlBar* pBar, INT nWidth) : TBase(pBar, 0), m_nWidth(nWidth) {}
  CSize MeasureButton(CDC&, const SIZE& sizeDefault, bool) override {
    return CSize(m_nWidth, sizeDefault.cy);
  }
  INT m_nWidth;
};
typedef FixedButton<CExtRibbonButtonTabPage> FixedTabButton;
typedef FixedButton<CExtRibbonButton> FixedRightButton;

// One group of the page: its name, its buttons' level rules (empty: the
// defaults, large from 9, medium at 8, small from 7) and its collapse level.
struct GroupSpec {
  const char* name;
  std::vector<DWORD> rules;
  INT nCollapseLevel;
};

class RibbonPageLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "hidden ribbon frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 300)));
    m_pPage = new RecordingPage;
    m_pPage->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pPage->Create("ribbon page", m_pFrame, 0xE810, WS_CHILD | CBRS_TOP));
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  // Builds the page from groups of three commands each.
  void Build(const std::vector<GroupSpec>& groups, bool bFixedGroupRules = false) {
    m_root.reset(new CExtRibbonNode);
    UINT nId = 3000;
    for (const GroupSpec& g : groups) {
      auto* pGroup = new CExtRibbonNodeGroup(++nId, 0, NULL, 0, g.name);
      pGroup->SetLayoutParam(g.nCollapseLevel);
      if (bFixedGroupRules) {
        CExtRibbonNode::CLayoutRules arr;
        arr.Add(LayoutRule(10, 2));
        pGroup->SetLayoutRules(arr);
      }
      m_root->InsertChild(NULL, pGroup);
      for (int i = 0; i < 3; ++i) {
        auto* pNode = new CExtRibbonNode(++nId, 0, NULL, 0, "Command");
        if (!g.rules.empty()) {
          CExtRibbonNode::CLayoutRules arr;
          for (DWORD dw : g.rules) arr.Add(dw);
          pNode->SetLayoutRules(arr);
        }
        pGroup->InsertChild(NULL, pNode);
      }
    }
    ASSERT_TRUE(m_pPage->SetButtonsFromNode(m_root.get()));
    ASSERT_EQ(int(groups.size()), m_pPage->GetGroupButtonCount());
  }
  void PlaceAt(INT nWidth) {
    // Sizing the window places the buttons too: only the placement below
    // is recorded.
    m_pPage->SetWindowPos(NULL, 0, 0, nWidth, 160, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pPage->m_measurements.clear();
    m_pPage->PlaceButtons();
  }
  std::vector<std::string> States() const {
    std::vector<std::string> v;
    for (const auto& m : m_pPage->m_measurements) v.push_back(m.strState);
    return v;
  }

  std::unique_ptr<CExtRibbonNode> m_root;
  CFrameWnd* m_pFrame = NULL;
  RecordingPage* m_pPage = NULL;
};

std::string Bracketed(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += "[" + x + "]";
  return s;
}

}  // namespace

TEST_F(RibbonPageLayoutTest, GroupsShrinkRightmostFirstLevelByLevelThenCollapse) {
  const std::vector<DWORD> kDefault;
  const std::vector<DWORD> kAlwaysLarge = {LayoutRule(10, 2)};
  const struct {
    const char* name;
    std::vector<GroupSpec> groups;
    INT nUpper, nLower;
    std::vector<std::string> states;  // at each measurement of a row too wide
  } kCases[] = {
      {"three groups: C, B, A at each level, then collapsed C, B, A",
       {{"A", kDefault, 10}, {"B", kDefault, 10}, {"C", kDefault, 10}},
       10, 7,
       {"A2 B2 C2", "A2 B2 C1", "A2 B1 C1", "A1 B1 C1", "A1 B1 C0", "A1 B0 C0", "A0 B0 C0",
        "A0 B0 C0", "A0 B0 Cc", "A0 Bc Cc", "Ac Bc Cc"}},
      {"a group that keeps its size is passed over for its left neighbour",
       {{"A", kDefault, 10}, {"B", kAlwaysLarge, 10}, {"C", kDefault, 10}},
       10, 7,
       {"A2 B2 C2", "A2 B2 C1", "A1 B2 C1", "A1 B2 C0", "A0 B2 C0", "A0 B2 C0", "A0 B2 Cc",
        "A0 Bc Cc", "Ac Bc Cc"}},
      {"a collapse level of 11 widens the range and collapses first; 10 collapses below 10",
       {{"A", kDefault, 11}, {"B", kDefault, 10}, {"C", kDefault, 10}},
       11, 7,
       {"A2 B2 C2", "A2 B2 C1", "A2 B1 C1", "A1 B1 C1", "A1 B1 C0", "A1 B0 C0", "A0 B0 C0",
        "A0 B0 C0", "Ac B0 C0", "Ac B0 Cc", "Ac Bc Cc"}},
      {"a collapse level of 8 waits for level 8",
       {{"A", kAlwaysLarge, 10}, {"B", kAlwaysLarge, 8}},
       10, 7,
       {"A2 B2", "A2 B2", "Ac B2", "Ac Bc"}},
  };
  for (const auto& c : kCases) {
    Build(c.groups);
    EXPECT_EQ(c.nUpper, m_pPage->GetUpperVisualLevel()) << c.name;
    EXPECT_EQ(c.nLower, m_pPage->GetLowerVisualLevel()) << c.name;
    PlaceAt(1);
    EXPECT_EQ(Bracketed(c.states), Bracketed(States())) << c.name;
    const std::vector<RecordingPage::Measurement> all = m_pPage->m_measurements;
    // At any width the passes stop at the first state that fits, and the
    // page keeps that state.
    for (size_t k = 0; k < all.size(); ++k) {
      size_t nFirstFit = 0;
      while (all[nFirstFit].nWidth > all[k].nWidth) ++nFirstFit;
      PlaceAt(all[k].nWidth);
      ASSERT_EQ(nFirstFit + 1, m_pPage->m_measurements.size()) << c.name << " at " << all[k].nWidth;
      EXPECT_EQ(all[nFirstFit].strState, m_pPage->State()) << c.name << " at " << all[k].nWidth;
    }
    // Wide again: every group back at its fullest after one measurement.
    PlaceAt(4000);
    ASSERT_EQ(1u, m_pPage->m_measurements.size()) << c.name;
    EXPECT_EQ(all[0].strState, m_pPage->State()) << c.name;
  }
}

TEST_F(RibbonPageLayoutTest, RulesAllAtLevelTenGiveNoRangeAndTheRowOverflows) {
  Build({{"A", {LayoutRule(10, 2)}, 10}, {"B", {LayoutRule(10, 2)}, 10}}, true);
  EXPECT_EQ(10, m_pPage->GetUpperVisualLevel());
  EXPECT_EQ(10, m_pPage->GetLowerVisualLevel());
  PlaceAt(1);
  // One measurement per pass, nothing reduced or collapsed.
  EXPECT_EQ("[A2 B2][A2 B2]", Bracketed(States()));
  EXPECT_EQ("A2 B2", m_pPage->State());
}

TEST_F(RibbonPageLayoutTest, ACollapsedPageHidesItsGroupsAndStillPlacesItsTabs) {
  Build({{"A", {}, 10}, {"B", {}, 10}});
  auto* pTab = new FixedTabButton(m_pPage, 50);
  ASSERT_TRUE(m_pPage->InsertButtonObject(-1, pTab, false));
  ASSERT_EQ(0, m_pPage->FindTabPageButton(pTab));
  m_pPage->m_nTabRow = 24;
  EXPECT_EQ(CSize(300, m_pPage->GetPageBodyHeight(NULL) + 24), m_pPage->CalcLayoutByMode(0, 300));
  m_pPage->SetRibbonExpanded(false, false);
  EXPECT_FALSE(m_pPage->IsRibbonExpanded());
  pTab->PlaceAt(CRect(1, 1, 2, 2));
  PlaceAt(300);
  EXPECT_TRUE(m_pPage->m_measurements.empty());
  for (int i = 0; i < m_pPage->GetGroupButtonCount(); ++i)
    EXPECT_FALSE(m_pPage->GetGroupButtonAt(i)->HasVisibleBit()) << i;
  EXPECT_EQ(CRect(0, 0, 50, 24), pTab->CalcPaintRect());
  // Collapsed with the quick access toolbar above, only the tab row is
  // left of the page's height.
  EXPECT_EQ(CSize(300, 24), m_pPage->CalcLayoutByMode(0, 300));

  m_pPage->SetRibbonExpanded(true, false);
  PlaceAt(2000);
  EXPECT_EQ(1u, m_pPage->m_measurements.size());
  for (int i = 0; i < m_pPage->GetGroupButtonCount(); ++i)
    EXPECT_TRUE(m_pPage->GetGroupButtonAt(i)->HasVisibleBit()) << i;
}

TEST_F(RibbonPageLayoutTest, ACollapsedPageKeepsTheLooksStripOnlyWhileTheQuickAccessToolbarIsAbove) {
  Build({{"A", {}, 10}});
  m_pPage->m_nTabRow = 24;
  const struct {
    const char* name;
    CRuntimeClass* pLook;
    bool bStrip;  // the look leaves a strip under the tabs
    bool bLeft;   // the look puts the quick access buttons at the left
  } kLooks[] = {
      {"classic", RUNTIME_CLASS(CExtPaintManager), false, false},
      {"Office 2007 release 1", RUNTIME_CLASS(CExtPaintManagerOffice2007_R1), true, true},
      {"Office 2007 release 2", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), true, true},
  };
  for (const auto& look : kLooks) {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(look.pLook)) << look.name;
    CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
    const INT nStrip = pPM->GetRibbonCollapsedPageHeight(m_pPage);
    EXPECT_EQ(look.bStrip, nStrip > 0) << look.name;
    EXPECT_LT(nStrip, m_pPage->m_nTabRow) << look.name;
    const INT nAlignment = m_pPage->GetQatbAlignment();
    EXPECT_EQ(pPM->GetRibbonQuickAccessAlignment(m_pPage), nAlignment) << look.name;
    EXPECT_EQ(look.bLeft, nAlignment != 0 && nAlignment != 1) << look.name;
    const INT nQatb = m_pPage->GetQatbHeight();
    const struct {
      bool bExpanded, bQatbAbove;
      INT nBody;
    } kStates[] = {
        {true, true, pPM->GetRibbonPageBodyHeight(m_pPage)},
        {true, false, pPM->GetRibbonPageBodyHeight(m_pPage)},
        {false, true, nStrip},
        {false, false, 0},
    };
    for (const auto& st : kStates) {
      m_pPage->SetRibbonExpanded(st.bExpanded, false);
      m_pPage->SetQatbAboveRibbon(st.bQatbAbove, false);
      EXPECT_EQ(st.nBody, m_pPage->GetPageBodyHeight(NULL)) << look.name << st.bExpanded << st.bQatbAbove;
      EXPECT_EQ(CSize(300, st.nBody + 24 + (st.bQatbAbove ? 0 : nQatb)), m_pPage->CalcLayoutByMode(0, 300))
          << look.name << st.bExpanded << st.bQatbAbove;
    }
  }
}

TEST_F(RibbonPageLayoutTest, APageWithoutVisibleGroupsStillPlacesItsTabRow) {
  Build({{"A", {}, 10}});
  m_pPage->GetGroupButtonAt(0)->ChangeStyleBits(CExtBarButton::STYLE_HIDDEN, 0);
  auto* pTab = new FixedTabButton(m_pPage, 40);
  ASSERT_TRUE(m_pPage->InsertButtonObject(-1, pTab, false));
  m_pPage->m_nTabRow = 22;
  pTab->PlaceAt(CRect(5, 5, 6, 6));
  PlaceAt(300);
  EXPECT_EQ(CRect(0, 0, 40, 22), pTab->CalcPaintRect());
}

TEST_F(RibbonPageLayoutTest, TabsThatDoNotFitAreNarrowedAndTheSeparatorsFadeIn) {
  const struct {
    const char* name;
    INT nRow, nRight;
    std::vector<INT> tabs, narrowed;
    BYTE nOpacity;
  } kCases[] = {
      {"fits", 200, 0, {60, 60}, {60, 60}, 0},
      {"one step, remainder to the first", 149, 0, {60, 60, 15, 60}, {44, 45, 15, 45}, 0},
      {"lost a quarter: 255 - 191 = 64 stays hidden", 300, 0, {100, 100, 100, 100}, {75, 75, 75, 75}, 0},
      {"lost half", 200, 0, {100, 100, 100, 100}, {50, 50, 50, 50}, 127},
      {"not below 20", 40, 0, {30, 30, 30}, {20, 20, 20}, 142},
      {"right buttons take the row", 100, 100, {60, 60}, {20, 20}, 255},
      {"right buttons take part of it: 255 - 213 = 42 stays hidden", 130, 30, {60, 60}, {50, 50}, 0},
      {"right buttons take more of it", 130, 50, {60, 60}, {40, 40}, 85},
  };
  for (const auto& c : kCases) {
    ASSERT_TRUE(m_pPage->SetButtonsFromNode(NULL));
    std::vector<FixedTabButton*> tabs;
    for (INT n : c.tabs) {
      tabs.push_back(new FixedTabButton(m_pPage, n));
      ASSERT_TRUE(m_pPage->InsertButtonObject(-1, tabs.back(), false));
    }
    // A right-end button is one whose node lies in the right-end collection.
    CExtRibbonNodeRightButtonsCollection right;
    auto* pRightNode = new CExtRibbonNode(3100);
    right.InsertChild(NULL, pRightNode);
    auto* pRight = new FixedRightButton(m_pPage, c.nRight);
    pRight->AssignActiveNode(pRightNode);
    if (c.nRight > 0) {
      ASSERT_TRUE(m_pPage->InsertButtonObject(-1, pRight, false));
    }
    ASSERT_EQ(c.nRight > 0 ? 1 : 0, m_pPage->GetRightButtonCount()) << c.name;
    ASSERT_EQ(int(c.tabs.size()), m_pPage->GetTabPageButtonCount()) << c.name;
    CClientDC dc(m_pPage);
    m_pPage->PlaceTabRow(dc, CRect(10, 4, 10 + c.nRow, 28));
    INT x = 10;
    for (size_t i = 0; i < tabs.size(); ++i) {
      EXPECT_EQ(CRect(x, 4, x + c.narrowed[i], 28), tabs[i]->CalcPaintRect()) << c.name << " tab " << i;
      x += c.narrowed[i];
      // The tab draws its separator with the page's opacity.
      EXPECT_EQ(c.nOpacity, tabs[i]->IsTabRowOverflowed()) << c.name;
    }
    EXPECT_EQ(c.nOpacity, m_pPage->GetTabSeparatorOpacity(tabs[0])) << c.name;
    // Right buttons at the default height, centred in the row.
    const INT nTop = 4 + (24 - m_pPage->GetDefaultButtonSize().cy) / 2;
    if (c.nRight > 0)
      EXPECT_EQ(CRect(10 + c.nRow - c.nRight, nTop, 10 + c.nRow, nTop + m_pPage->GetDefaultButtonSize().cy),
                pRight->CalcPaintRect())
          << c.name;
    else
      delete pRight;
    // The button still refers to the node: drop it before the collection goes.
    ASSERT_TRUE(m_pPage->SetButtonsFromNode(NULL));
  }
  // Off a page a tab answers its stored opacity.
  FixedTabButton offPage(NULL, 10);
  offPage.m_nTabRowAlpha = 77;
  EXPECT_EQ(77, offPage.IsTabRowOverflowed());
}

TEST_F(RibbonPageLayoutTest, ThePageIsTheLengthWideOrItsParentsWidthAndStacksItsRows) {
  CRect rcParent;
  m_pFrame->GetClientRect(&rcParent);
  const INT nBody = m_pPage->GetPageBodyHeight(NULL);
  const INT nQatb = m_pPage->GetQatbHeight();
  ASSERT_GT(nBody, 0);
  ASSERT_GT(nQatb, 0);
  const struct {
    int nLength;
    INT nTabRow;
    bool bQatbAbove;
    LONG cx, cy;
  } kCases[] = {
      {250, 0, true, 250, nBody},
      {-1, 0, true, rcParent.Width(), nBody},
      {-1, 24, true, rcParent.Width(), nBody + 24},
      {400, 24, false, 400, nBody + 24 + nQatb},
  };
  for (const auto& c : kCases) {
    m_pPage->m_nTabRow = c.nTabRow;
    m_pPage->SetQatbAboveRibbon(c.bQatbAbove, false);
    EXPECT_EQ(!c.bQatbAbove, m_pPage->IsQatbBelowRibbon());
    EXPECT_EQ(c.bQatbAbove ? 0 : nQatb, m_pPage->GetQatbBelowHeight());
    EXPECT_EQ(CSize(c.cx, c.cy), m_pPage->CalcLayoutByMode(0, c.nLength)) << c.nLength << "/" << c.nTabRow;
  }
}

namespace {

// The base look, counting the ribbon buttons it measures.
class CountingPainter : public CExtPaintManager {
 public:
  int m_nMeasured = 0;
  void CalcRibbonButtonSize(SIZE& size, CDC& dc, INT nLevel, CExtBarButton* pTBB, LPARAM lParam) override {
    ++m_nMeasured;
    CExtPaintManager::CalcRibbonButtonSize(size, dc, nLevel, pTBB, lParam);
  }
};

// Every shown button's rectangle, in page order; a hidden one (inside a
// collapsed group) shows in no place.
std::string Geometry(const CExtRibbonPage& page) {
  std::string s;
  for (int i = 0; i < page.CountButtons(); ++i) {
    const CExtBarButton* pTBB = page.ButtonAt(i);
    const CRect rc = pTBB->CalcPaintRect();
    char sz[96];
    if (pTBB->HasVisibleBit())
      std::snprintf(sz, sizeof(sz), "%d:%ld,%ld,%ld,%ld ", i, rc.left, rc.top, rc.right, rc.bottom);
    else
      std::snprintf(sz, sizeof(sz), "%d:hidden ", i);
    s += sz;
  }
  return s;
}

}  // namespace

TEST_F(RibbonPageLayoutTest, AGroupIsMeasuredOncePerStateAndPlacedAsIfMeasuredAnew) {
  auto* pPainter = new CountingPainter;
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(pPainter));
  Build({{"A", {}, 10}, {"B", {}, 9}, {"C", {}, 10}});
  const int nButtons = 3 * 3;
  // Widths from every group at its fullest down to all collapsed.
  PlaceAt(4000);
  const LONG nFull = m_pPage->m_measurements.front().nWidth;
  PlaceAt(1);
  const LONG nCollapsed = m_pPage->m_measurements.back().nWidth;
  ASSERT_LT(nCollapsed, nFull);
  for (LONG w : {LONG(4000), nFull - 1, (nFull + nCollapsed) / 2, nCollapsed + 1, LONG(1)}) {
    // Built anew, the page measures every step.
    ASSERT_TRUE(m_pPage->SetButtonsFromNode(NULL));
    ASSERT_TRUE(m_pPage->SetButtonsFromNode(m_root.get()));
    pPainter->m_nMeasured = 0;
    PlaceAt(w);
    const int nFresh = pPainter->m_nMeasured;
    const std::string strFresh = Geometry(*m_pPage);
    const std::string strState = m_pPage->State();
    const size_t nSteps = m_pPage->m_measurements.size();
    // Again: the steps are the same, every group's buttons are placed at
    // the sizes they were measured at, and every button lies where it did.
    pPainter->m_nMeasured = 0;
    PlaceAt(w);
    EXPECT_EQ(nSteps, m_pPage->m_measurements.size()) << w;
    EXPECT_EQ(0, pPainter->m_nMeasured) << w;
    if (nSteps > 1) {
      EXPECT_GT(nFresh, nButtons) << w;
    }
    EXPECT_EQ(strState, m_pPage->State()) << w;
    EXPECT_EQ(strFresh, Geometry(*m_pPage)) << w;
  }
  // A drag over every width (each size lays the page out once) measures
  // each button at most once per step, and a second drag over the same
  // widths measures none.
  const INT nHeight = m_pPage->CalcLayoutByMode(0, 100).cy;
  for (int nDrag = 0; nDrag < 2; ++nDrag) {
    for (LONG w = nFull + 20; w > 0; w -= 7) {
      pPainter->m_nMeasured = 0;
      m_pPage->SetWindowPos(NULL, 0, 0, w, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
      EXPECT_LE(pPainter->m_nMeasured, nDrag == 0 ? nButtons : 0) << w;
    }
  }
}

TEST_F(RibbonPageLayoutTest, AGroupIsMeasuredAnewWhenItsTextOrTheLookChanges) {
  Build({{"A", {}, 10}, {"B", {}, 10}});
  PlaceAt(4000);
  CExtRibbonButtonGroup* pGroup = m_pPage->GetGroupButtonAt(0);
  const LONG nWidth = pGroup->CalcPaintRect().Width();
  // A longer caption widens its group at once.
  auto* pNode = static_cast<CExtRibbonNode*>(m_root->GetChildAt(0)->GetChildAt(0));
  pNode->SetToolbarText("A command with a much longer caption");
  PlaceAt(4000);
  EXPECT_GT(pGroup->CalcPaintRect().Width(), nWidth);
  // Another look: the same places as a page built under it.
  for (CRuntimeClass* pLook :
       {RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), RUNTIME_CLASS(CExtPaintManager)}) {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(pLook));
    for (LONG w : {LONG(4000), LONG(300), LONG(1)}) {
      PlaceAt(w);
      const std::string strKept = Geometry(*m_pPage);
      ASSERT_TRUE(m_pPage->SetButtonsFromNode(NULL));
      ASSERT_TRUE(m_pPage->SetButtonsFromNode(m_root.get()));
      PlaceAt(w);
      EXPECT_EQ(Geometry(*m_pPage), strKept) << pLook->m_lpszClassName << " at " << w;
    }
  }
}

namespace {

// Moves and sizes of a child window: its WM_WINDOWPOSCHANGING messages that
// change either.
int g_nEditMoves = 0;
WNDPROC g_pfnEditProc = NULL;
LRESULT CALLBACK CountingEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_WINDOWPOSCHANGING) {
    const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
    if ((pPos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) ++g_nEditMoves;
  }
  return ::CallWindowProcA(g_pfnEditProc, hWnd, message, wParam, lParam);
}

}  // namespace

TEST_F(RibbonPageLayoutTest, ASizeOrMoveOfAnUnchangedPageDoesNotPlaceItAgainAndEveryChangeItDependsOnDoes) {
  auto* pPainter = new CountingPainter;
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(pPainter));
  Build({{"A", {}, 10}, {"B", {}, 9}, {"C", {}, 10}});
  // A child window on the first command of the last group, which moves as
  // the groups before it narrow.
  CExtBarButton* pWithCtrl = m_pPage->GetGroupButtonAt(2)->GetChild(0);
  // The button owns its control: it destroys and deletes it when it goes.
  CWnd* pEdit = new CWnd;
  ASSERT_TRUE(pEdit->Attach(::CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, 30, 12,
                                              m_pPage->GetSafeHwnd(), NULL, ::GetModuleHandleA(NULL), NULL)));
  CWnd& edit = *pEdit;
  g_pfnEditProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(edit.GetSafeHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingEditProc)));
  pWithCtrl->AttachControl(pEdit);
  auto EditAtButton = [&] {
    CRect rc;
    edit.GetWindowRect(&rc);
    m_pPage->ScreenToClient(&rc);
    const CRect rcButton = pWithCtrl->CalcPaintRect();
    return rc.left == rcButton.left && rc.top == rcButton.top + (rcButton.Height() - 12) / 2;
  };
  PlaceAt(4000);
  const LONG w = m_pPage->m_measurements.front().nWidth * 2 / 3;
  PlaceAt(w);
  // What the page's size message and a move (the frame's layout moves its
  // bars) ask for.
  const auto SizeMessage = [&] {
    CRect rc;
    m_pPage->GetClientRect(&rc);
    m_pPage->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.Width(), rc.Height()));
  };
  const auto MoveAndBack = [&] {
    m_pPage->SetWindowPos(NULL, 3, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pPage->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  const auto Reset = [&] {
    m_pPage->m_nPlacements = 0;
    m_pPage->m_measurements.clear();
    // (another look deletes the counting one)
    if (g_PaintManagerHolder.GetManager() == pPainter) pPainter->m_nMeasured = 0;
    g_nEditMoves = 0;
  };

  // Nothing changed: no step, no measure, no window moved, the same places.
  const std::string strPlaced = Geometry(*m_pPage);
  for (const auto& ask : {std::function<void()>(SizeMessage), std::function<void()>(MoveAndBack)}) {
    Reset();
    ask();
    EXPECT_EQ(0, m_pPage->m_nPlacements);
    EXPECT_TRUE(m_pPage->m_measurements.empty());
    EXPECT_EQ(0, pPainter->m_nMeasured);
    EXPECT_EQ(0, g_nEditMoves);
    EXPECT_EQ(strPlaced, Geometry(*m_pPage));
  }
  // Placed directly, the page is laid out all the same, and only windows
  // whose place changed move.
  Reset();
  m_pPage->PlaceButtons();
  EXPECT_EQ(1, m_pPage->m_nPlacements);
  EXPECT_EQ(0, g_nEditMoves);
  EXPECT_EQ(strPlaced, Geometry(*m_pPage));
  EXPECT_TRUE(EditAtButton());

  // After each change a size message places the page again, exactly as a
  // direct placement does; the child window follows its button.
  auto* pGroupNode = static_cast<CExtRibbonNode*>(m_root->GetChildAt(1));
  auto* pCommand = static_cast<CExtRibbonNode*>(pGroupNode->GetChildAt(0));
  const struct {
    const char* name;
    std::function<void()> change;
  } kChanges[] = {
      {"narrower", [&] { m_pPage->SetWindowPos(NULL, 0, 0, w - 60, 160, SWP_NOZORDER | SWP_NOACTIVATE); }},
      {"a longer caption", [&] { pCommand->SetToolbarText("A command with a longer caption"); }},
      {"a hidden button",
       [&] { m_pPage->GetGroupButtonAt(1)->GetChild(1)->ChangeStyleBits(CExtBarButton::STYLE_HIDDEN, 0); }},
      {"other size rules",
       [&] {
         CExtRibbonNode::CLayoutRules arr;
         arr.Add(LayoutRule(10, 2));
         pCommand->SetLayoutRules(arr);
       }},
      {"another collapse level", [&] { pGroupNode->SetLayoutParam(11); }},
      {"a button moved aside", [&] { m_pPage->GetGroupButtonAt(0)->PlaceAt(CRect(1, 1, 5, 5)); }},
      {"a taller tab row", [&] { m_pPage->m_nTabRow = 24; }},
      {"another look",
       [&] { EXPECT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue))); }},
      {"the ribbon collapsed", [&] { m_pPage->SetRibbonExpanded(false, false); }},
  };
  for (const auto& c : kChanges) {
    Reset();
    c.change();
    SizeMessage();
    EXPECT_GE(m_pPage->m_nPlacements, 1) << c.name;
    const std::string strKept = Geometry(*m_pPage);
    m_pPage->PlaceButtons();
    EXPECT_EQ(strKept, Geometry(*m_pPage)) << c.name;
    if (pWithCtrl->HasVisibleBit() && m_pPage->IsRibbonExpanded()) {
      EXPECT_TRUE(EditAtButton()) << c.name;
    }
    // And then it stays.
    Reset();
    SizeMessage();
    EXPECT_EQ(0, m_pPage->m_nPlacements) << c.name;
  }
  pWithCtrl->AttachControl(NULL);
}

TEST_F(RibbonPageLayoutTest, TheGroupCaptionHeightFollowsTheLooksCaptionFont) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  LOGFONTA lf;
  ASSERT_EQ(int(sizeof(lf)), ::GetObjectA(pPM->m_FontClearType2.GetSafeHandle(), sizeof(lf), &lf));
  const LOGFONTA lfKept = lf;
  // The font's own height as a screen DC measures it, with the look's
  // scale and the band's 4 pixels at 96 dots per inch.
  const auto Expected = [&]() {
    HDC hDC = ::GetDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hDC, pPM->m_FontClearType2.GetSafeHandle());
    TEXTMETRICA tm;
    ::GetTextMetricsA(hDC, &tm);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(NULL, hDC);
    return pPM->ScaleForDpi(tm.tmHeight, 1) + (g_PaintManagerHolder.m_nDpiY <= 96 ? 4 : 0);
  };
  // The font made anew, larger, smaller and as it was: each answer is the
  // font's of the moment, asked twice.
  for (LONG nHeight : {lfKept.lfHeight, lfKept.lfHeight * 2, lfKept.lfHeight / 2 - 1, lfKept.lfHeight}) {
    lf.lfHeight = nHeight;
    pPM->m_FontClearType2.DeleteObject();
    ASSERT_TRUE(pPM->m_FontClearType2.CreateFontIndirect(&lf));
    const INT nExpected = Expected();
    EXPECT_EQ(nExpected, pPM->GetRibbonButtonTextHeight(NULL)) << nHeight;
    EXPECT_EQ(nExpected, pPM->GetRibbonButtonTextHeight(NULL)) << nHeight;
  }
  EXPECT_NE(pPM->GetRibbonButtonTextHeight(NULL), 0);
}
