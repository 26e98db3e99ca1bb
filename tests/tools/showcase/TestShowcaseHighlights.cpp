// No highlight outlives what caused it in the showcase: the Save button the
// bars menu that started customize mode was opened over, the ribbon's Paste
// button under the File menu, a button the pointer left for another window. Each journey is made with real input on the shown frames
// and ends with the button's drawn look (what the screen shows) equal to
// its look before the journey, and with no hover or press kept by its bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseHighlightHelpers.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/toolbars/CExtBarButton.h"

using customize_fixtures::StepRunner;
using showcase_fixtures::DrawnLook;
using showcase_fixtures::ItemCenter;
using showcase_fixtures::LitState;
using showcase_fixtures::LooksIdle;
using showcase_fixtures::Raise;
using showcase_fixtures::ScreenRectOf;
using showcase_fixtures::SetWidth;
using showcase_fixtures::ShowcaseTest;
using showcase_fixtures::ShownMenu;
using testing_support::WaitFor;
namespace input = testing_support::input;
namespace raw = customize_fixtures::raw;

class ShowcaseHighlightsTest : public ShowcaseTest {
 protected:
  void SetUp() override {
    ShowcaseTest::SetUp();
    ASSERT_TRUE(StartShown());
  }
  void TearDown() override {
    // A failed journey may leave the button down.
    if (raw::IsDown(VK_LBUTTON)) raw::Up(CPoint(0, 0));
    ShowcaseTest::TearDown();
  }
  CExtToolControlBar& StandardBar() {
    return *static_cast<CExtToolControlBar*>(m_frames.pMain->GetControlBar(ID_SC_BAR_STANDARD));
  }
  // Moves the pointer to the middle of the frame's client area, away from
  // its bars, and waits until the bar has let go of any highlight.
  void ParkPointer(CFrameWnd& frame, CExtToolControlBar& bar) {
    CRect rc;
    frame.GetWindowRect(&rc);
    input::MoveTo(CPoint(rc.CenterPoint().x, rc.bottom - 60));
    ASSERT_TRUE(WaitFor([&] { return LitState(bar).empty(); })) << LitState(bar);
  }
};

// The pointer rests on Save, a right click there opens the bars menu and
// its "Customize ..." item starts customize mode; customize mode ends with
// the pointer away from the bar. Save then draws as it did before.
TEST_F(ShowcaseHighlightsTest, TheSaveButtonTheBarsMenuWasOpenedOverIsUnlitOnceCustomizeModeEnds) {
  CMainFrame& main = *m_frames.pMain;
  ASSERT_TRUE(Raise(m_hWndMain));
  CExtToolControlBar& bar = StandardBar();
  const int nSave = bar.FindButtonByCommand(ID_SC_SAVE);
  ASSERT_GE(nSave, 0);
  // The normal look is taken after a customize session of its own: a bar
  // draws its background otherwise after customize mode than before it.
  {
    StepRunner first({{"the customize form opens",
                       [&] { return ::IsWindowVisible(main.GetCustomizeFormHwnd()) != FALSE; },
                       [&] { main.EndCustomize(); }}},
                     [&] { main.EndCustomize(); });
    main.PostMessage(WM_COMMAND, ID_SC_CUSTOMIZE);
    ASSERT_TRUE(WaitFor([&] { return first.Done() && !main.IsCustomizeMode(); })) << first.Stuck();
  }
  ASSERT_TRUE(Raise(m_hWndMain));
  ASSERT_NO_FATAL_FAILURE(ParkPointer(main, bar));
  const std::vector<COLORREF> normal = DrawnLook(bar, nSave);
  const CPoint ptSave = ScreenRectOf(bar, nSave).CenterPoint();
  input::MoveTo(ptSave);
  ASSERT_TRUE(WaitFor([&] { return bar.m_nBtnIdxHover == nSave; }));
  input::Click(ptSave, true);
  ASSERT_TRUE(WaitFor([] { return ShownMenu() != nullptr; }));
  CExtPopupMenuWnd* pMenu = ShownMenu();
  const UINT kCmdCustomize = 30189;
  INT nItem = -1;
  for (INT i = 0; i < pMenu->GetItemCount() && nItem < 0; ++i)
    if (pMenu->GetItemAt(i).GetCmdID() == kCmdCustomize) nItem = i;
  ASSERT_GE(nItem, 0) << "the bars menu offers Customize";
  const CPoint ptItem = ItemCenter(pMenu, nItem);
  ASSERT_FALSE(ScreenRectOf(bar, nSave).PtInRect(ptItem));
  input::MoveTo(ptItem);
  StepRunner runner(
      {{"the customize form opens", [&] { return ::IsWindowVisible(main.GetCustomizeFormHwnd()) != FALSE; },
        [&] { main.EndCustomize(); }}},
      [&] { main.EndCustomize(); });
  input::Click(ptItem);
  ASSERT_TRUE(WaitFor([&] { return runner.Done() && !main.IsCustomizeMode(); })) << runner.Stuck();
  EXPECT_EQ("", runner.Stuck());
  // The form's closing may leave another frame in front, whose inactive
  // frame draws its bars in other colours.
  ASSERT_TRUE(Raise(m_hWndMain));
  EXPECT_TRUE(LooksIdle(bar, nSave, normal));
}

// The ribbon's File menu, shown over the Paste button, closes by Esc with
// the pointer over Paste, and the pointer moves on into the frame. Paste is
// drawn unlit then and after each of three resizes.
TEST_F(ShowcaseHighlightsTest, PasteIsUnlitAfterTheFileMenuClosedOverItAndThroughResizes) {
  CRibbonFrame& frame = *m_frames.pRibbon;
  CExtRibbonBar& ribbon = frame.RibbonBar();
  SetWidth(&frame, showcase::kFrameWidth);
  ASSERT_TRUE(Raise(m_hWndRibbon));
  ASSERT_NO_FATAL_FAILURE(ParkPointer(frame, ribbon));
  const int nPaste = ribbon.FindButtonByCommand(ID_SC_PASTE);
  ASSERT_GE(nPaste, 0);
  ASSERT_NE(nullptr, ribbon.GetFileButton());
  const std::vector<COLORREF> normal = DrawnLook(ribbon, nPaste);
  const CRect rcPaste = ScreenRectOf(ribbon, nPaste);
  CRect rcFile = ribbon.GetFileButton()->CalcPaintRect();
  ribbon.ClientToScreen(&rcFile);

  input::Click(rcFile.CenterPoint());
  ASSERT_TRUE(WaitFor([] { return ShownMenu() != nullptr; }));
  CRect rcMenu;
  ::GetWindowRect(ShownMenu()->GetSafeHwnd(), &rcMenu);
  ASSERT_TRUE(rcMenu.PtInRect(rcPaste.CenterPoint())) << "the File menu lies over Paste";
  input::MoveTo(rcPaste.CenterPoint());
  input::Tap(VK_ESCAPE);
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::GetTrackedMenu() == nullptr; }));
  ASSERT_NO_FATAL_FAILURE(ParkPointer(frame, ribbon));
  EXPECT_TRUE(LooksIdle(ribbon, nPaste, normal));

  // Narrower and back: Paste keeps its place at the group's left.
  for (int cx : {int(showcase::kFrameWidth) - 30, int(showcase::kFrameWidth) - 60, int(showcase::kFrameWidth)}) {
    SCOPED_TRACE(cx);
    SetWidth(&frame, cx);
    ASSERT_TRUE(WaitFor([&] { return ScreenRectOf(ribbon, nPaste) == rcPaste; }));
    EXPECT_TRUE(LooksIdle(ribbon, nPaste, normal));
  }
}

// The pointer rests on a button and leaves for another window, or for no
// window at all: the button goes unlit.
TEST_F(ShowcaseHighlightsTest, AButtonThePointerLeftForAnotherWindowOrNoneIsUnlit) {
  CMainFrame& main = *m_frames.pMain;
  CRect rcRibbon;
  ::GetWindowRect(m_hWndRibbon, &rcRibbon);
  CRect rcMain;
  main.GetWindowRect(&rcMain);
  const struct {
    const char* name;
    CPoint pt;
  } kDestinations[] = {
      {"the ribbon frame", CPoint(rcMain.right + 20, rcRibbon.CenterPoint().y)},
      {"no window", CPoint(rcRibbon.right + 20, rcRibbon.bottom + 100)},
  };
  ASSERT_GT(rcRibbon.right, rcMain.right + 20);
  const struct {
    const char* name;
    CExtToolControlBar* pBar;
    int nIndex;
  } kButtons[] = {
      {"the menu bar's Edit", &main.MenuBar(), 1},
      {"Save", &StandardBar(), StandardBar().FindButtonByCommand(ID_SC_SAVE)},
  };
  for (const auto& destination : kDestinations) {
    for (const auto& button : kButtons) {
      SCOPED_TRACE(std::string(button.name) + " to " + destination.name);
      ASSERT_TRUE(Raise(m_hWndMain));
      HWND hWndThere = ::WindowFromPoint(destination.pt);
      ASSERT_TRUE(hWndThere != m_hWndMain && !::IsChild(m_hWndMain, hWndThere));
      CExtToolControlBar& bar = *button.pBar;
      ASSERT_NO_FATAL_FAILURE(ParkPointer(main, bar));
      const std::vector<COLORREF> normal = DrawnLook(bar, button.nIndex);
      input::MoveTo(ScreenRectOf(bar, button.nIndex).CenterPoint());
      ASSERT_TRUE(WaitFor([&] { return bar.m_nBtnIdxHover == button.nIndex; }));
      input::MoveTo(destination.pt);
      EXPECT_TRUE(LooksIdle(bar, button.nIndex, normal));
    }
  }
}
