// The month list opened from a month caption: choosing a month with the
// button held, scrolling beyond its edges, closing by any other input or a
// quit request, the range ends and the painted shadow.

#include <gtest/gtest.h>

#include <string>

#include "PickerHost.h"
#include "PickerTestSupport.h"
#include "tests/support/RefuseWindowCreation.h"
#include "tests/support/TestScript.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/pickers/CExtDatePickerHeaderPopupWnd.h"

using picker_test::Date;
using picker_test::DateText;
using picker_test::PickerHost;
using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

typedef CExtDatePickerWnd Picker;
typedef CExtDatePickerHeaderPopupWnd List;

// The visible month list of this thread, or null.
List* FindList() {
  List* pFound = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CExtDatePickerHeaderPopupWnd)) &&
            ::IsWindowVisible(hWnd)) {
          *reinterpret_cast<List**>(lParam) = static_cast<List*>(pWnd);
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&pFound));
  return pFound;
}

// The screen point of a list item's centre, or of a point beside the list
// (client y above or below it).
POINT ItemPoint(List* pList, int nItem) {
  CPoint pt(pList->m_nItemWidth / 2, nItem * pList->m_nItemHeight + pList->m_nItemHeight / 2);
  pList->ClientToScreen(&pt);
  return pt;
}
POINT ClientPoint(List* pList, int y) {
  CPoint pt(pList->m_nItemWidth / 2, y);
  pList->ClientToScreen(&pt);
  return pt;
}

POINT CaptionPoint(PickerHost& host, int nRow, int nColumn) {
  const Picker::MONTH_INFO* pMonth = host.picker.FindMonth(nRow, nColumn);
  EXPECT_NE(nullptr, pMonth);
  return host.Screen(pMonth->m_rcCaption.CenterPoint());
}

}  // namespace

TEST(DatePickerHeaderPopupTest, ReleaseOnAnItemPutsThatMonthInTheClickedPlace) {
  PickerHost host(Picker::DPS_DEFAULT, 2, 2);  // January to April 2024
  POINT ptItem = {};
  Script script({
      [&] { return FindList() != nullptr; },
      [&] {
        // The list centres on April 2024: two rows above is February.
        ptItem = ItemPoint(FindList(), 1);
        RawMouse(ptItem, 0);
        return true;
      },
      [&] {
        List* pList = FindList();
        return pList->m_nSelectedMonth == 2 && pList->m_nSelectedYear == 2024;
      },
      [&] {
        RawMouse(ptItem, MOUSEEVENTF_LEFTUP);
        return true;
      },
  });
  RawMouse(CaptionPoint(host, 1, 1), MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(WaitFor([&] { return script.Done() && FindList() == nullptr; }));
  ASSERT_TRUE(script.Succeeded());
  const Picker::MONTH_INFO* pBottomRight = host.picker.FindMonth(1, 1);
  EXPECT_EQ(2, pBottomRight->m_nMonth);
  EXPECT_EQ(2024, pBottomRight->m_nYear);
  EXPECT_EQ("2023-11-01", DateText(host.picker.GetCurrentMonth()));
  EXPECT_EQ(nullptr, ::GetCapture());
}

TEST(DatePickerHeaderPopupTest, HeldAboveTheListScrollsFasterFartherAwayAndAKeyCloses) {
  // The lower month's list leaves room above it on the screen.
  PickerHost host(Picker::DPS_DEFAULT, 1, 2);
  host.picker.SetFocus();
  int nDisplayedAtStart = 0;
  POINT ptAbove = {};
  Script script({
      [&] { return FindList() != nullptr; },
      [&] {
        List* pList = FindList();
        nDisplayedAtStart = pList->m_nDisplayedYear * 12 + pList->m_nDisplayedMonth;
        ptAbove = ClientPoint(pList, -5);
        RawMouse(ptAbove, 0);
        return true;
      },
      [&] {
        List* pList = FindList();
        return (pList->m_nFlags & List::FLAG_TIMER_BACK) != 0 && pList->m_nTimerBackPeriod == 500;
      },
      [&] {
        ptAbove = ClientPoint(FindList(), -45);
        RawMouse(ptAbove, 0);
        return true;
      },
      [&] { return FindList()->m_nTimerBackPeriod == 50; },
      [&] {
        // The timer moves the list back month by month.
        List* pList = FindList();
        return pList->m_nDisplayedYear * 12 + pList->m_nDisplayedMonth <= nDisplayedAtStart - 2;
      },
      [&] {
        // Escape, which a calendar outside a popup ignores.
        RawKey(VK_ESCAPE, true);
        RawKey(VK_ESCAPE, false);
        return true;
      },
      [&] { return FindList() == nullptr; },
      [&] {
        RawMouse(ptAbove, MOUSEEVENTF_LEFTUP);
        return true;
      },
  });
  RawMouse(CaptionPoint(host, 1, 0), MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(WaitFor([&] { return script.Done(); }));
  ASSERT_TRUE(script.Succeeded()) << "stopped at step " << script.StepIndex();
  // The list changed nothing; the key went on to the calendar.
  EXPECT_EQ("2024-01-01", DateText(host.picker.GetCurrentMonth()));
  EXPECT_TRUE(WaitFor([&] {
    for (UINT vk : host.picker.m_vecKeys)
      if (vk == VK_ESCAPE) return true;
    return false;
  }));
  EXPECT_TRUE(WaitFor([] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }));
}

TEST(DatePickerHeaderPopupTest, AQuitRequestEndsTheLoopAndIsPassedOnOnce) {
  PickerHost host;
  static int s_nQuitsRetrieved = 0;
  s_nQuitsRetrieved = 0;
  HHOOK hHook = ::SetWindowsHookExA(
      WH_GETMESSAGE,
      [](int nCode, WPARAM wParam, LPARAM lParam) -> LRESULT {
        const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
        if (nCode == HC_ACTION && (wParam & PM_REMOVE) != 0 && pMsg->message == WM_QUIT &&
            pMsg->wParam == 37)
          ++s_nQuitsRetrieved;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
      },
      NULL, ::GetCurrentThreadId());
  POINT ptCaption = CaptionPoint(host, 0, 0);
  Script script({
      [&] { return FindList() != nullptr; },
      [&] {
        ::PostQuitMessage(37);
        return true;
      },
      [&] { return FindList() == nullptr; },
      [&] {
        RawMouse(ptCaption, MOUSEEVENTF_LEFTUP);
        return true;
      },
  });
  RawMouse(ptCaption, MOUSEEVENTF_LEFTDOWN);
  EXPECT_TRUE(WaitFor([&] { return script.Done() && s_nQuitsRetrieved >= 2; }));
  ::UnhookWindowsHookEx(hHook);
  EXPECT_TRUE(script.Succeeded()) << "stopped at step " << script.StepIndex();
  // Once by the loop, once more by the loop outside it.
  EXPECT_EQ(2, s_nQuitsRetrieved);
  EXPECT_EQ("2024-01-01", DateText(host.picker.GetCurrentMonth()));
  EXPECT_NE(host.picker.m_hWnd, ::GetCapture());
}

TEST(DatePickerHeaderPopupTest, TheListStopsAtTheEndsOfTheRange) {
  PickerHost host;
  const struct {
    const char* name;
    int month, year;
    UINT_PTR timer;
    int emptyItem;
  } rows[] = {
      {"January 100", 1, 100, List::ID_TIMER_SCROLL_BACK, 0},
      {"December 9999", 12, 9999, List::ID_TIMER_SCROLL_ON, 6},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto* pList = new List(&host.picker, false);
    ASSERT_TRUE(pList->CreateOverHeader(CRect(300, 300, 400, 320)));
    const HWND hWnd = pList->m_hWnd;
    pList->SetDisplayedMonth(row.month, row.year);
    pList->ShowWindow(SW_SHOWNOACTIVATE);
    pList->SendMessage(WM_TIMER, row.timer);
    EXPECT_EQ(row.month, pList->m_nDisplayedMonth);
    EXPECT_EQ(row.year, pList->m_nDisplayedYear);
    // The item beyond the range is nothing to choose; the centre is.
    int nMonth = 0, nYear = 0;
    input::MoveTo(ItemPoint(pList, row.emptyItem));
    pList->TrackHover();
    EXPECT_FALSE(pList->GetSelectedMonth(nMonth, nYear));
    input::MoveTo(ItemPoint(pList, 3));
    pList->TrackHover();
    EXPECT_TRUE(pList->GetSelectedMonth(nMonth, nYear));
    EXPECT_EQ(row.month, nMonth);
    EXPECT_EQ(row.year, nYear);
    ::DestroyWindow(hWnd);  // the list deletes itself
  }
}

TEST(DatePickerHeaderPopupTest, WithoutLayeredWindowsTheListPaintsItsOwnShadow) {
  PickerHost host;
  const auto pfnSaved = CExtPopupMenuWnd::g_pfnUpdateLayeredWindow;
  CExtPopupMenuWnd::g_pfnUpdateLayeredWindow = NULL;
  {
    auto* pList = new List(&host.picker, true);
    EXPECT_EQ(CSize(3, 3), pList->GetPlacementSize(false) - pList->GetPlacementSize(true));
    ASSERT_TRUE(pList->CreateOverHeader(CRect(300, 300, 400, 320)));
    CRect rcWindow, rcClient;
    pList->GetWindowRect(&rcWindow);
    pList->GetClientRect(&rcClient);
    EXPECT_EQ(pList->m_nItemWidth + 1 + 3, rcWindow.Width());
    EXPECT_EQ(rcWindow.Width() - 2 - 3, rcClient.Width());  // the frame and the shadow
    EXPECT_EQ(7 * pList->m_nItemHeight, rcClient.Height());
    ::DestroyWindow(pList->m_hWnd);
  }
  CExtPopupMenuWnd::g_pfnUpdateLayeredWindow = pfnSaved;
  // Without the shadow style, or with a layered shadow window, nothing is added.
  List* pPlain = new List(&host.picker, false);
  EXPECT_EQ(pPlain->GetPlacementSize(false), pPlain->GetPlacementSize(true));
  delete pPlain;
}

// A list whose window could not be made deleted itself: the picker neither
// deletes it again nor reads it, and the press does nothing more.
TEST(DatePickerHeaderPopupTest, AListThatCouldNotBeMadeIsFreedOnce) {
  PickerHost host(Picker::DPS_DEFAULT, 1, 1);
  testing_support::ExpectFailedWindowsFreedOnce<List>(
      [&](const testing_support::RefuseWindowCreation& refuse) {
        input::Click(CaptionPoint(host, 0, 0));
        EXPECT_TRUE(WaitFor([&] { return !refuse.Objects().empty(); }));
        EXPECT_EQ(nullptr, FindList());
      });
}
