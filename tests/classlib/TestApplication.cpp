// The application object: settings under its registry key, the program
// entry's start-up and message loop with idle processing; and the window
// layout helpers the control bars use (scroll limits, bar layout).
#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

// Settings ----------------------------------------------------------------------------

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_app.SetRegistryKey(m_sandbox.softwareRelativePath().c_str());
    // A program may replace the profile name the key set.
    std::free(const_cast<LPSTR>(m_app.m_pszProfileName));
    m_app.m_pszProfileName = _strdup("ProfileName");
  }
  testing_support::RegistrySandbox m_sandbox;
  CWinApp m_app{"ProfileApp"};
};

TEST_F(ProfileTest, ValuesRoundTripUnderTheKeyAndProfile) {
  EXPECT_TRUE(m_app.WriteProfileInt("Section", "Number", -12345));
  EXPECT_TRUE(m_app.WriteProfileString("Section", "Text", "Some text"));
  BYTE data[] = {0, 1, 2, 250, 255};
  EXPECT_TRUE(m_app.WriteProfileBinary("Other", "Blob", data, sizeof(data)));

  EXPECT_EQ((int)m_app.GetProfileInt("Section", "Number", 7), -12345);
  EXPECT_EQ(std::string((LPCSTR)m_app.GetProfileString("Section", "Text", "x")), "Some text");
  LPBYTE pRead = NULL;
  UINT nBytes = 0;
  ASSERT_TRUE(m_app.GetProfileBinary("Other", "Blob", &pRead, &nBytes));
  ASSERT_EQ(nBytes, (UINT)sizeof(data));
  EXPECT_EQ(std::memcmp(pRead, data, sizeof(data)), 0);
  delete[] pRead;

  // Where the values live: HKCU\Software\<key>\<profile>\<section>.
  std::string strPath = m_sandbox.path() + "\\ProfileName\\Section";
  DWORD dwValue = 0;
  DWORD cb = sizeof(dwValue);
  EXPECT_EQ(::RegGetValueA(HKEY_CURRENT_USER, strPath.c_str(), "Number", RRF_RT_REG_DWORD, NULL,
                           &dwValue, &cb),
            ERROR_SUCCESS);
  EXPECT_EQ((int)dwValue, -12345);
}

TEST_F(ProfileTest, MissingOrForeignValuesGiveTheDefault) {
  m_app.WriteProfileString("Section", "Text", "not a number");
  BYTE data[] = {1, 2};
  m_app.WriteProfileBinary("Section", "Blob", data, sizeof(data));
  struct Case {
    const char* section;
    const char* entry;
  };
  const Case intCases[] = {{"Section", "Missing"}, {"Nowhere", "Number"}, {"Section", "Text"},
                           {"Section", "Blob"}};
  for (const Case& c : intCases)
    EXPECT_EQ(m_app.GetProfileInt(c.section, c.entry, 99), 99u) << c.section << "/" << c.entry;
  const Case stringCases[] = {{"Section", "Missing"}, {"Section", "Blob"}};
  for (const Case& c : stringCases)
    EXPECT_EQ(std::string((LPCSTR)m_app.GetProfileString(c.section, c.entry, "dflt")), "dflt")
        << c.entry;
  LPBYTE pRead = reinterpret_cast<LPBYTE>(1);
  UINT nBytes = 5;
  EXPECT_FALSE(m_app.GetProfileBinary("Section", "Text", &pRead, &nBytes));
  EXPECT_EQ(pRead, nullptr);
  EXPECT_EQ(nBytes, 0u);
}

TEST_F(ProfileTest, NullValueDeletesAnEntryAndNullEntryTheSection) {
  m_app.WriteProfileString("Section", "A", "1");
  m_app.WriteProfileString("Section", "B", "2");
  EXPECT_TRUE(m_app.WriteProfileString("Section", "A", NULL));
  EXPECT_EQ(std::string((LPCSTR)m_app.GetProfileString("Section", "A", "gone")), "gone");
  EXPECT_EQ(std::string((LPCSTR)m_app.GetProfileString("Section", "B", "gone")), "2");
  EXPECT_TRUE(m_app.WriteProfileString("Section", NULL, NULL));
  EXPECT_EQ(std::string((LPCSTR)m_app.GetProfileString("Section", "B", "gone")), "gone");
}

TEST_F(ProfileTest, RecentFilesPersistMostRecentFirst) {
  m_app.LoadStdProfileSettings(3);
  for (const char* psz : {"a.txt", "b.txt", "c.txt", "A.TXT", "d.txt"})
    m_app.AddToRecentFileList(psz);
  m_app.SaveStdProfileSettings();
  CWinApp* pApp = &m_app;
  pApp->m_nRecentFiles = 0;
  pApp->LoadStdProfileSettings(3);
  ASSERT_EQ(pApp->m_nRecentFiles, 3u);
  EXPECT_EQ(std::string((LPCSTR)pApp->m_strRecentFiles[0]), "d.txt");
  EXPECT_EQ(std::string((LPCSTR)pApp->m_strRecentFiles[1]), "A.TXT");
  EXPECT_EQ(std::string((LPCSTR)pApp->m_strRecentFiles[2]), "c.txt");
}

TEST(Profile, WithoutRegistryKeyValuesGoToTheIniFile) {
  char szDir[MAX_PATH];
  ::GetTempPathA(MAX_PATH, szDir);
  std::string strIni = std::string(szDir) + "classlib_profile_test.ini";
  ::DeleteFileA(strIni.c_str());
  {
    CWinApp app("IniApp");
    std::free(const_cast<LPSTR>(app.m_pszProfileName));
    app.m_pszProfileName = _strdup(strIni.c_str());
    EXPECT_TRUE(app.WriteProfileInt("Section", "Number", -7));
    EXPECT_TRUE(app.WriteProfileString("Section", "Text", "ini text"));
    BYTE data[] = {0x00, 0x7F, 0xFF};
    EXPECT_TRUE(app.WriteProfileBinary("Section", "Blob", data, sizeof(data)));
    EXPECT_EQ((int)app.GetProfileInt("Section", "Number", 0), -7);
    EXPECT_EQ(std::string((LPCSTR)app.GetProfileString("Section", "Text")), "ini text");
    LPBYTE pRead = NULL;
    UINT nBytes = 0;
    ASSERT_TRUE(app.GetProfileBinary("Section", "Blob", &pRead, &nBytes));
    ASSERT_EQ(nBytes, 3u);
    EXPECT_EQ(std::memcmp(pRead, data, 3), 0);
    delete[] pRead;
    // Text that is not the binary encoding is refused, not misread.
    app.WriteProfileString("Section", "Bad", "ABZ");
    EXPECT_FALSE(app.GetProfileBinary("Section", "Bad", &pRead, &nBytes));
    EXPECT_EQ(pRead, nullptr);
  }
  EXPECT_NE(::GetFileAttributesA(strIni.c_str()), INVALID_FILE_ATTRIBUTES);
  ::DeleteFileA(strIni.c_str());
}

// Start-up and the message loop ------------------------------------------------------

class CLoopApp : public CWinApp {
 public:
  explicit CLoopApp(BOOL bStart) : CWinApp("LoopApp"), m_bStart(bStart) {}
  std::vector<std::string> m_calls;
  std::vector<LONG> m_idleCounts;

  BOOL InitInstance() override {
    m_calls.push_back("InitInstance");
    if (!m_bStart)
      return FALSE;
    m_pMainWnd = &m_wndMain;
    m_wndMain.CreateEx(0, NULL, "main", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, NULL, NULL);
    return TRUE;
  }
  int Run() override {
    m_calls.push_back("Run");
    return CWinApp::Run();
  }
  BOOL OnIdle(LONG lCount) override {
    m_idleCounts.push_back(lCount);
    BOOL bMore = CWinApp::OnIdle(lCount);
    // Once the idle work is done, the user closes the main window.
    if (!bMore && m_wndMain.m_hWnd != NULL)
      m_wndMain.PostMessage(WM_CLOSE);
    return bMore;
  }
  int ExitInstance() override {
    m_calls.push_back("ExitInstance");
    CWinApp::ExitInstance();
    return 42;
  }

 private:
  BOOL m_bStart;
  CWnd m_wndMain;
};

TEST(Application, DeclinedStartUpSkipsTheLoop) {
  CLoopApp app(FALSE);
  EXPECT_EQ(AfxGetApp(), &app);
  EXPECT_EQ(AfxWinMain(::GetModuleHandleA(NULL), NULL, const_cast<LPSTR>(""), SW_SHOW), 42);
  EXPECT_EQ(app.m_calls, (std::vector<std::string>{"InitInstance", "ExitInstance"}));
  EXPECT_TRUE(app.m_idleCounts.empty());
}

TEST(Application, LoopRunsIdlePassesUntilTheMainWindowCloses) {
  {
    CLoopApp app(TRUE);
    EXPECT_EQ(AfxWinMain(::GetModuleHandleA(NULL), NULL, const_cast<LPSTR>(""), SW_SHOW), 42);
    EXPECT_EQ(app.m_calls, (std::vector<std::string>{"InitInstance", "Run", "ExitInstance"}));
    // Idle passes count up from 0 and stop when no more work is asked for.
    ASSERT_GE(app.m_idleCounts.size(), 2u);
    EXPECT_EQ(app.m_idleCounts[0], 0);
    EXPECT_EQ(app.m_idleCounts[1], 1);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
}

// Scroll limits and bar layout --------------------------------------------------------

TEST(WindowLayout, ScrollLimitIsRangeEndLessPageBelowIt) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 100, 100, NULL,
                           NULL));
  struct Case {
    int nMin, nMax;
    UINT nPage;
    int nLimit;
  };
  const Case cases[] = {
      {0, 99, 10, 90}, {5, 99, 10, 90},  // the range start is not subtracted
      {0, 99, 1, 99},  {0, 99, 0, 99},   // no page: the range end
      {0, 9, 20, 0},                     // the page is clamped to the range
  };
  for (const Case& c : cases) {
    SCROLLINFO si = {};
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = c.nMin;
    si.nMax = c.nMax;
    si.nPage = c.nPage;
    wnd.SetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(wnd.GetScrollLimit(SB_VERT), c.nLimit) << c.nMin << ".." << c.nMax << "/" << c.nPage;
  }
  wnd.DestroyWindow();
}

// A bar that takes a strip at the top or bottom of what is left.
class CStripBar : public CWnd {
 public:
  CStripBar(int cy, bool bTop) : m_cy(cy), m_bTop(bTop) {}
  int m_nLayouts = 0;

 protected:
  LRESULT OnSizeParent(WPARAM, LPARAM lParam) {
    AFX_SIZEPARENTPARAMS* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    m_nLayouts++;
    CRect rect = pLayout->rect;
    if (m_bTop) {
      rect.bottom = rect.top + m_cy;
      pLayout->rect.top += m_cy;
    } else {
      rect.top = rect.bottom - m_cy;
      pLayout->rect.bottom -= m_cy;
    }
    pLayout->sizeTotal.cy += m_cy;
    if (rect.Width() > pLayout->sizeTotal.cx)
      pLayout->sizeTotal.cx = rect.Width();
    if (pLayout->hDWP != NULL)
      AfxRepositionWindow(pLayout, m_hWnd, &rect);
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  int m_cy;
  bool m_bTop;
};
BEGIN_MESSAGE_MAP(CStripBar, CWnd)
  ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

CRect ChildRect(CWnd& child) {
  CRect rect;
  child.GetWindowRect(&rect);
  child.GetParent()->ScreenToClient(&rect);
  return rect;
}

TEST(WindowLayout, RepositionBarsPlacesBarsAndTheLeftOver) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, NULL, NULL));
  CRect rcClient;
  frame.GetClientRect(&rcClient);
  CStripBar top(20, true);
  CStripBar bottom(30, false);
  CWnd view;
  ASSERT_TRUE(top.CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &frame, 10));
  ASSERT_TRUE(bottom.CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &frame, 11));
  ASSERT_TRUE(view.CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &frame, 50));

  // Query: what is left, or the bars' total size; nothing moves.
  CRect rcLeft;
  frame.RepositionBars(10, 11, 50, CWnd::reposQuery, &rcLeft);
  EXPECT_EQ(rcLeft, CRect(0, 20, rcClient.right, rcClient.bottom - 30));
  CRect rcTotal;
  frame.RepositionBars(10, 11, 50, CWnd::reposQuery, &rcTotal, NULL, FALSE);
  EXPECT_EQ(rcTotal, CRect(0, 0, rcClient.right, 50));
  EXPECT_EQ(ChildRect(view), CRect(0, 0, 5, 5));

  // Default: the bars take their strips, the left-over child the rest.
  frame.RepositionBars(10, 11, 50);
  EXPECT_EQ(ChildRect(top), CRect(0, 0, rcClient.right, 20));
  EXPECT_EQ(ChildRect(bottom), CRect(0, rcClient.bottom - 30, rcClient.right, rcClient.bottom));
  EXPECT_EQ(ChildRect(view), CRect(0, 20, rcClient.right, rcClient.bottom - 30));
  // Bars outside the id range are not asked.
  int nLayouts = bottom.m_nLayouts;
  frame.RepositionBars(10, 10, 50);
  EXPECT_EQ(bottom.m_nLayouts, nLayouts);
  EXPECT_EQ(ChildRect(view), CRect(0, 20, rcClient.right, rcClient.bottom));
  frame.DestroyWindow();
}

}  // namespace
