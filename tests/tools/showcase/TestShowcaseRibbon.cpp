// The ribbon frame as a person uses it, with real mouse input: the File menu
// shows its commands with their names and large pictures beside the recent
// documents; a style picked in the Quick Styles gallery, in its popup or in
// place, reaches the program, which applies it to the document; the
// in-place gallery scrolls by whole items and never shows half of one; the
// quick access menu shows its caption in the band at its top; a click on the
// File button closes its open menu; a collapsed Styles group opens its
// gallery as tall as the ribbon showed it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseRibbonHelpers.h"
#include "tools/showcase/CShowcaseRibbonBar.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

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
  // The showcase in a look (its first one unless told), the ribbon frame in
  // front.
  bool StartInFront(int nLook = showcase::kStartLook) {
    if (!showcase::InstallLook(nLook) || !Start()) return false;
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

  // The record whose top the in-place gallery's next step down brings to
  // the top of its view: the first one below the view's top.
  static GalleryItem* NextRecordDown(CExtRibbonGalleryWnd& wndGallery) {
    const LONG nTop = wndGallery.GetViewRect().top;
    GalleryItem* pRoot = wndGallery.GetRootItem();
    for (GalleryItem* pGroup = pRoot->GetRelatedItem(GalleryItem::RELATION_FIRST_CHILD); pGroup != NULL;
         pGroup = pGroup->GetRelatedItem(GalleryItem::RELATION_SIBLING, 1)) {
      if (wndGallery.GetItemRect(pGroup).top > nTop) return pGroup;
      for (GalleryItem* pItem = pGroup->GetRelatedItem(GalleryItem::RELATION_FIRST_CHILD); pItem != NULL;
           pItem = pItem->GetRelatedItem(GalleryItem::RELATION_SIBLING, 1))
        if (wndGallery.GetItemRect(pItem).top > nTop) return pItem;
    }
    return NULL;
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

TEST_F(ShowcaseRibbonTest, FileButtonClickedWhileItsMenuShowsClosesTheMenuAndTheNextClickOpensItAgain) {
  // The File button in the frame's caption, and in the tab row of a
  // classic look.
  for (const int nLook : {int(showcase::kStartLook), 0}) {
    SCOPED_TRACE(showcase::Looks()[nLook].pszName);
    ASSERT_TRUE(StartInFront(nLook));
    CExtRibbonButtonFile* pFile = Bar().GetFileButton();
    ASSERT_NE(nullptr, pFile);
    const POINT ptFile = ButtonCenter(Bar(), pFile);
    const auto closed = [] {
      return CExtPopupMenuWnd::GetTrackedMenu() == nullptr && !CExtToolControlBar::g_bButtonMenuOpen;
    };
    // A menu that closed and opened again at once is another menu, so the
    // second step waits for no menu at all.
    StepRunner runner({{"the File menu shows", [] { return ShownGalleryPopup() != nullptr; },
                        [&] { raw::Click(ptFile); }},
                       {"the click on the File button closed the menu", closed, [&] { raw::Click(ptFile); }},
                       {"the next click opened the menu again", [] { return ShownGalleryPopup() != nullptr; },
                        [] { CExtPopupMenuWnd::CancelMenuTracking(); }}},
                      [] { CExtPopupMenuWnd::CancelMenuTracking(); });
    raw::Click(ptFile);
    EXPECT_TRUE(WaitFor([&] { return runner.Done(); }));
    EXPECT_EQ("", runner.Stuck());
    EXPECT_TRUE(WaitFor(closed));
    ASSERT_TRUE(Close());
  }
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

namespace {

// Dark pixels: the text and pictures of gallery items, never the light
// background of a ribbon gallery.
int InkPixels(const testing_support::DibSurface& surface, const CRect& rc) {
  int nInk = 0;
  for (int y = std::max<LONG>(rc.top, 0); y < std::min<LONG>(rc.bottom, surface.height()); ++y)
    for (int x = std::max<LONG>(rc.left, 0); x < std::min<LONG>(rc.right, surface.width()); ++x) {
      const COLORREF clr = surface.Pixel(x, y);
      if (GetRValue(clr) * 30 + GetGValue(clr) * 59 + GetBValue(clr) * 11 < 100 * 100) ++nInk;
    }
  return nInk;
}

}  // namespace

TEST_F(ShowcaseRibbonTest, InplaceGalleryScrollsByWholeItemsAndAStylePickedThereIsApplied) {
  ASSERT_TRUE(StartInFront());
  CExtRibbonButtonGallery* pStyles = FindGalleryButton(Bar(), ID_SC_STYLES);
  ASSERT_NE(nullptr, pStyles);
  CExtRibbonGalleryWnd& wndGallery = *pStyles->GetGalleryWnd();
  ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(wndGallery.GetSafeHwnd()) != FALSE; }));
  ASSERT_TRUE(DocumentHasStyle("Normal"));
  ASSERT_EQ(nullptr, WholeItem(wndGallery, "Emphasis")) << "the strip starts above the style";
  CExtRibbonGalleryInplaceScrollBar& scroll = wndGallery.m_wndInplaceScrollBar;
  const CRect rcDown = scroll.GetButtonRect(1);
  // Steps down by clicks on the bar's down button until the style shows;
  // each click lands a few pixels from the last, so that two are never
  // taken for a double click.
  int nSteps = 0;
  for (; nSteps < 8 && WholeItem(wndGallery, "Emphasis") == nullptr; ++nSteps) {
    SCOPED_TRACE("step " + std::to_string(nSteps + 1));
    GalleryItem* pNext = NextRecordDown(wndGallery);
    ASSERT_NE(nullptr, pNext);
    const std::string sNext = pNext->GetText() != NULL ? pNext->GetText() : "";
    POINT pt = showcase_ribbon::ScreenCenter(scroll.GetSafeHwnd(), rcDown);
    pt.y += nSteps % 2 == 0 ? -3 : 3;
    raw::Click(pt);
    // One step brings the next record's top to the view's top, and there
    // the scrolling stops.
    const bool bAligned = WaitFor([&] {
      return wndGallery.GetItemRect(pNext).top == wndGallery.GetViewRect().top;
    });
    ASSERT_TRUE(bAligned) << "\"" << sNext << "\" at " << wndGallery.GetItemRect(pNext).top << ", the view at "
                          << wndGallery.GetViewRect().top;
    // What the strip shows: every record it cuts at the bottom is left out,
    // and the one at the top shows.
    ::RedrawWindow(wndGallery.GetSafeHwnd(), NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CRect rcWindow;
    wndGallery.GetWindowRect(&rcWindow);
    POINT ptOrigin = {0, 0};
    wndGallery.ClientToScreen(&ptOrigin);
    testing_support::DibSurface surface(rcWindow.Width(), rcWindow.Height());
    testing_support::CaptureScreen(wndGallery.GetSafeHwnd(), surface);
    const CRect rcView = wndGallery.GetViewRect();
    for (GalleryItem* pItem : showcase_ribbon::GalleryItems(wndGallery)) {
      CRect rc = wndGallery.GetItemRect(pItem);
      CRect rcShown;
      if (!rcShown.IntersectRect(rc, rcView)) continue;
      rcShown.OffsetRect(ptOrigin.x - rcWindow.left, ptOrigin.y - rcWindow.top);
      const int nInk = InkPixels(surface, rcShown);
      if (rcShown.Height() == rc.Height())
        EXPECT_GT(nInk, 0) << pItem->GetText() << " is whole and shows";
      else
        EXPECT_EQ(0, nInk) << "half of " << pItem->GetText() << " shows";
    }
  }
  ASSERT_NE(nullptr, WholeItem(wndGallery, "Emphasis")) << "after " << nSteps << " steps";
  ASSERT_TRUE(ClickWholeItem(wndGallery, "Emphasis"));
  EXPECT_TRUE(WaitFor([&] { return DocumentHasStyle("Emphasis"); })) << DocumentHasStyle("Emphasis").message();
}

TEST_F(ShowcaseRibbonTest, QuickAccessMenuShowsItsCaptionInTheBandAtItsTop) {
  // The skinned looks, whose menu border fills the menu's middle too.
  for (const int nLook : {6, 7}) {
    SCOPED_TRACE(showcase::Looks()[nLook].pszName);
    ASSERT_TRUE(StartInFront(nLook));
    CExtBarButton* pExpand = NULL;
    for (int i = 0; i < Bar().CountButtons(); ++i)
      if (Bar().GetButton(i)->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonQuickAccessContentExpand)))
        pExpand = Bar().GetButton(i);
    ASSERT_NE(nullptr, pExpand);
    std::string sCaption;
    int nInk = -1;
    StepRunner runner({{"the quick access menu shows", [] { return showcase_fixtures::ShownMenu() != nullptr; },
                        [&] {
                          CExtPopupMenuWnd* pMenu = showcase_fixtures::ShownMenu();
                          sCaption = static_cast<const char*>(pMenu->GetCaptionText());
                          ::RedrawWindow(pMenu->GetSafeHwnd(), NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
                          CRect rcWindow;
                          pMenu->GetWindowRect(&rcWindow);
                          testing_support::DibSurface surface(rcWindow.Width(), rcWindow.Height());
                          testing_support::CaptureScreen(pMenu->GetSafeHwnd(), surface);
                          // The band the content margins keep for the caption
                          // inside the border.
                          CRect rcContent;
                          pMenu->GetContentRect(rcContent);
                          RECT rcBorders;
                          g_PaintManager.GetManager()->GetMenuBorderMetrics(rcBorders, pMenu);
                          POINT ptOrigin = {0, 0};
                          pMenu->ClientToScreen(&ptOrigin);
                          CRect rcBand(rcContent.left + rcBorders.left, rcContent.top + rcBorders.top,
                                       rcContent.right - rcBorders.right,
                                       rcContent.top + rcBorders.top + pMenu->MeasureCaption().cy);
                          rcBand.OffsetRect(ptOrigin.x - rcWindow.left, ptOrigin.y - rcWindow.top);
                          nInk = InkPixels(surface, rcBand);
                          CExtPopupMenuWnd::CancelMenuTracking();
                        }}},
                      [] { CExtPopupMenuWnd::CancelMenuTracking(); });
    raw::Click(ButtonCenter(Bar(), pExpand));
    EXPECT_TRUE(WaitFor([&] { return runner.Done(); }));
    EXPECT_EQ("", runner.Stuck());
    EXPECT_EQ("Customize Quick Access Toolbar", sCaption);
    // The caption's letters in the text colour of the look's tips.
    EXPECT_GT(nInk, 30) << "the band at the menu's top shows no caption";
    EXPECT_TRUE(WaitFor([] { return CExtPopupMenuWnd::GetTrackedMenu() == nullptr; }));
    ASSERT_TRUE(Close());
  }
}

namespace {

// The Styles group on the bar; null when there is none.
CExtRibbonButtonGroup* StylesGroup(CExtRibbonPage& page) {
  for (int i = 0; i < page.GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = page.GetGroupButtonAt(i);
    if (pGroup != NULL && std::string(pGroup->CaptionText()) == "Styles") return pGroup;
  }
  return NULL;
}

// Rows of records the gallery shows whole in its view.
int WholeRows(CExtRibbonGalleryWnd& wndGallery) {
  const CRect rcView = wndGallery.GetViewRect();
  std::vector<LONG> tops;
  for (GalleryItem* pItem : showcase_ribbon::GalleryItems(wndGallery)) {
    const CRect rc = wndGallery.GetItemRect(pItem);
    CRect rcShown;
    if (!rc.IsRectEmpty() && rcShown.IntersectRect(rc, rcView) && rcShown == rc &&
        std::find(tops.begin(), tops.end(), rc.top) == tops.end())
      tops.push_back(rc.top);
  }
  return int(tops.size());
}

}  // namespace

TEST_F(ShowcaseRibbonTest, CollapsedStylesGroupOpensItsGalleryAsTallAsInTheRibbon) {
  // The start look, another Office 2007 look and a classic one.
  for (const int nLook : {int(showcase::kStartLook), 6, 0}) {
    SCOPED_TRACE(showcase::Looks()[nLook].pszName);
    ASSERT_TRUE(StartInFront(nLook));
    CExtRibbonButtonGallery* pStyles = FindGalleryButton(Bar(), ID_SC_STYLES);
    ASSERT_NE(nullptr, pStyles);
    CExtRibbonGalleryWnd& wndInplace = *pStyles->GetGalleryWnd();
    ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(wndInplace.GetSafeHwnd()) != FALSE; }));
    CRect rcInplace;
    wndInplace.GetWindowRect(&rcInplace);
    const int nInplaceRows = WholeRows(wndInplace);
    ASSERT_GT(nInplaceRows, 0);

    // Narrowed until the group collapses.
    CExtRibbonButtonGroup* pGroup = StylesGroup(Bar());
    ASSERT_NE(nullptr, pGroup);
    CRect rcFrame;
    m_frames.pRibbon->GetWindowRect(&rcFrame);
    for (int cx = rcFrame.Width(); cx > 200 && !pGroup->IsCollapsed(); cx -= 20) {
      showcase_fixtures::SetWidth(m_frames.pRibbon, cx);
      pGroup = StylesGroup(Bar());
      ASSERT_NE(nullptr, pGroup);
    }
    ASSERT_TRUE(pGroup->IsCollapsed());
    ::RedrawWindow(m_hWndRibbon, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);

    raw::Click(ButtonCenter(Bar(), pGroup));
    ASSERT_TRUE(WaitFor([&] {
      CExtRibbonPopupMenuWnd* pPopup = Bar().m_pGroupPopup;
      return pPopup != NULL && ::IsWindowVisible(pPopup->GetSafeHwnd()) && pPopup->IsAnimationFinished();
    }));
    CExtRibbonButtonGallery* pPopupStyles = FindGalleryButton(Bar().m_pGroupPopup->m_page, ID_SC_STYLES);
    ASSERT_NE(nullptr, pPopupStyles);
    CExtRibbonGalleryWnd& wndPopup = *pPopupStyles->GetGalleryWnd();
    EXPECT_TRUE(::IsWindowVisible(wndPopup.GetSafeHwnd()));
    CRect rcPopup;
    wndPopup.GetWindowRect(&rcPopup);
    // The popup lays the gallery out as the ribbon did while there was room.
    EXPECT_EQ(rcInplace.Height(), rcPopup.Height());
    EXPECT_EQ(nInplaceRows, WholeRows(wndPopup));
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(WaitFor([&] { return Bar().m_pGroupPopup == NULL || !::IsWindow(Bar().m_pGroupPopup->GetSafeHwnd()); }));
    ASSERT_TRUE(Close());
  }
}
