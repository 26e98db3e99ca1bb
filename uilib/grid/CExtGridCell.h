#pragma once
// CExtGridCell: the object behind every cell of every grid: inner and outer
// (header) cells, the default cells of a data provider, and through derived
// classes the nodes and items of the tree and report grids. A cell is a
// small serializable object with a style word and a few indexes; almost all
// of its behaviour is a virtual interface the grid calls.
//
// Cells live in their data provider's block allocator: copied in by Clone
// into that allocator and released by running the destructor in place and
// freeing through the allocator (DestroyInAllocator).
//
// Optional data (extents, colours, fonts) comes from the layering templates
// in CExtGridCellLayers.h; the operations that answer it are declared here
// and answer "not set" in the base.
//
// Painting, measuring and hit refinement share one layout (LayoutParts):
// CExtGridCellPaint.cpp and CExtGridCellMeasure.cpp. Nearly every step asks
// a hook of the grid window first, so a behaviour can be changed by deriving
// either the cell or the grid.
//
// Actions (CExtGridCellActions.cpp): buttons, check marks, clicks and keys.
// Editing and drop-down lists (CExtGridCellEditing.cpp): in-place editors,
// verifying and applying edited values, the owner-drawn drop-down list.
// Tips and expanded content (CExtGridCellTips.cpp).
//
// Argument lists: a cell address is visible column, visible row, column,
// row, column type, row type; a paint context is the grid, the DC, the cell
// address, the cell extra rectangle, the cell rectangle, the visible range,
// the area flags and the paint flags; a measure context is the grid, the DC,
// the cell address, the area flags and the paint flags.

#include "classlib/CArchive.h"
#include "classlib/CString.h"
#include "uilib/dialogs/CExtContentExpandWnd.h"
#include "uilib/grid/CExtGridDataProvider.h"

#include <oaidl.h>
#include <objidl.h>

class CDC;
class CExtGridWnd;
class CExtGridHitTestInfo;
class CExtPopupInplaceListBox;
class CExtPopupListBoxMenuWnd;
class CExtPopupMenuTipWnd;
class CToolTipCtrl;
class COleDateTime;

class CExtGridCell : public CObject {
  DECLARE_SERIAL(CExtGridCell)

 public:
  // Style bits (GetStyle, ModifyStyle)
  enum : DWORD {
    __EGCS_TA_HORZ_MASK = 0x00000003,
    __EGCS_TA_HORZ_LEFT = 0x00000000,
    __EGCS_TA_HORZ_RIGHT = 0x00000002,
    __EGCS_TA_HORZ_CENTER = 0x00000003,
    __EGCS_TEXT_ELLIPSIS = 0x00000008,
    __EGCS_TA_VERT_MASK = 0x00000030,
    __EGCS_TA_VERT_TOP = 0x00000010,
    __EGCS_TA_VERT_BOTTOM = 0x00000020,
    __EGCS_HDR_ROW_COLUMN_NUMBER = 0x00000080,
    __EGCS_ICA_HORZ_MASK = 0x00000300,
    __EGCS_ICA_HORZ_RIGHT = 0x00000200,
    __EGCS_ICA_HORZ_CENTER = 0x00000300,
    __EGCS_HDR_FOCUS_ARROW_RESERVE_SPACE = 0x00000800,
    __EGCS_ICA_VERT_MASK = 0x00003000,
    __EGCS_ICA_VERT_TOP = 0x00001000,
    __EGCS_ICA_VERT_BOTTOM = 0x00002000,
    __EGCS_HDR_FOCUS_ARROW_DISPLAY = 0x00008000,
    __EGCS_CHECK = 0x00010000,
    __EGCS_RADIO = 0x00020000,
    __EGCS_CHECK_INDETERMINATE = 0x00030000,
    __EGCS_CHECK_MASK = 0x00030000,
    __EGCS_CHECKED = 0x00080000,
    __EGCS_SORT_ARROW = 0x00100000,
    __EGCS_SORT_DESCENDING = 0x00200000,
    __EGCS_BUTTON_UPDOWN = 0x00400000,
    __EGCS_PRESSED_UP = 0x00800000,
    __EGCS_PRESSED_DOWN = 0x01000000,
    __EGCS_BUTTON_DROPDOWN = 0x02000000,
    __EGCS_PRESSED_DROPDOWN = 0x04000000,
    __EGCS_BUTTON_ELLIPSIS = 0x08000000,
    __EGCS_PRESSED_ELLIPSIS = 0x10000000,
    __EGCS_READ_ONLY = 0x20000000,
    __EGCS_DEFAULT_STYLES = 0x40000000,
    __EGCS_NO_INPLACE_CONTROL = 0x80000000,
  };
  // Extended style bits (GetStyleEx, ModifyStyleEx)
  enum : DWORD {
    __EGCS_EX_DISABLE_SORT = 0x00000001,
    __EGCS_EX_DISABLE_START_DRAG = 0x00000002,
    __EGCS_EX_UNDEFINED_ROLE = 0x00000008,
    __EGCS_EX_WRAP_TEXT = 0x00000010,
    __EGCS_EX_NO_SORT_ARROW = 0x00000020,
    __EGCS_EX_NO_INPLACE_CONTROL_BY_TYPING = 0x00000040,
  };
  // The style bits sorting compares (check box, radio, check state).
  enum : DWORD { __EGCS_COMPARE_MASK = 0x000B0000 };

  // The record of one open drop-down list, on the stack of whoever opened
  // it; every drop-down operation gets it.
  struct TrackCellStateInfo_t {
    CExtGridCell& m_cell;
    CExtGridWnd& m_wndGrid;
    DWORD m_dwFlags;  // always 1
    CRect m_rcCellExtra, m_rcCell;
    LONG m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo;
    INT m_nColType, m_nRowType;
    DWORD m_dwListBoxStyles;
    // Bit 0: a selection was confirmed.
    BYTE m_nStateFlags;
    LONG m_nItemNoConfirmed, m_nItemNoChanged, m_nItemNoInitial;

    TrackCellStateInfo_t(CExtGridCell& cell, CExtGridWnd& wndGrid, const RECT& rcCellExtra, const RECT& rcCell,
                         LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                         INT nRowType, DWORD dwListBoxStyles = 0x50200160)
        : m_cell(cell),
          m_wndGrid(wndGrid),
          m_dwFlags(1),
          m_rcCellExtra(rcCellExtra),
          m_rcCell(rcCell),
          m_nVisibleColNo(nVisibleColNo),
          m_nVisibleRowNo(nVisibleRowNo),
          m_nColNo(nColNo),
          m_nRowNo(nRowNo),
          m_nColType(nColType),
          m_nRowType(nRowType),
          m_dwListBoxStyles(dwListBoxStyles),
          m_nStateFlags(0),
          m_nItemNoConfirmed(-1),
          m_nItemNoChanged(-1),
          m_nItemNoInitial(-1) {}
  };
  enum : BYTE { __TCSI_SEL_END_OK = 0x01 };
  // What an in-place editor is told before it is made.
  struct InplaceEditOptions_t {
    bool m_bReadOnly;
    bool m_bPassword;    // the editor masks what is typed
    COLORREF m_clrBack;  // -1: the editor's own
    COLORREF m_clrText;  // -1: the editor's own
    InplaceEditOptions_t()
        : m_bReadOnly(false), m_bPassword(false), m_clrBack(COLORREF(-1)), m_clrText(COLORREF(-1)) {}
  };

  // Construction
  explicit CExtGridCell(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCell() override;

  // The cell whose drop-down list is open, or null; a cell clears it when
  // it is destroyed while it is named here.
  static CExtGridCell* g_GridCellWithOpenPopup;

  // Overrideables, in slot order
  void Serialize(CArchive& ar) override;
  virtual LPARAM GetLParam() const;
  virtual LPARAM SetLParam(LPARAM lParamNew);
  virtual DWORD GetStyle() const;
  // style = add OR (style AND NOT remove), when either is non-zero.
  virtual DWORD ModifyStyle(DWORD dwStyleAdd, DWORD dwStyleRemove = 0);
  virtual DWORD GetStyleEx() const;
  virtual DWORD ModifyStyleEx(DWORD dwStyleExAdd, DWORD dwStyleExRemove = 0);
  virtual CExtGridDataProvider* GetDataProvider();
  virtual CExtGridDataProvider* SetDataProvider(CExtGridDataProvider* pDataProvider);
  virtual bool IsEmpty() const;
  // Base fields to their defaults (layer data stays).
  virtual void Reset();
  // Copies the style words, indexes and user value, not the provider.
  virtual void Assign(const CExtGridCell& other);
  virtual int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
                      DWORD dwStyleExMask = 0) const;
  virtual int CompareStyles(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
                            DWORD dwStyleExMask = 0) const;
  virtual void GetText(CString& strCopy) const;
  virtual void SetText(LPCSTR str, bool bAllowChangeDataType = false);
  // The value as a VARIANT: the text as VT_BSTR, VT_EMPTY without text.
  virtual void GetVariant(VARIANT& varCopy) const;
  // The cell's own text, when it keeps one, else null.
  virtual LPCSTR GetTextBuffer() const;
  // A copy in the allocator (on the heap without one), or null.
  virtual CExtGridCell* Clone(IMalloc* pMalloc = NULL) const;
  // True: the background is painted (the grid paints none).
  virtual bool PaintBackground(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                               LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                               const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                               DWORD dwHelperPaintFlags) const;
  virtual void PaintContent(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                            LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                            const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                            DWORD dwHelperPaintFlags) const;
  virtual void PaintText(const RECT& rcCellText, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                         LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                         const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                         DWORD dwHelperPaintFlags) const;
  // The font to paint with: null for the grid's default font. With
  // bFontMustBeDestroyed set the caller deletes the font after painting.
  virtual HFONT QueryCellFont(const CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                              LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                              bool& bFontMustBeDestroyed, DWORD dwHelperPaintFlags = 0) const;
  // The text's size in the cell's font; the height is at least a line's.
  virtual CSize MeasureTextSize(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                                const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                                DWORD dwHelperPaintFlags) const;
  virtual bool PaintSortArrow(const RECT& rcSortArrow, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                              LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                              const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcVisibleRange,
                              DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  // nButtonType: 0 ellipsis, 1 drop-down, 2 up, 3 down.
  virtual bool PaintButton(const RECT& rcButton, INT nButtonType, bool bPressed, bool bEnabled,
                           const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                           LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                           const RECT& rcVisibleRange, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  virtual bool PaintIcon(CExtCmdIcon* pIcon, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc,
                         LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                         INT nRowType, const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcVisibleRange,
                         DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  virtual bool PaintCheckMark(const RECT& rcCheck, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                              LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                              const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcVisibleRange,
                              DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  virtual CSize MeasureCheckMark(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                 LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                                 DWORD dwHelperPaintFlags) const;
  // Divides rcCellRest into the parts; rcCellRest ends as the content area.
  // nFocusGlyph: the focus-arrow glyph number (2..5), or -1.
  virtual void LayoutParts(DWORD dwCellStyle, DWORD dwCellStyleEx, RECT& rcCellRest, RECT& rcCellText,
                           RECT& rcFocusArrow, RECT& rcIcon, RECT& rcCheck, RECT& rcSortArrow, RECT& rcUpdownButtonTop,
                           RECT& rcUpdownButtonBottom, RECT& rcDropdownButton, RECT& rcEllipsisButton,
                           const CSize& sizeFocusArrow, const CSize& sizeIcon, const CSize& sizeCheck,
                           const CSize& sizeSortArrow, INT nExtentUpdownButton, INT nExtentDropdownButton,
                           INT nExtentEllipsisButton, INT& nFocusGlyph, const CExtGridWnd& wndGrid, CDC& dc,
                           LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                           INT nRowType, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  virtual CRect QueryContentMargins(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                                    LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                    INT nRowType, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  virtual CRect QueryTextMargins(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  virtual CSize MeasureSortArrow(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  virtual CSize MeasureFocusMarker(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                                   LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                   INT nRowType, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  // The width of a button kind (0 ellipsis, 1 drop-down, 2 up and down):
  // SM_CXVSCROLL when the button exists and the grid shows it here, else 0.
  virtual INT QueryButtonExtent(INT nButtonType, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                                LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  // "%ld" of the series number counted from 1: the row for outer columns,
  // the column for outer rows.
  virtual void FormatOuterCellNumber(CString& strText, const CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                     LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                     INT nRowType, DWORD dwAreaFlags) const;
  // Colours to paint with, or -1 for the grid's.
  virtual COLORREF QueryTextColor(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                  LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                                  DWORD dwHelperPaintFlags) const;
  virtual COLORREF QueryBackColor(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                  LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                                  DWORD dwHelperPaintFlags) const;
  virtual UINT QueryDrawTextFlags(LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                  INT nRowType, DWORD dwAreaFlags, bool bIncludeHorzFlags = true,
                                  bool bIncludeVertFlags = true, bool bIncludeOtherFlags = true) const;
  // Records the part under the record's point.
  virtual void RefineHitTest(const CExtGridWnd& wndGrid, CExtGridHitTestInfo& htInfo) const;
  virtual void OnHoverChange(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, bool bHoverEnter,
                             bool bHoverLeave);
  // nMouseButton 1 left, 2 right, 4 middle; nClickCount 1 or 2; nKeyFlags
  // as in mouse messages. True: handled.
  virtual bool OnClick(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, UINT nMouseButton,
                       UINT nClickCount, UINT nKeyFlags);
  // nCheck 0 unchecked, 1 checked, 2 indeterminate.
  virtual bool SetCheck(INT nCheck, CExtGridWnd& wndGrid, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                        const RECT& rcCellExtra, const RECT& rcCell);
  // Whether the button kind (0..3) exists, and its states.
  virtual bool QueryButtonInfo(INT nButtonType, bool* pbEnabled = NULL, bool* pbPressed = NULL,
                               bool* pbStayPressed = NULL, UINT* pnTimerElapseValue = NULL) const;
  // One tick of a held button; bPressedNow: the pointer is over it.
  virtual bool OnButtonRepeat(CExtGridWnd& wndGrid, INT nButtonType, bool bPressedNow, ULONG nStepCount,
                              const RECT& rcButton, const RECT& rcCellExtra, const RECT& rcCell, LONG nColNo,
                              LONG nRowNo, INT nColType, INT nRowType);
  // The button's action after a click.
  virtual void OnButtonPressed(CExtGridWnd& wndGrid, INT nButtonType, const RECT& rcCellExtra, const RECT& rcCell,
                               LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                               INT nRowType);
  virtual void SetButtonPressed(INT nButtonType, bool bPressed);
  virtual bool CanIncrement();
  virtual bool CanDecrement();
  virtual bool Increment();
  virtual bool Decrement();
  virtual bool OnSysKey(CExtGridWnd& wndGrid, bool bKeyDownEvent, UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual bool OnKey(CExtGridWnd& wndGrid, bool bKeyDownEvent, UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual bool OnSetCursor(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo);
  virtual bool AccessProportionalExtent(double* pValue, bool bGet);
  // nExtentType: -1 minimum, 0 current, 1 maximum.
  virtual bool AccessExtent(INT* pValue, bool bGet, INT nExtentType);
  virtual bool AccessExtraSpace(INT* pValue, bool bGet, bool bBefore);
  // The tip text: the grid's hook, else the cell's text.
  virtual bool QueryTooltipText(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo,
                                CString& strToolTipText) const;
  // Gives the tip window the text and the grid's tip style; false for an
  // empty text (the grid then shows nothing).
  virtual bool ShowTipWindow(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo,
                             CExtPopupMenuTipWnd* pTipWnd) const;
  // Registers the text as the tool nToolId of the grid over rcTool (grid
  // client coordinates); an empty text removes the tool and answers false.
  virtual bool SetupTooltip(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, CToolTipCtrl* pToolTip,
                            const RECT& rcTool, UINT_PTR nToolId) const;
  // Lays the popup over the hit's text when the text is clipped by its part
  // or by the view; nSizeExtra pixels are added right and below for the
  // shadow. True: shown.
  virtual bool ShowContentExpand(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo,
                                 CExtContentExpandWnd& wndContentExpand, INT nSizeExtra) const;
  // Paints the expanded text into the popup's content rectangle.
  virtual bool PaintExpandedContent(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA& data,
                                    const CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo,
                                    const CExtContentExpandWnd* pWndContentExpand, INT nSizeExtra) const;
  virtual LONG GetIconIndex() const;
  virtual LONG SetIconIndex(LONG nIconIndex);
  virtual LONG GetFontIndex() const;
  virtual LONG SetFontIndex(LONG nFontIndex);
  virtual CExtCmdIcon* GetIcon();
  virtual CSize GetIconSize();
  virtual HFONT GetFont();
  // The editor window over the cell, or null (no editor for this cell).
  virtual HWND CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                   LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                                   const RECT& rcCell, const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                   LONG nLastEditedRowNo);
  // True: the message is handled and lResult holds its answer.
  virtual bool InplaceEditorWindowProc(LRESULT& lResult, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                       HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                       LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                       const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcInplaceControl);
  // True: the message is handled (not translated nor dispatched).
  virtual bool InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                         LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                         INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                         const RECT& rcInplaceControl);
  // Idle work of the editing loop; true asks for another call.
  virtual bool OnInplaceEditorIdle(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nIdleCounter);
  // Whether an edited text is acceptable: any text while editing goes on,
  // a text ParseText accepts when the edit ends (bEndEdit).
  virtual bool VerifyInplaceText(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 const RECT& rcCellExtra, const RECT& rcCell, LPCSTR sTextNew, bool bEndEdit);
  // Stores the edited text when bSave is set.
  virtual void ApplyInplaceText(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                const RECT& rcCellExtra, const RECT& rcCell, LPCSTR sTextNew, bool bSave);
  virtual bool VerifyInplaceDateTime(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                     LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                     const RECT& rcCellExtra, const RECT& rcCell, const COleDateTime& dtValue,
                                     bool bEndEdit);
  // lfDuration in days.
  virtual bool VerifyInplaceDuration(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                     LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                     const RECT& rcCellExtra, const RECT& rcCell, double lfDuration, bool bEndEdit);
  virtual bool VerifyInplaceSliderPos(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                      LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                      const RECT& rcCellExtra, const RECT& rcCell, INT nPos, bool bEndEdit);
  virtual bool VerifyInplaceIPAddress(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                      LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                      const RECT& rcCellExtra, const RECT& rcCell, DWORD dwIPAddress,
                                      bool bEndEdit);
  // Each stores the value as text when bSave is set, then tells the grid.
  virtual void ApplyInplaceDateTime(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                    LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                    const RECT& rcCellExtra, const RECT& rcCell, const COleDateTime& dtValue,
                                    bool bSave);
  // The duration in days is stored as whole seconds, rounded half away from
  // zero.
  virtual void ApplyInplaceDuration(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                    LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                    const RECT& rcCellExtra, const RECT& rcCell, double lfDuration,
                                    LPARAM lParam1, LPARAM lParam2, bool bSave);
  virtual void ApplyInplaceSliderPos(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                     LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                     const RECT& rcCellExtra, const RECT& rcCell, INT nPos, bool bSave);
  virtual void ApplyInplaceIPAddress(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                     LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                     const RECT& rcCellExtra, const RECT& rcCell, DWORD dwIPAddress, bool bSave);
  // The editor's options, as the grid answers them.
  virtual InplaceEditOptions_t& QueryInplaceEditOptions(HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                                        LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                                        LONG nRowNo, INT nColType, INT nRowType,
                                                        const RECT& rcCellExtra, const RECT& rcCell,
                                                        InplaceEditOptions_t& options);
  virtual void GetEditText(CString& strCopy) const;
  virtual char GetPasswordChar() const;
  // S_OK for any text, E_INVALIDARG for null; value cells check the text.
  virtual HRESULT ParseText(LPCSTR sText) const;
  // Drop-down list. TrackDropDown runs the list's popup until it closes.
  virtual bool TrackDropDown(TrackCellStateInfo_t& _tcsi);
  virtual bool OnDropDownClosed(TrackCellStateInfo_t& _tcsi);
  virtual CSize QueryListItemMargins(TrackCellStateInfo_t& _tcsi, INT nItemNo);
  virtual CSize CalcDropDownSize(TrackCellStateInfo_t& _tcsi, CExtPopupListBoxMenuWnd* pPopup);
  virtual bool InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi);
  virtual bool OnDropDownSelChange(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi);
  virtual bool OnDropDownSelEndOK(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi);
  virtual bool OnDropDownSelEndCancel(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi);
  virtual bool OnDropDownListClose(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi);
  virtual bool OnDropDownItemClick(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                                   INT nItemNo);
  virtual bool DrawDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                                LPDRAWITEMSTRUCT pDIS);
  virtual bool MeasureDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                                   LPMEASUREITEMSTRUCT pMIS);
  virtual bool OnOuterPressStart(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, INT nMouseButton,
                                 UINT nMouseEventFlags);
  virtual void OnOuterPressStateChange(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo,
                                       INT nMouseButton, UINT nMouseEventFlags, bool bPressed);
  virtual bool OnOuterPressEnd(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, INT nMouseButton,
                               UINT nMouseEventFlags, bool bReleasedInside, bool bMovedPastThreshold);
  virtual bool OnOuterDragStart(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, INT nMouseButton,
                                UINT nMouseEventFlags);
  virtual bool OnOuterDrop(CExtGridWnd& wndGrid, bool bSource, const CExtGridHitTestInfo& htInfoSource,
                           const CExtGridHitTestInfo& htInfoTarget);
  virtual bool OnOuterRemoveByDrag(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo);
  // Colours of a state (0 any, 1 normal, 2 selected, 3 hovered); -1 when not
  // set. Set answers the old colour.
  virtual COLORREF SetTextColor(INT nState, COLORREF clr = COLORREF(-1));
  virtual COLORREF GetTextColor(INT nState) const;
  virtual COLORREF SetBackColor(INT nState, COLORREF clr = COLORREF(-1));
  virtual COLORREF GetBackColor(INT nState) const;
  // Font overrides: Get answers false when not set.
  virtual void SetFontHeight(INT nHeight);
  virtual bool GetFontHeight(INT& nHeight) const;
  virtual void ResetFontHeight();
  virtual void SetFontWidth(INT nWidth);
  virtual bool GetFontWidth(INT& nWidth) const;
  virtual void ResetFontWidth();
  virtual void SetFontWeight(INT nWeight);
  virtual bool GetFontWeight(INT& nWeight) const;
  virtual void ResetFontWeight();
  virtual void SetFontItalic(bool bItalic);
  virtual bool GetFontItalic(bool& bItalic) const;
  virtual void ResetFontItalic();
  virtual void SetFontUnderline(bool bUnderline);
  virtual bool GetFontUnderline(bool& bUnderline) const;
  virtual void ResetFontUnderline();
  virtual void SetFontStrikeOut(bool bStrikeOut);
  virtual bool GetFontStrikeOut(bool& bStrikeOut) const;
  virtual void ResetFontStrikeOut();
  virtual void SetFontQuality(BYTE nQuality);
  virtual bool GetFontQuality(BYTE& nQuality) const;
  virtual void ResetFontQuality();
  virtual void SetFontFaceName(LPCSTR sFaceName);
  virtual bool GetFontFaceName(CString& sFaceName) const;
  virtual void ResetFontFaceName();
  // The size of the whole content; without a grid as a free-standing cell.
  virtual CSize MeasureContentSize(CSize& sizeContent, const CExtGridWnd* pWndGrid, CDC& dc) const;
  virtual INT MeasureContentExtent(const CExtGridWnd* pWndGrid, CDC& dc, bool bWidth) const;

  // Operations
  // 0 unchecked, 1 checked, 2 indeterminate (a check box with both type
  // bits); -1 without a check style.
  INT GetCheck() const;
  bool IsButtonEnabled(INT nButtonType) const {
    bool bEnabled = false;
    return QueryButtonInfo(nButtonType, &bEnabled) && bEnabled;
  }
  // MeasureContentSize with a DC of the grid's window, or of the screen.
  CSize MeasureContentInGrid(const CExtGridWnd* pWndGrid) const;
  // "AaBb..." : gives the height of a line of text in a font.
  static LPCSTR GetSampleText();
  bool GetProportionalExtent(double& lfExtent) { return AccessProportionalExtent(&lfExtent, true); }
  bool SetProportionalExtent(double lfExtent) { return AccessProportionalExtent(&lfExtent, false); }
  bool GetExtent(INT& nExtent, INT nExtentType = 0) { return AccessExtent(&nExtent, true, nExtentType); }
  bool SetExtent(INT nExtent, INT nExtentType = 0) { return AccessExtent(&nExtent, false, nExtentType); }
  bool GetExtraSpace(INT& nExtraSpace, bool bBefore) { return AccessExtraSpace(&nExtraSpace, true, bBefore); }
  bool SetExtraSpace(INT nExtraSpace, bool bBefore) { return AccessExtraSpace(&nExtraSpace, false, bBefore); }

  // Storage in allocators
  // IMalloc::Alloc; null, or the memory exception when asked, on failure
  // (also without allocator or size).
  static void* AllocFromAllocator(SIZE_T nSize, IMalloc* pMalloc, bool bThrowException = true);
  // IMalloc::Free when IMalloc::DidAlloc confirms the block; otherwise the
  // memory exception when asked.
  static void FreeToAllocator(void* pMemory, IMalloc* pMalloc, bool bThrowException = true);
  // A cell of the class, cloned into the allocator; null (or the memory
  // exception, or the class library's exception passed on) on failure.
  static CExtGridCell* CreateInAllocator(CRuntimeClass* pRTC, IMalloc* pMalloc, bool bThrowException = true);
  // Runs the destructor in place, then frees as FreeToAllocator does.
  static void DestroyInAllocator(CExtGridCell* pCell, IMalloc* pMalloc, bool bThrowException = true);

  // Archives: the class reference, then the cell's data.
  static bool SaveToArchive(const CExtGridCell* pCell, CArchive& ar, bool bEnableThrowException = false);
  // A new cell of the class the archive names, in the allocator (on the
  // heap without one); null, or the archive exception when asked.
  static CExtGridCell* LoadFromArchive(CArchive& ar, IMalloc* pMalloc = NULL, bool bEnableThrowException = false);
  static HRESULT SerializeVariant(VARIANT* pVariant, CArchive& ar);
  // Whether the value can be written and read back as itself (a reference
  // is written as the value it refers to).
  static bool CanStreamVariant(const VARIANT& var);
  // A VARIANT to or from a stream; the type word is neither written nor
  // read when *pVarTypeKnown gives it.
  static HRESULT StreamVariant(VARIANT* pVariant, IStream* pStream, bool bStore,
                               const VARTYPE* pVarTypeKnown = NULL);
  // VARCMP_LT, VARCMP_EQ, VARCMP_GT, VARCMP_NULL or a failure of VarCmp.
  static HRESULT CompareVariants(const VARIANT& varLeft, const VARIANT& varRight, LCID lcid = LOCALE_USER_DEFAULT,
                                 ULONG dwFlags = 0, bool bIncomparableAsEqual = true);
  // VarCmp of the automation library, looked up once; null when absent.
  typedef HRESULT(STDAPICALLTYPE* PFN_VarCmp)(LPVARIANT, LPVARIANT, LCID, ULONG);
  static PFN_VarCmp GetVarCmp();

  // Implementation
 protected:
  // The clone of a cell of class T: in the allocator through its own
  // constructor with this cell's provider, or on the heap without one.
  template <class T>
  static CExtGridCell* CloneAs(const T& source, IMalloc* pMalloc, bool bThrowAllocFailure = true);
  // Whether the key toggles the cell's check or radio mark: Space, or Enter
  // with style 0x80000000, on a cell that shows a mark.
  bool IsCheckToggleKey(UINT nChar) const;

  CExtGridDataProvider* m_pDataProvider;
  DWORD m_dwStyle;
  DWORD m_dwStyleEx;
  LONG m_nIconIndex;
  LONG m_nFontIndex;
  LPARAM m_lParam;
};

template <class T>
CExtGridCell* CExtGridCell::CloneAs(const T& source, IMalloc* pMalloc, bool bThrowAllocFailure) {
  CExtGridDataProvider* pDataProvider = const_cast<T&>(source).GetDataProvider();
  if (pMalloc == NULL) {
    T* pCell = NULL;
    try {
      pCell = new T(pDataProvider);
      pCell->Assign(source);
      return pCell;
    } catch (CException* e) {
      e->Delete();
    } catch (...) {
    }
    delete pCell;
    return NULL;
  }
  // The allocation's failure is a null result either way; only exceptions
  // raised while constructing pass on, after the block went back.
  void* pMemory = NULL;
  try {
    pMemory = AllocFromAllocator(sizeof(T), pMalloc, bThrowAllocFailure);
  } catch (CException* e) {
    e->Delete();
  }
  if (pMemory == NULL) return NULL;
  T* pCell = NULL;
  try {
    pCell = new (pMemory) T(pDataProvider);
  } catch (...) {
    FreeToAllocator(pMemory, pMalloc, false);
    throw;
  }
  try {
    pCell->Assign(source);
  } catch (...) {
    DestroyInAllocator(pCell, pMalloc, false);
    throw;
  }
  return pCell;
}
