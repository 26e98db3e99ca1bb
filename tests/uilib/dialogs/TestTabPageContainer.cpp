// Tab page containers: pages shown one at a time, their ids, removal,
// Ctrl+PageDown/PageUp from inside a page, disabled pages, reordering by
// dragging, the strip hiding without pages, and the notebook container's
// page background.

#include "uilib/dialogs/CExtTabPageContainerWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/RefuseWindowCreation.h"
#include "tests/uilib/dialogs/TabTestSupport.h"
#include "uilib/painters/CExtPaintManagerRecords.h"

using dialog_tests::WaitFor;
using tab_tests::ClassicLook;
using tab_tests::Host;

namespace {

class TabPageContainerTest : public ::testing::Test {
 protected:
  ClassicLook m_look;
  Host m_host;
  std::vector<HWND> m_pages;

  // A page: an edit window (it takes the focus and keeps its keys) made
  // as a child of the host, to be moved into the container.
  HWND MakePage(const char* pszText) {
    HWND hWnd = ::CreateWindowExA(0, "EDIT", pszText, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0,
                                  50, 20, m_host.hwnd(), NULL, NULL, NULL);
    m_pages.push_back(hWnd);
    return hWnd;
  }
  void Create(CExtTabPageContainerWnd& container) {
    ASSERT_TRUE(container.Create(m_host.wnd(), CRect(10, 10, 410, 310), 1000));
    ASSERT_NE(nullptr, container.GetTabStrip());
  }
  // Page texts in tab order, the selected one marked with *.
  static std::string Pages(CExtTabPageContainerWnd& container) {
    std::string s;
    for (INT i = 0; i < container.GetPageCount(); ++i) {
      char sz[32] = "";
      ::GetWindowTextA(container.GetPageHwnd(i), sz, sizeof sz);
      s += sz;
      if (i == container.GetSelectedPageIndex()) s += "*";
      s += " ";
    }
    return s;
  }
  // Which pages are visible, and whether each has id 257 + its index.
  static std::string Shown(CExtTabPageContainerWnd& container) {
    std::string s;
    for (INT i = 0; i < container.GetPageCount(); ++i) {
      const HWND hWnd = container.GetPageHwnd(i);
      s += ::IsWindowVisible(hWnd) ? "V" : "-";
      if (::GetDlgCtrlID(hWnd) != 257 + i) s += "(id " + std::to_string(::GetDlgCtrlID(hWnd)) + ")";
    }
    return s;
  }
  void CtrlKey(WORD vk) { testing_support::input::Chord({VK_CONTROL}, vk); }
};

}  // namespace

TEST_F(TabPageContainerTest, PagesShowOneAtATimeAndKeepTheirIdsInTabOrder) {
  CExtTabPageContainerWnd container;
  Create(container);
  CExtTabWnd* pStrip = container.GetTabStrip();
  EXPECT_EQ(CExtTabPageContainerWnd::ID_TAB_STRIP, UINT(pStrip->GetDlgCtrlID()));
  EXPECT_FALSE(pStrip->IsWindowVisible()) << "no pages, no strip";
  EXPECT_FALSE(container.PageInsert(HWND(NULL), NULL, "none"));

  EXPECT_TRUE(container.PageInsert(MakePage("A"), NULL, "A"));
  EXPECT_EQ("A* ", Pages(container)) << "the first page is selected anyway";
  EXPECT_EQ("V", Shown(container));
  EXPECT_TRUE(pStrip->IsWindowVisible());
  EXPECT_EQ(container.m_hWnd, ::GetParent(container.GetPageHwnd(0)));
  EXPECT_TRUE(container.PageInsert(MakePage("B"), NULL, "B"));
  EXPECT_TRUE(container.PageInsert(MakePage("C"), NULL, "C", 0));
  EXPECT_EQ("C A* B ", Pages(container));
  EXPECT_EQ("-V-", Shown(container)) << "ids renumbered from the insertion on";

  // The selected page fills what the strip (at the bottom) leaves.
  CRect rcPage, rcStrip, rcClient;
  ::GetWindowRect(container.GetPageHwnd(1), &rcPage);
  pStrip->GetWindowRect(&rcStrip);
  container.GetClientRect(&rcClient);
  container.ClientToScreen(&rcClient);
  EXPECT_EQ(rcClient.top, rcPage.top);
  EXPECT_EQ(rcPage.bottom, rcStrip.top);
  EXPECT_EQ(rcClient.bottom, rcStrip.bottom);

  EXPECT_TRUE(container.PageInsert(MakePage("D"), NULL, "D", -1, true));
  EXPECT_EQ("C A B D* ", Pages(container));
  EXPECT_EQ("---V", Shown(container));
  pStrip->SelectItem(0, true, true);
  EXPECT_EQ("V---", Shown(container));
  // Every page takes the selected page's place.
  CRect rcOther;
  ::GetWindowRect(container.GetPageHwnd(3), &rcOther);
  ::GetWindowRect(container.GetPageHwnd(0), &rcPage);
  EXPECT_EQ(rcPage, rcOther);

  // Reordering the tabs renumbers the pages.
  ASSERT_TRUE(pStrip->ReorderItem(0, 2, true));
  EXPECT_EQ("A B C* D ", Pages(container));
  EXPECT_EQ("--V-", Shown(container));
}

TEST_F(TabPageContainerTest, RemovingSelectsThePageBeforeAndTheLastHidesTheStrip) {
  CExtTabPageContainerWnd container;
  Create(container);
  for (const char* psz : {"A", "B", "C", "D"}) container.PageInsert(MakePage(psz), NULL, psz);
  container.GetTabStrip()->SelectItem(2, true, true);

  EXPECT_EQ(0, container.RemovePages(7));
  const HWND hWndC = container.GetPageHwnd(2);
  EXPECT_EQ(1, container.RemovePages(2));
  EXPECT_FALSE(::IsWindow(hWndC));
  EXPECT_EQ("A B* D ", Pages(container));
  EXPECT_EQ("-V-", Shown(container));

  // Without destroying, the removed pages stay the caller's, hidden.
  const HWND hWndA = container.GetPageHwnd(0);
  const HWND hWndB = container.GetPageHwnd(1);
  EXPECT_EQ(2, container.RemovePages(0, 2, false));
  EXPECT_TRUE(::IsWindow(hWndA) && ::IsWindow(hWndB));
  EXPECT_FALSE(::IsWindowVisible(hWndA) || ::IsWindowVisible(hWndB));
  EXPECT_EQ("D* ", Pages(container));
  EXPECT_EQ("V", Shown(container));

  EXPECT_EQ(1, container.RemovePages(0, 5));
  EXPECT_EQ(0, container.GetPageCount());
  EXPECT_FALSE(container.GetTabStrip()->IsWindowVisible());
}

TEST_F(TabPageContainerTest, CtrlPageKeysSwitchPagesFromInsideAPageSkippingDisabledOnes) {
  CExtTabPageContainerWnd container;
  Create(container);
  for (const char* psz : {"A", "B", "C", "D"}) container.PageInsert(MakePage(psz), NULL, psz);
  ::EnableWindow(container.GetPageHwnd(1), FALSE);
  EXPECT_FALSE(container.GetTabStrip()->GetItem(1)->IsEnabled()) << "the page disables its tab";
  container.GetTabStrip()->SelectItem(1, true, true);
  EXPECT_EQ(0, container.GetSelectedPageIndex()) << "a disabled tab cannot be selected";

  ::SetForegroundWindow(m_host.hwnd());
  ::SetFocus(container.GetPageHwnd(0));
  ASSERT_EQ(container.GetPageHwnd(0), ::GetFocus());
  CtrlKey(VK_NEXT);
  EXPECT_TRUE(WaitFor([&] { return container.GetSelectedPageIndex() == 2; }));
  EXPECT_EQ(container.GetPageHwnd(2), ::GetFocus()) << "the focus moves with the page";
  CtrlKey(VK_NEXT);
  EXPECT_TRUE(WaitFor([&] { return container.GetSelectedPageIndex() == 3; }));
  CtrlKey(VK_NEXT);
  EXPECT_TRUE(WaitFor([&] { return container.GetSelectedPageIndex() == 0; })) << "wraps";
  CtrlKey(VK_PRIOR);
  EXPECT_TRUE(WaitFor([&] { return container.GetSelectedPageIndex() == 3; }));

  // With the focus outside the container nothing happens.
  HWND hWndOutside = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 420, 10, 50, 20,
                                       m_host.hwnd(), NULL, NULL, NULL);
  ::SetFocus(hWndOutside);
  EXPECT_FALSE(container.SelectNextPage(true));
  EXPECT_EQ(3, container.GetSelectedPageIndex());
  ::DestroyWindow(hWndOutside);
}

TEST_F(TabPageContainerTest, TheNotebookContainerPaintsPagesInTheSelectedTabsColour) {
  CExtTabPageContainerOneNoteWnd container;
  Create(container);
  ASSERT_TRUE(container.GetTabStrip()->IsOneNoteTabStrip());
  const COLORREF kLight = RGB(250, 240, 230), kDark = RGB(120, 60, 30);
  container.PageInsert(MakePage("A"), NULL, "A");
  container.PageInsert(MakePage("B"), NULL, "B", -1, true, kLight, kDark);
  auto* pStrip = static_cast<CExtTabOneNoteWnd*>(container.GetTabStrip());
  EXPECT_EQ(1, pStrip->GetNextColorIndex()) << "only the first page took table colours";

  // A page asking for its parent's background.
  testing_support::DibSurface surface(40, 200);
  surface.Fill(RGB(0, 0, 0));
  CDC* pDC = CDC::FromHandle(surface.dc());
  CWnd* pPage = CWnd::FromHandle(container.GetPageHwnd(1));
  auto Ask = [&] {
    CExtPaintManager::INHERITED_BACKGROUND_REQUEST request(true, pDC, pPage, 0, 0);
    return request.SendUpParentChain();
  };
  EXPECT_FALSE(Ask()) << "not without the option";
  container.m_nOptions = CExtTabPageContainerOneNoteWnd::OPTION_PAGE_BACKGROUND;
  EXPECT_TRUE(Ask());
  EXPECT_EQ(kDark, surface.Pixel(5, 5));
  // As a gradient across the page area, from the tab's light colour at the
  // strip to its dark one.
  container.m_nOptions |= CExtTabPageContainerOneNoteWnd::OPTION_PAGE_GRADIENT;
  surface.Fill(RGB(0, 0, 0));
  EXPECT_TRUE(Ask());
  const COLORREF clrTop = surface.Pixel(5, 2), clrLower = surface.Pixel(5, 150);
  EXPECT_NE(clrTop, clrLower);
  EXPECT_LT(GetRValue(clrTop), GetRValue(clrLower)) << "darker away from the strip";
  EXPECT_NE(RGB(0, 0, 0), clrTop);
}

// A strip whose window could not be made deleted itself: the container
// neither deletes it again nor keeps it, and is not made without it.
TEST_F(TabPageContainerTest, AStripThatCouldNotBeMadeIsFreedOnceAndTheContainerIsNotMade) {
  testing_support::ExpectFailedWindowsFreedOnce<CExtTabWnd>(
      [&](const testing_support::RefuseWindowCreation&) {
        CExtTabPageContainerWnd container;
        EXPECT_FALSE(container.Create(m_host.wnd(), CRect(10, 10, 410, 310), 1000));
        EXPECT_EQ(nullptr, container.GetTabStrip());
        EXPECT_EQ(nullptr, container.GetSafeHwnd());
      });
}
