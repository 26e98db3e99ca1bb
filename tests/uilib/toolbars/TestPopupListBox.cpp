// The list-box popup: its callbacks before the registered messages, the
// selection that ends once, a list that goes with its popup, and an empty
// list that ignores the mouse. As the drop-down of a command tree's combo
// field: filled through the site while the menu is tracked, the field's
// text following the hovered row, and a drag above the list.

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "classlib/CFrameWnd.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <algorithm>
#include <utility>
#include <vector>

using testing_support::TestWindow;
using testing_support::WaitFor;

namespace {

typedef CExtPopupInplaceListBox List;

struct ListHost {
  std::vector<UINT> received;  // registered messages that reached the receiver
  std::vector<std::pair<UINT, bool>> drawn;  // item records drawn here: item, selected
  TestWindow window{RECT{100, 100, 400, 300},
                    [this](HWND, UINT msg, WPARAM wp, LPARAM, LRESULT*) {
                      if (msg == List::g_nMsgPopupListBoxItemDraw && wp != 0) {
                        auto* pRecord = reinterpret_cast<List::ITEM_NOTIFICATION*>(wp);
                        auto* pDIS = static_cast<DRAWITEMSTRUCT*>(pRecord->m_pItemStruct);
                        drawn.push_back({pDIS->itemID, (pDIS->itemState & ODS_SELECTED) != 0});
                      }
                      if (msg == List::g_nMsgPopupListBoxSelEndOK || msg == List::g_nMsgPopupListBoxSelEndCancel ||
                          msg == List::g_nMsgPopupListBoxSelChange || msg == List::g_nMsgPopupListBoxItemClick)
                        received.push_back(msg);
                      return false;
                    },
                    WS_POPUP | WS_VISIBLE};
  ListHost() { window.ShowAndWait(); }
  int Count(UINT msg) const {
    int n = 0;
    for (UINT m : received) n += m == msg ? 1 : 0;
    return n;
  }
};

std::vector<int> g_events;
bool g_bTakeEndOK = false;
bool Selection(List*, void*, int eSelEvent) {
  g_events.push_back(eSelEvent);
  return eSelEvent == List::SEL_END_OK && g_bTakeEndOK;
}
std::vector<const char*> g_items;
bool FillItems(List* pList, void*) {
  for (const char* s : g_items) pList->AddString(s);
  return true;
}

// Tracks a list popup (not modally) and waits for its list. The pointer
// rests away from the popup first: left over the list by an earlier test, it
// would select the item under it as the list shows.
CExtPopupListBoxMenuWnd* OpenList(ListHost& host, List*& pList) {
  testing_support::input::MoveTo({0, 0});
  auto* pPopup = new CExtPopupListBoxMenuWnd(7, 0x50200160 & ~DWORD(LBS_OWNERDRAWVARIABLE));
  pPopup->m_pCbListBoxSelection = &Selection;
  pPopup->m_pCbInitListBoxContent = &FillItems;
  if (!pPopup->InitTopLevel(host.window.hwnd()) || !pPopup->TrackAtPoint(0, 150, 150, NULL)) return NULL;
  WaitFor([&] { return pPopup->GetInnerControl() != NULL; });
  pList = dynamic_cast<List*>(CWnd::FromHandlePermanent(pPopup->GetInnerControl()));
  return pPopup;
}

}  // namespace

TEST(PopupListBoxTest, TheDefaultControlAreaIs150By100) {
  CExtPopupListBoxMenuWnd popup;
  EXPECT_EQ(CSize(150, 100), popup.m_sizeControl);
  CRect rcMargins(0, 0, 0, 0);
  popup.GetContentMargins(rcMargins);
  const CSize size = popup.CalcWindowSize();
  EXPECT_EQ(150 + rcMargins.left + rcMargins.right + popup.GetShadowSize() + popup.GetItemsLeftOffset(), size.cx);
  EXPECT_EQ(100 + rcMargins.top + rcMargins.bottom + popup.GetShadowSize(), size.cy);
}

TEST(PopupListBoxTest, ACallbackThatTakesTheConfirmationKeepsTheMessageAndThePopup) {
  for (const bool bTake : {true, false}) {
    ListHost host;
    g_events.clear();
    g_bTakeEndOK = bTake;
    g_items = {"a", "b"};
    List* pList = NULL;
    CExtPopupListBoxMenuWnd* pPopup = OpenList(host, pList);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_NE(nullptr, pList);
    pList->SetCurSel(1);
    pList->OnSelEndOK();
    if (bTake) pList->OnSelEndOK();  // the selection ends once (the list lives on)
    EXPECT_EQ(bTake ? 0 : 1, host.Count(List::g_nMsgPopupListBoxSelEndOK)) << bTake;
    EXPECT_EQ(bTake, CExtPopupMenuWnd::IsMenuTracking()) << bTake;
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    // Closing after the end adds no cancel and no second end.
    EXPECT_EQ(0, host.Count(List::g_nMsgPopupListBoxSelEndCancel));
    EXPECT_EQ(std::vector<int>{List::SEL_END_OK}, g_events) << bTake;
  }
  g_bTakeEndOK = false;
}

TEST(PopupListBoxTest, DestroyingThePopupGivesOneCloseEventAndNoCancelMessage) {
  ListHost host;
  g_events.clear();
  g_items = {"a"};
  List* pList = NULL;
  ASSERT_NE(nullptr, OpenList(host, pList));
  ASSERT_NE(nullptr, pList);
  CExtPopupMenuWnd::CancelMenuTracking();
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ(std::vector<int>{List::SEL_DESTROY}, g_events);
  EXPECT_EQ(0, host.Count(List::g_nMsgPopupListBoxSelEndCancel));
}

TEST(PopupListBoxTest, AnEmptyListIgnoresTheMouse) {
  ListHost host;
  g_events.clear();
  g_items = {};
  List* pList = NULL;
  ASSERT_NE(nullptr, OpenList(host, pList));
  ASSERT_NE(nullptr, pList);
  pList->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_NE(pList->GetSafeHwnd(), ::GetCapture());
  pList->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(g_events.empty());
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  CExtPopupMenuWnd::CancelMenuTracking();
  WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
}

namespace {

std::vector<std::pair<UINT, bool>> g_drawn;
bool DrawRecorded(List*, void*, LPDRAWITEMSTRUCT pDIS) {
  g_drawn.push_back({pDIS->itemID, (pDIS->itemState & ODS_SELECTED) != 0});
  return true;
}

}  // namespace

// The owner-drawn list paints by sending its item records to itself: each
// shown item reaches the draw callback or, without one, the receiver, the
// current item drawn selected. The list never takes the activation.
TEST(PopupListBoxTest, ShownItemsAreDrawnByTheCallbackOrTheReceiverAndTheListNeverActivates) {
  for (const bool bCallback : {true, false}) {
    SCOPED_TRACE(bCallback ? "callback" : "receiver");
    ListHost host;
    g_drawn.clear();
    g_items = {"a", "b", "c"};
    auto* pPopup = new CExtPopupListBoxMenuWnd(7, 0x50200160);
    pPopup->m_pCbInitListBoxContent = &FillItems;
    if (bCallback) pPopup->m_pCbListBoxItemDraw = &DrawRecorded;
    ASSERT_TRUE(pPopup->InitTopLevel(host.window.hwnd()));
    ASSERT_TRUE(pPopup->TrackAtPoint(0, 150, 150, NULL));
    ASSERT_TRUE(WaitFor([&] { return pPopup->GetInnerControl() != NULL; }));
    List* pList = dynamic_cast<List*>(CWnd::FromHandlePermanent(pPopup->GetInnerControl()));
    ASSERT_NE(nullptr, pList);
    pList->SetCurSel(1);
    std::vector<std::pair<UINT, bool>>& drawn = bCallback ? g_drawn : host.drawn;
    drawn.clear();
    pList->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    const std::vector<std::pair<UINT, bool>> expected = {{0, false}, {1, true}, {2, false}};
    EXPECT_EQ(expected, drawn);
    EXPECT_TRUE((bCallback ? host.drawn : g_drawn).empty());
    EXPECT_EQ(MA_NOACTIVATE, pList->SendMessage(WM_MOUSEACTIVATE, WPARAM(host.window.hwnd()),
                                                MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
}

namespace {

typedef CExtCustomizeCmdTreeNode Node;
const UINT kCombo = 6201;
const char* const kComboProfile = "PopupListBoxComboProfile";
const char* const kRows[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta",
                             "eta",   "theta", "iota", "kappa", "lambda", "mu"};

// Fills combo lists with twelve rows; may take the strings away.
class ComboSite : public CExtCustomizeSite {
 public:
  bool InitPopupListBoxContent(CExtBarButton*, Node* pNode, CListBox& wnd) override {
    ++m_nFills;
    m_pNodeSeen = pNode;
    m_bTrackedWhileFilled = CExtPopupMenuWnd::IsMenuTracking();
    for (const char* psz : kRows) wnd.AddString(psz);
    return true;
  }
  bool AdjustPopupListBoxStyle(CExtBarButton*, Node*, DWORD& dwStyle) override {
    if (m_bNoStrings) dwStyle &= ~DWORD(LBS_HASSTRINGS);
    return true;
  }
  int m_nFills = 0;
  Node* m_pNodeSeen = NULL;
  bool m_bTrackedWhileFilled = false;
  bool m_bNoStrings = false;
};

// The receiver: a frame that runs the combo's command (so its item is
// enabled) and names the site.
class ComboFrame : public CFrameWnd {
 public:
  CExtCustomizeSite* m_pSite = NULL;
  std::vector<std::pair<const void*, UINT>> m_clicks;  // clicks offered to the receiver: popup, message
  void OnCombo() {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtPopupBaseWnd::g_nMsgTranslateMouseClickEvent && wParam != 0) {
      const auto* pEvent = reinterpret_cast<const CExtPopupBaseWnd::INPUT_EVENT_NOTIFICATION*>(wParam);
      m_clicks.push_back({pEvent->m_pPopup, pEvent->m_nMessage});
    }
    if (message == CExtCustomizeSite::g_nMsgQueryCustomizeSite) {
      if (wParam != 0) *reinterpret_cast<CExtCustomizeSite**>(wParam) = m_pSite;
      return 1;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ComboFrame, CFrameWnd)
  ON_COMMAND(kCombo, OnCombo)
END_MESSAGE_MAP()

// A menu of one combo field, built from a command tree for a frame that
// names the site, tracked with the field highlighted.
class ComboFieldTest : public testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new ComboFrame;
    m_pFrame->m_pSite = &m_site;
    ASSERT_TRUE(m_pFrame->Create(NULL, "Combo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(200, 150, 520, 390)));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kComboProfile, m_pFrame->m_hWnd));
    CExtCmdItem* pCmdItem = g_CmdManager->CreateCommand(kComboProfile, kCombo);
    ASSERT_NE(nullptr, pCmdItem);
    pCmdItem->m_sMenuText = "Combo";
    m_pNode = new Node(kCombo, kCombo, NULL, Node::FLAG_TEXT_FIELD | Node::FLAG_COMBO_FIELD);
    m_pNode->SetDropDownHeight(100);
    m_pNode->GetFieldText() = "start";
    m_root.InsertChildAt(NULL, m_pNode);
    ASSERT_TRUE(WaitFor([&] {
      ::SetForegroundWindow(m_pFrame->m_hWnd);
      return ::GetForegroundWindow() == m_pFrame->m_hWnd;
    }));
    testing_support::input::MoveTo({700, 560});
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    if (m_pFrame != NULL && ::IsWindow(m_pFrame->m_hWnd)) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kComboProfile);
  }
  // Tracks the menu and opens the field's list with F4.
  bool OpenList() {
    m_pMenu = new CExtPopupMenuWnd;
    if (!m_pMenu->InitTopLevel(m_pFrame->m_hWnd) || !m_pMenu->BuildFromCmdTree(NULL, &m_root)) {
      delete m_pMenu;
      return false;
    }
    if (!m_pMenu->TrackAtPoint(CExtPopupMenuWnd::TMF_SELECT_ANY, 230, 170) || !menu_test::WaitOpened()) return false;
    if (m_pMenu->GetCurrentItemIndex() != 0) return false;
    m_pPopup = dynamic_cast<CExtPopupListBoxMenuWnd*>(m_pMenu->GetItemSubMenu(0));
    if (m_pPopup == NULL) return false;
    menu_test::TapMenuKey(VK_F4);
    if (!WaitFor([&] { return m_pPopup->GetInnerControl() != NULL && m_pPopup->IsWindowVisible(); })) return false;
    m_pList = dynamic_cast<List*>(CWnd::FromHandlePermanent(m_pPopup->GetInnerControl()));
    return m_pList != NULL;
  }
  POINT RowPoint(int nRow) {
    CRect rc;
    m_pList->GetItemRect(nRow, &rc);
    m_pList->ClientToScreen(&rc);
    return rc.CenterPoint();
  }

  ComboFrame* m_pFrame = NULL;  // deletes itself with its window
  ComboSite m_site;
  Node m_root;
  Node* m_pNode = NULL;
  CExtPopupMenuWnd* m_pMenu = NULL;
  CExtPopupListBoxMenuWnd* m_pPopup = NULL;
  List* m_pList = NULL;
};

}  // namespace

TEST_F(ComboFieldTest, TheFieldOpensItsListFilledThroughTheSiteWhileTracked) {
  ASSERT_TRUE(OpenList());
  EXPECT_EQ(1, m_site.m_nFills);
  EXPECT_EQ(m_pNode, m_site.m_pNodeSeen);
  EXPECT_TRUE(m_site.m_bTrackedWhileFilled);
  ASSERT_EQ(12, m_pList->GetCount());
  CString s;
  m_pList->GetText(1, s);
  EXPECT_STREQ("beta", s);
  const DWORD kListBits = LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;
  EXPECT_EQ(kListBits, m_pList->GetStyle() & kListBits) << "the default style of a combo field's list";
  EXPECT_EQ(m_pMenu, m_pPopup->GetParentPopup());
  EXPECT_EQ(CSize(m_pNode->GetFieldWidth(), 100), m_pPopup->m_sizeControl);
}

// Each hovered row becomes the field's own text; with a list that keeps no
// strings each selection change drops the field's own text instead (the
// field shows its bound text again).
TEST_F(ComboFieldTest, TheHoveredRowIsTheFieldsTextAndAListWithoutStringsClearsIt) {
  for (const bool bNoStrings : {false, true}) {
    SCOPED_TRACE(bNoStrings);
    m_site.m_bNoStrings = bNoStrings;
    ASSERT_TRUE(OpenList());
    EXPECT_EQ(bNoStrings, (m_pList->GetStyle() & LBS_HASSTRINGS) == 0);
    CExtPopupMenuWnd::MENUITEMDATA& mi = m_pMenu->GetItemAt(0);
    EXPECT_STREQ("start", mi.GetInplaceText());
    for (const int nRow : {2, 4}) {
      mi.SetInplaceEditText("typed");
      testing_support::input::MoveTo(RowPoint(nRow));
      ASSERT_TRUE(WaitFor([&] { return m_pList->GetCurSel() == nRow; }));
      EXPECT_STREQ(bNoStrings ? "start" : kRows[nRow], mi.GetInplaceText());
    }
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    testing_support::input::MoveTo({700, 560});
  }
}

// With the button held above the list, the row above the top one is
// selected (the list scrolls towards the pointer).
TEST_F(ComboFieldTest, DraggingAboveTheListSelectsTheRowAboveTheTop) {
  ASSERT_TRUE(OpenList());
  m_pList->SetTopIndex(4);
  ASSERT_EQ(4, m_pList->GetTopIndex());
  const POINT ptTop = RowPoint(4);
  testing_support::input::MoveTo(ptTop);
  ASSERT_TRUE(WaitFor([&] { return m_pList->GetCurSel() == 4; }));
  testing_support::input::ButtonDown(ptTop);
  ASSERT_TRUE(WaitFor([&] { return ::GetCapture() == m_pList->GetSafeHwnd(); }));
  CRect rcList;
  m_pList->GetWindowRect(&rcList);
  const POINT ptAbove = {ptTop.x, rcList.top - 1};
  ASSERT_EQ(m_pPopup->GetSafeHwnd(), ::WindowFromPoint(ptAbove));
  testing_support::input::MoveTo(ptAbove);
  EXPECT_TRUE(WaitFor([&] { return m_pList->GetCurSel() == 3; }));
  EXPECT_LE(m_pList->GetTopIndex(), 3);
  testing_support::input::ButtonUp(ptAbove);
  ASSERT_TRUE(WaitFor([&] { return ::GetCapture() != m_pList->GetSafeHwnd(); }));
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking()) << "a release off the rows chooses nothing";
}

// A click on the field's edit part while its list is open closes the list:
// the menu stays with the field selected and its edit focused. The press goes
// on to the menu, and so to the edit, unless the field's command is not
// persistent, which uses it up.
TEST_F(ComboFieldTest, AClickOnTheFieldsEditPartClosesTheListAndEditsTheField) {
  for (const bool bNotPersistent : {false, true}) {
    SCOPED_TRACE(bNotPersistent);
    g_CmdManager->FindCommand(kComboProfile, kCombo)->SetStateFlag0x40(bNotPersistent);
    ASSERT_TRUE(OpenList());
    RECT rcItem = {0, 0, 0, 0};
    m_pMenu->GetItemRect(0, rcItem, false);
    const CRect rcEdit = m_pMenu->GetItemAt(0).CalcInplaceEditRect(rcItem, false);
    ASSERT_FALSE(rcEdit.IsRectEmpty());
    POINT pt = rcEdit.CenterPoint();
    m_pMenu->ClientToScreen(&pt);
    const HWND hWndList = m_pPopup->GetSafeHwnd();
    m_pFrame->m_clicks.clear();
    // A press while the list's opening effect runs would be eaten.
    ASSERT_TRUE(WaitFor([&] { return m_pPopup->IsAnimationFinished(); }));
    testing_support::input::ButtonDown(pt);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hWndList) || !::IsWindowVisible(hWndList); }));
    testing_support::input::ButtonUp(pt);
    const CWnd* pEdit = m_pMenu->GetItemAt(0).GetInplaceEditWnd();
    ASSERT_NE(nullptr, pEdit);
    EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == pEdit->GetSafeHwnd(); }));
    EXPECT_TRUE(pEdit->IsWindowVisible());
    EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
    EXPECT_EQ(0, m_pMenu->GetCurrentItemIndex());
    EXPECT_EQ(m_pMenu, CExtPopupMenuWnd::g_TrackingState.GetKeyboardFocusPopup());
    const void* pMenuKey = static_cast<CExtPopupBaseWnd*>(m_pMenu);
    const auto nMenuPresses = std::count(m_pFrame->m_clicks.begin(), m_pFrame->m_clicks.end(),
                                         std::make_pair(pMenuKey, UINT(WM_LBUTTONDOWN)));
    EXPECT_EQ(bNotPersistent ? 0 : 1, nMenuPresses);
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
}
