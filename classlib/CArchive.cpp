#include "classlib/CArchive.h"

#include <climits>
#include <string>

namespace {
const UINT kMinBufferSize = 128;
const UINT kStringChunk = 0x10000;
const UINT kMaxClassName = 255;
}  // namespace

// Construction ---------------------------------------------------------------

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* /*lpBuf*/)
    : m_pFile(pFile),
      m_nMode(nMode),
      m_nBufPos(0),
      m_nBufCount(0),
      m_nObjectSchema((UINT)-1) {
  if (pFile == NULL) AfxThrowInvalidArgException();
  m_buffer.resize(nBufSize > (int)kMinBufferSize ? (size_t)nBufSize : kMinBufferSize);
  m_strFileName = pFile->GetFilePath();
  // Index 0 is the null object.
  m_loadArray.push_back(LoadEntry{NULL, false, 0});
}

CArchive::~CArchive() {
  if (m_pFile == NULL) return;
  if (IsStoring() && (m_nMode & bNoFlushOnDelete) != 0) {
    Abort();
    return;
  }
  // A destructor must not raise: an archive that matters is closed by its
  // owner, who sees the errors.
  try {
    Close();
  } catch (CException* e) {
    e->Delete();
  }
  m_pFile = NULL;
}

// Attributes -----------------------------------------------------------------

UINT CArchive::GetObjectSchema() {
  UINT nResult = m_nObjectSchema;
  m_nObjectSchema = (UINT)-1;
  return nResult;
}

// Buffering ------------------------------------------------------------------

void CArchive::Throw(int cause) const { AfxThrowArchiveException(cause, m_strFileName); }

void CArchive::CheckStoring() const {
  if (m_pFile == NULL) Throw(CArchiveException::genericException);
  if (IsLoading()) Throw(CArchiveException::readOnly);
}

void CArchive::CheckLoading() const {
  if (m_pFile == NULL) Throw(CArchiveException::genericException);
  if (IsStoring()) Throw(CArchiveException::writeOnly);
}

void CArchive::WriteBytes(const void* p, UINT n) {
  CheckStoring();
  const BYTE* bytes = static_cast<const BYTE*>(p);
  while (n > 0) {
    if (m_nBufPos == m_buffer.size()) Flush();
    UINT room = (UINT)m_buffer.size() - m_nBufPos;
    UINT chunk = n < room ? n : room;
    std::memcpy(&m_buffer[m_nBufPos], bytes, chunk);
    m_nBufPos += chunk;
    bytes += chunk;
    n -= chunk;
  }
}

void CArchive::Write(const void* lpBuf, UINT nMax) { WriteBytes(lpBuf, nMax); }

void CArchive::FillBuffer() {
  m_nBufPos = 0;
  m_nBufCount = m_pFile->Read(m_buffer.data(), (UINT)m_buffer.size());
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  CheckLoading();
  BYTE* out = static_cast<BYTE*>(lpBuf);
  UINT total = 0;
  while (total < nMax) {
    if (m_nBufPos == m_nBufCount) {
      // Large reads bypass the buffer.
      if (nMax - total >= m_buffer.size()) {
        UINT n = m_pFile->Read(out + total, nMax - total);
        total += n;
        if (n == 0) break;
        continue;
      }
      FillBuffer();
      if (m_nBufCount == 0) break;
    }
    UINT available = m_nBufCount - m_nBufPos;
    UINT chunk = (nMax - total) < available ? (nMax - total) : available;
    std::memcpy(out + total, &m_buffer[m_nBufPos], chunk);
    m_nBufPos += chunk;
    total += chunk;
  }
  return total;
}

void CArchive::ReadExact(void* p, UINT n) {
  if (Read(p, n) != n) Throw(CArchiveException::endOfFile);
}

void CArchive::Flush() {
  if (m_pFile == NULL) return;
  if (IsStoring()) {
    UINT n = m_nBufPos;
    m_nBufPos = 0;
    if (n > 0) m_pFile->Write(m_buffer.data(), n);
    m_pFile->Flush();
  } else {
    // Give the read-ahead back, so the file stands where the archive does.
    UINT unread = m_nBufCount - m_nBufPos;
    m_nBufPos = m_nBufCount = 0;
    if (unread > 0) m_pFile->Seek(-(LONGLONG)unread, CFile::current);
  }
}

void CArchive::Close() {
  if (m_pFile == NULL) return;
  try {
    Flush();
  } catch (...) {
    m_pFile = NULL;
    throw;
  }
  m_pFile = NULL;
}

void CArchive::Abort() {
  m_pFile = NULL;
  m_nBufPos = m_nBufCount = 0;
}

// Counts and strings ---------------------------------------------------------

void CArchive::WriteCount(DWORD_PTR dwCount) {
  if (dwCount < 0xFFFF) {
    *this << (WORD)dwCount;
    return;
  }
  *this << (WORD)0xFFFF;
  if ((ULONGLONG)dwCount < 0xFFFFFFFFull) {
    *this << (DWORD)dwCount;
    return;
  }
  *this << (DWORD)0xFFFFFFFF << (ULONGLONG)dwCount;
}

DWORD_PTR CArchive::ReadCount() {
  WORD w;
  *this >> w;
  if (w != 0xFFFF) return w;
  DWORD dw;
  *this >> dw;
  if (dw != 0xFFFFFFFF) return dw;
  ULONGLONG q;
  *this >> q;
  if (q > (ULONGLONG)(DWORD_PTR)-1) Throw(CArchiveException::badIndex);
  return (DWORD_PTR)q;
}

CArchive& CArchive::operator<<(const CString& s) {
  DWORD len = (DWORD)s.GetLength();
  if (len < 255) {
    *this << (BYTE)len;
  } else if (len < 0xFFFE) {
    *this << (BYTE)0xFF << (WORD)len;
  } else {
    *this << (BYTE)0xFF << (WORD)0xFFFF << len;
  }
  WriteBytes((LPCSTR)s, len);
  return *this;
}

ULONGLONG CArchive::ReadStringLength(bool* pWide) {
  *pWide = false;
  for (int pass = 0; pass < 2; ++pass) {
    BYTE b;
    *this >> b;
    if (b < 0xFF) return b;
    WORD w;
    *this >> w;
    if (w == 0xFFFE) {
      // UTF-16 text follows; the length comes again.
      if (pass == 1) Throw(CArchiveException::genericException);
      *pWide = true;
      continue;
    }
    if (w < 0xFFFF) return w;
    DWORD dw;
    *this >> dw;
    if (dw < 0xFFFFFFFF) return dw;
    ULONGLONG q;
    *this >> q;
    return q;
  }
  Throw(CArchiveException::genericException);
}

CArchive& CArchive::operator>>(CString& s) {
  bool wide = false;
  ULONGLONG length = ReadStringLength(&wide);
  // Longer than any string can be: the archive is damaged.
  if (length > (ULONGLONG)(wide ? INT_MAX / 2 - 64 : INT_MAX - 64)) Throw(CArchiveException::genericException);
  // Read in chunks: a damaged length then ends at the end of the file
  // rather than in one huge allocation.
  CString result;
  if (!wide) {
    ULONGLONG left = length;
    char chunk[4096];
    while (left > 0) {
      UINT n = left < sizeof(chunk) ? (UINT)left : (UINT)sizeof(chunk);
      ReadExact(chunk, n);
      result.Append(chunk, (int)n);
      left -= n;
    }
  } else {
    std::wstring text;
    ULONGLONG left = length;
    while (left > 0) {
      UINT n = left < kStringChunk ? (UINT)left : kStringChunk;
      size_t at = text.size();
      text.resize(at + n);
      ReadExact(&text[at], n * 2);
      left -= n;
    }
    result = CString(text.data(), (int)text.size());
  }
  s = result;
  return *this;
}

// Value forms with their own widths -------------------------------------------

CArchive& CArchive::operator>>(int& i) {
  LONG l;
  *this >> l;
  i = (int)l;
  return *this;
}

CArchive& CArchive::operator>>(unsigned& u) {
  DWORD dw;
  *this >> dw;
  u = (unsigned)dw;
  return *this;
}

CArchive& CArchive::operator>>(wchar_t& ch) {
  WORD w;
  *this >> w;
  ch = (wchar_t)w;
  return *this;
}

CArchive& CArchive::operator>>(bool& b) {
  BYTE by;
  *this >> by;
  b = by != 0;
  return *this;
}

// Classes and objects --------------------------------------------------------

DWORD CArchive::EnterStoreMap(const void* p) {
  DWORD index = (DWORD)m_storeMap.size() + 1;  // index 0 is the null object
  if (index >= nMaxMapCount) Throw(CArchiveException::badIndex);
  m_storeMap[p] = index;
  return index;
}

size_t CArchive::EnterLoadMap(const void* p, bool isClass, UINT schema) {
  size_t index = m_loadArray.size();
  if (index >= nMaxMapCount) Throw(CArchiveException::badIndex);
  m_loadArray.push_back(LoadEntry{p, isClass, schema});
  return index;
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
  CheckStoring();
  if (pClassRef == NULL) AfxThrowInvalidArgException();
  if (pClassRef->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();  // not a serial class
  auto it = m_storeMap.find(pClassRef);
  if (it != m_storeMap.end()) {
    DWORD index = it->second;
    if (index < wBigObjectTag) {
      *this << (WORD)(wClassTag | index);
    } else {
      *this << (WORD)wBigObjectTag << (DWORD)(dwBigClassTag | index);
    }
    return;
  }
  size_t nameLength = std::strlen(pClassRef->m_lpszClassName);
  *this << (WORD)wNewClassTag << (WORD)pClassRef->m_wSchema << (WORD)nameLength;
  WriteBytes(pClassRef->m_lpszClassName, (UINT)nameLength);
  EnterStoreMap(pClassRef);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema,
                                   DWORD* pObTag) {
  CheckLoading();
  WORD wTag;
  *this >> wTag;
  CRuntimeClass* pClassRef = NULL;
  UINT nSchema = 0;
  if (wTag == wNewClassTag) {
    WORD wSchema, nameLength;
    *this >> wSchema >> nameLength;
    if (nameLength == 0 || nameLength > kMaxClassName) Throw(CArchiveException::badClass);
    char name[kMaxClassName + 1];
    ReadExact(name, nameLength);
    name[nameLength] = '\0';
    pClassRef = CRuntimeClass::FromName(name);
    if (pClassRef == NULL || pClassRef->m_wSchema == 0xFFFF) Throw(CArchiveException::badClass);
    nSchema = wSchema;
    if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema &&
        (pClassRef->m_wSchema & VERSIONABLE_SCHEMA) == 0) {
      Throw(CArchiveException::badSchema);
    }
    EnterLoadMap(pClassRef, true, nSchema);
  } else {
    DWORD obTag;
    if (wTag == wBigObjectTag) {
      *this >> obTag;
    } else {
      obTag = ((DWORD)(wTag & wClassTag) << 16) | (wTag & ~wClassTag);
    }
    if ((obTag & dwBigClassTag) == 0) {
      // An object reference where a class may stand.
      if (pObTag == NULL) Throw(CArchiveException::badIndex);
      *pObTag = obTag;
      return NULL;
    }
    DWORD index = obTag & ~dwBigClassTag;
    if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].isClass)
      Throw(CArchiveException::badIndex);
    pClassRef = static_cast<CRuntimeClass*>(const_cast<void*>(m_loadArray[index].pointer));
    nSchema = m_loadArray[index].schema;
  }
  if (pClassRefRequested != NULL && !pClassRef->IsDerivedFrom(pClassRefRequested))
    Throw(CArchiveException::badClass);
  if (pSchema != NULL) {
    *pSchema = nSchema;
  } else {
    m_nObjectSchema = nSchema;
  }
  return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef) {
  if (IsStoring()) {
    WriteClass(pClassRef);
  } else {
    ReadClass(pClassRef, NULL, NULL);
  }
}

void CArchive::WriteObject(const CObject* pOb) {
  CheckStoring();
  if (pOb == NULL) {
    *this << (WORD)wNullTag;
    return;
  }
  auto it = m_storeMap.find(pOb);
  if (it != m_storeMap.end()) {
    DWORD index = it->second;
    if (index < wBigObjectTag) {
      *this << (WORD)index;
    } else {
      *this << (WORD)wBigObjectTag << index;
    }
    return;
  }
  WriteClass(pOb->GetRuntimeClass());
  EnterStoreMap(pOb);
  const_cast<CObject*>(pOb)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
  UINT nSchema = 0;
  DWORD obTag = 0;
  CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
  if (pClassRef == NULL) {
    if (obTag >= m_loadArray.size() || m_loadArray[obTag].isClass) Throw(CArchiveException::badIndex);
    CObject* pOb = static_cast<CObject*>(const_cast<void*>(m_loadArray[obTag].pointer));
    if (pOb != NULL && pClassRefRequested != NULL && !pOb->IsKindOf(pClassRefRequested))
      Throw(CArchiveException::badClass);
    return pOb;
  }
  // Mapped before its data, so that the data may refer back to the object;
  // the entry is made first so that a full map raises before creation.
  size_t index = EnterLoadMap(NULL, false, 0);
  CObject* pOb = pClassRef->CreateObject();
  if (pOb == NULL) AfxThrowMemoryException();
  m_loadArray[index].pointer = pOb;
  m_nObjectSchema = nSchema;
  try {
    pOb->Serialize(*this);
  } catch (...) {
    // A half-loaded object is not handed out: later references see null.
    m_loadArray[index].pointer = NULL;
    delete pOb;
    m_nObjectSchema = (UINT)-1;
    throw;
  }
  m_nObjectSchema = (UINT)-1;
  return pOb;
}

void CArchive::MapObject(const CObject* pOb) {
  if (IsStoring()) {
    if (pOb != NULL && m_storeMap.find(pOb) == m_storeMap.end()) EnterStoreMap(pOb);
  } else {
    EnterLoadMap(pOb, false, 0);
  }
}

template <>
void AFXAPI SerializeElements<CString>(CArchive& ar, CString* pElements, INT_PTR nCount) {
  SerializeElementsOneByOne(ar, pElements, nCount);
}
