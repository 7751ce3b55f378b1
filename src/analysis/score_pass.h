// The score pass: note, measure and direction records from the tag list.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Walks the tag list and builds the score store.
void EnumerateTags(Run& run);

}  // namespace fermino
