// The reading loop: the whole input into the tag list.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/files.h"
#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Reads the input at rider R into run.q, with the header items and the counts.
void AnalyzeXML2(Run& run, Rider& R);

}  // namespace fermino
