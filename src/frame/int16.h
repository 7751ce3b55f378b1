// 16-bit arithmetic as the score's quantities need it.
//
// Durations, time positions, divisions, meter values, keys and octaves are
// 16-bit signed and wrap around; integer division rounds toward negative
// infinity. These helpers make both explicit.
#pragma once

#include <cstdint>

namespace fermino {

// The low 16 bits of v read as a signed number (32768 gives -32768).
constexpr int16_t Wrap16(int64_t v) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(v) & 0xFFFFu));
}

// Division rounding toward negative infinity (b != 0).
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Remainder with the sign of the divisor, matching FloorDiv.
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// The 16-bit forms: operands and result in 16 bits.
constexpr int16_t Add16(int16_t a, int16_t b) { return Wrap16(int32_t{a} + b); }
constexpr int16_t Sub16(int16_t a, int16_t b) { return Wrap16(int32_t{a} - b); }
constexpr int16_t Mul16(int16_t a, int16_t b) { return Wrap16(int32_t{a} * b); }
constexpr int16_t Div16(int16_t a, int16_t b) { return Wrap16(FloorDiv(a, b)); }
constexpr int16_t Mod16(int16_t a, int16_t b) { return Wrap16(FloorMod(a, b)); }

}  // namespace fermino
