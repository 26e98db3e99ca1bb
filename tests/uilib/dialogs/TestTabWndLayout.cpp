// The tab strip's layout: item sizes, the scroll range and ensuring an item
// is visible, equal lengths, smooth scrolling through the timer, the
// buttons, several rows, groups, its part of a frame's layout, and a look
// that fails while the strip measures or paints.

#include "uilib/dialogs/CExtTabWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/uilib/dialogs/TabTestSupport.h"
#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

using tab_tests::ClassicLook;
using tab_tests::Host;

namespace {

typedef CExtTabWnd::TAB_ITEM_INFO Item;

const DWORD kOrientations[] = {CExtTabWnd::ORIENT_TOP, CExtTabWnd::ORIENT_BOTTOM,
                               CExtTabWnd::ORIENT_LEFT, CExtTabWnd::ORIENT_RIGHT};

bool IsHorz(DWORD dwOrientation) { return dwOrientation <= CExtTabWnd::ORIENT_BOTTOM; }

INT Along(const CRect& rc, bool bHorz) { return bHorz ? rc.Width() : rc.Height(); }
INT AlongStart(const CRect& rc, bool bHorz) { return bHorz ? rc.left : rc.top; }

// A strip whose client area is nLength along its axis and nThickness across.
CRect StripRect(DWORD dwOrientation, INT nLength, INT nThickness = 30) {
  return IsHorz(dwOrientation) ? CRect(10, 10, 10 + nLength, 10 + nThickness)
                               : CRect(10, 10, 10 + nThickness, 10 + nLength);
}

void AddNumberedItems(CExtTabWnd& tabs, INT nCount, const char* pszPrefix = "Item ") {
  for (INT i = 0; i < nCount; ++i) tabs.InsertItem((pszPrefix + std::to_string(i)).c_str());
}

// The side of the strip's buttons.
INT ButtonSide() {
  const INT c = ::MulDiv(::GetSystemMetrics(SM_CXSMSIZE), 3, 4);
  const INT r = ::MulDiv(::GetSystemMetrics(SM_CYSMSIZE), 3, 4);
  return std::max(12, std::min(c, r) + 1);
}

// The buttons extent of n buttons with their 2-pixel gaps.
INT ButtonsExtent(INT n) { return n == 0 ? 0 : 2 + n * (ButtonSide() + 2); }

class TabLayoutTest : public ::testing::Test {
 protected:
  ClassicLook m_look;
  Host m_host;

  void Create(CExtTabWnd& tabs, DWORD dwStyle, const CRect& rc) {
    ASSERT_TRUE(tabs.Create(m_host.wnd(), rc, 100, WS_CHILD | WS_VISIBLE, dwStyle));
  }
  void Relayout(CExtTabWnd& tabs) { tabs.RefreshStrip(true); }
};

}  // namespace

TEST_F(TabLayoutTest, AnIconAddsItsWidthAndAGapAndVerticalItemsTurnTheText) {
  CExtTabWnd horz, vert;
  Create(horz, CExtTabWnd::ORIENT_TOP, StripRect(CExtTabWnd::ORIENT_TOP, 400));
  Create(vert, CExtTabWnd::ORIENT_LEFT, StripRect(CExtTabWnd::ORIENT_LEFT, 400));
  CExtCmdIcon icon;
  ASSERT_TRUE(icon.CreateCheckMarkIcon(g_PaintManager.GetManager(), COLORREF(-1), COLORREF(-1),
                                       16, 16));
  for (CExtTabWnd* pTabs : {&horz, &vert}) {
    pTabs->InsertItem("Documents");
    pTabs->InsertItem("Documents", &icon);
    pTabs->InsertItem("");
    Relayout(*pTabs);
  }
  const CSize sizeText = horz.GetItem(0)->GetTextSize();
  ASSERT_GT(sizeText.cx, 24);
  EXPECT_EQ(CSize(sizeText.cx + 7, std::max<LONG>(sizeText.cy + 4, 20)),
            horz.GetItem(0)->GetMeasuredSize());
  EXPECT_EQ(CSize(16 + 3 + sizeText.cx + 7, std::max<LONG>(std::max<LONG>(sizeText.cy, 16) + 4, 20)),
            horz.GetItem(1)->GetMeasuredSize());
  EXPECT_EQ(CSize(24, 20), horz.GetItem(2)->GetMeasuredSize()) << "never below 24 x 20";

  // Vertical items measure the same text, with room before and after it.
  EXPECT_EQ(CSize(sizeText.cx + 10, sizeText.cy + 2), vert.GetItem(0)->GetTextSize());
  EXPECT_EQ(CSize(std::max<LONG>(sizeText.cy + 2 + 2 + 4, 20), sizeText.cx + 10 + 17),
            vert.GetItem(0)->GetMeasuredSize());
  EXPECT_EQ(vert.GetItem(0)->GetMeasuredSize().cy + 16 + 3, vert.GetItem(1)->GetMeasuredSize().cy);
}

TEST_F(TabLayoutTest, TheScrollRangeIsWhatTheItemsAreaCannotShow) {
  for (DWORD dwOrientation : kOrientations) {
    SCOPED_TRACE(dwOrientation);
    const bool bHorz = IsHorz(dwOrientation);
    CExtTabWnd tabs;
    Create(tabs, dwOrientation, StripRect(dwOrientation, 300));
    AddNumberedItems(tabs, 12);
    Relayout(tabs);
    INT nExtent = 0;
    for (INT i = 0; i < tabs.GetItemCount(); ++i)
      nExtent += Along(tabs.GetItem(i)->GetItemRect(), bHorz);
    EXPECT_EQ(nExtent, tabs.GetContentExtent());
    // Margins 4 before the items and 2 after Previous and Next.
    const INT nItemsLength = 300 - 4 - ButtonsExtent(2) - 2;
    EXPECT_EQ(4, AlongStart(tabs.GetItemsRect(), bHorz));
    EXPECT_EQ(nItemsLength, Along(tabs.GetItemsRect(), bHorz));
    EXPECT_EQ(nExtent - nItemsLength, tabs.GetScrollMax());
    // Items lie one after another; the first visible range starts at 0.
    EXPECT_EQ(0, AlongStart(tabs.GetItem(0)->GetItemRect(), bHorz));
    EXPECT_EQ(0, tabs.GetFirstVisibleIndex());
    EXPECT_LT(tabs.GetLastVisibleIndex(), 11);

    EXPECT_TRUE(tabs.EnsureVisible(11, true));
    EXPECT_EQ(tabs.GetScrollMax(), tabs.GetScrollPos());
    EXPECT_EQ(11, tabs.GetLastVisibleIndex());
    EXPECT_GT(tabs.GetFirstVisibleIndex(), 0);
    EXPECT_TRUE(tabs.EnsureVisible(0, true));
    EXPECT_EQ(0, tabs.GetScrollPos());
    tabs.GetItem(5)->VisibleSet(false);
    EXPECT_FALSE(tabs.EnsureVisible(5)) << "a hidden item cannot be shown";

    // Equal lengths take the scroll position back to the start.
    tabs.ScrollItems(50, false);
    ASSERT_EQ(50, tabs.GetScrollPos());
    tabs.ModifyStripStyle(0, CExtTabWnd::STYLE_EQUAL_LENGTHS);
    EXPECT_EQ(0, tabs.GetScrollPos());
  }
}

TEST_F(TabLayoutTest, ScrollingBackAndOnIsPossibleOnlyWithinTheRange) {
  CExtTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_TOP, StripRect(CExtTabWnd::ORIENT_TOP, 300));
  AddNumberedItems(tabs, 12);
  Relayout(tabs);
  ASSERT_GT(tabs.GetScrollMax(), 50);
  EXPECT_FALSE(tabs.CanScrollBackward());
  EXPECT_TRUE(tabs.CanScrollForward());
  tabs.ScrollItems(50, false);
  EXPECT_TRUE(tabs.CanScrollBackward());
  EXPECT_TRUE(tabs.CanScrollForward());
  EXPECT_TRUE(tabs.EnsureVisible(11, true));
  EXPECT_TRUE(tabs.CanScrollBackward());
  EXPECT_FALSE(tabs.CanScrollForward());
}

TEST_F(TabLayoutTest, EqualLengthsShareTheItemsAreaButNeverGoBelow24) {
  const DWORD kEqual = CExtTabWnd::STYLE_EQUAL_LENGTHS;
  struct Case {
    const char* name;
    DWORD dwStyle;
    INT nItems;
    const char* pszPrefix;
    INT nLength;  // 0: as measured
    bool bShortened;
  };
  const Case cases[] = {
      {"five items, always equal", kEqual | CExtTabWnd::STYLE_FULL_WIDTH, 5, "I", 40, false},
      {"ten long items", kEqual | CExtTabWnd::STYLE_FULL_WIDTH, 10, "Long item ", 24, true},
      {"ten long items, equal when they do not fit", kEqual, 10, "Long item ", 24, true},
      {"items that fit keep their lengths", kEqual, 3, "Tab ", 0, false},
  };
  for (DWORD dwOrientation : kOrientations) {
    const bool bHorz = IsHorz(dwOrientation);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", orientation " + std::to_string(dwOrientation));
      CExtTabWnd tabs;
      // No buttons: the items area is 206 - 4 - 2 = 200 long.
      Create(tabs, dwOrientation | c.dwStyle, StripRect(dwOrientation, 206));
      AddNumberedItems(tabs, c.nItems, c.pszPrefix);
      Relayout(tabs);
      ASSERT_EQ(200, Along(tabs.GetItemsRect(), bHorz));
      for (INT i = 0; i < c.nItems; ++i) {
        const Item* pTii = tabs.GetItem(i);
        const INT nLength = Along(pTii->GetItemRect(), bHorz);
        if (c.nLength != 0)
          EXPECT_EQ(c.nLength, nLength) << i;
        else
          EXPECT_LT(nLength, 66) << i;
        EXPECT_EQ(c.bShortened, (pTii->GetLayoutFlags() & Item::LAYOUT_SHORTENED) != 0) << i;
        EXPECT_EQ(i * nLength, AlongStart(pTii->GetItemRect(), bHorz)) << i;
      }
      EXPECT_EQ(c.bShortened, (tabs.GetStateFlags() & CExtTabWnd::STATE_SOME_SHORTENED) != 0);
      for (INT nHit : {CExtTabWnd::HIT_PREV, CExtTabWnd::HIT_NEXT})
        EXPECT_TRUE(tabs.GetButtonRect(nHit).IsRectEmpty());
    }
  }
}

TEST_F(TabLayoutTest, SmoothScrollingMovesTenPixelsATickUntilTheDistanceIsGone) {
  CExtTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_TOP, StripRect(CExtTabWnd::ORIENT_TOP, 200));
  AddNumberedItems(tabs, 12);
  Relayout(tabs);
  const INT nMax = tabs.GetScrollMax();
  ASSERT_GT(nMax, 60);
  auto Tick = [&] { tabs.SendMessage(WM_TIMER, CExtTabWnd::TIMER_SMOOTH_SCROLL); };

  tabs.ScrollItems(nMax - 35, false);
  tabs.ScrollItems(1, true);
  EXPECT_EQ(35, tabs.GetSmoothScrollDistance());
  std::string steps;
  for (int i = 0; i < 4; ++i) {
    const INT nBefore = tabs.GetScrollPos();
    Tick();
    steps += std::to_string(tabs.GetScrollPos() - nBefore) + " ";
  }
  EXPECT_EQ("10 10 10 5 ", steps);
  EXPECT_EQ(nMax, tabs.GetScrollPos());
  EXPECT_FALSE(tabs.IsSmoothScrolling());
  EXPECT_FALSE(::KillTimer(tabs.m_hWnd, CExtTabWnd::TIMER_SMOOTH_SCROLL)) << "the timer is gone";

  // At the end nothing more starts; toward the start it runs back.
  tabs.ScrollItems(1, true);
  EXPECT_FALSE(tabs.IsSmoothScrolling());
  tabs.ScrollItems(-1, true);
  EXPECT_EQ(-nMax, tabs.GetSmoothScrollDistance());
  Tick();
  EXPECT_EQ(nMax - 10, tabs.GetScrollPos());
  tabs.SendMessage(WM_CANCELMODE);
  EXPECT_FALSE(tabs.IsSmoothScrolling());

  // By pages: one items area per click.
  tabs.ModifyStripStyle(0, CExtTabWnd::STYLE_SCROLL_BY_PAGE, true);
  tabs.ScrollItems(1, true);
  EXPECT_EQ(tabs.GetItemsRect().Width(), tabs.GetSmoothScrollDistance());
}

TEST_F(TabLayoutTest, ButtonsReadHomePreviousNextEndHelpListClose) {
  const DWORD dwButtons = CExtTabWnd::STYLE_SHOW_HOME | CExtTabWnd::STYLE_SHOW_END |
                          CExtTabWnd::STYLE_SHOW_HELP | CExtTabWnd::STYLE_SHOW_CLOSE |
                          CExtTabWnd::STYLE_SHOW_TAB_LIST;
  for (DWORD dwOrientation : kOrientations) {
    SCOPED_TRACE(dwOrientation);
    const bool bHorz = IsHorz(dwOrientation);
    CExtTabWnd tabs;
    Create(tabs, dwOrientation | dwButtons, StripRect(dwOrientation, 360));
    AddNumberedItems(tabs, 12);
    Relayout(tabs);
    const INT kOrder[] = {CExtTabWnd::HIT_HOME,     CExtTabWnd::HIT_PREV, CExtTabWnd::HIT_NEXT,
                          CExtTabWnd::HIT_END,      CExtTabWnd::HIT_HELP,
                          CExtTabWnd::HIT_TAB_LIST, CExtTabWnd::HIT_CLOSE};
    INT nLast = AlongStart(tabs.GetItemsRect(), bHorz) + Along(tabs.GetItemsRect(), bHorz);
    for (INT nHit : kOrder) {
      const CRect rc = tabs.GetButtonRect(nHit);
      EXPECT_EQ(CSize(ButtonSide(), ButtonSide()), rc.Size()) << nHit;
      EXPECT_EQ(nLast + 2, AlongStart(rc, bHorz)) << nHit;
      nLast = AlongStart(rc, bHorz) + ButtonSide();
      EXPECT_EQ(nHit, tabs.HitTest(rc.CenterPoint()));
    }
    EXPECT_EQ(360 - 2 - 2, nLast) << "the last button ends 2 + 2 before the end";
    // Scrolled to the start, only Next and End are enabled.
    const DWORD dwComputed = CExtTabWnd::STYLE_ENABLED_PREV | CExtTabWnd::STYLE_ENABLED_NEXT |
                             CExtTabWnd::STYLE_ENABLED_HOME | CExtTabWnd::STYLE_ENABLED_END;
    EXPECT_EQ(DWORD(CExtTabWnd::STYLE_ENABLED_NEXT | CExtTabWnd::STYLE_ENABLED_END),
              tabs.GetStripStyle() & dwComputed);
    tabs.ScrollItems(10, false);
    EXPECT_EQ(dwComputed, tabs.GetStripStyle() & dwComputed);
  }

  // Scroll buttons that appear only when needed still keep their space.
  CExtTabWnd fitting;
  Create(fitting, CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_AUTOHIDE_SCROLL,
         StripRect(CExtTabWnd::ORIENT_TOP, 360));
  AddNumberedItems(fitting, 2);
  Relayout(fitting);
  EXPECT_TRUE(fitting.GetButtonRect(CExtTabWnd::HIT_PREV).IsRectEmpty());
  EXPECT_TRUE(fitting.GetButtonRect(CExtTabWnd::HIT_NEXT).IsRectEmpty());
  EXPECT_EQ(360 - 4 - ButtonsExtent(2) - 2, fitting.GetItemsRect().Width());
}

TEST_F(TabLayoutTest, ItemsWrapIntoRowsThatStackAcrossTheStrip) {
  CExtTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_MULTI_ROW,
         StripRect(CExtTabWnd::ORIENT_TOP, 200, 120));
  AddNumberedItems(tabs, 9, "Tab number ");
  Relayout(tabs);
  const INT nItemLength = tabs.GetItem(0)->GetItemRect().Width();
  const INT nAvailable = 200;  // no scroll buttons in rows, no other buttons
  const INT nPerRow = nAvailable / nItemLength;
  ASSERT_GE(nPerRow, 1);
  ASSERT_LT(nPerRow, 9);
  const INT nThickness = tabs.GetItem(0)->GetItemRect().Height();
  for (INT i = 0; i < 9; ++i) {
    const Item* pTii = tabs.GetItem(i);
    EXPECT_EQ((i % nPerRow) * nItemLength, pTii->GetItemRect().left) << i;
    EXPECT_EQ(2 + (i / nPerRow) * nThickness, pTii->GetItemRect().top) << i;
    const bool bRowEnd = i % nPerRow == nPerRow - 1 && i != 8;
    EXPECT_EQ(bRowEnd, (pTii->GetLayoutFlags() & Item::LAYOUT_ROW_END) != 0) << i;
  }
  const INT nRows = (9 + nPerRow - 1) / nPerRow;
  EXPECT_EQ(nRows * nThickness, tabs.GetItemsRect().Height());
  EXPECT_EQ(0, tabs.GetScrollMax());
  EXPECT_EQ(0, tabs.GetFirstVisibleIndex());
  EXPECT_EQ(8, tabs.GetLastVisibleIndex());
  EXPECT_TRUE(tabs.GetButtonRect(CExtTabWnd::HIT_NEXT).IsRectEmpty());
}

TEST_F(TabLayoutTest, GroupsShowTheirActiveItemWholeAndTheOthersAsIcons) {
  CExtTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_GROUPED,
         StripRect(CExtTabWnd::ORIENT_TOP, 400));
  CExtCmdIcon icon;
  ASSERT_TRUE(icon.CreateCheckMarkIcon(g_PaintManager.GetManager(), COLORREF(-1), COLORREF(-1),
                                       16, 16));
  const DWORD G = CExtTabWnd::ITEM_GROUP_START;
  tabs.InsertItem("First", &icon, G);
  tabs.InsertItem("Second one", &icon);
  tabs.InsertItem("Third", &icon, G);
  tabs.SelectItem(1);
  tabs.GetItem(2)->ModifyItemStyle(0, CExtTabWnd::ITEM_IN_GROUP_ACTIVE);
  Relayout(tabs);
  // Icon-only length: the item without its text and the gap before it.
  const INT nShort = 16 + 7;
  const INT nSecond = tabs.GetItem(1)->GetTextSize().cx + 16 + 3 + 7;
  const INT nThird = tabs.GetItem(2)->GetTextSize().cx + 16 + 3 + 7;
  EXPECT_EQ(nShort, tabs.GetItem(0)->GetItemRect().Width());
  EXPECT_EQ(nSecond, tabs.GetItem(1)->GetItemRect().Width());
  EXPECT_EQ(nShort + nSecond + 20, tabs.GetItem(2)->GetItemRect().left) << "a gap between groups";
  EXPECT_EQ(10 + nSecond + nShort + 20 + nThird, tabs.GetContentExtent());
}

// An inactive item without an icon has no icon-only form: it keeps the
// length of its text (an auto-hide group of icon-less pages stays reachable).
TEST_F(TabLayoutTest, AnInactiveGroupItemWithoutAnIconKeepsItsOwnLength) {
  CExtCmdIcon icon;
  ASSERT_TRUE(icon.CreateCheckMarkIcon(g_PaintManager.GetManager(), COLORREF(-1), COLORREF(-1),
                                       16, 16));
  const struct {
    const char* name;
    DWORD dwOrientation;
    bool bFirstHasIcon;
  } kCases[] = {
      {"no icons, top", CExtTabWnd::ORIENT_TOP, false},
      {"no icons, left", CExtTabWnd::ORIENT_LEFT, false},
      {"the other has an icon", CExtTabWnd::ORIENT_TOP, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CExtTabWnd tabs;
    Create(tabs, c.dwOrientation | CExtTabWnd::STYLE_GROUPED, StripRect(c.dwOrientation, 400));
    const bool bHorz = IsHorz(c.dwOrientation);
    tabs.InsertItem("Output", c.bFirstHasIcon ? &icon : NULL, CExtTabWnd::ITEM_GROUP_START);
    tabs.InsertItem("Call stack");
    tabs.InsertItem("Watch");
    tabs.SelectItem(0);
    tabs.GetItem(0)->ModifyItemStyle(0, CExtTabWnd::ITEM_IN_GROUP_ACTIVE);
    Relayout(tabs);
    INT nSum = 0;
    for (INT i : {1, 2}) {
      const CRect rc = tabs.GetItem(i)->GetItemRect();
      const CSize sizeText = tabs.GetItem(i)->GetTextSize();
      EXPECT_GE(Along(rc, bHorz), sizeText.cx - 10) << "item " << i << ": its text fits";
      nSum += Along(rc, bHorz);
    }
    const CRect rcLast = tabs.GetItem(2)->GetItemRect();
    const CRect rcFirst = tabs.GetItem(0)->GetItemRect();
    EXPECT_EQ(Along(rcFirst, bHorz) + nSum, (bHorz ? rcLast.right : rcLast.bottom) -
                                                AlongStart(rcFirst, bHorz))
        << "side by side";
    EXPECT_EQ(10 + Along(rcFirst, bHorz) + nSum, tabs.GetContentExtent());
  }
}

namespace {

// Records the text each item is painted with.
class CTextRecordingTabWnd : public CExtTabWnd {
 public:
  std::vector<std::string> m_arrTexts;
  void PaintItem(CDC& dc, const CRect& rcTabItemsArea, INT nIndex, TAB_ITEM_INFO* pTii,
                 bool bTopLeft, bool bHorizontal, bool bSelected, bool bCenteredText,
                 bool bGroupedMode, bool bInGroupActive, bool bInvertedVerticalText,
                 const CRect& rcItem, const CSize& sizeText, CFont* pFont, LPCTSTR lpszText,
                 CExtCmdIcon* pIcon) override {
    if (nIndex >= INT(m_arrTexts.size())) m_arrTexts.resize(nIndex + 1, "(not painted)");
    m_arrTexts[nIndex] = lpszText;
    CExtTabWnd::PaintItem(dc, rcTabItemsArea, nIndex, pTii, bTopLeft, bHorizontal, bSelected,
                          bCenteredText, bGroupedMode, bInGroupActive, bInvertedVerticalText,
                          rcItem, sizeText, pFont, lpszText, pIcon);
  }
};

}  // namespace

// The items laid out icon-only (a group's inactive items with an icon) are
// painted without their text, which would otherwise show as a sliver; the
// active items, items without an icon, and every item of a strip that
// expands its grouped items or hides its icons keep their text.
TEST_F(TabLayoutTest, GroupItemsLaidOutAsIconsArePaintedWithoutText) {
  CExtCmdIcon icon;
  ASSERT_TRUE(icon.CreateCheckMarkIcon(g_PaintManager.GetManager(), COLORREF(-1), COLORREF(-1),
                                       16, 16));
  const struct {
    const char* name;
    DWORD dwStyle;
    const char* pszExpected;  // texts of items 0..3, '|' separated
  } kCases[] = {
      {"top", CExtTabWnd::ORIENT_TOP, "|Two||Four|Five"},
      {"left", CExtTabWnd::ORIENT_LEFT, "|Two||Four|Five"},
      {"expanded items", CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_GROUPED_EXPAND_ITEMS,
       "One|Two|Three|Four|Five"},
      {"icons hidden", CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_HIDE_ICONS,
       "One|Two|Three|Four|Five"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CTextRecordingTabWnd tabs;
    const DWORD dwOrientation = c.dwStyle & 3;
    Create(tabs, c.dwStyle | CExtTabWnd::STYLE_GROUPED, StripRect(dwOrientation, 400));
    const DWORD G = CExtTabWnd::ITEM_GROUP_START;
    tabs.InsertItem("One", &icon, G);
    tabs.InsertItem("Two", &icon);
    tabs.InsertItem("Three", &icon, G);
    tabs.InsertItem("Four", &icon);
    tabs.InsertItem("Five");  // no icon: nothing to show but its text
    tabs.SelectItem(1);
    tabs.GetItem(3)->ModifyItemStyle(0, CExtTabWnd::ITEM_IN_GROUP_ACTIVE);
    Relayout(tabs);
    testing_support::DibSurface surface(420, 420);
    CDC dc;
    dc.Attach(surface.dc());
    CRect rcClient;
    tabs.GetClientRect(&rcClient);
    tabs.DrawStrip(dc, rcClient);
    dc.Detach();
    std::string strTexts;
    for (size_t i = 0; i < tabs.m_arrTexts.size(); ++i)
      strTexts += (i > 0 ? "|" : "") + tabs.m_arrTexts[i];
    EXPECT_EQ(c.pszExpected, strTexts);
  }
}

TEST_F(TabLayoutTest, AFrameGivesTheStripItsSideAndThePaneTheRest) {
  struct Case {
    DWORD dwOrientation;
    INT nTaken;  // item thickness 20 + the outer gap of 6, + 2 at the far sides
  };
  const Case cases[] = {{CExtTabWnd::ORIENT_TOP, 26},
                        {CExtTabWnd::ORIENT_BOTTOM, 28},
                        {CExtTabWnd::ORIENT_LEFT, 0},
                        {CExtTabWnd::ORIENT_RIGHT, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dwOrientation);
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(40, 40, 440, 340)));
    CWnd pane;
    ASSERT_TRUE(pane.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), pFrame,
                            AFX_IDW_PANE_FIRST));
    CExtTabWnd tabs;
    ASSERT_TRUE(tabs.Create(pFrame, CRect(0, 0, 1, 1), 0xE800, WS_CHILD | WS_VISIBLE,
                            c.dwOrientation));
    tabs.InsertItem("Tab");
    pFrame->RecalcLayout();
    CRect rcClient, rcPane, rcStrip;
    pFrame->GetClientRect(&rcClient);
    pane.GetWindowRect(&rcPane);
    pFrame->ScreenToClient(&rcPane);
    tabs.GetWindowRect(&rcStrip);
    pFrame->ScreenToClient(&rcStrip);
    const INT nThickness = IsHorz(c.dwOrientation) ? tabs.GetItem(0)->GetMeasuredSize().cy
                                                   : tabs.GetItem(0)->GetMeasuredSize().cx;
    const INT nTaken = c.nTaken != 0 ? c.nTaken
                                     : nThickness + 6 + (c.dwOrientation == 3 ? 2 : 0);
    if (IsHorz(c.dwOrientation)) {
      ASSERT_EQ(20, nThickness);
    }
    switch (c.dwOrientation) {
      case CExtTabWnd::ORIENT_TOP:
        EXPECT_EQ(CRect(0, nTaken, rcClient.right, rcClient.bottom), rcPane);
        EXPECT_EQ(CRect(0, 0, rcClient.right, nTaken), rcStrip);
        break;
      case CExtTabWnd::ORIENT_BOTTOM:
        EXPECT_EQ(CRect(0, 0, rcClient.right, rcClient.bottom - nTaken), rcPane);
        break;
      case CExtTabWnd::ORIENT_LEFT:
        EXPECT_EQ(CRect(nTaken, 0, rcClient.right, rcClient.bottom), rcPane);
        break;
      case CExtTabWnd::ORIENT_RIGHT:
        EXPECT_EQ(CRect(0, 0, rcClient.right - nTaken, rcClient.bottom), rcPane);
        break;
    }
    tabs.DestroyWindow();
    pane.DestroyWindow();
    pFrame->DestroyWindow();
  }
}

TEST_F(TabLayoutTest, MeasuringForARectangleAnswersClientCoordinates) {
  CExtTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_BOTTOM, StripRect(CExtTabWnd::ORIENT_BOTTOM, 300, 40));
  CRect rcItems(1, 2, 3, 4);
  tabs.MeasureForRect(&rcItems, CRect(0, 0, 250, 60));
  EXPECT_TRUE(rcItems.IsRectEmpty()) << "no items";
  tabs.InsertItem("Tab");
  tabs.MeasureForRect(&rcItems, CRect(0, 0, 250, 60));
  EXPECT_EQ(CRect(4, 60 - 2 - 20, 250 - ButtonsExtent(2) - 2, 60 - 2), rcItems);
  // The next layout is the window's own again.
  tabs.UpdateLayout();
  EXPECT_EQ(40 - 2, tabs.GetItemsRect().bottom);
}

// A look that throws while the strip measures or paints leaves it undrawn
// and does not reach the window procedure's caller.
TEST_F(TabLayoutTest, ALookThatFailsLeavesTheStripEmptyAndAlive) {
  dialog_tests::ScopedPainter look(new CExtPaintManagerStudio2005);
  CExtTabWnd tabs;
  Create(tabs, CExtTabWnd::ORIENT_TOP, StripRect(CExtTabWnd::ORIENT_TOP, 300));
  AddNumberedItems(tabs, 3);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  pPM->m_nDragStyle = 0;  // no such drag style: the look throws
  tabs.Invalidate();
  tabs.RefreshStrip(true);
  tabs.UpdateWindow();
  EXPECT_TRUE(tabs.GetItemsRect().IsRectEmpty());
  EXPECT_EQ(CExtTabWnd::HIT_NOWHERE, tabs.HitTest(CPoint(20, 10)));

  pPM->m_nDragStyle = 2;
  tabs.RefreshStrip(true);
  ASSERT_FALSE(tabs.GetItemsRect().IsRectEmpty());
  pPM->m_nDragStyle = 0;  // the layout stands; painting the items fails
  tabs.Invalidate();
  tabs.UpdateWindow();
  CRect rcUpdate;
  EXPECT_FALSE(::GetUpdateRect(tabs.m_hWnd, &rcUpdate, FALSE)) << "the paint was finished";
  pPM->m_nDragStyle = 1;
}

TEST(TabSystemChangeTest, TheChangesReachTheLookAndASettingChangeRedoesTheLayout) {
  auto* pPainter = new themed_control_tests::CRecordingPainter;
  dialog_tests::ScopedPainter look(pPainter);
  Host host;
  CExtTabWnd tabs;
  ASSERT_TRUE(tabs.Create(host.wnd(), CRect(10, 10, 300, 40), 100, WS_CHILD | WS_VISIBLE,
                          CExtTabWnd::ORIENT_TOP));
  AddNumberedItems(tabs, 3);
  tabs.RefreshStrip(true);
  const auto Dirty = [&] { return (tabs.GetStateFlags() & CExtTabWnd::STATE_LAYOUT_DIRTY) != 0; };
  ASSERT_FALSE(Dirty());
  tabs.SendMessage(WM_SYSCOLORCHANGE);
  EXPECT_FALSE(Dirty()) << "colours keep the layout";
  tabs.SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
  EXPECT_TRUE(Dirty());
  tabs.SendMessage(WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
  tabs.SendMessage(WM_THEMECHANGED);
  const std::vector<std::string> expected = {"colours", "settings", "display", "theme"};
  EXPECT_EQ(expected, pPainter->m_systemChanges);
}
