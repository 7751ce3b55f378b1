#include "analysis/lyrics.h"

namespace fermino {

void lyric(Run& /*run*/, int32_t /*ps*/, Tag& /*n*/) {}

}  // namespace fermino
