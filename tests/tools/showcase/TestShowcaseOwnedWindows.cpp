// The docking frame's floating panes and its customize form, clicked as a
// person clicks them: every window the frame owns stays above it, in the
// stacking order the platform reports, whichever window the click went to.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/tools/showcase/ShowcaseCustomizeFixture.h"
#include "uilib/docking/CExtControlBar.h"

using showcase_customize::BarOf;
using showcase_customize::CenterOf;
using showcase_customize::ReleaseSeen;
using showcase_customize::ShowcaseCustomizeTest;
using testing_support::WaitFor;
using Step = customize_fixtures::StepRunner::Step;
namespace input = testing_support::input;
namespace raw = customize_fixtures::raw;

namespace {

bool IsOwnedBy(HWND hWnd, HWND hWndOwner) {
  for (int i = 0; hWnd != NULL && i < 32; ++i)
    if ((hWnd = ::GetWindow(hWnd, GW_OWNER)) == hWndOwner) return true;
  return false;
}

// The shown windows the frame owns that the platform stacks below it.
std::vector<HWND> OwnedBelow(HWND hWndFrame) {
  std::vector<HWND> below;
  for (HWND hWnd = ::GetWindow(hWndFrame, GW_HWNDNEXT); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    if (::IsWindowVisible(hWnd) && IsOwnedBy(hWnd, hWndFrame)) below.push_back(hWnd);
  return below;
}

// The shown top-level windows from the top down, as the platform stacks
// them: what a failure prints.
std::string Chain() {
  std::string str;
  for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(hWnd)) continue;
    char szClass[64] = {}, szText[64] = {}, szLine[256] = {};
    ::GetClassNameA(hWnd, szClass, sizeof szClass);
    ::GetWindowTextA(hWnd, szText, sizeof szText);
    std::snprintf(szLine, sizeof szLine, "\n  %p %.40s \"%s\" owned by %p", static_cast<void*>(hWnd), szClass, szText,
                  static_cast<void*>(::GetWindow(hWnd, GW_OWNER)));
    str += szLine;
  }
  return str;
}

POINT CenterOfWindow(HWND hWnd) {
  RECT rc = {};
  ::GetWindowRect(hWnd, &rc);
  return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

class ShowcaseOwnedWindowsTest : public ShowcaseCustomizeTest {
 protected:
  CExtControlBar& Pane(UINT nID) { return *static_cast<CExtControlBar*>(Main().GetControlBar(nID)); }
  // The window that fills a pane.
  static HWND Content(CExtControlBar& pane) { return ::GetWindow(pane.GetSafeHwnd(), GW_CHILD); }
  // The caption's middle on screen; the caption lies in the bar's window.
  static POINT CaptionPoint(CExtControlBar& pane) {
    CRect rcWindow;
    pane.GetWindowRect(&rcWindow);
    const CRect rcCaption = pane.GetCaptionRect();
    return {rcWindow.left + rcCaption.left + 12, rcWindow.top + rcCaption.CenterPoint().y};
  }
  // A point of the frame's own caption, found by asking the frame.
  POINT FrameCaptionPoint() {
    CRect rc;
    Main().GetWindowRect(&rc);
    const int x = rc.left + rc.Width() / 3;
    for (int y = rc.top; y < rc.top + 60; ++y)
      if (Main().SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCAPTION) return {x, y + 3};
    ADD_FAILURE() << "the frame shows no caption";
    return {x, rc.top + 8};
  }
  POINT StatusBarPoint() {
    CRect rc;
    Main().StatusBar().GetWindowRect(&rc);
    return {rc.left + 40, rc.CenterPoint().y};
  }
  // Every shown window the frame owns is above it.
  bool OwnedAbove() { return OwnedBelow(m_hWndMain).empty(); }
};

}  // namespace

TEST_F(ShowcaseOwnedWindowsTest, FloatingPanesAndTheCustomizeFormStayAboveTheFrameWhateverIsClicked) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  CExtControlBar& notes = main.NotesPane();
  CExtControlBar& search = Pane(ID_SC_PANE_SEARCH);
  EXPECT_TRUE(WaitFor([&] { return OwnedAbove(); })) << "as the frame starts:" << Chain();

  // Search Results floats too, by a double click on its caption.
  input::DoubleClick(CaptionPoint(search));
  ASSERT_TRUE(WaitFor([&] { return search.IsInFloatingFrame() && search.IsWindowVisible(); }));
  const HWND hWndNotes = notes.GetParentFrame()->GetSafeHwnd();
  const HWND hWndSearch = search.GetParentFrame()->GetSafeHwnd();
  ASSERT_TRUE(IsOwnedBy(hWndNotes, m_hWndMain));
  ASSERT_TRUE(IsOwnedBy(hWndSearch, m_hWndMain));

  const struct {
    const char* pszWhere;
    std::function<POINT()> point;
    HWND hWndActive;  // NULL: the click leaves the activation where it is
  } kClicks[] = {
      {"the frame's status bar", [&] { return StatusBarPoint(); }, m_hWndMain},
      {"the Notes pane", [&] { return CenterOfWindow(Content(notes)); }, hWndNotes},
      {"the frame's caption", [&] { return FrameCaptionPoint(); }, m_hWndMain},
      {"the Search Results pane", [&] { return CenterOfWindow(Content(search)); }, hWndSearch},
      {"a button of the Formatting bar", [&] { return CenterOf(BarOf(main, ID_SC_BAR_FORMAT), ID_SC_BOLD); }, NULL},
      {"the Notes pane again", [&] { return CenterOfWindow(Content(notes)); }, hWndNotes},
      {"the docked Output pane", [&] { return CenterOfWindow(Content(Pane(ID_SC_PANE_OUTPUT))); }, m_hWndMain},
  };
  for (const auto& click : kClicks) {
    SCOPED_TRACE(click.pszWhere);
    const POINT pt = click.point();
    // A click meant for a floating pane that the frame covers would land
    // in the frame.
    if (click.hWndActive != NULL && click.hWndActive != m_hWndMain && ::GetAncestor(::WindowFromPoint(pt), GA_ROOT) != click.hWndActive) {
      ADD_FAILURE() << "the pane does not show at its own point:" << Chain();
      continue;
    }
    raw::Click(pt);
    EXPECT_TRUE(WaitFor(
        [&] { return ReleaseSeen() && (click.hWndActive == NULL || ::GetActiveWindow() == click.hWndActive); }))
        << "active: " << ::GetActiveWindow();
    EXPECT_TRUE(WaitFor([&] { return OwnedAbove(); })) << OwnedBelow(m_hWndMain).size()
                                                       << " owned windows below the frame:" << Chain();
  }

  // In customize mode a right click on a bar's button opens its menu and a
  // click on the frame goes back to it; the form stays above the frame.
  std::vector<Step> steps;
  steps.push_back(FormShownStep());
  steps.push_back({"the form is above the frame", [&] { return OwnedAbove(); },
                   [&] { raw::Click(CenterOf(BarOf(main, ID_SC_BAR_FORMAT), ID_SC_BOLD), true); }});
  steps.push_back({"the button's menu shows", [] { return showcase_fixtures::ShownMenu() != nullptr; },
                   [] { CExtPopupMenuWnd::CancelMenuTracking(); }});
  steps.push_back({"the menu is gone, the form above the frame",
                   [&] { return !CExtPopupMenuWnd::IsMenuTracking() && ReleaseSeen() && OwnedAbove(); },
                   [&] { raw::Click(StatusBarPoint()); }});
  steps.push_back({"the frame is clicked, the form above it",
                   [&] { return ReleaseSeen() && ::GetActiveWindow() == m_hWndMain && OwnedAbove(); },
                   [&] { main.EndCustomize(); }});
  std::string stuck;
  EXPECT_TRUE(RunCustomize(std::move(steps), &stuck)) << stuck << Chain();
  EXPECT_TRUE(Close());
}
