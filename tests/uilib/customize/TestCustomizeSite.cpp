// The customize site of a frame: enabling, the query protocol, finding the
// site of any window (through the window map for a frame inside a dialog),
// control bars never asked, and what customize mode refuses.

#include <gtest/gtest.h>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

// A site whose customize mode a test switches.
class CModeSite : public CExtCustomizeSite {
 public:
  void SetMode(bool bOn) {
    m_nState = BYTE(bOn ? (m_nState | STATE_CUSTOMIZE_MODE) : (m_nState & ~STATE_CUSTOMIZE_MODE));
  }
};

// The tab strip's mode question, as its input handling asks it.
struct TabProbe : CExtTabWnd {
  using CExtTabWnd::IsInCustomizeMode;
};

// Counts the site queries a tool bar's own window receives.
class CQueryCountingBar : public CExtToolControlBar {
 public:
  int m_nQueries = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtCustomizeSite::g_nMsgQueryCustomizeSite) ++m_nQueries;
    return CExtToolControlBar::WindowProc(message, wParam, lParam);
  }
};

class CustomizeSiteFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 500, 400)));
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  CFrameWnd* m_pFrame = NULL;
};

}  // namespace

TEST_F(CustomizeSiteFrameTest, EnablingOnceRegistersTheBarsAndAnswersTheQuery) {
  CModeSite site;
  CQueryCountingBar* pBar = new CQueryCountingBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("bar", m_pFrame, 0xE950));
  pBar->EnableDocking(CBRS_ALIGN_ANY);
  m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);

  EXPECT_FALSE(site.EnableCustomization(m_pFrame, 0)) << "options 0";
  EXPECT_FALSE(site.IsCustomizationEnabled());
  ASSERT_TRUE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  EXPECT_FALSE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE))
      << "twice";
  EXPECT_TRUE(site.IsCustomizationEnabled());
  EXPECT_EQ(&site, pBar->GetOwnerCustomizeSite());

  // The query fills the pointer and answers 1.
  CExtCustomizeSite* pAnswer = NULL;
  EXPECT_EQ(1, m_pFrame->SendMessage(CExtCustomizeSite::g_nMsgQueryCustomizeSite,
                                     reinterpret_cast<WPARAM>(&pAnswer)));
  EXPECT_EQ(&site, pAnswer);

  // From a child of the bar: the bar itself is never asked.
  const HWND hWndChild = ::CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 10, 10, pBar->m_hWnd,
                                           NULL, NULL, NULL);
  EXPECT_EQ(&site, CExtCustomizeSite::LookupSiteForWindow(hWndChild));
  EXPECT_EQ(&site, CExtCustomizeSite::LookupSiteForWindow(pBar->m_hWnd));
  EXPECT_EQ(0, pBar->m_nQueries);
  EXPECT_EQ(nullptr, CExtCustomizeSite::LookupSiteForWindow(NULL));

  // Customize mode: the frame does not close, a tab strip refuses the cursor.
  EXPECT_FALSE(TabProbe::IsInCustomizeMode(hWndChild));
  site.SetMode(true);
  EXPECT_TRUE(site.IsCustomizeMode());
  EXPECT_TRUE(TabProbe::IsInCustomizeMode(hWndChild));
  m_pFrame->SendMessage(WM_CLOSE);
  ASSERT_TRUE(::IsWindow(m_pFrame->GetSafeHwnd())) << "swallowed in customize mode";
  site.SetMode(false);
  EXPECT_FALSE(TabProbe::IsInCustomizeMode(hWndChild));

  // Destroying the frame releases the site.
  m_pFrame->DestroyWindow();
  EXPECT_FALSE(site.IsCustomizationEnabled());
}

TEST(CustomizeSite, AFrameInADialogIsFoundFromAnyDescendantThroughTheWindowMap) {
  testing_support::TestWindow dialog({100, 100, 500, 400}, nullptr);
  CFrameWnd* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "inner", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 150),
                             CWnd::FromHandle(dialog.hwnd())));
  const HWND hWndSibling = ::CreateWindowExA(0, "Static", "", WS_CHILD, 220, 10, 20, 20,
                                             dialog.hwnd(), NULL, NULL, NULL);
  const HWND hWndGrandChild = ::CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 20, 20,
                                                hWndSibling, NULL, NULL, NULL);
  CExtCustomizeSite site;
  {
    CExtCustomizeSite* pFound = NULL;
    EXPECT_FALSE(CExtCustomizeSite::g_mapHwndToCustomizeSite.Lookup(dialog.hwnd(), pFound));
  }
  ASSERT_TRUE(site.EnableCustomization(pFrame, CExtCustomizeSite::OPTION_COMMANDS_PAGE));
  // No hook answers: the map alone finds the site.
  site.UnhookAllWindows();
  EXPECT_EQ(&site, CExtCustomizeSite::LookupSiteForWindow(hWndGrandChild));
  EXPECT_EQ(&site, CExtCustomizeSite::LookupSiteForWindow(dialog.hwnd()));
  site.ReleaseCustomization();
  EXPECT_EQ(nullptr, CExtCustomizeSite::LookupSiteForWindow(hWndGrandChild));
  pFrame->DestroyWindow();
}

TEST(CustomizeSite, AWindowWithoutAnObjectIsBelievedOnlyForTheSiteThatCustomizesIt) {
  CExtCustomizeSite site;
  CExtCustomizeSite* pReply = &site;
  testing_support::TestWindow window({100, 100, 300, 200},
                                     [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT* pResult) {
                                       if (message != CExtCustomizeSite::g_nMsgQueryCustomizeSite)
                                         return false;
                                       *reinterpret_cast<CExtCustomizeSite**>(wParam) = pReply;
                                       *pResult = 1;
                                       return true;
                                     });
  EXPECT_EQ(nullptr, CExtCustomizeSite::LookupSiteForWindow(window.hwnd()))
      << "the site customizes no window";
  CWnd permanent;
  permanent.Attach(window.hwnd());
  EXPECT_EQ(&site, CExtCustomizeSite::LookupSiteForWindow(window.hwnd()));
  // A reply that is no site is not taken.
  pReply = reinterpret_cast<CExtCustomizeSite*>(&permanent);
  EXPECT_EQ(nullptr, CExtCustomizeSite::LookupSiteForWindow(window.hwnd()));
  permanent.Detach();
}
