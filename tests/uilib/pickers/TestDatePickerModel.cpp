// The calendar's model without a window: month filling, the grid, layout,
// hit codes, metrics and the locale texts.

#include <gtest/gtest.h>

#include <string>

#include "PickerTestSupport.h"
#include "uilib/pickers/CExtDatePickerWnd.h"
#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

using picker_test::Date;
using picker_test::DateText;
using picker_test::ScopedLocale;

namespace {

typedef CExtDatePickerWnd Picker;

// A window-less picker laid out in a large client area with a grid and a
// first month.
void LayOut(Picker& picker, int nAcross, int nDown, int nYear, int nMonth,
            DWORD dwStyle = Picker::DPS_DEFAULT) {
  picker.m_dwDatePickerStyle = dwStyle;
  picker.SetMonthGridLimits(nAcross, nDown, nAcross, nDown, false);
  picker.UpdateMetrics();
  picker.m_dtCurrent = Date(nYear, nMonth, 1);
  picker.CalcLayout(CRect(0, 0, 2000, 2000));
  picker.RebuildMonths();
}

std::string Cell(const Picker::MONTH_INFO& month, int nIndex) {
  return DateText(month.m_arrDays[nIndex].m_dt);
}

}  // namespace

TEST(DatePickerModelTest, FirstRowStartsBeforeTheFirstOfTheMonth) {
  struct Row {
    const char* name;
    const char* firstDayOfWeek;  // locale: 0 Monday .. 6 Sunday
    int year, month;
    const char* firstCell;
    int indexOfFirst;
  };
  const Row rows[] = {
      {"starts on Monday, Monday first: a whole week before", "0", 2024, 1, "2023-12-25", 7},
      {"starts on Sunday, Sunday first: a whole week before", "6", 2024, 9, "2024-08-25", 7},
      {"starts on Thursday, Monday first", "0", 2024, 2, "2024-01-29", 3},
      {"starts on Thursday, Sunday first", "6", 2024, 2, "2024-01-28", 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScopedLocale locale;
    locale.Set(LOCALE_IFIRSTDAYOFWEEK, row.firstDayOfWeek);
    Picker picker;
    LayOut(picker, 1, 1, row.year, row.month);
    ASSERT_EQ(1, picker.GetMonthCount());
    const Picker::MONTH_INFO& month = *picker.GetMonthAt(0);
    EXPECT_EQ(row.firstCell, Cell(month, 0));
    EXPECT_EQ(DateText(Date(row.year, row.month, 1)), Cell(month, row.indexOfFirst));
  }
}

TEST(DatePickerModelTest, OutsideDaysOnlyAtTheEndsOfTheGrid) {
  ScopedLocale locale;
  locale.Set(LOCALE_IFIRSTDAYOFWEEK, "0");
  // March, April and May 2024: none of them starts on a Monday or ends on a
  // Sunday, so each has leading and trailing outside cells.
  for (bool bAtEnds : {true, false}) {
    SCOPED_TRACE(bAtEnds ? "outside days at the ends" : "outside days everywhere");
    Picker picker;
    DWORD dwStyle = Picker::DPS_DEFAULT;
    if (!bAtEnds) dwStyle &= ~DWORD(Picker::DPS_OUTSIDE_DAYS_AT_ENDS);
    LayOut(picker, 3, 1, 2024, 3, dwStyle);
    ASSERT_EQ(3, picker.GetMonthCount());
    for (int i = 0; i < 3; ++i) {
      const Picker::MONTH_INFO& month = *picker.GetMonthAt(i);
      bool bBefore = false, bAfter = false;
      for (const auto& cell : month.m_arrDays) {
        if (cell.m_dt.GetStatus() != COleDateTime::valid) continue;
        const int nCell = cell.m_dt.GetYear() * 12 + cell.m_dt.GetMonth();
        const int nThis = month.m_nYear * 12 + month.m_nMonth;
        bBefore |= nCell < nThis;
        bAfter |= nCell > nThis;
      }
      EXPECT_EQ(!bAtEnds || i == 0, bBefore) << "month " << i;
      EXPECT_EQ(!bAtEnds || i == 2, bAfter) << "month " << i;
    }
  }
}

TEST(DatePickerModelTest, EarliestMonthsKeepTheirWeekdaysAndLengths) {
  ScopedLocale locale;
  locale.Set(LOCALE_IFIRSTDAYOFWEEK, "0");
  Picker picker;
  // January 100 starts on a Friday: four leading cells would lie in year 99.
  LayOut(picker, 2, 1, 100, 1, Picker::DPS_DEFAULT & ~DWORD(Picker::DPS_OUTSIDE_DAYS_AT_ENDS));
  ASSERT_EQ(2, picker.GetMonthCount());
  const Picker::MONTH_INFO& january = *picker.GetMonthAt(0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ("null", Cell(january, i)) << "cell " << i;
  EXPECT_EQ("0100-01-01", Cell(january, 4));
  // February 100 starts on a Monday and, 100 not being a leap year, has 28
  // days: a whole week of January first, then 1 March after the 28th.
  const Picker::MONTH_INFO& february = *picker.GetMonthAt(1);
  EXPECT_EQ("0100-01-25", Cell(february, 0));
  EXPECT_EQ("0100-02-01", Cell(february, 7));
  EXPECT_EQ("0100-02-28", Cell(february, 34));
  EXPECT_EQ("0100-03-01", Cell(february, 35));
  COleDateTime dtBegin, dtEnd;
  picker.GetDisplayedRange(dtBegin, dtEnd);
  EXPECT_EQ("0100-01-01", DateText(dtBegin));
  EXPECT_EQ("0100-02-28", DateText(dtEnd));
}

TEST(DatePickerModelTest, GridPastTheLastMonthMovesBack) {
  Picker picker;
  LayOut(picker, 3, 1, 9999, 11);
  ASSERT_EQ(3, picker.GetMonthCount());
  EXPECT_EQ(10, picker.GetMonthAt(0)->m_nMonth);
  EXPECT_EQ(12, picker.GetMonthAt(2)->m_nMonth);
  EXPECT_EQ(9999, picker.GetMonthAt(2)->m_nYear);
  EXPECT_EQ("9999-10-01", DateText(picker.GetCurrentMonth()));
  COleDateTime dtBegin, dtEnd;
  picker.GetDisplayedRange(dtBegin, dtEnd);
  EXPECT_EQ("9999-10-01", DateText(dtBegin));
  EXPECT_EQ("9999-12-31", DateText(dtEnd));
  // The cells after 31 December 9999 stay empty.
  const Picker::MONTH_INFO& december = *picker.GetMonthAt(2);
  EXPECT_EQ("null", Cell(december, 41));
}

TEST(DatePickerModelTest, AutoGridFollowsTheClientBetweenItsLimits) {
  Picker picker;
  picker.m_dwDatePickerStyle = Picker::DPS_DEFAULT | Picker::DPS_AUTO_GRID;
  picker.SetMonthGridLimits(2, 1, 3, 2, false);
  picker.UpdateMetrics();
  const CSize sizeMonth = picker.GetMonthSize();
  const int nFooter = picker.GetButtonAreaHeight();
  struct Row {
    const char* name;
    CRect client;
    CSize grid;
  };
  const Row rows[] = {
      {"smaller than one month: the minimum", CRect(0, 0, 20, 20), CSize(2, 1)},
      {"empty client: the minimum", CRect(0, 0, 0, 0), CSize(2, 1)},
      {"room for 3 x 2", CRect(0, 0, 3 * sizeMonth.cx + 8, 2 * sizeMonth.cy + 8 + nFooter),
       CSize(3, 2)},
      {"room for 5 x 5: the maximum", CRect(0, 0, 5 * sizeMonth.cx + 8, 5 * sizeMonth.cy + 8),
       CSize(3, 2)},
      {"footer short by one pixel for 2 rows",
       CRect(0, 0, 3 * sizeMonth.cx + 8, 2 * sizeMonth.cy + 8 + nFooter - 1), CSize(3, 1)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    picker.CalcLayout(row.client);
    SIZE current;
    picker.GetMonthGridLimits(NULL, NULL, &current);
    EXPECT_EQ(row.grid.cx, current.cx);
    EXPECT_EQ(row.grid.cy, current.cy);
  }
}

TEST(DatePickerModelTest, GridLimitsKeepTheMaximumAtLeastTheMinimum) {
  Picker picker;
  picker.SetMonthGridLimits(1, 1, 2, 2, false);
  picker.SetMonthGridLimits(3, 4, 0, 0, false);  // the maximum pair is kept...
  SIZE sizeMin, sizeMax;
  picker.GetMonthGridLimits(&sizeMin, &sizeMax, NULL);
  EXPECT_EQ(3, sizeMin.cx);
  EXPECT_EQ(4, sizeMin.cy);
  EXPECT_EQ(3, sizeMax.cx);  // ...but raised to the new minimum
  EXPECT_EQ(4, sizeMax.cy);
  picker.SetMonthGridLimits(-5, 0, 0, 0, false);  // values below 1 become 1
  picker.GetMonthGridLimits(&sizeMin, NULL, NULL);
  EXPECT_EQ(1, sizeMin.cx);
  EXPECT_EQ(1, sizeMin.cy);
}

TEST(DatePickerModelTest, OnlyTheCornerMonthsScroll) {
  Picker picker;
  LayOut(picker, 2, 2, 2024, 1);
  ASSERT_EQ(4, picker.GetMonthCount());
  struct Row {
    int row, column;
    Picker::HIT_CODE prev, next;
  };
  const Row rows[] = {
      {0, 0, Picker::DPHT_SCROLL_PREV, Picker::DPHT_NOWHERE},
      {0, 1, Picker::DPHT_NOWHERE, Picker::DPHT_SCROLL_NEXT},
      {1, 0, Picker::DPHT_NOWHERE, Picker::DPHT_NOWHERE},
      {1, 1, Picker::DPHT_NOWHERE, Picker::DPHT_NOWHERE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "month " << row.row << ", " << row.column);
    const Picker::MONTH_INFO* pMonth = picker.FindMonth(row.row, row.column);
    ASSERT_NE(nullptr, pMonth);
    COleDateTime dt;
    EXPECT_EQ(row.prev, pMonth->HitTest(pMonth->m_rcScrollPrev.CenterPoint(), &dt));
    EXPECT_EQ(row.next, pMonth->HitTest(pMonth->m_rcScrollNext.CenterPoint(), &dt));
    // The caption and the days answer in every month.
    EXPECT_EQ(Picker::DPHT_CAPTION, pMonth->HitTest(pMonth->m_rcCaption.CenterPoint(), &dt));
    EXPECT_EQ(DateText(pMonth->GetFirstDayDate()), DateText(dt));
    const auto& cell = pMonth->m_arrDays[10];
    EXPECT_EQ(Picker::DPHT_DAY, pMonth->HitTest(cell.m_rcCell.CenterPoint(), &dt));
    EXPECT_EQ(DateText(cell.m_dt), DateText(dt));
  }
  // Days of year 99 are not days: in January 100 the first cells answer the
  // day area with a null date.
  LayOut(picker, 1, 1, 100, 1);
  const Picker::MONTH_INFO& january = *picker.GetMonthAt(0);
  COleDateTime dt;
  EXPECT_EQ(Picker::DPHT_DAY, january.HitTest(january.m_arrDays[0].m_rcCell.CenterPoint(), &dt));
  EXPECT_EQ(COleDateTime::null, dt.GetStatus());
}

TEST(DatePickerModelTest, MonthSizeHasAFloorAndGrowsWithLongNames) {
  ScopedLocale locale;
  for (int i = 0; i < 7; ++i) locale.Set(LCTYPE(LOCALE_SABBREVDAYNAME1 + i), "");
  for (int i = 0; i < 12; ++i) locale.Set(LCTYPE(LOCALE_SMONTHNAME1 + i), "");
  Picker picker;
  picker.UpdateMetrics();
  EXPECT_EQ(143, picker.GetMonthSize().cx);
  EXPECT_EQ(125, picker.GetMonthSize().cy);
  // Bold texts are larger, yet the floor still holds for the small font.
  picker.m_dwDatePickerStyle |= Picker::DPS_BOLD_DAYS;
  picker.UpdateMetrics();
  EXPECT_GE(picker.GetMonthSize().cx, 143);
  EXPECT_GE(picker.GetMonthSize().cy, 125);

  locale.Set(LOCALE_SMONTHNAME9, "Septembermonthwithaverylongname");
  picker.UpdateMetrics();
  EXPECT_GT(picker.GetMonthSize().cx, 143);
  // The size for a grid adds the borders and the footer.
  SIZE size;
  picker.CalcSizeForGrid(&size, CSize(2, 3));
  EXPECT_EQ(2 * picker.GetMonthSize().cx + 8, size.cx);
  EXPECT_EQ(3 * picker.GetMonthSize().cy + 8 + picker.GetButtonAreaHeight(), size.cy);
}

TEST(DatePickerModelTest, FooterButtonsSitAroundTheCentre) {
  Picker picker;
  LayOut(picker, 1, 1, 2024, 1, Picker::DPS_DEFAULT | Picker::DPS_BUTTON_NONE);
  const CRect& rcToday = picker.m_rcButtonToday;
  const CRect& rcNone = picker.m_rcButtonNone;
  ASSERT_FALSE(rcToday.IsRectEmpty());
  ASSERT_FALSE(rcNone.IsRectEmpty());
  EXPECT_EQ(10, rcNone.left - rcToday.right);
  EXPECT_EQ(picker.m_rcContent.left + picker.m_rcContent.Width() / 2, rcToday.right + 5);
  EXPECT_GE(rcToday.top, picker.m_rcMonthArea.bottom);
  EXPECT_LE(rcToday.bottom, picker.m_rcContent.bottom);
  // Without buttons nothing is laid out below the months.
  LayOut(picker, 1, 1, 2024, 1, Picker::DPS_BORDER);
  EXPECT_TRUE(picker.m_rcButtonToday.IsRectEmpty());
  EXPECT_EQ(picker.m_rcMonthArea.bottom + 4, picker.m_rcContent.bottom);  // the border only
}

TEST(DatePickerModelTest, DayNamesAreWholeFirstCharacters) {
  ScopedLocale locale;
  locale.Set(LOCALE_SABBREVDAYNAME1, "mon");
  locale.Set(LOCALE_SABBREVDAYNAME2, "");
  locale.Set(LOCALE_SABBREVDAYNAME3, nullptr);
  locale.Set(LOCALE_SABBREVDAYNAME4, "\x96\xd8");      // a double-byte character
  locale.Set(LOCALE_SABBREVDAYNAME5, "\x96\xd8\x97\x6a");
  locale.Set(LOCALE_SABBREVDAYNAME6, "\x96");          // a lead byte alone
  Picker picker;
  const UINT nOldCodePage = Picker::g_nCodePageOverride;
  Picker::g_nCodePageOverride = 932;
  struct Row {
    int day;
    bool upper;
    std::string expected;
  };
  const Row rows[] = {
      {1, true, "M"},         {1, false, "m"},         {2, true, ""},
      {3, true, ""},          {4, false, "\x96\xd8"},  {5, false, "\x96\xd8"},
      {6, false, ""},         {0, true, ""},           {8, true, ""},
  };
  for (const Row& row : rows) {
    CString str("junk");
    picker.GetDayName(str, row.day, row.upper);
    EXPECT_EQ(row.expected, std::string(str)) << "day " << row.day;
  }
  Picker::g_nCodePageOverride = nOldCodePage;
  // A single-byte code page takes one byte whatever it is.
  EXPECT_EQ("\x96", std::string(Picker::FirstCharacter("\x96\xd8", 1252)));
}

TEST(DatePickerModelTest, FirstDayOfWeekAndButtonTexts) {
  ScopedLocale locale;
  locale.Set(LOCALE_IFIRSTDAYOFWEEK, "6");
  Picker picker;
  EXPECT_EQ(6, picker.GetFirstDayOfWeek());
  CString str;
  picker.GetButtonText(str, Picker::BUTTON_NONE);
  EXPECT_EQ("None", std::string(str));
  picker.GetButtonText(str, Picker::BUTTON_TODAY);
  EXPECT_EQ("Today", std::string(str));
  picker.GetButtonText(str, 3);
  EXPECT_TRUE(str.IsEmpty());
}

TEST(AutoScrollPeriodTest, FasterTheFartherAway) {
  const struct {
    int distance, period;
  } rows[] = {{0, 500}, {9, 500}, {10, 300}, {25, 200}, {35, 100}, {1000, 50}};
  for (const auto& row : rows)
    EXPECT_EQ(row.period, CalcAutoScrollPeriod(row.distance)) << row.distance << " pixels";
}
