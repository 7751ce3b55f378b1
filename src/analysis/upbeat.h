// The upbeat of the score.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// duration := the upbeat in divisions, 0 when the first measure of part 1
// is complete: the largest sum of durations of one staff and voice (chord
// members left out, time-only records counted in their voice), unless it
// equals part 1's nominal measure length. A first measure without notes
// gives 0. Writes its console lines.
void Pickup(Run& run, FIFO q, int32_t& duration);

}  // namespace fermino
