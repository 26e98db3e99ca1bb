#pragma once
// Up-down cells: variant cells with up-down buttons, stepped also by Up,
// Down and the wheel while the editor is open (the value is stepped and
// the editor shows it, replacing what was typed).
//   CExtGridCellUpDown           any value the variant cell steps
//   CExtGridCellUpDownRectPart   an integer for one side of a rectangle,
//                                shown with that side's icon
//   CExtGridCellUpDownColorPart  an integer 0-255 for one colour channel,
//                                shown with a swatch of the channel's
//                                colour and chosen also from a list of
//                                levels

#include "uilib/gridcells/CExtGridCellVariant.h"

#include <vector>

class CExtGridCellUpDown : public CExtGridCellVariant {
  DECLARE_SERIAL(CExtGridCellUpDown)

 public:
  explicit CExtGridCellUpDown(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellUpDown() override;

  // Steps the value (bUp: Increment) when the bounds allow; a change tells
  // the editor's grid and repaints the editor's band of rows. The editor
  // then shows the cell's text, all selected with bSelectAll.
  void StepInplaceValue(HWND hWndInplaceControl, bool bUp, bool bSelectAll);

  // CExtGridCell overrides
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  bool InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 const RECT& rcCellExtra, const RECT& rcCell,
                                 const RECT& rcInplaceControl) override;

 protected:
  // The 32-bit value (0 when the value has none).
  LONG IntValue() const;
};

class CExtGridCellUpDownRectPart : public CExtGridCellUpDown {
  DECLARE_SERIAL(CExtGridCellUpDownRectPart)

 public:
  enum e_side_t : INT { SIDE_NONE = 0, SIDE_LEFT = 1, SIDE_TOP = 2, SIDE_RIGHT = 3, SIDE_BOTTOM = 4 };

  explicit CExtGridCellUpDownRectPart(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellUpDownRectPart() override;

  INT m_nSide;

  // CExtGridCell overrides
  CExtCmdIcon* GetIcon() override;
  void Assign(const CExtGridCell& other) override;
  void Serialize(CArchive& ar) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
};

class CExtGridCellUpDownColorPart : public CExtGridCellUpDown {
  DECLARE_SERIAL(CExtGridCellUpDownColorPart)

 public:
  enum e_channel_t : INT { CHANNEL_NONE = 0, CHANNEL_RED = 1, CHANNEL_GREEN = 2, CHANNEL_BLUE = 3 };

  explicit CExtGridCellUpDownColorPart(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellUpDownColorPart() override;

  INT m_nChannel;
  INT m_nSwatchWidth;
  INT m_nSwatchHeight;

  // The colour of a level in this cell's channel (black for none).
  COLORREF LevelColor(INT nLevel) const;

  // Overrideables
  // The levels of the list: 0, 32, ... 224, 255.
  virtual void GetValueList(std::vector<INT>& arrValues) const;

  // CExtGridCell overrides
  CSize GetIconSize() override;
  bool PaintIcon(CExtCmdIcon* pIcon, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                 const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                 DWORD dwHelperPaintFlags) const override;
  bool CanIncrement() override;
  bool CanDecrement() override;
  // The variant cell's check, then a level of 0 to 255.
  HRESULT ParseText(LPCSTR sText) const override;
  CSize CalcDropDownSize(TrackCellStateInfo_t& _tcsi, CExtPopupListBoxMenuWnd* pPopup) override;
  bool InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) override;
  bool DrawDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                        LPDRAWITEMSTRUCT pDIS) override;
  bool MeasureDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                           LPMEASUREITEMSTRUCT pMIS) override;
  void Assign(const CExtGridCell& other) override;
  void Serialize(CArchive& ar) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
};
