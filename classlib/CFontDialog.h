#pragma once
// CFontDialog: the system's font dialog run modally for a parent window.
// The caller sets the initial font and flags through the constructor (and
// m_cf), runs DoModal and, after IDOK, reads the chosen font and colour.

#include <windows.h>

#include <commdlg.h>

class CDC;
class CWnd;

class CFontDialog {
 public:
  // plfInitial: the font the dialog starts with (CF_INITTOLOGFONTSTRUCT is
  // added), or none.
  explicit CFontDialog(const LOGFONTA* plfInitial = NULL, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                       CDC* pdcPrinter = NULL, CWnd* pParentWnd = NULL);
  virtual ~CFontDialog();
  CFontDialog(const CFontDialog&) = delete;
  CFontDialog& operator=(const CFontDialog&) = delete;

  // IDOK when a font was chosen, else IDCANCEL.
  virtual INT_PTR DoModal();
  void GetCurrentFont(LPLOGFONTA plf) const;
  COLORREF GetColor() const { return m_cf.rgbColors; }

  CHOOSEFONTA m_cf;
  LOGFONTA m_lf;

 private:
  CWnd* m_pParentWnd;
};
