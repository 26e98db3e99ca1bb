// CImageList: ownership, the handle map, image operations and archiving.
#include "classlib/CImageList.h"

#include <objidl.h>

#include "classlib/CArchive.h"
#include "classlib/CDC.h"
#include "classlib/CException.h"
#include "classlib/CGdiObject.h"
#include "classlib/AfxThreadHandleMap.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

struct CImageListHandleTraits {
  static CImageList* NewTemporary(HIMAGELIST h) {
    CImageList* p = new CImageList;
    p->m_hImageList = h;
    p->m_bTemporary = true;
    return p;
  }
  static void DeleteTemporary(CImageList* p) {
    p->m_hImageList = NULL;
    delete p;
  }
};

namespace {

typedef CHandleMap<CImageList, HIMAGELIST, CImageListHandleTraits> CImageListHandleMap;

// A stream over an archive for the common controls' image list reader and
// writer. It lives on the caller's stack for one call, so reference counts
// are not used for its lifetime. Archive exceptions never leave a COM
// method: they become a read or write fault, which makes the image list
// call fail.
class CArchiveStream : public IStream {
 public:
  explicit CArchiveStream(CArchive* pArchive) : m_pArchive(pArchive) {}
  virtual ~CArchiveStream() {}

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (ppv == NULL)
      return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IStream || iid == IID_ISequentialStream) {
      *ppv = static_cast<IStream*>(this);
      return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  // ISequentialStream
  STDMETHODIMP Read(void* pv, ULONG cb, ULONG* pcbRead) override {
    if (pcbRead != NULL)
      *pcbRead = 0;
    if (pv == NULL)
      return STG_E_INVALIDPOINTER;
    try {
      const UINT nRead = m_pArchive->Read(pv, cb);
      if (pcbRead != NULL)
        *pcbRead = nRead;
      m_nPosition += nRead;
      return nRead == cb ? S_OK : S_FALSE;
    } catch (CException* e) {
      e->Delete();
    } catch (...) {
    }
    return STG_E_READFAULT;
  }
  STDMETHODIMP Write(const void* pv, ULONG cb, ULONG* pcbWritten) override {
    if (pcbWritten != NULL)
      *pcbWritten = 0;
    if (pv == NULL)
      return STG_E_INVALIDPOINTER;
    try {
      m_pArchive->Write(pv, cb);
      if (pcbWritten != NULL)
        *pcbWritten = cb;
      m_nPosition += cb;
      return S_OK;
    } catch (CException* e) {
      e->Delete();
    } catch (...) {
    }
    return STG_E_WRITEFAULT;
  }

  // IStream: only asking for the current position is possible.
  STDMETHODIMP Seek(LARGE_INTEGER move, DWORD dwOrigin, ULARGE_INTEGER* pNewPos) override {
    if (dwOrigin != STREAM_SEEK_CUR || move.QuadPart != 0)
      return STG_E_INVALIDFUNCTION;
    if (pNewPos != NULL)
      pNewPos->QuadPart = m_nPosition;
    return S_OK;
  }
  STDMETHODIMP SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
  STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP Commit(DWORD) override { return S_OK; }
  STDMETHODIMP Revert() override { return E_NOTIMPL; }
  STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP Stat(STATSTG* pStat, DWORD) override {
    if (pStat == NULL)
      return STG_E_INVALIDPOINTER;
    ZeroMemory(pStat, sizeof(*pStat));
    pStat->type = STGTY_STREAM;
    return S_OK;
  }
  STDMETHODIMP Clone(IStream** ppStream) override {
    if (ppStream != NULL)
      *ppStream = NULL;
    return E_NOTIMPL;
  }

 private:
  CArchive* m_pArchive;
  ULONGLONG m_nPosition = 0;
};

}  // namespace

// Construction and handles -------------------------------------------------

CImageList::CImageList() : m_hImageList(NULL), m_bTemporary(false) {}

CImageList::~CImageList() {
  if (!m_bTemporary)
    DeleteImageList();
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList) {
  CImageListHandleMap* pMap = AfxThreadHandleMap<CImageListHandleMap>();
  return pMap != NULL ? pMap->FromHandle(hImageList) : NULL;
}

void PASCAL CImageList::DeleteTempMap() {
  if (CImageListHandleMap* pMap = AfxThreadHandleMap<CImageListHandleMap>())
    pMap->DeleteTemp();
}

BOOL CImageList::Attach(HIMAGELIST hImageList) {
  ASSERT(m_hImageList == NULL && !m_bTemporary);
  if (hImageList == NULL || m_bTemporary)
    return FALSE;
  m_hImageList = hImageList;
  if (CImageListHandleMap* pMap = AfxThreadHandleMap<CImageListHandleMap>())
    pMap->SetPermanent(hImageList, this);
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST hImageList = m_hImageList;
  if (!m_bTemporary && hImageList != NULL) {
    CImageListHandleMap* pMap = AfxThreadHandleMap<CImageListHandleMap>();
    if (pMap != NULL && pMap->LookupPermanent(hImageList) == this)
      pMap->RemoveHandle(hImageList);
  }
  m_hImageList = NULL;
  return hImageList;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
  return Attach(::ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
  return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask) {
  return Attach(::ImageList_LoadImage(AfxGetResourceHandle(), lpszBitmapID, cx, nGrow, crMask,
                                      IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

BOOL CImageList::Create(CImageList* pImageList) {
  if (pImageList == NULL || pImageList->m_hImageList == NULL)
    return FALSE;
  return Attach(::ImageList_Duplicate(pImageList->m_hImageList));
}

BOOL CImageList::DeleteImageList() {
  // A temporary wrapper borrows the list: it never destroys it.
  if (m_hImageList == NULL || m_bTemporary)
    return FALSE;
  return ::ImageList_Destroy(Detach());
}

// Attributes ---------------------------------------------------------------

int CImageList::GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }

BOOL CImageList::SetImageCount(UINT uNewCount) {
  return ::ImageList_SetImageCount(m_hImageList, uNewCount);
}

COLORREF CImageList::SetBkColor(COLORREF cr) { return ::ImageList_SetBkColor(m_hImageList, cr); }

COLORREF CImageList::GetBkColor() const { return ::ImageList_GetBkColor(m_hImageList); }

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const {
  return ::ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}

BOOL CImageList::GetIconSize(int* pcx, int* pcy) const {
  if (m_hImageList == NULL)
    return FALSE;
  return ::ImageList_GetIconSize(m_hImageList, pcx, pcy);
}

// Operations ---------------------------------------------------------------

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
  if (pbmImage == NULL)
    return -1;
  return ::ImageList_Add(m_hImageList, (HBITMAP)pbmImage->GetSafeHandle(),
                         pbmMask != NULL ? (HBITMAP)pbmMask->GetSafeHandle() : NULL);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
  if (pbmImage == NULL)
    return -1;
  return ::ImageList_AddMasked(m_hImageList, (HBITMAP)pbmImage->GetSafeHandle(), crMask);
}

int CImageList::Add(HICON hIcon) { return ::ImageList_AddIcon(m_hImageList, hIcon); }

BOOL CImageList::Remove(int nImage) { return ::ImageList_Remove(m_hImageList, nImage); }

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask) {
  if (pbmImage == NULL)
    return FALSE;
  return ::ImageList_Replace(m_hImageList, nImage, (HBITMAP)pbmImage->GetSafeHandle(),
                             pbmMask != NULL ? (HBITMAP)pbmMask->GetSafeHandle() : NULL);
}

int CImageList::Replace(int nImage, HICON hIcon) {
  return ::ImageList_ReplaceIcon(m_hImageList, nImage, hIcon);
}

HICON CImageList::ExtractIcon(int nImage) {
  if (m_hImageList == NULL || nImage < 0 || nImage >= GetImageCount())
    return NULL;
  return ::ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
  if (pDC == NULL)
    return FALSE;
  return ::ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg,
                        UINT nStyle) {
  if (pDC == NULL)
    return FALSE;
  return ::ImageList_DrawEx(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, sz.cx, sz.cy,
                            clrBk, clrFg, nStyle);
}

BOOL CImageList::SetOverlayImage(int nImage, int nOverlay) {
  return ::ImageList_SetOverlayImage(m_hImageList, nImage, nOverlay);
}

BOOL CImageList::Copy(int iDst, int iSrc, UINT uFlags) {
  return ::ImageList_Copy(m_hImageList, iDst, m_hImageList, iSrc, uFlags);
}

// Archiving ----------------------------------------------------------------

BOOL CImageList::Read(CArchive* pArchive) {
  if (pArchive == NULL || !pArchive->IsLoading())
    return FALSE;
  DeleteImageList();
  CArchiveStream stream(pArchive);
  return Attach(::ImageList_Read(&stream));
}

BOOL CImageList::Write(CArchive* pArchive) {
  if (pArchive == NULL || !pArchive->IsStoring() || m_hImageList == NULL)
    return FALSE;
  CArchiveStream stream(pArchive);
  return ::ImageList_Write(m_hImageList, &stream);
}
