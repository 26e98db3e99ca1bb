// Popup menus in customize mode: the popup as a drop target and drag source
// of its customize site (a press starts the drag; the site below runs the
// drop through the interfaces instead of the platform's drag loop), its
// drop-target registration, the site's context menu for an item, and field
// resizing with real input.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "classlib/CFrameWnd.h"
#include "resources/ResourceIds.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

namespace input = testing_support::input;
using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;

namespace {

typedef CExtCustomizeCmdTreeNode Node;
typedef CExtCustomizeSite Site;

const UINT kA = 0x6401, kB = 0x6402, kC = 0x6403, kD = 0x6404, kE = 0x6405, kF = 0x6406,
           kSub = 0x6407, kField = 0x6408, kX = 0x6409;
const char* const kProfile = "MenuCustomizeProfile";

std::string NameOf(UINT nID) {
  static const std::map<UINT, std::string> names = {
      {kA, "A"}, {kB, "B"}, {kC, "C"}, {kD, "D"}, {kE, "E"},
      {kF, "F"}, {kSub, "Sub"}, {kField, "Field"}, {kX, "X"}};
  const auto it = names.find(nID);
  return it != names.end() ? it->second : "?";
}

// The children of a node: "|" before each that begins a group.
std::string TreeOf(const Node* pNode) {
  std::string s;
  for (int i = 0; i < pNode->GetChildCount(); ++i) {
    const Node* pChild = pNode->GetChildAt(i);
    if (!s.empty()) s += ' ';
    if ((pChild->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0) s += '|';
    s += NameOf(pChild->GetCmdId());
  }
  return s;
}

// The items of a popup: "-" for a separator; sub-menus by their node.
std::string ItemsOf(const CExtPopupMenuWnd* pPopup) {
  std::string s;
  for (INT i = 0; i < pPopup->GetItemCount(); ++i) {
    const CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(i);
    if (!s.empty()) s += ' ';
    if (mi.IsSeparator())
      s += '-';
    else
      s += mi.GetCmdNode() != NULL ? NameOf(mi.GetCmdNode()->GetCmdId()) : "?";
  }
  return s;
}

// A site in customize mode whose drag loop is the test's: the drop step
// plays the target's side through the interfaces and answers the effect
// the drag ended with (0 when no target took it).
class TestSite : public CExtCustomizeSite {
 public:
  void SetMode(bool bOn) {
    m_nState = BYTE(bOn ? (m_nState | STATE_CUSTOMIZE_MODE) : (m_nState & ~STATE_CUSTOMIZE_MODE));
  }
  std::function<DWORD(CCmdDragInfo&, bool& bCanceled)> m_drop;
  bool m_bKeptSelection = false;
  int m_nDrags = 0;
  bool DoDragCommand(ICustomizeDropSource* pSource, Node* pNodeBasic, Node* pNode,
                     const RECT&) override {
    ++m_nDrags;
    m_pDragSource = pSource;
    m_pDragNode = pNode;
    m_pDragNodeBasic = pNodeBasic;
    CCmdDragInfo info(pNodeBasic, pNode);
    bool bCanceled = false;
    const DWORD dwEffect = m_drop ? m_drop(info, bCanceled) : DRAG_EFFECT_NONE;
    m_bKeptSelection = false;
    pSource->OnCustomizeDragEnd(dwEffect, bCanceled, m_bKeptSelection);
    m_pDragSource = NULL;
    m_pDragNode = m_pDragNodeBasic = NULL;
    return dwEffect != DRAG_EFFECT_NONE;
  }

  // The context menu's answer, and what it was asked with.
  std::function<bool(bool& bDelete)> m_contextCommand;
  struct ContextCall {
    Node* pNodeRef;
    Node* pNode;
    CExtCmdItem* pCmdItem;
    bool bCanBeginGroup;
    CObject* pOwner;
    bool bHeldDuring;
  };
  std::vector<ContextCall> m_contextCalls;
  bool OnButtonContextCommand(Node* pNodeRef, Node* pNode, CExtCmdItem* pCmdItem, bool& bDeleted,
                              bool bCanBeginGroup, CObject* pOwner) override {
    m_contextCalls.push_back(
        {pNodeRef, pNode, pCmdItem, bCanBeginGroup, pOwner, GetExclusiveContext() == pNode});
    bDeleted = false;
    return m_contextCommand ? m_contextCommand(bDeleted) : false;
  }
};

// Plays a drop over the client point of the target: enter, then drop when
// the target answers an effect. The effect of the drag, 0 when not taken.
DWORD DropAt(CExtPopupMenuWnd* pTarget, Site::CCmdDragInfo& info, POINT pt, DWORD dwKeyState,
             DWORD* pOverEffect = NULL, INT* pMark = NULL) {
  const DWORD dwEffect = pTarget->OnCustomizeDragEnter(info, pt, dwKeyState);
  if (pOverEffect != NULL) *pOverEffect = dwEffect;
  if (pMark != NULL) *pMark = pTarget->GetDropInsertIndex();
  if (dwEffect == Site::DRAG_EFFECT_NONE) {
    pTarget->OnCustomizeDragLeave();
    return Site::DRAG_EFFECT_NONE;
  }
  return pTarget->OnCustomizeDrop(info, pt, dwEffect) ? dwEffect : Site::DRAG_EFFECT_NONE;
}

// The client point at a fraction of the item's height.
POINT ItemPoint(const CExtPopupMenuWnd* pPopup, INT nIndex, double fraction = 0.5) {
  RECT rc;
  pPopup->GetItemRect(nIndex, rc);
  return {(rc.left + rc.right) / 2, rc.top + LONG((rc.bottom - rc.top) * fraction)};
}

class MenuCustomizeTest : public testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "Customize menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 700, 560)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nID : {kA, kB, kC, kD, kE, kF, kSub, kField, kX}) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID);
      ASSERT_NE(nullptr, pCmd);
      pCmd->m_sMenuText = ("Command " + NameOf(nID)).c_str();
    }
    ASSERT_TRUE(m_site.EnableCustomization(
        m_pFrame, Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE));
    m_site.SetMode(true);
  }
  void TearDown() override {
    Close();
    m_site.SetMode(false);
    m_site.ReleaseCustomization();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
  }

  // root: A B |C D Sub(E F), the popup built from it in customize mode.
  CExtPopupMenuWnd* OpenStandard() {
    m_root.RemoveChildren();
    m_root.SetCmdId(kX, false);
    for (UINT nID : {kA, kB, kC, kD}) m_root.InsertChildAt(NULL, new Node(nID, nID));
    m_root.GetChildAt(2)->ModifyFlags(Node::FLAG_BEGIN_GROUP);
    Node* pSub = new Node(kSub, kSub, NULL, Node::FLAG_POPUP);
    pSub->InsertChildAt(NULL, new Node(kE, kE));
    pSub->InsertChildAt(NULL, new Node(kF, kF));
    m_root.InsertChildAt(NULL, pSub);
    return Open(&m_root);
  }
  CExtPopupMenuWnd* Open(Node* pNode) {
    Close();
    CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
    if (!pPopup->InitTopLevel(m_pFrame->m_hWnd) ||
        !pPopup->BuildFromCmdTree(m_pFrame->m_hWnd, pNode) ||
        !pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_CUSTOMIZE | CExtPopupMenuWnd::TMF_NO_ANIMATION,
                              200, 120)) {
      delete pPopup;
      return NULL;
    }
    m_pPopup = pPopup;
    testing_support::PumpMessages(20);
    return pPopup;
  }
  void Close() {
    if (m_pPopup == NULL) return;
    if (::IsWindow(m_pPopup->GetSafeHwnd())) m_pPopup->DestroyWindow();
    delete m_pPopup;
    m_pPopup = NULL;
  }
  // A left press on the item, as the window gets it.
  void Press(CExtPopupMenuWnd* pPopup, INT nIndex, bool bRight = false) {
    const POINT pt = ItemPoint(pPopup, nIndex);
    ::SendMessageA(pPopup->m_hWnd, bRight ? WM_RBUTTONDOWN : WM_LBUTTONDOWN,
                   bRight ? MK_RBUTTON : MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  }
  INT IndexOf(const CExtPopupMenuWnd* pPopup, UINT nID) const {
    for (INT i = 0; i < pPopup->GetItemCount(); ++i)
      if (pPopup->GetItemAt(i).GetCmdNode() != NULL &&
          pPopup->GetItemAt(i).GetCmdNode()->GetCmdId() == nID)
        return i;
    return -1;
  }

  CFrameWnd* m_pFrame = NULL;
  TestSite m_site;
  Node m_root;
  CExtPopupMenuWnd* m_pPopup = NULL;
};

}  // namespace

// Drops inside one menu, as a table: the item dragged out of the standard
// menu (A B - C D Sub), where it is dropped, the effect and insertion mark
// shown there, and the tree and items after the drag.
TEST_F(MenuCustomizeTest, DraggingItemsWithinAMenuFollowsTheMarkAndKeepsTreeAndItemsTogether) {
  const struct {
    const char* name;
    UINT nDragged;
    INT nOverItem;  // index in the standard menu
    double fraction;
    DWORD dwKeyState;
    DWORD dwOverEffect;
    INT nMark;
    const char* tree;
    const char* items;
  } cases[] = {
      {"the lower half of an item marks after it", kA, 3, 0.75, 0, 2, 4, "B |C A D Sub",
       "B - C A D Sub"},
      {"a separator marks after the item above it; the drop starts that group", kD, 2, 0.5, 0,
       2, 2, "A B |D C Sub", "A B - D C Sub"},
      {"the upper half of the first item; Ctrl copies and the menu keeps the item", kD, 0, 0.25,
       MK_CONTROL, 1, 0, "D A B |C D Sub", "D A B - C D Sub"},
      {"an item dropped on its own place changes nothing, its group included", kC, 3, 0.25, 0, 2,
       3, "A B |C D Sub", "A B - C D Sub"},
      {"an item dropped on its own lower half goes nowhere", kA, 0, 0.75, 0, 2, 1,
       "A B |C D Sub", "A B - C D Sub"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CExtPopupMenuWnd* pPopup = OpenStandard();
    ASSERT_NE(nullptr, pPopup);
    DWORD dwOver = 99;
    INT nMark = 99;
    m_site.m_drop = [&](Site::CCmdDragInfo& info, bool&) {
      return DropAt(pPopup, info, ItemPoint(pPopup, c.nOverItem, c.fraction), c.dwKeyState,
                    &dwOver, &nMark);
    };
    Press(pPopup, IndexOf(pPopup, c.nDragged));
    EXPECT_EQ(1, m_site.m_nDrags);
    m_site.m_nDrags = 0;
    EXPECT_EQ(c.dwOverEffect, dwOver);
    EXPECT_EQ(c.nMark, nMark);
    EXPECT_EQ(c.tree, TreeOf(&m_root));
    EXPECT_EQ(c.items, ItemsOf(pPopup));
    EXPECT_EQ(-1, pPopup->GetDropInsertIndex());
    EXPECT_EQ(nullptr, pPopup->GetCustomizeSelectedNode());
    EXPECT_EQ(0, pPopup->GetCustomizeDragFlags());
    EXPECT_TRUE(::IsWindowVisible(pPopup->m_hWnd));
  }
}

TEST_F(MenuCustomizeTest, ItemsDraggedOutTakeTheirGroupSeparatorAndBuiltSubMenuAlong) {
  CExtPopupMenuWnd* pPopup = OpenStandard();
  ASSERT_NE(nullptr, pPopup);
  // The drag passes over its own menu, then ends with the effect.
  const auto passHomeThenEnd = [&](DWORD dwEffect) {
    return [&, dwEffect](Site::CCmdDragInfo& info, bool&) {
      pPopup->OnCustomizeDragOver(info, ItemPoint(pPopup, 0, 0.2), 0);
      pPopup->OnCustomizeDragLeave();
      return dwEffect;
    };
  };
  // A drag that never came over its own menu leaves the item there.
  m_site.m_drop = [](Site::CCmdDragInfo&, bool&) { return Site::DRAG_EFFECT_NONE; };
  Press(pPopup, IndexOf(pPopup, kC));
  EXPECT_EQ("A B |C D Sub", TreeOf(&m_root));
  // Nothing takes the drop: the item goes, a group's first with its
  // separator.
  m_site.m_drop = passHomeThenEnd(Site::DRAG_EFFECT_NONE);
  Press(pPopup, IndexOf(pPopup, kC));
  EXPECT_EQ("A B D Sub", TreeOf(&m_root));
  EXPECT_EQ("A B D Sub", ItemsOf(pPopup));
  EXPECT_FALSE(m_site.m_bKeptSelection);

  // Escape keeps the item, and the selection of the site in customize mode.
  m_site.m_drop = [](Site::CCmdDragInfo&, bool& bCanceled) {
    bCanceled = true;
    return Site::DRAG_EFFECT_NONE;
  };
  Press(pPopup, IndexOf(pPopup, kB));
  EXPECT_EQ("A B D Sub", TreeOf(&m_root));
  EXPECT_TRUE(m_site.m_bKeptSelection);

  // A sub-menu item whose sub-menu was opened (built) takes its window
  // along; the drag over its own sub-menu shows no drop.
  const INT nSub = IndexOf(pPopup, kSub);
  pPopup->SetCurrentItem(nSub, true, true);
  CExtPopupMenuWnd* pSubMenu = pPopup->GetItemSubMenu(nSub);
  ASSERT_NE(nullptr, pSubMenu);
  ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(pSubMenu->GetSafeHwnd()) != FALSE; }));
  EXPECT_TRUE(m_site.IsDropTargetRegistered(pSubMenu)) << "sub-menus register too";
  DWORD dwOverOwn = 99, dwOverParent = 99;
  bool bSubOpenAtEnd = false;
  HWND hWndSub = NULL;
  m_site.m_drop = [&](Site::CCmdDragInfo& info, bool&) {
    // Over its own item the sub-menu stays open.
    dwOverParent = pPopup->OnCustomizeDragOver(info, ItemPoint(pPopup, nSub), 0);
    hWndSub = pSubMenu->GetSafeHwnd();
    dwOverOwn = DropAt(pSubMenu, info, ItemPoint(pSubMenu, 0), 0);
    bSubOpenAtEnd = ::IsWindowVisible(hWndSub) != FALSE;
    return Site::DRAG_EFFECT_NONE;
  };
  Press(pPopup, nSub);
  EXPECT_EQ(Site::DRAG_EFFECT_NONE, dwOverOwn) << "no menu into itself";
  EXPECT_EQ(Site::DRAG_EFFECT_MOVE, dwOverParent);
  EXPECT_TRUE(bSubOpenAtEnd);
  EXPECT_FALSE(::IsWindow(hWndSub));
  EXPECT_EQ("A B D", TreeOf(&m_root));
  EXPECT_EQ("A B D", ItemsOf(pPopup));

  // A menu whose first item would be a separator loses it, and the next
  // node its group.
  m_root.RemoveChildren();
  m_root.InsertChildAt(NULL, new Node(kA, kA));
  m_root.InsertChildAt(NULL, new Node(kB, kB, NULL, Node::FLAG_BEGIN_GROUP));
  pPopup = Open(&m_root);
  ASSERT_NE(nullptr, pPopup);
  EXPECT_EQ("A - B", ItemsOf(pPopup));
  m_site.m_drop = passHomeThenEnd(Site::DRAG_EFFECT_MOVE);
  Press(pPopup, IndexOf(pPopup, kA));
  EXPECT_EQ("B", TreeOf(&m_root));
  EXPECT_EQ("B", ItemsOf(pPopup));
}

TEST_F(MenuCustomizeTest, DropsFromOutsideCopyTheNodeAndMenusRefuseWhatTheyCannotPlace) {
  // An empty popup takes the command as its first child, without a group.
  Node empty(kX, kX, NULL, Node::FLAG_POPUP);
  CExtPopupMenuWnd* pPopup = Open(&empty);
  ASSERT_NE(nullptr, pPopup);
  Node dragged(kE, kE, NULL, Node::FLAG_BEGIN_GROUP, NULL, "Edited E");
  Node basic(kF, kF);
  Site::CCmdDragInfo info(&basic, &dragged);
  EXPECT_EQ(Site::DRAG_EFFECT_MOVE, DropAt(pPopup, info, {5, 5}, 0));
  ASSERT_EQ(1, empty.GetChildCount());
  const Node* pCopy = empty.GetChildAt(0);
  EXPECT_NE(&dragged, pCopy);
  EXPECT_EQ(0u, pCopy->GetFlags() & Node::FLAG_BEGIN_GROUP);
  EXPECT_EQ(kF, pCopy->GetCmdId(false)) << "the basic id of the button's basic node";
  EXPECT_EQ(kE, pCopy->GetCmdId(true));
  EXPECT_EQ("E", ItemsOf(pPopup));
  EXPECT_NE(0u, dragged.GetFlags() & Node::FLAG_BEGIN_GROUP) << "the dragged node is only read";

  // The top separator is no place; a point off the items neither; a drop
  // without a mark is refused.
  Node grouped(kX, kX, NULL, Node::FLAG_POPUP);
  grouped.InsertChildAt(NULL, new Node(kA, kA, NULL, Node::FLAG_BEGIN_GROUP));
  grouped.InsertChildAt(NULL, new Node(kB, kB));
  pPopup = Open(&grouped);
  ASSERT_NE(nullptr, pPopup);
  ASSERT_EQ("- A B", ItemsOf(pPopup));
  Site::CCmdDragInfo plain(NULL, &dragged);
  EXPECT_EQ(Site::DRAG_EFFECT_NONE, pPopup->OnCustomizeDragOver(plain, ItemPoint(pPopup, 0), 0));
  EXPECT_EQ(-1, pPopup->GetDropInsertIndex());
  EXPECT_EQ(Site::DRAG_EFFECT_NONE, pPopup->OnCustomizeDragOver(plain, {-5, -5}, 0));
  EXPECT_FALSE(pPopup->OnCustomizeDrop(plain, ItemPoint(pPopup, 1), Site::DRAG_EFFECT_MOVE));
  // After the last item (lower half): appended, keeping its group.
  EXPECT_EQ(Site::DRAG_EFFECT_MOVE, DropAt(pPopup, plain, ItemPoint(pPopup, 2, 0.9), 0));
  EXPECT_EQ("|A B |E", TreeOf(&grouped));
  EXPECT_EQ("- A B - E", ItemsOf(pPopup));

  // A row layout takes nothing.
  pPopup->SetTrackFlags(pPopup->GetTrackFlags() | CExtPopupMenuWnd::TMF_ROW_LAYOUT);
  EXPECT_EQ(Site::DRAG_EFFECT_NONE, pPopup->OnCustomizeDragOver(plain, ItemPoint(pPopup, 1), 0));
  EXPECT_FALSE(pPopup->OnCustomizeDrop(plain, ItemPoint(pPopup, 1), Site::DRAG_EFFECT_MOVE));
  EXPECT_EQ("|A B |E", TreeOf(&grouped));
}

TEST_F(MenuCustomizeTest, ACustomizePopupIsADropTargetWhileItsWindowLives) {
  CExtPopupMenuWnd* pPopup = OpenStandard();
  ASSERT_NE(nullptr, pPopup);
  EXPECT_TRUE(m_site.IsDropTargetRegistered(pPopup));
  EXPECT_FALSE(m_site.RegisterDropTarget(pPopup, pPopup)) << "once";
  // Tracked again: the new window registers, the old one's registration went.
  ASSERT_TRUE(pPopup->TrackAtPoint(
      CExtPopupMenuWnd::TMF_CUSTOMIZE | CExtPopupMenuWnd::TMF_NO_ANIMATION, 220, 140));
  EXPECT_TRUE(m_site.IsDropTargetRegistered(pPopup));
  pPopup->DestroyWindow();
  EXPECT_FALSE(m_site.IsDropTargetRegistered(pPopup));
  // A window destroyed from outside takes its registration along too.
  ASSERT_TRUE(pPopup->TrackAtPoint(
      CExtPopupMenuWnd::TMF_CUSTOMIZE | CExtPopupMenuWnd::TMF_NO_ANIMATION, 220, 140));
  ASSERT_TRUE(m_site.IsDropTargetRegistered(pPopup));
  ::DestroyWindow(pPopup->m_hWnd);
  EXPECT_FALSE(m_site.IsDropTargetRegistered(pPopup));
  Close();

  // Outside customize mode a menu is no drop target.
  CExtPopupMenuWnd* pPlain = new CExtPopupMenuWnd;
  ASSERT_TRUE(pPlain->InitTopLevel(m_pFrame->m_hWnd));
  ASSERT_TRUE(pPlain->BuildFromCmdTree(m_pFrame->m_hWnd, &m_root));
  ASSERT_TRUE(pPlain->TrackAtPoint(CExtPopupMenuWnd::TMF_NO_ANIMATION, 200, 120));
  EXPECT_FALSE(m_site.IsDropTargetRegistered(pPlain));
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}

TEST_F(MenuCustomizeTest, TheRightButtonRunsTheSitesContextMenuForTheItemsNode) {
  CExtPopupMenuWnd* pPopup = OpenStandard();
  ASSERT_NE(nullptr, pPopup);
  // Nothing changed: the exclusive context is let go, the menu stays.
  m_site.m_contextCommand = [](bool&) { return false; };
  Press(pPopup, IndexOf(pPopup, kA), true);
  ASSERT_EQ(1u, m_site.m_contextCalls.size());
  const TestSite::ContextCall call = m_site.m_contextCalls[0];
  EXPECT_EQ(nullptr, call.pNodeRef);
  EXPECT_EQ(m_root.GetChildAt(0), call.pNode);
  ASSERT_NE(nullptr, call.pCmdItem);
  EXPECT_EQ(kA, call.pCmdItem->m_nCmdID);
  EXPECT_FALSE(call.bCanBeginGroup) << "the first item";
  EXPECT_EQ(static_cast<CObject*>(pPopup), call.pOwner);
  EXPECT_TRUE(call.bHeldDuring);
  EXPECT_EQ(nullptr, m_site.GetExclusiveContext());
  EXPECT_EQ("A B - C D Sub", ItemsOf(pPopup));

  // A command changed the node: the menu follows the tree.
  m_site.m_contextCommand = [&](bool&) {
    m_root.GetChildAt(1)->ModifyFlags(Node::FLAG_BEGIN_GROUP);
    return true;
  };
  Press(pPopup, IndexOf(pPopup, kB), true);
  EXPECT_TRUE(m_site.m_contextCalls.back().bCanBeginGroup);
  EXPECT_EQ("A - B - C D Sub", ItemsOf(pPopup));
  EXPECT_EQ(nullptr, m_site.GetExclusiveContext());

  // Deleting: the node goes and the next one loses its group.
  m_site.m_contextCommand = [](bool& bDelete) {
    bDelete = true;
    return true;
  };
  Press(pPopup, IndexOf(pPopup, kB), true);
  EXPECT_EQ("A C D Sub", TreeOf(&m_root));
  EXPECT_EQ("A C D Sub", ItemsOf(pPopup));
  EXPECT_TRUE(::IsWindowVisible(pPopup->m_hWnd));

  // Another node held by the site: no context menu.
  Node other(kX, kX);
  ASSERT_TRUE(m_site.TrySetExclusiveContext(&other));
  const size_t nCalls = m_site.m_contextCalls.size();
  Press(pPopup, IndexOf(pPopup, kC), true);
  EXPECT_EQ(nCalls, m_site.m_contextCalls.size());
  m_site.TrySetExclusiveContext(NULL);
}

// A highlighted resizable field shows the sizing cursor over its edges and
// is widened there with the site's resizer, by real input.
TEST_F(MenuCustomizeTest, AHighlightedResizableFieldIsWidenedByItsEdgeWithRealInput) {
  m_root.RemoveChildren();
  m_root.InsertChildAt(NULL, new Node(kA, kA));
  Node* pField = new Node(kField, kField, NULL,
                          Node::FLAG_TEXT_FIELD | Node::FLAG_RESIZABLE_FIELD, NULL, "Field");
  pField->SetFieldWidth(80);
  m_root.InsertChildAt(NULL, pField);
  CExtPopupMenuWnd* pPopup = Open(&m_root);
  ASSERT_NE(nullptr, pPopup);
  const INT nField = IndexOf(pPopup, kField);
  ASSERT_GE(nField, 0);
  RECT rcItem;
  pPopup->GetItemRect(nField, rcItem);
  const POINT ptLeft = {rcItem.left + 1, (rcItem.top + rcItem.bottom) / 2};
  const POINT ptRight = {rcItem.right - 2, ptLeft.y};
  const POINT ptMiddle = {(rcItem.left + rcItem.right) / 2, ptLeft.y};
  // Only a highlighted field has edges.
  EXPECT_EQ(0, pPopup->HitTestCustomizeFieldEdge(nField, ptRight));
  pPopup->SetCurrentItem(nField, false, true);
  const struct {
    POINT pt;
    INT nEdge;
  } edges[] = {{ptLeft, -1}, {ptRight, 1}, {ptMiddle, 0}};
  for (const auto& e : edges) EXPECT_EQ(e.nEdge, pPopup->HitTestCustomizeFieldEdge(nField, e.pt));
  EXPECT_EQ(0, pPopup->HitTestCustomizeFieldEdge(IndexOf(pPopup, kA), ItemPoint(pPopup, 0)));

  POINT ptScreen = ptRight;
  ::ClientToScreen(pPopup->m_hWnd, &ptScreen);
  HCURSOR hSizing = ::LoadCursorA(::GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDC_EXT_GRID_RESIZE_COLUMN));
  if (hSizing == NULL) hSizing = ::LoadCursor(NULL, IDC_SIZEWE);
  POINT ptScreenMiddle = ptMiddle;
  ::ClientToScreen(pPopup->m_hWnd, &ptScreenMiddle);
  input::MoveTo(ptScreenMiddle);
  EXPECT_TRUE(WaitFor([&] { return ::GetCursor() != hSizing; })) << "not in the middle";
  input::MoveTo(ptScreen);
  EXPECT_TRUE(WaitFor([&] { return ::GetCursor() == hSizing; })) << "the sizing cursor";

  RECT rcWndBefore;
  ::GetWindowRect(pPopup->m_hWnd, &rcWndBefore);
  bool bFramedDuring = false;
  Script script({
      [&] { RawMouse(ptScreen, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return m_site.IsFieldResizing(); },
      [&] { RawMouse({ptScreen.x + 30, ptScreen.y + 3}, 0); return true; },
      [&] {
        bFramedDuring = pPopup->GetCustomizeSelectedNode() == pField;
        RawMouse({ptScreen.x + 30, ptScreen.y + 3}, MOUSEEVENTF_LEFTUP);
        return true;
      },
  });
  EXPECT_TRUE(script.Pump([&] { return !m_site.IsFieldResizing(); }))
      << "stopped at step " << script.StepIndex();
  EXPECT_TRUE(bFramedDuring) << "the field is framed while its edge moves";
  EXPECT_EQ(110, pField->GetFieldWidth());
  ASSERT_TRUE(::IsWindow(pPopup->m_hWnd));
  RECT rcWndAfter;
  ::GetWindowRect(pPopup->m_hWnd, &rcWndAfter);
  EXPECT_EQ(30, (rcWndAfter.right - rcWndAfter.left) - (rcWndBefore.right - rcWndBefore.left))
      << "the popup was built again at the new width";
  EXPECT_EQ(nField, pPopup->GetCurrentItemIndex());
  EXPECT_EQ(nullptr, pPopup->GetCustomizeSelectedNode());
  EXPECT_EQ(0, m_site.m_nDrags) << "an edge press starts no drag";

  // Esc keeps the width; narrower than the minimum stops at the minimum.
  INT nMin = 0, nMax = 0;
  m_site.GetFieldResizeLimits(NULL, pField, nMin, nMax);
  EXPECT_EQ(2 * ::GetSystemMetrics(SM_CXHTHUMB), nMin);
  EXPECT_EQ(0x7FFF, nMax);
  pPopup->GetItemRect(nField, rcItem);
  POINT ptEdge = {rcItem.right - 2, (rcItem.top + rcItem.bottom) / 2};
  ::ClientToScreen(pPopup->m_hWnd, &ptEdge);
  input::MoveTo(ptEdge);
  Script escape({
      [&] { RawMouse(ptEdge, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return m_site.IsFieldResizing(); },
      [&] { RawMouse({ptEdge.x - 40, ptEdge.y}, 0); return true; },
      [&] { RawKey(VK_ESCAPE, true); RawKey(VK_ESCAPE, false); return true; },
      [&] { return !m_site.IsFieldResizing(); },
      [&] { RawMouse({ptEdge.x - 40, ptEdge.y}, MOUSEEVENTF_LEFTUP); return true; },
  });
  EXPECT_TRUE(escape.Pump()) << "stopped at step " << escape.StepIndex();
  EXPECT_EQ(110, pField->GetFieldWidth());
  // A second press at the same place soon after would be a double click.
  const DWORD dwAfterEscape = ::GetTickCount();
  Script narrow({
      [&] { return ::GetTickCount() - dwAfterEscape > ::GetDoubleClickTime() + 50; },
      [&] { RawMouse(ptEdge, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return m_site.IsFieldResizing(); },
      [&] { RawMouse({ptEdge.x - 400, ptEdge.y}, 0); return true; },
      [&] { RawMouse({ptEdge.x - 400, ptEdge.y}, MOUSEEVENTF_LEFTUP); return true; },
  });
  EXPECT_TRUE(narrow.Pump([&] { return !m_site.IsFieldResizing(); }))
      << "stopped at step " << narrow.StepIndex();
  EXPECT_EQ(nMin, pField->GetFieldWidth());
}
