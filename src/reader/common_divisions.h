// One divisions value per part: a part whose divisions change is brought to
// the least common multiple of its values.
#pragma once

#include "frame/run.h"

namespace fermino {

// For every part with more than one divisions value above 0: every
// "<divisions>" record of the part reads their least common multiple L, and
// every "<duration>" record (of notes, backups and forwards) is multiplied
// by L over the divisions in force there (the part's latest value before
// it; its first value before that). A part with one value is left as it is.
// Refused: an L above 8191, and a duration that no longer fits 16 bits.
void CommonDivisions(Run& run);

}  // namespace fermino
