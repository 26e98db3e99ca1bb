// A date field of a command tree becomes an in-place menu item whose
// drop-down is a calendar popup; the customize site may change its grid and
// style, and fills the calendar when it opens.

#include <gtest/gtest.h>

#include "PickerTestSupport.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtPopupDatePickerMenuWnd.h"

using testing_support::TestWindow;
using testing_support::WaitFor;

namespace {

typedef CExtCustomizeCmdTreeNode Node;

class DateSite : public CExtCustomizeSite {
 public:
  CSize m_sizeGrid{0, 0};  // (0, 0): keep the default
  int m_nInits = 0;
  int m_nSelections = 0;
  bool m_bTakeSelections = false;
  bool OnDatePickerSelection(CExtBarButton*, Node*,
                             const CExtDatePickerWnd::SELECTION_NOTIFICATION*) override {
    ++m_nSelections;
    return m_bTakeSelections;
  }
  bool GetDatePickerPopupLayout(CExtBarButton*, Node*, CSize& sizeGrid, DWORD& dwStyle) override {
    if (m_sizeGrid.cx == 0) return false;
    sizeGrid = m_sizeGrid;
    dwStyle |= CExtDatePickerWnd::DPS_BUTTON_NONE;
    return true;
  }
  bool InitDatePickerPopup(CExtBarButton*, Node*, CExtDatePickerWnd* pPicker) override {
    ++m_nInits;
    pPicker->SetCurrentMonth(2020, 2, 1, false);
    return true;
  }
};

struct DateMenuHost {
  DateSite site;
  int nReceived = 0;  // selection records that reached the receiver
  TestWindow window{RECT{100, 100, 400, 300},
                    [this](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
                      if (msg == CExtDatePickerWnd::g_nMsgSelectionNotification) ++nReceived;
                      if (msg != CExtCustomizeSite::g_nMsgQueryCustomizeSite) return false;
                      if (wParam != 0) *reinterpret_cast<CExtCustomizeSite**>(wParam) = &site;
                      *result = 1;
                      return true;
                    },
                    WS_POPUP | WS_VISIBLE};
  // A window with a class-library object is believed whatever site it names.
  struct Permanent {
    CWnd wnd;
    explicit Permanent(HWND hWnd) { wnd.Attach(hWnd); }
    ~Permanent() { wnd.Detach(); }
  } permanent{window.hwnd()};
  Node root;
  Node* pDate;
  DateMenuHost() {
    window.ShowAndWait();
    pDate = new Node(6201, 6201, NULL, Node::FLAG_TEXT_FIELD | Node::FLAG_DATE_FIELD);
    pDate->SetUserData(0x3737);
    root.InsertChildAt(NULL, pDate);
  }
};

}  // namespace

TEST(DateFieldMenuTest, ADateFieldDropsDownACalendarThatTheSiteShapes) {
  for (bool bSiteLayout : {false, true}) {
    SCOPED_TRACE(bSiteLayout ? "the site's layout" : "the default layout");
    DateMenuHost host;
    if (bSiteLayout) host.site.m_sizeGrid = CSize(2, 1);
    auto* pMenu = new CExtPopupMenuWnd;
    ASSERT_TRUE(pMenu->InitTopLevel(host.window.hwnd()));
    ASSERT_TRUE(pMenu->BuildFromCmdTree(host.window.hwnd(), &host.root));
    ASSERT_EQ(1, pMenu->GetItemCount());
    const CExtPopupMenuWnd::MENUITEMDATA& mi = pMenu->GetItemAt(0);
    EXPECT_TRUE(mi.IsPopup());
    EXPECT_TRUE(mi.IsInplaceEdit());
    EXPECT_EQ(host.pDate, mi.GetCmdNode());
    auto* pCalendar = dynamic_cast<CExtPopupDatePickerMenuWnd*>(pMenu->GetItemSubMenu(0));
    ASSERT_NE(nullptr, pCalendar);
    EXPECT_EQ(0x3737, pCalendar->m_lParamCookie);
    EXPECT_EQ(DWORD(0x52000000), pCalendar->m_dwWindowStyle);
    EXPECT_EQ(bSiteLayout ? CSize(2, 1) : CSize(1, 1), pCalendar->m_sizeMonthGrid);
    EXPECT_EQ(bSiteLayout ? DWORD(0x1E1F) : DWORD(0x1E17), pCalendar->m_dwDatePickerStyle);
    // The control is as large as a calendar of that grid.
    CExtDatePickerWnd measure;
    measure.m_dwDatePickerStyle = pCalendar->m_dwDatePickerStyle;
    SIZE size;
    measure.CalcSizeForGrid(&size, pCalendar->m_sizeMonthGrid);
    EXPECT_EQ(CSize(size), pCalendar->m_sizeControl);

    // Opened from the tracked menu, the calendar is made and filled
    // through the site.
    // The pointer rests away from where the menu opens: an item under it
    // would be hovered while the test picks one.
    ::SetCursorPos(0, 0);
    ASSERT_TRUE(pMenu->TrackAtPoint(0, 150, 150, NULL));  // the menu is the tracking's now
    ASSERT_TRUE(WaitFor([&] {
      return ::IsWindowVisible(pMenu->GetSafeHwnd()) && pMenu->IsAnimationFinished();
    })) << "the menu shows and its opening effect is over";
    pMenu->SetCurrentItem(0, true);
    ASSERT_TRUE(WaitFor([&] { return pCalendar->GetPicker() != nullptr; }));
    CExtPopupInplaceDatePicker* pPicker = pCalendar->GetPicker();
    EXPECT_EQ(1, host.site.m_nInits);
    EXPECT_EQ(2020, pPicker->GetCurrentMonth().GetYear());
    SIZE sizeCurrent;
    pPicker->GetMonthGridLimits(NULL, NULL, &sizeCurrent);
    EXPECT_EQ(pCalendar->m_sizeMonthGrid.cx, sizeCurrent.cx);
    // Selections ask the site first; what it declines reaches the receiver.
    const int nBefore = host.nReceived;
    pPicker->SetSelection(COleDateTime(2020, 2, 3, 0, 0, 0), COleDateTime(2020, 2, 3, 0, 0, 0));
    EXPECT_EQ(1, host.site.m_nSelections);
    EXPECT_EQ(nBefore + 1, host.nReceived);
    host.site.m_bTakeSelections = true;
    pPicker->SetSelection(COleDateTime(2020, 2, 4, 0, 0, 0), COleDateTime(2020, 2, 4, 0, 0, 0));
    EXPECT_EQ(2, host.site.m_nSelections);
    EXPECT_EQ(nBefore + 1, host.nReceived);
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
}
