#include "classlib/CFile.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {
  CFileException e;
  if (!Open(lpszFileName, nOpenFlags, &e))
    AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile() {
  if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

void CFile::ThrowLastError() const {
  CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

// Attributes -----------------------------------------------------------------

ULONGLONG CFile::GetPosition() const {
  LARGE_INTEGER zero = {};
  LARGE_INTEGER position;
  if (!::SetFilePointerEx(m_hFile, zero, &position, FILE_CURRENT)) ThrowLastError();
  return (ULONGLONG)position.QuadPart;
}

CString CFile::GetFilePath() const { return m_strFileName; }

CString CFile::GetFileName() const {
  int slash = -1;
  for (int i = 0; i < m_strFileName.GetLength(); ++i) {
    char ch = m_strFileName[i];
    if (ch == '\\' || ch == '/' || ch == ':') slash = i;
  }
  return m_strFileName.Mid(slash + 1);
}

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot >= 0 ? name.Left(dot) : name;
}

void CFile::SetFilePath(LPCSTR lpszNewName) { m_strFileName = lpszNewName; }

// Operations -----------------------------------------------------------------

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  if (m_hFile != hFileNull) Abort();
  if (pError != NULL) {
    pError->m_cause = CFileException::none;
    pError->m_lOsError = 0;
    pError->m_strFileName = lpszFileName;
  }
  if (lpszFileName == NULL || *lpszFileName == '\0') {
    if (pError != NULL) {
      pError->m_cause = CFileException::badPath;
      pError->m_lOsError = ERROR_INVALID_NAME;
    }
    return FALSE;
  }

  DWORD access = 0;
  switch (nOpenFlags & 3) {
    case modeRead: access = GENERIC_READ; break;
    case modeWrite: access = GENERIC_WRITE; break;
    case modeReadWrite: access = GENERIC_READ | GENERIC_WRITE; break;
    default: access = GENERIC_READ; break;
  }
  DWORD share = 0;
  switch (nOpenFlags & 0x70) {
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;  // compatibility mode is exclusive
  }
  SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, (nOpenFlags & modeNoInherit) == 0};
  DWORD creation = (nOpenFlags & modeCreate)
                       ? ((nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS)
                       : OPEN_EXISTING;
  DWORD flags = FILE_ATTRIBUTE_NORMAL;
  if (nOpenFlags & osNoBuffer) flags |= FILE_FLAG_NO_BUFFERING;
  if (nOpenFlags & osWriteThrough) flags |= FILE_FLAG_WRITE_THROUGH;
  if (nOpenFlags & osRandomAccess) flags |= FILE_FLAG_RANDOM_ACCESS;
  if (nOpenFlags & osSequentialScan) flags |= FILE_FLAG_SEQUENTIAL_SCAN;

  HANDLE hFile = ::CreateFileA(lpszFileName, access, share, &sa, creation, flags, NULL);
  if (hFile == INVALID_HANDLE_VALUE) {
    if (pError != NULL) {
      pError->m_lOsError = (LONG)::GetLastError();
      pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
    }
    return FALSE;
  }
  char full[MAX_PATH];
  DWORD n = ::GetFullPathNameA(lpszFileName, MAX_PATH, full, NULL);
  m_strFileName = (n > 0 && n < MAX_PATH) ? full : lpszFileName;
  m_hFile = hFile;
  m_bCloseOnDelete = TRUE;
  return TRUE;
}

void CFile::Rename(LPCSTR lpszOldName, LPCSTR lpszNewName) {
  if (!::MoveFileA(lpszOldName, lpszNewName))
    CFileException::ThrowOsError((LONG)::GetLastError(), lpszOldName);
}

void CFile::Remove(LPCSTR lpszFileName) {
  if (!::DeleteFileA(lpszFileName))
    CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
}

// Overrideables --------------------------------------------------------------

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  DWORD method = nFrom == begin ? FILE_BEGIN : nFrom == current ? FILE_CURRENT : FILE_END;
  LARGE_INTEGER distance;
  distance.QuadPart = lOff;
  LARGE_INTEGER position;
  if (!::SetFilePointerEx(m_hFile, distance, &position, method)) ThrowLastError();
  return (ULONGLONG)position.QuadPart;
}

void CFile::SetLength(ULONGLONG dwNewLen) {
  Seek((LONGLONG)dwNewLen, begin);
  if (!::SetEndOfFile(m_hFile)) ThrowLastError();
}

ULONGLONG CFile::GetLength() const {
  LARGE_INTEGER size;
  if (!::GetFileSizeEx(m_hFile, &size)) ThrowLastError();
  return (ULONGLONG)size.QuadPart;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0) return 0;
  DWORD read = 0;
  if (!::ReadFile(m_hFile, lpBuf, nCount, &read, NULL)) ThrowLastError();
  return (UINT)read;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  DWORD written = 0;
  if (!::WriteFile(m_hFile, lpBuf, nCount, &written, NULL)) ThrowLastError();
  if (written != nCount)
    AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

void CFile::Flush() {
  if (m_hFile != hFileNull && !::FlushFileBuffers(m_hFile)) ThrowLastError();
}

void CFile::Close() {
  BOOL failed = FALSE;
  LONG error = 0;
  if (m_hFile != hFileNull && m_bCloseOnDelete && !::CloseHandle(m_hFile)) {
    failed = TRUE;
    error = (LONG)::GetLastError();
  }
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  if (failed) CFileException::ThrowOsError(error, m_strFileName);
  m_strFileName.Empty();
}

void CFile::Abort() {
  if (m_hFile != hFileNull && m_bCloseOnDelete) ::CloseHandle(m_hFile);
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const {
  rStatus = CFileStatus();
  if (m_hFile == hFileNull) return FALSE;
  BY_HANDLE_FILE_INFORMATION info;
  if (!::GetFileInformationByHandle(m_hFile, &info)) return FALSE;
  rStatus.m_ctime = CTime(info.ftCreationTime);
  rStatus.m_mtime = CTime(info.ftLastWriteTime);
  rStatus.m_atime = CTime(info.ftLastAccessTime);
  rStatus.m_size = ((ULONGLONG)info.nFileSizeHigh << 32) | info.nFileSizeLow;
  rStatus.m_attribute = (BYTE)info.dwFileAttributes;
  lstrcpynA(rStatus.m_szFullName, m_strFileName, MAX_PATH);
  return TRUE;
}

void CFile::LockRange(ULONGLONG dwPos, ULONGLONG dwCount) {
  if (!::LockFile(m_hFile, (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
    ThrowLastError();
}

void CFile::UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount) {
  if (!::UnlockFile(m_hFile, (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
    ThrowLastError();
}
