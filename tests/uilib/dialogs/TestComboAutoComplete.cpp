// Auto-complete and the auto-complete popup of the combo box: the prefix
// rule as a table, completion of real typing (never after Backspace, Delete
// or a paste), and the popup: its items, keys, commit, click, resizing,
// hover and the messages that close it.

#include <gtest/gtest.h>

#include "tests/uilib/dialogs/ComboTestSupport.h"
#include "uilib/dialogs/CExtComboBoxFilterPopupListBox.h"

using combo_tests::CComboPainter;
using combo_tests::ComboFixture;
using combo_tests::kComboId;
using combo_tests::TypeKey;
using combo_tests::WaitPreTranslated;
using dialog_tests::ScopedPainter;
using dialog_tests::WaitFor;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;

namespace {

typedef CExtComboBoxFilterPopupListBox CPopup;

void SetClipboardText(HWND hWnd, const char* pszText) {
  ASSERT_TRUE(::OpenClipboard(hWnd));
  ::EmptyClipboard();
  const size_t nSize = strlen(pszText) + 1;
  HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
  memcpy(::GlobalLock(hMem), pszText, nSize);
  ::GlobalUnlock(hMem);
  ::SetClipboardData(CF_TEXT, hMem);
  ::CloseClipboard();
}

// A combo with the popup on, its items in place and the focus in its edit.
struct PopupFixture : ComboFixture {
  explicit PopupFixture(std::initializer_list<const char*> items) {
    combo.m_bFilterPopup = true;
    AddItems(items);
  }
  CPopup* Popup() { return combo.m_pFilterPopup; }
  bool PopupShown() { return Popup() != NULL && Popup()->IsWindowVisible(); }
  std::vector<std::string> PopupTexts() {
    std::vector<std::string> texts;
    for (int i = 0; Popup() != NULL && i < Popup()->GetCount(); ++i) {
      CString str;
      Popup()->GetText(i, str);
      texts.push_back(std::string(str));
    }
    return texts;
  }
};

}  // namespace

TEST(ComboAutoCompleteTest, ItemsMatchByPrefixOnceTheirAddressPrefixIsGone) {
  const struct {
    const char* item;
    const char* typed;
    bool bMatches;
  } rows[] = {
      {"Apple pie", "app", true},
      {"apple pie", "APP", true},
      {"http://www.apple.com", "app", true},
      {"HTTP://WWW.apple.com", "apple.c", true},
      {"ftp://www.example.org", "exa", true},
      {"ftp://files.example.org", "files", true},
      {"file://c:/data", "c:/", true},
      {"www.example.org", "ex", true},
      {"pineapple", "app", false},    // not at the start
      {"http://", "h", false},        // nothing left once the prefix is gone
      {"http://www.", "www", false},  // the prefix with "www." goes as a whole
      {"Apple", "", false},           // nothing typed
      {"Ap", "Apple", false},         // shorter than what was typed
  };
  for (const auto& row : rows)
    EXPECT_EQ(row.bMatches, CExtComboBoxBase::FilterMatches(row.item, row.typed))
        << row.item << " / " << row.typed;
}

TEST(ComboAutoCompleteTest, TypingCompletesButBackspaceDeleteAndPasteDoNot) {
  ComboFixture f;
  f.AddItems({"apple", "apricot", "banana", "Blueberry"});
  ASSERT_TRUE(f.FocusEdit());
  TypeKey('A');
  EXPECT_STREQ("apple", f.EditText());
  EXPECT_EQ(CPoint(1, 5), f.EditSelection()) << "the completed tail is selected";
  TypeKey('P');
  TypeKey('R');
  EXPECT_STREQ("apricot", f.EditText());
  EXPECT_EQ(CPoint(3, 7), f.EditSelection());
  TypeKey(VK_BACK);
  EXPECT_STREQ("apr", f.EditText());
  TypeKey(VK_BACK);
  EXPECT_STREQ("ap", f.EditText()) << "no completion after Backspace";
  TypeKey('Z');
  EXPECT_STREQ("apz", f.EditText()) << "no item starts with it";
  EXPECT_EQ(CPoint(3, 3), f.EditSelection());
  TypeKey(VK_HOME);
  TypeKey(VK_DELETE);
  EXPECT_STREQ("pz", f.EditText());

  SetClipboardText(f.host.m_hWnd, "b");
  f.combo.m_wndEdit.SetSel(0, -1);
  TypeKey('V', true);
  EXPECT_STREQ("b", f.EditText()) << "a paste is not completed";
  TypeKey('L');
  EXPECT_STREQ("Blueberry", f.EditText());
  EXPECT_EQ(CPoint(2, 9), f.EditSelection());

  f.combo.m_bAutoComplete = false;
  f.combo.m_wndEdit.SetSel(0, -1);
  TypeKey('B');
  EXPECT_STREQ("b", f.EditText()) << "auto-complete off";
}

TEST(ComboAutoCompleteTest, PopupListsMatchesWithTheirFullTextsAndCommitsWithEnter) {
  PopupFixture f({"banana", "http://www.apple.com", "Apple pie", "pineapple", "apricot"});
  ASSERT_TRUE(f.FocusEdit());
  TypeKey('A');
  TypeKey('P');
  ASSERT_TRUE(f.PopupShown());
  EXPECT_EQ((std::vector<std::string>{"http://www.apple.com", "Apple pie", "apricot"}),
            f.PopupTexts());
  TypeKey('P');
  EXPECT_EQ((std::vector<std::string>{"http://www.apple.com", "Apple pie"}), f.PopupTexts())
      << "the completed tail was not part of the filter";
  EXPECT_EQ(::GetFocus(), f.combo.m_wndEdit.m_hWnd);
  EXPECT_EQ(f.host.m_hWnd, ::GetActiveWindow());

  // Down moves the popup's selection and mirrors it into the combo.
  TypeKey(VK_DOWN);
  const int nPopupItem = f.Popup()->GetCurSel();
  ASSERT_GE(nPopupItem, 0);
  CString strChosen;
  f.Popup()->GetText(nPopupItem, strChosen);
  EXPECT_STREQ(strChosen, f.EditText());
  EXPECT_EQ(f.combo.FindStringExact(-1, strChosen), f.combo.GetCurSel());
  const CPoint sel = f.EditSelection();
  EXPECT_EQ(sel.x, sel.y) << "no text selected";

  TypeKey(VK_RETURN);
  EXPECT_EQ(nullptr, f.Popup());
  EXPECT_EQ(1, f.CountCommands(CBN_SELENDOK));
  EXPECT_STREQ(strChosen, f.EditText());
}

TEST(ComboAutoCompleteTest, ClickOnAPopupItemCommitsItAndTheEditKeepsTheFocus) {
  namespace input = testing_support::input;
  PopupFixture f({"cherry", "cranberry", "currant"});
  ASSERT_TRUE(f.FocusEdit());
  TypeKey('C');
  ASSERT_TRUE(f.PopupShown());
  ASSERT_EQ(3, f.Popup()->GetCount());
  RECT rcItem;
  f.Popup()->GetItemRect(1, &rcItem);
  POINT pt = {(rcItem.left + rcItem.right) / 2, (rcItem.top + rcItem.bottom) / 2};
  f.Popup()->ClientToScreen(&pt);
  input::Click(pt);
  EXPECT_TRUE(WaitPreTranslated([&] { return f.Popup() == NULL; }));
  EXPECT_STREQ("cranberry", f.EditText());
  EXPECT_EQ(1, f.combo.GetCurSel());
  EXPECT_EQ(1, f.CountCommands(CBN_SELENDOK));
  EXPECT_EQ(::GetFocus(), f.combo.m_wndEdit.m_hWnd);
}

TEST(ComboAutoCompleteTest, PopupClosesOnEscAnEmptyEditTheDropDownAndAMovedParent) {
  PopupFixture f({"banana", "blueberry", "blackberry"});
  ASSERT_TRUE(f.FocusEdit());
  const struct {
    const char* name;
    std::function<void()> close;
  } rows[] = {
      {"Esc", [&] { TypeKey(VK_ESCAPE); }},
      {"an emptied edit",
       [&] {
         f.combo.m_wndEdit.SetSel(0, -1);
         TypeKey(VK_BACK);
       }},
      {"the combo's own list",
       [&] {
         f.combo.ShowDropDown(TRUE);
         f.combo.ShowDropDown(FALSE);
       }},
      {"the parent moves",
       [&] {
         CRect rc;
         f.host.GetWindowRect(&rc);
         f.host.SetWindowPos(NULL, rc.left + 10, rc.top, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
       }},
      {"another window takes the focus", [&] { f.host.SetFocus(); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(f.FocusEdit());
    f.combo.m_wndEdit.SetWindowText("");
    TypeKey('B');
    ASSERT_TRUE(f.PopupShown());
    row.close();
    EXPECT_TRUE(WaitPreTranslated([&] { return f.Popup() == NULL; }));
  }
}

TEST(ComboAutoCompleteTest, PopupResizesNoSmallerThanItsMinimumAndKeepsItsSize) {
  PopupFixture f({"delta", "dog", "dove", "drum"});
  ASSERT_TRUE(f.FocusEdit());
  TypeKey('D');
  ASSERT_TRUE(f.PopupShown());
  CPopup* pPopup = f.Popup();
  CRect rcBefore;
  pPopup->GetWindowRect(&rcBefore);
  // A press on the size gripper, then the pointer far up and left of the
  // popup's corner, then back to a bigger size.
  CPoint ptCorner(rcBefore.right - 2, rcBefore.bottom - 2);
  pPopup->ScreenToClient(&ptCorner);
  EXPECT_EQ(UINT(HTBOTTOMRIGHT), pPopup->HitTest(ptCorner));
  pPopup->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptCorner.x, ptCorner.y));
  EXPECT_EQ(CPopup::RESIZE_CORNER, pPopup->GetResizeState());
  EXPECT_EQ(pPopup->m_hWnd, ::GetCapture());
  pPopup->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5));
  CRect rcSmall;
  pPopup->GetWindowRect(&rcSmall);
  EXPECT_EQ(rcBefore, rcSmall) << "a point inside the minimum size changes nothing";
  pPopup->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptCorner.x + 30, ptCorner.y + 20));
  pPopup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptCorner.x + 30, ptCorner.y + 20));
  CRect rcAfter;
  pPopup->GetWindowRect(&rcAfter);
  EXPECT_EQ(rcBefore.Width() + 30, rcAfter.Width());
  EXPECT_EQ(rcBefore.Height() + 20, rcAfter.Height());
  EXPECT_EQ(CPopup::RESIZE_NONE, pPopup->GetResizeState());
  EXPECT_NE(pPopup->m_hWnd, ::GetCapture());

  TypeKey(VK_ESCAPE);
  ASSERT_EQ(nullptr, f.Popup());
  EXPECT_EQ(rcAfter.Size(), f.combo.m_sizeFilterPopup);
  f.combo.m_wndEdit.SetWindowText("");
  TypeKey('D');
  ASSERT_TRUE(f.PopupShown());
  CRect rcAgain;
  f.Popup()->GetWindowRect(&rcAgain);
  EXPECT_EQ(rcAfter.Size(), rcAgain.Size()) << "the size is remembered";
}

TEST(ComboAutoCompleteTest, HoveringBelowTheLastVisibleItemMovesToTheNextOne) {
  PopupFixture f({"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9", "e10", "e11", "e12",
                  "e13", "e14", "e15", "e16", "e17", "e18", "e19", "e20"});
  ASSERT_TRUE(f.FocusEdit());
  TypeKey('E');
  ASSERT_TRUE(f.PopupShown());
  CPopup* pPopup = f.Popup();
  ASSERT_EQ(20, pPopup->GetCount());
  RECT rcClient;
  pPopup->GetClientRect(&rcClient);
  // On an item: that item.
  RECT rcItem;
  pPopup->GetItemRect(1, &rcItem);
  pPopup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, (rcItem.top + rcItem.bottom) / 2));
  EXPECT_EQ(1, pPopup->GetCurSel());
  // In the gripper band below the list: the item after the nearest one.
  const CPoint ptBelow(10, rcClient.bottom + 4);
  BOOL bOutside = FALSE;
  const int nNearest = int(pPopup->ItemFromPoint(ptBelow, bOutside));
  ASSERT_TRUE(bOutside);
  ASSERT_LT(nNearest + 1, 20) << "the popup shows every item";
  pPopup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptBelow.x, ptBelow.y));
  EXPECT_EQ(nNearest + 1, pPopup->GetCurSel());
}


namespace {

// A combo whose edit reports a text set into it as a change, as a platform's
// single-line edit may: every WM_SETTEXT is followed by CBN_EDITUPDATE from
// within it (at most 50 deep, so that a missing guard shows as a count).
class CNotifyingCombo : public CExtComboBox {
 public:
  int m_nSelectStrings = 0;
  int m_nDepth = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CB_SELECTSTRING) ++m_nSelectStrings;
    const LRESULT lResult = CExtComboBox::WindowProc(message, wParam, lParam);
    if (message == WM_SETTEXT && m_nDepth < 50) {
      ++m_nDepth;
      GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_EDITUPDATE),
                               reinterpret_cast<LPARAM>(m_hWnd));
      --m_nDepth;
    }
    return lResult;
  }
};

}  // namespace

TEST(ComboAutoCompleteTest, CompletingIsNotEnteredAgainByTheEditsOwnNotification) {
  CComboPainter* pPainter = new CComboPainter;
  ScopedPainter painter(pPainter);
  CTestHost host;
  CNotifyingCombo combo;
  combo.SubclassWindow(MakeChild(host, "COMBOBOX", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL,
                                 {10, 10, 210, 200}, kComboId));
  combo.AddString("apple");
  ASSERT_TRUE(host.Activate());
  combo.m_wndEdit.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == combo.m_wndEdit.m_hWnd; }));
  // No item starts with "z": the text is put back into the edit.
  TypeKey('Z');
  EXPECT_EQ(1, combo.m_nSelectStrings);
  CString strText;
  combo.m_wndEdit.GetWindowText(strText);
  EXPECT_STREQ("z", strText);
  combo.DestroyWindow();
}
