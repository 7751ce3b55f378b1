#include "writer/verse_file.h"

namespace fermino {

void writetext(Run& /*run*/) {}

}  // namespace fermino
