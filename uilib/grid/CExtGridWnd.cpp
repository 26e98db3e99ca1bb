#include "uilib/grid/CExtGridWnd.h"

IMPLEMENT_DYNAMIC(CExtGridWnd, CWnd)

CExtGridWnd::CExtGridWnd() : m_nColumnCount(0), m_nRowCount(0) {
  for (HBRUSH& hBrush : m_arrHighlightBrushes) hBrush = NULL;
}

CExtGridWnd::~CExtGridWnd() {}

LONG CExtGridWnd::ColumnCountGet() const { return m_nColumnCount; }

LONG CExtGridWnd::RowCountGet() const { return m_nRowCount; }

COLORREF CExtGridWnd::OnGridQueryBackgroundColor(LONG /*nColNo*/, LONG /*nRowNo*/,
                                                 DWORD /*dwFlags*/) {
  return COLORREF(-1);
}

COLORREF CExtGridWnd::OnSiwGetSysColor(INT nIndex) const { return ::GetSysColor(nIndex); }

HBRUSH CExtGridWnd::OnGridQueryHighlightBrush(INT nLevel) const {
  return nLevel <= -1 && nLevel >= -3 ? m_arrHighlightBrushes[-1 - nLevel] : NULL;
}
