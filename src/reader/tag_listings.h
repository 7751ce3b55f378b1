// Console listings of the tag list.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Writes one record on the console.
void OutTag(Run& run, Tag n, bool ln);

// Counts the tag texts of the list and writes the sorted counts.
void SortTags(Run& run);

}  // namespace fermino
