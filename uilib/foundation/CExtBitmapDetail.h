#pragma once
// Internal helpers shared by the CExtBitmap source files; not for callers
// outside the image classes.

#include <windows.h>

#include <vector>

class CArchive;

namespace extbitmap_detail {

// Parses one BMP image from the archive; null for data that is not a BMP
// image the library can hold, with *pbUnsupportedDepth telling an image of
// a depth it has no image for (1, 4, 8, 16, 24 and 32 are held) from bad
// data. Archive exceptions pass through.
BITMAPINFOHEADER* ReadBmpBlock(CArchive& ar, bool bNoFileHeader,
                               bool* pbUnsupportedDepth = nullptr);

// Builds the BMP file image of a block (file header, info header, masks or
// colour table, rows or RLE8 data).
bool EncodeBmpFile(const BITMAPINFOHEADER* pBIH, bool bUseRLE8, std::vector<BYTE>& out);

// The module that holds a resource in the selected or the fallback language.
HINSTANCE LocateResourceModule(LPCTSTR lpszType, LPCTSTR lpszName);

// The blending entry point the paint-manager holder bound, or null.
using AlphaBlendFn = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int,
                                   BLENDFUNCTION);
AlphaBlendFn GetAlphaBlendEntryPoint();

// The description of a 32-bpp image of the given size: bottom-up for a
// positive height, top-down for a negative one.
BITMAPINFO Info32(int width, int height);

// A 32-bpp bottom-up DIB section. pColorFields, when given, supplies
// biClrUsed and biClrImportant (dropped above 8 bits per pixel); the bits
// are returned through ppBits when it is not null.
HBITMAP CreateSection32(HDC hDC, int width, int height, void** ppBits,
                        const BITMAPINFOHEADER* pColorFields = nullptr);

// A memory device context with one bitmap selected; the selection is undone
// before the context is deleted. The bitmap itself is not owned.
class SelectedBitmap {
 public:
  SelectedBitmap(HDC hCompatible, HBITMAP hBitmap) : hDC_(::CreateCompatibleDC(hCompatible)) {
    if (hDC_ && hBitmap)
      hOld_ = ::SelectObject(hDC_, hBitmap);
  }
  ~SelectedBitmap() {
    if (hOld_)
      ::SelectObject(hDC_, hOld_);
    if (hDC_)
      ::DeleteDC(hDC_);
  }
  SelectedBitmap(const SelectedBitmap&) = delete;
  SelectedBitmap& operator=(const SelectedBitmap&) = delete;
  HDC dc() const { return hOld_ ? hDC_ : nullptr; }

 private:
  HDC hDC_;
  HGDIOBJ hOld_ = nullptr;
};

// The screen's device context for the length of a scope.
class ScreenDc {
 public:
  ScreenDc() : hDC_(::GetDC(nullptr)) {}
  ~ScreenDc() {
    if (hDC_)
      ::ReleaseDC(nullptr, hDC_);
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC dc() const { return hDC_; }

 private:
  HDC hDC_;
};

}  // namespace extbitmap_detail
