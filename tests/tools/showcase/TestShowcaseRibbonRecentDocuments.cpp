// The File menu's recent documents, picked as a person picks them: the
// document under the pointer lights up and a click opens it; the arrow keys
// move from the menu's commands into the list and Enter opens the document
// chosen there. Either way the menu closes and the frame says which
// document it opens.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseRibbonHelpers.h"
#include "tools/showcase/CShowcaseRibbonBar.h"

using showcase_fixtures::ShowcaseTest;
using showcase_ribbon::BringToFront;
using showcase_ribbon::ButtonCenter;
using showcase_ribbon::GalleryItem;
using showcase_ribbon::ShownGalleryPopup;
using showcase_ribbon::WholeItem;
using testing_support::WaitFor;
namespace raw = customize_fixtures::raw;

namespace {

std::string Text(const GalleryItem* pItem) {
  return pItem != NULL && pItem->GetText() != NULL ? pItem->GetText() : "";
}

// The list item the keys have selected; null when none.
GalleryItem* SelectedItem(CExtRibbonGalleryWnd& wndGallery) {
  for (GalleryItem* pItem : showcase_ribbon::GalleryItems(wndGallery))
    if ((pItem->GetFlags() & GalleryItem::FLAG_SELECTED) != 0) return pItem;
  return NULL;
}

class ShowcaseRecentDocumentsTest : public ShowcaseTest {
 protected:
  void SetUp() override {
    ShowcaseTest::SetUp();
    ASSERT_TRUE(showcase::InstallLook(showcase::kStartLook));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(m_hWndRibbon) != FALSE; }));
    ASSERT_TRUE(BringToFront(m_hWndRibbon));
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    ShowcaseTest::TearDown();
  }
  CShowcaseRibbonBar& Bar() { return m_frames.pRibbon->RibbonBar(); }

  // Opens the File menu by a click on the File button; its panel shows.
  CExtRibbonGalleryWnd* OpenFileMenu() {
    CExtRibbonButtonFile* pFile = Bar().GetFileButton();
    if (pFile == NULL) return NULL;
    raw::Click(ButtonCenter(Bar(), pFile));
    if (!WaitFor([] { return ShownGalleryPopup() != nullptr; })) return NULL;
    CExtRibbonGalleryWnd& wndGallery = ShownGalleryPopup()->m_wndGallery;
    return ::IsWindowVisible(wndGallery.GetSafeHwnd()) ? &wndGallery : NULL;
  }

  // The frame opened the document and the menu is gone.
  ::testing::AssertionResult Opened(const char* pszDocument) {
    const std::string sExpected = std::string("Opening ") + pszDocument + " ...";
    CString sText;
    const bool bOpened = WaitFor([&] {
      m_frames.pRibbon->Document().GetWindowText(sText);
      return std::string(sText) == sExpected;
    });
    if (!bOpened)
      return ::testing::AssertionFailure() << "the document says \"" << static_cast<const char*>(sText) << "\"";
    if (!WaitFor([] { return CExtPopupMenuWnd::GetTrackedMenu() == nullptr; }))
      return ::testing::AssertionFailure() << "the File menu stays";
    return ::testing::AssertionSuccess();
  }
};

}  // namespace

TEST_F(ShowcaseRecentDocumentsTest, RecentDocumentUnderThePointerLightsUpAndAClickOpensIt) {
  CExtRibbonGalleryWnd* pGallery = OpenFileMenu();
  ASSERT_NE(nullptr, pGallery);
  // The pointer goes over one document, then another: each lights up while
  // the pointer is on it.
  for (const char* pszDocument : {"Budget 2026.txt", "Meeting Notes.txt"}) {
    SCOPED_TRACE(pszDocument);
    GalleryItem* pItem = WholeItem(*pGallery, pszDocument);
    ASSERT_NE(nullptr, pItem);
    raw::MoveTo(showcase_ribbon::ItemCenter(*pGallery, pItem));
    EXPECT_TRUE(WaitFor([&] { return (pItem->GetFlags() & GalleryItem::FLAG_HOT) != 0; }))
        << "the document under the pointer is not lit";
  }
  GalleryItem* pItem = WholeItem(*pGallery, "Meeting Notes.txt");
  ASSERT_NE(nullptr, pItem);
  raw::Click(showcase_ribbon::ItemCenter(*pGallery, pItem));
  EXPECT_TRUE(Opened("Meeting Notes.txt"));
}

TEST_F(ShowcaseRecentDocumentsTest, ArrowKeysReachTheRecentDocumentsAndEnterOpensTheChosenOne) {
  CExtRibbonGalleryWnd* pGallery = OpenFileMenu();
  ASSERT_NE(nullptr, pGallery);
  CExtPopupMenuWnd* pMenu = ShownGalleryPopup();
  ASSERT_NE(nullptr, pMenu);
  // Down walks the menu's commands; past the last one it enters the list
  // of documents at its first.
  const std::string sFirst = CShowcaseRibbonBar::RecentDocuments()[0];
  for (int nPresses = 0; nPresses < 8 && Text(SelectedItem(*pGallery)) != sFirst; ++nPresses) {
    const auto state = [&] { return std::make_pair(pMenu->GetCurrentItemIndex(), SelectedItem(*pGallery)); };
    const auto before = state();
    raw::Tap(VK_DOWN);
    ASSERT_TRUE(WaitFor([&] { return state() != before; })) << "Down moved nothing after " << nPresses << " presses";
  }
  ASSERT_EQ(sFirst, Text(SelectedItem(*pGallery)));
  // Down moves on in the list; Enter opens the document chosen.
  const std::string sSecond = CShowcaseRibbonBar::RecentDocuments()[1];
  raw::Tap(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return Text(SelectedItem(*pGallery)) == sSecond; }))
      << "selected: " << Text(SelectedItem(*pGallery));
  raw::Tap(VK_RETURN);
  EXPECT_TRUE(Opened(sSecond.c_str()));
}
