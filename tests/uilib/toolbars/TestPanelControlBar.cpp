// The panel bar: its size from the child window by docking state, the
// child's place, the focus handed on to the child, the background painted
// through the painter, and screenshots in three looks.
#include "uilib/toolbars/CExtPanelControlBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "classlib/CFrameWnd.h"
#include "classlib/CStdControls.h"
#include "tests/support/TestSupport.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtEdit.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

using testing_support::PumpMessages;
using testing_support::WaitFor;

namespace {

enum Place { kTop, kLeft, kFloating, kFixed };

class PanelBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pointer stays off the frame: nothing under test hovers.
    testing_support::input::MoveTo({2, 2});
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "panels", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 660, 460)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_PaintManager.SelectPainter(NULL);
  }

  // A panel bar at the place, with an edit of the size as its child (none
  // when the size is empty). A fixed-mode bar lives in a plain window of
  // the frame.
  CExtPanelControlBar* NewPanel(UINT nID, Place place, CSize sizeChild,
                                CExtPanelControlBar* pBar = NULL) {
    if (pBar == NULL) pBar = new CExtPanelControlBar;
    pBar->m_bAutoDelete = TRUE;
    CWnd* pParent = m_pFrame;
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC;
    if (place == kLeft) dwStyle = (dwStyle & ~DWORD(CBRS_TOP)) | CBRS_LEFT;
    if (place == kFixed) {
      m_host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200),
                      m_pFrame, 0x6F00);
      pParent = &m_host;
      dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP;
    }
    EXPECT_TRUE(pBar->Create("panel", pParent, nID, dwStyle));
    if (sizeChild.cx > 0) {
      CExtEdit* pEdit = new CExtEdit;
      EXPECT_TRUE(pEdit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(CPoint(0, 0), sizeChild),
                                pBar, 0x6F01));
      pEdit->SetWindowText("panel child");
    }
    if (place != kFixed) {
      pBar->EnableDocking(CBRS_ALIGN_ANY);
      m_pFrame->DockControlBar(pBar, place == kLeft ? AFX_IDW_DOCKBAR_LEFT : AFX_IDW_DOCKBAR_TOP);
      if (place == kFloating) {
        CRect rcFrame;
        m_pFrame->GetWindowRect(&rcFrame);
        pBar->FloatAt(rcFrame.left + 300, rcFrame.top + 220, CBRS_ALIGN_TOP);
      }
    }
    Layout();
    return pBar;
  }
  void Layout() {
    m_pFrame->RecalcLayout();
    PumpMessages(30);
  }
  static CRect ChildInClient(CExtPanelControlBar* pBar) {
    CRect rc;
    ::GetWindowRect(pBar->GetChildHwnd(), &rc);
    pBar->ScreenToClient(&rc);
    return rc;
  }

  CFrameWnd* m_pFrame = NULL;
  CWnd m_host;
};

}  // namespace

TEST_F(PanelBarTest, TheSizeIsTheChildPlusItsMarginsAndTheGripperBandByPlace) {
  // The caption band: at the side when docked at the top, on top when
  // docked at the left, none when floating or in a plain window.
  const struct Case {
    const char* name;
    Place place;
    CSize child;
    // From the child's size, the band's width and height.
    std::function<CSize(CSize, int, int)> expected;
  } cases[] = {
      {"floating", kFloating, CSize(200, 100),
       [](CSize c, int, int) { return CSize(c.cx + 10, c.cy + 10); }},
      {"floating, no child", kFloating, CSize(0, 0),
       [](CSize, int, int) { return CSize(10, 10); }},
      {"top", kTop, CSize(200, 100),
       [](CSize c, int w, int) { return CSize(c.cx + 10 + w + 2, c.cy + 12); }},
      {"top, no child", kTop, CSize(0, 0),
       [](CSize, int w, int) { return CSize(12 + w, 12); }},
      {"left", kLeft, CSize(120, 180),
       [](CSize c, int, int h) { return CSize(c.cx + 12, c.cy + 10 + h + 2); }},
      {"fixed mode", kFixed, CSize(150, 40),
       [](CSize c, int, int) { return CSize(c.cx + 12, c.cy + 12 + 4); }},
  };
  UINT nID = 0xE930;
  for (const Case& c : cases) {
    CExtPanelControlBar* pBar = NewPanel(nID++, c.place, c.child);
    ASSERT_EQ(c.place == kFloating, pBar->IsInFloatingFrame()) << c.name;
    EXPECT_EQ(c.place == kFixed, pBar->IsFixedMode()) << c.name;
    bool bOnTop = false;
    const bool bBand = pBar->QueryGripper(&bOnTop);
    EXPECT_EQ(c.place == kTop || c.place == kLeft, bBand) << c.name;
    const CRect rcBand = pBar->GetCaptionRect();
    const int w = bBand && !bOnTop ? rcBand.Width() : 0;
    const int h = bBand && bOnTop ? rcBand.Height() : 0;
    if (bBand) {
      EXPECT_GT(bOnTop ? h : w, 0) << c.name << ": the band takes room";
    }
    const CSize expected = c.expected(c.child, w, h);
    EXPECT_EQ(expected, pBar->CalcDynamicLayout(-1, LM_HORZ)) << c.name;
    // The docking engine asks the same in its own words.
    const DWORD dwDockMode = c.place == kLeft ? LM_VERTDOCK : LM_HORZDOCK | LM_HORZ;
    EXPECT_EQ(expected, pBar->CalcDynamicLayout(-1, dwDockMode)) << c.name;
    // The size is remembered for the place, and the minimum sizes are the
    // content alone.
    const CSize content(c.child.cx + 10, c.child.cy + 10);
    const CSize remembered = c.place == kTop    ? pBar->m_sizeDockedH
                             : c.place == kLeft ? pBar->m_sizeDockedV
                                                : pBar->m_sizeFloated;
    if (c.place != kFixed) {
      EXPECT_EQ(expected, remembered) << c.name;
    }
    EXPECT_EQ(content.cx, pBar->GetMinWidth()) << c.name;
    EXPECT_EQ(content.cy, pBar->GetMinHeight()) << c.name;
    EXPECT_EQ(content, pBar->GetFloatingMinSize()) << c.name;
    EXPECT_EQ(content, pBar->GetMinSize()) << c.name;
    // Fixed content: no chevron, no buttons menu, no help hits.
    EXPECT_EQ(nullptr, pBar->GetChevronButton()) << c.name;
    EXPECT_FALSE(pBar->HasAddRemoveButtonsMenu()) << c.name;
    EXPECT_EQ(-1, pBar->QueryHelpHit(10, 10)) << c.name;
    if (c.place == kFixed) {
      pBar->DestroyWindow();
      m_host.DestroyWindow();
    }
  }
}

TEST_F(PanelBarTest, TheChildStaysAtTheMarginCornerAndTheBarFollowsItsSize) {
  const struct Case {
    const char* name;
    Place place;
    CRect margins;
  } cases[] = {
      {"top, default margins", kTop, CRect(5, 5, 5, 5)},
      {"left, own margins", kLeft, CRect(1, 2, 3, 4)},
      {"floating, own margins", kFloating, CRect(7, 3, 2, 9)},
  };
  UINT nID = 0xE940;
  for (const Case& c : cases) {
    CExtPanelControlBar* pBar = new CExtPanelControlBar;
    pBar->m_rcChildMargins = c.margins;
    NewPanel(nID++, c.place, CSize(160, 60), pBar);
    ASSERT_NE(nullptr, pBar->GetChildHwnd()) << c.name;
    EXPECT_EQ(c.margins.TopLeft(), ChildInClient(pBar).TopLeft()) << c.name;
    // The bar's window is what it asked for.
    CRect rcBar;
    pBar->GetWindowRect(&rcBar);
    EXPECT_EQ(pBar->CalcDynamicLayout(-1, c.place == kLeft ? LM_VERTDOCK : LM_HORZDOCK | LM_HORZ),
              rcBar.Size())
        << c.name;

    // A child moved away comes back with its size kept; a larger child
    // makes a larger bar.
    ::MoveWindow(pBar->GetChildHwnd(), 40, 30, 220, 90, TRUE);
    pBar->RepositionChild(false);
    EXPECT_EQ(CRect(c.margins.TopLeft(), CSize(220, 90)), ChildInClient(pBar)) << c.name;
    if (pBar->IsInFloatingFrame()) {
      pBar->GetParentFrame()->RecalcLayout();
    } else {
      Layout();
    }
    PumpMessages(30);
    pBar->GetWindowRect(&rcBar);
    const CSize sizeNew = pBar->CalcDynamicLayout(-1, c.place == kLeft ? LM_VERTDOCK : LM_HORZDOCK | LM_HORZ);
    EXPECT_EQ(CSize(220 + c.margins.left + c.margins.right, 90 + c.margins.top + c.margins.bottom),
              pBar->QueryContentSize(CExtPanelControlBar::CONTENT_FLOATING))
        << c.name;
    EXPECT_EQ(sizeNew, rcBar.Size()) << c.name << ": the layout took the new size";
    EXPECT_EQ(c.margins.TopLeft(), ChildInClient(pBar).TopLeft()) << c.name;
  }
}

TEST_F(PanelBarTest, FocusGivenToTheBarGoesToItsChild) {
  CExtPanelControlBar* pWith = NewPanel(0xE950, kTop, CSize(120, 22));
  CExtPanelControlBar* pWithout = NewPanel(0xE951, kTop, CSize(0, 0));
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == m_pFrame->m_hWnd; }));
  const struct Case {
    const char* name;
    CExtPanelControlBar* pBar;
    HWND hWndExpected;
  } cases[] = {
      {"with a child", pWith, pWith->GetChildHwnd()},
      {"without a child", pWithout, pWithout->m_hWnd},
  };
  for (const Case& c : cases) {
    ::SetFocus(m_pFrame->m_hWnd);
    ASSERT_EQ(m_pFrame->m_hWnd, ::GetFocus()) << c.name;
    c.pBar->SetFocus();
    EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == c.hWndExpected; })) << c.name;
  }
}

namespace {

// Says whether it themes the panel's background and whether drawing it
// works, and records the windows it was asked to draw.
class CPanelBackgroundPainter : public CExtPaintManagerXP {
 public:
  bool m_bThemed = false, m_bDraws = false;
  std::vector<CObject*> m_drawn;
  static constexpr COLORREF kDrawn = RGB(20, 190, 60);
  bool IsWindowBackgroundThemed(CObject* pWnd, LPARAM lParam) override {
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtPanelControlBar))) return m_bThemed;
    return CExtPaintManagerXP::IsWindowBackgroundThemed(pWnd, lParam);
  }
  bool DrawWindowBackground(bool bClientArea, CDC& dc, CObject* pWnd, LPARAM lParam) override {
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CExtPanelControlBar)))
      return CExtPaintManagerXP::DrawWindowBackground(bClientArea, dc, pWnd, lParam);
    m_drawn.push_back(pWnd);
    if (!m_bDraws) return false;
    CRect rc;
    static_cast<CWnd*>(pWnd)->GetClientRect(&rc);
    dc.FillSolidRect(&rc, kDrawn);
    return true;
  }
};

}  // namespace

TEST_F(PanelBarTest, TheBackgroundIsThePaintersThemedOneOrItsColour1000) {
  CPanelBackgroundPainter* pPainter = new CPanelBackgroundPainter;
  g_PaintManager.SelectPainter(pPainter);
  CExtPanelControlBar* pBar = NewPanel(0xE960, kTop, CSize(140, 40));
  const COLORREF clr1000 = pPainter->ColorByIndex(1000, pBar);
  ASSERT_NE(CPanelBackgroundPainter::kDrawn, clr1000);
  const struct Case {
    const char* name;
    bool bThemed, bDraws;
    bool bAsked;
    COLORREF clrMargin;
  } cases[] = {
      {"themed", true, true, true, CPanelBackgroundPainter::kDrawn},
      {"themed, drawing fails", true, false, true, clr1000},
      {"not themed", false, true, false, clr1000},
  };
  for (const Case& c : cases) {
    pPainter->m_bThemed = c.bThemed;
    pPainter->m_bDraws = c.bDraws;
    pPainter->m_drawn.clear();
    pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessages(20);
    if (c.bAsked) {
      ASSERT_FALSE(pPainter->m_drawn.empty()) << c.name;
      EXPECT_EQ(pBar, pPainter->m_drawn.front()) << c.name;
    } else {
      EXPECT_TRUE(pPainter->m_drawn.empty()) << c.name;
    }
    CRect rcWnd, rcClient;
    pBar->GetWindowRect(&rcWnd);
    pBar->GetClientRect(&rcClient);
    pBar->ClientToScreen(&rcClient);
    testing_support::DibSurface surface(rcWnd.Width(), rcWnd.Height());
    testing_support::CaptureScreen(pBar->m_hWnd, surface);
    const CPoint ptClient(rcClient.left - rcWnd.left, rcClient.top - rcWnd.top);
    const CRect rcChild = ChildInClient(pBar);
    // The margins round the child, and the room past the child's right.
    for (const CPoint pt : {CPoint(2, 2), CPoint(rcChild.left - 2, rcChild.bottom + 2),
                            CPoint(rcChild.right + 2, rcChild.top + 2)})
      EXPECT_EQ(c.clrMargin, surface.Pixel(ptClient.x + pt.x, ptClient.y + pt.y))
          << c.name << " at " << pt.x << "," << pt.y;
    // The child shows its own white inside.
    EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(ptClient.x + rcChild.right - 4,
                                                ptClient.y + rcChild.top + rcChild.Height() / 2))
        << c.name;
    // What WM_PRINT gives is what the screen shows.
    testing_support::DibSurface printed(rcWnd.Width(), rcWnd.Height());
    testing_support::RenderWindow(pBar->m_hWnd, printed);
    EXPECT_EQ(c.clrMargin, printed.Pixel(ptClient.x + 2, ptClient.y + 2)) << c.name;
  }
}

// A frame as a user sees it: a panel with an edit docked at the top beside
// a panel with a button, a panel docked at the left and one floating over
// the frame.
TEST_F(PanelBarTest, ScreenshotsOfDockedAndFloatingPanelsInThreeLooks) {
  CExtPanelControlBar* pTop = NewPanel(0xE970, kTop, CSize(180, 22));
  CExtPanelControlBar* pLeft = NewPanel(0xE971, kLeft, CSize(90, 140));
  CExtPanelControlBar* pFloat = NewPanel(0xE972, kFloating, CSize(160, 60));
  CExtPanelControlBar* pButtonBar = new CExtPanelControlBar;
  pButtonBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pButtonBar->Create("buttons", m_pFrame, 0xE973,
                                 WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
  CExtButton* pButton = new CExtButton;
  ASSERT_TRUE(pButton->Create("Apply", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 72, 24),
                              pButtonBar, 0x6F02));
  pButtonBar->EnableDocking(CBRS_ALIGN_ANY);
  CRect rcTop;
  pTop->GetWindowRect(&rcTop);
  rcTop.OffsetRect(rcTop.Width() + 4, 0);
  m_pFrame->DockControlBar(pButtonBar, AFX_IDW_DOCKBAR_TOP, &rcTop);
  Layout();
  const struct {
    const char* name;
    CExtPaintManager* (*make)();
  } looks[] = {
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"studio2005", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerStudio2005); }},
      {"office2007-luna",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
  };
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  for (const auto& look : looks) {
    g_PaintManager.SelectPainter(look.make());
    Layout();
    m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CWnd* pFloatFrame = pFloat->GetParentFrame();
    pFloatFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pFloatFrame->RedrawWindow(NULL, NULL,
                              RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(80);
    testing_support::DibSurface surface(rcFrame.Width(), rcFrame.Height());
    testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
    surface.SavePng(std::string("toolbars-panels-") + look.name + ".png");
    // Decisive: every child sits at its bar's margin corner, the two top
    // panels share a row, the left one sits below them.
    for (CExtPanelControlBar* pBar : {pTop, pLeft, pFloat, pButtonBar})
      EXPECT_EQ(CPoint(5, 5), ChildInClient(pBar).TopLeft()) << look.name;
    CRect rc1, rc2, rc3;
    pTop->GetWindowRect(&rc1);
    pButtonBar->GetWindowRect(&rc2);
    pLeft->GetWindowRect(&rc3);
    EXPECT_EQ(rc1.top, rc2.top) << look.name;
    EXPECT_LE(rc1.right, rc2.left) << look.name;
    EXPECT_GE(rc3.top, rc1.bottom) << look.name;
    EXPECT_TRUE(pFloat->IsInFloatingFrame()) << look.name;
  }
}
