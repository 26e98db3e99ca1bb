#pragma once
// CExtPaintManager: the painting interface of the whole library and, at the
// same time, its Office 2000 look.
//
// Every themed window asks the one installed painter (CExtPaintManagerHolder)
// for its colours, brushes, fonts and metrics, and calls one virtual
// operation per visual element it draws, passing the element's state in
// parameters or in a small record (CExtPaintManagerRecords.h). A look is a
// subclass that overrides some operations and rebuilds the colour table.
//
// Conventions of every operation:
//   - the device context comes first; the source object (the window, bar or
//     bar button being painted, or null) and an extra value come last and are
//     passed on unchanged to every colour lookup and nested painter call;
//   - an optional hook that returns false tells the caller to draw the element
//     itself; a metric or colour query that returns -1 tells it to use its
//     own value;
//   - every device-context attribute changed is restored.
//
// A painter is not ready to paint until RefreshSystemResources,
// BuildColorTable and CreateHelperBrushes ran, in this order; the holder does
// this when it installs a painter.
//
// Index of this header:
//   CExtPaintManager            the interface and the Office 2000 look
//   CExtPaintManagerXP          the Office XP look
//   CExtPaintManagerOffice2003  the Office 2003 look (and its two variants)
//   CExtPaintManagerStudio2005  the Visual Studio 2005 look

#include "classlib/CArray.h"
#include "classlib/CDC.h"
#include "classlib/CGdiObject.h"
#include "classlib/CMap.h"
#include "classlib/CObject.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "uilib/foundation/CExtAnimationParameters.h"

class CExtBarButton;
class CExtBarNcAreaButton;
class CExtBitmap;
class CExtCmdIcon;
class CExtReportGridColumn;
class CExtControlBar;
class CExtDynDockMarkerWnd;
class CExtRibbonPage;
class CExtRibbonButtonGroup;
class CExtRibbonButtonToolGroup;
class CExtStatusControlBar;
class CExtTabWnd;
class CExtToolControlBar;
class CWnd;

// The marker windows a dock-marker set creates; the docking engine owns and
// destroys them (CExtDynDockMarkerWnd::DestroyMarkers).
typedef CArray<CExtDynDockMarkerWnd*, CExtDynDockMarkerWnd*> CExtDockMarkerWndArray;

class CExtPaintManager : public CObject {
  DECLARE_SERIAL(CExtPaintManager)

 public:
// Records (defined in CExtPaintManagerRecords.h)
  struct INDEXED_GLYPH;
  struct PUSH_BUTTON_DRAW_INFO;
  struct CHECK_RADIO_DRAW_INFO;
  struct BAR_NC_BUTTON_DRAW_INFO;
  struct EDIT_FRAME_DRAW_INFO;
  struct COMBO_FRAME_DRAW_INFO;
  struct MENU_ITEM_DRAW_INFO;
  struct MENU_ICON_AREA_DRAW_INFO;
  struct GRIPPER_DRAW_INFO;
  struct CONTROL_BAR_FRAME_DRAW_INFO;
  struct CONTROL_BAR_BORDERS_DRAW_INFO;
  struct INHERITED_BACKGROUND_REQUEST;
  struct PAINTSCROLLBARDATA;
  struct SCROLLBARSKINDATA;
  struct TEXT_FIELD_DRAW_INFO;
  class DockMarkerBase;
  class DockMarkerBeta2;
  class DockMarkerImageCache;

// Glyphs
  // Stock glyph ids: the index of a glyph in g_StockGlyphs. Caption buttons,
  // system commands, tab-strip and grid buttons name their glyphs by them.
  enum e_stock_glyph_t : UINT {
    STOCK_GLYPH_EMPTY = 0,
    STOCK_GLYPH_CLOSE = 1,
    STOCK_GLYPH_ARROW_UP = 2,
    STOCK_GLYPH_ARROW_DOWN = 3,
    STOCK_GLYPH_ARROW_LEFT = 4,
    STOCK_GLYPH_ARROW_RIGHT = 5,
    STOCK_GLYPH_MINIMIZE = 6,
    STOCK_GLYPH_RESTORE = 7,
    STOCK_GLYPH_MAXIMIZE = 8,
    STOCK_GLYPH_HELP = 9,
    STOCK_GLYPH_PIN = 10,
    STOCK_GLYPH_PIN_SIDEWAYS = 11,
    STOCK_GLYPH_BLOCK_ARROW_UP = 12,
    STOCK_GLYPH_BLOCK_ARROW_DOWN = 13,
    STOCK_GLYPH_BLOCK_ARROW_LEFT = 14,
    STOCK_GLYPH_BLOCK_ARROW_RIGHT = 15,
    STOCK_GLYPH_CLOSE_THIN = 16,
    STOCK_GLYPH_HOLLOW_ARROW_UP = 17,
    STOCK_GLYPH_HOLLOW_ARROW_DOWN = 18,
    STOCK_GLYPH_HOLLOW_ARROW_LEFT = 19,
    STOCK_GLYPH_HOLLOW_ARROW_RIGHT = 20,
    STOCK_GLYPH_CLOSE_MEDIUM = 21,
    STOCK_GLYPH_PLUS = 22,
    STOCK_GLYPH_MINUS = 23,
    STOCK_GLYPH_BOXED_PLUS = 24,
    STOCK_GLYPH_BOXED_MINUS = 25,
    STOCK_GLYPH_ROUNDED_BOXED_PLUS = 26,
    STOCK_GLYPH_ROUNDED_BOXED_MINUS = 27,
    STOCK_GLYPH_LARGE_ARROW_UP = 28,
    STOCK_GLYPH_LARGE_ARROW_DOWN = 29,
    STOCK_GLYPH_LARGE_ARROW_LEFT = 30,
    STOCK_GLYPH_LARGE_ARROW_RIGHT = 31,
    STOCK_GLYPH_CORNER_ARROW_TOP_LEFT = 32,
    STOCK_GLYPH_CORNER_ARROW_TOP_RIGHT = 33,
    STOCK_GLYPH_CORNER_ARROW_BOTTOM_RIGHT = 34,
    STOCK_GLYPH_CORNER_ARROW_BOTTOM_LEFT = 35,
    STOCK_GLYPH_SMALL_ARROW_UP = 36,
    STOCK_GLYPH_SMALL_ARROW_DOWN = 37,
    STOCK_GLYPH_SMALL_ARROW_LEFT = 38,
    STOCK_GLYPH_SMALL_ARROW_RIGHT = 39,
    STOCK_GLYPH_ELLIPSIS = 40,
    STOCK_GLYPH_SORT_ARROW_UP = 41,
    STOCK_GLYPH_SORT_ARROW_DOWN = 42,
    STOCK_GLYPH_SORT_ARROW_LEFT = 43,
    STOCK_GLYPH_SORT_ARROW_RIGHT = 44,
    STOCK_GLYPH_OPTIONS_ARROW = 45,
    STOCK_GLYPH_CHEVRON_OPTIONS = 46,
    STOCK_GLYPH_DROP_ARROW = 47,
    STOCK_GLYPH_DOUBLE_CHEVRON_UP = 48,
    STOCK_GLYPH_DOUBLE_CHEVRON_DOWN = 49,
    STOCK_GLYPH_FILLED_BOXED_PLUS = 50,
    STOCK_GLYPH_FILLED_BOXED_MINUS = 51,
    STOCK_GLYPH_SCROLL_TOP = 52,
    STOCK_GLYPH_SCROLL_FIRST = 53,
    STOCK_GLYPH_SCROLL_BOTTOM = 54,
    STOCK_GLYPH_SCROLL_LAST = 55,
    STOCK_GLYPH_WIDE_ARROW_UP = 56,
    STOCK_GLYPH_WIDE_ARROW_DOWN = 57,
    STOCK_GLYPH_TALL_ARROW_LEFT = 58,
    STOCK_GLYPH_TALL_ARROW_RIGHT = 59,
    STOCK_GLYPH_COUNT = 60
  };
  // The glyphs of the set that have no stock id, by their index in
  // g_GlyphSet (the stock glyphs follow them).
  enum e_glyph_set_t : INT {
    GLYPH_DROP_ARROW = 0,                 // 5 x 3, pointing down
    GLYPH_DROP_ARROW_UNDER_BAR = 1,       // 5 x 6
    GLYPH_CHEVRON_RIGHT = 2,              // 8 x 5
    GLYPH_SMALL_CHEVRON_RIGHT = 3,        // 6 x 5
    GLYPH_DROP_ARROW_LEFT = 4,            // 3 x 5
    GLYPH_DROP_ARROW_UNDER_BAR_LEFT = 5,  // 6 x 5
    GLYPH_DROP_ARROW_RIGHT = 6,           // 3 x 5
    GLYPH_DROP_ARROW_UNDER_BAR_RIGHT = 7, // 6 x 5
    GLYPH_CHEVRON_DOWN = 8,               // 5 x 8
    GLYPH_SMALL_CHEVRON_DOWN = 9,         // 5 x 6
    GLYPH_MENU_ARROW = 10,                // 12 x 16, the sub-menu arrow
    GLYPH_MENU_SPLIT_ARROW = 11,          // 12 x 16, with a line at the left
    GLYPH_DOUBLE_CHEVRON_UP = 12,         // 7 x 8
    GLYPH_DOUBLE_CHEVRON_DOWN = 13,       // 7 x 8
    GLYPH_SET_COUNT = 74
  };
  // Built when the program starts and never changed; all painters share it.
  static INDEXED_GLYPH g_GlyphSet[GLYPH_SET_COUNT];
  static const INDEXED_GLYPH* const g_StockGlyphs[STOCK_GLYPH_COUNT];

// Construction
  CExtPaintManager();
  virtual ~CExtPaintManager();

// Attributes
  // Entries 0-49 are the system colours (index = system colour index); the
  // colour-table build appends the look's own colours behind them.
  CArray<COLORREF, COLORREF> m_arrColors;
  // Entries 0-49 are the system colour brushes; they belong to the system.
  CArray<HBRUSH, HBRUSH> m_arrBrushes;
  // Logical colour id (1000 and above) -> index into m_arrColors.
  CMap<int, int, int, int> m_mapColorTranslate;
  // 252-entry colour cube.
  CPalette m_PaletteWide;

  CBrush m_brushLight50Default, m_brushLight50System;
  CBrush m_brushDark50Default, m_brushDark50System;
  CBrush m_brushLight60Default, m_brushLight60System;
  CBrush m_brushDark40Default, m_brushDark40System;
  CBrush m_brushLight80Default, m_brushLight80System;
  CBrush m_brushDark20Default, m_brushDark20System;

  CFont m_FontClearType1, m_FontClearType2, m_FontClearType3;
  CFont m_FontNormal, m_FontNormalVert, m_FontNormalVertX;
  CFont m_FontBold, m_FontBoldVert, m_FontBoldVertX;
  CFont m_FontPlain, m_FontPlainVert, m_FontPlainVertX;
  CFont m_FontPlainBold, m_FontPlainBoldVert, m_FontPlainBoldVertX;
  CFont m_FontPlainAlt, m_FontPlainAltVert, m_FontPlainAltVertX;
  CFont m_FontPlainAltBold, m_FontPlainAltBoldVert, m_FontPlainAltBoldVertX;
  CFont m_FontMarlett;

  // State flag added to DrawState for disabled text (DSS_DISABLED; the XP
  // colour table sets DSS_MONO).
  INT m_nDisabledTextState;
  bool m_bUseTahomaFont : 1;
  bool m_bInheritedBackground : 1;
  // Dragging style of control bars: 1 outline dragging, 2 and 3 the marker
  // styles with 5-pixel dragging-frame margins.
  INT m_nDragStyle;
  bool m_bFlatScrollBars : 1;

  // Registered once at program start under its class-qualified name.
  static const UINT g_nMsgPaintInheritedBackground;
  // The window that renders its own background into a child's device
  // context right now (tool bars and themed buttons set it for the time of
  // that rendering), NULL otherwise. Painters then leave the child's own
  // window background out.
  static CObject* g_pRenderingParentBackground;
  // The object a tool bar paints into the surface of the popup menu that
  // drops from it right now (its tracked button), NULL otherwise.
  static CObject* g_pObjectPaintedUnderMenu;

  static CExtAnimationParameters g_AnimationParamsNone;
  static CExtAnimationParameters g_AnimationParamsFast;
  static CExtAnimationParameters g_AnimationParamsTabPage;

  // The colour depth every helper and colour build assumes when positive;
  // 0 measures the device. Lets tests pin a palette depth.
  static INT g_nBitsPerPixelOverride;

// Operations: colour store
  // Replaces the entry at nIndex when it exists, else appends the colour;
  // returns the index of the stored entry.
  INT InstallColor(COLORREF clr, INT nIndex = -1);
  // A 16 x 16 screen-compatible bitmap of two colours in a pattern chosen by
  // the bit masks a-d, with colour 3 where x & c or y & d; -1 colours mean
  // button face, button highlight and colour 1. The caller owns it.
  static HBITMAP PatternBitmap16(COLORREF clr1 = COLORREF(-1),
                                 COLORREF clr2 = COLORREF(-1), INT a = 1,
                                 INT b = 1, INT c = 0, INT d = 0,
                                 COLORREF clr3 = COLORREF(-1));

// Operations: static drawing helpers
  // The areas of one monitor, in screen coordinates.
  struct MONITOR_AREAS_t {
    CRect m_rcMonitor;
    CRect m_rcWorkArea;
    bool m_bPrimaryMonitor;
    MONITOR_AREAS_t()
        : m_rcMonitor(0, 0, 0, 0), m_rcWorkArea(0, 0, 0, 0),
          m_bPrimaryMonitor(true) {}
  };
  // True when the parent paints the child's area (the child is not excluded).
  typedef bool (*PFN_CHILD_FILTER)(HDC hDC, HWND hWndParent, HWND hWndChild,
                                   LPVOID pCookie);

  // Horizontal: A at the left, B at the right; vertical: A at the bottom,
  // B at the top.
  static void FillGradientRect(CDC& dc, const RECT& rcFill, COLORREF clrA,
                               COLORREF clrB, bool bVertical = false,
                               UINT nSteps = 256);
  // Colour 1 at the left (top), colour 2 at the split numerator/denominator,
  // colour 3 at the right (bottom).
  static void FillGradientRectEx(CDC& dc, const RECT& rcFill, COLORREF clr1,
                                 COLORREF clr2, COLORREF clr3, bool bVertical,
                                 INT nNumerator, INT nDenominator,
                                 UINT nSteps = 256);
  static CRect MeasureTextRect(CDC& dc, HFONT hFont, LPCTSTR lpszText,
                               UINT nFormat);
  static INT MeasureTextWidth(CDC& dc, HFONT hFont, LPCTSTR lpszText);
  static void GetMonitorInfoForPoint(MONITOR_AREAS_t& areas, POINT pt);
  static void GetMonitorInfoForRect(MONITOR_AREAS_t& areas, const RECT& rc);
  static void GetMonitorInfoForWindow(MONITOR_AREAS_t& areas, CWnd* pWnd);
  static CRect FitRectToMonitor(const RECT& rc, bool bUseWorkArea,
                                bool bKeepFullyInside);
  // Dispatches the pending paint messages; returns how many.
  static INT PumpPaintMessages(HWND hWnd, bool bNcPaint, bool bErase,
                               bool bPaint);
  static INT PumpPaintMessagesAll(bool bNcPaint, bool bErase, bool bPaint);
  static void ExcludeChildrenFromClip(HDC hDC, HWND hWndParent,
                                      PFN_CHILD_FILTER pfnFilter = NULL,
                                      LPVOID pCookie = NULL);
  static bool IsTransparentChildWindow(HWND hWndChild);
  static bool IsTransparentChildWindowCallback(HDC hDC, HWND hWndParent,
                                               HWND hWndChild, LPVOID pCookie);
  static void DrawDottedLineHorz(CDC& dc, INT nStartX, INT nEndX, INT y,
                                 COLORREF clr);
  static void DrawDottedLineVert(CDC& dc, INT x, INT nStartY, INT nEndY,
                                 COLORREF clr);
  // One-pixel frame that leaves the four corner pixels untouched: top and
  // left edges in the first colour, right and bottom edges in the second.
  static void DrawCutCornerFrame(CDC& dc, INT x, INT y, INT cx, INT cy,
                                 COLORREF clrTopLeft, COLORREF clrBottomRight);
  static void DrawCutCornerFrame(CDC& dc, const RECT& rc, COLORREF clrTopLeft,
                                 COLORREF clrBottomRight);
  // The four colours of an engraved sort arrow (unused, shadow, light, dark
  // shadow) made to read on clrFace: the shadow darkened until it reads, and
  // the light edge, where the face is nearly as light, in that shadow.
  static void ReadableSortArrowColors(const COLORREF* pColors, COLORREF clrFace,
                                      COLORREF* pReadable);
  // The border lines of a dock bar or status bar by its CBRS_BORDER_* style
  // bits: shadow lines, and highlight lines inside them with CBRS_BORDER_3D.
  static void DrawControlBarBorderLines(
      CDC& dc, const CONTROL_BAR_BORDERS_DRAW_INFO& info,
      COLORREF clrHighlight, COLORREF clrShadow);
  static INT GetScreenBitsPerPixel();
  static void RenderWindowToDc(HWND hWnd, UINT nMessage, HDC hDC,
                               LPARAM lParamPrint, bool bRecurse);
  // A 32-bit bitmap of the window painted by the message; null on failure.
  static HBITMAP CaptureWindowBitmap(HWND hWnd, UINT nMessage,
                                     LPARAM lParamPrint);
  // A negative destination width or height stands for the source's.
  static void TransparentBlitFallback(HDC hDcDst, INT x, INT y, INT cx, INT cy,
                                      HDC hDcSrc, INT xSrc, INT ySrc,
                                      INT cxSrc, INT cySrc,
                                      COLORREF clrTransparent);
  // 16 x 16 icons the caller destroys.
  static HICON CreateColorSwatchIcon(COLORREF clr);
  static HICON CreateColorFrameIcon(COLORREF clr);
  static HICON CreateLetterColorIcon(COLORREF clr, HFONT hFont,
                                     TCHAR chLetter);
  static HICON CreateFontColorIcon(COLORREF clr, HFONT hFont);
  // Major version in the high word, minor in the low word; 0 when unknown.
  static DWORD GetDllVersion(LPCTSTR lpszDllName);
  // The 7 x 7 check mark and the 6 x 6 radio bullet of menu rows at (x, y),
  // in the colour with a shading in its nearest inverse.
  static void DrawMenuCheckMark(CDC& dc, INT x, INT y, COLORREF clr);
  static void DrawMenuRadioBullet(CDC& dc, INT x, INT y, COLORREF clr);
  // Fills rcFill; unless bFillOnly, then fills rcEdge with the edge-area
  // colour and its one-pixel line on the edge side (0 top, 1 bottom, 2 left,
  // 3 right) with the edge colour. The third argument is not read.
  static void FillRectWithEdge(CDC& dc, const RECT& rcFill, LPCRECT pUnused,
                               const RECT& rcEdge, INT nEdgeSide,
                               bool bFillOnly, COLORREF clrFill,
                               COLORREF clrEdgeArea, COLORREF clrEdge);
  // A tab-strip button's glyph by its hit code (-4 previous ... -10 end), in
  // the glyph colour, drawn by the installed painter; unless bNoFrame a
  // hovered or pushed button gets the two-colour frame. bTopLeft and
  // bGroupedMode are not read.
  static void DrawTabButtonFrame(CDC& dc, const RECT& rcButton, LONG nHitCode,
                                 bool bTopLeft, bool bHorizontal,
                                 bool bEnabled, bool bHover, bool bPushed,
                                 bool bGroupedMode, COLORREF clrGlyph,
                                 COLORREF clrTopLeft, COLORREF clrBottomRight,
                                 bool bNoFrame);
  // A rectangular tab item in the given colours (-1: that part is not
  // drawn): a framed button in group mode, an open outline when selected,
  // else a separator; then its icon (by the installed painter) and text.
  static void DrawTabItemShape(
      CDC& dc, const RECT& rcTabItemsArea, bool bTopLeft, bool bHorizontal,
      bool bSelected, bool bEnabled, bool bCenteredText, bool bGroupedMode,
      bool bInGroupActive, bool bInvertedVerticalText, bool bIconUsable,
      const RECT& rcItem, INT nTextWidth, INT nTextHeight, HFONT hFont,
      LPCTSTR lpszText, CExtCmdIcon* pIcon, COLORREF clrText,
      COLORREF clrFill, COLORREF clrLight, COLORREF clrDark,
      COLORREF clrSeparator, bool bNotBarButton);
  // The default cell filter of glyph regions: colour index 0 is transparent.
  static bool IsGlyphCellTransparent(const INDEXED_GLYPH& glyph, INT x, INT y,
                                     UINT nColorIndex, LPVOID pCookie);

// Operations: recolouring images taken from, or standing in for, visual-style
// images (uilib/painters_native/CExtPaintManagerRecolor.cpp). A returned
// bitmap is a new 32-bit section the caller deletes; the source is unchanged.
  // Every pixel but those of the key colour takes the target's hue and
  // saturation and keeps its own lightness; null for a null source.
  static HBITMAP RecolorBitmapKeepKey(HBITMAP hBitmap, COLORREF clrKey,
                                      COLORREF clrTarget);
  // Every pixel outside the key range (per channel from the key to the key
  // plus the tolerance) gets the hue, lightness and saturation changes (see
  // CExtBitmap::AdjustColorHls); null also when all three changes are 0.
  static HBITMAP AdjustBitmapHlsOutsideKey(HBITMAP hBitmap, COLORREF clrKey,
                                           COLORREF clrTolerance,
                                           double dHueChange,
                                           double dLightnessChange,
                                           double dSaturationChange);
  // Replaces the object's bitmap by its adjusted copy and deletes the old
  // one. True at once, changing nothing, when all three changes are 0; false
  // for a null or empty object or when the copy cannot be made.
  static bool AdjustBitmapObjectHls(CBitmap* pBitmap, COLORREF clrKey,
                                    COLORREF clrTolerance, double dHueChange,
                                    double dLightnessChange,
                                    double dSaturationChange);

// Overrideables: general
  virtual bool QueryGlobalOptionBit(INT nOptionIndex);
  // Scales a length by the screen resolution over 96: mode 0 horizontal,
  // mode 1 vertical, mode 2 their mean; any other mode returns it unchanged.
  virtual INT ScaleForDpi(INT nValue, INT nMode);
  virtual void RebuildDerivedFonts();
  virtual UINT GetThemeNameStringId();
  virtual INT GetSeparatorExtraHeight();
  virtual void GetOneNoteTabItemColors(bool bSelected, bool bHover,
                                       bool bEnabled, COLORREF& clrBorderLight,
                                       COLORREF& clrBorderDark,
                                       COLORREF& clrBkgndLight,
                                       COLORREF& clrBkgndDark,
                                       COLORREF& clrText);
  virtual void GetFlatTabItemColors(bool bSelected, bool bHover, bool bEnabled,
                                    COLORREF& clrBorder,
                                    COLORREF& clrBkgndLight,
                                    COLORREF& clrBkgndDark, COLORREF& clrText);
  virtual bool UsesVisualStyleColors();
  virtual INT GetVisualStyleColorScheme();
  // The step count and step time for animating the object; only buttons on
  // a ribbon page animate.
  virtual const CExtAnimationParameters* GetAnimationParameters(
      INT nAnimationKind, CObject* pAnimated, const void* pReserved = NULL,
      LPARAM lParam = 0);
  virtual void OnPaintSessionComplete(CObject* pHelperSrc, LPARAM lParam = 0);

// Overrideables: skinned non-client frames
  virtual bool IsNcFrameSkinned(CWnd* pWnd, LPARAM lParam = 0);
  virtual HRGN CreateNcFrameRegion(const RECT& rcWnd, CWnd* pWnd,
                                   LPARAM lParam = 0);
  virtual INT GetNcFrameCaptionHeight(bool bActive, CWnd* pWnd,
                                      LPARAM lParam = 0);
  virtual void GetNcFrameBorderMetrics(RECT& rcBorders,
                                       RECT& rcBordersAndCaption, CWnd* pWnd,
                                       LPARAM lParam = 0);
  virtual void DrawNcFrame(CDC& dc, CExtCmdIcon* pIcon, LPCTSTR lpszCaption,
                           UINT nDrawTextFormat, const RECT& rcFrame,
                           const RECT& rcClient, const RECT& rcIcon,
                           const RECT& rcText, const RECT& rcHelp,
                           const RECT& rcMinimize,
                           const RECT& rcMaximizeRestore, const RECT& rcClose,
                           bool bFrameActive, bool bFrameEnabled,
                           bool bFrameMaximized, INT nStateHelp,
                           INT nStateMinimize, INT nStateMaximizeRestore,
                           INT nStateClose, CWnd* pWnd, LPARAM lParam = 0);
  virtual void CalcNcFrameCaptionButtonRect(
      RECT& rcButton, UINT nHitTest, bool bScreen, bool bSizableHorz,
      bool bSizableVert, CExtCmdIcon* pIcon, CWnd* pWnd,
      MINMAXINFO* pMinMaxInfo, LPARAM lParam = 0);
  virtual void CalcNcFrameCaptionLayout(
      CExtCmdIcon* pIcon, LPCTSTR lpszCaption, UINT nDrawTextFormat,
      RECT& rcIcon, RECT& rcText, RECT& rcHelp, RECT& rcMinimize,
      RECT& rcMaximizeRestore, RECT& rcClose, CWnd* pWnd,
      MINMAXINFO* pMinMaxInfo, LPARAM lParam = 0);
  virtual bool OnMiniFrameNcCalcSize(RECT& rcAdjust, CWnd* pMiniFrameWnd,
                                     CExtPaintManager* pPM, LPARAM lParam = 0);
  virtual bool CalcMiniFrameCaptionRect(RECT& rcCaption, CWnd* pMiniFrameWnd,
                                        CExtControlBar* pHostedBar,
                                        LPARAM lParam = 0);
  virtual void DrawNcFrameExtra(CDC& dc, const RECT& rcWnd, CWnd* pWnd,
                                CObject* pHelperSrc, LPARAM lParam = 0);

// Overrideables: control-bar and tool-bar metrics
  // Places a caption button of a bar; false leaves the placing to the
  // button. pRectRef is the rectangle of the button placed before this one
  // (to its right), or NULL for the first button of the caption.
  virtual bool CalcBarNcButtonRect(RECT& rcButton, const RECT& rcCaption,
                                   CExtBarNcAreaButton* pNcButton,
                                   const RECT* pRectRef, CObject* pHelperSrc,
                                   LPARAM lParam = 0);
  virtual void GetControlBarNcExtraMargins(RECT& rcMargins,
                                           CExtControlBar* pBar,
                                           LPARAM lParam = 0);
  virtual INT GetControlBarMinWidthHorz(CExtControlBar* pBar, LPARAM lParam = 0);
  virtual INT GetControlBarMinHeightHorz(CExtControlBar* pBar, LPARAM lParam = 0);
  virtual INT GetControlBarMinWidthVert(CExtControlBar* pBar, LPARAM lParam = 0);
  virtual INT GetControlBarMinHeightVert(CExtControlBar* pBar, LPARAM lParam = 0);
  virtual LRESULT QueryReservedValue(UINT nWhat, CObject* pHelperSrc,
                                     LPARAM lParam = 0);
  virtual void GetBarButtonExtraSize(SIZE& sizeExtra, CExtBarButton* pTBB,
                                     LPARAM lParam = 0);
  virtual void AdjustBarButtonSize(CExtBarButton* pTBB, SIZE& size);
  virtual HFONT GetToolBarFontHandle(bool bVert, CObject* pHelperSrc,
                                     LPARAM lParam = 0);
  virtual bool CalcToolBarMargins(RECT& rcMargins, CExtToolControlBar* pBar,
                                  bool bHorz, CObject* pHelperSrc,
                                  LPARAM lParam = 0);
  virtual bool GetContentExpandButtonSize(SIZE& size, CExtBarButton* pTBB,
                                          bool bHorz, CDC* pDC,
                                          CObject* pHelperSrc,
                                          LPARAM lParam = 0);

// Overrideables: status bar
  virtual bool StatusBarUsesPaneSeparators(CExtStatusControlBar* pBar,
                                           LPARAM lParam = 0);
  virtual bool DrawStatusBarBackground(CDC& dc, const RECT& rcClient,
                                       CExtStatusControlBar* pBar,
                                       LPARAM lParam = 0);
  virtual bool DrawStatusBarPaneBorder(CDC& dc, const RECT& rcPane, INT nPane,
                                       CExtStatusControlBar* pBar,
                                       LPARAM lParam = 0);
  // nDrawTextFormat: the DrawText flags the bar keeps for the pane.
  virtual bool DrawStatusBarPaneContent(CDC& dc, const RECT& rcPane, INT nPane,
                                        LPCTSTR lpszText, CExtCmdIcon* pIcon,
                                        UINT nPaneStyle, UINT nDrawTextFormat,
                                        CExtStatusControlBar* pBar,
                                        LPARAM lParam = 0);
  virtual bool DrawStatusBarPaneSeparator(CDC& dc, const RECT& rcSeparator,
                                          INT nPaneBefore, INT nPaneAfter,
                                          CExtStatusControlBar* pBar,
                                          LPARAM lParam = 0);

// Overrideables: fonts, colours and brushes
  // True when the look supplies the text font of a button; the caller then
  // owns the font and deletes it after the paint.
  virtual bool QueryButtonTextFont(HFONT* phFont, CObject* pHelperSrc,
                                   LPARAM lParam = 0);
  // A replacement dialog template, or null to keep the caller's.
  virtual LPVOID AdjustDialogTemplate(LPVOID pTemplate, CObject* pDialog,
                                      bool bPropertyPage, LPARAM lParam = 0);
  virtual HFONT CreateBaseFont();
  virtual HFONT CreateNormalWeightFont();
  virtual void RefreshSystemResources();
  virtual HBRUSH BrushByIndex(INT nSysColorIndex);
  // Ids 0-49 are system colour indexes, 1000 and above logical colours of
  // the look; an unknown id gives the button-face colour.
  virtual COLORREF ColorByIndex(INT nColorIndex, CObject* pHelperSrc = NULL,
                                LPARAM lParam = 0);
  virtual COLORREF GetMenuBackgroundColor(CObject* pHelperSrc = NULL,
                                          LPARAM lParam = 0);
  virtual COLORREF GetMenuShadowColor();
  virtual void AdjustControlBarClientRect(CExtControlBar* pBar, RECT& rc);
  virtual INT GetToolBarButtonGap(CExtToolControlBar* pBar);
  virtual bool HasToolBarRightEdge(CExtToolControlBar* pBar);
  virtual void BuildColorTable();
  virtual void CreateHelperBrushes();
  virtual void GetPressedContentOffset(SIZE& sizeOffset);

// Overrideables: glyphs
  virtual void LoadExpandButtonGlyph(CExtCmdIcon& icon, bool bExpanded,
                                     bool bLarge);
  virtual void DrawIndexedGlyph(CDC& dc, INT x, INT y,
                                const INDEXED_GLYPH& glyph,
                                const COLORREF* pColors);
  virtual void DrawIndexedGlyphCentered(CDC& dc, const RECT& rc,
                                        const INDEXED_GLYPH& glyph,
                                        const COLORREF* pColors);

// Overrideables: tool bars and menus
  virtual void DrawToolBarRightEdge(CDC& dc, CExtToolControlBar* pBar,
                                    INT nRowIndex, const RECT& rcEdge);
  virtual void DrawContentExpandButton(CDC& dc, const RECT& rcButton,
                                       bool bBarHorz, bool bNoHiddenButtons,
                                       bool bEnabled, bool bPushed, bool bHover,
                                       CObject* pHelperSrc, LPARAM lParam,
                                       bool bTransparentBackground);
  virtual void DrawMenuExpandButton(CDC& dc, const RECT& rcButton, bool bHover,
                                    bool bPushed, CObject* pHelperSrc,
                                    LPARAM lParam = 0);
  virtual void DrawMenuScrollButton(CDC& dc, bool bHover, bool bPushed,
                                    bool bTopButton, const RECT& rcButton,
                                    CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawMenuGripBar(CDC& dc, const RECT& rcGrip, bool bHover,
                               bool bPushed, CObject* pHelperSrc,
                               LPARAM lParam = 0);
  virtual INT GetMenuExpandButtonHeight();

// Overrideables: tab strips
  virtual void GetTabStripColors(COLORREF* pclrText, COLORREF* pclrBackground,
                                 COLORREF* pclrLight, COLORREF* pclrDark,
                                 CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawTabItem(CDC& dc, const RECT& rcTabItemsArea, bool bTopLeft,
                           bool bHorizontal, bool bSelected,
                           bool bCenteredText, bool bGroupedMode,
                           bool bInGroupActive, bool bInvertedVerticalText,
                           const RECT& rcItem, INT nTextWidth, INT nTextHeight,
                           HFONT hFont, LPCTSTR lpszText, CExtCmdIcon* pIcon,
                           CObject* pHelperSrc, LPARAM lParam,
                           COLORREF clrText, COLORREF clrFill,
                           COLORREF clrLight, COLORREF clrDark,
                           COLORREF clrSeparator);
  virtual bool IsTabStripNativeThemed(CExtTabWnd* pTabWnd, LPARAM lParam = 0);
  virtual void DrawTabStripBackground(CDC& dc, const RECT& rcClient,
                                      const RECT& rcTabItemsArea,
                                      const RECT& rcTabNearBorderArea,
                                      DWORD dwOrientation, bool bGroupedMode,
                                      CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawTabStripBorder(CDC& dc, const RECT& rcArea,
                                  const RECT& rcReference,
                                  const RECT& rcUnused, DWORD dwOrientation,
                                  bool bUnused, CObject* pHelperSrc,
                                  LPARAM lParam = 0);
  virtual void DrawTabStripButton(CDC& dc, const RECT& rcButton,
                                  LONG nHitCode, bool bTopLeft,
                                  bool bHorizontal, bool bEnabled, bool bHover,
                                  bool bPushed, bool bGroupedMode,
                                  CObject* pHelperSrc, LPARAM lParam,
                                  bool bNoFrame);
  virtual void DrawTabClientFrame(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                  LPARAM lParam = 0);
  virtual void GetTabStripMargins(CExtTabWnd* pTabWnd, INT& nMarginBefore,
                                  INT& nMarginAfter, INT& nMarginAcross);
  // pTabItem is the strip's CExtTabWnd::TAB_ITEM_INFO.
  virtual void AdjustTabItemSize(CExtTabWnd* pTabWnd, CObject* pTabItem,
                                 CDC& dc, SIZE& sizeItem);
  virtual bool GetTabStripOuterGap(INT& nGap, DWORD dwOrientation,
                                   CExtTabWnd* pTabWnd);
  virtual void DrawContainerBorder(CDC& dc, const RECT& rc,
                                   CObject* pHelperSrc, LPARAM lParam = 0);

// Overrideables: buttons, caption buttons, check boxes
  // Places the icon beside the text inside rcItem, paints the icon and
  // returns in rcText where the text goes (it does not draw the text).
  virtual void DrawItemIconAndText(CDC& dc, bool bHorizontal,
                                   const CString& sText, CExtCmdIcon* pIcon,
                                   const RECT& rcItem, RECT& rcText,
                                   bool bPushed, bool bEnabled, bool bHover,
                                   UINT nAlignFlags, bool bRightToLeft,
                                   COLORREF clrEffect);
  virtual void DrawBarNcButton(CDC& dc, BAR_NC_BUTTON_DRAW_INFO& info);
  virtual void DrawSysCommandGlyph(CDC& dc, UINT nSysCommand, const RECT& rc,
                                   bool bHighlighted, bool bPushed,
                                   bool bEnabled);
  virtual void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info);
  virtual CSize CalcCheckBoxGlyphSize(CDC& dc, const CHECK_RADIO_DRAW_INFO& info);
  virtual CSize CalcRadioBoxGlyphSize(CDC& dc, const CHECK_RADIO_DRAW_INFO& info);
  virtual void DrawCheckRadioLayout(CDC& dc, CHECK_RADIO_DRAW_INFO& info,
                                    INT cxGlyph, INT cyGlyph, RECT& rcGlyph);
  virtual void DrawCheckBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info);
  virtual void DrawRadioBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info);
  virtual void DrawCheckBoxControl(CDC& dc, CHECK_RADIO_DRAW_INFO& info);
  virtual void DrawRadioBoxControl(CDC& dc, CHECK_RADIO_DRAW_INFO& info);
  virtual CSize GetDropMarkerSize();
  virtual void DrawDropMarker(CDC& dc, const RECT& rcItem, bool bBefore,
                              bool bVerticalMarker);
  virtual void DrawCustomizeSelectionFrame(CDC& dc, const RECT& rc);
  // Called before a tracked bar button is painted into its popup menu's
  // surface; the base painter draws nothing.
  virtual void DrawColorButtonIndicator(CDC& dc, CObject* pHelperSrc, LPARAM lParam = 0);
  virtual INT GetDefaultMetric8();
  virtual void DrawReservedHook(CDC& dc, const RECT& rc, UINT nWhat,
                                bool bFlag, CObject* pHelperSrc,
                                LPARAM lParam = 0);

// Overrideables: menus, separators, bars
  virtual void DrawMenuItem(CDC& dc, MENU_ITEM_DRAW_INFO& info);
  virtual void DrawMenuSeparator(CDC& dc, const RECT& rcItem,
                                 INT nIconAreaWidth, bool bRarelyUsed,
                                 bool bIsRibbonAppMenu, CObject* pHelperSrc,
                                 LPARAM lParam = 0);
  virtual void DrawSeparator(CDC& dc, const RECT& rc, bool bVerticalLine,
                             bool bNoBackground, CObject* pHelperSrc,
                             LPARAM lParam = 0);
  virtual void DrawGripper(CDC& dc, GRIPPER_DRAW_INFO& info);
  virtual void DrawControlBarFrame(CDC& dc, CONTROL_BAR_FRAME_DRAW_INFO& info);

// Overrideables: edit and combo frames
  virtual void DrawEditFrame(CDC& dc, EDIT_FRAME_DRAW_INFO& info);
  virtual void DrawComboFrame(CDC& dc, COMBO_FRAME_DRAW_INFO& info);
  virtual INT GetTextFieldDropButtonWidth(CObject* pHelperSrc,
                                          LPARAM lParam = 0);

// Overrideables: menu frames, tips and shadows
  virtual INT GetBaseTextHeight(bool bFlag = false);
  virtual INT GetTipShadowSize();
  virtual INT GetMenuShadowSize();
  virtual void GetMenuBorderMetrics(RECT& rcBorders, CObject* pHelperSrc,
                                    LPARAM lParam = 0);
  virtual void GetMenuResizeGripMetrics(INT& nWidth, INT& nHeight,
                                        CObject* pPopup, LPARAM lParam = 0);
  virtual void DrawMenuResizeGrip(CDC& dc, const RECT& rcGrip, CObject* pPopup,
                                  LPARAM lParam = 0);
  virtual HFONT QueryObjectFont(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual CSize MeasureTipText(SIZE& sizeText, CDC& dc, LPCTSTR lpszText,
                               CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawTipText(CDC& dc, const RECT& rcText, LPCTSTR lpszText,
                           CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawMenuBorder(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                              LPARAM lParam = 0);
  virtual void DrawMenuBorderExtra(CDC& dc, const RECT& rc,
                                   CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool UsesMenuToButtonJoint(CObject* pHelperSrc = NULL);
  virtual bool IsContentExpandButtonJoined();
  // nJointSide: 0 none, 1 bottom, 2 top, 3 left, 4 right.
  virtual void DrawMenuWindowFrame(CDC& dc, const RECT& rcWnd,
                                   const RECT& rcJoint, INT nJointSide,
                                   CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawControlBarBorders(CDC& dc,
                                     CONTROL_BAR_BORDERS_DRAW_INFO& info);
  virtual INT GetDefaultDockingMode();
  virtual INT GetDefaultAutoHideTabStyle();

// Overrideables: inherited and themed backgrounds
  virtual bool DrawInheritedBackground(bool bClientArea, CDC& dc,
                                       CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool IsInheritedBackgroundEnabled();
  virtual bool IsInheritedBackgroundEnabledFor(CObject* pHelperSrc,
                                               LPARAM lParam = 0);
  virtual bool IsWindowBackgroundThemed(CObject* pWnd, LPARAM lParam = 0);
  virtual bool DrawDockAreaBackground(bool bClientArea, CDC& dc,
                                      const RECT& rcDockArea,
                                      const RECT& rcSecond, LPARAM lParam = 0);
  virtual bool DrawWindowBackground(bool bClientArea, CDC& dc, CObject* pWnd,
                                    LPARAM lParam = 0);
  virtual bool DrawWindowBackgroundAt(CDC& dc, CObject* pWnd,
                                      LPARAM lParam = 0);
  virtual void DrawToolBarBackground(CDC& dc, const RECT& rc,
                                     CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawDockBarBackground(CDC& dc, const RECT& rc,
                                     CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawShadowFill(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                              LPARAM lParam = 0);
  virtual void DrawStateFrameBox(CDC& dc, bool bHorz, const RECT& rc,
                                 bool bFirstDirection, bool bHover,
                                 bool bPushed, CObject* pHelperSrc,
                                 LPARAM lParam = 0);
  virtual void DrawMenuItemIconArea(CDC& dc, MENU_ICON_AREA_DRAW_INFO& info);

// Overrideables: system changes (each rebuilds the system resources)
  virtual void HandleSysColorChange();
  virtual void HandleSettingChange(UINT uFlags, LPCTSTR lpszSection);
  virtual void HandleDisplayChange(INT nDepthBPP, INT nResolutionX,
                                   INT nResolutionY);
  virtual void HandleThemeChanged(WPARAM wParam, LPARAM lParam);
  // What every reaction above runs: refresh, colour table, helper brushes.
  void RefreshAfterSystemChange();

// Overrideables: text fields, icons, tool-bar layout, grippers
  virtual void GetToolBarButtonShift(SIZE& sizeShift, bool bFlag);
  virtual void DrawTextField(CDC& dc, TEXT_FIELD_DRAW_INFO& info);
  virtual COLORREF GetDisabledIconColor();
  virtual double GetDisabledIconAlphaFactor();
  virtual void GetToolBarPadding(SIZE& sizePadding);
  virtual void DrawSizeGripper(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                               LPARAM lParam = 0);

// Overrideables: panels and group captions
  virtual INT GetPanelItemSpacing();
  virtual INT GetPanelCaptionHeight();
  virtual INT GetPanelItemHeight();
  virtual void DrawPanelBackground(CDC& dc, const RECT& rc, CObject* pObject);
  virtual void DrawPanelBorder(CDC& dc, const RECT& rc);
  virtual void DrawPanelItem(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                             CExtCmdIcon* pIcon, bool bFramed, bool bPressed,
                             bool bHover);
  virtual void DrawPanelCaptionText(CDC& dc, const RECT& rc, LPCTSTR lpszText);
  virtual void DrawPanelCaption(CDC& dc, const RECT& rc, LPCTSTR lpszText);
  virtual void DrawPanelIconItem(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                 CExtCmdIcon* pIcon, bool bFramed,
                                 bool bPressed, bool bHover, bool bLightText);
  virtual void DrawCenteredClippedText(CDC& dc, const RECT& rc,
                                       LPCTSTR lpszText);
  virtual void DrawBoldItemText(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                bool bPressed, bool bHover, bool bLightText);
  virtual void DrawClippedTextAlt(CDC& dc, const RECT& rc, LPCTSTR lpszText);
  virtual void DrawPanelItemText(CDC& dc, const RECT& rc, LPCTSTR lpszText);
  virtual void DrawPanelHeader(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                               INT nValue1, INT nValue2, bool bShowGlyph,
                               bool bExpanded, LPARAM lParam = 0);
  virtual void DrawPanelGlyph(CDC& dc, const RECT& rc);
  virtual void DrawPanelCaptionBackground(CDC& dc, const RECT& rc,
                                          bool bDrawGripper);
  virtual void DrawDotsGripperDefault(CDC& dc, const RECT& rc, INT nOffsetY);
  virtual void DrawDotsGripper(CDC& dc, const RECT& rc, COLORREF clrDot,
                               COLORREF clrShadow, INT nOffsetY,
                               INT nDotCount);
  virtual void DrawGradientPane(CDC& dc, const RECT& rc, CObject* pObject);
  virtual void DrawPaneFill(CDC& dc, const RECT& rc, CObject* pObject);
  virtual void DrawPaneBorder(CDC& dc, const RECT& rc, CObject* pObject);
  virtual void DrawGroupCaptionBackground(CDC& dc, const RECT& rc,
                                          INT nUnused1, INT nUnused2,
                                          bool bHighlighted,
                                          bool bRoundLeftCorner,
                                          bool bRoundRightCorner,
                                          bool bThreeColorStyle,
                                          CObject* pObject);
  virtual void DrawGroupCaption(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                UINT nFlagsA, UINT nFlagsB, UINT nFlagsC,
                                bool bShowButton, bool bExpanded,
                                CObject* pObject);
  virtual void DrawGroupCaptionText(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                    UINT nFlagsA, UINT nFlagsB, UINT nFlagsC,
                                    CObject* pObject);
  virtual void GetGroupCaptionMargins(RECT& rcMargins);
  virtual INT GetGroupSpacing();
  virtual INT GetGroupCaptionHeight();
  virtual void GetGroupItemMargins(RECT& rcMargins);
  virtual HFONT CreateTipFont();

// Overrideables: date picker
  virtual bool DrawDatePickerButton(CDC& dc, const RECT& rcButton,
                                    INT nButtonType, LPCTSTR lpszText,
                                    bool bFlat, bool bDrawBorder, bool bPushed,
                                    bool bHover, CObject* pHelperSrc,
                                    LPARAM lParam = 0);
  virtual bool DrawDatePickerSeparator(CDC& dc, const RECT& rc,
                                       CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawDatePickerBackground(CDC& dc, const RECT& rcClient,
                                        const RECT& rcMonthArea,
                                        CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawDatePickerBorder(CDC& dc, const RECT& rc,
                                    CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawDatePickerHeaderBackground(
      INT nRow, INT nColumn, CDC& dc, INT nYear, INT nMonth,
      const RECT& rcHeader, const RECT& rcHeaderInner, const RECT& rcCaption,
      const RECT& rcPrevArrow, const RECT& rcNextArrow, CObject* pHelperSrc,
      LPARAM lParam = 0);

// Overrideables: undo list, spins, sliders, Marlett glyphs
  virtual void DrawUndoRedoListInfo(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                    CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void CalcSpinNcMargins(RECT* pMargins, bool bAlignRight,
                                 bool bAlignLeft, bool bBuddyScrollBars);
  virtual void DrawMarlettGlyph(CDC& dc, const RECT& rc, bool bReversed,
                                bool bHorz, bool bEnabled, bool bPushed,
                                bool bHover, bool bHotTrack,
                                CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawSpinButton(CDC& dc, const RECT& rc, bool bUp, bool bHorz,
                              bool bEnabled, bool bFlat, bool bDrawBorder,
                              bool bPushed, bool bHover, bool bHotTrack,
                              CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawSliderChannel(CDC& dc, const RECT& rcChannel, bool bHorz,
                                 bool bEnabled, CObject* pHelperSrc,
                                 LPARAM lParam = 0);
  virtual bool DrawSliderThumb(CDC& dc, const RECT& rcThumb, bool bHorz,
                               bool bLeftTop, bool bRightBottom, bool bEnabled,
                               bool bPushed, bool bFocus, bool bHover,
                               CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawSliderTick(CDC& dc, const RECT& rcTick, bool bHorz,
                              bool bEnabled, CObject* pHelperSrc,
                              LPARAM lParam = 0);

// Overrideables: dock markers and dragging
  virtual DockMarkerBase* CreateDockMarker();
  // Destroys the marker windows in the array and fills it with the windows
  // of a new set; false when the set or one of its windows could not be made.
  virtual bool GetDockMarkerSet(CWnd* pWnd, INT nMarkerType, CRect rc,
                                CExtDockMarkerWndArray& arrMarkerWnds);
  virtual void DrawDockMarker(CDC& dc, CRect rc, INT nMarkerType, bool bHover,
                              CObject* pHelperSrc, LPARAM lParam = 0);
  // The marker images and window regions this painter built, which later
  // marker sets copy instead of building them again; emptied on a system
  // change (RefreshSystemResources), freed with the painter.
  DockMarkerImageCache& GetDockMarkerImageCache();
  virtual void GetDraggingFrameMargins(RECT& rcMargins);
  virtual bool IsDragStyleOutline(INT nMarkerType = -1);
  virtual bool AdjustBitmapColors(INT nMarkerType, CExtBitmap& bmpNormal,
                                  COLORREF clrKeyNormal, CExtBitmap& bmpHover,
                                  COLORREF clrKeyHover);
  // Pixels are 32-bit, stored bottom-up.
  virtual void RenderDockPreviewPixels(DWORD* pPixels, INT nWidth,
                                       INT nHeight, bool bUseRects,
                                       bool bTabOnTop, const RECT& rcMain,
                                       const RECT& rcTab, COLORREF clrFill,
                                       COLORREF clrBorder, INT nBorderWidth);
  virtual void DrawJoinedButtonBackground(CDC& dc, CExtBarButton* pTBB,
                                          LPARAM lParam = 0);

// Overrideables: static texts, group boxes, scroll bars
  virtual COLORREF QueryStaticTextColor(CDC& dc, bool bEnabled, bool bState1,
                                        bool bState2, bool bState3,
                                        CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawGroupBoxFrame(CDC& dc, const RECT& rcFrame,
                                 CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawGroupBoxCaption(CDC& dc, LPCTSTR lpszText, COLORREF clrText,
                                   HFONT hFont, UINT nDrawTextFlags,
                                   bool bEnabled, const RECT& rcText,
                                   CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool GetScrollBarMetrics(INT* pnHorzBarHeight, INT* pnVertBarWidth,
                                   INT* pnHorzArrowWidth,
                                   INT* pnVertArrowHeight,
                                   INT* pnHorzMinThumbLength,
                                   INT* pnVertMinThumbLength);
  virtual void DrawScrollBar(CDC& dc, PAINTSCROLLBARDATA& data);
  virtual SCROLLBARSKINDATA* GetScrollBarSkinData(bool bHorz,
                                                  CObject* pScrollBar,
                                                  LPARAM lParam,
                                                  bool bSkinVariant);

// Overrideables: grid and report grid parts
  // nButtonType: 0 ellipsis, 1 drop-down, 2 spin up, 3 spin down.
  virtual bool DrawGridButton(CDC& dc, const RECT& rcButton, INT nButtonType,
                              bool bPressed, bool bEnabled, COLORREF clrFace,
                              COLORREF clrLight, COLORREF clrShadow,
                              COLORREF clrBackground, COLORREF clrGlyph,
                              CObject* pOwner, LPARAM lParam = 0);
  virtual bool DrawSortArrow(CDC& dc, const RECT& rc, bool bTurned,
                             bool bAscending, const COLORREF* pColors,
                             CObject* pOwner, LPARAM lParam = 0);
  // The background of a grid cell, or of an outer area or corner (column
  // and row -1, types 0). nColType, nRowType: -1 left (top) outer, 0 inner,
  // 1 right (bottom) outer; dwAreaFlags and dwPaintFlags are the grid's
  // (CExtGridHitTestInfo). True: painted, the grid paints nothing more.
  virtual bool DrawGridBackground(CDC& dc, const RECT& rc, LONG nColNo,
                                  LONG nRowNo, INT nColType, INT nRowType,
                                  DWORD dwAreaFlags, DWORD dwPaintFlags,
                                  CObject* pGrid, LPARAM lParam = 0);
  virtual COLORREF GetGridHeaderTextColor(CObject* pHelperSrc, DWORD dwFlags);
  virtual bool DrawReportColumnHeader(CDC& dc, const RECT& rc,
                                      CObject* pColumn, LPARAM lParam = 0);
  virtual bool DrawReportColumnHeaderBackground(CDC& dc, const RECT& rc,
                                                CObject* pColumn,
                                                LPARAM lParam = 0);
  // lParam: the area's prompt text (LPCTSTR), or 0.
  virtual bool DrawReportGroupArea(CDC& dc, const RECT& rc, CObject* pReport,
                                   LPARAM lParam = 0);
  virtual COLORREF GetReportColumnTextColor(CObject* pHelperSrc, DWORD dwFlags);
  // A report column's sort arrow; false leaves the column to draw its own
  // glyph (the base and the Office XP family).
  virtual bool DrawReportSortArrow(CDC& dc, const RECT& rc, bool bAscending,
                                   CExtReportGridColumn* pColumn, LPARAM lParam = 0);
  // The colour of the lines between a grid's cells; -1: the grid's own.
  virtual COLORREF GetGridLineColor(CObject* pHelperSrc = NULL, LPARAM lParam = 0);
  // The lightness change, from -1 (black) to 1 (white), by which a grid
  // shades the cells it marks; 0: no shading.
  virtual double GetShadeFactor(CObject* pHelperSrc = NULL, LPARAM lParam = 0);

// Overrideables: ribbon bar
  virtual HBRUSH GetRibbonPageFillBrush(CExtRibbonPage* pPage);
  virtual void DrawRibbonBarBackground(CDC& dc, const RECT& rc,
                                       CObject* pHelperSrc, LPARAM lParam = 0);
  virtual INT GetRibbonPageBodyHeight(CObject* pHelperSrc);
  virtual INT GetRibbonGroupCaptionHeight(CExtBarButton* pGroup);
  virtual INT GetRibbonLayoutFlag(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual INT IsRibbonGroupCollapsible(CExtBarButton* pGroup,
                                       CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void CalcRibbonGroupMargins(RECT& rcMargins, CExtBarButton* pTBB,
                                      LPARAM lParam = 0);
  virtual void GetRibbonIconSize(SIZE& sizeIcon, CExtBarButton* pTBB,
                                 INT nLevel, LPARAM lParam = 0);
  virtual void GetRibbonTextMargins(SIZE& sizeMargins, CDC& dc, INT nLevel,
                                    CExtBarButton* pTBB, LPARAM lParam = 0);
  virtual INT GetRibbonButtonGap(CDC& dc, INT nLevel, CExtBarButton* pTBB,
                                 LPARAM lParam = 0);
  virtual void CalcRibbonButtonSize(SIZE& size, CDC& dc, INT nLevel,
                                    CExtBarButton* pTBB, LPARAM lParam = 0);
  virtual INT GetRibbonButtonTextHeight(CExtBarButton* pTBB, LPARAM lParam = 0);
  // The drop-down part of a large ribbon button: its rectangle from 39
  // (scaled) below its top down to its bottom.
  virtual void GetRibbonDropDownRect(RECT& rcDropDown, CExtBarButton* pTBB,
                                     LPARAM lParam = 0);
  // The gap between neighbouring groups.
  virtual INT GetRibbonGroupSpacing(CExtRibbonButtonGroup* pGroup, INT nValue,
                                    LPARAM lParam = 0);
  // Added to the first row's top of a top-level tool group whose children
  // are not all tool groups, and the extra gap between its rows.
  virtual INT GetRibbonToolGroupTopOffset(CExtRibbonButtonToolGroup* pGroup,
                                          LPARAM lParam = 0);
  virtual INT GetRibbonToolGroupRowGap(CExtRibbonButtonToolGroup* pGroup,
                                       LPARAM lParam = 0);
  virtual bool IsRibbonGroupCaptionAtTop(CExtBarButton* pGroup,
                                         LPARAM lParam = 0);
  virtual CExtCmdIcon* GetRibbonButtonIcon(CExtBarButton* pTBB,
                                           LPARAM lParam = 0);
  virtual void DrawRibbonButtonText(CDC& dc, LPCTSTR lpszText, const RECT& rc,
                                    UINT nDrawTextFlags, bool bDropDownArrow,
                                    CExtBitmap* pArrowImage,
                                    CExtBarButton* pTBB, LPARAM lParam = 0);
  virtual void DrawRibbonButtonGroup(CDC& dc, const RECT& rc,
                                     CExtBarButton* pGroup, LPARAM lParam = 0);
  // The least width of an expanded group at which DrawRibbonButtonGroup
  // shows its caption whole beside the dialog launchers that take
  // nLaunchersWidth at the right of the caption strip; 0 when the group
  // shows no caption.
  virtual INT MeasureRibbonGroupCaption(CDC& dc, CExtBarButton* pGroup,
                                        INT nLaunchersWidth, LPARAM lParam = 0);
  virtual bool DrawRibbonMenuButton(CDC& dc, const RECT& rc,
                                    CExtBarButton* pTBB, LPARAM lParam = 0);
  virtual void GetRibbonPageMargins(RECT& rcMargins, CObject* pHelperSrc,
                                    LPARAM lParam = 0);
  virtual void DrawRibbonPageBackground(CDC& dc, const RECT& rc,
                                        CObject* pPageWnd, LPARAM lParam = 0);
  virtual void DrawRibbonSeparator(CDC& dc, CExtBarButton* pSeparator,
                                   LPARAM lParam = 0);
  virtual void GetRibbonGroupCaptionRect(RECT& rcCaption,
                                         CExtBarButton* pGroup,
                                         LPARAM lParam = 0);
  virtual void DrawRibbonButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info);
  virtual void GetRibbonPopupMargins(RECT& rcMargins, CObject* pHelperSrc,
                                     LPARAM lParam = 0);
  virtual bool IsRibbonGroupCollapsed(CExtRibbonPage* pPage, LPARAM lParam = 0);
  virtual INT GetRibbonTabHeight(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual INT GetRibbonTabMetric(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawRibbonPageSeparator(CDC& dc, const RECT& rc,
                                       CObject* pHelperSrc, LPARAM lParam = 0);
  virtual INT GetRibbonFileButtonMetric(CObject* pHelperSrc, LPARAM lParam = 0);
  // The caption band of a group (its paint rectangle): nothing in the looks
  // that draw the caption with the group.
  virtual void DrawRibbonGroupCaption(CDC& dc, CExtBarButton* pGroup,
                                      LPARAM lParam = 0);
  // Text colours of -1 mean colour 18 (button text).
  virtual void DrawRibbonTabButton(CDC& dc, CObject* pTabSource,
                                   bool bSelected, const RECT& rcTab,
                                   HFONT hFont, LPCTSTR lpszText,
                                   CExtCmdIcon* pIcon, CObject* pOwner,
                                   bool bHover, bool bPushed, bool bEnabled,
                                   COLORREF clrText, COLORREF clrTextHover,
                                   LPARAM lParam = 0);
  virtual void DrawRibbonContextTabs(CDC& dc, const RECT& rc,
                                     CObject* pHelperSrc, LPARAM lParam = 0);
  virtual INT GetRibbonQuickAccessHeight(CObject* pHelperSrc,
                                         LPARAM lParam = 0);
  // Where the quick access buttons lie in their row below the ribbon: 0
  // centred, 1 at the right, any other value at the left.
  virtual INT GetRibbonQuickAccessAlignment(CExtRibbonPage* pPage,
                                            LPARAM lParam = 0);
  // The body height of a collapsed ribbon page while the quick access
  // toolbar is above: the strip left under the tabs.
  virtual INT GetRibbonCollapsedPageHeight(CExtRibbonPage* pPage,
                                           LPARAM lParam = 0);
  // The two regions of the caption's quick access area; the painter owns
  // them. Null: none.
  virtual HRGN GetRibbonFrameRegionMetric(CObject* pHelperSrc,
                                          LPARAM lParam = 0);
  virtual HRGN GetRibbonFrameBitmap(CObject* pHelperSrc, LPARAM lParam = 0);
  // Whether the quick access toolbar goes below the ribbon.
  virtual bool IsRibbonQuickAccessBelow(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawRibbonFrameIntegration(CDC& dc, const RECT& rc,
                                          CObject* pHelperSrc,
                                          LPARAM lParam = 0);
  virtual void DrawRibbonCaptionText(CDC& dc, LPCTSTR lpszText,
                                     const RECT& rc, CObject* pHelperSrc,
                                     LPARAM lParam = 0);
  virtual INT GetRibbonCaptionMetric(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void AdjustRibbonCaptionRect(RECT& rcCaption, CObject* pHelperSrc,
                                       LPARAM lParam = 0);
  // pCaptionRecord: the CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY being
  // answered; measures the button without a device context in it.
  virtual void DrawRibbonFileButtonCaption(void* pCaptionRecord,
                                           CExtCmdIcon* pIcon,
                                           LPCTSTR lpszText,
                                           LPARAM lParam = 0);
  virtual bool IsRibbonIntegratedInFrame(CObject* pHelperSrc,
                                         LPARAM lParam = 0);
  virtual INT GetRibbonFileButtonOffset(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawRibbonQuickAccessBackground(CDC& dc, const RECT& rc,
                                               CObject* pHelperSrc,
                                               LPARAM lParam = 0);
  virtual bool DrawRibbonFileButton(CDC& dc, const RECT& rc,
                                    CExtBarButton* pTBB, LPARAM lParam = 0);
  // Gives the file button its size; false when the look leaves it to the
  // ribbon.
  virtual bool CalcRibbonFileButtonSize(CExtBarButton* pTBB, LPARAM lParam = 0);
  virtual bool MeasureRibbonQatbExpandButton(CDC& dc, CExtBarButton* pTBB,
                                             LPARAM lParam = 0);
  virtual void DrawRibbonQatbExpandButton(CDC& dc, CExtBarButton* pTBB,
                                          LPARAM lParam = 0);
  virtual void GetQuickAccessExpandButtonSize(SIZE& size, CDC* pDC,
                                              CExtBarButton* pTBB,
                                              LPARAM lParam = 0);
  virtual bool IsDialogLauncherVisible(CExtBarButton* pTBB, LPARAM lParam = 0);
  virtual void GetDialogLauncherSize(SIZE& size, CDC* pDC, CExtBarButton* pTBB,
                                     LPARAM lParam = 0);
  virtual void DrawDialogLauncher(CDC& dc, CExtBarButton* pTBB,
                                  LPARAM lParam = 0);
  // In the three gallery item operations lParam is the item, a
  // CExtToolBoxWnd::TOOLBOX_ITEM_DATA* of the gallery.
  // The item's font; null: the gallery's own. The painter owns the font.
  virtual HFONT GetGalleryItemStyle(CObject* pGallery, LPARAM lParam = 0);
  // The item's measured size; (-1, -1): the gallery measures it.
  virtual void GetGalleryItemSpacing(SIZE& size, CObject* pGallery,
                                     INT nValue1, INT nValue2,
                                     LPARAM lParam = 0);
  // False: the gallery paints the item itself.
  virtual bool DrawGalleryItem(CDC& dc, const RECT& rc, CObject* pGallery,
                               LPARAM lParam = 0);
  virtual void DrawGalleryBackground(CDC& dc, const RECT& rc, bool bFlag,
                                     CObject* pGalleryWnd);
  // Adjusts the gallery's view rectangle.
  virtual void AdjustGalleryLayout(RECT& rcView, CObject* pGallery,
                                   LPARAM lParam = 0);
  virtual void DrawGalleryScrollButton(CDC& dc, CObject* pGalleryScrollBar,
                                       LPARAM lParam = 0);

// Overrideables: frame skins and balloon tips
  virtual void CombineFrameRegion(HRGN hRgn, const RECT& rcWnd, bool bActive,
                                  CWnd* pWnd, CObject* pHelperSrc,
                                  LPARAM lParam = 0);
  virtual bool DrawFrameSkinPart(CDC& dc, const RECT& rc, INT nPart,
                                 CWnd* pWnd, LPARAM lParam = 0);
  // The tip balloon's font; NULL: the painter's default font.
  virtual HFONT GetTipBalloonStyle(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual INT GetTipBalloonMetric(INT nMetric, CObject* pHelperSrc);

// Implementation: bars and grippers
 protected:
  // The caption text of a gripper band in the given colour and font; nothing
  // for an empty text or text rectangle.
  void DrawGripperText(CDC& dc, const GRIPPER_DRAW_INFO& info,
                       COLORREF clrText, HFONT hFont);
  // The push-button face of the tool-bar chevron.
  void DrawChevronFace(CDC& dc, const RECT& rc, bool bEnabled, bool bPushed,
                       bool bHover, CObject* pHelperSrc,
                       bool bTransparentBackground);

 private:
  // Made on first use; a field of our own behind the painter's listed
  // ones, so that a drag's marker sets stop loading the same images.
  DockMarkerImageCache* m_pDockMarkerImageCache;
};

// The Office XP look.
class CExtPaintManagerXP : public CExtPaintManager {
  DECLARE_SERIAL(CExtPaintManagerXP)

 public:
  CExtPaintManagerXP();
  virtual ~CExtPaintManagerXP();

// Attributes
  // Bit 0: XP-style icons and caption glyphs; bit 1: plain rectangular
  // floating frame at palette depths; bit 2: chevron glyphs exchanged on
  // vertical bars.
  BYTE m_nXpLookFlags;
  // The tool-bar chevron glyphs (horizontal primary and secondary, vertical
  // primary and secondary); not owned.
  const INDEXED_GLYPH* m_arrGlyphs[4];
  // First, middle and last colour id of the menu icon-column gradient:
  // normal rows, then rarely used rows; -1: no gradient.
  INT m_arrGradientColorIds[6];
  // Colour-id pairs of gradient button faces (hovered; pushed; hovered and
  // pushed), then the drop arrow colours enabled and disabled; -1: none.
  INT m_arrHotColorIds[8];

// CExtPaintManager overrides
  virtual INT GetSeparatorExtraHeight();
  virtual bool UsesVisualStyleColors();
  virtual void BuildColorTable();
  virtual UINT GetThemeNameStringId();
  virtual void DrawItemIconAndText(CDC& dc, bool bHorizontal,
                                   const CString& sText, CExtCmdIcon* pIcon,
                                   const RECT& rcItem, RECT& rcText,
                                   bool bPushed, bool bEnabled, bool bHover,
                                   UINT nAlignFlags, bool bRightToLeft,
                                   COLORREF clrEffect);
  virtual void DrawBarNcButton(CDC& dc, BAR_NC_BUTTON_DRAW_INFO& info);
  virtual void DrawSysCommandGlyph(CDC& dc, UINT nSysCommand, const RECT& rc,
                                   bool bHighlighted, bool bPushed,
                                   bool bEnabled);
  virtual void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info);
  virtual void DrawEditFrame(CDC& dc, EDIT_FRAME_DRAW_INFO& info);
  virtual void DrawComboFrame(CDC& dc, COMBO_FRAME_DRAW_INFO& info);
  virtual bool IsContentExpandButtonJoined();
  virtual bool UsesMenuToButtonJoint(CObject* pHelperSrc = NULL);
  virtual COLORREF GetMenuBackgroundColor(CObject* pHelperSrc = NULL,
                                          LPARAM lParam = 0);
  virtual void AdjustControlBarClientRect(CExtControlBar* pBar, RECT& rc);
  virtual void GetPressedContentOffset(SIZE& sizeOffset);
  virtual void DrawContentExpandButton(CDC& dc, const RECT& rcButton,
                                       bool bBarHorz, bool bNoHiddenButtons,
                                       bool bEnabled, bool bPushed, bool bHover,
                                       CObject* pHelperSrc, LPARAM lParam,
                                       bool bTransparentBackground);
  virtual void DrawMenuExpandButton(CDC& dc, const RECT& rcButton, bool bHover,
                                    bool bPushed, CObject* pHelperSrc,
                                    LPARAM lParam = 0);
  virtual void DrawMenuGripBar(CDC& dc, const RECT& rcGrip, bool bHover,
                               bool bPushed, CObject* pHelperSrc,
                               LPARAM lParam = 0);
  virtual void DrawTabItem(CDC& dc, const RECT& rcTabItemsArea, bool bTopLeft,
                           bool bHorizontal, bool bSelected,
                           bool bCenteredText, bool bGroupedMode,
                           bool bInGroupActive, bool bInvertedVerticalText,
                           const RECT& rcItem, INT nTextWidth, INT nTextHeight,
                           HFONT hFont, LPCTSTR lpszText, CExtCmdIcon* pIcon,
                           CObject* pHelperSrc, LPARAM lParam,
                           COLORREF clrText, COLORREF clrFill,
                           COLORREF clrLight, COLORREF clrDark,
                           COLORREF clrSeparator);
  virtual void DrawTabStripBackground(CDC& dc, const RECT& rcClient,
                                      const RECT& rcTabItemsArea,
                                      const RECT& rcTabNearBorderArea,
                                      DWORD dwOrientation, bool bGroupedMode,
                                      CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawTabClientFrame(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                  LPARAM lParam = 0);
  virtual void DrawContainerBorder(CDC& dc, const RECT& rc,
                                   CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawMenuItem(CDC& dc, MENU_ITEM_DRAW_INFO& info);
  virtual void DrawMenuSeparator(CDC& dc, const RECT& rcItem,
                                 INT nIconAreaWidth, bool bRarelyUsed,
                                 bool bIsRibbonAppMenu, CObject* pHelperSrc,
                                 LPARAM lParam = 0);
  virtual void DrawSeparator(CDC& dc, const RECT& rc, bool bVerticalLine,
                             bool bNoBackground, CObject* pHelperSrc,
                             LPARAM lParam = 0);
  virtual void DrawGripper(CDC& dc, GRIPPER_DRAW_INFO& info);
  virtual void DrawControlBarFrame(CDC& dc, CONTROL_BAR_FRAME_DRAW_INFO& info);
  virtual void GetMenuBorderMetrics(RECT& rcBorders, CObject* pHelperSrc,
                                    LPARAM lParam = 0);
  virtual void DrawMenuBorder(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                              LPARAM lParam = 0);
  virtual void DrawMenuWindowFrame(CDC& dc, const RECT& rcWnd,
                                   const RECT& rcJoint, INT nJointSide,
                                   CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawControlBarBorders(CDC& dc,
                                     CONTROL_BAR_BORDERS_DRAW_INFO& info);
  virtual bool DrawWindowBackground(bool bClientArea, CDC& dc, CObject* pWnd,
                                    LPARAM lParam = 0);
  virtual void DrawShadowFill(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                              LPARAM lParam = 0);
  virtual void DrawMenuItemIconArea(CDC& dc, MENU_ICON_AREA_DRAW_INFO& info);
  virtual void DrawTextField(CDC& dc, TEXT_FIELD_DRAW_INFO& info);
  virtual void DrawPanelBorder(CDC& dc, const RECT& rc);
  virtual void DrawPanelItem(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                             CExtCmdIcon* pIcon, bool bFramed, bool bPressed,
                             bool bHover);
  virtual void DrawPaneBorder(CDC& dc, const RECT& rc, CObject* pObject);
  virtual void DrawGroupCaption(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                UINT nFlagsA, UINT nFlagsB, UINT nFlagsC,
                                bool bShowButton, bool bExpanded,
                                CObject* pObject);
  virtual INT GetGroupCaptionHeight();
  virtual void GetGroupItemMargins(RECT& rcMargins);
  virtual void DrawUndoRedoListInfo(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                    CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawSpinButton(CDC& dc, const RECT& rc, bool bUp, bool bHorz,
                              bool bEnabled, bool bFlat, bool bDrawBorder,
                              bool bPushed, bool bHover, bool bHotTrack,
                              CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void GetRibbonPopupMargins(RECT& rcMargins, CObject* pHelperSrc,
                                     LPARAM lParam = 0);

// Overrideables: skinned menu hooks
  virtual void DrawMenuItemSeparatorSkin(CDC& dc, MENU_ITEM_DRAW_INFO& info,
                                         const RECT& rcIconArea,
                                         const RECT& rcRest);
  virtual bool DrawMenuItemSkinPart(CDC& dc, MENU_ITEM_DRAW_INFO& info,
                                    const RECT& rc);
  virtual bool DrawMenuItemHighlightSkin(CDC& dc, MENU_ITEM_DRAW_INFO& info,
                                         const RECT& rc, bool bIconFrame);
};

// The Office 2003 look.
class CExtPaintManagerOffice2003 : public CExtPaintManagerXP {
  DECLARE_SERIAL(CExtPaintManagerOffice2003)

 public:
  CExtPaintManagerOffice2003();
  virtual ~CExtPaintManagerOffice2003();

// Attributes
  // The separator line along docked tool bars and in the gripper; -1 (no
  // line) unless the colours come from the visual style.
  INT m_nChevronColorId;

// CExtPaintManager overrides
  virtual bool UsesVisualStyleColors();
  virtual void BuildColorTable();
  virtual UINT GetThemeNameStringId();
  virtual void DrawEditFrame(CDC& dc, EDIT_FRAME_DRAW_INFO& info);
  virtual void DrawComboFrame(CDC& dc, COMBO_FRAME_DRAW_INFO& info);
  virtual bool IsContentExpandButtonJoined();
  virtual void GetOneNoteTabItemColors(bool bSelected, bool bHover,
                                       bool bEnabled, COLORREF& clrBorderLight,
                                       COLORREF& clrBorderDark,
                                       COLORREF& clrBkgndLight,
                                       COLORREF& clrBkgndDark,
                                       COLORREF& clrText);
  virtual void GetFlatTabItemColors(bool bSelected, bool bHover, bool bEnabled,
                                    COLORREF& clrBorder,
                                    COLORREF& clrBkgndLight,
                                    COLORREF& clrBkgndDark, COLORREF& clrText);
  virtual COLORREF GetMenuShadowColor();
  virtual void AdjustControlBarClientRect(CExtControlBar* pBar, RECT& rc);
  virtual INT GetToolBarButtonGap(CExtToolControlBar* pBar);
  virtual bool HasToolBarRightEdge(CExtToolControlBar* pBar);
  virtual void DrawToolBarRightEdge(CDC& dc, CExtToolControlBar* pBar,
                                    INT nRowIndex, const RECT& rcEdge);
  virtual void DrawContentExpandButton(CDC& dc, const RECT& rcButton,
                                       bool bBarHorz, bool bNoHiddenButtons,
                                       bool bEnabled, bool bPushed, bool bHover,
                                       CObject* pHelperSrc, LPARAM lParam,
                                       bool bTransparentBackground);
  virtual void DrawMenuExpandButton(CDC& dc, const RECT& rcButton, bool bHover,
                                    bool bPushed, CObject* pHelperSrc,
                                    LPARAM lParam = 0);
  virtual void DrawMenuGripBar(CDC& dc, const RECT& rcGrip, bool bHover,
                               bool bPushed, CObject* pHelperSrc,
                               LPARAM lParam = 0);
  virtual INT GetMenuExpandButtonHeight();
  virtual void DrawTabStripBackground(CDC& dc, const RECT& rcClient,
                                      const RECT& rcTabItemsArea,
                                      const RECT& rcTabNearBorderArea,
                                      DWORD dwOrientation, bool bGroupedMode,
                                      CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawSeparator(CDC& dc, const RECT& rc, bool bVerticalLine,
                             bool bNoBackground, CObject* pHelperSrc,
                             LPARAM lParam = 0);
  virtual void DrawGripper(CDC& dc, GRIPPER_DRAW_INFO& info);
  virtual void DrawControlBarFrame(CDC& dc, CONTROL_BAR_FRAME_DRAW_INFO& info);
  virtual void DrawMenuWindowFrame(CDC& dc, const RECT& rcWnd,
                                   const RECT& rcJoint, INT nJointSide,
                                   CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawControlBarBorders(CDC& dc,
                                     CONTROL_BAR_BORDERS_DRAW_INFO& info);
  virtual bool IsWindowBackgroundThemed(CObject* pWnd, LPARAM lParam = 0);
  virtual bool DrawDockAreaBackground(bool bClientArea, CDC& dc,
                                      const RECT& rcDockArea,
                                      const RECT& rcSecond, LPARAM lParam = 0);
  virtual bool DrawWindowBackground(bool bClientArea, CDC& dc, CObject* pWnd,
                                    LPARAM lParam = 0);
  virtual void DrawToolBarBackground(CDC& dc, const RECT& rc,
                                     CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawDockBarBackground(CDC& dc, const RECT& rc,
                                     CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void GetToolBarButtonShift(SIZE& sizeShift, bool bFlag);
  virtual void GetToolBarPadding(SIZE& sizePadding);
  virtual void DrawSizeGripper(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                               LPARAM lParam = 0);
  virtual bool AdjustBitmapColors(INT nMarkerType, CExtBitmap& bmpNormal,
                                  COLORREF clrKeyNormal, CExtBitmap& bmpHover,
                                  COLORREF clrKeyHover);
  virtual void RenderDockPreviewPixels(DWORD* pPixels, INT nWidth,
                                       INT nHeight, bool bUseRects,
                                       bool bTabOnTop, const RECT& rcMain,
                                       const RECT& rcTab, COLORREF clrFill,
                                       COLORREF clrBorder, INT nBorderWidth);
  virtual void DrawJoinedButtonBackground(CDC& dc, CExtBarButton* pTBB,
                                          LPARAM lParam = 0);
  virtual COLORREF GetDisabledIconColor();
  virtual double GetDisabledIconAlphaFactor();
  virtual void DrawPanelBorder(CDC& dc, const RECT& rc);
  virtual void DrawPanelItem(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                             CExtCmdIcon* pIcon, bool bFramed, bool bPressed,
                             bool bHover);
  virtual void DrawPanelCaption(CDC& dc, const RECT& rc, LPCTSTR lpszText);
  virtual void DrawPanelHeader(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                               INT nValue1, INT nValue2, bool bShowGlyph,
                               bool bExpanded, LPARAM lParam = 0);
  virtual void DrawPanelCaptionBackground(CDC& dc, const RECT& rc,
                                          bool bDrawGripper);
  virtual void DrawGroupCaption(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                UINT nFlagsA, UINT nFlagsB, UINT nFlagsC,
                                bool bShowButton, bool bExpanded,
                                CObject* pObject);
  virtual void GetGroupCaptionMargins(RECT& rcMargins);
  virtual void GetGroupItemMargins(RECT& rcMargins);
  virtual HFONT CreateTipFont();
  virtual bool DrawDatePickerBorder(CDC& dc, const RECT& rc,
                                    CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawDatePickerHeaderBackground(
      INT nRow, INT nColumn, CDC& dc, INT nYear, INT nMonth,
      const RECT& rcHeader, const RECT& rcHeaderInner, const RECT& rcCaption,
      const RECT& rcPrevArrow, const RECT& rcNextArrow, CObject* pHelperSrc,
      LPARAM lParam = 0);
  virtual void DrawSpinButton(CDC& dc, const RECT& rc, bool bUp, bool bHorz,
                              bool bEnabled, bool bFlat, bool bDrawBorder,
                              bool bPushed, bool bHover, bool bHotTrack,
                              CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawReportColumnHeader(CDC& dc, const RECT& rc,
                                      CObject* pColumn, LPARAM lParam = 0);

// Overrideables
  // The fill base and accent colours of the visual-style scheme; false when
  // visual-style colours are not in use.
  virtual bool GetVisualStyleBaseColors(COLORREF* pclrFillBase,
                                        COLORREF* pclrAccent);
  virtual void DrawGradientBar(CDC& dc, CRect rcBar, bool bHorzBar,
                               CObject* pHelperSrc, LPARAM lParam = 0,
                               COLORREF clrFirst = COLORREF(-1),
                               COLORREF clrSecond = COLORREF(-1));

// Implementation
 protected:
  // Points the gradient button faces and the separator line at 3021-3026
  // and 3005.
  void UseVisualStyleHotColors();
  // The three-colour gradient of the visual-style fill base colour: two
  // light tones and a dark one by their lightness changes; false when the
  // look does not use visual-style colours.
  bool FillBaseColorGradient(CDC& dc, const RECT& rc, double lfLight1,
                             double lfLight2, double lfDark, bool bVertical);
  // Replaces the painter's own copies of the five 3D colours (until the
  // next RefreshSystemResources).
  void ReplaceSystemEdgeColors(COLORREF clrFace, COLORREF clrLight,
                               COLORREF clrHighlight, COLORREF clrShadow,
                               COLORREF clrDkShadow);
};

// The Office 2003 look with its classic colours even under visual styles.
class CExtPaintManagerOffice2003NoThemes : public CExtPaintManagerOffice2003 {
  DECLARE_SERIAL(CExtPaintManagerOffice2003NoThemes)

 public:
  CExtPaintManagerOffice2003NoThemes();
  virtual ~CExtPaintManagerOffice2003NoThemes();

// CExtPaintManager overrides
  virtual UINT GetThemeNameStringId();
  virtual bool UsesVisualStyleColors();
  virtual double GetDisabledIconAlphaFactor();
};

// The Visual Studio 2005 look.
class CExtPaintManagerStudio2005 : public CExtPaintManagerOffice2003 {
  DECLARE_SERIAL(CExtPaintManagerStudio2005)

 public:
  CExtPaintManagerStudio2005();
  virtual ~CExtPaintManagerStudio2005();

// CExtPaintManager overrides
  virtual bool UsesVisualStyleColors();
  virtual void BuildColorTable();
  virtual UINT GetThemeNameStringId();
  virtual void DrawBarNcButton(CDC& dc, BAR_NC_BUTTON_DRAW_INFO& info);
  virtual INT GetDefaultDockingMode();
  virtual INT GetDefaultAutoHideTabStyle();
  virtual void GetOneNoteTabItemColors(bool bSelected, bool bHover,
                                       bool bEnabled, COLORREF& clrBorderLight,
                                       COLORREF& clrBorderDark,
                                       COLORREF& clrBkgndLight,
                                       COLORREF& clrBkgndDark,
                                       COLORREF& clrText);
  virtual void GetTabStripColors(COLORREF* pclrText, COLORREF* pclrBackground,
                                 COLORREF* pclrLight, COLORREF* pclrDark,
                                 CObject* pHelperSrc, LPARAM lParam = 0);
  // Sloped tabs (drag style 2) and chamfered tabs (1 and 3); any other drag
  // style throws the not-supported exception.
  virtual void DrawTabItem(CDC& dc, const RECT& rcTabItemsArea, bool bTopLeft,
                           bool bHorizontal, bool bSelected,
                           bool bCenteredText, bool bGroupedMode,
                           bool bInGroupActive, bool bInvertedVerticalText,
                           const RECT& rcItem, INT nTextWidth, INT nTextHeight,
                           HFONT hFont, LPCTSTR lpszText, CExtCmdIcon* pIcon,
                           CObject* pHelperSrc, LPARAM lParam,
                           COLORREF clrText, COLORREF clrFill,
                           COLORREF clrLight, COLORREF clrDark,
                           COLORREF clrSeparator);
  virtual void DrawTabStripBackground(CDC& dc, const RECT& rcClient,
                                      const RECT& rcTabItemsArea,
                                      const RECT& rcTabNearBorderArea,
                                      DWORD dwOrientation, bool bGroupedMode,
                                      CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawTabStripBorder(CDC& dc, const RECT& rcArea,
                                  const RECT& rcReference,
                                  const RECT& rcUnused, DWORD dwOrientation,
                                  bool bUnused, CObject* pHelperSrc,
                                  LPARAM lParam = 0);
  virtual void DrawTabStripButton(CDC& dc, const RECT& rcButton,
                                  LONG nHitCode, bool bTopLeft,
                                  bool bHorizontal, bool bEnabled, bool bHover,
                                  bool bPushed, bool bGroupedMode,
                                  CObject* pHelperSrc, LPARAM lParam,
                                  bool bNoFrame);
  virtual void GetTabStripMargins(CExtTabWnd* pTabWnd, INT& nMarginBefore,
                                  INT& nMarginAfter, INT& nMarginAcross);
  // Drag style 2 lengthens the strip's end items and fixes the thickness;
  // any other style but 1 and 3 throws the not-supported exception.
  virtual void AdjustTabItemSize(CExtTabWnd* pTabWnd, CObject* pTabItem,
                                 CDC& dc, SIZE& sizeItem);
  virtual void DrawSeparator(CDC& dc, const RECT& rc, bool bVerticalLine,
                             bool bNoBackground, CObject* pHelperSrc,
                             LPARAM lParam = 0);
  virtual void DrawGripper(CDC& dc, GRIPPER_DRAW_INFO& info);
  virtual void DrawControlBarFrame(CDC& dc, CONTROL_BAR_FRAME_DRAW_INFO& info);

// CExtPaintManagerOffice2003 overrides
  virtual bool GetVisualStyleBaseColors(COLORREF* pclrFillBase,
                                        COLORREF* pclrAccent);
  virtual COLORREF GetDisabledIconColor();
  virtual double GetDisabledIconAlphaFactor();
  virtual void DrawRibbonPageBackground(CDC& dc, const RECT& rc,
                                        CObject* pPageWnd, LPARAM lParam = 0);
};

#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/painters/CExtPaintManagerDockMarkers.h"
// Every user of a painter reaches it through the holder.
#include "uilib/painters/CExtPaintManagerHolder.h"
