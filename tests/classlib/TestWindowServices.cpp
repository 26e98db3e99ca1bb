// Window services besides dispatch: the thread's record of the message
// being handled, styles, window classes, menu command UI and tool tips.
#include "classlib/CMenu.h"
#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

const UINT WM_OUTER = WM_APP + 80;
const UINT WM_INNER = WM_APP + 81;

// Records the thread's last sent message before and after a nested send.
class CNestingWnd : public CWnd {
 public:
  std::vector<UINT> m_seen;

 protected:
  LRESULT OnOuter(WPARAM, LPARAM) {
    m_seen.push_back(GetCurrentMessage()->message);
    SendMessage(WM_INNER, 5, 6);
    // The inner dispatch restored the record of this message.
    const MSG& last = AfxGetThreadState()->m_lastSentMsg;
    m_seen.push_back(last.message);
    m_seen.push_back((UINT)last.wParam);
    return 0;
  }
  LRESULT OnInner(WPARAM, LPARAM) {
    m_seen.push_back(AfxGetThreadState()->m_lastSentMsg.message);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CNestingWnd, CWnd)
  ON_MESSAGE(WM_OUTER, OnOuter)
  ON_MESSAGE(WM_INNER, OnInner)
END_MESSAGE_MAP()

TEST(WindowServices, LastSentMessageFollowsNestedDispatch) {
  CNestingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, NULL, "", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
  wnd.SendMessage(WM_OUTER, 3, 4);
  EXPECT_EQ(wnd.m_seen, (std::vector<UINT>{WM_OUTER, WM_INNER, WM_OUTER, 3}));
  wnd.DestroyWindow();
}

TEST(WindowServices, ModifyStyleReportsChangesAndUpdatesTheFrame) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, 0, 0, 120, 80, NULL, NULL));
  struct Case {
    DWORD dwRemove, dwAdd;
    UINT nFlags;
    BOOL bChanged;
    DWORD dwExpectedBits;  // within WS_BORDER | WS_DLGFRAME
  };
  const Case cases[] = {
      {0, WS_BORDER, SWP_FRAMECHANGED, TRUE, WS_BORDER},
      {0, WS_BORDER, 0, FALSE, WS_BORDER},  // already there
      {WS_BORDER, WS_DLGFRAME, SWP_FRAMECHANGED, TRUE, WS_DLGFRAME},
      {WS_DLGFRAME, 0, 0, TRUE, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wnd.ModifyStyle(c.dwRemove, c.dwAdd, c.nFlags), c.bChanged);
    EXPECT_EQ(wnd.GetStyle() & (WS_BORDER | WS_DLGFRAME), c.dwExpectedBits);
  }
  // With SWP_FRAMECHANGED the client area follows the new frame at once.
  wnd.ModifyStyle(0, WS_THICKFRAME, SWP_FRAMECHANGED);
  CRect rcClient, rcWindow;
  wnd.GetClientRect(&rcClient);
  wnd.GetWindowRect(&rcWindow);
  EXPECT_LT(rcClient.Width(), rcWindow.Width());
  EXPECT_TRUE(wnd.ModifyStyleEx(0, WS_EX_TOOLWINDOW));
  EXPECT_TRUE(wnd.GetExStyle() & WS_EX_TOOLWINDOW);
  wnd.DestroyWindow();
}

TEST(WindowServices, RegisteredClassNamesFollowTheAttributes) {
  HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
  std::string a1 = AfxRegisterWndClass(CS_DBLCLKS, hArrow);
  std::string a2 = AfxRegisterWndClass(CS_DBLCLKS, hArrow);
  std::string b = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW, hArrow);
  std::string c = AfxRegisterWndClass(CS_DBLCLKS, NULL, (HBRUSH)(COLOR_WINDOW + 1));
  EXPECT_EQ(a1, a2);
  EXPECT_NE(a1, b);
  EXPECT_NE(a1, c);
  WNDCLASSA wc = {};
  ASSERT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), b.c_str(), &wc));
  EXPECT_EQ(wc.style, (UINT)(CS_DBLCLKS | CS_HREDRAW));
  EXPECT_EQ(wc.hCursor, hArrow);
}

// Menu command UI ----------------------------------------------------------------

class CMenuTarget : public CCmdTarget {
 protected:
  void OnUpdateFirst(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
    pCmdUI->SetText("Renamed");
  }
  void OnUpdateSecond(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
  void OnThird() {}
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMenuTarget, CCmdTarget)
  ON_UPDATE_COMMAND_UI(901, OnUpdateFirst)
  ON_UPDATE_COMMAND_UI(902, OnUpdateSecond)
  ON_COMMAND(903, OnThird)
END_MESSAGE_MAP()

TEST(WindowServices, CommandUiSetsMenuItemState) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 901, "First");
  menu.AppendMenu(MF_STRING, 902, "Second");
  menu.AppendMenu(MF_STRING, 903, "Third");
  menu.AppendMenu(MF_STRING, 904, "Fourth");
  CMenuTarget target;
  CCmdUI state;
  state.m_pMenu = &menu;
  state.m_nIndexMax = 4;
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
    state.m_nID = ::GetMenuItemID(menu.m_hMenu, (int)state.m_nIndex);
    state.DoUpdate(&target, TRUE);
  }
  struct Case {
    UINT nPos;
    UINT nState;  // MF_GRAYED | MF_CHECKED bits
    const char* text;
  };
  const Case cases[] = {
      {0, MF_GRAYED, "Renamed"},  // disabled by its handler, text replaced
      {1, MF_CHECKED, "Second"},
      {2, 0, "Third"},            // a command handler and no update: enabled
      {3, MF_GRAYED, "Fourth"},   // no handler at all: disabled
  };
  for (const Case& c : cases) {
    UINT nState = ::GetMenuState(menu.m_hMenu, c.nPos, MF_BYPOSITION);
    EXPECT_EQ(nState & (MF_GRAYED | MF_CHECKED), c.nState) << c.nPos;
    char szText[32] = "";
    ::GetMenuStringA(menu.m_hMenu, c.nPos, szText, sizeof(szText), MF_BYPOSITION);
    EXPECT_STREQ(szText, c.text);
  }
}

// Tool tips ---------------------------------------------------------------------

// The tool is the left half of the window; its text is allocated here and
// released by the layer.
class CTipWnd : public CWnd {
 public:
  int m_nHits = 0;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override {
    const_cast<CTipWnd*>(this)->m_nHits++;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (point.x >= rcClient.Width() / 2)
      return -1;
    pTI->hwnd = m_hWnd;
    pTI->uId = 1;
    pTI->rect = CRect(0, 0, rcClient.Width() / 2, rcClient.Height());
    pTI->lpszText = static_cast<LPSTR>(std::malloc(16));
    std::strcpy(pTI->lpszText, "Left half");
    return 1;
  }
};

TEST(WindowServices, ToolTipsAskTheWindowForTheToolUnderTheMouse) {
  CTipWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, 200, 200, 200, 100, NULL, NULL));
  wnd.EnableToolTips(TRUE);
  testing_support::input::MoveTo({220, 250});
  MSG msg = {wnd.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(20, 50), ::GetTickCount(), {220, 250}};
  EXPECT_FALSE(wnd.PreTranslateMessage(&msg));
  EXPECT_GE(wnd.m_nHits, 1);
  HWND hWndTip = AfxGetThreadState()->m_hWndToolTip;
  ASSERT_NE(hWndTip, (HWND)NULL);
  ASSERT_EQ(::SendMessageA(hWndTip, TTM_GETTOOLCOUNT, 0, 0), 1);
  char szText[80] = "";
  TOOLINFOA ti = {};
  ti.cbSize = sizeof(ti);
  ti.lpszText = szText;
  ASSERT_TRUE(::SendMessageA(hWndTip, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&ti)));
  EXPECT_STREQ(szText, "Left half");
  // Off the tool: the tool goes; cancelling leaves nothing behind.
  testing_support::input::MoveTo({380, 250});
  msg.pt = {380, 250};
  wnd.PreTranslateMessage(&msg);
  EXPECT_EQ(::SendMessageA(hWndTip, TTM_GETTOOLCOUNT, 0, 0), 0);
  CWnd::CancelToolTips();
  wnd.DestroyWindow();
}

// Relatives and messages to descendants --------------------------------------------

class CCountingWnd : public CWnd {
 public:
  int m_nPings = 0;

 protected:
  LRESULT OnPing(WPARAM, LPARAM) {
    m_nPings++;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CCountingWnd, CWnd)
  ON_MESSAGE(WM_APP + 90, OnPing)
END_MESSAGE_MAP()

TEST(WindowServices, RelativesAndMessagesToDescendants) {
  CCountingWnd top, child, grandchild;
  ASSERT_TRUE(top.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, 10, 10, 200, 200, NULL, NULL));
  ASSERT_TRUE(child.CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 150), &top, 7));
  ASSERT_TRUE(grandchild.CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, CRect(5, 5, 50, 50), &child, 8));
  // A child window without an object of its own.
  HWND hWndForeign = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 60, 60, 20, 20,
                                       child.m_hWnd, (HMENU)9, NULL, NULL);
  ASSERT_NE(hWndForeign, (HWND)NULL);

  EXPECT_EQ(grandchild.GetTopLevelParent(), &top);
  EXPECT_EQ(grandchild.GetParentOwner(), &top);
  // An owned popup's child: the top-level parent goes on through the owner,
  // the nearest parent or owner that is not a child stops at the popup.
  CWnd popup, popupChild;
  ASSERT_TRUE(popup.CreateEx(0, NULL, "", WS_POPUP, 20, 20, 50, 50, top.m_hWnd, NULL));
  ASSERT_TRUE(popupChild.CreateEx(0, NULL, "", WS_CHILD, CRect(0, 0, 10, 10), &popup, 1));
  EXPECT_EQ(popupChild.GetTopLevelParent(), &top);
  EXPECT_EQ(popupChild.GetParentOwner(), &popup);
  EXPECT_EQ(popup.GetTopLevelParent(), &top);
  popup.DestroyWindow();
  EXPECT_EQ(grandchild.GetParent(), &child);
  EXPECT_EQ(grandchild.GetOwner(), &child);
  grandchild.SetOwner(&top);
  EXPECT_EQ(grandchild.GetOwner(), &top);
  EXPECT_EQ(child.GetDlgItem(8), &grandchild);
  EXPECT_EQ(grandchild.GetDlgCtrlID(), 8);
  EXPECT_EQ(child.ChildWindowFromPoint(CPoint(6, 6)), &grandchild);
  EXPECT_EQ(top.GetDlgItem(8), nullptr);  // not a direct child

  struct Case {
    BOOL bDeep, bOnlyPerm;
    int nChild, nGrandchild;
  };
  const Case cases[] = {{FALSE, FALSE, 1, 0}, {TRUE, FALSE, 1, 1}, {TRUE, TRUE, 1, 1}};
  for (const Case& c : cases) {
    child.m_nPings = grandchild.m_nPings = 0;
    top.SendMessageToDescendants(WM_APP + 90, 0, 0, c.bDeep, c.bOnlyPerm);
    EXPECT_EQ(child.m_nPings, c.nChild) << c.bDeep << c.bOnlyPerm;
    EXPECT_EQ(grandchild.m_nPings, c.nGrandchild) << c.bDeep << c.bOnlyPerm;
  }
  EXPECT_EQ(top.m_nPings, 0);  // never to the window itself
  top.DestroyWindow();
  EXPECT_EQ(child.m_hWnd, (HWND)NULL);
  EXPECT_EQ(grandchild.m_hWnd, (HWND)NULL);
}

}  // namespace
