// The frames' captions after a switch of look chosen in the View menu by
// clicks: in a look that leaves the frames the platform's caption, the
// screen shows the docking frame that has the keyboard with an active
// caption and the ribbon frame beside it with an inactive one, also after
// a click on the docking frame's caption.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "tests/tools/showcase/ShowcaseCustomizeFixture.h"

using showcase_fixtures::ItemCenter;
using showcase_fixtures::ShowcaseTest;
using showcase_fixtures::ShownMenu;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

int Distance(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
         std::abs(GetBValue(a) - GetBValue(b));
}

COLORREF Blend(COLORREF a, COLORREF b, double f) {
  const auto mix = [f](int nFrom, int nTo) { return int(nFrom + (nTo - nFrom) * f); };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

// What the screen shows of a platform caption: its band runs from the
// caption colour to the gradient colour of the state, left to right; read
// between the title and the buttons.
enum class Caption { kActive, kInactive };
Caption CaptionOnScreen(HWND hWnd) {
  RECT rc = {};
  ::GetWindowRect(hWnd, &rc);
  const int cx = rc.right - rc.left;
  const int y = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2;
  testing_support::DibSurface shown(cx, rc.bottom - rc.top);
  testing_support::CaptureScreen(hWnd, shown);
  long nActive = 0, nInactive = 0;
  for (int x = cx * 2 / 5; x < cx * 3 / 5; ++x) {
    const double f = double(x) / double(cx);
    const COLORREF clr = shown.Pixel(x, y);
    nActive += Distance(clr, Blend(::GetSysColor(COLOR_ACTIVECAPTION), ::GetSysColor(COLOR_GRADIENTACTIVECAPTION), f));
    nInactive +=
        Distance(clr, Blend(::GetSysColor(COLOR_INACTIVECAPTION), ::GetSysColor(COLOR_GRADIENTINACTIVECAPTION), f));
  }
  return nActive < nInactive ? Caption::kActive : Caption::kInactive;
}

class ShowcaseCaptionTest : public ShowcaseTest {
 protected:
  // Both captions show their frame's state: the docking frame active.
  bool CaptionsTrue() {
    return ::GetForegroundWindow() == m_hWndMain && CaptionOnScreen(m_hWndMain) == Caption::kActive &&
           CaptionOnScreen(m_hWndRibbon) == Caption::kInactive;
  }
  std::string CaptionsSeen() {
    return std::string("the docking frame's caption shows ") +
           (CaptionOnScreen(m_hWndMain) == Caption::kActive ? "active" : "inactive") +
           ", the ribbon frame's " + (CaptionOnScreen(m_hWndRibbon) == Caption::kActive ? "active" : "inactive") +
           (::GetForegroundWindow() == m_hWndMain ? "" : "; the docking frame is not in front");
  }
  // A click on the docking frame's caption, sent at once: the platform
  // answers its press with a move loop that waits for the release.
  void ClickCaption() {
    POINT pt = {};
    ASSERT_TRUE(showcase_fixtures::FindCaptionPoint(m_hWndMain, &pt)) << "the docking frame shows no caption";
    customize_fixtures::raw::Click(pt);
    ASSERT_TRUE(WaitFor([] { return showcase_customize::ReleaseSeen(); }));
  }
};

}  // namespace

TEST_F(ShowcaseCaptionTest, AfterASwitchToAClassicLookTheCaptionsShowWhichFrameIsActive) {
  ASSERT_TRUE(StartShown());
  // The ribbon frame's caption below the docking frame, where it shows.
  RECT rcMain = {};
  ::GetWindowRect(m_hWndMain, &rcMain);
  ::SetWindowPos(m_hWndRibbon, NULL, 0, rcMain.bottom + 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ClickCaption();
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == m_hWndMain; })) << "the caption's click activates";

  // View > Look > Office 2000, clicked.
  input::Click(customize_fixtures::ButtonScreenRect(m_frames.pMain->MenuBar(), 3).CenterPoint());
  CExtPopupMenuWnd* pView = nullptr;
  int nLookItem = -1;
  ASSERT_TRUE(WaitFor([&] {
    pView = ShownMenu();
    for (int i = 0; pView != nullptr && i < pView->GetItemCount(); ++i)
      if (pView->GetItemText(i) == "&Look") nLookItem = i;
    return nLookItem >= 0;
  })) << "the View menu with its Look item does not show";
  input::Click(ItemCenter(pView, nLookItem));
  CExtPopupMenuWnd* pLooks = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    pLooks = pView->GetItemAt(nLookItem).GetSubMenu();
    return pLooks != nullptr && ::IsWindowVisible(pLooks->GetSafeHwnd()) && pLooks->IsAnimationFinished() &&
           pLooks->FindItemByCmdID(ID_SC_LOOK_FIRST) >= 0;
  })) << "the Look menu does not show";
  input::Click(ItemCenter(pLooks, pLooks->FindItemByCmdID(ID_SC_LOOK_FIRST)));
  ASSERT_TRUE(WaitFor([] { return showcase::InstalledLook() == 0 && !CExtPopupMenuWnd::IsMenuTracking(); }))
      << "Office 2000 is not installed";
  EXPECT_TRUE(WaitFor(showcase_fixtures::Held([&] { return CaptionsTrue(); })))
      << "after the switch, " << CaptionsSeen();

  ClickCaption();
  EXPECT_TRUE(WaitFor(showcase_fixtures::Held([&] { return CaptionsTrue(); })))
      << "after a click on the caption, " << CaptionsSeen();
  EXPECT_TRUE(Close());
}
