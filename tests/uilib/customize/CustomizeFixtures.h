#pragma once
// Fixtures of the customize form tests: a frame with a docked tool bar and
// an enabled site, and a runner of scripted steps that reaches into the
// customize loop and into the modal dialogs opened from it.

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "classlib/AfxCore.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CStdControls.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeForm.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace customize_fixtures {

// Runs steps one after the other from a thread timer, each once its
// condition holds; a timer is dispatched by every message loop, so the steps
// go on inside the customize loop and inside a dialog opened from a click.
// A step whose condition does not come true within the wait limit stops the
// run and calls the abort action (which should end the loop under test).
class StepRunner {
 public:
  struct Step {
    std::string name;
    std::function<bool()> ready;
    std::function<void()> act;
  };
  StepRunner(std::vector<Step> steps, std::function<void()> abort)
      : m_steps(std::move(steps)), m_abort(std::move(abort)) {
    s_pRunner = this;
    m_nStart = ::GetTickCount();
    m_nTimer = ::SetTimer(NULL, 0, 15, &StepRunner::Tick);
  }
  ~StepRunner() {
    if (m_nTimer != 0) ::KillTimer(NULL, m_nTimer);
    if (s_pRunner == this) s_pRunner = nullptr;
  }
  StepRunner(const StepRunner&) = delete;
  StepRunner& operator=(const StepRunner&) = delete;
  bool Done() const { return m_nNext == m_steps.size(); }
  // Whether a step did not come in time (the abort action ran).
  bool Stopped() const { return m_bStopped; }
  // The step that did not come, empty when all ran.
  std::string Stuck() const {
    if (m_bOverran) return "the loop did not end after the last step";
    return Done() ? std::string() : m_steps[m_nNext].name;
  }

 private:
  static VOID CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    StepRunner* pRunner = s_pRunner;
    if (pRunner == nullptr || pRunner->m_bBusy || pRunner->m_bStopped) return;
    pRunner->m_bBusy = true;
    pRunner->Advance();
    pRunner->m_bBusy = false;
  }
  void Advance() {
    // All steps ran but the loop under test goes on: it is ended.
    if (m_nNext == m_steps.size() && ::GetTickCount() - m_nStart > testing_support::kWaitMs) {
      m_bStopped = true;
      m_bOverran = true;
      if (m_abort) m_abort();
      return;
    }
    while (m_nNext < m_steps.size()) {
      Step& step = m_steps[m_nNext];
      if (step.ready && !step.ready()) {
        if (::GetTickCount() - m_nStart > testing_support::kWaitMs) {
          m_bStopped = true;
          if (m_abort) m_abort();
        }
        return;
      }
      ++m_nNext;
      m_nStart = ::GetTickCount();
      // An action may open a modal loop (which dispatches this timer): the
      // busy flag keeps the next step for the next tick after it.
      if (step.act) step.act();
      return;
    }
  }
  static inline StepRunner* s_pRunner = nullptr;
  std::vector<Step> m_steps;
  std::function<void()> m_abort;
  size_t m_nNext = 0;
  DWORD m_nStart = 0;
  UINT_PTR m_nTimer = 0;
  bool m_bBusy = false;
  bool m_bStopped = false;
  bool m_bOverran = false;
};

// The screen centre of a window.
inline POINT CenterOf(HWND hWnd) {
  RECT rc = {};
  ::GetWindowRect(hWnd, &rc);
  return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

inline bool IsShown(HWND hWnd) { return hWnd != NULL && ::IsWindowVisible(hWnd) != FALSE; }

// The form's page of the class, made current (pages are made when first
// shown); NULL when the form or the page is missing.
inline CPropertyPage* ShowFormPage(CExtCustomizeForm* pForm, CRuntimeClass* pClass) {
  if (pForm == nullptr) return nullptr;
  const CArray<CPropertyPage*, CPropertyPage*>& pages = pForm->GetFormPages();
  for (INT_PTR i = 0; i < pages.GetSize(); ++i) {
    if (!pages[i]->IsKindOf(pClass)) continue;
    pForm->SetActivePage(int(i));
    return ::IsWindow(pages[i]->GetSafeHwnd()) ? pages[i] : nullptr;
  }
  return nullptr;
}

// The button's rectangle on the screen.
inline CRect ButtonScreenRect(const CExtToolControlBar& bar, int nIndex) {
  CRect rc = bar.ButtonAt(nIndex)->CalcPaintRect();
  ::MapWindowPoints(bar.GetSafeHwnd(), NULL, reinterpret_cast<POINT*>(static_cast<RECT*>(&rc)), 2);
  return rc;
}

// The screen centre of the bar's button with the command; (-1, -1) when the
// bar has none.
inline POINT ButtonScreenCenter(const CExtToolControlBar& bar, UINT nCmdID) {
  for (int i = 0; i < bar.CountButtons(); ++i)
    if (bar.ButtonAt(i)->CommandId() == nCmdID) return ButtonScreenRect(bar, i).CenterPoint();
  return POINT{-1, -1};
}

// The screen point dx pixels into the list's row, at its middle height.
inline POINT RowPoint(CListBox& list, int nRow, int dx = 20) {
  RECT rc = {};
  list.GetItemRect(nRow, &rc);
  POINT pt = {rc.left + dx, (rc.top + rc.bottom) / 2};
  list.ClientToScreen(&pt);
  return pt;
}

// The row of the list whose text, without "&", is the text; -1 when none.
inline int FindRow(CListBox& list, const char* pszText) {
  for (int i = 0; i < list.GetCount(); ++i) {
    CString str;
    list.GetText(i, str);
    str.Remove('&');
    if (str == pszText) return i;
  }
  return -1;
}

// What the screen shows of the rectangle (in screen coordinates), row by
// row, without the alpha byte.
inline std::vector<COLORREF> ScreenPixels(const RECT& rc) {
  const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  std::vector<COLORREF> pixels;
  if (cx <= 0 || cy <= 0) return pixels;
  testing_support::DibSurface shot(cx, cy);
  testing_support::FlushToScreen();
  const HDC hScreen = ::GetDC(NULL);
  ::BitBlt(shot.dc(), 0, 0, cx, cy, hScreen, rc.left, rc.top, SRCCOPY);
  ::ReleaseDC(NULL, hScreen);
  ::GdiFlush();
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) pixels.push_back(shot.Pixel(x, y));
  return pixels;
}

// The enabled, visible top-level dialog of this thread with the caption,
// NULL when none.
inline HWND FindThreadDialog(const char* pszCaption) {
  struct Search {
    const char* pszCaption;
    HWND hWnd;
  } search = {pszCaption, NULL};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        Search* pSearch = reinterpret_cast<Search*>(lParam);
        char szText[128] = {};
        ::GetWindowTextA(hWnd, szText, sizeof(szText));
        if (::IsWindowVisible(hWnd) && lstrcmpA(szText, pSearch->pszCaption) == 0) {
          pSearch->hWnd = hWnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.hWnd;
}

// A frame with the commands kA-kD, a docked tool bar "Standard" (its
// command's menu text "&Standard") and a site enabled with the options.
class CustomizeWorld {
 public:
  static constexpr UINT kA = 0x6A01, kB = 0x6A02, kC = 0x6A03, kD = 0x6A04;
  static constexpr UINT kBarID = 0xE930;

  // A frame of the caller's class (pFrame, not yet created) may stand in
  // for the plain one.
  explicit CustomizeWorld(DWORD dwOptions, CExtCustomizeSite* pSite = nullptr,
                          CFrameWnd* pFrame = nullptr)
      : m_pSite(pSite != nullptr ? pSite : &m_ownSite) {
    static int s_nWorld = 0;
    m_strProfile = "customize-form-profile-" + std::to_string(++s_nWorld);
    const char* kProfile = m_strProfile.c_str();
    m_pFrame = pFrame != nullptr ? pFrame : new CFrameWnd;
    m_bOk = m_pFrame->Create(NULL, "customize", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(20, 20, 620, 420)) &&
            CExtControlBar::FrameEnableDocking(m_pFrame) &&
            g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd);
    for (UINT nID : {kA, kB, kC, kD})
      if (CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID)) {
        pCmd->m_sMenuText.Format("Command %X", nID & 0xF);
        pCmd->m_sTipStatus.Format("Runs command %X", nID & 0xF);
      }
    if (CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, kBarID))
      pCmd->m_sMenuText = "&Standard";
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    const UINT ids[] = {kA, 0, kB};
    m_bOk = m_bOk && m_pBar->Create("Standard", m_pFrame, kBarID) &&
            m_pBar->InitButtonsFromIds(ids, 3);
    if (!m_bOk) return;
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->RecalcLayout();
    m_bOk = m_pSite->EnableCustomization(m_pFrame, dwOptions);
    ::UpdateWindow(m_pFrame->m_hWnd);
  }
  ~CustomizeWorld() {
    m_pSite->ReleaseCustomization();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(m_strProfile.c_str());
  }
  CustomizeWorld(const CustomizeWorld&) = delete;
  CustomizeWorld& operator=(const CustomizeWorld&) = delete;

  CExtCustomizeForm* Form() const {
    CWnd* pWnd = CWnd::FromHandlePermanent(m_pSite->GetCustomizeFormHwnd());
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtCustomizeForm))
               ? static_cast<CExtCustomizeForm*>(pWnd)
               : nullptr;
  }
  HWND FormHwnd() const { return m_pSite->GetCustomizeFormHwnd(); }
  // The form's page of the class, made current (pages are made when first
  // shown); NULL when the form has none.
  CPropertyPage* ShowPage(CRuntimeClass* pClass) const {
    return ShowFormPage(Form(), pClass);
  }
  // Runs customize mode with the steps; the abort action ends it.
  bool Run(std::vector<StepRunner::Step> steps, std::string* pStuck) {
    StepRunner runner(std::move(steps), [this] {
      m_pSite->EndCustomize();
    });
    const bool bResult = m_pSite->DoCustomize(false);
    *pStuck = runner.Stuck();
    return bResult;
  }

  CExtCustomizeSite m_ownSite;
  CExtCustomizeSite* m_pSite;
  std::string m_strProfile;
  CFrameWnd* m_pFrame = nullptr;
  CExtToolControlBar* m_pBar = nullptr;
  bool m_bOk = false;
};

}  // namespace customize_fixtures

namespace customize_fixtures {

// Answers the library's message boxes with a chosen button and keeps their
// texts, for the lifetime of the object.
class MessageBoxAnswer {
 public:
  explicit MessageBoxAnswer(int nAnswer) {
    Answer() = nAnswer;
    Texts().clear();
    m_pOld = AfxSetMessageBoxProc([](LPCSTR lpszText, UINT, UINT) {
      Texts().push_back(lpszText != NULL ? lpszText : "");
      return Answer();
    });
  }
  ~MessageBoxAnswer() { AfxSetMessageBoxProc(m_pOld); }
  MessageBoxAnswer(const MessageBoxAnswer&) = delete;
  MessageBoxAnswer& operator=(const MessageBoxAnswer&) = delete;
  static std::vector<std::string>& Texts() {
    static std::vector<std::string> s_texts;
    return s_texts;
  }
  static int& Answer() {
    static int s_nAnswer = IDOK;
    return s_nAnswer;
  }

 private:
  AFX_MESSAGE_BOX_PROC m_pOld;
};

// Real input that is only sent: the loop under test takes it through its
// own pump (with the windows' message translation), not a helper's. A step
// that needs the input seen waits for it in the next step's condition.
namespace raw {

inline void SendMouse(POINT screen, DWORD dwFlags) {
  const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = (screen.x * 65535 + cx / 2) / (cx - 1);
  in.mi.dy = (screen.y * 65535 + cy / 2) / (cy - 1);
  in.mi.dwFlags = dwFlags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  ::SendInput(1, &in, sizeof(in));
}
inline void MoveTo(POINT screen) { SendMouse(screen, 0); }
inline void Down(POINT screen, bool bRight = false) {
  SendMouse(screen, bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
}
inline void Up(POINT screen, bool bRight = false) {
  SendMouse(screen, bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
}
inline void Click(POINT screen, bool bRight = false) {
  MoveTo(screen);
  Down(screen, bRight);
  Up(screen, bRight);
}
inline void Key(WORD vk, bool bDown) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = WORD(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
  ::SendInput(1, &in, sizeof(in));
}
inline void Tap(WORD vk) {
  Key(vk, true);
  Key(vk, false);
}
// Letters, digits and spaces.
inline void Type(const char* psz) {
  for (; *psz != 0; ++psz) {
    const char ch = *psz;
    Tap(ch >= 'a' && ch <= 'z' ? WORD(ch - 'a' + 'A') : WORD(ch == ' ' ? VK_SPACE : ch));
  }
}
inline bool IsDown(int vk) { return (::GetAsyncKeyState(vk) & 0x8000) != 0; }

}  // namespace raw

}  // namespace customize_fixtures
