// Dock markers and the docking preview: the marker objects of both looks,
// the marker sets a painter builds for the docking engine, the hover
// decoration of the second look, the tint of the first look's images and the
// translucent pixels of the preview that shows where a bar would land.

#include "uilib/painters/CExtPaintManager.h"

#include "resources/ResourceIds.h"
#include "uilib/docking/CExtDynDockMarkerWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <memory>


const COLORREF CExtPaintManager::DockMarkerBase::g_clrKey = RGB(0, 255, 0);

namespace {

enum : INT {
  kTypeTop = 0,
  kTypeBottom = 1,
  kTypeLeft = 2,
  kTypeRight = 3,
  kTypeCompass = 4,
  kTypeFrameArrows = 5,
  kTypeCompassArrows = 6,
  kTypeCompassCentre = 7,
  kTypeCentre = 8,
  kTypeEmpty = -1,
};

// The second look and the outline look differ in drag style.
enum : INT { kDragStyleOutline = 1, kDragStyleBeta1 = 2, kDragStyleBeta2 = 3 };

// Margins round a floating bar's rectangle in the marker styles.
const INT kDraggingFrameMargin = 5;

// The compass square is the background plus this much each way.
const INT kCompassPadding = 12;

const CExtPaintManager::DockMarkerBase::ImageIds kFirstLookImages = {
    IDB_EXT_DOCKMARKER_TOP,     IDB_EXT_DOCKMARKER_BOTTOM, IDB_EXT_DOCKMARKER_LEFT,
    IDB_EXT_DOCKMARKER_RIGHT,   IDB_EXT_DOCKMARKER_COMPASS, 0, 0, 0,
    IDB_EXT_DOCKMARKER_CENTER};
const CExtPaintManager::DockMarkerBase::ImageIds kSecondLookImages = {
    IDB_EXT_DOCKMARKER2_TOP,   IDB_EXT_DOCKMARKER2_BOTTOM, IDB_EXT_DOCKMARKER2_LEFT,
    IDB_EXT_DOCKMARKER2_RIGHT, IDB_EXT_DOCKMARKER2_COMPASS, 0, 0, 0,
    IDB_EXT_DOCKMARKER2_CENTER};

bool IsSingleImageType(INT nType) {
  return (nType >= kTypeTop && nType <= kTypeCompass) || nType == kTypeCentre;
}

CExtPaintManager::DockMarkerBase* NewMarkerOfInstalledLook() {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  return pPM != NULL ? pPM->CreateDockMarker() : NULL;
}

// A region of the non-key pixels; null when the image has none.
HRGN KeyRegion(const CExtBitmap& bmp, COLORREF clrKey) {
  HRGN hRgn = bmp.CreateColorKeyRegion(clrKey, 0);
  RECT rcBox;
  if (hRgn != NULL && ::GetRgnBox(hRgn, &rcBox) == NULLREGION) {
    ::DeleteObject(hRgn);
    hRgn = NULL;
  }
  return hRgn;
}

// A region of its own for a marker (its window takes it); null for none.
HRGN CopyRegion(HRGN hRgn) {
  if (hRgn == NULL) return NULL;
  HRGN hCopy = ::CreateRectRgn(0, 0, 0, 0);
  if (hCopy != NULL && ::CombineRgn(hCopy, hRgn, NULL, RGN_COPY) == ERROR) {
    ::DeleteObject(hCopy);
    hCopy = NULL;
  }
  return hCopy;
}

typedef CExtPaintManager::DockMarkerImageCache ImageCache;

// The cache entry LoadFromResources fills from what the marker's own
// LoadFromBitmaps makes (a LoadFromBitmaps of another class leaves it
// unfilled, and nothing is kept). UI thread only.
struct Capture {
  const CExtPaintManager::DockMarkerBase* pFor;
  ImageCache::Entry* pEntry;
  bool bFilled;
};
Capture* g_pCapture = NULL;

struct CaptureScope {
  Capture capture;
  Capture* pOuter;
  CaptureScope(const CExtPaintManager::DockMarkerBase* pFor, ImageCache::Entry* pEntry)
      : pOuter(g_pCapture) {
    capture.pFor = pFor;
    capture.pEntry = pEntry;
    capture.bFilled = false;
    g_pCapture = &capture;
  }
  ~CaptureScope() { g_pCapture = pOuter; }
};

// The plate image of the resource and its region, from the installed
// painter's cache (built into it on first use); NULL when the plate cannot
// be loaded.
const ImageCache::Entry* PlateEntry(UINT nPlateID) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  if (pPM == NULL) return NULL;
  ImageCache& cache = pPM->GetDockMarkerImageCache();
  const ImageCache::Key key = ImageCache::MakeKey(pPM, ImageCache::kPlate, CExtPaintManager::DockMarkerBase::g_clrKey,
                                                  nPlateID, nPlateID, RT_BITMAP, RT_BITMAP, NULL, NULL);
  if (const ImageCache::Entry* pEntry = cache.Find(key)) return pEntry;
  std::unique_ptr<ImageCache::Entry> pEntry(new ImageCache::Entry);
  pEntry->key = key;
  if (!pEntry->bmpNormal.LoadBmpResource(MAKEINTRESOURCE(nPlateID))) return NULL;
  if (HRGN hRgn = KeyRegion(pEntry->bmpNormal, CExtPaintManager::DockMarkerBase::g_clrKey))
    pEntry->rgn.Attach(hRgn);
  cache.Add(pEntry.get());
  return pEntry.release();
}

}  // namespace

// DockMarkerImageCache -----------------------------------------------------------------

CExtPaintManager::DockMarkerImageCache::DockMarkerImageCache() : m_nBuilds(0) {}

CExtPaintManager::DockMarkerImageCache::~DockMarkerImageCache() { Empty(); }

bool CExtPaintManager::DockMarkerImageCache::Key::operator==(const Key& other) const {
  return nNormalID == other.nNormalID && nHoverID == other.nHoverID &&
         nNormalResType == other.nNormalResType && nHoverResType == other.nHoverResType &&
         hNormalModule == other.hNormalModule && hHoverModule == other.hHoverModule &&
         clrKey == other.clrKey && nType == other.nType && nDragStyle == other.nDragStyle &&
         nBitsPerPixel == other.nBitsPerPixel && nColorScheme == other.nColorScheme;
}

CExtPaintManager::DockMarkerImageCache::Key CExtPaintManager::DockMarkerImageCache::MakeKey(
    CExtPaintManager* pPM, INT nType, COLORREF clrKey, UINT nNormalID, UINT nHoverID,
    LPCTSTR lpszNormalResType, LPCTSTR lpszHoverResType, HINSTANCE hNormalModule,
    HINSTANCE hHoverModule) {
  Key key;
  key.nNormalID = nNormalID;
  key.nHoverID = nHoverID;
  key.nNormalResType = reinterpret_cast<UINT_PTR>(lpszNormalResType);
  key.nHoverResType = reinterpret_cast<UINT_PTR>(lpszHoverResType);
  key.hNormalModule = hNormalModule;
  key.hHoverModule = hHoverModule;
  key.clrKey = clrKey;
  key.nType = nType;
  // A plate is never tinted.
  const bool bTinted = nType != kPlate && pPM != NULL;
  key.nDragStyle = bTinted ? pPM->m_nDragStyle : 0;
  key.nBitsPerPixel = bTinted ? GetScreenBitsPerPixel() : 0;
  key.nColorScheme = bTinted ? pPM->GetVisualStyleColorScheme() : 0;
  return key;
}

bool CExtPaintManager::DockMarkerImageCache::IsCacheable(LPCTSTR lpszNormalResType,
                                                         LPCTSTR lpszHoverResType) {
  return IS_INTRESOURCE(lpszNormalResType) && IS_INTRESOURCE(lpszHoverResType);
}

const CExtPaintManager::DockMarkerImageCache::Entry*
CExtPaintManager::DockMarkerImageCache::Find(const Key& key) const {
  for (INT_PTR i = 0; i < m_arrEntries.GetSize(); ++i)
    if (m_arrEntries[i]->key == key) return m_arrEntries[i];
  return NULL;
}

void CExtPaintManager::DockMarkerImageCache::Add(Entry* pEntry) {
  m_arrEntries.Add(pEntry);
  ++m_nBuilds;
}

void CExtPaintManager::DockMarkerImageCache::Empty() {
  for (INT_PTR i = 0; i < m_arrEntries.GetSize(); ++i) delete m_arrEntries[i];
  m_arrEntries.RemoveAll();
}

INT_PTR CExtPaintManager::DockMarkerImageCache::GetSize() const { return m_arrEntries.GetSize(); }

LONG CExtPaintManager::DockMarkerImageCache::GetBuildCount() const { return m_nBuilds; }

CExtPaintManager::DockMarkerImageCache& CExtPaintManager::GetDockMarkerImageCache() {
  if (m_pDockMarkerImageCache == NULL) m_pDockMarkerImageCache = new DockMarkerImageCache;
  return *m_pDockMarkerImageCache;
}

// DockMarkerBase ---------------------------------------------------------------------

CExtPaintManager::DockMarkerBase::DockMarkerBase(INT nType, const RECT& rc)
    : m_nType(kTypeEmpty),
      m_nPlateOffsetX(0),
      m_nPlateOffsetY(0),
      m_nWidth(0),
      m_nHeight(0),
      m_rcPosition(0, 0, 0, 0),
      m_nFlags(0) {
  if (nType != kTypeEmpty) Create(false, nType, rc);
}

CExtPaintManager::DockMarkerBase::~DockMarkerBase() { Reset(); }

void CExtPaintManager::DockMarkerBase::DeleteChildren() {
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) delete m_arrChildren[i];
  m_arrChildren.RemoveAll();
}

void CExtPaintManager::DockMarkerBase::DetachAll() {
  m_bmpNormal.Empty();
  m_bmpHover.Empty();
  m_rgn.Detach();
}

bool CExtPaintManager::DockMarkerBase::IsEmpty() const { return m_nType == kTypeEmpty; }

void CExtPaintManager::DockMarkerBase::Reset() {
  m_bmpNormal.Empty();
  m_bmpHover.Empty();
  m_rgn.DeleteObject();
  m_nType = kTypeEmpty;
  m_nWidth = m_nHeight = 0;
  m_rcPosition.SetRectEmpty();
  DeleteChildren();
}

bool CExtPaintManager::DockMarkerBase::LoadFromResources(
    const RECT& rcPosition, INT nType, COLORREF clrKey, UINT nNormalID, UINT nHoverID,
    LPCTSTR lpszNormalResType, LPCTSTR lpszHoverResType, HINSTANCE hNormalModule,
    HINSTANCE hHoverModule) {
  if (nHoverID == 0) {
    nHoverID = nNormalID;
    lpszHoverResType = lpszNormalResType;
    hHoverModule = hNormalModule;
  }
  // The images, tinted, and their region are kept by the installed painter,
  // whose tint they carry: a drag builds a dozen sets of the same markers.
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  const bool bCacheable =
      pPM != NULL && DockMarkerImageCache::IsCacheable(lpszNormalResType, lpszHoverResType);
  DockMarkerImageCache::Key key = {};
  if (bCacheable) {
    key = DockMarkerImageCache::MakeKey(pPM, nType, clrKey, nNormalID, nHoverID,
                                        lpszNormalResType, lpszHoverResType, hNormalModule,
                                        hHoverModule);
    // Copies of what LoadFromBitmaps made for these images: it is not run again
    // (deliberately: a second tint of the same images is the same tint).
    if (const DockMarkerImageCache::Entry* pEntry = pPM->GetDockMarkerImageCache().Find(key))
      return LoadFromCacheEntry(rcPosition, nType, *pEntry);
  }
  CExtBitmap bmpNormal, bmpHover;
  if (!bmpNormal.LoadBmpResource(MAKEINTRESOURCE(nNormalID), lpszNormalResType, hNormalModule) ||
      !bmpHover.LoadBmpResource(MAKEINTRESOURCE(nHoverID), lpszHoverResType, hHoverModule))
    return false;
  if (!bCacheable) return LoadFromBitmaps(rcPosition, nType, clrKey, bmpNormal, bmpHover);
  std::unique_ptr<DockMarkerImageCache::Entry> pEntry(new DockMarkerImageCache::Entry);
  pEntry->key = key;
  CaptureScope scope(this, pEntry.get());
  if (!LoadFromBitmaps(rcPosition, nType, clrKey, bmpNormal, bmpHover)) return false;
  if (scope.capture.bFilled) {
    pPM->GetDockMarkerImageCache().Add(pEntry.get());
    pEntry.release();
  }
  return true;
}

bool CExtPaintManager::DockMarkerBase::LoadFromCacheEntry(
    const RECT& rcPosition, INT nType, const DockMarkerImageCache::Entry& entry) {
  HRGN hRgn = CopyRegion(static_cast<HRGN>(entry.rgn.GetSafeHandle()));
  if (hRgn == NULL) return false;
  if (!m_bmpNormal.AssignFrom(entry.bmpNormal) || !m_bmpHover.AssignFrom(entry.bmpHover)) {
    ::DeleteObject(hRgn);
    m_bmpNormal.Empty();
    m_bmpHover.Empty();
    return false;
  }
  const CSize size = entry.bmpNormal.GetSize();
  m_nWidth = size.cx;
  m_nHeight = size.cy;
  m_rgn.DeleteObject();
  m_rgn.Attach(hRgn);
  m_nType = nType;
  Place(nType, rcPosition, NULL);
  return true;
}

bool CExtPaintManager::DockMarkerBase::LoadFromBitmaps(const RECT& rcPosition, INT nType,
                                                       COLORREF clrKey,
                                                       const CExtBitmap& bmpNormal,
                                                       const CExtBitmap& bmpHover) {
  if (bmpNormal.IsEmpty() || bmpNormal.GetSize() != bmpHover.GetSize()) return false;
  HRGN hRgn = KeyRegion(bmpNormal, clrKey);
  if (hRgn == NULL) return false;
  if (!m_bmpNormal.AssignFrom(bmpNormal) || !m_bmpHover.AssignFrom(bmpHover)) {
    ::DeleteObject(hRgn);
    m_bmpNormal.Empty();
    m_bmpHover.Empty();
    return false;
  }
  const CSize size = bmpNormal.GetSize();
  m_nWidth = size.cx;
  m_nHeight = size.cy;
  m_rgn.DeleteObject();
  m_rgn.Attach(hRgn);
  m_nType = nType;
  // The image's own region, before a plate may take its place.
  Capture* pCapture = g_pCapture != NULL && g_pCapture->pFor == this ? g_pCapture : NULL;
  if (pCapture != NULL) {
    if (HRGN hCopy = CopyRegion(hRgn)) pCapture->pEntry->rgn.Attach(hCopy);
  }
  Place(nType, rcPosition, NULL);
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  if (pPM != NULL) pPM->AdjustBitmapColors(nType, m_bmpNormal, clrKey, m_bmpHover, clrKey);
  if (pCapture != NULL)
    pCapture->bFilled = pCapture->pEntry->rgn.GetSafeHandle() != NULL &&
                        pCapture->pEntry->bmpNormal.AssignFrom(m_bmpNormal) &&
                        pCapture->pEntry->bmpHover.AssignFrom(m_bmpHover);
  return true;
}

bool CExtPaintManager::DockMarkerBase::Create(bool bCompassPart, INT nType, const RECT& rc) {
  return CreateFromImages(bCompassPart, nType, rc, kFirstLookImages);
}

bool CExtPaintManager::DockMarkerBase::CreateFromImages(bool bCompassPart, INT nType,
                                                        const RECT& rc, const ImageIds& ids) {
  Reset();
  if (IsSingleImageType(nType))
    return LoadFromResources(rc, nType, g_clrKey, ids[nType], 0, RT_BITMAP, RT_BITMAP, NULL,
                             NULL);
  switch (nType) {
    case kTypeEmpty:
      return true;
    case kTypeFrameArrows: {
      // The four arrows, in the order top, bottom, left, right.
      DockMarkerBase* arrArrows[4] = {NULL, NULL, NULL, NULL};
      bool bAll = true;
      for (INT k = 0; k < 4 && bAll; ++k) {
        arrArrows[k] = NewMarkerOfInstalledLook();
        if (arrArrows[k] == NULL) {
          bAll = false;
          break;
        }
        if (!bCompassPart) arrArrows[k]->m_nFlags |= FLAG_FRAME_MARKER;
        bAll = arrArrows[k]->Create(bCompassPart, k, rc);
      }
      if (!bAll) {
        for (DockMarkerBase* pArrow : arrArrows) delete pArrow;
        return false;
      }
      for (DockMarkerBase* pArrow : arrArrows) m_arrChildren.Add(pArrow);
      m_nType = kTypeFrameArrows;
      return true;
    }
    case kTypeCompassArrows: {
      if (!Create(true, kTypeFrameArrows, rc)) return false;
      DockMarkerBase* pCompass = NewMarkerOfInstalledLook();
      if (pCompass == NULL || !pCompass->Create(true, kTypeCompass, rc)) {
        delete pCompass;
        Reset();
        return false;
      }
      // The arrows sit round the background, in a square a little larger
      // than it, centred on the target.
      const CRect rcTarget(rc);
      const INT cxSquare = pCompass->m_nWidth + kCompassPadding;
      const INT cySquare = pCompass->m_nHeight + kCompassPadding;
      const INT x = rcTarget.left + (rcTarget.Width() - cxSquare) / 2;
      const INT y = rcTarget.top + (rcTarget.Height() - cySquare) / 2;
      const CRect rcSquare(x, y, x + cxSquare, y + cySquare);
      for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) {
        DockMarkerBase* pArrow = m_arrChildren[i];
        pArrow->m_nFlags &= ~FLAG_FRAME_MARKER;
        pArrow->Place(pArrow->m_nType, rcSquare, pCompass);
      }
      m_arrChildren.InsertAt(0, pCompass);
      m_nType = kTypeCompassArrows;
      return true;
    }
    case kTypeCompassCentre: {
      if (!Create(true, kTypeCompassArrows, rc)) return false;
      DockMarkerBase* pCentre = NewMarkerOfInstalledLook();
      if (pCentre == NULL || !pCentre->Create(true, kTypeCentre, rc)) {
        delete pCentre;
        Reset();
        return false;
      }
      m_arrChildren.Add(pCentre);
      m_nType = kTypeCompassCentre;
      return true;
    }
    default:
      return false;
  }
}

bool CExtPaintManager::DockMarkerBase::CreateWindows(CWnd* pWnd,
                                                     CExtDockMarkerWndArray& arrMarkerWnds) {
  bool bAll = true;
  if (!m_bmpNormal.IsEmpty()) {
    // On a plate the window's shape is the plate's, so nothing cuts the
    // arrow's own key-coloured corners away: they are made clear, and the
    // plate shows through them. The images cached for the painter, which
    // the compass's arms share, keep their key.
    if (!m_bmpPlate.IsEmpty())
      for (CExtBitmap* pImage : {&m_bmpNormal, &m_bmpHover}) {
        if (pImage->IsEmpty() || !pImage->Make32BitsPerPixel()) continue;
        const CSize sizeImage = pImage->GetSize();
        pImage->SetAlphaInRect(CRect(0, 0, sizeImage.cx, sizeImage.cy), 255, g_clrKey);
      }
    CExtDynDockMarkerWnd* pMarkerWnd = CExtDynDockMarkerWnd::Make(
        pWnd != NULL ? pWnd->GetSafeHwnd() : NULL, m_nType, m_bmpHover, m_bmpNormal,
        (HRGN)m_rgn.GetSafeHandle(), m_rcPosition.left, m_rcPosition.top, m_rcPosition.right,
        m_rcPosition.bottom, m_bmpPlate.IsEmpty() ? NULL : &m_bmpPlate, m_nPlateOffsetX, m_nPlateOffsetY,
        (m_nFlags & FLAG_FRAME_MARKER) != 0);
    // The window took the region (and deleted it when it could not be made).
    DetachAll();
    Reset();
    if (pMarkerWnd->GetSafeHwnd() != NULL) {
      arrMarkerWnds.Add(pMarkerWnd);
    } else {
      delete pMarkerWnd;
      bAll = false;
    }
  }
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) {
    if (!m_arrChildren[i]->CreateWindows(pWnd, arrMarkerWnds)) bAll = false;
  }
  return bAll;
}

void CExtPaintManager::DockMarkerBase::PlaceInRect(INT nType, const RECT& rc) {
  const CRect rcIn(rc);
  m_rcPosition = rcIn;
  const INT w = m_nWidth, h = m_nHeight;
  INT x = rcIn.left, y = rcIn.top;
  switch (nType) {
    case kTypeTop:
      x += (rcIn.Width() - w) / 2;
      break;
    case kTypeBottom:
      x += (rcIn.Width() - w) / 2;
      y = rcIn.bottom - h;
      break;
    case kTypeLeft:
      y += (rcIn.Height() - h) / 2;
      break;
    case kTypeRight:
      x = rcIn.right - w;
      y += (rcIn.Height() - h) / 2;
      break;
    case kTypeCompass:
    case kTypeCentre:
      x += (rcIn.Width() - w) / 2;
      y += (rcIn.Height() - h) / 2;
      break;
    default:
      return;
  }
  m_rcPosition.SetRect(x, y, x + w, y + h);
}

void CExtPaintManager::DockMarkerBase::Place(INT nType, const RECT& rc,
                                             DockMarkerBase* /*pCentre*/) {
  PlaceInRect(nType, rc);
}

// DockMarkerBeta2 ---------------------------------------------------------------------

CExtPaintManager::DockMarkerBeta2::DockMarkerBeta2(INT nType, const RECT& rc) {
  if (nType != kTypeEmpty) Create(false, nType, rc);
}

CExtPaintManager::DockMarkerBeta2::~DockMarkerBeta2() {}

bool CExtPaintManager::DockMarkerBeta2::Create(bool bCompassPart, INT nType, const RECT& rc) {
  return CreateFromImages(bCompassPart, nType, rc, kSecondLookImages);
}

void CExtPaintManager::DockMarkerBeta2::Place(INT nType, const RECT& rc,
                                              DockMarkerBase* pCentre) {
  PlaceInRect(nType, rc);

  // A frame arrow sits on a plate, moved inwards by the dragging-frame margins.
  if ((m_nFlags & FLAG_FRAME_MARKER) != 0 && nType >= kTypeTop && nType <= kTypeRight) {
    static const UINT kPlates[4] = {IDB_EXT_DOCKMARKER2_PLATE_TOP,
                                    IDB_EXT_DOCKMARKER2_PLATE_BOTTOM,
                                    IDB_EXT_DOCKMARKER2_PLATE_LEFT,
                                    IDB_EXT_DOCKMARKER2_PLATE_RIGHT};
    // The plate and its region come from the painter's cache when the
    // plate is loaded here; a plate set beforehand makes its own region.
    const DockMarkerImageCache::Entry* pPlate = NULL;
    if (m_bmpPlate.IsEmpty()) {
      pPlate = PlateEntry(kPlates[nType]);
      if (pPlate != NULL && !m_bmpPlate.AssignFrom(pPlate->bmpNormal)) pPlate = NULL;
    }
    if (!m_bmpPlate.IsEmpty()) {
      const CSize sizePlate = m_bmpPlate.GetSize();
      const INT pw = sizePlate.cx, ph = sizePlate.cy, w = m_nWidth, h = m_nHeight;
      CRect rcMargins(0, 0, 0, 0);
      CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
      if (pPM != NULL) pPM->GetDraggingFrameMargins(rcMargins);
      CRect& rcPos = m_rcPosition;
      switch (nType) {
        case kTypeTop:
          rcPos.left -= (pw - w) / 2;
          rcPos.SetRect(rcPos.left, rcPos.top, rcPos.left + pw, rcPos.top + ph);
          m_nPlateOffsetX = (pw - w) / 2 + 1;
          m_nPlateOffsetY = 4;
          rcPos.OffsetRect(0, rcMargins.top);
          break;
        case kTypeBottom:
          rcPos.left -= (pw - w) / 2;
          rcPos.SetRect(rcPos.left, rcPos.bottom - ph, rcPos.left + pw, rcPos.bottom);
          m_nPlateOffsetX = (pw - w) / 2 + 1;
          m_nPlateOffsetY = 3;
          rcPos.OffsetRect(0, -rcMargins.bottom);
          break;
        case kTypeLeft:
          rcPos.top -= (ph - h) / 2;
          rcPos.SetRect(rcPos.left, rcPos.top, rcPos.left + pw, rcPos.top + ph);
          m_nPlateOffsetX = 4;
          m_nPlateOffsetY = (ph - h) / 2 + 1;
          rcPos.OffsetRect(rcMargins.left, 0);
          break;
        default:  // kTypeRight
          rcPos.top -= (ph - h) / 2;
          rcPos.SetRect(rcPos.right - pw, rcPos.top, rcPos.right, rcPos.top + ph);
          m_nPlateOffsetX = 3;
          m_nPlateOffsetY = (ph - h) / 2 + 1;
          rcPos.OffsetRect(-rcMargins.right, 0);
          break;
      }
      m_nWidth = pw;
      m_nHeight = ph;
      m_rgn.DeleteObject();
      HRGN hRgn = pPlate != NULL ? CopyRegion(static_cast<HRGN>(pPlate->rgn.GetSafeHandle()))
                                 : KeyRegion(m_bmpPlate, g_clrKey);
      if (hRgn != NULL) m_rgn.Attach(hRgn);
    }
  }

  // Inside the compass the arrows move onto the background's arms.
  INT dx = 0, dy = 0;
  if (pCentre != NULL) {
    switch (nType) {
      case kTypeTop: dx = 1; dy = 10; break;
      case kTypeBottom: dx = 1; dy = -8; break;
      case kTypeLeft: dx = 10; dy = 1; break;
      case kTypeRight: dx = -8; dy = 1; break;
      case kTypeCentre: dx = 1; dy = 1; break;
      default: break;
    }
  } else if (nType == kTypeCentre) {
    dx = dy = 1;
  }
  m_rcPosition.OffsetRect(dx, dy);
}

// Painter operations ------------------------------------------------------------------

CExtPaintManager::DockMarkerBase* CExtPaintManager::CreateDockMarker() {
  switch (m_nDragStyle) {
    case kDragStyleOutline:
      return new DockMarkerBase;
    case kDragStyleBeta1:
    case kDragStyleBeta2:
      return new DockMarkerBeta2;
    default:
      AfxThrowNotSupportedException();
  }
}

bool CExtPaintManager::GetDockMarkerSet(CWnd* pWnd, INT nMarkerType, CRect rc,
                                        CExtDockMarkerWndArray& arrMarkerWnds) {
  CExtDynDockMarkerWnd::DestroyMarkers(arrMarkerWnds, true);
  DockMarkerBase markers;
  if (!markers.Create(false, nMarkerType, rc)) return false;
  return markers.CreateWindows(pWnd, arrMarkerWnds);
}

void CExtPaintManager::DrawDockMarker(CDC& dc, CRect rc, INT nMarkerType, bool bHover,
                                      CObject* pHelperSrc, LPARAM /*lParam*/) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL || (m_nDragStyle != kDragStyleBeta1 && m_nDragStyle != kDragStyleBeta2) ||
      pHelperSrc == NULL || !pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtDynDockMarkerWnd)))
    return;
  CExtDynDockMarkerWnd* pMarkerWnd = static_cast<CExtDynDockMarkerWnd*>(pHelperSrc);
  const COLORREF clr = ::GetNearestColor(hDC, RGB(0, 96, 196));

  if (bHover && pMarkerWnd->m_bFrameMarker) {
    // Three edges of the plate; the side toward the frame's inside stays open.
    const bool bTop = nMarkerType != kTypeBottom;
    const bool bBottom = nMarkerType != kTypeTop;
    const bool bLeft = nMarkerType != kTypeRight;
    const bool bRight = nMarkerType != kTypeLeft;
    if (nMarkerType < kTypeTop || nMarkerType > kTypeRight) return;
    if (bTop) dc.FillSolidRect(rc.left, rc.top, rc.Width(), 1, clr);
    if (bBottom) dc.FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clr);
    if (bLeft) dc.FillSolidRect(rc.left, rc.top, 1, rc.Height(), clr);
    if (bRight) dc.FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), clr);
    return;
  }
  if (nMarkerType != kTypeCompass) return;

  // The compass outlines the arm (or the centre) under the mouse.
  HWND hWndHot = pMarkerWnd->m_hWndHotChild;
  CWnd* pHot = hWndHot != NULL && ::IsWindow(hWndHot) ? CWnd::FromHandlePermanent(hWndHot) : NULL;
  if (pHot == NULL || !pHot->IsKindOf(RUNTIME_CLASS(CExtDynDockMarkerWnd))) return;
  struct Stroke {
    INT x, y, cx, cy;
  };
  static const Stroke kTop[] = {{29, 0, 29, 1}, {29, 0, 1, 23}, {57, 0, 1, 23}};
  static const Stroke kBottom[] = {{29, 87, 29, 1}, {29, 64, 1, 24}, {57, 64, 1, 24}};
  static const Stroke kLeft[] = {{0, 29, 23, 1}, {0, 57, 23, 1}, {0, 29, 1, 29}};
  static const Stroke kRight[] = {{64, 29, 24, 1}, {64, 57, 24, 1}, {87, 29, 1, 29}};
  const Stroke* pStrokes = NULL;
  switch (static_cast<CExtDynDockMarkerWnd*>(pHot)->m_nMarkerType) {
    case kTypeTop: pStrokes = kTop; break;
    case kTypeBottom: pStrokes = kBottom; break;
    case kTypeLeft: pStrokes = kLeft; break;
    case kTypeRight: pStrokes = kRight; break;
    case kTypeCentre: {
      CPen pen;
      if (!pen.CreatePen(PS_SOLID, 1, clr)) return;
      CExtDcSelectScope selectPen(hDC, pen.GetSafeHandle());  // after the pen
      static const POINT kCorners[4][2] = {
          {{23, 28}, {29, 22}}, {{58, 23}, {64, 29}}, {{58, 63}, {64, 57}}, {{23, 58}, {29, 64}}};
      for (const auto& line : kCorners) {
        ::MoveToEx(hDC, rc.left + line[0].x, rc.top + line[0].y, NULL);
        ::LineTo(hDC, rc.left + line[1].x, rc.top + line[1].y);
      }
      return;
    }
    default:
      return;
  }
  for (INT i = 0; i < 3; ++i)
    dc.FillSolidRect(rc.left + pStrokes[i].x, rc.top + pStrokes[i].y, pStrokes[i].cx, pStrokes[i].cy, clr);
}

void CExtPaintManager::GetDraggingFrameMargins(RECT& rcMargins) {
  const INT n = m_nDragStyle == kDragStyleBeta1 || m_nDragStyle == kDragStyleBeta2
                    ? kDraggingFrameMargin
                    : 0;
  ::SetRect(&rcMargins, n, n, n, n);
}

bool CExtPaintManager::IsDragStyleOutline(INT /*nMarkerType*/) {
  return m_nDragStyle == kDragStyleOutline;
}

bool CExtPaintManager::AdjustBitmapColors(INT nMarkerType, CExtBitmap& bmpNormal,
                                          COLORREF clrKeyNormal, CExtBitmap& bmpHover,
                                          COLORREF clrKeyHover) {
  if (!IsDragStyleOutline(nMarkerType)) return false;
  if (nMarkerType == kTypeCompass) return true;
  if (GetScreenBitsPerPixel() > 8) {
    bmpHover.AdjustHls(clrKeyHover, 0, 0, 0.35, 0);
  } else {
    bmpHover.AdjustHls(clrKeyHover, 0, 0, 0.3, -1.0);
    bmpNormal.AdjustHls(clrKeyNormal, 0, 0, -0.15, -1.0);
  }
  return true;
}

bool CExtPaintManagerOffice2003::AdjustBitmapColors(INT nMarkerType, CExtBitmap& bmpNormal,
                                                    COLORREF clrKeyNormal,
                                                    CExtBitmap& bmpHover,
                                                    COLORREF clrKeyHover) {
  if (!IsDragStyleOutline(nMarkerType)) return false;
  const INT nScheme = GetVisualStyleColorScheme();
  if (nScheme == 0 || GetScreenBitsPerPixel() <= 8)
    return CExtPaintManagerXP::AdjustBitmapColors(nMarkerType, bmpNormal, clrKeyNormal,
                                                  bmpHover, clrKeyHover);
  if (nMarkerType == kTypeCompass) return true;
  bmpHover.AdjustHls(clrKeyHover, 0, 0, 0.35, 0);
  switch (nScheme) {
    case 2:
      bmpNormal.AdjustHls(clrKeyNormal, 0, 0.6, 0, -0.45);
      bmpHover.AdjustHls(clrKeyHover, 0, 0.6, 0, -0.45);
      break;
    case 3:
      bmpNormal.AdjustHls(clrKeyNormal, 0, 0, 0, -0.85);
      bmpHover.AdjustHls(clrKeyHover, 0, 0, 0, -0.85);
      break;
    default:
      break;
  }
  return true;
}

// The docking preview -------------------------------------------------------------------

void CExtPaintManager::RenderDockPreviewPixels(DWORD* pPixels, INT nWidth, INT nHeight,
                                               bool bUseRects, bool bTabOnTop,
                                               const RECT& rcMain, const RECT& rcTab,
                                               COLORREF clrFill, COLORREF clrBorder,
                                               INT nBorderWidth) {
  if (pPixels == NULL || nWidth <= 0 || nHeight <= 0) return;
  const CRect rcM(rcMain), rcT(rcTab);
  const CRect rcE = bUseRects ? rcM : CRect(0, 0, nWidth, nHeight);
  const INT d = nBorderWidth;
  const bool bPalette = GetScreenBitsPerPixel() <= 8;
  const COLORREF clrCheck = ColorByIndex(COLOR_BTNSHADOW);
  if (!bPalette) {
    if (clrFill == COLORREF(-1)) clrFill = ::GetSysColor(COLOR_HIGHLIGHT);
    if (m_nDragStyle == kDragStyleBeta1 || m_nDragStyle == kDragStyleBeta2)
      clrFill = RGB(0, 64, 196);
    if (d > 0 && clrBorder == COLORREF(-1)) clrBorder = ::GetSysColor(COLOR_ACTIVEBORDER);
  }

  for (INT k = 0; k < nHeight; ++k) {
    const INT y = nHeight - 1 - k;  // bottom-up rows
    DWORD* pRow = pPixels + (size_t)k * (size_t)nWidth;
    for (INT x = 0; x < nWidth; ++x) {
      const POINT pt = {x, y};
      const bool bInTab = bUseRects && rcT.PtInRect(pt);
      if (bUseRects && !bInTab && !rcM.PtInRect(pt)) continue;
      DWORD& dwPixel = pRow[x];
      const DWORD dwHigh = dwPixel & 0xFF000000;
      if (bPalette) {
        // Half the pixels, on a checkerboard.
        if (((k % 2) == 1) == ((x % 2) == 0))
          dwPixel = dwHigh | (GetRValue(clrCheck) << 16) | (GetGValue(clrCheck) << 8) |
                    GetBValue(clrCheck);
        continue;
      }
      const bool bInE = rcE.PtInRect(pt);
      bool bBorder = false;
      if (d > 0) {
        const bool bTabBand = bInTab && ((bTabOnTop ? y <= rcT.top + d : y >= rcT.bottom - d) ||
                                         x < rcT.left + d || x >= rcT.right - d);
        const bool bFrameBand = bInE && ((bTabOnTop ? y > rcE.bottom - d : y < rcE.top + d) ||
                                         x < rcE.left + d || x >= rcE.right - d);
        // With a tab, the tab's columns stay open on the side toward it.
        const bool bTabSide = bInE && (bTabOnTop ? y <= rcE.top + d : y >= rcE.bottom - d) &&
                              (!bUseRects || x < rcT.left + d || x >= rcT.right - d);
        bBorder = bTabBand || bFrameBand || bTabSide;
      }
      const COLORREF clr = bBorder ? clrBorder : clrFill;
      const INT nOldR = (dwPixel >> 16) & 0xFF, nOldG = (dwPixel >> 8) & 0xFF,
                nOldB = dwPixel & 0xFF;
      const COLORREF clrMixed = RGB(nOldR + (GetRValue(clr) - nOldR) / 2,
                                    nOldG + (GetGValue(clr) - nOldG) / 2,
                                    nOldB + (GetBValue(clr) - nOldB) / 2);
      const COLORREF clrNew = CExtBitmap::AdjustColorHls(clrMixed, 0, 0.1, 0);
      dwPixel = dwHigh | (GetRValue(clrNew) << 16) | (GetGValue(clrNew) << 8) | GetBValue(clrNew);
    }
  }
}

void CExtPaintManagerOffice2003::RenderDockPreviewPixels(
    DWORD* pPixels, INT nWidth, INT nHeight, bool bUseRects, bool bTabOnTop,
    const RECT& rcMain, const RECT& rcTab, COLORREF clrFill, COLORREF clrBorder,
    INT nBorderWidth) {
  if (clrFill == COLORREF(-1) && GetScreenBitsPerPixel() > 8) {
    switch (GetVisualStyleColorScheme()) {
      case 1: clrFill = RGB(0, 0, 128); break;
      case 2: clrFill = RGB(170, 187, 131); break;
      case 3: clrFill = RGB(96, 96, 144); break;
      default: break;
    }
  }
  CExtPaintManagerXP::RenderDockPreviewPixels(pPixels, nWidth, nHeight, bUseRects, bTabOnTop,
                                              rcMain, rcTab, clrFill, clrBorder, nBorderWidth);
}
