// The output primitives of the PMX writer: numbers with a leading blank,
// texts up to their first zero character, and the CR LF line end.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/files.h"

namespace fermino {

// One blank, then the decimal text of x: 4 gives " 4", -2 gives " -2".
void WriteInt(Rider& r, int16_t x);

// The same for a 32-bit number; every digit is written, however many.
void WriteLInt(Rider& r, int32_t x);

// The characters of s up to its first zero character, in one write; nothing
// else (no blank, no line end).
void WriteString(Rider& r, std::string_view s);

// The line end of every line the writer produces: CR LF.
void WriteCRLF(Rider& r);

}  // namespace fermino
