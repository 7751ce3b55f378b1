// The duration part of a note's or rest's PMX token, with the PMX way of
// writing tuplets and two-note tremolos: the first note of the group carries
// the duration of the whole group, the later ones only "D" (two units) or
// "d" (one and a half units) where they differ from the unit.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/text.h"

namespace fermino {

struct Run;

// PMX keeps the notes of a beam, and an xtuplet is beamed as one, in arrays
// of 24: a tuplet of more notes cannot be written.
constexpr int32_t kMaxTupletNotes = 24;

// What the digit of a duration text stands for: the note's own length, the
// span of its tuplet (or of its tremolo pair in a tuplet), or nothing for a
// later note of a tuplet or of such a pair, which carries no digit.
struct Spelled {
  enum Kind : uint8_t { kNothing, kLength, kSpan };
  Kind kind = kNothing;
  int16_t length = 0;  // in divisions
};

// The letter of a tuplet note that is not one unit of its tuplet, from
// played (its tuplet's actual count x its duration) and span (the tuplet's
// length), in exact products: "D" when played is twice the span, "d" when one
// and a half times, each within 4 divisions; 0 for neither.
char SpanLetter(int64_t played, int64_t span);
// The same for a note that is not one unit within 5 divisions; 0 for one
// that is.
char UnitLetter(int64_t played, int64_t span);

// pmxdur := the duration text of one note (overwritten in every case); the
// result says what its digit spells. tuplettype: "start", "stop" or empty;
// tremolotype: "single", "start", "stop" or empty; div: divisions per
// quarter; xmldur: the note's length; actual, normal: its time modification
// (istuplet when actual is not 0); type: its note-type name (replaced by a
// <normal-type>).
Spelled PMXDuration(Run& run, std::string_view tuplettype, std::string_view tremolotype, int16_t div, int16_t xmldur,
                    int16_t actual, int16_t normal, Text<16>& pmxdur, bool istuplet, std::string_view type);

}  // namespace fermino
