// The date-time and duration cells: texts by the locale's formats without
// hidden fields, the clock setting, sorting, the calendar's choice, day
// steps, archives and hostile texts; their field editors on a shown grid
// with real keys (fields, leaving the cell, F4 and the calendar).

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/gridcells/CellTestSupport.h"
#include "tests/uilib/gridcells/EnglishLanguage.h"
#include "uilib/gridcells/CExtGridCellDateTime.h"
#include "uilib/gridcells/CExtGridCellDuration.h"
#include "uilib/gridcells/CExtGridInplaceDateTime.h"
#include "uilib/gridcells/CExtGridInplaceDuration.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupDatePickerMenuWnd.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <functional>
#include <string>
#include <vector>

using namespace gridcells_tests;
using namespace grid_loop_tests;
using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtGridCell C;
typedef CExtGridCellDateTime DT;
typedef CExtDurationWnd DW;

namespace {

// A date-time cell that hides the fields of a mask (bit i: field i) and
// counts the values applied by its editor.
class CDateTimeProbe : public CExtGridCellDateTime {
 public:
  explicit CDateTimeProbe(CExtGridDataProvider* pDataProvider = NULL) : CExtGridCellDateTime(pDataProvider) {}
  DWORD m_dwHidden = 0;
  int m_nApplied = 0;
  bool m_bSaved = false;
  bool IsFieldVisible(INT nField) const override { return (m_dwHidden & (1u << nField)) == 0; }
  void ApplyInplaceDateTime(HWND hWnd, CExtGridWnd& wndGrid, LONG nVc, LONG nVr, LONG nC, LONG nR, INT nCt,
                            INT nRt, const RECT& rcCellExtra, const RECT& rcCell, const COleDateTime& dt,
                            bool bSave) override {
    ++m_nApplied;
    m_bSaved = bSave;
    CExtGridCellDateTime::ApplyInplaceDateTime(hWnd, wndGrid, nVc, nVr, nC, nR, nCt, nRt, rcCellExtra, rcCell, dt,
                                               bSave);
  }
  CExtGridCell* Clone(IMalloc* pMalloc) const override { return CloneAs(*this, pMalloc); }
  void Assign(const CExtGridCell& other) override {
    CExtGridCellDateTime::Assign(other);
    if (const CDateTimeProbe* p = dynamic_cast<const CDateTimeProbe*>(&other)) m_dwHidden = p->m_dwHidden;
  }
};

COleDateTime Date(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return COleDateTime(y, mo, d, h, mi, s); }

std::string CellText(const CExtGridCell& cell) { return std::string(TextOf(cell)); }

template <class TEditor>
TEditor* EditorOf(HWND hWnd) {
  return dynamic_cast<TEditor*>(CWnd::FromHandlePermanent(hWnd));
}

std::vector<int> VisibleFieldTypes(const DW& wnd) {
  std::vector<int> v;
  for (int i = 0; i < wnd.GetItemCount(); ++i)
    if (wnd.GetItemAt(i)->IsField() && wnd.GetItemAt(i)->IsVisible()) v.push_back(int(wnd.GetItemAt(i)->m_eType));
  return v;
}

// The screen point in the middle of a field of a field editor.
POINT FieldPoint(const DW& wnd, DW::ITEM_TYPE eType) {
  const DW::ITEM_INFO* p = wnd.FindField(eType);
  POINT pt = {0, 0};
  if (p == NULL) return pt;
  pt = p->m_rcItem.CenterPoint();
  ::ClientToScreen(wnd.GetSafeHwnd(), &pt);
  return pt;
}

}  // namespace

TEST(GridCellsDateTime, FormatPartsOfHiddenFieldsAreRemovedWithASeparator) {
  struct Case {
    const char* format;
    char letter;
    const char* separator;
    const char* result;
  } cases[] = {
      {"HH:mm:ss", 'H', ":", "mm:ss"},      {"HH:mm:ss", 's', ":", "HH:mm"},
      {"HH:mm:ss", 'm', ":", "HH:ss"},      {"h:mm:ss tt", 't', " ", "h:mm:ss"},
      {"M/d/yyyy", 'y', "/", "M/d"},        {"dd.MM.yyyy", 'd', ".", "MM.yyyy"},
      {"HH:mm", 'x', ":", "HH:mm"},         {"", 'H', ":", ""},
      {"hH:mm", 'h', ":", "mm"},  // a run of the letter in either case
  };
  for (const Case& c : cases) {
    CString s(c.format);
    DT::RemoveFormatPart(s, c.letter, c.separator);
    EXPECT_STREQ(c.result, s) << c.format << " without " << c.letter;
  }
}

TEST(GridCellsDateTime, TextsFollowTheLocaleTheModeTheClockAndTheHiddenFields) {
  ScopedEnglishLanguage language;
  CDateTimeProbe cell;
  EXPECT_EQ("", CellText(cell));  // a new cell has no value
  VARIANT v;
  ::VariantInit(&v);
  cell.GetVariant(v);
  EXPECT_EQ(VT_EMPTY, v.vt);
  cell.SetValue(Date(2026, 3, 5, 14, 7, 9));
  struct Case {
    INT mode, clock;
    DWORD hidden;
    const char* text;
  } cases[] = {
      {DT::MODE_DATE_TIME, DT::CLOCK_LOCALE, 0, "3/5/2026 2:07:09 PM"},
      {DT::MODE_DATE_TIME, DT::CLOCK_24, 0, "3/5/2026 14:07:09"},
      {DT::MODE_DATE, DT::CLOCK_LOCALE, 0, "3/5/2026"},
      {DT::MODE_TIME, DT::CLOCK_LOCALE, 1u << 5, "2:07 PM"},
      {DT::MODE_TIME, DT::CLOCK_12, 1u << 6, "2:07:09"},
      {DT::MODE_TIME, DT::CLOCK_24, 1u << 3, "07:09"},
      {DT::MODE_DATE, DT::CLOCK_LOCALE, 1u << 0, "3/5"},
  };
  for (const Case& c : cases) {
    cell.SetMode(c.mode);
    cell.SetTimeFormat(c.clock);
    cell.m_dwHidden = c.hidden;
    EXPECT_EQ(c.text, CellText(cell)) << c.mode << " " << c.clock << " " << c.hidden;
  }
  cell.ModifyStyleEx(C::__EGCS_EX_UNDEFINED_ROLE);
  EXPECT_EQ("", CellText(cell));
  cell.GetVariant(v);
  EXPECT_EQ(VT_DATE, v.vt);
  EXPECT_DOUBLE_EQ(double(DATE(Date(2026, 3, 5, 14, 7, 9))), v.date);

  // Hostile texts leave the value alone; a date text sets it.
  const std::string strLong(100000, '9');
  const char embedded[] = "\0" "3/5/2026";
  for (const std::string& s : {strLong, std::string(embedded, sizeof embedded - 1), std::string("//::"),
                               std::string("99999999999/1/1"), std::string("")}) {
    cell.SetText(s.c_str());
    EXPECT_EQ(DATE(Date(2026, 3, 5, 14, 7, 9)), DATE(cell.GetValue())) << s.substr(0, 20);
  }
  cell.SetText("12/24/2025 08:30:00");
  EXPECT_NEAR(DATE(Date(2025, 12, 24, 8, 30, 0)), DATE(cell.GetValue()), 0.1 / 86400);
}

TEST(GridCellsDateTime, SortingTheCalendarsChoiceAndDaySteps) {
  // Valid values first, chronologically; null and invalid values last.
  DT early, late, none, bad;
  early.SetValue(Date(2020, 1, 1));
  late.SetValue(Date(2021, 1, 1));
  COleDateTime dtBad(0.0);
  dtBad.SetStatus(COleDateTime::invalid);
  bad.SetValue(dtBad);
  EXPECT_EQ(-1, early.Compare(late));
  EXPECT_EQ(1, late.Compare(early));
  for (const DT* p : {&none, &bad}) {
    EXPECT_EQ(1, p->Compare(late));
    EXPECT_EQ(-1, late.Compare(*p));
  }
  EXPECT_FALSE(none.CanIncrement());
  EXPECT_FALSE(none.Increment());

  // The calendar's final choice keeps the time of day of a valid value and
  // gives midnight to a cell without one; a choice still moving changes
  // nothing.
  CExtDatePickerWnd picker;
  picker.SetSelection(Date(2024, 2, 29), Date(2024, 2, 29), false, false);
  const CExtDatePickerWnd::SELECTION_NOTIFICATION moving(NULL, picker, false, false);
  const CExtDatePickerWnd::SELECTION_NOTIFICATION final(NULL, picker, true, true);
  DT timed;
  timed.SetValue(Date(2001, 5, 6, 17, 45, 30));
  EXPECT_TRUE(timed.OnDatePickerSelection(&moving));
  EXPECT_EQ(DATE(Date(2001, 5, 6, 17, 45, 30)), DATE(timed.GetValue()));
  EXPECT_TRUE(timed.OnDatePickerSelection(&final));
  EXPECT_EQ(DATE(Date(2024, 2, 29, 17, 45, 30)), DATE(timed.GetValue()));
  DT empty;
  EXPECT_TRUE(empty.OnDatePickerSelection(&final));
  EXPECT_EQ(COleDateTime::valid, empty.GetValue().GetStatus());
  EXPECT_EQ(DATE(Date(2024, 2, 29)), DATE(empty.GetValue()));
  EXPECT_FALSE(empty.OnDatePickerSelection(NULL));

  // Day steps keep the time of day, also before 30 December 1899.
  DT old;
  old.SetValue(Date(1899, 12, 29, 6, 0, 0));
  EXPECT_TRUE(old.Increment());
  EXPECT_EQ(DATE(Date(1899, 12, 30, 6, 0, 0)), DATE(old.GetValue()));
  EXPECT_TRUE(old.Decrement());
  EXPECT_TRUE(old.Decrement());
  EXPECT_EQ(DATE(Date(1899, 12, 28, 6, 0, 0)), DATE(old.GetValue()));
}

TEST(GridCellsDateTime, ArchivesKeepValueModeClockAndStepping) {
  DT cell;
  cell.SetValue(Date(2026, 12, 13, 11, 20, 0));
  cell.SetMode(DT::MODE_TIME);
  cell.SetTimeFormat(DT::CLOCK_24);
  CheckArchive(cell, [](const CExtGridCell& a, const CExtGridCell& b) {
    const DT& x = static_cast<const DT&>(a);
    const DT& y = static_cast<const DT&>(b);
    return DATE(x.GetValue()) == DATE(y.GetValue()) && x.GetValue().GetStatus() == y.GetValue().GetStatus() &&
           x.GetMode() == y.GetMode() && x.GetTimeFormat() == y.GetTimeFormat();
  });
  CExtGridCellDuration span;
  span.SetValue(COleDateTimeSpan(2.75));
  span.SetContinuousStep(true);
  CheckArchive(span, [](const CExtGridCell& a, const CExtGridCell& b) {
    const CExtGridCellDuration& x = static_cast<const CExtGridCellDuration&>(a);
    const CExtGridCellDuration& y = static_cast<const CExtGridCellDuration&>(b);
    return double(x.GetValue()) == double(y.GetValue()) && x.IsContinuousStep() && y.IsContinuousStep();
  });
  // Copies keep the same; other cell types reset them.
  DT copy;
  copy.Assign(cell);
  EXPECT_EQ(DT::MODE_TIME, copy.GetMode());
  EXPECT_EQ(DT::CLOCK_24, copy.GetTimeFormat());
  copy.Assign(span);
  EXPECT_EQ(DT::MODE_DATE_TIME, copy.GetMode());
  EXPECT_EQ(COleDateTime::null, copy.GetValue().GetStatus());
}

TEST(GridCellsDuration, TextsVariantsStepsAndTheFloorAtZero) {
  ScopedEnglishLanguage language;
  struct Case {
    double days;
    const char* text;
    double seconds;
  } cases[] = {
      {1.5, "1 Days 12:00:00", 129600},
      {-0.25, "0 Days -6:00:00", -21600},
      {0.0, "0 Days 00:00:00", 0},
      {59.6 / 86400.0, "0 Days 00:01:00", 60},
      {3.0 + 3661.0 / 86400.0, "3 Days 01:01:01", 262861},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.text, CExtGridCellDuration::FormatSpan(COleDateTimeSpan(c.days))) << c.days;
    CExtGridCellDuration cell;
    cell.SetValue(COleDateTimeSpan(c.days));
    VARIANT v;
    ::VariantInit(&v);
    cell.GetVariant(v);
    EXPECT_EQ(VT_R8, v.vt);
    // A negative span is stored as 0.
    EXPECT_EQ(c.days < 0 ? 0.0 : c.seconds, v.dblVal) << c.days;
  }
  CExtGridCellDuration cell;
  cell.SetValue(COleDateTimeSpan(0.5));
  EXPECT_TRUE(cell.CanIncrement());
  EXPECT_FALSE(cell.CanDecrement());  // below zero
  EXPECT_FALSE(cell.Decrement());
  EXPECT_TRUE(cell.Increment());
  EXPECT_EQ(1.5, double(cell.GetValue()));
  cell.SetValue(COleDateTimeSpan(double(DW::g_nMaxDays) - 0.5));
  EXPECT_FALSE(cell.CanIncrement());
  EXPECT_TRUE(cell.CanDecrement());
  cell.ModifyStyleEx(C::__EGCS_EX_UNDEFINED_ROLE);
  EXPECT_EQ("", CellText(cell));
  // Sorting by span.
  CExtGridCellDuration a, b;
  a.SetValue(COleDateTimeSpan(1.0));
  b.SetValue(COleDateTimeSpan(2.0));
  EXPECT_EQ(-1, a.Compare(b));
  EXPECT_EQ(1, b.Compare(a));
}

TEST(GridInplaceDateTime, LeftMovesBetweenFieldsAndOutOfTheFirstOne) {
  ScopedEnglishLanguage language;
  CLoopFixture fx(CExtGridInplaceDateTime::GRID_BSE_LEAVE_LEFT_RIGHT);
  CDateTimeProbe proto;
  proto.SetValue(Date(2026, 3, 5, 14, 7, 9));
  CDateTimeProbe& cell = PutCell(fx, 1, 2, proto);
  int nNeighbourOpened = 0;
  fx.Cell(0, 2).m_fnIdle = [&](HWND hWnd, LONG nCount) {
    if (nCount == 0 && ++nNeighbourOpened == 1) ::PostMessageA(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    return false;
  };
  const HWND hEditor = OpenEditor(fx, 1, 2);
  ASSERT_NE(nullptr, hEditor);
  CExtGridInplaceDateTime* pEditor = EditorOf<CExtGridInplaceDateTime>(hEditor);
  ASSERT_NE(nullptr, pEditor);
  EXPECT_FALSE(pEditor->IsSpinButtonShown());
  EXPECT_FALSE(pEditor->IsDropDownButtonShown());
  auto focusedType = [&] {
    const DW::ITEM_INFO* p = pEditor->GetFocusedField();
    return p != NULL ? int(p->m_eType) : -1;
  };
  // The editor opens with its first field focused; a click focuses the day.
  EXPECT_EQ(VisibleFieldTypes(*pEditor).front(), focusedType());
  input::Click(FieldPoint(*pEditor, DW::IT_DAY));
  ASSERT_TRUE(WaitFor([&] { return focusedType() == DW::IT_DAY; }));
  input::Tap(VK_LEFT);
  EXPECT_TRUE(WaitFor([&] { return focusedType() == DW::IT_MONTH; }));
  EXPECT_TRUE(::IsWindow(hEditor));
  EXPECT_EQ(0, cell.m_nApplied);
  input::Tap(VK_LEFT);  // out of the first field: the cell to the left
  ASSERT_TRUE(WaitFor([&] { return nNeighbourOpened == 1 && fx.m_grid.m_hWndInplaceEditor == NULL; }));
  EXPECT_FALSE(::IsWindow(hEditor));
  EXPECT_EQ(1, cell.m_nApplied);
  EXPECT_TRUE(cell.m_bSaved);
  EXPECT_EQ(CPoint(0, 2), fx.m_grid.GetFocusedCell());
  EXPECT_EQ(DATE(Date(2026, 3, 5, 14, 7, 9)), DATE(cell.GetValue()));
}

TEST(GridInplaceDateTime, TheEditorShowsOnlyTheCellsFields) {
  ScopedEnglishLanguage language;
  CLoopFixture fx;
  struct Case {
    INT mode, clock;
    DWORD hidden;
    std::vector<int> fields;
  } cases[] = {
      {DT::MODE_DATE, DT::CLOCK_LOCALE, 0, {DW::IT_MONTH, DW::IT_DAY, DW::IT_YEAR}},
      {DT::MODE_DATE_TIME, DT::CLOCK_24, 1u << 5,
       {DW::IT_MONTH, DW::IT_DAY, DW::IT_YEAR, DW::IT_HOUR, DW::IT_MINUTE}},
      {DT::MODE_TIME, DT::CLOCK_12, 0, {DW::IT_HOUR, DW::IT_MINUTE, DW::IT_SECOND, DW::IT_DESIGNATOR}},
  };
  for (const Case& c : cases) {
    CDateTimeProbe proto;
    proto.SetValue(Date(2026, 3, 5, 14, 7, 9));
    proto.SetMode(c.mode);
    proto.SetTimeFormat(c.clock);
    proto.m_dwHidden = c.hidden;
    PutCell(fx, 1, 2, proto);
    const HWND hEditor = OpenEditor(fx, 1, 2);
    ASSERT_NE(nullptr, hEditor);
    EXPECT_EQ(c.fields, VisibleFieldTypes(*EditorOf<CExtGridInplaceDateTime>(hEditor))) << c.mode;
    ::SendMessageA(hEditor, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(::IsWindow(hEditor));
  }
}

namespace {

std::function<bool()> g_fnStep;
UINT_PTR g_nTimer = 0;

// Calls g_fnStep from a thread timer, which the editing loop and the
// calendar's loop dispatch, until it answers true.
void CALLBACK StepTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (!g_fnStep || !g_fnStep()) return;
  ::KillTimer(NULL, g_nTimer);
  g_nTimer = 0;
}

}  // namespace

TEST(GridInplaceDateTime, F4AppliesTheEditedValueOnceThenOpensTheCalendarOnIt) {
  ScopedEnglishLanguage language;
  CLoopFixture fx;
  CDateTimeProbe proto;
  proto.SetValue(Date(2026, 3, 5, 14, 7, 9));
  CDateTimeProbe& cell = PutCell(fx, 1, 2, proto);
  // The editor opens by F2 in the grid's editing loop, which shows the
  // editor's keys to the cell first; the steps run from its timer.
  int nStage = 0, nAppliedWhileOpen = -1, nTicks = 0;
  bool bEditorGone = false;
  HWND hEditor = NULL;
  COleDateTime dtSelected;
  g_fnStep = [&] {
    CExtGridInplaceDateTime* pEditor =
        hEditor != NULL && ::IsWindow(hEditor) ? EditorOf<CExtGridInplaceDateTime>(hEditor) : NULL;
    // A step that never comes true ends the loops rather than hang the run.
    if (++nTicks > 400) {
      CExtPopupMenuWnd::CancelMenuTracking();
      if (fx.m_grid.m_hWndInplaceEditor != NULL)
        ::PostMessageA(fx.m_grid.m_hWndInplaceEditor, WM_KEYDOWN, VK_ESCAPE, 0);
      nAppliedWhileOpen = -2;
      return true;
    }
    switch (nStage) {
      case 0: {  // the editor shows: a click into the month
        hEditor = fx.m_grid.m_hWndInplaceEditor;
        pEditor = hEditor != NULL ? EditorOf<CExtGridInplaceDateTime>(hEditor) : NULL;
        if (pEditor == NULL || !::IsWindowVisible(hEditor)) return false;
        const POINT pt = FieldPoint(*pEditor, DW::IT_MONTH);
        RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
        RawMouse(pt, MOUSEEVENTF_LEFTUP);
        nStage = 3;
        return false;
      }
      case 3:  // the month focused: one month up
        if (pEditor == NULL || pEditor->GetFocusedField() == NULL ||
            pEditor->GetFocusedField()->m_eType != DW::IT_MONTH)
          return false;
        RawTap(VK_UP);
        nStage = 1;
        return false;
      case 1:  // April in the editor: F4
        if (pEditor == NULL || pEditor->GetDateTime().GetMonth() != 4) return false;
        RawTap(VK_F4);
        nStage = 2;
        return false;
      case 2:
      default: {  // the calendar shows
        auto* pPopup = dynamic_cast<CExtPopupDatePickerMenuWnd*>(CExtPopupMenuWnd::GetTrackedMenu());
        if (pPopup == NULL || pPopup->GetPicker() == NULL) return false;
        nAppliedWhileOpen = cell.m_nApplied;
        bEditorGone = !::IsWindow(hEditor);
        COleDateTime dtEnd;
        pPopup->GetPicker()->GetSelection(dtSelected, dtEnd);
        CExtPopupMenuWnd::CancelMenuTracking();
        return true;
      }
    }
  };
  g_nTimer = ::SetTimer(NULL, 0, 30, &StepTimer);
  fx.m_grid.SetFocusedCell(CPoint(1, 2), false, false, true, false);
  RawTap(VK_F2);
  EXPECT_TRUE(WaitFor([&] { return nAppliedWhileOpen != -1 && !CExtPopupMenuWnd::IsMenuTracking(); }))
      << "stage " << nStage;
  if (g_nTimer != 0) ::KillTimer(NULL, g_nTimer);
  g_nTimer = 0;
  g_fnStep = nullptr;
  EXPECT_EQ(1, nAppliedWhileOpen);
  EXPECT_TRUE(bEditorGone);
  EXPECT_EQ(1, cell.m_nApplied);
  EXPECT_TRUE(cell.m_bSaved);
  EXPECT_EQ(DATE(Date(2026, 4, 5, 14, 7, 9)), DATE(cell.GetValue()));
  EXPECT_EQ(4, dtSelected.GetMonth());
  EXPECT_EQ(5, dtSelected.GetDay());
}

TEST(GridInplaceDuration, KeysStepTheFieldsAndEnterAppliesTheSpan) {
  ScopedEnglishLanguage language;
  CLoopFixture fx;
  CExtGridCellDuration proto;
  proto.SetValue(COleDateTimeSpan(1.5));
  proto.SetContinuousStep(true);
  CExtGridCellDuration& cell = PutCell(fx, 1, 2, proto);
  const HWND hEditor = OpenEditor(fx, 1, 2);
  ASSERT_NE(nullptr, hEditor);
  CExtGridInplaceDuration* pEditor = EditorOf<CExtGridInplaceDuration>(hEditor);
  ASSERT_NE(nullptr, pEditor);
  EXPECT_TRUE(pEditor->IsCarryOver());
  EXPECT_FALSE(pEditor->IsSpinButtonShown());
  input::Click(FieldPoint(*pEditor, DW::IT_DAY));
  ASSERT_TRUE(WaitFor([&] {
    return pEditor->GetFocusedField() != NULL && pEditor->GetFocusedField()->m_eType == DW::IT_DAY;
  }));
  input::Tap(VK_UP);  // one day more
  EXPECT_TRUE(WaitFor([&] { return double(pEditor->GetDuration()) == 2.5; }));
  EXPECT_EQ(1.5, double(cell.GetValue()));  // nothing applied while editing
  input::Tap(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hEditor); }));
  EXPECT_EQ(2.5, double(cell.GetValue()));
  EXPECT_EQ("2 Days 12:00:00", CellText(cell));
}

namespace {

// The area of a field that shows the colour, in screen pixels.
int FieldPixelsOf(const DW& wnd, DW::ITEM_TYPE eType, COLORREF clr) {
  const DW::ITEM_INFO* p = wnd.FindField(eType);
  if (p == NULL) return 0;
  RECT rcWindow;
  ::GetWindowRect(wnd.GetSafeHwnd(), &rcWindow);
  POINT ptClient = {0, 0};
  ::ClientToScreen(wnd.GetSafeHwnd(), &ptClient);
  testing_support::DibSurface shot(rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top);
  testing_support::CaptureScreen(wnd.GetSafeHwnd(), shot);
  const int dx = ptClient.x - rcWindow.left, dy = ptClient.y - rcWindow.top;
  int n = 0;
  for (int y = p->m_rcItem.top + dy; y < p->m_rcItem.bottom + dy; ++y)
    for (int x = p->m_rcItem.left + dx; x < p->m_rcItem.right + dx; ++x)
      if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height()) n += shot.Pixel(x, y) == clr;
  return n;
}

// The middle of a cell's button (0 ellipsis, 1 drop-down) on the screen, as
// the grid's hit test finds it; (-1, -1) when the cell shows none.
POINT ButtonPoint(CExtGridWnd& grid, LONG c, LONG r, INT nButton) {
  CRect rc;
  grid.CalcCellRects(c, r, 0, 0, &rc, NULL, NULL, NULL);
  for (LONG x = rc.right - 1; x >= rc.left; --x) {
    CExtGridHitTestInfo ht(CPoint(x, rc.CenterPoint().y));
    grid.HitTest(ht, false, true);
    if ((ht.m_dwAreaFlags & CExtGridHitTestInfo::PART_BUTTON) != 0 && ht.m_nPartIndex == nButton)
      return grid_tests::ScreenPt(grid, ht.m_rcPart.CenterPoint().x, ht.m_rcPart.CenterPoint().y);
  }
  return POINT{-1, -1};
}

}  // namespace

TEST(GridInplaceDateTime, F2ShowsTheFirstFieldSelectedAndTheKeysGoToIt) {
  ScopedEnglishLanguage language;
  CLoopFixture fx;
  CDateTimeProbe proto;
  proto.SetValue(Date(2026, 3, 5, 14, 7, 9));
  CDateTimeProbe& cell = PutCell(fx, 1, 2, proto);
  int nStage = 0, nTicks = 0, nFirstType = -1, nHighlighted = 0;
  HWND hEditor = NULL;
  g_fnStep = [&] {
    if (++nTicks > 400) {  // a stage that never comes ends the loop
      if (fx.m_grid.m_hWndInplaceEditor != NULL)
        ::PostMessageA(fx.m_grid.m_hWndInplaceEditor, WM_KEYDOWN, VK_ESCAPE, 0);
      return true;
    }
    hEditor = fx.m_grid.m_hWndInplaceEditor;
    CExtGridInplaceDateTime* pEditor = hEditor != NULL ? EditorOf<CExtGridInplaceDateTime>(hEditor) : NULL;
    if (pEditor == NULL || !::IsWindowVisible(hEditor) || ::GetFocus() != hEditor) return false;
    if (nStage == 0) {
      // What the person sees: the first field in the selection colour.
      const DW::ITEM_INFO* pFocused = pEditor->GetFocusedField();
      if (pFocused == NULL) return false;
      nFirstType = int(pFocused->m_eType);
      const COLORREF clrHighlight = pEditor->GetBridgePaintManager()->ColorByIndex(COLOR_HIGHLIGHT, pEditor);
      nHighlighted = FieldPixelsOf(*pEditor, pFocused->m_eType, clrHighlight);
      if (nHighlighted < pFocused->m_rcItem.Width() * pFocused->m_rcItem.Height() / 3) return false;
      RawTap(VK_UP);  // steps the selected field
      nStage = 1;
      return false;
    }
    if (pEditor->GetDateTime() == Date(2026, 3, 5, 14, 7, 9)) return false;
    RawTap(VK_RETURN);
    return true;
  };
  g_nTimer = ::SetTimer(NULL, 0, 30, &StepTimer);
  fx.m_grid.SetFocusedCell(CPoint(1, 2), false, false, true, false);
  RawTap(VK_F2);
  EXPECT_TRUE(WaitFor([&] { return cell.m_nApplied == 1; })) << "stage " << nStage;
  if (g_nTimer != 0) ::KillTimer(NULL, g_nTimer);
  g_nTimer = 0;
  g_fnStep = nullptr;
  EXPECT_EQ(int(DW::IT_MONTH), nFirstType) << "the locale's dates begin with the month";
  EXPECT_GT(nHighlighted, 0);
  EXPECT_TRUE(cell.m_bSaved);
  EXPECT_EQ(DATE(Date(2026, 4, 5, 14, 7, 9)), DATE(cell.GetValue()));
}

TEST(GridCellDuration, ItsDropDownButtonOpensTheEditorAtTheFirstField) {
  // The cell has no list: a click on its drop-down button opens the field
  // editor, where the keys change the span, and no empty list drops down.
  ScopedEnglishLanguage language;
  CLoopFixture fx;
  CExtGridCellDuration proto;
  proto.SetValue(COleDateTimeSpan(1.5));
  CExtGridCellDuration& cell = PutCell(fx, 1, 2, proto);
  EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_BUTTON_DROPDOWN);
  const POINT ptButton = ButtonPoint(fx.m_grid, 1, 2, 1);
  ASSERT_NE(-1, ptButton.x) << "the cell shows its drop-down button";
  int nStage = 0, nTicks = 0, nFirstType = -1;
  bool bListShown = false;
  g_fnStep = [&] {
    if (++nTicks > 400) {
      CExtPopupMenuWnd::CancelMenuTracking();
      if (fx.m_grid.m_hWndInplaceEditor != NULL)
        ::PostMessageA(fx.m_grid.m_hWndInplaceEditor, WM_KEYDOWN, VK_ESCAPE, 0);
      return true;
    }
    bListShown = bListShown || CExtPopupMenuWnd::IsMenuTracking();
    const HWND hEditor = fx.m_grid.m_hWndInplaceEditor;
    CExtGridInplaceDuration* pEditor = hEditor != NULL ? EditorOf<CExtGridInplaceDuration>(hEditor) : NULL;
    if (pEditor == NULL || !::IsWindowVisible(hEditor) || ::GetFocus() != hEditor) return false;
    if (nStage == 0) {
      const DW::ITEM_INFO* pFocused = pEditor->GetFocusedField();
      if (pFocused == NULL) return false;
      nFirstType = int(pFocused->m_eType);
      RawTap(VK_UP);  // one day more
      nStage = 1;
      return false;
    }
    if (double(pEditor->GetDuration()) == 1.5) return false;
    RawTap(VK_RETURN);
    return true;
  };
  g_nTimer = ::SetTimer(NULL, 0, 30, &StepTimer);
  RawMouse(ptButton, MOUSEEVENTF_LEFTDOWN);
  RawMouse(ptButton, MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(WaitFor([&] { return double(cell.GetValue()) != 1.5 && fx.m_grid.m_hWndInplaceEditor == NULL; }))
      << "stage " << nStage;
  if (g_nTimer != 0) ::KillTimer(NULL, g_nTimer);
  g_nTimer = 0;
  g_fnStep = nullptr;
  EXPECT_FALSE(bListShown);
  EXPECT_EQ(int(DW::IT_DAY), nFirstType);
  EXPECT_EQ(2.5, double(cell.GetValue()));
  EXPECT_EQ("2 Days 12:00:00", CellText(cell));
  EXPECT_EQ(CPoint(1, 2), fx.m_grid.GetFocusedCell());
}
