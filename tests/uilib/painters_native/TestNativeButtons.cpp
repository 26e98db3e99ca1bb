// Push buttons and small controls under the platform's visual style: which
// class, part and state each element state draws.

#include "tests/uilib/painters_native/NativeTestSupport.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using namespace native_test;

namespace {

struct ButtonCase {
  const char* name;
  CObject* pSource;
  std::function<void(CExtPaintManager::PUSH_BUTTON_DRAW_INFO&)> setup;
  std::vector<Draw> expected;
};

}  // namespace

TEST(NativeLookPlatform, TheManifestAndThePrefixStyleMakeThemedDrawingUsable) {
  EXPECT_EQ(6, HIWORD(Themes().m_dwComCtlVersion));
  EXPECT_TRUE(Themes().IsThemingUsable(true));
  EXPECT_TRUE(CExtPaintManagerNativeXP::IsThemed());
}

TEST_F(NativeLook, PushButtonsDrawTheirKindsPartsPerState) {
  CExtToolControlBar toolBar;
  CExtBarButton toolButton(&toolBar, 100);
  CExtMenuControlBar menuBar;
  CExtBarButton menuButton(&menuBar, 101);
  const std::vector<ButtonCase> cases = {
      {"dialog normal", nullptr, [](auto&) {}, {{"BUTTON", 1, 1}}},
      {"dialog hot", nullptr, [](auto& i) { i.m_bHover = true; }, {{"BUTTON", 1, 2}}},
      {"dialog pushed", nullptr, [](auto& i) { i.m_bPushed = true; }, {{"BUTTON", 1, 3}}},
      {"dialog disabled", nullptr, [](auto& i) { i.m_bEnabled = false; i.m_bHover = true; },
       {{"BUTTON", 1, 4}}},
      {"dialog default", nullptr, [](auto& i) { i.m_bDefault = true; }, {{"BUTTON", 1, 5}}},
      {"dialog default hot", nullptr, [](auto& i) { i.m_bDefault = true; i.m_bHover = true; },
       {{"BUTTON", 1, 2}}},
      {"tool bar normal", &toolButton, [](auto&) {}, {{"TOOLBAR", 1, 1}}},
      {"tool bar hot checked", &toolButton,
       [](auto& i) { i.m_bHover = true; i.m_bChecked = true; }, {{"TOOLBAR", 1, 6}}},
      {"tool bar pushed checked", &toolButton,
       [](auto& i) { i.m_bPushed = true; i.m_bChecked = true; }, {{"TOOLBAR", 1, 5}}},
      {"tool bar pushed", &toolButton, [](auto& i) { i.m_bPushed = true; },
       {{"TOOLBAR", 1, 3}}},
      {"tool bar drop-down", &toolButton, [](auto& i) { i.m_bDropDown = true; },
       {{"TOOLBAR", 2, 1}, {"TOOLBAR", 4, 1}}},
      {"tool bar split, arrow pressed", &toolButton,
       [](auto& i) {
         i.m_bDropDown = true;
         i.m_bSeparatedDropDown = true;
         i.m_bDropDownPushed = true;
       },
       {{"TOOLBAR", 3, 2}, {"TOOLBAR", 4, 3}}},
      {"tool bar drop-down framed by its bar", &toolButton,
       [](auto& i) { i.m_bDropDown = true; i.m_bNoDropDownArrow = true; }, {}},
      {"menu bar hot", &menuButton, [](auto& i) { i.m_bHover = true; }, {}},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    ThemeSpy spy;
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info = Button(c.pSource);
    c.setup(info);
    m_native.DrawPushButton(*CDC::FromHandle(m_surface.dc()), info);
    EXPECT_EQ(c.expected, spy.TakeDraws());
    EXPECT_EQ(0, spy.OpenHandles());
  }
}

TEST_F(NativeLook, MenuBarButtonsGetAFlatHighlightAndNoStyleFrame) {
  CExtMenuControlBar menuBar;
  CExtBarButton menuButton(&menuBar, 101);
  CExtPaintManager::PUSH_BUTTON_DRAW_INFO info = Button(&menuButton);
  info.m_pszText = "";
  info.m_bHover = true;
  m_surface.Fill(RGB(1, 2, 3));
  m_native.DrawPushButton(*CDC::FromHandle(m_surface.dc()), info);
  EXPECT_EQ(m_native.ColorByIndex(COLOR_HIGHLIGHT), m_surface.Pixel(3, 3));
  EXPECT_EQ(m_native.ColorByIndex(COLOR_HIGHLIGHT), m_surface.Pixel(80, 24));
  EXPECT_EQ(RGB(1, 2, 3), m_surface.Pixel(1, 1));
}

TEST_F(NativeLook, SmallControlsDrawTheirPartsPerState) {
  const CRect rc(10, 10, 60, 30);
  auto edit = [rc](bool bHover, bool bEnabled, bool bFocus, bool bReadOnly) {
    return [=](CExtPaintManagerNativeXP& pm, CDC& dc) {
      CExtPaintManager::EDIT_FRAME_DRAW_INFO info;
      info.Init(nullptr, rc, true, bHover, bEnabled, bFocus, bReadOnly);
      pm.DrawEditFrame(dc, info);
    };
  };
  auto spin = [rc](bool bUp, bool bHorz, bool bEnabled, bool bPushed, bool bHover) {
    return [=](CExtPaintManagerNativeXP& pm, CDC& dc) {
      pm.DrawSpinButton(dc, rc, bUp, bHorz, bEnabled, false, false, bPushed, bHover, false,
                        nullptr);
    };
  };
  auto thumb = [rc](bool bHorz, bool bTop, bool bBottom, bool bPushed, bool bFocus) {
    return [=](CExtPaintManagerNativeXP& pm, CDC& dc) {
      EXPECT_TRUE(pm.DrawSliderThumb(dc, rc, bHorz, bTop, bBottom, true, bPushed, bFocus,
                                     false, nullptr));
    };
  };
  RunSpyCases(m_native, m_surface, {
      {"edit read-only focused", edit(true, true, true, true), {{"EDIT", 1, 6}}},
      {"edit disabled", edit(true, false, true, true), {{"EDIT", 1, 4}}},
      {"edit focused", edit(true, true, true, false), {{"EDIT", 1, 5}}},
      {"edit hot", edit(true, true, false, false), {{"EDIT", 1, 2}}},
      {"edit normal", edit(false, true, false, false), {{"EDIT", 1, 1}}},
      {"spin up", spin(true, false, true, false, false), {{"SPIN", 1, 1}}},
      {"spin down pressed", spin(false, false, true, true, true), {{"SPIN", 2, 3}}},
      {"spin up horizontal hot", spin(true, true, true, false, true), {{"SPIN", 3, 2}}},
      {"spin down horizontal disabled", spin(false, true, false, true, true),
       {{"SPIN", 4, 4}}},
      {"slider channel vertical",
       [rc](CExtPaintManagerNativeXP& pm, CDC& dc) {
         EXPECT_TRUE(pm.DrawSliderChannel(dc, rc, false, true, nullptr));
       },
       {{"TRACKBAR", 2, 1}}},
      {"thumb both sides", thumb(true, true, true, false, false), {{"TRACKBAR", 3, 1}}},
      {"thumb top ticks, pushed", thumb(true, true, false, true, true), {{"TRACKBAR", 5, 3}}},
      {"thumb bottom ticks, focused", thumb(true, false, true, false, true),
       {{"TRACKBAR", 4, 4}}},
      {"thumb left ticks", thumb(false, true, false, false, false), {{"TRACKBAR", 7, 1}}},
      {"thumb right ticks", thumb(false, false, false, false, false), {{"TRACKBAR", 8, 1}}},
      {"size gripper",
       [rc](CExtPaintManagerNativeXP& pm, CDC& dc) { pm.DrawSizeGripper(dc, rc, nullptr); },
       {{"STATUS", 3, 0}}},
      {"inverted size gripper",
       [](CExtPaintManagerNativeXP& pm, CDC& dc) {
         pm.DrawSizeGripper(dc, CRect(30, 30, 10, 10), nullptr);
       },
       {}},
  });
}
