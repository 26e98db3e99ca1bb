// The paint-manager bridge's default reaction: re-frame and redraw the
// bridge's window with its children, only for the painter the bridge draws
// with and only when it has a window.

#include "uilib/foundation/CExtPmBridge.h"

#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

int g_nNcCalcSize = 0;

LRESULT CALLBACK CountingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_NCCALCSIZE) ++g_nNcCalcSize;
  return ::DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

class WindowBridge : public CExtPmBridge {
 public:
  HWND m_hWnd = NULL;
  CExtPaintManager* m_pPM = NULL;
  void RegisterBridge() override {}
  void UnregisterBridge() override {}
  HWND GetBridgeHwnd() override { return m_hWnd; }
  CExtPaintManager* GetBridgePaintManager() override { return m_pPM; }
};

class PmBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = &CountingProc;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.lpszClassName = "PmBridgeTestWindow";
    ::RegisterClassA(&wc);
    m_hWnd = ::CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE | WS_CAPTION,
                               20, 20, 200, 150, NULL, NULL, wc.hInstance, NULL);
    m_hChild = ::CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD | WS_VISIBLE, 10, 10,
                                 50, 40, m_hWnd, NULL, wc.hInstance, NULL);
    ASSERT_NE(nullptr, m_hChild);
  }
  void TearDown() override { ::DestroyWindow(m_hWnd); }

  // Paints everything so that any later invalidation shows.
  void Settle() {
    ::UpdateWindow(m_hWnd);
    ::UpdateWindow(m_hChild);
    testing_support::PumpMessages(10000, [&] {
      return !HasUpdate(m_hWnd) && !HasUpdate(m_hChild) &&
             HIWORD(::GetQueueStatus(QS_ALLINPUT)) == 0;
    });
    ::ValidateRect(m_hWnd, NULL);
    ::ValidateRect(m_hChild, NULL);
    g_nNcCalcSize = 0;
  }
  static bool HasUpdate(HWND hWnd) { return ::GetUpdateRect(hWnd, NULL, FALSE) != FALSE; }

  HWND m_hWnd = NULL, m_hChild = NULL;
};

TEST_F(PmBridgeTest, DefaultRefreshReframesAndRedrawsOnlyForItsOwnPainter) {
  CExtPaintManager pmOwn, pmOther;
  struct Case {
    const char* name;
    CExtPaintManager* pReported;  // what the bridge draws with
    bool bHasWindow;
    CExtPaintManager* pChanged;  // the painter the holder announces
    bool bRefreshed;
  };
  const Case cases[] = {
      {"its own painter", &pmOwn, true, &pmOwn, true},
      {"another painter", &pmOwn, true, &pmOther, false},
      {"no painter announced", &pmOwn, true, NULL, false},
      {"no window", &pmOwn, false, &pmOwn, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowBridge bridge;
    bridge.m_pPM = c.pReported;
    bridge.m_hWnd = c.bHasWindow ? m_hWnd : NULL;
    Settle();
    bridge.RefreshForPaintManager(c.pChanged);
    EXPECT_EQ(c.bRefreshed, g_nNcCalcSize > 0);
    EXPECT_EQ(c.bRefreshed, HasUpdate(m_hWnd));
    EXPECT_EQ(c.bRefreshed, HasUpdate(m_hChild));
  }
}

TEST_F(PmBridgeTest, RefreshOfADestroyedWindowDoesNothing) {
  CExtPaintManager pm;
  WindowBridge bridge;
  bridge.m_pPM = &pm;
  bridge.m_hWnd = m_hChild;
  ::DestroyWindow(m_hChild);
  Settle();
  bridge.RefreshForPaintManager(&pm);
  EXPECT_EQ(0, g_nNcCalcSize);
  EXPECT_FALSE(HasUpdate(m_hWnd));
}

TEST(PmBridgeRegistrationTest, AnUnregisteredBridgeHearsNoMoreBroadcasts) {
  struct CountingBridge : WindowBridge {
    int nRefreshed = 0;
    void RegisterBridge() override { g_PaintManagerHolder.AddBridge(this); }
    void UnregisterBridge() override { g_PaintManagerHolder.RemoveBridge(this); }
    void RefreshForPaintManager(CExtPaintManager*) override { ++nRefreshed; }
  } bridge;
  bridge.RegisterBridge();
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  EXPECT_EQ(1, bridge.nRefreshed);
  bridge.UnregisterBridge();
  // Removing twice is harmless.
  g_PaintManagerHolder.RemoveBridge(&bridge);
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManagerXP)));
  EXPECT_EQ(1, bridge.nRefreshed);
}

}  // namespace
