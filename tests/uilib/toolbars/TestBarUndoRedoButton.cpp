// Undo and redo buttons of tool bars and their list of actions, with real
// input: the selection that runs from the first item to the pointer, the
// keys, the scrolling while the button is held below the list, the
// information line, the list's size and content, and the site's hooks.
#include "uilib/toolbars/CExtBarUndoRedoButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupUndoRedoMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using testing_support::PumpMessages;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

const UINT kIdUndoA = 0x6601, kIdUndo = 0x6602;
typedef CExtPopupUndoRedoListBox UndoList;

// Records what its information line shows.
class CRecordingPopup : public CExtPopupUndoRedoMenuWnd {
 public:
  using CExtPopupUndoRedoMenuWnd::CExtPopupUndoRedoMenuWnd;
  std::vector<CString> lines;
  void PaintInfoLine(CDC& dc, const RECT& rcInfo) override {
    lines.push_back(GetInfoText());
    CExtPopupUndoRedoMenuWnd::PaintInfoLine(dc, rcInfo);
  }
};

// Makes the recording popup and records the accepted selections.
class CTestUndoButton : public CExtBarUndoRedoButton {
 public:
  using CExtBarUndoRedoButton::CExtBarUndoRedoButton;
  std::vector<int> accepted;  // the selected count of each acceptance
  CRecordingPopup* pLastPopup = NULL;
  CExtPopupUndoRedoMenuWnd* CreateUndoRedoPopup() override {
    // The base popup's settings, copied into the recording one.
    CExtPopupUndoRedoMenuWnd* pBase = CExtBarUndoRedoButton::CreateUndoRedoPopup();
    auto* pPopup = new CRecordingPopup(pBase->m_lParamCookie, pBase->m_dwListBoxStyles);
    pPopup->m_pCbFormatInfoText = pBase->m_pCbFormatInfoText;
    pPopup->m_pFormatInfoCookie = pBase->m_pFormatInfoCookie;
    pPopup->m_pCbListBoxSelection = pBase->m_pCbListBoxSelection;
    pPopup->m_pSelectionCookie = pBase->m_pSelectionCookie;
    pPopup->m_pCbInitListBoxContent = pBase->m_pCbInitListBoxContent;
    pPopup->m_pInitListBoxCookie = pBase->m_pInitListBoxCookie;
    pPopup->m_pCbListBoxItemDraw = pBase->m_pCbListBoxItemDraw;
    pPopup->m_pCbListBoxItemMeasure = pBase->m_pCbListBoxItemMeasure;
    pPopup->m_pListBoxItemCookie = pBase->m_pListBoxItemCookie;
    pPopup->m_sizeControl = pBase->m_sizeControl;
    pPopup->InitTopLevel(pBase->GetCmdReceiverHWND());
    delete pBase;
    pLastPopup = pPopup;
    return pPopup;
  }
  bool OnListSelAccept(CExtPopupInplaceListBox& wndListBox) override {
    accepted.push_back(int(wndListBox.SendMessage(LB_GETSELCOUNT)));
    return CExtBarUndoRedoButton::OnListSelAccept(wndListBox);
  }
};

// A site that fills the lists with its own history and names the
// information line.
class CHistorySite : public CExtCustomizeSite {
 public:
  int nFills = 0;
  bool InitPopupListBoxContent(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                               CListBox& wndListBox) override {
    ++nFills;
    wndListBox.AddString("site first");
    wndListBox.AddString("site second");
    return true;
  }
  bool QueryFieldHook(CExtBarButton* pButton, CExtCustomizeCmdTreeNode*, CString& sText,
                      CObject* pSource) override {
    auto* pPopup = dynamic_cast<CExtPopupUndoRedoMenuWnd*>(pSource);
    if (pButton == NULL || pPopup == NULL) return false;
    sText.Format("Redo %d from the site", pPopup->m_nSelCount);
    return true;
  }
};

std::vector<CString> Names(int nCount, const char* pszFormat) {
  std::vector<CString> names;
  for (int i = 1; i <= nCount; ++i) {
    CString s;
    s.Format(pszFormat, i);
    names.push_back(s);
  }
  return names;
}

class UndoRedoTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "undo-redo-profile";
  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 640, 540)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ASSERT_TRUE(WaitFor([&] {
      ::SetForegroundWindow(m_pFrame->m_hWnd);
      return ::GetForegroundWindow() == m_pFrame->m_hWnd;
    }));
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nID : {kIdUndoA, kIdUndo}) ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kProfile, nID));
    input::MoveTo({5, 5});
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    if (m_pBar != NULL && ::IsWindow(m_pBar->GetSafeHwnd())) m_pBar->SetOwnerCustomizeSite(NULL);
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
    input::MoveTo({5, 5});
  }
  CTestUndoButton* NewButton(const std::vector<CString>& items) {
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(m_pBar->Create("tool bar", m_pFrame, 0xE907,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
    const UINT ids[] = {kIdUndoA};
    EXPECT_TRUE(m_pBar->InitButtonsFromIds(ids, 1));
    auto* pTBB = new CTestUndoButton(m_pBar, kIdUndo, 0);
    for (const CString& s : items) pTBB->m_arrLbItems.Add(s);
    EXPECT_TRUE(m_pBar->InsertButtonObject(1, pTBB));
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->RecalcLayout();
    PumpMessages(30);
    return pTBB;
  }
  // Opens the list with a click on the button and waits until it takes
  // the keyboard.
  UndoList* Open(CTestUndoButton* pTBB) {
    CRect rc = pTBB->CalcPaintRect();
    m_pBar->ClientToScreen(&rc);
    input::Click(rc.CenterPoint());
    if (!menu_test::WaitOpened()) return NULL;
    CRecordingPopup* pPopup = pTBB->pLastPopup;
    if (pPopup == NULL || CExtPopupMenuWnd::GetTrackedMenu() != pPopup) return NULL;
    if (!WaitFor([&] { return pPopup->GetInnerControl() != NULL; })) return NULL;
    return dynamic_cast<UndoList*>(CWnd::FromHandlePermanent(pPopup->GetInnerControl()));
  }
  static POINT ItemPoint(UndoList* pList, int nItem) {
    CRect rc;
    pList->GetItemRect(nItem, &rc);
    pList->ClientToScreen(&rc);
    return rc.CenterPoint();
  }
  // The selection is items 0 .. nCount - 1 and nothing else.
  static ::testing::AssertionResult IsPrefix(UndoList* pList, int nCount) {
    if (pList->SendMessage(LB_GETSELCOUNT) != nCount)
      return ::testing::AssertionFailure()
             << "selected " << pList->SendMessage(LB_GETSELCOUNT) << ", not " << nCount;
    for (int i = 0; i < pList->GetCount(); ++i)
      if ((pList->GetSel(i) > 0) != (i < nCount))
        return ::testing::AssertionFailure() << "item " << i;
    return ::testing::AssertionSuccess();
  }
  CFrameWnd* m_pFrame = NULL;
  CExtToolControlBar* m_pBar = NULL;
};

CString Line(int nCount) {
  CString s;
  s.Format("Undo %d Actions", nCount);
  return s;
}

}  // namespace

TEST_F(UndoRedoTest, TheListHoldsTheStringsAndThePointerOverTheThirdSelectsThree) {
  const std::vector<CString> items = {"Typing", "Delete", "Paste", "Bold", "Move"};
  CTestUndoButton* pTBB = NewButton(items);
  UndoList* pList = Open(pTBB);
  ASSERT_NE(nullptr, pList);
  CRecordingPopup* pPopup = pTBB->pLastPopup;
  ASSERT_EQ(int(items.size()), pList->GetCount());
  for (int i = 0; i < pList->GetCount(); ++i) {
    CString s;
    pList->GetText(i, s);
    EXPECT_STREQ(items[size_t(i)], s) << i;
  }
  EXPECT_TRUE(IsPrefix(pList, 1)) << "the first item is selected";
  EXPECT_EQ(1, pPopup->m_nSelCount);

  input::MoveTo(ItemPoint(pList, 2));
  ASSERT_TRUE(WaitFor([&] { return pPopup->m_nSelCount == 3; }));
  EXPECT_TRUE(IsPrefix(pList, 3));
  ASSERT_FALSE(pPopup->lines.empty());
  EXPECT_EQ(Line(3), pPopup->lines.back()) << "the information line follows";

  // Back up to the second: the selection shrinks.
  input::MoveTo(ItemPoint(pList, 1));
  ASSERT_TRUE(WaitFor([&] { return pPopup->m_nSelCount == 2; }));
  EXPECT_TRUE(IsPrefix(pList, 2));
  EXPECT_EQ(Line(2), pPopup->lines.back());

  // A click there accepts the two and closes the list.
  input::Click(ItemPoint(pList, 1));
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ(std::vector<int>{2}, pTBB->accepted);
}

// Keys go one after the other, each taken by the menu before the next.
TEST_F(UndoRedoTest, KeysMoveTheEndOfTheSelection) {
  CTestUndoButton* pTBB = NewButton(Names(5, "Action %d"));
  UndoList* pList = Open(pTBB);
  ASSERT_NE(nullptr, pList);
  CRecordingPopup* pPopup = pTBB->pLastPopup;
  const int c = pList->GetCount();
  const struct {
    WORD vk;
    int nCount;
  } kSteps[] = {
      {VK_UP, 1},   // one item: nothing
      {VK_DOWN, 2}, {VK_DOWN, 3}, {VK_END, c},
      {VK_DOWN, c},  // all: nothing
      {VK_UP, c - 1}, {VK_HOME, 1},
      {VK_HOME, 1},  // still the first only
      {VK_NEXT, c},  // every item is in view
      {VK_PRIOR, 1}, {VK_DOWN, 2}, {VK_HOME, 1},
  };
  for (size_t i = 0; i < sizeof kSteps / sizeof kSteps[0]; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(menu_test::TapMenuKeyTaken(kSteps[i].vk));
    EXPECT_EQ(kSteps[i].nCount, pPopup->m_nSelCount);
    EXPECT_TRUE(IsPrefix(pList, kSteps[i].nCount));
    EXPECT_EQ(Line(kSteps[i].nCount), pPopup->lines.back());
  }
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_TRUE(pTBB->accepted.empty());
}

// The top items and selected counts the list scrolls through, seen as the
// list is asked to scroll: a loaded machine may run two timer steps between
// two looks of the test, so each step is recorded as it happens.
namespace {

struct ScrollStep {
  int nTop;
  int nSelected;
};
HWND g_hWndScrolled = NULL;
CExtPopupUndoRedoMenuWnd* g_pScrolledPopup = NULL;
std::vector<ScrollStep> g_scrollSteps;

LRESULT CALLBACK NoteScrollStep(int nCode, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* p = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (nCode >= 0 && p->hwnd == g_hWndScrolled && p->message == LB_SETTOPINDEX) {
    const int nTop = int(p->wParam);
    if (g_scrollSteps.empty() || g_scrollSteps.back().nTop != nTop)
      g_scrollSteps.push_back({nTop, g_pScrolledPopup->m_nSelCount});
  }
  return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

}  // namespace

// The button held and the pointer 25 pixels below the list: the list
// scrolls down one item at a time every 200 ms, the selection running to the
// last item in view; the release accepts that many.
TEST_F(UndoRedoTest, HoldingTheButtonBelowTheListScrollsItItemByItem) {
  CTestUndoButton* pTBB = NewButton(Names(30, "Action %d"));
  UndoList* pList = Open(pTBB);
  ASSERT_NE(nullptr, pList);
  CRecordingPopup* pPopup = pTBB->pLastPopup;
  CRect rcClient;
  pList->GetClientRect(&rcClient);
  CRect rcItem;
  pList->GetItemRect(0, &rcItem);
  const int nInView = rcClient.Height() / rcItem.Height();
  ASSERT_LT(nInView, pList->GetCount()) << "the list must scroll";

  input::MoveTo(ItemPoint(pList, 0));
  input::ButtonDown(ItemPoint(pList, 0));
  ASSERT_TRUE(WaitFor([&] { return ::GetCapture() == pList->GetSafeHwnd(); }));
  g_hWndScrolled = pList->GetSafeHwnd();
  g_pScrolledPopup = pPopup;
  g_scrollSteps.clear();
  HHOOK hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, &NoteScrollStep, NULL, ::GetCurrentThreadId());
  ASSERT_NE(nullptr, hHook);
  POINT ptBelow = {rcClient.CenterPoint().x, rcClient.bottom + 25};
  pList->ClientToScreen(&ptBelow);
  input::MoveTo(ptBelow);
  EXPECT_TRUE(WaitFor([&] { return (pList->m_nAutoScroll & UndoList::AUTO_SCROLL_DOWN) != 0; }));
  EXPECT_EQ(200, pList->m_nPeriodDown);
  EXPECT_EQ(0, pList->m_nAutoScroll & UndoList::AUTO_SCROLL_UP);
  EXPECT_TRUE(WaitFor([&] { return g_scrollSteps.size() >= 3; }));
  ::UnhookWindowsHookEx(hHook);
  g_hWndScrolled = NULL;

  ASSERT_GE(g_scrollSteps.size(), 3u);
  for (int nStep = 0; nStep < 3; ++nStep) {
    SCOPED_TRACE(nStep);
    EXPECT_EQ(nStep + 1, g_scrollSteps[nStep].nTop) << "one item a step";
    EXPECT_EQ(nStep + 1 + nInView, g_scrollSteps[nStep].nSelected);
  }
  EXPECT_TRUE(IsPrefix(pList, pPopup->m_nSelCount));

  input::ButtonUp(ptBelow);
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  ASSERT_EQ(1u, pTBB->accepted.size());
  EXPECT_GE(pTBB->accepted[0], 3 + nInView);
}

namespace {

bool g_bInfoAnswers = false;
bool InfoCallback(CString& sText, CExtPopupUndoRedoMenuWnd*, void*) {
  if (!g_bInfoAnswers) return false;
  sText = "From the callback";
  return true;
}

}  // namespace

TEST(UndoRedoPopupTest, TheInformationLineCountsUnlessTheCallbackAnswers) {
  const struct {
    const char* name;
    bool bCallback, bAnswers;
    const char* pszExpected;
  } kRows[] = {
      {"no callback", false, false, "Undo 3 Actions"},
      {"a callback that declines", true, false, "Undo 3 Actions"},
      {"a callback that answers", true, true, "From the callback"},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    CExtPopupUndoRedoMenuWnd popup;
    popup.m_nSelCount = 3;
    g_bInfoAnswers = row.bAnswers;
    if (row.bCallback) popup.m_pCbFormatInfoText = &InfoCallback;
    EXPECT_STREQ(row.pszExpected, popup.GetInfoText());
  }
  g_bInfoAnswers = false;
  // The window holds the list and the line under it.
  CExtPopupUndoRedoMenuWnd popup;
  const CSize sizeList(120, 80);
  popup.m_sizeControl = sizeList;
  CExtPopupControlMenuWnd plain;
  plain.m_sizeControl = sizeList;
  EXPECT_EQ(plain.CalcWindowSize() + CSize(2, popup.GetInfoLineHeight() + 2), popup.CalcWindowSize());
}

TEST_F(UndoRedoTest, TheListSizeFollowsTheTexts) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  ASSERT_NE(nullptr, pPM);
  CWindowDC dc(NULL);
  const auto measure = [&](const CString& s) {
    return CExtPaintManager::MeasureTextRect(dc, HFONT(pPM->m_FontNormal.GetSafeHandle()), s,
                                             DT_SINGLELINE)
        .Size();
  };
  const CSize sizeMargins(2, 1);
  const int nFrame = ::GetSystemMetrics(SM_CXFRAME);
  const int nScroll = pPM->GetTextFieldDropButtonWidth(NULL) + nFrame;
  // The widest and the summed heights of a list of texts, grown by margins;
  // never narrower than the information line for every item.
  const auto natural = [&](const std::vector<CString>& items) {
    CSize size(0, 2);
    size.cx = measure(CExtPopupUndoRedoMenuWnd::FormatDefaultInfoText(INT(items.size()))).cx +
              2 * sizeMargins.cx;
    for (const CString& s : items) {
      const CSize sizeText = measure(s.IsEmpty() ? CString("AaWwPpQqRrWwZz") : s);
      size.cx = std::max<LONG>(size.cx, sizeText.cx + 2 * sizeMargins.cx);
      size.cy += sizeText.cy + 2 * sizeMargins.cy;
    }
    size.cx += 2 * nFrame;
    return size;
  };
  const std::vector<CString> few = {"Typing", "", "A much longer action name"};
  const std::vector<CString> shorts = {"Bold", "Cut", "Paste"};
  // Short actions leave the information line the widest text.
  ASSERT_GT(measure(CExtPopupUndoRedoMenuWnd::FormatDefaultInfoText(3)).cx, measure("Paste").cx);
  const std::vector<CString> many = Names(40, "Action number %d");
  const CSize sizeFew = natural(few), sizeMany = natural(many);
  ASSERT_LT(sizeFew.cy, 250);
  ASSERT_GT(sizeMany.cy, 250);
  const struct {
    const char* name;
    std::vector<CString> items;
    int nWidth, nHeight;
    DWORD dwExtraStyle;
    CSize expected;
  } kRows[] = {
      {"no items", {}, -1, 250, 0, CSize(150, 250)},
      {"no items, no sizes", {}, -1, 0, 0, CSize(150, 100)},
      {"no items, set sizes", {}, 90, 60, 0, CSize(90, 60)},
      {"few", few, -1, 250, 0, sizeFew},
      {"short actions", shorts, -1, 250, 0, natural(shorts)},
      {"few, scroll bar always", few, -1, 250, LBS_DISABLENOSCROLL,
       CSize(sizeFew.cx + nScroll, sizeFew.cy)},
      {"many", many, -1, 250, 0, CSize(sizeMany.cx + nScroll, 250)},
      {"many, set width", many, 90, 250, 0, CSize(90, 250)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    CExtBarUndoRedoButton button;
    for (const CString& s : row.items) button.m_arrLbItems.Add(s);
    button.m_nDropDownWidth = row.nWidth;
    button.m_nDropDownHeightMax = row.nHeight;
    button.m_dwListBoxStyles |= row.dwExtraStyle;
    EXPECT_EQ(row.expected, button.CalcListSize());
  }
  // Without the strings bit the list takes the set or default sizes.
  CExtBarUndoRedoButton button;
  for (const CString& s : many) button.m_arrLbItems.Add(s);
  button.m_dwListBoxStyles &= ~DWORD(LBS_HASSTRINGS);
  EXPECT_EQ(CSize(150, 250), button.CalcListSize());
}

// The site fills the list in place of the button's strings and names the
// information line; the site's size answer wins.
TEST_F(UndoRedoTest, TheSitesHooksFillTheListAndNameItsLine) {
  CHistorySite site;
  CTestUndoButton* pTBB = NewButton(Names(4, "Own %d"));
  m_pBar->SetOwnerCustomizeSite(&site);
  UndoList* pList = Open(pTBB);
  ASSERT_NE(nullptr, pList);
  EXPECT_EQ(1, site.nFills);
  ASSERT_EQ(2, pList->GetCount());
  CString s;
  pList->GetText(0, s);
  EXPECT_STREQ("site first", s);
  CRecordingPopup* pPopup = pTBB->pLastPopup;
  input::MoveTo(ItemPoint(pList, 1));
  ASSERT_TRUE(WaitFor([&] { return pPopup->m_nSelCount == 2; }));
  ASSERT_FALSE(pPopup->lines.empty());
  EXPECT_STREQ("Redo 2 from the site", pPopup->lines.back());
  CExtPopupMenuWnd::CancelMenuTracking();
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_TRUE(pTBB->accepted.empty()) << "closing accepts nothing";
  m_pBar->SetOwnerCustomizeSite(NULL);
}

namespace {

// A frame that names its site to the windows that ask.
class CSiteFrame : public CFrameWnd {
 public:
  CExtCustomizeSite* m_pSite = NULL;
  // A handler keeps the undo item enabled.
  void OnUndo() {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtCustomizeSite::g_nMsgQueryCustomizeSite && m_pSite != NULL) {
      if (wParam != 0) *reinterpret_cast<CExtCustomizeSite**>(wParam) = m_pSite;
      return 1;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSiteFrame, CFrameWnd)
  ON_COMMAND(kIdUndo, OnUndo)
END_MESSAGE_MAP()

}  // namespace

// A menu built from a command tree opens an undo node's list, filled by the
// site and counted on its line, and the selection follows the pointer however
// the list was opened: by the Right key, a click or resting on the item.
TEST_F(UndoRedoTest, AnUndoNodeOfACommandTreeMenuOpensItsListFilledByTheSite) {
  typedef CExtCustomizeCmdTreeNode Node;
  CHistorySite site;
  auto* pFrame = new CSiteFrame;
  pFrame->m_pSite = &site;
  ASSERT_TRUE(pFrame->Create(NULL, "sited", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(200, 150, 520, 390)));
  pFrame->m_bAutoMenuEnable = FALSE;
  ASSERT_TRUE(WaitFor([&] {
    ::SetForegroundWindow(pFrame->m_hWnd);
    return ::GetForegroundWindow() == pFrame->m_hWnd;
  }));
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, pFrame->m_hWnd));
  Node root;
  auto* pNode = new Node(kIdUndo, kIdUndo, NULL, Node::FLAG_UNDO_REDO, NULL, "Undo", NULL, 42);
  root.InsertChildAt(NULL, pNode);
  enum Opener { BY_RIGHT_KEY, BY_CLICK, BY_HOVER };
  // With the first item current from the start, resting on it opens nothing.
  const DWORD kFirstCurrent = CExtPopupMenuWnd::TMF_SELECT_ANY;
  const struct {
    const char* name;
    Opener opener;
    DWORD dwTrackFlags;
  } kRows[] = {
      {"Right key", BY_RIGHT_KEY, kFirstCurrent},
      {"click, first item current", BY_CLICK, kFirstCurrent},
      {"click", BY_CLICK, 0},
      {"hover", BY_HOVER, 0},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    site.nFills = 0;
    input::MoveTo({5, 5});
    auto* pMenu = new CExtPopupMenuWnd;
    ASSERT_TRUE(pMenu->InitTopLevel(pFrame->m_hWnd));
    ASSERT_TRUE(pMenu->BuildFromCmdTree(NULL, &root));
    ASSERT_EQ(1, pMenu->GetItemCount());
    auto* pPopup = dynamic_cast<CExtPopupUndoRedoMenuWnd*>(pMenu->GetItemSubMenu(0));
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(42, pPopup->m_lParamCookie) << "the node's user value";
    EXPECT_EQ(pNode, pPopup->GetCmdNode());
    EXPECT_EQ(kIdUndo, pMenu->GetItemCmdID(0));
    ASSERT_TRUE(pMenu->TrackAtPoint(row.dwTrackFlags, 230, 170));
    ASSERT_TRUE(menu_test::WaitOpened());
    ASSERT_TRUE(pMenu->GetItemAt(0).IsEnabled());
    const POINT ptItem = menu_test::ItemCenter(pMenu, 0);
    switch (row.opener) {
      case BY_RIGHT_KEY:
        input::MoveTo(ptItem);
        ASSERT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == 0; }));
        menu_test::TapMenuKey(VK_RIGHT);
        break;
      case BY_CLICK:
        input::Click(ptItem);
        break;
      case BY_HOVER:
        input::MoveTo(ptItem);
        break;
    }
    ASSERT_TRUE(WaitFor([&] { return pPopup->GetInnerControl() != NULL && pPopup->IsWindowVisible(); }));
    auto* pList = dynamic_cast<UndoList*>(CWnd::FromHandlePermanent(pPopup->GetInnerControl()));
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(1, site.nFills);
    ASSERT_EQ(2, pList->GetCount());
    input::MoveTo(ItemPoint(pList, 1));
    ASSERT_TRUE(WaitFor([&] { return pPopup->m_nSelCount == 2; }));
    EXPECT_TRUE(IsPrefix(pList, 2));
    EXPECT_STREQ("Undo 2 Actions", pPopup->GetInfoText()) << "no button: the popup's own count";
    input::MoveTo(ItemPoint(pList, 0));
    ASSERT_TRUE(WaitFor([&] { return pPopup->m_nSelCount == 1; }));
    EXPECT_TRUE(IsPrefix(pList, 1));
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
  pFrame->DestroyWindow();
}

// A button's list or menu closed from outside the bar (CancelMenuTracking)
// lets the button go: the next click on it opens the list or menu again.
TEST_F(UndoRedoTest, AListOrMenuClosedFromOutsideOpensAgainOnTheNextClick) {
  CTestUndoButton* pUndo = NewButton(Names(3, "Action %d"));
  CExtBarButton* pMenuButton = m_pBar->ButtonAt(0);
  ASSERT_NE(nullptr, pMenuButton);
  HMENU hMenu = ::CreatePopupMenu();
  ASSERT_TRUE(::AppendMenuA(hMenu, MF_STRING, kIdUndoA, "Command"));
  pMenuButton->AttachMenu(hMenu, false, true);
  m_pFrame->RecalcLayout();
  PumpMessages(10);
  const struct {
    const char* name;
    CExtBarButton* pButton;
  } kRows[] = {{"undo list", pUndo}, {"drop-down menu", pMenuButton}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    CRect rc = row.pButton->CalcPaintRect();
    m_pBar->ClientToScreen(&rc);
    for (int nOpening = 1; nOpening <= 2; ++nOpening) {
      SCOPED_TRACE(nOpening);
      input::Click(rc.CenterPoint());
      ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
      ASSERT_TRUE(menu_test::WaitOpened());
      EXPECT_EQ(m_pBar->FindButtonIndex(row.pButton), m_pBar->m_nBtnIdxMenuTracking);
      input::MoveTo({5, 5});
      CExtPopupMenuWnd::CancelMenuTracking();
      ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
      EXPECT_EQ(0, CExtToolControlBar::g_bButtonMenuOpen);
      EXPECT_EQ(-1, m_pBar->m_nBtnIdxMenuTracking) << "the bar tracks no button";
    }
  }
}
