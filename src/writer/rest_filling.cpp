#include "writer/rest_filling.h"

namespace fermino {

void FillRests(Run& /*run*/, int32_t /*notefrom*/, int32_t /*noteto*/, int32_t /*measure*/, int32_t /*ps*/,
               int32_t /*slot*/) {}

}  // namespace fermino
