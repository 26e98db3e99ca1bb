// The grid window's editing: when an editor opens, the loop that lives as
// long as it, what ends it, and the cell-button loop with its repeat.

#include "tests/support/TestScript.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "uilib/grid/CExtGridDataSortOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace grid_loop_tests;
using testing_support::WaitFor;
typedef CExtGridCell C;
typedef CExtGridWnd W;

bool Begin(CLoopFixture& fx, LONG c, LONG r, INT nRowType = 0, bool bContinue = true) {
  CRect rcCell, rcInner;
  LONG nVc = -1, nVr = -1;
  if (!fx.m_grid.CalcCellRects(c, r, 0, nRowType, &rcCell, &rcInner, &nVc, &nVr)) return false;
  return fx.m_grid.BeginInplaceEdit(nVc, nVr, c, r, 0, nRowType, rcCell, rcInner, CRect(0, 0, 0, 0), bContinue);
}

std::string WindowText(HWND hWnd) {
  char sz[256] = {0};
  ::GetWindowTextA(hWnd, sz, 255);
  return sz;
}

TEST(GridEditing, ADoubleClickOnTextOpensTheEditorButNotWithShift) {
  for (const bool bShift : {false, true}) {
    CLoopFixture fx;
    int nOpened = 0;
    fx.Cell(1, 3).m_fnIdle = [&](HWND hWnd, LONG) {
      ++nOpened;
      EXPECT_EQ(hWnd, fx.m_grid.m_hWndInplaceEditor);
      ::PostMessageA(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
      return false;
    };
    // Shift is held in the thread's own key state, which is what the grid
    // reads while the double click arrives; an injected Shift reaches that
    // state only through the focus window's queue, which under load may lag.
    auto holdShift = [](bool bDown) {
      BYTE keys[256];
      ::GetKeyboardState(keys);
      keys[VK_SHIFT] = keys[VK_LSHIFT] = bDown ? 0x80 : 0;
      ::SetKeyboardState(keys);
    };
    if (bShift) holdShift(true);
    testing_support::input::DoubleClick(fx.At(1, 3));
    if (!bShift) {
      EXPECT_TRUE(WaitFor([&] { return nOpened == 1 && fx.m_grid.m_nTextApplied == 1; }));
      EXPECT_FALSE(fx.m_grid.m_bAppliedSaved);  // Esc
      EXPECT_EQ(NULL, fx.m_grid.m_hWndInplaceEditor);
      EXPECT_EQ(fx.m_grid.GetSafeHwnd(), ::GetFocus());
    } else {
      EXPECT_TRUE(WaitFor([&] { return fx.m_grid.m_nDoubleClicks == 1; }));
      holdShift(false);
      EXPECT_EQ(0, nOpened);
      EXPECT_EQ(NULL, fx.m_grid.m_hWndInplaceEditor);
    }
  }
}

TEST(GridEditing, WhichCellsGetAnEditor) {
  // A top outer cell needs behaviour bit 0x1.
  {
    CLoopFixture fx;
    EXPECT_FALSE(Begin(fx, 1, 0, -1));
    fx.m_grid.ModifyBehaviorStyle(W::GRID_BSE_EDIT_OUTER_TOP, 0, false);
    bool bOpened = false;
    CLoopTextCell header;  // idle callbacks live on cells of this class
    header.SetText("h1");
    fx.m_grid.SetCellRange(1, 0, NULL, 1, 1, 0, -1, false);
    fx.m_grid.SetCellRange(1, 0, &header, 1, 1, 0, -1, false);
    static_cast<CLoopTextCell*>(fx.m_grid.GetCell(1, 0, 0, -1))->m_fnIdle = [&](HWND hWnd, LONG) {
      bOpened = true;
      ::PostMessageA(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
      return false;
    };
    EXPECT_TRUE(Begin(fx, 1, 0, -1));
    EXPECT_TRUE(bOpened);
  }
  // A check box without an editor gets none; a drop-down cell without an
  // editor opens its list instead; a plain cell without one: false.
  {
    CLoopFixture fx;
    fx.Cell(0, 0).ModifyStyle(C::__EGCS_CHECK | C::__EGCS_NO_INPLACE_CONTROL | C::__EGCS_BUTTON_DROPDOWN);
    fx.Cell(0, 1).ModifyStyle(C::__EGCS_NO_INPLACE_CONTROL | C::__EGCS_BUTTON_DROPDOWN);
    fx.Cell(0, 2).ModifyStyle(C::__EGCS_NO_INPLACE_CONTROL);
    int nDropped = 0;
    for (LONG r = 0; r < 3; ++r)
      fx.Cell(0, r).m_fnTrackDropDown = [&](C::TrackCellStateInfo_t&) {
        ++nDropped;
        return true;
      };
    EXPECT_FALSE(Begin(fx, 0, 0));
    EXPECT_EQ(0, nDropped);
    EXPECT_TRUE(Begin(fx, 0, 1));
    EXPECT_EQ(1, nDropped);
    EXPECT_FALSE(Begin(fx, 0, 2));
    EXPECT_EQ(NULL, fx.m_grid.m_hWndInplaceEditor);
    EXPECT_EQ(NULL, W::g_pCellInplaceEdit);
  }
}

TEST(GridEditing, TypingGoesOnAndAClickOutsideActivationOrAMenuCommandEndsIt) {
  struct Case {
    const char* name;
    std::function<void(CLoopFixture&)> fnEnd;
    bool bSaved;
  };
  const std::vector<Case> kCases = {
      {"click on another cell",
       [](CLoopFixture& fx) {
         const POINT pt = fx.At(3, 5);
         RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
         RawMouse(pt, MOUSEEVENTF_LEFTUP);
       },
       true},
      {"application deactivated",
       [](CLoopFixture& fx) { ::PostMessageA(fx.m_grid.GetSafeHwnd(), WM_ACTIVATEAPP, FALSE, 0); }, true},
      {"menu command", [](CLoopFixture& fx) { ::PostMessageA(fx.m_pHost->GetSafeHwnd(), WM_COMMAND, 100, 0); },
       true},
  };
  for (const Case& c : kCases) {
    CLoopFixture fx;
    int nStep = 0;
    fx.Cell(2, 1).m_fnIdle = [&](HWND hWnd, LONG nCount) {
      if (nCount != 0) return false;
      if (nStep == 0) {
        // Keys typed into the editor do not end it.
        RawTap('X');
        RawTap('Y');
      } else if (nStep == 1 && WindowText(hWnd) == "xy") {
        c.fnEnd(fx);
      } else {
        return false;
      }
      ++nStep;
      return false;
    };
    fx.m_grid.SetFocusedCell(CPoint(2, 1), false, false, true, false);
    testing_support::input::Tap(VK_F2);
    ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_nTextApplied == 1; })) << c.name;
    EXPECT_EQ(2, nStep) << c.name;
    EXPECT_EQ("xy", fx.m_grid.m_strApplied) << c.name;
    EXPECT_EQ(c.bSaved, fx.m_grid.m_bAppliedSaved) << c.name;
    EXPECT_EQ(fx.m_grid.GetSafeHwnd(), ::GetFocus()) << c.name;
    EXPECT_EQ(NULL, fx.m_grid.m_hWndInplaceEditor) << c.name;
  }
}

TEST(GridEditing, F2WithoutAFocusedCellIsSwallowed) {
  CLoopFixture fx;
  fx.m_grid.SetFocusedCell(CPoint(-1, -1), false, false, false, false);
  ASSERT_EQ(CPoint(-1, -1), fx.m_grid.GetFocusedCell());
  EXPECT_TRUE(fx.m_grid.HandleEditStartKey(VK_F2));
  EXPECT_FALSE(fx.m_grid.HandleEditStartKey(VK_F3));
  EXPECT_EQ(NULL, fx.m_grid.m_hWndInplaceEditor);
}

TEST(GridEditing, ReEntryIsRefusedAndAReplaceKeepsOneLoop) {
  CLoopFixture fx;
  std::vector<std::string> steps;
  fx.Cell(0, 0).m_fnIdle = [&](HWND, LONG nCount) {
    if (nCount != 0 || !steps.empty()) return false;
    steps.push_back(Begin(fx, 1, 1, 0, false) ? "nested" : "refused");
    // Allowed to replace: the running loop serves the new editor.
    steps.push_back(Begin(fx, 1, 1, 0, true) ? "replaced" : "not replaced");
    return false;
  };
  fx.Cell(1, 1).m_fnIdle = [&](HWND hWnd, LONG nCount) {
    if (nCount == 0) {
      steps.push_back("second editor");
      ::PostMessageA(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    return false;
  };
  EXPECT_TRUE(Begin(fx, 0, 0));
  EXPECT_EQ((std::vector<std::string>{"refused", "replaced", "second editor"}), steps);
  EXPECT_EQ(NULL, W::g_pCellInplaceEdit);
}

TEST(GridEditing, APostedQuitEndsTheLoopWithoutSavingAndIsPostedAgain) {
  CLoopFixture fx;
  fx.Cell(3, 4).m_fnIdle = [&](HWND hWnd, LONG nCount) {
    if (nCount == 0) {
      ::SetWindowTextA(hWnd, "lost");
      ::PostQuitMessage(7);
    }
    return false;
  };
  EXPECT_TRUE(Begin(fx, 3, 4));
  EXPECT_EQ(NULL, W::g_pCellInplaceEdit);
  EXPECT_EQ(NULL, fx.m_grid.m_hWndInplaceEditor);
  EXPECT_EQ("c3r4", fx.Text(3, 4));
  EXPECT_FALSE(fx.m_grid.m_bAppliedSaved);
  MSG msg;
  ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(WPARAM(7), msg.wParam);
  EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The up button of a spin cell, with every increment timed.
struct SpinFixture : CLoopFixture {
  SpinFixture() : CLoopFixture(W::GRID_BSE_BUTTONS_PERSISTENT) {
    CLoopTextCell& cell = Cell(2, 2);
    cell.m_bSpin = true;
    cell.ModifyStyle(C::__EGCS_BUTTON_UPDOWN);
    m_grid.RedrawAfterLayout();
    CRect rcUp;
    m_grid.CalcCellPartRects(2, 2, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &rcUp);
    m_ptUp = grid_tests::ScreenPt(m_grid, rcUp.CenterPoint().x, rcUp.CenterPoint().y);
  }
  POINT m_ptUp;
};

TEST(GridEditing, AHeldUpButtonRepeatsEvery300MsUntilReleased) {
  SpinFixture fx;
  CLoopTextCell& cell = fx.Cell(2, 2);
  std::vector<DWORD> ticks;
  bool bPressedWhileRepeating = true;
  cell.m_fnIncrement = [&]() {
    ticks.push_back(::GetTickCount());
    bPressedWhileRepeating = bPressedWhileRepeating && (cell.GetStyle() & C::__EGCS_PRESSED_UP) != 0;
    if (ticks.size() == 3) RawMouse(fx.m_ptUp, MOUSEEVENTF_LEFTUP);
    return true;
  };
  const DWORD dwPressed = ::GetTickCount();
  RawMouse(fx.m_ptUp, MOUSEEVENTF_LEFTDOWN);
  // Three repeats, then the release inside runs the button once more.
  ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_nButtonPressed == 1; }));
  ASSERT_EQ(4u, ticks.size());
  EXPECT_TRUE(bPressedWhileRepeating);
  // A busy machine may run a repeat late, and the next one then sooner, but
  // none comes before its period from the press (less the tick count's
  // granularity).
  for (size_t i = 0; i < 3; ++i) EXPECT_GE(ticks[i] - dwPressed, 300u * (i + 1) - 20u) << i;
  EXPECT_EQ(0u, cell.GetStyle() & C::__EGCS_PRESSED_UP);
  EXPECT_EQ(NULL, W::g_pCellButtonTracking);
}

TEST(GridEditing, ReleasingOutsideTheButtonRunsNothingAndASecondPressIsRefused) {
  SpinFixture fx;
  CLoopTextCell& cell = fx.Cell(2, 2);
  int nIncrements = 0;
  bool bSecondRefused = false;
  cell.m_fnIncrement = [&]() {
    if (++nIncrements == 1) {
      CExtGridHitTestInfo ht(CPoint(0, 0));
      ht.m_rcPart.SetRect(0, 0, 5, 5);
      ht.m_nPartIndex = 2;
      bSecondRefused = !fx.m_grid.TrackCellButtonPress(&cell, ht);
      const POINT ptOut = fx.At(0, 5);
      RawMouse(ptOut, 0);
      RawMouse(ptOut, MOUSEEVENTF_LEFTUP);
    }
    return true;
  };
  RawMouse(fx.m_ptUp, MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(WaitFor([&] { return nIncrements >= 1 && W::g_pCellButtonTracking == NULL; }));
  EXPECT_TRUE(bSecondRefused);
  EXPECT_EQ(1, nIncrements);
  EXPECT_EQ(0, fx.m_grid.m_nButtonPressed);
  EXPECT_EQ(0u, cell.GetStyle() & C::__EGCS_PRESSED_UP);
  EXPECT_NE(fx.m_grid.GetSafeHwnd(), ::GetCapture());
}

// A quit posted while a press is tracked ends the press with nothing done:
// no button action, no sorting, the capture let go and the quit posted
// again once for the loop outside.
TEST(GridEditing, APostedQuitEndsAButtonOrHeaderPressWithNothingDone) {
  const struct Case {
    const char* name;
    bool bHeader;
  } kCases[] = {{"a held up button", false}, {"a pressed header", true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    SpinFixture fx;
    fx.m_grid.ModifyBehaviorStyle(W::GRID_BSE_SORT_COLUMNS_TOP, 0, false);
    CLoopTextCell& cell = fx.Cell(2, 2);
    cell.m_fnIncrement = [] { return true; };
    const POINT pt = c.bHeader ? fx.At(1, 0, -1) : fx.m_ptUp;
    auto tracking = [&] {
      return c.bHeader ? W::g_pCellOuterPressTracking != NULL : W::g_pCellButtonTracking != NULL;
    };
    testing_support::Script script({[&] {
      if (!tracking()) return false;
      ::PostQuitMessage(9);
      return true;
    }});
    RawMouse(pt, 0);
    RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
    EXPECT_TRUE(script.Pump([&] { return !tracking(); }));
    EXPECT_EQ(1, script.QuitsSeen());
    EXPECT_EQ(WPARAM(9), script.QuitCode());
    EXPECT_NE(fx.m_grid.GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(0, fx.m_grid.m_nButtonPressed);
    EXPECT_EQ(0u, cell.GetStyle() & C::__EGCS_PRESSED_UP);
    EXPECT_TRUE(fx.m_grid.GetPressedOuterHit().IsEmpty());
    // The release that follows reaches no loop and sorts nothing either.
    RawMouse(pt, MOUSEEVENTF_LEFTUP);
    WaitFor([] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0 && HIWORD(::GetQueueStatus(QS_INPUT)) == 0; });
    CExtGridDataSortOrder gdso;
    EXPECT_TRUE(fx.m_grid.GetSortOrder(false, gdso));
    EXPECT_TRUE(gdso.m_arrItems.GetSize() == 0);
    EXPECT_EQ(0, fx.m_grid.m_nButtonPressed);
  }
}

}  // namespace
