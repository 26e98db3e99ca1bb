// CString: construction, copy-on-write sharing, the extraction, search,
// modification and trimming families, buffers, comparison and resources.

#include "classlib/CException.h"
#include "classlib/CString.h"

#include <gtest/gtest.h>

namespace {

TEST(CString, ConstructionFromNullCharactersWideAndResources) {
  EXPECT_TRUE(CString((LPCSTR)NULL).IsEmpty());
  EXPECT_EQ("", CString((LPCSTR)NULL));
  EXPECT_EQ("aaa", CString('a', 3));
  EXPECT_EQ("ab", CString("abcdef", 2));
  EXPECT_EQ("wide", CString(L"wide"));
  EXPECT_EQ("Loaded string", CString(MAKEINTRESOURCEA(101)));

  CString s;
  EXPECT_TRUE(s.LoadString(101));
  EXPECT_EQ("Loaded string", s);
  EXPECT_FALSE(s.LoadString(9999));
  EXPECT_TRUE(s.IsEmpty());

  s.Format(102U, 3, "four");
  EXPECT_EQ("Value 3 of four", s);
}

TEST(CString, CopiesShareUntilWritten) {
  CString a("shared");
  CString b(a);
  EXPECT_EQ((LPCSTR)a, (LPCSTR)b);  // one buffer
  b.SetAt(0, 'S');
  EXPECT_EQ("shared", a);
  EXPECT_EQ("Shared", b);

  CString c = a;
  c += "!";
  EXPECT_EQ("shared", a);
  EXPECT_EQ("shared!", c);

  CString self("ab");
  self += self;
  EXPECT_EQ("abab", self);
  self = (LPCSTR)self + 1;  // source inside the target's own buffer
  EXPECT_EQ("bab", self);

  // A locked buffer is never shared: a copy gets its own.
  CString locked("lock");
  LPSTR p = locked.LockBuffer();
  CString copy(locked);
  EXPECT_NE((LPCSTR)copy, (LPCSTR)locked);
  p[0] = 'L';
  EXPECT_EQ("lock", copy);
  EXPECT_EQ("Lock", locked);
  locked.UnlockBuffer();
}

TEST(CString, ExtractionClampsCounts) {
  const CString s("abcdef");
  struct Case {
    const char* name;
    CString actual;
    const char* expected;
  } cases[] = {
      {"mid", s.Mid(2, 3), "cde"},
      {"mid to end", s.Mid(4), "ef"},
      {"mid past end", s.Mid(10), ""},
      {"mid negative start", s.Mid(-2, 2), "ab"},
      {"mid long count", s.Mid(3, 100), "def"},
      {"left", s.Left(2), "ab"},
      {"left too many", s.Left(10), "abcdef"},
      {"left negative", s.Left(-1), ""},
      {"right", s.Right(2), "ef"},
      {"right too many", s.Right(10), "abcdef"},
      {"span including", CString("aabbc").SpanIncluding("ab"), "aabb"},
      {"span excluding", CString("key=value").SpanExcluding("=;"), "key"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.expected, (LPCSTR)c.actual) << c.name;
}

TEST(CString, Searching) {
  const CString s("one two one");
  EXPECT_EQ(4, s.Find('t'));
  EXPECT_EQ(6, s.Find('o', 5));
  EXPECT_EQ(-1, s.Find('z'));
  EXPECT_EQ(8, s.Find("one", 1));
  EXPECT_EQ(-1, s.Find("one", 20));
  EXPECT_EQ(10, s.ReverseFind('e'));
  EXPECT_EQ(-1, s.ReverseFind('z'));
  EXPECT_EQ(3, s.FindOneOf(" w"));
  EXPECT_EQ(-1, s.FindOneOf("xyz"));

  CString tokens("a,,b;c");
  int pos = 0;
  EXPECT_EQ("a", tokens.Tokenize(",;", pos));
  EXPECT_EQ("b", tokens.Tokenize(",;", pos));
  EXPECT_EQ("c", tokens.Tokenize(",;", pos));
  EXPECT_EQ("", tokens.Tokenize(",;", pos));
  EXPECT_EQ(-1, pos);
}

TEST(CString, ModificationReturnsCountsAndLengths) {
  CString s("a-b-c");
  EXPECT_EQ(2, s.Replace('-', '+'));
  EXPECT_EQ("a+b+c", s);
  EXPECT_EQ(2, s.Replace("+", "--"));
  EXPECT_EQ("a--b--c", s);
  EXPECT_EQ(2, s.Replace("--", ""));
  EXPECT_EQ("abc", s);
  EXPECT_EQ(0, s.Replace("", "x"));
  CString aaa("aaa");
  EXPECT_EQ(1, aaa.Replace("aa", "b"));  // non-overlapping, left to right
  EXPECT_EQ("ba", aaa);

  CString r("banana");
  EXPECT_EQ(3, r.Remove('a'));
  EXPECT_EQ("bnn", r);

  CString ins("ac");
  EXPECT_EQ(3, ins.Insert(1, 'b'));
  EXPECT_EQ(5, ins.Insert(100, "de"));
  EXPECT_EQ(6, ins.Insert(-3, "_"));
  EXPECT_EQ("_abcde", ins);
  EXPECT_EQ(4, ins.Delete(0, 2));
  EXPECT_EQ(2, ins.Delete(2, 50));
  EXPECT_EQ("bc", ins);
  CString withNull("ab");
  EXPECT_EQ(3, withNull.Insert(1, '\0'));  // kept as a character
  EXPECT_EQ('\0', withNull[1]);
  EXPECT_EQ('b', withNull[2]);

  EXPECT_EQ("ABC\xC4", CString("abc\xE4").MakeUpper());  // system casing, Western page
  EXPECT_EQ("abc", CString("AbC").MakeLower());
  EXPECT_EQ("cba", CString("abc").MakeReverse());

  CString trim("  \t x y \r\n");
  EXPECT_EQ("x y \r\n", CString(trim).TrimLeft());
  EXPECT_EQ("  \t x y", CString(trim).TrimRight());
  EXPECT_EQ("x y", CString(trim).Trim());
  EXPECT_EQ("yx", CString("xxyx--").TrimRight('-').TrimLeft('x'));
  EXPECT_EQ("mid", CString("<[mid]>").Trim("<>[]"));
}

TEST(CString, ComparisonAndOutOfRangeAccess) {
  CString s("abc");
  EXPECT_TRUE(s == "abc");
  EXPECT_TRUE("abc" == s);
  EXPECT_TRUE(s != "abd");
  EXPECT_TRUE(s < "abd");
  EXPECT_TRUE(CString("b") > s);
  EXPECT_GT(s.Compare("ABC"), 0);  // bytes: 'a' > 'A'
  EXPECT_LT(s.Compare("abcd"), 0);
  EXPECT_EQ(0, s.CompareNoCase("ABC"));
  EXPECT_EQ('b', s[1]);
  EXPECT_EQ('c', s.GetAt(2));

  for (int index : {-1, 3, 100}) {
    bool thrown = false;
    try {
      s.GetAt(index);
    } catch (CInvalidArgException* e) {
      thrown = true;
      e->Delete();
    }
    EXPECT_TRUE(thrown) << index;
  }
}

TEST(CString, Buffers) {
  CString s("abc");
  LPSTR p = s.GetBuffer(11);
  std::strcpy(p, "longer text");
  s.ReleaseBuffer();
  EXPECT_EQ("longer text", s);

  p = s.GetBufferSetLength(3);
  EXPECT_EQ('l', p[0]);
  EXPECT_EQ(3, s.GetLength());
  s.ReleaseBuffer(2);
  EXPECT_EQ("lo", s);

  // GetBuffer on a shared string writes to a private copy.
  CString original("same");
  CString copy(original);
  copy.GetBuffer(0)[0] = 'S';
  copy.ReleaseBuffer();
  EXPECT_EQ("same", original);
  EXPECT_EQ("Same", copy);

  CString big;
  big.GetBuffer(100);
  big.ReleaseBuffer(0);
  EXPECT_GE(big.GetAllocLength(), 100);
  big = "x";
  big.FreeExtra();
  EXPECT_EQ(1, big.GetAllocLength());
  EXPECT_EQ("x", big);

  BSTR bstr = CString("ole").AllocSysString();
  EXPECT_STREQ(L"ole", bstr);
  EXPECT_EQ(3u, ::SysStringLen(bstr));
  ::SysFreeString(bstr);
}

}  // namespace
