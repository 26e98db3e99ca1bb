// The Styles gallery popup's scroll bar used by real input as a person uses
// it: a click on an arrow moves the items by a line step (the styles are a
// little taller than the popup, so one step reaches an end), the thumb
// dragged to the end of its track moves them to the end, the screen shows
// the items moved and the popup stays open. In a classic look and an
// Office 2007 look.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/TestScript.h"
#include "tests/tools/showcase/ShowcaseGalleryPopupFixture.h"

using showcase_fixtures::ShowcaseGalleryPopupTest;
using showcase_ribbon::ShownGalleryPopup;
using testing_support::DibSurface;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

class ShowcaseRibbonGalleryBarTest : public ShowcaseGalleryPopupTest {
 protected:
  CExtScrollBar& Bar() { return *static_cast<CExtScrollBar*>(m_pGallery->GetScrollBarCtrl(SB_VERT)); }
  CExtPaintManager::PAINTSCROLLBARDATA Layout() { return CExtPaintManager::PAINTSCROLLBARDATA(&Bar()); }
  POINT OnScreen(const CPoint& ptInBar) {
    POINT pt = ptInBar;
    Bar().ClientToScreen(&pt);
    return pt;
  }
  bool IsPressed() { return (Bar().m_nStateFlags & CExtScrollBar::STATE_PRESSED) != 0; }
  // The bar's press ended and it and the gallery painted what followed.
  bool IsSettled() {
    return !IsPressed() &&
           IsGalleryPainted();
  }
  // Checks the screen after the gallery moved from nFrom to where it is.
  void ExpectItemsMoved(const DibSurface& before, int nFrom) {
    CRect rcClient;
    m_pGallery->GetClientRect(&rcClient);
    DibSurface after(rcClient.Width(), rcClient.Height());
    Capture(after);
    const int dy = Pos() - nFrom;
    EXPECT_EQ(0, DifferAfterScrollBy(before, after, dy, rcClient.Height()))
        << "the screen shows the items moved by " << dy;
    EXPECT_GT(DifferAfterScrollBy(before, after, 0, rcClient.Height()), 0) << "the items moved on the screen";
  }
};

}  // namespace

TEST_F(ShowcaseRibbonGalleryBarTest, ArrowClicksAndTheThumbScrollThePopupsItems) {
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.pszName);
    OpenStylesPopup(look.nLook);
    if (HasFatalFailure()) return;
    const int nLimit = m_nLimit;
    const int nLine = std::min<int>(nLimit, m_pGallery->GetScrollLineSize(1).cy);
    ASSERT_GT(nLine, 1) << "a line step is more than a pixel";
    CRect rcClient;
    m_pGallery->GetClientRect(&rcClient);
    DibSurface before(rcClient.Width(), rcClient.Height());

    const auto clickArrow = [&](bool bDown, int nExpectedPos, const char* pszWhat) {
      SCOPED_TRACE(pszWhat);
      const CRect rcArrow = bDown ? Layout().m_rcButtonSecond : Layout().m_rcButtonFirst;
      input::MoveTo(OnScreen(rcArrow.CenterPoint()));
      ASSERT_TRUE(WaitFor([&] { return IsGalleryPainted(); }));
      const int nFrom = Pos();
      Capture(before);
      const POINT pt = OnScreen(rcArrow.CenterPoint());
      // The press runs the bar's own loop: the release is queued from inside it.
      testing_support::Script click({
          [&] { testing_support::RawMouse(pt, MOUSEEVENTF_LEFTDOWN); return true; },
          [&] { return IsPressed(); },
          [&] { testing_support::RawMouse(pt, MOUSEEVENTF_LEFTUP); return true; },
      });
      EXPECT_TRUE(click.Pump([&] { return Pos() == nExpectedPos && IsSettled(); }))
          << "at " << Pos() << ", " << nExpectedPos << " expected";
      EXPECT_EQ(m_pPopup, ShownGalleryPopup()) << "the popup stays open";
      EXPECT_EQ(nExpectedPos, Bar().GetScrollPos()) << "the bar shows where the gallery stands";
      ExpectItemsMoved(before, nFrom);
    };
    clickArrow(true, nLine, "the down arrow");
    clickArrow(false, 0, "the up arrow");

    // The thumb dragged down by its free track reaches the end while the
    // button is still held: the items follow the drag.
    {
      SCOPED_TRACE("the thumb");
      const CExtPaintManager::PAINTSCROLLBARDATA data = Layout();
      ASSERT_FALSE(data.m_rcThumb.IsRectEmpty());
      const CPoint ptThumb = data.m_rcThumb.CenterPoint();
      const int nFree = data.m_rcTrack.Height() - data.m_rcThumb.Height();
      input::MoveTo(OnScreen(ptThumb));
      ASSERT_TRUE(WaitFor([&] { return IsGalleryPainted(); }));
      Capture(before);
      const POINT ptEnd = OnScreen(CPoint(ptThumb.x, ptThumb.y + nFree + 4));
      bool bMovedWhileHeld = false;
      testing_support::Script drag({
          [&] { testing_support::RawMouse(OnScreen(ptThumb), MOUSEEVENTF_LEFTDOWN); return true; },
          [&] { return IsPressed(); },
          [&] { testing_support::RawMouse(OnScreen(CPoint(ptThumb.x, ptThumb.y + nFree / 2)), 0); return true; },
          [&] { testing_support::RawMouse(ptEnd, 0); return true; },
          [&] { return bMovedWhileHeld = Pos() == nLimit && IsPressed() && IsGalleryPainted(); },
          [&] { testing_support::RawMouse(ptEnd, MOUSEEVENTF_LEFTUP); return true; },
      });
      EXPECT_TRUE(drag.Pump([&] { return IsSettled(); })) << "at " << Pos() << " after step " << drag.StepIndex();
      EXPECT_TRUE(bMovedWhileHeld) << "the items follow the thumb while the button is held";
      EXPECT_EQ(nLimit, Pos());
      EXPECT_EQ(m_pPopup, ShownGalleryPopup()) << "the popup stays open";
      ExpectItemsMoved(before, 0);
    }
    CloseAll();
  }
}
