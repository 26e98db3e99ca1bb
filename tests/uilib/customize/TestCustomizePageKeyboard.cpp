// The Keyboard page and its hot-key field, with real keys: the default Ctrl
// for accepted keys, keys that empty the field, keys that never arrive,
// releases, assigning a chord that another command holds, removing it, a
// site whose only set is not forced, Tab and the clipboard.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/classlib/Watchdog.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "uilib/customize/CExtCustomizePageKeyboard.h"

namespace {

namespace input = testing_support::input;
namespace raw = customize_fixtures::raw;
using customize_fixtures::CenterOf;
using customize_fixtures::CustomizeWorld;
using customize_fixtures::IsShown;
using customize_fixtures::RowPoint;
using customize_fixtures::MessageBoxAnswer;
using Step = customize_fixtures::StepRunner::Step;
using Site = CExtCustomizeSite;
using Key = Site::CCmdKeyInfo;

// A frame whose one command set holds kA-kD; the set is the default one
// (forced while customizing) unless told otherwise.
void Prepare(CustomizeWorld& world, bool bDefaultSet) {
  const HMENU hMenu = ::CreateMenu();
  ::AppendMenuA(hMenu, MF_STRING, CustomizeWorld::kA, "&A");
  world.m_pSite->AddCmdSet(hMenu, "Main", bDefaultSet);
  ::DestroyMenu(hMenu);
  const UINT ids[] = {CustomizeWorld::kA, CustomizeWorld::kB, CustomizeWorld::kC};
  world.m_pSite->CategoryAppendCommands("Edit", ids, 3);
}

CExtCustomizePageKeyboard* KeyboardPage(const CustomizeWorld& world) {
  return static_cast<CExtCustomizePageKeyboard*>(
      world.ShowPage(RUNTIME_CLASS(CExtCustomizePageKeyboard)));
}

std::string FieldText(CExtCustomizePageKeyboard& page) {
  CString str;
  page.m_wndHotKey.GetWindowText(str);
  return static_cast<const char*>(str);
}

std::string ChordText(BYTE fVirt, WORD key) {
  ACCEL accel = {fVirt, key, 0};
  CString str;
  CExtCustomizeSite::FormatKeyChordText(str, Key(accel));
  return static_cast<const char*>(str);
}


}  // namespace

TEST(CustomizePageKeyboardTest, TheFieldTakesChordsFromRealKeys) {
  CustomizeWorld world(Site::OPTION_KEYBOARD_PAGE);
  ASSERT_TRUE(world.m_bOk);
  Prepare(world, true);
  struct Case {
    const char* name;
    std::function<void()> press;
    BYTE fVirt;
    WORD key;
  };
  // Each case starts from the chord the one before left.
  const Case cases[] = {
      {"A alone gets Ctrl", [] { raw::Tap('A'); }, FVIRTKEY | FCONTROL, 'A'},
      {"Backspace empties", [] { raw::Tap(VK_BACK); }, 0, 0},
      {"F5 stays F5", [] { raw::Tap(VK_F5); }, FVIRTKEY, VK_F5},
      {"Pause never arrives", [] { raw::Tap(VK_PAUSE); }, FVIRTKEY, VK_F5},
      {"Num Lock never arrives", [] { raw::Tap(VK_NUMLOCK); raw::Tap(VK_NUMLOCK); }, FVIRTKEY, VK_F5},
      {"Print never arrives", [] { raw::Tap(VK_PRINT); }, FVIRTKEY, VK_F5},
      {"Esc empties", [] { raw::Tap(VK_ESCAPE); }, 0, 0},
      {"Delete gets Ctrl", [] { raw::Tap(VK_DELETE); }, FVIRTKEY | FCONTROL, VK_DELETE},
  };
  CExtCustomizePageKeyboard* pPage = nullptr;
  std::vector<std::pair<int, int>> seen;  // (fVirt, key) per case
  std::vector<std::string> texts;
  bool bAssignWithCtrlOnly = true;
  int nCtrlOnlyKey = -1, nCtrlOnlyVirt = -1, nAfterRelease = -1;
  std::vector<Step> steps;
  steps.push_back({"the field has the focus",
                   [&] { return IsShown(world.FormHwnd()) && (pPage = KeyboardPage(world)) != nullptr &&
                                ::GetForegroundWindow() == world.FormHwnd(); },
                   [&] {
                     // A command is chosen: Assign waits only for a key.
                     raw::Click(RowPoint(pPage->m_wndCommands, 0, 12));
                     raw::Click(CenterOf(pPage->m_wndHotKey.m_hWnd));
                   }});
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    steps.push_back({std::string(c.name) + ": ready",
                     [&, i] { return ::GetFocus() == pPage->m_wndHotKey.m_hWnd &&
                                  seen.size() == i && pPage->m_nCmdID == CustomizeWorld::kA; },
                     [&] { c.press(); }});
    steps.push_back({std::string(c.name) + ": pressed",
                     [&] {
                       const ACCEL& a = pPage->m_wndHotKey.GetChord();
                       return a.fVirt == c.fVirt && a.key == c.key;
                     },
                     [&] {
                       const ACCEL& a = pPage->m_wndHotKey.GetChord();
                       seen.push_back({a.fVirt, a.key});
                       texts.push_back(FieldText(*pPage));
                     }});
  }
  // The field reads Ctrl as the keyboard has it when it takes the key: Ctrl
  // is pressed again should the display take it back before.
  steps.push_back({"Ctrl alone", nullptr, [&] { raw::Key(VK_CONTROL, true); }});
  steps.push_back({"Ctrl is held",
                   [&] {
                     return testing_support::input::KeepDown(VK_CONTROL) &&
                            pPage->m_wndHotKey.GetChord().fVirt == FCONTROL;
                   },
                   [&] {
                     nCtrlOnlyKey = pPage->m_wndHotKey.GetChord().key;
                     nCtrlOnlyVirt = pPage->m_wndHotKey.GetChord().fVirt;
                     bAssignWithCtrlOnly = pPage->m_btnAssign.IsWindowEnabled() != FALSE;
                     raw::Key(VK_CONTROL, false);
                   }});
  steps.push_back({"Ctrl released",
                   [&] { return !raw::IsDown(VK_CONTROL) && HIWORD(::GetQueueStatus(QS_KEY)) == 0; },
                   [&] {
                     nAfterRelease = pPage->m_wndHotKey.GetChord().fVirt;
                     world.m_pSite->EndCustomize();
                   }});
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run(std::move(steps), &stuck);
  EXPECT_EQ("", stuck);
  ASSERT_EQ(std::size(cases), seen.size());
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(ChordText(cases[i].fVirt, cases[i].key), texts[i]);
  }
  EXPECT_NE(std::string::npos, texts[0].find('+')) << "modifier + key";
  EXPECT_EQ("", texts[1]);
  EXPECT_EQ(0, nCtrlOnlyKey);
  EXPECT_EQ(FCONTROL, nCtrlOnlyVirt);
  EXPECT_FALSE(bAssignWithCtrlOnly) << "no key yet";
  EXPECT_EQ(FCONTROL, nAfterRelease) << "a release changes nothing";
}

TEST(CustomizePageKeyboardTest, AChordHeldByAnotherCommandMovesOnAssignAndRemoveTakesItAway) {
  CustomizeWorld world(Site::OPTION_KEYBOARD_PAGE);
  ASSERT_TRUE(world.m_bOk);
  Prepare(world, true);
  Site::CCmdSet* pSet = world.m_pSite->GetCmdSetAt(0);
  ASSERT_NE(nullptr, pSet);
  const Key ctrlS(Key::KEY_VIRTUAL | Key::KEY_CTRL, 'S');
  CExtCustomizePageKeyboard* pPage = nullptr;
  std::string usedBy;
  int nKeysOfA = -1, nRowsOfB = -1;
  UINT nHolderAfterAssign = 0, nHolderAfterRemove = 1;
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run(
      {{"the page is shown",
        [&] { return IsShown(world.FormHwnd()) && (pPage = KeyboardPage(world)) != nullptr &&
                     ::GetForegroundWindow() == world.FormHwnd(); },
        [&] {
          raw::Click(RowPoint(pPage->m_wndCommands, 0, 12));
          raw::Click(CenterOf(pPage->m_wndHotKey.m_hWnd));
        }},
       {"A chosen", [&] { return pPage->m_nCmdID == CustomizeWorld::kA && ::GetFocus() == pPage->m_wndHotKey.m_hWnd; },
        [&] { raw::Tap('S'); }},
       {"Ctrl+S typed", [&] { return pPage->m_btnAssign.IsWindowEnabled() != FALSE; },
        [&] { raw::Click(CenterOf(pPage->m_btnAssign.m_hWnd)); }},
       {"Ctrl+S assigned to A", [&] { return pPage->m_wndCurrentKeys.GetCount() == 1; },
        [&] {
          raw::Click(RowPoint(pPage->m_wndCommands, 1, 12));
          raw::Click(CenterOf(pPage->m_wndHotKey.m_hWnd));
        }},
       {"B chosen", [&] { return pPage->m_nCmdID == CustomizeWorld::kB && ::GetFocus() == pPage->m_wndHotKey.m_hWnd; },
        [&] { raw::Tap('S'); }},
       {"Ctrl+S typed for B", [&] { return pPage->m_btnAssign.IsWindowEnabled() != FALSE; },
        [&] {
          CString str;
          pPage->m_wndUsedBy.GetWindowText(str);
          usedBy = static_cast<const char*>(str);
          raw::Click(CenterOf(pPage->m_btnAssign.m_hWnd));
        }},
       {"Ctrl+S assigned to B", [&] { return pPage->m_wndCurrentKeys.GetCount() == 1; },
        [&] {
          Site::CCmdKeySet keys;
          nKeysOfA = pSet->GetCmdKeySet(CustomizeWorld::kA, keys) ? int(keys.GetSize()) : 0;
          nHolderAfterAssign = 0;
          pSet->GetKeyMap().Lookup(ctrlS.GetPacked(), nHolderAfterAssign);
          raw::Click(RowPoint(pPage->m_wndCurrentKeys, 0, 12));
        }},
       {"the key row chosen", [&] { return pPage->m_btnRemove.IsWindowEnabled() != FALSE; },
        [&] { raw::Click(CenterOf(pPage->m_btnRemove.m_hWnd)); }},
       {"removed", [&] { return pPage->m_wndCurrentKeys.GetCount() == 0; },
        [&] {
          nRowsOfB = pPage->m_wndCurrentKeys.GetCount();
          nHolderAfterRemove = 0;
          pSet->GetKeyMap().Lookup(ctrlS.GetPacked(), nHolderAfterRemove);
          world.m_pSite->EndCustomize();
        }}},
      &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_EQ("Command 1\r\n(Runs command 1)", usedBy);
  EXPECT_EQ(0, nKeysOfA) << "taken from A";
  EXPECT_EQ(CustomizeWorld::kB, nHolderAfterAssign);
  EXPECT_EQ(0, nRowsOfB);
  EXPECT_EQ(0u, nHolderAfterRemove);
  Site::CCmdKeySet keys;
  EXPECT_FALSE(pSet->GetCmdKeySet(CustomizeWorld::kB, keys)) << "the last chord removed the command";
}

TEST(CustomizePageKeyboardTest, OneSetThatIsNotForcedHidesTheComboAndDisablesTheButtons) {
  CustomizeWorld world(Site::OPTION_KEYBOARD_PAGE);
  ASSERT_TRUE(world.m_bOk);
  Prepare(world, false);
  CExtCustomizePageKeyboard* pPage = nullptr;
  bool bCombo = true, bLabel = true, bAssign = true, bRemove = true, bReset = true;
  Site::CCmdSet* pChosen = reinterpret_cast<Site::CCmdSet*>(1);
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run(
      {{"the page is shown",
        [&] { return IsShown(world.FormHwnd()) && (pPage = KeyboardPage(world)) != nullptr &&
                     ::GetForegroundWindow() == world.FormHwnd(); },
        [&] {
          raw::Click(RowPoint(pPage->m_wndCommands, 0, 12));
          raw::Click(CenterOf(pPage->m_wndHotKey.m_hWnd));
        }},
       {"in the field", [&] { return ::GetFocus() == pPage->m_wndHotKey.m_hWnd; },
        [&] { raw::Tap('S'); }},
       {"a chord typed", [&] { return pPage->m_wndHotKey.GetChord().key == 'S'; },
        [&] {
          bCombo = IsShown(pPage->m_wndCmdSets.m_hWnd);
          bLabel = IsShown(pPage->m_wndCmdSetLabel.m_hWnd);
          bAssign = pPage->m_btnAssign.IsWindowEnabled() != FALSE;
          bRemove = pPage->m_btnRemove.IsWindowEnabled() != FALSE;
          bReset = pPage->m_btnResetAll.IsWindowEnabled() != FALSE;
          pChosen = pPage->m_pCmdSet;
          world.m_pSite->EndCustomize();
        }}},
      &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_FALSE(bCombo);
  EXPECT_FALSE(bLabel);
  EXPECT_EQ(nullptr, pChosen);
  EXPECT_FALSE(bAssign);
  EXPECT_FALSE(bRemove);
  EXPECT_FALSE(bReset);
}

namespace {

// Puts the text on the clipboard; false when the clipboard is not ours.
bool SetClipboardText(const char* psz) {
  if (!::OpenClipboard(NULL)) return false;
  ::EmptyClipboard();
  const size_t nSize = strlen(psz) + 1;
  HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
  bool bSet = false;
  if (void* p = hText != NULL ? ::GlobalLock(hText) : NULL) {
    memcpy(p, psz, nSize);
    ::GlobalUnlock(hText);
    bSet = ::SetClipboardData(CF_TEXT, hText) != NULL;
  }
  if (!bSet && hText != NULL) ::GlobalFree(hText);
  ::CloseClipboard();
  return bSet;
}

std::string ClipboardText() {
  std::string str;
  if (!::OpenClipboard(NULL)) return "<not opened>";
  if (HANDLE hText = ::GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(::GlobalLock(hText))) str = p;
    ::GlobalUnlock(hText);
  }
  ::CloseClipboard();
  return str;
}

// The thread's visible popup menu window, NULL when none shows.
HWND ShownMenuWindow() {
  HWND hWndFound = NULL;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        char szClass[16] = {};
        ::GetClassNameA(hWnd, szClass, sizeof(szClass));
        if (::IsWindowVisible(hWnd) && lstrcmpA(szClass, "#32768") == 0) {
          *reinterpret_cast<HWND*>(lParam) = hWnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&hWndFound));
  return hWndFound;
}

}  // namespace

TEST(CustomizePageKeyboardTest, TabMovesTheFocusAndTheClipboardAndContextMenuDoNothing) {
  CustomizeWorld world(Site::OPTION_KEYBOARD_PAGE);
  ASSERT_TRUE(world.m_bOk);
  Prepare(world, true);
  const char* const kClip = "clipboard text";
  ASSERT_TRUE(SetClipboardText(kClip));
  CExtCustomizePageKeyboard* pPage = nullptr;
  HWND hWndField = NULL, hWndNext = NULL, hWndPrev = NULL;
  const auto inField = [&] { return ::GetFocus() == hWndField && hWndField != NULL; };
  const auto keysDone = [] {
    return !raw::IsDown(VK_CONTROL) && !raw::IsDown(VK_SHIFT) && !raw::IsDown(VK_TAB) &&
           HIWORD(::GetQueueStatus(QS_KEY)) == 0;
  };
  const auto mouseDone = [] {
    return !raw::IsDown(VK_LBUTTON) && !raw::IsDown(VK_RBUTTON) &&
           HIWORD(::GetQueueStatus(QS_MOUSEBUTTON | QS_MOUSEMOVE)) == 0;
  };
  const ACCEL ctrlA = {FVIRTKEY | FCONTROL, 'A', 0};
  const ACCEL shiftInsert = {FVIRTKEY | FSHIFT, VK_INSERT, 0};
  std::string textCtrlA;
  // What each message left: the field's text and chord, the clipboard.
  struct Left {
    const char* name;
    UINT nMessage;
    std::string text, clip;
    ACCEL chord;
  };
  std::vector<Left> messages = {
      {"paste", WM_PASTE}, {"cut", WM_CUT}, {"copy", WM_COPY}, {"clear", WM_CLEAR}, {"undo", EM_UNDO}};
  HWND hWndFocusAfterTab = NULL, hWndFocusAfterShiftTab = NULL, hWndFocusAfterCtrlTab = NULL;
  HWND hWndMenuAfterRightClick = reinterpret_cast<HWND>(1);
  int nPageAfterCtrlTab = -1, nPageBefore = -2;
  ACCEL chordBeforeCtrlTab = {}, chordAfterCtrlTab = {}, chordAfterShiftInsert = {};
  std::string textAfterShiftInsert;
  std::vector<Step> steps;
  steps.push_back({"the page is shown",
                   [&] { return IsShown(world.FormHwnd()) && (pPage = KeyboardPage(world)) != nullptr &&
                                ::GetForegroundWindow() == world.FormHwnd(); },
                   [&] {
                     hWndField = pPage->m_wndHotKey.m_hWnd;
                     raw::Click(RowPoint(pPage->m_wndCommands, 0, 12));
                     raw::Click(CenterOf(hWndField));
                   }});
  steps.push_back({"in the field", [&] { return inField() && pPage->m_nCmdID == CustomizeWorld::kA; },
                   [&] { raw::Tap('A'); }});
  steps.push_back({"Ctrl+A typed",
                   [&] { return pPage->m_wndHotKey.GetChord().key == 'A'; },
                   [&] {
                     textCtrlA = FieldText(*pPage);
                     pPage->m_wndHotKey.SetSel(0, -1);
                     for (Left& left : messages) {
                       pPage->m_wndHotKey.SendMessage(left.nMessage, 0, 0);
                       left.text = FieldText(*pPage);
                       left.clip = ClipboardText();
                       left.chord = pPage->m_wndHotKey.GetChord();
                     }
                     // The next control in the tab order, as the page has it
                     // now (a disabled button is passed over).
                     hWndNext = ::GetNextDlgTabItem(pPage->m_hWnd, hWndField, FALSE);
                     raw::Tap(VK_TAB);
                   }});
  steps.push_back({"Tab", [&] { return keysDone() && ::GetFocus() != hWndField; },
                   [&] {
                     hWndFocusAfterTab = ::GetFocus();
                     raw::Click(CenterOf(hWndField), true);
                   }});
  // The field reads the modifiers as they are when it takes the key: each
  // is held until the key was taken, and pressed again should the display
  // take it back before.
  const auto held = [](WORD vk) { return testing_support::input::KeepDown(vk); };
  steps.push_back({"a right click", [&] { return mouseDone() && inField(); },
                   [&] {
                     hWndMenuAfterRightClick = ShownMenuWindow();
                     raw::Key(VK_SHIFT, true);
                   }});
  steps.push_back({"Shift held", [&] { return held(VK_SHIFT); },
                   [&] {
                     // Shift alone emptied the chord, which disabled Assign.
                     hWndPrev = ::GetNextDlgTabItem(pPage->m_hWnd, hWndField, TRUE);
                     raw::Tap(VK_TAB);
                   }});
  steps.push_back({"Shift+Tab",
                   [&] { return HIWORD(::GetQueueStatus(QS_KEY)) == 0 && ::GetFocus() != hWndField; },
                   [&] {
                     hWndFocusAfterShiftTab = ::GetFocus();
                     raw::Key(VK_SHIFT, false);
                   }});
  steps.push_back({"Shift released", keysDone, [&] { raw::Click(CenterOf(hWndField)); }});
  steps.push_back({"back in the field", [&] { return mouseDone() && inField(); },
                   [&] {
                     nPageBefore = world.Form()->GetActiveIndex();
                     raw::Key(VK_CONTROL, true);
                   }});
  steps.push_back({"Ctrl held", [&] { return held(VK_CONTROL); },
                   [&] {
                     // Ctrl alone is a chord of its own already.
                     chordBeforeCtrlTab = pPage->m_wndHotKey.GetChord();
                     raw::Tap(VK_TAB);
                   }});
  steps.push_back({"Ctrl+Tab",
                   [&] { return !raw::IsDown(VK_TAB) && HIWORD(::GetQueueStatus(QS_KEY)) == 0; },
                   [&] {
                     hWndFocusAfterCtrlTab = ::GetFocus();
                     nPageAfterCtrlTab = world.Form()->GetActiveIndex();
                     chordAfterCtrlTab = pPage->m_wndHotKey.GetChord();
                     raw::Key(VK_CONTROL, false);
                   }});
  steps.push_back({"Ctrl released", keysDone, [&] { raw::Key(VK_SHIFT, true); }});
  steps.push_back({"Shift held again", [&] { return held(VK_SHIFT); }, [&] { raw::Tap(VK_INSERT); }});
  steps.push_back({"Shift+Insert",
                   [&] { return HIWORD(::GetQueueStatus(QS_KEY)) == 0 &&
                                pPage->m_wndHotKey.GetChord().key == VK_INSERT; },
                   [&] {
                     chordAfterShiftInsert = pPage->m_wndHotKey.GetChord();
                     textAfterShiftInsert = FieldText(*pPage);
                     raw::Key(VK_SHIFT, false);
                   }});
  steps.push_back({"all released", keysDone, [&] { world.m_pSite->EndCustomize(); }});
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run(std::move(steps), &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_EQ(ChordText(ctrlA.fVirt, ctrlA.key), textCtrlA);
  for (const Left& left : messages) {
    SCOPED_TRACE(left.name);
    EXPECT_EQ(textCtrlA, left.text);
    EXPECT_EQ(kClip, left.clip);
    EXPECT_EQ(ctrlA.fVirt, left.chord.fVirt);
    EXPECT_EQ(ctrlA.key, left.chord.key);
  }
  ASSERT_NE(static_cast<HWND>(NULL), hWndNext);
  ASSERT_NE(static_cast<HWND>(NULL), hWndPrev);
  EXPECT_NE(hWndNext, hWndPrev);
  EXPECT_EQ(hWndNext, hWndFocusAfterTab);
  EXPECT_EQ(hWndPrev, hWndFocusAfterShiftTab);
  EXPECT_EQ(static_cast<HWND>(NULL), hWndMenuAfterRightClick) << "no context menu";
  EXPECT_EQ(hWndField, hWndFocusAfterCtrlTab) << "Ctrl+Tab does nothing";
  EXPECT_EQ(nPageBefore, nPageAfterCtrlTab) << "not even turn the page";
  EXPECT_EQ(FCONTROL, chordBeforeCtrlTab.fVirt);
  EXPECT_EQ(chordBeforeCtrlTab.fVirt, chordAfterCtrlTab.fVirt) << "Tab is not taken as a key";
  EXPECT_EQ(chordBeforeCtrlTab.key, chordAfterCtrlTab.key);
  EXPECT_EQ(shiftInsert.fVirt, chordAfterShiftInsert.fVirt) << "a key, not a paste";
  EXPECT_EQ(ChordText(shiftInsert.fVirt, shiftInsert.key), textAfterShiftInsert);
  EXPECT_EQ(kClip, ClipboardText());
}
