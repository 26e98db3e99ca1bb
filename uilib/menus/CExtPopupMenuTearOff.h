#pragma once
// CExtPopupMenuWnd::TEAROFFNOTIFICATON: the tracker of a menu that is being
// dragged off by its tear-off bar, and the record the popup's command
// receiver is sent with g_nMsgTearOff (WPARAM the record, LPARAM 0).
//
// The popup builds it on the stack when the left button goes down on its
// tear-off bar (CExtPopupMenuWnd::StartTearOff). At stage 0 the receiver
// names the window of the bar that stands for the menu (m_hWndHelperBar) or
// refuses by setting FLAG_CANCELLED; the tracker then runs its drag loop.
// While the cursor stays over the tear-off bar the menu stays shown; once it
// leaves, the menu is hidden and the bar floats under the cursor. A button
// release or any key ends the drag, and a menu that was torn off closes.
//
// While the loop runs the tracker is g_pCurrent: the menu's thread hooks
// hand it every mouse and key message first, CancelMenuTracking and
// WM_CANCELMODE change nothing, and the popup paints its special areas
// without hover. The tracker hooks the bar's floating frame (or the bar) to
// keep the menu's snapshot shadows fresh while that window moves.
//
// Included at the end of CExtPopupMenuWnd.h; do not include it directly.

#include "uilib/foundation/CExtHookSink.h"

class CExtControlBar;

struct CExtPopupMenuWnd::TEAROFFNOTIFICATON : public CExtHookSink {
  enum : BYTE {
    FLAG_TORN_OFF = 0x01,   // the cursor has left the tear-off area once
    FLAG_RESHOWING = 0x02,  // the popup is being hidden or shown again
    FLAG_CANCELLED = 0x04,  // set by the receiver, or when the bar went
    FLAG_FINISHED = 0x08,   // the drag ended normally
  };
  enum : INT { STAGE_QUERY = 0, STAGE_PROGRESS = 1, STAGE_END = 2 };

  // Set by the receiver at stage 0; NULL until then.
  HWND m_hWndHelperBar;
  HWND m_hWndPopup;
  // The window the tracker hooks during the drag.
  HWND m_hWndHooked;
  CExtPopupMenuWnd* m_pPopup;
  // The bar object of the bar window when it is a control bar with a dock
  // site, else NULL.
  CExtControlBar* m_pHelperBar;
  CPoint m_ptStart;  // screen
  CSize m_sizeDragThreshold;
  CRect m_rcStart;
  // The last rectangle reported with g_nMsgCustomFloatPos; emptied after use.
  CRect m_rcCustomFloatPos;
  BYTE m_nFlags;
  INT m_nStage;

  // The tracker whose loop runs, NULL otherwise.
  static TEAROFFNOTIFICATON* g_pCurrent;

  TEAROFFNOTIFICATON(CExtPopupMenuWnd* pPopup, const POINT& ptStart);
  ~TEAROFFNOTIFICATON() override;

  bool IsCancelled() const { return (m_nFlags & FLAG_CANCELLED) != 0; }
  bool IsFinished() const { return (m_nFlags & FLAG_FINISHED) != 0; }
  bool IsTornOff() const { return (m_nFlags & FLAG_TORN_OFF) != 0; }
  // The receiver refuses the tear-off (stage 0).
  void Cancel() { m_nFlags |= FLAG_CANCELLED; }

// Overrideables
  // Asks the receiver for the bar and runs the loop; false when there is no
  // receiver, no bar or a refusal, else whether the drag finished normally.
  virtual bool Start();
  // The drag loop; whether the drag finished normally.
  virtual bool TrackLoop();
  // One step of the drag at the cursor position.
  virtual void Step();
  // Inside the start rectangle, or over the popup's tear-off bar stretched
  // 15 pixels up and down (screen).
  virtual bool IsOverTearOffArea(const POINT& ptScreen) const;
  // Input from the menu's thread hooks (screen points); true eats it. Only
  // g_pCurrent acts.
  virtual bool OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS);
  virtual bool OnHookMouseMove(UINT nMessage, const POINT& ptScreen);
  virtual bool OnHookMouseClick(UINT nMessage, const POINT& ptScreen);
  virtual bool OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags);

// CExtHookSink overrides
  bool OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage, WPARAM& wParam,
                       LPARAM& lParam) override;

 private:
  void NotifyReceiver();
  bool IsPopupAlive() const;
  // The loop's last words on WM_QUIT.
  void OnQuit();
  void StepOverArea();
  void StepAway(const POINT& ptCursor);
};
