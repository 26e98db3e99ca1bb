// The plain popup menu: building from a menu handle, the system commands'
// states, tracking with real keyboard and mouse input, delivery of the chosen
// command, and placement inside the work area.

#include <gtest/gtest.h>

#include <vector>

#include "classlib/CMenu.h"
#include "tests/support/TestSupport.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

using testing_support::PumpMessages;
using testing_support::TestWindow;
namespace input = testing_support::input;

namespace {

const UINT kOpen = 5101, kSave = 5102, kQuit = 5103;

bool WaitFor(const std::function<bool()>& condition) {
  PumpMessages(5000, condition);
  return condition();
}

// A menu: "&Open", "&Save\tCtrl+S" (disabled), a separator, "&Quit".
HMENU MakeMenu() {
  HMENU hMenu = ::CreatePopupMenu();
  ::AppendMenuA(hMenu, MF_STRING, kOpen, "&Open");
  ::AppendMenuA(hMenu, MF_STRING | MF_GRAYED, kSave, "&Save\tCtrl+S");
  ::AppendMenuA(hMenu, MF_SEPARATOR, 0, NULL);
  ::AppendMenuA(hMenu, MF_STRING, kQuit, "&Quit");
  return hMenu;
}

// A receiver window that records the commands it is sent.
class Receiver {
 public:
  Receiver()
      : m_window({200, 150, 520, 390}, [this](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
          if (message == WM_COMMAND) m_commands.push_back(UINT(LOWORD(wParam)));
          if (message == WM_SYSCOMMAND) m_commands.push_back(UINT(wParam & 0xFFF0));
          return false;
        }) {
    m_window.ShowAndWait();
  }
  HWND hwnd() const { return m_window.hwnd(); }
  std::vector<UINT> m_commands;

 private:
  TestWindow m_window;
};

CExtPopupMenuWnd* TrackedMenu(HWND hWndReceiver, DWORD dwFlags, POINT pt, UINT* pResult = NULL) {
  CMenu menu;
  menu.Attach(MakeMenu());
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWndReceiver) ||
      !pPopup->BuildFromMenu(hWndReceiver, &menu, false, true, true) ||
      !pPopup->TrackAtPoint(dwFlags, pt.x, pt.y, NULL, NULL, NULL, pResult)) {
    delete pPopup;
    pPopup = NULL;
  }
  menu.DestroyMenu();
  return pPopup;
}

}  // namespace

TEST(PopupMenuBuild, ItemsComeFromTheMenuHandle) {
  CMenu menu;
  menu.Attach(MakeMenu());
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.BuildFromMenu(NULL, &menu, false, true, true));
  ASSERT_EQ(4, popup.GetItemCount());
  EXPECT_EQ(kOpen, popup.GetItemCmdID(0));
  EXPECT_EQ(std::string("&Save"), std::string(popup.GetItemText(1)));
  EXPECT_FALSE(popup.IsItemEnabled(1));
  EXPECT_EQ(0u, popup.GetItemCmdID(2));
  EXPECT_FALSE(popup.IsItemEnabled(2));
  EXPECT_TRUE(popup.IsItemEnabled(3));
  popup.EnableItem(3, false);
  EXPECT_FALSE(popup.IsItemEnabled(3));
  // The first sub-menu of a menu bar, and no menu at all.
  CMenu bar;
  bar.Attach(::CreateMenu());
  ::AppendMenuA(bar.m_hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(MakeMenu()), "&File");
  CExtPopupMenuWnd fromBar;
  EXPECT_TRUE(fromBar.BuildFromMenu(NULL, &bar, true, true, true));
  EXPECT_EQ(4, fromBar.GetItemCount());
  CExtPopupMenuWnd none;
  EXPECT_FALSE(none.BuildFromMenu(NULL, NULL, false, true, true));
  bar.DestroyMenu();
  menu.DestroyMenu();
}

TEST(PopupMenuTracking, KeysChooseACommandThatIsPosted) {
  Receiver receiver;
  UINT nResult = 0;
  RECT rc;
  ::GetWindowRect(receiver.hwnd(), &rc);
  CExtPopupMenuWnd* pMenu = TrackedMenu(receiver.hwnd(), 4 | CExtPopupMenuWnd::TMF_SELECT_ANY,
                                        CPoint(rc.left + 10, rc.top + 10), &nResult);
  ASSERT_NE(nullptr, pMenu);
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_EQ(0, pMenu->GetCurrentItemIndex());
  // Down skips the disabled item and the separator.
  input::Tap(VK_DOWN);
  EXPECT_EQ(3, pMenu->GetCurrentItemIndex());
  input::Tap(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !receiver.m_commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{kQuit}, receiver.m_commands);
  EXPECT_EQ(kQuit, nResult);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());

  // Mnemonics choose at once; Esc closes without a command.
  receiver.m_commands.clear();
  ASSERT_NE(nullptr, TrackedMenu(receiver.hwnd(), 4, CPoint(rc.left + 10, rc.top + 10)));
  input::Tap('O');
  ASSERT_TRUE(WaitFor([&] { return !receiver.m_commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{kOpen}, receiver.m_commands);
  ASSERT_NE(nullptr, TrackedMenu(receiver.hwnd(), 4, CPoint(rc.left + 10, rc.top + 10)));
  input::Tap(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  PumpMessages(50);
  EXPECT_EQ(std::vector<UINT>{kOpen}, receiver.m_commands);
}

TEST(PopupMenuTracking, ClicksChooseOrClose) {
  Receiver receiver;
  RECT rc;
  ::GetWindowRect(receiver.hwnd(), &rc);
  CExtPopupMenuWnd* pMenu = TrackedMenu(receiver.hwnd(), 4, CPoint(rc.left + 10, rc.top + 10));
  ASSERT_NE(nullptr, pMenu);
  RECT rcItem;
  pMenu->GetItemRect(0, rcItem);
  ::MapWindowPoints(pMenu->m_hWnd, NULL, reinterpret_cast<POINT*>(&rcItem), 2);
  input::Click(CPoint(rcItem.left + 20, (rcItem.top + rcItem.bottom) / 2));
  ASSERT_TRUE(WaitFor([&] { return !receiver.m_commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{kOpen}, receiver.m_commands);

  // A press outside the menu closes it; the disabled item does nothing.
  pMenu = TrackedMenu(receiver.hwnd(), 4, CPoint(rc.left + 10, rc.top + 10));
  ASSERT_NE(nullptr, pMenu);
  pMenu->GetItemRect(1, rcItem);
  ::MapWindowPoints(pMenu->m_hWnd, NULL, reinterpret_cast<POINT*>(&rcItem), 2);
  input::Click(CPoint(rcItem.left + 20, (rcItem.top + rcItem.bottom) / 2));
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  input::Click(CPoint(rc.right - 10, rc.bottom - 10));
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ(std::vector<UINT>{kOpen}, receiver.m_commands);
}

TEST(PopupMenuTracking, StaysInsideTheWorkArea) {
  Receiver receiver;
  CExtPaintManager::MONITOR_AREAS_t areas;
  CExtPaintManager::GetMonitorInfoForPoint(areas, CPoint(0, 0));
  CExtPopupMenuWnd* pMenu =
      TrackedMenu(receiver.hwnd(), 4, CPoint(areas.m_rcWorkArea.right - 3, areas.m_rcWorkArea.bottom - 3));
  ASSERT_NE(nullptr, pMenu);
  RECT rcMenu;
  ::GetWindowRect(pMenu->m_hWnd, &rcMenu);
  CRect rcInside;
  EXPECT_TRUE(rcInside.IntersectRect(&rcMenu, &areas.m_rcWorkArea));
  EXPECT_EQ(CRect(rcMenu), rcInside);
  // The menu is placed to the left of the point with code 3.
  CExtPopupMenuWnd::CancelMenuTracking();
  pMenu = TrackedMenu(receiver.hwnd(), 3, CPoint(400, 300));
  ASSERT_NE(nullptr, pMenu);
  ::GetWindowRect(pMenu->m_hWnd, &rcMenu);
  EXPECT_EQ(400, rcMenu.right);
  EXPECT_EQ(300, rcMenu.top);
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
}

TEST(PopupMenuSystemCommands, StatesFollowTheWindow) {
  HWND hWnd = ::CreateWindowExA(0, "Static", "", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                                      WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE,
                                100, 100, 300, 200, NULL, NULL, NULL, NULL);
  ASSERT_NE(nullptr, hWnd);
  auto states = [hWnd]() {
    CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
    pPopup->InitTopLevel(hWnd);
    pPopup->BuildFromMenu(hWnd, CMenu::FromHandle(::GetSystemMenu(hWnd, FALSE)), false, true, true);
    std::vector<std::pair<UINT, bool>> result;
    if (!pPopup->TrackAtPoint(4, 50, 50)) {
      delete pPopup;
      return result;
    }
    for (int i = 0; i < pPopup->GetItemCount(); ++i)
      if (pPopup->GetItemCmdID(i) != 0)
        result.push_back({pPopup->GetItemCmdID(i) & 0xFFF0, pPopup->IsItemEnabled(i)});
    CExtPopupMenuWnd::CancelMenuTracking();
    return result;
  };
  auto enabled = [](const std::vector<std::pair<UINT, bool>>& items, UINT nSC) {
    for (const auto& item : items)
      if (item.first == nSC) return item.second;
    ADD_FAILURE() << "no item " << nSC;
    return false;
  };
  std::vector<std::pair<UINT, bool>> items = states();
  EXPECT_FALSE(enabled(items, SC_RESTORE));
  EXPECT_TRUE(enabled(items, SC_MOVE));
  EXPECT_TRUE(enabled(items, SC_MAXIMIZE));
  ::ShowWindow(hWnd, SW_MINIMIZE);
  items = states();
  EXPECT_TRUE(enabled(items, SC_RESTORE));
  EXPECT_FALSE(enabled(items, SC_MOVE));
  EXPECT_FALSE(enabled(items, SC_SIZE));
  EXPECT_FALSE(enabled(items, SC_MINIMIZE));
  EXPECT_TRUE(enabled(items, SC_MAXIMIZE));
  EXPECT_TRUE(enabled(items, SC_CLOSE));
  ::DestroyWindow(hWnd);
}

TEST(PopupMenuTip, ShowsBelowItsTargetWithoutActivation) {
  TestWindow owner;
  owner.ShowAndWait();
  CExtPopupMenuTipWnd tip;
  tip.SetText("Close");
  const RECT rcTarget = {300, 200, 320, 218};
  tip.Show(CWnd::FromHandle(owner.hwnd()), rcTarget);
  ASSERT_TRUE(tip.IsShown());
  RECT rc;
  ::GetWindowRect(tip.m_hWnd, &rc);
  EXPECT_EQ(300, rc.left);
  EXPECT_GT(rc.top, 218);
  EXPECT_EQ(owner.hwnd(), ::GetActiveWindow());
  tip.Hide();
  EXPECT_FALSE(tip.IsShown());
  tip.SetText("");
  tip.Show(CWnd::FromHandle(owner.hwnd()), rcTarget);
  EXPECT_FALSE(tip.IsShown());
}
