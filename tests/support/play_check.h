// Test support: does an expected PMX file play the notes of its MusicXML
// source? The play checker (playcheck.py, beside the PMX tools) has pmxab
// play the PMX file and compares its notes with the source's.
#pragma once

#include <string>

namespace fermino::testing {

// The checker's verdict line for source and pmx ("PLAY OK notes=N", "PLAY
// DIFF ...", "PLAY SKIP ..."), or the empty text with `missing` saying why
// the check cannot run here (no python3, no checker, no pmxab built).
std::string PlayVerdict(const std::string& source, const std::string& pmx, std::string& missing);

// The expected file pmx plays its source: its verdict is "PLAY OK", or the
// first line of a file pmx + ".playdiff" beside it, which notes why it
// plays other music. Skipped, with a message, where the checker is missing.
void ExpectPlaysItsSource(const std::string& source, const std::string& pmx);

}  // namespace fermino::testing
