#pragma once
// Combo box cells: a text cell with a drop-down button and a list of items
// it owns.
//   CExtGridCellComboBox          free mode: the text is edited as in any
//                                 text cell and the list offers values;
//                                 enumeration mode: the text is always one
//                                 item's (or empty), and keys, the wheel and
//                                 double clicks in the editor step through
//                                 the items, typing searches them
//   CExtGridCellDropListComboBox  no editor; a click on the cell opens the
//                                 list
// The list is the grid's drop-down popup; the cell fills, measures and
// draws its rows and takes the choice. Items may show images of the cell's
// own image list (a duplicate of the one given), in the list and, for the
// current item, in the cell's icon area.

#include "uilib/gridcells/CExtGridCellString.h"

#include <vector>

class CExtCmdIcon;
class CExtGridInplaceEdit;
class CImageList;

class CExtGridCellComboBox : public CExtGridCellString {
  DECLARE_SERIAL(CExtGridCellComboBox)

 public:
  enum : BYTE { COMBO_ENUMERATION = 0x01 };

  // One list item. An image index outside the image list means no image.
  class ITEM_INFO {
   public:
    explicit ITEM_INFO(LPCSTR sText = NULL, DWORD dwUserValue = 0);
    virtual ~ITEM_INFO();

    CString m_strText;
    DWORD m_dwUserValue;     // the list box's item data
    INT m_nImageList;        // in the list, not selected
    INT m_nImageCell;        // in the cell, while current
    INT m_nImageSelected;    // in the list, selected
    INT m_nIndent;           // in steps of GetIndentStep pixels
    INT m_nCheck;            // check-list cells: above 0 is checked
  };

  explicit CExtGridCellComboBox(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellComboBox() override;

  // Attributes
  bool IsEnumMode() const { return (m_nComboFlags & COMBO_ENUMERATION) != 0; }
  void SetEnumMode(bool bOn);
  INT GetCount() const { return INT(m_arrItems.size()); }
  // Null for an index outside the list.
  ITEM_INFO* GetItemInfo(INT nIndex) const;
  // The current item's index, -1 when none is current.
  INT GetCurSel() const { return FindItemIndex(m_pCurrItem); }
  CImageList* GetImageList() const { return m_pImageList; }

  // Operations
  // Appends when nPos is outside 0..count; answers the position used.
  INT InsertString(LPCSTR sText, DWORD dwUserValue = 0, INT nPos = -1);
  void ResetContent();
  INT FindItemIndex(const ITEM_INFO* pItem) const;
  LPCSTR GetItemString(INT nIndex) const;
  DWORD GetItemLParam(INT nIndex) const;
  INT GetItemCheck(INT nIndex) const;
  void SetAllChecks(INT nCheck);
  // -1 makes no item current; another index outside the list answers false.
  // bApplyText: the cell's text becomes the item's (empty for none).
  bool SetCurSel(INT nIndex, bool bApplyText);
  // Both walk the items once, cyclically, from the one after nStartAfter
  // (the first for -1 or the last index); -1 when nothing matches, the list
  // is empty or nStartAfter is neither -1 nor an index.
  INT FindStringExact(LPCSTR sText, INT nStartAfter = -1) const;
  // An item whose text contains sText.
  INT FindString(LPCSTR sText, INT nStartAfter = -1, bool bCaseSensitive = false) const;
  // Keeps a duplicate of the list; null or an empty wrapper removes the
  // cell's list.
  void SetImageList(CImageList* pImageList);
  // Increment (bPrevious) or Decrement, then the editor shows the current
  // item's text, all of it selected with bSelectAll.
  void SelectAdjacentItem(HWND hWndInplaceControl, bool bPrevious, bool bSelectAll);

  // Overrideables
  // A font the caller deletes after use, or null for the painter's.
  virtual HFONT GetItemFont(INT nIndex);
  // Empties the three icons, then fills each whose index the item has from
  // the image list. nIndex must be valid.
  virtual void GetItemIcons(INT nIndex, CExtCmdIcon& iconList, CExtCmdIcon& iconListSelected,
                            CExtCmdIcon& iconCell);
  virtual INT GetItemIndent(INT nIndex);
  virtual INT GetIndentStep();

  // CExtGridCell overrides
  // Four pixels beside a list row's text instead of the base two: with the
  // list's border the text would start one or two pixels from the edge.
  CSize QueryListItemMargins(TrackCellStateInfo_t& _tcsi, INT nItemNo) override;
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  void SetText(LPCSTR str, bool bAllowChangeDataType = false) override;
  HRESULT ParseText(LPCSTR sText) const override;
  bool PaintIcon(CExtCmdIcon* pIcon, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                 const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                 DWORD dwHelperPaintFlags) const override;
  CSize GetIconSize() override;
  bool QueryButtonInfo(INT nButtonType, bool* pbEnabled = NULL, bool* pbPressed = NULL, bool* pbStayPressed = NULL,
                       UINT* pnTimerElapseValue = NULL) const override;
  bool CanIncrement() override;
  bool CanDecrement() override;
  // The previous item (the last after the first or with none current).
  bool Increment() override;
  // The next item (the first after the last or with none current).
  bool Decrement() override;
  bool InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 const RECT& rcCellExtra, const RECT& rcCell,
                                 const RECT& rcInplaceControl) override;
  void ApplyInplaceText(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                        LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                        const RECT& rcCell, LPCSTR sTextNew, bool bSave) override;
  CSize CalcDropDownSize(TrackCellStateInfo_t& _tcsi, CExtPopupListBoxMenuWnd* pPopup) override;
  bool InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) override;
  bool DrawDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                        LPDRAWITEMSTRUCT pDIS) override;
  bool MeasureDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                           LPMEASUREITEMSTRUCT pMIS) override;
  bool OnDropDownSelEndOK(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) override;

  // The image list's archive block, read whole into memory before the
  // platform's reader sees it: the header, then each bitmap's declared
  // length, are read piece by piece, so a damaged block raises the archive
  // exception when the archive ends instead of reaching the reader.
  static HIMAGELIST LoadImageListBlock(CArchive& ar);

 protected:
  // The text's size drawn single-line in the item's font.
  CSize MeasureItemText(CDC& dc, INT nIndex, LPCSTR sText);
  void DeleteItems();
  // F4 on a cell with an enabled drop-down button: ends the edit, saved,
  // and presses the button. False for every other message.
  bool OpenListByF4(const MSG& msg, CExtGridInplaceEdit& wndEdit, CExtGridWnd& wndGrid);
  // One list row: the background (down to the list's bottom for the last
  // row), the indent, with nCheck 0 or more a check box of sizeBox in that
  // state, the item's image, the text, the selection and focus rectangle.
  bool DrawListItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi, LPDRAWITEMSTRUCT pDIS,
                    INT nCheck, CSize sizeBox);

  BYTE m_nComboFlags;
  CImageList* m_pImageList;
  ITEM_INFO* m_pCurrItem;
  std::vector<ITEM_INFO*> m_arrItems;
};

class CExtGridCellDropListComboBox : public CExtGridCellComboBox {
  DECLARE_SERIAL(CExtGridCellDropListComboBox)

 public:
  explicit CExtGridCellDropListComboBox(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellDropListComboBox() override;

  // CExtGridCell overrides
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  // A left press or double click without Shift or Ctrl presses the
  // drop-down button: the list opens when it is released over the cell.
  bool OnClick(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, UINT nMouseButton, UINT nClickCount,
               UINT nKeyFlags) override;
};
