#pragma once
// The edit of an in-place field item:
//   CExtPopupMenuWnd::CInPlaceEditWnd       the library's edit, a child of the
//                                           popup, bound to the item's text
//   CExtPopupMenuWnd::INPLACE_EDIT_REQUEST  the record of
//                                           g_nMsgCreateInplaceEdit, by which
//                                           the receiver may make the control
//                                           itself
//
// The edit is created hidden with the popup's window, shown and focused when
// the user clicks the item or presses Enter on it, and hidden again when it
// loses the focus. Enter commits the text (through the commit callback, else
// into the bound text) and closes the menu; a change the validation callback
// refuses is undone; losing the focus without Enter puts the bound text
// back.
//
// Included at the end of CExtPopupMenuWnd.h; do not include it directly.

#include "classlib/CStdControls.h"

class CExtPopupMenuWnd::CInPlaceEditWnd : public CEdit {
 public:
  typedef MENUITEMDATA::PFN_INPLACE_VALIDATE PFN_VALIDATE;
  typedef MENUITEMDATA::PFN_INPLACE_COMMIT PFN_COMMIT;
  typedef MENUITEMDATA::PFN_INPLACE_HOOK PFN_HOOK;

  CInPlaceEditWnd(CString* pBoundText, PFN_VALIDATE pfnValidate, PFN_COMMIT pfnCommit,
                  PFN_HOOK pfnHook, LPARAM lParamCookie);
  ~CInPlaceEditWnd() override;

  // Sent by the menu's keyboard handler for Delete and for Ctrl+A: the edit
  // deletes its selection (else the character after the caret) without
  // asking the validation callback, or selects everything.
  static const UINT g_nMsgDeleteSelection;
  static const UINT g_nMsgSelectAll;

  // Creates the hidden edit in the popup with the bound text, all selected;
  // false when the window cannot be made.
  virtual bool Create(CExtPopupMenuWnd* pPopup, const RECT& rc, UINT nCtrlID);
  // Enter was pressed: the focus loss keeps the text.
  bool IsCommitted() const { return (m_nFlags & FLAG_COMMITTED) != 0; }
  const CString& GetTextAtCreation() const { return m_sTextAtCreation; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The library's edit deletes itself with its window.
  void PostNcDestroy() override;

 private:
  enum : BYTE { FLAG_COMMITTED = 0x01 };
  // The popup the edit is a child of, while it lives.
  CExtPopupMenuWnd* GetPopup() const;
  // Lets the edit take a key or character; a result the validation refuses
  // is undone with the selection before it.
  LRESULT ProcessValidated(UINT message, WPARAM wParam, LPARAM lParam);
  void OnEnter();
  void OnEscape();
  void PaintFrameBand();

  PFN_VALIDATE m_pfnValidate;
  PFN_COMMIT m_pfnCommit;
  PFN_HOOK m_pfnHook;
  LPARAM m_lParamCookie;
  CString* m_pBoundText;
  CString m_sTextAtCreation;
  BYTE m_nFlags;
  HWND m_hWndPopupAtCreation;
};

// Sent to the item's receiver window before the popup makes the edit of an
// in-place item; a receiver that stores a window of its own in
// *m_ppInplaceWnd makes the popup use it. WPARAM the record.
struct CExtPopupMenuWnd::INPLACE_EDIT_REQUEST {
  CWnd** m_ppInplaceWnd;
  CExtPopupMenuWnd* m_pPopup;
  MENUITEMDATA* m_pItem;
  CString* m_pBoundText;
  MENUITEMDATA::PFN_INPLACE_VALIDATE m_pfnValidate;
  MENUITEMDATA::PFN_INPLACE_COMMIT m_pfnCommit;
  MENUITEMDATA::PFN_INPLACE_HOOK m_pfnHook;
  LPARAM m_lParamCookie;
  CRect m_rcEdit;  // in the popup's client coordinates
};
