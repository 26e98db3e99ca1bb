#pragma once
// CExtDurationWnd: a masked editor for a time span. One window shows a row
// of fields (days, hours, minutes, seconds) between literal texts; the
// fields are edited with digits, arrows, the wheel and an embedded spin
// button, never through a caret. It is also the base of the date-time
// editor (CExtDateTimeWnd), which reuses the item list, layout, painting,
// focus movement and the two-stage change notification with other fields.
//
// This header holds:
//   CExtDurationWnd                      the editor
//   CExtDurationWnd::ITEM_INFO           one field or literal
//   CExtDurationWnd::CHANGE_NOTIFICATION the record sent to the host
//   CExtDurationWnd::CExtSpinButton      the child spin button (id 291)
//   CExtDurationWnd::CExtDropDownButton  the child drop-down button (id 292)

#include "classlib/COleDateTime.h"
#include "classlib/CArray.h"
#include "classlib/CRect.h"
#include "classlib/CWnd.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtSpinWnd.h"
#include "uilib/foundation/CExtPmBridge.h"

class CDC;

class CExtDurationWnd : public CWnd, public CExtPmBridge {
  DECLARE_DYNCREATE(CExtDurationWnd)

 public:
  static const char* const g_lpszClassName;  // "Vantrex-DurationWnd"
  // Sent twice per change to the notification target with a
  // CHANGE_NOTIFICATION* as WPARAM and the cookie as LPARAM; a negative
  // answer to the first stage vetoes the change.
  static const UINT g_nMsgChangingNotification;

  enum : UINT { ID_SPIN_BUTTON = 291, ID_DROPDOWN_BUTTON = 292 };

  // Bits of m_nFlags; the DWS_ ones are the editor's options.
  enum : BYTE {
    FLAG_CREATED = 0x01,
    FLAG_ITEMS_BUILT = 0x02,
    FLAG_IN_LAYOUT = 0x04,
    DWS_SPIN_BUTTON = 0x08,
    DWS_DROPDOWN_BUTTON = 0x10,
    DWS_CARRY_OVER = 0x20,
    DWS_READ_ONLY = 0x40,
  };
  enum : BYTE { OPTION_AUTO_DELETE = 0x1 };
  enum ALIGNMENT : int { ALIGN_LEFT = 0, ALIGN_RIGHT = 1, ALIGN_CENTER = 2 };

  enum ITEM_TYPE : int {
    IT_LITERAL = 0,
    IT_YEAR = 1,
    IT_MONTH = 2,
    IT_DAY = 3,
    IT_HOUR = 4,
    IT_MINUTE = 5,
    IT_SECOND = 6,
    IT_DESIGNATOR = 7,
  };

  // The largest span the editor holds, in days.
  static const LONGLONG g_nMaxDays = 3615897;

  class ITEM_INFO {
   public:
    enum : BYTE { FLAG_VISIBLE = 0x1, FLAG_BEFORE_FIELD = 0x2 };

    ITEM_INFO(ITEM_TYPE eType, LPCTSTR lpszLiteral = NULL);
    bool IsVisible() const { return (m_nFlags & FLAG_VISIBLE) != 0; }
    bool IsField() const { return m_eType != IT_LITERAL; }

    ITEM_TYPE m_eType;
    CString m_strLiteral;
    int m_nValue;
    CRect m_rcItem;
    BYTE m_nFlags;
    // The literals attached to a field (not owned).
    CArray<ITEM_INFO*, ITEM_INFO*> m_arrLiterals;
  };

  // The change record. The values are days as doubles with a status, so
  // that the same record carries spans here and dates in the date-time
  // editor.
  struct CHANGE_NOTIFICATION {
    enum : BYTE { STAGE_CHANGING = 0, STAGE_CHANGED = 1 };
    BYTE m_nStage;
    LPARAM m_lParamCookie;
    double m_dOld;
    int m_nOldStatus;
    double m_dNew;
    int m_nNewStatus;

    CHANGE_NOTIFICATION(BYTE nStage, LPARAM lParamCookie, const COleDateTimeSpan& spanOld,
                        const COleDateTimeSpan& spanNew);
    CHANGE_NOTIFICATION(BYTE nStage, LPARAM lParamCookie, const COleDateTime& dtOld,
                        const COleDateTime& dtNew);
    COleDateTimeSpan GetOldSpan() const;
    COleDateTimeSpan GetNewSpan() const;
    COleDateTime GetOldDate() const;
    COleDateTime GetNewDate() const;
  };

  // The spin button: a one-pixel frame and the editor's background.
  class CExtSpinButton : public CExtSpinWnd {
   public:
    COLORREF GetBackgroundColor() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  };
  // The drop-down button: a one-pixel frame, the editor's background and a
  // downward spin half.
  class CExtDropDownButton : public CExtButton {
   public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

   protected:
    void PaintDropDown(CDC& dc);
  };

// Construction
  CExtDurationWnd();
  ~CExtDurationWnd() override;
  static bool RegisterDurationWndClass();

// Overrideables, in slot order
  virtual bool Create(CWnd* pParentWnd, const RECT& rcWnd, UINT nDlgCtrlID = UINT(-1),
                      DWORD dwWindowStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                      CCreateContext* pContext = NULL);
  virtual bool IsSpinButtonShown() const;
  virtual bool IsDropDownButtonShown() const;
  virtual ITEM_INFO* CreateYearField(LPCTSTR lpszBefore = NULL, LPCTSTR lpszAfter = NULL);
  virtual ITEM_INFO* CreateMonthField(LPCTSTR lpszBefore = NULL, LPCTSTR lpszAfter = NULL);
  virtual ITEM_INFO* CreateDayField(LPCTSTR lpszBefore = NULL, LPCTSTR lpszAfter = NULL);
  virtual ITEM_INFO* CreateHourField(LPCTSTR lpszBefore = NULL, LPCTSTR lpszAfter = NULL);
  virtual ITEM_INFO* CreateMinuteField(LPCTSTR lpszBefore = NULL, LPCTSTR lpszAfter = NULL);
  virtual ITEM_INFO* CreateSecondField(LPCTSTR lpszBefore = NULL, LPCTSTR lpszAfter = NULL);
  virtual ITEM_INFO* CreateDesignatorField(LPCTSTR lpszBefore = NULL, LPCTSTR lpszAfter = NULL);
  virtual void StepFocusedField(int nDelta);
  virtual void SetValueStatus(int nStatus);
  virtual int GetValueStatus() const;
  virtual bool EnsureFieldsCreated();
  virtual void RecalcLayout();
  virtual void SyncFieldsFromValue();
  virtual void BuildFields();
  virtual void UpdateSpinButton();
  virtual void UpdateDropDownButton();
  virtual void UpdateLiteralVisibility(ITEM_INFO* pLiteral);
  virtual void PaintEditor(CDC& dc, const RECT& rcClient);
  virtual void PaintBackground(CDC& dc, const RECT& rcClient);
  virtual void PaintBorder(CDC& dc, const RECT& rcClient);
  virtual CSize GetBorderSize() const;
  virtual int GetSpinButtonWidth() const;
  virtual int GetDropDownButtonWidth() const;
  virtual CRect GetTextMargins(const ITEM_INFO* pItem) const;
  // The room left between neighbouring items: cx across the row; cy is
  // there for overriders (the fields stand in one row).
  virtual void GetFieldSpacing(SIZE& sizeSpacing) const;
  virtual CString GetItemText(const ITEM_INFO* pItem) const;
  virtual CString GetLocaleTimeSeparator() const;
  virtual CString GetLocaleDateSeparator() const;
  virtual CString GetLocaleTimeLeadingZero() const;
  virtual CString GetLocaleDayLeadingZero() const;
  virtual CString GetLocaleMonthLeadingZero() const;
  virtual CString GetLocaleCentury() const;
  virtual CString GetLocaleAmDesignator() const;
  virtual CString GetLocalePmDesignator() const;
  virtual CString GetLocaleDesignatorPosition() const;
  virtual COLORREF GetItemBackColor(const ITEM_INFO* pItem) const;
  virtual COLORREF GetItemTextColor(const ITEM_INFO* pItem) const;
  virtual void CreateSpinButton();
  virtual void CreateDropDownButton();
  virtual HFONT GetEditorFont() const;
  virtual void SetFocusedField(ITEM_INFO* pItem);
  virtual void OnFieldFocusChanged();
  virtual void OnFieldInputEnd();
  virtual bool FocusNextField(ITEM_INFO* pItem);
  virtual CSize GetFieldsExtent() const;
  virtual bool NotifyChanging(const COleDateTimeSpan& spanOld, const COleDateTimeSpan& spanNew);
  virtual bool NotifyChanged(const COleDateTimeSpan& spanOld, const COleDateTimeSpan& spanNew);
  virtual void OnFieldKey(int nDigit);
  virtual bool OpenDropDown();
  virtual HWND GetNotifyTarget() const;

// Operations
  void SetReadOnly(bool bReadOnly = true);
  bool IsReadOnly() const { return (m_nFlags & DWS_READ_ONLY) != 0; }
  void SetBackgroundColor(COLORREF clr);
  void SetTextColor(COLORREF clr);
  void SetAlignment(int nAlignment);
  void SetCarryOver(bool bCarryOver = true);
  bool IsCarryOver() const { return (m_nFlags & DWS_CARRY_OVER) != 0; }
  // The same under the name the grid's duration editor uses.
  void SetContinuousStep(bool bContinuous = true) { SetCarryOver(bContinuous); }
  void ShowField(ITEM_TYPE eType, bool bShow, bool bRedraw = true);
  void SetDuration(const COleDateTimeSpan& span);
  void SetDurationSeconds(long nSeconds);
  COleDateTimeSpan GetDuration() const { return m_duration; }
  void Refresh(bool bValues = true, bool bRedraw = true);
  ITEM_INFO* FindField(ITEM_TYPE eType) const;
  bool FocusPrevField(ITEM_INFO* pItem);
  bool FocusFirstField();
  bool FocusLastField();
  bool IsFirstEditableField(const ITEM_INFO* pItem) const;
  bool IsLastEditableField(const ITEM_INFO* pItem) const;
  ITEM_INFO* ItemFromPoint(POINT ptClient) const;
  int GetItemCount() const { return int(m_arrItems.GetSize()); }
  ITEM_INFO* GetItemAt(int nIndex) const { return m_arrItems[nIndex]; }
  ITEM_INFO* GetFocusedField() const { return m_pFocusedItem; }
  // The visible field that owns a literal, or the item itself for a field.
  ITEM_INFO* FieldOf(ITEM_INFO* pItem) const;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

// Attributes
  LPARAM m_lParamCookie;
  HWND m_hWndNotificationTarget;
  BYTE m_nFlags;
  CRect m_rcSpinButton;
  CExtSpinButton m_wndSpinButton;
  CRect m_rcDropDownButton;
  CExtDropDownButton m_wndDropDownButton;
  ITEM_INFO* m_pFocusedItem;
  ITEM_INFO* m_pInputItem;
  COleDateTimeSpan m_duration;
  CArray<ITEM_INFO*, ITEM_INFO*> m_arrItems;
  COLORREF m_clrBackground;
  COLORREF m_clrText;
  int m_nValueStatus;
  int m_nAlignment;
  BYTE m_nOptions;

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

// Implementation
 protected:
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void HandleSystemChange(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  // Appends a field with its literals to the item list.
  ITEM_INFO* AddField(ITEM_TYPE eType, LPCTSTR lpszBefore, LPCTSTR lpszAfter);
  void DeleteItems();
  CString QueryLocale(LCTYPE nType) const;
  // The duration in whole seconds, rounded half away from zero.
  LONGLONG GetTotalSeconds() const;
  // Stores a total of seconds; totals beyond the largest span are refused
  // (false) and change nothing.
  bool SetDurationTotalSeconds(LONGLONG nSeconds);
  // Seconds per unit of a duration field; 0 for other types.
  static LONGLONG UnitSeconds(ITEM_TYPE eType);
  // Puts text on the clipboard as CF_TEXT; reads it back.
  bool CopyTextToClipboard(const CString& strText);
  bool GetClipboardText(CString& strText);
  bool IsModifierDown(int nVirtKey) const { return (::GetKeyState(nVirtKey) & 0x8000) != 0; }
};
