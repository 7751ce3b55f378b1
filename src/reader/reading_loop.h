// The reading loop: the whole input into the tag list.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/files.h"
#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Reads the input from rider `input` to its end into run.q, with the header
// items and the counts; the rider is left at the end.
void AnalyzeXML2(Run& run, Rider& input);

}  // namespace fermino
