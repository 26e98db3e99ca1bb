// CArchive byte layouts: values, counts, strings at each length escape,
// class and object references (first and later occurrences, the big-index
// escape), schema checks, unknown classes and reading past the end.

#include "classlib/CArchive.h"
#include "classlib/CArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A serial class with a versionable schema; it remembers the schema its
// data was loaded with.
class CArchiveTestItem : public CObject {
  DECLARE_SERIAL(CArchiveTestItem)
 public:
  LONG m_value = 0;
  UINT m_loadedSchema = 0;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_value;
    } else {
      m_loadedSchema = ar.GetObjectSchema();
      ar >> m_value;
    }
  }
};
IMPLEMENT_SERIAL(CArchiveTestItem, CObject, VERSIONABLE_SCHEMA | 1)

// A serial class with a fixed schema.
class CArchiveFixedItem : public CObject {
  DECLARE_SERIAL(CArchiveFixedItem)
 public:
  BYTE m_value = 0;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) ar << m_value; else ar >> m_value;
  }
};
IMPLEMENT_SERIAL(CArchiveFixedItem, CObject, 2)

namespace {

typedef std::vector<BYTE> Bytes;

Bytes Contents(CMemFile& file) {
  Bytes bytes((size_t)file.GetLength());
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), (UINT)bytes.size());
  file.SeekToBegin();
  return bytes;
}

Bytes Le16(WORD w) { return {(BYTE)w, (BYTE)(w >> 8)}; }
Bytes Le32(DWORD d) { return {(BYTE)d, (BYTE)(d >> 8), (BYTE)(d >> 16), (BYTE)(d >> 24)}; }
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
Bytes Text(const char* s) { return Bytes(s, s + std::strlen(s)); }

// Runs `load` over the bytes and returns the archive exception's cause, or
// -1 when nothing was raised.
template <class F>
int LoadCause(const Bytes& bytes, F load) {
  Bytes copy(bytes);
  CMemFile file(copy.data(), (UINT)copy.size());
  CArchive ar(&file, CArchive::load);
  try {
    load(ar);
  } catch (CArchiveException* e) {
    int cause = e->m_cause;
    e->Delete();
    return cause;
  }
  return -1;
}

TEST(CArchive, ValuesAreLittleEndianWithFixedWidths) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << (BYTE)0x01 << (WORD)0x0203 << (DWORD)0x04050607 << (LONG)-2 << (int)-3 << (UINT)9
       << (short)-4 << 'c' << true << 1.5f << 2.5 << (LONGLONG)-5 << (ULONGLONG)6;
    ar.Close();
  }
  Bytes expected = Cat({{0x01}, Le16(0x0203), Le32(0x04050607), Le32((DWORD)-2), Le32((DWORD)-3),
                        Le32(9), Le16((WORD)-4), {'c'}, {1}, Le32(0x3FC00000),
                        {0, 0, 0, 0, 0, 0, 0x04, 0x40}, {0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                        {6, 0, 0, 0, 0, 0, 0, 0}});
  EXPECT_EQ(expected, Contents(file));

  CArchive ar(&file, CArchive::load);
  BYTE by; WORD w; DWORD dw; LONG l; int i; UINT u; short s; char c; bool b; float f; double d;
  LONGLONG ll; ULONGLONG ull;
  ar >> by >> w >> dw >> l >> i >> u >> s >> c >> b >> f >> d >> ll >> ull;
  EXPECT_EQ(0x01, by);
  EXPECT_EQ(0x0203, w);
  EXPECT_EQ(0x04050607u, dw);
  EXPECT_EQ(-2, l);
  EXPECT_EQ(-3, i);
  EXPECT_EQ(9u, u);
  EXPECT_EQ(-4, s);
  EXPECT_EQ('c', c);
  EXPECT_TRUE(b);
  EXPECT_EQ(1.5f, f);
  EXPECT_EQ(2.5, d);
  EXPECT_EQ(-5, ll);
  EXPECT_EQ(6u, ull);
}

TEST(CArchive, StringLengthEscapes) {
  struct Case {
    int length;
    Bytes prefix;
  } cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFD, 0xFF}},
      {0xFFFE, Cat({{0xFF, 0xFF, 0xFF}, Le32(0xFFFE)})},
      {65535, Cat({{0xFF, 0xFF, 0xFF}, Le32(0xFFFF)})},
      {70000, Cat({{0xFF, 0xFF, 0xFF}, Le32(70000)})},
  };
  for (const Case& c : cases) {
    CString s;
    for (int i = 0; i < c.length; ++i) s += (char)('a' + i % 26);
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ar << s;
    }
    Bytes bytes = Contents(file);
    ASSERT_EQ(c.prefix.size() + (size_t)c.length, bytes.size()) << c.length;
    EXPECT_EQ(c.prefix, Bytes(bytes.begin(), bytes.begin() + (ptrdiff_t)c.prefix.size())) << c.length;

    CArchive ar(&file, CArchive::load);
    CString back("not empty");
    ar >> back;
    EXPECT_EQ(s, back) << c.length;
  }
}

TEST(CArchive, StringsFromWideAndDamagedArchives) {
  CMemFile literal;
  {
    CArchive ar(&literal, CArchive::store);
    ar << "hi";  // a literal goes in as a string
  }
  EXPECT_EQ((Bytes{2, 'h', 'i'}), Contents(literal));

  // Text stored by a UTF-16 program: 0xFF, 0xFFFE marker, then the length.
  Bytes wide = Cat({{0xFF}, Le16(0xFFFE), {2}, {'h', 0, 'i', 0}});
  CString s;
  EXPECT_EQ(-1, LoadCause(wide, [&](CArchive& ar) { ar >> s; }));
  EXPECT_EQ("hi", s);

  const struct {
    Bytes bytes;
    int cause;
  } damaged[] = {
      {{5, 'a', 'b'}, CArchiveException::endOfFile},  // shorter than its length
      {Cat({{0xFF, 0xFF, 0xFF}, Le32(0x40000000)}), CArchiveException::endOfFile},  // no data
      {{0xFF, 0x10}, CArchiveException::endOfFile},  // a cut 16-bit length
      // Longer than any string can be.
      {Cat({{0xFF, 0xFF, 0xFF}, Le32(0xFFFFFFF0)}), CArchiveException::genericException},
  };
  for (const auto& d : damaged) {
    CString t;
    EXPECT_EQ(d.cause, LoadCause(d.bytes, [&](CArchive& ar) { ar >> t; })) << d.bytes.size();
  }
}

TEST(CArchive, CountsAndReadingPastTheEnd) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar.WriteCount(5);
    ar.WriteCount(0xFFFF);
  }
  EXPECT_EQ(Cat({Le16(5), Le16(0xFFFF), Le32(0xFFFF)}), Contents(file));
  {
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(5u, ar.ReadCount());
    EXPECT_EQ(0xFFFFu, ar.ReadCount());
    BYTE extra[4];
    EXPECT_EQ(0u, ar.Read(extra, 4));  // raw reads just come back short
  }
  DWORD dw = 0;
  EXPECT_EQ(CArchiveException::endOfFile, LoadCause({1, 2, 3}, [&](CArchive& ar) { ar >> dw; }));
  EXPECT_EQ(CArchiveException::endOfFile, LoadCause({}, [&](CArchive& ar) { ar.ReadCount(); }));

  // Writing to a loading archive is refused.
  EXPECT_EQ(CArchiveException::readOnly, LoadCause({1}, [&](CArchive& ar) { ar << (BYTE)1; }));
}

TEST(CArchive, ClassAndObjectReferences) {
  CArchiveTestItem a, b;
  a.m_value = 0x11;
  b.m_value = 0x22;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << &a << &b << &a << (CObject*)NULL;
    ar.WriteClass(RUNTIME_CLASS(CArchiveTestItem));
  }
  // Index 1 is the class, 2 is a, 3 is b.
  Bytes expected = Cat({Le16(0xFFFF), Le16(1), Le16(16), Text("CArchiveTestItem"), Le32(0x11),
                        Le16(0x8001), Le32(0x22), Le16(2), Le16(0), Le16(0x8001)});
  EXPECT_EQ(expected, Contents(file));

  CArchive ar(&file, CArchive::load);
  CArchiveTestItem* pA = NULL;
  CArchiveTestItem* pB = NULL;
  CArchiveTestItem* pA2 = NULL;
  CObject* pNull = &a;
  ar >> pA >> pB >> pA2 >> pNull;
  ASSERT_NE(nullptr, pA);
  ASSERT_NE(nullptr, pB);
  EXPECT_EQ(pA, pA2);
  EXPECT_EQ(nullptr, pNull);
  EXPECT_EQ(0x11, pA->m_value);
  EXPECT_EQ(0x22, pB->m_value);
  EXPECT_EQ(1u, pA->m_loadedSchema);
  EXPECT_EQ(RUNTIME_CLASS(CArchiveTestItem), ar.ReadClass(RUNTIME_CLASS(CObject)));
  delete pA;
  delete pB;
}

TEST(CArchive, BigIndexEscape) {
  // 0x7FFE mapped objects push the class to index 0x7FFF and the object to
  // 0x8000: both need the 32-bit form.
  const DWORD kMapped = 0x7FFE;
  CArchiveTestItem a, b;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    for (DWORD i = 1; i <= kMapped; ++i) ar.MapObject(reinterpret_cast<CObject*>((UINT_PTR)i * 16));
    ar << &a << &a << &b;
  }
  Bytes bytes = Contents(file);
  Bytes tail = Cat({Le16(0x7FFF), Le32(0x8000),                   // a again
                    Le16(0x7FFF), Le32(0x80007FFF), Le32(0)});    // b: class 0x7FFF, data
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(tail, Bytes(bytes.end() - (ptrdiff_t)tail.size(), bytes.end()));

  CArchive ar(&file, CArchive::load);
  for (DWORD i = 1; i <= kMapped; ++i) ar.MapObject(NULL);
  CArchiveTestItem *pA, *pA2, *pB;
  ar >> pA >> pA2 >> pB;
  EXPECT_EQ(pA, pA2);
  ASSERT_NE(nullptr, pB);
  EXPECT_NE(pA, pB);
  delete pA;
  delete pB;
}

TEST(CArchive, SchemaAndClassChecks) {
  CArchiveFixedItem fixed;
  fixed.m_value = 7;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << &fixed;
  }
  Bytes good = Contents(file);
  ASSERT_EQ(Cat({Le16(0xFFFF), Le16(2), Le16(17), Text("CArchiveFixedItem"), {7}}), good);

  CObject* pOb = NULL;
  auto read = [&](CArchive& ar) { ar >> pOb; };

  Bytes wrongSchema = good;
  wrongSchema[2] = 3;
  EXPECT_EQ(CArchiveException::badSchema, LoadCause(wrongSchema, read));

  Bytes unknown = good;
  unknown[6] = 'X';
  EXPECT_EQ(CArchiveException::badClass, LoadCause(unknown, read));

  // Another class than the one asked for.
  CArchiveFixedItem* pFixed = NULL;
  EXPECT_EQ(-1, LoadCause(good, [&](CArchive& ar) { ar >> pFixed; }));
  delete pFixed;
  CArchiveTestItem* pItem = NULL;
  EXPECT_EQ(CArchiveException::badClass, LoadCause(good, [&](CArchive& ar) { ar >> pItem; }));

  // A versionable class accepts an older schema and tells the object.
  Bytes older = Cat({Le16(0xFFFF), Le16(0), Le16(16), Text("CArchiveTestItem"), Le32(5)});
  EXPECT_EQ(-1, LoadCause(older, read));
  ASSERT_NE(nullptr, pOb);
  EXPECT_EQ(0u, static_cast<CArchiveTestItem*>(pOb)->m_loadedSchema);
  delete pOb;

  // References to entries that do not exist.
  EXPECT_EQ(CArchiveException::badIndex, LoadCause(Le16(0x8005), read));
  EXPECT_EQ(CArchiveException::badIndex, LoadCause(Le16(7), read));
  // An object whose data is cut short is not handed out.
  pOb = NULL;
  EXPECT_EQ(CArchiveException::endOfFile, LoadCause(Bytes(good.begin(), good.end() - 1), read));
  EXPECT_EQ(nullptr, pOb);
}

TEST(CArchive, CloseLeavesTheFileAtTheArchivePosition) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << (DWORD)1 << (DWORD)2;
  }
  file.SeekToBegin();
  {
    CArchive ar(&file, CArchive::load);
    DWORD first;
    ar >> first;
    ar.Close();
  }
  EXPECT_EQ(4u, file.GetPosition());
}

}  // namespace
