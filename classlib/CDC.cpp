// Device contexts: handles, selection, modes, mapping, clipping and drawing.
#include "classlib/CDC.h"

#include "classlib/CException.h"
#include "classlib/AfxThreadHandleMap.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

// Handle map ---------------------------------------------------------------

struct CDCHandleTraits {
  static CDC* NewTemporary(HDC h) {
    CDC* p = new CDC;
    p->m_hDC = p->m_hAttribDC = h;
    p->m_bTemporary = true;
    return p;
  }
  static void DeleteTemporary(CDC* p) {
    p->m_hDC = p->m_hAttribDC = NULL;
    delete p;
  }
};

namespace {

typedef CHandleMap<CDC, HDC, CDCHandleTraits> CDCHandleMap;

// One logical inch is 2540 HIMETRIC units.
const int kHimetricPerInch = 2540;

}  // namespace

// Construction and handles -------------------------------------------------

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE), m_bTemporary(false) {}

CDC::~CDC() {
  if (!m_bTemporary && m_hDC != NULL)
    DeleteDC();
}

CDC* PASCAL CDC::FromHandle(HDC hDC) {
  CDCHandleMap* pMap = AfxThreadHandleMap<CDCHandleMap>();
  return pMap != NULL ? pMap->FromHandle(hDC) : NULL;
}

void PASCAL CDC::DeleteTempMap() {
  if (CDCHandleMap* pMap = AfxThreadHandleMap<CDCHandleMap>())
    pMap->DeleteTemp();
}

BOOL CDC::Attach(HDC hDC) {
  ASSERT(m_hDC == NULL && m_hAttribDC == NULL);
  ASSERT(!m_bTemporary);
  if (hDC == NULL || m_bTemporary)
    return FALSE;
  m_hDC = m_hAttribDC = hDC;
  if (CDCHandleMap* pMap = AfxThreadHandleMap<CDCHandleMap>())
    pMap->SetPermanent(hDC, this);
  return TRUE;
}

HDC CDC::Detach() {
  HDC hDC = m_hDC;
  if (!m_bTemporary && hDC != NULL) {
    CDCHandleMap* pMap = AfxThreadHandleMap<CDCHandleMap>();
    if (pMap != NULL && pMap->LookupPermanent(hDC) == this)
      pMap->RemoveHandle(hDC);
  }
  m_hDC = m_hAttribDC = NULL;
  return hDC;
}

void CDC::SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }

void CDC::SetOutputDC(HDC hDC) { m_hDC = hDC; }

void CDC::ReleaseAttribDC() { m_hAttribDC = NULL; }

void CDC::ReleaseOutputDC() { m_hDC = NULL; }

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                   const void* lpInitData) {
  return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput,
                           static_cast<const DEVMODE*>(lpInitData)));
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
  return Attach(::CreateCompatibleDC(pDC != NULL ? pDC->m_hDC : NULL));
}

BOOL CDC::DeleteDC() {
  ASSERT(!m_bTemporary);
  if (m_hDC == NULL || m_bTemporary)
    return FALSE;
  return ::DeleteDC(Detach());
}

// Device-context state -----------------------------------------------------

int CDC::SaveDC() {
  int nRet = 0;
  if (m_hAttribDC != NULL)
    nRet = ::SaveDC(m_hAttribDC);
  if (m_hDC != m_hAttribDC && m_hDC != NULL && ::SaveDC(m_hDC) != 0)
    nRet = -1;  // only RestoreDC(-1) can restore both handles together
  return nRet;
}

BOOL CDC::RestoreDC(int nSavedDC) {
  BOOL bRet = TRUE;
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    bRet = ::RestoreDC(m_hDC, nSavedDC);
  if (m_hAttribDC != NULL)
    bRet = ::RestoreDC(m_hAttribDC, nSavedDC) && bRet;
  return bRet;
}

int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

CPoint CDC::GetBrushOrg() const {
  POINT point = {0, 0};
  ::GetBrushOrgEx(m_hDC, &point);
  return CPoint(point);
}

CPoint CDC::SetBrushOrg(int x, int y) {
  POINT point = {0, 0};
  ::SetBrushOrgEx(m_hDC, x, y, &point);
  return CPoint(point);
}

CPoint CDC::SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }

// Selection ----------------------------------------------------------------

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
  HGDIOBJ hOld = NULL;
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    hOld = ::SelectObject(m_hDC, hObject);
  if (m_hAttribDC != NULL)
    hOld = ::SelectObject(m_hAttribDC, hObject);
  return hOld;
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
  HGDIOBJ hObject = ::GetStockObject(nIndex);
  ASSERT(hObject != NULL);
  return CGdiObject::FromHandle(SelectObject(hObject));
}

CPen* CDC::SelectObject(CPen* pPen) {
  return static_cast<CPen*>(CGdiObject::FromHandle(SelectObject(pPen->GetSafeHandle())));
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
  return static_cast<CBrush*>(CGdiObject::FromHandle(SelectObject(pBrush->GetSafeHandle())));
}

CFont* CDC::SelectObject(CFont* pFont) {
  return static_cast<CFont*>(CGdiObject::FromHandle(SelectObject(pFont->GetSafeHandle())));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
  return static_cast<CBitmap*>(CGdiObject::FromHandle(SelectObject(pBitmap->GetSafeHandle())));
}

int CDC::SelectObject(CRgn* pRgn) {
  return (int)(INT_PTR)SelectObject(pRgn->GetSafeHandle());
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
  return CGdiObject::FromHandle(SelectObject(pObject->GetSafeHandle()));
}

CPen* CDC::GetCurrentPen() const {
  return CPen::FromHandle((HPEN)::GetCurrentObject(m_hAttribDC, OBJ_PEN));
}

CBrush* CDC::GetCurrentBrush() const {
  return CBrush::FromHandle((HBRUSH)::GetCurrentObject(m_hAttribDC, OBJ_BRUSH));
}

CPalette* CDC::GetCurrentPalette() const {
  return CPalette::FromHandle((HPALETTE)::GetCurrentObject(m_hAttribDC, OBJ_PAL));
}

CFont* CDC::GetCurrentFont() const {
  return CFont::FromHandle((HFONT)::GetCurrentObject(m_hAttribDC, OBJ_FONT));
}

CBitmap* CDC::GetCurrentBitmap() const {
  return CBitmap::FromHandle((HBITMAP)::GetCurrentObject(m_hAttribDC, OBJ_BITMAP));
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
  return CPalette::FromHandle(
      ::SelectPalette(m_hDC, (HPALETTE)pPalette->GetSafeHandle(), bForceBackground));
}

UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }

void CDC::UpdateColors() { ::UpdateColors(m_hDC); }

// Colours and modes --------------------------------------------------------

COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
int CDC::GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
int CDC::GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }

// The setters change both handles and answer the attribute handle's
// previous value.
#define CDC_SET_BOTH(call)                           \
  if (m_hDC != m_hAttribDC && m_hDC != NULL)         \
    (void)::call(m_hDC, value);                      \
  return m_hAttribDC != NULL ? ::call(m_hAttribDC, value) : old

COLORREF CDC::SetBkColor(COLORREF value) {
  const COLORREF old = CLR_INVALID;
  CDC_SET_BOTH(SetBkColor);
}

int CDC::SetBkMode(int value) {
  const int old = 0;
  CDC_SET_BOTH(SetBkMode);
}

int CDC::SetPolyFillMode(int value) {
  const int old = 0;
  CDC_SET_BOTH(SetPolyFillMode);
}

int CDC::SetROP2(int value) {
  const int old = 0;
  CDC_SET_BOTH(SetROP2);
}

int CDC::SetStretchBltMode(int value) {
  const int old = 0;
  CDC_SET_BOTH(SetStretchBltMode);
}

COLORREF CDC::SetTextColor(COLORREF value) {
  const COLORREF old = CLR_INVALID;
  CDC_SET_BOTH(SetTextColor);
}

UINT CDC::SetTextAlign(UINT value) {
  const UINT old = GDI_ERROR;
  CDC_SET_BOTH(SetTextAlign);
}

int CDC::SetMapMode(int value) {
  const int old = 0;
  CDC_SET_BOTH(SetMapMode);
}

DWORD CDC::SetLayout(DWORD value) {
  const DWORD old = GDI_ERROR;
  CDC_SET_BOTH(SetLayout);
}

#undef CDC_SET_BOTH

COLORREF CDC::GetNearestColor(COLORREF crColor) const {
  return ::GetNearestColor(m_hAttribDC, crColor);
}

// Coordinates --------------------------------------------------------------

DWORD CDC::GetLayout() const { return ::GetLayout(m_hAttribDC); }

int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }

CPoint CDC::GetViewportOrg() const {
  POINT point = {0, 0};
  ::GetViewportOrgEx(m_hAttribDC, &point);
  return CPoint(point);
}

CPoint CDC::SetViewportOrg(int x, int y) {
  POINT point = {0, 0};
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    ::SetViewportOrgEx(m_hDC, x, y, &point);
  if (m_hAttribDC != NULL)
    ::SetViewportOrgEx(m_hAttribDC, x, y, &point);
  return CPoint(point);
}

CPoint CDC::SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
  POINT point = {0, 0};
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &point);
  if (m_hAttribDC != NULL)
    ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &point);
  return CPoint(point);
}

CSize CDC::GetViewportExt() const {
  SIZE size = {0, 0};
  ::GetViewportExtEx(m_hAttribDC, &size);
  return CSize(size.cx, size.cy);
}

CSize CDC::SetViewportExt(int cx, int cy) {
  SIZE size = {0, 0};
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    ::SetViewportExtEx(m_hDC, cx, cy, &size);
  if (m_hAttribDC != NULL)
    ::SetViewportExtEx(m_hAttribDC, cx, cy, &size);
  return CSize(size.cx, size.cy);
}

CSize CDC::SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }

CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
  SIZE size = {0, 0};
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    ::ScaleViewportExtEx(m_hDC, xNum, xDenom, yNum, yDenom, &size);
  if (m_hAttribDC != NULL)
    ::ScaleViewportExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &size);
  return CSize(size.cx, size.cy);
}

CPoint CDC::GetWindowOrg() const {
  POINT point = {0, 0};
  ::GetWindowOrgEx(m_hAttribDC, &point);
  return CPoint(point);
}

CPoint CDC::SetWindowOrg(int x, int y) {
  POINT point = {0, 0};
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    ::SetWindowOrgEx(m_hDC, x, y, &point);
  if (m_hAttribDC != NULL)
    ::SetWindowOrgEx(m_hAttribDC, x, y, &point);
  return CPoint(point);
}

CPoint CDC::SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight) {
  POINT point = {0, 0};
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    ::OffsetWindowOrgEx(m_hDC, nWidth, nHeight, &point);
  if (m_hAttribDC != NULL)
    ::OffsetWindowOrgEx(m_hAttribDC, nWidth, nHeight, &point);
  return CPoint(point);
}

CSize CDC::GetWindowExt() const {
  SIZE size = {0, 0};
  ::GetWindowExtEx(m_hAttribDC, &size);
  return CSize(size.cx, size.cy);
}

CSize CDC::SetWindowExt(int cx, int cy) {
  SIZE size = {0, 0};
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    ::SetWindowExtEx(m_hDC, cx, cy, &size);
  if (m_hAttribDC != NULL)
    ::SetWindowExtEx(m_hAttribDC, cx, cy, &size);
  return CSize(size.cx, size.cy);
}

CSize CDC::SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }

CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
  SIZE size = {0, 0};
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    ::ScaleWindowExtEx(m_hDC, xNum, xDenom, yNum, yDenom, &size);
  if (m_hAttribDC != NULL)
    ::ScaleWindowExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &size);
  return CSize(size.cx, size.cy);
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }

void CDC::DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hAttribDC, (LPPOINT)lpRect, 2); }

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }

void CDC::LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hAttribDC, (LPPOINT)lpRect, 2); }

// Sizes are converted as the difference of two converted points, so that
// origins do not count and only the scale does.
void CDC::DPtoLP(LPSIZE lpSize) const {
  POINT points[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
  ::DPtoLP(m_hAttribDC, points, 2);
  lpSize->cx = points[1].x - points[0].x;
  lpSize->cy = points[1].y - points[0].y;
}

void CDC::LPtoDP(LPSIZE lpSize) const {
  POINT points[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
  ::LPtoDP(m_hAttribDC, points, 2);
  lpSize->cx = points[1].x - points[0].x;
  lpSize->cy = points[1].y - points[0].y;
}

void CDC::DPtoHIMETRIC(LPSIZE lpSize) const {
  const int cxPerInch = GetDeviceCaps(LOGPIXELSX);
  const int cyPerInch = GetDeviceCaps(LOGPIXELSY);
  if (cxPerInch <= 0 || cyPerInch <= 0)
    return;
  lpSize->cx = ::MulDiv(lpSize->cx, kHimetricPerInch, cxPerInch);
  lpSize->cy = ::MulDiv(lpSize->cy, kHimetricPerInch, cyPerInch);
}

void CDC::HIMETRICtoDP(LPSIZE lpSize) const {
  const int cxPerInch = GetDeviceCaps(LOGPIXELSX);
  const int cyPerInch = GetDeviceCaps(LOGPIXELSY);
  if (cxPerInch <= 0 || cyPerInch <= 0)
    return;
  lpSize->cx = ::MulDiv(lpSize->cx, cxPerInch, kHimetricPerInch);
  lpSize->cy = ::MulDiv(lpSize->cy, cyPerInch, kHimetricPerInch);
}

void CDC::LPtoHIMETRIC(LPSIZE lpSize) const {
  LPtoDP(lpSize);
  DPtoHIMETRIC(lpSize);
}

void CDC::HIMETRICtoLP(LPSIZE lpSize) const {
  HIMETRICtoDP(lpSize);
  DPtoLP(lpSize);
}

// Regions and clipping -----------------------------------------------------

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
  return ::FillRgn(m_hDC, (HRGN)pRgn->GetSafeHandle(), (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight) {
  return ::FrameRgn(m_hDC, (HRGN)pRgn->GetSafeHandle(), (HBRUSH)pBrush->GetSafeHandle(), nWidth,
                    nHeight);
}

BOOL CDC::InvertRgn(CRgn* pRgn) { return ::InvertRgn(m_hDC, (HRGN)pRgn->GetSafeHandle()); }

BOOL CDC::PaintRgn(CRgn* pRgn) { return ::PaintRgn(m_hDC, (HRGN)pRgn->GetSafeHandle()); }

int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }

BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }

BOOL CDC::PtVisible(POINT point) const { return PtVisible(point.x, point.y); }

BOOL CDC::RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }

int CDC::SelectClipRgn(CRgn* pRgn) {
  HRGN hRgn = pRgn != NULL ? (HRGN)pRgn->m_hObject : NULL;
  int nRet = ERROR;
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    nRet = ::SelectClipRgn(m_hDC, hRgn);
  if (m_hAttribDC != NULL)
    nRet = ::SelectClipRgn(m_hAttribDC, hRgn);
  return nRet;
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode) {
  HRGN hRgn = pRgn != NULL ? (HRGN)pRgn->m_hObject : NULL;
  int nRet = ERROR;
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    nRet = ::ExtSelectClipRgn(m_hDC, hRgn, nMode);
  if (m_hAttribDC != NULL)
    nRet = ::ExtSelectClipRgn(m_hAttribDC, hRgn, nMode);
  return nRet;
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
  int nRet = ERROR;
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    nRet = ::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
  if (m_hAttribDC != NULL)
    nRet = ::ExcludeClipRect(m_hAttribDC, x1, y1, x2, y2);
  return nRet;
}

int CDC::ExcludeClipRect(LPCRECT lpRect) {
  return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
  int nRet = ERROR;
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    nRet = ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
  if (m_hAttribDC != NULL)
    nRet = ::IntersectClipRect(m_hAttribDC, x1, y1, x2, y2);
  return nRet;
}

int CDC::IntersectClipRect(LPCRECT lpRect) {
  return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::OffsetClipRgn(int x, int y) {
  int nRet = ERROR;
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    nRet = ::OffsetClipRgn(m_hDC, x, y);
  if (m_hAttribDC != NULL)
    nRet = ::OffsetClipRgn(m_hAttribDC, x, y);
  return nRet;
}

int CDC::OffsetClipRgn(SIZE size) { return OffsetClipRgn(size.cx, size.cy); }

// Lines --------------------------------------------------------------------

CPoint CDC::GetCurrentPosition() const {
  POINT point = {0, 0};
  ::GetCurrentPositionEx(m_hAttribDC, &point);
  return CPoint(point);
}

CPoint CDC::MoveTo(int x, int y) {
  POINT point = {0, 0};
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    ::MoveToEx(m_hDC, x, y, &point);
  if (m_hAttribDC != NULL)
    ::MoveToEx(m_hAttribDC, x, y, &point);
  return CPoint(point);
}

CPoint CDC::MoveTo(POINT point) { return MoveTo(point.x, point.y); }

BOOL CDC::LineTo(int x, int y) {
  if (m_hAttribDC != NULL && m_hAttribDC != m_hDC)
    ::MoveToEx(m_hAttribDC, x, y, NULL);
  return ::LineTo(m_hDC, x, y);
}

BOOL CDC::LineTo(POINT point) { return LineTo(point.x, point.y); }

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd) {
  return ::Arc(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x,
               ptStart.y, ptEnd.x, ptEnd.y);
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
  return ::Polyline(m_hDC, lpPoints, nCount);
}

BOOL CDC::PolyPolyline(const POINT* lpPoints, const DWORD* lpPolyPoints, int nCount) {
  return ::PolyPolyline(m_hDC, lpPoints, lpPolyPoints, (DWORD)nCount);
}

BOOL CDC::PolyBezier(const POINT* lpPoints, int nCount) {
  return ::PolyBezier(m_hDC, lpPoints, (DWORD)nCount);
}

// Simple drawing -----------------------------------------------------------

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
  ::FillRect(m_hDC, lpRect, (HBRUSH)pBrush->GetSafeHandle());
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) {
  ::FrameRect(m_hDC, lpRect, (HBRUSH)pBrush->GetSafeHandle());
}

void CDC::InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }

BOOL CDC::DrawIcon(POINT point, HICON hIcon) { return ::DrawIcon(m_hDC, point.x, point.y, hIcon); }

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush) {
  return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)hBitmap, 0, pt.x, pt.y, size.cx, size.cy,
                     nFlags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush) {
  return DrawState(pt, size, (HBITMAP)pBitmap->GetSafeHandle(), nFlags,
                   pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush) {
  return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)hIcon, 0, pt.x, pt.y, size.cx, size.cy,
                     nFlags | DST_ICON);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush* pBrush) {
  return DrawState(pt, size, hIcon, nFlags,
                   pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL);
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText,
                    int nTextLen, HBRUSH hBrush) {
  return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)lpszText, (WPARAM)nTextLen, pt.x, pt.y,
                     size.cx, size.cy, nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText,
                    int nTextLen, CBrush* pBrush) {
  return DrawState(pt, size, lpszText, nFlags, bPrefixText, nTextLen,
                   pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL);
}

BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags,
                    HBRUSH hBrush) {
  return ::DrawState(m_hDC, hBrush, lpDrawProc, lData, 0, pt.x, pt.y, size.cx, size.cy,
                     nFlags | DST_COMPLEX);
}

BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags,
                    CBrush* pBrush) {
  return DrawState(pt, size, lpDrawProc, lData, nFlags,
                   pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL);
}

// Ellipses and polygons ----------------------------------------------------

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd) {
  return ::Chord(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x,
                 ptStart.y, ptEnd.x, ptEnd.y);
}

void CDC::DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }

BOOL CDC::Ellipse(LPCRECT lpRect) {
  return ::Ellipse(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd) {
  return ::Pie(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x,
               ptStart.y, ptEnd.x, ptEnd.y);
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }

BOOL CDC::PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount) {
  return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }

BOOL CDC::Rectangle(LPCRECT lpRect) {
  return ::Rectangle(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point) {
  return ::RoundRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x,
                     point.y);
}

// Bitmaps ------------------------------------------------------------------

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
  return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
  return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != NULL ? pSrcDC->m_hDC : NULL, xSrc, ySrc,
                  dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop) {
  return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != NULL ? pSrcDC->m_hDC : NULL, xSrc,
                      ySrc, nSrcWidth, nSrcHeight, dwRop);
}

BOOL CDC::MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                  CBitmap& maskBitmap, int xMask, int yMask, DWORD dwRop) {
  return ::MaskBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != NULL ? pSrcDC->m_hDC : NULL, xSrc,
                   ySrc, (HBITMAP)maskBitmap.m_hObject, xMask, yMask, dwRop);
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                         int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, UINT clrTransparent) {
  if (pSrcDC == NULL)
    return FALSE;
  return ::TransparentBlt(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->m_hDC, xSrc, ySrc,
                          nSrcWidth, nSrcHeight, clrTransparent);
}

BOOL CDC::AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                     int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend) {
  if (pSrcDC == NULL)
    return FALSE;
  return ::AlphaBlend(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->m_hDC, xSrc, ySrc,
                      nSrcWidth, nSrcHeight, blend);
}

BOOL CDC::GradientFill(TRIVERTEX* pVertices, ULONG nVertices, void* pMesh, ULONG nMeshElements,
                       DWORD dwMode) {
  return ::GradientFill(m_hDC, pVertices, nVertices, pMesh, nMeshElements, dwMode);
}

COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

COLORREF CDC::GetPixel(POINT point) const { return ::GetPixel(m_hDC, point.x, point.y); }

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }

COLORREF CDC::SetPixel(POINT point, COLORREF crColor) {
  return ::SetPixel(m_hDC, point.x, point.y, crColor);
}

BOOL CDC::SetPixelV(int x, int y, COLORREF crColor) { return ::SetPixelV(m_hDC, x, y, crColor); }

BOOL CDC::FloodFill(int x, int y, COLORREF crColor) { return ::FloodFill(m_hDC, x, y, crColor); }

BOOL CDC::ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType) {
  return ::ExtFloodFill(m_hDC, x, y, crColor, nFillType);
}

// Text ---------------------------------------------------------------------

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
  return ::TextOut(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::TextOut(int x, int y, const CString& str) {
  return TextOut(x, y, (LPCTSTR)str, str.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString,
                     UINT nCount, LPINT lpDxWidths) {
  return ::ExtTextOut(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str,
                     LPINT lpDxWidths) {
  return ExtTextOut(x, y, nOptions, lpRect, (LPCTSTR)str, (UINT)str.GetLength(), lpDxWidths);
}

CSize CDC::TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                         LPINT lpnTabStopPositions, int nTabOrigin) {
  const LONG lSize = ::TabbedTextOut(m_hDC, x, y, lpszString, nCount, nTabPositions,
                                     lpnTabStopPositions, nTabOrigin);
  return CSize(LOWORD(lSize), HIWORD(lSize));
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
  return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
  return DrawText((LPCTSTR)str, str.GetLength(), lpRect, nFormat);
}

int CDC::DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat,
                    LPDRAWTEXTPARAMS lpDTParams) {
  return ::DrawTextEx(m_hDC, lpszString, nCount, lpRect, nFormat, lpDTParams);
}

int CDC::DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat,
                    LPDRAWTEXTPARAMS lpDTParams) {
  // DT_MODIFYSTRING may write into the text: work on a private copy.
  CString strCopy(str);
  const int nLength = strCopy.GetLength();
  LPTSTR lpsz = strCopy.GetBuffer(nLength + 4);
  const int nRet = ::DrawTextEx(m_hDC, lpsz, nLength, lpRect, nFormat, lpDTParams);
  strCopy.ReleaseBuffer();
  return nRet;
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
  SIZE size = {0, 0};
  ::GetTextExtentPoint32(m_hAttribDC, lpszString, nCount, &size);
  return CSize(size.cx, size.cy);
}

CSize CDC::GetTextExtent(const CString& str) const {
  return GetTextExtent((LPCTSTR)str, str.GetLength());
}

CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const {
  SIZE size = {0, 0};
  ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &size);
  return CSize(size.cx, size.cy);
}

CSize CDC::GetOutputTextExtent(const CString& str) const {
  return GetOutputTextExtent((LPCTSTR)str, str.GetLength());
}

CSize CDC::GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions,
                               LPINT lpnTabStopPositions) const {
  const DWORD dwSize = ::GetTabbedTextExtent(m_hAttribDC, lpszString, nCount, nTabPositions,
                                             lpnTabStopPositions);
  return CSize(LOWORD(dwSize), HIWORD(dwSize));
}

CSize CDC::GetTabbedTextExtent(const CString& str, int nTabPositions,
                               LPINT lpnTabStopPositions) const {
  return GetTabbedTextExtent((LPCTSTR)str, str.GetLength(), nTabPositions, lpnTabStopPositions);
}

UINT CDC::GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }

int CDC::GetTextFace(int nCount, LPTSTR lpszFacename) const {
  return ::GetTextFace(m_hAttribDC, nCount, lpszFacename);
}

int CDC::GetTextFace(CString& rString) const {
  const int nRet = ::GetTextFace(m_hAttribDC, LF_FACESIZE, rString.GetBuffer(LF_FACESIZE));
  rString.ReleaseBuffer();
  return nRet;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
  return ::GetTextMetrics(m_hAttribDC, lpMetrics);
}

BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const {
  return ::GetTextMetrics(m_hDC, lpMetrics);
}

int CDC::SetTextJustification(int nBreakExtra, int nBreakCount) {
  return ::SetTextJustification(m_hDC, nBreakExtra, nBreakCount);
}

int CDC::GetTextCharacterExtra() const { return ::GetTextCharacterExtra(m_hAttribDC); }

int CDC::SetTextCharacterExtra(int nCharExtra) {
  int nRet = 0;
  if (m_hDC != m_hAttribDC && m_hDC != NULL)
    nRet = ::SetTextCharacterExtra(m_hDC, nCharExtra);
  if (m_hAttribDC != NULL)
    nRet = ::SetTextCharacterExtra(m_hAttribDC, nCharExtra);
  return nRet;
}

BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const {
  return ::GetCharWidth(m_hAttribDC, nFirstChar, nLastChar, lpBuffer);
}

// Frames, 3-D rectangles and solid fills -----------------------------------

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  // The context's own colour brush: no brush to create, and the background
  // colour is left alone. (An opaque ExtTextOut would also do, but is off
  // by one pixel in mirrored contexts on some systems.)
  const COLORREF clrOld = ::SetDCBrushColor(m_hDC, clr);
  ::FillRect(m_hDC, lpRect, (HBRUSH)::GetStockObject(DC_BRUSH));
  ::SetDCBrushColor(m_hDC, clrOld);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
  const RECT rect = {x, y, x + cx, y + cy};
  FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
             lpRect->bottom - lpRect->top, clrTopLeft, clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft,
                     COLORREF clrBottomRight) {
  // The corners top-right and bottom-left belong to the bottom-right edges.
  FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
  FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
  FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
  FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) {
  return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags);
}

BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState) {
  return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
}

// Implementation -----------------------------------------------------------

CBrush* PASCAL CDC::GetHalftoneBrush() {
  // One brush per process, made on first use and kept for the process's life.
  static CBrush* s_pBrush = [] {
    static const WORD kPattern[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA,
                                     0x5555, 0xAAAA, 0x5555, 0xAAAA};
    CBrush* pBrush = new CBrush;
    HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 1, kPattern);
    if (hBitmap != NULL) {
      pBrush->Attach(::CreatePatternBrush(hBitmap));
      ::DeleteObject(hBitmap);
    }
    return pBrush;
  }();
  return s_pBrush;
}
