// Cell comparison: own texts without VARIANTs, values through VarCmp, the
// fast paths of CompareVariants, style masks and the colour and font
// layers' order.

#include "GridCellTestSupport.h"

#include "uilib/grid/CExtGridCellEx.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <cstring>
#include <limits>

namespace {

// A minimal COM object, to compare identities.
class TestObject : public IUnknown {
 public:
  STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override {
    if (!IsEqualIID(riid, IID_IUnknown)) {
      *ppv = NULL;
      return E_NOINTERFACE;
    }
    *ppv = this;
    AddRef();
    return S_OK;
  }
  STDMETHOD_(ULONG, AddRef)() override { return ++refs; }
  STDMETHOD_(ULONG, Release)() override { return --refs; }
  ULONG refs = 1;
};

VARIANT Var(VARTYPE vt) {
  VARIANT v;
  std::memset(&v, 0, sizeof(v));
  v.vt = vt;
  return v;
}

}  // namespace

TEST(CExtGridCellCompare, VarCmpIsFoundInTheLoadedAutomationLibrary) {
  EXPECT_NE(nullptr, ::GetModuleHandleA("OLEAUT32.DLL"));
  EXPECT_NE(nullptr, CExtGridCell::GetVarCmp());
}

TEST(CExtGridCellCompare, TextsAndValues) {
  // Own texts compare directly, no VARIANT made.
  CExtGridCellStringDM a, b;
  a.SetText("Grid cell A");
  b.SetText("Grid cell B");
  CGridTestValueCell::g_nVariantRequests = 0;
  EXPECT_EQ(-1, a.Compare(b));
  EXPECT_EQ(1, b.Compare(a));
  b.SetText("Grid cell A");
  EXPECT_EQ(0, a.Compare(b));

  // VT_I4 5 and VT_R8 5.0 are equal through VarCmp; then the styles decide.
  CGridTestValueCell i4, r8;
  i4.m_var.vt = VT_I4;
  i4.m_var.lVal = 5;
  r8.m_var.vt = VT_R8;
  r8.m_var.dblVal = 5.0;
  EXPECT_EQ(0, i4.Compare(r8));
  EXPECT_EQ(2, CGridTestValueCell::g_nVariantRequests);
  r8.ModifyStyle(CExtGridCell::__EGCS_CHECKED);
  EXPECT_EQ(-1, i4.Compare(r8));
  r8.m_var.dblVal = 4.5;
  EXPECT_EQ(1, i4.Compare(r8));
  // A number and a text cell: the text's VARIANT against the number.
  CExtGridCellStringDM six;
  six.SetText("6");
  EXPECT_EQ(-1, i4.Compare(six));

  // Style masks: a mask of 0 leaves the extended styles out too.
  CExtGridCell x, y;
  y.ModifyStyleEx(0x10);
  EXPECT_EQ(0, x.Compare(y, 0, 0xFFFFFFFF));
  EXPECT_EQ(-1, x.Compare(y, 0xFFFFFFFF, 0xFFFFFFFF));
  y.ModifyStyle(0x80000);
  EXPECT_EQ(-1, x.CompareStyles(y, 0x80000, 0));
  EXPECT_EQ(1, y.CompareStyles(x, 0x80000, 0));
}

TEST(CExtGridCellCompare, VariantFastPaths) {
  VARIANT nullText = Var(VT_BSTR), empty = Var(VT_BSTR), empty2 = Var(VT_BSTR), text = Var(VT_BSTR);
  empty.bstrVal = ::SysAllocString(L"");
  empty2.bstrVal = ::SysAllocString(L"");
  text.bstrVal = ::SysAllocString(L"b");
  VARIANT t = Var(VT_BOOL), one = Var(VT_BOOL), f = Var(VT_BOOL);
  t.boolVal = VARIANT_TRUE;
  one.boolVal = 1;
  VARIANT n1 = Var(VT_UI4), n2 = Var(VT_UI4), s1 = Var(VT_I2), s2 = Var(VT_I2), nan = Var(VT_R8), d = Var(VT_R8);
  n1.ulVal = 0x80000000u;
  n2.ulVal = 1;
  s1.iVal = -1;
  s2.iVal = 1;
  nan.dblVal = std::numeric_limits<double>::quiet_NaN();
  d.dblVal = 1.0;
  LONG target = 7;
  VARIANT byRef = Var(VT_I4 | VT_BYREF), seven = Var(VT_I4), nullRef = Var(VT_I4 | VT_BYREF), zero = Var(VT_I4);
  byRef.plVal = &target;
  seven.lVal = 7;
  VARIANT inner = Var(VT_I4);
  inner.lVal = 7;
  VARIANT outer = Var(VT_BYREF | VT_VARIANT);
  outer.pvarVal = &inner;
  struct Row {
    const char* name;
    const VARIANT& left;
    const VARIANT& right;
    HRESULT expected;
  } rows[] = {
      {"null text before empty text", nullText, empty, VARCMP_LT},
      {"empty text after null text", empty, nullText, VARCMP_GT},
      {"two null texts", nullText, nullText, VARCMP_EQ},
      {"two empty texts", empty, empty2, VARCMP_EQ},
      {"empty before a text", empty, text, VARCMP_LT},
      {"VARIANT_TRUE equals 1", t, one, VARCMP_EQ},
      {"false before true", f, t, VARCMP_LT},
      {"unsigned compare", n1, n2, VARCMP_GT},
      {"signed compare", s1, s2, VARCMP_LT},
      {"NaN is less", nan, d, VARCMP_LT},
      {"by reference", byRef, seven, VARCMP_EQ},
      {"null reference reads as 0", nullRef, zero, VARCMP_EQ},
      {"a variant by reference is followed", outer, seven, VARCMP_EQ},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.expected, CExtGridCell::CompareVariants(row.left, row.right, LOCALE_USER_DEFAULT, 0, false));
  }
  // One object twice is equal without VarCmp (which would refuse objects);
  // two objects are not.
  TestObject o1, o2;
  VARIANT u1 = Var(VT_UNKNOWN), u1b = Var(VT_UNKNOWN), u2 = Var(VT_UNKNOWN);
  u1.punkVal = &o1;
  u1b.punkVal = &o1;
  u2.punkVal = &o2;
  EXPECT_EQ(VARCMP_EQ, CExtGridCell::CompareVariants(u1, u1b, LOCALE_USER_DEFAULT, 0, false));
  EXPECT_NE(VARCMP_EQ, CExtGridCell::CompareVariants(u1, u2, LOCALE_USER_DEFAULT, 0, false));
  EXPECT_EQ(VARCMP_EQ, CExtGridCell::CompareVariants(u1, u2, LOCALE_USER_DEFAULT, 0, true));
  EXPECT_EQ(1u, o1.refs);
  EXPECT_EQ(1u, o2.refs);
  ::VariantClear(&empty);
  ::VariantClear(&empty2);
  ::VariantClear(&text);
}

TEST(CExtGridCellCompare, FontsAndColoursComeFirstInLayeredCells) {
  CExtGridCellEx a, b;
  // Only the state-1 text colours differ; state 0 is unset in both.
  a.SetTextColor(1, RGB(0, 0, 1));
  b.SetTextColor(1, RGB(0, 0, 2));
  EXPECT_EQ(-1, a.Compare(b));
  EXPECT_EQ(1, b.Compare(a));
  // A font override wins over colours.
  a.SetFontItalic(true);
  EXPECT_EQ(1, a.Compare(b));
  b.SetFontItalic(true);
  b.SetTextColor(1, RGB(0, 0, 1));
  EXPECT_EQ(0, a.Compare(b));
}
