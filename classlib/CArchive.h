#pragma once
// CArchive: buffered storing and loading of values and objects over a
// CFile, in the class library's persistent format, so that data stored by
// programs built on the platform's own class library reads back.
//
// Byte layouts (all values little-endian):
//   BYTE, char, bool           1 byte (bool as 0 or 1)
//   WORD, short, wchar_t       2 bytes
//   DWORD, LONG, int, UINT     4 bytes (int as LONG, UINT as DWORD)
//   float                      4 bytes IEEE single
//   double                     8 bytes IEEE double
//   LONGLONG, ULONGLONG        8 bytes
//   POINT, SIZE                2 x LONG;  RECT  4 x LONG
//   CString                    length, then the characters (no terminator):
//                                length < 255:      BYTE length
//                                length < 0xFFFE:   BYTE 0xFF, WORD length
//                                otherwise:         BYTE 0xFF, WORD 0xFFFF, DWORD length
//                              On loading, the UTF-16 marker (BYTE 0xFF,
//                              WORD 0xFFFE, then a length as above counting
//                              wide characters) and the 64-bit escape
//                              (DWORD 0xFFFFFFFF, then a ULONGLONG length)
//                              are accepted too.
//   Count (WriteCount)         WORD count < 0xFFFF; else WORD 0xFFFF, DWORD count
//                              (and DWORD 0xFFFFFFFF + ULONGLONG on loading)
//   Class reference            first time in the archive: WORD 0xFFFF (new
//     (WriteClass)             class tag), WORD schema (without the
//                              versionable flag), WORD name length, the name's
//                              characters; afterwards WORD 0x8000 | index, or,
//                              for an index of 0x7FFF or more, WORD 0x7FFF
//                              then DWORD 0x80000000 | index.
//   Object (WriteObject)       null: WORD 0; first time: its class reference,
//                              then the object's Serialize data; afterwards
//                              WORD index, or for 0x7FFF and above WORD
//                              0x7FFF then DWORD index.
// Indexes count the classes and objects of the archive in the order they
// first appear, starting at 1 (0 is the null object); at most 0x3FFFFFFE.
//
// Errors: reading past the end, a wrong schema, an unknown class, a bad
// index or a length that cannot be right raise CArchiveException with the
// matching cause; file errors raise CFileException.

#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "classlib/CObject.h"
#include "classlib/CString.h"

#include <map>
#include <vector>

class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  // Tags of the persistent format
  enum : WORD { wNullTag = 0, wNewClassTag = 0xFFFF, wClassTag = 0x8000, wBigObjectTag = 0x7FFF };
  enum : DWORD { dwBigClassTag = 0x80000000, nMaxMapCount = 0x3FFFFFFE };

  // Construction
  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  // Attributes
  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  CFile* GetFile() const { return m_pFile; }
  // The schema of the object being loaded, once: later calls give -1.
  UINT GetObjectSchema();
  void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

  // Operations
  // Raw bytes; Read returns fewer at the end of the file (no exception).
  UINT Read(void* lpBuf, UINT nMax);
  void Write(const void* lpBuf, UINT nMax);
  void Flush();
  void Close();
  // Detaches without flushing and without raising anything.
  void Abort();

  void WriteCount(DWORD_PTR dwCount);
  DWORD_PTR ReadCount();

  void WriteClass(const CRuntimeClass* pClassRef);
  // The class read, which must be derived from pClassRefRequested when that
  // is given. An object reference where a class is expected sets *pObTag and
  // gives null (or raises badIndex when pObTag is null).
  CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = NULL,
                           UINT* pSchema = NULL, DWORD* pObTag = NULL);
  void SerializeClass(const CRuntimeClass* pClassRef);

  void WriteObject(const CObject* pOb);
  CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
  // Enters an object in the archive's object map without writing it.
  void MapObject(const CObject* pOb);

  // Values
  CArchive& operator<<(BYTE by) { return WriteValue(by); }
  CArchive& operator<<(WORD w) { return WriteValue(w); }
  CArchive& operator<<(LONG l) { return WriteValue(l); }
  CArchive& operator<<(DWORD dw) { return WriteValue(dw); }
  CArchive& operator<<(float f) { return WriteValue(f); }
  CArchive& operator<<(double d) { return WriteValue(d); }
  CArchive& operator<<(LONGLONG dwdw) { return WriteValue(dwdw); }
  CArchive& operator<<(ULONGLONG dwdw) { return WriteValue(dwdw); }
  CArchive& operator<<(int i) { return WriteValue((LONG)i); }
  CArchive& operator<<(short w) { return WriteValue(w); }
  CArchive& operator<<(char ch) { return WriteValue(ch); }
  CArchive& operator<<(signed char ch) { return WriteValue(ch); }
  CArchive& operator<<(wchar_t ch) { return WriteValue((WORD)ch); }
  CArchive& operator<<(unsigned u) { return WriteValue((DWORD)u); }
  CArchive& operator<<(bool b) { return WriteValue((BYTE)(b ? 1 : 0)); }
  CArchive& operator<<(const CString& s);
  // Text is stored as a string (not as the bool a pointer would become).
  CArchive& operator<<(LPCSTR psz) { return *this << CString(psz); }
  CArchive& operator<<(const CObject* pOb) {
    WriteObject(pOb);
    return *this;
  }
  CArchive& operator<<(POINT pt) { return *this << pt.x << pt.y; }
  CArchive& operator<<(SIZE size) { return *this << size.cx << size.cy; }
  CArchive& operator<<(const RECT& rect) { return *this << rect.left << rect.top << rect.right << rect.bottom; }

  CArchive& operator>>(BYTE& by) { return ReadValue(by); }
  CArchive& operator>>(WORD& w) { return ReadValue(w); }
  CArchive& operator>>(LONG& l) { return ReadValue(l); }
  CArchive& operator>>(DWORD& dw) { return ReadValue(dw); }
  CArchive& operator>>(float& f) { return ReadValue(f); }
  CArchive& operator>>(double& d) { return ReadValue(d); }
  CArchive& operator>>(LONGLONG& dwdw) { return ReadValue(dwdw); }
  CArchive& operator>>(ULONGLONG& dwdw) { return ReadValue(dwdw); }
  CArchive& operator>>(int& i);
  CArchive& operator>>(short& w) { return ReadValue(w); }
  CArchive& operator>>(char& ch) { return ReadValue(ch); }
  CArchive& operator>>(signed char& ch) { return ReadValue(ch); }
  CArchive& operator>>(wchar_t& ch);
  CArchive& operator>>(unsigned& u);
  CArchive& operator>>(bool& b);
  CArchive& operator>>(CString& s);
  CArchive& operator>>(CObject*& pOb) {
    pOb = ReadObject(NULL);
    return *this;
  }
  CArchive& operator>>(POINT& pt) { return *this >> pt.x >> pt.y; }
  CArchive& operator>>(SIZE& size) { return *this >> size.cx >> size.cy; }
  CArchive& operator>>(RECT& rect) { return *this >> rect.left >> rect.top >> rect.right >> rect.bottom; }

  // The name exceptions carry: the file's path, when it has one.
  CString m_strFileName;

 private:
  template <typename T>
  CArchive& WriteValue(T value) {
    WriteBytes(&value, sizeof(value));
    return *this;
  }
  template <typename T>
  CArchive& ReadValue(T& value) {
    ReadExact(&value, sizeof(value));
    return *this;
  }
  void WriteBytes(const void* p, UINT n);
  // Reads exactly n bytes or raises the end-of-file archive exception.
  void ReadExact(void* p, UINT n);
  void FillBuffer();
  [[noreturn]] void Throw(int cause) const;
  void CheckStoring() const;
  void CheckLoading() const;
  ULONGLONG ReadStringLength(bool* pWide);
  // Enter a class or object in the storing or loading map and return its
  // index; a full map raises badIndex.
  DWORD EnterStoreMap(const void* p);
  size_t EnterLoadMap(const void* p, bool isClass, UINT schema);

  // One entry of the loading map: a class or an object.
  struct LoadEntry {
    const void* pointer;
    bool isClass;
    UINT schema;
  };

  CFile* m_pFile;
  UINT m_nMode;
  std::vector<BYTE> m_buffer;
  UINT m_nBufPos;    // next byte to read or write
  UINT m_nBufCount;  // bytes available when loading
  UINT m_nObjectSchema;
  std::map<const void*, DWORD> m_storeMap;
  std::vector<LoadEntry> m_loadArray;  // index 0 is the null object
};

// Serial classes --------------------------------------------------------------

// A serial class also gets `ar >> pMyObject` for its own pointer type, which
// raises badClass when the archive holds an object of another class.
#define DECLARE_SERIAL(class_name) \
  DECLARE_DYNCREATE(class_name)    \
  friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                        \
  CObject* class_name::CreateObject() { return new class_name; }                      \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject) \
  CArchive& operator>>(CArchive& ar, class_name*& pOb) {                              \
    pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));         \
    return ar;                                                                        \
  }

// Elements of the collection templates: bitwise by default, specialised for
// CString; a collection of another class specialises it likewise.
template <class TYPE>
void AFXAPI SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount) {
  // Written in chunks so that a count near the size limit cannot overflow.
  const INT_PTR kChunk = 0x10000000 / (INT_PTR)sizeof(TYPE) + 1;
  while (nCount > 0) {
    INT_PTR n = nCount < kChunk ? nCount : kChunk;
    if (ar.IsStoring()) {
      ar.Write(pElements, (UINT)(n * (INT_PTR)sizeof(TYPE)));
    } else {
      UINT want = (UINT)(n * (INT_PTR)sizeof(TYPE));
      if (ar.Read(pElements, want) != want) AfxThrowArchiveException(CArchiveException::endOfFile);
    }
    pElements += n;
    nCount -= n;
  }
}

// Elements stored one at a time through the archive's own operators; the
// specialisations for strings and object pointers use it.
template <class TYPE>
void AFXAPI SerializeElementsOneByOne(CArchive& ar, TYPE* pElements, INT_PTR nCount) {
  for (INT_PTR i = 0; i < nCount; ++i) {
    if (ar.IsStoring()) {
      ar << pElements[i];
    } else {
      ar >> pElements[i];
    }
  }
}

template <>
void AFXAPI SerializeElements<CString>(CArchive& ar, CString* pElements, INT_PTR nCount);
