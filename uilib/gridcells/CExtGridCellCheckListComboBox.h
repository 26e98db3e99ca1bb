#pragma once
// CExtGridCellCheckListComboBox: a combo box cell whose list is a multiple
// choice. Every row shows a check box; a click toggles the row's check and
// keeps the list open. The cell's text is the checked items' texts joined
// by the locale's list separator (";" when the locale has none) and one
// space; a text given to the cell checks the items it names.
//
// Copies keep the checks (as archives do); the current item's image is not
// shown in the cell, and the cell does not step.

#include "uilib/gridcells/CExtGridCellComboBox.h"

class CExtGridCellCheckListComboBox : public CExtGridCellComboBox {
  DECLARE_SERIAL(CExtGridCellCheckListComboBox)

 public:
  explicit CExtGridCellCheckListComboBox(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellCheckListComboBox() override;

  // Overrideables
  virtual void GetListSeparator(CString& strSeparator) const;
  // The larger of the painter's unchecked and checked glyph sizes; pDC null:
  // the screen's.
  virtual CSize MeasureCheckBox(CDC* pDC, CExtGridWnd& wndGrid);

  // CExtGridCell overrides
  void GetText(CString& strCopy) const override;
  // Clears every check, then checks each item named by a piece of the text
  // cut at the separators (blanks trimmed); unknown pieces are ignored.
  void SetText(LPCSTR str, bool bAllowChangeDataType = false) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  bool PaintIcon(CExtCmdIcon* pIcon, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                 const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                 DWORD dwHelperPaintFlags) const override;
  CSize GetIconSize() override;
  bool CanIncrement() override;
  bool CanDecrement() override;
  bool Increment() override;
  bool Decrement() override;
  bool InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 const RECT& rcCellExtra, const RECT& rcCell,
                                 const RECT& rcInplaceControl) override;
  CSize CalcDropDownSize(TrackCellStateInfo_t& _tcsi, CExtPopupListBoxMenuWnd* pPopup) override;
  bool InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) override;
  bool DrawDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                        LPDRAWITEMSTRUCT pDIS) override;
  bool MeasureDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                           LPMEASUREITEMSTRUCT pMIS) override;
  // Toggles the clicked row's check; the list stays open.
  bool OnDropDownItemClick(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi, INT nItemNo) override;
  // Tells the grid the cell changed.
  bool OnDropDownListClose(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) override;
};
