#include "classlib/COleStreamFile.h"

#include <cstring>

IMPLEMENT_DYNAMIC(COleStreamFile, CFile)

COleStreamFile::COleStreamFile(IStream* lpStream) : m_lpStream(lpStream) {
  if (m_lpStream != NULL) m_lpStream->AddRef();
}

COleStreamFile::~COleStreamFile() { Abort(); }

void COleStreamFile::Attach(IStream* lpStream) {
  Abort();
  m_lpStream = lpStream;
}

IStream* COleStreamFile::Detach() {
  IStream* p = m_lpStream;
  m_lpStream = NULL;
  return p;
}

BOOL COleStreamFile::CreateMemoryStream(CFileException* pError) {
  IStream* pStream = NULL;
  HRESULT hr = ::CreateStreamOnHGlobal(NULL, TRUE, &pStream);
  if (FAILED(hr)) {
    if (pError != NULL) {
      pError->m_cause = hr == E_OUTOFMEMORY ? CFileException::diskFull : CFileException::genericException;
      pError->m_lOsError = (LONG)hr;
    }
    return FALSE;
  }
  Attach(pStream);
  return TRUE;
}

void COleStreamFile::ThrowError(HRESULT hr) const {
  int cause = CFileException::genericException;
  switch (hr) {
    case STG_E_ACCESSDENIED: cause = CFileException::accessDenied; break;
    case STG_E_MEDIUMFULL: cause = CFileException::diskFull; break;
    case STG_E_LOCKVIOLATION: cause = CFileException::lockViolation; break;
    case STG_E_SEEKERROR: cause = CFileException::badSeek; break;
    default: break;
  }
  AfxThrowFileException(cause, (LONG)hr, m_strFileName);
}

void COleStreamFile::CheckOpen() const {
  if (m_lpStream == NULL) AfxThrowFileException(CFileException::genericException, E_POINTER, m_strFileName);
}

ULONGLONG COleStreamFile::GetPosition() const {
  CheckOpen();
  LARGE_INTEGER zero = {};
  ULARGE_INTEGER pos;
  HRESULT hr = m_lpStream->Seek(zero, STREAM_SEEK_CUR, &pos);
  if (FAILED(hr)) ThrowError(hr);
  return pos.QuadPart;
}

ULONGLONG COleStreamFile::Seek(LONGLONG lOff, UINT nFrom) {
  CheckOpen();
  LARGE_INTEGER move;
  move.QuadPart = lOff;
  DWORD origin = nFrom == begin ? STREAM_SEEK_SET : nFrom == current ? STREAM_SEEK_CUR : STREAM_SEEK_END;
  ULARGE_INTEGER pos;
  HRESULT hr = m_lpStream->Seek(move, origin, &pos);
  if (FAILED(hr)) ThrowError(hr);
  return pos.QuadPart;
}

void COleStreamFile::SetLength(ULONGLONG dwNewLen) {
  CheckOpen();
  ULARGE_INTEGER size;
  size.QuadPart = dwNewLen;
  HRESULT hr = m_lpStream->SetSize(size);
  if (FAILED(hr)) ThrowError(hr);
}

ULONGLONG COleStreamFile::GetLength() const {
  CheckOpen();
  STATSTG stat;
  std::memset(&stat, 0, sizeof(stat));
  HRESULT hr = m_lpStream->Stat(&stat, STATFLAG_NONAME);
  if (FAILED(hr)) ThrowError(hr);
  return stat.cbSize.QuadPart;
}

UINT COleStreamFile::Read(void* lpBuf, UINT nCount) {
  CheckOpen();
  if (nCount == 0) return 0;
  ULONG n = 0;
  HRESULT hr = m_lpStream->Read(lpBuf, nCount, &n);
  if (FAILED(hr)) ThrowError(hr);
  return (UINT)n;
}

void COleStreamFile::Write(const void* lpBuf, UINT nCount) {
  CheckOpen();
  if (nCount == 0) return;
  ULONG n = 0;
  HRESULT hr = m_lpStream->Write(lpBuf, nCount, &n);
  if (FAILED(hr)) ThrowError(hr);
  if (n != nCount) AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

void COleStreamFile::Flush() {
  if (m_lpStream == NULL) return;
  HRESULT hr = m_lpStream->Commit(STGC_DEFAULT);
  if (FAILED(hr)) ThrowError(hr);
}

void COleStreamFile::Close() {
  IStream* p = Detach();
  if (p != NULL) p->Release();
  m_strFileName.Empty();
}

void COleStreamFile::Abort() { Close(); }

BOOL COleStreamFile::GetStatus(CFileStatus& rStatus) const {
  rStatus = CFileStatus();
  if (m_lpStream == NULL) return FALSE;
  STATSTG stat;
  std::memset(&stat, 0, sizeof(stat));
  if (FAILED(m_lpStream->Stat(&stat, STATFLAG_NONAME))) return FALSE;
  rStatus.m_size = stat.cbSize.QuadPart;
  rStatus.m_mtime = CTime(stat.mtime);
  rStatus.m_ctime = CTime(stat.ctime);
  rStatus.m_atime = CTime(stat.atime);
  return TRUE;
}

void COleStreamFile::LockRange(ULONGLONG dwPos, ULONGLONG dwCount) {
  CheckOpen();
  ULARGE_INTEGER offset, count;
  offset.QuadPart = dwPos;
  count.QuadPart = dwCount;
  HRESULT hr = m_lpStream->LockRegion(offset, count, LOCK_EXCLUSIVE);
  if (FAILED(hr)) ThrowError(hr);
}

void COleStreamFile::UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount) {
  CheckOpen();
  ULARGE_INTEGER offset, count;
  offset.QuadPart = dwPos;
  count.QuadPart = dwCount;
  HRESULT hr = m_lpStream->UnlockRegion(offset, count, LOCK_EXCLUSIVE);
  if (FAILED(hr)) ThrowError(hr);
}
