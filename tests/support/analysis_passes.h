// Test support for the analysis passes: a score read into a run and taken
// through the passes in the driver's order, up to a chosen pass.
#pragma once

#include <string>

#include "analysis/enrichment.h"
#include "analysis/linear_staves.h"
#include "analysis/time_positions.h"
#include "analysis/title_attributes.h"
#include "analysis/upbeat.h"
#include "frame/errors.h"
#include "frame/utilities.h"
#include "support/harness.h"
#include "support/tag_fixtures.h"

namespace fermino::testing {

// The voice map of every linear staff and measure, as the driver builds it
// right after the census.
inline void BuildVoiceMap(Run& run) {
  for (int32_t ps = 0; ps < run.nostaves; ++ps) {
    for (int32_t m = 1; m <= run.maxmeasure; ++m) {
      Outset(run, run.voicemeasure[ps][m], run.nvoices[ps][m], run.voicemap[ps][m]);
    }
  }
}

// The passes, in the driver's order.
enum class Upto { kStaves, kTitle, kEnrich, kVoices, kPickup, kTime };

inline void RunPasses(Run& run, Upto upto) {
  AllStaves(run, run.staves);
  if (upto == Upto::kStaves) return;
  ControlProp(run);
  if (upto == Upto::kTitle) return;
  Enrich(run, run.q);
  if (upto == Upto::kEnrich) return;
  Voicing(run, run.q);
  BuildVoiceMap(run);
  if (upto == Upto::kVoices) return;
  Pickup(run, run.q, run.attributes[1].pickup);
  if (upto == Upto::kPickup) return;
  // What the header settles before the time pass: the staff count of the
  // first attributes and the staff map built from it.
  run.nostaves = 0;
  for (int32_t p = 1; p <= run.maxpart; ++p) run.nostaves += run.attributes[p].staves;
  AllStaves(run, run.staves);
  progress(run, run.q);
}

// The text of a fixture under tests/fixtures/analysis.
inline std::string AnalysisFixture(const std::string& name) {
  return ReadFile(Fixture("analysis/" + name));
}

// A score read and analysed up to a pass; the console holds every line.
struct AnalysedScore : MusicXMLRun {
  AnalysedScore(const std::string& xml, Upto upto) : MusicXMLRun(xml) { RunPasses(*run, upto); }
  std::string console_text() const { return console.text(); }
};

// The message of the refusal that analysing xml up to a pass ends with, or
// "" when it is not refused.
inline std::string Refusal(const std::string& xml, Upto upto) {
  try {
    AnalysedScore s(xml, upto);
  } catch (const CapacityError& e) {
    return e.what();
  }
  return "";
}

}  // namespace fermino::testing
