// The run-time bound visual-style table, driven through fake entry points:
// the order of the themed-drawing check, the one-handle cache, the neutral
// answers of missing entry points and the exception guard.

#include "uilib/painters_native/CExtDwmApiTable.h"
#include "uilib/painters_native/CExtThemeApiTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every fake entry point records its call here.
std::vector<std::string> g_calls;
int g_nNextTheme = 0x100;
// What the fakes answer.
BOOL g_bThemeActive = TRUE;
DWORD g_dwAppProperties = STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS;
bool g_bOpenFails = false;
RECT g_rcLastDraw, g_rcLastClip;
std::wstring g_sLastText;
bool g_bLastTextNull = false;

int Count(const std::string& call) {
  int n = 0;
  for (const std::string& c : g_calls) n += c == call ? 1 : 0;
  return n;
}

std::string Narrow(LPCWSTR psz) {
  std::string s;
  for (; psz != nullptr && *psz != 0; ++psz) s += char(*psz);
  return s;
}

HTHEME WINAPI FakeOpenThemeData(HWND, LPCWSTR pszClassList) {
  g_calls.push_back("Open " + Narrow(pszClassList));
  if (g_bOpenFails) return nullptr;
  return reinterpret_cast<HTHEME>(INT_PTR(g_nNextTheme++));
}
HRESULT WINAPI FakeCloseThemeData(HTHEME hTheme) {
  g_calls.push_back("Close " + std::to_string(INT_PTR(hTheme)));
  return S_OK;
}
HRESULT WINAPI RaisingCloseThemeData(HTHEME) {
  ::RaiseException(0xE0000023, 0, 0, nullptr);
  return S_OK;
}
BOOL WINAPI FakeIsThemeActive() {
  g_calls.push_back("IsThemeActive");
  return g_bThemeActive;
}
BOOL WINAPI FakeIsAppThemed() {
  g_calls.push_back("IsAppThemed");
  return TRUE;
}
BOOL WINAPI FaultingIsAppThemed() {
  volatile int* p = nullptr;
  *p = 1;  // an access violation inside the library
  return TRUE;
}
DWORD WINAPI FakeGetThemeAppProperties() {
  g_calls.push_back("GetThemeAppProperties");
  return g_dwAppProperties;
}
HRESULT WINAPI FakeDrawThemeBackground(HTHEME, HDC, int, int, const RECT* pRect,
                                       const RECT* pClip) {
  g_calls.push_back("Draw");
  g_rcLastDraw = *pRect;
  g_rcLastClip = pClip != nullptr ? *pClip : RECT{-1, -1, -1, -1};
  return S_OK;
}
HRESULT WINAPI FakeDrawThemeText(HTHEME, HDC, int, int, LPCWSTR pszText, int,
                                 DWORD, DWORD, const RECT*) {
  g_bLastTextNull = pszText == nullptr;
  g_sLastText = pszText != nullptr ? pszText : L"";
  return S_OK;
}

// A table whose library and entry points are all fakes: the real library is
// forgotten (it is mapped by the common controls and stays mapped), a stand-in
// module handle keeps the table "loaded", and the test sets the fakes it wants.
class FakeThemeTable : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_bThemeActive = TRUE;
    g_dwAppProperties = STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS;
    g_bOpenFails = false;
    m_table.Unload();
    m_table.m_hModule = ::GetModuleHandleA(nullptr);
    m_table.m_bFreeModule = false;
    m_table.m_dwComCtlVersion = MAKELONG(0, 6);
    m_table.m_pfnOpenThemeData = &FakeOpenThemeData;
    m_table.m_pfnCloseThemeData = &FakeCloseThemeData;
    m_table.m_pfnIsThemeActive = &FakeIsThemeActive;
    m_table.m_pfnIsAppThemed = &FakeIsAppThemed;
    m_table.m_pfnGetThemeAppProperties = &FakeGetThemeAppProperties;
    m_table.m_pfnDrawThemeBackground = &FakeDrawThemeBackground;
    m_table.m_pfnDrawThemeText = &FakeDrawThemeText;
  }
  void TearDown() override {
    m_table.Unload();
  }

  CExtThemeApiTable m_table;
};

HWND NewButton() {
  return ::CreateWindowExA(0, "BUTTON", "b", WS_POPUP, 0, 0, 10, 10, nullptr,
                           nullptr, nullptr, nullptr);
}

}  // namespace

// The check stops at the first step that fails, in the order: library, active
// style, controls allowed, common-controls version. IsAppThemed is never
// asked by it.
TEST_F(FakeThemeTable, ThemingCheckRunsItsStepsInOrderAndStopsAtTheFirstFailure) {
  struct Case {
    const char* name;
    std::function<void(CExtThemeApiTable&)> setup;
    bool bCheckVersion;
    bool bExpected;
    std::vector<std::string> expectedCalls;
  };
  const std::vector<Case> cases = {
      {"no library", [](CExtThemeApiTable& t) { t.m_hModule = nullptr; }, true,
       false, {}},
      {"IsThemeActive missing",
       [](CExtThemeApiTable& t) { t.m_pfnIsThemeActive = nullptr; }, true, false,
       {}},
      {"style inactive", [](CExtThemeApiTable&) { g_bThemeActive = FALSE; },
       true, false, {"IsThemeActive"}},
      {"properties missing count as 0",
       [](CExtThemeApiTable& t) { t.m_pfnGetThemeAppProperties = nullptr; },
       true, false, {"IsThemeActive"}},
      {"controls not allowed",
       [](CExtThemeApiTable&) { g_dwAppProperties = STAP_ALLOW_NONCLIENT; },
       true, false, {"IsThemeActive", "GetThemeAppProperties"}},
      {"common controls 5",
       [](CExtThemeApiTable& t) { t.m_dwComCtlVersion = MAKELONG(82, 5); }, true,
       false, {"IsThemeActive", "GetThemeAppProperties"}},
      {"common controls 5, version not checked",
       [](CExtThemeApiTable& t) { t.m_dwComCtlVersion = MAKELONG(82, 5); },
       false, true, {"IsThemeActive", "GetThemeAppProperties"}},
      {"everything in place", [](CExtThemeApiTable&) {}, true, true,
       {"IsThemeActive", "GetThemeAppProperties"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.setup(m_table);
    EXPECT_EQ(c.bExpected, m_table.IsThemingUsable(c.bCheckVersion));
    EXPECT_EQ(c.expectedCalls, g_calls);
  }
}

std::string CloseOf(HTHEME hTheme) { return "Close " + std::to_string(INT_PTR(hTheme)); }

TEST_F(FakeThemeTable, OneHandleIsCachedPerClassListAndWindow) {
  HWND hWnd = NewButton();
  ASSERT_NE(nullptr, hWnd);

  HTHEME hEdit = m_table.OpenThemeCached(hWnd, L"EDIT");
  ASSERT_NE(nullptr, hEdit);
  // Same class (in any case) and window: the cached handle, nothing opened.
  EXPECT_EQ(hEdit, m_table.OpenThemeCached(hWnd, L"edit"));
  EXPECT_EQ((std::vector<std::string>{"Open EDIT"}), g_calls);

  // Another class: the first handle is closed before the second is opened.
  g_calls.clear();
  HTHEME hTab = m_table.OpenThemeCached(hWnd, L"TAB");
  EXPECT_EQ((std::vector<std::string>{CloseOf(hEdit), "Open TAB"}), g_calls);

  // A class list is compared whole: "TAB" after "TABLE" is another class.
  g_calls.clear();
  HTHEME hTable = m_table.OpenThemeCached(hWnd, L"TABLE");
  HTHEME hTabAgain = m_table.OpenThemeCached(hWnd, L"TAB");
  EXPECT_NE(hTable, hTabAgain);
  EXPECT_EQ((std::vector<std::string>{CloseOf(hTab), "Open TABLE", CloseOf(hTable),
                                      "Open TAB"}),
            g_calls);

  // The same class for another window is another handle.
  g_calls.clear();
  m_table.OpenThemeCached(nullptr, L"TAB");
  EXPECT_EQ((std::vector<std::string>{CloseOf(hTabAgain), "Open TAB"}), g_calls);
  EXPECT_EQ(nullptr, m_table.m_hWndCached);

  ::DestroyWindow(hWnd);
}

TEST_F(FakeThemeTable, ANullClassListOpensTheWindowsOwnClass) {
  HWND hWnd = NewButton();
  ASSERT_NE(nullptr, hWnd);
  m_table.OpenThemeCached(hWnd, nullptr);
  m_table.OpenThemeCached(hWnd, L"");
  EXPECT_EQ((std::vector<std::string>{"Open Button"}), g_calls);
  EXPECT_STREQ(L"Button", m_table.m_wszClassListCached);
  ::DestroyWindow(hWnd);
}

// A handle belongs to the table, not to the window it was opened for: it is
// closed when it is replaced or cleared even when that window is gone, and a
// handle opened for no window is closed too.
TEST_F(FakeThemeTable, AReplacedOrClearedHandleIsAlwaysClosed) {
  HWND hWnd = NewButton();
  HTHEME hFirst = m_table.OpenThemeCached(hWnd, L"EDIT");
  ::DestroyWindow(hWnd);
  HTHEME hSecond = m_table.OpenThemeCached(hWnd, L"EDIT");
  EXPECT_NE(hFirst, hSecond) << "a handle of a destroyed window is not reused";
  HTHEME hNoWindow = m_table.OpenThemeCached(nullptr, L"TAB");
  EXPECT_EQ(hNoWindow, m_table.OpenThemeCached(nullptr, L"TAB"));
  m_table.Unload();
  EXPECT_EQ((std::vector<std::string>{"Open EDIT", CloseOf(hFirst), "Open EDIT",
                                      CloseOf(hSecond), "Open TAB",
                                      CloseOf(hNoWindow)}),
            g_calls);
}

TEST_F(FakeThemeTable, CloseCurrentThemeKeepsOrClosesTheCache) {
  HTHEME hTheme = m_table.OpenThemeCached(nullptr, L"STATUS");
  EXPECT_EQ(S_OK, m_table.CloseCurrentTheme(true));
  EXPECT_EQ(hTheme, m_table.m_hThemeCached);
  EXPECT_STREQ(L"STATUS", m_table.m_wszClassListCached);

  EXPECT_EQ(S_OK, m_table.CloseCurrentTheme(false));
  EXPECT_EQ(nullptr, m_table.m_hThemeCached);
  EXPECT_STREQ(L"", m_table.m_wszClassListCached);
  EXPECT_EQ(1, Count(CloseOf(hTheme)));
  // Nothing cached: nothing to close.
  EXPECT_EQ(S_OK, m_table.CloseCurrentTheme(false));
  EXPECT_EQ(1, Count(CloseOf(hTheme)));
}

TEST_F(FakeThemeTable, AClassThatCannotBeOpenedLeavesTheCacheEmpty) {
  m_table.OpenThemeCached(nullptr, L"REBAR");
  g_bOpenFails = true;
  EXPECT_EQ(nullptr, m_table.OpenThemeCached(nullptr, L"HEADER"));
  EXPECT_EQ(nullptr, m_table.m_hThemeCached);
  EXPECT_STREQ(L"", m_table.m_wszClassListCached);
  EXPECT_EQ(nullptr, m_table.m_hWndCached);
}

// Exceptions raised inside the library end the call with the neutral answer
// instead of taking the program down.
TEST_F(FakeThemeTable, ExceptionsInsideTheLibraryGiveTheNeutralAnswer) {
  m_table.m_pfnIsAppThemed = &FaultingIsAppThemed;
  EXPECT_FALSE(m_table.IsAppThemedSafe());

  m_table.OpenThemeCached(nullptr, L"TOOLBAR");
  m_table.m_pfnCloseThemeData = &RaisingCloseThemeData;
  EXPECT_EQ(S_FALSE, m_table.CloseCurrentTheme(false));
  EXPECT_EQ(nullptr, m_table.m_hThemeCached);
  // Guarding is repeatable.
  EXPECT_FALSE(m_table.IsAppThemedSafe());
  m_table.m_pfnIsAppThemed = &FakeIsAppThemed;
  EXPECT_TRUE(m_table.IsAppThemedSafe());
}

TEST_F(FakeThemeTable, EveryWrapperAnswersSFalseWhenItsEntryPointIsMissing) {
  m_table.OpenThemeCached(nullptr, L"BUTTON");
  m_table.m_pfnCloseThemeData = nullptr;
  m_table.m_pfnDrawThemeBackground = nullptr;
  m_table.m_pfnDrawThemeText = nullptr;
  m_table.m_pfnIsAppThemed = nullptr;
  const RECT rc = {0, 0, 4, 4};
  SIZE size = {};
  COLORREF clr = 0;
  int n = 0;
  const std::vector<std::pair<const char*, std::function<HRESULT()>>> wrappers = {
      {"CallCloseThemeData", [&] { return m_table.CallCloseThemeData(m_table.m_hThemeCached); }},
      {"CallDrawThemeBackground", [&] { return m_table.CallDrawThemeBackground(nullptr, 1, 1, &rc, &rc); }},
      {"CallDrawThemeBackgroundClipped", [&] { return m_table.CallDrawThemeBackgroundClipped(nullptr, nullptr, 1, 1, &rc, &rc); }},
      {"CallDrawThemeText", [&] { return m_table.CallDrawThemeText(nullptr, 1, 1, "x", 1, 0, 0, &rc); }},
      {"CallGetThemePartSize", [&] { return m_table.CallGetThemePartSize(nullptr, 1, 1, nullptr, TS_TRUE, &size); }},
      {"CallGetThemeColor", [&] { return m_table.CallGetThemeColor(1, 1, 3801, &clr); }},
      {"CallGetThemeMetric", [&] { return m_table.CallGetThemeMetric(nullptr, 1, 1, 1, &n); }},
  };
  for (const auto& w : wrappers) {
    SCOPED_TRACE(w.first);
    EXPECT_EQ(S_FALSE, w.second());
  }
  EXPECT_EQ(S_FALSE, m_table.CallCloseThemeData(nullptr)) << "a null handle";
  EXPECT_FALSE(m_table.IsAppThemedSafe());

  // Without the library at all nothing is opened and nothing is usable.
  m_table.m_hModule = nullptr;
  m_table.m_pfnOpenThemeData = nullptr;
  EXPECT_FALSE(m_table.IsThemingUsable(true));
  EXPECT_EQ(nullptr, m_table.OpenThemeCached(nullptr, L"EDIT"));
}

TEST_F(FakeThemeTable, ClippedDrawingAndTextPassCopiesAndWideText) {
  const RECT rc = {1, 2, 30, 40};
  m_table.CallDrawThemeBackgroundClipped(nullptr, nullptr, 1, 1, &rc, &rc);
  EXPECT_TRUE(::EqualRect(&rc, &g_rcLastDraw));
  EXPECT_TRUE(::EqualRect(&rc, &g_rcLastClip));
  // A null clip rectangle becomes an empty one: nothing is drawn.
  m_table.CallDrawThemeBackgroundClipped(nullptr, nullptr, 1, 1, &rc, nullptr);
  EXPECT_TRUE(::IsRectEmpty(&g_rcLastClip));
  EXPECT_EQ(0, g_rcLastClip.left + g_rcLastClip.top + g_rcLastClip.right +
                   g_rcLastClip.bottom);

  EXPECT_EQ(S_OK, m_table.CallDrawThemeText(nullptr, 1, 1, "Caption", -1, 0, 0, &rc));
  EXPECT_EQ(L"Caption", g_sLastText);
  m_table.CallDrawThemeText(nullptr, 1, 1, "Caption", 3, 0, 0, &rc);
  EXPECT_EQ(L"Cap", g_sLastText);
  m_table.CallDrawThemeText(nullptr, 1, 1, nullptr, 0, 0, 0, &rc);
  EXPECT_TRUE(g_bLastTextNull);
}

// The real libraries: the tables bind by name, and unloading forgets every
// entry point so that none of a freed library is ever called.
TEST(ThemeApiTables, UnloadForgetsTheLibraryAndItsEntryPoints) {
  CExtThemeApiTable themes;
  ASSERT_TRUE(themes.IsLoaded()) << "the platform has a visual-style library";
  EXPECT_NE(nullptr, themes.m_pfnDrawThemeBackgroundEx);
  EXPECT_NE(nullptr, themes.m_pfnGetCurrentThemeName);
  EXPECT_TRUE(themes.Unload());
  EXPECT_FALSE(themes.IsLoaded());
  EXPECT_EQ(nullptr, themes.m_pfnOpenThemeData);
  EXPECT_EQ(nullptr, themes.m_pfnDrawThemeBackgroundEx);
  EXPECT_FALSE(themes.IsThemingUsable(true));

  CExtDwmApiTable dwm;
  if (dwm.IsLoaded()) {
    EXPECT_NE(nullptr, dwm.m_pfnDwmIsCompositionEnabled);
  }
  dwm.Unload();
  EXPECT_FALSE(dwm.IsLoaded());
  EXPECT_EQ(nullptr, dwm.m_pfnDwmIsCompositionEnabled);
  EXPECT_EQ(nullptr, dwm.m_pfnDwmUpdateThumbnailProperties);
}
