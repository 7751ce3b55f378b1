#include "reader/reading_loop.h"

namespace fermino {

void AnalyzeXML2(Run& /*run*/, Rider& R) {}

}  // namespace fermino
