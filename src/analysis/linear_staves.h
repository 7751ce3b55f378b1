// Linear staves and voice slots.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Numbers the linear staves (psmap).
void AllStaves(Run& run, const int32_t (&staves)[30]);

// The voice census: voicemeasure and voiceps.
void Voicing(Run& run, FIFO q);

}  // namespace fermino
