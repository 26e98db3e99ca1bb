// CExtPaintManagerNativeXP: the caption bar of a collapsible group. Under the
// Luna style the expand/collapse button comes from the style's own shell-style
// module; otherwise one of two built-in button images is recoloured to the
// caption's colours and a double chevron is drawn on it.

#include "uilib/painters_native/CExtPaintManagerNativeXP.h"

#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerNativeXPDetail.h"

#include <commctrl.h>
#include <string.h>
#include <wchar.h>

#include <new>
#include <vector>

using namespace native_detail;

namespace {

// The transparent area around the built-in button images.
const COLORREF kKeyColor = RGB(0, 255, 0);
const INT kButtonImageSide = 19;
// Gap between the button and the caption's right edge, and between the
// button and the title.
const INT kButtonMargin = 3;
const INT kButtonTextGap = 4;
// The shell-style image hangs this far below the caption's top.
const INT kShellStyleButtonDrop = 2;

// Grey levels of the built-in button images, top row first; 0 marks the key
// colour. Image A serves normal groups (a white disc with a soft grey rim),
// image B special groups (a dark disc with a lighter rim).
const BYTE kButtonNormal[kButtonImageSide][kButtonImageSide] = {
    {0, 0, 0, 0, 0, 0xC1, 0xBD, 0xB9, 0xBC, 0xBB, 0xB8, 0xBC, 0xC5, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0xC2, 0xB8, 0xC6, 0xDB, 0xE6, 0xEE, 0xEB, 0xDF, 0xCA, 0xB2, 0xB8, 0, 0, 0, 0, 0},
    {0, 0, 0xC0, 0xB7, 0xDA, 0xF6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD, 0xE6, 0xBF, 0xB3, 0, 0, 0, 0},
    {0, 0xC7, 0xB8, 0xDB, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF1, 0xC1, 0xB5, 0, 0, 0},
    {0, 0xBA, 0xD0, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEB, 0xB5, 0xBE, 0, 0},
    {0xCD, 0xBB, 0xEA, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFE, 0xCF, 0xB5, 0, 0},
    {0xC8, 0xC4, 0xFA, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFB, 0xE4, 0xB5, 0xC4, 0},
    {0xC7, 0xCA, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFA, 0xEB, 0xB8, 0xC0, 0},
    {0xC7, 0xCA, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD, 0xFA, 0xEC, 0xB9, 0xC0, 0},
    {0xC7, 0xC3, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFC, 0xF7, 0xE7, 0xB8, 0xBE, 0},
    {0xCB, 0xB8, 0xEE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xF9, 0xF5, 0xDD, 0xB5, 0xBF, 0},
    {0xD1, 0xB5, 0xD2, 0xFD, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB, 0xF5, 0xEE, 0xC8, 0xB3, 0xC0, 0},
    {0, 0xC0, 0xB5, 0xE2, 0xFC, 0xFC, 0xFC, 0xFE, 0xFE, 0xFE, 0xFC, 0xF9, 0xF5, 0xF1, 0xD8, 0xB5, 0xB6, 0xC1, 0},
    {0, 0xCD, 0xB7, 0xB8, 0xE0, 0xF9, 0xF7, 0xF8, 0xF8, 0xF8, 0xF5, 0xF2, 0xEF, 0xD9, 0xBA, 0xB1, 0xBB, 0, 0},
    {0, 0, 0xC7, 0xB6, 0xB5, 0xD3, 0xEA, 0xF1, 0xF1, 0xF1, 0xEE, 0xE5, 0xCF, 0xB8, 0xB1, 0xB9, 0xC0, 0, 0},
    {0, 0, 0, 0xC7, 0xB8, 0xB1, 0xBA, 0xC5, 0xCA, 0xCA, 0xC5, 0xBA, 0xB1, 0xB4, 0xB9, 0xBF, 0, 0, 0},
    {0, 0, 0, 0, 0xC8, 0xBF, 0xBA, 0xB7, 0xB7, 0xB7, 0xB6, 0xB7, 0xB8, 0xBB, 0xC0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0xC6, 0xC2, 0xC1, 0xC0, 0xC0, 0xC0, 0xC0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
const BYTE kButtonSpecial[kButtonImageSide][kButtonImageSide] = {
    {0, 0, 0, 0, 0x73, 0x88, 0x92, 0x98, 0x96, 0x97, 0x94, 0x8C, 0x77, 0x64, 0, 0, 0, 0, 0},
    {0, 0, 0, 0x86, 0xA0, 0xA0, 0x94, 0x8D, 0x88, 0x87, 0x8C, 0x99, 0xA7, 0x92, 0x6E, 0, 0, 0, 0},
    {0, 0, 0x87, 0xA3, 0x94, 0x85, 0x7E, 0x7A, 0x77, 0x76, 0x75, 0x75, 0x83, 0x9F, 0x9D, 0x6E, 0, 0, 0},
    {0, 0x7C, 0xA2, 0x92, 0x7F, 0x7A, 0x73, 0x6D, 0x6C, 0x6B, 0x6C, 0x6D, 0x6D, 0x76, 0x9C, 0x98, 0x67, 0, 0},
    {0, 0x95, 0x98, 0x7F, 0x78, 0x6F, 0x68, 0x65, 0x63, 0x65, 0x65, 0x67, 0x67, 0x65, 0x74, 0xA3, 0x7C, 0x5F, 0},
    {0x72, 0x9F, 0x85, 0x77, 0x6F, 0x67, 0x64, 0x63, 0x63, 0x63, 0x64, 0x64, 0x64, 0x63, 0x63, 0x8C, 0x92, 0x65, 0},
    {0x77, 0x9C, 0x7A, 0x71, 0x69, 0x64, 0x63, 0x64, 0x63, 0x63, 0x63, 0x63, 0x63, 0x64, 0x63, 0x77, 0x9A, 0x65, 0x5F},
    {0x77, 0x98, 0x73, 0x6D, 0x67, 0x63, 0x63, 0x63, 0x63, 0x64, 0x63, 0x63, 0x63, 0x64, 0x63, 0x6F, 0x97, 0x66, 0x5E},
    {0x77, 0x97, 0x70, 0x6B, 0x65, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x6C, 0x95, 0x66, 0x5F},
    {0x76, 0x9D, 0x6E, 0x68, 0x64, 0x63, 0x63, 0x63, 0x64, 0x63, 0x63, 0x63, 0x64, 0x63, 0x63, 0x6F, 0x97, 0x65, 0x5E},
    {0x70, 0x9F, 0x74, 0x64, 0x63, 0x63, 0x63, 0x63, 0x64, 0x63, 0x64, 0x64, 0x64, 0x62, 0x62, 0x78, 0x96, 0x65, 0x5E},
    {0x65, 0x99, 0x8C, 0x64, 0x63, 0x64, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x62, 0x62, 0x64, 0x8F, 0x8E, 0x65, 0x5E},
    {0, 0x7C, 0xA5, 0x7A, 0x63, 0x63, 0x63, 0x63, 0x64, 0x64, 0x63, 0x63, 0x62, 0x61, 0x7A, 0x9F, 0x77, 0x65, 0x5F},
    {0, 0x62, 0x8E, 0xA3, 0x7A, 0x62, 0x62, 0x62, 0x63, 0x62, 0x62, 0x62, 0x62, 0x79, 0x9F, 0x8C, 0x61, 0x65, 0},
    {0, 0, 0x65, 0x8E, 0xA6, 0x85, 0x6B, 0x62, 0x61, 0x61, 0x63, 0x6D, 0x84, 0xA0, 0x8E, 0x66, 0x65, 0x65, 0},
    {0, 0, 0, 0x61, 0x81, 0x9F, 0x9D, 0x91, 0x8B, 0x8B, 0x91, 0x99, 0x9A, 0x80, 0x64, 0x65, 0x65, 0, 0},
    {0, 0, 0, 0, 0x65, 0x67, 0x73, 0x8B, 0x8B, 0x8B, 0x8B, 0x74, 0x67, 0x65, 0x65, 0x65, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0x65, 0x65, 0x65, 0x65, 0x65, 0x65, 0x65, 0x65, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The BMP file image of a built-in button: file header, information header
// and 19 bottom-up rows of 24-bit pixels padded to 60 bytes.
std::vector<BYTE> BuildButtonFileImage(const BYTE (&grey)[kButtonImageSide][kButtonImageSide]) {
  const DWORD nRowBytes = 60, nPixelBytes = nRowBytes * kButtonImageSide;
  const DWORD nOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  std::vector<BYTE> image(nOffset + nPixelBytes, 0);
  BITMAPFILEHEADER bfh = {};
  bfh.bfType = 0x4D42;  // "BM"
  bfh.bfSize = DWORD(image.size());
  bfh.bfOffBits = nOffset;
  BITMAPINFOHEADER bih = {};
  bih.biSize = sizeof(bih);
  bih.biWidth = bih.biHeight = kButtonImageSide;
  bih.biPlanes = 1;
  bih.biBitCount = 24;
  bih.biCompression = BI_RGB;
  bih.biSizeImage = nPixelBytes;
  memcpy(image.data(), &bfh, sizeof(bfh));
  memcpy(image.data() + sizeof(bfh), &bih, sizeof(bih));
  for (INT y = 0; y < kButtonImageSide; ++y) {
    BYTE* pRow = image.data() + nOffset + (kButtonImageSide - 1 - y) * nRowBytes;
    for (INT x = 0; x < kButtonImageSide; ++x) {
      const BYTE g = grey[y][x];
      const COLORREF clr = g == 0 ? kKeyColor : RGB(g, g, g);
      pRow[x * 3 + 0] = GetBValue(clr);
      pRow[x * 3 + 1] = GetGValue(clr);
      pRow[x * 3 + 2] = GetRValue(clr);
    }
  }
  return image;
}

// Null when the image cannot be made; a memory shortage included.
HBITMAP CreateBuiltInButton(bool bSpecial) {
  try {
    const std::vector<BYTE> image =
        BuildButtonFileImage(bSpecial ? kButtonSpecial : kButtonNormal);
    CExtBitmap bitmap;
    if (!bitmap.LoadBmpFromMemory(image.data(), image.size())) return NULL;
    return bitmap.CreateDeviceBitmap();
  } catch (const std::bad_alloc&) {
    return NULL;
  }
}

// The button image of the running Luna style's shell-style module, with its
// colours multiplied by its alpha for blending; null when the style, the
// module or the image is not there or not usable.
HBITMAP LoadShellStyleButton(bool bHover, bool bSpecial, bool bExpanded, INT nScheme) {
  CExtThemeApiTable& themes = Themes();
  if (!themes.IsAppThemedSafe() || nScheme == 0 ||
      g_PaintManagerHolder.m_pfnGradientFill == NULL ||
      g_PaintManagerHolder.m_pfnAlphaBlend == NULL ||
      themes.m_pfnGetCurrentThemeName == NULL)
    return NULL;
  WCHAR wszFile[MAX_PATH] = {}, wszColor[MAX_PATH] = {};
  if (themes.m_pfnGetCurrentThemeName(wszFile, MAX_PATH, wszColor, MAX_PATH, NULL, 0) != S_OK)
    return NULL;
  WCHAR wszLower[MAX_PATH];
  wcscpy(wszLower, wszFile);
  _wcslwr(wszLower);
  if (wcsstr(wszLower, L"luna.msstyles") == NULL) return NULL;
  WCHAR* pSlash = wcsrchr(wszFile, L'\\');
  if (pSlash == NULL) return NULL;
  pSlash[1] = L'\0';
  WCHAR wszModule[MAX_PATH * 2 + 32];
  _snwprintf(wszModule, sizeof(wszModule) / sizeof(wszModule[0]), L"%lsshell\\%ls\\shellstyle.dll",
             wszFile, wszColor);
  wszModule[sizeof(wszModule) / sizeof(wszModule[0]) - 1] = L'\0';

  // The module is a data file: no code of it runs, and it is freed before
  // anything is drawn.
  HMODULE hModule = ::LoadLibraryExW(wszModule, NULL, LOAD_LIBRARY_AS_DATAFILE);
  if (hModule == NULL) return NULL;
  const UINT nId = 100 + (bHover ? 1 : 0) + (bSpecial ? 4 : 0) + (bExpanded ? 0 : 2);
  HBITMAP hBitmap = (HBITMAP)::LoadImageW(hModule, MAKEINTRESOURCEW(nId), IMAGE_BITMAP, 0, 0,
                                          LR_CREATEDIBSECTION);
  ::FreeLibrary(hModule);
  if (hBitmap == NULL) return NULL;

  // The pixel buffer is sized from the bitmap's own width and height, never
  // from the size field of the foreign module's header.
  DIBSECTION ds = {};
  if (::GetObject(hBitmap, sizeof(ds), &ds) != sizeof(ds) || ds.dsBm.bmBitsPixel != 32 ||
      ds.dsBm.bmBits == NULL || ds.dsBm.bmWidth <= 0 || ds.dsBm.bmHeight == 0) {
    ::DeleteObject(hBitmap);
    return NULL;
  }
  ::GdiFlush();
  const size_t nPixels = size_t(ds.dsBm.bmWidth) * size_t(abs(ds.dsBm.bmHeight));
  BYTE* p = static_cast<BYTE*>(ds.dsBm.bmBits);
  for (size_t i = 0; i < nPixels; ++i, p += 4)
    for (INT c = 0; c < 3; ++c) p[c] = BYTE(p[c] * p[3] / 255);
  return hBitmap;
}

// Paints a recoloured built-in button: the key-coloured corners stay
// transparent through a masked image list.
void DrawKeyedImage(CDC& dc, HBITMAP hImage, const CRect& rc) {
  HIMAGELIST hImageList =
      ImageList_Create(rc.Width(), rc.Height(), ILC_COLOR32 | ILC_MASK, 0, 1);
  if (hImageList == NULL) return;
  if (ImageList_AddMasked(hImageList, hImage, kKeyColor) >= 0) {
    HICON hIcon = ImageList_GetIcon(hImageList, 0, ILD_NORMAL);
    if (hIcon != NULL) {
      dc.DrawState(rc.TopLeft(), rc.Size(), hIcon, DST_ICON | DSS_NORMAL, (HBRUSH)NULL);
      ::DestroyIcon(hIcon);
    }
  }
  ImageList_Destroy(hImageList);
}

}  // namespace

void CExtPaintManagerNativeXP::DrawGroupCaption(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                                UINT nFlagsA, UINT nFlagsB, UINT nFlagsC,
                                                bool bShowButton, bool bExpanded,
                                                CObject* pObject) {
  if (!dc.RectVisible(&rc)) return;
  const bool bHover = nFlagsA != 0, bSpecial = nFlagsC != 0;
  const INT nScheme = GetVisualStyleColorScheme();
  DrawGroupCaptionBackground(dc, rc, INT(nFlagsA), INT(nFlagsB), bSpecial, nScheme != 0,
                             nScheme != 0, true, pObject);
  CRect rcText = rc;
  if (bShowButton) {
    HBITMAP hImage = LoadShellStyleButton(bHover, bSpecial, bExpanded, nScheme);
    const bool bShellStyle = hImage != NULL;
    if (!bShellStyle) hImage = CreateBuiltInButton(bSpecial);
    BITMAP bm = {};
    if (hImage != NULL && ::GetObject(hImage, sizeof(bm), &bm) != 0) {
      const INT w = bm.bmWidth, h = abs(bm.bmHeight);
      CRect rcButton(rc.right - w - kButtonMargin, rc.top, rc.right - kButtonMargin,
                     rc.top + h);
      if (rcButton.left > rc.left) {
        rcText.right -= w + kButtonTextGap;
        if (bShellStyle) {
          rcButton.OffsetRect(0, kShellStyleButtonDrop);
          HDC hMemory = ::CreateCompatibleDC(dc);
          if (hMemory != NULL) {
            const HGDIOBJ hOld = ::SelectObject(hMemory, hImage);
            const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
            g_PaintManagerHolder.m_pfnAlphaBlend(dc, rcButton.left, rcButton.top, w, h,
                                                 hMemory, 0, 0, w, h, blend);
            ::SelectObject(hMemory, hOld);
            ::DeleteDC(hMemory);
          }
        } else {
          rcButton.OffsetRect(0, (rc.bottom - rc.top - h) / 2);
          // The disc takes the caption's end colour, lightened.
          CBitmap recolored;
          recolored.Attach(RecolorBitmapKeepKey(
              hImage, kKeyColor, ColorByIndex(bSpecial ? 1023 : 1022, pObject)));
          const double dLightness = !bSpecial ? 0.3 : nScheme == 3 ? 0.5 : 0.15;
          const double dSaturation = !bSpecial ? -0.4 : nScheme == 3 ? -0.3 : 0.1;
          if (recolored.GetSafeHandle() != NULL) {
            AdjustBitmapObjectHls(&recolored, kKeyColor, 0, 0.0, dLightness, dSaturation);
            DrawKeyedImage(dc, (HBITMAP)recolored.GetSafeHandle(), rcButton);
          }
          const COLORREF clrGlyph =
              ColorByIndex(1016 + (bSpecial ? 2 : 0) + (bHover ? 1 : 0), pObject);
          CRect rcGlyph = rcButton;
          rcGlyph.OffsetRect(-1, bExpanded ? -1 : 0);
          DrawGlyphCentered(*this, dc, rcGlyph,
                            &g_GlyphSet[bExpanded ? GLYPH_DOUBLE_CHEVRON_UP
                                                  : GLYPH_DOUBLE_CHEVRON_DOWN],
                            clrGlyph);
        }
      }
    }
    if (hImage != NULL) ::DeleteObject(hImage);
  }
  DrawGroupCaptionText(dc, rcText, lpszText, nFlagsA, nFlagsB, nFlagsC, pObject);
}
