#include "uilib/gridcells/CExtGridCellPassword.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtDcScopes.h"

#include <cstring>

IMPLEMENT_SERIAL(CExtGridCellPassword, CExtGridCellString, VERSIONABLE_SCHEMA | 1)

CExtGridCellPassword::CExtGridCellPassword(CExtGridDataProvider* pDataProvider)
    : CExtGridCellString(pDataProvider) {}

CExtGridCellPassword::~CExtGridCellPassword() {}

int CExtGridCellPassword::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (!other.IsKindOf(RUNTIME_CLASS(CExtGridCellPassword))) return 0;
  CString strLeft, strRight;
  GetText(strLeft);
  other.GetText(strRight);
  if (strLeft.GetLength() != strRight.GetLength()) return strLeft.GetLength() < strRight.GetLength() ? -1 : 1;
  return CExtGridCellString::Compare(other, dwStyleMask, dwStyleExMask);
}

void CExtGridCellPassword::PaintText(const RECT& rcCellText, const CExtGridWnd& wndGrid, CDC& dc,
                                     LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                     INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                     const RECT& rcVisibleRange, DWORD dwAreaFlags,
                                     DWORD dwHelperPaintFlags) const {
  CRect rcClip;
  if (dc.GetClipBox(&rcClip) == NULLREGION || rcClip.IsRectEmpty() || ::IsRectEmpty(&rcCellText)) return;
  if ((dwHelperPaintFlags & 0x100) != 0 && (GetStyle() & __EGCS_HDR_ROW_COLUMN_NUMBER) != 0 &&
      (nColType != 0 || nRowType != 0)) {
    CExtGridCellString::PaintText(rcCellText, wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                  nRowType, rcCellExtra, rcCell, rcVisibleRange, dwAreaFlags, dwHelperPaintFlags);
    return;
  }
  LPCSTR pBuffer = GetTextBuffer();
  int nLength = pBuffer != NULL ? int(std::strlen(pBuffer)) : 0;
  if (nLength == 0) {
    CString strText;
    GetText(strText);
    nLength = strText.GetLength();
  }
  if (nLength < 1) return;
  bool bDeleteFont = false;
  const HFONT hFont = QueryCellFont(wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                    dwAreaFlags, bDeleteFont, dwHelperPaintFlags);
  const HDC hDC = dc.GetSafeHdc();
  {
    CExtDcSelectScope font(hDC, hFont);
    const COLORREF clrOld = dc.GetTextColor();
    const COLORREF clr = QueryTextColor(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                        nRowType, dwAreaFlags, dwHelperPaintFlags);
    if (clr != COLORREF(-1)) dc.SetTextColor(clr);
    const CString strMask(GetPasswordChar(), nLength);
    const UINT nFormat =
        QueryDrawTextFlags(nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType, dwAreaFlags);
    CExtDcBkModeScope mode(hDC, TRANSPARENT);
    CRect rc = rcCellText;
    dc.DrawText(strMask, strMask.GetLength(), &rc, nFormat);
    dc.SetTextColor(clrOld);
  }
  if (bDeleteFont && hFont != NULL) ::DeleteObject(hFont);
}

CExtGridCell::InplaceEditOptions_t& CExtGridCellPassword::QueryInplaceEditOptions(
    HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
    LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
    InplaceEditOptions_t& options) {
  CExtGridCellString::QueryInplaceEditOptions(hWndInplaceControl, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo,
                                              nRowNo, nColType, nRowType, rcCellExtra, rcCell, options);
  options.m_bPassword = true;
  return options;
}

CExtGridCell* CExtGridCellPassword::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
