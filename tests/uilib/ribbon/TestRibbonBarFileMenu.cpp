// The ribbon bar's File button and its application menu: in the Office
// 2007 looks whose File button reaches over the menu, the round File button
// paints itself over the top edge of the menu it opened; the menu's Options
// and Exit buttons, clicked for real, reach the File button first and then
// the bar.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/ribbon/CloseCountingFrame.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace input = testing_support::input;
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

namespace {

typedef CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY FileQuery;
typedef CExtPopupMenuWnd::RIBBON_FILE_BUTTON_INVOCATION FileInvocation;

// A File button that takes the bottom button of the given code over.
class TakingFileButton : public CExtRibbonButtonFile {
 public:
  explicit TakingFileButton(CExtToolControlBar* pBar) : CExtRibbonButtonFile(pBar) {}
  UINT m_nTakes = 0;
  std::vector<UINT> m_seen;
  bool OnFileMenuCommand(FileInvocation* pInvocation) override {
    m_seen.push_back(pInvocation->m_nButton);
    return pInvocation->m_nButton == m_nTakes;
  }
};

// A bar whose File button is a TakingFileButton and whose options dialog
// only records the page asked for.
class FileMenuBar : public CExtRibbonBar {
 public:
  std::vector<UINT> m_optionsPages;
  TakingFileButton* File() const { return static_cast<TakingFileButton*>(GetFileButton()); }
  bool CreateFileButton() override {
    m_pFileButton = NULL;
    auto* pButton = new TakingFileButton(this);
    if (!InsertButtonObject(0, pButton, false)) {
      delete pButton;
      return false;
    }
    m_pFileButton = pButton;
    return true;
  }
  std::vector<UINT> m_prepared;
  void ShowOptionsDialog(UINT nPageId) override { m_optionsPages.push_back(nPageId); }
  void PrepareFileMenuItem(FileQuery& query, CExtCmdIcon& icon, CString& sText) override {
    m_prepared.push_back(query.m_nButton);
    CExtRibbonBar::PrepareFileMenuItem(query, icon, sText);
  }
};

}  // namespace

TEST(RibbonBarFileMenu, OptionsAndExitClickedInTheFileMenuGoToTheFileButtonFirstThenToTheBar) {
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  auto* pFrame = new CloseCountingFrame;
  ASSERT_TRUE(pFrame->Create(NULL, "ribbon frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 660, 460)));
  pFrame->m_bAutoMenuEnable = FALSE;
  auto* pBar = new FileMenuBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("ribbon", pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
  CExtRibbonNode root;
  root.InsertChild(NULL, new CExtRibbonNodeFile(0));
  auto* pFileNode = static_cast<CExtRibbonNode*>(root.GetChildAt(0));
  pFileNode->InsertChild(NULL, new CExtRibbonNode(3101, 0, NULL, 0, "New"));
  auto* pTabs = new CExtRibbonNodeTabPageCollection;
  root.InsertChild(NULL, pTabs);
  auto* pPage = new CExtRibbonNodeTabPage(0, 0, NULL, 0, "Home");
  auto* pGroup = new CExtRibbonNodeGroup(3110, 0, NULL, 0, "Clipboard");
  pGroup->InsertChild(NULL, new CExtRibbonNode(3111, 0, NULL, 0, "Paste"));
  pPage->InsertChild(NULL, pGroup);
  pTabs->InsertChild(NULL, pPage);
  pTabs->SetSelectedPageIndex(0);
  ASSERT_TRUE(pBar->SetButtonsFromNode(&root));
  pFrame->RecalcLayout();
  pBar->PlaceButtons();
  pBar->UpdateWindow();
  ASSERT_NE(nullptr, pBar->File());
  ASSERT_TRUE(WaitFor([&] {
    ::SetForegroundWindow(pFrame->m_hWnd);
    return ::GetForegroundWindow() == pFrame->m_hWnd;
  }));

  struct Row {
    const char* name;
    UINT nButton;
    UINT nFileButtonTakes;
    size_t nOptions;
    int nCloses;
  };
  const Row kRows[] = {
      {"Options, left to the bar", FileQuery::BUTTON_OPTIONS, 0, 1, 0},
      {"Exit, left to the bar", FileQuery::BUTTON_EXIT, 0, 0, 1},
      {"Options, taken by the File button", FileQuery::BUTTON_OPTIONS, FileQuery::BUTTON_OPTIONS, 0, 0},
      {"Exit, taken by the File button", FileQuery::BUTTON_EXIT, FileQuery::BUTTON_EXIT, 0, 0},
      {"Exit, the File button takes Options only", FileQuery::BUTTON_EXIT, FileQuery::BUTTON_OPTIONS, 0, 1},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    TakingFileButton* pFile = pBar->File();
    pFile->m_nTakes = row.nFileButtonTakes;
    pFile->m_seen.clear();
    pBar->m_optionsPages.clear();
    pFrame->m_nCloseRequests = 0;
    pBar->m_prepared.clear();

    CPoint ptFile = pFile->CalcPaintRect().CenterPoint();
    pBar->ClientToScreen(&ptFile);
    input::Click(ptFile);
    CExtPopupMenuWnd* pMenu = NULL;
    ASSERT_TRUE(WaitFor([&] {
      pMenu = CExtPopupMenuWnd::GetTrackedMenu();
      return pMenu != NULL && pMenu->IsWindowVisible() && pMenu->IsAnimationFinished();
    }));
    ASSERT_NE(0u, pMenu->GetTrackFlags() & row.nButton) << "the menu shows no such button";
    // The bar measured and painted the button.
    EXPECT_NE(pBar->m_prepared.end(), std::find(pBar->m_prepared.begin(), pBar->m_prepared.end(), row.nButton));
    CRect rcButton;
    pMenu->GetItemRect(row.nButton == FileQuery::BUTTON_OPTIONS ? CExtPopupMenuWnd::AREA_RIBBON_OPTIONS
                                                                 : CExtPopupMenuWnd::AREA_RIBBON_EXIT,
                       rcButton);
    ASSERT_FALSE(rcButton.IsRectEmpty());
    CPoint ptButton = rcButton.CenterPoint();
    pMenu->ClientToScreen(&ptButton);
    input::Click(ptButton);

    // The menu closes and the button runs once, at the first taker.
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    ASSERT_TRUE(WaitFor([&] { return !pFile->m_seen.empty(); }));
    EXPECT_EQ(std::vector<UINT>{row.nButton}, pFile->m_seen);
    EXPECT_EQ(row.nOptions, pBar->m_optionsPages.size());
    EXPECT_EQ(row.nCloses, pFrame->m_nCloseRequests);
    EXPECT_TRUE(::IsWindow(pFrame->m_hWnd));
  }
  pFrame->DestroyWindow();
}
