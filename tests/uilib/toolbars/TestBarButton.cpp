#include "uilib/toolbars/CExtBarButton.h"

#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtPanelControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using testing_support::TestWindow;

// Other parts of the library create these dynamically and test for them.
TEST(ToolBarClasses, RunTimeClassesCreateAndDerive) {
  const struct {
    const char* name;
    CRuntimeClass* cls;
    CRuntimeClass* base;
  } cases[] = {
      {"CExtBarButton", RUNTIME_CLASS(CExtBarButton), RUNTIME_CLASS(CObject)},
      {"CExtBarContentExpandButton", RUNTIME_CLASS(CExtBarContentExpandButton),
       RUNTIME_CLASS(CExtBarButton)},
      {"CExtBarColorButton", RUNTIME_CLASS(CExtBarColorButton),
       RUNTIME_CLASS(CExtBarButton)},
      {"CExtBarTextFieldButton", RUNTIME_CLASS(CExtBarTextFieldButton),
       RUNTIME_CLASS(CExtBarButton)},
      {"CExtToolControlBar", RUNTIME_CLASS(CExtToolControlBar),
       RUNTIME_CLASS(CExtControlBar)},
      {"CExtMenuControlBar", RUNTIME_CLASS(CExtMenuControlBar),
       RUNTIME_CLASS(CExtToolControlBar)},
      {"CExtPanelControlBar", RUNTIME_CLASS(CExtPanelControlBar),
       RUNTIME_CLASS(CExtToolControlBar)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.cls, CRuntimeClass::FromName(c.name)) << c.name;
    EXPECT_TRUE(c.cls->IsDerivedFrom(c.base)) << c.name;
    std::unique_ptr<CObject> object(c.cls->CreateObject());
    ASSERT_NE(nullptr, object) << c.name;
    EXPECT_TRUE(object->IsKindOf(c.base)) << c.name;
    EXPECT_EQ(c.cls, object->GetRuntimeClass()) << c.name;
  }
}

TEST(ToolBarClasses, BarFlagsFromTheConstructors) {
  CExtToolControlBar bar;
  CExtPanelControlBar panel;
  EXPECT_EQ(0, bar.m_nToolBarFlags & CExtToolControlBar::FLAG_PANEL_LAYOUT);
  EXPECT_EQ(0, bar.m_nToolBarFlags & CExtToolControlBar::FLAG_UNDOCKED_GRADIENT);
  EXPECT_NE(0, panel.m_nToolBarFlags & CExtToolControlBar::FLAG_PANEL_LAYOUT);
  EXPECT_GT(0, bar.m_nBtnIdxMenuTracking);

  CExtBarButton* first = new CExtBarButton(&bar, 10);
  CExtBarButton* second = new CExtBarButton(&bar, 11);
  EXPECT_TRUE(bar.InsertButtonObject(-1, first, false));
  EXPECT_TRUE(bar.InsertButtonObject(0, second, false));
  EXPECT_FALSE(bar.InsertButtonObject(0, second, false)) << "already held";
  EXPECT_EQ(second, bar.ButtonAt(0));
  EXPECT_EQ(first, bar.ButtonAt(1));
  EXPECT_EQ(nullptr, bar.ButtonAt(2));
  EXPECT_EQ(nullptr, bar.ButtonAt(-1));
  EXPECT_EQ(&bar, first->OwnerBar());
}

TEST(BarButton, StateQueriesFollowTheStyle) {
  const struct {
    const char* name;
    UINT id, style;
    bool enabled, separator, checkedOrPressed;
  } cases[] = {
      {"plain", 10, 0, true, false, false},
      {"separator", 0, 0, true, true, false},
      {"disabled", 10, CExtBarButton::STYLE_DISABLED, false, false, false},
      {"checked", 10, CExtBarButton::STYLE_CHECKED, true, false, true},
      {"pressed", 10, CExtBarButton::STYLE_PRESSED, true, false, true},
  };
  for (const auto& c : cases) {
    CExtBarButton button(NULL, c.id, c.style);
    EXPECT_EQ(c.enabled, button.IsEnabledItem()) << c.name;
    EXPECT_EQ(c.separator, button.IsSeparatorItem()) << c.name;
    EXPECT_EQ(c.checkedOrPressed, button.IsCheckedOrPressed()) << c.name;
    EXPECT_FALSE(button.IsCheckStyleButton()) << c.name;
    EXPECT_FALSE(button.IsOnRibbon()) << c.name;
    EXPECT_EQ(2, button.GetRibbonLevelValue()) << c.name;
  }
  CExtBarContentExpandButton chevron;
  EXPECT_FALSE(chevron.IsSeparatorItem());

  CExtBarButton button(NULL, 10);
  EXPECT_FALSE(button.HasPopupMenu());
  HMENU menu = CreatePopupMenu();
  button.AttachMenu(menu, false, false);
  button.SetSplitDropDown(true);
  EXPECT_TRUE(button.HasPopupMenu());
  EXPECT_TRUE(button.IsSplitDropDown());
  button.SetHotState(true);
  EXPECT_TRUE(button.IsHotState());
  button.PlaceAt(CRect(5, 6, 7, 8));
  // The custom size is the measured size; the rectangle stays as placed.
  button.SetCustomSize(CSize(20, 30));
  EXPECT_EQ(CRect(5, 6, 7, 8), button.CalcPaintRect());
  EXPECT_EQ(CSize(20, 30), button.GetCustomSize());
  DestroyMenu(menu);
}

// A button reads its caption and icon from the profile bound to the bar's
// frame.
TEST(BarButton, CaptionAndIconComeFromTheFramesProfile) {
  TestWindow frame;
  HWND barWindow = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10,
                                   frame.hwnd(), NULL, GetModuleHandleA(NULL),
                                   NULL);
  ASSERT_TRUE(g_CmdManager->EnsureProfile("bar-button-test", frame.hwnd()));
  CExtCmdItem item(700);
  item.m_sToolbarText = "Print";
  ASSERT_TRUE(g_CmdManager->RegisterCommand("bar-button-test", &item));
  std::vector<DWORD> bits(16 * 16, 0xFF336699u);
  HBITMAP bmp = CreateBitmap(16, 16, 1, 32, bits.data());
  CExtCmdIcon icon;
  icon.AssignFromBitmapHandle(bmp, COLORREF(-1), NULL, false);
  ASSERT_TRUE(g_CmdManager->AssignCommandIcon("bar-button-test", 700, icon));

  CExtToolControlBar bar;
  ASSERT_TRUE(bar.Attach(barWindow));
  CExtBarButton button(&bar, 700);
  CExtBarButton unknown(&bar, 701);
  EXPECT_STREQ("Print", button.CaptionText());
  EXPECT_EQ(g_CmdManager->FindCommandIcon("bar-button-test", 700),
            button.FindIcon());
  EXPECT_NE(nullptr, button.FindIcon());
  EXPECT_STREQ("", unknown.CaptionText());
  EXPECT_EQ(nullptr, unknown.FindIcon());
  bar.Detach();
  EXPECT_STREQ("", button.CaptionText());
  g_CmdManager->DeleteProfile("bar-button-test", true);
}
