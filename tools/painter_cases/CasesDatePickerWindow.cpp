// The month calendar as a whole, painted by the calendar itself through the
// installed painter: one month, a selected range with today marked, both
// footer buttons, bold texts, a 2 x 2 grid, and the month list. Neither needs a window
// to lay itself out and paint. The duration and date-time editors follow,
// laid out in windows of their own.

#include "tools/painter_cases/PainterCases.h"
#include "uilib/pickers/CExtDatePickerHeaderPopupWnd.h"
#include "uilib/pickers/CExtDatePickerWnd.h"
#include "uilib/pickers/CExtDateTimeWnd.h"
#include "uilib/pickers/CExtDurationWnd.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

// Today is pinned so that the sheets do not change from day to day.
class CGalleryDatePicker : public CExtDatePickerWnd {
 public:
  COleDateTime GetToday() const override { return COleDateTime(2024, 6, 12, 9, 30, 0); }
};

void PaintCalendar(const Paint& p, int nAcross, int nDown, DWORD dwStyle, bool bRange) {
  CGalleryDatePicker picker;
  picker.m_dwDatePickerStyle = dwStyle;
  picker.SetMonthGridLimits(nAcross, nDown, nAcross, nDown, false);
  picker.UpdateMetrics();
  picker.m_dtCurrent = COleDateTime(2024, 6, 1, 0, 0, 0);
  if (bRange) {
    picker.m_dtSelBegin = COleDateTime(2024, 6, 17, 0, 0, 0);
    picker.m_dtSelEnd = COleDateTime(2024, 6, 21, 0, 0, 0);
  }
  picker.CalcLayout(p.rc);
  picker.RebuildMonths();
  picker.PaintPicker(p.dc, p.rc);
}

}  // namespace

PAINTER_CASES(DatePickerWindow) {
  typedef CExtDatePickerWnd P;
  AddCase({"Date picker", "month calendar", "CExtDatePickerWnd::PaintPicker",
           {"one month", "range, today", "Today and None", "bold, no bands"}, CSize(170, 180),
           [](const Paint& p) {
             switch (p.nState) {
               case 0:
                 PaintCalendar(p, 1, 1, P::DPS_DEFAULT, false);
                 break;
               case 1:
                 PaintCalendar(p, 1, 1, P::DPS_DEFAULT | P::DPS_MULTIPLE_SELECTION, true);
                 break;
               case 2:
                 PaintCalendar(p, 1, 1, P::DPS_DEFAULT | P::DPS_BUTTON_NONE, true);
                 break;
               default:
                 PaintCalendar(p, 1, 1,
                               (P::DPS_DEFAULT | P::DPS_BOLD_CAPTION | P::DPS_BOLD_DAY_NAMES |
                                P::DPS_BOLD_DAYS | P::DPS_NO_HEADER_BACKGROUND) &
                                   ~DWORD(P::DPS_BORDER_3D),
                               false);
                 break;
             }
           }});
  AddCase({"Date picker", "month calendar, 2 x 2 grid", "CExtDatePickerWnd::PaintPicker",
           {"selected range"}, CSize(330, 330), [](const Paint& p) {
             PaintCalendar(p, 2, 2, P::DPS_DEFAULT | P::DPS_MULTIPLE_SELECTION, true);
           }});
}

PAINTER_CASES(DatePickerMonthList) {
  AddCase({"Date picker", "month list", "CExtDatePickerHeaderPopupWnd::PaintList",
           {"June 2024, July chosen", "January 100"}, CSize(130, 120), [](const Paint& p) {
             CGalleryDatePicker picker;
             CExtDatePickerHeaderPopupWnd list(&picker, false);
             const bool bStart = p.nState == 1;
             list.SetDisplayedMonth(bStart ? 1 : 6, bStart ? 100 : 2024);
             if (!bStart) {
               list.m_nSelectedMonth = 7;
               list.m_nSelectedYear = 2024;
             }
             // The list's one-pixel black frame, as its non-client area paints it.
             CRect rcFrame(p.rc.left, p.rc.top, p.rc.left + list.m_nItemWidth + 2,
                           p.rc.top + 7 * list.m_nItemHeight + 2);
             p.dc.FillSolidRect(&rcFrame, RGB(0, 0, 0));
             rcFrame.DeflateRect(1, 1);
             list.PaintList(p.dc, rcFrame);
           }});
}

namespace {

// The field editors need a window to lay out their fields and buttons and to
// hold the focus: one shown host far off the screen carries them.
struct EditorWindows {
  HWND hHost = NULL;
  CExtDurationWnd duration, durationReadOnly;
  CExtDateTimeWnd dateTime, dateTimeDisabled;
  EditorWindows() {
    hHost = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, -4000, -4000, 400, 200,
                              NULL, NULL, ::GetModuleHandleA(NULL), NULL);
    if (hHost == NULL) return;
    ::ShowWindow(hHost, SW_SHOWNOACTIVATE);
    CWnd* pHost = CWnd::FromHandle(hHost);
    duration.Create(pHost, CRect(0, 0, 160, 22));
    duration.SetDuration(COleDateTimeSpan(2, 5, 30, 0));
    durationReadOnly.Create(pHost, CRect(0, 30, 160, 52));
    durationReadOnly.SetDuration(COleDateTimeSpan(0, 1, 2, 3));
    durationReadOnly.SetReadOnly(true);
    dateTime.Create(pHost, CRect(0, 60, 180, 82));
    dateTime.SetDateTime(COleDateTime(2024, 6, 19, 14, 45, 0));
    dateTimeDisabled.Create(pHost, CRect(0, 90, 180, 112));
    dateTimeDisabled.SetDateTime(COleDateTime(2024, 1, 2, 3, 4, 5));
    dateTimeDisabled.EnableWindow(FALSE);
  }
};

EditorWindows& Editors() {
  static EditorWindows* s_pEditors = new EditorWindows;  // lives as long as the program
  return *s_pEditors;
}

// Paints the editor and its spin and drop-down buttons at the cell, with the
// given field focused (none: no field and no focus).
void PaintFieldEditor(const Paint& p, CExtDurationWnd& editor, CExtDurationWnd::ITEM_TYPE eFocus,
                      bool bFocus) {
  if (editor.GetSafeHwnd() == NULL) return p.CouldNotMake("the field editor");
  if (bFocus) {
    editor.SetFocus();
    editor.SetFocusedField(editor.FindField(eFocus));
  } else {
    editor.SetFocusedField(NULL);
  }
  // A disabled editor draws every field disabled.
  if (!editor.IsWindowEnabled()) p.DisabledPart(p.rc);
  painter_cases::PaintAtWindowOrigin(p, editor.m_hWnd, [&](const CRect& rc) {
    editor.RecalcLayout();
    editor.PaintEditor(p.dc, rc);
    for (HWND hChild = ::GetWindow(editor.m_hWnd, GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
      if (!::IsWindowVisible(hChild)) continue;
      CRect rcChild;
      ::GetWindowRect(hChild, &rcChild);
      ::MapWindowPoints(NULL, editor.m_hWnd, reinterpret_cast<POINT*>(&rcChild), 2);
      HDC hDC = p.dc.GetSafeHdc();
      const int nSaved = ::SaveDC(hDC);
      ::OffsetViewportOrgEx(hDC, rcChild.left, rcChild.top, NULL);
      ::SendMessage(hChild, WM_PRINT, WPARAM(hDC), PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
      ::RestoreDC(hDC, nSaved);
      // The editor disables its buttons while it is read-only.
      if (!::IsWindowEnabled(hChild)) {
        rcChild.OffsetRect(p.rc.TopLeft());
        p.DisabledPart(rcChild);
      }
    }
  });
}

}  // namespace

PAINTER_CASES(DateTimeFieldEditors) {
  AddCase({"Date picker", "field editors", "CExtDurationWnd::PaintEditor",
           {"duration, hours focused", "date-time, day focused", "duration, read-only",
            "date-time, disabled"},
           CSize(180, 22), [](const Paint& p) {
             EditorWindows& w = Editors();
             switch (p.nState) {
               case 0:
                 PaintFieldEditor(p, w.duration, CExtDurationWnd::IT_HOUR, true);
                 break;
               case 1:
                 PaintFieldEditor(p, w.dateTime, CExtDurationWnd::IT_DAY, true);
                 break;
               case 2:
                 PaintFieldEditor(p, w.durationReadOnly, CExtDurationWnd::IT_DAY, false);
                 break;
               default:
                 PaintFieldEditor(p, w.dateTimeDisabled, CExtDurationWnd::IT_DAY, false);
                 break;
             }
           }});
}
