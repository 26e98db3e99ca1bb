// The menu bar's File button after its menu closed with the pointer on it
// and the pointer then jumped away in one move, never crossing the rest of
// the bar: the button goes unlit, whichever way the menu closed, and stays
// unlit while a pane is dragged by its caption afterwards. Real input on the
// shown frame; the screen's pixels of the button are compared with its look
// before the menu opened.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestScript.h"
#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseHighlightHelpers.h"
#include "uilib/docking/CExtControlBar.h"

using showcase_fixtures::CountDiffering;
using showcase_fixtures::DrawnLook;
using showcase_fixtures::LitState;
using showcase_fixtures::LooksIdle;
using showcase_fixtures::Raise;
using showcase_fixtures::ScreenRectOf;
using showcase_fixtures::ShowcaseTest;
using showcase_fixtures::ShownMenu;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace menu_bar_hot {

const int kFile = 0;

CPoint CentreOf(HWND hWnd) {
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  return rc.CenterPoint();
}

// A point on the pane's caption, where a person takes it.
CPoint PaneCaptionPoint(const CExtControlBar& pane) {
  const CRect rcCaption = pane.GetCaptionRect();
  CRect rcWnd;
  ::GetWindowRect(pane.m_hWnd, &rcWnd);
  return CPoint(rcWnd.left + rcCaption.left + 30, rcWnd.top + rcCaption.CenterPoint().y);
}

// A docking marker of the library shows on the screen.
inline bool AreDockMarkersShown() {
  bool bShown = false;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        char szClass[64] = {};
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        if (!::IsWindowVisible(hWnd) || std::string(szClass) != "Vantrex-DynDockMarker") return TRUE;
        *reinterpret_cast<bool*>(lParam) = true;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&bShown));
  return bShown;
}

class ShowcaseMenuBarHotTest : public ShowcaseTest {
 protected:
  void SetUp() override {
    ShowcaseTest::SetUp();
    ASSERT_TRUE(StartShown());
    // The ribbon frame is not what these journeys are about: out of the way.
    ::ShowWindow(m_hWndRibbon, SW_HIDE);
    ASSERT_TRUE(Raise(m_hWndMain));
    // The pointer rests on the grid, away from the bar, for the normal look.
    input::MoveTo(GridPoint());
    ASSERT_TRUE(WaitFor([&] { return LitState(Bar()).empty(); })) << LitState(Bar());
    m_normal = DrawnLook(Bar(), kFile);
  }
  void TearDown() override {
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    // A failed journey may leave the button down.
    if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) input::ButtonUp(GridPoint());
    if (::GetCapture() != NULL) ::ReleaseCapture();
    ShowcaseTest::TearDown();
  }

 public:
  CExtMenuControlBar& Bar() { return m_frames.pMain->MenuBar(); }
  CPoint GridPoint() { return CentreOf(m_frames.pMain->Grid().GetSafeHwnd()); }
  // Opens the File menu by a click on its button and waits until it shows
  // and its opening effect is over; the pointer stays on the button.
  ::testing::AssertionResult OpenFileMenu() {
    input::Click(ScreenRectOf(Bar(), kFile).CenterPoint());
    if (!WaitFor([] { return ShownMenu() != nullptr; }))
      return ::testing::AssertionFailure() << "the File menu does not show";
    return ::testing::AssertionSuccess();
  }

  void DragReportAfterCancelledMenu(bool bWaitForCapture);

  std::vector<COLORREF> m_normal;
};

void ShowcaseMenuBarHotTest::DragReportAfterCancelledMenu(bool bWaitForCapture) {
  CExtControlBar& report = m_frames.pMain->ReportPane();
  ASSERT_TRUE(WaitFor([&] { return !report.GetCaptionRect().IsRectEmpty(); }));
  ASSERT_TRUE(OpenFileMenu());
  CExtPopupMenuWnd::CancelMenuTracking();
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  if (bWaitForCapture) {
    ASSERT_TRUE(WaitFor([&] { return ::GetCapture() == Bar().m_hWnd; }))
        << "the bar watches the pointer on File";
  }
  const CPoint ptCaption = PaneCaptionPoint(report);
  const CPoint ptGrid = GridPoint();
  std::string strLit;
  size_t nDiffering = 0;
  int nLitSteps = 0;
  // What the screen shows of File at a step of the drag.
  auto observed = [&](std::function<bool()> step) {
    return [&, step] {
      const std::string strNow = LitState(Bar());
      const size_t nNow = CountDiffering(DrawnLook(Bar(), kFile), m_normal);
      if (!strNow.empty() || nNow != 0) {
        ++nLitSteps;
        strLit = strNow;
        nDiffering = nNow;
      }
      return step();
    };
  };
  Script drag({
      [&] {
        // The pointer jumps to the caption and takes the pane at once.
        RawMouse(ptCaption, 0);
        RawMouse(ptCaption, MOUSEEVENTF_LEFTDOWN);
        RawMouse(CPoint(ptCaption.x + 12, ptCaption.y - 12), 0);
        RawMouse(CPoint(ptCaption.x + 24, ptCaption.y - 24), 0);
        return true;
      },
      [&] { return report.IsDragging(); },
      observed([&] { RawMouse(ptGrid, 0); return true; }),
      observed([&] { return AreDockMarkersShown(); }),
      observed([&] { return AreDockMarkersShown(); }),
      observed([&] {
        testing_support::RawKey(VK_ESCAPE, true);
        testing_support::RawKey(VK_ESCAPE, false);
        return true;
      }),
      [&] { return !report.IsDragging(); },
      [&] { RawMouse(ptGrid, MOUSEEVENTF_LEFTUP); return true; },
  });
  EXPECT_TRUE(drag.Pump()) << "step " << drag.StepIndex();
  EXPECT_EQ(0, nLitSteps) << "lit:" << strLit << "; " << nDiffering << " of " << m_normal.size()
                          << " pixels differ from the normal look";
}

}  // namespace menu_bar_hot

using menu_bar_hot::PaneCaptionPoint;
using menu_bar_hot::kFile;
using menu_bar_hot::ShowcaseMenuBarHotTest;

// Each way a menu closes, then one jump of the pointer to the grid.
TEST_F(ShowcaseMenuBarHotTest, FileIsUnlitOnceThePointerJumpsAwayAfterItsMenuClosed) {
  const struct {
    const char* name;
    std::function<void(ShowcaseMenuBarHotTest&)> close;
  } kClosings[] = {
      {"Esc", [](ShowcaseMenuBarHotTest&) { input::Tap(VK_ESCAPE); }},
      {"a click on the grid",
       [](ShowcaseMenuBarHotTest& test) {
         input::Click(test.GridPoint() + CSize(-40, -30));
       }},
      {"the program's cancel", [](ShowcaseMenuBarHotTest&) { CExtPopupMenuWnd::CancelMenuTracking(); }},
  };
  for (const auto& closing : kClosings) {
    SCOPED_TRACE(closing.name);
    ASSERT_TRUE(Raise(m_hWndMain));
    ASSERT_TRUE(OpenFileMenu());
    closing.close(*this);
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    input::MoveTo(GridPoint());
    EXPECT_TRUE(LooksIdle(Bar(), kFile, m_normal));
  }
}

// The screenshot journey: the menu is cancelled by the program with the
// pointer on File, and the pointer goes straight to the Mail Report pane's
// caption, takes the pane and carries it over the grid until the frame's
// docking markers show. File is unlit at every step of the drag. The jump
// comes at once, or once the bar holds the capture that watches the pointer
// on a hovered button.
TEST_F(ShowcaseMenuBarHotTest, FileStaysUnlitWhileAPaneIsDraggedAfterItsMenuWasCancelled) {
  ASSERT_NO_FATAL_FAILURE(DragReportAfterCancelledMenu(false));
}

TEST_F(ShowcaseMenuBarHotTest, FileStaysUnlitWhileAPaneIsDraggedOnceTheBarWatchesThePointer) {
  ASSERT_NO_FATAL_FAILURE(DragReportAfterCancelledMenu(true));
}
