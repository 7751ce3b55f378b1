#include "analysis/direction_records.h"

namespace fermino {

void DirectionProp(Run& /*run*/, Tag& /*n*/, int32_t /*voice01*/) {}

void OutDir(Run& /*run*/, int32_t /*i*/, int32_t /*j*/) {}

}  // namespace fermino
