// The notebook-style strip: colours from the table in turn or given, item
// sizes, colours that stay with dragged items, and what it paints.

#include "uilib/dialogs/CExtTabOneNoteWnd.h"

#include <gtest/gtest.h>

#include "tests/uilib/dialogs/TabTestSupport.h"

using tab_tests::ClassicLook;
using tab_tests::Host;

namespace {

typedef CExtTabOneNoteWnd::TAB_ITEM_INFO_ONENOTE OneNoteItem;

COLORREF Light(CExtTabOneNoteWnd& tabs, INT i) {
  return static_cast<OneNoteItem*>(tabs.GetItem(i))->GetColorLight();
}
COLORREF Dark(CExtTabOneNoteWnd& tabs, INT i) {
  return static_cast<OneNoteItem*>(tabs.GetItem(i))->GetColorDark();
}

class TabOneNoteTest : public ::testing::Test {
 protected:
  ClassicLook m_look;
  Host m_host;
};

}  // namespace

TEST_F(TabOneNoteTest, ItemsTakeTheTableInTurnUnlessTheyBringBothColours) {
  CExtTabOneNoteWnd tabs;
  for (INT i = 0; i < 8; ++i) tabs.InsertItem("x");
  EXPECT_EQ(RGB(221, 230, 247), Light(tabs, 0));
  EXPECT_EQ(RGB(138, 168, 228), Dark(tabs, 0));
  EXPECT_EQ(RGB(252, 233, 217), Light(tabs, 6));
  EXPECT_EQ(RGB(246, 176, 120), Dark(tabs, 6));
  EXPECT_EQ(Light(tabs, 0), Light(tabs, 7)) << "the eighth starts the table again";
  EXPECT_EQ(Dark(tabs, 0), Dark(tabs, 7));
  EXPECT_EQ(8, tabs.GetNextColorIndex());

  tabs.InsertItem("own", NULL, 0, -1, 0, RGB(1, 2, 3), RGB(4, 5, 6));
  EXPECT_EQ(8, tabs.GetNextColorIndex()) << "two colours given do not advance";
  EXPECT_EQ(RGB(4, 5, 6), Dark(tabs, 8));
  // Inserted at the front: "own" moves to 9.
  tabs.InsertItem("half", NULL, 0, 0, 0, RGB(1, 2, 3), COLORREF(-1));
  EXPECT_EQ(9, tabs.GetNextColorIndex()) << "one missing takes both from the table";
  EXPECT_EQ(RGB(255, 244, 213), Light(tabs, 0));
  // Items inserted through the base strip's interface get table colours too.
  CExtTabWnd& base = tabs;
  base.InsertItem("base");
  EXPECT_EQ(RGB(234, 240, 226), Light(tabs, 10));

  COLORREF clrLight = 0, clrDark = 0;
  CExtTabOneNoteWnd::GetDefaultItemColors(-1, &clrLight, &clrDark);
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), clrLight);
  EXPECT_EQ(clrLight, clrDark);

  // The fills are the item's own, except under a hovering pointer.
  COLORREF clrFillDark = 0;
  tabs.GetItemColors(9, false, false, true, NULL, NULL, NULL, &clrFillDark, NULL);
  EXPECT_EQ(RGB(4, 5, 6), clrFillDark);
  tabs.GetItemColors(9, false, true, true, NULL, NULL, NULL, &clrFillDark, NULL);
  EXPECT_NE(RGB(4, 5, 6), clrFillDark);

  // A dragged item keeps its colours.
  OneNoteItem* pOwn = static_cast<OneNoteItem*>(tabs.GetItem(9));
  ASSERT_TRUE(tabs.ReorderItem(9, 2));
  EXPECT_EQ(pOwn, tabs.GetItem(2));
  EXPECT_EQ(RGB(4, 5, 6), Dark(tabs, 2));
}

TEST_F(TabOneNoteTest, TheFirstTabCarriesItsSlantAndEveryTabIs19Thick) {
  for (DWORD dwOrientation : {CExtTabWnd::ORIENT_TOP, CExtTabWnd::ORIENT_LEFT}) {
    SCOPED_TRACE(dwOrientation);
    const bool bHorz = dwOrientation == CExtTabWnd::ORIENT_TOP;
    CExtTabOneNoteWnd tabs;
    ASSERT_TRUE(tabs.Create(m_host.wnd(),
                            bHorz ? CRect(10, 10, 410, 40) : CRect(10, 10, 40, 310), 100,
                            WS_CHILD | WS_VISIBLE, dwOrientation));
    tabs.InsertItem("same");
    tabs.InsertItem("same");
    tabs.RefreshStrip(true);
    const CSize first = tabs.GetItem(0)->GetItemRect().Size();
    const CSize second = tabs.GetItem(1)->GetItemRect().Size();
    EXPECT_EQ(16, bHorz ? first.cx - second.cx : first.cy - second.cy);
    EXPECT_EQ(19, bHorz ? first.cy : first.cx);
    EXPECT_EQ(19, bHorz ? second.cy : second.cx);
  }
}

TEST_F(TabOneNoteTest, TheAreaNextToTheStripTakesTheSelectedTabsDarkColour) {
  const COLORREF kDarkA = RGB(200, 40, 40), kDarkB = RGB(40, 40, 200);
  struct Case {
    DWORD dwOrientation;
    CRect rcWnd;
    CPoint ptPage;  // in the area between the strip and its page
  };
  const Case kCases[] = {
      {CExtTabWnd::ORIENT_TOP, CRect(10, 10, 310, 50), CPoint(150, 38)},
      {CExtTabWnd::ORIENT_BOTTOM, CRect(10, 10, 310, 50), CPoint(150, 1)},
      {CExtTabWnd::ORIENT_LEFT, CRect(10, 10, 50, 310), CPoint(38, 150)},
      {CExtTabWnd::ORIENT_RIGHT, CRect(10, 10, 50, 310), CPoint(1, 150)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.dwOrientation);
    CExtTabOneNoteWnd tabs;
    ASSERT_TRUE(tabs.Create(m_host.wnd(), c.rcWnd, 100, WS_CHILD | WS_VISIBLE, c.dwOrientation));
    tabs.InsertItem("Alpha", NULL, 0, -1, 0, RGB(255, 220, 220), kDarkA);
    tabs.InsertItem("Beta", NULL, 0, -1, 0, RGB(220, 220, 255), kDarkB);
    tabs.SelectItem(1);
    tabs.RefreshStrip(true);
    ASSERT_FALSE(tabs.GetReservedRect().IsRectEmpty());
    ASSERT_TRUE(tabs.GetReservedRect().PtInRect(c.ptPage));
    testing_support::DibSurface surface(c.rcWnd.Width(), c.rcWnd.Height());
    tabs.DrawStrip(*CDC::FromHandle(surface.dc()),
                   CRect(0, 0, c.rcWnd.Width(), c.rcWnd.Height()));
    EXPECT_EQ(kDarkB, surface.Pixel(c.ptPage.x, c.ptPage.y));
    // The selected tab is dark next to the page, lighter away from it.
    const CRect rcItem = tabs.ItemClientRect(tabs.GetItem(1));
    const CPoint ptCentre = rcItem.CenterPoint();
    EXPECT_NE(kDarkB, surface.Pixel(ptCentre.x, ptCentre.y));
    tabs.SelectItem(0, false, true);
    surface.Fill(RGB(0, 0, 0));
    tabs.DrawStrip(*CDC::FromHandle(surface.dc()),
                   CRect(0, 0, c.rcWnd.Width(), c.rcWnd.Height()));
    EXPECT_EQ(kDarkA, surface.Pixel(c.ptPage.x, c.ptPage.y)) << "follows the selection";
  }
}
