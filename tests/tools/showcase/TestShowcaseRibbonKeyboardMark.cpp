// The ribbon's keyboard mode shows where the keyboard is: after Alt the
// selected tab carries a mark, after Right the next tab (its page selected)
// carries it and the first no longer does, and Esc takes it away; Left and
// Right from a group's button go on among the page's buttons, each marked
// in turn, and never into the tab row. Real keys on the shown ribbon frame,
// in a classic look and in the start look (Office 2007); what is asserted
// is what the screen shows of the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseHighlightHelpers.h"
#include "tests/tools/showcase/ShowcaseKeyboardHelpers.h"
#include "uilib/ribbon/CExtRibbonButton.h"

using showcase_fixtures::CountDiffering;
using showcase_fixtures::DrawnLook;
using showcase_fixtures::FadesOver;
using showcase_fixtures::Raise;
using showcase_fixtures::ScreenRectOf;
using showcase_fixtures::SettleKeyboard;
using showcase_fixtures::ShowcaseTest;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

class ShowcaseRibbonKeyboardMarkTest : public ShowcaseTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ShowcaseTest::SetUp();
    ASSERT_TRUE(StartRibbonInFront(GetParam()));
    // The keys start from the document, as a person's typing does; the
    // pointer then rests in the screen's far corner, off every tab.
    CRect rc;
    m_frames.pRibbon->Document().GetWindowRect(&rc);
    input::Click(rc.CenterPoint());
    ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == m_frames.pRibbon->Document().GetSafeHwnd(); }));
    input::MoveTo(POINT{::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1});
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    CExtToolControlBar::CancelAllButtonTracking();
    ShowcaseTest::TearDown();
  }
  CExtRibbonBar& Bar() { return m_frames.pRibbon->RibbonBar(); }
  int TabIndex(int nTab) { return Bar().FindButtonIndex(Bar().GetTabPageButtonAt(nTab)); }
  int KeyboardButton() { return Bar().IsMenuTrackPending() ? Bar().GetPendingTrackIndex() : -1; }
  // The page's button of the command (the quick access toolbar may hold
  // the command too).
  int PageButtonIndex(UINT nCmdID) {
    for (int i = 0; i < Bar().CountButtons(); ++i)
      if (Bar().GetButton(i)->GetParentButton() != NULL && Bar().GetButton(i)->CommandId(false) == nCmdID)
        return i;
    return -1;
  }

  // The tab as the screen shows it once nothing fades and two looks in a
  // row agree.
  std::vector<COLORREF> SettledLook(int nIndex) {
    std::vector<COLORREF> look;
    EXPECT_TRUE(WaitFor([&] {
      if (!FadesOver(Bar())) return false;
      std::vector<COLORREF> again = DrawnLook(Bar(), nIndex);
      const bool bSame = again == look;
      look.swap(again);
      return bSame;
    })) << "the tab's look settles";
    return look;
  }
  // Enough pixels for a mark around the tab's caption: a quarter of the
  // tab's rim.
  size_t MarkPixels(int nIndex) {
    const CRect rc = ScreenRectOf(Bar(), nIndex);
    return size_t(std::max(1, (rc.Width() + rc.Height()) / 2));
  }
};

}  // namespace

TEST_P(ShowcaseRibbonKeyboardMarkTest, TheTabTheKeyboardIsOnIsMarkedAfterAltAndAfterRight) {
  ASSERT_GE(Bar().GetTabPageButtonCount(), 2);
  ASSERT_TRUE(Bar().GetTabPageButtonAt(0)->IsSelectedTab());
  const std::vector<COLORREF> homeUnmarked = SettledLook(TabIndex(0));
  ASSERT_TRUE(SettleKeyboard());

  input::Tap(VK_MENU);
  ASSERT_TRUE(WaitFor([&] { return KeyboardButton() == TabIndex(0); })) << KeyboardButton();
  size_t nDiffering = 0;
  EXPECT_TRUE(WaitFor([&] {
    nDiffering = CountDiffering(DrawnLook(Bar(), TabIndex(0)), homeUnmarked);
    return nDiffering >= MarkPixels(TabIndex(0));
  })) << "after Alt the selected tab shows a mark: " << nDiffering << " pixels differ";

  // Right selects the next tab's page, and the mark goes with the keyboard.
  input::Tap(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] {
    return KeyboardButton() == TabIndex(1) && Bar().GetTabPageButtonAt(1)->IsSelectedTab();
  })) << KeyboardButton();
  const std::vector<COLORREF> homeAfterRight = SettledLook(TabIndex(0));
  const std::vector<COLORREF> insertMarked = SettledLook(TabIndex(1));
  input::Tap(VK_ESCAPE);
  ASSERT_TRUE(WaitFor([&] { return KeyboardButton() < 0; }));
  EXPECT_TRUE(Bar().GetTabPageButtonAt(1)->IsSelectedTab()) << "Esc leaves the page the keys chose";
  EXPECT_EQ(0u, CountDiffering(SettledLook(TabIndex(0)), homeAfterRight)) << "the first tab kept no mark";
  EXPECT_GE(CountDiffering(insertMarked, SettledLook(TabIndex(1))), MarkPixels(TabIndex(1)))
      << "after Right the selected tab showed a mark, which Esc took away";
}

TEST_P(ShowcaseRibbonKeyboardMarkTest, LeftAndRightFromAGroupsButtonGoOnAmongThePagesButtons) {
  // Down goes to the button under the Home tab: Cut in Office 2007, Bold in
  // the classic look, whose quick access toolbar shares the tab row. Right
  // from Cut goes to Bold, not to the quick access toolbar above Cut (which
  // would land on the tab); and Right from Copy, below Cut, to Underline in
  // line with it, not to Italic, whose edge is as near.
  struct Step {
    WORD nKey;
    UINT nCmdID;
  };
  std::vector<Step> steps = {{VK_DOWN, ID_SC_CUT}};
  if (GetParam() == 0) steps = {{VK_DOWN, ID_SC_BOLD}, {VK_LEFT, ID_SC_CUT}};
  for (const Step& step : {Step{VK_RIGHT, ID_SC_BOLD}, Step{VK_LEFT, ID_SC_CUT}, Step{VK_DOWN, ID_SC_COPY},
                           Step{VK_RIGHT, ID_SC_UNDERLINE}})
    steps.push_back(step);
  std::vector<std::vector<COLORREF>> unmarked;
  for (const Step& step : steps) {
    ASSERT_LE(0, PageButtonIndex(step.nCmdID)) << step.nCmdID;
    unmarked.push_back(SettledLook(PageButtonIndex(step.nCmdID)));
  }
  ASSERT_TRUE(SettleKeyboard());
  input::Tap(VK_MENU);
  ASSERT_TRUE(WaitFor([&] { return KeyboardButton() == TabIndex(0); })) << KeyboardButton();
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const int nIndex = PageButtonIndex(steps[i].nCmdID);
    input::Tap(steps[i].nKey);
    ASSERT_TRUE(WaitFor([&] { return KeyboardButton() == nIndex; })) << KeyboardButton();
    EXPECT_TRUE(Bar().GetTabPageButtonAt(0)->IsSelectedTab()) << "the Home page stays";
    size_t nDiffering = 0;
    EXPECT_TRUE(WaitFor([&] {
      nDiffering = CountDiffering(DrawnLook(Bar(), nIndex), unmarked[i]);
      return nDiffering >= MarkPixels(nIndex);
    })) << "the keyboard's button shows a mark: " << nDiffering << " pixels differ";
  }
  input::Tap(VK_ESCAPE);
  ASSERT_TRUE(WaitFor([&] { return KeyboardButton() < 0; }));
}

// A classic look and the start look (Office 2007, the ribbon in the frame's
// caption).
INSTANTIATE_TEST_SUITE_P(Looks, ShowcaseRibbonKeyboardMarkTest, ::testing::Values(0, int(showcase::kStartLook)),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string sName = showcase::Looks()[info.param].pszFileName;
                           sName.erase(std::remove(sName.begin(), sName.end(), '-'), sName.end());
                           return sName;
                         });
