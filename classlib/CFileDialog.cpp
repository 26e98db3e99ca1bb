#include "classlib/CFileDialog.h"

#include "classlib/CWnd.h"

#include <cstring>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd, DWORD dwSize)
    : m_bOpenFileDialog(bOpenFileDialog), m_pParentWnd(pParentWnd) {
  std::memset(&m_ofn, 0, sizeof m_ofn);
  std::memset(m_szFileName, 0, sizeof m_szFileName);
  std::memset(m_szFileTitle, 0, sizeof m_szFileTitle);
  m_ofn.lStructSize = dwSize != 0 ? dwSize : DWORD(sizeof m_ofn);
  m_ofn.Flags = dwFlags | OFN_ENABLESIZING;
  // A name that does not fit the buffer is not offered at all.
  if (lpszFileName != NULL && std::strlen(lpszFileName) < sizeof m_szFileName)
    std::strcpy(m_szFileName, lpszFileName);
  m_ofn.lpstrFile = m_szFileName;
  m_ofn.nMaxFile = DWORD(sizeof m_szFileName);
  m_ofn.lpstrFileTitle = m_szFileTitle;
  m_ofn.nMaxFileTitle = DWORD(sizeof m_szFileTitle);
  if (lpszDefExt != NULL) {
    m_strDefExt = lpszDefExt;
    m_ofn.lpstrDefExt = m_strDefExt;
  }
  if (lpszFilter != NULL && *lpszFilter != '\0') {
    // "text|pattern|...||": every '|' becomes a terminator.
    m_strFilter = lpszFilter;
    m_strFilter += '|';
    const int nLength = m_strFilter.GetLength();
    LPSTR p = m_strFilter.GetBuffer(nLength);
    for (int i = 0; i < nLength; ++i)
      if (p[i] == '|') p[i] = '\0';
    m_strFilter.ReleaseBuffer(nLength);
    m_ofn.lpstrFilter = m_strFilter;
  }
}

CFileDialog::~CFileDialog() {}

INT_PTR CFileDialog::DoModal() {
  HWND hWndOwner = m_pParentWnd != NULL ? m_pParentWnd->GetSafeHwnd() : NULL;
  if (hWndOwner == NULL) hWndOwner = ::GetActiveWindow();
  m_ofn.hwndOwner = hWndOwner;
  m_ofn.lpstrFile = m_szFileName;
  m_ofn.lpstrFileTitle = m_szFileTitle;
  const BOOL bOK = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
  return bOK ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile != NULL ? m_ofn.lpstrFile : ""); }

CString CFileDialog::GetFileName() const {
  const CString strPath = GetPathName();
  const int n = strPath.ReverseFind('\\');
  return n >= 0 ? strPath.Mid(n + 1) : strPath;
}
