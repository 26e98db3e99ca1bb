#pragma once
// CExtBarUndoRedoButton: a tool bar button whose drop-down is the list of
// actions of an undo or redo history (CExtPopupUndoRedoMenuWnd), from which
// several consecutive actions are selected at once. The main part runs the
// button's command; the arrow opens the list.
//
// The button keeps the list's strings, style and size options. The list
// calls back into the button to fill, draw and measure its items and to
// report its selection events; the button offers each call to the customize
// site's list hooks first, through which an application supplies the
// history.

#include "classlib/CArray.h"
#include "uilib/toolbars/CExtBarButton.h"

class CExtPopupInplaceListBox;
class CExtPopupUndoRedoMenuWnd;

class CExtBarUndoRedoButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtBarUndoRedoButton)

 public:
  explicit CExtBarUndoRedoButton(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                                 UINT nStyle = 0);
  ~CExtBarUndoRedoButton() override;

// Attributes
  // The list's notification cookie when the button has no active node.
  LPARAM m_lParamCookie;
  DWORD m_dwListBoxStyles;
  // The texts of the list, first to last.
  CStringArray m_arrLbItems;
  // -1: computed from the texts; > 0: pixels.
  int m_nDropDownWidth;
  // The largest height of the list.
  int m_nDropDownHeightMax;

// Overrideables (in slot order)
  // The active node's user data, else the button's cookie.
  virtual LPARAM GetNotifyValue() const;
  virtual void SetNotifyValue(LPARAM lParam);
  virtual CExtPopupUndoRedoMenuWnd* CreateUndoRedoPopup();
  virtual bool InitListContent(CExtPopupInplaceListBox& wndListBox);
  virtual bool OnListSelChange(CExtPopupInplaceListBox& wndListBox);
  virtual bool OnListSelAccept(CExtPopupInplaceListBox& wndListBox);
  virtual bool OnListSelCancel(CExtPopupInplaceListBox& wndListBox);
  virtual bool OnListClosed(CExtPopupInplaceListBox& wndListBox);
  virtual bool DrawListItem(CExtPopupInplaceListBox& wndListBox, LPDRAWITEMSTRUCT pDIS);
  virtual bool MeasureListItem(CExtPopupInplaceListBox& wndListBox, LPMEASUREITEMSTRUCT pMIS);
  virtual CSize CalcListSize();
  virtual CSize GetListItemTextMargins();
  // The text of the popup's information line; false lets the popup show its
  // own count.
  virtual bool GetInfoText(CString& sText, CExtPopupUndoRedoMenuWnd* pPopup);

// CExtBarButton overrides
  UINT OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) override;
  bool InsertIntoMenu(CExtPopupMenuWnd* pPopup) override;
  bool CanTrackMenu() const override { return false; }
  bool HasPopupMenu(bool bCustomizeMode = false) const override { return !bCustomizeMode; }
  int QueryHelpId(CPoint point) override;

// Operations
  // The bar's owner customize site, or NULL.
  CExtCustomizeSite* GetCustomizeSite() const;
};
