#pragma once
// CFileDialog: the system's open or save file dialog run modally for a
// parent window. The filter is given in the "text|pattern|...||" form; after
// IDOK GetPathName is the chosen file.

#include <windows.h>

#include <commdlg.h>

#include "classlib/CString.h"

class CWnd;

class CFileDialog {
 public:
  // dwSize: the OPENFILENAME size to announce, 0 for the structure's own.
  CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = NULL, LPCSTR lpszFileName = NULL,
              DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = NULL,
              CWnd* pParentWnd = NULL, DWORD dwSize = 0);
  virtual ~CFileDialog();
  CFileDialog(const CFileDialog&) = delete;
  CFileDialog& operator=(const CFileDialog&) = delete;

  // IDOK when a file was chosen, else IDCANCEL.
  virtual INT_PTR DoModal();
  // The chosen (or initial) full path.
  CString GetPathName() const;
  CString GetFileName() const;

  OPENFILENAMEA m_ofn;
  BOOL m_bOpenFileDialog;

 private:
  CWnd* m_pParentWnd;
  CString m_strDefExt;
  CString m_strFilter;  // the pieces separated by terminators
  char m_szFileName[MAX_PATH];
  char m_szFileTitle[MAX_PATH];
};
