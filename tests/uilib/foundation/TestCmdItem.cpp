#include "uilib/foundation/CExtCmdItem.h"

#include "classlib/CCmdTarget.h"
#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/foundation/CmdTestIds.h"
#include "tests/uilib/foundation/FoundationTestSupport.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtCmdProfile.h"

#include <gtest/gtest.h>

#include <vector>

using foundation_tests::Register;
using testing_support::PumpMessages;
using testing_support::TestWindow;

namespace {

using Setter = void (CExtCmdItem::*)(bool);
using Getter = bool (CExtCmdItem::*)() const;

}  // namespace

TEST(CmdItem, InitialValuesAndCopy) {
  CExtCmdItem item(42);
  EXPECT_EQ(-1, item.m_nIconIdx);
  EXPECT_EQ(100, item.m_nFieldWidth);
  EXPECT_EQ(-2, item.m_nDropDownWidth);
  EXPECT_EQ(250, item.m_nDropDownHeight);
  EXPECT_TRUE(item.IsEnabled());

  item.m_sMenuText = "Menu";
  item.m_sAccelText = "Ctrl+M";
  item.m_nUsageCounter = 9;
  item.m_nDropDownHeight = 7;
  item.SetChecked(true);
  item.SetExtraFlag0x1(true);
  CExtCmdItem copy(item);
  EXPECT_EQ(42u, copy.m_nCmdID);
  EXPECT_STREQ("Menu", copy.m_sMenuText);
  EXPECT_STREQ("Ctrl+M", copy.m_sAccelText);
  EXPECT_EQ(9u, copy.m_nUsageCounter);
  EXPECT_EQ(7, copy.m_nDropDownHeight);
  EXPECT_EQ(item.m_dwStateFlags, copy.m_dwStateFlags);
  EXPECT_EQ(1u, copy.m_dwExtraFlags);
}

// Each single-bit accessor pair sets and clears exactly its own bit.
TEST(CmdItem, SingleBitAccessorsTouchOnlyTheirBit) {
  const struct {
    const char* name;
    Setter set;
    Getter get;
    DWORD bit;
  } cases[] = {
      {"always visible", &CExtCmdItem::SetAlwaysVisible, &CExtCmdItem::IsAlwaysVisible, 0x10},
      {"tracking off", &CExtCmdItem::SetUsageTrackingOff, &CExtCmdItem::IsUsageTrackingOff, 0x20},
      {"0x40", &CExtCmdItem::SetStateFlag0x40, &CExtCmdItem::GetStateFlag0x40, 0x40},
      {"0x80", &CExtCmdItem::SetStateFlag0x80, &CExtCmdItem::GetStateFlag0x80, 0x80},
      {"0x100", &CExtCmdItem::SetStateFlag0x100, &CExtCmdItem::GetStateFlag0x100, 0x100},
      {"0x200", &CExtCmdItem::SetStateFlag0x200, &CExtCmdItem::GetStateFlag0x200, 0x200},
      {"0x800", &CExtCmdItem::SetStateFlag0x800, &CExtCmdItem::GetStateFlag0x800, 0x800},
      {"0x2000", &CExtCmdItem::SetStateFlag0x2000, &CExtCmdItem::GetStateFlag0x2000, 0x2000},
      {"0x4000", &CExtCmdItem::SetStateFlag0x4000, &CExtCmdItem::GetStateFlag0x4000, 0x4000},
      {"0x8000", &CExtCmdItem::SetStateFlag0x8000, &CExtCmdItem::GetStateFlag0x8000, 0x8000},
      {"0x10000", &CExtCmdItem::SetStateFlag0x10000, &CExtCmdItem::GetStateFlag0x10000, 0x10000},
      {"0x20000", &CExtCmdItem::SetStateFlag0x20000, &CExtCmdItem::GetStateFlag0x20000, 0x20000},
      {"0x40000", &CExtCmdItem::SetStateFlag0x40000, &CExtCmdItem::GetStateFlag0x40000, 0x40000},
      {"0x80000", &CExtCmdItem::SetStateFlag0x80000, &CExtCmdItem::GetStateFlag0x80000, 0x80000},
      {"0x100000", &CExtCmdItem::SetStateFlag0x100000, &CExtCmdItem::GetStateFlag0x100000, 0x100000},
      {"0x200000", &CExtCmdItem::SetStateFlag0x200000, &CExtCmdItem::GetStateFlag0x200000, 0x200000},
      {"undo/redo", &CExtCmdItem::SetUndoRedoKind, &CExtCmdItem::IsUndoRedoKind, 0x20000000},
      {"check box", &CExtCmdItem::SetCheckBoxKind, &CExtCmdItem::IsCheckBoxKind, 0x40000000},
      {"radio box", &CExtCmdItem::SetRadioBoxKind, &CExtCmdItem::IsRadioBoxKind, 0x80000000},
  };
  for (const auto& c : cases) {
    CExtCmdItem item(1000);
    item.m_dwStateFlags = 0x00400000;  // a bit no accessor owns
    (item.*c.set)(true);
    EXPECT_EQ(0x00400000u | c.bit, item.m_dwStateFlags) << c.name;
    EXPECT_TRUE((item.*c.get)()) << c.name;
    (item.*c.set)(false);
    EXPECT_EQ(0x00400000u, item.m_dwStateFlags) << c.name;
    EXPECT_FALSE((item.*c.get)()) << c.name;
  }
}

// Sequences of setters and the state bits they leave: the check states
// exclude each other, the field kinds replace each other.
TEST(CmdItem, ExclusiveStateRules) {
  typedef std::vector<std::pair<Setter, bool>> Steps;
  const struct {
    const char* name;
    Steps steps;
    DWORD flags;
  } cases[] = {
      {"disabled", {{&CExtCmdItem::SetEnabled, false}}, 0x1},
      {"checked after indeterminate",
       {{&CExtCmdItem::SetIndeterminate, true}, {&CExtCmdItem::SetChecked, true}}, 0x2},
      {"radio after checked",
       {{&CExtCmdItem::SetChecked, true}, {&CExtCmdItem::SetRadioChecked, true}}, 0x4},
      {"unchecking clears radio",
       {{&CExtCmdItem::SetRadioChecked, true}, {&CExtCmdItem::SetChecked, false}}, 0x0},
      {"indeterminate after radio",
       {{&CExtCmdItem::SetRadioChecked, true}, {&CExtCmdItem::SetIndeterminate, true}}, 0x8},
      {"combo field", {{&CExtCmdItem::SetComboFieldKind, true}}, 0x1400},
      {"date field", {{&CExtCmdItem::SetDateFieldKind, true}}, 0x10000400},
      {"text field off clears a combo",
       {{&CExtCmdItem::SetComboFieldKind, true}, {&CExtCmdItem::SetTextFieldKind, false}}, 0x0},
      {"combo replaces date",
       {{&CExtCmdItem::SetDateFieldKind, true}, {&CExtCmdItem::SetComboFieldKind, true}}, 0x1400},
      {"text replaces combo",
       {{&CExtCmdItem::SetComboFieldKind, true}, {&CExtCmdItem::SetTextFieldKind, true}}, 0x400},
  };
  for (const auto& c : cases) {
    CExtCmdItem item(1000);
    for (const auto& step : c.steps)
      (item.*step.first)(step.second);
    EXPECT_EQ(c.flags, item.m_dwStateFlags) << c.name;
  }
  CExtCmdItem item(1000);
  item.SetDateFieldKind(true);
  EXPECT_TRUE(item.IsTextFieldKind());
  EXPECT_TRUE(item.IsDateFieldKind());
  EXPECT_FALSE(item.IsComboFieldKind());
}

TEST(CmdItem, FrameworkCommandsAreAlwaysVisibleAndNeverCounted) {
  CExtCmdProfile profile("p");
  for (UINT nCmdID : {0xE110u, 0xF060u, 0xFF00u, 0xE215u}) {
    CExtCmdItem* item = Register(profile, nCmdID);
    item->SetAlwaysVisible(false);
    item->SetUsageTrackingOff(true);
    EXPECT_TRUE(item->IsAlwaysVisible()) << nCmdID;
    EXPECT_FALSE(item->IsUsageTrackingOff()) << nCmdID;
    EXPECT_FALSE(item->IsRarelyUsed()) << nCmdID;
    item->CountUse();
    EXPECT_EQ(0u, item->GetUsageCount()) << nCmdID;
  }
  EXPECT_EQ(0u, profile.m_nTotalUsage);
}

TEST(CmdItem, CountingAndClearingRespectTheStateBits) {
  CExtCmdProfile profile("p");
  CExtCmdItem* counted = Register(profile, 10);
  CExtCmdItem* visible = Register(profile, 11);
  CExtCmdItem* untracked = Register(profile, 12);
  visible->SetAlwaysVisible(true);
  untracked->SetUsageTrackingOff(true);
  for (CExtCmdItem* item : {counted, visible, untracked}) {
    item->CountUse();
    item->CountUse();
  }
  EXPECT_EQ(2u, counted->GetUsageCount());
  EXPECT_EQ(0u, visible->GetUsageCount());
  EXPECT_EQ(0u, untracked->GetUsageCount());
  EXPECT_EQ(2u, profile.m_nTotalUsage);

  visible->m_nUsageCounter = 5;
  counted->ClearUsageCount();
  visible->ClearUsageCount();
  EXPECT_EQ(0u, counted->GetUsageCount());
  EXPECT_EQ(5u, visible->GetUsageCount());
  EXPECT_EQ(2u, profile.m_nTotalUsage);
}

// Counters and totals come from the registry and can be anything: the
// percentage is computed without wrapping and never exceeds 100.
TEST(CmdItem, UsagePercentIsComputedIn64BitsAndCapped) {
  const struct {
    UINT counter, total, percent;
  } cases[] = {
      {0, 0, 0},
      {7, 0, 0},
      {1, 3, 33},
      {2, 3, 66},
      {50, 100, 50},
      {0x40000000u, 0x80000000u, 50},  // counter x 100 wraps in 32 bits
      {0xFFFFFFFFu, 0xFFFFFFFFu, 100},
      {0x7FFFFFFFu, 0xFFFFFFFFu, 49},
      {5, 2, 100},  // a counter above the total
      {0xFFFFFFFFu, 1, 100},
  };
  CExtCmdProfile profile("p");
  CExtCmdItem* item = Register(profile, 10);
  for (const auto& c : cases) {
    item->m_nUsageCounter = c.counter;
    profile.m_nTotalUsage = c.total;
    EXPECT_EQ(c.percent, item->GetUsagePercent()) << c.counter << "/" << c.total;
  }
}

TEST(CmdItem, RarelyUsedFollowsTheProfilePercent) {
  CExtCmdProfile profile("p");
  CExtCmdItem* a = Register(profile, 10);
  CExtCmdItem* b = Register(profile, 11);
  CExtCmdItem* visible = Register(profile, 12);
  visible->SetAlwaysVisible(true);
  // Nothing counted yet: every hideable item is rarely used.
  EXPECT_TRUE(a->IsRarelyUsed());
  EXPECT_TRUE(b->IsRarelyUsed());
  EXPECT_FALSE(visible->IsRarelyUsed());

  a->m_nUsageCounter = 95;
  b->m_nUsageCounter = 5;
  profile.m_nTotalUsage = 100;
  EXPECT_FALSE(a->IsRarelyUsed());
  EXPECT_TRUE(b->IsRarelyUsed());
  a->SetProfileRarelyUsedPercent(5);
  EXPECT_FALSE(b->IsRarelyUsed());
  a->SetProfileRarelyUsedPercent(250);
  EXPECT_EQ(100u, b->GetProfileRarelyUsedPercent());
  EXPECT_TRUE(a->IsRarelyUsed());
}

TEST(CmdItem, OverflowHalvesTheTotalAndEveryCounterOnce) {
  CExtCmdProfile profile("p");
  CExtCmdItem* used = Register(profile, 10);
  CExtCmdItem* other = Register(profile, 11);
  used->m_nUsageCounter = 10;
  other->m_nUsageCounter = 7;
  profile.m_nTotalUsage = 0xFFFFFFFCu;
  used->CountUse();  // total 0xFFFFFFFD: below the limit
  EXPECT_EQ(0xFFFFFFFDu, profile.m_nTotalUsage);
  EXPECT_EQ(11u, used->GetUsageCount());
  used->CountUse();  // total reaches 0xFFFFFFFE
  EXPECT_EQ(0x7FFFFFFFu, profile.m_nTotalUsage);
  EXPECT_EQ(6u, used->GetUsageCount());
  EXPECT_EQ(3u, other->GetUsageCount());
}

TEST(CmdItem, RecentlyUsedItemsAreTheStoredOnes) {
  CExtCmdProfile profile("p");
  const struct {
    const char* name;
    UINT id;
    Setter set;
    UINT usage;
    bool recent;
  } cases[] = {
      {"used", 10, nullptr, 3, true},
      {"unused", 11, nullptr, 0, false},
      {"always visible", 12, &CExtCmdItem::SetAlwaysVisible, 3, false},
      {"tracking off", 13, &CExtCmdItem::SetUsageTrackingOff, 3, false},
      {"bit 0x40", 14, &CExtCmdItem::SetStateFlag0x40, 3, false},
      {"system menu", 0xF120, nullptr, 3, false},
  };
  for (const auto& c : cases) {
    CExtCmdItem* item = Register(profile, c.id);
    if (c.set)
      (item->*c.set)(true);
    item->m_nUsageCounter = c.usage;
    EXPECT_EQ(c.recent, item->IsRecentlyUsed()) << c.name;
  }
}

TEST(CmdItem, ExecuteDeliversCommandsAndCountsThem) {
  struct Received {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
  };
  std::vector<Received> received;
  TestWindow window({100, 100, 300, 200},
                    [&](HWND, UINT msg, WPARAM wParam, LPARAM lParam,
                        LRESULT* result) {
                      if (msg != WM_COMMAND && msg != WM_SYSCOMMAND)
                        return false;
                      received.push_back({msg, wParam, lParam});
                      *result = 1;
                      return true;
                    });
  CExtCmdProfile profile("p");
  CExtCmdItem* close = Register(profile, 0xF060);
  CExtCmdItem* command = Register(profile, 0xE100);

  SetCursorPos(123, 45);
  POINT cursor;
  GetCursorPos(&cursor);
  EXPECT_TRUE(close->ExecuteInHwnd(window.hwnd(), false));
  EXPECT_TRUE(command->ExecuteInHwnd(window.hwnd(), false));
  PumpMessages(10000, [&] { return received.size() >= 2; });
  ASSERT_EQ(2u, received.size());
  EXPECT_EQ(UINT(WM_SYSCOMMAND), received[0].msg);
  EXPECT_EQ(WPARAM(0xF060), received[0].wParam);
  EXPECT_EQ(MAKELPARAM(cursor.x, cursor.y), received[0].lParam);
  EXPECT_EQ(UINT(WM_COMMAND), received[1].msg);
  EXPECT_EQ(WPARAM(0xE100), received[1].wParam);
  EXPECT_EQ(LPARAM(0), received[1].lParam);

  // Sending answers with the window's result.
  EXPECT_TRUE(command->ExecuteInHwnd(window.hwnd(), true));
  EXPECT_EQ(3u, received.size());
  EXPECT_EQ(2u, command->GetUsageCount());
  EXPECT_EQ(0u, close->GetUsageCount());  // a framework command

  EXPECT_FALSE(command->ExecuteInHwnd(NULL, true));
  EXPECT_FALSE(command->ExecuteInWindow(NULL, true));
  EXPECT_EQ(2u, command->GetUsageCount());
}

// Hint texts come from the string resource of the command id.
TEST(CmdItem, LoadHintTextsSplitsAtTheLastLineFeed) {
  const struct {
    UINT id;
    bool ok;
    const char* status;
    const char* tip;
  } cases[] = {
      {ID_CMDT_OPEN, true, "Opens a document", "Open"},
      {ID_CMDT_SAVE, true, "Saves the document", "Save"},
      {ID_CMDT_TWO_LF, true, "First line\nSecond line", "Tip"},
      {ID_CMDT_NO_LF, true, "Only a status prompt", ""},
      {ID_CMDT_BLANK_HINT, false, "", ""},
      {ID_CMDT_NO_STRING, false, "", ""},
      {0, false, "", ""},
      {0x80000001u, false, "", ""},
  };
  for (const auto& c : cases) {
    CExtCmdItem item(c.id);
    item.m_sTipTool = "old tip";
    item.m_sTipStatus = "old status";
    EXPECT_EQ(c.ok, item.LoadHintTexts()) << c.id;
    EXPECT_STREQ(c.status, item.m_sTipStatus) << c.id;
    EXPECT_STREQ(c.tip, item.m_sTipTool) << c.id;
  }
}

TEST(CmdItem, DisplayTextPrefersMenuThenTipThenToolbar) {
  CExtCmdItem item(10);
  EXPECT_STREQ("", item.GetDisplayText());
  item.m_sToolbarText = "toolbar";
  EXPECT_STREQ("toolbar", item.GetDisplayText());
  item.m_sTipTool = "tip";
  EXPECT_STREQ("tip", item.GetDisplayText());
  item.m_sMenuText = "menu";
  CString copy;
  item.GetDisplayTextCopy(copy);
  EXPECT_STREQ("menu", copy);
  item.m_sTipStatus = "status";
  EXPECT_STREQ("status", item.GetStatusText());
}

TEST(CmdItem, MergeAndFillEmptyTakeDifferentFields) {
  CExtCmdItem base(10);
  base.m_sMenuText = "menu";
  base.m_sToolbarText = "";
  base.m_nIconIdx = -1;
  CExtCmdItem other(10);
  other.m_sMenuText = "other menu";
  other.m_sToolbarText = "other toolbar";
  other.m_sTipTool = "other tip";
  other.m_nIconIdx = 3;
  other.m_nUsageCounter = 99;

  CExtCmdItem filled(base);
  filled.FillEmptyFrom(other);
  EXPECT_STREQ("menu", filled.m_sMenuText);
  EXPECT_STREQ("", filled.m_sToolbarText);  // never filled
  EXPECT_STREQ("other tip", filled.m_sTipTool);
  EXPECT_EQ(3, filled.m_nIconIdx);
  EXPECT_EQ(0u, filled.m_nUsageCounter);

  CExtCmdItem merged(base);
  merged.MergeFrom(other);
  EXPECT_STREQ("other menu", merged.m_sMenuText);
  EXPECT_STREQ("other toolbar", merged.m_sToolbarText);
  EXPECT_EQ(3, merged.m_nIconIdx);
  EXPECT_EQ(0u, merged.m_nUsageCounter);
  other.m_nIconIdx = -1;
  merged.MergeFrom(other);
  EXPECT_EQ(3, merged.m_nIconIdx);
}

TEST(CmdItemUI, OperationsChangeTheItem) {
  CExtCmdItem item(10);
  CExtCmdItemUI ui(&item);
  EXPECT_EQ(10u, ui.m_nID);
  ui.SetCheck(2);
  EXPECT_TRUE(item.IsIndeterminate());
  ui.SetCheck(1);
  EXPECT_EQ(0x2u, item.m_dwStateFlags);
  ui.SetRadio(TRUE);
  EXPECT_EQ(0x4u, item.m_dwStateFlags);
  ui.SetCheck(0);
  EXPECT_EQ(0x0u, item.m_dwStateFlags);
  ui.Enable(FALSE);
  EXPECT_TRUE(ui.m_bEnableChanged);
  EXPECT_FALSE(item.IsEnabled());
  ui.SetText("Text");
  EXPECT_STREQ("Text", item.m_sMenuText);
  ui.SetText(NULL);
  EXPECT_STREQ("", item.m_sMenuText);
}

namespace {

// Answers the update of one command by checking it.
class CheckingTarget : public CCmdTarget {
 public:
  int updates = 0;
  void OnUpdateChecked(CCmdUI* pCmdUI) {
    ++updates;
    pCmdUI->SetCheck(1);
  }
  void OnChecked() {}
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CheckingTarget, CCmdTarget)
  ON_COMMAND(ID_CMDT_OPEN, OnChecked)
  ON_UPDATE_COMMAND_UI(ID_CMDT_OPEN, OnUpdateChecked)
END_MESSAGE_MAP()

}  // namespace

TEST(CmdItem, UpdateFromHandlersAsksTheTarget) {
  CheckingTarget target;
  CExtCmdItem handled(ID_CMDT_OPEN);
  EXPECT_TRUE(handled.UpdateFromHandlers(&target));
  EXPECT_EQ(1, target.updates);
  EXPECT_TRUE(handled.IsChecked());
  EXPECT_TRUE(handled.IsEnabled());

  // No handler at all: disabled.
  CExtCmdItem orphan(ID_CMDT_SAVE);
  EXPECT_FALSE(orphan.UpdateFromHandlers(&target));
  EXPECT_FALSE(orphan.IsEnabled());

  // System-menu and window-list commands are enabled without asking.
  for (UINT nCmdID : {0xF060u, 0xFF03u}) {
    CExtCmdItem framework(nCmdID);
    framework.SetEnabled(false);
    EXPECT_TRUE(framework.UpdateFromHandlers(&target));
    EXPECT_TRUE(framework.IsEnabled());
  }
  EXPECT_EQ(1, target.updates);
}

// Bar buttons send their command to the owner of the bar's window, which is
// its parent unless an owner was set.
TEST(CmdItem, ExecuteInOwnerOfTargetsTheParent) {
  std::vector<WPARAM> commands;
  TestWindow parent({100, 100, 300, 200},
                    [&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
                      if (msg != WM_COMMAND)
                        return false;
                      commands.push_back(wParam);
                      *result = 1;
                      return true;
                    });
  HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10,
                               parent.hwnd(), NULL, GetModuleHandleA(NULL), NULL);
  CExtCmdProfile profile("p");
  CExtCmdItem* item = Register(profile, 321);
  CWnd wnd;
  ASSERT_TRUE(wnd.Attach(child));
  EXPECT_TRUE(item->ExecuteInOwnerOf(&wnd, true));
  wnd.Detach();
  EXPECT_EQ(std::vector<WPARAM>{321}, commands);
  EXPECT_FALSE(item->ExecuteInOwnerOf(NULL, true));
  CWnd empty;
  EXPECT_FALSE(item->ExecuteInOwnerOf(&empty, true));
  EXPECT_EQ(1u, item->GetUsageCount());
}
