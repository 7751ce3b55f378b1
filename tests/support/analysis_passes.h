// Test support for the analysis passes: a score read into a run and taken
// through the passes in the driver's order, up to a chosen pass.
#pragma once

#include <initializer_list>
#include <string>

#include "analysis/enrichment.h"
#include "analysis/linear_staves.h"
#include "analysis/time_positions.h"
#include "analysis/title_attributes.h"
#include "analysis/upbeat.h"
#include "frame/errors.h"
#include "frame/utilities.h"
#include "reader/common_divisions.h"
#include "reader/tag_edits.h"
#include "reader/tremolo_pairs.h"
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

// The lines of a measure's content written as short items: notes
// "d/v/s" (duration, voice, staff; the staff may be left out) with "c" in
// front for a chord member, "h" for an invisible note or "g" for a grace
// note (no duration, "g/v"); backups "b:d"; forwards without a voice "f:d".
// Every note is a C4; the lines end with a line feed.
inline std::string MeasureItems(std::initializer_list<std::string> items) {
  std::string body;
  for (const std::string& item : items) {
    if (item.starts_with("b:") || item.starts_with("f:")) {
      const std::string element = item[0] == 'b' ? "backup" : "forward";
      body += "      <" + element + ">\n        <duration>" + item.substr(2) + "</duration>\n      </" +
              element + ">\n";
      continue;
    }
    const char mark = item[0] == 'c' || item[0] == 'h' || item[0] == 'g' ? item[0] : 0;
    const std::string fields = mark != 0 ? item.substr(1) : item;
    const size_t a = fields.find('/'), b = fields.find('/', a + 1);
    body += mark == 'h' ? "      <note print-object=\"no\">\n" : "      <note>\n";
    if (mark == 'c') body += "        <chord/>\n";
    if (mark == 'g') body += "        <grace/>\n";
    body += "        <pitch>\n          <step>C</step>\n          <octave>4</octave>\n        </pitch>\n";
    if (mark != 'g') body += "        <duration>" + fields.substr(0, a) + "</duration>\n";
    body += "        <voice>" + fields.substr(a + 1, b == std::string::npos ? b : b - a - 1) + "</voice>\n";
    if (b != std::string::npos) body += "        <staff>" + fields.substr(b + 1) + "</staff>\n";
    body += "      </note>\n";
  }
  return body;
}

// The text of a fixture under tests/fixtures/analysis.
inline std::string AnalysisFixture(const std::string& name) {
  return ReadFile(Fixture("analysis/" + name));
}

// A score read, its divisions made one per part, its tremolo pairs matched
// and its invisible notes edited out as the driver does, and analysed up to
// a pass; the console holds every line.
struct AnalysedScore : MusicXMLRun {
  AnalysedScore(const std::string& xml, Upto upto) : MusicXMLRun(xml) {
    CommonDivisions(*run);
    PairTremolos(*run);
    DelTag(*run);
    RunPasses(*run, upto);
  }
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
