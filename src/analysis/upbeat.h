// The upbeat of the score.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// duration := the upbeat in divisions (0 = none).
void Pickup(Run& run, FIFO q, int32_t& duration);

}  // namespace fermino
