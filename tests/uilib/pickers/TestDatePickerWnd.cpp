// The calendar as a real window driven by real input: clicks, drags, keys,
// the footer buttons, the scroll arrows, the notifications its host gets,
// and the painter operations it paints through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerHost.h"
#include "PickerTestSupport.h"
#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/pickers/CExtDatePickerWnd.h"
#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

using picker_test::Date;
using picker_test::DateText;
using testing_support::TestWindow;
using testing_support::WaitFor;
namespace input = testing_support::input;

using picker_test::PickerHost;
using picker_test::Record;
typedef CExtDatePickerWnd Picker;

TEST(DatePickerWndTest, DayClickSelectsCopiesAndCancelsTheParentsMode) {
  PickerHost host;
  COleDateTime arrOut[2];
  host.picker.m_pExternalSelectionInfo = arrOut;
  input::Click(host.DayPoint(Date(2024, 1, 15)));
  ASSERT_TRUE(WaitFor([&] { return host.LastFinal() != nullptr; }));
  EXPECT_EQ("2024-01-15..2024-01-15", host.Selection());
  const Record& rec = *host.LastFinal();
  EXPECT_EQ("2024-01-15", rec.begin);
  EXPECT_EQ("2024-01-15", rec.end);
  EXPECT_TRUE(rec.bClose);
  EXPECT_EQ(0x37, rec.lParam);
  EXPECT_EQ("2024-01-15", DateText(arrOut[0]));
  EXPECT_EQ("2024-01-15", DateText(arrOut[1]));
  EXPECT_GE(host.nCancelMode, 1);
  EXPECT_EQ(nullptr, CWnd::GetCapture());
}

TEST(DatePickerWndTest, DragSelectsARangeAndShiftArrowsExtendIt) {
  for (bool bMultiple : {true, false}) {
    SCOPED_TRACE(bMultiple ? "multiple selection" : "single selection");
    PickerHost host(Picker::DPS_DEFAULT | (bMultiple ? DWORD(Picker::DPS_MULTIPLE_SELECTION) : DWORD(0)));
    input::ButtonDown(host.DayPoint(Date(2024, 1, 10)));
    input::MoveTo(host.DayPoint(Date(2024, 1, 12)));
    input::MoveTo(host.DayPoint(Date(2024, 1, 17)));
    const std::string strDragged =
        bMultiple ? "2024-01-10..2024-01-17" : "2024-01-17..2024-01-17";
    EXPECT_TRUE(WaitFor([&] { return host.Selection() == strDragged; })) << host.Selection();
    input::ButtonUp(host.DayPoint(Date(2024, 1, 17)));
    ASSERT_TRUE(WaitFor([&] { return host.LastFinal() != nullptr; }));
    EXPECT_EQ(strDragged, host.Selection());
    ASSERT_EQ(host.picker.m_hWnd, ::GetFocus());

    input::Chord({VK_SHIFT}, VK_RIGHT);
    const std::string strShifted =
        bMultiple ? "2024-01-10..2024-01-18" : "2024-01-18..2024-01-18";
    EXPECT_TRUE(WaitFor([&] { return host.Selection() == strShifted; })) << host.Selection();
    input::Tap(VK_RIGHT);
    EXPECT_TRUE(WaitFor([&] { return host.Selection() == "2024-01-19..2024-01-19"; }))
        << host.Selection();
    // Down moves a week and scrolls the month into view.
    for (int i = 0; i < 2; ++i) input::Tap(VK_DOWN);
    EXPECT_TRUE(WaitFor([&] { return host.Selection() == "2024-02-02..2024-02-02"; }));
    EXPECT_EQ(2, host.picker.GetCurrentMonth().GetMonth());
    EXPECT_TRUE(host.LastFinal()->bClose);
  }
}

TEST(DatePickerWndTest, EscapeOutsideAPopupDoesNothingAndEnterCommits) {
  PickerHost host;
  host.picker.SetSelection(Date(2024, 1, 5), Date(2024, 1, 5), false, true);
  host.picker.SetFocus();
  const size_t nBefore = host.records.size();
  input::Tap(VK_ESCAPE);
  input::Tap(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return host.nCancelMode >= 1 && host.records.size() > nBefore; }));
  // Only Enter spoke: a final record of the unchanged day.
  ASSERT_EQ(nBefore + 1, host.records.size());
  EXPECT_TRUE(host.records.back().bFinal);
  EXPECT_EQ("2024-01-05", host.records.back().begin);
  EXPECT_EQ("2024-01-05..2024-01-05", host.Selection());
}

TEST(DatePickerWndTest, NoneClearsAndTodayScrollsAndSelects) {
  PickerHost host(Picker::DPS_DEFAULT | Picker::DPS_BUTTON_NONE);
  host.picker.SetSelection(Date(2024, 1, 9), Date(2024, 1, 9), false, true);
  ASSERT_FALSE(host.picker.m_rcButtonNone.IsRectEmpty());
  input::Click(host.Screen(host.picker.m_rcButtonNone.CenterPoint()));
  ASSERT_TRUE(WaitFor([&] { return host.LastFinal() != nullptr; }));
  EXPECT_EQ("null", host.LastFinal()->begin);
  EXPECT_EQ("null", host.LastFinal()->end);
  EXPECT_EQ("null..null", host.Selection());

  host.records.clear();
  host.picker.SetCurrentMonth(1990, 6, 1, true);
  input::Click(host.Screen(host.picker.m_rcButtonToday.CenterPoint()));
  ASSERT_TRUE(WaitFor([&] { return host.LastFinal() != nullptr; }));
  const std::string strToday = DateText(host.picker.GetToday());
  EXPECT_EQ(strToday + ".." + strToday, host.Selection());
  EXPECT_EQ(strToday, host.LastFinal()->begin);
  COleDateTime dtBegin, dtEnd;
  host.picker.GetDisplayedRange(dtBegin, dtEnd);
  EXPECT_LE(DateText(dtBegin), strToday);
  EXPECT_GE(DateText(dtEnd), strToday);
}

TEST(DatePickerWndTest, HeldArrowsStopAtTheEndsOfTheRange) {
  {
    PickerHost host;
    host.picker.SetCurrentMonth(100, 3, 1, true);
    const Picker::MONTH_INFO* pMonth = host.picker.FindMonth(0, 0);
    const POINT pt = host.Screen(pMonth->m_rcScrollPrev.CenterPoint());
    input::ButtonDown(pt);
    // The press scrolls once; the timer then keeps asking while it is held.
    EXPECT_TRUE(WaitFor([&] { return host.picker.m_nScrollCalls >= 5; }));
    EXPECT_EQ("0100-01-01", DateText(host.picker.GetCurrentMonth()));
    input::ButtonUp(pt);
    EXPECT_TRUE(WaitFor([&] { return host.picker.m_nTrackingState == Picker::TS_NONE; }));
  }
  {
    PickerHost host(Picker::DPS_DEFAULT, 2, 1);
    host.picker.SetCurrentMonth(9999, 9, 1, true);
    const Picker::MONTH_INFO* pMonth = host.picker.FindMonth(0, 1);
    const POINT pt = host.Screen(pMonth->m_rcScrollNext.CenterPoint());
    input::ButtonDown(pt);
    EXPECT_TRUE(WaitFor([&] { return host.picker.m_nScrollCalls >= 5; }));
    EXPECT_EQ("9999-11-01", DateText(host.picker.GetCurrentMonth()));
    COleDateTime dtBegin, dtEnd;
    host.picker.GetDisplayedRange(dtBegin, dtEnd);
    EXPECT_EQ("9999-12-31", DateText(dtEnd));
    input::ButtonUp(pt);
  }
}

TEST(DatePickerWndTest, SettingTheSameSelectionAgainSaysNothing) {
  PickerHost host;
  host.picker.SetSelection(Date(2024, 1, 3), Date(2024, 1, 4), false, true);
  ASSERT_EQ(1u, host.records.size());
  EXPECT_FALSE(host.records[0].bFinal);
  EXPECT_TRUE(host.records[0].bClose);
  host.picker.SetSelection(COleDateTime(2024, 1, 3, 12, 0, 0), Date(2024, 1, 4), false, true);
  EXPECT_EQ(1u, host.records.size());
  // Normalising orders a reversed range.
  host.picker.SetSelection(Date(2024, 1, 9), Date(2024, 1, 2), true, true);
  EXPECT_EQ(2u, host.records.size());
  EXPECT_EQ("2024-01-02..2024-01-09", host.Selection());
  EXPECT_TRUE(host.picker.IsDateSelected(Date(2024, 1, 5)));
  EXPECT_FALSE(host.picker.IsDateSelected(Date(2024, 1, 10)));
}

TEST(DatePickerWndTest, WithoutTabStopItNeverTakesTheFocus) {
  PickerHost host(Picker::DPS_DEFAULT, 1, 1, WS_CHILD | WS_VISIBLE);
  ::SetFocus(host.window.hwnd());
  input::Click(host.DayPoint(Date(2024, 1, 20)));
  ASSERT_TRUE(WaitFor([&] { return host.LastFinal() != nullptr; }));
  EXPECT_EQ("2024-01-20..2024-01-20", host.Selection());
  EXPECT_EQ(host.window.hwnd(), ::GetFocus());
  EXPECT_EQ(MA_NOACTIVATE,
            host.picker.SendMessage(WM_MOUSEACTIVATE, WPARAM(host.window.hwnd()),
                                    MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));
}

TEST(DatePickerWndTest, RetranslatedKeysAreUsedAndNotPassedOn) {
  PickerHost host;
  host.picker.SetSelection(Date(2024, 1, 5), Date(2024, 1, 5), false, true);
  bool bNoEat = true;
  CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO info(NULL, VK_RIGHT, 1, 0, bNoEat);
  EXPECT_EQ(1, host.picker.SendMessage(CExtPopupControlMenuWnd::g_nMsgControlInputRetranslate,
                                       WPARAM(&info), 0));
  EXPECT_FALSE(bNoEat);
  EXPECT_EQ("2024-01-06..2024-01-06", host.Selection());
  // Mouse records are not the picker's to take.
  bNoEat = true;
  info.m_nKind = CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO::KIND_MOUSE_MOVE;
  EXPECT_EQ(0, host.picker.SendMessage(CExtPopupControlMenuWnd::g_nMsgControlInputRetranslate,
                                       WPARAM(&info), 0));
  EXPECT_TRUE(bNoEat);
}

namespace {

// Records the calendar's painter operations.
class DatePickerRecordingPainter : public CExtPaintManager {
 public:
  struct Header {
    int row, column;
    CRect rc;
  };
  std::vector<Header> headers;
  std::vector<CRect> borders;
  int nButtons = 0, nSeparators = 0, nBackgrounds = 0;

  bool DrawDatePickerBorder(CDC& dc, const RECT& rc, CObject* p, LPARAM l) override {
    borders.push_back(rc);
    return CExtPaintManager::DrawDatePickerBorder(dc, rc, p, l);
  }
  bool DrawDatePickerHeaderBackground(INT nRow, INT nColumn, CDC& dc, INT nYear, INT nMonth,
                                      const RECT& rcHeader, const RECT& rcInner,
                                      const RECT& rcCaption, const RECT& rcPrev,
                                      const RECT& rcNext, CObject* p, LPARAM l) override {
    headers.push_back({nRow, nColumn, rcHeader});
    return CExtPaintManager::DrawDatePickerHeaderBackground(
        nRow, nColumn, dc, nYear, nMonth, rcHeader, rcInner, rcCaption, rcPrev, rcNext, p, l);
  }
  bool DrawDatePickerButton(CDC&, const RECT&, INT, LPCTSTR, bool, bool, bool, bool, CObject*,
                            LPARAM) override {
    ++nButtons;
    return true;
  }
  bool DrawDatePickerSeparator(CDC&, const RECT&, CObject*, LPARAM) override {
    ++nSeparators;
    return true;
  }
  bool DrawDatePickerBackground(CDC& dc, const RECT& rcClient, const RECT& rcMonths, CObject* p,
                                LPARAM l) override {
    ++nBackgrounds;
    return CExtPaintManager::DrawDatePickerBackground(dc, rcClient, rcMonths, p, l);
  }
};

}  // namespace

TEST(DatePickerWndTest, PaintsThroughTheBorderAndHeaderOperationsRowFirst) {
  auto* pPainter = new DatePickerRecordingPainter;
  g_PaintManager.SelectPainter(pPainter);
  {
    // A 3 x 2 grid tells the row from the column.
    PickerHost host(Picker::DPS_DEFAULT | Picker::DPS_BUTTON_NONE, 3, 2);
    testing_support::DibSurface surface(700, 500);
    pPainter->headers.clear();
    pPainter->borders.clear();
    pPainter->nButtons = pPainter->nSeparators = pPainter->nBackgrounds = 0;
    host.picker.SendMessage(WM_PRINTCLIENT, WPARAM(surface.dc()), PRF_CLIENT);
    ASSERT_EQ(6u, pPainter->headers.size());
    for (const auto& header : pPainter->headers) {
      const Picker::MONTH_INFO* pMonth = host.picker.FindMonth(header.row, header.column);
      ASSERT_NE(nullptr, pMonth) << header.row << ", " << header.column;
      EXPECT_EQ(pMonth->GetHeaderRect(), header.rc) << header.row << ", " << header.column;
    }
    EXPECT_EQ(1, pPainter->headers[3].row);
    EXPECT_EQ(0, pPainter->headers[3].column);
    ASSERT_EQ(1u, pPainter->borders.size());
    EXPECT_EQ(host.picker.m_rcContent, pPainter->borders[0]);
    EXPECT_EQ(2, pPainter->nButtons);
    EXPECT_EQ(1, pPainter->nSeparators);
    EXPECT_EQ(1, pPainter->nBackgrounds);

    // Without header bands and without the painted border neither is asked.
    host.picker.ModifyDatePickerStyle(Picker::DPS_BORDER_3D, Picker::DPS_NO_HEADER_BACKGROUND,
                                      false);
    pPainter->headers.clear();
    pPainter->borders.clear();
    host.picker.SendMessage(WM_PRINTCLIENT, WPARAM(surface.dc()), PRF_CLIENT);
    EXPECT_TRUE(pPainter->headers.empty());
    EXPECT_TRUE(pPainter->borders.empty());
  }
  g_PaintManager.SelectPainter(NULL);
}
