// Dispatch through message-map tables: creation through the hook, cracked
// parameters, derived maps before base maps, own-map lookup, registered
// messages, and exceptions caught in the window procedure.
#include "classlib/CException.h"
#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/classlib/MessageBoxCloser.h"
#include "tests/support/TestSupport.h"

namespace {

using testing_support::PumpMessages;

const UINT WM_PROBE = WM_APP + 1;
const UINT g_nRegisteredProbe = ::RegisterWindowMessageA("ClassLibTests.RegisteredProbe");

class CProbeWnd : public CWnd {
 public:
  std::vector<std::string> m_log;
  CSize m_size;
  CPoint m_ptDown;
  UINT_PTR m_nTimer = 0;

 protected:
  BOOL OnNcCreate(LPCREATESTRUCT lpcs) {
    m_log.push_back("NCCREATE");
    return CWnd::OnNcCreate(lpcs);
  }
  int OnCreate(LPCREATESTRUCT lpcs) {
    // The window is already attached to this object when WM_CREATE comes.
    m_log.push_back(m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this ? "CREATE attached"
                                                                           : "CREATE detached");
    return CWnd::OnCreate(lpcs);
  }
  void OnSize(UINT, int cx, int cy) { m_size = CSize(cx, cy); }
  void OnLButtonDown(UINT, CPoint point) { m_ptDown = point; }
  void OnTimer(UINT_PTR nIDEvent) {
    m_nTimer = nIDEvent;
    KillTimer(nIDEvent);
  }
  void OnPaint() {
    m_log.push_back("PAINT base");
    ValidateRect(NULL);
  }
  LRESULT OnProbe(WPARAM wParam, LPARAM lParam) { return (LRESULT)(wParam * 100 + lParam); }
  LRESULT OnRegisteredProbe(WPARAM wParam, LPARAM) { return (LRESULT)(wParam + 7); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
  ON_WM_NCCREATE()
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_TIMER()
  ON_WM_PAINT()
  ON_MESSAGE(WM_PROBE, OnProbe)
  ON_REGISTERED_MESSAGE(g_nRegisteredProbe, OnRegisteredProbe)
END_MESSAGE_MAP()

// Overrides the paint handler and the custom message; the rest comes from
// the base map.
class CDerivedProbeWnd : public CProbeWnd {
 protected:
  void OnPaint() {
    m_log.push_back("PAINT derived");
    ValidateRect(NULL);
  }
  LRESULT OnProbeDerived(WPARAM, LPARAM) { return -5; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedProbeWnd, CProbeWnd)
  ON_WM_PAINT()
  ON_MESSAGE(WM_PROBE, OnProbeDerived)
END_MESSAGE_MAP()

// A class with its own map that declares nothing.
class CEmptyMapWnd : public CDerivedProbeWnd {
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CEmptyMapWnd, CDerivedProbeWnd)
END_MESSAGE_MAP()

BOOL CreatePopup(CWnd& wnd, int cx = 200, int cy = 120) {
  return wnd.CreateEx(0, NULL, "probe", WS_POPUP | WS_VISIBLE, 50, 50, cx, cy, NULL, NULL);
}

TEST(MessageMaps, CreationThroughHookSeesItsOwnCreateMessages) {
  CProbeWnd wnd;
  ASSERT_TRUE(CreatePopup(wnd, 210, 130));
  ASSERT_GE(wnd.m_log.size(), 2u);
  EXPECT_EQ(wnd.m_log[0], "NCCREATE");
  EXPECT_EQ(wnd.m_log[1], "CREATE attached");
  CRect rcClient;
  wnd.GetClientRect(&rcClient);
  EXPECT_EQ(wnd.m_size, rcClient.Size());
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
  HWND hWnd = wnd.m_hWnd;
  wnd.DestroyWindow();
  EXPECT_EQ(wnd.m_hWnd, (HWND)NULL);
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST(MessageMaps, ParametersAreCrackedBySignature) {
  CProbeWnd wnd;
  ASSERT_TRUE(CreatePopup(wnd));
  wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3, 17));
  EXPECT_EQ(wnd.m_ptDown, CPoint(-3, 17));  // signed coordinates
  EXPECT_EQ(wnd.SendMessage(WM_PROBE, 4, 2), 402);
  EXPECT_EQ(wnd.SendMessage(g_nRegisteredProbe, 5, 0), 12);
  wnd.SetTimer(42, 1);
  PumpMessages(10000, [&] { return wnd.m_nTimer != 0; });
  EXPECT_EQ(wnd.m_nTimer, (UINT_PTR)42);
  wnd.DestroyWindow();
}

TEST(MessageMaps, DerivedEntriesComeBeforeBaseEntries) {
  CDerivedProbeWnd wnd;
  ASSERT_TRUE(CreatePopup(wnd));
  EXPECT_EQ(wnd.SendMessage(WM_PROBE, 4, 2), -5);
  // Entries the derived map lacks come from the base map.
  EXPECT_EQ(wnd.SendMessage(g_nRegisteredProbe, 1, 0), 8);
  wnd.m_log.clear();
  wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
  ASSERT_FALSE(wnd.m_log.empty());
  EXPECT_EQ(wnd.m_log.back(), "PAINT derived");
  wnd.DestroyWindow();
}

// The most derived map's own entries, without its bases: what a themed
// layer looks up to call the application's own paint handler.
TEST(MessageMaps, OwnMapLookupSeesOnlyTheMostDerivedMap) {
  struct Case {
    const char* name;
    CWnd* pWnd;
    UINT nMsg;
    bool bFound;
  };
  CProbeWnd probe;
  CDerivedProbeWnd derived;
  CEmptyMapWnd empty;
  CWnd plain;
  const Case cases[] = {
      {"base class declares paint", &probe, WM_PAINT, true},
      {"derived class declares paint", &derived, WM_PAINT, true},
      {"empty own map hides base paint", &empty, WM_PAINT, false},
      {"derived map lacks size", &derived, WM_SIZE, false},
      {"base map has size", &probe, WM_SIZE, true},
      {"plain window map has no erase", &plain, WM_ERASEBKGND, false},
  };
  for (const Case& c : cases) {
    const AFX_MSGMAP* pMap = c.pWnd->GetMessageMap();
    const AFX_MSGMAP_ENTRY* pEntry = CCmdTarget::FindMessageEntry(pMap->lpEntries, c.nMsg, 0, 0);
    EXPECT_EQ(pEntry != nullptr, c.bFound) << c.name;
  }
  // The whole chain still finds the inherited handler.
  EXPECT_NE(CCmdTarget::FindMessageEntryInMaps(empty.GetMessageMap(), WM_PAINT, 0, 0), nullptr);
  // An own entry, called directly, runs that class's handler.
  ASSERT_TRUE(CreatePopup(derived));
  const AFX_MSGMAP_ENTRY* pEntry =
      CCmdTarget::FindMessageEntry(derived.GetMessageMap()->lpEntries, WM_PAINT, 0, 0);
  ASSERT_NE(pEntry, nullptr);
  ASSERT_EQ(pEntry->nSig, (UINT_PTR)AfxSig_v_v);
  derived.m_log.clear();
  (derived.*pEntry->pfn)();
  ASSERT_EQ(derived.m_log.size(), 1u);
  EXPECT_EQ(derived.m_log[0], "PAINT derived");
  derived.DestroyWindow();
}

// Self-deleting windows --------------------------------------------------------

class CSelfDeletingWnd : public CWnd {
 public:
  explicit CSelfDeletingWnd(bool* pbDeleted) : m_pbDeleted(pbDeleted) {}
  ~CSelfDeletingWnd() override { *m_pbDeleted = true; }

 protected:
  void PostNcDestroy() override { delete this; }

 private:
  bool* m_pbDeleted;
};

TEST(Windows, SelfDeletingWindowGoesWithItsWindow) {
  bool bDeleted = false;
  CSelfDeletingWnd* pWnd = new CSelfDeletingWnd(&bDeleted);
  ASSERT_TRUE(CreatePopup(*pWnd));
  HWND hWnd = pWnd->m_hWnd;
  ::PostMessageA(hWnd, WM_CLOSE, 0, 0);
  PumpMessages(10000, [&] { return bDeleted; });
  EXPECT_TRUE(bDeleted);
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST(Windows, TemporaryObjectsForForeignWindowsGoAtIdle) {
  testing_support::TestWindow foreign;
  CWnd* pTemp = CWnd::FromHandle(foreign.hwnd());
  ASSERT_NE(pTemp, nullptr);
  EXPECT_EQ(pTemp->m_hWnd, foreign.hwnd());
  EXPECT_EQ(CWnd::FromHandlePermanent(foreign.hwnd()), nullptr);
  EXPECT_EQ(CWnd::FromHandle(foreign.hwnd()), pTemp);
  CWinThread thread;  // idle processing without an application
  thread.OnIdle(1);
  EXPECT_EQ(CWnd::FromHandlePermanent(foreign.hwnd()), nullptr);
  // The window itself is untouched by the release of its temporary object.
  EXPECT_TRUE(::IsWindow(foreign.hwnd()));
}

TEST(Windows, ObjectDestroyedFirstTakesItsWindowAlong) {
  HWND hWnd = NULL;
  {
    CProbeWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    hWnd = wnd.m_hWnd;
  }
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

// A window whose creation is refused at one step, or not at all.
class CRefusedWnd : public CWnd {
 public:
  enum Step { kNone, kCreationHook, kNcCreate, kCreate };
  static Step s_refuse;
  HWND m_hWndAttached = NULL;  // the window the creation hook gave the object
  int m_nPostNcDestroy = 0;

  static LRESULT CALLBACK RefusingHook(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_CREATEWND && s_refuse == kCreationHook) return 1;
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
  }

 protected:
  void PreSubclassWindow() override { m_hWndAttached = m_hWnd; }
  void PostNcDestroy() override { ++m_nPostNcDestroy; }
  BOOL OnNcCreate(LPCREATESTRUCT lpcs) { return s_refuse == kNcCreate ? FALSE : CWnd::OnNcCreate(lpcs); }
  int OnCreate(LPCREATESTRUCT lpcs) { return s_refuse == kCreate ? -1 : CWnd::OnCreate(lpcs); }
  LRESULT OnProbe(WPARAM wParam, LPARAM lParam) { return (LRESULT)(wParam * 100 + lParam); }
  DECLARE_MESSAGE_MAP()
};
CRefusedWnd::Step CRefusedWnd::s_refuse = CRefusedWnd::kNone;
BEGIN_MESSAGE_MAP(CRefusedWnd, CWnd)
  ON_WM_NCCREATE()
  ON_WM_CREATE()
  ON_MESSAGE(WM_PROBE, OnProbe)
END_MESSAGE_MAP()

// However the system refuses a window the object was already given, the
// object lets go of it: no handle, out of the map, cleaned up at most once,
// and ready to be created again.
TEST(Windows, AnObjectWhoseWindowWasRefusedLetsGoOfItAndCanBeCreatedAgain) {
  const struct {
    const char* pszName;
    CRefusedWnd::Step refuse;
  } kRows[] = {
      {"a creation hook refuses", CRefusedWnd::kCreationHook},
      {"WM_NCCREATE fails", CRefusedWnd::kNcCreate},
      {"WM_CREATE fails", CRefusedWnd::kCreate},
  };
  const HHOOK hHook = ::SetWindowsHookExA(WH_CBT, &CRefusedWnd::RefusingHook, NULL, ::GetCurrentThreadId());
  ASSERT_TRUE(hHook != NULL);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.pszName);
    CRefusedWnd wnd;
    CRefusedWnd::s_refuse = row.refuse;
    EXPECT_FALSE(CreatePopup(wnd));
    CRefusedWnd::s_refuse = CRefusedWnd::kNone;
    EXPECT_NE(wnd.m_hWndAttached, (HWND)NULL) << "the creation hook never gave the object its window";
    EXPECT_EQ(wnd.m_hWnd, (HWND)NULL);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWndAttached), nullptr);
    EXPECT_LE(wnd.m_nPostNcDestroy, 1);
    const int nPostNcDestroy = wnd.m_nPostNcDestroy;
    ASSERT_TRUE(CreatePopup(wnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    EXPECT_EQ(::SendMessageA(wnd.m_hWnd, WM_PROBE, 2, 3), 203) << "the object does not see its new window's messages";
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_nPostNcDestroy, nPostNcDestroy + 1);
  }
  ::UnhookWindowsHookEx(hHook);
}

// A window made while the object attaches its own (a tooltip a control creates
// in PreSubclassWindow, say) is not taken for the object's.
class CMakesAWindowWhenAttached : public CWnd {
 public:
  HWND m_hWndMadeRaw = NULL;
  CWnd m_wndMade;

 protected:
  void PreSubclassWindow() override {
    m_hWndMadeRaw = ::CreateWindowExA(0, "STATIC", "raw", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                                      NULL, NULL);
    m_wndMade.CreateEx(0, "STATIC", "made", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0);
  }
};

TEST(Windows, WindowsMadeWhileAttachingAreNotTheObjectsOwn) {
  CMakesAWindowWhenAttached wnd;
  ASSERT_TRUE(CreatePopup(wnd));
  ASSERT_NE(wnd.m_hWndMadeRaw, nullptr);
  ASSERT_NE(wnd.m_wndMade.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWndMadeRaw), nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_wndMade.m_hWnd), &wnd.m_wndMade);
  char szClass[16] = "";
  ::GetClassNameA(wnd.m_hWnd, szClass, sizeof(szClass));
  EXPECT_STRCASENE("STATIC", szClass);
  ::DestroyWindow(wnd.m_hWndMadeRaw);
}

// Subclassing an existing window ------------------------------------------------

class CSubclassProbe : public CWnd {
 public:
  int m_nPreSubclass = 0;
  int m_nClicks = 0;

 protected:
  void PreSubclassWindow() override { m_nPreSubclass++; }
  void OnLButtonDown(UINT nFlags, CPoint point) {
    m_nClicks++;
    CWnd::OnLButtonDown(nFlags, point);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSubclassProbe, CWnd)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

TEST(Windows, SubclassAndUnsubclassRestoreTheProcedure) {
  testing_support::TestWindow window;
  WNDPROC pfnBefore = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC));
  CSubclassProbe probe;
  ASSERT_TRUE(probe.SubclassWindow(window.hwnd()));
  EXPECT_EQ(probe.m_nPreSubclass, 1);
  ::SendMessageA(window.hwnd(), WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(probe.m_nClicks, 1);
  EXPECT_EQ(probe.UnsubclassWindow(), window.hwnd());
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC)), pfnBefore);
  ::SendMessageA(window.hwnd(), WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(probe.m_nClicks, 1);
}

// Exceptions in handlers --------------------------------------------------------

class CThrowingWnd : public CWnd {
 public:
  int m_nAfter = 0;

 protected:
  LRESULT OnThrow(WPARAM, LPARAM) { AfxThrowResourceException(); }
  LRESULT OnThrowOther(WPARAM, LPARAM) { throw 17; }
  LRESULT OnAfter(WPARAM, LPARAM) {
    m_nAfter++;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
  ON_MESSAGE(WM_APP + 10, OnThrow)
  ON_MESSAGE(WM_APP + 11, OnThrowOther)
  ON_MESSAGE(WM_APP + 12, OnAfter)
END_MESSAGE_MAP()


TEST(Windows, ExceptionInHandlerIsReportedAndTheLoopGoesOn) {
  MessageBoxCloser closer;
  CThrowingWnd wnd;
  ASSERT_TRUE(CreatePopup(wnd));
  wnd.PostMessage(WM_APP + 10);
  wnd.PostMessage(WM_APP + 11);
  wnd.PostMessage(WM_APP + 12);
  PumpMessages(5000, [&] { return wnd.m_nAfter > 0; });
  EXPECT_EQ(wnd.m_nAfter, 1);
  EXPECT_EQ(MessageBoxCloser::Count(), 2);
  EXPECT_FALSE(MessageBoxCloser::LastText().empty());
  wnd.DestroyWindow();
}

}  // namespace
