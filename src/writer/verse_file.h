// The lyrics verse file.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Writes "songtext.txt" into the output file's directory.
void writetext(Run& run);

}  // namespace fermino
