#include "writer/beam_ends.h"

namespace fermino {

namespace {

// The record stops the tuplet open on its line.
bool EndsTuplet(const NoteDesc& nd, const VoiceLine& line) {
  return line.tuplet.open && nd.actual != 0 && nd.tuplettype == "stop";
}

// " ]" closing the beam open on the slot, if one is.
std::string_view Close(Run& run, int32_t ps, int32_t slot) {
  if (!run.beamopen[ps][slot]) return {};
  run.beamopen[ps][slot] = false;
  return " ]";
}

// " ]" closing the beam whose end was held inside the tuplet that nd ends.
std::string_view HeldBeamEnd(Run& run, const NoteDesc& nd, int32_t ps, int32_t slot, VoiceLine& line) {
  if (!EndsTuplet(nd, line) || !line.tuplet.heldBeamEnd) return {};
  line.tuplet.heldBeamEnd = false;
  return Close(run, ps, slot);
}

// A note inside a tuplet, before its last: no "]" may stand there.
bool InsideTuplet(const NoteDesc& nd) { return nd.actual != 0 && nd.tuplettype != "stop"; }

}  // namespace

std::string_view RestBeamEnd(Run& run, const NoteDesc& nd, int32_t ps, int32_t slot, int32_t note, VoiceLine& line) {
  const std::string_view held = HeldBeamEnd(run, nd, ps, slot, line);
  if (!held.empty()) return held;
  // The tuplet's last record after the line's last pitched note closes the
  // beam that note could not close.
  if (nd.actual != 0 && nd.tuplettype == "stop" && note > line.lastpitched) return Close(run, ps, slot);
  return {};
}

void NoteBeamEnds(Run& run, Token& token, const NoteDesc& nd, int32_t ps, int32_t slot, int32_t note, VoiceLine& line) {
  const bool graced = nd.grace != 0;
  const bool inTuplet = nd.actual != 0;
  bool& open = run.beamopen[ps][slot];
  if (nd.pmxbeam[1] == ']' && !graced && nd.tremolotype != "stop" && open) {
    if (!inTuplet || nd.tuplettype == "stop") {
      Append(token, nd.pmxbeam);
      open = false;
    } else {
      line.tuplet.heldBeamEnd = true;
    }
  }
  if (!graced) Append(token, HeldBeamEnd(run, nd, ps, slot, line));
  if (!inTuplet && nd.closebeam[1] == ']' && !graced && open) {
    Append(token, nd.closebeam);
    open = false;
  }
  if (note == line.lastpitched && !InsideTuplet(nd)) Append(token, Close(run, ps, slot));
}

}  // namespace fermino
