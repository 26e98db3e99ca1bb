// The duration editor: what its fields show, stepping with and without
// carry, typed digits (the day field included, up to the largest span),
// the veto of the change notification, the layout's alignments and the
// clipboard, with real keys where keys matter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerTestSupport.h"
#include "tests/support/TestSupport.h"
#include "resources/ResourceIds.h"
#include "uilib/pickers/CExtDatePickerWnd.h"
#include "uilib/pickers/CExtDurationWnd.h"

using testing_support::TestWindow;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

typedef CExtDurationWnd Editor;

struct Change {
  int stage;
  double oldDays, newDays;
};

// A host window with one duration editor; it records the change records
// and answers the first stage with m_nVeto.
struct DurationHost {
  std::vector<Change> changes;
  LRESULT nChangingAnswer = 0;
  TestWindow window{RECT{80, 80, 480, 200},
                    [this](HWND, UINT msg, WPARAM wp, LPARAM, LRESULT* result) {
                      if (msg != Editor::g_nMsgChangingNotification) return false;
                      auto* p = reinterpret_cast<Editor::CHANGE_NOTIFICATION*>(wp);
                      changes.push_back({p->m_nStage, p->m_dOld, p->m_dNew});
                      *result = p->m_nStage == 0 ? nChangingAnswer : 0;
                      return true;
                    },
                    WS_POPUP | WS_VISIBLE};
  Editor editor;

  DurationHost() {
    window.ShowAndWait();
    EXPECT_TRUE(editor.Create(CWnd::FromHandle(window.hwnd()), CRect(10, 10, 300, 34)));
  }
  std::string Text(Editor::ITEM_TYPE eType) {
    return std::string(editor.GetItemText(editor.FindField(eType)));
  }
  std::string Fields() {
    std::string s;
    for (auto e : {Editor::IT_DAY, Editor::IT_HOUR, Editor::IT_MINUTE, Editor::IT_SECOND}) {
      const Editor::ITEM_INFO* p = editor.FindField(e);
      if (p == nullptr || !p->IsVisible()) continue;
      if (!s.empty()) s += " ";
      s += editor.GetItemText(p);
    }
    return s;
  }
  void Focus(Editor::ITEM_TYPE eType) {
    ::SetForegroundWindow(window.hwnd());
    editor.SetFocus();
    EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == editor.m_hWnd; }));
    editor.SetFocusedField(editor.FindField(eType));
  }
  void Type(const char* digits) {
    for (const char* p = digits; *p != '\0'; ++p) input::Tap(WORD(*p));
  }
  // Keys are handled in order: once a Right that moves the focus has been
  // handled, every key before it has been too.
  void Settle() {
    const Editor::ITEM_INFO* pBefore = editor.GetFocusedField();
    input::Tap(VK_RIGHT);
    EXPECT_TRUE(WaitFor([&] { return editor.GetFocusedField() != pBefore; }));
  }
  static LONGLONG Seconds(const COleDateTimeSpan& span) {
    return LONGLONG(span.m_span * 86400.0 + 0.5);
  }
};

}  // namespace

TEST(DurationWndTest, HiddenFieldsAreAbsorbedByTheMostSignificantVisibleOne) {
  DurationHost host;
  host.editor.SetDuration(COleDateTimeSpan(1, 2, 5, 0));
  EXPECT_EQ("1 02 05 00", host.Fields());
  host.editor.ShowField(Editor::IT_DAY, false);
  host.editor.ShowField(Editor::IT_SECOND, false);
  EXPECT_EQ("26 05", host.Fields());
  // Only minutes and seconds: all of it in minutes.
  host.editor.ShowField(Editor::IT_HOUR, false);
  host.editor.ShowField(Editor::IT_SECOND, true);
  EXPECT_EQ("1565 00", host.Fields());
  // Less than half a second short of a day is the next day.
  host.editor.ShowField(Editor::IT_DAY, true);
  host.editor.ShowField(Editor::IT_HOUR, true);
  host.editor.SetDuration(COleDateTimeSpan(1.0 - 0.4 / 86400.0));
  EXPECT_EQ("1 00 00 00", host.Fields());
}

// Answers the pickers' three texts with marked copies of the library's
// table entries, as a translation would; everything else as usual.
class TranslatingManager : public CExtResourceManager {
 public:
  bool LoadStringById(CString& strOut, UINT nStringId, WORD* p_wLangIdOut = NULL,
                      HINSTANCE* p_hInstOut = NULL) override {
    if (!CExtResourceManager::LoadStringById(strOut, nStringId, p_wLangIdOut, p_hInstOut))
      return false;
    if (nStringId == IDS_EXT_DATEPICKER_NONE || nStringId == IDS_EXT_DATEPICKER_TODAY ||
        nStringId == IDS_EXT_DURATION_DAYS)
      strOut = CString("[") + strOut + "]";
    return true;
  }
};

TEST(DurationWndTest, PickerTextsComeFromTheLibraryTableThroughTheManager) {
  const struct {
    UINT id;
    const char* text;
  } rows[] = {{IDS_EXT_DATEPICKER_NONE, "None"},
              {IDS_EXT_DATEPICKER_TODAY, "Today"},
              {IDS_EXT_DURATION_DAYS, " Days "}};
  for (const auto& row : rows) {
    CString str;
    ASSERT_TRUE(g_ResourceManager->LoadStringById(str, row.id)) << row.id;
    EXPECT_EQ(row.text, std::string(str)) << row.id;
  }
  // A manager that translates is heard by the calendar's buttons and by the
  // editor's day literal.
  CExtResourceManagerHolder::Install(new TranslatingManager);
  CExtDatePickerWnd picker;
  CString str;
  picker.GetButtonText(str, CExtDatePickerWnd::BUTTON_NONE);
  EXPECT_EQ("[None]", std::string(str));
  picker.GetButtonText(str, CExtDatePickerWnd::BUTTON_TODAY);
  EXPECT_EQ("[Today]", std::string(str));
  {
    DurationHost host;
    const Editor::ITEM_INFO* pDay = host.editor.FindField(Editor::IT_DAY);
    ASSERT_EQ(1, pDay->m_arrLiterals.GetSize());
    EXPECT_EQ("[ Days ]", std::string(pDay->m_arrLiterals[0]->m_strLiteral));
  }
  CExtResourceManagerHolder::Install(nullptr);
}

TEST(DurationWndTest, LiteralsFollowTheirFieldsAndEndSeparatorsHide) {
  DurationHost host;
  const Editor::ITEM_INFO* pDay = host.editor.FindField(Editor::IT_DAY);
  ASSERT_EQ(1, pDay->m_arrLiterals.GetSize());
  EXPECT_EQ(" Days ", std::string(pDay->m_arrLiterals[0]->m_strLiteral));
  EXPECT_TRUE(pDay->m_arrLiterals[0]->IsVisible());
  // Without the seconds the minutes are last: their separator hides.
  host.editor.ShowField(Editor::IT_SECOND, false);
  const Editor::ITEM_INFO* pMinute = host.editor.FindField(Editor::IT_MINUTE);
  ASSERT_EQ(1, pMinute->m_arrLiterals.GetSize());
  EXPECT_FALSE(pMinute->m_arrLiterals[0]->IsVisible());
  EXPECT_TRUE(host.editor.FindField(Editor::IT_HOUR)->m_arrLiterals[0]->IsVisible());
  EXPECT_FALSE(pDay->m_arrLiterals[0]->m_rcItem.IsRectEmpty());
}

TEST(DurationWndTest, TypedDigitsFillAFieldWithinItsRange) {
  for (bool bDayVisible : {true, false}) {
    SCOPED_TRACE(bDayVisible ? "day field shown" : "day field hidden");
    DurationHost host;
    host.editor.ShowField(Editor::IT_DAY, bDayVisible);
    host.Focus(Editor::IT_HOUR);
    host.Type("2");
    EXPECT_TRUE(WaitFor([&] { return host.Text(Editor::IT_HOUR) == "02"; }));
    host.Type("5");
    const char* expected = bDayVisible ? "05" : "25";
    EXPECT_TRUE(WaitFor([&] { return host.Text(Editor::IT_HOUR) == expected; }))
        << host.Text(Editor::IT_HOUR);
    EXPECT_EQ(bDayVisible ? 5 * 3600 : 25 * 3600, DurationHost::Seconds(host.editor.GetDuration()));
    // Another field starts a new number.
    input::Tap(VK_RIGHT);
    host.Type("7");
    EXPECT_TRUE(WaitFor([&] { return host.Text(Editor::IT_MINUTE) == "07"; }));
  }
}

TEST(DurationWndTest, TypedDaysNeverOverflowAndStopAtTheLargestSpan) {
  DurationHost host;
  host.Focus(Editor::IT_DAY);
  host.Type("99999");
  EXPECT_TRUE(WaitFor([&] { return host.Text(Editor::IT_DAY) == "99999"; }))
      << host.Text(Editor::IT_DAY);
  EXPECT_EQ(99999LL * 86400, DurationHost::Seconds(host.editor.GetDuration()));
  host.Focus(Editor::IT_DAY);
  host.Type("3615897");
  EXPECT_TRUE(WaitFor([&] { return host.Text(Editor::IT_DAY) == "3615897"; }));
  // One digit more would pass the largest span: it is refused.
  host.changes.clear();
  host.Type("0");
  host.Settle();
  EXPECT_EQ("3615897", host.Text(Editor::IT_DAY));
  EXPECT_TRUE(host.changes.empty());
  EXPECT_EQ(COleDateTimeSpan::valid, host.editor.GetDuration().GetStatus());
}

TEST(DurationWndTest, SteppingWrapsOrCarries) {
  struct Row {
    const char* name;
    bool carry;
    Editor::ITEM_TYPE field;
    COleDateTimeSpan start;
    WORD key;
    const char* expected;
  };
  const Row rows[] = {
      {"23 hours up", false, Editor::IT_HOUR, COleDateTimeSpan(1, 23, 0, 0), VK_UP, "1 00 00 00"},
      {"23 hours up, carry", true, Editor::IT_HOUR, COleDateTimeSpan(1, 23, 0, 0), VK_UP,
       "2 00 00 00"},
      {"0 hours down", false, Editor::IT_HOUR, COleDateTimeSpan(1, 0, 0, 0), VK_DOWN,
       "1 23 00 00"},
      {"0 days down", false, Editor::IT_DAY, COleDateTimeSpan(0, 3, 0, 0), VK_DOWN, "0 03 00 00"},
      {"0 seconds down, carry: no total below zero", true, Editor::IT_SECOND,
       COleDateTimeSpan(0.0), VK_DOWN, "0 00 00 00"},
      {"59 minutes up, carry", true, Editor::IT_MINUTE, COleDateTimeSpan(0, 1, 59, 0), VK_UP,
       "0 02 00 00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DurationHost host;
    host.editor.SetCarryOver(row.carry);
    host.editor.SetDuration(row.start);
    host.Focus(row.field);
    input::Tap(row.key);
    EXPECT_TRUE(WaitFor([&] { return host.Fields() == row.expected; })) << host.Fields();
  }
}

TEST(DurationWndTest, AVetoKeepsTheValueAndSaysNoMore) {
  DurationHost host;
  host.editor.SetDuration(COleDateTimeSpan(0, 1, 0, 0));
  ASSERT_EQ(2u, host.changes.size());
  EXPECT_EQ(0, host.changes[0].stage);
  EXPECT_EQ(1, host.changes[1].stage);
  host.changes.clear();
  host.nChangingAnswer = -1;
  host.Focus(Editor::IT_HOUR);
  input::Tap(VK_UP);
  ASSERT_TRUE(WaitFor([&] { return !host.changes.empty(); }));
  EXPECT_EQ(1u, host.changes.size());
  EXPECT_EQ(0, host.changes[0].stage);
  EXPECT_EQ("0 01 00 00", host.Fields());
  EXPECT_EQ(3600, DurationHost::Seconds(host.editor.GetDuration()));
  // Negative values become zero.
  host.nChangingAnswer = 0;
  host.editor.SetDuration(COleDateTimeSpan(-2.0));
  EXPECT_EQ(0, DurationHost::Seconds(host.editor.GetDuration()));
}

TEST(DurationWndTest, AlignmentsPlaceTheFields) {
  DurationHost host;
  CRect rcClient;
  host.editor.GetClientRect(&rcClient);
  auto leftmost = [&] {
    int x = rcClient.right;
    for (int i = 0; i < host.editor.GetItemCount(); ++i) {
      const Editor::ITEM_INFO* p = host.editor.GetItemAt(i);
      if (p->IsVisible() && !p->m_rcItem.IsRectEmpty()) x = std::min(x, int(p->m_rcItem.left));
    }
    return x;
  };
  auto rightmost = [&] {
    int x = 0;
    for (int i = 0; i < host.editor.GetItemCount(); ++i) {
      const Editor::ITEM_INFO* p = host.editor.GetItemAt(i);
      if (p->IsVisible() && !p->m_rcItem.IsRectEmpty()) x = std::max(x, int(p->m_rcItem.right));
    }
    return x;
  };
  // The area the fields may use: inside the border, left of the spin button.
  const int nAreaLeft = 1;
  const int nAreaRight = rcClient.right - 1 - host.editor.GetSpinButtonWidth() - 1;
  host.editor.SetAlignment(Editor::ALIGN_LEFT);
  EXPECT_EQ(nAreaLeft + 2, leftmost());
  host.editor.SetAlignment(Editor::ALIGN_RIGHT);
  EXPECT_EQ(nAreaRight, rightmost());
  host.editor.SetAlignment(Editor::ALIGN_CENTER);
  const int nFreeLeft = leftmost() - nAreaLeft, nFreeRight = nAreaRight - rightmost();
  EXPECT_LE(std::abs(nFreeLeft - nFreeRight), 3) << nFreeLeft << " / " << nFreeRight;
  // The spin button stands right of the fields.
  CRect rcSpin;
  host.editor.m_wndSpinButton.GetWindowRect(&rcSpin);
  host.editor.ScreenToClient(&rcSpin);
  EXPECT_EQ(rcClient.right - 1, rcSpin.right);
  EXPECT_TRUE(host.editor.m_wndSpinButton.IsWindowVisible());
  EXPECT_FALSE(host.editor.m_wndDropDownButton.IsWindowVisible());
}

TEST(DurationWndTest, FieldTextGoesToAndComesFromTheClipboard) {
  DurationHost host;
  host.editor.SetDuration(COleDateTimeSpan(0, 7, 30, 0));
  host.Focus(Editor::IT_MINUTE);
  input::Chord({VK_CONTROL}, 'C');
  std::string strClip;
  ASSERT_TRUE(WaitFor([&] {
    if (!::OpenClipboard(NULL)) return false;
    HANDLE h = ::GetClipboardData(CF_TEXT);
    const char* p = h != NULL ? static_cast<const char*>(::GlobalLock(h)) : nullptr;
    strClip = p != nullptr ? p : "";
    if (p != nullptr) ::GlobalUnlock(h);
    ::CloseClipboard();
    return !strClip.empty();
  }));
  EXPECT_EQ("30", strClip);
  // Pasted into the hour field: 30 hours are refused below a shown day
  // field, 12 are taken; text that is no positive number does nothing.
  auto paste = [&](const char* text) {
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    memcpy(::GlobalLock(hMem), text, strlen(text) + 1);
    ::GlobalUnlock(hMem);
    ::SetClipboardData(CF_TEXT, hMem);
    ::CloseClipboard();
    host.Focus(Editor::IT_HOUR);
    input::Chord({VK_SHIFT}, VK_INSERT);
  };
  paste("30");
  paste("-4");
  paste("abc");
  host.Settle();
  EXPECT_EQ("0 07 30 00", host.Fields());
  paste("12");
  EXPECT_TRUE(WaitFor([&] { return host.Fields() == "0 12 30 00"; })) << host.Fields();
  // Read-only: no paste, no typing, no stepping.
  host.editor.SetReadOnly(true);
  paste("3");
  host.Type("5");
  input::Tap(VK_UP);
  host.Settle();
  EXPECT_EQ("0 12 30 00", host.Fields());
}
