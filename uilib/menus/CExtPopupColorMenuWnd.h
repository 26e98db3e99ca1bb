#pragma once
// CExtPopupColorMenuWnd: a popup menu whose body is a grid of colour cells
// instead of items, with an optional "Default Color" button above the grid
// and a "Custom Color ..." button below it. It is tracked like any popup
// menu (TrackAtPoint, or as the child of a sub-menu item); the cursor or the
// arrow keys over a cell post a preview notification, a click or Enter
// posts the final one and closes the menu.
//
// The opener sets the public members (where the notifications go, the
// result pointer, the default and initial colours, which buttons show and
// their texts) and may replace the colours. A popup built from a command
// tree asks the customize site first: a site that handles the change (or
// the custom button) leaves nothing to post.

#include "classlib/CArray.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

class CExtPopupColorMenuWnd : public CExtPopupMenuWnd {
  DECLARE_DYNCREATE(CExtPopupColorMenuWnd)

 public:
  // One named colour of the grid.
  class COLORREF_TABLE_ENTRY {
   public:
    COLORREF_TABLE_ENTRY(INT nStringId = 0, COLORREF clr = 0, LPCTSTR lpszName = NULL);
    COLORREF_TABLE_ENTRY(const COLORREF_TABLE_ENTRY& other);
    COLORREF_TABLE_ENTRY& operator=(const COLORREF_TABLE_ENTRY& other);
    virtual ~COLORREF_TABLE_ENTRY();
    // The localised name of the string id, else the stored English name.
    virtual CString GetName() const;

    INT m_nStringId;  // 0: none
    COLORREF m_clr;
    CString m_sName;
  };

  // The forty named colours, five rows of eight; built at program start.
  enum : INT { DEFAULT_COLOR_COUNT = 40 };
  static COLORREF_TABLE_ENTRY g_DefaultColorTable[DEFAULT_COLOR_COUNT];
  // The tip balloon style of colour names and the tear-off bar (4).
  static INT g_nTipStyle;

  // Posted to the notification window; WPARAM the colour (0 for the custom
  // colour), LPARAM the opener's value (m_lParamCookie).
  static const UINT g_nMsgNotifyColorChanged;         // preview
  static const UINT g_nMsgNotifyColorChangedFinally;  // chosen
  static const UINT g_nMsgNotifyCustColor;            // "Custom Color ..." chosen

  // Cell codes of the two buttons, beside the cell indexes and -1 (none).
  enum : INT { CELL_NONE = -1, CELL_DEFAULT_BUTTON = -101, CELL_CUSTOM_BUTTON = -102 };
  // Bits of m_nButtonFlags.
  enum : BYTE { BUTTON_DEFAULT = 0x01, BUTTON_CUSTOM = 0x02 };
  // What the result pointer receives for "Custom Color ...".
  static const COLORREF RESULT_CUSTOM_COLOR;

  // Asks the user for a colour (the library's colour dialog by default),
  // starting from clr and owned by hWndParent; false when none was chosen. A
  // colour item of a command tree runs it after its menu closed, from the
  // item's current colour, when its site does not take the custom button.
  typedef bool (*PFN_CUSTOM_COLOR_DIALOG)(HWND hWndParent, COLORREF& clr);
  static PFN_CUSTOM_COLOR_DIALOG g_pfnCustomColorDialog;

  CExtPopupColorMenuWnd();
  ~CExtPopupColorMenuWnd() override;

// Attributes set by the opener
  HWND m_hWndNotifyColorChanged;  // NULL: the popup's own window
  LPARAM m_lParamCookie;
  COLORREF* m_pClrResult;  // receives the chosen colour; may be NULL
  COLORREF m_clrDefault;   // reported by the default button
  COLORREF m_clrInitial;   // highlighted when the menu opens; -1 none
  BYTE m_nButtonFlags;
  CString m_sDefaultButtonText;
  CString m_sCustomButtonText;

// Attributes
  // The highlighted cell (or button code) and the second highlighted one.
  INT GetCurrentCell() const { return m_nCurrentCell; }
  INT GetPressedCell() const { return m_nPressedCell; }
  // The buttons' client rectangles (empty when hidden or before layout).
  const CRect& GetDefaultButtonRect() const { return m_rcDefaultButton; }
  const CRect& GetCustomButtonRect() const { return m_rcCustomButton; }

// Overrideables
  virtual CSize GetCellSize() const;
  virtual CSize GetCellGap() const;
  virtual INT GetColorCount() const;
  virtual INT GetColumnCount() const;
  virtual void SetColumnCount(INT nColumns);
  // (columns, rows): rows rounded up; a single row is as wide as the count.
  virtual CSize CalcGridSize() const;
  // NULL outside 0 .. count - 1.
  virtual COLORREF_TABLE_ENTRY* GetColorEntry(INT nIndex) const;
  virtual COLORREF GetColorAt(INT nIndex) const;
  virtual CString GetColorName(INT nIndex) const;
  // The cell an arrow key leads to from nIndex; an index outside the
  // colours leads to cell 0, an empty grid to -1.
  virtual INT GetNextCellByKey(INT nIndex, UINT nVirtualKey) const;
  virtual void RemoveAllColors();
  // Appends a copy of the entry.
  void AddColor(const COLORREF_TABLE_ENTRY& entry);

// Operations
  // The client rectangle of a cell; empty outside the colours.
  CRect GetCellRect(INT nIndex) const;
  // The cell, or a button code, under a client point; -1 for none.
  INT CellFromPoint(POINT ptClient) const;

// CExtPopupMenuWnd overrides
  CSize CalcWindowSize() const override;
  bool CreatePopupWindow() override;
  bool AreAllItemsHidden() const override { return false; }
  INT GetTipStyle() const override { return g_nTipStyle; }
  bool OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags, bool& bNoEat) override;
  bool OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat) override;
  bool OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) override;
  bool OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS, bool& bNoEat) override;
  // The buttons and the cells, inside the pass that paints the menu's
  // background, border, tear-off bar and joint.
  void PaintItems(CDC& dc) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Posts the preview or the final notification for the current cell,
  // unless the customize site takes it; ignored while one is being posted.
  void NotifyColorChanged(bool bFinal);
  // Makes the cell current (repainting); a preview is posted unless it is
  // the custom button.
  void SetCurrentCell(INT nCell, bool bPreview);
  // Hands the highlight back to the item of the parent that opened this
  // menu.
  void ReturnToParent();
  // Runs the custom colour dialog for the node once the current input has
  // been handled, and reports a chosen colour to the receiver's site.
  static void RequestCustomColor(CExtCustomizeCmdTreeNode* pNode, HWND hWndReceiver,
                                 COLORREF clrStart, LPARAM lParam);
  static void CALLBACK CustomColorTimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD);
  // The final choice of the current cell: notification and sound, unless
  // customizing; true when something was chosen.
  bool ChooseCurrentCell();
  // The grid's top-left in client coordinates (margins, left area, tear-off
  // bar and default button included).
  CPoint GridOrigin() const;
  // Measures a button text with the painter's default font; the button
  // height (at least nMinHeight) and the text width.
  CSize MeasureButtonText(const CString& sText, INT nMinHeight) const;

  INT m_nCurrentCell;
  INT m_nPressedCell;
  INT m_nColumns;
  CArray<COLORREF_TABLE_ENTRY*, COLORREF_TABLE_ENTRY*> m_arrColors;
  CSize m_sizeCell;
  CSize m_sizeGap;
  BYTE m_nNotifyFlags;  // bit 0: a notification is being posted
  // Computed by the size calculation (const), moved when the window is made.
  mutable CRect m_rcDefaultButton;
  mutable CRect m_rcCustomButton;
};
