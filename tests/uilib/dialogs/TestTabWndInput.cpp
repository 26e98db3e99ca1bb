// The tab strip under real mouse input: hover and press, the buttons with
// their tips and scrolling, the tab-list menu, dragging items to a new
// place, and the drag loop meeting a quit request.

#include "uilib/dialogs/CExtTabWnd.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/uilib/dialogs/TabTestSupport.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using dialog_tests::WaitFor;
using tab_tests::ClassicLook;
using tab_tests::CursorAt;
using tab_tests::Host;
using tab_tests::ScreenOf;
using testing_support::RawMouse;
using testing_support::Script;

namespace {

// Counts the context-menu requests the strip gets and sees the drag loop
// start.
class CInputTabWnd : public CExtTabWnd {
 public:
  int m_nContextMenus = 0;
  int m_nDragLoops = 0;

  bool TrackMouse(INT nIndex) override {
    ++m_nDragLoops;
    return CExtTabWnd::TrackMouse(nIndex);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CONTEXTMENU) ++m_nContextMenus;
    return CExtTabWnd::WindowProc(message, wParam, lParam);
  }
  bool IsDragging() const { return (m_nTrackingFlags & 0x01) != 0; }
};

std::string ItemTexts(const CExtTabWnd& tabs) {
  std::string s;
  for (INT i = 0; i < tabs.GetItemCount(); ++i) s += std::string(tabs.GetItem(i)->GetText()) + " ";
  return s;
}

class TabInputTest : public ::testing::Test {
 protected:
  ClassicLook m_look;
  Host m_host;

  void Create(CExtTabWnd& tabs, DWORD dwStyle, INT nLength = 400) {
    ASSERT_TRUE(tabs.Create(m_host.wnd(), CRect(10, 10, 10 + nLength, 40), 100,
                            WS_CHILD | WS_VISIBLE, dwStyle));
    ::SetForegroundWindow(m_host.hwnd());
  }
  void Fill(CExtTabWnd& tabs, INT nCount) {
    for (INT i = 0; i < nCount; ++i) tabs.InsertItem(("T" + std::to_string(i)).c_str());
    tabs.RefreshStrip(true);
  }
  POINT ItemPoint(CExtTabWnd& tabs, INT nIndex, INT dx = 0) {
    CPoint pt = tabs.ItemClientRect(tabs.GetItem(nIndex)).CenterPoint();
    pt.x += dx;
    return ScreenOf(tabs.m_hWnd, pt);
  }
  POINT ButtonPoint(CExtTabWnd& tabs, INT nHit) {
    return ScreenOf(tabs.m_hWnd, tabs.GetButtonRect(nHit).CenterPoint());
  }
  // A click elsewhere, so that the next press is not taken for the second
  // half of a double click (which the strip ignores).
  void ClickAside() { testing_support::input::Click(ScreenOf(m_host.hwnd(), {460, 300})); }
  // A step that moves the real mouse and waits until the cursor is there.
  static Script::Step MouseStep(POINT pt, DWORD dwFlags = 0) {
    bool bSent = false;
    return [=]() mutable {
      if (!bSent) {
        RawMouse(pt, dwFlags);
        bSent = true;
      }
      return CursorAt(pt);
    };
  }
};

}  // namespace

TEST_F(TabInputTest, HoverFollowsThePointerAndAnyButtonSelects) {
  CInputTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_TOP);
  Fill(tabs, 5);

  testing_support::input::MoveTo(ItemPoint(tabs, 1));
  EXPECT_TRUE(WaitFor([&] { return tabs.GetHoverHit() == 1; }));
  EXPECT_EQ(tabs.m_hWnd, ::GetCapture()) << "hover tracking holds the capture";
  testing_support::input::MoveTo(ItemPoint(tabs, 3));
  EXPECT_TRUE(WaitFor([&] { return tabs.GetHoverHit() == 3; }));
  // Leaving the strip ends the hover and gives the capture back.
  testing_support::input::MoveTo(ScreenOf(m_host.hwnd(), {200, 200}));
  EXPECT_TRUE(WaitFor([&] { return tabs.GetHoverHit() == -1 && ::GetCapture() == NULL; }));

  testing_support::input::Click(ItemPoint(tabs, 2));
  EXPECT_TRUE(WaitFor([&] { return tabs.GetSelectedIndex() == 2; }));
  EXPECT_EQ(-1, tabs.GetPushedHit()) << "the release ends the press";

  // The right button selects too, and its messages still reach the default
  // procedure, which asks for a context menu.
  testing_support::input::Click(ItemPoint(tabs, 4), true);
  EXPECT_TRUE(WaitFor([&] { return tabs.GetSelectedIndex() == 4 && tabs.m_nContextMenus > 0; }));

  // Presses outside the items do nothing.
  ASSERT_FALSE(tabs.GetReservedRect().IsRectEmpty());
  testing_support::input::Click(ScreenOf(tabs.m_hWnd, tabs.GetReservedRect().CenterPoint()));
  EXPECT_EQ(4, tabs.GetSelectedIndex());
  EXPECT_EQ(0, tabs.m_nDragLoops);
}

TEST_F(TabInputTest, NextScrollsWhileHeldAndByPagesRunsOnAfterTheRelease) {
  CInputTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_TOP, 200);
  Fill(tabs, 14);
  ASSERT_GT(tabs.GetScrollMax(), 100);

  testing_support::input::ButtonDown(ButtonPoint(tabs, CExtTabWnd::HIT_NEXT));
  EXPECT_TRUE(WaitFor([&] { return tabs.GetScrollPos() >= 20; }));
  EXPECT_EQ(CExtTabWnd::HIT_NEXT, tabs.GetPushedHit());
  testing_support::input::ButtonUp(ButtonPoint(tabs, CExtTabWnd::HIT_NEXT));
  EXPECT_TRUE(WaitFor([&] { return !tabs.IsSmoothScrolling(); }));
  EXPECT_EQ(-1, tabs.GetPushedHit());
  EXPECT_GT(tabs.GetScrollPos(), 0);

  // By pages a click scrolls one items area, finishing after the release.
  tabs.ScrollItems(-tabs.GetScrollMax(), false);
  tabs.ModifyStripStyle(0, CExtTabWnd::STYLE_SCROLL_BY_PAGE, true);
  const INT nPage = tabs.GetItemsRect().Width();
  ClickAside();
  testing_support::input::Click(ButtonPoint(tabs, CExtTabWnd::HIT_NEXT));
  EXPECT_TRUE(WaitFor([&] { return tabs.GetScrollPos() == nPage; }))
      << tabs.GetScrollPos() << " of " << nPage << " max " << tabs.GetScrollMax();
  EXPECT_FALSE(tabs.IsSmoothScrolling());

  // Home and End scroll all the way.
  tabs.ModifyStripStyle(0, CExtTabWnd::STYLE_SHOW_HOME | CExtTabWnd::STYLE_SHOW_END, true);
  ClickAside();
  testing_support::input::Click(ButtonPoint(tabs, CExtTabWnd::HIT_END));
  EXPECT_TRUE(WaitFor([&] {
    return tabs.ItemClientRect(tabs.GetItem(13)).right <= tabs.GetItemsRect().right;
  }));
  ClickAside();
  testing_support::input::Click(ButtonPoint(tabs, CExtTabWnd::HIT_HOME));
  EXPECT_TRUE(WaitFor([&] { return tabs.GetScrollPos() == 0; }));
}

TEST_F(TabInputTest, ADisabledCloseIsNotPushedButStillShowsItsTip) {
  CInputTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_SHOW_CLOSE);
  Fill(tabs, 3);
  CExtPopupMenuTipWnd* pTip = tabs.GetTipWnd();
  ASSERT_NE(nullptr, pTip) << "bar tips are on by default";

  testing_support::input::MoveTo(ButtonPoint(tabs, CExtTabWnd::HIT_CLOSE));
  EXPECT_TRUE(WaitFor([&] { return pTip->IsShown(); }));
  EXPECT_STREQ("Close", pTip->GetText());
  testing_support::input::ButtonDown(ButtonPoint(tabs, CExtTabWnd::HIT_CLOSE));
  EXPECT_EQ(-1, tabs.GetPushedHit());
  testing_support::input::ButtonUp(ButtonPoint(tabs, CExtTabWnd::HIT_CLOSE));

  // Enabled, it is pushed while held.
  tabs.ModifyStripStyle(0, CExtTabWnd::STYLE_ENABLED_CLOSE, true);
  ClickAside();
  testing_support::input::ButtonDown(ButtonPoint(tabs, CExtTabWnd::HIT_CLOSE));
  EXPECT_TRUE(WaitFor([&] { return tabs.GetPushedHit() == CExtTabWnd::HIT_CLOSE; }));
  testing_support::input::ButtonUp(ButtonPoint(tabs, CExtTabWnd::HIT_CLOSE));
  EXPECT_TRUE(WaitFor([&] { return tabs.GetPushedHit() == -1; }));

  // A shortened item without a tip of its own shows its whole text.
  CInputTabWnd narrow;
  ASSERT_TRUE(narrow.Create(m_host.wnd(), CRect(10, 60, 130, 90), 101, WS_CHILD | WS_VISIBLE,
                            CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_EQUAL_LENGTHS));
  narrow.InsertItem("A rather long first title");
  narrow.InsertItem("Another long title");
  narrow.RefreshStrip(true);
  ASSERT_NE(0, narrow.GetStateFlags() & CExtTabWnd::STATE_SOME_SHORTENED);
  testing_support::input::MoveTo(ItemPoint(narrow, 1));
  EXPECT_TRUE(WaitFor([&] { return pTip->IsShown() && pTip->GetText() == "Another long title"; }))
      << pTip->GetText().GetString();
  testing_support::input::MoveTo(ScreenOf(m_host.hwnd(), {300, 300}));
  EXPECT_TRUE(WaitFor([&] { return !pTip->IsShown(); }));
}

TEST_F(TabInputTest, TheTabListMenuListsVisibleItemsByGroupAndChoosingOneSelectsIt) {
  CInputTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_GROUPED |
                   CExtTabWnd::STYLE_SHOW_TAB_LIST | CExtTabWnd::STYLE_ENABLED_TAB_LIST,
         260);
  const DWORD G = CExtTabWnd::ITEM_GROUP_START;
  const DWORD kStyles[] = {G, 0, 0, G, CExtTabWnd::ITEM_HIDDEN, 0, G, 0};
  for (INT i = 0; i < 8; ++i) tabs.InsertItem(("T" + std::to_string(i)).c_str(), NULL, kStyles[i]);
  tabs.SelectItem(0);
  tabs.RefreshStrip(true);

  const POINT ptButton = ButtonPoint(tabs, CExtTabWnd::HIT_TAB_LIST);
  std::string menu;
  Script script({
      MouseStep(ptButton),
      MouseStep(ptButton, MOUSEEVENTF_LEFTDOWN),
      MouseStep(ptButton, MOUSEEVENTF_LEFTUP),
      [&] {
        // Clicks wait until the menu has opened.
        CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
        if (pMenu == NULL || pMenu->GetSafeHwnd() == NULL || !pMenu->IsWindowVisible() ||
            !pMenu->IsAnimationFinished())
          return false;
        for (INT i = 0; i < pMenu->GetItemCount(); ++i)
          menu += pMenu->GetItemCmdID(i) == 0 ? std::string("| ")
                                              : std::string(pMenu->GetItemText(i)) + " ";
        return true;
      },
      [&] {
        // Choose T6 with the mouse.
        CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
        INT nItem = -1;
        for (INT i = 0; i < pMenu->GetItemCount(); ++i)
          if (pMenu->GetItemText(i) == "T6") nItem = i;
        if (nItem < 0) return true;
        CRect rc;
        pMenu->GetItemRect(nItem, rc);
        pMenu->ClientToScreen(&rc);
        RawMouse(rc.CenterPoint(), 0);
        RawMouse(rc.CenterPoint(), MOUSEEVENTF_LEFTDOWN);
        RawMouse(rc.CenterPoint(), MOUSEEVENTF_LEFTUP);
        return true;
      },
      [&] { return !CExtPopupMenuWnd::IsMenuTracking(); },
  });
  ASSERT_TRUE(script.Pump()) << "stopped at step " << script.StepIndex();
  EXPECT_EQ("T0 T1 T2 | T3 T5 | T6 T7 ", menu) << "visible items, a separator before each group";
  EXPECT_TRUE(WaitFor([&] { return tabs.GetSelectedIndex() == 6; }));
}

// The drag loop is driven by mouse messages posted to the strip (its own
// loop takes them from the queue); the press that starts it is sent.
TEST_F(TabInputTest, DraggingAnItemMovesItWholeAndSwapsDoNotBounceBack) {
  CInputTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_ITEM_DRAGGING);
  for (const char* psz : {"a", "bb", "a long long title", "d", "e"}) tabs.InsertItem(psz);
  tabs.RefreshStrip(true);
  CExtTabWnd::TAB_ITEM_INFO* pDragged = tabs.GetItem(1);
  pDragged->SetTipText("tip of bb");
  const CPoint ptStart = tabs.ItemClientRect(pDragged).CenterPoint();
  // Just inside the long neighbour: once the two swap, the pointer lies on
  // the long item again, which must not swap back.
  const CPoint ptIntoLong(tabs.ItemClientRect(tabs.GetItem(2)).left + 8, ptStart.y);
  const CPoint ptOverD = tabs.ItemClientRect(tabs.GetItem(3)).CenterPoint();
  auto Post = [&](UINT message, CPoint pt) {
    return [&tabs, message, pt] {
      tabs.PostMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                       MAKELPARAM(pt.x, pt.y));
      return true;
    };
  };

  tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptStart.x, ptStart.y));
  ASSERT_EQ(1, tabs.GetPushedHit());
  tabs.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptStart.x + 5, ptStart.y + 5));
  EXPECT_EQ(0, tabs.m_nDragLoops) << "five pixels start nothing";
  std::string afterStay;
  Script script({
      Post(WM_MOUSEMOVE, CPoint(ptIntoLong.x - 2, ptIntoLong.y)),
      [&] { return tabs.IsDragging(); },
      Post(WM_MOUSEMOVE, ptIntoLong),
      [&] { return tabs.FindItemIndex(pDragged) == 2; },
      Post(WM_MOUSEMOVE, CPoint(ptIntoLong.x + 3, ptIntoLong.y)),
      Post(WM_MOUSEMOVE, CPoint(ptIntoLong.x + 1, ptIntoLong.y)),
      [&] {
        afterStay = ItemTexts(tabs);
        return true;
      },
      Post(WM_MOUSEMOVE, ptOverD),
      [&] { return tabs.FindItemIndex(pDragged) == 3; },
      Post(WM_LBUTTONUP, ptOverD),
      [&] { return !tabs.IsDragging(); },
  });
  ASSERT_TRUE(script.Pump()) << "stopped at step " << script.StepIndex();
  EXPECT_EQ("a a long long title bb d e ", afterStay);
  EXPECT_EQ("a a long long title d bb e ", ItemTexts(tabs));
  EXPECT_EQ(3, tabs.GetSelectedIndex());
  EXPECT_STREQ("tip of bb", pDragged->GetTipText()) << "the item keeps its tip";
  EXPECT_EQ(1, tabs.m_nDragLoops);
  EXPECT_NE(tabs.m_hWnd, ::GetCapture());
  EXPECT_EQ(-1, tabs.GetPushedHit());
}

TEST_F(TabInputTest, TheDragLoopEndsOnAQuitRequestAndPassesItOnOnce) {
  CInputTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_ITEM_DRAGGING);
  Fill(tabs, 4);
  const CPoint ptStart = tabs.ItemClientRect(tabs.GetItem(0)).CenterPoint();
  tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptStart.x, ptStart.y));
  Script script({
      [&] {
        tabs.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptStart.x + 15, ptStart.y));
        return true;
      },
      [&] { return tabs.IsDragging(); },
      [&] {
        ::PostQuitMessage(7);
        return true;
      },
  });
  EXPECT_TRUE(script.Pump());
  EXPECT_EQ(1, script.QuitsSeen()) << "the loop passed the request on";
  EXPECT_EQ(WPARAM(7), script.QuitCode());
  EXPECT_FALSE(tabs.IsDragging());
  EXPECT_NE(tabs.m_hWnd, ::GetCapture());
  EXPECT_EQ(-1, tabs.GetPushedHit());
  MSG msg;
  EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "only once";
}
