#include "writer/body.h"

namespace fermino {

void WritePMX(Run& /*run*/, Rider& r) {}

}  // namespace fermino
