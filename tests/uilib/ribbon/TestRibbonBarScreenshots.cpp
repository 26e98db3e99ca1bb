// Screenshots of a frame with a ribbon bar: in the Office 2007 looks the
// skinned frame takes the ribbon into its caption, in two classic looks the
// frame keeps the platform's caption; each with the ribbon expanded, with
// its File menu open, whose bottom buttons show the library's pictures,
// with its gallery's popup open (Office 2007 looks, opened by a click on the
// gallery's menu button) and collapsed with a tab's page in a popup. The
// commands, the quick access commands and the File button carry pictures of
// colours of their own, found again in the pictures taken (the File picture
// where the look draws the round button).

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/CFrameWnd.h"
#include "tests/support/SceneLegibility.h"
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
#include "uilib/ribbon/CExtRibbonButtonGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace input = testing_support::input;
using testing_support::DibSurface;
using testing_support::WaitFor;

namespace {

// Unreadable pairs of this program's scenes still to mend.
const std::vector<std::string> kKnownUnreadableScenes = {
#include "SceneLegibilityKnown.inc"
};

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA GalleryItem;

// The id of the gallery on the first page.
const UINT kGalleryId = 4090;

// The colours of the pictures of the group commands, the quick access
// commands and the File button: none of them is a colour of a look.
const COLORREF kCommandColour = RGB(30, 160, 30);
const COLORREF kQuickColour = RGB(200, 40, 170);
const COLORREF kFileColour = RGB(0, 160, 170);

// A square picture of one colour with a dark edge.
void MakeEdgedIcon(CExtCmdIcon& icon, int nSize, COLORREF clr) {
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = nSize;
  bmi.bmiHeader.biHeight = -nSize;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  void* pBits = NULL;
  HBITMAP hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
  ASSERT_NE(nullptr, hBitmap);
  DWORD* pPixels = static_cast<DWORD*>(pBits);
  for (int y = 0; y < nSize; ++y)
    for (int x = 0; x < nSize; ++x) {
      const bool bEdge = x == 0 || y == 0 || x == nSize - 1 || y == nSize - 1;
      const COLORREF c = bEdge ? RGB(40, 40, 40) : clr;
      pPixels[y * nSize + x] = 0xFF000000 | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
  ASSERT_TRUE(icon.AssignFromBitmapHandle(hBitmap, COLORREF(-1), NULL, false));
}

// A command with its small and large pictures.
CExtRibbonNode* NewCommand(UINT nId, const char* pszText, COLORREF clr) {
  auto* pNode = new CExtRibbonNode(nId, 0, NULL, 0, pszText);
  MakeEdgedIcon(pNode->m_iconSmall, 16, clr);
  MakeEdgedIcon(pNode->m_iconLarge, 32, clr);
  return pNode;
}

// A tree of three tab pages (the first selected, with three groups and, on
// the first page, a group holding a gallery 120 pixels wide), three quick
// access commands and a File node.
std::unique_ptr<CExtRibbonNode> BuildRibbon() {
  std::unique_ptr<CExtRibbonNode> pRoot(new CExtRibbonNode);
  auto* pFile = new CExtRibbonNodeFile(4000);
  pRoot->InsertChild(NULL, pFile);
  pFile->InsertChild(NULL, new CExtRibbonNode(4201, 0, NULL, 0, "New"));
  pFile->InsertChild(NULL, new CExtRibbonNode(4202, 0, NULL, 0, "Open"));
  auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
  pRoot->InsertChild(NULL, pQatb);
  for (UINT n = 0; n < 3; ++n) pQatb->InsertChild(NULL, NewCommand(4010 + n, "Quick", kQuickColour));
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
        pGroup->InsertChild(NULL, NewCommand(++nId, command, kCommandColour));
    }
    if (pTabs->GetChildCount() > 1) continue;
    auto* pStyles = new CExtRibbonNodeGroup(++nId, 0, NULL, 0, "Styles");
    pTab->InsertChild(NULL, pStyles);
    auto* pGallery = new CExtRibbonNodeGallery(kGalleryId, 0, NULL, 0, "Quick Styles");
    CExtRibbonNode::CLayoutRules arrRules;
    arrRules.Add(DWORD(120) << 5);  // 120 pixels wide at every level
    pGallery->SetLayoutRules(arrRules);
    // The size follows the rules once the level changes, as in a layout pass.
    pGallery->SetVisualLevel(0);
    pGallery->SetVisualLevel(10);
    pStyles->InsertChild(NULL, pGallery);
  }
  pTabs->SetSelectedPageIndex(0);
  return pRoot;
}

// The File menu's two commands have a handler that keeps them enabled.
class FileMenuFrame : public CExtNCW<CFrameWnd> {
 public:
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if ((nID == 4201 || nID == 4202) && nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != NULL) {
      static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
      return TRUE;
    }
    return CExtNCW<CFrameWnd>::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
};

// Fills every gallery, in place and in its popup, with two groups of
// twenty items.
class GalleryBar : public CExtRibbonBar {
 public:
  void OnInitGalleryContent(CExtRibbonGalleryWnd& wndGallery, CExtRibbonGalleryPopupMenuWnd*,
                            CExtRibbonButtonGallery*) override {
    CExtCmdIcon icon;
    icon.CreateCheckMarkIcon(g_PaintManagerHolder.GetManager());
    for (int g = 0; g < 2; ++g) {
      GalleryItem* pGroup = wndGallery.InsertItem(NULL, ("Styles " + std::to_string(g + 1)).c_str());
      for (int i = 0; i < 20; ++i)
        wndGallery.InsertItem(pGroup, ("Style " + std::to_string(i + 1)).c_str(), &icon);
    }
    wndGallery.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_EXPAND, true, false);
  }
};

// The gallery button of the bar; null without one.
CExtRibbonButtonGallery* FindGalleryButton(CExtRibbonBar& bar) {
  for (int i = 0; i < bar.CountButtons(); ++i) {
    CExtBarButton* pTBB = bar.ButtonAt(i);
    if (pTBB != NULL && pTBB->CommandId() == kGalleryId &&
        pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGallery)))
      return static_cast<CExtRibbonButtonGallery*>(pTBB);
  }
  return NULL;
}

// The places on the screen of the in-place gallery's disabled scroll
// buttons (at its top, up is), for the legibility check to leave out.
std::vector<RECT> DisabledGalleryButtons(CExtRibbonBar& bar) {
  std::vector<RECT> places;
  CExtRibbonButtonGallery* pGallery = FindGalleryButton(bar);
  CExtRibbonGalleryWnd* pWnd = pGallery != NULL ? pGallery->GetGalleryWnd() : NULL;
  if (pWnd == NULL || pWnd->m_wndInplaceScrollBar.GetSafeHwnd() == NULL ||
      !pWnd->m_wndInplaceScrollBar.IsWindowVisible())
    return places;
  CExtRibbonGalleryInplaceScrollBar& scroller = pWnd->m_wndInplaceScrollBar;
  for (INT i = 0; i < CExtRibbonGalleryInplaceScrollBar::BUTTON_COUNT; ++i) {
    if (scroller.m_arrButtonStates[i] != CExtRibbonGalleryInplaceScrollBar::STATE_DISABLED) continue;
    CRect rc = scroller.GetButtonRect(i);
    scroller.ClientToScreen(&rc);
    places.push_back(rc);
  }
  return places;
}

// The topmost tracked menu when it is a gallery popup; else null.
CExtRibbonGalleryPopupMenuWnd* TrackedGalleryPopup() {
  CExtPopupMenuWnd* pTop =
      CExtPopupMenuWnd::IsMenuTracking() ? CExtPopupMenuWnd::g_TrackingState.GetTopMenu() : NULL;
  return pTop != NULL && pTop->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryPopupMenuWnd))
             ? static_cast<CExtRibbonGalleryPopupMenuWnd*>(pTop)
             : NULL;
}

// The pixels of the rectangle (in the surface) that show the colour, give
// or take a little for the looks that blend their pictures.
int CountColour(const DibSurface& surface, const CRect& rc, COLORREF clr) {
  int n = 0;
  for (LONG y = std::max<LONG>(rc.top, 0); y < std::min<LONG>(rc.bottom, surface.height()); ++y)
    for (LONG x = std::max<LONG>(rc.left, 0); x < std::min<LONG>(rc.right, surface.width()); ++x) {
      const COLORREF c = surface.Pixel(x, y);
      if (std::abs(GetRValue(c) - GetRValue(clr)) <= 12 && std::abs(GetGValue(c) - GetGValue(clr)) <= 12 &&
          std::abs(GetBValue(c) - GetBValue(clr)) <= 12)
        ++n;
    }
  return n;
}

// The screen from the rectangle into a new surface of its size.
void CopyScreen(const CRect& rc, DibSurface& surface) {
  testing_support::FlushToScreen();
  HDC hScreen = ::GetDC(NULL);
  ::BitBlt(surface.dc(), 0, 0, rc.Width(), rc.Height(), hScreen, rc.left, rc.top, SRCCOPY);
  ::ReleaseDC(NULL, hScreen);
}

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
    auto* pFrame = new FileMenuFrame;
    ASSERT_TRUE(pFrame->Create(NULL, "Document - Ribbon frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                               CRect(40, 40, 680, 360)));
    pFrame->m_bAutoMenuEnable = FALSE;
    pFrame->SetForegroundWindow();
    auto* pBar = new GalleryBar;
    pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pBar->Create("ribbon", pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    std::unique_ptr<CExtRibbonNode> pRoot = BuildRibbon();
    ASSERT_TRUE(pBar->SetButtonsFromNode(pRoot.get()));
    // The bar makes its one File button from the File node; the program
    // gives it its picture.
    ASSERT_NE(nullptr, pBar->GetFileButton());
    MakeEdgedIcon(pBar->GetFileButton()->m_iconFile, 24, kFileColour);
    int nFileButtons = 0;
    for (int i = 0; i < pBar->CountButtons(); ++i)
      if (pBar->ButtonAt(i)->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonFile))) ++nFileButtons;
    EXPECT_EQ(1, nFileButtons);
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
    testing_support::ExpectReadableScene(pFrame->m_hWnd, std::string("ribbon-bar-") + look.name,
                                         kKnownUnreadableScenes, DisabledGalleryButtons(*pBar));
    EXPECT_TRUE(bShown);
    // The File button reaches up into the caption band where the look
    // lays it out there; otherwise it stays in the tab row below it.
    CPoint ptClient(0, 0);
    pFrame->ClientToScreen(&ptClient);
    const LONG yTabRow = ptClient.y - rcFrame.top + pBar->GetCaptionHeight();
    EXPECT_EQ(look.bFileInCaption, rcFile.top < yTabRow) << rcFile.top << " " << yTabRow;
    // Every command shows its picture: the group commands and the quick
    // access commands (the expand button has none).
    const auto inShot = [&](CExtBarButton* pTBB) {
      CRect rc = pTBB->CalcPaintRect();
      pBar->ClientToScreen(&rc);
      rc.OffsetRect(-rcFrame.TopLeft());
      return rc;
    };
    // A picture at least half shown: a 16-pixel picture's inside is 14 x 14.
    const int kShown = 14 * 14 / 2;
    int nCommands = 0;
    for (int i = 0; i < pBar->GetGroupButtonCount(); ++i) {
      CExtRibbonButtonGroup* pGroup = pBar->GetGroupButtonAt(i);
      for (int k = 0; k < pGroup->GetChildCount(); ++k) {
        CExtBarButton* pTBB = pGroup->GetChild(k);
        if (pTBB->CommandId() == kGalleryId || !pTBB->IsShownItem()) continue;
        ++nCommands;
        EXPECT_LE(kShown, CountColour(shot, inShot(pTBB), kCommandColour)) << "group " << i << " command " << k;
      }
    }
    EXPECT_EQ(9, nCommands);
    int nQuick = 0;
    for (int i = 0; i < pBar->GetQatbButtonCount(); ++i) {
      CExtBarButton* pTBB = pBar->GetQatbButtonAt(i);
      if (pTBB == pBar->GetQatbExpandButton()) {
        EXPECT_EQ(0, CountColour(shot, inShot(pTBB), kQuickColour));
        continue;
      }
      ++nQuick;
      EXPECT_LE(kShown, CountColour(shot, inShot(pTBB), kQuickColour)) << "quick access command " << i;
    }
    EXPECT_EQ(3, nQuick);
    // The round File button of releases 2 and 3 shows the picture; the
    // other looks draw the button with its text.
    EXPECT_EQ(look.bFileInCaption, CountColour(shot, rcFile, kFileColour) >= kShown) << "the File button";
    // The Office 2007 skins carry each group's caption band at the group's
    // bottom: the caption is laid out and drawn there, in every release.
    if (look.bInCaption) {
      for (int i = 0; i < pBar->GetGroupButtonCount(); ++i) {
        CExtRibbonButtonGroup* pGroup = pBar->GetGroupButtonAt(i);
        if (pGroup == NULL || pGroup->GetParentButton() != NULL) continue;
        const CRect rcGroup = pGroup->CalcPaintRect(), rcCaption = pGroup->GetCaptionRect();
        if (rcCaption.IsRectEmpty()) continue;
        EXPECT_GT(rcCaption.top, rcGroup.CenterPoint().y) << "group " << i;
      }
    }

    // The File menu with its two bottom buttons, opened as a person opens
    // it: a click on the File button.
    CRect rcButton = pBar->GetFileButton()->CalcPaintRect();
    pBar->ClientToScreen(&rcButton);
    input::Click(rcButton.CenterPoint());
    CExtRibbonGalleryPopupMenuWnd* pMenu = NULL;
    ASSERT_TRUE(WaitFor([&] {
      pMenu = TrackedGalleryPopup();
      return pMenu != NULL && pMenu->IsWindowVisible() && pMenu->IsAnimationFinished();
    })) << "the File menu did not open";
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
    CopyScreen(rcAll, both);
    // The menu's top edge runs through no tab label: a label lies wholly
    // under the menu (where the menu opens above the tab row, as the
    // integrated looks raise it), wholly above it, or beside it, where it
    // shows as in the picture of the expanded bar.
    for (int i = 0; i < pBar->GetTabPageButtonCount(); ++i) {
      CRect rcTab = pBar->GetTabPageButtonAt(i)->CalcPaintRect();
      pBar->ClientToScreen(&rcTab);
      CRect rcCommon;
      if (!rcCommon.IntersectRect(&rcTab, &rcMenu)) {
        int nChanged = 0;
        for (LONG y = rcTab.top; y < rcTab.bottom; ++y)
          for (LONG x = rcTab.left; x < rcTab.right; ++x)
            if (both.Pixel(x - rcAll.left, y - rcAll.top) != shot.Pixel(x - rcFrame.left, y - rcFrame.top))
              ++nChanged;
        EXPECT_EQ(0, nChanged) << "tab " << i << " beside the menu";
        continue;
      }
      // The tab's label band: its edge rows run into the page below.
      const LONG yLabelTop = rcTab.top + 4, yLabelBottom = rcTab.bottom - 4;
      EXPECT_TRUE(rcMenu.top <= yLabelTop || rcMenu.top >= yLabelBottom)
          << "tab " << i << " (" << yLabelTop << " to " << yLabelBottom << ") is cut by the menu's edge at "
          << rcMenu.top;
    }
    both.SavePng(std::string("ribbon-bar-") + look.name + "-file-menu.png");
    testing_support::ExpectReadableScene(pMenu->m_hWnd, std::string("ribbon-file-menu-") + look.name,
                                         kKnownUnreadableScenes);
    const HWND hWndMenu = pMenu->m_hWnd;
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    // The menu (and a fade of it) has left the screen before the next picture.
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hWndMenu) || !::IsWindowVisible(hWndMenu); }));

    // The gallery's popup, opened by a click on the menu button of the
    // gallery in the ribbon.
    if (look.bInCaption) {
      CExtRibbonButtonGallery* pGalleryButton = FindGalleryButton(*pBar);
      ASSERT_NE(nullptr, pGalleryButton);
      CExtRibbonGalleryWnd& gallery = *pGalleryButton->GetGalleryWnd();
      ASSERT_TRUE(WaitFor([&] { return gallery.GetSafeHwnd() != NULL && gallery.IsWindowVisible(); }));
      CExtRibbonGalleryInplaceScrollBar& scrollBar = gallery.m_wndInplaceScrollBar;
      CPoint ptMenu = scrollBar.GetButtonRect(CExtRibbonGalleryInplaceScrollBar::BUTTON_MENU).CenterPoint();
      scrollBar.ClientToScreen(&ptMenu);
      input::Click(ptMenu);
      ASSERT_TRUE(WaitFor([&] {
        CExtRibbonGalleryPopupMenuWnd* p = TrackedGalleryPopup();
        return p != NULL && p->IsWindowVisible() && p->IsAnimationFinished();
      }));
      CExtRibbonGalleryPopupMenuWnd* pGalleryPopup = TrackedGalleryPopup();
      EXPECT_TRUE(pGalleryButton->IsPopupOpen());
      CRect rcGalleryPopup;
      pGalleryPopup->GetWindowRect(&rcGalleryPopup);
      CRect rcInPlace;
      gallery.GetWindowRect(&rcInPlace);
      // The popup opens over the gallery in the ribbon.
      EXPECT_TRUE(rcGalleryPopup.PtInRect(rcInPlace.TopLeft() + CSize(1, 1)));
      CRect rcPopupGallery;
      pGalleryPopup->m_wndGallery.GetWindowRect(&rcPopupGallery);
      CRect rcWithGallery = rcFrame;
      rcWithGallery.UnionRect(&rcWithGallery, &rcGalleryPopup);
      DibSurface galleryShot(rcWithGallery.Width(), rcWithGallery.Height());
      // Read once the popup's gallery shows its items (not one flat colour).
      const auto galleryPainted = [&] {
        CopyScreen(rcWithGallery, galleryShot);
        std::set<COLORREF> set;
        for (LONG y = rcPopupGallery.top; y < rcPopupGallery.bottom; ++y)
          for (LONG x = rcPopupGallery.left; x < rcPopupGallery.right; ++x)
            set.insert(galleryShot.Pixel(x - rcWithGallery.left, y - rcWithGallery.top));
        return set.size() > 3;
      };
      EXPECT_TRUE(WaitFor(galleryPainted));
      galleryShot.SavePng(std::string("ribbon-bar-") + look.name + "-gallery-popup.png");
      const HWND hWndGalleryPopup = pGalleryPopup->m_hWnd;
      CExtPopupMenuWnd::CancelMenuTracking();
      ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
      ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hWndGalleryPopup) || !::IsWindowVisible(hWndGalleryPopup); }));
      EXPECT_TRUE(WaitFor([&] { return !pGalleryButton->IsPopupOpen(); }));
    }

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
      testing_support::FlushToScreen();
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
