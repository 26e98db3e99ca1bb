// The number cells under an English (United States) language: locale
// texts, automatic digits, the cell's own separators, input, percentages,
// fractions, exponent texts, oversized values and archives.

#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/gridcells/CellTestSupport.h"
#include "tests/uilib/gridcells/EnglishLanguage.h"
#include "uilib/gridcells/CExtGridCellCurrency.h"
#include "uilib/gridcells/CExtGridCellFraction.h"
#include "uilib/gridcells/CExtGridCellNumber.h"
#include "uilib/gridcells/CExtGridCellPercentage.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <algorithm>
#include <string>

using namespace gridcells_tests;

namespace {

// English (United States) texts for every test here.
class GridCellsNumber : public ::testing::Test {
 protected:
  ScopedEnglishLanguage m_language;
};

template <class T>
std::string Shown(const VARIANT& v, void (*fnSetUp)(T&) = nullptr) {
  T cell;
  if (fnSetUp != nullptr) fnSetUp(cell);
  cell.AssignValue(v);
  return std::string(TextOf(cell));
}

}  // namespace

TEST_F(GridCellsNumber, LocaleTextsDigitsAndSeparators) {
  EXPECT_EQ("1,234,567", Shown<CExtGridCellNumberBase>(I4(1234567)));
  EXPECT_EQ("1,234.50", Shown<CExtGridCellNumberBase>(R8(1234.5)));
  EXPECT_EQ("-1,234.50", Shown<CExtGridCellNumberBase>(R8(-1234.5)));
  auto automatic = [](CExtGridCellNumber& c) { c.SetAutomaticDigits(true); };
  EXPECT_EQ("3.14159", Shown<CExtGridCellNumber>(R8(3.14159), automatic));
  EXPECT_EQ("1.50", Shown<CExtGridCellNumber>(R8(1.5), automatic));
  auto comma = [](CExtGridCellNumber& c) {
    c.m_strDecimalSeparator = ",";
    c.m_strThousandSeparator = ".";
  };
  EXPECT_EQ("1,50", Shown<CExtGridCellNumber>(R8(1.5), comma));
  EXPECT_EQ("1.234,50", Shown<CExtGridCellNumber>(R8(1234.5), comma));
  auto fixed = [](CExtGridCellNumber& c) {
    c.m_nDigits = 3;
    c.m_strGrouping = "3;2;0";
  };
  EXPECT_EQ("12,34,567.000", Shown<CExtGridCellNumber>(I4(1234567), fixed));
  EXPECT_EQ("$1,234.50", Shown<CExtGridCellCurrency>(R8(1234.5)));
  auto euro = [](CExtGridCellCurrency& c) {
    c.m_strCurrencySymbol = "EUR";
    c.m_nPositiveOrder = 3;  // symbol after, with a blank
  };
  EXPECT_EQ("1,234.50 EUR", Shown<CExtGridCellCurrency>(R8(1234.5), euro));
  // Values without a plain form show nothing.
  EXPECT_EQ("", Shown<CExtGridCellNumberBase>(VARIANT{}));
  VARIANT s;
  ::VariantInit(&s);
  s.vt = VT_BSTR;
  s.bstrVal = ::SysAllocString(L"12");
  EXPECT_EQ("", Shown<CExtGridCellNumberBase>(s));
  ::VariantClear(&s);
}

TEST_F(GridCellsNumber, InputAndEditText) {
  CExtGridCellNumber cell;
  cell.m_strDecimalSeparator = ",";
  cell.m_strThousandSeparator = " ";
  cell.AssignValue(R8(7.0));
  EXPECT_EQ(S_OK, cell.ParseText(" 1,5 "));
  cell.SetText("1,5");
  EXPECT_EQ(VT_R8, cell.vt);
  EXPECT_EQ(1.5, cell.dblVal);
  // The edit text has the locale's separator and nothing else.
  CString strEdit;
  cell.GetEditText(strEdit);
  EXPECT_STREQ("1.5", strEdit);
  EXPECT_TRUE(FAILED(cell.ParseText("one")));
  cell.SetText("");
  EXPECT_EQ(VT_R8, cell.vt);
  EXPECT_EQ(0.0, cell.dblVal);
  CExtGridCellPercentage percent;
  percent.AssignValue(R8(0.25));
  percent.GetEditText(strEdit);
  EXPECT_STREQ("0.25", strEdit);
}

TEST_F(GridCellsNumber, Percentages) {
  EXPECT_EQ("25%", Shown<CExtGridCellPercentage>(R8(0.25)));
  EXPECT_EQ("12.50%", Shown<CExtGridCellPercentage>(R8(0.125)));
  auto front = [](CExtGridCellPercentage& c) { c.m_nSignPosition = 0; };
  EXPECT_EQ("%25", Shown<CExtGridCellPercentage>(R8(0.25), front));
  auto spaced = [](CExtGridCellPercentage& c) { c.m_nSignPosition = 3; };
  EXPECT_EQ("25 %", Shown<CExtGridCellPercentage>(R8(0.25), spaced));
  auto none = [](CExtGridCellPercentage& c) { c.m_nSignPosition = 7; };
  EXPECT_EQ("", Shown<CExtGridCellPercentage>(R8(0.25), none));
  EXPECT_EQ("", Shown<CExtGridCellPercentage>(VARIANT{}));
}

TEST_F(GridCellsNumber, Fractions) {
  struct Case {
    int nType;
    double value;
    const char* text;
  };
  const Case kCases[] = {
      {0, 0.333333333333333, "1/3"}, {0, 2.75, "2  3/4"},          {1, 3.14159265, "3  1/7"},
      {5, 2.5, "2  1/2"},            {5, 2.2, "2"},                {5, 2.0, "2"},
      {0, 2.99999999999999, "3"},    {5, 2.99, "2  2/2"},          {0, 1.5, "1  1/2"},
      {0, -1.5, "-1  1/2"},          {0, -0.5, "-1/2"},            {0, 3.0, "3"},
      {0, 0.0, "0"},                 {6, -0.3, "-1/4"},            {6, 0.3, "1/4"},
      {10, 0.125, "13/100"},         {2, 0.0101, "1/99"},          {42, 0.5, "1/2"},
  };
  for (const Case& c : kCases) {
    CExtGridCellFraction cell;
    cell.m_nFractionType = c.nType;
    cell.AssignValue(R8(c.value));
    EXPECT_STREQ(c.text, TextOf(cell)) << c.nType << " " << c.value;
  }
  CExtGridCellFraction empty;
  EXPECT_STREQ("", TextOf(empty));
  char sz[4];
  EXPECT_EQ(nullptr, empty.FormatFraction(1.5, sz, 1));
  EXPECT_STREQ("1 ", empty.FormatFraction(1.5, sz, 3));  // cut to the buffer
}

TEST_F(GridCellsNumber, ExponentTextsAndOversizedValues) {
  EXPECT_EQ("1.23E+003", Shown<CExtGridCellScientific>(R8(1234.5)));
  auto none = [](CExtGridCellScientific& c) { c.m_nDecimals = 0; };
  EXPECT_EQ("1E+003", Shown<CExtGridCellScientific>(R8(1234.5), none));
  EXPECT_EQ("-5.00E-007", Shown<CExtGridCellScientific>(R8(-5e-7)));
  EXPECT_EQ("1.00E+300", Shown<CExtGridCellScientific>(R8(1e300)).substr(0, 9));
  CExtGridCellScientific empty;
  EXPECT_STREQ("0.00E+000", TextOf(empty));
  // NULL and text have no number: both cells show 0, as an empty scientific
  // cell does (an empty fraction cell shows nothing).
  VARIANT varNull, varText;
  ::VariantInit(&varNull);
  varNull.vt = VT_NULL;
  ::VariantInit(&varText);
  varText.vt = VT_BSTR;
  varText.bstrVal = ::SysAllocString(L"abc");
  for (const VARIANT* p : {&varNull, &varText}) {
    EXPECT_EQ("0.00E+000", Shown<CExtGridCellScientific>(*p)) << p->vt;
    EXPECT_EQ("0", Shown<CExtGridCellFraction>(*p)) << p->vt;
  }
  ::VariantClear(&varText);
  // Texts longer than the cells' buffers are not made.
  auto huge = [](CExtGridCellScientific& c) { c.m_nDecimals = 300; };
  EXPECT_EQ("", Shown<CExtGridCellScientific>(R8(1.5), huge));
  EXPECT_EQ("", Shown<CExtGridCellNumberBase>(R8(1e300)));
  CExtGridCellNumberBase big;
  big.AssignValue(R8(1e300));
  CString strEdit;
  big.GetEditText(strEdit);
  EXPECT_STREQ("", strEdit);
}

TEST_F(GridCellsNumber, Archives) {
  auto same = [](const CExtGridCell& a, const CExtGridCell& b) { return TextOf(a) == TextOf(b); };
  CExtGridCellNumberBase base;
  CExtGridCellNumber number;
  number.m_strDecimalSeparator = ",";
  number.m_nDigits = 4;
  number.SetAutomaticDigits(true);
  CExtGridCellCurrency currency;
  currency.m_strCurrencySymbol = "EUR";
  CExtGridCellPercentage percent;
  percent.m_nSignPosition = 1;
  CExtGridCellFraction fraction;
  fraction.m_nFractionType = 6;
  CExtGridCellScientific scientific;
  scientific.m_nDecimals = 4;
  for (CExtGridCellVariant* p : std::initializer_list<CExtGridCellVariant*>{&base, &number, &currency, &percent,
                                                                            &fraction, &scientific}) {
    SCOPED_TRACE(p->GetRuntimeClass()->m_lpszClassName);
    p->AssignValue(R8(1234.5678));
    CheckArchive(*p, same);
  }
  // A percentage's data begins with a number cell's: that part loads into a
  // number cell; a number cell's data is too short for a percentage.
  const grid_test::Bytes bytesPercent = grid_test::Store([&](CArchive& ar) { percent.Serialize(ar); });
  CExtGridCellNumber asNumber;
  grid_test::Load(bytesPercent, [&](CArchive& ar) { asNumber.Serialize(ar); });
  EXPECT_EQ(1234.5678, asNumber.dblVal);
  const grid_test::Bytes bytesNumber = grid_test::Store([&](CArchive& ar) { number.Serialize(ar); });
  CExtGridCellPercentage asPercent;
  bool bThrown = false;
  grid_test::Load(bytesNumber, [&](CArchive& ar) {
    try {
      asPercent.Serialize(ar);
    } catch (CArchiveException* e) {
      bThrown = true;
      e->Delete();
    }
  });
  EXPECT_TRUE(bThrown);
}

// A right-aligned number ends whole at its text rectangle's edge: every
// column the platform's own drawing of the text inks (unclipped, in the
// cell's font) is inked in the cell too, the last digit's right stroke
// included, though the platform sets it a pixel past the width it measures.
TEST_F(GridCellsNumber, ARightAlignedNumberEndsWhole) {
  grid_tests::CGridHost host(true);
  CExtGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 200, 0));
  const CRect rcText(10, 0, 110, 20), rcCell(6, 0, 114, 20);
  for (const double value : {1234.5, 19.99, 1234567.25}) {
    SCOPED_TRACE(value);
    CExtGridCellNumber cell;
    cell.AssignValue(R8(value));
    cell.ModifyStyle(CExtGridCell::__EGCS_TA_HORZ_RIGHT);
    const std::string strText(TextOf(cell));
    testing_support::DibSurface shown(120, 20), expected(120, 20);
    shown.Fill(RGB(255, 255, 255));
    expected.Fill(RGB(255, 255, 255));
    // The grid paints its cells with its font selected.
    const HGDIOBJ hFont = grid.GetDefaultFont()->GetSafeHandle();
    const HGDIOBJ hOldShown = ::SelectObject(shown.dc(), hFont);
    cell.PaintText(rcText, grid, *CDC::FromHandle(shown.dc()), 0, 0, 0, 0, 0, 0, rcCell, rcCell, rcCell, 0, 0);
    ::SelectObject(shown.dc(), hOldShown);
    const HGDIOBJ hOld = ::SelectObject(expected.dc(), hFont);
    ::SetBkMode(expected.dc(), TRANSPARENT);
    RECT rc = rcText;
    ::DrawTextA(expected.dc(), strText.c_str(), -1, &rc,
                cell.QueryDrawTextFlags(0, 0, 0, 0, 0, 0, 0) | DT_NOCLIP);
    ::SelectObject(expected.dc(), hOld);
    ::GdiFlush();
    int nInked = 0, nMissing = 0, xLast = -1;
    for (int x = 0; x < 120; ++x)
      for (int y = 0; y < 20; ++y) {
        if (expected.Pixel(x, y) == RGB(255, 255, 255)) continue;
        ++nInked;
        xLast = std::max(xLast, x);
        nMissing += shown.Pixel(x, y) == RGB(255, 255, 255);
      }
    ASSERT_GT(nInked, 20) << strText;
    EXPECT_EQ(0, nMissing) << strText << " ends at " << xLast << ", its rectangle at " << rcText.right;
  }
}
