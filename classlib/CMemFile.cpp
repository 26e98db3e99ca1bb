#include "classlib/CFile.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes),
      m_nPosition(0),
      m_nBufferSize(0),
      m_nFileSize(0),
      m_lpBuffer(NULL),
      m_bAutoDelete(TRUE) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : CMemFile(nGrowBytes) {
  Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() { FreeBlock(); }

void CMemFile::FreeBlock() {
  if (m_bAutoDelete && m_lpBuffer != NULL) std::free(m_lpBuffer);
  m_lpBuffer = NULL;
  m_nBufferSize = m_nFileSize = m_nPosition = 0;
  m_bAutoDelete = TRUE;
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
  FreeBlock();
  m_nGrowBytes = nGrowBytes;
  m_lpBuffer = lpBuffer;
  m_nBufferSize = lpBuffer != NULL ? nBufferSize : 0;
  m_nFileSize = nGrowBytes == 0 ? m_nBufferSize : 0;
  m_bAutoDelete = FALSE;
}

BYTE* CMemFile::Detach() {
  BYTE* block = m_lpBuffer;
  m_lpBuffer = NULL;
  m_nBufferSize = m_nFileSize = m_nPosition = 0;
  m_bAutoDelete = TRUE;
  return block;
}

void CMemFile::GrowFile(SIZE_T dwNewLen) {
  if (dwNewLen <= m_nBufferSize) return;
  if (m_nGrowBytes == 0) AfxThrowMemoryException();  // a fixed buffer
  SIZE_T newSize = m_nBufferSize;
  while (newSize < dwNewLen) {
    if (newSize > (SIZE_T)-1 - m_nGrowBytes) AfxThrowMemoryException();
    newSize += m_nGrowBytes;
  }
  BYTE* block;
  if (m_bAutoDelete) {
    block = static_cast<BYTE*>(std::realloc(m_lpBuffer, newSize));
    if (block == NULL) AfxThrowMemoryException();
  } else {
    // A buffer from outside stays where it is; the file moves out of it.
    block = static_cast<BYTE*>(std::malloc(newSize));
    if (block == NULL) AfxThrowMemoryException();
    if (m_nFileSize > 0) std::memcpy(block, m_lpBuffer, m_nFileSize);
    m_bAutoDelete = TRUE;
  }
  m_lpBuffer = block;
  m_nBufferSize = newSize;
}

ULONGLONG CMemFile::GetPosition() const { return m_nPosition; }

ULONGLONG CMemFile::GetLength() const { return m_nFileSize; }

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
  LONGLONG base = nFrom == begin ? 0 : nFrom == current ? (LONGLONG)m_nPosition : (LONGLONG)m_nFileSize;
  LONGLONG position = base + lOff;
  if (position < 0 || (ULONGLONG)position > (ULONGLONG)(SIZE_T)-1)
    AfxThrowFileException(CFileException::badSeek, ERROR_NEGATIVE_SEEK, m_strFileName);
  m_nPosition = (SIZE_T)position;
  return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG dwNewLen) {
  if (dwNewLen > (ULONGLONG)(SIZE_T)-1) AfxThrowMemoryException();
  SIZE_T newLen = (SIZE_T)dwNewLen;
  if (newLen > m_nBufferSize) GrowFile(newLen);
  if (newLen > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, newLen - m_nFileSize);
  m_nFileSize = newLen;
  if (m_nPosition > newLen) m_nPosition = newLen;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0 || m_nPosition >= m_nFileSize) return 0;
  SIZE_T available = m_nFileSize - m_nPosition;
  UINT n = available < nCount ? (UINT)available : nCount;
  std::memcpy(lpBuf, m_lpBuffer + m_nPosition, n);
  m_nPosition += n;
  return n;
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  if (m_nPosition > (SIZE_T)-1 - nCount) AfxThrowMemoryException();
  SIZE_T endPos = m_nPosition + nCount;
  if (endPos > m_nBufferSize) GrowFile(endPos);
  // A write after a seek past the end leaves zeros in the gap.
  if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
  std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
  m_nPosition = endPos;
  if (endPos > m_nFileSize) m_nFileSize = endPos;
}

void CMemFile::Flush() {}

void CMemFile::Close() { FreeBlock(); }

void CMemFile::Abort() { FreeBlock(); }

BOOL CMemFile::GetStatus(CFileStatus& rStatus) const {
  rStatus = CFileStatus();
  rStatus.m_size = m_nFileSize;
  return TRUE;
}

void CMemFile::LockRange(ULONGLONG, ULONGLONG) { AfxThrowNotSupportedException(); }

void CMemFile::UnlockRange(ULONGLONG, ULONGLONG) { AfxThrowNotSupportedException(); }
