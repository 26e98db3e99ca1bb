// The dock bars' row operations in real frames: docking at a place, in a new
// row beside a bar, into the first or last row, moving along a row, removing
// with and without placeholders, and the dock bar's context menu.
#include "uilib/docking/CExtDockBar.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using testing_support::WaitFor;

namespace {

class CMenuFrame : public CFrameWnd {
 public:
  std::vector<SHORT> m_types;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtControlBar::g_nMsgConstructPopupMenu) {
      m_types.push_back(reinterpret_cast<CExtControlBar::POPUP_MENU_EVENT_DATA*>(wParam)
                            ->m_nHelperNotificationType);
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

class DockBarRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CMenuFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 760, 560)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  }
  void TearDown() override {
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  CExtDockBar* Side(UINT nSide) { return CExtDockBar::FindRingDockBar(m_pFrame, 1, nSide, true); }
  CControlBar* NewBar(const char* name, UINT nID, bool bToolBar = false) {
    CExtControlBar* pBar = bToolBar ? new CExtToolControlBar : new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create(name, m_pFrame, nID));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_names[pBar] = name;
    return pBar;
  }
  void Layout() {
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
  }
  // The rows as text: bars by name, placeholders by id, rows apart by "|".
  std::string Rows(CDockBar* pDockBar) {
    std::string s;
    for (int i = 1; i < pDockBar->m_arrBars.GetSize(); ++i) {
      void* p = pDockBar->m_arrBars[i];
      if (p == NULL) {
        if (i + 1 < pDockBar->m_arrBars.GetSize()) s += " |";
      } else if (CDockBar::IsPlaceholder(p)) {
        s += " #" + std::to_string(reinterpret_cast<UINT_PTR>(p));
      } else {
        s += " " + m_names[static_cast<CControlBar*>(p)];
      }
    }
    return s;
  }
  CMenuFrame* m_pFrame = NULL;
  std::map<CControlBar*, std::string> m_names;
};

}  // namespace

TEST_F(DockBarRowsTest, DockingAtAPlaceInANewRowAndIntoTheFirstOrLastRow) {
  CExtDockBar* pTop = Side(AFX_IDW_DOCKBAR_TOP);
  CExtDockBar* pLeft = Side(AFX_IDW_DOCKBAR_LEFT);
  CExtDockBar* pBottom = Side(AFX_IDW_DOCKBAR_BOTTOM);
  CControlBar* a = NewBar("A", 601);
  CControlBar* b = NewBar("B", 602);
  CControlBar* c = NewBar("C", 603);
  CControlBar* d = NewBar("D", 604);
  pTop->DockControlBarAt(a);
  pTop->DockControlBarAt(b);
  EXPECT_EQ(" A | B", Rows(pTop)) << "without a place: new last rows";
  EXPECT_EQ(pTop, a->m_pDockBar);
  Layout();

  // Into A's row, right of its middle.
  CRect rc;
  a->GetWindowRect(&rc);
  rc.OffsetRect(rc.Width() / 2 + 1, 0);
  pLeft->DockControlBarAt(c);
  ASSERT_EQ(" C", Rows(pLeft));
  pTop->DockControlBarAt(c, &rc);
  EXPECT_EQ(" A C | B", Rows(pTop));
  EXPECT_EQ("", Rows(pLeft)) << "C left the other dock bar";
  EXPECT_EQ(pTop, c->m_pDockBar);
  EXPECT_EQ(pTop->m_hWnd, ::GetParent(c->m_hWnd));
  EXPECT_NE(0u, c->GetBarStyle() & CBRS_ALIGN_TOP);

  // New rows beside a bar, from elsewhere and from within.
  pTop->DockInNewRowBeside(b, d, true);
  EXPECT_EQ(" A C | D | B", Rows(pTop));
  pTop->DockInNewRowBeside(a, d, true);
  EXPECT_EQ(" D | A C | B", Rows(pTop));
  pTop->DockInNewRowBeside(c, c, false);
  EXPECT_EQ(" D | A | C | B", Rows(pTop));
  EXPECT_TRUE(d->IsWindowVisible());

  // The first row is for right and bottom dock bars only; the others take
  // the last row.
  pTop->DockIntoFirstOrLastRow(c, true);
  EXPECT_EQ(" D | A | B | C", Rows(pTop)) << "top: into a new last row";
  pTop->DockIntoFirstOrLastRow(d, false);
  EXPECT_EQ(" D | A | B | C", Rows(pTop)) << "the first entry stays where it is";
  pBottom->DockIntoFirstOrLastRow(a, false);
  pBottom->DockIntoFirstOrLastRow(b, false);
  EXPECT_EQ(" A B", Rows(pBottom)) << "from elsewhere: joins the last row";
  pBottom->DockIntoFirstOrLastRow(b, true);
  EXPECT_EQ(" B | A", Rows(pBottom)) << "bottom: a new first row";
  pBottom->DockIntoFirstOrLastRow(b, true);
  EXPECT_EQ(" B | A", Rows(pBottom)) << "already first: unchanged";
  EXPECT_EQ(" D | C", Rows(pTop));
  EXPECT_EQ(AFX_IDW_DOCKBAR_BOTTOM, b->m_pDockContext->m_uMRUDockID);
}

TEST_F(DockBarRowsTest, MovingABarAlongItsRow) {
  CExtDockBar* pTop = Side(AFX_IDW_DOCKBAR_TOP);
  CControlBar* a = NewBar("A", 611);
  CControlBar* b = NewBar("B", 612);
  CControlBar* c = NewBar("C", 613);
  pTop->DockControlBarAt(a);
  Layout();
  for (CControlBar* p : {b, c}) {
    CControlBar* pLast = p == b ? a : b;
    CRect rc;
    pLast->GetWindowRect(&rc);
    rc.OffsetRect(rc.Width() / 2 + 1, 0);
    pTop->DockControlBarAt(p, &rc, true);
    Layout();
  }
  ASSERT_EQ(" A B C", Rows(pTop));
  auto start = [&](CControlBar* p) {
    CRect rc;
    p->GetWindowRect(&rc);
    pTop->ScreenToClient(&rc);
    return rc.left;
  };
  auto width = [&](CControlBar* p) {
    CRect rc;
    p->GetWindowRect(&rc);
    return rc.Width();
  };
  ASSERT_LT(start(a), start(b));
  ASSERT_LT(start(b), start(c));

  // A moved right past B's middle, the others tried from the right: between B and C.
  CArray<CControlBar*, CControlBar*> arrRow;
  arrRow.Add(c);
  arrRow.Add(b);
  const int nDelta = start(b) + width(b) / 2 + 1 - start(a);
  EXPECT_TRUE(pTop->MoveBarInRow(a, arrRow, nDelta));
  EXPECT_EQ(" B A C", Rows(pTop));
  EXPECT_LE(start(a), start(c)) << "starts no later than the bar it stands before";

  // C moved far to the left, the others tried from the right: it stops at
  // the row start, in front of everything.
  arrRow.RemoveAll();
  arrRow.Add(a);
  arrRow.Add(b);
  EXPECT_TRUE(pTop->MoveBarInRow(c, arrRow, -5000));
  EXPECT_EQ(" C B A", Rows(pTop));
  EXPECT_EQ(0, start(c));

  // Nothing to move among: no place is found.
  arrRow.RemoveAll();
  EXPECT_FALSE(pTop->MoveBarInRow(c, arrRow, 5));
  EXPECT_EQ(" C B A", Rows(pTop));
}

TEST_F(DockBarRowsTest, RemovingLeavesPlaceholdersOnlyForFixedSizeBars) {
  CExtDockBar* pTop = Side(AFX_IDW_DOCKBAR_TOP);
  CExtDockBar* pRight = Side(AFX_IDW_DOCKBAR_RIGHT);
  CControlBar* pPanel = NewBar("P", 621);
  CControlBar* pTools = NewBar("T", 622, true);
  pTop->DockControlBarAt(pPanel);
  pTop->DockControlBarAt(pTools);
  ASSERT_EQ(" P | T", Rows(pTop));

  EXPECT_TRUE(pTop->RemoveBarFromRows(pPanel, -1, 1, false));
  EXPECT_EQ(" T", Rows(pTop)) << "a resizable bar keeps no place";
  EXPECT_TRUE(pTop->RemoveBarFromRows(pTools, -1, 1, false));
  EXPECT_EQ(" #622", Rows(pTop)) << "a tool bar keeps its place";
  EXPECT_FALSE(pTop->RemoveBarFromRows(pTools, -1, 1, false)) << "no longer here";

  // Docking it elsewhere (not floating) drops the placeholder everywhere.
  pTools->m_pDockBar = NULL;
  pRight->DockControlBarAt(pTools);
  EXPECT_EQ("", Rows(pTop));
  EXPECT_EQ(" T", Rows(pRight));

  // Placeholders by id, here and everywhere.
  pRight->m_arrBars.InsertAt(1, reinterpret_cast<void*>(UINT_PTR(777)));
  pRight->m_arrBars.InsertAt(2, static_cast<void*>(NULL));
  ASSERT_EQ(" #777 | T", Rows(pRight));
  bool bFound = false;
  EXPECT_FALSE(pTop->RemovePlaceholder(reinterpret_cast<CControlBar*>(UINT_PTR(777)), false, &bFound));
  EXPECT_FALSE(bFound);
  EXPECT_TRUE(pTop->RemovePlaceholder(reinterpret_cast<CControlBar*>(UINT_PTR(777)), true, &bFound));
  EXPECT_TRUE(bFound);
  EXPECT_EQ(" T", Rows(pRight));
}

TEST_F(DockBarRowsTest, TheDockBarsContextMenuListsTheFramesBars) {
  static const char kProfile[] = "dockbar-context-menu-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  CExtCmdItem cmd(631);
  cmd.m_sMenuText = "&Panel";
  ASSERT_TRUE(g_CmdManager->RegisterCommand(kProfile, &cmd));
  struct ProfileGuard {
    ~ProfileGuard() { g_CmdManager->DeleteProfile(kProfile); }
  } guard;
  CExtDockBar* pLeft = Side(AFX_IDW_DOCKBAR_LEFT);
  CExtDockBar* pRight = Side(AFX_IDW_DOCKBAR_RIGHT);
  CControlBar* pPanel = NewBar("P", 631);
  pLeft->DockControlBarAt(pPanel);
  Layout();

  // A dock bar without bars opens nothing.
  pRight->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pRight->m_hWnd), MAKELPARAM(300, 300));
  testing_support::PumpMessages(50);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_TRUE(m_pFrame->m_types.empty());

  CRect rc;
  pLeft->GetWindowRect(&rc);
  pLeft->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pLeft->m_hWnd),
                     MAKELPARAM(rc.left + 5, rc.top + 5));
  EXPECT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  ASSERT_NE(nullptr, pMenu);
  EXPECT_EQ(1, pMenu->GetItemCount());
  EXPECT_EQ((std::vector<SHORT>{0, 0}), m_pFrame->m_types) << "type 0, before and after";
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}
