// COleDateTime and COleDateTimeSpan: parts, the range ends, arithmetic on
// both sides of the epoch, status propagation and the archive form.

#include "classlib/CArchive.h"
#include "classlib/COleDateTime.h"

#include <gtest/gtest.h>

namespace {

struct Parts {
  int y, mo, d, h, mi, s;
};

Parts PartsOf(const COleDateTime& t) {
  return {t.GetYear(), t.GetMonth(), t.GetDay(), t.GetHour(), t.GetMinute(), t.GetSecond()};
}

bool operator==(const Parts& a, const Parts& b) {
  return a.y == b.y && a.mo == b.mo && a.d == b.d && a.h == b.h && a.mi == b.mi && a.s == b.s;
}

std::ostream& operator<<(std::ostream& os, const Parts& p) {
  return os << p.y << "-" << p.mo << "-" << p.d << " " << p.h << ":" << p.mi << ":" << p.s;
}

TEST(COleDateTime, DatesAndTheirDayCounts) {
  // Day counts of the platform's OLE dates.
  const struct {
    Parts parts;
    DATE dt;
    int dayOfWeek;
    int dayOfYear;
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0, 7, 364},
      {{1899, 12, 30, 6, 0, 0}, 0.25, 7, 364},
      {{1899, 12, 29, 6, 0, 0}, -1.25, 6, 363},  // time of day counts backwards
      {{1900, 1, 1, 0, 0, 0}, 2.0, 2, 1},
      {{2000, 2, 29, 12, 0, 0}, 36585.5, 3, 60},
      {{100, 1, 1, 0, 0, 0}, -657434.0, 6, 1},
      {{9999, 12, 31, 0, 0, 0}, 2958465.0, 6, 365},
      {{9999, 12, 31, 23, 59, 59}, 2958465.0 + 86399.0 / 86400.0, 6, 365},
  };
  for (const auto& c : cases) {
    const Parts& p = c.parts;
    COleDateTime t(p.y, p.mo, p.d, p.h, p.mi, p.s);
    EXPECT_EQ(COleDateTime::valid, t.GetStatus()) << p;
    EXPECT_NEAR(c.dt, t.m_dt, 1e-9) << p;
    COleDateTime back(c.dt);
    EXPECT_EQ(p, PartsOf(back));
    EXPECT_EQ(c.dayOfWeek, back.GetDayOfWeek()) << p;
    EXPECT_EQ(c.dayOfYear, back.GetDayOfYear()) << p;
  }
}

TEST(COleDateTime, OutOfRangeIsInvalid) {
  const Parts bad[] = {{99, 12, 31, 0, 0, 0}, {10000, 1, 1, 0, 0, 0}, {2001, 2, 29, 0, 0, 0},
                       {2000, 13, 1, 0, 0, 0}, {2000, 1, 0, 0, 0, 0},  {2000, 1, 1, 24, 0, 0},
                       {2000, 1, 1, 0, 60, 0}, {2000, 1, 1, 0, 0, 60}};
  for (const Parts& p : bad) {
    COleDateTime t;
    EXPECT_EQ(1, t.SetDateTime(p.y, p.mo, p.d, p.h, p.mi, p.s)) << p;
    EXPECT_EQ(COleDateTime::invalid, t.GetStatus()) << p;
    EXPECT_EQ(-1, t.GetYear());
    EXPECT_EQ(-1, t.GetDayOfWeek());
  }
  EXPECT_EQ(COleDateTime::invalid, COleDateTime(2958466.0).GetStatus());
  EXPECT_EQ(COleDateTime::invalid, COleDateTime(-657435.0).GetStatus());
  EXPECT_EQ(COleDateTime::valid, COleDateTime(-657434.5).GetStatus());  // 1 Jan 100, 12:00
}

TEST(COleDateTime, ArithmeticAtTheRangeEnds) {
  const COleDateTimeSpan oneDay(1.0);
  COleDateTime last(9999, 12, 31, 0, 0, 0);
  COleDateTime first(100, 1, 1, 0, 0, 0);
  EXPECT_EQ(COleDateTime::invalid, (last + oneDay).GetStatus());
  EXPECT_EQ(COleDateTime::invalid, (first - oneDay).GetStatus());
  EXPECT_EQ((Parts{9999, 12, 30, 0, 0, 0}), PartsOf(last - oneDay));
  EXPECT_EQ((Parts{100, 1, 2, 0, 0, 0}), PartsOf(first + oneDay));
  EXPECT_EQ((Parts{9999, 12, 31, 23, 0, 0}), PartsOf(last + COleDateTimeSpan(0, 23, 0, 0)));

  // The longest valid span is 3615897 days, two short of the whole range.
  EXPECT_EQ(COleDateTimeSpan::invalid, (last - first).GetStatus());
  COleDateTime nearLast = last - oneDay - oneDay;
  COleDateTimeSpan longest = nearLast - first;
  EXPECT_EQ(COleDateTimeSpan::valid, longest.GetStatus());
  EXPECT_EQ(3615897, longest.GetDays());
  EXPECT_EQ(nearLast, first + longest);

  // Across the epoch the time of day stays while the day moves.
  COleDateTime before(1899, 12, 29, 6, 0, 0);
  EXPECT_EQ((Parts{1899, 12, 30, 6, 0, 0}), PartsOf(before + oneDay));
  EXPECT_EQ((Parts{1899, 12, 28, 6, 0, 0}), PartsOf(before - oneDay));
  EXPECT_TRUE(before < COleDateTime(1899, 12, 29, 7, 0, 0));
  EXPECT_TRUE(COleDateTime(1899, 12, 28, 23, 0, 0) < before);

  COleDateTimeSpan span(1, 2, 3, 4);
  EXPECT_EQ(1, span.GetDays());
  EXPECT_EQ(2, span.GetHours());
  EXPECT_EQ(3, span.GetMinutes());
  EXPECT_EQ(4, span.GetSeconds());
  EXPECT_EQ(-2, (-span).GetHours());
  EXPECT_EQ(COleDateTimeSpan::invalid, COleDateTimeSpan(3615898.0).GetStatus());
  EXPECT_EQ(COleDateTimeSpan::valid, COleDateTimeSpan(-3615897.0).GetStatus());
}

TEST(COleDateTime, StatusesTextAndArchive) {
  COleDateTime nullDate;
  nullDate.SetStatus(COleDateTime::null);
  COleDateTime valid(2020, 5, 17, 8, 30, 0);
  EXPECT_EQ(COleDateTime::null, (nullDate + COleDateTimeSpan(1.0)).GetStatus());
  COleDateTimeSpan invalidSpan;
  invalidSpan.SetStatus(COleDateTimeSpan::invalid);
  EXPECT_EQ(COleDateTime::invalid, (valid + invalidSpan).GetStatus());
  EXPECT_EQ(COleDateTimeSpan::null, (valid - nullDate).GetStatus());

  EXPECT_EQ("", nullDate.Format());
  COleDateTime bad(2000, 2, 30, 0, 0, 0);
  EXPECT_EQ("Invalid DateTime", bad.Format());

  COleDateTime parsed;
  EXPECT_TRUE(parsed.ParseDateTime("5/17/2020 8:30:00 AM", 0, MAKELCID(0x0409, SORT_DEFAULT)));
  EXPECT_EQ(PartsOf(valid), PartsOf(parsed));
  EXPECT_FALSE(parsed.ParseDateTime("not a date"));
  EXPECT_EQ(COleDateTime::invalid, parsed.GetStatus());

  VARIANT v;
  v.vt = VT_DATE;
  v.date = valid.m_dt;
  EXPECT_EQ(valid, COleDateTime(v));
  SYSTEMTIME st;
  EXPECT_TRUE(valid.GetAsSystemTime(st));
  EXPECT_EQ(2020, st.wYear);
  EXPECT_EQ(0, st.wDayOfWeek);  // a Sunday

  COleDateTime now = COleDateTime::GetCurrentTime();
  EXPECT_EQ(COleDateTime::valid, now.GetStatus());
  EXPECT_GE(now.GetYear(), 2020);

  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << valid << nullDate;
  }
  EXPECT_EQ(2u * (4 + 8), file.GetLength());
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  COleDateTime a, b;
  ar >> a >> b;
  EXPECT_EQ(valid, a);
  EXPECT_EQ(COleDateTime::null, b.GetStatus());
}

}  // namespace
