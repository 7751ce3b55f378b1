#include "analysis/measure_properties.h"

namespace fermino {

void MeasureProp(Run& /*run*/, int32_t /*measure*/, Tag /*n*/) {}

}  // namespace fermino
