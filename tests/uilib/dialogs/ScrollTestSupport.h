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
//   CTestScrollWnd           a pixel-scrolled window over a known content,
//                            with its own bars or two CExtScrollBar controls
//   CTestItemWnd             an item-scrolled window that records the
//                            visible-range questions (and may refuse them),
//                            the scroll codes, content moves and the cells
//                            its paint walk offers

#include <windows.h>

#include <functional>
#include <vector>

#include "classlib/CDC.h"
#include "classlib/CWnd.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/dialogs/CExtScrollItemWnd.h"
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

// Two hidden, disabled CExtScrollBar controls for a scrolling window to
// enable and show; ids 1 (horizontal) and 2 (vertical).
struct BarPair {
  CExtScrollBar m_bars[2];
  bool Create(CWnd* pParent) {
    return m_bars[SB_HORZ].Create(WS_CHILD | WS_DISABLED | SBS_HORZ, CRect(0, 0, 0, 0), pParent,
                                  1) &&
           m_bars[SB_VERT].Create(WS_CHILD | WS_DISABLED | SBS_VERT, CRect(0, 0, 0, 0), pParent,
                                  2);
  }
  CScrollBar* Get(int nBar) const {
    CExtScrollBar& bar = const_cast<CExtScrollBar&>(m_bars[nBar]);
    return (nBar == SB_HORZ || nBar == SB_VERT) && bar.GetSafeHwnd() != NULL ? &bar : NULL;
  }
};

const COLORREF kContentColor = RGB(255, 255, 255);
const COLORREF kMarkColor = RGB(255, 0, 0);
// The content's mark: a square at these content coordinates.
const RECT kMarkRect = {100, 100, 110, 110};

class CTestScrollWnd : public CExtScrollWnd {
 public:
  CSize m_sizeContent{0, 0};
  CSize m_sizeLine{10, 10};
  int m_nWheelLines = 3;
  bool m_bTrackThumb = true;
  BarPair m_bars;

  // dwStyle may add WS_BORDER; bControls gives the window bar controls.
  bool CreateIn(CWnd* pParent, const RECT& rc, bool bControls, DWORD dwStyle = 0) {
    if (!CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW)), "",
                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | dwStyle, rc, pParent, 100))
      return false;
    return !bControls || m_bars.Create(this);
  }
  CScrollBar* GetScrollBarCtrl(int nBar) const override { return m_bars.Get(nBar); }
  CSize GetScrollTotalSize() override { return m_sizeContent; }
  CSize GetScrollPageSize(int) override { return GetViewRect().Size(); }
  CSize GetScrollLineSize(int) override { return m_sizeLine; }
  int GetWheelScrollLines(UINT, short, CPoint) override { return m_nWheelLines; }
  bool TracksThumbPosition(bool) override { return m_bTrackThumb; }
  void OnPaintScrollContent(CDC& dc) override {
    dc.FillSolidRect(0, 0, m_sizeContent.cx, m_sizeContent.cy, kContentColor);
    dc.FillSolidRect(&kMarkRect, kMarkColor);
  }
};

class CTestItemWnd : public CExtScrollItemWnd {
 public:
  struct Cell {
    int nColumn, nRow;
    CRect rcCell;
  };
  BarPair m_bars;
  // The extent of item and pixel axes (items or pixels); a virtual axis
  // keeps the base's.
  CSize m_sizeTotal{0, 0};
  CSize m_sizeItem{20, 20};
  // Column and row extents for the paint walk; 0: the item extent.
  int m_nColumnExtent = 0, m_nRowExtent = 0;
  // The data source's state of each virtual axis (index SB_HORZ, SB_VERT).
  bool m_bBeginReached[2] = {false, false};
  bool m_bEndReached[2] = {false, false};
  int m_nPrepareCalls = 0;
  bool m_bVetoRange = false;
  std::vector<UINT> m_codes;  // the vertical SB_ code of each scroll request
  std::vector<CSize> m_contentMoves;
  std::vector<Cell> m_cells;

  bool CreateIn(CWnd* pParent, const RECT& rc, DWORD dwScrollItemStyle) {
    return Create(pParent, rc, 100, dwScrollItemStyle) && m_bars.Create(this) &&
           RefreshScrolling();
  }
  CScrollBar* GetScrollBarCtrl(int nBar) const override { return m_bars.Get(nBar); }
  CSize GetScrollTotalSize() override {
    CSize size = CExtScrollItemWnd::GetScrollTotalSize();
    if (GetHorzScrollType() != SCROLL_TYPE_VIRTUAL) size.cx = m_sizeTotal.cx;
    if (GetVertScrollType() != SCROLL_TYPE_VIRTUAL) size.cy = m_sizeTotal.cy;
    return size;
  }
  CSize GetItemExtent() override { return m_sizeItem; }
  bool IsBeginOfDataReached(bool bHorz) override {
    return (bHorz ? GetHorzScrollType() : GetVertScrollType()) != SCROLL_TYPE_VIRTUAL ||
           m_bBeginReached[bHorz ? SB_HORZ : SB_VERT];
  }
  bool IsEndOfDataReached(bool bHorz) override {
    return (bHorz ? GetHorzScrollType() : GetVertScrollType()) != SCROLL_TYPE_VIRTUAL ||
           m_bEndReached[bHorz ? SB_HORZ : SB_VERT];
  }
  bool PrepareVirtualRange(const VIRTUAL_RANGE&, const VIRTUAL_RANGE&) override {
    ++m_nPrepareCalls;
    return !m_bVetoRange;
  }
  int GetColumnExtent(int, int* pBefore, int* pAfter) override {
    if (pBefore != NULL) *pBefore = 1;
    if (pAfter != NULL) *pAfter = 1;
    return m_nColumnExtent != 0 ? m_nColumnExtent : m_sizeItem.cx;
  }
  int GetRowExtent(int, int* pBefore, int* pAfter) override {
    if (pBefore != NULL) *pBefore = 0;
    if (pAfter != NULL) *pAfter = 0;
    return m_nRowExtent != 0 ? m_nRowExtent : m_sizeItem.cy;
  }
  bool PaintItemCell(CDC&, LPARAM, int, int, int nColumn, int nRow, const RECT& rcCell,
                     const RECT&, const RECT&, bool&, bool&, DWORD, bool) override {
    m_cells.push_back({nColumn, nRow, rcCell});
    return false;
  }
  bool OnScrollCode(UINT nScrollCode, int nPos, bool bDoScroll) override {
    m_codes.push_back(HIBYTE(nScrollCode));
    return CExtScrollItemWnd::OnScrollCode(nScrollCode, nPos, bDoScroll);
  }
  void ScrollContent(int dx, int dy, const RECT* prcScroll, const RECT* prcClip) override {
    m_contentMoves.push_back(CSize(dx, dy));
    CExtScrollItemWnd::ScrollContent(dx, dy, prcScroll, prcClip);
  }
};

}  // namespace scroll_tests
