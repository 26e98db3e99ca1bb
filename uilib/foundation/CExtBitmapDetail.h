#pragma once
// Internal helpers shared by the CExtBitmap source files; not for callers
// outside the image classes.

#include <windows.h>

#include <vector>

class CArchive;

namespace extbitmap_detail {

// Parses one BMP image from the archive; null for data that is not a BMP
// image the library can hold. Archive exceptions pass through.
BITMAPINFOHEADER* ReadBmpBlock(CArchive& ar, bool bNoFileHeader);

// Builds the BMP file image of a block (file header, info header, masks or
// colour table, rows or RLE8 data).
bool EncodeBmpFile(const BITMAPINFOHEADER* pBIH, bool bUseRLE8, std::vector<BYTE>& out);

// The module that holds a resource in the selected or the fallback language.
HINSTANCE LocateResourceModule(LPCTSTR lpszType, LPCTSTR lpszName);

// The blending entry point the paint-manager holder bound, or null.
using AlphaBlendFn = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int,
                                   BLENDFUNCTION);
AlphaBlendFn GetAlphaBlendEntryPoint();

}  // namespace extbitmap_detail
