#include "reader/tag_listings.h"

namespace fermino {

void OutTag(Run& /*run*/, Tag n, bool ln) {}

void SortTags(Run& /*run*/) {}

}  // namespace fermino
