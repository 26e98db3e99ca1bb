#pragma once
// CExtGridCellProgress: a text cell that paints a progress bar in its text
// area: themed chunks through the visual style's "PROGRESS" class when both
// bar colours are the default and themes are usable, else a classic bar (a
// 3-D frame and a solid or gradient fill). An optional text (the cell's
// text, the percentage, the position, or the text with either) is drawn in
// the text colour and again, over the bar only, in the over-bar colour. The
// cell has no editor; the step is only kept.
//
// Colours of -1 mean: the grid's highlight colour for the bar, the cell's
// text colour for the texts.

#include "uilib/gridcells/CExtGridCellString.h"

class CExtGridCellProgress : public CExtGridCellString {
  DECLARE_SERIAL(CExtGridCellProgress)

 public:
  enum : BYTE { PROGRESS_VERTICAL = 0x01, PROGRESS_REVERSED = 0x02 };
  enum : BYTE { PROGRESS_TEXT_IN_BAR = 0x01 };
  enum e_text_mode_t : INT {
    TEXT_NONE = 0,
    TEXT_CELL = 1,
    TEXT_PERCENT = 2,
    TEXT_POSITION = 3,
    TEXT_CELL_AND_PERCENT = 4,
    TEXT_CELL_AND_POSITION = 5,
  };

  explicit CExtGridCellProgress(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellProgress() override;

  BYTE m_nOrientationFlags;
  INT m_nMin;
  INT m_nMax;
  INT m_nPos;
  INT m_nStep;
  COLORREF m_clrBar1;
  COLORREF m_clrBar2;
  COLORREF m_clrText;
  COLORREF m_clrTextOverBar;
  bool m_bGradientAcross;
  BYTE m_nTextInBarFlags;
  INT m_nTextMode;

  // |(pos - min) / (max - min)|, 0 when the range is empty.
  double GetFillRatio() const;
  // The bar's part of rc for the fill ratio and the orientation.
  CRect CalcBarRect(const RECT& rc) const;
  // The text the mode composes from sSource, leading blanks removed.
  CString ComposeText(LPCSTR sSource) const;

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  HWND CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                           INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                           const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo) override;
  void PaintText(const RECT& rcCellText, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                 const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                 DWORD dwHelperPaintFlags) const override;

 protected:
  void ResetProgress();
  // Chunks through the visual style; false when the classic bar must be
  // drawn instead.
  bool PaintThemedBar(const CExtGridWnd& wndGrid, CDC& dc, const CRect& rc, const CRect& rcBar) const;
  void PaintClassicBar(const CExtGridWnd& wndGrid, CDC& dc, CRect rcBar) const;
};
