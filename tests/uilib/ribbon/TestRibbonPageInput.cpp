// Ribbon page input: the File menu's bottom buttons, a menu rebuild that
// keeps the ribbon, popup copies that hook nothing and keep their hover,
// the wheel over the page (real input), and the buttons keys move onto.

#include "uilib/ribbon/CExtRibbonPage.h"

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/ribbon/CloseCountingFrame.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/menus/CExtPopupMenuWndNotify.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using testing_support::WaitFor;

namespace {

const char* const kInputProfile = "RibbonPageInput";

// A page that records what reaches its overridable steps.
class InputPage : public CExtRibbonPage {
 public:
  std::vector<UINT> m_optionsPages;
  const void* m_pPreparedQuery = NULL;
  struct WheelCall {
    UINT nKeys;
    INT nDelta, x, y;
  };
  std::vector<WheelCall> m_wheels;

  void ShowOptionsDialog(UINT nPageId) override { m_optionsPages.push_back(nPageId); }
  void PrepareFileMenuItem(FileMenuQuery& query, CExtCmdIcon&, CString&) override { m_pPreparedQuery = &query; }
  bool HandleTabMouseWheel(UINT nKeys, INT nDelta, INT x, INT y) override {
    m_wheels.push_back({nKeys, nDelta, x, y});
    return true;
  }
};

// Turns the wheel by one notch at a screen point.
void WheelAt(POINT pt, INT nDelta) {
  testing_support::input::MoveTo(pt);
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = MOUSEEVENTF_WHEEL;
  in.mi.mouseData = DWORD(nDelta);
  ::SendInput(1, &in, sizeof(in));
}

class RibbonPageInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
    m_pFrame = new CloseCountingFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "ribbon input frame", WS_OVERLAPPEDWINDOW, CRect(60, 60, 760, 400)));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kInputProfile, m_pFrame->m_hWnd));
    m_pPage = new InputPage;
    m_pPage->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pPage->Create("ribbon page", m_pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    m_root.reset(new CExtRibbonNode);
    UINT n = 7000;
    auto* pTabs = new CExtRibbonNodeTabPageCollection;
    m_root->InsertChild(NULL, pTabs);
    auto* pHome = new CExtRibbonNodeTabPage(++n, 0, NULL, 0, "Home");
    pTabs->InsertChild(NULL, pHome);
    auto* pGroup = new CExtRibbonNodeGroup(++n, 0, NULL, 0, "Clipboard");
    pHome->InsertChild(NULL, pGroup);
    for (int i = 0; i < 3; ++i) pGroup->InsertChild(NULL, new CExtRibbonNode(++n, 0, NULL, 0, "Command"));
    pTabs->SetSelectedPageIndex(0);
    auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
    m_root->InsertChild(NULL, pQatb);
    pQatb->InsertChild(NULL, new CExtRibbonNode(++n, 0, NULL, 0, "Quick"));
    ASSERT_TRUE(m_pPage->SetButtonsFromNode(m_root.get()));
  }
  void TearDown() override {
    for (auto& p : m_windows)
      if (::IsWindow(p->GetSafeHwnd())) p->DestroyWindow();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  // A popup copy of the page inside the given window.
  CExtRibbonPage* MakeCopy(CWnd* pHolder) {
    auto* pCopy = new CExtRibbonPage;
    pCopy->m_bAutoDelete = TRUE;
    pCopy->m_nRibbonPageFlags |= CExtRibbonPage::FLAG_POPUP_COPY;
    pCopy->m_hWndOwnerPage = pCopy->m_hWndParentPage = m_pPage->GetSafeHwnd();
    EXPECT_TRUE(pCopy->Create(NULL, pHolder, 0xE811, WS_CHILD | CBRS_TOP));
    return pCopy;
  }
  template <class TWnd>
  TWnd* MakePopupWindow() {
    auto* pWnd = new TWnd;
    m_windows.emplace_back(pWnd);
    EXPECT_TRUE(pWnd->CreateEx(0, AfxRegisterWndClass(0), "popup", WS_POPUP, CRect(0, 0, 100, 100), NULL, 0));
    return pWnd;
  }
  int ListedCount() const {
    return m_pPage->GetGroupButtonCount() + m_pPage->GetTabPageButtonCount() + m_pPage->GetRightButtonCount() +
           m_pPage->GetQatbButtonCount();
  }

  CloseCountingFrame* m_pFrame = NULL;
  InputPage* m_pPage = NULL;
  std::unique_ptr<CExtRibbonNode> m_root;
  std::vector<std::unique_ptr<CWnd>> m_windows;
};

}  // namespace

TEST_F(RibbonPageInputTest, FileMenuBottomButtonsOpenTheOptionsOrCloseTheFrameOnce) {
  typedef CExtRibbonPage::FileMenuQuery Query;
  typedef CExtRibbonPage::FileMenuInvocation Invocation;
  const struct {
    const char* name;
    UINT nButton;
    size_t nOptions;
    int nCloses;
    bool bHandled;
  } kCases[] = {
      {"Options", Query::BUTTON_OPTIONS, 1, 0, true},
      {"Exit", Query::BUTTON_EXIT, 0, 1, true},
      {"another code", 0x1000, 0, 0, false},
  };
  for (const auto& c : kCases) {
    m_pPage->m_optionsPages.clear();
    m_pFrame->m_nCloseRequests = 0;
    // The page is both the receiver and the second notification window:
    // the button runs once.
    Invocation invocation(c.nButton, m_pPage->GetSafeHwnd(), m_pPage->GetSafeHwnd());
    EXPECT_EQ(c.bHandled, invocation.Notify()) << c.name;
    ASSERT_EQ(c.nOptions, m_pPage->m_optionsPages.size()) << c.name;
    if (c.nOptions > 0) {
      EXPECT_EQ(0u, m_pPage->m_optionsPages[0]) << c.name;
    }
    EXPECT_EQ(c.nCloses, m_pFrame->m_nCloseRequests) << c.name;
  }
  // A page inside a child window closes nothing.
  CWnd host;
  ASSERT_TRUE(host.Create(AfxRegisterWndClass(0), "host", WS_CHILD, CRect(0, 0, 300, 200), m_pFrame, 0x77));
  m_pPage->SetParent(&host);
  Invocation exit(Query::BUTTON_EXIT, m_pPage->GetSafeHwnd(), NULL);
  exit.Notify();
  EXPECT_EQ(0, m_pFrame->m_nCloseRequests);
  m_pPage->SetParent(m_pFrame);
  // The query reaches the page's measuring hook with its record.
  Query query(NULL, Query::BUTTON_OPTIONS, NULL, CRect(0, 0, 0, 0), false, false);
  EXPECT_EQ(0, m_pPage->SendMessage(CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery, WPARAM(&query), 0));
  EXPECT_EQ(&query, m_pPage->m_pPreparedQuery);
}

TEST_F(RibbonPageInputTest, AMenuRebuildKeepsTheRibbonButtons) {
  const int nButtons = m_pPage->CountButtons();
  const int nListed = ListedCount();
  ASSERT_GT(nButtons, 0);
  ASSERT_GT(nListed, 0);
  CExtBarButton* pGroup = m_pPage->GetGroupButtonAt(0);
  // The menu bar's rebuild would make buttons of the frame's menu in place
  // of the ribbon's.
  for (bool bRecalc : {false, true}) {
    EXPECT_TRUE(m_pPage->RebuildNow(bRecalc)) << bRecalc;
    EXPECT_EQ(nButtons, m_pPage->CountButtons()) << bRecalc;
    EXPECT_EQ(nListed, ListedCount()) << bRecalc;
    EXPECT_EQ(pGroup, m_pPage->GetGroupButtonAt(0)) << bRecalc;
    EXPECT_EQ(m_root.get(), m_pPage->GetRibbonRoot()) << bRecalc;
  }
}

TEST_F(RibbonPageInputTest, APopupCopyHooksNothingAndKeepsItsHoverInsideAPopup) {
  const HWND hWndFrame = m_pFrame->GetSafeHwnd();
  // The main page hooks the frame as a menu bar and, as its own site, in
  // the site's sink.
  EXPECT_TRUE(m_pPage->CExtMenuControlBar::IsWindowHooked(hWndFrame));
  EXPECT_TRUE(m_pPage->CExtCustomizeSite::IsWindowHooked(hWndFrame));
  EXPECT_FALSE(m_pPage->KeepsHoverWhileMenuOpen());

  CWnd* pPlain = MakePopupWindow<CWnd>();
  CExtPopupBaseWnd* pPopup = MakePopupWindow<CExtPopupBaseWnd>();
  CExtRibbonPage* pCopyInPlain = MakeCopy(pPlain);
  CExtRibbonPage* pCopyInPopup = MakeCopy(pPopup);
  for (CExtRibbonPage* pCopy : {pCopyInPlain, pCopyInPopup}) {
    for (HWND hWnd : {hWndFrame, pCopy->GetParent()->GetSafeHwnd(), pCopy->GetSafeHwnd()}) {
      EXPECT_FALSE(pCopy->CExtMenuControlBar::IsWindowHooked(hWnd));
      EXPECT_FALSE(pCopy->CExtCustomizeSite::IsWindowHooked(hWnd));
    }
    EXPECT_FALSE(pCopy->HookWindow(hWndFrame));
    EXPECT_FALSE(pCopy->CExtMenuControlBar::IsWindowHooked(hWndFrame));
  }
  // Hover stays on a page inside a popup while none of its own menus is open.
  EXPECT_FALSE(pCopyInPlain->KeepsHoverWhileMenuOpen());
  EXPECT_TRUE(pCopyInPopup->KeepsHoverWhileMenuOpen());
  pCopyInPopup->m_nBtnIdxMenuTracking = 0;
  EXPECT_FALSE(pCopyInPopup->KeepsHoverWhileMenuOpen());
  pCopyInPopup->m_nBtnIdxMenuTracking = -1;
}

TEST_F(RibbonPageInputTest, TheWheelOverThePageGoesToTheTabRowHandler) {
  m_pFrame->ShowWindow(SW_SHOW);
  m_pFrame->RecalcLayout();
  m_pFrame->SetForegroundWindow();
  m_pFrame->SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetActiveWindow() == m_pFrame->GetSafeHwnd() && m_pPage->IsWindowVisible(); }));
  CRect rcPage;
  m_pPage->GetWindowRect(&rcPage);
  ASSERT_GT(rcPage.Height(), 20);
  CRect rcFrameClient;
  m_pFrame->GetClientRect(&rcFrameClient);
  m_pFrame->ClientToScreen(&rcFrameClient);
  ASSERT_GT(rcFrameClient.bottom, rcPage.bottom + 20);

  // Away from the page: nothing.
  WheelAt(CPoint(rcPage.CenterPoint().x, rcFrameClient.bottom - 10), -120);
  testing_support::PumpMessages(200);
  EXPECT_TRUE(m_pPage->m_wheels.empty());
  // Over the page: the notch with its screen point.
  const CPoint pt(rcPage.left + 40, rcPage.top + 10);
  WheelAt(pt, -120);
  ASSERT_TRUE(WaitFor([&] { return !m_pPage->m_wheels.empty(); }));
  EXPECT_EQ(-120, m_pPage->m_wheels[0].nDelta);
  EXPECT_EQ(pt.x, m_pPage->m_wheels[0].x);
  EXPECT_EQ(pt.y, m_pPage->m_wheels[0].y);
  WheelAt(pt, 120);
  ASSERT_TRUE(WaitFor([&] { return m_pPage->m_wheels.size() >= 2; }));
  EXPECT_EQ(120, m_pPage->m_wheels[1].nDelta);
}

TEST_F(RibbonPageInputTest, KeysMoveOntoSmallAndMediumButtonsAndIntoToolGroups) {
  auto Rule = [](INT nLevel, INT nSize) { return DWORD(nLevel) | (DWORD(nSize) << 5); };
  std::vector<std::unique_ptr<CExtRibbonNode>> nodes;
  std::vector<std::unique_ptr<CExtBarButton>> buttons;
  auto MakeRibbonButton = [&](INT nSize) {
    nodes.emplace_back(new CExtRibbonNode(9000, 0, NULL, 0, "Sized"));
    CExtRibbonNode::CLayoutRules rules;
    rules.Add(Rule(10, nSize));
    nodes.back()->SetLayoutRules(rules);
    auto* pTBB = new CExtRibbonButton(m_pPage, 9000);
    pTBB->AssignActiveNode(nodes.back().get());
    // The size code follows the level the layout gives the button.
    pTBB->SetRibbonVisualLevel(9);
    buttons.emplace_back(pTBB);
    return pTBB;
  };
  CExtRibbonButtonToolGroup toolGroup(m_pPage, 9001);
  CExtBarButton inToolGroup(m_pPage, 9002);
  inToolGroup.SetParentButton(&toolGroup);
  CExtBarButton plain(m_pPage, 9003);
  const struct {
    const char* name;
    CExtBarButton* pTBB;
    bool bExpected;
  } kCases[] = {
      {"small ribbon button", MakeRibbonButton(0), true},
      {"medium ribbon button", MakeRibbonButton(1), true},
      {"large ribbon button", MakeRibbonButton(2), false},
      {"plain button in a tool group", &inToolGroup, true},
      {"plain button", &plain, false},
  };
  for (const auto& c : kCases)
    for (UINT nKey : {UINT(VK_LEFT), UINT(VK_DOWN)})
      EXPECT_EQ(c.bExpected, m_pPage->QueryKeyNavOptionB(c.pTBB, nKey)) << c.name;
  inToolGroup.SetParentButton(NULL);
  for (auto& p : buttons) p->AssignBar(NULL);
  toolGroup.AssignBar(NULL);
  inToolGroup.AssignBar(NULL);
  plain.AssignBar(NULL);
}
