#pragma once
// What the cell tests of this folder share:
//   I4, R8          variants of a number
//   CDataGrid       a grid that counts changed data, applied texts and the
//                   button presses its hook is asked about (and may take)
//   CEditorFixture  a hidden grid and the editor of a free-standing cell, fed
//                   messages as the editing loop's pre-translation gives them
//   CListFixture    a hidden grid and an owner-drawn drop-down list box
//   PutCell         a copy of a cell put into a loop fixture's grid
//   OpenEditor      the editor of a loop fixture's cell, opened as the grid
//                   opens it

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <oleauto.h>

#include <string>
#include <utility>

namespace gridcells_tests {

inline VARIANT I4(LONG n) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = n;
  return v;
}

inline VARIANT R8(double d, VARTYPE vt = VT_R8) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = vt;
  v.dblVal = d;
  return v;
}

class CDataGrid : public CExtGridWnd {
 public:
  int m_nDataChanged = 0, m_nTextApplied = 0;
  // The button hook: how often it was asked, and whether it takes a press.
  int m_nHookAsked = 0;
  bool m_bHookTakes = false;
  void OnCellDataChanged(CExtGridCell& cell, LONG nVc, LONG nVr, LONG nC, LONG nR, INT nCt, INT nRt) override {
    ++m_nDataChanged;
    CExtGridWnd::OnCellDataChanged(cell, nVc, nVr, nC, nR, nCt, nRt);
  }
  bool OnInplaceTextApplied(CExtGridCell& cell, HWND hWnd, LONG nVc, LONG nVr, LONG nC, LONG nR, INT nCt, INT nRt,
                            const RECT& rcCellExtra, const RECT& rcCell, LPCSTR sTextNew, bool bSaved) override {
    ++m_nTextApplied;
    return CExtGridWnd::OnInplaceTextApplied(cell, hWnd, nVc, nVr, nC, nR, nCt, nRt, rcCellExtra, rcCell, sTextNew,
                                             bSaved);
  }
  bool OnCellButtonPressedHook(CExtGridCell&, INT, const RECT&, const RECT&, LONG, LONG, LONG, LONG, INT,
                               INT) override {
    ++m_nHookAsked;
    return m_bHookTakes;
  }
};

struct CEditorFixture {
  grid_tests::CGridHost host{true};
  CDataGrid grid;
  const CRect rc{10, 10, 110, 30};
  CEditorFixture() { grid_tests::MakeGrid(grid, host, 300, 200, 0); }
  HWND Open(CExtGridCell& cell) { return cell.CreateInplaceEditor(grid, 0, 0, 0, 0, 0, 0, rc, rc, rc, -1, -1); }
  static bool Send(HWND hWnd, UINT message, WPARAM wParam) {
    MSG msg = {hWnd, message, wParam, 0, 0, {0, 0}};
    return CWnd::FromHandlePermanent(hWnd)->PreTranslateMessage(&msg) != FALSE;
  }
  static std::string Text(HWND hWnd) {
    char sz[64] = {0};
    ::GetWindowTextA(hWnd, sz, 63);
    return sz;
  }
  // The editor's selection, start and end.
  static std::pair<DWORD, DWORD> Sel(HWND hWnd) {
    DWORD s = 9, e = 9;
    ::SendMessageA(hWnd, EM_GETSEL, WPARAM(&s), LPARAM(&e));
    return {s, e};
  }
  static bool AllSelected(HWND hWnd) {
    const std::pair<DWORD, DWORD> sel = Sel(hWnd);
    return sel.first == 0 && sel.second == DWORD(::GetWindowTextLengthA(hWnd));
  }
};

struct CListFixture {
  grid_tests::CGridHost host{true};
  CDataGrid grid;
  CExtPopupInplaceListBox list;
  bool bReady = false;
  CListFixture() {
    bReady = grid_tests::MakeGrid(grid, host, 300, 200, 0) &&
             list.Create(WS_CHILD | LBS_HASSTRINGS | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE, CRect(0, 0, 100, 100),
                         &host, 7);
  }
};

// Puts a copy of cell at (c, r) of the fixture's grid; the answer is the copy.
template <class TCell>
TCell& PutCell(grid_loop_tests::CLoopFixture& fx, LONG c, LONG r, const TCell& cell) {
  fx.m_grid.SetCellRange(c, r, NULL, 1, 1, 0, 0, false);
  fx.m_grid.SetCellRange(c, r, &cell, 1, 1, 0, 0, false);
  fx.m_grid.RedrawAfterLayout();
  return *static_cast<TCell*>(fx.m_grid.GetCell(c, r));
}

// The editor of the grid's cell (c, r), opened as the grid opens it; the
// grid's focus is put on the cell first.
inline HWND OpenEditor(grid_loop_tests::CLoopFixture& fx, LONG c, LONG r) {
  fx.m_grid.SetFocusedCell(CPoint(c, r), false, false, true, false);
  CRect rcCell, rcInner;
  LONG nVc = -1, nVr = -1;
  if (!fx.m_grid.CalcCellRects(c, r, 0, 0, &rcCell, &rcInner, &nVc, &nVr)) return NULL;
  return fx.m_grid.GetCell(c, r)->CreateInplaceEditor(fx.m_grid, nVc, nVr, c, r, 0, 0, rcCell, rcInner, rcInner,
                                                      -1, -1);
}

}  // namespace gridcells_tests
