#include "uilib/grid/CExtGridCellEx.h"

#include "uilib/foundation/CExtBitmap.h"

IMPLEMENT_SERIAL(CExtGridCellEx, CExtGridCell, VERSIONABLE_SCHEMA | 1)

namespace {

enum : BYTE { CURSOR_IS_ICON = 0x1, CURSOR_HAS_COLOR = 0x2, CURSOR_HAS_MASK = 0x4 };

}  // namespace

CExtGridCellEx::CExtGridCellEx(CExtGridDataProvider* pDataProvider)
    : CExtGCF<CExtGCC<CExtGridCell>>(pDataProvider), m_hCursor(NULL) {}

CExtGridCellEx::~CExtGridCellEx() { SetCellCursor(NULL); }

void CExtGridCellEx::SetCellCursor(HCURSOR hCursor) {
  if (m_hCursor == hCursor) return;
  if (m_hCursor != NULL) ::DestroyCursor(m_hCursor);
  m_hCursor = hCursor;
}

HCURSOR CExtGridCellEx::CopyCursorHandle(HCURSOR hCursor) {
  if (hCursor == NULL) return NULL;
  ICONINFO ii;
  if (!::GetIconInfo(hCursor, &ii)) return NULL;
  HCURSOR hCopy = (HCURSOR)::CreateIconIndirect(&ii);
  if (ii.hbmColor != NULL) ::DeleteObject(ii.hbmColor);
  if (ii.hbmMask != NULL) ::DeleteObject(ii.hbmMask);
  return hCopy;
}

void CExtGridCellEx::Assign(const CExtGridCell& other) {
  CExtGCF<CExtGCC<CExtGridCell>>::Assign(other);
  if (&other == this) return;
  SetCellCursor(NULL);
  const CExtGridCellEx* pOther =
      other.IsKindOf(RUNTIME_CLASS(CExtGridCellEx)) ? static_cast<const CExtGridCellEx*>(&other) : NULL;
  if (pOther != NULL && pOther->m_hCursor != NULL) m_hCursor = CopyCursorHandle(pOther->m_hCursor);
}

CExtGridCell* CExtGridCellEx::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

bool CExtGridCellEx::OnSetCursor(CExtGridWnd&, const CExtGridHitTestInfo&) {
  if (m_hCursor == NULL) return false;
  ::SetCursor(m_hCursor);
  return true;
}

void CExtGridCellEx::Serialize(CArchive& ar) {
  CExtGCF<CExtGCC<CExtGridCell>>::Serialize(ar);
  if (ar.IsStoring()) {
    ICONINFO ii;
    if (m_hCursor == NULL || !::GetIconInfo(m_hCursor, &ii)) {
      ar << (BYTE)0;
      return;
    }
    // The bitmaps GetIconInfo made are ours to delete, also when storing fails.
    struct Bitmaps {
      ICONINFO& ii;
      ~Bitmaps() {
        if (ii.hbmColor != NULL) ::DeleteObject(ii.hbmColor);
        if (ii.hbmMask != NULL) ::DeleteObject(ii.hbmMask);
      }
    } bitmaps{ii};
    CExtBitmap bmpColor, bmpMask;
    BYTE flags = (BYTE)(ii.fIcon ? CURSOR_IS_ICON : 0);
    if (ii.hbmColor != NULL && bmpColor.AssignFromBitmapHandle(ii.hbmColor)) flags |= CURSOR_HAS_COLOR;
    if (ii.hbmMask != NULL && bmpMask.AssignFromBitmapHandle(ii.hbmMask)) flags |= CURSOR_HAS_MASK;
    ar << (BYTE)1 << flags << (DWORD)ii.xHotspot << (DWORD)ii.yHotspot;
    if ((flags & CURSOR_HAS_COLOR) != 0) bmpColor.Serialize(ar);
    if ((flags & CURSOR_HAS_MASK) != 0) bmpMask.Serialize(ar);
    return;
  }
  SetCellCursor(NULL);
  BYTE present = 0;
  ar >> present;
  if (present == 0) return;
  BYTE flags = 0;
  DWORD x = 0, y = 0;
  ar >> flags >> x >> y;
  CExtBitmap bmpColor, bmpMask;
  if ((flags & CURSOR_HAS_COLOR) != 0) bmpColor.Serialize(ar);
  if ((flags & CURSOR_HAS_MASK) != 0) bmpMask.Serialize(ar);
  ICONINFO ii;
  ii.fIcon = (flags & CURSOR_IS_ICON) != 0;
  ii.xHotspot = x;
  ii.yHotspot = y;
  ii.hbmColor = bmpColor.IsEmpty() ? NULL : bmpColor.CreateDeviceBitmap();
  ii.hbmMask = bmpMask.IsEmpty() ? NULL : bmpMask.CreateDeviceBitmap();
  // A cursor needs its mask: without one the image does not make a cursor.
  if (ii.hbmMask != NULL) m_hCursor = (HCURSOR)::CreateIconIndirect(&ii);
  if (ii.hbmColor != NULL) ::DeleteObject(ii.hbmColor);
  if (ii.hbmMask != NULL) ::DeleteObject(ii.hbmMask);
}
