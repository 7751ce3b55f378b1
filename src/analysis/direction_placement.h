// Placement of direction texts on notes.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Attaches each direction's text to the note that receives it.
void DistributeDirections(Run& run);

}  // namespace fermino
