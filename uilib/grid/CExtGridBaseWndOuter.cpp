// The backgrounds of the outer areas and the four corners, with the
// zig-zag edge toward content scrolled under a corner.

#include "uilib/grid/CExtGridBaseWnd.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtThemeApiTable.h"

#include <uxtheme.h>
#include <vssym32.h>

typedef CExtGridHitTestInfo HT;

namespace {

enum Edge { EDGE_LEFT, EDGE_TOP, EDGE_RIGHT, EDGE_BOTTOM };

void StraightEdge(CDC& dc, const CRect& rc, Edge edge, COLORREF clr) {
  switch (edge) {
    case EDGE_LEFT:
      dc.FillSolidRect(rc.left, rc.top, 1, rc.Height(), clr);
      break;
    case EDGE_TOP:
      dc.FillSolidRect(rc.left, rc.top, rc.Width(), 1, clr);
      break;
    case EDGE_RIGHT:
      dc.FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), clr);
      break;
    case EDGE_BOTTOM:
      dc.FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clr);
      break;
  }
}

// The depth of each pixel along a zig-zag edge of the given length: pairs at
// 1, 1, 0, 1, 1, 0, ... (the last pair may hold one pixel).
void GridZigZagDepths(LONG nLength, LONG* pDepths) {
  LONG n = 1, nStep = 1;
  for (LONG i = 0; i < nLength; i += 2) {
    pDepths[i] = n;
    if (i + 1 < nLength) pDepths[i + 1] = n;
    n += nStep;
    if (n >= 2) {
      n = 1;
      nStep = -1;
    } else if (n < 0) {
      n = 1;
      nStep = 1;
    }
  }
}

void ZigZagEdge(CDC& dc, const CRect& rc, Edge edge, COLORREF clr) {
  const bool bVertical = edge == EDGE_LEFT || edge == EDGE_RIGHT;
  const LONG nLength = bVertical ? rc.Height() : rc.Width();
  if (nLength <= 0) return;
  LONG* pDepths = new LONG[size_t(nLength)];
  GridZigZagDepths(nLength, pDepths);
  for (LONG i = 0; i < nLength; ++i) {
    const LONG n = pDepths[i];
    switch (edge) {
      case EDGE_RIGHT:
        dc.SetPixel(rc.right - 1 - n, rc.top + i, clr);
        break;
      case EDGE_BOTTOM:
        dc.SetPixel(rc.left + i, rc.bottom - 1 - n, clr);
        break;
      case EDGE_TOP:
        dc.SetPixel(rc.left + i, rc.top + n, clr);
        break;
      case EDGE_LEFT:
        dc.SetPixel(rc.left + n - 1, rc.top + i, clr);
        break;
    }
  }
  delete[] pDepths;
}

}  // namespace

void CExtGridBaseWnd::PaintOuterAreas(CDC& dc, const RECT& rcArea, DWORD dwAreaFlags) {
  if (dc.GetSafeHdc() == NULL || (dwAreaFlags & HT::AREA_OUTER) == 0) return;
  const CRect rc(rcArea);
  if (rc.IsRectEmpty()) return;
  const DWORD E = GetScrollItemWndStyleEx();
  if ((E & GRID_EX_PAINTER_COLORS) != 0 &&
      g_PaintManager->DrawGridBackground(dc, rc, -1, -1, 0, 0, dwAreaFlags, 0, this, 0))
    return;
  const COLORREF clrFace = GetItemColor(COLOR_3DFACE);
  if (clrFace != COLORREF(-1)) dc.FillSolidRect(&rc, clrFace);
  const DWORD dwArea = dwAreaFlags & HT::AREA_MASK;
  if ((E & GRID_EX_THEMED_HEADERS) != 0) {
    CExtThemeApiTable& themes = g_PaintManager.m_UxTheme;
    int nPart = 0;
    switch (dwArea) {
      case HT::OUTER_TOP:
      case HT::OUTER_TOP_RIGHT:
      case HT::OUTER_BOTTOM_RIGHT:
        nPart = HP_HEADERITEMRIGHT;
        break;
      case HT::OUTER_TOP_LEFT:
      case HT::OUTER_BOTTOM_LEFT:
        nPart = HP_HEADERITEM;
        break;
      default:
        break;
    }
    if (nPart != 0 && themes.IsThemingUsable(true) &&
        themes.OpenThemeCached(m_hWnd, L"HEADER") != NULL) {
      const HRESULT hr = themes.CallDrawThemeBackground(dc.GetSafeHdc(), nPart, HIS_NORMAL, &rc,
                                                        &rc);
      themes.CloseCurrentTheme(false);
      if (hr == S_OK) return;
    }
  }
  const bool bCorner = (dwArea & HT::AREA_ROW_SIDES) != 0 && (dwArea & HT::AREA_COLUMN_SIDES) != 0;
  if (!bCorner || (E & GRID_EX_CORNERS) == 0) return;
  PaintCorner3D(dc, rc, dwArea);
}

void CExtGridBaseWnd::PaintCorner3D(CDC& dc, const CRect& rc, DWORD dwArea) {
  const COLORREF clrLight = GetItemColor(COLOR_3DHILIGHT);
  const COLORREF clrShadow = GetItemColor(COLOR_3DSHADOW);
  if ((GetScrollItemWndStyleEx() & GRID_EX_ZIGZAG) == 0) {
    dc.Draw3dRect(&rc, clrLight, clrShadow);
    return;
  }
  // Content scrolled away before the view, or lying beyond its end.
  auto before = [&](bool bHorz) {
    const SCROLL_TYPE e = bHorz ? GetHorzScrollType() : GetVertScrollType();
    return e == SCROLL_TYPE_PIXEL && GetScrollPosEx(bHorz ? SB_HORZ : SB_VERT, false) > 0;
  };
  auto beyond = [&](bool bHorz) {
    const SCROLL_TYPE e = bHorz ? GetHorzScrollType() : GetVertScrollType();
    if (e != SCROLL_TYPE_PIXEL || !IsScrollEnabled(bHorz)) return false;
    int nMax = 0, nPage = 0, nPos = 0;
    GetScrollValues(bHorz ? SB_HORZ : SB_VERT, NULL, &nMax, &nPage, &nPos, NULL);
    return LONGLONG(nPos) + nPage < nMax;
  };
  struct EdgeRule {
    Edge edge;
    COLORREF clr;
    bool bZigZag;
  };
  EdgeRule arr[4];
  switch (dwArea) {
    case HT::OUTER_TOP_LEFT:
      arr[0] = {EDGE_LEFT, clrLight, false};
      arr[1] = {EDGE_TOP, clrLight, false};
      arr[2] = {EDGE_RIGHT, clrShadow, before(true)};
      arr[3] = {EDGE_BOTTOM, clrShadow, before(false)};
      break;
    case HT::OUTER_TOP_RIGHT:
      arr[0] = {EDGE_TOP, clrLight, false};
      arr[1] = {EDGE_RIGHT, clrShadow, false};
      arr[2] = {EDGE_LEFT, clrLight, beyond(true)};
      arr[3] = {EDGE_BOTTOM, clrShadow, before(false)};
      break;
    case HT::OUTER_BOTTOM_LEFT:
      arr[0] = {EDGE_LEFT, clrLight, false};
      arr[1] = {EDGE_BOTTOM, clrShadow, false};
      arr[2] = {EDGE_RIGHT, clrShadow, before(true)};
      arr[3] = {EDGE_TOP, clrLight, beyond(false)};
      break;
    case HT::OUTER_BOTTOM_RIGHT:
      arr[0] = {EDGE_RIGHT, clrShadow, false};
      arr[1] = {EDGE_BOTTOM, clrShadow, false};
      arr[2] = {EDGE_LEFT, clrLight, beyond(true)};
      arr[3] = {EDGE_TOP, clrLight, beyond(false)};
      break;
    default:
      ASSERT(!"a corner's area flags");
      return;
  }
  // The zigzag tells that content lies past the edge: the shadow, darkened where it would not read
  // on the face (unreadable pair).
  const COLORREF clrZigZag = CExtColorContrast::ReadableInk(clrShadow, GetItemColor(COLOR_3DFACE));
  for (const EdgeRule& rule : arr) {
    if (rule.bZigZag)
      ZigZagEdge(dc, rc, rule.edge, clrZigZag);
    else
      StraightEdge(dc, rc, rule.edge, rule.clr);
  }
}
