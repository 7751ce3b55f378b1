#include "writer/header.h"

namespace fermino {

void ControlData(Run& /*run*/, Rider& r) {}

}  // namespace fermino
