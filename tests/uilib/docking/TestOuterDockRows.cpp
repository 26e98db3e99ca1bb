// The rows of a frame's outer dock bar: bars shrink towards their minimum
// before a row wraps, row-adjustable bars share the row's thickness, a bar
// that fills whole rows takes the row's length, a bar dragged along its row
// pushes its neighbour and then passes it, and a bar alone in its row moves
// into the adjacent row or changes places with it.
#include "uilib/docking/CExtDockOuterBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"

namespace {

// A fixed-size bar of a given size and minimum, without borders.
class CRowBar : public CExtControlBar {
 public:
  CSize m_size{100, 22};
  CSize m_sizeMin{20, 22};
  bool m_bFills = false;
  bool m_bAdjustable = true;
  OuterDockPlacement_t m_record;

  bool IsFixedSizeBar() const override { return true; }
  CSize CalcDynamicLayout(int, DWORD) override { return m_size; }
  CSize CalcFixedLayout(BOOL, BOOL) override { return m_size; }
  CSize GetMinSize() const override { return m_sizeMin; }
  bool FillsWholeRow() const override { return m_bFills; }
  bool IsRowAdjustable() const override { return m_bAdjustable; }
  OuterDockPlacement_t* GetOuterDockPlacement() override { return &m_record; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCCALCSIZE) return 0;  // the window is all client area
    return CExtControlBar::WindowProc(message, wParam, lParam);
  }
};

// A frame that counts its layout passes.
class CCountingFrame : public CFrameWnd {
 public:
  int m_nRecalcs = 0;
  void RecalcLayout(BOOL bNotify = TRUE) override {
    ++m_nRecalcs;
    CFrameWnd::RecalcLayout(bNotify);
  }
};

class CModeSite : public CExtCustomizeSite {
 public:
  bool m_bMode = false;
  bool IsCustomizeMode() const override { return m_bMode; }
};

class OuterDockRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CCountingFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 700, 500)));
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    CControlBar* pTop = m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP);
    ASSERT_TRUE(pTop != NULL && pTop->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar)));
    m_pTop = static_cast<CExtDockOuterBar*>(pTop);
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  // The frame's client area becomes nWidth wide.
  void SetClientWidth(int nWidth) {
    CRect rcWindow, rcClient;
    m_pFrame->GetWindowRect(&rcWindow);
    m_pFrame->GetClientRect(&rcClient);
    m_pFrame->SetWindowPos(NULL, 0, 0, nWidth + rcWindow.Width() - rcClient.Width(),
                           rcWindow.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pFrame->GetClientRect(&rcClient);
    ASSERT_EQ(nWidth, rcClient.Width());
  }
  CRowBar* NewBar(UINT nID, CSize size, CSize sizeMin) {
    CRowBar* pBar = new CRowBar;
    pBar->m_bAutoDelete = TRUE;
    pBar->m_size = size;
    pBar->m_sizeMin = sizeMin;
    EXPECT_TRUE(pBar->Create("bar", m_pFrame, nID));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pTop->DockControlBarAt(pBar);
    return pBar;
  }
  // The top dock bar holds exactly these rows (NULL separates rows); the
  // bars' records start anew.
  void SetRows(const std::vector<CControlBar*>& entries) {
    for (CControlBar* p : entries)
      if (p != NULL) static_cast<CRowBar*>(p)->m_record.Reset();
    m_pTop->m_arrBars.RemoveAll();
    m_pTop->m_arrBars.Add(NULL);
    for (CControlBar* p : entries) m_pTop->m_arrBars.Add(p);
    m_pTop->m_arrBars.Add(NULL);
  }
  void Layout() {
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(20);
    m_pFrame->RecalcLayout();
  }
  CRect RectOf(CControlBar* pBar) {
    CRect rc;
    pBar->GetWindowRect(&rc);
    m_pTop->ScreenToClient(&rc);
    return rc;
  }
  CCountingFrame* m_pFrame = NULL;
  CExtDockOuterBar* m_pTop = NULL;
};

TEST_F(OuterDockRowsTest, BarsShrinkFromTheEndBeforeTheRowWraps) {
  struct Case {
    int nClient;
    int nMin;
    CRect a, b, c;
  };
  const Case cases[] = {
      // Room for all: natural widths.
      {300, 60, CRect(0, 0, 100, 22), CRect(100, 0, 220, 22), CRect(220, 0, 300, 22)},
      // 40 pixels short: the last bar gives 20 (down to its minimum), the
      // one before it the rest.
      {260, 60, CRect(0, 0, 100, 22), CRect(100, 0, 200, 22), CRect(200, 0, 260, 22)},
      // The minimums do not fit either: the third bar wraps.
      {260, 95, CRect(0, 0, 100, 22), CRect(100, 0, 220, 22), CRect(0, 22, 80, 44)},
  };
  CRowBar* pA = NewBar(0xE901, CSize(100, 22), CSize(60, 22));
  CRowBar* pB = NewBar(0xE902, CSize(120, 22), CSize(60, 22));
  CRowBar* pC = NewBar(0xE903, CSize(80, 22), CSize(60, 22));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "client " << c.nClient << " min " << c.nMin);
    for (CRowBar* p : {pA, pB, pC}) {
      p->m_sizeMin.cx = c.nMin;
      p->m_record.Reset();
      p->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetClientWidth(c.nClient);
    SetRows({pA, pB, pC});
    Layout();
    EXPECT_EQ(c.a, RectOf(pA));
    EXPECT_EQ(c.b, RectOf(pB));
    EXPECT_EQ(c.c, RectOf(pC));
    CRect rcTop;
    m_pTop->GetWindowRect(&rcTop);
    EXPECT_EQ(c.c.bottom, rcTop.Height());
  }
}

TEST_F(OuterDockRowsTest, RowAdjustableBarsShareTheThickestHeightAndAWholeRowBarTakesTheLength) {
  SetClientWidth(400);
  CRowBar* pA = NewBar(0xE901, CSize(100, 22), CSize(40, 22));
  CRowBar* pB = NewBar(0xE902, CSize(100, 26), CSize(40, 26));
  CRowBar* pC = NewBar(0xE903, CSize(100, 22), CSize(40, 22));
  pC->m_bAdjustable = false;
  CRowBar* pMenu = NewBar(0xE904, CSize(150, 20), CSize(40, 20));
  pMenu->m_bFills = true;
  SetRows({pMenu, NULL, pA, pB, pC});
  Layout();
  EXPECT_EQ(CRect(0, 0, 400, 20), RectOf(pMenu));
  EXPECT_EQ(26, RectOf(pA).Height());
  EXPECT_EQ(26, RectOf(pB).Height());
  EXPECT_EQ(22, RectOf(pC).Height());
  EXPECT_EQ(20, RectOf(pA).top);
  // Docked again at a place inside the other row, the whole-row bar still
  // keeps a row to itself.
  CRect rcAt = RectOf(pB);
  m_pTop->ClientToScreen(&rcAt);
  rcAt.OffsetRect(30, 0);
  m_pTop->DockControlBarAt(pMenu, &rcAt);
  Layout();
  EXPECT_EQ(400, RectOf(pMenu).Width());
  EXPECT_NE(RectOf(pMenu).top, RectOf(pA).top);
}

TEST_F(OuterDockRowsTest, ASlideMovesFreelyPushesTheNeighbourThenPassesIt) {
  SetClientWidth(400);
  CRowBar* pA = NewBar(0xE901, CSize(100, 22), CSize(40, 22));
  CRowBar* pB = NewBar(0xE902, CSize(100, 22), CSize(40, 22));
  SetRows({pA, pB});
  pA->SetWindowPos(NULL, 50, 0, 100, 22, SWP_NOZORDER | SWP_NOACTIVATE);
  pB->SetWindowPos(NULL, 200, 0, 100, 22, SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
  ASSERT_EQ(50, RectOf(pA).left);
  ASSERT_EQ(200, RectOf(pB).left);

  // Each step asks for a start of B; A is where it ends up.
  struct Step {
    int nAsk;
    int nA, nB;
    bool bSwapped;
  };
  const Step steps[] = {
      {170, 50, 170, false},  // free space before B: 30 pixels left
      {120, 20, 120, false},  // against A: A is pushed 30 pixels
      {20, 0, 100, false},    // A stands at the row start: B stays by it
      {1, 100, 0, true},      // one pixel from A's start: they change places
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "ask " << s.nAsk);
    const int nDelta = s.nAsk - RectOf(pB).left;
    m_pTop->PrepareSlideRecord(pB);
    bool bChanged = true;
    m_pTop->SlideBarInRow(pB, nDelta, &bChanged);
    EXPECT_FALSE(bChanged);
    EXPECT_EQ(s.bSwapped, m_pTop->FindBar(pB) < m_pTop->FindBar(pA));
    if (!s.bSwapped) {
      EXPECT_EQ(s.nA, RectOf(pA).left);
      EXPECT_EQ(s.nB, RectOf(pB).left);
    } else {
      EXPECT_LT(RectOf(pB).left, RectOf(pA).left);
      EXPECT_GE(RectOf(pA).left, RectOf(pB).right);
    }
    EXPECT_EQ(1, pB->m_record.m_nOrder);
  }
  // The row's layout keeps the new order.
  Layout();
  EXPECT_LT(RectOf(pB).left, RectOf(pA).left);
}

TEST_F(OuterDockRowsTest, PlacementRecordsResetAndHeadTheirRow) {
  CRowBar* pA = NewBar(0xE901, CSize(100, 22), CSize(40, 22));
  CRowBar* pB = NewBar(0xE902, CSize(100, 22), CSize(40, 22));
  CRowBar* pC = NewBar(0xE903, CSize(100, 22), CSize(40, 22));
  SetRows({pA, pB, pC});
  Layout();
  // Every bar of the row got an order and a rectangle.
  for (CRowBar* p : {pA, pB, pC}) {
    EXPECT_GT(p->m_record.m_nOrder, 0);
    EXPECT_FALSE(p->m_record.GetRect().IsRectEmpty());
  }
  pC->SaveOuterDockPlacement();
  EXPECT_EQ(1, pC->m_record.m_nOrder);
  EXPECT_EQ(2, pA->m_record.m_nOrder);
  EXPECT_EQ(3, pB->m_record.m_nOrder);
  pB->SaveOuterDockPlacement();
  EXPECT_EQ(1, pB->m_record.m_nOrder);
  EXPECT_EQ(2, pC->m_record.m_nOrder);
  EXPECT_EQ(3, pA->m_record.m_nOrder);

  CExtControlBar::OuterDockPlacement_t copy;
  copy.Assign(pB->m_record);
  EXPECT_EQ(pB->m_record.GetRect(), copy.GetRect());
  pB->ResetOuterDockPlacement();
  EXPECT_EQ(0, pB->m_record.m_nOrder);
  EXPECT_TRUE(pB->m_record.GetRect().IsRectEmpty());
  EXPECT_EQ(1, pB->m_record.m_nFlag);
  // A fresh record (flag bit 0) starts anew at the first slide, which then
  // clears the bit and makes the bar head its row.
  pA->m_record.m_nFlag = 1;
  m_pTop->PrepareSlideRecord(pA);
  EXPECT_EQ(0, pA->m_record.m_nFlag & 1);
  EXPECT_EQ(1, pA->m_record.m_nOrder);
  EXPECT_TRUE(pA->m_record.GetRect().IsRectEmpty());
}

TEST_F(OuterDockRowsTest, ABarAloneInItsRowJoinsTheAdjacentRowOrSwapsWithAFullOne) {
  SetClientWidth(400);
  CRowBar* pA = NewBar(0xE901, CSize(100, 22), CSize(40, 22));
  CRowBar* pB = NewBar(0xE902, CSize(100, 22), CSize(40, 22));
  SetRows({pA, NULL, pB});
  Layout();
  ASSERT_EQ(0, RectOf(pA).top);
  ASSERT_EQ(22, RectOf(pB).top);

  // Dragged up into the first row, right of A: B joins that row.
  CExtControlBar::InternalDraggingState_t state(pB);
  CPoint pt(250, 5);
  m_pTop->ClientToScreen(&pt);
  EXPECT_TRUE(state.DockFixedBarAt(pt.x, pt.y, m_pTop));
  testing_support::PumpMessages(20);
  EXPECT_EQ(m_pTop->FindBar(pA) + 1, m_pTop->FindBar(pB));
  EXPECT_EQ(RectOf(pA).top, RectOf(pB).top);

  // A full first row (a bar that fills it) cannot take B: the rows change
  // places instead.
  pA->m_bFills = true;
  SetRows({pA, NULL, pB});
  Layout();
  ASSERT_EQ(400, RectOf(pA).Width());
  pt = CPoint(250, 2);
  m_pTop->ClientToScreen(&pt);
  EXPECT_TRUE(state.DockFixedBarAt(pt.x, pt.y, m_pTop));
  testing_support::PumpMessages(20);
  EXPECT_LT(m_pTop->FindBar(pB), m_pTop->FindBar(pA));
  EXPECT_TRUE(m_pTop->m_arrBars[m_pTop->FindBar(pB) + 1] == NULL);
  EXPECT_EQ(0, RectOf(pB).top);
}

// A bar that changes rows asks the dock bar for its thickness first: the
// frame is laid out again only when the rows' total thickness changes;
// otherwise the dock bar re-arranges its bars itself.
TEST_F(OuterDockRowsTest, ARowChangeLaysTheFrameOutOnlyWhenTheDockBarsThicknessChanges) {
  SetClientWidth(400);
  CRowBar* pA = NewBar(0xE901, CSize(100, 22), CSize(40, 22));
  CRowBar* pB = NewBar(0xE902, CSize(100, 22), CSize(40, 22));
  CExtControlBar::InternalDraggingState_t state(pB);
  auto Drop = [&](CPoint ptClient) {
    m_pTop->ClientToScreen(&ptClient);
    m_pFrame->m_nRecalcs = 0;
    EXPECT_TRUE(state.DockFixedBarAt(ptClient.x, ptClient.y, m_pTop));
    return m_pFrame->m_nRecalcs;
  };
  auto Thickness = [&] {
    CRect rc;
    m_pTop->GetWindowRect(&rc);
    return rc.Height();
  };

  // Two rows of 22; a full first row makes B swap rows with it: the same
  // thickness, no frame layout, and the bars already stand in their new rows.
  pA->m_bFills = true;
  SetRows({pA, NULL, pB});
  Layout();
  const int nTwoRows = Thickness();
  EXPECT_EQ(0, Drop(CPoint(250, 2))) << "rows swapped";
  EXPECT_EQ(nTwoRows, Thickness());
  EXPECT_EQ(0, RectOf(pB).top);
  EXPECT_EQ(22, RectOf(pA).top);

  // B joins A's row: one row less, so the frame lays itself out again.
  pA->m_bFills = false;
  SetRows({pA, NULL, pB});
  Layout();
  EXPECT_GE(Drop(CPoint(250, 5)), 1) << "B joined the first row";
  testing_support::PumpMessages(20);
  EXPECT_EQ(RectOf(pA).top, RectOf(pB).top);
  EXPECT_LT(Thickness(), nTwoRows);

  // And out again into a row of its own below: one row more.
  const int nOneRow = Thickness();
  EXPECT_GE(Drop(CPoint(RectOf(pB).left + 5, 40)), 1) << "B took a new row";
  testing_support::PumpMessages(20);
  EXPECT_GT(RectOf(pB).top, RectOf(pA).top);
  EXPECT_GT(Thickness(), nOneRow);
}

TEST_F(OuterDockRowsTest, ASoleBarCountsByKindAndTakingTheWholeRowBreaksTheRowAroundIt) {
  SetClientWidth(500);
  CRowBar* pA = NewBar(0xE901, CSize(100, 22), CSize(40, 22));
  CRowBar* pB = NewBar(0xE902, CSize(100, 22), CSize(40, 22));
  CRowBar* pC = NewBar(0xE903, CSize(100, 22), CSize(40, 22));
  SetRows({pA, pB, pC});
  Layout();
  EXPECT_FALSE(pB->IsSoleBarInRow(true, false));
  EXPECT_FALSE(pB->IsSoleBarInRow(true, true)) << "three fixed-size bars";
  EXPECT_FALSE(pB->IsSoleBarInRow(false, true)) << "no resizable bar at all";

  pB->TakeWholeRow();
  testing_support::PumpMessages(20);
  const int nB = m_pTop->FindBar(pB);
  ASSERT_GT(nB, 1);
  EXPECT_TRUE(m_pTop->m_arrBars[nB - 1] == NULL);
  EXPECT_TRUE(m_pTop->m_arrBars[nB + 1] == NULL);
  EXPECT_TRUE(pB->IsSoleBarInRow(true, true));
  EXPECT_TRUE(pA->IsSoleBarInRow(true, true)) << "the row splits around B";
  EXPECT_EQ(32767, pB->m_sizeDockedH.cx);
  EXPECT_NE(RectOf(pA).top, RectOf(pB).top);
  EXPECT_NE(RectOf(pC).top, RectOf(pB).top);

  // Taken again, nothing more is inserted.
  const INT_PTR nEntries = m_pTop->m_arrBars.GetSize();
  pB->TakeWholeRow();
  EXPECT_EQ(nEntries, m_pTop->m_arrBars.GetSize());
}

TEST_F(OuterDockRowsTest, InCustomizeModeABarDockedIntoAnotherDockBarsRowTakesTheWholeRow) {
  SetClientWidth(500);
  CRowBar* pA = NewBar(0xE901, CSize(100, 22), CSize(40, 22));
  CRowBar* pB = NewBar(0xE902, CSize(100, 22), CSize(40, 22));
  SetRows({pA});
  Layout();
  CDockBar* pLeft = static_cast<CDockBar*>(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_LEFT));
  ASSERT_NE(nullptr, pLeft);
  for (bool bMode : {false, true}) {
    SCOPED_TRACE(bMode ? "customize mode" : "normal mode");
    CModeSite site;
    ASSERT_TRUE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
    site.m_bMode = bMode;
    m_pFrame->DockControlBar(pB, pLeft);
    SetRows({pA});
    Layout();
    ASSERT_EQ(pLeft, pB->m_pDockBar);
    // Dropped onto A's row, right of A.
    CExtControlBar::InternalDraggingState_t state(pB);
    CPoint pt(RectOf(pA).right + 20, RectOf(pA).top + 5);
    m_pTop->ClientToScreen(&pt);
    ASSERT_TRUE(state.DockFixedBarAt(pt.x, pt.y, m_pTop));
    testing_support::PumpMessages(20);
    ASSERT_EQ(m_pTop, pB->m_pDockBar);
    EXPECT_EQ(bMode, pB->IsSoleBarInRow(false, false));
    EXPECT_EQ(bMode, RectOf(pA).top != RectOf(pB).top);
    site.ReleaseCustomization();
  }
}

}  // namespace
