#include "uilib/grid/CExtGridWnd.h"

IMPLEMENT_DYNCREATE(CExtGridWnd, CExtGridBaseWnd)

CExtGridWnd::CExtGridWnd() {}

CExtGridWnd::~CExtGridWnd() {}

COLORREF CExtGridWnd::OnGridQueryBackgroundColor(LONG /*nColNo*/, LONG /*nRowNo*/,
                                                 DWORD /*dwFlags*/) {
  return COLORREF(-1);
}
