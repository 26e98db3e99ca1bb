// Dynamic bars: the state menu by state and document mode, the state
// commands, the docking rules of the states, the state archive (round trip
// and every kind of damaged input), and documents as pages of a frame's tab
// page container or as MDI child frames.
#include "uilib/docking/CExtDynamicControlBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/CFile.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "tests/support/RefuseWindowCreation.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/docking/DockingTestSupport.h"
#include "uilib/dialogs/CExtTabPageContainerWnd.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynamicBarSite.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using docking_tests::WindowRect;
using testing_support::WaitFor;

namespace {

typedef CExtDynamicControlBar DynBar;

// A bar that records the calls of its state hook.
class RecordingBar : public CExtDynamicControlBar {
 public:
  void OnBarStateApplied(bool bStoring) override {
    calls.push_back(bStoring);
    CExtDynamicControlBar::OnBarStateApplied(bStoring);
  }
  std::vector<bool> calls;
};

// A frame (SDI or MDI) with its dynamic bar site and one dynamic bar docked
// at the left, hosting an edit.
class DynamicBarTest : public ::testing::Test {
 protected:
  void SetUp() override { m_nOldStyle = CExtControlBar::g_nDockingStyle; }
  void TearDown() override {
    // The states forget the bar and target while the frame still lives.
    CExtControlBar::g_DragState = CExtControlBar::InternalDraggingState_t(NULL);
    CExtControlBar::g_DragStateCandidate = CExtControlBar::InternalDraggingState_t(NULL);
    if (::GetCapture() != NULL) ::ReleaseCapture();
    if (m_pFrame != NULL && ::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    delete m_pSite;
    CExtControlBar::g_nDockingStyle = m_nOldStyle;
    CExtControlBar::g_bBarsLayoutLocked = 0;
  }
  void MakeFrame(bool bMdi, bool bTabPages, LPCSTR lpszMenu = NULL) {
    m_pFrame = bMdi ? new CMDIFrameWnd : new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 700, 520), NULL, lpszMenu));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    m_pSlider.reset(new CExtDynAutoHideSlider);
    ASSERT_TRUE(m_pSlider->Create(m_pFrame));
    const UINT ids[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                         AFX_IDW_DOCKBAR_RIGHT};
    for (int i = 0; i < 4; ++i) {
      m_areas[i].reset(new CExtDynAutoHideArea);
      ASSERT_TRUE(m_areas[i]->Create(m_pFrame, m_pSlider.get(), ids[i]));
    }
    if (bTabPages) {
      m_pContainer = new CExtTabPageContainerWnd;
      ASSERT_TRUE(m_pContainer->Create(m_pFrame, CRect(0, 0, 10, 10), AFX_IDW_PANE_FIRST));
    }
    m_pSite = new CExtDynamicBarSite;
    ASSERT_TRUE(m_pSite->Install(m_pFrame));
    m_pBar = NewBar(961, "tools");
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
  }
  DynBar* NewBar(UINT nID, const char* pszText) {
    DynBar* pBar = m_bRecordingBars ? new RecordingBar : new DynBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create(pszText, m_pFrame, nID));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_hWndEdit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                   pBar->m_hWnd, NULL, NULL, NULL);
    EXPECT_TRUE(pBar->DockIntoFrameSide(AFX_IDW_DOCKBAR_LEFT, false));
    return pBar;
  }
  void Command(UINT nID) { m_pBar->SendMessage(WM_COMMAND, nID, 0); }

  CFrameWnd* m_pFrame = NULL;
  std::unique_ptr<CExtDynAutoHideSlider> m_pSlider;
  std::unique_ptr<CExtDynAutoHideArea> m_areas[4];
  CExtTabPageContainerWnd* m_pContainer = NULL;
  CExtDynamicBarSite* m_pSite = NULL;
  DynBar* m_pBar = NULL;
  HWND m_hWndEdit = NULL;
  int m_nOldStyle = -1;
  bool m_bRecordingBars = false;
};

struct MenuItem {
  UINT nID;
  bool bChecked, bEnabled;
  bool operator==(const MenuItem& o) const {
    return nID == o.nID && bChecked == o.bChecked && bEnabled == o.bEnabled;
  }
};
std::ostream& operator<<(std::ostream& os, const MenuItem& mi) {
  return os << "{" << mi.nID << (mi.bChecked ? " checked" : "") << (mi.bEnabled ? " on" : " off")
            << "}";
}

std::vector<MenuItem> Items(CExtPopupMenuWnd& popup, INT nFrom = 0) {
  std::vector<MenuItem> items;
  for (INT i = nFrom; i < popup.GetItemCount(); ++i) {
    const CExtPopupMenuWnd::MENUITEMDATA& mi = popup.GetItemAt(i);
    items.push_back({mi.IsSeparator() ? 0u : mi.GetCmdID(), mi.IsChecked(), mi.IsEnabled()});
  }
  return items;
}

}  // namespace

TEST_F(DynamicBarTest, TheStateMenuFollowsTheStateAndTheSitesDocumentMode) {
  MakeFrame(false, false);
  const UINT F = DynBar::ID_FLOATING, D = DynBar::ID_DOCKABLE, T = DynBar::ID_TABBED_DOCUMENT,
             M = DynBar::ID_MDI_DOCUMENT, A = DynBar::ID_AUTO_HIDE, H = DynBar::ID_HIDE;
  const struct {
    const char* name;
    int nState, nDocMode;
    std::vector<MenuItem> items;
  } kRows[] = {
      {"docked, MDI documents", 1, 1,
       {{F, false, true}, {D, true, true}, {M, false, true}, {A, false, true}, {H, false, true}}},
      {"floating, tab pages", 0, 3,
       {{F, true, true}, {D, false, true}, {T, false, true}, {A, false, false}, {H, false, true}}},
      {"document, tabbed MDI", 2, 2,
       {{F, false, true}, {D, false, true}, {T, true, true}, {A, false, false}, {H, false, true}}},
      {"auto-hidden, MDI documents", 3, 1,
       {{F, false, false}, {D, false, false}, {M, false, false}, {A, true, true}, {H, false, true}}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    m_pBar->m_nDynamicState = row.nState;
    m_pSite->m_nDocMode = row.nDocMode;
    CExtPopupMenuWnd popup;
    ASSERT_TRUE(popup.InitTopLevel(m_pBar->m_hWnd));
    ASSERT_TRUE(m_pBar->BuildStateMenu(&popup, m_pBar->m_hWnd, NULL, 0));
    EXPECT_EQ(row.items, Items(popup));
  }

  // No documents: no menu.
  m_pSite->m_nDocMode = CExtDynamicBarSite::DOC_MODE_NONE;
  CExtPopupMenuWnd popupNone;
  ASSERT_TRUE(popupNone.InitTopLevel(m_pBar->m_hWnd));
  EXPECT_FALSE(m_pBar->BuildStateMenu(&popupNone, m_pBar->m_hWnd, NULL, 0));

  // Appended to a menu with a close command: with closing not allowed,
  // "Hide" is disabled and the close command goes with its separator.
  m_pSite->m_nDocMode = CExtDynamicBarSite::DOC_MODE_MDI;
  m_pBar->m_nDynamicState = 1;
  for (bool bLocked : {false, true}) {
    SCOPED_TRACE(bLocked ? "closing not allowed" : "closing allowed");
    CExtControlBar::g_bBarsLayoutLocked = bLocked ? 1 : 0;
    CExtPopupMenuWnd popup;
    ASSERT_TRUE(popup.InitTopLevel(m_pBar->m_hWnd));
    ASSERT_TRUE(popup.InsertItemDirectWithHIcon(SC_RESTORE, -1, "Restore", NULL, NULL));
    ASSERT_TRUE(popup.InsertCommand(0, -1));
    ASSERT_TRUE(popup.InsertItemDirectWithHIcon(SC_CLOSE, -1, "Close", NULL, NULL));
    ASSERT_TRUE(m_pBar->BuildStateMenu(&popup, m_pBar->m_hWnd, NULL, 0));
    std::vector<UINT> ids;
    for (const MenuItem& mi : Items(popup)) ids.push_back(mi.nID);
    const std::vector<UINT> kAllowed = {SC_RESTORE, 0, SC_CLOSE, 0, F, D, M, A, H};
    const std::vector<UINT> kLocked = {SC_RESTORE, 0, F, D, M, A, H};
    EXPECT_EQ(bLocked ? kLocked : kAllowed, ids);
    EXPECT_EQ(!bLocked, Items(popup).back().bEnabled) << "Hide";
    EXPECT_TRUE(popup.GetItemAt(0).IsUnbound()) << "system commands bypass the command manager";
  }
}

TEST_F(DynamicBarTest, StateCommandsMoveTheBarAndFloatingBarsOnlyDockOnceDockable) {
  MakeFrame(false, false);
  CExtControlBar::g_nDockingStyle = 0;
  ASSERT_TRUE(m_pBar->IsLeftDocked());
  // The drop the drag would make at a point on the frame's top edge.
  CControlBar* pTop = m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP);
  const CRect rcTop = WindowRect(pTop->m_hWnd);
  int nTry = 0;
  auto DropCodeAtTopEdge = [&]() {
    CExtControlBar::g_DragState = CExtControlBar::InternalDraggingState_t(m_pBar);
    CExtControlBar::g_DragStateCandidate = CExtControlBar::InternalDraggingState_t(m_pBar);
    CExtControlBar::g_DragStateCandidate.SetEmpty(false);
    const CPoint pt((rcTop.left + rcTop.right) / 2 + (++nTry), rcTop.bottom - 6);
    m_pBar->UpdateDrag(pt, false);
    if (::GetCapture() == m_pBar->m_hWnd) ::ReleaseCapture();
    const int nCode = CExtControlBar::g_DragStateCandidate.m_nCode;
    CExtControlBar::g_DragState.SetEmpty(true);
    CExtControlBar::g_DragStateCandidate.SetEmpty(true);
    return nCode;
  };

  Command(DynBar::ID_FLOATING);
  ASSERT_TRUE(m_pBar->IsInFloatingFrame());
  EXPECT_EQ(DynBar::STATE_FLOATING, m_pBar->GetDynamicState());
  EXPECT_TRUE(m_pBar->IsVisible());
  m_pBar->GetParentFrame()->SetWindowPos(NULL, 760, 500, 0, 0,
                                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(0, DropCodeAtTopEdge()) << "a floating dynamic bar does not dock by dragging";

  Command(DynBar::ID_DOCKABLE);
  EXPECT_TRUE(m_pBar->IsInFloatingFrame()) << "it stays where it is";
  EXPECT_EQ(DynBar::STATE_DOCKED, m_pBar->GetDynamicState());
  EXPECT_EQ(9, DropCodeAtTopEdge()) << "the next drag may dock it";

  // "Auto Hide" on a floating bar docks it at the left first.
  Command(DynBar::ID_FLOATING);
  ASSERT_TRUE(m_pBar->IsInFloatingFrame());
  Command(DynBar::ID_AUTO_HIDE);
  EXPECT_TRUE(m_pBar->IsLeftDocked());
  EXPECT_TRUE(m_pBar->IsAutoHidden());
  EXPECT_EQ(m_areas[2].get(), CExtDynAutoHideArea::FindBarTab(m_pBar)) << "the left strip";
  EXPECT_EQ(DynBar::STATE_AUTO_HIDDEN, m_pBar->GetDynamicState());

  // "Hide" on an auto-hidden bar leaves it a hidden docked bar.
  Command(DynBar::ID_HIDE);
  bool bHiddenShown = true;
  EXPECT_EQ(DynBar::STATE_DOCKED, m_pBar->GetDynamicState(&bHiddenShown));
  EXPECT_FALSE(bHiddenShown);
  EXPECT_FALSE(m_pBar->IsAutoHidden());
  EXPECT_EQ(nullptr, CExtDynAutoHideArea::FindBarTab(m_pBar));
  m_pFrame->RecalcLayout();
  EXPECT_FALSE(m_pBar->IsVisible());

  // "Hide" keeps the state.
  Command(DynBar::ID_DOCKABLE);
  Command(DynBar::ID_HIDE);
  bool bShown = true;
  EXPECT_EQ(DynBar::STATE_DOCKED, m_pBar->GetDynamicState(&bShown));
  EXPECT_FALSE(bShown);
  EXPECT_FALSE(m_pBar->IsVisible());
  Command(DynBar::ID_DOCKABLE);
  EXPECT_TRUE(m_pBar->IsVisible());

  // Only the four states exist.
  for (int nBad : {-1, 4, 99}) {
    EXPECT_FALSE(m_pBar->SetDynamicState(nBad, true)) << nBad;
    EXPECT_EQ(DynBar::STATE_DOCKED, m_pBar->GetDynamicState());
    EXPECT_EQ(DynBar::STATE_DOCKED, m_pBar->m_nRequestedState);
  }
}

TEST_F(DynamicBarTest, DynamicBarsDockBesideEachOtherOnlyWhenBothAreDocked) {
  MakeFrame(false, false);
  DynBar* pOther = NewBar(962, "other");
  CExtControlBar plain;
  const struct {
    int nMine, nOther;
    bool bPlainOther, bResult;
  } kRows[] = {
      {1, 1, false, true}, {1, 0, false, false}, {0, 1, false, false}, {1, 3, false, false},
      {1, 2, false, false}, {2, 1, false, false}, {1, 0, true, true},  {3, 0, true, false},
  };
  for (const auto& row : kRows) {
    m_pBar->m_nDynamicState = row.nMine;
    pOther->m_nDynamicState = row.nOther;
    const CExtControlBar* pWith = row.bPlainOther ? &plain : pOther;
    EXPECT_EQ(row.bResult, m_pBar->CanDockBeside(pWith)) << row.nMine << "/" << row.nOther;
    EXPECT_EQ(row.bResult, m_pBar->CanTabWith(pWith)) << row.nMine << "/" << row.nOther;
  }

  // The dynamic pages of one tabbed container share the docked state.
  m_pBar->m_nDynamicState = pOther->m_nDynamicState = DynBar::STATE_DOCKED;
  ASSERT_TRUE(m_pBar->DockIntoTabbedContainer(pOther, -1, NULL, true));
  ASSERT_NE(nullptr, pOther->GetTabbedContainer());
  pOther->m_nDynamicState = DynBar::STATE_FLOATING;
  ASSERT_TRUE(m_pBar->SetDynamicState(DynBar::STATE_DOCKED, true));
  EXPECT_EQ(DynBar::STATE_DOCKED, pOther->GetDynamicState());
}

// The state archive ---------------------------------------------------------------------

namespace {

std::vector<BYTE> Store(DynBar* pBar) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    pBar->SerializeState(ar);
    ar.Close();
  }
  const UINT nLength = static_cast<UINT>(file.GetLength());
  BYTE* pBytes = file.Detach();
  std::vector<BYTE> bytes(pBytes, pBytes + nLength);
  free(pBytes);
  return bytes;
}

// Loads the bytes; false when the archive exception was raised.
bool Load(DynBar* pBar, std::vector<BYTE> bytes) {
  bytes.push_back(0);  // never a zero-length buffer
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size() - 1));
  CArchive ar(&file, CArchive::load);
  try {
    pBar->SerializeState(ar);
  } catch (CArchiveException* e) {
    e->Delete();
    return false;
  }
  return true;
}

std::vector<DWORD> Values(const std::vector<BYTE>& bytes) {
  std::vector<DWORD> values(bytes.size() / 4);
  memcpy(values.data(), bytes.data(), values.size() * 4);
  return values;
}

std::vector<BYTE> Bytes(const std::vector<DWORD>& values) {
  std::vector<BYTE> bytes(values.size() * 4);
  memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

}  // namespace

TEST_F(DynamicBarTest, TheStateArchiveRoundTripsAndDamagedArchivesChangeNothing) {
  MakeFrame(false, false);
  // A floating, hidden bar with no menu resource: 0, 1, 0, 0.
  Command(DynBar::ID_FLOATING);
  Command(DynBar::ID_HIDE);
  const std::vector<BYTE> saved = Store(m_pBar);
  EXPECT_EQ((std::vector<DWORD>{0, 1, 0, 0}), Values(saved));

  // Loading it into a visible docked bar hides that bar at once.
  DynBar* pOther = NewBar(962, "other");
  m_pFrame->RecalcLayout();
  ASSERT_TRUE(pOther->IsVisible());
  ASSERT_TRUE(Load(pOther, saved));
  m_pFrame->RecalcLayout();
  bool bShown = true;
  EXPECT_EQ(DynBar::STATE_FLOATING, pOther->GetDynamicState(&bShown));
  EXPECT_FALSE(bShown);
  EXPECT_FALSE(pOther->IsVisible());
  EXPECT_TRUE(pOther->IsInFloatingFrame());
  EXPECT_EQ(saved, Store(pOther)) << "round trip";

  // Damaged archives: nothing changes.
  pOther->m_nDynamicState = DynBar::STATE_DOCKED;
  pOther->m_nVisibilityFlags = 0;
  pOther->m_nMdiMenuResourceID = 77;
  pOther->m_nMdiAccelTableFlag = 1;
  const std::vector<BYTE> before = Store(pOther);
  const std::vector<BYTE> good = Bytes({3, 0, 4242, 1});
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(Load(pOther, std::vector<BYTE>(good.begin(), good.begin() + n))) << n;
    EXPECT_EQ(before, Store(pOther)) << "truncated to " << n;
  }
  for (DWORD dwState : {4u, 5u, 0x80000000u, 0xFFFFFFFFu}) {
    EXPECT_FALSE(Load(pOther, Bytes({dwState, 0, 0, 0}))) << dwState;
    EXPECT_EQ(before, Store(pOther)) << "state " << dwState;
  }
  for (size_t i = 0; i < good.size(); ++i) {
    std::vector<BYTE> flipped = good;
    flipped[i] ^= 0xFF;
    pOther->m_nDynamicState = DynBar::STATE_DOCKED;
    if (Load(pOther, flipped)) {
      std::vector<DWORD> expected = Values(flipped);
      // Hiding an auto-hidden bar makes it a hidden docked bar.
      if (expected[0] == DWORD(DynBar::STATE_AUTO_HIDDEN) && (expected[1] & DynBar::VISIBILITY_HIDDEN) != 0)
        expected[0] = DynBar::STATE_DOCKED;
      EXPECT_EQ(expected, Values(Store(pOther))) << "byte " << i;
      EXPECT_LE(pOther->GetDynamicState(), DynBar::STATE_AUTO_HIDDEN);
    } else {
      EXPECT_LT(i, 4u) << "only the state can be refused";
      EXPECT_EQ(before, Store(pOther)) << "byte " << i;
    }
    pOther->m_nVisibilityFlags = 0;
    pOther->m_nMdiMenuResourceID = 77;
    pOther->m_nMdiAccelTableFlag = 1;
  }
  // A menu id without a resource loads; the document frame falls back to
  // the frame's own menu.
  EXPECT_TRUE(Load(pOther, Bytes({1, 0, 4242, 1})));
  EXPECT_EQ(4242u, pOther->m_nMdiMenuResourceID);
}

// Each state loaded into a bar in each place puts the bar where the state
// says: the state it reports is where it is.
TEST_F(DynamicBarTest, ALoadedStateTakesEffectWhereverTheBarWas) {
  enum Place { FLOATS, DOCKED, DOCUMENT, AUTO_HIDDEN, HIDDEN_DOCKED };
  struct Row {
    const char* name;
    UINT nStartCommand;  // 0: docked as made
    std::vector<DWORD> loaded;
    Place place;
    int nReported;
  } rows[] = {
      {"docked, floating loaded", 0, {0, 0, 0, 0}, FLOATS, DynBar::STATE_FLOATING},
      {"docked, docked loaded", 0, {1, 0, 0, 0}, DOCKED, DynBar::STATE_DOCKED},
      {"docked, document loaded", 0, {2, 0, 0, 0}, DOCUMENT, DynBar::STATE_DOCUMENT},
      {"docked, auto-hidden loaded", 0, {3, 0, 0, 0}, AUTO_HIDDEN, DynBar::STATE_AUTO_HIDDEN},
      {"floating, floating loaded", DynBar::ID_FLOATING, {0, 0, 0, 0}, FLOATS, DynBar::STATE_FLOATING},
      // A dockable bar may float: it docks again by a drag.
      {"floating, docked loaded", DynBar::ID_FLOATING, {1, 0, 0, 0}, FLOATS, DynBar::STATE_DOCKED},
      {"floating, document loaded", DynBar::ID_FLOATING, {2, 0, 0, 0}, DOCUMENT, DynBar::STATE_DOCUMENT},
      {"floating, auto-hidden loaded", DynBar::ID_FLOATING, {3, 0, 0, 0}, AUTO_HIDDEN,
       DynBar::STATE_AUTO_HIDDEN},
      {"document, floating loaded", DynBar::ID_TABBED_DOCUMENT, {0, 0, 0, 0}, FLOATS, DynBar::STATE_FLOATING},
      {"document, docked loaded", DynBar::ID_TABBED_DOCUMENT, {1, 0, 0, 0}, DOCKED, DynBar::STATE_DOCKED},
      {"document, document loaded", DynBar::ID_TABBED_DOCUMENT, {2, 0, 0, 0}, DOCUMENT, DynBar::STATE_DOCUMENT},
      {"document, auto-hidden loaded", DynBar::ID_TABBED_DOCUMENT, {3, 0, 0, 0}, AUTO_HIDDEN,
       DynBar::STATE_AUTO_HIDDEN},
      {"auto-hidden, floating loaded", DynBar::ID_AUTO_HIDE, {0, 0, 0, 0}, FLOATS, DynBar::STATE_FLOATING},
      {"auto-hidden, docked loaded", DynBar::ID_AUTO_HIDE, {1, 0, 0, 0}, DOCKED, DynBar::STATE_DOCKED},
      {"auto-hidden, document loaded", DynBar::ID_AUTO_HIDE, {2, 0, 0, 0}, DOCUMENT, DynBar::STATE_DOCUMENT},
      {"auto-hidden, auto-hidden loaded", DynBar::ID_AUTO_HIDE, {3, 0, 0, 0}, AUTO_HIDDEN,
       DynBar::STATE_AUTO_HIDDEN},
      // Hiding an auto-hidden bar makes it a hidden docked bar.
      {"auto-hidden, hidden auto-hidden loaded", DynBar::ID_AUTO_HIDE, {3, 1, 0, 0}, HIDDEN_DOCKED,
       DynBar::STATE_DOCKED},
      {"floating, hidden docked loaded", DynBar::ID_FLOATING, {1, 1, 0, 0}, HIDDEN_DOCKED, DynBar::STATE_DOCKED},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m_bRecordingBars = true;
    MakeFrame(false, true);
    RecordingBar* pBar = static_cast<RecordingBar*>(m_pBar);
    if (row.nStartCommand != 0) Command(row.nStartCommand);
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
    pBar->calls.clear();
    ASSERT_TRUE(Load(pBar, Bytes(row.loaded)));
    EXPECT_EQ(std::vector<bool>{false}, pBar->calls) << "the hook follows the load";
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
    bool bShown = false;
    EXPECT_EQ(row.nReported, pBar->GetDynamicState(&bShown));
    EXPECT_EQ(row.place != HIDDEN_DOCKED, bShown);
    const HWND hWndContentParent = ::GetParent(m_hWndEdit);
    switch (row.place) {
      case FLOATS:
        EXPECT_TRUE(pBar->IsInFloatingFrame());
        EXPECT_TRUE(pBar->IsVisible());
        EXPECT_FALSE(pBar->IsAutoHidden());
        EXPECT_EQ(pBar->m_hWnd, hWndContentParent);
        break;
      case DOCKED:
      case HIDDEN_DOCKED:
        if (row.nStartCommand != DynBar::ID_FLOATING) {
          EXPECT_FALSE(pBar->IsInFloatingFrame());
          EXPECT_EQ(m_pFrame, pBar->GetParentFrame());
        }
        EXPECT_EQ(row.place == DOCKED, pBar->IsVisible() != FALSE);
        EXPECT_FALSE(pBar->IsAutoHidden());
        EXPECT_EQ(pBar->m_hWnd, hWndContentParent);
        break;
      case DOCUMENT:
        EXPECT_FALSE(pBar->IsVisible());
        EXPECT_FALSE(pBar->IsAutoHidden());
        EXPECT_EQ(m_pContainer->m_hWnd, hWndContentParent);
        EXPECT_EQ(1, m_pContainer->GetPageCount());
        break;
      case AUTO_HIDDEN:
        EXPECT_TRUE(pBar->IsAutoHidden());
        EXPECT_FALSE(pBar->IsInFloatingFrame());
        EXPECT_EQ(m_pFrame, pBar->GetParentFrame());
        break;
    }
    if (row.place != DOCUMENT) {
      EXPECT_EQ(0, m_pContainer->GetPageCount());
    }
    // What it reports is what it saves, and saving calls the hook too.
    std::vector<DWORD> expected = row.loaded;
    expected[0] = DWORD(row.nReported);
    EXPECT_EQ(expected, Values(Store(pBar)));
    EXPECT_EQ((std::vector<bool>{false, true}), pBar->calls);
    TearDown();
    m_pFrame = NULL;
    m_pSite = NULL;
    m_pContainer = NULL;
    m_pBar = NULL;
    SetUp();
  }
}

// A bar without content cannot take the document state: the load is refused
// and the bar is left as it was.
TEST_F(DynamicBarTest, TheDocumentStateWithoutContentIsRefused) {
  MakeFrame(false, true);
  ::DestroyWindow(m_hWndEdit);
  m_pBar->m_hWndContent = NULL;
  const std::vector<BYTE> before = Store(m_pBar);
  EXPECT_FALSE(Load(m_pBar, Bytes({2, 0, 7, 1})));
  EXPECT_EQ(before, Store(m_pBar));
  EXPECT_TRUE(m_pBar->IsVisible());
}

// Documents -------------------------------------------------------------------------------

TEST_F(DynamicBarTest, ATabbedDocumentIsAPageOfTheFramesContainerWhoseCloseButtonReachesTheSite) {
  MakeFrame(false, true);
  ASSERT_EQ(CExtDynamicBarSite::DOC_MODE_TAB_PAGES, m_pSite->GetDocumentMode());
  EXPECT_EQ(m_pSite, CExtDynamicBarSite::FindSite(m_pBar->m_hWnd));
  EXPECT_EQ(m_pSite, CExtDynamicBarSite::FindForTabPageContainer(m_pContainer));
  m_pBar->m_strCaptionText = "Output";

  Command(DynBar::ID_TABBED_DOCUMENT);
  EXPECT_EQ(DynBar::STATE_DOCUMENT, m_pBar->GetDynamicState());
  ASSERT_EQ(1, m_pContainer->GetPageCount());
  EXPECT_EQ(m_hWndEdit, m_pContainer->GetPageHwnd(0));
  EXPECT_EQ(m_pContainer->m_hWnd, ::GetParent(m_hWndEdit));
  EXPECT_STREQ("Output", m_pContainer->GetTabStrip()->GetItem(0)->GetText());
  EXPECT_FALSE(m_pBar->IsVisible());
  EXPECT_FALSE(m_pBar->ShowsAutoHideTab());
  EXPECT_FALSE(m_pBar->ShowsContainerTab());
  EXPECT_EQ(0, m_pBar->GetStateFlags() & 0x40) << "not listed in the bars menu";
  {
    m_pFrame->UpdateWindow();
    testing_support::PumpMessages(50);
    const CRect rcFrame = WindowRect(m_pFrame->m_hWnd);
    testing_support::DibSurface surface(rcFrame.Width(), rcFrame.Height());
    testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
    surface.SavePng("dynamic-bar-tabbed-document.png");
  }

  // The container's close button hides the document's bar through the site.
  EXPECT_FALSE(m_pContainer->OnTabWndClickedButton(CExtTabWnd::HIT_CLOSE, false, 1, 0));
  bool bShown = true;
  EXPECT_EQ(DynBar::STATE_DOCUMENT, m_pBar->GetDynamicState(&bShown));
  EXPECT_FALSE(bShown);
  EXPECT_EQ(0, m_pContainer->GetPageCount());
  EXPECT_EQ(m_pBar->m_hWnd, ::GetParent(m_hWndEdit));
  EXPECT_TRUE(m_pContainer->OnTabWndClickedButton(CExtTabWnd::HIT_CLOSE, false, 1, 0))
      << "no page: not handled";

  Command(DynBar::ID_DOCKABLE);
  m_pFrame->RecalcLayout();
  EXPECT_EQ(DynBar::STATE_DOCKED, m_pBar->GetDynamicState());
  EXPECT_TRUE(m_pBar->IsVisible());
  EXPECT_NE(0, m_pBar->GetStateFlags() & 0x40);
}

TEST_F(DynamicBarTest, AnMdiDocumentIsAChildFrameAndClosingItGivesTheContentBack) {
  MakeFrame(true, false);
  ASSERT_EQ(CExtDynamicBarSite::DOC_MODE_MDI, m_pSite->GetDocumentMode());
  m_pBar->m_nMdiMenuResourceID = 4242;  // no such menu: the frame's own stays
  Command(DynBar::ID_MDI_DOCUMENT);
  EXPECT_EQ(DynBar::STATE_DOCUMENT, m_pBar->GetDynamicState());
  CWnd* pDocFrame = NULL;
  bool bMaximized = false;
  const HWND hWndActive = m_pSite->GetActiveMdiChild(&bMaximized, &pDocFrame);
  ASSERT_NE(nullptr, hWndActive);
  ASSERT_NE(nullptr, pDocFrame);
  EXPECT_TRUE(pDocFrame->IsKindOf(RUNTIME_CLASS(CExtDynamicMDIChildWnd)));
  EXPECT_TRUE(bMaximized) << "the first document opens maximised";
  EXPECT_EQ(hWndActive, ::GetParent(m_hWndEdit));
  EXPECT_FALSE(m_pBar->IsVisible());

  // Closing the document hides the bar; its content is kept.
  ::SendMessageA(hWndActive, WM_CLOSE, 0, 0);
  testing_support::PumpMessages(30);
  EXPECT_FALSE(::IsWindow(hWndActive));
  ASSERT_TRUE(::IsWindow(m_hWndEdit));
  EXPECT_EQ(m_pBar->m_hWnd, ::GetParent(m_hWndEdit));
  bool bShown = true;
  EXPECT_EQ(DynBar::STATE_DOCUMENT, m_pBar->GetDynamicState(&bShown));
  EXPECT_FALSE(bShown);

  // Back to a document, then docked again: the child frame goes.
  Command(DynBar::ID_MDI_DOCUMENT);
  const HWND hWndChild = ::GetParent(m_hWndEdit);
  ASSERT_NE(m_pBar->m_hWnd, hWndChild);
  Command(DynBar::ID_DOCKABLE);
  testing_support::PumpMessages(30);
  EXPECT_FALSE(::IsWindow(hWndChild));
  EXPECT_EQ(m_pBar->m_hWnd, ::GetParent(m_hWndEdit));
  EXPECT_TRUE(m_pBar->IsVisible());
}

// The top-level captions of a menu, as "&File|&Tools|..." (the items the
// client adds for a maximized document have none).
std::string Captions(HMENU hMenu) {
  std::string s;
  for (int i = 0; hMenu != NULL && i < ::GetMenuItemCount(hMenu); ++i) {
    char sz[64] = "";
    ::GetMenuStringA(hMenu, UINT(i), sz, sizeof sz, MF_BYPOSITION);
    if (sz[0] != '\0') s += (s.empty() ? "" : "|") + std::string(sz);
  }
  return s;
}

// The command of a table's first key, 0 for none.
UINT FirstKeyCommand(HACCEL hAccel) {
  ACCEL entry = {};
  return hAccel != NULL && ::CopyAcceleratorTableA(hAccel, &entry, 1) == 1 ? entry.cmd : 0;
}

TEST_F(DynamicBarTest, AnMdiDocumentShowsTheBarsMenuAndKeysOrTheFramesAndFreesWhatItLoaded) {
  MakeFrame(true, false, MAKEINTRESOURCEA(5400));
  ASSERT_TRUE(m_pFrame->LoadAccelTable(MAKEINTRESOURCEA(5400)));
  const HMENU hMenuDefault = m_pFrame->m_hMenuDefault;
  ASSERT_NE(static_cast<HMENU>(NULL), hMenuDefault);
  const std::string kFrame = "&File|&Window", kBar = "&File|&Tools|&Window";
  const struct {
    const char* name;
    UINT nMenuId, nAccelFlag;
    std::string captions;  // the frame's menu while the document is active
    UINT nKeyCommand;      // the document's keys: Ctrl+R runs this
  } cases[] = {
      {"no menu of the bar's own", 0, 0, kFrame, 5410},
      {"keys asked without a menu id", 0, 1, kFrame, 5410},
      {"a menu id with no such menu", 4242, 1, kFrame, 5410},
      {"the bar's menu, the frame's keys", 5401, 0, kBar, 5410},
      {"the bar's menu and keys", 5401, 1, kBar, 5411},
  };
  for (const auto& c : cases) {
    m_pBar->m_nMdiMenuResourceID = c.nMenuId;
    m_pBar->m_nMdiAccelTableFlag = c.nAccelFlag;
    Command(DynBar::ID_MDI_DOCUMENT);
    testing_support::PumpMessages(20);
    CWnd* pWnd = NULL;
    const HWND hWndDoc = m_pSite->GetActiveMdiChild(NULL, &pWnd);
    ASSERT_TRUE(hWndDoc != NULL && pWnd != NULL) << c.name;
    CMDIChildWnd* pDocFrame = static_cast<CMDIChildWnd*>(pWnd);
    const HMENU hMenuShown = ::GetMenu(m_pFrame->m_hWnd);
    EXPECT_EQ(c.captions, Captions(hMenuShown)) << c.name;
    EXPECT_EQ(hMenuShown, pDocFrame->m_hMenuShared) << c.name;
    EXPECT_EQ(c.nKeyCommand, FirstKeyCommand(pDocFrame->GetDefaultAccelerator())) << c.name;
    // Closed: the frame's menu again, and a menu loaded for the document
    // went with it.
    ::SendMessageA(hWndDoc, WM_CLOSE, 0, 0);
    testing_support::PumpMessages(20);
    EXPECT_FALSE(::IsWindow(hWndDoc)) << c.name;
    EXPECT_EQ(hMenuDefault, ::GetMenu(m_pFrame->m_hWnd)) << c.name;
    EXPECT_EQ(hMenuShown == hMenuDefault, ::IsMenu(hMenuShown) != FALSE) << c.name;
  }
}

TEST_F(DynamicBarTest, TheCaptionMenuButtonOpensTheStateMenuForARealClick) {
  MakeFrame(true, false);
  m_pFrame->RecalcLayout();
  testing_support::PumpMessages(30);
  CExtBarNcAreaButton* pMenuButton = NULL;
  for (INT_PTR i = 0; i < m_pBar->GetNcButtonCount(); ++i)
    if (m_pBar->GetNcButtonAt(i)->IsKindOf(RUNTIME_CLASS(CExtDynamicBarNcAreaButtonMenu)))
      pMenuButton = m_pBar->GetNcButtonAt(i);
  ASSERT_NE(nullptr, pMenuButton);
  ASSERT_TRUE(pMenuButton->IsDisplayed());
  EXPECT_FALSE(pMenuButton->QueryOption());
  CRect rcButton = pMenuButton->m_rc;
  rcButton.OffsetRect(WindowRect(m_pBar->m_hWnd).TopLeft());
  testing_support::input::Click(rcButton.CenterPoint());
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  CExtPopupMenuWnd* pTracked = CExtPopupMenuWnd::GetTrackedMenu();
  ASSERT_NE(nullptr, pTracked);
  std::vector<UINT> ids;
  for (const MenuItem& mi : Items(*pTracked)) ids.push_back(mi.nID);
  EXPECT_EQ((std::vector<UINT>{DynBar::ID_FLOATING, DynBar::ID_DOCKABLE, DynBar::ID_MDI_DOCUMENT,
                               DynBar::ID_AUTO_HIDE, DynBar::ID_HIDE}),
            ids);
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}

// The state menu opens under the button in the slider's caption, and the
// slider (not the hidden bar) takes the focus.
TEST_F(DynamicBarTest, TheMenuButtonOfAnAutoHiddenBarFocusesTheSliderShowingIt) {
  MakeFrame(true, false);  // a document mode: the state menu has items
  ASSERT_TRUE(m_pBar->SetDynamicState(DynBar::STATE_AUTO_HIDDEN, true));
  struct StepsPin {  // no slide: the slider stands where it ends at once
    int nOld = CExtControlBar::g_nAutoHideSlideSteps;
    ~StepsPin() { CExtControlBar::g_nAutoHideSlideSteps = nOld; }
  } steps;
  CExtControlBar::g_nAutoHideSlideSteps = 0;
  ASSERT_TRUE(m_pSlider->Activate(m_pBar, true, false, false));
  ASSERT_TRUE(WaitFor([&] {
    return CExtDynAutoHideSlider::FindShowingSlider(m_pBar) == m_pSlider.get();
  }));
  CExtBarNcAreaButton* pMenuButton = NULL;
  for (INT_PTR i = 0; i < m_pBar->GetNcButtonCount(); ++i)
    if (m_pBar->GetNcButtonAt(i)->IsKindOf(RUNTIME_CLASS(CExtDynamicBarNcAreaButtonMenu)))
      pMenuButton = m_pBar->GetNcButtonAt(i);
  ASSERT_NE(nullptr, pMenuButton);
  // The slider lays the bar's caption buttons out as it paints its caption.
  ASSERT_TRUE(WaitFor([&] { return !pMenuButton->m_rc.IsRectEmpty(); }));
  CRect rcButton = pMenuButton->m_rc;
  rcButton.OffsetRect(WindowRect(m_pSlider->m_hWnd).TopLeft());
  testing_support::input::MoveTo(rcButton.CenterPoint());
  ASSERT_TRUE(m_pSlider->IsShown());
  testing_support::input::Click(rcButton.CenterPoint());
  ASSERT_TRUE(WaitFor([] {
    return CExtPopupMenuWnd::IsMenuTracking() && CExtPopupMenuWnd::GetTrackedMenu() != NULL &&
           CExtPopupMenuWnd::GetTrackedMenu()->IsWindowVisible();
  }));
  const HWND hWndFocus = ::GetFocus();
  EXPECT_TRUE(hWndFocus == m_pSlider->m_hWnd || ::IsChild(m_pSlider->m_hWnd, hWndFocus))
      << "focus on " << hWndFocus << ", bar " << m_pBar->m_hWnd;
  const CRect rcMenu = WindowRect(CExtPopupMenuWnd::GetTrackedMenu()->m_hWnd);
  EXPECT_NEAR(rcButton.left - 1, rcMenu.left, 2) << "menu under the button";
  EXPECT_NEAR(rcButton.bottom + 1, rcMenu.top, 2);
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}

TEST_F(DynamicBarTest, DetachingABarTakesItOutOfItsStripOrContainerAndTellsTheSite) {
  MakeFrame(false, false);
  DynBar* pPage = NewBar(962, "page");
  ASSERT_TRUE(m_pBar->DockIntoTabbedContainer(pPage, -1, NULL, true));
  CExtDynTabControlBar* pContainer = pPage->GetTabbedContainer();
  ASSERT_NE(nullptr, pContainer);
  const HWND hWndPage = pPage->m_hWnd;
  m_pSite->DetachBar(pPage, false, false);
  EXPECT_FALSE(::IsWindow(hWndPage));
  ASSERT_TRUE(::IsWindow(m_pBar->m_hWnd)) << "the other page stays";
  CExtDynTabControlBar* pLeft = m_pBar->GetTabbedContainer();
  EXPECT_TRUE(pLeft == NULL || pLeft->GetBarTabIndex(pPage) < 0) << "no tab of the detached bar";
  ASSERT_FALSE(m_pSite->m_arrLeftBarIds.IsEmpty());
  EXPECT_EQ(962u, m_pSite->m_arrLeftBarIds[m_pSite->m_arrLeftBarIds.GetSize() - 1]);

  DynBar* pHidden = NewBar(963, "hidden");
  m_pFrame->RecalcLayout();
  ASSERT_TRUE(pHidden->SetDynamicState(DynBar::STATE_AUTO_HIDDEN, true));
  ASSERT_NE(nullptr, CExtDynAutoHideArea::FindBarTab(pHidden));
  const HWND hWndHidden = pHidden->m_hWnd;
  m_pSite->DetachBar(pHidden, false, false);
  EXPECT_FALSE(::IsWindow(hWndHidden));
  for (auto& pArea : m_areas) EXPECT_EQ(0, pArea->GetItemCount()) << "no tab left behind";
  EXPECT_EQ(963u, m_pSite->m_arrLeftBarIds[m_pSite->m_arrLeftBarIds.GetSize() - 1]);
}

// A document frame whose window could not be made deleted itself: the bar
// neither deletes it again nor reads it, and keeps its content.
TEST_F(DynamicBarTest, AnMdiDocumentFrameThatCouldNotBeMadeIsFreedOnceAndTheContentStays) {
  MakeFrame(true, false);
  ASSERT_EQ(CExtDynamicBarSite::DOC_MODE_MDI, m_pSite->GetDocumentMode());
  testing_support::ExpectFailedWindowsFreedOnce<CExtDynamicMDIChildWnd>(
      [&](const testing_support::RefuseWindowCreation&) {
        Command(DynBar::ID_MDI_DOCUMENT);
        EXPECT_EQ(m_pBar->m_hWnd, ::GetParent(m_hWndEdit));
        EXPECT_EQ(nullptr, m_pSite->GetActiveMdiChild());
      });
}
