#include "uilib/pickers/CExtColorPaletteWnd.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "classlib/CException.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/painters/CExtPaintManager.h"

IMPLEMENT_DYNCREATE(CExtColorPaletteWnd, CExtScrollWnd)

const char* const CExtColorPaletteWnd::g_lpszClassName = "Vantrex-ColorPaletteWindow";

namespace {

// The painter's button shadow colour frames every swatch.
const INT kColorFrame = COLOR_BTNSHADOW;
// The painter's window background colour.
const INT kColorBackground = 1000;

}  // namespace

CExtColorPaletteWnd::CExtColorPaletteWnd()
    : m_nMinColumns(1),
      m_nMaxColumns(32767),
      m_bNoScrollBar(false),
      m_dwPaletteStyle(STYLE_DEFAULT),
      m_nPressedCell(CELL_NONE),
      m_nPressFlags(0),
      m_clrSelected(RGB(0, 0, 0)),
      m_clrHighlighted(RGB(255, 255, 255)),
      m_bStyleFromWindow(true),
      m_bCreating(false) {
  RegisterColorPaletteWndClass();
}

CExtColorPaletteWnd::~CExtColorPaletteWnd() {
  if (m_wndScrollBar.GetSafeHwnd() != NULL) m_wndScrollBar.DestroyWindow();
  if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.DestroyWindow();
}

bool CExtColorPaletteWnd::RegisterColorPaletteWndClass() {
  return ExtRegisterWndClass(g_lpszClassName, CS_DBLCLKS | CS_GLOBALCLASS);
}

// Geometry ------------------------------------------------------------------------------------

void CExtColorPaletteWnd::GetCellMetrics(CSize& sizeCell, CSize& sizeGap,
                                         CSize& sizeMargin) const {
  sizeCell = CSize(15, 15);
  sizeGap = CSize(3, 3);
  sizeMargin = CSize(3, 3);
}

INT CExtColorPaletteWnd::EffectiveMinColumns() const {
  return (m_dwPaletteStyle & STYLE_SWATCH_AREA) != 0 ? std::max(m_nMinColumns, INT(2))
                                                     : m_nMinColumns;
}

INT CExtColorPaletteWnd::EffectiveMaxColumns() const {
  return (m_dwPaletteStyle & STYLE_SWATCH_AREA) != 0 ? std::max(m_nMaxColumns, INT(2))
                                                     : m_nMaxColumns;
}

INT CExtColorPaletteWnd::CalcColumnCount(INT nMinColumns, INT nMaxColumns) const {
  CSize c, g, m;
  GetCellMetrics(c, g, m);
  // A minimum below one column would divide by zero in every cell position.
  nMinColumns = std::max(nMinColumns, INT(1));
  const INT nAvailable = ViewRect().Width() - 2 * m.cx;
  if (c.cx + g.cx >= nAvailable) return nMinColumns;
  const INT nFit = (nAvailable + g.cx) / (c.cx + g.cx);
  return nFit >= nMinColumns ? std::min(nMaxColumns, nFit) : nMinColumns;
}

CRect CExtColorPaletteWnd::ViewRect() const {
  if (GetSafeHwnd() == NULL) return CRect(0, 0, 0, 0);
  return const_cast<CExtColorPaletteWnd*>(this)->GetViewRect();
}

INT CExtColorPaletteWnd::GetColumnCount() const {
  return std::max(CalcColumnCount(EffectiveMinColumns(), EffectiveMaxColumns()), INT(1));
}

INT CExtColorPaletteWnd::CountWithReserved() const {
  return GetColorCount() + ((m_dwPaletteStyle & STYLE_SWATCH_AREA) != 0 ? 4 : 0);
}

INT CExtColorPaletteWnd::GetRowCount() const {
  const INT n = GetColumnCount();
  return (CountWithReserved() + n - 1) / n;
}

INT CExtColorPaletteWnd::CenteringShift() const {
  if ((m_dwPaletteStyle & STYLE_CENTERED) == 0) return 0;
  CSize c, g, m;
  GetCellMetrics(c, g, m);
  const INT nGridWidth = GetColumnCount() * (c.cx + g.cx) + 2 * m.cx - g.cx;
  const INT nViewWidth = ViewRect().Width();
  return nGridWidth < nViewWidth ? (nViewWidth - nGridWidth) / 2 : 0;
}

void CExtColorPaletteWnd::CalcCellRect(INT nIndex, RECT& rcCell, INT nColumns,
                                       const CSize& sizeCell, const CSize& sizeGap,
                                       const CSize& sizeMargin) const {
  nColumns = std::max(nColumns, INT(1));
  INT j = nIndex;
  if ((m_dwPaletteStyle & STYLE_SWATCH_AREA) != 0) j = nIndex < nColumns - 2 ? nIndex + 2 : nIndex + 4;
  const INT x = sizeMargin.cx + (j % nColumns) * (sizeCell.cx + sizeGap.cx) + CenteringShift();
  const INT y = sizeMargin.cy + (j / nColumns) * (sizeCell.cy + sizeGap.cy);
  ::SetRect(&rcCell, x, y, x + sizeCell.cx, y + sizeCell.cy);
}

void CExtColorPaletteWnd::CalcExtraCellRects(RECT& rcArea, RECT& rcSelected,
                                             RECT& rcHighlighted) const {
  CSize c, g, m;
  GetCellMetrics(c, g, m);
  CRect rcA(0, 0, 2 * c.cx + g.cx, 2 * c.cy + g.cy);
  rcA.OffsetRect(m.cx + CenteringShift(), m.cy);
  CRect rcS(0, 0, c.cx, c.cy);
  rcS.OffsetRect(rcA.left + (rcA.Width() - c.cx) / 2, rcA.top + (rcA.Height() - c.cy) / 2);
  CRect rcH(rcS);
  if ((m_dwPaletteStyle & STYLE_HIGHLIGHT_SWATCH) != 0) {
    rcS.OffsetRect(-c.cx / 3, -c.cy / 3);
    rcH.OffsetRect(c.cx / 3, c.cy / 3);
  }
  rcArea = rcA;
  rcSelected = rcS;
  rcHighlighted = rcH;
}

INT CExtColorPaletteWnd::CalcContentHeight() const {
  CSize c, g, m;
  GetCellMetrics(c, g, m);
  const INT k = CountWithReserved(), n = GetColumnCount();
  const INT nRows = (k + n - 1) / n;
  INT nHeight = nRows * (c.cy + g.cy) + 2 * m.cy;
  if (k % n != 0) nHeight -= g.cy;
  return nHeight;
}

bool CExtColorPaletteWnd::GetRowCellRange(INT nRow, INT& nFirst, INT& nLast) const {
  const INT n = GetColumnCount(), nCount = GetColorCount();
  if ((m_dwPaletteStyle & STYLE_SWATCH_AREA) == 0) {
    nFirst = nRow * n;
    nLast = nFirst + n - 1;
  } else if (nRow == 0) {
    nFirst = 0;
    nLast = n - 3;
  } else if (nRow == 1) {
    nFirst = n - 2;
    nLast = 2 * n - 5;
  } else {
    nFirst = nRow * n - 4;
    nLast = nRow * n + n - 5;
  }
  nLast = std::min(nLast, nCount - 1);
  return nRow >= 0 && nFirst <= nLast;
}

bool CExtColorPaletteWnd::GetVisibleRowRange(INT& nFirstRow, INT& nLastRow,
                                             bool& bSwatchArea) const {
  nFirstRow = nLastRow = -1;
  bSwatchArea = false;
  CSize c, g, m;
  GetCellMetrics(c, g, m);
  const CRect rcView = ViewRect();
  if (GetColorCount() == 0 || rcView.IsRectEmpty() || rcView.Height() - 2 * m.cy <= 0)
    return false;
  const INT nStep = c.cy + g.cy;
  const INT nPos = const_cast<CExtColorPaletteWnd*>(this)->GetScrollPosition().y;
  const INT nLastExisting = GetRowCount() - 1;
  nFirstRow = std::min(nPos / nStep, nLastExisting);
  nLastRow = std::min(INT(rcView.Height() - 2 * m.cy) / nStep + 1 + nPos / nStep, nLastExisting);
  bSwatchArea = (m_dwPaletteStyle & STYLE_SWATCH_AREA) != 0 && nFirstRow <= 1;
  return true;
}

CRect CExtColorPaletteWnd::ToClient(const RECT& rcContent) const {
  CRect rc(rcContent);
  const CPoint ptPos = GetSafeHwnd() != NULL
                           ? const_cast<CExtColorPaletteWnd*>(this)->GetScrollPosition()
                           : CPoint(0, 0);
  rc.OffsetRect(-ptPos.x, -ptPos.y);
  return rc;
}

INT CExtColorPaletteWnd::LocateCell(INT x, INT y, RECT* pRectCell, COLORREF* pClr) const {
  INT nFirstRow = 0, nLastRow = 0;
  bool bSwatchArea = false;
  if (!GetVisibleRowRange(nFirstRow, nLastRow, bSwatchArea)) return CELL_NONE;
  const CPoint pt(x, y);
  auto found = [&](INT nCode, const CRect& rc, COLORREF clr) {
    if (pRectCell != NULL) *pRectCell = rc;
    if (pClr != NULL) *pClr = clr;
    return nCode;
  };
  if (bSwatchArea) {
    CRect rcArea, rcSelected, rcHighlighted;
    CalcExtraCellRects(rcArea, rcSelected, rcHighlighted);
    rcSelected = ToClient(rcSelected);
    rcHighlighted = ToClient(rcHighlighted);
    if (rcSelected.PtInRect(pt)) return found(CELL_SELECTED, rcSelected, m_clrSelected);
    if ((m_dwPaletteStyle & STYLE_HIGHLIGHT_SWATCH) != 0 && rcHighlighted.PtInRect(pt))
      return found(CELL_HIGHLIGHTED, rcHighlighted, m_clrHighlighted);
  }
  CSize c, g, m;
  GetCellMetrics(c, g, m);
  const INT nColumns = GetColumnCount();
  for (INT nRow = nFirstRow; nRow <= nLastRow; ++nRow) {
    INT nFirst = 0, nLast = 0;
    if (!GetRowCellRange(nRow, nFirst, nLast)) continue;
    for (INT i = nFirst; i <= nLast; ++i) {
      RECT rc;
      CalcCellRect(i, rc, nColumns, c, g, m);
      const CRect rcCell = ToClient(rc);
      if (pt.y < rcCell.top || pt.y >= rcCell.bottom) break;  // not this row
      if (rcCell.PtInRect(pt)) return found(i, rcCell, m_arrColors[i]);
    }
  }
  return CELL_NONE;
}

// Colours and style ---------------------------------------------------------------------------

void CExtColorPaletteWnd::SetColors(const CArray<COLORREF, COLORREF>& arrColors, bool bReplace,
                                    bool bRecalc) {
  if (bReplace) m_arrColors.RemoveAll();
  m_arrColors.Append(arrColors);
  if ((m_dwPaletteStyle & STYLE_NO_DUPLICATES) != 0) RemoveDuplicateColors(false);
  if (bRecalc) RefreshScrollLayout();
}

bool CExtColorPaletteWnd::RemoveDuplicateColors(bool bRecalc) {
  CArray<COLORREF, COLORREF> arrKept;
  for (INT i = 0; i < GetColorCount(); ++i) {
    bool bSeen = false;
    for (INT j = 0; j < INT(arrKept.GetSize()) && !bSeen; ++j) bSeen = arrKept[j] == m_arrColors[i];
    if (!bSeen) arrKept.Add(m_arrColors[i]);
  }
  if (arrKept.GetSize() == m_arrColors.GetSize()) return false;
  m_arrColors.RemoveAll();
  m_arrColors.Append(arrKept);
  if (bRecalc) RefreshScrollLayout();
  return true;
}

INT CExtColorPaletteWnd::FindColor(COLORREF clr) const {
  for (INT i = 0; i < GetColorCount(); ++i)
    if (m_arrColors[i] == clr) return i;
  if ((m_dwPaletteStyle & STYLE_SWATCH_AREA) != 0) {
    if (clr == m_clrSelected) return CELL_SELECTED;
    if ((m_dwPaletteStyle & STYLE_HIGHLIGHT_SWATCH) != 0 && clr == m_clrHighlighted)
      return CELL_HIGHLIGHTED;
  }
  return CELL_NONE;
}

COLORREF CExtColorPaletteWnd::SetSelectedColor(COLORREF clr, bool bRepaint) {
  const COLORREF clrOld = m_clrSelected;
  if (clr != clrOld) RepaintCellChange(true, clrOld, clr, bRepaint);
  return clrOld;
}

COLORREF CExtColorPaletteWnd::SetHighlightedColor(COLORREF clr, bool bRepaint) {
  const COLORREF clrOld = m_clrHighlighted;
  if (clr != clrOld) RepaintCellChange(false, clrOld, clr, bRepaint);
  return clrOld;
}

DWORD CExtColorPaletteWnd::ModifyStyleBits(DWORD dwRemove, DWORD dwAdd, bool bRecalc) {
  const DWORD dwOld = m_dwPaletteStyle;
  m_dwPaletteStyle = (dwOld & ~dwRemove) | dwAdd;
  if (bRecalc) RefreshScrollLayout();
  return dwOld;
}

bool CExtColorPaletteWnd::RepaintCellChange(bool bSelected, COLORREF clrOld, COLORREF clrNew,
                                            bool bRepaint) {
  if (clrOld == clrNew) return false;
  (bSelected ? m_clrSelected : m_clrHighlighted) = clrNew;
  if (bRepaint && GetSafeHwnd() != NULL) {
    CRect rcArea, rcSelected, rcHighlighted;
    CalcExtraCellRects(rcArea, rcSelected, rcHighlighted);
    const CRect rc = ToClient(bSelected ? rcSelected : rcHighlighted);
    InvalidateRect(&rc, TRUE);
    UpdateWindow();
  }
  return true;
}

bool CExtColorPaletteWnd::OnCellClick(INT nIndex, INT nPressFlags, bool bPressed, CPoint,
                                      const RECT&, COLORREF clr) {
  if (bPressed || nIndex < 0) return true;
  if ((nPressFlags & PRESS_LEFT) != 0) {
    if (clr != m_clrSelected) RepaintCellChange(true, m_clrSelected, clr, true);
  } else if ((nPressFlags & PRESS_RIGHT) != 0) {
    if (clr != m_clrHighlighted) RepaintCellChange(false, m_clrHighlighted, clr, true);
  }
  return true;
}

CString CExtColorPaletteWnd::GetCellTipText(INT nIndex, CPoint, const RECT&, COLORREF clr) const {
  CString sText;
  sText.Format("#%02X%02X%02X", GetRValue(clr), GetGValue(clr), GetBValue(clr));
  if (nIndex >= 0 && GetColorCount() > 0) {
    CString sPosition;
    sPosition.Format(" (%d/%d)", nIndex, GetColorCount());
    sText += sPosition;
  }
  return sText;
}

INT CExtColorPaletteWnd::GetTipMaxWidth() const { return 250; }

// Scrolling -----------------------------------------------------------------------------------

CSize CExtColorPaletteWnd::GetScrollTotalSize() {
  if ((m_dwPaletteStyle & STYLE_NO_VSCROLL) != 0) return CSize(0, 0);
  return CSize(0, CalcContentHeight());
}

CSize CExtColorPaletteWnd::GetScrollPageSize(int) {
  CSize c, g, m;
  GetCellMetrics(c, g, m);
  const CSize sizeView = GetViewRect().Size();
  const CSize sizeStep(c.cx + g.cx, c.cy + g.cy);
  auto page = [](INT nView, INT nStep) {
    return nView > 3 * nStep ? nView - nStep : std::max(nView, nStep);
  };
  return CSize(page(sizeView.cx, sizeStep.cx), page(sizeView.cy, sizeStep.cy));
}

CSize CExtColorPaletteWnd::GetScrollLineSize(int) {
  CSize c, g, m;
  GetCellMetrics(c, g, m);
  return CSize(c.cx + g.cx, c.cy + g.cy);
}

CScrollBar* CExtColorPaletteWnd::GetScrollBarCtrl(int nBar) const {
  if (nBar != SB_VERT || GetSafeHwnd() == NULL || m_wndScrollBar.GetSafeHwnd() == NULL)
    return NULL;
  return const_cast<CExtScrollBar*>(&m_wndScrollBar);
}

bool CExtColorPaletteWnd::HandleMouseWheel(UINT nFlags, short zDelta, CPoint point) {
  if (m_nPressedCell != CELL_NONE) return true;
  CancelHover();
  return CExtScrollWnd::HandleMouseWheel(nFlags, zDelta, point);
}

bool CExtColorPaletteWnd::CreateScrollBarCtrl() {
  if (!m_wndScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, CRect(0, 0, 0, 0),
                             this, ID_SCROLL_BAR))
    return false;
  CalcViewRect(true, NULL);
  return true;
}

void CExtColorPaletteWnd::RefreshScrollLayout() {
  if (GetSafeHwnd() == NULL) return;
  UpdateScrollBars();
  RedrawAfterLayout();
}

// Painting ------------------------------------------------------------------------------------

void CExtColorPaletteWnd::PaintCellSwatch(CDC* pDC, INT, const RECT& rcCell, COLORREF clrFill,
                                          COLORREF clrFrame) {
  if (pDC == NULL) return;
  pDC->FillSolidRect(&rcCell, clrFill);
  pDC->Draw3dRect(&rcCell, clrFrame, clrFrame);
}

void CExtColorPaletteWnd::OnPaintScrollContent(CDC& dc) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CRect rcClip;
  dc.GetClipBox(&rcClip);
  PaintBackground(dc, rcClip);
  INT nFirstRow = 0, nLastRow = 0;
  bool bSwatchArea = false;
  if (!GetVisibleRowRange(nFirstRow, nLastRow, bSwatchArea)) return;
  const COLORREF clrFrame = pPM->ColorByIndex(kColorFrame, this);
  if (bSwatchArea) {
    CRect rcArea, rcSelected, rcHighlighted;
    CalcExtraCellRects(rcArea, rcSelected, rcHighlighted);
    dc.FillRect(&rcArea, CDC::GetHalftoneBrush());
    dc.Draw3dRect(&rcArea, clrFrame, clrFrame);
    if ((m_dwPaletteStyle & STYLE_HIGHLIGHT_SWATCH) != 0)
      PaintCellSwatch(&dc, CELL_HIGHLIGHTED, rcHighlighted, m_clrHighlighted, clrFrame);
    PaintCellSwatch(&dc, CELL_SELECTED, rcSelected, m_clrSelected, clrFrame);
  }
  CSize c, g, m;
  GetCellMetrics(c, g, m);
  const INT nColumns = GetColumnCount();
  for (INT nRow = nFirstRow; nRow <= nLastRow; ++nRow) {
    INT nFirst = 0, nLast = 0;
    if (!GetRowCellRange(nRow, nFirst, nLast)) continue;
    for (INT i = nFirst; i <= nLast; ++i) {
      RECT rc;
      CalcCellRect(i, rc, nColumns, c, g, m);
      if (dc.RectVisible(&rc)) PaintCellSwatch(&dc, i, rc, m_arrColors[i], clrFrame);
    }
  }
}

// Mouse and tips -----------------------------------------------------------------------------

void CExtColorPaletteWnd::FocusOnClick() {
  if ((m_dwPaletteStyle & STYLE_FOCUS_ON_CLICK) == 0 || GetSafeHwnd() == NULL) return;
  const HWND hWndFocus = ::GetFocus();
  if (hWndFocus == m_hWnd || (hWndFocus != NULL && ::IsChild(m_hWnd, hWndFocus))) return;
  SetFocus();
}

void CExtColorPaletteWnd::RemoveTipTool() {
  if (m_wndToolTip.GetSafeHwnd() == NULL) return;
  m_wndToolTip.DelTool(this, ID_TIP_TOOL);
  m_wndToolTip.Pop();
}

void CExtColorPaletteWnd::CancelHover() {
  m_nPressedCell = CELL_NONE;
  if (GetSafeHwnd() != NULL && ::GetCapture() == m_hWnd) ::ReleaseCapture();
  RemoveTipTool();
  CancelToolTips();
}

void CExtColorPaletteWnd::OnButtonDown(INT nButtonBit, WPARAM wParam, LPARAM lParam) {
  FocusOnClick();
  CancelHover();
  const CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
  RECT rcCell = {0, 0, 0, 0};
  COLORREF clr = 0;
  m_nPressedCell = LocateCell(pt.x, pt.y, &rcCell, &clr);
  if (m_nPressedCell == CELL_NONE) return;
  m_nPressFlags = INT(wParam & (MK_SHIFT | MK_CONTROL)) | nButtonBit;
  if (OnCellClick(m_nPressedCell, m_nPressFlags, true, pt, rcCell, clr))
    CWnd::SetCapture();
  else
    m_nPressedCell = CELL_NONE;
}

void CExtColorPaletteWnd::OnButtonUp(INT nButtonBit, LPARAM lParam) {
  const CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
  RECT rcCell = {0, 0, 0, 0};
  COLORREF clr = 0;
  const INT nPressed = m_nPressedCell, nFlags = m_nPressFlags;
  if (nPressed != CELL_NONE && (nFlags & nButtonBit) != 0 &&
      LocateCell(pt.x, pt.y, &rcCell, &clr) == nPressed) {
    CancelHover();
    OnCellClick(nPressed, nFlags, false, pt, rcCell, clr);
    return;
  }
  CancelHover();
}

void CExtColorPaletteWnd::UpdateTip(WPARAM wParam, LPARAM lParam) {
  if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0) return;
  if ((m_dwPaletteStyle & STYLE_TOOLTIPS) == 0) return;
  if (m_wndToolTip.GetSafeHwnd() == NULL) {
    if (!m_wndToolTip.Create(this)) return;
    m_wndToolTip.Activate(TRUE);
  }
  const CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
  RECT rcCell = {0, 0, 0, 0};
  COLORREF clr = 0;
  const INT nCell = LocateCell(pt.x, pt.y, &rcCell, &clr);
  if (nCell != CELL_NONE) {
    const CString sText = GetCellTipText(nCell, pt, rcCell, clr);
    m_wndToolTip.SetMaxTipWidth(-1);
    if (!sText.IsEmpty()) {
      m_wndToolTip.DelTool(this, ID_TIP_TOOL);
      if (m_wndToolTip.AddTool(this, sText, &rcCell, ID_TIP_TOOL)) {
        if (sText.Find('\r') >= 0) m_wndToolTip.SetMaxTipWidth(GetTipMaxWidth());
        return;
      }
    }
  }
  RemoveTipTool();
  CancelToolTips();
}

BOOL CExtColorPaletteWnd::PreTranslateMessage(MSG* pMsg) {
  if ((m_dwPaletteStyle & STYLE_TOOLTIPS) != 0 && m_wndToolTip.GetSafeHwnd() != NULL)
    m_wndToolTip.RelayEvent(pMsg);
  return CExtScrollWnd::PreTranslateMessage(pMsg);
}

// Window ---------------------------------------------------------------------------------------

BOOL CExtColorPaletteWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterColorPaletteWndClass()) return FALSE;
  cs.lpszClass = g_lpszClassName;
  m_bCreating = true;
  return CExtScrollWnd::PreCreateWindow(cs);
}

void CExtColorPaletteWnd::PreSubclassWindow() {
  CExtScrollWnd::PreSubclassWindow();
  if (m_bStyleFromWindow) {
    const DWORD dwStyle = DWORD(::GetWindowLongPtrA(m_hWnd, GWL_STYLE));
    m_dwPaletteStyle = dwStyle & 0xFFFF;
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, LONG_PTR(dwStyle & ~DWORD(0xFFFF)));
    if ((dwStyle & WS_TABSTOP) != 0) m_dwPaletteStyle |= STYLE_FOCUS_ON_CLICK;
    m_bStyleFromWindow = false;
  }
  EnableToolTips(TRUE);
  // A window this class creates gets its bar with WM_CREATE: a child made
  // here, inside the creation hook, would nest window creation.
  if (m_bCreating) return;
  if (!m_bNoScrollBar && !CreateScrollBarCtrl()) AfxThrowMemoryException();
}

void CExtColorPaletteWnd::PostNcDestroy() {
  m_bStyleFromWindow = true;
  m_bCreating = false;
  CExtScrollWnd::PostNcDestroy();
}

LRESULT CExtColorPaletteWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const LRESULT lResult = CExtScrollWnd::WindowProc(message, wParam, lParam);
      m_bCreating = false;
      if (lResult == -1) return lResult;
      // Without its bar the window is not made.
      if (!m_bNoScrollBar && m_wndScrollBar.GetSafeHwnd() == NULL && !CreateScrollBarCtrl())
        return -1;
      return lResult;
    }
    case WM_LBUTTONDOWN:
      OnButtonDown(PRESS_LEFT, wParam, lParam);
      return 0;
    case WM_RBUTTONDOWN:
      OnButtonDown(PRESS_RIGHT, wParam, lParam);
      return 0;
    case WM_MBUTTONDOWN:
      OnButtonDown(PRESS_MIDDLE, wParam, lParam);
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(PRESS_LEFT, lParam);
      return 0;
    case WM_RBUTTONUP:
      OnButtonUp(PRESS_RIGHT, lParam);
      return 0;
    case WM_MBUTTONUP:
      OnButtonUp(PRESS_MIDDLE, lParam);
      return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      return 0;
    case WM_MOUSEMOVE:
      UpdateTip(wParam, lParam);
      break;
    case WM_CANCELMODE: {
      const LRESULT lResult = CExtScrollWnd::WindowProc(message, wParam, lParam);
      CancelHover();
      return lResult;
    }
    case WM_CAPTURECHANGED: {
      const LRESULT lResult = CExtScrollWnd::WindowProc(message, wParam, lParam);
      if (reinterpret_cast<HWND>(lParam) != m_hWnd) CancelHover();
      return lResult;
    }
    case WM_SIZE: {
      const LRESULT lResult = CExtScrollWnd::WindowProc(message, wParam, lParam);
      CancelHover();
      if (IsWindowVisible()) RemoveTipTool();
      return lResult;
    }
    case WM_WINDOWPOSCHANGED: {
      const LRESULT lResult = CExtScrollWnd::WindowProc(message, wParam, lParam);
      CancelHover();
      if (IsWindowVisible() && m_wndToolTip.GetSafeHwnd() != NULL) {
        m_wndToolTip.DelTool(this, ID_TIP_TOOL);
        m_wndToolTip.SendMessage(WM_CANCELMODE);
        m_wndToolTip.Pop();
      }
      return lResult;
    }
    case WM_NOTIFY: {
      const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
      if (pHeader != NULL && pHeader->code == TTN_SHOW && m_wndToolTip.GetSafeHwnd() != NULL &&
          pHeader->hwndFrom == m_wndToolTip.m_hWnd) {
        ::SetWindowPos(pHeader->hwndFrom, HWND_TOP, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
      }
      break;
    }
    default:
      break;
  }
  return CExtScrollWnd::WindowProc(message, wParam, lParam);
}
