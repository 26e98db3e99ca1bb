// Frame windows: the bar layout around the pane, the delayed layout of idle
// time, self-deletion, and MDI frames with their children made, activated
// and closed through the MDI client.
#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

// A bar that takes a band of its thickness from one side of the remaining
// rectangle, as control bars answer the frame's layout message.
class CSideBar : public CWnd {
 public:
  enum Side { kTop, kBottom };
  CSideBar(Side side, int nThickness) : m_side(side), m_nThickness(nThickness) {}
  Side m_side;
  int m_nThickness;

 protected:
  LRESULT OnSizeParent(WPARAM, LPARAM lParam) {
    AFX_SIZEPARENTPARAMS* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    CRect rc(pLayout->rect);
    if (m_side == kTop) {
      rc.bottom = rc.top + m_nThickness;
      pLayout->rect.top += m_nThickness;
    } else {
      rc.top = rc.bottom - m_nThickness;
      pLayout->rect.bottom -= m_nThickness;
    }
    pLayout->sizeTotal.cy += m_nThickness;
    if (pLayout->hDWP != NULL)
      AfxRepositionWindow(pLayout, m_hWnd, &rc);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSideBar, CWnd)
  ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

// Frames delete themselves; these say so.
template <class TFrame>
class CCountedFrame : public TFrame {
 public:
  explicit CCountedFrame(int* pnDeleted) : m_pnDeleted(pnDeleted) {}
  ~CCountedFrame() override { ++*m_pnDeleted; }

 private:
  int* m_pnDeleted;
};

CRect ChildRect(CWnd& parent, HWND hWndChild) {
  CRect rc;
  ::GetWindowRect(hWndChild, &rc);
  parent.ScreenToClient(&rc);
  return rc;
}

}  // namespace

TEST(FrameWndTest, BarsTakeTheirSidesAndThePaneTheRestNowOrAtIdleTime) {
  int nDeleted = 0;
  CFrameWnd* pFrame = new CCountedFrame<CFrameWnd>(&nDeleted);
  ASSERT_TRUE(pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 240)));
  CSideBar top(CSideBar::kTop, 20), bottom(CSideBar::kBottom, 30);
  CWnd pane;
  ASSERT_TRUE(top.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), pFrame, 100));
  ASSERT_TRUE(bottom.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), pFrame, 101));
  ASSERT_TRUE(pane.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), pFrame,
                          AFX_IDW_PANE_FIRST));

  pFrame->RecalcLayout();
  CRect rcClient;
  pFrame->GetClientRect(&rcClient);
  EXPECT_EQ(CRect(0, 0, rcClient.right, 20), ChildRect(*pFrame, top.m_hWnd));
  EXPECT_EQ(CRect(0, rcClient.bottom - 30, rcClient.right, rcClient.bottom),
            ChildRect(*pFrame, bottom.m_hWnd));
  EXPECT_EQ(CRect(0, 20, rcClient.right, rcClient.bottom - 30), ChildRect(*pFrame, pane.m_hWnd));

  // Sizing the frame lays it out again; the border leaves space around the pane.
  pFrame->m_rectBorder = CRect(3, 0, 5, 0);
  pFrame->SetWindowPos(NULL, 0, 0, 360, 260, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  pFrame->GetClientRect(&rcClient);
  EXPECT_EQ(CRect(3, 20, rcClient.right - 5, rcClient.bottom - 30),
            ChildRect(*pFrame, pane.m_hWnd));

  // A delayed layout waits for the idle command update.
  top.m_nThickness = 45;
  pFrame->DelayRecalcLayout();
  EXPECT_EQ(20, ChildRect(*pFrame, pane.m_hWnd).top);
  EXPECT_NE(0u, pFrame->m_nIdleFlags & CFrameWnd::idleLayout);
  pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  EXPECT_EQ(45, ChildRect(*pFrame, pane.m_hWnd).top);
  EXPECT_EQ(0u, pFrame->m_nIdleFlags & CFrameWnd::idleLayout);

  // Closing destroys the window and deletes the frame object.
  pFrame->SendMessage(WM_CLOSE);
  EXPECT_EQ(1, nDeleted);
}

TEST(FrameWndTest, MdiChildrenLiveInTheClientWithTheirDocuments) {
  int nFramesDeleted = 0, nChildrenDeleted = 0;
  CMDIFrameWnd* pFrame = new CCountedFrame<CMDIFrameWnd>(&nFramesDeleted);
  ASSERT_TRUE(pFrame->Create(NULL, "MDI", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(0, 0, 420, 320)));
  ASSERT_NE(nullptr, pFrame->m_hWndMDIClient);
  EXPECT_EQ(AFX_IDW_PANE_FIRST, ::GetDlgCtrlID(pFrame->m_hWndMDIClient));
  EXPECT_EQ(nullptr, pFrame->MDIGetActive());
  EXPECT_EQ(pFrame, pFrame->GetActiveFrame());

  // The client is the pane: bars take their part of the frame first.
  CSideBar bar(CSideBar::kTop, 25);
  ASSERT_TRUE(bar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), pFrame, 100));
  pFrame->RecalcLayout();
  EXPECT_EQ(25, ChildRect(*pFrame, pFrame->m_hWndMDIClient).top);

  CDocument docs[3];
  CMDIChildWnd* pChildren[3];
  const char* const kTitles[3] = {"one", "two", "three"};
  for (int i = 0; i < 3; ++i) {
    docs[i].SetTitle(kTitles[i]);
    CCreateContext context;
    context.m_pCurrentDoc = &docs[i];
    pChildren[i] = new CCountedFrame<CMDIChildWnd>(&nChildrenDeleted);
    ASSERT_TRUE(pChildren[i]->Create(NULL, kTitles[i], WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                     CFrameWnd::rectDefault, pFrame, &context));
    EXPECT_EQ(pFrame->m_hWndMDIClient, ::GetParent(pChildren[i]->m_hWnd));
    EXPECT_EQ(pFrame, pChildren[i]->GetMDIFrame());
    EXPECT_EQ(&docs[i], pChildren[i]->GetActiveDocument());
  }
  EXPECT_EQ(pChildren[2], pFrame->MDIGetActive()) << "a new child is the active one";

  pFrame->MDIActivate(pChildren[0]);
  EXPECT_EQ(pChildren[0], pFrame->MDIGetActive());
  EXPECT_EQ(pChildren[0], pFrame->GetActiveFrame());
  EXPECT_STREQ("one", pFrame->GetActiveFrame()->GetActiveDocument()->GetTitle());
  pChildren[1]->MDIActivate();
  EXPECT_EQ(pChildren[1], pFrame->MDIGetActive());

  // Closing a child destroys it through the client and deletes its object.
  const HWND hWndClosed = pChildren[1]->m_hWnd;
  pChildren[1]->SendMessage(WM_CLOSE);
  EXPECT_FALSE(::IsWindow(hWndClosed));
  EXPECT_EQ(1, nChildrenDeleted);
  CMDIChildWnd* pActive = pFrame->MDIGetActive();
  EXPECT_TRUE(pActive == pChildren[0] || pActive == pChildren[2]);

  // A child needs an MDI frame: without one its creation fails and the
  // object goes.
  CMDIChildWnd* pOrphan = new CCountedFrame<CMDIChildWnd>(&nChildrenDeleted);
  EXPECT_FALSE(pOrphan->Create(NULL, "orphan"));
  EXPECT_EQ(2, nChildrenDeleted);

  bar.DestroyWindow();
  pFrame->DestroyWindow();
  EXPECT_EQ(1, nFramesDeleted);
  EXPECT_EQ(4, nChildrenDeleted) << "the children went with the frame";
}
