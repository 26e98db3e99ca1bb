// Hook chains on real windows: order, handling, routing, destruction, and
// chains changed by their own sinks while a message is offered.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtHookSink.h"

using testing_support::TestWindow;

namespace {

const UINT kMsgProbe = WM_APP + 11;
const UINT kMsgOther = WM_APP + 12;

// A sink that logs its name for every probe message it is offered and runs
// an optional action; the action's answer decides whether it handles it.
class RecordingSink : public CExtHookSink {
 public:
  using Action =
      std::function<bool(RecordingSink&, LRESULT&, WPARAM&, LPARAM&)>;

  RecordingSink(std::string name, std::vector<std::string>* log,
                bool bRoute = false)
      : CExtHookSink(bRoute), name_(std::move(name)), log_(log) {}

  bool OnHookedMessage(LRESULT& lResult, HWND hWnd, UINT nMessage,
                       WPARAM& wParam, LPARAM& lParam) override {
    if (nMessage == kMsgProbe || nMessage == kMsgOther) {
      log_->push_back(name_);
      if (action_) return action_(*this, lResult, wParam, lParam);
      return false;
    }
    return CExtHookSink::OnHookedMessage(lResult, hWnd, nMessage, wParam,
                                         lParam);
  }
  void OnHookedNcDestroy() override { log_->push_back(name_ + ":ncdestroy"); }
  void OnAttached(HWND) override { log_->push_back(name_ + ":attached"); }
  void OnDetached(HWND) override { log_->push_back(name_ + ":detached"); }

  void SwallowNcDestroy() { m_nHookSinkFlags |= __EHSF_SWALLOW_NCDESTROY; }

  Action action_;

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// Counts its destructions; deletes itself when removed from a window.
class SelfDeletingSink : public CExtHookSink {
 public:
  explicit SelfDeletingSink(int* pDeleted) : pDeleted_(pDeleted) {}
  ~SelfDeletingSink() override { (*pDeleted_)++; }
  bool IsSelfDeleting() const override { return true; }

 private:
  int* pDeleted_;
};

// The messages the window's own procedure received, with their parameters.
struct ProcLog {
  std::vector<UINT> messages;
  WPARAM lastWParam = 0;
  TestWindow::Handler Handler() {
    return [this](HWND, UINT msg, WPARAM wp, LPARAM, LRESULT* result) {
      if (msg == kMsgProbe || msg == kMsgOther || msg == WM_NCDESTROY) {
        messages.push_back(msg);
        lastWParam = wp;
        *result = 7;
        return msg != WM_NCDESTROY;
      }
      return false;
    };
  }
};

}  // namespace

TEST(HookSink, SinksAreOfferedMessagesInChainOrderUntilOneHandlesIt) {
  ProcLog proc;
  TestWindow window({100, 100, 300, 250}, proc.Handler());
  std::vector<std::string> log;
  RecordingSink a("a", &log), b("b", &log), c("c", &log);
  ASSERT_TRUE(a.HookWindow(window.hwnd()));
  ASSERT_TRUE(b.HookWindow(window.hwnd()));
  ASSERT_TRUE(c.HookWindow(window.hwnd(), false, true));  // first in the chain
  EXPECT_TRUE(a.HookWindow(window.hwnd()));  // already there: nothing
  EXPECT_EQ(
      (std::vector<std::string>{"a:attached", "b:attached", "c:attached"}),
      log);

  // a changes wParam for those after it; b handles the other message.
  a.action_ = [](RecordingSink&, LRESULT&, WPARAM& wParam, LPARAM&) {
    wParam += 100;
    return false;
  };
  b.action_ = [](RecordingSink&, LRESULT& lResult, WPARAM& wParam, LPARAM&) {
    lResult = LRESULT(wParam) * 2;
    return wParam == 105;
  };

  log.clear();
  EXPECT_EQ(7, ::SendMessageA(window.hwnd(), kMsgProbe, 1, 0));
  EXPECT_EQ((std::vector<std::string>{"c", "a", "b"}), log);
  EXPECT_EQ((std::vector<UINT>{kMsgProbe}), proc.messages);
  EXPECT_EQ(101u, proc.lastWParam);

  log.clear();
  proc.messages.clear();
  EXPECT_EQ(210, ::SendMessageA(window.hwnd(), kMsgOther, 5, 0));
  EXPECT_EQ((std::vector<std::string>{"c", "a", "b"}), log);
  EXPECT_TRUE(proc.messages.empty())
      << "a handled message reaches no previous procedure";
}

TEST(HookSink, RoutingSendsSixMessageKindsToTheirHandlers) {
  struct RoutingSink : CExtHookSink {
    RoutingSink() : CExtHookSink(true) {}
    std::string seen;
    bool OnHookedCommand(LRESULT& r, HWND, WORD code, WORD id,
                         HWND ctrl) override {
      seen = "command " + std::to_string(code) + " " + std::to_string(id) +
             " " + std::to_string(reinterpret_cast<UINT_PTR>(ctrl));
      r = 1;
      return true;
    }
    bool OnHookedNotify(LRESULT& r, HWND, INT id, LPNMHDR p) override {
      seen = "notify " + std::to_string(id) + " " + std::to_string(p->code);
      r = 2;
      return true;
    }
    bool OnHookedPaint(LRESULT& r, HWND, WPARAM wp) override {
      // Only the test's own paint message: the window's real paint must
      // validate it.
      if (wp != 12) return false;
      seen = "paint " + std::to_string(wp);
      r = 3;
      return true;
    }
    bool OnHookedEraseBackground(LRESULT& r, HWND, HDC dc) override {
      seen = "erase " + std::to_string(reinterpret_cast<UINT_PTR>(dc));
      r = 4;
      return true;
    }
    bool OnHookedPrint(LRESULT& r, HWND, HDC dc) override {
      seen = "print " + std::to_string(reinterpret_cast<UINT_PTR>(dc));
      r = 5;
      return true;
    }
    bool OnHookedNcPaint(LRESULT& r, HWND, HRGN rgn) override {
      seen = "ncpaint " + std::to_string(reinterpret_cast<UINT_PTR>(rgn));
      r = 6;
      return true;
    }
  };
  NMHDR nmhdr = {nullptr, 9, 1234};
  struct Row {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
    std::string seen;
  } rows[] = {
      {"command", WM_COMMAND, MAKEWPARAM(40, 3), 77, 1, "command 3 40 77"},
      {"notify", WM_NOTIFY, 9, reinterpret_cast<LPARAM>(&nmhdr), 2,
       "notify 9 1234"},
      {"paint", WM_PAINT, 12, 0, 3, "paint 12"},
      {"erase", WM_ERASEBKGND, 0x51, 0, 4, "erase 81"},
      {"print", WM_PRINT, 0x52, 0, 5, "print 82"},
      {"ncpaint", WM_NCPAINT, 0x53, 0, 6, "ncpaint 83"},
  };
  TestWindow window({100, 100, 300, 250});
  RoutingSink routed;
  ASSERT_TRUE(routed.HookWindow(window.hwnd()));
  for (const Row& row : rows) {
    routed.seen.clear();
    EXPECT_EQ(row.result, ::SendMessageA(window.hwnd(), row.message, row.wParam,
                                         row.lParam))
        << row.name;
    EXPECT_EQ(row.seen, routed.seen) << row.name;
  }
  // Without the route flag nothing is routed.
  struct Unrouted : RoutingSink {
    Unrouted() { m_nHookSinkFlags = 0; }
  } unrouted;
  TestWindow other({100, 100, 300, 250});
  ASSERT_TRUE(unrouted.HookWindow(other.hwnd()));
  ::SendMessageA(other.hwnd(), WM_COMMAND, MAKEWPARAM(40, 3), 0);
  EXPECT_EQ("", unrouted.seen);
}

TEST(HookSink, NcDestroyReachesEverySinkThenTheChainIsGone) {
  for (bool bSwallow : {false, true}) {
    SCOPED_TRACE(bSwallow ? "swallowing" : "passing on");
    ProcLog proc;
    auto window =
        std::make_unique<TestWindow>(RECT{100, 100, 300, 250}, proc.Handler());
    const HWND hWnd = window->hwnd();
    const LONG_PTR procBefore = ::GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
    std::vector<std::string> log;
    RecordingSink a("a", &log), b("b", &log);
    int nDeleted = 0;
    ASSERT_TRUE(a.HookWindow(hWnd));
    ASSERT_TRUE(b.HookWindow(hWnd));
    ASSERT_TRUE((new SelfDeletingSink(&nDeleted))->HookWindow(hWnd));
    EXPECT_NE(procBefore, ::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    // a would handle every other message.
    a.action_ = [](RecordingSink&, LRESULT&, WPARAM&, LPARAM&) { return true; };
    if (bSwallow) b.SwallowNcDestroy();
    log.clear();
    ::SendMessageA(hWnd, kMsgProbe, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"a"}), log) << "a stops other messages";
    log.clear();
    window.reset();
    EXPECT_EQ((std::vector<std::string>{"a:ncdestroy", "b:ncdestroy"}), log);
    EXPECT_EQ(1, nDeleted) << "self-deleting sinks go with the chain";
    EXPECT_FALSE(a.IsWindowHooked(hWnd));
    EXPECT_FALSE(b.IsWindowHooked(hWnd));
    const bool bProcSawNcDestroy =
        !proc.messages.empty() && proc.messages.back() == UINT(WM_NCDESTROY);
    EXPECT_EQ(!bSwallow, bProcSawNcDestroy);
  }
}

TEST(HookSink, PreviousProcedureIsBackAfterDestruction) {
  // The chain puts the previous procedure back before that procedure sees
  // WM_NCDESTROY.
  LONG_PTR procSeenAtNcDestroy = 0;
  LONG_PTR procBefore = 0;
  TestWindow window(
      {100, 100, 300, 250}, [&](HWND hWnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
        if (msg == WM_NCDESTROY)
          procSeenAtNcDestroy = ::GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
        return false;
      });
  procBefore = ::GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC);
  std::vector<std::string> log;
  RecordingSink a("a", &log);
  ASSERT_TRUE(a.HookWindow(window.hwnd()));
  ::DestroyWindow(window.hwnd());
  EXPECT_EQ(procBefore, procSeenAtNcDestroy);
}

TEST(HookSink, SinkDestroyedBeforeItsWindowLeavesEveryChain) {
  ProcLog proc;
  TestWindow one({100, 100, 300, 250}, proc.Handler());
  TestWindow two({120, 120, 320, 270}, proc.Handler());
  std::vector<std::string> log;
  RecordingSink keeper("keeper", &log);
  ASSERT_TRUE(keeper.HookWindow(one.hwnd()));
  {
    RecordingSink gone("gone", &log);
    ASSERT_TRUE(gone.HookWindow(one.hwnd()));
    ASSERT_TRUE(gone.HookWindow(two.hwnd()));
    CList<HWND, HWND> hooked;
    gone.CollectHookedWindows(hooked);
    EXPECT_EQ(2, hooked.GetCount());
  }
  log.clear();
  EXPECT_EQ(7, ::SendMessageA(one.hwnd(), kMsgProbe, 0, 0));
  EXPECT_EQ(7, ::SendMessageA(two.hwnd(), kMsgProbe, 0, 0));
  EXPECT_EQ((std::vector<std::string>{"keeper"}), log);

  // A sink deleted by another sink during a message is not offered it.
  auto* victim = new RecordingSink("victim", &log);
  ASSERT_TRUE(victim->HookWindow(one.hwnd()));
  keeper.action_ = [&](RecordingSink&, LRESULT&, WPARAM&, LPARAM&) {
    delete victim;
    victim = nullptr;
    return false;
  };
  log.clear();
  EXPECT_EQ(7, ::SendMessageA(one.hwnd(), kMsgProbe, 0, 0));
  EXPECT_EQ((std::vector<std::string>{"keeper"}), log);
  EXPECT_EQ(nullptr, victim);
}

TEST(HookSink, SinksChangingTheChainDuringAMessage) {
  TestWindow window({100, 100, 300, 250});
  const HWND hWnd = window.hwnd();
  std::vector<std::string> log;
  RecordingSink a("a", &log), b("b", &log), c("c", &log), d("d", &log),
      late("late", &log);
  for (RecordingSink* s : {&a, &b, &c, &d}) ASSERT_TRUE(s->HookWindow(hWnd));
  // a removes itself and c, and adds a new sink at the end.
  a.action_ = [&](RecordingSink& self, LRESULT&, WPARAM&, LPARAM&) {
    self.HookWindow(hWnd, true);
    c.HookWindow(hWnd, true);
    late.HookWindow(hWnd);
    return false;
  };
  log.clear();
  ::SendMessageA(hWnd, kMsgProbe, 0, 0);
  EXPECT_EQ((std::vector<std::string>{"a", "a:detached", "c:detached",
                                      "late:attached", "b", "d"}),
            log)
      << "b and d are still offered the message; the new sink waits for the "
         "next one";
  log.clear();
  ::SendMessageA(hWnd, kMsgProbe, 0, 0);
  EXPECT_EQ((std::vector<std::string>{"b", "d", "late"}), log);

  // b unhooks every sink after it: the walk ends without reading past the
  // chain.
  late.action_ = nullptr;
  b.action_ = [&](RecordingSink&, LRESULT&, WPARAM&, LPARAM&) {
    d.UnhookAllWindows();
    late.HookWindow(hWnd, true);
    return false;
  };
  log.clear();
  ::SendMessageA(hWnd, kMsgProbe, 0, 0);
  EXPECT_EQ((std::vector<std::string>{"b", "d:detached", "late:detached"}), log);
}

TEST(HookSink, WindowDestroyedByASinkDuringAMessage) {
  TestWindow window({100, 100, 300, 250});
  const HWND hWnd = window.hwnd();
  std::vector<std::string> log;
  RecordingSink a("a", &log), b("b", &log);
  ASSERT_TRUE(a.HookWindow(hWnd));
  ASSERT_TRUE(b.HookWindow(hWnd));
  a.action_ = [&](RecordingSink&, LRESULT&, WPARAM&, LPARAM&) {
    ::DestroyWindow(hWnd);
    return false;
  };
  log.clear();
  EXPECT_EQ(0, ::SendMessageA(hWnd, kMsgProbe, 0, 0));
  EXPECT_EQ((std::vector<std::string>{"a", "a:ncdestroy", "b:ncdestroy"}), log)
      << "b is not offered a message of a destroyed window";
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_FALSE(b.IsWindowHooked(hWnd));
}

TEST(HookSink, OriginalProcedureCallsUseTheInnermostHookedMessage) {
  // The window's procedure answers the probe with wParam + 1000, and while it
  // handles the probe it sends itself the other message.
  HWND hWnd = nullptr;
  TestWindow window({100, 100, 300, 250}, [&](HWND, UINT msg, WPARAM wp,
                                              LPARAM lp, LRESULT* result) {
    if (msg == kMsgProbe) {
      const LRESULT inner = ::SendMessageA(hWnd, kMsgOther, wp + 1, 0);
      *result = LRESULT(wp) + 1000 + inner * 0;
      return true;
    }
    if (msg == kMsgOther) {
      *result = LRESULT(wp) + lp;
      return true;
    }
    return false;
  });
  hWnd = window.hwnd();
  std::vector<std::string> log;
  RecordingSink a("a", &log);
  std::vector<LRESULT> results;
  a.action_ = [&](RecordingSink& self, LRESULT& lResult, WPARAM& wParam,
                  LPARAM&) {
    if (wParam == 1) {  // the outer probe
      lResult = self.CallOriginalProcWithParams(wParam * 10, 0);
      // After the nested message ended, the record is the outer one again.
      results.push_back(self.CallOriginalProc());
      results.push_back(self.CallOriginalProcWithMessage(kMsgOther, 3, 4));
      return true;
    }
    return false;
  };
  ASSERT_TRUE(a.HookWindow(hWnd));
  EXPECT_EQ(1010, ::SendMessageA(hWnd, kMsgProbe, 1, 0));
  EXPECT_EQ((std::vector<LRESULT>{1001, 7}), results);
}

TEST(HookSink, HookingAndUnhookingFailures) {
  std::vector<std::string> log;
  RecordingSink a("a", &log);
  EXPECT_FALSE(a.HookWindow(nullptr));
  HWND hDead = nullptr;
  {
    TestWindow window({100, 100, 300, 250});
    hDead = window.hwnd();
  }
  EXPECT_FALSE(a.HookWindow(hDead));
  EXPECT_FALSE(a.HookWindow(nullptr, true)) << "a null window fails either way";
  EXPECT_TRUE(a.HookWindow(hDead, true)) << "unhooking never fails";
  EXPECT_FALSE(a.IsWindowHooked(hDead));

  // An unhooked sink leaves the (now empty) chain in place until the window
  // goes; hooking again works.
  TestWindow window({100, 100, 300, 250});
  ASSERT_TRUE(a.HookWindow(window.hwnd()));
  EXPECT_TRUE(a.HookWindow(window.hwnd(), true));
  EXPECT_FALSE(a.IsWindowHooked(window.hwnd()));
  EXPECT_TRUE(a.HookWindow(window.hwnd()));
  EXPECT_TRUE(a.IsWindowHooked(window.hwnd()));

  int nDeleted = 0;
  auto* self = new SelfDeletingSink(&nDeleted);
  ASSERT_TRUE(self->HookWindow(window.hwnd()));
  self->UnhookAllWindows();
  EXPECT_EQ(1, nDeleted)
      << "a self-deleting sink is deleted when it is removed";
}
