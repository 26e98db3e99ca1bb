// The Commands page and its command list, with real input: categories and
// their commands (an empty one included), texts on one line, descriptions,
// the drag threshold (2 pixels start nothing, 3 do, a press below the rows
// never), copy as the only effect, and a command dragged onto a tool bar.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/classlib/Watchdog.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizePageCommands.h"
#include "uilib/toolbars/CExtBarButton.h"

namespace {

namespace input = testing_support::input;
namespace raw = customize_fixtures::raw;
using customize_fixtures::CustomizeWorld;
using customize_fixtures::IsShown;
using customize_fixtures::RowPoint;
using Step = customize_fixtures::StepRunner::Step;
using Site = CExtCustomizeSite;

const DWORD kOptions = Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE;

// A site that records the drags the list starts instead of running them.
class CRecordingSite : public CExtCustomizeSite {
 public:
  struct Drag {
    UINT nCmdID;
    bool bMoveAllowed;
  };
  std::vector<Drag> m_drags;
  bool DoDragCommand(ICustomizeDropSource* pSource, CExtCustomizeCmdTreeNode*,
                     CExtCustomizeCmdTreeNode* pNode, const RECT&) override {
    m_drags.push_back({pNode != NULL ? pNode->GetCmdId(false) : 0u,
                       pSource != NULL && pSource->IsMoveAllowed()});
    return false;
  }
};

void AddCategories(CustomizeWorld& world) {
  if (CExtCmdItem* pCmd = g_CmdManager->FindCommand(world.m_strProfile.c_str(), CustomizeWorld::kD))
    pCmd->m_sMenuText = "Line\tone\r\ntwo";
  const UINT ids[] = {CustomizeWorld::kA, CustomizeWorld::kB, CustomizeWorld::kC, CustomizeWorld::kD};
  world.m_pSite->CategoryAppendCommands("Edit", ids, 4);
  world.m_pSite->CategoryAppendCommands("Empty", NULL, 0);
}

CExtCustomizePageCommands* CommandsPage(const CustomizeWorld& world) {
  return static_cast<CExtCustomizePageCommands*>(
      world.ShowPage(RUNTIME_CLASS(CExtCustomizePageCommands)));
}

CString WindowText(CWnd& wnd) {
  CString str;
  wnd.GetWindowText(str);
  return str;
}

std::vector<UINT> BarButtonIds(const CExtToolControlBar& bar) {
  std::vector<UINT> ids;
  for (int i = 0; i < bar.CountButtons(); ++i)
    if (bar.ButtonAt(i) != bar.GetChevronButton()) ids.push_back(bar.ButtonAt(i)->CommandId());
  return ids;
}

}  // namespace

TEST(CustomizePageCommandsTest, CategoriesShowTheirCommandsOnOneLineWithTheClickedOnesDescription) {
  CustomizeWorld world(kOptions);
  ASSERT_TRUE(world.m_bOk);
  AddCategories(world);
  CExtCustomizePageCommands* pPage = nullptr;
  std::vector<std::string> categories, rows;
  CString strDescription, strDescriptionEmpty = "x";
  int nEmptyRows = -1;
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run(
      {{"the page is shown",
        [&] { return IsShown(world.FormHwnd()) && (pPage = CommandsPage(world)) != nullptr &&
                     ::GetForegroundWindow() == world.FormHwnd(); },
        [&] {
          for (int i = 0; i < pPage->m_wndCategories.GetCount(); ++i) {
            CString str;
            pPage->m_wndCategories.GetText(i, str);
            categories.push_back(static_cast<const char*>(str));
          }
          for (int i = 0; i < pPage->m_wndCommands.GetCount(); ++i) {
            CString str;
            pPage->m_wndCommands.GetText(i, str);
            rows.push_back(static_cast<const char*>(str));
          }
          raw::Click(RowPoint(pPage->m_wndCommands, 1));
        }},
       {"the second command is chosen", [&] { return pPage->m_wndCommands.GetCurSel() == 1; },
        [&] {
          strDescription = WindowText(pPage->m_wndDescription);
          raw::Click(RowPoint(pPage->m_wndCategories, 1, 10));
        }},
       {"the empty category is chosen", [&] { return pPage->m_wndCategories.GetCurSel() == 1; },
        [&] {
          nEmptyRows = pPage->m_wndCommands.GetCount();
          strDescriptionEmpty = WindowText(pPage->m_wndDescription);
          world.m_pSite->EndCustomize();
        }}},
      &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_EQ((std::vector<std::string>{"Edit", "Empty"}), categories);
  EXPECT_EQ((std::vector<std::string>{"Command 1", "Command 2", "Command 3", "Line one  two"}), rows);
  EXPECT_STREQ("Runs command 2", strDescription);
  EXPECT_EQ(0, nEmptyRows);
  EXPECT_STREQ("", strDescriptionEmpty);
}

TEST(CustomizePageCommandsTest, ADragStartsThreePixelsFromAPressOnARowAndOnlyCopies) {
  CRecordingSite site;
  CustomizeWorld world(kOptions, &site);
  ASSERT_TRUE(world.m_bOk);
  AddCategories(world);
  struct Case {
    const char* name;
    bool bBelowRows;
    int dx, dy;
    bool bDrags;
  };
  // Each press on another row: a second press on the same spot would be a
  // double click.
  const Case cases[] = {
      {"2 pixels both ways", false, 2, 2, false},
      {"3 pixels right", false, 3, 0, true},
      {"3 pixels down", false, 0, 3, true},
      {"below the last row", true, 10, 10, false},
  };
  int nCase = 0;
  CExtCustomizePageCommands* pPage = nullptr;
  std::vector<size_t> drags;
  std::vector<Step> steps;
  steps.push_back({"the page is shown",
                   [&] { return IsShown(world.FormHwnd()) && (pPage = CommandsPage(world)) != nullptr &&
                                ::GetForegroundWindow() == world.FormHwnd(); },
                   nullptr});
  for (const Case& c : cases) {
    POINT* pPress = new POINT{};
    const int nRow = nCase++;
    steps.push_back({std::string(c.name) + ": press", nullptr, [&, pPress, nRow] {
                       CListBox& list = pPage->m_wndCommands;
                       if (c.bBelowRows) {
                         RECT rcLast = {}, rcClient = {};
                         list.GetItemRect(list.GetCount() - 1, &rcLast);
                         list.GetClientRect(&rcClient);
                         *pPress = POINT{20, (rcLast.bottom + rcClient.bottom) / 2 - 6};
                         list.ClientToScreen(pPress);
                       } else {
                         *pPress = RowPoint(list, nRow);
                       }
                       raw::MoveTo(*pPress);
                       raw::Down(*pPress);
                     }});
    steps.push_back({std::string(c.name) + ": pressed",
                     [&] { return raw::IsDown(VK_LBUTTON) && HIWORD(::GetQueueStatus(QS_MOUSEBUTTON)) == 0; },
                     [&, pPress] {
                       const POINT pt = {pPress->x + c.dx, pPress->y + c.dy};
                       raw::MoveTo(pt);
                       raw::Up(pt);
                       delete pPress;
                     }});
    steps.push_back({std::string(c.name) + ": released",
                     [&] { return !raw::IsDown(VK_LBUTTON) &&
                                  HIWORD(::GetQueueStatus(QS_MOUSEBUTTON | QS_MOUSEMOVE)) == 0; },
                     [&] { drags.push_back(site.m_drags.size()); }});
  }
  steps.push_back({"end", nullptr, [&] { world.m_pSite->EndCustomize(); }});
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run(std::move(steps), &stuck);
  EXPECT_EQ("", stuck);
  ASSERT_EQ(4u, drags.size());
  EXPECT_EQ(0u, drags[0]) << cases[0].name;
  EXPECT_EQ(1u, drags[1]) << cases[1].name;
  EXPECT_EQ(2u, drags[2]) << cases[2].name;
  EXPECT_EQ(2u, drags[3]) << cases[3].name;
  ASSERT_EQ(2u, site.m_drags.size());
  EXPECT_EQ(CustomizeWorld::kB, site.m_drags[0].nCmdID);
  EXPECT_EQ(CustomizeWorld::kC, site.m_drags[1].nCmdID);
  for (const CRecordingSite::Drag& drag : site.m_drags) EXPECT_FALSE(drag.bMoveAllowed) << "copy only";
}

TEST(CustomizePageCommandsTest, ACommandDraggedFromTheListOntoAToolbarLandsWhereItIsDropped) {
  CustomizeWorld world(kOptions);
  ASSERT_TRUE(world.m_bOk);
  AddCategories(world);
  CExtToolControlBar& bar = *world.m_pBar;
  const std::vector<UINT> idsBefore = BarButtonIds(bar);
  const int nTarget = bar.FindButtonByCommand(CustomizeWorld::kB);
  ASSERT_GE(nTarget, 0);
  CExtCustomizePageCommands* pPage = nullptr;
  POINT ptPress = {}, ptDrop = {};
  int nRowsBefore = -1, nRowsAfter = -2;
  const CExtBarButton* pOver = nullptr;
  int nPositionOver = 0;
  std::vector<Step> steps;
  steps.push_back({"the page is shown",
                   [&] { return IsShown(world.FormHwnd()) && (pPage = CommandsPage(world)) != nullptr &&
                                ::GetForegroundWindow() == world.FormHwnd(); },
                   [&] {
                     // The form goes below the bar so that the bar shows.
                     RECT rcBar = {}, rcForm = {};
                     bar.GetWindowRect(&rcBar);
                     ::GetWindowRect(world.FormHwnd(), &rcForm);
                     ::SetWindowPos(world.FormHwnd(), NULL, rcForm.left, rcBar.bottom + 40, 0, 0,
                                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                   }});
  steps.push_back({"the form is out of the bar's way",
                   [&] {
                     RECT rcBar = {}, rcForm = {};
                     bar.GetWindowRect(&rcBar);
                     ::GetWindowRect(world.FormHwnd(), &rcForm);
                     return rcForm.top > rcBar.bottom;
                   },
                   [&] {
                     nRowsBefore = pPage->m_wndCommands.GetCount();
                     // The third command, "Command 3".
                     ptPress = RowPoint(pPage->m_wndCommands, 2);
                     raw::MoveTo(ptPress);
                     raw::Down(ptPress);
                   }});
  steps.push_back({"pressed",
                   [&] { return raw::IsDown(VK_LBUTTON) && HIWORD(::GetQueueStatus(QS_MOUSEBUTTON)) == 0; },
                   [&] { raw::MoveTo(POINT{ptPress.x + 6, ptPress.y}); }});
  steps.push_back({"the drag runs", [&] { return world.m_pSite->GetDraggedNode() != nullptr; },
                   [&] {
                     // Over the right end of the button: after it.
                     const CRect rc = bar.ButtonAt(nTarget)->CalcPaintRect();
                     ptDrop = POINT{rc.right - 3, rc.CenterPoint().y};
                     bar.ClientToScreen(&ptDrop);
                     raw::MoveTo(ptDrop);
                   }});
  steps.push_back({"the bar marks its button",
                   [&] { return bar.GetDropTargetButton() == bar.ButtonAt(nTarget); },
                   [&] {
                     pOver = bar.GetDropTargetButton();
                     nPositionOver = bar.GetDropPosition();
                     raw::Up(ptDrop);
                   }});
  steps.push_back({"dropped",
                   [&] { return world.m_pSite->GetDraggedNode() == nullptr && !raw::IsDown(VK_LBUTTON); },
                   [&] {
                     nRowsAfter = pPage->m_wndCommands.GetCount();
                     world.m_pSite->EndCustomize();
                   }});
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run(std::move(steps), &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_NE(nullptr, pOver);
  EXPECT_GT(nPositionOver, 0) << "the mark stands after the button";
  std::vector<UINT> idsExpected = idsBefore;
  const auto itB = std::find(idsExpected.begin(), idsExpected.end(), CustomizeWorld::kB);
  ASSERT_NE(idsExpected.end(), itB);
  idsExpected.insert(itB + 1, CustomizeWorld::kC);
  EXPECT_EQ(idsExpected, BarButtonIds(bar));
  EXPECT_EQ(nullptr, bar.GetDropTargetButton()) << "no mark stays";
  EXPECT_EQ(4, nRowsBefore);
  EXPECT_EQ(nRowsBefore, nRowsAfter) << "the list only lent its command";
}
