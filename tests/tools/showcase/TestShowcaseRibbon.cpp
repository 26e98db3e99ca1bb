// The ribbon frame as a person uses it, with real mouse input: the File menu
// shows its commands with their names and large pictures beside the recent
// documents; a style picked in the Quick Styles gallery, in its popup or in
// place, reaches the program, which applies it to the document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseRibbonHelpers.h"
#include "tools/showcase/CShowcaseRibbonBar.h"

using customize_fixtures::StepRunner;
using showcase_fixtures::ShowcaseTest;
using showcase_ribbon::BringToFront;
using showcase_ribbon::ButtonCenter;
using showcase_ribbon::DocumentFont;
using showcase_ribbon::FindGalleryButton;
using showcase_ribbon::GalleryItem;
using showcase_ribbon::ItemTexts;
using showcase_ribbon::ShownGalleryPopup;
using showcase_ribbon::WholeItem;
using testing_support::WaitFor;
namespace raw = customize_fixtures::raw;

namespace {

class ShowcaseRibbonTest : public ShowcaseTest {
 protected:
  // The showcase in its first look, the ribbon frame in front.
  bool StartInFront() {
    if (!showcase::InstallLook(showcase::kStartLook) || !Start()) return false;
    return WaitFor([&] { return ::IsWindowVisible(m_hWndRibbon) != FALSE; }) && BringToFront(m_hWndRibbon);
  }
  CShowcaseRibbonBar& Bar() { return m_frames.pRibbon->RibbonBar(); }

  // The style the frame applied last has the name, and the document's font
  // shows it.
  ::testing::AssertionResult DocumentHasStyle(const char* pszName) {
    const CShowcaseRibbonBar::DocumentStyle* pStyle = NULL;
    for (int i = 0; i < CShowcaseRibbonBar::StyleCount(); ++i)
      if (std::string(CShowcaseRibbonBar::Styles()[i].pszName) == pszName) pStyle = &CShowcaseRibbonBar::Styles()[i];
    if (pStyle == NULL) return ::testing::AssertionFailure() << "no style " << pszName;
    const LOGFONT lf = DocumentFont(m_frames.pRibbon->Document());
    const CString& sApplied = m_frames.pRibbon->StyleName();
    if (sApplied != pszName || lf.lfWeight != pStyle->nWeight || (lf.lfItalic != 0) != pStyle->bItalic)
      return ::testing::AssertionFailure() << "applied \"" << static_cast<const char*>(sApplied) << "\", font weight "
                                           << lf.lfWeight << (lf.lfItalic ? " italic" : "");
    return ::testing::AssertionSuccess();
  }

  // The popup's gallery shows the item whole; then it is clicked.
  bool ClickWholeItem(CExtRibbonGalleryWnd& wndGallery, const char* pszText) {
    GalleryItem* pItem = WholeItem(wndGallery, pszText);
    if (pItem == NULL) return false;
    raw::Click(showcase_ribbon::ItemCenter(wndGallery, pItem));
    return true;
  }
};

std::string WithoutAccessKey(CString s) {
  s.Remove('&');
  return static_cast<const char*>(s);
}

}  // namespace

TEST_F(ShowcaseRibbonTest, FileMenuShowsItsCommandsWithNamesAndLargePicturesBesideTheRecentDocuments) {
  ASSERT_TRUE(StartInFront());
  CExtRibbonButtonFile* pFile = Bar().GetFileButton();
  ASSERT_NE(nullptr, pFile);
  const struct {
    UINT nCmdID;
    const char* pszText;
  } kItems[] = {{ID_SC_NEW, "New"}, {ID_SC_OPEN, "Open..."}, {ID_SC_SAVE, "Save"}, {ID_SC_PRINT, "Print..."}};
  struct Seen {
    std::string sText;
    CSize sizeIcon;
  } seen[4];
  std::vector<std::string> panel;
  bool bPanelShown = false;
  StepRunner runner({{"the File menu shows", [] { return ShownGalleryPopup() != nullptr; },
                      [&] {
                        CExtRibbonGalleryPopupMenuWnd* pMenu = ShownGalleryPopup();
                        for (int i = 0; i < 4; ++i) {
                          const INT nIndex = pMenu->FindItemByCmdID(kItems[i].nCmdID);
                          if (nIndex < 0) continue;
                          seen[i].sText = WithoutAccessKey(pMenu->GetItemText(nIndex));
                          seen[i].sizeIcon = pMenu->GetItemIcon(nIndex).GetSize();
                        }
                        panel = ItemTexts(pMenu->m_wndGallery);
                        bPanelShown = ::IsWindowVisible(pMenu->m_wndGallery.GetSafeHwnd()) != FALSE;
                        CExtPopupMenuWnd::CancelMenuTracking();
                      }}},
                    [] { CExtPopupMenuWnd::CancelMenuTracking(); });
  raw::Click(ButtonCenter(Bar(), pFile));
  EXPECT_TRUE(WaitFor([&] { return runner.Done(); }));
  EXPECT_EQ("", runner.Stuck());
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(kItems[i].pszText);
    EXPECT_EQ(kItems[i].pszText, seen[i].sText);
    EXPECT_EQ(CSize(32, 32), seen[i].sizeIcon) << "the command's large picture";
  }
  // The panel holds what the program gave it for the File menu, not the
  // styles of the other gallery.
  const std::vector<std::string> recent(CShowcaseRibbonBar::RecentDocuments(),
                                        CShowcaseRibbonBar::RecentDocuments() + CShowcaseRibbonBar::RecentDocumentCount());
  EXPECT_EQ(recent, panel);
  EXPECT_TRUE(bPanelShown);
  EXPECT_TRUE(WaitFor([] { return CExtPopupMenuWnd::GetTrackedMenu() == nullptr; }));
}

TEST_F(ShowcaseRibbonTest, StylePickedInTheGalleryPopupIsAppliedToTheDocument) {
  ASSERT_TRUE(StartInFront());
  CExtRibbonButtonGallery* pStyles = FindGalleryButton(Bar(), ID_SC_STYLES);
  ASSERT_NE(nullptr, pStyles);
  CExtRibbonGalleryWnd* pInplace = pStyles->GetGalleryWnd();
  ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(pInplace->GetSafeHwnd()) != FALSE; }));
  ASSERT_TRUE(DocumentHasStyle("Normal"));
  // The in-place gallery's menu button (the lowest of its three) opens the
  // popup over it; there a style of the second group is picked.
  CExtRibbonGalleryInplaceScrollBar& scroll = pInplace->m_wndInplaceScrollBar;
  const POINT ptMenu = showcase_ribbon::ScreenCenter(scroll.GetSafeHwnd(), scroll.GetButtonRect(2));
  bool bClicked = false;
  StepRunner runner({{"the gallery popup shows the style",
                      [] { return ShownGalleryPopup() != nullptr && WholeItem(ShownGalleryPopup()->m_wndGallery, "Heading 1"); },
                      [&] { bClicked = ClickWholeItem(ShownGalleryPopup()->m_wndGallery, "Heading 1"); }}},
                    [] { CExtPopupMenuWnd::CancelMenuTracking(); });
  raw::Click(ptMenu);
  EXPECT_TRUE(WaitFor([&] { return runner.Done(); }));
  EXPECT_EQ("", runner.Stuck());
  EXPECT_TRUE(bClicked);
  // The pick closes the popup and restyles the document.
  EXPECT_TRUE(WaitFor([] { return CExtPopupMenuWnd::GetTrackedMenu() == nullptr; }));
  EXPECT_TRUE(WaitFor([&] { return DocumentHasStyle("Heading 1"); })) << DocumentHasStyle("Heading 1").message();
}
