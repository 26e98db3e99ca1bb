#pragma once
// What the cell tests of this folder share:
//   I4, R8          variants of a number
//   CDataGrid       a grid that counts changed data, applied texts and the
//                   button presses its hook is asked about (and may take)
//   CEditorFixture  a hidden grid and the editor of a free-standing cell, fed
//                   messages as the editing loop's pre-translation gives them

#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"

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

}  // namespace gridcells_tests
