// CExtCmdIcon: state images, generated disabled looks, painting effects,
// stock icons and the archive form.

#include "uilib/foundation/CExtCmdIcon.h"

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "uilib/foundation/CExtBitmapDetail.h"
#include "uilib/foundation/CExtMenuGlyphs.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {

// Theme name string ids of the two classic looks whose disabled icons are
// drawn their own way.
const UINT kThemeOffice2000 = 29901;
const UINT kThemeOfficeXP = 29902;

// Every pixel's colour becomes grey 127; alpha is kept.
void MakeMidGrey(CExtBitmap& bmp) {
  const CSize size = bmp.GetSize();
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) {
      RGBQUAD q;
      if (!bmp.GetPixelColor(x, y, q))
        continue;
      q.rgbRed = q.rgbGreen = q.rgbBlue = 127;
      bmp.SetPixelColor(x, y, q);
    }
  bmp.NotifyContentChanged();
}

// The colour nearest to the inverse of a colour on a device context.
COLORREF NearestInverse(HDC hDC, COLORREF clr) {
  return ::GetNearestColor(hDC, RGB(255 - GetRValue(clr), 255 - GetGValue(clr),
                                    255 - GetBValue(clr)));
}


// The radio bullet: a 6 x 6 ellipse over its shadow in the inverse colour.
void DrawRadioBulletGlyph(HDC hDC, int left, int top, COLORREF clr) {
  const COLORREF colors[2] = {NearestInverse(hDC, clr), clr};
  for (int pass = 0; pass < 2; ++pass) {
    const int shift = pass == 0 ? 1 : 0;
    HBRUSH hBrush = ::CreateSolidBrush(colors[pass]);
    HPEN hPen = ::CreatePen(PS_SOLID, 0, colors[pass]);
    HGDIOBJ hOldBrush = ::SelectObject(hDC, hBrush);
    HGDIOBJ hOldPen = ::SelectObject(hDC, hPen);
    ::Ellipse(hDC, left + shift, top + shift, left + 6 + shift, top + 6 + shift);
    ::SelectObject(hDC, hOldPen);
    ::SelectObject(hDC, hOldBrush);
    ::DeleteObject(hPen);
    ::DeleteObject(hBrush);
  }
}

}  // namespace

// Lifetime

CExtCmdIcon::CExtCmdIcon() : m_dwFlags(0) {}

CExtCmdIcon::CExtCmdIcon(const CExtCmdIcon& other) : m_dwFlags(0) { AssignFrom(other); }

CExtCmdIcon& CExtCmdIcon::AssignCopyOf(const CExtCmdIcon& other) {
  if (this != &other)
    AssignFrom(other);
  return *this;
}

CExtCmdIcon::~CExtCmdIcon() {
  m_imageNormal.Empty();
  m_bmpDisabled.Empty();
  m_bmpHover.Empty();
  m_bmpPressed.Empty();
  CExtCmdIcon::OnImagesChanged();
}

void CExtCmdIcon::Empty() {
  m_dwFlags = 0;
  m_imageNormal.Empty();
  m_bmpDisabled.Empty();
  m_bmpHover.Empty();
  m_bmpPressed.Empty();
  OnImagesChanged();
}

bool CExtCmdIcon::IsEmpty() const { return m_imageNormal.IsEmpty(); }

CSize CExtCmdIcon::GetSize() const { return m_imageNormal.GetSize(); }

void CExtCmdIcon::OnImagesChanged() {}

void CExtCmdIcon::AssignFrom(const CExtCmdIcon& other) {
  if (this == &other)
    return;
  Empty();
  m_dwFlags = other.m_dwFlags;
  m_imageNormal.AssignFrom(other.m_imageNormal, false);
  // Only supplied images are copied; generated ones are rebuilt on demand.
  if (m_dwFlags & __ECIF_DISABLED)
    m_bmpDisabled.AssignFrom(other.m_bmpDisabled, false);
  if (m_dwFlags & __ECIF_HOVER)
    m_bmpHover.AssignFrom(other.m_bmpHover, false);
  if (m_dwFlags & __ECIF_PRESSED)
    m_bmpPressed.AssignFrom(other.m_bmpPressed, false);
  OnImagesChanged();
}

// Sources

void CExtCmdIcon::AssignFromIconHandle(HICON hIcon, bool bKeepHandle) {
  Empty();
  if (!hIcon)
    return;
  m_imageNormal.AssignFromIcon(hIcon);
  if (!bKeepHandle)
    ::DestroyIcon(hIcon);
  OnImagesChanged();
}

bool CExtCmdIcon::AssignFromBitmapHandle(HBITMAP hBitmap, COLORREF clrTransparent,
                                         const RECT* pRect, bool bKeepHandle) {
  Empty();
  if (!hBitmap)
    return false;
  bool ok = m_imageNormal.AssignFromBitmapHandle(hBitmap, pRect, false, false);
  if (ok && clrTransparent != COLORREF(-1)) {
    ok = m_imageNormal.Make32BitsPerPixel(false);
    if (ok)
      m_imageNormal.ReplaceColorRange(clrTransparent, 0, 0);
  }
  if (!ok)
    m_imageNormal.Empty();
  if (!bKeepHandle)
    ::DeleteObject(hBitmap);
  OnImagesChanged();
  return ok;
}

// Generated images

CExtBitmap& CExtCmdIcon::GetStateImage(int nState, CExtPaintManager* pPM) {
  CExtBitmap* pImage = nullptr;
  switch (nState) {
    case __PAINT_DISABLED: pImage = &m_bmpDisabled; break;
    case __PAINT_HOVER: pImage = &m_bmpHover; break;
    case __PAINT_PRESSED: pImage = &m_bmpPressed; break;
    default: return m_imageNormal;
  }
  if (pImage->IsEmpty() && !m_imageNormal.IsEmpty() && nState == __PAINT_DISABLED)
    GenerateDisabledImage(pPM);
  return pImage->IsEmpty() ? m_imageNormal : *pImage;
}

void CExtCmdIcon::DiscardGeneratedImages() {
  if (!(m_dwFlags & __ECIF_DISABLED))
    m_bmpDisabled.Empty();
  if (!(m_dwFlags & __ECIF_HOVER))
    m_bmpHover.Empty();
  if (!(m_dwFlags & __ECIF_PRESSED))
    m_bmpPressed.Empty();
}

void CExtCmdIcon::GenerateDisabledImage(CExtPaintManager* pPM) {
  // A supplied disabled image is the owner's and is never replaced.
  if (m_imageNormal.IsEmpty() || (m_dwFlags & __ECIF_DISABLED))
    return;
  CExtBitmap& image = m_bmpDisabled;
  if (!image.AssignFrom(m_imageNormal, false) || !image.Make32BitsPerPixel(false)) {
    image.Empty();
    return;
  }
  if (image.IsAlphaPremultiplied()) {
    image.PremultiplyAlpha(false);
    image.SetAlphaPremultiplied(false);
  }
  const UINT theme = pPM ? pPM->GetThemeNameStringId() : 0;
  COLORREF disabledColor = COLORREF(-1);
  if (!pPM) {
    image.GrayOrTint(::GetSysColor(COLOR_BTNFACE));
    image.AdjustAlpha(-0.5);
  } else if (theme == kThemeOffice2000) {
    image.GrayOrTint();
    image.AdjustAlpha(-0.75);
  } else if (theme == kThemeOfficeXP) {
    image.ReplaceColorRange(RGB(255, 255, 255), 0, 0);
    MakeMidGrey(image);
    image.AdjustAlpha(-0.5);
  } else if (pPM->GetVisualStyleColorScheme() != 0 &&
             (disabledColor = pPM->GetDisabledIconColor()) != COLORREF(-1)) {
    double h, s, l;
    CExtBitmap::RgbToHls(disabledColor, &h, &s, &l);
    image.GrayOrTint(CExtBitmap::HlsToRgb(h, l, 0.3));
    image.AdjustAlpha(pPM->GetDisabledIconAlphaFactor());
  } else {
    image.GrayOrTint(pPM->ColorByIndex(COLOR_3DFACE));
    image.AdjustAlpha(-0.7);
  }
  OnImagesChanged();
}

void CExtCmdIcon::HandlePaintManagerChanged() { DiscardGeneratedImages(); }

void CExtCmdIcon::RefreshGeneratedImages(CExtPaintManager* pPM) {
  DiscardGeneratedImages();
  GenerateDisabledImage(pPM);
}

void CExtCmdIcon::HandleSettingChange(CExtPaintManager* pPM, WPARAM, LPARAM) {
  RefreshGeneratedImages(pPM);
}

void CExtCmdIcon::HandleDisplayChange(CExtPaintManager* pPM, INT, INT, INT) {
  RefreshGeneratedImages(pPM);
}

void CExtCmdIcon::HandleThemeChanged(CExtPaintManager* pPM, WPARAM, LPARAM) {
  RefreshGeneratedImages(pPM);
}

// Sizes

bool CExtCmdIcon::Scale(const SIZE& size) {
  if (IsEmpty() || size.cx < 1 || size.cy < 1)
    return false;
  if (GetSize() == CSize(size))
    return true;
  const CExtBitmap::Filter box(CExtBitmap::Filter::box);
  for (CExtBitmap* pImage : {&m_imageNormal, &m_bmpDisabled, &m_bmpHover, &m_bmpPressed})
    if (!pImage->IsEmpty() && !pImage->Scale(size.cx, size.cy, box))
      return false;
  OnImagesChanged();
  return true;
}

bool CExtCmdIcon::AssignScaled(const CExtCmdIcon& other, const SIZE& size) {
  if (other.IsEmpty() || size.cx <= 0 || size.cy <= 0)
    return false;
  Empty();
  AssignFrom(other);
  return Scale(size);
}

// Stock icons

bool CExtCmdIcon::CreateGlyphIcon(CExtPaintManager* pPM, COLORREF clrGlyph,
                                  COLORREF clrBackground, INT nWidth, INT nHeight, int nGlyph) {
  if (nWidth <= 0 || nHeight <= 0 || (nGlyph != 0 && clrGlyph == COLORREF(-1) && !pPM))
    return false;
  Empty();
  if (nGlyph != 0) {
    if (clrGlyph == COLORREF(-1))
      clrGlyph = pPM->ColorByIndex(1010);
    if (clrBackground == COLORREF(-1))
      clrBackground = clrGlyph == RGB(255, 0, 255) ? RGB(0x80, 0xFF, 0x80) : RGB(255, 0, 255);
  } else if (clrBackground == COLORREF(-1)) {
    clrBackground = RGB(255, 0, 255);
  }
  extbitmap_detail::ScreenDc screen;
  HBITMAP hSection =
      screen.dc() ? extbitmap_detail::CreateSection32(screen.dc(), nWidth, nHeight, nullptr)
                  : nullptr;
  if (!hSection)
    return false;
  {
    extbitmap_detail::SelectedBitmap canvas(screen.dc(), hSection);
    if (!canvas.dc()) {
      ::DeleteObject(hSection);
      return false;
    }
    const RECT rc = {0, 0, nWidth, nHeight};
    const COLORREF oldBk = ::SetBkColor(canvas.dc(), clrBackground);
    ::ExtTextOut(canvas.dc(), 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
    ::SetBkColor(canvas.dc(), oldBk);
    const int x = nWidth / 2 - 3, y = nHeight / 2 - 3;
    if (nGlyph == 1)
      ExtDrawMenuCheckMarkGlyph(canvas.dc(), x, y, clrGlyph);
    else if (nGlyph == 2)
      DrawRadioBulletGlyph(canvas.dc(), x, y, clrGlyph);
    ::GdiFlush();
  }
  // The section is deselected before it is handed over and deleted.
  return AssignFromBitmapHandle(hSection, clrBackground, nullptr, false);
}

bool CExtCmdIcon::CreateCheckMarkIcon(CExtPaintManager* pPM, COLORREF clrGlyph,
                                      COLORREF clrBackground, INT nWidth, INT nHeight) {
  return CreateGlyphIcon(pPM, clrGlyph, clrBackground, nWidth, nHeight, 1);
}

bool CExtCmdIcon::CreateRadioDotIcon(CExtPaintManager* pPM, COLORREF clrGlyph,
                                     COLORREF clrBackground, INT nWidth, INT nHeight) {
  return CreateGlyphIcon(pPM, clrGlyph, clrBackground, nWidth, nHeight, 2);
}

bool CExtCmdIcon::CreateTransparentIcon(CExtPaintManager* pPM, COLORREF clrTransparent,
                                        INT nWidth, INT nHeight) {
  return CreateGlyphIcon(pPM, COLORREF(-1), clrTransparent, nWidth, nHeight, 0);
}

// Painting

void CExtCmdIcon::PaintState(CExtPaintManager* pPM, HDC hDC, int x, int y, int nWidth,
                             int nHeight, int nState) {
  if (!ResolvePaintSize(hDC, nWidth, nHeight))
    return;
  const CSize size = GetSize();
  CExtBitmap& image = GetStateImage(nState, pPM);
  if (!image.IsEmpty())
    image.AlphaDraw(hDC, x, y, nWidth, nHeight, 0, 0, size.cx, size.cy, 0xFF);
}

void CExtCmdIcon::PaintStateInRect(CExtPaintManager* pPM, HDC hDC, const RECT& rc, int nState) {
  PaintState(pPM, hDC, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, nState);
}

bool CExtCmdIcon::ResolvePaintSize(HDC hDC, int& nWidth, int& nHeight) const {
  if (!hDC || IsEmpty() || nWidth == 0 || nHeight == 0)
    return false;
  const CSize size = GetSize();
  if (nWidth < 0)
    nWidth = size.cx;
  if (nHeight < 0)
    nHeight = size.cy;
  return true;
}

void CExtCmdIcon::PaintCopy(HDC hDC, CExtBitmap& copy, int x, int y, int nWidth, int nHeight) {
  const CSize size = GetSize();
  copy.AlphaDraw(hDC, x, y, nWidth, nHeight, 0, 0, size.cx, size.cy, 0xFF);
}

void CExtCmdIcon::PaintEmbossed(CExtPaintManager*, HDC hDC, COLORREF clr, int x, int y,
                                int nWidth, int nHeight) {
  if (!ResolvePaintSize(hDC, nWidth, nHeight))
    return;
  clr = ::GetNearestColor(hDC, clr);
  CExtBitmap face(m_imageNormal);
  face.AdjustHls(COLORREF(-1), 0, 0, -0.75, 0);
  face.AdjustHls(COLORREF(-1), 0, 0, 0.75, 0);
  face.GrayOrTint(clr);
  CExtBitmap highlight(face);
  highlight.AdjustHls(COLORREF(-1), 0, 0, 0.75, 0);
  PaintCopy(hDC, highlight, x + 1, y + 1, nWidth, nHeight);
  PaintCopy(hDC, face, x, y, nWidth, nHeight);
}

void CExtCmdIcon::PaintDimmedTint(CExtPaintManager*, HDC hDC, COLORREF, int x, int y,
                                  int nWidth, int nHeight) {
  if (!ResolvePaintSize(hDC, nWidth, nHeight))
    return;
  CExtBitmap copy(m_imageNormal);
  if (!copy.Make32BitsPerPixel(false))
    return;
  MakeMidGrey(copy);
  PaintCopy(hDC, copy, x, y, nWidth, nHeight);
}

void CExtCmdIcon::PaintTinted(CExtPaintManager*, HDC hDC, COLORREF clr, int x, int y,
                              int nWidth, int nHeight) {
  if (!ResolvePaintSize(hDC, nWidth, nHeight))
    return;
  CExtBitmap copy(m_imageNormal);
  if (!copy.Make32BitsPerPixel(false))
    return;
  copy.GrayOrTint(clr);
  PaintCopy(hDC, copy, x, y, nWidth, nHeight);
}

// Conversions

HICON CExtCmdIcon::CreateIconHandle(bool bReplaceSysColors, COLORREF clrTransparent) const {
  return IsEmpty() ? nullptr : m_imageNormal.CreateIconHandle(bReplaceSysColors, clrTransparent);
}

bool CExtCmdIcon::CreateKeyedBitmap(HBITMAP* phBitmap, COLORREF* pclrKey,
                                    std::vector<COLORREF>* pColors, void** ppBits) const {
  return !IsEmpty() && m_imageNormal.CreateKeyedBitmap(phBitmap, pclrKey, pColors, ppBits);
}

// The archive form: the flags word, the normal image, then the supplied
// state images whose bits are set.

void CExtCmdIcon::Serialize(CArchive& ar) {
  auto images = [&](DWORD dwFlags) {
    m_imageNormal.Serialize(ar);
    if (dwFlags & __ECIF_DISABLED)
      m_bmpDisabled.Serialize(ar);
    if (dwFlags & __ECIF_HOVER)
      m_bmpHover.Serialize(ar);
    if (dwFlags & __ECIF_PRESSED)
      m_bmpPressed.Serialize(ar);
  };
  if (ar.IsStoring()) {
    ar << m_dwFlags;
    images(m_dwFlags);
    return;
  }
  Empty();
  try {
    DWORD flags = 0;
    ar >> flags;
    m_dwFlags = flags;
    images(flags);
  } catch (...) {
    // Nothing half-loaded stays behind.
    Empty();
    throw;
  }
  OnImagesChanged();
}
