// Screenshots of a frame with a ribbon bar: in the Office 2007 looks the
// skinned frame takes the ribbon into its caption, in two classic looks the
// frame keeps the platform's caption; each with the ribbon expanded, with
// its File menu open, whose bottom buttons show the library's pictures, and
// collapsed with a tab's page in a popup.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using testing_support::DibSurface;
using testing_support::WaitFor;

namespace {

// A tree of three tab pages (the first selected, with three groups), three
// quick access commands and a File node.
std::unique_ptr<CExtRibbonNode> BuildRibbon() {
  std::unique_ptr<CExtRibbonNode> pRoot(new CExtRibbonNode);
  pRoot->InsertChild(NULL, new CExtRibbonNodeFile(4000));
  auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
  pRoot->InsertChild(NULL, pQatb);
  for (UINT n = 0; n < 3; ++n) pQatb->InsertChild(NULL, new CExtRibbonNode(4010 + n, 0, NULL, 0, "Quick"));
  auto* pTabs = new CExtRibbonNodeTabPageCollection;
  pRoot->InsertChild(NULL, pTabs);
  UINT nId = 4100;
  for (const char* tab : {"Home", "Insert", "View"}) {
    auto* pTab = new CExtRibbonNodeTabPage(++nId, 0, NULL, 0, tab);
    pTabs->InsertChild(NULL, pTab);
    for (const char* group : {"Clipboard", "Font", "Editing"}) {
      auto* pGroup = new CExtRibbonNodeGroup(++nId, 0, NULL, 0, group);
      pTab->InsertChild(NULL, pGroup);
      for (const char* command : {"Paste", "Copy", "Format"})
        pGroup->InsertChild(NULL, new CExtRibbonNode(++nId, 0, NULL, 0, command));
    }
  }
  pTabs->SetSelectedPageIndex(0);
  return pRoot;
}

class SkinnedFrame : public CExtNCW<CFrameWnd> {};

}  // namespace

TEST(RibbonBarScreenshots, AFrameWithTheRibbonInEachOffice2007LookAndTwoClassicLooks) {
  const struct {
    const char* name;
    CRuntimeClass* pLook;
    bool bInCaption;
    bool bFileInCaption;  // release 1 keeps the File button in the tab row
  } kLooks[] = {
      {"office2007-r1", RUNTIME_CLASS(CExtPaintManagerOffice2007_R1), true, false},
      {"office2007-r2-luna-blue", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), true, true},
      {"office2007-r2-silver", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Silver), true, true},
      {"office2007-r2-obsidian", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Obsidian), true, true},
      {"office2007-r3-luna-blue", RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_LunaBlue), true, true},
      {"office2007-r3-silver", RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Silver), true, true},
      {"office2007-r3-obsidian", RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Obsidian), true, true},
      {"classic", RUNTIME_CLASS(CExtPaintManager), false, false},
      {"office2003", RUNTIME_CLASS(CExtPaintManagerOffice2003), false, false},
  };
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(look.pLook));
    auto* pFrame = new SkinnedFrame;
    ASSERT_TRUE(pFrame->Create(NULL, "Document - Ribbon frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                               CRect(40, 40, 680, 360)));
    pFrame->m_bAutoMenuEnable = FALSE;
    pFrame->SetForegroundWindow();
    auto* pBar = new CExtRibbonBar;
    pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pBar->Create("ribbon", pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    std::unique_ptr<CExtRibbonNode> pRoot = BuildRibbon();
    ASSERT_TRUE(pBar->SetButtonsFromNode(pRoot.get()));
    ASSERT_TRUE(pBar->CreateFileButton());
    CRect rcClient;
    pFrame->GetClientRect(&rcClient);
    const CSize size = pBar->CalcLayoutByMode(0, rcClient.Width());
    pBar->SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->PlaceButtons();
    EXPECT_EQ(look.bInCaption, pBar->IsInFrameCaption());
    EXPECT_EQ(look.bInCaption, pBar->GetCaptionHeight() > 0);
    pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);

    // Expanded.
    CRect rcFrame;
    pFrame->GetWindowRect(&rcFrame);
    CRect rcFile = pBar->GetFileButton()->CalcPaintRect();
    pBar->ClientToScreen(&rcFile);
    rcFile.OffsetRect(-rcFrame.TopLeft());
    CRect rcBar;
    pBar->GetWindowRect(&rcBar);
    rcBar.OffsetRect(-rcFrame.TopLeft());
    DibSurface shot(rcFrame.Width(), rcFrame.Height());
    // Read until the bar shows: its tab row and groups are not one flat
    // colour, and in the caption neither is its caption strip, which holds
    // the frame's caption text and buttons.
    const auto colours = [&](LONG yFrom, LONG yTo) {
      std::set<COLORREF> set;
      for (LONG y = yFrom; y < yTo; ++y)
        for (LONG x = rcBar.left; x < rcBar.right; ++x) set.insert(shot.Pixel(x, y));
      return set.size();
    };
    const INT nCaption = pBar->GetCaptionHeight();
    const bool bShown = WaitFor([&] {
      testing_support::CaptureScreen(pFrame->m_hWnd, shot);
      return colours(rcBar.top + nCaption, rcBar.bottom) > 3 &&
             (nCaption == 0 || colours(rcBar.top, rcBar.top + nCaption) > 4);
    });
    shot.SavePng(std::string("ribbon-bar-") + look.name + "-expanded.png");
    EXPECT_TRUE(bShown);
    // The File button reaches up into the caption band where the look
    // lays it out there; otherwise it stays in the tab row below it.
    CPoint ptClient(0, 0);
    pFrame->ClientToScreen(&ptClient);
    const LONG yTabRow = ptClient.y - rcFrame.top + pBar->GetCaptionHeight();
    EXPECT_EQ(look.bFileInCaption, rcFile.top < yTabRow) << rcFile.top << " " << yTabRow;

    // The File menu with its two bottom buttons.
    CRect rcButton = pBar->GetFileButton()->CalcPaintRect();
    pBar->ClientToScreen(&rcButton);
    auto* pMenu = new CExtRibbonGalleryPopupMenuWnd(pBar->GetSafeHwnd(), pBar->GetFileButton());
    pMenu->m_sizeControl = CSize(200, 120);
    ASSERT_TRUE(pMenu->InitTopLevel(pBar->GetSafeHwnd()));
    ASSERT_TRUE(pMenu->InsertItemDirect(4201, -1, "New"));
    ASSERT_TRUE(pMenu->InsertItemDirect(4202, -1, "Open"));
    const DWORD dwFlags = 0x108900 | CExtPopupMenuWnd::TMF_RIBBON_APP_MENU |
                          CExtPopupMenuWnd::TMF_RIBBON_OPTIONS_BUTTON |
                          CExtPopupMenuWnd::TMF_RIBBON_EXIT_BUTTON;
    CRect rcExclude = rcButton;
    if (!pMenu->TrackAtPoint(dwFlags, rcButton.left, rcButton.bottom, &rcExclude, NULL, NULL, NULL, true)) {
      delete pMenu;
      FAIL() << "the File menu did not open";
    }
    ASSERT_TRUE(WaitFor([&] { return pMenu->IsAnimationFinished() && pMenu->IsWindowVisible(); }));
    CRect rcMenu;
    pMenu->GetWindowRect(&rcMenu);
    CRect rcAll = rcFrame;
    rcAll.UnionRect(&rcAll, &rcMenu);
    DibSurface menuShot(rcMenu.Width(), rcMenu.Height());
    // The Exit picture's red shows in the menu's bottom band.
    const auto redInBottomBand = [&] {
      testing_support::CaptureScreen(pMenu->m_hWnd, menuShot);
      for (int y = rcMenu.Height() * 2 / 3; y < rcMenu.Height(); ++y)
        for (int x = 0; x < rcMenu.Width(); ++x) {
          const COLORREF clr = menuShot.Pixel(x, y);
          if (GetRValue(clr) > 180 && GetRValue(clr) > GetBValue(clr) + 100 &&
              GetRValue(clr) > GetGValue(clr) + 100)
            return true;
        }
      return false;
    };
    EXPECT_TRUE(WaitFor(redInBottomBand));
    DibSurface both(rcAll.Width(), rcAll.Height());
    {
      HDC hScreen = ::GetDC(NULL);
      ::BitBlt(both.dc(), 0, 0, rcAll.Width(), rcAll.Height(), hScreen, rcAll.left, rcAll.top, SRCCOPY);
      ::ReleaseDC(NULL, hScreen);
    }
    both.SavePng(std::string("ribbon-bar-") + look.name + "-file-menu.png");
    const HWND hWndMenu = pMenu->m_hWnd;
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    // The menu (and a fade of it) has left the screen before the next picture.
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hWndMenu) || !::IsWindowVisible(hWndMenu); }));

    // Collapsed, with the first tab's page in a popup under the tab row.
    pBar->SetRibbonExpandedRecalc(false);
    ASSERT_FALSE(pBar->IsRibbonExpanded());
    CExtRibbonButtonTabPage* pTab = pBar->GetTabPageButtonAt(0);
    ASSERT_NE(nullptr, pTab);
    ASSERT_TRUE(pBar->ShowPageInPopup(pTab, false));
    CExtRibbonPopupMenuWnd* pPagePopup = pBar->m_pPagePopup;
    ASSERT_NE(nullptr, pPagePopup);
    ASSERT_TRUE(WaitFor([&] {
      return pPagePopup->GetSafeHwnd() != NULL && pPagePopup->IsAnimationFinished() &&
             pPagePopup->IsWindowVisible();
    }));
    CRect rcPopup;
    pPagePopup->GetWindowRect(&rcPopup);
    CRect rcTabs;
    pBar->GetClientRect(&rcTabs);
    pBar->ClientToScreen(&rcTabs);
    // The popup opens at the bottom of the tab row.
    EXPECT_EQ(rcTabs.top + pBar->GetCaptionHeight() + pBar->GetTabRowHeight(), rcPopup.top);
    CRect rcBoth = rcFrame;
    rcBoth.UnionRect(&rcBoth, &rcPopup);
    // Read once the popup's page shows (not one flat colour).
    DibSurface collapsed(rcBoth.Width(), rcBoth.Height());
    const auto popupPainted = [&] {
      HDC hScreen = ::GetDC(NULL);
      ::BitBlt(collapsed.dc(), 0, 0, rcBoth.Width(), rcBoth.Height(), hScreen, rcBoth.left, rcBoth.top,
               SRCCOPY);
      ::ReleaseDC(NULL, hScreen);
      std::set<COLORREF> set;
      for (LONG y = rcPopup.top; y < rcPopup.bottom; y += 2)
        for (LONG x = rcPopup.left; x < rcPopup.right; x += 2)
          set.insert(collapsed.Pixel(x - rcBoth.left, y - rcBoth.top));
      return set.size() > 3;
    };
    EXPECT_TRUE(WaitFor(popupPainted));
    collapsed.SavePng(std::string("ribbon-bar-") + look.name + "-collapsed-page-popup.png");
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    pFrame->DestroyWindow();
  }
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
}
