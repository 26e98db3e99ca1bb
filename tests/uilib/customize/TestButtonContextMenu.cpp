// The button context menu of customize mode, driven with real input: a
// right click on a tool bar button opens it, clicks and keys choose in it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/ResourceIds.h"
#include "tests/classlib/Watchdog.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtIconEditDlg.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtCmdProfile.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/toolbars/CExtBarButton.h"

namespace {

using customize_fixtures::CustomizeWorld;
using customize_fixtures::IsShown;
using customize_fixtures::StepRunner;
using Node = CExtCustomizeCmdTreeNode;
using Site = CExtCustomizeSite;
using Step = customize_fixtures::StepRunner::Step;
namespace raw = customize_fixtures::raw;

// A frame that counts its layout passes.
class CountingFrame : public CFrameWnd {
 public:
  void RecalcLayout(BOOL bNotify = TRUE) override {
    ++m_nLayouts;
    CFrameWnd::RecalcLayout(bNotify);
  }
  int m_nLayouts = 0;
};

CExtPopupMenuWnd* ShownMenu() {
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  return pMenu != nullptr && IsShown(pMenu->GetSafeHwnd()) && pMenu->IsAnimationFinished()
             ? pMenu
             : nullptr;
}

// The screen centre of an item of a shown popup.
POINT ItemCenter(CExtPopupMenuWnd* pMenu, INT nIndex) {
  RECT rc = {};
  if (pMenu->IsRowLayout())
    pMenu->GetItemRectInRows(nIndex, rc);
  else
    pMenu->GetItemRect(nIndex, rc);
  POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  ::ClientToScreen(pMenu->GetSafeHwnd(), &pt);
  return pt;
}

INT FindByText(CExtPopupMenuWnd* pMenu, const char* pszText) {
  return pMenu->FindItemByText(pszText);
}

// The stock images as the site hands them out, with the cut of one.
struct Palette {
  UINT nFirstID = 0;
  CExtBitmap bmp;
  CSize sizeCount, sizeCell;
  COLORREF clrTransparent = 0;
  explicit Palette(Site* pSite) {
    pSite->GetButtonImagePalette(nullptr, nullptr, nullptr, nullptr, nFirstID, bmp, sizeCount,
                                 sizeCell, clrTransparent);
  }
  CRect Cell(int nImage) const {
    return CRect(nImage * sizeCell.cx, 0, (nImage + 1) * sizeCell.cx, sizeCell.cy);
  }
};

// The pixels of an icon as straight RGBA words (a clear pixel is 0).
std::vector<uint32_t> Pixels(const CExtCmdIcon& icon) {
  std::vector<uint32_t> pixels;
  CExtBitmap image;
  image.AssignFrom(icon.m_imageNormal);
  if (image.IsEmpty() || !image.Make32BitsPerPixel()) return pixels;
  const CSize size = image.GetSize();
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      RGBQUAD px = {};
      image.GetPixelColor(x, y, px);
      pixels.push_back(px.rgbReserved == 0 ? 0u
                                           : (uint32_t(px.rgbReserved) << 24) |
                                                 RGB(px.rgbRed, px.rgbGreen, px.rgbBlue));
    }
  }
  return pixels;
}

// The pixels of a cell of the stock strip, encoded as Pixels does.
std::vector<uint32_t> CellPixels(const CExtBitmap& bmp, const CRect& rc) {
  std::vector<uint32_t> pixels;
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) {
      RGBQUAD px = {};
      if (!bmp.GetPixelColor(x, y, px)) return {};
      pixels.push_back(px.rgbReserved == 0 ? 0u
                                           : (uint32_t(px.rgbReserved) << 24) |
                                                 RGB(px.rgbRed, px.rgbGreen, px.rgbBlue));
    }
  }
  return pixels;
}

// Puts a packed DIB of the bytes on the clipboard.
bool PutDibOnClipboard(const std::vector<BYTE>& bytes) {
  HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (hData == NULL) return false;
  memcpy(::GlobalLock(hData), bytes.data(), bytes.size());
  ::GlobalUnlock(hData);
  if (!::OpenClipboard(NULL)) {
    ::GlobalFree(hData);
    return false;
  }
  ::EmptyClipboard();
  const bool bSet = ::SetClipboardData(CF_DIB, hData) != NULL;
  ::CloseClipboard();
  if (!bSet) ::GlobalFree(hData);
  return bSet;
}

bool EmptyTheClipboard() {
  if (!::OpenClipboard(NULL)) return false;
  ::EmptyClipboard();
  ::CloseClipboard();
  return true;
}

// A packed 24-bit DIB of the size, all of one colour, with the header
// fields the case breaks.
std::vector<BYTE> MakeDib(int nWidth, int nHeight, COLORREF clr,
                          const std::function<void(BITMAPINFOHEADER&, size_t&)>& damage = nullptr) {
  const size_t nStride = (size_t(nWidth) * 3 + 3) & ~size_t(3);
  size_t nSize = sizeof(BITMAPINFOHEADER) + nStride * size_t(nHeight);
  BITMAPINFOHEADER bih = {};
  bih.biSize = sizeof(bih);
  bih.biWidth = nWidth;
  bih.biHeight = nHeight;
  bih.biPlanes = 1;
  bih.biBitCount = 24;
  bih.biCompression = BI_RGB;
  if (damage) damage(bih, nSize);
  std::vector<BYTE> bytes(std::max(nSize, sizeof(bih)), 0);
  memcpy(bytes.data(), &bih, sizeof(bih));
  for (size_t i = sizeof(bih); i + 2 < bytes.size(); i += 3) {
    bytes[i] = GetBValue(clr);
    bytes[i + 1] = GetGValue(clr);
    bytes[i + 2] = GetRValue(clr);
  }
  bytes.resize(nSize);
  return bytes;
}

// The world of these tests: the bar A | B with stock images as the two
// commands' icons (A the image of index 3, B of index 10), in a frame that
// counts its layouts.
class ButtonContextMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CountingFrame;
    m_pWorld.reset(new CustomizeWorld(Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE,
                                      nullptr, m_pFrame));
    ASSERT_TRUE(m_pWorld->m_bOk);
    Palette palette(TheSite());
    ASSERT_FALSE(palette.bmp.IsEmpty());
    const char* kProfile = m_pWorld->m_strProfile.c_str();
    const CRect rcA = palette.Cell(3), rcB = palette.Cell(10);
    ASSERT_TRUE(g_CmdManager->AssignCommandIconFromBitmap(kProfile, CustomizeWorld::kA,
                                                          palette.bmp, palette.clrTransparent, &rcA));
    ASSERT_TRUE(g_CmdManager->AssignCommandIconFromBitmap(kProfile, CustomizeWorld::kB,
                                                          palette.bmp, palette.clrTransparent, &rcB));
    m_pFrame->RecalcLayout();
    ::SetForegroundWindow(m_pFrame->m_hWnd);
  }
  void TearDown() override { m_pWorld.reset(); }

  Site* TheSite() const { return m_pWorld->m_pSite; }
  // The button of the command, and the node it shows.
  CExtBarButton* Button(UINT nCmdID) const {
    for (int i = 0; i < m_pWorld->m_pBar->CountButtons(); ++i)
      if (m_pWorld->m_pBar->ButtonAt(i)->CommandId() == nCmdID) return m_pWorld->m_pBar->ButtonAt(i);
    return nullptr;
  }
  Node* NodeOf(UINT nCmdID) const {
    CExtBarButton* pButton = Button(nCmdID);
    return pButton != nullptr ? pButton->CommandNode(false) : nullptr;
  }
  CExtCmdItem* CmdItem(UINT nCmdID) const {
    return g_CmdManager->FindCommand(m_pWorld->m_strProfile.c_str(), nCmdID);
  }
  POINT ButtonCenter(UINT nCmdID) const {
    CRect rc = Button(nCmdID)->CalcPaintRect();
    POINT pt = rc.CenterPoint();
    ::ClientToScreen(m_pWorld->m_pBar->m_hWnd, &pt);
    return pt;
  }

  // The steps that open the menu of the command's button with a right
  // click, let the caller act in the shown menu, and wait until it closed.
  void AddMenuRun(std::vector<Step>& steps, UINT nCmdID,
                  std::function<void(CExtPopupMenuWnd*)> act) {
    steps.push_back({"nothing tracked before the click",
                     [] { return !CExtPopupMenuWnd::IsMenuTracking(); },
                     [this, nCmdID] { raw::Click(ButtonCenter(nCmdID), true); }});
    steps.push_back({"the context menu shows", [] { return ShownMenu() != nullptr; },
                     [act] { act(ShownMenu()); }});
    // The menu's loop may still dispatch the timer once tracking ended: the
    // chosen command is done when the site lets go of the button's node.
    steps.push_back({"the context menu closed and its command done",
                     [this] {
                       return !CExtPopupMenuWnd::IsMenuTracking() &&
                              TheSite()->GetExclusiveContext() == nullptr;
                     },
                     nullptr});
  }
  // Clicks the item with the command in the shown menu.
  static std::function<void(CExtPopupMenuWnd*)> Choose(UINT nCmdID) {
    return [nCmdID](CExtPopupMenuWnd* pMenu) {
      const INT nIndex = pMenu->FindItemByCmdID(nCmdID);
      EXPECT_GE(nIndex, 0) << nCmdID;
      if (nIndex < 0) {
        raw::Tap(VK_ESCAPE);
        return;
      }
      raw::Click(ItemCenter(pMenu, nIndex));
    };
  }
  // Runs customize mode through the steps; the form is hidden first, so
  // that the menus open over the bar only.
  void Run(std::vector<Step> steps) {
    steps.insert(steps.begin(), Step{"the form opens", [this] { return IsShown(m_pWorld->FormHwnd()); },
                                     [this] {
                                       ::ShowWindow(m_pWorld->FormHwnd(), SW_HIDE);
                                       ::SetForegroundWindow(m_pFrame->m_hWnd);
                                     }});
    steps.push_back({"customize mode ends", nullptr, [this] { TheSite()->EndCustomize(); }});
    // A step that does not come ends the menu under test, then the mode.
    StepRunner runner(std::move(steps), [this] {
      CExtPopupMenuWnd::CancelMenuTracking();
      TheSite()->EndCustomize();
    });
    const Watchdog watchdog("customize mode does not end", 600);
    TheSite()->DoCustomize(false);
    EXPECT_EQ("", runner.Stuck());
  }

  CountingFrame* m_pFrame = nullptr;
  std::unique_ptr<CustomizeWorld> m_pWorld;
};

TEST_F(ButtonContextMenuTest, TheStyleAlreadySetChangesNothingAndLaysNothingOut) {
  const struct {
    DWORD dwBefore;
    UINT nCmdID;
    DWORD dwAfter;
    bool bLayout;
  } cases[] = {
      {0, ID_EXT_BTN_STYLE_DEFAULT, 0, false},
      {2, ID_EXT_BTN_STYLE_TEXT_ONLY_ALWAYS, 2, false},
      {1, ID_EXT_BTN_STYLE_TEXT_ONLY_IN_MENUS, 1, false},
      {3, ID_EXT_BTN_STYLE_IMAGE_AND_TEXT, 3, false},
      {0, ID_EXT_BTN_STYLE_IMAGE_AND_TEXT, 3, true},
      {3, ID_EXT_BTN_STYLE_TEXT_ONLY_ALWAYS, 2, true},
      {2, ID_EXT_BTN_STYLE_DEFAULT, 0, true},
  };
  Node* pNode = NodeOf(CustomizeWorld::kA);
  ASSERT_NE(nullptr, pNode);
  std::vector<Step> steps;
  int nLayoutsBefore = 0;
  for (const auto& c : cases) {
    const auto* pc = &c;
    steps.push_back({"set the style", nullptr, [pc, pNode] {
                       pNode->ModifyFlags(pc->dwBefore,
                                          Node::FLAG_DISPLAY_STYLE_MASK & ~pc->dwBefore);
                     }});
    AddMenuRun(steps, CustomizeWorld::kA, [this, pc, &nLayoutsBefore](CExtPopupMenuWnd* pMenu) {
      // The item of the current style is the chosen radio item.
      const UINT kCurrent[] = {ID_EXT_BTN_STYLE_DEFAULT, ID_EXT_BTN_STYLE_TEXT_ONLY_IN_MENUS,
                               ID_EXT_BTN_STYLE_TEXT_ONLY_ALWAYS,
                               ID_EXT_BTN_STYLE_IMAGE_AND_TEXT};
      for (UINT nID : kCurrent) {
        const INT nIndex = pMenu->FindItemByCmdID(nID);
        ASSERT_GE(nIndex, 0);
        const CExtPopupMenuWnd::MENUITEMDATA& mi = pMenu->GetItemAt(nIndex);
        EXPECT_EQ(nID == kCurrent[pc->dwBefore], mi.IsRadio()) << nID;
      }
      nLayoutsBefore = m_pFrame->m_nLayouts;
      Choose(pc->nCmdID)(pMenu);
    });
    steps.push_back({"check the style", nullptr, [this, pc, pNode, &nLayoutsBefore] {
                       SCOPED_TRACE(::testing::Message() << "style " << pc->dwBefore << " then "
                                                         << pc->nCmdID);
                       EXPECT_EQ(pc->dwAfter, pNode->GetFlags() & Node::FLAG_DISPLAY_STYLE_MASK);
                       EXPECT_EQ(pc->bLayout, m_pFrame->m_nLayouts > nLayoutsBefore);
                     }});
  }
  Run(std::move(steps));
}

TEST_F(ButtonContextMenuTest, ANodeWithoutAToolbarImageGetsItsImageAndStyleItemsDisabled) {
  // Without a toolbar image: the command's icon goes, and the node has none.
  const UINT kImageItems[] = {ID_EXT_BTN_COPY_IMAGE, ID_EXT_BTN_PASTE_IMAGE,
                              ID_EXT_BTN_EDIT_IMAGE, ID_EXT_BTN_CHANGE_IMAGE,
                              ID_EXT_BTN_RESET_IMAGE};
  const UINT kStyleItems[] = {ID_EXT_BTN_STYLE_DEFAULT, ID_EXT_BTN_STYLE_TEXT_ONLY_ALWAYS,
                              ID_EXT_BTN_STYLE_TEXT_ONLY_IN_MENUS,
                              ID_EXT_BTN_STYLE_IMAGE_AND_TEXT};
  ASSERT_TRUE(g_CmdManager->AssignCommandIconFromBitmap(m_pWorld->m_strProfile.c_str(),
                                                        CustomizeWorld::kB, CExtBitmap(), 0));
  ASSERT_FALSE(NodeOf(CustomizeWorld::kB)->HasToolbarImage(CmdItem(CustomizeWorld::kB)));
  // Text only: no image on the bar, but one to come back to.
  NodeOf(CustomizeWorld::kA)->ModifyFlags(2, Node::FLAG_DISPLAY_STYLE_MASK & ~2u);
  ASSERT_FALSE(NodeOf(CustomizeWorld::kA)->HasToolbarImage(CmdItem(CustomizeWorld::kA)));
  ASSERT_TRUE(EmptyTheClipboard());
  std::vector<Step> steps;
  for (UINT nCmdID : {CustomizeWorld::kB, CustomizeWorld::kA}) {
    const bool bImage = nCmdID == CustomizeWorld::kA;
    AddMenuRun(steps, nCmdID, [&kImageItems, &kStyleItems, bImage](CExtPopupMenuWnd* pMenu) {
      SCOPED_TRACE(bImage ? "with an image" : "without an image");
      for (UINT nID : kImageItems) {
        const INT nIndex = nID == ID_EXT_BTN_CHANGE_IMAGE && bImage
                               ? FindByText(pMenu, "Change &Button Image")
                               : pMenu->FindItemByCmdID(nID);
        ASSERT_GE(nIndex, 0) << nID;
        // The clipboard is empty: nothing to paste either way.
        EXPECT_EQ(bImage && nID != ID_EXT_BTN_PASTE_IMAGE, pMenu->IsItemEnabled(nIndex)) << nID;
      }
      for (UINT nID : kStyleItems)
        EXPECT_EQ(bImage, pMenu->IsItemEnabled(pMenu->FindItemByCmdID(nID))) << nID;
      for (UINT nID : {ID_EXT_BTN_RESET, ID_EXT_BTN_DELETE})
        EXPECT_TRUE(pMenu->IsItemEnabled(pMenu->FindItemByCmdID(nID))) << nID;
      // A is the first button: it may not begin a group; B may.
      EXPECT_EQ(!bImage, pMenu->IsItemEnabled(pMenu->FindItemByCmdID(ID_EXT_BTN_BEGIN_GROUP)));
      raw::Tap(VK_ESCAPE);
    });
  }
  Run(std::move(steps));
}

TEST_F(ButtonContextMenuTest, PasteTakesOnlyABitmapAtLeastAsLargeAsTheImageThatReadsWhole) {
  // The clipboard's DIB may come from any program.
  const struct {
    const char* name;
    std::vector<BYTE> dib;
    bool bPaste;
  } cases[] = {
      {"a sound 16 x 16 picture", MakeDib(16, 16, RGB(10, 20, 30)), true},
      {"a larger picture", MakeDib(40, 24, RGB(10, 20, 30)), true},
      {"a picture narrower than the image", MakeDib(15, 16, RGB(10, 20, 30)), false},
      {"pixels cut short",
       MakeDib(16, 16, 0, [](BITMAPINFOHEADER&, size_t& nSize) { nSize -= 100; }), false},
      {"a width beyond any block",
       MakeDib(16, 16, 0, [](BITMAPINFOHEADER& bih, size_t&) { bih.biWidth = 0x7FFFFFF; }),
       false},
      {"no rows", MakeDib(16, 16, 0, [](BITMAPINFOHEADER& bih, size_t&) { bih.biHeight = 0; }),
       false},
      {"sixty-three bits a pixel",
       MakeDib(16, 16, 0, [](BITMAPINFOHEADER& bih, size_t&) { bih.biBitCount = 63; }), false},
  };
  std::vector<Step> steps;
  for (const auto& c : cases) {
    const auto* pc = &c;
    steps.push_back({"fill the clipboard", nullptr,
                     [pc] { EXPECT_TRUE(PutDibOnClipboard(pc->dib)) << pc->name; }});
    AddMenuRun(steps, CustomizeWorld::kA, [pc](CExtPopupMenuWnd* pMenu) {
      EXPECT_EQ(pc->bPaste, pMenu->IsItemEnabled(pMenu->FindItemByCmdID(ID_EXT_BTN_PASTE_IMAGE)))
          << pc->name;
      raw::Tap(VK_ESCAPE);
    });
  }
  Run(std::move(steps));
  EXPECT_TRUE(NodeOf(CustomizeWorld::kA)->GetIcon().IsEmpty()) << "nothing was pasted";
}

TEST_F(ButtonContextMenuTest, ACopiedButtonImagePastesOntoAnotherButtonThroughTheClipboard) {
  ASSERT_TRUE(EmptyTheClipboard());
  const std::vector<uint32_t> pixelsA = Pixels(*g_CmdManager->FindCommandIcon(
      m_pWorld->m_strProfile.c_str(), CustomizeWorld::kA));
  const std::vector<uint32_t> pixelsB = Pixels(*g_CmdManager->FindCommandIcon(
      m_pWorld->m_strProfile.c_str(), CustomizeWorld::kB));
  ASSERT_EQ(256u, pixelsA.size());
  ASSERT_NE(pixelsA, pixelsB);
  std::vector<Step> steps;
  AddMenuRun(steps, CustomizeWorld::kA, Choose(ID_EXT_BTN_COPY_IMAGE));
  steps.push_back({"the clipboard holds a picture",
                   [] { return ::IsClipboardFormatAvailable(CF_DIB) != FALSE; }, nullptr});
  AddMenuRun(steps, CustomizeWorld::kB, Choose(ID_EXT_BTN_PASTE_IMAGE));
  Run(std::move(steps));
  const Node* pNodeB = NodeOf(CustomizeWorld::kB);
  ASSERT_FALSE(pNodeB->GetIcon().IsEmpty());
  EXPECT_EQ(pixelsA, Pixels(pNodeB->GetIcon()));
  EXPECT_EQ(&pNodeB->GetIcon(), pNodeB->GetToolbarIcon(CmdItem(CustomizeWorld::kB)))
      << "the button shows the pasted image";
  EXPECT_TRUE(NodeOf(CustomizeWorld::kA)->GetIcon().IsEmpty()) << "the source keeps its image";
}

TEST_F(ButtonContextMenuTest, PickingAStockImageSetsExactlyThatCut) {
  const Palette palette(TheSite());
  ASSERT_EQ(42, palette.sizeCount.cx * palette.sizeCount.cy);
  ASSERT_EQ(CSize(16, 16), palette.sizeCell);
  for (int nImage : {0, 7, 41}) {
    SCOPED_TRACE(nImage);
    std::vector<Step> steps;
    CExtPopupMenuWnd* pSub = nullptr;
    AddMenuRun(steps, CustomizeWorld::kA, [&](CExtPopupMenuWnd* pMenu) {
      const INT nIndex = FindByText(pMenu, "Change &Button Image");
      ASSERT_GE(nIndex, 0);
      pSub = pMenu->GetItemSubMenu(nIndex);
      ASSERT_NE(nullptr, pSub);
      EXPECT_EQ(42, pSub->GetItemCount());
      raw::Click(ItemCenter(pMenu, nIndex));
    });
    // The sub-menu opens inside the menu's run: its step comes before the
    // run's last one.
    steps.insert(steps.end() - 1,
                 Step{"the stock images show",
                      [&] {
                        return pSub != nullptr && IsShown(pSub->GetSafeHwnd()) &&
                               pSub->IsAnimationFinished();
                      },
                      [&] {
                        const INT nItem = pSub->FindItemByCmdID(palette.nFirstID + nImage);
                        ASSERT_EQ(nImage, nItem);
                        EXPECT_EQ((nImage + 1) % 6 == 0, pSub->IsItemRowEnd(nItem));
                        raw::Click(ItemCenter(pSub, nItem));
                      }});
    Run(std::move(steps));
    const CExtCmdIcon& icon = NodeOf(CustomizeWorld::kA)->GetIcon();
    EXPECT_EQ(CSize(16, 16), icon.GetSize());
    const std::vector<uint32_t> expected = CellPixels(palette.bmp, palette.Cell(nImage));
    ASSERT_EQ(256u, expected.size());
    EXPECT_NE(std::vector<uint32_t>(256, 0u), expected) << "the cell shows something";
    EXPECT_EQ(expected, Pixels(icon));
    NodeOf(CustomizeWorld::kA)->ResetIcon();
  }
}

TEST_F(ButtonContextMenuTest, TheNameFieldRenamesTheButton) {
  const CString strMenuText = CmdItem(CustomizeWorld::kA)->m_sMenuText;
  const std::string strTyped = "renamed";
  std::vector<Step> steps;
  AddMenuRun(steps, CustomizeWorld::kA, [&](CExtPopupMenuWnd* pMenu) {
    const INT nIndex = pMenu->FindItemByCmdID(ID_EXT_BTN_NAME);
    ASSERT_GE(nIndex, 0);
    const CExtPopupMenuWnd::MENUITEMDATA& mi = pMenu->GetItemAt(nIndex);
    ASSERT_TRUE(mi.IsInplaceEdit());
    EXPECT_EQ(100, mi.GetInplaceEditWidth());
    // A bar button's field holds the toolbar text, here the command's.
    EXPECT_EQ(strMenuText, mi.GetInplaceText());
    RECT rcItem = {};
    pMenu->GetItemRect(nIndex, rcItem, false);
    CRect rc = mi.CalcInplaceEditRect(rcItem, false);
    ::MapWindowPoints(pMenu->m_hWnd, NULL, reinterpret_cast<POINT*>(&rc), 2);
    raw::Click(rc.CenterPoint());
  });
  // The edit of the shown menu's name field, NULL while there is none.
  auto NameEdit = [] {
    CExtPopupMenuWnd* pMenu = ShownMenu();
    const INT nIndex = pMenu != nullptr ? pMenu->FindItemByCmdID(ID_EXT_BTN_NAME) : -1;
    const CWnd* pEdit = nIndex >= 0 ? pMenu->GetItemAt(nIndex).GetInplaceEditWnd() : nullptr;
    return pEdit != nullptr ? pEdit->GetSafeHwnd() : HWND(NULL);
  };
  // The menu takes a key only some time after the one before.
  auto KeyReady = [] {
    const int nSince = int(::GetTickCount()) - CExtPopupMenuWnd::g_nLastKeyClock;
    return nSince < 0 || nSince > CExtPopupMenuWnd::g_nKeyRepeatMinTime;
  };
  auto EditText = [](HWND hWndEdit) {
    char sz[64] = "";
    ::GetWindowTextA(hWndEdit, sz, sizeof(sz));
    return std::string(sz);
  };
  std::vector<Step> typing;
  for (size_t i = 0; i <= strTyped.size(); ++i) {
    typing.push_back(
        {"the name field takes the text",
         [=] {
           const HWND hWndEdit = NameEdit();
           const bool bReady = hWndEdit != NULL && ::GetFocus() == hWndEdit && KeyReady();
           // The first key replaces the whole text, which starts selected.
           return bReady && (i == 0 || EditText(hWndEdit) == strTyped.substr(0, i));
         },
         [=] { raw::Tap(i < strTyped.size() ? WORD(toupper(strTyped[i])) : WORD(VK_RETURN)); }});
  }
  steps.insert(steps.end() - 1, typing.begin(), typing.end());
  Run(std::move(steps));
  const Node* pNode = NodeOf(CustomizeWorld::kA);
  EXPECT_EQ(CString(strTyped.c_str()), pNode->GetToolbarText(CmdItem(CustomizeWorld::kA), true));
  EXPECT_EQ(strMenuText, pNode->GetMenuText(nullptr)) << "the menu text stays";
}

}  // namespace

namespace {

// What the screen shows of the rectangle, saved for people to look at.
void SaveScreen(const RECT& rc, const std::string& name) {
  testing_support::DibSurface surface(rc.right - rc.left, rc.bottom - rc.top);
  testing_support::FlushToScreen();
  HDC hScreen = ::GetDC(NULL);
  ::BitBlt(surface.dc(), 0, 0, surface.width(), surface.height(), hScreen, rc.left, rc.top,
           SRCCOPY);
  ::ReleaseDC(NULL, hScreen);
  surface.SavePng(name);
}

RECT UnionOfWindows(std::initializer_list<HWND> windows) {
  RECT rcAll = {0, 0, 0, 0};
  for (HWND hWnd : windows) {
    RECT rc = {};
    if (hWnd == NULL || !::GetWindowRect(hWnd, &rc)) continue;
    ::UnionRect(&rcAll, &rcAll, &rc);
  }
  return rcAll;
}

}  // namespace

TEST_F(ButtonContextMenuTest, ScreenshotsOfTheMenuWithItsStockImagesInThreeLooks) {
  const struct {
    const char* name;
    CExtPaintManager* (*make)();
  } looks[] = {
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"studio2005", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerStudio2005); }},
      {"office2007-luna",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
  };
  CRuntimeClass* pOldLook = g_PaintManager.GetManager()->GetRuntimeClass();
  int nSaved = 0;
  CExtPopupMenuWnd* pSub = nullptr;
  std::vector<Step> steps;
  for (const auto& look : looks) {
    const auto* pLook = &look;
    steps.push_back({"select the look", nullptr, [this, pLook] {
                       g_PaintManager.SelectPainter(pLook->make());
                       m_pFrame->RecalcLayout();
                       ::RedrawWindow(m_pFrame->m_hWnd, NULL, NULL,
                                      RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN |
                                          RDW_UPDATENOW);
                     }});
    AddMenuRun(steps, CustomizeWorld::kA, [&pSub](CExtPopupMenuWnd* pMenu) {
      const INT nIndex = FindByText(pMenu, "Change &Button Image");
      ASSERT_GE(nIndex, 0);
      pSub = pMenu->GetItemSubMenu(nIndex);
      raw::Click(ItemCenter(pMenu, nIndex));
    });
    steps.insert(steps.end() - 1,
                 Step{"the stock images show",
                      [&pSub] {
                        return pSub != nullptr && IsShown(pSub->GetSafeHwnd()) &&
                               pSub->IsAnimationFinished();
                      },
                      [this, pLook, &pSub, &nSaved] {
                        CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
                        ASSERT_NE(nullptr, pMenu);
                        testing_support::PumpMessages(60);
                        SaveScreen(UnionOfWindows({m_pWorld->m_pBar->m_hWnd, pMenu->GetSafeHwnd(),
                                                   pSub->GetSafeHwnd()}),
                                   std::string("customize-button-context-menu-") + pLook->name +
                                       ".png");
                        ++nSaved;
                        pSub = nullptr;
                        CExtPopupMenuWnd::CancelMenuTracking();
                      }});
  }
  Run(std::move(steps));
  g_PaintManager.SelectPainterByClass(pOldLook);
  EXPECT_EQ(3, nSaved);
  EXPECT_TRUE(NodeOf(CustomizeWorld::kA)->GetIcon().IsEmpty()) << "cancelled menus change nothing";
}

namespace {

// The shown "Button Editor" dialog of this thread, once it is in front with
// the keyboard in its editor; NULL before.
CExtIconEditDlg* ReadyEditor() {
  HWND hWnd = customize_fixtures::FindThreadDialog("Button Editor");
  auto* pDlg = hWnd != NULL ? dynamic_cast<CExtIconEditDlg*>(CWnd::FromHandlePermanent(hWnd)) : NULL;
  if (pDlg == NULL || !IsShown(pDlg->m_wndEditor.GetSafeHwnd())) return NULL;
  if (::GetForegroundWindow() != hWnd) {
    ::SetForegroundWindow(hWnd);
    return NULL;
  }
  return pDlg;
}

// The screen centre of a pixel of the editor's image.
POINT EditorPixel(CExtIconEditDlg* pDlg, int x, int y) {
  const int z = pDlg->m_wndEditor.GetZoom();
  POINT pt = pDlg->m_wndEditor.ImageToClientPoint(CPoint(x, y)) + CSize(z / 2, z / 2);
  ::ClientToScreen(pDlg->m_wndEditor.m_hWnd, &pt);
  return pt;
}

POINT ToolButtonCenter(CExtIconEditDlg* pDlg, UINT nCmdID) {
  CExtToolControlBar& bar = pDlg->m_wndToolbar;
  for (int i = 0; i < bar.CountButtons(); ++i)
    if (bar.GetButton(i)->CommandId(false) == nCmdID) {
      CRect rc = bar.GetButton(i)->CalcPaintRect();
      bar.ClientToScreen(&rc);
      return rc.CenterPoint();
    }
  return POINT{-1, -1};
}

// The pixels of the editor's image along the row from x0 to x1.
std::vector<COLORREF> EditorRow(CExtIconEditDlg* pDlg, int y, int x0, int x1) {
  std::vector<COLORREF> row;
  CExtImageEditWnd::CSurfaceDC dc(pDlg->m_wndEditor.GetCurrentBitmap());
  for (int x = x0; x <= x1; ++x) row.push_back(dc.GetPixel(x, y));
  return row;
}

// The pixels of the button inside the frame that customize mode draws
// around the selected button: as the screen shows them, or as the bar
// painted them into its own window.
std::vector<COLORREF> ButtonPixels(CExtToolControlBar* pBar, CExtBarButton* pButton,
                                   bool bScreen) {
  CRect rcBar;
  pBar->GetWindowRect(&rcBar);
  testing_support::DibSurface shot(rcBar.Width(), rcBar.Height());
  if (bScreen) {
    testing_support::CaptureScreen(pBar->GetSafeHwnd(), shot);
  } else {
    HDC hdcBar = ::GetWindowDC(pBar->GetSafeHwnd());
    ::BitBlt(shot.dc(), 0, 0, shot.width(), shot.height(), hdcBar, 0, 0, SRCCOPY);
    ::ReleaseDC(pBar->GetSafeHwnd(), hdcBar);
    ::GdiFlush();
  }
  CRect rc = pButton->CalcPaintRect();
  rc.DeflateRect(3, 3);
  pBar->ClientToScreen(&rc);
  rc.OffsetRect(-rcBar.left, -rcBar.top);
  std::vector<COLORREF> pixels;
  for (int y = std::max(0, int(rc.top)); y < rc.bottom && y < shot.height(); ++y)
    for (int x = std::max(0, int(rc.left)); x < rc.right && x < shot.width(); ++x)
      pixels.push_back(shot.Pixel(x, y));
  return pixels;
}

std::vector<COLORREF> ScreenPixels(CExtToolControlBar* pBar, CExtBarButton* pButton) {
  return ButtonPixels(pBar, pButton, true);
}

// Whether the screen shows the button as the bar paints it now. A window
// that went away (the hidden form, a closed menu) leaves its picture on the
// screen until the window system has the bar's pixels put back there, and
// under load that comes later than the bar's own paint.
bool ScreenShowsTheBar(CExtToolControlBar* pBar, CExtBarButton* pButton) {
  ::UpdateWindow(pBar->m_hWnd);
  const std::vector<COLORREF> painted = ButtonPixels(pBar, pButton, false);
  return !painted.empty() && painted == ButtonPixels(pBar, pButton, true);
}

int ScreenPixelsOf(CExtToolControlBar* pBar, CExtBarButton* pButton, COLORREF clr) {
  const std::vector<COLORREF> pixels = ScreenPixels(pBar, pButton);
  return int(std::count(pixels.begin(), pixels.end(), clr));
}

}  // namespace

// "Edit Button Image" from the button menu: a line drawn with the pencil by
// the pointer, undone and redone with the dialog's own buttons, and OK: the
// bar's button shows the new image while the command keeps its own; the
// menu's "Reset" takes the button's own image away and the button shows the
// command's picture again.
TEST_F(ButtonContextMenuTest, EditButtonImageDrawsUndoesRedoesAndResetBringsTheOldPictureBack) {
  CExtToolControlBar* pBar = m_pWorld->m_pBar;
  CExtBarButton* pA = Button(CustomizeWorld::kA);
  ASSERT_NE(nullptr, pA);
  const int kRow = 7, kFrom = 3, kTo = 11;
  CExtIconEditDlg* pDlg = nullptr;
  COLORREF clrInk = CLR_INVALID;
  POINT ptInkCell = {-1, -1};
  std::vector<COLORREF> rowBefore, rowDrawn, rowUndone, rowRedone;
  int nInkOnScreenAfterOk = -1;
  bool bNodeImageAfterReset = true;
  std::vector<COLORREF> shownAfterReset;
  std::vector<uint32_t> commandImageAfterOk;
  const auto commandImage = [this] {
    const CExtCmdIcon* pIcon =
        g_CmdManager->FindCommandIcon(m_pWorld->m_strProfile.c_str(), CustomizeWorld::kA);
    return pIcon != nullptr ? Pixels(*pIcon) : std::vector<uint32_t>();
  };
  const std::vector<uint32_t> commandImageBefore = commandImage();
  ASSERT_FALSE(commandImageBefore.empty());
  // The picture as customize mode draws it (enabled, not hot) is the one
  // "Reset" must bring back.
  std::vector<COLORREF> shownBefore;
  // The dialog opens from the menu's command: the menu goes into it.
  std::vector<Step> steps;
  steps.push_back({"the bar painted in customize mode",
                   [&] {
                     return pBar->IsCustomizeModeActive() && !CExtPopupMenuWnd::IsMenuTracking() &&
                            !IsShown(m_pWorld->FormHwnd()) && ScreenShowsTheBar(pBar, pA);
                   },
                   [&] {
                     shownBefore = ScreenPixels(pBar, pA);
                     raw::Click(ButtonCenter(CustomizeWorld::kA), true);
                   }});
  steps.push_back({"the context menu shows", [] { return ShownMenu() != nullptr; },
                   [] { Choose(ID_EXT_BTN_EDIT_IMAGE)(ShownMenu()); }});
  steps.push_back({"the button editor shows", [&] { return (pDlg = ReadyEditor()) != nullptr; },
                   [&] {
                     rowBefore = EditorRow(pDlg, kRow, kFrom, kTo);
                     EXPECT_FALSE(shownBefore.empty());
                     raw::Click(ToolButtonCenter(pDlg, ID_EXT_ICONEDIT_TOOL_PENCIL));
                   }});
  steps.push_back(
      {"the pencil is chosen",
       [&] { return pDlg->m_wndEditor.GetCurrentTool() == CExtImageEditWnd::TOOL_PENCIL; },
       [&] {
         // A palette colour the button does not show yet, picked by a click.
         CRect rcPalette;
         pDlg->m_wndPalette.GetClientRect(&rcPalette);
         for (int y = 2; y < rcPalette.bottom && ptInkCell.x < 0; y += 3)
           for (int x = 2; x < rcPalette.right && ptInkCell.x < 0; x += 3) {
             COLORREF clr = CLR_INVALID;
             RECT rcCell = {};
             if (pDlg->m_wndPalette.LocateCell(x, y, &rcCell, &clr) < 0) continue;
             // The transparent colour draws nothing on the bar.
             if (clr == CLR_INVALID || (clr & 0xFF000000) != 0 || clr == RGB(255, 0, 255) ||
                 clr == pDlg->m_wndPalette.m_clrTransparent)
               continue;
             if (std::find(rowBefore.begin(), rowBefore.end(), clr) != rowBefore.end()) continue;
             if (std::find(shownBefore.begin(), shownBefore.end(), clr) != shownBefore.end())
               continue;
             clrInk = clr;
             ptInkCell = {(rcCell.left + rcCell.right) / 2, (rcCell.top + rcCell.bottom) / 2};
             ::ClientToScreen(pDlg->m_wndPalette.m_hWnd, &ptInkCell);
           }
         EXPECT_GE(ptInkCell.x, 0) << "a colour the image lacks";
         raw::Click(ptInkCell);
       }});
  steps.push_back({"the colour is chosen",
                   [&] { return pDlg->m_wndEditor.GetPrimaryColor() == clrInk; },
                   [&] {
                     const POINT ptFrom = EditorPixel(pDlg, kFrom, kRow);
                     raw::MoveTo(ptFrom);
                     raw::Down(ptFrom);
                     raw::MoveTo(EditorPixel(pDlg, (kFrom + kTo) / 2, kRow));
                     raw::MoveTo(EditorPixel(pDlg, kTo, kRow));
                     raw::Up(EditorPixel(pDlg, kTo, kRow));
                   }});
  steps.push_back({"the line is drawn",
                   [&] {
                     return pDlg->m_wndEditor.GetUndoCount() > 0 && !pDlg->m_wndEditor.IsTracking() &&
                            !raw::IsDown(VK_LBUTTON);
                   },
                   [&] {
                     rowDrawn = EditorRow(pDlg, kRow, kFrom, kTo);
                     raw::Click(ToolButtonCenter(pDlg, ID_EXT_ICONEDIT_UNDO));
                   }});
  steps.push_back({"undone", [&] { return pDlg->m_wndEditor.GetRedoCount() > 0; },
                   [&] {
                     rowUndone = EditorRow(pDlg, kRow, kFrom, kTo);
                     raw::Click(ToolButtonCenter(pDlg, ID_EXT_ICONEDIT_REDO));
                   }});
  steps.push_back({"redone", [&] { return pDlg->m_wndEditor.GetRedoCount() == 0; },
                   [&] {
                     rowRedone = EditorRow(pDlg, kRow, kFrom, kTo);
                     raw::Click(customize_fixtures::CenterOf(pDlg->m_btnOK.m_hWnd));
                   }});
  steps.push_back({"the editor closed and the bar painted",
                   [&] {
                     if (customize_fixtures::FindThreadDialog("Button Editor") != NULL ||
                         CExtPopupMenuWnd::IsMenuTracking() ||
                         TheSite()->GetExclusiveContext() != nullptr)
                       return false;
                     return ScreenShowsTheBar(pBar, pA) && ScreenPixelsOf(pBar, pA, clrInk) > 0;
                   },
                   [&] {
                     nInkOnScreenAfterOk = ScreenPixelsOf(pBar, pA, clrInk);
                     commandImageAfterOk = commandImage();
                   }});
  AddMenuRun(steps, CustomizeWorld::kA, Choose(ID_EXT_BTN_RESET));
  steps.push_back({"the reset is done and the ink gone from the screen",
                   [&] {
                     return !CExtPopupMenuWnd::IsMenuTracking() && ScreenShowsTheBar(pBar, pA) &&
                            ScreenPixelsOf(pBar, pA, clrInk) == 0;
                   },
                   [&] {
                     bNodeImageAfterReset = !pA->CommandNode(false)->GetIcon().IsEmpty();
                     shownAfterReset = ScreenPixels(pBar, pA);
                   }});
  Run(std::move(steps));
  ASSERT_EQ(size_t(kTo - kFrom + 1), rowDrawn.size());
  EXPECT_EQ(std::vector<COLORREF>(rowDrawn.size(), clrInk), rowDrawn) << "the pencil drew the row";
  EXPECT_EQ(rowBefore, rowUndone) << "undo took the line away";
  EXPECT_EQ(rowDrawn, rowRedone) << "redo brought it back";
  EXPECT_GE(nInkOnScreenAfterOk, kTo - kFrom + 1) << "the button shows the new image";
  EXPECT_EQ(commandImageBefore, commandImageAfterOk) << "the command kept its own image";
  EXPECT_FALSE(bNodeImageAfterReset) << "Reset took the button's own image away";
  EXPECT_EQ(shownBefore, shownAfterReset) << "the button shows the old picture again";
}
