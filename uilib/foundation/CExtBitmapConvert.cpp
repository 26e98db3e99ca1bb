// CExtBitmap: conversions with the platform's bitmap handles, icon handles
// and device contexts, and the helpers that work on bitmap handles alone.

#include "uilib/foundation/CExtBitmap.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "classlib/CException.h"
#include "classlib/CGdiObject.h"
#include "uilib/foundation/CExtBitmapDetail.h"
#include "uilib/foundation/CExtImageList.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

inline DWORD ToDibOrder(COLORREF c) {
  return (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c);
}

bool IsOldPlatformForIcons() {
  return g_PaintManager.m_bIsWin9x ||
         (g_PaintManager.m_bIsWinNT && !g_PaintManager.m_bIsWin2000orLater);
}

}  // namespace

namespace extbitmap_detail {

BITMAPINFO Info32(int width, int height) {
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = width;
  bmi.bmiHeader.biHeight = height;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  return bmi;
}

HBITMAP CreateSection32(HDC hDC, int width, int height, void** ppBits,
                        const BITMAPINFOHEADER* pColorFields) {
  BITMAPINFO bmi = Info32(width, height);
  if (pColorFields) {
    bmi.bmiHeader.biClrUsed = pColorFields->biClrUsed;
    bmi.bmiHeader.biClrImportant = pColorFields->biClrImportant;
    if (pColorFields->biBitCount > 8)
      bmi.bmiHeader.biClrUsed = bmi.bmiHeader.biClrImportant = 0;
  }
  void* pBits = nullptr;
  HBITMAP h = ::CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  if (ppBits)
    *ppBits = h ? pBits : nullptr;
  return h;
}

}  // namespace extbitmap_detail

using extbitmap_detail::CreateSection32;
using extbitmap_detail::ScreenDc;
using extbitmap_detail::SelectedBitmap;

// Sources

bool CExtBitmap::AssignFromBitmapHandle(HBITMAP hBitmap, const RECT* pRect,
                                        bool bEnableThrowException, bool bKeepAlpha) {
  Empty();
  auto fail = [&]() {
    Empty();
    if (bEnableThrowException)
      AfxThrowUserException();
    return false;
  };
  BITMAP bm = {};
  if (!hBitmap || !::GetObject(hBitmap, sizeof(bm), &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
    return fail();
  const int bpp = bm.bmBitsPixel * bm.bmPlanes;
  if (pRect && (pRect->left != 0 || pRect->top != 0 || pRect->right != bm.bmWidth ||
                pRect->bottom != bm.bmHeight)) {
    // A part is cut from the whole image; the copy checks the rectangle.
    CExtBitmap whole;
    if (!whole.AssignFromBitmapHandle(hBitmap, nullptr, false, bKeepAlpha) ||
        !CopyAreaFrom(whole, pRect, false))
      return fail();
    return true;
  }
  BITMAPINFOHEADER* pNew =
      bpp == 32 ? AllocateImageBlock(bm.bmWidth, bm.bmHeight, 32, 0xFF0000, 0x00FF00, 0x0000FF,
                                     0xFF000000, 0)
                : AllocateImageBlock(bm.bmWidth, bm.bmHeight, bpp, 0, 0, 0, 0, 0);
  if (!pNew)
    return fail();
  m_pBIH = pNew;
  ScreenDc screen;
  if (!screen.dc() || !::GetDIBits(screen.dc(), hBitmap, 0, UINT(bm.bmHeight), BlockPixels(pNew),
                                   reinterpret_cast<BITMAPINFO*>(pNew), DIB_RGB_COLORS))
    return fail();
  // The platform may rewrite the header while filling the block; the layout
  // the library keeps is restored.
  pNew->biSize = sizeof(BITMAPINFOHEADER);
  pNew->biCompression = BI_RGB;
  if (pNew->biBitCount == 32 && !bKeepAlpha) {
    BYTE* p = BlockPixels(pNew);
    const size_t count = BlockStride(pNew) / 4 * size_t(pNew->biHeight);
    for (size_t i = 0; i < count; ++i)
      p[i * 4 + 3] = 0xFF;
  }
  OnContentChanged();
  return true;
}

bool CExtBitmap::AssignFromBitmapHandleWhole(HBITMAP hBitmap, bool bEnableThrowException,
                                             bool bKeepAlpha) {
  return AssignFromBitmapHandle(hBitmap, nullptr, bEnableThrowException, bKeepAlpha);
}

bool CExtBitmap::AssignFromIcon(HICON hIcon) {
  Empty();
  if (!hIcon)
    return true;
  ICONINFO info = {};
  if (!::GetIconInfo(hIcon, &info))
    return false;
  BITMAP bmColor = {}, bmMask = {};
  if (info.hbmColor)
    ::GetObject(info.hbmColor, sizeof(bmColor), &bmColor);
  if (info.hbmMask)
    ::GetObject(info.hbmMask, sizeof(bmMask), &bmMask);
  int cx = BYTE(info.xHotspot * 2), cy = BYTE(info.yHotspot * 2);
  if (cx == 0 || cy == 0) {
    if (info.hbmColor) {
      cx = bmColor.bmWidth;
      cy = bmColor.bmHeight;
    } else {
      // A monochrome mask holds the AND half above the XOR half.
      cx = bmMask.bmWidth;
      cy = bmMask.bmHeight / 2;
    }
  }
  // An icon whose colour image carries alpha is taken with that alpha.
  if (info.hbmColor && bmColor.bmBitsPixel == 32) {
    const RECT rc = {0, 0, std::min<LONG>(cx, bmColor.bmWidth), std::min<LONG>(cy, bmColor.bmHeight)};
    CExtBitmap withAlpha;
    if (withAlpha.AssignFromBitmapHandle(info.hbmColor, &rc, false, true)) {
      bool anyAlpha = false;
      const CSize size = withAlpha.GetSize();
      for (int y = 0; y < size.cy && !anyAlpha; ++y)
        for (int x = 0; x < size.cx && !anyAlpha; ++x) {
          RGBQUAD q;
          anyAlpha = withAlpha.GetPixelColor(x, y, q) && q.rgbReserved != 0;
        }
      if (anyAlpha)
        m_pBIH = withAlpha.DetachBlock();
    }
  }
  if (!m_pBIH) {
    if (info.hbmColor) {
      if (AssignFromBitmapHandle(info.hbmColor, nullptr, false, false) &&
          Make32BitsPerPixel(false) && info.hbmMask) {
        CExtBitmap mask;
        const bool maskOk = mask.AssignFromBitmapHandle(info.hbmMask, nullptr, false, false) &&
                            mask.Make32BitsPerPixel(false);
        const CSize size = GetSize();
        for (int y = 0; y < size.cy; ++y)
          for (int x = 0; x < size.cx; ++x) {
            RGBQUAD m, q;
            const bool black = maskOk && mask.GetPixelColor(x, y, m) && m.rgbRed == 0 &&
                               m.rgbGreen == 0 && m.rgbBlue == 0;
            if (GetPixelColor(x, y, q)) {
              q.rgbReserved = black ? 255 : 0;
              SetPixelColor(x, y, q, false, false, false, true);
            }
          }
      }
    } else if (info.hbmMask) {
      const RECT rc = {0, 0, cx, std::min<LONG>(cy, bmMask.bmHeight)};
      AssignFromBitmapHandle(info.hbmMask, &rc, false, false);
    }
  }
  if (info.hbmColor)
    ::DeleteObject(info.hbmColor);
  if (info.hbmMask)
    ::DeleteObject(info.hbmMask);
  OnContentChanged();
  return !IsEmpty();
}

bool CExtBitmap::CaptureFromDc(HDC hDC, const RECT& rect, bool bEnableThrowException) {
  Empty();
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  HBITMAP hSection = (hDC && w > 0 && h > 0) ? CreateSection32(hDC, w, h, nullptr) : nullptr;
  bool ok = false;
  if (hSection) {
    {
      SelectedBitmap memory(hDC, hSection);
      ok = memory.dc() && ::BitBlt(memory.dc(), 0, 0, w, h, hDC, rect.left, rect.top, SRCCOPY);
    }
    ok = ok && AssignFromBitmapHandle(hSection, nullptr, false, false);
    ::DeleteObject(hSection);
  }
  if (!ok) {
    Empty();
    if (bEnableThrowException)
      AfxThrowUserException();
  }
  return ok;
}

// Products

HBITMAP CExtBitmap::CreateBitmapForDc(HDC hDC, bool bDeviceDependent) const {
  if (!m_pBIH || !hDC)
    return nullptr;
  if (bDeviceDependent)
    return ::CreateDIBitmap(hDC, m_pBIH, CBM_INIT, BlockPixels(m_pBIH),
                            reinterpret_cast<const BITMAPINFO*>(m_pBIH), DIB_RGB_COLORS);
  void* pBits = nullptr;
  const int w = m_pBIH->biWidth, h = m_pBIH->biHeight;
  HBITMAP hSection = CreateSection32(hDC, w, h, &pBits, m_pBIH);
  if (!hSection || !pBits)
    return hSection;
  if (m_pBIH->biBitCount == 32) {
    // Same layout (bottom-up, 32 bpp): the rows, alpha included, are copied
    // as they are rather than through a blit that may drop the fourth byte.
    ::GdiFlush();
    std::memcpy(pBits, BlockPixels(m_pBIH), BlockStride(m_pBIH) * size_t(h));
    return hSection;
  }
  SelectedBitmap memory(hDC, hSection);
  if (!memory.dc()) {
    ::DeleteObject(hSection);
    return nullptr;
  }
  DrawAt(memory.dc(), 0, 0, w, h, SRCCOPY);
  ::GdiFlush();
  return hSection;
}

HBITMAP CExtBitmap::CreateDeviceBitmap(bool bDeviceDependent) const {
  ScreenDc screen;
  HDC hMemory = screen.dc() ? ::CreateCompatibleDC(screen.dc()) : nullptr;
  if (!hMemory)
    return nullptr;
  HBITMAP h = CreateBitmapForDc(bDeviceDependent ? screen.dc() : hMemory, bDeviceDependent);
  ::DeleteDC(hMemory);
  return h;
}

HBITMAP CExtBitmap::CreateFlattenedBitmapForDc(HDC hDC, void** ppBits,
                                               COLORREF clrBackground) const {
  if (ppBits)
    *ppBits = nullptr;
  if (!m_pBIH || !hDC)
    return nullptr;
  const int w = m_pBIH->biWidth, h = m_pBIH->biHeight;
  void* pBits = nullptr;
  HBITMAP hSection = CreateSection32(hDC, w, h, &pBits);
  if (!hSection)
    return nullptr;
  {
    SelectedBitmap memory(hDC, hSection);
    if (!memory.dc()) {
      ::DeleteObject(hSection);
      return nullptr;
    }
    if (clrBackground != COLORREF(-1)) {
      const RECT rc = {0, 0, w, h};
      const COLORREF old = ::SetBkColor(memory.dc(), clrBackground);
      ::ExtTextOut(memory.dc(), 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
      ::SetBkColor(memory.dc(), old);
    }
    // Alpha drawing may premultiply its image in place; this image stays
    // as it is, so a copy is drawn.
    CExtBitmap copy;
    if (copy.AssignFrom(*this, false))
      copy.AlphaDrawAt(memory.dc(), 0, 0, w, h, 0xFF);
    ::GdiFlush();
  }
  if (ppBits)
    *ppBits = pBits;
  return hSection;
}

HBITMAP CExtBitmap::CreateFlattenedDibSection(void** ppBits, COLORREF clrBackground) const {
  ScreenDc screen;
  HDC hMemory = screen.dc() ? ::CreateCompatibleDC(screen.dc()) : nullptr;
  if (!hMemory)
    return nullptr;
  HBITMAP h = CreateFlattenedBitmapForDc(hMemory, ppBits, clrBackground);
  ::DeleteDC(hMemory);
  return h;
}

HICON CExtBitmap::CreateIconHandle(bool bReplaceSysColors, COLORREF clrTransparent) const {
  if (!m_pBIH)
    return nullptr;
  HBITMAP hDevice = CreateDeviceBitmap(false);
  if (!hDevice)
    return nullptr;
  void* pBits = nullptr;
  HBITMAP hSection = CopyBitmapArea(hDevice, nullptr, &pBits);
  ::DeleteObject(hDevice);
  if (!hSection || !pBits) {
    if (hSection)
      ::DeleteObject(hSection);
    return nullptr;
  }
  if (clrTransparent == COLORREF(-1))
    clrTransparent = RGB(255, 0, 255);
  const DWORD maskPixel = ToDibOrder(clrTransparent);
  const int w = m_pBIH->biWidth, h = m_pBIH->biHeight;
  DWORD* pixels = static_cast<DWORD*>(pBits);
  const size_t count = size_t(w) * size_t(h);
  ::GdiFlush();
  if (bReplaceSysColors) {
    struct MapRow { DWORD pixel; int sysColor; };
    static const MapRow map[] = {
        {0x808080, COLOR_BTNSHADOW}, {0xC0C0C0, COLOR_BTNFACE}, {0xDFDFDF, COLOR_3DLIGHT}};
    for (const MapRow& row : map) {
      const DWORD replacement = ToDibOrder(::GetSysColor(row.sysColor));
      if (row.pixel == maskPixel || replacement == row.pixel)
        continue;
      // The fourth byte is not part of the colour and is kept.
      for (size_t i = 0; i < count; ++i)
        if ((pixels[i] & 0xFFFFFF) == row.pixel)
          pixels[i] = (pixels[i] & 0xFF000000) | replacement;
    }
  }
  HICON hIcon = nullptr;
  if (IsOldPlatformForIcons()) {
    // Systems without 32-bit icons: a monochrome mask, white where the mask
    // colour was.
    std::vector<BYTE> maskBits(size_t((w + 15) / 16 * 2) * size_t(h), 0xFF);
    const size_t maskStride = size_t((w + 15) / 16 * 2);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The section is bottom-up; the mask bitmap's rows are top-down.
        DWORD& p = pixels[size_t(h - 1 - y) * w + x];
        if ((p & 0xFFFFFF) == maskPixel)
          p = 0;
        else
          maskBits[maskStride * y + x / 8] &= BYTE(~(0x80 >> (x % 8)));
      }
    HBITMAP hMask = ::CreateBitmap(w, h, 1, 1, maskBits.data());
    if (hMask) {
      ICONINFO info = {TRUE, 0, 0, hMask, hSection};
      hIcon = ::CreateIconIndirect(&info);
      ::DeleteObject(hMask);
    }
  }
  if (!hIcon) {
    CExtImageList list;
    if (list.Create(w, h, ILC_COLOR32 | ILC_MASK, 1, 0)) {
      if (::ImageList_AddMasked(list.m_hImageList, hSection, clrTransparent) >= 0)
        hIcon = ::ImageList_GetIcon(list.m_hImageList, 0, ILD_NORMAL);
      list.DeleteImageList();
    }
  }
  ::DeleteObject(hSection);
  return hIcon;
}

bool CExtBitmap::CreateKeyedBitmap(HBITMAP* phBitmap, COLORREF* pclrKey,
                                   std::vector<COLORREF>* pColors, void** ppBits) const {
  if (phBitmap)
    *phBitmap = nullptr;
  if (!m_pBIH || !phBitmap)
    return false;
  std::vector<COLORREF> colors;
  CollectColors(colors);
  const std::set<COLORREF> taken(colors.begin(), colors.end());
  COLORREF key = COLORREF(-1);
  for (COLORREF candidate : {RGB(255, 0, 255), RGB(0, 255, 0), RGB(192, 192, 192)})
    if (!taken.count(candidate)) {
      key = candidate;
      break;
    }
  for (COLORREF candidate = 1; key == COLORREF(-1) && candidate <= 0xFFFFFD; ++candidate)
    if (!taken.count(candidate))
      key = candidate;
  if (key == COLORREF(-1))
    return false;
  HBITMAP hBitmap = CreateFlattenedDibSection(ppBits, key);
  if (!hBitmap)
    return false;
  *phBitmap = hBitmap;
  if (pclrKey)
    *pclrKey = key;
  if (pColors) {
    pColors->clear();
    pColors->push_back(key);
    pColors->insert(pColors->end(), colors.begin(), colors.end());
  }
  return true;
}

int CExtBitmap::CollectColorCounts(std::map<COLORREF, unsigned>& counts) const {
  counts.clear();
  if (!m_pBIH)
    return 0;
  // Palettized pixels are not readable one by one; their colours come from
  // a 32-bpp copy so that a key colour is never picked from among them.
  if (m_pBIH->biBitCount <= 8) {
    CExtBitmap copy;
    if (copy.AssignFrom(*this, false) && copy.Make32BitsPerPixel(false))
      copy.CollectColorCounts(counts);
    return m_pBIH->biBitCount;
  }
  const int w = m_pBIH->biWidth, h = m_pBIH->biHeight;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      RGBQUAD q;
      const COLORREF c =
          GetPixelColor(x, y, q) ? RGB(q.rgbRed, q.rgbGreen, q.rgbBlue) : COLORREF(0xFFFFFFFF);
      ++counts[c];
    }
  return m_pBIH->biBitCount;
}

int CExtBitmap::CollectColors(std::vector<COLORREF>& colors) const {
  colors.clear();
  std::map<COLORREF, unsigned> counts;
  const int depth = CollectColorCounts(counts);
  colors.reserve(counts.size());
  for (const auto& entry : counts)
    colors.push_back(entry.first);
  return depth;
}

// Helpers on handles

bool ReadClipboardDib(CExtBitmap& bitmap) {
  bitmap.Empty();
  HANDLE hData = ::GetClipboardData(CF_DIB);
  if (hData == nullptr) return false;
  const SIZE_T nSize = ::GlobalSize(hData);
  const BYTE* pData = static_cast<const BYTE*>(::GlobalLock(hData));
  if (pData == nullptr) return false;
  const bool bLoaded = nSize >= sizeof(BITMAPINFOHEADER) &&
                       bitmap.LoadBmpFromMemory(pData, nSize, false, false, true);
  ::GlobalUnlock(hData);
  if (!bLoaded || bitmap.IsEmpty()) {
    bitmap.Empty();
    return false;
  }
  return true;
}

HGLOBAL DeviceBitmapToDib(HBITMAP hBitmap, HPALETTE hPalette) {
  BITMAP bm = {};
  if (!hBitmap || !::GetObject(hBitmap, sizeof(bm), &bm))
    return nullptr;
  BITMAPINFOHEADER bih = {};
  bih.biSize = sizeof(BITMAPINFOHEADER);
  bih.biWidth = bm.bmWidth;
  bih.biHeight = bm.bmHeight;
  bih.biPlanes = 1;
  bih.biBitCount = WORD(bm.bmPlanes * bm.bmBitsPixel);
  bih.biCompression = BI_RGB;
  const int bits = bih.biBitCount;
  const size_t tableBytes = bits <= 8 ? (size_t(1) << bits) * sizeof(RGBQUAD) : 0;
  if (!hPalette)
    hPalette = static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
  ScreenDc screen;
  HDC hDC = screen.dc() ? ::CreateCompatibleDC(screen.dc()) : nullptr;
  if (!hDC)
    return nullptr;
  HPALETTE hOldPalette = ::SelectPalette(hDC, hPalette, FALSE);
  ::RealizePalette(hDC);
  HGLOBAL hDib = ::GlobalAlloc(GMEM_FIXED, sizeof(bih) + tableBytes);
  bool ok = hDib != nullptr;
  if (ok) {
    BITMAPINFOHEADER* p = static_cast<BITMAPINFOHEADER*>(::GlobalLock(hDib));
    *p = bih;
    ::GetDIBits(hDC, hBitmap, 0, UINT(bm.bmHeight), nullptr, reinterpret_cast<BITMAPINFO*>(p),
                DIB_RGB_COLORS);
    bih = *p;
    ::GlobalUnlock(hDib);
    if (bih.biSizeImage == 0)
      bih.biSizeImage = DWORD(((int64_t(bits) * bih.biWidth + 31) & ~31) / 8 * bih.biHeight);
    HGLOBAL hGrown = ::GlobalReAlloc(hDib, sizeof(bih) + tableBytes + bih.biSizeImage,
                                     GMEM_MOVEABLE);
    if (!hGrown) {
      ok = false;
    } else {
      hDib = hGrown;
      BYTE* p2 = static_cast<BYTE*>(::GlobalLock(hDib));
      ok = p2 && ::GetDIBits(hDC, hBitmap, 0, UINT(bm.bmHeight), p2 + sizeof(bih) + tableBytes,
                             reinterpret_cast<BITMAPINFO*>(p2), DIB_RGB_COLORS) != 0;
      ::GlobalUnlock(hDib);
    }
  }
  ::SelectPalette(hDC, hOldPalette, FALSE);
  ::DeleteDC(hDC);
  if (!ok && hDib) {
    ::GlobalFree(hDib);
    hDib = nullptr;
  }
  return hDib;
}

HBITMAP CopyBitmapArea(HBITMAP hBitmap, const RECT* pRect, void** ppBits) {
  if (ppBits)
    *ppBits = nullptr;
  BITMAP bm = {};
  if (!hBitmap || !::GetObject(hBitmap, sizeof(bm), &bm))
    return nullptr;
  RECT area = {0, 0, bm.bmWidth, bm.bmHeight};
  if (pRect)
    area = *pRect;
  const int w = area.right - area.left, h = area.bottom - area.top;
  if (w <= 0 || h <= 0)
    return nullptr;
  ScreenDc screen;
  if (!screen.dc())
    return nullptr;
  HBITMAP hCopy = nullptr;
  void* pBits = nullptr;
  if (ppBits) {
    hCopy = CreateSection32(screen.dc(), w, h, &pBits);
  } else {
    SelectedBitmap probe(screen.dc(), hBitmap);
    hCopy = ::CreateCompatibleBitmap(probe.dc() ? probe.dc() : screen.dc(), w, h);
  }
  if (!hCopy)
    return nullptr;
  bool ok;
  {
    SelectedBitmap source(screen.dc(), hBitmap), target(screen.dc(), hCopy);
    ok = source.dc() && target.dc() &&
         ::BitBlt(target.dc(), 0, 0, w, h, source.dc(), area.left, area.top, SRCCOPY);
  }
  if (!ok) {
    ::DeleteObject(hCopy);
    return nullptr;
  }
  ::GdiFlush();
  if (ppBits)
    *ppBits = pBits;
  return hCopy;
}

bool CopyBitmapAreaInto(CBitmap& target, CBitmap& source, const RECT& rect, void** ppBits) {
  if (!source.GetSafeHandle())
    return false;
  target.DeleteObject();
  HBITMAP hCopy = CopyBitmapArea(static_cast<HBITMAP>(source.GetSafeHandle()), &rect, ppBits);
  if (!hCopy)
    return false;
  return target.Attach(hCopy) != FALSE;
}
