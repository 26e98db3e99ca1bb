#pragma once
// CImageList: the owning wrapper of a common-controls image list
// (m_hImageList). A list made by Create or attached is destroyed with the
// object; FromHandle gives a temporary wrapper released at idle.
//
// Read/Write store the list in an archive in the common controls' own
// stream form, so that it reads back wherever that form is understood.

#include "classlib/CObject.h"
#include "classlib/CRect.h"

class CArchive;
class CBitmap;
class CDC;

class CImageList : public CObject {
  DECLARE_DYNCREATE(CImageList)

 public:
// Attributes
  HIMAGELIST m_hImageList;

  operator HIMAGELIST() const { return m_hImageList; }
  // NULL for a NULL object (see CGdiObject::GetSafeHandle).
  HIMAGELIST GetSafeHandle() const {
    const CImageList* volatile pThis = this;
    return pThis == NULL ? NULL : pThis->m_hImageList;
  }

  static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);
  static void PASCAL DeleteTempMap();
  BOOL Attach(HIMAGELIST hImageList);
  HIMAGELIST Detach();

  int GetImageCount() const;
  BOOL SetImageCount(UINT uNewCount);
  COLORREF SetBkColor(COLORREF cr);
  COLORREF GetBkColor() const;
  BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
  // The size of one image; FALSE for an empty wrapper.
  BOOL GetIconSize(int* pcx, int* pcy) const;

// Construction
  CImageList();
  virtual ~CImageList();

  // nFlags: ILC_COLOR* (ILC_COLOR32 for per-pixel alpha) with ILC_MASK.
  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  // From a bitmap resource of the resource module, cx wide per image;
  // crMask is the transparent colour (CLR_NONE: none).
  BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
  BOOL Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask);
  // A copy of another list.
  BOOL Create(CImageList* pImageList);
  BOOL DeleteImageList();

// Operations
  // The index of the first image added, -1 on failure.
  int Add(CBitmap* pbmImage, CBitmap* pbmMask);
  int Add(CBitmap* pbmImage, COLORREF crMask);
  int Add(HICON hIcon);
  BOOL Remove(int nImage);
  BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
  int Replace(int nImage, HICON hIcon);
  // A new icon the caller destroys, NULL on failure.
  HICON ExtractIcon(int nImage);
  BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
  BOOL DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg,
              UINT nStyle);
  BOOL SetOverlayImage(int nImage, int nOverlay);
  BOOL Copy(int iDst, int iSrc, UINT uFlags = ILCF_MOVE);

  // The list from an archive; FALSE (and no list) when the data is not an
  // image list or the archive ends early.
  BOOL Read(CArchive* pArchive);
  BOOL Write(CArchive* pArchive);

 private:
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;
  friend struct CImageListHandleTraits;
  bool m_bTemporary;
};
