// Measure properties: bar style, repeat and ending fragments.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Takes the bar-style, repeat and ending fragments of record n into measure.
void MeasureProp(Run& run, int32_t measure, Tag n);

}  // namespace fermino
