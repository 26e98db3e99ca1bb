#pragma once
// Picture cells show an image in the text area instead of text: at its
// natural size (placed by the alignment style), tiled or stretched.
//   CExtGridCellPictureBase  the drawing mode and all behaviour; reaches the
//                            image through OwnsBitmap and GetBitmap
//   CExtGridCellPicture      owns its image: copied with the cell, archived
//   CExtGridCellPictureRef   points to an image someone else keeps alive

#include "uilib/foundation/CExtBitmap.h"
#include "uilib/grid/CExtGridCellEx.h"

class CExtGridCellPictureBase : public CExtGridCellEx {
  DECLARE_SERIAL(CExtGridCellPictureBase)

 public:
  enum : INT { MODE_NATURAL = 0, MODE_TILED = 1, MODE_STRETCHED = 2 };

  explicit CExtGridCellPictureBase(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellPictureBase() override;

  INT m_nDrawMode;

  // Overrideables
  virtual bool OwnsBitmap() const;
  virtual CExtBitmap* GetBitmap() const;

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  void PaintText(const RECT& rcCellText, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                 const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                 DWORD dwHelperPaintFlags) const override;
  CSize MeasureTextSize(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                        LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                        const RECT& rcVisibleRange, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const override;
  CSize MeasureContentSize(CSize& sizeContent, const CExtGridWnd* pWndGrid, CDC& dc) const override;
  HWND CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                           INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                           const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo) override;

 protected:
  // The image when there is one and it is not empty.
  CExtBitmap* GetShownBitmap() const;
};

class CExtGridCellPicture : public CExtGridCellPictureBase {
  DECLARE_SERIAL(CExtGridCellPicture)

 public:
  explicit CExtGridCellPicture(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellPicture() override;

  bool OwnsBitmap() const override;
  CExtBitmap* GetBitmap() const override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;

 protected:
  mutable CExtBitmap m_bitmap;
};

class CExtGridCellPictureRef : public CExtGridCellPictureBase {
  DECLARE_SERIAL(CExtGridCellPictureRef)

 public:
  explicit CExtGridCellPictureRef(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellPictureRef() override;

  CExtBitmap* GetBitmap() const override;
  virtual void SetBitmap(CExtBitmap* pBitmap);
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;

 protected:
  CExtBitmap* m_pBitmap;
};
