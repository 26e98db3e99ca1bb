// Placeholder bodies of the painter operations whose painting is still to be
// written by the element-painting work (each element family). Every body
// here is minimal and safe: it draws nothing, clears its out-values and
// returns the neutral answer (false, 0, -1 for colours, null), so that
// callers fall back to their own drawing. Move each body out of this file
// into its element family's source file when its behaviour is written; this
// file shrinks to nothing.

#include "uilib/painters/CExtPaintManager.h"

#include <string.h>

void CExtPaintManager::GetNcFrameBorderMetrics(RECT& rcBorders,
                                               RECT& rcBordersAndCaption,
                                               CWnd* /*pWnd*/,
                                               LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcBorders);
  ::SetRectEmpty(&rcBordersAndCaption);
}

void CExtPaintManager::DrawNcFrame(
    CDC& /*dc*/, CExtCmdIcon* /*pIcon*/, LPCTSTR /*lpszCaption*/,
    UINT /*nDrawTextFormat*/, const RECT& /*rcFrame*/, const RECT& /*rcClient*/,
    const RECT& /*rcIcon*/, const RECT& /*rcText*/, const RECT& /*rcHelp*/,
    const RECT& /*rcMinimize*/, const RECT& /*rcMaximizeRestore*/,
    const RECT& /*rcClose*/, bool /*bFrameActive*/, bool /*bFrameEnabled*/,
    bool /*bFrameMaximized*/, INT /*nStateHelp*/, INT /*nStateMinimize*/,
    INT /*nStateMaximizeRestore*/, INT /*nStateClose*/, CWnd* /*pWnd*/,
    LPARAM /*lParam*/) {}

void CExtPaintManager::CalcNcFrameCaptionButtonRect(
    RECT& rcButton, UINT /*nHitTest*/, bool /*bScreen*/, bool /*bSizableHorz*/,
    bool /*bSizableVert*/, CExtCmdIcon* /*pIcon*/, CWnd* /*pWnd*/,
    MINMAXINFO* /*pMinMaxInfo*/, LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcButton);
}

void CExtPaintManager::CalcNcFrameCaptionLayout(
    CExtCmdIcon* /*pIcon*/, LPCTSTR /*lpszCaption*/, UINT /*nDrawTextFormat*/,
    RECT& rcIcon, RECT& rcText, RECT& rcHelp, RECT& rcMinimize,
    RECT& rcMaximizeRestore, RECT& rcClose, CWnd* /*pWnd*/,
    MINMAXINFO* /*pMinMaxInfo*/, LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcIcon);
  ::SetRectEmpty(&rcText);
  ::SetRectEmpty(&rcHelp);
  ::SetRectEmpty(&rcMinimize);
  ::SetRectEmpty(&rcMaximizeRestore);
  ::SetRectEmpty(&rcClose);
}

bool CExtPaintManager::CalcMiniFrameCaptionRect(RECT& rcCaption,
                                                CWnd* /*pMiniFrameWnd*/,
                                                CExtControlBar* /*pHostedBar*/,
                                                LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcCaption);
  return false;
}

void CExtPaintManager::GetControlBarNcExtraMargins(RECT& rcMargins,
                                                   CExtControlBar* /*pBar*/,
                                                   LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcMargins);
}

void CExtPaintManager::GetBarButtonExtraSize(SIZE& sizeExtra,
                                             CExtBarButton* /*pTBB*/,
                                             LPARAM /*lParam*/) {
  sizeExtra.cx = sizeExtra.cy = 0;
}

bool CExtPaintManager::DrawStatusBarPaneContent(
    CDC& /*dc*/, const RECT& /*rcPane*/, INT /*nPane*/, LPCTSTR /*lpszText*/,
    CExtCmdIcon* /*pIcon*/, UINT /*nPaneStyle*/, bool /*bEnabled*/,
    CExtStatusControlBar* /*pBar*/, LPARAM /*lParam*/) {
  return false;
}

void CExtPaintManager::AdjustControlBarClientRect(CExtControlBar* /*pBar*/,
                                                  RECT& /*rc*/) {}

INT CExtPaintManager::GetToolBarButtonGap(CExtToolControlBar* /*pBar*/) {
  return 0;
}

bool CExtPaintManager::HasToolBarRightEdge(CExtToolControlBar* /*pBar*/) {
  return false;
}

void CExtPaintManager::GetPressedContentOffset(SIZE& sizeOffset) {
  sizeOffset.cx = sizeOffset.cy = 0;
}

void CExtPaintManager::DrawToolBarRightEdge(CDC& /*dc*/,
                                            CExtToolControlBar* /*pBar*/,
                                            INT /*nRowIndex*/,
                                            const RECT& /*rcEdge*/) {}

void CExtPaintManager::DrawContentExpandButton(
    CDC& /*dc*/, const RECT& /*rcButton*/, bool /*bBarHorz*/,
    bool /*bNoHiddenButtons*/, bool /*bEnabled*/, bool /*bPushed*/,
    bool /*bHover*/, CObject* /*pHelperSrc*/, LPARAM /*lParam*/,
    bool /*bTransparentBackground*/) {}


void CExtPaintManager::DrawGripper(CDC& /*dc*/, GRIPPER_DRAW_INFO& /*info*/) {}

void CExtPaintManager::DrawControlBarFrame(
    CDC& /*dc*/, CONTROL_BAR_FRAME_DRAW_INFO& /*info*/) {}

void CExtPaintManager::DrawControlBarBorders(
    CDC& /*dc*/, CONTROL_BAR_BORDERS_DRAW_INFO& /*info*/) {}

bool CExtPaintManager::DrawInheritedBackground(bool /*bClientArea*/,
                                               CDC& /*dc*/,
                                               CObject* /*pHelperSrc*/,
                                               LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::IsInheritedBackgroundEnabled() { return false; }

bool CExtPaintManager::IsInheritedBackgroundEnabledFor(CObject* /*pHelperSrc*/,
                                                       LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::IsWindowBackgroundThemed(CObject* /*pWnd*/,
                                                LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawDockAreaBackground(bool /*bClientArea*/, CDC& /*dc*/,
                                              const RECT& /*rcDockArea*/,
                                              const RECT& /*rcSecond*/,
                                              LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawWindowBackground(bool /*bClientArea*/, CDC& /*dc*/,
                                            CObject* /*pWnd*/,
                                            LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawWindowBackgroundAt(CDC& /*dc*/, CObject* /*pWnd*/,
                                              LPARAM /*lParam*/) {
  return false;
}

void CExtPaintManager::DrawToolBarBackground(CDC& /*dc*/, const RECT& /*rc*/,
                                             CObject* /*pHelperSrc*/,
                                             LPARAM /*lParam*/) {}

void CExtPaintManager::DrawDockBarBackground(CDC& /*dc*/, const RECT& /*rc*/,
                                             CObject* /*pHelperSrc*/,
                                             LPARAM /*lParam*/) {}

void CExtPaintManager::DrawStateFrameBox(CDC& /*dc*/, bool /*bHorz*/,
                                         const RECT& /*rc*/,
                                         bool /*bFirstDirection*/,
                                         bool /*bHover*/, bool /*bPushed*/,
                                         CObject* /*pHelperSrc*/,
                                         LPARAM /*lParam*/) {}

void CExtPaintManager::GetToolBarButtonShift(SIZE& sizeShift, bool /*bFlag*/) {
  sizeShift.cx = sizeShift.cy = 0;
}

void CExtPaintManager::GetToolBarPadding(SIZE& sizePadding) {
  sizePadding.cx = sizePadding.cy = 0;
}

void CExtPaintManager::DrawSizeGripper(CDC& /*dc*/, const RECT& /*rc*/,
                                       CObject* /*pHelperSrc*/,
                                       LPARAM /*lParam*/) {}

CExtPaintManager::DockMarkerBase* CExtPaintManager::CreateDockMarker() {
  return NULL;
}

void CExtPaintManager::GetDockMarkerSet(
    CWnd* /*pWnd*/, INT /*nMarkerType*/, CRect /*rc*/,
    CExtDockMarkerWndArray& /*arrMarkerWnds*/) {}

void CExtPaintManager::DrawDockMarker(CDC& /*dc*/, CRect /*rc*/,
                                      INT /*nMarkerType*/, bool /*bHover*/,
                                      CObject* /*pHelperSrc*/,
                                      LPARAM /*lParam*/) {}

void CExtPaintManager::GetDraggingFrameMargins(RECT& rcMargins) {
  ::SetRectEmpty(&rcMargins);
}

bool CExtPaintManager::IsDragStyleOutline(INT /*nMarkerType*/) { return false; }

bool CExtPaintManager::AdjustBitmapColors(INT /*nMarkerType*/,
                                          CExtBitmap& /*bmpNormal*/,
                                          COLORREF /*clrKeyNormal*/,
                                          CExtBitmap& /*bmpHover*/,
                                          COLORREF /*clrKeyHover*/) {
  return false;
}

void CExtPaintManager::RenderDockPreviewPixels(
    DWORD* /*pPixels*/, INT /*nWidth*/, INT /*nHeight*/, bool /*bUseRects*/,
    bool /*bTabOnTop*/, const RECT& /*rcMain*/, const RECT& /*rcTab*/,
    COLORREF /*clrFill*/, COLORREF /*clrBorder*/, INT /*nBorderWidth*/) {}

void CExtPaintManager::DrawJoinedButtonBackground(CDC& /*dc*/,
                                                  CExtBarButton* /*pTBB*/,
                                                  LPARAM /*lParam*/) {}

void CExtPaintManagerOffice2003::DrawGradientBar(
    CDC& /*dc*/, CRect /*rcBar*/, bool /*bHorzBar*/, CObject* /*pHelperSrc*/,
    LPARAM /*lParam*/, COLORREF /*clrFirst*/, COLORREF /*clrSecond*/) {}

// Record operations
// ----------------------------------------------------------------

bool CExtPaintManager::INHERITED_BACKGROUND_REQUEST::SendUpParentChain() {
  return false;
}
