#include "uilib/gridcells/CExtGridCellFont.h"

#include "classlib/CFontDialog.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/grid/GridCellSteps.h"
#include "uilib/gridcells/GridCellButtonSteps.h"

#include <mbstring.h>
#include <ocidl.h>
#include <olectl.h>
#include <oleauto.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

IMPLEMENT_SERIAL(CExtGridCellFont, CExtGridCellEx, VERSIONABLE_SCHEMA | 1)

namespace {

using namespace grid_cell_steps;

// A face name into the font's field: at most 31 bytes and the terminator,
// whatever the source holds.
void CopyFaceName(LOGFONTA& lf, LPCSTR sFace) {
  std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
  if (sFace == NULL) return;
  size_t n = 0;
  while (n < sizeof lf.lfFaceName - 1 && sFace[n] != '\0') ++n;
  std::memcpy(lf.lfFaceName, sFace, n);
}

int ScreenPixelsPerInchY() {
  const HDC hDC = ::GetDC(NULL);
  const int n = hDC != NULL ? ::GetDeviceCaps(hDC, LOGPIXELSY) : 96;
  if (hDC != NULL) ::ReleaseDC(NULL, hDC);
  return n > 0 ? n : 96;
}

}  // namespace

CExtGridCellFont::CExtGridCellFont(CExtGridDataProvider* pDataProvider)
    : CExtGridCellEx(pDataProvider), m_clrText(COLORREF(-1)) {
  std::memset(&m_lf, 0, sizeof m_lf);
  ModifyStyle(__EGCS_BUTTON_ELLIPSIS);
}

CExtGridCellFont::~CExtGridCellFont() {}

LOGFONTA CExtGridCellFont::SetLogFont(const LOGFONTA& lf) {
  const LOGFONTA lfOld = m_lf;
  m_lf = lf;
  char szFace[LF_FACESIZE] = {0};
  std::memcpy(szFace, lf.lfFaceName, LF_FACESIZE - 1);
  CopyFaceName(m_lf, szFace);
  return lfOld;
}

void CExtGridCellFont::FormatFont(CString& strText, const LOGFONTA& lf) const {
  if (lf.lfFaceName[0] == '\0') return;
  // The size in points from the absolute height: a positive height (a cell
  // height) is as many pixels as a negative one (a character height).
  char sz[96];
  std::snprintf(sz, sizeof sz, "%.31s; %i pt", lf.lfFaceName,
                ::MulDiv(std::abs(int(lf.lfHeight)), 72, ScreenPixelsPerInchY()));
  strText = sz;
}

void CExtGridCellFont::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) return;
  FormatFont(strCopy, m_lf);
}

void CExtGridCellFont::GetVariant(VARIANT& varCopy) const {
  CExtGridCellEx::GetVariant(varCopy);
  ::VariantClear(&varCopy);
  FONTDESC fd = {};
  fd.cbSizeofstruct = sizeof(FONTDESC);
  WCHAR szFace[LF_FACESIZE + 1] = {0};
  char szNarrow[LF_FACESIZE] = {0};
  std::memcpy(szNarrow, m_lf.lfFaceName, LF_FACESIZE - 1);
  fd.lpstrName = ::MultiByteToWideChar(CP_ACP, 0, szNarrow, -1, szFace, LF_FACESIZE) > 0 ? szFace : NULL;
  fd.cySize.int64 = LONGLONG(::MulDiv(std::abs(int(m_lf.lfHeight)), 720000, ScreenPixelsPerInchY()));
  fd.sWeight = SHORT(m_lf.lfWeight);
  fd.sCharset = SHORT(m_lf.lfCharSet);
  fd.fItalic = m_lf.lfItalic != 0;
  fd.fUnderline = m_lf.lfUnderline != 0;
  fd.fStrikethrough = m_lf.lfStrikeOut != 0;
  IDispatch* pDisp = NULL;
  if (FAILED(::OleCreateFontIndirect(&fd, IID_IFontDisp, reinterpret_cast<void**>(&pDisp)))) pDisp = NULL;
  varCopy.vt = VT_DISPATCH;
  varCopy.pdispVal = pDisp;
}

CExtGridCell::InplaceEditOptions_t& CExtGridCellFont::QueryInplaceEditOptions(
    HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
    INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell, InplaceEditOptions_t& options) {
  CExtGridCellEx::QueryInplaceEditOptions(hWndInplaceControl, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                          nColType, nRowType, rcCellExtra, rcCell, options);
  options.m_bReadOnly = true;
  options.m_bPassword = false;
  return options;
}

bool CExtGridCellFont::InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                                 LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                                 INT nColType, INT nRowType, const RECT& rcCellExtra,
                                                 const RECT& rcCell, const RECT& rcInplaceControl) {
  if ((GetStyle() & __EGCS_READ_ONLY) != 0) return false;
  if (pMsg != NULL && pMsg->hwnd == hWndInplaceControl && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F4 &&
      (GetStyle() & __EGCS_BUTTON_ELLIPSIS) != 0 && IsButtonEnabled(0) &&
      PressButtonAfterEdit(*this, hWndInplaceControl, wndGrid, 0))
    return true;
  return CExtGridCellEx::InplaceEditorPreTranslate(pMsg, hWndInplaceControl, wndGrid, nVisibleColNo, nVisibleRowNo,
                                                   nColNo, nRowNo, nColType, nRowType, rcCellExtra, rcCell,
                                                   rcInplaceControl);
}

void CExtGridCellFont::OnButtonPressed(CExtGridWnd& wndGrid, INT nButtonType, const RECT& rcCellExtra,
                                       const RECT& rcCell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                       LONG nRowNo, INT nColType, INT nRowType) {
  if (nButtonType != 0) {
    CExtGridCellEx::OnButtonPressed(wndGrid, nButtonType, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo,
                                    nColNo, nRowNo, nColType, nRowType);
    return;
  }
  // The dialog's choice is kept until the grid is known to live on.
  bool bColor = false;
  LOGFONTA lf = {};
  COLORREF clrChosen = COLORREF(-1);
  PressDialogEllipsis(
      *this, wndGrid, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
      [&] {
        bColor = m_clrText != COLORREF(-1);
        CFontDialog dlg(&m_lf, CF_SCREENFONTS | (bColor ? CF_EFFECTS : 0), NULL, &wndGrid);
        if (bColor) dlg.m_cf.rgbColors = m_clrText;
        if (dlg.DoModal() != IDOK) return false;
        dlg.GetCurrentFont(&lf);
        clrChosen = dlg.GetColor();
        return true;
      },
      [&] {
        if (lf.lfFaceName[0] == '\0') return;
        SetLogFont(lf);
        if (bColor) m_clrText = clrChosen;
      });
}

int CExtGridCellFont::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellFont))) {
    const CExtGridCellFont& o = static_cast<const CExtGridCellFont&>(other);
    char szA[LF_FACESIZE] = {0}, szB[LF_FACESIZE] = {0};
    std::memcpy(szA, m_lf.lfFaceName, LF_FACESIZE - 1);
    std::memcpy(szB, o.m_lf.lfFaceName, LF_FACESIZE - 1);
    const int n = _mbsicmp(reinterpret_cast<const unsigned char*>(szA), reinterpret_cast<const unsigned char*>(szB));
    if (n != 0) return n < 0 ? -1 : 1;
    const LONG a = -m_lf.lfHeight, b = -o.m_lf.lfHeight;
    if (a != b) return a < b ? -1 : 1;
    if (m_clrText != o.m_clrText) return DWORD(m_clrText) < DWORD(o.m_clrText) ? -1 : 1;
  }
  return CExtGridCellEx::Compare(other, dwStyleMask, dwStyleExMask);
}

void CExtGridCellFont::Assign(const CExtGridCell& other) {
  CExtGridCellEx::Assign(other);
  if (&other == this) return;
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellFont))) {
    const CExtGridCellFont& o = static_cast<const CExtGridCellFont&>(other);
    SetLogFont(o.m_lf);
    m_clrText = o.m_clrText;
    return;
  }
  std::memset(&m_lf, 0, sizeof m_lf);
  m_clrText = COLORREF(-1);
}

CExtGridCell* CExtGridCellFont::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

void CExtGridCellFont::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (ar.IsStoring()) {
    ar << DWORD(m_lf.lfHeight) << DWORD(m_lf.lfWidth) << DWORD(m_lf.lfEscapement) << DWORD(m_lf.lfOrientation)
       << DWORD(m_lf.lfWeight);
    ar << m_lf.lfItalic << m_lf.lfUnderline << m_lf.lfStrikeOut << m_lf.lfCharSet << m_lf.lfOutPrecision
       << m_lf.lfClipPrecision << m_lf.lfQuality << m_lf.lfPitchAndFamily;
    char szFace[LF_FACESIZE] = {0};
    std::memcpy(szFace, m_lf.lfFaceName, LF_FACESIZE - 1);
    ar << CString(szFace) << DWORD(m_clrText);
    return;
  }
  // Read whole before anything changes; a face name longer than the field
  // keeps its first 31 bytes.
  LOGFONTA lf;
  std::memset(&lf, 0, sizeof lf);
  DWORD arr[5] = {0, 0, 0, 0, 0};
  for (DWORD& dw : arr) ar >> dw;
  BYTE arrBytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  for (BYTE& b : arrBytes) ar >> b;
  CString strFace;
  DWORD dwColor = 0;
  ar >> strFace >> dwColor;
  lf.lfHeight = LONG(arr[0]);
  lf.lfWidth = LONG(arr[1]);
  lf.lfEscapement = LONG(arr[2]);
  lf.lfOrientation = LONG(arr[3]);
  lf.lfWeight = LONG(arr[4]);
  lf.lfItalic = arrBytes[0];
  lf.lfUnderline = arrBytes[1];
  lf.lfStrikeOut = arrBytes[2];
  lf.lfCharSet = arrBytes[3];
  lf.lfOutPrecision = arrBytes[4];
  lf.lfClipPrecision = arrBytes[5];
  lf.lfQuality = arrBytes[6];
  lf.lfPitchAndFamily = arrBytes[7];
  CopyFaceName(lf, strFace);
  m_lf = lf;
  m_clrText = COLORREF(dwColor);
}
