// The colour model: each classic look's colour table with pinned system
// colours, the visual-style tables with pinned task-band colours, lookups
// of unknown ids, and rebuilding after a system colour change.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/uilib/painters/ColourTestSupport.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string.h>
#include <vector>

using namespace colours_test;

namespace {

struct ColorRow {
  const char* name;
  INT id;
  COLORREF expected;
};

std::string Hex(COLORREF c) {
  char sz[32];
  snprintf(sz, sizeof(sz), "RGB(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
  return sz;
}

void ExpectRows(CExtPaintManager& pm, const std::vector<ColorRow>& rows) {
  for (const ColorRow& row : rows)
    EXPECT_EQ(Hex(row.expected), Hex(pm.ColorByIndex(row.id)))
        << row.name << " (id " << row.id << ")";
}

const COLORREF kBlack = RGB(0, 0, 0);
// The XP look's 3D edge: three parts shadow, one part dark shadow.
const COLORREF kQ = RGB((3 * GetRValue(kS) + GetRValue(kD)) / 4,
                        (3 * GetGValue(kS) + GetGValue(kD)) / 4,
                        (3 * GetBValue(kS) + GetBValue(kD)) / 4);

class ColorTableTest : public ::testing::Test {
 protected:
  void SetUp() override { m_pin.reset(NewClassicPin()); }
  std::unique_ptr<SysColorPin> m_pin;
};

}  // namespace

// Classic tables ------------------------------------------------------------------

TEST_F(ColorTableTest, Office2000MapsSystemColoursAndBlackMenuText) {
  auto pm = BuildPinnedLook<CExtPaintManager>(32);
  ExpectRows(*pm, {
      {"face", 1000, kF},          {"hover fill", 1001, kF},
      {"light edge", 1002, kL},    {"highlight edge", 1004, kH},
      {"shadow edge", 1006, kS},   {"dark edge", 1008, kD},
      {"glyph", 1010, kWT},        {"second mark", 1011, kWT},
      {"menu text black even though window text is not", 1012, kBlack},
      {"selected menu text", 1013, kHT},
      {"panel start", 1014, kW},   {"group text", 1016, kWT},
      {"group text other state", 1018, kHT},
      {"group start", 1020, kF},   {"group end", 1021, kHL},
      {"panel caption", 1024, kW}, {"xp face", 2000, kF},
      {"unset menu background", 2001, kF},
      {"separator", 2002, kL},     {"hot frame", 2004, kH},
      {"highlighted text", 2006, kS}, {"floating fill", 2008, kD},
      {"face 2010", 2010, kS},     {"disabled text", 2012, kS},
      {"unset docking gradient", 3000, kF},
      {"unset caption", 4000, kF},
  });
}

TEST_F(ColorTableTest, OfficeXPAboveAndAtPaletteDepth) {
  // The worked value with classic Windows colours.
  EXPECT_EQ(Hex(RGB(219, 216, 209)), Hex(Mix(kW, kF, 165)));

  auto pm = BuildPinnedLook<CExtPaintManagerXP>(32);
  EXPECT_EQ(DSS_MONO, pm->m_nDisabledTextState);
  ExpectRows(*pm, {
      {"face", 1000, Mix(kW, kF, 165)},   {"hover fill", 1001, Mix(kHL, kW, 30)},
      {"3D edge", 1002, kQ},              {"3D edge inner dark", 1009, kQ},
      {"second mark", 1011, kBlack},      {"menu text", 1012, kWT},
      {"selected menu text", 1013, kBlack},
      {"panel start", 1014, Mix(kF, kW, 143)}, {"group start", 1020, kF},
      {"group end", 1021, kHL},           {"xp face", 2000, Mix(kW, kF, 165)},
      {"menu background", 2001, Mix(kF, kW, 143)},
      {"separator", 2002, Mix(kS, kW, 70)},
      {"hover frame", 2003, Mix(kHL, kW, 50)}, {"hot frame", 2004, kHL},
      {"rare icon column", 2005, Mix(kF, kS, 90)},
      // The highlight text reads at 2.9 : 1 on the pushed hot face (2003),
      // under 3 : 1: the button text instead.
      {"text on pushed hot", 2006, kT},   {"menu border", 2007, Mix(kT, kS, 20)},
      {"copy of face", 2009, Mix(kW, kF, 165)},
      {"progress bar", 2011, Mix(kS, kW, 70)}, {"disabled text", 2012, kS},
      {"unset docking gradient", 3000, kF},
  });

  auto pm8 = BuildPinnedLook<CExtPaintManagerXP>(8);
  ExpectRows(*pm8, {
      {"face", 1000, kF},          {"hover fill", 1001, kF},
      {"3D edge", 1005, kS},       {"second mark", 1011, kH},
      {"selected menu text", 1013, kH}, {"panel start", 1014, kW},
      {"separator", 2002, kS},     {"hot frame", 2004, kT},
      {"menu border at every depth", 2007, Mix(kT, kS, 20)},
      {"copy of face", 2009, kF},
  });
}

TEST_F(ColorTableTest, Office2003ClassicAndPaletteTables) {
  const COLORREF clrFace = Mix(kW, kF, 165);
  const COLORREF clrFaceDarker = Hls(clrFace, 0, -0.04, 0);
  auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  ExpectRows(*pm, {
      {"face", 1000, clrFace},         {"3D edge", 1006, kQ},
      {"panel start", 1014, Mix(kF, kW, 50)}, {"panel end", 1015, kF},
      {"group start", 1020, Mix(kF, kW, 39)}, {"group end", 1021, Mix(kF, kW, 70)},
      {"other group start", 1022, Mix(kF, kW, 70)},
      {"docking start", 3000, Mix(kF, kW, 222)}, {"docking end", 3001, kF},
      {"gripper dark", 3003, Hls(kS, 0, 0.2, 0)},
      {"chevron start", 3004, Hls(kS, 0, 0.7, 0.1)},
      {"hovered chevron", 3006, Hls(Mix(kHL, kW, 50), 0, 0.3, 0)},
      {"separator light", 3010, RGB(255, 255, 255)},
      {"separator dark", 3011, Hls(kW, 0, -0.36, -0.8)},
      {"chevron glyph dark", 3013, kT}, {"bar borders", 3014, kS},
      {"icon column left is the menu background", 3015, Mix(kF, kW, 143)},
      {"icon column middle", 3016, Hls(clrFace, 0, 0.4, 0)},
      {"icon column right", 3017, clrFaceDarker},
      {"rare column left", 3018, Mix(kW, clrFace, 500)},
      {"rare column middle", 3019, Hls(clrFaceDarker, 0, 0.3, 0)},
      {"rare column right", 3020, Hls(clrFaceDarker, 0, -0.04, 0)},
      {"hovered face", 3021, Mix(kHL, kW, 30)},
      {"hovered pushed face", 3025, Mix(kHL, kW, 50)},
      {"panel caption", 3028, kL},     {"panel item", 3035, kH},
      {"bubble", 3038, Mix(kW, kF, 550)},
  });
  EXPECT_EQ(-1, pm->m_nChevronColorId);
  for (INT i = 0; i < 6; ++i) EXPECT_EQ(-1, pm->m_arrHotColorIds[i]) << i;

  auto pm8 = BuildPinnedLook<CExtPaintManagerOffice2003>(8);
  ExpectRows(*pm8, {
      {"docking start unset", 3000, kF}, {"glyph unset", 3013, kF},
      {"icon column unset", 3015, kF},   {"bar borders", 3014, kS},
      {"face", 1000, kF},                {"panel start", 1014, kW},
  });
}

// Visual-style tables -------------------------------------------------------------

TEST_F(ColorTableTest, Office2003WithVisualStyleColoursPerScheme) {
  TaskBandPin taskBand;
  const COLORREF b1 = TaskBandPin::B1(), b2 = TaskBandPin::B2();
  const struct {
    const char* name;
    INT nScheme;
    COLORREF clrPanelStart;
    COLORREF clrDocking;
  } kSchemes[] = {
      {"blue", 1, RGB(221, 236, 254), Hls(b1, 0, 0.43, 0)},
      {"olive", 2, RGB(243, 242, 231), Hls(b1, 0, 0.43, 0)},
      {"silver", 3, RGB(238, 238, 244), Hls(b1, 0, 0.845, 0.1)},
  };
  for (const auto& scheme : kSchemes) {
    SCOPED_TRACE(scheme.name);
    auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32, true, scheme.nScheme);
    COLORREF clrB1 = 0, clrB2 = 0;
    ASSERT_TRUE(pm->GetVisualStyleBaseColors(&clrB1, &clrB2));
    EXPECT_EQ(Hex(b1), Hex(clrB1));
    EXPECT_EQ(Hex(b2), Hex(clrB2));
    ExpectRows(*pm, {
        {"face", 1000, Hls(b1, 0, 0.2, 0)},
        {"hover fill", 1001, Hls(b2, 0.02, 0.6, 0.45)},
        {"panel start", 1014, scheme.clrPanelStart},
        {"docking start", 3000, scheme.clrDocking},
        {"copy of face", 2009, Hls(b1, 0, 0.5, 0)},
        {"face copy replaced", COLOR_BTNFACE, b1},
        {"face id follows the replaced copy", 2010, b1},
        {"bar borders follow the replaced shadow", 3014, Hls(b1, 0, -0.45, 0.1)},
        {"light replaced", COLOR_3DLIGHT, Hls(b1, 0, 0.45, 0.1)},
        {"highlight replaced", COLOR_BTNHIGHLIGHT, Hls(b1, 0, 0.75, 0)},
        {"dark shadow replaced", COLOR_3DDKSHADOW, Hls(b1, 0, -0.75, 0)},
    });
    // The platform's brushes stay the platform's.
    EXPECT_EQ(::GetSysColorBrush(COLOR_BTNFACE), pm->BrushByIndex(COLOR_BTNFACE));
    EXPECT_EQ(3005, pm->m_nChevronColorId);
    for (INT i = 0; i < 6; ++i) EXPECT_EQ(3021 + i, pm->m_arrHotColorIds[i]) << i;

    // A refresh brings the platform's colour back until the next build.
    pm->RefreshSystemResources();
    EXPECT_EQ(Hex(kF), Hex(pm->ColorByIndex(COLOR_BTNFACE)));

    // A later build without visual-style colours drops the separator line.
    pm->m_bThemed = false;
    {
      DepthPin depth(32);
      pm->BuildColorTable();
    }
    EXPECT_EQ(-1, pm->m_nChevronColorId);
    EXPECT_EQ(Hex(Mix(kF, kW, 50)), Hex(pm->ColorByIndex(1014)));
  }
}

TEST_F(ColorTableTest, Studio2005CaptionsAndPanelsPerScheme) {
  TaskBandPin taskBand;
  const COLORREF b1 = TaskBandPin::B1();

  // Classic colours: captions from the system caption colours.
  auto classic = BuildPinnedLook<CExtPaintManagerStudio2005>(32);
  ExpectRows(*classic, {
      {"inactive caption", 4000, kIC}, {"active start", 4001, kAC},
      {"active end", 4002, kAC},       {"panel start", 1014, Mix(kF, kW, 50)},
      {"panel end", 1015, Mix(kS, kW, 60)}, {"group text", 1017, kWT},
      {"group start", 1020, Mix(kF, kW, 39)}, {"group end", 1021, Mix(kS, kW, 60)},
      {"office 2003 classic below", 3000, Mix(kF, kW, 222)},
  });

  // Olive keeps the classic formulas and adds olive captions, where the
  // Office 2003 look takes the olive constants.
  auto olive = BuildPinnedLook<CExtPaintManagerStudio2005>(32, false, 2);
  ExpectRows(*olive, {
      {"inactive caption", 4000, RGB(204, 199, 186)},
      {"active start", 4001, RGB(182, 195, 146)},
      {"active end", 4002, RGB(145, 160, 117)},
      {"panel start", 1014, Mix(kF, kW, 50)},
  });
  auto oliveOffice = BuildPinnedLook<CExtPaintManagerOffice2003>(32, true, 2);
  EXPECT_EQ(Hex(RGB(243, 242, 231)), Hex(oliveOffice->ColorByIndex(1014)));

  // Blue: the look's own base colours, overrides and system colour copies.
  auto blue = BuildPinnedLook<CExtPaintManagerStudio2005>(32, true, 1);
  const COLORREF b1Blue = RGB(225, 225, 210), b2Blue = RGB(49, 106, 197);
  const COLORREF clrShadow = Hls(b1Blue, 0, -0.3, -0.5);
  ExpectRows(*blue, {
      {"face", 1000, b1Blue},           {"hover fill", 1001, Hls(b2Blue, 0, 0.7, 0)},
      {"hot frame", 2004, b2Blue},      {"menu border", 2007, RGB(138, 134, 122)},
      {"docking start", 3000, Hls(b1Blue, 0, 0.8, 0)},
      {"icon column left", 3015, RGB(252, 252, 249)},
      {"face copy", COLOR_BTNFACE, b1Blue},
      {"light copy", COLOR_3DLIGHT, Hls(b1Blue, 0, 0.1, 0)},
      {"shadow copy", COLOR_BTNSHADOW, clrShadow},
      {"active start", 4001, RGB(59, 128, 237)},
      {"panel end from the replaced shadow", 1015, Mix(clrShadow, kW, 60)},
      {"panel start from the replaced face", 1014, Mix(b1Blue, kW, 50)},
  });
  EXPECT_EQ(3005, blue->m_nChevronColorId);

  // Silver: Office 2003 silver plus the silver captions.
  auto silver = BuildPinnedLook<CExtPaintManagerStudio2005>(32, true, 3);
  ExpectRows(*silver, {
      {"inactive caption", 4000, RGB(240, 240, 245)},
      {"docking start", 3000, Hls(b1, 0, 0.845, 0.1)},
      {"face copy", COLOR_BTNFACE, b1},
  });

  // At palette depth the captions stay unset.
  auto pm8 = BuildPinnedLook<CExtPaintManagerStudio2005>(8);
  EXPECT_EQ(Hex(kF), Hex(pm8->ColorByIndex(4001)));
}

// Lookups and rebuilds --------------------------------------------------------------

TEST_F(ColorTableTest, UnknownIdsAndIndexesGiveTheButtonFace) {
  auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  for (INT id : {-1, -5, 999, 1025, 2013, 3039, 4003, 100000})
    EXPECT_EQ(Hex(kF), Hex(pm->ColorByIndex(id))) << id;
  for (INT index : {-1, 50, 60})
    EXPECT_EQ(::GetSysColorBrush(COLOR_BTNFACE), pm->BrushByIndex(index)) << index;
  EXPECT_EQ(::GetSysColorBrush(COLOR_WINDOW), pm->BrushByIndex(COLOR_WINDOW));
  // Logical ids are not translated for brushes.
  EXPECT_EQ(::GetSysColorBrush(COLOR_BTNFACE), pm->BrushByIndex(1024));
}

TEST_F(ColorTableTest, SystemColourChangeRebuildsWithoutGrowing) {
  DepthPin depth(32);
  for (int nLook = 0; nLook < 3; ++nLook) {
    std::unique_ptr<CExtPaintManager> pm(
        nLook == 0 ? new CExtPaintManagerXP
                   : nLook == 1 ? static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003)
                                : new CExtPaintManagerStudio2005);
    SCOPED_TRACE(pm->GetRuntimeClass()->m_lpszClassName);
    pm->RefreshSystemResources();
    pm->BuildColorTable();
    pm->CreateHelperBrushes();
    const INT_PTR nSize = pm->m_arrColors.GetSize();
    const INT_PTR nMapped = pm->m_mapColorTranslate.GetCount();

    const COLORREF clrNewFace = RGB(180, 190, 200);
    m_pin->Set(COLOR_BTNFACE, clrNewFace);
    pm->HandleSysColorChange();
    EXPECT_EQ(nSize, pm->m_arrColors.GetSize());
    EXPECT_EQ(nMapped, pm->m_mapColorTranslate.GetCount());
    EXPECT_EQ(Hex(Mix(kW, clrNewFace, 165)), Hex(pm->ColorByIndex(1000)));
    pm->HandleSysColorChange();
    EXPECT_EQ(nSize, pm->m_arrColors.GetSize());
    m_pin->Set(COLOR_BTNFACE, kF);
  }
}
