// Cell measuring (best fit) and hit refinement to the cell's parts, on the
// layout painting uses.

#include "uilib/grid/CExtGridCell.h"

#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtDcScopes.h"

#include <algorithm>

namespace {

typedef CExtGridHitTestInfo HT;

CExtGridWnd& Mutable(const CExtGridWnd& wndGrid) { return const_cast<CExtGridWnd&>(wndGrid); }

CSize CalcTextSize(CDC& dc, const CString& strText, UINT nFormat, const CRect& rcStart) {
  CRect rc = rcStart;
  if (strText.IsEmpty()) return CSize(0, 0);
  dc.DrawText(strText, strText.GetLength(), &rc, nFormat);
  return rc.Size();
}

// The text buffer when not empty, else GetText.
void TextToMeasure(const CExtGridCell& cell, CString& strText) {
  LPCSTR pText = cell.GetTextBuffer();
  if (pText != NULL && *pText != '\0')
    strText = pText;
  else
    cell.GetText(strText);
}

}  // namespace

CSize CExtGridCell::MeasureTextSize(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                    LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT&, const RECT&,
                                    const RECT&, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const {
  CExtGridWnd& grid = Mutable(wndGrid);
  bool bDeleteFont = false;
  HFONT hFont = QueryCellFont(wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType, dwAreaFlags,
                              bDeleteFont, dwHelperPaintFlags);
  HGDIOBJ hSelect = hFont;
  if (hSelect == NULL) {
    CFont* pFont = grid.GetDefaultFont();
    if (pFont != NULL) hSelect = pFont->GetSafeHandle();
  }
  CSize sizeText(0, 0), sizeSample(0, 0);
  {
    CExtDcSelectScope font(dc.GetSafeHdc(), hSelect);
    CRect rcCalc(0, 0, 0, 0);
    UINT nFormat = DT_CALCRECT | DT_SINGLELINE;
    if ((GetStyleEx() & __EGCS_EX_WRAP_TEXT) != 0) {
      rcCalc.right = grid.GetColumnExtent(nColNo, NULL, NULL);
      rcCalc.bottom = grid.GetRowExtent(nRowNo, NULL, NULL);
      nFormat = DT_CALCRECT | DT_WORDBREAK;
    }
    CString strText;
    if ((dwAreaFlags & HT::AREA_OUTER) != 0 && (GetStyle() & __EGCS_HDR_ROW_COLUMN_NUMBER) != 0 &&
        (nColType != 0 || nRowType != 0))
      FormatOuterCellNumber(strText, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                            dwAreaFlags);
    else
      TextToMeasure(*this, strText);
    sizeText = CalcTextSize(dc, strText, nFormat, rcCalc);
    sizeSample = CalcTextSize(dc, GetSampleText(), nFormat, rcCalc);
  }
  if (bDeleteFont && hFont != NULL) ::DeleteObject(hFont);
  return CSize(sizeText.cx, std::max(sizeText.cy, sizeSample.cy));
}

CSize CExtGridCell::MeasureContentSize(CSize& sizeContent, const CExtGridWnd* pWndGrid, CDC& dc) const {
  if (pWndGrid != NULL && pWndGrid->GetSafeHwnd() == NULL) pWndGrid = NULL;
  CExtGridCell& self = *const_cast<CExtGridCell*>(this);
  const DWORD dwStyle = GetStyle(), dwStyleEx = GetStyleEx();
  // Icon
  const CSize sizeIcon = self.GetIconSize();
  const INT cxIcon = sizeIcon.cx > 0 ? sizeIcon.cx + 2 : 0;
  // Text and the sample line
  CSize sizeText(0, 0);
  {
    bool bDeleteFont = false;
    HFONT hFont = NULL;
    HGDIOBJ hSelect = NULL;
    if (pWndGrid != NULL) {
      hFont = QueryCellFont(*pWndGrid, 0, 0, 0, 0, 0, 0, 0, bDeleteFont, 0);
      hSelect = hFont;
      if (hSelect == NULL) {
        CFont* pFont = Mutable(*pWndGrid).GetDefaultFont();
        if (pFont != NULL) hSelect = pFont->GetSafeHandle();
      }
    }
    // A cell measured without a grid keeps a single line: it has no extent to wrap in.
    const bool bWrap = pWndGrid != NULL && (dwStyleEx & __EGCS_EX_WRAP_TEXT) != 0;
    const CRect rcCalc = bWrap ? CRect(0, 0, 24000, 100) : CRect(0, 0, 0, 0);
    const UINT nFormat = bWrap ? DT_CALCRECT | DT_WORDBREAK : DT_CALCRECT | DT_SINGLELINE;
    CString strText;
    TextToMeasure(*this, strText);
    {
      CExtDcSelectScope font(dc.GetSafeHdc(), hSelect);
      const CSize sizeOwn = CalcTextSize(dc, strText, nFormat, rcCalc);
      const CSize sizeSample = CalcTextSize(dc, GetSampleText(), nFormat, rcCalc);
      sizeText.cy = std::max(sizeOwn.cy, sizeSample.cy);
      sizeText.cx = sizeOwn.cx + 4;
      if (pWndGrid != NULL) {
        const CRect rcMargins = QueryTextMargins(*pWndGrid, dc, 0, 0, 0, 0, 0, 0, 0, 0);
        sizeText.cx += rcMargins.left + rcMargins.right;
        sizeText.cy += rcMargins.top + rcMargins.bottom;
      } else if (sizeIcon.cx > 0) {
        sizeText.cx = sizeOwn.cx + 8;
      }
    }
    if (bDeleteFont && hFont != NULL) ::DeleteObject(hFont);
  }
  // Buttons
  INT cxButtons = 0, cyButtons = 0;
  if ((dwStyle & (__EGCS_BUTTON_ELLIPSIS | __EGCS_BUTTON_DROPDOWN | __EGCS_BUTTON_UPDOWN)) != 0 &&
      (pWndGrid == NULL || (pWndGrid->GetBehaviorStyle() & CExtGridWnd::GRID_BSE_BUTTONS_PERSISTENT) != 0)) {
    const INT n = ::GetSystemMetrics(SM_CXVSCROLL);
    for (DWORD dwBit : {DWORD(__EGCS_BUTTON_ELLIPSIS), DWORD(__EGCS_BUTTON_DROPDOWN), DWORD(__EGCS_BUTTON_UPDOWN)})
      if ((dwStyle & dwBit) != 0) cxButtons += n;
    cyButtons = n;
  }
  // Check mark
  CSize sizeCheck(0, 0);
  if ((dwStyle & __EGCS_CHECK_MASK) != 0)
    sizeCheck = pWndGrid == NULL ? CSize(13, 13) : MeasureCheckMark(*pWndGrid, dc, 0, 0, 0, 0, 0, 0, 0, 0);
  // Sort and focus arrows
  const INT cxSort = (dwStyle & __EGCS_SORT_ARROW) != 0 ? 14 : 0;
  const INT cxFocus =
      (dwStyle & (__EGCS_HDR_FOCUS_ARROW_RESERVE_SPACE | __EGCS_HDR_FOCUS_ARROW_DISPLAY)) != 0 ? 12 : 0;
  sizeContent.cx = cxIcon + cxSort + cxFocus + sizeCheck.cx + cxButtons + sizeText.cx;
  sizeContent.cy = std::max({LONG(sizeIcon.cy), LONG(sizeText.cy), LONG(cyButtons), LONG(sizeCheck.cy),
                             LONG(cxSort > 0 ? 14 : 0), LONG(cxFocus > 0 ? 12 : 0)});
  return sizeContent;
}

INT CExtGridCell::MeasureContentExtent(const CExtGridWnd* pWndGrid, CDC& dc, bool bWidth) const {
  CSize size(0, 0);
  MeasureContentSize(size, pWndGrid, dc);
  return bWidth ? size.cx : size.cy;
}

CSize CExtGridCell::MeasureContentInGrid(const CExtGridWnd* pWndGrid) const {
  CSize size(0, 0);
  HWND hWnd = pWndGrid != NULL ? pWndGrid->GetSafeHwnd() : NULL;
  const HDC hDC = ::GetDC(hWnd);
  if (hDC == NULL) return size;
  {
    CDC dc;
    dc.Attach(hDC);
    MeasureContentSize(size, hWnd != NULL ? pWndGrid : NULL, dc);
    dc.Detach();
  }
  ::ReleaseDC(hWnd, hDC);
  return size;
}

// Hit refinement ------------------------------------------------------------------------------------

void CExtGridCell::RefineHitTest(const CExtGridWnd& wndGrid, CExtGridHitTestInfo& htInfo) const {
  if (htInfo.m_rcCell.Width() < 0 || htInfo.m_rcCell.Height() < 0) return;
  const INT nColType = htInfo.GetColumnType(), nRowType = htInfo.GetRowType();
  const LONG nColNo = htInfo.m_nColNo, nRowNo = htInfo.m_nRowNo;
  const DWORD dwAreaFlags = htInfo.m_dwAreaFlags & HT::AREA_MASK;
  const DWORD E = wndGrid.GetScrollItemWndStyleEx();
  const bool bOuter = (dwAreaFlags & HT::AREA_OUTER) != 0;
  // The paint flags the walk gives this cell while it is hovered.
  DWORD dwPaintFlags = 0;
  const CPoint ptFocus = wndGrid.GetFocusedCell();
  if (bOuter && !htInfo.IsCorner()) {
    if ((E & CExtGridBaseWnd::GRID_EX_HOVER_OUTER) != 0 && (E & CExtGridBaseWnd::GRID_EX_HL_HOVER_OUTER) != 0)
      dwPaintFlags |= HT::BG_HIGHLIGHT_1;
    if (nRowType != 0) {
      if ((E & CExtGridBaseWnd::GRID_EX_SEL_COLUMN_OUTER) != 0 && wndGrid.IsCellSelected(nColNo, -1))
        dwPaintFlags |= HT::BG_SELECTED_IN_COLUMN;
      if ((E & CExtGridBaseWnd::GRID_EX_FOCUS_COLUMN_OUTER) != 0 && nColNo == ptFocus.x)
        dwPaintFlags |= HT::BG_FOCUS_COLUMN;
    } else {
      if ((E & CExtGridBaseWnd::GRID_EX_SEL_ROW_OUTER) != 0 && wndGrid.IsCellSelected(-1, nRowNo))
        dwPaintFlags |= HT::BG_SELECTED_IN_ROW;
      if ((E & CExtGridBaseWnd::GRID_EX_FOCUS_ROW_OUTER) != 0 && nRowNo == ptFocus.y)
        dwPaintFlags |= HT::BG_FOCUS_ROW;
    }
  } else if (!bOuter) {
    if ((E & CExtGridBaseWnd::GRID_EX_HOVER_INNER) != 0 && (E & CExtGridBaseWnd::GRID_EX_HL_HOVER_INNER) != 0)
      dwPaintFlags |= HT::BG_HIGHLIGHT_1;
    if ((E & CExtGridBaseWnd::GRID_EX_SEL_COLUMN_INNER) != 0 && wndGrid.IsCellSelected(nColNo, -1))
      dwPaintFlags |= HT::BG_SELECTED_IN_COLUMN;
    if ((E & CExtGridBaseWnd::GRID_EX_SEL_ROW_INNER) != 0 && wndGrid.IsCellSelected(-1, nRowNo))
      dwPaintFlags |= HT::BG_SELECTED_IN_ROW;
    if ((E & CExtGridBaseWnd::GRID_EX_FOCUS_COLUMN_INNER) != 0 && nColNo == ptFocus.x)
      dwPaintFlags |= HT::BG_FOCUS_COLUMN;
    if ((E & CExtGridBaseWnd::GRID_EX_FOCUS_ROW_INNER) != 0 && nRowNo == ptFocus.y) dwPaintFlags |= HT::BG_FOCUS_ROW;
  }
  if (wndGrid.GetSafeHwnd() != NULL && ::GetFocus() == wndGrid.GetSafeHwnd()) dwPaintFlags |= HT::BG_HAS_FOCUS;

  const HWND hWnd = wndGrid.GetSafeHwnd();
  const HDC hDC = ::GetDC(hWnd);
  if (hDC == NULL) return;
  CRect rcRest = htInfo.m_rcCell, rcText, rcFocus, rcIcon, rcCheck, rcSort, rcUp, rcDown, rcDrop, rcEllipsis;
  {
    CDC dc;
    dc.Attach(hDC);
    CExtGridCell& self = *const_cast<CExtGridCell*>(this);
    const LONG vc = htInfo.m_nVisibleColNo, vr = htInfo.m_nVisibleRowNo;
    const CSize sizeIcon = self.GetIconSize();
    const CSize sizeFocus =
        MeasureFocusMarker(wndGrid, dc, vc, vr, nColNo, nRowNo, nColType, nRowType, dwAreaFlags, dwPaintFlags);
    const CSize sizeSort =
        MeasureSortArrow(wndGrid, dc, vc, vr, nColNo, nRowNo, nColType, nRowType, dwAreaFlags, dwPaintFlags);
    const CSize sizeCheck =
        MeasureCheckMark(wndGrid, dc, vc, vr, nColNo, nRowNo, nColType, nRowType, dwAreaFlags, dwPaintFlags);
    INT arrExtents[3];
    for (INT nType = 2; nType >= 0; --nType)
      arrExtents[nType] =
          QueryButtonExtent(nType, wndGrid, dc, vc, vr, nColNo, nRowNo, nColType, nRowType, dwAreaFlags, dwPaintFlags);
    INT nGlyph = -1;
    LayoutParts(GetStyle(), GetStyleEx(), rcRest, rcText, rcFocus, rcIcon, rcCheck, rcSort, rcUp, rcDown, rcDrop,
                rcEllipsis, sizeFocus, sizeIcon, sizeCheck, sizeSort, arrExtents[2], arrExtents[1], arrExtents[0],
                nGlyph, wndGrid, dc, vc, vr, nColNo, nRowNo, nColType, nRowType, dwAreaFlags, dwPaintFlags);
    dc.Detach();
  }
  ::ReleaseDC(hWnd, hDC);

  htInfo.m_dwAreaFlags &= ~DWORD(HT::PART_MASK);
  htInfo.m_nPartIndex = -1;
  htInfo.m_rcPart.SetRectEmpty();
  const struct {
    const CRect* prc;
    DWORD dwPart;
    INT nIndex;
  } kParts[] = {
      {&rcEllipsis, HT::PART_BUTTON, 0}, {&rcDrop, HT::PART_BUTTON, 1},  {&rcUp, HT::PART_BUTTON, 2},
      {&rcDown, HT::PART_BUTTON, 3},     {&rcSort, HT::PART_SORT_ARROW, -1}, {&rcCheck, HT::PART_CHECK, -1},
      {&rcIcon, HT::PART_ICON, -1},      {&rcFocus, HT::PART_FOCUS_ARROW, -1}, {&rcText, HT::PART_TEXT, -1},
      {&rcRest, HT::PART_CONTENT, -1},
  };
  for (const auto& part : kParts) {
    if (!part.prc->PtInRect(htInfo.m_ptClient)) continue;
    htInfo.m_dwAreaFlags |= part.dwPart;
    htInfo.m_nPartIndex = part.nIndex;
    htInfo.m_rcPart = *part.prc;
    return;
  }
}
