// CString::Format against the classic Windows C runtime's output: sizes,
// flags, widths and precisions, three-digit exponents, 17 significant
// digits followed by zeros, and no overflow on huge values.

#include "classlib/CString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace {

CString F(LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  CString s;
  s.FormatV(format, args);
  va_end(args);
  return s;
}

struct FormatCase {
  const char* name;
  CString actual;
  const char* expected;
};

TEST(CStringFormat, IntegersStringsAndCharacters) {
  const FormatCase cases[] = {
      {"plain", F("%d", 42), "42"},
      {"width", F("%5d|", -42), "  -42|"},
      {"left", F("%-5d|", 7), "7    |"},
      {"zero pad after sign", F("%05d", -42), "-0042"},
      {"plus", F("%+d %+d", 5, -5), "+5 -5"},
      {"space", F("% d", 5), " 5"},
      {"int precision", F("%.3d", 7), "007"},
      {"zero flag ignored with precision", F("%06.3d", 7), "   007"},
      {"zero with precision 0", F("[%.0d]", 0), "[]"},
      {"unsigned", F("%u", UINT_MAX), "4294967295"},
      {"long is 32-bit", F("%ld %lu", LONG_MIN, 4000000000UL), "-2147483648 4000000000"},
      {"hex", F("%x %X", 255, 255), "ff FF"},
      {"hex long padded", F("%08lX", 0xABCDEFUL), "00ABCDEF"},
      {"byte hex", F("%02X%02X", 5, 0xAB), "05AB"},
      {"alternate hex", F("%#x %#X %#x", 255, 255, 0), "0xff 0XFF 0"},
      {"octal", F("%o %#o", 8, 8), "10 010"},
      {"short wraps", F("%hd %hu", 70000, 70000), "4464 4464"},
      {"I64", F("%I64d", LLONG_MIN), "-9223372036854775808"},
      {"I64u", F("%I64u", ULLONG_MAX), "18446744073709551615"},
      {"I64X", F("%I64X", 0x123456789ABCDEFULL), "123456789ABCDEF"},
      {"ll", F("%lld", -1234567890123LL), "-1234567890123"},
      {"star width", F("%*d|", 5, 42), "   42|"},
      {"negative star width is left", F("%*d|", -5, 42), "42   |"},
      {"char", F("%c%3c%-3c|", 'A', 'B', 'C'), "A  BC  |"},
      {"string", F("%s", "abc"), "abc"},
      {"string precision", F("%.2s", "abc"), "ab"},
      {"string width", F("%5s|%-5s|", "ab", "cd"), "   ab|cd   |"},
      {"null string", F("%s", (const char*)NULL), "(null)"},
      {"wide string", F("%S %ls", L"wide", L"x"), "wide x"},
      {"wide char", F("%C", (int)L'W'), "W"},
      {"percent", F("100%%"), "100%"},
  };
  for (const FormatCase& c : cases) EXPECT_STREQ(c.expected, (LPCSTR)c.actual) << c.name;
}

TEST(CStringFormat, FloatingPointAsTheClassicRuntime) {
  const FormatCase cases[] = {
      {"f default", F("%f", 1.5), "1.500000"},
      {"f precision", F("%.2f", 3.14159), "3.14"},
      {"f star precision", F("%.*f", 3, 2.0), "2.000"},
      {"f below half", F("%.2f", 2.675), "2.67"},
      {"f half away from zero", F("%.0f %.0f %.0f", 0.5, 1.5, 2.5), "1 2 3"},
      {"f negative half", F("%.0f", -0.5), "-1"},
      {"f exact tie rounds up", F("%.2f", 0.125), "0.13"},
      {"f tie after 17 digits", F("%.1f", 0.05), "0.1"},
      {"f carry", F("%.2f", 9.999), "10.00"},
      {"f width", F("%10.3f|", -3.14159), "    -3.142|"},
      {"f zero pad", F("%010.3f", -3.14159), "-00003.142"},
      {"f alternate keeps point", F("%#.0f", 3.0), "3."},
      {"f small", F("%f", 1e-7), "0.000000"},
      {"17 digits then zeros", F("%.20f", 0.1), "0.10000000000000001000"},
      {"e", F("%e", 1234.5), "1.234500e+003"},
      {"E three-digit exponent", F("%.2E", 1234.5), "1.23E+003"},
      {"E no decimals", F("%.0E", 1234.5), "1E+003"},
      {"E zero", F("%.2E", 0.0), "0.00E+000"},
      {"e negative exponent", F("%e", 1e-300), "1.000000e-300"},
      {"e rounding carries exponent", F("%.1e", 9.96), "1.0e+001"},
      {"g fixed", F("%g", 0.0001), "0.0001"},
      {"g exponent small", F("%g", 0.00001), "1e-005"},
      {"g exponent large", F("%g", 1e10), "1e+010"},
      {"g integer", F("%g", 123456.0), "123456"},
      {"g rounds", F("%g", 1234567.0), "1.23457e+006"},
      {"G", F("%G", 1e-10), "1E-010"},
      {"g zero", F("%g", 0.0), "0"},
      {"g alternate keeps zeros", F("%#g", 1.5), "1.50000"},
      {"plus float", F("%+.1f", 2.25), "+2.3"},
      {"infinity", F("%f", HUGE_VAL), "1.#INF00"},
      {"negative infinity e", F("%e", -HUGE_VAL), "-1.#INF00e+000"},
  };
  for (const FormatCase& c : cases) EXPECT_STREQ(c.expected, (LPCSTR)c.actual) << c.name;
}

TEST(CStringFormat, HugeValuesPrintEveryDigitSafely) {
  // 1e300 is 1.0000000000000000525...e300: seventeen significant digits
  // round to 10000000000000001, the remaining 284 integer digits are zeros.
  CString s = F("%f", 1e300);
  std::string expected = "10000000000000001" + std::string(284, '0') + ".000000";
  EXPECT_EQ(expected, std::string((LPCSTR)s));

  CString max = F("%.0f", 1.7976931348623157e308);
  EXPECT_EQ(309, max.GetLength());
  EXPECT_EQ(0, std::strncmp(max, "17976931348623157", 17));

  CString wide = F("%500d|", 1);
  EXPECT_EQ(501, wide.GetLength());
  EXPECT_EQ("1|", wide.Right(2));

  CString tiny = F("%.330f", 5e-324);  // the smallest subnormal
  EXPECT_EQ(332, tiny.GetLength());
  // 4.9406564584124654e-324: 323 zeros after the point, then the digits
  // the precision leaves room for.
  EXPECT_EQ(CString('0', 323), tiny.Mid(2, 323));
  EXPECT_EQ("4940656", tiny.Mid(325));
}

TEST(CStringFormat, PointerAppendAndFormatAsArgument) {
  CString p = F("%p", (void*)(UINT_PTR)0x1234);
  EXPECT_EQ((int)sizeof(void*) * 2, p.GetLength());
  EXPECT_EQ("1234", p.Right(4));
  EXPECT_EQ(CString('0', (int)sizeof(void*) * 2 - 4), p.Left(p.GetLength() - 4));

  CString s("x=");
  s.AppendFormat("%d,%s", 3, "y");
  EXPECT_EQ("x=3,y", s);

  // Formatting into the string that is also an argument.
  CString self("abc");
  self.Format("[%s]", (LPCSTR)self);
  EXPECT_EQ("[abc]", self);
}

}  // namespace
