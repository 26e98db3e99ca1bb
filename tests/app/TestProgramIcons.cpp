// The program links its own resources beside the library's. Both carry an
// icon; each must keep its own pictures in the one executable.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/AppResourceIds.h"
#include "resources/ResourceIds.h"

namespace {

// The icon at size x size drawn over white, as 0x00RRGGBB pixels, top row first.
std::vector<DWORD> Render(HICON hIcon, int size) {
  std::vector<DWORD> pixels;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = size;
  bmi.bmiHeader.biHeight = -size;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  void* pBits = nullptr;
  HDC hdc = ::CreateCompatibleDC(nullptr);
  HBITMAP hbm = ::CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  if (hdc == nullptr || hbm == nullptr) return pixels;
  HGDIOBJ hOld = ::SelectObject(hdc, hbm);
  RECT rc = {0, 0, size, size};
  ::FillRect(hdc, &rc, HBRUSH(::GetStockObject(WHITE_BRUSH)));
  if (::DrawIconEx(hdc, 0, 0, hIcon, size, size, 0, nullptr, DI_NORMAL)) {
    ::GdiFlush();
    const DWORD* p = static_cast<const DWORD*>(pBits);
    pixels.assign(p, p + size * size);
  }
  ::SelectObject(hdc, hOld);
  ::DeleteObject(hbm);
  ::DeleteDC(hdc);
  for (DWORD& px : pixels) px &= 0xFFFFFF;
  return pixels;
}

#pragma pack(push, 2)
struct GroupEntry {
  BYTE bWidth, bHeight, bColorCount, bReserved;
  WORD wPlanes, wBitCount;
  DWORD dwBytesInRes;
  WORD nId;
};
#pragma pack(pop)

// Every image a group icon names must be the image its entry describes.
void ExpectGroupImagesMatch(UINT nGroupId) {
  HMODULE hModule = ::GetModuleHandleA(nullptr);
  HRSRC hGroup = ::FindResourceA(hModule, MAKEINTRESOURCEA(nGroupId), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
  ASSERT_NE(hGroup, nullptr);
  const BYTE* pGroup = static_cast<const BYTE*>(::LockResource(::LoadResource(hModule, hGroup)));
  ASSERT_NE(pGroup, nullptr);
  const WORD nCount = reinterpret_cast<const WORD*>(pGroup)[2];
  ASSERT_GT(nCount, 0);
  ASSERT_GE(::SizeofResource(hModule, hGroup), 6 + nCount * sizeof(GroupEntry));
  for (WORD i = 0; i < nCount; ++i) {
    GroupEntry entry;
    memcpy(&entry, pGroup + 6 + i * sizeof(GroupEntry), sizeof(entry));
    SCOPED_TRACE(entry.nId);
    HRSRC hImage = ::FindResourceA(hModule, MAKEINTRESOURCEA(entry.nId), MAKEINTRESOURCEA(3));  // RT_ICON
    ASSERT_NE(hImage, nullptr);
    EXPECT_EQ(::SizeofResource(hModule, hImage), entry.dwBytesInRes);
    const BITMAPINFOHEADER* pHeader =
        static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(hModule, hImage)));
    ASSERT_NE(pHeader, nullptr);
    EXPECT_EQ(pHeader->biWidth, entry.bWidth == 0 ? 256 : entry.bWidth);
    EXPECT_EQ(pHeader->biHeight, 2 * (entry.bHeight == 0 ? 256 : entry.bHeight));
    EXPECT_EQ(pHeader->biBitCount, entry.wBitCount);
  }
}

HICON Load(UINT nId, int size) {
  return HICON(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nId), IMAGE_ICON, size, size, 0));
}

}  // namespace

TEST(ProgramIcons, TheProgramAndTheColourDialogKeepTheirOwnPictures) {
  {
    SCOPED_TRACE("program");
    ExpectGroupImagesMatch(IDR_MAINFRAME);
  }
  {
    SCOPED_TRACE("colour dialog");
    ExpectGroupImagesMatch(IDI_EXT_COLOR_DLG);
  }
  for (int size : {16, 32}) {
    SCOPED_TRACE(size);
    HICON hProgram = Load(IDR_MAINFRAME, size);
    HICON hColour = Load(IDI_EXT_COLOR_DLG, size);
    ASSERT_NE(hProgram, nullptr);
    ASSERT_NE(hColour, nullptr);
    const std::vector<DWORD> program = Render(hProgram, size);
    const std::vector<DWORD> colour = Render(hColour, size);
    ::DestroyIcon(hProgram);
    ::DestroyIcon(hColour);
    ASSERT_EQ(program.size(), size_t(size * size));
    ASSERT_EQ(colour.size(), size_t(size * size));
    EXPECT_NE(program, colour);
    // The colour dialog's icon is a wheel: transparent corners, a white
    // centre and strong hues on its rim.
    EXPECT_EQ(colour[0], 0xFFFFFFu);
    const DWORD centre = colour[(size / 2) * size + size / 2];
    EXPECT_GE(GetRValue(centre), 200);
    EXPECT_GE(GetGValue(centre), 200);
    EXPECT_GE(GetBValue(centre), 200);
    int nStrong = 0;
    for (DWORD px : colour) {
      const int r = px >> 16 & 0xFF, g = px >> 8 & 0xFF, b = px & 0xFF;
      if (std::max({r, g, b}) - std::min({r, g, b}) > 150) ++nStrong;
    }
    EXPECT_GT(nStrong, size);
  }
}
