#include "classlib/CException.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(COleException, CException)

namespace {

// Copies text into the caller's buffer, truncated and always terminated.
BOOL CopyMessage(LPCSTR text, LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  if (pnHelpContext != NULL) *pnHelpContext = 0;
  if (lpszError == NULL || nMaxError == 0) return FALSE;
  lstrcpynA(lpszError, text, (int)nMaxError);
  return TRUE;
}

// Text with every "%1" replaced by the file name (or "an unnamed file").
CString WithFileName(LPCSTR pattern, const CString& fileName) {
  CString text(pattern);
  text.Replace("%1", fileName.IsEmpty() ? "an unnamed file" : (LPCSTR)fileName);
  return text;
}

}  // namespace

// CException -----------------------------------------------------------------

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}

CException::~CException() {}

void CException::Delete() {
  if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError,
                                 PUINT pnHelpContext) const {
  if (pnHelpContext != NULL) *pnHelpContext = 0;
  if (lpszError != NULL && nMaxError != 0) *lpszError = '\0';
  return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) {
  char text[512];
  UINT helpContext = 0;
  CString message;
  if (GetErrorMessage(text, sizeof(text), &helpContext)) {
    message = text;
  } else if (nMessageID != 0) {
    message.LoadString(nMessageID);
  }
  if (message.IsEmpty()) message = "No error message is available.";
  return AfxCoreMessageBox(message, nType, helpContext);
}

// Simple exceptions ----------------------------------------------------------

BOOL CMemoryException::GetErrorMessage(LPSTR p, UINT n, PUINT h) const {
  return CopyMessage("Out of memory.", p, n, h);
}

BOOL CNotSupportedException::GetErrorMessage(LPSTR p, UINT n, PUINT h) const {
  return CopyMessage("An unsupported operation was attempted.", p, n, h);
}

BOOL CInvalidArgException::GetErrorMessage(LPSTR p, UINT n, PUINT h) const {
  return CopyMessage("An invalid argument was encountered.", p, n, h);
}

BOOL CResourceException::GetErrorMessage(LPSTR p, UINT n, PUINT h) const {
  return CopyMessage("A required resource was unavailable.", p, n, h);
}

// CFileException -------------------------------------------------------------

CFileException::CFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName) {}

int CFileException::OsErrorToException(LONG lOsError) {
  switch (lOsError) {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_INVALID_ACCESS:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_CANNOT_MAKE: return directoryFull;
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK_ON_DEVICE:
    case ERROR_SEEK: return badSeek;
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_NOT_READY:
    case ERROR_BAD_UNIT:
    case ERROR_DEV_NOT_EXIST: return hardIO;
    case ERROR_SHARING_VIOLATION:
    case ERROR_SHARING_BUFFER_EXCEEDED: return sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
    case ERROR_LOCK_FAILED: return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    default: return genericException;
  }
}

void CFileException::ThrowOsError(LONG lOsError, LPCSTR lpszFileName) {
  AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

BOOL CFileException::GetErrorMessage(LPSTR p, UINT n, PUINT h) const {
  static const char* const kTexts[] = {
      "No error occurred while accessing %1.",
      "An unexpected error occurred while accessing %1.",
      "%1 was not found.",
      "%1 contains an invalid path.",
      "%1 could not be opened because there are too many open files.",
      "Access to %1 was denied.",
      "An invalid file handle was associated with %1.",
      "%1 could not be removed because it is the current directory.",
      "%1 could not be created because the directory is full.",
      "Seek failed on %1.",
      "A hardware input/output error was reported while accessing %1.",
      "A sharing violation occurred while accessing %1.",
      "A locking violation occurred while accessing %1.",
      "The disk is full while accessing %1.",
      "An attempt was made to access %1 past its end.",
  };
  int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : genericException;
  return CopyMessage(WithFileName(kTexts[cause], m_strFileName), p, n, h);
}

// CArchiveException ----------------------------------------------------------

CArchiveException::CArchiveException(int cause, LPCSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName) {}

BOOL CArchiveException::GetErrorMessage(LPSTR p, UINT n, PUINT h) const {
  static const char* const kTexts[] = {
      "No error occurred while reading or writing %1.",
      "An unexpected error occurred while reading or writing %1.",
      "Tried to write to %1 while it was being read.",
      "An unexpected end of file was reached while reading %1.",
      "Tried to read from %1 while it was being written.",
      "%1 has a bad format.",
      "%1 contains an unexpected object.",
      "%1 contains an incorrect schema.",
  };
  int cause = (m_cause >= none && m_cause <= badSchema) ? m_cause : genericException;
  return CopyMessage(WithFileName(kTexts[cause], m_strFileName), p, n, h);
}

// COleException --------------------------------------------------------------

SCODE COleException::Process(const CException* pAnyException) {
  if (pAnyException == NULL) return E_UNEXPECTED;
  if (pAnyException->IsKindOf(RUNTIME_CLASS(COleException)))
    return static_cast<const COleException*>(pAnyException)->m_sc;
  if (pAnyException->IsKindOf(RUNTIME_CLASS(CMemoryException))) return E_OUTOFMEMORY;
  if (pAnyException->IsKindOf(RUNTIME_CLASS(CNotSupportedException))) return E_NOTIMPL;
  if (pAnyException->IsKindOf(RUNTIME_CLASS(CInvalidArgException))) return E_INVALIDARG;
  return E_UNEXPECTED;
}

BOOL COleException::GetErrorMessage(LPSTR p, UINT n, PUINT h) const {
  char system[512];
  DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  NULL, (DWORD)m_sc, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                                  system, sizeof(system), NULL);
  while (length > 0 && (system[length - 1] == '\r' || system[length - 1] == '\n')) --length;
  CString text;
  if (length > 0) {
    text = CString(system, (int)length);
  } else {
    text.Format("An OLE error 0x%08lX occurred.", (unsigned long)m_sc);
  }
  return CopyMessage(text, p, n, h);
}

// Throw helpers --------------------------------------------------------------

void AFXAPI AfxThrowMemoryException() {
  static CMemoryException s_memoryException(FALSE);
  throw &s_memoryException;
}

void AFXAPI AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AFXAPI AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AFXAPI AfxThrowResourceException() { throw new CResourceException; }
void AFXAPI AfxThrowUserException() { throw new CUserException; }

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName) {
  throw new CFileException(cause, lOsError, lpszFileName);
}

void AFXAPI AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName) {
  throw new CArchiveException(cause, lpszArchiveName);
}

void AFXAPI AfxThrowOleException(SCODE sc) { throw new COleException(sc); }
