// The themed system menu of a skinned dialog opened as by Alt+Space in three
// looks: the menu is the library's popup menu, painted through the look, with
// its first item highlighted; a screenshot of each is saved beside the test
// (system-menu-<look>.png) for people to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/DialogTestIds.h"
#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/dialogs/CExtResizableDialog.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {

typedef CExtNCW<CExtResizableDialog> CSkinnedDialog;

using dialog_tests::WaitFor;

// What the screen shows of a rectangle.
void CaptureScreenRect(const RECT& rc, testing_support::DibSurface& surface) {
  testing_support::FlushToScreen();
  HDC hScreen = ::GetDC(NULL);
  ::BitBlt(surface.dc(), 0, 0, surface.width(), surface.height(), hScreen, rc.left, rc.top,
           SRCCOPY);
  ::ReleaseDC(NULL, hScreen);
  ::GdiFlush();
}

}  // namespace

TEST(SystemMenuLooks, TheLibraryMenuShowsInEachLook) {
  for (const auto& look : screenshot_looks::kThreeLooks) {
    dialog_tests::ScopedPainter painter(look.create());
    CSkinnedDialog dlg(IDD_DT_RESIZABLE, NULL);
    ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
    dlg.SetWindowPos(NULL, 120, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dlg.ShowWindow(SW_SHOW);
    dlg.SetForegroundWindow();
    ASSERT_TRUE(WaitFor([&] { return ::GetActiveWindow() == dlg.m_hWnd; }));
    // What Alt+Space does (the key itself is tested with a modal dialog).
    ASSERT_TRUE(dlg.TrackSystemMenu(NULL, true));
    ASSERT_TRUE(WaitFor([] {
      CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
      return pMenu != NULL && pMenu->IsAnimationFinished() && pMenu->IsWindowVisible();
    })) << look.name;
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    EXPECT_EQ(dlg.m_hWnd, pMenu->GetCmdReceiverHWND());
    EXPECT_GE(pMenu->GetCurrentItemIndex(), 0) << "Alt+Space highlights the first item";
    testing_support::PumpMessages(100);  // the shadow and the last paint

    CRect rcShot, rcMenu;
    ::GetWindowRect(dlg.m_hWnd, &rcShot);
    ::GetWindowRect(pMenu->m_hWnd, &rcMenu);
    rcMenu.InflateRect(0, 0, 8, 8);  // the shadow
    rcShot.UnionRect(&rcShot, &rcMenu);
    testing_support::DibSurface surface(rcShot.Width(), rcShot.Height());
    CaptureScreenRect(rcShot, surface);
    // The highlighted item is painted in another colour than an item that
    // is not: just inside the left end, away from icons and texts.
    auto PixelNearLeft = [&](INT nIndex) {
      CRect rcItem;
      pMenu->GetItemRect(nIndex, rcItem);
      pMenu->ClientToScreen(&rcItem);
      return surface.Pixel(rcItem.left + 3 - rcShot.left, rcItem.top + 3 - rcShot.top);
    };
    EXPECT_NE(PixelNearLeft(pMenu->GetCurrentItemIndex()), PixelNearLeft(pMenu->GetItemCount() - 1))
        << look.name;
    surface.SavePng(std::string("system-menu-") + look.name + ".png");

    CExtPopupMenuWnd::CancelMenuTracking();
    dlg.DestroyWindow();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
}
