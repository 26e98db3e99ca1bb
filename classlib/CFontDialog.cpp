#include "classlib/CFontDialog.h"

#include "classlib/CDC.h"
#include "classlib/CWnd.h"

#include <cstring>

CFontDialog::CFontDialog(const LOGFONTA* plfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd) {
  std::memset(&m_cf, 0, sizeof m_cf);
  std::memset(&m_lf, 0, sizeof m_lf);
  m_cf.lStructSize = sizeof m_cf;
  m_cf.lpLogFont = &m_lf;
  m_cf.Flags = dwFlags;
  if (plfInitial != NULL) {
    m_lf = *plfInitial;
    m_lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
  }
  if (pdcPrinter != NULL) {
    m_cf.hDC = pdcPrinter->GetSafeHdc();
    m_cf.Flags |= CF_PRINTERFONTS;
  }
}

CFontDialog::~CFontDialog() {}

INT_PTR CFontDialog::DoModal() {
  m_cf.lStructSize = sizeof m_cf;
  m_cf.lpLogFont = &m_lf;
  HWND hWndOwner = m_pParentWnd != NULL ? m_pParentWnd->GetSafeHwnd() : NULL;
  if (hWndOwner == NULL) hWndOwner = ::GetActiveWindow();
  m_cf.hwndOwner = hWndOwner;
  return ::ChooseFontA(&m_cf) ? IDOK : IDCANCEL;
}

void CFontDialog::GetCurrentFont(LPLOGFONTA plf) const {
  if (plf != NULL) *plf = m_lf;
}
