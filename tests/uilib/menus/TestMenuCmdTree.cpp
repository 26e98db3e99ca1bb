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
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtPopupUndoRedoMenuWnd.h"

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
    if (message == CExtCustomizeSite::g_nMsgQueryCustomizeSite) {
      if (wParam != 0) *reinterpret_cast<CExtCustomizeSite**>(wParam) = m_pSite;
      return 1;
    }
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
    Node* pNode = new Node(nCmdID, nCmdID, NULL, dwFlags);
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
  pSub->InsertChildAt(NULL, new Node(kChecked, kChecked, NULL, Node::FLAG_TALL_ITEM));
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

// An undo list node is a drop-down of its actions (filled and opened with a
// site: TestBarUndoRedoButton.cpp); without a site the drop-down stays and
// the fill reports the missing site. The popup's step for the kind decides,
// and can be overridden. (A combo field's list: TestPopupListBox.cpp.)
TEST_F(CmdTreeTest, AnUndoListNodeIsADropDownOfItsActions) {
  Node undoRoot;
  Node* pNode = new Node(kPlain, kSecond, NULL, Node::FLAG_UNDO_REDO);
  undoRoot.InsertChildAt(NULL, pNode);
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(Frame()));
  ASSERT_TRUE(popup.BuildFromCmdTree(NULL, &undoRoot));
  ASSERT_EQ(1, popup.GetItemCount());
  const Item& mi = popup.GetItemAt(0);
  EXPECT_TRUE(mi.IsPopup());
  EXPECT_FALSE(mi.IsInplaceEdit());
  EXPECT_EQ(pNode, mi.GetCmdNode());
  EXPECT_EQ(kSecond, mi.GetCmdID()) << "the item runs the effective command";
  EXPECT_NE(nullptr, dynamic_cast<const CExtPopupUndoRedoMenuWnd*>(popup.GetItemSubMenuConst(0)));
  Item record;
  EXPECT_FALSE(record.UpdateFromCmdTreeNode(Frame(), pNode, 0, &popup)) << "no site";
  EXPECT_TRUE(record.IsPopup());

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
  root.InsertChildAt(NULL, new Node(kPlain, kPlain, NULL, Node::FLAG_COLOR));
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

// Colour items -----------------------------------------------------------------------------

namespace {

// A site that supplies a colour item's colours and texts and records what
// the colour menu tells it; the test says whether it takes the changes and
// the custom button.
class ColorSite : public TestSite {
 public:
  bool GetColorItemColor(CExtBarButton*, Node*, COLORREF& clr, int nWhich) override {
    if (!m_bAnswerColors) return false;
    clr = nWhich == 0 ? m_clrCurrent : m_clrDefault;
    return true;
  }
  bool GetColorCustomButtonText(CExtBarButton*, Node*, CString& sText) override {
    sText = "More colours";
    return true;
  }
  bool OnColorItemChanged(Node* pNode, COLORREF clr) override {
    m_changes.push_back({pNode, clr});
    return m_bTakeChanges;
  }
  bool NotifyColorItemChanged(CExtBarButton* pButton, Node* pNode, bool bNotify, COLORREF clr,
                              LPARAM lParam) override {
    ++m_nNotifyCalls;
    if (m_bTakeAll) return true;
    return TestSite::NotifyColorItemChanged(pButton, pNode, bNotify, clr, lParam);
  }
  bool QueryColorItemHook(Node*) override { return m_bHookCustom; }

  bool m_bAnswerColors = true;
  COLORREF m_clrCurrent = RGB(255, 0, 0);
  COLORREF m_clrDefault = RGB(0, 0, 255);
  bool m_bTakeChanges = true;
  bool m_bTakeAll = false;
  bool m_bHookCustom = false;
  int m_nNotifyCalls = 0;
  struct Change {
    Node* pNode;
    COLORREF clr;
  };
  std::vector<Change> m_changes;
};

// Counts the custom colour dialogs asked for; answers RGB(9, 9, 9).
int g_nColorDialogs = 0;
bool FakeColorDialog(HWND, COLORREF& clr) {
  ++g_nColorDialogs;
  clr = RGB(9, 9, 9);
  return true;
}

class ColorItemTest : public CmdTreeTest {
 protected:
  void SetUp() override {
    CmdTreeTest::SetUp();
    m_pFrame->m_pSite = &m_site;
    m_pfnOldDialog = CExtPopupColorMenuWnd::g_pfnCustomColorDialog;
    CExtPopupColorMenuWnd::g_pfnCustomColorDialog = &FakeColorDialog;
    g_nColorDialogs = 0;
  }
  void TearDown() override {
    CmdTreeTest::TearDown();
    CExtPopupColorMenuWnd::g_pfnCustomColorDialog = m_pfnOldDialog;
  }
  // Tracks a menu of one colour item, opens its colour grid by hovering and
  // names the frame the grid's notification window; the grid, or NULL.
  CExtPopupColorMenuWnd* OpenColorGrid(DWORD dwNodeFlags) {
    m_pNode = Add(kPlain, dwNodeFlags, "&Colour");
    ParkTheCursorAway();
    auto* pMenu = new CExtPopupMenuWnd;
    if (!pMenu->InitTopLevel(Frame()) || !pMenu->BuildFromCmdTree(NULL, &m_root) ||
        !pMenu->TrackAtPoint(0, 210, 160)) {
      delete pMenu;
      return NULL;
    }
    if (!WaitOpened()) return NULL;
    auto* pGrid = static_cast<CExtPopupColorMenuWnd*>(pMenu->GetItemSubMenu(0));
    if (pGrid == NULL) return NULL;
    pGrid->m_hWndNotifyColorChanged = m_receiver.hwnd();
    input::MoveTo(ItemCenter(pMenu, 0));
    if (!WaitFor([pGrid] { return pGrid->GetSafeHwnd() != NULL && pGrid->IsAnimationFinished(); }))
      return NULL;
    return pGrid;
  }
  static POINT OnScreen(CExtPopupColorMenuWnd* pGrid, const RECT& rc) {
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ::ClientToScreen(pGrid->GetSafeHwnd(), &pt);
    return pt;
  }
  // The colour notifications that reached the receiver.
  int ColorNotices() const { return m_nColorNotices; }

  ColorSite m_site;
  Node* m_pNode = NULL;
  int m_nColorNotices = 0;
  Receiver m_receiver{RECT{600, 500, 700, 560}};
  CExtPopupColorMenuWnd::PFN_CUSTOM_COLOR_DIALOG m_pfnOldDialog = NULL;

 private:
  void CountNotices() {
    m_receiver.m_handler = [this](UINT message, WPARAM, LPARAM, LRESULT*) {
      if (message == CExtPopupColorMenuWnd::g_nMsgNotifyColorChanged ||
          message == CExtPopupColorMenuWnd::g_nMsgNotifyColorChangedFinally ||
          message == CExtPopupColorMenuWnd::g_nMsgNotifyCustColor)
        ++m_nColorNotices;
      return false;
    };
  }

 public:
  ColorItemTest() { CountNotices(); }
};

}  // namespace

TEST_F(ColorItemTest, ColourNodeBecomesAColourGridFilledFromNodeAndSite) {
  Node* pNode = Add(kSecond, Node::FLAG_COLOR | Node::FLAG_COLOR_OPTION_2, "&Colour");
  pNode->SetUserData(RGB(1, 2, 3));
  g_CmdManager->FindCommand(kProfile, kSecond)->m_sAccelText = "Ctrl+K";
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(Frame()));
  ASSERT_TRUE(popup.BuildFromCmdTree(NULL, &m_root));
  ASSERT_EQ(1, popup.GetItemCount());
  const Item& mi = popup.GetItemAt(0);
  ASSERT_TRUE(mi.IsPopup());
  EXPECT_EQ(pNode, mi.GetCmdNode());
  EXPECT_EQ("&Colour", std::string(mi.GetText()));
  EXPECT_EQ("Ctrl+K", std::string(mi.GetAccelText()));
  EXPECT_FALSE(mi.GetIcon().IsEmpty()) << "the swatch icon of the default colour";
  auto* pGrid = dynamic_cast<CExtPopupColorMenuWnd*>(popup.GetItemSubMenu(0));
  ASSERT_NE(nullptr, pGrid);
  EXPECT_EQ(pNode, pGrid->GetCmdNode());
  EXPECT_EQ(&popup, pGrid->GetParentPopup());
  // Option 0x20000 only: the custom button without the default one.
  EXPECT_EQ(CExtPopupColorMenuWnd::BUTTON_CUSTOM, pGrid->m_nButtonFlags);
  EXPECT_EQ(RGB(255, 0, 0), pGrid->m_clrInitial);
  EXPECT_EQ(RGB(0, 0, 255), pGrid->m_clrDefault);
  EXPECT_EQ("More colours", std::string(pGrid->m_sCustomButtonText));
  EXPECT_EQ("Default Color", std::string(pGrid->m_sDefaultButtonText));

  // A site that supplies no colours leaves the node's value as the default.
  m_site.m_bAnswerColors = false;
  pNode->ModifyFlags(Node::FLAG_COLOR_OPTION_1, Node::FLAG_COLOR_OPTION_2);
  ASSERT_TRUE(popup.BuildFromCmdTree(NULL, &m_root));
  pGrid = dynamic_cast<CExtPopupColorMenuWnd*>(popup.GetItemSubMenu(0));
  ASSERT_NE(nullptr, pGrid);
  EXPECT_EQ(CExtPopupColorMenuWnd::BUTTON_DEFAULT, pGrid->m_nButtonFlags);
  EXPECT_EQ(RGB(1, 2, 3), pGrid->m_clrDefault);
  EXPECT_EQ(COLORREF(-1), pGrid->m_clrInitial);

  // Without a site the record keeps its grid but the step fails.
  m_pFrame->m_pSite = NULL;
  Item lone;
  lone.SetCmdReceiver(Frame());
  EXPECT_FALSE(lone.UpdateFromCmdTreeNode(Frame(), pNode, 0, &popup));
  EXPECT_TRUE(lone.IsPopup());
}

TEST_F(ColorItemTest, ChosenCellReachesTheSiteInsteadOfAMessage) {
  CExtPopupColorMenuWnd* pGrid = OpenColorGrid(Node::FLAG_COLOR | Node::FLAG_COLOR_OPTION_1);
  ASSERT_NE(nullptr, pGrid);
  const POINT pt = OnScreen(pGrid, pGrid->GetCellRect(9));
  input::MoveTo(pt);
  ASSERT_TRUE(WaitFor([pGrid] { return pGrid->GetCurrentCell() == 9; }));
  input::Click(pt);
  ASSERT_TRUE(WaitFor([this] { return !m_site.m_changes.empty(); }));
  EXPECT_EQ(m_pNode, m_site.m_changes[0].pNode);
  EXPECT_EQ(RGB(255, 104, 32), m_site.m_changes[0].clr);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  testing_support::PumpMessages(0);
  // The default site answers previews itself and the test site took the
  // choice: nothing was posted.
  EXPECT_EQ(0, ColorNotices());
  EXPECT_GE(m_site.m_nNotifyCalls, 2);
}

TEST_F(ColorItemTest, SiteThatTakesChangesOrTheCustomButtonLeavesNothingToPost) {
  struct Case {
    const char* name;
    bool bTakeAll, bHookCustom;
    bool bCustom;  // click the custom button, else a cell
    int nNotices, nDialogs;
  } cases[] = {
      {"site takes a cell", true, false, false, 0, 0},
      {"site leaves the choice", false, false, false, 1, 0},
      {"site hooks the custom button", false, true, true, 0, 0},
      {"custom button, not hooked", false, false, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_root.RemoveChildren();
    m_site.m_changes.clear();
    m_site.m_bTakeAll = c.bTakeAll;
    m_site.m_bTakeChanges = false;
    m_site.m_bHookCustom = c.bHookCustom;
    m_nColorNotices = 0;
    g_nColorDialogs = 0;
    CExtPopupColorMenuWnd* pGrid = OpenColorGrid(Node::FLAG_COLOR | Node::FLAG_COLOR_OPTION_2);
    ASSERT_NE(nullptr, pGrid);
    const POINT pt =
        OnScreen(pGrid, c.bCustom ? pGrid->GetCustomButtonRect() : pGrid->GetCellRect(2));
    input::MoveTo(pt);
    input::Click(pt);
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    if (c.nNotices > 0) {
      EXPECT_TRUE(WaitFor([&] { return ColorNotices() >= c.nNotices; }));
    }
    if (c.nDialogs > 0) {
      // The dialog runs after the menu closed; its colour goes to the site.
      ASSERT_TRUE(WaitFor([&] { return g_nColorDialogs == c.nDialogs; }));
      ASSERT_FALSE(m_site.m_changes.empty());
      EXPECT_EQ(RGB(9, 9, 9), m_site.m_changes.back().clr);
    }
    testing_support::PumpMessages(0);
    EXPECT_EQ(c.nNotices, ColorNotices());
    EXPECT_EQ(c.nDialogs, g_nColorDialogs);
  }
}

TEST_F(ColorItemTest, SplitColourItemRunAsCommandReportsTheSitesColour) {
  m_site.m_clrCurrent = RGB(7, 7, 7);
  Add(kPlain, Node::FLAG_COLOR | Node::FLAG_DROP_DOWN, "&Colour");
  auto* pMenu = new CExtPopupMenuWnd;
  ASSERT_TRUE(pMenu->InitTopLevel(Frame()));
  ASSERT_TRUE(pMenu->BuildFromCmdTree(NULL, &m_root));
  ParkTheCursorAway();
  ASSERT_TRUE(pMenu->TrackAtPoint(0, 210, 160));
  ASSERT_TRUE(WaitOpened());
  TapMenuKey(VK_DOWN);
  ASSERT_TRUE(WaitFor([pMenu] { return pMenu->GetCurrentItemIndex() == 0; }));
  TapMenuKey(VK_RETURN);
  ASSERT_TRUE(WaitFor([this] { return !m_site.m_changes.empty(); }));
  EXPECT_EQ(RGB(7, 7, 7), m_site.m_changes[0].clr);
  EXPECT_EQ(m_root.GetChildAt(0), m_site.m_changes[0].pNode);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}
