// The Studio 2005 look's tab items: polygon tabs instead of rectangles. The
// drag style (m_nDragStyle) chooses them, as it chooses the look's grippers
// and dock markers: 2 gives sloped document tabs whose sides run under their
// neighbours, 1 and 3 chamfered tabs (3 with separators between unselected
// tabs and no fill but the selected tab's).
//
// Every point below is written in the item rectangle's own terms: t, u, w, b
// for its left, top, right and bottom. A point of the tab shape closed at
// the top is anchored at t or w horizontally and at u or b vertically; the
// other shapes follow from it (bottom: y mirrored; left: the axes exchanged;
// right: the left shape with x mirrored) where the outline allows it.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CException.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/painters/CExtPaintManagerTabsDetail.h"

namespace {

using painter_detail::DeviceBitsPerPixel;
using painter_detail::IntersectClipRgnLogical;
using painter_detail::kNoColor;

// The near-white of the selected tab and of the highlights.
const COLORREF kWhite = RGB(252, 252, 254);

// The side a tab's closed end is on.
enum class Shape { kTop, kBottom, kLeft, kRight };

// A point of the top shape: horizontal anchor t or w plus dx, vertical
// anchor u or b plus dy.
struct ShapePoint {
  bool bFarX;  // w, else t
  INT dx;
  bool bFarY;  // b, else u
  INT dy;
};

const bool N = false;  // near anchor: t or u
const bool F = true;   // far anchor: w or b

// Sloped tabs, the top shape: outline and highlight.
const ShapePoint kSlopedOutline[10] = {
    {F, 6, F, 0}, {F, 0, N, 6}, {F, -5, N, 1}, {F, -6, N, 1}, {F, -7, N, 0},
    {N, 7, N, 0}, {N, 6, N, 1}, {N, 5, N, 1},  {N, 0, N, 6},  {N, -6, F, 0},
};
const ShapePoint kSlopedHighlight[10] = {
    {F, 5, F, 0}, {F, -1, N, 6}, {F, -5, N, 2}, {F, -6, N, 2}, {F, -7, N, 1},
    {N, 7, N, 1}, {N, 6, N, 2},  {N, 5, N, 2},  {N, 1, N, 6},  {N, -5, F, 0},
};

// The fill region lies one pixel inside the outline; it does not follow the
// transforms exactly, so each shape has its own, written in t/w and u/b.
const ShapePoint kSlopedFill[4][10] = {
    // top
    {{F, 5, F, 1}, {F, -1, N, 7}, {F, -4, N, 3}, {F, -5, N, 3}, {F, -6, N, 2},
     {N, 7, N, 2}, {N, 6, N, 3}, {N, 5, N, 3}, {N, 1, N, 7}, {N, -5, F, 1}},
    // bottom
    {{F, 5, N, 0}, {F, -2, F, -5}, {F, -5, F, -2}, {F, -6, F, -2}, {F, -7, F, -1},
     {N, 7, F, -1}, {N, 6, F, -2}, {N, 5, F, -2}, {N, 2, F, -6}, {N, -5, N, 0}},
    // left
    {{F, 1, F, 5}, {N, 6, F, -2}, {N, 3, F, -5}, {N, 3, F, -6}, {N, 2, F, -7},
     {N, 2, N, 7}, {N, 3, N, 6}, {N, 3, N, 5}, {N, 6, N, 2}, {F, 1, N, -5}},
    // right
    {{N, 0, F, 5}, {F, -5, F, -2}, {F, -2, F, -5}, {F, -2, F, -6}, {F, -1, F, -7},
     {F, -1, N, 7}, {F, -2, N, 6}, {F, -2, N, 5}, {F, -5, N, 2}, {N, 0, N, -5}},
};

POINT Resolve(const CRect& rc, const ShapePoint& p);

// Points that an overlapped slope replaces, per shape, in the shape's own
// t/w and u/b terms.
struct OverlapPoints {
  ShapePoint o;       // O0 (right overlap) or O9 (left overlap)
  ShapePoint f[2];    // F0, F1 (right) or F8, F9 (left)
  ShapePoint h;       // H0 (right) or H9 (left)

  void Apply(const CRect& rc, POINT& ptOutline, POINT& ptFill0, POINT& ptFill1,
             POINT& ptHighlight) const {
    ptOutline = Resolve(rc, o);
    ptFill0 = Resolve(rc, f[0]);
    ptFill1 = Resolve(rc, f[1]);
    ptHighlight = Resolve(rc, h);
  }
};
const OverlapPoints kRightOverlap[4] = {
    {{F, -6, F, 0}, {{F, -6, F, 0}, {F, -1, N, 7}}, {F, -1, N, 7}},    // top
    {{F, -6, N, 0}, {{F, -6, N, 0}, {F, 0, F, -7}}, {F, -1, F, -7}},   // bottom
    {{F, 0, F, -6}, {{F, 1, F, -7}, {N, 7, F, -1}}, {F, 0, F, -5}},    // left
    {{N, 0, F, -6}, {{N, 0, F, -7}, {F, -7, F, -1}}, {N, 0, F, -5}},   // right
};
const OverlapPoints kLeftOverlap[4] = {
    {{N, 6, F, 0}, {{N, 1, N, 7}, {N, 7, F, 0}}, {N, 1, N, 7}},        // top
    {{N, 6, N, 0}, {{N, 1, F, -7}, {N, 7, N, 0}}, {N, 1, F, -7}},      // bottom
    {{F, 0, N, 6}, {{N, 7, N, 1}, {F, 1, N, 7}}, {F, 0, N, 7}},        // left
    {{N, 0, N, 6}, {{F, -7, N, 1}, {N, 0, N, 7}}, {N, 0, N, 7}},       // right
};

// Chamfered tabs (drag styles 1 and 3), per shape in its own terms: the
// outline, the fill region, the separator of style 3 and the content.
struct ChamferShape {
  ShapePoint o[6];
  ShapePoint f[6];
  ShapePoint s[2];
  ShapePoint c[2];  // content: left-top and right-bottom
};
const ChamferShape kChamfer[4] = {
    // top
    {{{N, 0, F, -1}, {N, 0, N, 2}, {N, 2, N, 0}, {F, -2, N, 0}, {F, 0, N, 2}, {F, 0, F, 0}},
     {{N, 1, F, 1}, {N, 1, N, 2}, {N, 2, N, 1}, {F, -1, N, 1}, {F, 0, N, 2}, {F, 0, F, 1}},
     {{F, 0, N, 3}, {F, 0, F, -2}},
     {{N, 3, N, 2}, {F, -2, F, -2}}},
    // bottom
    {{{N, 0, N, 0}, {N, 0, F, -3}, {N, 2, F, -1}, {F, -2, F, -1}, {F, 0, F, -3}, {F, 0, N, -1}},
     {{N, 1, N, -1}, {N, 1, F, -3}, {N, 2, F, -1}, {F, -2, F, -1}, {F, 0, F, -3}, {F, 0, N, -1}},
     {{F, 0, F, -4}, {F, 0, N, 1}},
     {{N, 3, N, 2}, {F, -2, F, -3}}},
    // left
    {{{F, -1, N, 0}, {N, 2, N, 0}, {N, 0, N, 2}, {N, 0, F, -2}, {N, 2, F, 0}, {F, 0, F, 0}},
     {{F, 1, N, 1}, {N, 2, N, 1}, {N, 1, N, 2}, {N, 1, F, -2}, {N, 2, F, 0}, {F, 1, F, 0}},
     {{N, 3, F, 0}, {F, -2, F, 0}},
     {{N, 3, N, 3}, {F, -2, F, -2}}},
    // right
    {{{N, 0, N, 0}, {F, -3, N, 0}, {F, -1, N, 2}, {F, -1, F, -2}, {F, -3, F, 0}, {N, -1, F, 0}},
     {{N, -1, N, 1}, {F, -3, N, 0}, {F, -1, N, 2}, {F, -1, F, -2}, {F, -3, F, 0}, {N, -1, F, 0}},
     {{F, -4, F, 0}, {N, 1, F, 0}},
     {{N, 3, N, 3}, {F, -3, F, -2}}},
};

// A point of a shape, in the shape's own terms.
POINT Resolve(const CRect& rc, const ShapePoint& p) {
  POINT pt = {(p.bFarX ? rc.right : rc.left) + p.dx, (p.bFarY ? rc.bottom : rc.top) + p.dy};
  return pt;
}

// A point of the top shape carried over to another shape.
POINT Transform(const CRect& rc, const ShapePoint& p, Shape shape) {
  const INT t = rc.left, u = rc.top, w = rc.right, b = rc.bottom;
  POINT pt = {0, 0};
  switch (shape) {
    case Shape::kTop:
      return Resolve(rc, p);
    case Shape::kBottom:
      pt.x = (p.bFarX ? w : t) + p.dx;
      pt.y = (p.bFarY ? u : b) - p.dy;
      return pt;
    case Shape::kLeft:
      pt.x = (p.bFarY ? w : t) + p.dy;
      pt.y = (p.bFarX ? b : u) + p.dx;
      return pt;
    case Shape::kRight:
      pt.x = (p.bFarY ? t : w) - p.dy;
      pt.y = (p.bFarX ? b : u) + p.dx;
      return pt;
  }
  return pt;
}

// Everything a polygon tab reads of its strip.
struct TabPlace {
  INT nIndex = 1;   // a source other than a strip counts as the second tab
  INT nSel = -1;
  bool bSelectedItem = false;  // the strip's selected item
  bool bFirstItem = false;
  bool bLastItem = false;
  bool bRightOverlap = false;
  bool bLeftOverlap = false;
  bool bHasSeparator = false;  // style 3: a strip item before the last
};

TabPlace PlaceTab(CObject* pSource, LPARAM lParam, bool bGroupedMode) {
  TabPlace place;
  CExtTabWnd* pTabs = tabs_detail::AsTabWnd(pSource);
  const CExtTabWnd::TAB_ITEM_INFO* pTii = NULL;
  INT nCount = 0;
  if (pTabs != NULL) {
    place.nIndex = (INT)lParam;
    place.nSel = pTabs->GetSelectedIndex();
    nCount = pTabs->GetItemCount();
    pTii = pTabs->GetItem(place.nIndex);
  }
  const INT i = place.nIndex, sel = place.nSel;
  bool bFirstInGroup = false, bLastInGroup = false, bStartsRun = false, bEndsRun = false;
  if (pTii != NULL) {
    bFirstInGroup = bGroupedMode && i == pTabs->FindItemIndex(pTii->GetFirstInGroup());
    bLastInGroup = bGroupedMode && i == pTabs->FindItemIndex(pTii->GetLastInGroup());
    bStartsRun = i == 0 || (bFirstInGroup && i != sel);
    bEndsRun = i == nCount - 1 || (bLastInGroup && i != sel);
  }
  place.bSelectedItem = i == sel;
  place.bRightOverlap = !bGroupedMode && i < sel && !bEndsRun;
  place.bLeftOverlap = (bGroupedMode || i > sel) && !bStartsRun && !bFirstInGroup;
  place.bFirstItem = i == 0;
  place.bLastItem = pTabs != NULL && i == nCount - 1;
  place.bHasSeparator = pTabs != NULL && i < nCount - 1;
  return place;
}

void DrawPolyline(CDC& dc, COLORREF clr, const POINT* pPoints, INT nFrom, INT nTo) {
  CPen pen;
  if (!pen.CreatePen(PS_SOLID, 1, clr)) return;
  CExtDcSelectScope sel(dc.GetSafeHdc(), pen.GetSafeHandle());
  dc.MoveTo(pPoints[nFrom]);
  for (INT i = nFrom + 1; i <= nTo; ++i) dc.LineTo(pPoints[i]);
}

void DrawLine(CDC& dc, COLORREF clr, POINT ptFrom, POINT ptTo) {
  const POINT points[2] = {ptFrom, ptTo};
  DrawPolyline(dc, clr, points, 0, 1);
}

// Leaves the clipping region cut to the polygon: the strip selects its own
// region again after each item.
void ClipToPolygon(CDC& dc, const POINT* pPoints, INT nCount) {
  HRGN hRgn = ::CreatePolygonRgn(pPoints, nCount, ALTERNATE);
  if (hRgn == NULL) return;
  IntersectClipRgnLogical(dc.GetSafeHdc(), hRgn);
  ::DeleteObject(hRgn);
}

void FillPolygon(CDC& dc, const POINT* pPoints, INT nCount, COLORREF clr) {
  HRGN hRgn = ::CreatePolygonRgn(pPoints, nCount, ALTERNATE);
  if (hRgn == NULL) return;
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  if (hBrush != NULL) {
    ::FillRgn(dc.GetSafeHdc(), hRgn, hBrush);
    ::DeleteObject(hBrush);
  }
  ::DeleteObject(hRgn);
}

}  // namespace

void CExtPaintManagerStudio2005::DrawTabItem(
    CDC& dc, const RECT& rcTabItemsArea, bool bTopLeft, bool bHorizontal, bool bSelected,
    bool bCenteredText, bool bGroupedMode, bool bInGroupActive, bool bInvertedVerticalText,
    const RECT& rcItem, INT nTextWidth, INT nTextHeight, HFONT hFont, LPCTSTR lpszText,
    CExtCmdIcon* pIcon, CObject* pHelperSrc, LPARAM lParam, COLORREF clrText,
    COLORREF clrFill, COLORREF clrLight, COLORREF clrDark, COLORREF /*clrSeparator*/) {
  const INT nDragStyle = m_nDragStyle;
  switch (nDragStyle) {
    case 1:
    case 2:
    case 3:
      break;
    default:
      AfxThrowNotSupportedException();
  }
  const CRect rc(rcItem);
  const CRect rcArea(rcTabItemsArea);
  const bool bEnabled = tabs_detail::IsTabItemEnabled(pHelperSrc, lParam);
  const TabPlace place = PlaceTab(pHelperSrc, lParam, bGroupedMode);
  const bool bOpenSelected = place.bSelectedItem && !bGroupedMode;

  // Colours
  if (clrText == kNoColor)
    clrText = ColorByIndex(bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW, pHelperSrc, lParam);
  if (clrLight == kNoColor)
    clrLight =
        ColorByIndex(bGroupedMode ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT, pHelperSrc, lParam);
  if (clrDark == kNoColor) clrDark = ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam);
  const COLORREF clrG1 = clrFill != kNoColor ? clrFill : ColorByIndex(COLOR_BTNHIGHLIGHT, this, 0);
  const COLORREF clrG2 = clrFill != kNoColor ? clrFill : ColorByIndex(COLOR_3DLIGHT, this, 0);

  // Group mode turns every tab around.
  const bool bClosedNear = bTopLeft != bGroupedMode;
  const Shape shape = bHorizontal ? (bClosedNear ? Shape::kTop : Shape::kBottom)
                                  : (bClosedNear ? Shape::kLeft : Shape::kRight);
  const INT nShape = static_cast<INT>(shape);
  const bool bGradient = DeviceBitsPerPixel(dc) > 8;
  CRect rcContent;

  if (nDragStyle == 2) {
    // Sloped document tabs
    POINT O[10], H[10], Fl[10];
    for (INT i = 0; i < 10; ++i) {
      O[i] = Transform(rc, kSlopedOutline[i], shape);
      H[i] = Transform(rc, kSlopedHighlight[i], shape);
      Fl[i] = Resolve(rc, kSlopedFill[nShape][i]);
    }
    if (place.bRightOverlap) kRightOverlap[nShape].Apply(rc, O[0], Fl[0], Fl[1], H[0]);
    if (place.bLeftOverlap) kLeftOverlap[nShape].Apply(rc, O[9], Fl[8], Fl[9], H[9]);
    // The strip's ends start their slopes at the item rectangle.
    for (POINT* pList : {O, H, Fl}) {
      for (INT i = 0; i < 10; ++i) {
        const INT nShift = (place.bFirstItem && i >= 5) ? 6 : (place.bLastItem && i <= 4) ? -6 : 0;
        (bHorizontal ? pList[i].x : pList[i].y) += nShift;
      }
    }

    // Outline, its last pixel included
    {
      CPen pen;
      if (pen.CreatePen(PS_SOLID, 1, clrDark)) {
        CExtDcSelectScope sel(dc.GetSafeHdc(), pen.GetSafeHandle());
        dc.MoveTo(O[0]);
        for (INT i = 1; i < 10; ++i) dc.LineTo(O[i]);
        dc.LineTo(O[8]);
      }
    }
    // Highlight
    const bool bGroupTopLeft = bGroupedMode && bTopLeft;
    DrawPolyline(dc, bOpenSelected ? kWhite : ColorByIndex(COLOR_BTNFACE, pHelperSrc, lParam), H,
                 0, bGroupTopLeft ? 6 : 5);
    DrawPolyline(dc, kWhite, H, bGroupTopLeft ? 6 : 4, 9);
    // The selected tab opens into the strip's body.
    if (bOpenSelected) {
      switch (shape) {
        case Shape::kTop:
          DrawLine(dc, kWhite, CPoint(O[0].x, O[0].y + 1), CPoint(O[9].x - 1, O[9].y + 1));
          break;
        case Shape::kBottom:
          DrawLine(dc, kWhite, CPoint(O[0].x, O[0].y - 1), CPoint(O[9].x - 1, O[9].y - 1));
          break;
        case Shape::kLeft:
          DrawLine(dc, kWhite, CPoint(H[0].x + 1, H[0].y + 1), CPoint(H[9].x + 1, H[9].y - 2));
          break;
        case Shape::kRight:
          DrawLine(dc, kWhite, CPoint(O[0].x - 1, O[0].y), CPoint(O[9].x - 1, O[9].y - 1));
          break;
      }
    }
    // Fill: the tabs of a strip show one gradient across its item area.
    ClipToPolygon(dc, Fl, 10);
    if (bOpenSelected || !bGradient) {
      dc.FillSolidRect(
          &rcArea, place.bSelectedItem ? kWhite : ColorByIndex(COLOR_BTNFACE, pHelperSrc, lParam));
    } else if (bHorizontal) {
      if (bTopLeft && !bGroupedMode)
        FillGradientRect(dc, rcArea, clrG2, clrG1, true);
      else
        FillGradientRect(dc, rcArea, clrG1, clrG2, true);
    } else {
      if (bTopLeft && !bGroupedMode)
        FillGradientRect(dc, rcArea, clrG1, clrG2, false);
      else
        FillGradientRect(dc, rcArea, clrG2, clrG1, false);
    }
    rcContent = bHorizontal ? CRect(rc.left + 3, rc.top + 2, rc.right - 1, rc.bottom - 2)
                            : CRect(rc.left + 2, rc.top + 3, rc.right - 2, rc.bottom - 1);
    if (place.bFirstItem) {
      if (bHorizontal)
        rcContent.DeflateRect(6, 0);
      else
        rcContent.DeflateRect(0, 6);
    }
  } else {
    // Chamfered tabs
    const ChamferShape& ch = kChamfer[nShape];
    POINT O[6], Fl[6];
    for (INT i = 0; i < 6; ++i) {
      O[i] = Resolve(rc, ch.o[i]);
      Fl[i] = Resolve(rc, ch.f[i]);
    }
    const COLORREF clrOutline = ColorByIndex(COLOR_BTNSHADOW, this, 0);
    if (nDragStyle == 3 && !bSelected && !bGroupedMode) {
      if (place.bHasSeparator) DrawLine(dc, clrOutline, Resolve(rc, ch.s[0]), Resolve(rc, ch.s[1]));
    } else {
      DrawPolyline(dc, clrOutline, O, 0, 5);
    }
    if (nDragStyle == 1) {
      if ((bSelected && !bGroupedMode) || !bGradient) {
        FillPolygon(dc, Fl, 6,
                    bSelected && !bGroupedMode ? clrLight
                                               : ColorByIndex(COLOR_BTNFACE, pHelperSrc, lParam));
      } else {
        ClipToPolygon(dc, Fl, 6);
        FillGradientRect(dc, rcArea, clrG1, clrG2, bHorizontal);
      }
    } else if (bSelected && !bGroupedMode) {
      FillPolygon(dc, Fl, 6, kWhite);
    }
    rcContent.SetRect(Resolve(rc, ch.c[0]), Resolve(rc, ch.c[1]));
  }

  // Content
  tabs_detail::TabItemContent item(bHorizontal, bEnabled, bCenteredText, bGroupedMode,
                                   bInGroupActive, bInvertedVerticalText, nTextWidth, nTextHeight,
                                   hFont, lpszText, pIcon, clrText);
  item.bMeasureCentredText = false;
  item.bIconUsable = tabs_detail::IsTabIconUsable(pIcon, pHelperSrc);
  tabs_detail::DrawTabItemContent(*this, dc, rcContent, item);
}
