#include "reader/tag_edits.h"

namespace fermino {

void DelTag(Run& /*run*/) {}

void DeleteTag(Run& /*run*/, Tag deltag) {}

void DeleteTS(Run& /*run*/, std::string_view tag) {}

}  // namespace fermino
