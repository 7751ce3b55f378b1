#include "analysis/note_records.h"

namespace fermino {

void NotesProp(Run& /*run*/, int32_t /*part*/, int32_t /*staff*/, int32_t /*voice*/, int32_t /*measure*/, int32_t& /*note*/, Tag& /*n*/) {}

}  // namespace fermino
