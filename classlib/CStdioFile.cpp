#include "classlib/CFile.h"

#include <string>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() : m_bText(TRUE), m_nReadPos(0), m_nReadCount(0) {}

CStdioFile::CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags) : CStdioFile() {
  CFileException e;
  if (!Open(lpszFileName, nOpenFlags, &e))
    AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile() {}

BOOL CStdioFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  m_nReadPos = m_nReadCount = 0;
  m_bText = (nOpenFlags & typeBinary) == 0;
  return CFile::Open(lpszFileName, nOpenFlags & ~(UINT)(typeText | typeBinary), pError);
}

// Read-ahead -----------------------------------------------------------------

int CStdioFile::PeekByte() {
  if (m_nReadPos == m_nReadCount) {
    m_nReadPos = 0;
    m_nReadCount = CFile::Read(m_readBuffer, sizeof(m_readBuffer));
    if (m_nReadCount == 0) return -1;
  }
  return m_readBuffer[m_nReadPos];
}

int CStdioFile::NextByte() {
  int c = PeekByte();
  if (c >= 0) ++m_nReadPos;
  return c;
}

void CStdioFile::DropReadAhead() {
  UINT unread = m_nReadCount - m_nReadPos;
  m_nReadPos = m_nReadCount = 0;
  if (unread > 0) CFile::Seek(-(LONGLONG)unread, current);
}

// Lines ----------------------------------------------------------------------

BOOL CStdioFile::ReadString(CString& rString) {
  rString.Empty();
  int c = NextByte();
  if (c < 0) return FALSE;
  std::string line;
  while (c >= 0 && c != '\n') {
    line += (char)c;
    c = NextByte();
  }
  if (c == '\n' && m_bText && !line.empty() && line.back() == '\r') line.pop_back();
  rString = CString(line.data(), (int)line.size());
  return TRUE;
}

LPSTR CStdioFile::ReadString(LPSTR lpsz, UINT nMax) {
  if (lpsz == NULL || nMax == 0) return NULL;
  UINT n = 0;
  while (n + 1 < nMax) {
    int c = NextByte();
    if (c < 0) break;
    if (c == '\r' && m_bText && PeekByte() == '\n') continue;
    lpsz[n++] = (char)c;
    if (c == '\n') break;
  }
  lpsz[n] = '\0';
  return n > 0 ? lpsz : NULL;
}

void CStdioFile::WriteString(LPCSTR lpsz) {
  if (lpsz == NULL) AfxThrowInvalidArgException();
  Write(lpsz, (UINT)std::strlen(lpsz));
}

// CFile overrides ------------------------------------------------------------

ULONGLONG CStdioFile::GetPosition() const {
  return CFile::GetPosition() - (m_nReadCount - m_nReadPos);
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (nFrom == current) lOff -= (LONGLONG)(m_nReadCount - m_nReadPos);
  m_nReadPos = m_nReadCount = 0;
  return CFile::Seek(lOff, nFrom);
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
  BYTE* out = static_cast<BYTE*>(lpBuf);
  UINT n = 0;
  while (n < nCount) {
    int c = NextByte();
    if (c < 0) break;
    if (c == '\r' && m_bText && PeekByte() == '\n') continue;
    out[n++] = (BYTE)c;
  }
  return n;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
  DropReadAhead();
  if (!m_bText) {
    CFile::Write(lpBuf, nCount);
    return;
  }
  const char* text = static_cast<const char*>(lpBuf);
  std::string translated;
  translated.reserve(nCount + nCount / 16);
  for (UINT i = 0; i < nCount; ++i) {
    if (text[i] == '\n') translated += '\r';
    translated += text[i];
  }
  CFile::Write(translated.data(), (UINT)translated.size());
}

void CStdioFile::Flush() {
  DropReadAhead();
  CFile::Flush();
}

void CStdioFile::Close() {
  m_nReadPos = m_nReadCount = 0;
  CFile::Close();
}

void CStdioFile::Abort() {
  m_nReadPos = m_nReadCount = 0;
  CFile::Abort();
}
