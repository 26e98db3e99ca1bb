#pragma once
// A host window with one calendar child for the window tests: it records the
// selection records and cancel-mode messages it gets, and finds day cells
// and the calendar's parts on the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerTestSupport.h"
#include "tests/support/TestSupport.h"
#include "uilib/pickers/CExtDatePickerWnd.h"

namespace picker_test {

using testing_support::TestWindow;

typedef CExtDatePickerWnd Picker;

// Counts the scroll steps it is asked for.
class CountingPicker : public Picker {
 public:
  int m_nScrollCalls = 0;
  std::vector<UINT> m_vecKeys;  // keys the picker was given
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override {
    m_vecKeys.push_back(nChar);
    Picker::OnKeyDown(nChar, nRepCnt, nFlags);
  }
  void ScrollMonths(int nCount, bool bAutoRepeat) override {
    ++m_nScrollCalls;
    Picker::ScrollMonths(nCount, bAutoRepeat);
  }
};

struct Record {
  std::string begin, end;
  bool bFinal, bClose;
  LPARAM lParam;
};

// A host window with one picker child; it records the selection records
// and the cancel-mode messages it gets.
struct PickerHost {
  std::vector<Record> records;
  int nCancelMode = 0;
  TestWindow window{RECT{60, 60, 760, 560},
                    [this](HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
                      if (msg == Picker::g_nMsgSelectionNotification) {
                        auto* p = reinterpret_cast<Picker::SELECTION_NOTIFICATION*>(wp);
                        records.push_back({DateText(p->m_dtBegin), DateText(p->m_dtEnd),
                                           p->IsFinal(), p->IsClose(), lp});
                        *result = 0;
                        return true;
                      }
                      if (msg == WM_CANCELMODE) ++nCancelMode;
                      return false;
                    },
                    WS_POPUP | WS_VISIBLE};
  CountingPicker picker;

  explicit PickerHost(DWORD dwPickerStyle = Picker::DPS_DEFAULT, int nAcross = 1, int nDown = 1,
                      DWORD dwWindowStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP) {
    window.ShowAndWait();
    EXPECT_TRUE(picker.Create(CWnd::FromHandle(window.hwnd()), CRect(10, 10, 690, 490),
                              UINT(-1), nAcross, nDown, nAcross, nDown, dwWindowStyle,
                              dwPickerStyle));
    picker.SetCurrentMonth(2024, 1, 1, true);
    picker.m_lParamCookie = 0x37;
  }

  POINT Screen(CPoint pt) {
    picker.ClientToScreen(&pt);
    return pt;
  }
  // The screen centre of a date's cell in its own month.
  POINT DayPoint(const COleDateTime& dt) {
    for (int i = 0; i < picker.GetMonthCount(); ++i) {
      const Picker::MONTH_INFO& month = *picker.GetMonthAt(i);
      if (month.m_nMonth != dt.GetMonth() || month.m_nYear != dt.GetYear()) continue;
      for (const auto& cell : month.m_arrDays)
        if (DateText(cell.m_dt) == DateText(dt)) return Screen(cell.m_rcCell.CenterPoint());
    }
    ADD_FAILURE() << "no cell for " << DateText(dt);
    return POINT{0, 0};
  }
  std::string Selection() {
    COleDateTime b, e;
    picker.GetSelection(b, e);
    return DateText(b) + ".." + DateText(e);
  }
  const Record* LastFinal() {
    for (auto it = records.rbegin(); it != records.rend(); ++it)
      if (it->bFinal) return &*it;
    return nullptr;
  }
};

}  // namespace picker_test
