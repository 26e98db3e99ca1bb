// A switch of look as a person sees it: the screen is sampled while the
// switch runs and after it, and no window of the program ever shows the
// black of a surface nothing has painted yet; chosen from View > Look by
// real clicks between the farthest looks, each window of the program shows
// as it was, then in the new look, and nothing between.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/ScreenWatch.h"
#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tools/png/PngWriter.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

using showcase_fixtures::ItemCenter;
using showcase_fixtures::ShowcaseTest;
using showcase_fixtures::ShownMenu;
using testing_support::ScreenWatch;
using testing_support::WaitFor;
namespace input = testing_support::input;
namespace raw = customize_fixtures::raw;

namespace {

// Of a grid of points of a picture cx pixels wide, the share that is pure
// black (per thousand). Text and glyphs are thin: a painted window stays
// far below a quarter; an unpainted one is black all over.
int BlackPerMille(const std::vector<uint32_t>& pixels, int cx) {
  const int cy = cx > 0 ? int(pixels.size() / size_t(cx)) : 0;
  int nBlack = 0, nAll = 0;
  for (int y = 2; y < cy; y += 7)
    for (int x = 2; x < cx; x += 7, ++nAll)
      if ((pixels[size_t(y) * size_t(cx) + size_t(x)] & 0xFFFFFF) == 0) ++nBlack;
  return nAll > 0 ? nBlack * 1000 / nAll : 0;
}

// The same of the screen over the rectangle now.
int BlackPerMille(HDC hScreen, const RECT& rc) {
  const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  if (cx <= 0 || cy <= 0) return 0;
  testing_support::DibSurface shot(cx, cy);
  testing_support::FlushToScreen();
  ::BitBlt(shot.dc(), 0, 0, cx, cy, hScreen, rc.left, rc.top, SRCCOPY);
  ::GdiFlush();
  return BlackPerMille(std::vector<uint32_t>(shot.bits(), shot.bits() + size_t(cx) * size_t(cy)), cx);
}

const int kBlackScreenPerMille = 250;

// What the screen shows of a rectangle, one word a pixel, the fourth byte
// cleared.
using Shot = std::vector<uint32_t>;

class ScreenCopier {
 public:
  explicit ScreenCopier(const RECT& rc) : m_rc(rc), m_surface(rc.right - rc.left, rc.bottom - rc.top) {
    m_hScreen = ::GetDC(NULL);
  }
  ~ScreenCopier() { ::ReleaseDC(NULL, m_hScreen); }
  ScreenCopier(const ScreenCopier&) = delete;
  ScreenCopier& operator=(const ScreenCopier&) = delete;
  Shot Copy() {
    const int cx = m_surface.width(), cy = m_surface.height();
    ::BitBlt(m_surface.dc(), 0, 0, cx, cy, m_hScreen, m_rc.left, m_rc.top, SRCCOPY);
    ::GdiFlush();
    Shot shot(m_surface.bits(), m_surface.bits() + size_t(cx) * size_t(cy));
    for (uint32_t& px : shot) px &= 0xFFFFFF;
    return shot;
  }

 private:
  RECT m_rc;
  testing_support::DibSurface m_surface;
  HDC m_hScreen;
};

// The places of the shown windows of the topmost band of this program: its
// menus, their shadows, a tip.
std::vector<RECT> ProgramTopmostRects() {
  std::vector<RECT> rects;
  const DWORD dwProcess = ::GetCurrentProcessId();
  for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL && (::GetWindowLongPtr(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    DWORD dwOwner = 0;
    RECT rc;
    ::GetWindowThreadProcessId(hWnd, &dwOwner);
    if (dwOwner == dwProcess && ::IsWindowVisible(hWnd) && ::GetWindowRect(hWnd, &rc)) rects.push_back(rc);
  }
  return rects;
}

// The caret of the thread in screen coordinates; empty when none shows.
RECT CaretOf(DWORD dwThread) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  RECT rc = {0, 0, 0, 0};
  if (!::GetGUIThreadInfo(dwThread, &info) || info.hwndCaret == NULL) return rc;
  rc = info.rcCaret;
  ::MapWindowPoints(info.hwndCaret, NULL, reinterpret_cast<POINT*>(&rc), 2);
  ::InflateRect(&rc, 1, 1);
  return rc;
}

// Each pixel of the rectangle belongs to the uppermost shown window of this
// program there, 0 to none (the desktop); the pixels a window changes on
// its own whatever the look (the progress control, the status bar's
// message pane, which tells of the menu item the pointer rests on until
// the program's next idle moment) and those of the menu's closing (where
// the menus showed, which the screen keeps until the window under them
// passes its painting on again, and the menu's button on the menu bar, lit
// until its next paint) count for none of them.
struct WindowsOnScreen {
  static const uint8_t kLeftOut = 255;
  RECT rc = {};
  std::vector<uint8_t> owner;
  std::vector<std::string> names = {"the desktop"};

  void Take(const RECT& rcArea, const std::vector<RECT>& leftOut) {
    rc = rcArea;
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    owner.assign(size_t(cx) * size_t(cy), 0);
    std::vector<HWND> windows;  // from the top down
    const DWORD dwProcess = ::GetCurrentProcessId();
    for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
      DWORD dwOwner = 0;
      ::GetWindowThreadProcessId(hWnd, &dwOwner);
      if (dwOwner == dwProcess && ::IsWindowVisible(hWnd) &&
          (::GetWindowLongPtr(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0)
        windows.push_back(hWnd);
    }
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      char szText[64] = {};
      ::GetWindowTextA(*it, szText, sizeof szText);
      names.push_back(szText[0] != 0 ? szText : "a window without a title");
      RECT rcWindow;
      ::GetWindowRect(*it, &rcWindow);
      Mark(rcWindow, uint8_t(names.size() - 1));
    }
    for (const RECT& rcOut : leftOut) Mark(rcOut, kLeftOut);
  }
  void Mark(const RECT& rcScreen, uint8_t nOwner) {
    const int cx = rc.right - rc.left;
    for (LONG y = std::max(rcScreen.top, rc.top); y < std::min(rcScreen.bottom, rc.bottom); ++y)
      for (LONG x = std::max(rcScreen.left, rc.left); x < std::min(rcScreen.right, rc.right); ++x)
        owner[size_t(y - rc.top) * cx + (x - rc.left)] = nOwner;
  }
};

// The pixels of one window in a shot that differ from it as it was and from
// it as it ended; a skinned frame's corners, where its shape changes, may
// take the new look a moment before the rest.
const int kShapeChangePixels = 32;

class ShowcaseLookSwitchTest : public ShowcaseTest {
 protected:
  // Where the pointer rests between the clicks: on no window of the program.
  const POINT kRestingPoint = {1270, 1010};
  // The View menu's button on the menu bar: the fourth top-level menu.
  static const int kViewMenu = 3;

  // Both frames as the showcase starts them, the docking frame in front of
  // the ribbon frame with its floating pane above it, the pointer away.
  bool StartBothShown() {
    if (!StartShown()) return false;
    input::MoveTo(kRestingPoint);
    const HWND hWndNotes = m_frames.pMain->NotesPane().GetParentFrame()->GetSafeHwnd();
    return WaitFor([&] {
      ::SetForegroundWindow(m_hWndMain);
      return ::GetForegroundWindow() == m_hWndMain && IsAbove(m_hWndMain, m_hWndRibbon) &&
             ::IsWindowVisible(hWndNotes) && IsAbove(hWndNotes, m_hWndMain);
    });
  }
  static bool IsAbove(HWND hWndUpper, HWND hWndLower) {
    for (HWND hWnd = ::GetWindow(hWndLower, GW_HWNDPREV); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDPREV))
      if (hWnd == hWndUpper) return true;
    return false;
  }
  RECT FramesRect() const {
    RECT rcMain, rcRibbon, rc;
    ::GetWindowRect(m_hWndMain, &rcMain);
    ::GetWindowRect(m_hWndRibbon, &rcRibbon);
    ::UnionRect(&rc, &rcMain, &rcRibbon);
    return rc;
  }
  std::vector<RECT> LeftOut() const {
    const HWND hWndStatus = ::GetDlgItem(m_hWndMain, AFX_IDW_STATUS_BAR);
    RECT rcProgress = {}, rcMessage = {};
    ::GetWindowRect(::GetDlgItem(hWndStatus, ID_SC_STATUS_PROGRESS), &rcProgress);
    ::SendMessageA(hWndStatus, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&rcMessage));
    ::MapWindowPoints(hWndStatus, NULL, reinterpret_cast<POINT*>(&rcMessage), 2);
    return {rcProgress, rcMessage};
  }
  // The screen once the program has nothing left to paint and it shows the
  // same on a second look.
  Shot Settled(ScreenCopier& copier) {
    Shot last;
    WaitFor([&] {
      if (HIWORD(::GetQueueStatus(QS_PAINT | QS_POSTMESSAGE | QS_SENDMESSAGE)) != 0) return false;
      testing_support::FlushToScreen();
      Shot now = copier.Copy();
      const bool bSame = now == last;
      last.swap(now);
      return bSame;
    });
    return last;
  }
  // View > Look > the look, by clicks; the pointer leaves the menu for its
  // resting place as the click ends, so that no window under it lights up.
  // The places of the menus, their shadows and the menu's button go to
  // *pMenus.
  ::testing::AssertionResult ChooseLook(int nLook, std::vector<RECT>* pMenus) {
    const CRect rcView = customize_fixtures::ButtonScreenRect(m_frames.pMain->MenuBar(), kViewMenu);
    input::Click(rcView.CenterPoint());
    if (!WaitFor([] { return ShownMenu() != nullptr; })) return ::testing::AssertionFailure() << "View opens no menu";
    CExtPopupMenuWnd* pView = ShownMenu();
    input::Click(ItemCenter(pView, 0));
    CExtPopupMenuWnd* pLooks = nullptr;
    if (!WaitFor([&] {
          pLooks = pView->GetItemAt(0).GetSubMenu();
          return pLooks != nullptr && ::IsWindowVisible(pLooks->GetSafeHwnd()) && pLooks->IsAnimationFinished();
        }))
      return ::testing::AssertionFailure() << "Look opens no menu";
    int nItem = -1;
    for (int i = 0; i < pLooks->GetItemCount(); ++i)
      if (pLooks->GetItemAt(i).GetCmdID() == ID_SC_LOOK_FIRST + UINT(nLook)) nItem = i;
    if (nItem < 0) return ::testing::AssertionFailure() << "the Look menu lacks " << showcase::Looks()[nLook].pszName;
    const POINT pt = ItemCenter(pLooks, nItem);
    input::MoveTo(pt);
    if (!WaitFor([&] { return pLooks->GetCurrentItemIndex() == nItem; }))
      return ::testing::AssertionFailure() << "the pointer lights no look";
    *pMenus = ProgramTopmostRects();
    pMenus->push_back(rcView);
    raw::Down(pt);
    raw::Up(pt);
    raw::MoveTo(kRestingPoint);
    if (!WaitFor([&] { return showcase::InstalledLook() == nLook && !CExtPopupMenuWnd::IsMenuTracking(); }))
      return ::testing::AssertionFailure() << showcase::Looks()[nLook].pszName << " is not installed";
    return ::testing::AssertionSuccess();
  }
  // Each window in each picture the screen showed, as it was or as it ended.
  ::testing::AssertionResult EachWindowWasOneLook(const WindowsOnScreen& windows, const Shot& before,
                                                  const RECT& rcCaretBefore, const Shot& after,
                                                  const RECT& rcCaretAfter, const std::vector<ScreenWatch::Picture>& seen) {
    const int cx = windows.rc.right - windows.rc.left;
    for (size_t nSeen = 0; nSeen < seen.size(); ++nSeen) {
      std::vector<int> neitherBefore(windows.names.size(), 0), neitherAfter(windows.names.size(), 0);
      for (size_t i = 0; i < before.size(); ++i) {
        const uint8_t nOwner = windows.owner[i];
        if (nOwner == WindowsOnScreen::kLeftOut) continue;
        const POINT pt = {windows.rc.left + LONG(i % cx), windows.rc.top + LONG(i / cx)};
        if (::PtInRect(&seen[nSeen].rcCaret, pt) || ::PtInRect(&rcCaretBefore, pt) || ::PtInRect(&rcCaretAfter, pt))
          continue;
        neitherBefore[nOwner] += seen[nSeen].pixels[i] != before[i] ? 1 : 0;
        neitherAfter[nOwner] += seen[nSeen].pixels[i] != after[i] ? 1 : 0;
      }
      for (size_t nOwner = 0; nOwner < windows.names.size(); ++nOwner) {
        if (std::min(neitherBefore[nOwner], neitherAfter[nOwner]) <= kShapeChangePixels) continue;
        SaveForAPerson(windows.rc, seen[nSeen].pixels, "seen");
        SaveForAPerson(windows.rc, before, "before");
        SaveForAPerson(windows.rc, after, "after");
        return ::testing::AssertionFailure()
               << "picture " << nSeen + 1 << " of " << seen.size() << " shows " << windows.names[nOwner]
               << " as neither look: " << neitherBefore[nOwner] << " pixels differ from it as it was, "
               << neitherAfter[nOwner] << " from it as it ended (pictures in " << Folder() << ")";
      }
    }
    return ::testing::AssertionSuccess();
  }
  static std::string Folder() {
    char szTemp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, szTemp);
    return szTemp;
  }
  // For a person to look at when the test fails; never for assertions.
  static void SaveForAPerson(const RECT& rc, const Shot& shot, const char* pszWhat) {
    png::WriteBgra(Folder() + "look-switch-" + pszWhat + ".png", reinterpret_cast<const uint8_t*>(shot.data()),
                   rc.right - rc.left, rc.bottom - rc.top, (rc.right - rc.left) * 4);
  }
};

}  // namespace

TEST_F(ShowcaseTest, ALookSwitchNeverShowsABlackScreen) {
  ASSERT_TRUE(showcase::InstallLook(showcase::kStartLook));
  ASSERT_TRUE(StartDockingFrameAlone());
  RECT rcFrame;
  ::GetWindowRect(m_hWndMain, &rcFrame);
  // The frame as it starts is painted: the measure sees it so.
  {
    const HDC hScreen = ::GetDC(NULL);
    EXPECT_TRUE(WaitFor([&] { return BlackPerMille(hScreen, rcFrame) < kBlackScreenPerMille; }));
    ::ReleaseDC(NULL, hScreen);
  }

  ScreenWatch::Options options;
  options.nSlots = 64;
  ScreenWatch watch(rcFrame, options);
  ASSERT_TRUE(watch.Started()) << watch.Problem();
  const int nLook = (showcase::kStartLook + 1) % showcase::kLookCount;
  // The View menu's look command, as its item sends it.
  m_frames.pMain->SendMessage(WM_COMMAND, ID_SC_LOOK_FIRST + UINT(nLook), 0);
  // The switch paints every window before it returns; one more copy
  // covers what the screen shows at its end.
  const int nCopies = watch.Copies();
  EXPECT_TRUE(WaitFor([&] { return watch.Copies() > nCopies; }));
  ASSERT_TRUE(watch.Stop()) << watch.Problem();
  EXPECT_EQ(nLook, showcase::InstalledLook());
  EXPECT_EQ(0, watch.Dropped()) << "the switch showed more pictures than the watch keeps";
  int nWorstPerMille = 0;
  for (const ScreenWatch::Picture& picture : watch.Pictures())
    nWorstPerMille = std::max(nWorstPerMille, BlackPerMille(picture.pixels, rcFrame.right - rcFrame.left));
  EXPECT_LT(nWorstPerMille, kBlackScreenPerMille) << "per mille of the frame black during the switch";

  // After it, every shown window of the program is painted.
  const HDC hScreen = ::GetDC(NULL);
  for (HWND hWnd = ::GetWindow(::GetDesktopWindow(), GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    DWORD dwProcess = 0;
    ::GetWindowThreadProcessId(hWnd, &dwProcess);
    RECT rc;
    if (dwProcess != ::GetCurrentProcessId() || !::IsWindowVisible(hWnd) || !::GetWindowRect(hWnd, &rc)) continue;
    char szClass[64] = {};
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    SCOPED_TRACE(szClass);
    EXPECT_LT(BlackPerMille(hScreen, rc), kBlackScreenPerMille);
  }
  ::ReleaseDC(NULL, hScreen);
}

TEST_F(ShowcaseLookSwitchTest, ChosenByClicksBetweenTheFarthestLooksEachWindowShowsAsItWasThenInTheNewLook) {
  ASSERT_TRUE(StartBothShown());
  const RECT rcFrames = FramesRect();
  ScreenCopier copier(rcFrames);
  // From the first look to Office 2000, then to and from each other look
  // of the Office 2007 family; the first look comes last.
  std::vector<int> looks;
  for (int nLook = 0; nLook < showcase::kLookCount; ++nLook)
    if (nLook != showcase::kStartLook &&
        showcase::Looks()[nLook].pClass->IsDerivedFrom(RUNTIME_CLASS(CExtPaintManagerOffice2007_Impl)))
      looks.insert(looks.end(), {0, nLook});
  looks.insert(looks.end(), {0, showcase::kStartLook});
  ASSERT_EQ(14u, looks.size());
  int nFrom = showcase::kStartLook;
  for (int nTo : looks) {
    SCOPED_TRACE(std::string(showcase::Looks()[nFrom].pszName) + " to " + showcase::Looks()[nTo].pszName);
    WindowsOnScreen windows;
    windows.Take(rcFrames, LeftOut());
    const Shot before = Settled(copier);
    const RECT rcCaretBefore = CaretOf(::GetCurrentThreadId());
    ScreenWatch::Options options;
    options.dwPauseProcess = ::GetCurrentProcessId();  // a menu's own closing is no part of the switch
    options.dwCaretThread = ::GetCurrentThreadId();
    ScreenWatch recorder(rcFrames, options);
    ASSERT_TRUE(recorder.Started()) << recorder.Problem();
    std::vector<RECT> menus;
    ASSERT_TRUE(ChooseLook(nTo, &menus));
    for (const RECT& rcMenu : menus) windows.Mark(rcMenu, WindowsOnScreen::kLeftOut);
    const Shot after = Settled(copier);
    const RECT rcCaretAfter = CaretOf(::GetCurrentThreadId());
    // The recorder sees the screen as it ended too, twice.
    const int nCopies = recorder.Copies();
    EXPECT_TRUE(WaitFor([&] { return recorder.Copies() >= nCopies + 2; }));
    ASSERT_TRUE(recorder.Stop()) << recorder.Problem();
    EXPECT_GT(recorder.Pictures().size(), 0u);
    EXPECT_EQ(0, recorder.Dropped()) << "the screen showed more pictures than a switch between two looks";
    EXPECT_TRUE(EachWindowWasOneLook(windows, before, rcCaretBefore, after, rcCaretAfter, recorder.Pictures()));
    nFrom = nTo;
  }
}
