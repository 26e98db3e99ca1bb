// The Office 2003 look's whole colour table, every id in every column,
// against values worked out apart from the library: office2003_colours.py
// beside this file computes them from the colour model's formulas and prints
// the rows below. The task-band colours give a fill base that the round trip
// through hue, lightness and saturation moves by a step, so that the ids
// defined as that round trip (3031, 3033) differ from the base itself.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/uilib/painters/ColourTestSupport.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <memory>
#include <string>

using namespace colours_test;

namespace {

// Base colours B1 = RGB(220, 152, 104) and B2 = RGB(255, 170, 60);
// hls(B1, 0, 0, 0) = RGB(220, 151, 103).
struct TableRow {
  INT id;
  COLORREF palette;  // 8 bits per pixel
  COLORREF classic;  // without visual-style colours
  COLORREF scheme[3];  // visual-style colours: blue, olive, silver
};

const TableRow kTable[] = {
    {1000, RGB(212, 208, 200), RGB(219, 216, 209), {RGB(227, 172, 134), RGB(227, 172, 134), RGB(227, 172, 134)}},
    {1001, RGB(212, 208, 200), RGB(182, 189, 210), {RGB(255, 229, 177), RGB(255, 229, 177), RGB(255, 229, 177)}},
    {1002, RGB(128, 128, 120), RGB(112, 111, 104), {RGB(197, 108, 45), RGB(197, 108, 45), RGB(197, 108, 45)}},
    {1003, RGB(128, 128, 120), RGB(112, 111, 104), {RGB(197, 108, 45), RGB(197, 108, 45), RGB(197, 108, 45)}},
    {1004, RGB(128, 128, 120), RGB(112, 111, 104), {RGB(197, 108, 45), RGB(197, 108, 45), RGB(197, 108, 45)}},
    {1005, RGB(128, 128, 120), RGB(112, 111, 104), {RGB(197, 108, 45), RGB(197, 108, 45), RGB(197, 108, 45)}},
    {1006, RGB(128, 128, 120), RGB(112, 111, 104), {RGB(197, 108, 45), RGB(197, 108, 45), RGB(197, 108, 45)}},
    {1007, RGB(128, 128, 120), RGB(112, 111, 104), {RGB(197, 108, 45), RGB(197, 108, 45), RGB(197, 108, 45)}},
    {1008, RGB(128, 128, 120), RGB(112, 111, 104), {RGB(197, 108, 45), RGB(197, 108, 45), RGB(197, 108, 45)}},
    {1009, RGB(128, 128, 120), RGB(112, 111, 104), {RGB(197, 108, 45), RGB(197, 108, 45), RGB(197, 108, 45)}},
    {1010, RGB(30, 20, 10), RGB(30, 20, 10), {RGB(30, 20, 10), RGB(30, 20, 10), RGB(30, 20, 10)}},
    {1011, RGB(250, 249, 245), RGB(0, 0, 0), {RGB(30, 20, 10), RGB(30, 20, 10), RGB(30, 20, 10)}},
    {1012, RGB(30, 20, 10), RGB(30, 20, 10), {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)}},
    {1013, RGB(250, 249, 245), RGB(0, 0, 0), {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)}},
    {1014, RGB(255, 255, 255), RGB(234, 232, 228), {RGB(221, 236, 254), RGB(243, 242, 231), RGB(238, 238, 244)}},
    {1015, RGB(255, 255, 255), RGB(212, 208, 200), {RGB(74, 122, 201), RGB(190, 198, 152), RGB(177, 176, 195)}},
    {1016, RGB(30, 20, 10), RGB(30, 20, 10), {RGB(0, 45, 134), RGB(90, 107, 70), RGB(92, 91, 121)}},
    {1017, RGB(30, 20, 10), RGB(30, 20, 10), {RGB(0, 45, 134), RGB(90, 107, 70), RGB(92, 91, 121)}},
    {1018, RGB(30, 20, 10), RGB(30, 20, 10), {RGB(0, 45, 134), RGB(90, 107, 70), RGB(92, 91, 121)}},
    {1019, RGB(30, 20, 10), RGB(30, 20, 10), {RGB(0, 45, 134), RGB(90, 107, 70), RGB(92, 91, 121)}},
    {1020, RGB(212, 208, 200), RGB(238, 237, 234), {RGB(196, 219, 249), RGB(210, 223, 174), RGB(207, 207, 222)}},
    {1021, RGB(10, 36, 106), RGB(225, 222, 217), {RGB(101, 143, 224), RGB(161, 176, 128), RGB(169, 168, 191)}},
    {1022, RGB(212, 208, 200), RGB(225, 222, 217), {RGB(101, 143, 224), RGB(161, 176, 128), RGB(169, 168, 191)}},
    {1023, RGB(10, 36, 106), RGB(238, 237, 234), {RGB(196, 219, 249), RGB(210, 223, 174), RGB(207, 207, 222)}},
    {1024, RGB(255, 255, 255), RGB(255, 255, 255), {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)}},
    {2000, RGB(212, 208, 200), RGB(219, 216, 209), {RGB(227, 172, 134), RGB(227, 172, 134), RGB(227, 172, 134)}},
    {2001, RGB(255, 255, 255), RGB(249, 248, 247), {RGB(254, 250, 247), RGB(254, 250, 247), RGB(254, 250, 247)}},
    {2002, RGB(128, 128, 120), RGB(166, 166, 161), {RGB(188, 130, 89), RGB(188, 130, 89), RGB(188, 130, 89)}},
    {2003, RGB(128, 128, 120), RGB(133, 146, 181), {RGB(220, 124, 0), RGB(220, 124, 0), RGB(220, 124, 0)}},
    {2004, RGB(10, 20, 30), RGB(10, 36, 106), {RGB(111, 59, 23), RGB(111, 59, 23), RGB(111, 59, 23)}},
    {2005, RGB(128, 128, 120), RGB(204, 200, 192), {RGB(218, 151, 103), RGB(218, 151, 103), RGB(218, 151, 103)}},
    {2006, RGB(240, 250, 254), RGB(10, 20, 30), {RGB(10, 20, 30), RGB(10, 20, 30), RGB(10, 20, 30)}},
    {2007, RGB(104, 106, 102), RGB(104, 106, 102), {RGB(0, 45, 150), RGB(117, 141, 94), RGB(124, 124, 148)}},
    {2008, RGB(255, 255, 255), RGB(249, 248, 247), {RGB(197, 108, 45), RGB(197, 108, 45), RGB(197, 108, 45)}},
    {2009, RGB(212, 208, 200), RGB(219, 216, 209), {RGB(237, 203, 179), RGB(237, 203, 179), RGB(237, 203, 179)}},
    {2010, RGB(212, 208, 200), RGB(212, 208, 200), {RGB(220, 152, 104), RGB(220, 152, 104), RGB(220, 152, 104)}},
    {2011, RGB(128, 128, 120), RGB(166, 166, 161), {RGB(188, 130, 89), RGB(188, 130, 89), RGB(188, 130, 89)}},
    {2012, RGB(128, 128, 120), RGB(128, 128, 120), {RGB(148, 78, 30), RGB(148, 78, 30), RGB(148, 78, 30)}},
    {3000, RGB(212, 208, 200), RGB(245, 245, 243), {RGB(235, 196, 168), RGB(235, 196, 168), RGB(250, 238, 231)}},
    {3001, RGB(212, 208, 200), RGB(212, 208, 200), {RGB(222, 171, 114), RGB(222, 171, 114), RGB(237, 198, 170)}},
    {3002, RGB(212, 208, 200), RGB(255, 255, 255), {RGB(253, 249, 247), RGB(253, 249, 247), RGB(253, 249, 247)}},
    {3003, RGB(212, 208, 200), RGB(153, 153, 146), {RGB(105, 57, 24), RGB(105, 57, 24), RGB(105, 57, 24)}},
    {3004, RGB(212, 208, 200), RGB(220, 220, 210), {RGB(213, 134, 77), RGB(213, 134, 77), RGB(213, 134, 77)}},
    {3005, RGB(212, 208, 200), RGB(121, 121, 113), {RGB(105, 57, 24), RGB(105, 57, 24), RGB(105, 57, 24)}},
    {3006, RGB(212, 208, 200), RGB(169, 178, 203), {RGB(255, 242, 225), RGB(255, 242, 225), RGB(255, 242, 225)}},
    {3007, RGB(212, 208, 200), RGB(169, 178, 203), {RGB(255, 163, 44), RGB(255, 163, 44), RGB(255, 163, 44)}},
    {3008, RGB(212, 208, 200), RGB(206, 211, 225), {RGB(255, 195, 118), RGB(255, 195, 118), RGB(255, 195, 118)}},
    {3009, RGB(212, 208, 200), RGB(206, 211, 225), {RGB(220, 124, 0), RGB(220, 124, 0), RGB(220, 124, 0)}},
    {3010, RGB(212, 208, 200), RGB(255, 255, 255), {RGB(254, 252, 251), RGB(254, 252, 251), RGB(254, 252, 251)}},
    {3011, RGB(212, 208, 200), RGB(163, 163, 163), {RGB(144, 79, 33), RGB(144, 79, 33), RGB(144, 79, 33)}},
    {3012, RGB(212, 208, 200), RGB(255, 255, 255), {RGB(253, 251, 250), RGB(253, 251, 250), RGB(253, 251, 250)}},
    {3013, RGB(212, 208, 200), RGB(10, 20, 30), {RGB(7, 4, 1), RGB(7, 4, 1), RGB(7, 4, 1)}},
    {3014, RGB(128, 128, 120), RGB(128, 128, 120), {RGB(148, 78, 30), RGB(148, 78, 30), RGB(148, 78, 30)}},
    {3015, RGB(212, 208, 200), RGB(249, 248, 247), {RGB(227, 239, 255), RGB(255, 255, 237), RGB(249, 249, 255)}},
    {3016, RGB(212, 208, 200), RGB(233, 231, 227), {RGB(202, 225, 252), RGB(206, 219, 167), RGB(225, 226, 236)}},
    {3017, RGB(212, 208, 200), RGB(211, 207, 199), {RGB(135, 173, 228), RGB(184, 199, 146), RGB(159, 157, 185)}},
    {3018, RGB(212, 208, 200), RGB(237, 236, 232), {RGB(203, 221, 246), RGB(230, 230, 209), RGB(215, 215, 226)}},
    {3019, RGB(212, 208, 200), RGB(224, 221, 215), {RGB(161, 196, 248), RGB(186, 200, 143), RGB(184, 185, 202)}},
    {3020, RGB(212, 208, 200), RGB(203, 199, 189), {RGB(121, 161, 220), RGB(164, 180, 120), RGB(128, 126, 158)}},
    {3021, RGB(212, 208, 200), RGB(182, 189, 210), {RGB(254, 246, 206), RGB(254, 246, 206), RGB(254, 246, 206)}},
    {3022, RGB(212, 208, 200), RGB(182, 189, 210), {RGB(255, 161, 53), RGB(255, 161, 53), RGB(255, 161, 53)}},
    {3023, RGB(212, 208, 200), RGB(182, 189, 210), {RGB(254, 216, 138), RGB(254, 216, 138), RGB(254, 216, 138)}},
    {3024, RGB(212, 208, 200), RGB(182, 189, 210), {RGB(217, 114, 0), RGB(217, 114, 0), RGB(217, 114, 0)}},
    {3025, RGB(212, 208, 200), RGB(133, 146, 181), {RGB(217, 114, 0), RGB(217, 114, 0), RGB(217, 114, 0)}},
    {3026, RGB(212, 208, 200), RGB(133, 146, 181), {RGB(254, 216, 138), RGB(254, 216, 138), RGB(254, 216, 138)}},
    {3027, RGB(212, 208, 200), RGB(128, 128, 120), {RGB(118, 115, 27), RGB(118, 115, 27), RGB(118, 115, 27)}},
    {3028, RGB(212, 208, 200), RGB(223, 222, 220), {RGB(183, 127, 66), RGB(183, 127, 66), RGB(183, 127, 66)}},
    {3029, RGB(212, 208, 200), RGB(128, 128, 120), {RGB(105, 80, 24), RGB(105, 80, 24), RGB(105, 80, 24)}},
    {3030, RGB(212, 208, 200), RGB(250, 249, 245), {RGB(235, 198, 171), RGB(235, 198, 171), RGB(235, 198, 171)}},
    {3031, RGB(212, 208, 200), RGB(223, 222, 220), {RGB(220, 151, 103), RGB(220, 151, 103), RGB(220, 151, 103)}},
    {3032, RGB(212, 208, 200), RGB(250, 249, 245), {RGB(235, 198, 171), RGB(235, 198, 171), RGB(235, 198, 171)}},
    {3033, RGB(212, 208, 200), RGB(223, 222, 220), {RGB(220, 151, 103), RGB(220, 151, 103), RGB(220, 151, 103)}},
    {3034, RGB(212, 208, 200), RGB(128, 128, 120), {RGB(118, 115, 27), RGB(118, 115, 27), RGB(118, 115, 27)}},
    {3035, RGB(212, 208, 200), RGB(250, 249, 245), {RGB(242, 208, 183), RGB(242, 208, 183), RGB(242, 208, 183)}},
    {3036, RGB(212, 208, 200), RGB(223, 222, 220), {RGB(201, 130, 80), RGB(201, 130, 80), RGB(201, 130, 80)}},
    {3037, RGB(212, 208, 200), RGB(249, 248, 247), {RGB(227, 239, 255), RGB(255, 255, 237), RGB(249, 249, 255)}},
    {3038, RGB(212, 208, 200), RGB(236, 234, 230), {RGB(135, 173, 228), RGB(184, 199, 146), RGB(159, 157, 185)}},
};

// The painter's own copies of five system colours in the visual-style table.
const struct {
  INT index;
  COLORREF color;
} kReplacedSystemColors[] = {
    {15, RGB(220, 152, 104)},
    {16, RGB(148, 78, 30)},
    {20, RGB(246, 229, 217)},
    {21, RGB(65, 36, 15)},
    {22, RGB(237, 198, 170)},
};

std::string Text(COLORREF c) {
  char sz[32];
  snprintf(sz, sizeof(sz), "RGB(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
  return sz;
}

}  // namespace

TEST(Office2003Colours, EveryIdOfEveryColumnMatchesTheWorkedOutTable) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  // With this fill hint the fill base B1 comes out as the hint itself, a
  // colour the round trip moves.
  TaskBandPin taskBand(RGB(220, 152, 104));
  const struct {
    const char* name;
    INT nBits;
    bool bThemed;
    INT nScheme;
  } kColumns[] = {
      {"8 bits per pixel", 8, false, 0},
      {"classic", 32, false, 0},
      {"blue", 32, true, 1},
      {"olive", 32, true, 2},
      {"silver", 32, true, 3},
  };
  for (size_t c = 0; c < sizeof(kColumns) / sizeof(kColumns[0]); ++c) {
    SCOPED_TRACE(kColumns[c].name);
    auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(
        kColumns[c].nBits, kColumns[c].bThemed, kColumns[c].nScheme);
    for (const TableRow& row : kTable) {
      const COLORREF expected = c == 0 ? row.palette : c == 1 ? row.classic : row.scheme[c - 2];
      EXPECT_EQ(Text(expected), Text(pm->ColorByIndex(row.id))) << "id " << row.id;
    }
    if (kColumns[c].bThemed) {
      for (const auto& sys : kReplacedSystemColors)
        EXPECT_EQ(Text(sys.color), Text(pm->ColorByIndex(sys.index))) << "index " << sys.index;
    }
  }
}
