// The docking state of a control bar as the painters read it: the side of
// the dock bar holding it, docked and floating predicates, and the gripper
// band query.

#include "uilib/docking/CExtControlBar.h"

#include "uilib/docking/CExtMiniDockFrameWnd.h"

#include <gtest/gtest.h>

namespace {

// A window attached to an object of T; the destructor takes both apart.
template <class T>
struct Attached {
  T wnd;
  Attached(HWND hWndParent, UINT nID, DWORD dwStyle = 0) {
    if (dwStyle == 0) dwStyle = hWndParent != NULL ? WS_CHILD : WS_POPUP;
    HWND hWnd = ::CreateWindowExA(0, "STATIC", "", dwStyle, 0, 0, 50, 20, hWndParent,
                                  (dwStyle & WS_CHILD) ? (HMENU)(UINT_PTR)nID : NULL, NULL, NULL);
    wnd.Attach(hWnd);
  }
  ~Attached() { ::DestroyWindow(wnd.Detach()); }
};

class FrameWnd : public CFrameWnd {};

}  // namespace

TEST(ControlBarDockSide, PredicatesFollowTheHoldingDockBar) {
  Attached<FrameWnd> frame(NULL, 0);
  Attached<CDockBar> top(frame.wnd, AFX_IDW_DOCKBAR_TOP);
  Attached<CDockBar> left(frame.wnd, AFX_IDW_DOCKBAR_LEFT);
  Attached<CWnd> plain(frame.wnd, 100);
  Attached<CExtMiniDockFrameWnd> mini(frame.wnd, 0, WS_POPUP);
  Attached<CDockBar> floatDock(mini.wnd, AFX_IDW_DOCKBAR_FLOAT);
  Attached<CExtControlBar> bar(top.wnd, 200);

  struct Row {
    const char* name;
    CWnd* pParent;
    CDockBar* pDockBar;
    bool bDockSite;
    DWORD dwStyle;
    UINT nSide;
    bool bHorz, bVert, bSide, bFloating;
  };
  const Row kRows[] = {
      {"docked at the top", &top.wnd, &top.wnd, true, 0, AFX_IDW_DOCKBAR_TOP, true, false, true,
       false},
      {"docked at the left, found through the parent", &left.wnd, NULL, true, 0,
       AFX_IDW_DOCKBAR_LEFT, false, true, true, false},
      {"in a floating frame", &floatDock.wnd, &floatDock.wnd, true, 0, AFX_IDW_DOCKBAR_FLOAT, false,
       false, false, true},
      {"a plain child without a dock site: by its style", &plain.wnd, NULL, false,
       CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_FLOAT, false, true, true, false},
      {"without a dock site, aligned at the bottom", &plain.wnd, NULL, false, CBRS_ALIGN_BOTTOM,
       AFX_IDW_DOCKBAR_FLOAT, true, false, true, false},
      {"a dock site but a holder that is no dock bar", &plain.wnd, NULL, true, CBRS_ALIGN_TOP,
       AFX_IDW_DOCKBAR_FLOAT, false, false, false, true},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    ::SetParent(bar.wnd.GetSafeHwnd(), row.pParent->GetSafeHwnd());
    bar.wnd.m_pDockBar = row.pDockBar;
    bar.wnd.m_pDockSite = row.bDockSite ? &frame.wnd : NULL;
    bar.wnd.m_dwStyle = row.dwStyle;
    EXPECT_EQ(row.nSide, bar.wnd.GetDockSideId());
    EXPECT_EQ(row.bHorz, bar.wnd.IsHorzDocked());
    EXPECT_EQ(row.bVert, bar.wnd.IsVertDocked());
    EXPECT_EQ(row.bSide, bar.wnd.IsSideDocked());
    EXPECT_EQ(row.bFloating, bar.wnd.IsInFloatingFrame());
  }
}

TEST(ControlBarDockSide, GripperBandNeedsTheStyleAndNoFloatingFrame) {
  Attached<FrameWnd> frame(NULL, 0);
  Attached<CDockBar> left(frame.wnd, AFX_IDW_DOCKBAR_LEFT);
  Attached<CExtControlBar> bar(left.wnd, 200);
  bar.wnd.m_pDockSite = &frame.wnd;
  bool bOnTop = true, bSecond = true;
  EXPECT_FALSE(bar.wnd.QueryGripper(&bOnTop, &bSecond));
  EXPECT_FALSE(bOnTop || bSecond);
  bar.wnd.m_dwStyle = CBRS_GRIPPER;
  EXPECT_TRUE(bar.wnd.QueryGripper(&bOnTop, &bSecond));
  EXPECT_TRUE(bOnTop) << "a bar docked at a side has its band across the top";
  EXPECT_TRUE(bSecond);
  EXPECT_TRUE(bar.wnd.QueryGripper());

  CExtControlBar noWindow;
  noWindow.m_dwStyle = CBRS_GRIPPER;
  EXPECT_FALSE(noWindow.QueryGripper());
  EXPECT_FALSE(noWindow.IsFixedSizeBar());
}
