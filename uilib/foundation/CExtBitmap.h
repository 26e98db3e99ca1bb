#pragma once
// CExtBitmap: the library's own image, a device-independent bitmap of 1, 4,
// 8, 16, 24 or 32 bits per pixel held in one heap block that the platform's
// DIB calls take as it stands.
//
// The implementation is spread over one source file per concern:
//   CExtBitmapStorage.cpp   the image block, lifetime, pixel access, copies
//   CExtBitmapFormats.cpp   BMP and RLE reading and writing, archives, loads
//   CExtBitmapPixelOps.cpp  colour arithmetic and whole-image operations
//   CExtBitmapResample.cpp  resampling kernels and scaling
//   CExtBitmapDraw.cpp      drawing, alpha blending, nine parts, regions
//   CExtBitmapConvert.cpp   bitmap handles, icons, device contexts

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "classlib/CRect.h"

class CArchive;
class CBitmap;
class CFile;

class CExtBitmap {
 public:
  // A resampling kernel and its parameters (see CExtBitmapResample.cpp).
  class Filter {
   public:
    enum e_kind_t : int {
      box = 0,
      linear = 1,
      bilinear = 2,
      hermite = 3,
      sinc = 4,
      catmull_rom = 5,
      b_spline = 6,
      blackman = 7,
      lanczos = 8,
      quadratic = 9,
      gaussian = 10,
      hamming = 11,
      bicubic = 12,
      kind_count = 13,
    };
    enum { parameter_count = 10 };

    explicit Filter(int nKind = box, const double* pParameters = nullptr,
                    int nParameterCount = 0);
    virtual ~Filter() = default;

    // Overrideables
    virtual double Evaluate(double x) const;
    virtual int GetKind() const;
    virtual void SetKind(int nKind);
    virtual double GetSupportWidth() const;
    virtual void SetSupportWidth(double w);
    virtual void ResetSupportWidth();
    virtual bool HasKindTrait() const;
    virtual int GetParameterCount() const;
    virtual double GetParameter(int nIndex) const;
    virtual void SetParameter(int nIndex, double value);
    virtual const char* GetKindName() const;

    static const char* GetKindNameOf(int nKind);
    static double GetDefaultSupportWidth(int nKind);

   protected:
    int m_nKind;
    double m_lfSupportWidth;
    double m_arrParameters[parameter_count];
  };

  // The per-pass weights table: for each target index the first source
  // index of its window, the count of weights and the weights themselves.
  struct ResamplingWeights {
    int m_nTargetExtent = 0;
    int m_nWindowSize = 0;  // stride of m_weights
    std::vector<int> m_left;
    std::vector<int> m_count;
    std::vector<double> m_weights;  // m_nTargetExtent * m_nWindowSize
    // Leading weights of 0 in each window; the sums skip them (adding 0
    // changes no sum).
    std::vector<int> m_skip;
    // The sum of each window's weights, added in window order.
    std::vector<double> m_total;

    bool Build(const Filter& filter, int nTargetExtent, int nSourceExtent);
    const double* WeightsOf(int u) const { return &m_weights[size_t(u) * m_nWindowSize]; }
  };

  // Lifetime
  CExtBitmap();
  CExtBitmap(const CExtBitmap& other);
  CExtBitmap& operator=(const CExtBitmap& other) { return AssignCopyOf(other); }
  CExtBitmap& AssignCopyOf(const CExtBitmap& other);
  virtual ~CExtBitmap();

  // Overrideables, in the order the library's subclasses rely on.
  virtual bool AssignFromIcon(HICON hIcon);
  virtual bool AssignFrom(const CExtBitmap& other, bool bEnableThrowException = false);
  virtual void Empty();
  virtual bool IsEmpty() const;
  virtual void Serialize(CArchive& ar);
  virtual bool Scale(int nWidth, int nHeight, const Filter& filter);
  virtual bool CreateKeyedBitmap(HBITMAP* phBitmap, COLORREF* pclrKey,
                                 std::vector<COLORREF>* pColors = nullptr,
                                 void** ppBits = nullptr) const;
  virtual HICON CreateIconHandle(bool bReplaceSysColors = true,
                                 COLORREF clrTransparent = COLORREF(-1)) const;
  virtual bool CanPremultiplyInPlace() const;
  virtual void PremultiplyAlpha(bool bMultiply);
  virtual bool IsAlphaPremultiplied() const;
  virtual void SetAlphaPremultiplied(bool bPremultiplied);
  virtual int StretchDraw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight,
                          int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight,
                          DWORD dwRop = SRCCOPY) const;
  virtual int Draw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight,
                   int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight,
                   DWORD dwRop = SRCCOPY) const;
  virtual bool DrawNinePart(HDC hDC, const RECT& rcDst, const RECT& rcSrc,
                            const RECT& rcPadding, int nExtraDstTop, int nExtraSrcTop,
                            bool bDrawCenter = true, bool bHalftone = true,
                            DWORD dwRop = SRCCOPY) const;
  virtual bool DrawNinePartTiled(HDC hDC, const RECT& rcDst, const RECT& rcSrc,
                                 const RECT& rcPadding, int nMode, bool bDrawCenter = true,
                                 bool bHalftone = true, DWORD dwRop = SRCCOPY) const;
  virtual int AlphaDraw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight,
                        int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight,
                        BYTE nConstantAlpha = 0xFF);
  virtual bool AlphaDrawNinePartTiled(HDC hDC, const RECT& rcDst, const RECT& rcSrc,
                                      const RECT& rcPadding, int nMode, bool bDrawCenter = true,
                                      bool bHalftone = true, BYTE nConstantAlpha = 0xFF);
  virtual bool GetPixelColor(int x, int y, RGBQUAD& color) const;
  virtual bool SetPixelColor(int x, int y, const RGBQUAD& color, bool bSetRed = true,
                             bool bSetGreen = true, bool bSetBlue = true,
                             bool bSetAlpha = true);
  virtual void NotifyContentChanged();
  virtual void OnContentChanged();

  // Attributes
  CSize GetSize() const;
  int GetBitsPerPixel() const;
  // The header of the image block, null when empty. The colour table
  // follows the header; the rows are at GetPixelBits().
  const BITMAPINFOHEADER* GetImageBlock() const { return m_pBIH; }
  void* GetPixelBits() const;
  DWORD GetMask(int nChannel) const;  // 0 red, 1 green, 2 blue, 3 alpha
  bool HasAlphaChannel() const;       // 32 bpp with a non-zero alpha mask

  // Copies and conversion
  bool CopyAreaFrom(const CExtBitmap& other, const RECT* pRect = nullptr,
                    bool bEnableThrowException = false);
  bool Make32BitsPerPixel(bool bEnableThrowException = false);

  // Files and archives
  bool LoadBmpResource(LPCTSTR sResourceName, LPCTSTR sResourceType = RT_BITMAP,
                       HINSTANCE hModule = nullptr, bool bMake32 = false,
                       bool bEnableThrowException = false);
  bool LoadBmpFromResourceHandle(HINSTANCE hModule, HRSRC hResource, bool bMake32 = false,
                                 bool bEnableThrowException = false);
  bool LoadBmpFromMemory(const BYTE* pData, size_t nSize, bool bMake32 = false,
                         bool bEnableThrowException = false, bool bNoFileHeader = false);
  bool LoadBmpFromFile(CFile& file, bool bMake32 = false, bool bEnableThrowException = false,
                       bool bNoFileHeader = false);
  bool LoadBmpFromArchive(CArchive& ar, bool bMake32 = false,
                          bool bEnableThrowException = false, bool bNoFileHeader = false);
  // Reads what other writers make: the file type mark is not checked, the
  // 12-byte core header is read with its 3-byte colour table, larger info
  // headers give their masks, and the file header's pixel offset is
  // honoured. An image of a depth other than 1, 4, 8, 16, 24 and 32 gives
  // no image and no exception, whatever the throw flag says.
  static BITMAPINFOHEADER* ReadBmpImage(CArchive& ar, bool bEnableThrowException = false,
                                        bool bNoFileHeader = false);
  static bool WriteBmpImage(const BITMAPINFOHEADER* pBIH, CArchive& ar, bool bRethrow = true,
                            bool bUseRLE8 = true);

  // Drawing (convenience forms)
  int DrawRect(HDC hDC, const RECT& rcDst, const RECT& rcSrc, DWORD dwRop = SRCCOPY) const;
  int DrawWhole(HDC hDC, const RECT& rcDst, DWORD dwRop = SRCCOPY) const;
  int DrawAt(HDC hDC, int x, int y, int nWidth, int nHeight, DWORD dwRop = SRCCOPY) const;
  int AlphaDrawRect(HDC hDC, const RECT& rcDst, const RECT& rcSrc, BYTE nConstantAlpha = 0xFF);
  int AlphaDrawWhole(HDC hDC, const RECT& rcDst, BYTE nConstantAlpha = 0xFF);
  int AlphaDrawAt(HDC hDC, int x, int y, int nWidth, int nHeight, BYTE nConstantAlpha = 0xFF);
  bool DrawNinePartWhole(HDC hDC, const RECT& rcDst, const RECT& rcPadding, int nExtraDstTop,
                         int nExtraSrcTop, bool bDrawCenter = true, bool bHalftone = true,
                         DWORD dwRop = SRCCOPY) const;
  bool DrawNinePartTiledWhole(HDC hDC, const RECT& rcDst, const RECT& rcPadding, int nMode,
                              bool bDrawCenter = true, bool bHalftone = true,
                              DWORD dwRop = SRCCOPY) const;
  bool AlphaDrawNinePartTiledWhole(HDC hDC, const RECT& rcDst, const RECT& rcPadding, int nMode,
                                   bool bDrawCenter = true, bool bHalftone = true,
                                   BYTE nConstantAlpha = 0xFF);

  // Regions; the caller owns the returned region.
  HRGN CreateCornerRegion(const RECT& rcDst, const RECT& rcSrc, const RECT& rcPadding,
                          bool bLeft, bool bTop, BYTE nAlphaLow, BYTE nAlphaHigh) const;
  HRGN CreateRegion(const RECT& rcDst, const RECT& rcSrc, const RECT& rcPadding,
                    BYTE nAlphaLow = 0, BYTE nAlphaHigh = 0) const;
  HRGN CreateRegionWhole(const RECT& rcDst, const RECT& rcPadding, BYTE nAlphaLow = 0,
                         BYTE nAlphaHigh = 0) const;
  HRGN CreateColorKeyRegion(COLORREF clrKey, COLORREF clrTolerance = 0) const;

  // Colour arithmetic
  static void RgbToHls(COLORREF color, double* pHue, double* pSaturation, double* pLightness);
  static COLORREF HlsToRgb(double hue, double lightness, double saturation);
  static double HueToChannel(double m1, double m2, double hue);
  static COLORREF HlsDegreesToRgb(double hue, double lightness, double saturation);
  static int HueDegreesToChannel(float m1, float m2, float hue);
  static COLORREF AdjustColorHls(COLORREF color, double hueChange, double lightnessChange,
                                 double saturationChange);
  static COLORREF MixColorsPercent(COLORREF a, COLORREF b, int nWeightOfA);
  static COLORREF MixColorsAlpha(COLORREF a, COLORREF b, int nAlphaOfA);
  static COLORREF InvertColor(COLORREF color);

  // Whole-image operations (pixel coordinates count from the top)
  void GrayOrTint(COLORREF clrTint = COLORREF(-1), const RECT* pRect = nullptr);
  bool ColorizeExceptKey(COLORREF clrKey, COLORREF clrColor, const RECT* pRect = nullptr);
  bool AdjustAlpha(double change, const RECT* pRect = nullptr);
  bool AdjustHls(COLORREF clrKey, COLORREF clrKeyTolerance, double hueChange,
                 double lightnessChange, double saturationChange, const RECT* pRect = nullptr);
  void ReplaceColorRange(COLORREF clrLow, COLORREF clrTolerance, DWORD dwNewPixel,
                         const RECT* pRect = nullptr);
  void SetAlphaInRect(const RECT& rect, BYTE nAlpha, COLORREF clrTransparent = COLORREF(-1),
                      COLORREF clrOpaque = COLORREF(-1));
  bool CopyRotated(const CExtBitmap& source, int nAngle, int nCount, int nPartWidth,
                   int nPartHeight, bool bSourceSideBySide, bool bTargetSideBySide);

  // Scaling
  bool Scale(int nWidth, int nHeight);
  static BITMAPINFOHEADER* ResampleBlock(const BITMAPINFOHEADER* pSource, int nWidth,
                                         int nHeight, const Filter& filter,
                                         bool bAlphaWeighting);
  static void ResampleHorizontally(const BITMAPINFOHEADER* pSource, int nSourceWidth,
                                   BITMAPINFOHEADER* pTarget, int nTargetWidth, int nHeight,
                                   const Filter& filter, bool bAlphaWeighting);
  static void ResampleVertically(const BITMAPINFOHEADER* pSource, int nSourceHeight,
                                 BITMAPINFOHEADER* pTarget, int nTargetHeight, int nWidth,
                                 const Filter& filter, bool bAlphaWeighting);

  // Conversions with the platform's bitmaps, icons and device contexts
  bool AssignFromBitmapHandle(HBITMAP hBitmap, const RECT* pRect = nullptr,
                              bool bEnableThrowException = false, bool bKeepAlpha = false);
  bool AssignFromBitmapHandleWhole(HBITMAP hBitmap, bool bEnableThrowException = false,
                                   bool bKeepAlpha = false);
  bool CaptureFromDc(HDC hDC, const RECT& rect, bool bEnableThrowException = false);
  HBITMAP CreateBitmapForDc(HDC hDC, bool bDeviceDependent = false) const;
  HBITMAP CreateDeviceBitmap(bool bDeviceDependent = false) const;
  HBITMAP CreateFlattenedBitmapForDc(HDC hDC, void** ppBits = nullptr,
                                     COLORREF clrBackground = COLORREF(-1)) const;
  HBITMAP CreateFlattenedDibSection(void** ppBits = nullptr,
                                    COLORREF clrBackground = COLORREF(-1)) const;
  int CollectColorCounts(std::map<COLORREF, unsigned>& counts) const;
  int CollectColors(std::vector<COLORREF>& colors) const;

  // Implementation
  // Builds a zeroed image block with the library's header; null for
  // dimensions that cannot be held (see the source for the limits).
  static BITMAPINFOHEADER* AllocateImageBlock(int nWidth, int nHeight, int nBitsPerPixel,
                                              DWORD dwRedMask, DWORD dwGreenMask,
                                              DWORD dwBlueMask, DWORD dwAlphaMask,
                                              DWORD dwFlags);
  static void FreeImageBlock(BITMAPINFOHEADER* pBIH);
  static BITMAPINFOHEADER* ConvertBlockTo32Bpp(const BITMAPINFOHEADER* pBIH);
  static DWORD* BlockMasks(const BITMAPINFOHEADER* pBIH);  // red, green, blue, alpha, flags
  static BYTE* BlockPixels(const BITMAPINFOHEADER* pBIH);
  static RGBQUAD* BlockColorTable(const BITMAPINFOHEADER* pBIH);
  static int BlockColorCount(const BITMAPINFOHEADER* pBIH);
  static size_t BlockStride(const BITMAPINFOHEADER* pBIH);

  // The largest width or height an image may have, and the largest pixel
  // area in bytes; larger headers are refused before anything is allocated.
  enum { max_extent = 0x8000 };
  static const uint64_t max_pixel_bytes = uint64_t(1) << 30;

 protected:
  // Installs a new block in place of the current one (freed) and tells
  // OnContentChanged.
  void AttachBlock(BITMAPINFOHEADER* pBIH);
  BITMAPINFOHEADER* DetachBlock();
  bool Is565() const;
  static bool RectClip(const BITMAPINFOHEADER* pBIH, const RECT* pRect, RECT& rcOut);
  bool BeginStraightAlphaOperation();
  int ManualAlphaBlend(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight, int nSrcX,
                       int nSrcY, int nSrcWidth, int nSrcHeight, BYTE nConstantAlpha) const;
  using TiledPartPainter = std::function<void(const RECT& rcDst, const RECT& rcSrc)>;
  static bool DrawTiledPart(HDC hDC, const RECT& rcDst, const RECT& rcSrc, bool bTileX,
                            bool bTileY, const TiledPartPainter& paint);
  bool NinePartTiledWalk(HDC hDC, const RECT& rcDst, const RECT& rcSrc, const RECT& rcPadding,
                         int nMode, bool bDrawCenter, bool bHalftone,
                         const TiledPartPainter& paint) const;

  BITMAPINFOHEADER* m_pBIH = nullptr;
};

// Helpers on bitmap handles (the image editor and the clipboard use them).
// A packed DIB (header, colour table, bits) of a device bitmap in global
// memory, or null.
HGLOBAL DeviceBitmapToDib(HBITMAP hBitmap, HPALETTE hPalette = nullptr);
// The open clipboard's packed DIB, which may come from any program, read
// through the checked reader (header, colour table and bits against the
// block's size); false, with the bitmap empty, for none or one it refuses.
bool ReadClipboardDib(CExtBitmap& bitmap);
// A copy of the bitmap or of a rectangle of it: a 32-bpp DIB section when
// bits are asked for, else a bitmap compatible with the source.
HBITMAP CopyBitmapArea(HBITMAP hBitmap, const RECT* pRect = nullptr, void** ppBits = nullptr);
// Replaces the target's bitmap with a copy of the source's rectangle.
bool CopyBitmapAreaInto(CBitmap& target, CBitmap& source, const RECT& rect,
                        void** ppBits = nullptr);
