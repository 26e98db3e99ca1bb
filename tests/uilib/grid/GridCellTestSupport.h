#pragma once
// Shared pieces of the cell tests: archive bytes, an allocator that counts
// the items it holds or fails on demand, a cell with a settable VARIANT, and
// the process's multibyte code page set for a scope.

#include "classlib/CArchive.h"
#include "uilib/grid/CExtAlloc.h"
#include "uilib/grid/CExtGridCell.h"

#include <mbctype.h>

#include <initializer_list>
#include <vector>

namespace grid_test {

typedef std::vector<BYTE> Bytes;

inline Bytes Contents(CMemFile& file) {
  Bytes bytes((size_t)file.GetLength());
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), (UINT)bytes.size());
  file.SeekToBegin();
  return bytes;
}
inline Bytes Le16(WORD w) { return {(BYTE)w, (BYTE)(w >> 8)}; }
inline Bytes Le32(DWORD d) { return {(BYTE)d, (BYTE)(d >> 8), (BYTE)(d >> 16), (BYTE)(d >> 24)}; }
inline Bytes Text(const char* s) { return Bytes(s, s + std::strlen(s)); }
inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
inline Bytes Repeat(BYTE b, size_t n) { return Bytes(n, b); }

// Stores through a callback and answers the bytes.
template <class F>
Bytes Store(F store) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    store(ar);
  }
  return Contents(file);
}

// Loads from bytes through a callback.
template <class F>
void Load(const Bytes& bytes, F load) {
  CMemFile file;
  if (!bytes.empty()) file.Write(bytes.data(), (UINT)bytes.size());
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  load(ar);
}

// A block allocator that counts its live items and can be told to fail.
class CountingMalloc : public CExtAlloc {
 public:
  static CountingMalloc* Make(ULONG nItems = 256) { return new CountingMalloc(nItems); }
  STDMETHOD_(void*, Alloc)(SIZE_T cb) override {
    if (failing) return NULL;
    void* p = CExtAlloc::Alloc(cb);
    if (p != NULL) ++items;
    return p;
  }
  STDMETHOD_(void, Free)(void* pv) override {
    if (pv != NULL && DidAlloc(pv) == 1) --items;
    CExtAlloc::Free(pv);
  }
  LONG items = 0;
  bool failing = false;

 private:
  explicit CountingMalloc(ULONG nItems) : CExtAlloc(nItems, false, NULL, true) {}
};

// Sets the process's multibyte code page, which the cells' text comparison
// follows, for a scope (0 leaves it as it is), and puts back the one it found.
class CMultibyteCodePageScope {
 public:
  explicit CMultibyteCodePageScope(int nCodePage)
      : m_nBefore(_getmbcp()), m_bSet(nCodePage == 0 || _setmbcp(nCodePage) == 0) {}
  ~CMultibyteCodePageScope() { _setmbcp(m_nBefore); }
  CMultibyteCodePageScope(const CMultibyteCodePageScope&) = delete;
  CMultibyteCodePageScope& operator=(const CMultibyteCodePageScope&) = delete;
  bool IsSet() const { return m_bSet; }

 private:
  const int m_nBefore;
  const bool m_bSet;
};

}  // namespace grid_test

// A value cell: its VARIANT is whatever the test sets; it counts how often
// it was asked for it.
class CGridTestValueCell : public CExtGridCell {
  DECLARE_SERIAL(CGridTestValueCell)
 public:
  explicit CGridTestValueCell(CExtGridDataProvider* pDataProvider = NULL);
  ~CGridTestValueCell() override;
  void GetVariant(VARIANT& varCopy) const override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override { return CloneAs(*this, pMalloc); }
  VARIANT m_var;
  static int g_nVariantRequests;
};
