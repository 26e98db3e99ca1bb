// The month calendar's parts in the classic looks: background, border,
// month headers, separators and footer buttons.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CDC.h"
#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "tests/uilib/painters/ElementTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace colours_test;

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

TEST(DatePickerTest, BackgroundAroundTheMonths) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  PinnedStyleLook<CExtPaintManagerXP> pm;
  pm.Prepare();
  Canvas canvas(60, 40);
  SourceObject calendar;
  EXPECT_TRUE(pm.DrawDatePickerBackground(canvas.dc(), CRect(0, 0, 60, 40),
                                          CRect(10, 10, 50, 30), &calendar));
  EXPECT_EQ(pm.ColorByIndex(1000), canvas.Pixel(2, 2));
  EXPECT_EQ(kW, canvas.Pixel(10, 10));
  EXPECT_EQ(kW, canvas.Pixel(49, 29));
  EXPECT_EQ(pm.ColorByIndex(1000), canvas.Pixel(50, 30));
}

TEST(DatePickerTest, BorderRingsPerLook) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  const CRect rc(0, 0, 30, 20);
  // Four nested rings, outside in.
  PinnedStyleLook<CExtPaintManagerXP> xp;
  xp.Prepare();
  Canvas classic(30, 20);
  EXPECT_TRUE(xp.DrawDatePickerBorder(classic.dc(), rc, nullptr));
  const COLORREF kTopLeft[4] = {kF, kWhite, kF, kS};
  const COLORREF kBottomRight[4] = {kD, kS, kF, kWhite};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(kTopLeft[i], classic.Pixel(i, i)) << i;
    EXPECT_EQ(kBottomRight[i], classic.Pixel(29 - i, 19 - i)) << i;
  }
  EXPECT_EQ(kBackdrop, classic.Pixel(4, 4));

  // The Office 2003 family: one ring.
  PinnedStyleLook<CExtPaintManagerStudio2005> studio;
  studio.Prepare();
  Canvas single(30, 20);
  EXPECT_TRUE(studio.DrawDatePickerBorder(single.dc(), rc, nullptr));
  EXPECT_EQ(studio.ColorByIndex(COLOR_BTNSHADOW), single.Pixel(0, 0));
  EXPECT_EQ(studio.ColorByIndex(COLOR_BTNSHADOW), single.Pixel(29, 19));
  EXPECT_EQ(kBackdrop, single.Pixel(1, 1));
}

TEST(DatePickerTest, MonthHeaderAndSeparator) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  const CRect rcHeader(0, 0, 40, 16), rcInner(1, 1, 39, 15), rcNone(0, 0, 0, 0);
  PinnedStyleLook<CExtPaintManager> base;
  base.Prepare();
  Canvas framed(40, 16);
  EXPECT_TRUE(base.DrawDatePickerHeaderBackground(0, 0, framed.dc(), 2024, 5, rcHeader, rcInner,
                                                  rcNone, rcNone, rcNone, nullptr));
  EXPECT_EQ(kWhite, framed.Pixel(0, 0));
  EXPECT_EQ(kS, framed.Pixel(39, 15));
  EXPECT_EQ(base.ColorByIndex(1000), framed.Pixel(5, 5));

  PinnedStyleLook<CExtPaintManagerOffice2003> office;
  office.Prepare();
  Canvas plain(40, 16);
  EXPECT_TRUE(office.DrawDatePickerHeaderBackground(0, 0, plain.dc(), 2024, 5, rcHeader,
                                                    rcInner, rcNone, rcNone, rcNone, nullptr));
  EXPECT_EQ(kBackdrop, plain.Pixel(0, 0));
  EXPECT_EQ(office.ColorByIndex(1000), plain.Pixel(5, 5));

  Canvas line(40, 16);
  EXPECT_TRUE(base.DrawDatePickerSeparator(line.dc(), CRect(0, 8, 40, 9), nullptr));
  EXPECT_EQ(kS, line.Pixel(20, 8));
  EXPECT_EQ(kBackdrop, line.Pixel(20, 9));
}

TEST(DatePickerTest, FooterButtonsArePushButtons) {
  RecordingLook<CExtPaintManager> pm;
  pm.Prepare();
  Canvas canvas(60, 20);
  SourceObject calendar;
  EXPECT_TRUE(pm.DrawDatePickerButton(canvas.dc(), CRect(2, 2, 50, 18), 1, "Today", true, true,
                                      false, true, &calendar, 3));
  ASSERT_EQ(1u, pm.m_buttons.size());
  const RecordedButton& b = pm.m_buttons[0];
  EXPECT_EQ(&calendar, b.pSource);
  EXPECT_STREQ("Today", b.sText);
  EXPECT_EQ(9u, b.nAlignFlags);
  EXPECT_TRUE(b.bHorizontal && b.bFlat && b.bDrawBorder && b.bHover && b.bEnabled);
  EXPECT_FALSE(b.bPushed || b.bDropDown || b.bTransparentBackground);
  EXPECT_EQ(3, b.lParam);

  // Nothing outside the clip region.
  CRgn rgn;
  rgn.CreateRectRgn(55, 0, 60, 5);
  canvas.dc().SelectClipRgn(&rgn);
  EXPECT_FALSE(pm.DrawDatePickerButton(canvas.dc(), CRect(2, 2, 50, 18), 0, "None", true, true,
                                       false, false, &calendar));
  EXPECT_FALSE(pm.DrawDatePickerBorder(canvas.dc(), CRect(2, 2, 50, 18), &calendar));
  EXPECT_EQ(1u, pm.m_buttons.size());
  canvas.dc().SelectClipRgn(nullptr);
}

// A calendar whose parent paints an inherited background shows that
// background around its months; the months keep the window colour.
TEST(DatePickerTest, InheritedBackgroundAroundTheMonths) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  const COLORREF kParentColour = RGB(40, 160, 90);
  testing_support::TestWindow parent(
      {60, 60, 300, 240}, [kParentColour](HWND, UINT nMsg, WPARAM wParam, LPARAM, LRESULT* pResult) {
        if (nMsg != CExtPaintManager::g_nMsgPaintInheritedBackground) return false;
        auto* pRequest = reinterpret_cast<CExtPaintManager::INHERITED_BACKGROUND_REQUEST*>(wParam);
        pRequest->m_pDC->FillSolidRect(pRequest->GetTargetRect(), kParentColour);
        pRequest->m_bPainted = true;
        *pResult = 0;
        return true;
      });
  CWnd calendar;
  ASSERT_TRUE(calendar.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE,
                                CRect(10, 10, 70, 50), CWnd::FromHandle(parent.hwnd()), 1));
  PinnedStyleLook<CExtPaintManager> pm;
  pm.Prepare();
  pm.m_bInheritedBackground = true;
  Canvas canvas(60, 40);
  EXPECT_TRUE(pm.DrawDatePickerBackground(canvas.dc(), CRect(0, 0, 60, 40),
                                          CRect(10, 10, 50, 30), &calendar));
  EXPECT_EQ(kParentColour, canvas.Pixel(2, 2));
  EXPECT_EQ(kParentColour, canvas.Pixel(55, 35));
  EXPECT_EQ(kW, canvas.Pixel(10, 10));
  EXPECT_EQ(kW, canvas.Pixel(49, 29));
  // Without inherited backgrounds the calendar fills itself.
  pm.m_bInheritedBackground = false;
  EXPECT_TRUE(pm.DrawDatePickerBackground(canvas.dc(), CRect(0, 0, 60, 40),
                                          CRect(10, 10, 50, 30), &calendar));
  EXPECT_EQ(pm.ColorByIndex(1000), canvas.Pixel(2, 2));
  calendar.DestroyWindow();
}
