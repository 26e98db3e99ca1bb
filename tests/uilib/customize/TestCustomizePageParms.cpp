// The Options page of the customize form: dependent check boxes enabled by
// their switches, the two locks of the site's options, a refill that writes
// no switch, the animation names, and the usage reset that No keeps.

#include <gtest/gtest.h>

#include <set>

#include "tests/classlib/Watchdog.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "uilib/customize/CExtCustomizePageParms.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

namespace {

namespace input = testing_support::input;
namespace raw = customize_fixtures::raw;
using customize_fixtures::CenterOf;
using customize_fixtures::CustomizeWorld;
using customize_fixtures::IsShown;
using customize_fixtures::MessageBoxAnswer;
using Site = CExtCustomizeSite;

// The switches the page writes, put back after each test.
class SwitchesPin {
 public:
  SwitchesPin()
      : m_values{CExtPopupMenuWnd::g_bHideRarelyUsedItems, CExtPopupMenuWnd::g_bExpandAfterDelay,
                 CExtPopupMenuWnd::g_bHighlightRarelyUsedItems,
                 CExtPopupMenuWnd::g_bAnimateMenuExpanding, CExtPopupMenuWnd::g_bShowMenuShadows,
                 CExtPopupMenuWnd::g_bUseLargeIcons, g_bLargeToolbarIcons,
                 CExtPopupMenuWnd::g_bShowMenuScreenTips, g_bToolbarTips, g_bTipsWithShortcuts},
        m_nAnimation(CExtPopupBaseWnd::g_nDefaultAnimationType) {}
  ~SwitchesPin() {
    BYTE* switches[] = {&CExtPopupMenuWnd::g_bHideRarelyUsedItems, &CExtPopupMenuWnd::g_bExpandAfterDelay,
                        &CExtPopupMenuWnd::g_bHighlightRarelyUsedItems,
                        &CExtPopupMenuWnd::g_bAnimateMenuExpanding, &CExtPopupMenuWnd::g_bShowMenuShadows,
                        &CExtPopupMenuWnd::g_bUseLargeIcons, &g_bLargeToolbarIcons,
                        &CExtPopupMenuWnd::g_bShowMenuScreenTips, &g_bToolbarTips, &g_bTipsWithShortcuts};
    for (size_t i = 0; i < std::size(switches); ++i) *switches[i] = m_values[i];
    CExtPopupBaseWnd::g_nDefaultAnimationType = m_nAnimation;
  }

 private:
  BYTE m_values[10];
  INT m_nAnimation;
};

CExtCustomizePageParms* OptionsPage(const CustomizeWorld& world) {
  return static_cast<CExtCustomizePageParms*>(world.ShowPage(RUNTIME_CLASS(CExtCustomizePageParms)));
}

bool Enabled(CExtCustomizePageParms& page, int nID) {
  return ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, nID)) != FALSE;
}
bool Checked(CExtCustomizePageParms& page, int nID) {
  return ::IsDlgButtonChecked(page.m_hWnd, nID) == BST_CHECKED;
}

}  // namespace

TEST(CustomizePageParmsTest, FullMenusAndToolbarTipsEnableTheirDependantsByRealClicks) {
  const SwitchesPin pin;
  CExtPopupMenuWnd::g_bHideRarelyUsedItems = 1;
  g_bToolbarTips = 1;
  g_bTipsWithShortcuts = 1;
  CustomizeWorld world(Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  CExtCustomizePageParms* pPage = nullptr;
  struct Seen {
    bool bFull, bDelay, bAnimate, bShortcutsEnabled, bShortcutsChecked;
  };
  std::vector<Seen> seen;
  auto look = [&] {
    seen.push_back({Checked(*pPage, 30247), Enabled(*pPage, 30248), Enabled(*pPage, 30257),
                    Enabled(*pPage, 30254), Checked(*pPage, 30254)});
  };
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run(
      {{"the page is shown",
        [&] { return IsShown(world.FormHwnd()) && (pPage = OptionsPage(world)) != nullptr &&
                     ::GetForegroundWindow() == world.FormHwnd(); },
        [&] {
          look();
          raw::Click(CenterOf(::GetDlgItem(pPage->m_hWnd, 30247)));
        }},
       {"full menus on", [&] { return CExtPopupMenuWnd::g_bHideRarelyUsedItems == 0; },
        [&] {
          look();
          raw::Click(CenterOf(::GetDlgItem(pPage->m_hWnd, 30247)));
        }},
       {"full menus off", [&] { return CExtPopupMenuWnd::g_bHideRarelyUsedItems == 1; },
        [&] {
          look();
          raw::Click(CenterOf(::GetDlgItem(pPage->m_hWnd, 30253)));
        }},
       {"tool bar tips off", [&] { return g_bToolbarTips == 0; },
        [&] {
          look();
          world.m_pSite->EndCustomize();
        }}},
      &stuck);
  EXPECT_EQ("", stuck);
  ASSERT_EQ(4u, seen.size());
  // Not always full menus: the delay and the animation are offered.
  EXPECT_FALSE(seen[0].bFull);
  EXPECT_TRUE(seen[0].bDelay);
  EXPECT_TRUE(seen[0].bAnimate);
  EXPECT_TRUE(seen[1].bFull);
  EXPECT_FALSE(seen[1].bDelay);
  EXPECT_FALSE(seen[1].bAnimate);
  EXPECT_TRUE(seen[2].bDelay);
  EXPECT_TRUE(seen[2].bAnimate);
  EXPECT_TRUE(seen[2].bShortcutsEnabled);
  EXPECT_FALSE(seen[3].bShortcutsEnabled);
  EXPECT_TRUE(seen[3].bShortcutsChecked) << "disabled, not changed";
  EXPECT_EQ(1, g_bTipsWithShortcuts);
}

TEST(CustomizePageParmsTest, TheLocksOfTheSiteDisableTheirGroups) {
  const SwitchesPin pin;
  CExtPopupMenuWnd::g_bHideRarelyUsedItems = 1;
  g_bToolbarTips = 1;
  const std::set<int> kMenuGroup = {30247, 30248, 30257, 30256, 30258, 30249};
  const std::set<int> kBarGroup = {30250, 30251, 30252, 30253, 30254, 30255};
  const int kAll[] = {30247, 30248, 30249, 30250, 30251, 30252, 30253, 30254, 30255, 30256, 30257, 30258};
  struct Case {
    DWORD dwLocks;
    std::set<int> disabled;
  };
  std::set<int> both = kMenuGroup;
  both.insert(kBarGroup.begin(), kBarGroup.end());
  const Case cases[] = {{0, {}},
                        {Site::OPTION_LOCK_MENU_OPTIONS, kMenuGroup},
                        {Site::OPTION_LOCK_BAR_OPTIONS, kBarGroup},
                        {Site::OPTION_LOCK_MENU_OPTIONS | Site::OPTION_LOCK_BAR_OPTIONS, both}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dwLocks);
    CustomizeWorld world(Site::OPTION_OPTIONS_PAGE | c.dwLocks);
    ASSERT_TRUE(world.m_bOk);
    std::set<int> disabled;
    std::string stuck;
    const Watchdog watchdog("customize mode does not end");
    world.Run({{"the page is shown",
                [&] { return IsShown(world.FormHwnd()) && OptionsPage(world) != nullptr; },
                [&] {
                  CExtCustomizePageParms* pPage = OptionsPage(world);
                  for (int nID : kAll)
                    if (!Enabled(*pPage, nID)) disabled.insert(nID);
                  world.m_pSite->EndCustomize();
                }}},
              &stuck);
    EXPECT_EQ("", stuck);
    EXPECT_EQ(c.disabled, disabled);
  }
}

TEST(CustomizePageParmsTest, ARefillSetsTheControlsFromTheSwitchesAndWritesNone) {
  const SwitchesPin pin;
  CExtPopupMenuWnd::g_bHideRarelyUsedItems = 0;
  CExtPopupMenuWnd::g_bShowMenuShadows = 1;
  g_bLargeToolbarIcons = 0;
  CExtPopupBaseWnd::g_nDefaultAnimationType = 3;
  CustomizeWorld world(Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  std::vector<std::string> names;
  bool bFull = false, bShadows = false, bLarge = true;
  int nSel = -1;
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run({{"the page is shown",
              [&] { return IsShown(world.FormHwnd()) && OptionsPage(world) != nullptr; },
              [&] {
                CExtCustomizePageParms* pPage = OptionsPage(world);
                // The controls are put out of step, then refilled.
                ::CheckDlgButton(pPage->m_hWnd, 30247, BST_UNCHECKED);
                ::CheckDlgButton(pPage->m_hWnd, 30258, BST_UNCHECKED);
                ::CheckDlgButton(pPage->m_hWnd, 30251, BST_CHECKED);
                pPage->m_wndAnimation.SetCurSel(7);
                world.m_pSite->SyncCustomizeForm();
                bFull = Checked(*pPage, 30247);
                bShadows = Checked(*pPage, 30258);
                bLarge = Checked(*pPage, 30251);
                nSel = pPage->m_wndAnimation.GetCurSel();
                for (int i = 0; i < pPage->m_wndAnimation.GetCount(); ++i) {
                  CString str;
                  pPage->m_wndAnimation.GetLBText(i, str);
                  names.push_back(static_cast<const char*>(str));
                }
                world.m_pSite->EndCustomize();
              }}},
            &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_TRUE(bFull);
  EXPECT_TRUE(bShadows);
  EXPECT_FALSE(bLarge);
  EXPECT_EQ(3, nSel);
  EXPECT_EQ(0, CExtPopupMenuWnd::g_bHideRarelyUsedItems);
  EXPECT_EQ(1, CExtPopupMenuWnd::g_bShowMenuShadows);
  EXPECT_EQ(0, g_bLargeToolbarIcons);
  EXPECT_EQ(3, CExtPopupBaseWnd::g_nDefaultAnimationType);
  const std::vector<std::string> kNames = {"(none)", "Random select", "Roll", "Slide",
                                           "Fade", "Roll and stretch", "Slide and stretch",
                                           "Noise", "Boxes", "Circles", "Holes"};
  EXPECT_EQ(kNames, names);
}

TEST(CustomizePageParmsTest, TheUsageResetAsksAndNoKeepsTheCounters) {
  const SwitchesPin pin;
  CustomizeWorld world(Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  CExtCmdItem* pCmd = g_CmdManager->FindCommand(world.m_strProfile.c_str(), CustomizeWorld::kA);
  ASSERT_NE(nullptr, pCmd);
  pCmd->CountUse();
  pCmd->CountUse();
  const UINT nUses = pCmd->GetUsageCount();
  ASSERT_GT(nUses, 0u);
  MessageBoxAnswer answer(IDNO);
  UINT nAfterNo = 0;
  HWND hWndReset = NULL;
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run({{"the page is shown",
              [&] { return IsShown(world.FormHwnd()) && OptionsPage(world) != nullptr &&
                           ::GetForegroundWindow() == world.FormHwnd(); },
              [&] {
                hWndReset = ::GetDlgItem(OptionsPage(world)->m_hWnd, 30249);
                raw::Click(CenterOf(hWndReset));
              }},
             {"asked once", [&] { return MessageBoxAnswer::Texts().size() == 1; },
              [&] {
                nAfterNo = pCmd->GetUsageCount();
                MessageBoxAnswer::Answer() = IDYES;
                raw::Click(CenterOf(hWndReset));
              }},
             {"asked twice", [&] { return MessageBoxAnswer::Texts().size() == 2; },
              [&] { world.m_pSite->EndCustomize(); }}},
            &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_EQ(nUses, nAfterNo);
  EXPECT_EQ(0u, pCmd->GetUsageCount());
  ASSERT_FALSE(MessageBoxAnswer::Texts().empty());
  EXPECT_EQ(0u, MessageBoxAnswer::Texts()[0].find("This will delete the record of the commands"));
}
