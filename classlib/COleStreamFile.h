#pragma once
// COleStreamFile: a CFile over a COM IStream, so that archives can be made
// on structured-storage and memory streams and OLE serialization (which
// needs the stream itself, GetStream) can share the file with an archive.
//
// The file holds one reference on its stream; Close and Abort release it,
// Detach hands it to the caller. Stream failures raise CFileException with
// the cause of the failing HRESULT (genericException when none fits).

#include "classlib/CFile.h"

#include <objidl.h>

class COleStreamFile : public CFile {
  DECLARE_DYNAMIC(COleStreamFile)

 public:
  // A stream given here is attached with a reference added.
  explicit COleStreamFile(IStream* lpStream = NULL);
  ~COleStreamFile() override;

  // Attributes
  IStream* GetStream() const { return m_lpStream; }

  // Operations
  // Takes the caller's reference (no AddRef), as Detach gives it back.
  void Attach(IStream* lpStream);
  IStream* Detach();
  // A new stream on global memory; FALSE with *pError filled on failure.
  BOOL CreateMemoryStream(CFileException* pError = NULL);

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
  BOOL GetStatus(CFileStatus& rStatus) const override;
  void LockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;
  void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;

 protected:
  // Raises CFileException for a failed stream call.
  [[noreturn]] void ThrowError(HRESULT hr) const;
  void CheckOpen() const;

  IStream* m_lpStream;
};
