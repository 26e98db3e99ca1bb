// Screenshots of a grid in three looks while each of its loops runs: an
// open editor, an open drop-down list and a header being dragged. Each is
// taken from a timer that the running loop dispatches, once the loop's state
// shows, and saved beside the test (grid-editor-<look>.png, grid-dropdown-
// <look>.png, grid-header-drag-<look>.png) for people to look at.

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using grid_loop_tests::CLoopFixture;
using grid_loop_tests::HasPainted;
using grid_loop_tests::ShowsInk;
using grid_loop_tests::RawMouse;
using grid_loop_tests::RawTap;
using testing_support::WaitFor;
typedef CExtGridCell C;

// One pending step: when its condition holds (asked every 30 ms from a
// thread timer, so also inside a loop), the action runs once.
std::function<bool()> g_fnReady;
std::function<void()> g_fnAction;
UINT_PTR g_nTimer = 0;

void CALLBACK StepTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (!g_fnReady || !g_fnReady()) return;
  ::KillTimer(NULL, g_nTimer);
  g_nTimer = 0;
  auto fnAction = g_fnAction;
  g_fnReady = nullptr;
  g_fnAction = nullptr;
  if (fnAction) fnAction();
}

void When(std::function<bool()> fnReady, std::function<void()> fnAction) {
  g_fnReady = std::move(fnReady);
  g_fnAction = std::move(fnAction);
  g_nTimer = ::SetTimer(NULL, 0, 30, &StepTimer);
}

// The host as the screen shows it (popups over it included); true when the
// picture is not one flat colour. With hWndInked (an open editor the caller
// waited to see painted with its text), the screen is taken as it is, not
// repainted first, and *pnInked gets the editor's inked pixels in the picture.
bool Shoot(CLoopFixture& fx, const std::string& name, HWND hWndInked = NULL, int* pnInked = NULL) {
  if (hWndInked == NULL)
    fx.m_pHost->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  CRect rc;
  fx.m_pHost->GetWindowRect(&rc);
  testing_support::DibSurface surface(rc.Width(), rc.Height());
  testing_support::CaptureScreen(fx.m_pHost->GetSafeHwnd(), surface);
  surface.SavePng(name);
  if (hWndInked != NULL && pnInked != NULL) {
    CRect rcInside;
    ::GetWindowRect(hWndInked, &rcInside);
    rcInside.OffsetRect(-rc.left, -rc.top);
    rcInside.DeflateRect(2, 2);
    rcInside.IntersectRect(&rcInside, CRect(0, 0, surface.width(), surface.height()));
    *pnInked = 0;
    if (!rcInside.IsRectEmpty()) {
      const COLORREF clrBack = surface.Pixel(rcInside.left, rcInside.top);
      for (int y = rcInside.top; y < rcInside.bottom; ++y)
        for (int x = rcInside.left; x < rcInside.right; ++x) *pnInked += surface.Pixel(x, y) != clrBack;
    }
  }
  const COLORREF clr = surface.Pixel(0, 0);
  for (int y = 0; y < surface.height(); y += 3)
    for (int x = 0; x < surface.width(); x += 3)
      if (surface.Pixel(x, y) != clr) return true;
  return false;
}

// A cell whose list holds four rows.
class CListCell : public grid_loop_tests::CLoopTextCell {
 public:
  explicit CListCell(CExtGridDataProvider* pDP = NULL) : CLoopTextCell(pDP) {}
  CExtGridCell* Clone(IMalloc* pMalloc) const override { return CloneAs(*this, pMalloc); }
  bool InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& tcsi) override {
    for (const char* s : {"north", "east", "south", "west"}) wndListBox.AddString(s);
    return CLoopTextCell::InitDropDownList(wndListBox, tcsi);
  }
};

}  // namespace

TEST(GridScreenshots, AnOpenEditorADropDownListAndAHeaderDragInThreeLooks) {
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    const std::string sLook = look.name;

    // The editor over cell (1, 2), opened by F2, taken once the screen
    // shows it painted with the cell's text (a shown editor may not have
    // its text yet, or not have painted it).
    {
      CLoopFixture fx;
      bool bShot = false;
      int nEditorInked = 0;
      std::string strEditor;
      When(
          [&] {
            const HWND hEditor = fx.m_grid.m_hWndInplaceEditor;
            return hEditor != NULL && ::GetWindowTextLengthA(hEditor) > 0 && HasPainted(hEditor) &&
                   HasPainted(fx.m_grid.GetSafeHwnd()) && ShowsInk(hEditor) > 6;
          },
          [&] {
            const HWND hEditor = fx.m_grid.m_hWndInplaceEditor;
            char sz[64] = {0};
            ::GetWindowTextA(hEditor, sz, 63);
            strEditor = sz;
            bShot = Shoot(fx, "grid-editor-" + sLook + ".png", hEditor, &nEditorInked);
            ::PostMessageA(hEditor, WM_KEYDOWN, VK_ESCAPE, 0);
          });
      fx.m_grid.SetFocusedCell(CPoint(1, 2), false, false, true, false);
      RawTap(VK_F2);
      ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_nTextApplied == 1; }));
      EXPECT_TRUE(bShot);
      EXPECT_EQ("c1r2", strEditor);
      EXPECT_GT(nEditorInked, 6) << "the editor's text is in the picture";
    }

    // The list of a drop-down cell, opened by Alt+Down, the second row hot.
    {
      CLoopFixture fx;
      CListCell cell;
      cell.SetText("east");
      cell.ModifyStyle(C::__EGCS_BUTTON_DROPDOWN | C::__EGCS_NO_INPLACE_CONTROL);
      fx.m_grid.SetCellRange(1, 1, NULL, 1, 1, 0, 0, false);
      fx.m_grid.SetCellRange(1, 1, &cell, 1, 1, 0, 0, false);
      fx.m_grid.RedrawAfterLayout();
      bool bShot = false;
      When([&] { return C::g_GridCellWithOpenPopup != NULL && CExtPopupMenuWnd::IsMenuTracking(); },
           [&] {
             CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
             auto* pList = pPopup != NULL ? dynamic_cast<CExtPopupListBoxMenuWnd*>(pPopup) : NULL;
             if (pList != NULL && pList->GetInnerControl() != NULL) {
               ::SendMessageA(pList->GetInnerControl(), LB_SETCURSEL, 1, 0);
               ::RedrawWindow(pList->GetInnerControl(), NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
             }
             bShot = Shoot(fx, "grid-dropdown-" + sLook + ".png");
             CExtPopupMenuWnd::CancelMenuTracking();
           });
      fx.m_grid.SetFocusedCell(CPoint(1, 1), false, false, true, false);
      testing_support::input::QueueChord({VK_MENU}, testing_support::input::Keys({VK_DOWN}));
      ASSERT_TRUE(WaitFor([&] { return bShot && !CExtPopupMenuWnd::IsMenuTracking(); }));
    }

    // Header "h0" dragged over the right half of "h2": the drag image and
    // the drop marker; Esc cancels.
    {
      CLoopFixture fx(CExtGridWnd::GRID_BSE_SORT_COLUMNS_TOP, 0, 0x40);
      bool bShot = false;
      const POINT ptFrom = fx.At(0, 0, -1), ptTo = fx.At(2, 0, -1, 60);
      int nTicks = 0;
      When([&] { return CExtGridWnd::g_pCellOuterDragTracking != NULL && ++nTicks > 6; },
           [&] {
             bShot = Shoot(fx, "grid-header-drag-" + sLook + ".png");
             RawTap(VK_ESCAPE);
             RawMouse(ptTo, MOUSEEVENTF_LEFTUP);
           });
      RawMouse(ptFrom, 0);
      RawMouse(ptFrom, MOUSEEVENTF_LEFTDOWN);
      RawMouse({ptFrom.x + 10, ptFrom.y}, 0);
      RawMouse({ptTo.x - 20, ptTo.y}, 0);
      RawMouse(ptTo, 0);
      ASSERT_TRUE(WaitFor([&] { return bShot && CExtGridWnd::g_pCellOuterDragTracking == NULL; }));
      EXPECT_EQ("h0", fx.Text(0, 0, -1)) << "cancelled: nothing moved";
      RawMouse({700, 560}, 0);
    }
    if (g_nTimer != 0) ::KillTimer(NULL, g_nTimer);
    g_nTimer = 0;
  }
  g_PaintManager.SelectPainter(NULL);
}
