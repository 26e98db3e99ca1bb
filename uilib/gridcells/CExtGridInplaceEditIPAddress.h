#pragma once
// CExtGridInplaceEditIPAddress: the in-place editor of IP address cells, the
// system's IP address control under the editor frame. The control's four
// field windows are subclassed while the editor lives, so that keys typed
// into a field reach the editor first (Enter, Esc, Tab and arrow keys that
// leave the cell) and a focus change between fields keeps the edit open;
// the focus leaving the control ends the edit with the address saved. The
// address is checked and handed to the cell once, when the edit ends.
// The system's control makes a font for its fields and never frees it; the
// editor frees it when its window goes, so that editing does not use up the
// process's GDI handles one edit at a time.
// The control lays its fields out once, over equal quarters of its width
// and in that font of its own, and passes no font on to them: in a cell's
// width a field's three digits may not fit, and the field scrolls them. The
// editor gives the fields its own font (the one the cell shows its text in)
// and lays them out itself, each as wide as three digits and the caret,
// with room for the dot the control draws between two fields.

#include "classlib/CCommonControls.h"
#include "uilib/gridcells/CExtGIE.h"

class CExtGridInplaceEditIPAddress : public CExtGIE<CIPAddressCtrl> {
  DECLARE_DYNAMIC(CExtGridInplaceEditIPAddress)

 public:
  CExtGridInplaceEditIPAddress(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo,
                               LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                               const RECT& rcCell, const RECT& rcInplaceControl, LONG nLastEditedColNo = -1,
                               LONG nLastEditedRowNo = -1);
  ~CExtGridInplaceEditIPAddress() override;

  // Overrideables
  // Creates, fills and shows the window, takes the focus and subclasses
  // the four fields. On failure the editor deletes itself and the answer is
  // false.
  virtual bool CreateEditorWindow();
  // The cell's verdict on an address.
  virtual bool VerifyAddress(DWORD dwInitial, DWORD dwPrevious, DWORD& dwNew, bool bEndEdit);

  // Operations
  // Verifies the window's address; an accepted one becomes the last valid.
  bool VerifyCurrentAddress(bool bEndEdit);
  DWORD GetLastValidAddress() const { return m_dwAddressLastValid; }
  DWORD GetInitialAddress() const { return m_dwAddressInitial; }
  // The editor whose fields are subclassed now, or null.
  static CExtGridInplaceEditIPAddress* GetActiveEditor() { return g_pActiveEditor; }
  // The four fields' rectangles in the control's client area rcClient,
  // between nTop and nBottom, for digits at most cxDigit wide and dots
  // cxDot wide: inside the control's sunken edge, a field fits three digits
  // and the caret after them and each dot has a pixel clear on either side
  // where the width allows; what is left widens the fields, whose digits
  // stay centred.
  static void CalcFieldRects(const RECT& rcClient, LONG nTop, LONG nBottom, int cxDigit, int cxDot,
                             RECT (&arrFields)[4]);

  // CExtGIE overrides
  COLORREF GetEditorBackColor() const override;
  bool VerifyCurrentValue(bool bEndEdit) override { return VerifyCurrentAddress(bEndEdit); }
  // Hands the last valid address to the cell (stored when bSave), then
  // destroys the window if it still exists.
  void EndEdit(bool bSave) override;

 protected:
  // CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The procedure of the four field windows of the active editor.
  static LRESULT CALLBACK FieldWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleFieldMessage(int nField, UINT message, WPARAM wParam, LPARAM lParam);
  // Gives the fields the editor's font and lays them out (CalcFieldRects).
  void LayoutFields();
  // Gives the fields their own procedures back.
  void UnsubclassFields();
  // The font the control made for its fields, freed once the control and
  // its fields are gone, if the control has not freed it itself and it is
  // not the editor's own font.
  static void ReleaseControlFont(HFONT hFont, HFONT hFontEditor);
  bool IsOwnWindow(HWND hWnd) const;

  DWORD m_dwAddressLastValid;
  DWORD m_dwAddressInitial;
  WNDPROC m_arrFieldProcs[4];
  HWND m_arrFieldWnds[4];
  HFONT m_hFontControl;

  static CExtGridInplaceEditIPAddress* g_pActiveEditor;
};
