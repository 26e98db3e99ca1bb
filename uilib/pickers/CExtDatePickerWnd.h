#pragma once
// CExtDatePickerWnd: the month calendar. A grid of whole months, each a
// header band with the month name and year, a row of day initials and six
// weeks of day cells, with optional Today and None buttons below the grid.
//
// This header holds:
//   CExtDatePickerWnd                         the calendar window
//   CExtDatePickerWnd::MONTH_INFO             one month of the grid (42 cells)
//   CExtDatePickerWnd::MONTH_INFO::DATE_INFO  one day cell
//   CExtDatePickerWnd::SELECTION_NOTIFICATION the record sent to the host
//
// The model (metrics, layout, months, hit testing, locale texts) works
// without a window: CalcLayout lays out any client rectangle and
// RebuildMonths fills the months from it, so it is testable as plain data.
// Dates are COleDateTime values of which only the date part counts.

#include "classlib/COleDateTime.h"
#include "classlib/CArray.h"
#include "classlib/CRect.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"
#include "uilib/foundation/CExtPmBridge.h"

class CDC;
class CExtPaintManager;

class CExtDatePickerWnd : public CWnd,
                          public CExtMouseCaptureSink,
                          public CExtPmBridge {
  DECLARE_DYNCREATE(CExtDatePickerWnd)

 public:
  static const char* const g_lpszClassName;  // "Vantrex-DatePickerWnd"
  // Sent to the notification target with a SELECTION_NOTIFICATION* as
  // WPARAM and the picker's cookie as LPARAM.
  static const UINT g_nMsgSelectionNotification;

  enum DATE_PICKER_STYLE : DWORD {
    DPS_BORDER = 0x0001,
    DPS_BORDER_3D = 0x0002,
    DPS_BUTTON_TODAY = 0x0004,
    DPS_BUTTON_NONE = 0x0008,
    DPS_BUTTON_SEPARATOR = 0x0010,
    DPS_BOLD_CAPTION = 0x0020,
    DPS_BOLD_HEADER_POPUP = 0x0040,
    DPS_BOLD_DAY_NAMES = 0x0080,
    DPS_BOLD_DAYS = 0x0100,
    DPS_SHOW_OUTSIDE_DAYS = 0x0200,
    DPS_OUTSIDE_DAYS_AT_ENDS = 0x0400,
    DPS_MARK_TODAY = 0x0800,
    DPS_HEADER_POPUP_SHADOW = 0x1000,
    DPS_MULTIPLE_SELECTION = 0x2000,
    DPS_AUTO_GRID = 0x4000,
    DPS_NO_HEADER_BACKGROUND = 0x8000,
    DPS_CENTER_HORZ = 0x10000,
    DPS_CENTER_VERT = 0x20000,
    DPS_DEFAULT = 0x1E17,
  };

  enum HIT_CODE : int {
    DPHT_NOWHERE = 0,
    DPHT_BUTTON_NONE = 1,
    DPHT_BUTTON_TODAY = 2,
    DPHT_MONTH = 3,
    DPHT_SCROLL_PREV = 4,
    DPHT_SCROLL_NEXT = 5,
    DPHT_CAPTION = 6,
    DPHT_DAY_NAMES = 7,
    DPHT_DAY = 8,
  };

  enum TRACKING_STATE : int {
    TS_NONE = 0,
    TS_SCROLL_PREV = 1,
    TS_SCROLL_NEXT = 2,
    TS_BUTTON_NONE = 3,
    TS_BUTTON_TODAY = 4,
    TS_SELECTING = 5,
  };

  // State flag bits.
  enum : BYTE {
    STATE_CREATED = 0x1,
    STATE_IN_CANCEL_MODE = 0x2,
    STATE_IN_LAYOUT = 0x4,
    STATE_HOVER_TODAY = 0x8,
    STATE_HOVER_NONE = 0x10,
  };
  // Option bit: the object deletes itself after its window is destroyed.
  enum : BYTE { OPTION_AUTO_DELETE = 0x1 };

  // Button numbers of GetButtonText and PaintFooterButton.
  enum : int { BUTTON_NONE = 1, BUTTON_TODAY = 2 };

  class MONTH_INFO : public CObject {
   public:
    class DATE_INFO : public CObject {
     public:
      DATE_INFO();
      void Paint(CDC& dc, bool bShowOutside, bool bMarkToday) const;

      CRect m_rcCell;
      COleDateTime m_dt;  // null when the cell shows nothing
      CExtDatePickerWnd* m_pPicker;
      MONTH_INFO* m_pMonth;
    };

    // Fills the 42 cells and lays the month out inside rcBounds.
    MONTH_INFO(int nRow, int nColumn, int nMonth, int nYear, const RECT& rcBounds,
               CExtDatePickerWnd* pPicker);

    void RecalcLayout();
    void Paint(CDC& dc) const;
    HIT_CODE HitTest(POINT pt, COleDateTime* pDate) const;
    const DATE_INFO* CellFromPoint(POINT pt) const;
    // The 1st of the month at 01:01:01.
    COleDateTime GetFirstDayDate() const;
    const CRect& GetHeaderRect() const { return m_rcHeader; }

    DATE_INFO m_arrDays[42];
    int m_nMonth;
    int m_nYear;
    CRect m_rcScrollPrev;
    CRect m_rcScrollNext;
    CRect m_rcCaption;
    CRect m_rcHeader;
    CRect m_rcHeaderInner;
    CRect m_rcDaysArea;
    CRect m_rcDayNames;
    CExtDatePickerWnd* m_pPicker;
    int m_nRow;
    int m_nColumn;
    CRect m_rcBounds;
  };

  struct SELECTION_NOTIFICATION {
    SELECTION_NOTIFICATION(COleDateTime* pSelectionOut, const CExtDatePickerWnd& picker,
                           bool bFinal, bool bClose);
    // Copies a final selection to the out pointer, sends the record to
    // hWndTarget and, when final and close, cancels the sender's parent's mode.
    void Send(HWND hWndTarget) const;

    enum : BYTE { FLAG_FINAL = 0x1, FLAG_CLOSE = 0x2 };
    bool IsFinal() const { return (m_nFlags & FLAG_FINAL) != 0; }
    bool IsClose() const { return (m_nFlags & FLAG_CLOSE) != 0; }

    COleDateTime m_dtBegin;
    COleDateTime m_dtEnd;
    HWND m_hWndSender;
    LPARAM m_lParamCookie;
    BYTE m_nFlags;
    COleDateTime* m_pSelectionOut;
  };

  // Calendar arithmetic near the ends of the range: the year to compute a
  // month in (see the source for why early years move by 400).
  static int ShiftedYear(int nYear);
  // The first character of a text in a code page (0 = the system's): its
  // lead and trail byte when the first byte leads a double-byte character.
  static CString FirstCharacter(LPCSTR lpszText, UINT nCodePage = 0);
  // The code page GetDayName reads its names in; 0 = the system's. Lets
  // tests pin a double-byte code page.
  static UINT g_nCodePageOverride;

// Construction
  CExtDatePickerWnd();
  ~CExtDatePickerWnd() override;
  static bool RegisterDatePickerWndClass();

// Overrideables, in slot order
  virtual bool Create(CWnd* pParentWnd, const RECT& rcWnd, UINT nDlgCtrlID = UINT(-1),
                      int nMinAcross = 1, int nMinDown = 1, int nMaxAcross = 1,
                      int nMaxDown = 1,
                      DWORD dwWindowStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                      DWORD dwDatePickerStyle = DPS_DEFAULT,
                      CCreateContext* pContext = NULL);
  virtual DWORD GetDatePickerStyle() const;
  virtual DWORD ModifyDatePickerStyle(DWORD dwRemove, DWORD dwAdd = 0, bool bRedraw = true);
  virtual void RefreshView(bool bLayout = true, bool bMonths = true, bool bRedraw = true);
  virtual bool IsDateSelected(const COleDateTime& dt) const;
  virtual bool EnsureDateVisible(const COleDateTime& dt, bool bRedraw = true);
  virtual void SetSelection(const COleDateTime& dtBegin, const COleDateTime& dtEnd,
                            bool bNormalize = false, bool bRedraw = true);
  virtual void GetSelection(COleDateTime& dtBegin, COleDateTime& dtEnd) const;
  virtual void GetDisplayedRange(COleDateTime& dtBegin, COleDateTime& dtEnd) const;
  virtual void SetCurrentMonth(const COleDateTime& dt, bool bRedraw = true);
  virtual void SetCurrentMonth(int nYear, int nMonth, int nDay, bool bRedraw = true);
  virtual COleDateTime GetCurrentMonth() const;
  virtual void SetMonthGridLimits(int nMinAcross, int nMinDown, int nMaxAcross, int nMaxDown,
                                  bool bRedraw = true);
  virtual void GetMonthGridLimits(SIZE* pMin, SIZE* pMax, SIZE* pCurrent) const;
  virtual void GetMonthName(CString& strOut, int nMonth, bool bUpper) const;
  virtual int GetFirstDayOfWeek() const;
  virtual void GetDayName(CString& strOut, int nDay, bool bUpper) const;
  virtual COleDateTime GetToday() const;
  virtual HWND GetNotifyTarget() const;
  virtual void PaintTodayMarker(CDC& dc, bool bShowOutside, bool bMarkToday, bool bOutside,
                                bool bToday, const RECT& rcCell, const COleDateTime& dt,
                                bool bSelected) const;
  virtual void PaintDayCell(CDC& dc, bool bShowOutside, bool bMarkToday, bool bOutside,
                            bool bToday, const RECT& rcCell, const COleDateTime& dt,
                            bool bSelected) const;
  virtual void PaintSeparator(CDC& dc, const RECT& rc) const;
  virtual void GetButtonText(CString& strOut, int nButton) const;
  virtual void PaintFooterButton(CDC& dc, const RECT& rc, int nButton, LPCTSTR lpszText,
                                 bool bFlat, bool bDrawBorder, bool bPushed,
                                 bool bHover) const;
  virtual void PaintHeaderBackground(int nColumn, int nRow, CDC& dc, int nYear, int nMonth,
                                     const RECT& rcHeader, const RECT& rcHeaderInner,
                                     const RECT& rcCaption, const RECT& rcScrollPrev,
                                     const RECT& rcScrollNext) const;
  virtual void PaintMonthHeader(int nColumn, int nRow, CDC& dc, int nYear, int nMonth,
                                const RECT& rcHeader, const RECT& rcHeaderInner,
                                const RECT& rcCaption, const RECT& rcScrollPrev,
                                const RECT& rcScrollNext) const;
  virtual void PaintDayNames(int nYear, int nMonth, CDC& dc, const RECT& rcRow) const;
  virtual void PaintPicker(CDC& dc, const RECT& rcClient) const;
  virtual void PaintBackground(CDC& dc, const RECT& rcClient) const;
  virtual void PaintBorder(CDC& dc, const RECT& rcContent) const;
  virtual CRect GetBorderSizes() const;
  virtual HFONT GetHeaderPopupFont() const;
  virtual HFONT GetDayCellFont(const COleDateTime& dt) const;
  virtual HFONT GetMonthCaptionFont(int nYear, int nMonth) const;
  virtual HFONT GetDayNamesFont() const;
  virtual int GetDayGridIndent() const;
  virtual CSize GetDayCellSize() const;
  virtual CSize GetPushButtonSize() const;
  virtual CSize GetScrollArrowSize() const;
  virtual int GetMonthHeaderHeight() const;
  virtual int GetDayNamesHeight() const;
  virtual int GetButtonAreaHeight() const;
  virtual CSize GetMonthSize() const;
  virtual void MeasureMetrics(CDC& dc, SIZE* pMonth, SIZE* pDayCell, SIZE* pPushButton,
                              SIZE* pScrollArrow, int* pHeaderHeight, int* pButtonAreaHeight,
                              int* pDayNamesHeight, int* pDayGridIndent) const;
  virtual SIZE* CalcSizeForGrid(SIZE* pSize, const SIZE& sizeGrid);
  virtual void ScrollMonths(int nCount, bool bAutoRepeat);

// Operations
  void UpdateMetrics();
  // Lays the picker out in a client rectangle; RecalcLayout passes the
  // window's. Works without a window.
  void CalcLayout(const RECT& rcClient);
  void RecalcLayout();
  void RebuildMonths();
  void ClearSelection(bool bRedraw = true);
  HIT_CODE HitTest(POINT ptClient, COleDateTime* pDate = NULL) const;
  MONTH_INFO* MonthFromPoint(POINT pt) const;
  MONTH_INFO* FindMonth(int nRow, int nColumn) const;
  int GetMonthCount() const { return int(m_arrMonths.GetSize()); }
  MONTH_INFO* GetMonthAt(int nIndex) const { return m_arrMonths[nIndex]; }
  // Whether a footer button is shown (either style bit).
  bool HasFooterButtons() const;
  bool HasWindowStyle(DWORD dwStyle) const;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

// Attributes (the host sets the cookie, target, out pointer and options)
  int m_nTrackingState;
  DWORD m_dwDatePickerStyle;
  CSize m_sizeMonthGridMin;
  CSize m_sizeMonthGridCurrent;
  CSize m_sizeMonthGridMax;
  CRect m_rcContent;
  CRect m_rcMonthArea;
  CRect m_rcButtonNone;
  CRect m_rcButtonToday;
  CTypedPtrArray<CPtrArray, MONTH_INFO*> m_arrMonths;
  COleDateTime m_dtCurrent;
  COleDateTime m_dtSelBegin;
  COleDateTime m_dtSelEnd;
  COleDateTime m_dtDisplayedBegin;
  COleDateTime m_dtDisplayedEnd;
  BYTE m_nStateFlags;
  CSize m_sizeMonth;
  CSize m_sizeDayCell;
  CSize m_sizePushButton;
  CSize m_sizeScrollArrow;
  int m_nMonthHeaderHeight;
  int m_nButtonAreaHeight;
  int m_nDayNamesHeight;
  int m_nDayGridIndent;
  LPARAM m_lParamCookie;
  HWND m_hWndNotificationTarget;
  COleDateTime* m_pExternalSelectionInfo;
  BYTE m_nOptions;

// CWnd overrides
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

// Implementation
 protected:
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void DeleteMonths();
  void HandleSystemChange(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  void OnCancelMode();
  virtual bool HandleLeftButton(CPoint pt, bool bDown, bool bLeft, UINT nFlags);
  virtual void HandleMouseMove(CPoint pt, UINT nFlags);
  virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  // Runs the month list over the clicked month until it closes.
  void TrackHeaderPopup(MONTH_INFO* pMonth);
  void SendSelectionNotification(bool bFinal, bool bClose) const;
  // The last month of a grid whose first month is (nYear, nMonth) lies
  // after December 9999.
  bool GridRunsPastEnd(int nYear, int nMonth) const;
};
