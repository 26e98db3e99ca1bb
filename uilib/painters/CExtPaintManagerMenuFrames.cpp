// Around the rows of a popup menu, in the classic looks: the window frame
// and border with their metrics, background and shadow colours, the generic
// separator line (also drawn by tool bars and status bars), the expand row
// that shows all items, the scroll buttons, the tear-off and resize grips,
// and the text of tip windows. The popup decides where each part goes; the
// painter draws into the rectangles it is given.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"
#include "uilib/docking/CExtStatusControlBar.h"

#include <algorithm>

namespace {

using painter_detail::DeviceBitsPerPixel;
using painter_detail::FillSolidIfAny;
using painter_detail::Draw3dRectIfAny;

// Menu-frame metrics shared by the looks.
enum {
  kMenuShadowSize = 4,
  kTipShadowSize = 3,
  kBorderBase = 2,           // Office 2000 border, each side
  kBorderXp = 1,             // XP family border, each side
  kRibbonAppMenuBottom = 28, // added at the bottom of a ribbon application menu
  kResizeGripSize = 10,
  kGripBandWidth = 33,       // the XP grip band's lined part
  kGripDotsInset = 36,       // the Office 2003 grip's dotted part, each side
  kGripDotsMinInset = 10,
  kGripDotPitch = 4,
  kExpandRowMinHeight = 18,  // Office 2003 family
  kBubbleSize = 16,
  kTipPaddingX = 20,
  kTipPaddingY = 8,
  kTipTextInset = 8,
};

// Colour ids of menu frames; each look maps them in its colour table.
enum : INT {
  kClrFace = 1000,
  kClrXpHighlight = 1001,
  kClrLight = 1004,
  kClrShadow = 1006,
  kClrDarkShadow = 1008,
  kClrText = 1012,
  kClrXpMenuFace = 2000,
  kClrXpMenuBack = 2001,
  kClrXpLine = 2002,
  kClrXpFrame = 2004,
  kClrMenuBorder = 2007,
  kClrGripDotLight = 3002,
  kClrGripDotDark = 3003,
  kClrExpandJoint = 3008,
  kClrSeparatorLight = 3010,
  kClrSeparatorDark = 3011,
  kClrBubbleLight = 3037,
  kClrBubbleDark = 3038,
};

// Joint sides of DrawMenuWindowFrame: where the bar button the menu dropped
// from lies against the menu window.
enum : INT { kJointNone = 0, kJointBottom = 1, kJointTop = 2, kJointLeft = 3, kJointRight = 4 };

CExtPopupMenuWnd* AsPopupMenu(CObject* pObject) {
  if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd))) return NULL;
  return static_cast<CExtPopupMenuWnd*>(pObject);
}

// Moves one edge of the rectangle outwards by the amount: the edge on the
// joint side.
void PushOutJointSide(CRect& rc, INT nJointSide, INT nAmount) {
  switch (nJointSide) {
    case kJointBottom: rc.bottom += nAmount; break;
    case kJointTop: rc.top -= nAmount; break;
    case kJointLeft: rc.left -= nAmount; break;
    case kJointRight: rc.right += nAmount; break;
    default: break;  // no joint
  }
}

// The Office 2000 frame's four one-pixel lines, without the one on the
// joint side.
void DrawFrameLines(CDC& dc, const CRect& rc, INT nJointSide, COLORREF clrTopLeft,
                    COLORREF clrBottomRight) {
  const INT cx = rc.Width(), cy = rc.Height();
  if (nJointSide != kJointTop) dc.FillSolidRect(rc.left, rc.top, cx - 1, 1, clrTopLeft);
  if (nJointSide != kJointLeft) dc.FillSolidRect(rc.left, rc.top, 1, cy - 1, clrTopLeft);
  if (nJointSide != kJointRight) dc.FillSolidRect(rc.right - 1, rc.top, 1, cy, clrBottomRight);
  if (nJointSide != kJointBottom) dc.FillSolidRect(rc.left, rc.bottom - 1, cx, 1, clrBottomRight);
}

// Shading weights of the Office 2003 expand row's bubble, column by column
// (cell i at column i / 16, row i % 16): 255 outside the disc (the pixel
// stays), inside a ramp from 254 (light) at the top left to 0 (dark) at the
// bottom right.
struct BubbleWeights {
  BYTE m_arrWeights[kBubbleSize * kBubbleSize];
  constexpr BubbleWeights() : m_arrWeights() {
    for (INT i = 0; i < kBubbleSize * kBubbleSize; ++i) {
      // Doubled coordinates from the disc's centre at (7.5, 7.5).
      const INT dx = 2 * (i / kBubbleSize) - (kBubbleSize - 1);
      const INT dy = 2 * (i % kBubbleSize) - (kBubbleSize - 1);
      const INT nRadius = kBubbleSize - 1;
      if (dx * dx + dy * dy > nRadius * nRadius) {
        m_arrWeights[i] = 255;
        continue;
      }
      const INT nDiagonal = dx + dy;  // -30 top left .. 30 bottom right
      m_arrWeights[i] = (BYTE)(254 * (2 * nRadius - nDiagonal) / (4 * nRadius));
    }
  }
};
constexpr BubbleWeights kBubbleWeights;

COLORREF ShadeBubble(COLORREF clrDark, COLORREF clrLight, INT w) {
  auto Channel = [w](INT a, INT b) { return a - w * (a - b) / 255; };
  return RGB(Channel(GetRValue(clrDark), GetRValue(clrLight)),
             Channel(GetGValue(clrDark), GetGValue(clrLight)),
             Channel(GetBValue(clrDark), GetBValue(clrLight)));
}

// Draws the bubble with its top left at (x0, y0). The bubble is the backdrop of
// the chevron drawn on it, so it goes down as one image over what lies under
// it (a read and a write instead of a request per pixel); a surface that
// cannot be read back, or one laid out right to left, takes it pixel by pixel.
void DrawBubble(CDC& dc, INT x0, INT y0, COLORREF clrDark, COLORREF clrLight) {
  const HDC hDC = dc.GetSafeHdc();
  bool bDrawn = false;
  if ((::GetLayout(hDC) & LAYOUT_RTL) == 0) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = kBubbleSize;
    bmi.bmiHeader.biHeight = -kBubbleSize;  // top-down rows
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pvBits = NULL;
    const HBITMAP hDib = ::CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, &pvBits, NULL, 0);
    const HDC hMemDC = hDib != NULL ? ::CreateCompatibleDC(hDC) : NULL;
    if (hMemDC != NULL) {
      const HGDIOBJ hOld = ::SelectObject(hMemDC, hDib);
      if (::BitBlt(hMemDC, 0, 0, kBubbleSize, kBubbleSize, hDC, x0, y0, SRCCOPY)) {
        ::GdiFlush();
        DWORD* pPixels = static_cast<DWORD*>(pvBits);
        for (INT i = 0; i < kBubbleSize * kBubbleSize; ++i) {
          const INT w = kBubbleWeights.m_arrWeights[i];
          if (w == 255) continue;
          const COLORREF clr = ShadeBubble(clrDark, clrLight, w);
          pPixels[(i % kBubbleSize) * kBubbleSize + i / kBubbleSize] =
              (DWORD(GetRValue(clr)) << 16) | (DWORD(GetGValue(clr)) << 8) | GetBValue(clr);
        }
        bDrawn = ::BitBlt(hDC, x0, y0, kBubbleSize, kBubbleSize, hMemDC, 0, 0, SRCCOPY) != FALSE;
      }
      ::SelectObject(hMemDC, hOld);
      ::DeleteDC(hMemDC);
    }
    if (hDib != NULL) ::DeleteObject(hDib);
  }
  if (bDrawn) return;
  for (INT i = 0; i < kBubbleSize * kBubbleSize; ++i) {
    const INT w = kBubbleWeights.m_arrWeights[i];
    if (w != 255)
      dc.SetPixelV(x0 + i / kBubbleSize, y0 + i % kBubbleSize, ShadeBubble(clrDark, clrLight, w));
  }
}

}  // namespace

// Colours, shadows and metrics ---------------------------------------------------

COLORREF CExtPaintManager::GetMenuBackgroundColor(CObject* pHelperSrc, LPARAM lParam) {
  return ColorByIndex(kClrFace, pHelperSrc, lParam);
}

COLORREF CExtPaintManagerXP::GetMenuBackgroundColor(CObject* pHelperSrc, LPARAM lParam) {
  return ColorByIndex(kClrXpMenuBack, pHelperSrc, lParam);
}

COLORREF CExtPaintManager::GetMenuShadowColor() { return COLORREF(-1); }

COLORREF CExtPaintManagerOffice2003::GetMenuShadowColor() {
  COLORREF clrBase = 0;
  if (!UsesVisualStyleColors() || !GetVisualStyleBaseColors(&clrBase, NULL))
    return COLORREF(-1);
  return CExtBitmap::AdjustColorHls(clrBase, 0.0, -0.6, 0.5);
}

INT CExtPaintManager::GetMenuShadowSize() { return kMenuShadowSize; }

INT CExtPaintManager::GetTipShadowSize() { return kTipShadowSize; }

namespace {

bool IsRibbonAppMenu(CObject* pSource) {
  CExtPopupMenuWnd* pPopup = AsPopupMenu(pSource);
  return pPopup != NULL && pPopup->IsExpandEffectForced() &&
         (pPopup->GetTrackFlags() & CExtPopupMenuWnd::TMF_RIBBON_APP_MENU) != 0;
}

void SetBorderMetrics(RECT& rc, INT nSide, bool bRibbonAppMenu) {
  rc.left = rc.top = rc.right = rc.bottom = nSide;
  if (bRibbonAppMenu) rc.bottom += kRibbonAppMenuBottom;
}

}  // namespace

void CExtPaintManager::GetMenuBorderMetrics(RECT& rcBorders, CObject* pHelperSrc,
                                            LPARAM /*lParam*/) {
  SetBorderMetrics(rcBorders, kBorderBase, IsRibbonAppMenu(pHelperSrc));
}

void CExtPaintManagerXP::GetMenuBorderMetrics(RECT& rcBorders, CObject* pHelperSrc,
                                              LPARAM /*lParam*/) {
  SetBorderMetrics(rcBorders, kBorderXp, IsRibbonAppMenu(pHelperSrc));
}

INT CExtPaintManager::GetMenuExpandButtonHeight() {
  return ::GetSystemMetrics(SM_CYMENUCHECK);
}

INT CExtPaintManagerOffice2003::GetMenuExpandButtonHeight() {
  return std::max<INT>(CExtPaintManagerXP::GetMenuExpandButtonHeight(), kExpandRowMinHeight);
}

void CExtPaintManager::GetMenuResizeGripMetrics(INT& nWidth, INT& nHeight, CObject* pPopup,
                                                LPARAM /*lParam*/) {
  nWidth = nHeight = 0;
  CExtPopupMenuWnd* pMenu = AsPopupMenu(pPopup);
  if (pMenu == NULL) return;
  const DWORD dwFlags = pMenu->GetTrackFlags();
  if ((dwFlags & CExtPopupMenuWnd::TMF_RESIZABLE) == 0) return;
  nWidth = kResizeGripSize;
  if ((dwFlags & CExtPopupMenuWnd::TMF_RESIZABLE_VERT_ONLY) == 0) nHeight = kResizeGripSize;
}

// Borders and window frames -------------------------------------------------------

void CExtPaintManager::DrawMenuBorder(CDC& dc, const RECT& rcBorder, CObject* pHelperSrc,
                                      LPARAM lParam) {
  CRect rc(rcBorder);
  if (rc.IsRectEmpty()) return;
  const COLORREF clrFace = ColorByIndex(kClrFace, pHelperSrc, lParam);
  Draw3dRectIfAny(dc, rc, clrFace, ColorByIndex(kClrDarkShadow, pHelperSrc, lParam));
  rc.DeflateRect(1, 1);
  Draw3dRectIfAny(dc, rc, ColorByIndex(kClrLight, pHelperSrc, lParam),
                  ColorByIndex(kClrShadow, pHelperSrc, lParam));
  rc.DeflateRect(1, 1);
  Draw3dRectIfAny(dc, rc, clrFace, clrFace);
  rc.DeflateRect(1, 1);
  Draw3dRectIfAny(dc, rc, clrFace, clrFace);
}

void CExtPaintManagerXP::DrawMenuBorder(CDC& dc, const RECT& rcBorder, CObject* pHelperSrc,
                                        LPARAM lParam) {
  const COLORREF clr = ColorByIndex(kClrMenuBorder, pHelperSrc, lParam);
  Draw3dRectIfAny(dc, CRect(rcBorder), clr, clr);
}

void CExtPaintManager::DrawMenuWindowFrame(CDC& dc, const RECT& rcWnd, const RECT& rcJoint,
                                           INT nJointSide, CObject* pHelperSrc,
                                           LPARAM lParam) {
  CRect rcFrame(rcWnd);
  if (rcFrame.IsRectEmpty()) return;
  dc.SelectClipRgn(NULL);
  CRect rcMetrics(0, 0, 0, 0);
  CObject* pWndSrc =
      pHelperSrc != NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CWnd)) ? pHelperSrc : NULL;
  GetMenuBorderMetrics(rcMetrics, pWndSrc, lParam);

  // The metric of the joint side.
  INT nPush = 0;
  switch (nJointSide) {
    case kJointBottom: nPush = rcMetrics.bottom; break;
    case kJointTop: nPush = rcMetrics.top; break;
    case kJointLeft: nPush = rcMetrics.left; break;
    case kJointRight: nPush = rcMetrics.right; break;
    default: break;  // no joint
  }
  PushOutJointSide(rcFrame, nJointSide, nPush);
  FillSolidIfAny(dc, rcFrame, ColorByIndex(kClrFace, pHelperSrc, lParam));
  PushOutJointSide(rcFrame, nJointSide, nPush);

  // Nothing is drawn over the bar button, less the border along its edge.
  CRect rcJointArea(rcJoint);
  if (nJointSide == kJointBottom || nJointSide == kJointTop) {
    rcJointArea.left += rcMetrics.left;
    rcJointArea.right -= rcMetrics.right;
  } else {
    rcJointArea.top += rcMetrics.top;
    rcJointArea.bottom -= rcMetrics.bottom;
  }
  if (nJointSide != kJointNone) dc.ExcludeClipRect(&rcJointArea);

  DrawFrameLines(dc, rcFrame, nJointSide, ColorByIndex(kClrFace, pHelperSrc, lParam),
                 ColorByIndex(kClrShadow, pHelperSrc, lParam));
  rcFrame.DeflateRect(1, 1);
  DrawFrameLines(dc, rcFrame, nJointSide, ColorByIndex(kClrLight, pHelperSrc, lParam),
                 ColorByIndex(kClrDarkShadow, pHelperSrc, lParam));
  dc.SelectClipRgn(NULL);
}

namespace {

// The XP family's frame: the menu face, the joint left open, one line.
// bJoined and nFillColor let the Office 2003 family join its frame to the
// bar button it dropped from.
void DrawXpMenuWindowFrame(CExtPaintManager& pm, CDC& dc, const CRect& rcWnd,
                           const RECT& rcJoint, INT nJointSide, INT nFillColor,
                           bool bFillAfterJoint, bool bJoined, CObject* pSrc, LPARAM lParam) {
  if (rcWnd.IsRectEmpty()) return;
  CRect rcJointArea(rcJoint);
  rcJointArea.DeflateRect(1, 1);
  CRect rcFrame = rcWnd;
  if (!bFillAfterJoint) FillSolidIfAny(dc, rcFrame, pm.ColorByIndex(nFillColor, pSrc, lParam));
  PushOutJointSide(rcFrame, nJointSide, 1);
  if (bJoined && nJointSide == kJointRight) {
    rcFrame.right -= 2;
    rcJointArea.right -= 2;
  } else if (bJoined && nJointSide == kJointLeft) {
    rcFrame.left += 1;
    rcJointArea.left += 1;
  }
  if (nJointSide != kJointNone) dc.ExcludeClipRect(&rcJointArea);
  if (bFillAfterJoint) FillSolidIfAny(dc, rcFrame, pm.ColorByIndex(nFillColor, pSrc, lParam));
  const COLORREF clrBorder = pm.ColorByIndex(kClrMenuBorder, pSrc, lParam);
  Draw3dRectIfAny(dc, rcFrame, clrBorder, clrBorder);
  dc.SelectClipRgn(NULL);
}

// A menu joins the button of a bar docked in its frame's docking system (not
// floating), or of a bar that takes the docked look anyway.
bool IsMenuJointAllowed(CExtToolControlBar* pBar) {
  if ((pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_UNDOCKED_GRADIENT) != 0) return true;
  return pBar->m_pDockSite != NULL && !pBar->IsInFloatingFrame();
}

}  // namespace

void CExtPaintManagerXP::DrawMenuWindowFrame(CDC& dc, const RECT& rcWnd, const RECT& rcJoint,
                                             INT nJointSide, CObject* pHelperSrc,
                                             LPARAM lParam) {
  DrawXpMenuWindowFrame(*this, dc, CRect(rcWnd), rcJoint, nJointSide, kClrXpMenuFace, false,
                        false, pHelperSrc, lParam);
}

void CExtPaintManagerOffice2003::DrawMenuWindowFrame(CDC& dc, const RECT& rcWnd,
                                                     const RECT& rcJoint, INT nJointSide,
                                                     CObject* pHelperSrc, LPARAM lParam) {
  const CRect rcWindow(rcWnd);
  CExtPopupMenuWnd* pPopup = AsPopupMenu(pHelperSrc);
  if (rcWindow.IsRectEmpty()) return;
  if (pPopup == NULL || DeviceBitsPerPixel(dc) <= 8) {
    CExtPaintManagerXP::DrawMenuWindowFrame(dc, rcWnd, rcJoint, nJointSide, pHelperSrc, lParam);
    return;
  }

  // The bar the menu dropped from, and its button.
  CObject* pCookie = pPopup->GetPaintCookieObject();
  CExtToolControlBar* pBar =
      pCookie != NULL && pCookie->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))
          ? static_cast<CExtToolControlBar*>(pCookie)
          : NULL;
  CExtBarButton* pTBB = pBar != NULL ? pBar->ButtonAt(pBar->m_nBtnIdxMenuTracking) : NULL;
  const bool bMenuBar = pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar));
  if (pBar != NULL && !IsMenuJointAllowed(pBar)) {
    CExtPaintManagerXP::DrawMenuWindowFrame(dc, rcWnd, rcJoint, nJointSide, pHelperSrc, lParam);
    return;
  }

  // A chevron's menu: only the strip that continues the chevron's face.
  if (pTBB != NULL && pTBB->IsKindOf(RUNTIME_CLASS(CExtBarContentExpandButton)) && !bMenuBar) {
    if (UsesVisualStyleColors()) return;
    CSize sizePadding(0, 0);
    GetToolBarPadding(sizePadding);
    const INT px = sizePadding.cx, py = sizePadding.cy;
    const COLORREF clr = ColorByIndex(kClrExpandJoint, pHelperSrc, lParam);
    const CRect& w = rcWindow;
    switch (nJointSide) {
      case kJointBottom:
        dc.FillSolidRect(w.right - px - 2, w.bottom - py - 1, px + 2, py, clr);
        break;
      case kJointTop:
        dc.FillSolidRect(w.right - px - 2, w.top + 1, px + 2, py, clr);
        dc.FillSolidRect(w.right - px, w.bottom - py - 1, px, py, clr);
        break;
      case kJointLeft:
        dc.FillSolidRect(w.right - px, w.bottom - py - 1, px, py, clr);
        break;
      case kJointRight:
        dc.FillSolidRect(w.right - px - 2, w.bottom - py, px + 1, py, clr);
        break;
      default:
        break;  // no joint, no strip
    }
    return;
  }

  // The frame joins a bar button without an icon when the popup paints the
  // joint itself.
  bool bJoined = pPopup->HasDefaultPaintCallback();
  if (bJoined && pTBB != NULL) {
    CExtCmdIcon* pIcon = pTBB->FindIcon();
    bJoined = !bMenuBar && (pIcon == NULL || pIcon->IsEmpty());
  }
  DrawXpMenuWindowFrame(*this, dc, rcWindow, rcJoint, nJointSide,
                        bJoined ? kClrXpMenuFace : kClrXpMenuBack, true, bJoined, pHelperSrc,
                        lParam);
}

void CExtPaintManager::DrawShadowFill(CDC& dc, const RECT& rcFill, CObject* pHelperSrc,
                                      LPARAM lParam) {
  const CRect rc(rcFill);
  if (rc.left >= rc.right || rc.top >= rc.bottom || !dc.RectVisible(&rc)) return;
  dc.FillSolidRect(&rc, ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam));
}

void CExtPaintManagerXP::DrawShadowFill(CDC& dc, const RECT& rcFill, CObject* pHelperSrc,
                                        LPARAM lParam) {
  const CRect rc(rcFill);
  if (rc.left >= rc.right || rc.top >= rc.bottom || !dc.RectVisible(&rc)) return;
  dc.FillSolidRect(&rc, ColorByIndex(kClrFace, pHelperSrc, lParam));
}

void CExtPaintManager::FillRectWithEdge(CDC& dc, const RECT& rcFill, LPCRECT /*pUnused*/,
                                        const RECT& rcEdge, INT nEdgeSide, bool bFillOnly,
                                        COLORREF clrFill, COLORREF clrEdgeArea,
                                        COLORREF clrEdge) {
  FillSolidIfAny(dc, CRect(rcFill), clrFill);
  if (bFillOnly) return;
  CRect rcLine(rcEdge);
  switch (nEdgeSide) {
    case 0: rcLine.bottom = rcLine.top + 1; break;
    case 1: rcLine.top = rcLine.bottom - 1; break;
    case 2: rcLine.right = rcLine.left + 1; break;
    case 3: rcLine.left = rcLine.right - 1; break;
    default: break;  // the whole edge area in the edge colour
  }
  FillSolidIfAny(dc, CRect(rcEdge), clrEdgeArea);
  FillSolidIfAny(dc, rcLine, clrEdge);
}

// Separator lines -------------------------------------------------------------------

namespace {

// The etched line of the Office 2000 look: two pixels thick, centred across
// the rectangle, one pixel short of its far end.
CRect EtchedLineRect(const CRect& rc, bool bVerticalLine) {
  CRect rcLine = rc;
  if (bVerticalLine) {
    rcLine.left = (rc.left + rc.right) / 2 - 1;
    rcLine.right = rcLine.left + 2;
    rcLine.bottom -= 1;
  } else {
    rcLine.top = (rc.top + rc.bottom) / 2 - 1;
    rcLine.bottom = rcLine.top + 2;
    rcLine.right -= 1;
  }
  return rcLine;
}

}  // namespace

void CExtPaintManager::DrawSeparator(CDC& dc, const RECT& rcSeparator, bool bVerticalLine,
                                     bool bNoBackground, CObject* pHelperSrc, LPARAM lParam) {
  const CRect rc(rcSeparator);
  if (!bNoBackground) FillSolidIfAny(dc, rc, ColorByIndex(kClrFace, pHelperSrc, lParam));
  Draw3dRectIfAny(dc, EtchedLineRect(rc, bVerticalLine),
                  ColorByIndex(kClrShadow, pHelperSrc, lParam),
                  ColorByIndex(kClrLight, pHelperSrc, lParam));
}

void CExtPaintManagerXP::DrawSeparator(CDC& dc, const RECT& rcSeparator, bool bVerticalLine,
                                       bool bNoBackground, CObject* pHelperSrc, LPARAM lParam) {
  const CRect rc(rcSeparator);
  if (!bNoBackground) FillSolidIfAny(dc, rc, ColorByIndex(kClrFace, pHelperSrc, lParam));
  CRect rcLine = rc;
  if (bVerticalLine) {
    rcLine.left += rc.Width() / 2 - 1;
    rcLine.right = rcLine.left + 1;
    rcLine.DeflateRect(0, 1);
  } else {
    rcLine.top += rc.Height() / 2 - 1;
    rcLine.bottom = rcLine.top + 1;
    rcLine.DeflateRect(1, 0);
  }
  FillSolidIfAny(dc, rcLine, ColorByIndex(kClrXpLine, pHelperSrc, lParam));
}

namespace {

bool IsSourceOf(CObject* pObject, CRuntimeClass* pClass) {
  return pObject != NULL && pObject->IsKindOf(pClass);
}

}  // namespace

void CExtPaintManagerOffice2003::DrawSeparator(CDC& dc, const RECT& rcSeparator,
                                               bool bVerticalLine, bool bNoBackground,
                                               CObject* pHelperSrc, LPARAM lParam) {
  const bool bStatusBar = IsSourceOf(pHelperSrc, RUNTIME_CLASS(CExtStatusControlBar));
  const bool bBarSource = bStatusBar ||
                          IsSourceOf(pHelperSrc, RUNTIME_CLASS(CExtToolControlBar)) ||
                          IsSourceOf(pHelperSrc, RUNTIME_CLASS(CExtBarButton));
  if (!bBarSource || DeviceBitsPerPixel(dc) <= 8) {
    CExtPaintManagerXP::DrawSeparator(dc, rcSeparator, bVerticalLine, bNoBackground, pHelperSrc,
                                      lParam);
    return;
  }
  const CRect rc(rcSeparator);
  if (!bNoBackground) FillSolidIfAny(dc, rc, ColorByIndex(kClrFace, pHelperSrc, lParam));
  // The Office 2000 line, shortened unless in a status bar.
  CRect rcLine = EtchedLineRect(rc, bVerticalLine);
  if (!bStatusBar) {
    if (bVerticalLine)
      rcLine.DeflateRect(0, 2);
    else
      rcLine.DeflateRect(3, 0);
  }
  Draw3dRectIfAny(dc, rcLine, ColorByIndex(kClrSeparatorDark, pHelperSrc, lParam),
                  ColorByIndex(kClrSeparatorLight, pHelperSrc, lParam));
}

void CExtPaintManagerStudio2005::DrawSeparator(CDC& dc, const RECT& rcSeparator,
                                               bool bVerticalLine, bool bNoBackground,
                                               CObject* pHelperSrc, LPARAM lParam) {
  if (!IsSourceOf(pHelperSrc, RUNTIME_CLASS(CExtToolControlBar)) || DeviceBitsPerPixel(dc) <= 8) {
    CExtPaintManagerOffice2003::DrawSeparator(dc, rcSeparator, bVerticalLine, bNoBackground,
                                              pHelperSrc, lParam);
    return;
  }
  const CRect rc(rcSeparator);
  if (!bNoBackground) FillSolidIfAny(dc, rc, ColorByIndex(kClrFace, pHelperSrc, lParam));
  CPen pen;
  if (!pen.CreatePen(
          PS_SOLID, 1,
          CExtBitmap::MixColorsAlpha(ColorByIndex(COLOR_BTNFACE, pHelperSrc, lParam),
                                     ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam), 0x90)))
    return;
  CExtDcSelectScope selPen(dc.GetSafeHdc(), pen.GetSafeHandle());
  const CPoint ptCentre((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  if (bVerticalLine) {
    dc.MoveTo(ptCentre.x, rc.top + 1);
    dc.LineTo(ptCentre.x, rc.bottom - 1);
  } else {
    dc.MoveTo(rc.left + 1, ptCentre.y);
    dc.LineTo(rc.right - 3, ptCentre.y);
  }
}

// Expand rows and scroll buttons -------------------------------------------------

namespace {

void DrawEmptyMenuRow(CExtPaintManager& pm, CDC& dc, const CRect& rcItem,
                      const CRect& rcBackground, INT nIconAreaWidth, CObject* pSrc,
                      LPARAM lParam) {
  CExtPaintManager::MENU_ITEM_DRAW_INFO info(pSrc, rcItem, rcBackground, nIconAreaWidth, NULL,
                                             NULL, NULL, false, false, false, false, false, true,
                                             false, false, false, 0, NULL);
  info.m_lParam = lParam;
  pm.DrawMenuItem(dc, info);
}

void DrawExpandChevron(CExtPaintManager& pm, CDC& dc, const CRect& rc, CObject* pSrc,
                       LPARAM lParam) {
  const COLORREF colors[2] = {0, pm.ColorByIndex(kClrText, pSrc, lParam)};
  pm.DrawIndexedGlyphCentered(
      dc, rc, CExtPaintManager::g_GlyphSet[CExtPaintManager::GLYPH_CHEVRON_DOWN], colors);
}

// The XP family's expand row; a hovered row becomes a flat button, whose
// pressed-content offset moves the chevron.
void DrawXpExpandRow(CExtPaintManagerXP& pm, CDC& dc, CRect& rc, const CRect& rcRow, bool bHover,
                     CObject* pSrc, LPARAM lParam) {
  INT nIconAreaWidth = 0;
  CExtPopupMenuWnd* pPopup = AsPopupMenu(pSrc);
  if (pPopup != NULL && pPopup->GetItemCount() > 0) {
    const CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(pPopup->GetItemCount() - 1);
    if (!mi.IsCompact()) nIconAreaWidth = mi.GetIconAreaWidth();
  }
  if (!bHover) {
    DrawEmptyMenuRow(pm, dc, rc, rcRow, nIconAreaWidth, pSrc, lParam);
    return;
  }
  CExtPaintManager::MENU_ITEM_DRAW_INFO info;
  info.m_pSource = pSrc;
  info.m_lParam = lParam;
  if (pm.DrawMenuItemSkinPart(dc, info, rc)) return;
  CExtPaintManager::PUSH_BUTTON_DRAW_INFO pbi;
  pbi.Init(pSrc, true, rc, _T(""), NULL, true, true, false, false, true, true, false, false, 9,
           NULL, false, 0, false);
  pbi.m_lParam = lParam;
  pm.DrawPushButton(dc, pbi);
  CSize sizeOffset(0, 0);
  pm.GetPressedContentOffset(sizeOffset);
  rc.OffsetRect(sizeOffset);
}

}  // namespace

void CExtPaintManager::DrawMenuExpandButton(CDC& dc, const RECT& rcButton, bool bHover,
                                            bool /*bPushed*/, CObject* pHelperSrc,
                                            LPARAM lParam) {
  CRect rc(rcButton);
  rc.DeflateRect(1, 0);
  if (bHover) {
    if (!rc.IsRectEmpty()) dc.FillRect(&rc, &m_brushLight50Default);
    Draw3dRectIfAny(dc, rc, ColorByIndex(kClrLight, pHelperSrc, lParam),
                    ColorByIndex(kClrShadow, pHelperSrc, lParam));
  } else {
    DrawEmptyMenuRow(*this, dc, rc, CRect(rcButton), 0, pHelperSrc, lParam);
  }
  DrawExpandChevron(*this, dc, rc, pHelperSrc, lParam);
}

void CExtPaintManagerXP::DrawMenuExpandButton(CDC& dc, const RECT& rcButton, bool bHover,
                                              bool /*bPushed*/, CObject* pHelperSrc,
                                              LPARAM lParam) {
  CRect rc(rcButton);
  rc.DeflateRect(1, 0);
  DrawXpExpandRow(*this, dc, rc, CRect(rcButton), bHover, pHelperSrc, lParam);
  DrawExpandChevron(*this, dc, rc, pHelperSrc, lParam);
}

void CExtPaintManagerOffice2003::DrawMenuExpandButton(CDC& dc, const RECT& rcButton,
                                                      bool bHover, bool bPushed,
                                                      CObject* pHelperSrc, LPARAM lParam) {
  if (DeviceBitsPerPixel(dc) <= 8) {
    CExtPaintManagerXP::DrawMenuExpandButton(dc, rcButton, bHover, bPushed, pHelperSrc, lParam);
    return;
  }
  CRect rc(rcButton);
  rc.DeflateRect(1, 0);
  // An even width centres the bubble on a whole pixel.
  if ((rc.Width() & 1) != 0) {
    CExtPopupMenuWnd* pPopup = AsPopupMenu(pHelperSrc);
    if (pPopup != NULL && pPopup->IsRightToLeft())
      rc.left += 1;
    else
      rc.right -= 1;
  }
  DrawXpExpandRow(*this, dc, rc, CRect(rcButton), bHover, pHelperSrc, lParam);

  const COLORREF clrDark = ColorByIndex(kClrBubbleDark, pHelperSrc, lParam);
  const COLORREF clrLight = ColorByIndex(kClrBubbleLight, pHelperSrc, lParam);
  const INT x0 = std::min(rc.left, rc.right) + (rc.Width() - kBubbleSize) / 2;
  const INT y0 = std::min(rc.top, rc.bottom) + (rc.Height() - kBubbleSize) / 2;
  DrawBubble(dc, x0, y0, clrDark, clrLight);
  DrawExpandChevron(*this, dc, rc, pHelperSrc, lParam);
}

void CExtPaintManager::DrawMenuScrollButton(CDC& dc, bool bHover, bool bPushed, bool bTopButton,
                                            const RECT& rcButton, CObject* pHelperSrc,
                                            LPARAM lParam) {
  PUSH_BUTTON_DRAW_INFO pbi;
  pbi.Init(pHelperSrc, true, rcButton, bTopButton ? _T("t") : _T("u"), NULL, true,
           bHover || bPushed, false, false, true, true, false, false, 9,
           (HFONT)m_FontMarlett.GetSafeHandle(), false, 0, false);
  pbi.m_lParam = lParam;
  DrawPushButton(dc, pbi);
}

// Grips ---------------------------------------------------------------------------

void CExtPaintManager::DrawMenuGripBar(CDC& dc, const RECT& rcGrip, bool /*bHover*/,
                                       bool /*bPushed*/, CObject* /*pHelperSrc*/,
                                       LPARAM /*lParam*/) {
  CRect rc(rcGrip);
  rc.left += 1;
  rc.bottom -= 1;
  FillSolidIfAny(dc, rc, ColorByIndex(COLOR_HIGHLIGHT));
}

namespace {

// The grip bar's face in the XP family; returns the face rectangle.
CRect FillXpGripFace(CExtPaintManager& pm, CDC& dc, const RECT& rcGrip, bool bHot) {
  CRect rc(rcGrip);
  rc.bottom -= 1;
  FillSolidIfAny(dc, rc, pm.ColorByIndex(bHot ? kClrXpHighlight : kClrXpMenuFace));
  return rc;
}

}  // namespace

void CExtPaintManagerXP::DrawMenuGripBar(CDC& dc, const RECT& rcGrip, bool bHover,
                                         bool bPushed, CObject* /*pHelperSrc*/,
                                         LPARAM /*lParam*/) {
  const bool bHot = bHover || bPushed;
  const CRect rc = FillXpGripFace(*this, dc, rcGrip, bHot);
  CRect rcBand(rc.left + (rc.Width() - kGripBandWidth) / 2, rc.top, 0, rc.bottom);
  rcBand.right = rcBand.left + kGripBandWidth;
  if (bHot) {
    const COLORREF clrFrame = ColorByIndex(kClrXpFrame);
    Draw3dRectIfAny(dc, rc, clrFrame, clrFrame);
    rcBand.DeflateRect(0, 2);
  } else {
    rcBand.DeflateRect(0, 1);
  }
  const COLORREF clrLine = ColorByIndex(bHot ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
  for (INT y = rcBand.top; y < rcBand.bottom; y += 2)
    dc.FillSolidRect(rcBand.left, y, kGripBandWidth, 1, clrLine);
}

void CExtPaintManagerOffice2003::DrawMenuGripBar(CDC& dc, const RECT& rcGrip, bool bHover,
                                                 bool bPushed, CObject* /*pHelperSrc*/,
                                                 LPARAM /*lParam*/) {
  const bool bHot = bHover || bPushed;
  const CRect rc = FillXpGripFace(*this, dc, rcGrip, bHot);
  CRect rcDots = rc;
  rcDots.DeflateRect(kGripDotsInset, 0);
  if (rcDots.Width() < kGripDotsMinInset) {
    rcDots = rc;
    rcDots.DeflateRect(kGripDotsMinInset, 0);
  }
  // One dot and its shadow high, centred.
  rcDots.top += (rcDots.Height() - 3) / 2;
  rcDots.bottom = rcDots.top + 3;
  const COLORREF clrFrame = ColorByIndex(kClrXpFrame);
  if (bHot) Draw3dRectIfAny(dc, rc, clrFrame, clrFrame);
  if (rcDots.IsRectEmpty()) return;
  const COLORREF clrShadow = ColorByIndex(kClrGripDotLight);
  const COLORREF clrDot = ColorByIndex(kClrGripDotDark);
  for (INT x = rcDots.left; x + 3 < rcDots.right; x += kGripDotPitch) {
    dc.FillSolidRect(x + 1, rcDots.top + 1, 2, 2, clrShadow);
    dc.FillSolidRect(x, rcDots.top, 2, 2, clrDot);
  }
}

void CExtPaintManager::DrawMenuResizeGrip(CDC& dc, const RECT& rcGrip, CObject* pPopup,
                                          LPARAM lParam) {
  const CRect rc(rcGrip);
  CExtPopupMenuWnd* pMenu = AsPopupMenu(pPopup);
  if (pMenu == NULL || !dc.RectVisible(&rc)) return;
  const DWORD dwFlags = pMenu->GetTrackFlags();
  if ((dwFlags & CExtPopupMenuWnd::TMF_RESIZABLE) == 0) return;
  if ((dwFlags & CExtPopupMenuWnd::TMF_RESIZABLE_VERT_ONLY) != 0) {
    DrawMenuGripBar(dc, rc, false, false, pPopup, lParam);
    return;
  }
  INT nWidth = 0, nHeight = 0;
  GetMenuResizeGripMetrics(nWidth, nHeight, pPopup, lParam);
  const CRect rcSquare(rc.right - nWidth, rc.bottom - nWidth, rc.right, rc.bottom);
  if (dc.RectVisible(&rcSquare)) DrawSizeGripper(dc, rcSquare, pPopup, lParam);
}

// Tips ------------------------------------------------------------------------------

HFONT CExtPaintManager::QueryObjectFont(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return (HFONT)m_FontNormal.GetSafeHandle();
}

INT CExtPaintManager::GetBaseTextHeight(bool /*bFlag*/) {
  CClientDC dc(NULL);
  CExtDcSelectScope font(dc.GetSafeHdc(), m_FontNormal.GetSafeHandle());
  TEXTMETRIC tm;
  if (!dc.GetTextMetrics(&tm)) return 2;
  return tm.tmHeight + 2;
}

CSize CExtPaintManager::MeasureTipText(SIZE& sizeText, CDC& dc, LPCTSTR lpszText,
                                       CObject* pHelperSrc, LPARAM lParam) {
  sizeText.cx = sizeText.cy = 0;
  if (lpszText == NULL || lpszText[0] == _T('\0')) return CSize(sizeText);
  const CRect rc = MeasureTextRect(dc, QueryObjectFont(pHelperSrc, lParam), lpszText,
                                   DT_SINGLELINE);
  sizeText.cx = rc.Width() + kTipPaddingX;
  sizeText.cy = rc.Height() + kTipPaddingY;
  return CSize(sizeText);
}

void CExtPaintManager::DrawTipText(CDC& dc, const RECT& rcText, LPCTSTR lpszText,
                                   CObject* pHelperSrc, LPARAM lParam) {
  CRect rc(rcText);
  if (rc.IsRectEmpty() || !dc.RectVisible(&rc)) return;
  rc.DeflateRect(2, 2, 2, 0);
  const COLORREF clrText = ColorByIndex(COLOR_BTNHIGHLIGHT);
  // The shadow, darkened where the highlight text would not read on it (unreadable pair).
  FillSolidIfAny(dc, rc, CExtColorContrast::ReadableInk(ColorByIndex(COLOR_BTNSHADOW), clrText));
  rc.DeflateRect(kTipTextInset, 0);
  if (lpszText == NULL || lpszText[0] == _T('\0')) return;
  const bool bRightToLeft =
      pHelperSrc != NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtPopupBaseWnd)) &&
      static_cast<CExtPopupBaseWnd*>(pHelperSrc)->IsRightToLeft();
  HDC hDC = dc.GetSafeHdc();
  CExtDcSelectScope font(hDC, QueryObjectFont(pHelperSrc, lParam));
  CExtDcTextColorScope color(hDC, clrText);
  CExtDcBkModeScope mode(hDC, TRANSPARENT);
  dc.DrawText(lpszText, -1, &rc,
              DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS |
                  (bRightToLeft ? DT_RIGHT : 0));
}
