// The check box: the check cycle of each type, the glyph state code the
// painter gets, and the layout flags of the style.

#include <gtest/gtest.h>

#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtCheckBox.h"

using dialog_tests::ScopedPainter;
using testing_support::DibSurface;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;
using themed_control_tests::PrintClient;

namespace {

const UINT kBoxId = 400;

struct CheckBoxFixture {
  CRecordingPainter* pPainter = new CRecordingPainter;
  ScopedPainter painter{pPainter};
  CTestHost host;
  CExtCheckBox box;

  explicit CheckBoxFixture(DWORD dwStyle, DWORD dwExStyle = 0) {
    box.SubclassWindow(
        MakeChild(host, "BUTTON", "Box", dwStyle, {20, 20, 160, 44}, kBoxId, dwExStyle));
  }
  CRecordingPainter::CheckBoxCall Paint() {
    DibSurface surface(140, 24);
    pPainter->ClearRecords();
    PrintClient(box.m_hWnd, surface);
    EXPECT_EQ(1u, pPainter->m_checkBoxes.size());
    return pPainter->m_checkBoxes.empty() ? CRecordingPainter::CheckBoxCall{}
                                          : pPainter->m_checkBoxes.back();
  }
  void Click() {
    MSG msg = {box.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    box.PreTranslateMessage(&msg);
  }
};

}  // namespace

TEST(CheckBoxTest, ClicksCycleTheCheckStateOfEachType) {
  const struct {
    const char* name;
    DWORD dwStyle;
    int expected[4];
  } rows[] = {
      {"auto three-state", BS_AUTO3STATE, {1, 2, 0, 1}},
      {"three-state", BS_3STATE, {1, 2, 0, 1}},
      {"auto check box", BS_AUTOCHECKBOX, {1, 0, 1, 0}},
      {"check box", BS_CHECKBOX, {1, 0, 1, 0}},
      {"radio button", BS_RADIOBUTTON, {1, 0, 1, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CheckBoxFixture f(row.dwStyle);
    for (int i = 0; i < 4; ++i) {
      f.Click();
      EXPECT_EQ(row.expected[i], f.box.SendMessage(BM_GETCHECK, 0, 0)) << "click " << i + 1;
    }
    EXPECT_EQ(4, f.host.CountClicks(kBoxId));
  }
}

TEST(CheckBoxTest, RadioTypeLeavesTheOtherButtonsOfItsGroupAlone) {
  CheckBoxFixture f(BS_AUTORADIOBUTTON | WS_GROUP);
  HWND hOther = MakeChild(f.host, "BUTTON", "Other", BS_AUTORADIOBUTTON, {20, 50, 160, 70}, 401);
  ::SendMessage(hOther, BM_SETCHECK, BST_CHECKED, 0);
  f.Click();
  EXPECT_EQ(1, f.box.SendMessage(BM_GETCHECK, 0, 0));
  EXPECT_EQ(BST_CHECKED, ::SendMessage(hOther, BM_GETCHECK, 0, 0));
}

TEST(CheckBoxTest, BoxStateCodes) {
  const BYTE kHover = CExtButton::STATE_HOVER, kTracking = CExtButton::STATE_TRACKING,
             kKey = CExtButton::STATE_KEY_PRESSED;
  const struct {
    const char* name;
    BYTE dwState;
    bool bEnabled;
    int codes[3];  // unchecked, checked, indeterminate
  } rows[] = {
      {"normal", 0, true, {0, 1, 2}},
      {"hovered", kHover, true, {6, 7, 8}},
      {"pressed under the mouse", BYTE(kHover | kTracking), true, {3, 4, 5}},
      {"pressed, the mouse gone", kTracking, true, {6, 7, 8}},
      {"space held, the mouse gone", BYTE(kKey | kTracking), true, {3, 4, 5}},
      {"disabled whatever the mouse does", BYTE(kHover | kTracking), false, {9, 10, 11}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (int nCheck = 0; nCheck < 3; ++nCheck)
      EXPECT_EQ(row.codes[nCheck], CExtCheckBox::CalcBoxState(nCheck, row.dwState, row.bEnabled));
  }
  EXPECT_EQ(0, CExtCheckBox::CalcBoxState(7, 0, true)) << "an unknown check value";
}

TEST(CheckBoxTest, PaintedStatesReachThePainter) {
  CheckBoxFixture f(BS_AUTOCHECKBOX);
  f.box.SendMessage(BM_SETCHECK, 1, 0);
  // Disabling cancels the mouse states; they are set again for the test.
  f.box.EnableWindow(FALSE);
  f.box.m_dwButtonState |= CExtButton::STATE_HOVER | CExtButton::STATE_TRACKING;
  EXPECT_EQ(10, f.Paint().nGlyphState) << "a disabled checked box";
  f.box.EnableWindow(TRUE);
  f.box.m_dwButtonState |= CExtButton::STATE_HOVER | CExtButton::STATE_TRACKING;
  CRecordingPainter::CheckBoxCall call = f.Paint();
  EXPECT_EQ(4, call.nGlyphState);
  EXPECT_TRUE(call.bHover && call.bPushed && call.bEnabled);

  // Space held over a box that the mouse has left.
  f.box.m_dwButtonState = CExtButton::STATE_FOCUS_RECT | CExtButton::STATE_BORDER |
                          CExtButton::STATE_TRACKING | CExtButton::STATE_KEY_PRESSED;
  f.box.SendMessage(BM_SETCHECK, 0, 0);
  call = f.Paint();
  EXPECT_EQ(3, call.nGlyphState);
  EXPECT_FALSE(call.bPushed) << "neither pushed by the mouse nor checked";

  f.pPainter->m_bThemedBackground = true;
  f.box.m_dwButtonState |= CExtButton::STATE_HOVER;
  EXPECT_TRUE(f.Paint().bBackgroundPainted) << "a hovered box keeps the themed background";
}

TEST(CheckBoxTest, LayoutFlagsFromTheStyle) {
  const struct {
    const char* name;
    DWORD dwStyle, dwExStyle;
    UINT nAlign;
    bool bGlyphOnRight;
  } rows[] = {
      {"default", 0, 0, 0 | 8, false},
      {"BS_RIGHT", BS_RIGHT, 0, 2 | 8, false},
      {"BS_CENTER is both bits", BS_CENTER, 0, 1 | 8, false},
      {"top", BS_TOP, 0, 0 | 4, false},
      {"bottom", BS_BOTTOM, 0, 0 | 16, false},
      {"BS_VCENTER is both bits", BS_VCENTER, 0, 0 | 8, false},
      {"text on the left", BS_LEFTTEXT, 0, 0 | 8, true},
      {"right-aligned window", 0, WS_EX_RIGHT, 0 | 8, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CheckBoxFixture f(BS_AUTOCHECKBOX | row.dwStyle, row.dwExStyle);
    const CRecordingPainter::CheckBoxCall call = f.Paint();
    EXPECT_EQ(row.nAlign, call.nAlignFlags);
    EXPECT_EQ(row.bGlyphOnRight, call.bGlyphOnRight);
  }
}

TEST(CheckBoxTest, PushLikeBoxIsPaintedAsAPushButton) {
  CheckBoxFixture f(BS_AUTOCHECKBOX | BS_PUSHLIKE);
  f.box.SendMessage(BM_SETCHECK, 1, 0);
  DibSurface surface(140, 24);
  PrintClient(f.box.m_hWnd, surface);
  EXPECT_TRUE(f.pPainter->m_checkBoxes.empty());
  ASSERT_FALSE(f.pPainter->m_pushButtons.empty());
  EXPECT_TRUE(f.pPainter->m_pushButtons.back().bPushed);
}

TEST(CheckBoxTest, RadioTypesDrawTheRadioMarkAndOtherTypesTheBox) {
  const struct {
    const char* name;
    DWORD dwStyle;
    bool bRadio;
  } rows[] = {
      {"radio button", BS_RADIOBUTTON, true},     {"auto radio button", BS_AUTORADIOBUTTON, true},
      {"check box", BS_CHECKBOX, false},          {"auto check box", BS_AUTOCHECKBOX, false},
      {"auto three-state", BS_AUTO3STATE, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CheckBoxFixture f(row.dwStyle);
    f.box.SendMessage(BM_SETCHECK, 1, 0);
    const CRecordingPainter::CheckBoxCall call = f.Paint();
    EXPECT_EQ(row.bRadio, call.bRadio);
    EXPECT_EQ(1, call.nGlyphState);
  }
}
