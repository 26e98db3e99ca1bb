// Bars, tool bars and their backgrounds under the platform's visual style.

#include "tests/uilib/painters_native/NativeTestSupport.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using namespace native_test;

TEST_F(NativeLook, BarPartsDrawTheirPartsPerState) {
  auto ncButton = [](UINT nGlyph, bool bHover, bool bPushed, bool bEnabled) {
    return [=](CExtPaintManagerNativeXP& pm, CDC& dc) {
      CExtPaintManager::BAR_NC_BUTTON_DRAW_INFO info;
      info.Init(nullptr, CRect(2, 2, 18, 16), nGlyph, bHover, bPushed, bEnabled, true, true,
                false);
      pm.DrawBarNcButton(dc, info);
    };
  };
  auto gripper = [](bool bHorz) {
    return [=](CExtPaintManagerNativeXP& pm, CDC& dc) {
      CExtPaintManager::GRIPPER_DRAW_INFO info(nullptr, CRect(0, 0, 10, 40), CRect(0, 0, 0, 0),
                                               true, false, bHorz, false, "", false);
      pm.DrawGripper(dc, info);
    };
  };
  RunSpyCases(
      m_native, m_surface,
      {
          {"separator of a horizontal bar",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             pm.DrawSeparator(dc, CRect(0, 0, 6, 20), true, false, nullptr);
           },
           {{"TOOLBAR", 5, 1}}, 0},
          {"separator of a vertical bar",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             pm.DrawSeparator(dc, CRect(0, 0, 20, 6), false, false, nullptr);
           },
           {{"TOOLBAR", 6, 1}}, 0},
          {"gripper", gripper(true), {{"REBAR", 1, 0}}, 0},
          {"vertical gripper", gripper(false), {{"REBAR", 2, 0}}, 0},
          {"close button", ncButton(1, false, false, true), {{"WINDOW", 19, 1}}, 0},
          {"close button hot", ncButton(1, true, false, true), {{"WINDOW", 19, 2}}, 0},
          {"close button pushed", ncButton(1, true, true, true), {{"WINDOW", 19, 3}}, 0},
          {"close button disabled", ncButton(1, true, true, false), {{"WINDOW", 19, 4}}, 0},
          {"pin button", ncButton(10, false, false, true), {}, 0},
          {"pin button hot", ncButton(10, true, false, true), {{"TOOLBAR", 1, 2}}, 0},
          {"pin button pushed", ncButton(10, true, true, true), {{"TOOLBAR", 1, 3}}, 0},
          {"chevron hot",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             pm.DrawContentExpandButton(dc, CRect(0, 0, 15, 24), true, false, true, false, true,
                                        nullptr, 0, false);
           },
           {{"TOOLBAR", 1, 2}}, 0},
          {"dock bar",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             pm.DrawDockBarBackground(dc, CRect(0, 0, 100, 30), nullptr);
           },
           {{"REBAR", 0, 0}}, 0},
          {"floating frame, inactive",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO info(
                 nullptr, CRect(0, 0, 100, 50), CRect(3, 18, 97, 47), false, true, true, false);
             pm.DrawControlBarFrame(dc, info);
           },
           {{"WINDOW", 10, 1}, {"WINDOW", 11, 1}, {"WINDOW", 2, 1}, {"WINDOW", 12, 1}}, 1},
      });

  CRect rcButton;
  ASSERT_TRUE(m_native.CalcBarNcButtonRect(rcButton, CRect(0, 0, 200, 20), nullptr, nullptr,
                                           nullptr));
  EXPECT_EQ(198, rcButton.right);
  EXPECT_EQ(3, rcButton.top);
  SIZE size = {22, 30};
  EXPECT_TRUE(m_native.GetContentExpandButtonSize(size, nullptr, true, nullptr, nullptr));
  EXPECT_EQ(15, size.cx);
  EXPECT_EQ(30, size.cy);
}
