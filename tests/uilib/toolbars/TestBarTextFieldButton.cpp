// Text and combo field buttons of tool bars with real input: in-place
// editing and its verification, Esc, Enter, Alt+Down into the list, the
// editing loop's end on a quit request and its idle waiting, the list's
// size and opening.
#include "uilib/toolbars/CExtBarTextFieldButton.h"

#include <gtest/gtest.h>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using testing_support::PumpMessages;
using testing_support::RawKey;
using testing_support::Script;
namespace input = testing_support::input;

namespace {

const UINT kIdFieldA = 0x6401, kIdField = 0x6402;

typedef CExtBarTextFieldButton::CInPlaceEditWnd Editor;

// A field that refuses texts with any of some characters and records the
// list's selection when the list is filled.
class CTestField : public CExtBarTextFieldButton {
 public:
  using CExtBarTextFieldButton::CExtBarTextFieldButton;
  CString sRefused;
  int nListSelAtInit = -2;
  CString sListSelAtInit;
  bool VerifyText(CInPlaceEditWnd* pEdit, LPCTSTR sOld, LPCTSTR sNew) override {
    if (!sRefused.IsEmpty() && CString(sNew).FindOneOf(sRefused) >= 0) return false;
    return CExtBarTextFieldButton::VerifyText(pEdit, sOld, sNew);
  }
  bool InitListBoxContent(CExtPopupInplaceListBox& wndListBox) override {
    const bool bDone = CExtBarTextFieldButton::InitListBoxContent(wndListBox);
    nListSelAtInit = wndListBox.GetCurSel();
    if (nListSelAtInit >= 0) wndListBox.GetText(nListSelAtInit, sListSelAtInit);
    return bDone;
  }
};

// Keys for a loop that runs inside a dispatched message: queued, not pumped.
void TapQueued(WORD vk) {
  RawKey(vk, true);
  RawKey(vk, false);
}
void Type(const char* psz) {
  for (; *psz != 0; ++psz) TapQueued(WORD(::VkKeyScanA(*psz) & 0xFF));
}

HWND EditorWnd() {
  return Editor::g_pActiveEdit != NULL ? Editor::g_pActiveEdit->GetSafeHwnd() : NULL;
}
CString EditorText() {
  CString s;
  if (HWND hWnd = EditorWnd()) {
    char sz[256] = {};
    ::GetWindowTextA(hWnd, sz, sizeof sz);
    s = sz;
  }
  return s;
}
// The tracked menu has finished opening and holds the keyboard: keys typed
// earlier would be lost.
bool MenuTakesKeys() {
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  return pMenu != NULL && pMenu->GetSafeHwnd() != NULL && pMenu->IsAnimationFinished() &&
         pMenu->GetKeyboardFocus() == pMenu;
}
bool EditorUp() { return EditorWnd() != NULL && ::IsWindowVisible(EditorWnd()); }

class TextFieldTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "text-field-profile";
  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 640, 440)));
    // Commands without update handlers stay enabled.
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nID : {kIdFieldA, kIdField}) ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kProfile, nID));
    input::MoveTo({5, 5});
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    PumpMessages(20);
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
    input::MoveTo({5, 5});
  }
  // A bar with a button and the field after it.
  CTestField* NewField(bool bCombo, const char* pszText) {
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(m_pBar->Create("tool bar", m_pFrame, 0xE907,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
    const UINT ids[] = {kIdFieldA};
    EXPECT_TRUE(m_pBar->InitButtonsFromIds(ids, 1));
    auto* pField = new CTestField(bCombo, 120, m_pBar, kIdField, 0);
    pField->SetFieldText(pszText, false);
    EXPECT_TRUE(m_pBar->InsertButtonObject(1, pField));
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->RecalcLayout();
    PumpMessages(30);
    return pField;
  }
  POINT ScreenPoint(CPoint ptClient) {
    m_pBar->ClientToScreen(&ptClient);
    return ptClient;
  }
  CFrameWnd* m_pFrame = NULL;
  CExtToolControlBar* m_pBar = NULL;
};

}  // namespace

TEST_F(TextFieldTest, ARefusedCharacterLeavesTextAndCaretAndEnterCommits) {
  CTestField* pField = NewField(false, "ab");
  pField->sRefused = "xX";
  CString sAfterRefusal;
  int nStart = -1, nEnd = -1;
  Script script({
      [] { return EditorUp(); },
      [] {
        TapQueued(VK_END);
        Type("x");
        Type("c");
        return true;
      },
      [] { return EditorText() == "abc"; },
      [&] {
        sAfterRefusal = EditorText();
        Editor::g_pActiveEdit->GetSel(nStart, nEnd);
        TapQueued(VK_RETURN);
        return true;
      },
      [] { return EditorWnd() == NULL; },
  });
  const CRect rcEdit = pField->GetEditRect(pField->CalcPaintRect());
  input::Click(ScreenPoint(rcEdit.CenterPoint()));
  ASSERT_TRUE(script.Pump()) << "stuck at step " << script.StepIndex();
  EXPECT_EQ(CString("abc"), sAfterRefusal) << "the x went nowhere, the c after the b";
  EXPECT_EQ(3, nStart);
  EXPECT_EQ(3, nEnd);
  EXPECT_EQ(CString("abc"), CString(pField->GetFieldText()));
  EXPECT_EQ(nullptr, CExtBarTextFieldButton::g_pEditingButton);
  EXPECT_EQ(nullptr, pField->AttachedControl());
}

TEST_F(TextFieldTest, EscKeepsTheOldText) {
  CTestField* pField = NewField(true, "old");
  bool bEditingSeen = false;
  Script script({
      [] { return EditorUp(); },
      [] { Type("new"); return true; },
      [] { return EditorText() == "new"; },
      [&] {
        bEditingSeen = CExtBarTextFieldButton::g_pEditingButton == pField &&
                       pField->GetEditedText() == "new";
        TapQueued(VK_ESCAPE);
        return true;
      },
      [] { return EditorWnd() == NULL; },
  });
  const CRect rcEdit = pField->GetEditRect(pField->CalcPaintRect());
  input::Click(ScreenPoint(rcEdit.CenterPoint()));
  ASSERT_TRUE(script.Pump()) << "stuck at step " << script.StepIndex();
  EXPECT_TRUE(bEditingSeen) << "the edit text follows the editor";
  EXPECT_EQ(CString("old"), CString(pField->GetFieldText()));
  EXPECT_TRUE(pField->GetEditedText().IsEmpty());
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking()) << "Esc opens nothing";
}

TEST_F(TextFieldTest, AltDownCommitsAndOpensTheListWithTheTextSelected) {
  CTestField* pField = NewField(true, "one");
  for (const char* psz : {"one", "two", "three"}) pField->m_arrLbItems.Add(psz);
  bool bDroppedWhileOpen = false, bPressedWhileOpen = false;
  Script script({
      [] { return EditorUp(); },
      [] { Type("two"); return true; },
      [] { return EditorText() == "two"; },
      [] {
        testing_support::input::QueueChord({VK_MENU}, testing_support::input::Keys({VK_DOWN}));
        return true;
      },
      [&] {
        if (pField->nListSelAtInit == -2 ||
            (!MenuTakesKeys() && CExtPopupMenuWnd::IsMenuTracking()))
          return false;
        bDroppedWhileOpen = pField->IsDroppedDown();
        bPressedWhileOpen = (pField->StyleBits() & TBBS_PRESSED) != 0;
        if (CExtPopupMenuWnd::IsMenuTracking()) TapQueued(VK_ESCAPE);
        return true;
      },
      [] { return !CExtPopupMenuWnd::IsMenuTracking() && EditorWnd() == NULL; },
  });
  const CRect rcEdit = pField->GetEditRect(pField->CalcPaintRect());
  input::Click(ScreenPoint(rcEdit.CenterPoint()));
  ASSERT_TRUE(script.Pump()) << "stuck at step " << script.StepIndex();
  EXPECT_EQ(CString("two"), CString(pField->GetFieldText())) << "committed before the list";
  EXPECT_EQ(1, pField->nListSelAtInit);
  EXPECT_EQ(CString("two"), pField->sListSelAtInit);
  EXPECT_TRUE(bDroppedWhileOpen);
  EXPECT_TRUE(bPressedWhileOpen);
  EXPECT_FALSE(pField->IsDroppedDown());
  EXPECT_EQ(0u, pField->StyleBits() & TBBS_PRESSED);
}

TEST_F(TextFieldTest, ClicksOpenTheListWhereTheFieldSaysSo) {
  const struct {
    const char* name;
    bool bEditable;
    bool bOnDropButton;
    bool bListExpected;
  } kRows[] = {
      {"not editable, on the text", false, false, true},
      {"editable, on the drop button", true, true, true},
      {"editable, on the text", true, false, false},
  };
  CTestField* pField = NewField(true, "");
  pField->m_nDropDownWidth = 0;
  pField->m_nDropDownHeightMax = 0;
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    pField->SetTextEditable(row.bEditable);
    bool bList = false;
    CSize sizeList(0, 0);
    Script script({
        [&] {
          if (!MenuTakesKeys() && !EditorUp()) return false;
          auto* pPopup =
              dynamic_cast<CExtPopupListBoxMenuWnd*>(CExtPopupMenuWnd::GetTrackedMenu());
          bList = pPopup != NULL;
          if (pPopup != NULL) sizeList = pPopup->m_sizeControl;
          TapQueued(VK_ESCAPE);
          return true;
        },
        [] { return !CExtPopupMenuWnd::IsMenuTracking() && EditorWnd() == NULL; },
    });
    const CRect rcPaint = pField->CalcPaintRect();
    const CRect rcEdit = pField->GetEditRect(rcPaint);
    const CRect rcDrop = pField->GetDropButtonRect(rcPaint);
    input::Click(ScreenPoint(row.bOnDropButton ? rcDrop.CenterPoint()
                                               : CPoint(rcEdit.left + 3, rcEdit.CenterPoint().y)));
    ASSERT_TRUE(script.Pump()) << "stuck at step " << script.StepIndex();
    EXPECT_EQ(row.bListExpected, bList);
    if (bList) {
      EXPECT_EQ(CSize(150, 100), sizeList) << "a list without strings";
    }
  }
}

TEST_F(TextFieldTest, DropDownSizes) {
  CTestField* pField = NewField(true, "");
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const int nDrop = pPM->GetTextFieldDropButtonWidth(pField);
  const int nFrame = ::GetSystemMetrics(SM_CXFRAME);
  // Lines measured as the user sees them: the bar's font.
  CWindowDC dc(NULL);
  CFont* pOld = dc.SelectObject(m_pBar->GetBarFont());
  auto measure = [&](const char* psz) {
    CRect rc(0, 0, 0, 0);
    dc.DrawText(psz, &rc, DT_CALCRECT | DT_SINGLELINE);
    return rc.Size();
  };
  const CSize sizeLong = measure("a much longer entry of the list");
  const CSize sizeShort = measure("short");
  dc.SelectObject(pOld);
  const CSize margins(2, 1);  // the item text margins without a site

  const struct {
    const char* name;
    int nStrings;  // the long entry first, then short ones
    int nWidth, nHeight;
    CSize expected;
  } kRows[] = {
      {"no strings, defaults", 0, -2, 250, CSize(150, 250)},
      {"no strings, nothing set", 0, 0, 0, CSize(150, 100)},
      {"no strings, sizes set", 0, 80, 60, CSize(80, 60)},
      {"two strings, field wide", 2, -2, 250,
       CSize(nDrop + 120, 2 + sizeLong.cy + sizeShort.cy + 4 * margins.cy)},
      {"two strings, widest", 2, -1, 250,
       CSize(sizeLong.cx + 2 * margins.cx + 2 * nFrame,
             2 + sizeLong.cy + sizeShort.cy + 4 * margins.cy)},
      {"many strings, widest, cut at the height", 60, -1, 250,
       CSize(sizeLong.cx + 2 * margins.cx + 2 * nFrame + nDrop + nFrame, 250)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    pField->m_arrLbItems.RemoveAll();
    for (int i = 0; i < row.nStrings; ++i)
      pField->m_arrLbItems.Add(i == 0 ? "a much longer entry of the list" : "short");
    pField->m_nDropDownWidth = row.nWidth;
    pField->m_nDropDownHeightMax = row.nHeight;
    EXPECT_EQ(row.expected, pField->GetDropDownSize());
  }
}

TEST_F(TextFieldTest, APostedQuitEndsEditingAndIsPostedAgainOnce) {
  CTestField* pField = NewField(false, "text");
  Script script({
      [] { return EditorUp(); },
      [] { ::PostQuitMessage(7); return true; },
  });
  pField->StartEditing();  // returns when the loop ends
  ASSERT_TRUE(script.Succeeded()) << "stuck at step " << script.StepIndex();
  MSG msg;
  ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(7u, msg.wParam);
  EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "posted once";
  EXPECT_EQ(nullptr, EditorWnd());
  EXPECT_EQ(nullptr, pField->AttachedControl());
  EXPECT_EQ(CString("text"), CString(pField->GetFieldText()));
  EXPECT_EQ(nullptr, CExtBarTextFieldButton::g_pEditingButton);
}

TEST_F(TextFieldTest, TheEditingLoopWaitsWhileIdle) {
  CTestField* pField = NewField(false, "text");
  const HANDLE hThread = ::GetCurrentThread();
  auto cpuMs = [hThread] {
    FILETIME c, e, k, u;
    ::GetThreadTimes(hThread, &c, &e, &k, &u);
    const ULONGLONG t = (ULONGLONG(k.dwHighDateTime) << 32 | k.dwLowDateTime) +
                        (ULONGLONG(u.dwHighDateTime) << 32 | u.dwLowDateTime);
    return double(t) / 10000.0;
  };
  double dStart = 0, dUsed = -1;
  DWORD dwStart = 0;
  Script script({
      [&] {
        if (!EditorUp()) return false;
        dStart = cpuMs();
        dwStart = ::GetTickCount();
        return true;
      },
      [&] {
        if (::GetTickCount() - dwStart < 200) return false;
        dUsed = cpuMs() - dStart;
        ::PostMessageA(EditorWnd(), WM_CANCELMODE, 0, 0);
        return true;
      },
  });
  pField->StartEditing();
  ASSERT_TRUE(script.Succeeded()) << "stuck at step " << script.StepIndex();
  EXPECT_GE(dUsed, 0.0);
  EXPECT_LT(dUsed, 60.0) << "a spinning loop uses the whole 200 ms";
  EXPECT_EQ(nullptr, pField->AttachedControl());
}
