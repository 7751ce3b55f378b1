// The beam ends of a token. PMX takes no "[" or "]" inside an xtuplet, and a
// block must not end with a beam open, so an end that falls inside a tuplet
// waits for the tuplet's last record and a beam still open at a voice line's
// last pitched note is closed there.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/records.h"
#include "frame/run.h"
#include "writer/voice_line.h"

namespace fermino {

// The beam ends of the pitched note nd (number `note` on linear staff ps,
// slot `slot`), where its own beam end stands:
// - its beam end closes the beam open on the slot; on a tuplet member other
//   than the tuplet's last it is held, and the last record writes " ]";
// - an end note that opens a cross-staff piece outside a tuplet closes it;
// - the line's last pitched note closes a beam still open with " ]", unless
//   it is a tuplet member before the tuplet's last.
void NoteBeamEnds(Run& run, Token& token, const NoteDesc& nd, int32_t ps, int32_t slot, int32_t note, VoiceLine& line);

// The beam end of the rest nd (number `note`): on the tuplet's last record,
// " ]" closing the beam whose end was held inside the tuplet, or, after the
// line's last pitched note, the beam still open; else empty.
std::string_view RestBeamEnd(Run& run, const NoteDesc& nd, int32_t ps, int32_t slot, int32_t note, VoiceLine& line);

}  // namespace fermino
