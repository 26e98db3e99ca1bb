// The menus that the showcase's tool bars open by a click, as a person uses
// them right after the program starts: the chevron's "Show or Hide Panels"
// lists every pane of the frame (those in tabbed containers too) with its
// check mark and shows or hides it; its "Add or Remove Buttons" lists the
// bar's buttons with their check marks and hides or shows them; and the
// colour button shows the colour chosen from its palette and tells the
// frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ResourceIds.h"
#include "tests/tools/showcase/ShowcaseCustomizeFixture.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/toolbars/CExtBarColorButton.h"

using showcase_fixtures::ShownMenu;
using testing_support::WaitFor;
using showcase_customize::BarOf;
using showcase_customize::IndexOf;
using showcase_customize::ShowcaseCustomizeTest;
namespace input = testing_support::input;

namespace {

std::string Plain(LPCTSTR psz) {
  std::string str;
  for (; psz != nullptr && *psz != 0; ++psz)
    if (*psz != '&') str += *psz;
  return str;
}

// The item of the menu with the text (without "&"); -1 when none.
int FindItem(CExtPopupMenuWnd* pMenu, const std::string& strText) {
  for (int i = 0; pMenu != nullptr && i < pMenu->GetItemCount(); ++i)
    if (Plain(pMenu->GetItemAt(i).GetText()) == strText) return i;
  return -1;
}

// The sub-menu of the item once it shows and its opening effect is over.
CExtPopupMenuWnd* ShownSubMenu(CExtPopupMenuWnd* pMenu, int nItem) {
  if (pMenu == nullptr || nItem < 0 || nItem >= pMenu->GetItemCount()) return nullptr;
  CExtPopupMenuWnd* pSub = pMenu->GetItemAt(nItem).GetSubMenu();
  return pSub != nullptr && ::IsWindow(pSub->GetSafeHwnd()) && ::IsWindowVisible(pSub->GetSafeHwnd()) &&
                 pSub->IsAnimationFinished()
             ? pSub
             : nullptr;
}

class ShowcaseChevronTest : public ShowcaseCustomizeTest {
 protected:
  // Whether a click at the point of the bar reaches the bar: no window
  // lies over it there.
  static bool Uncovered(CExtToolControlBar& bar, POINT ptClient) {
    bar.ClientToScreen(&ptClient);
    return ::WindowFromPoint(ptClient) == bar.GetSafeHwnd();
  }
  CExtToolControlBar& Format() { return BarOf(Main(), ID_SC_BAR_FORMAT); }
  // Clicks the Formatting bar's chevron; its menu, NULL when none shows.
  CExtPopupMenuWnd* OpenChevron() {
    CExtBarButton* pChevron = Format().GetChevronButton();
    if (pChevron == nullptr) return nullptr;
    CRect rc = pChevron->CalcPaintRect();
    Format().ClientToScreen(&rc);
    input::Click(rc.CenterPoint());
    return WaitFor([] { return ShownMenu() != nullptr; }) ? ShownMenu() : nullptr;
  }
  // Clicks the menu's item with the text; its sub-menu, NULL when none shows.
  CExtPopupMenuWnd* OpenSubMenu(CExtPopupMenuWnd* pMenu, const std::string& strText) {
    const int nItem = FindItem(pMenu, strText);
    if (nItem < 0) return nullptr;
    input::MoveTo(showcase_fixtures::ItemCenter(pMenu, nItem));
    input::Click(showcase_fixtures::ItemCenter(pMenu, nItem));
    return WaitFor([&] { return ShownSubMenu(pMenu, nItem) != nullptr; }) ? ShownSubMenu(pMenu, nItem) : nullptr;
  }
  bool MenusClosed() { return WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }); }
};

}  // namespace

TEST_F(ShowcaseChevronTest, ShowOrHidePanelsListsEveryPaneWithItsCheckMarkAndAClickTogglesIt) {
  ASSERT_TRUE(StartInFront());
  struct Pane {
    UINT nID;
    const char* pszCaption;
  };
  // Properties and Folders share a tabbed container, and so do Output and
  // Tasks.
  const Pane kPanes[] = {{ID_SC_PANE_FOLDERS, "Folders"},   {ID_SC_PANE_PROPERTIES, "Properties"},
                         {ID_SC_PANE_REPORT, "Mail Report"}, {ID_SC_PANE_SEARCH, "Search Results"},
                         {ID_SC_PANE_OUTPUT, "Output"},      {ID_SC_PANE_TASKS, "Tasks"}};
  CExtPopupMenuWnd* pPanels = OpenSubMenu(OpenChevron(), "Show or Hide Panels");
  ASSERT_NE(nullptr, pPanels);
  for (const Pane& pane : kPanes) {
    const int nItem = FindItem(pPanels, pane.pszCaption);
    EXPECT_GE(nItem, 0) << pane.pszCaption << " is listed";
    if (nItem < 0) continue;
    EXPECT_EQ(Main().GetControlBar(pane.nID)->IsVisible() != FALSE, pPanels->GetItemAt(nItem).IsChecked())
        << pane.pszCaption << "'s check mark tells whether it shows";
  }
  for (int i = 0; i < pPanels->GetItemCount(); ++i)
    EXPECT_TRUE(pPanels->GetItemAt(i).IsSeparator() || !Plain(pPanels->GetItemAt(i).GetText()).empty())
        << "no container is listed as a nameless item";

  // A click on a pane of a tabbed container hides it; a second one, from
  // the menu opened again, shows it.
  CControlBar* pOutput = Main().GetControlBar(ID_SC_PANE_OUTPUT);
  ASSERT_TRUE(pOutput->IsVisible());
  for (const bool bShownAfter : {false, true}) {
    if (pPanels == nullptr) pPanels = OpenSubMenu(OpenChevron(), "Show or Hide Panels");
    ASSERT_NE(nullptr, pPanels);
    const int nItem = FindItem(pPanels, "Output");
    ASSERT_GE(nItem, 0);
    EXPECT_EQ(!bShownAfter, pPanels->GetItemAt(nItem).IsChecked());
    input::Click(showcase_fixtures::ItemCenter(pPanels, nItem));
    EXPECT_TRUE(MenusClosed());
    EXPECT_TRUE(WaitFor([&] { return (pOutput->IsVisible() != FALSE) == bShownAfter; }))
        << "Output " << (bShownAfter ? "shows again" : "is hidden");
    pPanels = nullptr;
  }
  EXPECT_TRUE(Close());
}

TEST_F(ShowcaseChevronTest, AddOrRemoveButtonsListsTheBarsButtonsWithCheckMarksAndAClickHidesOrShowsOne) {
  ASSERT_TRUE(StartInFront());
  CExtToolControlBar& format = Format();
  // Right after the start nothing lies over the bar's right end.
  EXPECT_TRUE(Uncovered(format, format.GetChevronButton()->CalcPaintRect().CenterPoint()));
  CExtPopupMenuWnd* pChevron = OpenChevron();
  ASSERT_NE(nullptr, pChevron);
  std::string strItems;
  for (int i = 0; i < pChevron->GetItemCount(); ++i) strItems += "'" + Plain(pChevron->GetItemAt(i).GetText()) + "' ";
  // The sub-menu item reads the menu text of the library's command.
  const CExtCmdItem* pAddRemoveCmd = g_CmdManager->FindCommand(CMainFrame::kProfile, ID_EXT_ADD_REMOVE_BUTTONS);
  ASSERT_NE(nullptr, pAddRemoveCmd);
  CExtPopupMenuWnd* pAddRemove = OpenSubMenu(pChevron, Plain(pAddRemoveCmd->m_sMenuText));
  ASSERT_NE(nullptr, pAddRemove) << strItems;
  CExtPopupMenuWnd* pButtons = OpenSubMenu(pAddRemove, "Formatting");
  ASSERT_NE(nullptr, pButtons);
  // One item per button the bar built from a command, in the bar's order,
  // checked while the button shows.
  std::vector<std::string> expected, listed;
  for (int i = 0; i < format.CountButtons(); ++i) {
    CExtBarButton* pTBB = format.GetButton(i);
    if (pTBB->IsSeparatorItem() || pTBB == format.GetChevronButton() || pTBB->CommandNode(true) == NULL) continue;
    const bool bShown = (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) == 0;
    expected.push_back(std::to_string(pTBB->CommandId()) + (bShown ? " checked" : " unchecked"));
  }
  for (int i = 0; i < pButtons->GetItemCount(); ++i) {
    const CExtPopupMenuWnd::MENUITEMDATA& mi = pButtons->GetItemAt(i);
    if (mi.IsSeparator() || mi.IsPopup() || !mi.HasClickCallback()) continue;
    listed.push_back(std::to_string(mi.GetCmdID()) + (mi.IsCheckBoxChecked() ? " checked" : " unchecked"));
  }
  EXPECT_GE(expected.size(), 10u);
  EXPECT_EQ(expected, listed);

  // Bold is unchecked and hidden by a click, then checked and shown again.
  const int nItem = FindItem(pButtons, Plain(g_CmdManager->FindCommand(CMainFrame::kProfile, ID_SC_BOLD)->m_sMenuText));
  ASSERT_GE(nItem, 0);
  CExtBarButton* pBold = format.GetButton(IndexOf(format, ID_SC_BOLD));
  for (const bool bShownAfter : {false, true}) {
    input::Click(showcase_fixtures::ItemCenter(pButtons, nItem));
    EXPECT_TRUE(WaitFor([&] {
      return ShownMenu() != nullptr && pButtons->GetItemAt(nItem).IsCheckBoxChecked() == bShownAfter &&
             ((pBold->StyleBits() & CExtBarButton::STYLE_HIDDEN) == 0) == bShownAfter;
    })) << "Bold " << (bShownAfter ? "shows again" : "is hidden");
  }
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(MenusClosed());
  EXPECT_TRUE(WaitFor([&] { return pBold->HasVisibleBit() && !pBold->CalcPaintRect().IsRectEmpty(); }));
  EXPECT_TRUE(Close());
}

TEST_F(ShowcaseChevronTest, TheColourChosenFromTheColourButtonsPaletteIsShownOnTheButtonAndTheFrameIsTold) {
  ASSERT_TRUE(StartInFront());
  CExtToolControlBar& format = Format();
  const int nIndex = IndexOf(format, ID_SC_TEXT_COLOUR);
  ASSERT_GE(nIndex, 0);
  auto* pButton = dynamic_cast<CExtBarColorButton*>(format.GetButton(nIndex));
  ASSERT_NE(nullptr, pButton) << "the colour button is still one";
  const COLORREF clrBright = RGB(0, 255, 0);
  ASSERT_NE(clrBright, pButton->GetColor(true));
  CRect rcButton = pButton->CalcPaintRect();
  format.ClientToScreen(&rcButton);
  auto countBright = [&] {
    int n = 0;
    for (COLORREF clr : customize_fixtures::ScreenPixels(rcButton)) n += clr == clrBright ? 1 : 0;
    return n;
  };
  format.UpdateWindow();
  ASSERT_EQ(0, countBright()) << "nothing on the button is bright green yet";

  CPoint ptArrow = pButton->DropDownArea().CenterPoint();
  EXPECT_TRUE(Uncovered(format, ptArrow)) << "right after the start nothing lies over the button";
  CExtPopupColorMenuWnd* pPalette = nullptr;
  int nCell = -1;
  CPoint ptCell;
  ASSERT_TRUE(showcase_customize::OpenPaletteAtColor(format, pButton, clrBright, pPalette, nCell, ptCell));
  input::MoveTo(ptCell);
  ASSERT_TRUE(WaitFor([&] { return pPalette->GetCurrentCell() == nCell; }));
  input::Click(ptCell);
  EXPECT_TRUE(MenusClosed());
  EXPECT_TRUE(WaitFor([&] { return Main().StatusBar().GetPaneText(0) == CString("Text colour: #00FF00"); }))
      << "the frame is told: " << LPCTSTR(Main().StatusBar().GetPaneText(0));
  EXPECT_EQ(clrBright, pButton->GetColor(true));
  EXPECT_TRUE(WaitFor([&] {
    format.UpdateWindow();
    return countBright() >= 4;
  })) << "the button shows the colour";
  EXPECT_TRUE(Close());
}
