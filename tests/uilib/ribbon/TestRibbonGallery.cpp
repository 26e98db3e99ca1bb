// The ribbon gallery: a gallery node's button shows the gallery in place for
// size codes that are widths, with the three-button scroll bar driven by real
// input (the up button off at the top, a released down button scrolling on
// to the next row), no wheel and no activation, groups that never collapse,
// and the menu button that opens the gallery popup over the gallery, which
// an outside click closes and whose gallery the wheel scrolls.

#include "uilib/ribbon/CExtRibbonButtonGallery.h"

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace input = testing_support::input;
using ribbon_tests::Wheel;
using testing_support::WaitFor;

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;
typedef CExtRibbonGalleryInplaceScrollBar Bar;

// The left button goes down or up where the cursor is.
void SendLeftButton(bool bDown) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = bDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  ::SendInput(1, &in, sizeof(in));
}

// Dispatches one message at a time until the condition holds: a held
// scroll button's timer keeps the queue full, so a pump that empties the
// queue before it looks would only look again once the scrolling stopped.
bool PumpUntil(const std::function<bool()>& condition) {
  const DWORD dwStart = ::GetTickCount();
  while (!condition()) {
    if (::GetTickCount() - dwStart > testing_support::kWaitMs) return false;
    MSG msg;
    if (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    } else {
      ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
    }
  }
  return true;
}

// The number of different colours in a rectangle of the surface.
size_t ColourCount(const testing_support::DibSurface& surface, const CRect& rc) {
  std::vector<COLORREF> seen;
  for (LONG y = rc.top; y < rc.bottom; ++y)
    for (LONG x = rc.left; x < rc.right; ++x) {
      const COLORREF clr = surface.Pixel(x, y);
      if (std::find(seen.begin(), seen.end(), clr) == seen.end()) seen.push_back(clr);
    }
  return seen.size();
}

// A rule giving a size at every visual level.
DWORD RuleOfSize(INT nSize) { return DWORD(nSize) << 5; }

// Fills every gallery with three groups of forty icon items (or as many as
// m_nItemsPerGroup says) and records what the galleries report.
class GalleryPage : public CExtRibbonPage {
 public:
  std::vector<std::string> m_events;
  INT m_nFills = 0;
  INT m_nItemsPerGroup = 40;
  void OnInitGalleryContent(CExtRibbonGalleryWnd& wndGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                            CExtRibbonButtonGallery*) override {
    ++m_nFills;
    m_events.push_back(pPopup != NULL ? "fill popup" : "fill in place");
    CExtCmdIcon icon;
    icon.CreateCheckMarkIcon(g_PaintManagerHolder.GetManager());
    for (INT g = 0; g < 3; ++g) {
      Item* pGroup = wndGallery.InsertItem(NULL, ("Group " + std::to_string(g)).c_str());
      pGroup->ModifyFlags(0, Item::FLAG_LIST_VIEW);
      for (INT i = 0; i < m_nItemsPerGroup; ++i)
        wndGallery.InsertItem(pGroup, (std::string(1, char('a' + g)) + std::to_string(i)).c_str(),
                              &icon);
    }
    wndGallery.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_EXPAND, true, false);
  }
  void OnGalleryItemInvoked(CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                            CExtRibbonButtonGallery* pButton, GalleryItem* pItem) override {
    m_events.push_back(std::string("invoked ") + pItem->GetText() +
                       (pPopup != NULL ? " in popup" : " in place") +
                       (pButton != NULL ? "" : " without button"));
    // The page's own handling closes the popup the item was chosen in.
    CExtRibbonPage::OnGalleryItemInvoked(pGallery, pPopup, pButton, pItem);
  }
};

// A frame holding a ribbon page with one group holding one gallery.
class RibbonGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    // Each frame deletes itself with its page and the page's buttons.
    for (HWND hWnd : m_frames)
      if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
  }
  // The page with a group holding a gallery whose one rule has nSize.
  void MakePage(INT nSize) {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "ribbon frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 660, 400)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    m_frames.push_back(m_pFrame->m_hWnd);
    m_roots.emplace_back(new CExtRibbonNode);
    CExtRibbonNode& root = *m_roots.back();
    m_pPage = new GalleryPage;
    m_pPage->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pPage->Create("ribbon page", m_pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    auto* pGroupNode = new CExtRibbonNodeGroup(2000, 0, NULL, 0, "Styles");
    root.InsertChild(NULL, pGroupNode);
    m_pNode = new CExtRibbonNodeGallery(2001, 0, NULL, 0, "Quick Styles");
    CExtRibbonNode::CLayoutRules arrRules;
    arrRules.Add(RuleOfSize(nSize));
    m_pNode->SetLayoutRules(arrRules);
    // The size follows the rules once the level changes, as in a layout pass.
    m_pNode->SetVisualLevel(0);
    m_pNode->SetVisualLevel(10);
    pGroupNode->InsertChild(NULL, m_pNode);
    ASSERT_TRUE(m_pPage->SetButtonsFromNode(&root));
    ASSERT_EQ(1, m_pPage->GetGroupButtonCount());
    CExtRibbonButtonGroup* pGroup = m_pPage->GetGroupButtonAt(0);
    ASSERT_EQ(1, pGroup->GetChildCount());
    ASSERT_TRUE(pGroup->GetChild(0)->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGallery)));
    m_pButton = static_cast<CExtRibbonButtonGallery*>(pGroup->GetChild(0));
    m_pPage->SetWindowPos(NULL, 0, 0, 560, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    // The page's layout brings its groups to their fullest first.
    m_pPage->ApplyVisualLevel(NULL, 10, true, false, true);
    m_pPage->PlaceButtons();
    ASSERT_TRUE(WaitFor([&] {
      ::SetForegroundWindow(m_pFrame->m_hWnd);
      return ::GetForegroundWindow() == m_pFrame->m_hWnd && !m_pButton->CalcPaintRect().IsRectEmpty();
    }));
  }
  CExtRibbonGalleryWnd& Gallery() { return *m_pButton->GetGalleryWnd(); }
  Bar& ScrollBar() { return Gallery().m_wndInplaceScrollBar; }
  INT Pos() { return ScrollBar().GetScrollPos(); }
  POINT ButtonCentre(INT nButton) {
    CPoint pt = ScrollBar().GetButtonRect(nButton).CenterPoint();
    ScrollBar().ClientToScreen(&pt);
    return pt;
  }
  // The scroll positions at which the view starts at a caption or an item
  // row, from the layout at position 0.
  std::vector<INT> RowTops() {
    std::vector<INT> tops;
    const LONG nViewTop = Gallery().GetViewRect().top;
    for (Item* pGroup = Gallery().GetRootItem()->GetRelatedItem(Item::RELATION_FIRST_CHILD);
         pGroup != NULL; pGroup = pGroup->GetRelatedItem(Item::RELATION_SIBLING, 1)) {
      tops.push_back(Gallery().GetItemRect(pGroup).top - nViewTop);
      for (Item* p = pGroup->GetRelatedItem(Item::RELATION_FIRST_CHILD); p != NULL;
           p = p->GetRelatedItem(Item::RELATION_SIBLING, 1))
        if (tops.back() != Gallery().GetItemRect(p).top - nViewTop)
          tops.push_back(Gallery().GetItemRect(p).top - nViewTop);
    }
    return tops;
  }
  std::string Rows() {
    std::string s;
    for (INT n : m_rowTops) s += std::to_string(n) + " ";
    return s;
  }
  bool IsRowTop(INT nPos) {
    for (INT n : m_rowTops)
      if (n == nPos) return true;
    return false;
  }
  // The view stays where it is while the bar's timers get five of their
  // periods to move it (a single look for a due timer message can fall
  // between two ticks of a timer that still scrolls).
  bool TimersStopped() {
    const INT nAt = Pos();
    testing_support::PumpMessages(5 * ScrollBar().m_nTimerPeriod);
    return Pos() == nAt;
  }
  CExtRibbonGalleryPopupMenuWnd* OpenGalleryPopup() {
    CExtPopupMenuWnd* pTop = CExtPopupMenuWnd::IsMenuTracking()
                                 ? CExtPopupMenuWnd::g_TrackingState.GetTopMenu()
                                 : NULL;
    return pTop != NULL && pTop->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryPopupMenuWnd))
               ? static_cast<CExtRibbonGalleryPopupMenuWnd*>(pTop)
               : NULL;
  }

  // The trees outlive the frames (TearDown), whose pages point into them.
  std::vector<std::unique_ptr<CExtRibbonNode>> m_roots;
  std::vector<HWND> m_frames;
  CExtRibbonNodeGallery* m_pNode = NULL;
  CFrameWnd* m_pFrame = NULL;
  GalleryPage* m_pPage = NULL;
  CExtRibbonButtonGallery* m_pButton = NULL;
  std::vector<INT> m_rowTops;
};

}  // namespace

TEST_F(RibbonGalleryTest, SizesUpToTwoMakeAPlainButtonAndAWidthMakesTheGalleryInPlace) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  const struct {
    INT nSize;
    bool bInPlace;
  } rows[] = {{0, false}, {1, false}, {2, false}, {200, true}, {120, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.nSize);
    MakePage(row.nSize);
    EXPECT_EQ(row.bInPlace, Gallery().GetSafeHwnd() != NULL);
    EXPECT_EQ(row.bInPlace, m_pButton->HasInplaceGallery());
    CClientDC dc(m_pPage);
    const CSize size = m_pButton->CalcRibbonSize(dc);
    if (row.bInPlace) {
      EXPECT_EQ(CSize(pPM->ScaleForDpi(row.nSize, 0), pPM->ScaleForDpi(52, 1) + 8), size);
      EXPECT_TRUE(Gallery().IsWindowVisible());
      CRect rcGallery;
      Gallery().GetWindowRect(&rcGallery);
      m_pPage->ScreenToClient(&rcGallery);
      EXPECT_EQ(m_pButton->CalcPaintRect(), rcGallery);
      EXPECT_EQ(1, m_pPage->m_nFills);
      EXPECT_TRUE(Gallery().IsInplaceGallery());
      EXPECT_EQ(&Gallery().m_wndInplaceScrollBar, Gallery().GetScrollBarCtrl(SB_VERT));
    } else {
      EXPECT_NE(CSize(0, 0), size);
      EXPECT_EQ(0, m_pPage->m_nFills);
    }
  }
}

TEST_F(RibbonGalleryTest, TheUpButtonIsOffAtTheTopAndAReleasedDownButtonScrollsOnToARowTop) {
  MakePage(200);
  ASSERT_TRUE(WaitFor([&] { return Gallery().IsScrollEnabled(false); }));
  m_rowTops = RowTops();
  ASSERT_GT(m_rowTops.size(), 3u);
  ASSERT_TRUE(WaitFor([&] { return ScrollBar().m_arrButtonStates[Bar::BUTTON_DOWN] == Bar::STATE_NORMAL; }));
  EXPECT_EQ(Bar::STATE_DISABLED, ScrollBar().m_arrButtonStates[Bar::BUTTON_UP]);
  EXPECT_EQ(Bar::STATE_NORMAL, ScrollBar().m_arrButtonStates[Bar::BUTTON_MENU]);

  // A press held until the view stands between two rows, then released:
  // the view goes on to the next row top and stops there.
  input::MoveTo(ButtonCentre(Bar::BUTTON_DOWN));
  SendLeftButton(true);
  ASSERT_TRUE(PumpUntil([&] { return ScrollBar().m_arrButtonStates[Bar::BUTTON_DOWN] == Bar::STATE_PRESSED; }));
  ASSERT_TRUE(PumpUntil([&] { return Pos() > m_rowTops[1] && !IsRowTop(Pos()); }));
  SendLeftButton(false);
  ASSERT_TRUE(PumpUntil([&] { return (ScrollBar().m_nTrackingFlags & 0x1) == 0; }));
  const INT nReleasedAt = Pos();
  INT nNextTop = -1;
  for (INT n : m_rowTops)
    if (n > nReleasedAt && nNextTop < 0) nNextTop = n;
  // (the press may have moved a little further before the release landed)
  ASSERT_TRUE(WaitFor([&] { return IsRowTop(Pos()) && TimersStopped(); }))
      << "at " << Pos() << ", released at " << nReleasedAt << ", rows " << Rows();
  EXPECT_GE(Pos(), nNextTop);
  EXPECT_LE(Pos() - nReleasedAt, 40) << "stops at the first row top reached";
  EXPECT_EQ(Pos(), Gallery().GetScrollPosEx(SB_VERT, false)) << "the gallery scrolled with its bar";
  EXPECT_TRUE(WaitFor([&] { return ScrollBar().m_arrButtonStates[Bar::BUTTON_UP] != Bar::STATE_DISABLED; }));

  // Back up with clicks: each stops at a row top, and the up button goes
  // off again at the top.
  // (Clicks alternate between two points apart: two presses on one spot
  // would make a double click, which the bar swallows.)
  for (INT n = 0; n < 40 && Pos() > 0; ++n) {
    const INT nBefore = Pos();
    POINT pt = ButtonCentre(Bar::BUTTON_UP);
    pt.y += n % 2 == 0 ? -5 : 5;
    input::Click(pt);
    ASSERT_TRUE(WaitFor([&] { return Pos() < nBefore && IsRowTop(Pos()) && TimersStopped(); }));
  }
  EXPECT_EQ(0, Pos());
  EXPECT_TRUE(WaitFor([&] { return ScrollBar().m_arrButtonStates[Bar::BUTTON_UP] == Bar::STATE_DISABLED; }));
}

TEST_F(RibbonGalleryTest, TheGalleryTakesNoWheelNoActivationAndKeepsItsGroupsExpanded) {
  MakePage(200);
  ASSERT_TRUE(WaitFor([&] { return Gallery().IsScrollEnabled(false); }));
  CRect rcGallery;
  Gallery().GetWindowRect(&rcGallery);
  input::MoveTo(CPoint(rcGallery.left + 20, rcGallery.top + 20));
  Wheel(-WHEEL_DELTA);
  testing_support::PumpMessages(200);
  EXPECT_EQ(0, Pos());
  EXPECT_EQ(MA_NOACTIVATE, Gallery().SendMessage(WM_MOUSEACTIVATE, WPARAM(m_pFrame->m_hWnd),
                                                  MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));

  Item* pGroup = Gallery().GetRootItem()->GetRelatedItem(Item::RELATION_FIRST_CHILD);
  for (INT nAction : {CExtToolBoxWnd::EXPAND_COLLAPSE, CExtToolBoxWnd::EXPAND_TOGGLE}) {
    Gallery().SetGroupExpanded(pGroup, nAction);
    EXPECT_TRUE(Gallery().IsGroupExpanded(pGroup)) << nAction;
    Gallery().SetAllGroupsExpanded(nAction);
    for (Item* p = pGroup; p != NULL; p = p->GetRelatedItem(Item::RELATION_SIBLING, 1))
      EXPECT_TRUE(Gallery().IsGroupExpanded(p)) << nAction;
  }
}

TEST_F(RibbonGalleryTest, TheMenuButtonOpensThePopupOverTheGalleryAndAnOutsideClickClosesIt) {
  MakePage(200);
  ASSERT_TRUE(WaitFor([&] { return Gallery().IsWindowVisible(); }));
  input::Click(ButtonCentre(Bar::BUTTON_MENU));
  // Shown and its opening effect over: until then the menu's mouse hook eats
  // every click that is not on the gallery, the outside click below included.
  ASSERT_TRUE(WaitFor([&] {
    return OpenGalleryPopup() != NULL && OpenGalleryPopup()->IsWindowVisible() &&
           OpenGalleryPopup()->IsAnimationFinished();
  }));
  CExtRibbonGalleryPopupMenuWnd* pPopup = OpenGalleryPopup();
  EXPECT_TRUE(m_pButton->IsPopupOpen());
  EXPECT_TRUE(m_pButton->IsCheckedOrPressed());
  EXPECT_TRUE(Gallery().IsPopupOpenFromRibbon());
  EXPECT_EQ("fill popup", m_pPage->m_events.back());

  // Over the gallery, as wide as it plus the menu borders.
  CRect rcBorders(0, 0, 0, 0);
  g_PaintManagerHolder.GetManager()->GetMenuBorderMetrics(rcBorders, pPopup);
  CRect rcGallery, rcPopupGallery;
  Gallery().GetWindowRect(&rcGallery);
  pPopup->m_wndGallery.GetWindowRect(&rcPopupGallery);
  EXPECT_EQ(rcGallery.Width() + rcBorders.left + rcBorders.right, pPopup->m_sizeControl.cx);
  EXPECT_EQ(rcGallery.left, rcPopupGallery.left);
  EXPECT_EQ(rcGallery.top, rcPopupGallery.top);
  EXPECT_FALSE(pPopup->m_wndGallery.IsInplaceGallery());

  // The wheel scrolls the popup's gallery.
  input::MoveTo(CPoint(rcPopupGallery.left + 20, rcPopupGallery.top + 20));
  Wheel(-WHEEL_DELTA);
  EXPECT_TRUE(WaitFor([&] { return pPopup->m_wndGallery.GetScrollPosEx(SB_VERT, false) > 0; }));

  // A click outside closes it; the button is no longer drawn pressed.
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  input::Click(CPoint(rcFrame.right - 20, rcFrame.bottom - 20));
  EXPECT_TRUE(WaitFor([&] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_TRUE(WaitFor([&] { return !m_pButton->IsPopupOpen(); }));
  EXPECT_FALSE(Gallery().IsPopupOpenFromRibbon());
}

namespace {

// What the gallery of a popup finds when a paint reaches it: its layout
// still due, and whether its scroll bar is shown. Paints come sent (an
// update now) or from the queue.
struct PopupGalleryPaint {
  bool bLayoutDue;
  bool bBarShown;
};
std::vector<PopupGalleryPaint> g_popupGalleryPaints;

void NotePopupGalleryPaint(HWND hWnd) {
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryWnd))) return;
  auto* pGallery = static_cast<CExtRibbonGalleryWnd*>(pWnd);
  if (pGallery->GetHostPopup() == NULL) return;
  g_popupGalleryPaints.push_back(
      {(pGallery->GetStateBits() & CExtToolBoxWnd::STATE_LAYOUT_NEEDED) != 0,
       pGallery->IsScrollEnabled(false) &&
           ::IsWindowVisible(pGallery->GetScrollBarCtrl(SB_VERT)->GetSafeHwnd()) != FALSE});
}

LRESULT CALLBACK NoteSentPaint(int nCode, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* p = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (nCode >= 0 && p->message == WM_PAINT) NotePopupGalleryPaint(p->hwnd);
  return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

LRESULT CALLBACK NoteQueuedPaint(int nCode, WPARAM wParam, LPARAM lParam) {
  const MSG* p = reinterpret_cast<const MSG*>(lParam);
  if (nCode >= 0 && wParam == PM_REMOVE && p->message == WM_PAINT) NotePopupGalleryPaint(p->hwnd);
  return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

}  // namespace

// The popup lays its gallery out before the gallery first paints: no paint
// finds the layout due or the scroll bar still to come, the items stand
// left of the bar, and what the screen shows is the gallery painted afresh
// from that layout.
TEST_F(RibbonGalleryTest, TheOpenedPopupsGalleryIsLaidOutBeforeItsFirstPaint) {
  MakePage(200);
  ASSERT_TRUE(WaitFor([&] { return Gallery().IsWindowVisible(); }));
  g_popupGalleryPaints.clear();
  HHOOK hSent = ::SetWindowsHookExA(WH_CALLWNDPROC, &NoteSentPaint, NULL, ::GetCurrentThreadId());
  HHOOK hQueued = ::SetWindowsHookExA(WH_GETMESSAGE, &NoteQueuedPaint, NULL, ::GetCurrentThreadId());
  ASSERT_TRUE(hSent != NULL && hQueued != NULL);
  input::Click(ButtonCentre(Bar::BUTTON_MENU));
  CExtRibbonGalleryWnd* pGallery = NULL;
  const bool bSettled = WaitFor([&] {
    CExtRibbonGalleryPopupMenuWnd* pPopup = OpenGalleryPopup();
    pGallery = pPopup != NULL && pPopup->IsWindowVisible() ? &pPopup->m_wndGallery : NULL;
    return pGallery != NULL && !g_popupGalleryPaints.empty() &&
           !::GetUpdateRect(pGallery->m_hWnd, NULL, FALSE) &&
           !::GetUpdateRect(pGallery->GetScrollBarCtrl(SB_VERT)->GetSafeHwnd(), NULL, FALSE);
  });
  ::UnhookWindowsHookEx(hSent);
  ::UnhookWindowsHookEx(hQueued);
  ASSERT_TRUE(bSettled);
  ASSERT_TRUE(pGallery->IsScrollEnabled(false)) << "the popup's gallery is taller than its window";
  for (size_t i = 0; i < g_popupGalleryPaints.size(); ++i) {
    EXPECT_FALSE(g_popupGalleryPaints[i].bLayoutDue) << "paint " << i;
    EXPECT_TRUE(g_popupGalleryPaints[i].bBarShown) << "paint " << i;
  }

  CRect rcBar;
  pGallery->GetScrollBarCtrl(SB_VERT)->GetWindowRect(&rcBar);
  pGallery->ScreenToClient(&rcBar);
  CRect rcClient;
  pGallery->GetClientRect(&rcClient);
  EXPECT_EQ(rcClient.right, rcBar.right);
  EXPECT_EQ(rcClient.Height(), rcBar.Height());
  INT nRight = 0;
  for (Item* pGroup = pGallery->GetRootItem()->GetRelatedItem(Item::RELATION_FIRST_CHILD);
       pGroup != NULL; pGroup = pGroup->GetRelatedItem(Item::RELATION_SIBLING, 1))
    for (Item* p = pGroup->GetRelatedItem(Item::RELATION_FIRST_CHILD); p != NULL;
         p = p->GetRelatedItem(Item::RELATION_SIBLING, 1))
      nRight = std::max(nRight, INT(pGallery->GetItemRect(p).right));
  EXPECT_GT(nRight, 0);
  EXPECT_LE(nRight, rcBar.left);

  // The items' part of the window (a print leaves the bar out).
  testing_support::DibSurface shown(rcClient.Width(), rcClient.Height());
  testing_support::DibSurface afresh(rcClient.Width(), rcClient.Height());
  testing_support::CaptureScreen(pGallery->m_hWnd, shown);
  testing_support::RenderWindow(pGallery->m_hWnd, afresh);
  INT nDiffer = 0;
  CPoint ptFirst(-1, -1);
  for (INT y = 0; y < rcClient.Height(); ++y)
    for (INT x = 0; x < rcBar.left; ++x)
      if (shown.Pixel(x, y) != afresh.Pixel(x, y) && nDiffer++ == 0) ptFirst = CPoint(x, y);
  EXPECT_EQ(0, nDiffer) << "first at " << ptFirst.x << ", " << ptFirst.y;
}

// The popup's gallery has its scroll bar exactly when its items are taller
// than the gallery: a gallery whose items fit has no bar window and its
// items span its width; one whose items do not fit shows the bar at its
// right edge, on the screen as the bar paints itself.
TEST_F(RibbonGalleryTest, ThePopupsGalleryShowsItsBarExactlyWhenItsItemsDoNotFit) {
  const struct {
    const char* name;
    INT nItemsPerGroup;
    bool bBar;
  } kRows[] = {{"three items", 1, false}, {"a hundred and twenty items", 40, true}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    MakePage(200);
    m_pPage->m_nItemsPerGroup = row.nItemsPerGroup;
    ASSERT_TRUE(WaitFor([&] { return Gallery().IsWindowVisible(); }));
    // Each row's click lands apart from the last one's: two quick presses
    // on one spot would make a double click, which the bar swallows.
    POINT ptMenu = ButtonCentre(Bar::BUTTON_MENU);
    ptMenu.y += row.bBar ? 5 : -5;
    input::Click(ptMenu);
    CExtRibbonGalleryWnd* pGallery = NULL;
    ASSERT_TRUE(WaitFor([&] {
      CExtRibbonGalleryPopupMenuWnd* pPopup = OpenGalleryPopup();
      pGallery = pPopup != NULL && pPopup->IsWindowVisible() && pPopup->IsAnimationFinished()
                     ? &pPopup->m_wndGallery
                     : NULL;
      return pGallery != NULL && !::GetUpdateRect(pGallery->m_hWnd, NULL, FALSE);
    }));
    ASSERT_EQ(m_pPage->m_hWnd, OpenGalleryPopup()->m_hWndPage) << "the popup of this row's page";
    const HWND hWndPopup = OpenGalleryPopup()->m_hWnd;
    CRect rcClient;
    pGallery->GetClientRect(&rcClient);
    CScrollBar* pBar = pGallery->GetScrollBarCtrl(SB_VERT);
    if (!row.bBar) {
      EXPECT_FALSE(pGallery->IsScrollEnabled(false));
      EXPECT_TRUE(pBar == NULL) << "no bar window is made for items that fit";
      EXPECT_EQ(NULL, ::GetWindow(pGallery->m_hWnd, GW_CHILD));
      Item* pGroup = pGallery->GetRootItem()->GetRelatedItem(Item::RELATION_FIRST_CHILD);
      EXPECT_EQ(rcClient.right, pGallery->GetItemRect(pGroup).right) << "no room kept for a bar";
    } else {
      ASSERT_TRUE(pGallery->IsScrollEnabled(false));
      ASSERT_TRUE(pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtScrollBar)));
      EXPECT_TRUE(pBar->IsWindowVisible());
      EXPECT_TRUE(pBar->IsWindowEnabled());
      CRect rcBar;
      pBar->GetWindowRect(&rcBar);
      pGallery->ScreenToClient(&rcBar);
      EXPECT_EQ(CRect(rcClient.right - static_cast<CExtScrollBar*>(pBar)->m_nVertBarWidth, 0,
                      rcClient.right, rcClient.bottom),
                rcBar);
      // The screen shows the bar as it paints itself: its arrows and thumb,
      // not the gallery's background or items under it.
      testing_support::DibSurface shown(rcBar.Width(), rcBar.Height());
      testing_support::DibSurface painted(rcBar.Width(), rcBar.Height());
      testing_support::CaptureScreen(pBar->m_hWnd, shown);
      testing_support::RenderWindow(pBar->m_hWnd, painted);
      INT nDiffer = 0;
      for (INT y = 0; y < rcBar.Height(); ++y)
        for (INT x = 0; x < rcBar.Width(); ++x)
          if (shown.Pixel(x, y) != painted.Pixel(x, y)) ++nDiffer;
      EXPECT_EQ(0, nDiffer);
      EXPECT_GE(ColourCount(shown, CRect(0, 0, rcBar.Width(), rcBar.Height())), 2u);
    }
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    // The next row's frame lies where this one lies: this one goes, with
    // its popup should it still be fading, so that the next click is not
    // this frame's.
    m_pFrame->DestroyWindow();
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hWndPopup) || !::IsWindowVisible(hWndPopup); }));
  }
}

TEST_F(RibbonGalleryTest, AClickOnAnItemIsReportedToThePageWithTheButton) {
  MakePage(200);
  ASSERT_TRUE(WaitFor([&] { return Gallery().IsWindowVisible(); }));
  Item* pGroup = Gallery().GetRootItem()->GetRelatedItem(Item::RELATION_FIRST_CHILD);
  Item* pItem = pGroup->GetRelatedItem(Item::RELATION_CHILD, 1);
  CPoint pt = Gallery().GetItemRect(pItem).CenterPoint();
  Gallery().ClientToScreen(&pt);
  input::Click(pt);
  EXPECT_TRUE(WaitFor([&] { return m_pPage->m_events.back() == "invoked a1 in place"; }))
      << m_pPage->m_events.back();
  EXPECT_EQ(m_pFrame->m_hWnd, ::GetForegroundWindow()) << "the click did not activate anything";
}

TEST_F(RibbonGalleryTest, InPlaceAndInItsPopupInThreeLooks) {
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    MakePage(200);
    ASSERT_TRUE(WaitFor([&] { return Gallery().IsWindowVisible(); }));
    Item* pGroup = Gallery().GetRootItem()->GetRelatedItem(Item::RELATION_FIRST_CHILD);
    pGroup->GetRelatedItem(Item::RELATION_CHILD, 1)->ModifyFlags(Item::FLAG_SELECTED, 0);
    ::RedrawWindow(Gallery().m_hWnd, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CRect rcGallery;
    Gallery().GetClientRect(&rcGallery);
    testing_support::DibSurface inPlace(rcGallery.Width(), rcGallery.Height());
    testing_support::CaptureScreen(Gallery().m_hWnd, inPlace);
    inPlace.SavePng(std::string("gallery-inplace-") + look.name + ".png");
    // The three scroll buttons and the items are drawn.
    CRect rcBar;
    ScrollBar().GetWindowRect(&rcBar);
    Gallery().ScreenToClient(&rcBar);
    for (INT i = 0; i < Bar::BUTTON_COUNT; ++i) {
      CRect rcButton = ScrollBar().GetButtonRect(i);
      rcButton.OffsetRect(rcBar.TopLeft());
      EXPECT_GE(ColourCount(inPlace, rcButton), 2u) << "scroll button " << i;
    }
    EXPECT_GE(ColourCount(inPlace, Gallery().GetItemRect(pGroup->GetRelatedItem(Item::RELATION_CHILD, 1))),
              2u);

    // One look's click lands apart from the last one's: two quick presses on
    // one spot would make a double click, which the bar swallows.
    POINT ptMenu = ButtonCentre(Bar::BUTTON_MENU);
    ptMenu.y += (&look - screenshot_looks::kThreeLooks) % 2 == 0 ? -5 : 5;
    input::Click(ptMenu);
    // The picture is taken once the opening effect has drawn its last frame.
    ASSERT_TRUE(WaitFor([&] {
      return OpenGalleryPopup() != NULL && OpenGalleryPopup()->IsWindowVisible() &&
             OpenGalleryPopup()->IsAnimationFinished();
    }));
    CExtRibbonGalleryPopupMenuWnd* pPopup = OpenGalleryPopup();
    ::RedrawWindow(pPopup->m_hWnd, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CRect rcPopup;
    pPopup->GetWindowRect(&rcPopup);
    testing_support::DibSurface popup(rcPopup.Width(), rcPopup.Height());
    testing_support::CaptureScreen(pPopup->m_hWnd, popup);
    popup.SavePng(std::string("gallery-popup-") + look.name + ".png");
    CRect rcPopupGallery;
    pPopup->m_wndGallery.GetWindowRect(&rcPopupGallery);
    rcPopupGallery.OffsetRect(-rcPopup.TopLeft());
    EXPECT_GE(ColourCount(popup, rcPopupGallery), 2u);
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
  g_PaintManager.SelectPainter(NULL);
}

// The popup's journey: opened by the menu button, scrolled by the wheel, an
// item shown only after the scroll chosen by a click, which the page is
// told (with the popup; the popup's gallery has no button of its own) and
// which closes the popup; opened again by a click through the fading popup,
// an outside click closes it.
TEST_F(RibbonGalleryTest, AnItemScrolledIntoThePopupByTheWheelIsChosenByAClick) {
  // Popups made from here on fade out over eight slow steps.
  struct SlowFade {
    INT nSaved = CExtPopupMenuWnd::g_nFadeOutStepTime;
    SlowFade() { CExtPopupMenuWnd::g_nFadeOutStepTime = 400; }
    ~SlowFade() { CExtPopupMenuWnd::g_nFadeOutStepTime = nSaved; }
  } slowFade;
  MakePage(200);
  ASSERT_TRUE(WaitFor([&] { return Gallery().IsWindowVisible(); }));
  const auto OpenByMenuButton = [&] {
    input::Click(ButtonCentre(Bar::BUTTON_MENU));
    return WaitFor([&] {
      return OpenGalleryPopup() != NULL && OpenGalleryPopup()->IsWindowVisible() &&
             OpenGalleryPopup()->IsAnimationFinished();
    });
  };
  ASSERT_TRUE(OpenByMenuButton());
  CExtRibbonGalleryWnd& gallery = OpenGalleryPopup()->m_wndGallery;
  CRect rcClient;
  gallery.GetClientRect(&rcClient);
  CPoint ptInside(20, 20);
  gallery.ClientToScreen(&ptInside);
  input::MoveTo(ptInside);
  Wheel(-WHEEL_DELTA);
  ASSERT_TRUE(WaitFor([&] { return gallery.GetScrollPosEx(SB_VERT, false) > 0; }));
  // The last item wholly shown: below the rows the popup showed at first.
  Item* pChosen = NULL;
  for (Item* pGroup = gallery.GetRootItem()->GetRelatedItem(Item::RELATION_FIRST_CHILD); pGroup != NULL;
       pGroup = pGroup->GetRelatedItem(Item::RELATION_SIBLING, 1))
    for (Item* p = pGroup->GetRelatedItem(Item::RELATION_FIRST_CHILD); p != NULL;
         p = p->GetRelatedItem(Item::RELATION_SIBLING, 1)) {
      const CRect rc = gallery.GetItemRect(p);
      if (rc.top >= rcClient.top && rc.bottom <= rcClient.bottom && rc.right <= rcClient.right - 20) pChosen = p;
    }
  ASSERT_NE(nullptr, pChosen);
  const std::string strChosen = pChosen->GetText();
  CPoint pt = gallery.GetItemRect(pChosen).CenterPoint();
  gallery.ClientToScreen(&pt);
  m_pPage->m_events.clear();
  const HWND hWndPopup = OpenGalleryPopup()->m_hWnd;
  input::Click(pt);
  EXPECT_TRUE(WaitFor([&] { return !m_pPage->m_events.empty(); }));
  EXPECT_EQ(std::vector<std::string>({"invoked " + strChosen + " in popup without button"}), m_pPage->m_events);
  EXPECT_TRUE(WaitFor([&] { return !CExtPopupMenuWnd::IsMenuTracking() && !m_pButton->IsPopupOpen(); }));
  EXPECT_FALSE(m_pButton->IsCheckedOrPressed());

  // The closed popup still fades over the gallery, but lets the next click
  // through: the menu button under it opens the popup again at once, and
  // the old one goes when its fade ends.
  ASSERT_TRUE(::IsWindowVisible(hWndPopup)) << "the fade is slowed so that the click falls inside it";
  ASSERT_TRUE(OpenByMenuButton());
  EXPECT_NE(hWndPopup, OpenGalleryPopup()->m_hWnd);
  EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hWndPopup); }));
  EXPECT_TRUE(OpenGalleryPopup() != NULL && OpenGalleryPopup()->IsWindowVisible());

  // A click on the frame outside it closes it and tells the page nothing.
  m_pPage->m_events.clear();
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  input::Click(CPoint(rcFrame.right - 20, rcFrame.bottom - 20));
  EXPECT_TRUE(WaitFor([&] { return !CExtPopupMenuWnd::IsMenuTracking() && !m_pButton->IsPopupOpen(); }));
  EXPECT_TRUE(m_pPage->m_events.empty());
}
