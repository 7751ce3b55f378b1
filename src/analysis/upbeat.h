// The upbeat of the score.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// duration := the upbeat in divisions, 0 when the first measure of part 1
// is complete: the largest sum of durations of one staff and voice (chord
// members left out, time-only records counted in their voice), or the
// longest run of one voice over both staves (consecutive notes of the voice
// with no backup, no note of another voice and no voiceless time-only
// record between; grace notes left out) when that is longer, unless it
// equals part 1's nominal measure length. A first measure without notes
// gives 0. Writes its console lines.
void Pickup(Run& run, FIFO q, int32_t& duration);

}  // namespace fermino
