#include "analysis/linear_staves.h"

namespace fermino {

void AllStaves(Run& /*run*/, const int32_t (&staves)[30]) {}

void Voicing(Run& /*run*/, FIFO q) {}

}  // namespace fermino
