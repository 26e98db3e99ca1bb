// Scroll bars: the layout of the parts from a scroll bar's state, painting
// with visual styles, with classic frame controls or from a bitmap skin, and
// loading a skin from bitmap resources.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CWnd.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <string.h>

namespace {

// Part codes shared by the layout, the hit test and the skins.
enum ScrollBarPart : INT {
  kPartNone = -1,
  kPartTrack = 0,
  kPartButtonFirst = 1,
  kPartButtonSecond = 2,
  kPartThumb = 3,
  kPartPageBefore = 4,
  kPartPageAfter = 5,
  kPartGlyphFirst = 6,
  kPartGlyphSecond = 7,
  kPartGripper = 8,
};

// Skin states.
enum SkinState : INT {
  kStateDisabled = 0,
  kStateNormal = 1,
  kStateOtherHot = 2,
  kStateHot = 3,
  kStatePressed = 4,
};

// A thumb of a bar without page size is as long as an arrow button, or this
// long when the buttons have no length.
const INT kThumbWithoutPage = 6;
// No thumb is laid out in an inner area this short or shorter.
const INT kShortestInnerArea = 5;
// The gripper glyph needs this much room left on the thumb.
const INT kGripperRoom = 4;

// MulDiv over 64-bit values (scroll ranges may use the whole 32-bit span):
// rounds half away from zero; 0 for a zero divisor.
LONGLONG MulDiv64(LONGLONG nNumber, LONGLONG nNumerator, LONGLONG nDenominator) {
  if (nDenominator == 0) return 0;
  LONGLONG nProduct = nNumber * nNumerator;
  const bool bNegative = (nProduct < 0) != (nDenominator < 0);
  if (nProduct < 0) nProduct = -nProduct;
  if (nDenominator < 0) nDenominator = -nDenominator;
  const LONGLONG nResult = (nProduct + nDenominator / 2) / nDenominator;
  return bNegative ? -nResult : nResult;
}

// Length and start of a rectangle along the bar.
LONG AxisLength(const RECT& rc, bool bHorz) {
  return bHorz ? rc.right - rc.left : rc.bottom - rc.top;
}

bool IsVisibleNonEmpty(CDC& dc, const CRect& rc) {
  return !rc.IsRectEmpty() && dc.RectVisible(&rc);
}

// Visual-style part and state ids of the platform's scroll bar class.
enum ThemePart : int {
  kThemeArrowButton = 1,
  kThemeThumbHorz = 2,
  kThemeThumbVert = 3,
  kThemeTrackAfterHorz = 4,
  kThemeTrackBeforeHorz = 5,
  kThemeTrackAfterVert = 6,
  kThemeTrackBeforeVert = 7,
  kThemeGripperHorz = 8,
  kThemeGripperVert = 9,
};
// Arrow states come in groups of four: up, down, left, right.
const int kThemeArrowUp = 0, kThemeArrowDown = 4, kThemeArrowLeft = 8,
          kThemeArrowRight = 12;

}  // namespace

// Painter operations --------------------------------------------------------------

bool CExtPaintManager::GetScrollBarMetrics(INT* /*pnHorzBarHeight*/,
                                           INT* /*pnVertBarWidth*/,
                                           INT* /*pnHorzArrowWidth*/,
                                           INT* /*pnVertArrowHeight*/,
                                           INT* /*pnHorzMinThumbLength*/,
                                           INT* /*pnVertMinThumbLength*/) {
  return false;
}

void CExtPaintManager::DrawScrollBar(CDC& dc, PAINTSCROLLBARDATA& data) {
  data.Draw(dc, this);
}

CExtPaintManager::SCROLLBARSKINDATA* CExtPaintManager::GetScrollBarSkinData(
    bool /*bHorz*/, CObject* /*pScrollBar*/, LPARAM /*lParam*/,
    bool /*bSkinVariant*/) {
  return NULL;
}

// Layout ----------------------------------------------------------------------------

CExtPaintManager::PAINTSCROLLBARDATA::PAINTSCROLLBARDATA(
    CExtScrollBar* pScrollBar, bool bHoveredAreaIsPressed, INT nHotPart,
    LPARAM lParam)
    : m_bHorzBar(false),
      m_bEnabled(false),
      m_bHoveredAreaIsPressed(bHoveredAreaIsPressed),
      m_bSkinVariant(true),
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
  HWND hWnd = pScrollBar != NULL ? pScrollBar->GetSafeHwnd() : NULL;
  if (hWnd == NULL || !::IsWindow(hWnd)) return;

  switch (pScrollBar->GetLayoutSide()) {
    case 0:
    case 1:
      m_bHorzBar = true;
      break;
    case 2:
    case 3:
      m_bHorzBar = false;
      break;
    default:
      return;
  }
  ::GetClientRect(hWnd, &m_rcBar);

  if (::IsWindowEnabled(hWnd)) {
    m_bEnabled = true;
    m_DSI.fMask = SIF_ALL;
    if (!::GetScrollInfo(hWnd, SB_CTL, &m_DSI)) {
      memset(&m_DSI, 0, sizeof(m_DSI));
      m_DSI.cbSize = sizeof(m_DSI);
      m_DSI.fMask = SIF_RANGE | SIF_POS;
      ::GetScrollRange(hWnd, SB_CTL, &m_DSI.nMin, &m_DSI.nMax);
      m_DSI.nPos = ::GetScrollPos(hWnd, SB_CTL);
      m_DSI.nPage = 0;
      m_DSI.nTrackPos = m_DSI.nPos;
    }
  }
  LayoutParts(m_bHorzBar ? pScrollBar->m_nHorzButtonWidth
                         : pScrollBar->m_nVertButtonHeight,
              m_bHorzBar ? pScrollBar->m_nHorzThumbMin
                         : pScrollBar->m_nVertThumbMin);
}

void CExtPaintManager::PAINTSCROLLBARDATA::LayoutParts(INT nButtonLength,
                                                       INT nThumbMin) {
  m_rcPageBefore.SetRectEmpty();
  m_rcPageAfter.SetRectEmpty();
  m_rcButtonFirst.SetRectEmpty();
  m_rcButtonSecond.SetRectEmpty();
  m_rcThumb.SetRectEmpty();
  m_rcTrack.SetRectEmpty();
  const bool bHorz = m_bHorzBar;

  // The computation counts from a minimum of 0; the record keeps the
  // information as it was read. A disabled bar computes with nothing.
  // The thumb follows the track position, not the position: callers that
  // are not dragging get both equal from the platform.
  LONGLONG nMin = 0, nMax = 0, nTrackPos = 0, nPage = 0;
  if (m_bEnabled) {
    nMax = (LONGLONG)m_DSI.nMax - m_DSI.nMin;
    nTrackPos = (LONGLONG)m_DSI.nTrackPos - m_DSI.nMin;
    nPage = m_DSI.nPage;
  }
  // A page that spans the range but one still leaves one step to scroll.
  if (nMin < nMax && nMax < 0x7FFFFFFE && nPage > 0 && nPage == nMax - nMin) {
    ++nMax;
    if (nTrackPos > 0) ++nTrackPos;
  }

  const LONGLONG nRange = nMax - nMin - nPage + 1;
  LONGLONG nThumbLength = 0;
  bool bProportional = false;
  if (nRange > 0) {
    if (nPage == 0)
      nThumbLength = nButtonLength != 0 ? nButtonLength : kThumbWithoutPage;
    else if (nMax > nPage)
      bProportional = true;
  }
  if (!m_bEnabled) {
    nThumbMin = 0;
    nThumbLength = 0;
  }

  // Buttons and the inner area between them
  CRect rcInner = m_rcBar;
  m_rcButtonFirst = m_rcBar;
  m_rcButtonSecond = m_rcBar;
  if (bHorz) {
    m_rcButtonFirst.right = m_rcBar.left + nButtonLength;
    m_rcButtonSecond.left = m_rcBar.right - nButtonLength;
    rcInner.DeflateRect(nButtonLength, 0);
  } else {
    m_rcButtonFirst.bottom = m_rcBar.top + nButtonLength;
    m_rcButtonSecond.top = m_rcBar.bottom - nButtonLength;
    rcInner.DeflateRect(0, nButtonLength);
  }

  // Thumb and page areas
  const LONG nInnerLength = AxisLength(rcInner, bHorz);
  if (nInnerLength > kShortestInnerArea) {
    if (nThumbLength == 0 && bProportional)
      nThumbLength = MulDiv64(nInnerLength, nPage, nMax);
    if (m_bEnabled && nThumbLength < nThumbMin) nThumbLength = nThumbMin;
    // A thumb never reaches over the arrow buttons.
    if (nThumbLength > nInnerLength) nThumbLength = nInnerLength;
    if (nThumbLength != 0) {
      m_rcThumb = rcInner;
      LONG nOffset = 0;
      if (nRange > 0) {
        const LONGLONG nFree = nInnerLength - nThumbLength;
        nOffset = (LONG)MulDiv64(nFree > 0 ? nFree : 0, nTrackPos, nRange);
      }
      if (bHorz) {
        m_rcThumb.left = rcInner.left + nOffset;
        m_rcThumb.right = m_rcThumb.left + (LONG)nThumbLength;
      } else {
        m_rcThumb.top = rcInner.top + nOffset;
        m_rcThumb.bottom = m_rcThumb.top + (LONG)nThumbLength;
      }
      if (nTrackPos > 0) {
        m_rcPageBefore = rcInner;
        if (bHorz)
          m_rcPageBefore.right = m_rcThumb.left;
        else
          m_rcPageBefore.bottom = m_rcThumb.top;
      }
      if (nTrackPos < nRange) {
        m_rcPageAfter = rcInner;
        if (bHorz)
          m_rcPageAfter.left = m_rcThumb.right;
        else
          m_rcPageAfter.top = m_rcThumb.bottom;
      }
    }
  }

  // A bar shorter than both buttons: they share its length half and half.
  if (!m_rcButtonFirst.IsRectEmpty() && !m_rcButtonSecond.IsRectEmpty()) {
    if (bHorz && m_rcButtonFirst.right > m_rcButtonSecond.left) {
      const LONG nMiddle =
          m_rcButtonFirst.left + (m_rcButtonSecond.right - m_rcButtonFirst.left) / 2;
      m_rcButtonFirst.right = m_rcButtonSecond.left = nMiddle;
      m_rcThumb.SetRectEmpty();
      m_rcPageBefore.SetRectEmpty();
      m_rcPageAfter.SetRectEmpty();
    } else if (!bHorz && m_rcButtonFirst.bottom > m_rcButtonSecond.top) {
      const LONG nMiddle =
          m_rcButtonFirst.top + (m_rcButtonSecond.bottom - m_rcButtonFirst.top) / 2;
      m_rcButtonFirst.bottom = m_rcButtonSecond.top = nMiddle;
      m_rcThumb.SetRectEmpty();
      m_rcPageBefore.SetRectEmpty();
      m_rcPageAfter.SetRectEmpty();
    }
  }

  if (bHorz)
    m_rcTrack.SetRect(m_rcButtonFirst.right, m_rcButtonFirst.top,
                      m_rcButtonSecond.left, m_rcButtonSecond.bottom);
  else
    m_rcTrack.SetRect(m_rcButtonFirst.left, m_rcButtonFirst.bottom,
                      m_rcButtonSecond.right, m_rcButtonSecond.top);
}

// Painting ------------------------------------------------------------------------

namespace {

// Draws the parts with the visual style of the platform's scroll bar; false
// when the theme cannot be opened (the caller then draws classically).
bool DrawScrollBarThemed(CDC& dc, const CExtPaintManager::PAINTSCROLLBARDATA& data) {
  CExtThemeApiTable& theme = g_PaintManagerHolder.m_UxTheme;
  HWND hWnd = data.m_pScrollBar != NULL ? data.m_pScrollBar->GetSafeHwnd() : NULL;
  if (hWnd == NULL) hWnd = ::GetDesktopWindow();
  if (hWnd == NULL || theme.OpenThemeCached(hWnd, L"SCROLLBAR") == NULL)
    return false;

  const bool bHorz = data.m_bHorzBar;
  // 0 normal, 1 hot, 2 pressed, 3 disabled: added to a group's first state.
  auto stateOf = [&data](INT nPart) -> int {
    if (!data.m_bEnabled) return 3;
    if (data.m_nHotPart != nPart) return 0;
    return data.m_bHoveredAreaIsPressed ? 2 : 1;
  };
  HDC hDC = dc.GetSafeHdc();
  auto draw = [&](const CRect& rc, int nPart, int nState) {
    if (IsVisibleNonEmpty(dc, rc))
      theme.CallDrawThemeBackground(hDC, nPart, nState, &rc, &rc);
  };
  draw(data.m_rcButtonFirst, kThemeArrowButton,
       (bHorz ? kThemeArrowLeft : kThemeArrowUp) + 1 + stateOf(kPartButtonFirst));
  draw(data.m_rcButtonSecond, kThemeArrowButton,
       (bHorz ? kThemeArrowRight : kThemeArrowDown) + 1 + stateOf(kPartButtonSecond));
  draw(data.m_rcPageAfter, bHorz ? kThemeTrackAfterHorz : kThemeTrackAfterVert,
       1 + stateOf(kPartPageAfter));
  draw(data.m_rcPageBefore, bHorz ? kThemeTrackBeforeHorz : kThemeTrackBeforeVert,
       1 + stateOf(kPartPageBefore));
  if (data.m_bEnabled) {
    draw(data.m_rcThumb, bHorz ? kThemeThumbHorz : kThemeThumbVert,
         1 + stateOf(kPartThumb));
    draw(data.m_rcThumb, bHorz ? kThemeGripperHorz : kThemeGripperVert, 0);
  }
  theme.CloseCurrentTheme();
  return true;
}

void DrawScrollBarClassic(CDC& dc, CExtPaintManager* pPM,
                          const CExtPaintManager::PAINTSCROLLBARDATA& data) {
  const bool bHorz = data.m_bHorzBar;
  const bool bEnabled = data.m_bEnabled;
  const bool bFlatOption = pPM->m_bFlatScrollBars;
  const bool bNoHotPart = data.m_nHotPart < 0;
  UINT nBaseState = 0;
  if (!bEnabled)
    nBaseState = DFCS_INACTIVE;
  else if (bNoHotPart && bFlatOption)
    nBaseState = DFCS_FLAT;
  auto isPressed = [&data, bEnabled](INT nPart) {
    return bEnabled && data.m_bHoveredAreaIsPressed && data.m_nHotPart == nPart;
  };

  // Arrows
  const struct {
    const CRect& rc;
    INT nPart;
    UINT nGlyph;
  } kArrows[] = {
      {data.m_rcButtonFirst, kPartButtonFirst,
       UINT(bHorz ? DFCS_SCROLLLEFT : DFCS_SCROLLUP)},
      {data.m_rcButtonSecond, kPartButtonSecond,
       UINT(bHorz ? DFCS_SCROLLRIGHT : DFCS_SCROLLDOWN)},
  };
  for (const auto& arrow : kArrows) {
    if (!IsVisibleNonEmpty(dc, arrow.rc)) continue;
    UINT nState = arrow.nGlyph | nBaseState;
    if (isPressed(arrow.nPart)) nState |= DFCS_PUSHED | DFCS_FLAT;
    CRect rc = arrow.rc;
    dc.DrawFrameControl(&rc, DFC_SCROLL, nState);
  }

  // Page areas show only while they are the hot part
  const struct {
    const CRect& rc;
    INT nPart;
  } kPages[] = {{data.m_rcPageBefore, kPartPageBefore},
                {data.m_rcPageAfter, kPartPageAfter}};
  for (const auto& page : kPages) {
    if (!bEnabled || data.m_nHotPart != page.nPart) continue;
    if (!IsVisibleNonEmpty(dc, page.rc)) continue;
    if (data.m_bHoveredAreaIsPressed)
      dc.FillRect(&page.rc, &pPM->m_brushDark20System);
    else if (bFlatOption)
      dc.FillRect(&page.rc, &pPM->m_brushDark50System);
  }

  // Thumb
  if (bEnabled && IsVisibleNonEmpty(dc, data.m_rcThumb)) {
    UINT nState = DFCS_BUTTONPUSH | nBaseState;
    if (isPressed(kPartThumb) && bFlatOption) nState |= DFCS_PUSHED | DFCS_FLAT;
    CRect rc = data.m_rcThumb;
    dc.DrawFrameControl(&rc, DFC_BUTTON, nState);
  }
}

}  // namespace

void CExtPaintManager::PAINTSCROLLBARDATA::Draw(CDC& dc, CExtPaintManager* pPM) {
  if (pPM == NULL || dc.GetSafeHdc() == NULL) return;
  if (m_rcBar.IsRectEmpty() || !dc.RectVisible(&m_rcBar)) return;

  SCROLLBARSKINDATA* pSkinData =
      pPM->GetScrollBarSkinData(m_bHorzBar, m_pScrollBar, m_lParam, m_bSkinVariant);
  if (pSkinData != NULL) {
    DrawSkinned(dc, pPM, pSkinData, 255);
    return;
  }

  dc.FillRect(&m_rcBar, &pPM->m_brushLight50System);
  if (g_PaintManagerHolder.m_UxTheme.IsThemingUsable(true) &&
      DrawScrollBarThemed(dc, *this))
    return;
  DrawScrollBarClassic(dc, pPM, *this);
}

void CExtPaintManager::PAINTSCROLLBARDATA::DrawSkinned(
    CDC& dc, CExtPaintManager* /*pPM*/, const SCROLLBARSKINDATA* pSkinData,
    BYTE nConstantAlpha) {
  if (pSkinData == NULL || dc.GetSafeHdc() == NULL) return;
  if (m_rcBar.IsRectEmpty() || !dc.RectVisible(&m_rcBar)) return;
  HDC hDC = dc.GetSafeHdc();

  // The images keep a device bitmap for alpha drawing, which they build on
  // first use: drawing changes no pixel of the skin.
  SCROLLBARSKINDATA& skin = const_cast<SCROLLBARSKINDATA&>(*pSkinData);
  if (!skin.m_bmpBackground.IsEmpty())
    skin.m_bmpBackground.DrawNinePartTiledWhole(hDC, m_rcBar,
                                                skin.m_rcBackgroundPadding, 2);

  const INT nBaseState =
      !m_bEnabled ? kStateDisabled : (m_nHotPart < 0 ? kStateNormal : kStateOtherHot);
  const CRect& rcMargins = skin.m_rcContentMargins;
  // The arrow buttons keep their side toward the track, the thumb its ends.
  CRect rcFirst = m_rcButtonFirst, rcSecond = m_rcButtonSecond, rcThumb = m_rcThumb;
  if (m_bHorzBar) {
    rcFirst.DeflateRect(rcMargins.left, rcMargins.top, 0, rcMargins.bottom);
    rcSecond.DeflateRect(0, rcMargins.top, rcMargins.right, rcMargins.bottom);
    rcThumb.DeflateRect(0, rcMargins.top, 0, rcMargins.bottom);
  } else {
    rcFirst.DeflateRect(rcMargins.left, rcMargins.top, rcMargins.right, 0);
    rcSecond.DeflateRect(rcMargins.left, 0, rcMargins.right, rcMargins.bottom);
    rcThumb.DeflateRect(rcMargins.left, 0, rcMargins.right, 0);
  }

  for (INT nPart = kPartTrack; nPart <= kPartGripper; ++nPart) {
    CRect rc(0, 0, 0, 0);
    INT nOwnerPart = nPart;  // the part whose state a glyph shows
    switch (nPart) {
      case kPartTrack:
        rc = m_rcTrack;
        break;
      case kPartPageBefore:
        rc = m_rcPageBefore;
        break;
      case kPartPageAfter:
        rc = m_rcPageAfter;
        break;
      case kPartButtonFirst:
      case kPartGlyphFirst:
        rc = rcFirst;
        nOwnerPart = kPartButtonFirst;
        break;
      case kPartButtonSecond:
      case kPartGlyphSecond:
        rc = rcSecond;
        nOwnerPart = kPartButtonSecond;
        break;
      case kPartThumb:
      case kPartGripper:
        rc = rcThumb;
        nOwnerPart = kPartThumb;
        break;
    }
    if (rc.IsRectEmpty()) continue;
    const bool bGlyph = nPart >= kPartGlyphFirst;

    INT nState = nBaseState;
    if (m_bEnabled && m_nHotPart == nOwnerPart)
      nState = m_bHoveredAreaIsPressed ? kStatePressed : kStateHot;
    CRect rcPadding(0, 0, 0, 0);
    COLORREF clr = COLORREF(-1);
    CExtBitmapCache& bmp =
        const_cast<CExtBitmapCache&>(skin.GetPartBitmap(nState, nPart, &rcPadding, &clr));
    if (!bGlyph && clr != COLORREF(-1)) dc.FillSolidRect(&rc, clr);
    if (bmp.IsEmpty()) continue;
    if (bGlyph) {
      const CSize size = bmp.GetSize();
      if (size.cx >= rc.Width() - (rcPadding.left + rcPadding.right) ||
          size.cy >= rc.Height() - (rcPadding.top + rcPadding.bottom))
        continue;
      if (nPart == kPartGripper &&
          (m_bHorzBar ? size.cx : size.cy) >= AxisLength(rc, m_bHorzBar) - kGripperRoom)
        continue;
    }
    bmp.AlphaDrawNinePartTiledWhole(hDC, rc, rcPadding, bGlyph ? 1 : 2, true,
                                    true, nConstantAlpha);
  }
}

// Skin loading ------------------------------------------------------------------------

namespace {

// Loads a bitmap resource (the resource manager finds its module); false
// when it is missing. Id 0 names no image and leaves it empty.
bool LoadSkinImage(CExtBitmap& bmp, UINT nID, bool bPremultiplied) {
  bmp.Empty();
  if (nID == 0) return true;
  if (!bmp.LoadBmpResource(MAKEINTRESOURCE(nID), RT_BITMAP, NULL, false, false))
    return false;
  if (bPremultiplied) bmp.SetAlphaPremultiplied(true);
  return true;
}

// Row nRow (from the top) of a strip of rows nRowHeight high.
bool CopyRow(CExtBitmap& bmpTarget, const CExtBitmap& bmpStrip, INT nRow,
             INT nRowHeight) {
  bmpTarget.Empty();
  if (bmpStrip.IsEmpty() || nRowHeight <= 0) return false;
  const CSize size = bmpStrip.GetSize();
  if ((nRow + 1) * nRowHeight > size.cy) return false;
  const RECT rcRow = {0, nRow * nRowHeight, size.cx, (nRow + 1) * nRowHeight};
  if (!bmpTarget.CopyAreaFrom(bmpStrip, &rcRow, false)) return false;
  bmpTarget.SetAlphaPremultiplied(bmpStrip.IsAlphaPremultiplied());
  return true;
}

// The image as it is, or turned by 270 degrees.
bool AssignTurned(CExtBitmap& bmpTarget, const CExtBitmap& bmpSource, bool bRotate) {
  bmpTarget.Empty();
  if (bmpSource.IsEmpty()) return true;
  if (!bRotate) return bmpTarget.AssignFrom(bmpSource, false);
  const CSize size = bmpSource.GetSize();
  return bmpTarget.CopyRotated(bmpSource, 270, 1, size.cx, size.cy, false, false);
}

// The two loaders differ only in where the three state rows of the strip
// start, whether the gripper comes in rows too and whether the glyphs are
// marked premultiplied.
struct ScrollBarSkinLoad {
  UINT nStripID;
  INT nStripRowHeight;
  INT nFirstStripRow;
  UINT nGripperID;
  INT nGripperRowHeight;  // 0: the whole gripper image serves every state
  CRect rcPartPadding;
  COLORREF clrPart;
  COLORREF clrPagePressed;
  UINT arrGlyphIDs[4];  // first normal, first disabled, second normal, second disabled
  bool bPremultiplyGlyphs;
  bool bRotate;
  UINT nBackgroundID;
  UINT nPagePressedID;
  CRect rcBackgroundPadding;
  CRect rcContentMargins;

  bool Apply(CExtPaintManager::SCROLLBARSKINDATA& skin) const;
};

bool ScrollBarSkinLoad::Apply(CExtPaintManager::SCROLLBARSKINDATA& skin) const {
  typedef CExtPaintManager::SCROLLBARSKINDATA Skin;
  skin.Empty();
  for (INT nState = 0; nState < Skin::STATE_COUNT; ++nState)
    for (INT nPart = 0; nPart < Skin::PART_COUNT; ++nPart) {
      const bool bPressedPage =
          nState == kStatePressed && (nPart == kPartPageBefore || nPart == kPartPageAfter);
      skin.m_arrPartColor[Skin::EntryIndex(nState, nPart)] =
          bPressedPage ? clrPagePressed : clrPart;
    }
  bool bAllLoaded = true;

  // Arrows and thumb from the strip's three state rows: the first row is the
  // idle thumb and the arrows while another part is hot.
  CExtBitmap bmpStrip;
  bAllLoaded &= LoadSkinImage(bmpStrip, nStripID, true);
  const struct {
    INT nRow;
    INT nState;
    INT arrParts[3];
    INT nParts;
  } kRows[] = {
      {0, kStateNormal, {kPartThumb}, 1},
      {0, kStateOtherHot, {kPartButtonFirst, kPartButtonSecond}, 2},
      {1, kStateHot, {kPartButtonFirst, kPartButtonSecond, kPartThumb}, 3},
      {2, kStatePressed, {kPartButtonFirst, kPartButtonSecond, kPartThumb}, 3},
  };
  for (const auto& row : kRows) {
    CExtBitmap bmpRow;
    if (!CopyRow(bmpRow, bmpStrip, nFirstStripRow + row.nRow, nStripRowHeight)) continue;
    for (INT i = 0; i < row.nParts; ++i) {
      const INT nIndex = Skin::EntryIndex(row.nState, row.arrParts[i]);
      skin.m_arrPartBmp[nIndex].AssignFrom(bmpRow, false);
      skin.m_arrPartPadding[nIndex] = rcPartPadding;
    }
  }

  // Gripper of the idle, hot and pressed thumb
  CExtBitmap bmpGripper;
  bAllLoaded &= LoadSkinImage(bmpGripper, nGripperID, true);
  const INT kGripperStates[] = {kStateNormal, kStateHot, kStatePressed};
  for (INT i = 0; i < 3; ++i) {
    CExtBitmapCache& bmp = skin.m_arrPartBmp[Skin::EntryIndex(kGripperStates[i], kPartGripper)];
    if (nGripperRowHeight <= 0) {
      if (!bmpGripper.IsEmpty()) bmp.AssignFrom(bmpGripper, false);
    } else {
      CExtBitmap bmpRow;
      if (CopyRow(bmpRow, bmpGripper, i, nGripperRowHeight)) bmp.AssignFrom(bmpRow, false);
    }
  }

  // Arrow glyphs, normal and disabled
  const struct {
    INT nPart;
    INT nState;
  } kGlyphs[] = {{kPartGlyphFirst, kStateNormal},
                 {kPartGlyphFirst, kStateDisabled},
                 {kPartGlyphSecond, kStateNormal},
                 {kPartGlyphSecond, kStateDisabled}};
  for (INT i = 0; i < 4; ++i) {
    CExtBitmap bmpGlyph;
    bAllLoaded &= LoadSkinImage(bmpGlyph, arrGlyphIDs[i], bPremultiplyGlyphs);
    AssignTurned(skin.m_arrPartBmp[Skin::EntryIndex(kGlyphs[i].nState, kGlyphs[i].nPart)],
                 bmpGlyph, bRotate);
  }

  // Background and the pressed page areas
  CExtBitmap bmpBackground, bmpPagePressed;
  bAllLoaded &= LoadSkinImage(bmpBackground, nBackgroundID, true);
  bAllLoaded &= LoadSkinImage(bmpPagePressed, nPagePressedID, true);
  AssignTurned(skin.m_bmpBackground, bmpBackground, bRotate);
  CExtBitmapCache& bmpPageAfter =
      skin.m_arrPartBmp[Skin::EntryIndex(kStatePressed, kPartPageAfter)];
  AssignTurned(bmpPageAfter, bmpPagePressed, bRotate);
  if (!bmpPageAfter.IsEmpty())
    skin.m_arrPartBmp[Skin::EntryIndex(kStatePressed, kPartPageBefore)].AssignFrom(
        bmpPageAfter, false);

  skin.m_rcBackgroundPadding = rcBackgroundPadding;
  skin.m_rcContentMargins = rcContentMargins;
  return bAllLoaded;
}

}  // namespace

bool CExtPaintManager::SCROLLBARSKINDATA::LoadSkinBitmaps(
    UINT nStripID, INT nStripRowHeight, UINT nGripperID,
    const RECT& rcPartPadding, COLORREF clrPart, COLORREF clrPagePressed,
    UINT nFirstArrowID, UINT nFirstArrowDisabledID, UINT nSecondArrowID,
    UINT nSecondArrowDisabledID, bool bRotate, UINT nBackgroundID,
    UINT nPagePressedID, const RECT& rcBackgroundPadding,
    const RECT& rcContentMargins) {
  // The first row of this strip layout is not used.
  const ScrollBarSkinLoad load = {
      nStripID, nStripRowHeight, 1, nGripperID, 0, rcPartPadding, clrPart,
      clrPagePressed,
      {nFirstArrowID, nFirstArrowDisabledID, nSecondArrowID, nSecondArrowDisabledID},
      false, bRotate, nBackgroundID, nPagePressedID, rcBackgroundPadding,
      rcContentMargins};
  return load.Apply(*this);
}

bool CExtPaintManager::SCROLLBARSKINDATA::LoadSkinBitmapsEx(
    UINT nStripID, INT nStripRowHeight, UINT nGripperID, INT nGripperRowHeight,
    const RECT& rcPartPadding, COLORREF clrPart, COLORREF clrPagePressed,
    UINT nFirstArrowID, UINT nFirstArrowDisabledID, UINT nSecondArrowID,
    UINT nSecondArrowDisabledID, bool bRotate, UINT nBackgroundID,
    UINT nPagePressedID, const RECT& rcBackgroundPadding,
    const RECT& rcContentMargins) {
  const ScrollBarSkinLoad load = {
      nStripID, nStripRowHeight, 0, nGripperID, nGripperRowHeight, rcPartPadding,
      clrPart, clrPagePressed,
      {nFirstArrowID, nFirstArrowDisabledID, nSecondArrowID, nSecondArrowDisabledID},
      true, bRotate, nBackgroundID, nPagePressedID, rcBackgroundPadding,
      rcContentMargins};
  return load.Apply(*this);
}
