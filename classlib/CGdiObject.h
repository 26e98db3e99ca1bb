#pragma once
// GDI object wrappers:
//   CGdiObject  the owning wrapper of one GDI handle (m_hObject)
//   CPen, CBrush, CFont, CBitmap, CRgn, CPalette
//
// Ownership: an object that created or attached a handle deletes it when it
// is destroyed (or on DeleteObject). FromHandle gives a temporary wrapper for
// a handle nobody attached: it never deletes the handle and is released the
// next time the thread goes idle, so its pointer must not be kept.

#include "classlib/CObject.h"
#include "classlib/CRect.h"

class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)

 public:
// Attributes
  HGDIOBJ m_hObject;

  operator HGDIOBJ() const { return m_hObject; }
  // Accepts a NULL object (answering NULL), as callers rely on; the
  // volatile copy keeps the compiler from assuming 'this' is never NULL.
  HGDIOBJ GetSafeHandle() const {
    const CGdiObject* volatile pThis = this;
    return pThis == NULL ? NULL : pThis->m_hObject;
  }

  // The wrapper for a handle: the attached one, else a temporary wrapper of
  // the class that matches the object's type (a CPen for a pen ...).
  static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
  static void PASCAL DeleteTempMap();

  int GetObject(int nCount, LPVOID lpObject) const;
  UINT GetObjectType() const;
  BOOL operator==(const CGdiObject& obj) const { return m_hObject == obj.m_hObject; }
  BOOL operator!=(const CGdiObject& obj) const { return m_hObject != obj.m_hObject; }

  // Handles currently owned by wrappers in this process (attached and not
  // yet deleted or detached): the layer's own leak count, also where the
  // system does not report GDI object counts.
  static LONG PASCAL GetOwnedHandleCount();

// Construction
  CGdiObject();
  virtual ~CGdiObject();
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

// Operations
  BOOL Attach(HGDIOBJ hObject);
  HGDIOBJ Detach();
  // Deletes the owned handle; FALSE when there is none or the system refuses
  // (an object still selected into a device context).
  BOOL DeleteObject();
  // Attaches a stock object (never deleted: the system ignores the delete).
  BOOL CreateStockObject(int nIndex);
  BOOL UnrealizeObject();

 private:
  friend struct CGdiObjectHandleTraits;
  bool m_bTemporary;
};

// Pens.
class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)

 public:
  static CPen* PASCAL FromHandle(HPEN hPen);

  CPen() {}
  CPen(int nPenStyle, int nWidth, COLORREF crColor);
  CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0,
       const DWORD* lpStyle = NULL);

  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  BOOL CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0,
                 const DWORD* lpStyle = NULL);
  BOOL CreatePenIndirect(LPLOGPEN lpLogPen);

  operator HPEN() const { return (HPEN)m_hObject; }
  int GetLogPen(LOGPEN* pLogPen);
  int GetExtLogPen(EXTLOGPEN* pLogPen);
};

// Brushes.
class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)

 public:
  static CBrush* PASCAL FromHandle(HBRUSH hBrush);

  CBrush() {}
  explicit CBrush(COLORREF crColor);
  CBrush(int nIndex, COLORREF crColor);
  explicit CBrush(class CBitmap* pBitmap);

  BOOL CreateSolidBrush(COLORREF crColor);
  BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
  BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
  BOOL CreatePatternBrush(class CBitmap* pBitmap);
  BOOL CreateDIBPatternBrush(const void* lpPackedDIB, UINT nUsage);
  // The system colour brush: owned by the system, so it is attached but never
  // deleted (deleting it is harmless and ignored).
  BOOL CreateSysColorBrush(int nIndex);

  operator HBRUSH() const { return (HBRUSH)m_hObject; }
  int GetLogBrush(LOGBRUSH* pLogBrush);
};

// Fonts.
class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)

 public:
  static CFont* PASCAL FromHandle(HFONT hFont);

  CFont() {}

  BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                  BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                  BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                  BYTE nPitchAndFamily, LPCTSTR lpszFacename);
  // Sizes in tenths of a point, converted through the device context (the
  // screen when pDC is NULL).
  BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, class CDC* pDC = NULL);
  BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, class CDC* pDC = NULL);

  operator HFONT() const { return (HFONT)m_hObject; }
  int GetLogFont(LOGFONT* pLogFont);
};

// Bitmaps.
class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)

 public:
  static CBitmap* PASCAL FromHandle(HBITMAP hBitmap);

  CBitmap() {}

  // From the resource module's bitmap resources.
  BOOL LoadBitmap(LPCTSTR lpszResourceName);
  BOOL LoadBitmap(UINT nIDResource);
  BOOL LoadOEMBitmap(UINT nIDBitmap);
  BOOL LoadMappedBitmap(UINT nIDBitmap, UINT nFlags = 0, LPCOLORMAP lpColorMap = NULL,
                        int nMapSize = 0);
  BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
  BOOL CreateBitmapIndirect(LPBITMAP lpBitmap);
  BOOL CreateCompatibleBitmap(class CDC* pDC, int nWidth, int nHeight);
  BOOL CreateDiscardableBitmap(class CDC* pDC, int nWidth, int nHeight);

  operator HBITMAP() const { return (HBITMAP)m_hObject; }
  int GetBitmap(BITMAP* pBitMap);
  DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);
  DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const;
  CSize SetBitmapDimension(int nWidth, int nHeight);
  CSize GetBitmapDimension() const;
};

// Regions.
class CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)

 public:
  static CRgn* PASCAL FromHandle(HRGN hRgn);

  CRgn() {}

  BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
  BOOL CreateRectRgnIndirect(LPCRECT lpRect);
  BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
  BOOL CreateEllipticRgnIndirect(LPCRECT lpRect);
  BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode);
  BOOL CreatePolyPolygonRgn(const POINT* lpPoints, const INT* lpPolyCounts, int nCount,
                            int nPolyFillMode);
  BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3);
  BOOL CreateFromPath(class CDC* pDC);
  // Region data as ExtCreateRegion takes it; bad data fails cleanly.
  BOOL CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData);

  operator HRGN() const { return (HRGN)m_hObject; }

  void SetRectRgn(int x1, int y1, int x2, int y2);
  void SetRectRgn(LPCRECT lpRect);
  // The region results (ERROR, NULLREGION, SIMPLEREGION, COMPLEXREGION).
  int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
  int CopyRgn(const CRgn* pRgnSrc);
  BOOL EqualRgn(const CRgn* pRgn) const;
  int OffsetRgn(int x, int y);
  int OffsetRgn(POINT point);
  int GetRgnBox(LPRECT lpRect) const;
  BOOL PtInRegion(int x, int y) const;
  BOOL PtInRegion(POINT point) const;
  BOOL RectInRegion(LPCRECT lpRect) const;
  int GetRegionData(LPRGNDATA lpRgnData, int nCount) const;
};

// Logical palettes.
class CPalette : public CGdiObject {
  DECLARE_DYNAMIC(CPalette)

 public:
  static CPalette* PASCAL FromHandle(HPALETTE hPalette);

  CPalette() {}

  BOOL CreatePalette(LPLOGPALETTE lpLogPalette);
  BOOL CreateHalftonePalette(class CDC* pDC);

  operator HPALETTE() const { return (HPALETTE)m_hObject; }
  int GetEntryCount();
  UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const;
  UINT SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors);
  void AnimatePalette(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors);
  UINT GetNearestPaletteIndex(COLORREF crColor) const;
  BOOL ResizePalette(UINT nNumEntries);
};
