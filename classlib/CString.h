#pragma once
// CString: a narrow (system code page) string with reference-counted,
// copy-on-write storage. Construction from a null pointer gives an empty
// string; construction from MAKEINTRESOURCE(id) loads string resource id.
// Casing follows the system (CharUpperBuff/CharLowerBuff); Compare is
// byte-wise, CompareNoCase ignores case, Collate uses the locale's order.
// Format/FormatV use the layer's own formatter (CStringFormat.cpp), which
// prints as the classic Windows C runtime did: three-digit exponents,
// at most 17 significant digits with zeros beyond, %I64d and friends.
// Allocation failure raises the memory exception.

#include "classlib/AfxCore.h"

#include <oleauto.h>

// Shared storage; the characters follow the header.
struct CStringData {
  long nRefs;  // -1: locked (GetBuffer in use / LockBuffer) or the shared empty
  int nDataLength;
  int nAllocLength;
  char* data() { return reinterpret_cast<char*>(this + 1); }
};

class CString {
 public:
  // Construction
  CString();
  CString(const CString& stringSrc);
  CString(CString&& stringSrc) noexcept;
  CString(LPCSTR lpsz);
  CString(LPCSTR lpch, int nLength);
  CString(const unsigned char* lpsz);
  explicit CString(char ch, int nRepeat = 1);
  // From UTF-16, converted to the system code page.
  CString(LPCWSTR lpsz);
  CString(LPCWSTR lpch, int nLength);
  ~CString();

  // Attributes
  int GetLength() const { return GetData()->nDataLength; }
  BOOL IsEmpty() const { return GetData()->nDataLength == 0; }
  void Empty();
  // Out-of-range indexes raise the invalid-argument exception.
  char GetAt(int nIndex) const;
  char operator[](int nIndex) const { return GetAt(nIndex); }
  void SetAt(int nIndex, char ch);
  operator LPCSTR() const { return m_pchData; }
  LPCSTR GetString() const { return m_pchData; }
  int GetAllocLength() const { return GetData()->nAllocLength; }

  // Assignment and concatenation
  CString& operator=(const CString& stringSrc);
  CString& operator=(CString&& stringSrc) noexcept;
  CString& operator=(LPCSTR lpsz);
  CString& operator=(const unsigned char* lpsz);
  CString& operator=(char ch);
  CString& operator=(LPCWSTR lpsz);
  CString& operator+=(const CString& string);
  CString& operator+=(LPCSTR lpsz);
  CString& operator+=(char ch);
  void Append(LPCSTR lpch, int nLength);

  friend CString operator+(const CString& string1, const CString& string2);
  friend CString operator+(const CString& string, LPCSTR lpsz);
  friend CString operator+(LPCSTR lpsz, const CString& string);
  friend CString operator+(const CString& string, char ch);
  friend CString operator+(char ch, const CString& string);

  // Comparison: <0, 0, >0
  int Compare(LPCSTR lpsz) const;
  int CompareNoCase(LPCSTR lpsz) const;
  int Collate(LPCSTR lpsz) const;
  int CollateNoCase(LPCSTR lpsz) const;

  // Extraction (counts are clamped to the string)
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Left(int nCount) const;
  CString Right(int nCount) const;
  // The leading run of characters in (or not in) the set.
  CString SpanIncluding(LPCSTR lpszCharSet) const;
  CString SpanExcluding(LPCSTR lpszCharSet) const;
  // The next token after iStart delimited by any of pszTokens; iStart becomes
  // -1 (and the result empty) when no token is left.
  CString Tokenize(LPCSTR pszTokens, int& iStart) const;

  // Modification
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  int Replace(char chOld, char chNew);
  int Replace(LPCSTR lpszOld, LPCSTR lpszNew);
  int Remove(char chRemove);
  int Insert(int nIndex, char ch);
  int Insert(int nIndex, LPCSTR pstr);
  int Delete(int nIndex, int nCount = 1);

  // Trimming: white space, one character, or any of a set
  CString& Trim();
  CString& Trim(char chTarget);
  CString& Trim(LPCSTR lpszTargets);
  CString& TrimLeft();
  CString& TrimLeft(char chTarget);
  CString& TrimLeft(LPCSTR lpszTargets);
  CString& TrimRight();
  CString& TrimRight(char chTarget);
  CString& TrimRight(LPCSTR lpszTargets);

  // Searching: zero-based index or -1
  int Find(char ch) const;
  int Find(char ch, int nStart) const;
  int Find(LPCSTR lpszSub) const;
  int Find(LPCSTR lpszSub, int nStart) const;
  int ReverseFind(char ch) const;
  int FindOneOf(LPCSTR lpszCharSet) const;

  // Formatting. The format attribute lets the compiler check the arguments:
  // a CString must be passed as (LPCSTR)s, never as the object itself.
  void Format(LPCSTR lpszFormat, ...) VANTREX_PRINTF_FORMAT(2, 3);
  void Format(UINT nFormatID, ...);
  void FormatV(LPCSTR lpszFormat, va_list argList);
  void AppendFormat(LPCSTR lpszFormat, ...) VANTREX_PRINTF_FORMAT(2, 3);
  void AppendFormatV(LPCSTR lpszFormat, va_list argList);

  // Resources: FALSE (and an empty string) when the string does not exist.
  BOOL LoadString(UINT nID);
  BOOL LoadString(HINSTANCE hInstance, UINT nID);

  // Raw buffer access. GetBuffer gives a writable buffer of at least
  // nMinBufLength characters plus the terminator; ReleaseBuffer(-1) takes
  // the length up to the first null.
  LPSTR GetBuffer(int nMinBufLength);
  LPSTR GetBuffer() { return GetBuffer(0); }
  LPSTR GetBufferSetLength(int nNewLength);
  void ReleaseBuffer(int nNewLength = -1);
  void Preallocate(int nLength);
  LPSTR LockBuffer();
  void UnlockBuffer();
  void FreeExtra();

  // OLE strings
  BSTR AllocSysString() const;
  BSTR SetSysString(BSTR* pbstr) const;

 private:
  CStringData* GetData() const { return reinterpret_cast<CStringData*>(m_pchData) - 1; }
  void Init();
  void AllocBuffer(int nLen);
  void Release();
  void CopyBeforeWrite();
  void AllocBeforeWrite(int nLen);
  void AssignCopy(int nSrcLen, LPCSTR lpszSrcData);
  void ConcatInPlace(int nSrcLen, LPCSTR lpszSrcData);
  int InsertBytes(int nIndex, LPCSTR pstr, int insertLen);
  void SetFromWide(LPCWSTR lpsz, int nLength);
  static void Release(CStringData* pData);

  LPSTR m_pchData;
};

// Comparison operators (byte-wise, as Compare)
bool operator==(const CString& s1, const CString& s2);
bool operator==(const CString& s1, LPCSTR s2);
bool operator==(LPCSTR s1, const CString& s2);
bool operator!=(const CString& s1, const CString& s2);
bool operator!=(const CString& s1, LPCSTR s2);
bool operator!=(LPCSTR s1, const CString& s2);
bool operator<(const CString& s1, const CString& s2);
bool operator<(const CString& s1, LPCSTR s2);
bool operator<(LPCSTR s1, const CString& s2);
bool operator>(const CString& s1, const CString& s2);
bool operator>(const CString& s1, LPCSTR s2);
bool operator>(LPCSTR s1, const CString& s2);
bool operator<=(const CString& s1, const CString& s2);
bool operator<=(const CString& s1, LPCSTR s2);
bool operator<=(LPCSTR s1, const CString& s2);
bool operator>=(const CString& s1, const CString& s2);
bool operator>=(const CString& s1, LPCSTR s2);
bool operator>=(LPCSTR s1, const CString& s2);

// The layer's printf-style formatter, used by CString::FormatV: appends the
// formatted text to `out`.
void AFXAPI AfxFormatStringV(CString& out, LPCSTR lpszFormat, va_list argList);
