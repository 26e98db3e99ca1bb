// What docked bars show, per look: the caption band (top and side, active and
// inactive), its buttons and the row resizer of a bar's non-client area
// printed on a memory surface; the halftone tracker; and a frame with bars
// in two rings on three sides, saved as a screenshot for people to look at
// (docked-bars-<look>.png beside the test).
#include "uilib/docking/CExtControlBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/SceneLegibility.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

using testing_support::DibSurface;
using testing_support::WaitFor;

namespace {

// Unreadable pairs of this program's scenes still to mend.
const std::vector<std::string> kKnownUnreadableScenes = {
#include "SceneLegibilityKnown.inc"
};

const COLORREF kBack = RGB(1, 2, 3);

const auto& kLooks = screenshot_looks::kThreeLooks;

class CTrackerFrame : public CFrameWnd {
 public:
  bool m_bDrawsTrackers = false;
  int m_nAsked = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtControlBar::g_nMsgDrawTrackedArea) {
      ++m_nAsked;
      if (m_bDrawsTrackers)
        reinterpret_cast<CExtControlBar::DRAW_TRACKED_AREA_DATA*>(wParam)->m_nFlags |=
            CExtControlBar::DRAW_TRACKED_AREA_DATA::FLAG_DRAWN;
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

class BarLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CTrackerFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "Docked bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(30, 30, 790, 590)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_PaintManager.SelectPainter(NULL);
  }
  CExtControlBar* NewBar(const char* name, UINT nID, int nRing, UINT nSide,
                         CExtControlBar* pBeside = NULL) {
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create(name, m_pFrame, nID));
    ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", name, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                      pBar->m_hWnd, NULL, NULL, NULL);
    CExtDockBar* pDockBar = CExtDockBar::FindRingDockBar(m_pFrame, nRing, nSide, true);
    if (pBeside == NULL) {
      m_pFrame->DockControlBar(pBar, pDockBar);
    } else {
      CRect rc;
      pBeside->GetWindowRect(&rc);
      if (nSide == AFX_IDW_DOCKBAR_TOP || nSide == AFX_IDW_DOCKBAR_BOTTOM)
        rc.OffsetRect(rc.Width() / 2 + 1, 0);
      else
        rc.OffsetRect(0, rc.Height() / 2 + 1);
      m_pFrame->DockControlBar(pBar, pDockBar, &rc);
    }
    Layout();
    return pBar;
  }
  void Layout() {
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
  }
  // The bar's non-client area alone, printed on a surface of kBack.
  static void PrintNc(CExtControlBar* pBar, DibSurface& surface) {
    surface.Fill(kBack);
    pBar->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(surface.dc()), PRF_NONCLIENT);
    ::GdiFlush();
  }
  // The idle update that marks the bar focused (or not) and repaints it.
  static void IdleUpdate(CExtControlBar* pBar) {
    pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    testing_support::PumpMessages(20);
  }
  CTrackerFrame* m_pFrame = NULL;
};

}  // namespace

TEST_F(BarLooksTest, CaptionBandButtonsAndResizerPerLook) {
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    CExtControlBar* pBar = NewBar("Panel", 501, 1, AFX_IDW_DOCKBAR_TOP);
    CRect rcWnd;
    pBar->GetWindowRect(&rcWnd);
    DibSurface surface(rcWnd.Width(), rcWnd.Height());
    CRect rcClient;
    pBar->GetClientRect(&rcClient);
    pBar->ClientToScreen(&rcClient);
    rcClient.OffsetRect(-rcWnd.TopLeft());

    // Inactive, caption on top.
    ::SetFocus(m_pFrame->m_hWnd);
    IdleUpdate(pBar);
    ASSERT_EQ(0, pBar->GetNcFlags() & CExtControlBar::NC_FOCUSED);
    PrintNc(pBar, surface);
    const CRect rcCaption = pBar->GetCaptionRect();
    ASSERT_GT(rcCaption.Width(), rcCaption.Height()) << "across the top";
    const CPoint ptBand(rcCaption.CenterPoint().x, rcCaption.top + 2);
    const COLORREF clrInactive = surface.Pixel(ptBand.x, ptBand.y);
    EXPECT_NE(kBack, clrInactive) << "the band is painted";
    EXPECT_EQ(kBack, surface.Pixel(rcClient.CenterPoint().x, rcClient.CenterPoint().y))
        << "the client area is left to the client";
    const CRect rcResizer = pBar->GetRowResizerRect();
    ASSERT_FALSE(rcResizer.IsRectEmpty());
    EXPECT_NE(kBack, surface.Pixel(rcResizer.CenterPoint().x, rcResizer.CenterPoint().y))
        << "the row resizer is painted";
    // The close button's glyph: colours of its own inside the button.
    CExtBarNcAreaButton* pClose = pBar->GetNcButtonAt(0);
    ASSERT_TRUE(pClose->IsDisplayed());
    const CRect rcClose = pClose->m_rc;
    EXPECT_TRUE(rcCaption.PtInRect(rcClose.CenterPoint()));
    std::set<COLORREF> glyph;
    for (int y = rcClose.top + 2; y < rcClose.bottom - 2; ++y)
      for (int x = rcClose.left + 2; x < rcClose.right - 2; ++x) glyph.insert(surface.Pixel(x, y));
    EXPECT_GE(glyph.size(), 2u) << "a glyph stands on the button";

    // Active: the focus inside the bar changes the band.
    HWND hWndEdit = ::GetWindow(pBar->m_hWnd, GW_CHILD);
    ::SetFocus(hWndEdit);
    IdleUpdate(pBar);
    ASSERT_NE(0, pBar->GetNcFlags() & CExtControlBar::NC_FOCUSED);
    PrintNc(pBar, surface);
    const COLORREF clrActive = surface.Pixel(ptBand.x, ptBand.y);
    EXPECT_NE(kBack, clrActive);
    EXPECT_NE(clrInactive, clrActive) << "active and inactive bands differ";
    surface.SavePng(std::string("docked-bar-caption-") + look.name + ".png");

    // A side caption along the left edge, buttons stacked down from its top.
    pBar->ModifyStateFlags(CExtControlBar::STATE_CAPTION_ON_TOP, 0);
    pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    PrintNc(pBar, surface);
    const CRect rcSide = pBar->GetCaptionRect();
    ASSERT_GT(rcSide.Height(), rcSide.Width()) << "along the side";
    EXPECT_NE(kBack, surface.Pixel(rcSide.left + 2, rcSide.CenterPoint().y));
    EXPECT_TRUE(rcSide.PtInRect(pClose->m_rc.CenterPoint()));
    EXPECT_LT(pClose->m_rc.top, rcSide.CenterPoint().y) << "the close button at the top";
    // The active band runs the caption's whole length: beside the close
    // button and at the caption's bottom it is no longer the inactive face.
    for (const int y : {int(pClose->m_rc.top), int(rcSide.bottom) - 3}) {
      const COLORREF clr = surface.Pixel(rcSide.left + 1, y);
      EXPECT_NE(clrInactive, clr) << "row " << y;
      EXPECT_NE(g_PaintManager->ColorByIndex(COLOR_3DFACE, pBar), clr) << "row " << y;
    }
    surface.SavePng(std::string("docked-bar-side-caption-") + look.name + ".png");
    pBar->DestroyWindow();
  }
}

TEST_F(BarLooksTest, TrackersInvertAHalftoneUnlessTheFrameDrawsThem) {
  CExtControlBar* pBar = NewBar("Panel", 511, 1, AFX_IDW_DOCKBAR_LEFT);
  DibSurface surface(40, 30);
  surface.Fill(RGB(255, 255, 255));
  const CRect rc(10, 5, 30, 25);
  CDC dc;
  dc.Attach(surface.dc());
  CExtControlBar::DRAW_TRACKED_AREA_DATA(pBar, &dc, 0, rc, false).Paint();
  ::GdiFlush();
  EXPECT_EQ(1, m_pFrame->m_nAsked) << "the frame is offered the tracker first";
  EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(5, 15)) << "outside: untouched";
  const COLORREF a = surface.Pixel(15, 15), b = surface.Pixel(16, 15), c = surface.Pixel(15, 16);
  EXPECT_NE(a, b) << "a halftone: neighbours differ";
  EXPECT_EQ(b, c);
  EXPECT_TRUE(a == RGB(0, 0, 0) || b == RGB(0, 0, 0)) << "inverted white shows black";
  CExtControlBar::DRAW_TRACKED_AREA_DATA(pBar, &dc, 0, rc, true).Paint();
  ::GdiFlush();
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(RGB(255, 255, 255), surface.Pixel(x, y)) << "erased at " << x << "," << y;

  m_pFrame->m_bDrawsTrackers = true;
  CExtControlBar::DRAW_TRACKED_AREA_DATA(pBar, &dc, 0, rc, false).Paint();
  ::GdiFlush();
  EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(15, 15)) << "the frame drew it instead";
  dc.Detach();
}

TEST_F(BarLooksTest, AFrameWithBarsInTwoRingsOnThreeSides) {
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    CExtControlBar* pTop1 = NewBar("Output", 521, 1, AFX_IDW_DOCKBAR_TOP);
    CExtControlBar* pTop1b = NewBar("Find", 522, 1, AFX_IDW_DOCKBAR_TOP, pTop1);
    CExtControlBar* pTop2 = NewBar("Watch", 523, 2, AFX_IDW_DOCKBAR_TOP);
    CExtControlBar* pLeft1 = NewBar("Files", 524, 1, AFX_IDW_DOCKBAR_LEFT);
    CExtControlBar* pLeft2 = NewBar("Classes", 525, 2, AFX_IDW_DOCKBAR_LEFT);
    CExtControlBar* pRight1 = NewBar("Properties", 526, 1, AFX_IDW_DOCKBAR_RIGHT);
    CExtControlBar* pRight2 = NewBar("Toolbox", 527, 2, AFX_IDW_DOCKBAR_RIGHT);
    ::SetFocus(::GetWindow(pLeft1->m_hWnd, GW_CHILD));
    CExtControlBar* arrBars[] = {pTop1, pTop1b, pTop2, pLeft1, pLeft2, pRight1, pRight2};
    for (CExtControlBar* pBar : arrBars) IdleUpdate(pBar);
    ::RedrawWindow(m_pFrame->m_hWnd, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testing_support::PumpMessages(50);

    auto rectOf = [](CWnd* p) {
      CRect rc;
      p->GetWindowRect(&rc);
      return rc;
    };
    // The second ring stands inside the first on every side.
    EXPECT_LE(rectOf(pTop1).bottom, rectOf(pTop2).top);
    EXPECT_LE(rectOf(pLeft1).right, rectOf(pLeft2).left);
    EXPECT_GE(rectOf(pRight1).left, rectOf(pRight2).right);
    EXPECT_EQ(rectOf(pTop1).top, rectOf(pTop1b).top) << "one row";
    EXPECT_LE(rectOf(pTop1).right, rectOf(pTop1b).left);

    CRect rcFrame = rectOf(m_pFrame);
    DibSurface surface(rcFrame.Width(), rcFrame.Height());
    testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
    for (CExtControlBar* pBar : arrBars) {
      CRect rcClient;
      pBar->GetClientRect(&rcClient);
      pBar->ClientToScreen(&rcClient);
      EXPECT_EQ(rcClient, rectOf(CWnd::FromHandle(::GetWindow(pBar->m_hWnd, GW_CHILD))))
          << "the hosted window fills bar " << pBar->GetDlgCtrlID();
      CRect rcCaption = pBar->GetCaptionRect();
      rcCaption.OffsetRect(rectOf(pBar).TopLeft() - rcFrame.TopLeft());
      CRect rcEdit = rectOf(CWnd::FromHandle(::GetWindow(pBar->m_hWnd, GW_CHILD)));
      rcEdit.OffsetRect(-rcFrame.TopLeft());
      ASSERT_FALSE(rcCaption.IsRectEmpty());
      EXPECT_NE(surface.Pixel(rcCaption.CenterPoint().x, rcCaption.top + 2),
                surface.Pixel(rcEdit.CenterPoint().x, rcEdit.CenterPoint().y))
          << "a caption band above the hosted window of bar " << pBar->GetDlgCtrlID();
    }
    surface.SavePng(std::string("docked-bars-") + look.name + ".png");
    testing_support::ExpectReadableScene(m_pFrame->m_hWnd, std::string("docked-bars-") + look.name,
                                         kKnownUnreadableScenes);
    for (CExtControlBar* pBar : arrBars) pBar->DestroyWindow();
    CExtDockBar::CompactRings(m_pFrame);
  }
}

TEST_F(BarLooksTest, ANewTextShowsInTheCaptionAtOnce) {
  g_PaintManager.SelectPainter(kLooks[0].create());
  CExtControlBar* pBar = NewBar("Old", 531, 1, AFX_IDW_DOCKBAR_TOP);
  ::RedrawWindow(m_pFrame->m_hWnd, NULL, NULL,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  testing_support::PumpMessages(30);
  CRect rcWnd;
  pBar->GetWindowRect(&rcWnd);
  CRect rcText = pBar->GetCaptionRect();
  rcText.right = rcText.left + rcText.Width() / 2;  // where the text stands, off the buttons
  auto captionPixels = [&] {
    DibSurface surface(rcWnd.Width(), rcWnd.Height());
    testing_support::CaptureScreen(pBar->m_hWnd, surface);
    std::vector<COLORREF> pixels;
    for (int y = rcText.top; y < rcText.bottom; ++y)
      for (int x = rcText.left; x < rcText.right; ++x) pixels.push_back(surface.Pixel(x, y));
    return pixels;
  };
  const std::vector<COLORREF> before = captionPixels();
  pBar->SetWindowText("A much longer caption text");
  EXPECT_TRUE(WaitFor([&] { return captionPixels() != before; })) << "the caption shows the new text";
}
