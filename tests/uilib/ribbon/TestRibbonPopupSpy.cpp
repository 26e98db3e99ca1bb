// The ribbon popups with real input: a collapsed group's popup closes on
// outside clicks and wheels and a press on its own group button is eaten;
// the gallery popup hands the keyboard between its items and its gallery;
// menus opened from a popup copy of a page close without fading.

#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace input = testing_support::input;
using ribbon_tests::Wheel;
using testing_support::TestWindow;
using testing_support::WaitFor;

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

// Lets the menus' key-repeat guard pass before the next key.
bool WaitKeyRepeatTime() {
  return WaitFor([] {
    const int nSince = int(::GetTickCount()) - CExtPopupMenuWnd::g_nLastKeyClock;
    return nSince < 0 || nSince > CExtPopupMenuWnd::g_nKeyRepeatMinTime;
  });
}

// A gallery page: each gallery gets two groups of three list items, and
// the selections reported are recorded.
class SelectingGalleryPage : public CExtRibbonPage {
 public:
  std::vector<std::string> m_selected;
  void OnInitGalleryContent(CExtRibbonGalleryWnd& wndGallery, CExtRibbonGalleryPopupMenuWnd*,
                            CExtRibbonButtonGallery*) override {
    for (char g = 'a'; g <= 'b'; ++g) {
      Item* pGroup = wndGallery.InsertItem(NULL, (std::string("Group ") + g).c_str());
      for (int i = 0; i < 3; ++i) wndGallery.InsertItem(pGroup, (std::string(1, g) + std::to_string(i)).c_str());
    }
    wndGallery.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_EXPAND, true, false);
  }
  void OnGalleryItemSelected(CExtRibbonGalleryWnd*, CExtRibbonGalleryPopupMenuWnd*, CExtRibbonButtonGallery*,
                             GalleryItem*, GalleryItem* pNew) override {
    if (pNew != NULL) m_selected.push_back(pNew->GetText());
  }
};

// A frame holding a ribbon page with one collapsed group.
class RibbonPopupSpyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "ribbon frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 660, 400)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    // The page sits in a plain window, where no frame layout changes its width.
    m_host.reset(new CWnd);
    ASSERT_TRUE(m_host->CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 580, 300),
                                 m_pFrame, 1));
    m_pPage = new SelectingGalleryPage;
    m_pPage->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pPage->Create("ribbon page", m_host.get(), 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    auto* pGroupNode = new CExtRibbonNodeGroup(2000, 0, NULL, 0, "Arrange");
    m_root.InsertChild(NULL, pGroupNode);
    auto* pTools = new CExtRibbonNodeToolGroup(2010);
    pGroupNode->InsertChild(NULL, pTools);
    for (UINT n = 2011; n <= 2013; ++n) pTools->InsertChild(NULL, new CExtRibbonNodeToolButton(n));
    ASSERT_TRUE(m_pPage->SetButtonsFromNode(&m_root));
    ASSERT_EQ(1, m_pPage->GetGroupButtonCount());
    m_pGroup = m_pPage->GetGroupButtonAt(0);
    // The page's layout collapses the group: it may collapse at level 10,
    // and the page is as wide as the one-button form.
    pGroupNode->SetLayoutParam(11);
    m_pPage->ComputeVisualLevelRange();
    {
      CClientDC dc(m_pPage);
      ASSERT_TRUE(m_pGroup->SetRibbonLayoutParam(10));
      const LONG cxCollapsed = m_pPage->MeasureGroupRow(dc, 0, 0, false).cx;
      m_pPage->SetWindowPos(NULL, 0, 0, cxCollapsed, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_pPage->PlaceButtons();
    ASSERT_TRUE(WaitFor([&] {
      ::SetForegroundWindow(m_pFrame->m_hWnd);
      return ::GetForegroundWindow() == m_pFrame->m_hWnd && !m_pGroup->CalcPaintRect().IsRectEmpty();
    }));
    ASSERT_TRUE(m_pGroup->IsCollapsed());
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  POINT PageToScreen(CPoint pt) const {
    m_pPage->ClientToScreen(&pt);
    return pt;
  }
  POINT GroupCentre() const { return PageToScreen(m_pGroup->CalcPaintRect().CenterPoint()); }
  bool IsPopupOpen() const {
    CExtRibbonPopupMenuWnd* p = m_pPage->m_pGroupPopup;
    return p != NULL && p->GetSafeHwnd() != NULL && ::IsWindowVisible(p->GetSafeHwnd());
  }
  bool IsPopupGone() const {
    return m_pPage->m_pGroupPopup == NULL && !CExtPopupMenuWnd::IsMenuTracking() &&
           (m_pGroup->GetGroupState() & CExtRibbonButtonGroup::STATE_POPUP_OPEN) == 0;
  }
  void OpenPopup() {
    input::Click(GroupCentre());
    ASSERT_TRUE(WaitFor([&] { return IsPopupOpen() && m_pPage->m_pGroupPopup->IsAnimationFinished(); }));
    ASSERT_TRUE(m_pPage->m_pGroupPopup->IsSpyRegistered());
  }
  // Everything posted so far (a button's deferred menu) has run once a
  // message posted now arrives.
  bool FlushPosted() {
    bool bArrived = false;
    const UINT nMarker = ::RegisterWindowMessageA("RibbonPopupSpyTest-Marker");
    TestWindow marker(RECT{0, 0, 10, 10}, [&](HWND, UINT nMsg, WPARAM, LPARAM, LRESULT*) {
      if (nMsg == nMarker) bArrived = true;
      return false;
    }, WS_POPUP);
    ::PostMessageA(marker.hwnd(), nMarker, 0, 0);
    return WaitFor([&] { return bArrived; });
  }

  CExtRibbonNode m_root;
  CFrameWnd* m_pFrame = NULL;
  std::unique_ptr<CWnd> m_host;
  SelectingGalleryPage* m_pPage = NULL;
  CExtRibbonButtonGroup* m_pGroup = NULL;
};

}  // namespace

TEST_F(RibbonPopupSpyTest, OutsideInputClosesTheGroupPopupAndAPressOnItsGroupButtonOpensNothing) {
  TestWindow other(RECT{700, 100, 900, 300});
  other.ShowAndWait();
  ASSERT_TRUE(WaitFor([&] {
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    return ::GetForegroundWindow() == m_pFrame->m_hWnd;
  }));
  const CRect rcGroup = m_pGroup->CalcPaintRect();
  struct Row {
    const char* name;
    std::function<void()> act;
  };
  const Row kRows[] = {
      {"press and release on the group button",
       [&] {
         // Away from the opening click, so that the press is no double click.
         const POINT pt = PageToScreen(CPoint(rcGroup.left + 3, rcGroup.top + 3));
         input::ButtonDown(pt);
         input::ButtonUp(pt);
       }},
      {"press where the opening click was (it may come as a double click)",
       [&] {
         input::ButtonDown(GroupCentre());
         input::ButtonUp(GroupCentre());
       }},
      {"click on the window beside the page",
       [&] {
         CRect rcPage;
         m_pPage->GetClientRect(&rcPage);
         input::Click(PageToScreen(CPoint(rcPage.right + 40, rcGroup.CenterPoint().y)));
       }},
      {"click on another window", [&] { input::Click(POINT{800, 200}); }},
      {"wheel over another window",
       [&] {
         input::MoveTo(POINT{800, 200});
         Wheel(-WHEEL_DELTA);
       }},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(WaitFor([&] {
      ::SetForegroundWindow(m_pFrame->m_hWnd);
      return ::GetForegroundWindow() == m_pFrame->m_hWnd;
    }));
    OpenPopup();
    ASSERT_TRUE(IsPopupOpen());
    row.act();
    EXPECT_TRUE(WaitFor([&] { return IsPopupGone(); }));
    EXPECT_FALSE(CExtHookSpy::AreSpyHooksInstalled()) << "the spy went with the popup";
    // Nothing opened it again, not even the release over the group button.
    ASSERT_TRUE(FlushPosted());
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_FALSE(m_pGroup->IsCheckedOrPressed());
    EXPECT_GT(0, m_pPage->m_nBtnIdxMenuTracking);
  }
  // The group button still opens its popup afterwards.
  OpenPopup();
  EXPECT_TRUE(m_pGroup->IsCheckedOrPressed());
}

TEST_F(RibbonPopupSpyTest, KeysGoToTheGroupPopupAndEscapeClosesIt) {
  OpenPopup();
  CExtRibbonPopupMenuWnd* pPopup = m_pPage->m_pGroupPopup;
  // A key the page has no use for is still the popup's: it stays open.
  ASSERT_TRUE(WaitKeyRepeatTime());
  input::Tap('Q');
  ASSERT_TRUE(FlushPosted());
  EXPECT_TRUE(IsPopupOpen());
  EXPECT_EQ(pPopup, m_pPage->m_pGroupPopup);
  ASSERT_TRUE(WaitKeyRepeatTime());
  input::Tap(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return IsPopupGone(); }));
  EXPECT_FALSE(m_pGroup->IsCheckedOrPressed());
}

TEST_F(RibbonPopupSpyTest, UpAndDownMoveBetweenTheGalleryPopupsItemsAndItsGallery) {
  auto* pPopup = new CExtRibbonGalleryPopupMenuWnd(m_pPage->GetSafeHwnd(), NULL);
  pPopup->m_sizeControl = CSize(180, 90);
  ASSERT_TRUE(pPopup->InitTopLevel(m_pFrame->GetSafeHwnd()));
  ASSERT_TRUE(pPopup->InsertItemDirect(3001, -1, "First"));
  ASSERT_TRUE(pPopup->InsertItemDirect(3002, -1, "Last"));
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  if (!pPopup->TrackAtPoint(0x108900, rcFrame.left + 40, rcFrame.top + 120, NULL, NULL, NULL, NULL, true)) {
    delete pPopup;
    FAIL() << "the gallery popup did not open";
  }
  ASSERT_TRUE(WaitFor([&] { return pPopup->GetSafeHwnd() != NULL && pPopup->IsAnimationFinished(); }));
  CExtRibbonGalleryWnd& gallery = pPopup->m_wndGallery;
  ASSERT_TRUE(gallery.GetSafeHwnd() != NULL);
  ASSERT_EQ(pPopup, CExtPopupMenuWnd::g_TrackingState.GetKeyboardFocusPopup());
  // The selected gallery item's text; empty without one.
  auto selected = [&]() -> std::string {
    for (Item* pGroup = gallery.GetRootItem()->GetRelatedItem(Item::RELATION_FIRST_CHILD); pGroup != NULL;
         pGroup = pGroup->GetRelatedItem(Item::RELATION_SIBLING, 1))
      for (Item* p = pGroup->GetRelatedItem(Item::RELATION_FIRST_CHILD); p != NULL;
           p = p->GetRelatedItem(Item::RELATION_SIBLING, 1))
        if ((p->GetFlags() & Item::FLAG_SELECTED) != 0) return p->GetText();
    return "";
  };
  const bool kItems = false, kGallery = true;
  // No hover moves the current item: the cursor is away from the popup.
  input::MoveTo(POINT{rcFrame.right + 100, rcFrame.bottom + 100});
  // The menu items have the keyboard, the first one current.
  pPopup->m_nGalleryFlags &= BYTE(~CExtRibbonGalleryPopupMenuWnd::GALLERY_HAS_FOCUS);
  pPopup->SetCurrentItem(0, false, true);
  struct Step {
    const char* name;
    WORD vk;
    bool bGalleryFocus;
    INT nCurrentItem;
    const char* selected;  // the gallery's selected item
  };
  const Step kSteps[] = {
      {"up from the first item: the gallery's last item", VK_UP, kGallery, -1, "b2"},
      {"down from the gallery's last item: the first menu item", VK_DOWN, kItems, 0, ""},
      {"down: the items move as in any menu", VK_DOWN, kItems, 1, ""},
      {"down from the last item: the gallery's first item", VK_DOWN, kGallery, -1, "a0"},
      {"down: the gallery moves its selection", VK_DOWN, kGallery, -1, "a1"},
  };
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(WaitKeyRepeatTime());
    input::Tap(step.vk);
    EXPECT_TRUE(WaitFor([&] {
      return ((pPopup->m_nGalleryFlags & CExtRibbonGalleryPopupMenuWnd::GALLERY_HAS_FOCUS) != 0) ==
                 step.bGalleryFocus &&
             pPopup->GetCurrentItemIndex() == step.nCurrentItem && selected() == step.selected;
    })) << "focus in gallery " << ((pPopup->m_nGalleryFlags & 1) != 0) << ", current item "
        << pPopup->GetCurrentItemIndex() << ", selected '" << selected() << "'";
  }
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking()) << "no key closed the popup";
  // Each move into the gallery reported its selection to the page once.
  ASSERT_GE(m_pPage->m_selected.size(), 3u);
  EXPECT_EQ((std::vector<std::string>{"b2", "a0", "a1"}),
            std::vector<std::string>(m_pPage->m_selected.begin(), m_pPage->m_selected.begin() + 3));
}

namespace {

// Knows whether its window faded out before it went.
class FadeWatchedPopup : public CExtPopupMenuWnd {
 public:
  FadeWatchedPopup(bool* pbFaded, bool* pbGone) : m_pbFaded(pbFaded), m_pbGone(pbGone) {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_DESTROY) {
      *m_pbFaded = IsFadingOut();
      *m_pbGone = true;
    }
    return CExtPopupMenuWnd::WindowProc(message, wParam, lParam);
  }

 private:
  bool* m_pbFaded;
  bool* m_pbGone;
};

}  // namespace

TEST_F(RibbonPopupSpyTest, AMenuOfAPopupCopyClosesWithoutFading) {
  if (CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes == NULL) GTEST_SKIP();
  struct Row {
    const char* name;
    BYTE nPageFlags;
    bool bFades;
  };
  const Row kRows[] = {
      {"a main page", 0, true},
      {"a popup copy", CExtRibbonPage::FLAG_POPUP_COPY, false},
      {"a whole-page popup copy", CExtRibbonPage::FLAG_POPUP_COPY | CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT,
       false},
  };
  CExtRibbonPage page;
  ASSERT_TRUE(page.Create("notified page", m_pFrame, 0xE811, WS_CHILD | CBRS_TOP));
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    page.m_nRibbonPageFlags = row.nPageFlags;
    bool bFaded = false, bGone = false;
    auto* pPopup = new FadeWatchedPopup(&bFaded, &bGone);
    ASSERT_TRUE(pPopup->InitTopLevel(m_pFrame->GetSafeHwnd()));
    ASSERT_TRUE(pPopup->InsertItemDirect(3001, -1, "Open"));
    pPopup->SetNotifyMenuClosedHWND(page.GetSafeHwnd());
    const POINT pt = PageToScreen(CPoint(40, 40));
    ASSERT_TRUE(pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT, pt.x, pt.y));
    ASSERT_TRUE(WaitFor([&] { return pPopup->IsAnimationFinished() && ::IsWindowVisible(pPopup->m_hWnd); }));
    ASSERT_TRUE(WaitKeyRepeatTime());
    input::Tap(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return bGone && !CExtPopupMenuWnd::IsMenuTracking(); }));
    EXPECT_EQ(row.bFades, bFaded);
  }
  page.m_nRibbonPageFlags = 0;
  page.DestroyWindow();
}
