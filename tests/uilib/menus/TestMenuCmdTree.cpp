// Menus built from command trees and the update pass: the items each node
// kind gives, group separators and the recent-file placeholder, the update
// handlers of a real frame setting the items' state, customize mode, bar
// toggles, and a choice taken by an auto-change drop-down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/CException.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CWinApp.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using namespace menu_test;
namespace input = testing_support::input;

namespace {

typedef CExtCustomizeCmdTreeNode Node;
typedef CExtPopupMenuWnd::MENUITEMDATA Item;

const UINT kPlain = 6101, kGreyed = 6102, kChecked = 6103, kRadio = 6104, kRenamed = 6105,
           kNoHandler = 6106, kToggle = 6107, kSecond = 6108;
const char* const kProfile = "MenuCmdTreeProfile";

// A site whose mode, bar toggle and refused texts the test sets.
class TestSite : public CExtCustomizeSite {
 public:
  bool IsCustomizeMode() const override { return m_bCustomize; }
  bool IsBarToggleCommand(UINT nCmdID) const override {
    return m_nToggleId != 0 && nCmdID == m_nToggleId;
  }
  CExtControlBar* GetBarByToggleCommand(UINT nCmdID) const override {
    return IsBarToggleCommand(nCmdID) ? m_pBar : NULL;
  }
  bool VerifyFieldText(CExtBarButton*, Node*, const CString&, const CString& sAfter) override {
    return m_sRefused.IsEmpty() || sAfter.Find(m_sRefused) < 0;
  }

  bool m_bCustomize = false;
  UINT m_nToggleId = 0;
  CExtControlBar* m_pBar = NULL;
  CString m_sRefused;
};

// A frame with update handlers for some commands and a command handler for
// one; it names the site the test gives it.
class HandlerFrame : public CFrameWnd {
 public:
  CExtCustomizeSite* m_pSite = NULL;
  int m_nPrepareReplies = 0;  // g_nMsgPrepareMenu replies with items changed

  void OnPlain() {}
  void OnUpdateGreyed(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
  void OnUpdateRadio(CCmdUI* pCmdUI) { pCmdUI->SetRadio(TRUE); }
  void OnUpdateRenamed(CCmdUI* pCmdUI) { pCmdUI->SetText("Re&named\tCtrl+R"); }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtCustomizeSite::g_nMsgQueryCustomizeSite)
      return reinterpret_cast<LRESULT>(m_pSite);
    if (message == CExtPopupMenuWnd::g_nMsgPrepareMenu && m_nPrepareReplies > 0) {
      --m_nPrepareReplies;
      auto* pRecord = reinterpret_cast<CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION*>(wParam);
      // Edits the menu as a receiver does: the item it adds is updated too.
      pRecord->m_pPopup->InsertCommand(kGreyed, -1);
      pRecord->m_nFlags |= CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION::FLAG_ITEMS_CHANGED;
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HandlerFrame, CFrameWnd)
  ON_COMMAND(kPlain, OnPlain)
  ON_UPDATE_COMMAND_UI(kGreyed, OnUpdateGreyed)
  ON_UPDATE_COMMAND_UI(kChecked, OnUpdateChecked)
  ON_UPDATE_COMMAND_UI(kRadio, OnUpdateRadio)
  ON_UPDATE_COMMAND_UI(kRenamed, OnUpdateRenamed)
END_MESSAGE_MAP()

// A frame window with a command profile holding every test command.
class CmdTreeTest : public testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new HandlerFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "Command tree", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(200, 150, 520, 390)));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nCmdID : {kPlain, kGreyed, kChecked, kRadio, kRenamed, kNoHandler, kToggle,
                        kSecond, 0xE110u, UINT(SC_CLOSE), 0xFF00u}) {
      CExtCmdItem* pCmdItem = g_CmdManager->CreateCommand(kProfile, nCmdID);
      ASSERT_NE(nullptr, pCmdItem);
      pCmdItem->m_sMenuText.Format("Command %u", nCmdID);
      pCmdItem->m_sToolbarText.Format("Tool %u", nCmdID);
    }
    g_CmdManager->FindCommand(kProfile, kPlain)->m_sAccelText = "Ctrl+P";
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    if (m_pFrame != NULL && ::IsWindow(m_pFrame->m_hWnd)) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
  }
  HWND Frame() const { return m_pFrame->m_hWnd; }
  // Keeps the cursor off the menus the tests open at (210, 160).
  static void ParkTheCursorAway() { input::MoveTo({510, 380}); }
  // A child node of the root.
  Node* Add(UINT nCmdID, DWORD dwFlags = 0, LPCTSTR lpszMenuText = NULL) {
    Node* pNode = new Node(nCmdID, nCmdID, dwFlags);
    if (lpszMenuText != NULL) pNode->SetMenuText(lpszMenuText);
    m_root.InsertChildAt(NULL, pNode);
    return pNode;
  }
  // The items as "text", "-" for a separator, ">text" for a sub-menu and
  // "[text]" for an in-place field.
  static std::vector<std::string> Shape(const CExtPopupMenuWnd& popup) {
    std::vector<std::string> shape;
    for (INT i = 0; i < popup.GetItemCount(); ++i) {
      const Item& mi = popup.GetItemAt(i);
      const std::string sText(mi.GetText());
      if (mi.IsSeparator())
        shape.push_back("-");
      else if (mi.IsPopup())
        shape.push_back(">" + sText);
      else if (mi.IsInplaceEdit())
        shape.push_back("[" + sText + "]");
      else
        shape.push_back(sText);
    }
    return shape;
  }

  HandlerFrame* m_pFrame = NULL;
  Node m_root;
};

typedef std::vector<std::string> Strings;

}  // namespace

TEST_F(CmdTreeTest, NodesBecomeItemsWithGroupsFieldsAndSubMenus) {
  Add(kPlain);
  Node* pGroup = Add(kSecond, Node::FLAG_BEGIN_GROUP | Node::FLAG_DEFAULT_ITEM, "&Second");
  pGroup->SetAuxText("The second command");
  Node* pField = Add(kRenamed, Node::FLAG_TEXT_FIELD | Node::FLAG_FIELD_READ_ONLY, "Find");
  pField->GetFieldText() = "needle";
  pField->SetFieldWidth(77);
  Node* pSub = Add(kGreyed, 0, "&More");
  pSub->SetAuxText2("More commands");
  pSub->InsertChildAt(NULL, new Node(kChecked, kChecked, Node::FLAG_TALL_ITEM));
  Add(0);  // an effective id of 0: a separator

  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(Frame()));
  ASSERT_TRUE(popup.BuildFromCmdTree(NULL, &m_root));
  EXPECT_EQ(&m_root, popup.GetCmdNode());
  EXPECT_EQ((Strings{"Command 6101", "-", "&Second", "[Find]", ">&More", "-"}), Shape(popup));
  EXPECT_EQ("Ctrl+P", std::string(popup.GetItemAccelText(0)));
  EXPECT_EQ(kPlain, popup.GetItemCmdID(0));

  const Item& second = popup.GetItemAt(2);
  EXPECT_TRUE(second.IsDefault());
  EXPECT_EQ("The second command", std::string(second.GetDescriptionText()));
  EXPECT_EQ(pGroup, second.GetCmdNode());

  const Item& field = popup.GetItemAt(3);
  EXPECT_EQ(&pField->GetFieldText(), field.GetInplaceBoundText());
  EXPECT_EQ(77, field.GetInplaceEditWidth());
  EXPECT_FALSE(field.IsInplaceEditEnabled()) << "read-only field";
  EXPECT_EQ(kRenamed, field.GetCmdID());
  EXPECT_EQ("needle", std::string(field.GetInplaceText()));
  EXPECT_EQ(&CExtPopupMenuWnd::FieldCommitCallback, field.GetInplaceCommitCallback());
  EXPECT_EQ(reinterpret_cast<LPARAM>(pField), field.GetInplaceCookie());

  CExtPopupMenuWnd* pChild = popup.GetItemSubMenu(4);
  ASSERT_NE(nullptr, pChild);
  EXPECT_EQ(&popup, pChild->GetParentPopup());
  EXPECT_FALSE(pChild->IsTopLevel());
  EXPECT_EQ(pSub, pChild->GetCmdNode());
  EXPECT_EQ("More commands", std::string(pChild->GetCaptionText()));
  ASSERT_EQ(1, pChild->GetItemCount());
  EXPECT_TRUE(pChild->GetItemAt(0).IsTall());
  EXPECT_EQ("Command 6103", std::string(pChild->GetItemText(0)));
}

TEST_F(CmdTreeTest, RefusedCommandIdLeavesTheRecordUnfilled) {
  Node node(0x80000001u, 0x80000001u);
  Item mi;
  EXPECT_FALSE(mi.UpdateFromCmdTreeNode(Frame(), &node, 0));
  EXPECT_TRUE(mi.IsSeparator());
}

// Until their drop-downs exist, each deferred node kind is a plain command
// item; the popup's step for the kind decides, and can be overridden.
TEST_F(CmdTreeTest, DeferredNodeKindsArePlainCommandItems) {
  struct Case {
    const char* name;
    DWORD dwFlags;
  } cases[] = {
      {"combo field", Node::FLAG_TEXT_FIELD | Node::FLAG_COMBO_FIELD},
      {"colour item", Node::FLAG_COLOR | Node::FLAG_DROP_DOWN},
      {"undo list", Node::FLAG_UNDO_REDO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node root;
    root.InsertChildAt(NULL, new Node(kPlain, kSecond, c.dwFlags));
    CExtPopupMenuWnd popup;
    ASSERT_TRUE(popup.InitTopLevel(Frame()));
    ASSERT_TRUE(popup.BuildFromCmdTree(NULL, &root));
    ASSERT_EQ(1, popup.GetItemCount());
    const Item& mi = popup.GetItemAt(0);
    EXPECT_FALSE(mi.IsPopup());
    EXPECT_FALSE(mi.IsInplaceEdit());
    const bool bField = (c.dwFlags & Node::FLAG_TEXT_FIELD) != 0;
    EXPECT_EQ(bField ? kPlain : kSecond, mi.GetCmdID()) << "fields run their basic command";
    EXPECT_EQ(bField ? "Command 6101" : "Command 6108", std::string(mi.GetText()));
  }

  // A popup that builds colour items its own way.
  class ColorPopup : public CExtPopupMenuWnd {
   public:
    bool BuildColorItem(MENUITEMDATA& mi, HWND, Node* pNode) override {
      mi.SetPopup(0, "Colours", CExtCmdIcon());
      mi.SetCmdNode(pNode);
      return true;
    }
  } colorPopup;
  Node root;
  root.InsertChildAt(NULL, new Node(kPlain, kPlain, Node::FLAG_COLOR));
  ASSERT_TRUE(colorPopup.InitTopLevel(Frame()));
  ASSERT_TRUE(colorPopup.BuildFromCmdTree(NULL, &root));
  ASSERT_EQ(1, colorPopup.GetItemCount());
  EXPECT_TRUE(colorPopup.GetItemAt(0).IsPopup());
}

TEST_F(CmdTreeTest, VanishedRecentFilePlaceholderDropsItsDoubledSeparator) {
  CWinApp app("CmdTreeTests");  // no recent files
  Add(kPlain);
  Add(0xE110, Node::FLAG_BEGIN_GROUP);
  Add(kSecond, Node::FLAG_BEGIN_GROUP);
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(Frame()));
  ASSERT_TRUE(popup.BuildFromCmdTree(NULL, &m_root));
  EXPECT_EQ((Strings{"Command 6101", "-", "Command 6108"}), Shape(popup));

  // In customize mode the placeholder stays an item of its own.
  TestSite site;
  site.m_bCustomize = true;
  m_pFrame->m_pSite = &site;
  ASSERT_TRUE(popup.BuildFromCmdTree(NULL, &m_root));
  EXPECT_EQ((Strings{"Command 6101", "-", "Command 57616", "-", "Command 6108"}), Shape(popup));
}

TEST_F(CmdTreeTest, UpdatePassAsksTheFramesHandlers) {
  for (UINT nCmdID : {kPlain, kGreyed, kChecked, kRadio, kRenamed, kNoHandler, UINT(SC_CLOSE),
                      0xFF00u})
    Add(nCmdID);
  Node* pRenamed = m_root.GetChildAt(4);
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(Frame()));
  ASSERT_TRUE(popup.BuildFromCmdTree(NULL, &m_root));
  popup.EnableItem(6, false);  // the window-menu command keeps its state
  popup.UpdateCmdUI();

  struct Expected {
    INT nIndex;
    bool bEnabled, bChecked, bRadio;
  } expected[] = {
      {0, true, false, false},  // a command handler, no update handler
      {1, false, false, false},
      {2, true, true, false},
      {3, true, false, true},
      {4, true, false, false},
      {5, false, false, false},  // no handler at all
      {6, false, false, false},  // window-menu command: untouched
      {7, true, false, false},   // window list: untouched
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.nIndex);
    const Item& mi = popup.GetItemAt(e.nIndex);
    EXPECT_EQ(e.bEnabled, mi.IsEnabled());
    EXPECT_EQ(e.bChecked, mi.IsChecked());
    EXPECT_EQ(e.bRadio, mi.IsRadio());
  }
  EXPECT_EQ("Re&named", std::string(popup.GetItemText(4)));
  EXPECT_EQ("Ctrl+R", std::string(popup.GetItemAccelText(4)));
  EXPECT_EQ('N', popup.GetItemAt(4).GetMnemonic());
  EXPECT_EQ("Re&named\tCtrl+R", std::string(pRenamed->GetMenuText()));
  EXPECT_EQ("Re&named\tCtrl+R", std::string(pRenamed->GetToolbarText()));

  CExtPopupMenuWnd::CExtPopupMenuCmdUI state(&popup, Frame());
  bool bInvalidArgument = false;
  try {
    state.SetIndex(UINT(popup.GetItemCount()));
  } catch (CException* e) {
    bInvalidArgument = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException)) != FALSE;
    e->Delete();
  }
  EXPECT_TRUE(bInvalidArgument);
}

TEST_F(CmdTreeTest, CustomizeModeDrawsEveryUpdatedItemEnabled) {
  TestSite site;
  site.m_bCustomize = true;
  m_pFrame->m_pSite = &site;
  Add(kGreyed);
  Add(kNoHandler);
  Node* pSub = Add(kSecond, Node::FLAG_CONTAINER, "Sub");
  pSub->InsertChildAt(NULL, new Node(kNoHandler, kNoHandler));
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(Frame()));
  ASSERT_TRUE(popup.BuildFromCmdTree(NULL, &m_root));
  popup.UpdateCmdUI();
  EXPECT_TRUE(popup.GetItemAt(0).IsEnabled());
  EXPECT_TRUE(popup.GetItemAt(1).IsEnabled());
  EXPECT_TRUE(popup.GetItemSubMenu(2)->GetItemAt(0).IsEnabled());

  site.m_bCustomize = false;
  CExtPopupMenuWnd plain;
  ASSERT_TRUE(plain.InitTopLevel(Frame()));
  ASSERT_TRUE(plain.BuildFromCmdTree(NULL, &m_root));
  plain.UpdateCmdUI();
  EXPECT_FALSE(plain.GetItemAt(1).IsEnabled());
  EXPECT_FALSE(plain.GetItemSubMenu(2)->GetItemAt(0).IsEnabled()) << "sub-menus are updated";
}

TEST_F(CmdTreeTest, BarToggleCommandIsCheckedExactlyWhileTheBarShows) {
  CExtControlBar bar;
  bar.Attach(::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 50, 20, Frame(), NULL, NULL,
                               NULL));
  TestSite site;
  site.m_nToggleId = kToggle;
  site.m_pBar = &bar;
  m_pFrame->m_pSite = &site;
  Add(kToggle);
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(Frame()));
  ASSERT_TRUE(popup.BuildFromCmdTree(NULL, &m_root));
  for (bool bShown : {true, false, true}) {
    bar.ShowWindow(bShown ? SW_SHOWNA : SW_HIDE);
    popup.UpdateCmdUI();
    EXPECT_EQ(bShown, popup.GetItemAt(0).IsChecked());
    EXPECT_EQ(bShown, g_CmdManager->FindCommand(kProfile, kToggle)->IsChecked());
    EXPECT_TRUE(popup.GetItemAt(0).IsEnabled()) << "no handler, yet enabled";
  }
  ::DestroyWindow(bar.Detach());
}

TEST_F(CmdTreeTest, TrackingRunsThePassAndAgainAfterItemsChanged) {
  Add(kNoHandler);
  Add(kPlain);
  ParkTheCursorAway();
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(pPopup->InitTopLevel(Frame()));
  ASSERT_TRUE(pPopup->BuildFromCmdTree(NULL, &m_root));
  m_pFrame->m_nPrepareReplies = 1;
  ASSERT_TRUE(pPopup->TrackAtPoint(0, 210, 160));
  ASSERT_TRUE(WaitOpened());
  ASSERT_EQ(3, pPopup->GetItemCount());
  EXPECT_FALSE(pPopup->IsItemEnabled(0));
  EXPECT_TRUE(pPopup->IsItemEnabled(1));
  EXPECT_FALSE(pPopup->IsItemEnabled(2)) << "the item the receiver added was updated";
  CExtPopupMenuWnd::CancelMenuTracking();
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));

  // Without the pass (context help): bound items keep their enabled state.
  pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(pPopup->InitTopLevel(Frame()));
  ASSERT_TRUE(pPopup->BuildFromCmdTree(NULL, &m_root));
  ASSERT_TRUE(pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_CONTEXT_HELP, 210, 160));
  ASSERT_TRUE(WaitOpened());
  EXPECT_TRUE(pPopup->IsItemEnabled(0));
}

TEST_F(CmdTreeTest, ChoiceFromAnAutoChangeDropDownBecomesItsCommand) {
  TestSite site;
  m_pFrame->m_pSite = &site;
  Node* pDropDown =
      Add(kPlain, Node::FLAG_CONTAINER | Node::FLAG_DROP_DOWN | Node::FLAG_AUTO_CHANGE, "Pick");
  pDropDown->InsertChildAt(NULL, new Node(kPlain, kPlain));
  pDropDown->InsertChildAt(NULL, new Node(kChecked, kChecked));
  ParkTheCursorAway();
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(pPopup->InitTopLevel(Frame()));
  ASSERT_TRUE(pPopup->BuildFromCmdTree(NULL, pDropDown));
  ASSERT_TRUE(pPopup->TrackAtPoint(0, 210, 160));
  ASSERT_TRUE(WaitOpened());
  input::Click(ItemCenter(pPopup, 1));
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ(kChecked, pDropDown->GetCmdId(true));
  EXPECT_EQ(kPlain, pDropDown->GetCmdId(false));
  EXPECT_EQ("Command 6103", std::string(pDropDown->GetMenuText()));
  EXPECT_EQ("Tool 6103", std::string(pDropDown->GetToolbarText()));
}

TEST_F(CmdTreeTest, FieldEditAsksTheSiteAndCommitsThroughIt) {
  TestSite site;
  site.m_sRefused = "x";
  m_pFrame->m_pSite = &site;
  Node* pField = Add(kPlain, Node::FLAG_TEXT_FIELD, "Find");
  pField->GetFieldText() = "ab";
  ParkTheCursorAway();
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(pPopup->InitTopLevel(Frame()));
  ASSERT_TRUE(pPopup->BuildFromCmdTree(NULL, &m_root));
  ASSERT_TRUE(pPopup->TrackAtPoint(0, 210, 160));
  ASSERT_TRUE(WaitOpened());
  const CWnd* pEdit = pPopup->GetItemAt(0).GetInplaceEditWnd();
  ASSERT_NE(nullptr, pEdit);
  const HWND hWndEdit = pEdit->GetSafeHwnd();
  RECT rcItem;
  pPopup->GetItemRect(0, rcItem, false);
  CRect rcEdit = pPopup->GetItemAt(0).CalcInplaceEditRect(rcItem, false);
  ::MapWindowPoints(pPopup->m_hWnd, NULL, reinterpret_cast<POINT*>(&rcEdit), 2);
  input::Click(rcEdit.CenterPoint());
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == hWndEdit; }));
  auto Text = [hWndEdit] {
    char sz[64] = "";
    ::GetWindowTextA(hWndEdit, sz, sizeof(sz));
    return std::string(sz);
  };
  TapMenuKey(VK_END);
  TapMenuKey('X');  // the site refuses it
  TapMenuKey('C');
  ASSERT_TRUE(WaitFor([&] { return Text() == "abc"; })) << Text();
  EXPECT_EQ("ab", std::string(pField->GetFieldText()));
  TapMenuKey(VK_RETURN);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ("abc", std::string(pField->GetFieldText()));
}
