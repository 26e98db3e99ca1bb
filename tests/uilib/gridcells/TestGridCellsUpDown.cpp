// Up-down cells: stepping in the editor by keys and the wheel, the grid
// told of each step, the rectangle-side icons, the colour-part swatch,
// bounds, parsing and level list, copies and archives.

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/gridcells/CellTestSupport.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/gridcells/CExtGridCellUpDown.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <string>
#include <vector>

using namespace gridcells_tests;

typedef CExtGridCell C;

namespace {

LONG ValueOf(const CExtGridCellVariant& cell) {
  const VARIANT* p = cell.GetValue();
  return p != NULL && p->vt == VT_I4 ? p->lVal : -999;
}

}  // namespace

TEST(GridCellsUpDown, AnEmptyCellHasDisabledButtonsAndNoEditor) {
  CEditorFixture fx;
  CExtGridCellUpDown cell;
  EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_BUTTON_UPDOWN);
  EXPECT_EQ(DWORD(C::__EGCS_TA_HORZ_RIGHT), cell.GetStyle() & 0x3u);
  for (INT nButton : {2, 3}) {
    bool bEnabled = true;
    EXPECT_TRUE(cell.QueryButtonInfo(nButton, &bEnabled)) << nButton;
    EXPECT_FALSE(bEnabled) << nButton;
  }
  EXPECT_EQ(nullptr, fx.Open(cell));
  cell.AssignValue(I4(1));
  bool bEnabled = false;
  EXPECT_TRUE(cell.QueryButtonInfo(2, &bEnabled));
  EXPECT_TRUE(bEnabled);
}

TEST(GridCellsUpDown, KeysAndTheWheelStepTheValueAndTellTheGrid) {
  CEditorFixture fx;
  CExtGridCellUpDown cell;
  cell.AssignValue(I4(7));
  HWND hEdit = fx.Open(cell);
  ASSERT_NE(nullptr, hEdit);
  ::SetWindowTextA(hEdit, "typed");
  EXPECT_TRUE(fx.Send(hEdit, WM_KEYDOWN, VK_UP));
  EXPECT_EQ("8", fx.Text(hEdit));
  EXPECT_EQ(std::make_pair(DWORD(0), DWORD(1)), fx.Sel(hEdit));
  ::SendMessageA(hEdit, EM_SETSEL, 1, 1);
  EXPECT_TRUE(fx.Send(hEdit, WM_MOUSEWHEEL, WPARAM(120) << 16));
  EXPECT_EQ("9", fx.Text(hEdit));
  EXPECT_NE(std::make_pair(DWORD(0), DWORD(1)), fx.Sel(hEdit));
  EXPECT_EQ(9, ValueOf(cell));
  EXPECT_EQ(2, fx.grid.m_nDataChanged);
  EXPECT_TRUE(fx.Send(hEdit, WM_KEYDOWN, VK_DOWN));
  EXPECT_TRUE(fx.Send(hEdit, WM_MOUSEWHEEL, WPARAM(WORD(-120)) << 16));
  EXPECT_EQ(7, ValueOf(cell));
  EXPECT_TRUE(fx.Send(hEdit, WM_MOUSEWHEEL, 0));
  EXPECT_EQ(4, fx.grid.m_nDataChanged);

  // Behaviour bit 0x40: the arrows are the editor's.
  fx.grid.ModifyBehaviorStyle(CExtGridInplaceEdit::GRID_BSE_LEAVE_UP_DOWN, 0, false);
  EXPECT_FALSE(fx.Send(hEdit, WM_KEYDOWN, VK_UP));
  EXPECT_EQ(7, ValueOf(cell));
  fx.grid.ModifyBehaviorStyle(0, CExtGridInplaceEdit::GRID_BSE_LEAVE_UP_DOWN, false);
  ::SendMessageA(hEdit, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(::IsWindow(hEdit));

  // Read-only: keys and the wheel are left alone.
  cell.ModifyStyle(C::__EGCS_READ_ONLY);
  hEdit = fx.Open(cell);
  ASSERT_NE(nullptr, hEdit);
  EXPECT_FALSE(fx.Send(hEdit, WM_KEYDOWN, VK_UP));
  EXPECT_FALSE(fx.Send(hEdit, WM_MOUSEWHEEL, WPARAM(120) << 16));
  EXPECT_EQ(7, ValueOf(cell));
  EXPECT_EQ(4, fx.grid.m_nDataChanged);
  ::SendMessageA(hEdit, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST(GridCellsUpDown, RectangleSidesShowTheirOwnIcons) {
  CExtGridCellUpDownRectPart cell;
  EXPECT_EQ(0, ValueOf(cell));
  EXPECT_EQ(nullptr, cell.GetIcon());
  EXPECT_EQ(CSize(0, 0), cell.GetIconSize());
  // Each side's picture: that side solid black, the opposite side dotted,
  // the magenta background transparent.
  struct Side {
    INT side;
    POINT solid, opposite;
  } sides[] = {{1, {4, 9}, {15, 9}}, {2, {9, 4}, {9, 15}}, {3, {15, 9}, {4, 9}}, {4, {9, 15}, {9, 4}}};
  std::vector<CExtCmdIcon*> seen;
  for (const Side& s : sides) {
    cell.m_nSide = s.side;
    CExtCmdIcon* pIcon = cell.GetIcon();
    ASSERT_NE(nullptr, pIcon) << s.side;
    EXPECT_EQ(pIcon, cell.GetIcon()) << "made once";
    EXPECT_EQ(CSize(16, 16), cell.GetIconSize());
    for (CExtCmdIcon* p : seen) EXPECT_NE(p, pIcon);
    seen.push_back(pIcon);
    testing_support::DibSurface surface(16, 16);
    surface.Fill(RGB(255, 255, 255));
    pIcon->PaintState(g_PaintManager.GetManager(), surface.dc(), 0, 0);
    EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(s.solid.x, s.solid.y)) << s.side;
    int nSolid = 0;
    for (int i = 4; i <= 15; ++i) {
      const POINT pt = s.side % 2 == 1 ? POINT{s.opposite.x, i} : POINT{i, s.opposite.y};
      nSolid += surface.Pixel(pt.x, pt.y) == RGB(0, 0, 0);
    }
    EXPECT_EQ(0, nSolid) << s.side;
    EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(0, 0)) << s.side;
  }
  CExtGridCellUpDownRectPart copy;
  copy.Assign(cell);
  EXPECT_EQ(4, copy.m_nSide);
  CheckArchive(cell, [](const CExtGridCell& a, const CExtGridCell& b) {
    return static_cast<const CExtGridCellUpDownRectPart&>(a).m_nSide ==
               static_cast<const CExtGridCellUpDownRectPart&>(b).m_nSide &&
           TextOf(a) == TextOf(b);
  });
}

TEST(GridCellsUpDown, AColourPartPaintsItsSwatchAndListsTheLevels) {
  CExtGridCellUpDownColorPart cell;
  EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_BUTTON_DROPDOWN);
  EXPECT_EQ(CSize(0, 0), cell.GetIconSize());
  cell.m_nChannel = CExtGridCellUpDownColorPart::CHANNEL_GREEN;
  cell.AssignValue(I4(128));
  EXPECT_EQ(CSize(8, 8), cell.GetIconSize());
  grid_tests::CGridHost host(true);
  CDataGrid grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 200, 0));
  testing_support::DibSurface surface(20, 20);
  surface.Fill(RGB(255, 255, 255));
  const CRect rcIcon(4, 4, 12, 12), rc(0, 0, 20, 20);
  CDC* pDC = CDC::FromHandle(surface.dc());
  EXPECT_TRUE(cell.PaintIcon(NULL, rcIcon, grid, *pDC, 0, 0, 0, 0, 0, 0, rc, rc, rc, 0, 0));
  EXPECT_EQ(RGB(0, 128, 0), surface.Pixel(7, 7));
  for (POINT pt : {POINT{4, 4}, POINT{11, 4}, POINT{4, 11}, POINT{11, 11}, POINT{7, 4}})
    EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
  EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(3, 3));

  // Hidden text: a face-coloured box crossed by its diagonals.
  cell.ModifyStyleEx(C::__EGCS_EX_UNDEFINED_ROLE);
  surface.Fill(RGB(255, 255, 255));
  EXPECT_TRUE(cell.PaintIcon(NULL, rcIcon, grid, *pDC, 0, 0, 0, 0, 0, 0, rc, rc, rc, 0, 0));
  EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(7, 7));
  EXPECT_EQ(grid.GetItemColor(COLOR_3DFACE), surface.Pixel(5, 8));
  cell.ModifyStyleEx(0, C::__EGCS_EX_UNDEFINED_ROLE);

  CExtPopupInplaceListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE, CRect(0, 0, 100, 100),
                          &host, 7));
  C::TrackCellStateInfo_t tcsi(cell, grid, rc, rc, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(cell.InitDropDownList(list, tcsi));
  std::vector<std::string> texts;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString s;
    list.GetText(i, s);
    texts.push_back(std::string(s));
    EXPECT_EQ(std::stoi(texts.back()), INT(list.GetItemData(i)));
  }
  EXPECT_EQ((std::vector<std::string>{"0", "32", "64", "96", "128", "160", "192", "224", "255"}), texts);
  EXPECT_EQ(4, list.GetCurSel());
  const CSize size = cell.CalcDropDownSize(tcsi, NULL);
  EXPECT_GE(size.cx, 50);
  EXPECT_GE(size.cy, 9 * 8);
  // The row of level 192 shows its level's green in the swatch.
  DRAWITEMSTRUCT dis = {};
  dis.CtlType = ODT_LISTBOX;
  dis.itemID = 6;
  dis.itemAction = ODA_DRAWENTIRE;
  dis.hDC = surface.dc();
  dis.rcItem = CRect(0, 0, 20, 16);
  ASSERT_TRUE(cell.DrawDropDownItem(list, tcsi, &dis));
  EXPECT_EQ(RGB(0, 192, 0), surface.Pixel(4, 8));
  // Choosing a row applies its level.
  list.SetCurSel(8);
  cell.OnDropDownSelEndOK(list, tcsi);
  EXPECT_EQ(255, ValueOf(cell));
  EXPECT_EQ(1, grid.m_nDataChanged);
}

TEST(GridCellsUpDown, AColourPartStaysWithinALevel) {
  CExtGridCellUpDownColorPart cell;
  struct Case {
    const char* text;
    HRESULT hr;
  } cases[] = {{"300", E_INVALIDARG}, {"200", S_OK},       {"0", S_OK},         {"-1", E_INVALIDARG},
               {"255", S_OK},         {"256", E_INVALIDARG}, {"99999999999999999999", DISP_E_OVERFLOW},
               {NULL, E_INVALIDARG}};
  for (const Case& c : cases) EXPECT_EQ(c.hr, cell.ParseText(c.text)) << (c.text ? c.text : "null");
  EXPECT_NE(S_OK, cell.ParseText("red"));
  EXPECT_EQ(0, ValueOf(cell));
  EXPECT_FALSE(cell.CanDecrement());
  EXPECT_TRUE(cell.CanIncrement());
  cell.AssignValue(I4(255));
  EXPECT_FALSE(cell.CanIncrement());
  EXPECT_TRUE(cell.CanDecrement());

  // Through a plain up-down cell and back: channel and swatch reset.
  cell.m_nChannel = 3;
  cell.m_nSwatchWidth = 12;
  cell.m_nSwatchHeight = 6;
  CExtGridCellUpDown plain;
  plain.Assign(cell);
  EXPECT_EQ(255, ValueOf(plain));
  CExtGridCellUpDownColorPart back;
  back.m_nChannel = 1;
  back.Assign(plain);
  EXPECT_EQ(0, back.m_nChannel);
  EXPECT_EQ(8, back.m_nSwatchWidth);
  EXPECT_EQ(8, back.m_nSwatchHeight);
  EXPECT_EQ(255, ValueOf(back));

  const auto same = [](const CExtGridCell& a, const CExtGridCell& b) {
    const auto& x = static_cast<const CExtGridCellUpDownColorPart&>(a);
    const auto& y = static_cast<const CExtGridCellUpDownColorPart&>(b);
    return x.m_nChannel == y.m_nChannel && x.m_nSwatchWidth == y.m_nSwatchWidth &&
           x.m_nSwatchHeight == y.m_nSwatchHeight && ValueOf(x) == ValueOf(y);
  };
  CheckArchive(cell, same);
  CheckArchive(plain, [](const CExtGridCell& a, const CExtGridCell& b) {
    return ValueOf(static_cast<const CExtGridCellUpDown&>(a)) == ValueOf(static_cast<const CExtGridCellUpDown&>(b));
  });
}

TEST(GridCellsUpDown, HostileTextsLeaveTheValueAlone) {
  const std::string strLong(100000, '9'), strLongText(100000, 'x');
  const char embedded[] = "12\0abc";
  struct Case {
    const char* text;
    bool accepted;
    LONG value;
  } cases[] = {
      {strLong.c_str(), false, 7}, {strLongText.c_str(), false, 7}, {"99999999999999999999", false, 7},
      {",,,", false, 7},           {"...", false, 7},               {embedded, true, 12},
      {"-5", true, -5},            {NULL, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text != NULL ? std::string(c.text).substr(0, 12) : "null");
    CExtGridCellUpDown cell;
    cell.AssignValue(I4(7));
    EXPECT_EQ(c.accepted, cell.ParseText(c.text) == S_OK);
    EXPECT_EQ(7, ValueOf(cell)) << "parsing changes nothing";
    cell.SetText(c.text);
    EXPECT_EQ(c.value, ValueOf(cell));
  }
}
