// A switch of look in the docking frame as a person sees it: the screen is
// sampled while the switch runs and after it, and no window of the program
// ever shows the black of a surface nothing has painted yet.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>

#include "tests/tools/showcase/ShowcaseFixture.h"

using showcase_fixtures::ShowcaseTest;
using testing_support::WaitFor;

namespace {

// Of a grid of points in the rectangle, the share that is pure black (per
// thousand). Text and glyphs are thin: a painted window stays far below a
// quarter; an unpainted one is black all over.
int BlackPerMille(HDC hScreen, const RECT& rc) {
  const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  if (cx <= 0 || cy <= 0) return 0;
  testing_support::DibSurface shot(cx, cy);
  testing_support::FlushToScreen();
  ::BitBlt(shot.dc(), 0, 0, cx, cy, hScreen, rc.left, rc.top, SRCCOPY);
  ::GdiFlush();
  int nBlack = 0, nAll = 0;
  for (int y = 2; y < cy; y += 7)
    for (int x = 2; x < cx; x += 7, ++nAll)
      if ((shot.Pixel(x, y) & 0xFFFFFF) == 0) ++nBlack;
  return nAll > 0 ? nBlack * 1000 / nAll : 0;
}

const int kBlackScreenPerMille = 250;

// Samples the screen over the frame from a thread of its own while the
// frame's thread is busy with the switch.
struct Sampler {
  RECT rc = {};
  std::atomic<bool> bStop{false}, bSwitching{false};
  std::atomic<int> nSamplesDuringSwitch{0}, nWorstPerMille{0};

  static DWORD WINAPI Run(LPVOID pParam) {
    auto* pThis = static_cast<Sampler*>(pParam);
    const HDC hScreen = ::GetDC(NULL);
    while (!pThis->bStop) {
      const bool bDuring = pThis->bSwitching;
      const int nPerMille = BlackPerMille(hScreen, pThis->rc);
      if (!bDuring || !pThis->bSwitching) continue;
      ++pThis->nSamplesDuringSwitch;
      if (nPerMille > pThis->nWorstPerMille) pThis->nWorstPerMille = nPerMille;
    }
    ::ReleaseDC(NULL, hScreen);
    return 0;
  }
};

}  // namespace

TEST_F(ShowcaseTest, ALookSwitchNeverShowsABlackScreen) {
  ASSERT_TRUE(showcase::InstallLook(showcase::kStartLook));
  ASSERT_TRUE(StartDockingFrameAlone());
  Sampler sampler;
  ::GetWindowRect(m_hWndMain, &sampler.rc);
  // The frame as it starts is painted: the measure sees it so.
  {
    const HDC hScreen = ::GetDC(NULL);
    EXPECT_TRUE(WaitFor([&] { return BlackPerMille(hScreen, sampler.rc) < kBlackScreenPerMille; }));
    ::ReleaseDC(NULL, hScreen);
  }

  const HANDLE hThread = ::CreateThread(NULL, 0, &Sampler::Run, &sampler, 0, NULL);
  ASSERT_NE(HANDLE(NULL), hThread);
  const int nLook = (showcase::kStartLook + 1) % showcase::kLookCount;
  // The View menu's look command, as its item sends it.
  sampler.bSwitching = true;
  m_frames.pMain->SendMessage(WM_COMMAND, ID_SC_LOOK_FIRST + UINT(nLook), 0);
  // The switch paints every window before it returns; one more sample
  // covers what the screen shows at its end.
  const int nSamples = sampler.nSamplesDuringSwitch;
  EXPECT_TRUE(WaitFor([&] { return sampler.nSamplesDuringSwitch > nSamples; }));
  sampler.bSwitching = false;
  sampler.bStop = true;
  ::WaitForSingleObject(hThread, 30000);
  ::CloseHandle(hThread);
  EXPECT_EQ(nLook, showcase::InstalledLook());
  EXPECT_GT(sampler.nSamplesDuringSwitch, 0);
  EXPECT_LT(sampler.nWorstPerMille, kBlackScreenPerMille) << "per mille of the frame black during the switch";

  // After it, every shown window of the program is painted.
  const HDC hScreen = ::GetDC(NULL);
  for (HWND hWnd = ::GetWindow(::GetDesktopWindow(), GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    DWORD dwProcess = 0;
    ::GetWindowThreadProcessId(hWnd, &dwProcess);
    RECT rc;
    if (dwProcess != ::GetCurrentProcessId() || !::IsWindowVisible(hWnd) || !::GetWindowRect(hWnd, &rc)) continue;
    char szClass[64] = {};
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    SCOPED_TRACE(szClass);
    EXPECT_LT(BlackPerMille(hScreen, rc), kBlackScreenPerMille);
  }
  ::ReleaseDC(NULL, hScreen);
}
