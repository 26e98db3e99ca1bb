#pragma once
// The library's combo boxes:
//   CExtComboBoxBase  the platform combo box with item records (several text
//                     cells per item, each with its own colours; the
//                     caller's item data kept in the record), text and
//                     background colours, a tool tip, the themed context
//                     menu of its edit part, auto-complete of typed text and
//                     the auto-complete popup list (CExtComboBoxAutoComplete.cpp)
//   CExtComboBox      adds the frame and drop-down button drawn by the
//                     painter, with hover and press states
//
// The platform control keeps the items, the selection and the drop-down
// list. Every item of a combo that keeps strings gets a record as its
// control item data; CB_GETITEMDATA and CB_SETITEMDATA read and write the
// caller's value inside it, so that callers see a plain combo box. Only
// records this combo made are ever read or freed as records: an item datum
// it did not make (set before the combo was subclassed, or any datum of a
// combo without strings) is the caller's value, whatever it looks like.

#include <set>

#include "classlib/CArray.h"
#include "classlib/CCommonControls.h"
#include "classlib/CGdiObject.h"
#include "classlib/CStdControls.h"
#include "classlib/CString.h"
#include "uilib/dialogs/CExtComboEditCtrlHook.h"
#include "uilib/foundation/CExtAnimation.h"
#include "uilib/foundation/CExtHookSink.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"

class CExtComboBoxFilterPopupListBox;

// CExtComboBoxBase --------------------------------------------------------------------

class CExtComboBoxBase : public CComboBox,
                         public CExtMouseCaptureSink,
                         public CExtHookSink,
                         public CExtAnimationSingleton {
  DECLARE_DYNCREATE(CExtComboBoxBase)

 public:
  // The record of one item: the caller's item data and the text cells, one
  // per column, which the record owns.
  class LB_ITEM {
   public:
    struct CELL {
      DWORD m_dwCellData = 0;
      COLORREF m_clrText = COLORREF(-1);  // -1: the default
      COLORREF m_clrBack = COLORREF(-1);  // -1: none
      CString m_strText;
    };

    explicit LB_ITEM(LPCTSTR lpszText = NULL, DWORD_PTR dwUserData = 0);
    ~LB_ITEM();
    LB_ITEM(const LB_ITEM&) = delete;
    LB_ITEM& operator=(const LB_ITEM&) = delete;

    DWORD_PTR m_dwUserData;

    INT_PTR GetCellCount() const { return m_arrCells.GetSize(); }
    // Null for an index out of range.
    CELL* GetCell(INT_PTR nIndex) const;
    // Appends a cell (a new column) and answers it.
    CELL* AddCell(LPCTSTR lpszText, COLORREF clrText = COLORREF(-1),
                  COLORREF clrBack = COLORREF(-1));
    void RemoveAllCells();

   private:
    CTypedPtrArray<CPtrArray, CELL*> m_arrCells;
  };

  CExtComboBoxBase();
  ~CExtComboBoxBase() override;

// Attributes
  bool m_bAutoComplete : 1;        // complete typed text from the items
  bool m_bFilterPopup : 1;         // show the auto-complete popup list
  bool m_bEditContextMenu : 1;     // the edit part shows the themed menu
  bool m_bAutoCompletePending : 1; // the last key press asks for completion
  bool m_bInEditUpdate : 1;        // completing: the edit's own change notes are not
                                   // completed again
  CExtComboEditCtrlHook m_wndEdit;
  COLORREF m_clrBack;   // edit and button area; -1: the theme's
  COLORREF m_clrBrush;  // the colour of m_brushBack
  CBrush m_brushBack;
  COLORREF m_clrText;   // -1: the theme's
  CToolTipCtrl m_wndToolTip;
  CDWordArray m_arrColumnWidths;  // pixels per text column
  CExtComboBoxFilterPopupListBox* m_pFilterPopup;
  CSize m_sizeFilterPopup;  // remembered when the popup closes; -1: not yet

  // The combo keeps item texts (it is not owner-drawn, or has
  // CBS_HASSTRINGS): only then do its items get records.
  bool HasStrings() const;
  // The record of an item when this combo made it, else null.
  LB_ITEM* GetItemRecord(int nItem) const;
  // The record of an item datum when this combo made it, else null.
  LB_ITEM* OwnedRecord(DWORD_PTR dwData) const;
  // How many records the combo holds now.
  size_t GetRecordCount() const { return m_records.size(); }

// Overrideables
  virtual int GetTipMaxWidth();
  virtual HWND SubclassEditCtrl();
  virtual CExtComboEditCtrlHook* GetEditHook();
  virtual CExtComboBoxFilterPopupListBox* CreateFilterPopup();
  virtual void DestroyFilterPopup();
  virtual void UpdateFilterPopup(const CString& strTyped);
  virtual void CommitFilterSelection();
  virtual void RefreshFilterPopup();
  virtual void SyncFilterSelection(bool bCommit);
  virtual CSize GetFilterPopupMinSize();
  virtual CSize GetFilterPopupMaxSize();
  virtual HFONT GetComboFont();
  virtual CSize GetCellTextMargin(int nItem);
  virtual CSize GetColumnSpacing();
  virtual UINT GetColumnWidth(int nColumn);
  // Measures the record of the item (lpMIS->itemData, or the record being
  // added), else the combo item's text.
  virtual void MeasureItemRecord(MEASUREITEMSTRUCT* lpMIS);

// Operations
  // Ignores empty texts. Wraps at GetTipMaxWidth when the text has a
  // carriage return.
  void SetTooltipText(LPCTSTR lpszText, bool bActivate = true);
  // The cells of a record in a row; used by the popup list as well.
  void DrawItemRecord(CDC* pDC, const RECT* prcItem, CSize sizeMargin, UINT nItemState,
                      LB_ITEM* pItem);
  // Whether a text starts with the typed text, without regard to case,
  // once a leading web or file address prefix is removed from it.
  static bool FilterMatches(LPCTSTR lpszItemText, LPCTSTR lpszTyped);
  // The text without the address prefixes, removed in their order.
  static CString StripAddressPrefixes(LPCTSTR lpszText);

// CComboBox overrides
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;
  // Records are freed by the delete, reset and destroy messages.
  void DeleteItem(LPDELETEITEMSTRUCT lpDIS) override;

// CExtHookSink overrides
  bool OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage, WPARAM& wParam,
                       LPARAM& lParam) override;

// CExtAnimationSite overrides
  HWND GetSiteWindow() const override;

// CWnd overrides
  void PreSubclassWindow() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

 protected:
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  HBRUSH ControlColors(HDC hDC, UINT nCtlColor);
  void CreateToolTipIfNeeded();
  // Records.
  LB_ITEM* NewRecord(LPCTSTR lpszText, DWORD_PTR dwUserData);
  void FreeRecord(LB_ITEM* pRecord);
  void FreeAllRecords();
  DWORD_PTR RawItemData(int nItem) const;
  // The record of the item, made (and stored) when missing; null for an
  // invalid index or a combo without strings.
  LB_ITEM* EnsureRecord(int nItem);
  // Gives the items their callers' values back as control item data (for
  // the delete notifications the platform is about to send); the records
  // stay in the set until freed.
  void RestoreUserData(int nFirst, int nLast);
  LRESULT OnAddString(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnSetItemData(WPARAM wParam, LPARAM lParam);
  // Auto-complete and the popup (CExtComboBoxAutoComplete.cpp).
  bool PreTranslatePopupAndAutoCompleteKeys(MSG* pMsg);
  void OnEditUpdate();
  void ShowFilterPopupFor(const CString& strTyped);
  bool IsClosingMessage(HWND hWndHooked, UINT nMessage, WPARAM wParam, LPARAM lParam);
  // Whether the focus is the combo or one of its children.
  bool HasFocusWithin() const;

  // The record being added: measured before it becomes the item's data.
  LB_ITEM* m_pRecordBeingAdded;
  // Hooked windows and their rectangles (parent coordinates) when the popup
  // was shown: a move or size is told by comparing.
  struct HOOKED_WINDOW {
    HWND m_hWnd;
    RECT m_rc;
  };
  CArray<HOOKED_WINDOW, const HOOKED_WINDOW&> m_arrHooked;
  DECLARE_MESSAGE_MAP()

 private:
  std::set<LB_ITEM*> m_records;
};

// CExtComboBox ------------------------------------------------------------------------

class CExtComboBox : public CExtComboBoxBase {
  DECLARE_DYNCREATE(CExtComboBox)

 public:
  enum { ID_TIMER_HOVER = 1, HOVER_PERIOD = 10 };
  // Bits of m_nComboState.
  enum e_ComboState : BYTE {
    COMBO_STATE_LBUTTON_DOWN = 0x01,
    COMBO_STATE_HOT = 0x02,
  };
  // Bits of the painted-state word.
  enum e_PaintedState : WORD {
    PAINTED_LBUTTON_DOWN = 0x01,
    PAINTED_POINTER_OVER = 0x02,
    PAINTED_FOCUS = 0x04,
    PAINTED_PRESSED = 0x08,
  };

  CExtComboBox();
  ~CExtComboBox() override;

// Attributes
  BYTE m_nComboState;
  WORD m_wLastPaintedState;

  bool IsPointerOver() const;
  // The button area: the right end of the client rectangle.
  CRect GetButtonRect() const;

// Overrideables
  // Paints the frame and the button; into the client area when pDC is null.
  virtual void PaintCombo(bool bPressed, bool bHover, CDC* pDC);

// CExtAnimationClient overrides
  const CExtAnimationParameters* QueryAnimationParameters(int eAnimationKind) const override;

// CWnd overrides
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint();
  void OnHoverTimer();
  void RemoveClientEdges();
  // Round the edit and the list of a CBS_SIMPLE combo: the themed window
  // background, else the dialog colour.
  void PaintSimpleBackground(CDC& dc, const CRect& rcClient);
};
