// The font cell and the font weight cell: the shown text (a table of faces
// and heights, the corrected point size of positive heights), face names
// that do not fit the font's field, the OLE font, comparison, copies and
// archives (also archives with overlong faces); the weight cell's limits,
// typed texts and its list of named weights.

#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellFont.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/gridcells/CExtGridCellUpDownFontWeight.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <gtest/gtest.h>

#include <ocidl.h>
#include <olectl.h>
#include <oleauto.h>

#include <cstring>
#include <string>

using namespace gridcells_tests;

typedef CExtGridCell C;
typedef CExtGridCellFont Font;
typedef CExtGridCellUpDownFontWeight Weight;

namespace {

LOGFONTA Face(const char* sFace, LONG nHeight, LONG nWeight = FW_NORMAL) {
  LOGFONTA lf;
  std::memset(&lf, 0, sizeof lf);
  std::strncpy(lf.lfFaceName, sFace, LF_FACESIZE - 1);
  lf.lfHeight = nHeight;
  lf.lfWeight = nWeight;
  return lf;
}

int ScreenDpiY() {
  const HDC hDC = ::GetDC(NULL);
  const int n = ::GetDeviceCaps(hDC, LOGPIXELSY);
  ::ReleaseDC(NULL, hDC);
  return n;
}

}  // namespace

TEST(GridCellsFont, TheTextIsTheFaceAndThePointSizeOfEitherHeightSign) {
  const int nPt = ::MulDiv(16, 72, ScreenDpiY());  // 12 on 96 dots per inch
  const std::string strArial = "Arial; " + std::to_string(nPt) + " pt";
  struct Case {
    const char* face;
    LONG height;
    DWORD styleEx;
    std::string text;
  } cases[] = {
      {"Arial", -16, 0, strArial},
      {"Arial", 16, 0, strArial},  // regression: a positive height showed a negative size
      {"", -16, 0, ""},
      {"Arial", -16, C::__EGCS_EX_UNDEFINED_ROLE, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
    Font cell;
    cell.SetLogFont(Face(c.face, c.height));
    cell.ModifyStyleEx(c.styleEx);
    EXPECT_EQ(c.text, std::string(TextOf(cell)));
  }
  Font cell;
  EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_BUTTON_ELLIPSIS);
  EXPECT_EQ(COLORREF(-1), cell.m_clrText);
  CString strKept("kept");
  cell.FormatFont(strKept, Face("", -16));
  EXPECT_STREQ("kept", strKept) << "an empty face leaves the string";
}

// Regression: a 40-character face filled the field without a terminator.
TEST(GridCellsFont, FaceNamesAreCutTo31CharactersAndTerminated) {
  const std::string strLong(40, 'F');
  LOGFONTA lf = Face("", -16);
  std::memset(lf.lfFaceName, 'F', LF_FACESIZE);  // no terminator at all
  Font cell;
  cell.SetLogFont(lf);
  EXPECT_EQ(std::string(31, 'F'), std::string(cell.GetLogFont().lfFaceName));
  EXPECT_EQ('\0', cell.GetLogFont().lfFaceName[31]);

  // An archive whose face is 40 characters long: the first 31 are kept.
  Font source;
  source.SetLogFont(Face("Arial", -13, FW_BOLD));
  const Bytes bytes = Store([&](CArchive& ar) {
    source.CExtGridCellEx::Serialize(ar);
    ar << DWORD(-13) << DWORD(0) << DWORD(0) << DWORD(0) << DWORD(FW_BOLD);
    for (int i = 0; i < 8; ++i) ar << BYTE(0);
    ar << CString(strLong.c_str()) << DWORD(RGB(1, 2, 3));
  });
  Font loaded;
  Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(std::string(31, 'F'), std::string(loaded.GetLogFont().lfFaceName));
  EXPECT_EQ(FW_BOLD, loaded.GetLogFont().lfWeight);
  EXPECT_EQ(RGB(1, 2, 3), loaded.m_clrText);
}

TEST(GridCellsFont, TheVariantIsAnOleFontOfTheFaceAndSize) {
  // A face this system has: the one it gives for Arial.
  char szFace[LF_FACESIZE] = {0};
  {
    LOGFONTA lf = Face("Arial", -16);
    const HFONT hFont = ::CreateFontIndirectA(&lf);
    const HDC hDC = ::CreateCompatibleDC(NULL);
    const HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    ::GetTextFaceA(hDC, LF_FACESIZE, szFace);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    ::DeleteObject(hFont);
  }
  ASSERT_NE('\0', szFace[0]);
  WCHAR szWide[LF_FACESIZE] = {0};
  ::MultiByteToWideChar(CP_ACP, 0, szFace, -1, szWide, LF_FACESIZE);
  Font cell;
  cell.SetLogFont(Face(szFace, -16, FW_BOLD));
  VARIANT v;
  ::VariantInit(&v);
  cell.GetVariant(v);
  ASSERT_EQ(VT_DISPATCH, v.vt);
  ASSERT_NE(nullptr, v.pdispVal);
  IFont* pFont = NULL;
  ASSERT_TRUE(SUCCEEDED(v.pdispVal->QueryInterface(IID_IFont, reinterpret_cast<void**>(&pFont))));
  BSTR bstrName = NULL;
  pFont->get_Name(&bstrName);
  EXPECT_STREQ(szWide, bstrName);
  ::SysFreeString(bstrName);
  CY cySize = {};
  pFont->get_Size(&cySize);
  EXPECT_EQ(LONGLONG(::MulDiv(16, 720000, ScreenDpiY())), cySize.int64);
  BOOL bBold = FALSE;
  pFont->get_Bold(&bBold);
  EXPECT_TRUE(bBold);
  pFont->Release();
  ::VariantClear(&v);
}

TEST(GridCellsFont, FontsCompareByFaceSizeAndColourOnly) {
  struct Case {
    LOGFONTA a, b;
    COLORREF ca, cb;
    int result;
  } cases[] = {
      {Face("Arial", -16, FW_BOLD), Face("arial", -16, FW_THIN), COLORREF(-1), COLORREF(-1), 0},
      {Face("Arial", -16), Face("Tahoma", -16), COLORREF(-1), COLORREF(-1), -1},
      {Face("Arial", -12), Face("Arial", -16), COLORREF(-1), COLORREF(-1), -1},
      {Face("Arial", -16), Face("Arial", -16), RGB(0, 0, 0), COLORREF(-1), -1},  // no colour last
  };
  for (const Case& c : cases) {
    Font a, b;
    a.SetLogFont(c.a);
    b.SetLogFont(c.b);
    a.m_clrText = c.ca;
    b.m_clrText = c.cb;
    EXPECT_EQ(c.result, a.Compare(b)) << c.a.lfFaceName << " " << c.b.lfFaceName;
    EXPECT_EQ(-c.result, b.Compare(a)) << c.a.lfFaceName << " " << c.b.lfFaceName;
  }
}

TEST(GridCellsFont, CopiesAndArchivesKeepTheFontAndColour) {
  Font cell;
  LOGFONTA lf = Face("Courier New", -20, FW_SEMIBOLD);
  lf.lfItalic = 1;
  lf.lfCharSet = 0xCC;
  lf.lfQuality = PROOF_QUALITY;
  cell.SetLogFont(lf);
  cell.m_clrText = RGB(7, 8, 9);
  CheckArchive(cell, [](const C& a, const C& b) {
    const Font& x = static_cast<const Font&>(a);
    const Font& y = static_cast<const Font&>(b);
    return std::memcmp(&x.GetLogFont(), &y.GetLogFont(), sizeof(LOGFONTA)) == 0 && x.m_clrText == y.m_clrText;
  });
  // A cut archive leaves the font as it was.
  const Bytes good = Store([&](CArchive& ar) { cell.Serialize(ar); });
  for (size_t n = 0; n < good.size(); ++n) {
    Font loaded;
    loaded.SetLogFont(Face("Kept", -9));
    Load(Bytes(good.begin(), good.begin() + ptrdiff_t(n)), [&](CArchive& ar) {
      try {
        loaded.Serialize(ar);
      } catch (CArchiveException* e) {
        e->Delete();
      }
    });
    EXPECT_STREQ("Kept", loaded.GetLogFont().lfFaceName) << "cut at " << n;
  }
  Font copy;
  copy.Assign(cell);
  EXPECT_EQ(0, std::memcmp(&cell.GetLogFont(), &copy.GetLogFont(), sizeof(LOGFONTA)));
  CExtGridCellString text;
  copy.Assign(text);
  EXPECT_EQ('\0', copy.GetLogFont().lfFaceName[0]);
  EXPECT_EQ(0, copy.GetLogFont().lfHeight);
  EXPECT_EQ(COLORREF(-1), copy.m_clrText);
}

TEST(GridCellsFont, TheEditorIsReadOnly) {
  grid_tests::CGridHost host{true};
  CExtGridWnd grid;
  grid_tests::MakeGrid(grid, host, 300, 200, 0);
  Font cell;
  C::InplaceEditOptions_t options;
  options.m_bPassword = true;
  const CRect rc(0, 0, 80, 20);
  cell.QueryInplaceEditOptions(NULL, grid, 0, 0, 0, 0, 0, 0, rc, rc, options);
  EXPECT_TRUE(options.m_bReadOnly);
  EXPECT_FALSE(options.m_bPassword);
}

// The weight cell ------------------------------------------------------------------------------------

TEST(GridCellsFontWeight, WeightsFrom1To900AreAcceptedAndTheButtonsStopThere) {
  Weight cell;
  EXPECT_EQ(VT_I4, cell.GetValue()->vt);
  EXPECT_EQ(400, cell.GetValue()->lVal);
  EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_BUTTON_DROPDOWN);
  const struct {
    const char* text;
    bool ok;
  } cases[] = {{"1", true}, {"900", true}, {"400", true}, {"0", false}, {"901", false},
               {"-5", false}, {"bold", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(c.ok, cell.ParseText(c.text) == S_OK) << c.text;
  const struct {
    const char* value;
    bool up, down;
  } limits[] = {{"900", false, true}, {"899", true, true}, {"1", true, false}, {"2", true, true}};
  for (const auto& l : limits) {
    cell.SetText(l.value);
    EXPECT_EQ(l.up, cell.CanIncrement()) << l.value;
    EXPECT_EQ(l.down, cell.CanDecrement()) << l.value;
  }
}

TEST(GridCellsFontWeight, TheListNamesTheNineWeightsAndAChoiceSetsItsValue) {
  grid_tests::CGridHost host{true};
  CExtGridWnd grid;
  grid_tests::MakeGrid(grid, host, 300, 200, 0);
  CStringArray arrNames;
  CArray<INT, INT> arrWeights;
  Weight cell;
  cell.GetFontWeightList(arrNames, arrWeights);
  ASSERT_EQ(9, arrNames.GetSize());
  EXPECT_STREQ("100 - Thin", arrNames[0]);
  EXPECT_STREQ("700 - Bold", arrNames[6]);
  EXPECT_STREQ("900 - Heavy", arrNames[8]);
  const struct {
    const char* value;
    int selected;
  } cases[] = {{"650", LB_ERR}, {"700", 6}, {"100", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    CExtPopupInplaceListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS | LBS_NOTIFY, CRect(0, 0, 150, 200), &grid, 77));
    cell.SetText(c.value);
    const CRect rc(0, 0, 80, 20);
    C::TrackCellStateInfo_t tcsi(cell, grid, rc, rc, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(cell.InitDropDownList(list, tcsi));
    EXPECT_EQ(9, list.GetCount());
    EXPECT_EQ(c.selected, list.GetCurSel());
    // Choosing "700 - Bold" sets 700.
    list.SetCurSel(6);
    EXPECT_FALSE(cell.OnDropDownSelEndOK(list, tcsi));
    EXPECT_EQ(700, cell.GetValue()->lVal);
    EXPECT_NE(0, tcsi.m_nStateFlags & C::__TCSI_SEL_END_OK);
    list.DestroyWindow();
  }
  C::TrackCellStateInfo_t tcsi(cell, grid, CRect(0, 0, 80, 20), CRect(0, 0, 80, 20), 0, 0, 0, 0, 0, 0);
  const CSize size = cell.CalcDropDownSize(tcsi, NULL);
  EXPECT_GE(size.cx, 50);
  EXPECT_GE(size.cy, 15);
}
