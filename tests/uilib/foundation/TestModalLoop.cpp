// The shared nested message loop: how each way out ends it, and WM_QUIT.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "classlib/CWinApp.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtModalLoop.h"

using testing_support::TestWindow;

namespace {

const UINT kMsgKeep = WM_APP + 1;    // cancels, stays queued
const UINT kMsgRemove = WM_APP + 2;  // cancels, removed
const UINT kMsgOther = WM_APP + 3;   // handed to the filter
const UINT kMsgDropCapture = WM_APP + 4;
const UINT kMsgDestroy = WM_APP + 5;

const CExtModalLoop::CANCEL_RULE kRules[] = {
    {kMsgKeep, kMsgKeep, false},
    {kMsgRemove, kMsgRemove, true},
};

class ModalLoopTest : public testing::Test {
 protected:
  ModalLoopTest()
      : m_window({100, 100, 300, 300}, [this](HWND hWnd, UINT message, WPARAM, LPARAM, LRESULT*) {
          m_dispatched.push_back(message);
          if (message == kMsgDropCapture) ::ReleaseCapture();
          if (message == kMsgDestroy) ::DestroyWindow(hWnd);
          return false;
        }) {
    DrainQueue();
  }
  ~ModalLoopTest() override {
    if (::GetCapture() != NULL) ::ReleaseCapture();
    DrainQueue();
  }
  static void DrainQueue() {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      if (msg.message != WM_QUIT) ::DispatchMessageA(&msg);
    }
  }
  static int CountQueued(UINT message, WPARAM* pnLastCode = NULL) {
    MSG msg;
    int n = 0;
    while (::PeekMessageA(&msg, NULL, message, message, PM_REMOVE)) {
      ++n;
      if (pnLastCode != NULL) *pnLastCode = msg.wParam;
    }
    return n;
  }
  bool Dispatched(UINT message) const {
    return std::find(m_dispatched.begin(), m_dispatched.end(), message) != m_dispatched.end();
  }
  void Prepare(CExtModalLoop& loop) {
    loop.m_hWndCapture = m_window.hwnd();
    loop.m_pCancelRules = kRules;
    loop.m_nCancelRules = sizeof(kRules) / sizeof(kRules[0]);
  }

  std::vector<UINT> m_dispatched;
  TestWindow m_window;
};

TEST_F(ModalLoopTest, EachWayOutEndsTheLoopWithItsReasonAndLetsGoOfTheCapture) {
  struct Case {
    const char* name;
    UINT message;
    CExtModalLoop::Verdict verdict;  // the filter's answer to kMsgOther
    CExtModalLoop::Result result;
    int leftQueued;       // of the message, after the loop
    bool dispatched;      // the window saw it
  };
  const Case kCases[] = {
      {"cancel, kept", kMsgKeep, CExtModalLoop::VERDICT_PUMP, CExtModalLoop::RESULT_CANCELLED, 1,
       false},
      {"cancel, removed", kMsgRemove, CExtModalLoop::VERDICT_PUMP,
       CExtModalLoop::RESULT_CANCELLED, 0, false},
      {"filter ends, removed", kMsgOther, CExtModalLoop::VERDICT_END,
       CExtModalLoop::RESULT_ENDED, 0, false},
      {"filter ends, kept", kMsgOther, CExtModalLoop::VERDICT_END_KEEP,
       CExtModalLoop::RESULT_ENDED, 1, false},
      {"filter ends after the pump", kMsgOther, CExtModalLoop::VERDICT_END_PUMP,
       CExtModalLoop::RESULT_ENDED, 0, true},
      {"capture lost in a dispatch", kMsgDropCapture, CExtModalLoop::VERDICT_PUMP,
       CExtModalLoop::RESULT_CAPTURE_LOST, 0, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    m_dispatched.clear();
    ::PostMessageA(m_window.hwnd(), c.message, 0, 0);
    CExtModalLoop loop;
    Prepare(loop);
    bool bCaptureSeen = false;
    loop.m_fnFilter = [&](const MSG& msg) {
      bCaptureSeen = ::GetCapture() == m_window.hwnd();
      return msg.message == kMsgOther ? c.verdict : CExtModalLoop::VERDICT_PUMP;
    };
    EXPECT_EQ(c.result, loop.Run());
    EXPECT_TRUE(bCaptureSeen || c.message != kMsgOther) << "the loop holds the capture";
    EXPECT_NE(m_window.hwnd(), ::GetCapture());
    EXPECT_EQ(c.leftQueued, CountQueued(c.message));
    EXPECT_EQ(c.dispatched, Dispatched(c.message));
  }
}

TEST_F(ModalLoopTest, TakenAndRemovedMessagesKeepTheLoopGoingUntilTheTrackingBitClears) {
  int nFiltered = 0;
  CExtModalLoop loop;
  Prepare(loop);
  loop.m_fnTracking = [&] { return nFiltered < 3; };
  loop.m_fnFilter = [&](const MSG& msg) {
    ++nFiltered;
    if (msg.message != kMsgOther) return CExtModalLoop::VERDICT_PUMP;
    // Every other one is taken by the filter itself.
    if (nFiltered % 2 == 0) {
      MSG msgTaken;
      ::PeekMessageA(&msgTaken, NULL, kMsgOther, kMsgOther, PM_REMOVE);
      return CExtModalLoop::VERDICT_TAKEN;
    }
    return CExtModalLoop::VERDICT_REMOVE;
  };
  for (int i = 0; i < 4; ++i) ::PostMessageA(m_window.hwnd(), kMsgOther, 0, 0);
  EXPECT_EQ(CExtModalLoop::RESULT_ENDED, loop.Run());
  EXPECT_EQ(3, nFiltered);
  EXPECT_EQ(1, CountQueued(kMsgOther)) << "the fourth was never looked at";
  EXPECT_FALSE(Dispatched(kMsgOther));
}

TEST_F(ModalLoopTest, AQuitRequestCancelsReleasesAndIsPostedAgainOnceWithItsCode) {
  ::PostMessageA(m_window.hwnd(), kMsgOther, 0, 0);
  ::PostQuitMessage(9);
  CExtModalLoop loop;
  Prepare(loop);
  int nCancels = 0;
  bool bCapturedAtCancel = false;
  loop.m_fnCancel = [&] {
    ++nCancels;
    bCapturedAtCancel = ::GetCapture() == m_window.hwnd();
  };
  EXPECT_EQ(CExtModalLoop::RESULT_QUIT, loop.Run());
  EXPECT_EQ(9, loop.GetQuitCode());
  EXPECT_EQ(1, nCancels);
  EXPECT_TRUE(bCapturedAtCancel) << "cancel runs before the capture goes";
  EXPECT_NE(m_window.hwnd(), ::GetCapture());
  WPARAM nCode = 0;
  EXPECT_EQ(1, CountQueued(WM_QUIT, &nCode));
  EXPECT_EQ(WPARAM(9), nCode);
}

TEST_F(ModalLoopTest, AQuitPostedWhileAMessageIsDispatchedEndsTheLoopTheSameWay) {
  CExtModalLoop loop;
  loop.m_hWndWatched = m_window.hwnd();
  loop.m_dwWaitTimeout = 50;
  int nCancels = 0;
  loop.m_fnCancel = [&] { ++nCancels; };
  // The quit request comes from a dispatched message, while the loop runs.
  loop.m_fnFilter = [&](const MSG& msg) {
    if (msg.message == kMsgOther) ::PostQuitMessage(4);
    return CExtModalLoop::VERDICT_PUMP;
  };
  ::PostMessageA(m_window.hwnd(), kMsgOther, 0, 0);
  EXPECT_EQ(CExtModalLoop::RESULT_QUIT, loop.Run());
  EXPECT_EQ(1, nCancels);
  WPARAM nCode = 0;
  EXPECT_EQ(1, CountQueued(WM_QUIT, &nCode));
  EXPECT_EQ(WPARAM(4), nCode);
}

TEST_F(ModalLoopTest, AFilterThatCoalescesMovesLeavesTheQuitRequestToTheLoop) {
  // The system hands WM_QUIT to a removing peek of any range: a filter that
  // drains the mouse moves behind the one it sees would take the quit too.
  CExtModalLoop loop;
  loop.m_hWndWatched = m_window.hwnd();
  loop.m_dwWaitTimeout = 20;
  int nChecks = 0;
  loop.m_fnTracking = [&] { return ++nChecks < 200; };
  int nMoves = 0;
  loop.m_fnFilter = [&](const MSG& msg) {
    if (msg.message != WM_MOUSEMOVE) return CExtModalLoop::VERDICT_PUMP;
    MSG next;
    while (CExtModalLoop::PeekRemove(&next, NULL, WM_MOUSEMOVE, WM_MOUSEMOVE)) ++nMoves;
    return CExtModalLoop::VERDICT_TAKEN;
  };
  ::PostMessageA(m_window.hwnd(), WM_MOUSEMOVE, 0, 0);
  ::PostQuitMessage(6);
  EXPECT_EQ(CExtModalLoop::RESULT_QUIT, loop.Run());
  EXPECT_EQ(6, loop.GetQuitCode());
  EXPECT_EQ(1, nMoves) << "the move itself is taken, nothing else";
  WPARAM nCode = 0;
  EXPECT_EQ(1, CountQueued(WM_QUIT, &nCode));
  EXPECT_EQ(WPARAM(6), nCode);
}

TEST_F(ModalLoopTest, OnlyTheMessageTheFilterLookedAtIsDispatched) {
  // While the filter looks at a timer, a message that comes before it is
  // queued, as a pointer move read from the display may be: the pump must
  // take the timer, and leave the other for the filter to see.
  CExtModalLoop loop;
  Prepare(loop);
  std::vector<UINT> looked;
  loop.m_fnTracking = [&] { return looked.size() < 50; };
  loop.m_fnFilter = [&](const MSG& msg) {
    looked.push_back(msg.message);
    if (msg.message == kMsgOther) return CExtModalLoop::VERDICT_END;
    if (msg.message == WM_TIMER && std::count(looked.begin(), looked.end(), UINT(WM_TIMER)) == 1)
      ::PostMessageA(m_window.hwnd(), kMsgOther, 0, 0);
    return CExtModalLoop::VERDICT_PUMP;
  };
  ::SetTimer(m_window.hwnd(), 7, 1, NULL);
  EXPECT_EQ(CExtModalLoop::RESULT_ENDED, loop.Run());
  ::KillTimer(m_window.hwnd(), 7);
  EXPECT_TRUE(Dispatched(WM_TIMER)) << "the timer looked at is pumped";
  EXPECT_NE(looked.end(), std::find(looked.begin(), looked.end(), kMsgOther)) << "the filter saw the message";
  EXPECT_FALSE(Dispatched(kMsgOther)) << "the message the filter ended on reached the window";
  EXPECT_EQ(0, CountQueued(kMsgOther));
}

TEST_F(ModalLoopTest, AMessageGoneBeforeItsPumpIsNotReplacedByOneTheFilterDidNotSee) {
  // The message the filter looks at goes while it looks, and another is
  // queued behind it: the loop must look again and show that one to the
  // filter, not pump it in the place of the one that went.
  const struct {
    const char* name;
    UINT message;  // what the filter looks at first
  } kCases[] = {
      {"a timer killed", WM_TIMER},
      // WM_NULL's range is every message of the window.
      {"a wake-up pumped by a nested pump", WM_NULL},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    m_dispatched.clear();
    CExtModalLoop loop;
    Prepare(loop);
    loop.m_dwWaitTimeout = 20;
    int nChecks = 0;
    loop.m_fnTracking = [&] { return ++nChecks < 200; };
    std::vector<UINT> looked;
    loop.m_fnFilter = [&](const MSG& msg) {
      looked.push_back(msg.message);
      if (msg.message == kMsgOther) return CExtModalLoop::VERDICT_END;
      if (msg.message == WM_TIMER && msg.wParam == 8) {
        ::KillTimer(m_window.hwnd(), 8);
        ::PostMessageA(m_window.hwnd(), kMsgOther, 0, 0);
      }
      if (msg.message == WM_NULL && msg.hwnd == m_window.hwnd()) {
        int nQuitCode = 0;
        CExtModalLoop::PumpOne(&nQuitCode);
      }
      return CExtModalLoop::VERDICT_PUMP;
    };
    if (c.message == WM_TIMER) {
      ::SetTimer(m_window.hwnd(), 8, 1, NULL);
    } else {
      ::PostMessageA(m_window.hwnd(), WM_NULL, 0, 0);
      ::PostMessageA(m_window.hwnd(), kMsgOther, 0, 0);
    }
    EXPECT_EQ(CExtModalLoop::RESULT_ENDED, loop.Run());
    ::KillTimer(m_window.hwnd(), 8);
    EXPECT_EQ(c.message, looked.empty() ? UINT(-1) : looked.front());
    EXPECT_NE(looked.end(), std::find(looked.begin(), looked.end(), kMsgOther)) << "the filter saw the message";
    EXPECT_FALSE(Dispatched(kMsgOther)) << "the message the filter ended on reached the window";
    EXPECT_EQ(0, CountQueued(kMsgOther));
  }
}

// A hook of the thread that shows kMsgHooked as kMsgOther to every peek.
const UINT kMsgHooked = WM_APP + 6;
LRESULT CALLBACK RewriteHook(int nCode, WPARAM wParam, LPARAM lParam) {
  MSG* pMsg = reinterpret_cast<MSG*>(lParam);
  if (nCode == HC_ACTION && pMsg != NULL && pMsg->message == kMsgHooked) pMsg->message = kMsgOther;
  return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

TEST_F(ModalLoopTest, AMessageThatAHookRewritesAsItIsPeekedIsPumpedOnceAndTheLoopGoesOn) {
  // The removal by the kind the filter saw cannot reach the message: the
  // loop must take it as the first message, not look at it for ever.
  const HHOOK hHook = ::SetWindowsHookExA(WH_GETMESSAGE, &RewriteHook, NULL, ::GetCurrentThreadId());
  CExtModalLoop loop;
  Prepare(loop);
  int nChecks = 0;
  loop.m_fnTracking = [&] { return ++nChecks < 200; };
  int nLooks = 0;
  loop.m_fnFilter = [&](const MSG& msg) {
    nLooks += msg.message == kMsgOther ? 1 : 0;
    return CExtModalLoop::VERDICT_PUMP;
  };
  ::PostMessageA(m_window.hwnd(), kMsgHooked, 0, 0);
  ::PostMessageA(m_window.hwnd(), kMsgRemove, 0, 0);
  const CExtModalLoop::Result nResult = loop.Run();
  ::UnhookWindowsHookEx(hHook);
  EXPECT_EQ(CExtModalLoop::RESULT_CANCELLED, nResult) << "the loop reached the message after it";
  EXPECT_EQ(1, nLooks);
  EXPECT_EQ(1, std::count(m_dispatched.begin(), m_dispatched.end(), kMsgOther));
}

// An application's thread whose PumpMessage notes each message it pumps.
class NotingThread : public CWinThread {
 public:
  NotingThread() : m_pSaved(AfxGetThreadState()->m_pCurrentWinThread) {
    AfxGetThreadState()->m_pCurrentWinThread = this;
  }
  ~NotingThread() override { AfxGetThreadState()->m_pCurrentWinThread = m_pSaved; }
  BOOL PumpMessage() override {
    const BOOL bGoOn = CWinThread::PumpMessage();
    m_pumped.push_back(GetCurrentMessageRef().message);
    return bGoOn;
  }
  std::vector<UINT> m_pumped;

 private:
  CWinThread* m_pSaved;
};

TEST_F(ModalLoopTest, AnApplicationsPumpMessageRunsRoundWhatTheLoopsPump) {
  NotingThread thread;
  // The modal loop's pump.
  CExtModalLoop loop;
  Prepare(loop);
  loop.m_fnFilter = [](const MSG&) { return CExtModalLoop::VERDICT_PUMP; };
  ::PostMessageA(m_window.hwnd(), kMsgOther, 1, 0);
  ::PostMessageA(m_window.hwnd(), kMsgRemove, 0, 0);
  EXPECT_EQ(CExtModalLoop::RESULT_CANCELLED, loop.Run());
  // The pumps of the menus and the customize mode.
  ::PostMessageA(m_window.hwnd(), kMsgOther, 2, 0);
  int nQuitCode = 0;
  bool bTaken = false;
  EXPECT_TRUE(CExtModalLoop::PumpOne(&nQuitCode, &bTaken));
  EXPECT_TRUE(bTaken);
  EXPECT_EQ(std::vector<UINT>({kMsgOther, kMsgOther}), thread.m_pumped);
  EXPECT_EQ(2, std::count(m_dispatched.begin(), m_dispatched.end(), kMsgOther)) << "both reached the window";
  // A quit request is the loop's own: the thread's pump never sees it.
  ::PostQuitMessage(5);
  EXPECT_FALSE(CExtModalLoop::PumpOne(&nQuitCode));
  EXPECT_EQ(5, nQuitCode);
  EXPECT_EQ(2u, thread.m_pumped.size());
}

TEST(ModalLoopPeek, ARemovingPeekTakesTheQuitRequestOnlyWhenItsRangeHoldsIt) {
  MSG msg;
  ::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE);  // the thread's queue exists
  const struct {
    UINT nFirst, nLast;
    bool bTaken;
  } kCases[] = {
      {WM_MOUSEMOVE, WM_MOUSEMOVE, false}, {WM_TIMER, WM_TIMER, false}, {WM_KEYFIRST, WM_KEYLAST, false},
      {0, 0, true},                        {WM_QUIT, WM_QUIT, true},    {0, WM_USER, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "range " << c.nFirst << ".." << c.nLast);
    ::PostQuitMessage(3);
    msg.message = 0;
    EXPECT_EQ(c.bTaken, CExtModalLoop::PeekRemove(&msg, NULL, c.nFirst, c.nLast));
    if (c.bTaken) {
      EXPECT_EQ(UINT(WM_QUIT), msg.message);
      EXPECT_EQ(WPARAM(3), msg.wParam);
    }
    // Whatever was not taken is still there, with its code, once.
    MSG left;
    EXPECT_EQ(!c.bTaken, ::PeekMessageA(&left, NULL, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE);
    if (!c.bTaken) {
      EXPECT_EQ(WPARAM(3), left.wParam);
    }
    EXPECT_FALSE(::PeekMessageA(&left, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
  }
}

TEST_F(ModalLoopTest, TheWatchedWindowDestroyedInADispatchEndsTheLoop) {
  CExtModalLoop loop;
  Prepare(loop);
  ::PostMessageA(m_window.hwnd(), kMsgDestroy, 0, 0);
  EXPECT_EQ(CExtModalLoop::RESULT_WINDOW_GONE, loop.Run());
  EXPECT_EQ(0, CountQueued(WM_QUIT));
}

}  // namespace
