// Grids and report grids in the Office 2007 looks: cell buttons, sort
// arrows, cell backgrounds with their header lines, report column headers,
// the report group-by area and the header text colours. Every variant shares
// these bodies; they differ only in m_clrGrid. A false answer or -1 lets the
// caller paint its classic look.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/treegrid/CExtReportGridColumn.h"

namespace {

// Entries of m_clrGrid.
enum : INT {
  kGridOuterTop = 0,
  kGridOuterBottom = 1,
  kGridLines = 2,
  kGridHeaderSeparator = 3,
  kGridSortArrow = 4,
  kGridHeaderText = 5,
  kReportHeaderTop = 6,
  kReportHeaderBottom = 7,
  kReportHeaderFrame = 8,
  kReportHeaderSeparator = 9,
  kReportSortArrow = 10,
  kReportHeaderText = 11,
  kReportGroupAreaFill = 12,
  kReportGroupAreaText = 13,
};

const DWORD kHeaderHighlighted = 0x80;
const LONG kSeparatorInset = 3;
const LONG kGroupAreaTextInset = 5;

// The glyph of each cell-button type, in the interface's type order.
const UINT kGridButtonGlyphs[] = {
    CExtPaintManager::STOCK_GLYPH_ELLIPSIS,
    CExtPaintManager::STOCK_GLYPH_ARROW_DOWN,
    CExtPaintManager::STOCK_GLYPH_SMALL_ARROW_UP,
    CExtPaintManager::STOCK_GLYPH_SMALL_ARROW_DOWN,
};

void FillTopToBottom(CDC& dc, const RECT& rc, COLORREF clrTop, COLORREF clrBottom) {
  if (::IsRectEmpty(&rc)) return;
  CExtPaintManager::FillGradientRect(dc, rc, clrBottom, clrTop, true);
}

// A one-pixel vertical separator at the right edge, 3 pixels shorter than
// the rectangle at both ends; nothing when that leaves no pixel.
void DrawRightSeparator(CDC& dc, const RECT& rc, COLORREF clr) {
  const CRect rcLine(rc.right - 1, rc.top + kSeparatorInset, rc.right,
                     rc.bottom - kSeparatorInset);
  if (rcLine.top < rcLine.bottom)
    CExtPaintManagerOffice2007_Impl::FillSolid(dc, rcLine, clr);
}

}  // namespace

// Cell buttons and sort arrows ------------------------------------------------------

// clrLight is the shade a disabled glyph casts, clrShadow a disabled glyph's
// ink, clrGlyph an enabled glyph's ink.
bool CExtPaintManagerOffice2007_Impl::DrawGridButton(CDC& dc, const RECT& rcButton,
                                                     INT nButtonType, bool bPressed,
                                                     bool bEnabled, COLORREF /*clrFace*/,
                                                     COLORREF clrLight, COLORREF clrShadow,
                                                     COLORREF /*clrBackground*/,
                                                     COLORREF clrGlyph, CObject* pOwner,
                                                     LPARAM lParam) {
  if (pOwner == NULL) return false;
  PUSH_BUTTON_DRAW_INFO info;
  info.Init(pOwner, true, rcButton, _T(""), NULL, false, false, bPressed, false, bEnabled,
            true, false, false, 0, NULL, false, 0, true);
  info.m_lParam = lParam;
  DrawPushButton(dc, info);
  if (nButtonType < 0 || nButtonType >= INT(sizeof(kGridButtonGlyphs) / sizeof(UINT)))
    return true;
  const INDEXED_GLYPH& glyph = *g_StockGlyphs[kGridButtonGlyphs[nButtonType]];
  if (bEnabled) {
    const COLORREF arrColors[2] = {0, clrGlyph};
    DrawIndexedGlyphCentered(dc, rcButton, glyph, arrColors);
  } else {
    const COLORREF arrShade[2] = {0, clrLight};
    const COLORREF arrInk[2] = {0, clrShadow};
    CRect rcShade = rcButton;
    rcShade.OffsetRect(1, 1);
    DrawIndexedGlyphCentered(dc, rcShade, glyph, arrShade);
    DrawIndexedGlyphCentered(dc, rcButton, glyph, arrInk);
  }
  return true;
}

// The caller's colours are not used. A report column or report grid owner
// gets the report arrow, which is never turned.
bool CExtPaintManagerOffice2007_Impl::DrawSortArrow(CDC& dc, const RECT& rc, bool bTurned,
                                                    bool bAscending,
                                                    const COLORREF* /*pColors*/,
                                                    CObject* pOwner, LPARAM /*lParam*/) {
  const bool bReport = pOwner != NULL && (pOwner->IsKindOf(RUNTIME_CLASS(CExtReportGridColumn)) ||
                                          pOwner->IsKindOf(RUNTIME_CLASS(CExtReportGridWnd)));
  UINT nGlyph;
  if (bReport || !bTurned)
    nGlyph = bAscending ? STOCK_GLYPH_WIDE_ARROW_UP : STOCK_GLYPH_WIDE_ARROW_DOWN;
  else  // turned: the down triangle points left, the up triangle right
    nGlyph = bAscending ? STOCK_GLYPH_TALL_ARROW_LEFT : STOCK_GLYPH_TALL_ARROW_RIGHT;
  const COLORREF arrColors[2] = {0, m_clrGrid[bReport ? kReportSortArrow : kGridSortArrow]};
  DrawIndexedGlyphCentered(dc, rc, *g_StockGlyphs[nGlyph], arrColors);
  return true;
}

bool CExtPaintManagerOffice2007_Impl::DrawReportSortArrow(CDC& dc, const RECT& rc, bool bAscending,
                                                          CExtReportGridColumn* pColumn, LPARAM lParam) {
  return DrawSortArrow(dc, rc, false, bAscending, NULL, pColumn, lParam);
}

// Cell backgrounds -------------------------------------------------------------------

bool CExtPaintManagerOffice2007_Impl::DrawGridBackground(CDC& dc, const RECT& rc,
                                                         LONG nColNo, LONG nRowNo,
                                                         INT nColType, INT nRowType,
                                                         DWORD dwAreaFlags, DWORD dwPaintFlags,
                                                         CObject* pGrid, LPARAM /*lParam*/) {
  typedef CExtGridHitTestInfo HT;
  if (pGrid == NULL || !pGrid->IsKindOf(RUNTIME_CLASS(CExtGridWnd))) return false;
  CExtGridWnd* pGridWnd = static_cast<CExtGridWnd*>(pGrid);
  const DWORD dwFlags = dwPaintFlags;
  const bool bSelected = (dwFlags & HT::BG_PRESSED) != 0;
  const CRect rcCell = rc;

  COLORREF clrOwn = COLORREF(-1);
  // The hook is asked about a cell, so positions without one have no colour.
  if (nColNo >= 0 && nRowNo >= 0) {
    const CExtGridCell* pCell = pGridWnd->GetCell(nColNo, nRowNo, nColType, nRowType, NULL, true, true);
    if (pCell != NULL)
      clrOwn = pGridWnd->OnQueryCellBackColorHook(*pCell, dc, nColNo, nRowNo, nColNo, nRowNo, nColType, nRowType,
                                                  dwAreaFlags, dwFlags);
  }
  const bool bOwnColor = clrOwn != COLORREF(-1);
  if (bOwnColor && !bSelected)
    FillSolid(dc, rcCell, clrOwn);
  else
    FillTopToBottom(dc, rcCell, m_clrGrid[kGridOuterTop], m_clrGrid[kGridOuterBottom]);

  if (bOwnColor) {
    FillSolid(dc, rcCell, clrOwn);
  } else if (bSelected) {
    CRect rcFill = rcCell;
    if ((dwFlags & HT::BG_SELECTED_GAP_RIGHT) != 0) --rcFill.right;
    if ((dwFlags & HT::BG_SELECTED_GAP_BOTTOM) != 0) --rcFill.bottom;
    FillSolid(dc, rcFill, pGridWnd->GetItemColor(COLOR_3DDKSHADOW));
  } else {
    const DWORD arrLevels[3] = {HT::BG_HIGHLIGHT_1, HT::BG_HIGHLIGHT_2, HT::BG_HIGHLIGHT_3};
    for (INT i = 0; i < 3; ++i) {
      if ((dwFlags & arrLevels[i]) == 0) continue;
      if (CBrush* pBrush = pGridWnd->GetItemBrush(-1 - i))
        ::FillRect(dc.GetSafeHdc(), &rcCell, HBRUSH(pBrush->GetSafeHandle()));
      break;
    }
  }

  const COLORREF clrLine = m_clrGrid[kGridLines];
  if ((dwFlags & HT::BG_FRAMED) != 0) {
    FrameSolid(dc, rcCell, clrLine);
    return true;
  }
  const CRect rcTop(rcCell.left, rcCell.top, rcCell.right, rcCell.top + 1);
  const CRect rcBottom(rcCell.left, rcCell.bottom - 1, rcCell.right, rcCell.bottom);
  const CRect rcLeft(rcCell.left, rcCell.top, rcCell.left + 1, rcCell.bottom);
  const CRect rcRight(rcCell.right - 1, rcCell.top, rcCell.right, rcCell.bottom);
  const UINT nOuter = UINT(dwAreaFlags & HT::AREA_MASK);
  if (nColNo < 0 && nRowNo < 0) {
    switch (nOuter) {
      case HT::OUTER_TOP:
      case HT::OUTER_BOTTOM:
        FillSolid(dc, rcTop, clrLine);
        FillSolid(dc, rcBottom, clrLine);
        break;
      case HT::OUTER_LEFT:
      case HT::OUTER_RIGHT:
        FillSolid(dc, rcLeft, clrLine);
        FillSolid(dc, rcRight, clrLine);
        break;
      case HT::OUTER_TOP_LEFT:
      case HT::OUTER_BOTTOM_LEFT:
      case HT::OUTER_TOP_RIGHT:
      case HT::OUTER_BOTTOM_RIGHT:
        FrameSolid(dc, rcCell, clrLine);
        break;
      default:
        break;
    }
  } else if (nColNo >= 0 && nRowNo >= 0) {
    switch (nOuter) {
      case HT::OUTER_TOP:
      case HT::OUTER_BOTTOM:
        DrawRightSeparator(dc, rcCell, m_clrGrid[kGridHeaderSeparator]);
        if (nRowNo == 0) FillSolid(dc, rcTop, clrLine);
        FillSolid(dc, rcBottom, clrLine);
        break;
      case HT::OUTER_LEFT:
      case HT::OUTER_RIGHT: {
        const LONG nCount = nOuter == HT::OUTER_LEFT ? pGridWnd->GetColumnCount()
                                                     : pGridWnd->GetRowCount();
        if (nCount == nColNo + 1)
          FillSolid(dc, rcRight, clrLine);
        else
          DrawRightSeparator(dc, rcCell, m_clrGrid[kGridHeaderSeparator]);
        FillSolid(dc, rcBottom, clrLine);
        if (nColNo == 0) FillSolid(dc, rcLeft, clrLine);
        break;
      }
      default:
        break;
    }
  }
  return true;
}

COLORREF CExtPaintManagerOffice2007_Impl::GetGridHeaderTextColor(CObject* pHelperSrc,
                                                                 DWORD dwFlags) {
  if (pHelperSrc == NULL || !pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtGridCellHeader)))
    return COLORREF(-1);
  return (dwFlags & kHeaderHighlighted) != 0 ? ColorByIndex(COLOR_HIGHLIGHTTEXT, pHelperSrc)
                                              : m_clrGrid[kGridHeaderText];
}

// Report grid ----------------------------------------------------------------------------

bool CExtPaintManagerOffice2007_Impl::DrawReportColumnHeader(CDC& dc, const RECT& rc,
                                                             CObject* pColumn,
                                                             LPARAM /*lParam*/) {
  CRect rcFill = rc;
  rcFill.DeflateRect(1, 1);
  FillTopToBottom(dc, rcFill, m_clrGrid[kReportHeaderTop], m_clrGrid[kReportHeaderBottom]);
  if (pColumn == NULL) return true;
  if (pColumn->IsKindOf(RUNTIME_CLASS(CExtReportGridColumn))) {
    FrameSolid(dc, rc, m_clrGrid[kReportHeaderFrame]);
  } else if (pColumn->IsKindOf(RUNTIME_CLASS(CExtReportGridWnd))) {
    if (static_cast<CExtReportGridWnd*>(pColumn)->IsHeaderFramed())
      FrameSolid(dc, rc, m_clrGrid[kReportHeaderFrame]);
    else
      DrawRightSeparator(dc, rc, m_clrGrid[kReportHeaderSeparator]);
  }
  return true;
}

// lParam: the prompt text (LPCTSTR), or 0.
bool CExtPaintManagerOffice2007_Impl::DrawReportGroupArea(CDC& dc, const RECT& rc,
                                                          CObject* /*pReport*/,
                                                          LPARAM lParam) {
  FillSolid(dc, rc, m_clrGrid[kReportGroupAreaFill]);
  const LPCTSTR lpszPrompt = reinterpret_cast<LPCTSTR>(lParam);
  if (lpszPrompt == NULL || lpszPrompt[0] == '\0') return true;
  CRect rcText = rc;
  rcText.DeflateRect(kGroupAreaTextInset, kGroupAreaTextInset, 0, kGroupAreaTextInset);
  CExtDcBkModeScope mode(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope color(dc.GetSafeHdc(), m_clrGrid[kReportGroupAreaText]);
  dc.DrawText(lpszPrompt, -1, &rcText, DT_SINGLELINE | DT_NOCLIP);
  return true;
}

COLORREF CExtPaintManagerOffice2007_Impl::GetReportColumnTextColor(CObject* pHelperSrc,
                                                                   DWORD dwFlags) {
  if (pHelperSrc == NULL || !pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtReportGridColumn)))
    return COLORREF(-1);
  return (dwFlags & kHeaderHighlighted) != 0 ? ColorByIndex(COLOR_HIGHLIGHTTEXT, pHelperSrc)
                                              : m_clrGrid[kReportHeaderText];
}

// Grid lines and shading ---------------------------------------------------------------

COLORREF CExtPaintManagerOffice2007_Impl::GetGridLineColor(CObject* /*pHelperSrc*/,
                                                           LPARAM /*lParam*/) {
  return m_clrGridLines;
}

double CExtPaintManagerOffice2007_Impl::GetShadeFactor(CObject* /*pHelperSrc*/,
                                                       LPARAM /*lParam*/) {
  return m_lfShadeFactor;
}
