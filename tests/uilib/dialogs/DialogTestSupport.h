#pragma once
// Fixtures of the dialog tests:
//   CTestDialogPainter  a painter that answers the themed-background and
//                       frame-skin queries with fixed metrics and records
//                       what it was asked to draw
//   ScopedPainter       installs a painter for one test, the default after
//   ScopedApp           an application object with its profile in a
//                       registry sandbox
//   WaitFor             pumps messages until a condition holds
//   WindowRect          a window's rectangle on the screen
//   TapKeyRaw           a key pressed and released without pumping (for
//                       modal loops, which must pre-translate the keys
//                       themselves)
//   CScriptedDialog<>   a dialog that runs test steps from a timer inside
//                       its own modal loop

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "classlib/CWinApp.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace dialog_tests {

using testing_support::WaitFor;

inline CRect WindowRect(HWND hWnd) {
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  return CRect(rc);
}

inline void TapKeyRaw(WORD vk) {
  testing_support::RawKey(vk, true);
  testing_support::RawKey(vk, false);
}

// Clicks (twice for a double click) with one batch of real input and no
// pumping in between: a press on a caption starts the platform's move loop,
// which must find the release already queued.
inline void ClickRaw(POINT screen, bool bDouble = false) {
  const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT in[5] = {};
  const DWORD flags[5] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN,
                          MOUSEEVENTF_LEFTUP};
  for (int i = 0; i < 5; ++i) {
    in[i].type = INPUT_MOUSE;
    in[i].mi.dx = (screen.x * 65535 + cx / 2) / (cx - 1);
    in[i].mi.dy = (screen.y * 65535 + cy / 2) / (cy - 1);
    in[i].mi.dwFlags = flags[i] | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  }
  ::SendInput(bDouble ? 5 : 3, in, sizeof(INPUT));
}

// Drags with the left button from one point to another with real input sent
// from a worker thread: the press starts the platform's size or move loop on
// the user-interface thread, and the moves and the release follow once that
// loop holds the mouse, as a user's would. The caller pumps messages and joins
// the thread.
//
// Every step waits for its effect, not for time. Under a loaded virtual
// display a pointer position can reach the loop late (after a newer one) or an
// event can be dropped, so the pointer rests on its end point, moved there
// again now and then, until `reached` (called on the worker thread) holds, and
// the release is sent again while the loop still runs.
inline std::thread DragRawAsync(POINT from, POINT to, DWORD dwUiThreadId,
                                std::function<bool()> reached) {
  return std::thread([=] {
    const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    auto send = [&](POINT pt, DWORD flags) {
      INPUT in = {};
      in.type = INPUT_MOUSE;
      in.mi.dx = (pt.x * 65535 + cx / 2) / (cx - 1);
      in.mi.dy = (pt.y * 65535 + cy / 2) / (cy - 1);
      in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
      ::SendInput(1, &in, sizeof(INPUT));
    };
    // Polls `done` until it holds or `ms` pass.
    auto pollFor = [](const std::function<bool()>& done, DWORD ms) {
      for (DWORD dwStart = ::GetTickCount();;) {
        if (done()) return true;
        if (::GetTickCount() - dwStart >= ms) return false;
        ::Sleep(10);
      }
    };
    auto inMoveSize = [dwUiThreadId] {
      GUITHREADINFO gti = {};
      gti.cbSize = sizeof(gti);
      return ::GetGUIThreadInfo(dwUiThreadId, &gti) && (gti.flags & GUI_INMOVESIZE) != 0;
    };
    auto pointerAt = [](POINT pt) {
      POINT cur = {};
      return ::GetCursorPos(&cur) && cur.x == pt.x && cur.y == pt.y;
    };
    const DWORD kNudgeMs = 500;
    // The press lands where the pointer is known to be.
    for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < testing_support::kWaitMs;) {
      send(from, 0);
      if (pollFor([&] { return pointerAt(from); }, kNudgeMs)) break;
    }
    send(from, MOUSEEVENTF_LEFTDOWN);
    // The press starts the sizing loop on the UI thread; the moves must
    // reach that loop, however long a loaded machine takes to enter it.
    pollFor(inMoveSize, testing_support::kWaitMs);
    send({(from.x + to.x) / 2, (from.y + to.y) / 2}, 0);
    // A move to where the pointer already is makes no mouse message, so a
    // move the loop missed is repeated from one pixel away.
    for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < testing_support::kWaitMs;) {
      send(to, 0);
      if (pollFor(reached, kNudgeMs)) break;
      send({to.x - 1, to.y - 1}, 0);
    }
    for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < testing_support::kWaitMs;) {
      send(to, MOUSEEVENTF_LEFTUP);
      if (pollFor([&] { return !inMoveSize(); }, kNudgeMs)) break;
    }
  });
}

// Runs its steps from a timer while its modal loop runs: a step answers true
// when it is done and the next may start. A run that has not ended after the
// deadline ends with -2.
template <class TDialog>
class CScriptedDialog : public TDialog {
 public:
  typedef std::function<bool(CScriptedDialog*)> Step;
  enum { kStepTimer = 7701, kDeadlineMs = 20000 };

  explicit CScriptedDialog(UINT nIDTemplate, CWnd* pParent = NULL) : TDialog(nIDTemplate, pParent) {}

  // A first step: the dialog is shown and is the foreground window, so that
  // keys reach it.
  static bool WaitUntilForeground(CScriptedDialog* pDlg) {
    if (!pDlg->IsWindowVisible()) return false;
    if (::GetForegroundWindow() != pDlg->m_hWnd) {
      pDlg->SetForegroundWindow();
      return false;
    }
    return ::GetActiveWindow() == pDlg->m_hWnd;
  }

  std::vector<Step> m_steps;
  size_t m_nStep = 0;

  BOOL OnInitDialog() override {
    const BOOL bResult = TDialog::OnInitDialog();
    m_dwDeadline = ::GetTickCount() + kDeadlineMs;
    this->SetTimer(kStepTimer, 20, NULL);
    return bResult;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER && wParam == kStepTimer) {
      if (!m_bInStep) {
        m_bInStep = true;
        while (m_nStep < m_steps.size() && m_steps[m_nStep](this)) ++m_nStep;
        m_bInStep = false;
        if (this->m_hWnd != NULL && LONG(::GetTickCount() - m_dwDeadline) > 0) this->EndDialog(-2);
      }
      return 0;
    }
    return TDialog::WindowProc(message, wParam, lParam);
  }

 private:
  DWORD m_dwDeadline = 0;
  bool m_bInStep = false;
};

// Frame metrics of the test skin: 4-pixel borders, a 24-pixel caption band,
// 20 x 18 caption buttons at the right, a 16 x 16 icon at the left.
class CTestDialogPainter : public CExtPaintManager {
 public:
  enum { kBorder = 4, kCaption = 24, kButtonW = 20, kButtonH = 18, kCorner = 8 };

  bool m_bSkinFrames = true;
  bool m_bThemedBackground = false;
  COLORREF m_clrDialog = COLORREF(-1);  // logical colour 1000, -1: the base's
  COLORREF m_clrBackground = RGB(200, 220, 240);
  std::vector<std::string> m_calls;  // in order
  std::vector<HWND> m_backgrounds;   // the windows whose background was drawn

  struct NcFrameCall {
    bool bActive, bEnabled, bZoomed;
    int nStateMinimize, nStateMaxRestore, nStateClose;
    bool bIcon;
    std::string text;
    RECT rcClose;
  };
  std::vector<NcFrameCall> m_ncFrames;

  int CountCalls(const std::string& name) const {
    int n = 0;
    for (const std::string& call : m_calls) n += call == name;
    return n;
  }
  int CountBackgrounds(HWND hWnd) const {
    int n = 0;
    for (HWND h : m_backgrounds) n += h == hWnd;
    return n;
  }

// CExtPaintManager overrides
  COLORREF ColorByIndex(INT nColorIndex, CObject* pHelperSrc, LPARAM lParam) override {
    if (nColorIndex == 1000 && m_clrDialog != COLORREF(-1)) return m_clrDialog;
    return CExtPaintManager::ColorByIndex(nColorIndex, pHelperSrc, lParam);
  }
  bool IsWindowBackgroundThemed(CObject*, LPARAM) override { return m_bThemedBackground; }
  bool DrawWindowBackground(bool, CDC& dc, CObject* pWnd, LPARAM) override {
    m_calls.push_back("DrawWindowBackground");
    CWnd* pWindow = static_cast<CWnd*>(pWnd);
    m_backgrounds.push_back(pWindow->GetSafeHwnd());
    RECT rc;
    ::GetClientRect(pWindow->GetSafeHwnd(), &rc);
    dc.FillSolidRect(&rc, m_clrBackground);
    return true;
  }
  bool IsNcFrameSkinned(CWnd*, LPARAM) override { return m_bSkinFrames; }
  HRGN CreateNcFrameRegion(const RECT& rcWnd, CWnd*, LPARAM) override {
    m_calls.push_back("CreateNcFrameRegion");
    return ::CreateRoundRectRgn(rcWnd.left, rcWnd.top, rcWnd.right + 1, rcWnd.bottom + 1, 12, 12);
  }
  INT GetNcFrameCaptionHeight(bool, CWnd*, LPARAM) override { return kCaption; }
  void GetNcFrameBorderMetrics(RECT& rcBorders, RECT& rcBordersAndCaption, CWnd*, LPARAM) override {
    ::SetRect(&rcBorders, kBorder, kBorder, kBorder, kBorder);
    ::SetRect(&rcBordersAndCaption, kBorder, kBorder + kCaption, kBorder, kBorder);
  }
  void CalcNcFrameCaptionLayout(CExtCmdIcon*, LPCTSTR, UINT, RECT& rcIcon, RECT& rcText,
                                RECT& rcHelp, RECT& rcMinimize, RECT& rcMaximizeRestore,
                                RECT& rcClose, CWnd* pWnd, MINMAXINFO*, LPARAM) override {
    m_calls.push_back("CalcNcFrameCaptionLayout");
    RECT rcWnd;
    ::GetWindowRect(pWnd->GetSafeHwnd(), &rcWnd);
    const int cx = rcWnd.right - rcWnd.left;
    const int top = kBorder + (kCaption - kButtonH) / 2;
    // Like a real skin, only the boxes the window has.
    const DWORD dwStyle = pWnd->GetStyle();
    ::SetRect(&rcClose, cx - kBorder - 2 - kButtonW, top, cx - kBorder - 2, top + kButtonH);
    RECT rcNext = rcClose;
    ::SetRectEmpty(&rcMaximizeRestore);
    ::SetRectEmpty(&rcMinimize);
    if (dwStyle & WS_MAXIMIZEBOX) {
      ::OffsetRect(&rcNext, -kButtonW - 2, 0);
      rcMaximizeRestore = rcNext;
    }
    if (dwStyle & WS_MINIMIZEBOX) {
      ::OffsetRect(&rcNext, -kButtonW - 2, 0);
      rcMinimize = rcNext;
    }
    ::SetRectEmpty(&rcHelp);
    ::SetRect(&rcIcon, kBorder + 2, kBorder + (kCaption - 16) / 2, kBorder + 18,
              kBorder + (kCaption - 16) / 2 + 16);
    ::SetRect(&rcText, rcIcon.right + 4, kBorder, rcNext.left - 4, kBorder + kCaption);
  }
  void CalcNcFrameCaptionButtonRect(RECT& rc, UINT nHitTest, bool bScreen, bool, bool,
                                    CExtCmdIcon*, CWnd* pWnd, MINMAXINFO*, LPARAM) override {
    ::SetRectEmpty(&rc);
    HWND hWnd = pWnd->GetSafeHwnd();
    RECT w;
    ::GetWindowRect(hWnd, &w);
    if (!bScreen) ::OffsetRect(&w, -w.left, -w.top);
    const bool bSizing = !::IsZoomed(hWnd);
    switch (nHitTest) {
      case HTTOPLEFT:
        if (bSizing) ::SetRect(&rc, w.left, w.top, w.left + kCorner, w.top + kCorner);
        break;
      case HTTOPRIGHT:
        if (bSizing) ::SetRect(&rc, w.right - kCorner, w.top, w.right, w.top + kCorner);
        break;
      case HTBOTTOMLEFT:
        if (bSizing) ::SetRect(&rc, w.left, w.bottom - kCorner, w.left + kCorner, w.bottom);
        break;
      case HTBOTTOMRIGHT:
        if (bSizing) ::SetRect(&rc, w.right - kCorner, w.bottom - kCorner, w.right, w.bottom);
        break;
      case HTTOP:
        if (bSizing) ::SetRect(&rc, w.left, w.top, w.right, w.top + kBorder);
        break;
      case HTBOTTOM:
        if (bSizing) ::SetRect(&rc, w.left, w.bottom - kBorder, w.right, w.bottom);
        break;
      case HTLEFT:
        if (bSizing) ::SetRect(&rc, w.left, w.top, w.left + kBorder, w.bottom);
        break;
      case HTRIGHT:
        if (bSizing) ::SetRect(&rc, w.right - kBorder, w.top, w.right, w.bottom);
        break;
      case HTSYSMENU:
        ::SetRect(&rc, w.left + kBorder + 2, w.top + kBorder + 4, w.left + kBorder + 18,
                  w.top + kBorder + 20);
        break;
      case HTCAPTION:
        ::SetRect(&rc, w.left, w.top, w.right, w.top + kBorder + kCaption);
        break;
      default:
        break;
    }
  }
  void DrawNcFrame(CDC& dc, CExtCmdIcon* pIcon, LPCTSTR lpszCaption, UINT nFormat,
                   const RECT& rcFrame, const RECT& rcClient, const RECT& rcIcon,
                   const RECT& rcText, const RECT&, const RECT& rcMinimize,
                   const RECT& rcMaximizeRestore, const RECT& rcClose, bool bActive,
                   bool bEnabled, bool bZoomed, INT, INT nStateMinimize,
                   INT nStateMaximizeRestore, INT nStateClose, CWnd*, LPARAM) override {
    m_calls.push_back("DrawNcFrame");
    m_ncFrames.push_back({bActive, bEnabled, bZoomed, nStateMinimize, nStateMaximizeRestore,
                          nStateClose, pIcon != NULL, lpszCaption != NULL ? lpszCaption : "",
                          rcClose});
    dc.FillSolidRect(&rcFrame, bActive ? RGB(52, 92, 160) : RGB(140, 150, 165));
    RECT rcInner = rcClient;
    ::InflateRect(&rcInner, 1, 1);
    ::FrameRect(dc.m_hDC, &rcInner, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    if (pIcon != NULL) pIcon->PaintState(this, dc.m_hDC, rcIcon.left, rcIcon.top);
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    RECT rcCaption = rcText;
    ::DrawTextA(dc.m_hDC, lpszCaption, -1, &rcCaption, nFormat | DT_END_ELLIPSIS);
    const COLORREF kStates[4] = {RGB(120, 120, 120), RGB(90, 130, 200), RGB(250, 200, 60),
                                 RGB(240, 120, 30)};
    const struct {
      const RECT* rc;
      int nState;
      const char* glyph;
    } buttons[] = {{&rcMinimize, nStateMinimize, "_"},
                   {&rcMaximizeRestore, nStateMaximizeRestore, bZoomed ? "=" : "o"},
                   {&rcClose, nStateClose, "x"}};
    for (const auto& b : buttons) {
      if (::IsRectEmpty(b.rc)) continue;
      dc.FillSolidRect(b.rc, kStates[b.nState & 3]);
      RECT rcGlyph = *b.rc;
      ::DrawTextA(dc.m_hDC, b.glyph, -1, &rcGlyph, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    dc.SetBkMode(nOldMode);
  }
};

// Installs a painter (the holder owns it) and the default look afterwards.
class ScopedPainter {
 public:
  explicit ScopedPainter(CExtPaintManager* pPainter) : m_pPainter(pPainter) {
    g_PaintManager.SelectPainter(pPainter);
  }
  ~ScopedPainter() { g_PaintManager.SelectPainter(NULL); }
  ScopedPainter(const ScopedPainter&) = delete;
  ScopedPainter& operator=(const ScopedPainter&) = delete;

 private:
  CExtPaintManager* m_pPainter;
};

// The application object whose profile the placement goes to.
class ScopedApp {
 public:
  ScopedApp() : m_app("DialogTests") {
    m_app.SetRegistryKey(m_sandbox.softwareRelativePath().c_str());
  }
  CWinApp& app() { return m_app; }

 private:
  testing_support::RegistrySandbox m_sandbox;
  CWinApp m_app;
};

}  // namespace dialog_tests
