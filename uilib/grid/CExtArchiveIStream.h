#pragma once
// CExtArchiveIStream: a reference-counted IStream whose reads and writes go
// to a class-library archive, so that values written through the platform's
// stream-based serialization land in the archive in line with the rest of
// its data. Reading works on a loading archive, writing on a storing one;
// the other direction answers S_FALSE. Seek, Commit, locks and Stat reach
// the file under the archive.
//
// No C++ exception leaves a method: archive and file exceptions become the
// failure codes of the IStream contract.

#include "classlib/CArchive.h"

#include <objidl.h>

class CExtArchiveIStream : public IStream {
 public:
  enum : BYTE { FLAG_OWNS_ARCHIVE = 0x01 };

  // Construction: the count starts at 1. A stream that owns its archive
  // flushes (when storing), closes and deletes it when destroyed.
  explicit CExtArchiveIStream(CArchive* pArchive = NULL, bool bOwnsArchive = false);
  virtual ~CExtArchiveIStream();

  // Attributes
  CArchive* GetArchive() const { return m_pArchive; }

  // IUnknown
  STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject) override;
  STDMETHOD_(ULONG, AddRef)() override;
  STDMETHOD_(ULONG, Release)() override;
  // ISequentialStream
  STDMETHOD(Read)(void* pv, ULONG cb, ULONG* pcbRead) override;
  STDMETHOD(Write)(const void* pv, ULONG cb, ULONG* pcbWritten) override;
  // IStream
  STDMETHOD(Seek)(LARGE_INTEGER dlibMove, DWORD dwOrigin, ULARGE_INTEGER* plibNewPosition) override;
  STDMETHOD(SetSize)(ULARGE_INTEGER libNewSize) override;
  STDMETHOD(CopyTo)(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead,
                    ULARGE_INTEGER* pcbWritten) override;
  STDMETHOD(Commit)(DWORD grfCommitFlags) override;
  STDMETHOD(Revert)() override;
  STDMETHOD(LockRegion)(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD dwLockType) override;
  STDMETHOD(UnlockRegion)(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD dwLockType) override;
  STDMETHOD(Stat)(STATSTG* pstatstg, DWORD grfStatFlag) override;
  STDMETHOD(Clone)(IStream** ppstm) override;

 private:
  CExtArchiveIStream(const CExtArchiveIStream&) = delete;
  CExtArchiveIStream& operator=(const CExtArchiveIStream&) = delete;

  LONG m_nRefCount;
  CArchive* m_pArchive;
  BYTE m_nFlags;
};
