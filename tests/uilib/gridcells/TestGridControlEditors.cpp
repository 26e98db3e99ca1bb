// The editors of cells that edit their value in a control of their own: the
// slider editor and the IP address editor on a shown grid, driven by real
// keys and clicks: what moves inside the control, what leaves the cell, what
// ends the edit and what the cell gets.

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/gridcells/CellTestSupport.h"
#include "uilib/gridcells/CExtGridCellIPAddress.h"
#include "uilib/gridcells/CExtGridCellSlider.h"
#include "uilib/gridcells/CExtGridInplaceEditIPAddress.h"
#include "uilib/gridcells/CExtGridInplaceSlider.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <oleauto.h>

#include <functional>
#include <string>
#include <vector>

using namespace grid_loop_tests;
using gridcells_tests::OpenEditor;
using gridcells_tests::PutCell;
using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtGridCell C;

namespace {

// Counts the applies of the editor's value. The derived probes clone as
// themselves, so the grid's copies count too.
template <class TCell, class TValue>
class CApplyProbe : public TCell {
 public:
  explicit CApplyProbe(CExtGridDataProvider* pDataProvider = NULL) : TCell(pDataProvider) {}
  int m_nApplied = 0;
  bool m_bSaved = false;
  TValue m_value = TValue();

 protected:
  void Applied(TValue value, bool bSave) {
    ++m_nApplied;
    m_bSaved = bSave;
    m_value = value;
  }
};

class CSliderProbe : public CApplyProbe<CExtGridCellSlider, INT> {
 public:
  using CApplyProbe::CApplyProbe;
  CExtGridCell* Clone(IMalloc* pMalloc) const override { return CloneAs(*this, pMalloc); }
  void ApplyInplaceSliderPos(HWND hWnd, CExtGridWnd& wndGrid, LONG nVc, LONG nVr, LONG nC, LONG nR, INT nCt,
                             INT nRt, const RECT& rcCellExtra, const RECT& rcCell, INT nPos, bool bSave) override {
    Applied(nPos, bSave);
    CExtGridCellSlider::ApplyInplaceSliderPos(hWnd, wndGrid, nVc, nVr, nC, nR, nCt, nRt, rcCellExtra, rcCell, nPos,
                                              bSave);
  }
};

INT PosOf(HWND hWnd) { return INT(::SendMessageA(hWnd, TBM_GETPOS, 0, 0)); }

VARTYPE TypeOf(const CExtGridCell& cell, LONG* pValue = NULL) {
  VARIANT v;
  ::VariantInit(&v);
  const_cast<CExtGridCell&>(cell).GetVariant(v);
  const VARTYPE vt = v.vt;
  if (pValue != NULL && vt == VT_I4) *pValue = v.lVal;
  ::VariantClear(&v);
  return vt;
}

}  // namespace

TEST(GridInplaceSlider, ArrowsMoveTheThumbByTheLineSizeAndEnterSavesOnce) {
  CLoopFixture fx;
  CSliderProbe proto;
  proto.m_nLineSize = 5;
  proto.m_nPageSize = 30;
  proto.m_nRangeMin = -100;
  proto.m_nRangeMax = 100;
  proto.SetPos(50);
  CSliderProbe& cell = PutCell(fx, 1, 2, proto);
  HWND hSlider = OpenEditor(fx, 1, 2);
  ASSERT_NE(nullptr, hSlider);
  EXPECT_EQ(hSlider, ::GetFocus());
  EXPECT_TRUE(::IsWindowEnabled(hSlider));
  EXPECT_EQ(std::string("CExtGridInplaceSlider"),
            CWnd::FromHandlePermanent(hSlider)->GetRuntimeClass()->m_lpszClassName);
  EXPECT_EQ(50, PosOf(hSlider));
  EXPECT_EQ(-100, INT(::SendMessageA(hSlider, TBM_GETRANGEMIN, 0, 0)));
  EXPECT_EQ(30, INT(::SendMessageA(hSlider, TBM_GETPAGESIZE, 0, 0)));
  // Without the grid's behaviour bits the arrows are the slider's.
  struct Step {
    WORD vk;
    INT pos;
  } steps[] = {{VK_RIGHT, 55}, {VK_LEFT, 50}, {VK_LEFT, 45}, {VK_UP, 40}, {VK_NEXT, 70}};
  for (const Step& s : steps) {
    input::Tap(s.vk);
    EXPECT_TRUE(WaitFor([&] { return PosOf(hSlider) == s.pos; })) << s.vk << " gives " << PosOf(hSlider);
  }
  EXPECT_EQ(0, cell.m_nApplied);  // no check while the thumb moves
  input::Tap(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hSlider); }));
  EXPECT_EQ(1, cell.m_nApplied);
  EXPECT_TRUE(cell.m_bSaved);
  LONG nValue = 0;
  EXPECT_EQ(VT_I4, TypeOf(cell, &nValue));
  EXPECT_EQ(70, nValue);

  // Esc drops the moves.
  hSlider = OpenEditor(fx, 1, 2);
  ASSERT_NE(nullptr, hSlider);
  input::Tap(VK_RIGHT);
  EXPECT_TRUE(WaitFor([&] { return PosOf(hSlider) == 75; }));
  input::Tap(VK_ESCAPE);
  ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hSlider); }));
  EXPECT_EQ(2, cell.m_nApplied);
  EXPECT_FALSE(cell.m_bSaved);
  EXPECT_EQ(VT_I4, TypeOf(cell, &nValue));
  EXPECT_EQ(70, nValue);
}

TEST(GridInplaceSlider, ArrowKeysLeaveTheCellWithTheGridsBehaviourBits) {
  struct Case {
    const char* name;
    DWORD dwBehavior;
    WORD vk;
    CPoint focusAfter;  // (1, 2): the key stayed in the slider
  } cases[] = {
      {"right leaves", CExtGridInplaceSlider::GRID_BSE_LEAVE_LEFT_RIGHT, VK_RIGHT, {2, 2}},
      {"left leaves", CExtGridInplaceSlider::GRID_BSE_LEAVE_LEFT_RIGHT, VK_LEFT, {0, 2}},
      {"down leaves", CExtGridInplaceSlider::GRID_BSE_LEAVE_UP_DOWN, VK_DOWN, {1, 3}},
      {"up stays without 0x40", CExtGridInplaceSlider::GRID_BSE_LEAVE_LEFT_RIGHT, VK_UP, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLoopFixture fx(c.dwBehavior);
    CSliderProbe proto;
    proto.SetPos(40);
    CSliderProbe& cell = PutCell(fx, 1, 2, proto);
    // The neighbour's editor opens in its turn and is closed from its idle step.
    int nNeighbourOpened = 0;
    for (const CPoint& pt : {CPoint(2, 2), CPoint(0, 2), CPoint(1, 3)})
      fx.Cell(pt.x, pt.y).m_fnIdle = [&](HWND hWnd, LONG nCount) {
        if (nCount == 0 && ++nNeighbourOpened == 1) ::PostMessageA(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
        return false;
      };
    HWND hSlider = OpenEditor(fx, 1, 2);
    ASSERT_NE(nullptr, hSlider);
    input::Tap(c.vk);
    const bool bLeaves = c.focusAfter != CPoint(1, 2);
    if (bLeaves) {
      ASSERT_TRUE(WaitFor([&] { return nNeighbourOpened == 1 && fx.m_grid.m_hWndInplaceEditor == NULL; }));
      EXPECT_FALSE(::IsWindow(hSlider));
      EXPECT_EQ(1, cell.m_nApplied);
      EXPECT_TRUE(cell.m_bSaved);
      EXPECT_EQ(40, cell.m_value);
    } else {
      EXPECT_TRUE(WaitFor([&] { return PosOf(hSlider) == 39; }));
      EXPECT_EQ(0, cell.m_nApplied);
      input::Tap(VK_ESCAPE);
      ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hSlider); }));
    }
    EXPECT_EQ(c.focusAfter, fx.m_grid.GetFocusedCell());
  }
}

TEST(GridInplaceSlider, ReadOnlyCellsOpenDisabledAndTextValuesOpenAtZero) {
  CLoopFixture fx;
  CExtGridCellSlider proto;
  proto.ModifyStyle(C::__EGCS_READ_ONLY);
  PutCell(fx, 1, 2, proto);
  HWND hSlider = OpenEditor(fx, 1, 2);
  ASSERT_NE(nullptr, hSlider);
  EXPECT_FALSE(::IsWindowEnabled(hSlider));
  ::SendMessageA(hSlider, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(::IsWindow(hSlider));

  // A text value: the editor opens at 0 and saving makes the value VT_I4.
  CExtGridCellSlider textProto;
  CExtGridCellSlider& cell = PutCell(fx, 2, 2, textProto);
  cell.SetText("not a number", true);
  ASSERT_NE(VT_I4, TypeOf(cell));
  hSlider = OpenEditor(fx, 2, 2);
  ASSERT_NE(nullptr, hSlider);
  EXPECT_EQ(0, PosOf(hSlider));
  input::Tap(VK_RIGHT);
  EXPECT_TRUE(WaitFor([&] { return PosOf(hSlider) == 1; }));
  input::Tap(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hSlider); }));
  LONG nValue = -1;
  EXPECT_EQ(VT_I4, TypeOf(cell, &nValue));
  EXPECT_EQ(1, nValue);

  // A cell without an editor gets none.
  CExtGridCellSlider noEditor;
  noEditor.ModifyStyle(C::__EGCS_NO_INPLACE_CONTROL);
  PutCell(fx, 3, 2, noEditor);
  EXPECT_EQ(nullptr, OpenEditor(fx, 3, 2));
}

namespace {

class CIPProbe : public CApplyProbe<CExtGridCellIPAddress, DWORD> {
 public:
  using CApplyProbe::CApplyProbe;
  // Called inside the grid's editing loop, once per editor that shows.
  std::function<void(HWND)> m_fnEditorShown;
  HWND m_hWndLastShown = NULL;
  CExtGridCell* Clone(IMalloc* pMalloc) const override { return CloneAs(*this, pMalloc); }
  bool OnInplaceEditorIdle(HWND hWnd, CExtGridWnd& wndGrid, LONG nCount) override {
    if (m_fnEditorShown && hWnd != m_hWndLastShown && ::IsWindowVisible(hWnd)) {
      m_hWndLastShown = hWnd;
      m_fnEditorShown(hWnd);
    }
    return CExtGridCellIPAddress::OnInplaceEditorIdle(hWnd, wndGrid, nCount);
  }
  void ApplyInplaceIPAddress(HWND hWnd, CExtGridWnd& wndGrid, LONG nVc, LONG nVr, LONG nC, LONG nR, INT nCt,
                             INT nRt, const RECT& rcCellExtra, const RECT& rcCell, DWORD dwAddress,
                             bool bSave) override {
    Applied(dwAddress, bSave);
    CExtGridCellIPAddress::ApplyInplaceIPAddress(hWnd, wndGrid, nVc, nVr, nC, nR, nCt, nRt, rcCellExtra, rcCell,
                                                 dwAddress, bSave);
  }
};

// A host that acts as a dialog for Tab: the next control is a button.
class CDialogHost : public grid_tests::CGridHost {
 public:
  CDialogHost() : CGridHost(true) {
    m_hWndNext = ::CreateWindowExA(0, "BUTTON", "next", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 420, 10, 60, 24, m_hWnd,
                                   NULL, NULL, NULL);
  }
  HWND m_hWndNext;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NEXTDLGCTL) {
      ::SetFocus(m_hWndNext);
      return 0;
    }
    return CGridHost::WindowProc(message, wParam, lParam);
  }
};

// A shown 3 x 3 grid in the dialog-like host, an IP address cell at (1, 1).
struct CIPFixture {
  CDialogHost host;
  CExtGridWnd grid;
  CIPProbe* pCell = NULL;
  explicit CIPFixture(DWORD dwAddress, DWORD dwStyle = 0) {
    grid.SetDefaultColumnWidth(100, false);
    grid.SetDefaultRowHeight(24, false);
    grid_tests::MakeGrid(grid, host, 400, 300, CExtGridBaseWnd::GRID_FOCUS_CELLS);
    grid.SetColumnCount(3, false);
    grid.SetRowCount(3, false);
    CIPProbe proto;
    proto.SetAddress(dwAddress);
    proto.ModifyStyle(dwStyle);
    grid.SetCellRange(1, 1, &proto, 1, 1, 0, 0, false);
    pCell = static_cast<CIPProbe*>(grid.GetCell(1, 1));
    grid.UpdateScrollBars();
    grid.RedrawAfterLayout();
    WaitFor([&] {
      ::SetForegroundWindow(host.GetSafeHwnd());
      return ::GetForegroundWindow() == host.GetSafeHwnd();
    });
  }
  HWND Open() {
    CRect rcCell, rcInner;
    LONG nVc = -1, nVr = -1;
    if (!grid.CalcCellRects(1, 1, 0, 0, &rcCell, &rcInner, &nVc, &nVr)) return NULL;
    return pCell->CreateInplaceEditor(grid, nVc, nVr, 1, 1, 0, 0, rcCell, rcInner, rcInner, -1, -1);
  }
};

std::vector<HWND> FieldsOf(HWND hWnd) {
  std::vector<HWND> v;
  for (HWND h = ::GetWindow(hWnd, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) v.push_back(h);
  return v;
}

POINT CentreOf(HWND hWnd) {
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

}  // namespace

TEST(GridInplaceEditIPAddress, MovingBetweenFieldsKeepsTheEditAndEachEndAppliesOnce) {
  struct Case {
    const char* name;
    std::function<void(CIPFixture&)> fnEnd;
    bool bSaved;
  } cases[] = {
      {"tab", [](CIPFixture&) { input::Tap(VK_TAB); }, true},
      {"click outside", [](CIPFixture& fx) { input::Click(grid_tests::ScreenPt(fx.grid, 20, 10)); }, true},
      {"enter", [](CIPFixture&) { input::Tap(VK_RETURN); }, true},
      {"escape", [](CIPFixture&) { input::Tap(VK_ESCAPE); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CIPFixture fx(0xC0A80001);
    const HWND hIP = fx.Open();
    ASSERT_NE(nullptr, hIP);
    EXPECT_EQ(std::string("CExtGridInplaceEditIPAddress"),
              CWnd::FromHandlePermanent(hIP)->GetRuntimeClass()->m_lpszClassName);
    const std::vector<HWND> fields = FieldsOf(hIP);
    ASSERT_EQ(4u, fields.size());
    EXPECT_EQ(fields[0], ::GetFocus());
    // A click into the last field, a new last octet, then Left from its
    // start into the third field: the edit stays open throughout.
    input::Click(CentreOf(fields[3]));
    ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == fields[3]; }));
    input::Tap(VK_END);
    input::Tap(VK_BACK);
    input::Tap('7');
    input::Tap(VK_HOME);
    input::Tap(VK_LEFT);
    EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == fields[2]; }));
    EXPECT_TRUE(::IsWindow(hIP));
    EXPECT_EQ(0, fx.pCell->m_nApplied);
    c.fnEnd(fx);
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hIP); }));
    EXPECT_EQ(1, fx.pCell->m_nApplied);
    EXPECT_EQ(c.bSaved, fx.pCell->m_bSaved);
    EXPECT_EQ(c.bSaved ? 0xC0A80007u : 0xC0A80001u, fx.pCell->GetAddress());
    EXPECT_EQ(nullptr, CExtGridInplaceEditIPAddress::GetActiveEditor());
    if (std::string(c.name) == "tab") {
      EXPECT_EQ(fx.host.m_hWndNext, ::GetFocus());
    }
  }
}

TEST(GridInplaceEditIPAddress, AReadOnlyCellOpensADisabledEditor) {
  CIPFixture fx(0x0A000001, C::__EGCS_READ_ONLY);
  const HWND hIP = fx.Open();
  ASSERT_NE(nullptr, hIP);
  EXPECT_FALSE(::IsWindowEnabled(hIP));
  DWORD dw = 0;
  ::SendMessageA(hIP, IPM_GETADDRESS, 0, LPARAM(&dw));
  EXPECT_EQ(0x0A000001u, dw);
  ::SendMessageA(hIP, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(::IsWindow(hIP));
  EXPECT_EQ(1, fx.pCell->m_nApplied);
}

TEST(GridInplaceEditIPAddress, AHundredEditsByF2AndEscLeaveNoFontOfTheControlBehind) {
  // The system's IP address control makes a font for its fields and never
  // frees it: each edit would leave one GDI font behind.
  CIPFixture fx(0xC0A80001);
  fx.grid.SetFocusedCell(CPoint(1, 1), false, false, true, false);
  fx.grid.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == fx.grid.GetSafeHwnd(); }));
  std::vector<HFONT> fonts;  // the fields' font of each editor, and whether it was alive then
  int nAliveWhileOpen = 0;
  fx.pCell->m_fnEditorShown = [&](HWND hWnd) {
    const HWND hWndField = ::GetWindow(hWnd, GW_CHILD);
    const HFONT hFont = reinterpret_cast<HFONT>(::SendMessageA(hWndField, WM_GETFONT, 0, 0));
    fonts.push_back(hFont);
    nAliveWhileOpen += ::GetObjectType(hFont) == OBJ_FONT;
    RawTap(VK_ESCAPE);
  };
  // One edit first: whatever the system makes once per process is made.
  RawTap(VK_F2);
  ASSERT_TRUE(WaitFor([&] { return fx.pCell->m_nApplied == 1 && fx.grid.m_hWndInplaceEditor == NULL; }));
  const DWORD nGdiBefore = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
  int nStillAlive = 0;
  for (int i = 0; i < 100; ++i) {
    RawTap(VK_F2);
    ASSERT_TRUE(WaitFor([&] { return fx.pCell->m_nApplied == i + 2 && fx.grid.m_hWndInplaceEditor == NULL; }))
        << "edit " << i << " applied " << fx.pCell->m_nApplied << " focus " << ::GetFocus() << " grid "
        << fx.grid.GetSafeHwnd() << " editor " << fx.grid.m_hWndInplaceEditor << " shown " << fonts.size();
    // Asked at once, before anything else could take the freed handle.
    nStillAlive += ::GetObjectType(fonts.back()) != 0;
  }
  EXPECT_EQ(101u, fonts.size());
  EXPECT_EQ(101, nAliveWhileOpen) << "each editor's fields had a font";
  EXPECT_EQ(0, nStillAlive) << "fonts left behind by closed editors";
  EXPECT_FALSE(fx.pCell->m_bSaved);
  EXPECT_EQ(0xC0A80001u, fx.pCell->GetAddress());
  const DWORD nGdiAfter = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
  EXPECT_EQ(nGdiBefore, nGdiAfter);
}
