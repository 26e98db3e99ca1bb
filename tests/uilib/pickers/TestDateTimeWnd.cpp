// The date-time editor with locale answers the test sets: field orders,
// stepping, typed digits, two-digit years, AM/PM letters, Enter, the range,
// calendar selections, and the drop-down calendar opened for real.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerTestSupport.h"
#include "tests/support/TestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/pickers/CExtDateTimeWnd.h"
#include "uilib/toolbars/CExtPopupDatePickerMenuWnd.h"

using picker_test::ScopedLocale;
using testing_support::TestWindow;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

typedef CExtDateTimeWnd Editor;

std::string Text(const COleDateTime& dt) {
  if (dt.GetStatus() == COleDateTime::null) return "null";
  if (dt.GetStatus() != COleDateTime::valid) return "invalid";
  char sz[40];
  wsprintfA(sz, "%04d-%02d-%02d %02d:%02d:%02d", dt.GetYear(), dt.GetMonth(), dt.GetDay(),
            dt.GetHour(), dt.GetMinute(), dt.GetSecond());
  return sz;
}

// A U.S.-like locale with a 12-hour clock; the order is the test's.
void SetLocale(ScopedLocale& locale, const char* idate = "0", const char* markPosition = "0") {
  locale.Set(LOCALE_IDATE, idate);
  locale.Set(LOCALE_ITIMEMARKPOSN, markPosition);
  locale.Set(LOCALE_SDATE, "/");
  locale.Set(LOCALE_STIME, ":");
  locale.Set(LOCALE_ITIME, "0");
  locale.Set(LOCALE_S1159, "AM");
  locale.Set(LOCALE_S2359, "PM");
  locale.Set(LOCALE_ICENTURY, "1");
  locale.Set(LOCALE_IDAYLZERO, "0");
  locale.Set(LOCALE_IMONLZERO, "0");
  locale.Set(LOCALE_ITLZERO, "0");
}

struct DateTimeHost {
  int nChanged = 0;
  TestWindow window{RECT{80, 80, 520, 220},
                    [this](HWND, UINT msg, WPARAM wp, LPARAM, LRESULT* result) {
                      if (msg != Editor::g_nMsgChangingNotification) return false;
                      auto* p = reinterpret_cast<Editor::CHANGE_NOTIFICATION*>(wp);
                      if (p->m_nStage == 1) ++nChanged;
                      *result = 0;
                      return true;
                    },
                    WS_POPUP | WS_VISIBLE};
  Editor editor;

  DateTimeHost() {
    window.ShowAndWait();
    EXPECT_TRUE(editor.Create(CWnd::FromHandle(window.hwnd()), CRect(10, 10, 330, 34)));
  }
  std::string Value() { return Text(editor.GetDateTime()); }
  std::string Field(Editor::ITEM_TYPE eType) {
    return std::string(editor.GetItemText(editor.FindField(eType)));
  }
  void Focus(Editor::ITEM_TYPE eType) {
    ::SetForegroundWindow(window.hwnd());
    editor.SetFocus();
    EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == editor.m_hWnd; }));
    editor.SetFocusedField(editor.FindField(eType));
  }
  void Type(const char* keys) {
    for (const char* p = keys; *p != '\0'; ++p) input::Tap(WORD(*p));
  }
  // The fields laid out, in display order, as letters.
  std::string Order() {
    std::string s;
    for (int i = 0; i < editor.GetItemCount(); ++i) {
      const Editor::ITEM_INFO* p = editor.GetItemAt(i);
      if (!p->IsVisible() || p->m_rcItem.IsRectEmpty()) continue;
      static const char kLetters[] = "-YMDhmsA";
      s += p->IsField() ? kLetters[p->m_eType] : '_';
    }
    return s;
  }
};

}  // namespace

TEST(DateTimeWndTest, FieldsFollowTheLocalesOrder) {
  const struct {
    const char* idate;
    const char* markPosition;
    const char* order;
  } rows[] = {
      {"0", "0", "M_D_Y_h_m_s_A"},
      {"1", "0", "D_M_Y_h_m_s_A"},
      {"2", "0", "Y_M_D_h_m_s_A"},
      {"", "0", "M_D_Y_h_m_s_A"},
      {"1", "1", "D_M_Y_A_h_m_s"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("IDATE ") + row.idate + ", mark position " + row.markPosition);
    ScopedLocale locale;
    SetLocale(locale, row.idate, row.markPosition);
    DateTimeHost host;
    EXPECT_EQ("", host.Order()) << "a null value shows no fields";
    host.editor.SetDateTime(COleDateTime(2024, 3, 7, 14, 5, 9));
    EXPECT_EQ(row.order, host.Order());
    EXPECT_EQ("2", host.Field(Editor::IT_HOUR));
    EXPECT_EQ("PM", host.Field(Editor::IT_DESIGNATOR));
    // A 24-hour clock drops the AM/PM field; date mode the time fields.
    host.editor.SetClockMode(Editor::CLOCK_24);
    EXPECT_EQ("14", host.Field(Editor::IT_HOUR));
    EXPECT_EQ(std::string::npos, host.Order().find('A'));
    host.editor.SetMode(Editor::MODE_DATE);
    EXPECT_EQ(std::string::npos, host.Order().find('h'));
  }
}

TEST(DateTimeWndTest, SteppingTheMonthKeepsAValidDay) {
  ScopedLocale locale;
  SetLocale(locale);
  const struct {
    const char* name;
    COleDateTime start;
    bool carry;
    Editor::ITEM_TYPE field;
    WORD key;
    const char* expected;
  } rows[] = {
      {"31 January up", COleDateTime(2024, 1, 31, 10, 0, 0), false, Editor::IT_MONTH, VK_UP,
       "2024-02-29 10:00:00"},
      {"31 January 2023 up", COleDateTime(2023, 1, 31, 10, 0, 0), false, Editor::IT_MONTH, VK_UP,
       "2023-02-28 10:00:00"},
      {"December up", COleDateTime(2024, 12, 5, 10, 0, 0), false, Editor::IT_MONTH, VK_UP,
       "2024-01-05 10:00:00"},
      {"December up, carry", COleDateTime(2024, 12, 5, 10, 0, 0), true, Editor::IT_MONTH, VK_UP,
       "2025-01-05 10:00:00"},
      {"31st up wraps to the 1st", COleDateTime(2024, 1, 31, 10, 0, 0), false, Editor::IT_DAY,
       VK_UP, "2024-01-01 10:00:00"},
      {"23:00 up", COleDateTime(2024, 1, 31, 23, 0, 0), false, Editor::IT_HOUR, VK_UP,
       "2024-01-31 00:00:00"},
      {"23:00 up, carry", COleDateTime(2024, 1, 31, 23, 0, 0), true, Editor::IT_HOUR, VK_UP,
       "2024-02-01 00:00:00"},
      {"10:00 up, carry: nothing to carry", COleDateTime(2024, 1, 31, 10, 0, 0), true,
       Editor::IT_HOUR, VK_UP, "2024-01-31 11:00:00"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DateTimeHost host;
    host.editor.SetCarryOver(row.carry);
    host.editor.SetDateTime(row.start);
    host.Focus(row.field);
    input::Tap(row.key);
    EXPECT_TRUE(WaitFor([&] { return host.Value() == row.expected; })) << host.Value();
  }
}

TEST(DateTimeWndTest, TypedDaysAndYears) {
  ScopedLocale locale;
  SetLocale(locale);
  const struct {
    const char* name;
    COleDateTime start;
    Editor::ITEM_TYPE field;
    const char* keys;
    const char* expected;
  } rows[] = {
      {"3, 1 in April", COleDateTime(2024, 4, 10, 8, 0, 0), Editor::IT_DAY, "31",
       "2024-04-01 08:00:00"},
      {"3, 1 in May", COleDateTime(2024, 5, 10, 8, 0, 0), Editor::IT_DAY, "31",
       "2024-05-31 08:00:00"},
      {"year 0, 5", COleDateTime(2024, 5, 10, 8, 0, 0), Editor::IT_YEAR, "05",
       "2005-05-10 08:00:00"},
      {"year 9, 5", COleDateTime(2024, 5, 10, 8, 0, 0), Editor::IT_YEAR, "95",
       "1995-05-10 08:00:00"},
      {"year 1, 8, 7, 2", COleDateTime(2024, 5, 10, 8, 0, 0), Editor::IT_YEAR, "1872",
       "1872-05-10 08:00:00"},
      {"month 1, 3: 13 is too many", COleDateTime(2024, 5, 10, 8, 0, 0), Editor::IT_MONTH, "13",
       "2024-03-10 08:00:00"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DateTimeHost host;
    host.editor.SetDateTime(row.start);
    host.Focus(row.field);
    host.Type(row.keys);
    // Leaving the field ends the input (a two-digit year is expanded then).
    input::Tap(VK_RIGHT);
    EXPECT_TRUE(WaitFor([&] { return host.Value() == row.expected; })) << host.Value();
  }
}

TEST(DateTimeWndTest, DesignatorLettersAndEnter) {
  ScopedLocale locale;
  SetLocale(locale);
  const struct {
    int hour;
    WORD key;
    int expected;
  } rows[] = {{12, 'A', 12}, {13, 'A', 1}, {1, 'P', 13}, {0, 'P', 12}, {15, 'P', 15}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.hour << ":30 with " << char(row.key));
    DateTimeHost host;
    host.editor.SetDateTime(COleDateTime(2024, 6, 1, row.hour, 30, 0));
    host.Focus(Editor::IT_MINUTE);
    input::Tap(row.key);
    input::Tap(VK_RIGHT);
    EXPECT_TRUE(WaitFor([&] { return host.editor.GetFocusedField() ==
                                     host.editor.FindField(Editor::IT_SECOND); }));
    EXPECT_EQ(row.expected, host.editor.GetDateTime().GetHour());
  }
  // Enter sets the current time only on an editor without a value.
  DateTimeHost host;
  host.editor.SetFocus();
  input::Tap(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return host.editor.GetDateTime().GetStatus() == COleDateTime::valid; }));
  const COleDateTime dtNow = COleDateTime::GetCurrentTime();
  EXPECT_LT(std::abs(double(dtNow.m_dt - host.editor.GetDateTime().m_dt)) * 86400.0, 60.0);
  host.editor.SetDateTime(COleDateTime(2001, 2, 3, 4, 5, 6));
  host.Focus(Editor::IT_YEAR);
  input::Tap(VK_RETURN);
  input::Tap(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return host.editor.GetFocusedField() != host.editor.FindField(Editor::IT_YEAR); }));
  EXPECT_EQ("2001-02-03 04:05:06", host.Value());
}

TEST(DateTimeWndTest, TheRangeClampsAndCalendarPicksKeepTheTime) {
  ScopedLocale locale;
  SetLocale(locale);
  DateTimeHost host;
  // With the default range the last moment is the last day at midnight.
  host.editor.SetDateTime(COleDateTime(9999, 12, 31, 18, 0, 0));
  EXPECT_EQ("9999-12-31 00:00:00", host.Value());
  host.editor.SetRange(COleDateTime(2024, 1, 1, 0, 0, 0), COleDateTime(2024, 12, 31, 12, 0, 0));
  host.editor.SetDateTime(COleDateTime(2030, 6, 1, 9, 0, 0));
  EXPECT_EQ("2024-12-31 12:00:00", host.Value());
  host.editor.SetDateTime(COleDateTime(1990, 6, 1, 9, 0, 0));
  EXPECT_EQ("2024-01-01 00:00:00", host.Value());
  // Stepping the year wraps within the range's years.
  host.Focus(Editor::IT_YEAR);
  input::Tap(VK_DOWN);
  EXPECT_TRUE(WaitFor([&] { return host.Value() == "2024-01-01 00:00:00"; }));

  // A final calendar record keeps the time of day; a passing one is ignored.
  host.editor.SetDateTime(COleDateTime(2024, 3, 3, 7, 45, 30));
  CExtDatePickerWnd picker;
  picker.m_dtSelBegin = picker.m_dtSelEnd = COleDateTime(2024, 8, 9, 0, 0, 0);
  CExtDatePickerWnd::SELECTION_NOTIFICATION passing(NULL, picker, false, true);
  host.editor.SendMessage(CExtDatePickerWnd::g_nMsgSelectionNotification, WPARAM(&passing), 0);
  EXPECT_EQ("2024-03-03 07:45:30", host.Value());
  CExtDatePickerWnd::SELECTION_NOTIFICATION final(NULL, picker, true, true);
  host.editor.SendMessage(CExtDatePickerWnd::g_nMsgSelectionNotification, WPARAM(&final), 0);
  EXPECT_EQ("2024-08-09 07:45:30", host.Value());
  // None clears the value.
  picker.m_dtSelBegin.SetStatus(COleDateTime::null);
  picker.m_dtSelEnd.SetStatus(COleDateTime::null);
  CExtDatePickerWnd::SELECTION_NOTIFICATION none(NULL, picker, true, true);
  host.editor.SendMessage(CExtDatePickerWnd::g_nMsgSelectionNotification, WPARAM(&none), 0);
  EXPECT_EQ("null", host.Value());
}

namespace {
// The tracked popup is shown and its opening effect has ended.
bool OpenedFully() {
  CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
  return pPopup != nullptr && pPopup->GetSafeHwnd() != NULL && pPopup->IsAnimationFinished();
}
}  // namespace

TEST(DateTimeWndTest, TheCalendarDropsDownByButtonAndByKey) {
  ScopedLocale locale;
  SetLocale(locale);
  DateTimeHost host;
  host.editor.SetDateTime(COleDateTime(2023, 11, 14, 16, 20, 0));
  host.editor.SetFocus();
  ASSERT_TRUE(host.editor.m_wndDropDownButton.IsWindowVisible());
  CRect rcButton;
  host.editor.m_wndDropDownButton.GetWindowRect(&rcButton);
  input::Click(rcButton.CenterPoint());
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  auto* pPopup = dynamic_cast<CExtPopupDatePickerMenuWnd*>(CExtPopupMenuWnd::GetTrackedMenu());
  ASSERT_NE(nullptr, pPopup);
  // Input that comes while the popup's opening effect runs is eaten: the
  // effect ends on a timer tick, which a busy machine may hold back.
  ASSERT_TRUE(WaitFor([&] { return pPopup->GetPicker() != nullptr && OpenedFully(); }));
  CExtPopupInplaceDatePicker* pPicker = pPopup->GetPicker();
  // The calendar shows the value's month with its day selected.
  EXPECT_TRUE(pPicker->IsDateSelected(COleDateTime(2023, 11, 14, 0, 0, 0)));
  EXPECT_EQ(11, pPicker->GetCurrentMonth().GetMonth());
  // A day clicked in it becomes the date; the time stays; the popup closes.
  const CExtDatePickerWnd::MONTH_INFO* pMonth = pPicker->GetMonthAt(0);
  CPoint pt;
  for (const auto& cell : pMonth->m_arrDays)
    if (cell.m_dt.GetStatus() == COleDateTime::valid && cell.m_dt.GetMonth() == 11 &&
        cell.m_dt.GetDay() == 22)
      pt = cell.m_rcCell.CenterPoint();
  pPicker->ClientToScreen(&pt);
  input::Click(pt);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ("2023-11-22 16:20:00", host.Value());

  // F4 opens it as well; Esc closes it and changes nothing.
  host.editor.SetFocus();
  input::Tap(VK_F4);
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  ASSERT_TRUE(WaitFor(OpenedFully));
  input::Tap(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ("2023-11-22 16:20:00", host.Value());
}

// The open calendar is a control popup: the keys the menu's keyboard hook
// hands to the popup are retranslated to the picker, which uses them; Esc
// stays the popup's and closes it.
TEST(DateTimeWndTest, TheOpenCalendarTakesTheKeysTheMenuHookHandsItsPopup) {
  ScopedLocale locale;
  SetLocale(locale);
  DateTimeHost host;
  host.editor.SetDateTime(COleDateTime(2023, 11, 14, 16, 20, 0));
  host.editor.SetFocus();
  input::Tap(VK_F4);
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  auto* pPopup = dynamic_cast<CExtPopupDatePickerMenuWnd*>(CExtPopupMenuWnd::GetTrackedMenu());
  ASSERT_NE(nullptr, pPopup);
  ASSERT_TRUE(WaitFor([&] { return pPopup->GetPicker() != nullptr && OpenedFully(); }));
  CExtPopupInplaceDatePicker* pPicker = pPopup->GetPicker();
  const struct {
    UINT vk;
    int day;
  } keys[] = {{VK_RIGHT, 15}, {VK_DOWN, 22}, {VK_LEFT, 21}};
  for (const auto& k : keys) {
    bool bNoEat = true;
    EXPECT_TRUE(pPopup->OnHookKeyboard(k.vk, 1, 0, bNoEat)) << k.vk;
    EXPECT_FALSE(bNoEat) << k.vk;
    EXPECT_TRUE(pPicker->IsDateSelected(COleDateTime(2023, 11, k.day, 0, 0, 0))) << k.vk;
  }
  bool bNoEat = true;
  EXPECT_TRUE(pPopup->OnHookKeyboard(VK_ESCAPE, 1, 0, bNoEat));
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ("2023-11-14 16:20:00", host.Value()) << "Esc changes nothing";
}
