// Hook spies with real input sent through SendInput.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtHookSpy.h"

using testing_support::PumpMessages;
using testing_support::TestWindow;
namespace input = testing_support::input;

namespace {

// Records the messages its filters are offered; a filter answers through an
// optional action.
class RecordingSpy : public CExtHookSpy {
 public:
  using Action = std::function<bool(RecordingSpy&, const char* filter, MSG&)>;

  explicit RecordingSpy(std::string name,
                        std::vector<std::string>* log = nullptr)
      : CExtHookSpy(false), name_(std::move(name)), log_(log) {}

  bool FilterAnyMessageFirst(MSG& msg) override { return Offer("first", msg); }
  bool FilterAnyMessageSecond(MSG& msg) override {
    return Offer("second", msg);
  }
  bool FilterAnyMessageLast(MSG& msg) override { return Offer("last", msg); }
  bool FilterWheelMessage(MSG& msg) override { return Offer("wheel", msg); }
  bool FilterMoveMessage(MSG& msg) override { return Offer("move", msg); }
  bool FilterClickMessage(MSG& msg) override { return Offer("click", msg); }
  bool FilterKeyMessage(MSG& msg) override { return Offer("key", msg); }

  // The messages offered to the kind's own filter.
  std::vector<MSG> seen;
  Action action_;

 private:
  bool Offer(const char* filter, MSG& msg) {
    const std::string f = filter;
    if (f != "first" && f != "second" && f != "last") seen.push_back(msg);
    // The walk order is logged for button presses only.
    if (log_ != nullptr && f == "first" && msg.message == WM_LBUTTONDOWN)
      log_->push_back(name_);
    return action_ ? action_(*this, filter, msg) : false;
  }
  std::string name_;
  std::vector<std::string>* log_;
};

std::vector<UINT> Messages(const std::vector<MSG>& msgs, UINT first,
                           UINT last) {
  std::vector<UINT> out;
  for (const MSG& m : msgs)
    if (m.message >= first && m.message <= last) out.push_back(m.message);
  return out;
}

// Lets messages run until `count` messages of the range have been seen (or
// a generous deadline passes). Other messages, such as moves the window
// system reports late, may come in between and are not counted.
void WaitFor(const std::vector<MSG>& msgs, UINT first, UINT last, size_t count) {
  PumpMessages(5000, [&] { return Messages(msgs, first, last).size() >= count; });
}

// Signed coordinates of a point packed into a message parameter.
int XOf(LPARAM lParam) { return short(LOWORD(lParam)); }
int YOf(LPARAM lParam) { return short(HIWORD(lParam)); }

// The walk log holds one entry per spy offered a button press.
void WaitForLog(const std::vector<std::string>& log, size_t count) {
  PumpMessages(5000, [&] { return log.size() >= count; });
}

POINT CenterOf(HWND hWnd) {
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

}  // namespace

TEST(HookSpy, ThreadHooksExistExactlyWhileASpyIsRegistered) {
  ASSERT_FALSE(CExtHookSpy::AreSpyHooksInstalled());
  {
    RecordingSpy one("one"), two("two");
    EXPECT_FALSE(CExtHookSpy::IsSpyRegistered(nullptr));
    one.RegisterSpy();
    two.RegisterSpy();
    one.RegisterSpy();  // again: ignored
    EXPECT_TRUE(CExtHookSpy::AreSpyHooksInstalled());
    one.UnregisterSpy();
    EXPECT_TRUE(CExtHookSpy::AreSpyHooksInstalled());
    two.UnregisterSpy();
    EXPECT_FALSE(CExtHookSpy::AreSpyHooksInstalled());
    two.RegisterSpy();
    EXPECT_TRUE(CExtHookSpy::AreSpyHooksInstalled());
  }  // the destructor unregisters
  EXPECT_FALSE(CExtHookSpy::AreSpyHooksInstalled());
}

TEST(HookSpy, ClicksMovesAndKeysAreOfferedButNotDoubleClicks) {
  TestWindow window({200, 200, 400, 360});
  window.ShowAndWait();
  const HWND hWnd = window.hwnd();
  RecordingSpy spy("spy");
  spy.RegisterSpy();
  const POINT pt = CenterOf(hWnd);

  input::Click(pt);
  WaitFor(spy.seen, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK, 2);
  std::vector<UINT> clicks =
      Messages(spy.seen, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK);
  EXPECT_EQ((std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}), clicks);
  for (const MSG& m : spy.seen) {
    if (m.message != WM_LBUTTONDOWN) continue;
    POINT client = pt;
    ::ScreenToClient(hWnd, &client);
    EXPECT_EQ(hWnd, m.hwnd);
    EXPECT_EQ(pt.x, XOf(m.lParam)) << "lParam keeps the screen point";
    EXPECT_EQ(pt.y, YOf(m.lParam));
    EXPECT_EQ(client.x, m.pt.x) << "pt is in client coordinates";
    EXPECT_EQ(client.y, m.pt.y);
  }

  spy.seen.clear();
  input::MoveTo({pt.x + 10, pt.y + 5});
  WaitFor(spy.seen, WM_MOUSEMOVE, WM_MOUSEMOVE, 1);
  EXPECT_FALSE(Messages(spy.seen, WM_MOUSEMOVE, WM_MOUSEMOVE).empty());

  spy.seen.clear();
  ::SetFocus(hWnd);
  input::Tap('K');
  WaitFor(spy.seen, WM_KEYFIRST, WM_KEYLAST, 2);
  std::vector<MSG> keys;
  for (const MSG& m : spy.seen)
    if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) keys.push_back(m);
  ASSERT_EQ(2u, keys.size());
  EXPECT_EQ(UINT(WM_KEYDOWN), keys[0].message);
  EXPECT_EQ(UINT(WM_KEYUP), keys[1].message);
  EXPECT_EQ(WPARAM('K'), keys[0].wParam);
  EXPECT_EQ(hWnd, keys[0].hwnd) << "keys go to the focus window";

  // The test window's class takes double clicks: the second press arrives as
  // a double click, which spies are not offered.
  spy.seen.clear();
  input::DoubleClick({pt.x + 10, pt.y + 5});
  WaitFor(spy.seen, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK, 3);
  EXPECT_EQ((std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONUP}),
            Messages(spy.seen, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK));
}

TEST(HookSpy, AFilterEatsTheMessage) {
  int nDownsInWindow = 0;
  TestWindow window({200, 200, 400, 360},
                    [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
                      if (msg == WM_LBUTTONDOWN) nDownsInWindow++;
                      return false;
                    });
  window.ShowAndWait();
  RecordingSpy older("older"), eater("eater");
  older.RegisterSpy();
  eater.RegisterSpy();  // newest: offered first
  eater.action_ = [](RecordingSpy&, const char* filter, MSG& msg) {
    return std::string(filter) == "click" && msg.message == WM_LBUTTONDOWN;
  };
  input::Click(CenterOf(window.hwnd()));
  WaitFor(older.seen, WM_LBUTTONUP, WM_LBUTTONUP, 1);
  EXPECT_EQ(0, nDownsInWindow);
  EXPECT_EQ((std::vector<UINT>{WM_LBUTTONUP}),
            Messages(older.seen, WM_LBUTTONDOWN, WM_LBUTTONUP))
      << "an eaten message is offered to no later spy";
}

TEST(HookSpy, SpiesRegisteredAndUnregisteredDuringAWalk) {
  TestWindow window({200, 200, 400, 360});
  window.ShowAndWait();
  // Presses far enough apart never make a double click.
  const POINT pt = CenterOf(window.hwnd());
  const POINT pt2 = {pt.x + 30, pt.y}, pt3 = {pt.x - 30, pt.y};
  input::MoveTo(pt);
  std::vector<std::string> log;
  RecordingSpy first("first", &log), second("second", &log),
      added("added", &log);
  second.RegisterSpy();
  first.RegisterSpy();  // walk order: first, second

  // Registering a spy during the walk restarts it at the head: the new spy
  // and the spies already visited see the same message.
  first.action_ = [&](RecordingSpy&, const char* filter, MSG& msg) {
    if (std::string(filter) == "click" && msg.message == WM_LBUTTONDOWN &&
        !added.IsSpyRegistered())
      added.RegisterSpy();
    return false;
  };
  log.clear();
  input::ButtonDown(pt);
  WaitForLog(log, 4);
  EXPECT_EQ((std::vector<std::string>{"first", "added", "first", "second"}),
            log);
  input::ButtonUp(pt);

  // Unregistering the next spy during the walk: it is not offered the message.
  first.action_ = [&](RecordingSpy&, const char* filter, MSG& msg) {
    if (std::string(filter) == "click" && msg.message == WM_LBUTTONDOWN)
      second.UnregisterSpy();
    return false;
  };
  added.UnregisterSpy();
  log.clear();
  input::ButtonDown(pt2);
  WaitForLog(log, 2);
  EXPECT_EQ((std::vector<std::string>{"first", "first"}), log);
  input::ButtonUp(pt2);

  // A spy that unregisters itself in its first filter gets no further filter.
  first.action_ = [&](RecordingSpy& self, const char* filter, MSG& msg) {
    if (std::string(filter) == "first" && msg.message == WM_LBUTTONDOWN)
      self.UnregisterSpy();
    return false;
  };
  first.UnregisterSpy();
  second.RegisterSpy();
  first.RegisterSpy();  // walk order: first, second
  first.seen.clear();
  log.clear();
  input::ButtonDown(pt3);
  WaitForLog(log, 2);
  EXPECT_TRUE(Messages(first.seen, WM_LBUTTONDOWN, WM_LBUTTONDOWN).empty());
  EXPECT_FALSE(first.IsSpyRegistered());
  EXPECT_EQ((std::vector<std::string>{"first", "second"}), log);
  input::ButtonUp(pt3);
}

TEST(HookSpy, WheelIsOfferedWithTheDeltaInTheHighWord) {
  TestWindow window({200, 200, 400, 360});
  window.ShowAndWait();
  const POINT pt = CenterOf(window.hwnd());
  input::MoveTo(pt);
  RecordingSpy spy("spy");
  spy.RegisterSpy();
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = MOUSEEVENTF_WHEEL;
  in.mi.mouseData = DWORD(-WHEEL_DELTA);
  ASSERT_EQ(1u, ::SendInput(1, &in, sizeof(in)));
  PumpMessages(5000, [&] {
    return !Messages(spy.seen, WM_MOUSEWHEEL, WM_MOUSEWHEEL).empty();
  });
  const std::vector<UINT> wheels =
      Messages(spy.seen, WM_MOUSEWHEEL, WM_MOUSEWHEEL);
  ASSERT_EQ(1u, wheels.size());
  for (const MSG& m : spy.seen) {
    if (m.message != WM_MOUSEWHEEL) continue;
    EXPECT_EQ(-WHEEL_DELTA, GET_WHEEL_DELTA_WPARAM(m.wParam));
    EXPECT_EQ(0, LOWORD(m.wParam));
    EXPECT_EQ(pt.x, XOf(m.lParam));
    EXPECT_EQ(pt.y, YOf(m.lParam));
  }
}
