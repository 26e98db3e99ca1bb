// What the pointer lights in the docking frame goes unlit once the pointer
// leaves the frame for the bare desktop in one move: the pin of a docked
// pane's caption, the close button of the floating pane's caption, a tab of
// a tabbed container and the pin of an auto-hidden pane slid out with the
// keys inside it. The pointer comes by the window system's input and leaves
// as a person's mouse leaves, through the display, which tells the program
// of no move over no window of it. The program's loop runs its idle update
// after the messages that start one, as the showcase's loop does; each
// journey ends with the element's state let go and the screen's pixels of
// it equal to its look before the journey.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseHighlightHelpers.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"

using showcase_fixtures::CountDiffering;
using showcase_fixtures::FindBareDesktop;
using showcase_fixtures::MoveDisplayPointer;
using showcase_fixtures::Raise;
using showcase_fixtures::ShowcaseDockingFrameTest;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

// The idle update of the showcase's loop: after a message that starts an
// idle period has been handled, the frame and its windows update their
// command state, the caption buttons' hover with it (the loop's idle pass).
int g_nHoverIdleMessages = 0;
HHOOK g_hHoverIdleHook = NULL;

LRESULT CALLBACK HoverIdleHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
  if (nCode == HC_ACTION && wParam == PM_REMOVE && AfxIsIdleMessage(const_cast<MSG*>(pMsg)))
    ++g_nHoverIdleMessages;
  return ::CallNextHookEx(g_hHoverIdleHook, nCode, wParam, lParam);
}

class ProgramIdle {
 public:
  explicit ProgramIdle(CFrameWnd& frame) : m_frame(frame) {
    g_nHoverIdleMessages = 0;
    g_hHoverIdleHook = ::SetWindowsHookExA(WH_GETMESSAGE, HoverIdleHookProc, NULL, ::GetCurrentThreadId());
  }
  ~ProgramIdle() {
    if (g_hHoverIdleHook != NULL) ::UnhookWindowsHookEx(g_hHoverIdleHook);
    g_hHoverIdleHook = NULL;
  }
  // Runs the idle pass when a message started an idle period since the last.
  void Run() {
    if (g_nHoverIdleMessages == m_nSeen || m_frame.GetSafeHwnd() == NULL) return;
    m_nSeen = g_nHoverIdleMessages;
    m_frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    m_frame.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
  }

 private:
  CFrameWnd& m_frame;
  int m_nSeen = 0;
};

// A caption button of the bar (of the class), and its rectangle on the screen.
CExtBarNcAreaButton* CaptionButtonOf(CExtControlBar& bar, CRuntimeClass* pClass, CRect& rcScreen) {
  CWnd* pButtonsWnd = bar.GetNcButtonsWnd();
  if (pButtonsWnd == NULL) return NULL;
  CRect rcWnd;
  pButtonsWnd->GetWindowRect(&rcWnd);
  for (INT_PTR i = 0; i < bar.GetNcButtonCount(); ++i) {
    CExtBarNcAreaButton* pButton = bar.GetNcButtonAt(i);
    if (!pButton->IsKindOf(pClass) || !pButton->IsDisplayed()) continue;
    rcScreen = pButton->m_rc;
    rcScreen.OffsetRect(rcWnd.TopLeft());
    return pButton;
  }
  return NULL;
}

bool IsLit(const CExtBarNcAreaButton* pButton) {
  return (pButton->m_nState & (CExtBarNcAreaButton::STATE_HOVER | CExtBarNcAreaButton::STATE_PRESSED)) != 0;
}

class ShowcasePaneHoverLeavesTest : public ShowcaseDockingFrameTest {
 protected:
  // One journey: the element lies at rcScreen and keeps its lit state as
  // lit() says. The pointer rests on the view first, comes onto the element
  // and leaves for the desktop in one move.
  // While it is lit, litBeneath() (when given) tells whether a button the
  // element covers is lit too, which it must not be.
  void Journey(const CRect& rcScreen, const std::function<bool()>& lit,
               const std::function<bool()>& litBeneath = nullptr) {
    CMainFrame& main = *m_frames.pMain;
    CPoint ptDesktop;
    ASSERT_TRUE(FindBareDesktop(ptDesktop)) << "no bare desktop beside the frame";
    ProgramIdle idle(main);
    CRect rcView;
    main.Grid().GetWindowRect(&rcView);
    input::MoveTo(CPoint(rcView.CenterPoint().x, rcView.bottom - 20));
    std::vector<COLORREF> normal;
    ASSERT_TRUE(WaitFor([&] {
      idle.Run();
      if (lit()) return false;
      std::vector<COLORREF> again = customize_fixtures::ScreenPixels(rcScreen);
      const bool bSame = again == normal;
      normal.swap(again);
      return bSame;
    })) << "unlit before the journey";
    // In two moves, as a person's pointer arrives.
    input::MoveTo(CPoint(rcScreen.CenterPoint().x - 1, rcScreen.CenterPoint().y));
    input::MoveTo(rcScreen.CenterPoint());
    ASSERT_TRUE(WaitFor([&] {
      idle.Run();
      return lit() && CountDiffering(customize_fixtures::ScreenPixels(rcScreen), normal) > 0;
    })) << "lit under the pointer, on the screen too";
    if (litBeneath) {
      EXPECT_FALSE(litBeneath()) << "the button beneath, which no one sees, stays unlit";
    }
    ASSERT_TRUE(MoveDisplayPointer(ptDesktop));
    size_t nDiffering = 0;
    EXPECT_TRUE(WaitFor([&] {
      idle.Run();
      nDiffering = CountDiffering(customize_fixtures::ScreenPixels(rcScreen), normal);
      return !lit() && nDiffering == 0;
    })) << (lit() ? "still lit" : "let go") << "; " << nDiffering << " pixels differ from the look before";
  }
};

}  // namespace

TEST_F(ShowcasePaneHoverLeavesTest, ACaptionButtonOrTabThePointerLitIsUnlitOnceThePointerLeavesTheFrame) {
  CMainFrame& main = *m_frames.pMain;
  {
    SCOPED_TRACE("Search Results' pin");
    auto* pSearch = static_cast<CExtControlBar*>(main.GetControlBar(ID_SC_PANE_SEARCH));
    ASSERT_NE(nullptr, pSearch);
    CRect rc;
    CExtBarNcAreaButton* pPin = CaptionButtonOf(*pSearch, RUNTIME_CLASS(CExtBarNcAreaButtonAutoHide), rc);
    ASSERT_NE(nullptr, pPin);
    Journey(rc, [&] { return IsLit(pPin); });
  }
  {
    SCOPED_TRACE("the floating Notes' close button");
    CExtControlBar& notes = main.NotesPane();
    ASSERT_TRUE(notes.IsInFloatingFrame());
    CFrameWnd* pFloating = notes.GetParentFrame();
    ASSERT_TRUE(Raise(m_hWndMain));
    // Its caption in front (a hit test on the caption left of its buttons:
    // one on a button would light it as the pointer does).
    ASSERT_TRUE(WaitFor([&] {
      pFloating->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      CRect rcFloating;
      pFloating->GetWindowRect(&rcFloating);
      return ::WindowFromPoint(CPoint(rcFloating.left + 20, rcFloating.top + 8)) == pFloating->GetSafeHwnd();
    })) << "the floating pane shows";
    CRect rc;
    CExtBarNcAreaButton* pClose = CaptionButtonOf(notes, RUNTIME_CLASS(CExtBarNcAreaButtonClose), rc);
    ASSERT_NE(nullptr, pClose);
    Journey(rc, [&] { return IsLit(pClose); });
  }
  {
    SCOPED_TRACE("the Tasks tab");
    CControlBar* pTasks = main.GetControlBar(ID_SC_PANE_TASKS);
    ASSERT_NE(nullptr, pTasks);
    CExtDynTabControlBar* pContainer = static_cast<CExtControlBar*>(pTasks)->GetTabbedContainer();
    ASSERT_NE(nullptr, pContainer);
    CExtTabWnd& strip = *pContainer->GetTabStrip();
    const INT nTab = strip.FindItemByLParam(reinterpret_cast<LPARAM>(pTasks));
    ASSERT_GE(nTab, 0);
    ASSERT_NE(nTab, strip.GetSelectedIndex()) << "Output is the page shown";
    CRect rc = strip.ItemClientRect(strip.GetItem(nTab));
    strip.ClientToScreen(&rc);
    Journey(rc, [&] { return strip.GetHoverHit() == nTab; });
  }
  {
    SCOPED_TRACE("the slid out Toolbox's pin");
    CExtControlBar& toolbox = main.ToolboxPane();
    ASSERT_TRUE(toolbox.IsAutoHidden());
    // Slid out by its command, as the bars menu does; the keys go inside,
    // which keeps it out.
    main.SendMessage(WM_COMMAND, ID_SC_PANE_TOOLBOX);
    CExtDynAutoHideSlider* pSlider = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      pSlider = CExtDynAutoHideSlider::FindShowingSlider(&toolbox);
      return pSlider != nullptr && !pSlider->IsSliding() && pSlider->IsFocusInside();
    })) << "the Toolbox slides out with the keys inside";
    CRect rcSlider;
    pSlider->GetWindowRect(&rcSlider);
    CExtBarNcAreaButton* pPin = nullptr;
    for (INT_PTR i = 0; i < toolbox.GetNcButtonCount() && pPin == nullptr; ++i)
      if (toolbox.GetNcButtonAt(i)->IsKindOf(RUNTIME_CLASS(CExtBarNcAreaButtonAutoHide))) pPin = toolbox.GetNcButtonAt(i);
    ASSERT_NE(nullptr, pPin);
    CRect rc = pPin->m_rc;
    rc.OffsetRect(rcSlider.TopLeft());
    ASSERT_FALSE(rc.IsRectEmpty());
    // The slider lies over Search Results' caption, its pin over that pane's.
    auto* pSearch = static_cast<CExtControlBar*>(main.GetControlBar(ID_SC_PANE_SEARCH));
    CRect rcSearchPin;
    CExtBarNcAreaButton* pSearchPin = CaptionButtonOf(*pSearch, RUNTIME_CLASS(CExtBarNcAreaButtonAutoHide), rcSearchPin);
    ASSERT_NE(nullptr, pSearchPin);
    ASSERT_TRUE(rcSearchPin.PtInRect(rc.CenterPoint())) << "the slider's pin lies over Search Results' pin";
    Journey(rc, [&] { return IsLit(pPin); }, [&] { return IsLit(pSearchPin); });
    EXPECT_NE(nullptr, CExtDynAutoHideSlider::FindShowingSlider(&toolbox)) << "the keys kept the Toolbox out";
    EXPECT_FALSE(IsLit(pSearchPin));
  }
}
