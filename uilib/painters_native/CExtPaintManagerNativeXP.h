#pragma once
// CExtPaintManagerNativeXP: the look of the platform's own controls under the
// running visual style.
//
// Each override draws its element with a part and state of a visual-style
// class ("BUTTON", "TOOLBAR", "REBAR", "TAB", ...) through the holder's
// run-time bound table (CExtThemeApiTable), and hands the request to the
// base painter's body whenever themed drawing is not possible, so that the
// same painter still gives a complete classic look without visual styles.
// Whether visual styles apply is decided afresh on every call: switching the
// style off takes effect at the next paint; only the colour table waits for
// the holder's refresh.
//
// The implementation is spread over one source file per element family:
//   CExtPaintManagerNativeXP.cpp          class, colour table, shared frame
//   CExtPaintManagerNativeXPButtons.cpp   push buttons, edit and combo
//                                         frames, spins, sliders, gripper
//   CExtPaintManagerNativeXPMenus.cpp     popup menus
//   CExtPaintManagerNativeXPBars.cpp      bars, tool bars and backgrounds
//   CExtPaintManagerNativeXPTabs.cpp      tab strips
//   CExtPaintManagerNativeXPStatus.cpp    status bar, grid and report
//                                         headers, ribbon
//   CExtPaintManagerNativeXPGroup.cpp     collapsible group captions

#include "uilib/painters/CExtPaintManager.h"

class CExtPaintManagerNativeXP : public CExtPaintManager {
  DECLARE_SERIAL(CExtPaintManagerNativeXP)

 public:
  CExtPaintManagerNativeXP();
  virtual ~CExtPaintManagerNativeXP();

// Attributes
  // The themed-drawing check every override makes first (see
  // CExtThemeApiTable::IsThemingUsable).
  static bool IsThemed();

// CExtPaintManager overrides
  virtual UINT GetThemeNameStringId();
  virtual bool UsesVisualStyleColors();
  virtual bool CalcBarNcButtonRect(RECT& rcButton, const RECT& rcCaption,
                                   CExtBarNcAreaButton* pNcButton,
                                   const RECT* pRectRef, CObject* pHelperSrc,
                                   LPARAM lParam = 0);
  virtual bool GetContentExpandButtonSize(SIZE& size, CExtBarButton* pTBB,
                                          bool bHorz, CDC* pDC,
                                          CObject* pHelperSrc,
                                          LPARAM lParam = 0);
  virtual bool DrawStatusBarBackground(CDC& dc, const RECT& rcClient,
                                       CExtStatusControlBar* pBar,
                                       LPARAM lParam = 0);
  virtual bool DrawStatusBarPaneBorder(CDC& dc, const RECT& rcPane, INT nPane,
                                       CExtStatusControlBar* pBar,
                                       LPARAM lParam = 0);
  virtual bool DrawStatusBarPaneSeparator(CDC& dc, const RECT& rcSeparator,
                                          INT nPaneBefore, INT nPaneAfter,
                                          CExtStatusControlBar* pBar,
                                          LPARAM lParam = 0);
  virtual COLORREF GetMenuBackgroundColor(CObject* pHelperSrc = NULL,
                                          LPARAM lParam = 0);
  virtual void BuildColorTable();
  virtual void DrawContentExpandButton(CDC& dc, const RECT& rcButton,
                                       bool bBarHorz, bool bNoHiddenButtons,
                                       bool bEnabled, bool bPushed, bool bHover,
                                       CObject* pHelperSrc, LPARAM lParam,
                                       bool bTransparentBackground);
  virtual void DrawMenuExpandButton(CDC& dc, const RECT& rcButton, bool bHover,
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
  virtual bool IsTabStripNativeThemed(CExtTabWnd* pTabWnd, LPARAM lParam = 0);
  virtual void DrawTabStripBackground(CDC& dc, const RECT& rcClient,
                                      const RECT& rcTabItemsArea,
                                      const RECT& rcTabNearBorderArea,
                                      DWORD dwOrientation, bool bGroupedMode,
                                      CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawTabClientFrame(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                  LPARAM lParam = 0);
  virtual void GetTabStripMargins(CExtTabWnd* pTabWnd, INT& nMarginBefore,
                                  INT& nMarginAfter, INT& nMarginAcross);
  virtual void AdjustTabItemSize(CExtTabWnd* pTabWnd, CObject* pTabItem,
                                 CDC& dc, SIZE& sizeItem);
  virtual bool GetTabStripOuterGap(INT& nGap, DWORD dwOrientation,
                                   CExtTabWnd* pTabWnd);
  virtual void DrawBarNcButton(CDC& dc, BAR_NC_BUTTON_DRAW_INFO& info);
  virtual void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info);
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
  virtual void DrawEditFrame(CDC& dc, EDIT_FRAME_DRAW_INFO& info);
  virtual void DrawComboFrame(CDC& dc, COMBO_FRAME_DRAW_INFO& info);
  virtual INT GetTextFieldDropButtonWidth(CObject* pHelperSrc,
                                          LPARAM lParam = 0);
  virtual void GetMenuBorderMetrics(RECT& rcBorders, CObject* pHelperSrc,
                                    LPARAM lParam = 0);
  virtual void DrawMenuBorder(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                              LPARAM lParam = 0);
  virtual void DrawControlBarBorders(CDC& dc,
                                     CONTROL_BAR_BORDERS_DRAW_INFO& info);
  virtual bool IsWindowBackgroundThemed(CObject* pWnd, LPARAM lParam = 0);
  virtual bool DrawWindowBackground(bool bClientArea, CDC& dc, CObject* pWnd,
                                    LPARAM lParam = 0);
  virtual void DrawToolBarBackground(CDC& dc, const RECT& rc,
                                     CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawDockBarBackground(CDC& dc, const RECT& rc,
                                     CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawSizeGripper(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                               LPARAM lParam = 0);
  // nFlagsA: hovered; nFlagsB: passed on unchanged; nFlagsC: the special
  // (emphasised) group.
  virtual void DrawGroupCaption(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                UINT nFlagsA, UINT nFlagsB, UINT nFlagsC,
                                bool bShowButton, bool bExpanded,
                                CObject* pObject);
  virtual void GetGroupItemMargins(RECT& rcMargins);
  virtual void CalcSpinNcMargins(RECT* pMargins, bool bAlignRight,
                                 bool bAlignLeft, bool bBuddyScrollBars);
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
  // The sort arrow of grid headers and report columns.
  virtual bool DrawSortArrow(CDC& dc, const RECT& rc, bool bTurned,
                             bool bAscending, const COLORREF* pColors,
                             CObject* pOwner, LPARAM lParam = 0);
  virtual COLORREF GetGridHeaderTextColor(CObject* pHelperSrc, DWORD dwFlags);
  // lParam: the paint flags of the column.
  virtual bool DrawReportColumnHeader(CDC& dc, const RECT& rc,
                                      CObject* pColumn, LPARAM lParam = 0);
  virtual COLORREF GetReportColumnTextColor(CObject* pHelperSrc, DWORD dwFlags);
  // The header's own arrow, as DrawSortArrow draws it for a report column.
  virtual bool DrawReportSortArrow(CDC& dc, const RECT& rc, bool bAscending,
                                   CExtReportGridColumn* pColumn, LPARAM lParam = 0);
  virtual void GetRibbonPageMargins(RECT& rcMargins, CObject* pHelperSrc,
                                    LPARAM lParam = 0);
  virtual void DrawRibbonPageBackground(CDC& dc, const RECT& rc,
                                        CObject* pPageWnd, LPARAM lParam = 0);
  virtual void DrawRibbonPageSeparator(CDC& dc, const RECT& rc,
                                       CObject* pHelperSrc, LPARAM lParam = 0);
  virtual void DrawRibbonTabButton(CDC& dc, CObject* pTabSource,
                                   bool bSelected, const RECT& rcTab,
                                   HFONT hFont, LPCTSTR lpszText,
                                   CExtCmdIcon* pIcon, CObject* pOwner,
                                   bool bHover, bool bPushed, bool bEnabled,
                                   COLORREF clrText, COLORREF clrTextHover,
                                   LPARAM lParam = 0);
};
