#pragma once
// Check cells on the text cell: the state lives in the style bits the grid
// paints and hit-tests (0x10000 check box, 0x20000 radio, both together the
// indeterminate box, 0x80000 checked).
//   CExtGridCellCheckBox     a check mark beside the text; clicks on the
//                            mark and Space (Enter with style 0x80000000)
//                            cycle two or three states; in text mode the
//                            state is also the text, "True" or "False"
//   CExtGridCellRadioButton  a radio mark; a click on it or Space toggles
//                            it (groups are the grid's to keep)
// Read-only cells keep their state.

#include "uilib/gridcells/CExtGridCellString.h"

class CExtGridCellCheckBox : public CExtGridCellString {
  DECLARE_SERIAL(CExtGridCellCheckBox)

 public:
  enum : BYTE { CHECKBOX_THREE_STATE = 0x01, CHECKBOX_TEXT_MODE = 0x02 };
  // Enter toggles like Space.
  enum : DWORD { STYLE_ENTER_TOGGLES = 0x80000000 };

  explicit CExtGridCellCheckBox(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellCheckBox() override;

  bool IsThreeState() const { return (m_nCheckBoxFlags & CHECKBOX_THREE_STATE) != 0; }
  void SetThreeState(bool bOn);
  bool IsTextMode() const { return (m_nCheckBoxFlags & CHECKBOX_TEXT_MODE) != 0; }
  void SetTextMode(bool bOn);

  // 0 unchecked, 1 checked, 2 indeterminate.
  INT GetCheckState() const;
  // Returns the previous state; 2 only for three-state cells, nothing for
  // read-only ones.
  INT ApplyCheckState(INT nCheck);

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override;
  void GetText(CString& strCopy) const override;
  void SetText(LPCSTR str, bool bAllowChangeDataType = false) override;
  HRESULT ParseText(LPCSTR sText) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  InplaceEditOptions_t& QueryInplaceEditOptions(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                                LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                                INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                                InplaceEditOptions_t& options) override;
  bool OnClick(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, UINT nMouseButton, UINT nClickCount,
               UINT nKeyFlags) override;
  bool OnKey(CExtGridWnd& wndGrid, bool bKeyDownEvent, UINT nChar, UINT nRepCnt, UINT nFlags) override;

 protected:
  // The next state of a click or Space, applied at the cell's place.
  void ToggleAt(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell);

  BYTE m_nCheckBoxFlags;
};

class CExtGridCellRadioButton : public CExtGridCellString {
  DECLARE_SERIAL(CExtGridCellRadioButton)

 public:
  explicit CExtGridCellRadioButton(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellRadioButton() override;

  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
};
