#include "analysis/upbeat.h"

namespace fermino {

void Pickup(Run& /*run*/, FIFO q, int32_t& duration) {}

}  // namespace fermino
