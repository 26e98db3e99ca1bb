#include "uilib/foundation/CExtCmdManager.h"

#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/foundation/CmdTestIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using testing_support::TestWindow;

namespace {

HWND CreateChild(HWND parent) {
  return CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                         parent, NULL, GetModuleHandleA(NULL), NULL);
}

// Records the change relays that reach its items.
struct ChangeLog {
  std::vector<std::string> calls;
};

class RecordingItem : public CExtCmdItem {
 public:
  RecordingItem(const CExtCmdItem& other, ChangeLog* log)
      : CExtCmdItem(other), log_(log) {}
  void HandlePaintManagerChanged() override { Add("paint"); }
  void HandleSysColorChange(CExtPaintManager* pPM) override {
    Add(pPM == Painter() ? "syscolor" : "syscolor?");
  }
  void HandleSettingChange(CExtPaintManager* pPM, UINT uFlags,
                           LPCTSTR lpszSection) override {
    Add(pPM == Painter() && uFlags == 7 && std::string(lpszSection) == "Sec"
            ? "setting"
            : "setting?");
  }
  void HandleDisplayChange(CExtPaintManager* pPM, INT bpp, INT cx,
                           INT cy) override {
    Add(pPM == Painter() && bpp == 32 && cx == 800 && cy == 600 ? "display"
                                                                 : "display?");
  }
  void HandleThemeChanged(CExtPaintManager* pPM, WPARAM w, LPARAM l) override {
    Add(pPM == Painter() && w == 1 && l == 2 ? "theme" : "theme?");
  }
  static CExtPaintManager* Painter() {
    return reinterpret_cast<CExtPaintManager*>(0x1234);
  }

 private:
  void Add(const char* what) {
    log_->calls.push_back(std::to_string(m_nCmdID) + ":" + what);
  }
  ChangeLog* log_;
};

class RecordingProfile : public CExtCmdProfile {
 public:
  RecordingProfile(LPCTSTR name, ChangeLog* log)
      : CExtCmdProfile(name), log_(log) {}
  CExtCmdItem* CreateItemCopy(const CExtCmdItem* pCmdItem) override {
    return new RecordingItem(*pCmdItem, log_);
  }

 private:
  ChangeLog* log_;
};

}  // namespace

TEST(CmdManager, NullNameMeansDefaultExceptForDeletion) {
  CExtCmdManager manager;
  CExtCmdProfile* def = manager.FindProfile("default");
  ASSERT_NE(nullptr, def);
  EXPECT_EQ(def, manager.FindProfile(NULL));
  CExtCmdItem item(10);
  EXPECT_TRUE(manager.RegisterCommand(NULL, &item));
  EXPECT_EQ(def->FindCommand(10), manager.FindCommand(NULL, 10));
  EXPECT_NE(nullptr, manager.CreateCommand(NULL, 11));
  EXPECT_TRUE(manager.ClearUsageCounters(NULL));
  bool removed = false;
  EXPECT_TRUE(manager.RemoveCommand(NULL, 11, &removed));
  EXPECT_TRUE(removed);
  EXPECT_FALSE(manager.DeleteProfile(NULL));
  EXPECT_FALSE(manager.DeleteProfile(""));
  EXPECT_EQ(def, manager.FindProfile("default"));

  // Missing profiles: failures, and out flags cleared.
  bool added = true;
  EXPECT_FALSE(manager.RegisterCommand("missing", &item, false, &added));
  EXPECT_FALSE(added);
  EXPECT_EQ(nullptr, manager.FindCommand("missing", 10));
  EXPECT_FALSE(manager.ClearUsageCounters("missing"));
  EXPECT_FALSE(manager.RemoveCommandsByMask("missing", 1, 0, false, false));
  EXPECT_FALSE(manager.PersistProfileInRegistry("missing", "a", "b", false));
  // Names are case-sensitive.
  EXPECT_EQ(nullptr, manager.FindProfile("Default"));
}

TEST(CmdManager, EnsureProfileKeepsAnExistingProfile) {
  CExtCmdManager manager;
  CExtCmdProfile* mine = new CExtCmdProfile("ignored name");
  ASSERT_TRUE(manager.EnsureProfile("app", NULL, mine));
  EXPECT_EQ(mine, manager.FindProfile("app"));
  EXPECT_STREQ("app", mine->m_sName);

  CExtCmdProfile other("other");
  ASSERT_TRUE(manager.EnsureProfile("app", NULL, &other));
  EXPECT_EQ(mine, manager.FindProfile("app"));
  ASSERT_TRUE(manager.EnsureProfile("", NULL, NULL));
  EXPECT_NE(nullptr, manager.FindProfile("default"));
}

TEST(CmdManager, WindowsKeepTheirFirstBindingAndParentsAreSearched) {
  CExtCmdManager manager;
  manager.EnsureProfile("A");
  manager.EnsureProfile("B");
  TestWindow window;
  HWND child = CreateChild(window.hwnd());
  HWND grandChild = CreateChild(child);
  ASSERT_TRUE(manager.BindWindowToProfile("A", window.hwnd()));
  EXPECT_TRUE(manager.BindWindowToProfile("B", window.hwnd()));
  EXPECT_STREQ("A", manager.FindProfileNameOfWindow(window.hwnd()));
  EXPECT_STREQ("A", manager.FindProfileNameOfWindow(grandChild));
  ASSERT_TRUE(manager.EnsureProfile("B", child));
  EXPECT_STREQ("B", manager.FindProfileNameOfWindow(grandChild));

  EXPECT_FALSE(manager.BindWindowToProfile("missing", grandChild));
  EXPECT_FALSE(manager.BindWindowToProfile("A", NULL));
  EXPECT_EQ(nullptr, manager.FindProfileNameOfWindow(NULL));
  TestWindow unbound;
  EXPECT_EQ(nullptr, manager.FindProfileNameOfWindow(unbound.hwnd()));
}

TEST(CmdManager, UnbindDeletesAProfileWithItsLastWindow) {
  CExtCmdManager manager;
  TestWindow first, second;
  manager.EnsureProfile("shared", first.hwnd());
  manager.EnsureProfile("shared", second.hwnd());
  bool deleted = true;
  EXPECT_TRUE(manager.UnbindWindow(first.hwnd(), true, &deleted));
  EXPECT_FALSE(deleted);
  EXPECT_NE(nullptr, manager.FindProfile("shared"));
  EXPECT_FALSE(manager.UnbindWindow(first.hwnd(), true, &deleted));
  EXPECT_TRUE(manager.UnbindWindow(second.hwnd(), true, &deleted));
  EXPECT_TRUE(deleted);
  EXPECT_EQ(nullptr, manager.FindProfile("shared"));
  EXPECT_FALSE(manager.UnbindWindow(NULL, true, &deleted));
  EXPECT_FALSE(deleted);
}

TEST(CmdManager, DeleteProfileWithBoundWindows) {
  CExtCmdManager manager;
  TestWindow window;
  manager.EnsureProfile("bound", window.hwnd());
  EXPECT_FALSE(manager.DeleteProfile("bound", false));
  EXPECT_NE(nullptr, manager.FindProfile("bound"));
  EXPECT_STREQ("bound", manager.FindProfileNameOfWindow(window.hwnd()));
  EXPECT_TRUE(manager.DeleteProfile("bound", true));
  EXPECT_EQ(nullptr, manager.FindProfile("bound"));
  EXPECT_EQ(nullptr, manager.FindProfileNameOfWindow(window.hwnd()));
  EXPECT_FALSE(manager.DeleteProfile("bound", true));
}

// The system reuses window handles: a binding must not outlive its window.
TEST(CmdManager, DestroyedWindowLosesItsBinding) {
  CExtCmdManager manager, second;
  manager.EnsureProfile("gone");
  HWND hWnd;
  {
    TestWindow window;
    hWnd = window.hwnd();
    ASSERT_TRUE(manager.BindWindowToProfile("gone", hWnd));
    // Another manager watching the same window.
    ASSERT_TRUE(second.BindWindowToProfile(NULL, hWnd));
    ASSERT_STREQ("gone", manager.FindProfileNameOfWindow(hWnd));
  }
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_FALSE(manager.UnbindWindow(hWnd));
  EXPECT_FALSE(second.UnbindWindow(hWnd));
  // Unused now, so deleting needs no unbinding.
  EXPECT_TRUE(manager.DeleteProfile("gone", false));

  // A window bound and explicitly unbound is left as it was: it lives on
  // and later destruction is harmless.
  TestWindow window;
  manager.EnsureProfile("again", window.hwnd());
  EXPECT_TRUE(manager.UnbindWindow(window.hwnd()));
  EXPECT_TRUE(manager.BindWindowToProfile("again", window.hwnd()));
  EXPECT_STREQ("again", manager.FindProfileNameOfWindow(window.hwnd()));
}

// A window of another thread cannot be subclassed by the binding thread;
// its binding must still end with it.
TEST(CmdManager, AnotherThreadsWindowLosesItsBindingWhenDestroyed) {
  CExtCmdManager manager, second;
  manager.EnsureProfile("remote");
  HANDLE hCreated = ::CreateEventA(NULL, TRUE, FALSE, NULL);
  HWND hWnd = NULL;
  DWORD dwThreadId = 0;
  // The thread destroys its window when asked.
  std::thread owner([&] {
    hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                           GetModuleHandleA(NULL), NULL);
    dwThreadId = ::GetCurrentThreadId();
    ::SetEvent(hCreated);
    MSG msg;
    while (::GetMessageA(&msg, NULL, 0, 0) > 0) {
      if (msg.hwnd == NULL && msg.message == WM_APP) {
        ::DestroyWindow(hWnd);
        ::PostQuitMessage(0);
      }
      ::DispatchMessageA(&msg);
    }
  });
  ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(hCreated, 30000));
  ::CloseHandle(hCreated);
  ASSERT_NE(nullptr, hWnd);
  ASSERT_TRUE(manager.BindWindowToProfile("remote", hWnd));
  ASSERT_TRUE(second.BindWindowToProfile(NULL, hWnd));
  EXPECT_STREQ("remote", manager.FindProfileNameOfWindow(hWnd));
  // The thread's queue exists once it has created windows.
  ASSERT_TRUE(::PostThreadMessageA(dwThreadId, WM_APP, 0, 0));
  owner.join();
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(nullptr, manager.FindProfileNameOfWindow(hWnd));
  EXPECT_FALSE(manager.UnbindWindow(hWnd));
  EXPECT_FALSE(second.UnbindWindow(hWnd));
  EXPECT_TRUE(manager.DeleteProfile("remote", false));
}

TEST(CmdManager, CommandIdClassifiers) {
  const struct {
    UINT id;
    bool valid, system, mdi, recent, framework;
  } cases[] = {
      {0, false, false, false, false, false},
      {1, true, false, false, false, false},
      {0x7FFFFFFF, true, false, false, false, false},
      {0x80000000, false, false, false, false, false},
      {0xEFFF, true, false, false, false, false},
      {0xF000, true, true, false, false, true},
      {0xF1EF, true, true, false, false, true},
      {0xF1F0, true, false, false, false, false},
      {0xFF00, true, false, true, false, true},
      {0xFF09, true, false, true, false, true},
      {0xFF0A, true, false, false, false, false},
      {0xE110, true, false, false, true, true},
      {0xE11F, true, false, false, true, true},
      {0xE120, true, false, false, false, false},
      {0xE210, true, false, false, false, true},
      {0xE21F, true, false, false, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.valid, CExtCmdManager::IsCommandIdValid(c.id)) << std::hex << c.id;
    EXPECT_EQ(c.system, CExtCmdManager::IsSystemMenuCommandId(c.id)) << std::hex << c.id;
    EXPECT_EQ(c.mdi, CExtCmdManager::IsMdiWindowListCommandId(c.id)) << std::hex << c.id;
    EXPECT_EQ(c.recent, CExtCmdManager::IsRecentFileCommandId(c.id)) << std::hex << c.id;
    EXPECT_EQ(c.framework, CExtCmdManager::IsFrameworkCommandId(c.id)) << std::hex << c.id;
  }
}

TEST(CmdManager, LibraryVersion) {
  EXPECT_EQ(0x206u, GetLibraryVersion(true));
  EXPECT_EQ(0x02060000u, GetLibraryVersion(false));
  CString text;
  FormatLibraryVersion(text);
  EXPECT_STREQ("2.6.0.0", text);
}

// Painter and system changes reach every item of every profile with their
// arguments unchanged.
TEST(CmdManager, ChangeRelaysReachEveryItem) {
  CExtCmdManager manager;
  ChangeLog log;
  manager.EnsureProfile("one", NULL, new RecordingProfile("one", &log));
  manager.EnsureProfile("two", NULL, new RecordingProfile("two", &log));
  CExtCmdItem item1(1), item2(2);
  manager.RegisterCommand("one", &item1);
  manager.RegisterCommand("two", &item2);
  CExtPaintManager* pm = RecordingItem::Painter();
  manager.HandlePaintManagerChanged();
  manager.HandleSysColorChange(pm);
  manager.HandleSettingChange(pm, 7, "Sec");
  manager.HandleDisplayChange(pm, 32, 800, 600);
  manager.HandleThemeChanged(pm, 1, 2);
  std::vector<std::string> sorted = log.calls;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ((std::vector<std::string>{"1:display", "1:paint", "1:setting",
                                      "1:syscolor", "1:theme", "2:display",
                                      "2:paint", "2:setting", "2:syscolor",
                                      "2:theme"}),
            sorted);
}

TEST(CmdManager, GlobalHolderHasTheDefaultProfile) {
  ASSERT_NE(nullptr, g_CmdManager.GetManager());
  EXPECT_NE(nullptr, g_CmdManager->FindProfile(NULL));
}

// The holder passes system changes on only for the window that relays them;
// a window outside any frame relays for itself.
TEST(CmdManagerHolder, RelaysReachTheManager) {
  CExtCmdManagerHolder holder;
  ChangeLog log;
  holder->EnsureProfile("one", NULL, new RecordingProfile("one", &log));
  CExtCmdItem item(1);
  holder->RegisterCommand("one", &item);
  TestWindow window;
  CWnd wnd;
  wnd.Attach(window.hwnd());
  CExtPaintManager* pm = RecordingItem::Painter();
  holder.HandlePaintManagerChanged();
  holder.HandleSysColorChange(pm, &wnd);
  holder.HandleSettingChange(pm, &wnd, 7, "Sec");
  holder.HandleDisplayChange(pm, &wnd, 32, 800, 600);
  holder.HandleThemeChanged(pm, &wnd, 1, 2);
  wnd.Detach();
  EXPECT_EQ((std::vector<std::string>{"1:paint", "1:syscolor", "1:setting",
                                      "1:display", "1:theme"}),
            log.calls);
}

TEST(CmdManager, ToolbarResourceByNumericId) {
  CExtCmdManager manager;
  UINT* ids = NULL;
  UINT count = 0;
  ASSERT_TRUE(manager.LoadCommandsFromToolbarResourceId(
      NULL, IDR_CMDT_TOOLBAR, &ids, &count, false, false));
  delete[] ids;
  EXPECT_EQ(3u, count);
  EXPECT_NE(nullptr, manager.FindCommandIcon(NULL, ID_CMDT_TB_FIRST));
  EXPECT_NE(nullptr, manager.FindCommandIcon(NULL, ID_CMDT_TB_SECOND));
  EXPECT_FALSE(manager.LoadCommandsFromToolbarResourceId("missing",
                                                         IDR_CMDT_TOOLBAR));
}
