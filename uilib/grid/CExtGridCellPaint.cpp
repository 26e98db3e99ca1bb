// Cell layout and painting: one layout (LayoutParts) divides a cell into its
// focus arrow, buttons, icon, check mark, sort arrow and text; painting,
// measuring and hit refinement all use it, so they agree.

#include "uilib/grid/CExtGridCell.h"

#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerRecords.h"

#include <algorithm>

namespace {

typedef CExtGridHitTestInfo HT;

CExtGridWnd& Mutable(const CExtGridWnd& wndGrid) { return const_cast<CExtGridWnd&>(wndGrid); }

bool IsOuter(DWORD dwAreaFlags) { return (dwAreaFlags & HT::AREA_OUTER) != 0; }

// The check/radio glyph state: 9 for read-only, plus 1 checked, 2 indeterminate.
INT CheckGlyphState(DWORD dwStyle, DWORD dwStyleEx) {
  INT nState = (dwStyle & CExtGridCell::__EGCS_READ_ONLY) != 0 ? 9 : 0;
  const DWORD dwCheck = dwStyle & CExtGridCell::__EGCS_CHECK_MASK;
  const bool bChecked = (dwStyle & CExtGridCell::__EGCS_CHECKED) != 0 ||
                        (dwStyleEx & CExtGridCell::__EGCS_EX_UNDEFINED_ROLE) != 0;
  if (dwCheck == CExtGridCell::__EGCS_RADIO && (dwStyleEx & CExtGridCell::__EGCS_EX_UNDEFINED_ROLE) == 0) {
    if (bChecked) nState += 1;
  } else if (dwCheck == CExtGridCell::__EGCS_CHECK_INDETERMINATE ||
             (dwStyleEx & CExtGridCell::__EGCS_EX_UNDEFINED_ROLE) != 0) {
    if (bChecked) nState += 2;
  } else if (bChecked) {
    nState += 1;
  }
  return nState;
}

bool IsRadio(DWORD dwStyle, DWORD dwStyleEx) {
  return (dwStyle & CExtGridCell::__EGCS_CHECK_MASK) == CExtGridCell::__EGCS_RADIO &&
         (dwStyleEx & CExtGridCell::__EGCS_EX_UNDEFINED_ROLE) == 0;
}

}  // namespace

LPCSTR CExtGridCell::GetSampleText() {
  static const char kSample[] =
      "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789;[]{}\\/=+-_*&^%$#@!~";
  return kSample;
}

// Buttons ----------------------------------------------------------------------------------

bool CExtGridCell::QueryButtonInfo(INT nButtonType, bool* pbEnabled, bool* pbPressed, bool* pbStayPressed,
                                   UINT* pnTimerElapseValue) const {
  if (pbEnabled != NULL) *pbEnabled = false;
  if (pbPressed != NULL) *pbPressed = false;
  if (pbStayPressed != NULL) *pbStayPressed = false;
  if (pnTimerElapseValue != NULL) *pnTimerElapseValue = 0;
  const DWORD dwStyle = GetStyle();
  const bool bReadOnly = (dwStyle & __EGCS_READ_ONLY) != 0;
  DWORD dwExists = 0, dwPressed = 0;
  bool bStay = true, bEnabled = !bReadOnly;
  UINT nDelay = 0;
  switch (nButtonType) {
    case 0:
      dwExists = __EGCS_BUTTON_ELLIPSIS, dwPressed = __EGCS_PRESSED_ELLIPSIS;
      break;
    case 1:
      dwExists = __EGCS_BUTTON_DROPDOWN, dwPressed = __EGCS_PRESSED_DROPDOWN, bStay = false;
      break;
    case 2:
      dwExists = __EGCS_BUTTON_UPDOWN, dwPressed = __EGCS_PRESSED_UP, nDelay = 300;
      bEnabled = bEnabled && const_cast<CExtGridCell*>(this)->CanIncrement();
      break;
    case 3:
      dwExists = __EGCS_BUTTON_UPDOWN, dwPressed = __EGCS_PRESSED_DOWN, nDelay = 300;
      bEnabled = bEnabled && const_cast<CExtGridCell*>(this)->CanDecrement();
      break;
    default:
      return false;
  }
  if ((dwStyle & dwExists) == 0) return false;
  if (pbEnabled != NULL) *pbEnabled = bEnabled;
  if (pbPressed != NULL) *pbPressed = (dwStyle & dwPressed) != 0;
  if (pbStayPressed != NULL) *pbStayPressed = bStay;
  if (pnTimerElapseValue != NULL) *pnTimerElapseValue = nDelay;
  return true;
}

INT CExtGridCell::QueryButtonExtent(INT nButtonType, const CExtGridWnd& wndGrid, CDC&, LONG, LONG, LONG nColNo,
                                    LONG nRowNo, INT, INT, DWORD, DWORD dwHelperPaintFlags) const {
  const DWORD dwBehavior = wndGrid.GetBehaviorStyle();
  if ((dwBehavior & CExtGridWnd::GRID_BSE_BUTTONS_MASK) == 0) return 0;
  if (!QueryButtonInfo(nButtonType)) return 0;
  const INT nExtent = ::GetSystemMetrics(SM_CXVSCROLL);
  if ((dwBehavior & CExtGridWnd::GRID_BSE_BUTTONS_PERSISTENT) != 0) return nExtent;
  const CPoint ptFocus = wndGrid.GetFocusedCell();
  const DWORD f = dwHelperPaintFlags;
  const struct {
    DWORD dwBit;
    bool bShown;
  } kRules[] = {
      {CExtGridWnd::GRID_BSE_BUTTONS_FOCUSED_CELL, ptFocus.x == nColNo && ptFocus.y == nRowNo},
      {CExtGridWnd::GRID_BSE_BUTTONS_FOCUSED_ROW, ptFocus.y == nRowNo},
      {CExtGridWnd::GRID_BSE_BUTTONS_FOCUSED_COLUMN, ptFocus.x == nColNo},
      {CExtGridWnd::GRID_BSE_BUTTONS_HOVERED_CELL, (f & HT::BG_HIGHLIGHT_1) == HT::BG_HIGHLIGHT_1},
      {CExtGridWnd::GRID_BSE_BUTTONS_HOVER_ROW, (f & HT::BG_HOVER_ROW) != 0},
      {CExtGridWnd::GRID_BSE_BUTTONS_HOVER_COLUMN, (f & HT::BG_HOVER_COLUMN) != 0},
      {CExtGridWnd::GRID_BSE_BUTTONS_SELECTED, false},
      {CExtGridWnd::GRID_BSE_BUTTONS_SEL_ROW, (f & HT::BG_SELECTED_IN_ROW) != 0},
      {CExtGridWnd::GRID_BSE_BUTTONS_SEL_COLUMN, (f & HT::BG_SELECTED_IN_COLUMN) != 0},
  };
  for (const auto& rule : kRules) {
    if ((dwBehavior & rule.dwBit) == 0) continue;
    bool bShown = rule.bShown;
    if (rule.dwBit == CExtGridWnd::GRID_BSE_BUTTONS_SELECTED) bShown = wndGrid.IsCellSelected(nColNo, nRowNo);
    if (bShown) return nExtent;
  }
  return 0;
}

bool CExtGridCell::PaintButton(const RECT& rcButton, INT nButtonType, bool bPressed, bool bEnabled,
                               const CExtGridWnd& wndGrid, CDC& dc, LONG, LONG, LONG, LONG, INT, INT, const RECT&,
                               const RECT&, const RECT&, DWORD, DWORD) const {
  if (!dc.RectVisible(&rcButton)) return false;
  CExtGridWnd& grid = Mutable(wndGrid);
  return g_PaintManager->DrawGridButton(dc, rcButton, nButtonType, bEnabled && bPressed, bEnabled,
                                        grid.GetItemColor(COLOR_BTNFACE), grid.GetItemColor(COLOR_BTNHIGHLIGHT),
                                        grid.GetItemColor(COLOR_BTNSHADOW), grid.GetItemColor(COLOR_WINDOW),
                                        grid.GetItemColor(COLOR_BTNTEXT), &grid);
}

// Layout ---------------------------------------------------------------------------------------

void CExtGridCell::LayoutParts(DWORD dwCellStyle, DWORD, RECT& rcCellRest, RECT& rcCellText, RECT& rcFocusArrow,
                               RECT& rcIcon, RECT& rcCheck, RECT& rcSortArrow, RECT& rcUpdownButtonTop,
                               RECT& rcUpdownButtonBottom, RECT& rcDropdownButton, RECT& rcEllipsisButton,
                               const CSize& sizeFocusArrow, const CSize& sizeIcon, const CSize& sizeCheck,
                               const CSize& sizeSortArrow, INT nExtentUpdownButton, INT nExtentDropdownButton,
                               INT nExtentEllipsisButton, INT& nFocusGlyph, const CExtGridWnd& wndGrid, CDC& dc,
                               LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                               INT nRowType, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const {
  RECT* arrOut[] = {&rcCellText,  &rcFocusArrow,      &rcIcon,         &rcCheck,          &rcSortArrow,
                    &rcUpdownButtonTop, &rcUpdownButtonBottom, &rcDropdownButton, &rcEllipsisButton};
  for (RECT* p : arrOut) ::SetRectEmpty(p);
  nFocusGlyph = -1;
  CRect& rest = *reinterpret_cast<CRect*>(&rcCellRest);
  const DWORD dwGridStyle = wndGrid.GetScrollItemWndStyle();
  if ((dwGridStyle & CExtGridBaseWnd::GRID_VERT_LINES) != 0) --rest.right;
  if ((dwGridStyle & CExtGridBaseWnd::GRID_HORZ_LINES) != 0) --rest.bottom;
  if (rest.IsRectEmpty()) return;

  // Focus arrow
  const DWORD dwFocusBits = __EGCS_HDR_FOCUS_ARROW_RESERVE_SPACE | __EGCS_HDR_FOCUS_ARROW_DISPLAY;
  if ((dwCellStyle & dwFocusBits) != 0 && IsOuter(dwAreaFlags) && ((nColType != 0) != (nRowType != 0))) {
    const CPoint ptFocus = wndGrid.GetFocusedCell();
    const bool bSeriesFocused = nColType != 0 ? ptFocus.y == nRowNo : ptFocus.x == nColNo;
    const bool bDisplay = (dwCellStyle & __EGCS_HDR_FOCUS_ARROW_DISPLAY) != 0 && bSeriesFocused;
    if ((dwCellStyle & __EGCS_HDR_FOCUS_ARROW_RESERVE_SPACE) != 0 || bDisplay) {
      CRect rc = rest;
      if (nColType == -1) {
        rc.left = rest.right - sizeFocusArrow.cx;
        rest.right = rc.left;
      } else {
        rc.right = rest.left + sizeFocusArrow.cx;
        rest.left = rc.right;
      }
      rcFocusArrow = rc;
    }
    if (bDisplay)
      nFocusGlyph = nColType == -1 ? 5 : nColType == 1 ? 4 : nRowType == -1 ? 3 : 2;
    if (rest.IsRectEmpty()) return;
  }

  // Buttons, from the right: ellipsis, drop-down, up and down.
  auto cutButton = [&](INT nWidth, RECT& rcOut) {
    CRect rc = rest;
    rc.left = std::max(rest.right - nWidth, rest.left - 1);
    rest.right = rc.left;
    rcOut = rc;
  };
  if (nExtentEllipsisButton > 0) {
    cutButton(nExtentEllipsisButton, rcEllipsisButton);
    if (rest.IsRectEmpty()) return;
  }
  if (nExtentDropdownButton > 0) {
    cutButton(nExtentDropdownButton, rcDropdownButton);
    if (rest.IsRectEmpty()) return;
  }
  if (nExtentUpdownButton > 0) {
    RECT rc;
    cutButton(nExtentUpdownButton, rc);
    const LONG ySplit = rc.top + (rc.bottom - rc.top) / 2;
    rcUpdownButtonTop = rc;
    rcUpdownButtonTop.bottom = ySplit;
    rcUpdownButtonBottom = rc;
    rcUpdownButtonBottom.top = ySplit;
  }
  if (!(rest.left < rest.right - 2 && rest.Height() > 0)) return;

  // Icon and check mark in one box.
  if (sizeIcon.cx > 0 || sizeCheck.cx > 0) {
    rest.left += 2;
    const bool bBoth = sizeIcon.cx > 0 && sizeCheck.cx > 0;
    const INT nGap = bBoth ? 2 : (sizeCheck.cx > 0 ? 3 : 0);
    CRect box(rest.left, rest.top, rest.left + sizeIcon.cx + sizeCheck.cx + nGap,
              rest.top + std::max(sizeIcon.cy, sizeCheck.cy));
    box.right = std::min(box.right, rest.right - 2);
    switch (dwCellStyle & __EGCS_ICA_VERT_MASK) {
      case __EGCS_ICA_VERT_TOP:
        break;
      case __EGCS_ICA_VERT_BOTTOM:
        box.OffsetRect(0, rest.bottom - box.bottom);
        break;
      default:
        box.OffsetRect(0, (rest.Height() - box.Height()) / 2);
        break;
    }
    const DWORD dwAcross = dwCellStyle & __EGCS_ICA_HORZ_MASK;
    bool bAtLeft = dwAcross != __EGCS_ICA_HORZ_RIGHT && dwAcross != __EGCS_ICA_HORZ_CENTER;
    if (dwAcross == __EGCS_ICA_HORZ_CENTER) {
      LPCSTR pText = GetTextBuffer();
      CString strText;
      if (pText == NULL || *pText == '\0') {
        GetText(strText);
        pText = strText;
      }
      if (pText != NULL && *pText != '\0') {
        bAtLeft = true;
      } else {
        box.OffsetRect(rest.left + (rest.Width() - box.Width()) / 2 - box.left, 0);
      }
    }
    if (bAtLeft) {
      rest.left = box.right;
    } else if (dwAcross == __EGCS_ICA_HORZ_RIGHT) {
      box.OffsetRect(rest.right - box.right, 0);
      rest.right = box.left;
    }
    if (sizeIcon.cx > 0) {
      rcIcon = box;
      rcIcon.right = std::min(box.right, box.left + sizeIcon.cx);
    }
    if (sizeCheck.cx > 0) {
      rcCheck = box;
      if (sizeIcon.cx > 0) rcCheck.left = rcIcon.right + 2;
    }
  }

  // Sort arrow at the right end, centred down.
  if (!rest.IsRectEmpty() && sizeSortArrow.cx > 0 && sizeSortArrow.cy > 0) {
    const LONG y = rest.top + (rest.Height() - sizeSortArrow.cy) / 2;
    rcSortArrow = CRect(rest.right - sizeSortArrow.cx, y, rest.right, y + sizeSortArrow.cy);
    rest.right -= sizeSortArrow.cx;
  }

  // Content area and text.
  if (rest.left < rest.right - 4 && rest.top < rest.bottom - 2) {
    const CRect rcContent = QueryContentMargins(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                                nRowType, dwAreaFlags, dwHelperPaintFlags);
    rest.DeflateRect(rcContent.left, rcContent.top, rcContent.right, rcContent.bottom);
    const CRect rcMargins = QueryTextMargins(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                             nRowType, dwAreaFlags, dwHelperPaintFlags);
    CRect rcText = rest;
    rcText.DeflateRect(rcMargins.left, rcMargins.top, rcMargins.right, rcMargins.bottom);
    rcCellText = rcText;
  }
}

// Colours and text format ---------------------------------------------------------------------

namespace {

// The colour state of the cell as painted: 3 hovered, 1 outer, 2 selected, 1 else.
INT PaintState(const CExtGridWnd& wndGrid, LONG nColNo, LONG nRowNo, DWORD dwAreaFlags, DWORD dwPaintFlags) {
  if ((dwPaintFlags & HT::BG_HIGHLIGHT_1) == HT::BG_HIGHLIGHT_1) return 3;
  if (IsOuter(dwAreaFlags)) return 1;
  return wndGrid.IsCellSelected(nColNo, nRowNo) ? 2 : 1;
}

}  // namespace

COLORREF CExtGridCell::QueryTextColor(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                      LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                                      DWORD dwHelperPaintFlags) const {
  COLORREF clr = wndGrid.OnQueryCellTextColorHook(*this, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                                  nRowType, dwAreaFlags, dwHelperPaintFlags);
  if (clr != COLORREF(-1)) return clr;
  clr = GetTextColor(0);
  if (clr != COLORREF(-1)) return clr;
  clr = GetTextColor(PaintState(wndGrid, nColNo, nRowNo, dwAreaFlags, dwHelperPaintFlags));
  if (clr != COLORREF(-1)) return clr;
  if ((dwHelperPaintFlags & HT::BG_HAS_FOCUS) == 0) return COLORREF(-1);
  bool bHighlight = (dwHelperPaintFlags & HT::BG_PRESSED) != 0;
  if (IsOuter(dwAreaFlags))
    bHighlight = bHighlight || (dwHelperPaintFlags & (HT::BG_HIGHLIGHT_1 | HT::BG_HIGHLIGHT_2 | HT::BG_HIGHLIGHT_3)) != 0;
  else
    bHighlight = bHighlight || wndGrid.IsCellSelected(nColNo, nRowNo);
  return bHighlight ? Mutable(wndGrid).GetItemColor(COLOR_HIGHLIGHTTEXT) : COLORREF(-1);
}

COLORREF CExtGridCell::QueryBackColor(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                      LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                                      DWORD dwHelperPaintFlags) const {
  COLORREF clr = wndGrid.OnQueryCellBackColorHook(*this, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                                  nRowType, dwAreaFlags, dwHelperPaintFlags);
  if (clr != COLORREF(-1)) return clr;
  clr = GetBackColor(0);
  if (clr != COLORREF(-1)) return clr;
  return GetBackColor(PaintState(wndGrid, nColNo, nRowNo, dwAreaFlags, dwHelperPaintFlags));
}

UINT CExtGridCell::QueryDrawTextFlags(LONG, LONG, LONG, LONG, INT, INT, DWORD, bool bIncludeHorzFlags,
                                      bool bIncludeVertFlags, bool bIncludeOtherFlags) const {
  const DWORD dwStyle = GetStyle();
  UINT nFormat = 0;
  if (bIncludeOtherFlags) {
    nFormat |= DT_NOPREFIX;
    nFormat |= (GetStyleEx() & __EGCS_EX_WRAP_TEXT) != 0 ? DT_WORDBREAK : DT_SINGLELINE;
    if ((dwStyle & __EGCS_TEXT_ELLIPSIS) != 0) nFormat |= DT_END_ELLIPSIS;
  }
  if (bIncludeHorzFlags) {
    if ((dwStyle & __EGCS_TA_HORZ_MASK) == __EGCS_TA_HORZ_RIGHT) nFormat |= DT_RIGHT;
    if ((dwStyle & __EGCS_TA_HORZ_MASK) == __EGCS_TA_HORZ_CENTER) nFormat |= DT_CENTER;
  }
  if (bIncludeVertFlags) {
    const DWORD dwVert = dwStyle & __EGCS_TA_VERT_MASK;
    if (dwVert == __EGCS_TA_VERT_BOTTOM)
      nFormat |= DT_BOTTOM;
    else if (dwVert != __EGCS_TA_VERT_TOP)
      nFormat |= DT_VCENTER;
  }
  return nFormat;
}

// Painting ------------------------------------------------------------------------------------------

bool CExtGridCell::PaintBackground(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                   LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                                   const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                                   DWORD dwHelperPaintFlags) const {
  if (::IsRectEmpty(&rcCell)) return true;
  if (wndGrid.OnPaintCellBackgroundHook(*this, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                        rcCellExtra, rcCell, rcVisibleRange, dwAreaFlags, dwHelperPaintFlags))
    return true;
  CExtGridWnd& grid = Mutable(wndGrid);
  if (IsOuter(dwAreaFlags) && (wndGrid.GetScrollItemWndStyleEx() & CExtGridBaseWnd::GRID_EX_PAINTER_COLORS) != 0 &&
      g_PaintManager->DrawGridBackground(dc, rcCell, nColNo, nRowNo, nColType, nRowType, dwAreaFlags,
                                         dwHelperPaintFlags, &grid))
    return true;
  if ((dwHelperPaintFlags & HT::BG_FRAMED) == 0) return false;
  dc.FillSolidRect(&rcCell, grid.GetItemColor(COLOR_BTNFACE));
  dc.Draw3dRect(&rcCell, grid.GetItemColor(COLOR_BTNHIGHLIGHT), grid.GetItemColor(COLOR_BTNSHADOW));
  return true;
}

void CExtGridCell::PaintContent(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                                const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                                DWORD dwHelperPaintFlags) const {
  if (::IsRectEmpty(&rcCell) || !dc.RectVisible(&rcCell)) return;
  if (wndGrid.OnPaintCellContentHook(*this, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                     rcCellExtra, rcCell, rcVisibleRange, dwAreaFlags, dwHelperPaintFlags))
    return;
  CExtGridCell& self = *const_cast<CExtGridCell*>(this);
  const CSize sizeIcon = self.GetIconSize();
  const CSize sizeFocus = MeasureFocusMarker(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                             nRowType, dwAreaFlags, dwHelperPaintFlags);
  const CSize sizeSort = MeasureSortArrow(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                          nRowType, dwAreaFlags, dwHelperPaintFlags);
  const CSize sizeCheck = MeasureCheckMark(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                           nRowType, dwAreaFlags, dwHelperPaintFlags);
  INT arrExtents[3];
  for (INT nType = 2; nType >= 0; --nType)
    arrExtents[nType] = QueryButtonExtent(nType, wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                          nRowType, dwAreaFlags, dwHelperPaintFlags);
  CRect rcRest = rcCell, rcText, rcFocus, rcIcon, rcCheck, rcSort, rcUp, rcDown, rcDrop, rcEllipsis;
  INT nGlyph = -1;
  const DWORD dwStyle = GetStyle(), dwStyleEx = GetStyleEx();
  LayoutParts(dwStyle, dwStyleEx, rcRest, rcText, rcFocus, rcIcon, rcCheck, rcSort, rcUp, rcDown, rcDrop, rcEllipsis,
              sizeFocus, sizeIcon, sizeCheck, sizeSort, arrExtents[2], arrExtents[1], arrExtents[0], nGlyph,
              wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType, dwAreaFlags,
              dwHelperPaintFlags);
#define EXT_GRID_CELL_PAINT_ARGS                                                                              \
  wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType, rcCellExtra, rcCell, \
      rcVisibleRange, dwAreaFlags, dwHelperPaintFlags
  if (!rcFocus.IsRectEmpty() && nGlyph >= 2 && nGlyph <= 5) {
    COLORREF clr = QueryTextColor(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                  dwAreaFlags, dwHelperPaintFlags);
    if (clr == COLORREF(-1)) clr = dc.GetTextColor();
    const COLORREF arrColors[2] = {0, clr};
    g_PaintManager->DrawIndexedGlyphCentered(dc, rcFocus, *CExtPaintManager::g_StockGlyphs[nGlyph], arrColors);
  }
  if (!rcIcon.IsRectEmpty()) {
    CExtCmdIcon* pIcon = self.GetIcon();
    if (pIcon != NULL && pIcon->IsEmpty()) pIcon = NULL;
    PaintIcon(pIcon, rcIcon, EXT_GRID_CELL_PAINT_ARGS);
  }
  if (!rcCheck.IsRectEmpty()) PaintCheckMark(rcCheck, EXT_GRID_CELL_PAINT_ARGS);
  const struct {
    const CRect* prc;
    INT nType;
    DWORD dwPressed;
  } kButtons[] = {{&rcEllipsis, 0, __EGCS_PRESSED_ELLIPSIS},
                  {&rcDrop, 1, __EGCS_PRESSED_DROPDOWN},
                  {&rcUp, 2, __EGCS_PRESSED_UP},
                  {&rcDown, 3, __EGCS_PRESSED_DOWN}};
  for (const auto& button : kButtons) {
    if (button.prc->IsRectEmpty()) continue;
    PaintButton(*button.prc, button.nType, (dwStyle & button.dwPressed) != 0, IsButtonEnabled(button.nType),
                EXT_GRID_CELL_PAINT_ARGS);
  }
  if (!rcSort.IsRectEmpty() && (rcIcon.IsRectEmpty() || rcSort.left >= rcIcon.left))
    PaintSortArrow(rcSort, EXT_GRID_CELL_PAINT_ARGS);
  if ((dwStyleEx & __EGCS_EX_UNDEFINED_ROLE) == 0) PaintText(rcText, EXT_GRID_CELL_PAINT_ARGS);
#undef EXT_GRID_CELL_PAINT_ARGS
}

void CExtGridCell::PaintText(const RECT& rcCellText, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                             LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                             const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcVisibleRange,
                             DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const {
  if (!dc.RectVisible(&rcCellText)) return;
  bool bDeleteFont = false;
  const HFONT hFont = QueryCellFont(wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                    dwAreaFlags, bDeleteFont, dwHelperPaintFlags);
  const HDC hDC = dc.GetSafeHdc();
  {
    CExtDcSelectScope font(hDC, hFont);
    if (!::IsRectEmpty(&rcCellText) &&
        !wndGrid.OnPaintCellTextHook(false, *this, rcCellText, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                     nColType, nRowType, rcCellExtra, rcCell, rcVisibleRange, dwAreaFlags,
                                     dwHelperPaintFlags)) {
      const UINT nFormat =
          QueryDrawTextFlags(nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType, dwAreaFlags);
      CString strText;
      if (IsOuter(dwAreaFlags) && (GetStyle() & __EGCS_HDR_ROW_COLUMN_NUMBER) != 0 &&
          (nColType != 0 || nRowType != 0)) {
        FormatOuterCellNumber(strText, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                              dwAreaFlags);
      } else {
        LPCSTR pText = GetTextBuffer();
        if (pText != NULL && *pText != '\0')
          strText = pText;
        else
          GetText(strText);
      }
      const COLORREF clrOld = dc.GetTextColor();
      if (!strText.IsEmpty()) {
        const COLORREF clr = QueryTextColor(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                            nRowType, dwAreaFlags, dwHelperPaintFlags);
        if (clr != COLORREF(-1)) dc.SetTextColor(clr);
        CExtDcBkModeScope mode(hDC, TRANSPARENT);
        CRect rc = rcCellText;
        if ((nFormat & DT_NOCLIP) != 0) {
          dc.DrawText(strText, strText.GetLength(), &rc, nFormat);
        } else {
          // The platform may set a text's last glyph a pixel or two past the
          // width it measured ("1,234.50" lost the right stroke of its 0 at
          // the text rectangle's edge): the text may use two pixels of the
          // margin beside it, never more than its cell (where it is painted
          // in its cell: a tip paints it elsewhere).
          CRect rcClip(rcCellText.left - 2, rcCellText.top, rcCellText.right + 2, rcCellText.bottom);
          const CRect rcOwner(rcCell);
          if ((rcOwner & CRect(rcCellText)) == CRect(rcCellText)) rcClip &= rcOwner;
          CExtDcClipScope clip(hDC);
          dc.IntersectClipRect(&rcClip);
          dc.DrawText(strText, strText.GetLength(), &rc, nFormat | DT_NOCLIP);
        }
      }
      wndGrid.OnPaintCellTextHook(true, *this, rcCellText, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                  nColType, nRowType, rcCellExtra, rcCell, rcVisibleRange, dwAreaFlags,
                                  dwHelperPaintFlags);
      dc.SetTextColor(clrOld);
    }
  }
  if (bDeleteFont && hFont != NULL) ::DeleteObject(hFont);
}

bool CExtGridCell::PaintIcon(CExtCmdIcon* pIcon, const RECT& rcIcon, const CExtGridWnd&, CDC& dc, LONG, LONG, LONG,
                             LONG, INT, INT, const RECT&, const RECT&, const RECT&, DWORD, DWORD) const {
  if (pIcon == NULL || pIcon->IsEmpty() || !dc.RectVisible(&rcIcon)) return false;
  pIcon->PaintState(g_PaintManager.GetManager(), dc.GetSafeHdc(), rcIcon.left, rcIcon.top);
  return true;
}

CSize CExtGridCell::MeasureCheckMark(const CExtGridWnd& wndGrid, CDC& dc, LONG, LONG, LONG, LONG, INT, INT, DWORD,
                                     DWORD) const {
  const DWORD dwStyle = GetStyle(), dwStyleEx = GetStyleEx();
  if ((dwStyle & __EGCS_CHECK_MASK) == 0) return CSize(0, 0);
  CExtPaintManager::CHECK_RADIO_DRAW_INFO info;
  info.m_pSource = &Mutable(wndGrid);
  info.m_nGlyphState = CheckGlyphState(dwStyle, dwStyleEx);
  return IsRadio(dwStyle, dwStyleEx) ? g_PaintManager->CalcRadioBoxGlyphSize(dc, info)
                                     : g_PaintManager->CalcCheckBoxGlyphSize(dc, info);
}

bool CExtGridCell::PaintCheckMark(const RECT& rcCheck, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                                  LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                  const RECT&, const RECT& rcCell, const RECT&, DWORD dwAreaFlags,
                                  DWORD dwHelperPaintFlags) const {
  const DWORD dwStyle = GetStyle(), dwStyleEx = GetStyleEx();
  if ((dwStyle & __EGCS_CHECK_MASK) == 0 || !dc.RectVisible(&rcCheck)) return false;
  const CSize size = MeasureCheckMark(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                      dwAreaFlags, dwHelperPaintFlags);
  CExtPaintManager::CHECK_RADIO_DRAW_INFO info;
  info.m_pSource = &Mutable(wndGrid);
  info.m_rcItem = rcCell;
  info.m_rcGlyph = CRect(rcCheck.left, rcCheck.top, rcCheck.left + size.cx, rcCheck.top + size.cy);
  info.m_nGlyphState = CheckGlyphState(dwStyle, dwStyleEx);
  info.m_bEnabled = (dwStyle & __EGCS_READ_ONLY) == 0;
  if (IsRadio(dwStyle, dwStyleEx))
    g_PaintManager->DrawRadioBoxGlyph(dc, info);
  else
    g_PaintManager->DrawCheckBoxGlyph(dc, info);
  return true;
}

bool CExtGridCell::PaintSortArrow(const RECT& rcSortArrow, const CExtGridWnd& wndGrid, CDC& dc, LONG, LONG, LONG,
                                  LONG, INT nColType, INT nRowType, const RECT&, const RECT&, const RECT&,
                                  DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const {
  const DWORD dwStyle = GetStyle();
  if (!dc.RectVisible(&rcSortArrow) || (dwHelperPaintFlags & HT::BG_FRAMED) != 0 ||
      (nColType == 0 && nRowType == 0) || (dwStyle & __EGCS_SORT_ARROW) == 0 ||
      ((GetStyleEx() & __EGCS_EX_NO_SORT_ARROW) != 0 && IsOuter(dwAreaFlags)))
    return false;
  CExtGridWnd& grid = Mutable(wndGrid);
  const COLORREF arrColors[4] = {0, grid.GetItemColor(COLOR_BTNSHADOW), grid.GetItemColor(COLOR_BTNHIGHLIGHT),
                                 grid.GetItemColor(COLOR_3DDKSHADOW)};
  const bool bTurned = nColType != 0;
  const bool bAscending = (dwStyle & __EGCS_SORT_DESCENDING) == 0;
  if ((wndGrid.GetScrollItemWndStyleEx() & CExtGridBaseWnd::GRID_EX_PAINTER_COLORS) != 0 &&
      g_PaintManager->DrawSortArrow(dc, rcSortArrow, bTurned, bAscending, arrColors, const_cast<CExtGridCell*>(this)))
    return true;
  UINT nGlyph;
  if (!bTurned)
    nGlyph = bAscending ? CExtPaintManager::STOCK_GLYPH_SORT_ARROW_UP : CExtPaintManager::STOCK_GLYPH_SORT_ARROW_DOWN;
  else
    nGlyph =
        bAscending ? CExtPaintManager::STOCK_GLYPH_SORT_ARROW_LEFT : CExtPaintManager::STOCK_GLYPH_SORT_ARROW_RIGHT;
  // The system's colours, made to read on the header's face as the painter's own arrow does.
  COLORREF arrReadable[4];
  CExtPaintManager::ReadableSortArrowColors(arrColors, grid.GetItemColor(COLOR_3DFACE), arrReadable);
  g_PaintManager->DrawIndexedGlyphCentered(dc, rcSortArrow, *CExtPaintManager::g_StockGlyphs[nGlyph], arrReadable);
  return true;
}

void CExtGridCell::OnHoverChange(CExtGridWnd&, const CExtGridHitTestInfo&, bool, bool) {}
