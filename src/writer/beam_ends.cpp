#include "writer/beam_ends.h"

#include <string_view>

namespace fermino {

namespace {

// The record stops the tuplet open on its line.
bool EndsTuplet(const NoteDesc& nd, const VoiceLine& line) {
  return line.tuplet.open && nd.actual != 0 && nd.tuplettype == "stop";
}

// Closes the beam open on the slot with " ]", if one is.
void Close(Run& run, Token& token, int32_t ps, int32_t slot) {
  if (!run.beamopen[ps][slot]) return;
  Append(token, " ]");
  run.beamopen[ps][slot] = false;
}

// On the tuplet's last record: the end held inside the tuplet.
void HeldEnd(Run& run, Token& token, const NoteDesc& nd, int32_t ps, int32_t slot, VoiceLine& line) {
  if (!EndsTuplet(nd, line) || !line.tuplet.heldBeamEnd) return;
  Close(run, token, ps, slot);
  line.tuplet.heldBeamEnd = false;
}

}  // namespace

void NoteBeamEnds(Run& run, Token& token, const NoteDesc& nd, int32_t ps, int32_t slot, int32_t note, VoiceLine& line) {
  const bool graced = nd.grace != 0;
  const bool inTuplet = nd.actual != 0;
  bool& open = run.beamopen[ps][slot];
  if (nd.pmxbeam[1] == ']' && !graced && std::string_view(nd.tremolotype) != "stop" && open) {
    if (!inTuplet || nd.tuplettype == "stop") {
      Append(token, nd.pmxbeam);
      open = false;
    } else {
      line.tuplet.heldBeamEnd = true;
    }
  }
  if (!graced) HeldEnd(run, token, nd, ps, slot, line);
  if (!inTuplet && nd.closebeam[1] == ']' && !graced && open) {
    Append(token, nd.closebeam);
    open = false;
  }
  if (note == line.lastpitched) Close(run, token, ps, slot);
}

void RestBeamEnd(Run& run, Token& token, const NoteDesc& nd, int32_t ps, int32_t slot, VoiceLine& line) {
  HeldEnd(run, token, nd, ps, slot, line);
}

}  // namespace fermino
