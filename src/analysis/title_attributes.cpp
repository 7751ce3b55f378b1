#include "analysis/title_attributes.h"

namespace fermino {

void ControlProp(Run& /*run*/) {}

}  // namespace fermino
