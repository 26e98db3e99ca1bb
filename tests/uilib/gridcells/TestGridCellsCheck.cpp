// The check cells: the boolean cell's texts, parsing, drop-down list and
// editor keys and mouse; check boxes and radio marks clicked for real,
// their text mode, Shift and Ctrl clicks, and archives.

#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/gridcells/CellTestSupport.h"
#include "tests/uilib/gridcells/ShotGridTestSupport.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "uilib/gridcells/CExtGridCellBool.h"
#include "uilib/gridcells/CExtGridCellCheckBox.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <string>
#include <vector>

using namespace gridcells_tests;
using testing_support::WaitFor;

typedef CExtGridCell C;

TEST(GridCellsCheck, StyleChangesAddAfterRemoving) {
  // A bit given to add and to remove ends set: add | (style & ~remove).
  CExtGridCellString cell;
  cell.ModifyStyle(0, C::__EGCS_CHECKED);
  cell.ModifyStyle(C::__EGCS_CHECKED, C::__EGCS_CHECKED);
  EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_CHECKED);
}

TEST(GridCellsCheck, BooleanTextsAndParsing) {
  CExtGridCellBool cell;
  EXPECT_STREQ("False", TextOf(cell));
  EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_BUTTON_DROPDOWN);
  cell.SetText("tRUE");
  EXPECT_TRUE(cell.GetValue());
  EXPECT_STREQ("True", TextOf(cell));
  EXPECT_EQ(E_FAIL, cell.ParseText("yes"));
  cell.SetText("yes");
  EXPECT_TRUE(cell.GetValue());
  EXPECT_EQ(E_INVALIDARG, cell.ParseText(NULL));
  VARIANT v;
  ::VariantInit(&v);
  cell.GetVariant(v);
  EXPECT_EQ(VT_BOOL, v.vt);
  EXPECT_EQ(VARIANT_TRUE, v.boolVal);
  cell.SetValueText(true, "Ja");
  cell.SetValueText(false, "Nein");
  EXPECT_STREQ("Ja", TextOf(cell));
  EXPECT_EQ(E_FAIL, cell.ParseText("True"));
  EXPECT_EQ(S_OK, cell.ParseText("nein"));
  cell.SetText("NEIN");
  EXPECT_FALSE(cell.GetValue());
  CExtGridCellBool other;
  other.SetValue(true);
  EXPECT_EQ(-1, cell.Compare(other));
  EXPECT_EQ(1, other.Compare(cell));
  // Archives keep the texts and the value; a plain assignment resets the
  // texts.
  auto same = [](const CExtGridCell& a, const CExtGridCell& b) {
    const CExtGridCellBool& x = static_cast<const CExtGridCellBool&>(a);
    const CExtGridCellBool& y = static_cast<const CExtGridCellBool&>(b);
    return x.GetValue() == y.GetValue() && x.GetValueText(true) == y.GetValueText(true) &&
           x.GetValueText(false) == y.GetValueText(false);
  };
  CheckArchive(cell, same);
  CExtGridCellString str;
  cell.Assign(str);
  EXPECT_STREQ("True", cell.GetValueText(true));
}

TEST(GridCellsCheck, TheBooleanDropDownListsBothTextsAndSetsTheChoice) {
  grid_tests::CGridHost host(true);
  CDataGrid grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 200, 0));
  CExtPopupInplaceListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS | LBS_NOTIFY, CRect(0, 0, 100, 100), &host, 7));
  CExtGridCellBool cell;
  const CRect rc(0, 0, 80, 20);
  C::TrackCellStateInfo_t tcsi(cell, grid, rc, rc, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(cell.InitDropDownList(list, tcsi));
  ASSERT_EQ(2, list.GetCount());
  CString s;
  list.GetText(0, s);
  EXPECT_STREQ("True", s);
  list.GetText(1, s);
  EXPECT_STREQ("False", s);
  EXPECT_EQ(1, list.GetCurSel());
  const CSize size = cell.CalcDropDownSize(tcsi, NULL);
  EXPECT_GT(size.cx, 30);
  EXPECT_GT(size.cy, 0);
  list.SetCurSel(0);
  EXPECT_FALSE(cell.OnDropDownSelEndOK(list, tcsi));
  EXPECT_TRUE(cell.GetValue());
  EXPECT_EQ(1, grid.m_nDataChanged);
  EXPECT_EQ(0, tcsi.m_nItemNoConfirmed);
}

TEST(GridCellsCheck, TheBooleanEditorChangesTheValueByKeysWheelAndDoubleClick) {
  grid_tests::CGridHost host(true);
  CDataGrid grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 200, 0));
  CExtGridCellBool cell;
  const CRect rc(10, 10, 110, 30);
  auto open = [&] { return cell.CreateInplaceEditor(grid, 0, 0, 0, 0, 0, 0, rc, rc, rc, -1, -1); };
  // The editor's pre-translation, as the message loop gives it.
  auto send = [](HWND hWnd, UINT message, WPARAM wParam) {
    MSG msg = {hWnd, message, wParam, 0, 0, {0, 0}};
    return CWnd::FromHandlePermanent(hWnd)->PreTranslateMessage(&msg) != FALSE;
  };
  auto text = [](HWND hWnd) {
    char sz[32] = {0};
    ::GetWindowTextA(hWnd, sz, 31);
    return std::string(sz);
  };
  HWND hEdit = open();
  ASSERT_NE(nullptr, hEdit);
  EXPECT_NE(0, ::GetWindowLongA(hEdit, GWL_STYLE) & ES_READONLY);
  EXPECT_TRUE(send(hEdit, WM_KEYDOWN, VK_UP));
  EXPECT_TRUE(cell.GetValue());
  EXPECT_EQ("True", text(hEdit));
  DWORD s = 9, e = 0;
  ::SendMessageA(hEdit, EM_GETSEL, WPARAM(&s), LPARAM(&e));
  EXPECT_EQ(0u, s);
  EXPECT_EQ(4u, e);
  EXPECT_TRUE(send(hEdit, WM_MOUSEWHEEL, WPARAM(120) << 16));
  EXPECT_FALSE(cell.GetValue());
  EXPECT_EQ("False", text(hEdit));
  EXPECT_FALSE(send(hEdit, WM_KEYDOWN, 'A'));
  // Esc keeps what the keys and the wheel did.
  EXPECT_TRUE(send(hEdit, WM_KEYDOWN, VK_ESCAPE));
  EXPECT_FALSE(::IsWindow(hEdit));
  EXPECT_FALSE(cell.GetValue());
  hEdit = open();
  ASSERT_NE(nullptr, hEdit);
  EXPECT_TRUE(send(hEdit, WM_LBUTTONDBLCLK, 0));
  EXPECT_FALSE(::IsWindow(hEdit));
  EXPECT_TRUE(cell.GetValue());
  EXPECT_STREQ("True", TextOf(cell));

  // A check-box boolean without a drop-down and without texts: no editor.
  CExtGridCellBool mark;
  mark.ModifyStyle(C::__EGCS_CHECK, C::__EGCS_BUTTON_DROPDOWN);
  mark.SetValueText(true, "");
  mark.SetValueText(false, "");
  EXPECT_EQ(nullptr, mark.CreateInplaceEditor(grid, 0, 0, 0, 0, 0, 0, rc, rc, rc, -1, -1));
}

TEST(GridCellsCheck, CheckBoxTextModeAndStates) {
  CExtGridCellCheckBox box;
  EXPECT_EQ(DWORD(C::__EGCS_CHECK), box.GetStyle() & C::__EGCS_CHECK_MASK);
  box.SetText("label");
  EXPECT_STREQ("label", TextOf(box));
  EXPECT_EQ(0, box.ApplyCheckState(2));  // refused: two states only
  EXPECT_EQ(0, box.GetCheckState());
  box.SetTextMode(true);
  box.SetThreeState(true);
  EXPECT_STREQ("False", TextOf(box));
  box.SetText("true");
  EXPECT_EQ(1, box.GetCheckState());
  EXPECT_STREQ("True", TextOf(box));
  EXPECT_EQ(E_FAIL, box.ParseText("maybe"));
  box.SetText("");
  EXPECT_EQ(2, box.GetCheckState());
  EXPECT_STREQ("", TextOf(box));
  box.ModifyStyle(C::__EGCS_READ_ONLY);
  box.SetText("False");
  EXPECT_EQ(2, box.GetCheckState());
  box.ModifyStyle(0, C::__EGCS_READ_ONLY);
  // Archives keep text, state and both flags.
  auto same = [](const CExtGridCell& a, const CExtGridCell& b) {
    const CExtGridCellCheckBox& x = static_cast<const CExtGridCellCheckBox&>(a);
    const CExtGridCellCheckBox& y = static_cast<const CExtGridCellCheckBox&>(b);
    return x.GetCheckState() == y.GetCheckState() && x.IsTextMode() == y.IsTextMode() &&
           x.IsThreeState() == y.IsThreeState() && TextOf(a) == TextOf(b);
  };
  CheckArchive(box, same);
  CExtGridCellRadioButton radio;
  radio.SetText("r");
  radio.ModifyStyle(C::__EGCS_CHECKED);
  EXPECT_EQ(DWORD(C::__EGCS_RADIO), radio.GetStyle() & C::__EGCS_CHECK_MASK);
  CheckArchive(radio, [](const CExtGridCell& a, const CExtGridCell& b) {
    return a.GetStyle() == b.GetStyle() && TextOf(a) == TextOf(b);
  });
}

namespace {

using namespace grid_loop_tests;

// A shown grid with one row: a two-state box, a three-state box, a radio.
struct CCheckFixture {
  std::unique_ptr<grid_tests::CGridHost> pHost;
  CDataGrid grid;
  CCheckFixture() {
    pHost.reset(new grid_tests::CGridHost(true, {60, 60, 460, 260}));
    grid.SetDefaultColumnWidth(100, false);
    grid.SetDefaultRowHeight(22, false);
    grid_tests::MakeGrid(grid, *pHost, 400, 200,
                         CExtGridBaseWnd::GRID_FOCUS_CELLS | CExtGridBaseWnd::GRID_HORZ_LINES |
                             CExtGridBaseWnd::GRID_VERT_LINES | CExtGridBaseWnd::GRID_MULTI_AREA | CExtGridBaseWnd::GRID_MULTI_ROW | CExtGridBaseWnd::GRID_MULTI_COLUMN);
    grid.SetColumnCount(3, false);
    grid.SetRowCount(2, false);
    CExtGridCellCheckBox two, three;
    three.SetThreeState(true);
    CExtGridCellRadioButton radio;
    for (LONG r = 0; r < 2; ++r) {
      grid.SetCellRange(0, r, &two, 1, 1, 0, 0, false);
      grid.SetCellRange(1, r, &three, 1, 1, 0, 0, false);
      grid.SetCellRange(2, r, &radio, 1, 1, 0, 0, false);
    }
    grid.UpdateScrollBars();
    grid.RedrawAfterLayout();
    WaitFor([&] {
      ::SetForegroundWindow(pHost->GetSafeHwnd());
      return ::GetForegroundWindow() == pHost->GetSafeHwnd();
    });
  }
  INT State(LONG c, LONG r) { return grid.GetCell(c, r)->GetCheck(); }
  // The screen point of the cell's check mark, found by hit testing.
  POINT Mark(LONG c, LONG r) {
    CRect rc;
    grid.CalcCellRects(c, r, 0, 0, &rc, NULL, NULL, NULL);
    for (LONG x = rc.left; x < rc.right; ++x) {
      CExtGridHitTestInfo ht(CPoint(x, rc.CenterPoint().y));
      grid.HitTest(ht, false, true);
      if ((ht.m_dwAreaFlags & CExtGridHitTestInfo::PART_CHECK) != 0 && ht.m_nColNo == c)
        return grid_tests::ScreenPt(grid, x + 2, rc.CenterPoint().y);
    }
    ADD_FAILURE() << "no check mark in " << c << "," << r;
    return grid_tests::ScreenPt(grid, rc.left, rc.top);
  }
};

}  // namespace

TEST(GridCellsCheck, ClicksCycleTheStatesAndShiftOrCtrlGoToSelection) {
  CCheckFixture fx;
  std::vector<INT> two, three, radio;
  for (int i = 0; i < 4; ++i) {
    testing_support::input::Click(fx.Mark(0, 0));

    WaitFor([&] { return fx.grid.m_nDataChanged == 3 * i + 1; });
    two.push_back(fx.State(0, 0));
    testing_support::input::Click(fx.Mark(1, 0));
    WaitFor([&] { return fx.grid.m_nDataChanged == 3 * i + 2; });
    three.push_back(fx.State(1, 0));
    testing_support::input::Click(fx.Mark(2, 0));
    WaitFor([&] { return fx.grid.m_nDataChanged == 3 * i + 3; });
    radio.push_back(fx.State(2, 0));
  }
  EXPECT_EQ((std::vector<INT>{1, 0, 1, 0}), two);
  EXPECT_EQ((std::vector<INT>{1, 2, 0, 1}), three);
  EXPECT_EQ((std::vector<INT>{1, 0, 1, 0}), radio);
  EXPECT_EQ(CPoint(2, 0), fx.grid.GetFocusedCell());

  // Space on a focused box or radio mark toggles it as a click would; the
  // focus stays and no editor opens (one that did is closed by the watch,
  // so that its loop ends).
  fx.grid.SetFocus();
  WaitFor([&] { return ::GetFocus() == fx.grid.GetSafeHwnd(); });
  for (LONG nColumn : {1, 2}) {
    SCOPED_TRACE(nColumn);
    bool bEditorShown = false;
    StartShot([&] { return fx.grid.m_hWndInplaceEditor != NULL; },
              [&] {
                bEditorShown = true;
                ::SendMessageA(fx.grid.m_hWndInplaceEditor, WM_KEYDOWN, VK_ESCAPE, 0);
              });
    fx.grid.SetFocusedCell(CPoint(nColumn, 1), false, false, true, false);
    testing_support::input::Tap(VK_SPACE);
    EXPECT_TRUE(WaitFor([&] { return fx.State(nColumn, 1) == 1 || bEditorShown; }));
    StopShot();
    EXPECT_FALSE(bEditorShown);
    EXPECT_EQ(1, fx.State(nColumn, 1));
    EXPECT_EQ(CPoint(nColumn, 1), fx.grid.GetFocusedCell());
  }

  // With Shift or Ctrl the cell leaves the click to the grid's selection.
  // (Injected modifiers do not reach the mouse messages' key flags here, so
  // the grid's click is given as the grid gives it.)
  const int nChanged = fx.grid.m_nDataChanged;
  CRect rc;
  fx.grid.CalcCellRects(0, 1, 0, 0, &rc, NULL, NULL, NULL);
  POINT pt = fx.Mark(0, 1);
  ::ScreenToClient(fx.grid.GetSafeHwnd(), &pt);
  CExtGridHitTestInfo ht(pt);
  fx.grid.HitTest(ht, false, true);
  ASSERT_NE(0u, ht.m_dwAreaFlags & CExtGridHitTestInfo::PART_CHECK);
  CExtGridCell* pBox = fx.grid.GetCell(0, 1);
  for (UINT nFlags : {UINT(MK_SHIFT), UINT(MK_CONTROL)}) {
    EXPECT_FALSE(pBox->OnClick(fx.grid, ht, 1, 1, MK_LBUTTON | nFlags)) << nFlags;
    EXPECT_EQ(0, fx.State(0, 1)) << nFlags;
  }
  EXPECT_EQ(nChanged, fx.grid.m_nDataChanged);
  EXPECT_TRUE(pBox->OnClick(fx.grid, ht, 1, 1, MK_LBUTTON));
  EXPECT_EQ(1, fx.State(0, 1));
}

