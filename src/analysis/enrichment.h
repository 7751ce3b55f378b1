// Tag enrichment: voice, staff, duration, chord, grace and arpeggio marks.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Annotates the tag records; ends with the slot marks.
void Enrich(Run& run, FIFO q);

}  // namespace fermino
