#pragma once
// The drop-down calendar of date fields, date cells and date-time editors:
//   CExtPopupDatePickerMenuWnd   a control popup whose control is a calendar
//   CExtPopupInplaceDatePicker   the calendar adapted to live in it
//
// The popup sizes itself from the calendar's size for its month grid, with
// no margins; the calendar's selection records go to the popup's selection
// callback or, when it has none or it declines, on to the popup's command
// receiver. A final selection closes the popup (the calendar cancels its
// parent's mode). The mouse reaches the calendar and its month list
// directly; the wheel, once the receiver has seen it, is used up (the
// calendar does not scroll by it).

#include "uilib/pickers/CExtDatePickerWnd.h"
#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

class CExtPopupInplaceDatePicker;

class CExtPopupDatePickerMenuWnd : public CExtPopupControlMenuWnd {
  DECLARE_DYNCREATE(CExtPopupDatePickerMenuWnd)

 public:
  // (record, cookie) -> handled
  typedef bool (*PFN_SELECTION)(const CExtDatePickerWnd::SELECTION_NOTIFICATION* pRecord,
                                LPVOID pCookie);
  // (calendar, cookie) -> handled
  typedef bool (*PFN_INIT)(CExtPopupInplaceDatePicker* pPicker, LPVOID pCookie);

  CExtPopupDatePickerMenuWnd(LPARAM lParamCookie = 0, int nMonthsAcross = 1, int nMonthsDown = 1,
                             DWORD dwWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                             DWORD dwDatePickerStyle = CExtDatePickerWnd::DPS_DEFAULT);
  ~CExtPopupDatePickerMenuWnd() override;

// Attributes
  COleDateTime* m_pExternalSelectionInfo;
  LPARAM m_lParamCookie;
  CSize m_sizeMonthGrid;
  DWORD m_dwWindowStyle;
  DWORD m_dwDatePickerStyle;
  PFN_SELECTION m_pfnSelection;
  LPVOID m_pSelectionCookie;
  PFN_INIT m_pfnInit;
  LPVOID m_pInitCookie;

  // The calendar while the popup shows, else NULL.
  CExtPopupInplaceDatePicker* GetPicker() const;

// CExtPopupControlMenuWnd overrides
  HWND CreateInnerControl(const RECT* prcControl) override;
  void GetContentMargins(RECT& rcMargins) const override;
  bool OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS, bool& bNoEat) override;
  bool OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat) override;
  bool OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The cursor is over the calendar's month list.
  static bool IsOverMonthList(INT x, INT y, HWND hWndPopup);
};

class CExtPopupInplaceDatePicker : public CExtDatePickerWnd {
  DECLARE_DYNCREATE(CExtPopupInplaceDatePicker)

 public:
  // Sent to the popup's command receiver when the calendar's window is made
  // and no init callback took it: WPARAM the calendar, LPARAM the cookie.
  static const UINT g_nMsgPopupDatePickerInitContent;

  CExtPopupInplaceDatePicker();

  CExtPopupDatePickerMenuWnd::PFN_INIT m_pfnInit;
  LPVOID m_pInitCookie;
  CExtPopupDatePickerMenuWnd::PFN_SELECTION m_pfnSelection;
  LPVOID m_pSelectionCookie;
  LPARAM m_lParamNotificationCookie;
  // Where the init message goes.
  HWND m_hWndInitTarget;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};
