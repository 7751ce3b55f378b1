#include "analysis/direction_placement.h"

namespace fermino {

void DistributeDirections(Run& /*run*/) {}

}  // namespace fermino
