// Placeholder bodies of the painter operations whose painting is still to be
// written by the element-painting work (each element family). Every body
// here is minimal and safe: it draws nothing, clears its out-values and
// returns the neutral answer (false, 0, -1 for colours, null), so that
// callers fall back to their own drawing. Move each body out of this file
// into its element family's source file when its behaviour is written; this
// file shrinks to nothing.

#include "uilib/painters/CExtPaintManager.h"

#include <string.h>

void CExtPaintManager::DrawTextField(CDC& /*dc*/,
                                     TEXT_FIELD_DRAW_INFO& /*info*/) {}

COLORREF CExtPaintManager::GetDisabledIconColor() { return COLORREF(-1); }

double CExtPaintManager::GetDisabledIconAlphaFactor() { return 0.0; }

INT CExtPaintManager::GetPanelItemSpacing() { return 0; }

INT CExtPaintManager::GetPanelCaptionHeight() { return 0; }

INT CExtPaintManager::GetPanelItemHeight() { return 0; }

void CExtPaintManager::DrawPanelBackground(CDC& /*dc*/, const RECT& /*rc*/,
                                           CObject* /*pObject*/) {}

void CExtPaintManager::DrawPanelBorder(CDC& /*dc*/, const RECT& /*rc*/) {}

void CExtPaintManager::DrawPanelItem(CDC& /*dc*/, const RECT& /*rc*/,
                                     LPCTSTR /*lpszText*/,
                                     CExtCmdIcon* /*pIcon*/, bool /*bFramed*/,
                                     bool /*bPressed*/, bool /*bHover*/) {}

void CExtPaintManager::DrawPanelCaptionText(CDC& /*dc*/, const RECT& /*rc*/,
                                            LPCTSTR /*lpszText*/) {}

void CExtPaintManager::DrawPanelCaption(CDC& /*dc*/, const RECT& /*rc*/,
                                        LPCTSTR /*lpszText*/) {}

void CExtPaintManager::DrawPanelIconItem(CDC& /*dc*/, const RECT& /*rc*/,
                                         LPCTSTR /*lpszText*/,
                                         CExtCmdIcon* /*pIcon*/,
                                         bool /*bFramed*/, bool /*bPressed*/,
                                         bool /*bHover*/, bool /*bLightText*/) {
}

void CExtPaintManager::DrawCenteredClippedText(CDC& /*dc*/, const RECT& /*rc*/,
                                               LPCTSTR /*lpszText*/) {}

void CExtPaintManager::DrawBoldItemText(CDC& /*dc*/, const RECT& /*rc*/,
                                        LPCTSTR /*lpszText*/, bool /*bPressed*/,
                                        bool /*bHover*/, bool /*bLightText*/) {}

void CExtPaintManager::DrawClippedTextAlt(CDC& /*dc*/, const RECT& /*rc*/,
                                          LPCTSTR /*lpszText*/) {}

void CExtPaintManager::DrawPanelItemText(CDC& /*dc*/, const RECT& /*rc*/,
                                         LPCTSTR /*lpszText*/) {}

void CExtPaintManager::DrawPanelHeader(CDC& /*dc*/, const RECT& /*rc*/,
                                       LPCTSTR /*lpszText*/, INT /*nValue1*/,
                                       INT /*nValue2*/, bool /*bShowGlyph*/,
                                       bool /*bExpanded*/, LPARAM /*lParam*/) {}

void CExtPaintManager::DrawPanelGlyph(CDC& /*dc*/, const RECT& /*rc*/) {}

void CExtPaintManager::DrawPanelCaptionBackground(CDC& /*dc*/,
                                                  const RECT& /*rc*/,
                                                  bool /*bDrawGripper*/) {}

void CExtPaintManager::DrawDotsGripperDefault(CDC& /*dc*/, const RECT& /*rc*/,
                                              INT /*nOffsetY*/) {}

void CExtPaintManager::DrawDotsGripper(CDC& /*dc*/, const RECT& /*rc*/,
                                       COLORREF /*clrDot*/,
                                       COLORREF /*clrShadow*/, INT /*nOffsetY*/,
                                       INT /*nDotCount*/) {}

void CExtPaintManager::DrawGradientPane(CDC& /*dc*/, const RECT& /*rc*/,
                                        CObject* /*pObject*/) {}

void CExtPaintManager::DrawPaneFill(CDC& /*dc*/, const RECT& /*rc*/,
                                    CObject* /*pObject*/) {}

void CExtPaintManager::DrawPaneBorder(CDC& /*dc*/, const RECT& /*rc*/,
                                      CObject* /*pObject*/) {}

void CExtPaintManager::DrawGroupCaptionBackground(
    CDC& /*dc*/, const RECT& /*rc*/, INT /*nUnused1*/, INT /*nUnused2*/,
    bool /*bHighlighted*/, bool /*bRoundLeftCorner*/,
    bool /*bRoundRightCorner*/, bool /*bThreeColorStyle*/,
    CObject* /*pObject*/) {}

void CExtPaintManager::DrawGroupCaption(CDC& /*dc*/, const RECT& /*rc*/,
                                        LPCTSTR /*lpszText*/, UINT /*nFlagsA*/,
                                        UINT /*nFlagsB*/, UINT /*nFlagsC*/,
                                        bool /*bShowButton*/,
                                        bool /*bExpanded*/,
                                        CObject* /*pObject*/) {}

void CExtPaintManager::DrawGroupCaptionText(CDC& /*dc*/, const RECT& /*rc*/,
                                            LPCTSTR /*lpszText*/,
                                            UINT /*nFlagsA*/, UINT /*nFlagsB*/,
                                            UINT /*nFlagsC*/,
                                            CObject* /*pObject*/) {}

void CExtPaintManager::GetGroupCaptionMargins(RECT& rcMargins) {
  ::SetRectEmpty(&rcMargins);
}

INT CExtPaintManager::GetGroupSpacing() { return 0; }

INT CExtPaintManager::GetGroupCaptionHeight() { return 0; }

void CExtPaintManager::GetGroupItemMargins(RECT& rcMargins) {
  ::SetRectEmpty(&rcMargins);
}

HFONT CExtPaintManager::CreateTipFont() { return NULL; }

bool CExtPaintManager::DrawDatePickerButton(
    CDC& /*dc*/, const RECT& /*rcButton*/, INT /*nButtonType*/,
    LPCTSTR /*lpszText*/, bool /*bFlat*/, bool /*bDrawBorder*/,
    bool /*bPushed*/, bool /*bHover*/, CObject* /*pHelperSrc*/,
    LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawDatePickerSeparator(CDC& /*dc*/, const RECT& /*rc*/,
                                               CObject* /*pHelperSrc*/,
                                               LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawDatePickerBackground(CDC& /*dc*/,
                                                const RECT& /*rcClient*/,
                                                const RECT& /*rcMonthArea*/,
                                                CObject* /*pHelperSrc*/,
                                                LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawDatePickerBorder(CDC& /*dc*/, const RECT& /*rc*/,
                                            CObject* /*pHelperSrc*/,
                                            LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawDatePickerHeaderBackground(
    INT /*nRow*/, INT /*nColumn*/, CDC& /*dc*/, INT /*nYear*/, INT /*nMonth*/,
    const RECT& /*rcHeader*/, const RECT& /*rcHeaderInner*/,
    const RECT& /*rcCaption*/, const RECT& /*rcPrevArrow*/,
    const RECT& /*rcNextArrow*/, CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return false;
}

void CExtPaintManager::DrawUndoRedoListInfo(CDC& /*dc*/, const RECT& /*rc*/,
                                            LPCTSTR /*lpszText*/,
                                            CObject* /*pHelperSrc*/,
                                            LPARAM /*lParam*/) {}

void CExtPaintManager::CalcSpinNcMargins(RECT* /*pMargins*/,
                                         bool /*bAlignRight*/,
                                         bool /*bAlignLeft*/,
                                         bool /*bBuddyScrollBars*/) {}

void CExtPaintManager::DrawSpinButton(CDC& /*dc*/, const RECT& /*rc*/,
                                      bool /*bUp*/, bool /*bHorz*/,
                                      bool /*bEnabled*/, bool /*bFlat*/,
                                      bool /*bDrawBorder*/, bool /*bPushed*/,
                                      bool /*bHover*/, bool /*bHotTrack*/,
                                      CObject* /*pHelperSrc*/,
                                      LPARAM /*lParam*/) {}

bool CExtPaintManager::DrawSliderChannel(CDC& /*dc*/, const RECT& /*rcChannel*/,
                                         bool /*bHorz*/, bool /*bEnabled*/,
                                         CObject* /*pHelperSrc*/,
                                         LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawSliderThumb(CDC& /*dc*/, const RECT& /*rcThumb*/,
                                       bool /*bHorz*/, bool /*bLeftTop*/,
                                       bool /*bRightBottom*/, bool /*bEnabled*/,
                                       bool /*bPushed*/, bool /*bFocus*/,
                                       bool /*bHover*/, CObject* /*pHelperSrc*/,
                                       LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawSliderTick(CDC& /*dc*/, const RECT& /*rcTick*/,
                                      bool /*bHorz*/, bool /*bEnabled*/,
                                      CObject* /*pHelperSrc*/,
                                      LPARAM /*lParam*/) {
  return false;
}

COLORREF CExtPaintManager::QueryStaticTextColor(
    CDC& /*dc*/, bool /*bEnabled*/, bool /*bState1*/, bool /*bState2*/,
    bool /*bState3*/, CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return COLORREF(-1);
}

bool CExtPaintManager::DrawGroupBoxFrame(CDC& /*dc*/, const RECT& /*rcFrame*/,
                                         CObject* /*pHelperSrc*/,
                                         LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawGroupBoxCaption(
    CDC& /*dc*/, LPCTSTR /*lpszText*/, COLORREF /*clrText*/, HFONT /*hFont*/,
    UINT /*nDrawTextFlags*/, bool /*bEnabled*/, const RECT& /*rcText*/,
    CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::GetScrollBarMetrics(INT* /*pnHorzBarHeight*/,
                                           INT* /*pnVertBarWidth*/,
                                           INT* /*pnHorzArrowWidth*/,
                                           INT* /*pnVertArrowHeight*/,
                                           INT* /*pnHorzMinThumbLength*/,
                                           INT* /*pnVertMinThumbLength*/) {
  return false;
}

void CExtPaintManager::DrawScrollBar(CDC& /*dc*/,
                                     PAINTSCROLLBARDATA& /*data*/) {}

CExtPaintManager::SCROLLBARSKINDATA* CExtPaintManager::GetScrollBarSkinData(
    bool /*bHorz*/, CObject* /*pScrollBar*/, LPARAM /*lParam*/,
    bool /*bSkinVariant*/) {
  return NULL;
}

bool CExtPaintManager::DrawGridButton(
    CDC& /*dc*/, const RECT& /*rcButton*/, INT /*nButtonType*/,
    bool /*bPressed*/, bool /*bEnabled*/, COLORREF /*clrFace*/,
    COLORREF /*clrLight*/, COLORREF /*clrShadow*/, COLORREF /*clrBackground*/,
    COLORREF /*clrGlyph*/, CObject* /*pOwner*/, LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawSortArrow(CDC& /*dc*/, const RECT& /*rc*/,
                                     bool /*bTurned*/, bool /*bAscending*/,
                                     const COLORREF* /*pColors*/,
                                     CObject* /*pOwner*/, LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawGridBackground(CDC& /*dc*/, const RECT& /*rc*/,
                                          CObject* /*pGrid*/,
                                          LPARAM /*lParam*/) {
  return false;
}

COLORREF CExtPaintManager::GetGridHeaderTextColor(CObject* /*pHelperSrc*/,
                                                  DWORD /*dwFlags*/) {
  return COLORREF(-1);
}

bool CExtPaintManager::DrawReportColumnHeader(CDC& /*dc*/, const RECT& /*rc*/,
                                              CObject* /*pColumn*/,
                                              LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawReportColumnHeaderBackground(CDC& /*dc*/,
                                                        const RECT& /*rc*/,
                                                        CObject* /*pColumn*/,
                                                        LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawReportGroupArea(CDC& /*dc*/, const RECT& /*rc*/,
                                           CObject* /*pReport*/,
                                           LPARAM /*lParam*/) {
  return false;
}

COLORREF CExtPaintManager::GetReportColumnTextColor(CObject* /*pHelperSrc*/,
                                                    DWORD /*dwFlags*/) {
  return COLORREF(-1);
}

HBRUSH CExtPaintManager::GetRibbonPageFillBrush(CExtRibbonPage* /*pPage*/) {
  return NULL;
}

void CExtPaintManager::DrawRibbonBarBackground(CDC& /*dc*/, const RECT& /*rc*/,
                                               CObject* /*pHelperSrc*/,
                                               LPARAM /*lParam*/) {}

INT CExtPaintManager::GetRibbonPageBodyHeight(CObject* /*pHelperSrc*/) {
  return 0;
}

INT CExtPaintManager::GetRibbonGroupCaptionHeight(CExtBarButton* /*pGroup*/) {
  return 0;
}

INT CExtPaintManager::GetRibbonLayoutFlag(CObject* /*pHelperSrc*/,
                                          LPARAM /*lParam*/) {
  return 0;
}

INT CExtPaintManager::IsRibbonGroupCollapsible(CExtBarButton* /*pGroup*/,
                                               CObject* /*pHelperSrc*/,
                                               LPARAM /*lParam*/) {
  return 0;
}

void CExtPaintManager::CalcRibbonGroupMargins(RECT& rcMargins,
                                              CExtBarButton* /*pTBB*/,
                                              LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcMargins);
}

void CExtPaintManager::GetRibbonIconSize(SIZE& sizeIcon,
                                         CExtBarButton* /*pTBB*/,
                                         INT /*nLevel*/, LPARAM /*lParam*/) {
  sizeIcon.cx = sizeIcon.cy = 0;
}

void CExtPaintManager::GetRibbonTextMargins(SIZE& sizeMargins, CDC& /*dc*/,
                                            INT /*nLevel*/,
                                            CExtBarButton* /*pTBB*/,
                                            LPARAM /*lParam*/) {
  sizeMargins.cx = sizeMargins.cy = 0;
}

INT CExtPaintManager::GetRibbonButtonGap(CDC& /*dc*/, INT /*nLevel*/,
                                         CExtBarButton* /*pTBB*/,
                                         LPARAM /*lParam*/) {
  return 0;
}

void CExtPaintManager::CalcRibbonButtonSize(SIZE& size, CDC& /*dc*/,
                                            INT /*nLevel*/,
                                            CExtBarButton* /*pTBB*/,
                                            LPARAM /*lParam*/) {
  size.cx = size.cy = 0;
}

INT CExtPaintManager::GetRibbonButtonTextHeight(CExtBarButton* /*pTBB*/,
                                                LPARAM /*lParam*/) {
  return 0;
}

bool CExtPaintManager::IsRibbonGroupCaptionAtTop(CExtBarButton* /*pGroup*/,
                                                 LPARAM /*lParam*/) {
  return false;
}

CExtCmdIcon* CExtPaintManager::GetRibbonButtonIcon(CExtBarButton* /*pTBB*/,
                                                   LPARAM /*lParam*/) {
  return NULL;
}

void CExtPaintManager::DrawRibbonButtonText(
    CDC& /*dc*/, LPCTSTR /*lpszText*/, const RECT& /*rc*/,
    UINT /*nDrawTextFlags*/, bool /*bDropDownArrow*/,
    CExtBitmap* /*pArrowImage*/, CExtBarButton* /*pTBB*/, LPARAM /*lParam*/) {}

void CExtPaintManager::DrawRibbonButtonGroup(CDC& /*dc*/, const RECT& /*rc*/,
                                             CExtBarButton* /*pGroup*/,
                                             LPARAM /*lParam*/) {}

bool CExtPaintManager::DrawRibbonMenuButton(CDC& /*dc*/, const RECT& /*rc*/,
                                            CExtBarButton* /*pTBB*/,
                                            LPARAM /*lParam*/) {
  return false;
}

void CExtPaintManager::GetRibbonPageMargins(RECT& rcMargins,
                                            CObject* /*pHelperSrc*/,
                                            LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcMargins);
}

void CExtPaintManager::DrawRibbonPageBackground(CDC& /*dc*/, const RECT& /*rc*/,
                                                CObject* /*pPageWnd*/,
                                                LPARAM /*lParam*/) {}

void CExtPaintManager::DrawRibbonSeparator(CDC& /*dc*/,
                                           CExtBarButton* /*pSeparator*/,
                                           LPARAM /*lParam*/) {}

void CExtPaintManager::GetRibbonGroupCaptionRect(RECT& rcCaption,
                                                 CExtBarButton* /*pGroup*/,
                                                 LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcCaption);
}

void CExtPaintManager::DrawRibbonButton(CDC& /*dc*/,
                                        PUSH_BUTTON_DRAW_INFO& /*info*/) {}

void CExtPaintManager::GetRibbonPopupMargins(RECT& rcMargins,
                                             CObject* /*pHelperSrc*/,
                                             LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcMargins);
}

bool CExtPaintManager::IsRibbonGroupCollapsed(CExtRibbonPage* /*pPage*/,
                                              LPARAM /*lParam*/) {
  return false;
}

INT CExtPaintManager::GetRibbonTabHeight(CObject* /*pHelperSrc*/,
                                         LPARAM /*lParam*/) {
  return 0;
}

INT CExtPaintManager::GetRibbonTabMetric(CObject* /*pHelperSrc*/,
                                         LPARAM /*lParam*/) {
  return 0;
}

void CExtPaintManager::DrawRibbonPageSeparator(CDC& /*dc*/, const RECT& /*rc*/,
                                               CObject* /*pHelperSrc*/,
                                               LPARAM /*lParam*/) {}

INT CExtPaintManager::GetRibbonFileButtonMetric(CObject* /*pHelperSrc*/,
                                                LPARAM /*lParam*/) {
  return 0;
}

void CExtPaintManager::DrawRibbonTabButton(
    CDC& /*dc*/, CObject* /*pTabSource*/, bool /*bSelected*/,
    const RECT& /*rcTab*/, HFONT /*hFont*/, LPCTSTR /*lpszText*/,
    CExtCmdIcon* /*pIcon*/, CObject* /*pOwner*/, bool /*bHover*/,
    bool /*bPushed*/, bool /*bEnabled*/, COLORREF /*clrText*/,
    COLORREF /*clrTextHover*/, LPARAM /*lParam*/) {}

void CExtPaintManager::DrawRibbonContextTabs(CDC& /*dc*/, const RECT& /*rc*/,
                                             CObject* /*pHelperSrc*/,
                                             LPARAM /*lParam*/) {}

INT CExtPaintManager::GetRibbonQuickAccessHeight(CObject* /*pHelperSrc*/,
                                                 LPARAM /*lParam*/) {
  return 0;
}

INT CExtPaintManager::GetRibbonFrameRegionMetric(CObject* /*pHelperSrc*/,
                                                 LPARAM /*lParam*/) {
  return 0;
}

CExtBitmap* CExtPaintManager::GetRibbonFrameBitmap(CObject* /*pHelperSrc*/,
                                                   LPARAM /*lParam*/) {
  return NULL;
}

void CExtPaintManager::DrawRibbonFrameIntegration(CDC& /*dc*/,
                                                  const RECT& /*rc*/,
                                                  CObject* /*pHelperSrc*/,
                                                  LPARAM /*lParam*/) {}

void CExtPaintManager::DrawRibbonCaptionText(CDC& /*dc*/, LPCTSTR /*lpszText*/,
                                             const RECT& /*rc*/,
                                             CObject* /*pHelperSrc*/,
                                             LPARAM /*lParam*/) {}

INT CExtPaintManager::GetRibbonCaptionMetric(CObject* /*pHelperSrc*/,
                                             LPARAM /*lParam*/) {
  return 0;
}

void CExtPaintManager::AdjustRibbonCaptionRect(RECT& /*rcCaption*/,
                                               CObject* /*pHelperSrc*/,
                                               LPARAM /*lParam*/) {}

void CExtPaintManager::DrawRibbonFileButtonCaption(void* /*pCaptionRecord*/,
                                                   CExtCmdIcon* /*pIcon*/,
                                                   LPCTSTR /*lpszText*/,
                                                   LPARAM /*lParam*/) {}

bool CExtPaintManager::IsRibbonIntegratedInFrame(CObject* /*pHelperSrc*/,
                                                 LPARAM /*lParam*/) {
  return false;
}

INT CExtPaintManager::GetRibbonFileButtonOffset(CObject* /*pHelperSrc*/,
                                                LPARAM /*lParam*/) {
  return 0;
}

bool CExtPaintManager::DrawRibbonQuickAccessBackground(CDC& /*dc*/,
                                                       const RECT& /*rc*/,
                                                       CObject* /*pHelperSrc*/,
                                                       LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawRibbonFileButton(CDC& /*dc*/, const RECT& /*rc*/,
                                            CExtBarButton* /*pTBB*/,
                                            LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::MeasureRibbonQatbExpandButton(CDC& /*dc*/,
                                                     CExtBarButton* /*pTBB*/,
                                                     LPARAM /*lParam*/) {
  return false;
}

void CExtPaintManager::DrawRibbonQatbExpandButton(CDC& /*dc*/,
                                                  CExtBarButton* /*pTBB*/,
                                                  LPARAM /*lParam*/) {}

void CExtPaintManager::GetQuickAccessExpandButtonSize(SIZE& size, CDC* /*pDC*/,
                                                      CExtBarButton* /*pTBB*/,
                                                      LPARAM /*lParam*/) {
  size.cx = size.cy = 0;
}

bool CExtPaintManager::IsDialogLauncherVisible(CExtBarButton* /*pTBB*/,
                                               LPARAM /*lParam*/) {
  return false;
}

void CExtPaintManager::GetDialogLauncherSize(SIZE& size, CDC* /*pDC*/,
                                             CExtBarButton* /*pTBB*/,
                                             LPARAM /*lParam*/) {
  size.cx = size.cy = 0;
}

void CExtPaintManager::DrawDialogLauncher(CDC& /*dc*/, CExtBarButton* /*pTBB*/,
                                          LPARAM /*lParam*/) {}

INT CExtPaintManager::GetGalleryItemStyle(CObject* /*pHelperSrc*/,
                                          LPARAM /*lParam*/) {
  return 0;
}

void CExtPaintManager::GetGalleryItemSpacing(SIZE& size, CObject* /*pGallery*/,
                                             INT /*nValue1*/, INT /*nValue2*/,
                                             LPARAM /*lParam*/) {
  size.cx = size.cy = 0;
}

bool CExtPaintManager::DrawGalleryItem(CDC& /*dc*/, const RECT& /*rc*/,
                                       CObject* /*pGallery*/,
                                       LPARAM /*lParam*/) {
  return false;
}

void CExtPaintManager::DrawGalleryBackground(CDC& /*dc*/, const RECT& /*rc*/,
                                             bool /*bFlag*/,
                                             CObject* /*pGalleryWnd*/) {}

void CExtPaintManager::AdjustGalleryLayout(void* /*pLayoutRecord*/,
                                           CObject* /*pGallery*/,
                                           LPARAM /*lParam*/) {}

void CExtPaintManager::DrawGalleryScrollButton(CDC& /*dc*/,
                                               CObject* /*pGalleryScrollBar*/,
                                               LPARAM /*lParam*/) {}

// Record operations
// ----------------------------------------------------------------

// The layout of the parts is still to be written: the record stays empty and
// hit-tests nothing.
CExtPaintManager::PAINTSCROLLBARDATA::PAINTSCROLLBARDATA(
    CExtScrollBar* pScrollBar, bool bHoveredAreaIsPressed, INT nHotPart,
    LPARAM lParam)
    : m_bHorzBar(false),
      m_bEnabled(false),
      m_bHoveredAreaIsPressed(bHoveredAreaIsPressed),
      m_bSkinVariant(false),
      m_nHotPart(nHotPart),
      m_rcBar(0, 0, 0, 0),
      m_rcPageBefore(0, 0, 0, 0),
      m_rcPageAfter(0, 0, 0, 0),
      m_rcButtonFirst(0, 0, 0, 0),
      m_rcButtonSecond(0, 0, 0, 0),
      m_rcThumb(0, 0, 0, 0),
      m_rcTrack(0, 0, 0, 0),
      m_pScrollBar(pScrollBar),
      m_lParam(lParam) {
  memset(&m_DSI, 0, sizeof(m_DSI));
  m_DSI.cbSize = sizeof(m_DSI);
}

void CExtPaintManager::PAINTSCROLLBARDATA::Draw(CDC& /*dc*/,
                                                CExtPaintManager* /*pPM*/) {}

void CExtPaintManager::PAINTSCROLLBARDATA::DrawSkinned(
    CDC& /*dc*/, CExtPaintManager* /*pPM*/,
    const SCROLLBARSKINDATA* /*pSkinData*/, BYTE /*nConstantAlpha*/) {}

bool CExtPaintManager::SCROLLBARSKINDATA::LoadSkinBitmaps(
    UINT, INT, UINT, const RECT&, COLORREF, COLORREF, UINT, UINT, UINT, UINT,
    bool, UINT, UINT, const RECT&, const RECT&) {
  return false;
}

bool CExtPaintManager::SCROLLBARSKINDATA::LoadSkinBitmapsEx(
    UINT, INT, UINT, INT, const RECT&, COLORREF, COLORREF, UINT, UINT, UINT,
    UINT, bool, UINT, UINT, const RECT&, const RECT&) {
  return false;
}
