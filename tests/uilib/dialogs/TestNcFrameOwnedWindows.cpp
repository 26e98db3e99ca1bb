// The frame's lift of the windows it owns: from a stacking the platform was
// made to take, every shown window owned by the frame ends directly above it
// in the order it had, one owned through another goes above that one, as the
// platform's rule has it, and nothing else moves. Lifted to the top, they go
// over every other window, the last active ones uppermost, and each is told
// of a move in the stacking, which is what a window system that raised the
// frame by itself needs to restack them too; on the screen they show over
// the frame, under this program's menus and tips.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/RestackSpy.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/DialogTestIds.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/dialogs/CExtResizableDialog.h"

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
  void Hide(const std::string& strLetters) {
    for (char c : strLetters) ::ShowWindow(m_windows[c], SW_HIDE);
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

TEST(NcFrameOwnedWindowsTest, OwnedWindowsLiftedToTheTopGoInTheOrderOfTheirActivationAndAreEachRestacked) {
  const struct {
    const char* pszName;
    const char* pszHidden;      // owned windows hidden for the case
    const char* pszLastActive;  // the most recently active first
    const char* pszBefore;
    const char* pszAfter;
  } kCases[] = {
      {"all above already, one through another goes above it", "", "", "ACBOUH", "CABOUH"},
      {"a stranger above the frame goes under them", "", "", "UOABCH", "CABUOH"},
      {"all below, one through another", "", "", "OABHCU", "CABOHU"},
      {"the only one, on top already", "BC", "", "AOBCHU", "AOBCHU"},
      {"the last active one goes on top", "", "B", "ACBOUH", "BCAOUH"},
      {"the last active ones in their order", "", "BA", "OABCUH", "BCAOUH"},
      {"one through another stays above it, however recent", "", "AB", "OCABUH", "CABOUH"},
      {"the last active one through another takes its owner along", "", "CB", "ABCOUH", "CBAOUH"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pszName);
    OwnedWindowsFixture windows;
    ASSERT_TRUE(windows.AllMade());
    windows.Hide(c.pszHidden);
    ASSERT_TRUE(testing_support::WaitFor([&] {
      windows.Stack(c.pszBefore);
      return windows.Order() == c.pszBefore && windows.Owned();
    })) << windows.Order() << ": the platform did not take the stacking";
    std::vector<HWND> lastActive;
    for (const char* p = c.pszLastActive; *p != 0; ++p) lastActive.push_back(windows[*p]);
    testing_support::RestackSpy spy;
    ASSERT_TRUE(spy.Hooked());
    EXPECT_TRUE(CExtNcFrameImpl::LiftOwnedWindowsToTop(windows['O'], lastActive));
    EXPECT_EQ(c.pszAfter, windows.Order());
    for (char cOwned : std::string("ABC")) {
      if (std::string(c.pszHidden).find(cOwned) != std::string::npos) continue;
      EXPECT_TRUE(spy.Restacked(windows[cOwned])) << cOwned << " was not moved in the stacking";
    }
    EXPECT_FALSE(spy.Restacked(windows['O'])) << "the frame stays where it is";
    EXPECT_FALSE(spy.Restacked(windows['U'])) << "a stranger stays where it is";
  }
}

namespace {

// A shown window painted all in one colour.
std::unique_ptr<testing_support::TestWindow> SolidWindow(RECT rc, COLORREF clr, DWORD dwExStyle = 0) {
  const auto paint = [clr](HWND hWnd, UINT message, WPARAM, LPARAM, LRESULT* pResult) {
    if (message == WM_ERASEBKGND) {
      *pResult = 1;
      return true;
    }
    if (message != WM_PAINT) return false;
    PAINTSTRUCT ps;
    const HDC hDC = ::BeginPaint(hWnd, &ps);
    RECT rcClient = {};
    ::GetClientRect(hWnd, &rcClient);
    const HBRUSH hBrush = ::CreateSolidBrush(clr);
    ::FillRect(hDC, &rcClient, hBrush);
    ::DeleteObject(hBrush);
    ::EndPaint(hWnd, &ps);
    *pResult = 0;
    return true;
  };
  return std::make_unique<testing_support::TestWindow>(rc, paint, WS_POPUP | WS_VISIBLE,
                                                       WS_EX_TOOLWINDOW | dwExStyle);
}

COLORREF ScreenPixel(POINT pt) {
  testing_support::FlushToScreen();
  testing_support::DibSurface pixel(1, 1);
  const HDC hScreenDC = ::GetDC(NULL);
  ::BitBlt(pixel.dc(), 0, 0, 1, 1, hScreenDC, pt.x, pt.y, SRCCOPY);
  ::ReleaseDC(NULL, hScreenDC);
  return pixel.Pixel(0, 0);
}

}  // namespace

// On the screen, where the window system raises a frame it activates over
// the windows it owns: a menu or tip of this program, shown elsewhere, over
// the owned window or owned by it, or a window the owned window owns, does
// not keep the lift from bringing the owned window back over the frame, and
// stays on top of it.
TEST(NcFrameOwnedWindowsTest, LiftedOwnedWindowsShowOverTheFrameAndUnderMenusAndWindowsTheyOwn) {
  const COLORREF clrFrame = RGB(200, 0, 0), clrOwned = RGB(0, 160, 0), clrOther = RGB(0, 0, 220);
  // The owned window reaches out of the frame, and the other window lies
  // outside the frame, which the window system's raise covers too.
  const RECT rcFrame = {100, 100, 420, 340}, rcOwned = {300, 150, 500, 300};
  const POINT ptOwned = {320, 160};  // over the frame, clear of the other window
  const RECT rcElsewhere = {520, 100, 580, 140}, rcOverOwned = {440, 200, 500, 260};
  const struct {
    const char* pszName;
    RECT rcOther;
    DWORD dwOtherExStyle;
    bool bOwnedByOwned;  // the other window is the owned window's (its menu, its dialog)
  } kCases[] = {
      {"a topmost window elsewhere", rcElsewhere, WS_EX_TOPMOST, false},
      {"a topmost window over the owned one", rcOverOwned, WS_EX_TOPMOST, false},
      {"a topmost window the owned one owns", rcOverOwned, WS_EX_TOPMOST, true},
      {"a window the owned one owns", rcOverOwned, 0, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pszName);
    auto frame = SolidWindow(rcFrame, clrFrame);
    auto owned = SolidWindow(rcOwned, clrOwned);
    auto other = SolidWindow(c.rcOther, clrOther, c.dwOtherExStyle);
    ::SetWindowLongPtr(owned->hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(frame->hwnd()));
    ASSERT_EQ(frame->hwnd(), ::GetWindow(owned->hwnd(), GW_OWNER));
    const HWND hWndOtherOwner = c.bOwnedByOwned ? owned->hwnd() : NULL;
    if (c.bOwnedByOwned)
      ::SetWindowLongPtr(other->hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owned->hwnd()));
    const POINT ptOther = {(c.rcOther.left + c.rcOther.right) / 2, (c.rcOther.top + c.rcOther.bottom) / 2};
    ASSERT_TRUE(testing_support::WaitFor([&] {
      ::SetForegroundWindow(frame->hwnd());
      return ::GetForegroundWindow() == frame->hwnd() && ScreenPixel(ptOwned) == clrFrame &&
             ScreenPixel(ptOther) == clrOther;
    })) << "activated, the frame shows over the window it owns";

    EXPECT_TRUE(CExtNcFrameImpl::LiftOwnedWindowsToTop(frame->hwnd()));
    EXPECT_TRUE(testing_support::WaitFor([&] { return ScreenPixel(ptOwned) == clrOwned; }))
        << "the owned window shows over the frame";
    EXPECT_TRUE(testing_support::WaitFor([&] { return ScreenPixel(ptOther) == clrOther; }))
        << "the other window shows over it";
    EXPECT_EQ(0, ::GetWindowLongPtr(owned->hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) << "it is not left topmost";
    EXPECT_EQ(c.dwOtherExStyle, DWORD(::GetWindowLongPtr(other->hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST))
        << "the other window keeps its band";
    EXPECT_EQ(frame->hwnd(), ::GetWindow(owned->hwnd(), GW_OWNER)) << "it keeps its owner";
    EXPECT_EQ(hWndOtherOwner, ::GetWindow(other->hwnd(), GW_OWNER)) << "the other window keeps its owner";
  }
}

namespace {

typedef CExtNCW<CExtResizableDialog> CWatchedFrame;

// A frame (a dialog with the skinned frame's layer, in whatever look) shown
// at the rectangle, in front, with the focus in it; NULL when it does not
// come.
std::unique_ptr<CWatchedFrame> ShowFrame(const RECT& rc) {
  auto pFrame = std::make_unique<CWatchedFrame>(IDD_DT_RESIZABLE, nullptr);
  if (!pFrame->Create(IDD_DT_RESIZABLE)) return nullptr;
  pFrame->SetWindowPos(NULL, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, SWP_NOZORDER | SWP_SHOWWINDOW);
  const HWND hWnd = pFrame->GetSafeHwnd();
  if (!testing_support::WaitFor([&] {
        ::SetForegroundWindow(hWnd);
        return ::GetForegroundWindow() == hWnd;
      }))
    return nullptr;
  return pFrame;
}

// The window's place in the platform's stacking, the top one 0.
int StackPlace(HWND hWnd) {
  int nPlace = 0;
  for (HWND h = ::GetTopWindow(NULL); h != NULL && h != hWnd; h = ::GetWindow(h, GW_HWNDNEXT)) ++nPlace;
  return nPlace;
}

}  // namespace

// The watch that follows a focus change into the frame ends by itself
// within its looks, also while a menu or tip of this program lies over a
// window the frame owns; that window shows over the frame and under it.
TEST(NcFrameOwnedWindowsTest, TheWatchEndsBesideATopmostWindowOverAnOwnedOne) {
  const COLORREF clrOwned = RGB(0, 160, 0), clrTopmost = RGB(0, 0, 220);
  const RECT rcFrame = {100, 100, 420, 340}, rcOwned = {300, 150, 500, 300}, rcTopmost = {440, 200, 500, 260};
  auto pFrame = ShowFrame(rcFrame);
  ASSERT_NE(nullptr, pFrame);
  auto owned = SolidWindow(rcOwned, clrOwned);
  ::SetWindowLongPtr(owned->hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(pFrame->GetSafeHwnd()));
  auto topmost = SolidWindow(rcTopmost, clrTopmost, WS_EX_TOPMOST);
  const HWND hWndChild = ::GetWindow(pFrame->GetSafeHwnd(), GW_CHILD);
  ASSERT_NE(HWND(NULL), hWndChild);
  ::SetFocus(hWndChild);
  ASSERT_TRUE(pFrame->IsWatchingOwnedOrder()) << "a focus change into the frame starts its watch";
  EXPECT_TRUE(testing_support::WaitFor([&] { return !pFrame->IsWatchingOwnedOrder(); })) << "the watch ends";
  EXPECT_TRUE(testing_support::WaitFor([&] { return ScreenPixel({320, 160}) == clrOwned; }))
      << "the owned window shows over the frame";
  EXPECT_TRUE(testing_support::WaitFor([&] { return ScreenPixel({470, 230}) == clrTopmost; }))
      << "the topmost window shows over it";
  pFrame->DestroyWindow();
}

// A frame that another window has left behind lifts nothing over that
// window: the lift a focus change asked for runs only for the frame that
// is the active window in front.
TEST(NcFrameOwnedWindowsTest, AFrameInTheBackgroundLiftsNothingOverTheWindowInFront) {
  auto pFrame = ShowFrame({100, 100, 420, 340});
  ASSERT_NE(nullptr, pFrame);
  auto owned = SolidWindow({300, 150, 500, 300}, RGB(0, 160, 0));
  ::SetWindowLongPtr(owned->hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(pFrame->GetSafeHwnd()));
  auto other = SolidWindow({250, 120, 550, 320}, RGB(200, 0, 0));
  const HWND hWndChild = ::GetWindow(pFrame->GetSafeHwnd(), GW_CHILD);
  ASSERT_NE(HWND(NULL), hWndChild);
  // The focus moves into the frame, and another window comes to the front
  // before the watch's first look.
  ::SetFocus(hWndChild);
  ASSERT_TRUE(pFrame->IsWatchingOwnedOrder());
  ::SetForegroundWindow(other->hwnd());
  ASSERT_EQ(other->hwnd(), ::GetForegroundWindow());
  EXPECT_TRUE(testing_support::WaitFor([&] { return !pFrame->IsWatchingOwnedOrder(); })) << "the watch ends";
  EXPECT_LT(StackPlace(other->hwnd()), StackPlace(owned->hwnd())) << "the window in front stays over the owned one";
  EXPECT_LT(StackPlace(owned->hwnd()), StackPlace(pFrame->GetSafeHwnd())) << "the owned window stays over its frame";
  pFrame->DestroyWindow();
}
