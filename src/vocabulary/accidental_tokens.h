// The accidental text of a note: "s", "f", "ss", "ff", "n", then a "c" for a
// cautionary or parenthesised accidental, then the editorial forms " oes ",
// " oef ", " oen " ('sc oes ').
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// When n is an "<accidental>" record: sets the accidental of the note record
// [ps][voice][measure][note]. Any other record changes nothing.
void Accidentals(Run& run, Tag n, int32_t ps, int32_t voice, int32_t measure, int32_t note);

// The letters that lead an accidental text ("s", "f", "n", "ss", "ff"),
// without its cautionary "c" and editorial mark: all that PMX takes after a
// note inside a grace run.
std::string_view AccidentalLetters(std::string_view accidental);

}  // namespace fermino
