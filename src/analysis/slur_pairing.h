// Slurs between voice lines.
//
// PMX ends a slur only on the staff and voice line it started on. Every
// slur start is paired, in record order, with the next slur stop of its
// part and number; a pair whose ends lie on different lines, or with one
// end on a note that is not written, is not written at all.
#pragma once

#include "frame/run.h"

namespace fermino {

// After the voice merges, before the score pass: unlinks the "<slur>"
// records of every such pair and, when there were any, prints their number
// on one console line. The line of an end is its note's linear staff and
// the voice slot that writes it (with option X the staff alone).
void PairSlurs(Run& run);

}  // namespace fermino
