// Title data and the first attributes of each part.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Collects title data, part ids, instrument names and first attributes.
void ControlProp(Run& run);

}  // namespace fermino
