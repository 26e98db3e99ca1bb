// A tool bar as a person uses it, by real input on a shown frame in a
// classic, an Office 2003 and an Office 2007 look: icon buttons clicked, a
// drop-down button's menu and a combo field's list chosen from by the
// pointer, and a button the bar had no room for pressed in the chevron's
// popup. The frame is told each command; the field keeps the chosen text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/classlib/Watchdog.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/toolbars/CExtBarContentExpandButton.h"
#include "uilib/toolbars/CExtBarTextFieldButton.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using testing_support::PumpMessages;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

const UINT kIdJourneyA = 0x6501, kIdJourneyB = 0x6502, kIdJourneyDrop = 0x6503, kIdJourneyField = 0x6504,
           kIdJourneyD = 0x6505, kIdJourneyE = 0x6506, kIdJourneyItem1 = 0x6511, kIdJourneyItem2 = 0x6512;

// Keeps the commands the program is told of; it has a handler for each, so
// that their menu items are enabled.
class CJourneyFrame : public CFrameWnd {
 public:
  std::vector<UINT> commands;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if ((nID & 0xFF00) == 0x6500 && nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != NULL) {
      static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
      return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && (LOWORD(wParam) & 0xFF00) == 0x6500) {
      commands.push_back(LOWORD(wParam));
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// The program's field: it is asked before each new text and keeps the texts
// it accepted.
class CJourneyField : public CExtBarTextFieldButton {
 public:
  using CExtBarTextFieldButton::CExtBarTextFieldButton;
  std::vector<std::string> accepted;
  bool VerifyText(CInPlaceEditWnd* pEdit, LPCTSTR sOld, LPCTSTR sNew) override {
    accepted.push_back(sNew != NULL ? sNew : "");
    return CExtBarTextFieldButton::VerifyText(pEdit, sOld, sNew);
  }
};

struct Look {
  const char* name;
  CExtPaintManager* (*create)();
};
const Look kLooks[] = {
    {"classic", [] { return new CExtPaintManager; }},
    {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
    {"office2007",
     [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
};

// The tracked menu is shown, has finished its opening effect and holds the
// keyboard: a click now lands on what the user sees.
bool MenuReady() {
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  return pMenu != NULL && pMenu->GetSafeHwnd() != NULL && ::IsWindowVisible(pMenu->GetSafeHwnd()) &&
         pMenu->IsAnimationFinished() && pMenu->GetKeyboardFocus() == pMenu;
}

POINT ScreenCenter(CWnd* pWnd, CRect rc) {
  pWnd->ClientToScreen(&rc);
  return rc.CenterPoint();
}

// The screen centre of the tracked menu's item with the command, {-1, -1}
// when the menu has none.
POINT MenuItemCenter(UINT nCmdID) {
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  if (pMenu == NULL) return POINT{-1, -1};
  for (INT i = 0; i < pMenu->GetItemCount(); ++i) {
    if (pMenu->GetItemCmdID(i) != nCmdID) continue;
    RECT rc = {};
    pMenu->GetItemRect(i, rc);
    return ScreenCenter(pMenu, rc);
  }
  return POINT{-1, -1};
}

class ToolBarJourneyTest : public ::testing::TestWithParam<Look> {
 protected:
  static constexpr const char* kProfile = "toolbar-journey-profile";
  void SetUp() override {
    g_PaintManager.SelectPainter(GetParam().create());
    m_pFrame = new CJourneyFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "journey", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 700, 400)));
    // Commands arrive in the window procedure, without update handlers.
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    const COLORREF colors[] = {RGB(200, 30, 30), RGB(30, 150, 30), RGB(30, 30, 200),
                               RGB(200, 150, 0), RGB(120, 0, 160)};
    const UINT iconIds[] = {kIdJourneyA, kIdJourneyB, kIdJourneyDrop, kIdJourneyD, kIdJourneyE};
    for (int i = 0; i < 5; ++i) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, iconIds[i]);
      ASSERT_NE(nullptr, pCmd);
      pCmd->m_sMenuText.Format("Command &%c", 'A' + i);
      std::vector<DWORD> bits(16 * 16, 0xFF000000u | DWORD(GetRValue(colors[i])) << 16 |
                                           DWORD(GetGValue(colors[i])) << 8 | GetBValue(colors[i]));
      HBITMAP hBmp = ::CreateBitmap(16, 16, 1, 32, bits.data());
      CExtCmdIcon icon;
      icon.AssignFromBitmapHandle(hBmp, COLORREF(-1), NULL, false);
      ::DeleteObject(hBmp);
      ASSERT_TRUE(g_CmdManager->AssignCommandIcon(kProfile, iconIds[i], icon));
    }
    for (UINT nID : {kIdJourneyField, kIdJourneyItem1, kIdJourneyItem2}) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID);
      ASSERT_NE(nullptr, pCmd);
      pCmd->m_sMenuText.Format("Item %X", nID & 0xF);
    }
    // Icons, a drop-down button, a combo field and two buttons at the end
    // that go into the chevron when the frame is narrow.
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create("journey bar", m_pFrame, 0xE907,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
    const UINT ids[] = {kIdJourneyA, kIdJourneyB, 0, kIdJourneyDrop, 0, kIdJourneyD, kIdJourneyE};
    ASSERT_TRUE(m_pBar->InitButtonsFromIds(ids, 7));
    m_pField = new CJourneyField(true, 100, m_pBar, kIdJourneyField, 0);
    m_pField->SetTextEditable(false);
    for (const char* psz : {"one", "two", "three"}) m_pField->m_arrLbItems.Add(psz);
    m_pField->SetFieldText("one", false);
    ASSERT_TRUE(m_pBar->InsertButtonObject(4, m_pField));
    const HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, kIdJourneyItem1, "Item &1");
    ::AppendMenuA(hMenu, MF_STRING, kIdJourneyItem2, "Item &2");
    ASSERT_TRUE(m_pBar->SetButtonMenuAt(3, hMenu, true, false, false));
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->RecalcLayout();
    ::UpdateWindow(m_pFrame->m_hWnd);
    input::MoveTo({5, 5});
    PumpMessages(30);
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    PumpMessages(20);
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
    g_PaintManager.SelectPainter(NULL);
    CExtToolControlBar::g_bButtonMenuOpen = 0;
    input::MoveTo({5, 5});
  }
  POINT ButtonCenter(UINT nCmdID) {
    const int nIndex = m_pBar->FindButtonByCommand(nCmdID);
    if (nIndex < 0) return POINT{-1, -1};
    return ScreenCenter(m_pBar, m_pBar->ButtonAt(nIndex)->CalcPaintRect());
  }
  // Moves the frame's right border by the pointer to the screen x.
  void DragRightBorderTo(int x) {
    CRect rcFrame;
    m_pFrame->GetWindowRect(&rcFrame);
    const POINT ptEdge = {rcFrame.right - 2, rcFrame.CenterPoint().y};
    ASSERT_EQ(HTRIGHT, m_pFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptEdge.x, ptEdge.y)));
    const POINT ptTo = {x, ptEdge.y};
    auto rightEdgeAt = [&](int nX) {
      CRect rc;
      m_pFrame->GetWindowRect(&rc);
      return std::abs(rc.right - nX) <= 3;
    };
    // The system's sizing loop runs inside the press: the pointer moves
    // from steps that run in it.
    input::MoveTo(ptEdge);
    const POINT ptHalf = {(ptEdge.x + ptTo.x) / 2, ptTo.y};
    Script script({
        [&] { RawMouse(ptEdge, MOUSEEVENTF_LEFTDOWN); return true; },
        [&] { RawMouse(ptHalf, 0); return true; },
        [&] { return rightEdgeAt(ptHalf.x); },
        [&] { RawMouse(ptTo, 0); return true; },
        [&] { return rightEdgeAt(ptTo.x); },
        [&] { RawMouse(ptTo, MOUSEEVENTF_LEFTUP); return true; },
    });
    ASSERT_TRUE(script.Pump([] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }))
        << "stuck at step " << script.StepIndex();
    ASSERT_TRUE(WaitFor([&] { return rightEdgeAt(ptTo.x); })) << "the frame follows its border";
    input::MoveTo({5, 5});
  }
  CRect ScreenRect(CRect rc) {
    m_pBar->ClientToScreen(&rc);
    return rc;
  }
  CJourneyFrame* m_pFrame = NULL;
  CExtToolControlBar* m_pBar = NULL;
  CJourneyField* m_pField = NULL;
};

}  // namespace

TEST_P(ToolBarJourneyTest, IconsDropDownComboFieldAndChevronByThePointer) {
  const Watchdog watchdog("the tool bar journey does not end", 120);
  // The icon buttons: each click tells the frame its command, once.
  for (UINT nID : {kIdJourneyA, kIdJourneyB}) {
    input::Click(ButtonCenter(nID));
    ASSERT_TRUE(WaitFor([&] { return !m_pFrame->commands.empty(); })) << nID;
    PumpMessages(30);
    EXPECT_EQ(std::vector<UINT>{nID}, m_pFrame->commands);
    m_pFrame->commands.clear();
  }

  // The drop-down button opens its menu under it; a click on the second
  // item runs that command, and only that.
  const int nDrop = m_pBar->FindButtonByCommand(kIdJourneyDrop);
  input::Click(ButtonCenter(kIdJourneyDrop));
  ASSERT_TRUE(WaitFor(MenuReady)) << "the drop-down menu shows";
  EXPECT_EQ(nDrop, m_pBar->m_nBtnIdxMenuTracking);
  EXPECT_TRUE(m_pBar->ButtonAt(nDrop)->IsCheckedOrPressed()) << "drawn pressed while open";
  const POINT ptItem2 = MenuItemCenter(kIdJourneyItem2);
  ASSERT_GE(ptItem2.x, 0);
  EXPECT_GT(ptItem2.y, ScreenRect(m_pBar->ButtonAt(nDrop)->CalcPaintRect()).bottom)
      << "the menu opens below the button";
  input::MoveTo(ptItem2);
  input::Click(ptItem2);
  ASSERT_TRUE(WaitFor([&] { return !CExtPopupMenuWnd::IsMenuTracking() && !m_pFrame->commands.empty(); }));
  PumpMessages(30);
  EXPECT_EQ(std::vector<UINT>{kIdJourneyItem2}, m_pFrame->commands);
  EXPECT_FALSE(m_pBar->ButtonAt(nDrop)->IsCheckedOrPressed());
  m_pFrame->commands.clear();

  // The combo field's list runs modally inside the press: the choice is made
  // by steps that run in its loop.
  bool bDroppedWhileOpen = false;
  int nSelWhenOpen = -2;
  POINT ptThree = {-1, -1};
  Script script({
      [&] {
        if (!MenuReady()) return false;
        auto* pList =
            dynamic_cast<CExtPopupListBoxMenuWnd*>(CExtPopupMenuWnd::GetTrackedMenu());
        if (pList == NULL) return false;
        bDroppedWhileOpen = m_pField->IsDroppedDown();
        const HWND hWndList = ::GetWindow(pList->GetSafeHwnd(), GW_CHILD);
        if (hWndList == NULL) return false;
        nSelWhenOpen = int(::SendMessageA(hWndList, LB_GETCURSEL, 0, 0));
        RECT rc = {};
        if (::SendMessageA(hWndList, LB_GETITEMRECT, 2, LPARAM(&rc)) == LB_ERR) return false;
        ptThree = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ::ClientToScreen(hWndList, &ptThree);
        RawMouse(ptThree, 0);
        return true;
      },
      [&] {
        RawMouse(ptThree, MOUSEEVENTF_LEFTDOWN);
        RawMouse(ptThree, MOUSEEVENTF_LEFTUP);
        return true;
      },
      [] { return !CExtPopupMenuWnd::IsMenuTracking(); },
  });
  const CRect rcFieldPaint = m_pField->CalcPaintRect();
  input::Click(ScreenCenter(m_pBar, m_pField->GetDropButtonRect(rcFieldPaint)));
  ASSERT_TRUE(script.Pump()) << "stuck at step " << script.StepIndex();
  EXPECT_TRUE(bDroppedWhileOpen) << "the field is drawn dropped while its list shows";
  EXPECT_FALSE(m_pField->IsDroppedDown());
  EXPECT_STREQ("three", m_pField->GetFieldText()) << "the chosen entry shows in the field";
  EXPECT_EQ(std::vector<std::string>{"three"}, m_pField->accepted) << "the program was asked once";
  EXPECT_TRUE(m_pFrame->commands.empty()) << "a list choice runs no command";

  // Narrowed by its border, the frame leaves no room for D and E: the
  // chevron's popup shows them and a click on E runs it.
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  CExtBarContentExpandButton* pChevron = m_pBar->GetChevronButton();
  // Right of the field there is room for the chevron and little else.
  DragRightBorderTo(ScreenRect(m_pField->CalcPaintRect()).right + 30);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(WaitFor([&] { return pChevron->HiddenButtons().GetSize() == 2; }))
      << "hidden: " << pChevron->HiddenButtons().GetSize();
  EXPECT_FALSE(m_pBar->ButtonAt(m_pBar->FindButtonByCommand(kIdJourneyE))->IsShownItem())
      << "the bar no longer shows E";
  input::Click(ScreenCenter(m_pBar, pChevron->CalcPaintRect()));
  ASSERT_TRUE(WaitFor(MenuReady)) << "the chevron's popup shows";
  const POINT ptE = MenuItemCenter(kIdJourneyE);
  ASSERT_GE(ptE.x, 0) << "the hidden button is in the popup";
  EXPECT_GE(MenuItemCenter(kIdJourneyD).x, 0);
  input::MoveTo(ptE);
  input::Click(ptE);
  ASSERT_TRUE(WaitFor([&] { return !CExtPopupMenuWnd::IsMenuTracking() && !m_pFrame->commands.empty(); }));
  PumpMessages(30);
  EXPECT_EQ(std::vector<UINT>{kIdJourneyE}, m_pFrame->commands);

  // Widened again, the frame has room for every button: none stays in the
  // chevron.
  DragRightBorderTo(rcFrame.right);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(WaitFor([&] { return pChevron->HiddenButtons().GetSize() == 0; }))
      << "hidden: " << pChevron->HiddenButtons().GetSize();
  for (UINT nID : {kIdJourneyD, kIdJourneyE})
    EXPECT_TRUE(m_pBar->ButtonAt(m_pBar->FindButtonByCommand(nID))->IsShownItem()) << nID;
}

INSTANTIATE_TEST_SUITE_P(ThreeLooks, ToolBarJourneyTest, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<Look>& info) {
                           return std::string(info.param.name);
                         });

// The gripper of a docked tool bar is no button: a press there and a drag
// into the frame float the bar where the pointer let go; a click leaves it
// docked and runs nothing.
TEST_P(ToolBarJourneyTest, APressOnTheGripperDragsTheDockedBarOffItsRow) {
  const Watchdog watchdog("the gripper drag does not end", 60);
  CRect rcBar;
  m_pBar->GetWindowRect(&rcBar);
  const CRect rcFirst = ScreenRect(m_pBar->ButtonAt(0)->CalcPaintRect());
  const POINT ptGrip = {(rcBar.left + rcFirst.left) / 2, rcFirst.CenterPoint().y};
  ASSERT_LT(rcBar.left, ptGrip.x);
  ASSERT_EQ(m_pBar->m_hWnd, ::WindowFromPoint(ptGrip));
  CPoint ptClient(ptGrip);
  m_pBar->ScreenToClient(&ptClient);
  ASSERT_EQ(-1, m_pBar->ButtonIndexAt(ptClient.x, ptClient.y)) << "no button under the gripper";

  // The press runs the drag's own loop: the release comes from a step
  // that runs in it.
  input::MoveTo(ptGrip);
  Script click({
      [&] {
        RawMouse(ptGrip, MOUSEEVENTF_LEFTDOWN);
        return true;
      },
      [&] {
        RawMouse(ptGrip, MOUSEEVENTF_LEFTUP);
        return true;
      },
  });
  ASSERT_TRUE(click.Pump([] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }));
  PumpMessages(100);
  EXPECT_EQ(NULL, ::GetCapture()) << "the drag ended with the release";
  EXPECT_FALSE(m_pBar->IsInFloatingFrame()) << "a click is no drag";
  EXPECT_TRUE(m_pFrame->commands.empty());

  CRect rcClient;
  m_pFrame->GetClientRect(&rcClient);
  m_pFrame->ClientToScreen(&rcClient);
  const POINT ptDrop = {rcClient.CenterPoint().x, rcClient.CenterPoint().y + 40};
  // Far enough from the click that the press is no double click.
  const POINT ptPress = {ptGrip.x, ptGrip.y + 6};
  ASSERT_EQ(m_pBar->m_hWnd, ::WindowFromPoint(ptPress));
  int nMove = 0;
  Script script({
      [&] {
        RawMouse(ptPress, MOUSEEVENTF_LEFTDOWN);
        return true;
      },
      [&] { return ::GetCapture() == m_pBar->m_hWnd; },
      [&] {
        ++nMove;
        RawMouse({ptPress.x + (ptDrop.x - ptPress.x) * nMove / 8,
                  ptPress.y + (ptDrop.y - ptPress.y) * nMove / 8},
                 0);
        return nMove == 8;
      },
      [&] {
        RawMouse(ptDrop, MOUSEEVENTF_LEFTUP);
        return true;
      },
  });
  ASSERT_TRUE(script.Pump([&] { return m_pBar->IsInFloatingFrame(); }))
      << "stuck at step " << script.StepIndex();
  ASSERT_TRUE(WaitFor([&] { return m_pBar->IsInFloatingFrame(); })) << "the bar floats";
  CRect rcFloating;
  m_pBar->GetParentFrame()->GetWindowRect(&rcFloating);
  EXPECT_NEAR(ptDrop.y, rcFloating.top, 60) << "where the pointer let go";
  EXPECT_NEAR(ptDrop.x - (ptPress.x - rcBar.left), rcFloating.left, 60);
  EXPECT_TRUE(m_pFrame->commands.empty());
}
