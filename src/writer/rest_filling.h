// Invisible rests that complete the incomplete voices of a measure.
#pragma once

#include <cstdint>

#include "frame/run.h"

namespace fermino {

// Fills the gaps of slot on linear staff ps in measure (notes notefrom ..
// noteto) with invisible-rest chains in the notes' restbefore/restafter.
void FillRests(Run& run, int32_t notefrom, int32_t noteto, int32_t measure, int32_t ps, int32_t slot);

}  // namespace fermino
