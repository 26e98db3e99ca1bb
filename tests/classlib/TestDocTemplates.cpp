// Document templates: two kinds of documents in a real MDI frame, each with
// its shared menu and accelerator table; the frame's menu and keys follow
// the active document, and the frame's default menu comes back without one.
#include "classlib/CDocTemplate.h"
#include "classlib/CDocument.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "classlib/CView.h"
#include "classlib/CWinApp.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestSupport.h"

namespace {

using testing_support::PumpMessages;
using testing_support::WaitFor;

// Resource ids of DocTemplateTests.rc.
const UINT kFrameMenu = 4300, kTextKind = 4301, kPictureKind = 4302;
const UINT kCmdAbout = 4312, kCmdUpperCase = 4321, kCmdRotate = 4331;

int g_nUpperCase = 0, g_nRotate = 0, g_nAbout = 0;

class CTextDoc : public CDocument {
  DECLARE_DYNCREATE(CTextDoc)
 protected:
  void OnUpperCase() { ++g_nUpperCase; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTextDoc, CDocument)
BEGIN_MESSAGE_MAP(CTextDoc, CDocument)
  ON_COMMAND(kCmdUpperCase, OnUpperCase)
END_MESSAGE_MAP()

class CPictureDoc : public CDocument {
  DECLARE_DYNCREATE(CPictureDoc)
 protected:
  void OnRotate() { ++g_nRotate; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CPictureDoc, CDocument)
BEGIN_MESSAGE_MAP(CPictureDoc, CDocument)
  ON_COMMAND(kCmdRotate, OnRotate)
END_MESSAGE_MAP()

class CTextView : public CView {
  DECLARE_DYNCREATE(CTextView)
};
IMPLEMENT_DYNCREATE(CTextView, CView)

class CPictureView : public CView {
  DECLARE_DYNCREATE(CPictureView)
};
IMPLEMENT_DYNCREATE(CPictureView, CView)

class CAppFrame : public CMDIFrameWnd {
 protected:
  void OnAbout() { ++g_nAbout; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CAppFrame, CMDIFrameWnd)
  ON_COMMAND(kCmdAbout, OnAbout)
END_MESSAGE_MAP()

// The program's message loop, for messages any pump takes: keys are offered
// to the window layer's translation first.
HHOOK g_hPreTranslateHook = NULL;
LRESULT CALLBACK PreTranslateHook(int nCode, WPARAM wParam, LPARAM lParam) {
  try {
    MSG* pMsg = reinterpret_cast<MSG*>(lParam);
    if (nCode == HC_ACTION && wParam == PM_REMOVE && pMsg->message >= WM_KEYFIRST &&
        pMsg->message <= WM_KEYLAST && AfxPreTranslateMessage(pMsg))
      pMsg->message = WM_NULL;
  } catch (...) {
  }
  return ::CallNextHookEx(g_hPreTranslateHook, nCode, wParam, lParam);
}

// The ids of a menu's top-level items, as "&File|&Text|...".
std::string Captions(HMENU hMenu) {
  std::string s;
  for (int i = 0; hMenu != NULL && i < ::GetMenuItemCount(hMenu); ++i) {
    char sz[64] = "";
    ::GetMenuStringA(hMenu, UINT(i), sz, sizeof sz, MF_BYPOSITION);
    s += (i > 0 ? "|" : "") + std::string(sz);
  }
  return s;
}

// How many children the client lists in the menu's window menu.
int ListedChildren(HMENU hMenu) {
  HMENU hWindow = CMDIFrameWnd::FindWindowMenu(hMenu);
  int n = 0;
  for (int i = 0; hWindow != NULL && i < ::GetMenuItemCount(hWindow); ++i) {
    const UINT nID = ::GetMenuItemID(hWindow, i);
    if (nID >= AFX_IDM_FIRST_MDICHILD && nID != UINT(-1)) ++n;
  }
  return n;
}

class DocTemplates : public testing::Test {
 protected:
  void SetUp() override {
    g_nUpperCase = g_nRotate = g_nAbout = 0;
    m_pTextKind = new CMultiDocTemplate(kTextKind, RUNTIME_CLASS(CTextDoc),
                                        RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTextView));
    m_pPictureKind = new CMultiDocTemplate(kPictureKind, RUNTIME_CLASS(CPictureDoc),
                                           RUNTIME_CLASS(CMDIChildWnd),
                                           RUNTIME_CLASS(CPictureView));
    m_app.AddDocTemplate(m_pTextKind);
    m_app.AddDocTemplate(m_pPictureKind);
    m_pFrame = new CAppFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "documents", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(80, 80, 640, 480), NULL, MAKEINTRESOURCEA(kFrameMenu)));
    m_app.m_pMainWnd = m_pFrame;
    m_hWndFrame = m_pFrame->m_hWnd;
    m_hMenuDefault = m_pFrame->m_hMenuDefault;
  }
  void TearDown() override {
    // Not as the main window, whose end would post the thread's quit.
    m_app.m_pMainWnd = NULL;
    if (::IsWindow(m_hWndFrame)) m_pFrame->DestroyWindow();
    if (g_hPreTranslateHook != NULL) ::UnhookWindowsHookEx(g_hPreTranslateHook);
    g_hPreTranslateHook = NULL;
  }
  // The MDI child showing the document.
  static CMDIChildWnd* FrameOf(CDocument* pDoc) {
    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pView = pos != NULL ? pDoc->GetNextView(pos) : NULL;
    return pView != NULL ? static_cast<CMDIChildWnd*>(pView->GetParentFrame()) : NULL;
  }

  CWinApp m_app{"DocTemplatesApp"};
  CMultiDocTemplate* m_pTextKind = NULL;
  CMultiDocTemplate* m_pPictureKind = NULL;
  CAppFrame* m_pFrame = NULL;
  HWND m_hWndFrame = NULL;
  HMENU m_hMenuDefault = NULL;
};

TEST_F(DocTemplates, EachKindSharesItsMenuAndTheFrameShowsTheActiveOnes) {
  ASSERT_NE(static_cast<HMENU>(NULL), m_pTextKind->m_hMenuShared);
  ASSERT_NE(static_cast<HMENU>(NULL), m_pPictureKind->m_hMenuShared);
  ASSERT_NE(static_cast<HMENU>(NULL), m_hMenuDefault);
  EXPECT_EQ(m_hMenuDefault, ::GetMenu(m_hWndFrame));

  CDocument* pText = m_pTextKind->OpenNewDocument();
  ASSERT_NE(static_cast<CDocument*>(NULL), pText);
  CDocument* pPicture = m_pPictureKind->OpenNewDocument();
  ASSERT_NE(static_cast<CDocument*>(NULL), pPicture);
  CDocument* pText2 = m_pTextKind->OpenNewDocument();
  ASSERT_NE(static_cast<CDocument*>(NULL), pText2);
  EXPECT_EQ("Text1", std::string(pText->GetTitle()));
  EXPECT_EQ("Text2", std::string(pText2->GetTitle()));
  EXPECT_EQ("Picture1", std::string(pPicture->GetTitle()));
  EXPECT_TRUE(pText->IsKindOf(RUNTIME_CLASS(CTextDoc)));
  EXPECT_TRUE(pPicture->IsKindOf(RUNTIME_CLASS(CPictureDoc)));
  EXPECT_EQ(m_pTextKind, pText->GetDocTemplate());
  EXPECT_EQ(2, m_pTextKind->GetDocCount());
  CMDIChildWnd* pTextFrame = FrameOf(pText);
  CMDIChildWnd* pPictureFrame = FrameOf(pPicture);
  CMDIChildWnd* pText2Frame = FrameOf(pText2);
  ASSERT_TRUE(pTextFrame != NULL && pPictureFrame != NULL && pText2Frame != NULL);
  EXPECT_TRUE(pPictureFrame->GetActiveView()->IsKindOf(RUNTIME_CLASS(CPictureView)));
  EXPECT_EQ(m_pPictureKind->m_hMenuShared, pPictureFrame->m_hMenuShared);

  const std::string kText = "&File|&Text|&Window|&Help";
  const std::string kPicture = "&File|&Picture|&Image|&Window|&Help";
  const std::string kDefault = "&File|&Window|&Help";
  const struct {
    const char* name;
    CMDIChildWnd** ppActivate;  // made active, or NULL
    CMDIChildWnd** ppClose;     // closed, or NULL
    std::string captions;       // the frame's menu then
    int nListed;                // children listed in its window menu
  } steps[] = {
      {"second text document active", NULL, NULL, kText, 3},
      {"picture activated", &pPictureFrame, NULL, kPicture, 3},
      {"text activated", &pTextFrame, NULL, kText, 3},
      {"same kind, other document", &pText2Frame, NULL, kText, 3},
      {"active text closed, the text used before takes over", NULL, &pText2Frame, kText, 2},
      {"text closed, the picture takes over", NULL, &pTextFrame, kPicture, 1},
      {"last document closed", NULL, &pPictureFrame, kDefault, 0},
  };
  for (const auto& step : steps) {
    if (step.ppActivate != NULL) (*step.ppActivate)->MDIActivate();
    if (step.ppClose != NULL) {
      (*step.ppClose)->MDIDestroy();
      *step.ppClose = NULL;
    }
    PumpMessages(20);
    const HMENU hMenu = ::GetMenu(m_hWndFrame);
    EXPECT_EQ(step.captions, Captions(hMenu)) << step.name;
    EXPECT_EQ(step.nListed, ListedChildren(hMenu)) << step.name;
  }
  // Closing a document's only frame deleted the document.
  EXPECT_EQ(0, m_pTextKind->GetDocCount());
  EXPECT_EQ(0, m_pPictureKind->GetDocCount());
  // The shared menus are the templates' and stay valid.
  EXPECT_TRUE(::IsMenu(m_pTextKind->m_hMenuShared));
  EXPECT_TRUE(::IsMenu(m_pPictureKind->m_hMenuShared));
}

TEST_F(DocTemplates, ClosingTheFrameLeavesTheShownSharedMenuToItsTemplate) {
  ASSERT_NE(static_cast<CDocument*>(NULL), m_pPictureKind->OpenNewDocument());
  PumpMessages(20);
  ASSERT_EQ(m_pPictureKind->m_hMenuShared, ::GetMenu(m_hWndFrame));
  m_app.m_pMainWnd = NULL;
  m_pFrame->DestroyWindow();
  EXPECT_FALSE(::IsWindow(m_hWndFrame));
  EXPECT_TRUE(::IsMenu(m_pPictureKind->m_hMenuShared));
  EXPECT_FALSE(::IsMenu(m_hMenuDefault)) << "the frame's default menu went with it";
}

TEST_F(DocTemplates, TheActiveDocumentsKeysRunItsCommandsAndTheFramesKeysWithoutOne) {
  ASSERT_TRUE(m_pFrame->LoadAccelTable(MAKEINTRESOURCEA(kFrameMenu)));
  g_hPreTranslateHook =
      ::SetWindowsHookExA(WH_GETMESSAGE, PreTranslateHook, NULL, ::GetCurrentThreadId());
  ASSERT_NE(static_cast<HHOOK>(NULL), g_hPreTranslateHook);
  CDocument* pText = m_pTextKind->OpenNewDocument();
  CDocument* pPicture = m_pPictureKind->OpenNewDocument();
  ASSERT_TRUE(pText != NULL && pPicture != NULL);
  CMDIChildWnd* pTextFrame = FrameOf(pText);
  CMDIChildWnd* pPictureFrame = FrameOf(pPicture);
  m_pFrame->SetForegroundWindow();
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == m_hWndFrame; }));

  const HACCEL hTextKeys = m_pTextKind->m_hAccelTable;
  const struct {
    const char* name;
    CMDIChildWnd** ppActivate;
    HACCEL hTextKeys;  // the text kind's table then
    bool bCloseAll;
    int nUpperCase, nRotate, nAbout;  // counts after the key
  } steps[] = {
      {"picture active", NULL, hTextKeys, false, 0, 1, 0},
      {"text active", &pTextFrame, hTextKeys, false, 1, 1, 0},
      {"picture again", &pPictureFrame, hTextKeys, false, 1, 2, 0},
      {"text kind without keys: the frame's", &pTextFrame, NULL, false, 1, 2, 1},
      {"text kind's keys back", NULL, hTextKeys, false, 2, 2, 1},
      {"no document: the frame's table", NULL, hTextKeys, true, 2, 2, 2},
  };
  for (const auto& step : steps) {
    m_pTextKind->m_hAccelTable = step.hTextKeys;
    if (step.ppActivate != NULL) (*step.ppActivate)->MDIActivate();
    if (step.bCloseAll) {
      pTextFrame->MDIDestroy();
      pPictureFrame->MDIDestroy();
      ::SetFocus(m_hWndFrame);
    }
    PumpMessages(20);
    testing_support::input::Chord({VK_CONTROL}, 'Q');
    EXPECT_TRUE(WaitFor([&] {
      return g_nUpperCase == step.nUpperCase && g_nRotate == step.nRotate &&
             g_nAbout == step.nAbout;
    })) << step.name << ": " << g_nUpperCase << " " << g_nRotate << " " << g_nAbout;
  }
}

}  // namespace
