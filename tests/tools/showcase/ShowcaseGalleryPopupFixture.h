#pragma once
// The ribbon frame with the Styles gallery's popup opened by a click on the
// in-place gallery's "more" button, and what its scrolling tests compare:
// the gallery's position and the items' band on the screen before and
// after a scroll.

#include <gtest/gtest.h>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseRibbonHelpers.h"
#include "tools/showcase/CShowcaseRibbonBar.h"

namespace showcase_fixtures {

class ShowcaseGalleryPopupTest : public ShowcaseTest {
 protected:
  // A classic look and an Office 2007 look, where the styles exceed the
  // popup by a few pixels and by a few more.
  struct Look {
    const char* pszName;
    int nLook;
  };
  static constexpr Look kLooks[] = {{"Office 2000", 0}, {"Office 2007 R1", 6}};

  // The ribbon frame in the look, its Styles popup shown; m_pPopup and
  // m_pGallery are the popup and its gallery, m_nLimit its scroll limit,
  // m_nBarLeft the left edge of the gallery's bar in its client.
  void OpenStylesPopup(int nLook) {
    ASSERT_TRUE(StartRibbonInFront(nLook));
    CExtRibbonButtonGallery* pStyles =
        showcase_ribbon::FindGalleryButton(m_frames.pRibbon->RibbonBar(), ID_SC_STYLES);
    ASSERT_NE(nullptr, pStyles);
    CExtRibbonGalleryWnd* pInplace = pStyles->GetGalleryWnd();
    ASSERT_TRUE(testing_support::WaitFor([&] { return ::IsWindowVisible(pInplace->GetSafeHwnd()) != FALSE; }));
    CExtRibbonGalleryInplaceScrollBar& scroll = pInplace->m_wndInplaceScrollBar;
    testing_support::input::Click(showcase_ribbon::ScreenCenter(scroll.GetSafeHwnd(), scroll.GetButtonRect(2)));
    ASSERT_TRUE(testing_support::WaitFor([] { return showcase_ribbon::ShownGalleryPopup() != nullptr; }));
    m_pPopup = showcase_ribbon::ShownGalleryPopup();
    m_pGallery = &m_pPopup->m_wndGallery;
    CScrollBar* pBar = m_pGallery->GetScrollBarCtrl(SB_VERT);
    ASSERT_NE(nullptr, pBar) << "the styles are taller than the popup";
    CRect rcBar;
    pBar->GetWindowRect(&rcBar);
    m_pGallery->ScreenToClient(&rcBar);
    m_nBarLeft = rcBar.left;
    m_nLimit = m_pGallery->GetScrollLimitEx(SB_VERT);
    ASSERT_GT(m_nLimit, 0) << "the styles are taller than the popup";
  }
  void CloseAll() {
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(testing_support::WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    ASSERT_TRUE(Close());
  }
  // The popup's gallery and its bar have painted all they were asked to.
  bool IsGalleryPainted() {
    CExtRibbonGalleryPopupMenuWnd* pPopup = showcase_ribbon::ShownGalleryPopup();
    return pPopup != nullptr && !::GetUpdateRect(pPopup->m_wndGallery.GetSafeHwnd(), NULL, FALSE) &&
           !::GetUpdateRect(pPopup->m_wndGallery.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd(), NULL, FALSE);
  }
  int Pos() { return m_pGallery->GetScrollPosEx(SB_VERT, false); }
  void Capture(testing_support::DibSurface& surface) {
    testing_support::CaptureScreen(m_pGallery->GetSafeHwnd(), surface);
  }
  // The pixels of the items' band (left of the bar, above nBandBottom) where
  // the screen after a scroll by dy differs from the screen before it moved
  // by dy.
  int DifferAfterScrollBy(const testing_support::DibSurface& before, const testing_support::DibSurface& after,
                          int dy, int nBandBottom) {
    int nDiffer = 0;
    for (int y = 0; y + dy < nBandBottom && y < nBandBottom; ++y)
      for (int x = 0; x < m_nBarLeft; ++x)
        if (y + dy >= 0 && after.Pixel(x, y) != before.Pixel(x, y + dy)) ++nDiffer;
    return nDiffer;
  }

  CExtRibbonGalleryPopupMenuWnd* m_pPopup = nullptr;
  CExtRibbonGalleryWnd* m_pGallery = nullptr;
  int m_nBarLeft = 0, m_nLimit = 0;
};

}  // namespace showcase_fixtures
