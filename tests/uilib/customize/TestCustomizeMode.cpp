// Customize mode and the customize form: the loop that runs while the form
// is open and the ways it ends (Close, Esc, the close box, a destroyed form,
// WM_QUIT), what the frame refuses meanwhile, the form's one Close button,
// its right-to-left layout, the close command only when exact, the bars
// shown while customizing, and the double click on the top dock bar that
// opens it.

#include <gtest/gtest.h>

#include "tests/classlib/Watchdog.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "uilib/customize/CExtCustomizePageParms.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/foundation/CExtResourceManager.h"

namespace {

namespace input = testing_support::input;
namespace raw = customize_fixtures::raw;
using customize_fixtures::CenterOf;
using customize_fixtures::CustomizeWorld;
using customize_fixtures::IsShown;
using Step = customize_fixtures::StepRunner::Step;
using Site = CExtCustomizeSite;

const DWORD kAllPages = Site::OPTION_TOOLBARS_PAGE | Site::OPTION_OPTIONS_PAGE;

// The caption's close box of a top-level window in screen coordinates: the
// point of the caption's middle row that tests as the close box.
POINT CloseBoxOf(HWND hWnd) {
  RECT rcWindow = {}, rcClient = {};
  ::GetWindowRect(hWnd, &rcWindow);
  ::GetClientRect(hWnd, &rcClient);
  POINT ptClient = {0, 0};
  ::ClientToScreen(hWnd, &ptClient);
  const int y = (rcWindow.top + ptClient.y) / 2;
  for (int x = rcWindow.right - 1; x > rcWindow.left; --x)
    if (::SendMessageA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return POINT{x, y};
  for (int x = rcWindow.left; x < rcWindow.right; ++x)
    if (::SendMessageA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return POINT{x, y};
  return POINT{-1, -1};
}

// Pins the resource manager's right-to-left mode for a test.
class RtlModePin {
 public:
  explicit RtlModePin(int nMode) : m_nOld(g_ResourceManager->SetRightToLeftMode(nMode)) {}
  ~RtlModePin() { g_ResourceManager->SetRightToLeftMode(m_nOld); }

 private:
  int m_nOld;
};

}  // namespace

TEST(CustomizeModeTest, TheFormRunsUntilClosedWhileTheFrameRefusesToCloseAndASecondStartFails) {
  CustomizeWorld world(kAllPages);
  ASSERT_TRUE(world.m_bOk);
  EXPECT_FALSE(world.m_pSite->IsCustomizeMode());
  bool bSecond = true, bDeferred = true, bFrameAlive = false;
  int nTabs = 0;
  bool bOkShown = true, bApplyShown = true, bHelpShown = true;
  CString strClose;
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  const bool bResult = world.Run(
      {{"the form opens", [&] { return IsShown(world.FormHwnd()); },
        [&] {
          EXPECT_TRUE(world.m_pSite->IsCustomizeMode());
          bSecond = world.m_pSite->DoCustomize(false);
          bDeferred = world.m_pSite->DoCustomize(true);
          world.m_pFrame->SendMessage(WM_CLOSE);
          world.m_pFrame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
          bFrameAlive = ::IsWindow(world.m_pFrame->GetSafeHwnd()) != FALSE;
          const HWND hWndForm = world.FormHwnd();
          nTabs = int(::SendMessageA(world.Form()->GetTabControl()->GetSafeHwnd(),
                                     TCM_GETITEMCOUNT, 0, 0));
          bOkShown = IsShown(::GetDlgItem(hWndForm, IDOK));
          bApplyShown = IsShown(::GetDlgItem(hWndForm, 0x3021));
          bHelpShown = IsShown(::GetDlgItem(hWndForm, 0x0009));
          ::GetDlgItemTextA(hWndForm, IDCANCEL, strClose.GetBuffer(64), 64);
          strClose.ReleaseBuffer();
          raw::Click(CenterOf(::GetDlgItem(hWndForm, IDCANCEL)));
        }}},
      &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_TRUE(bResult);
  EXPECT_FALSE(bSecond) << "while customizing";
  EXPECT_FALSE(bDeferred) << "while customizing";
  EXPECT_TRUE(bFrameAlive) << "WM_CLOSE and SC_CLOSE are swallowed";
  EXPECT_EQ(2, nTabs);
  EXPECT_FALSE(bOkShown);
  EXPECT_FALSE(bApplyShown);
  EXPECT_FALSE(bHelpShown);
  EXPECT_STREQ("Close", strClose);
  EXPECT_FALSE(world.m_pSite->IsCustomizeMode());
  EXPECT_EQ(NULL, world.m_pSite->GetCustomizeFormHwnd());
  // Outside customize mode the frame closes again.
  world.m_pFrame->SendMessage(WM_CLOSE);
  EXPECT_FALSE(::IsWindow(world.m_pFrame->GetSafeHwnd()));
}

TEST(CustomizeModeTest, EscTheCloseBoxAndADestroyedFormEndTheModeLikeClose) {
  struct Case {
    const char* name;
    std::function<void(HWND)> end;
  };
  const Case cases[] = {
      {"Esc", [](HWND) { raw::Tap(VK_ESCAPE); }},
      {"close box", [](HWND hWnd) { raw::Click(CloseBoxOf(hWnd)); }},
      {"form destroyed", [](HWND hWnd) { ::DestroyWindow(hWnd); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CustomizeWorld world(Site::OPTION_OPTIONS_PAGE);
    ASSERT_TRUE(world.m_bOk);
    std::string stuck;
    const Watchdog watchdog("customize mode does not end");
    bool bModeSeen = false;
    const bool bResult = world.Run(
        {{"the form is active",
          [&] { return IsShown(world.FormHwnd()) && ::GetForegroundWindow() == world.FormHwnd(); },
          [&] {
            bModeSeen = world.m_pSite->IsCustomizeMode();
            c.end(world.FormHwnd());
          }}},
        &stuck);
    EXPECT_EQ("", stuck);
    EXPECT_TRUE(bResult);
    EXPECT_TRUE(bModeSeen);
    EXPECT_FALSE(world.m_pSite->IsCustomizeMode());
    EXPECT_EQ(NULL, world.m_pSite->GetCustomizeFormHwnd());
  }
}

namespace {

// A form that refuses to close and counts the requests.
class CRefusingForm : public CExtCustomizeForm {
 public:
  int* m_pnAsked = nullptr;
  bool QueryClose() override {
    ++*m_pnAsked;
    return false;
  }
};

// A site that makes the refusing form.
class CRefusingFormSite : public CExtCustomizeSite {
 public:
  int m_nAsked = 0;
  HWND CreateCustomizeForm() override {
    CRefusingForm* pForm = new CRefusingForm;
    pForm->m_pnAsked = &m_nAsked;
    pForm->AddFormPage(new CExtCustomizePageParms);
    pForm->m_nFormFlags &= BYTE(~CExtCustomizeForm::FORM_AUTO_DELETE);
    if (!pForm->Create(GetCustomizedWnd(), DWORD(-1), 0)) {
      delete pForm;
      return NULL;
    }
    pForm->m_nFormFlags |= CExtCustomizeForm::FORM_AUTO_DELETE;
    m_pCustomizeForm = pForm;
    m_hWndCustomizeForm = pForm->m_hWnd;
    return m_hWndCustomizeForm;
  }
};

}  // namespace

TEST(CustomizeModeTest, OnlyTheExactCloseCommandAsksTheFormWhetherItMayClose) {
  const struct {
    const char* name;
    WPARAM wParam;
    int nAsked;
  } cases[] = {{"SC_CLOSE", SC_CLOSE, 1}, {"SC_CLOSE with another bit", SC_CLOSE | 0x0002, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CRefusingFormSite site;
    CustomizeWorld world(Site::OPTION_OPTIONS_PAGE, &site);
    ASSERT_TRUE(world.m_bOk);
    std::string stuck;
    const Watchdog watchdog("customize mode does not end");
    bool bOpenAfter = false;
    int nAsked = -1;
    // The request is handled while it is sent: the window's own handling of
    // another command may close the form, which ends the loop at once.
    world.Run({{"the form is shown", [&] { return IsShown(world.FormHwnd()); },
                [&] {
                  const HWND hWndForm = world.FormHwnd();
                  ::SendMessageA(hWndForm, WM_SYSCOMMAND, c.wParam, 0);
                  nAsked = site.m_nAsked;
                  bOpenAfter = ::IsWindow(hWndForm) && site.IsCustomizeMode();
                  if (site.IsCustomizeMode()) site.EndCustomize();
                }}},
              &stuck);
    EXPECT_EQ("", stuck);
    EXPECT_EQ(c.nAsked, nAsked);
    if (c.nAsked > 0) {
      EXPECT_TRUE(bOpenAfter) << "a refused close leaves the form open";
    }
  }
}

TEST(CustomizeModeTest, APostedQuitEndsTheModeClosesTheFormAndIsPostedAgainOnce) {
  CustomizeWorld world(Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  HWND hWndForm = NULL;
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run({{"the form opens", [&] { return IsShown(world.FormHwnd()); },
              [&] {
                hWndForm = world.FormHwnd();
                ::PostQuitMessage(17);
              }}},
            &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_FALSE(world.m_pSite->IsCustomizeMode());
  EXPECT_FALSE(::IsWindow(hWndForm));
  MSG msg = {};
  ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(17u, msg.wParam);
  EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "once";
}

TEST(CustomizeModeTest, ABarShownWhileCustomizingAppearsAndHidesAgainAfterwards) {
  CustomizeWorld world(Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  CExtToolControlBar* pBar = world.m_pBar;
  pBar->m_nCustomizeFlags |= CExtToolControlBar::CUSTOMIZE_SHOW_WHILE_CUSTOMIZING |
                             CExtToolControlBar::CUSTOMIZE_HIDE_AFTER_CUSTOMIZING;
  world.m_pFrame->ShowControlBar(pBar, FALSE, FALSE);
  ASSERT_FALSE(pBar->IsWindowVisible());
  bool bShownMeanwhile = false;
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run({{"the bar appears", [&] { return IsShown(world.FormHwnd()) && pBar->IsWindowVisible(); },
              [&] {
                bShownMeanwhile = true;
                world.m_pSite->EndCustomize();
              }}},
            &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_TRUE(bShownMeanwhile);
  EXPECT_TRUE(testing_support::WaitFor([&] { return !pBar->IsWindowVisible(); }));
  // Without the bits the bar stays as it was.
  pBar->m_nCustomizeFlags &= BYTE(~(CExtToolControlBar::CUSTOMIZE_SHOW_WHILE_CUSTOMIZING |
                                    CExtToolControlBar::CUSTOMIZE_HIDE_AFTER_CUSTOMIZING));
  bool bVisibleMeanwhile = true;
  world.Run({{"the form opens", [&] { return IsShown(world.FormHwnd()); },
              [&] {
                bVisibleMeanwhile = pBar->IsWindowVisible() != FALSE;
                world.m_pSite->EndCustomize();
              }}},
            &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_FALSE(bVisibleMeanwhile);
}

TEST(CustomizeModeTest, AFormWithOnePageShowsOneTabAndTheToolbarsRefreshPostsOnlyToItsList) {
  CustomizeWorld world(Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  int nTabs = 0;
  bool bPosted = true;
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run({{"the form opens", [&] { return IsShown(world.FormHwnd()); },
              [&] {
                nTabs = int(::SendMessageA(world.Form()->GetTabControl()->GetSafeHwnd(),
                                           TCM_GETITEMCOUNT, 0, 0));
                testing_support::PumpMessages(0);
                world.Form()->RefreshToolbarsPage();
                MSG msg;
                bPosted = ::PeekMessageA(&msg, NULL, WM_USER + 100, WM_USER + 100, PM_NOREMOVE) != FALSE;
                world.m_pSite->EndCustomize();
              }}},
            &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_EQ(1, nTabs);
  EXPECT_FALSE(bPosted);

  CustomizeWorld both(kAllPages);
  ASSERT_TRUE(both.m_bOk);
  HWND hWndTarget = NULL, hWndList = NULL;
  both.Run({{"the form opens", [&] { return IsShown(both.FormHwnd()); },
             [&] {
               auto* pPage = static_cast<CExtCustomizePageToolbars*>(
                   both.ShowPage(RUNTIME_CLASS(CExtCustomizePageToolbars)));
               hWndList = pPage != nullptr ? pPage->m_wndList.GetSafeHwnd() : NULL;
               both.Form()->RefreshToolbarsPage();
               MSG msg;
               if (::PeekMessageA(&msg, NULL, WM_USER + 100, WM_USER + 100, PM_NOREMOVE))
                 hWndTarget = msg.hwnd;
               both.m_pSite->EndCustomize();
             }}},
           &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_NE(HWND(NULL), hWndList);
  EXPECT_EQ(hWndList, hWndTarget);
}

TEST(CustomizeModeTest, ARightToLeftLanguageMirrorsTheForm) {
  for (int nMode : {0, 1}) {
    SCOPED_TRACE(nMode);
    const RtlModePin pin(nMode);
    CustomizeWorld world(Site::OPTION_OPTIONS_PAGE);
    ASSERT_TRUE(world.m_bOk);
    bool bLayoutRtl = !nMode;
    bool bCheckOnRight = !nMode, bCloseOnRight = !!nMode;
    std::string stuck;
    const Watchdog watchdog("customize mode does not end");
    world.Run(
        {{"the form opens", [&] { return IsShown(world.FormHwnd()); },
          [&] {
            const HWND hWndForm = world.FormHwnd();
            bLayoutRtl = (::GetWindowLongA(hWndForm, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
            CPropertyPage* pPage = world.ShowPage(RUNTIME_CLASS(CExtCustomizePageParms));
            RECT rcForm = {};
            ::GetWindowRect(hWndForm, &rcForm);
            const LONG xMiddle = (rcForm.left + rcForm.right) / 2;
            if (pPage != nullptr)
              bCheckOnRight = CenterOf(::GetDlgItem(pPage->m_hWnd, 30247)).x > xMiddle;
            bCloseOnRight = CenterOf(::GetDlgItem(hWndForm, IDCANCEL)).x > xMiddle;
            world.m_pSite->EndCustomize();
          }}},
        &stuck);
    EXPECT_EQ("", stuck);
    EXPECT_EQ(nMode == 1, bLayoutRtl);
    EXPECT_EQ(nMode == 1, bCheckOnRight) << "the first check box starts at the reading side";
    EXPECT_EQ(nMode == 0, bCloseOnRight) << "Close ends the reading";
  }
}

TEST(CustomizeModeTest, ADoubleClickOnTheEmptyTopDockBarOpensCustomization) {
  CustomizeWorld world(Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  CWnd* pTop = world.m_pFrame->GetDlgItem(AFX_IDW_DOCKBAR_TOP);
  ASSERT_NE(nullptr, pTop);
  RECT rcTop = {}, rcBar = {};
  pTop->GetWindowRect(&rcTop);
  world.m_pBar->GetWindowRect(&rcBar);
  ASSERT_LT(rcBar.right + 20, rcTop.right) << "room right of the bar";
  const POINT pt = {(rcBar.right + rcTop.right) / 2, (rcTop.top + rcTop.bottom) / 2};
  bool bOpened = false;
  customize_fixtures::StepRunner runner(
      {{"the form opens", [&] { return IsShown(world.FormHwnd()); },
        [&] {
          bOpened = world.m_pSite->IsCustomizeMode();
          world.m_pSite->EndCustomize();
        }}},
      [&] { world.m_pSite->EndCustomize(); });
  const Watchdog watchdog("customize mode does not end");
  input::DoubleClick(pt);
  EXPECT_TRUE(testing_support::WaitFor([&] { return runner.Done(); })) << runner.Stuck();
  EXPECT_TRUE(bOpened);
  EXPECT_TRUE(testing_support::WaitFor([&] { return !world.m_pSite->IsCustomizeMode(); }));
}
