// Backgrounds: the inherited-background request sent up a real chain of
// windows, window backgrounds by look and by the ancestor that shows
// through, the Office 2003 docking area, tool-bar and dock-bar backgrounds,
// the gradient band, and the rounded row ends of floating tool bars.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/uilib/painters/BarTestSupport.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace bars_test;
using colours_test::TaskBandPin;
using Request = CExtPaintManager::INHERITED_BACKGROUND_REQUEST;

namespace {

const COLORREF kWindowBack = RGB(1, 2, 3);

class BackgroundsTest : public ClassicColoursTest {};

// What a window does with the request.
enum Answer { kIgnore, kPaint, kPaintAndName, kCancel };

// A chain top-level -> child -> grandchild whose windows log the request and
// answer it as told.
struct Chain {
  std::vector<HWND> asked;
  Answer answers[3] = {kIgnore, kIgnore, kIgnore};

  Handler HandlerFor(int nLevel) {
    return [this, nLevel](HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM, LRESULT*) {
      if (nMsg != CExtPaintManager::g_nMsgPaintInheritedBackground) return false;
      asked.push_back(hWnd);
      Request* pRequest = reinterpret_cast<Request*>(wParam);
      switch (answers[nLevel]) {
        case kIgnore:
          break;
        case kPaintAndName:
          pRequest->m_hWndPaintedBy = (HWND)(UINT_PTR)0x1234;
          [[fallthrough]];
        case kPaint: {
          pRequest->m_bPainted = true;
          const CRect rc = pRequest->GetTargetRect();
          ::SetBkColor(pRequest->m_pDC->GetSafeHdc(), RGB(200, 10, 10));
          ::ExtTextOutA(pRequest->m_pDC->GetSafeHdc(), 0, 0, ETO_OPAQUE, &rc, NULL, 0, NULL);
          break;
        }
        case kCancel:
          pRequest->m_bPainted = true;  // cancel wins
          pRequest->m_bCancel = true;
          break;
      }
      return true;
    };
  }

  HostWindow<CWnd> top{NULL, CRect(0, 0, 200, 200), 0, HandlerFor(0)};
  HostWindow<CWnd> child{top.hwnd(), CRect(10, 10, 150, 150), 1, HandlerFor(1)};
  HostWindow<CWnd> grandchild{child.hwnd(), CRect(5, 5, 45, 35), 2, HandlerFor(2)};
};

}  // namespace

// The request ---------------------------------------------------------------------------

TEST_F(BackgroundsTest, RequestGoesUpTheChainUntilOneWindowAnswers) {
  DibSurface surface(40, 30);
  SurfaceDc dc(surface);
  struct Row {
    const char* name;
    Answer top, child, grandchild;
    bool bResult;
    int nAsked;  // how far up: 1 the grandchild only, 3 all
    int nPaintedBy;  // level expected in m_hWndPaintedBy; -1 none, 9 the receiver's own value
  };
  const Row kRows[] = {
      {"nobody paints: every window asked, the top-level one last", kIgnore, kIgnore, kIgnore,
       false, 3, -1},
      {"the parent paints and is named by the sender", kIgnore, kPaint, kIgnore, true, 2, 1},
      {"the child itself is asked first", kPaint, kPaint, kPaint, true, 1, 2},
      {"a receiver naming itself keeps its name", kPaintAndName, kIgnore, kIgnore, true, 3, 9},
      {"cancel ends the search, painted or not", kPaint, kCancel, kIgnore, false, 2, -1},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    Chain chain;
    chain.answers[0] = row.top;
    chain.answers[1] = row.child;
    chain.answers[2] = row.grandchild;
    Request request(true, &dc, &chain.grandchild.wnd, 0, 7);
    EXPECT_EQ(row.bResult, request.SendUpParentChain());
    const HWND levels[3] = {chain.top.hwnd(), chain.child.hwnd(), chain.grandchild.hwnd()};
    std::vector<HWND> expected;
    for (int i = 0; i < row.nAsked; ++i) expected.push_back(levels[2 - i]);
    EXPECT_EQ(expected, chain.asked);
    const HWND hWndPaintedBy = row.nPaintedBy < 0    ? HWND(NULL)
                               : row.nPaintedBy == 9 ? (HWND)(UINT_PTR)0x1234
                                                     : levels[row.nPaintedBy];
    EXPECT_EQ(hWndPaintedBy, request.m_hWndPaintedBy);
    EXPECT_EQ(row.bResult, request.m_bPainted);
  }

  // A top-level window is asked alone.
  Chain chain;
  Request request(false, &dc, &chain.top.wnd, 0, 0);
  EXPECT_FALSE(request.SendUpParentChain());
  EXPECT_EQ(std::vector<HWND>{chain.top.hwnd()}, chain.asked);
  // The whole window rectangle at (0, 0) without the client flag.
  EXPECT_EQ(CRect(0, 0, 200, 200), request.GetTargetRect());
}

TEST_F(BackgroundsTest, PainterAsksOnlyWithTheOptionAndForAWindow) {
  auto pm = BuildPinnedLook<CExtPaintManager>(32);
  DibSurface surface(40, 30);
  SurfaceDc dc(surface);
  Chain chain;
  chain.answers[1] = kPaint;

  EXPECT_FALSE(pm->DrawInheritedBackground(true, dc, &chain.grandchild.wnd));
  EXPECT_TRUE(chain.asked.empty()) << "off after construction: nothing is sent";

  pm->m_bInheritedBackground = true;
  surface.Fill(kWindowBack);
  EXPECT_TRUE(pm->DrawInheritedBackground(true, dc, &chain.grandchild.wnd));
  EXPECT_EQ(Hex(RGB(200, 10, 10)), Hex(surface.Pixel(0, 0))) << "the parent painted into our DC";

  // A bar button asks for its bar's window; objects without one ask nothing.
  CExtToolControlBar bar;
  bar.Attach(chain.grandchild.wnd.Detach());
  CExtBarButton button(&bar, 100);
  chain.asked.clear();
  EXPECT_TRUE(pm->DrawInheritedBackground(true, dc, &button));
  EXPECT_EQ(bar.GetSafeHwnd(), chain.asked.front());
  chain.grandchild.wnd.Attach(bar.Detach());
  CExtBarButton lonely(NULL, 100);
  CWnd noWindow;
  chain.asked.clear();
  EXPECT_FALSE(pm->DrawInheritedBackground(true, dc, &lonely));
  EXPECT_FALSE(pm->DrawInheritedBackground(true, dc, &noWindow));
  EXPECT_FALSE(pm->DrawInheritedBackground(true, dc, NULL));
  EXPECT_TRUE(chain.asked.empty());
}

// Window backgrounds ----------------------------------------------------------------------

TEST_F(BackgroundsTest, WindowBackgroundsOfOffice2000AndOfficeXp) {
  auto base = BuildPinnedLook<CExtPaintManager>(32);
  auto xp = BuildPinnedLook<CExtPaintManagerXP>(32);
  HostWindow<CWnd> window(NULL, CRect(0, 0, 30, 20));
  DibSurface surface(40, 30);
  SurfaceDc dc(surface);

  surface.Fill(kWindowBack);
  EXPECT_TRUE(base->DrawWindowBackground(true, dc, &window.wnd));
  EXPECT_EQ(Hex(base->ColorByIndex(1000)), Hex(surface.Pixel(29, 19)));
  EXPECT_EQ(Hex(kWindowBack), Hex(surface.Pixel(30, 20))) << "only the client area";
  EXPECT_TRUE(base->DrawWindowBackgroundAt(dc, &window.wnd));

  surface.Fill(kWindowBack);
  EXPECT_FALSE(xp->DrawWindowBackground(true, dc, &window.wnd)) << "the caller fills";
  EXPECT_EQ(Hex(kWindowBack), Hex(surface.Pixel(0, 0)));
  EXPECT_FALSE(base->IsWindowBackgroundThemed(&window.wnd));
  base->m_bInheritedBackground = true;
  EXPECT_TRUE(base->IsWindowBackgroundThemed(&window.wnd));
}

TEST_F(BackgroundsTest, Office2003DockingAreaSplitsGradientAndSolid) {
  auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  const COLORREF clrEdge = pm->ColorByIndex(3001), clrSolid = pm->ColorByIndex(3000);
  ASSERT_FALSE(Near(clrEdge, clrSolid));
  const struct {
    const char* name;
    int nWidth;
    DWORD dwLayout;
  } kRows[] = {
      {"685 wide: all gradient", 685, 0},
      {"686 wide: all gradient", 686, 0},
      {"1000 wide: 686 gradient, 314 solid", 1000, 0},
      {"right-to-left: the same picture, mirrored twice", 1000, LAYOUT_RTL},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    DibSurface surface(row.nWidth, 2);
    SurfaceDc dc(surface);
    surface.Fill(kWindowBack);
    ::SetLayout(dc.GetSafeHdc(), row.dwLayout);
    EXPECT_TRUE(pm->DrawDockAreaBackground(true, dc, CRect(0, 0, row.nWidth, 2), CRect(), 0));
    ::SetLayout(dc.GetSafeHdc(), 0);
    EXPECT_TRUE(Near(clrEdge, surface.Pixel(0, 0), 2)) << Hex(surface.Pixel(0, 0));
    EXPECT_FALSE(Near(clrSolid, surface.Pixel(300, 0), 2)) << "mid-gradient";
    EXPECT_TRUE(Near(clrSolid, surface.Pixel(684, 0), 4)) << Hex(surface.Pixel(684, 0));
    // (A mirrored device context may move edges by a pixel.)
    for (int x = 688; x < row.nWidth - 2; ++x)
      ASSERT_EQ(Hex(clrSolid), Hex(surface.Pixel(x, 1))) << x;
  }
}

TEST_F(BackgroundsTest, Office2003WindowShowsTheAncestorThatPaints) {
  auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  DibSurface surface(100, 30);
  SurfaceDc dc(surface);

  {
    SCOPED_TRACE("a dialog: its own docking-area gradient");
    HostWindow<CWnd> dialog(NULL, CRect(0, 0, 100, 30));
    surface.Fill(kWindowBack);
    EXPECT_TRUE(pm->DrawWindowBackground(true, dc, &dialog.wnd));
    EXPECT_TRUE(Near(pm->ColorByIndex(3001), surface.Pixel(0, 10), 2));
    EXPECT_TRUE(Near(pm->ColorByIndex(3000), surface.Pixel(99, 10), 4));
  }
  {
    SCOPED_TRACE("a child of a window without an object: nothing");
    HWND hWndRaw = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 30, NULL, NULL, NULL,
                                     NULL);
    HostWindow<CWnd> child(hWndRaw, CRect(0, 0, 50, 20));
    surface.Fill(kWindowBack);
    EXPECT_FALSE(pm->DrawWindowBackground(true, dc, &child.wnd));
    EXPECT_EQ(Hex(kWindowBack), Hex(surface.Pixel(0, 0)));
    child.wnd.DestroyWindow();
    ::DestroyWindow(hWndRaw);
  }
  {
    SCOPED_TRACE("a control on a docked tool bar: the bar's gradient, top to bottom");
    HostWindow<FrameWnd> frame(NULL, CRect(0, 0, 300, 200));
    HostWindow<CExtDockOuterBar> dockBar(frame.hwnd(), CRect(0, 0, 300, 30), AFX_IDW_DOCKBAR_TOP);
    HostWindow<CExtToolControlBar> bar(dockBar.hwnd(), CRect(0, 0, 200, 30));
    bar.wnd.m_pDockSite = &frame.wnd;
    bar.wnd.m_pDockBar = &dockBar.wnd;
    HostWindow<CWnd> control(bar.hwnd(), CRect(20, 0, 120, 30));
    surface.Fill(kWindowBack);
    EXPECT_TRUE(pm->DrawWindowBackground(true, dc, &control.wnd));
    EXPECT_TRUE(Near(pm->ColorByIndex(3015), surface.Pixel(50, 0))) << Hex(surface.Pixel(50, 0));
    EXPECT_TRUE(Near(pm->ColorByIndex(3017), surface.Pixel(50, 29))) << Hex(surface.Pixel(50, 29));

    // The same bar floating: the floating colours, unless its rows have
    // rounded ends of their own.
    HostWindow<CExtMiniDockFrameWnd> mini(frame.hwnd(), CRect(0, 0, 300, 40), 0, nullptr,
                                          WS_POPUP);
    HostWindow<CDockBar> floatBar(mini.hwnd(), CRect(0, 0, 300, 30), AFX_IDW_DOCKBAR_FLOAT);
    ::SetParent(bar.hwnd(), floatBar.hwnd());
    bar.wnd.m_pDockBar = &floatBar.wnd;
    ASSERT_TRUE(bar.wnd.IsInFloatingFrame());
    bar.wnd.SetFixedMode(true);  // no rounded row ends
    surface.Fill(kWindowBack);
    EXPECT_TRUE(pm->DrawWindowBackground(true, dc, &control.wnd));
    EXPECT_TRUE(Near(pm->ColorByIndex(3000), surface.Pixel(50, 0))) << Hex(surface.Pixel(50, 0));
    EXPECT_TRUE(Near(pm->ColorByIndex(3001), surface.Pixel(50, 29))) << Hex(surface.Pixel(50, 29));

    // Row ends are asked of the installed painter.
    InstalledLook installed(BuildPinnedLook<CExtPaintManagerOffice2003>(32).release());
    bar.wnd.SetFixedMode(false);
    CExtBarButton* pButton = new CExtBarButton(&bar.wnd, 100);
    pButton->PlaceAt(CRect(0, 5, 40, 25));
    bar.wnd.InsertButtonObject(-1, pButton, false);
    surface.Fill(kWindowBack);
    EXPECT_TRUE(pm->DrawWindowBackground(true, dc, &control.wnd));
    EXPECT_EQ(Hex(kWindowBack), Hex(surface.Pixel(50, 2))) << "above the row";
    EXPECT_TRUE(Near(pm->ColorByIndex(3010), surface.Pixel(50, 5))) << Hex(surface.Pixel(50, 5));
    EXPECT_TRUE(Near(pm->ColorByIndex(3017), surface.Pixel(50, 24))) << Hex(surface.Pixel(50, 24));
    ::SetParent(bar.hwnd(), dockBar.hwnd());
  }
}

// Tool bars and dock bars ---------------------------------------------------------------------

TEST_F(BackgroundsTest, Office2003DockedToolBarGradientAndPaletteFallback) {
  auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  HostWindow<FrameWnd> frame(NULL, CRect(0, 0, 300, 200));
  HostWindow<CExtDockOuterBar> dockBar(frame.hwnd(), CRect(0, 0, 300, 30), AFX_IDW_DOCKBAR_TOP);
  HostWindow<CExtToolControlBar> bar(dockBar.hwnd(), CRect(0, 0, 200, 30));
  bar.wnd.m_pDockSite = &frame.wnd;
  bar.wnd.m_pDockBar = &dockBar.wnd;
  DibSurface surface(200, 30);
  SurfaceDc dc(surface);

  surface.Fill(kWindowBack);
  pm->DrawToolBarBackground(dc, CRect(0, 0, 200, 30), &bar.wnd);
  EXPECT_TRUE(Near(pm->ColorByIndex(3015), surface.Pixel(100, 0))) << Hex(surface.Pixel(100, 0));
  EXPECT_TRUE(Near(pm->ColorByIndex(3017), surface.Pixel(100, 26))) << Hex(surface.Pixel(100, 26));
  // The rounded end shows the docking area behind it.
  EXPECT_FALSE(Near(pm->ColorByIndex(3017), surface.Pixel(199, 29)));
  EXPECT_NE(Hex(kWindowBack), Hex(surface.Pixel(199, 29)));

  DepthPin depth(8);
  surface.Fill(kWindowBack);
  pm->DrawToolBarBackground(dc, CRect(0, 0, 200, 30), &bar.wnd);
  EXPECT_EQ(Hex(pm->ColorByIndex(1000)), Hex(surface.Pixel(100, 0)));
  EXPECT_EQ(Hex(pm->ColorByIndex(1000)), Hex(surface.Pixel(199, 29)));
  EXPECT_FALSE(pm->IsWindowBackgroundThemed(&bar.wnd));
}

TEST_F(BackgroundsTest, DockBarsShowTheFramesDockingArea) {
  auto base = BuildPinnedLook<CExtPaintManager>(32);
  auto office2003 = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  HostWindow<FrameWnd> frame(NULL, CRect(0, 0, 300, 200));
  HostWindow<CExtDockOuterBar> dockBar(frame.hwnd(), CRect(0, 170, 300, 200),
                                       AFX_IDW_DOCKBAR_BOTTOM);
  DibSurface surface(300, 30);
  SurfaceDc dc(surface);

  surface.Fill(kWindowBack);
  base->DrawDockBarBackground(dc, CRect(0, 0, 300, 30), &dockBar.wnd);
  EXPECT_EQ(Hex(colours_test::kF), Hex(surface.Pixel(0, 0)));

  surface.Fill(kWindowBack);
  office2003->DrawDockBarBackground(dc, CRect(0, 0, 300, 30), &dockBar.wnd);
  EXPECT_TRUE(Near(office2003->ColorByIndex(3001), surface.Pixel(0, 5), 2));
  EXPECT_FALSE(Near(office2003->ColorByIndex(3001), surface.Pixel(299, 5), 2));

  surface.Fill(kWindowBack);
  office2003->DrawDockBarBackground(dc, CRect(0, 0, 0, 30), &dockBar.wnd);
  EXPECT_EQ(Hex(kWindowBack), Hex(surface.Pixel(0, 0))) << "an empty rectangle paints nothing";
}

TEST_F(BackgroundsTest, GradientBarColours) {
  TaskBandPin taskBand;
  auto classic = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  auto themed = BuildPinnedLook<CExtPaintManagerOffice2003>(32, true, 1);
  const COLORREF b = TaskBandPin::B1();
  const struct {
    const char* name;
    CExtPaintManagerOffice2003* pm;
    bool bHorz;
    COLORREF clrFirst, clrSecond;
    COLORREF clrTopOrLeft, clrBottomOrRight;
  } kRows[] = {
      {"both colours given", classic.get(), true, RGB(250, 0, 0), RGB(0, 0, 250), RGB(0, 0, 250),
       RGB(250, 0, 0)},
      {"one colour given is ignored", classic.get(), true, RGB(250, 0, 0), COLORREF(-1),
       classic->ColorByIndex(3015), classic->ColorByIndex(3017)},
      {"vertical bar, left to right", classic.get(), false, COLORREF(-1), COLORREF(-1),
       classic->ColorByIndex(3015), classic->ColorByIndex(3017)},
      {"visual-style colours", themed.get(), true, COLORREF(-1), COLORREF(-1),
       CExtBitmap::AdjustColorHls(b, 0, 0.75, 0.15), CExtBitmap::AdjustColorHls(b, 0, -0.22, -0.25)},
  };
  DibSurface surface(60, 60);
  SurfaceDc dc(surface);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    surface.Fill(kWindowBack);
    row.pm->DrawGradientBar(dc, CRect(0, 0, 60, 60), row.bHorz, NULL, 0, row.clrFirst,
                            row.clrSecond);
    const COLORREF c1 = row.bHorz ? surface.Pixel(30, 0) : surface.Pixel(0, 30);
    const COLORREF c2 = row.bHorz ? surface.Pixel(30, 59) : surface.Pixel(59, 30);
    EXPECT_TRUE(Near(row.clrTopOrLeft, c1)) << Hex(c1);
    EXPECT_TRUE(Near(row.clrBottomOrRight, c2)) << Hex(c2);
  }
}

// Rounded row ends ---------------------------------------------------------------------

TEST_F(BackgroundsTest, RowEndsBelongToToolBarsFloatingInAFrame) {
  auto base = BuildPinnedLook<CExtPaintManager>(32);
  auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  HostWindow<FrameWnd> frame(NULL, CRect(0, 0, 300, 200));
  HostWindow<CExtDockOuterBar> dockBar(frame.hwnd(), CRect(0, 0, 300, 30), AFX_IDW_DOCKBAR_TOP);
  HostWindow<CExtMiniDockFrameWnd> mini(frame.hwnd(), CRect(0, 0, 300, 40), 0, nullptr, WS_POPUP);
  HostWindow<CDockBar> floatBar(mini.hwnd(), CRect(0, 0, 300, 30), AFX_IDW_DOCKBAR_FLOAT);
  HostWindow<CExtToolControlBar> bar(floatBar.hwnd(), CRect(0, 0, 200, 30));
  HostWindow<CExtMenuControlBar> menuBar(floatBar.hwnd(), CRect(0, 0, 200, 30));

  struct State {
    const char* name;
    CExtToolControlBar* pBar;
    bool bFloating, bDockBar, bFixedMode, bPanelLayout, bUndockedGradient, bDockSite;
    INT nBits;
    bool bExpected;
  };
  const State kRows[] = {
      {"floating in a frame", &bar.wnd, true, true, false, false, false, true, 32, true},
      {"docked at the top", &bar.wnd, false, true, false, false, false, true, 32, false},
      {"no dock bar", &bar.wnd, true, false, false, false, false, true, 32, false},
      {"panel layout", &bar.wnd, true, true, false, true, false, true, 32, false},
      {"a menu bar", &menuBar.wnd, true, true, false, false, false, true, 32, false},
      {"fixed mode", &bar.wnd, true, true, true, false, false, true, 32, false},
      {"fixed mode with the undocked gradient", &bar.wnd, true, true, true, false, true, true, 32,
       true},
      {"palette depth", &bar.wnd, true, true, false, false, false, true, 8, false},
  };
  for (const State& row : kRows) {
    SCOPED_TRACE(row.name);
    DepthPin depth(row.nBits);
    CExtToolControlBar* pBar = row.pBar;
    ::SetParent(pBar->GetSafeHwnd(), row.bFloating ? floatBar.hwnd() : dockBar.hwnd());
    pBar->m_pDockSite = row.bDockSite ? &frame.wnd : NULL;
    pBar->m_pDockBar = !row.bDockBar ? NULL : row.bFloating ? &floatBar.wnd : &dockBar.wnd;
    pBar->SetFixedMode(row.bFixedMode);
    pBar->m_nToolBarFlags = (row.bPanelLayout ? CExtToolControlBar::FLAG_PANEL_LAYOUT : 0) |
                            (row.bUndockedGradient ? CExtToolControlBar::FLAG_UNDOCKED_GRADIENT : 0);
    EXPECT_EQ(row.bExpected, pm->HasToolBarRightEdge(pBar));
    EXPECT_FALSE(base->HasToolBarRightEdge(pBar));
    // Floating rows touch where row ends are drawn.
    if (row.bFloating && !row.bPanelLayout && row.nBits > 8) {
      EXPECT_EQ(0, pm->GetToolBarButtonGap(pBar));
    }
  }
  EXPECT_FALSE(pm->HasToolBarRightEdge(NULL));

  DibSurface surface(40, 20);
  SurfaceDc dc(surface);
  surface.Fill(kWindowBack);
  pm->DrawToolBarRightEdge(dc, &bar.wnd, 0, CRect(0, 0, 40, 20));
  EXPECT_TRUE(Near(pm->ColorByIndex(3010), surface.Pixel(20, 0))) << Hex(surface.Pixel(20, 0));
  EXPECT_TRUE(Near(pm->ColorByIndex(3017), surface.Pixel(20, 19))) << Hex(surface.Pixel(20, 19));
  surface.Fill(kWindowBack);
  base->DrawToolBarRightEdge(dc, &bar.wnd, 0, CRect(0, 0, 40, 20));
  EXPECT_EQ(Hex(kWindowBack), Hex(surface.Pixel(20, 10)));
}
