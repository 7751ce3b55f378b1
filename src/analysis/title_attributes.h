// Title data and the first attributes of each part.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Collects the title data and part ids and instrument names of the part
// list into pmxcontrol, then hands each part's first attributes block to
// AttributesProp and computes the part's nominal measure length. A part
// without attributes, or whose first block gives no usable divisions or
// beat type or a measure longer than 32767 divisions, is refused.
void ControlProp(Run& run);

// With n on an <attributes> record: marks it done and files the block's
// divisions, key, time, staves, clefs and transposition under the part of
// its records; leaves n on the block's end record (or the last record).
// Does nothing for any other record.
void AttributesProp(Run& run, Tag& n);

// A <fifths> record n of part in measure: the part's key, and its key in
// that measure, which is then marked as given there. A key beyond seven
// sharps or flats, or a measure beyond the store, is refused.
void ReadKey(Run& run, Tag n, int32_t part, int32_t measure);

// The beats of a time signature: the number the text starts with, or, for
// a composite meter such as "3+2", the sum of its "+"-separated pieces, cut
// to 16 bits.
int16_t Beats(std::string_view text);

// With n on a <time> record: beats and beattype := the meter of its
// beats/beat-type pairs, each further pair added over the least common
// multiple of the beat types (1/8 + 2/4 gives 5/8); the pairs inside
// <interchangeable> are passed over. A lone <beats> sets beats alone.
// Leaves n on the time's end record, or, when it has none, on its last
// record before one that a time does not hold (or on the list's last).
void ReadTime(Tag& n, int16_t& beats, int16_t& beattype);

// With n on a <clef> record: staff := its number attribute (1 when absent
// or empty); sign := first character of <sign>, line := <line>, each left
// as it was when absent. Leaves n on the clef's end record (or the last
// record). A clef number outside 0..3 is refused.
void ReadClef(Tag& n, char& sign, int32_t& line, int32_t& staff);

}  // namespace fermino
