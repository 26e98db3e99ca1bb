// CExtPaintManagerNativeXP: the status bar ("STATUS"), sort arrows and the
// texts of grid and report headers, the report column header ("HEADER"),
// and the ribbon operations the look answers. Several of these do not ask
// whether themed drawing is possible; each says what it asks.

#include "uilib/painters_native/CExtPaintManagerNativeXP.h"

#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters_native/CExtPaintManagerNativeXPDetail.h"
#include "uilib/treegrid/CExtReportGridColumn.h"

using namespace native_detail;

namespace {

// Header-cell flag: the cell is highlighted (its column or row selected).
const DWORD kHeaderHighlighted = 0x80;
// Paint flags of a report column drawn hot: hovered, or its menu open.
const LPARAM kReportColumnHot = 0x001 | 0x200;

}  // namespace

// Status bar --------------------------------------------------------------------------------

bool CExtPaintManagerNativeXP::DrawStatusBarBackground(CDC& dc, const RECT& rcClient,
                                                       CExtStatusControlBar* pBar,
                                                       LPARAM /*lParam*/) {
  if (!IsThemed()) return false;
  ThemeScope theme(WindowOf(pBar), L"STATUS");
  theme.Draw(dc, 0, 0, rcClient);
  return true;
}

bool CExtPaintManagerNativeXP::DrawStatusBarPaneBorder(CDC& dc, const RECT& rcPane,
                                                       INT nPane,
                                                       CExtStatusControlBar* pBar,
                                                       LPARAM /*lParam*/) {
  if (!IsThemed()) return false;
  // The last pane carries the size gripper.
  const bool bLast = pBar != NULL && nPane == pBar->GetPaneCount() - 1;
  ThemeScope theme(WindowOf(pBar), L"STATUS");
  theme.Draw(dc, bLast ? SP_GRIPPERPANE : SP_PANE, 0, rcPane);
  return true;
}

// The style's status bar has no pane separators.
bool CExtPaintManagerNativeXP::DrawStatusBarPaneSeparator(
    CDC& /*dc*/, const RECT& /*rcSeparator*/, INT /*nPaneBefore*/, INT /*nPaneAfter*/,
    CExtStatusControlBar* /*pBar*/, LPARAM /*lParam*/) {
  return IsThemed();
}

// Grid and report headers ----------------------------------------------------------------------

// A solid shadow-coloured triangle whatever the style; the caller's colours
// are not used.
bool CExtPaintManagerNativeXP::DrawSortArrow(CDC& dc, const RECT& rc, bool bTurned,
                                             bool bAscending, const COLORREF* /*pColors*/,
                                             CObject* pOwner, LPARAM lParam) {
  // Turned, the down triangle points left and the up triangle right.
  const UINT nGlyph = !bTurned ? (bAscending ? STOCK_GLYPH_WIDE_ARROW_UP
                                             : STOCK_GLYPH_WIDE_ARROW_DOWN)
                               : (bAscending ? STOCK_GLYPH_TALL_ARROW_LEFT
                                             : STOCK_GLYPH_TALL_ARROW_RIGHT);
  // The shadow, darkened where it would not read on the face (unreadable pair).
  DrawGlyphCentered(*this, dc, rc, g_StockGlyphs[nGlyph],
                    CExtColorContrast::ReadableInk(ColorByIndex(COLOR_BTNSHADOW, pOwner, lParam),
                                                   ColorByIndex(COLOR_BTNFACE, pOwner, lParam)));
  return true;
}

bool CExtPaintManagerNativeXP::DrawReportSortArrow(CDC& dc, const RECT& rc, bool bAscending,
                                                   CExtReportGridColumn* pColumn, LPARAM lParam) {
  return DrawSortArrow(dc, rc, false, bAscending, NULL, pColumn, lParam);
}

COLORREF CExtPaintManagerNativeXP::GetGridHeaderTextColor(CObject* pHelperSrc,
                                                          DWORD dwFlags) {
  if (NATIVE_DOWNCAST(CExtGridCellHeader, pHelperSrc) == NULL) return COLORREF(-1);
  return ColorByIndex((dwFlags & kHeaderHighlighted) != 0 ? COLOR_HIGHLIGHTTEXT
                                                          : COLOR_BTNTEXT,
                      pHelperSrc);
}

COLORREF CExtPaintManagerNativeXP::GetReportColumnTextColor(CObject* pHelperSrc,
                                                            DWORD dwFlags) {
  if (NATIVE_DOWNCAST(CExtReportGridColumn, pHelperSrc) == NULL) return COLORREF(-1);
  return ColorByIndex((dwFlags & kHeaderHighlighted) != 0 ? COLOR_HIGHLIGHTTEXT
                                                          : COLOR_BTNTEXT,
                      pHelperSrc);
}

bool CExtPaintManagerNativeXP::DrawReportColumnHeader(CDC& dc, const RECT& rc,
                                                      CObject* pColumn, LPARAM lParam) {
  if (!IsThemed() || pColumn == NULL) return false;
  CExtReportGridColumn* pReportColumn = NATIVE_DOWNCAST(CExtReportGridColumn, pColumn);
  CExtReportGridWnd* pGrid = pReportColumn != NULL ? pReportColumn->GetReportGrid() : NULL;
  HWND hWnd = WindowOf(pColumn);
  if (hWnd == NULL) hWnd = pReportColumn != NULL ? WindowOf(pGrid) : ::GetDesktopWindow();
  if (hWnd == NULL) return false;
  // The handle stays cached: a grid draws its headers one after another.
  ThemeScope theme(hWnd, L"HEADER");
  if (!theme.IsOpen()) return false;
  theme.KeepCached();
  if (Themes().m_pfnDrawThemeBackground == NULL ||
      FAILED(theme.Draw(dc, HP_HEADERITEMRIGHT, HIS_NORMAL, rc)))
    return false;
  if (pReportColumn != NULL) {
    const bool bHot = (lParam & kReportColumnHot) != 0 ||
                      (pGrid != NULL && pGrid->IsHeaderHot());
    theme.Draw(dc, HP_HEADERITEM, bHot ? HIS_HOT : HIS_NORMAL, rc);
  }
  return true;
}

// Ribbon -----------------------------------------------------------------------------------------

void CExtPaintManagerNativeXP::GetRibbonPageMargins(RECT& rcMargins,
                                                    CObject* /*pHelperSrc*/,
                                                    LPARAM /*lParam*/) {
  const INT nScheme = GetVisualStyleColorScheme();
  ::SetRect(&rcMargins, 3, 3, 3, nScheme >= 1 && nScheme <= 3 ? 5 : 3);
}

// Drawn only while the application is themed; the base background is not
// drawn either otherwise.
void CExtPaintManagerNativeXP::DrawRibbonPageBackground(CDC& dc, const RECT& rc,
                                                        CObject* pPageWnd,
                                                        LPARAM /*lParam*/) {
  if (!dc.RectVisible(&rc)) return;
  const HWND hPage = WindowOf(pPageWnd);
  if (hPage != NULL) {
    const HWND hParent = ::GetParent(hPage);
    if (hParent != NULL &&
        NATIVE_DOWNCAST(CExtPopupMenuWnd, CWnd::FromHandle(hParent)) != NULL)
      return;
  }
  if (!Themes().IsAppThemedSafe()) return;
  ThemeScope theme(hPage != NULL ? ::GetDesktopWindow() : NULL, L"TAB");
  CRect rcPane = rc;
  rcPane.DeflateRect(2, 0);
  theme.Draw(dc, TABP_PANE, 0, rcPane);
}

void CExtPaintManagerNativeXP::DrawRibbonPageSeparator(CDC& dc, const RECT& rc,
                                                       CObject* pHelperSrc,
                                                       LPARAM /*lParam*/) {
  ThemeScope theme(WindowOf(pHelperSrc), L"REBAR");
  theme.Draw(dc, 0, 0, rc);
}

// A ribbon tab is a native tab item that opens downwards.
void CExtPaintManagerNativeXP::DrawRibbonTabButton(
    CDC& dc, CObject* /*pTabSource*/, bool bSelected, const RECT& rcTab, HFONT hFont,
    LPCTSTR lpszText, CExtCmdIcon* pIcon, CObject* pOwner, bool /*bHover*/,
    bool /*bPushed*/, bool /*bEnabled*/, COLORREF clrText, COLORREF clrTextHover,
    LPARAM lParam) {
  if (!dc.RectVisible(&rcTab)) return;
  if (clrText == COLORREF(-1)) clrText = ColorByIndex(COLOR_BTNTEXT);
  if (clrTextHover == COLORREF(-1)) clrTextHover = ColorByIndex(COLOR_BTNTEXT);
  CRect rcItem = rcTab;
  rcItem.DeflateRect(0, 2);
  const CRect rcText =
      MeasureTextRect(dc, hFont, lpszText != NULL ? lpszText : "", DT_SINGLELINE);
  DrawTabItem(dc, rcTab, true, true, bSelected, true, false, false, false, rcItem,
              rcText.Width(), rcText.Height(), hFont, lpszText, pIcon, pOwner, lParam,
              clrText, COLORREF(-1), COLORREF(-1), COLORREF(-1), clrTextHover);
}
