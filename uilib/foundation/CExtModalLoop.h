#pragma once
// CExtModalLoop: the one nested message loop of the library's modal mouse
// operations (a scroll bar's press, a tab's drag, a popup menu tracked
// modally, a popup's grip drag, and the docking, toolbar and splitter drags
// that come later).
//
// Every such loop does the same: it sets its tracking state, captures the
// mouse, waits for a message, looks at it without removing it, ends on the
// caller's cancel list, lets the caller handle what is its own, and pumps
// everything else through the thread's PumpMessage, optionally running the
// idle handler while the queue is empty. Whatever it removes is the message
// it looked at, never the one that happens to be first by then (when that
// one has gone meanwhile, it looks again), and it never blocks once a
// message was seen (the menu's hooks may eat what it takes). It stops when
// the caller's tracking bit clears, when a cancel message arrives, when the
// captured window loses the capture or when the watched window is
// destroyed.
//
// WM_QUIT always ends the loop the same way: the caller's cancel step runs,
// the capture (when the loop took it) is released, WM_QUIT is posted again
// once with its exit code so that the loop outside ends too, and Run returns
// RESULT_QUIT.
//
// Use:
//   CExtModalLoop loop;
//   loop.m_hWndCapture = m_hWnd;                  // captured by Run
//   loop.m_pCancelRules = kRules; loop.m_nCancelRules = _countof(kRules);
//   loop.m_fnTracking = [&] { return m_bDragging; };
//   loop.m_fnFilter = [&](const MSG& msg) { ... return CExtModalLoop::VERDICT_PUMP; };
//   loop.m_fnCancel = [&] { m_bDragging = false; };
//   switch (loop.Run()) { ... }
// Callbacks run on the loop's thread; an exception thrown by one leaves Run
// (callers sit below a window procedure that catches it).

#include <windows.h>

#include <functional>

class CExtModalLoop {
 public:
  // What happens with a message the filter looked at.
  enum Verdict {
    VERDICT_PUMP,      // the thread's pump dispatches it
    VERDICT_TAKEN,     // the filter removed and handled it itself
    VERDICT_REMOVE,    // removed and dropped
    VERDICT_END,       // removed and dropped; the loop ends
    VERDICT_END_KEEP,  // the loop ends; the message stays queued
    VERDICT_END_PUMP,  // the thread's pump dispatches it; then the loop ends
  };
  // Why Run returned.
  enum Result {
    RESULT_ENDED,         // the tracking bit cleared or the filter ended it
    RESULT_CANCELLED,     // a message of the cancel list arrived
    RESULT_CAPTURE_LOST,  // the captured window lost the capture
    RESULT_WINDOW_GONE,   // the watched window was destroyed
    RESULT_QUIT,          // WM_QUIT arrived (posted again once)
  };
  // A range of messages (inclusive) that cancels the loop; bRemove takes
  // the message out of the queue, otherwise it stays for the loop outside.
  struct CANCEL_RULE {
    UINT m_nFirst;
    UINT m_nLast;
    bool m_bRemove;
  };
  CExtModalLoop();

// Parameters
  // Captured by Run when not NULL; losing the capture ends the loop, and
  // the loop releases it when it ends while it still holds it.
  HWND m_hWndCapture;
  // The loop ends when this window is destroyed (defaults to the captured
  // window when NULL).
  HWND m_hWndWatched;
  // Checked before each message is looked at; the loop ends when false.
  std::function<bool()> m_fnTracking;
  const CANCEL_RULE* m_pCancelRules;
  size_t m_nCancelRules;
  // Sees each message that the cancel list let through; none: pump all.
  std::function<Verdict(const MSG&)> m_fnFilter;
  // The caller's cancel step on WM_QUIT (before the capture is released).
  std::function<void()> m_fnCancel;
  // Runs the thread's idle handler while the queue is empty.
  bool m_bRunIdle;
  // The caller's own idle work, once each time the queue runs empty
  // (before the thread's idle handler).
  std::function<void()> m_fnIdle;
  // Longest single wait in milliseconds; INFINITE waits for a message.
  DWORD m_dwWaitTimeout;

// Operations
  Result Run();
  // The exit code of the WM_QUIT that ended the loop.
  int GetQuitCode() const { return m_nQuitCode; }

  // Takes the first message off the queue by a removing peek (it never
  // blocks, also under thread hooks that may eat the message peeked) and
  // pumps it through the thread's PumpMessage. False when it was WM_QUIT
  // (*pnQuitCode gets its code; nothing is posted again); with an empty
  // queue nothing happens, the answer is true and *pbTaken (when given)
  // false.
  static bool PumpOne(int* pnQuitCode, bool* pbTaken = NULL);
  // Removes the message a loop looked at (and only that one, see
  // RemoveLookedAt) and pumps it as PumpOne does. A message no longer there
  // is left alone: nothing is pumped and the caller looks again, never
  // pumping a message it did not see.
  static bool PumpLookedAt(const MSG& msgLookedAt, int* pnQuitCode);
  // Removes the first message from nFirst to nLast, as PeekMessage does with
  // PM_REMOVE, but never the quit request: the system hands WM_QUIT to a
  // removing peek whatever range it asks for, and a loop that coalesces
  // mouse moves or drains timers would lose it. A quit taken so is posted
  // again, for the loop that owns it, and the answer is false.
  static bool PeekRemove(MSG* pMsg, HWND hWnd, UINT nFirst, UINT nLast);
  // Calls the thread's idle handler with counts 0, 1, 2, ... while it asks
  // for more and, with bStopOnMessage, no message is waiting.
  static void RunIdle(bool bStopOnMessage);

 private:
  Result End(Result nResult);
  // Removes the message the filter or the cancel list looked at, and only
  // that one: between the look and the removal the system may queue a
  // message that comes first (a pointer move read from the display while
  // the loop looked at a timer), and taking that one instead would hand it
  // to the pump or drop it unseen by the filter.
  static bool RemoveLookedAt(const MSG& msgLookedAt, MSG* pMsg);
  // Hands a message taken off the queue to the thread's PumpMessage (the
  // class library's pre-translation, translation and dispatch, and an
  // application's override round them); false on WM_QUIT, as PumpOne.
  static bool Pump(const MSG& msg, int* pnQuitCode);

  bool m_bCaptured;
  int m_nQuitCode;
};
