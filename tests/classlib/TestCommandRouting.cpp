// Command routing and command UI through the tables, notifications and
// their reflection to the control's own object, and pre-translation.
#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

using testing_support::PumpMessages;

// Commands ------------------------------------------------------------------------

class CCommandProbe : public CCmdTarget {
 public:
  std::vector<std::string> m_calls;
  BOOL m_bEnableSave = TRUE;
  bool m_bContinueRouting = false;

 protected:
  void OnOpen() { m_calls.push_back("open"); }
  void OnColor(UINT nID) { m_calls.push_back("color " + std::to_string(nID)); }
  BOOL OnExport(UINT nID) {
    m_calls.push_back("export " + std::to_string(nID));
    return nID == 310;  // 311 is left to others
  }
  void OnSave() { m_calls.push_back("save"); }
  void OnUpdateSave(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bEnableSave);
    if (m_bContinueRouting)
      pCmdUI->ContinueRouting();
  }
  void OnUpdateColor(CCmdUI* pCmdUI, UINT nID) { pCmdUI->SetCheck(nID == 202 ? 1 : 0); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandProbe, CCmdTarget)
  ON_COMMAND(100, OnOpen)
  ON_COMMAND(101, OnSave)
  ON_UPDATE_COMMAND_UI(101, OnUpdateSave)
  ON_COMMAND_RANGE(200, 209, OnColor)
  ON_UPDATE_COMMAND_UI_RANGE(200, 209, OnUpdateColor)
  ON_COMMAND_EX(310, OnExport)
  ON_COMMAND_EX(311, OnExport)
END_MESSAGE_MAP()

TEST(CommandRouting, CommandsReachTheirHandlersWithTheirIds) {
  struct Case {
    UINT nID;
    BOOL bHandled;
    const char* call;  // NULL: no handler ran
  };
  const Case cases[] = {
      {100, TRUE, "open"},      {101, TRUE, "save"},       {200, TRUE, "color 200"},
      {209, TRUE, "color 209"}, {210, FALSE, NULL},        {310, TRUE, "export 310"},
      {311, FALSE, "export 311"}, {999, FALSE, NULL},
  };
  for (const Case& c : cases) {
    CCommandProbe target;
    EXPECT_EQ(target.OnCmdMsg(c.nID, CN_COMMAND, NULL, NULL), c.bHandled) << c.nID;
    if (c.call == NULL) {
      EXPECT_TRUE(target.m_calls.empty()) << c.nID;
    } else {
      ASSERT_EQ(target.m_calls.size(), 1u) << c.nID;
      EXPECT_EQ(target.m_calls[0], c.call);
    }
  }
  // Asking for the handler does not run it.
  CCommandProbe target;
  AFX_CMDHANDLERINFO info = {NULL, NULL};
  EXPECT_TRUE(target.OnCmdMsg(205, CN_COMMAND, NULL, &info));
  EXPECT_EQ(info.pTarget, &target);
  EXPECT_NE(info.pmf, nullptr);
  EXPECT_TRUE(target.m_calls.empty());
}

// Records what an update did to the item.
class CRecordingCmdUI : public CCmdUI {
 public:
  int m_nEnable = -1;  // -1: untouched
  int m_nCheck = -1;
  void Enable(BOOL bOn) override {
    m_nEnable = bOn ? 1 : 0;
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int nCheck) override { m_nCheck = nCheck; }
};

TEST(CommandRouting, UpdateUiWithAndWithoutHandlers) {
  struct Case {
    const char* name;
    UINT nID;
    BOOL bEnableSave;
    bool bContinueRouting;
    BOOL bDisableIfNoHandler;
    BOOL bResult;  // an update handler took the update
    int nEnable;
    int nCheck;
  };
  const Case cases[] = {
      {"update handler enables", 101, TRUE, false, TRUE, TRUE, 1, -1},
      {"update handler disables", 101, FALSE, false, TRUE, TRUE, 0, -1},
      {"handler routes on", 101, FALSE, true, FALSE, FALSE, 0, -1},
      {"range update checks", 202, TRUE, false, TRUE, TRUE, -1, 1},
      {"range update unchecks", 203, TRUE, false, TRUE, TRUE, -1, 0},
      {"command without update stays enabled", 100, TRUE, false, TRUE, FALSE, 1, -1},
      {"nothing: disabled", 555, TRUE, false, TRUE, FALSE, 0, -1},
      {"nothing, not asked to disable", 555, TRUE, false, FALSE, FALSE, -1, -1},
      {"system command never disabled", 0xF060, TRUE, false, TRUE, FALSE, -1, -1},
  };
  for (const Case& c : cases) {
    CCommandProbe target;
    target.m_bEnableSave = c.bEnableSave;
    target.m_bContinueRouting = c.bContinueRouting;
    CRecordingCmdUI ui;
    ui.m_nID = c.nID;
    EXPECT_EQ(ui.DoUpdate(&target, c.bDisableIfNoHandler), c.bResult) << c.name;
    EXPECT_EQ(ui.m_nEnable, c.nEnable) << c.name;
    EXPECT_EQ(ui.m_nCheck, c.nCheck) << c.name;
    EXPECT_TRUE(target.m_calls.empty()) << c.name;  // updates never run commands
  }
}

TEST(CommandRouting, DialogControlsTakeTheirUpdatesFromTheTarget) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, NULL, "", WS_POPUP, 0, 0, 200, 200, NULL, NULL));
  struct Case {
    const char* name;
    UINT nID;
    DWORD dwStyle;
    BOOL bEnabled;
    int nCheck;
  };
  const Case cases[] = {
      {"update handler disables", 101, BS_PUSHBUTTON, FALSE, 0},
      {"range update checks", 202, BS_AUTOCHECKBOX, TRUE, 1},
      {"command without update stays enabled", 100, BS_PUSHBUTTON, TRUE, 0},
      {"nothing: disabled", 555, BS_PUSHBUTTON, FALSE, 0},
      {"OK is never disabled", IDOK, BS_PUSHBUTTON, TRUE, 0},
  };
  for (const Case& c : cases)
    ASSERT_NE(::CreateWindowExA(0, "BUTTON", "", WS_CHILD | c.dwStyle, 0, 0, 20, 20, parent.m_hWnd,
                                (HMENU)(UINT_PTR)c.nID, NULL, NULL),
              (HWND)NULL);
  CCommandProbe target;
  target.m_bEnableSave = FALSE;
  parent.UpdateDialogControls(&target, TRUE);
  for (const Case& c : cases) {
    HWND hWndButton = ::GetDlgItem(parent.m_hWnd, (int)c.nID);
    EXPECT_EQ(::IsWindowEnabled(hWndButton), c.bEnabled) << c.name;
    EXPECT_EQ(::SendMessageA(hWndButton, BM_GETCHECK, 0, 0), c.nCheck) << c.name;
  }
  EXPECT_TRUE(target.m_calls.empty());  // updates never run commands
  parent.DestroyWindow();
}

// Windows: menu commands, control notifications, reflection ------------------------

const int IDC_CHILD = 501;
const UINT NM_PROBE = (UINT)-900;

class CReflectingChild : public CWnd {
 public:
  std::vector<std::string> m_calls;
  BOOL m_bPassClickOn = FALSE;
  HBRUSH m_hbr = ::CreateSolidBrush(RGB(10, 200, 30));
  HWND m_hWndDrawn = NULL;
  ~CReflectingChild() override { ::DeleteObject(m_hbr); }

 protected:
  HBRUSH CtlColor(CDC*, UINT nCtlColor) {
    m_calls.push_back("ctlcolor " + std::to_string(nCtlColor));
    return m_hbr;
  }
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    m_calls.push_back("drawitem");
    m_hWndDrawn = lpDrawItemStruct->hwndItem;
  }
  BOOL OnClickedReflect() {
    m_calls.push_back("clicked");
    return !m_bPassClickOn;  // FALSE lets the parent see it too
  }
  void OnProbeReflect(NMHDR*, LRESULT* pResult) {
    m_calls.push_back("notify");
    *pResult = 77;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingChild, CWnd)
  ON_WM_CTLCOLOR_REFLECT()
  ON_WM_DRAWITEM_REFLECT()
  ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClickedReflect)
  ON_NOTIFY_REFLECT(NM_PROBE, OnProbeReflect)
END_MESSAGE_MAP()

class CCommandParent : public CWnd {
 public:
  std::vector<std::string> m_calls;
  BOOL m_bEnableCommand = TRUE;

 protected:
  void OnMenuCommand() { m_calls.push_back("menu"); }
  void OnUpdateMenuCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bEnableCommand); }
  void OnChildClicked() { m_calls.push_back("parent clicked"); }
  void OnChildNotify(NMHDR*, LRESULT* pResult) {
    m_calls.push_back("parent notify");
    *pResult = 5;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandParent, CWnd)
  ON_COMMAND(700, OnMenuCommand)
  ON_UPDATE_COMMAND_UI(700, OnUpdateMenuCommand)
  ON_BN_CLICKED(IDC_CHILD, OnChildClicked)
  ON_NOTIFY(NM_PROBE, IDC_CHILD, OnChildNotify)
  ON_NOTIFY(NM_PROBE, IDC_CHILD + 1, OnChildNotify)
END_MESSAGE_MAP()

class WindowRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, NULL, "parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 60,
                                  60, 300, 200, NULL, NULL));
  }
  void TearDown() override { m_parent.DestroyWindow(); }
  CCommandParent m_parent;
};

TEST_F(WindowRoutingTest, MenuCommandRunsOnlyWhenItsUpdateEnablesIt) {
  m_parent.SendMessage(WM_COMMAND, MAKEWPARAM(700, 0), 0);
  m_parent.m_bEnableCommand = FALSE;
  m_parent.SendMessage(WM_COMMAND, MAKEWPARAM(700, 0), 0);
  std::vector<std::string> expected = {"menu"};
  EXPECT_EQ(m_parent.m_calls, expected);
}

TEST_F(WindowRoutingTest, ControlNotificationsGoToTheChildObjectFirst) {
  CReflectingChild child;
  ASSERT_TRUE(child.CreateEx(0, "BUTTON", "child", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                             CRect(10, 10, 100, 40), &m_parent, IDC_CHILD));
  HWND hWndChild = child.m_hWnd;
  // Handled by the child alone, then passed on to the parent as well.
  m_parent.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHILD, BN_CLICKED), (LPARAM)hWndChild);
  child.m_bPassClickOn = TRUE;
  m_parent.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHILD, BN_CLICKED), (LPARAM)hWndChild);
  std::vector<std::string> childCalls = {"clicked", "clicked"};
  std::vector<std::string> parentCalls = {"parent clicked"};
  EXPECT_EQ(child.m_calls, childCalls);
  EXPECT_EQ(m_parent.m_calls, parentCalls);

  // A notification the child handles answers for it; one from a control
  // without an object reaches the parent's entry.
  child.m_calls.clear();
  m_parent.m_calls.clear();
  NMHDR nmhdr = {hWndChild, (UINT_PTR)IDC_CHILD, NM_PROBE};
  EXPECT_EQ(m_parent.SendMessage(WM_NOTIFY, IDC_CHILD, (LPARAM)&nmhdr), 77);
  testing_support::TestWindow foreign;
  NMHDR nmForeign = {foreign.hwnd(), (UINT_PTR)(IDC_CHILD + 1), NM_PROBE};
  EXPECT_EQ(m_parent.SendMessage(WM_NOTIFY, IDC_CHILD + 1, (LPARAM)&nmForeign), 5);
  EXPECT_EQ(child.m_calls, std::vector<std::string>{"notify"});
  EXPECT_EQ(m_parent.m_calls, std::vector<std::string>{"parent notify"});
  child.DestroyWindow();
}

TEST_F(WindowRoutingTest, ColourAndDrawItemMessagesAreReflectedToTheChild) {
  CReflectingChild label;
  ASSERT_TRUE(label.CreateEx(0, "STATIC", "label", WS_CHILD | WS_VISIBLE | SS_LEFT,
                             CRect(10, 10, 150, 40), &m_parent, IDC_CHILD));
  CReflectingChild button;
  ASSERT_TRUE(button.CreateEx(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                              CRect(10, 60, 150, 100), &m_parent, IDC_CHILD + 1));
  // Real painting: the static asks its parent for colours, the owner-drawn
  // button asks it to draw; both requests end at the child's own object.
  m_parent.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpMessages(10000, [&] {
    return !label.m_calls.empty() &&
           std::find(button.m_calls.begin(), button.m_calls.end(), "drawitem") != button.m_calls.end();
  });
  ASSERT_FALSE(label.m_calls.empty());
  EXPECT_EQ(label.m_calls[0], "ctlcolor " + std::to_string(CTLCOLOR_STATIC));
  ASSERT_FALSE(button.m_calls.empty());
  EXPECT_NE(std::find(button.m_calls.begin(), button.m_calls.end(), "drawitem"), button.m_calls.end());
  EXPECT_EQ(button.m_hWndDrawn, button.m_hWnd);
  // The brush the child returns is the parent's answer.
  HDC hDC = ::GetDC(label.m_hWnd);
  LRESULT lBrush = m_parent.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hDC, (LPARAM)label.m_hWnd);
  ::ReleaseDC(label.m_hWnd, hDC);
  EXPECT_EQ(reinterpret_cast<HBRUSH>(lBrush), label.m_hbr);
  // And the static's background shows it.
  testing_support::DibSurface surface(300, 200);
  testing_support::CaptureScreen(m_parent.m_hWnd, surface);
  EXPECT_EQ(surface.Pixel(148, 38), RGB(10, 200, 30));
  label.DestroyWindow();
  button.DestroyWindow();
}

// Pre-translation -------------------------------------------------------------------

class CTranslateProbe : public CWnd {
 public:
  CTranslateProbe(const char* pszName, std::vector<std::string>* pLog)
      : m_pszName(pszName), m_pLog(pLog) {}
  WPARAM m_nEat = 99;  // the wParam this window eats
  int m_nReceived = 0;
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_APP + 70) {
      m_pLog->push_back(m_pszName);
      return pMsg->wParam == m_nEat;
    }
    return FALSE;
  }

 protected:
  LRESULT OnProbe(WPARAM, LPARAM) {
    m_nReceived++;
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  const char* m_pszName;
  std::vector<std::string>* m_pLog;
};
BEGIN_MESSAGE_MAP(CTranslateProbe, CWnd)
  ON_MESSAGE(WM_APP + 70, OnProbe)
END_MESSAGE_MAP()

TEST(PreTranslate, WalksFromTheTargetThroughItsParents) {
  std::vector<std::string> log;
  CTranslateProbe top("top", &log);
  CTranslateProbe middle("middle", &log);
  CTranslateProbe inner("inner", &log);
  top.m_nEat = 1;
  middle.m_nEat = 2;
  ASSERT_TRUE(top.CreateEx(0, NULL, "top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, NULL, NULL));
  ASSERT_TRUE(middle.CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 150), &top, 1));
  ASSERT_TRUE(inner.CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &middle, 2));

  struct Case {
    WPARAM wParam;
    std::vector<std::string> walked;
    int nDispatched;
  };
  const Case cases[] = {
      {0, {"inner", "middle", "top"}, 1},  // nobody eats: dispatched
      {2, {"inner", "middle"}, 0},         // the middle eats it
      {1, {"inner", "middle", "top"}, 0},  // the top eats it
  };
  for (const Case& c : cases) {
    log.clear();
    inner.m_nReceived = 0;
    inner.PostMessage(WM_APP + 70, c.wParam);
    // One message of this thread's loop, as the layer pumps it.
    ASSERT_TRUE(AfxPumpMessage());
    EXPECT_EQ(log, c.walked) << c.wParam;
    EXPECT_EQ(inner.m_nReceived, c.nDispatched) << c.wParam;
  }
  // The walk stops at the window it is asked to stop at.
  log.clear();
  MSG msg = {inner.m_hWnd, WM_APP + 70, 0, 0, 0, {0, 0}};
  EXPECT_FALSE(CWnd::WalkPreTranslateTree(middle.m_hWnd, &msg));
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "middle"}));
  top.DestroyWindow();
}

}  // namespace
