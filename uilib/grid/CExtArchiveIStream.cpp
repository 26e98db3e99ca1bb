#include "uilib/grid/CExtArchiveIStream.h"

#include <cstring>

namespace {

// Converts a file time of the class library into a FILETIME; a time that
// does not convert stays zero.
void TimeToFileTime(const CTime& time, FILETIME& ft) {
  SYSTEMTIME st;
  if (time.GetAsSystemTime(st) && ::SystemTimeToFileTime(&st, &ft)) return;
  ft.dwLowDateTime = ft.dwHighDateTime = 0;
}

}  // namespace

CExtArchiveIStream::CExtArchiveIStream(CArchive* pArchive, bool bOwnsArchive)
    : m_nRefCount(1), m_pArchive(pArchive), m_nFlags(bOwnsArchive ? FLAG_OWNS_ARCHIVE : 0) {}

CExtArchiveIStream::~CExtArchiveIStream() {
  if (m_pArchive == NULL || (m_nFlags & FLAG_OWNS_ARCHIVE) == 0) return;
  try {
    if (m_pArchive->IsStoring()) m_pArchive->Flush();
    m_pArchive->Close();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  delete m_pArchive;
  m_pArchive = NULL;
}

// IUnknown -------------------------------------------------------------------

STDMETHODIMP CExtArchiveIStream::QueryInterface(REFIID riid, void** ppvObject) {
  if (ppvObject == NULL) return E_NOINTERFACE;
  if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IStream) ||
      IsEqualIID(riid, IID_ISequentialStream)) {
    AddRef();
    *ppvObject = static_cast<IStream*>(this);
    return S_OK;
  }
  *ppvObject = NULL;
  return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CExtArchiveIStream::AddRef() { return (ULONG)++m_nRefCount; }

STDMETHODIMP_(ULONG) CExtArchiveIStream::Release() {
  LONG n = --m_nRefCount;
  if (n == 0) delete this;
  return (ULONG)n;
}

// ISequentialStream ----------------------------------------------------------

STDMETHODIMP CExtArchiveIStream::Read(void* pv, ULONG cb, ULONG* pcbRead) {
  if (m_pArchive == NULL || m_pArchive->IsStoring()) return S_FALSE;
  if (pcbRead != NULL) *pcbRead = 0;
  if (cb == 0) return S_OK;
  if (pv == NULL) return E_INVALIDARG;
  try {
    UINT n = m_pArchive->Read(pv, (UINT)cb);
    if (pcbRead != NULL) *pcbRead = n;
    return S_OK;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return STG_E_ACCESSDENIED;
}

STDMETHODIMP CExtArchiveIStream::Write(const void* pv, ULONG cb, ULONG* pcbWritten) {
  if (m_pArchive == NULL || m_pArchive->IsLoading()) return S_FALSE;
  if (pcbWritten != NULL) *pcbWritten = 0;
  if (cb == 0) return S_OK;
  if (pv == NULL) return E_INVALIDARG;
  try {
    m_pArchive->Write(pv, (UINT)cb);
    if (pcbWritten != NULL) *pcbWritten = cb;
    return S_OK;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return STG_E_ACCESSDENIED;
}

// IStream --------------------------------------------------------------------

STDMETHODIMP CExtArchiveIStream::Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin,
                                      ULARGE_INTEGER* plibNewPosition) {
  if (m_pArchive == NULL || m_pArchive->GetFile() == NULL) return S_FALSE;
  try {
    // The archive's buffer goes first, so the file stands where the archive
    // does and a relative seek starts from the archive's position.
    m_pArchive->Flush();
    UINT nFrom = dwOrigin == STREAM_SEEK_SET ? CFile::begin
                 : dwOrigin == STREAM_SEEK_END ? CFile::end
                                               : CFile::current;
    ULONGLONG pos = m_pArchive->GetFile()->Seek(dlibMove.QuadPart, nFrom);
    if (plibNewPosition != NULL) plibNewPosition->QuadPart = pos;
    return S_OK;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return STG_E_ACCESSDENIED;
}

STDMETHODIMP CExtArchiveIStream::SetSize(ULARGE_INTEGER) { return S_OK; }

STDMETHODIMP CExtArchiveIStream::CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead,
                                        ULARGE_INTEGER* pcbWritten) {
  if (pcbRead != NULL) pcbRead->QuadPart = 0;
  if (pcbWritten != NULL) pcbWritten->QuadPart = 0;
  if (pstm == NULL) return E_POINTER;
  if (cb.QuadPart == 0) return S_OK;
  BYTE buffer[4096];
  ULONGLONG total = 0;
  while (total < cb.QuadPart) {
    ULONGLONG rest = cb.QuadPart - total;
    ULONG ask = rest < sizeof(buffer) ? (ULONG)rest : (ULONG)sizeof(buffer);
    ULONG nRead = 0;
    HRESULT hr = Read(buffer, ask, &nRead);
    if (FAILED(hr)) return hr;
    if (nRead == 0) break;
    if (pcbRead != NULL) pcbRead->QuadPart += nRead;
    ULONG nWritten = 0;
    hr = pstm->Write(buffer, nRead, &nWritten);
    if (FAILED(hr)) return hr;
    if (pcbWritten != NULL) pcbWritten->QuadPart += nWritten;
    if (nWritten < nRead) break;
    total += nRead;
  }
  return S_OK;
}

STDMETHODIMP CExtArchiveIStream::Commit(DWORD) {
  if (m_pArchive == NULL) return STG_E_ACCESSDENIED;
  if (m_pArchive->IsLoading() || m_pArchive->GetFile() == NULL) return S_OK;
  try {
    m_pArchive->GetFile()->Flush();
    return S_OK;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return STG_E_ACCESSDENIED;
}

STDMETHODIMP CExtArchiveIStream::Revert() { return E_NOTIMPL; }

STDMETHODIMP CExtArchiveIStream::LockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD) {
  if (m_pArchive == NULL || m_pArchive->GetFile() == NULL) return STG_E_INVALIDFUNCTION;
  try {
    m_pArchive->GetFile()->LockRange(libOffset.LowPart, cb.LowPart);
    return S_OK;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return STG_E_INVALIDFUNCTION;
}

STDMETHODIMP CExtArchiveIStream::UnlockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD) {
  if (m_pArchive == NULL || m_pArchive->GetFile() == NULL) return STG_E_INVALIDFUNCTION;
  try {
    m_pArchive->GetFile()->UnlockRange(libOffset.LowPart, cb.LowPart);
    return S_OK;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return STG_E_INVALIDFUNCTION;
}

STDMETHODIMP CExtArchiveIStream::Stat(STATSTG* pstatstg, DWORD) {
  if (pstatstg == NULL) return E_INVALIDARG;
  if (m_pArchive == NULL) return STG_E_ACCESSDENIED;
  std::memset(pstatstg, 0, sizeof(*pstatstg));
  pstatstg->type = STGTY_STREAM;
  pstatstg->grfMode = 1;
  CFile* pFile = m_pArchive->GetFile();
  if (pFile == NULL) return S_OK;
  try {
    CFileStatus status;
    if (!pFile->GetStatus(status)) return S_OK;
    TimeToFileTime(status.m_mtime, pstatstg->mtime);
    TimeToFileTime(status.m_ctime, pstatstg->ctime);
    TimeToFileTime(status.m_atime, pstatstg->atime);
    pstatstg->cbSize.QuadPart = pFile->GetLength();
    return S_OK;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return STG_E_ACCESSDENIED;
}

STDMETHODIMP CExtArchiveIStream::Clone(IStream**) { return E_NOTIMPL; }
