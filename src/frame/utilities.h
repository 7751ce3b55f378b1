// Small utilities many passes share.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "frame/text.h"

namespace fermino {

// Sets every character of the text, its whole capacity, to 0X.
template <int N>
void loesch(Text<N>& s) {
  s.Clear();
}

template <size_t N>
void loeschint(int32_t (&a)[N]) {
  for (auto& v : a) v = 0;
}

constexpr int32_t Max(int32_t i, int32_t j) { return i >= j ? i : j; }
constexpr int32_t Min(int32_t i, int32_t j) { return i <= j ? i : j; }

// sout := the first run of decimal digits of sin (cut to its capacity).
template <int N>
void ExtractDigits(std::string_view sin, Text<N>& sout) {
  sin = UpToZero(sin);
  size_t i = 0;
  while (i < sin.size() && !IsDigit(sin[i])) ++i;
  size_t j = i;
  while (j < sin.size() && IsDigit(sin[j])) ++j;
  sout = sin.substr(i, j - i);
}

// The number at the start of s, cut to its low 16 bits.
int16_t ExtractInt(std::string_view s);

// Lists the members 1..31 of s ascending into elemmap (at most 5) and sets
// count; prints a trace when voutput is on. A sixth member is refused, or,
// for a listing only (refuse false), counted but not stored.
void Outset(Run& run, SmallSet s, int32_t& count, int32_t (&elemmap)[5], bool refuse = true);

}  // namespace fermino
