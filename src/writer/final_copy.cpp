#include "writer/final_copy.h"

namespace fermino {

// For now the intermediate text is copied unchanged.
void Copywo(Run& /*run*/, File& from, File& to) {
  Rider r;
  Set(r, &to, 0);
  WriteBytes(r, from.bytes(), static_cast<int32_t>(from.bytes().size()));
}

}  // namespace fermino
