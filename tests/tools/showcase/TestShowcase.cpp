// The showcase starts the way the program starts it, in every look: both
// frames are made and shown, without an exception or a failed creation, with
// the docking frame's panes where it puts them; and the ribbon frame at its
// three widths shows its groups full, partly collapsed and collapsed. From
// the docking frame, Tools > Customize opens the customize form, where a
// right click on a tool bar button opens its menu and the button image
// editor.
#include <gtest/gtest.h>

#include "resources/ResourceIds.h"
#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tools/showcase/ShowcaseScreenshots.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeForm.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarContentExpandButton.h"

using customize_fixtures::StepRunner;
using showcase_fixtures::FindOtherDialog;
using showcase_fixtures::ItemCenter;
using showcase_fixtures::SetWidth;
using showcase_fixtures::ShowcaseTest;
using showcase_fixtures::ShownMenu;
using testing_support::WaitFor;
namespace raw = customize_fixtures::raw;

namespace {

struct GroupCount {
  int nShown = 0;
  int nCollapsed = 0;
};

// The groups of the ribbon's selected tab, and how many of them are
// collapsed into single buttons.
GroupCount CountGroups(CExtRibbonBar& bar) {
  GroupCount count;
  for (int i = 0; i < bar.GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = bar.GetGroupButtonAt(i);
    if (pGroup == NULL || !pGroup->IsShownItem()) continue;
    ++count.nShown;
    if (pGroup->IsCollapsed()) ++count.nCollapsed;
  }
  return count;
}

// The buttons of the bar that do not fit and show in its chevron's menu.
int CountButtonsBehindChevron(CExtToolControlBar& bar) {
  int nCount = 0;
  for (int i = 0; i < bar.CountButtons(); ++i) {
    CExtBarButton* pButton = bar.GetButton(i);
    if (pButton != NULL && pButton != bar.GetChevronButton() && !pButton->IsSeparatorItem() &&
        !pButton->HasVisibleBit())
      ++nCount;
  }
  return nCount;
}

}  // namespace

TEST_F(ShowcaseTest, EveryLookGivesBothFramesAndTheRibbonFullPartlyCollapsedAndCollapsed) {
  for (int i = 0; i < showcase::kLookCount; ++i) {
    const showcase::Look& look = showcase::Looks()[i];
    SCOPED_TRACE(look.pszName);
    ASSERT_TRUE(showcase::InstallLook(i));
    ASSERT_EQ(i, showcase::InstalledLook());
    // A creation that fails destroys its frame and leaves it null; an
    // exception would leave the start.
    bool bStarted = false;
    EXPECT_NO_THROW(bStarted = Start());
    ASSERT_TRUE(bStarted);
    ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(m_hWndMain) && ::IsWindowVisible(m_hWndRibbon); }));

    // The docking frame's panes are where it puts them.
    CMainFrame& main = *m_frames.pMain;
    EXPECT_TRUE(main.ToolboxPane().IsAutoHidden());
    EXPECT_TRUE(main.NotesPane().IsInFloatingFrame());
    EXPECT_TRUE(WaitFor([&] {
      CWnd* pFloating = main.NotesPane().GetParentFrame();
      return pFloating != NULL && pFloating != &main && pFloating->IsWindowVisible() &&
             main.NotesPane().IsWindowVisible();
    }));
    EXPECT_FALSE(main.ReportPane().IsInFloatingFrame());
    EXPECT_TRUE(::IsWindowVisible(main.Grid().GetSafeHwnd()));
    EXPECT_EQ(20, main.Grid().GetColumnCount());
    // The menu bar's View menu lists every look.
    CExtCustomizeSite::CCmdSet* pSet = main.GetDefaultCmdSet();
    ASSERT_NE(nullptr, pSet);
    for (UINT nLook = ID_SC_LOOK_FIRST; nLook <= ID_SC_LOOK_LAST; ++nLook)
      EXPECT_NE(nullptr, pSet->GetMenuTree(false)->SearchNodeByCmdId(nLook)) << nLook;
    // The two tool bars share a row too short for both: the chevron of the
    // second one holds its last buttons.
    EXPECT_TRUE(WaitFor([&] { return CountButtonsBehindChevron(main.FormatBar()) > 0; }));

    // The ribbon's groups at the frame's three widths.
    const struct {
      const char* name;
      int cx;
      bool bSomeCollapsed, bAllCollapsed;
    } kWidths[] = {
        {"full", showcase::kFrameWidth, false, false},
        {"partly collapsed", showcase::kRibbonPartlyCollapsedWidth, true, false},
        {"collapsed", showcase::kRibbonCollapsedWidth, true, true},
        {"full again", showcase::kFrameWidth, false, false},
    };
    CExtRibbonBar& bar = m_frames.pRibbon->RibbonBar();
    for (const auto& width : kWidths) {
      SCOPED_TRACE(width.name);
      SetWidth(m_frames.pRibbon, width.cx);
      GroupCount count;
      const bool bReached = WaitFor([&] {
        count = CountGroups(bar);
        return count.nShown > 1 && (count.nCollapsed > 0) == width.bSomeCollapsed &&
               (count.nCollapsed == count.nShown) == width.bAllCollapsed;
      });
      EXPECT_TRUE(bReached) << count.nCollapsed << " of " << count.nShown << " groups collapsed";
    }
    EXPECT_TRUE(Close());
  }
}

TEST_F(ShowcaseTest, ToolsCustomizeOpensTheFormWhereAButtonsMenuOpensTheImageEditor) {
  ASSERT_TRUE(showcase::InstallLook(showcase::kStartLook));
  ASSERT_TRUE(Start());
  CMainFrame& main = *m_frames.pMain;
  ASSERT_TRUE(WaitFor([&] {
    ::SetForegroundWindow(m_hWndMain);
    return ::GetForegroundWindow() == m_hWndMain;
  }));
  CExtToolControlBar* pStandard = static_cast<CExtToolControlBar*>(main.GetControlBar(ID_SC_BAR_STANDARD));
  ASSERT_NE(nullptr, pStandard);
  int nPages = 0;
  bool bEditItem = false;
  HWND hWndEditor = NULL;
  const auto saveButton = [&] {
    CRect rc = pStandard->GetButton(pStandard->FindButtonByCommand(ID_SC_SAVE))->CalcPaintRect();
    pStandard->ClientToScreen(&rc);
    return rc.CenterPoint();
  };
  StepRunner runner(
      {{"the customize form opens", [&] { return ::IsWindowVisible(main.GetCustomizeFormHwnd()) != FALSE; },
        [&] {
          auto* pForm = static_cast<CExtCustomizeForm*>(CWnd::FromHandlePermanent(main.GetCustomizeFormHwnd()));
          nPages = pForm != nullptr ? int(pForm->GetFormPages().GetSize()) : 0;
          // Out of the way of the bar, whose button is right-clicked next.
          ::ShowWindow(main.GetCustomizeFormHwnd(), SW_HIDE);
          raw::Click(saveButton(), true);
        }},
       {"the button's menu shows", [] { return ShownMenu() != nullptr; },
        [&] {
          CExtPopupMenuWnd* pMenu = ShownMenu();
          const INT nIndex = pMenu->FindItemByCmdID(ID_EXT_BTN_EDIT_IMAGE);
          bEditItem = nIndex >= 0;
          if (bEditItem)
            raw::Click(ItemCenter(pMenu, nIndex));
          else
            CExtPopupMenuWnd::CancelMenuTracking();
        }},
       {"the image editor shows", [&] { return (hWndEditor = FindOtherDialog(main.GetCustomizeFormHwnd())) != NULL; },
        [&] { ::PostMessageA(hWndEditor, WM_COMMAND, IDCANCEL, 0); }},
       {"the image editor closed", [&] { return !::IsWindow(hWndEditor) || !::IsWindowVisible(hWndEditor); },
        [&] { main.EndCustomize(); }}},
      [&] {
        CExtPopupMenuWnd::CancelMenuTracking();
        if (hWndEditor != NULL) ::PostMessageA(hWndEditor, WM_COMMAND, IDCANCEL, 0);
        main.EndCustomize();
      });
  // Tools > Customize, as the menu sends it.
  main.PostMessage(WM_COMMAND, ID_SC_CUSTOMIZE);
  EXPECT_TRUE(WaitFor([&] { return runner.Done() && !main.IsCustomizeMode(); }));
  EXPECT_EQ("", runner.Stuck());
  EXPECT_EQ(4, nPages) << "Toolbars, Commands, Keyboard and Options";
  EXPECT_TRUE(bEditItem);
}
