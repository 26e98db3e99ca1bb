// Small parts of bars: the size gripper, the background of a tool-bar button
// joined to its open menu, and the metrics tool bars, control bars and
// floating frames ask for while they lay themselves out. The classic looks
// answer the skinned-frame operations with empty values.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/docking/CExtControlBar.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using painter_detail::DcStateSaver;
using painter_detail::DeviceBitsPerPixel;

namespace {

// Tool-bar metrics of the classic looks.
enum : INT {
  kToolBarButtonGap = 6,
  kOffice2003ToolBarPadding = 4,
};

// Size-gripper dots of the Office 2003 family.
enum : INT { kSizeGripDot = 2, kSizeGripDotShadowOffset = 1, kSizeGripDotPitch = 4 };

}  // namespace

// Skinned frames: nothing in the classic looks ------------------------------------

void CExtPaintManager::GetNcFrameBorderMetrics(RECT& rcBorders, RECT& rcBordersAndCaption,
                                               CWnd* /*pWnd*/, LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcBorders);
  ::SetRectEmpty(&rcBordersAndCaption);
}

void CExtPaintManager::DrawNcFrame(
    CDC& /*dc*/, CExtCmdIcon* /*pIcon*/, LPCTSTR /*lpszCaption*/, UINT /*nDrawTextFormat*/,
    const RECT& /*rcFrame*/, const RECT& /*rcClient*/, const RECT& /*rcIcon*/,
    const RECT& /*rcText*/, const RECT& /*rcHelp*/, const RECT& /*rcMinimize*/,
    const RECT& /*rcMaximizeRestore*/, const RECT& /*rcClose*/, bool /*bFrameActive*/,
    bool /*bFrameEnabled*/, bool /*bFrameMaximized*/, INT /*nStateHelp*/,
    INT /*nStateMinimize*/, INT /*nStateMaximizeRestore*/, INT /*nStateClose*/,
    CWnd* /*pWnd*/, LPARAM /*lParam*/) {}

void CExtPaintManager::CalcNcFrameCaptionButtonRect(
    RECT& rcButton, UINT /*nHitTest*/, bool /*bScreen*/, bool /*bSizableHorz*/,
    bool /*bSizableVert*/, CExtCmdIcon* /*pIcon*/, CWnd* /*pWnd*/,
    MINMAXINFO* /*pMinMaxInfo*/, LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcButton);
}

void CExtPaintManager::CalcNcFrameCaptionLayout(
    CExtCmdIcon* /*pIcon*/, LPCTSTR /*lpszCaption*/, UINT /*nDrawTextFormat*/, RECT& rcIcon,
    RECT& rcText, RECT& rcHelp, RECT& rcMinimize, RECT& rcMaximizeRestore, RECT& rcClose,
    CWnd* /*pWnd*/, MINMAXINFO* /*pMinMaxInfo*/, LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcIcon);
  ::SetRectEmpty(&rcText);
  ::SetRectEmpty(&rcHelp);
  ::SetRectEmpty(&rcMinimize);
  ::SetRectEmpty(&rcMaximizeRestore);
  ::SetRectEmpty(&rcClose);
}

bool CExtPaintManager::CalcMiniFrameCaptionRect(RECT& rcCaption, CWnd* pMiniFrameWnd,
                                                CExtControlBar* /*pHostedBar*/,
                                                LPARAM /*lParam*/) {
  if (pMiniFrameWnd == NULL || !::IsWindow(pMiniFrameWnd->GetSafeHwnd())) return false;
  CRect rc;
  pMiniFrameWnd->GetWindowRect(&rc);
  rc.OffsetRect(-rc.left, -rc.top);
  rc.left += ::GetSystemMetrics(SM_CXFRAME);
  rc.right -= ::GetSystemMetrics(SM_CXFRAME);
  rc.top += ::GetSystemMetrics(SM_CYFRAME);
  rc.bottom = rc.top + ::GetSystemMetrics(SM_CYSMSIZE);
  rcCaption = rc;
  return true;
}

void CExtPaintManager::GetControlBarNcExtraMargins(RECT& rcMargins, CExtControlBar* /*pBar*/,
                                                   LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcMargins);
}

void CExtPaintManager::GetBarButtonExtraSize(SIZE& sizeExtra, CExtBarButton* /*pTBB*/,
                                             LPARAM /*lParam*/) {
  sizeExtra.cx = sizeExtra.cy = 0;
}

bool CExtPaintManager::DrawStatusBarPaneContent(
    CDC& /*dc*/, const RECT& /*rcPane*/, INT /*nPane*/, LPCTSTR /*lpszText*/,
    CExtCmdIcon* /*pIcon*/, UINT /*nPaneStyle*/, bool /*bEnabled*/,
    CExtStatusControlBar* /*pBar*/, LPARAM /*lParam*/) {
  return false;
}

// Bar metrics ---------------------------------------------------------------------

void CExtPaintManager::AdjustControlBarClientRect(CExtControlBar* pBar, RECT& rc) {
  if (pBar != NULL && pBar->IsVertDocked())
    ::InflateRect(&rc, -1, -2);
  else
    ::InflateRect(&rc, -2, -1);
}

void CExtPaintManagerXP::AdjustControlBarClientRect(CExtControlBar* /*pBar*/, RECT& rc) {
  ::InflateRect(&rc, -1, -1);
}

void CExtPaintManagerOffice2003::AdjustControlBarClientRect(CExtControlBar* pBar, RECT& rc) {
  if (GetScreenBitsPerPixel() > 8) return;
  CExtPaintManagerXP::AdjustControlBarClientRect(pBar, rc);
}

INT CExtPaintManager::GetToolBarButtonGap(CExtToolControlBar* pBar) {
  return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)) ? 0
                                                                           : kToolBarButtonGap;
}

INT CExtPaintManagerOffice2003::GetToolBarButtonGap(CExtToolControlBar* pBar) {
  // The rows of a floating bar touch: each shows its own rounded band.
  if (pBar != NULL && pBar->IsInFloatingFrame() &&
      (pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_PANEL_LAYOUT) == 0 &&
      GetScreenBitsPerPixel() > 8)
    return 0;
  return CExtPaintManager::GetToolBarButtonGap(pBar);
}

void CExtPaintManager::GetPressedContentOffset(SIZE& sizeOffset) {
  sizeOffset.cx = sizeOffset.cy = 1;
}

void CExtPaintManagerXP::GetPressedContentOffset(SIZE& sizeOffset) {
  sizeOffset.cx = sizeOffset.cy = 0;
}

void CExtPaintManager::GetToolBarButtonShift(SIZE& sizeShift, bool /*bFlag*/) {
  sizeShift.cx = sizeShift.cy = 0;
}

void CExtPaintManagerOffice2003::GetToolBarButtonShift(SIZE& sizeShift, bool bFlag) {
  sizeShift.cx = 0;
  sizeShift.cy = bFlag ? -1 : 0;
}

void CExtPaintManager::GetToolBarPadding(SIZE& sizePadding) {
  sizePadding.cx = sizePadding.cy = 0;
}

void CExtPaintManagerOffice2003::GetToolBarPadding(SIZE& sizePadding) {
  sizePadding.cx = sizePadding.cy = kOffice2003ToolBarPadding;
}

// Size gripper ----------------------------------------------------------------------

void CExtPaintManager::DrawSizeGripper(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                       LPARAM lParam) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL || rc.right < rc.left || rc.bottom < rc.top || !dc.RectVisible(&rc)) return;
  const INT r = rc.right, b = rc.bottom;
  CPen penShadow, penLight;  // before the saver: deselected before they go
  penShadow.CreatePen(PS_SOLID, 1, ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam));
  penLight.CreatePen(PS_SOLID, 1, ColorByIndex(COLOR_WINDOW, pHelperSrc, lParam));
  DcStateSaver saver(hDC);
  // Three groups of diagonal lines from the bottom edge to the right edge.
  for (INT i = 0; i < 3; ++i) {
    const INT d = 4 * i;
    ::SelectObject(hDC, penShadow.GetSafeHandle());
    ::MoveToEx(hDC, r - 2 - d, b - 1, NULL);
    ::LineTo(hDC, r, b - 3 - d);
    ::MoveToEx(hDC, r - 3 - d, b - 1, NULL);
    ::LineTo(hDC, r, b - 4 - d);
    ::SelectObject(hDC, penLight.GetSafeHandle());
    ::MoveToEx(hDC, r - 4 - d, b - 1, NULL);
    ::LineTo(hDC, r, b - 5 - d);
  }
}

void CExtPaintManagerOffice2003::DrawSizeGripper(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                                 LPARAM lParam) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL) return;
  if (DeviceBitsPerPixel(hDC) <= 8) {
    CExtPaintManager::DrawSizeGripper(dc, rc, pHelperSrc, lParam);
    return;
  }
  const COLORREF clrShadow = ColorByIndex(3002, pHelperSrc, lParam);
  const COLORREF clrDark = ColorByIndex(3003, pHelperSrc, lParam);
  // A triangle of six dots: 3, 2 and 1 dots in columns from the right.
  for (INT nColumn = 0; nColumn < 3; ++nColumn) {
    for (INT nRow = 0; nRow < 3 - nColumn; ++nRow) {
      const INT r = rc.right - kSizeGripDotPitch * nColumn;
      const INT b = rc.bottom - kSizeGripDotPitch * nRow;
      dc.FillSolidRect(r - kSizeGripDot, b - kSizeGripDot, kSizeGripDot, kSizeGripDot, clrShadow);
      dc.FillSolidRect(r - kSizeGripDot - kSizeGripDotShadowOffset, b - kSizeGripDot - kSizeGripDotShadowOffset, kSizeGripDot, kSizeGripDot, clrDark);
    }
  }
}

// Joined button -----------------------------------------------------------------------

void CExtPaintManager::DrawJoinedButtonBackground(CDC& /*dc*/, CExtBarButton* /*pTBB*/,
                                                  LPARAM /*lParam*/) {}

void CExtPaintManagerOffice2003::DrawJoinedButtonBackground(CDC& dc, CExtBarButton* pTBB,
                                                            LPARAM lParam) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL || pTBB == NULL || DeviceBitsPerPixel(hDC) <= 8) return;
  const CRect rcPaint = pTBB->CalcPaintRect();
  CRect rcFill = rcPaint;
  rcFill.DeflateRect(1, 1);
  FillGradientRect(dc, rcFill, ColorByIndex(3017, pTBB, lParam), ColorByIndex(3015, pTBB, lParam),
                   true, 256);
  CExtToolControlBar* pBar = pTBB->OwnerBar();
  if (pBar != NULL && pBar->IsVertDocked() &&
      !pTBB->IsKindOf(RUNTIME_CLASS(CExtBarColorButton)) && !pTBB->IsSplitDropDown()) {
    const COLORREF clrFrame = ColorByIndex(2007, pTBB, lParam);
    dc.Draw3dRect(&rcPaint, clrFrame, clrFrame);
  }
}
