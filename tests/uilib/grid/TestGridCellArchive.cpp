// Cells in archives: the class reference and layer bytes, round trips of
// every composition, damaged archives, and the VARIANT stream.

#include "GridCellTestSupport.h"

#include "classlib/COleStreamFile.h"
#include "uilib/grid/CExtGridCellEx.h"
#include "uilib/grid/CExtGridCellLayers.h"
#include "uilib/gridcells/CExtGridCellHeader.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <functional>
#include <memory>

using namespace grid_test;

namespace {

const Bytes kDefaultBase = Cat({Le32(0x40000000), Le32(0), Le32(0xFFFFFFFF), Le32(0xFFFFFFFF), Le32(0)});
const Bytes kNoFonts = {1, 1, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1};

Bytes ClassRef(const char* name) { return Cat({Le16(0xFFFF), Le16(1), Le16((WORD)std::strlen(name)), Text(name)}); }

Bytes SaveCell(const CExtGridCell& cell) {
  return Store([&](CArchive& ar) { EXPECT_TRUE(CExtGridCell::SaveToArchive(&cell, ar, true)); });
}

// A cell with something set in every layer it has.
void FillCell(CExtGridCell& cell) {
  cell.ModifyStyle(CExtGridCell::__EGCS_CHECKED, 0);
  cell.ModifyStyleEx(0x10);
  cell.SetIconIndex(2);
  cell.SetFontIndex(1);
  cell.SetLParam(0x1234);
  cell.SetText("Cell text");
  cell.SetExtent(33, 0);
  cell.SetExtent(5, -1);
  cell.SetExtraSpace(2, false);
  cell.SetProportionalExtent(0.25);
  cell.SetBackColor(0, RGB(10, 20, 30));
  cell.SetTextColor(3, RGB(40, 50, 60));
  cell.SetFontHeight(-13);
  cell.SetFontWeight(600);
  cell.SetFontStrikeOut(true);
  cell.SetFontQuality(4);
  cell.SetFontFaceName("Tahoma");
}

// Everything one cell answers, for comparing a loaded cell with its source.
CString Describe(CExtGridCell& cell) {
  CString s, text, face;
  cell.GetText(text);
  INT e0 = 0, e1 = 0, e2 = 0, x0 = 0, x1 = 0, fh = 0, fw = 0, fg = 0;
  double lf = 0;
  bool it = false, un = false, so = false;
  BYTE q = 0;
  int flags = (cell.GetExtent(e0, 0) ? 1 : 0) | (cell.GetExtent(e1, -1) ? 2 : 0) | (cell.GetExtent(e2, 1) ? 4 : 0) |
              (cell.GetExtraSpace(x0, true) ? 8 : 0) | (cell.GetExtraSpace(x1, false) ? 16 : 0) |
              (cell.GetProportionalExtent(lf) ? 32 : 0) | (cell.GetFontHeight(fh) ? 64 : 0) |
              (cell.GetFontWidth(fw) ? 128 : 0) | (cell.GetFontWeight(fg) ? 256 : 0) |
              (cell.GetFontItalic(it) ? 512 : 0) | (cell.GetFontUnderline(un) ? 1024 : 0) |
              (cell.GetFontStrikeOut(so) ? 2048 : 0) | (cell.GetFontQuality(q) ? 4096 : 0) |
              (cell.GetFontFaceName(face) ? 8192 : 0);
  s.Format("%s|%08lX %08lX %ld %ld %ld|%s|%x %d %d %d %d %d %g %d %d %d %d %d %d %d %s", cell.GetRuntimeClass()->m_lpszClassName,
           (unsigned long)cell.GetStyle(), (unsigned long)cell.GetStyleEx(), (long)cell.GetIconIndex(),
           (long)cell.GetFontIndex(), (long)cell.GetLParam(), (LPCSTR)text, flags, e0, e1, e2, x0, x1, lf, fh, fw,
           fg, (int)it, (int)un, (int)so, (int)q, (LPCSTR)face);
  for (INT nState = 0; nState < 4; ++nState) {
    CString c;
    c.Format(" %08lX/%08lX", (unsigned long)cell.GetBackColor(nState), (unsigned long)cell.GetTextColor(nState));
    s += c;
  }
  return s;
}

HRESULT StreamOut(VARIANT& v, Bytes& bytes) {
  HRESULT hr = E_FAIL;
  bytes = Store([&](CArchive& ar) { hr = CExtGridCell::SerializeVariant(&v, ar); });
  return hr;
}

HRESULT StreamIn(const Bytes& bytes, VARIANT& v) {
  HRESULT hr = E_FAIL;
  Load(bytes, [&](CArchive& ar) { hr = CExtGridCell::SerializeVariant(&v, ar); });
  return hr;
}

}  // namespace

TEST(CExtGridCellArchive, ByteLayouts) {
  CExtGridCell plain;
  EXPECT_EQ(Cat({ClassRef("CExtGridCell"), kDefaultBase}), SaveCell(plain));

  CExtGridCellEx ex;
  EXPECT_EQ(Cat({ClassRef("CExtGridCellEx"), kDefaultBase, Repeat(0xFF, 32), kNoFonts, {0}}), SaveCell(ex));

  ex.SetFontWeight(700);
  Bytes weight = {1, 1, 0, 0xBC, 0x02, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1};
  EXPECT_EQ(Cat({ClassRef("CExtGridCellEx"), kDefaultBase, Repeat(0xFF, 32), weight, {0}}), SaveCell(ex));

  // A second cell of a class already in the archive refers to it by index.
  Bytes two = Store([&](CArchive& ar) {
    CExtGridCell::SaveToArchive(&plain, ar, true);
    CExtGridCell::SaveToArchive(&plain, ar, true);
  });
  EXPECT_EQ(Cat({ClassRef("CExtGridCell"), kDefaultBase, Le16(0x8001), kDefaultBase}), two);

  // The header: text, extents, proportional extent, colours, fonts.
  CExtGridCellHeader header;
  header.SetText("ab");
  INT nExtent = ::GetSystemMetrics(SM_CYHSCROLL) + 1;
  double half = 0.5;
  Bytes halfBytes((BYTE*)&half, (BYTE*)&half + 8);
  const Bytes kHeaderBase = Cat({Le32(0x40000008), Le32(0), Le32(0xFFFFFFFF), Le32(0xFFFFFFFF), Le32(0)});
  EXPECT_EQ(Cat({ClassRef("CExtGridCellHeader"), kHeaderBase, {2, 'a', 'b'}, Le32((DWORD)nExtent), Le32(0),
                 Le32(0x7FFF), Le32(0), Le32(0), halfBytes, Repeat(0xFF, 32), kNoFonts}),
            SaveCell(header));
}

TEST(CExtGridCellArchive, EveryCompositionRoundTrips) {
  std::unique_ptr<CountingMalloc, void (*)(CountingMalloc*)> malloc(CountingMalloc::Make(),
                                                                   [](CountingMalloc* p) { p->Release(); });
  CExtGridCell plain;
  CExtGridCellEx ex;
  CExtGridCellStringDM text;
  CExtGridCellHeader header;
  for (CExtGridCell* pCell : std::initializer_list<CExtGridCell*>{&plain, &ex, &text, &header}) {
    FillCell(*pCell);
    SCOPED_TRACE((LPCSTR)Describe(*pCell));
    Bytes bytes = SaveCell(*pCell);
    CExtGridCell* pLoaded = NULL;
    Load(bytes, [&](CArchive& ar) { pLoaded = CExtGridCell::LoadFromArchive(ar, malloc.get(), true); });
    ASSERT_NE(nullptr, pLoaded);
    EXPECT_EQ(1, malloc->DidAlloc(pLoaded));
    EXPECT_EQ(nullptr, pLoaded->GetDataProvider());
    EXPECT_STREQ(Describe(*pCell), Describe(*pLoaded));
    CExtGridCell::DestroyInAllocator(pLoaded, malloc.get());
  }
  EXPECT_EQ(0, malloc->items);

  // The tree node's composition has no class of its own: its data goes bare.
  CExtGCE<CExtGridCell> node, loaded;
  FillCell(node);
  Bytes bytes = Store([&](CArchive& ar) { node.Serialize(ar); });
  EXPECT_EQ(40u, bytes.size());
  Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_STREQ(Describe(node), Describe(loaded));

  // The cursor keeps its hot spot and kind.
  BYTE andBits[32 * 4], xorBits[32 * 4];
  std::memset(andBits, 0xCC, sizeof(andBits));
  std::memset(xorBits, 0x33, sizeof(xorBits));
  ex.SetCellCursor(::CreateCursor(::GetModuleHandle(NULL), 3, 9, 32, 32, andBits, xorBits));
  CExtGridCell* pLoaded = NULL;
  Load(SaveCell(ex), [&](CArchive& ar) { pLoaded = CExtGridCell::LoadFromArchive(ar, NULL, true); });
  ASSERT_NE(nullptr, pLoaded);
  HCURSOR hCursor = static_cast<CExtGridCellEx*>(pLoaded)->GetCellCursor();
  ASSERT_NE(nullptr, hCursor);
  ICONINFO ii = {};
  ASSERT_TRUE(::GetIconInfo(hCursor, &ii));
  EXPECT_EQ(3u, ii.xHotspot);
  EXPECT_EQ(9u, ii.yHotspot);
  EXPECT_FALSE(ii.fIcon);
  if (ii.hbmColor) ::DeleteObject(ii.hbmColor);
  if (ii.hbmMask) ::DeleteObject(ii.hbmMask);
  delete pLoaded;
}

TEST(CExtGridCellArchive, DamagedArchivesLoadNothingAndLeakNothing) {
  std::unique_ptr<CountingMalloc, void (*)(CountingMalloc*)> malloc(CountingMalloc::Make(),
                                                                   [](CountingMalloc* p) { p->Release(); });
  CExtGridCellEx ex;
  FillCell(ex);
  CExtGridCellHeader header;
  FillCell(header);
  // A cell with a cursor: a cut inside its image is an archive error too.
  CExtGridCellEx withCursor;
  FillCell(withCursor);
  BYTE andBits[32 * 4], xorBits[32 * 4];
  std::memset(andBits, 0xCC, sizeof(andBits));
  std::memset(xorBits, 0x33, sizeof(xorBits));
  withCursor.SetCellCursor(::CreateCursor(::GetModuleHandle(NULL), 3, 9, 32, 32, andBits, xorBits));
  for (CExtGridCell* pCell : std::initializer_list<CExtGridCell*>{&ex, &header, &withCursor}) {
    Bytes good = SaveCell(*pCell);
    // Every truncation: null, or the archive exception when asked.
    for (size_t n = 0; n < good.size(); ++n) {
      Bytes cut(good.begin(), good.begin() + (ptrdiff_t)n);
      CExtGridCell* pLoaded = (CExtGridCell*)1;
      Load(cut, [&](CArchive& ar) { pLoaded = CExtGridCell::LoadFromArchive(ar, malloc.get(), false); });
      EXPECT_EQ(nullptr, pLoaded) << n;
      int cause = -1;
      Load(cut, [&](CArchive& ar) {
        try {
          CExtGridCell::LoadFromArchive(ar, malloc.get(), true);
        } catch (CArchiveException* e) {
          cause = e->m_cause;
          e->Delete();
        }
      });
      EXPECT_NE(-1, cause) << n;
      ASSERT_EQ(0, malloc->items) << n;
    }
    // Flipped bytes: whatever loads is a whole cell; nothing is left over.
    for (size_t n = 0; n < good.size(); ++n) {
      Bytes flipped = good;
      flipped[n] ^= 0xFF;
      CExtGridCell* pLoaded = NULL;
      Load(flipped, [&](CArchive& ar) { pLoaded = CExtGridCell::LoadFromArchive(ar, malloc.get(), false); });
      if (pLoaded != NULL) {
        EXPECT_EQ(1, malloc->items);
        CExtGridCell::DestroyInAllocator(pLoaded, malloc.get());
      }
      ASSERT_EQ(0, malloc->items) << n;
    }
  }

  // Class references to a class that is no cell, and to an unknown name.
  CExtGridDataSortOrder order;
  Bytes notACell = Store([&](CArchive& ar) { ar.WriteClass(RUNTIME_CLASS(CExtGridDataSortOrder)); ar << (DWORD)0; });
  Bytes unknown = Cat({ClassRef("CExtGridCellNoSuchClass"), kDefaultBase});
  Bytes objectRef = Cat({Le16(0x0001), kDefaultBase});
  for (const Bytes& bytes : {notACell, unknown, objectRef}) {
    CExtGridCell* pLoaded = (CExtGridCell*)1;
    Load(bytes, [&](CArchive& ar) { pLoaded = CExtGridCell::LoadFromArchive(ar, malloc.get(), false); });
    EXPECT_EQ(nullptr, pLoaded);
    int cause = -1;
    Load(bytes, [&](CArchive& ar) {
      try {
        CExtGridCell::LoadFromArchive(ar, malloc.get(), true);
      } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
      }
    });
    EXPECT_EQ(CArchiveException::badClass, cause);
  }
  EXPECT_EQ(0, malloc->items);
}

TEST(CExtGridCellArchive, VariantStreamBytes) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = 5;
  Bytes bytes;
  ASSERT_EQ(S_OK, StreamOut(v, bytes));
  EXPECT_EQ((Bytes{0x03, 0x00, 0x05, 0x00, 0x00, 0x00}), bytes);

  v.vt = VT_BSTR;
  v.bstrVal = ::SysAllocString(L"ab");
  ASSERT_EQ(S_OK, StreamOut(v, bytes));
  EXPECT_EQ((Bytes{0x08, 0x00, 0x06, 0x00, 0x00, 0x00, 0x61, 0x00, 0x62, 0x00, 0x00, 0x00}), bytes);
  ::VariantClear(&v);

  // A null string goes with count 0 and comes back as a null string.
  v.vt = VT_BSTR;
  v.bstrVal = NULL;
  ASSERT_EQ(S_OK, StreamOut(v, bytes));
  EXPECT_EQ((Bytes{0x08, 0x00, 0x00, 0x00, 0x00, 0x00}), bytes);
  VARIANT back;
  ::VariantInit(&back);
  back.vt = VT_I4;
  ASSERT_EQ(S_OK, StreamIn(bytes, back));
  EXPECT_EQ(VT_BSTR, back.vt);
  EXPECT_EQ(nullptr, back.bstrVal);

  Store([](CArchive& ar) { EXPECT_EQ(E_INVALIDARG, CExtGridCell::SerializeVariant(NULL, ar)); });
  // The type agreed beforehand is neither written nor read.
  v.vt = VT_I2;
  v.iVal = -2;
  VARTYPE known = VT_I2;
  IStream* pStream = NULL;
  ASSERT_EQ(S_OK, ::CreateStreamOnHGlobal(NULL, TRUE, &pStream));
  ASSERT_EQ(S_OK, CExtGridCell::StreamVariant(&v, pStream, true, &known));
  STATSTG stat;
  pStream->Stat(&stat, STATFLAG_NONAME);
  EXPECT_EQ(2u, stat.cbSize.QuadPart);
  LARGE_INTEGER zero = {};
  pStream->Seek(zero, STREAM_SEEK_SET, NULL);
  ASSERT_EQ(S_OK, CExtGridCell::StreamVariant(&back, pStream, false, &known));
  EXPECT_EQ(VT_I2, back.vt);
  EXPECT_EQ(-2, back.iVal);
  EXPECT_EQ(E_INVALIDARG, CExtGridCell::StreamVariant(&back, NULL, false, NULL));
  pStream->Release();
}

TEST(CExtGridCellArchive, EveryVariantTypeRoundTrips) {
  struct Row {
    VARTYPE vt;
    std::function<void(VARIANT&)> fill;
  } rows[] = {
      {VT_EMPTY, [](VARIANT&) {}},
      {VT_I1, [](VARIANT& v) { v.cVal = -5; }},
      {VT_UI1, [](VARIANT& v) { v.bVal = 250; }},
      {VT_I2, [](VARIANT& v) { v.iVal = -300; }},
      {VT_UI2, [](VARIANT& v) { v.uiVal = 60000; }},
      {VT_BOOL, [](VARIANT& v) { v.boolVal = VARIANT_TRUE; }},
      {VT_I4, [](VARIANT& v) { v.lVal = -70000; }},
      {VT_UI4, [](VARIANT& v) { v.ulVal = 4000000000u; }},
      {VT_INT, [](VARIANT& v) { v.intVal = -9; }},
      {VT_UINT, [](VARIANT& v) { v.uintVal = 9; }},
      {VT_R4, [](VARIANT& v) { v.fltVal = 1.5f; }},
      {VT_ERROR, [](VARIANT& v) { v.scode = E_FAIL; }},
      {VT_R8, [](VARIANT& v) { v.dblVal = -2.25; }},
      {VT_CY, [](VARIANT& v) { v.cyVal.int64 = 123456; }},
      {VT_DATE, [](VARIANT& v) { v.date = 45000.5; }},
      {VT_I8, [](VARIANT& v) { v.llVal = -(1ll << 40); }},
      {VT_UI8, [](VARIANT& v) { v.ullVal = 1ull << 63; }},
      {VT_BSTR, [](VARIANT& v) { v.bstrVal = ::SysAllocString(L"text \x00e9"); }},
      {VT_DECIMAL, [](VARIANT& v) { ::VarDecFromI4(-1234, &v.decVal); }},
      {VT_UNKNOWN, [](VARIANT& v) { v.punkVal = NULL; }},
  };
  // Objects are read through OLE, which must be initialised.
  ASSERT_TRUE(SUCCEEDED(::CoInitialize(NULL)));
  for (Row& row : rows) {
    SCOPED_TRACE(row.vt);
    VARIANT v, back;
    std::memset(&v, 0, sizeof(v));
    std::memset(&back, 0, sizeof(back));
    row.fill(v);
    v.vt = row.vt;
    Bytes bytes;
    ASSERT_EQ(S_OK, StreamOut(v, bytes));
    ASSERT_EQ(S_OK, StreamIn(bytes, back));
    EXPECT_EQ(row.vt, back.vt);
    if (row.vt == VT_UNKNOWN) {
      EXPECT_EQ(nullptr, back.punkVal);
    } else if (row.vt == VT_BSTR || row.vt == VT_DECIMAL) {
      EXPECT_EQ(VARCMP_EQ, CExtGridCell::CompareVariants(v, back, LOCALE_USER_DEFAULT, 0, false));
    } else if (row.vt != VT_EMPTY) {
      EXPECT_EQ(0, std::memcmp(&v.bVal, &back.bVal, 8));
    }
    // Every truncation fails without a partial value.
    for (size_t n = 0; n < bytes.size(); ++n) {
      VARIANT cut;
      ::VariantInit(&cut);
      EXPECT_NE(S_OK, StreamIn(Bytes(bytes.begin(), bytes.begin() + (ptrdiff_t)n), cut)) << n;
      ::VariantClear(&cut);
    }
    ::VariantClear(&v);
    ::VariantClear(&back);
  }
  ::CoUninitialize();
}

TEST(CExtGridCellArchive, EmptyAndNullGoAsThemselvesAndUnwritableValuesWriteNothing) {
  // VT_EMPTY and VT_NULL: the type and an empty text, read back as the type.
  for (VARTYPE vt : {VARTYPE(VT_EMPTY), VARTYPE(VT_NULL)}) {
    SCOPED_TRACE(vt);
    VARIANT v, back;
    ::VariantInit(&v);
    ::VariantInit(&back);
    v.vt = vt;
    Bytes bytes;
    ASSERT_EQ(S_OK, StreamOut(v, bytes));
    EXPECT_EQ(Cat({Le16(vt), Le32(2), {0, 0}}), bytes);
    back.vt = VT_I4;
    ASSERT_EQ(S_OK, StreamIn(bytes, back));
    EXPECT_EQ(vt, back.vt);
    // A null text reads the same; any other text is damage.
    back.vt = VT_I4;
    ASSERT_EQ(S_OK, StreamIn(Cat({Le16(vt), Le32(0)}), back));
    EXPECT_EQ(vt, back.vt);
    EXPECT_EQ(E_FAIL, StreamIn(Cat({Le16(vt), Le32(4), {'x', 0, 0, 0}}), back));
  }

  // A reference goes as the value it refers to.
  LONG nTarget = 42;
  VARIANT ref;
  ::VariantInit(&ref);
  ref.vt = VT_I4 | VT_BYREF;
  ref.plVal = &nTarget;
  Bytes bytes;
  ASSERT_EQ(S_OK, StreamOut(ref, bytes));
  EXPECT_EQ(Cat({Le16(VT_I4), Le32(42)}), bytes);

  // Values that would not read back as themselves are refused before a byte
  // is written.
  VARIANT array;
  ::VariantInit(&array);
  array.vt = VT_ARRAY | VT_I4;
  array.parray = ::SafeArrayCreateVector(VT_I4, 0, 2);
  ASSERT_NE(nullptr, array.parray);
  VARIANT nullRef;
  ::VariantInit(&nullRef);
  nullRef.vt = VT_BSTR | VT_BYREF;
  VARIANT oddText;
  ::VariantInit(&oddText);
  oddText.vt = VT_BSTR;
  oddText.bstrVal = ::SysAllocStringByteLen("abc", 3);
  VARIANT record;
  ::VariantInit(&record);
  record.vt = VT_RECORD;
  for (VARIANT* p : {&array, &nullRef, &oddText, &record}) {
    SCOPED_TRACE(p->vt);
    EXPECT_TRUE(FAILED(StreamOut(*p, bytes)));
    EXPECT_TRUE(bytes.empty());
  }
  ::VariantClear(&array);
  ::VariantClear(&oddText);
}

TEST(CExtGridCellArchive, DamagedVariantStreams) {
  ASSERT_TRUE(SUCCEEDED(::CoInitialize(NULL)));
  VARIANT v;
  ::VariantInit(&v);
  struct Row {
    const char* name;
    Bytes bytes;
    HRESULT hr;
    VARTYPE vt;
  } rows[] = {
      {"odd byte count", Cat({Le16(VT_BSTR), Le32(5), Repeat('a', 5)}), E_FAIL, VT_EMPTY},
      {"one-byte count", Cat({Le16(VT_BSTR), Le32(1), {0}}), E_FAIL, VT_EMPTY},
      {"huge count", Cat({Le16(VT_BSTR), Le32(0x7FFFFFF0), Repeat(0, 16)}), E_FAIL, VT_EMPTY},
      {"count past the end", Cat({Le16(VT_BSTR), Le32(64), Repeat(0, 16)}), E_FAIL, VT_EMPTY},
      {"unknown type from a string", Cat({Le16(0x7F), Le32(4), {'x', 0, 0, 0}}), S_OK, VT_EMPTY},
      {"unknown type without data", Le16(0x7F), E_FAIL, VT_EMPTY},
      {"an object whose class is not registered",
       Cat({Le16(VT_UNKNOWN), {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE,
                               0xFF, 0x01}}),
       S_OK, VT_UNKNOWN},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    v.vt = VT_I4;
    EXPECT_EQ(row.hr, StreamIn(row.bytes, v));
    if (row.hr == S_OK) {
      EXPECT_EQ(row.vt, v.vt);
      if (v.vt == VT_UNKNOWN) {
        EXPECT_EQ(nullptr, v.punkVal);
      }
    }
    ::VariantClear(&v);
  }
  ::CoUninitialize();
}

TEST(CExtGridCellArchive, VariantsOnAnOleStreamFileStayInStepWithTheArchive) {
  COleStreamFile file;
  ASSERT_TRUE(file.CreateMemoryStream());
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = ::SysAllocString(L"mid");
  {
    CArchive ar(&file, CArchive::store);
    ar << (DWORD)0xAAAAAAAA;
    ASSERT_EQ(S_OK, CExtGridCell::SerializeVariant(&v, ar));
    ar << (DWORD)0xBBBBBBBB;
  }
  ::VariantClear(&v);
  EXPECT_EQ(4u + 2u + 4u + 8u + 4u, file.GetLength());
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  DWORD before = 0, after = 0;
  ar >> before;
  ASSERT_EQ(S_OK, CExtGridCell::SerializeVariant(&v, ar));
  ar >> after;
  EXPECT_EQ(0xAAAAAAAAu, before);
  EXPECT_EQ(0xBBBBBBBBu, after);
  ASSERT_EQ(VT_BSTR, v.vt);
  EXPECT_STREQ(L"mid", v.bstrVal);
  ::VariantClear(&v);
}
