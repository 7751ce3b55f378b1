// Test support: a MusicXML score read into a run and taken through the
// driver's passes up to the score pass, so the score pass (or a handler of
// it) can be run on real input. The header goes into an intermediate file
// in a scratch folder that is never registered, so nothing is left behind.
#pragma once

#include <memory>
#include <string>

#include "analysis/time_positions.h"
#include "frame/errors.h"
#include "frame/files.h"
#include "reader/tag_edits.h"
#include "support/analysis_passes.h"
#include "support/harness.h"
#include "support/tag_fixtures.h"
#include "writer/header.h"

namespace fermino::testing {

// The run as the driver leaves it right before EnumerateTags: tag-list
// edits, staves, title data, enrichment, the voice census and map, the
// upbeat, the header (with the first clef of every staff) and the time
// positions. options are option bits to set before the passes.
struct ScoreBeforeScorePass : MusicXMLRun {
  explicit ScoreBeforeScorePass(const std::string& xml, SmallSet options = 0) : MusicXMLRun(xml) {
    Run& r = *run;
    r.outputset = options;
    CommonDivisions(r);
    PairTremolos(r);
    DelTag(r);
    if (r.Option(kOptionS)) DeleteTS(r, "<slur>");
    if (r.Option(kOptionT)) DeleteTS(r, "<tied>");
    if (r.q.first == nullptr) Refuse("no MusicXML content");
    RunPasses(r, Upto::kPickup);
    prep = New(dir.File("score.pmxprep"));
    Rider rprep;
    Set(rprep, prep.get(), 0);
    ControlData(r, rprep);
    progress(r, r.q);
  }

  ScratchDir dir;
  std::unique_ptr<File> prep;  // the intermediate file with the header
};

}  // namespace fermino::testing
