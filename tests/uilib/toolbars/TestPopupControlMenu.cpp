// Control popups (a list popup stands for them) while tracked with real
// input: Esc goes back to the parent menu or closes a top-level popup, a
// click on the inner control's scroll bar reaches the control, a press on
// the button a joined popup dropped from closes it, and the shadow option
// turns off the shadows of control popups only.

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

typedef CExtPopupInplaceListBox List;

int g_nItems = 3;
bool FillNumbers(List* pList, void*) {
  for (int i = 0; i < g_nItems; ++i) {
    char sz[16];
    std::snprintf(sz, sizeof sz, "item %d", i);
    pList->AddString(sz);
  }
  return true;
}

CExtPopupListBoxMenuWnd* NewListPopup(int nItems) {
  g_nItems = nItems;
  auto* pPopup = new CExtPopupListBoxMenuWnd(7, 0x50200160 & ~DWORD(LBS_OWNERDRAWVARIABLE));
  pPopup->m_pCbInitListBoxContent = &FillNumbers;
  return pPopup;
}

List* InnerList(CExtPopupListBoxMenuWnd* pPopup) {
  return dynamic_cast<List*>(CWnd::FromHandlePermanent(pPopup->GetInnerControl()));
}

bool Foreground(menu_test::Receiver& receiver) {
  return WaitFor([&] {
    ::SetForegroundWindow(receiver.hwnd());
    return ::GetForegroundWindow() == receiver.hwnd();
  });
}

// A click in one batch of real input with no pumping between: a press on a
// scroll bar starts the platform's tracking loop, which must find the
// release already queued.
void ClickRaw(POINT screen) {
  const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT in[3] = {};
  const DWORD flags[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  for (int i = 0; i < 3; ++i) {
    in[i].type = INPUT_MOUSE;
    in[i].mi.dx = (screen.x * 65535 + cx / 2) / (cx - 1);
    in[i].mi.dy = (screen.y * 65535 + cy / 2) / (cy - 1);
    in[i].mi.dwFlags = flags[i] | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  }
  ::SendInput(3, in, sizeof(INPUT));
}

void CancelMenus() {
  CExtPopupMenuWnd::CancelMenuTracking();
  WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
}

}  // namespace

TEST(PopupControlMenuTest, EscReturnsToTheParentMenuOrClosesATopLevelPopup) {
  menu_test::Receiver receiver;
  ASSERT_TRUE(Foreground(receiver));
  // A sub-menu: back to the parent with its item highlighted, not reopened.
  auto* pParent = new CExtPopupMenuWnd;
  ASSERT_TRUE(menu_test::BuildMenu(pParent, receiver.hwnd()));
  CExtPopupListBoxMenuWnd* pList = NewListPopup(3);
  ASSERT_TRUE(pParent->InsertSubMenu(pList, 0, "&Pick"));
  ASSERT_TRUE(pParent->TrackAtPoint(CExtPopupMenuWnd::TMF_SELECT_ANY, 230, 170));
  ASSERT_TRUE(menu_test::WaitOpened());
  ASSERT_EQ(0, pParent->GetCurrentItemIndex());
  menu_test::TapMenuKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] {
    return pList->GetSafeHwnd() != NULL && pList->GetInnerControl() != NULL && pList->IsAnimationFinished() &&
           CExtPopupMenuWnd::g_TrackingState.GetKeyboardFocusPopup() == pList;
  }));
  const HWND hWndList = pList->GetSafeHwnd();
  menu_test::TapMenuKey(VK_ESCAPE);
  ASSERT_TRUE(WaitFor([&] {
    return CExtPopupMenuWnd::g_TrackingState.GetKeyboardFocusPopup() == pParent && !::IsWindowVisible(hWndList);
  }));
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking()) << "the parent stays open";
  EXPECT_EQ(0, pParent->GetCurrentItemIndex());
  CancelMenus();
  EXPECT_TRUE(receiver.m_commands.empty());

  // A top-level control popup: Esc closes it with no command.
  CExtPopupListBoxMenuWnd* pTop = NewListPopup(3);
  ASSERT_TRUE(pTop->InitTopLevel(receiver.hwnd()));
  ASSERT_TRUE(pTop->TrackAtPoint(0, 230, 170));
  ASSERT_TRUE(menu_test::WaitOpened());
  menu_test::TapMenuKey(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_TRUE(receiver.m_commands.empty());
}

// The press on the list's scroll-bar arrow scrolls the list: the menu does
// not eat it.
TEST(PopupControlMenuTest, AClickOnTheInnerControlsScrollBarReachesTheControl) {
  menu_test::Receiver receiver;
  ASSERT_TRUE(Foreground(receiver));
  CExtPopupListBoxMenuWnd* pPopup = NewListPopup(30);
  ASSERT_TRUE(pPopup->InitTopLevel(receiver.hwnd()));
  ASSERT_TRUE(pPopup->TrackAtPoint(0, 230, 170));
  ASSERT_TRUE(menu_test::WaitOpened());
  ASSERT_TRUE(WaitFor([&] { return InnerList(pPopup) != nullptr; }));
  List* pList = InnerList(pPopup);
  ASSERT_EQ(0, pList->GetTopIndex());
  CRect rcList;
  pList->GetWindowRect(&rcList);
  const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL), cyArrow = ::GetSystemMetrics(SM_CYVSCROLL);
  const POINT ptDownArrow = {rcList.right - cxBar / 2 - 1, rcList.bottom - cyArrow / 2 - 1};
  ASSERT_EQ(pList->GetSafeHwnd(), ::WindowFromPoint(ptDownArrow));
  ClickRaw(ptDownArrow);
  EXPECT_TRUE(WaitFor([&] { return pList->GetTopIndex() > 0; }));
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  CancelMenus();
}

// A popup drawn joined to the button it dropped from covers the button with
// its window; a press there is not the control's: it closes the popup.
TEST(PopupControlMenuTest, APressOnTheButtonAJoinedPopupDroppedFromClosesIt) {
  menu_test::Receiver receiver;
  ASSERT_TRUE(Foreground(receiver));
  const RECT rcButton = {200, 140, 264, 162};
  CExtPopupListBoxMenuWnd* pPopup = NewListPopup(3);
  ASSERT_TRUE(pPopup->InitTopLevel(receiver.hwnd()));
  ASSERT_TRUE(pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_COMBINE | 4, rcButton.left, rcButton.bottom, &rcButton));
  ASSERT_TRUE(menu_test::WaitOpened());
  ASSERT_TRUE(WaitFor([&] { return InnerList(pPopup) != nullptr; }));
  ASSERT_TRUE(pPopup->IsExcludeAreaJoined());
  const POINT ptButton = {(rcButton.left + rcButton.right) / 2, (rcButton.top + rcButton.bottom) / 2};
  ASSERT_EQ(pPopup->GetSafeHwnd(), ::WindowFromPoint(ptButton)) << "the joined popup's window covers its button";
  input::ButtonDown(ptButton);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  input::ButtonUp(ptButton);
  EXPECT_TRUE(receiver.m_commands.empty());
  CancelMenus();
}

// The shadow answers of a popup, opened up for the test.
template <class Base>
class ShadowProbe : public Base {
 public:
  bool AnyShadow() const { return Base::IsSnapshotShadowEnabled() || Base::IsLayeredShadowEnabled(); }
};

TEST(PopupControlMenuTest, TheShadowOptionAffectsControlPopupsOnly) {
  const BYTE nShadowsWas = CExtPopupMenuWnd::g_bShowMenuShadows;
  CExtPopupMenuWnd::g_bShowMenuShadows = 1;
  ShadowProbe<CExtPopupMenuWnd> menu;
  ShadowProbe<CExtPopupListBoxMenuWnd> control;
  ASSERT_TRUE(menu.AnyShadow());
  EXPECT_TRUE(control.AnyShadow());
  CExtPopupControlMenuWnd::g_bControlMenuWithShadows = false;
  EXPECT_FALSE(control.AnyShadow());
  EXPECT_EQ(0, control.GetShadowSize());
  EXPECT_TRUE(menu.AnyShadow());
  CExtPopupControlMenuWnd::g_bControlMenuWithShadows = true;
  CExtPopupMenuWnd::g_bShowMenuShadows = nShadowsWas;
}
