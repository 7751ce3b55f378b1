// Direction records: one row per "<direction>" with up to four entries.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Fills the direction row of the "<direction>" record n; returns with n on "</direction>".
void DirectionProp(Run& run, Tag& n, int32_t voice01);

// Prints the listing line of direction i, entry j.
void OutDir(Run& run, int32_t i, int32_t j);

}  // namespace fermino
