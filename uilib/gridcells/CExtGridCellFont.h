#pragma once
// CExtGridCellFont: one logical font and an optional text colour, shown as
// "<face>; <size> pt" and chosen in the font dialog its ellipsis opens.
// The text is not edited; the value as a variant is an OLE font.

#include "uilib/grid/CExtGridCellEx.h"

class CExtGridCellFont : public CExtGridCellEx {
  DECLARE_SERIAL(CExtGridCellFont)

 public:
  explicit CExtGridCellFont(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellFont() override;

  // Replaces the font (its face cut to 31 characters and terminated) and
  // answers the previous one.
  LOGFONTA SetLogFont(const LOGFONTA& lf);
  const LOGFONTA& GetLogFont() const { return m_lf; }

  // Overrideables
  // "<face>; <points> pt"; the string is left as it was for an empty face.
  virtual void FormatFont(CString& strText, const LOGFONTA& lf) const;

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  void GetText(CString& strCopy) const override;
  void GetVariant(VARIANT& varCopy) const override;
  InplaceEditOptions_t& QueryInplaceEditOptions(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                                LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                                INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                                InplaceEditOptions_t& options) override;
  bool InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 const RECT& rcCellExtra, const RECT& rcCell,
                                 const RECT& rcInplaceControl) override;
  void OnButtonPressed(CExtGridWnd& wndGrid, INT nButtonType, const RECT& rcCellExtra, const RECT& rcCell,
                       LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                       INT nRowType) override;

  LOGFONTA m_lf;
  COLORREF m_clrText;  // -1: the cell offers no colour
};
