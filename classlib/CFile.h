#pragma once
// Files: CFile over a system file handle, CMemFile over a block of memory,
// CStdioFile for text lines.
//
// Failures of an open file raise CFileException carrying the file's path
// and the system error. Opening reports failure by its result (Open, with
// an optional CFileException* filled in) or, for the constructors that take
// a name, by raising the exception.

#include "classlib/CException.h"
#include "classlib/CObject.h"
#include "classlib/CString.h"
#include "classlib/CTime.h"

// What CFile::GetStatus reports; times that the file does not keep are 0.
struct CFileStatus {
  CTime m_ctime;  // creation
  CTime m_mtime;  // last write
  CTime m_atime;  // last access
  ULONGLONG m_size;
  BYTE m_attribute;
  char m_szFullName[MAX_PATH];
};

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)

 public:
  enum OpenFlags {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
    osNoBuffer = 0x10000,
    osWriteThrough = 0x20000,
    osRandomAccess = 0x40000,
    osSequentialScan = 0x80000,
  };
  enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

  static const HANDLE hFileNull;

  // Construction
  CFile();
  // Wraps an open handle; the handle is not closed by the object.
  explicit CFile(HANDLE hFile);
  // Opens or raises CFileException.
  CFile(LPCSTR lpszFileName, UINT nOpenFlags);
  ~CFile() override;

  // Attributes
  HANDLE m_hFile;
  operator HANDLE() const { return m_hFile; }
  virtual ULONGLONG GetPosition() const;
  virtual CString GetFileName() const;   // "name.ext"
  virtual CString GetFileTitle() const;  // "name"
  virtual CString GetFilePath() const;   // as opened
  virtual void SetFilePath(LPCSTR lpszNewName);

  // Operations
  virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
  static void Rename(LPCSTR lpszOldName, LPCSTR lpszNewName);
  static void Remove(LPCSTR lpszFileName);

  ULONGLONG SeekToEnd() { return Seek(0, end); }
  void SeekToBegin() { Seek(0, begin); }

  // Overrideables
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  virtual void SetLength(ULONGLONG dwNewLen);
  virtual ULONGLONG GetLength() const;
  // Returns the count read: less than asked at the end of the file.
  virtual UINT Read(void* lpBuf, UINT nCount);
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual void Flush();
  virtual void Close();
  // Closes without raising anything.
  virtual void Abort();
  // FALSE when the status cannot be had (no open file).
  virtual BOOL GetStatus(CFileStatus& rStatus) const;
  // Byte ranges locked against other processes; failures raise
  // CFileException (lockViolation when the range is locked elsewhere).
  virtual void LockRange(ULONGLONG dwPos, ULONGLONG dwCount);
  virtual void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount);

 protected:
  [[noreturn]] void ThrowLastError() const;
  BOOL m_bCloseOnDelete;
  CString m_strFileName;
};

// A file in memory. It grows in steps of the grow size (1024 by default);
// a buffer attached from outside is used in place, never copied, and is
// never freed by the file (when such a file must grow it moves to a block
// of its own). Detach hands the current block to the caller, who frees it
// with free().
class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)

 public:
  explicit CMemFile(UINT nGrowBytes = 1024);
  // An attached buffer with nGrowBytes 0 is a file of exactly nBufferSize
  // bytes that cannot grow; otherwise the file starts empty over it.
  CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  ~CMemFile() override;

  void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  BYTE* Detach();

  // CFile overrides
  ULONGLONG GetPosition() const override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  void SetLength(ULONGLONG dwNewLen) override;
  ULONGLONG GetLength() const override;
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  void Flush() override;
  void Close() override;
  void Abort() override;
  // The size only: a memory file keeps no times.
  BOOL GetStatus(CFileStatus& rStatus) const override;
  // Not supported: raise CNotSupportedException.
  void LockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;
  void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;

 protected:
  void GrowFile(SIZE_T dwNewLen);
  void FreeBlock();

  UINT m_nGrowBytes;
  SIZE_T m_nPosition;
  SIZE_T m_nBufferSize;
  SIZE_T m_nFileSize;
  BYTE* m_lpBuffer;
  BOOL m_bAutoDelete;  // the block is ours to free
};

// Text lines over a file. In text mode (the default) a line ends at LF and
// a CR right before the LF is dropped (so CR CR LF leaves one CR), and
// WriteString writes LF as CR LF; typeBinary keeps every byte.
class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)

 public:
  CStdioFile();
  // Opens or raises CFileException carrying the file name.
  CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags);
  ~CStdioFile() override;

  // The next line without its line end; FALSE at the end of the file.
  virtual BOOL ReadString(CString& rString);
  // Up to nMax-1 characters of the next line, its LF kept when it fits;
  // null at the end of the file.
  virtual LPSTR ReadString(LPSTR lpsz, UINT nMax);
  virtual void WriteString(LPCSTR lpsz);

  // CFile overrides
  BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  void Flush() override;
  void Close() override;
  void Abort() override;

 protected:
  // Next byte of the read-ahead buffer, or -1 at the end of the file.
  int NextByte();
  int PeekByte();
  // Gives back read-ahead bytes, so the handle's position is the logical one.
  void DropReadAhead();

  BOOL m_bText;
  BYTE m_readBuffer[4096];
  UINT m_nReadPos;
  UINT m_nReadCount;
};
