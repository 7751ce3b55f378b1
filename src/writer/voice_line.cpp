/*
 * Finds a line's last pitched note by scanning backwards and stopping at the first match.
 */
#include "writer/voice_line.h"

#include <algorithm>

namespace fermino {

VoiceLine BeginVoiceLine(const Run& run, int32_t ps, int32_t slot, int32_t measure, int32_t from, int32_t to) {
  VoiceLine line;
  // The clamps keep n within 1..kNotes - 1; an empty range leaves lastpitched 0.
  for (int32_t n = std::min(to, kNotes - 1); n >= std::max(from, 1); --n) {
    const NoteDesc& nd = run.notes.at(ps, slot, measure, n);
    if (IsAlpha(nd.pitchnote) && nd.grace == 0) {
      line.lastpitched = n;
      break;
    }
  }
  return line;
}

}  // namespace fermino
