// Ribbon page painting against a recording painter: which background parts
// the page asks for, over which rectangles, and which of its buttons paint,
// as the page is expanded or collapsed, with the quick access toolbar above
// or below, and drawn into the frame caption.

#include "uilib/ribbon/CExtRibbonPage.h"

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// The base look, recording the ribbon page's background parts and every
// object a button drawing operation is called for.
class RecordingPainter : public CExtPaintManager {
 public:
  std::vector<CRect> m_pageBackgrounds, m_separators, m_tabClients, m_tabRows;
  std::set<const CObject*> m_painted;
  int m_nSessions = 0;

  void Reset() {
    m_pageBackgrounds.clear();
    m_separators.clear();
    m_tabClients.clear();
    m_tabRows.clear();
    m_painted.clear();
    m_nSessions = 0;
  }
  void DrawRibbonPageBackground(CDC& dc, const RECT& rc, CObject* pPage, LPARAM lParam) override {
    m_pageBackgrounds.push_back(rc);
    CExtPaintManager::DrawRibbonPageBackground(dc, rc, pPage, lParam);
  }
  void DrawRibbonPageSeparator(CDC&, const RECT& rc, CObject*, LPARAM) override { m_separators.push_back(rc); }
  void DrawRibbonContextTabs(CDC&, const RECT& rc, CObject*, LPARAM lParam) override {
    m_tabClients.push_back(rc);
    m_tabRows.push_back(lParam != 0 ? *reinterpret_cast<const RECT*>(lParam) : CRect(0, 0, 0, 0));
  }
  void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) override {
    m_painted.insert(info.m_pSource);
    CExtPaintManager::DrawPushButton(dc, info);
  }
  void DrawRibbonButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) override {
    m_painted.insert(info.m_pSource);
    CExtPaintManager::DrawRibbonButton(dc, info);
  }
  void DrawRibbonButtonGroup(CDC& dc, const RECT& rc, CExtBarButton* pGroup, LPARAM lParam) override {
    m_painted.insert(pGroup);
    CExtPaintManager::DrawRibbonButtonGroup(dc, rc, pGroup, lParam);
  }
  bool DrawRibbonMenuButton(CDC& dc, const RECT& rc, CExtBarButton* pTBB, LPARAM lParam) override {
    m_painted.insert(pTBB);
    return CExtPaintManager::DrawRibbonMenuButton(dc, rc, pTBB, lParam);
  }
  void DrawRibbonTabButton(CDC& dc, CObject* pTabSource, bool bSelected, const RECT& rcTab, HFONT hFont,
                           LPCTSTR lpszText, CExtCmdIcon* pIcon, CObject* pOwner, bool bHover, bool bPushed,
                           bool bEnabled, COLORREF clrText, COLORREF clrTextHover, LPARAM lParam) override {
    m_painted.insert(pTabSource);
    CExtPaintManager::DrawRibbonTabButton(dc, pTabSource, bSelected, rcTab, hFont, lpszText, pIcon, pOwner,
                                          bHover, bPushed, bEnabled, clrText, clrTextHover, lParam);
  }
  void OnPaintSessionComplete(CObject* pHelperSrc, LPARAM lParam) override {
    ++m_nSessions;
    CExtPaintManager::OnPaintSessionComplete(pHelperSrc, lParam);
  }
};

// A page with a tab row, optionally drawn into the frame caption.
class PaintPage : public CExtRibbonPage {
 public:
  bool m_bInCaption = false;
  INT GetTabRowHeight() const override { return 24; }
  bool IsInFrameCaption() const override { return m_bInCaption; }
};

const INT kWidth = 640;

class RibbonPagePaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pPainter = new RecordingPainter;
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(m_pPainter));
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "ribbon paint frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 400)));
    m_pPage = new PaintPage;
    m_pPage->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pPage->Create("ribbon page", m_pFrame, 0xE810, WS_CHILD | CBRS_TOP));
    BuildTree();
    ASSERT_TRUE(m_pPage->SetButtonsFromNode(m_root.get()));
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager));
  }
  // Tab pages Home (groups Clipboard, Font) and Insert, a right-end button
  // and two quick access commands.
  void BuildTree() {
    m_root.reset(new CExtRibbonNode);
    UINT n = 5000;
    auto* pTabs = new CExtRibbonNodeTabPageCollection;
    m_root->InsertChild(NULL, pTabs);
    auto* pHome = new CExtRibbonNodeTabPage(++n, 0, NULL, 0, "Home");
    pTabs->InsertChild(NULL, pHome);
    for (const char* g : {"Clipboard", "Font"}) {
      auto* pGroup = new CExtRibbonNodeGroup(++n, 0, NULL, 0, g);
      pHome->InsertChild(NULL, pGroup);
      for (int i = 0; i < 2; ++i) pGroup->InsertChild(NULL, new CExtRibbonNode(++n, 0, NULL, 0, "Command"));
    }
    pTabs->InsertChild(NULL, new CExtRibbonNodeTabPage(++n, 0, NULL, 0, "Insert"));
    pTabs->SetSelectedPageIndex(0);
    auto* pRight = new CExtRibbonNodeRightButtonsCollection;
    m_root->InsertChild(NULL, pRight);
    pRight->InsertChild(NULL, new CExtRibbonNode(++n, 0, NULL, 0, "Right"));
    auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
    m_root->InsertChild(NULL, pQatb);
    for (int i = 0; i < 2; ++i) pQatb->InsertChild(NULL, new CExtRibbonNode(++n, 0, NULL, 0, "Quick"));
  }
  // Sizes the page to its own height, places its buttons and paints it
  // into a surface of that size.
  INT Paint() {
    const INT nHeight = m_pPage->CalcLayoutByMode(0, kWidth).cy;
    m_pPage->SetWindowPos(NULL, 0, 0, kWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pPage->PlaceButtons();
    // The quick access row is the bar's to place: the buttons are put in
    // the middle of the tab row, which shows in every state.
    for (int i = 0; i < m_pPage->GetQatbButtonCount(); ++i)
      m_pPage->GetQatbButtonAt(i)->PlaceAt(CRect(300 + 30 * i, 1, 322 + 30 * i, 23));
    testing_support::DibSurface surface(kWidth, nHeight);
    m_pPainter->Reset();
    m_pPage->DoPaint(CDC::FromHandle(surface.dc()));
    return nHeight;
  }
  std::vector<CExtBarButton*> Listed(int nCount, CExtBarButton* (CExtRibbonPage::*pfnAt)(int) const) const {
    std::vector<CExtBarButton*> v;
    for (int i = 0; i < nCount; ++i) v.push_back((m_pPage->*pfnAt)(i));
    return v;
  }
  std::vector<CExtBarButton*> Groups() const {
    std::vector<CExtBarButton*> v;
    for (int i = 0; i < m_pPage->GetGroupButtonCount(); ++i) v.push_back(m_pPage->GetGroupButtonAt(i));
    return v;
  }
  std::vector<CExtBarButton*> Tabs() const {
    std::vector<CExtBarButton*> v;
    for (int i = 0; i < m_pPage->GetTabPageButtonCount(); ++i) v.push_back(m_pPage->GetTabPageButtonAt(i));
    return v;
  }
  std::vector<CExtBarButton*> Rights() const {
    return Listed(m_pPage->GetRightButtonCount(), &CExtRibbonPage::GetRightButtonAt);
  }
  std::vector<CExtBarButton*> Quick() const {
    return Listed(m_pPage->GetQatbButtonCount(), &CExtRibbonPage::GetQatbButtonAt);
  }
  int CountPainted(const std::vector<CExtBarButton*>& v) const {
    int n = 0;
    for (CExtBarButton* p : v) n += m_pPainter->m_painted.count(p) != 0 ? 1 : 0;
    return n;
  }

  RecordingPainter* m_pPainter = NULL;
  std::unique_ptr<CExtRibbonNode> m_root;
  CFrameWnd* m_pFrame = NULL;
  PaintPage* m_pPage = NULL;
};

}  // namespace

TEST_F(RibbonPagePaintTest, BackgroundPartsAndButtonsFollowThePageState) {
  const INT kTabRow = 24;
  const INT nQatbRow = m_pPainter->GetRibbonQuickAccessHeight(m_pPage);
  ASSERT_GT(nQatbRow, 0);
  ASSERT_EQ(2, m_pPage->GetGroupButtonCount());
  ASSERT_EQ(2, m_pPage->GetTabPageButtonCount());
  ASSERT_EQ(1, m_pPage->GetRightButtonCount());
  ASSERT_EQ(3, m_pPage->GetQatbButtonCount());  // two commands and the expand button
  const struct {
    const char* name;
    bool bExpanded, bQatbAbove, bInCaption;
  } kCases[] = {
      {"expanded, quick access above", true, true, false},
      {"collapsed, quick access above", false, true, false},
      {"expanded, quick access below", true, false, false},
      {"collapsed, quick access below", false, false, false},
      {"drawn into the frame caption", true, true, true},
  };
  for (const auto& c : kCases) {
    m_pPage->SetRibbonExpanded(c.bExpanded, false);
    m_pPage->SetQatbAboveRibbon(c.bQatbAbove, false);
    m_pPage->m_bInCaption = c.bInCaption;
    const INT nHeight = Paint();
    const CRect rcClient(0, 0, kWidth, nHeight);
    const INT nBelow = c.bQatbAbove ? 0 : nQatbRow;

    // The group area lies between the tab row and the quick access row.
    if (c.bExpanded) {
      ASSERT_EQ(1u, m_pPainter->m_pageBackgrounds.size()) << c.name;
      EXPECT_EQ(CRect(0, kTabRow, kWidth, nHeight - nBelow), m_pPainter->m_pageBackgrounds[0]) << c.name;
    } else {
      EXPECT_TRUE(m_pPainter->m_pageBackgrounds.empty()) << c.name;
    }
    ASSERT_EQ(1u, m_pPainter->m_tabClients.size()) << c.name;
    EXPECT_EQ(rcClient, m_pPainter->m_tabClients[0]) << c.name;
    EXPECT_EQ(CRect(0, 0, kWidth, kTabRow), m_pPainter->m_tabRows[0]) << c.name;
    if (c.bQatbAbove) {
      EXPECT_TRUE(m_pPainter->m_separators.empty()) << c.name;
    } else {
      ASSERT_EQ(1u, m_pPainter->m_separators.size()) << c.name;
      EXPECT_EQ(CRect(0, nHeight - nQatbRow, kWidth, nHeight), m_pPainter->m_separators[0]) << c.name;
    }

    // Groups paint only while expanded, quick access buttons only outside
    // the caption; tabs and right buttons always.
    EXPECT_EQ(c.bExpanded ? 2 : 0, CountPainted(Groups())) << c.name;
    for (CExtBarButton* pGroup : Groups())
      for (int i = 0; i < pGroup->GetChildCount(); ++i)
        EXPECT_EQ(c.bExpanded, m_pPainter->m_painted.count(pGroup->GetChild(i)) != 0) << c.name;
    EXPECT_EQ(2, CountPainted(Tabs())) << c.name;
    EXPECT_EQ(1, CountPainted(Rights())) << c.name;
    EXPECT_EQ(c.bInCaption ? 0 : 2, CountPainted({Quick()[0], Quick()[1]})) << c.name;
    EXPECT_EQ(1, m_pPainter->m_nSessions) << c.name;
  }
}
