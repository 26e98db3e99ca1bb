#include "uilib/gridcells/CExtGridCellHeader.h"

#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/painters/CExtPaintManager.h"

IMPLEMENT_SERIAL(CExtGridCellHeader, CExtGridCellStringDM, VERSIONABLE_SCHEMA | 1)

CExtGridCellHeader::CExtGridCellHeader(CExtGridDataProvider* pDataProvider)
    : CExtGCF<CExtGCC<CExtGCP<CExtGCE<CExtGridCellStringDM>>>>(pDataProvider) {
  ModifyStyle(__EGCS_TEXT_ELLIPSIS);
}

CExtGridCellHeader::~CExtGridCellHeader() {}

COLORREF CExtGridCellHeader::QueryTextColor(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                                            LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                            INT nRowType, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const {
  typedef CExtGridHitTestInfo HT;
  // The painter learns "highlighted" where the grid would paint the header
  // in the highlight text colour: a focused grid's pressed or highlighted
  // series.
  const bool bHighlighted =
      (dwHelperPaintFlags & HT::BG_HAS_FOCUS) != 0 &&
      (dwHelperPaintFlags & (HT::BG_PRESSED | HT::BG_HIGHLIGHT_1 | HT::BG_HIGHLIGHT_2 | HT::BG_HIGHLIGHT_3)) != 0;
  const COLORREF clr = g_PaintManager->GetGridHeaderTextColor(const_cast<CExtGridCellHeader*>(this),
                                                              bHighlighted ? DWORD(FLAG_HIGHLIGHTED) : 0);
  if (clr != COLORREF(-1)) return clr;
  return CExtGCF<CExtGCC<CExtGCP<CExtGCE<CExtGridCellStringDM>>>>::QueryTextColor(
      wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType, dwAreaFlags,
      dwHelperPaintFlags);
}

CExtGridCell* CExtGridCellHeader::Clone(IMalloc* pMalloc) const { return CloneAs(*this, pMalloc); }
