// The frame's lift of the windows it owns: from a stacking the platform was
// made to take, every shown window owned by the frame ends directly above it
// in the order it had, one owned through another goes above that one, as the
// platform's rule has it, and nothing else moves.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"

namespace {

// The windows of a case by letter: O the frame, A and B owned by it, C owned
// by A, H owned by it but hidden, U nobody's.
class OwnedWindowsFixture {
 public:
  OwnedWindowsFixture() {
    Make('O', true);
    Make('A', true);
    Make('B', true);
    Make('C', true);
    Make('H', false);
    Make('U', true);
    m_owners = {{'A', 'O'}, {'B', 'O'}, {'C', 'A'}, {'H', 'O'}};
  }
  ~OwnedWindowsFixture() {
    for (const auto& entry : m_windows) ::DestroyWindow(entry.second);
  }
  OwnedWindowsFixture(const OwnedWindowsFixture&) = delete;
  OwnedWindowsFixture& operator=(const OwnedWindowsFixture&) = delete;

  bool AllMade() const {
    for (const auto& entry : m_windows)
      if (entry.second == NULL) return false;
    return true;
  }
  HWND operator[](char c) { return m_windows[c]; }
  // Stacks the windows as the letters say, the first on top, and only then
  // gives them their owners, which the platform's owner rule would
  // otherwise keep below them.
  void Stack(const std::string& strOrder) {
    for (const auto& entry : m_owners) ::SetWindowLongPtr(m_windows[entry.first], GWLP_HWNDPARENT, 0);
    for (auto it = strOrder.rbegin(); it != strOrder.rend(); ++it)
      ::SetWindowPos(m_windows[*it], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (const auto& entry : m_owners)
      ::SetWindowLongPtr(m_windows[entry.first], GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(m_windows[entry.second]));
  }
  bool Owned() {
    for (const auto& entry : m_owners)
      if (::GetWindow(m_windows[entry.first], GW_OWNER) != m_windows[entry.second]) return false;
    return true;
  }
  // The letters in the order the platform stacks the windows, the top first.
  std::string Order() {
    std::string str;
    for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
      for (const auto& entry : m_windows)
        if (entry.second == hWnd) str += entry.first;
    return str;
  }

 private:
  void Make(char c, bool bShown) {
    const int nIndex = int(m_windows.size());
    m_windows[c] = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", std::string(1, c).c_str(),
                                     WS_POPUP | WS_BORDER | (bShown ? WS_VISIBLE : 0), 20 + 30 * nIndex,
                                     20 + 10 * nIndex, 60, 40, NULL, NULL, ::GetModuleHandle(NULL), NULL);
  }
  std::map<char, HWND> m_windows;
  std::map<char, char> m_owners;  // window -> its owner
};

}  // namespace

TEST(NcFrameOwnedWindowsTest, OwnedWindowsBelowTheFrameGoDirectlyAboveItInTheirOrder) {
  const struct {
    const char* pszName;
    const char* pszBefore;
    const char* pszAfter;
    bool bLifted;
  } kCases[] = {
      {"all below, one through another", "OABHCU", "CABOHU", true},
      {"below in the other order", "OCBAUH", "CBAOUH", true},
      {"one above stays, the others go under it", "AOUBCH", "CABOUH", true},
      {"a stranger above the frame keeps its place", "UOABCH", "UCABOH", true},
      {"only a hidden one below", "ABCOHU", "ABCOHU", false},
      {"nothing below", "ACBOUH", "ACBOUH", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pszName);
    OwnedWindowsFixture windows;
    ASSERT_TRUE(windows.AllMade());
    // New windows settle in the window system first, which may restack
    // them once more.
    ASSERT_TRUE(testing_support::WaitFor([&] {
      windows.Stack(c.pszBefore);
      return windows.Order() == c.pszBefore && windows.Owned();
    })) << windows.Order() << ": the platform did not take the stacking";
    EXPECT_EQ(c.bLifted, CExtNcFrameImpl::RaiseOwnedWindows(windows['O']));
    EXPECT_EQ(c.pszAfter, windows.Order());
    EXPECT_FALSE(::IsWindowVisible(windows['H'])) << "a hidden window stays hidden";
  }
}
