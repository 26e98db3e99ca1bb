// Tool bars with a customize site: the nodes their buttons build and take
// back, drop positions, the bar as drop target and source (driven through
// the site's interfaces, and once by a real OLE drag between two bars),
// the button context menu's changes, resetting, and the user's own bars.
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "classlib/CStdControls.h"
#include "resources/ResourceIds.h"
#include "tests/classlib/Watchdog.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CExtCustomizeToolbarsListBox.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarMdiButtons.h"
#include "uilib/toolbars/CExtPanelControlBar.h"

using testing_support::PumpMessages;
using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

using Node = CExtCustomizeCmdTreeNode;
using Site = CExtCustomizeSite;

const UINT kA = 0x6201, kB = 0x6202, kC = 0x6203, kD = 0x6204, kField = 0x6205;

// A site whose customize mode the test switches, and whose button context
// menu "runs" the command the test chose.
class CTestSite : public CExtCustomizeSite {
 public:
  void SetMode(bool bOn) {
    m_nState = BYTE(bOn ? (m_nState | STATE_CUSTOMIZE_MODE) : (m_nState & ~STATE_CUSTOMIZE_MODE));
  }
  std::function<bool(Node*, bool&)> m_contextCommand;
  bool OnButtonContextCommand(Node* pNodeActive, Node*, CExtCmdItem*, bool& bDeleted, bool,
                              CObject*) override {
    bDeleted = false;
    return m_contextCommand ? m_contextCommand(pNodeActive, bDeleted) : false;
  }
};

std::vector<UINT> Ids(const CExtToolControlBar& bar) {
  std::vector<UINT> ids;
  for (int i = 0; i < bar.CountButtons(); ++i)
    if (bar.ButtonAt(i) != bar.GetChevronButton()) ids.push_back(bar.ButtonAt(i)->CommandId());
  return ids;
}

std::vector<UINT> ChildIds(const Node* pNode, DWORD* pGroups = NULL) {
  std::vector<UINT> ids;
  if (pGroups != NULL) *pGroups = 0;
  for (int i = 0; i < pNode->GetChildCount(); ++i) {
    ids.push_back(pNode->GetChildAt(i)->GetCmdId());
    if (pGroups != NULL && (pNode->GetChildAt(i)->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0)
      *pGroups |= 1u << i;
  }
  return ids;
}

class ToolBarCustomizeTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "toolbar-customize-profile";
  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 700, 460)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nID : {kA, kB, kC, kD, kField}) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID);
      ASSERT_NE(nullptr, pCmd);
      pCmd->m_sToolbarText.Format("C%X", nID & 0xF);
    }
    g_CmdManager->FindCommand(kProfile, kField)->SetComboFieldKind(true);
  }
  void TearDown() override {
    m_site.ReleaseCustomization();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
  }
  CExtToolControlBar* NewBar(UINT nID, const std::vector<UINT>& ids) {
    CExtToolControlBar* pBar = new CExtToolControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create("tool bar", m_pFrame, nID,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
    EXPECT_TRUE(pBar->InitButtonsFromIds(ids.data(), int(ids.size())));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
    return pBar;
  }
  void Enable() {
    ASSERT_TRUE(m_site.EnableCustomization(
        m_pFrame, Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE));
    m_site.SetMode(true);
    m_pFrame->RecalcLayout();
    PumpMessages(30);
  }
  Node* Current(CExtToolControlBar* pBar) {
    Node* pCurrent = NULL;
    m_site.GetBarInfo(pBar, &pCurrent, NULL);
    return pCurrent;
  }
  // A point in the button's rectangle, at the fraction of its width.
  CPoint At(CExtToolControlBar* pBar, int nIndex, double fraction) {
    const CRect rc = pBar->ButtonAt(nIndex)->CalcPaintRect();
    return CPoint(rc.left + int(rc.Width() * fraction), rc.CenterPoint().y);
  }
  // Drags the bar's button over the point of the target and drops it
  // there, through the site's interfaces.
  bool DropOnto(CExtToolControlBar* pSource, int nIndex, CExtToolControlBar* pTarget, CPoint pt,
                DWORD dwKeyState = 0) {
    // The source tells a drop back onto the dragged button by the pointer:
    // the pointer is at the drop, as in a real drag, and not wherever an
    // earlier test left it.
    CPoint ptScreen = pt;
    pTarget->ClientToScreen(&ptScreen);
    testing_support::input::MoveTo(ptScreen);
    CExtBarButton* pTBB = pSource->ButtonAt(nIndex);
    Site::CCmdDragInfo info(pTBB->CommandNode(true), pTBB->CommandNode(false));
    m_site.SetDraggedNode(info.m_pNode);
    SetDragged(pSource, pTBB);
    const DWORD dwEffect = pTarget->OnCustomizeDragEnter(info, pt, dwKeyState);
    const bool bTaken = pTarget->OnCustomizeDrop(info, pt, dwEffect);
    bool bKeep = false;
    pSource->OnCustomizeDragEnd(bTaken ? dwEffect : 0, false, bKeep);
    m_site.SetDraggedNode(NULL);
    return bTaken;
  }
  void SetDragged(CExtToolControlBar* pBar, CExtBarButton* pTBB) {
    struct Access : CExtToolControlBar {
      static void Set(CExtToolControlBar* p, CExtBarButton* b) {
        static_cast<Access*>(p)->m_pDraggedButton = b;
      }
    };
    Access::Set(pBar, pTBB);
  }

  CTestSite m_site;
  CFrameWnd* m_pFrame = NULL;
};

}  // namespace

// Attaching to the site ------------------------------------------------------------------

// Tool bars are marked customizable and join the site and the form's list of
// tool bars; panel bars and plain control bars are not and join neither.
TEST_F(ToolBarCustomizeTest, OnlyBarsMarkedCustomizableAttachToTheSiteAndTheList) {
  CExtToolControlBar* pBar = NewBar(0xE901, {kA, kB});
  CExtPanelControlBar* pPanel = new CExtPanelControlBar;
  pPanel->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pPanel->Create("panel", m_pFrame, 0xE902, WS_CHILD | WS_VISIBLE | CBRS_TOP));
  m_pFrame->DockControlBar(pPanel, AFX_IDW_DOCKBAR_TOP);
  CExtControlBar* pPlain = new CExtControlBar;
  pPlain->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pPlain->Create("plain", m_pFrame, 0xE903));
  m_pFrame->DockControlBar(pPlain, AFX_IDW_DOCKBAR_LEFT);
  Enable();
  EXPECT_TRUE(m_site.IsBarRegistered(pBar));
  EXPECT_FALSE(m_site.IsBarRegistered(pPanel));
  EXPECT_FALSE(m_site.IsBarRegistered(pPlain));
  EXPECT_TRUE(pBar->AttachToCustomizeSite(&m_site)) << "already registered: taken again";
  EXPECT_FALSE(pBar->AttachToCustomizeSite(static_cast<CExtCustomizeSite*>(NULL)));
  EXPECT_FALSE(pPanel->AttachToCustomizeSite(&m_site));
  EXPECT_FALSE(pPlain->AttachToCustomizeSite(&m_site));

  CExtCustomizeToolbarsListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 200, 100), m_pFrame,
                          0xE904));
  EXPECT_TRUE(pBar->AttachToCustomizeSite(list));
  EXPECT_FALSE(pPanel->AttachToCustomizeSite(list));
  EXPECT_FALSE(pPlain->AttachToCustomizeSite(list));
  EXPECT_EQ(1, list.GetCount());
  EXPECT_EQ(0, list.FindBarRow(pBar));
  list.DestroyWindow();
}

// Button nodes -------------------------------------------------------------------------

TEST_F(ToolBarCustomizeTest, RegisteredButtonsBuildNodesWithGroupsAndFieldKindsOnce) {
  CExtToolControlBar* pBar = NewBar(0xE901, {kA, 0, kB, kField});
  Enable();
  Node *pCurrent = NULL, *pInitial = NULL;
  CString strName;
  bool bUser = true;
  ASSERT_TRUE(m_site.GetBarInfo(pBar, &pCurrent, &pInitial, &strName, &bUser));
  EXPECT_FALSE(bUser);
  DWORD dwGroups = 0;
  EXPECT_EQ((std::vector<UINT>{kA, kB, kField}), ChildIds(pInitial, &dwGroups));
  EXPECT_EQ(0x2u, dwGroups) << "the button after the separator begins a group, the first never";
  EXPECT_EQ((std::vector<UINT>{kA, kB, kField}), ChildIds(pCurrent));
  EXPECT_NE(pInitial->GetChildAt(0), pCurrent->GetChildAt(0)) << "the current tree is a clone";
  EXPECT_EQ(0x2800u, pInitial->GetChildAt(2)->GetFlags() & 0x82800u) << "a combo field";
  // Each button links both trees.
  EXPECT_EQ(pInitial->GetChildAt(1), pBar->ButtonAt(2)->CommandNode(true));
  EXPECT_EQ(pCurrent->GetChildAt(1), pBar->ButtonAt(2)->CommandNode(false));
  EXPECT_EQ(std::vector<UINT>({kA, 0, kB, kField}), Ids(*pBar));

  // Registering again changes nothing.
  EXPECT_TRUE(m_site.RegisterBar(pBar));
  Node* pCurrentAgain = NULL;
  ASSERT_TRUE(m_site.GetBarInfo(pBar, &pCurrentAgain, NULL));
  EXPECT_EQ(pCurrent, pCurrentAgain);
  EXPECT_EQ(3, pCurrentAgain->GetChildCount());
  EXPECT_EQ(std::vector<UINT>({kA, 0, kB, kField}), Ids(*pBar));
}

TEST_F(ToolBarCustomizeTest, NodesSwitchSplitOnAndHideButtonsAndDropPositionsFollowQuarters) {
  CExtToolControlBar* pBar = NewBar(0xE901, {kA, 0, kB, kC});
  Enable();
  CExtBarButton* pTBB = pBar->ButtonAt(0);
  Node split(kA, kA, NULL, Node::FLAG_DROP_DOWN), plain(kA, kA);
  pTBB->ApplyCmdNode(&split);
  Node* pActive = pTBB->CommandNode(false);
  pTBB->AssignActiveNode(NULL);  // the button's own bit, not the node's
  EXPECT_TRUE(pTBB->IsSplitDropDown());
  pTBB->ApplyCmdNode(&plain);
  EXPECT_TRUE(pTBB->IsSplitDropDown()) << "a node never switches split off";
  pTBB->AssignActiveNode(pActive);

  Node hidden(kD, kD, NULL, Node::FLAG_HIDDEN);
  std::unique_ptr<CExtBarButton> pHidden(m_site.CreateButtonForNode(pBar, NULL, &hidden));
  ASSERT_NE(nullptr, pHidden);
  EXPECT_NE(0u, pHidden->StyleBits() & CExtBarButton::STYLE_HIDDEN);
  EXPECT_EQ(kD, pHidden->CommandId());

  const struct {
    double fraction;
    int expected;
  } cases[] = {{0.1, -1}, {0.25, -1}, {0.5, -2}, {0.6, -2}, {0.8, 1}, {0.99, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fraction);
    EXPECT_EQ(c.expected, pTBB->QueryCustomizeDropPosition(At(pBar, 0, c.fraction), NULL, false));
  }
  // A separator, a button with a live control, a button without a node.
  EXPECT_EQ(0, pBar->ButtonAt(1)->QueryCustomizeDropPosition(At(pBar, 1, 0.5), NULL, false));
  CExtBarButton nodeless(pBar, kC, 0);
  EXPECT_EQ(0, nodeless.QueryCustomizeDropPosition(At(pBar, 3, 0.5), NULL, false));
  CEdit* pEdit = new CEdit;
  ASSERT_TRUE(pEdit->Create(WS_CHILD, CRect(0, 0, 10, 10), pBar, 0x77));
  pBar->ButtonAt(3)->AttachControl(pEdit);
  EXPECT_EQ(0, pBar->ButtonAt(3)->QueryCustomizeDropPosition(At(pBar, 3, 0.5), NULL, false));
  pBar->ButtonAt(3)->AttachControl(NULL);
}

// The bar as drop target and source -------------------------------------------------------

TEST_F(ToolBarCustomizeTest, DroppingAButtonOnItsTrailingQuarterBeginsAGroupAndOnItsLeadingQuarterEndsIt) {
  CExtToolControlBar* pBar = NewBar(0xE901, {kA, kB, kC});
  Enable();
  Node* pCurrent = Current(pBar);
  ASSERT_NE(nullptr, pCurrent);
  EXPECT_TRUE(DropOnto(pBar, 1, pBar, At(pBar, 1, 0.9)));
  EXPECT_EQ(std::vector<UINT>({kA, 0, kB, kC}), Ids(*pBar));
  DWORD dwGroups = 0;
  EXPECT_EQ((std::vector<UINT>{kA, kB, kC}), ChildIds(pCurrent, &dwGroups));
  EXPECT_EQ(0x2u, dwGroups);

  EXPECT_TRUE(DropOnto(pBar, 2, pBar, At(pBar, 2, 0.1)));
  EXPECT_EQ(std::vector<UINT>({kA, kB, kC}), Ids(*pBar));
  ChildIds(pCurrent, &dwGroups);
  EXPECT_EQ(0u, dwGroups);
  // The middle half of itself is no drop; the button stays.
  EXPECT_FALSE(DropOnto(pBar, 1, pBar, At(pBar, 1, 0.5)));
  EXPECT_EQ(std::vector<UINT>({kA, kB, kC}), Ids(*pBar));
}

TEST_F(ToolBarCustomizeTest, MovingTakesTheButtonAlongWithItsGroupAndCtrlCopies) {
  CExtToolControlBar* pSource = NewBar(0xE901, {kA, 0, kB, kC});
  CExtToolControlBar* pTarget = NewBar(0xE902, {kD});
  Enable();
  // Ctrl: a copy; the source keeps its button.
  const CPoint ptAfterD = At(pTarget, 0, 0.9);
  EXPECT_TRUE(DropOnto(pSource, 2, pTarget, ptAfterD, MK_CONTROL));
  EXPECT_EQ(std::vector<UINT>({kA, 0, kB, kC}), Ids(*pSource));
  EXPECT_EQ(std::vector<UINT>({kD, 0, kB}), Ids(*pTarget)) << "the copy keeps its group";
  EXPECT_EQ((std::vector<UINT>{kD, kB}), ChildIds(Current(pTarget)));

  // A move: the group passes to the next button.
  EXPECT_TRUE(DropOnto(pSource, 2, pTarget, At(pTarget, 0, 0.1)));
  EXPECT_EQ(std::vector<UINT>({kA, 0, kC}), Ids(*pSource));
  DWORD dwGroups = 0;
  EXPECT_EQ((std::vector<UINT>{kA, kC}), ChildIds(Current(pSource), &dwGroups));
  EXPECT_EQ(0x2u, dwGroups);
  EXPECT_EQ(kB, pTarget->ButtonAt(0)->CommandId());
  EXPECT_EQ((std::vector<UINT>{kB, kD, kB}), ChildIds(Current(pTarget), &dwGroups));
  EXPECT_EQ(0x4u, dwGroups) << "the first child never begins a group";
}

TEST_F(ToolBarCustomizeTest, ADropOnAnEmptyBarGoesFirstAfterAnMdiDocumentButton) {
  CExtToolControlBar* pSource = NewBar(0xE901, {kA, kB});
  CExtToolControlBar* pEmpty = NewBar(0xE902, {});
  CExtToolControlBar* pMdi = NewBar(0xE903, {});
  Enable();
  ASSERT_TRUE(pMdi->InsertButtonObject(0, new CExtBarMdiDocButton(pMdi, 0xE100), true));
  m_pFrame->RecalcLayout();
  EXPECT_TRUE(DropOnto(pSource, 1, pEmpty, CPoint(2, 2), MK_CONTROL));
  EXPECT_EQ(std::vector<UINT>({kB}), Ids(*pEmpty));
  EXPECT_TRUE(DropOnto(pSource, 0, pMdi, CPoint(2, 2), MK_CONTROL));
  ASSERT_EQ(2u, Ids(*pMdi).size());
  EXPECT_EQ(kA, Ids(*pMdi)[1]);
  EXPECT_EQ((std::vector<UINT>{kA}), ChildIds(Current(pMdi)));
}

TEST_F(ToolBarCustomizeTest, DeletingAGroupsOnlyButtonThroughTheContextMenuRemovesItsSeparator) {
  CExtToolControlBar* pBar = NewBar(0xE901, {kA, 0, kB, 0, kC});
  Enable();
  m_site.m_contextCommand = [](Node*, bool& bDeleted) {
    bDeleted = true;
    return true;
  };
  CPoint pt = At(pBar, 2, 0.5);
  EXPECT_TRUE(pBar->OnCustomizeRButtonUp(pt));
  EXPECT_EQ(std::vector<UINT>({kA, 0, kC}), Ids(*pBar));
  DWORD dwGroups = 0;
  EXPECT_EQ((std::vector<UINT>{kA, kC}), ChildIds(Current(pBar), &dwGroups));
  EXPECT_EQ(0x2u, dwGroups) << "the next group still begins";
  EXPECT_EQ(nullptr, m_site.GetExclusiveContext());
  // "Begin a group" from the menu: the separator follows the node's flag.
  m_site.m_contextCommand = [](Node* pNode, bool&) {
    pNode->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
    return true;
  };
  EXPECT_TRUE(pBar->OnCustomizeRButtonUp(At(pBar, 2, 0.5)));
  EXPECT_EQ(std::vector<UINT>({kA, kC}), Ids(*pBar));
}

// Resetting ----------------------------------------------------------------------------------

TEST_F(ToolBarCustomizeTest, ResettingBringsBackTheInitialButtonsAfterAYes) {
  CExtToolControlBar* pBar = NewBar(0xE901, {kA, 0, kB});
  Enable();
  ASSERT_TRUE(DropOnto(pBar, 0, pBar, At(pBar, 2, 0.9)));
  ASSERT_EQ(std::vector<UINT>({kB, kA}), Ids(*pBar));
  static int s_nAnswer;
  static std::string s_text;
  AFX_MESSAGE_BOX_PROC pOld = AfxSetMessageBoxProc([](LPCSTR lpszText, UINT, UINT) {
    s_text = lpszText;
    return s_nAnswer;
  });
  s_nAnswer = IDNO;
  m_site.SetMode(false);
  m_site.SetActiveBar(pBar);
  m_pFrame->SendMessage(WM_COMMAND, ID_EXT_RESET_TOOLBAR);
  EXPECT_EQ("Reset changes made to 'tool bar' toolbar?", s_text);
  EXPECT_EQ(std::vector<UINT>({kB, kA}), Ids(*pBar));
  s_nAnswer = IDYES;
  m_pFrame->SendMessage(WM_COMMAND, ID_EXT_RESET_TOOLBAR);
  AfxSetMessageBoxProc(pOld);
  EXPECT_EQ(std::vector<UINT>({kA, 0, kB}), Ids(*pBar));
  EXPECT_EQ((std::vector<UINT>{kA, kB}), ChildIds(Current(pBar)));
}

// User tool bars ---------------------------------------------------------------------------------

TEST_F(ToolBarCustomizeTest, UserBarsAreCreatedRenamedResetAndDeletedDockedOrFloating) {
  NewBar(0xE901, {kA, kB});
  Enable();
  CExtToolControlBar* pDocked = m_site.CreateUserToolbar("My &Bar", 0x7F01);
  ASSERT_NE(nullptr, pDocked);
  CExtToolControlBar* pFloating = m_site.CreateUserToolbar("Floater", 0x7F02);
  ASSERT_NE(nullptr, pFloating);
  EXPECT_EQ(nullptr, m_site.CreateUserToolbar("Same id", 0x7F01)) << "the command exists";
  CString strText;
  pDocked->GetWindowText(strText);
  EXPECT_STREQ("My Bar", strText);
  EXPECT_TRUE(m_site.IsBarToggleCommand(0x7F01));
  EXPECT_EQ(pDocked, m_site.GetBarByToggleCommand(0x7F01));
  EXPECT_EQ(2, int(m_site.GetUserBars().GetSize()));
  CArray<CExtToolControlBar*, CExtToolControlBar*> arrBuiltIn, arrUser;
  m_site.CollectCustomizableBars(&arrBuiltIn, &arrUser);
  EXPECT_EQ(1, int(arrBuiltIn.GetSize()));
  EXPECT_EQ(2, int(arrUser.GetSize()));

  // A command dropped on the user bar stays through a reset.
  CExtToolControlBar* pBuiltIn = arrBuiltIn[0];
  ASSERT_TRUE(DropOnto(pBuiltIn, 0, pDocked, CPoint(2, 2), MK_CONTROL));
  ASSERT_EQ(std::vector<UINT>({kA}), Ids(*pDocked));
  EXPECT_TRUE(m_site.ResetBar(pDocked, true));
  EXPECT_EQ(std::vector<UINT>({kA}), Ids(*pDocked));

  EXPECT_TRUE(m_site.RenameUserToolbar(pDocked, "Re&named"));
  pDocked->GetWindowText(strText);
  EXPECT_STREQ("Renamed", strText);
  EXPECT_STREQ("Re&named",
               g_CmdManager->FindCommand(kProfile, 0x7F01)->m_sMenuText);
  EXPECT_FALSE(m_site.RenameUserToolbar(pBuiltIn, "no")) << "only user bars";

  m_pFrame->FloatControlBar(pFloating, CPoint(300, 300));
  PumpMessages(30);
  ASSERT_TRUE(pFloating->IsFloating());
  const HWND hWndDocked = pDocked->GetSafeHwnd();
  const HWND hWndMiniFrame = pFloating->GetParentFrame()->GetSafeHwnd();
  EXPECT_FALSE(m_site.DeleteUserToolbar(pBuiltIn)) << "only user bars";
  EXPECT_TRUE(m_site.DeleteUserToolbar(pDocked));
  EXPECT_TRUE(m_site.DeleteUserToolbar(pFloating));
  EXPECT_FALSE(::IsWindow(hWndDocked));
  EXPECT_FALSE(::IsWindow(hWndMiniFrame));
  EXPECT_TRUE(::HeapValidate(::GetProcessHeap(), 0, NULL));
  EXPECT_EQ(0, int(m_site.GetUserBars().GetSize()));
  EXPECT_FALSE(m_site.IsBarToggleCommand(0x7F01));
  EXPECT_EQ(nullptr, g_CmdManager->FindCommand(kProfile, 0x7F02));
  m_site.CollectCustomizableBars(&arrBuiltIn, &arrUser);
  EXPECT_EQ(0, int(arrUser.GetSize()));
  m_pFrame->RecalcLayout();
  PumpMessages(30);
  EXPECT_TRUE(::HeapValidate(::GetProcessHeap(), 0, NULL));
}

TEST_F(ToolBarCustomizeTest, DeletingAUserBarAsksWhenToldAndMayLeaveTheWindowToTheCaller) {
  Enable();
  static int s_nAnswer;
  static int s_nAsked;
  static std::string s_text;
  AFX_MESSAGE_BOX_PROC pOld = AfxSetMessageBoxProc([](LPCSTR lpszText, UINT, UINT) {
    ++s_nAsked;
    s_text = lpszText;
    return s_nAnswer;
  });
  const struct {
    bool bAsk;
    int nAnswer;
    bool bKeepWindow;
    bool bDeleted;
    const char* name;
  } cases[] = {
      {true, IDNO, false, false, "asked, No"},
      {true, IDYES, false, true, "asked, Yes"},
      {false, IDNO, false, true, "not asked"},
      {false, IDNO, true, true, "window kept"},
  };
  UINT nID = 0x7F21;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CExtToolControlBar* pBar = m_site.CreateUserToolbar("Doomed", ++nID);
    ASSERT_NE(nullptr, pBar);
    const HWND hWndBar = pBar->GetSafeHwnd();
    s_nAnswer = c.nAnswer;
    s_nAsked = 0;
    s_text.clear();
    EXPECT_EQ(c.bDeleted, m_site.DeleteUserToolbar(pBar, c.bAsk, c.bKeepWindow));
    EXPECT_EQ(c.bAsk ? 1 : 0, s_nAsked);
    if (c.bAsk) {
      EXPECT_EQ("Are you sure you want to delete the 'Doomed' toolbar?", s_text);
    }
    EXPECT_EQ(!c.bDeleted, m_site.IsBarToggleCommand(nID));
    EXPECT_EQ(!c.bDeleted, g_CmdManager->FindCommand(kProfile, nID) != NULL);
    EXPECT_EQ(!c.bDeleted || c.bKeepWindow, ::IsWindow(hWndBar) != FALSE);
    if (c.bKeepWindow && ::IsWindow(hWndBar)) {
      EXPECT_FALSE(m_site.IsBarRegistered(pBar));
      EXPECT_EQ(nullptr, m_pFrame->GetControlBar(nID)) << "the frame forgot it";
      pBar->DestroyWindow();  // the caller's part; the bar deletes itself
    }
    EXPECT_TRUE(::HeapValidate(::GetProcessHeap(), 0, NULL));
  }
  AfxSetMessageBoxProc(pOld);
  m_site.DeleteAllUserBars();
  EXPECT_EQ(0, int(m_site.GetUserBars().GetSize()));
  PumpMessages(20);
  EXPECT_TRUE(::HeapValidate(::GetProcessHeap(), 0, NULL));
}

// A real drag -------------------------------------------------------------------------------------

TEST_F(ToolBarCustomizeTest, ARealDragMovesAButtonFromOneBarToAnother) {
  CExtToolControlBar* pSource = NewBar(0xE901, {kA, kB});
  CExtToolControlBar* pTarget = NewBar(0xE902, {kC, kD});
  Enable();
  m_pFrame->UpdateWindow();
  CPoint ptPress = At(pSource, 0, 0.5), ptDrop = At(pTarget, 1, 0.9);
  pSource->ClientToScreen(&ptPress);
  pTarget->ClientToScreen(&ptDrop);
  input::MoveTo(ptPress);
  std::atomic<bool> bDone{false};
  std::thread helper([&] {
    // Once the drag runs, over the target's last button, then released.
    WaitFor([&] { return m_site.GetDraggedNode() != NULL || bDone; }, 20000);
    input::MoveTo(CPoint(ptDrop.x - 8, ptDrop.y));
    input::MoveTo(ptDrop);
    WaitFor([&] { return pTarget->GetDropTargetButton() != NULL || bDone; }, 20000);
    input::ButtonUp(ptDrop);
  });
  {
    const Watchdog watchdog("the tool bar drag does not end");
    // The press starts the drag inside its own dispatch, so it is sent
    // without waiting for it to settle.
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    ::SendInput(1, &in, sizeof(in));
    WaitFor([&] { return m_site.GetDraggedNode() == NULL && Ids(*pTarget).size() == 3; }, 20000);
  }
  bDone = true;
  helper.join();
  EXPECT_EQ(std::vector<UINT>({kB}), Ids(*pSource));
  EXPECT_EQ(std::vector<UINT>({kC, kD, kA}), Ids(*pTarget));
  EXPECT_EQ((std::vector<UINT>{kC, kD, kA}), ChildIds(Current(pTarget)));
  EXPECT_EQ((std::vector<UINT>{kB}), ChildIds(Current(pSource)));
}

// Field resizing -------------------------------------------------------------------------

// The selected resizable field is widened by its right edge with real
// input; the button is the site's resizing button meanwhile. Esc keeps the
// width, a quit request ends the drag (and stays for the loops outside),
// and no drag goes below the minimum.
TEST_F(ToolBarCustomizeTest, TheSelectedFieldIsResizedByItsEdgeWithRealInput) {
  CExtToolControlBar* pBar = NewBar(0xE901, {kA, kField});
  Enable();
  auto* pField = dynamic_cast<CExtBarTextFieldButton*>(pBar->ButtonAt(1));
  ASSERT_NE(nullptr, pField);
  Node* pNode = pField->CommandNode(false);
  ASSERT_NE(nullptr, pNode);
  pNode->ModifyFlags(Node::FLAG_RESIZABLE_FIELD);
  pField->SelectInCustomize();
  ASSERT_TRUE(pField->IsCustomizeSelected());
  const auto edge = [&] {
    CRect rc = pField->CalcPaintRect();
    CPoint pt(rc.right - 2, rc.CenterPoint().y);
    pBar->ClientToScreen(&pt);
    return POINT(pt);
  };
  INT nMin = 0, nMax = 0;
  CRect rcButton = pField->CalcPaintRect();
  EXPECT_EQ(1, pField->IsInCustomizeEditArea(CPoint(rcButton.right - 2, rcButton.CenterPoint().y),
                                             &nMin, &nMax));
  EXPECT_EQ(2 * ::GetSystemMetrics(SM_CXHTHUMB), nMin);
  EXPECT_EQ(0x7FFF, nMax);
  EXPECT_EQ(-1, pField->IsInCustomizeEditArea(CPoint(rcButton.left + 1, rcButton.CenterPoint().y)));
  EXPECT_EQ(0, pField->IsInCustomizeEditArea(rcButton.CenterPoint()));

  const int nWidth = pField->GetFieldWidth();
  const int nButtonWidth = rcButton.Width();
  // A drag: the press on the edge, a move and a release (or what ends it).
  DWORD dwLastEnd = 0;
  const auto drag = [&](int dx, std::function<void()> fnEnd) {
    const POINT pt = edge();
    bool bNamed = false;
    Script script({
        // A press at the place of the last one soon after would be a double
        // click.
        [&] { return ::GetTickCount() - dwLastEnd > ::GetDoubleClickTime() + 50; },
        [&] { RawMouse(pt, MOUSEEVENTF_LEFTDOWN); return true; },
        [&] { return m_site.IsFieldResizing(); },
        [&] {
          bNamed = m_site.GetResizingButton() == pField;
          RawMouse({pt.x + dx, pt.y + 2}, 0);
          return true;
        },
        [&] { fnEnd(); return true; },
        [&] { return !m_site.IsFieldResizing(); },
    });
    const bool bDone = script.Pump();
    RawMouse({pt.x + dx, pt.y + 2}, MOUSEEVENTF_LEFTUP);
    PumpMessages(30);
    dwLastEnd = ::GetTickCount();
    EXPECT_TRUE(bDone) << "stopped at step " << script.StepIndex();
    EXPECT_TRUE(bNamed) << "the button is the resizing button during the drag";
    EXPECT_EQ(nullptr, m_site.GetResizingButton()) << "and no more after it";
    return script.QuitsSeen();
  };
  const auto release = [&](int dx) {
    return [&, dx] {
      const POINT pt = edge();
      RawMouse({pt.x + dx, pt.y + 2}, MOUSEEVENTF_LEFTUP);
    };
  };

  EXPECT_EQ(0, drag(30, release(30)));
  EXPECT_EQ(nWidth + 30, pField->GetFieldWidth());
  EXPECT_EQ(nWidth + 30, pNode->GetFieldWidth()) << "the node follows";
  EXPECT_EQ(nButtonWidth + 30, pField->CalcPaintRect().Width()) << "the bar laid out again";
  EXPECT_EQ(pField, m_site.GetSelectedButton());

  EXPECT_EQ(0, drag(-20, [] {
    RawKey(VK_ESCAPE, true);
    RawKey(VK_ESCAPE, false);
  }));
  EXPECT_EQ(nWidth + 30, pField->GetFieldWidth()) << "Esc keeps the width";

  EXPECT_EQ(1, drag(-20, [] { ::PostQuitMessage(3); }));
  EXPECT_EQ(nWidth + 30, pField->GetFieldWidth()) << "a quit request cancels";

  EXPECT_EQ(0, drag(-(nWidth + 100), release(-(nWidth + 100))));
  EXPECT_EQ(nMin, pField->GetFieldWidth()) << "never below the minimum";
}
