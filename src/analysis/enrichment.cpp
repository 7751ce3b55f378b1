#include "analysis/enrichment.h"

namespace fermino {

void Enrich(Run& /*run*/, FIFO q) {}

}  // namespace fermino
