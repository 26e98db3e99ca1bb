// GDI object wrappers: ownership, the handle map and the creation helpers.
#include "classlib/CGdiObject.h"

#include "classlib/CDC.h"
#include "classlib/CException.h"
#include "classlib/AfxThreadHandleMap.h"

#include <atomic>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

// Handle map ---------------------------------------------------------------

// Temporary wrappers are made of the class matching the object's type, so
// that CPen::FromHandle and SelectObject's results are real CPen objects.
struct CGdiObjectHandleTraits {
  static CGdiObject* NewTemporary(HGDIOBJ h) {
    CGdiObject* p;
    switch (::GetObjectType(h)) {
      case OBJ_PEN:
      case OBJ_EXTPEN: p = new CPen; break;
      case OBJ_BRUSH: p = new CBrush; break;
      case OBJ_FONT: p = new CFont; break;
      case OBJ_BITMAP: p = new CBitmap; break;
      case OBJ_REGION: p = new CRgn; break;
      case OBJ_PAL: p = new CPalette; break;
      default: p = new CGdiObject; break;
    }
    p->m_hObject = h;
    p->m_bTemporary = true;
    return p;
  }
  static void DeleteTemporary(CGdiObject* p) {
    p->m_hObject = NULL;
    delete p;
  }
};

namespace {

typedef CHandleMap<CGdiObject, HGDIOBJ, CGdiObjectHandleTraits> CGdiObjectHandleMap;

std::atomic<LONG> g_nOwnedHandles(0);

}  // namespace

// CGdiObject ---------------------------------------------------------------

CGdiObject::CGdiObject() : m_hObject(NULL), m_bTemporary(false) {}

CGdiObject::~CGdiObject() {
  if (!m_bTemporary)
    DeleteObject();
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
  CGdiObjectHandleMap* pMap = AfxThreadHandleMap<CGdiObjectHandleMap>();
  return pMap != NULL ? pMap->FromHandle(hObject) : NULL;
}

void PASCAL CGdiObject::DeleteTempMap() {
  if (CGdiObjectHandleMap* pMap = AfxThreadHandleMap<CGdiObjectHandleMap>())
    pMap->DeleteTemp();
}

LONG PASCAL CGdiObject::GetOwnedHandleCount() { return g_nOwnedHandles.load(); }

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
  return ::GetObject(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const { return (UINT)::GetObjectType(m_hObject); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  ASSERT(m_hObject == NULL);
  ASSERT(!m_bTemporary);
  if (hObject == NULL || m_bTemporary)
    return FALSE;
  m_hObject = hObject;
  if (CGdiObjectHandleMap* pMap = AfxThreadHandleMap<CGdiObjectHandleMap>())
    pMap->SetPermanent(hObject, this);
  ++g_nOwnedHandles;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ hObject = m_hObject;
  if (hObject == NULL)
    return NULL;
  m_hObject = NULL;
  if (m_bTemporary)
    return hObject;  // the map still owns this wrapper; it goes at idle
  CGdiObjectHandleMap* pMap = AfxThreadHandleMap<CGdiObjectHandleMap>();
  if (pMap != NULL && pMap->LookupPermanent(hObject) == this)
    pMap->RemoveHandle(hObject);
  --g_nOwnedHandles;
  return hObject;
}

BOOL CGdiObject::DeleteObject() {
  // A temporary wrapper borrows its handle: deleting through it would pull
  // the object from under its real owner, so it is refused.
  if (m_hObject == NULL || m_bTemporary)
    return FALSE;
  return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

BOOL CGdiObject::UnrealizeObject() { return ::UnrealizeObject(m_hObject); }

// CPen ---------------------------------------------------------------------

CPen* PASCAL CPen::FromHandle(HPEN hPen) {
  return static_cast<CPen*>(CGdiObject::FromHandle(hPen));
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
  if (!CreatePen(nPenStyle, nWidth, crColor))
    AfxThrowResourceException();
}

CPen::CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount,
           const DWORD* lpStyle) {
  if (!CreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle))
    AfxThrowResourceException();
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount,
                     const DWORD* lpStyle) {
  return Attach(::ExtCreatePen((DWORD)nPenStyle, (DWORD)nWidth, pLogBrush, (DWORD)nStyleCount,
                               lpStyle));
}

BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }

int CPen::GetLogPen(LOGPEN* pLogPen) { return ::GetObject(m_hObject, sizeof(LOGPEN), pLogPen); }

int CPen::GetExtLogPen(EXTLOGPEN* pLogPen) {
  return ::GetObject(m_hObject, sizeof(EXTLOGPEN), pLogPen);
}

// CBrush -------------------------------------------------------------------

CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush) {
  return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}

CBrush::CBrush(COLORREF crColor) {
  if (!CreateSolidBrush(crColor))
    AfxThrowResourceException();
}

CBrush::CBrush(int nIndex, COLORREF crColor) {
  if (!CreateHatchBrush(nIndex, crColor))
    AfxThrowResourceException();
}

CBrush::CBrush(CBitmap* pBitmap) {
  if (!CreatePatternBrush(pBitmap))
    AfxThrowResourceException();
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) {
  return Attach(::CreateHatchBrush(nIndex, crColor));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
  return Attach(::CreateBrushIndirect(lpLogBrush));
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
  if (pBitmap == NULL)
    return FALSE;
  return Attach(::CreatePatternBrush((HBITMAP)pBitmap->GetSafeHandle()));
}

BOOL CBrush::CreateDIBPatternBrush(const void* lpPackedDIB, UINT nUsage) {
  return Attach(::CreateDIBPatternBrushPt(lpPackedDIB, nUsage));
}

BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush) {
  return ::GetObject(m_hObject, sizeof(LOGBRUSH), pLogBrush);
}

// CFont --------------------------------------------------------------------

CFont* PASCAL CFont::FromHandle(HFONT hFont) {
  return static_cast<CFont*>(CGdiObject::FromHandle(hFont));
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
  return Attach(::CreateFontIndirect(lpLogFont));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                       BYTE nPitchAndFamily, LPCTSTR lpszFacename) {
  return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic,
                             bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision,
                             nQuality, nPitchAndFamily, lpszFacename));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
  LOGFONT logFont;
  ZeroMemory(&logFont, sizeof(logFont));
  logFont.lfCharSet = DEFAULT_CHARSET;
  logFont.lfHeight = nPointSize;
  if (lpszFaceName != NULL)
    lstrcpyn(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
  return CreatePointFontIndirect(&logFont, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC) {
  if (lpLogFont == NULL)
    return FALSE;
  HDC hDC = pDC != NULL ? pDC->m_hAttribDC : ::GetDC(NULL);
  if (hDC == NULL)
    return FALSE;
  // Tenths of a point to device pixels, then to the context's logical units
  // (measured from the logical origin so that window origins cancel out).
  LOGFONT logFont = *lpLogFont;
  POINT pt = {0, ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), logFont.lfHeight, 720)};
  POINT ptOrg = {0, 0};
  ::DPtoLP(hDC, &pt, 1);
  ::DPtoLP(hDC, &ptOrg, 1);
  logFont.lfHeight = -std::abs(pt.y - ptOrg.y);
  if (pDC == NULL)
    ::ReleaseDC(NULL, hDC);
  return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONT* pLogFont) {
  return ::GetObject(m_hObject, sizeof(LOGFONT), pLogFont);
}

// CBitmap ------------------------------------------------------------------

CBitmap* PASCAL CBitmap::FromHandle(HBITMAP hBitmap) {
  return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName) {
  return Attach(::LoadBitmap(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
  return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CBitmap::LoadOEMBitmap(UINT nIDBitmap) {
  return Attach(::LoadBitmap(NULL, MAKEINTRESOURCE(nIDBitmap)));
}

BOOL CBitmap::LoadMappedBitmap(UINT nIDBitmap, UINT nFlags, LPCOLORMAP lpColorMap,
                               int nMapSize) {
  return Attach(::CreateMappedBitmap(AfxGetResourceHandle(), (INT_PTR)nIDBitmap, nFlags,
                                     lpColorMap, nMapSize));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount,
                           const void* lpBits) {
  return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateBitmapIndirect(LPBITMAP lpBitmap) {
  return Attach(::CreateBitmapIndirect(lpBitmap));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
  if (pDC == NULL)
    return FALSE;
  return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

BOOL CBitmap::CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight) {
  return CreateCompatibleBitmap(pDC, nWidth, nHeight);
}

int CBitmap::GetBitmap(BITMAP* pBitMap) {
  return ::GetObject(m_hObject, sizeof(BITMAP), pBitMap);
}

DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits) {
  return (DWORD)::SetBitmapBits((HBITMAP)m_hObject, dwCount, lpBits);
}

DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const {
  return (DWORD)::GetBitmapBits((HBITMAP)m_hObject, (LONG)dwCount, lpBits);
}

CSize CBitmap::SetBitmapDimension(int nWidth, int nHeight) {
  SIZE size = {0, 0};
  ::SetBitmapDimensionEx((HBITMAP)m_hObject, nWidth, nHeight, &size);
  return CSize(size.cx, size.cy);
}

CSize CBitmap::GetBitmapDimension() const {
  SIZE size = {0, 0};
  ::GetBitmapDimensionEx((HBITMAP)m_hObject, &size);
  return CSize(size.cx, size.cy);
}

// CRgn ---------------------------------------------------------------------

CRgn* PASCAL CRgn::FromHandle(HRGN hRgn) { return static_cast<CRgn*>(CGdiObject::FromHandle(hRgn)); }

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
  return Attach(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
  return Attach(::CreateEllipticRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect) {
  return Attach(::CreateEllipticRgnIndirect(lpRect));
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode) {
  return Attach(::CreatePolygonRgn(lpPoints, nCount, nMode));
}

BOOL CRgn::CreatePolyPolygonRgn(const POINT* lpPoints, const INT* lpPolyCounts, int nCount,
                                int nPolyFillMode) {
  return Attach(::CreatePolyPolygonRgn(lpPoints, lpPolyCounts, nCount, nPolyFillMode));
}

BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3) {
  return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
}

BOOL CRgn::CreateFromPath(CDC* pDC) {
  if (pDC == NULL)
    return FALSE;
  return Attach(::PathToRegion(pDC->m_hDC));
}

BOOL CRgn::CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData) {
  // Region data often comes from outside (archives, clipboard): the header
  // and the rectangle count must fit the given byte count before the system
  // reads it.
  if (pRgnData == NULL || nCount < (int)sizeof(RGNDATAHEADER))
    return FALSE;
  const RGNDATAHEADER& header = pRgnData->rdh;
  if (header.dwSize < sizeof(RGNDATAHEADER) || header.iType != RDH_RECTANGLES ||
      header.dwSize > (DWORD)nCount ||
      header.nCount > ((DWORD)nCount - header.dwSize) / sizeof(RECT))
    return FALSE;
  return Attach(::ExtCreateRegion(lpXForm, (DWORD)nCount, pRgnData));
}

void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) {
  ::SetRectRgn((HRGN)m_hObject, x1, y1, x2, y2);
}

void CRgn::SetRectRgn(LPCRECT lpRect) {
  ::SetRectRgn((HRGN)m_hObject, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode) {
  if (pRgn1 == NULL || (pRgn2 == NULL && nCombineMode != RGN_COPY))
    return ERROR;
  return ::CombineRgn((HRGN)m_hObject, (HRGN)pRgn1->m_hObject,
                      pRgn2 != NULL ? (HRGN)pRgn2->m_hObject : NULL, nCombineMode);
}

int CRgn::CopyRgn(const CRgn* pRgnSrc) {
  if (pRgnSrc == NULL)
    return ERROR;
  return ::CombineRgn((HRGN)m_hObject, (HRGN)pRgnSrc->m_hObject, NULL, RGN_COPY);
}

BOOL CRgn::EqualRgn(const CRgn* pRgn) const {
  return pRgn != NULL && ::EqualRgn((HRGN)m_hObject, (HRGN)pRgn->m_hObject);
}

int CRgn::OffsetRgn(int x, int y) { return ::OffsetRgn((HRGN)m_hObject, x, y); }

int CRgn::OffsetRgn(POINT point) { return ::OffsetRgn((HRGN)m_hObject, point.x, point.y); }

int CRgn::GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox((HRGN)m_hObject, lpRect); }

BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion((HRGN)m_hObject, x, y); }

BOOL CRgn::PtInRegion(POINT point) const {
  return ::PtInRegion((HRGN)m_hObject, point.x, point.y);
}

BOOL CRgn::RectInRegion(LPCRECT lpRect) const { return ::RectInRegion((HRGN)m_hObject, lpRect); }

int CRgn::GetRegionData(LPRGNDATA lpRgnData, int nCount) const {
  return (int)::GetRegionData((HRGN)m_hObject, (DWORD)nCount, lpRgnData);
}

// CPalette -----------------------------------------------------------------

CPalette* PASCAL CPalette::FromHandle(HPALETTE hPalette) {
  return static_cast<CPalette*>(CGdiObject::FromHandle(hPalette));
}

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette) {
  return Attach(::CreatePalette(lpLogPalette));
}

BOOL CPalette::CreateHalftonePalette(CDC* pDC) {
  return Attach(::CreateHalftonePalette(pDC != NULL ? pDC->m_hDC : NULL));
}

int CPalette::GetEntryCount() {
  WORD nEntries = 0;
  ::GetObject(m_hObject, sizeof(WORD), &nEntries);
  return (int)nEntries;
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries,
                                 LPPALETTEENTRY lpPaletteColors) const {
  return ::GetPaletteEntries((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::SetPaletteEntries(UINT nStartIndex, UINT nNumEntries,
                                 LPPALETTEENTRY lpPaletteColors) {
  return ::SetPaletteEntries((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

void CPalette::AnimatePalette(UINT nStartIndex, UINT nNumEntries,
                              LPPALETTEENTRY lpPaletteColors) {
  ::AnimatePalette((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const {
  return ::GetNearestPaletteIndex((HPALETTE)m_hObject, crColor);
}

BOOL CPalette::ResizePalette(UINT nNumEntries) {
  return ::ResizePalette((HPALETTE)m_hObject, nNumEntries);
}
