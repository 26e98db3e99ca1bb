// The edit of an in-place field item, driven by real input in a tracked
// menu: validated typing, Enter committing or refused, Esc back to the menu,
// Delete and Ctrl+A, no context menu, and the bound text restored when the
// edit loses the focus.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/RefuseWindowCreation.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/menus/CExtPopupMenuInplaceEdit.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

using namespace menu_test;
namespace input = testing_support::input;

namespace {

const UINT kField = 5301;
enum { kItemOpen = 0, kItemSave = 1, kItemField = 2 };

class InplaceEditTest : public testing::Test {
 protected:
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }

  // Refuses any text with an 'x', and every text once m_bRefuseAll is set.
  static bool Validate(CWnd*, LPARAM lParamCookie, CString&, CString& sAfter) {
    InplaceEditTest* pThis = reinterpret_cast<InplaceEditTest*>(lParamCookie);
    ++pThis->m_nValidations;
    return !pThis->m_bRefuseAll && sAfter.Find('x') < 0;
  }

  // "&Open", "&Save" (disabled) and the field "&Name" bound to m_sBound;
  // tracked at the receiver's corner, then the field's edit is clicked.
  CExtPopupMenuWnd* OpenAndClickTheField() {
    CExtPopupMenuWnd* pPopup = Open();
    if (pPopup == NULL) return NULL;
    m_hWndEdit = EditOf(pPopup);
    if (m_hWndEdit == NULL) return NULL;
    input::Click(EditCenter(pPopup));
    if (!WaitFor([this] { return ::GetFocus() == m_hWndEdit && ::IsWindowVisible(m_hWndEdit); }))
      return NULL;
    return pPopup;
  }
  CExtPopupMenuWnd* Open() {
    input::MoveTo(m_receiver.Inside(300, 220));
    CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
    const POINT pt = m_receiver.Inside(10, 10);
    bool bBuilt = pPopup->InitTopLevel(m_receiver.hwnd()) &&
                  pPopup->InsertItemDirect(kOpen, -1, "&Open") &&
                  pPopup->InsertItemDirect(kSave, -1, "&Save") &&
                  pPopup->InsertItemDirect(kField, -1, "&Name");
    if (bBuilt) {
      pPopup->EnableItem(kItemSave, false);
      CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(kItemField);
      mi.SetInplaceEdit(&m_sBound, &Validate, NULL, NULL, reinterpret_cast<LPARAM>(this), 80);
      mi.MeasureItem();
      pPopup->RecalcItemsLayout();
    }
    if (!bBuilt || !pPopup->TrackAtPoint(0, pt.x, pt.y)) {
      delete pPopup;
      return NULL;
    }
    if (!WaitOpened()) return NULL;
    return pPopup;
  }
  static HWND EditOf(CExtPopupMenuWnd* pPopup) {
    const CWnd* pEdit = pPopup->GetItemAt(kItemField).GetInplaceEditWnd();
    return pEdit != NULL ? pEdit->GetSafeHwnd() : NULL;
  }
  static POINT EditCenter(CExtPopupMenuWnd* pPopup) {
    RECT rcItem;
    pPopup->GetItemRect(kItemField, rcItem, false);
    CRect rc = pPopup->GetItemAt(kItemField).CalcInplaceEditRect(rcItem, false);
    ::MapWindowPoints(pPopup->m_hWnd, NULL, reinterpret_cast<POINT*>(&rc), 2);
    return rc.CenterPoint();
  }
  std::string EditText() const {
    char sz[256] = "";
    ::GetWindowTextA(m_hWndEdit, sz, sizeof(sz));
    return sz;
  }
  std::pair<int, int> Selection() const {
    DWORD dwStart = 0, dwEnd = 0;
    ::SendMessageA(m_hWndEdit, EM_GETSEL, WPARAM(&dwStart), LPARAM(&dwEnd));
    return {int(dwStart), int(dwEnd)};
  }
  // Types one key and waits until the edit has taken its character.
  void Type(WORD vk) {
    const int nBefore = m_nValidations;
    TapMenuKey(vk);
    WaitFor([&] { return m_nValidations >= nBefore + 2; });  // the key, then its character
  }

  Receiver m_receiver;
  CString m_sBound = "abc";
  HWND m_hWndEdit = NULL;
  int m_nValidations = 0;
  bool m_bRefuseAll = false;
};

}  // namespace

TEST_F(InplaceEditTest, TheEditIsMadeHiddenWithTheWindowAndShownByAClick) {
  CExtPopupMenuWnd* pPopup = OpenAndClickTheField();
  ASSERT_NE(nullptr, pPopup);
  EXPECT_EQ("abc", EditText());
  EXPECT_EQ(kItemField, pPopup->GetCurrentItemIndex());
  EXPECT_EQ(HWND(pPopup->m_hWnd), ::GetParent(m_hWndEdit));
  EXPECT_EQ(LONG(kField), ::GetWindowLongA(m_hWndEdit, GWL_ID));
  EXPECT_EQ(reinterpret_cast<LRESULT>(g_PaintManager->m_FontNormal.GetSafeHandle()),
            ::SendMessageA(m_hWndEdit, WM_GETFONT, 0, 0));
  EXPECT_EQ(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS,
            ::SendMessageA(m_hWndEdit, WM_GETDLGCODE, 0, 0));
  // The client area leaves a band of 1 pixel left and top, 2 at the bottom.
  RECT rcWindow, rcClient;
  ::GetWindowRect(m_hWndEdit, &rcWindow);
  ::GetClientRect(m_hWndEdit, &rcClient);
  EXPECT_EQ(rcWindow.right - rcWindow.left - 1, rcClient.right);
  EXPECT_EQ(rcWindow.bottom - rcWindow.top - 3, rcClient.bottom);
}

// An edit whose window could not be made deleted itself: the menu neither
// deletes it again nor keeps it, and opens without it.
TEST_F(InplaceEditTest, AnEditThatCouldNotBeMadeIsFreedOnceAndTheMenuOpensWithoutIt) {
  testing_support::ExpectFailedWindowsFreedOnce<CExtPopupMenuWnd::CInPlaceEditWnd>(
      [this](const testing_support::RefuseWindowCreation& refuse) {
        CExtPopupMenuWnd* pPopup = Open();
        ASSERT_NE(nullptr, pPopup);
        EXPECT_FALSE(refuse.Objects().empty());
        EXPECT_EQ(nullptr, EditOf(pPopup));
        CExtPopupMenuWnd::CancelMenuTracking();
        EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
      });
}

TEST_F(InplaceEditTest, RefusedCharacterLeavesTextAndCaretAndEnterCommits) {
  CExtPopupMenuWnd* pPopup = OpenAndClickTheField();
  ASSERT_NE(nullptr, pPopup);
  TapMenuKey(VK_END);
  ASSERT_TRUE(WaitFor([&] { return Selection() == std::make_pair(3, 3); }));
  Type('D');
  EXPECT_EQ("abcd", EditText());
  Type('X');
  EXPECT_EQ("abcd", EditText()) << "refused";
  EXPECT_EQ(std::make_pair(4, 4), Selection());
  EXPECT_EQ("abc", std::string(m_sBound)) << "nothing is committed while typing";
  TapMenuKey(VK_RETURN);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ("abcd", std::string(m_sBound));
  EXPECT_TRUE(m_receiver.m_commands.empty()) << "a field runs no command";
}

TEST_F(InplaceEditTest, EnterWithARefusingValidatorClosesTheMenuAndKeepsTheBoundText) {
  CExtPopupMenuWnd* pPopup = OpenAndClickTheField();
  ASSERT_NE(nullptr, pPopup);
  Type('Q');
  ASSERT_EQ("q", EditText()) << "typing replaced the selection";
  m_bRefuseAll = true;
  TapMenuKey(VK_RETURN);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ("abc", std::string(m_sBound));
}

TEST_F(InplaceEditTest, EscReturnsToTheMenuAndASecondEscClosesIt) {
  CExtPopupMenuWnd* pPopup = OpenAndClickTheField();
  ASSERT_NE(nullptr, pPopup);
  Type('Q');
  TapMenuKey(VK_ESCAPE);
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() != m_hWndEdit; }));
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_FALSE(::IsWindowVisible(m_hWndEdit));
  EXPECT_EQ(kItemField, pPopup->GetCurrentItemIndex()) << "the item stays highlighted";
  EXPECT_EQ("abc", EditText()) << "the bound text is back";
  TapMenuKey(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ("abc", std::string(m_sBound));
}

TEST_F(InplaceEditTest, DeleteRemovesTheNextCharacterOrTheSelection) {
  CExtPopupMenuWnd* pPopup = OpenAndClickTheField();
  ASSERT_NE(nullptr, pPopup);
  TapMenuKey(VK_HOME);
  ASSERT_TRUE(WaitFor([&] { return Selection() == std::make_pair(0, 0); }));
  TapMenuKey(VK_DELETE);
  EXPECT_TRUE(WaitFor([&] { return EditText() == "bc"; })) << EditText();
  EXPECT_EQ(std::make_pair(0, 0), Selection());
  // Ctrl+A selects everything; Delete then empties the edit. The menu asks
  // the keyboard whether Ctrl is down as the key comes.
  input::Chord({VK_CONTROL}, 'A', input::Release::kAfterTaken);
  EXPECT_TRUE(WaitFor([&] { return Selection() == std::make_pair(0, 2); }));
  TapMenuKey(VK_DELETE);
  EXPECT_TRUE(WaitFor([&] { return EditText().empty(); })) << EditText();
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
}

TEST_F(InplaceEditTest, RightClickShowsNoContextMenu) {
  CExtPopupMenuWnd* pPopup = OpenAndClickTheField();
  ASSERT_NE(nullptr, pPopup);
  input::Click(EditCenter(pPopup), true);
  // A context menu would show within moments; none may.
  EXPECT_FALSE(WaitFor(
      [] {
        const HWND hWndMenu = ::FindWindowA("#32768", NULL);
        return hWndMenu != NULL && ::IsWindowVisible(hWndMenu);
      },
      1000));
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_EQ(m_hWndEdit, ::GetFocus());
}

TEST_F(InplaceEditTest, ClickingElsewhereInTheMenuPutsTheBoundTextBack) {
  CExtPopupMenuWnd* pPopup = OpenAndClickTheField();
  ASSERT_NE(nullptr, pPopup);
  Type('Q');
  ASSERT_EQ("q", EditText());
  input::Click(ItemCenter(pPopup, kItemSave));  // disabled: the menu stays
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() != m_hWndEdit; }));
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_FALSE(::IsWindowVisible(m_hWndEdit));
  EXPECT_EQ("abc", EditText());
  EXPECT_EQ("abc", std::string(m_sBound));
}

// An open menu with its field being edited and the shared tip over the field,
// in three looks: the band around the edit's text takes the look's window
// colour, the tip shows without taking the keyboard from the edit; a
// screenshot of each is saved beside the test (menu-field-<look>.png) for
// people to look at.
TEST_F(InplaceEditTest, AnOpenFieldInThreeLooks) {
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    CExtPopupMenuWnd* pPopup = OpenAndClickTheField();
    ASSERT_NE(nullptr, pPopup);
    // The shared tip for the field; the cursor stays on the edit the click left it on.
    CExtPopupMenuTipWnd* pTip = CExtPopupMenuWnd::g_TrackingState.GetSharedTip();
    ASSERT_NE(nullptr, pTip);
    pTip->SetText("Letters and digits only");
    CRect rcItem;
    pPopup->GetItemRect(kItemField, rcItem, false);
    ::MapWindowPoints(pPopup->m_hWnd, NULL, reinterpret_cast<POINT*>(&rcItem), 2);
    ASSERT_TRUE(pTip->Show(pPopup, rcItem));
    ASSERT_TRUE(WaitFor([&] { return pTip->IsShown() && ::IsWindowVisible(pTip->m_hWnd); }));
    EXPECT_EQ(m_hWndEdit, ::GetFocus()) << "the tip leaves the keyboard with the edit";
    EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
    ::UpdateWindow(pPopup->m_hWnd);
    ::RedrawWindow(m_hWndEdit, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ::UpdateWindow(pTip->m_hWnd);
    CRect rcShot, rcEdit, rcTip;
    ::GetWindowRect(pPopup->m_hWnd, &rcShot);
    ::GetWindowRect(m_hWndEdit, &rcEdit);
    ::GetWindowRect(pTip->m_hWnd, &rcTip);
    EXPECT_TRUE(rcTip.left < rcItem.right && rcTip.right > rcItem.left) << "the tip is by its field";
    rcShot |= rcTip;
    testing_support::DibSurface surface(rcShot.Width(), rcShot.Height());
    testing_support::FlushToScreen();
    HDC hScreen = ::GetDC(NULL);
    ::BitBlt(surface.dc(), 0, 0, surface.width(), surface.height(), hScreen, rcShot.left,
             rcShot.top, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    ::GdiFlush();
    const COLORREF clrWindow = g_PaintManager->ColorByIndex(COLOR_WINDOW, pPopup);
    // The band: the top-left pixel and the bottom row.
    EXPECT_EQ(clrWindow, surface.Pixel(rcEdit.left - rcShot.left, rcEdit.top - rcShot.top));
    EXPECT_EQ(clrWindow, surface.Pixel(rcEdit.left + 3 - rcShot.left, rcEdit.bottom - 1 - rcShot.top));
    // The tip's body in the picture is painted, not the desktop under it.
    const CExtPopupMenuTipWnd::LAYOUT& layout = pTip->GetLayout();
    const CRect rcBody = layout.m_bBalloon ? layout.m_rcBody : CRect(0, 0, rcTip.Width(), rcTip.Height());
    const POINT ptBody = {rcTip.left + rcBody.left + 2 - rcShot.left, rcTip.top + rcBody.top + 2 - rcShot.top};
    const COLORREF clrBody = surface.Pixel(ptBody.x, ptBody.y);
    HDC hTipDC = ::GetDC(pTip->m_hWnd);
    EXPECT_EQ(::GetPixel(hTipDC, rcBody.left + 2, rcBody.top + 2), clrBody);
    ::ReleaseDC(pTip->m_hWnd, hTipDC);
    surface.SavePng(std::string("menu-field-") + look.name + ".png");
    pTip->Hide();
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
  g_PaintManager.SelectPainter(NULL);
}
