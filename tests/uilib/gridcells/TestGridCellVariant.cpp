// The variant cell: text conversion by type, parsing, stepping bounds and
// steps, alignment by type, comparison across types, assignment and
// archives.

#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/gridcells/CellTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/gridcells/CExtGridCellVariant.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <cstring>
#include <functional>

using namespace gridcells_tests;

typedef CExtGridCell C;

namespace {

VARIANT Str(const wchar_t* s) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = ::SysAllocString(s);
  return v;
}

// Bytes of a fixed-size value type; 0 for the others.
size_t FixedBytes(VARTYPE vt) {
  switch (vt) {
    case VT_I1: case VT_UI1: return 1;
    case VT_I2: case VT_UI2: case VT_BOOL: return 2;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_R4: case VT_ERROR: return 4;
    case VT_R8: case VT_CY: case VT_DATE: case VT_I8: case VT_UI8: return 8;
    default: return 0;
  }
}

}  // namespace

TEST(GridCellVariant, ANewCellIsEmptyShowsNothingAndOffersNoEditor) {
  grid_tests::CGridHost host(true);
  CExtGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 200, 0));
  CExtGridCellVariant cell;
  EXPECT_TRUE(cell.IsEmpty());
  EXPECT_STREQ("", TextOf(cell));
  const CRect rc(10, 10, 100, 30);
  EXPECT_EQ(nullptr, cell.CreateInplaceEditor(grid, 0, 0, 0, 0, 0, 0, rc, rc, rc, -1, -1));
  cell.AssignValue(I4(4));
  HWND hEdit = cell.CreateInplaceEditor(grid, 0, 0, 0, 0, 0, 0, rc, rc, rc, -1, -1);
  ASSERT_NE(nullptr, hEdit);
  char sz[16] = {0};
  ::GetWindowTextA(hEdit, sz, 15);
  EXPECT_STREQ("4", sz);
  ::SendMessageA(hEdit, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST(GridCellVariant, SetTextKeepsOrChangesTheTypeAndParseTextReportsTheConversion) {
  struct Case {
    VARTYPE vtStart;
    bool bChangeType;
    VARTYPE vtEnd;
    const char* text;
  };
  const Case kCases[] = {
      {VT_I4, false, VT_I4, "12"}, {VT_EMPTY, false, VT_EMPTY, ""}, {VT_I4, true, VT_BSTR, "12"},
      {VT_R8, false, VT_R8, "12"},
  };
  for (const Case& c : kCases) {
    CExtGridCellVariant cell;
    if (c.vtStart == VT_I4) cell.AssignValue(I4(5));
    if (c.vtStart == VT_R8) cell.AssignValue(R8(5.5));
    cell.SetText("12", c.bChangeType);
    EXPECT_EQ(c.vtEnd, cell.vt) << c.vtStart << " " << c.bChangeType;
    EXPECT_STREQ(c.text, TextOf(cell)) << c.vtStart << " " << c.bChangeType;
  }
  CExtGridCellVariant number(I4(5));
  EXPECT_TRUE(FAILED(number.ParseText("abc")));
  number.SetText("abc");
  EXPECT_EQ(5, number.lVal);  // refused text changes nothing
  EXPECT_EQ(E_INVALIDARG, number.ParseText(NULL));
  EXPECT_EQ(S_OK, number.ParseText("7"));
  VARIANT s = Str(L"x");
  CExtGridCellVariant text(s);
  ::VariantClear(&s);
  EXPECT_EQ(S_OK, text.ParseText("anything"));
}

TEST(GridCellVariant, SteppingBoundsAndSteps) {
  struct Case {
    VARTYPE vt;
    LONGLONG value;
    bool bCanUp, bCanDown;
  };
  const Case kCases[] = {
      {VT_I2, 32767, false, true},     {VT_I2, -32768, true, false}, {VT_UI1, 0, true, false},
      {VT_UI1, 255, false, true},      {VT_I8, -5, true, true},      {VT_UI4, 0, true, false},
      {VT_I1, 127, false, true},       {VT_UI2, 65535, false, true},
  };
  for (const Case& c : kCases) {
    VARIANT v;
    ::VariantInit(&v);
    v.vt = c.vt;
    v.llVal = 0;
    switch (c.vt) {
      case VT_I2: v.iVal = SHORT(c.value); break;
      case VT_UI1: v.bVal = BYTE(c.value); break;
      case VT_I1: v.cVal = char(c.value); break;
      case VT_UI2: v.uiVal = USHORT(c.value); break;
      case VT_UI4: v.ulVal = ULONG(c.value); break;
      default: v.llVal = c.value; break;
    }
    CExtGridCellVariant cell(v);
    EXPECT_EQ(c.bCanUp, cell.CanIncrement()) << c.vt << " " << c.value;
    EXPECT_EQ(c.bCanDown, cell.CanDecrement()) << c.vt << " " << c.value;
  }
  CExtGridCellVariant i8;
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I8;
  v.llVal = -5;
  i8.AssignValue(v);
  ASSERT_TRUE(i8.Decrement());
  EXPECT_EQ(-6, i8.llVal);
  i8.ModifyStyle(C::__EGCS_READ_ONLY);
  EXPECT_FALSE(i8.CanIncrement());

  // Currency moves by its smallest unit.
  v.vt = VT_CY;
  v.cyVal.int64 = 10000;  // 1.0000
  CExtGridCellVariant cy(v);
  ASSERT_TRUE(cy.CanDecrement());
  ASSERT_TRUE(cy.Decrement());
  EXPECT_EQ(9999, cy.cyVal.int64);
  EXPECT_STREQ("0.9999", TextOf(cy));

  v.vt = VT_BOOL;
  v.boolVal = VARIANT_FALSE;
  CExtGridCellVariant b(v);
  ASSERT_TRUE(b.Increment());
  EXPECT_EQ(VARIANT_TRUE, b.boolVal);
  ASSERT_TRUE(b.Increment());
  EXPECT_EQ(VARIANT_FALSE, b.boolVal);

  v = R8(2.0, VT_DATE);
  CExtGridCellVariant date(v);
  ASSERT_TRUE(date.Increment());
  EXPECT_EQ(3.0, date.date);

  // A decimal steps by one unit of its scale, not by 2^64 of them.
  v.vt = VT_DECIMAL;
  ::VarDecFromR8(1.5, &v.decVal);
  v.vt = VT_DECIMAL;
  CExtGridCellVariant dec(v);
  ASSERT_TRUE(dec.CanIncrement());
  ASSERT_TRUE(dec.Increment());
  EXPECT_EQ(VT_DECIMAL, dec.vt);
  double lf = 0;
  ::VarR8FromDec(&dec.decVal, &lf);
  EXPECT_DOUBLE_EQ(1.6, lf);
  ASSERT_TRUE(dec.Decrement());
  ASSERT_TRUE(dec.Decrement());
  ::VarR8FromDec(&dec.decVal, &lf);
  EXPECT_DOUBLE_EQ(1.4, lf);

  VARIANT s = Str(L"x");
  CExtGridCellVariant text(s);
  ::VariantClear(&s);
  EXPECT_FALSE(text.CanIncrement());
  EXPECT_FALSE(text.Increment());
}

TEST(GridCellVariant, AlignmentByTypeAndComparisonAcrossTypes) {
  struct Case {
    VARIANT value;
    DWORD dwStyleAlign;
    UINT nHorz;
  };
  VARIANT b;
  ::VariantInit(&b);
  b.vt = VT_BOOL;
  b.boolVal = VARIANT_TRUE;
  const Case kCases[] = {
      {R8(2.5), 0, DT_RIGHT},          {R8(2.5, VT_DATE), 0, DT_CENTER}, {b, 0, DT_CENTER},
      {I4(1), 0, DT_RIGHT},            {R8(2.5), 1, DT_LEFT},            {R8(2.5), 3, DT_CENTER},
  };
  for (const Case& c : kCases) {
    CExtGridCellVariant cell(c.value);
    cell.ModifyStyle(c.dwStyleAlign);
    const UINT n = cell.QueryDrawTextFlags(0, 0, 0, 0, 0, 0, 0x200);
    EXPECT_EQ(c.nHorz, n & (DT_LEFT | DT_CENTER | DT_RIGHT)) << c.value.vt << " " << c.dwStyleAlign;
    EXPECT_NE(0u, n & DT_VCENTER);
  }
  VARIANT s = Str(L"abc");
  CExtGridCellVariant text(s);
  ::VariantClear(&s);
  EXPECT_EQ(UINT(DT_LEFT), text.QueryDrawTextFlags(0, 0, 0, 0, 0, 0, 0x200) & (DT_LEFT | DT_CENTER | DT_RIGHT));

  CExtGridCellVariant three(I4(3)), twoAndHalf(R8(2.5));
  EXPECT_EQ(1, three.Compare(twoAndHalf));
  EXPECT_EQ(-1, twoAndHalf.Compare(three));
}

TEST(GridCellVariant, AssignmentFromOtherCellsKeepsTheirBaseData) {
  CExtGridCellString str;
  str.SetText("abc");
  str.ModifyStyle(C::__EGCS_READ_ONLY);
  str.SetLParam(9);
  CExtGridCellVariant cell(I4(1));
  cell.Assign(str);
  EXPECT_EQ(VT_BSTR, cell.vt);
  EXPECT_STREQ("abc", TextOf(cell));
  EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_READ_ONLY);
  EXPECT_EQ(9, cell.GetLParam());
  CExtGridCellEx ex;  // no text at all
  cell.Assign(ex);
  EXPECT_TRUE(cell.IsEmpty());
  CExtGridCellVariant other(R8(4.5));
  cell.Assign(other);
  EXPECT_EQ(VT_R8, cell.vt);
  EXPECT_EQ(4.5, cell.dblVal);
  VARIANT out;
  ::VariantInit(&out);
  cell.GetVariant(out);
  EXPECT_EQ(VT_R8, out.vt);
  ::VariantClear(&out);
}

TEST(GridCellVariant, Archives) {
  auto same = [](const CExtGridCell& a, const CExtGridCell& b) {
    VARIANT va, vb;
    ::VariantInit(&va);
    ::VariantInit(&vb);
    a.GetVariant(va);
    b.GetVariant(vb);
    const bool bSame = va.vt == vb.vt && CExtGridCell::CompareVariants(va, vb) == VARCMP_EQ &&
                       a.GetStyle() == b.GetStyle();
    ::VariantClear(&va);
    ::VariantClear(&vb);
    return bSame;
  };
  VARIANT s = Str(L"text value");
  for (const VARIANT& v : {I4(-7), R8(2.25), s}) {
    CExtGridCellVariant cell(v);
    cell.ModifyStyle(C::__EGCS_READ_ONLY);
    CheckArchive(cell, same);
  }
  ::VariantClear(&s);
}

// Every value a variant cell takes saves and loads back as the same type and
// value (a reference as the value it refers to), and saves again to the same
// bytes; values the cell could not save are refused when set.
TEST(GridCellVariant, EveryValueACellTakesSavesAndLoadsBackEqual) {
  LONG nTarget = -17;
  VARIANT inner;
  ::VariantInit(&inner);
  inner.vt = VT_R8;
  inner.dblVal = 0.5;
  struct Row {
    const char* name;
    std::function<void(VARIANT&)> fill;
    VARTYPE vtLoaded;
  } rows[] = {
      {"empty", [](VARIANT& v) { v.vt = VT_EMPTY; }, VT_EMPTY},
      {"null", [](VARIANT& v) { v.vt = VT_NULL; }, VT_NULL},
      {"smallest I1", [](VARIANT& v) { v.vt = VT_I1; v.cVal = -128; }, VT_I1},
      {"largest UI1", [](VARIANT& v) { v.vt = VT_UI1; v.bVal = 255; }, VT_UI1},
      {"smallest I2", [](VARIANT& v) { v.vt = VT_I2; v.iVal = -32768; }, VT_I2},
      {"largest UI2", [](VARIANT& v) { v.vt = VT_UI2; v.uiVal = 65535; }, VT_UI2},
      {"true", [](VARIANT& v) { v.vt = VT_BOOL; v.boolVal = VARIANT_TRUE; }, VT_BOOL},
      {"smallest I4", [](VARIANT& v) { v.vt = VT_I4; v.lVal = LONG(0x80000000u); }, VT_I4},
      {"largest UI4", [](VARIANT& v) { v.vt = VT_UI4; v.ulVal = 0xFFFFFFFFu; }, VT_UI4},
      {"INT", [](VARIANT& v) { v.vt = VT_INT; v.intVal = -5; }, VT_INT},
      {"UINT", [](VARIANT& v) { v.vt = VT_UINT; v.uintVal = 5; }, VT_UINT},
      {"R4", [](VARIANT& v) { v.vt = VT_R4; v.fltVal = -1.25f; }, VT_R4},
      {"error", [](VARIANT& v) { v.vt = VT_ERROR; v.scode = E_ABORT; }, VT_ERROR},
      {"R8", [](VARIANT& v) { v.vt = VT_R8; v.dblVal = 1e300; }, VT_R8},
      {"currency", [](VARIANT& v) { v.vt = VT_CY; v.cyVal.int64 = -123456789; }, VT_CY},
      {"date", [](VARIANT& v) { v.vt = VT_DATE; v.date = 45123.75; }, VT_DATE},
      {"largest I8", [](VARIANT& v) { v.vt = VT_I8; v.llVal = 0x7FFFFFFFFFFFFFFFll; }, VT_I8},
      {"largest UI8", [](VARIANT& v) { v.vt = VT_UI8; v.ullVal = ~0ull; }, VT_UI8},
      {"text", [](VARIANT& v) { v.vt = VT_BSTR; v.bstrVal = ::SysAllocString(L"a\x00e9 b"); }, VT_BSTR},
      {"empty text", [](VARIANT& v) { v.vt = VT_BSTR; v.bstrVal = ::SysAllocString(L""); }, VT_BSTR},
      {"null text", [](VARIANT& v) { v.vt = VT_BSTR; v.bstrVal = NULL; }, VT_BSTR},
      {"decimal", [](VARIANT& v) { ::VarDecFromR8(-12.375, &v.decVal); v.vt = VT_DECIMAL; }, VT_DECIMAL},
      {"no object", [](VARIANT& v) { v.vt = VT_UNKNOWN; v.punkVal = NULL; }, VT_UNKNOWN},
      {"a reference", [&](VARIANT& v) { v.vt = VT_I4 | VT_BYREF; v.plVal = &nTarget; }, VT_I4},
      {"a variant by reference", [&](VARIANT& v) { v.vt = VT_VARIANT | VT_BYREF; v.pvarVal = &inner; }, VT_R8},
  };
  // Objects are read through OLE, which must be initialised.
  ASSERT_TRUE(SUCCEEDED(::CoInitialize(NULL)));
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    VARIANT v;
    std::memset(&v, 0, sizeof(v));
    row.fill(v);
    CExtGridCellVariant cell(v);
    ASSERT_EQ(v.vt, cell.vt) << "taken";
    const grid_test::Bytes saved = SaveCell(cell);
    ASSERT_FALSE(saved.empty());
    CExtGridCell* pLoaded = NULL;
    grid_test::Load(saved, [&](CArchive& ar) { pLoaded = CExtGridCell::LoadFromArchive(ar, NULL, false); });
    ASSERT_NE(nullptr, pLoaded);
    const CExtGridCellVariant& loaded = static_cast<const CExtGridCellVariant&>(*pLoaded);
    EXPECT_EQ(row.vtLoaded, loaded.vt);
    const VARIANT* pOriginal = cell.GetValue();
    VARIANT deref;
    ::VariantInit(&deref);
    ASSERT_EQ(S_OK, ::VariantCopyInd(&deref, const_cast<VARIANT*>(pOriginal)));
    if (row.vtLoaded == VT_BSTR) {
      EXPECT_EQ(::SysStringByteLen(deref.bstrVal), ::SysStringByteLen(loaded.bstrVal));
      EXPECT_EQ(deref.bstrVal == NULL, loaded.bstrVal == NULL);
    }
    if (FixedBytes(row.vtLoaded) != 0) {
      EXPECT_EQ(0, std::memcmp(&deref.bVal, &loaded.GetValue()->bVal, FixedBytes(row.vtLoaded)));
    } else if (row.vtLoaded == VT_BSTR || row.vtLoaded == VT_DECIMAL) {
      EXPECT_EQ(VARCMP_EQ, CExtGridCell::CompareVariants(deref, *loaded.GetValue(), LOCALE_USER_DEFAULT, 0, false));
    }
    EXPECT_STREQ(TextOf(cell), TextOf(loaded));
    if (row.vtLoaded == VT_EMPTY || row.vtLoaded == VT_NULL) {
      EXPECT_STREQ("", TextOf(loaded));
    }
    EXPECT_EQ(saved, SaveCell(loaded)) << "saved again";
    ::VariantClear(&deref);
    delete pLoaded;
    ::VariantClear(&v);
  }

  // An array or a broken reference is refused when set: the cell holds the
  // refusal as its error value, which saves.
  VARIANT array;
  ::VariantInit(&array);
  array.vt = VT_ARRAY | VT_I4;
  array.parray = ::SafeArrayCreateVector(VT_I4, 0, 3);
  VARIANT nullRef;
  ::VariantInit(&nullRef);
  nullRef.vt = VT_I4 | VT_BYREF;
  for (const VARIANT* p : {&array, &nullRef}) {
    CExtGridCellVariant cell;
    EXPECT_FALSE(cell.AssignValue(*p, true));
    EXPECT_EQ(VT_ERROR, cell.vt);
    EXPECT_TRUE(FAILED(cell.scode));
    EXPECT_FALSE(SaveCell(cell).empty());
  }
  // An array put into the VARIANT directly is a clear failure to save.
  {
    CExtGridCellVariant cell;
    cell.vt = VT_ARRAY | VT_I4;
    cell.parray = ::SafeArrayCreateVector(VT_I4, 0, 3);
    bool bSaved = true;
    grid_test::Store([&](CArchive& ar) { bSaved = CExtGridCell::SaveToArchive(&cell, ar, false); });
    EXPECT_FALSE(bSaved);
  }
  ::VariantClear(&array);
  ::CoUninitialize();
}
