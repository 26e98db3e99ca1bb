// The callbacks drop-downs of command-tree items get: filling and list
// events go to the customize site of the list box, rows are drawn and
// measured with the painter unless the site does it, and a date field's
// calendar tells the site of its window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/CStdControls.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

using namespace menu_test;

namespace {

typedef CExtCustomizeCmdTreeNode Node;

// Records what the lists ask; may draw or measure rows itself and give
// other text margins.
class ListSite : public CExtCustomizeSite {
 public:
  bool InitPopupListBoxContent(CExtBarButton* pButton, Node* pNode, CListBox& wnd) override {
    m_calls.push_back("fill");
    m_pNodeSeen = pNode;
    m_bButtonSeen = pButton != NULL;
    wnd.AddString("first");
    return true;
  }
  bool OnPopupListBoxSelChange(CExtBarButton*, Node*, CListBox&) override {
    m_calls.push_back("change");
    return true;
  }
  bool OnPopupListBoxSelCancel(CExtBarButton*, Node*, CListBox&) override {
    m_calls.push_back("cancel");
    return true;
  }
  bool OnPopupListBoxClosed(CExtBarButton*, Node*, CListBox&) override {
    m_calls.push_back("closed");
    return true;
  }
  bool DrawPopupListBoxItem(CExtBarButton*, Node*, CListBox&, LPDRAWITEMSTRUCT) override {
    return m_bOwnDrawing;
  }
  bool MeasurePopupListBoxItem(CExtBarButton*, Node*, CListBox&, LPMEASUREITEMSTRUCT) override {
    return m_bOwnDrawing;
  }
  bool InitDatePickerPopup(CExtBarButton*, Node* pNode, CExtDatePickerWnd* pPicker) override {
    m_calls.push_back("calendar");
    m_pNodeSeen = pNode;
    m_pPickerSeen = pPicker;
    return true;
  }
  bool OnDatePickerSelection(CExtBarButton*, Node* pNode,
                             const CExtDatePickerWnd::SELECTION_NOTIFICATION* pSelection) override {
    m_calls.push_back(pSelection->IsFinal() ? "final selection" : "selection");
    m_pNodeSeen = pNode;
    return true;
  }
  CSize GetListItemTextMargins(CExtBarButton* pButton, Node* pNode) override {
    return m_sizeMargins.cx < 0 ? CExtCustomizeSite::GetListItemTextMargins(pButton, pNode)
                                : m_sizeMargins;
  }

  std::vector<std::string> m_calls;
  Node* m_pNodeSeen = NULL;
  CExtDatePickerWnd* m_pPickerSeen = NULL;
  bool m_bButtonSeen = false;
  bool m_bOwnDrawing = false;
  CSize m_sizeMargins = CSize(-1, -1);
};

// A list box of three rows in a window that names the site.
class ListCallbacksTest : public testing::Test {
 protected:
  void SetUp() override {
    m_receiver.m_handler = [this](UINT message, WPARAM wParam, LPARAM, LRESULT* pResult) {
      if (message != CExtCustomizeSite::g_nMsgQueryCustomizeSite) return false;
      if (wParam != 0) *reinterpret_cast<CExtCustomizeSite**>(wParam) = m_pSite;
      *pResult = 1;
      return true;
    };
    // A window with a class-library object is believed whatever site it
    // names.
    m_permanent.Attach(m_receiver.hwnd());
    MakeList(LBS_HASSTRINGS | LBS_OWNERDRAWFIXED);
  }
  void TearDown() override {
    m_permanent.Detach();
    if (m_list.m_hWnd != NULL) ::DestroyWindow(m_list.Detach());
  }
  void MakeList(DWORD dwStyle) {
    if (m_list.m_hWnd != NULL) ::DestroyWindow(m_list.Detach());
    m_list.Attach(::CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | dwStyle, 0, 0, 120,
                                    100, m_receiver.hwnd(), NULL, NULL, NULL));
    if ((dwStyle & LBS_HASSTRINGS) != 0)
      for (const char* psz : {"alpha", "beta", "gamma"}) m_list.AddString(psz);
  }
  LPARAM Cookie() { return reinterpret_cast<LPARAM>(&m_node); }

  Receiver m_receiver;
  CWnd m_permanent;
  ListSite m_site;
  CExtCustomizeSite* m_pSite = &m_site;
  Node m_node{7001, 7001, NULL, Node::FLAG_TEXT_FIELD | Node::FLAG_COMBO_FIELD};
  CListBox m_list;
};

}  // namespace

TEST_F(ListCallbacksTest, FillingAndEventsGoToTheSiteOfTheList) {
  EXPECT_TRUE(CExtPopupMenuWnd::ListFillCallback(m_list, Cookie()));
  EXPECT_EQ(&m_node, m_site.m_pNodeSeen);
  EXPECT_FALSE(m_site.m_bButtonSeen) << "a menu item asks as no button";
  for (UINT nEvent : {0u, 2u, 3u}) EXPECT_TRUE(CExtPopupMenuWnd::ListEventCallback(m_list, Cookie(), nEvent));
  EXPECT_FALSE(CExtPopupMenuWnd::ListEventCallback(m_list, Cookie(), 4));
  EXPECT_EQ((std::vector<std::string>{"fill", "change", "cancel", "closed"}), m_site.m_calls);

  // Accepting a row makes it the field's text, and the answer is false.
  m_list.SetCurSel(1);
  EXPECT_FALSE(CExtPopupMenuWnd::ListEventCallback(m_list, Cookie(), 1));
  EXPECT_EQ("beta", std::string(m_node.GetFieldText()));
  m_list.SetCurSel(-1);
  EXPECT_FALSE(CExtPopupMenuWnd::ListEventCallback(m_list, Cookie(), 1));
  EXPECT_EQ("beta", std::string(m_node.GetFieldText())) << "no selection, nothing stored";

  m_pSite = NULL;
  EXPECT_FALSE(CExtPopupMenuWnd::ListFillCallback(m_list, Cookie()));
  EXPECT_FALSE(CExtPopupMenuWnd::ListEventCallback(m_list, Cookie(), 0));
  EXPECT_EQ(4u, m_site.m_calls.size());
}

TEST_F(ListCallbacksTest, RowsAreDrawnWithThePaintersColours) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const COLORREF clrWindow = pPM->ColorByIndex(COLOR_WINDOW);
  const COLORREF clrHighlight = pPM->ColorByIndex(COLOR_HIGHLIGHT);
  const COLORREF clrUntouched = RGB(1, 2, 3);
  RECT rcClient;
  ::GetClientRect(m_list.m_hWnd, &rcClient);
  testing_support::DibSurface surface(rcClient.right, rcClient.bottom);
  auto Draw = [&](int nItem, UINT nState, const RECT& rcItem) {
    surface.Fill(clrUntouched);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_LISTBOX;
    dis.itemID = UINT(nItem);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = nState;
    dis.hwndItem = m_list.m_hWnd;
    dis.hDC = surface.dc();
    dis.rcItem = rcItem;
    return CExtPopupMenuWnd::ListDrawItemCallback(m_list, Cookie(), &dis);
  };

  // A selected middle row: its rectangle in the highlight colour, the rest
  // untouched.
  ASSERT_TRUE(Draw(1, ODS_SELECTED, {0, 20, 120, 40}));
  EXPECT_EQ(clrHighlight, surface.Pixel(1, 21));
  EXPECT_EQ(clrUntouched, surface.Pixel(1, 50));
  // The last row, not selected: the window colour down to the bottom.
  ASSERT_TRUE(Draw(2, 0, {0, 40, 120, 60}));
  EXPECT_EQ(clrWindow, surface.Pixel(1, 41));
  EXPECT_EQ(clrWindow, surface.Pixel(1, rcClient.bottom - 1));
  // A row that does not exist: answered, nothing drawn.
  EXPECT_TRUE(Draw(3, 0, {0, 60, 120, 80}));
  EXPECT_EQ(clrUntouched, surface.Pixel(1, 61));
  // The site's own drawing replaces the built-in one.
  m_site.m_bOwnDrawing = true;
  EXPECT_TRUE(Draw(1, ODS_SELECTED, {0, 20, 120, 40}));
  EXPECT_EQ(clrUntouched, surface.Pixel(1, 21));
  // A list that keeps no strings is left to its owner.
  m_site.m_bOwnDrawing = false;
  MakeList(LBS_OWNERDRAWFIXED);
  EXPECT_FALSE(Draw(0, 0, {0, 0, 120, 20}));
}

TEST_F(ListCallbacksTest, RowsAreMeasuredByTheirTextAndTheSitesMargins) {
  auto Measure = [&](int nItem) {
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_LISTBOX;
    mis.itemID = UINT(nItem);
    EXPECT_TRUE(CExtPopupMenuWnd::ListMeasureItemCallback(m_list, Cookie(), &mis));
    return CSize(INT(mis.itemWidth), INT(mis.itemHeight));
  };
  CWindowDC dc(NULL);
  const CRect rcText = CExtPaintManager::MeasureTextRect(
      dc, static_cast<HFONT>(g_PaintManager->m_FontNormal.GetSafeHandle()), "gamma",
      DT_SINGLELINE);
  EXPECT_EQ(CSize(rcText.Width() + 4, rcText.Height() + 2), Measure(2));
  m_site.m_sizeMargins = CSize(6, 5);
  EXPECT_EQ(CSize(rcText.Width() + 12, rcText.Height() + 10), Measure(2));
  EXPECT_EQ(CSize(10, 10), Measure(7)) << "a row that does not exist";
}

TEST_F(ListCallbacksTest, TheCalendarOfADateFieldTellsTheSiteOfItsWindow) {
  CExtDatePickerWnd picker;
  ASSERT_TRUE(picker.Create(CWnd::FromHandle(m_receiver.hwnd()), CRect(0, 0, 200, 160)));
  EXPECT_TRUE(CExtPopupMenuWnd::CalendarInitCallback(picker, Cookie()));
  EXPECT_EQ(&picker, m_site.m_pPickerSeen);
  const CExtDatePickerWnd::SELECTION_NOTIFICATION selection(NULL, picker, true, false);
  EXPECT_TRUE(CExtPopupMenuWnd::CalendarSelectionCallback(&selection, Cookie()));
  EXPECT_EQ(&m_node, m_site.m_pNodeSeen);
  EXPECT_EQ((std::vector<std::string>{"calendar", "final selection"}), m_site.m_calls);
  m_pSite = NULL;
  EXPECT_FALSE(CExtPopupMenuWnd::CalendarInitCallback(picker, Cookie()));
  EXPECT_FALSE(CExtPopupMenuWnd::CalendarSelectionCallback(&selection, Cookie()));
  picker.DestroyWindow();
}
