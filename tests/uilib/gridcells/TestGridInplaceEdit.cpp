// The in-place text editor: every keystroke checked by the cell, one apply
// per edit whatever ends it, the caret rules and hops between cells by
// arrow keys, new lines in wrapping cells, read-only colours and the frame.

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using grid_loop_tests::CLoopFixture;
using grid_loop_tests::CLoopTextCell;
using testing_support::WaitFor;

namespace {

typedef CExtGridCell C;

// Counts the applies; intermediate texts must be digits; a final text must
// not be "0". An apply may re-enter the editor with a key.
class CCountingCell : public CExtGridCellString {
 public:
  int m_nApplied = 0;
  bool m_bLastSave = false;
  std::string m_strLastApplied;
  UINT m_nKeyOnApply = 0;

  bool VerifyInplaceText(HWND hWnd, CExtGridWnd& wndGrid, LONG nVc, LONG nVr, LONG nC, LONG nR, INT nCt, INT nRt,
                         const RECT& rcCellExtra, const RECT& rcCell, LPCSTR sText, bool bEndEdit) override {
    if (bEndEdit) return std::string(sText) != "0";
    for (const char* p = sText; *p; ++p)
      if (*p < '0' || *p > '9') return false;
    return CExtGridCellString::VerifyInplaceText(hWnd, wndGrid, nVc, nVr, nC, nR, nCt, nRt, rcCellExtra, rcCell,
                                                 sText, bEndEdit);
  }
  void ApplyInplaceText(HWND hWnd, CExtGridWnd& wndGrid, LONG nVc, LONG nVr, LONG nC, LONG nR, INT nCt, INT nRt,
                        const RECT& rcCellExtra, const RECT& rcCell, LPCSTR sText, bool bSave) override {
    ++m_nApplied;
    m_bLastSave = bSave;
    m_strLastApplied = sText;
    if (m_nKeyOnApply != 0) ::SendMessageA(hWnd, WM_KEYDOWN, m_nKeyOnApply, 0);
    CExtGridCellString::ApplyInplaceText(hWnd, wndGrid, nVc, nVr, nC, nR, nCt, nRt, rcCellExtra, rcCell, sText,
                                         bSave);
  }
};

struct CShownGrid {
  grid_tests::CGridHost host{true};
  CExtGridWnd grid;
  CShownGrid() {
    grid_tests::MakeGrid(grid, host, 300, 200, 0);
    WaitFor([&] {
      ::SetForegroundWindow(host.GetSafeHwnd());
      return ::GetForegroundWindow() == host.GetSafeHwnd();
    });
  }
};

HWND OpenInplaceEdit(CExtGridWnd& grid, CExtGridCell& cell, const RECT& rc = CRect(10, 10, 210, 34),
                     LONG nLastCol = -1, LONG nLastRow = -1, LONG nCol = 0, LONG nRow = 0) {
  CExtGridInplaceEdit* pEdit =
      new CExtGridInplaceEdit(grid, cell, nCol, nRow, nCol, nRow, 0, 0, rc, rc, rc, nLastCol, nLastRow);
  if (!pEdit->CreateEditorWindow()) return NULL;
  return pEdit->GetSafeHwnd();
}

std::string WindowTextOf(HWND hWnd) {
  char sz[256] = {0};
  ::GetWindowTextA(hWnd, sz, 255);
  return sz;
}

std::pair<DWORD, DWORD> SelOf(HWND hWnd) {
  DWORD s = 0, e = 0;
  ::SendMessageA(hWnd, EM_GETSEL, WPARAM(&s), LPARAM(&e));
  return {s, e};
}

}  // namespace

TEST(CExtGridInplaceEdit, ARejectedKeyLeavesTextAndCaret) {
  CShownGrid g;
  CCountingCell cell;
  cell.SetText("12");
  HWND hEdit = OpenInplaceEdit(g.grid, cell);
  ASSERT_NE(nullptr, hEdit);
  EXPECT_EQ(hEdit, ::GetFocus());
  EXPECT_EQ((std::pair<DWORD, DWORD>(0, 2)), SelOf(hEdit));  // a new edit selects all
  ::SendMessageA(hEdit, EM_SETSEL, 1, 1);
  ::SendMessageA(hEdit, WM_CHAR, 'x', 0);
  EXPECT_EQ("12", WindowTextOf(hEdit));
  EXPECT_EQ((std::pair<DWORD, DWORD>(1, 1)), SelOf(hEdit));
  ::SendMessageA(hEdit, WM_CHAR, '5', 0);
  EXPECT_EQ("152", WindowTextOf(hEdit));
  EXPECT_EQ((std::pair<DWORD, DWORD>(2, 2)), SelOf(hEdit));
  // A replacement from outside is checked the same way.
  ::SendMessageA(hEdit, EM_SETSEL, 0, -1);
  ::SendMessageA(hEdit, EM_REPLACESEL, TRUE, LPARAM("ab"));
  EXPECT_EQ("152", WindowTextOf(hEdit));
  EXPECT_EQ((std::pair<DWORD, DWORD>(0, 3)), SelOf(hEdit));
  ::SendMessageA(hEdit, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(::IsWindow(hEdit));
}

TEST(CExtGridInplaceEdit, EveryEndAppliesExactlyOnceWithItsSaveFlag) {
  struct Case {
    const char* name;
    const char* typed;
    UINT nKeyOnApply;  // sent again while the first apply runs
    std::function<void(HWND, CShownGrid&)> fnEnd;
    bool bSaved;
    const char* stored;
  };
  const std::vector<Case> kCases = {
      {"enter", "34", 0, [](HWND h, CShownGrid&) { ::SendMessageA(h, WM_KEYDOWN, VK_RETURN, 0); }, true, "34"},
      {"double enter", "34", VK_RETURN,
       [](HWND h, CShownGrid&) {
         ::SendMessageA(h, WM_KEYDOWN, VK_RETURN, 0);
         ::SendMessageA(h, WM_KEYDOWN, VK_RETURN, 0);
       },
       true, "34"},
      {"esc", "34", VK_ESCAPE, [](HWND h, CShownGrid&) { ::SendMessageA(h, WM_KEYDOWN, VK_ESCAPE, 0); }, false,
       "old"},
      {"focus loss", "56", VK_RETURN, [](HWND, CShownGrid& g) { g.grid.SetFocus(); }, true, "56"},
      {"cancel mode", "56", 0, [](HWND h, CShownGrid&) { ::SendMessageA(h, WM_CANCELMODE, 0, 0); }, false, "old"},
      {"final text rejected", "0", 0, [](HWND h, CShownGrid&) { ::SendMessageA(h, WM_KEYDOWN, VK_RETURN, 0); },
       false, "old"},
  };
  for (const Case& c : kCases) {
    CShownGrid g;
    CCountingCell cell;
    cell.SetText("old");
    cell.m_nKeyOnApply = c.nKeyOnApply;
    HWND hEdit = OpenInplaceEdit(g.grid, cell);
    ASSERT_NE(nullptr, hEdit) << c.name;
    ::SendMessageA(hEdit, WM_SETTEXT, 0, LPARAM(""));  // "old" is no number: cleared by hand
    for (const char* p = c.typed; *p; ++p) ::SendMessageA(hEdit, WM_CHAR, *p, 0);
    ASSERT_EQ(c.typed, WindowTextOf(hEdit)) << c.name;
    c.fnEnd(hEdit, g);
    EXPECT_FALSE(::IsWindow(hEdit)) << c.name;
    EXPECT_EQ(1, cell.m_nApplied) << c.name;
    EXPECT_EQ(c.bSaved, cell.m_bLastSave) << c.name;
    CString s;
    cell.GetText(s);
    EXPECT_STREQ(c.stored, s) << c.name;
  }
}

TEST(CExtGridInplaceEdit, CtrlEnterMakesANewLineInAWrappingCell) {
  CShownGrid g;
  CExtGridCellString cell;
  cell.SetText("ab");
  cell.ModifyStyleEx(C::__EGCS_EX_WRAP_TEXT);
  HWND hEdit = OpenInplaceEdit(g.grid, cell, CRect(10, 10, 210, 70));
  ASSERT_NE(nullptr, hEdit);
  EXPECT_NE(0, ::GetWindowLongA(hEdit, GWL_STYLE) & ES_MULTILINE);
  ::SendMessageA(hEdit, EM_SETSEL, 2, 2);
  // Ctrl is held in the thread's key state (injected modifiers do not
  // reach it reliably here); the keys come as typed: key down, then the
  // line-feed character Ctrl+Enter makes.
  auto holdCtrl = [](bool bDown) {
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = keys[VK_LCONTROL] = bDown ? 0x80 : 0;
    ::SetKeyboardState(keys);
  };
  holdCtrl(true);
  ::SendMessageA(hEdit, WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_TRUE(::IsWindow(hEdit));
  ::SendMessageA(hEdit, WM_CHAR, '\n', 0);
  holdCtrl(false);
  ::SendMessageA(hEdit, WM_CHAR, 'c', 0);
  EXPECT_EQ("ab\r\nc", WindowTextOf(hEdit));
  ::SendMessageA(hEdit, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_FALSE(::IsWindow(hEdit));
  CString s;
  cell.GetText(s);
  EXPECT_STREQ("ab\r\nc", s);
}

TEST(CExtGridInplaceEdit, ReadOnlyColoursAndTheDarkFrame) {
  CShownGrid g;
  const COLORREF clrWindow = g.grid.GetItemColor(COLOR_WINDOW);
  const COLORREF clrFrame = g.grid.GetItemColor(COLOR_3DDKSHADOW);
  struct Case {
    bool bReadOnly;
    COLORREF clrCellBack;  // -1: none set
    bool bNoFrame;
    COLORREF clrExpectedBack;
  };
  const Case kCases[] = {
      {true, COLORREF(-1), false, clrWindow},
      {true, RGB(10, 200, 30), false, RGB(10, 200, 30)},
      {false, RGB(200, 10, 30), true, RGB(200, 10, 30)},
  };
  for (const Case& c : kCases) {
    CExtGridCellString cell;
    cell.SetText("x");
    if (c.bReadOnly) cell.ModifyStyle(C::__EGCS_READ_ONLY);
    if (c.clrCellBack != COLORREF(-1)) cell.SetBackColor(0, c.clrCellBack);
    if (c.bNoFrame) cell.ModifyStyleEx(CExtGridInplaceEdit::GIE_CELL_NO_DARK_FRAME);
    HWND hEdit = OpenInplaceEdit(g.grid, cell);
    ASSERT_NE(nullptr, hEdit);
    EXPECT_EQ(c.bReadOnly, (::GetWindowLongA(hEdit, GWL_STYLE) & ES_READONLY) != 0);
    ::RedrawWindow(hEdit, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC hDC = ::GetWindowDC(hEdit);
    CRect rcWindow;
    ::GetWindowRect(hEdit, &rcWindow);
    // The edge: the dark frame or the background; the margin inside it and
    // the client area's empty right part: the background.
    EXPECT_EQ(c.bNoFrame ? c.clrExpectedBack : clrFrame, ::GetPixel(hDC, 0, 0));
    EXPECT_EQ(c.clrExpectedBack, ::GetPixel(hDC, 1, 1));
    EXPECT_EQ(c.clrExpectedBack, ::GetPixel(hDC, rcWindow.Width() - 10, rcWindow.Height() / 2));
    ::ReleaseDC(hEdit, hDC);
    ::SendMessageA(hEdit, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(::IsWindow(hEdit));
  }
}

TEST(CExtGridInplaceEdit, TheCaretFollowsTheCellEditedBefore) {
  CShownGrid g;
  struct Case {
    LONG nLastCol, nLastRow;
    std::pair<DWORD, DWORD> sel;
  };
  // Editing (2, 1): from its left neighbour the caret is at the start, from
  // its right one nothing is selected, from another row all is selected.
  const Case kCases[] = {{1, 1, {0, 0}}, {2, 0, {0, 5}}, {-1, -1, {0, 5}}};
  for (const Case& c : kCases) {
    CExtGridCellString cell;
    cell.SetText("hello");
    HWND hEdit = OpenInplaceEdit(g.grid, cell, CRect(10, 10, 210, 34), c.nLastCol, c.nLastRow, 2, 1);
    ASSERT_NE(nullptr, hEdit);
    EXPECT_EQ(c.sel, SelOf(hEdit)) << c.nLastCol << "," << c.nLastRow;
    ::SendMessageA(hEdit, WM_KEYDOWN, VK_ESCAPE, 0);
  }
  CExtGridCellString cell;
  cell.SetText("hello");
  HWND hEdit = OpenInplaceEdit(g.grid, cell, CRect(10, 10, 210, 34), 3, 1, 2, 1);
  ASSERT_NE(nullptr, hEdit);
  const std::pair<DWORD, DWORD> sel = SelOf(hEdit);
  EXPECT_EQ(sel.first, sel.second);
  ::SendMessageA(hEdit, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST(CExtGridInplaceEdit, ArrowKeysCarryTheEditToTheNeighbouringCell) {
  CLoopFixture fx(CExtGridInplaceEdit::GRID_BSE_LEAVE_LEFT_RIGHT | CExtGridInplaceEdit::GRID_BSE_LEAVE_UP_DOWN);
  std::vector<std::string> steps;
  int nVisits12 = 0;
  fx.Cell(1, 2).m_fnIdle = [&](HWND hWnd, LONG nCount) {
    if (nCount != 0) return false;
    ++nVisits12;
    const auto sel = SelOf(hWnd);
    if (nVisits12 == 1) {
      steps.push_back("1,2 all " + std::to_string(sel.first) + "-" + std::to_string(sel.second));
      ::PostMessageA(hWnd, WM_KEYDOWN, VK_END, 0);
      ::PostMessageA(hWnd, WM_KEYDOWN, VK_RIGHT, 0);
    } else if (nVisits12 == 2) {
      steps.push_back(std::string("1,2 from right ") + (sel.first == sel.second ? "none selected" : "selected"));
      ::PostMessageA(hWnd, WM_KEYDOWN, VK_DOWN, 0);
    }
    return false;
  };
  fx.Cell(2, 2).m_fnIdle = [&](HWND hWnd, LONG nCount) {
    if (nCount != 0) return false;
    const auto sel = SelOf(hWnd);
    steps.push_back("2,2 caret " + std::to_string(sel.first) + "-" + std::to_string(sel.second));
    ::PostMessageA(hWnd, WM_KEYDOWN, VK_LEFT, 0);
    return false;
  };
  fx.Cell(1, 3).m_fnIdle = [&](HWND hWnd, LONG nCount) {
    if (nCount != 0) return false;
    const auto sel = SelOf(hWnd);
    steps.push_back("1,3 all " + std::to_string(sel.first) + "-" + std::to_string(sel.second));
    ::PostMessageA(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    return false;
  };
  fx.m_grid.SetFocusedCell(CPoint(1, 2), false, false, true, false);
  testing_support::input::Tap(VK_F2);
  ASSERT_TRUE(WaitFor([&] { return steps.size() == 4 && fx.m_grid.m_hWndInplaceEditor == NULL; }));
  EXPECT_EQ((std::vector<std::string>{"1,2 all 0-4", "2,2 caret 0-0", "1,2 from right none selected",
                                      "1,3 all 0-4"}),
            steps);
  EXPECT_EQ(4, fx.m_grid.m_nTextApplied);  // one apply per editor
  EXPECT_EQ(CPoint(1, 3), fx.m_grid.GetFocusedCell());
  EXPECT_EQ(NULL, CExtGridWnd::g_pCellInplaceEdit);
}

TEST(CExtGridInplaceEdit, NoHopAtTheRowEndsNorFromHeaderCells) {
  struct Case {
    LONG c, r;
    INT nRowType;
    std::vector<WPARAM> keys;
  };
  const std::vector<Case> kCases = {
      {0, 2, 0, {VK_HOME, VK_LEFT}},
      {3, 2, 0, {VK_END, VK_RIGHT}},
      {1, 0, -1, {VK_END, VK_RIGHT, VK_DOWN, VK_HOME, VK_LEFT}},
  };
  for (const Case& c : kCases) {
    CLoopFixture fx(CExtGridInplaceEdit::GRID_BSE_LEAVE_LEFT_RIGHT | CExtGridInplaceEdit::GRID_BSE_LEAVE_UP_DOWN |
                    CExtGridWnd::GRID_BSE_EDIT_OUTER_TOP);
    if (c.nRowType != 0) {
      CLoopTextCell header;  // idle callbacks live on cells of this class
      header.SetText("h1");
      fx.m_grid.SetCellRange(c.c, c.r, NULL, 1, 1, 0, -1, false);
      fx.m_grid.SetCellRange(c.c, c.r, &header, 1, 1, 0, -1, false);
    }
    CLoopTextCell* pCell = static_cast<CLoopTextCell*>(fx.m_grid.GetCell(c.c, c.r, 0, c.nRowType));
    int nVisits = 0;
    HWND hFirst = NULL;
    bool bStayed = false;
    pCell->m_fnIdle = [&](HWND hWnd, LONG nCount) {
      if (nCount != 0) return false;
      if (++nVisits == 1) {
        hFirst = hWnd;
        for (WPARAM k : c.keys) ::PostMessageA(hWnd, WM_KEYDOWN, k, 0);
      } else if (nVisits == 2) {
        bStayed = hWnd == hFirst && fx.m_grid.m_nTextApplied == 0;
        ::PostMessageA(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
      }
      return false;
    };
    CRect rcCell, rcInner;
    LONG nVc = -1, nVr = -1;
    ASSERT_TRUE(fx.m_grid.CalcCellRects(c.c, c.r, 0, c.nRowType, &rcCell, &rcInner, &nVc, &nVr));
    EXPECT_TRUE(fx.m_grid.BeginInplaceEdit(nVc, nVr, c.c, c.r, 0, c.nRowType, rcCell, rcInner, CRect(0, 0, 0, 0),
                                           true));
    EXPECT_TRUE(bStayed) << c.c << "," << c.r;
    EXPECT_EQ(1, fx.m_grid.m_nTextApplied) << c.c << "," << c.r;
  }
}
