#pragma once
// The Office 2007 looks: one skin model and seven variants of it.
//
// CExtPaintManagerOffice2007_Impl holds every skin bitmap, padding, frame
// size, frame index, colour and metric the Office 2007 operations draw from;
// its constructor gives each a neutral default. A variant's constructor
// loads its skins from the library's bitmap resources and sets its values;
// nothing is loaded later. A skin that could not be loaded stays empty and
// every operation then falls back to the Office 2003, Office XP or base
// body, as it does at 8 bits per pixel or less.
//
// A strip is a skin whose frames are stacked vertically (frame k occupies
// rows k*h to k*h+h-1); a negative frame index draws nothing. A nine-part
// padding holds the widths of a skin's fixed borders.
//
// The implementation is spread over one source file per element family:
//   CExtPaintManagerOffice2007.cpp          construction, skin preparation
//   CExtPaintManagerOffice2007Variants.cpp  the variants' skins and values
//   CExtPaintManagerOffice2007Colors.cpp    colour tables
//   CExtPaintManagerOffice2007Frame.cpp     the skinned non-client frame
//   CExtPaintManagerOffice2007Controls.cpp  buttons, glyphs, fields, backgrounds
//   CExtPaintManagerOffice2007Menus.cpp     popup menus and tips
//   CExtPaintManagerOffice2007Panels.cpp    panels: captions, headers, items
//   CExtPaintManagerOffice2007Grids.cpp     grid cells, headers, report grid
//   CExtPaintManagerOffice2007Ribbon.cpp    ribbon bar, pages, tabs, caption
//   CExtPaintManagerOffice2007RibbonButtons.cpp  ribbon buttons, file button
//   CExtPaintManagerOffice2007Galleries.cpp  gallery items, backgrounds, scrollers
//   CExtPaintManagerOffice2007Bars.cpp      bars, tab strips, status bar
//
// Index of this header:
//   CExtPaintManagerOffice2007_Impl   the skin model and its operations
//   CExtPaintManagerOffice2007_R1     release 1
//   ..._R2_LunaBlue, _R2_Silver, _R2_Obsidian, ..._R3_* (values only)

#include "uilib/painters/CExtPaintManager.h"

class CExtPaintManagerOffice2007_Impl : public CExtPaintManagerOffice2003 {
  DECLARE_SERIAL(CExtPaintManagerOffice2007_Impl)

 public:
  CExtPaintManagerOffice2007_Impl();
  virtual ~CExtPaintManagerOffice2007_Impl();

// Attributes: caption, frame and general
  COLORREF m_clrGridLines;
  double m_lfShadeFactor;
  // Made transparent in the frame skins when they are loaded.
  COLORREF m_clrFrameKeyActive, m_clrFrameKeyInactive;
  CExtBitmapCache m_bmpFrameActive, m_bmpFrameInactive;
  // Nine-part paddings of the frame skins, which are also the border widths.
  CRect m_rcFramePaddingActive, m_rcFramePaddingInactive;
  // Caption band below the top border, at 96 DPI.
  INT m_nCaptionHeightActive, m_nCaptionHeightInactive;
  // Dock areas are filled with the centre of the active frame skin.
  bool m_bDockAreaFrameSkin : 1;
  // -1: no caption text.
  COLORREF m_clrCaptionTextActive, m_clrCaptionTextInactive;
  CExtBitmapCache m_bmpCaptionButtonHover, m_bmpCaptionButtonPressed;
  CRect m_rcCaptionButtonPadding;
  // Frame size of the caption glyph strips.
  CSize m_sizeCaptionGlyph;
  CExtBitmapCache m_bmpGlyphClose, m_bmpGlyphMaximize, m_bmpGlyphRestore,
      m_bmpGlyphMinimize;
  INT m_nGlyphFrameDisabled, m_nGlyphFrameNormalActive,
      m_nGlyphFrameNormalInactive, m_nGlyphFrameHover, m_nGlyphFramePressed;
  COLORREF m_clrStyleBase1, m_clrStyleBase2;
  COLORREF m_clrDockAreaBackground;
  COLORREF m_clrToolBarGradientLight, m_clrToolBarGradientDark;
  COLORREF m_clrControlBarBorder;
  COLORREF m_clrFloatingCaptionFill;  // -1: a gradient
  COLORREF m_clrCaptionTextActiveBar, m_clrCaptionTextInactiveBar,
      m_clrCaptionTextFloatingBar;
  // Glyph colours of bar caption buttons: disabled, pushed, hot, normal, each
  // a pair of which the bar's kind picks one.
  COLORREF m_clrBarNcButton[8];
  // The skinned window background is drawn only with the picture loaded and
  // all three colours set.
  COLORREF m_clrWindowBackgroundTop, m_clrWindowBackgroundMiddle,
      m_clrWindowBackgroundBottom;
  CExtBitmapCache m_bmpWindowBackground;
  // True: the picture is a band at the top of the client area; false: it
  // is tiled over the gradient.
  bool m_bWindowBackgroundBitmap;

// Attributes: status bar, tabs, glyphs, menus, combo
  CRect m_rcStatusBarPadding;
  CExtBitmapCache m_bmpStatusBarBackground, m_bmpStatusBarBackgroundRight;
  CExtBitmapCache m_bmpStatusBarSeparator;
  COLORREF m_clrStatusBarTextDisabled, m_clrStatusBarText;
  // By strip orientation: 0 top (loaded), 1 bottom, 2 left, 3 right (copies
  // rotated by 180, 270 and 90 degrees, frame by frame).
  CExtBitmapCache m_arrBmpTabItem[4];
  CExtBitmapCache m_arrBmpTabItemRibbonSelected[4];
  CExtBitmapCache m_arrBmpTabStripBackground[4];
  CExtBitmapCache m_arrBmpTabSeparator[4];
  CSize m_arrSizeTabItem[4], m_arrSizeTabSeparator[4];
  CRect m_arrRcTabItemPadding[4], m_arrRcTabStripPadding[4],
      m_arrRcTabSeparatorPadding[4];
  CRect m_rcTabStripOutset;
  INT m_nTabFrameNormal, m_nTabFrameHover, m_nTabFrameSelected,
      m_nTabFrameGroup, m_nTabFrameGroupHover;
  COLORREF m_clrTabText, m_clrTabTextGroup;
  // 13 x 13 frames.
  CExtBitmapCache m_bmpCheckBox, m_bmpRadioBox;
  COLORREF m_clrMenuGutterDark, m_clrMenuGutterLight;  // -1: no line
  CExtBitmapCache m_bmpMenuItemHighlight;
  CRect m_rcMenuItemHighlightPadding;
  // Two frames: enabled item, disabled item.
  CExtBitmapCache m_bmpMenuCheckFrame, m_bmpMenuCheckFrameLarge;
  CSize m_sizeMenuCheckFrame, m_sizeMenuCheckFrameLarge;
  CRect m_arrRcMenuCheckFramePadding[2], m_arrRcMenuCheckFrameLargePadding[2];
  COLORREF m_clrPanel[23];
  COLORREF m_clrContainerBorder;
  CSize m_sizeComboDropButton;
  CRect m_rcComboDropButtonPadding;
  // Frames: normal, hot, pressed, disabled, idle field on a ribbon.
  CExtBitmapCache m_bmpComboDropButton;
  COLORREF m_clrComboDropFill;
  // Edit and combo borders: normal, hot, focused or pressed, disabled.
  COLORREF m_clrEditBorder[4];
  // 0 and 1 the horizontal and vertical skins of the primary set, 2 and 3
  // those of the light secondary set.
  SCROLLBARSKINDATA m_arrScrollBarSkin[4];

// Attributes: grid, push buttons, ribbon, menu frame, tips
  COLORREF m_clrGrid[14];
  // Frame heights of the plain, split-main and split-arrow push-button
  // strips, each for the strip and its rotated copy; then the paddings in the
  // same order (plain, split main: horizontal and rotated; arrow: both).
  struct PUSH_BUTTON_METRICS {
    INT m_arrFrameHeight[6];
    CRect m_arrPadding[6];
  } m_arrPushButtonMetrics;
  // Frames: normal, hot, pressed, default, disabled, and the companion look
  // of the half of a split button that is not under the mouse.
  CExtBitmapCache m_bmpPushButton, m_bmpPushButtonSplitMain,
      m_bmpPushButtonSplitArrow;
  CExtBitmapCache m_bmpPushButtonVert, m_bmpPushButtonSplitMainVert,
      m_bmpPushButtonSplitArrowVert;
  CExtBitmapCache m_bmpRibbonPageBackground;
  CRect m_rcRibbonPagePadding;
  CExtBitmapCache m_arrBmpRibbonGroup[2];
  CRect m_rcRibbonGroupPadding;
  CExtBitmapCache m_arrBmpRibbonGroupCollapsed[4];
  CRect m_rcRibbonGroupCollapsedPadding;
  CExtBitmapCache m_bmpRibbonGroupCollapsedIconFrame;
  INT m_arrRibbonGroupMetrics[4];
  // Bit 0 and bit 1 of the ribbon's quick-access placement options.
  BYTE m_bRibbonQuickAccessBelow;
  INT m_nRibbonPageFillBrush;
  COLORREF m_clrRibbonBarBackgroundTop, m_clrRibbonBarBackgroundBottom;
  CRect m_rcRibbonPageMargins;
  CExtBitmapCache m_bmpRibbonGroupCaption, m_bmpRibbonGroupCaptionVert;
  CRect m_rcRibbonGroupCaptionPadding, m_rcRibbonGroupCaptionVertPadding;
  CSize m_sizeRibbonGroupCaptionOffset;
  COLORREF m_clrRibbonGroupCaptionText, m_clrRibbonGroupCaptionShadow;
  COLORREF m_clrRibbonButtonText, m_clrRibbonButtonTextHover,
      m_clrRibbonButtonTextDisabled;
  INT m_nRibbonGroupCaptionShadowDx, m_nRibbonGroupCaptionShadowDy;
  DWORD m_dwRibbonGroupCaptionFormat, m_dwRibbonGroupCaptionShadowFormat;
  CExtBitmapCache m_bmpRibbonDropArrow;
  INT m_nRibbonTabMetric;
  // Where the quick access buttons lie in the row below the ribbon (as
  // GetRibbonQuickAccessAlignment answers) and the strip a collapsed page
  // keeps under its tabs, unscaled.
  INT m_nRibbonQuickAccessAlignment;
  INT m_nRibbonCollapsedPageHeight;
  CExtBitmapCache m_bmpRibbonPageSeparator;
  CRect m_rcRibbonPageSeparatorPadding;
  INT m_nRibbonFileButtonMetric;
  CRect m_rcRibbonFrameQatbLeftPadding, m_rcRibbonFrameQatbRightPadding;
  CExtBitmapCache m_bmpRibbonFrameQatbLeftActive, m_bmpRibbonFrameQatbLeftInactive,
      m_bmpRibbonFrameQatbRightActive, m_bmpRibbonFrameQatbRightInactive,
      m_bmpRibbonFrameQatbMiddle;
  CExtBitmapCache m_bmpRibbonFileButton;
  CRgn m_rgnRibbonFrame1, m_rgnRibbonFrame2;
  INT m_nRibbonFileButtonSize;
  COLORREF m_clrRibbonCaptionText, m_clrRibbonCaptionTextTitle;
  INT m_nRibbonCaptionMetric;
  bool m_bRibbonIntegratedInFrame : 1;
  INT m_nRibbonFileButtonOffset;
  CExtBitmapCache m_bmpRibbonRightButton;
  CRect m_rcRibbonRightButtonPadding;
  INT m_nRibbonRightButtonHeight;
  INT m_arrRibbonRightButtonFrames[4];
  CSize m_sizeQuickAccessExpandButton;
  CExtBitmapCache m_bmpDialogLauncher;
  INT m_arrDialogLauncherMetrics[5];
  CRect m_rcDialogLauncherPadding;
  COLORREF m_clrGallery[5];
  CRect m_rcGalleryScrollButtonPadding;
  INT m_arrGalleryScrollButtonFrames[5];
  CExtBitmapCache m_bmpGalleryScrollUp, m_bmpGalleryScrollDown,
      m_bmpGalleryScrollMenu;
  CRect m_arrRcRibbonButtonPadding[4];
  INT m_arrRibbonButtonMetrics[4];
  INT m_arrRibbonButtonHeights[2];
  INT m_nRibbonButtonLargeMetric;
  CExtBitmapCache m_arrBmpRibbonButton[4];
  // The first split skin with its right half mirrored from its left half.
  CExtBitmapCache m_bmpRibbonButtonSplitMirror;
  CExtBitmapCache m_arrBmpRibbonButtonSplit[2];
  CExtBitmapCache m_bmpRibbonButtonLarge;
  CExtBitmapCache m_arrBmpRibbonSeparatorH[2], m_arrBmpRibbonSeparatorV[2];
  INT m_arrRibbonButtonFrames[15];
  COLORREF m_clrMenuText;  // -1: keep the caller's
  CExtBitmapCache m_bmpMenuBorderGripper;
  CRect m_rcMenuBorderPadding;
  CRect m_rcMenuBorderMetrics;
  CRect m_rcMenuResizeGripPadding, m_rcMenuResizeGripMetrics;
  CExtBitmapCache m_bmpMenuResizeGripBoth, m_bmpMenuResizeGripCorner;
  CExtBitmapCache m_bmpMenuResizeGripVert, m_bmpMenuResizeGripBar;
  COLORREF m_clrTipWindowText;
  CExtBitmapCache m_bmpTipWindowBackground;
  CRect m_rcTipWindowPadding;
  // The balloon tip window's frame, loaded by this class for every variant.
  CExtBitmapCache m_bmpTipBackground;
  CRect m_rcTipBackgroundPadding;
  CRect m_rcTipGradientInset;
  COLORREF m_clrTipGradientTop, m_clrTipGradientBottom;
  COLORREF m_clrTipText;
  bool m_bTipCornersCut : 1;
  // Frame of ribbon application menus; its padding is also their border.
  CRect m_rcRibbonMenuPadding;
  CExtBitmapCache m_bmpRibbonMenuFrame;
  CExtBitmapCache m_bmpSizeGripper;

// CExtPaintManager overrides: general
  virtual UINT GetThemeNameStringId();
  virtual void BuildColorTable();
  virtual const CExtAnimationParameters* GetAnimationParameters(
      INT nAnimationKind, CObject* pAnimated, const void* pReserved = NULL,
      LPARAM lParam = 0);

// CExtPaintManager overrides: skinned non-client frames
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

// CExtPaintManager overrides: buttons, check boxes, fields, backgrounds
  virtual void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info);
  virtual CSize CalcCheckBoxGlyphSize(CDC& dc, const CHECK_RADIO_DRAW_INFO& info);
  virtual CSize CalcRadioBoxGlyphSize(CDC& dc, const CHECK_RADIO_DRAW_INFO& info);
  virtual void DrawCheckBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info);
  virtual void DrawRadioBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info);
  virtual void DrawEditFrame(CDC& dc, EDIT_FRAME_DRAW_INFO& info);
  virtual void DrawComboFrame(CDC& dc, COMBO_FRAME_DRAW_INFO& info);
  virtual INT GetTextFieldDropButtonWidth(CObject* pHelperSrc,
                                          LPARAM lParam = 0);
  virtual void DrawTextField(CDC& dc, TEXT_FIELD_DRAW_INFO& info);
  virtual void DrawSpinButton(CDC& dc, const RECT& rc, bool bUp, bool bHorz,
                              bool bEnabled, bool bFlat, bool bDrawBorder,
                              bool bPushed, bool bHover, bool bHotTrack,
                              CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawSliderThumb(CDC& dc, const RECT& rcThumb, bool bHorz,
                               bool bLeftTop, bool bRightBottom, bool bEnabled,
                               bool bPushed, bool bFocus, bool bHover,
                               CObject* pHelperSrc, LPARAM lParam = 0);
  virtual COLORREF QueryStaticTextColor(CDC& dc, bool bEnabled, bool bState1,
                                        bool bState2, bool bState3,
                                        CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool DrawGroupBoxFrame(CDC& dc, const RECT& rcFrame,
                                 CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawSizeGripper(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                               LPARAM lParam = 0);
  virtual bool DrawDockAreaBackground(bool bClientArea, CDC& dc,
                                      const RECT& rcDockArea,
                                      const RECT& rcSecond, LPARAM lParam = 0);
  virtual bool DrawWindowBackground(bool bClientArea, CDC& dc, CObject* pWnd,
                                    LPARAM lParam = 0);
  virtual bool DrawWindowBackgroundAt(CDC& dc, CObject* pWnd,
                                      LPARAM lParam = 0);
  virtual SCROLLBARSKINDATA* GetScrollBarSkinData(bool bHorz,
                                                  CObject* pScrollBar,
                                                  LPARAM lParam,
                                                  bool bSkinVariant);

// CExtPaintManager overrides: menus and tips
  virtual void DrawMenuItem(CDC& dc, MENU_ITEM_DRAW_INFO& info);
  virtual void DrawMenuScrollButton(CDC& dc, bool bHover, bool bPushed,
                                    bool bTopButton, const RECT& rcButton,
                                    CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void GetMenuBorderMetrics(RECT& rcBorders, CObject* pHelperSrc,
                                    LPARAM lParam = 0);
  virtual void GetMenuResizeGripMetrics(INT& nWidth, INT& nHeight,
                                        CObject* pPopup, LPARAM lParam = 0);
  virtual void DrawMenuResizeGrip(CDC& dc, const RECT& rcGrip, CObject* pPopup,
                                  LPARAM lParam = 0);
  virtual void DrawTipText(CDC& dc, const RECT& rcText, LPCTSTR lpszText,
                           CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawMenuBorder(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                              LPARAM lParam = 0);
  virtual void DrawMenuBorderExtra(CDC& dc, const RECT& rc,
                                   CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool UsesMenuToButtonJoint(CObject* pHelperSrc = NULL);
  // The balloon tip window: its corner cuts, its background and its text
  // colour.
  virtual void CombineFrameRegion(HRGN hRgn, const RECT& rcWnd, bool bActive,
                                  CWnd* pWnd, CObject* pHelperSrc,
                                  LPARAM lParam = 0);
  virtual bool DrawFrameSkinPart(CDC& dc, const RECT& rc, INT nPart,
                                 CWnd* pWnd, LPARAM lParam = 0);
  virtual INT GetTipBalloonMetric(INT nMetric, CObject* pHelperSrc);

// CExtPaintManager overrides: panels
  virtual INT GetPanelItemSpacing();
  virtual INT GetPanelCaptionHeight();
  virtual INT GetPanelItemHeight();
  virtual void DrawPanelBorder(CDC& dc, const RECT& rc);
  virtual void DrawPanelItem(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                             CExtCmdIcon* pIcon, bool bFramed, bool bPressed,
                             bool bHover);
  virtual void DrawPanelCaption(CDC& dc, const RECT& rc, LPCTSTR lpszText);
  virtual void DrawBoldItemText(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                bool bPressed, bool bHover, bool bLightText);
  virtual void DrawPanelItemText(CDC& dc, const RECT& rc, LPCTSTR lpszText);
  virtual void DrawPanelHeader(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                               INT nValue1, INT nValue2, bool bShowGlyph,
                               bool bExpanded, LPARAM lParam = 0);
  virtual void DrawPanelGlyph(CDC& dc, const RECT& rc);
  virtual void DrawPanelCaptionBackground(CDC& dc, const RECT& rc,
                                          bool bDrawGripper);
  virtual void DrawDotsGripperDefault(CDC& dc, const RECT& rc, INT nOffsetY);

// CExtPaintManager overrides: grids and report grids
  virtual bool DrawGridButton(CDC& dc, const RECT& rcButton, INT nButtonType,
                              bool bPressed, bool bEnabled, COLORREF clrFace,
                              COLORREF clrLight, COLORREF clrShadow,
                              COLORREF clrBackground, COLORREF clrGlyph,
                              CObject* pOwner, LPARAM lParam = 0);
  virtual bool DrawSortArrow(CDC& dc, const RECT& rc, bool bTurned,
                             bool bAscending, const COLORREF* pColors,
                             CObject* pOwner, LPARAM lParam = 0);
  virtual bool DrawGridBackground(CDC& dc, const RECT& rc, LONG nColNo,
                                  LONG nRowNo, INT nColType, INT nRowType,
                                  DWORD dwAreaFlags, DWORD dwPaintFlags,
                                  CObject* pGrid, LPARAM lParam = 0);
  virtual COLORREF GetGridHeaderTextColor(CObject* pHelperSrc, DWORD dwFlags);
  virtual bool DrawReportColumnHeader(CDC& dc, const RECT& rc,
                                      CObject* pColumn, LPARAM lParam = 0);
  virtual bool DrawReportGroupArea(CDC& dc, const RECT& rc, CObject* pReport,
                                   LPARAM lParam = 0);
  virtual COLORREF GetReportColumnTextColor(CObject* pHelperSrc, DWORD dwFlags);
  // The header's own arrow, as DrawSortArrow draws it for a report column.
  virtual bool DrawReportSortArrow(CDC& dc, const RECT& rc, bool bAscending,
                                   CExtReportGridColumn* pColumn, LPARAM lParam = 0);
  virtual COLORREF GetGridLineColor(CObject* pHelperSrc = NULL, LPARAM lParam = 0);
  virtual double GetShadeFactor(CObject* pHelperSrc = NULL, LPARAM lParam = 0);

// CExtPaintManager overrides: ribbon bar, pages and caption
  virtual HBRUSH GetRibbonPageFillBrush(CExtRibbonPage* pPage);
  virtual INT GetRibbonPageBodyHeight(CObject* pHelperSrc);
  virtual INT GetRibbonToolGroupTopOffset(CExtRibbonButtonToolGroup* pGroup,
                                          LPARAM lParam = 0);
  virtual bool IsRibbonQuickAccessBelow(CObject* pHelperSrc, LPARAM lParam = 0);
  // The caption band lies where the skin draws it: at the top only with the
  // quick access toolbar below (option bit 0), else at the bottom.
  virtual bool IsRibbonGroupCaptionAtTop(CExtBarButton* pGroup, LPARAM lParam = 0);
  virtual void GetRibbonPageMargins(RECT& rcMargins, CObject* pHelperSrc,
                                    LPARAM lParam = 0);
  virtual void GetRibbonPopupMargins(RECT& rcMargins, CObject* pHelperSrc,
                                     LPARAM lParam = 0);
  virtual bool IsRibbonGroupCollapsed(CExtRibbonPage* pPage, LPARAM lParam = 0);
  virtual INT GetRibbonTabHeight(CObject* pHelperSrc, LPARAM lParam = 0);
  // The skin's answers.
  virtual INT GetRibbonQuickAccessAlignment(CExtRibbonPage* pPage, LPARAM lParam = 0);
  virtual INT GetRibbonCollapsedPageHeight(CExtRibbonPage* pPage, LPARAM lParam = 0);
  virtual INT GetRibbonTabMetric(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual INT GetRibbonFileButtonMetric(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual INT GetRibbonCaptionMetric(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void AdjustRibbonCaptionRect(RECT& rcCaption, CObject* pHelperSrc,
                                       LPARAM lParam = 0);
  virtual bool IsRibbonIntegratedInFrame(CObject* pHelperSrc,
                                         LPARAM lParam = 0);
  virtual INT GetRibbonFileButtonOffset(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool IsDialogLauncherVisible(CExtBarButton* pTBB, LPARAM lParam = 0);
  virtual HRGN GetRibbonFrameRegionMetric(CObject* pHelperSrc,
                                          LPARAM lParam = 0);
  virtual HRGN GetRibbonFrameBitmap(CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawRibbonBarBackground(CDC& dc, const RECT& rc,
                                       CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawRibbonPageBackground(CDC& dc, const RECT& rc,
                                        CObject* pPageWnd, LPARAM lParam = 0);
  virtual void DrawRibbonPageSeparator(CDC& dc, const RECT& rc,
                                       CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawRibbonGroupCaption(CDC& dc, CExtBarButton* pGroup,
                                      LPARAM lParam = 0);
  virtual void DrawRibbonTabButton(CDC& dc, CObject* pTabSource,
                                   bool bSelected, const RECT& rcTab,
                                   HFONT hFont, LPCTSTR lpszText,
                                   CExtCmdIcon* pIcon, CObject* pOwner,
                                   bool bHover, bool bPushed, bool bEnabled,
                                   COLORREF clrText, COLORREF clrTextHover,
                                   LPARAM lParam = 0);
  virtual void DrawRibbonFrameIntegration(CDC& dc, const RECT& rc,
                                          CObject* pHelperSrc,
                                          LPARAM lParam = 0);
  virtual void DrawRibbonCaptionText(CDC& dc, LPCTSTR lpszText,
                                     const RECT& rc, CObject* pHelperSrc,
                                     LPARAM lParam = 0);

// CExtPaintManager overrides: ribbon buttons, file button, galleries
  virtual void DrawRibbonButtonText(CDC& dc, LPCTSTR lpszText, const RECT& rc,
                                    UINT nDrawTextFlags, bool bDropDownArrow,
                                    CExtBitmap* pArrowImage,
                                    CExtBarButton* pTBB, LPARAM lParam = 0);
  virtual void DrawRibbonButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info);
  virtual void DrawRibbonButtonGroup(CDC& dc, const RECT& rc,
                                     CExtBarButton* pGroup, LPARAM lParam = 0);
  virtual INT MeasureRibbonGroupCaption(CDC& dc, CExtBarButton* pGroup,
                                        INT nLaunchersWidth, LPARAM lParam = 0);
  virtual bool DrawRibbonMenuButton(CDC& dc, const RECT& rc,
                                    CExtBarButton* pTBB, LPARAM lParam = 0);
  virtual void DrawRibbonFileButtonCaption(void* pCaptionRecord,
                                           CExtCmdIcon* pIcon,
                                           LPCTSTR lpszText,
                                           LPARAM lParam = 0);
  virtual bool CalcRibbonFileButtonSize(CExtBarButton* pTBB, LPARAM lParam = 0);
  virtual bool DrawRibbonFileButton(CDC& dc, const RECT& rc,
                                    CExtBarButton* pTBB, LPARAM lParam = 0);
  // The buttons at the ribbon's right end.
  virtual bool MeasureRibbonQatbExpandButton(CDC& dc, CExtBarButton* pTBB,
                                             LPARAM lParam = 0);
  virtual void DrawRibbonQatbExpandButton(CDC& dc, CExtBarButton* pTBB,
                                          LPARAM lParam = 0);
  virtual void GetQuickAccessExpandButtonSize(SIZE& size, CDC* pDC,
                                              CExtBarButton* pTBB,
                                              LPARAM lParam = 0);
  virtual void GetDialogLauncherSize(SIZE& size, CDC* pDC, CExtBarButton* pTBB,
                                     LPARAM lParam = 0);
  virtual void DrawDialogLauncher(CDC& dc, CExtBarButton* pTBB,
                                  LPARAM lParam = 0);
  virtual HFONT GetGalleryItemStyle(CObject* pGallery, LPARAM lParam = 0);
  virtual void GetGalleryItemSpacing(SIZE& size, CObject* pGallery,
                                     INT nValue1, INT nValue2,
                                     LPARAM lParam = 0);
  virtual bool DrawGalleryItem(CDC& dc, const RECT& rc, CObject* pGallery,
                               LPARAM lParam = 0);
  virtual void DrawGalleryBackground(CDC& dc, const RECT& rc, bool bFlag,
                                     CObject* pGalleryWnd);
  virtual void DrawGalleryScrollButton(CDC& dc, CObject* pGalleryScrollBar,
                                       LPARAM lParam = 0);

// CExtPaintManager overrides: bars, tab strips, status bar
  virtual void DrawToolBarRightEdge(CDC& dc, CExtToolControlBar* pBar,
                                    INT nRowIndex, const RECT& rcEdge);
  virtual void DrawSeparator(CDC& dc, const RECT& rc, bool bVerticalLine,
                             bool bNoBackground, CObject* pHelperSrc,
                             LPARAM lParam = 0);
  virtual bool GetVisualStyleBaseColors(COLORREF* pclrFillBase,
                                        COLORREF* pclrAccent);
  virtual void DrawGradientBar(CDC& dc, CRect rcBar, bool bHorzBar,
                               CObject* pHelperSrc, LPARAM lParam = 0,
                               COLORREF clrFirst = COLORREF(-1),
                               COLORREF clrSecond = COLORREF(-1));
  virtual void DrawBarNcButton(CDC& dc, BAR_NC_BUTTON_DRAW_INFO& info);
  virtual void DrawGripper(CDC& dc, GRIPPER_DRAW_INFO& info);
  virtual void DrawControlBarFrame(CDC& dc, CONTROL_BAR_FRAME_DRAW_INFO& info);
  virtual bool IsTabStripNativeThemed(CExtTabWnd* pTabWnd, LPARAM lParam = 0);
  virtual void AdjustTabItemSize(CExtTabWnd* pTabWnd, CObject* pTabItem,
                                 CDC& dc, SIZE& sizeItem);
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
  virtual void DrawTabClientFrame(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                  LPARAM lParam = 0);
  virtual void DrawContainerBorder(CDC& dc, const RECT& rc,
                                   CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool StatusBarUsesPaneSeparators(CExtStatusControlBar* pBar,
                                           LPARAM lParam = 0);
  virtual bool DrawStatusBarBackground(CDC& dc, const RECT& rcClient,
                                       CExtStatusControlBar* pBar,
                                       LPARAM lParam = 0);
  virtual bool DrawStatusBarPaneContent(CDC& dc, const RECT& rcPane, INT nPane,
                                        LPCTSTR lpszText, CExtCmdIcon* pIcon,
                                        UINT nPaneStyle, UINT nDrawTextFormat,
                                        CExtStatusControlBar* pBar,
                                        LPARAM lParam = 0);
  virtual bool DrawStatusBarPaneSeparator(CDC& dc, const RECT& rcSeparator,
                                          INT nPaneBefore, INT nPaneAfter,
                                          CExtStatusControlBar* pBar,
                                          LPARAM lParam = 0);

// CExtPaintManagerXP overrides
  virtual void DrawMenuItemSeparatorSkin(CDC& dc, MENU_ITEM_DRAW_INFO& info,
                                         const RECT& rcIconArea,
                                         const RECT& rcRest);
  virtual bool DrawMenuItemSkinPart(CDC& dc, MENU_ITEM_DRAW_INFO& info,
                                    const RECT& rc);
  virtual bool DrawMenuItemHighlightSkin(CDC& dc, MENU_ITEM_DRAW_INFO& info,
                                         const RECT& rc, bool bLarge);

// Implementation
  // How a skin is prepared after it is loaded, in this order.
  enum e_skin_prep_t : UINT {
    PREP_AS_LOADED = 0,
    PREP_32BPP = 0x01,        // converted to 32 bits per pixel with alpha
    PREP_KEY = 0x02,          // the key colour becomes fully transparent
    PREP_PREMULTIPLY = 0x04,  // premultiplied and marked so
    PREP_MARK = 0x08,         // marked premultiplied as it is
    PREP_UNMARK = 0x10,       // divided by alpha
    PREP_HLS = 0x20,          // greyed (saturation -1), the key colour kept
  };
  // Loads the bitmap resource into the image and prepares it; a missing
  // resource leaves the image empty and returns false, never throws.
  static bool LoadSkin(CExtBitmap& bmp, UINT nResourceId, UINT nPrep,
                       COLORREF clrKey = RGB(255, 0, 255));
  // Fills elements 1-3 of an orientation array with copies of element 0
  // rotated by 180, 270 and 90 degrees, frame by frame.
  static void RotateOrientations(CExtBitmapCache* pArray, INT nFrameCount,
                                 const SIZE& sizeFrame);
  // Makes the right half of the image the mirror of its left half.
  static void MirrorRightHalf(CExtBitmap& bmp);
  // Draws frame nFrame of a strip of frames of height nFrameHeight stretched
  // as nine parts into rc; false when nothing was drawn (empty skin,
  // negative frame, frame outside the image).
  static bool DrawSkinFrame(CDC& dc, CExtBitmap& bmp, INT nFrame,
                            INT nFrameHeight, const RECT& rc,
                            const RECT& rcPadding, BYTE nAlpha = 0xFF);
  // Draws the source part of a skin stretched as nine parts into rcDst;
  // false when nothing was drawn (empty skin or rectangles, rcDst not
  // visible).
  static bool DrawSkinPart(CDC& dc, CExtBitmap& bmp, const RECT& rcSrc,
                           const RECT& rcDst, const RECT& rcPadding,
                           BYTE nAlpha = 0xFF);
  // A page tab button of the menu bar whose page is shown.
  static bool IsSelectedTabPage(const CExtBarButton* pTBB);
  // Scales the caption quick-access parts to the caption heights.
  void ScaleCaptionQuickAccessParts();
  // Whether the display has more than 8 bits per pixel.
  static bool IsHighColor();
  // Whether the object's class, or a base of it, has this name. Controls of
  // the layers above the painters (buttons, scroll bars, spins, galleries,
  // pickers) are recognised by name, so that the painter does not depend on
  // them.
  static bool IsKindOfClassName(const CObject* pObject, const char* lpszClassName);
  // Solid fills and one-pixel frames that leave the DC's colours alone.
  static void FillSolid(CDC& dc, const RECT& rc, COLORREF clr);
  static void FrameSolid(CDC& dc, const RECT& rc, COLORREF clr);
  // A push-button record of a spin half or a slider thumb: no text, no
  // window background.
  static void InitPartButton(PUSH_BUTTON_DRAW_INFO& info, CObject* pHelperSrc,
                             LPARAM lParam, const RECT& rc, bool bHorz,
                             bool bEnabled, bool bPushed, bool bHover);
  // The push button from its skins, after the look has settled its colours.
  void DrawPushButtonSkinned(CDC& dc, PUSH_BUTTON_DRAW_INFO& info);
  void DrawPushButtonText(CDC& dc, const PUSH_BUTTON_DRAW_INFO& info, const RECT& rcText);
  void DrawBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info, bool bRadio);

 protected:
  // Shared by the variants' constructors: the early colours, then the colour
  // table, then everything else (CExtPaintManagerOffice2007Variants.cpp).
  // nVariant: 0 release 1, 1 Luna Blue, 2 Silver, 3 Obsidian.
  void LoadVariant(INT nVariant);
};

class CExtPaintManagerOffice2007_R1 : public CExtPaintManagerOffice2007_Impl {
  DECLARE_SERIAL(CExtPaintManagerOffice2007_R1)

 public:
  CExtPaintManagerOffice2007_R1();
  virtual ~CExtPaintManagerOffice2007_R1();

// Attributes
  CExtBitmapCache m_bmpRibbonFileButtonR1;  // two 35 x 22 frames
  CExtBitmapCache m_bmpRibbonFileButtonFrameR1;

// CExtPaintManager overrides
  virtual void RebuildDerivedFonts();
  virtual UINT GetThemeNameStringId();
  virtual void BuildColorTable();
  virtual bool DrawRibbonFileButton(CDC& dc, const RECT& rc,
                                    CExtBarButton* pTBB, LPARAM lParam = 0);
  virtual void CalcRibbonGroupMargins(RECT& rcMargins, CExtBarButton* pTBB,
                                      LPARAM lParam = 0);
  virtual CExtCmdIcon* GetRibbonButtonIcon(CExtBarButton* pTBB,
                                           LPARAM lParam = 0);
  virtual bool CalcRibbonFileButtonSize(CExtBarButton* pTBB, LPARAM lParam = 0);
  // Release 1's group skin carries its dark caption band at the bottom,
  // wherever its quick access row stands.
  virtual bool IsRibbonGroupCaptionAtTop(CExtBarButton* pGroup, LPARAM lParam = 0);
  virtual INT GetRibbonGroupSpacing(CExtRibbonButtonGroup* pGroup, INT nValue,
                                    LPARAM lParam = 0);
  virtual INT GetRibbonToolGroupRowGap(CExtRibbonButtonToolGroup* pGroup,
                                       LPARAM lParam = 0);
  // lParam: the caption rectangle (const RECT*).
  virtual void DrawRibbonContextTabs(CDC& dc, const RECT& rc,
                                     CObject* pHelperSrc, LPARAM lParam = 0);
  virtual bool GetTabStripOuterGap(INT& nGap, DWORD dwOrientation,
                                   CExtTabWnd* pTabWnd);
};

class CExtPaintManagerOffice2007_R2_LunaBlue
    : public CExtPaintManagerOffice2007_Impl {
  DECLARE_SERIAL(CExtPaintManagerOffice2007_R2_LunaBlue)

 public:
  CExtPaintManagerOffice2007_R2_LunaBlue();
  virtual ~CExtPaintManagerOffice2007_R2_LunaBlue();

// CExtPaintManager overrides
  virtual UINT GetThemeNameStringId();
  virtual void BuildColorTable();
};

class CExtPaintManagerOffice2007_R2_Silver
    : public CExtPaintManagerOffice2007_Impl {
  DECLARE_SERIAL(CExtPaintManagerOffice2007_R2_Silver)

 public:
  CExtPaintManagerOffice2007_R2_Silver();
  virtual ~CExtPaintManagerOffice2007_R2_Silver();

// CExtPaintManager overrides
  virtual UINT GetThemeNameStringId();
  virtual void BuildColorTable();
};

class CExtPaintManagerOffice2007_R2_Obsidian
    : public CExtPaintManagerOffice2007_Impl {
  DECLARE_SERIAL(CExtPaintManagerOffice2007_R2_Obsidian)

 public:
  CExtPaintManagerOffice2007_R2_Obsidian();
  virtual ~CExtPaintManagerOffice2007_R2_Obsidian();

// CExtPaintManager overrides
  virtual UINT GetThemeNameStringId();
  virtual void BuildColorTable();
  virtual void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info);
  virtual COLORREF QueryStaticTextColor(CDC& dc, bool bEnabled, bool bHover,
                                        bool bPushed, bool bState3,
                                        CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawTabStripButton(CDC& dc, const RECT& rcButton,
                                  LONG nHitCode, bool bTopLeft,
                                  bool bHorizontal, bool bEnabled, bool bHover,
                                  bool bPushed, bool bGroupedMode,
                                  CObject* pHelperSrc, LPARAM lParam,
                                  bool bNoFrame);
  virtual bool DrawGroupBoxCaption(CDC& dc, LPCTSTR lpszText, COLORREF clrText,
                                   HFONT hFont, UINT nDrawTextFlags,
                                   bool bEnabled, const RECT& rcText,
                                   CObject* pHelperSrc, LPARAM lParam = 0);
};

// Release 3: the release 2 look of the same scheme with its own caption
// quick-access parts, file button and application menu frame.
class CExtPaintManagerOffice2007_R3_LunaBlue
    : public CExtPaintManagerOffice2007_R2_LunaBlue {
  DECLARE_SERIAL(CExtPaintManagerOffice2007_R3_LunaBlue)

 public:
  CExtPaintManagerOffice2007_R3_LunaBlue();
  virtual ~CExtPaintManagerOffice2007_R3_LunaBlue();

// CExtPaintManager overrides
  virtual UINT GetThemeNameStringId();
  virtual const CExtAnimationParameters* GetAnimationParameters(
      INT nAnimationKind, CObject* pAnimated, const void* pReserved = NULL,
      LPARAM lParam = 0);
};

class CExtPaintManagerOffice2007_R3_Silver
    : public CExtPaintManagerOffice2007_R2_Silver {
  DECLARE_SERIAL(CExtPaintManagerOffice2007_R3_Silver)

 public:
  CExtPaintManagerOffice2007_R3_Silver();
  virtual ~CExtPaintManagerOffice2007_R3_Silver();

// CExtPaintManager overrides
  virtual UINT GetThemeNameStringId();
  virtual const CExtAnimationParameters* GetAnimationParameters(
      INT nAnimationKind, CObject* pAnimated, const void* pReserved = NULL,
      LPARAM lParam = 0);
};

class CExtPaintManagerOffice2007_R3_Obsidian
    : public CExtPaintManagerOffice2007_R2_Obsidian {
  DECLARE_SERIAL(CExtPaintManagerOffice2007_R3_Obsidian)

 public:
  CExtPaintManagerOffice2007_R3_Obsidian();
  virtual ~CExtPaintManagerOffice2007_R3_Obsidian();

// CExtPaintManager overrides
  virtual UINT GetThemeNameStringId();
  virtual const CExtAnimationParameters* GetAnimationParameters(
      INT nAnimationKind, CObject* pAnimated, const void* pReserved = NULL,
      LPARAM lParam = 0);
};
