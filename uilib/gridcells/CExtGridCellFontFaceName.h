#pragma once
// CExtGridCellFontFaceName: a combo box cell listing the installed font
// faces (no vertical "@" faces, each face once). Each list item is drawn in
// its own face after a glyph for the font technology (outline or printer);
// the cell shows the sample "abcdefgh" in the chosen face.

#include "uilib/gridcells/CExtGridCellComboBox.h"

class CExtGridCellFontFaceName : public CExtGridCellComboBox {
  DECLARE_SERIAL(CExtGridCellFontFaceName)

 public:
  explicit CExtGridCellFontFaceName(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellFontFaceName() override;

  // An item's user value packs the enumerated font's character set, output
  // precision and pitch and family.
  static DWORD PackFontInfo(const LOGFONTA& lf);

  // Overrideables
  virtual void EnumerateFontFaces(BYTE nCharSet);
  // 1: go on with the enumeration.
  virtual int OnEnumFontFace(const LOGFONTA& lf, const TEXTMETRICA* pTM, DWORD dwFontType);
  // The printer glyph for printer fonts, else the outline glyph; null when
  // the glyph could not be made.
  virtual CExtCmdIcon* GetFontTypeGlyph(INT nIndex);

  // CExtGridCellComboBox and CExtGridCell overrides
  HFONT GetItemFont(INT nIndex) override;
  CSize GetIconSize() override;
  CSize QueryListItemMargins(TrackCellStateInfo_t& _tcsi, INT nItemNo) override;
  bool PaintIcon(CExtCmdIcon* pIcon, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                 const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                 DWORD dwHelperPaintFlags) const override;
  bool DrawDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                        LPDRAWITEMSTRUCT pDIS) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
};
