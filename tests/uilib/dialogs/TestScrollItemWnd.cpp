// The item scrolling window: item and virtual axes, the visible-range
// record and its veto, the paint walks, and the themed bar's press in a
// virtual window.

#include "uilib/dialogs/CExtScrollItemWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/ScrollTestSupport.h"

using namespace scroll_tests;

namespace {

typedef CExtScrollItemWnd SIW;

const DWORD kHorzItem = SIW::SCROLL_TYPE_ITEM;
const DWORD kVertItem = SIW::SCROLL_TYPE_ITEM << 2;
const DWORD kHorzVirtual = SIW::SCROLL_TYPE_VIRTUAL;
const DWORD kVertVirtual = SIW::SCROLL_TYPE_VIRTUAL << 2;

class ScrollItemWndTest : public ::testing::Test {
 protected:
  CNotifyHost m_host;
  CTestItemWnd m_wnd;

  void CreateWnd(DWORD dwStyle, CSize sizeTotal) {
    m_wnd.m_sizeTotal = sizeTotal;
    ASSERT_TRUE(m_wnd.CreateIn(&m_host, CRect(0, 0, 200, 200), dwStyle));
  }
  CExtScrollBar& Bar(int nBar) { return m_wnd.m_bars.m_bars[nBar]; }
  void TearDown() override { DrainQueue(); }
};

}  // namespace

TEST_F(ScrollItemWndTest, VisibleRangeIsAskedBeforeEachChangeAndCanBeRefused) {
  CreateWnd(kHorzItem | kVertItem, CSize(50, 100));
  ASSERT_TRUE(m_wnd.IsScrollEnabled(false));

  // Positioning asks every time, even for the same place; a scroll by
  // nothing asks at most once.
  m_wnd.m_nPrepareCalls = 0;
  EXPECT_TRUE(m_wnd.ScrollToItemPosition(3, 4, true));
  EXPECT_TRUE(m_wnd.ScrollToItemPosition(3, 4, true));
  EXPECT_EQ(2, m_wnd.m_nPrepareCalls);
  EXPECT_EQ(CPoint(3, 4), m_wnd.GetScrollPosition());
  m_wnd.m_nPrepareCalls = 0;
  m_wnd.ScrollByOffset(0, 0, true);
  m_wnd.ScrollByOffset(0, 0, true);
  EXPECT_LE(m_wnd.m_nPrepareCalls, 1);

  // The record: positions, limits, pages; the vertical page counts the
  // partly shown row below the last whole one.
  const SIW::VIRTUAL_RANGE& range = m_wnd.m_VirtualRange;
  const CSize sizePage = m_wnd.GetScrollPageSize(0);
  EXPECT_EQ(3, range.m_nHorzPos);
  EXPECT_EQ(4, range.m_nVertPos);
  EXPECT_EQ(m_wnd.GetScrollLimitEx(SB_VERT), range.m_nVertLimit);
  EXPECT_EQ(sizePage.cx, range.m_nHorzPage);
  EXPECT_EQ(sizePage.cy + 1, range.m_nVertPage);
  EXPECT_EQ(0, range.m_nFlags);

  // A refused range moves nothing.
  m_wnd.m_bVetoRange = true;
  m_wnd.m_contentMoves.clear();
  EXPECT_FALSE(m_wnd.ScrollByOffset(0, 1, true));
  EXPECT_EQ(CPoint(3, 4), m_wnd.GetScrollPosition());
  EXPECT_EQ(4, range.m_nVertPos);
  EXPECT_TRUE(m_wnd.m_contentMoves.empty());
  m_wnd.m_bVetoRange = false;

  // One line on an item axis moves the content by one item extent.
  m_wnd.m_contentMoves.clear();
  EXPECT_TRUE(m_wnd.OnScrollCode(MAKEWORD(0xFF, SB_LINEDOWN), 0, true));
  EXPECT_EQ(5, m_wnd.GetScrollPosition().y);
  ASSERT_FALSE(m_wnd.m_contentMoves.empty());
  EXPECT_EQ(CSize(0, -m_wnd.m_sizeItem.cy), m_wnd.m_contentMoves.front());
}

TEST_F(ScrollItemWndTest, ItemAxisThatFitsItsPageHasNoBar) {
  CreateWnd(kHorzItem | kVertItem, CSize(3, 100));
  EXPECT_FALSE(Bar(SB_HORZ).IsWindowEnabled());
  EXPECT_FALSE(Bar(SB_HORZ).IsWindowVisible());
  EXPECT_TRUE(Bar(SB_VERT).IsWindowVisible());
  // With the keep-bar style the bar stays, disabled.
  m_wnd.ModifyScrollItemWndStyle(SIW::SCROLL_ITEM_STYLE_HORZ_KEEP_BAR, 0, true);
  EXPECT_FALSE(Bar(SB_HORZ).IsWindowEnabled());
  m_wnd.m_sizeTotal.cx = 50;
  m_wnd.RefreshScrolling();
  EXPECT_TRUE(Bar(SB_HORZ).IsWindowEnabled());
  m_wnd.m_sizeTotal.cx = 3;
  m_wnd.RefreshScrolling();
  EXPECT_FALSE(Bar(SB_HORZ).IsWindowEnabled());
  EXPECT_TRUE(Bar(SB_HORZ).IsWindowVisible());
}

TEST_F(ScrollItemWndTest, VirtualAxisShowsOnlyWhereTheDataIs) {
  CreateWnd(kHorzVirtual | kVertItem, CSize(0, 100));
  m_wnd.ScrollToItemPosition(-1, 30, true);
  const struct {
    bool bBegin, bEnd;
    bool bEnabled;
    int nThumb;
  } cases[] = {{true, true, false, 0},
               {true, false, true, 0},
               {false, true, true, 0x7FFFFFFE},
               {false, false, true, 0x3FFFFFFF}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "begin " << c.bBegin << " end " << c.bEnd);
    m_wnd.m_bBeginReached[SB_HORZ] = c.bBegin;
    m_wnd.m_bEndReached[SB_HORZ] = c.bEnd;
    m_wnd.RefreshScrolling();
    EXPECT_EQ(c.bEnabled, Bar(SB_HORZ).IsWindowEnabled() != FALSE);
    EXPECT_EQ(c.bEnabled, Bar(SB_HORZ).IsWindowVisible() != FALSE);
    if (c.bEnabled) {
      // The platform keeps the end marker within the bar's limit.
      EXPECT_EQ(std::min(c.nThumb, m_wnd.GetScrollLimitEx(SB_HORZ)), Bar(SB_HORZ).GetScrollPos());
    }
    // The item axis keeps its place through every bar update.
    EXPECT_EQ(30, m_wnd.GetScrollPosition().y);
  }

  // Thumb codes jump to the ends, judged by the bar's 32-bit tracked
  // position: a position whose low word is 0 is no beginning.
  const int nLimit = m_wnd.GetScrollLimitEx(SB_HORZ);
  ASSERT_GT(nLimit, 0x7FFF0000);
  auto thumb = [&](int nTrack) {
    CExtScrollBar& bar = Bar(SB_HORZ);
    bar.m_nTrackPos = nTrack;
    bar.m_nStateFlags |= CExtScrollBar::STATE_TRACK_POS;
    m_wnd.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(nTrack)), LPARAM(bar.m_hWnd));
    bar.m_nStateFlags &= BYTE(~CExtScrollBar::STATE_TRACK_POS);
    bar.m_nTrackPos = -1;
  };
  thumb(0x7FFF0000);
  EXPECT_EQ(nLimit, m_wnd.GetScrollPosition().x);
  EXPECT_EQ(SIW::VIRTUAL_RANGE::FLAG_HORZ_AT_END,
            m_wnd.m_VirtualRange.m_nFlags & SIW::VIRTUAL_RANGE::FLAGS_HORZ);
  thumb(0);
  EXPECT_EQ(0, m_wnd.GetScrollPosition().x);
  // (A bar update would put the thumb back to its marker.)
  m_wnd.SetScrollPosEx(SB_HORZ, nLimit - 1, false);
  m_wnd.OnScrollCode(MAKEWORD(SB_PAGEDOWN, 0xFF), 0, true);
  EXPECT_EQ(nLimit, m_wnd.GetScrollPosition().x);
  // The visible range of a virtual axis starts at 0 whatever the position.
  const CRect rcRange = m_wnd.GetVisibleRange();
  EXPECT_EQ(0, rcRange.left);
  EXPECT_EQ(m_wnd.GetPageSizeInItems(0).cx, rcRange.right);
}

TEST_F(ScrollItemWndTest, BarPressInAVirtualWindowLeavesTheThumbToTheWindow) {
  CreateWnd(kVertVirtual, CSize(0, 0));
  CExtScrollBar& bar = Bar(SB_VERT);
  ASSERT_TRUE(bar.IsWindowVisible());
  ASSERT_EQ(0x3FFFFFFF, bar.GetScrollPos());
  auto press = [&](INT nPart, std::initializer_list<int> offsets) {
    m_wnd.m_codes.clear();
    const CPoint pt = PartCenter(bar, nPart);
    for (int dy : offsets) PostMouse(bar.m_hWnd, WM_MOUSEMOVE, CPoint(pt.x, pt.y + dy));
    PostMouse(bar.m_hWnd, WM_LBUTTONUP, pt, 0);
    ScopedLeftButton left;
    Press(bar, pt);
    DrainQueue();
  };
  // Arrows send line codes only (the press's and one per move): the window
  // moves through its data.
  const int nBefore = m_wnd.GetScrollPosition().y;
  press(CExtScrollBar::PART_BUTTON_SECOND, {0, 0});
  EXPECT_EQ(std::vector<UINT>({SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN}), m_wnd.m_codes);
  EXPECT_EQ(nBefore + 3, m_wnd.GetScrollPosition().y);

  // A thumb dragged in the middle reports nothing; at the end it does.
  m_wnd.m_bBeginReached[SB_VERT] = m_wnd.m_bEndReached[SB_VERT] = false;
  m_wnd.RefreshScrolling();
  press(CExtScrollBar::PART_THUMB, {5, 10});
  EXPECT_TRUE(m_wnd.m_codes.empty());
  press(CExtScrollBar::PART_THUMB, {5, 1000});
  ASSERT_FALSE(m_wnd.m_codes.empty());
  EXPECT_EQ(UINT(SB_THUMBTRACK), m_wnd.m_codes.front());
  EXPECT_EQ(m_wnd.GetScrollLimitEx(SB_VERT), m_wnd.GetScrollPosition().y);
}

TEST_F(ScrollItemWndTest, ColumnWalkOffersEveryRowAndRowWalkStopsAtTheView) {
  CreateWnd(kHorzItem | kVertItem, CSize(50, 100));
  // Rows and columns twice as large as an item: the visible range holds
  // more of them than the view shows.
  m_wnd.m_nColumnExtent = m_wnd.m_nRowExtent = 40;
  const CRect rcView = m_wnd.GetViewRect();
  const CRect rcRange = m_wnd.GetVisibleRange();
  ASSERT_GT(rcRange.bottom * 40, rcView.bottom);
  testing_support::DibSurface surface(200, 200);
  for (bool bByColumns : {true, false}) {
    SCOPED_TRACE(bByColumns ? "by columns" : "by rows");
    m_wnd.ModifyScrollItemWndStyle(bByColumns ? DWORD(SIW::SCROLL_ITEM_STYLE_PAINT_BY_COLUMNS) : 0u,
                                   SIW::SCROLL_ITEM_STYLE_PAINT_BY_COLUMNS, false);
    m_wnd.m_cells.clear();
    m_wnd.SendMessage(WM_PRINTCLIENT, WPARAM(surface.dc()), PRF_CLIENT);
    ASSERT_FALSE(m_wnd.m_cells.empty());
    int nMaxRowFirstColumn = -1;
    bool bCellBelowView = false, bCellRightOfView = false;
    for (const CTestItemWnd::Cell& cell : m_wnd.m_cells) {
      if (cell.nColumn == rcRange.left) nMaxRowFirstColumn = std::max(nMaxRowFirstColumn, cell.nRow);
      bCellBelowView |= cell.rcCell.top >= rcView.bottom;
      bCellRightOfView |= cell.rcCell.left > rcView.right;
    }
    EXPECT_FALSE(bCellRightOfView);
    if (bByColumns) {
      EXPECT_EQ(rcRange.bottom, nMaxRowFirstColumn);
      EXPECT_TRUE(bCellBelowView);
    } else {
      EXPECT_FALSE(bCellBelowView);
    }
  }
}

TEST(ScrollItemWndStyleTest, SubclassedWindowTakesItsStyleFromTheWindowStyle) {
  CNotifyHost host;
  ASSERT_TRUE(SIW::RegisterScrollItemWndClass());
  const DWORD dwItemStyle = kHorzItem | kVertVirtual | SIW::SCROLL_ITEM_STYLE_PAINT_BY_COLUMNS;
  const HWND hWnd = ::CreateWindowExA(0, SIW::g_szClassName, "", WS_CHILD | dwItemStyle, 0, 0,
                                      100, 100, host.m_hWnd, NULL, NULL, NULL);
  ASSERT_NE(HWND(NULL), hWnd);
  CTestItemWnd wnd;
  ASSERT_TRUE(wnd.SubclassWindow(hWnd));
  EXPECT_EQ(dwItemStyle, wnd.GetScrollItemWndStyle());
  EXPECT_EQ(0u, DWORD(::GetWindowLongA(hWnd, GWL_STYLE)) & 0xFFFF);
  wnd.DestroyWindow();
}
