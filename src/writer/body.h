// The PMX body.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/files.h"
#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Writes the PMX body at rider r.
void WritePMX(Run& run, Rider& r);

}  // namespace fermino
