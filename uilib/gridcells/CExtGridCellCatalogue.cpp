#include "uilib/gridcells/CExtGridCellCatalogue.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/grid/CExtGridCellEx.h"
#include "uilib/grid/CExtGridDataSortOrder.h"
#include "uilib/gridcells/CExtGridCellBool.h"
#include "uilib/gridcells/CExtGridCellCheckBox.h"
#include "uilib/gridcells/CExtGridCellCheckListComboBox.h"
#include "uilib/gridcells/CExtGridCellColor.h"
#include "uilib/gridcells/CExtGridCellComboBox.h"
#include "uilib/gridcells/CExtGridCellCurrency.h"
#include "uilib/gridcells/CExtGridCellDateTime.h"
#include "uilib/gridcells/CExtGridCellDuration.h"
#include "uilib/gridcells/CExtGridCellFile.h"
#include "uilib/gridcells/CExtGridCellFont.h"
#include "uilib/gridcells/CExtGridCellFontFaceName.h"
#include "uilib/gridcells/CExtGridCellFraction.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellHyperLink.h"
#include "uilib/gridcells/CExtGridCellIPAddress.h"
#include "uilib/gridcells/CExtGridCellNumber.h"
#include "uilib/gridcells/CExtGridCellPassword.h"
#include "uilib/gridcells/CExtGridCellPercentage.h"
#include "uilib/gridcells/CExtGridCellPicture.h"
#include "uilib/gridcells/CExtGridCellProgress.h"
#include "uilib/gridcells/CExtGridCellSlider.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"
#include "uilib/gridcells/CExtGridCellUpDown.h"
#include "uilib/gridcells/CExtGridCellUpDownFontWeight.h"
#include "uilib/gridcells/CExtGridCellVariant.h"

#include <mbstring.h>

// Static objects of one file are made in the order they are defined here
// and destroyed in the reverse order: the run-time classes, texts and icons
// in the order of the catalogue.
namespace {

AFX_CLASSINIT g_initCell(RUNTIME_CLASS(CExtGridCell));
AFX_CLASSINIT g_initCellEx(RUNTIME_CLASS(CExtGridCellEx));
AFX_CLASSINIT g_initIPAddress(RUNTIME_CLASS(CExtGridCellIPAddress));
AFX_CLASSINIT g_initString(RUNTIME_CLASS(CExtGridCellString));
AFX_CLASSINIT g_initStringDM(RUNTIME_CLASS(CExtGridCellStringDM));
AFX_CLASSINIT g_initHeader(RUNTIME_CLASS(CExtGridCellHeader));
AFX_CLASSINIT g_initColor(RUNTIME_CLASS(CExtGridCellColor));
AFX_CLASSINIT g_initVariant(RUNTIME_CLASS(CExtGridCellVariant));
AFX_CLASSINIT g_initComboBox(RUNTIME_CLASS(CExtGridCellComboBox));
AFX_CLASSINIT g_initDropListComboBox(RUNTIME_CLASS(CExtGridCellDropListComboBox));
AFX_CLASSINIT g_initCheckListComboBox(RUNTIME_CLASS(CExtGridCellCheckListComboBox));
AFX_CLASSINIT g_initBool(RUNTIME_CLASS(CExtGridCellBool));
const CString g_strTrue("True");
const CString g_strFalse("False");
AFX_CLASSINIT g_initPassword(RUNTIME_CLASS(CExtGridCellPassword));
AFX_CLASSINIT g_initFont(RUNTIME_CLASS(CExtGridCellFont));
AFX_CLASSINIT g_initFolder(RUNTIME_CLASS(CExtGridCellFolder));
AFX_CLASSINIT g_initFile(RUNTIME_CLASS(CExtGridCellFile));
AFX_CLASSINIT g_initFileImage(RUNTIME_CLASS(CExtGridCellFileImage));
AFX_CLASSINIT g_initUpDown(RUNTIME_CLASS(CExtGridCellUpDown));
AFX_CLASSINIT g_initHyperLink(RUNTIME_CLASS(CExtGridCellHyperLink));
AFX_CLASSINIT g_initCheckBox(RUNTIME_CLASS(CExtGridCellCheckBox));
AFX_CLASSINIT g_initRadioButton(RUNTIME_CLASS(CExtGridCellRadioButton));
AFX_CLASSINIT g_initDateTime(RUNTIME_CLASS(CExtGridCellDateTime));
AFX_CLASSINIT g_initDuration(RUNTIME_CLASS(CExtGridCellDuration));
AFX_CLASSINIT g_initFontFaceName(RUNTIME_CLASS(CExtGridCellFontFaceName));
CExtCmdIcon g_iconFontType0;
CExtCmdIcon g_iconFontType1;
AFX_CLASSINIT g_initUpDownFontWeight(RUNTIME_CLASS(CExtGridCellUpDownFontWeight));
AFX_CLASSINIT g_initUpDownRectPart(RUNTIME_CLASS(CExtGridCellUpDownRectPart));
AFX_CLASSINIT g_initUpDownColorPart(RUNTIME_CLASS(CExtGridCellUpDownColorPart));
CExtCmdIcon g_arrIconRectSide[4];
AFX_CLASSINIT g_initProgress(RUNTIME_CLASS(CExtGridCellProgress));
AFX_CLASSINIT g_initNumberBase(RUNTIME_CLASS(CExtGridCellNumberBase));
AFX_CLASSINIT g_initNumber(RUNTIME_CLASS(CExtGridCellNumber));
AFX_CLASSINIT g_initCurrency(RUNTIME_CLASS(CExtGridCellCurrency));
AFX_CLASSINIT g_initPercentage(RUNTIME_CLASS(CExtGridCellPercentage));
AFX_CLASSINIT g_initFraction(RUNTIME_CLASS(CExtGridCellFraction));
AFX_CLASSINIT g_initScientific(RUNTIME_CLASS(CExtGridCellScientific));
AFX_CLASSINIT g_initSlider(RUNTIME_CLASS(CExtGridCellSlider));
AFX_CLASSINIT g_initPictureBase(RUNTIME_CLASS(CExtGridCellPictureBase));
AFX_CLASSINIT g_initPicture(RUNTIME_CLASS(CExtGridCellPicture));
AFX_CLASSINIT g_initPictureRef(RUNTIME_CLASS(CExtGridCellPictureRef));
AFX_CLASSINIT g_initSortOrder(RUNTIME_CLASS(CExtGridDataSortOrder));

}  // namespace

const CString& CExtGridCellCatalogue::GetTrueText() { return g_strTrue; }

const CString& CExtGridCellCatalogue::GetFalseText() { return g_strFalse; }

CExtCmdIcon* CExtGridCellCatalogue::GetFontTypeIcon(int nIndex) {
  if (nIndex == 0) return &g_iconFontType0;
  if (nIndex == 1) return &g_iconFontType1;
  return NULL;
}

namespace {

// The picture of one side on magenta (the transparent colour): a dotted
// rectangle in the lower right part, the side solid, an arrow inside it
// pointing at the side.
HBITMAP MakeRectSideBitmap(int nSide) {
  const int kSize = 16;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = kSize;
  bmi.bmiHeader.biHeight = -kSize;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 24;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* pBits = NULL;
  HBITMAP hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
  if (hBitmap == NULL || pBits == NULL) return NULL;
  // Rows of 16 pixels of three bytes (blue, green, red): 48 bytes, no
  // padding.
  BYTE* p = static_cast<BYTE*>(pBits);
  const COLORREF kMagenta = RGB(255, 0, 255), kLine = RGB(0, 0, 0), kDots = RGB(128, 128, 128),
                 kArrow = RGB(0, 0, 192);
  const auto put = [&](int x, int y, COLORREF clr) {
    BYTE* q = p + (y * kSize + x) * 3;
    q[0] = GetBValue(clr);
    q[1] = GetGValue(clr);
    q[2] = GetRValue(clr);
  };
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) put(x, y, kMagenta);
  const int l = 4, t = 4, r = 15, b = 15;
  for (int x = l; x <= r; ++x) {
    if (((x + t) & 1) == 0) put(x, t, kDots);
    if (((x + b) & 1) == 0) put(x, b, kDots);
  }
  for (int y = t; y <= b; ++y) {
    if (((l + y) & 1) == 0) put(l, y, kDots);
    if (((r + y) & 1) == 0) put(r, y, kDots);
  }
  const int cx = (l + r) / 2, cy = (t + b) / 2;
  switch (nSide) {
    case 1:
      for (int y = t; y <= b; ++y) put(l, y, kLine);
      for (int x = l + 2; x <= r - 3; ++x) put(x, cy, kArrow);
      for (int d = 1; d <= 2; ++d) put(l + 2 + d, cy - d, kArrow), put(l + 2 + d, cy + d, kArrow);
      break;
    case 2:
      for (int x = l; x <= r; ++x) put(x, t, kLine);
      for (int y = t + 2; y <= b - 3; ++y) put(cx, y, kArrow);
      for (int d = 1; d <= 2; ++d) put(cx - d, t + 2 + d, kArrow), put(cx + d, t + 2 + d, kArrow);
      break;
    case 3:
      for (int y = t; y <= b; ++y) put(r, y, kLine);
      for (int x = l + 3; x <= r - 2; ++x) put(x, cy, kArrow);
      for (int d = 1; d <= 2; ++d) put(r - 2 - d, cy - d, kArrow), put(r - 2 - d, cy + d, kArrow);
      break;
    default:
      for (int x = l; x <= r; ++x) put(x, b, kLine);
      for (int y = t + 3; y <= b - 2; ++y) put(cx, y, kArrow);
      for (int d = 1; d <= 2; ++d) put(cx - d, b - 2 - d, kArrow), put(cx + d, b - 2 - d, kArrow);
      break;
  }
  return hBitmap;
}

}  // namespace

CExtCmdIcon* CExtGridCellCatalogue::GetRectSideIcon(int nSide) {
  if (nSide < 1 || nSide > 4) return NULL;
  CExtCmdIcon& icon = g_arrIconRectSide[nSide - 1];
  if (icon.IsEmpty()) {
    HBITMAP hBitmap = MakeRectSideBitmap(nSide);
    if (hBitmap == NULL) return NULL;
    // The icon keeps its own copy; the picture goes.
    const bool bMade = icon.AssignFromBitmapHandle(hBitmap, RGB(255, 0, 255), NULL, true);
    ::DeleteObject(hBitmap);
    if (!bMade || icon.IsEmpty()) return NULL;
  }
  return &icon;
}

bool CExtGridCellCatalogue::IsSameTextNoCase(LPCSTR a, LPCSTR b) {
  return _mbsicmp(reinterpret_cast<const unsigned char*>(a), reinterpret_cast<const unsigned char*>(b)) == 0;
}

void CExtGridCellCatalogue::EnsureLinked() {}
