// Arrays, lists and maps: index checks that raise the invalid-argument
// exception, insertion and removal, map iteration order and hashing, and
// the archive forms of the string collections.

#include "classlib/CArray.h"
#include "classlib/CList.h"
#include "classlib/CMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// True when the call raises CInvalidArgException.
bool RaisesInvalidArg(const std::function<void()>& call) {
  try {
    call();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return true;
  }
  return false;
}

std::vector<int> Items(const CArray<int, int>& a) {
  return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

TEST(CArray, BadIndexesRaiseTheInvalidArgumentException) {
  CArray<int, int> a;
  a.Add(1);
  a.Add(2);
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"GetAt -1", [&] { a.GetAt(-1); }},
      {"GetAt size", [&] { a.GetAt(2); }},
      {"operator[] size", [&] { a[2] = 0; }},
      {"SetAt size", [&] { a.SetAt(2, 0); }},
      {"ElementAt -1", [&] { a.ElementAt(-1); }},
      {"RemoveAt size", [&] { a.RemoveAt(2); }},
      {"RemoveAt too many", [&] { a.RemoveAt(1, 2); }},
      {"RemoveAt negative count", [&] { a.RemoveAt(0, -1); }},
      {"InsertAt -1", [&] { a.InsertAt(-1, 0); }},
      {"SetSize -1", [&] { a.SetSize(-1); }},
      {"SetAtGrow -1", [&] { a.SetAtGrow(-1, 0); }},
  };
  for (const auto& c : cases) EXPECT_TRUE(RaisesInvalidArg(c.call)) << c.name;
  EXPECT_EQ((std::vector<int>{1, 2}), Items(a));  // nothing changed
}

TEST(CArray, InsertRemoveAppendCopy) {
  CArray<int, int> a;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(i, a.Add(i * 10));
  a.InsertAt(1, 5, 2);
  EXPECT_EQ((std::vector<int>{0, 5, 5, 10, 20, 30, 40}), Items(a));
  a.RemoveAt(2, 3);
  EXPECT_EQ((std::vector<int>{0, 5, 30, 40}), Items(a));
  a.InsertAt(6, 7);  // past the end: the array grows
  EXPECT_EQ((std::vector<int>{0, 5, 30, 40, 0, 0, 7}), Items(a));
  EXPECT_EQ(6, a.GetUpperBound());

  CArray<int, int> b;
  b.Add(-1);
  b.Add(-2);
  a.InsertAt(1, &b);
  EXPECT_EQ((std::vector<int>{0, -1, -2, 5, 30, 40, 0, 0, 7}), Items(a));
  EXPECT_EQ(2, b.Append(a));
  EXPECT_EQ(11, b.GetSize());
  b.Copy(a);
  EXPECT_EQ(Items(a), Items(b));
  a.SetSize(2);
  EXPECT_EQ((std::vector<int>{0, -1}), Items(a));
  a.FreeExtra();
  a.RemoveAll();
  EXPECT_TRUE(a.IsEmpty());

  // Values with storage of their own survive the array's growth.
  CStringArray s;
  for (int i = 0; i < 100; ++i) s.Add(CString('x', i));
  s.InsertAt(0, "first");
  EXPECT_EQ("first", s[0]);
  EXPECT_EQ(CString('x', 99), s[100]);
  s.SetAtGrow(s.GetSize(), s[1]);  // an element of the array itself
  EXPECT_EQ("", s[101]);
}

TEST(CList, OrderSearchAndEmptyListErrors) {
  CStringList list;
  list.AddTail("b");
  list.AddHead("a");
  POSITION posC = list.AddTail("c");
  list.InsertBefore(posC, "b2");
  list.InsertAfter(posC, "d");
  std::vector<CString> forward;
  for (POSITION pos = list.GetHeadPosition(); pos != NULL;) forward.push_back(list.GetNext(pos));
  EXPECT_EQ((std::vector<CString>{"a", "b", "b2", "c", "d"}), forward);
  std::vector<CString> backward;
  for (POSITION pos = list.GetTailPosition(); pos != NULL;) backward.push_back(list.GetPrev(pos));
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(forward, backward);

  EXPECT_EQ(posC, list.Find("c"));
  EXPECT_EQ(NULL, list.Find("c", posC));
  EXPECT_EQ(posC, list.FindIndex(3));
  EXPECT_EQ(NULL, list.FindIndex(5));
  EXPECT_EQ(NULL, list.FindIndex(-1));
  list.RemoveAt(posC);
  EXPECT_EQ("a", list.RemoveHead());
  EXPECT_EQ("d", list.RemoveTail());
  EXPECT_EQ(2, list.GetCount());

  // A list added to itself doubles, in order, at either end.
  CStringList twice;
  twice.AddTail("x");
  twice.AddTail("y");
  twice.AddHead(&twice);
  twice.AddTail(&twice);
  std::vector<CString> doubled;
  for (POSITION pos = twice.GetHeadPosition(); pos != NULL;) doubled.push_back(twice.GetNext(pos));
  EXPECT_EQ((std::vector<CString>{"x", "y", "x", "y", "x", "y", "x", "y"}), doubled);

  CPtrList empty;
  EXPECT_TRUE(RaisesInvalidArg([&] { empty.RemoveHead(); }));
  EXPECT_TRUE(RaisesInvalidArg([&] { empty.GetTail(); }));
  EXPECT_TRUE(RaisesInvalidArg([&] { empty.GetAt(NULL); }));

  CTypedPtrList<CPtrList, int*> typed;
  int x = 1, y = 2;
  typed.AddTail(&x);
  typed.AddTail(&y);
  EXPECT_EQ(&y, typed.GetTail());
  EXPECT_EQ(&x, typed.RemoveHead());
}

// The keys of a map in iteration order.
template <class MAP, class KEY, class VALUE>
std::vector<KEY> IterationOrder(const MAP& map) {
  std::vector<KEY> keys;
  POSITION pos = map.GetStartPosition();
  while (pos != NULL) {
    KEY key;
    VALUE value;
    map.GetNextAssoc(pos, key, value);
    keys.push_back(key);
  }
  return keys;
}

TEST(CMap, IterationFollowsBucketsNewestFirst) {
  // Keys k * 16 hash to k; with 17 buckets the bucket is k % 17.
  const int ks[] = {3, 20, 1, 37, 5, 18, 0};
  for (UINT buckets : {17u, 7u}) {
    CMap<int, int, int, int> map;
    if (buckets != 17) map.InitHashTable(buckets);
    EXPECT_EQ(buckets, map.GetHashTableSize());
    for (int k : ks) map[k * 16] = k;
    // Expected: by bucket, and within a bucket the later insertion first.
    std::vector<std::pair<UINT, int>> order;  // (bucket, -insertion index)
    for (int i = 0; i < (int)(sizeof(ks) / sizeof(ks[0])); ++i) order.push_back({(UINT)ks[i] % buckets, -i});
    std::sort(order.begin(), order.end());
    std::vector<int> expected;
    for (const auto& o : order) expected.push_back(ks[-o.second] * 16);
    EXPECT_EQ(expected, (IterationOrder<CMap<int, int, int, int>, int, int>(map))) << buckets;
  }
}

TEST(CMap, HashesLookupRemoveAndRehash) {
  EXPECT_EQ(0u, HashKey<LPCSTR>(""));
  EXPECT_EQ(65u, HashKey<LPCSTR>("A"));
  EXPECT_EQ(97u * 33 + 98, HashKey<LPCSTR>("ab"));
  EXPECT_EQ(HashKey<LPCSTR>("ab"), HashKey<const CString&>(CString("ab")));
  EXPECT_EQ(0x12u, HashKey<int>(0x123));
  EXPECT_EQ(0x12u, HashKey<void*>((void*)0x123));

  CMapStringToString map;
  EXPECT_EQ(10, map.GetBlockSize());
  for (int i = 0; i < 50; ++i) map.SetAt(CString('k', i + 1), CString('v', i));
  EXPECT_EQ(50, map.GetCount());
  CString value;
  EXPECT_TRUE(map.Lookup("kkk", value));
  EXPECT_EQ("vv", value);
  EXPECT_FALSE(map.Lookup("missing", value));
  EXPECT_TRUE(map.RemoveKey("kkk"));
  EXPECT_FALSE(map.RemoveKey("kkk"));
  map["kkk"] = "again";  // reuses a freed association
  EXPECT_EQ(50, map.GetCount());

  map.InitHashTable(101);  // rehashes what is there
  EXPECT_EQ(101u, map.GetHashTableSize());
  EXPECT_EQ(50, (int)(IterationOrder<CMapStringToString, CString, CString>(map).size()));
  EXPECT_TRUE(map.Lookup("kkk", value));
  EXPECT_EQ("again", value);
  map.RemoveAll();
  EXPECT_EQ(NULL, map.GetStartPosition());

  CTypedPtrMap<CMapStringToPtr, CString, int*> typed;
  int n = 4;
  typed.SetAt("n", &n);
  int* found = NULL;
  EXPECT_TRUE(typed.Lookup("n", found));
  EXPECT_EQ(&n, found);
}

TEST(Collections, ArchiveForms) {
  CStringArray strings;
  strings.Add("a");
  strings.Add("bc");
  CMapStringToString map;
  map.SetAt("k", "v");
  CWordArray words;
  words.Add(0x0102);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    strings.Serialize(ar);
    map.Serialize(ar);
    words.Serialize(ar);
  }
  const BYTE expected[] = {2, 0, 1, 'a', 2, 'b', 'c', 1, 0, 1, 'k', 1, 'v', 1, 0, 0x02, 0x01};
  ASSERT_EQ(sizeof(expected), file.GetLength());
  BYTE actual[sizeof(expected)];
  file.SeekToBegin();
  file.Read(actual, sizeof(actual));
  EXPECT_EQ(0, std::memcmp(expected, actual, sizeof(expected)));

  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CStringArray strings2;
  CMapStringToString map2;
  CWordArray words2;
  strings2.Serialize(ar);
  map2.Serialize(ar);
  words2.Serialize(ar);
  ASSERT_EQ(2, strings2.GetSize());
  EXPECT_EQ("bc", strings2[1]);
  CString v;
  EXPECT_TRUE(map2.Lookup("k", v));
  EXPECT_EQ("v", v);
  EXPECT_EQ(0x0102, words2[0]);
}

}  // namespace
