#include "writer/note_token.h"

namespace fermino {

void WriteNote2PMX(Run& /*run*/, Rider& /*r*/, const NoteDesc& /*nd*/, int32_t /*ps*/, int32_t /*slot*/,
                   int32_t /*firstslot*/, int32_t /*measure*/, int32_t /*note*/, Text<128>& /*before*/,
                   Text<128>& /*after*/, bool& /*tuplet*/) {}

}  // namespace fermino
