// The wheel over the Styles gallery's popup, turned by real input as a
// person turns it with the pointer over the items: the items move on the
// screen by what the gallery scrolled, never past its top or its end, and
// the popup stays open. In a classic look and an Office 2007 look.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/showcase/ShowcaseGalleryPopupFixture.h"

using showcase_fixtures::ShowcaseGalleryPopupTest;
using showcase_ribbon::ShownGalleryPopup;
using testing_support::DibSurface;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

// Counts the wheel turns the thread's mouse hooks have handled. Installed
// after the popup's spy, its hook runs first and counts once the spy's has
// returned, so a count reached means the spy has done what it does.
class WheelWatch {
 public:
  WheelWatch() : m_hHook(::SetWindowsHookExA(WH_MOUSE, &Proc, NULL, ::GetCurrentThreadId())) { s_nTurns = 0; }
  ~WheelWatch() {
    if (m_hHook != NULL) ::UnhookWindowsHookEx(m_hHook);
  }
  bool IsInstalled() const { return m_hHook != NULL; }
  static int Turns() { return s_nTurns; }

 private:
  static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam) {
    const LRESULT lResult = ::CallNextHookEx(NULL, nCode, wParam, lParam);
    if (nCode == HC_ACTION && wParam == WM_MOUSEWHEEL) ++s_nTurns;
    return lResult;
  }
  HHOOK m_hHook;
  static int s_nTurns;
};
int WheelWatch::s_nTurns = 0;

class ShowcaseRibbonGalleryWheelTest : public ShowcaseGalleryPopupTest {
 protected:
  // One notch of the wheel where the pointer is; true once the hooks have
  // handled it and the popup's gallery and its bar have painted what followed.
  bool TurnWheel(short nDelta) {
    const int nTurns = WheelWatch::Turns();
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_WHEEL;
    in.mi.mouseData = DWORD(nDelta);
    ::SendInput(1, &in, sizeof(in));
    return WaitFor([&] { return WheelWatch::Turns() > nTurns && IsGalleryPainted(); });
  }
  // The items' band ends above the item under the pointer, whose hover may
  // change.
  int m_nBandBottom = 0;
};

}  // namespace

TEST_F(ShowcaseRibbonGalleryWheelTest, TheWheelScrollsThePopupsItemsBetweenItsEnds) {
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.pszName);
    OpenStylesPopup(look.nLook);
    if (HasFatalFailure()) return;
    CExtRibbonGalleryPopupMenuWnd* pPopup = m_pPopup;
    const int nLimit = m_nLimit;

    // The pointer over the last item the popup shows whole.
    CRect rcClient;
    m_pGallery->GetClientRect(&rcClient);
    showcase_ribbon::GalleryItem* pUnder = nullptr;
    for (showcase_ribbon::GalleryItem* pItem : showcase_ribbon::GalleryItems(*m_pGallery))
      if (m_pGallery->GetItemRect(pItem).bottom <= rcClient.bottom) pUnder = pItem;
    ASSERT_NE(nullptr, pUnder);
    // (the item's top when the gallery stands at its end)
    m_nBandBottom = m_pGallery->GetItemRect(pUnder).top - nLimit;
    input::MoveTo(showcase_ribbon::ItemCenter(*m_pGallery, pUnder));
    WheelWatch watch;
    ASSERT_TRUE(watch.IsInstalled());
    ASSERT_TRUE(WaitFor([&] { return IsGalleryPainted(); }));

    DibSurface before(rcClient.Width(), rcClient.Height()), after(rcClient.Width(), rcClient.Height());
    const auto expectTurn = [&](short nDelta, int nExpectedPos, const char* pszWhat) {
      SCOPED_TRACE(pszWhat);
      const int nPos = Pos();
      Capture(before);
      ASSERT_TRUE(TurnWheel(nDelta));
      EXPECT_EQ(nExpectedPos, Pos());
      EXPECT_EQ(pPopup, ShownGalleryPopup()) << "the popup stays open";
      Capture(after);
      const int dy = Pos() - nPos;
      EXPECT_EQ(0, DifferAfterScrollBy(before, after, dy, m_nBandBottom))
          << "the screen shows the items moved by " << dy;
      if (dy != 0) {
        EXPECT_GT(DifferAfterScrollBy(before, after, 0, m_nBandBottom), 0) << "the items moved on the screen";
      }
    };
    // The styles are only a little taller than the popup: one notch down
    // reaches the end.
    expectTurn(WHEEL_DELTA, 0, "up at the top");
    expectTurn(-WHEEL_DELTA, nLimit, "down from the top");
    expectTurn(-WHEEL_DELTA, nLimit, "down at the end");
    expectTurn(WHEEL_DELTA, 0, "up from the end");

    CloseAll();
  }
}
