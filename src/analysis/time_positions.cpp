#include "analysis/time_positions.h"

namespace fermino {

void progress(Run& /*run*/, FIFO q) {}

}  // namespace fermino
