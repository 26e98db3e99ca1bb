// The frame's bars menu (the bars listed, separators between kinds, check
// marks, "&Customize ...", a frame that fills the menu itself, the
// "Add or Remove Buttons" sub-menu of a tool bar row) and the chevron of a
// tool bar (its popup with the hidden buttons and the bar-management
// entries, its tip, its idle look).
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/toolbars/ToolbarsTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtBarButton.h"

using testing_support::PumpMessages;
using testing_support::WaitFor;
using toolbars_tests::CModeSite;
namespace input = testing_support::input;

namespace {

using MI = CExtPopupMenuWnd::MENUITEMDATA;
using EventData = CExtControlBar::POPUP_MENU_EVENT_DATA;

const UINT kIdChevronA = 0x6301, kIdChevronB = 0x6302, kIdChevronC = 0x6303, kIdChevronD = 0x6304;
const UINT kCmdCustomize = 30189, kCmdResetToolbar = 30213;

// Hears the menu notifications: each record's type and phase, and an
// answer the test chooses; after a build it can look at the popup.
class CMenuFrame : public CFrameWnd {
 public:
  struct Event {
    SHORT nType;
    bool bAfter;
  };
  std::vector<Event> events;
  std::function<bool(EventData&)> fnAnswer;
  int nLayouts = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtControlBar::g_nMsgConstructPopupMenu) {
      EventData* pData = reinterpret_cast<EventData*>(wParam);
      events.push_back({pData->m_nHelperNotificationType, pData->IsAfter()});
      return fnAnswer && fnAnswer(*pData) ? 1 : 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
  void RecalcLayout(BOOL bNotify = TRUE) override {
    ++nLayouts;
    CFrameWnd::RecalcLayout(bNotify);
  }
  // As applications route them: the bars' ids update through their bars.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pHandlerInfo == NULL) {
      CControlBar* pBar = GetControlBar(nID);
      if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar))) {
        static_cast<CExtControlBar*>(pBar)->UpdateBarCmdUI(static_cast<CCmdUI*>(pExtra), true);
        return TRUE;
      }
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
};

// A bar whose chevron popup is a plain column (no row layout).
class CColumnChevronBar : public CExtToolControlBar {
 public:
  bool UsesChevronAlignFlag() const override { return false; }
};

// A painter that records the chevron calls.
class CChevronPainter : public CExtPaintManagerXP {
 public:
  struct Call {
    bool bEnabled, bPushed, bHover, bIdle;
  };
  std::vector<Call> calls;
  void DrawContentExpandButton(CDC& dc, const RECT& rcButton, bool bHorz, bool bNothingHidden,
                               bool bEnabled, bool bPushed, bool bHover, CObject* pHelperSrc,
                               LPARAM lParam, bool bTransparentBackground) override {
    calls.push_back({bEnabled, bPushed, bHover, bTransparentBackground});
    CExtPaintManagerXP::DrawContentExpandButton(dc, rcButton, bHorz, bNothingHidden, bEnabled,
                                                bPushed, bHover, pHelperSrc, lParam,
                                                bTransparentBackground);
  }
};

// A resource manager that has lost the chevron's tip text.
class CNoTipTextManager : public CExtResourceManager {
 public:
  bool LoadStringById(CString& strOut, UINT nStringId, WORD* p_wLangIdOut = NULL,
                      HINSTANCE* p_hInstOut = NULL) override {
    if (nStringId == 30045) return false;
    return CExtResourceManager::LoadStringById(strOut, nStringId, p_wLangIdOut, p_hInstOut);
  }
};

// The texts of a popup's items ("-" for a separator, ">" before a sub-menu).
std::vector<std::string> Texts(const CExtPopupMenuWnd* pPopup) {
  std::vector<std::string> texts;
  for (INT i = 0; i < pPopup->GetItemCount(); ++i) {
    const MI& mi = pPopup->GetItemAt(i);
    if (mi.IsSeparator())
      texts.push_back("-");
    else
      texts.push_back((mi.IsPopup() ? ">" : "") + std::string(mi.GetText()));
  }
  return texts;
}

class BarsMenuTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "bars-menu-profile";
  void SetUp() override {
    m_pFrame = new CMenuFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 700, 480)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nID : {kIdChevronA, kIdChevronB, kIdChevronC, kIdChevronD}) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID);
      ASSERT_NE(nullptr, pCmd);
      pCmd->m_sMenuText.Format("Command %04X", nID);
      pCmd->m_sToolbarText.Format("T%04X", nID);
    }
    input::MoveTo({5, 5});
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    PumpMessages(20);
    m_site.ReleaseCustomization();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
    g_PaintManager.SelectPainter(NULL);
    CExtToolControlBar::g_bButtonMenuOpen = 0;
    for (CExtCustomizeCmdTreeNode* pNode : m_nodes) delete pNode;
    input::MoveTo({5, 5});
  }
  // A tool bar docked at the top, in a new row or after the last bar.
  CExtToolControlBar* NewToolBar(const char* name, UINT nBarID, const std::vector<UINT>& ids,
                                 CExtToolControlBar* pBar = NULL, bool bSameRow = false) {
    if (pBar == NULL) pBar = new CExtToolControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create(name, m_pFrame, nBarID,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
    EXPECT_TRUE(pBar->InitButtonsFromIds(ids.data(), int(ids.size())));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    if (bSameRow && m_pLastToolBar != NULL) {
      m_pFrame->RecalcLayout();
      CRect rc;
      m_pLastToolBar->GetWindowRect(&rc);
      rc.OffsetRect(rc.Width() + 4, 0);
      m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP, &rc);
    } else {
      m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
    }
    m_pLastToolBar = pBar;
    m_pFrame->RecalcLayout();
    PumpMessages(20);
    return pBar;
  }
  CExtControlBar* NewResizableBar(const char* name, UINT nBarID) {
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create(name, m_pFrame, nBarID));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_LEFT);
    return pBar;
  }
  // Every button of the bar gets a basic node of its command (as the site's
  // bar records give them); node flags per command.
  void GiveNodes(CExtToolControlBar* pBar, DWORD dwFlagsFor0x6303 = 0) {
    CExtCustomizeCmdTreeNode* pRoot = new CExtCustomizeCmdTreeNode;
    m_nodes.push_back(pRoot);
    for (int i = 0; i < pBar->CountButtons(); ++i) {
      CExtBarButton* pTBB = pBar->ButtonAt(i);
      if (pTBB == NULL || pTBB->IsSeparatorItem()) continue;
      const UINT nID = pTBB->CommandId(false);
      CExtCustomizeCmdTreeNode* pNode = new CExtCustomizeCmdTreeNode(
          nID, nID, pRoot, nID == kIdChevronC ? dwFlagsFor0x6303 : 0);
      pRoot->InsertChild(NULL, pNode);
      pTBB->AssignBasicNode(pNode);
    }
  }
  void EnableSite() {
    ASSERT_TRUE(m_site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  }
  CExtPopupMenuWnd* NewPopup() {
    CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
    EXPECT_TRUE(pPopup->InitTopLevel(m_pFrame->m_hWnd));
    return pPopup;
  }
  CMenuFrame* m_pFrame = NULL;
  CExtToolControlBar* m_pLastToolBar = NULL;
  CExtCustomizeSite m_site;
  std::vector<CExtCustomizeCmdTreeNode*> m_nodes;
};

}  // namespace

// The bars menu ------------------------------------------------------------------------------

TEST_F(BarsMenuTest, ListsTheBarsByKindWithTheirVisibilityAndLeavesOutTheUnlisted) {
  NewToolBar("Standard", 0xE901, {kIdChevronA});
  NewToolBar("Formatting", 0xE902, {kIdChevronB});
  CExtControlBar* pFirst = NewResizableBar("Panel one", 0xE911);
  NewResizableBar("Panel two", 0xE912);
  NewResizableBar("Panel three", 0xE913);
  // Left out: no text, a bar hidden for an in-place activation.
  NewResizableBar("", 0xE914);
  CExtControlBar* pTempHidden = NewResizableBar("Hidden in place", 0xE915);
  pTempHidden->m_nStateFlags |= CControlBar::tempHide;
  m_pFrame->ShowControlBar(pFirst, FALSE, FALSE);
  m_pFrame->RecalcLayout();

  CExtPopupMenuWnd* pPopup = NewPopup();
  ASSERT_TRUE(CExtDockBar::FillBarsPopupMenu(m_pFrame, pPopup, EventData::TYPE_BAR_CTX,
                                             m_pLastToolBar, WM_RBUTTONUP, NULL));
  EXPECT_EQ((std::vector<std::string>{"Standard", "Formatting", "-", "Panel one", "Panel two",
                                      "Panel three"}),
            Texts(pPopup));
  pPopup->UpdateCmdUI();
  EXPECT_TRUE(pPopup->GetItemAt(0).IsChecked());
  EXPECT_FALSE(pPopup->GetItemAt(3).IsChecked()) << "the hidden bar has no check mark";
  EXPECT_TRUE(pPopup->GetItemAt(4).IsChecked());
  pTempHidden->m_nStateFlags &= ~UINT(CControlBar::tempHide);
  delete pPopup;
  ASSERT_EQ(2u, m_pFrame->events.size());
  EXPECT_EQ(EventData::TYPE_BAR_CTX, m_pFrame->events[0].nType);
  EXPECT_FALSE(m_pFrame->events[0].bAfter);
  EXPECT_TRUE(m_pFrame->events[1].bAfter);
}

TEST_F(BarsMenuTest, CustomizeFollowsTheBarsOfABarsContextMenuButNotTheChevronsAndAFrameMayFill) {
  NewToolBar("Standard", 0xE901, {kIdChevronA});
  NewResizableBar("Panel", 0xE911);
  EnableSite();
  const struct {
    SHORT nType;
    bool bFrameFills;
    std::vector<std::string> texts;
  } rows[] = {
      {EventData::TYPE_BAR_CTX, false, {"Standard", "-", "Panel", "-", "&Customize ..."}},
      {EventData::TYPE_DOCKBAR_CTX, false, {"Standard", "-", "Panel", "-", "&Customize ..."}},
      {EventData::TYPE_CHEVRON_BARS_SUBMENU, false, {"Standard", "-", "Panel"}},
      {EventData::TYPE_NC_OPTIONS_BARS_SUBMENU, false, {"Standard", "-", "Panel"}},
      // The frame fills the menu before the build and keeps it; its double
      // and trailing separators are still cleaned up.
      {EventData::TYPE_BAR_CTX, true, {"Command 6304", "-", "Command 6301"}},
  };
  for (const auto& row : rows) {
    m_pFrame->fnAnswer = [&](EventData& data) {
      if (!row.bFrameFills || data.IsAfter()) return false;
      data.m_pPopupMenuWnd->InsertCommand(kIdChevronD, -1);
      data.m_pPopupMenuWnd->InsertCommand(0, -1);
      data.m_pPopupMenuWnd->InsertCommand(0, -1);
      data.m_pPopupMenuWnd->InsertCommand(kIdChevronA, -1);
      data.m_pPopupMenuWnd->InsertCommand(0, -1);
      return true;
    };
    CExtPopupMenuWnd* pPopup = NewPopup();
    ASSERT_TRUE(CExtDockBar::FillBarsPopupMenu(m_pFrame, pPopup, row.nType, m_pLastToolBar,
                                               WM_RBUTTONUP, NULL));
    EXPECT_EQ(row.texts, Texts(pPopup)) << row.nType << " " << row.bFrameFills;
    const INT nLast = pPopup->GetItemCount() - 1;
    if (pPopup->GetItemAt(nLast).GetCmdID() == kCmdCustomize) {
      EXPECT_TRUE(pPopup->GetItemAt(nLast).IsEnabledAlways());
    }
    delete pPopup;
  }
}

TEST_F(BarsMenuTest, AContainerBarIsNotListed) {
  NewResizableBar("Panel", 0xE911);
  CExtDynControlBar* pContainer = new CExtDynControlBar;
  pContainer->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pContainer->Create("Container", m_pFrame, 0xE916));
  pContainer->EnableDocking(CBRS_ALIGN_ANY);
  m_pFrame->DockControlBar(pContainer, AFX_IDW_DOCKBAR_RIGHT);
  CExtPopupMenuWnd* pPopup = NewPopup();
  CExtDockBar::FillBarsPopupMenu(m_pFrame, pPopup, EventData::TYPE_BAR_CTX, NULL, WM_RBUTTONUP,
                                 NULL);
  EXPECT_EQ((std::vector<std::string>{"Panel"}), Texts(pPopup));
  delete pPopup;
}

// The "Add or Remove Buttons" sub-menu ------------------------------------------------------------

TEST_F(BarsMenuTest, AddOrRemoveListsEveryToolBarOfTheRowEachWithReset) {
  CExtToolControlBar* pOne = NewToolBar("One", 0xE901, {kIdChevronA});
  CExtToolControlBar* pTwo = NewToolBar("Two", 0xE902, {kIdChevronB, 0, kIdChevronC}, NULL, true);
  CExtToolControlBar* pThree = NewToolBar("Three", 0xE903, {kIdChevronD}, NULL, true);
  CExtToolControlBar* pOther = NewToolBar("Other row", 0xE904, {kIdChevronA});
  EnableSite();
  for (CExtToolControlBar* pBar : {pOne, pTwo, pThree, pOther}) GiveNodes(pBar);
  CDockBar* pDockBar = pTwo->m_pDockBar;
  ASSERT_NE(nullptr, pDockBar);
  ASSERT_EQ(pDockBar, pOne->m_pDockBar);
  ASSERT_EQ(pDockBar->FindBar(pOne) + 1, pDockBar->FindBar(pTwo)) << "one row";
  ASSERT_EQ(pDockBar->FindBar(pTwo) + 1, pDockBar->FindBar(pThree)) << "one row";

  // Not a tool bar: false.
  CExtPopupMenuWnd* pPopup = NewPopup();
  EXPECT_FALSE(CExtDockBar::AppendAddRemoveButtonsMenu(pPopup, NewResizableBar("Panel", 0xE911)));
  ASSERT_TRUE(CExtDockBar::AppendAddRemoveButtonsMenu(pPopup, pTwo));
  EXPECT_EQ(pTwo, m_site.GetActiveBar());
  ASSERT_EQ(1, pPopup->GetItemCount());
  const MI& miSub = pPopup->GetItemAt(0);
  EXPECT_EQ("&Add/remove buttons", std::string(miSub.GetText()));
  EXPECT_TRUE(miSub.IsChildCombine() && miSub.IsCompact() && miSub.IsRowEnd());
  CExtPopupMenuWnd* pSub = miSub.GetSubMenu();
  ASSERT_NE(nullptr, pSub);
  EXPECT_EQ((std::vector<std::string>{">One", ">Two", ">Three", "-", "&Customize ..."}),
            Texts(pSub));
  const struct {
    CExtToolControlBar* pBar;
    std::vector<std::string> texts;
  } rows[] = {
      {pOne, {"Command 6301", "-", "Reset Toolbar"}},
      {pTwo, {"Command 6302", "Command 6303", "-", "Reset Toolbar"}},
      {pThree, {"Command 6304", "-", "Reset Toolbar"}},
  };
  for (int i = 0; i < 3; ++i) {
    CExtPopupMenuWnd* pButtons = pSub->GetItemAt(i).GetSubMenu();
    ASSERT_NE(nullptr, pButtons);
    EXPECT_EQ(rows[i].texts, Texts(pButtons)) << i;
    const MI& miReset = pButtons->GetItemAt(pButtons->GetItemCount() - 1);
    EXPECT_EQ(kCmdResetToolbar, miReset.GetCmdID());
    EXPECT_EQ(DWORD_PTR(rows[i].pBar), miReset.GetOwnerValue());
    EXPECT_TRUE(miReset.IsEnabledAlways());
    // The reset item makes its bar the active one and lets the command go on.
    ASSERT_NE(nullptr, miReset.GetCommandCallback());
    EXPECT_FALSE(miReset.GetCommandCallback()(pButtons, const_cast<MI*>(&miReset)));
    EXPECT_EQ(rows[i].pBar, m_site.GetActiveBar());
  }
  delete pPopup;

  // A floating bar lists itself alone.
  m_pFrame->FloatControlBar(pOther, CPoint(300, 300));
  PumpMessages(20);
  pPopup = NewPopup();
  ASSERT_TRUE(CExtDockBar::AppendAddRemoveButtonsMenu(pPopup, pOther));
  EXPECT_EQ((std::vector<std::string>{">Other row", "-", "&Customize ..."}),
            Texts(pPopup->GetItemAt(0).GetSubMenu()));
  delete pPopup;
}

// A bar the user made offers only "Customize" and is never listed in a row.
TEST_F(BarsMenuTest, AddOrRemoveLeavesOutTheUsersOwnBars) {
  CExtToolControlBar* pOne = NewToolBar("One", 0xE901, {kIdChevronA});
  EnableSite();
  GiveNodes(pOne);
  CExtToolControlBar* pUser = m_site.CreateUserToolbar("Mine");
  ASSERT_NE(nullptr, pUser);
  ASSERT_TRUE(pUser->InitButtonsFromIds(&kIdChevronB, 1));
  GiveNodes(pUser);  // it would have a visibility menu of its own
  ASSERT_TRUE(pUser->HasAddRemoveButtonsMenu());
  m_pFrame->RecalcLayout();
  CRect rc;
  pOne->GetWindowRect(&rc);
  rc.OffsetRect(rc.Width() + 4, 0);
  m_pFrame->DockControlBar(pUser, AFX_IDW_DOCKBAR_TOP, &rc);
  m_pFrame->RecalcLayout();
  PumpMessages(20);
  CDockBar* pDockBar = pOne->m_pDockBar;
  ASSERT_EQ(pDockBar, pUser->m_pDockBar);
  ASSERT_EQ(pDockBar->FindBar(pOne) + 1, pDockBar->FindBar(pUser)) << "one row";

  const struct {
    const char* name;
    CExtToolControlBar* pBar;
    std::vector<std::string> texts;
  } kCases[] = {
      {"the user's bar", pUser, {"&Customize ..."}},
      {"a bar in its row", pOne, {">One", "-", "&Customize ..."}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CExtPopupMenuWnd* pPopup = NewPopup();
    ASSERT_TRUE(CExtDockBar::AppendAddRemoveButtonsMenu(pPopup, c.pBar));
    EXPECT_EQ(c.pBar, m_site.GetActiveBar());
    ASSERT_EQ(1, pPopup->GetItemCount());
    CExtPopupMenuWnd* pSub = pPopup->GetItemAt(0).GetSubMenu();
    ASSERT_NE(nullptr, pSub);
    EXPECT_EQ(c.texts, Texts(pSub));
    delete pPopup;
  }
}

TEST_F(BarsMenuTest, ButtonsVisibilityMenuSkipsStateNodesAndWithoutNodesThereIsNone) {
  CExtToolControlBar* pBar = NewToolBar("Standard", 0xE901, {kIdChevronA, 0, kIdChevronB, kIdChevronC});
  EnableSite();
  // The site links registered buttons to nodes; this bar's lose them.
  for (int i = 0; i < pBar->CountButtons(); ++i) {
    pBar->ButtonAt(i)->AssignBasicNode(NULL);
    pBar->ButtonAt(i)->AssignActiveNode(NULL);
  }
  EXPECT_FALSE(pBar->HasAddRemoveButtonsMenu()) << "no button has a node";
  CExtPopupMenuWnd* pPopup = NewPopup();
  ASSERT_TRUE(CExtDockBar::AppendAddRemoveButtonsMenu(pPopup, pBar));
  EXPECT_EQ((std::vector<std::string>{"&Customize ...", "Reset Toolbar"}),
            Texts(pPopup->GetItemAt(0).GetSubMenu()))
      << "without listed bars the bar's own reset follows";
  delete pPopup;

  GiveNodes(pBar, 0x200);
  pBar->ButtonAt(2)->ChangeStyleBits(TBBS_HIDDEN, 0);
  EXPECT_TRUE(pBar->HasAddRemoveButtonsMenu());
  pPopup = NewPopup();
  EXPECT_EQ(2, pBar->FillButtonsVisibilityMenu(pPopup));
  EXPECT_EQ((std::vector<std::string>{"Command 6301", "Command 6302"}), Texts(pPopup))
      << "the state-mirroring node stays out";
  EXPECT_TRUE(pPopup->GetItemAt(0).IsCheckBoxChecked());
  EXPECT_FALSE(pPopup->GetItemAt(1).IsCheckBoxChecked()) << "hidden button";
  EXPECT_TRUE(pPopup->GetItemAt(0).HasClickCallback());
  EXPECT_TRUE(pPopup->GetItemAt(0).IsEnabledAlways());
  EXPECT_TRUE(pPopup->GetItemAt(0).IsForceDisplayed());
  delete pPopup;

  pBar->ShowWindow(SW_HIDE);
  EXPECT_FALSE(pBar->HasAddRemoveButtonsMenu()) << "a hidden bar";
}

// The chevron --------------------------------------------------------------------------------

namespace {

class ChevronTest : public BarsMenuTest {
 protected:
  // The item texts of every chevron popup the frame hears of after its build.
  void RecordBuiltPopups() {
    m_pFrame->fnAnswer = [this](EventData& data) {
      if (data.IsAfter() && data.m_nHelperNotificationType == EventData::TYPE_CHEVRON_MENU)
        m_built.push_back(Texts(data.m_pPopupMenuWnd));
      return false;
    };
  }
  std::vector<SHORT> Types() const {
    std::vector<SHORT> types;
    for (const auto& e : m_pFrame->events) types.push_back(e.nType);
    return types;
  }
  // Shrinks the frame until the bar hides at least nHidden buttons.
  void SqueezeUntilHidden(CExtToolControlBar* pBar, int nHidden) {
    for (int cx = 600; cx > 60; cx -= 10) {
      m_pFrame->SetWindowPos(NULL, 0, 0, cx, 300, SWP_NOMOVE | SWP_NOZORDER);
      m_pFrame->RecalcLayout();
      PumpMessages(5);
      if (pBar->GetChevronButton()->HiddenButtons().GetSize() >= nHidden) return;
    }
    FAIL() << "the bar never hid " << nHidden << " buttons";
  }
  POINT ChevronCenter(CExtToolControlBar* pBar) {
    CRect rc = pBar->GetChevronButton()->CalcPaintRect();
    pBar->ClientToScreen(&rc);
    return rc.CenterPoint();
  }
  std::vector<std::vector<std::string>> m_built;
};

}  // namespace

TEST_F(ChevronTest, WithNothingHiddenAndNoBarEntriesItIsIdleAndOpensNothing) {
  CExtToolControlBar* pBar = NewToolBar("Standard", 0xE901, {kIdChevronA, kIdChevronB});
  CExtBarContentExpandButton* pChevron = pBar->GetChevronButton();
  ASSERT_NE(nullptr, pChevron);
  ASSERT_EQ(0, pChevron->HiddenButtons().GetSize());
  pBar->m_nToolBarFlags &= BYTE(~CExtToolControlBar::FLAG_BAR_MENU);
  EXPECT_TRUE(pChevron->IsEmptyChevron());

  CChevronPainter* pPainter = new CChevronPainter;
  g_PaintManager.SelectPainter(pPainter);
  pChevron->SetHotState(true);
  pPainter->calls.clear();
  testing_support::DibSurface surface(400, 60);
  CDC dc;
  dc.Attach(surface.dc());
  pChevron->RenderButton(dc, false, false, false);
  dc.Detach();
  ASSERT_EQ(1u, pPainter->calls.size());
  EXPECT_TRUE(pPainter->calls[0].bIdle);
  EXPECT_FALSE(pPainter->calls[0].bHover || pPainter->calls[0].bPushed ||
               pPainter->calls[0].bEnabled);

  pChevron->OpenPopup(CPoint(1, 1), false, true);
  PumpMessages(30);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_TRUE(m_pFrame->events.empty()) << "not even the frame hears of it";
  EXPECT_EQ(0, CExtToolControlBar::g_bButtonMenuOpen);
}

TEST_F(ChevronTest, AFrameThatAnswersTheMenuNoticeGetsAnEmptyPopupThatIsNotShown) {
  CExtToolControlBar* pBar = NewToolBar("Standard", 0xE901, {kIdChevronA, kIdChevronB});
  CExtBarContentExpandButton* pChevron = pBar->GetChevronButton();
  ASSERT_FALSE(pChevron->IsEmptyChevron()) << "the bar entries count";
  m_pFrame->fnAnswer = [](EventData& data) {
    return data.m_nHelperNotificationType == EventData::TYPE_CHEVRON_MENU;
  };
  pChevron->OpenPopup(CPoint(1, 1), false, true);
  PumpMessages(30);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_EQ((std::vector<SHORT>{12, 12}), Types());
  EXPECT_FALSE(m_pFrame->events[0].bAfter);
  EXPECT_TRUE(m_pFrame->events[1].bAfter);
  EXPECT_EQ(-1, pBar->m_nBtnIdxMenuTracking);
}

TEST_F(ChevronTest, HiddenButtonsNeverLeadWithASeparatorAndRowsHaveNone) {
  CExtToolControlBar* pRowBar = NewToolBar("Rows", 0xE901, {0, kIdChevronA, 0, kIdChevronB, kIdChevronC});
  CExtToolControlBar* pColumnBar =
      NewToolBar("Column", 0xE902, {0, kIdChevronA, 0, kIdChevronB, kIdChevronC}, new CColumnChevronBar);
  EnableSite();
  const struct {
    bool bRows;
    std::vector<std::string> texts;
  } rows[] = {
      // Row layout: the buttons' own captions, no separators between them.
      {true, {"T6301", "T6302", "T6303", "-", ">&Show or Hide Panels", ">&Add/remove buttons"}},
      {false,
       {"Command 6301", "-", "Command 6302", "Command 6303", "-", ">&Show or Hide Panels",
        ">&Add/remove buttons"}},
  };
  for (const auto& row : rows) {
    CExtToolControlBar* pBar = row.bRows ? pRowBar : pColumnBar;
    GiveNodes(pBar);
    CExtBarContentExpandButton* pChevron = pBar->GetChevronButton();
    pChevron->HiddenButtons().RemoveAll();
    for (int i = 0; i < 5; ++i) pChevron->HiddenButtons().Add(pBar->ButtonAt(i));
    m_built.clear();
    m_pFrame->events.clear();
    RecordBuiltPopups();
    pChevron->OpenPopup(CPoint(1, 1), false, true);
    ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); })) << row.bRows;
    ASSERT_EQ(1u, m_built.size());
    EXPECT_EQ(row.texts, m_built[0]) << row.bRows;
    // Around the bars sub-menu the frame hears type 13, inside it type 14.
    EXPECT_EQ((std::vector<SHORT>{12, 13, 14, 14, 13, 12}), Types()) << row.bRows;
    EXPECT_EQ(pBar, m_site.GetActiveBar());
    EXPECT_EQ(1, CExtToolControlBar::g_bButtonMenuOpen);
    EXPECT_EQ(pBar->FindButtonIndex(pChevron), pBar->m_nBtnIdxMenuTracking);
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    PumpMessages(20);
  }
}

TEST_F(ChevronTest, TheTipReadsTheLibraryTextOrItsFallback) {
  CExtToolControlBar* pBar = NewToolBar("Standard", 0xE901, {kIdChevronA});
  CExtBarContentExpandButton* pChevron = pBar->GetChevronButton();
  EXPECT_EQ(-1, pChevron->QueryTip(CPoint(0, 0), NULL));
  const struct {
    bool bLoseText;
    const char* text;
  } rows[] = {{false, "Toolbar Options"}, {true, "Where are buttons?"}};
  for (const auto& row : rows) {
    if (row.bLoseText) g_ResourceManager.Install(new CNoTipTextManager);
    TOOLINFO ti = {};
    ti.cbSize = sizeof ti;
    EXPECT_EQ(0xE001, pChevron->QueryTip(CPoint(0, 0), &ti));
    EXPECT_EQ(pBar->m_hWnd, ti.hwnd);
    EXPECT_EQ(0xE001u, ti.uId);
    EXPECT_EQ(pChevron->CalcPaintRect(), CRect(ti.rect));
    ASSERT_NE(nullptr, ti.lpszText);
    ASSERT_NE(LPSTR_TEXTCALLBACK, ti.lpszText);
    EXPECT_EQ(row.text, std::string(ti.lpszText));
    std::free(ti.lpszText);
    if (row.bLoseText) g_ResourceManager.Install(NULL);
  }
}

TEST_F(ChevronTest, UncheckingAButtonHidesItAtOnceAndTheFrameLaysOutAfterTheMenusClose) {
  CExtToolControlBar* pBar = NewToolBar("Standard", 0xE901, {kIdChevronA, kIdChevronB, kIdChevronC, kIdChevronD});
  EnableSite();
  GiveNodes(pBar);
  SqueezeUntilHidden(pBar, 1);
  // A real click on the chevron opens its popup.
  input::Click(ChevronCenter(pBar));
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
  ASSERT_NE(nullptr, pPopup);
  const INT nLast = pPopup->GetItemCount() - 1;
  ASSERT_EQ(">&Add/remove buttons", Texts(pPopup)[nLast]);
  CExtPopupMenuWnd* pSub = pPopup->GetItemAt(nLast).GetSubMenu();
  ASSERT_NE(nullptr, pSub);
  CExtPopupMenuWnd* pButtons = pSub->GetItemAt(0).GetSubMenu();
  ASSERT_NE(nullptr, pButtons);
  MI& miB = pButtons->GetItemAt(1);
  ASSERT_EQ(kIdChevronB, miB.GetCmdID());
  ASSERT_TRUE(miB.IsCheckBoxChecked());

  const int nLayoutsBefore = m_pFrame->nLayouts;
  ASSERT_TRUE(miB.GetClickCallback()(pButtons, &miB));
  EXPECT_FALSE(miB.IsCheckBoxChecked());
  CExtBarButton* pB = pBar->ButtonAt(1);
  EXPECT_NE(0u, pB->StyleBits() & TBBS_HIDDEN) << "hidden at once";
  EXPECT_FALSE(pB->HasVisibleBit());
  PumpMessages(150);
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_EQ(nLayoutsBefore, m_pFrame->nLayouts) << "no frame layout while a menu is open";

  CExtPopupMenuWnd::CancelMenuTracking();
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  CExtToolControlBar::g_bButtonMenuOpen = 0;
  EXPECT_TRUE(WaitFor([&] { return m_pFrame->nLayouts > nLayoutsBefore; }))
      << "the frame lays out once the menus are closed";
  EXPECT_NE(0u, pB->StyleBits() & TBBS_HIDDEN);

  // Checking it again shows it.
  CExtPopupMenuWnd* pAgain = NewPopup();
  pBar->FillButtonsVisibilityMenu(pAgain);
  MI& miAgain = pAgain->GetItemAt(1);
  EXPECT_FALSE(miAgain.IsCheckBoxChecked());
  miAgain.GetClickCallback()(pAgain, &miAgain);
  EXPECT_EQ(0u, pB->StyleBits() & TBBS_HIDDEN);
  delete pAgain;
}

// As a user sees them: the chevron's popup with the hidden buttons and the
// bar entries, once with the frame's bars open and once with the
// "Add or Remove Buttons" list of the bar open, in two looks.
TEST_F(ChevronTest, ScreenshotsOfThePopupWithItsBarEntries) {
  struct AnimationPin {
    INT nOld = CExtPopupBaseWnd::g_nDefaultAnimationType;
    AnimationPin() { CExtPopupBaseWnd::g_nDefaultAnimationType = CExtPopupBaseWnd::ANIMATION_NONE; }
    ~AnimationPin() { CExtPopupBaseWnd::g_nDefaultAnimationType = nOld; }
  } animation;
  CExtToolControlBar* pBar = NewToolBar("Standard", 0xE901, {kIdChevronA, 0, kIdChevronB, kIdChevronC, kIdChevronD});
  NewResizableBar("Panel", 0xE911);
  EnableSite();
  GiveNodes(pBar);
  m_pFrame->SetWindowPos(NULL, 40, 40, 600, 300, SWP_NOZORDER);
  SqueezeUntilHidden(pBar, 2);
  const struct {
    const char* name;
    CExtPaintManager* (*make)();
  } looks[] = {
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"xp", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerXP); }},
  };
  const struct {
    const char* name;
    const char* item;  // the sub-menu opened
  } shots[] = {{"bars", ">&Show or Hide Panels"}, {"add-remove-buttons", ">&Add/remove buttons"}};
  for (const auto& look : looks) {
    g_PaintManager.SelectPainter(look.make());
    m_pFrame->RecalcLayout();
    PumpMessages(30);
    for (const auto& shot : shots) {
      const std::string where = std::string(look.name) + ", " + shot.name;
      input::Click(ChevronCenter(pBar));
      ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); })) << where;
      CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
      ASSERT_NE(nullptr, pPopup);
      const std::vector<std::string> texts = Texts(pPopup);
      const auto it = std::find(texts.begin(), texts.end(), shot.item);
      ASSERT_NE(texts.end(), it) << where;
      const INT nItem = INT(it - texts.begin());
      EXPECT_EQ(std::string("T6303"), texts[0]) << "the hidden buttons lead: " << where;
      // A click on the entry opens its sub-menu; in the add-or-remove list
      // a click on the first bar opens that bar's own list.
      CRect rcItem;
      pPopup->GetItemRect(nItem, rcItem);
      pPopup->ClientToScreen(&rcItem);
      input::MoveTo(rcItem.CenterPoint());
      PumpMessages(50);
      input::Click(rcItem.CenterPoint());
      CExtPopupMenuWnd* pSub = pPopup->GetItemAt(nItem).GetSubMenu();
      ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(pSub->GetSafeHwnd()) != FALSE; }))
          << where;
      if (shot.item == std::string(">&Add/remove buttons")) {
        CRect rcBar;
        pSub->GetItemRect(0, rcBar);
        pSub->ClientToScreen(&rcBar);
        input::MoveTo(rcBar.CenterPoint());
        PumpMessages(50);
        input::Click(rcBar.CenterPoint());
        CExtPopupMenuWnd* pList = pSub->GetItemAt(0).GetSubMenu();
        ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(pList->GetSafeHwnd()) != FALSE; }))
            << where;
        EXPECT_EQ("Reset Toolbar", Texts(pList).back());
      }
      PumpMessages(100);
      CRect rcFrame;
      m_pFrame->GetWindowRect(&rcFrame);
      testing_support::DibSurface surface(rcFrame.Width() + 560, rcFrame.Height() + 220);
      testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
      surface.SavePng(std::string("chevron-popup-") + shot.name + "-" + look.name + ".png");
      // The open sub-menu shows on the screen where its window is.
      CRect rcSub;
      pSub->GetWindowRect(&rcSub);
      rcSub.OffsetRect(-rcFrame.left, -rcFrame.top);
      int nDark = 0;
      for (int y = rcSub.top + 2; y < rcSub.bottom - 2 && y < surface.height(); ++y)
        for (int x = rcSub.left + 2; x < rcSub.right - 2 && x < surface.width(); ++x)
          if (GetRValue(surface.Pixel(x, y)) < 64 && GetGValue(surface.Pixel(x, y)) < 64) ++nDark;
      EXPECT_GT(nDark, 20) << "the sub-menu's texts show: " << where;
      // Closed as a user closes them.
      for (int i = 0; i < 4 && CExtPopupMenuWnd::IsMenuTracking(); ++i) {
        input::Tap(VK_ESCAPE);
        WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }, 1000);
      }
      ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
      input::MoveTo({5, 5});
      PumpMessages(50);
    }
  }
}

// The caption options menu of a customizable tool bar ends with the bar's
// "Add or Remove Buttons"; a bar that is not customizable has none.
TEST_F(BarsMenuTest, TheCaptionOptionsMenuOfACustomizableToolBarOffersAddOrRemove) {
  CExtToolControlBar* pBar = NewToolBar("Standard", 0xE901, {kIdChevronA, kIdChevronB});
  EnableSite();
  GiveNodes(pBar);
  std::vector<std::vector<std::string>> built;
  m_pFrame->fnAnswer = [&](EventData& data) {
    if (data.IsAfter() && data.m_nHelperNotificationType == EventData::TYPE_NC_OPTIONS_MENU)
      built.push_back(Texts(data.m_pPopupMenuWnd));
    return false;
  };
  for (const bool bCustomizable : {true, false}) {
    if (!bCustomizable) pBar->m_nCustomizeFlags &= BYTE(~CExtToolControlBar::CUSTOMIZE_ALLOWED);
    CExtBarNcAreaButtonMenu button(pBar);
    button.m_rc.SetRect(0, 0, 10, 10);
    built.clear();
    EXPECT_TRUE(button.HandleClick(5, 5));
    ASSERT_EQ(1u, built.size()) << bCustomizable;
    EXPECT_EQ(bCustomizable ? (std::vector<std::string>{">&Show or Hide Panels",
                                                        ">&Add/remove buttons"})
                            : (std::vector<std::string>{">&Show or Hide Panels"}),
              built[0]);
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    PumpMessages(20);
  }
}

// A right click on a dock bar beside its bars opens the bars menu (type 0)
// with "&Customize ..."; in customize mode it opens nothing.
TEST_F(BarsMenuTest, ARightClickOnADockBarOpensTheBarsMenuOutsideCustomizeMode) {
  CExtToolControlBar* pBar = NewToolBar("Standard", 0xE901, {kIdChevronA});
  CModeSite site;
  ASSERT_TRUE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  CWnd* pDockBar = pBar->GetParent();
  ASSERT_NE(nullptr, pDockBar);
  CRect rcBar, rcDock;
  pBar->GetWindowRect(&rcBar);
  pDockBar->GetWindowRect(&rcDock);
  ASSERT_GT(rcDock.right - rcBar.right, 40) << "room on the dock bar beside the bar";
  const POINT pt = {rcBar.right + 20, rcBar.CenterPoint().y};
  ASSERT_EQ(pDockBar->m_hWnd, ::WindowFromPoint(pt));
  std::vector<std::string> texts;
  m_pFrame->fnAnswer = [&](EventData& data) {
    if (data.IsAfter()) texts = Texts(data.m_pPopupMenuWnd);
    return false;
  };
  for (const bool bCustomizing : {false, true}) {
    site.SetMode(bCustomizing);
    m_pFrame->events.clear();
    texts.clear();
    input::Click(pt, true);
    PumpMessages(100);
    if (bCustomizing) {
      EXPECT_TRUE(m_pFrame->events.empty());
      EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
      continue;
    }
    ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
    ASSERT_FALSE(m_pFrame->events.empty());
    EXPECT_EQ(EventData::TYPE_DOCKBAR_CTX, m_pFrame->events[0].nType);
    EXPECT_EQ((std::vector<std::string>{"Standard", "-", "&Customize ..."}), texts);
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
  site.SetMode(false);
  site.ReleaseCustomization();
}

namespace {

template <bool bJoined>
class CChevronJointPainter : public CExtPaintManagerXP {
 public:
  bool IsContentExpandButtonJoined() override { return bJoined; }
};

}  // namespace

// The chevron's popup lays out in rows on tool bars that ask for it, and
// joins the chevron when the painter draws it so.
TEST_F(ChevronTest, TrackAlignmentTakesTheRowFlagAndThePaintersJoint) {
  CExtToolControlBar* pRows = NewToolBar("Rows", 0xE901, {kIdChevronA});
  CExtToolControlBar* pColumn = NewToolBar("Column", 0xE902, {kIdChevronB}, new CColumnChevronBar);
  g_PaintManager.SelectPainter(new CChevronJointPainter<false>);
  const UINT nBase = pRows->GetChevronButton()->CExtBarButton::GetTrackAlignment();
  EXPECT_EQ(nBase | 0x10000u, pRows->GetChevronButton()->GetTrackAlignment());
  EXPECT_EQ(0u, pColumn->GetChevronButton()->GetTrackAlignment() & 0x10000u);
  g_PaintManager.SelectPainter(new CChevronJointPainter<true>);
  EXPECT_EQ(0x20u, pRows->GetChevronButton()->GetTrackAlignment() & 0x30u);
  EXPECT_EQ(nBase & 0x0Fu, pRows->GetChevronButton()->GetTrackAlignment() & 0x0Fu);
}
