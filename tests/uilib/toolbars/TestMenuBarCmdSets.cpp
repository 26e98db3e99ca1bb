// The menu bar of a customized MDI frame: its buttons come from the menu tree
// of the site's command set for the active view, and follow it as real MDI
// children with views of different classes become active, close, or none is
// left; the site reports the bar's trees from that set.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "classlib/CView.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

using testing_support::PumpMessages;
using testing_support::WaitFor;

namespace {

using Site = CExtCustomizeSite;
using Node = CExtCustomizeCmdTreeNode;

class CEditorView : public CView {
  DECLARE_DYNCREATE(CEditorView)
};
IMPLEMENT_DYNCREATE(CEditorView, CView)

class CDrawingView : public CView {
  DECLARE_DYNCREATE(CDrawingView)
};
IMPLEMENT_DYNCREATE(CDrawingView, CView)

const UINT kIdSetsOpen = 0x7401, kIdSetsCut = 0x7402, kIdSetsLine = 0x7403, kIdSetsAbout = 0x7404,
           kIdSetsPlain = 0x7405;
constexpr const char* kSetsProfile = "menu-bar-cmd-sets-profile";

// A menu of the given top-level popups (each with one command) and, when
// nPlain is not 0, a plain command item after them.
HMENU MakeMenu(const std::vector<std::pair<const char*, UINT>>& popups, UINT nPlain = 0) {
  HMENU hMenu = ::CreateMenu();
  for (const auto& popup : popups) {
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenuA(hPopup, MF_STRING, popup.second, "&Item");
    ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), popup.first);
  }
  if (nPlain != 0) ::AppendMenuA(hMenu, MF_STRING, nPlain, "&Plain");
  return hMenu;
}

// The basic command ids of the bar's buttons, and of a tree's top level.
std::vector<UINT> ButtonIds(const CExtToolControlBar* pBar) {
  std::vector<UINT> ids;
  for (int i = 0; i < pBar->CountButtons(); ++i)
    ids.push_back(pBar->GetButton(i)->CommandId(false));
  return ids;
}
std::vector<UINT> TreeIds(const Node* pNode) {
  std::vector<UINT> ids;
  for (int i = 0; pNode != NULL && i < pNode->GetChildCount(); ++i)
    ids.push_back(pNode->GetChildAt(i)->GetCmdId(false));
  return ids;
}

TEST(MenuBarCmdSets, TheButtonsFollowTheCommandSetOfTheActiveView) {
  CMDIFrameWnd* pFrame = new CMDIFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "sets", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(60, 60, 640, 440)));
  ASSERT_TRUE(CExtControlBar::FrameEnableDocking(pFrame));
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kSetsProfile, pFrame->m_hWnd));
  for (UINT nID : {kIdSetsOpen, kIdSetsCut, kIdSetsLine, kIdSetsAbout, kIdSetsPlain})
    ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kSetsProfile, nID));
  // The frame's own menu: activating and closing documents switches the
  // frame's menus, which rebuilds the bar.
  pFrame->m_hMenuDefault = MakeMenu({{"&File", kIdSetsOpen}, {"&Help", kIdSetsAbout}});
  ::SetMenu(pFrame->m_hWnd, pFrame->m_hMenuDefault);
  CExtMenuControlBar* pBar = new CExtMenuControlBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("menu bar", pFrame, 0xE8FE,
                           WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
  pBar->EnableDocking(CBRS_ALIGN_ANY);
  pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
  pFrame->RecalcLayout();
  ASSERT_TRUE(WaitFor([&] { return pBar->IsWindowHooked(pFrame->m_hWndMDIClient) != FALSE; }));

  Site site;
  ASSERT_TRUE(site.EnableCustomization(pFrame, Site::OPTION_COMMANDS_PAGE));
  // The sets' menus differ in their second popup, and the default set has a
  // plain command at its end.
  const HMENU hMain = MakeMenu({{"&File", kIdSetsOpen}, {"&Help", kIdSetsAbout}}, kIdSetsPlain);
  const HMENU hEditor = MakeMenu({{"&File", kIdSetsOpen}, {"&Edit", kIdSetsCut}, {"&Help", kIdSetsAbout}});
  const HMENU hDrawing = MakeMenu({{"&File", kIdSetsOpen}, {"&Shape", kIdSetsLine}});
  ASSERT_TRUE(site.AddCmdSet(hMain, "Main", true));
  ASSERT_TRUE(site.AddCmdSet(hEditor, "Editor", false, NULL, RUNTIME_CLASS(CEditorView)));
  ASSERT_TRUE(site.AddCmdSet(hDrawing, "Drawing", false, NULL, RUNTIME_CLASS(CDrawingView)));
  for (HMENU hMenu : {hMain, hEditor, hDrawing}) ::DestroyMenu(hMenu);
  Site::CCmdSet* pMain = site.FindCmdSetByName("Main");
  Site::CCmdSet* pEditor = site.FindCmdSetByName("Editor");
  Site::CCmdSet* pDrawing = site.FindCmdSetByName("Drawing");
  ASSERT_TRUE(site.RegisterBar(pBar));
  ASSERT_TRUE(pBar->RebuildMenuButtons(true));

  auto NewDocument = [&](CRuntimeClass* pViewClass) -> CMDIChildWnd* {
    CCreateContext context;
    context.m_pNewViewClass = pViewClass;
    CMDIChildWnd* pChild = new CMDIChildWnd;
    EXPECT_TRUE(pChild->Create(NULL, pViewClass->m_lpszClassName,
                               WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                               pFrame, &context));
    return pChild;
  };
  CMDIChildWnd* pEditorChild = NULL;
  CMDIChildWnd* pDrawingChild = NULL;
  const struct {
    const char* name;
    std::function<void()> step;
    Site::CCmdSet* pSet;
  } steps[] = {
      {"no document", [] {}, pMain},
      {"an editor opens", [&] { pEditorChild = NewDocument(RUNTIME_CLASS(CEditorView)); }, pEditor},
      {"a drawing opens", [&] { pDrawingChild = NewDocument(RUNTIME_CLASS(CDrawingView)); },
       pDrawing},
      {"the editor is activated", [&] { pEditorChild->MDIActivate(); }, pEditor},
      {"the drawing is activated", [&] { pDrawingChild->MDIActivate(); }, pDrawing},
      {"the drawing closes", [&] { pDrawingChild->MDIDestroy(); }, pEditor},
      {"the editor closes", [&] { pEditorChild->MDIDestroy(); }, pMain},
  };
  for (const auto& s : steps) {
    s.step();
    const std::vector<UINT> expected = TreeIds(s.pSet->GetMenuTree(false));
    EXPECT_TRUE(WaitFor([&] {
      return pBar->GetCustomizeMenuInfo() == s.pSet && ButtonIds(pBar) == expected;
    })) << s.name;
    // Each popup of the set's tree is a button opening a menu.
    for (int i = 0; i < pBar->CountButtons(); ++i) {
      const Node* pNode = s.pSet->GetMenuTree(false)->GetChildAt(i);
      EXPECT_EQ((pNode->GetFlags() & Node::FLAG_POPUP) != 0, pBar->GetButton(i)->HasPopupMenu())
          << s.name << ", button " << i;
    }
    Node* pCurrent = NULL;
    Node* pInitial = NULL;
    EXPECT_TRUE(site.GetBarInfo(pBar, &pCurrent, &pInitial)) << s.name;
    EXPECT_EQ(s.pSet->GetMenuTree(false), pCurrent) << s.name;
    EXPECT_EQ(s.pSet->GetMenuTree(true), pInitial) << s.name;
  }
  // Without a set of its own, the site answers with the default set's trees.
  pBar->SetCustomizeMenuInfo(pDrawing);
  pBar->SetCustomizeMenuInfo(NULL);
  Node* pCurrent = NULL;
  EXPECT_TRUE(site.GetBarInfo(pBar, &pCurrent, NULL));
  EXPECT_EQ(pMain->GetMenuTree(false), pCurrent);

  site.ReleaseCustomization();
  pFrame->DestroyWindow();
  g_CmdManager->DeleteProfile(kSetsProfile);
}

}  // namespace
