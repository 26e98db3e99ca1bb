#include "uilib/gridcells/CExtGridCellPicture.h"

#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_SERIAL(CExtGridCellPictureBase, CExtGridCellEx, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtGridCellPicture, CExtGridCellPictureBase, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtGridCellPictureRef, CExtGridCellPictureBase, VERSIONABLE_SCHEMA | 1)

// The base --------------------------------------------------------------------------------------------

CExtGridCellPictureBase::CExtGridCellPictureBase(CExtGridDataProvider* pDataProvider)
    : CExtGridCellEx(pDataProvider), m_nDrawMode(MODE_NATURAL) {
  ModifyStyle(__EGCS_NO_INPLACE_CONTROL);
}

CExtGridCellPictureBase::~CExtGridCellPictureBase() {}

bool CExtGridCellPictureBase::OwnsBitmap() const { return false; }

CExtBitmap* CExtGridCellPictureBase::GetBitmap() const { return NULL; }

CExtBitmap* CExtGridCellPictureBase::GetShownBitmap() const {
  CExtBitmap* pBitmap = GetBitmap();
  return pBitmap != NULL && !pBitmap->IsEmpty() ? pBitmap : NULL;
}

HWND CExtGridCellPictureBase::CreateInplaceEditor(CExtGridWnd&, LONG, LONG, LONG, LONG, INT, INT, const RECT&,
                                                  const RECT&, const RECT&, LONG, LONG) {
  return NULL;
}

void CExtGridCellPictureBase::PaintText(const RECT& rcCellText, const CExtGridWnd&, CDC& dc, LONG, LONG, LONG,
                                        LONG, INT, INT, const RECT&, const RECT&, const RECT&, DWORD, DWORD) const {
  if (::IsRectEmpty(&rcCellText) || !dc.RectVisible(&rcCellText)) return;
  CExtBitmap* pBitmap = GetShownBitmap();
  if (pBitmap == NULL) return;
  const CRect rcText(rcCellText);
  const CSize size = pBitmap->GetSize();
  const HDC hDC = dc.GetSafeHdc();
  switch (m_nDrawMode) {
    case MODE_NATURAL: {
      CRect rcDst(rcText.TopLeft(), size);
      const DWORD dwStyle = GetStyle();
      const DWORD dwHorz = dwStyle & 0x03, dwVert = (dwStyle >> 4) & 0x03;
      if (dwHorz == 2) rcDst.OffsetRect(rcText.right - rcDst.right, 0);
      if (dwHorz == 3) rcDst.OffsetRect((rcText.Width() - size.cx) / 2, 0);
      if (dwVert == 2) rcDst.OffsetRect(0, rcText.bottom - rcDst.bottom);
      if (dwVert == 3) rcDst.OffsetRect(0, (rcText.Height() - size.cy) / 2);
      // Clipped to the text area with the whole image as source: a larger
      // image is drawn scaled into what shows.
      rcDst.IntersectRect(&rcDst, &rcText);
      if (rcDst.IsRectEmpty() || !dc.RectVisible(&rcDst)) return;
      const int nOldMode =
          ::SetStretchBltMode(hDC, g_PaintManager.m_bIsWinNT ? HALFTONE : COLORONCOLOR);
      pBitmap->AlphaDrawRect(hDC, rcDst, CRect(CPoint(0, 0), size), 0xFF);
      ::SetStretchBltMode(hDC, nOldMode);
      return;
    }
    case MODE_TILED:
    case MODE_STRETCHED:
      pBitmap->AlphaDrawNinePartTiledWhole(hDC, rcText, CRect(0, 0, 0, 0), m_nDrawMode == MODE_TILED ? 5 : 2, true,
                                           true, 0xFF);
      return;
    default:
      return;
  }
}

CSize CExtGridCellPictureBase::MeasureTextSize(const CExtGridWnd&, CDC&, LONG, LONG, LONG, LONG, INT, INT,
                                               const RECT&, const RECT&, const RECT&, DWORD, DWORD) const {
  CExtBitmap* pBitmap = GetBitmap();
  if (pBitmap == NULL || m_nDrawMode == MODE_STRETCHED) return CSize(0, 0);
  return pBitmap->GetSize();
}

CSize CExtGridCellPictureBase::MeasureContentSize(CSize& sizeContent, const CExtGridWnd*, CDC&) const {
  CExtBitmap* pBitmap = GetShownBitmap();
  sizeContent = pBitmap != NULL ? pBitmap->GetSize() + CSize(4, 4) : CSize(4, 4);
  return sizeContent;
}

int CExtGridCellPictureBase::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellPictureBase))) {
    const CExtBitmap* pMine = GetShownBitmap();
    const CExtBitmap* pOther = static_cast<const CExtGridCellPictureBase&>(other).GetShownBitmap();
    if (pMine != NULL && pOther == NULL) return 1;
    if (pMine == NULL && pOther != NULL) return -1;
    if (pMine != NULL && pOther != NULL) {
      const CSize a = pMine->GetSize(), b = pOther->GetSize();
      const LONGLONG da = LONGLONG(a.cx) * a.cx + LONGLONG(a.cy) * a.cy;
      const LONGLONG db = LONGLONG(b.cx) * b.cx + LONGLONG(b.cy) * b.cy;
      if (da != db) return da < db ? -1 : 1;
    }
  }
  return CExtGridCellEx::Compare(other, dwStyleMask, dwStyleExMask);
}

void CExtGridCellPictureBase::Assign(const CExtGridCell& other) { CExtGridCellEx::Assign(other); }

CExtGridCell* CExtGridCellPictureBase::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

void CExtGridCellPictureBase::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (ar.IsStoring()) {
    CExtBitmap* pBitmap = OwnsBitmap() ? GetShownBitmap() : NULL;
    ar << DWORD(m_nDrawMode) << DWORD(pBitmap != NULL ? 1 : 0);
    if (pBitmap != NULL) pBitmap->Serialize(ar);
    return;
  }
  // Everything is read before anything changes: a damaged archive leaves
  // the cell as it was. A referenced image is never touched: a stored image
  // read by a cell that does not own one is read and dropped.
  DWORD dwMode = 0, dwFollows = 0;
  ar >> dwMode >> dwFollows;
  CExtBitmap bmpRead;
  if ((dwFollows & 1) != 0) bmpRead.Serialize(ar);
  m_nDrawMode = INT(dwMode);
  CExtBitmap* pOwn = OwnsBitmap() ? GetBitmap() : NULL;
  if (pOwn == NULL) return;
  pOwn->Empty();
  if (!bmpRead.IsEmpty() && !pOwn->AssignFrom(bmpRead)) pOwn->Empty();
}

// The owning cell -------------------------------------------------------------------------------------

CExtGridCellPicture::CExtGridCellPicture(CExtGridDataProvider* pDataProvider)
    : CExtGridCellPictureBase(pDataProvider) {}

CExtGridCellPicture::~CExtGridCellPicture() { m_bitmap.Empty(); }

bool CExtGridCellPicture::OwnsBitmap() const { return true; }

CExtBitmap* CExtGridCellPicture::GetBitmap() const { return &m_bitmap; }

void CExtGridCellPicture::Assign(const CExtGridCell& other) {
  CExtGridCellPictureBase::Assign(other);
  if (&other == this) return;
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellPictureBase))) {
    const CExtGridCellPictureBase& o = static_cast<const CExtGridCellPictureBase&>(other);
    m_nDrawMode = o.m_nDrawMode;
    m_bitmap.Empty();
    const CExtBitmap* pBitmap = o.GetBitmap();
    if (pBitmap != NULL && !pBitmap->IsEmpty()) m_bitmap.AssignFrom(*pBitmap);
    return;
  }
  m_nDrawMode = MODE_NATURAL;
  m_bitmap.Empty();
}

CExtGridCell* CExtGridCellPicture::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

// The referencing cell --------------------------------------------------------------------------------

CExtGridCellPictureRef::CExtGridCellPictureRef(CExtGridDataProvider* pDataProvider)
    : CExtGridCellPictureBase(pDataProvider), m_pBitmap(NULL) {}

CExtGridCellPictureRef::~CExtGridCellPictureRef() { m_pBitmap = NULL; }

CExtBitmap* CExtGridCellPictureRef::GetBitmap() const { return m_pBitmap; }

void CExtGridCellPictureRef::SetBitmap(CExtBitmap* pBitmap) { m_pBitmap = pBitmap; }

void CExtGridCellPictureRef::Assign(const CExtGridCell& other) {
  CExtGridCellPictureBase::Assign(other);
  if (&other == this) return;
  // From another reference cell the reference and the mode come along, so
  // that a clone shows what its source shows (a copy that dropped both
  // showed nothing).
  if (const CExtGridCellPictureRef* pRef = dynamic_cast<const CExtGridCellPictureRef*>(&other)) {
    m_pBitmap = pRef->m_pBitmap;
    m_nDrawMode = pRef->m_nDrawMode;
  }
}

CExtGridCell* CExtGridCellPictureRef::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
