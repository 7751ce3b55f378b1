#include "analysis/score_pass.h"

namespace fermino {

void EnumerateTags(Run& /*run*/) {}

}  // namespace fermino
