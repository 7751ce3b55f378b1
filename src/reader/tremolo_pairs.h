// Two-note tremolos whose partner is left out of the PMX file.
#pragma once

#include "frame/run.h"

namespace fermino {

// Pairs every note with a tremolo start with the next note of its part and
// voice (no voice counts as 1), a pair when that note has a tremolo stop.
// When exactly one note of a pair is left out (invisible or a cue note),
// the other's "<note>" record is marked plaintremolo: it is written as a
// plain note of its own duration. One console line counts those notes,
// when there are any. Runs before the left-out notes are removed.
void PairTremolos(Run& run);

}  // namespace fermino
