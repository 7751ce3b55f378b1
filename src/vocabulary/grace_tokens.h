// The grace token written in place of the first note of a grace run:
// "G" count "m" flag digit ["s"] ["x"] [stem side] step octave [accidental
// letters] " ".
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "frame/text.h"
#include "reader/tag_list.h"

namespace fermino {

// res := the grace token of the run whose first note is the "<note>" record
// n, with maxgrace notes (chord members not counted). Walking the note's
// records up to "</note>" also sets the step, octave and accidental of its
// note record [ps][voice][measure][note].
void grace(Run& run, Tag n, int32_t ps, int32_t voice, int32_t measure, int32_t note,
           int32_t maxgrace, Text<32>& res);

}  // namespace fermino
