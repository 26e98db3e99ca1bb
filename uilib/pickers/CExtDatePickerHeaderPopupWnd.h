#pragma once
// CExtDatePickerHeaderPopupWnd: the month list that a press on a month
// caption of the calendar opens. Seven months centred on the clicked one;
// while the left button stays down the item under the cursor is
// highlighted, and holding the cursor above or below the list scrolls it
// month by month (timers 2 and 3), faster the farther away. Releasing over
// an item puts that month where the clicked month was. The calendar runs
// the list in a modal loop of its own (CExtDatePickerWnd::TrackHeaderPopup).
//
// The list casts a layered shadow when the system has layered windows;
// otherwise it paints its own shadow in its non-client area and is that
// much larger. The object deletes itself when its window is destroyed.

#include "classlib/CWnd.h"
#include "uilib/menus/CExtDropShadowPainter.h"
#include "uilib/menus/CExtShadowCtrl.h"

class CDC;
class CExtDatePickerWnd;

class CExtDatePickerHeaderPopupWnd : public CWnd {
  DECLARE_DYNAMIC(CExtDatePickerHeaderPopupWnd)

 public:
  enum : UINT_PTR { ID_TIMER_SCROLL_BACK = 2, ID_TIMER_SCROLL_ON = 3 };
  enum : BYTE { FLAG_TIMER_BACK = 0x1, FLAG_TIMER_ON = 0x2, FLAG_SHADOW = 0x4 };
  enum : int { SHADOW_SIZE = 3 };

  CExtDatePickerHeaderPopupWnd(CExtDatePickerWnd* pPicker, bool bShadow);
  ~CExtDatePickerHeaderPopupWnd() override;

// Operations
  void MeasureItems();
  // Creates the hidden list centred on a month header (screen coordinates),
  // owned by the picker. False when the window cannot be made (the object
  // then still exists and belongs to the caller).
  bool CreateOverHeader(const RECT& rcHeaderScreen);
  // The window size; without the painted shadow when asked.
  CSize GetPlacementSize(bool bWithoutShadow) const;
  // Months in 1-12 and years in 100-9999 are taken; others are ignored.
  void SetDisplayedMonth(int nMonth, int nYear);
  bool GetSelectedMonth(int& nMonth, int& nYear) const;
  // The item (0-6) under a client point, -1 for none.
  int ItemFromPoint(int x, int y) const;
  // Follows the cursor: highlights the item under it, or starts scrolling
  // when it is above or below the list.
  void TrackHover();
  // The painted shadow's size: 3 without layered windows, else 0.
  int GetPaintedShadowSize() const;
  // Paints the items into a client rectangle; needs no window.
  void PaintList(CDC& dc, const RECT& rcClient);

// Attributes
  int m_nWidth, m_nHeight;
  int m_nItemWidth, m_nItemHeight;
  int m_nDisplayedMonth, m_nDisplayedYear;
  int m_nSelectedMonth, m_nSelectedYear;
  int m_nItemCount;
  CExtDatePickerWnd* m_pPicker;
  CExtDropShadowPainter m_ShadowPainter;
  CExtShadowCtrl m_ShadowLayered;
  BYTE m_nFlags;
  int m_nTimerBackPeriod, m_nTimerOnPeriod;

// Implementation
 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  void OnNcPaint();
  void OnScrollTimer(UINT_PTR nIDEvent);
  // Starts (or restarts with a new period) one of the two scroll timers.
  void RunScrollTimer(UINT_PTR nIDEvent, int nPeriod);
  void StopScrollTimers();
  // The month and year of item i (may lie outside 100-9999).
  void ItemMonth(int i, int& nMonth, int& nYear) const;
};
