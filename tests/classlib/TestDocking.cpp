// Control bars and docking: the frame's list of bars, delayed showing, the
// bars' part in the frame's layout, dock bars per side with their rows and
// placeholders, the status prompt, and the idle update of bars outside frames.
#include "classlib/CControlBar.h"
#include "classlib/CDialog.h"
#include "classlib/CDockBar.h"
#include "classlib/CFrameWnd.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

// A bar of a fixed size that counts its idle updates.
class CFixedBar : public CControlBar {
 public:
  explicit CFixedBar(CSize size = CSize(60, 20)) : m_size(size) {}
  CSize m_size;
  int m_nUpdates = 0;
  CFrameWnd* m_pLastTarget = NULL;

  BOOL Create(CWnd* pParent, UINT nID, DWORD dwBarStyle) {
    m_dwStyle = dwBarStyle;
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, m_size.cx, m_size.cy),
                        pParent, nID);
  }
  CSize CalcFixedLayout(BOOL, BOOL) override { return m_size; }
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) override {
    ++m_nUpdates;
    m_pLastTarget = pTarget;
  }
};

class DockingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  }
  void TearDown() override {
    if (::IsWindow(m_hWndFrame())) m_pFrame->DestroyWindow();
  }
  HWND m_hWndFrame() const { return m_pFrame->GetSafeHwnd(); }
  CRect ChildRect(HWND hWnd) const {
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(NULL, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
  }
  CFrameWnd* m_pFrame = NULL;
};

}  // namespace

TEST_F(DockingTest, FrameListsItsBarsFromCreationToDestruction) {
  CFixedBar a, b;
  ASSERT_TRUE(a.Create(m_pFrame, 0xE800, CBRS_TOP));
  ASSERT_TRUE(b.Create(m_pFrame, 0xE801, CBRS_BOTTOM));
  EXPECT_EQ(m_pFrame, a.m_pDockSite);
  EXPECT_EQ(2, m_pFrame->m_listControlBars.GetCount());
  EXPECT_EQ(&b, m_pFrame->GetControlBar(0xE801));
  EXPECT_EQ(NULL, m_pFrame->GetControlBar(0xE802));
  a.DestroyWindow();
  EXPECT_EQ(NULL, a.m_pDockSite);
  EXPECT_EQ(1, m_pFrame->m_listControlBars.GetCount());
  EXPECT_EQ(NULL, m_pFrame->GetControlBar(0xE800));
  b.DestroyWindow();
  EXPECT_EQ(0, m_pFrame->m_listControlBars.GetCount());
}

TEST_F(DockingTest, BarsTakeTheirSidesAndDelayedShowingWaitsForTheLayout) {
  CFixedBar top(CSize(0, 24)), left(CSize(30, 0));
  ASSERT_TRUE(top.Create(m_pFrame, 0xE800, CBRS_TOP));
  ASSERT_TRUE(left.Create(m_pFrame, 0xE802, CBRS_LEFT));
  CRect rcClient;
  m_pFrame->GetClientRect(&rcClient);
  m_pFrame->RecalcLayout();
  EXPECT_EQ(24, ChildRect(top.m_hWnd).Height());
  EXPECT_EQ(24, ChildRect(left.m_hWnd).top) << "the left bar starts below the top one";

  // A delayed hide: the bar already counts as hidden, the window still shows.
  m_pFrame->ShowControlBar(&top, FALSE, TRUE);
  EXPECT_FALSE(top.IsVisible());
  EXPECT_NE(0u, top.GetStyle() & WS_VISIBLE);
  EXPECT_TRUE((m_pFrame->m_nIdleFlags & CFrameWnd::idleLayout) != 0);
  // A query pass does not carry it out.
  CRect rcLeft(0, 0, 0, 0);
  m_pFrame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rcLeft, NULL, TRUE);
  EXPECT_EQ(0, rcLeft.top) << "the pending hide counts in the query";
  EXPECT_NE(0u, top.GetStyle() & WS_VISIBLE);
  // The frame's idle update lays out and the bar goes.
  m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  EXPECT_EQ(0u, top.GetStyle() & WS_VISIBLE);
  EXPECT_EQ(0, ChildRect(left.m_hWnd).top);

  // A delayed show that no layout carries out happens at the bar's idle update.
  top.DelayShow(TRUE);
  EXPECT_TRUE(top.IsVisible());
  EXPECT_EQ(0u, top.GetStyle() & WS_VISIBLE);
  top.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  EXPECT_NE(0u, top.GetStyle() & WS_VISIBLE);
  EXPECT_EQ(1, top.m_nUpdates) << "a visible bar updates its items";
  EXPECT_EQ(m_pFrame, top.m_pLastTarget);
  // Asking for what the window already is leaves nothing pending.
  top.DelayShow(TRUE);
  EXPECT_EQ(0u, top.m_nStateFlags & (CControlBar::delayShow | CControlBar::delayHide));
}

TEST_F(DockingTest, EnableDockingMakesOneDockBarPerSideAskedFor) {
  m_pFrame->EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT);
  CControlBar* pTop = m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP);
  ASSERT_NE(nullptr, pTop);
  EXPECT_TRUE(pTop->IsDockBar());
  EXPECT_NE(nullptr, m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_LEFT));
  EXPECT_EQ(nullptr, m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_RIGHT));
  EXPECT_EQ(nullptr, m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM));
  EXPECT_EQ(DWORD(CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM), pTop->m_dwStyle);
  EXPECT_EQ(RUNTIME_CLASS(CMiniDockFrameWnd), m_pFrame->m_pFloatingFrameClass);
  m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
  EXPECT_EQ(pTop, m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP)) << "a side keeps its dock bar";
  EXPECT_EQ(4, m_pFrame->m_listControlBars.GetCount());
}

TEST_F(DockingTest, DockBarRowsKeepSeparatorsAndPlaceholders) {
  m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
  CDockBar* pTop = static_cast<CDockBar*>(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
  CFixedBar a, b, c;
  ASSERT_TRUE(a.Create(m_pFrame, 101, CBRS_TOP));
  ASSERT_TRUE(b.Create(m_pFrame, 102, CBRS_TOP));
  ASSERT_TRUE(c.Create(m_pFrame, 103, CBRS_TOP));
  for (CFixedBar* p : {&a, &b}) {
    p->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(p);
  }
  auto Entries = [pTop]() {
    std::string s;
    for (INT_PTR i = 0; i < pTop->m_arrBars.GetSize(); ++i) {
      void* p = pTop->m_arrBars[i];
      if (p == NULL)
        s += "|";
      else if (CDockBar::IsPlaceholder(p))
        s += "#" + std::to_string(reinterpret_cast<UINT_PTR>(p));
      else
        s += "b" + std::to_string(::GetDlgCtrlID(static_cast<CControlBar*>(p)->m_hWnd));
    }
    return s;
  };
  EXPECT_EQ("|b101|b102|", Entries()) << "each bar docked without a place gets a new last row";
  EXPECT_EQ(pTop, a.m_pDockBar);
  EXPECT_EQ(pTop->m_hWnd, ::GetParent(a.m_hWnd));
  EXPECT_EQ(DWORD(CBRS_ALIGN_TOP | CBRS_BORDER_ANY), a.m_dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY));

  m_pFrame->RecalcLayout();
  // Into the first row, right of the bar there.
  CRect rcA;
  a.GetWindowRect(&rcA);
  CRect rcDrop(rcA.right + 5, rcA.top, rcA.right + 65, rcA.top + 20);
  m_pFrame->DockControlBar(&c, AFX_IDW_DOCKBAR_TOP, &rcDrop);
  EXPECT_EQ("|b101b103|b102|", Entries());

  // A bar that floats away leaves its id; an emptied row goes.
  EXPECT_TRUE(pTop->RemoveControlBar(&b, -1, 1));
  EXPECT_EQ("|b101b103|#102|", Entries());
  EXPECT_TRUE(pTop->RemovePlaceHolder(&b));
  EXPECT_EQ("|b101b103|", Entries());
  EXPECT_FALSE(pTop->RemovePlaceHolder(&b));
  EXPECT_TRUE(pTop->RemoveControlBar(&c));
  EXPECT_EQ("|b101|", Entries());
  EXPECT_FALSE(pTop->RemoveControlBar(&c)) << "a bar that is not there";
}

TEST_F(DockingTest, DockBarHeightIsTheSumOfItsRows) {
  m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
  CDockBar* pTop = static_cast<CDockBar*>(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
  m_pFrame->RecalcLayout();
  EXPECT_EQ(0, ChildRect(pTop->m_hWnd).Height()) << "an empty dock bar takes no room";
  CFixedBar a(CSize(100, 26)), b(CSize(100, 30));
  ASSERT_TRUE(a.Create(m_pFrame, 101, CBRS_TOP));
  ASSERT_TRUE(b.Create(m_pFrame, 102, CBRS_TOP));
  m_pFrame->DockControlBar(&a, AFX_IDW_DOCKBAR_TOP);
  m_pFrame->DockControlBar(&b, AFX_IDW_DOCKBAR_TOP);
  m_pFrame->RecalcLayout();
  EXPECT_EQ(56, ChildRect(pTop->m_hWnd).Height());
  EXPECT_EQ(0, ChildRect(a.m_hWnd).top);
  EXPECT_EQ(26, ChildRect(b.m_hWnd).top);
  CSize size = pTop->CalcFixedLayout(FALSE, TRUE);
  EXPECT_EQ(56, size.cy);
  EXPECT_EQ(101, size.cx) << "not stretched: the longest row and the bar's edge";
}

TEST_F(DockingTest, StatusPromptGoesToPaneZeroOfTheStatusBar) {
  HWND hWndStatus = ::CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                      m_hWndFrame(), (HMENU)(UINT_PTR)AFX_IDW_STATUS_BAR, NULL,
                                      NULL);
  ASSERT_NE(nullptr, hWndStatus);
  m_pFrame->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("Ready to go"));
  char szText[64] = {};
  ::SendMessageA(hWndStatus, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(szText));
  EXPECT_STREQ("Ready to go", szText);
  EXPECT_EQ(0, m_pFrame->SendMessage(WM_SETMESSAGESTRING, 7, 0)) << "the id shown before";
  EXPECT_EQ(7, m_pFrame->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("x")));
}

TEST_F(DockingTest, HelpHitTestAnswersTheBarsControlId) {
  CFixedBar bar;
  ASSERT_TRUE(bar.Create(m_pFrame, 0xE805, CBRS_TOP));
  EXPECT_EQ(LRESULT(HID_BASE_CONTROL + 0xE805), bar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(1, 1)));
}

namespace {
// Real mouse input from a thread timer, so that it also runs inside the
// nested loop of a drag.
struct TimedInput {
  static inline std::vector<std::function<void()>> s_steps;
  static inline size_t s_nNext = 0;
  UINT_PTR m_nTimer;
  explicit TimedInput(std::vector<std::function<void()>> steps) {
    s_steps = std::move(steps);
    s_nNext = 0;
    m_nTimer = ::SetTimer(NULL, 0, 60, &Proc);
  }
  ~TimedInput() { ::KillTimer(NULL, m_nTimer); }
  bool Done() const { return s_nNext >= s_steps.size(); }
  static void CALLBACK Proc(HWND, UINT, UINT_PTR, DWORD) {
    if (s_nNext < s_steps.size()) s_steps[s_nNext++]();
  }
  static void Mouse(POINT pt, DWORD dwFlags) {
    const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = (pt.x * 65535 + cx / 2) / (cx - 1);
    in.mi.dy = (pt.y * 65535 + cy / 2) / (cy - 1);
    in.mi.dwFlags = dwFlags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    ::SendInput(1, &in, sizeof in);
  }
  static void Key(WORD vk, bool bDown) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &in, sizeof in);
  }
};
}  // namespace

TEST_F(DockingTest, AFloatedBarLivesInAMiniFrameAroundItAndTogglesBack) {
  m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
  m_pFrame->ShowWindow(SW_SHOW);
  CFixedBar bar(CSize(190, 30));  // wider than a captioned window's least width
  ASSERT_TRUE(bar.Create(m_pFrame, 0xE805, CBRS_TOP));
  bar.EnableDocking(CBRS_ALIGN_ANY);
  m_pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
  m_pFrame->RecalcLayout();
  CControlBar* pLeft = m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_LEFT);
  ASSERT_EQ(pLeft, bar.m_pDockBar);

  m_pFrame->FloatControlBar(&bar, CPoint(120, 90));
  CFrameWnd* pParentFrame = bar.GetParentFrame();
  ASSERT_TRUE(pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)));
  CMiniDockFrameWnd* pMini = static_cast<CMiniDockFrameWnd*>(pParentFrame);
  const HWND hWndMini = pMini->m_hWnd;
  EXPECT_EQ(pMini->m_wndDockBar.m_hWnd, ::GetWindow(hWndMini, GW_CHILD)) << "dock bar first";
  EXPECT_EQ(&pMini->m_wndDockBar, bar.m_pDockBar);
  EXPECT_EQ(m_pFrame, bar.m_pDockSite) << "the bar stays the frame's";
  EXPECT_EQ(m_hWndFrame(), ::GetWindow(hWndMini, GW_OWNER));
  EXPECT_EQ(DWORD(MFS_MOVEFRAME | FWS_SNAPTOBARS),
            pMini->GetStyle() & (MFS_MOVEFRAME | FWS_SNAPTOBARS));
  CRect rcMini, rcClient;
  pMini->GetWindowRect(&rcMini);
  pMini->GetClientRect(&rcClient);
  EXPECT_EQ(CPoint(120, 90), rcMini.TopLeft());
  EXPECT_EQ(CSize(190, 30), rcClient.Size()) << "the frame snaps to its bar";
  EXPECT_EQ(UINT(AFX_IDW_DOCKBAR_LEFT), bar.m_pDockContext->m_uMRUDockID);
  EXPECT_TRUE(::IsWindowVisible(hWndMini));

  // A caption drag moves the frame with the pointer; Esc puts it back.
  const int c = ::GetSystemMetrics(SM_CYSMCAPTION);
  const CPoint ptPress(rcMini.left + 20, rcMini.top + ::GetSystemMetrics(SM_CYFRAME) + c / 2);
  ASSERT_EQ(HTCAPTION, ::SendMessageA(hWndMini, WM_NCHITTEST, 0, MAKELPARAM(ptPress.x, ptPress.y)));
  CRect rcDuring;
  {
    TimedInput input({
        [&] { TimedInput::Mouse(ptPress, 0); },
        [&] { TimedInput::Mouse(ptPress, MOUSEEVENTF_LEFTDOWN); },
        [&] { TimedInput::Mouse(CPoint(ptPress.x + 30, ptPress.y + 20), 0); },
        [&] { ::GetWindowRect(hWndMini, &rcDuring); TimedInput::Key(VK_ESCAPE, true); },
        [&] { TimedInput::Key(VK_ESCAPE, false); TimedInput::Mouse(ptPress, MOUSEEVENTF_LEFTUP); },
    });
    ASSERT_TRUE(testing_support::WaitFor([&] { return input.Done(); }));
    testing_support::PumpMessages(100);
  }
  EXPECT_EQ(CPoint(150, 110), rcDuring.TopLeft()) << "followed the pointer";
  CRect rcAfter;
  ::GetWindowRect(hWndMini, &rcAfter);
  EXPECT_EQ(rcMini.TopLeft(), rcAfter.TopLeft()) << "Esc put it back";
  EXPECT_EQ(NULL, ::GetCapture());

  bar.m_pDockContext->ToggleDocking();
  EXPECT_EQ(pLeft, bar.m_pDockBar) << "docked where it was";
  EXPECT_FALSE(::IsWindow(hWndMini)) << "the emptied floating frame goes";

  bar.m_pDockContext->ToggleDocking();
  pParentFrame = bar.GetParentFrame();
  ASSERT_TRUE(pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)));
  pParentFrame->GetWindowRect(&rcMini);
  EXPECT_EQ(CPoint(120, 90), rcMini.TopLeft()) << "floats where it floated";

  // Closing the floating frame hides its bar and the frame, and keeps both.
  pParentFrame->SendMessage(WM_CLOSE);
  EXPECT_TRUE(::IsWindow(pParentFrame->m_hWnd));
  EXPECT_FALSE(bar.IsWindowVisible());
  EXPECT_FALSE(pParentFrame->IsWindowVisible());
}

namespace {
// A bar of six 50 x 60 cells that wraps them to the length it is offered (a
// width gives the columns, a height the rows) and keeps a committed layout
// for the floating frame's later queries.
class CWrappingBar : public CControlBar {
 public:
  int m_nColumns = 6;
  BOOL Create(CWnd* pParent, UINT nID) {
    m_dwStyle = CBRS_TOP | CBRS_SIZE_DYNAMIC;
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 60), pParent, nID);
  }
  static CSize SizeFor(int nColumns) {
    nColumns = std::max(1, std::min(6, nColumns));
    return CSize(nColumns * 50, (6 + nColumns - 1) / nColumns * 60);
  }
  CSize CalcFixedLayout(BOOL, BOOL) override { return SizeFor(m_nColumns); }
  void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override {
    if (nLength < 0) return SizeFor(m_nColumns);
    int nColumns = nLength / 50;
    if ((dwMode & LM_LENGTHY) != 0) {
      const int nRows = std::max(1, nLength / 60);
      nColumns = (6 + nRows - 1) / nRows;
    }
    nColumns = std::max(1, std::min(6, nColumns));
    if ((dwMode & LM_COMMIT) != 0) m_nColumns = nColumns;
    return SizeFor(nColumns);
  }
};
}  // namespace

TEST_F(DockingTest, ABorderDragOnAFloatingFrameWrapsTheBarAndEscPutsItBack) {
  m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
  m_pFrame->ShowWindow(SW_SHOW);
  CWrappingBar bar;
  ASSERT_TRUE(bar.Create(m_pFrame, 0xE806));
  bar.EnableDocking(CBRS_ALIGN_ANY);
  m_pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
  m_pFrame->FloatControlBar(&bar, CPoint(150, 120));
  CFrameWnd* pParentFrame = bar.GetParentFrame();
  ASSERT_TRUE(pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)));
  const HWND hWndMini = pParentFrame->m_hWnd;
  auto windowRect = [&] {
    CRect rc;
    ::GetWindowRect(hWndMini, &rc);
    return rc;
  };
  auto clientSize = [&] {
    CRect rc;
    ::GetClientRect(hWndMini, &rc);
    return rc.Size();
  };
  ASSERT_EQ(CSize(300, 60), clientSize());
  const CRect rcStart = windowRect();

  // The right border 110 pixels in: three columns, the left border stays.
  const CPoint ptRight(rcStart.right - 2, rcStart.CenterPoint().y);
  ASSERT_EQ(HTRIGHT, ::SendMessageA(hWndMini, WM_NCHITTEST, 0, MAKELPARAM(ptRight.x, ptRight.y)));
  {
    const CPoint ptTo(ptRight.x - 110, ptRight.y);
    TimedInput input({
        [&] { TimedInput::Mouse(ptRight, 0); },
        [&] { TimedInput::Mouse(ptRight, MOUSEEVENTF_LEFTDOWN); },
        [&] { TimedInput::Mouse(ptTo, 0); },
        [&] { TimedInput::Mouse(ptTo, MOUSEEVENTF_LEFTUP); },
    });
    ASSERT_TRUE(testing_support::WaitFor([&] { return input.Done() && ::GetCapture() == NULL; }));
  }
  EXPECT_EQ(3, bar.m_nColumns);
  EXPECT_EQ(CSize(150, 120), clientSize()) << "the frame fits round the wrapped bar";
  const CRect rcWrapped = windowRect();
  EXPECT_EQ(rcStart.TopLeft(), rcWrapped.TopLeft());

  // The left border 60 pixels out: four columns with the right border in
  // place while it runs; Esc puts the three columns back.
  const CPoint ptLeft(rcWrapped.left + 1, rcWrapped.CenterPoint().y);
  ASSERT_EQ(HTLEFT, ::SendMessageA(hWndMini, WM_NCHITTEST, 0, MAKELPARAM(ptLeft.x, ptLeft.y)));
  CRect rcDuring;
  int nColumnsDuring = 0;
  {
    const CPoint ptTo(ptLeft.x - 60, ptLeft.y);
    TimedInput input({
        [&] { TimedInput::Mouse(ptLeft, 0); },
        [&] { TimedInput::Mouse(ptLeft, MOUSEEVENTF_LEFTDOWN); },
        [&] { TimedInput::Mouse(ptTo, 0); },
        [&] {
          rcDuring = windowRect();
          nColumnsDuring = bar.m_nColumns;
          TimedInput::Key(VK_ESCAPE, true);
        },
        [&] { TimedInput::Key(VK_ESCAPE, false); TimedInput::Mouse(ptTo, MOUSEEVENTF_LEFTUP); },
    });
    ASSERT_TRUE(testing_support::WaitFor([&] { return input.Done() && ::GetCapture() == NULL; }));
    testing_support::PumpMessages(50);
  }
  EXPECT_EQ(4, nColumnsDuring);
  EXPECT_EQ(rcWrapped.right, rcDuring.right) << "the right border stays";
  EXPECT_EQ(rcWrapped.Width() + 50, rcDuring.Width());
  EXPECT_EQ(3, bar.m_nColumns) << "Esc";
  EXPECT_EQ(rcWrapped, windowRect());
}

namespace {

const UINT kUpdateCommand = 0x7A10;

// A dialog whose update handler for the command counts its calls and
// enables the item as told.
class CUpdateDialog : public CDialog {
 public:
  CUpdateDialog() : CDialog(3001, NULL) {}
  int m_nUpdates = 0;
  BOOL m_bEnable = FALSE;

 protected:
  void OnUpdateCommand(CCmdUI* pCmdUI) {
    ++m_nUpdates;
    pCmdUI->Enable(m_bEnable);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CUpdateDialog, CDialog)
  ON_UPDATE_COMMAND_UI(kUpdateCommand, OnUpdateCommand)
END_MESSAGE_MAP()

// One item's state as its update leaves it.
class CItemCmdUI : public CCmdUI {
 public:
  int m_nEnabled = -1;
  void Enable(BOOL bOn) override {
    m_nEnabled = bOn ? 1 : 0;
    m_bEnableChanged = TRUE;
  }
};

// A bar of one item that updates it through the target it is given.
class CItemBar : public CControlBar {
 public:
  CItemCmdUI m_item;
  CFrameWnd* m_pLastTarget = NULL;
  BOOL Create(CWnd* pParent) {
    m_dwStyle = CBRS_TOP;
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 20), pParent, 0xE810);
  }
  CSize CalcFixedLayout(BOOL, BOOL) override { return CSize(60, 20); }
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override {
    m_pLastTarget = pTarget;
    m_item.m_nID = kUpdateCommand;
    m_item.DoUpdate(pTarget, bDisableIfNoHndler);
  }
};

}  // namespace

// Outside any frame the bar's owner, else its parent, runs the handlers.
TEST(ControlBarIdleUpdate, ABarInADialogUpdatesThroughItsOwnerOrParent) {
  const struct {
    const char* name;
    bool bOtherOwner;
    BOOL bEnable;
  } kCases[] = {{"parent dialog", false, TRUE}, {"parent dialog", false, FALSE}, {"owner dialog", true, TRUE}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::string(k.name) + (k.bEnable ? " enabling" : " disabling"));
    CUpdateDialog parent, owner;
    ASSERT_TRUE(parent.Create(3001, NULL));
    ASSERT_TRUE(owner.Create(3001, NULL));
    parent.m_bEnable = owner.m_bEnable = k.bEnable;
    CItemBar bar;
    ASSERT_TRUE(bar.Create(&parent));
    EXPECT_EQ(nullptr, bar.GetParentFrame());
    if (k.bOtherOwner) bar.SetOwner(&owner);
    CUpdateDialog& target = k.bOtherOwner ? owner : parent;
    // The idle pass reaches the bar as a descendant of the dialog.
    parent.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    EXPECT_EQ(1, target.m_nUpdates);
    EXPECT_EQ(0, (k.bOtherOwner ? parent : owner).m_nUpdates);
    EXPECT_EQ(static_cast<CWnd*>(&target), reinterpret_cast<CWnd*>(bar.m_pLastTarget));
    EXPECT_EQ(k.bEnable ? 1 : 0, bar.m_item.m_nEnabled);
    bar.DestroyWindow();
    owner.DestroyWindow();
    parent.DestroyWindow();
  }
}
