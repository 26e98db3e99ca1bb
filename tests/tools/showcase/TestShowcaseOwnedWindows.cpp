// The docking frame's floating panes and its customize form, clicked as a
// person clicks them: every window the frame owns stays above it, in the
// stacking order the platform reports, whichever window the click went to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ScreenWatch.h"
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
    POINT pt = {};
    if (!showcase_fixtures::FindCaptionPoint(m_hWndMain, &pt)) ADD_FAILURE() << "the frame shows no caption";
    return pt;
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

namespace {

// The share of the customize form's page and Close button that the screen
// shows as they paint themselves (the sheet around them paints nothing
// into a picture of its own).
double FormShare(HWND hWndForm) {
  double dSame = 0.0, dAll = 0.0;
  for (HWND hWndPart : {reinterpret_cast<HWND>(::SendMessage(hWndForm, PSM_GETCURRENTPAGEHWND, 0, 0)),
                        ::GetDlgItem(hWndForm, IDCANCEL)}) {
    RECT rc = {};
    if (hWndPart == NULL || !::GetWindowRect(hWndPart, &rc)) return 0.0;
    const double dArea = double(rc.right - rc.left) * double(rc.bottom - rc.top);
    dSame += showcase_fixtures::ShareOnScreen(hWndPart) * dArea;
    dAll += dArea;
  }
  return dAll > 0.0 ? dSame / dAll : 0.0;
}

bool FormOnScreen(HWND hWndForm) { return FormShare(hWndForm) > 0.85; }

std::string FormSeen(HWND hWndForm) {
  return "; the screen shows " + std::to_string(int(FormShare(hWndForm) * 100)) + "% of the form" + Chain();
}

// The share of the copy's pixels that are the picture's.
double ShareOfPicture(const std::vector<uint32_t>& copy, const testing_support::DibSurface& picture) {
  const size_t cx = size_t(picture.width());
  if (copy.empty() || cx == 0) return 0.0;
  ::GdiFlush();
  size_t nSame = 0;
  for (size_t i = 0; i < copy.size(); ++i)
    nSame += copy[i] == (picture.RawPixel(int(i % cx), int(i / cx)) & 0xFFFFFF) ? 1 : 0;
  return double(nSame) / double(copy.size());
}

}  // namespace

// In customize mode a person right-clicks a bar's button, looks at its menu
// and closes it by Esc, three times, clicks another program's window and
// the frame's caption, and then closes the form: the form, moved in part
// over the floating Notes pane, shows over its frame and over Notes while
// each menu is open and after it, its Close button ends customize mode, and
// Notes stays on the screen as the form goes.
TEST_F(ShowcaseOwnedWindowsTest, TheCustomizeFormShowsOverItsFrameAndNotesThroughButtonMenusClosedByEsc) {
  // Another program's window, at the screen's bottom left.
  const int cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
  testing_support::TestWindow other({0, cyScreen - 120, 160, cyScreen});
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  const HWND hWndNotes = main.NotesPane().GetParentFrame()->GetSafeHwnd();
  CExtToolControlBar& standard = BarOf(main, ID_SC_BAR_STANDARD);
  // Notes' caption band on the screen, and Notes' own pictures of it.
  RECT rcNotesBand = {};
  ::GetWindowRect(hWndNotes, &rcNotesBand);
  rcNotesBand.bottom = rcNotesBand.top + showcase_fixtures::FloatingCaptionRows();
  const auto renderNotes = [&] {
    auto pPicture = std::make_unique<testing_support::DibSurface>(rcNotesBand.right - rcNotesBand.left,
                                                                  rcNotesBand.bottom - rcNotesBand.top);
    testing_support::RenderWindow(hWndNotes, *pPicture);
    return pPicture;
  };
  std::unique_ptr<testing_support::DibSurface> pNotesBefore;
  std::unique_ptr<testing_support::ScreenWatch> pWatch;

  std::vector<Step> steps;
  steps.push_back(FormShownStep());
  steps.push_back({"the form is moved over Notes", [&] { return ReleaseSeen(); },
                   [&] {
                     // The form's top left corner comes to lie under Notes,
                     // clear of the bar's menus.
                     RECT rcNotes = {};
                     ::GetWindowRect(hWndNotes, &rcNotes);
                     ::SetWindowPos(FormHwnd(), NULL, (rcNotes.left + rcNotes.right) / 2,
                                    (rcNotes.top + rcNotes.bottom) / 2, 0, 0,
                                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                   }});
  steps.push_back({"the form shows over its frame and Notes",
                   showcase_fixtures::Held([&] { return FormOnScreen(FormHwnd()); }),
                   [&] { raw::Click(CenterOf(standard, ID_SC_SAVE), true); }});
  for (int nMenu = 1; nMenu <= 3; ++nMenu) {
    const std::string strMenu = "menu " + std::to_string(nMenu);
    steps.push_back({strMenu + " shows, the form over the frame and Notes",
                     showcase_fixtures::Held(
                         [&] { return showcase_fixtures::ShownMenu() != nullptr && FormOnScreen(FormHwnd()); }),
                     [] { raw::Tap(VK_ESCAPE); }});
    steps.push_back({strMenu + " is gone, the form over the frame and Notes",
                     showcase_fixtures::Held([&] {
                       return !CExtPopupMenuWnd::IsMenuTracking() && ReleaseSeen() && FormOnScreen(FormHwnd());
                     }),
                     [&, nMenu] {
                       if (nMenu < 3)
                         raw::Click(CenterOf(standard, ID_SC_SAVE), true);
                       else
                         raw::Click(CenterOfWindow(other.hwnd()));
                     }});
  }
  // Another program's window comes to the front, and the frame after it.
  steps.push_back({"another window is in front",
                   [&] { return ReleaseSeen() && ::GetForegroundWindow() == other.hwnd(); },
                   [&] { raw::Click(FrameCaptionPoint()); }});
  steps.push_back({"the frame is in front again, the form over it and Notes",
                   showcase_fixtures::Held([&] {
                     return ReleaseSeen() && ::GetForegroundWindow() == m_hWndMain && FormOnScreen(FormHwnd());
                   }),
                   [&] {
                     pNotesBefore = renderNotes();
                     testing_support::ScreenWatch::Options options;
                     options.nSlots = 256;  // a small band: room for every picture it may show
                     pWatch = std::make_unique<testing_support::ScreenWatch>(rcNotesBand, options);
                   }});
  steps.push_back({"the screen is watched", [&] { return pWatch->Copies() > 0; },
                   [&] { raw::Click(customize_fixtures::CenterOf(::GetDlgItem(FormHwnd(), IDCANCEL))); }});
  std::string stuck;
  EXPECT_TRUE(RunCustomize(std::move(steps), &stuck))
      << stuck << (::IsWindow(FormHwnd()) ? FormSeen(FormHwnd()) : std::string());
  EXPECT_FALSE(::IsWindow(FormHwnd())) << "the form's Close button closes it";

  // Notes as the form went: each copy of the screen shows its caption as it
  // was painted before or after.
  ASSERT_TRUE(pWatch != nullptr && pWatch->Started()) << (pWatch != nullptr ? pWatch->Problem() : std::string());
  EXPECT_TRUE(WaitFor(showcase_fixtures::Held(
      [&] { return showcase_fixtures::ShareOnScreen(hWndNotes, showcase_fixtures::FloatingCaptionRows()) > 0.9; })))
      << "Notes shows after customize mode" << Chain();
  ASSERT_TRUE(pWatch->Stop()) << pWatch->Problem();
  const auto pNotesAfter = renderNotes();
  double dLowest = 1.0;
  for (const auto& picture : pWatch->Pictures())
    dLowest = std::min(dLowest, std::max(ShareOfPicture(picture.pixels, *pNotesBefore),
                                         ShareOfPicture(picture.pixels, *pNotesAfter)));
  EXPECT_EQ(0, pWatch->Dropped()) << "the screen showed more pictures than the watch keeps";
  EXPECT_GT(dLowest, 0.9) << "one of " << pWatch->Copies() << " copies of the screen as the form went shows "
                          << int(dLowest * 100) << "% of the Notes caption";
  EXPECT_TRUE(Close());
}

// A pane floated by a double click on its caption while the form is open
// comes up over the form; moved over the form, it goes under it at the
// next button menu, since the form is the window a person works in, the
// last of the frame's windows that was active.
TEST_F(ShowcaseOwnedWindowsTest, APaneFloatedInCustomizeModeGoesUnderTheForm) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  CExtControlBar& search = Pane(ID_SC_PANE_SEARCH);
  CExtToolControlBar& standard = BarOf(main, ID_SC_BAR_STANDARD);
  std::vector<Step> steps;
  steps.push_back(FormShownStep());
  steps.push_back({"the form is in front", [&] { return ReleaseSeen(); },
                   [&] {
                     const POINT pt = CaptionPoint(search);
                     raw::Click(pt);
                     raw::Click(pt);
                   }});
  steps.push_back({"Search Results floats",
                   [&] { return ReleaseSeen() && search.IsInFloatingFrame() && search.IsWindowVisible(); },
                   [&] {
                     RECT rcForm = {};
                     ::GetWindowRect(FormHwnd(), &rcForm);
                     search.GetParentFrame()->SetWindowPos(NULL, rcForm.left + 40, rcForm.top + 60, 0, 0,
                                                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                     raw::Click(CenterOf(standard, ID_SC_SAVE), true);
                   }});
  steps.push_back({"the button's menu shows", [] { return showcase_fixtures::ShownMenu() != nullptr; },
                   [] { raw::Tap(VK_ESCAPE); }});
  steps.push_back({"the menu is gone, the form over the pane",
                   showcase_fixtures::Held([&] {
                     return !CExtPopupMenuWnd::IsMenuTracking() && ReleaseSeen() && FormOnScreen(FormHwnd());
                   }),
                   [&] { main.EndCustomize(); }});
  std::string stuck;
  EXPECT_TRUE(RunCustomize(std::move(steps), &stuck))
      << stuck << (::IsWindow(FormHwnd()) ? FormSeen(FormHwnd()) : std::string());
  EXPECT_TRUE(Close());
}
