// Task panels and group captions in the classic looks: metrics, dotted
// grippers, caption bands and items, with the flat fills the Office 2003
// family falls back to at 8 bits per pixel.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CDC.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "tests/uilib/painters/ElementTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdlib.h>

using namespace colours_test;

namespace {

// An Office 2003 look with visual-style colours, so that its gradient
// colours differ from the flat ones.
class Themed2003 : public RecordingLook<CExtPaintManagerOffice2003> {
 public:
  Themed2003() {
    m_bThemed = true;
    m_nScheme = 1;
  }
};

}  // namespace

TEST(PanelTest, MetricsPerLook) {
  CExtPaintManager base;
  CExtPaintManagerXP xp;
  CExtPaintManagerStudio2005 studio;
  const struct {
    const char* name;
    CExtPaintManager* pm;
    INT nGroupCaptionHeight;
    CRect rcCaptionMargins, rcItemMargins;
  } kRows[] = {
      {"Office 2000", &base, 25, {12, 9, 12, 12}, {13, 0, 2, 0}},
      {"Office XP", &xp, 18, {12, 9, 12, 12}, {0, 0, 2, 0}},
      {"Studio 2005", &studio, 18, {5, 9, 0, 7}, {10, 0, 2, 0}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(6, row.pm->GetPanelItemSpacing());
    EXPECT_EQ(24, row.pm->GetPanelCaptionHeight());
    EXPECT_EQ(19, row.pm->GetPanelItemHeight());
    EXPECT_EQ(15, row.pm->GetGroupSpacing());
    EXPECT_EQ(row.nGroupCaptionHeight, row.pm->GetGroupCaptionHeight());
    CRect rc;
    row.pm->GetGroupCaptionMargins(rc);
    EXPECT_EQ(row.rcCaptionMargins, rc);
    row.pm->GetGroupItemMargins(rc);
    EXPECT_EQ(row.rcItemMargins, rc);
  }
}

TEST(PanelTest, TipFontIsBold) {
  CExtPaintManager base;
  base.RefreshSystemResources();
  CExtPaintManagerOffice2003 office;
  office.RefreshSystemResources();
  for (CExtPaintManager* pm : {static_cast<CExtPaintManager*>(&base),
                               static_cast<CExtPaintManager*>(&office)}) {
    HFONT hFont = pm->CreateTipFont();
    ASSERT_NE(nullptr, hFont);
    LOGFONTA lf = {};
    ::GetObjectA(hFont, sizeof(lf), &lf);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
    if (pm == &office) {
      EXPECT_STREQ("Tahoma", lf.lfFaceName);
      EXPECT_EQ(18, lf.lfHeight);
    }
    ::DeleteObject(hFont);
  }
}

TEST(PanelTest, DotsGripperGeometry) {
  CExtPaintManager pm;
  const COLORREF kDot = RGB(10, 10, 10), kShadow = RGB(240, 240, 240);
  // 20 x 9 with three dots: 4 pixels in from the left, 4 down from the top.
  Canvas canvas(20, 12);
  pm.DrawDotsGripper(canvas.dc(), CRect(0, 0, 20, 9), kDot, kShadow, 1, 3);
  for (int i = 0; i < 3; ++i) {
    const int x = 4 + 4 * i, y = 5;
    EXPECT_EQ(kDot, canvas.Pixel(x, y)) << i;
    EXPECT_EQ(kDot, canvas.Pixel(x + 1, y + 1)) << i;
    EXPECT_EQ(kShadow, canvas.Pixel(x + 2, y + 2)) << i;
    EXPECT_EQ(kBackdrop, canvas.Pixel(x + 3, y)) << i;
  }
  EXPECT_EQ(kBackdrop, canvas.Pixel(3, 5));
  EXPECT_EQ(kBackdrop, canvas.Pixel(16, 5));
  EXPECT_EQ(kBackdrop, canvas.Pixel(4, 4));
  // No dots: nothing.
  Canvas empty(20, 12);
  pm.DrawDotsGripper(empty.dc(), CRect(0, 0, 20, 9), kDot, kShadow, 0, 0);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(kBackdrop, empty.Pixel(x, 4));
}

TEST(PanelTest, CaptionBackgroundFallsBackToFlatAtPaletteDepth) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  TaskBandPin band;
  Themed2003 pm;
  pm.Prepare();
  const CRect rc(0, 0, 60, 24);
  {
    DepthPin depth(32);
    Canvas canvas(60, 24);
    pm.DrawPanelCaptionBackground(canvas.dc(), rc, false);
    EXPECT_TRUE(Near(pm.ColorByIndex(3028), canvas.Pixel(30, 0)));
    EXPECT_TRUE(Near(pm.ColorByIndex(3029), canvas.Pixel(30, 23)));
  }
  {
    DepthPin depth(8);
    Canvas canvas(60, 24);
    pm.DrawPanelCaptionBackground(canvas.dc(), rc, false);
    EXPECT_EQ(pm.ColorByIndex(COLOR_BTNSHADOW), canvas.Pixel(30, 0));
    EXPECT_EQ(pm.ColorByIndex(COLOR_WINDOW), canvas.Pixel(30, 1));
    EXPECT_EQ(pm.ColorByIndex(COLOR_WINDOW), canvas.Pixel(0, 12));
    EXPECT_EQ(pm.ColorByIndex(1000), canvas.Pixel(20, 20));
    // The gripper shows whatever the flag says: nine dots, the first
    // (60 - 36) / 2 pixels in and (24 - 3) / 2 + 1 down.
    EXPECT_EQ(pm.ColorByIndex(COLOR_3DDKSHADOW), canvas.Pixel(12, 11));
  }
}

TEST(PanelTest, HeadersAndIdleItemsAtBothDepths) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  TaskBandPin band;
  Themed2003 office;
  office.Prepare();
  PinnedStyleLook<CExtPaintManagerXP> xp;
  xp.Prepare();
  const CRect rc(0, 0, 80, 20);
  for (INT nBits : {32, 8}) {
    SCOPED_TRACE(nBits);
    DepthPin depth(nBits);
    const bool bPalette = nBits <= 8;
    // Headers: a gradient between two lines, or a flat fill.
    Canvas header(80, 20);
    office.DrawPanelHeader(header.dc(), rc, nullptr, 0, 0, false, false);
    EXPECT_EQ(office.ColorByIndex(3031), header.Pixel(40, 0));
    EXPECT_EQ(office.ColorByIndex(3034), header.Pixel(40, 19));
    if (bPalette)
      EXPECT_EQ(office.ColorByIndex(COLOR_BTNSHADOW), header.Pixel(40, 10));
    else
      EXPECT_TRUE(Near(office.ColorByIndex(3030), header.Pixel(40, 1), 12));
    // Idle items: 2001 when few colours, else 1000 (XP) or a gradient.
    Canvas item(80, 20);
    xp.DrawPanelItem(item.dc(), rc, nullptr, nullptr, false, false, false);
    EXPECT_EQ(xp.ColorByIndex(bPalette ? 2001 : 1000), item.Pixel(40, 10));
    Canvas officeItem(80, 20);
    office.DrawPanelItem(officeItem.dc(), rc, nullptr, nullptr, true, false, false);
    EXPECT_EQ(office.ColorByIndex(3027), officeItem.Pixel(0, 0));
    if (bPalette)
      EXPECT_EQ(office.ColorByIndex(2001), officeItem.Pixel(40, 10));
    else
      EXPECT_TRUE(Near(office.ColorByIndex(3035), officeItem.Pixel(40, 1), 12));
  }
}

TEST(PanelTest, ItemsHoveredOrPressed) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  const CRect rc(0, 0, 80, 20);
  // Base look: a dark item with a raised or sunken edge.
  PinnedStyleLook<CExtPaintManager> base;
  base.Prepare();
  Canvas hovered(80, 20);
  base.DrawPanelItem(hovered.dc(), rc, nullptr, nullptr, true, false, true);
  EXPECT_EQ(kBackdrop, hovered.Pixel(0, 19));  // the framed item's margin
  EXPECT_EQ(kW, hovered.Pixel(1, 5));
  EXPECT_EQ(kD, hovered.Pixel(78, 18));
  EXPECT_EQ(kS, hovered.Pixel(40, 10));
  Canvas pressed(80, 20);
  base.DrawPanelItem(pressed.dc(), rc, nullptr, nullptr, true, true, true);
  EXPECT_EQ(kD, pressed.Pixel(1, 5));
  EXPECT_EQ(kW, pressed.Pixel(78, 18));

  // XP family: a flat push button inside the frame.
  RecordingLook<CExtPaintManagerXP> xp;
  xp.Prepare();
  Canvas canvas(80, 20);
  xp.DrawPanelItem(canvas.dc(), rc, nullptr, nullptr, true, true, false);
  ASSERT_EQ(1u, xp.m_buttons.size());
  EXPECT_EQ(CRect(1, 1, 79, 19), xp.m_buttons[0].rcButton);
  EXPECT_TRUE(xp.m_buttons[0].bFlat && xp.m_buttons[0].bPushed && xp.m_buttons[0].bDrawBorder);
  EXPECT_EQ(kS, canvas.Pixel(0, 0));
}

TEST(PanelTest, PanesAndBorders) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  PinnedStyleLook<CExtPaintManager> base;
  base.Prepare();
  const CRect rc(0, 0, 30, 20);
  Canvas border(30, 20);
  base.DrawPanelBorder(border.dc(), rc);
  EXPECT_EQ(kS, border.Pixel(0, 0));
  EXPECT_EQ(kW, border.Pixel(29, 19));
  Canvas pane(30, 20);
  base.DrawGradientPane(pane.dc(), rc, nullptr);
  const COLORREF c1014 = base.ColorByIndex(1014), c1015 = base.ColorByIndex(1015);
  if (c1014 == c1015) {
    EXPECT_EQ(c1014, pane.Pixel(15, 0));
    EXPECT_EQ(c1014, pane.Pixel(15, 19));
  } else {
    EXPECT_TRUE(Near(c1014, pane.Pixel(15, 0)));
    EXPECT_TRUE(Near(c1015, pane.Pixel(15, 19)));
  }
  Canvas fill(30, 20);
  base.DrawPaneFill(fill.dc(), rc, nullptr);
  EXPECT_EQ(c1014, fill.Pixel(15, 10));
  Canvas background(30, 20);
  base.DrawPanelBackground(background.dc(), rc, nullptr);
  EXPECT_EQ(kW, background.Pixel(15, 10));

  PinnedStyleLook<CExtPaintManagerOffice2003> office;
  office.Prepare();
  Canvas officeBorder(30, 20), officePane(30, 20);
  office.DrawPanelBorder(officeBorder.dc(), rc);
  office.DrawPaneBorder(officePane.dc(), rc, nullptr);
  EXPECT_EQ(office.ColorByIndex(3027), officeBorder.Pixel(29, 19));
  EXPECT_EQ(office.ColorByIndex(COLOR_BTNSHADOW), officePane.Pixel(29, 19));
  EXPECT_EQ(kBackdrop, officePane.Pixel(1, 1));
}

TEST(GroupCaptionTest, BandsButtonsAndCorners) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  const CRect rc(0, 0, 100, 25);
  // Base look: a band with the expand button framed by flag A.
  PinnedStyleLook<CExtPaintManager> base;
  base.Prepare();
  Canvas framed(100, 25);
  base.DrawGroupCaption(framed.dc(), rc, nullptr, 1, 0, 0, true, true, nullptr);
  // The 17 x 16 box starts 23 pixels from the right, vertically centred.
  EXPECT_EQ(kH, framed.Pixel(77, 4));
  EXPECT_EQ(kS, framed.Pixel(93, 19));
  Canvas plain(100, 25);
  base.DrawGroupCaption(plain.dc(), rc, nullptr, 0, 0, 0, true, false, nullptr);
  EXPECT_NE(kH, plain.Pixel(77, 4));

  // The background: a gradient from 1020 to 1022, corners left out.
  Canvas corners(100, 25);
  base.DrawGroupCaptionBackground(corners.dc(), rc, 0, 0, false, true, true, false, nullptr);
  for (POINT pt : {POINT{0, 0}, POINT{1, 0}, POINT{0, 1}, POINT{99, 0}, POINT{98, 0},
                   POINT{99, 1}})
    EXPECT_EQ(kBackdrop, corners.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
  EXPECT_NE(kBackdrop, corners.Pixel(2, 0));
  EXPECT_NE(kBackdrop, corners.Pixel(1, 1));
  EXPECT_TRUE(Near(base.ColorByIndex(1020), corners.Pixel(0, 10)));
  EXPECT_TRUE(Near(base.ColorByIndex(1022), corners.Pixel(99, 10)));

  // XP: only a line along the bottom.
  PinnedStyleLook<CExtPaintManagerXP> xp;
  xp.Prepare();
  Canvas line(100, 25);
  xp.DrawGroupCaption(line.dc(), rc, nullptr, 1, 0, 1, true, true, nullptr);
  EXPECT_EQ(kS, line.Pixel(50, 24));
  EXPECT_EQ(kBackdrop, line.Pixel(50, 10));
  EXPECT_EQ(kBackdrop, line.Pixel(80, 12));

  // Office 2003: the band with its top-left corner rounded, no button.
  PinnedStyleLook<CExtPaintManagerOffice2003> office;
  office.Prepare();
  Canvas band(100, 25);
  office.DrawGroupCaption(band.dc(), rc, nullptr, 1, 0, 0, true, true, nullptr);
  EXPECT_EQ(kBackdrop, band.Pixel(0, 0));
  EXPECT_NE(kBackdrop, band.Pixel(99, 0));
  EXPECT_NE(kH, band.Pixel(77, 4));
}
