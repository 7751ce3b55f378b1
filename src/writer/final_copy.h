// The final copy of the intermediate file into the output file.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/files.h"
#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Copies the intermediate text into the output file.
void Copywo(Run& run, File& from, File& to);

}  // namespace fermino
