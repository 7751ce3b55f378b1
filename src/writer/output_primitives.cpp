/*
 * Turns numbers and texts into bytes at the rider, with both integer widths sharing one routine.
 */
#include "writer/output_primitives.h"

#include <string>

#include "frame/text.h"

namespace fermino {

namespace {

void WriteNumber(Rider& r, int32_t x) {
  Write(r, ' ');
  const std::string digits = IntToString(x);
  WriteBytes(r, digits, static_cast<int32_t>(digits.size()));
}

}  // namespace

void WriteInt(Rider& r, int16_t x) { WriteNumber(r, x); }

void WriteLInt(Rider& r, int32_t x) { WriteNumber(r, x); }

void WriteString(Rider& r, std::string_view s) {
  // The length is taken after the cut, so an empty text asks for zero bytes.
  s = UpToZero(s);
  WriteBytes(r, s, static_cast<int32_t>(s.size()));
}

void WriteCRLF(Rider& r) {
  Write(r, '\r');
  Write(r, '\n');
}

}  // namespace fermino
