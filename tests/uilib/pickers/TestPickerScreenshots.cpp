// Screenshots for people to look at: a window with a calendar and both
// field editors, and the date-time editor with its calendar dropped down.
// The assertions only check that the windows were there to be shot.

#include <gtest/gtest.h>

#include "PickerTestSupport.h"
#include "tests/support/TestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/pickers/CExtDatePickerWnd.h"
#include "uilib/pickers/CExtDateTimeWnd.h"
#include "uilib/pickers/CExtDurationWnd.h"

using testing_support::CaptureScreen;
using testing_support::DibSurface;
using testing_support::TestWindow;
using testing_support::WaitFor;
namespace input = testing_support::input;

TEST(PickerScreenshotTest, ACalendarAndBothEditors) {
  TestWindow window(RECT{40, 40, 520, 330});
  window.ShowAndWait();
  CWnd* pHost = CWnd::FromHandle(window.hwnd());
  CExtDatePickerWnd picker;
  ASSERT_TRUE(picker.Create(pHost, CRect(10, 10, 280, 280), UINT(-1), 1, 1, 1, 1,
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                            CExtDatePickerWnd::DPS_DEFAULT | CExtDatePickerWnd::DPS_BUTTON_NONE |
                                CExtDatePickerWnd::DPS_MULTIPLE_SELECTION));
  picker.SetCurrentMonth(2024, 6, 1, false);
  picker.SetSelection(COleDateTime(2024, 6, 17, 0, 0, 0), COleDateTime(2024, 6, 21, 0, 0, 0));
  CExtDurationWnd duration;
  ASSERT_TRUE(duration.Create(pHost, CRect(310, 10, 470, 32)));
  duration.SetDuration(COleDateTimeSpan(2, 5, 30, 0));
  CExtDateTimeWnd dateTime;
  ASSERT_TRUE(dateTime.Create(pHost, CRect(290, 50, 470, 72)));
  dateTime.SetDateTime(COleDateTime(2024, 6, 19, 14, 45, 0));
  CExtDurationWnd readOnly;
  ASSERT_TRUE(readOnly.Create(pHost, CRect(310, 90, 470, 112)));
  readOnly.SetDuration(COleDateTimeSpan(0, 1, 2, 3));
  readOnly.SetReadOnly(true);
  CExtDateTimeWnd disabled;
  ASSERT_TRUE(disabled.Create(pHost, CRect(290, 130, 470, 152)));
  disabled.SetDateTime(COleDateTime(2024, 1, 2, 3, 4, 5));
  disabled.EnableWindow(FALSE);
  // A focused field in the date-time editor.
  dateTime.SetFocus();
  dateTime.SetFocusedField(dateTime.FindField(CExtDurationWnd::IT_DAY));
  ::RedrawWindow(window.hwnd(), NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == dateTime.m_hWnd; }));
  DibSurface surface(480, 290);
  CaptureScreen(window.hwnd(), surface);
  surface.SavePng("pickers-calendar-and-editors.png");
  // The focused field shows highlighted on the screen.
  const CRect rcField = dateTime.GetFocusedField()->m_rcItem;
  CPoint pt(rcField.left, rcField.CenterPoint().y);
  dateTime.ClientToScreen(&pt);
  ::ScreenToClient(window.hwnd(), &pt);
  EXPECT_EQ(dateTime.GetBridgePaintManager()->ColorByIndex(COLOR_HIGHLIGHT, &dateTime),
            surface.Pixel(pt.x, pt.y));
}

TEST(PickerScreenshotTest, TheDateTimeEditorsCalendarDroppedDown) {
  TestWindow window(RECT{40, 40, 400, 120});
  window.ShowAndWait();
  CExtDateTimeWnd dateTime;
  ASSERT_TRUE(dateTime.Create(CWnd::FromHandle(window.hwnd()), CRect(10, 10, 230, 32)));
  dateTime.SetDateTime(COleDateTime(2024, 6, 19, 14, 45, 0));
  ::SetForegroundWindow(window.hwnd());
  dateTime.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == dateTime.m_hWnd; }));
  input::Tap(VK_F4);
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
  ASSERT_TRUE(WaitFor([&] {
    return pPopup->GetSafeHwnd() != NULL && ::IsWindowVisible(pPopup->m_hWnd) &&
           pPopup->IsAnimationFinished();
  }));
  CRect rcWindow, rcPopup;
  ::GetWindowRect(window.hwnd(), &rcWindow);
  pPopup->GetWindowRect(&rcPopup);
  rcWindow.UnionRect(&rcWindow, &rcPopup);
  ::UpdateWindow(pPopup->m_hWnd);
  DibSurface surface(rcWindow.Width(), rcWindow.Height());
  testing_support::FlushToScreen();
  HDC hScreen = ::GetDC(NULL);
  ::BitBlt(surface.dc(), 0, 0, rcWindow.Width(), rcWindow.Height(), hScreen, rcWindow.left,
           rcWindow.top, SRCCOPY);
  ::ReleaseDC(NULL, hScreen);
  surface.SavePng("pickers-date-time-dropped-down.png");
  EXPECT_GT(rcPopup.Height(), 100);
  input::Tap(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}
