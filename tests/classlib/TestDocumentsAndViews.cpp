// Documents and views: a frame's view made from its context, the views a
// document knows, activation, command routing view -> document -> frame ->
// application (through the active child of an MDI frame), and MDI children
// that are hidden while active (pseudo-inactive).
#include "classlib/CDocument.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "classlib/CView.h"
#include "classlib/CWinApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

using testing_support::PumpMessages;
using testing_support::WaitFor;

// Every level of the routing logs the commands and updates it handles, by
// name. Command ids 0x7001 ... 0x7006: the view handles the first, the
// document the first two, the frame (the child frame in MDI) three, the MDI
// frame four, the application five; nobody the sixth.
std::vector<std::string> g_log;
const UINT kFirst = 0x7001;

#define ROUTING_LEVEL(theClass, lastOffset)                            \
 public:                                                               \
  std::string m_name;                                                  \
                                                                       \
 protected:                                                            \
  void OnLevelCommand(UINT nID) {                                      \
    g_log.push_back(m_name + " " + std::to_string(nID - kFirst + 1));  \
  }                                                                    \
  void OnLevelUpdate(CCmdUI* pCmdUI, UINT) { pCmdUI->SetText(m_name.c_str()); } \
  DECLARE_MESSAGE_MAP()

#define ROUTING_MAP(theClass, baseClass, lastOffset)                          \
  BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  ON_COMMAND_RANGE(kFirst, kFirst + (lastOffset), OnLevelCommand)             \
  ON_UPDATE_COMMAND_UI_RANGE(kFirst, kFirst + (lastOffset), OnLevelUpdate)    \
  END_MESSAGE_MAP()

class CLogView : public CView {
  DECLARE_DYNCREATE(CLogView)
  ROUTING_LEVEL(CLogView, 0)
 public:
  int m_nActivations = 0, m_nDeactivations = 0;
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override {
    ++(bActivate ? m_nActivations : m_nDeactivations);
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
  }
};
IMPLEMENT_DYNCREATE(CLogView, CView)
ROUTING_MAP(CLogView, CView, 0)

class CLogDocument : public CDocument {
  ROUTING_LEVEL(CLogDocument, 1)
};
ROUTING_MAP(CLogDocument, CDocument, 1)

class CLogFrame : public CFrameWnd {
  ROUTING_LEVEL(CLogFrame, 2)
};
ROUTING_MAP(CLogFrame, CFrameWnd, 2)

class CLogChild : public CMDIChildWnd {
  ROUTING_LEVEL(CLogChild, 2)
};
ROUTING_MAP(CLogChild, CMDIChildWnd, 2)

class CLogMdiFrame : public CMDIFrameWnd {
  ROUTING_LEVEL(CLogMdiFrame, 3)
};
ROUTING_MAP(CLogMdiFrame, CMDIFrameWnd, 3)

class CLogApp : public CWinApp {
 public:
  CLogApp() : CWinApp("RoutingApp") { m_name = "app"; }
  ROUTING_LEVEL(CLogApp, 4)
};
ROUTING_MAP(CLogApp, CWinApp, 4)

// Records the text an update handler sets.
class CTextCmdUI : public CCmdUI {
 public:
  std::string m_text;
  void SetText(LPCSTR lpszText) override { m_text = lpszText; }
};

// Who takes the command id: sends it to the window as a menu command, and
// asks for its update through the window's routing.
struct Taken {
  std::string command, update;
};
Taken Route(CWnd* pWnd, UINT nOffset) {
  g_log.clear();
  pWnd->SendMessage(WM_COMMAND, kFirst + nOffset, 0);
  Taken taken;
  if (!g_log.empty()) taken.command = g_log.back();
  EXPECT_LE(g_log.size(), 1u) << "one handler runs";
  CTextCmdUI state;
  state.m_nID = kFirst + nOffset;
  state.DoUpdate(pWnd, FALSE);
  taken.update = state.m_text;
  return taken;
}

class DocumentsAndViewsTest : public ::testing::Test {
 protected:
  void SetUp() override { m_pApp.reset(new CLogApp); }
  void TearDown() override {
    // By handle: a frame destroyed by its test took its object with it.
    for (HWND hWnd : m_frames)
      if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
    m_pApp.reset();
    g_log.clear();
  }
  template <class TFrame>
  TFrame* NewFrame(const char* name, CDocument* pDoc, CRuntimeClass* pViewClass) {
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = pViewClass;
    TFrame* pFrame = new TFrame;
    pFrame->m_name = name;
    EXPECT_TRUE(pFrame->Create(NULL, name, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(60, 60, 560, 420), NULL, NULL, 0, &context));
    m_frames.push_back(pFrame->GetSafeHwnd());
    return pFrame;
  }
  CLogChild* NewChild(CLogMdiFrame* pFrame, const char* name, CDocument* pDoc) {
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = RUNTIME_CLASS(CLogView);
    CLogChild* pChild = new CLogChild;
    pChild->m_name = name;
    EXPECT_TRUE(pChild->Create(NULL, name, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CFrameWnd::rectDefault, pFrame, &context));
    return pChild;
  }
  static CLogView* ViewOf(CFrameWnd* pFrame, const char* name) {
    CLogView* pView = static_cast<CLogView*>(pFrame->GetActiveView());
    if (pView != NULL) pView->m_name = name;
    return pView;
  }

  // Declared first: the documents outlive the frames TearDown destroys.
  CLogDocument m_docA, m_docB;
  std::unique_ptr<CLogApp> m_pApp;
  std::vector<HWND> m_frames;
};

}  // namespace

TEST_F(DocumentsAndViewsTest, AFrameMakesItsViewForItsDocumentAndTheViewGoesWithItsWindow) {
  CLogDocument& doc = m_docA;
  doc.m_name = "doc";
  CLogFrame* pFrame = NewFrame<CLogFrame>("frame", &doc, RUNTIME_CLASS(CLogView));
  CLogView* pView = ViewOf(pFrame, "view");
  ASSERT_NE(nullptr, pView);
  EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CLogView)));
  EXPECT_EQ(AFX_IDW_PANE_FIRST, pView->GetDlgCtrlID()) << "the view is the pane";
  EXPECT_EQ(&doc, pView->GetDocument());
  EXPECT_EQ(&doc, pFrame->GetActiveDocument());
  ASSERT_EQ(1, doc.GetViewCount());
  POSITION pos = doc.GetFirstViewPosition();
  EXPECT_EQ(pView, doc.GetNextView(pos));
  EXPECT_EQ(nullptr, pos);
  // The pane covers the client area (its border may lie under the frame's
  // edge).
  CRect rcClient, rcView;
  pFrame->GetClientRect(&rcClient);
  pFrame->ClientToScreen(&rcClient);
  pView->GetWindowRect(&rcView);
  EXPECT_TRUE(rcView.PtInRect(rcClient.TopLeft()));
  EXPECT_TRUE(rcView.PtInRect(rcClient.BottomRight() - CSize(1, 1)));

  // A second view of the same document, made by the frame; a click into it
  // makes it the active view, and the views hear of it.
  CCreateContext context;
  context.m_pCurrentDoc = &doc;
  context.m_pNewViewClass = RUNTIME_CLASS(CLogView);
  CLogView* pSecond = static_cast<CLogView*>(pFrame->CreateView(&context, AFX_IDW_PANE_FIRST + 1));
  ASSERT_NE(nullptr, pSecond);
  pSecond->m_name = "second";
  EXPECT_EQ(2, doc.GetViewCount());
  pSecond->MoveWindow(10, 10, 120, 80);
  pSecond->BringWindowToTop();
  ::SetForegroundWindow(pFrame->m_hWnd);
  PumpMessages(30);
  CRect rcSecond;
  pSecond->GetWindowRect(&rcSecond);
  testing_support::input::Click(rcSecond.CenterPoint());
  ASSERT_TRUE(WaitFor([&] { return pFrame->GetActiveView() == pSecond; }));
  EXPECT_EQ(1, pSecond->m_nActivations);
  EXPECT_EQ(1, pView->m_nDeactivations);
  EXPECT_EQ("second 1", Route(pFrame, 0).command);

  // A view whose window goes leaves its document and its frame.
  pSecond->DestroyWindow();
  EXPECT_EQ(1, doc.GetViewCount());
  EXPECT_EQ(nullptr, pFrame->GetActiveView());
  EXPECT_EQ("doc 1", Route(pFrame, 0).command) << "a frame without a view asks its document";
  pFrame->SetActiveView(pView);
  pFrame->DestroyWindow();
  EXPECT_EQ(0, doc.GetViewCount());

  // A class that is no view makes no view.
  CLogFrame* pOther = NewFrame<CLogFrame>("other", NULL, NULL);
  context.m_pNewViewClass = RUNTIME_CLASS(CDocument);
  EXPECT_EQ(nullptr, pOther->CreateView(&context));
  EXPECT_EQ(nullptr, pOther->GetActiveView());
}

TEST_F(DocumentsAndViewsTest, ViewsMoveBetweenDocumentsAndOutliveTheirDocument) {
  std::unique_ptr<CLogDocument> pFirst(new CLogDocument);
  CLogDocument& second = m_docB;
  CLogFrame* pFrame = NewFrame<CLogFrame>("frame", pFirst.get(), RUNTIME_CLASS(CLogView));
  CLogView* pView = ViewOf(pFrame, "view");
  ASSERT_NE(nullptr, pView);
  second.AddView(pView);
  EXPECT_EQ(&second, pView->GetDocument());
  EXPECT_EQ(0, pFirst->GetViewCount());
  second.AddView(pView);
  EXPECT_EQ(1, second.GetViewCount()) << "a view is listed once";
  pFirst->RemoveView(pView);
  EXPECT_EQ(&second, pView->GetDocument()) << "not the first's to remove";
  pFirst->AddView(pView);
  pFirst.reset();
  EXPECT_EQ(nullptr, pView->GetDocument());
  EXPECT_EQ(0, second.GetViewCount());
  EXPECT_EQ("view 1", Route(pFrame, 0).command);
  EXPECT_EQ("frame 2", Route(pFrame, 1).command) << "no document to ask";
}

TEST_F(DocumentsAndViewsTest, CommandsGoViewDocumentFrameApplication) {
  CLogDocument& doc = m_docA;
  doc.m_name = "doc";
  CLogFrame* pFrame = NewFrame<CLogFrame>("frame", &doc, RUNTIME_CLASS(CLogView));
  ASSERT_NE(nullptr, ViewOf(pFrame, "view"));
  const struct {
    UINT nOffset;
    const char* who;  // "" nobody
  } cases[] = {
      {0, "view"}, {1, "doc"}, {2, "frame"}, {3, "app"}, {4, "app"}, {5, ""},
  };
  for (const auto& c : cases) {
    const Taken taken = Route(pFrame, c.nOffset);
    const std::string expected = c.who[0] != 0 ? std::string(c.who) + " " + std::to_string(c.nOffset + 1) : "";
    EXPECT_EQ(expected, taken.command) << c.nOffset;
    EXPECT_EQ(c.who, taken.update) << c.nOffset;
  }
}

TEST_F(DocumentsAndViewsTest, AnMdiFrameRoutesThroughItsActiveChildAndAChildThroughItsFrame) {
  CLogDocument& docA = m_docA;
  CLogDocument& docB = m_docB;
  docA.m_name = "docA";
  docB.m_name = "docB";
  CLogMdiFrame* pFrame = NewFrame<CLogMdiFrame>("mdi", NULL, NULL);
  CLogChild* pA = NewChild(pFrame, "childA", &docA);
  CLogChild* pB = NewChild(pFrame, "childB", &docB);
  ASSERT_NE(nullptr, ViewOf(pA, "viewA"));
  ASSERT_NE(nullptr, ViewOf(pB, "viewB"));
  ASSERT_EQ(pB, pFrame->MDIGetActive());
  EXPECT_EQ(&docB, pFrame->GetActiveFrame()->GetActiveDocument());
  const struct {
    const char* name;
    CLogChild* pActivate;
    CWnd* (*target)(CLogMdiFrame*, CLogChild*, CLogChild*);
    const char* expected[6];
  } cases[] = {
      {"to the frame, B active", pB, [](CLogMdiFrame* f, CLogChild*, CLogChild*) -> CWnd* { return f; },
       {"viewB", "docB", "childB", "mdi", "app", ""}},
      {"to the frame, A active", pA, [](CLogMdiFrame* f, CLogChild*, CLogChild*) -> CWnd* { return f; },
       {"viewA", "docA", "childA", "mdi", "app", ""}},
      {"to the inactive child B", pA, [](CLogMdiFrame*, CLogChild*, CLogChild* b) -> CWnd* { return b; },
       {"viewB", "docB", "childB", "mdi", "app", ""}},
  };
  for (const auto& c : cases) {
    c.pActivate->MDIActivate();
    ASSERT_EQ(c.pActivate, pFrame->MDIGetActive()) << c.name;
    CWnd* pTarget = c.target(pFrame, pA, pB);
    for (UINT i = 0; i < 6; ++i) {
      const Taken taken = Route(pTarget, i);
      const std::string who = c.expected[i];
      EXPECT_EQ(who.empty() ? "" : who + " " + std::to_string(i + 1), taken.command) << c.name << " " << i;
      EXPECT_EQ(who, taken.update) << c.name << " " << i;
    }
  }
}

TEST_F(DocumentsAndViewsTest, AHiddenActiveChildIsPseudoInactiveOnlyWhenNoOtherChildTakesOver) {
  const struct {
    const char* name;
    int nChildren;
  } cases[] = {{"sole child", 1}, {"two children", 2}};
  for (const auto& c : cases) {
    CLogMdiFrame* pFrame = NewFrame<CLogMdiFrame>("mdi", NULL, NULL);
    CLogChild* pOther = c.nChildren > 1 ? NewChild(pFrame, "other", NULL) : NULL;
    CLogChild* pChild = NewChild(pFrame, "child", NULL);
    pChild->MDIMaximize();
    BOOL bMaximized = FALSE;
    ASSERT_EQ(pChild, pFrame->MDIGetActive(&bMaximized)) << c.name;
    EXPECT_TRUE(bMaximized) << c.name;

    pChild->ShowWindow(SW_HIDE);
    PumpMessages(20);
    EXPECT_FALSE(pChild->IsWindowVisible()) << c.name;
    const HWND hWndClientActive = reinterpret_cast<HWND>(
        ::SendMessageA(pFrame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    bMaximized = TRUE;
    if (pOther == NULL) {
      EXPECT_EQ(pChild->m_hWnd, hWndClientActive) << c.name << ": the client keeps it";
      EXPECT_TRUE(pChild->m_bPseudoInactive) << c.name;
      EXPECT_EQ(nullptr, pFrame->MDIGetActive(&bMaximized)) << c.name;
      EXPECT_FALSE(bMaximized) << c.name;
      EXPECT_EQ(pFrame, pFrame->GetActiveFrame()) << c.name;
      EXPECT_EQ("mdi 3", Route(pFrame, 2).command) << c.name << ": past the hidden child";
    } else {
      EXPECT_EQ(pOther->m_hWnd, hWndClientActive) << c.name;
      EXPECT_FALSE(pChild->m_bPseudoInactive) << c.name;
      EXPECT_EQ(pOther, pFrame->MDIGetActive()) << c.name;
    }

    // Shown again, the child is the active one.
    pChild->ShowWindow(SW_SHOW);
    if (pOther != NULL) pChild->MDIActivate();
    PumpMessages(20);
    EXPECT_FALSE(pChild->m_bPseudoInactive) << c.name;
    EXPECT_EQ(pChild, pFrame->MDIGetActive()) << c.name;
    EXPECT_EQ("child 3", Route(pFrame, 2).command) << c.name;
    pFrame->DestroyWindow();
  }
}
