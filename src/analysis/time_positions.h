// Time positions of the notes and measure lengths.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Gives every note record its span (from, to: divisions counted from 1 at
// the start of its measure) and its voice slot's running time after it;
// keeps each measure's voice times and its filled length (the latest end of
// its notes in the longest part, in the divisions of the bottom staff's
// part, where it falls on one of them; kept when the measure's latest note
// lies on the bottom staff), and then infers each measure's meter from that
// length. A time-only record gets its span but no voice time. A
// note in a measure beyond the store is refused.
void progress(Run& run, FIFO q);

}  // namespace fermino
