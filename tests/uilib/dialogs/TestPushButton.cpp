// The themed push button: subclassing, its message table, the keys, the
// mouse state machine, split parts and menus, check types, mnemonics and
// the animation of its state changes, checked against a recording painter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "classlib/CMDIFrameWnd.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using dialog_tests::ScopedPainter;
using dialog_tests::WaitFor;
using testing_support::DibSurface;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;
using themed_control_tests::PrintClient;

namespace {

const UINT kButtonId = 300;
const RECT kButtonRect = {20, 20, 140, 50};

struct ButtonFixture {
  CRecordingPainter* pPainter = new CRecordingPainter;
  ScopedPainter painter{pPainter};
  CTestHost host;
  CExtButton button;

  explicit ButtonFixture(DWORD dwStyle = BS_PUSHBUTTON, LPCSTR lpszText = "&Start") {
    button.SubclassWindow(MakeChild(host, "BUTTON", lpszText, dwStyle | WS_TABSTOP, kButtonRect,
                                    kButtonId));
  }
  // The record of a fresh paint.
  CRecordingPainter::PushButtonCall Paint() {
    DibSurface surface(kButtonRect.right - kButtonRect.left, kButtonRect.bottom - kButtonRect.top);
    pPainter->ClearRecords();
    PrintClient(button.m_hWnd, surface);
    EXPECT_EQ(1u, pPainter->m_pushButtons.size());
    return pPainter->m_pushButtons.empty() ? CRecordingPainter::PushButtonCall{}
                                           : pPainter->m_pushButtons.back();
  }
  BOOL Key(UINT message, WPARAM vk) {
    MSG msg = {button.m_hWnd, message, vk, 0, 0, {0, 0}};
    return button.PreTranslateMessage(&msg);
  }
  POINT ScreenPoint(int x, int y) {
    POINT pt = {x, y};
    button.ClientToScreen(&pt);
    return pt;
  }
};

// A menu whose first item is the drop-down with one command.
void MakeDropDownMenu(CMenu& menu, UINT nCmdID) {
  menu.CreateMenu();
  CMenu sub;
  sub.CreatePopupMenu();
  if (nCmdID != 0) sub.AppendMenu(MF_STRING, nCmdID, "Command");
  menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "Drop");
}

}  // namespace

// Subclassing and messages ---------------------------------------------------------------

TEST(PushButtonTest, SubclassingMakesItOwnerDrawnAndBmSetStyleKeepsThat) {
  ButtonFixture f(BS_DEFPUSHBUTTON);
  EXPECT_EQ(DWORD(BS_OWNERDRAW), f.button.GetStyle() & BS_TYPEMASK);
  EXPECT_EQ(BS_DEFPUSHBUTTON, f.button.m_nButtonType);
  EXPECT_TRUE(f.Paint().bDefault);
  f.button.SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(DWORD(BS_OWNERDRAW), f.button.GetStyle() & BS_TYPEMASK);
  EXPECT_EQ(BS_PUSHBUTTON, f.button.m_nButtonType);
  EXPECT_FALSE(f.Paint().bDefault);

  // A button made by the object itself is subclassed while it is created.
  CExtButton made;
  ASSERT_TRUE(made.Create("Made", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, {0, 0, 60, 20}, &f.host, 301));
  EXPECT_EQ(DWORD(BS_OWNERDRAW), made.GetStyle() & BS_TYPEMASK);
  EXPECT_EQ(BS_CHECKBOX, made.m_nButtonType);
}

TEST(PushButtonTest, ContentAlignmentAndCheckStateComeFromTheSubclassedButton) {
  const struct {
    DWORD dwStyle;
    DWORD dwAlignment;
  } rows[] = {
      {0, CExtButton::ALIGN_HCENTER | CExtButton::ALIGN_VCENTER},
      {BS_LEFT | BS_TOP, CExtButton::ALIGN_LEFT | CExtButton::ALIGN_TOP},
      {BS_RIGHT | BS_BOTTOM, CExtButton::ALIGN_RIGHT | CExtButton::ALIGN_BOTTOM},
      {BS_CENTER | BS_VCENTER, CExtButton::ALIGN_HCENTER | CExtButton::ALIGN_VCENTER},
  };
  CTestHost host;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.dwStyle);
    CExtButton button;
    button.SubclassWindow(MakeChild(host, "BUTTON", "x", BS_PUSHBUTTON | row.dwStyle, kButtonRect, 1));
    EXPECT_EQ(row.dwAlignment, button.m_dwContentAlignment);
    button.DestroyWindow();
  }
  HWND hCheck = MakeChild(host, "BUTTON", "x", BS_AUTOCHECKBOX, kButtonRect, 2);
  ::SendMessage(hCheck, BM_SETCHECK, BST_CHECKED, 0);
  CExtButton check;
  check.SubclassWindow(hCheck);
  EXPECT_EQ(1, check.SendMessage(BM_GETCHECK, 0, 0));
}

TEST(PushButtonTest, MessageTable) {
  ButtonFixture f;
  EXPECT_EQ(0, f.button.SendMessage(WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0));
  EXPECT_EQ(0, f.button.SendMessage(BM_SETCHECK, 2, 0));
  EXPECT_EQ(2, f.button.SendMessage(BM_GETCHECK, 0, 0));
  EXPECT_EQ(2, f.button.m_nCheck);
  EXPECT_EQ(1, f.button.SendMessage(CExtToolControlBar::g_nMsgContinueTrackMenu, 0, 0))
      << "answered even without a menu";
  // The popup menus' notifications go on to the parent, with its answer.
  for (UINT nMessage : {CExtPopupMenuWnd::g_nMsgPrepareMenu, CExtPopupMenuWnd::g_nMsgPopupNext,
                        CExtPopupMenuWnd::g_nMsgPopupPrev,
                        CExtPopupMenuWnd::g_nMsgNotifyMenuExpanded,
                        CExtPopupMenuWnd::g_nMsgNotifyMenuClosed,
                        CExtPopupMenuWnd::g_nMsgPopupDrawItem,
                        CExtPopupMenuWnd::g_nMsgPopupDrawLeftArea}) {
    f.host.m_registeredMessages.clear();
    EXPECT_EQ(0x1234, f.button.SendMessage(nMessage, 0, 0));
    ASSERT_EQ(1u, f.host.m_registeredMessages.size());
    EXPECT_EQ(nMessage, f.host.m_registeredMessages[0]);
  }
  DibSurface surface(10, 10);
  EXPECT_EQ(1, f.button.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface.dc()),
                                    PRF_CLIENT));
}

// Keys -----------------------------------------------------------------------------------

TEST(PushButtonTest, DisabledOrHiddenButtonSwallowsEnterAndSpaceWithoutClicking) {
  for (bool bHidden : {false, true}) {
    ButtonFixture f;
    if (bHidden)
      f.button.ShowWindow(SW_HIDE);
    else
      f.button.EnableWindow(FALSE);
    for (WPARAM vk : {WPARAM(VK_RETURN), WPARAM(VK_SPACE)})
      for (UINT message : {UINT(WM_KEYDOWN), UINT(WM_KEYUP)}) {
        SCOPED_TRACE(testing::Message() << (bHidden ? "hidden " : "disabled ") << vk << " "
                                        << message);
        EXPECT_TRUE(f.Key(message, vk));
      }
    EXPECT_EQ(0, f.host.CountClicks(kButtonId));
    EXPECT_EQ(0, f.button.m_dwButtonState & CExtButton::STATE_PUSHED);
  }
}

TEST(PushButtonTest, EnterClicksAndSpaceClicksOnRelease) {
  ButtonFixture f;
  EXPECT_TRUE(f.Key(WM_KEYDOWN, VK_RETURN));
  EXPECT_EQ(1, f.host.CountClicks(kButtonId));
  EXPECT_TRUE(f.Key(WM_KEYUP, VK_RETURN));
  EXPECT_EQ(1, f.host.CountClicks(kButtonId));

  EXPECT_TRUE(f.Key(WM_KEYDOWN, VK_SPACE));
  EXPECT_EQ(1, f.host.CountClicks(kButtonId)) << "no click on the press";
  const CRecordingPainter::PushButtonCall held = f.Paint();
  EXPECT_TRUE(held.bPushed);
  EXPECT_FALSE(held.bHover);
  EXPECT_TRUE(f.Key(WM_KEYUP, VK_SPACE));
  EXPECT_EQ(2, f.host.CountClicks(kButtonId));
  EXPECT_FALSE(f.Paint().bPushed);
  EXPECT_EQ(0, f.button.m_dwButtonState &
                   (CExtButton::STATE_TRACKING | CExtButton::STATE_KEY_PRESSED));
}

TEST(PushButtonTest, MnemonicKeyUpPlaysTheClickAndGoesOnToNormalProcessing) {
  ButtonFixture f;
  EXPECT_FALSE(f.Key(WM_KEYUP, 'S'));
  EXPECT_EQ(1, f.host.CountClicks(kButtonId));
  EXPECT_FALSE(f.Key(WM_SYSKEYUP, 'S'));
  EXPECT_EQ(2, f.host.CountClicks(kButtonId));
  EXPECT_FALSE(f.Key(WM_KEYUP, 'X'));
  EXPECT_EQ(2, f.host.CountClicks(kButtonId));
  EXPECT_TRUE(f.button.MatchesMnemonic('S'));
  f.button.SetWindowText("Trailing&");
  EXPECT_FALSE(f.button.MatchesMnemonic('G')) << "an ampersand at the end is none";
  f.button.m_dwButtonOptions = 0;
  f.button.SetWindowText("&Start");
  EXPECT_FALSE(f.button.MatchesMnemonic('S'));
}

TEST(PushButtonTest, BmClickClicksAnEnabledButtonOnly) {
  ButtonFixture f;
  f.button.SendMessage(BM_CLICK, 0, 0);
  EXPECT_EQ(1, f.host.CountClicks(kButtonId));
  f.button.EnableWindow(FALSE);
  f.button.SendMessage(BM_CLICK, 0, 0);
  EXPECT_EQ(1, f.host.CountClicks(kButtonId));
}

// Painting states -------------------------------------------------------------------------

TEST(PushButtonTest, StatesReachThePainter) {
  ButtonFixture f;
  CRecordingPainter::PushButtonCall call = f.Paint();
  EXPECT_EQ("&Start", call.text);
  EXPECT_TRUE(call.bEnabled);
  EXPECT_FALSE(call.bHover || call.bPushed || call.bFocus || call.bFlat || call.bDropDown);
  EXPECT_TRUE(call.bDrawBorder);
  EXPECT_EQ(1u | 4u, call.nContentAlign) << "centred both ways";

  f.button.m_dwButtonState |= CExtButton::STATE_HOVER;
  call = f.Paint();
  EXPECT_TRUE(call.bHover);
  EXPECT_FALSE(call.bTransparentBackground) << "a hovered button fills its face";

  f.button.m_dwButtonState |= CExtButton::STATE_PUSHED | CExtButton::STATE_SPLIT;
  f.button.m_nPressedPart = CExtButton::PART_DROP_DOWN;
  call = f.Paint();
  EXPECT_TRUE(call.bSeparatedDropDown);
  EXPECT_TRUE(call.bDropDownPushed) << "the press belongs to the drop-down part";
  EXPECT_FALSE(call.bPushed);
  f.button.m_dwButtonState = CExtButton::STATE_FOCUS_RECT | CExtButton::STATE_BORDER;
  f.button.m_nPressedPart = CExtButton::PART_NONE;

  ASSERT_TRUE(f.host.Activate());
  f.button.SetFocus();
  EXPECT_TRUE(f.Paint().bFocus);
  f.button.m_dwButtonState &= BYTE(~CExtButton::STATE_FOCUS_RECT);
  EXPECT_FALSE(f.Paint().bFocus) << "without the focus-rectangle bit";

  f.button.ModifyStyle(0, BS_FLAT);
  EXPECT_TRUE(f.Paint().bFlat);
  f.button.EnableWindow(FALSE);
  EXPECT_FALSE(f.Paint().bEnabled);
}

TEST(PushButtonTest, ThemedBackgroundUnderAnIdleButtonOnly) {
  ButtonFixture f;
  f.pPainter->m_bThemedBackground = true;
  EXPECT_TRUE(f.Paint().bTransparentBackground);
  f.button.m_dwButtonState |= CExtButton::STATE_PUSHED;
  EXPECT_FALSE(f.Paint().bTransparentBackground);
}

TEST(PushButtonTest, ThePaintersSeeTheButtonRenderingItsParentsBackground) {
  ButtonFixture f;
  f.pPainter->m_bThemedBackground = true;
  ASSERT_TRUE(f.Paint().bTransparentBackground);
  EXPECT_EQ(static_cast<CObject*>(&f.button), f.pPainter->m_pMarkerAtBackground);
  EXPECT_EQ(nullptr, CExtPaintManager::g_pRenderingParentBackground) << "cleared after";
}

TEST(PushButtonTest, CancelModeFocusLossAndDeactivationReturnToIdle) {
  const BYTE kBusy = CExtButton::STATE_HOVER | CExtButton::STATE_PUSHED |
                     CExtButton::STATE_TRACKING | CExtButton::STATE_KEY_PRESSED;
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
  } rows[] = {
      {"cancel mode", WM_CANCELMODE, 0},
      {"focus lost", WM_KILLFOCUS, 0},
      {"application deactivated", WM_ACTIVATEAPP, FALSE},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ButtonFixture f;
    f.button.m_dwButtonState |= kBusy;
    ::SetCapture(f.button.m_hWnd);
    f.button.SendMessage(row.message, row.wParam, 0);
    EXPECT_EQ(0, f.button.m_dwButtonState & kBusy);
    EXPECT_NE(f.button.m_hWnd, ::GetCapture());
    EXPECT_NE(0, f.button.m_dwButtonState & CExtButton::STATE_FOCUS_RECT) << "kept";
    EXPECT_FALSE(f.Paint().bPushed);
  }
  {
    SCOPED_TRACE("capture taken away");
    ButtonFixture f;
    f.button.m_dwButtonState |= kBusy;
    ::SetCapture(f.button.m_hWnd);
    ::ReleaseCapture();
    EXPECT_EQ(0, f.button.m_dwButtonState & kBusy);
  }
  {
    SCOPED_TRACE("the application activated keeps the state");
    ButtonFixture f;
    f.button.m_dwButtonState |= CExtButton::STATE_HOVER;
    f.button.SendMessage(WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_NE(0, f.button.m_dwButtonState & CExtButton::STATE_HOVER);
  }
}

TEST(PushButtonTest, SystemChangesAreRelayedToThePainter) {
  ButtonFixture f;
  f.button.SendMessage(WM_SYSCOLORCHANGE, 0, 0);
  f.button.SendMessage(WM_SETTINGCHANGE, 0, 0);
  f.button.SendMessage(WM_DISPLAYCHANGE, 32, MAKELPARAM(800, 600));
  f.button.SendMessage(WM_THEMECHANGED, 0, 0);
  const std::vector<std::string> expected = {"colours", "settings", "display", "theme"};
  EXPECT_EQ(expected, f.pPainter->m_systemChanges);
}

// Check types ------------------------------------------------------------------------------

TEST(PushButtonTest, CheckTypeTogglesBetweenZeroAndOneAndLeavesItsGroupAlone) {
  ButtonFixture f(BS_AUTORADIOBUTTON | WS_GROUP);
  HWND hOther = MakeChild(f.host, "BUTTON", "Other", BS_AUTORADIOBUTTON, {20, 60, 140, 80}, 301);
  ::SendMessage(hOther, BM_SETCHECK, BST_CHECKED, 0);
  for (int nExpected : {1, 0, 1}) {
    f.Key(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(nExpected, f.button.SendMessage(BM_GETCHECK, 0, 0));
  }
  EXPECT_EQ(3, f.host.CountClicks(kButtonId));
  EXPECT_EQ(BST_CHECKED, ::SendMessage(hOther, BM_GETCHECK, 0, 0));
}

TEST(PushButtonTest, CheckTypeImageFollowsTheCheckState) {
  ButtonFixture f(BS_AUTOCHECKBOX);
  CRecordingPainter::PushButtonCall call = f.Paint();
  EXPECT_FALSE(call.bIconEmpty);
  EXPECT_FALSE(call.bIconHasOpaquePixel) << "unchecked: a transparent image";
  EXPECT_TRUE(call.bFlat);
  EXPECT_FALSE(call.bFocus);
  f.button.SendMessage(BM_SETCHECK, 1, 0);
  call = f.Paint();
  EXPECT_TRUE(call.bChecked);
  EXPECT_TRUE(call.bIconHasOpaquePixel) << "checked: the mark appears";
  f.button.SendMessage(BM_SETCHECK, 0, 0);
  EXPECT_FALSE(f.Paint().bIconHasOpaquePixel) << "and goes again";
  EXPECT_TRUE(f.button.m_icon.IsEmpty()) << "the caller's image slot stays free";

  f.button.ModifyStyle(0, BS_PUSHLIKE);
  f.button.SendMessage(BM_SETCHECK, 1, 0);
  call = f.Paint();
  EXPECT_TRUE(call.bPushed) << "a push-like check button shows its check as pushed";
  EXPECT_TRUE(call.bIconEmpty);
}

// Menus ------------------------------------------------------------------------------------

TEST(PushButtonTest, ButtonWithMenuShowsItInsteadOfClicking) {
  ButtonFixture f;
  MakeDropDownMenu(f.button.m_menu, 40001);
  EXPECT_TRUE(f.button.HasDropDownMenu());
  EXPECT_TRUE(f.Paint().bDropDown);
  f.Key(WM_KEYDOWN, VK_RETURN);
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_EQ(0, f.host.CountClicks(kButtonId));
  CExtPopupMenuWnd::CancelMenuTracking();

  // A menu that cannot be shown is no click either.
  f.button.m_menu.DestroyMenu();
  MakeDropDownMenu(f.button.m_menu, 0);
  f.Key(WM_KEYDOWN, VK_RETURN);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_EQ(0, f.host.CountClicks(kButtonId));

  // A split button clicks from its main part and drops the menu from the
  // other.
  f.button.m_dwButtonState |= CExtButton::STATE_SPLIT;
  f.button.HandleClick(false, false);
  EXPECT_EQ(1, f.host.CountClicks(kButtonId));
}

TEST(PushButtonTest, SelectCommandModeTakesTheChosenCommand) {
  ButtonFixture f;
  MakeDropDownMenu(f.button.m_menu, 40002);
  f.button.m_dwButtonState |= CExtButton::STATE_SELECT_COMMAND;
  // The modal menu runs inside the click: a timer of the thread chooses.
  static bool s_bChosen;
  s_bChosen = false;
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
    if (pMenu == NULL || s_bChosen) return;
    s_bChosen = true;
    pMenu->EndTracking(pMenu->GetItemCmdID(0));
  });
  f.button.HandleClick(true, false);
  ::KillTimer(NULL, nTimer);
  EXPECT_TRUE(s_bChosen);
  EXPECT_EQ(40002, f.button.GetDlgCtrlID());
  EXPECT_EQ(1, f.host.CountClicks(40002));
}

TEST(PushButtonTest, ButtonMenuGoesIntoAChevronMenuAsASubMenu) {
  ButtonFixture f;
  CExtPopupMenuWnd* pChevron = new CExtPopupMenuWnd;
  ASSERT_TRUE(pChevron->InitTopLevel(f.host.m_hWnd));
  EXPECT_FALSE(f.button.InsertIntoPopupMenu(pChevron)) << "no menu, nothing to insert";
  EXPECT_EQ(0, f.button.SendMessage(CExtControlBar::g_nMsgPutToPopupMenu,
                                    reinterpret_cast<WPARAM>(pChevron), 0));
  EXPECT_EQ(0, pChevron->GetItemCount());

  MakeDropDownMenu(f.button.m_menu, 40003);
  EXPECT_EQ(1, f.button.SendMessage(CExtControlBar::g_nMsgPutToPopupMenu,
                                    reinterpret_cast<WPARAM>(pChevron), 0));
  ASSERT_EQ(1, pChevron->GetItemCount());
  EXPECT_STREQ("&Start", pChevron->GetItemText(0)) << "the window text without a command item";
  CExtPopupMenuWnd* pSub = pChevron->GetItemAt(0).GetSubMenu();
  ASSERT_NE(nullptr, pSub);
  ASSERT_EQ(1, pSub->GetItemCount());
  EXPECT_EQ(40003u, pSub->GetItemCmdID(0));
  delete pChevron;
}

// A button with a menu in an MDI child that is not the active one: the
// press activates that child before the menu opens, so the menu belongs to
// the document the user clicked in. Real clicks; a thread timer looks at
// the active child while the menu's modal loop runs, then cancels it.
TEST(PushButtonTest, AButtonMenuInAnInactiveMdiChildActivatesThatChildFirst) {
  ScopedPainter painter{new CRecordingPainter};
  CMDIFrameWnd* pFrame = new CMDIFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "MDI", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(40, 40, 560, 420)));
  ::SetForegroundWindow(pFrame->m_hWnd);
  CMDIChildWnd* pChildren[2] = {};
  CExtButton button;
  for (int i = 0; i < 2; ++i) {
    pChildren[i] = new CMDIChildWnd;
    ASSERT_TRUE(pChildren[i]->Create(NULL, i == 0 ? "with button" : "other",
                                     WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                     CRect(10 + 200 * i, 10, 210 + 200 * i, 200), pFrame));
  }
  HWND hWndButton = ::CreateWindowExA(0, "BUTTON", "&Menu", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                      kButtonRect.left, kButtonRect.top,
                                      kButtonRect.right - kButtonRect.left,
                                      kButtonRect.bottom - kButtonRect.top, pChildren[0]->m_hWnd,
                                      reinterpret_cast<HMENU>(UINT_PTR(kButtonId)), NULL, NULL);
  ASSERT_TRUE(button.SubclassWindow(hWndButton));
  MakeDropDownMenu(button.m_menu, 40004);
  pFrame->MDIActivate(pChildren[1]);
  ASSERT_TRUE(WaitFor([&] {
    return ::GetActiveWindow() == pFrame->m_hWnd && pFrame->MDIGetActive() == pChildren[1];
  }));

  static CMDIFrameWnd* s_pFrame;
  static HWND s_hWndActiveInMenu;
  s_pFrame = pFrame;
  s_hWndActiveInMenu = NULL;
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
    if (s_hWndActiveInMenu != NULL || !CExtPopupMenuWnd::IsMenuTracking() ||
        CExtPopupMenuWnd::g_TrackingState.GetTopMenu() == NULL)
      return;
    CMDIChildWnd* pActive = s_pFrame->MDIGetActive();
    s_hWndActiveInMenu = pActive != NULL ? pActive->m_hWnd : HWND(-1);
    CExtPopupMenuWnd::CancelMenuTracking();
  });
  POINT pt = {60, 15};
  button.ClientToScreen(&pt);
  testing_support::input::Click(pt);
  const bool bSeen = WaitFor([] { return s_hWndActiveInMenu != NULL; });
  ::KillTimer(NULL, nTimer);
  EXPECT_TRUE(bSeen) << "the menu opened";
  EXPECT_EQ(pChildren[0]->m_hWnd, s_hWndActiveInMenu);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  button.UnsubclassWindow();
  pFrame->DestroyWindow();
}

// Mouse ---------------------------------------------------------------------------------

TEST(PushButtonTest, MouseStatesAndTheClickOnRelease) {
  ButtonFixture f;
  ASSERT_TRUE(f.host.Activate());
  using namespace testing_support::input;
  auto state = [&] { return f.button.m_dwButtonState; };
  const BYTE kHover = CExtButton::STATE_HOVER, kPushed = CExtButton::STATE_PUSHED,
             kTracking = CExtButton::STATE_TRACKING;
  MoveTo(f.ScreenPoint(60, 15));
  ASSERT_TRUE(WaitFor([&] { return (state() & kHover) != 0; }));
  EXPECT_TRUE(f.Paint().bHover);
  EXPECT_FALSE(f.Paint().bPushed);

  ButtonDown(f.ScreenPoint(60, 15));
  ASSERT_TRUE(WaitFor([&] { return (state() & kPushed) != 0; }));
  CRecordingPainter::PushButtonCall call = f.Paint();
  EXPECT_TRUE(call.bHover && call.bPushed);
  EXPECT_TRUE(f.button.GetFocus() == &f.button || ::GetFocus() == f.button.m_hWnd);

  MoveTo(f.ScreenPoint(200, 15));
  ASSERT_TRUE(WaitFor([&] { return (state() & (kHover | kPushed)) == 0; }));
  EXPECT_NE(0, state() & kTracking) << "the press goes on outside";
  MoveTo(f.ScreenPoint(60, 16));
  ASSERT_TRUE(WaitFor([&] { return (state() & (kHover | kPushed)) == (kHover | kPushed); }));

  ButtonUp(f.ScreenPoint(60, 16));
  ASSERT_TRUE(WaitFor([&] { return f.host.CountClicks(kButtonId) == 1; }));
  EXPECT_EQ(0, state() & (kPushed | kTracking));

  // Released outside: no click.
  ButtonDown(f.ScreenPoint(60, 15));
  ASSERT_TRUE(WaitFor([&] { return (state() & kPushed) != 0; }));
  MoveTo(f.ScreenPoint(200, 15));
  ButtonUp(f.ScreenPoint(200, 15));
  ASSERT_TRUE(WaitFor([&] { return (state() & kTracking) == 0; }));
  EXPECT_EQ(1, f.host.CountClicks(kButtonId));
}

TEST(PushButtonTest, ReleaseOverTheOtherPartOfASplitButtonIsNoClick) {
  ButtonFixture f;
  f.button.m_dwButtonState |= CExtButton::STATE_SPLIT;
  ASSERT_TRUE(f.host.Activate());
  RECT rcMain, rcDrop;
  f.button.GetPartRects(rcMain, rcDrop);
  EXPECT_EQ(CExtPaintManager::g_GlyphSet[CExtPaintManager::GLYPH_DROP_ARROW].m_nWidth + 6,
            UINT(rcDrop.right - rcDrop.left));
  EXPECT_EQ(rcDrop.left, rcMain.right);
  using namespace testing_support::input;
  const POINT ptMain = f.ScreenPoint(10, 10), ptDrop = f.ScreenPoint(rcDrop.left + 2, 10);
  MoveTo(ptMain);
  ButtonDown(ptMain);
  ASSERT_TRUE(WaitFor([&] { return f.button.m_nPressedPart == CExtButton::PART_MAIN; }));
  MoveTo(ptDrop);
  ASSERT_TRUE(WaitFor([&] { return (f.button.m_dwButtonState & CExtButton::STATE_HOVER) == 0; }));
  ButtonUp(ptDrop);
  ASSERT_TRUE(WaitFor(
      [&] { return (f.button.m_dwButtonState & CExtButton::STATE_TRACKING) == 0; }));
  EXPECT_EQ(0, f.host.CountClicks(kButtonId));
  Click(ptMain);
  EXPECT_TRUE(WaitFor([&] { return f.host.CountClicks(kButtonId) == 1; }));
}

// A tool bar whose hit test answers one tool with a tip over its left half.
class CTipBar : public CExtToolControlBar {
 public:
  mutable POINT m_ptAsked = {-1, -1};
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override {
    m_ptAsked = point;
    if (pTI == NULL) return -1;
    pTI->hwnd = m_hWnd;
    pTI->lpszText = ::_strdup("Bar tip");
    return point.x < 100 ? 7 : -1;
  }
};

TEST(PushButtonTest, ButtonOnAToolBarShowsTheBarsTipAsItsOwn) {
  ScopedPainter painter(new CRecordingPainter);
  CTestHost host;
  CTipBar bar;
  ASSERT_TRUE(bar.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 40,
                           host.m_hWnd, NULL));
  CExtButton button;
  button.SubclassWindow(MakeChild(bar, "BUTTON", "On bar", BS_PUSHBUTTON, {50, 5, 150, 35}, 1));
  button.m_nTipStyle = 0;
  TOOLINFO ti = {};
  ti.cbSize = sizeof(ti);
  EXPECT_EQ(-1, button.OnToolHitTest(CPoint(10, 10), &ti));
  EXPECT_EQ(60, bar.m_ptAsked.x) << "the point in the bar's coordinates";
  EXPECT_EQ(15, bar.m_ptAsked.y);
  EXPECT_EQ(nullptr, ti.lpszText) << "the bar's text is freed";
  EXPECT_EQ(button.m_hWnd, ti.hwnd);
  ASSERT_NE(nullptr, button.m_wndToolTip.GetSafeHwnd());
  CString strText;
  button.m_wndToolTip.GetText(strText, &button, 1);
  EXPECT_STREQ("Bar tip", strText);

  // No tool of the bar there: the tip is not taken.
  button.SetTooltipText("Own", false);
  ti = {};
  ti.cbSize = sizeof(ti);
  EXPECT_EQ(-1, button.OnToolHitTest(CPoint(90, 10), &ti));
  EXPECT_EQ(nullptr, ti.lpszText);
  button.m_wndToolTip.GetText(strText, &button, 1);
  EXPECT_STREQ("Own", strText);
}

// Animation ---------------------------------------------------------------------------------

TEST(PushButtonTest, AnimationStepsThroughTheTimerHandler) {
  ButtonFixture f;
  CExtAnimationParameters twelveSteps(12, 20);
  DibSurface surface(kButtonRect.right - kButtonRect.left, kButtonRect.bottom - kButtonRect.top);
  const UINT nTimerId = f.button.GetFirstTimerId();

  // Without steps the new look is there at once.
  f.Key(WM_KEYDOWN, VK_SPACE);
  EXPECT_FALSE(f.button.IsAnimating(CExtButton::ANIM_PRESSED));
  PrintClient(f.button.m_hWnd, surface);
  EXPECT_EQ(f.pPainter->m_clrFacePushed, surface.Pixel(30, 15));
  f.Key(WM_KEYUP, VK_SPACE);

  // With steps the press cross-fades from the normal face.
  f.pPainter->m_pButtonAnimation = &twelveSteps;
  f.Key(WM_KEYDOWN, VK_SPACE);
  ASSERT_TRUE(f.button.IsAnimating(CExtButton::ANIM_PRESSED));
  EXPECT_EQ(0, f.button.GetStepIndex());
  PrintClient(f.button.m_hWnd, surface);
  const COLORREF clrFirst = surface.Pixel(30, 15);
  EXPECT_NE(f.pPainter->m_clrFacePushed, clrFirst) << "the first frame is mostly the old face";
  int nTicks = 0;
  while (f.button.IsAnimating(CExtButton::ANIM_PRESSED) && nTicks < 50) {
    f.button.SendMessage(WM_TIMER, nTimerId, 0);
    ++nTicks;
  }
  EXPECT_EQ(12, nTicks) << "one step per tick";
  PrintClient(f.button.m_hWnd, surface);
  EXPECT_EQ(f.pPainter->m_clrFacePushed, surface.Pixel(30, 15)) << "the fade ends on the new face";
  EXPECT_EQ(0, f.button.SendMessage(WM_TIMER, nTimerId, 0)) << "the site's timer is handled";
  f.Key(WM_KEYUP, VK_SPACE);
  EXPECT_TRUE(f.button.IsAnimating(CExtButton::ANIM_RELEASED));
}

// Tips ------------------------------------------------------------------------------------

TEST(PushButtonTest, TipsUseTheSharedBalloonOrTheStandardToolTip) {
  {
    SCOPED_TRACE("the shared balloon, shown while the mouse is over the button");
    ButtonFixture f;
    f.button.SetTooltipText("Starts the test");
    EXPECT_EQ(NULL, f.button.m_wndToolTip.GetSafeHwnd()) << "no tool-tip control for a balloon";
    CExtPopupMenuTipWnd* pTip = f.button.GetTipWnd();
    ASSERT_NE(nullptr, pTip);
    ASSERT_TRUE(f.host.Activate());
    using namespace testing_support::input;
    MoveTo(f.ScreenPoint(60, 15));
    ASSERT_TRUE(WaitFor([&] { return pTip->IsShown(); }));
    EXPECT_STREQ("Starts the test", pTip->GetText());
    MoveTo(f.ScreenPoint(300, 200));
    EXPECT_TRUE(WaitFor([&] { return !pTip->IsShown(); }));
  }
  {
    SCOPED_TRACE("the standard tool tip");
    ButtonFixture f;
    f.button.m_nTipStyle = 0;
    EXPECT_EQ(nullptr, f.button.GetTipWnd());
    f.button.SetTooltipText("Line one\r\nline two");
    ASSERT_NE(nullptr, f.button.m_wndToolTip.GetSafeHwnd());
    EXPECT_EQ(1, f.button.m_wndToolTip.GetToolCount());
    CString strText;
    f.button.m_wndToolTip.GetText(strText, &f.button, 1);
    EXPECT_STREQ("Line one\r\nline two", strText);
    EXPECT_EQ(250, f.button.m_wndToolTip.GetMaxTipWidth()) << "several lines wrap at 250";
  }
}
