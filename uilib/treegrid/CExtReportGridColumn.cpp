#include "uilib/treegrid/CExtReportGridColumn.h"

#include <string.h>

IMPLEMENT_DYNAMIC(CExtReportGridWnd, CWnd)
IMPLEMENT_DYNCREATE(CExtReportGridColumn, CExtGridCellHeader)

CExtBitmap CExtReportGridWnd::g_bmpHeaderImage;

namespace {

const int kHeaderWidth = 8;
const int kHeaderHeight = 22;
const int kHeaderEdgeRows = 4;

// The body fades from white to a warm light grey; the bottom edge darkens
// row by row.
const COLORREF kBodyTop = RGB(255, 255, 255);
const COLORREF kBodyBottom = RGB(235, 234, 225);
const COLORREF kEdgeRows[kHeaderEdgeRows] = {RGB(226, 222, 205), RGB(214, 210, 194),
                                             RGB(203, 199, 184), RGB(193, 189, 170)};

COLORREF HeaderRowColor(int y) {
  const int nBodyRows = kHeaderHeight - kHeaderEdgeRows;
  if (y >= nBodyRows) return kEdgeRows[y - nBodyRows];
  const int n = nBodyRows - 1;
  return RGB((GetRValue(kBodyTop) * (n - y) + GetRValue(kBodyBottom) * y) / n,
             (GetGValue(kBodyTop) * (n - y) + GetGValue(kBodyBottom) * y) / n,
             (GetBValue(kBodyTop) * (n - y) + GetBValue(kBodyBottom) * y) / n);
}

}  // namespace

bool CExtReportGridWnd::LoadHeaderImage() {
  // A bottom-up 24-bit BMP file in memory, rows padded to 4 bytes.
  const int kStride = (kHeaderWidth * 3 + 3) & ~3;
  const int kOffset = int(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER));
  BYTE arrFile[kOffset + kStride * kHeaderHeight];
  memset(arrFile, 0, sizeof(arrFile));
  BITMAPFILEHEADER bfh = {};
  bfh.bfType = 0x4D42;  // "BM"
  bfh.bfSize = DWORD(sizeof(arrFile));
  bfh.bfOffBits = DWORD(kOffset);
  BITMAPINFOHEADER bih = {};
  bih.biSize = sizeof(bih);
  bih.biWidth = kHeaderWidth;
  bih.biHeight = kHeaderHeight;
  bih.biPlanes = 1;
  bih.biBitCount = 24;
  bih.biCompression = BI_RGB;
  bih.biSizeImage = DWORD(kStride * kHeaderHeight);
  memcpy(arrFile, &bfh, sizeof(bfh));
  memcpy(arrFile + sizeof(bfh), &bih, sizeof(bih));
  for (int y = 0; y < kHeaderHeight; ++y) {
    const COLORREF clr = HeaderRowColor(y);
    BYTE* pRow = arrFile + kOffset + kStride * (kHeaderHeight - 1 - y);
    for (int x = 0; x < kHeaderWidth; ++x) {
      pRow[x * 3 + 0] = GetBValue(clr);
      pRow[x * 3 + 1] = GetGValue(clr);
      pRow[x * 3 + 2] = GetRValue(clr);
    }
  }
  return g_bmpHeaderImage.LoadBmpFromMemory(arrFile, sizeof(arrFile));
}

CExtReportGridWnd::CExtReportGridWnd() : m_nHeaderState(0), m_dwHeaderStyle(0) {
  if (g_bmpHeaderImage.IsEmpty()) LoadHeaderImage();
}

CExtReportGridWnd::~CExtReportGridWnd() {}

CExtReportGridColumn::CExtReportGridColumn(CExtReportGridWnd* pReportGrid)
    : m_pReportGrid(pReportGrid) {}

CExtReportGridColumn::~CExtReportGridColumn() {}
