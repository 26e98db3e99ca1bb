// The icon and the image the editor works on: the export the editor is
// given, the icon's partly transparent pixels that the editor and the
// preview show blended where their image is transparent, and the icon an
// edited image makes.
#include "uilib/customize/CExtIconEditDlg.h"

#include <vector>

#include "uilib/foundation/CExtBitmap.h"

namespace {

// A pixel that is neither clear nor solid.
bool IsPartlyTransparent(const RGBQUAD& q) { return q.rgbReserved != 0 && q.rgbReserved != 0xFF; }

// The icon's picture with 32-bit pixels and straight alpha; false when the
// icon has none.
bool StraightPixels(const CExtCmdIcon& icon, CExtBitmap& image) {
  if (icon.IsEmpty() || !image.AssignFrom(icon.m_imageNormal, false) ||
      !image.Make32BitsPerPixel(false))
    return false;
  if (image.IsAlphaPremultiplied()) {
    image.PremultiplyAlpha(false);
    image.SetAlphaPremultiplied(false);
  }
  return !image.IsEmpty();
}

}  // namespace

bool CExtIconEditDlg::ExportIcon(const CExtCmdIcon& icon, HBITMAP* phBitmap, COLORREF* pclrKey,
                                 std::vector<COLORREF>* pColors) {
  if (phBitmap == NULL) return false;
  *phBitmap = NULL;
  COLORREF clrKey = COLORREF(-1);
  CExtBitmap image;
  if (!StraightPixels(icon, image) || !icon.CreateKeyedBitmap(phBitmap, &clrKey, pColors) ||
      *phBitmap == NULL)
    return false;
  // The export lays the picture over the key: a partly transparent pixel
  // would come out as a colour of its own, tinted by the key.
  const CSize size = image.GetSize();
  CExtImageEditWnd::CSurfaceDC dc(*phBitmap);
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      RGBQUAD q = {};
      if (image.GetPixelColor(x, y, q) && IsPartlyTransparent(q)) dc.SetPixel(x, y, clrKey);
    }
  }
  ::GdiFlush();
  if (pclrKey != NULL) *pclrKey = clrKey;
  return true;
}

bool CExtIconEditDlg::MakePartlyTransparentPixels() {
  m_bmpPartlyTransparent.Empty();
  CExtBitmap image;
  if (!StraightPixels(m_icon, image)) return false;
  const CSize size = image.GetSize();
  bool bAny = false;
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      RGBQUAD q = {};
      if (!image.GetPixelColor(x, y, q)) return false;
      if (IsPartlyTransparent(q))
        bAny = true;
      else
        image.SetPixelColor(x, y, RGBQUAD{0, 0, 0, 0});
    }
  }
  return !bAny || m_bmpPartlyTransparent.AssignFrom(image, false);
}

void CExtIconEditDlg::PaintPartlyTransparentPixels(const CExtImageEditWnd& wnd, CDC& dc) {
  const CExtImageEditWnd::IMAGEEDITDATA* pData = wnd.GetCurrentData();
  if (m_bmpPartlyTransparent.IsEmpty() || pData == NULL || pData->IsImageEmpty() ||
      pData->m_clrTransparent == COLORREF(-1))
    return;
  const CSize size = m_bmpPartlyTransparent.GetSize();
  CExtBitmap shown;
  if (!shown.AssignFromBitmapHandleWhole(pData->GetImage()) || shown.GetSize() != size) return;
  const COLORREF clrKey = pData->m_clrTransparent;
  const int z = wnd.GetZoom();
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      RGBQUAD q = {}, s = {};
      if (!m_bmpPartlyTransparent.GetPixelColor(x, y, q) || q.rgbReserved == 0 ||
          !shown.GetPixelColor(x, y, s) || RGB(s.rgbRed, s.rgbGreen, s.rgbBlue) != clrKey)
        continue;
      m_bmpPartlyTransparent.AlphaDraw(dc.m_hDC, x * z, y * z, z, z, x, y, 1, 1);
    }
  }
}

bool CExtIconEditDlg::MergeEditedImage(const CExtCmdIcon& iconBefore, HBITMAP hEdited,
                                       COLORREF clrTransparent, CExtCmdIcon& iconResult) {
  // The export is made again: it is what the editor was given.
  HBITMAP hShown = NULL;
  if (hEdited == NULL || !ExportIcon(iconBefore, &hShown, NULL, NULL) || hShown == NULL)
    return false;
  CExtBitmap shown, edited, image;
  const bool bRead = shown.AssignFromBitmapHandleWhole(hShown) && edited.AssignFromBitmapHandleWhole(hEdited);
  ::DeleteObject(hShown);
  const CSize size = shown.GetSize();
  if (!bRead || size != edited.GetSize() || size.cx <= 0 || size.cy <= 0 ||
      !image.AssignFrom(iconBefore.m_imageNormal, false) || !image.Make32BitsPerPixel(false))
    return false;
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      RGBQUAD before = {}, after = {};
      if (!shown.GetPixelColor(x, y, before) || !edited.GetPixelColor(x, y, after)) return false;
      if (before.rgbRed == after.rgbRed && before.rgbGreen == after.rgbGreen && before.rgbBlue == after.rgbBlue)
        continue;
      RGBQUAD q = {after.rgbBlue, after.rgbGreen, after.rgbRed, 0xFF};
      if (RGB(q.rgbRed, q.rgbGreen, q.rgbBlue) == clrTransparent) q = RGBQUAD{0, 0, 0, 0};
      image.SetPixelColor(x, y, q);
    }
  }
  iconResult.Empty();
  if (!iconResult.m_imageNormal.AssignFrom(image, false)) return false;
  iconResult.OnImagesChanged();
  return !iconResult.IsEmpty();
}
