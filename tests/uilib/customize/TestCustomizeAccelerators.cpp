// A site installs its command set's keys in a class-library MDI frame: the
// frame keeps a copy of the set's table that real keys go through, the
// document templates and the active document frame lose their tables, and
// the site destroys every copy it made.

#include <gtest/gtest.h>

#include <vector>

#include "classlib/CDocTemplate.h"
#include "classlib/CDocument.h"
#include "classlib/CMDIFrameWnd.h"
#include "classlib/CView.h"
#include "classlib/CWinApp.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/customize/CustomizeTestSupport.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/customize/CExtCustomizeSiteKeys.h"
#include "uilib/foundation/CExtCmdManager.h"

using customize_tests::Entries;

namespace {

using Site = CExtCustomizeSite;
using Key = Site::CCmdKeyInfo;
using testing_support::WaitFor;

// What Ctrl+Q runs through each table.
const UINT kCmdFrame = 0x6701, kCmdTemplate = 0x6702, kCmdChild = 0x6703, kCmdSet = 0x6704,
           kCmdMoved = 0x6705;

// Whether the handle is a table that exists now.
bool IsLiveTable(HACCEL hAccel) { return ::CopyAcceleratorTableA(hAccel, NULL, 0) > 0; }

// A table of the test's own: Ctrl+Q runs the command.
HACCEL CtrlQTable(UINT nCmdID) {
  ACCEL accel = {FVIRTKEY | FCONTROL, 'Q', WORD(nCmdID)};
  return ::CreateAcceleratorTableA(&accel, 1);
}

// An MDI frame that counts the commands its keys run and takes the offered
// table itself when asked to.
class CKeysFrame : public CMDIFrameWnd {
 public:
  bool m_bTakeTable = false;
  int m_nOffered = 0;
  int m_nKeyed = 0;
  UINT m_nLastKeyed = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == Site::g_nMsgAssignAccelTable) {
      ++m_nOffered;
      return m_bTakeTable ? 1 : 0;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == 1) {
      ++m_nKeyed;
      m_nLastKeyed = LOWORD(wParam);
      return 0;
    }
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// The program's message loop offers keys to the window layer first.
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

class CustomizeAccelerators : public testing::Test {
 protected:
  static constexpr const char* kProfile = "customize-accelerators-profile";
  void SetUp() override {
    m_pKind = new CMultiDocTemplate(0x6700, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd),
                                    RUNTIME_CLASS(CView));
    m_app.AddDocTemplate(m_pKind);
    m_pFrame = new CKeysFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(80, 80, 560, 400)));
    m_hWndFrame = m_pFrame->m_hWnd;
    // The documents' frames go into the main window.
    m_app.m_pMainWnd = m_pFrame;
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_hWndFrame));
    for (UINT nID : {kCmdFrame, kCmdTemplate, kCmdChild, kCmdSet, kCmdMoved})
      ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kProfile, nID));
    for (UINT nID : {kCmdFrame, kCmdTemplate, kCmdChild}) m_tables.push_back(CtrlQTable(nID));
    g_hPreTranslateHook =
        ::SetWindowsHookExA(WH_GETMESSAGE, PreTranslateHook, NULL, ::GetCurrentThreadId());
    ASSERT_NE(static_cast<HHOOK>(NULL), g_hPreTranslateHook);
  }
  void TearDown() override {
    m_site.ReleaseCustomization();
    // Not as the main window, whose end would post the thread's quit.
    m_app.m_pMainWnd = NULL;
    if (::IsWindow(m_hWndFrame)) m_pFrame->DestroyWindow();
    if (g_hPreTranslateHook != NULL) ::UnhookWindowsHookEx(g_hPreTranslateHook);
    g_hPreTranslateHook = NULL;
    for (HACCEL hAccel : m_tables) ::DestroyAcceleratorTable(hAccel);
    g_CmdManager->DeleteProfile(kProfile);
  }
  // Ctrl+Q as the user types it, with the frame in front; the command the
  // frame's keys ran.
  UINT PressCtrlQ() {
    const int modifiers[] = {VK_MENU, VK_SHIFT, VK_CONTROL, VK_LWIN};
    const int nKeyed = m_pFrame->m_nKeyed;
    m_pFrame->SetForegroundWindow();
    if (!WaitFor([&] { return ::GetForegroundWindow() == m_hWndFrame; })) return 0;
    // Keys go to the focus, which a frame just brought to the front may not
    // have placed yet.
    const auto bFocusInFrame = [&] {
      return ::GetFocus() == m_hWndFrame || ::IsChild(m_hWndFrame, ::GetFocus());
    };
    if (!bFocusInFrame()) ::SetFocus(m_hWndFrame);
    if (!WaitFor(bFocusInFrame)) return 0;
    // A modifier an earlier test (or a dropped key up) left down would
    // change the chord.
    for (int vk : modifiers)
      if ((::GetAsyncKeyState(vk) & 0x8000) != 0) testing_support::input::Key(WORD(vk), false);
    if (!WaitFor([&] {
          for (int vk : modifiers)
            if ((::GetAsyncKeyState(vk) & 0x8000) != 0) return false;
          return true;
        }))
      return 0;
    testing_support::input::Chord({VK_CONTROL}, 'Q');
    return WaitFor([&] { return m_pFrame->m_nKeyed > nKeyed; }) ? m_pFrame->m_nLastKeyed : 0;
  }
  // Runs the installs posted so far.
  void RunPostedInstalls() {
    MSG msg;
    while (::PeekMessageA(&msg, m_hWndFrame, Site::g_nMsgSyncAccelTable,
                          Site::g_nMsgSyncAccelTable, PM_REMOVE))
      ::DispatchMessageA(&msg);
  }
  static CMDIChildWnd* FrameOf(CDocument* pDoc) {
    POSITION pos = pDoc != NULL ? pDoc->GetFirstViewPosition() : NULL;
    CView* pView = pos != NULL ? pDoc->GetNextView(pos) : NULL;
    return pView != NULL ? static_cast<CMDIChildWnd*>(pView->GetParentFrame()) : NULL;
  }

  CWinApp m_app{"CustomizeAcceleratorsApp"};
  CMultiDocTemplate* m_pKind = NULL;
  CKeysFrame* m_pFrame = NULL;
  HWND m_hWndFrame = NULL;
  Site m_site;
  std::vector<HACCEL> m_tables;  // the test's own: frame, template, child
};

}  // namespace

TEST_F(CustomizeAccelerators, TheFrameKeysACopyOfTheSetsTableAndTheSiteDestroysEachCopy) {
  const HACCEL hFrameKeys = m_tables[0], hTemplateKeys = m_tables[1], hChildKeys = m_tables[2];
  m_pFrame->m_hAccelTable = hFrameKeys;
  m_pKind->m_hAccelTable = hTemplateKeys;
  CMDIChildWnd* pFirst = FrameOf(m_pKind->OpenNewDocument());
  ASSERT_NE(nullptr, pFirst);
  EXPECT_EQ(kCmdTemplate, PressCtrlQ()) << "before: the document's template";
  pFirst->m_hAccelTable = hChildKeys;
  EXPECT_EQ(kCmdChild, PressCtrlQ()) << "before: the document frame's own";

  const Key ctrlQ(Key::KEY_VIRTUAL | Key::KEY_CTRL, 'Q');
  ASSERT_TRUE(m_site.AddCmdSet(NULL, "Main", true));
  Site::CCmdSet* pSet = m_site.GetDefaultCmdSet();
  pSet->AssignKeyChord(kCmdSet, ctrlQ);
  ASSERT_TRUE(m_site.EnableCustomization(m_pFrame, Site::OPTION_KEYBOARD_PAGE));
  ASSERT_TRUE(WaitFor([&] { return m_pFrame->m_nOffered == 1; }));
  HACCEL hCopy = m_pFrame->m_hAccelTable;
  ASSERT_NE(nullptr, hCopy) << "a frame that does not take the table keeps a copy";
  EXPECT_NE(pSet->GetAccelTable(false), hCopy);
  ASSERT_EQ(1u, Entries(hCopy).size());
  EXPECT_EQ(WORD(kCmdSet), Entries(hCopy)[0].cmd);
  EXPECT_EQ(nullptr, m_pKind->m_hAccelTable) << "the templates lose theirs";
  EXPECT_EQ(nullptr, pFirst->m_hAccelTable) << "and so does the active document frame";
  EXPECT_EQ(kCmdSet, PressCtrlQ());

  // Each later install replaces the copy and destroys the one before:
  // activating a document through the client installs again.
  const struct {
    const char* name;
    bool bActivateFirst;  // else an install now
    UINT nCmdCtrlQ;       // the command the set gives Ctrl+Q
    bool bTakeTable;
  } steps[] = {
      {"a document activated", true, kCmdSet, false},
      {"the chord moved to another command", false, kCmdMoved, false},
      {"a frame that takes the table itself", false, kCmdMoved, true},
      {"a copy again", false, kCmdSet, false},
  };
  CMDIChildWnd* pSecond = FrameOf(m_pKind->OpenNewDocument());
  ASSERT_NE(nullptr, pSecond);
  ASSERT_TRUE(WaitFor([&] { return m_pFrame->m_nOffered >= 2; })) << "a new document installs";
  RunPostedInstalls();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    hCopy = m_pFrame->m_hAccelTable;
    const int nOffered = m_pFrame->m_nOffered;
    pSet->AssignKeyChord(step.nCmdCtrlQ, ctrlQ);
    m_pFrame->m_bTakeTable = step.bTakeTable;
    if (step.bActivateFirst) {
      pFirst->m_hAccelTable = hChildKeys;
      m_pKind->m_hAccelTable = hTemplateKeys;
      pFirst->MDIActivate();
      ASSERT_TRUE(WaitFor([&] { return m_pFrame->m_nOffered > nOffered; }));
      RunPostedInstalls();
      EXPECT_EQ(nullptr, pFirst->m_hAccelTable);
      EXPECT_EQ(nullptr, m_pKind->m_hAccelTable);
    } else {
      m_site.InstallAccelerators(false);
      EXPECT_EQ(nOffered + 1, m_pFrame->m_nOffered);
    }
    if (hCopy != NULL) {
      EXPECT_FALSE(IsLiveTable(hCopy)) << "the copy before is destroyed";
      EXPECT_NE(hCopy, m_pFrame->m_hAccelTable);
    }
    if (step.bTakeTable) {
      EXPECT_EQ(nullptr, m_pFrame->m_hAccelTable) << "no copy";
      continue;
    }
    ASSERT_TRUE(IsLiveTable(m_pFrame->m_hAccelTable));
    EXPECT_EQ(step.nCmdCtrlQ, PressCtrlQ());
  }

  // Letting the frame go takes the copy back and destroys it; the tables of
  // others were never the site's to destroy.
  hCopy = m_pFrame->m_hAccelTable;
  ASSERT_TRUE(IsLiveTable(hCopy));
  m_site.ReleaseCustomization();
  EXPECT_EQ(nullptr, m_pFrame->m_hAccelTable);
  EXPECT_FALSE(IsLiveTable(hCopy));
  for (HACCEL hAccel : m_tables) EXPECT_TRUE(IsLiveTable(hAccel));
}
