// The PMX text of a direction entry: words, metronome, dynamics, hairpins,
// pedal marks, segno and coda.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "frame/text.h"

namespace fermino {

// res := the PMX text of entry dirtypenr (1..4) of direction idir. An entry
// of unknown kind gives "" and a console line.
void pmxDirections(Run& run, int32_t idir, int32_t dirtypenr, Text<128>& res);

// out := the PMX token of a dynamics tag text ("<mf/>") or a wedge type
// ("crescendo", "diminuendo", "stop"); the open hairpin is kept in
// run.lastdyn for the whole run. Anything else leaves out unchanged.
void PMXdyn(Run& run, std::string_view XMLdyn, Text<128>& out);

}  // namespace fermino
