// A ribbon button lit by the pointer goes unlit once the pointer leaves the
// frame for the bare desktop in one move, whatever the pointer did on it:
// Bold clicked (its command run), or Italic only pointed at. The pointer
// comes and clicks by the window system's input; it leaves as a person's
// mouse leaves, through the display, which tells the program of no move
// over no window of it. In a classic look and in the start look (the
// ribbon in the frame's caption); each journey ends with no button of the
// ribbon lit and with the screen's pixels of the button and its group equal
// to their look before the journey.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseHighlightHelpers.h"
#include "tests/tools/showcase/ShowcaseRibbonHelpers.h"
#include "tools/showcase/CShowcaseRibbonBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"

using showcase_fixtures::DrawnLook;
using showcase_fixtures::FadesOver;
using showcase_fixtures::FindBareDesktop;
using showcase_fixtures::LitState;
using showcase_fixtures::LooksIdle;
using showcase_fixtures::MoveDisplayPointer;
using showcase_fixtures::Raise;
using showcase_fixtures::ScreenRectOf;
using showcase_fixtures::ShowcaseTest;
using testing_support::WaitFor;
namespace input = testing_support::input;
namespace raw = customize_fixtures::raw;

namespace {

std::string WindowText(CWnd& wnd) {
  CString s;
  wnd.GetWindowText(s);
  return static_cast<const char*>(s);
}

class ShowcaseRibbonHoverLeavesTest : public ShowcaseTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ShowcaseTest::SetUp();
    ASSERT_TRUE(StartRibbonInFront(GetParam()));
    ASSERT_TRUE(FindBareDesktop(m_ptDesktop)) << "no bare desktop beside the frames";
    // The pointer rests on the document, away from the ribbon, for the
    // buttons' normal looks.
    ASSERT_NO_FATAL_FAILURE(PointAtDocument());
    for (int i = 0; i < Bar().CountButtons(); ++i)
      if (Bar().GetButton(i)->IsShownItem()) m_normal[i] = DrawnLook(Bar(), i);
  }
  void TearDown() override {
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    if (raw::IsDown(VK_LBUTTON)) raw::Up(m_ptDesktop);
    ShowcaseTest::TearDown();
  }
  CShowcaseRibbonBar& Bar() { return m_frames.pRibbon->RibbonBar(); }

  void PointAtDocument() {
    CRect rc;
    m_frames.pRibbon->Document().GetWindowRect(&rc);
    input::MoveTo(rc.CenterPoint());
    ASSERT_TRUE(WaitFor([&] { return LitState(Bar()).empty(); })) << LitState(Bar());
  }

  // No button of the ribbon is lit, and the buttons under the point draw
  // as they did before the journey.
  void ExpectUnlit(const CPoint& ptWas) {
    int nLooked = 0;
    for (const auto& normal : m_normal) {
      if (!ScreenRectOf(Bar(), normal.first).PtInRect(ptWas)) continue;
      ++nLooked;
      SCOPED_TRACE("the button under the pointer before it left: " +
                   std::string(Bar().GetButton(normal.first)->CaptionText()));
      EXPECT_TRUE(LooksIdle(Bar(), normal.first, normal.second));
    }
    EXPECT_GT(nLooked, 0) << "no button lay under the pointer";
  }

  CPoint m_ptDesktop;
  std::map<int, std::vector<COLORREF>> m_normal;
};

}  // namespace

TEST_P(ShowcaseRibbonHoverLeavesTest, AButtonIsUnlitOnceThePointerLeavesTheFrameForTheDesktop) {
  const struct {
    const char* name;
    UINT nCmdID;
    bool bClick;
  } kJourneys[] = {{"Bold clicked", ID_SC_BOLD, true}, {"Italic pointed at", ID_SC_ITALIC, false}};
  for (const auto& journey : kJourneys) {
    SCOPED_TRACE(journey.name);
    ASSERT_NO_FATAL_FAILURE(PointAtDocument());
    const int nButton = Bar().FindButtonByCommand(journey.nCmdID);
    ASSERT_GE(nButton, 0);
    const CPoint ptButton = ScreenRectOf(Bar(), nButton).CenterPoint();
    input::MoveTo(ptButton);
    ASSERT_TRUE(WaitFor([&] { return Bar().GetButton(nButton)->IsHotState(); })) << "lit under the pointer";
    if (journey.bClick) {
      input::Click(ptButton);
      const CExtCmdItem* pCmd = g_CmdManager->FindCommand(CRibbonFrame::kProfile, journey.nCmdID);
      ASSERT_NE(nullptr, pCmd);
      ASSERT_TRUE(WaitFor([&] {
        return WindowText(m_frames.pRibbon->Document()) == std::string(pCmd->m_sTipStatus);
      })) << "the command ran";
    }
    // Lit, with nothing left to fade (a fade's end looks at the pointer
    // again): only the pointer's leave may unlight it.
    ASSERT_TRUE(WaitFor([&] { return Bar().m_nBtnIdxHover == nButton && FadesOver(Bar()); })) << LitState(Bar());
    // One move, straight off the frame.
    ASSERT_TRUE(MoveDisplayPointer(m_ptDesktop));
    ExpectUnlit(ptButton);
  }
}

// A classic look (the ribbon below the frame's caption) and the start look
// (Office 2007, the ribbon in the caption).
INSTANTIATE_TEST_SUITE_P(Looks, ShowcaseRibbonHoverLeavesTest, ::testing::Values(0, int(showcase::kStartLook)),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string sName = showcase::Looks()[info.param].pszFileName;
                           sName.erase(std::remove(sName.begin(), sName.end(), '-'), sName.end());
                           return sName;
                         });
