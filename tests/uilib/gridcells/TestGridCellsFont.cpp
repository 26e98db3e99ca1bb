// The font cell and the font weight cell: the shown text (a table of faces
// and heights, the corrected point size of positive heights), face names
// that do not fit the font's field, the OLE font, comparison, copies and
// archives (also archives with overlong faces); the weight cell's limits,
// typed texts and its list of named weights.

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellFont.h"
#include "uilib/gridcells/CExtGridCellFontFaceName.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/gridcells/CExtGridCellUpDownFontWeight.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <gtest/gtest.h>

#include <ocidl.h>
#include <olectl.h>
#include <oleauto.h>

#include <cstring>
#include <functional>
#include <set>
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

// The face name cell ---------------------------------------------------------------------------------

namespace {

typedef CExtGridCellFontFaceName FaceName;

struct CFaceFixture {
  grid_tests::CGridHost host{true};
  CExtGridWnd grid;
  testing_support::DibSurface surface{40, 24};
  const CRect rcIcon{4, 4, 28, 19};  // 24 x 15
  CFaceFixture() { grid_tests::MakeGrid(grid, host, 300, 200, 0); }
  void Paint(const FaceName& cell) {
    surface.Fill(RGB(9, 9, 9));
    const CRect rc(0, 0, 40, 24);
    cell.PaintIcon(NULL, rcIcon, grid, *CDC::FromHandle(surface.dc()), 0, 0, 0, 0, 0, 0, rc, rc, rc, 0, 0);
  }
  int CountInner(COLORREF clr) const {
    int n = 0;
    for (int y = rcIcon.top + 1; y < rcIcon.bottom - 1; ++y)
      for (int x = rcIcon.left + 1; x < rcIcon.right - 1; ++x) n += surface.Pixel(x, y) == clr;
    return n;
  }
  bool Framed() const {
    for (int x = rcIcon.left; x < rcIcon.right; ++x)
      if (surface.Pixel(x, rcIcon.top) != 0 || surface.Pixel(x, rcIcon.bottom - 1) != 0) return false;
    return surface.Pixel(rcIcon.left - 1, rcIcon.top) == RGB(9, 9, 9);
  }
};

}  // namespace

// Whatever fonts are installed: the list holds each face once and no
// vertical "@" face.
TEST(GridCellsFontFaceName, TheListHoldsEveryInstalledFaceOnceAndNoVerticalFaces) {
  FaceName cell;
  ASSERT_GT(cell.GetCount(), 0);
  std::set<std::string> faces;
  for (INT i = 0; i < cell.GetCount(); ++i) {
    const std::string face = cell.GetItemString(i);
    EXPECT_NE('@', face[0]) << face;
    EXPECT_TRUE(faces.insert(face).second) << face << " twice";
  }
  // A face offered in several character sets is entered once, with the
  // first one's data.
  LOGFONTA lf = Face(cell.GetItemString(0), 0);
  lf.lfCharSet = 0x77;
  EXPECT_EQ(1, cell.OnEnumFontFace(lf, NULL, TRUETYPE_FONTTYPE));
  lf = Face("@Vertical", 0);
  EXPECT_EQ(1, cell.OnEnumFontFace(lf, NULL, TRUETYPE_FONTTYPE));
  EXPECT_EQ(INT(faces.size()), cell.GetCount());
}

// Regression: a face of 40 characters left the font's field unterminated.
TEST(GridCellsFontFaceName, ItemFontsAreTheNormalFontInTheFaceAndTallerWithTheFaceCut) {
  FaceName cell;
  cell.ResetContent();
  LOGFONTA lfPrinter = Face("PrinterFace", 0);
  lfPrinter.lfOutPrecision = 1;
  lfPrinter.lfCharSet = SYMBOL_CHARSET;
  cell.InsertString("PrinterFace", FaceName::PackFontInfo(lfPrinter));
  cell.InsertString(std::string(40, 'F').c_str(), 0);
  LOGFONTA lfNormal = {};
  ASSERT_EQ(int(sizeof lfNormal), ::GetObjectA(g_PaintManager->m_FontNormal.GetSafeHandle(), sizeof lfNormal,
                                               &lfNormal));
  for (INT i = 0; i < 2; ++i) {
    HFONT hFont = cell.GetItemFont(i);
    ASSERT_NE(nullptr, hFont);
    LOGFONTA lf = {};
    ::GetObjectA(hFont, sizeof lf, &lf);
    ::DeleteObject(hFont);
    EXPECT_EQ(::MulDiv(lfNormal.lfHeight, 13, 8), lf.lfHeight);
    EXPECT_EQ(PROOF_QUALITY, lf.lfQuality);
    if (i == 0) {
      EXPECT_STREQ("PrinterFace", lf.lfFaceName);
      EXPECT_EQ(SYMBOL_CHARSET, lf.lfCharSet);
    } else {
      EXPECT_EQ(std::string(31, 'F'), std::string(lf.lfFaceName));
    }
  }
  // The printer glyph for printer fonts, the outline glyph for the others;
  // both 11 x 11.
  CExtCmdIcon* pPrinter = cell.GetFontTypeGlyph(0);
  CExtCmdIcon* pOutline = cell.GetFontTypeGlyph(1);
  ASSERT_NE(nullptr, pPrinter);
  ASSERT_NE(nullptr, pOutline);
  EXPECT_NE(pPrinter, pOutline);
  EXPECT_EQ(CSize(11, 11), pPrinter->GetSize());
  EXPECT_EQ(CSize(11, 11), pOutline->GetSize());
}

TEST(GridCellsFontFaceName, TheBoxShowsASampleOrGreyOnlyOrCrossedLines) {
  CFaceFixture fx;
  const COLORREF clrFace = fx.grid.GetItemColor(COLOR_BTNFACE);
  const int nInner = (fx.rcIcon.Width() - 2) * (fx.rcIcon.Height() - 2);
  FaceName cell;
  ASSERT_LT(cell.GetCurSel(), 0);
  fx.Paint(cell);
  EXPECT_EQ(nInner, fx.CountInner(clrFace)) << "no item: grey only";
  EXPECT_TRUE(fx.Framed());
  EXPECT_EQ(CSize(24, 15), cell.GetIconSize());

  cell.SetCurSel(0, true);
  ASSERT_EQ(0, cell.GetCurSel());
  fx.Paint(cell);
  EXPECT_LT(fx.CountInner(clrFace), nInner) << "the sample is drawn";
  EXPECT_TRUE(fx.Framed());

  cell.ModifyStyleEx(C::__EGCS_EX_UNDEFINED_ROLE);
  fx.Paint(cell);
  // Column left + 10 of a 24 x 15 box: one diagonal about 6 rows below
  // the top, the other about 6 rows above the bottom.
  const auto blackNear = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      if (fx.surface.Pixel(x, y + dy) == RGB(0, 0, 0)) return true;
    return false;
  };
  EXPECT_TRUE(blackNear(fx.rcIcon.left + 10, fx.rcIcon.top + 6)) << "a diagonal";
  EXPECT_TRUE(blackNear(fx.rcIcon.left + 10, fx.rcIcon.bottom - 7)) << "the other diagonal";
  EXPECT_EQ(clrFace, fx.surface.Pixel(fx.rcIcon.left + 12, fx.rcIcon.top + 2));
}

// The font dialog ------------------------------------------------------------------------------------

namespace {

class CCountingGrid : public grid_loop_tests::CLoopGrid {
 public:
  int m_nDataChanged = 0;
  void OnCellDataChanged(CExtGridCell& cell, LONG nVc, LONG nVr, LONG nC, LONG nR, INT nCt, INT nRt) override {
    ++m_nDataChanged;
    grid_loop_tests::CLoopGrid::OnCellDataChanged(cell, nVc, nVr, nC, nR, nCt, nRt);
  }
};

int g_nFontTicks = 0;
std::function<bool()> g_fnFontStep;

void CALLBACK FontStepTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (++g_nFontTicks > 400) {
    if (HWND hWnd = ::GetActiveWindow()) ::PostMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  if (g_fnFontStep && g_fnFontStep()) g_fnFontStep = nullptr;
}

}  // namespace

// The real font dialog, answered by the test: OK keeps a face and tells the
// grid; Cancel changes nothing and tells nobody.
TEST(GridCellsFont, TheEllipsisRunsTheFontDialogAndOnlyOKChangesTheCell) {
  grid_tests::CGridHost host(true, {60, 60, 460, 260});
  CCountingGrid grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 400, 200, CExtGridBaseWnd::GRID_FOCUS_CELLS));
  grid.SetColumnCount(1, false);
  grid.SetRowCount(1, false);
  for (const int nAnswer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(nAnswer);
    Font cell;
    cell.SetLogFont(Face("Courier New", -13));
    const int nChangedBefore = grid.m_nDataChanged;
    bool bAnswered = false;
    g_nFontTicks = 0;
    g_fnFontStep = [&] {
      const HWND hDialog = ::GetActiveWindow();
      char szClass[16] = {0};
      if (hDialog == NULL || ::GetClassNameA(hDialog, szClass, 15) == 0 || std::strcmp(szClass, "#32770") != 0 ||
          !::IsWindowVisible(hDialog))
        return false;
      ::PostMessageA(hDialog, WM_COMMAND, WPARAM(nAnswer), LPARAM(::GetDlgItem(hDialog, nAnswer)));
      bAnswered = true;
      return true;
    };
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 30, &FontStepTimer);
    const CRect rc(0, 0, 100, 20);
    cell.OnButtonPressed(grid, 0, rc, rc, 0, 0, 0, 0, 0, 0);
    ::KillTimer(NULL, nTimer);
    g_fnFontStep = nullptr;
    EXPECT_TRUE(bAnswered);
    EXPECT_EQ(nAnswer == IDOK ? 1 : 0, grid.m_nDataChanged - nChangedBefore);
    EXPECT_NE('\0', cell.GetLogFont().lfFaceName[0]);
    if (nAnswer == IDCANCEL) {
      EXPECT_STREQ("Courier New", cell.GetLogFont().lfFaceName);
    }
  }
}

// A list item: the glyph of its font technology (the printer's two red
// lights, or the grey and black letters), the highlight when selected.
TEST(GridCellsFontFaceName, ListItemsShowTheirGlyphAndTheSelection) {
  grid_tests::CGridHost host{true};
  CExtGridWnd grid;
  grid_tests::MakeGrid(grid, host, 300, 200, 0);
  FaceName cell;
  cell.ResetContent();
  LOGFONTA lfPrinter = Face("PrinterFace", 0);
  lfPrinter.lfOutPrecision = 1;
  cell.InsertString("PrinterFace", FaceName::PackFontInfo(lfPrinter));
  cell.InsertString("OutlineFace", FaceName::PackFontInfo(Face("OutlineFace", 0)));
  CExtPopupInplaceListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 100), &grid, 78));
  list.AddString("PrinterFace");
  list.AddString("OutlineFace");
  const CRect rc(0, 0, 80, 20);
  C::TrackCellStateInfo_t tcsi(cell, grid, rc, rc, 0, 0, 0, 0, 0, 0);
  testing_support::DibSurface surface(200, 24);
  const auto count = [&](COLORREF clr) {
    int n = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 200; ++x) n += surface.Pixel(x, y) == clr;
    return n;
  };
  const struct {
    UINT item;
    bool selected;
    int red;
  } cases[] = {{0, false, 2}, {1, false, 0}, {0, true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + (c.selected ? " selected" : ""));
    surface.Fill(RGB(9, 9, 9));
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_LISTBOX;
    dis.itemID = c.item;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = c.selected ? ODS_SELECTED : 0;
    dis.hDC = surface.dc();
    dis.rcItem = CRect(0, 0, 200, 24);
    EXPECT_TRUE(cell.DrawDropDownItem(list, tcsi, &dis));
    EXPECT_EQ(c.red, count(RGB(255, 0, 0)));
    EXPECT_GT(count(RGB(128, 128, 128)), 0) << "grey of the glyph";
    EXPECT_EQ(c.selected, count(grid.GetItemColor(COLOR_HIGHLIGHT)) > 100);
    EXPECT_EQ(0, count(RGB(9, 9, 9))) << "the whole item is painted";
  }
  list.DestroyWindow();
}
