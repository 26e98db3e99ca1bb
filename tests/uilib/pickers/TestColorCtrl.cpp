// The colour control as a real child window driven by real input: the
// notifications a click and a drag send, a key ending a drag, the quiet
// SetNewColor, the mode names, and the buttons the control ignores.

#include <gtest/gtest.h>

#include <vector>

#include "classlib/CRect.h"
#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerNativeXP.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/pickers/CExtColorCtrl.h"

using testing_support::DibSurface;
using testing_support::RenderWindow;
using testing_support::TestWindow;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

struct Notice {
  HWND hWndFrom;
  CExtColorCtrl::selection_colors_t colors;
};

// A host window with one colour control child (a button item, as in the
// colour dialog's template) that records the notifications it gets.
struct ColorHost {
  std::vector<Notice> notices;
  TestWindow window{RECT{60, 60, 420, 420},
                    [this](HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
                      if (msg != CExtColorCtrl::g_nMsgColorChanged)
                        return false;
                      notices.push_back(
                          {HWND(wp), *reinterpret_cast<CExtColorCtrl::selection_colors_t*>(lp)});
                      *result = 0;
                      return true;
                    }};
  CExtColorCtrl ctrl;

  explicit ColorHost(int nMode) : ctrl(nMode) {
    window.ShowAndWait();
    ctrl.CreateEx(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 310, 310),
                  CWnd::FromHandle(window.hwnd()), 100);
    ::SetForegroundWindow(window.hwnd());
    ::UpdateWindow(window.hwnd());
  }
  POINT Screen(POINT client) const {
    ::ClientToScreen(ctrl.m_hWnd, &client);
    return client;
  }
  // The input has been taken when the tracking state and the capture agree.
  bool Idle() const { return !ctrl.m_bTracking && ::GetCapture() == NULL; }
};

POINT CellCentre(const CExtColorCtrl::cell_t& cell) {
  if (!cell.m_bHexagon)
    return {(cell.m_rc.left + cell.m_rc.right) / 2, (cell.m_rc.top + cell.m_rc.bottom) / 2};
  return {cell.m_pts[1].x, (cell.m_pts[1].y + cell.m_pts[4].y) / 2};
}

}  // namespace

TEST(ColorCtrlTest, PressAndReleaseOnAHoneycombCellNotifiesOnce) {
  ColorHost host(0);
  ASSERT_TRUE(host.ctrl.GetSafeHwnd() != NULL);
  const CExtColorCtrl::cell_t& cell = host.ctrl.m_pickerBasicColors.m_arrCells[30];
  ASSERT_NE(kWhite, cell.m_clr);
  input::Click(host.Screen(CellCentre(cell)));
  ASSERT_TRUE(WaitFor([&] { return !host.notices.empty() && host.Idle(); }));
  ASSERT_EQ(1u, host.notices.size());
  EXPECT_EQ(host.ctrl.m_hWnd, host.notices[0].hWndFrom);
  EXPECT_EQ(kWhite, host.notices[0].colors.m_clrCurrent);
  EXPECT_EQ(cell.m_clr, host.notices[0].colors.m_clrNew);
  EXPECT_EQ(kWhite, host.notices[0].colors.m_clrPrev);
  EXPECT_EQ(cell.m_clr, host.ctrl.m_selClrs.m_clrNew);
}

TEST(ColorCtrlTest, DragAcrossAMixerNotifiesOncePerDistinctColour) {
  ColorHost host(5);
  const auto& mixer = host.ctrl.m_pickerRgbMixer;
  ASSERT_EQ(768u, mixer.m_arrCells.size());
  const RECT& rcFirst = mixer.m_arrCells[100].m_rc;
  const int x = (rcFirst.left + rcFirst.right) / 2;
  // Points down the red column, the second within the first one's cell.
  const int ys[] = {rcFirst.top, rcFirst.top, rcFirst.top + 40, rcFirst.top + 90};
  std::vector<int> expected;  // red values, one per distinct colour
  for (int n = 0; n < 4; ++n) {
    const int i = mixer.HitTestCell(x + (n == 1 ? 5 : 0), ys[n]);
    ASSERT_GE(i, 0);
    ASSERT_LT(i, 256);
    if (expected.empty() || expected.back() != i)
      expected.push_back(i);
  }
  ASSERT_EQ(3u, expected.size());
  input::ButtonDown(host.Screen({x, ys[0]}));
  ASSERT_TRUE(WaitFor([&] { return host.notices.size() == 1; }));
  input::MoveTo(host.Screen({x + 5, ys[1]}));
  input::MoveTo(host.Screen({x, ys[2]}));
  ASSERT_TRUE(WaitFor([&] { return host.notices.size() == 2; }));
  input::MoveTo(host.Screen({x, ys[3]}));
  ASSERT_TRUE(WaitFor([&] { return host.notices.size() == 3; }));
  input::ButtonUp(host.Screen({x, ys[3]}));
  ASSERT_TRUE(WaitFor([&] { return host.Idle(); }));
  ASSERT_EQ(3u, host.notices.size());
  COLORREF prev = kWhite;
  for (size_t n = 0; n < 3; ++n) {
    // Red follows the pointer; green and blue keep white's 255.
    EXPECT_EQ(RGB(expected[n], 255, 255), host.notices[n].colors.m_clrNew) << n;
    EXPECT_EQ(prev, host.notices[n].colors.m_clrPrev) << n;
    prev = host.notices[n].colors.m_clrNew;
  }
}

TEST(ColorCtrlTest, AKeyEndsTheDragAndKeepsTheColourReached) {
  ColorHost host(5);
  const auto& mixer = host.ctrl.m_pickerRgbMixer;
  const RECT& rc = mixer.m_arrCells[256 + 50].m_rc;  // green column
  const int x = (rc.left + rc.right) / 2;
  host.ctrl.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == host.ctrl.m_hWnd; }));
  input::ButtonDown(host.Screen({x, rc.top}));
  input::MoveTo(host.Screen({x, rc.top + 60}));
  ASSERT_TRUE(WaitFor([&] { return host.notices.size() == 2; }));
  const COLORREF reached = host.ctrl.m_selClrs.m_clrNew;
  input::Tap(VK_ESCAPE);
  ASSERT_TRUE(WaitFor([&] { return !host.ctrl.m_bTracking && ::GetCapture() == NULL; }));
  input::MoveTo(host.Screen({x, rc.top + 120}));
  input::ButtonUp(host.Screen({x, rc.top + 120}));
  ASSERT_TRUE(WaitFor([&] { return host.Idle(); }));
  EXPECT_EQ(2u, host.notices.size());
  EXPECT_EQ(reached, host.ctrl.m_selClrs.m_clrNew);
  EXPECT_EQ(reached, host.ctrl.m_pickerRgbMixer.m_clr);
}

TEST(ColorCtrlTest, SetNewColorWithoutNotifyRepaintsAndTellsNobody) {
  ColorHost host(CExtColorCtrl::MODE_COMPARISON);
  host.ctrl.SetNewColor(RGB(255, 0, 0), false);
  EXPECT_EQ(RGB(255, 0, 0), host.ctrl.m_selClrs.m_clrNew);
  EXPECT_EQ(kWhite, host.ctrl.m_selClrs.m_clrPrev);
  // The same colour again still goes to the model.
  host.ctrl.m_pickerDiff.SetColorRGB(RGB(0, 255, 0));
  host.ctrl.SetNewColor(RGB(255, 0, 0), false);
  EXPECT_EQ(RGB(255, 0, 0), host.ctrl.m_pickerDiff.m_clr);
  CRect rcClient;
  host.ctrl.GetClientRect(&rcClient);
  DibSurface surface(rcClient.Width(), rcClient.Height());
  RenderWindow(host.ctrl.m_hWnd, surface);
  EXPECT_EQ(RGB(255, 0, 0), surface.Pixel(rcClient.Width() / 2, rcClient.Height() / 4));
  EXPECT_EQ(kWhite, surface.Pixel(rcClient.Width() / 2, 3 * rcClient.Height() / 4));
  testing_support::PumpMessages(0);
  EXPECT_TRUE(host.notices.empty());
  // With notify, a differing colour is reported once.
  host.ctrl.SetNewColor(RGB(0, 0, 255), true);
  ASSERT_EQ(1u, host.notices.size());
  EXPECT_EQ(RGB(0, 0, 255), host.notices[0].colors.m_clrNew);
}

TEST(ColorCtrlTest, ModeNamesAndTheNamelessModes) {
  const struct {
    int mode;
    const char* name;
  } rows[] = {{0, " basic colors"},
              {3, " hue, saturation and luminance - roller"},
              {6, " gray scale mixer"},
              {14, " yellow axis"},
              {15, ""},
              {16, ""},
              {-1, ""}};
  for (const auto& row : rows)
    EXPECT_STREQ(row.name, LPCSTR(CExtColorCtrl::GetModeName(row.mode))) << row.mode;
}

TEST(ColorCtrlTest, RightMiddleAndDoubleClicksDoNothing) {
  ColorHost host(0);
  ASSERT_NE(0u, ::GetClassLongPtrA(host.ctrl.m_hWnd, GCL_STYLE) & CS_DBLCLKS);
  const auto& cells = host.ctrl.m_pickerBasicColors.m_arrCells;
  const POINT a = host.Screen(CellCentre(cells[20]));
  input::Click(a, true);
  input::MoveTo(a);
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = MOUSEEVENTF_MIDDLEDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_MIDDLEUP;
  ::SendInput(2, in, sizeof(INPUT));
  testing_support::PumpMessages(200, [] { return (::GetAsyncKeyState(VK_MBUTTON) & 0x8000) == 0; });
  ASSERT_TRUE(WaitFor([&] { return host.Idle(); }));
  EXPECT_TRUE(host.notices.empty());
  EXPECT_EQ(kWhite, host.ctrl.m_selClrs.m_clrNew);
  // The first click of a double click picks; the second, a double-click
  // message, must not pick again after the colour was set back.
  input::Click(a);
  ASSERT_TRUE(WaitFor([&] { return host.notices.size() == 1 && host.Idle(); }));
  host.ctrl.SetNewColor(kWhite, false);
  input::Click(a);
  ASSERT_TRUE(WaitFor([&] { return host.Idle(); }));
  testing_support::PumpMessages(0);
  EXPECT_EQ(1u, host.notices.size());
  EXPECT_EQ(kWhite, host.ctrl.m_selClrs.m_clrNew);
}

// Decisive pixels per look: whatever background a look paints, every
// honeycomb cell centre shows its colour, and in the comparison layout the
// halves show the new and the current colour.
TEST(ColorCtrlTest, EveryLookShowsTheCellColoursAndTheComparisonHalves) {
  const struct {
    const char* name;
    CExtPaintManager* (*create)();
  } looks[] = {
      {"Office 2000", [] { return new CExtPaintManager; }},
      {"Office 2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"Native XP", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerNativeXP); }},
      {"Office 2007 R2 Obsidian",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_Obsidian); }},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    {
      ColorHost honeycomb(0), comparison(CExtColorCtrl::MODE_COMPARISON);
      comparison.ctrl.m_selClrs.m_clrCurrent = RGB(0, 0, 255);
      comparison.ctrl.UpdateLayout(false);
      comparison.ctrl.SetNewColor(RGB(255, 0, 0), false);
      CRect rc;
      honeycomb.ctrl.GetClientRect(&rc);
      DibSurface surface(rc.Width(), rc.Height());
      honeycomb.ctrl.SendMessage(WM_PRINTCLIENT, WPARAM(surface.dc()), PRF_CLIENT);
      const auto& cells = honeycomb.ctrl.m_pickerBasicColors.m_arrCells;
      ASSERT_EQ(144u, cells.size());
      for (size_t i = 0; i < cells.size(); ++i) {
        const POINT pt = CellCentre(cells[i]);
        ASSERT_EQ(cells[i].m_clr, surface.Pixel(pt.x, pt.y)) << "cell " << i;
      }
      surface.Fill(RGB(1, 2, 3));
      comparison.ctrl.SendMessage(WM_PRINTCLIENT, WPARAM(surface.dc()), PRF_CLIENT);
      EXPECT_EQ(RGB(255, 0, 0), surface.Pixel(rc.Width() / 2, rc.Height() / 4));
      EXPECT_EQ(RGB(0, 0, 255), surface.Pixel(rc.Width() / 2, 3 * rc.Height() / 4));
    }
    g_PaintManager.SelectPainter(NULL);
  }
}
