#pragma once
// CExtGridCellBool: a yes/no value shown as one of two texts ("True" and
// "False" unless set otherwise), kept in the checked style bit. It edits
// through a drop-down list of the two texts and a read-only editor in which
// Up and Down choose, the wheel and a double click toggle (at once: Esc
// undoes nothing), F4 opens the list and Enter or Esc end.

#include "uilib/grid/CExtGridCellEx.h"

class CExtGridCellBool : public CExtGridCellEx {
  DECLARE_SERIAL(CExtGridCellBool)

 public:
  explicit CExtGridCellBool(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellBool() override;

  // Overrideables
  virtual bool GetValue() const;
  // Returns the previous value.
  virtual bool SetValue(bool bValue);
  virtual CString GetValueText(bool bValue) const;
  virtual void SetValueText(bool bValue, LPCSTR sText);

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override;
  void GetText(CString& strCopy) const override;
  void SetText(LPCSTR str, bool bAllowChangeDataType = false) override;
  void GetVariant(VARIANT& varCopy) const override;
  HRESULT ParseText(LPCSTR sText) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  bool CanIncrement() override;
  bool CanDecrement() override;
  bool Increment() override;
  bool Decrement() override;
  HWND CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                           INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                           const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo) override;
  InplaceEditOptions_t& QueryInplaceEditOptions(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                                LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                                INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                                InplaceEditOptions_t& options) override;
  bool InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcInplaceControl) override;
  CSize CalcDropDownSize(TrackCellStateInfo_t& _tcsi, CExtPopupListBoxMenuWnd* pPopup) override;
  bool InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) override;
  bool OnDropDownSelEndOK(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) override;

 protected:
  CString m_strTextTrue;
  CString m_strTextFalse;
};
