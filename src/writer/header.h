// The PMX header.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/files.h"
#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Writes the PMX header at rider r.
void ControlData(Run& run, Rider& r);

}  // namespace fermino
