// Standard control wrappers on a real window, and owner drawing reached
// through reflection of the parent's messages.
#include "classlib/CCommonControls.h"
#include "classlib/CDC.h"
#include "classlib/CHandleMap.h"
#include "classlib/CStdControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "tests/support/TestSupport.h"

using testing_support::DibSurface;
using testing_support::PumpMessages;

namespace {

const COLORREF kRed = RGB(255, 0, 0);

class ControlsTest : public testing::Test {
 protected:
  void SetUp() override {
    InitCommonControls();
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0, NULL, (HBRUSH)(COLOR_BTNFACE + 1)),
                                  "controls", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100,
                                  100, 400, 300, NULL, NULL));
  }
  void TearDown() override {
    m_parent.DestroyWindow();
    AfxDeleteTempMaps();
  }

  CWnd m_parent;
};

std::string ClassOf(HWND hWnd) {
  char name[64] = {0};
  GetClassNameA(hWnd, name, sizeof(name));
  return name;
}

// Each wrapper: created on the parent as a child of the system's class,
// then one behaviour that goes through its own members.
TEST_F(ControlsTest, EachWrapperCreatesItsControlAndDrivesIt) {
  const CRect rect(10, 10, 150, 100);
  struct Case {
    const char* name;
    const char* systemClass;
    std::function<CWnd*(CWnd& parent, const CRect& rect)> create;
    std::function<void(CWnd& control)> exercise;
  };
  const Case cases[] = {
      {"static", "Static",
       [](CWnd& parent, const CRect& r) {
         auto* p = new CStatic;
         EXPECT_TRUE(p->Create("label", WS_CHILD | WS_VISIBLE, r, &parent, 1));
         return p;
       },
       [](CWnd& c) {
         CString text;
         c.GetWindowText(text);
         EXPECT_STREQ("label", (LPCSTR)text);
       }},
      {"check box", "Button",
       [](CWnd& parent, const CRect& r) {
         auto* p = new CButton;
         EXPECT_TRUE(p->Create("check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, r, &parent, 2));
         return p;
       },
       [](CWnd& c) {
         CButton& button = static_cast<CButton&>(c);
         EXPECT_EQ((UINT)BS_AUTOCHECKBOX, button.GetButtonStyle());
         button.SetCheck(BST_CHECKED);
         EXPECT_EQ(BST_CHECKED, button.GetCheck());
       }},
      {"edit", "Edit",
       [](CWnd& parent, const CRect& r) {
         auto* p = new CEdit;
         EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, r, &parent, 3));
         return p;
       },
       [](CWnd& c) {
         CEdit& edit = static_cast<CEdit&>(c);
         edit.SetWindowText("abcdef");
         edit.SetSel(1, 3);
         int nStart = -1, nEnd = -1;
         edit.GetSel(nStart, nEnd);
         EXPECT_EQ(1, nStart);
         EXPECT_EQ(3, nEnd);
         edit.ReplaceSel("XYZ");
         CString text;
         edit.GetWindowText(text);
         EXPECT_STREQ("aXYZdef", (LPCSTR)text);
         EXPECT_EQ(7, edit.LineLength(0));
         edit.SetLimitText(5);
         EXPECT_EQ(5u, edit.GetLimitText());
       }},
      {"list box", "ListBox",
       [](CWnd& parent, const CRect& r) {
         auto* p = new CListBox;
         EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, r, &parent, 4));
         return p;
       },
       [](CWnd& c) {
         CListBox& list = static_cast<CListBox&>(c);
         list.AddString("alpha");
         list.AddString("beta");
         EXPECT_EQ(1, list.InsertString(1, "between"));
         EXPECT_EQ(3, list.GetCount());
         CString text;
         list.GetText(2, text);
         EXPECT_STREQ("beta", (LPCSTR)text);
         EXPECT_EQ(1, list.FindStringExact(-1, "BETWEEN"));
         list.SetItemData(0, 42);
         EXPECT_EQ(42u, list.GetItemData(0));
         list.SetCurSel(2);
         EXPECT_EQ(2, list.GetCurSel());
         list.GetText(7, text);  // out of range: empty, no overrun
         EXPECT_TRUE(text.IsEmpty());
       }},
      {"combo box", "ComboBox",
       [](CWnd& parent, const CRect& r) {
         auto* p = new CComboBox;
         EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, r, &parent, 5));
         return p;
       },
       [](CWnd& c) {
         CComboBox& combo = static_cast<CComboBox&>(c);
         combo.AddString("one");
         combo.AddString("two");
         EXPECT_EQ(1, combo.SelectString(-1, "tw"));
         EXPECT_EQ(1, combo.GetCurSel());
         CString text;
         combo.GetLBText(0, text);
         EXPECT_STREQ("one", (LPCSTR)text);
         combo.ResetContent();
         EXPECT_EQ(0, combo.GetCount());
       }},
      {"scroll bar", "ScrollBar",
       [](CWnd& parent, const CRect& r) {
         auto* p = new CScrollBar;
         EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, r, &parent, 6));
         return p;
       },
       [](CWnd& c) {
         CScrollBar& bar = static_cast<CScrollBar&>(c);
         SCROLLINFO info = {};
         info.fMask = SIF_RANGE | SIF_PAGE;
         info.nMin = 0;
         info.nMax = 100;
         info.nPage = 10;
         ASSERT_TRUE(bar.SetScrollInfo(&info));
         EXPECT_EQ(91, bar.GetScrollLimit());
         bar.SetScrollPos(40);
         EXPECT_EQ(40, bar.GetScrollPos());
       }},
      {"spin button", "msctls_updown32",
       [](CWnd& parent, const CRect& r) {
         auto* p = new CSpinButtonCtrl;
         EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE, r, &parent, 7));
         return p;
       },
       [](CWnd& c) {
         CSpinButtonCtrl& spin = static_cast<CSpinButtonCtrl&>(c);
         spin.SetRange32(-5, 70000);
         int lower = 0, upper = 0;
         spin.GetRange32(lower, upper);
         EXPECT_EQ(-5, lower);
         EXPECT_EQ(70000, upper);
         spin.SetPos32(65000);
         EXPECT_EQ(65000, spin.GetPos32());
       }},
      {"slider", "msctls_trackbar32",
       [](CWnd& parent, const CRect& r) {
         auto* p = new CSliderCtrl;
         EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, r, &parent, 8));
         return p;
       },
       [](CWnd& c) {
         CSliderCtrl& slider = static_cast<CSliderCtrl&>(c);
         slider.SetRange(10, 50, TRUE);
         int nMin = 0, nMax = 0;
         slider.GetRange(nMin, nMax);
         EXPECT_EQ(10, nMin);
         EXPECT_EQ(50, nMax);
         slider.SetPos(80);  // clamped by the control
         EXPECT_EQ(50, slider.GetPos());
         slider.SetPageSize(7);
         EXPECT_EQ(7, slider.GetPageSize());
       }},
      {"ip address", "SysIPAddress32",
       [](CWnd& parent, const CRect& r) {
         auto* p = new CIPAddressCtrl;
         EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE, r, &parent, 9));
         return p;
       },
       [](CWnd& c) {
         CIPAddressCtrl& ip = static_cast<CIPAddressCtrl&>(c);
         EXPECT_TRUE(ip.IsBlank());
         DWORD dw = 1;
         EXPECT_EQ(0, ip.GetAddress(dw));
         EXPECT_EQ(0u, dw);
         ip.SetAddress(0xC0A80001);
         EXPECT_FALSE(ip.IsBlank());
         BYTE b[4] = {};
         EXPECT_EQ(4, ip.GetAddress(b[0], b[1], b[2], b[3]));
         EXPECT_EQ((std::vector<int>{192, 168, 0, 1}), (std::vector<int>{b[0], b[1], b[2], b[3]}));
         ip.SetAddress(10, 0, 0, 255);
         EXPECT_EQ(4, ip.GetAddress(dw));
         EXPECT_EQ(0x0A0000FFu, dw);
         ip.ClearAddress();
         EXPECT_TRUE(ip.IsBlank());
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CWnd> control(c.create(m_parent, rect));
    ASSERT_TRUE(IsWindow(control->m_hWnd));
    EXPECT_EQ(m_parent.m_hWnd, GetParent(control->m_hWnd));
    EXPECT_STRCASEEQ(c.systemClass, ClassOf(control->m_hWnd).c_str());
    EXPECT_EQ(control.get(), CWnd::FromHandlePermanent(control->m_hWnd));
    c.exercise(*control);
    control->DestroyWindow();
  }
}

TEST_F(ControlsTest, ToolTipToolsAreAddedUpdatedAndDeleted) {
  CButton button;
  ASSERT_TRUE(button.Create("tip", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 40), &m_parent, 20));
  CToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&m_parent));
  EXPECT_STRCASEEQ(TOOLTIPS_CLASSA, ClassOf(tip.m_hWnd).c_str());
  tip.Activate(TRUE);

  ASSERT_TRUE(tip.AddTool(&button, "first text"));
  const CRect area(100, 100, 150, 150);
  ASSERT_TRUE(tip.AddTool(&m_parent, "area", &area, 7));
  EXPECT_EQ(2, tip.GetToolCount());
  CString text;
  tip.GetText(text, &button);
  EXPECT_STREQ("first text", (LPCSTR)text);
  tip.UpdateTipText("second text", &button);
  tip.GetText(text, &button);
  EXPECT_STREQ("second text", (LPCSTR)text);

  TOOLINFO ti;
  ASSERT_TRUE(tip.GetToolInfo(&ti, &m_parent, 7));
  EXPECT_EQ(area.left, ti.rect.left);
  EXPECT_TRUE(tip.HitTest(&m_parent, CPoint(120, 120), &ti));
  EXPECT_EQ(7u, ti.uId);
  EXPECT_FALSE(tip.HitTest(&m_parent, CPoint(5, 250), NULL));

  tip.SetMaxTipWidth(250);
  EXPECT_EQ(250, tip.GetMaxTipWidth());
  MSG msg = {m_parent.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(120, 120), GetTickCount(), {220, 220}};
  tip.RelayEvent(&msg);  // must be accepted without a tool window of its own

  tip.DelTool(&button);
  EXPECT_EQ(1, tip.GetToolCount());
  tip.DelTool(&m_parent, 7);
  EXPECT_EQ(0, tip.GetToolCount());
  tip.DestroyWindow();
}

// Owner drawing -----------------------------------------------------------------

class RedButton : public CButton {
 public:
  int m_nDraws = 0;
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
    ++m_nDraws;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    pDC->FillSolidRect(&lpDIS->rcItem, kRed);
  }
};

TEST_F(ControlsTest, OwnerDrawnButtonPaintsThroughReflection) {
  RedButton button;
  ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(20, 20, 120, 60),
                            &m_parent, 30));
  m_parent.UpdateWindow();
  PumpMessages(10000, [&] { return button.m_nDraws > 0; });
  EXPECT_GT(button.m_nDraws, 0);

  // The button paints into a given context: its draw-item request goes to
  // the parent and comes back to the wrapper's DrawItem with that context.
  DibSurface surface(120, 60);
  surface.Fill(RGB(255, 255, 255));
  const int nBefore = button.m_nDraws;
  button.SendMessage(WM_PRINTCLIENT, (WPARAM)surface.dc(), PRF_CLIENT);
  EXPECT_EQ(nBefore + 1, button.m_nDraws);
  EXPECT_EQ(kRed, surface.Pixel(0, 0));
  EXPECT_EQ(kRed, surface.Pixel(99, 39));
  EXPECT_NE(kRed, surface.Pixel(100, 40));
}

// An owner-drawn sorted list box without strings: its items are ordered by
// CompareItem, measured by MeasureItem and released by DeleteItem, all
// reflected from the parent.
class RecordingList : public CListBox {
 public:
  int m_nMeasured = 0;
  std::vector<DWORD_PTR> m_deleted;
  int m_nDrawn = 0;

  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override {
    ++m_nMeasured;
    lpMIS->itemHeight = 21;
  }
  int CompareItem(LPCOMPAREITEMSTRUCT lpCIS) override {
    return lpCIS->itemData1 < lpCIS->itemData2 ? -1 : lpCIS->itemData1 > lpCIS->itemData2 ? 1 : 0;
  }
  void DeleteItem(LPDELETEITEMSTRUCT lpDIS) override { m_deleted.push_back(lpDIS->itemData); }
  void DrawItem(LPDRAWITEMSTRUCT) override { ++m_nDrawn; }
};

TEST_F(ControlsTest, OwnerDrawnListBoxItemsGoThroughTheWrapper) {
  RecordingList list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_SORT,
                          CRect(150, 20, 300, 200), &m_parent, 40));
  EXPECT_GT(list.m_nMeasured, 0);
  EXPECT_EQ(21, list.GetItemHeight(0));

  for (DWORD_PTR value : {30, 10, 20})
    list.AddString(reinterpret_cast<LPCSTR>(value));
  ASSERT_EQ(3, list.GetCount());
  EXPECT_EQ(10u, list.GetItemData(0));
  EXPECT_EQ(20u, list.GetItemData(1));
  EXPECT_EQ(30u, list.GetItemData(2));

  list.UpdateWindow();
  PumpMessages(10000, [&] { return list.m_nDrawn > 0; });
  EXPECT_GT(list.m_nDrawn, 0);

  list.ResetContent();
  std::sort(list.m_deleted.begin(), list.m_deleted.end());  // the order is the system's
  EXPECT_EQ((std::vector<DWORD_PTR>{10, 20, 30}), list.m_deleted);
}

}  // namespace
