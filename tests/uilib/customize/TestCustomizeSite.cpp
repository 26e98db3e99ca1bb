// The customize site of a frame: enabling, the query protocol, finding the
// site of any window (through the window map for a frame inside a dialog),
// control bars never asked, and what customize mode refuses.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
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

namespace {

// A site that reads its clipboard format and names one toggle command.
class CToggleSite : public CExtCustomizeSite {
 public:
  UINT m_nToggleID = 0;
  CExtControlBar* m_pToggleBar = NULL;
  WORD ClipboardFormat() const { return m_cfCmdFormat; }
  bool IsBarToggleCommand(UINT nCmdID) const override { return nCmdID == m_nToggleID; }
  CExtControlBar* GetBarByToggleCommand(UINT nCmdID) const override {
    return nCmdID == m_nToggleID ? m_pToggleBar : NULL;
  }
};

}  // namespace

TEST_F(CustomizeSiteFrameTest, EnablingLoadsTheSiteCommandsAndAFormatOfItsOwn) {
  static const char kProfile[] = "site-commands-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  CToggleSite site;
  ASSERT_TRUE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_COMMANDS_PAGE));
  struct Row {
    UINT id;
    LPCTSTR menuText;
  } rows[] = {{30189, "&Customize ..."},       {30190, "&Add/remove buttons"},
              {30213, "Reset Toolbar"},        {30236, "New Menu"},
              {30222, "&Reset"},               {30233, "&Begin a Group"},
              {30401, "Change &Button Image"}};
  for (const Row& row : rows) {
    const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(kProfile, row.id);
    ASSERT_NE(nullptr, pCmdItem) << row.id;
    EXPECT_STREQ(row.menuText, pCmdItem->m_sMenuText) << row.id;
  }
  EXPECT_TRUE(g_CmdManager->FindCommand(kProfile, 30236)->GetStateFlag0x100()) << "opens a menu";
  EXPECT_FALSE(g_CmdManager->FindCommand(kProfile, 30189)->GetStateFlag0x100());
  EXPECT_TRUE(g_CmdManager->FindCommand(kProfile, 30189)->IsAlwaysVisible());
  EXPECT_TRUE(g_CmdManager->FindCommand(kProfile, 30233)->IsAlwaysVisible());

  // The drag format belongs to this process, thread and frame.
  ASSERT_NE(0, site.ClipboardFormat());
  char szName[128] = {0};
  ASSERT_GT(::GetClipboardFormatNameA(site.ClipboardFormat(), szName, sizeof(szName)), 0);
  CString strExpected;
  strExpected.Format("Vantrex-Command-206-%lX-%lX-%lX",
                     static_cast<unsigned long>(::GetCurrentProcessId()),
                     static_cast<unsigned long>(::GetCurrentThreadId()),
                     static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(m_pFrame->m_hWnd)));
  EXPECT_STREQ(strExpected, szName);
  CFrameWnd* pOther = new CFrameWnd;
  ASSERT_TRUE(pOther->Create(NULL, "other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
  {
    CToggleSite otherSite;
    ASSERT_TRUE(otherSite.EnableCustomization(pOther, CExtCustomizeSite::OPTION_COMMANDS_PAGE));
    EXPECT_NE(site.ClipboardFormat(), otherSite.ClipboardFormat()) << "another frame's drop";
  }
  pOther->DestroyWindow();
  m_pFrame->DestroyWindow();
  g_CmdManager->DeleteProfile(kProfile);
}

TEST_F(CustomizeSiteFrameTest, AToggleCommandShowsAndHidesItsBarAndOnlyRegisteredBarsBecomeActive) {
  CExtToolControlBar* pBar = new CExtToolControlBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("bar", m_pFrame, 0xE951));
  pBar->EnableDocking(CBRS_ALIGN_ANY);
  m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
  testing_support::TestWindow elsewhere({300, 300, 500, 400}, nullptr);
  CExtToolControlBar* pStranger = new CExtToolControlBar;
  pStranger->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pStranger->Create("stranger", CWnd::FromHandle(elsewhere.hwnd()), 0xE952, WS_CHILD));

  CToggleSite site;
  site.m_nToggleID = 0x7100;
  site.m_pToggleBar = pBar;
  ASSERT_TRUE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  ASSERT_TRUE(pBar->IsVisible());
  m_pFrame->SendMessage(WM_COMMAND, 0x7100);
  EXPECT_FALSE(pBar->IsVisible());
  m_pFrame->SendMessage(WM_COMMAND, 0x7100);
  EXPECT_TRUE(pBar->IsVisible());

  EXPECT_EQ(nullptr, site.SetActiveBar(pBar));
  EXPECT_EQ(pBar, site.GetActiveBar());
  EXPECT_EQ(pBar, site.SetActiveBar(pStranger)) << "returns the previous bar";
  EXPECT_EQ(nullptr, site.GetActiveBar()) << "an unregistered bar clears it";
  pStranger->DestroyWindow();
}

TEST(CustomizeSite, SystemWindowListAndRecentFileCommandsAreNotCustomizable) {
  CExtCustomizeSite site;
  const struct {
    UINT id;
    bool customizable;
  } rows[] = {{0xF000, false}, {0xF1EF, false}, {0xF1F0, true},  {0xE210, false},
              {0xE21F, false}, {0xE220, true},  {0xFF00, false}, {0xFF09, false},
              {0xE110, false}, {0xE11F, false}, {0xE100, true},  {30189, true}};
  for (const auto& row : rows) {
    CExtCmdItem item(row.id);
    EXPECT_EQ(row.customizable, site.IsCommandCustomizable(&item)) << std::hex << row.id;
  }
}

TEST(CustomizeSite, AScreenTipTakesTheCommandsTextElseTheNodesWithoutAmpersands) {
  static const char kProfile[] = "screen-tip-profile";
  testing_support::TestWindow owner({100, 100, 300, 200}, nullptr);
  CWnd ownerWnd;
  ownerWnd.Attach(owner.hwnd());
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, owner.hwnd()));
  CExtCustomizeSite site;
  CExtCmdItem named(0x7200);
  named.m_sMenuText = "&Open";
  CExtCmdItem blank(0x7200);
  CExtCmdItem system(0xF060);
  system.m_sMenuText = "Close";
  struct Row {
    const CExtCmdItem* item;
    LPCTSTR toolbarText, menuText;
    bool result;
    LPCTSTR text;
  } rows[] = {
      {&named, "Tool", "", true, "Open"},
      {&blank, "Tool\tbar\r\n&&x", "", true, "Tool bar  x"},
      {&blank, "", "M&enu", true, "Menu"},
      {NULL, "", "Plain", true, "Plain"},
      {&system, "", "", false, ""},
  };
  for (const Row& row : rows) {
    CExtCustomizeCmdTreeNode node(0x7200, 0x7200);
    node.SetToolbarText(row.toolbarText);
    node.SetMenuText(row.menuText);
    CString strText = "stale";
    EXPECT_EQ(row.result, node.GetScreenTipInfo(NULL, &site, row.item, &strText, NULL, 0, 0));
    if (row.result) {
      EXPECT_STREQ(row.text, strText) << row.toolbarText << row.menuText;
    }
  }

  // The icon is the command's in the owner's profile, scaled when asked.
  ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kProfile, 0x7200));
  HBITMAP hBmp = ::CreateBitmap(16, 16, 1, 32, std::vector<DWORD>(256, 0xFF2080C0u).data());
  CExtCmdIcon icon;
  icon.AssignFromBitmapHandle(hBmp, COLORREF(-1), NULL, false);
  ::DeleteObject(hBmp);
  ASSERT_TRUE(g_CmdManager->AssignCommandIcon(kProfile, 0x7200, icon));
  CExtCustomizeCmdTreeNode node(0x7200, 0x7200);
  CExtCmdIcon tipIcon;
  ASSERT_TRUE(node.GetScreenTipInfo(&ownerWnd, &site, NULL, NULL, &tipIcon, 32, 32));
  EXPECT_EQ(CSize(32, 32), tipIcon.GetSize());
  ASSERT_TRUE(node.GetScreenTipInfo(&ownerWnd, NULL, NULL, NULL, &tipIcon, 0, 32));
  EXPECT_EQ(CSize(16, 16), tipIcon.GetSize()) << "not scaled unless both sizes are given";
  ASSERT_TRUE(node.GetScreenTipInfo(NULL, NULL, NULL, NULL, &tipIcon, 0, 0));
  EXPECT_TRUE(tipIcon.IsEmpty()) << "no owner, no icon";
  ownerWnd.Detach();
  g_CmdManager->DeleteProfile(kProfile);
}

TEST_F(CustomizeSiteFrameTest, TheSiteDeletesEveryCustomizePopupItForgets) {
  CModeSite site;
  ASSERT_TRUE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_COMMANDS_PAGE));
  site.SetMode(true);
  std::vector<std::unique_ptr<CExtCustomizeCmdTreeNode>> roots;
  for (UINT nID = 0x7301; nID <= 0x7303; ++nID) {
    roots.emplace_back(
        new CExtCustomizeCmdTreeNode(nID, nID, NULL, CExtCustomizeCmdTreeNode::FLAG_POPUP));
    roots.back()->InsertChild(NULL, new CExtCustomizeCmdTreeNode(0x7310, 0x7310));
  }
  // A popup's bridge registration lives exactly as long as its object.
  auto open = [&](CExtCustomizeCmdTreeNode& node) -> CExtPmBridge* {
    site.ShowNodePopupInCustomizeMode(&node, m_pFrame, 200, 200,
                                      CExtPopupMenuWnd::TMF_NO_ANIMATION);
    CExtPopupMenuWnd* pPopup = site.GetCustomizePopupMenu(true);
    EXPECT_NE(nullptr, pPopup);
    return pPopup;
  };
  auto alive = [](CExtPmBridge* pBridge) { return g_PaintManager.IsBridgeRegistered(pBridge); };

  // Each check comes before the next popup is made: a new one may take a
  // deleted one's address.
  CExtPmBridge* pFirst = open(*roots[0]);
  CExtPmBridge* pSecond = open(*roots[1]);  // the first becomes the secondary popup
  ASSERT_EQ(pFirst, static_cast<CExtPmBridge*>(site.GetCustomizePopupMenu(false)));
  ASSERT_TRUE(alive(pFirst) && alive(pSecond));
  site.SetCustomizePopupsState(0);
  EXPECT_FALSE(alive(pSecond)) << "a closed primary popup is deleted";
  EXPECT_TRUE(alive(pFirst));

  // A window destroyed from outside: its object goes when the site next looks.
  ::DestroyWindow(site.GetCustomizePopupMenu(false)->GetSafeHwnd());
  EXPECT_TRUE(alive(pFirst));
  site.SetCustomizePopupsState(-3);
  EXPECT_FALSE(alive(pFirst));

  // Releasing the site deletes what is still open.
  CExtPmBridge* pLast = open(*roots[2]);
  ASSERT_TRUE(alive(pLast));
  site.ReleaseCustomization();
  EXPECT_FALSE(alive(pLast));
}
