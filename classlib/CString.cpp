#include "classlib/CString.h"

#include "classlib/CException.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// The shared empty string. Constant initialised, so strings built by other
// static initialisers can use it whatever the link order.
struct EmptyStringData {
  CStringData header;
  char text[4];
};
EmptyStringData g_emptyString = {{-1, 0, 0}, {0, 0, 0, 0}};

CStringData* EmptyData() { return &g_emptyString.header; }

const char kWhiteSpace[] = " \t\n\v\f\r";

bool InSet(char ch, LPCSTR set) {
  return set != NULL && ch != '\0' && std::strchr(set, ch) != NULL;
}

int SafeLength(LPCSTR lpsz) {
  if (lpsz == NULL) return 0;
  size_t n = std::strlen(lpsz);
  if (n > (size_t)(INT_MAX - 64)) AfxThrowMemoryException();
  return (int)n;
}

// Index of sub (length subLen) in text[start, len), or -1.
int FindBytes(LPCSTR text, int len, LPCSTR sub, int subLen, int start) {
  if (start < 0) start = 0;
  if (subLen == 0) return start <= len ? start : -1;
  for (int i = start; i + subLen <= len; ++i) {
    if (text[i] == sub[0] && std::memcmp(text + i, sub, (size_t)subLen) == 0) return i;
  }
  return -1;
}

CStringData* NewData(int nLen) {
  if (nLen < 0 || nLen > INT_MAX - 64) AfxThrowMemoryException();
  void* block = std::malloc(sizeof(CStringData) + (size_t)nLen + 1);
  if (block == NULL) AfxThrowMemoryException();
  CStringData* pData = static_cast<CStringData*>(block);
  pData->nRefs = 1;
  pData->nDataLength = nLen;
  pData->nAllocLength = nLen;
  pData->data()[nLen] = '\0';
  return pData;
}

}  // namespace

// Storage --------------------------------------------------------------------

void CString::Init() { m_pchData = EmptyData()->data(); }

void CString::AllocBuffer(int nLen) {
  m_pchData = NewData(nLen)->data();
}

void CString::Release(CStringData* pData) {
  if (pData == EmptyData()) return;
  if (pData->nRefs < 0 || ::InterlockedDecrement(&pData->nRefs) <= 0) std::free(pData);
}

void CString::Release() {
  Release(GetData());
  Init();
}

void CString::CopyBeforeWrite() {
  CStringData* pData = GetData();
  if (pData != EmptyData() && pData->nRefs > 1) {
    CStringData* pNew = NewData(pData->nDataLength);
    std::memcpy(pNew->data(), pData->data(), (size_t)pData->nDataLength + 1);
    Release(pData);
    m_pchData = pNew->data();
  }
}

// Makes the buffer private and large enough for nLen characters; the
// contents are undefined afterwards.
void CString::AllocBeforeWrite(int nLen) {
  CStringData* pData = GetData();
  if (pData == EmptyData() || pData->nRefs > 1 || nLen > pData->nAllocLength) {
    CStringData* pNew = NewData(nLen);
    Release(pData);
    m_pchData = pNew->data();
  }
}

void CString::AssignCopy(int nSrcLen, LPCSTR lpszSrcData) {
  if (nSrcLen <= 0) {
    Empty();
    return;
  }
  CStringData* pData = GetData();
  if (pData != EmptyData() && pData->nRefs <= 1 && nSrcLen <= pData->nAllocLength) {
    // The source may lie inside this buffer.
    std::memmove(m_pchData, lpszSrcData, (size_t)nSrcLen);
    pData->nDataLength = nSrcLen;
    m_pchData[nSrcLen] = '\0';
    return;
  }
  CStringData* pNew = NewData(nSrcLen);
  std::memcpy(pNew->data(), lpszSrcData, (size_t)nSrcLen);
  Release(pData);
  m_pchData = pNew->data();
}

void CString::ConcatInPlace(int nSrcLen, LPCSTR lpszSrcData) {
  if (nSrcLen <= 0) return;
  CStringData* pData = GetData();
  int oldLen = pData->nDataLength;
  if (nSrcLen > INT_MAX - 64 - oldLen) AfxThrowMemoryException();
  int newLen = oldLen + nSrcLen;
  if (pData == EmptyData() || pData->nRefs > 1 || newLen > pData->nAllocLength) {
    // Grow geometrically so that repeated appends stay linear.
    int capacity = newLen;
    if (pData != EmptyData() && oldLen < (INT_MAX - 64) / 2 && capacity < oldLen * 2)
      capacity = oldLen * 2;
    CStringData* pNew = NewData(capacity);
    std::memcpy(pNew->data(), m_pchData, (size_t)oldLen);
    std::memcpy(pNew->data() + oldLen, lpszSrcData, (size_t)nSrcLen);
    pNew->nDataLength = newLen;
    pNew->data()[newLen] = '\0';
    Release(pData);
    m_pchData = pNew->data();
  } else {
    std::memmove(m_pchData + oldLen, lpszSrcData, (size_t)nSrcLen);
    pData->nDataLength = newLen;
    m_pchData[newLen] = '\0';
  }
}

void CString::SetFromWide(LPCWSTR lpsz, int nLength) {
  if (lpsz == NULL || nLength <= 0) {
    Empty();
    return;
  }
  int n = ::WideCharToMultiByte(CP_ACP, 0, lpsz, nLength, NULL, 0, NULL, NULL);
  if (n <= 0) {
    Empty();
    return;
  }
  AllocBeforeWrite(n);
  ::WideCharToMultiByte(CP_ACP, 0, lpsz, nLength, m_pchData, n, NULL, NULL);
  GetData()->nDataLength = n;
  m_pchData[n] = '\0';
}

// Construction ---------------------------------------------------------------

CString::CString() { Init(); }

CString::CString(const CString& stringSrc) {
  CStringData* pSrc = stringSrc.GetData();
  if (pSrc->nRefs >= 0) {
    m_pchData = stringSrc.m_pchData;
    ::InterlockedIncrement(&pSrc->nRefs);
  } else {
    // The shared empty string, or a locked buffer that must stay private.
    Init();
    AssignCopy(pSrc->nDataLength, stringSrc.m_pchData);
  }
}

CString::CString(CString&& stringSrc) noexcept {
  CStringData* pSrc = stringSrc.GetData();
  if (pSrc->nRefs >= 0) {
    m_pchData = stringSrc.m_pchData;
    stringSrc.Init();
  } else {
    Init();
    if (pSrc != EmptyData()) {
      // Locked: the buffer stays with its owner. Copying may fail only for
      // lack of memory; the move then leaves an empty string.
      try {
        AssignCopy(pSrc->nDataLength, stringSrc.m_pchData);
      } catch (CException* e) {
        e->Delete();
      }
    }
  }
}

CString::CString(LPCSTR lpsz) {
  Init();
  if (lpsz != NULL && IS_INTRESOURCE(lpsz)) {
    LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(lpsz)));
  } else {
    AssignCopy(SafeLength(lpsz), lpsz);
  }
}

CString::CString(const unsigned char* lpsz) : CString(reinterpret_cast<LPCSTR>(lpsz)) {}

CString::CString(LPCSTR lpch, int nLength) {
  Init();
  if (lpch != NULL && nLength > 0) AssignCopy(nLength, lpch);
}

CString::CString(char ch, int nRepeat) {
  Init();
  if (nRepeat > 0) {
    AllocBuffer(nRepeat);
    std::memset(m_pchData, (unsigned char)ch, (size_t)nRepeat);
  }
}

CString::CString(LPCWSTR lpsz) {
  Init();
  if (lpsz != NULL) SetFromWide(lpsz, (int)wcslen(lpsz));
}

CString::CString(LPCWSTR lpch, int nLength) {
  Init();
  SetFromWide(lpch, nLength);
}

CString::~CString() { Release(GetData()); }

// Attributes -----------------------------------------------------------------

void CString::Empty() {
  CStringData* pData = GetData();
  if (pData == EmptyData()) return;
  if (pData->nRefs < 0) {
    // A locked buffer keeps its storage.
    pData->nDataLength = 0;
    m_pchData[0] = '\0';
    return;
  }
  Release();
}

char CString::GetAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetLength()) AfxThrowInvalidArgException();
  return m_pchData[nIndex];
}

void CString::SetAt(int nIndex, char ch) {
  if (nIndex < 0 || nIndex >= GetLength()) AfxThrowInvalidArgException();
  CopyBeforeWrite();
  m_pchData[nIndex] = ch;
}

// Assignment and concatenation ----------------------------------------------

CString& CString::operator=(const CString& stringSrc) {
  if (m_pchData == stringSrc.m_pchData) return *this;
  CStringData* pSrc = stringSrc.GetData();
  CStringData* pData = GetData();
  if (pSrc->nRefs < 0 || pData->nRefs < 0) {
    // Locked buffers on either side are copied, never shared.
    AssignCopy(pSrc->nDataLength, stringSrc.m_pchData);
  } else {
    ::InterlockedIncrement(&pSrc->nRefs);
    Release(pData);
    m_pchData = stringSrc.m_pchData;
  }
  return *this;
}

CString& CString::operator=(CString&& stringSrc) noexcept {
  if (this == &stringSrc) return *this;
  CStringData* pSrc = stringSrc.GetData();
  if (pSrc->nRefs >= 0 && GetData()->nRefs >= 0) {
    Release(GetData());
    m_pchData = stringSrc.m_pchData;
    stringSrc.Init();
  } else {
    try {
      *this = static_cast<const CString&>(stringSrc);
    } catch (CException* e) {
      e->Delete();
    }
  }
  return *this;
}

CString& CString::operator=(LPCSTR lpsz) {
  if (lpsz != NULL && IS_INTRESOURCE(lpsz)) {
    LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(lpsz)));
  } else {
    AssignCopy(SafeLength(lpsz), lpsz);
  }
  return *this;
}

CString& CString::operator=(const unsigned char* lpsz) {
  return *this = reinterpret_cast<LPCSTR>(lpsz);
}

CString& CString::operator=(char ch) {
  AssignCopy(1, &ch);
  return *this;
}

CString& CString::operator=(LPCWSTR lpsz) {
  SetFromWide(lpsz, lpsz != NULL ? (int)wcslen(lpsz) : 0);
  return *this;
}

CString& CString::operator+=(const CString& string) {
  // Hold a reference: the source may be this very string.
  CString keep(string);
  ConcatInPlace(keep.GetLength(), keep.m_pchData);
  return *this;
}

CString& CString::operator+=(LPCSTR lpsz) {
  ConcatInPlace(SafeLength(lpsz), lpsz);
  return *this;
}

CString& CString::operator+=(char ch) {
  ConcatInPlace(1, &ch);
  return *this;
}

void CString::Append(LPCSTR lpch, int nLength) {
  if (lpch != NULL) ConcatInPlace(nLength, lpch);
}

CString operator+(const CString& string1, const CString& string2) {
  CString s(string1);
  s += string2;
  return s;
}

CString operator+(const CString& string, LPCSTR lpsz) {
  CString s(string);
  s += lpsz;
  return s;
}

CString operator+(LPCSTR lpsz, const CString& string) {
  CString s(lpsz);
  s += string;
  return s;
}

CString operator+(const CString& string, char ch) {
  CString s(string);
  s += ch;
  return s;
}

CString operator+(char ch, const CString& string) {
  CString s(ch, 1);
  s += string;
  return s;
}

// Comparison -----------------------------------------------------------------

int CString::Compare(LPCSTR lpsz) const { return std::strcmp(m_pchData, lpsz ? lpsz : ""); }

int CString::CompareNoCase(LPCSTR lpsz) const { return _stricmp(m_pchData, lpsz ? lpsz : ""); }

int CString::Collate(LPCSTR lpsz) const { return std::strcoll(m_pchData, lpsz ? lpsz : ""); }

int CString::CollateNoCase(LPCSTR lpsz) const { return _stricoll(m_pchData, lpsz ? lpsz : ""); }

bool operator==(const CString& s1, const CString& s2) {
  return s1.GetLength() == s2.GetLength() && s1.Compare(s2) == 0;
}
bool operator==(const CString& s1, LPCSTR s2) { return s1.Compare(s2) == 0; }
bool operator==(LPCSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
bool operator!=(const CString& s1, const CString& s2) { return !(s1 == s2); }
bool operator!=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) != 0; }
bool operator!=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
bool operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
bool operator<(const CString& s1, LPCSTR s2) { return s1.Compare(s2) < 0; }
bool operator<(LPCSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
bool operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
bool operator>(const CString& s1, LPCSTR s2) { return s1.Compare(s2) > 0; }
bool operator>(LPCSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
bool operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
bool operator<=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) <= 0; }
bool operator<=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
bool operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
bool operator>=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) >= 0; }
bool operator>=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }

// Extraction -----------------------------------------------------------------

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - nFirst); }

CString CString::Mid(int nFirst, int nCount) const {
  int len = GetLength();
  if (nFirst < 0) nFirst = 0;
  if (nFirst > len) nFirst = len;
  if (nCount < 0) nCount = 0;
  if (nCount > len - nFirst) nCount = len - nFirst;
  if (nFirst == 0 && nCount == len) return *this;
  return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const {
  int len = GetLength();
  if (nCount < 0) nCount = 0;
  if (nCount > len) nCount = len;
  return Mid(len - nCount, nCount);
}

CString CString::SpanIncluding(LPCSTR lpszCharSet) const {
  return Left((int)std::strspn(m_pchData, lpszCharSet ? lpszCharSet : ""));
}

CString CString::SpanExcluding(LPCSTR lpszCharSet) const {
  return Left((int)std::strcspn(m_pchData, lpszCharSet ? lpszCharSet : ""));
}

CString CString::Tokenize(LPCSTR pszTokens, int& iStart) const {
  int len = GetLength();
  if (iStart >= 0 && iStart < len) {
    if (pszTokens == NULL || *pszTokens == '\0') {
      CString rest = Mid(iStart);
      iStart = len;
      return rest;
    }
    int from = iStart;
    while (from < len && InSet(m_pchData[from], pszTokens)) ++from;
    if (from < len) {
      int to = from;
      while (to < len && !InSet(m_pchData[to], pszTokens)) ++to;
      iStart = to + 1;
      return Mid(from, to - from);
    }
  }
  iStart = -1;
  return CString();
}

// Modification ---------------------------------------------------------------

CString& CString::MakeUpper() {
  if (!IsEmpty()) {
    CopyBeforeWrite();
    ::CharUpperBuffA(m_pchData, (DWORD)GetLength());
  }
  return *this;
}

CString& CString::MakeLower() {
  if (!IsEmpty()) {
    CopyBeforeWrite();
    ::CharLowerBuffA(m_pchData, (DWORD)GetLength());
  }
  return *this;
}

CString& CString::MakeReverse() {
  if (GetLength() > 1) {
    CopyBeforeWrite();
    for (int i = 0, j = GetLength() - 1; i < j; ++i, --j) {
      char t = m_pchData[i];
      m_pchData[i] = m_pchData[j];
      m_pchData[j] = t;
    }
  }
  return *this;
}

int CString::Replace(char chOld, char chNew) {
  if (chOld == chNew) return 0;
  int count = 0;
  for (int i = 0; i < GetLength(); ++i) {
    if (m_pchData[i] == chOld) {
      if (count++ == 0) CopyBeforeWrite();
      m_pchData[i] = chNew;
    }
  }
  return count;
}

int CString::Replace(LPCSTR lpszOld, LPCSTR lpszNew) {
  int oldLen = SafeLength(lpszOld);
  if (oldLen == 0) return 0;
  int newLen = SafeLength(lpszNew);
  int len = GetLength();
  int count = 0;
  for (int i = FindBytes(m_pchData, len, lpszOld, oldLen, 0); i >= 0;
       i = FindBytes(m_pchData, len, lpszOld, oldLen, i + oldLen)) {
    ++count;
  }
  if (count == 0) return 0;
  long long resultLen = (long long)len + (long long)count * (newLen - oldLen);
  if (resultLen > INT_MAX - 64) AfxThrowMemoryException();
  CString result;
  result.Preallocate((int)resultLen);
  int from = 0;
  for (int i = FindBytes(m_pchData, len, lpszOld, oldLen, 0); i >= 0;
       i = FindBytes(m_pchData, len, lpszOld, oldLen, from)) {
    result.ConcatInPlace(i - from, m_pchData + from);
    result.ConcatInPlace(newLen, lpszNew);
    from = i + oldLen;
  }
  result.ConcatInPlace(len - from, m_pchData + from);
  *this = result;
  return count;
}

int CString::Remove(char chRemove) {
  int len = GetLength();
  int kept = 0;
  for (int i = 0; i < len; ++i) {
    if (m_pchData[i] != chRemove) continue;
    CopyBeforeWrite();
    kept = i;
    for (int j = i; j < len; ++j) {
      if (m_pchData[j] != chRemove) m_pchData[kept++] = m_pchData[j];
    }
    GetData()->nDataLength = kept;
    m_pchData[kept] = '\0';
    return len - kept;
  }
  return 0;
}

// An inserted null character is kept as a character.
int CString::Insert(int nIndex, char ch) { return InsertBytes(nIndex, &ch, 1); }

int CString::Insert(int nIndex, LPCSTR pstr) { return InsertBytes(nIndex, pstr, SafeLength(pstr)); }

int CString::InsertBytes(int nIndex, LPCSTR pstr, int insertLen) {
  int len = GetLength();
  if (nIndex < 0) nIndex = 0;
  if (nIndex > len) nIndex = len;
  if (insertLen > 0) {
    CString result;
    result.Preallocate(len + insertLen);
    result.ConcatInPlace(nIndex, m_pchData);
    result.ConcatInPlace(insertLen, pstr);
    result.ConcatInPlace(len - nIndex, m_pchData + nIndex);
    *this = result;
  }
  return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
  int len = GetLength();
  if (nIndex < 0) nIndex = 0;
  if (nCount > 0 && nIndex < len) {
    if (nCount > len - nIndex) nCount = len - nIndex;
    CopyBeforeWrite();
    std::memmove(m_pchData + nIndex, m_pchData + nIndex + nCount,
                 (size_t)(len - nIndex - nCount) + 1);
    GetData()->nDataLength = len - nCount;
  }
  return GetLength();
}

// Trimming -------------------------------------------------------------------

CString& CString::TrimLeft(LPCSTR lpszTargets) {
  int len = GetLength();
  int n = 0;
  while (n < len && InSet(m_pchData[n], lpszTargets)) ++n;
  if (n > 0) Delete(0, n);
  return *this;
}

CString& CString::TrimRight(LPCSTR lpszTargets) {
  int len = GetLength();
  int n = len;
  while (n > 0 && InSet(m_pchData[n - 1], lpszTargets)) --n;
  if (n < len) {
    CopyBeforeWrite();
    GetData()->nDataLength = n;
    m_pchData[n] = '\0';
  }
  return *this;
}

CString& CString::TrimLeft(char chTarget) {
  char set[2] = {chTarget, '\0'};
  return TrimLeft(set);
}

CString& CString::TrimRight(char chTarget) {
  char set[2] = {chTarget, '\0'};
  return TrimRight(set);
}

CString& CString::TrimLeft() { return TrimLeft(kWhiteSpace); }
CString& CString::TrimRight() { return TrimRight(kWhiteSpace); }
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
CString& CString::Trim(LPCSTR lpszTargets) { return TrimRight(lpszTargets).TrimLeft(lpszTargets); }

// Searching ------------------------------------------------------------------

int CString::Find(char ch) const { return Find(ch, 0); }

int CString::Find(char ch, int nStart) const {
  int len = GetLength();
  if (nStart < 0) nStart = 0;
  for (int i = nStart; i < len; ++i) {
    if (m_pchData[i] == ch) return i;
  }
  return -1;
}

int CString::Find(LPCSTR lpszSub) const { return Find(lpszSub, 0); }

int CString::Find(LPCSTR lpszSub, int nStart) const {
  if (lpszSub == NULL || nStart > GetLength()) return -1;
  return FindBytes(m_pchData, GetLength(), lpszSub, SafeLength(lpszSub), nStart);
}

int CString::ReverseFind(char ch) const {
  for (int i = GetLength() - 1; i >= 0; --i) {
    if (m_pchData[i] == ch) return i;
  }
  return -1;
}

int CString::FindOneOf(LPCSTR lpszCharSet) const {
  for (int i = 0; i < GetLength(); ++i) {
    if (InSet(m_pchData[i], lpszCharSet)) return i;
  }
  return -1;
}

// Formatting -----------------------------------------------------------------

void CString::FormatV(LPCSTR lpszFormat, va_list argList) {
  CString result;
  AfxFormatStringV(result, lpszFormat, argList);
  *this = result;
}

void CString::Format(LPCSTR lpszFormat, ...) {
  va_list args;
  va_start(args, lpszFormat);
  FormatV(lpszFormat, args);
  va_end(args);
}

void CString::Format(UINT nFormatID, ...) {
  CString format;
  format.LoadString(nFormatID);
  va_list args;
  va_start(args, nFormatID);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormatV(LPCSTR lpszFormat, va_list argList) {
  CString result;
  AfxFormatStringV(result, lpszFormat, argList);
  *this += result;
}

void CString::AppendFormat(LPCSTR lpszFormat, ...) {
  va_list args;
  va_start(args, lpszFormat);
  AppendFormatV(lpszFormat, args);
  va_end(args);
}

// Resources ------------------------------------------------------------------

BOOL CString::LoadString(UINT nID) { return LoadString(AfxGetResourceHandle(), nID); }

BOOL CString::LoadString(HINSTANCE hInstance, UINT nID) {
  // With a zero buffer size the system hands out the resource's own
  // characters, so strings of any length load whole.
  LPCWSTR text = NULL;
  int length = ::LoadStringW(hInstance, nID, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || text == NULL) {
    Empty();
    return FALSE;
  }
  SetFromWide(text, length);
  return TRUE;
}

// Buffer access --------------------------------------------------------------

LPSTR CString::GetBuffer(int nMinBufLength) {
  if (nMinBufLength < 0) nMinBufLength = 0;
  CStringData* pData = GetData();
  if (pData == EmptyData() || pData->nRefs > 1 || nMinBufLength > pData->nAllocLength) {
    int oldLen = pData->nDataLength;
    int capacity = nMinBufLength > oldLen ? nMinBufLength : oldLen;
    CStringData* pNew = NewData(capacity);
    std::memcpy(pNew->data(), m_pchData, (size_t)oldLen + 1);
    pNew->nDataLength = oldLen;
    Release(pData);
    m_pchData = pNew->data();
  }
  return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength) {
  CopyBeforeWrite();
  CStringData* pData = GetData();
  if (pData == EmptyData()) return;
  if (nNewLength < 0) {
    const void* end = std::memchr(m_pchData, 0, (size_t)pData->nAllocLength + 1);
    nNewLength = end ? (int)(static_cast<const char*>(end) - m_pchData) : pData->nAllocLength;
  }
  if (nNewLength > pData->nAllocLength) nNewLength = pData->nAllocLength;
  pData->nDataLength = nNewLength;
  m_pchData[nNewLength] = '\0';
}

LPSTR CString::GetBufferSetLength(int nNewLength) {
  if (nNewLength < 0) nNewLength = 0;
  GetBuffer(nNewLength);
  GetData()->nDataLength = nNewLength;
  m_pchData[nNewLength] = '\0';
  return m_pchData;
}

void CString::Preallocate(int nLength) {
  int len = GetLength();
  GetBuffer(nLength);
  ReleaseBuffer(len);
}

LPSTR CString::LockBuffer() {
  LPSTR p = GetBuffer(0);
  GetData()->nRefs = -1;
  return p;
}

void CString::UnlockBuffer() {
  if (GetData() != EmptyData()) GetData()->nRefs = 1;
}

void CString::FreeExtra() {
  CStringData* pData = GetData();
  if (pData == EmptyData() || pData->nDataLength == pData->nAllocLength) return;
  CStringData* pNew = NewData(pData->nDataLength);
  std::memcpy(pNew->data(), m_pchData, (size_t)pData->nDataLength + 1);
  if (pData->nRefs < 0) pNew->nRefs = -1;
  Release(pData);
  m_pchData = pNew->data();
}

// OLE strings ----------------------------------------------------------------

BSTR CString::AllocSysString() const {
  int n = ::MultiByteToWideChar(CP_ACP, 0, m_pchData, GetLength(), NULL, 0);
  BSTR bstr = ::SysAllocStringLen(NULL, (UINT)n);
  if (bstr == NULL) AfxThrowMemoryException();
  if (n > 0) ::MultiByteToWideChar(CP_ACP, 0, m_pchData, GetLength(), bstr, n);
  bstr[n] = L'\0';
  return bstr;
}

BSTR CString::SetSysString(BSTR* pbstr) const {
  BSTR bstr = AllocSysString();
  if (pbstr != NULL) {
    ::SysFreeString(*pbstr);
    *pbstr = bstr;
  }
  return bstr;
}
