// The tool box driven with real input: clicks that select, invoke and rename,
// a release elsewhere, the accordion slide, the held scroll button, the
// Ctrl + wheel, keyboard navigation across groups, page keys, hover with
// tips, and the rename editor's limits and its Escape.

#include "tests/support/RefuseWindowCreation.h"
#include "tests/uilib/ribbon/TestToolBoxSupport.h"

namespace input = testing_support::input;
using testing_support::WaitFor;
using toolbox_test::TextOf;
using toolbox_test::ToolBoxFixture;

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

class ToolBoxInputTest : public ToolBoxFixture {
 protected:
  Item* Selected(INT g) { return Group(g)->GetSelectedChild(); }
  bool EditorUp() { return m_box.GetItemEditorHwnd() != NULL; }
};

}  // namespace

TEST_F(ToolBoxInputTest, AClickSelectsAndAClickOnTheSelectionRenamesCaptionsAndListItems) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT, 160, 240);
  Fill(2, 3);
  Group(1)->ModifyFlags(0, Item::FLAG_LIST_VIEW);  // icons
  for (INT g = 0; g < 2; ++g) {
    Group(g)->ModifyFlags(Item::FLAG_EDITABLE, 0);
    Child(g, 1)->ModifyFlags(Item::FLAG_EDITABLE, 0);
  }
  const struct {
    const char* name;
    INT nGroup, nItem;  // nItem -1: the group's caption
    bool bEditor;
  } kRows[] = {
      {"editable list item", 0, 1, true},
      {"list item that is not editable", 0, 2, false},
      {"editable icon item", 1, 1, false},
      {"the expanded group's editable caption", 1, -1, true},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(m_box.ActivateItem(Group(row.nGroup), false, false));
    Lay();
    Events();
    Item* pItem = row.nItem < 0 ? Group(row.nGroup) : Child(row.nGroup, row.nItem);
    const std::string sBefore = pItem->GetText();
    if (row.nItem >= 0) {
      input::Click(ScreenOf(pItem, -m_box.GetItemRect(pItem).Width() / 3));
      ASSERT_TRUE(WaitFor([&] { return Selected(row.nGroup) == pItem; }));
      EXPECT_EQ("invoked " + sBefore, Events());
      EXPECT_FALSE(EditorUp());
    }
    input::Click(ScreenOf(pItem));
    if (!row.bEditor) {
      // The second click is one more activation, and no editor.
      EXPECT_TRUE(WaitFor([&] { return !m_box.m_events.empty(); }));
      EXPECT_EQ("invoked " + sBefore, Events());
      EXPECT_FALSE(EditorUp());
      continue;
    }
    ASSERT_TRUE(WaitFor([&] { return EditorUp(); }));
    CRect rcEditor;
    ::GetWindowRect(m_box.GetItemEditorHwnd(), &rcEditor);
    m_box.ScreenToClient(&rcEditor);
    CRect rcItem = m_box.GetItemRect(pItem);
    EXPECT_TRUE(rcItem.PtInRect(rcEditor.TopLeft()) && rcItem.PtInRect(rcEditor.BottomRight() - CSize(1, 1)));
    EXPECT_EQ(m_box.GetItemEditorHwnd(), ::GetFocus());
    // End stays in the editor; Enter applies the text.
    input::Tap(VK_END);
    input::Tap('Q');
    input::Tap(VK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return !EditorUp() && pItem->GetText() == sBefore + "q"; }));
    EXPECT_EQ(m_box.GetSafeHwnd(), ::GetFocus());
    pItem->SetText(sBefore.c_str());
    Events();
  }
}

TEST_F(ToolBoxInputTest, AReleaseAwayFromThePressedRecordActivatesNothing) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT);
  Fill(3, 3);
  ASSERT_TRUE(m_box.ActivateItem(Group(0), false, false));
  Lay();
  const struct {
    const char* name;
    Item* pPress;
    Item* pRelease;
  } kRows[] = {
      {"item to item", Child(0, 0), Child(0, 2)},
      {"caption to item", Group(2), Child(0, 1)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    input::ButtonDown(ScreenOf(row.pPress));
    ASSERT_TRUE(WaitFor([&] { return m_box.GetPressedItem() == row.pPress; }));
    EXPECT_NE(0u, row.pPress->GetFlags() & Item::FLAG_PRESSED);
    input::ButtonUp(ScreenOf(row.pRelease));
    ASSERT_TRUE(WaitFor([&] { return m_box.GetPressedItem() == NULL; }));
    EXPECT_EQ(0u, row.pPress->GetFlags() & Item::FLAG_PRESSED);
    EXPECT_EQ(NULL, Selected(0));
    EXPECT_EQ(Group(0), m_box.GetExpandedGroup());
    EXPECT_EQ("", Events());
    EXPECT_TRUE(m_box.m_frames.empty());
  }
}

TEST_F(ToolBoxInputTest, AnotherCaptionSlidesInSeventeenFramesTheExpandedOneDoesNot) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT);
  Fill(3, 3);
  ASSERT_TRUE(m_box.ActivateItem(Group(0), false, false));
  Lay();
  input::Click(ScreenOf(Group(0), -30));
  ASSERT_TRUE(WaitFor([&] { return !m_box.m_events.empty(); }));
  EXPECT_EQ("invoked G0", Events());
  EXPECT_TRUE(m_box.m_frames.empty());

  input::Click(ScreenOf(Group(2)));
  ASSERT_TRUE(WaitFor([&] { return m_box.GetExpandedGroup() == Group(2); }));
  const std::vector<INT> kProgress = {0, 4, 8, 12, 16, 20, 24, 28, 32, 40, 48, 56, 64, 72, 80, 88, 96};
  EXPECT_EQ(kProgress, m_box.m_frames);
  EXPECT_EQ(-1, m_box.GetSlideProgress());
  EXPECT_EQ(0u, Group(0)->GetFlags() & (Item::FLAG_COLLAPSING | Item::FLAG_EXPANDED));
  EXPECT_EQ(NULL, m_box.GetCollapsingItem());
  EXPECT_EQ("invoked G2", Events());
  Lay();
  EXPECT_TRUE(m_box.GetItemRect(Child(0, 0)).IsRectEmpty());
  EXPECT_FALSE(m_box.GetItemRect(Child(2, 0)).IsRectEmpty());
}

TEST_F(ToolBoxInputTest, AHeldScrollButtonRepeatsAndPausesOffTheButton) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT, 160, 200);
  Fill(2, 30);
  ASSERT_TRUE(m_box.ActivateItem(Group(0), false, false));
  Lay();
  ASSERT_GT(m_box.GetScrollLimit(), 0);
  const INT nStep = Child(0, 0)->GetMeasuredSize().cy + 1;
  EXPECT_EQ(50u, m_box.GetScrollTimerElapse(false));
  const CRect rcDown = m_box.GetScrollButtonRect(false);
  input::ButtonDown(Screen(rcDown));
  ASSERT_TRUE(WaitFor([&] { return (m_box.GetStateBits() & CExtToolBoxWnd::STATE_DOWN_HELD) != 0; }));
  m_box.KillTimer(CExtToolBoxWnd::TIMER_SCROLL);  // the test ticks it
  const INT nStart = m_box.GetScrollOffset();
  auto tick = [&] { m_box.SendMessage(WM_TIMER, CExtToolBoxWnd::TIMER_SCROLL); };
  tick();
  tick();
  EXPECT_EQ(nStart + 2 * nStep, m_box.GetScrollOffset());
  // Off the button: no scrolling and no pressed look; back on it: the look
  // first, the scrolling on the next tick.
  input::MoveTo(Screen(m_box.GetItemsRect()));
  tick();
  EXPECT_EQ(nStart + 2 * nStep, m_box.GetScrollOffset());
  EXPECT_EQ(0, m_box.GetStateBits() & CExtToolBoxWnd::STATE_DOWN_PRESSED);
  input::MoveTo(Screen(rcDown));
  tick();
  EXPECT_EQ(nStart + 2 * nStep, m_box.GetScrollOffset());
  EXPECT_NE(0, m_box.GetStateBits() & CExtToolBoxWnd::STATE_DOWN_PRESSED);
  tick();
  EXPECT_EQ(nStart + 3 * nStep, m_box.GetScrollOffset());
  input::ButtonUp(Screen(rcDown));
  ASSERT_TRUE(WaitFor([&] { return (m_box.GetStateBits() & CExtToolBoxWnd::STATES_SCROLL_BUTTONS) == 0; }));
  tick();
  EXPECT_EQ(nStart + 3 * nStep, m_box.GetScrollOffset()) << "released";
}

TEST_F(ToolBoxInputTest, CtrlAndTheWheelSwitchGroupsInBothModes) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT);
  Fill(3, 2);
  const struct {
    const char* name;
    DWORD dwStyle;
  } kRows[] = {{"accordion", 0}, {"tree", CExtToolBoxWnd::STYLE_TREE_MODE}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    m_box.ModifyToolBoxStyle(row.dwStyle, CExtToolBoxWnd::STYLE_TREE_MODE & ~row.dwStyle, true);
    ASSERT_TRUE(m_box.ActivateItem(Group(0), false, false));
    Lay();
    // The wheel goes to the focus, which only the active window's children
    // take: under load the host may still be on its way to the foreground.
    ASSERT_TRUE(WaitFor([&] {
      if (::GetFocus() != m_box.m_hWnd) {
        ::SetForegroundWindow(m_host.hwnd());
        m_box.SetFocus();
      }
      return ::GetFocus() == m_box.m_hWnd;
    }));
    input::MoveTo(ScreenOf(Group(1)));
    input::Chord({VK_CONTROL}, input::WheelTurn(-WHEEL_DELTA));
    EXPECT_TRUE(WaitFor([&] { return m_box.GetExpandedGroup() == Group(1); }));
    input::Chord({VK_CONTROL}, input::WheelTurn(WHEEL_DELTA));
    EXPECT_TRUE(WaitFor([&] { return m_box.GetExpandedGroup() == Group(0); }));
    if (row.dwStyle != 0) {
      EXPECT_TRUE(m_box.IsGroupExpanded(Group(0)));
      EXPECT_FALSE(m_box.IsGroupExpanded(Group(1))) << "the others collapse";
    }
  }
}

TEST_F(ToolBoxInputTest, KeysMoveInRowsAndAcrossGroupsWithOneSelection) {
  // Two groups of nine icons, five a row.
  Make(CExtToolBoxWnd::STYLE_DEFAULT | CExtToolBoxWnd::STYLE_KEYS_ACROSS_GROUPS, 100, 240);
  Fill(2, 9, true);
  ASSERT_TRUE(m_box.ActivateItem(Child(0, 0), false, false));
  Lay();
  m_box.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == m_box.GetSafeHwnd(); }));
  const struct {
    WORD vk;
    bool bCtrl;
    const char* selected;  // the selected item of the expanded group
    INT nGroup;            // the expanded group
  } kSteps[] = {
      {VK_RIGHT, false, "a1", 0}, {VK_RIGHT, false, "a2", 0}, {VK_DOWN, false, "a7", 0},
      {VK_DOWN, false, "b2", 1},  {VK_UP, false, "a7", 0},    {VK_HOME, false, "a0", 0},
      {VK_END, false, "a8", 0},   {VK_TAB, false, "b3", 1},   {VK_LEFT, false, "b2", 1},
      {VK_RIGHT, false, "b3", 1}, {VK_HOME, true, "null", 0},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.selected);
    if (step.bCtrl)
      input::Chord({VK_CONTROL}, step.vk);
    else
      input::Tap(step.vk);
    EXPECT_TRUE(WaitFor([&] {
      return m_box.GetExpandedGroup() == Group(step.nGroup) &&
             TextOf(Selected(step.nGroup)) == step.selected;
    })) << TextOf(m_box.GetExpandedGroup()) << " " << TextOf(Selected(step.nGroup));
    // One selection across the groups.
    EXPECT_EQ(NULL, Selected(1 - step.nGroup));
  }
}

TEST_F(ToolBoxInputTest, PageKeysMoveByTheItemsAreaHeight) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT, 160, 200);
  Fill(2, 30);
  ASSERT_TRUE(m_box.ActivateItem(Child(0, 0), false, false));
  Lay();
  m_box.SetFocus();
  const INT nArea = m_box.GetItemsRect().Height();
  const INT ih = Child(0, 0)->GetMeasuredSize().cy;
  // The lowest row whose bottom lies within one area height of the top.
  const INT nPage = (nArea - ih) / (ih + 1);
  ASSERT_GT(nPage, 1);
  // Going up: the highest row whose top lies within one area height above.
  const INT nPageUp = nArea / (ih + 1);
  INT nAt = 0;
  for (const WORD vk : {VK_NEXT, VK_NEXT, VK_PRIOR, VK_PRIOR}) {
    nAt = vk == VK_NEXT ? std::min(29, nAt + nPage) : std::max(0, nAt - nPageUp);
    input::Tap(vk);
    EXPECT_TRUE(WaitFor([&] { return Selected(0) == Child(0, nAt); }))
        << nAt << " " << TextOf(Selected(0));
    const CRect rcSelected = m_box.GetItemRect(Selected(0));
    EXPECT_TRUE(m_box.GetItemsRect().PtInRect(rcSelected.TopLeft())) << "revealed";
  }
}

TEST_F(ToolBoxInputTest, HoverMakesTheRecordHotWithItsTip) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT, 160, 240);
  Fill(2, 3, true);
  ASSERT_TRUE(m_box.ActivateItem(Group(0), false, false));
  Lay();
  input::MoveTo(ScreenOf(Child(0, 1)));
  ASSERT_TRUE(WaitFor([&] { return m_box.GetHotItem() == Child(0, 1); }));
  EXPECT_NE(0u, Child(0, 1)->GetFlags() & Item::FLAG_HOT);
  EXPECT_EQ(1, m_box.GetToolTipCtrl().GetToolCount()) << "every icon item has a tip";
  input::MoveTo(ScreenOf(Child(0, 2)));
  ASSERT_TRUE(WaitFor([&] { return m_box.GetHotItem() == Child(0, 2); }));
  EXPECT_EQ(0u, Child(0, 1)->GetFlags() & Item::FLAG_HOT) << "one hot record";
  // Away from every record, then out of the window.
  const CRect rcArea = m_box.GetItemsRect();
  input::MoveTo(Screen(CRect(rcArea.left, rcArea.bottom - 4, rcArea.right, rcArea.bottom - 2)));
  EXPECT_TRUE(WaitFor([&] { return m_box.GetHotItem() == NULL; }));
  EXPECT_EQ(0, m_box.GetToolTipCtrl().GetToolCount());
  input::MoveTo(ScreenOf(Child(0, 0)));
  ASSERT_TRUE(WaitFor([&] { return m_box.GetHotItem() == Child(0, 0); }));
  CRect rcHost;
  ::GetWindowRect(m_host.hwnd(), &rcHost);
  input::MoveTo(POINT{rcHost.right + 40, rcHost.bottom + 40});
  EXPECT_TRUE(WaitFor([&] { return m_box.GetHotItem() == NULL; })) << "the hover poll ends it";
}

TEST_F(ToolBoxInputTest, NoEditorInANarrowRectangleAndEscapeAppliesNothing) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT, 160, 240);
  Fill(1, 2);
  Child(0, 0)->ModifyFlags(Item::FLAG_EDITABLE, 0);
  ASSERT_TRUE(m_box.ActivateItem(Group(0), false, false));
  const struct {
    INT nWidth;
    bool bEditor;
  } kRows[] = {{14, false}, {15, false}, {16, true}, {160, true}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.nWidth);
    m_box.SetWindowPos(NULL, 0, 0, row.nWidth, 240, SWP_NOMOVE | SWP_NOZORDER);
    Lay();
    EXPECT_EQ(row.bEditor, m_box.EditItemText(Child(0, 0)));
    EXPECT_EQ(row.bEditor, EditorUp());
    if (EditorUp()) {
      CRect rc;
      ::GetClientRect(m_box.GetItemEditorHwnd(), &rc);
      EXPECT_EQ(row.nWidth - 6, rc.Width());
    }
    m_box.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(EditorUp());
  }

  // Escape ends the edit, leaves the record's text and returns the focus.
  Child(0, 1)->ModifyFlags(Item::FLAG_EDITABLE, 0);
  ASSERT_TRUE(m_box.EditItemText(Child(0, 1)));
  const HWND hWndEditor = m_box.GetItemEditorHwnd();
  input::Tap('Z');
  input::Tap('Z');
  ASSERT_TRUE(WaitFor([&] { return ::GetWindowTextLengthA(hWndEditor) == 4; }));
  input::Tap(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hWndEditor); }));
  EXPECT_FALSE(EditorUp());
  EXPECT_EQ("a1", TextOf(Child(0, 1)));
  EXPECT_EQ(m_box.GetSafeHwnd(), ::GetFocus());
}

TEST_F(ToolBoxInputTest, MovingAPressedRecordStartsADragWhereTheStyleAllowsIt) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT);
  Fill(2, 3);
  ASSERT_TRUE(m_box.ActivateItem(Group(0), false, false));
  Lay();
  const struct {
    const char* name;
    DWORD dwStyle;
    bool bCaption;
    const char* expected;
  } kRows[] = {
      {"item, items drag", CExtToolBoxWnd::STYLE_DRAG_ITEMS, false, "drag a1"},
      {"item, captions drag", CExtToolBoxWnd::STYLE_DRAG_CAPTIONS, false, "invoked a1"},
      {"caption, captions drag", CExtToolBoxWnd::STYLE_DRAG_CAPTIONS, true, "drag G1"},
      {"caption, items drag", CExtToolBoxWnd::STYLE_DRAG_ITEMS, true, "invoked G1"},
  };
  const DWORD dwDrag = CExtToolBoxWnd::STYLE_DRAG_ITEMS | CExtToolBoxWnd::STYLE_DRAG_CAPTIONS;
  INT nDx = -40;  // each press lands apart from the last: no double click
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    m_box.ModifyToolBoxStyle(row.dwStyle, dwDrag & ~row.dwStyle, false);
    Item* pItem = row.bCaption ? Group(1) : Child(0, 1);
    // Ten pixels to the right stays on the record and passes the distance.
    nDx += 8;
    input::ButtonDown(ScreenOf(pItem, nDx));
    ASSERT_TRUE(WaitFor([&] { return m_box.GetPressedItem() == pItem; }));
    input::MoveTo(ScreenOf(pItem, nDx + 10));
    input::ButtonUp(ScreenOf(pItem, nDx + 10));
    ASSERT_TRUE(WaitFor([&] { return !m_box.m_events.empty(); }));
    EXPECT_EQ(row.expected, Events());
    EXPECT_EQ(NULL, m_box.GetPressedItem());
    // The caption that was activated slides back for the next row.
    m_box.m_frames.clear();
    ASSERT_TRUE(m_box.ActivateItem(Group(0), false, false));
    Lay();
  }
}

// An editor whose window could not be made deleted itself: the box neither
// deletes it again nor keeps its window, and answers that none was opened.
TEST_F(ToolBoxInputTest, AnEditorThatCouldNotBeMadeIsFreedOnce) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT, 160, 240);
  Fill(1, 2);
  Child(0, 0)->ModifyFlags(Item::FLAG_EDITABLE, 0);
  ASSERT_TRUE(m_box.ActivateItem(Group(0), false, false));
  Lay();
  testing_support::ExpectFailedWindowsFreedOnce<CExtToolBoxWnd::CItemTextEditWnd>(
      [&](const testing_support::RefuseWindowCreation&) {
        EXPECT_FALSE(m_box.EditItemText(Child(0, 0)));
        EXPECT_FALSE(EditorUp());
      });
}
