#pragma once
// Fixtures of the scroll bar and scrolling window tests:
//   CNotifyHost              a top-level window that records the scroll
//                            notifications of its children and runs probes
//                            posted to it from inside a press loop
//   ScopedLeftButton         the thread's key state shows the left button
//                            down, as a scripted press needs it
//   CRecordingScrollPainter  the base look, recording what each scroll-bar
//                            paint was asked to show
//   PartCenter, PostMouse    where a bar's parts are, scripted mouse input

#include <windows.h>

#include <functional>
#include <vector>

#include "classlib/CWnd.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/painters/CExtPaintManager.h"

namespace scroll_tests {

struct Notification {
  UINT nMsg;  // WM_HSCROLL or WM_VSCROLL
  UINT nCode;  // SB_*
  int nPos;  // the message's 16-bit position
  HWND hWndBar;
};

// Posted to a host from a test script: the press loop pumps it, and the
// host runs m_onProbe in the middle of the press.
const UINT kMsgProbe = WM_APP + 1;

class CNotifyHost : public CWnd {
 public:
  std::vector<Notification> m_notes;
  std::function<void(const Notification&)> m_onNotify;
  std::function<void()> m_onProbe;

  explicit CNotifyHost(RECT rc = {100, 100, 400, 400}) {
    CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP | WS_VISIBLE,
             rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, NULL, NULL);
  }
  ~CNotifyHost() override {
    if (m_hWnd != NULL) DestroyWindow();
  }
  int Count(UINT nCode) const {
    int n = 0;
    for (const Notification& note : m_notes) n += note.nCode == nCode;
    return n;
  }
  std::vector<UINT> Codes() const {
    std::vector<UINT> codes;
    for (const Notification& note : m_notes) codes.push_back(note.nCode);
    return codes;
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HSCROLL || message == WM_VSCROLL) {
      const Notification note = {message, LOWORD(wParam), int(HIWORD(wParam)),
                                 reinterpret_cast<HWND>(lParam)};
      m_notes.push_back(note);
      if (m_onNotify) m_onNotify(note);
      return 0;
    }
    if (message == kMsgProbe) {
      if (m_onProbe) m_onProbe();
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class ScopedLeftButton {
 public:
  ScopedLeftButton() {
    ::GetKeyboardState(m_old);
    BYTE keys[256];
    ::memcpy(keys, m_old, sizeof keys);
    keys[VK_LBUTTON] |= 0x80;
    keys[VK_MBUTTON] &= 0x7F;
    keys[VK_RBUTTON] &= 0x7F;
    ::SetKeyboardState(keys);
  }
  ~ScopedLeftButton() { ::SetKeyboardState(m_old); }
  ScopedLeftButton(const ScopedLeftButton&) = delete;
  ScopedLeftButton& operator=(const ScopedLeftButton&) = delete;

 private:
  BYTE m_old[256];
};

class CRecordingScrollPainter : public CExtPaintManager {
 public:
  struct Paint {
    INT nHotPart;
    bool bPressed;
    bool bEnabled;
    INT nTrackPos;
    CRect rcThumb;
  };
  std::vector<Paint> m_paints;

// CExtPaintManager overrides
  void DrawScrollBar(CDC& dc, PAINTSCROLLBARDATA& data) override {
    m_paints.push_back({data.m_nHotPart, data.m_bHoveredAreaIsPressed != 0,
                        data.m_bEnabled != 0, data.m_DSI.nTrackPos, data.m_rcThumb});
    CExtPaintManager::DrawScrollBar(dc, data);
  }
};

inline CPoint PartCenter(CExtScrollBar& bar, INT nPart) {
  const CExtPaintManager::PAINTSCROLLBARDATA data(&bar);
  return data.GetPartRect(nPart).CenterPoint();
}

inline void PostMouse(HWND hWnd, UINT nMsg, POINT pt, WPARAM wKeys = MK_LBUTTON) {
  ::PostMessageA(hWnd, nMsg, wKeys, MAKELPARAM(pt.x, pt.y));
}

// A press the way the platform delivers it, with everything the test posted
// beforehand waiting in the queue for the press loop.
inline void Press(CWnd& bar, POINT pt) {
  bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
}

// Removes what a press left in the queue (its button-up, repaints).
inline void DrainQueue() {
  MSG msg;
  while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) continue;
    ::DispatchMessageA(&msg);
  }
}

inline void SetBarInfo(CScrollBar& bar, int nMin, int nMax, UINT nPage, int nPos) {
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = nMin;
  si.nMax = nMax;
  si.nPage = nPage;
  si.nPos = nPos;
  bar.SetScrollInfo(&si, TRUE);
}

}  // namespace scroll_tests
