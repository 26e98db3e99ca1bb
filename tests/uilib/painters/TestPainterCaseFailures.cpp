// A painter case that cannot show the state it names fails, with its
// reason, in the legibility check and in the smoke test alike, and nothing
// is measured in its place: a step that gives up waiting for its popup, the
// grid's real header drag ended before its picture was taken, a window the
// case needs that could not be made (a popup, a picture's frame, a window
// made for each paint or once for the run), and a window that keeps
// posting to itself.

#include "tools/painter_cases/Legibility.h"
#include "tools/painter_cases/PainterCases.h"
#include "tools/painter_cases/TimedStep.h"

#include "classlib/CFrameWnd.h"
#include "uilib/dialogs/CExtContentExpandWnd.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"
#include "uilib/toolbars/CExtPopupUndoRedoMenuWnd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const CSize kCell(120, 24);

// A picture with a text too faint to read (so that measuring it would be a
// problem of its own) whose step waits for a popup that never shows.
void MakeNeverShown(CDC& dc, CSize size, int) {
  CRect rc(CPoint(0, 0), size);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(0xF4, 0xF4, 0xF4));
  dc.DrawText(_T("Waiting"), -1, &rc, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  painter_cases::TimedStep step;
  step.pszWhat = "a popup that never shows";
  step.nMaxTicks = 3;
  step.ready = [] { return false; };
  step.act = [] {};
  step.Start();
  for (int i = 0; i < 1000 && step.nTimer != 0; ++i) painter_cases::PumpRounds(1);
}

// Ends the grid's header drag as it starts, before the case's step has
// ticked once: a press posted to another window comes before any timer, and
// the drag loop ends on it.
struct EndDragAtOnce {
  static HWND s_hWndElsewhere;
  static bool s_bPosted;  // in this drag
  static int s_nDrags;    // ended so
  static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HC_ACTION && !s_bPosted && CExtGridWnd::g_pCellOuterDragTracking != NULL) {
      s_bPosted = true;
      ++s_nDrags;
      ::PostMessageA(s_hWndElsewhere, WM_LBUTTONDOWN, 0, 0);
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
  }
};
HWND EndDragAtOnce::s_hWndElsewhere = NULL;
bool EndDragAtOnce::s_bPosted = false;
int EndDragAtOnce::s_nDrags = 0;

// Refuses the windows of one kind as they are created, as a window system
// out of resources would.
struct RefuseWindows {
  static bool (*s_pfnRefused)(HWND);
  static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam) {
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    if (nCode == HCBT_CREATEWND && s_pfnRefused(hWnd)) return 1;
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
  }
};
bool (*RefuseWindows::s_pfnRefused)(HWND) = NULL;

bool OfClass(HWND hWnd, const char* pszClass) {
  char szClass[64] = "";
  return ::GetClassNameA(hWnd, szClass, int(sizeof szClass)) != 0 && lstrcmpA(szClass, pszClass) == 0;
}
template <class T>
bool OfObject(HWND hWnd) {
  return dynamic_cast<T*>(CWnd::FromHandlePermanent(hWnd)) != NULL;
}

// A window that posts to itself for as long as it lives.
LRESULT CALLBACK RepostProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_APP) ::PostMessageA(hWnd, WM_APP, 0, 0);
  return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

class PainterCaseFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const painter_cases::Look& look : painter_cases::Looks())
      if (look.group == "classic" && m_pPM == NULL) {
        m_strLook = look.name;
        m_pPM = painter_cases::Install(look);
      }
    ASSERT_TRUE(m_pPM != NULL);
  }
  void TearDown() override {
    painter_cases::ForgetPictures();
    g_PaintManagerHolder.SelectPainter(NULL);
  }
  // The case as the legibility check and the smoke test see it, each after
  // `before`, each making the case's pictures anew.
  void Check(const painter_cases::Case& c, const std::function<void()>& before) {
    before();
    m_legibility = painter_cases::LegibilityReport();
    painter_cases::MeasureCase(*m_pPM, m_strLook, c, m_legibility);
    painter_cases::ForgetPictures();
    before();
    m_smoke = painter_cases::SmokeReport();
    painter_cases::SmokeCase(*m_pPM, m_strLook, c, m_smoke);
  }
  // The case of that element with that state alone.
  painter_cases::Case OneState(const std::string& strElement, const std::string& strState) {
    for (const painter_cases::Case& c : painter_cases::Cases()) {
      if (c.element != strElement) continue;
      for (size_t n = 0; n < c.states.size(); ++n) {
        if (c.states[n] != strState) continue;
        painter_cases::Case one = c;
        one.states = {strState};
        one.paint = [paint = c.paint, n](const painter_cases::Paint& p) {
          paint(painter_cases::Paint{p.pm, p.dc, p.rc, int(n), p.pDisabledParts, p.pFailure});
        };
        return one;
      }
    }
    ADD_FAILURE() << "no case " << strElement << " [" << strState << "]";
    return painter_cases::Case{};
  }
  // Both checks fail the case with the reason, and measure nothing of it.
  void ExpectFailed(const painter_cases::Case& c, const std::string& strReason) {
    EXPECT_EQ(std::vector<std::string>({Named(c) + ": " + strReason}), m_legibility.failures);
    EXPECT_EQ(0, m_legibility.nMarks);
    EXPECT_EQ(std::vector<std::string>({Named(c) + ": not painted: " + strReason}), m_smoke.problems);
  }
  // A case whose windows of one kind a creation hook refuses.
  struct Refusal {
    const char* pszElement;
    const char* pszState;
    bool (*pfnRefused)(HWND);
    const char* pszReason;
  };
  void CheckRefused(const Refusal& row) {
    const painter_cases::Case c = OneState(row.pszElement, row.pszState);
    if (c.states.empty()) return;
    RefuseWindows::s_pfnRefused = row.pfnRefused;
    const HHOOK hHook = ::SetWindowsHookExA(WH_CBT, &RefuseWindows::Hook, NULL, ::GetCurrentThreadId());
    ASSERT_TRUE(hHook != NULL);
    Check(c, [] {});
    ::UnhookWindowsHookEx(hHook);
    ExpectFailed(c, row.pszReason);
  }
  std::string Named(const painter_cases::Case& c) const {
    return m_strLook + " / " + c.family + ": " + c.element + " (" + c.operation + ") [" + c.states[0] + "]";
  }

  CExtPaintManager* m_pPM = NULL;
  std::string m_strLook;
  painter_cases::LegibilityReport m_legibility;
  painter_cases::SmokeReport m_smoke;
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

TEST_F(PainterCaseFailureTest, AStepThatGivesUpFailsItsCaseAndNothingOfItIsMeasured) {
  const painter_cases::Case fixture{"Fixture", "popup that never shows", "TimedStep", {"shown"}, kCell,
                                    [](const painter_cases::Paint& p) {
                                      painter_cases::PaintPicture(p, kCell, &MakeNeverShown);
                                    }};
  Check(fixture, [] {});
  const std::string strReason = "gave up waiting for a popup that never shows";
  EXPECT_EQ(std::vector<std::string>({Named(fixture) + ": " + strReason}), m_legibility.failures);
  EXPECT_TRUE(m_legibility.problems.empty()) << Lines(m_legibility.problems);
  EXPECT_EQ(0, m_legibility.nMarks) << "the faint text of the picture was measured";
  EXPECT_EQ(std::vector<std::string>({"not measured: " + Named(fixture) + ": " + strReason}),
            painter_cases::CompareWithKnown(m_legibility, {}));
  EXPECT_EQ(std::vector<std::string>({Named(fixture) + ": not painted: " + strReason}), m_smoke.problems);
  // Shown (the gallery), the case leaves its cell as it was.
  painter_cases::Surface surface(kCell.cx, kCell.cy);
  surface.dc().FillSolidRect(0, 0, kCell.cx, kCell.cy, RGB(0, 0, 0));
  std::string strFailure;
  fixture.paint(painter_cases::Paint{*m_pPM, surface.dc(), CRect(CPoint(0, 0), kCell), 0, nullptr, &strFailure});
  EXPECT_EQ(strReason, strFailure);
  EXPECT_EQ(RGB(0, 0, 0), surface.dc().GetPixel(kCell.cx / 2, kCell.cy / 2)) << "the picture without its state was painted";
}

TEST_F(PainterCaseFailureTest, AHeaderDragEndedBeforeItsPictureFailsItsCase) {
  const painter_cases::Case* pDrag = NULL;
  for (const painter_cases::Case& c : painter_cases::Cases())
    if (c.element == "header being dragged") pDrag = &c;
  ASSERT_TRUE(pDrag != NULL);
  painter_cases::Case drag = *pDrag;
  drag.states.resize(1);
  EndDragAtOnce::s_hWndElsewhere = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
  ASSERT_TRUE(EndDragAtOnce::s_hWndElsewhere != NULL);
  const HHOOK hHook =
      ::SetWindowsHookExA(WH_CALLWNDPROC, &EndDragAtOnce::Hook, NULL, ::GetCurrentThreadId());
  EndDragAtOnce::s_nDrags = 0;
  Check(drag, [] { EndDragAtOnce::s_bPosted = false; });
  ::UnhookWindowsHookEx(hHook);
  ::DestroyWindow(EndDragAtOnce::s_hWndElsewhere);
  EXPECT_EQ(2, EndDragAtOnce::s_nDrags) << "each check started the drag once";
  ExpectFailed(drag, "the header drag ended before its picture was taken");
}

TEST_F(PainterCaseFailureTest, ACaseWhoseWindowCouldNotBeMadeFailsItsCase) {
  const Refusal kRows[] = {
      {"undo list with its information line", "three selected", &OfObject<CExtPopupUndoRedoMenuWnd>,
       "the undo list did not open"},
      {"field in customize mode", "right edge dragged",
       [](HWND hWnd) { return OfClass(hWnd, "Vantrex-CustomizeSite-ResizerWindow"); },
       "the field's resize ended before its frame was pictured"},
      {"drop-down list", "selected", &OfObject<CExtPopupListBoxMenuWnd>,
       "the drop-down list went before its picture"},
      {"grid resize tracker, content expand", "content expand",
       [](HWND hWnd) { return OfClass(hWnd, CExtContentExpandWnd::g_szClassName); },
       "the content-expand window did not show"},
      {"report group-by box", "drop marker",
       [](HWND hWnd) { return OfClass(hWnd, CExtContentExpandWnd::g_szClassName); },
       "the drop marker did not show"},
      // A picture's own window, and a window made for each paint.
      {"File button", "normal", &OfObject<CFrameWnd>, "the ribbon's frame could not be made"},
      {"strip at the top", "two bars", &OfObject<CExtDynAutoHideArea>,
       "the auto-hide strip could not be made"},
  };
  for (const Refusal& row : kRows) {
    SCOPED_TRACE(row.pszElement);
    CheckRefused(row);
    painter_cases::ForgetPictures();
  }
}

// Windows made once and kept for the run: the first paint makes them, so
// the case is checked in a process of its own, where no paint came first.
TEST_F(PainterCaseFailureTest, ACaseWhoseKeptWindowsCouldNotBeMadeFailsItsCase) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        CheckRefused({"page at four widths", "full", &OfObject<CExtRibbonPage>, "the ribbon page could not be made"});
        // What the checks found, for the message of a failure.
        std::fprintf(stderr, "%s%s", Lines(m_legibility.failures).c_str(), Lines(m_smoke.problems).c_str());
        std::fflush(nullptr);
        std::_Exit(HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Such a window never lets the thread's queue empty, so the timers of the
// steps never come: each wait gives up at once instead of hanging.
TEST_F(PainterCaseFailureTest, AWindowThatKeepsPostingToItselfFailsTheCasesThatWaitInsteadOfHangingThem) {
  const struct {
    const char* pszElement;
    const char* pszState;
    const char* pszReason;
  } kRows[] = {
      {"text editor over a cell", "editing", "the grid's painting did not settle"},
      {"undo list with its information line", "three selected",
       "gave up waiting for the undo list: a window kept posting to itself"},
  };
  WNDCLASSA wc = {};
  wc.lpfnWndProc = &RepostProc;
  wc.hInstance = ::GetModuleHandleA(NULL);
  wc.lpszClassName = "PainterCaseFailureTest-Repost";
  ::RegisterClassA(&wc);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.pszElement);
    const painter_cases::Case c = OneState(row.pszElement, row.pszState);
    if (c.states.empty()) continue;
    const HWND hWnd = ::CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    ASSERT_TRUE(hWnd != NULL);
    ::PostMessageA(hWnd, WM_APP, 0, 0);
    Check(c, [] {});
    ::DestroyWindow(hWnd);
    ExpectFailed(c, row.pszReason);
    painter_cases::ForgetPictures();
  }
}
