// The colour menu: the popup subsystem's registered names and colour table,
// the grid's geometry and key table, and a tracked colour menu driven with
// real input (previews, choices, the two buttons, Esc back to the parent,
// customize mode).

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "tests/uilib/menus/MenuTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtSoundPlayer.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

using namespace menu_test;
namespace input = testing_support::input;

namespace {

typedef CExtPopupColorMenuWnd ColorMenu;

// Counts the "MenuCommand" sounds the player is asked for.
std::atomic<int> g_nCommandSounds(0);
BOOL WINAPI CountingPlaySound(LPCSTR pszSound, HMODULE, DWORD) {
  if (pszSound != NULL && std::string(pszSound) == "MenuCommand") ++g_nCommandSounds;
  return TRUE;
}

// Waits until no sound worker runs, so that every sound asked for so far
// has been counted.
bool WaitSoundPlayerIdle() {
  if (::WaitForSingleObject(g_SoundPlayerIdleEvent, testing_support::kWaitMs) != WAIT_OBJECT_0)
    return false;
  g_SoundPlayerIdleEvent.SetEvent();
  return true;
}

// Leaves the first n colours of the menu.
void KeepFirstColors(ColorMenu& menu, int n) {
  std::vector<ColorMenu::COLORREF_TABLE_ENTRY> keep;
  for (int i = 0; i < n; ++i) keep.push_back(*menu.GetColorEntry(i));
  menu.RemoveAllColors();
  for (const auto& entry : keep) menu.AddColor(entry);
}

struct Notice {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class ColorMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    m_pfnOldPlaySound = CExtSoundPlayer::g_pfnPlaySound;
    CExtSoundPlayer::g_pfnPlaySound = &CountingPlaySound;
    g_nCommandSounds = 0;
    m_receiver.m_handler = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT*) {
      if (message == ColorMenu::g_nMsgNotifyColorChanged ||
          message == ColorMenu::g_nMsgNotifyColorChangedFinally ||
          message == ColorMenu::g_nMsgNotifyCustColor)
        m_notices.push_back({message, wParam, lParam});
      return false;
    };
    input::MoveTo({700, 560});
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    EXPECT_TRUE(WaitSoundPlayerIdle());
    CExtSoundPlayer::g_pfnPlaySound = m_pfnOldPlaySound;
  }

  // A colour menu for the receiver, reporting to it with cookie 77.
  ColorMenu* NewMenu() {
    auto* pMenu = new ColorMenu;
    pMenu->InitTopLevel(m_receiver.hwnd());
    pMenu->m_hWndNotifyColorChanged = m_receiver.hwnd();
    pMenu->m_lParamCookie = 77;
    pMenu->m_pClrResult = &m_clrResult;
    return pMenu;
  }
  // Tracks the menu at (230, 170) and waits until it takes input.
  bool Track(ColorMenu* pMenu, DWORD dwFlags = 0) {
    if (!pMenu->TrackAtPoint(dwFlags, 230, 170)) {
      delete pMenu;
      return false;
    }
    if ((dwFlags & CExtPopupMenuWnd::TMF_CUSTOMIZE) != 0)
      return WaitFor([pMenu] { return pMenu->GetSafeHwnd() != NULL && pMenu->IsAnimationFinished(); });
    return WaitOpened();
  }
  static POINT CenterOnScreen(ColorMenu* pMenu, const RECT& rcClient) {
    POINT pt = {(rcClient.left + rcClient.right) / 2, (rcClient.top + rcClient.bottom) / 2};
    ::ClientToScreen(pMenu->GetSafeHwnd(), &pt);
    return pt;
  }
  // Waits until the notices hold n entries.
  bool WaitNotices(size_t n) {
    return WaitFor([this, n] { return m_notices.size() >= n; });
  }

  Receiver m_receiver;
  std::vector<Notice> m_notices;
  COLORREF m_clrResult = COLORREF(-5);
  CExtSoundPlayer::PFN_PLAY_SOUND m_pfnOldPlaySound = NULL;
};

}  // namespace

TEST(ColorMenuStartUp, MessagesAreRegisteredAndTheTableHasItsFortyColours) {
  const struct {
    const char* name;
    UINT value;
  } messages[] = {
      {"CExtPopupMenuWnd::g_nMsgPrepareMenu", CExtPopupMenuWnd::g_nMsgPrepareMenu},
      {"CExtPopupMenuWnd::g_nMsgPrepareOneMenuLevel", CExtPopupMenuWnd::g_nMsgPrepareOneMenuLevel},
      {"CExtPopupMenuWnd::g_nMsgPrepareDesktopBk", CExtPopupMenuWnd::g_nMsgPrepareDesktopBk},
      {"CExtPopupMenuWnd::g_nMsgPopupNext", CExtPopupMenuWnd::g_nMsgPopupNext},
      {"CExtPopupMenuWnd::g_nMsgPopupPrev", CExtPopupMenuWnd::g_nMsgPopupPrev},
      {"CExtPopupMenuWnd::g_nMsgNotifyMenuExpanded", CExtPopupMenuWnd::g_nMsgNotifyMenuExpanded},
      {"CExtPopupMenuWnd::g_nMsgNotifyMenuClosed", CExtPopupMenuWnd::g_nMsgNotifyMenuClosed},
      {"CExtPopupMenuWnd::g_nMsgPopupDrawItem", CExtPopupMenuWnd::g_nMsgPopupDrawItem},
      {"CExtPopupMenuWnd::g_nMsgPopupDrawLeftArea", CExtPopupMenuWnd::g_nMsgPopupDrawLeftArea},
      {"CExtPopupMenuWnd::g_nMsgPopupDrawBackground", CExtPopupMenuWnd::g_nMsgPopupDrawBackground},
      {"CExtPopupMenuWnd::g_nMsgCreateInplaceEdit", CExtPopupMenuWnd::g_nMsgCreateInplaceEdit},
      {"CExtPopupBaseWnd::g_nMsgTranslateKeyboardEvent",
       CExtPopupBaseWnd::g_nMsgTranslateKeyboardEvent},
      {"CExtPopupBaseWnd::g_nMsgTranslateMouseClickEvent",
       CExtPopupBaseWnd::g_nMsgTranslateMouseClickEvent},
      {"CExtPopupBaseWnd::g_nMsgTranslateMouseMoveEvent",
       CExtPopupBaseWnd::g_nMsgTranslateMouseMoveEvent},
      {"CExtPopupBaseWnd::g_nMsgTranslateMouseWheelEvent",
       CExtPopupBaseWnd::g_nMsgTranslateMouseWheelEvent},
      {"CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonInvocation",
       CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonInvocation},
      {"CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery",
       CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery},
      {"CExtPopupMenuWnd::g_nMsgItemCoveringNotification",
       CExtPopupMenuWnd::g_nMsgItemCoveringNotification},
      {"CExtPopupMenuWnd::g_nMsgTearOff", CExtPopupMenuWnd::g_nMsgTearOff},
      {"CExtPopupMenuWnd::g_nMsgCustomFloatPos", CExtPopupMenuWnd::g_nMsgCustomFloatPos},
      {"CExtPopupColorMenuWnd::g_nMsgNotifyColorChanged", ColorMenu::g_nMsgNotifyColorChanged},
      {"CExtPopupColorMenuWnd::g_nMsgNotifyColorChangedFinally",
       ColorMenu::g_nMsgNotifyColorChangedFinally},
      {"CExtPopupColorMenuWnd::g_nMsgNotifyCustColor", ColorMenu::g_nMsgNotifyCustColor},
      {"CExtPopupMenuWnd::CInPlaceEditWnd::g_nMsgDeleteSelection",
       CExtPopupMenuWnd::CInPlaceEditWnd::g_nMsgDeleteSelection},
      {"CExtPopupMenuWnd::CInPlaceEditWnd::g_nMsgSelectAll",
       CExtPopupMenuWnd::CInPlaceEditWnd::g_nMsgSelectAll},
  };
  for (const auto& m : messages) {
    SCOPED_TRACE(m.name);
    // Registered (0xC000 and up) under the member's name before any popup.
    EXPECT_GE(m.value, 0xC000u);
    EXPECT_EQ(::RegisterWindowMessageA(m.name), m.value);
  }

  // The table, with the two greys that swap string ids and the blank kept.
  const auto& table = ColorMenu::g_DefaultColorTable;
  ASSERT_EQ(40, ColorMenu::DEFAULT_COLOR_COUNT);
  EXPECT_EQ(RGB(0, 0, 0), table[0].m_clr);
  EXPECT_EQ(30302, table[0].m_nStringId);
  EXPECT_EQ(RGB(255, 255, 255), table[39].m_clr);
  EXPECT_EQ(30341, table[39].m_nStringId);
  EXPECT_EQ("Grey - 50", std::string(table[15].GetName()));
  EXPECT_EQ(30325, table[15].m_nStringId);
  EXPECT_EQ("Grey - 40", std::string(table[23].GetName()));
  EXPECT_EQ(30317, table[23].m_nStringId);
  EXPECT_EQ("Pale green ", std::string(table[35].GetName()));
  for (int i = 0; i < 40; ++i) EXPECT_FALSE(table[i].GetName().IsEmpty()) << i;

  // A new menu holds copies of all forty, in order.
  ColorMenu menu;
  ASSERT_EQ(40, menu.GetColorCount());
  for (int i = 0; i < 40; ++i) {
    ASSERT_NE(&table[i], menu.GetColorEntry(i));
    EXPECT_EQ(table[i].m_clr, menu.GetColorAt(i)) << i;
  }
  EXPECT_EQ(nullptr, menu.GetColorEntry(-1));
  EXPECT_EQ(nullptr, menu.GetColorEntry(40));
  EXPECT_TRUE(menu.GetColorName(40).IsEmpty());
  EXPECT_EQ("Default Color", std::string(menu.m_sDefaultButtonText));
  EXPECT_EQ("Custom Color ...", std::string(menu.m_sCustomButtonText));
}

TEST(ColorMenuGrid, NextCellByKey) {
  ColorMenu menu;
  KeepFirstColors(menu, 10);
  ASSERT_EQ(10, menu.GetColorCount());
  EXPECT_EQ(CSize(8, 2), menu.CalcGridSize());
  const struct {
    int from;
    UINT key;
    int to;
  } cases[] = {
      {1, VK_DOWN, 9},   {8, VK_DOWN, 0},  {9, VK_DOWN, 1},
      // Nothing below column 3: down wraps to row 0 of the same column.
      {3, VK_DOWN, 3},   {0, VK_UP, 8},    {1, VK_UP, 9},    {3, VK_UP, 3},
      {9, VK_UP, 1},     {9, VK_RIGHT, 8}, {8, VK_LEFT, 9},  {7, VK_RIGHT, 0},
      {0, VK_LEFT, 7},   {-1, VK_LEFT, 0}, {10, VK_DOWN, 0}, {-101, VK_UP, 0},
      {4, VK_HOME, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.to, menu.GetNextCellByKey(c.from, c.key)) << c.from << " key " << c.key;

  // One row of five: up and down stay, right and left wrap in the row.
  ColorMenu row;
  KeepFirstColors(row, 5);
  EXPECT_EQ(CSize(5, 1), row.CalcGridSize());
  EXPECT_EQ(2, row.GetNextCellByKey(2, VK_UP));
  EXPECT_EQ(2, row.GetNextCellByKey(2, VK_DOWN));
  EXPECT_EQ(0, row.GetNextCellByKey(4, VK_RIGHT));
  EXPECT_EQ(4, row.GetNextCellByKey(0, VK_LEFT));

  // The full default grid wraps column-wise; an empty grid has no cell.
  ColorMenu full;
  EXPECT_EQ(32, full.GetNextCellByKey(0, VK_UP));
  EXPECT_EQ(7, full.GetNextCellByKey(39, VK_DOWN));
  full.RemoveAllColors();
  EXPECT_EQ(-1, full.GetNextCellByKey(0, VK_DOWN));
  // A column count of 0 would divide by zero: one column at least.
  full.SetColumnCount(0);
  EXPECT_EQ(1, full.GetColumnCount());
}

TEST_F(ColorMenuTest, DefaultGridIs160PixelsWideBetweenItsButtons) {
  ColorMenu* pMenu = NewMenu();
  ASSERT_TRUE(Track(pMenu));
  RECT rcM;
  pMenu->GetContentMargins(rcM);
  CRect rcContent;
  pMenu->GetContentRect(rcContent);
  const CRect rcFirst = pMenu->GetCellRect(0), rcLast = pMenu->GetCellRect(39);
  EXPECT_EQ(CSize(16, 16), rcFirst.Size());
  // Five rows of eight 20-pixel steps with the 2-pixel gap on each side.
  EXPECT_EQ(160, rcLast.right + 2 - (rcFirst.left - 2));
  EXPECT_EQ(100, rcLast.bottom + 2 - (rcFirst.top - 2));
  EXPECT_EQ(rcContent.left + rcM.left + 2, rcFirst.left);
  EXPECT_EQ(rcFirst.left + 7 * 20, pMenu->GetCellRect(7).left);
  EXPECT_EQ(rcFirst.top + 20, pMenu->GetCellRect(8).top);
  EXPECT_EQ(160 + rcM.left + rcM.right + pMenu->GetShadowSize(), pMenu->CalcWindowSize().cx);
  // The default button above the grid, the custom one below, both inside.
  const CRect rcDefault = pMenu->GetDefaultButtonRect(), rcCustom = pMenu->GetCustomButtonRect();
  EXPECT_LT(rcDefault.bottom, rcFirst.top);
  EXPECT_GT(rcCustom.top, rcLast.bottom);
  EXPECT_TRUE(rcContent.PtInRect(rcDefault.TopLeft()));
  EXPECT_LE(rcCustom.bottom, rcContent.bottom);
  // Lookup: cells, the buttons, and nothing between cells.
  EXPECT_EQ(9, pMenu->CellFromPoint(pMenu->GetCellRect(9).CenterPoint()));
  EXPECT_EQ(ColorMenu::CELL_DEFAULT_BUTTON, pMenu->CellFromPoint(rcDefault.CenterPoint()));
  EXPECT_EQ(ColorMenu::CELL_CUSTOM_BUTTON, pMenu->CellFromPoint(rcCustom.CenterPoint()));
  EXPECT_EQ(ColorMenu::CELL_NONE, pMenu->CellFromPoint(CPoint(rcFirst.right + 1, rcFirst.top)));
  EXPECT_EQ(-1, pMenu->GetCurrentCell()) << "no initial colour";

  // Without buttons the grid starts right below the top margin.
  ColorMenu bare;
  bare.m_nButtonFlags = 0;
  const CSize size = bare.CalcWindowSize();
  EXPECT_TRUE(bare.GetDefaultButtonRect().IsRectEmpty());
  EXPECT_EQ(100 + rcM.top + rcM.bottom + bare.GetShadowSize(), size.cy);
}

TEST_F(ColorMenuTest, KeysPreviewAndEnterChoosesWithTheCommandSound) {
  ColorMenu* pMenu = NewMenu();
  ASSERT_TRUE(Track(pMenu));
  TapMenuKey(VK_RIGHT);
  ASSERT_TRUE(WaitNotices(1));
  EXPECT_EQ(0, pMenu->GetCurrentCell()) << "the first arrow key selects cell 0";
  EXPECT_EQ(ColorMenu::g_nMsgNotifyColorChanged, m_notices[0].message);
  EXPECT_EQ(WPARAM(RGB(0, 0, 0)), m_notices[0].wParam);
  EXPECT_EQ(77, m_notices[0].lParam);
  TapMenuKey(VK_DOWN);
  TapMenuKey(VK_RIGHT);
  ASSERT_TRUE(WaitNotices(3));
  EXPECT_EQ(9, pMenu->GetCurrentCell());
  EXPECT_EQ(WPARAM(RGB(255, 104, 32)), m_notices[2].wParam);
  EXPECT_EQ(-5, int(m_clrResult)) << "previews leave the result alone";
  TapMenuKey(VK_RETURN);
  ASSERT_TRUE(WaitNotices(4));
  EXPECT_EQ(ColorMenu::g_nMsgNotifyColorChangedFinally, m_notices[3].message);
  EXPECT_EQ(WPARAM(RGB(255, 104, 32)), m_notices[3].wParam);
  EXPECT_EQ(RGB(255, 104, 32), m_clrResult);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_TRUE(WaitFor([] { return g_nCommandSounds >= 1; }));
  EXPECT_TRUE(m_receiver.m_commands.empty()) << "a colour is no command";
}

TEST_F(ColorMenuTest, InitialColourIsHighlightedAndAClickChoosesACell) {
  ColorMenu* pMenu = NewMenu();
  pMenu->m_clrInitial = RGB(255, 0, 0);
  ASSERT_TRUE(Track(pMenu));
  EXPECT_EQ(16, pMenu->GetCurrentCell());
  EXPECT_EQ(16, pMenu->GetPressedCell());
  // A move onto another cell previews it; the release chooses it.
  const POINT pt = CenterOnScreen(pMenu, pMenu->GetCellRect(26));
  input::MoveTo(pt);
  ASSERT_TRUE(WaitNotices(1));
  EXPECT_EQ(WPARAM(RGB(255, 255, 0)), m_notices[0].wParam);
  input::Click(pt);
  ASSERT_TRUE(WaitNotices(2));
  EXPECT_EQ(ColorMenu::g_nMsgNotifyColorChangedFinally, m_notices[1].message);
  EXPECT_EQ(WPARAM(RGB(255, 255, 0)), m_notices[1].wParam);
  EXPECT_EQ(RGB(255, 255, 0), m_clrResult);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_TRUE(m_receiver.m_commands.empty());
}

TEST_F(ColorMenuTest, DefaultButtonReportsTheDefaultColourTwice) {
  ColorMenu* pMenu = NewMenu();
  pMenu->m_clrDefault = RGB(1, 2, 3);
  ASSERT_TRUE(Track(pMenu));
  const POINT pt = CenterOnScreen(pMenu, pMenu->GetDefaultButtonRect());
  input::MoveTo(pt);
  ASSERT_TRUE(WaitNotices(1));
  EXPECT_EQ(ColorMenu::CELL_DEFAULT_BUTTON, pMenu->GetCurrentCell());
  input::Click(pt);
  ASSERT_TRUE(WaitNotices(2));
  EXPECT_EQ(ColorMenu::g_nMsgNotifyColorChanged, m_notices[0].message);
  EXPECT_EQ(ColorMenu::g_nMsgNotifyColorChangedFinally, m_notices[1].message);
  EXPECT_EQ(WPARAM(RGB(1, 2, 3)), m_notices[0].wParam);
  EXPECT_EQ(WPARAM(RGB(1, 2, 3)), m_notices[1].wParam);
  EXPECT_EQ(RGB(1, 2, 3), m_clrResult);
}

TEST_F(ColorMenuTest, CustomButtonWritesMinusTwoAndPostsWithoutPreview) {
  ColorMenu* pMenu = NewMenu();
  ASSERT_TRUE(Track(pMenu));
  const POINT pt = CenterOnScreen(pMenu, pMenu->GetCustomButtonRect());
  input::MoveTo(pt);
  ASSERT_TRUE(WaitFor([pMenu] { return pMenu->GetCurrentCell() == ColorMenu::CELL_CUSTOM_BUTTON; }));
  input::Click(pt);
  ASSERT_TRUE(WaitNotices(1));
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  ASSERT_EQ(1u, m_notices.size()) << "no preview for the custom button";
  EXPECT_EQ(ColorMenu::g_nMsgNotifyCustColor, m_notices[0].message);
  EXPECT_EQ(0u, m_notices[0].wParam);
  EXPECT_EQ(77, m_notices[0].lParam);
  EXPECT_EQ(ColorMenu::RESULT_CUSTOM_COLOR, m_clrResult);
  EXPECT_EQ(COLORREF(-2), m_clrResult);
}

TEST_F(ColorMenuTest, InCustomizeModeAClickNeitherNotifiesNorSounds) {
  // Once open, the menu answers as a popup of a customize-mode chain does,
  // while the hooks still hand it real input.
  class CustomizingMenu : public ColorMenu {
   public:
    bool IsCustomizeMode() const override { return m_bCustomize; }
    bool m_bCustomize = false;
  };
  auto* pMenu = new CustomizingMenu;
  pMenu->InitTopLevel(m_receiver.hwnd());
  pMenu->m_hWndNotifyColorChanged = m_receiver.hwnd();
  pMenu->m_pClrResult = &m_clrResult;
  ASSERT_TRUE(Track(pMenu));
  pMenu->m_bCustomize = true;
  const POINT pt = CenterOnScreen(pMenu, pMenu->GetCellRect(5));
  input::MoveTo(pt);
  ASSERT_TRUE(WaitFor([pMenu] { return pMenu->GetCurrentCell() == 5; }));
  input::Click(pt);
  ASSERT_TRUE(WaitSoundPlayerIdle());
  testing_support::PumpMessages(0);
  EXPECT_EQ(0, g_nCommandSounds.load());
  EXPECT_EQ(-5, int(m_clrResult));
  for (const Notice& n : m_notices)
    EXPECT_NE(ColorMenu::g_nMsgNotifyColorChangedFinally, n.message);
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking()) << "nothing was chosen";
}

TEST_F(ColorMenuTest, EscInAColourSubMenuReturnsToTheParentItem) {
  auto* pParent = new CExtPopupMenuWnd;
  ASSERT_TRUE(BuildMenu(pParent, m_receiver.hwnd()));
  auto* pColors = new ColorMenu;
  pColors->m_hWndNotifyColorChanged = m_receiver.hwnd();
  ASSERT_TRUE(pParent->InsertSubMenu(pColors, -1, "&Colours"));
  const INT nItem = pParent->GetItemCount() - 1;
  ASSERT_TRUE(pParent->TrackAtPoint(0, 230, 170));
  ASSERT_TRUE(WaitOpened());
  for (int i = 0; i < 6 && pParent->GetCurrentItemIndex() != nItem; ++i) {
    const INT nBefore = pParent->GetCurrentItemIndex();
    TapMenuKey(VK_DOWN);
    WaitFor([&] { return pParent->GetCurrentItemIndex() != nBefore; });
  }
  ASSERT_EQ(nItem, pParent->GetCurrentItemIndex());
  TapMenuKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] {
    return pColors->GetSafeHwnd() != NULL && pColors->IsAnimationFinished() &&
           CExtPopupMenuWnd::g_TrackingState.GetKeyboardFocusPopup() == pColors;
  }));
  TapMenuKey(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return pColors->GetCurrentCell() == 0; }));
  TapMenuKey(VK_ESCAPE);
  ASSERT_TRUE(WaitFor([&] {
    return CExtPopupMenuWnd::g_TrackingState.GetKeyboardFocusPopup() == pParent &&
           pColors->GetSafeHwnd() == NULL;
  }));
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking()) << "the parent stays open";
  EXPECT_EQ(nItem, pParent->GetCurrentItemIndex());
}

// An open colour menu in three looks, with the initial colour's cell pressed
// and another one hovered: every swatch shows its colour at its centre. A
// screenshot of each is saved beside the test (menu-colour-<look>.png) for
// people to look at.
TEST_F(ColorMenuTest, AnOpenColourMenuInThreeLooks) {
  const auto& kLooks = screenshot_looks::kThreeLooks;
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    input::MoveTo({700, 560});
    ColorMenu* pMenu = NewMenu();
    pMenu->m_clrInitial = RGB(0, 0, 255);
    ASSERT_TRUE(Track(pMenu));
    input::MoveTo(CenterOnScreen(pMenu, pMenu->GetCellRect(20)));
    ASSERT_TRUE(WaitFor([pMenu] { return pMenu->GetCurrentCell() == 20; }));
    ::RedrawWindow(pMenu->m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    CRect rcShot;
    ::GetWindowRect(pMenu->m_hWnd, &rcShot);
    testing_support::DibSurface surface(rcShot.Width(), rcShot.Height());
    testing_support::FlushToScreen();
    HDC hScreen = ::GetDC(NULL);
    ::BitBlt(surface.dc(), 0, 0, surface.width(), surface.height(), hScreen, rcShot.left,
             rcShot.top, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    ::GdiFlush();
    for (INT i = 0; i < pMenu->GetColorCount(); ++i) {
      const CPoint pt = pMenu->GetCellRect(i).CenterPoint();
      EXPECT_EQ(pMenu->GetColorAt(i), surface.Pixel(pt.x, pt.y)) << "cell " << i;
    }
    // The swatch outline, inside the cell by the gap.
    const CRect rcCell = pMenu->GetCellRect(0);
    EXPECT_EQ(g_PaintManager->ColorByIndex(COLOR_3DDKSHADOW, pMenu),
              surface.Pixel(rcCell.left + 2, rcCell.top + 2));
    surface.SavePng(std::string("menu-colour-") + look.name + ".png");
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
  g_PaintManager.SelectPainter(NULL);
}
