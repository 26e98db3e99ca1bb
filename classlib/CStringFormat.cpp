// The layer's printf-style formatter. It prints as the classic Windows C
// runtime did, whatever runtime the program is linked with:
//  - floating point: the exact value rounded (half away from zero) to 17
//    significant digits, then to the requested precision; positions beyond
//    the 17th print as zeros, so "%f" of 1e300 gives 301 digits + ".000000";
//  - exponents have a sign and at least three digits ("1.23E+003");
//  - infinities and NaNs print as 1.#INF, 1.#QNAN and -1.#IND;
//  - %p prints the pointer as uppercase hexadecimal of the pointer's width;
//  - sizes h, hh, l (32-bit), ll, I64, I32, I (pointer-sized), z, t, j, L, w;
//  - %S, %ls and %ws take UTF-16 strings, %C and %lc UTF-16 characters;
//  - %n writes nothing (its argument is skipped).
// The output grows as needed; nothing is formatted into a fixed buffer.

#include "classlib/CString.h"

#include "classlib/CException.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Size { kDefault, kChar, kShort, kLong, kLongLong, kPointer, kLongDouble, kWide };

struct Spec {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alt = false;
  bool zero = false;
  int width = 0;
  int precision = -1;  // -1: none given
  Size size = Size::kDefault;
};

// Writes prefix + body into out, padded to the field width.
void Emit(std::string& out, const std::string& prefix, const std::string& body, const Spec& spec,
          bool zeroPadAllowed) {
  size_t length = prefix.size() + body.size();
  size_t pad = spec.width > 0 && (size_t)spec.width > length ? (size_t)spec.width - length : 0;
  if (spec.left) {
    out += prefix;
    out += body;
    out.append(pad, ' ');
  } else if (spec.zero && zeroPadAllowed) {
    out += prefix;
    out.append(pad, '0');
    out += body;
  } else {
    out.append(pad, ' ');
    out += prefix;
    out += body;
  }
}

std::string Narrow(const wchar_t* text, int length) {
  std::string result;
  if (length <= 0) return result;
  int n = ::WideCharToMultiByte(CP_ACP, 0, text, length, NULL, 0, NULL, NULL);
  if (n <= 0) return result;
  result.resize((size_t)n);
  ::WideCharToMultiByte(CP_ACP, 0, text, length, &result[0], n, NULL, NULL);
  return result;
}

// Whether a character or string argument is UTF-16: %C and %S are unless
// narrowed with h; %c and %s are when widened with l or w.
bool IsWide(char conv, Size size) {
  if (conv == 'C' || conv == 'S') return size != Size::kShort;
  return size == Size::kLong || size == Size::kWide;
}

// Integers -------------------------------------------------------------------

void FormatInteger(std::string& out, char conv, unsigned long long magnitude, bool negative,
                   Spec spec) {
  unsigned base = (conv == 'o') ? 8 : (conv == 'x' || conv == 'X') ? 16 : 10;
  const char* digitSet = (conv == 'X') ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string digits;
  for (unsigned long long v = magnitude; v != 0; v /= base) digits.insert(digits.begin(), digitSet[v % base]);
  if (spec.precision >= 0) {
    if ((int)digits.size() < spec.precision) digits.insert(0, (size_t)spec.precision - digits.size(), '0');
  } else if (digits.empty()) {
    digits = "0";
  }
  std::string prefix;
  if (conv == 'd' || conv == 'i') {
    if (negative) prefix = "-";
    else if (spec.plus) prefix = "+";
    else if (spec.space) prefix = " ";
  } else if (spec.alt && magnitude != 0) {
    if (conv == 'x') prefix = "0x";
    else if (conv == 'X') prefix = "0X";
    else if (conv == 'o' && (digits.empty() || digits[0] != '0')) digits.insert(0, "0");
  }
  Emit(out, prefix, digits, spec, spec.precision < 0);
}

// Floating point -------------------------------------------------------------

// A non-negative integer in base 10^9, least significant limb first.
class BigDecimal {
 public:
  explicit BigDecimal(uint64_t value) {
    do {
      limbs_.push_back((uint32_t)(value % kBase));
      value /= kBase;
    } while (value != 0);
  }
  void Multiply(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      uint64_t t = (uint64_t)limb * factor + carry;
      limb = (uint32_t)(t % kBase);
      carry = t / kBase;
    }
    while (carry != 0) {
      limbs_.push_back((uint32_t)(carry % kBase));
      carry /= kBase;
    }
  }
  void MultiplyByPowerOf(uint32_t factor, uint32_t chunkFactor, int chunkExponent, int exponent) {
    for (; exponent >= chunkExponent; exponent -= chunkExponent) Multiply(chunkFactor);
    for (; exponent > 0; --exponent) Multiply(factor);
  }
  std::string ToString() const {
    std::string text = std::to_string(limbs_.back());
    for (size_t i = limbs_.size() - 1; i-- > 0;) {
      std::string part = std::to_string(limbs_[i]);
      text.append(9 - part.size(), '0');
      text += part;
    }
    return text;
  }

 private:
  static constexpr uint64_t kBase = 1000000000u;
  std::vector<uint32_t> limbs_;
};

// A decimal value 0.d1d2d3... x 10^exponent; no digits means zero.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// The exact decimal expansion of a finite positive double.
Decimal ExactDecimal(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  int biased = (int)((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & ((1ull << 52) - 1);
  int exponent2;
  if (biased == 0) {
    exponent2 = -1074;
  } else {
    mantissa |= 1ull << 52;
    exponent2 = biased - 1075;
  }
  Decimal result;
  if (mantissa == 0) return result;
  BigDecimal big(mantissa);
  if (exponent2 >= 0) {
    big.MultiplyByPowerOf(2, 1u << 28, 28, exponent2);
    result.digits = big.ToString();
    result.exponent = (int)result.digits.size();
  } else {
    // m / 2^k = m * 5^k / 10^k
    big.MultiplyByPowerOf(5, 1220703125u, 13, -exponent2);
    result.digits = big.ToString();
    result.exponent = (int)result.digits.size() + exponent2;
  }
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

// Keeps `count` significant digits, rounding half away from zero.
void RoundDigits(Decimal& d, int count) {
  if (d.digits.empty() || (int)d.digits.size() <= count) return;
  if (count < 0) {
    d.digits.clear();
    return;
  }
  bool up = d.digits[(size_t)count] >= '5';
  d.digits.resize((size_t)count);
  if (up) {
    int i = count - 1;
    while (i >= 0 && d.digits[(size_t)i] == '9') d.digits[(size_t)i--] = '0';
    if (i < 0) {
      d.digits.insert(0, "1");
      ++d.exponent;
    } else {
      ++d.digits[(size_t)i];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The digit at a decimal position: position 0 is the first digit after
// the point of 0.d1d2..., i.e. the value's most significant digit.
char DigitAt(const Decimal& d, int index) {
  return (index >= 0 && index < (int)d.digits.size()) ? d.digits[(size_t)index] : '0';
}

std::string FixedText(const Decimal& d, int precision, bool alt) {
  std::string text;
  if (d.digits.empty() || d.exponent <= 0) {
    text = "0";
  } else {
    for (int i = 0; i < d.exponent; ++i) text += DigitAt(d, i);
  }
  if (precision > 0 || alt) text += '.';
  for (int i = 0; i < precision; ++i) text += DigitAt(d, d.exponent + i);
  return text;
}

std::string ExponentText(const Decimal& d, int precision, bool alt, char e) {
  std::string text(1, d.digits.empty() ? '0' : d.digits[0]);
  if (precision > 0 || alt) text += '.';
  for (int i = 1; i <= precision; ++i) text += DigitAt(d, i);
  int exponent = d.digits.empty() ? 0 : d.exponent - 1;
  text += e;
  text += exponent < 0 ? '-' : '+';
  std::string number = std::to_string(exponent < 0 ? -exponent : exponent);
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  return text + number;
}

// Drops trailing zeros of the fraction (and a bare point), before any
// exponent.
void StripFractionZeros(std::string& text, char e) {
  size_t point = text.find('.');
  if (point == std::string::npos) return;
  size_t exp = text.find(e);
  size_t end = exp == std::string::npos ? text.size() : exp;
  size_t last = end;
  while (last > point + 1 && text[last - 1] == '0') --last;
  if (last == point + 1) last = point;
  text.erase(last, end - last);
}

void FormatFloat(std::string& out, char conv, double value, Spec spec) {
  bool negative = std::signbit(value);
  std::string prefix = negative ? "-" : spec.plus ? "+" : spec.space ? " " : "";
  int precision = spec.precision < 0 ? 6 : spec.precision;
  bool upper = (conv == 'E' || conv == 'G');
  char e = upper ? 'E' : 'e';

  if (!std::isfinite(value)) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    const char* mark = std::isinf(value) ? "1.#INF"
                       : (bits == 0xFFF8000000000000ull) ? "1.#IND"
                                                         : "1.#QNAN";
    std::string text = mark;
    if (conv != 'g' && conv != 'G') {
      int fraction = (int)text.size() - 2;
      if (precision > fraction) text.append((size_t)(precision - fraction), '0');
      if (conv == 'e' || conv == 'E') text += std::string(1, e) + "+000";
    }
    Emit(out, prefix, text, spec, false);
    return;
  }

  // The classic runtime converts through 17 significant digits.
  Decimal d = ExactDecimal(std::fabs(value));
  RoundDigits(d, 17);

  std::string text;
  if (conv == 'f') {
    RoundDigits(d, d.exponent + precision);
    text = FixedText(d, precision, spec.alt);
  } else if (conv == 'e' || conv == 'E') {
    RoundDigits(d, precision + 1);
    text = ExponentText(d, precision, spec.alt, e);
  } else {
    int significant = precision == 0 ? 1 : precision;
    Decimal rounded = d;
    RoundDigits(rounded, significant);
    int exponent = rounded.digits.empty() ? 0 : rounded.exponent - 1;
    if (exponent < -4 || exponent >= significant) {
      text = ExponentText(rounded, significant - 1, spec.alt, e);
    } else {
      RoundDigits(d, d.exponent + significant - 1 - exponent);
      text = FixedText(d, significant - 1 - exponent, spec.alt);
    }
    if (!spec.alt) StripFractionZeros(text, e);
  }
  Emit(out, prefix, text, spec, true);
}

// The format walker ----------------------------------------------------------

// va_list is passed by pointer so that every helper consumes the same list.
void FormatInto(std::string& out, LPCSTR format, va_list* args) {
  const char* p = format;
  while (*p != '\0') {
    if (*p != '%') {
      const char* run = p;
      while (*p != '\0' && *p != '%') ++p;
      out.append(run, (size_t)(p - run));
      continue;
    }
    ++p;  // '%'
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    Spec spec;
    for (;; ++p) {
      if (*p == '-') spec.left = true;
      else if (*p == '+') spec.plus = true;
      else if (*p == ' ') spec.space = true;
      else if (*p == '#') spec.alt = true;
      else if (*p == '0') spec.zero = true;
      else break;
    }
    if (*p == '*') {
      int width = va_arg(*args, int);
      if (width < 0) {
        spec.left = true;
        width = width == INT_MIN ? INT_MAX : -width;
      }
      spec.width = width;
      ++p;
    } else {
      for (; *p >= '0' && *p <= '9'; ++p) spec.width = spec.width > 100000000 ? spec.width : spec.width * 10 + (*p - '0');
    }
    if (*p == '.') {
      ++p;
      spec.precision = 0;
      if (*p == '*') {
        int precision = va_arg(*args, int);
        spec.precision = precision < 0 ? -1 : precision;
        ++p;
      } else {
        for (; *p >= '0' && *p <= '9'; ++p)
          spec.precision = spec.precision > 100000000 ? spec.precision : spec.precision * 10 + (*p - '0');
      }
    }
    // Size prefixes
    if (p[0] == 'h' && p[1] == 'h') { spec.size = Size::kChar; p += 2; }
    else if (*p == 'h') { spec.size = Size::kShort; ++p; }
    else if (p[0] == 'l' && p[1] == 'l') { spec.size = Size::kLongLong; p += 2; }
    else if (*p == 'l') { spec.size = Size::kLong; ++p; }
    else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') { spec.size = Size::kLongLong; p += 3; }
    else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') { spec.size = Size::kDefault; p += 3; }
    else if (*p == 'I' || *p == 'z' || *p == 't') { spec.size = Size::kPointer; ++p; }
    else if (*p == 'j') { spec.size = Size::kLongLong; ++p; }
    else if (*p == 'L') { spec.size = Size::kLongDouble; ++p; }
    else if (*p == 'w') { spec.size = Size::kWide; ++p; }

    char conv = *p;
    if (conv == '\0') break;
    ++p;
    switch (conv) {
      case 'd':
      case 'i': {
        long long v;
        switch (spec.size) {
          case Size::kChar: v = (signed char)va_arg(*args, int); break;
          case Size::kShort: v = (short)va_arg(*args, int); break;
          case Size::kLong: v = va_arg(*args, long); break;
          case Size::kLongLong: v = va_arg(*args, long long); break;
          case Size::kPointer: v = va_arg(*args, INT_PTR); break;
          default: v = va_arg(*args, int); break;
        }
        unsigned long long magnitude = v < 0 ? 0ull - (unsigned long long)v : (unsigned long long)v;
        FormatInteger(out, conv, magnitude, v < 0, spec);
        break;
      }
      case 'u':
      case 'o':
      case 'x':
      case 'X': {
        unsigned long long v;
        switch (spec.size) {
          case Size::kChar: v = (unsigned char)va_arg(*args, int); break;
          case Size::kShort: v = (unsigned short)va_arg(*args, int); break;
          case Size::kLong: v = va_arg(*args, unsigned long); break;
          case Size::kLongLong: v = va_arg(*args, unsigned long long); break;
          case Size::kPointer: v = va_arg(*args, UINT_PTR); break;
          default: v = va_arg(*args, unsigned int); break;
        }
        FormatInteger(out, conv, v, false, spec);
        break;
      }
      case 'p': {
        UINT_PTR v = (UINT_PTR)va_arg(*args, void*);
        Spec pointer = spec;
        pointer.precision = (int)(sizeof(void*) * 2);
        pointer.alt = false;
        FormatInteger(out, 'X', v, false, pointer);
        break;
      }
      case 'c':
      case 'C': {
        std::string text;
        if (IsWide(conv, spec.size)) {
          wchar_t ch = (wchar_t)va_arg(*args, int);
          text = Narrow(&ch, 1);
        } else {
          text.assign(1, (char)va_arg(*args, int));
        }
        Emit(out, "", text, spec, false);
        break;
      }
      case 's':
      case 'S': {
        std::string text;
        if (IsWide(conv, spec.size)) {
          const wchar_t* s = va_arg(*args, const wchar_t*);
          if (s == NULL) s = L"(null)";
          size_t n = 0;
          while (s[n] != 0 && (spec.precision < 0 || n < (size_t)spec.precision)) ++n;
          text = Narrow(s, (int)n);
          if (spec.precision >= 0 && text.size() > (size_t)spec.precision) text.resize((size_t)spec.precision);
        } else {
          const char* s = va_arg(*args, const char*);
          if (s == NULL) s = "(null)";
          size_t n = 0;
          while (s[n] != 0 && (spec.precision < 0 || n < (size_t)spec.precision)) ++n;
          text.assign(s, n);
        }
        Emit(out, "", text, spec, false);
        break;
      }
      case 'e':
      case 'E':
      case 'f':
      case 'g':
      case 'G': {
        double v = spec.size == Size::kLongDouble ? (double)va_arg(*args, long double)
                                                  : va_arg(*args, double);
        FormatFloat(out, conv, v, spec);
        break;
      }
      case 'n':
        (void)va_arg(*args, void*);
        break;
      default:
        out += conv;
        break;
    }
  }
}

}  // namespace

void AFXAPI AfxFormatStringV(CString& out, LPCSTR lpszFormat, va_list argList) {
  if (lpszFormat == NULL) AfxThrowInvalidArgException();
  std::string text;
  va_list args;
  va_copy(args, argList);
  try {
    FormatInto(text, lpszFormat, &args);
  } catch (const std::bad_alloc&) {
    va_end(args);
    AfxThrowMemoryException();
  } catch (const std::length_error&) {
    va_end(args);
    AfxThrowMemoryException();
  }
  va_end(args);
  out.Append(text.data(), (int)text.size());
}
