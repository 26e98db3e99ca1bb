// CExtCmdIcon: state images, generated disabled looks, painting, stock
// icons, scaling and the archive form.

#include <gtest/gtest.h>

#include <cstdlib>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/foundation/TestBitmapSupport.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtPaintManager.h"

using bitmap_test::Quad;
using bitmap_test::SameQuad;
using testing_support::DibSurface;

namespace {

// A painter whose answers the disabled look depends on are set by the test.
class ScriptedPainter : public CExtPaintManager {
 public:
  UINT theme = 0;
  INT scheme = 0;
  COLORREF disabledColor = COLORREF(-1);
  double alphaFactor = -0.25;
  COLORREF face = RGB(200, 100, 50);
  COLORREF glyph = RGB(0, 0, 128);

  UINT GetThemeNameStringId() override { return theme; }
  INT GetVisualStyleColorScheme() override { return scheme; }
  COLORREF GetDisabledIconColor() override { return disabledColor; }
  double GetDisabledIconAlphaFactor() override { return alphaFactor; }
  COLORREF ColorByIndex(INT nColorIndex, CObject* pHelperSrc, LPARAM lParam) override {
    if (nColorIndex == COLOR_3DFACE) return face;
    if (nColorIndex == 1010) return glyph;
    return CExtPaintManager::ColorByIndex(nColorIndex, pHelperSrc, lParam);
  }
};

// A 4 x 4 opaque 32-bpp image: white in the top-left pixel, then colours.
void MakeNormal(CExtBitmap& bmp, BYTE alpha = 255) {
  bitmap_test::TestBitmap t;
  ASSERT_TRUE(t.Create32(4, 4));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      t.SetPixelColor(x, y, Quad(BYTE(60 * x), BYTE(60 * y), 90, alpha));
  t.SetPixelColor(0, 0, Quad(255, 255, 255, alpha));
  bmp.AssignFrom(t);
}

std::vector<BYTE> Store(CExtCmdIcon& icon) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    icon.Serialize(ar);
    ar.Close();
  }
  const size_t n = size_t(file.GetLength());
  BYTE* p = file.Detach();
  std::vector<BYTE> out(p, p + n);
  std::free(p);
  return out;
}

bool Load(CExtCmdIcon& icon, std::vector<BYTE> bytes) {
  try {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    icon.Serialize(ar);
    return true;
  } catch (CException* e) {
    e->Delete();
    return false;
  }
}

TEST(CmdIcon, StatesFallBackToTheNormalImage) {
  CExtCmdIcon icon;
  EXPECT_TRUE(icon.IsEmpty());
  MakeNormal(icon.m_imageNormal);
  EXPECT_EQ(CSize(4, 4), icon.GetSize());
  EXPECT_EQ(&icon.m_imageNormal, &icon.GetStateImage(CExtCmdIcon::__PAINT_HOVER));
  EXPECT_EQ(&icon.m_imageNormal, &icon.GetStateImage(CExtCmdIcon::__PAINT_PRESSED));
  EXPECT_EQ(&icon.m_imageNormal, &icon.GetStateImage(7));
  EXPECT_EQ(&icon.m_bmpDisabled, &icon.GetStateImage(CExtCmdIcon::__PAINT_DISABLED));
  EXPECT_FALSE(icon.m_bmpDisabled.IsEmpty()) << "generated on request";
  EXPECT_TRUE(icon.m_bmpHover.IsEmpty()) << "hover is never generated";
}

TEST(CmdIcon, DisabledLooksByPainter) {
  struct Row {
    const char* name;
    UINT theme;
    INT scheme;
    COLORREF disabledColor;
    BYTE alpha;          // of a fully opaque pixel
    bool whiteVanishes;  // the white pixel becomes transparent
  };
  const Row rows[] = {
      {"no painter", 0, 0, COLORREF(-1), 127, false},
      {"Office 2000", 29901, 0, COLORREF(-1), 63, false},
      {"Office XP", 29902, 0, COLORREF(-1), 127, true},
      {"visual style colours", 0, 1, RGB(10, 200, 10), 191, false},
      {"any other look", 0, 0, COLORREF(-1), 76, false},
  };
  for (const Row& row : rows) {
    ScriptedPainter painter;
    painter.theme = row.theme;
    painter.scheme = row.scheme;
    painter.disabledColor = row.disabledColor;
    CExtCmdIcon icon;
    MakeNormal(icon.m_imageNormal);
    const bool none = std::string(row.name) == "no painter";
    CExtBitmap& disabled = icon.GetStateImage(CExtCmdIcon::__PAINT_DISABLED, none ? nullptr : &painter);
    ASSERT_EQ(32, disabled.GetBitsPerPixel()) << row.name;
    RGBQUAD white, other;
    ASSERT_TRUE(disabled.GetPixelColor(0, 0, white));
    ASSERT_TRUE(disabled.GetPixelColor(2, 3, other));
    EXPECT_EQ(row.alpha, other.rgbReserved) << row.name;
    EXPECT_EQ(row.whiteVanishes ? 0 : row.alpha, white.rgbReserved) << row.name;
    if (row.theme == 29901) {
      EXPECT_TRUE(other.rgbRed == other.rgbGreen && other.rgbGreen == other.rgbBlue) << row.name;
    }
    if (row.scheme != 0 || (row.theme == 0 && !none)) {
      EXPECT_FALSE(other.rgbRed == other.rgbGreen && other.rgbGreen == other.rgbBlue)
          << row.name << ": tinted with a coloured hue";
    }
    if (row.theme == 29902) {
      EXPECT_TRUE(SameQuad(Quad(127, 127, 127, 127), other)) << row.name;
      EXPECT_TRUE(SameQuad(Quad(127, 127, 127, 0), white)) << row.name;
    }
  }
}

TEST(CmdIcon, GeneratedImagesGoSuppliedOnesStay) {
  CExtCmdIcon icon;
  MakeNormal(icon.m_imageNormal);
  MakeNormal(icon.m_bmpHover, 100);
  icon.m_dwFlags |= CExtCmdIcon::__ECIF_HOVER;
  icon.GetStateImage(CExtCmdIcon::__PAINT_DISABLED);
  ASSERT_FALSE(icon.m_bmpDisabled.IsEmpty());
  icon.HandlePaintManagerChanged();
  EXPECT_TRUE(icon.m_bmpDisabled.IsEmpty());
  EXPECT_FALSE(icon.m_bmpHover.IsEmpty());

  // A supplied disabled image survives every refresh unchanged.
  MakeNormal(icon.m_bmpDisabled, 33);
  icon.m_dwFlags |= CExtCmdIcon::__ECIF_DISABLED;
  ScriptedPainter painter;
  icon.RefreshGeneratedImages(&painter);
  icon.HandleSettingChange(&painter, 0, 0);
  icon.HandleDisplayChange(&painter, 32, 1024, 768);
  icon.HandleThemeChanged(&painter, 0, 0);
  RGBQUAD q;
  ASSERT_TRUE(icon.GetStateImage(CExtCmdIcon::__PAINT_DISABLED).GetPixelColor(1, 1, q));
  EXPECT_EQ(33, q.rgbReserved);
}

TEST(CmdIcon, ArchiveHoldsTheFlagsAndTheSuppliedImages) {
  CExtCmdIcon icon;
  MakeNormal(icon.m_imageNormal);
  icon.GetStateImage(CExtCmdIcon::__PAINT_DISABLED);  // a generated image is not stored
  const std::vector<BYTE> onlyNormal = Store(icon);
  CExtBitmap normalCopy(icon.m_imageNormal);
  CMemFile imageFile;
  {
    CArchive ar(&imageFile, CArchive::store);
    normalCopy.Serialize(ar);
    ar.Close();
  }
  ASSERT_EQ(4 + size_t(imageFile.GetLength()), onlyNormal.size());
  EXPECT_EQ(0, onlyNormal[0] | onlyNormal[1] | onlyNormal[2] | onlyNormal[3]);

  MakeNormal(icon.m_bmpDisabled, 10);
  MakeNormal(icon.m_bmpPressed, 20);
  icon.m_dwFlags = CExtCmdIcon::__ECIF_DISABLED | CExtCmdIcon::__ECIF_PRESSED | 0x100;
  CExtCmdIcon back;
  ASSERT_TRUE(Load(back, Store(icon)));
  EXPECT_EQ(icon.m_dwFlags, back.m_dwFlags) << "other bits are kept";
  RGBQUAD q;
  ASSERT_TRUE(back.m_bmpPressed.GetPixelColor(3, 3, q));
  EXPECT_EQ(20, q.rgbReserved);
  ASSERT_TRUE(back.m_bmpDisabled.GetPixelColor(3, 3, q));
  EXPECT_EQ(10, q.rgbReserved);
  EXPECT_TRUE(back.m_bmpHover.IsEmpty());

  // A damaged archive leaves nothing half loaded.
  std::vector<BYTE> damaged = Store(icon);
  damaged.resize(damaged.size() - 30);
  EXPECT_FALSE(Load(back, damaged));
  EXPECT_TRUE(back.IsEmpty());
  EXPECT_EQ(0u, back.m_dwFlags);

  // Copies take the supplied images only.
  CExtCmdIcon copy(icon);
  EXPECT_FALSE(copy.m_bmpPressed.IsEmpty());
  EXPECT_EQ(icon.m_dwFlags, copy.m_dwFlags);
}

TEST(CmdIcon, PaintStateUsesTheIconSize) {
  CExtCmdIcon icon;
  MakeNormal(icon.m_imageNormal);
  DibSurface surface(10, 10);
  surface.Fill(RGB(0, 0, 0));
  icon.PaintState(nullptr, surface.dc(), 1, 1, 0, -1);
  EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(1, 1)) << "width 0 draws nothing";
  icon.PaintState(nullptr, surface.dc(), 1, 1);
  EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(1, 1));
  EXPECT_EQ(RGB(180, 180, 90), surface.Pixel(4, 4));
  EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(5, 5)) << "drawn at its own 4 x 4 size";
  // The disabled state blends a half-transparent grey.
  surface.Fill(RGB(0, 0, 0));
  icon.PaintStateInRect(nullptr, surface.dc(), {0, 0, 4, 4}, CExtCmdIcon::__PAINT_DISABLED);
  const COLORREF c = surface.Pixel(2, 2);
  EXPECT_GT(GetRValue(c), 0);
  EXPECT_LT(GetRValue(c), 255);
}

TEST(CmdIcon, EffectsDrawWithoutChangingTheIcon) {
  CExtCmdIcon icon;
  MakeNormal(icon.m_imageNormal);
  const CExtBitmap before(icon.m_imageNormal);
  DibSurface surface(10, 10);
  surface.Fill(RGB(0, 0, 0));
  icon.PaintDimmedTint(nullptr, surface.dc(), RGB(255, 0, 0), 0, 0);
  EXPECT_EQ(RGB(127, 127, 127), surface.Pixel(2, 2)) << "grey 127 whatever the colour";
  icon.PaintTinted(nullptr, surface.dc(), RGB(0, 0, 255), 5, 5);
  const COLORREF tinted = surface.Pixel(7, 7);
  EXPECT_GT(GetBValue(tinted), GetRValue(tinted)) << "takes the colour's hue";
  surface.Fill(RGB(0, 0, 0));
  icon.PaintEmbossed(nullptr, surface.dc(), RGB(0, 128, 0), 2, 2);
  EXPECT_NE(RGB(0, 0, 0), surface.Pixel(6, 6)) << "the shadow copy one pixel down-right";
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      RGBQUAD p, q;
      ASSERT_TRUE(before.GetPixelColor(x, y, p));
      ASSERT_TRUE(icon.m_imageNormal.GetPixelColor(x, y, q));
      ASSERT_TRUE(SameQuad(p, q));
    }
}

TEST(CmdIcon, StockIcons) {
  ScriptedPainter painter;
  CExtCmdIcon check;
  ASSERT_TRUE(check.CreateCheckMarkIcon(&painter, RGB(255, 0, 255)));
  ASSERT_EQ(CSize(16, 16), check.GetSize());
  RGBQUAD q;
  // The glyph's cell starts at (5, 5); its first row has one pixel at column 6.
  ASSERT_TRUE(check.m_imageNormal.GetPixelColor(11, 5, q));
  EXPECT_TRUE(SameQuad(Quad(255, 0, 255, 255), q)) << "the glyph in its colour";
  ASSERT_TRUE(check.m_imageNormal.GetPixelColor(0, 0, q));
  EXPECT_EQ(0, q.rgbReserved) << "the 0x80FF80 background is transparent";
  EXPECT_FALSE(check.CreateCheckMarkIcon(&painter, RGB(0, 0, 0), COLORREF(-1), 0, 16));
  EXPECT_FALSE(check.IsEmpty()) << "refused arguments leave the icon";
  EXPECT_FALSE(check.CreateCheckMarkIcon(nullptr)) << "no glyph colour and no painter";

  CExtCmdIcon dot;
  ASSERT_TRUE(dot.CreateRadioDotIcon(&painter, COLORREF(-1), COLORREF(-1), 12, 12));
  ASSERT_TRUE(dot.m_imageNormal.GetPixelColor(5, 5, q));
  EXPECT_TRUE(SameQuad(Quad(0, 0, 128, 255), q)) << "the painter's glyph colour";

  CExtCmdIcon clear;
  ASSERT_TRUE(clear.CreateTransparentIcon(nullptr, COLORREF(-1), 16, 16));
  ASSERT_FALSE(clear.IsEmpty());
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      ASSERT_TRUE(clear.m_imageNormal.GetPixelColor(x, y, q));
      ASSERT_EQ(0, q.rgbReserved) << x << "," << y;
    }
}

TEST(CmdIcon, BitmapHandlesLoadOpaqueAndKeyed) {
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = 3;
  bmi.bmiHeader.biHeight = -2;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  void* pBits = nullptr;
  HBITMAP hBitmap = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  ASSERT_NE(nullptr, hBitmap);
  for (int i = 0; i < 6; ++i)
    static_cast<DWORD*>(pBits)[i] = 0x40000000u | (i % 3 == 1 ? 0xFF00FF : 0x102030);
  CExtCmdIcon icon;
  ASSERT_TRUE(icon.AssignFromBitmapHandle(hBitmap, RGB(255, 0, 255), nullptr, false));
  RGBQUAD q;
  ASSERT_TRUE(icon.m_imageNormal.GetPixelColor(0, 0, q));
  EXPECT_TRUE(SameQuad(Quad(0x10, 0x20, 0x30, 255), q)) << "alpha replaced by 255";
  ASSERT_TRUE(icon.m_imageNormal.GetPixelColor(1, 1, q));
  EXPECT_TRUE(SameQuad(Quad(0, 0, 0, 0), q)) << "the key colour becomes transparent black";
  EXPECT_EQ(0u, ::GetObjectType(hBitmap)) << "the handle was not kept";
  EXPECT_FALSE(icon.AssignFromBitmapHandle(nullptr));
  EXPECT_TRUE(icon.IsEmpty());
}

TEST(CmdIcon, ScalingEveryImage) {
  CExtCmdIcon icon;
  MakeNormal(icon.m_imageNormal);
  MakeNormal(icon.m_bmpPressed);
  icon.m_dwFlags = CExtCmdIcon::__ECIF_PRESSED;
  const void* bits = icon.m_imageNormal.GetPixelBits();
  EXPECT_TRUE(icon.Scale(CSize(4, 4)));
  EXPECT_EQ(bits, icon.m_imageNormal.GetPixelBits()) << "the own size changes nothing";
  EXPECT_FALSE(icon.Scale(CSize(0, 4)));
  ASSERT_TRUE(icon.Scale(CSize(8, 6)));
  EXPECT_EQ(CSize(8, 6), icon.GetSize());
  EXPECT_EQ(CSize(8, 6), icon.m_bmpPressed.GetSize());
  CExtCmdIcon scaled;
  ASSERT_TRUE(scaled.AssignScaled(icon, CSize(2, 2)));
  EXPECT_EQ(CSize(2, 2), scaled.m_bmpPressed.GetSize());
  EXPECT_FALSE(scaled.AssignScaled(CExtCmdIcon(), CSize(2, 2)));
}

}  // namespace
