#pragma once
// Parameter records of the painter interface. The caller builds a record on
// its stack and passes it by reference to one painter operation; a painter
// writes back only the fields marked "out" below. Colours of -1 mean the
// look's own colour.
//
// Index:
//   INDEXED_GLYPH                   a small indexed-colour glyph
//   PUSH_BUTTON_DRAW_INFO           DrawPushButton
//   CHECK_RADIO_DRAW_INFO           check boxes and radio buttons
//   BAR_NC_BUTTON_DRAW_INFO         DrawBarNcButton
//   EDIT_FRAME_DRAW_INFO            DrawEditFrame
//   COMBO_FRAME_DRAW_INFO           DrawComboFrame
//   MENU_ITEM_DRAW_INFO             DrawMenuItem
//   MENU_ICON_AREA_DRAW_INFO        DrawMenuItemIconArea
//   GRIPPER_DRAW_INFO               DrawGripper
//   CONTROL_BAR_FRAME_DRAW_INFO     DrawControlBarFrame
//   CONTROL_BAR_BORDERS_DRAW_INFO   DrawControlBarBorders
//   INHERITED_BACKGROUND_REQUEST    g_nMsgPaintInheritedBackground
//   PAINTSCROLLBARDATA              DrawScrollBar
//   SCROLLBARSKINDATA               GetScrollBarSkinData
//   TEXT_FIELD_DRAW_INFO            DrawTextField
//
// Included at the end of CExtPaintManager.h; do not include it directly.

#include "uilib/foundation/CExtBitmapCache.h"

class CControlBar;
class CExtScrollBar;

// INDEXED_GLYPH -------------------------------------------------------------------
// Width x height colour indexes, row by row from the top; index 0 is
// transparent. Glyphs made from constant cell tables point at them and do not
// own them; copies own theirs. Destroying a glyph frees owned cells.
struct CExtPaintManager::INDEXED_GLYPH {
  INT m_nWidth;
  INT m_nHeight;
  // Colour indexes the glyph uses, index 0 included (informational).
  INT m_nColors;
  const UINT* m_pCells;
  bool m_bOwnsCells;

  // Answers true to leave a cell out of a region.
  typedef bool (*PFN_CELL_FILTER)(const INDEXED_GLYPH& glyph, INT x, INT y,
                                  UINT nColorIndex, LPVOID pCookie);

  constexpr INDEXED_GLYPH()
      : m_nWidth(0), m_nHeight(0), m_nColors(1), m_pCells(NULL), m_bOwnsCells(false) {}
  constexpr INDEXED_GLYPH(INT nWidth, INT nHeight, INT nColors, const UINT* pCells)
      : m_nWidth(nWidth), m_nHeight(nHeight), m_nColors(nColors), m_pCells(pCells),
        m_bOwnsCells(false) {}
  // A copy of the source turned by the angle (0, 90, 180 or 270); empty when
  // the cells cannot be allocated.
  INDEXED_GLYPH(const INDEXED_GLYPH& source, INT nAngle);
  ~INDEXED_GLYPH() { Empty(); }
  INDEXED_GLYPH(const INDEXED_GLYPH&) = delete;
  INDEXED_GLYPH& operator=(const INDEXED_GLYPH&) = delete;

  // Frees owned cells and becomes the empty glyph (0 x 0).
  void Empty();
  // Copies the source's size, colour count and cells (into cells of its own);
  // false, leaving the glyph empty, when the cells cannot be allocated.
  bool Assign(const INDEXED_GLYPH& source);
  // Turns the glyph clockwise by 90, 180 or 270 degrees; 90 and 270 swap
  // width and height. Only a glyph that owns its cells can turn.
  void Rotate(INT nAngle);
  // Replaces the region by the union of the cells the filter keeps (one
  // pixel each, the glyph's top-left at 0,0); an empty glyph leaves it
  // without a handle. The optional extents are the inclusive bounds of the
  // kept cells, then of the skipped cells, 0 when there are none.
  CRgn& BuildRegionFromCells(
      CRgn& rgn,
      PFN_CELL_FILTER pfnFilter = &CExtPaintManager::IsGlyphCellTransparent,
      LPVOID pCookie = NULL, INT* pnKeptLeft = NULL, INT* pnKeptTop = NULL,
      INT* pnKeptRight = NULL, INT* pnKeptBottom = NULL,
      INT* pnSkippedLeft = NULL, INT* pnSkippedTop = NULL,
      INT* pnSkippedRight = NULL, INT* pnSkippedBottom = NULL) const;
  UINT GetCell(INT x, INT y) const { return m_pCells[y * m_nWidth + x]; }
};

// PUSH_BUTTON_DRAW_INFO ---------------------------------------------------------
// Out: a disabled button loses m_bFocus, m_bHover and m_bIndeterminate; a
// look may clear m_bHover of a pushed split button.
struct CExtPaintManager::PUSH_BUTTON_DRAW_INFO {
  CObject* m_pSource;
  LPARAM m_lParam;
  CRect m_rcButton;
  LPCTSTR m_pszText;  // never null
  CExtCmdIcon* m_pIcon;
  // 1 centre along the button, 2 end (right) alignment, 8 centre across it.
  UINT m_nAlignFlags;
  HFONT m_hFont;  // null: the painter's own fonts
  UINT m_nSysCommand;  // glyph drawn when there is no icon; 0 none
  bool m_bHorizontal : 1;
  bool m_bFlat : 1;
  bool m_bHover : 1;
  bool m_bPushed : 1;
  bool m_bChecked : 1;  // set by the caller after Init
  bool m_bIndeterminate : 1;
  bool m_bEnabled : 1;
  bool m_bDrawBorder : 1;
  bool m_bFocus : 1;
  bool m_bDefault : 1;
  bool m_bDropDown : 1;
  bool m_bTransparentBackground : 1;
  // Set by the caller after Init.
  bool m_bSeparatedDropDown : 1;
  bool m_bNoDropDownArrow : 1;
  bool m_bDropDownPushed : 1;
  bool m_bMultiLine : 1;
  COLORREF m_clrTextDisabled;
  COLORREF m_clrTextNormal;
  COLORREF m_clrTextHover;
  COLORREF m_clrTextPushed;
  COLORREF m_clrIconEffect;
  COLORREF m_clrBackground;
  // Caption alignment in the content area: bit 1 centre horizontally, value
  // 2 right, bit 4 centre vertically.
  UINT m_nContentAlign;
  bool m_bPlainDisabledText : 1;
  bool m_bForceRightToLeft : 1;
  bool m_bRtlReading : 1;

  PUSH_BUTTON_DRAW_INFO();
  // The full constructor; m_lParam becomes 0, the caller-set flags are
  // cleared and the content alignment is derived from the alignment flags.
  void Init(CObject* pSource, bool bHorizontal, const RECT& rcButton,
            LPCTSTR pszText, CExtCmdIcon* pIcon, bool bFlat, bool bHover,
            bool bPushed, bool bIndeterminate, bool bEnabled, bool bDrawBorder,
            bool bFocus, bool bDefault, UINT nAlignFlags, HFONT hFont,
            bool bDropDown, UINT nSysCommand, bool bTransparentBackground);
  bool IsRightToLeft() const;
};

// CHECK_RADIO_DRAW_INFO ---------------------------------------------------------
// Glyph state code: check state (0 unchecked, 1 checked, 2 indeterminate)
// plus 3 x visual state (0 normal, 1 pressed, 2 hot, 3 disabled).
// Out: m_rcGlyph of the control operations.
struct CExtPaintManager::CHECK_RADIO_DRAW_INFO {
  INT m_nGlyphState;
  CObject* m_pSource;
  LPARAM m_lParam;
  CRect m_rcItem;
  LPCTSTR m_pszText;  // never null
  // Low two bits horizontal (0 left, 1 centre, 2 right); mask 0x1C vertical
  // (4 top, 8 centre, 16 bottom).
  UINT m_nAlignFlags;
  HFONT m_hFont;  // null: m_FontNormal
  bool m_bGlyphOnRight : 1;
  bool m_bMultiLine : 1;
  bool m_bHover : 1;
  bool m_bPushed : 1;
  bool m_bEnabled : 1;
  bool m_bFocus : 1;
  bool m_bBackgroundPainted : 1;
  COLORREF m_clrTextDisabled;
  COLORREF m_clrTextNormal;
  COLORREF m_clrTextHover;
  COLORREF m_clrTextPushed;
  COLORREF m_clrBackground;
  CRect m_rcGlyph;

  CHECK_RADIO_DRAW_INFO();
  void Init(CObject* pSource, INT nGlyphState, bool bGlyphOnRight,
            bool bMultiLine, const RECT& rcItem, LPCTSTR pszText, bool bHover,
            bool bPushed, bool bEnabled, bool bFocus, UINT nAlignFlags,
            HFONT hFont, bool bBackgroundPainted);
};

// BAR_NC_BUTTON_DRAW_INFO -------------------------------------------------------
struct CExtPaintManager::BAR_NC_BUTTON_DRAW_INFO {
  CExtBarNcAreaButton* m_pSource;
  LPARAM m_lParam;
  CRect m_rcItem;  // in the bar's window coordinates
  UINT m_nGlyph;  // stock glyph id; out: the base look replaces 1 by 21
  bool m_bHover : 1;
  bool m_bPushed : 1;
  bool m_bEnabled : 1;
  bool m_bResizableBar : 1;
  bool m_bBarActive : 1;
  bool m_bFloating : 1;

  BAR_NC_BUTTON_DRAW_INFO();
  void Init(CExtBarNcAreaButton* pSource, const RECT& rcItem, UINT nGlyph,
            bool bHover, bool bPushed, bool bEnabled, bool bResizableBar,
            bool bBarActive, bool bFloating);
};

// EDIT_FRAME_DRAW_INFO ----------------------------------------------------------
// The frame is drawn in the rings 2 to 4 pixels outside m_rcItem.
struct CExtPaintManager::EDIT_FRAME_DRAW_INFO {
  CObject* m_pSource;
  LPARAM m_lParam;
  CRect m_rcItem;
  bool m_bEditFrame : 1;  // every caller sets it
  bool m_bHover : 1;
  bool m_bEnabled : 1;
  bool m_bFocus : 1;
  bool m_bReadOnly : 1;

  EDIT_FRAME_DRAW_INFO();
  void Init(CObject* pSource, const RECT& rcItem, bool bEditFrame, bool bHover,
            bool bEnabled, bool bFocus, bool bReadOnly);
};

// COMBO_FRAME_DRAW_INFO ---------------------------------------------------------
struct CExtPaintManager::COMBO_FRAME_DRAW_INFO {
  CObject* m_pSource;
  LPARAM m_lParam;
  CRect m_rcItem;
  bool m_bHover : 1;
  bool m_bPushed : 1;  // the list is dropped down
  bool m_bEnabled : 1;
  // Colours of the inner rings and the button outline, and of the outer
  // border, while neither hovered nor pushed; then the outer border while
  // hovered or pushed (XP family).
  COLORREF m_clrInner;
  COLORREF m_clrBorder;
  COLORREF m_clrBorderHot;
  // The caller draws the outer border itself (set after Init).
  bool m_bNoOuterBorder : 1;

  COMBO_FRAME_DRAW_INFO();
  void Init(CObject* pSource, const RECT& rcItem, bool bHover, bool bPushed,
            bool bEnabled);
};

// MENU_ITEM_DRAW_INFO -----------------------------------------------------------
struct CExtPaintManager::MENU_ITEM_DRAW_INFO {
  CObject* m_pSource;
  LPARAM m_lParam;
  CRect m_rcItem;
  // Filled first with the menu background; the XP family cuts the icon
  // column from it.
  CRect m_rcBackground;
  INT m_nIconAreaWidth;
  LPCTSTR m_pszText;  // with & mnemonic markers; never null
  LPCTSTR m_pszAccelText;  // never null
  LPCTSTR m_pszDescription;  // second line; null or empty when none
  CExtCmdIcon* m_pIcon;
  UINT m_nCmdID;
  HFONT m_hFont;  // null: the painter's base font
  // State flags 1.
  bool m_bPopup : 1;
  bool m_bSelected : 1;
  bool m_bChecked : 1;
  bool m_bRadio : 1;
  bool m_bExtraState : 1;
  bool m_bEnabled : 1;
  bool m_bRarelyUsed : 1;
  bool m_bRarelyUsedPrev : 1;
  // State flags 2.
  bool m_bRarelyUsedNext : 1;
  bool m_bRibbonAppMenu : 1;
  bool m_bPopupArrowAsGlyph : 1;
  bool m_bSplitPopup : 1;
  bool m_bIconAreaCheckBox : 1;
  bool m_bIconAreaCheckBoxChecked : 1;
  CRect m_rcInPlaceEdit;  // empty without an in-place edit field
  CString m_sInPlaceEditText;
  // State flags 3.
  bool m_bPopupOpen : 1;
  COLORREF m_clrIconEffect;
  COLORREF m_clrText;

  MENU_ITEM_DRAW_INFO();
  MENU_ITEM_DRAW_INFO(CObject* pSource, const RECT& rcItem,
                      const RECT& rcBackground, INT nIconAreaWidth,
                      LPCTSTR pszText, LPCTSTR pszAccelText,
                      CExtCmdIcon* pIcon, bool bPopup, bool bSelected,
                      bool bChecked, bool bRadio, bool bExtraState,
                      bool bEnabled, bool bRarelyUsed, bool bRarelyUsedPrev,
                      bool bRarelyUsedNext, UINT nCmdID, HFONT hFont);
};

// MENU_ICON_AREA_DRAW_INFO ------------------------------------------------------
struct CExtPaintManager::MENU_ICON_AREA_DRAW_INFO {
  CObject* m_pSource;
  LPARAM m_lParam;
  CExtCmdIcon* m_pIcon1;
  CExtCmdIcon* m_pIcon2;
  CRect m_rcCell;
  CRect m_rcIcon;
  CRect m_rcCaption;
  CRect m_rcCaptionClip;
  CString m_sCaption;
  // Flags A.
  bool m_bHot : 1;
  bool m_bPushed : 1;
  bool m_bTipStyle : 1;
  bool m_bVerticalCaption : 1;
  bool m_bPreferFirstIcon : 1;
  bool m_bTipFrameOnly : 1;
  // Flags B.
  bool m_bCaptionBottomToTop : 1;
  HFONT m_hCaptionFont;

  MENU_ICON_AREA_DRAW_INFO();
};

// GRIPPER_DRAW_INFO -------------------------------------------------------------
// Out: the Office 2003 and Studio 2005 grippers set m_bBackgroundPainted.
struct CExtPaintManager::GRIPPER_DRAW_INFO {
  CObject* m_pSource;
  LPARAM m_lParam;
  CRect m_rcGripper;
  CRect m_rcText;
  bool m_bActive : 1;
  bool m_bFloating : 1;
  bool m_bHorz : 1;  // the band is at the bar's left end, text runs upwards
  bool m_bCaptionBar : 1;  // a resizable bar's text caption
  LPCTSTR m_pszCaption;  // never null
  bool m_bBackgroundPainted : 1;
  bool m_bRtlReading : 1;

  GRIPPER_DRAW_INFO(CObject* pSource, const RECT& rcGripper,
                    const RECT& rcText, bool bActive, bool bFloating,
                    bool bHorz, bool bCaptionBar, LPCTSTR pszCaption,
                    bool bRtlReading);
};

// CONTROL_BAR_FRAME_DRAW_INFO ---------------------------------------------------
struct CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO {
  CObject* m_pSource;
  LPARAM m_lParam;
  CRect m_rcOuter;  // the window rectangle at origin (0,0)
  CRect m_rcInner;  // the client rectangle, excluded from painting
  bool m_bActive : 1;
  bool m_bFloatingFrame : 1;
  bool m_bResizable : 1;
  bool m_bResizableDocked : 1;

  CONTROL_BAR_FRAME_DRAW_INFO(CObject* pSource, const RECT& rcOuter,
                              const RECT& rcInner, bool bActive,
                              bool bFloatingFrame, bool bResizable,
                              bool bResizableDocked);
};

// CONTROL_BAR_BORDERS_DRAW_INFO -------------------------------------------------
struct CExtPaintManager::CONTROL_BAR_BORDERS_DRAW_INFO {
  CControlBar* m_pBar;
  LPARAM m_lParam;
  // 0 dock bar, 1 status bar, 2 status-bar pane.
  INT m_eKind;
  // Control-bar style bits; the border bits CBRS_BORDER_* matter here.
  DWORD m_dwStyle;
  CRect m_rc;

  CONTROL_BAR_BORDERS_DRAW_INFO(CControlBar* pBar, INT eKind, DWORD dwStyle,
                                const RECT& rc);
};

// INHERITED_BACKGROUND_REQUEST --------------------------------------------------
// Sent with g_nMsgPaintInheritedBackground (WPARAM: the request's address)
// to a child and then up its parents until one paints or cancels.
struct CExtPaintManager::INHERITED_BACKGROUND_REQUEST {
  bool m_bClientArea : 1;  // else the whole window rectangle at (0,0)
  bool m_bPainted : 1;  // out: set by the receiver that painted
  bool m_bCancel : 1;  // out: stops the search without painting
  HWND m_hWndPaintedBy;  // out: the ancestor that painted
  CDC* m_pDC;  // the child's device context, in its coordinates
  CWnd* m_pWnd;  // the child whose background is wanted
  INT_PTR m_nReserved;
  LPARAM m_lParam;

  INHERITED_BACKGROUND_REQUEST(bool bClientArea, CDC* pDC, CWnd* pWnd,
                               INT_PTR nReserved, LPARAM lParam);
  // The rectangle a receiver must cover, in the child's coordinates.
  CRect GetTargetRect() const;
  // Sends the request up the child's parent chain; true when some window
  // painted.
  bool SendUpParentChain();
};

// PAINTSCROLLBARDATA ------------------------------------------------------------
// Part codes: -1 none, 0 track, 1 first arrow, 2 second arrow, 3 thumb,
// 4 page area before the thumb, 5 page area after it.
struct CExtPaintManager::PAINTSCROLLBARDATA {
  bool m_bHorzBar : 1;
  bool m_bEnabled : 1;
  bool m_bHoveredAreaIsPressed : 1;
  bool m_bSkinVariant : 1;
  INT m_nHotPart;
  CRect m_rcBar;
  CRect m_rcPageBefore;
  CRect m_rcPageAfter;
  CRect m_rcButtonFirst;
  CRect m_rcButtonSecond;
  CRect m_rcThumb;
  CRect m_rcTrack;
  CExtScrollBar* m_pScrollBar;
  LPARAM m_lParam;
  SCROLLINFO m_DSI;

  // Fills the record from the scroll bar and lays out its parts.
  PAINTSCROLLBARDATA(CExtScrollBar* pScrollBar = NULL,
                     bool bHoveredAreaIsPressed = false, INT nHotPart = -1,
                     LPARAM lParam = 0);
  virtual ~PAINTSCROLLBARDATA();
  virtual void Draw(CDC& dc, CExtPaintManager* pPM);
  virtual void DrawSkinned(CDC& dc, CExtPaintManager* pPM,
                           const SCROLLBARSKINDATA* pSkinData,
                           BYTE nConstantAlpha);
  virtual INT HitTest(const POINT& pt) const;
  virtual INT HitTestAndStore(const POINT& pt);
  virtual CRect GetPartRect(INT nPart) const;
  virtual CRect GetCurrentPartRect() const;

  // Lays the parts out along m_rcBar from m_bHorzBar, m_bEnabled and the
  // scroll information in m_DSI, with the given arrow-button length and
  // shortest thumb. Reads no window: the constructor calls it with the
  // scroll bar's values, and a layout can be computed without one.
  void LayoutParts(INT nButtonLength, INT nThumbMin);
};

// SCROLLBARSKINDATA ---------------------------------------------------------------
// The images of a skinned scroll bar. States: 0 bar disabled, 1 enabled with
// no part hot, 2 another part hot, 3 this part hot, 4 this part pressed.
// Parts are those of PAINTSCROLLBARDATA plus 6 and 7, the glyphs of the two
// arrows, and 8, the thumb's gripper glyph.
// The three tables are laid out state by state: entry = state * 9 + part
// (EntryIndex). Every reader and loader of the tables, in every look, goes
// through EntryIndex.
struct CExtPaintManager::SCROLLBARSKINDATA {
  enum { STATE_COUNT = 5, PART_COUNT = 9, ENTRY_COUNT = STATE_COUNT * PART_COUNT };
  static INT EntryIndex(INT nState, INT nPart) { return nState * PART_COUNT + nPart; }

  CExtBitmapCache m_arrPartBmp[ENTRY_COUNT];
  // Nine-part padding of each image (for glyphs, the minimum free margin).
  CRect m_arrPartPadding[ENTRY_COUNT];
  // -1: no colour.
  COLORREF m_arrPartColor[ENTRY_COUNT];
  CExtBitmapCache m_bmpBackground;  // under the whole bar
  CRect m_rcBackgroundPadding;
  // Insets of the arrow buttons and the thumb before their images are drawn.
  CRect m_rcContentMargins;

  SCROLLBARSKINDATA();
  virtual ~SCROLLBARSKINDATA();
  virtual void Empty();
  // The image of the nearest state at or below nState that has one (its
  // padding is copied), else the empty state-0 image; the colour is the
  // first one other than -1 met on the way down.
  virtual const CExtBitmapCache& GetPartBitmap(INT nState, INT nPart,
                                               RECT* pPadding = NULL,
                                               COLORREF* pColor = NULL) const;
  virtual bool LoadSkinBitmaps(UINT nStripID, INT nStripRowHeight,
                               UINT nGripperID, const RECT& rcPartPadding,
                               COLORREF clrPart, COLORREF clrPagePressed,
                               UINT nFirstArrowID, UINT nFirstArrowDisabledID,
                               UINT nSecondArrowID, UINT nSecondArrowDisabledID,
                               bool bRotate, UINT nBackgroundID,
                               UINT nPagePressedID,
                               const RECT& rcBackgroundPadding,
                               const RECT& rcContentMargins);
  virtual bool LoadSkinBitmapsEx(UINT nStripID, INT nStripRowHeight,
                                 UINT nGripperID, INT nGripperRowHeight,
                                 const RECT& rcPartPadding, COLORREF clrPart,
                                 COLORREF clrPagePressed, UINT nFirstArrowID,
                                 UINT nFirstArrowDisabledID,
                                 UINT nSecondArrowID,
                                 UINT nSecondArrowDisabledID, bool bRotate,
                                 UINT nBackgroundID, UINT nPagePressedID,
                                 const RECT& rcBackgroundPadding,
                                 const RECT& rcContentMargins);

 private:
  SCROLLBARSKINDATA(const SCROLLBARSKINDATA&) = delete;
  SCROLLBARSKINDATA& operator=(const SCROLLBARSKINDATA&) = delete;
};

// TEXT_FIELD_DRAW_INFO ----------------------------------------------------------
struct CExtPaintManager::TEXT_FIELD_DRAW_INFO {
  CExtBarButton* m_pSource;  // the text-field bar button
  LPARAM m_lParam;
  UINT m_nDrawTextFlags;  // DT_SINGLELINE | DT_NOPREFIX
  CString m_sText;
  CRect m_rcButton;
  CRect m_rcTextField;
  bool m_bComboField : 1;
  bool m_bHighlighted : 1;  // hovered, focused or its list open
  bool m_bPushed : 1;  // list dropped or in-place editing
  bool m_bEnabled : 1;

  TEXT_FIELD_DRAW_INFO();
  void Init(CExtBarButton* pSource, LPCTSTR pszText, const RECT& rcButton,
            const RECT& rcTextField, bool bComboField, bool bHighlighted,
            bool bPushed, bool bEnabled);
};
