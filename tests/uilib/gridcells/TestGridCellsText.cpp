// The text cells: empty and hidden texts, assignment across types and
// providers, password ordering and painting, the header cell's painter
// colour, start-up registration and the archives of every text type.

#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/CExtGridDataProviderMemory.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellCatalogue.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellPassword.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"
#include "uilib/painters/CExtPaintManager.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <vector>

using namespace gridcells_tests;

typedef CExtGridCell C;

TEST(GridCellsText, EmptyAndHiddenTexts) {
  CExtGridCellString str;
  CExtGridCellStringDM dm;
  CExtGridCellHeader header;
  CExtGridCellPassword password;
  for (CExtGridCell* p : std::initializer_list<CExtGridCell*>{&str, &dm, &header, &password}) {
    SCOPED_TRACE(p->GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(p->IsEmpty());
    VARIANT v;
    ::VariantInit(&v);
    p->GetVariant(v);
    EXPECT_EQ(VT_BSTR, v.vt);  // not VT_EMPTY
    EXPECT_EQ(0u, ::SysStringLen(v.bstrVal));
    ::VariantClear(&v);
    p->SetText("abc");
    p->ModifyStyleEx(C::__EGCS_EX_UNDEFINED_ROLE);
    EXPECT_STREQ("", TextOf(*p));
    EXPECT_FALSE(p->IsEmpty());  // hidden, still there
    p->ModifyStyleEx(0, C::__EGCS_EX_UNDEFINED_ROLE);
    EXPECT_STREQ("abc", TextOf(*p));
  }
  EXPECT_EQ(nullptr, [] {
    CExtGridCellStringDM hidden;
    hidden.SetText("x");
    hidden.ModifyStyleEx(C::__EGCS_EX_UNDEFINED_ROLE);
    return hidden.GetTextBuffer();
  }());
}

TEST(GridCellsText, AssignmentAcrossTypesAndProviders) {
  CExtGridCellEx ex;
  ex.ModifyStyle(C::__EGCS_READ_ONLY);
  ex.SetLParam(77);
  ex.SetTextColor(1, RGB(1, 2, 3));
  CExtGridCellString str;
  str.SetText("gone");
  str.Assign(ex);
  EXPECT_STREQ("", TextOf(str));
  EXPECT_EQ(77, str.GetLParam());
  EXPECT_NE(0u, str.GetStyle() & C::__EGCS_READ_ONLY);
  EXPECT_EQ(RGB(1, 2, 3), str.GetTextColor(1));
  CExtGridCellString other;
  other.SetText("taken");
  str.Assign(other);
  EXPECT_STREQ("taken", TextOf(str));

  // A text kept in provider memory is copied into the memory of the
  // assigned cell's own provider.
  CExtGridDataProviderMemory dpA, dpB;
  dpA.InsertColumns(0, 1);
  dpA.InsertRows(0, 1);
  dpB.InsertColumns(0, 1);
  dpB.InsertRows(0, 1);
  CExtGridCell* pA = dpA.GetCell(0, 0, RUNTIME_CLASS(CExtGridCellStringDM));
  CExtGridCell* pB = dpB.GetCell(0, 0, RUNTIME_CLASS(CExtGridCellStringDM));
  ASSERT_TRUE(pA != NULL && pB != NULL);
  pA->SetText("shared?");
  pB->Assign(*pA);
  EXPECT_EQ(&dpB, pB->GetDataProvider());
  EXPECT_NE(pA->GetTextBuffer(), pB->GetTextBuffer());
  pA->SetText("changed");
  EXPECT_STREQ("shared?", TextOf(*pB));
}

TEST(GridCellsText, PasswordsSortByLengthThenText) {
  struct Case {
    const char *a, *b;
    int result;
  };
  const Case kCases[] = {{"zzz", "aaaa", -1}, {"aaaa", "zzz", 1}, {"abc", "abd", -1}, {"abc", "abc", 0}};
  for (const Case& c : kCases) {
    CExtGridCellPassword a, b;
    a.SetText(c.a);
    b.SetText(c.b);
    EXPECT_EQ(c.result, a.Compare(b)) << c.a << " " << c.b;
  }
  CExtGridCellPassword one;
  one.SetText("a");
  CExtGridCellString plain;
  plain.SetText("zzzzzz");
  EXPECT_EQ(0, one.Compare(plain));
  EXPECT_EQ(1, plain.Compare(one));  // the plain cell compares by text
}

namespace {

class CHookGrid : public CExtGridWnd {
 public:
  int m_nTextHooks = 0;
  bool OnPaintCellTextHook(bool bPostPaint, const CExtGridCell& cell, const RECT& rcCellText, CDC& dc,
                           LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                           INT nRowType, const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcVisibleRange,
                           DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const override {
    ++const_cast<CHookGrid*>(this)->m_nTextHooks;
    return CExtGridWnd::OnPaintCellTextHook(bPostPaint, cell, rcCellText, dc, nVisibleColNo, nVisibleRowNo,
                                            nColNo, nRowNo, nColType, nRowType, rcCellExtra, rcCell,
                                            rcVisibleRange, dwAreaFlags, dwHelperPaintFlags);
  }
};

// The pixels PaintText leaves on white, 200 x 24.
std::vector<COLORREF> Painted(const CExtGridCell& cell, const CExtGridWnd& grid) {
  CClientDC dcScreen(NULL);
  CDC dc;
  dc.CreateCompatibleDC(&dcScreen);
  CBitmap bmp;
  bmp.CreateCompatibleBitmap(&dcScreen, 200, 24);
  CBitmap* pOld = dc.SelectObject(&bmp);
  const CRect rc(0, 0, 200, 24);
  dc.FillSolidRect(&rc, RGB(255, 255, 255));
  cell.PaintText(rc, grid, dc, 0, 0, 0, 0, 0, 0, rc, rc, rc, 0x200, 0);
  std::vector<COLORREF> px;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 200; ++x) px.push_back(dc.GetPixel(x, y));
  dc.SelectObject(pOld);
  return px;
}

}  // namespace

TEST(GridCellsText, APasswordPaintsOneMaskCharacterPerCharacterAndNoHookSeesIt) {
  grid_tests::CGridHost host(false);
  CHookGrid grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 200, 0));
  CExtGridCellPassword password;
  password.SetText("secret");
  CExtGridCellString mask;
  mask.SetText("******");
  CExtGridCellString five;
  five.SetText("*****");
  const int nHooksBefore = grid.m_nTextHooks;
  const std::vector<COLORREF> painted = Painted(password, grid);
  EXPECT_EQ(nHooksBefore, grid.m_nTextHooks);
  EXPECT_EQ(Painted(mask, grid), painted);
  EXPECT_NE(Painted(five, grid), painted);
  CExtGridCellPassword empty;
  CExtGridCellString blank;
  EXPECT_EQ(Painted(blank, grid), Painted(empty, grid));
}

namespace {

class CHeaderColourPainter : public CExtPaintManager {
 public:
  COLORREF m_clrAnswer = COLORREF(-1);
  DWORD m_dwFlags = 0xFFFFFFFF;
  CObject* m_pAsked = NULL;
  COLORREF GetGridHeaderTextColor(CObject* pHelperSrc, DWORD dwFlags) override {
    m_pAsked = pHelperSrc;
    m_dwFlags = dwFlags;
    return m_clrAnswer;
  }
};

}  // namespace

TEST(GridCellsText, AHeaderCellHasTheEllipsisLivesInItsAllocatorAndAsksThePainter) {
  CExtGridCellHeader header;
  EXPECT_NE(0u, header.GetStyle() & C::__EGCS_TEXT_ELLIPSIS);
  CExtGridDataProviderMemory dp;
  dp.InsertColumns(0, 1);
  dp.InsertRows(0, 1);
  CExtGridCell* pStored = dp.GetCell(0, 0, RUNTIME_CLASS(CExtGridCellHeader));
  ASSERT_NE(nullptr, pStored);
  EXPECT_TRUE(pStored->IsKindOf(RUNTIME_CLASS(CExtGridCellHeader)));
  EXPECT_EQ(1, dp.GetCellAllocator()->DidAlloc(pStored));

  grid_tests::CGridHost host(false);
  CExtGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 200, 0));
  CHeaderColourPainter* pPainter = new CHeaderColourPainter;
  ASSERT_TRUE(g_PaintManager.SelectPainter(pPainter));
  CClientDC dc(&grid);
  typedef CExtGridHitTestInfo HT;
  pPainter->m_clrAnswer = RGB(9, 8, 7);
  EXPECT_EQ(RGB(9, 8, 7), header.QueryTextColor(grid, dc, 0, 0, 0, 0, 0, -1, 0x101,
                                                HT::BG_HAS_FOCUS | HT::BG_FOCUS_COLUMN));
  EXPECT_EQ(&header, pPainter->m_pAsked);
  EXPECT_EQ(DWORD(CExtGridCellHeader::FLAG_HIGHLIGHTED), pPainter->m_dwFlags);
  header.QueryTextColor(grid, dc, 0, 0, 0, 0, 0, -1, 0x101, 0);
  EXPECT_EQ(0u, pPainter->m_dwFlags);
  // The painter answers -1: the cell's own colour holds.
  pPainter->m_clrAnswer = COLORREF(-1);
  header.SetTextColor(0, RGB(1, 1, 1));
  EXPECT_EQ(RGB(1, 1, 1), header.QueryTextColor(grid, dc, 0, 0, 0, 0, 0, -1, 0x101, 0));
  g_PaintManager.SelectPainter(NULL);
}

TEST(GridCellsText, CellClassesAreKnownByNameAndTheSharedTextsExist) {
  for (const char* name : {"CExtGridCell", "CExtGridCellEx", "CExtGridCellString", "CExtGridCellStringDM",
                           "CExtGridCellHeader", "CExtGridCellPassword", "CExtGridDataSortOrder",
                           "CExtGridCellVariant", "CExtGridCellNumberBase", "CExtGridCellNumber",
                           "CExtGridCellCurrency", "CExtGridCellPercentage", "CExtGridCellFraction",
                           "CExtGridCellScientific", "CExtGridCellBool", "CExtGridCellCheckBox",
                           "CExtGridCellRadioButton"}) {
    CRuntimeClass* p = CRuntimeClass::FromName(name);
    ASSERT_NE(nullptr, p) << name;
    EXPECT_EQ(0x80000001u, p->m_wSchema) << name;
  }
  EXPECT_STREQ("True", CExtGridCellCatalogue::GetTrueText());
  EXPECT_STREQ("False", CExtGridCellCatalogue::GetFalseText());
  EXPECT_NE(nullptr, CExtGridCellCatalogue::GetFontTypeIcon(1));
  EXPECT_EQ(nullptr, CExtGridCellCatalogue::GetFontTypeIcon(2));
}

TEST(GridCellsText, ArchivesOfTheTextCells) {
  auto same = [](const CExtGridCell& a, const CExtGridCell& b) {
    return TextOf(a) == TextOf(b) && a.GetStyle() == b.GetStyle() && a.GetLParam() == b.GetLParam();
  };
  CExtGridCellString str;
  CExtGridCellStringDM dm;
  CExtGridCellHeader header;
  CExtGridCellPassword password;
  for (CExtGridCell* p : std::initializer_list<CExtGridCell*>{&str, &dm, &header, &password}) {
    SCOPED_TRACE(p->GetRuntimeClass()->m_lpszClassName);
    p->SetText("text 1");
    p->SetLParam(5);
    p->ModifyStyle(C::__EGCS_READ_ONLY);
    CheckArchive(*p, same);
  }
  // A password archive loads into a plain text cell's data.
  const grid_test::Bytes bytes = Store([&](CArchive& ar) { password.Serialize(ar); });
  CExtGridCellString loaded;
  grid_test::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_STREQ("text 1", TextOf(loaded));
}
