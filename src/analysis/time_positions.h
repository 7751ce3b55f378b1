// Time positions of the notes and measure lengths.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Computes from, to and time of every note and each measure's length and meter.
void progress(Run& run, FIFO q);

}  // namespace fermino
