// Cell values as VARIANTs, cell and variant comparison, and the font a cell
// with font overrides paints with.

#include "uilib/grid/CExtGridCellLayers.h"

#include "uilib/dialogs/CExtScrollItemWnd.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <oleauto.h>

#include <cstring>

// Values ---------------------------------------------------------------------

void CExtGridCell::GetVariant(VARIANT& varCopy) const {
  ::VariantClear(&varCopy);
  try {
    CString strText;
    GetText(strText);
    if (strText.IsEmpty()) return;
    int nWide = ::MultiByteToWideChar(CP_ACP, 0, strText, strText.GetLength(), NULL, 0);
    if (nWide <= 0) return;
    BSTR bstr = ::SysAllocStringLen(NULL, (UINT)nWide);
    if (bstr == NULL) return;
    ::MultiByteToWideChar(CP_ACP, 0, strText, strText.GetLength(), bstr, nWide);
    varCopy.vt = VT_BSTR;
    varCopy.bstrVal = bstr;
  } catch (CException* e) {
    e->Delete();
  }
}

// Comparison -----------------------------------------------------------------

namespace {

// Clears a VARIANT; values that hold no resources need no call into the
// automation library, which sorting would otherwise make for every pair.
void ClearValue(VARIANT& v) {
  switch (v.vt) {
    case VT_EMPTY: case VT_NULL: case VT_I1: case VT_UI1: case VT_I2: case VT_UI2: case VT_BOOL:
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_R4: case VT_ERROR: case VT_R8:
    case VT_CY: case VT_DATE: case VT_I8: case VT_UI8:
      v.vt = VT_EMPTY;
      return;
    default:
      ::VariantClear(&v);
  }
}

}  // namespace

int CExtGridCell::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  LPCSTR pLeft = GetTextBuffer();
  LPCSTR pRight = pLeft != NULL ? other.GetTextBuffer() : NULL;
  if (pLeft != NULL && pRight != NULL) {
    int n = _mbscmp((const unsigned char*)pLeft, (const unsigned char*)pRight);
    if (n != 0) return n < 0 ? -1 : 1;
  } else {
    VARIANT varLeft, varRight;
    ::VariantInit(&varLeft);
    ::VariantInit(&varRight);
    GetVariant(varLeft);
    other.GetVariant(varRight);
    HRESULT hr = CompareVariants(varLeft, varRight, LOCALE_USER_DEFAULT, 0, true);
    ClearValue(varLeft);
    ClearValue(varRight);
    if (hr == VARCMP_LT) return -1;
    if (hr == VARCMP_GT) return 1;
  }
  return CompareStyles(other, dwStyleMask, dwStyleExMask);
}

int CExtGridCell::CompareStyles(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (dwStyleMask == 0) return 0;
  DWORD dwLeft = GetStyle() & dwStyleMask, dwRight = other.GetStyle() & dwStyleMask;
  if (dwLeft != dwRight) return dwLeft < dwRight ? -1 : 1;
  dwLeft = GetStyleEx() & dwStyleExMask;
  dwRight = other.GetStyleEx() & dwStyleExMask;
  if (dwLeft != dwRight) return dwLeft < dwRight ? -1 : 1;
  return 0;
}

CExtGridCell::PFN_VarCmp CExtGridCell::GetVarCmp() {
  // The automation library is linked, so it is loaded; it is looked up, not
  // loaded, here.
  static PFN_VarCmp s_pfn = NULL;
  static bool s_bLookedUp = false;
  if (!s_bLookedUp) {
    HMODULE hModule = ::GetModuleHandleA("OLEAUT32.DLL");
    if (hModule != NULL) s_pfn = (PFN_VarCmp)(void*)::GetProcAddress(hModule, "VarCmp");
    s_bLookedUp = true;
  }
  return s_pfn;
}

namespace {

template <typename T>
HRESULT Order(T left, T right) {
  return left < right ? VARCMP_LT : right < left ? VARCMP_GT : VARCMP_EQ;
}

// A by-reference value is read through its pointer; a null pointer reads as 0.
#define VALUE_OF(v, field, reffield) (((v).vt & VT_BYREF) == 0 ? (v).field : ((v).reffield != NULL ? *(v).reffield : 0))

}  // namespace

HRESULT CExtGridCell::CompareVariants(const VARIANT& varLeft, const VARIANT& varRight, LCID lcid, ULONG dwFlags,
                                      bool bIncomparableAsEqual) {
  const VARIANT* pLeft = &varLeft;
  const VARIANT* pRight = &varRight;
  while (pLeft->vt == (VT_BYREF | VT_VARIANT) && pLeft->pvarVal != NULL) pLeft = pLeft->pvarVal;
  while (pRight->vt == (VT_BYREF | VT_VARIANT) && pRight->pvarVal != NULL) pRight = pRight->pvarVal;
  const VARIANT& l = *pLeft;
  const VARIANT& r = *pRight;
  VARTYPE vtLeft = (VARTYPE)(l.vt & ~VT_BYREF), vtRight = (VARTYPE)(r.vt & ~VT_BYREF);
  if ((vtLeft & VT_ARRAY) == 0 && vtLeft == vtRight) {
    switch (vtLeft) {
      case VT_EMPTY:
      case VT_NULL: return VARCMP_EQ;
      case VT_I1: return Order(VALUE_OF(l, cVal, pcVal), VALUE_OF(r, cVal, pcVal));
      case VT_I2: return Order(VALUE_OF(l, iVal, piVal), VALUE_OF(r, iVal, piVal));
      case VT_I4: return Order(VALUE_OF(l, lVal, plVal), VALUE_OF(r, lVal, plVal));
      case VT_INT: return Order(VALUE_OF(l, intVal, pintVal), VALUE_OF(r, intVal, pintVal));
      case VT_ERROR: return Order((LONG)VALUE_OF(l, scode, pscode), (LONG)VALUE_OF(r, scode, pscode));
      case VT_UI1: return Order(VALUE_OF(l, bVal, pbVal), VALUE_OF(r, bVal, pbVal));
      case VT_UI2: return Order(VALUE_OF(l, uiVal, puiVal), VALUE_OF(r, uiVal, puiVal));
      case VT_UI4: return Order(VALUE_OF(l, ulVal, pulVal), VALUE_OF(r, ulVal, pulVal));
      case VT_UINT: return Order(VALUE_OF(l, uintVal, puintVal), VALUE_OF(r, uintVal, puintVal));
      case VT_R4:
      case VT_R8: {
        double a = vtLeft == VT_R4 ? (double)VALUE_OF(l, fltVal, pfltVal) : VALUE_OF(l, dblVal, pdblVal);
        double b = vtLeft == VT_R4 ? (double)VALUE_OF(r, fltVal, pfltVal) : VALUE_OF(r, dblVal, pdblVal);
        if (a == b) return VARCMP_EQ;
        return a > b ? VARCMP_GT : VARCMP_LT;
      }
      case VT_BOOL: {
        bool a = VALUE_OF(l, boolVal, pboolVal) != 0, b = VALUE_OF(r, boolVal, pboolVal) != 0;
        return Order(a, b);
      }
      case VT_BSTR: {
        BSTR a = (l.vt & VT_BYREF) == 0 ? l.bstrVal : (l.pbstrVal != NULL ? *l.pbstrVal : NULL);
        BSTR b = (r.vt & VT_BYREF) == 0 ? r.bstrVal : (r.pbstrVal != NULL ? *r.pbstrVal : NULL);
        if (a == NULL) return b == NULL ? VARCMP_EQ : VARCMP_LT;
        if (b == NULL) return VARCMP_GT;
        UINT na = ::SysStringByteLen(a), nb = ::SysStringByteLen(b);
        if (na == 0 || nb == 0) return na == nb ? VARCMP_EQ : (na == 0 ? VARCMP_LT : VARCMP_GT);
        break;  // two texts: the system collates them
      }
      case VT_UNKNOWN:
      case VT_DISPATCH: {
        IUnknown* a = (l.vt & VT_BYREF) == 0 ? l.punkVal : (l.ppunkVal != NULL ? *l.ppunkVal : NULL);
        IUnknown* b = (r.vt & VT_BYREF) == 0 ? r.punkVal : (r.ppunkVal != NULL ? *r.ppunkVal : NULL);
        if (a != NULL && b != NULL) {
          IUnknown* ia = NULL;
          IUnknown* ib = NULL;
          bool bSame = SUCCEEDED(a->QueryInterface(IID_IUnknown, (void**)&ia)) &&
                       SUCCEEDED(b->QueryInterface(IID_IUnknown, (void**)&ib)) && ia == ib;
          if (ia != NULL) ia->Release();
          if (ib != NULL) ib->Release();
          if (bSame) return VARCMP_EQ;
        }
        break;
      }
      default: break;
    }
  }
  PFN_VarCmp pfnVarCmp = GetVarCmp();
  if (pfnVarCmp == NULL) return bIncomparableAsEqual ? VARCMP_EQ : VARCMP_NULL;
  HRESULT hr = pfnVarCmp(const_cast<VARIANT*>(pLeft), const_cast<VARIANT*>(pRight), lcid, dwFlags);
  if (bIncomparableAsEqual && hr != VARCMP_LT && hr != VARCMP_EQ && hr != VARCMP_GT) hr = VARCMP_EQ;
  return hr;
}

// Fonts of cells with overrides ----------------------------------------------

HFONT ExtGridCellBuildOverrideFont(const CExtGridCell& cell, const CExtGridWnd& wndGrid, HFONT hFontBase,
                                   bool bDeleteBase) {
  LOGFONT lf;
  std::memset(&lf, 0, sizeof(lf));
  if (hFontBase != NULL) {
    ::GetObject(hFontBase, sizeof(lf), &lf);
    if (bDeleteBase) ::DeleteObject(hFontBase);
  } else {
    // The grid's default font when it is a scrolling item window, else the
    // painter's normal font.
    CExtScrollItemWnd* pItemWnd =
        dynamic_cast<CExtScrollItemWnd*>(const_cast<CWnd*>(static_cast<const CWnd*>(&wndGrid)));
    CFont* pFont = pItemWnd != NULL ? pItemWnd->GetDefaultFont() : &g_PaintManager->m_FontNormal;
    if (pFont != NULL && pFont->GetSafeHandle() != NULL) ::GetObject(pFont->GetSafeHandle(), sizeof(lf), &lf);
  }
  INT n = 0;
  bool b = false;
  BYTE q = 0;
  CString s;
  if (cell.GetFontHeight(n)) lf.lfHeight = n;
  if (cell.GetFontWidth(n)) lf.lfWidth = n;
  if (cell.GetFontWeight(n)) lf.lfWeight = n;
  if (cell.GetFontItalic(b)) lf.lfItalic = b ? 1 : 0;
  if (cell.GetFontUnderline(b)) lf.lfUnderline = b ? 1 : 0;
  if (cell.GetFontStrikeOut(b)) lf.lfStrikeOut = b ? 1 : 0;
  if (cell.GetFontQuality(q)) lf.lfQuality = q;
  // A longer face name is cut to what the record holds.
  if (cell.GetFontFaceName(s)) ::lstrcpynA(lf.lfFaceName, s, LF_FACESIZE);
  return ::CreateFontIndirect(&lf);
}
