// How PMX times the notes of a tuplet: the first carries the span and the
// count, each later one is one unit, or two ("D") or one and a half ("d").
// A note that is none of these cannot be written.
#pragma once

#include <cstdint>

#include "frame/records.h"
#include "frame/run.h"
#include "frame/text.h"

namespace fermino {

// Whether nd is timed as a note of a tuplet: time modification, no tremolo,
// no grace note or chord member.
bool TupletTimed(const NoteDesc& nd);

// The number after "x" on the tuplet start nd: its group's count when the
// group is written, else its actual count.
int16_t TupletCount(const Run& run, const NoteDesc& nd);

// dur, the duration text PMXDuration gave the tuplet note or rest nd, as
// its tuplet times it: a later note of a tuplet whose first note is
// invisible gets its letter against that tuplet's span. Refuses a note that
// is not 1, 1.5 or 2 units of its tuplet: measured against its own time
// modification and type, or its group's count and span where the group
// is written otherwise (a first note left out, more notes than the count,
// part of a tuplet).
void TimeTupletNote(const Run& run, const NoteDesc& nd, int16_t divisions, Text<16>& dur, int32_t part,
                    int32_t measure);

}  // namespace fermino
