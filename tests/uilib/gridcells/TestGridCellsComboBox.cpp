// Combo box cells: items and their search, the enumeration mode's texts,
// keys, wheel and typing in the editor, the drop-down list's size, rows and
// choice, the drop-list cell's click, copies and archives with image lists.

#include "classlib/CImageList.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/gridcells/CellTestSupport.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/gridcells/CExtGridCellComboBox.h"
#include "uilib/gridcells/CExtGridCellFontFaceName.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace gridcells_tests;
using testing_support::WaitFor;

typedef CExtGridCell C;
typedef CExtGridCellComboBox Combo;

namespace {

void AddItems(Combo& cell, std::initializer_list<const char*> items) {
  DWORD dw = 100;
  for (const char* s : items) cell.InsertString(s, dw++);
}

// A hidden grid and the editor of a free-standing cell, fed messages as the
// editing loop's pre-translation gives them.
// Three 16 x 16 images of different colours.
void MakeImages(CImageList& images) {
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 3, 1));
  for (COLORREF clr : {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255)}) {
    CWindowDC dcScreen(NULL);
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&dcScreen, 16, 16);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    CBitmap* pOld = dc.SelectObject(&bmp);
    dc.FillSolidRect(0, 0, 16, 16, clr);
    dc.SelectObject(pOld);
    ASSERT_GE(images.Add(&bmp, RGB(255, 0, 255)), 0);
  }
}

}  // namespace

TEST(GridCellsComboBox, ItemsInsertFindAndAnswerOutsideTheList) {
  Combo cell;
  EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_BUTTON_DROPDOWN);
  AddItems(cell, {"Abc", "Bcd", "Cde"});
  EXPECT_EQ(3, cell.InsertString("end", 7, 5));
  EXPECT_EQ(0, cell.InsertString("first", 8, 0));
  EXPECT_STREQ("first", cell.GetItemString(0));
  EXPECT_STREQ("end", cell.GetItemString(4));
  EXPECT_EQ(7u, cell.GetItemLParam(4));
  EXPECT_EQ(nullptr, cell.GetItemString(5));
  EXPECT_EQ(0u, cell.GetItemLParam(-1));
  EXPECT_EQ(0, cell.GetItemCheck(9));
  cell.SetAllChecks(1);
  EXPECT_EQ(1, cell.GetItemCheck(2));
  EXPECT_EQ(-1, cell.FindItemIndex(NULL));
  Combo other;
  AddItems(other, {"x"});
  EXPECT_EQ(-1, cell.FindItemIndex(other.GetItemInfo(0)));
  EXPECT_EQ(3, cell.FindItemIndex(cell.GetItemInfo(3)));

  // Searches walk cyclically from the item after the start.
  struct Case {
    const char* text;
    INT start;
    bool exact, caseSensitive;
    INT expected;
  } cases[] = {
      {"bcd", -1, true, false, 2},  {"BCD", 2, true, false, 2},  {"abc", 1, true, false, 1},
      {"abc", 4, true, false, 1},   {"zz", -1, true, false, -1}, {"abc", 7, true, false, -1},
      {"abc", -2, true, false, -1}, {"C", 1, false, false, 2},   {"C", 2, false, false, 3},
      {"c", 3, false, false, 1},    {"C", 3, false, true, 3},    {"d", 4, false, false, 2},
      {"q", -1, false, false, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, c.exact ? cell.FindStringExact(c.text, c.start)
                                   : cell.FindString(c.text, c.start, c.caseSensitive))
        << c.text << " after " << c.start;
  Combo empty;
  EXPECT_EQ(-1, empty.FindString("", -1));
  EXPECT_EQ(-1, empty.FindStringExact("", -1));
}

TEST(GridCellsComboBox, TheCurrentItemFollowsTheTextInEnumerationMode) {
  Combo cell;
  AddItems(cell, {"Abc", "Bcd", "Cde"});
  // Free mode: any text, the current item untouched.
  EXPECT_TRUE(cell.SetCurSel(1, true));
  cell.SetText("free");
  EXPECT_STREQ("free", TextOf(cell));
  EXPECT_EQ(1, cell.GetCurSel());
  EXPECT_EQ(S_OK, cell.ParseText("anything"));
  EXPECT_FALSE(cell.SetCurSel(3, true));
  EXPECT_FALSE(cell.SetCurSel(-2, true));
  EXPECT_EQ(1, cell.GetCurSel());

  cell.SetEnumMode(true);
  struct Step {
    const char* text;
    const char* shown;
    INT current;
  } steps[] = {
      {"cde", "Cde", 2},        // another case selects the item, its text shows
      {"CDE", "CDE", 2},        // the current item: the text is kept as given
      {"unknown", "", -1},      // no item: empty, none current
      {"bcd", "Bcd", 1},
      {"", "", 1},              // an empty text keeps the current item
      {NULL, "", 1},
  };
  for (const Step& s : steps) {
    cell.SetText(s.text);
    EXPECT_STREQ(s.shown, TextOf(cell)) << (s.text ? s.text : "null");
    EXPECT_EQ(s.current, cell.GetCurSel()) << (s.text ? s.text : "null");
  }

  // Hostile texts are refused or accepted whole, the cell unchanged.
  const std::string strLong(100000, 'A');
  const char embedded[] = "Abc\0Bcd";
  struct Parse {
    const char* text;
    HRESULT hr;
  } parses[] = {
      {NULL, E_INVALIDARG}, {"aBC", S_OK}, {"Ab", DISP_E_PARAMNOTFOUND}, {strLong.c_str(), DISP_E_PARAMNOTFOUND},
      {embedded, S_OK},     {";;;", DISP_E_PARAMNOTFOUND},               {"", DISP_E_PARAMNOTFOUND},
  };
  for (const Parse& p : parses) EXPECT_EQ(p.hr, cell.ParseText(p.text)) << (p.text ? p.text : "null");
  EXPECT_STREQ("", TextOf(cell));
  EXPECT_EQ(1, cell.GetCurSel());
}

TEST(GridCellsComboBox, SteppingWrapsAndWorksOnlyInEnumerationMode) {
  Combo cell;
  AddItems(cell, {"Abc", "Bcd", "Cde"});
  EXPECT_FALSE(cell.CanIncrement());
  EXPECT_FALSE(cell.CanDecrement());
  cell.SetEnumMode(true);
  EXPECT_TRUE(cell.CanIncrement());
  EXPECT_TRUE(cell.CanDecrement());
  // With no current item, Increment (Down) takes the last, Decrement (Up)
  // the first; both wrap.
  EXPECT_TRUE(cell.Increment());
  EXPECT_STREQ("Cde", TextOf(cell));
  EXPECT_TRUE(cell.Decrement());
  EXPECT_STREQ("Abc", TextOf(cell));
  EXPECT_TRUE(cell.Increment());
  EXPECT_STREQ("Cde", TextOf(cell));
  cell.SetCurSel(-1, true);
  EXPECT_TRUE(cell.Decrement());
  EXPECT_STREQ("Abc", TextOf(cell));
}

TEST(GridCellsComboBox, TheEditorStepsSearchesAndSwallowsKeysInEnumerationMode) {
  CEditorFixture fx;
  Combo cell;
  AddItems(cell, {"Abc", "Bcd", "Cde"});
  cell.SetEnumMode(true);
  cell.SetCurSel(0, true);
  HWND hEdit = fx.Open(cell);
  ASSERT_NE(nullptr, hEdit);

  // Typing searches for the next item holding the character.
  struct Typed {
    char ch;
    const char* shown;
  } typed[] = {{'b', "Bcd"}, {'b', "Abc"}, {'z', "Abc"}, {'E', "Cde"}, {'.', "Cde"}};
  for (const Typed& t : typed) {
    EXPECT_TRUE(fx.Send(hEdit, WM_CHAR, WPARAM(BYTE(t.ch)))) << t.ch;
    EXPECT_STREQ(t.shown, TextOf(cell)) << t.ch;
    EXPECT_EQ(t.shown, fx.Text(hEdit)) << t.ch;
  }
  EXPECT_TRUE(fx.AllSelected(hEdit));

  // Down steps to the previous item, Up to the next; the wheel likewise
  // without selecting; Delete is swallowed.
  EXPECT_TRUE(fx.Send(hEdit, WM_KEYDOWN, VK_DOWN));
  EXPECT_EQ("Bcd", fx.Text(hEdit));
  EXPECT_TRUE(fx.AllSelected(hEdit));
  EXPECT_TRUE(fx.Send(hEdit, WM_KEYDOWN, VK_UP));
  EXPECT_EQ("Cde", fx.Text(hEdit));
  EXPECT_TRUE(fx.Send(hEdit, WM_MOUSEWHEEL, WPARAM(WORD(-120)) << 16));
  EXPECT_EQ("Bcd", fx.Text(hEdit));
  EXPECT_TRUE(fx.Send(hEdit, WM_MOUSEWHEEL, WPARAM(120) << 16));
  EXPECT_EQ("Cde", fx.Text(hEdit));
  EXPECT_TRUE(fx.Send(hEdit, WM_KEYDOWN, VK_DELETE));
  EXPECT_EQ("Cde", fx.Text(hEdit));
  EXPECT_FALSE(fx.Send(hEdit, WM_KEYDOWN, VK_LEFT));

  // With the grid's behaviour bit 0x40 the arrows are the editor's.
  fx.grid.ModifyBehaviorStyle(CExtGridInplaceEdit::GRID_BSE_LEAVE_UP_DOWN, 0, false);
  EXPECT_FALSE(fx.Send(hEdit, WM_KEYDOWN, VK_DOWN));
  EXPECT_STREQ("Cde", TextOf(cell));
  fx.grid.ModifyBehaviorStyle(0, CExtGridInplaceEdit::GRID_BSE_LEAVE_UP_DOWN, false);
  // A double click steps to the previous item and ends the edit, saved.
  ASSERT_TRUE(::IsWindow(hEdit));
  const int nApplied = fx.grid.m_nTextApplied;
  EXPECT_TRUE(fx.Send(hEdit, WM_LBUTTONDBLCLK, 0));
  EXPECT_FALSE(::IsWindow(hEdit));
  EXPECT_EQ(nApplied + 1, fx.grid.m_nTextApplied);
  EXPECT_STREQ("Bcd", TextOf(cell));

  // Free mode: keys and characters reach the edit control.
  Combo free;
  AddItems(free, {"Abc", "Bcd"});
  free.SetText("typed");
  hEdit = fx.Open(free);
  ASSERT_NE(nullptr, hEdit);
  EXPECT_FALSE(fx.Send(hEdit, WM_CHAR, 'b'));
  EXPECT_FALSE(fx.Send(hEdit, WM_KEYDOWN, VK_DOWN));
  EXPECT_STREQ("typed", TextOf(free));
  ::SendMessageA(hEdit, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(::IsWindow(hEdit));

  // Read-only: the cell handles nothing.
  Combo locked;
  AddItems(locked, {"Abc", "Bcd"});
  locked.SetEnumMode(true);
  locked.SetCurSel(0, true);
  locked.ModifyStyle(C::__EGCS_READ_ONLY);
  hEdit = fx.Open(locked);
  ASSERT_NE(nullptr, hEdit);
  EXPECT_FALSE(locked.InplaceEditorPreTranslate(nullptr, hEdit, fx.grid, 0, 0, 0, 0, 0, 0, fx.rc, fx.rc, fx.rc));
  MSG msg = {hEdit, WM_CHAR, 'b', 0, 0, {0, 0}};
  EXPECT_FALSE(locked.InplaceEditorPreTranslate(&msg, hEdit, fx.grid, 0, 0, 0, 0, 0, 0, fx.rc, fx.rc, fx.rc));
  EXPECT_STREQ("Abc", TextOf(locked));
  ::SendMessageA(hEdit, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(::IsWindow(hEdit));
}

TEST(GridCellsComboBox, AnEditedTextPicksItsItemWhenSaved) {
  CEditorFixture fx;
  Combo cell;
  AddItems(cell, {"Abc", "Bcd"});
  cell.SetCurSel(0, true);
  const CRect& rc = fx.rc;
  struct Case {
    const char* text;
    bool save;
    const char* shown;
    INT current;
  } cases[] = {
      {"bcd", true, "bcd", 1}, {"new", true, "new", -1}, {"Abc", false, "new", -1}, {"ABC", true, "ABC", 0},
  };
  int nApplied = 0;
  for (const Case& c : cases) {
    cell.ApplyInplaceText(NULL, fx.grid, 0, 0, 0, 0, 0, 0, rc, rc, c.text, c.save);
    EXPECT_EQ(++nApplied, fx.grid.m_nTextApplied) << c.text;
    EXPECT_STREQ(c.shown, TextOf(cell)) << c.text;
    EXPECT_EQ(c.current, cell.GetCurSel()) << c.text;
  }
}

TEST(GridCellsComboBox, TheListIsFilledSizedDrawnAndGivesTheChoice) {
  CListFixture fx;
  ASSERT_TRUE(fx.bReady);
  CDataGrid& grid = fx.grid;
  CExtPopupInplaceListBox& list = fx.list;
  Combo cell;
  AddItems(cell, {"Abc", "Bcd", "Cde"});
  cell.SetCurSel(2, true);
  const CRect rc(0, 0, 80, 20);
  C::TrackCellStateInfo_t tcsi(cell, grid, rc, rc, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(cell.InitDropDownList(list, tcsi));
  ASSERT_EQ(3, list.GetCount());
  CString s;
  list.GetText(1, s);
  EXPECT_STREQ("Bcd", s);
  EXPECT_EQ(101, INT(list.GetItemData(1)));
  EXPECT_EQ(2, list.GetCurSel());

  // A row is measured by its text and margins; a missing row is 12 x 12.
  MEASUREITEMSTRUCT mis = {};
  mis.itemID = 0;
  ASSERT_TRUE(cell.MeasureDropDownItem(list, tcsi, &mis));
  EXPECT_GT(mis.itemWidth, 4u);
  EXPECT_GT(mis.itemHeight, 2u);
  mis.itemID = 9;
  ASSERT_TRUE(cell.MeasureDropDownItem(list, tcsi, &mis));
  EXPECT_EQ(12u, mis.itemWidth);
  EXPECT_EQ(12u, mis.itemHeight);

  // A selected row is filled with the highlight colour.
  {
    CClientDC dcList(&list);
    testing_support::DibSurface surface(100, 40);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_LISTBOX;
    dis.itemID = 1;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ODS_SELECTED;
    dis.hDC = surface.dc();
    dis.rcItem = CRect(0, 0, 100, 20);
    ASSERT_TRUE(cell.DrawDropDownItem(list, tcsi, &dis));
    EXPECT_EQ(grid.GetItemColor(COLOR_HIGHLIGHT), surface.Pixel(95, 10));
    dis.itemState = 0;
    dis.rcItem = CRect(0, 20, 100, 40);
    ASSERT_TRUE(cell.DrawDropDownItem(list, tcsi, &dis));
    EXPECT_EQ(grid.GetItemColor(COLOR_WINDOW), surface.Pixel(95, 30));
    // The text keeps four pixels off the row's left edge, which is the
    // list's border.
    int xText = 100;
    for (int y = 20; y < 40; ++y)
      for (int x = 0; x < 100; ++x)
        if (surface.Pixel(x, y) != grid.GetItemColor(COLOR_WINDOW)) xText = std::min(xText, x);
    EXPECT_GE(xText, 4);
    EXPECT_LT(xText, 8);
  }

  list.SetCurSel(0);
  EXPECT_FALSE(cell.OnDropDownSelEndOK(list, tcsi));
  EXPECT_STREQ("Abc", TextOf(cell));
  EXPECT_EQ(0, cell.GetCurSel());
  EXPECT_EQ(1, grid.m_nDataChanged);
  EXPECT_EQ(0, tcsi.m_nItemNoConfirmed);
  EXPECT_NE(0, tcsi.m_nStateFlags & C::__TCSI_SEL_END_OK);

  // The drop-down button is disabled while there are no items.
  bool bEnabled = true;
  Combo empty;
  EXPECT_TRUE(empty.QueryButtonInfo(1, &bEnabled));
  EXPECT_FALSE(bEnabled);
  EXPECT_TRUE(cell.QueryButtonInfo(1, &bEnabled));
  EXPECT_TRUE(bEnabled);
}

namespace {

// Items whose text is empty and whose indent is the width they need.
class CIndentCombo : public Combo {
 public:
  INT m_nIndent = 0;
  INT GetItemIndent(INT) override { return m_nIndent; }
};

}  // namespace

TEST(GridCellsComboBox, ThePopupWidthHasAMinimumAndItsHeightStopsPast200) {
  grid_tests::CGridHost host(false);
  CDataGrid grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 200, 0));
  const CRect rc(0, 0, 80, 20);
  // Width: indent + 2 x margin 4 + text + 3, then 30 more, at least 50.
  struct Case {
    INT needs;
    LONG width;
  } cases[] = {{12, 50}, {100, 130}};
  for (const Case& c : cases) {
    CIndentCombo cell;
    cell.InsertString("");
    cell.m_nIndent = c.needs - 11;
    C::TrackCellStateInfo_t tcsi(cell, grid, rc, rc, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(c.width, cell.CalcDropDownSize(tcsi, NULL).cx) << c.needs;
  }
  Combo many;
  for (int i = 0; i < 60; ++i) many.InsertString("Item");
  C::TrackCellStateInfo_t tcsi(many, grid, rc, rc, 0, 0, 0, 0, 0, 0);
  CWindowDC dc(NULL);
  CFont* pOld = dc.SelectObject(&g_PaintManager->m_FontNormal);
  CRect rcText(0, 0, 0, 0);
  dc.DrawText("Item", &rcText, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
  dc.SelectObject(pOld);
  const LONG cyRow = rcText.Height() + 2;
  const LONG cy = many.CalcDropDownSize(tcsi, NULL).cy;
  EXPECT_GE(cy, 200);
  EXPECT_LT(cy - cyRow, 200);
  EXPECT_EQ(0, cy % cyRow);
  Combo none;
  C::TrackCellStateInfo_t tcsiNone(none, grid, rc, rc, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(CSize(50, 15), none.CalcDropDownSize(tcsiNone, NULL));
}

TEST(GridCellsComboBox, ImagesShowInTheCellForTheCurrentItem) {
  CImageList images;
  MakeImages(images);
  Combo cell;
  AddItems(cell, {"red", "green", "none"});
  cell.GetItemInfo(0)->m_nImageCell = 0;
  cell.GetItemInfo(1)->m_nImageCell = 1;
  cell.GetItemInfo(1)->m_nImageList = 2;
  cell.GetItemInfo(2)->m_nImageCell = 7;
  EXPECT_EQ(CSize(0, 0), cell.GetIconSize());
  cell.SetImageList(&images);
  ASSERT_NE(nullptr, cell.GetImageList());
  EXPECT_NE(images.GetSafeHandle(), cell.GetImageList()->GetSafeHandle());
  CExtCmdIcon iconList, iconSelected, iconCell;
  cell.GetItemIcons(1, iconList, iconSelected, iconCell);
  EXPECT_FALSE(iconList.IsEmpty());
  EXPECT_TRUE(iconSelected.IsEmpty());
  EXPECT_FALSE(iconCell.IsEmpty());
  EXPECT_EQ(CSize(0, 0), cell.GetIconSize());
  cell.SetCurSel(1, true);
  EXPECT_EQ(CSize(16, 16), cell.GetIconSize());
  cell.SetCurSel(2, true);
  EXPECT_EQ(CSize(0, 0), cell.GetIconSize());

  // The green image lands at the icon rectangle's corner.
  cell.SetCurSel(1, true);
  grid_tests::CGridHost host(false);
  CDataGrid grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 200, 0));
  testing_support::DibSurface surface(40, 40);
  CDC* pDC = CDC::FromHandle(surface.dc());
  pDC->FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
  const CRect rcIcon(10, 10, 26, 26), rc(0, 0, 40, 40);
  EXPECT_TRUE(cell.PaintIcon(NULL, rcIcon, grid, *pDC, 0, 0, 0, 0, 0, 0, rc, rc, rc, 0, 0));
  EXPECT_EQ(RGB(0, 128, 0), surface.Pixel(18, 18));
  EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(5, 5));
}

TEST(GridCellsComboBox, CopiesTakeItemsCurrentModeAndImagesButNotChecks) {
  CImageList images;
  MakeImages(images);
  Combo cell;
  AddItems(cell, {"Abc", "Bcd", "Cde"});
  cell.GetItemInfo(1)->m_nIndent = 2;
  cell.GetItemInfo(1)->m_nImageSelected = 1;
  cell.SetAllChecks(1);
  cell.SetEnumMode(true);
  cell.SetCurSel(1, true);
  cell.SetImageList(&images);
  CExtGridCellDropListComboBox copy;
  copy.Assign(cell);
  EXPECT_EQ(3, copy.GetCount());
  EXPECT_EQ(1, copy.GetCurSel());
  EXPECT_STREQ("Bcd", TextOf(copy));
  EXPECT_TRUE(copy.IsEnumMode());
  EXPECT_EQ(2, copy.GetItemIndent(1) / copy.GetIndentStep());
  EXPECT_EQ(1, copy.GetItemInfo(1)->m_nImageSelected);
  EXPECT_EQ(101u, copy.GetItemLParam(1));
  EXPECT_EQ(0, copy.GetItemCheck(1));
  ASSERT_NE(nullptr, copy.GetImageList());
  EXPECT_EQ(3, copy.GetImageList()->GetImageCount());
  // From a plain text cell: its text, no items.
  CExtGridCellString text;
  text.SetText("plain");
  copy.Assign(text);
  EXPECT_EQ(0, copy.GetCount());
  EXPECT_EQ(-1, copy.GetCurSel());
  EXPECT_STREQ("plain", TextOf(copy));
}

TEST(GridCellsComboBox, ArchivesKeepItemsImagesAndTheMode) {
  CImageList images;
  MakeImages(images);
  Combo cell;
  AddItems(cell, {"Abc", "Bcd"});
  cell.GetItemInfo(0)->m_nCheck = 1;
  cell.GetItemInfo(1)->m_nImageList = 2;
  cell.SetEnumMode(true);
  cell.SetCurSel(1, true);
  const auto same = [](const CExtGridCell& a, const CExtGridCell& b) {
    const Combo& x = static_cast<const Combo&>(a);
    const Combo& y = static_cast<const Combo&>(b);
    if (x.GetCount() != y.GetCount() || x.GetCurSel() != y.GetCurSel() || x.IsEnumMode() != y.IsEnumMode() ||
        TextOf(x) != TextOf(y))
      return false;
    for (INT i = 0; i < x.GetCount(); ++i) {
      const Combo::ITEM_INFO *p = x.GetItemInfo(i), *q = y.GetItemInfo(i);
      if (p->m_strText != q->m_strText || p->m_dwUserValue != q->m_dwUserValue || p->m_nCheck != q->m_nCheck ||
          p->m_nImageList != q->m_nImageList)
        return false;
    }
    const int nImages = x.GetImageList() != NULL ? x.GetImageList()->GetImageCount() : -1;
    const int nLoaded = y.GetImageList() != NULL ? y.GetImageList()->GetImageCount() : -1;
    return nImages == nLoaded;
  };
  CheckArchive(cell, same);
  cell.SetImageList(&images);
  CheckArchive(cell, same);
  CExtGridCellDropListComboBox dropList;
  dropList.Assign(cell);
  CheckArchive(dropList, same);

  // A combo archive loads into the related drop-list cell whole.
  const grid_test::Bytes bytes = grid_test::Store([&](CArchive& ar) { cell.Serialize(ar); });
  CExtGridCellDropListComboBox loaded;
  grid_test::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_TRUE(same(cell, loaded));
}

// A text that is none of the items is saved with index -1; loading keeps
// it, and so does loading an index past the items. Round trips change
// nothing, in every combo box cell.
TEST(GridCellsComboBox, ATextThatIsNoItemSurvivesAnyNumberOfRoundTrips) {
  Combo combo;
  CExtGridCellDropListComboBox dropList;
  CExtGridCellFontFaceName face;
  struct Row {
    const char* name;
    Combo& cell;
  } rows[] = {{"combo box", combo}, {"drop list", dropList}, {"font face", face}};
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    AddItems(row.cell, {"Abc", "Bcd"});
    row.cell.SetText("typed by the user");
    ASSERT_EQ(-1, row.cell.GetCurSel());
    grid_test::Bytes bytes = SaveCell(row.cell);
    for (int nTrip = 0; nTrip < 3; ++nTrip) {
      CExtGridCell* pLoaded = NULL;
      grid_test::Load(bytes, [&](CArchive& ar) { pLoaded = CExtGridCell::LoadFromArchive(ar, NULL, true); });
      ASSERT_NE(nullptr, pLoaded);
      EXPECT_STREQ("typed by the user", TextOf(*pLoaded)) << "trip " << nTrip;
      EXPECT_EQ(-1, static_cast<Combo*>(pLoaded)->GetCurSel());
      EXPECT_EQ(bytes, SaveCell(*pLoaded)) << "trip " << nTrip;
      delete pLoaded;
    }

    // A stored index past the items keeps the stored text too.
    row.cell.SetCurSel(1, true);
    row.cell.SetText("stale");
    grid_test::Bytes pastEnd = SaveCell(row.cell);
    // Without images the record ends in the index, the mode and the image flag.
    ASSERT_EQ(0, pastEnd.back());
    const size_t nIndexAt = pastEnd.size() - 6;
    const grid_test::Bytes pastItems = grid_test::Le32(DWORD(row.cell.GetCount()));
    std::copy(pastItems.begin(), pastItems.end(), pastEnd.begin() + (ptrdiff_t)nIndexAt);
    CExtGridCell* pLoaded = NULL;
    grid_test::Load(pastEnd, [&](CArchive& ar) { pLoaded = CExtGridCell::LoadFromArchive(ar, NULL, true); });
    ASSERT_NE(nullptr, pLoaded);
    EXPECT_STREQ("stale", TextOf(*pLoaded));
    EXPECT_EQ(-1, static_cast<Combo*>(pLoaded)->GetCurSel());
    delete pLoaded;
  }
}

TEST(GridCellsComboBox, ADamagedImageListBlockGivesTheArchiveException) {
  CImageList images;
  MakeImages(images);
  Combo cell;
  AddItems(cell, {"Abc"});
  cell.SetImageList(&images);
  const grid_test::Bytes good = grid_test::Store([&](CArchive& ar) { cell.Serialize(ar); });
  const grid_test::Bytes noImages = grid_test::Store([&](CArchive& ar) {
    Combo plain;
    AddItems(plain, {"Abc"});
    plain.Serialize(ar);
  });
  const size_t nBlock = noImages.size();  // where the image list starts
  ASSERT_GT(good.size(), nBlock + 28 + 14);
  // Bitmaps declared far larger than the archive holds, or larger than any
  // list, a wrong magic, a wrong bitmap type, a wrong header size, a bad
  // bit count: each refused before the platform's reader runs.
  const size_t nInfo = nBlock + 28 + 14;
  struct Damage {
    size_t at;
    std::vector<BYTE> bytes;
  } damages[] = {
      {nInfo + 8, {0xFF, 0x7F, 0x00, 0x00}},  // height 32767: rows beyond the end
      {nInfo + 4, {0xFF, 0xFF, 0xFF, 0x7F}},  // width beyond any list
      {nInfo + 4, {0x00, 0x00, 0x00, 0x80}},  // negative width
      {nInfo, {0x00, 0x01, 0x00, 0x00}},      // header size
      {nInfo + 14, {0x07, 0x00}},             // bits per pixel
      {nBlock, {'X', 'X'}},                   // magic
      {nBlock + 10, {0x00, 0x40}},            // image width 16384
      {nBlock + 28, {'Z', 'Z'}},              // bitmap type
  };
  for (const Damage& d : damages) {
    grid_test::Bytes bad = good;
    for (size_t i = 0; i < d.bytes.size(); ++i) bad[d.at + i] = d.bytes[i];
    Combo loaded;
    int cause = -1;
    grid_test::Load(bad, [&](CArchive& ar) {
      try {
        loaded.Serialize(ar);
      } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
      }
    });
    EXPECT_NE(-1, cause) << "damage at " << d.at;
    EXPECT_EQ(nullptr, loaded.GetImageList()) << "damage at " << d.at;
    EXPECT_EQ(1, loaded.GetCount()) << "items read before the block stay";
  }
}

namespace {

bool g_bListOpened = false;
int g_nListTicks = 0;
HWND g_hWndGrid = NULL;

// Once the drop-down list tracks, its second row is clicked. A loop
// that does not end in time is cancelled, so the test fails instead of
// hanging.
void CALLBACK ChooseSecondRow(HWND, UINT, UINT_PTR, DWORD) {
  ++g_nListTicks;
  if (g_nListTicks > 150) {
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    if (g_hWndGrid != NULL) ::PostMessageA(g_hWndGrid, WM_CANCELMODE, 0, 0);
    return;
  }
  if (g_bListOpened || C::g_GridCellWithOpenPopup == NULL || !CExtPopupMenuWnd::IsMenuTracking()) return;
  CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
  auto* pList = pPopup != NULL ? dynamic_cast<CExtPopupListBoxMenuWnd*>(pPopup) : NULL;
  if (pList == NULL || pList->GetInnerControl() == NULL) return;
  g_bListOpened = true;
  // A click on the second row: the hover selects it, the release chooses.
  RECT rc = {};
  ::SendMessageA(pList->GetInnerControl(), LB_GETITEMRECT, 1, LPARAM(&rc));
  const LPARAM lPoint = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  ::PostMessageA(pList->GetInnerControl(), WM_MOUSEMOVE, 0, lPoint);
  ::PostMessageA(pList->GetInnerControl(), WM_LBUTTONUP, 0, lPoint);
}

}  // namespace

TEST(GridCellsComboBox, ADropListCellNeverEditsAndOpensItsListOnAClick) {
  grid_loop_tests::CLoopFixture fx;
  CExtGridCellDropListComboBox cell;
  AddItems(cell, {"north", "east", "south"});
  cell.SetCurSel(0, true);
  fx.m_grid.SetCellRange(1, 1, NULL, 1, 1, 0, 0, false);
  fx.m_grid.SetCellRange(1, 1, &cell, 1, 1, 0, 0, false);
  fx.m_grid.RedrawAfterLayout();
  CExtGridCell* pCell = fx.m_grid.GetCell(1, 1);
  const CRect rc(0, 0, 80, 20);
  EXPECT_EQ(nullptr, pCell->CreateInplaceEditor(fx.m_grid, 1, 1, 1, 1, 0, 0, rc, rc, rc, -1, -1));

  // With Ctrl the click is the grid's: no list.
  POINT pt = fx.At(1, 1, 0, 10, 10);
  ::ScreenToClient(fx.m_grid.GetSafeHwnd(), &pt);
  CExtGridHitTestInfo ht(pt);
  fx.m_grid.HitTest(ht, false, true);
  pCell->OnClick(fx.m_grid, ht, 1, 1, MK_LBUTTON | MK_CONTROL);
  EXPECT_EQ(nullptr, C::g_GridCellWithOpenPopup);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());

  // A real click on the text opens the list; its second row is chosen.
  g_bListOpened = false;
  g_nListTicks = 0;
  g_hWndGrid = fx.m_grid.GetSafeHwnd();
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 30, &ChooseSecondRow);
  // Press and release are queued before anything is pumped: the press runs
  // the button's tracking loop, which waits for the release.
  const POINT ptCell = fx.At(1, 1, 0, 10, 10);
  grid_loop_tests::RawMouse(ptCell, 0);
  grid_loop_tests::RawMouse(ptCell, MOUSEEVENTF_LEFTDOWN);
  grid_loop_tests::RawMouse(ptCell, MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(WaitFor([&] {
    return (g_bListOpened || g_nListTicks > 150) && !CExtPopupMenuWnd::IsMenuTracking() &&
           C::g_GridCellWithOpenPopup == NULL;
  }));
  ::KillTimer(NULL, nTimer);
  EXPECT_TRUE(g_bListOpened);
  EXPECT_EQ("east", fx.Text(1, 1));
}
