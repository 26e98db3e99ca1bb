#pragma once
// Exceptions of the layer. They are thrown by pointer (throw new
// CFileException(...), or through the AfxThrow... helpers), caught as
// pointers and released with Delete(), never with delete. The TRY/CATCH
// macros keep the class library's semantics on top of C++ exceptions: the
// caught exception is deleted when the handler ends, unless the handler
// passes it on with THROW_LAST(); do not call Delete() inside CATCH.
//
// Index: CException, CMemoryException, CNotSupportedException,
// CInvalidArgException, CResourceException, CUserException, CFileException,
// CArchiveException, COleException; throw helpers; TRY/CATCH macros.

#include "classlib/CObject.h"
#include "classlib/CString.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)

 public:
  // bAutoDelete FALSE marks an exception object that outlives its throw
  // (a static one); Delete() leaves it alone.
  explicit CException(BOOL bAutoDelete = TRUE);
  ~CException() override;

  // Operations
  void Delete();

  // Overrideables
  // Copies the message (clear English text) into the buffer; FALSE when the
  // exception has none.
  virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError,
                               PUINT pnHelpContext = NULL) const;
  // Shows the message in a message box (nMessageID's string when the
  // exception has no message) and returns the box's result.
  virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

  // Implementation
  BOOL m_bAutoDelete;
};

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)
 public:
  explicit CMemoryException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
  BOOL GetErrorMessage(LPSTR, UINT, PUINT = NULL) const override;
};

class CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)
 public:
  CNotSupportedException() {}
  BOOL GetErrorMessage(LPSTR, UINT, PUINT = NULL) const override;
};

class CInvalidArgException : public CException {
  DECLARE_DYNAMIC(CInvalidArgException)
 public:
  CInvalidArgException() {}
  BOOL GetErrorMessage(LPSTR, UINT, PUINT = NULL) const override;
};

class CResourceException : public CException {
  DECLARE_DYNAMIC(CResourceException)
 public:
  CResourceException() {}
  BOOL GetErrorMessage(LPSTR, UINT, PUINT = NULL) const override;
};

// Raised after the user has already been told (or has cancelled): it stops
// an operation without a further message.
class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)
 public:
  CUserException() {}
};

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };

  explicit CFileException(int cause = none, LONG lOsError = -1,
                          LPCSTR lpszFileName = NULL);

  // Attributes
  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;

  // Operations
  // The cause code for a system error code (GetLastError).
  static int OsErrorToException(LONG lOsError);
  [[noreturn]] static void ThrowOsError(LONG lOsError, LPCSTR lpszFileName = NULL);

  BOOL GetErrorMessage(LPSTR, UINT, PUINT = NULL) const override;
};

class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)
 public:
  enum {
    none,
    genericException,
    readOnly,
    endOfFile,
    writeOnly,
    badIndex,
    badClass,
    badSchema
  };

  explicit CArchiveException(int cause = none, LPCSTR lpszArchiveName = NULL);

  int m_cause;
  CString m_strFileName;

  BOOL GetErrorMessage(LPSTR, UINT, PUINT = NULL) const override;
};

class COleException : public CException {
  DECLARE_DYNAMIC(COleException)
 public:
  explicit COleException(SCODE sc = E_UNEXPECTED) : m_sc(sc) {}

  SCODE m_sc;
  // The status code an exception stands for (E_OUTOFMEMORY for the memory
  // exception, E_UNEXPECTED for others).
  static SCODE Process(const CException* pAnyException);

  BOOL GetErrorMessage(LPSTR, UINT, PUINT = NULL) const override;
};

// Throw helpers --------------------------------------------------------------

// The memory exception is a static object (memory may be short when it is
// raised); its Delete() does nothing.
[[noreturn]] void AFXAPI AfxThrowMemoryException();
[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] void AFXAPI AfxThrowInvalidArgException();
[[noreturn]] void AFXAPI AfxThrowResourceException();
[[noreturn]] void AFXAPI AfxThrowUserException();
[[noreturn]] void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1,
                                               LPCSTR lpszFileName = NULL);
[[noreturn]] void AFXAPI AfxThrowArchiveException(int cause,
                                                  LPCSTR lpszArchiveName = NULL);
[[noreturn]] void AFXAPI AfxThrowOleException(SCODE sc);

// TRY/CATCH macros -----------------------------------------------------------

// Deletes the exception a CATCH clause received when the TRY block's scope
// ends, unless THROW_LAST() passed it on.
struct AFX_EXCEPTION_LINK {
  CException* m_pException = NULL;
  AFX_EXCEPTION_LINK() {}
  ~AFX_EXCEPTION_LINK() {
    if (m_pException != NULL) m_pException->Delete();
  }
  AFX_EXCEPTION_LINK(const AFX_EXCEPTION_LINK&) = delete;
  AFX_EXCEPTION_LINK& operator=(const AFX_EXCEPTION_LINK&) = delete;
};

#define TRY                            \
  {                                    \
    AFX_EXCEPTION_LINK _afxExceptionLink; \
    try {
#define CATCH(class_name, e)                 \
  }                                          \
  catch (class_name * e) {                   \
    _afxExceptionLink.m_pException = e;
#define AND_CATCH(class_name, e) CATCH(class_name, e)
#define END_CATCH \
  }               \
  }
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) CATCH(CException, e)
#define END_CATCH_ALL END_CATCH
#define THROW(e) throw e
#define THROW_LAST()                          \
  do {                                        \
    _afxExceptionLink.m_pException = NULL;    \
    throw;                                    \
  } while (0)
