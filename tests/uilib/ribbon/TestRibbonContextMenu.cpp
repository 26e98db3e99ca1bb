// The ribbon bar's context menus: which buttons get the button menu and
// which button it targets, the items each menu keeps, and real right clicks
// on a button and on an empty ribbon area.

#include "tests/uilib/ribbon/TestRibbonQatSupport.h"

using namespace ribbon_qat;
using testing_support::WaitFor;

namespace {

const UINT kAdd = ID_EXT_RIBBON_QATB_ADD, kRemove = ID_EXT_RIBBON_QATB_REMOVE,
           kCustomize = ID_EXT_RIBBON_QATB_CUSTOMIZE, kReset = ID_EXT_RIBBON_QATB_RESET,
           kBelow = ID_EXT_RIBBON_QATB_PLACE_BELOW, kAbove = ID_EXT_RIBBON_QATB_PLACE_ABOVE,
           kMinimize = ID_EXT_RIBBON_MINIMIZE;

class RibbonContextMenuTest : public RibbonQatFixture {};

}  // namespace

TEST_F(RibbonContextMenuTest, TheButtonMenuTargetsTheRightButtonAndKeepsItsItems) {
  CExtBarButton* pLauncher = NULL;
  CExtBarButton* pTools = NULL;
  for (int i = 0; i < m_pBar->CountButtons(); ++i) {
    CExtBarButton* pTBB = m_pBar->ButtonAt(i);
    if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonDialogLauncher))) pLauncher = pTBB;
    if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonToolGroup))) pTools = pTBB;
  }
  ASSERT_NE(nullptr, pLauncher);
  ASSERT_NE(nullptr, pTools);
  ASSERT_NE(nullptr, m_pBar->GetQatbExpandButton());
  ASSERT_GT(m_pBar->GetTabPageButtonCount(), 0);
  const std::vector<UINT> kAddMenu = {kAdd, 0, kCustomize, kReset, 0, kMinimize};
  const std::vector<UINT> kNone;
  const struct Row {
    const char* name;
    CExtBarButton* pButton;
    bool bQatbAbove, bExpanded;
    std::vector<UINT> items;
    CExtBarButton* pTarget;
  } kRows[] = {
      {"File button", m_pBar->GetFileButton(), true, true, kNone, NULL},
      {"expand button", m_pBar->GetQatbExpandButton(), true, true, kNone, NULL},
      {"tab", m_pBar->GetTabPageButtonAt(0), true, true, kNone, NULL},
      {"right button", Button(ID_RIGHT_A), true, true, kNone, NULL},
      // A button with a menu of its own is no group: nothing to add.
      {"button with children", Button(ID_CUT), true, true, kNone, NULL},
      {"plain button", Button(ID_PASTE), true, true, kAddMenu, Button(ID_PASTE)},
      // Collapsed, Minimize carries its check mark (checked below).
      {"plain button, collapsed", Button(ID_PASTE), true, false, kAddMenu, Button(ID_PASTE)},
      {"group", Button(ID_CLIPBOARD), true, true, kAddMenu, Button(ID_CLIPBOARD)},
      {"launcher stands for its group", pLauncher, true, true, kAddMenu, Button(ID_CLIPBOARD)},
      {"tool group climbs to its group", pTools, true, true, kAddMenu, Button(ID_FONT)},
      // The childless tool is a command of its own (the tool group rule).
      {"tool inside a tool group", Button(ID_BOLD), true, true, kAddMenu, Button(ID_BOLD)},
      {"quick access, above", Button(ID_SAVE), true, true,
       {kRemove, 0, kCustomize, kReset, kBelow, 0, kMinimize}, Button(ID_SAVE)},
      {"quick access, below", Button(ID_UNDO), false, true,
       {kRemove, 0, kCustomize, kReset, kAbove, 0, kMinimize}, Button(ID_UNDO)},
      {"group, below: no placement", Button(ID_FONT), false, true, kAddMenu, Button(ID_FONT)},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(nullptr, row.pButton);
    m_pBar->SetQatbAboveRibbon(row.bQatbAbove, false);
    m_pBar->SetRibbonExpanded(row.bExpanded, false);
    m_pBar->m_nContextButtonIndex = -1;
    const bool bShown = m_pBar->TrackButtonContextMenu(row.pButton, 0, 10, 10);
    EXPECT_EQ(!row.items.empty(), bShown);
    if (!bShown) {
      EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
      EXPECT_EQ(-1, m_pBar->m_nContextButtonIndex);
      continue;
    }
    ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::GetTrackedMenu() != NULL; }));
    EXPECT_EQ(row.items, MenuIds());
    EXPECT_EQ(m_pBar->FindButtonIndex(row.pTarget), m_pBar->m_nContextButtonIndex);
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    const INT nMinimize = pMenu->FindItemByCmdID(kMinimize);
    ASSERT_GE(nMinimize, 0);
    EXPECT_TRUE(pMenu->IsItemEnabled(nMinimize));
    EXPECT_EQ(!row.bExpanded, pMenu->GetItemAt(nMinimize).IsChecked());
    CloseMenu();
  }
}

TEST_F(RibbonContextMenuTest, TheAreaMenuOffersThePlacementAwayFromWhereTheToolbarIs) {
  for (const bool bAbove : {true, false}) {
    SCOPED_TRACE(bAbove ? "above" : "below");
    m_pBar->SetQatbAboveRibbon(bAbove, false);
    ASSERT_TRUE(m_pBar->TrackRibbonContextMenu(0, 5, 5));
    ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::GetTrackedMenu() != NULL; }));
    EXPECT_EQ((std::vector<UINT>{kCustomize, kReset, bAbove ? kBelow : kAbove, 0, kMinimize}), MenuIds());
    CloseMenu();
  }
  // Where the frame does not answer client (its caption), no menu.
  CRect rcWindow;
  m_pFrame->GetWindowRect(&rcWindow);
  CPoint ptCaption(rcWindow.CenterPoint().x, rcWindow.top + ::GetSystemMetrics(SM_CYCAPTION) / 2 + 2);
  m_pBar->ScreenToClient(&ptCaption);
  EXPECT_FALSE(m_pBar->TrackRibbonContextMenu(0, ptCaption.x, ptCaption.y));
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
}

TEST_F(RibbonContextMenuTest, ARightClickOnAButtonOpensItsMenuAndItsAccessKeyAddsIt) {
  CExtBarButton* pPaste = Button(ID_PASTE);
  ASSERT_NE(nullptr, pPaste);
  CRect rc = pPaste->CalcPaintRect();
  ASSERT_FALSE(rc.IsRectEmpty());
  m_pBar->ClientToScreen(&rc);
  // The key goes to the foreground window's thread.
  ::SetForegroundWindow(m_pFrame->m_hWnd);
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == m_pFrame->m_hWnd; }));
  testing_support::input::MoveTo(rc.CenterPoint());
  ASSERT_TRUE(WaitFor([&] { return ::WindowFromPoint(rc.CenterPoint()) == m_pBar->m_hWnd; }));
  testing_support::input::Click(rc.CenterPoint(), true);
  ASSERT_TRUE(WaitFor([] {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    return pMenu != NULL && pMenu->IsWindowVisible() && pMenu->IsAnimationFinished();
  }));
  EXPECT_EQ(ID_EXT_RIBBON_QATB_ADD, MenuIds().front());
  // "&Add to Quick Access Toolbar": the command reaches the bar.
  testing_support::input::Tap('A');
  ASSERT_TRUE(WaitFor([&] { return Qatb().size() == 3; }));
  EXPECT_EQ((QatbEntry{ID_PASTE, true, false}), Qatb().back());
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
}

TEST_F(RibbonContextMenuTest, ARightClickOnEmptyRibbonSpaceOrATabOpensTheAreaMenu) {
  // The right end of the group row holds no button; a tab gets no button
  // menu, so the area menu opens there instead.
  CRect rcClient;
  m_pBar->GetClientRect(&rcClient);
  ASSERT_GT(m_pBar->GetTabPageButtonCount(), 0);
  const CRect rcTab = m_pBar->GetTabPageButtonAt(0)->CalcPaintRect();
  ASSERT_FALSE(rcTab.IsRectEmpty());
  const struct {
    const char* where;
    CPoint pt;
  } kClicks[] = {{"empty space", CPoint(rcClient.right - 6, rcClient.bottom - 6)}, {"tab", rcTab.CenterPoint()}};
  for (const auto& click : kClicks) {
    SCOPED_TRACE(click.where);
    CPoint pt = click.pt;
    m_pBar->ClientToScreen(&pt);
    testing_support::input::MoveTo(pt);
    ASSERT_TRUE(WaitFor([&] { return ::WindowFromPoint(pt) == m_pBar->m_hWnd; }));
    testing_support::input::Click(pt, true);
    ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::GetTrackedMenu() != NULL; }));
    EXPECT_EQ((std::vector<UINT>{kCustomize, kReset, kBelow, 0, kMinimize}), MenuIds());
    EXPECT_EQ(-1, m_pBar->m_nContextButtonIndex);
    CloseMenu();
  }
}

TEST_F(RibbonContextMenuTest, ARightClickOnAnInPlaceGalleryOrItsScrollBarOpensTheGalleryButtonsMenu) {
  CFrameWnd* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "gallery frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 760, 400)));
  m_extraFrames.push_back(pFrame);
  ASSERT_TRUE(g_CmdManager->EnsureProfile(Profile(), pFrame->m_hWnd));
  auto* pRoot = new CExtRibbonNode;
  m_roots.push_back(pRoot);
  auto* pTabs = new CExtRibbonNodeTabPageCollection;
  pRoot->InsertChild(NULL, pTabs);
  auto* pHome = new CExtRibbonNodeTabPage(7301, 0, NULL, 0, "Home");
  pTabs->InsertChild(NULL, pHome);
  auto* pStyles = new CExtRibbonNodeGroup(7302, 0, NULL, 0, "Styles");
  pHome->InsertChild(NULL, pStyles);
  auto* pGalleryNode = new CExtRibbonNodeGallery(7303, 0, NULL, 0, "Quick Styles");
  // One rule: 200 pixels wide in place at every level.
  CExtRibbonNode::CLayoutRules arrRules;
  arrRules.Add(DWORD(200) << 5);
  pGalleryNode->SetLayoutRules(arrRules);
  pStyles->InsertChild(NULL, pGalleryNode);
  pTabs->SetSelectedPageIndex(0);
  auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
  pRoot->InsertChild(NULL, pQatb);
  pQatb->InsertChild(NULL, new CExtRibbonNode(7304, 0, NULL, 0, "Save"));
  auto* pBar = new CExtRibbonBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("ribbon", pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
  ASSERT_TRUE(pBar->SetButtonsFromNode(pRoot));
  pBar->RecalcRibbonLayout();
  CExtBarButton* pButton = pBar->ButtonAt(pBar->FindButtonByCommand(7303));
  ASSERT_NE(nullptr, pButton);
  ASSERT_TRUE(pButton->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGallery)));
  CExtRibbonGalleryWnd* pGallery = static_cast<CExtRibbonButtonGallery*>(pButton)->GetGalleryWnd();
  ASSERT_TRUE(WaitFor([&] {
    ::SetForegroundWindow(pFrame->m_hWnd);
    return pGallery != NULL && pGallery->IsWindowVisible() && pGallery->m_wndInplaceScrollBar.IsWindowVisible();
  }));
  CRect rcGallery, rcBar;
  pGallery->GetWindowRect(&rcGallery);
  pGallery->m_wndInplaceScrollBar.GetWindowRect(&rcBar);
  const struct {
    const char* where;
    CPoint pt;
    HWND hWnd;
  } kClicks[] = {{"scroll bar", rcBar.CenterPoint(), pGallery->m_wndInplaceScrollBar.m_hWnd},
                 {"gallery", CPoint(rcGallery.left + 10, rcGallery.top + 10), pGallery->m_hWnd}};
  for (const auto& click : kClicks) {
    SCOPED_TRACE(click.where);
    pBar->m_nContextButtonIndex = -1;
    // Nothing (a tip) covers the point.
    testing_support::input::MoveTo(click.pt);
    ASSERT_TRUE(WaitFor([&] { return ::WindowFromPoint(click.pt) == click.hWnd; }));
    testing_support::input::Click(click.pt, true);
    ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::GetTrackedMenu() != NULL; }));
    EXPECT_EQ((std::vector<UINT>{kAdd, 0, kCustomize, kReset, 0, kMinimize}), MenuIds());
    EXPECT_EQ(pBar->FindButtonIndex(pButton), pBar->m_nContextButtonIndex);
    CloseMenu();
  }
}

TEST_F(RibbonContextMenuTest, ARightClickInAPopupCopyOpensTheMainBarsMenuOfTheSameCommand) {
  // A popup window holding a copy of the Clipboard group, owned by the bar.
  struct Holder : CWnd {
    ~Holder() override {
      if (GetSafeHwnd() != NULL) DestroyWindow();
    }
  } holder;
  ASSERT_TRUE(holder.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), "popup", WS_POPUP | WS_VISIBLE,
                              CRect(120, 300, 520, 440), NULL, 0));
  auto* pCopy = new CExtRibbonPage;
  pCopy->m_bAutoDelete = TRUE;
  pCopy->m_nRibbonPageFlags |= CExtRibbonPage::FLAG_POPUP_COPY;
  pCopy->m_hWndOwnerPage = pCopy->m_hWndParentPage = m_pBar->GetSafeHwnd();
  ASSERT_TRUE(pCopy->Create(NULL, &holder, 0xE811, WS_CHILD | WS_VISIBLE | CBRS_TOP));
  auto* pCopyRoot = new CExtRibbonNode;
  pCopyRoot->InsertChild(NULL, CExtCustomizeCmdTreeNode::CloneBySerialization(Button(ID_CLIPBOARD)->CommandNode()));
  ASSERT_TRUE(pCopy->SetButtonsFromNode(pCopyRoot));
  pCopy->SetWindowPos(NULL, 0, 0, 400, 140, SWP_NOZORDER | SWP_NOACTIVATE);
  pCopy->PlaceButtons();
  CExtBarButton* pCopyPaste = pCopy->ButtonAt(pCopy->FindButtonByCommand(ID_PASTE));
  ASSERT_NE(nullptr, pCopyPaste);
  ASSERT_NE(Button(ID_PASTE), pCopyPaste);
  CRect rc = pCopyPaste->CalcPaintRect();
  ASSERT_FALSE(rc.IsRectEmpty());
  pCopy->ClientToScreen(&rc);
  testing_support::input::MoveTo(rc.CenterPoint());
  ASSERT_TRUE(WaitFor([&] { return ::WindowFromPoint(rc.CenterPoint()) == pCopy->m_hWnd; }));
  testing_support::input::Click(rc.CenterPoint(), true);
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::GetTrackedMenu() != NULL; }));
  EXPECT_EQ((std::vector<UINT>{kAdd, 0, kCustomize, kReset, 0, kMinimize}), MenuIds());
  // The bar's own Paste button is the target.
  EXPECT_EQ(m_pBar->FindButtonIndex(Button(ID_PASTE)), m_pBar->m_nContextButtonIndex);
  CloseMenu();
}
