// The document tab strip of a real MDI frame: one tab per child in creation
// order with the document titles, activation both ways, closing through the
// child and through the client, hidden and disabled children, and the
// strip hiding itself with the last child.

#include "uilib/dialogs/CExtTabMdiWnd.h"

#include <gtest/gtest.h>

#include <string>

#include "classlib/CMDIFrameWnd.h"
#include "tests/uilib/dialogs/TabTestSupport.h"

using dialog_tests::WaitFor;
using tab_tests::ClassicLook;
using tab_tests::ScreenOf;

namespace {

class MdiTabsTest : public ::testing::Test {
 protected:
  ClassicLook m_look;
  CMDIFrameWnd* m_pFrame = NULL;
  CExtTabMdiWnd m_tabs;
  CDocument m_docs[3];
  CMDIChildWnd* m_pChildren[3] = {};

  void SetUp() override {
    m_pFrame = new CMDIFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "MDI", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 560, 420)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(m_tabs.Create(m_pFrame, CRect(0, 0, 0, 0), 0xE810,
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                              CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_SHOW_CLOSE |
                                  CExtTabWnd::STYLE_SHOW_TAB_LIST |
                                  CExtTabWnd::STYLE_ENABLED_TAB_LIST));
    const char* const kTitles[3] = {"one", "two", "three"};
    for (int i = 0; i < 3; ++i) {
      m_docs[i].SetTitle(kTitles[i]);
      CCreateContext context;
      context.m_pCurrentDoc = &m_docs[i];
      m_pChildren[i] = new CMDIChildWnd;
      ASSERT_TRUE(m_pChildren[i]->Create(NULL, kTitles[i],
                                         WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                         CFrameWnd::rectDefault, m_pFrame, &context));
    }
    ASSERT_TRUE(WaitFor([&] { return m_tabs.GetItemCount() == 3; }));
  }
  void TearDown() override {
    if (m_pFrame != NULL && ::IsWindow(m_pFrame->m_hWnd)) m_pFrame->DestroyWindow();
  }

  std::string Texts() {
    std::string s;
    for (INT i = 0; i < m_tabs.GetItemCount(); ++i)
      s += std::string(m_tabs.GetItem(i)->GetText()) + " ";
    return s;
  }
  INT ItemOf(CMDIChildWnd* pChild) { return m_tabs.FindItemForChild(pChild->m_hWnd); }
  POINT ItemPoint(INT nIndex) {
    return ScreenOf(m_tabs.m_hWnd, m_tabs.ItemClientRect(m_tabs.GetItem(nIndex)).CenterPoint());
  }
};

}  // namespace

TEST_F(MdiTabsTest, TabsFollowTheChildrenAndActivationGoesBothWays) {
  EXPECT_EQ("one two three ", Texts()) << "creation order";
  EXPECT_TRUE(m_tabs.IsWindowVisible());
  EXPECT_EQ(ItemOf(m_pChildren[2]), m_tabs.GetSelectedIndex()) << "the active child's tab";

  // The frame gives the strip its side; the client keeps the rest.
  m_pFrame->RecalcLayout();
  CRect rcTabs, rcClient;
  m_tabs.GetWindowRect(&rcTabs);
  ::GetWindowRect(m_pFrame->m_hWndMDIClient, &rcClient);
  EXPECT_LE(rcTabs.bottom, rcClient.top + 1);

  // Activating a child selects its tab.
  m_pFrame->MDIActivate(m_pChildren[0]);
  EXPECT_TRUE(WaitFor([&] { return m_tabs.GetSelectedIndex() == 0; }));

  // Clicking a tab activates its child.
  m_tabs.RefreshStrip(true);
  testing_support::input::Click(ItemPoint(1));
  EXPECT_TRUE(WaitFor([&] { return m_pFrame->MDIGetActive() == m_pChildren[1]; }));
  EXPECT_EQ(1, m_tabs.GetSelectedIndex());

  // The window number joins the title.
  m_pChildren[1]->m_nWindow = 2;
  EXPECT_STREQ("two:2", m_tabs.GetItem(1)->GetText());
  m_pChildren[1]->m_nWindow = 0;

  // A hidden child keeps its tab, hidden; a disabled one cannot be selected.
  m_pChildren[0]->ShowWindow(SW_HIDE);
  EXPECT_FALSE(m_tabs.GetItem(ItemOf(m_pChildren[0]))->IsVisible());
  m_pChildren[0]->ShowWindow(SW_SHOWNA);
  m_pChildren[2]->EnableWindow(FALSE);
  const INT nDisabled = ItemOf(m_pChildren[2]);
  EXPECT_FALSE(m_tabs.GetItem(nDisabled)->IsEnabled());
  m_tabs.SelectItem(nDisabled, true, true);
  EXPECT_NE(nDisabled, m_tabs.GetSelectedIndex());
  m_pChildren[2]->EnableWindow(TRUE);
}

TEST_F(MdiTabsTest, ClosingRemovesTabsAndTheLastTakesTheStripAway) {
  // Close through the child itself: the tab goes at once.
  const HWND hWndTwo = m_pChildren[1]->m_hWnd;
  m_pChildren[1]->SendMessage(WM_CLOSE);
  ASSERT_FALSE(::IsWindow(hWndTwo));
  EXPECT_EQ("one three ", Texts());

  // Destroyed through the client: the hook removes the tab.
  m_pChildren[0]->MDIDestroy();
  EXPECT_EQ("three ", Texts());

  // A child whose system menu greys Close disables the button.
  ::EnableMenuItem(::GetSystemMenu(m_pChildren[2]->m_hWnd, FALSE), SC_CLOSE,
                   MF_BYCOMMAND | MF_GRAYED);
  m_tabs.SyncWithMdiChildren();
  EXPECT_EQ(0u, m_tabs.GetStripStyle() & CExtTabWnd::STYLE_ENABLED_CLOSE);

  // The last one closes: the strip hides and the client takes its place.
  m_pChildren[2]->MDIDestroy();
  EXPECT_EQ(0, m_tabs.GetItemCount());
  EXPECT_TRUE(WaitFor([&] { return !m_tabs.IsWindowVisible(); }));
  m_pFrame->RecalcLayout();
  CRect rcClient;
  ::GetClientRect(m_pFrame->m_hWndMDIClient, &rcClient);
  CRect rcFrame;
  m_pFrame->GetClientRect(&rcFrame);
  EXPECT_GE(rcClient.Height(), rcFrame.Height() - 8) << "no room kept for the strip";
}

TEST_F(MdiTabsTest, ChildrenThatVanishWithoutNoticeLeaveAtTheNextSynchronisation) {
  // Destroyed behind the client's back.
  const HWND hWndOne = m_pChildren[0]->m_hWnd;
  m_pChildren[0]->DestroyWindow();
  ASSERT_FALSE(::IsWindow(hWndOne));
  m_tabs.SyncWithMdiChildren();
  EXPECT_EQ(-1, m_tabs.FindItemForChild(hWndOne));
  EXPECT_EQ(2, m_tabs.GetItemCount());
}
