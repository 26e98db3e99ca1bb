// The check list: toggling by mouse and Space in each check style, the
// caller's item data kept through the list's own messages (with and without
// strings), and the records balanced when items go.

#include <gtest/gtest.h>

#include <memory>

#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtCheckListWnd.h"

using dialog_tests::ScopedPainter;
using dialog_tests::WaitFor;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;

namespace {

const UINT kListId = 900;

struct CheckListFixture {
  ScopedPainter painter{new CRecordingPainter};
  CTestHost host;
  CExtCheckListWnd list;
  explicit CheckListFixture(DWORD dwStyle, int nCheckStyle = BS_AUTOCHECKBOX) {
    list.SubclassWindow(MakeChild(host, "LISTBOX", "",
                                  LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | WS_BORDER | dwStyle,
                                  {10, 10, 210, 200}, kListId));
    list.m_nCheckStyle = nCheckStyle;
  }
  int CheckChanges() const {
    int n = 0;
    for (const auto& c : host.m_commands) n += c.nID == kListId && c.nCode == CLBN_CHKCHANGE;
    return n;
  }
  // Screen points on the box and on the text of an item.
  POINT OnBox(int nIndex) {
    RECT rc;
    list.GetItemRect(nIndex, &rc);
    POINT pt = {rc.left + 5, (rc.top + rc.bottom) / 2};
    list.ClientToScreen(&pt);
    return pt;
  }
  POINT OnText(int nIndex) {
    POINT pt = OnBox(nIndex);
    pt.x += 80;
    return pt;
  }
};

}  // namespace

TEST(CheckListWndTest, ClicksOnTheBoxCycleTheStatesOfTheStyle) {
  const struct {
    const char* name;
    int nCheckStyle;
    int expected[4];
  } rows[] = {
      {"auto three-state", BS_AUTO3STATE, {1, 2, 0, 1}},
      {"three-state", BS_3STATE, {1, 0, 1, 0}},
      {"check box", BS_CHECKBOX, {1, 0, 1, 0}},
      {"radio", BS_AUTORADIOBUTTON, {1, 0, 1, 0}},
  };
  namespace input = testing_support::input;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CheckListFixture f(LBS_HASSTRINGS, row.nCheckStyle);
    f.list.AddString("First");
    f.list.AddString("Second");
    ASSERT_TRUE(f.host.Activate());
    for (int i = 0; i < 4; ++i) {
      input::Click(f.OnBox(1));
      EXPECT_TRUE(WaitFor([&] { return f.CheckChanges() == i + 1; })) << "click " << i + 1;
      // A second click soon after is a double click, which toggles on the
      // box as a single one does.
      EXPECT_EQ(row.expected[i], f.list.GetCheck(1)) << "click " << i + 1;
    }
    EXPECT_EQ(0, f.list.GetCheck(0));
  }
}

TEST(CheckListWndTest, TextClickSelectsDoubleClickTogglesDisabledNever) {
  namespace input = testing_support::input;
  CheckListFixture f(LBS_HASSTRINGS);
  f.list.AddString("First");
  f.list.AddString("Second");
  f.list.AddString("Third");
  ASSERT_TRUE(f.host.Activate());
  input::Click(f.OnText(1));
  ASSERT_TRUE(WaitFor([&] { return f.list.GetCurSel() == 1; }));
  EXPECT_EQ(0, f.list.GetCheck(1));
  EXPECT_EQ(0, f.CheckChanges());
  input::DoubleClick(f.OnText(2));
  EXPECT_TRUE(WaitFor([&] { return f.list.GetCheck(2) == 1; }));
  EXPECT_EQ(1, f.CheckChanges());

  f.list.EnableItem(0, false);
  f.list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 3));
  f.list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 3));
  EXPECT_EQ(0, f.list.GetCheck(0));
  EXPECT_EQ(1, f.CheckChanges());

  // Space toggles the caret item.
  f.list.SetCurSel(1);
  f.list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_TRUE(WaitFor([&] { return f.list.GetCheck(1) == 1; }));
  EXPECT_EQ(2, f.CheckChanges());
  f.list.SetCurSel(0);
  f.list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(0, f.list.GetCheck(0)) << "a disabled item does not toggle";
  EXPECT_EQ(2, f.CheckChanges());
}

TEST(CheckListWndTest, SpaceInAMultipleSelectionListTogglesSelectedItemsAndFlipsSelection) {
  CheckListFixture f(LBS_HASSTRINGS | LBS_MULTIPLESEL);
  f.list.AddString("First");
  f.list.AddString("Second");
  f.list.SetSel(0, TRUE);
  f.list.SetCaretIndex(0);
  f.list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(1, f.list.GetCheck(0));
  EXPECT_EQ(0, f.list.GetSel(0)) << "selection flipped";
  f.list.EnableItem(1, false);
  f.list.SetSel(1, TRUE);
  f.list.SetCaretIndex(1);
  f.list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(0, f.list.GetCheck(1));
  EXPECT_EQ(0, f.list.GetSel(1));
  EXPECT_EQ(1, f.CheckChanges());
}

TEST(CheckListWndTest, SetCheckKeepsThreeStatesToTheThreeStateStyles) {
  for (int nStyle : {BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE, BS_AUTO3STATE}) {
    CheckListFixture f(LBS_HASSTRINGS, nStyle);
    f.list.AddString("Item");
    f.list.SetCheck(0, 2);
    EXPECT_EQ(nStyle == BS_3STATE || nStyle == BS_AUTO3STATE ? 2 : 0, f.list.GetCheck(0))
        << nStyle;
  }
}

TEST(CheckListWndTest, ItemDataRoundTripsWithAndWithoutStrings) {
  for (bool bStrings : {true, false}) {
    SCOPED_TRACE(bStrings ? "with strings" : "without strings");
    CheckListFixture f(bStrings ? LBS_HASSTRINGS : 0);
    // A caller's value that is a live heap address is still only a value.
    std::unique_ptr<int> pHeap(new int(7));
    const DWORD_PTR values[] = {0x1234, DWORD_PTR(pHeap.get()), DWORD_PTR(-2)};
    for (DWORD_PTR v : values) {
      if (bStrings) {
        const int n = f.list.AddString("Item");
        f.list.SetItemData(n, v);
      } else {
        f.list.SendMessage(LB_ADDSTRING, 0, LPARAM(v));
      }
    }
    f.list.SetCheck(1, 1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(values[i], f.list.GetItemData(i)) << i;
      if (!bStrings) {
        DWORD_PTR dwText = 0;
        EXPECT_NE(LB_ERR, f.list.SendMessage(LB_GETTEXT, WPARAM(i), LPARAM(&dwText)));
        EXPECT_EQ(values[i], dwText) << "the text of item " << i;
        EXPECT_EQ(i, f.list.SendMessage(LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(values[i])));
      }
    }
    if (!bStrings) {
      EXPECT_EQ(2, f.list.SendMessage(LB_SELECTSTRING, 1, LPARAM(values[2])));
      EXPECT_EQ(2, f.list.GetCurSel());
      EXPECT_EQ(LB_ERR, f.list.SendMessage(LB_FINDSTRING, 0, LPARAM(0x9999)));
    }
    EXPECT_EQ(1, f.list.GetCheck(1));
    EXPECT_EQ(3u, f.list.GetRecordCount());
    f.list.DeleteString(0);
    EXPECT_EQ(2u, f.list.GetRecordCount());
    EXPECT_EQ(values[1], f.list.GetItemData(0));
    f.list.ResetContent();
    EXPECT_EQ(0u, f.list.GetRecordCount());
    EXPECT_EQ(7, *pHeap);
  }
}

TEST(CheckListWndTest, ItemDataSetBeforeSubclassingIsTheCallersValue) {
  CTestHost host;
  HWND hList = MakeChild(host, "LISTBOX", "", LBS_HASSTRINGS | LBS_OWNERDRAWVARIABLE,
                         {10, 10, 200, 100}, kListId);
  std::unique_ptr<int> pHeap(new int(5));
  ::SendMessageA(hList, LB_ADDSTRING, 0, LPARAM("Item"));
  ::SendMessageA(hList, LB_SETITEMDATA, 0, LPARAM(pHeap.get()));
  ScopedPainter painter(new CRecordingPainter);
  CExtCheckListWnd list;
  list.SubclassWindow(hList);
  EXPECT_EQ(DWORD_PTR(pHeap.get()), list.GetItemData(0));
  EXPECT_EQ(0, list.GetCheck(0));
  list.SetCheck(0, 1);
  EXPECT_EQ(DWORD_PTR(pHeap.get()), list.GetItemData(0)) << "the value moved into the record";
  list.ResetContent();
  EXPECT_EQ(0u, list.GetRecordCount());
  EXPECT_EQ(5, *pHeap);
}

TEST(CheckListWndTest, MeasuresAndDrawsTheClassicBoxWithoutVisualStyles) {
  CheckListFixture f(LBS_HASSTRINGS);
  f.list.AddString("Item");
  SIZE size = {0, 0};
  CClientDC dc(&f.list);
  f.list.MeasureCheckBox(&size, &dc, 0);
  if (!g_PaintManager.m_UxTheme.IsThemingUsable()) {
    EXPECT_EQ(13, size.cx);
    EXPECT_EQ(13, size.cy);
  }
  EXPECT_GE(f.list.GetItemHeight(0), size.cy + 2);
  int nPart = 0, nState = 0;
  CExtCheckListWnd::GetThemePartAndState(BS_AUTORADIOBUTTON, 2, false, nPart, nState);
  EXPECT_EQ(2, nPart);
  EXPECT_EQ(8, nState) << "a radio shows indeterminate as checked";
  CExtCheckListWnd::GetThemePartAndState(BS_AUTO3STATE, 2, true, nPart, nState);
  EXPECT_EQ(3, nPart);
  EXPECT_EQ(9, nState);
}
