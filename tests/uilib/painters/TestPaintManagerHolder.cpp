// The paint-manager holder: installing painters, the change broadcast to the
// command manager and the bridges, the relaying window of a frame, the OS
// flags and the run-time bound entry points.

#include "uilib/painters/CExtPaintManagerHolder.h"

#include "classlib/CWnd.h"
#include "uilib/dialogs/CExtTabMdiWnd.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/foundation/CExtPmBridge.h"
#include "uilib/painters/CExtPaintManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A creatable class that is not a painter.
class CNotAPainter : public CObject {
  DECLARE_DYNCREATE(CNotAPainter)
 public:
  static int s_nAlive;
  CNotAPainter() { ++s_nAlive; }
  ~CNotAPainter() { --s_nAlive; }
};
int CNotAPainter::s_nAlive = 0;
IMPLEMENT_DYNCREATE(CNotAPainter, CObject)

// A painter class that cannot be created (no creation function).
class CUncreatablePainter : public CExtPaintManager {
  DECLARE_DYNAMIC(CUncreatablePainter)
};
IMPLEMENT_DYNAMIC(CUncreatablePainter, CExtPaintManager)

namespace {

// Every broadcast event in arrival order: "cmd" for the command manager's
// hook, the bridge's name otherwise.
std::vector<std::string> g_log;

void RecordCommandManager() { g_log.push_back("cmd"); }

// Installs the recording hook for one test and puts the previous one back.
struct PainterChangedHookScope {
  CExtPaintManagerHolder::PFN_PAINTER_CHANGED_HOOK pfnOld;
  PainterChangedHookScope()
      : pfnOld(CExtPaintManagerHolder::SetPainterChangedHook(&RecordCommandManager)) {}
  ~PainterChangedHookScope() { CExtPaintManagerHolder::SetPainterChangedHook(pfnOld); }
};

// A bridge owner with a real window, registered from construction to
// destruction like every library window. Its reaction can be scripted.
class RecordingBridge : public CExtPmBridge {
 public:
  explicit RecordingBridge(std::string name) : m_name(std::move(name)) {
    m_hWnd = ::CreateWindowExA(0, "STATIC", m_name.c_str(), WS_POPUP, 0, 0, 10, 10,
                               NULL, NULL, NULL, NULL);
    RegisterBridge();
  }
  ~RecordingBridge() override {
    UnregisterBridge();
    if (m_hWnd != NULL) ::DestroyWindow(m_hWnd);
  }
  void RegisterBridge() override { g_PaintManagerHolder.AddBridge(this); }
  void UnregisterBridge() override { g_PaintManagerHolder.RemoveBridge(this); }
  HWND GetBridgeHwnd() override { return m_hWnd; }
  CExtPaintManager* GetBridgePaintManager() override {
    return g_PaintManagerHolder.GetManager();
  }
  void RefreshForPaintManager(CExtPaintManager* pPM) override {
    g_log.push_back(m_name);
    if (m_onRefresh) m_onRefresh();
    CExtPmBridge::RefreshForPaintManager(pPM);
  }
  void HandleSysColorChange(CExtPaintManager*, CWnd* pWnd) override {
    g_log.push_back(m_name);
    m_pLastSource = pWnd;
  }

  std::string m_name;
  HWND m_hWnd = NULL;
  CWnd* m_pLastSource = NULL;
  std::function<void()> m_onRefresh;
};

int CountOf(const std::string& name) {
  int n = 0;
  for (const std::string& s : g_log) n += (s == name);
  return n;
}

// Installs a fresh Office 2000 painter so that each test starts from a
// known installed painter, and leaves one installed afterwards.
class HolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(new CExtPaintManager));
    g_log.clear();
  }
};

TEST_F(HolderTest, InstallsByClassAndRefusesWhatIsNoPainter) {
  struct Case {
    const char* name;
    CRuntimeClass* pClass;
    bool bResult;
    // The class installed afterwards: the requested one, or the one that was
    // there before when the request is refused.
    CRuntimeClass* pInstalled;
  };
  const Case cases[] = {
      {"a painter class", RUNTIME_CLASS(CExtPaintManagerOffice2003), true,
       RUNTIME_CLASS(CExtPaintManagerOffice2003)},
      {"another painter class", RUNTIME_CLASS(CExtPaintManagerStudio2005), true,
       RUNTIME_CLASS(CExtPaintManagerStudio2005)},
      {"a class that is not a painter", RUNTIME_CLASS(CNotAPainter), false,
       RUNTIME_CLASS(CExtPaintManager)},
      {"a painter class without a creation function",
       RUNTIME_CLASS(CUncreatablePainter), false, RUNTIME_CLASS(CExtPaintManager)},
      {"no class keeps the installed painter", NULL, true,
       RUNTIME_CLASS(CExtPaintManager)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(new CExtPaintManager));
    CExtPaintManager* pBefore = g_PaintManagerHolder.m_pPaintManager;
    EXPECT_EQ(c.bResult, g_PaintManagerHolder.SelectPainterByClass(c.pClass));
    CExtPaintManager* pAfter = g_PaintManagerHolder.m_pPaintManager;
    ASSERT_NE(nullptr, pAfter);
    EXPECT_EQ(c.pInstalled, pAfter->GetRuntimeClass());
    if (!c.bResult) {
      EXPECT_EQ(pBefore, pAfter);
    }
  }
  // The refused object was deleted again.
  EXPECT_EQ(0, CNotAPainter::s_nAlive);
}

TEST_F(HolderTest, InstallingTheInstalledObjectTellsNobody) {
  PainterChangedHookScope hook;
  RecordingBridge bridge("bridge");
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  EXPECT_TRUE(g_PaintManagerHolder.SelectPainter(pPM));
  EXPECT_EQ(pPM, g_PaintManagerHolder.m_pPaintManager);
  EXPECT_TRUE(g_log.empty());
}

TEST(HolderDefaultTest, FirstRequestInstallsTheOfficeXpLook) {
  // A holder of its own, which has no painter yet.
  for (int nWay = 0; nWay < 2; ++nWay) {
    SCOPED_TRACE(nWay == 0 ? "GetManager" : "SelectPainterByClass(NULL)");
    CExtPaintManagerHolder holder;
    ASSERT_EQ(nullptr, holder.m_pPaintManager);
    if (nWay == 0) {
      CExtPaintManager* pPM = holder.GetManager();
      ASSERT_NE(nullptr, pPM);
    } else {
      EXPECT_TRUE(holder.SelectPainterByClass(NULL));
    }
    ASSERT_NE(nullptr, holder.m_pPaintManager);
    EXPECT_EQ(RUNTIME_CLASS(CExtPaintManagerXP),
              holder.m_pPaintManager->GetRuntimeClass());
    // A second request keeps it.
    CExtPaintManager* pFirst = holder.m_pPaintManager;
    EXPECT_EQ(pFirst, holder.GetManager());
  }
}

TEST_F(HolderTest, BroadcastTellsTheCommandManagerFirstThenEveryBridgeOnce) {
  PainterChangedHookScope hook;
  std::vector<std::unique_ptr<RecordingBridge>> bridges;
  for (int i = 0; i < 12; ++i)
    bridges.emplace_back(new RecordingBridge("b" + std::to_string(i)));
  // Registering twice keeps one entry.
  g_PaintManagerHolder.AddBridge(bridges[0].get());

  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManagerXP)));

  ASSERT_EQ(13u, g_log.size());
  EXPECT_EQ("cmd", g_log[0]);
  for (const auto& pBridge : bridges) EXPECT_EQ(1, CountOf(pBridge->m_name)) << pBridge->m_name;
}

TEST_F(HolderTest, BroadcastSurvivesBridgesDestroyedAndCreatedByReactions) {
  PainterChangedHookScope hook;
  // Keepers stay; victims are destroyed (window and bridge) by the first
  // reaction, whichever bridge that is; the first reaction also creates a
  // bridge, which this walk must not reach.
  std::map<std::string, std::unique_ptr<RecordingBridge>> keepers, victims;
  std::unique_ptr<RecordingBridge> pLate;
  std::string firstCalled;
  std::vector<std::string> destroyed;
  auto onRefresh = [&](const std::string& self) {
    if (!firstCalled.empty()) return;
    firstCalled = self;
    for (auto& v : victims) {
      if (v.first == self || !v.second) continue;
      destroyed.push_back(v.first);
      v.second.reset();
    }
    pLate.reset(new RecordingBridge("late"));
  };
  for (int i = 0; i < 4; ++i) {
    std::string k = "keeper" + std::to_string(i), v = "victim" + std::to_string(i);
    keepers[k].reset(new RecordingBridge(k));
    victims[v].reset(new RecordingBridge(v));
  }
  for (auto* group : {&keepers, &victims})
    for (auto& b : *group) {
      const std::string name = b.first;
      b.second->m_onRefresh = [&onRefresh, name] { onRefresh(name); };
    }

  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManagerXP)));

  ASSERT_FALSE(g_log.empty());
  EXPECT_EQ("cmd", g_log[0]);
  EXPECT_EQ(firstCalled, g_log[1]);
  for (const auto& k : keepers) EXPECT_EQ(1, CountOf(k.first)) << k.first;
  for (const std::string& v : destroyed) EXPECT_EQ(0, CountOf(v)) << v;
  EXPECT_EQ(0, CountOf("late"));
  EXPECT_EQ(1u + keepers.size() + (firstCalled.rfind("victim", 0) == 0 ? 1u : 0u),
            g_log.size());
  EXPECT_EQ(victims.size() - (firstCalled.rfind("victim", 0) == 0 ? 1u : 0u),
            destroyed.size());
}

// Frames and the one relaying window ------------------------------------------------

// A top-level window object that answers as a frame window.
class CTestFrame : public CWnd {
 public:
  BOOL IsFrameWnd() const override { return TRUE; }
};

// Creates a window and attaches it to an object, so that the library finds
// the object from the handle; the destructor takes both apart.
template <typename T>
struct AttachedWindow {
  T wnd;
  AttachedWindow(HWND hWndParent, UINT nID) {
    const DWORD dwStyle = hWndParent != NULL ? WS_CHILD : WS_POPUP;
    HWND hWnd = ::CreateWindowExA(0, "STATIC", "", dwStyle, 0, 0, 50, 20,
                                  hWndParent, (HMENU)(UINT_PTR)nID, NULL, NULL);
    wnd.Attach(hWnd);
  }
  ~AttachedWindow() {
    HWND hWnd = wnd.Detach();
    ::DestroyWindow(hWnd);
  }
};

TEST(HolderRelayTest, ExactlyOneWindowOfAFrameRelays) {
  // Frame A: extended status bar, an outer dock bar and a plain child.
  AttachedWindow<CTestFrame> frameA(NULL, 0);
  AttachedWindow<CExtStatusControlBar> statusA(frameA.wnd, 0xE801);
  AttachedWindow<CExtDockOuterBar> dockA(frameA.wnd, 0xE81B);
  AttachedWindow<CWnd> childA(frameA.wnd, 100);
  // A floating frame inside frame A, hosting a window.
  AttachedWindow<CExtMiniDockFrameWnd> miniA(frameA.wnd, 101);
  AttachedWindow<CWnd> inMiniA(miniA.wnd, 102);
  // Frame B: no status bar; the left dock bar is the first present.
  AttachedWindow<CTestFrame> frameB(NULL, 0);
  AttachedWindow<CExtDockOuterBar> dockLeftB(frameB.wnd, 0xE81C);
  AttachedWindow<CExtDockOuterBar> dockRightB(frameB.wnd, 0xE81D);
  // Frame C: only a document tab strip.
  AttachedWindow<CTestFrame> frameC(NULL, 0);
  AttachedWindow<CExtTabWnd> plainTabC(frameC.wnd, 200);
  AttachedWindow<CExtTabMdiWnd> mdiTabC(frameC.wnd, 201);
  // Frame D: nothing that relays, so everybody does.
  AttachedWindow<CTestFrame> frameD(NULL, 0);
  AttachedWindow<CWnd> childD(frameD.wnd, 300);
  // No frame at all.
  AttachedWindow<CWnd> loneTop(NULL, 0);
  AttachedWindow<CWnd> loneChild(loneTop.wnd, 400);

  struct Case {
    const char* name;
    CWnd* pWnd;
    bool bRelays;
  };
  const Case cases[] = {
      {"status bar of A", &statusA.wnd, true},
      {"dock bar of A", &dockA.wnd, false},
      {"child of A", &childA.wnd, false},
      {"frame A itself", &frameA.wnd, false},
      {"window in a floating frame of A", &inMiniA.wnd, false},
      {"left dock bar of B", &dockLeftB.wnd, true},
      {"right dock bar of B", &dockRightB.wnd, false},
      {"document tab strip of C", &mdiTabC.wnd, true},
      {"plain tab strip of C", &plainTabC.wnd, false},
      {"child of D", &childD.wnd, true},
      {"top-level window outside frames", &loneTop.wnd, true},
      {"child outside frames", &loneChild.wnd, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.bRelays, g_PaintManagerHolder.IsTopLevelEventSource(c.pWnd)) << c.name;

  // A colour change reported by a window that does not relay reaches nobody;
  // reported by the relaying window it reaches every bridge once.
  RecordingBridge b1("b1"), b2("b2");
  g_log.clear();
  g_PaintManagerHolder.BroadcastSysColorChange(&childA.wnd);
  EXPECT_TRUE(g_log.empty());
  g_PaintManagerHolder.BroadcastSysColorChange(&statusA.wnd);
  EXPECT_EQ(1, CountOf("b1"));
  EXPECT_EQ(1, CountOf("b2"));
  EXPECT_EQ(&statusA.wnd, b1.m_pLastSource);
}

TEST(HolderWheelTest, WheelLinesAreAtLeastTwoAndReReadAfterASettingChange) {
  UINT nSaved = 3;
  ASSERT_TRUE(::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &nSaved, 0));
  AttachedWindow<CWnd> lone(NULL, 0);
  struct Case {
    UINT nSetting;
    UINT nExpected;
  };
  const Case cases[] = {{1, 2}, {0, 2}, {5, 5}, {WHEEL_PAGESCROLL, WHEEL_PAGESCROLL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nSetting);
    ASSERT_TRUE(::SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, c.nSetting, NULL, 0));
    g_PaintManagerHolder.BroadcastSettingChange(&lone.wnd, SPI_SETWHEELSCROLLLINES, NULL);
    EXPECT_EQ(c.nExpected, g_PaintManagerHolder.GetWheelScrollLines());
  }
  ::SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, nSaved, NULL, 0);
  g_PaintManagerHolder.BroadcastSettingChange(&lone.wnd, SPI_SETWHEELSCROLLLINES, NULL);
}

// Machine facts ------------------------------------------------------------------------

TEST(HolderMachineTest, OsVersionFlagsAndDescription) {
  struct Case {
    const char* name;
    DWORD dwPlatform, dwMajor, dwMinor;
    const char* pszDescriptionStart;
    bool bWin9x, bWin98orLater, bWinNT, bWin2000orLater, bWinXPorLater,
        bVistaOrLater;
  };
  const Case cases[] = {
      {"Windows 95", VER_PLATFORM_WIN32_WINDOWS, 4, 0, "Windows 95 v.4.0 ",
       true, false, false, false, false, false},
      {"Windows 98", VER_PLATFORM_WIN32_WINDOWS, 4, 10, "Windows 98 v.4.10 ",
       true, true, false, false, false, false},
      {"NT 4", VER_PLATFORM_WIN32_NT, 4, 0, "Windows NT v.4.0 ", false, false,
       true, false, false, false},
      {"2000", VER_PLATFORM_WIN32_NT, 5, 0, "Windows 2000 v.5.0 ", false,
       false, true, true, false, false},
      {"XP", VER_PLATFORM_WIN32_NT, 5, 1, "Windows XP v.5.1 ", false, false,
       true, true, true, false},
      // No name for 5.2: the description starts with a blank.
      {"5.2", VER_PLATFORM_WIN32_NT, 5, 2, " v.5.2 ", false, false, true, true,
       true, false},
      {"6.1", VER_PLATFORM_WIN32_NT, 6, 1, "Windows Vista v.6.1 ", false, false,
       true, true, true, true},
  };
  CExtPaintManagerHolder holder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OSVERSIONINFOA osvi = {};
    osvi.dwOSVersionInfoSize = sizeof(osvi);
    osvi.dwPlatformId = c.dwPlatform;
    osvi.dwMajorVersion = c.dwMajor;
    osvi.dwMinorVersion = c.dwMinor;
    osvi.dwBuildNumber = 7;
    lstrcpyA(osvi.szCSDVersion, "SP9");
    holder.ApplyOsVersion(osvi);
    const CString& s = holder.m_strOsVer;
    EXPECT_EQ(0, strncmp((LPCTSTR)s, c.pszDescriptionStart, strlen(c.pszDescriptionStart)))
        << (LPCTSTR)s;
    EXPECT_NE(nullptr, strstr((LPCTSTR)s, "(build 7) SP9"));
    EXPECT_EQ(c.bWin9x, (bool)holder.m_bIsWin9x);
    EXPECT_EQ(c.bWin98orLater, (bool)holder.m_bIsWin98orLater);
    EXPECT_EQ(c.bWinNT, (bool)holder.m_bIsWinNT);
    EXPECT_EQ(c.bWin2000orLater, (bool)holder.m_bIsWin2000orLater);
    EXPECT_EQ(c.bWinXPorLater, (bool)holder.m_bIsWinXPorLater);
    EXPECT_EQ(c.bVistaOrLater, (bool)holder.m_bIsWinVistaOrLater);
  }
}

TEST(HolderMachineTest, MissingEntryPointsStayNullAndPaintersStillInstall) {
  CExtPaintManagerHolder holder;
  // A library that does not exist, and one that lacks every name.
  holder.LoadEntryPoints("no-such-library-7f3a.dll", "kernel32.dll");
  EXPECT_EQ(nullptr, holder.m_hInstMsImg32);
  EXPECT_NE(nullptr, holder.m_hInstUser32);
  const void* entries[] = {
      (const void*)holder.m_pfnGradientFill,
      (const void*)holder.m_pfnAlphaBlend,
      (const void*)holder.m_pfnAlphaDIBBlend,
      (const void*)holder.m_pfnTransparentBlt,
      (const void*)holder.m_pfnTransparentDIBits,
      (const void*)holder.m_pfnAnimateWindow,
      (const void*)holder.m_pfnSetLayeredWindowAttributes,
      (const void*)holder.m_pfnUpdateLayeredWindow,
  };
  for (const void* p : entries) EXPECT_EQ(nullptr, p);
  EXPECT_TRUE(holder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManagerOffice2003)));

  // The real libraries bind what the system has.
  holder.LoadEntryPoints("msimg32.dll", "user32.dll");
  EXPECT_NE(nullptr, (const void*)holder.m_pfnAlphaBlend);
  EXPECT_NE(nullptr, (const void*)holder.m_pfnSetLayeredWindowAttributes);
}

}  // namespace
