// The plain popup menu: building from a menu handle and placement inside the
// work area.

#include <gtest/gtest.h>

#include <vector>

#include "classlib/CMenu.h"
#include "tests/support/TestSupport.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

using testing_support::PumpMessages;
using testing_support::TestWindow;
using testing_support::WaitFor;

namespace {

const UINT kOpen = 5101, kSave = 5102, kQuit = 5103;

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

CExtPopupMenuWnd* TrackedMenu(HWND hWndReceiver, DWORD dwFlags, POINT pt, UINT* pResult = NULL,
                              const RECT* prcExclude = NULL) {
  CMenu menu;
  menu.Attach(MakeMenu());
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWndReceiver) ||
      !pPopup->BuildFromMenu(hWndReceiver, &menu, false, true, true) ||
      !pPopup->TrackAtPoint(dwFlags, pt.x, pt.y, prcExclude, NULL, NULL, pResult)) {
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
  // The menu is placed to the left of an exclude rectangle with code 3.
  CExtPopupMenuWnd::CancelMenuTracking();
  const RECT rcExclude = {400, 300, 400, 300};
  pMenu = TrackedMenu(receiver.hwnd(), 3, CPoint(400, 300), NULL, &rcExclude);
  ASSERT_NE(nullptr, pMenu);
  ::GetWindowRect(pMenu->m_hWnd, &rcMenu);
  EXPECT_EQ(400, rcMenu.right);
  EXPECT_EQ(300, rcMenu.top);
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
}

TEST(PopupMenuTip, ShowsBelowItsTargetWithoutActivation) {
  TestWindow owner;
  owner.ShowAndWait();
  CExtPopupMenuTipWnd tip;
  tip.SetStyle(4);
  tip.SetText("Close");
  const RECT rcTarget = {300, 200, 320, 218};
  // A tip shows after its delay while the cursor stays over its target.
  testing_support::input::MoveTo({305, 205});
  tip.Show(CWnd::FromHandle(owner.hwnd()), rcTarget);
  ASSERT_TRUE(WaitFor([&] { return tip.IsShown(); }));
  RECT rc;
  ::GetWindowRect(tip.m_hWnd, &rc);
  EXPECT_EQ(305, rc.left) << "below the cursor";
  EXPECT_GT(rc.top, 218);
  EXPECT_EQ(owner.hwnd(), ::GetActiveWindow());
  tip.Hide();
  EXPECT_FALSE(tip.IsShown());
  tip.SetText("");
  tip.Show(CWnd::FromHandle(owner.hwnd()), rcTarget);
  EXPECT_FALSE(tip.IsShown());
}
