/*
 * Classifies and folds 8-bit characters, finds substrings, and converts numbers to and from text.
 * The routines keep no state; Search and StrToInt hand their result back through a reference and
 * stop reading at a zero character. StrToInt refuses values out of range, and RealToString prints
 * plain decimals without an exponent.
 */
#include "frame/text.h"

#include <cmath>
#include <cstdio>

#include "frame/errors.h"

namespace fermino {

namespace {
// Plain char may be signed, and 0x80 and above would then be negative and fail the range tests
// below.
inline unsigned char U(char ch) { return static_cast<unsigned char>(ch); }
}  // namespace

// The platform's 8-bit letters: 80X..82X are the umlaut capitals, 83X..85X
// the umlaut small letters, 86X..96X accented small letters and sharp s.
char UpperCh(char ch) {
  const unsigned char c = U(ch);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 0x83 && c <= 0x85) return static_cast<char>(c - 3);
  if (c >= 0x86 && c <= 0x96) {
    // a^ e^ i^ o^ u^ a` e` i` o` u` e' e: i: c, a' n~ ss
    static const char kPlain[] = "AEIOUAEIOUEEICANS";
    // One capital per code, 17 in all; sharp s gives a single S, so the length stays the same.
    return kPlain[c - 0x86];
  }
  return ch;
}

char LowerCh(char ch) {
  const unsigned char c = U(ch);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  if (c >= 0x80 && c <= 0x82) return static_cast<char>(c + 3);
  return ch;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool IsAlpha(char ch) {
  const unsigned char c = U(ch);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x80 && c <= 0x96);
}

void Search(std::string_view pat, std::string_view src, int32_t& pos) {
  pat = UpToZero(pat).substr(0, 128);
  src = UpToZero(src);
  if (pos < 0) pos = 0;
  if (pat.empty() || pos >= static_cast<int32_t>(src.size())) {
    pos = -1;
    return;
  }
  const auto found = src.find(pat, static_cast<size_t>(pos));
  pos = found == std::string_view::npos ? -1 : static_cast<int32_t>(found);
}

void StrToInt(std::string_view s, int32_t& val) {
  s = UpToZero(s);
  size_t i = 0;
  auto skip = [&] {
    while (i < s.size() && U(s[i]) >= 0x01 && U(s[i]) <= ' ') ++i;
  };
  skip();
  bool negative = false;
  if (i < s.size() && s[i] == '+') ++i;
  if (i < s.size() && s[i] == '-') {
    negative = true;
    ++i;
  }
  skip();
  int64_t v = 0;
  while (i < s.size() && IsDigit(s[i])) {
    v = v * 10 + (s[i] - '0');
    // The bound is tested per digit, so v cannot overflow 64 bits. 2147483648 passes here because
    // -2147483648 is valid; without the minus it is refused below.
    if (v > 2147483648LL) Refuse("number beyond the 32-bit range: " + std::string(s));
    ++i;
  }
  if (negative) v = -v;
  if (v > 2147483647LL) Refuse("number beyond the 32-bit range: " + std::string(s));
  val = static_cast<int32_t>(v);
}

std::string IntToString(int64_t val) { return std::to_string(val); }

std::string RealToString(double x) {
  if (x == 0.0) return "0";
  // Enough decimals for 15 significant digits, then trailing zeros dropped.
  const double mag = std::fabs(x);
  const int intdigits = mag >= 1.0 ? static_cast<int>(std::floor(std::log10(mag))) + 1 : 0;
  int decimals = 15 - intdigits;
  // For 0.05 the floor of log10 is -2, giving 15 + 2 - 1 = 16 decimals.
  if (mag < 1.0) decimals = 15 - static_cast<int>(std::floor(std::log10(mag))) - 1;
  if (decimals < 0) decimals = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  std::string r(buf);
  // Only zeros after a point may go: 1e15 prints without one and must keep its zeros.
  if (r.find('.') != std::string::npos) {
    while (!r.empty() && r.back() == '0') r.pop_back();
    if (!r.empty() && r.back() == '.') r.pop_back();
  }
  if (r == "-0") r = "0";
  return r;
}

}  // namespace fermino
