// Gaps of a voice line inside tuplets. A tuplet whose notes stand on two
// staves, or whose notes are partly invisible, leaves gaps on the lines
// that write it. Inside the xtuplet PMX counts notes, not lengths, so such a
// gap is written as blind rests of one unit each; a line whose first note
// of the tuplet is not the tuplet's first starts it with a blind rest that
// carries the tuplet's span and count.
#pragma once

#include <cstdint>

#include "frame/records.h"
#include "frame/run.h"
#include "vocabulary/durations.h"

namespace fermino {

// The tuplet open on a voice line as its gaps are filled: the group of the
// line's latest written note of a written tuplet, until the group's end.
struct FillTuplet {
  const TupletGroup* group = nullptr;
  int16_t end = 0;  // where the group's span ends, from 0
};

// The open tuplet after the line's record nd: its group when that is
// written, else the one before.
FillTuplet AfterRecord(const Run& run, const FillTuplet& open, const NoteDesc& nd);

// chain := the fill of the gap from..to (times from 0) of a line before
// the record next (none for the gap at the measure's end):
// - the part inside the open tuplet: one blind unit " rb" per unit of it;
// - when next belongs to a written tuplet that starts inside the gap (on
//   another line, or with an invisible note), the time from that start to
//   next: the blind start " r<span>bx<count>" and blind units for the rest;
// - the time between, and after the open tuplet's end, as the usual chain
//   when longer than the tolerance.
// blindstart := whether chain ends with a blind start. False, with chain
// and blindstart unchanged, when the gap holds neither units nor a blind
// start, or its part inside a tuplet is no whole number of units: the
// usual chain fills it then.
bool TupletGapFill(Run& run, int16_t divisions, const FillTuplet& open, int16_t from, int16_t to,
                   const NoteDesc* next, RestChain& chain, bool& blindstart);

}  // namespace fermino
