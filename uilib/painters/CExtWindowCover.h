#pragma once
// CExtWindowCover: covers that hide top-level windows' intermediate states
// while they change their look or their geometry, each showing its window
// as it was until it is lifted.
//   CExtWindowCover  covers one window (and, to keep the order on the
//                    screen, the windows of the thread that lie above it)
//   CSwitchScope     covers every shown top-level window of the thread for
//                    the length of a painter switch, lifted once every one
//                    of them has laid itself out and painted in the new look
//
// A cover is a disabled popup of the system class "Static", owned by the
// window it covers and placed directly above it in the stacking order; it
// never takes the activation. It is layered, given the window's picture
// before it shows, and clear where the window's region leaves the screen
// beneath the window (without layered windows: a plain cover, painted as
// soon as it shows).

#include <windows.h>

#include <utility>
#include <vector>

class CExtWindowCover {
 public:
  CExtWindowCover();
  // Lifts what is still covered.
  ~CExtWindowCover();
  CExtWindowCover(const CExtWindowCover&) = delete;
  CExtWindowCover& operator=(const CExtWindowCover&) = delete;

// Operations
  // Covers the window at the rectangle (screen coordinates: the window's
  // own, or one pixel wider), and every shown window of this thread that
  // lies above it and over it; false when the window's own cover could not
  // be made.
  bool Cover(HWND hWnd, const RECT& rc);
  // Destroys the covers; those owned by a window destroyed meanwhile went
  // with it.
  void Lift();
  // The cover over the window, null when there is none.
  HWND GetCoverHwnd(HWND hWnd) const;

  // Whether a painter switch of this thread covers the window now: its own
  // changes need no cover of their own, and its painting waits for the end
  // of the switch.
  static bool IsSwitchCovered(HWND hWnd);
  // For a window's WM_SIZE: true when a painter switch covers the window;
  // the window then leaves the message be, and the switch sends it one for
  // its client area as it ends, so that it lays itself out once instead of
  // at every step of its frame's change and before its bars changed.
  static bool DeferSizeMessage(HWND hWnd);
  // For a window's WM_NCPAINT: true while a painter switch covers the
  // window's top-level window and has not yet come to paint; the window
  // then paints nothing, and the switch has every covered window paint its
  // frame once at its end, instead of at every move of its layout.
  static bool IsPaintDeferred(HWND hWnd);

  class CSwitchScope;

 private:
  struct COVER {
    HWND hWnd;       // the covered window
    HWND hWndCover;  // its cover
  };
  // Covers the windows, given from the lowest up, at their rectangles.
  void CoverAll(const std::vector<std::pair<HWND, RECT>>& windows);
  std::vector<COVER> m_covers;
};

class CExtWindowCover::CSwitchScope {
 public:
  // Covers every shown top-level window of this thread; inside another
  // scope of the thread it does nothing.
  CSwitchScope();
  // Sends the deferred size messages, paints every window of the thread
  // (all of each covered one) and lifts the covers.
  ~CSwitchScope();
  CSwitchScope(const CSwitchScope&) = delete;
  CSwitchScope& operator=(const CSwitchScope&) = delete;

 private:
  bool IsCovered(HWND hWnd) const;
  CExtWindowCover m_cover;
  std::vector<HWND> m_sizeDeferred;  // windows owed a size message
  bool m_bActive;
  bool m_bEnding;    // sending the deferred size messages
  bool m_bPainting;  // painting the windows in the new look
  friend class CExtWindowCover;
};
