// Popup menu placement inside the monitor's work area: opening up and left
// of a point, flipping above a button and to the other side of an item,
// scrolling when too tall, right-to-left alignment, and the joint with a
// button.

#include <gtest/gtest.h>

#include "tests/uilib/menus/MenuFixtures.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

using menu_test::PlacedPopup;
using menu_test::RtlModePin;

namespace {

CRect WorkArea() {
  CExtPaintManager::MONITOR_AREAS_t areas;
  CExtPaintManager::GetMonitorInfoForPoint(areas, CPoint(0, 0));
  return areas.m_rcWorkArea;
}

void Fill(CExtPopupMenuWnd& popup, int nItems) {
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  for (int i = 0; i < nItems; ++i) ASSERT_TRUE(popup.InsertItemDirect(300 + i, -1, "Item"));
}

}  // namespace

TEST(PopupMenuPlacement, ContextMenuNearTheCornerOpensUpAndLeft) {
  const CRect rcA = WorkArea();
  PlacedPopup popup;
  Fill(popup, 4);
  const CPoint pt(rcA.right - 3, rcA.bottom - 3);
  popup.PlaceAt(pt, 0);
  CRect rc;
  popup.CalcWindowPlacement(rc);
  EXPECT_EQ(pt.x, rc.right);
  EXPECT_EQ(pt.y, rc.bottom);
  EXPECT_EQ(popup.CalcWindowSize(), rc.Size());
  EXPECT_FALSE(popup.IsScrollMode());
  EXPECT_EQ(CRect(0, 0, rc.Width() - popup.GetShadowSize(), rc.Height() - popup.GetShadowSize()),
            popup.Content());
}

TEST(PopupMenuPlacement, MenuBelowAButtonWithoutRoomOpensAbove) {
  const CRect rcA = WorkArea();
  PlacedPopup popup;
  Fill(popup, 6);
  const CRect rcButton(200, rcA.bottom - 30, 260, rcA.bottom - 10);
  popup.PlaceAt(CPoint(rcButton.left, rcButton.bottom), 4, &rcButton);
  CRect rc;
  popup.CalcWindowPlacement(rc);
  EXPECT_EQ(6u, popup.TrackFlags() & CExtPopupMenuWnd::TMF_ALIGN_MASK);
  EXPECT_EQ(rcButton.top, rc.bottom);
  EXPECT_EQ(rcButton.left, rc.left);
  EXPECT_GE(rc.top, rcA.top);

  // With room below it stays below the button.
  const CRect rcHigh(200, rcA.top + 20, 260, rcA.top + 40);
  popup.PlaceAt(CPoint(rcHigh.left, rcHigh.bottom), 4, &rcHigh);
  popup.CalcWindowPlacement(rc);
  EXPECT_EQ(4u, popup.TrackFlags() & CExtPopupMenuWnd::TMF_ALIGN_MASK);
  EXPECT_EQ(rcHigh.bottom, rc.top);
}

TEST(PopupMenuPlacement, SubMenuFlipsToTheOtherSideOfItsItem) {
  const CRect rcA = WorkArea();
  PlacedPopup top;
  Fill(top, 1);
  PlacedPopup* pSub = new PlacedPopup;
  pSub->InsertItemDirect(400, -1, "Child item");
  ASSERT_TRUE(top.InsertSubMenu(pSub, -1, "Sub"));
  ASSERT_FALSE(pSub->IsTopLevel());
  const CSize size = pSub->CalcWindowSize();

  // At the right edge it opens on the left of its item.
  const CRect rcRightItem(rcA.right - 150, 100, rcA.right - 10, 120);
  pSub->PlaceAt(CPoint(rcRightItem.right, rcRightItem.top), 0, &rcRightItem);
  CRect rc;
  pSub->CalcWindowPlacement(rc);
  EXPECT_EQ(rcRightItem.left, rc.right);
  EXPECT_EQ(size.cx, rc.Width());

  // At the left edge, on its right.
  const CRect rcLeftItem(rcA.left + 10, 100, rcA.left + 150, 120);
  pSub->PlaceAt(CPoint(rcLeftItem.left - size.cx, rcLeftItem.top), 0, &rcLeftItem);
  pSub->CalcWindowPlacement(rc);
  EXPECT_EQ(rcLeftItem.right, rc.left);

  // At the bottom edge it opens upward, its items ending level with the
  // item's bottom (the window below by its shadow and top margin).
  ASSERT_TRUE(pSub->InsertItemDirect(401, -1, "Second"));
  ASSERT_TRUE(pSub->InsertItemDirect(402, -1, "Third"));
  const CRect rcLowItem(200, rcA.bottom - 50, 340, rcA.bottom - 30);
  ASSERT_GT(pSub->CalcWindowSize().cy, 50) << "too tall to open downward";
  pSub->PlaceAt(CPoint(rcLowItem.right, rcLowItem.top), 0, &rcLowItem);
  pSub->CalcWindowPlacement(rc);
  RECT rcM;
  pSub->GetContentMargins(rcM);
  EXPECT_EQ(rcLowItem.bottom + pSub->GetShadowSize() + rcM.top, rc.bottom);
  EXPECT_EQ(rcLowItem.right, rc.left);
}

TEST(PopupMenuPlacement, MenuTallerThanTheAreaIsCutAndScrolls) {
  const CRect rcA = WorkArea();
  PlacedPopup popup;
  Fill(popup, 200);
  popup.PlaceAt(CPoint(100, 100), 0);
  CRect rc;
  popup.CalcWindowPlacement(rc);
  EXPECT_TRUE(popup.IsScrollMode());
  EXPECT_EQ(rcA.top, rc.top);
  EXPECT_EQ(rcA.bottom, rc.bottom);
  // Scroll buttons show; the lowest scroll position shows the last item.
  popup.RecalcClientLayout();
  RECT rcUp, rcDown;
  popup.GetItemRect(CExtPopupMenuWnd::AREA_SCROLL_UP, rcUp);
  popup.GetItemRect(CExtPopupMenuWnd::AREA_SCROLL_DOWN, rcDown);
  EXPECT_FALSE(::IsRectEmpty(&rcUp));
  EXPECT_FALSE(::IsRectEmpty(&rcDown));
  EXPECT_LT(rcUp.bottom, rcDown.top);
  const INT nLowest = popup.GetNegativeNonItemHeight();
  EXPECT_LT(nLowest, 0);
  popup.SetScrollPosition(nLowest);
  popup.RecalcItemsLayout();
  RECT rcLast;
  popup.GetItemRect(popup.GetItemCount() - 1, rcLast);
  RECT rcM;
  popup.GetContentMargins(rcM);
  EXPECT_LE(rcLast.bottom, popup.Content().bottom - rcM.bottom + 1);
  EXPECT_GE(rcLast.bottom, popup.Content().bottom - rcM.bottom - 2);
}

// A scroll button is shown only while there is something to scroll to, and
// the mouse finds the item beneath a button that is not shown.
TEST(PopupMenuPlacement, ScrollButtonsTakeTheMouseOnlyWhileTheyShow) {
  PlacedPopup popup;
  Fill(popup, 200);
  popup.PlaceAt(CPoint(100, 100), 0);
  CRect rc;
  popup.CalcWindowPlacement(rc);
  ASSERT_TRUE(popup.IsScrollMode());
  popup.RecalcClientLayout();
  RECT rcUp, rcDown;
  popup.GetItemRect(CExtPopupMenuWnd::AREA_SCROLL_UP, rcUp);
  popup.GetItemRect(CExtPopupMenuWnd::AREA_SCROLL_DOWN, rcDown);
  const CPoint ptUp(rcUp.left + 5, rcUp.top + 1), ptDown(rcDown.left + 5, rcDown.bottom - 2);
  const INT nLowest = popup.GetNegativeNonItemHeight();
  const INT nLast = popup.GetItemCount() - 1;
  const struct {
    INT nScrollPos;
    INT nAtUp, nAtDown;  // what the mouse finds over each button
  } kRows[] = {
      {0, 0, CExtPopupMenuWnd::AREA_SCROLL_DOWN},
      {-20, CExtPopupMenuWnd::AREA_SCROLL_UP, CExtPopupMenuWnd::AREA_SCROLL_DOWN},
      {nLowest, CExtPopupMenuWnd::AREA_SCROLL_UP, nLast},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.nScrollPos);
    popup.SetScrollPosition(row.nScrollPos);
    popup.RecalcItemsLayout();
    EXPECT_EQ(row.nAtUp, popup.ItemFromPoint(ptUp));
    EXPECT_EQ(row.nAtDown, popup.ItemFromPoint(ptDown));
  }
}

// A popup tracked again starts at the top: the item rectangles it kept
// from the last time it was scrolled go with the scroll position.
TEST(PopupMenuPlacement, TrackingAgainForgetsTheScrolledItemRectangles) {
  PlacedPopup popup;
  Fill(popup, 200);
  popup.PlaceAt(CPoint(100, 100), 0);
  CRect rc;
  popup.CalcWindowPlacement(rc);
  ASSERT_TRUE(popup.IsScrollMode());
  CRect rcTop;
  popup.GetItemRect(0, rcTop);
  popup.SetScrollPosition(-40);
  popup.RecalcItemsLayout();
  CRect rcScrolled;
  popup.GetItemRect(0, rcScrolled);
  ASSERT_EQ(rcTop.top - 40, rcScrolled.top);

  popup.ResetTrackingState();
  EXPECT_EQ(0, popup.GetScrollPos());
  CRect rcAgain;
  popup.GetItemRect(0, rcAgain);
  EXPECT_EQ(rcTop, rcAgain);
}

TEST(PopupMenuPlacement, RightToLeftMenuAlignsWithTheButtonsRightEdge) {
  RtlModePin rtl(1);
  PlacedPopup popup;
  Fill(popup, 3);
  const CRect rcButton(300, 200, 360, 220);
  popup.PlaceAt(CPoint(rcButton.left, rcButton.bottom), 4, &rcButton);
  CRect rc;
  popup.CalcWindowPlacement(rc);
  EXPECT_EQ(rcButton.right, rc.right - popup.GetShadowSize());
  EXPECT_EQ(rcButton.bottom, rc.top);
}

TEST(PopupMenuPlacement, JoinedMenuCoversItsButton) {
  PlacedPopup popup;
  Fill(popup, 3);
  const CRect rcButton(300, 200, 360, 220);
  popup.PlaceAt(CPoint(rcButton.left, rcButton.bottom), 4, &rcButton, true);
  CRect rc;
  popup.CalcWindowPlacement(rc);
  ASSERT_TRUE(popup.IsExcludeAreaJoined());
  EXPECT_EQ(1, popup.GetJointSide()) << "below the button";
  EXPECT_EQ(rcButton.top, rc.top) << "the window spans the button";
  EXPECT_EQ(rcButton.left, rc.left);
  ASSERT_NE(nullptr, popup.Region());
  // The region holds the button and the menu, which overlaps the button by
  // one pixel, and nothing beside the button.
  const HRGN hRgn = popup.Region();
  EXPECT_TRUE(::PtInRegion(hRgn, 5, 5));
  EXPECT_TRUE(::PtInRegion(hRgn, 5, rcButton.Height() - 1));
  EXPECT_TRUE(::PtInRegion(hRgn, rc.Width() - 5, rcButton.Height() + 5));
  if (rc.Width() > rcButton.Width() + 5) {
    EXPECT_FALSE(::PtInRegion(hRgn, rcButton.Width() + 3, 5));
  }
  EXPECT_EQ(rcButton.Height() - 1, popup.Content().top);
}
