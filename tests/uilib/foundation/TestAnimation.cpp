// Animation clients and sites: timers shared per step time, the client limit
// of one tick, frame blending, snapshots from real windows, and the site's
// embedded hook sink.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtAnimation.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

using testing_support::DibSurface;
using testing_support::PumpMessages;
using testing_support::TestWindow;

namespace {

const int kKind = 1;

// A site on a given window that records released timers.
class TestSite : public CExtAnimationSite {
 public:
  explicit TestSite(HWND hWnd, UINT nLastTimerId = 9699)
      : hWnd_(hWnd), nLastTimerId_(nLastTimerId) {}
  HWND GetSiteWindow() const override { return hWnd_; }
  UINT GetLastTimerId() const override { return nLastTimerId_; }
  void OnClientTimerReleased(UINT nTimerId) override {
    released.push_back(nTimerId);
  }
  bool IsSinkHooked() const { return m_hookSink.IsWindowHooked(hWnd_); }

  std::vector<UINT> released;

 private:
  HWND hWnd_;
  UINT nLastTimerId_;
};

// A client that uses its own step values whatever the installed painter says.
class TestClient : public CExtAnimationClient {
 public:
  TestClient(CExtAnimationSite* pSite, int nStepCount, int nStepTime)
      : CExtAnimationClient(pSite, true, false, 0, nStepCount, nStepTime,
                            nullptr) {}
  const CExtAnimationParameters* QueryAnimationParameters(int) const override {
    return nullptr;
  }
};

const RECT kTarget = {0, 0, 8, 8};

// Takes a snapshot of a plain colour, as a control does when its look
// changes.
bool Snap(CExtAnimationClient& client, COLORREF color, bool bStart = true) {
  DibSurface surface(8, 8);
  surface.Fill(color);
  CDC dc;
  dc.Attach(surface.dc());
  const bool bResult =
      client.TakeSnapshotAndAnimate(&dc, &kTarget, bStart, kKind);
  dc.Detach();
  return bResult;
}

// Gives the client a black start and a white end snapshot and starts it.
void StartBlackToWhite(CExtAnimationClient& client) {
  ASSERT_TRUE(Snap(client, RGB(0, 0, 0), false));
  ASSERT_TRUE(Snap(client, RGB(255, 255, 255), true));
}

}  // namespace

TEST(Animation, FrameBlendsTheEndSnapshotByStep) {
  TestWindow window;
  TestSite site(window.hwnd());
  TestClient client(&site, 10, 20);
  StartBlackToWhite(client);
  ASSERT_TRUE(client.IsAnimating(kKind));
  // alpha = (step + 1) / steps * 255, truncated.
  struct Row {
    int step;
    int alpha;
  } rows[] = {{0, 25}, {4, 127}, {8, 229}, {9, 255}};
  for (const Row& row : rows) {
    client.SetStepIndex(row.step);
    DibSurface surface(8, 8);
    surface.Fill(RGB(90, 90, 90));
    CDC dc;
    dc.Attach(surface.dc());
    EXPECT_TRUE(client.PaintFrame(&dc)) << "step " << row.step;
    dc.Detach();
    const int value = GetRValue(surface.Pixel(3, 3));
    EXPECT_NEAR(row.alpha, value, 1) << "step " << row.step;
  }
  // Past the last step the control paints itself; so it does while the
  // snapshots are locked.
  client.SetStepIndex(10);
  DibSurface surface(8, 8);
  CDC dc;
  dc.Attach(surface.dc());
  EXPECT_FALSE(client.PaintFrame(&dc));
  client.SetStepIndex(0);
  client.LockSnapshots();
  EXPECT_FALSE(client.PaintFrame(&dc));
  client.UnlockSnapshots();
  EXPECT_TRUE(client.PaintFrame(&dc));
  // A target outside the clip: nothing to paint, but the control must not
  // paint either.
  surface.Fill(RGB(90, 90, 90));
  ::ExcludeClipRect(dc.GetSafeHdc(), 0, 0, 8, 8);
  EXPECT_TRUE(client.PaintFrame(&dc));
  EXPECT_EQ(RGB(90, 90, 90), surface.Pixel(3, 3));
  dc.Detach();
}

TEST(Animation, ClientsWithEqualStepTimesShareOneTimer) {
  TestWindow window;
  TestSite site(window.hwnd());
  TestClient a(&site, 10, 20), b(&site, 10, 20), c(&site, 10, 30),
      d(&site, 10, 40);
  StartBlackToWhite(a);
  StartBlackToWhite(b);
  StartBlackToWhite(c);
  // Timer ids are handed out lowest first: 8700 for 20 ms, 8701 for 30 ms.
  EXPECT_TRUE(site.OnAnimationTimer(8700));
  EXPECT_EQ(1, a.GetStepIndex());
  EXPECT_EQ(1, b.GetStepIndex());
  EXPECT_EQ(0, c.GetStepIndex());
  EXPECT_TRUE(site.OnAnimationTimer(8701));
  EXPECT_EQ(1, c.GetStepIndex());
  EXPECT_FALSE(site.OnAnimationTimer(8702)) << "not a timer of the site";

  site.StopClientAnimation(&a);
  EXPECT_TRUE(site.released.empty()) << "b still runs on the timer";
  EXPECT_EQ(10, a.GetStepIndex()) << "a stopped client is finished";
  EXPECT_TRUE(site.OnAnimationTimer(8700));
  EXPECT_EQ(2, b.GetStepIndex());
  site.StopClientAnimation(&b);
  EXPECT_EQ((std::vector<UINT>{8700}), site.released);
  EXPECT_FALSE(site.OnAnimationTimer(8700));

  // The freed id is the lowest free one again.
  StartBlackToWhite(d);
  EXPECT_TRUE(site.OnAnimationTimer(8700));
  EXPECT_EQ(1, d.GetStepIndex());
  EXPECT_EQ(1, c.GetStepIndex());
}

TEST(Animation, OneTickKeepsAtMostElevenClientsRunning) {
  TestWindow window;
  TestSite site(window.hwnd());
  std::vector<std::unique_ptr<TestClient>> clients;
  for (int i = 0; i < 12; i++) {
    clients.push_back(std::make_unique<TestClient>(&site, 10, 20));
    StartBlackToWhite(*clients.back());
  }
  ASSERT_TRUE(site.OnAnimationTimer(8700));
  // The walk goes from the last client to the first.
  for (int i = 1; i < 12; i++) EXPECT_EQ(1, clients[i]->GetStepIndex()) << i;
  EXPECT_EQ(10, clients[0]->GetStepIndex())
      << "the twelfth client in the walk is stopped";
  ASSERT_TRUE(site.OnAnimationTimer(8700));
  for (int i = 1; i < 12; i++) EXPECT_EQ(2, clients[i]->GetStepIndex()) << i;
}

TEST(Animation, StartIsRefusedWhenTimerIdsRunOut) {
  TestWindow window;
  TestSite site(window.hwnd(), 8701);  // two ids only
  TestClient a(&site, 10, 20), b(&site, 10, 30), c(&site, 10, 40),
      d(&site, 10, 30);
  StartBlackToWhite(a);
  StartBlackToWhite(b);
  StartBlackToWhite(c);
  EXPECT_FALSE(site.StartClientAnimation(&c, kKind));
  ASSERT_TRUE(Snap(d, RGB(0, 0, 0), false));
  ASSERT_TRUE(Snap(d, RGB(255, 255, 255), false));
  EXPECT_TRUE(site.StartClientAnimation(&d, kKind))
      << "30 ms already has a timer";
  EXPECT_TRUE(site.OnAnimationTimer(8701));
  EXPECT_EQ(1, d.GetStepIndex());
}

TEST(Animation, NewLookWithoutFadeStopsARunningFade) {
  TestWindow window;
  TestSite site(window.hwnd());
  TestClient a(&site, 10, 20);
  StartBlackToWhite(a);
  ASSERT_TRUE(a.IsAnimating(kKind));
  ASSERT_TRUE(Snap(a, RGB(255, 0, 0), false));
  EXPECT_FALSE(a.IsAnimating(kKind));
  EXPECT_EQ((std::vector<UINT>{8700}), site.released);
  EXPECT_FALSE(site.OnAnimationTimer(8700));
  // Not even started, a change without fade shows the new look at once.
  ASSERT_TRUE(Snap(a, RGB(0, 255, 0), false));
  DibSurface surface(8, 8);
  CDC dc;
  dc.Attach(surface.dc());
  EXPECT_FALSE(a.PaintFrame(&dc));
  dc.Detach();
}

TEST(Animation, PainterChangeStopsEveryClientAndEmptiesSnapshots) {
  TestWindow window;
  TestSite site(window.hwnd());
  TestClient a(&site, 10, 20), b(&site, 10, 30);
  StartBlackToWhite(a);
  StartBlackToWhite(b);
  site.RefreshForPaintManager(g_PaintManager.GetManager());
  EXPECT_TRUE(a.AreSnapshotsEmpty());
  EXPECT_TRUE(b.AreSnapshotsEmpty());
  EXPECT_FALSE(a.IsAnimating(kKind));
  EXPECT_EQ((std::set<UINT>{8700, 8701}),
            std::set<UINT>(site.released.begin(), site.released.end()));
  // The next change starts from an empty start snapshot.
  ASSERT_TRUE(Snap(a, RGB(255, 255, 255)));
  EXPECT_TRUE(a.GetSnapshot(false).IsEmpty());
  EXPECT_FALSE(a.GetSnapshot(true).IsEmpty());
}

TEST(Animation, SnapshotsComeFromTheWindow) {
  // A control paints its new look into the capture context before the base
  // takes the snapshot.
  struct PaintingClient : TestClient {
    using TestClient::TestClient;
    COLORREF look = RGB(0, 0, 0);
    std::vector<COLORREF> backgrounds;
    bool TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                                int eKind) override {
      backgrounds.push_back(::GetPixel(pDC->GetSafeHdc(), pRect->left, pRect->top));
      RECT rc = *pRect;
      rc.left += 2;  // a one-pixel column of the background stays
      HBRUSH brush = ::CreateSolidBrush(look);
      ::FillRect(pDC->GetSafeHdc(), &rc, brush);
      ::DeleteObject(brush);
      return TestClient::TakeSnapshotAndAnimate(pDC, pRect, bStart, eKind);
    }
  };
  TestWindow window({100, 100, 200, 160});
  window.ShowAndWait();
  TestSite site(window.hwnd());
  PaintingClient client(&site, 10, 20);
  const RECT first = {10, 10, 20, 20}, second = {70, 30, 80, 40};
  client.look = RGB(255, 0, 0);
  ASSERT_TRUE(client.CaptureWindowAndAnimate(window.hwnd(), &first, false, kKind));
  client.SetTargetRect(&second);
  client.look = RGB(0, 0, 255);
  ASSERT_TRUE(client.CaptureSiteAndAnimate(true, kKind));
  EXPECT_TRUE(client.IsAnimating(kKind));
  EXPECT_EQ(second.left, client.GetTargetRect().left);
  EXPECT_EQ(second.top, client.GetTargetRect().top);

  struct Row {
    bool bEnd;
    int x;
    COLORREF color;
  } rows[] = {{false, 0, RGB(255, 255, 255)},
              {false, 5, RGB(255, 0, 0)},
              {true, 0, RGB(255, 255, 255)},
              {true, 5, RGB(0, 0, 255)}};
  for (const Row& row : rows) {
    CExtBitmap& snapshot = client.GetSnapshot(row.bEnd);
    EXPECT_EQ(10, snapshot.GetSize().cx);
    RGBQUAD q = {};
    ASSERT_TRUE(snapshot.GetPixelColor(row.x, 5, q));
    EXPECT_EQ(row.color, RGB(q.rgbRed, q.rgbGreen, q.rgbBlue))
        << (row.bEnd ? "end" : "start") << " x " << row.x;
  }
  // The capture context is filled with the window's background colour.
  EXPECT_EQ((std::vector<COLORREF>{RGB(255, 255, 255), RGB(255, 255, 255)}),
            client.backgrounds);

  EXPECT_FALSE(client.CaptureWindowAndAnimate(nullptr, &first, true, kKind));
  client.EnableAnimation(false);
  EXPECT_FALSE(client.CaptureWindowAndAnimate(window.hwnd(), &first, true, kKind));
}

TEST(Animation, HookedSiteRunsOnRealTimersAndUnhooksWhenDestroyed) {
  TestWindow window;
  window.ShowAndWait();
  auto site = std::make_unique<TestSite>(window.hwnd());
  ASSERT_TRUE(site->HookSiteWindow(true));
  TestClient client(site.get(), 5, 10);
  StartBlackToWhite(client);
  PumpMessages(10000, [&] { return !client.IsAnimating(kKind); });
  EXPECT_EQ(5, client.GetStepIndex());
  EXPECT_EQ((std::vector<UINT>{8700}), site->released)
      << "a finished client frees its timer";

  // A site destroyed before its window leaves the window's chain and its
  // clients.
  StartBlackToWhite(client);
  site.reset();
  EXPECT_EQ(nullptr, client.GetSite());
  ::SendMessageA(window.hwnd(), WM_TIMER, 8700, 0);
  PumpMessages(50);
  EXPECT_TRUE(::IsWindow(window.hwnd()));
}

TEST(Animation, SingletonIsItsOwnOnlyClient) {
  TestWindow window;
  struct Singleton : CExtAnimationSingleton {
    explicit Singleton(HWND h)
        : CExtAnimationSingleton(true, 0, 10, 20), hWnd(h) {}
    HWND GetSiteWindow() const override { return hWnd; }
    const CExtAnimationParameters* QueryAnimationParameters(
        int) const override {
      return nullptr;
    }
    HWND hWnd;
  };
  auto singleton = std::make_unique<Singleton>(window.hwnd());
  EXPECT_EQ(1, singleton->GetClientCount());
  EXPECT_EQ(static_cast<CExtAnimationClient*>(singleton.get()),
            singleton->GetClientAt(0));
  EXPECT_EQ(static_cast<CExtAnimationSite*>(singleton.get()),
            singleton->GetSite());
  StartBlackToWhite(*singleton);
  EXPECT_TRUE(singleton->OnAnimationTimer(8700));
  EXPECT_EQ(1, singleton->GetStepIndex());
  singleton.reset();  // stops its own fade without asking for the window
}

TEST(Animation, ClientListOperations) {
  TestWindow window;
  TestSite site(window.hwnd());
  TestClient a(&site, 10, 20), b(&site, 10, 20);
  auto* owned = new TestClient(nullptr, 10, 20);
  EXPECT_FALSE(site.InsertClient(-1, owned));
  EXPECT_FALSE(site.InsertClient(3, owned));
  EXPECT_FALSE(site.InsertClient(0, nullptr));
  EXPECT_FALSE(site.InsertClient(0, &a)) << "already present";
  ASSERT_TRUE(site.InsertClient(1, owned));
  EXPECT_EQ(1, site.FindClient(owned));
  EXPECT_EQ(0, site.RemoveClients(3, 1, false));
  EXPECT_EQ(0, site.RemoveClients(0, 0, false));
  EXPECT_EQ(1, site.RemoveClients(1, 1, true));  // deletes owned
  EXPECT_EQ(1, site.RemoveClients(1, -1, false));
  EXPECT_EQ(1, site.GetClientCount());
  EXPECT_EQ(nullptr, b.GetSite());
  b.SetSite(&site);
  EXPECT_EQ(1, site.FindClient(&b));
  EXPECT_TRUE(site.RemoveClient(&a));
  EXPECT_FALSE(site.RemoveClient(&a));
}

TEST(Animation, PumpingPendingMessagesRunsQueuedTicksOnlyWhenEnabled) {
  TestWindow window;
  window.ShowAndWait();
  TestSite site(window.hwnd());
  ASSERT_TRUE(site.HookSiteWindow(true));
  TestClient client(&site, 10, 10);
  for (bool bEnabled : {false, true}) {
    SCOPED_TRACE(bEnabled ? "enabled" : "disabled");
    site.EnableSiteAnimation(bEnabled);
    StartBlackToWhite(client);
    // Wait until a tick is due: its timer message is then pending.
    MSG msg;
    const DWORD start = ::GetTickCount();
    while (!::PeekMessageA(&msg, window.hwnd(), WM_TIMER, WM_TIMER, PM_NOREMOVE) &&
           ::GetTickCount() - start < 10000)
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_TIMER);
    site.PumpPendingMessages();
    EXPECT_EQ(bEnabled ? 1 : 0, client.GetStepIndex());
  }
}
