// Edits of the tag list before the analysis.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Unlinks every invisible note.
void DelTag(Run& run);

// Unlinks the record deltag.
void DeleteTag(Run& run, Tag deltag);

// Unlinks every record whose tag text is tag and reports the count.
void DeleteTS(Run& run, std::string_view tag);

}  // namespace fermino
