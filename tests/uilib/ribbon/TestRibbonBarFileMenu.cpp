// The ribbon bar's File button and its application menu: in the Office
// 2007 looks whose File button reaches over the menu, the round File button
// paints itself over the top edge of the menu it opened.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::DibSurface;
using testing_support::WaitFor;

TEST(RibbonBarFileMenu, TheFileButtonPaintsOverTheTopEdgeOfItsMenuInTheIntegratedLooks) {
  struct Row {
    const char* name;
    CRuntimeClass* pLook;
    bool bOverTheEdge;
  };
  const Row kRows[] = {
      // Release 1 does not draw the ribbon into the frame; release 2 draws
      // its File button inside the caption, clear of the menu.
      {"release 1", RUNTIME_CLASS(CExtPaintManagerOffice2007_R1), false},
      {"release 2 luna blue", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), false},
      {"release 3 luna blue", RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_LunaBlue), true},
      {"release 3 obsidian", RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Obsidian), true},
      {"release 3 silver", RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Silver), true},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(row.pLook));
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, "ribbon frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 400)));
    pFrame->m_bAutoMenuEnable = FALSE;
    auto* pBar = new CExtRibbonBar;
    pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pBar->Create("ribbon", pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    pBar->SetWindowPos(NULL, 0, 0, 480, 140, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(pBar->CreateFileButton());
    CExtRibbonButtonFile* pFile = pBar->GetFileButton();
    ASSERT_EQ(pFile, pBar->ButtonAt(0));
    const CRect rcButton(6, 6, 50, 50);
    pFile->PlaceAt(rcButton);

    // The menu's top edge runs through the middle of the button.
    auto* pMenu = new CExtRibbonGalleryPopupMenuWnd(pBar->GetSafeHwnd(), pFile);
    pMenu->m_sizeControl = CSize(160, 40);
    ASSERT_TRUE(pMenu->InitTopLevel(pFrame->GetSafeHwnd()));
    ASSERT_TRUE(pMenu->InsertItemDirect(3001, -1, "Recent document"));
    CRect rcScreen = rcButton;
    pBar->ClientToScreen(&rcScreen);
    const DWORD dwFlags = 0x108900 | CExtPopupMenuWnd::TMF_RIBBON_APP_MENU;
    if (!pMenu->TrackAtPoint(dwFlags, rcScreen.left, rcScreen.CenterPoint().y, NULL, NULL, NULL, NULL, true)) {
      delete pMenu;
      FAIL() << "the menu did not open";
    }
    ASSERT_TRUE(WaitFor([&] { return pMenu->IsAnimationFinished() && pMenu->IsWindowVisible(); }));
    CRect rcMenu;
    pMenu->GetWindowRect(&rcMenu);
    CRect rcButtonInMenu = rcScreen;
    rcButtonInMenu.OffsetRect(-rcMenu.TopLeft());
    ASSERT_LT(rcButtonInMenu.top, 0);
    ASSERT_GT(rcButtonInMenu.bottom, 0);

    auto capture = [&](DibSurface& surface) {
      ::RedrawWindow(pMenu->m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      testing_support::CaptureScreen(pMenu->m_hWnd, surface);
    };
    DibSurface withButton(rcMenu.Width(), rcMenu.Height());
    capture(withButton);
    withButton.SavePng(std::string("ribbon-file-menu-") + row.name + ".png");
    // The same menu once the button is no longer its opener.
    pMenu->m_pGalleryButton = NULL;
    DibSurface withoutButton(rcMenu.Width(), rcMenu.Height());
    capture(withoutButton);

    // The pixels that differ are the button's, inside its rectangle.
    int nDiffering = 0, nOutside = 0;
    for (int y = 0; y < rcMenu.Height(); ++y)
      for (int x = 0; x < rcMenu.Width(); ++x) {
        if (withButton.Pixel(x, y) == withoutButton.Pixel(x, y)) continue;
        ++nDiffering;
        if (!rcButtonInMenu.PtInRect(CPoint(x, y))) ++nOutside;
      }
    EXPECT_EQ(row.bOverTheEdge, nDiffering > 20) << nDiffering << " pixels differ";
    EXPECT_EQ(0, nOutside);

    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    pFrame->DestroyWindow();
  }
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
}
