// Repainting a skinned frame with the ribbon bar in its caption: a resize
// paints the frame once and shows what a full repaint shows; one paint of the
// frame asks the frame for its sizes, text and icon once; the frame's own
// paint leaves the caption strip, and its layout, to the bar's paint, and the
// bar's paint of that strip draws nothing below it; a hit test before the
// bar's paint, or a frame printed first, finds the caption laid out.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using ribbon_tests::ClientRectOf;
using testing_support::WaitFor;

namespace {

// The Office 2007 look, counting the caption strip's frame integration and
// the frame's drawings, and in how many of them the area under the caption
// strip (where the client area shows) or the strip (in the frame's window
// coordinates) could show; and the bar's drawings below the strip: the page
// background, the groups and the tabs.
class CountingLook : public CExtPaintManagerOffice2007_R2_LunaBlue {
 public:
  CRect m_rcStrip;
  int m_nIntegrations = 0, m_nFrames = 0, m_nClientShown = 0, m_nCaptionShown = 0;
  int m_nPageBackgrounds = 0, m_nGroups = 0, m_nTabs = 0;
  void Reset() {
    m_nIntegrations = m_nFrames = m_nClientShown = m_nCaptionShown = 0;
    m_nPageBackgrounds = m_nGroups = m_nTabs = 0;
  }
  void DrawRibbonPageBackground(CDC& dc, const RECT& rc, CObject* pPageWnd, LPARAM lParam) override {
    ++m_nPageBackgrounds;
    CExtPaintManagerOffice2007_R2_LunaBlue::DrawRibbonPageBackground(dc, rc, pPageWnd, lParam);
  }
  void DrawRibbonButtonGroup(CDC& dc, const RECT& rc, CExtBarButton* pGroup, LPARAM lParam) override {
    ++m_nGroups;
    CExtPaintManagerOffice2007_R2_LunaBlue::DrawRibbonButtonGroup(dc, rc, pGroup, lParam);
  }
  void DrawRibbonTabButton(CDC& dc, CObject* pTabSource, bool bSelected, const RECT& rcTab, HFONT hFont,
                           LPCTSTR lpszText, CExtCmdIcon* pIcon, CObject* pOwner, bool bHover, bool bPushed,
                           bool bEnabled, COLORREF clrText, COLORREF clrTextHover, LPARAM lParam) override {
    ++m_nTabs;
    CExtPaintManagerOffice2007_R2_LunaBlue::DrawRibbonTabButton(dc, pTabSource, bSelected, rcTab, hFont,
                                                                lpszText, pIcon, pOwner, bHover, bPushed,
                                                                bEnabled, clrText, clrTextHover, lParam);
  }
  void DrawRibbonFrameIntegration(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                  LPARAM lParam) override {
    ++m_nIntegrations;
    CExtPaintManagerOffice2007_R2_LunaBlue::DrawRibbonFrameIntegration(dc, rc, pHelperSrc, lParam);
  }
  void DrawNcFrame(CDC& dc, CExtCmdIcon* pIcon, LPCTSTR lpszCaption, UINT nDrawTextFormat,
                   const RECT& rcFrame, const RECT& rcClient, const RECT& rcIcon, const RECT& rcText,
                   const RECT& rcHelp, const RECT& rcMinimize, const RECT& rcMaximizeRestore,
                   const RECT& rcClose, bool bFrameActive, bool bFrameEnabled, bool bFrameMaximized,
                   INT nStateHelp, INT nStateMinimize, INT nStateMaximizeRestore, INT nStateClose,
                   CWnd* pWnd, LPARAM lParam) override {
    ++m_nFrames;
    if (dc.RectVisible(&rcClient)) ++m_nClientShown;
    if (dc.RectVisible(&m_rcStrip)) ++m_nCaptionShown;
    CExtPaintManagerOffice2007_R2_LunaBlue::DrawNcFrame(
        dc, pIcon, lpszCaption, nDrawTextFormat, rcFrame, rcClient, rcIcon, rcText, rcHelp, rcMinimize,
        rcMaximizeRestore, rcClose, bFrameActive, bFrameEnabled, bFrameMaximized, nStateHelp,
        nStateMinimize, nStateMaximizeRestore, nStateClose, pWnd, lParam);
  }
};

// Counts the frame's non-client paints and its answers to the paint's
// questions (min/max sizes, text, icon), in front of every other handler of
// the window.
class QueryCountingFrame : public CExtNCW<CFrameWnd> {
 public:
  int m_nNcPaints = 0, m_nMinMaxQueries = 0, m_nTextQueries = 0, m_nIconQueries = 0;
  void ResetQueries() { m_nMinMaxQueries = m_nTextQueries = m_nIconQueries = 0; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCPAINT) ++m_nNcPaints;
    if (message == WM_GETMINMAXINFO) ++m_nMinMaxQueries;
    if (message == WM_GETTEXT) ++m_nTextQueries;
    if (message == WM_GETICON) ++m_nIconQueries;
    return CExtNCW<CFrameWnd>::WindowProc(message, wParam, lParam);
  }
};

// Counts its paints that come while its width is not yet its frame's (the
// frame has been sized and the bar not yet).
class CountingBar : public CExtRibbonBar {
 public:
  int m_nStalePaints = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PAINT && GetParent() != NULL) {
      CRect rcFrame, rcBar;
      GetParent()->GetClientRect(&rcFrame);
      GetClientRect(&rcBar);
      if (rcFrame.Width() != rcBar.Width()) ++m_nStalePaints;
    }
    return CExtRibbonBar::WindowProc(message, wParam, lParam);
  }
};

// Whether a window of the thread still waits for a paint.
bool PaintPending(HWND hWnd) {
  if (::GetUpdateRect(hWnd, NULL, FALSE)) return true;
  for (HWND hChild = ::GetWindow(hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    if (PaintPending(hChild)) return true;
  return false;
}

class RibbonBarFrameRepaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pLook = new CountingLook;
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(m_pLook));
    // The pointer stays off the frame: no hover changes a picture.
    ::SetCursorPos(2, 2);
    m_pFrame = new QueryCountingFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "Document - Repaint", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                                 CRect(60, 60, 760, 400)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    m_pBar = new CountingBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create("ribbon", m_pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    m_root.reset(new CExtRibbonNode);
    m_root->InsertChild(NULL, new CExtRibbonNodeFile(0x6F00));
    auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
    m_root->InsertChild(NULL, pQatb);
    for (UINT n = 0; n < 3; ++n) pQatb->InsertChild(NULL, new CExtRibbonNode(0x6F10 + n, 0, NULL, 0, "Quick"));
    auto* pTabs = new CExtRibbonNodeTabPageCollection;
    m_root->InsertChild(NULL, pTabs);
    UINT nId = 0x7000;
    for (int t = 0; t < 2; ++t) {
      auto* pTab = new CExtRibbonNodeTabPage(++nId, 0, NULL, 0, t == 0 ? "Home" : "View");
      pTabs->InsertChild(NULL, pTab);
      for (int g = 0; g < 2; ++g) {
        auto* pGroup = new CExtRibbonNodeGroup(++nId, 0, NULL, 0, "Group");
        pTab->InsertChild(NULL, pGroup);
        for (int b = 0; b < 3; ++b) pGroup->InsertChild(NULL, new CExtRibbonNode(++nId, 0, NULL, 0, "Command"));
      }
    }
    pTabs->SetSelectedPageIndex(0);
    ASSERT_TRUE(m_pBar->SetButtonsFromNode(m_root.get()));
    m_pFrame->RecalcLayout();
    m_pFrame->SetForegroundWindow();
    ASSERT_TRUE(m_pBar->IsInFrameCaption());
    ASSERT_GT(m_pBar->GetCaptionHeight(), 0);
    Settle();
  }
  void TearDown() override {
    if (m_pFrame != NULL && ::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  }

  // Lets every paint the frame and its children wait for run.
  void Settle() {
    testing_support::PumpMessages(30);
    ASSERT_TRUE(WaitFor([&] { return !PaintPending(m_pFrame->m_hWnd); }));
  }
  void Capture(testing_support::DibSurface& surface) {
    testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
  }

  CountingLook* m_pLook = NULL;
  QueryCountingFrame* m_pFrame = NULL;
  CountingBar* m_pBar = NULL;
  std::unique_ptr<CExtRibbonNode> m_root;
};

}  // namespace

TEST_F(RibbonBarFrameRepaintTest, AResizePaintsTheFrameOnceAndShowsWhatAFullRepaintShows) {
  const struct {
    int dx, dy;
  } steps[] = {{120, 0}, {-200, 0}, {0, 60}, {80, -40}, {-20, 20}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(step.dx) + ", " + std::to_string(step.dy));
    CRect rc;
    m_pFrame->GetWindowRect(&rc);
    m_pFrame->m_nNcPaints = 0;
    m_pBar->m_nStalePaints = 0;
    m_pFrame->SetWindowPos(NULL, 0, 0, rc.Width() + step.dx, rc.Height() + step.dy,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(1, m_pFrame->m_nNcPaints);
    // The frame's paint within the move comes before the bar has its new
    // width: the bar's strip waits for the bar's own paint after the move.
    EXPECT_EQ(0, m_pBar->m_nStalePaints);
    Settle();
    m_pFrame->GetWindowRect(&rc);
    testing_support::DibSurface after(rc.Width(), rc.Height());
    Capture(after);
    m_pFrame->RedrawWindow(NULL, NULL,
                           RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle();
    testing_support::DibSurface full(rc.Width(), rc.Height());
    Capture(full);
    int nDiffer = 0;
    CPoint ptFirst(-1, -1);
    for (int y = 0; y < rc.Height(); ++y)
      for (int x = 0; x < rc.Width(); ++x)
        if (after.Pixel(x, y) != full.Pixel(x, y) && nDiffer++ == 0) ptFirst = CPoint(x, y);
    EXPECT_EQ(0, nDiffer) << "first at " << ptFirst.x << ", " << ptFirst.y;
  }
}

// The frame's own paint within a move leaves the caption's layout to the
// bar's paint of its strip; a hit test that comes first finds the caption
// buttons where the new size puts them.
TEST_F(RibbonBarFrameRepaintTest, BeforeTheBarRepaintsAfterAResizeTheCaptionButtonsAreFoundWhereTheyNowAre) {
  for (int dx : {150, -250}) {
    SCOPED_TRACE(dx);
    RECT rcBefore;
    m_pFrame->GetCaptionButtonRect(rcBefore, SC_CLOSE);
    ASSERT_FALSE(::IsRectEmpty(&rcBefore));
    CRect rc;
    m_pFrame->GetWindowRect(&rc);
    m_pFrame->SetWindowPos(NULL, 0, 0, rc.Width() + dx, rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(PaintPending(m_pBar->m_hWnd));
    RECT rcNow;
    m_pFrame->GetCaptionButtonRect(rcNow, SC_CLOSE);
    EXPECT_EQ(rcBefore.left + dx, rcNow.left);
    EXPECT_EQ(UINT(SC_CLOSE), m_pFrame->CaptionButtonFromPoint(CRect(rcNow).CenterPoint()));
    // What the bar's paint lays out is the same.
    Settle();
    RECT rcPainted;
    m_pFrame->GetCaptionButtonRect(rcPainted, SC_CLOSE);
    EXPECT_TRUE(::EqualRect(&rcNow, &rcPainted));
  }
}

// A hidden frame printed before anything laid its caption out (as a picture
// of it is made): the bar's strip shows the caption buttons, not crowded out
// by a caption text the frame's own paint has not placed.
TEST(RibbonBarFramePrintTest, AFramePrintedFirstShowsItsCaptionButtonsInTheBarsStrip) {
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(new CExtPaintManagerOffice2007_R2_LunaBlue));
  auto* pFrame = new QueryCountingFrame;
  ASSERT_TRUE(pFrame->Create(NULL, "Document - Print", WS_OVERLAPPEDWINDOW, CRect(0, 0, 420, 300)));
  pFrame->m_bAutoMenuEnable = FALSE;
  auto* pBar = new CExtRibbonBar;
  pBar->m_bAutoDelete = TRUE;
  CExtRibbonNode root;
  root.InsertChild(NULL, new CExtRibbonNodeFile(0x6F00));
  auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
  root.InsertChild(NULL, pQatb);
  pQatb->InsertChild(NULL, new CExtRibbonNode(0x6F10, 0, NULL, 0, "Quick"));
  auto* pTabs = new CExtRibbonNodeTabPageCollection;
  root.InsertChild(NULL, pTabs);
  pTabs->InsertChild(NULL, new CExtRibbonNodeTabPage(0x7001, 0, NULL, 0, "Home"));
  ASSERT_TRUE(pBar->Create("ribbon", pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
  ASSERT_TRUE(pBar->SetButtonsFromNode(&root));
  pFrame->RecalcLayout();
  ASSERT_TRUE(pBar->IsInFrameCaption());
  pFrame->m_nNcFrameState |= CExtNcFrameImpl::__ENCS_ACTIVE;
  CRect rcWindow;
  pFrame->GetWindowRect(&rcWindow);
  testing_support::DibSurface surface(rcWindow.Width(), rcWindow.Height());
  CDC* pDC = CDC::FromHandle(surface.dc());
  pFrame->SendMessage(WM_PRINT, WPARAM(surface.dc()), PRF_NONCLIENT);
  pBar->DoPaint(pDC);
  RECT rcClose;
  pFrame->GetCaptionButtonRect(rcClose, SC_CLOSE);
  EXPECT_GT(rcClose.left, rcWindow.Width() / 2);
  EXPECT_LT(rcClose.right, rcWindow.Width());
  EXPECT_EQ(UINT(SC_CLOSE), pFrame->CaptionButtonFromPoint(CRect(rcClose).CenterPoint()));
  pFrame->DestroyWindow();
  EXPECT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
}

// The bar draws only what a paint can show: a paint of part of the bar puts
// back exactly what a full repaint shows there, wherever the part lies.
TEST_F(RibbonBarFrameRepaintTest, APartialRepaintOfTheBarShowsWhatAFullRepaintShows) {
  const CRect rcBar = ClientRectOf(m_pBar);
  const int nCaption = m_pBar->GetCaptionHeight();
  ASSERT_GT(rcBar.Height(), nCaption + 40);
  const struct {
    const char* what;
    CRect rcFirst, rcSecond;  // the second may be empty
  } parts[] = {
      {"the caption strip", CRect(0, 0, rcBar.right, nCaption), CRect()},
      {"the left half of the strip", CRect(0, 0, rcBar.right / 2, nCaption / 2), CRect()},
      {"across the tabs and the groups", CRect(rcBar.right / 3, nCaption - 3, rcBar.right / 3 + 90, rcBar.bottom - 7),
       CRect()},
      {"two pieces", CRect(5, nCaption + 2, 60, nCaption + 30), CRect(rcBar.right - 80, 40, rcBar.right - 3, 90)},
  };
  CRect rc;
  m_pFrame->GetWindowRect(&rc);
  testing_support::DibSurface full(rc.Width(), rc.Height());
  Capture(full);
  for (const auto& part : parts) {
    SCOPED_TRACE(part.what);
    // A colour no look draws goes over the parts first, so that a part the
    // paint leaves out or draws in the wrong place shows.
    {
      CClientDC dc(m_pBar);
      dc.FillSolidRect(&part.rcFirst, RGB(255, 0, 255));
      if (!part.rcSecond.IsRectEmpty()) dc.FillSolidRect(&part.rcSecond, RGB(255, 0, 255));
    }
    m_pBar->InvalidateRect(&part.rcFirst, TRUE);
    if (!part.rcSecond.IsRectEmpty()) m_pBar->InvalidateRect(&part.rcSecond, TRUE);
    m_pBar->UpdateWindow();
    Settle();
    testing_support::DibSurface partial(rc.Width(), rc.Height());
    Capture(partial);
    int nDiffer = 0;
    CPoint ptFirst(-1, -1);
    for (int y = 0; y < rc.Height(); ++y)
      for (int x = 0; x < rc.Width(); ++x)
        if (partial.Pixel(x, y) != full.Pixel(x, y) && nDiffer++ == 0) ptFirst = CPoint(x, y);
    EXPECT_EQ(0, nDiffer) << "first at " << ptFirst.x << ", " << ptFirst.y;
  }
}

TEST_F(RibbonBarFrameRepaintTest, OnePaintOfTheFrameAsksTheFrameForItsSizesTextAndIconOnce) {
  const HWND hFrame = m_pFrame->m_hWnd, hBar = m_pBar->m_hWnd;
  const struct {
    const char* what;
    void (*paint)(HWND hFrame, HWND hBar);
  } paints[] = {
      // The frame's paint makes the bar paint its caption strip within it.
      {"the frame's paint", [](HWND hFrame, HWND) { ::SendMessage(hFrame, WM_NCPAINT, 1, 0); }},
      {"the bar's paint",
       [](HWND, HWND hBar) {
         ::InvalidateRect(hBar, NULL, TRUE);
         ::UpdateWindow(hBar);
       }},
  };
  CString strText;
  m_pFrame->GetWindowText(strText);
  ASSERT_FALSE(strText.IsEmpty());
  // The frame has no icon: it asks for the small one and the big one.
  ASSERT_EQ(NULL, m_pFrame->GetIcon(FALSE));
  ASSERT_EQ(NULL, m_pFrame->GetIcon(TRUE));
  for (const auto& paint : paints) {
    SCOPED_TRACE(paint.what);
    // Each paint asks anew: no answer outlives its paint.
    for (int nPaint = 1; nPaint <= 2; ++nPaint) {
      m_pFrame->ResetQueries();
      paint.paint(hFrame, hBar);
      EXPECT_EQ(1, m_pFrame->m_nMinMaxQueries) << "paint " << nPaint;
      EXPECT_EQ(1, m_pFrame->m_nTextQueries) << "paint " << nPaint;
      EXPECT_EQ(2, m_pFrame->m_nIconQueries) << "paint " << nPaint;
    }
  }
  // Between paints every ask reaches the frame.
  m_pFrame->ResetQueries();
  MINMAXINFO mmi;
  m_pFrame->QueryStandardMinMaxInfo(mmi);
  m_pFrame->QueryStandardMinMaxInfo(mmi);
  EXPECT_EQ(2, m_pFrame->m_nMinMaxQueries);
  CExtCmdIcon icon;
  m_pFrame->GetFrameIcon(icon);
  m_pFrame->GetFrameIcon(icon);
  EXPECT_EQ(4, m_pFrame->m_nIconQueries);
  // A text changed between paints shows in the next one.
  m_pFrame->SetWindowText("Another title");
  m_pFrame->ResetQueries();
  m_pFrame->SendMessage(WM_NCPAINT, 1, 0);
  EXPECT_EQ(1, m_pFrame->m_nTextQueries);
}

TEST_F(RibbonBarFrameRepaintTest, EachPaintDrawsOnlyWhatItShows) {
  const struct {
    const char* what;
    int nKind;  // 0: WM_NCPAINT, 1: WM_PRINT of the non-client area, 2: the bar's paint
    int nFrames, nIntegrations;
    bool bWholeBar;  // the page background, the groups and the tabs are drawn
  } paints[] = {
      // The frame's paint has the bar paint its caption strip (which draws
      // the frame's caption band into it) and draws its borders itself; the
      // bar draws nothing of what lies below the strip.
      {"WM_NCPAINT", 0, 2, 1, false},
      {"WM_PRINT of the non-client area", 1, 2, 1, false},
      {"the bar's paint", 2, 1, 1, true},
  };
  for (const auto& paint : paints) {
    SCOPED_TRACE(paint.what);
    CRect rc;
    m_pFrame->GetWindowRect(&rc);
    testing_support::DibSurface surface(rc.Width(), rc.Height());
    m_pLook->Reset();
    // The bar's caption strip in the frame's window coordinates.
    m_pLook->m_rcStrip.SetRect(0, 0, ClientRectOf(m_pBar).Width(), m_pBar->GetCaptionHeight());
    m_pBar->ClientToScreen(&m_pLook->m_rcStrip);
    m_pLook->m_rcStrip.OffsetRect(-rc.left, -rc.top);
    if (paint.nKind == 0) {
      m_pFrame->SendMessage(WM_NCPAINT, 1, 0);
    } else if (paint.nKind == 1) {
      m_pFrame->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(surface.dc()), PRF_NONCLIENT);
    } else {
      m_pBar->Invalidate();
      m_pBar->UpdateWindow();
    }
    EXPECT_EQ(paint.nIntegrations, m_pLook->m_nIntegrations);
    EXPECT_EQ(paint.nFrames, m_pLook->m_nFrames);
    // No drawing of the frame can show under the strip, and the strip's
    // drawing shows the caption band.
    EXPECT_EQ(0, m_pLook->m_nClientShown);
    EXPECT_EQ(1, m_pLook->m_nCaptionShown);
    EXPECT_EQ(paint.bWholeBar ? 1 : 0, m_pLook->m_nPageBackgrounds);
    EXPECT_EQ(paint.bWholeBar ? m_pBar->GetGroupButtonCount() : 0, m_pLook->m_nGroups);
    EXPECT_EQ(paint.bWholeBar ? m_pBar->GetTabPageButtonCount() : 0, m_pLook->m_nTabs);
  }
}
