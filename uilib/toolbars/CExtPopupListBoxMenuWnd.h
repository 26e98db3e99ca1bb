#pragma once
// CExtPopupListBoxMenuWnd: a control popup whose control is an owner-drawn
// list box, CExtPopupInplaceListBox. The list neither fills nor draws
// itself: its owner does, through the five callbacks the creator stores in
// the popup (copied into the list when it is made) or, when a callback is
// absent or declines, through the seven registered messages the list sends
// to the popup's command receiver (LPARAM the notification cookie).
//
// A selection ends once per creation (the ended bit): by a click, Enter or
// Space (item click, then SelEndOK unless the click was consumed), or by
// Esc, Alt, WM_CANCELMODE or the list's destruction (SelEndCancel). The list
// deletes itself after its window is gone.

#include "classlib/CStdControls.h"
#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

class CExtPopupListBoxMenuWnd;

class CExtPopupInplaceListBox : public CListBox {
  DECLARE_DYNCREATE(CExtPopupInplaceListBox)

 public:
  // Selection events of the selection callback.
  enum e_SelEvent : int { SEL_CHANGE = 0, SEL_END_OK = 1, SEL_END_CANCEL = 2, SEL_DESTROY = 3 };
  // Plain callbacks; true: handled (no registered message follows).
  typedef bool (*pCbListBoxSelection)(CExtPopupInplaceListBox* pListBox, void* pCookie, int eSelEvent);
  typedef bool (*pCbListBoxItemClick)(CExtPopupInplaceListBox* pListBox, void* pCookie);
  typedef bool (*pCbInitListBoxContent)(CExtPopupInplaceListBox* pListBox, void* pCookie);
  typedef bool (*pCbListBoxItemDraw)(CExtPopupInplaceListBox* pListBox, void* pCookie, LPDRAWITEMSTRUCT pDIS);
  typedef bool (*pCbListBoxItemMeasure)(CExtPopupInplaceListBox* pListBox, void* pCookie,
                                        LPMEASUREITEMSTRUCT pMIS);

  // WPARAM of ItemDraw and ItemMeasure: the list and the record it got.
  struct ITEM_NOTIFICATION {
    CExtPopupInplaceListBox* m_pListBox;
    void* m_pItemStruct;  // DRAWITEMSTRUCT* or MEASUREITEMSTRUCT*
  };
  // WPARAM of SelEndOK, SelEndCancel, SelChange and ItemClick.
  struct SELECTION_NOTIFICATION {
    CExtPopupInplaceListBox* m_pListBox;
    INT m_nCurSel;
  };

  // Sent to the command receiver, LPARAM the notification cookie.
  static const UINT g_nMsgPopupListBoxInitContent;  // WPARAM the list
  static const UINT g_nMsgPopupListBoxItemMeasure;
  static const UINT g_nMsgPopupListBoxItemDraw;
  static const UINT g_nMsgPopupListBoxSelEndOK;
  static const UINT g_nMsgPopupListBoxSelEndCancel;
  static const UINT g_nMsgPopupListBoxSelChange;  // the answer is OnSelChange's
  static const UINT g_nMsgPopupListBoxItemClick;  // > 0: the click was consumed

  CExtPopupInplaceListBox();
  ~CExtPopupInplaceListBox() override;

// Attributes
  pCbListBoxSelection m_pCbListBoxSelection;
  void* m_pSelectionCookie;
  pCbListBoxItemClick m_pCbListBoxItemClick;
  void* m_pItemClickCookie;
  pCbInitListBoxContent m_pCbInitListBoxContent;
  void* m_pInitListBoxCookie;
  pCbListBoxItemDraw m_pCbListBoxItemDraw;
  pCbListBoxItemMeasure m_pCbListBoxItemMeasure;
  void* m_pListBoxItemCookie;
  LPARAM m_lParamCookie;
  enum : BYTE { FLAG_SELECTION_ENDED = 0x01 };
  BYTE m_nFlags;

  // The control popup that holds the list, or null.
  CExtPopupControlMenuWnd* GetPopup() const;
  HWND GetReceiver() const;

// Overrideables
  virtual void OnSelEndOK();
  virtual void OnSelEndCancel(bool bDestroying);
  virtual LRESULT OnSelChange();
  virtual bool OnItemClick();

// CListBox overrides
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

  bool IsOwnerDrawn() const;
  void PaintItems();
  LRESULT OnControlInput(CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO& info);
  void HoverAt(CPoint ptClient, bool bOutside);
  SELECTION_NOTIFICATION MakeSelection();
};

class CExtPopupListBoxMenuWnd : public CExtPopupControlMenuWnd {
  DECLARE_DYNCREATE(CExtPopupListBoxMenuWnd)

 public:
  CExtPopupListBoxMenuWnd(LPARAM lParamCookie = 0, DWORD dwListBoxStyles = 0x50200160);
  ~CExtPopupListBoxMenuWnd() override;

// Attributes (the creator fills them before tracking)
  LPARAM m_lParamCookie;
  DWORD m_dwListBoxStyles;
  CExtPopupInplaceListBox::pCbListBoxSelection m_pCbListBoxSelection;
  void* m_pSelectionCookie;
  CExtPopupInplaceListBox::pCbListBoxItemClick m_pCbListBoxItemClick;
  void* m_pItemClickCookie;
  CExtPopupInplaceListBox::pCbInitListBoxContent m_pCbInitListBoxContent;
  void* m_pInitListBoxCookie;
  CExtPopupInplaceListBox::pCbListBoxItemDraw m_pCbListBoxItemDraw;
  CExtPopupInplaceListBox::pCbListBoxItemMeasure m_pCbListBoxItemMeasure;
  void* m_pListBoxItemCookie;

// CExtPopupControlMenuWnd overrides
  HWND CreateInnerControl(const RECT* prcControl) override;
  // F4 closes the list as Esc does.
  bool OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags, bool& bNoEat) override;
};

// The records stay in the process; the 32-bit build keeps the sizes the
// notifications are known by.
#if !defined(_WIN64)
static_assert(sizeof(CExtPopupInplaceListBox::ITEM_NOTIFICATION) == 8, "item record");
static_assert(sizeof(CExtPopupInplaceListBox::SELECTION_NOTIFICATION) == 8, "selection record");
#endif
