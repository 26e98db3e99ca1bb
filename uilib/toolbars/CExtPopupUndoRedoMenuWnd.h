#pragma once
// CExtPopupUndoRedoMenuWnd: the drop-down of an undo or redo button or menu
// item. It holds a CExtPopupUndoRedoListBox, a multiple-selection list of
// actions whose selection always runs from the first item to the item under
// the pointer (or the one the keys, the wheel or the scroll bar reach), and
// under the list an information line that counts the selected actions
// ("Undo %d Actions", or the text of the information callback).
//
// The list is filled, drawn and measured, and its selection events are
// answered, as those of CExtPopupListBoxMenuWnd: callbacks first, then the
// registered messages of CExtPopupInplaceListBox to the command receiver.
// Holding the left button and leaving the list above or below scrolls it
// (timers 2 and 3) and extends the selection; the release accepts.

#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

class CExtPopupUndoRedoMenuWnd;

class CExtPopupUndoRedoListBox : public CExtPopupInplaceListBox {
  DECLARE_DYNCREATE(CExtPopupUndoRedoListBox)

 public:
  // Auto-scroll bits: timer 2 (scrolling up) runs, timer 3 (down) runs.
  enum : BYTE { AUTO_SCROLL_UP = 0x01, AUTO_SCROLL_DOWN = 0x02 };
  enum : UINT_PTR { TIMER_SCROLL_UP = 2, TIMER_SCROLL_DOWN = 3 };
  // Tracking bits: the left button went down in the list.
  enum : BYTE { TRACKING_BUTTON_DOWN = 0x01 };

  CExtPopupUndoRedoListBox();
  ~CExtPopupUndoRedoListBox() override;

  BYTE m_nAutoScroll;
  INT m_nPeriodUp;
  INT m_nPeriodDown;
  BYTE m_nTracking;

  // Selects items 0 to nItem and nothing else, then tells of the change.
  void SelectUpTo(INT nItem);
  // The popup that holds the list, or null.
  CExtPopupUndoRedoMenuWnd* GetUndoRedoPopup() const;

// CExtPopupInplaceListBox overrides
  LRESULT OnSelChange() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void StopTimers();
  // Starts (nPeriod > 0) or stops one of the two scroll timers; a running
  // timer is started again only when its period changes.
  void RunTimer(BYTE nBit, INT nPeriod);
  // The last item whose whole rectangle is inside the client area (the top
  // item when none is).
  INT GetLastFullyVisible() const;
  void OnMouseMoveInList(CPoint point);
  void OnScrollTimer(UINT_PTR nTimer);
  // The list's scrolling by a scroll-bar message or a wheel record, with
  // the selection following the edge the list moved to.
  LRESULT ScrollAndFollow(bool bWheel, UINT message, WPARAM wParam, LPARAM lParam);
  // Navigation keys; false for the keys the base list handles.
  bool OnNavigationKey(UINT nChar);
};

class CExtPopupUndoRedoMenuWnd : public CExtPopupControlMenuWnd {
  DECLARE_DYNCREATE(CExtPopupUndoRedoMenuWnd)

 public:
  // The information line's text; true when the callback supplied it.
  typedef bool (*pCbFormatInfoText)(CString& sText, CExtPopupUndoRedoMenuWnd* pPopup,
                                    void* pCookie);

  CExtPopupUndoRedoMenuWnd(LPARAM lParamCookie = 0, DWORD dwListBoxStyles = 0x50200068);
  ~CExtPopupUndoRedoMenuWnd() override;

// Attributes (the creator fills them before tracking)
  LPARAM m_lParamCookie;
  DWORD m_dwListBoxStyles;
  pCbFormatInfoText m_pCbFormatInfoText;
  void* m_pFormatInfoCookie;
  CExtPopupInplaceListBox::pCbListBoxSelection m_pCbListBoxSelection;
  void* m_pSelectionCookie;
  CExtPopupInplaceListBox::pCbInitListBoxContent m_pCbInitListBoxContent;
  void* m_pInitListBoxCookie;
  CExtPopupInplaceListBox::pCbListBoxItemDraw m_pCbListBoxItemDraw;
  CExtPopupInplaceListBox::pCbListBoxItemMeasure m_pCbListBoxItemMeasure;
  void* m_pListBoxItemCookie;
  CRect m_rcInfo;
  INT m_nSelCount;

// Overrideables
  virtual INT GetInfoLineHeight() const { return 24; }
  virtual void PaintInfoLine(CDC& dc, const RECT& rcInfo);

// Operations
  // Stores the count of selected actions and repaints the information line.
  void SetSelectedCount(INT nCount);
  // The information line's text as it is painted.
  CString GetInfoText();
  // The line's own text for a count ("Undo %d Actions").
  static CString FormatDefaultInfoText(INT nCount);
  // The command node the list is for.
  void SetCmdNode(CExtCustomizeCmdTreeNode* pNode) { m_pNode = pNode; }

// CExtPopupControlMenuWnd overrides
  CRect GetControlRect() const override;
  CSize CalcWindowSize() const override;
  void RecalcClientLayout() override;
  void PaintContent(CDC& dc, bool bUseBuffer) override;
  HWND CreateInnerControl(const RECT* prcControl) override;
};
