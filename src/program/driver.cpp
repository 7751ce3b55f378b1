#include "program/driver.h"

#include "analysis/direction_placement.h"
#include "analysis/enrichment.h"
#include "analysis/linear_staves.h"
#include "analysis/score_pass.h"
#include "analysis/slur_pairing.h"
#include "analysis/time_positions.h"
#include "analysis/title_attributes.h"
#include "analysis/upbeat.h"
#include "analysis/voice_merging.h"
#include "frame/errors.h"
#include "frame/utilities.h"
#include "reader/common_divisions.h"
#include "reader/reading_loop.h"
#include "reader/tag_edits.h"
#include "reader/tag_listings.h"
#include "reader/tremolo_pairs.h"
#include "writer/body.h"
#include "writer/final_copy.h"
#include "writer/header.h"
#include "writer/verse_file.h"

namespace fermino {

namespace {

void Line(Console& con, std::string_view s) {
  con.Ln();
  con.String(s);
}

void Count(Console& con, std::string_view label, int32_t value) {
  Line(con, label);
  con.Int(value, 5);
}

// The optional verse file and tag statistics that end every run that read
// its input. False when the verse file could not be created.
bool Finish(Run& run) {
  const bool versesDone = !run.Option(kOptionL) || writetext(run);
  if (run.Option(kOptionA)) SortTags(run);
  return versesDone;
}

// The voice listings and the voice census of every linear staff and measure.
void VoiceCensus(Run& run) {
  Console& con = run.con;
  if (run.Option(kOptionV)) {
    Line(con, "*************** voices per instrument (part/staff) ");
    Count(con, "nostaves", run.nostaves);
    for (int32_t ps = 0; ps < run.nostaves; ++ps) {
      con.Ln();
      con.Int(ps, 5);
      // A listing of the whole score: more than 5 voices are counted, not refused.
      Outset(run, run.voiceps[ps], run.voicelimmps[ps], run.voicelist[ps], false);
    }
  }
  Line(con, "*************** voices per measure and  instrument (part/staff) ");
  con.Ln();
  for (int32_t ps = 0; ps < run.nostaves; ++ps) {
    for (int32_t m = 1; m <= run.maxmeasure; ++m) {
      if (run.Option(kOptionV)) {
        con.Ln();
        con.Int(ps, 5);
        con.Int(m, 5);
      }
      Outset(run, run.voicemeasure[ps][m], run.nvoices[ps][m], run.voicemap[ps][m]);
    }
  }
}

}  // namespace

int InOut(Run& run, Text<128> infilename, Text<128> outfilename) {
  Console& con = run.con;
  Line(con, "This is FERMINO.EXE Version 14.");
  run.fi = Old(infilename, run.programDir);
  Line(con, infilename);
  if (!run.fi) {
    con.String(" fi is invalid");
    return kExitFileProblem;
  }
  Set(run.ri, run.fi.get(), 0);
  AnalyzeXML2(run, run.ri);
  CommonDivisions(run);
  PairTremolos(run);
  DelTag(run);
  if (run.Option(kOptionS)) DeleteTS(run, "<slur>");
  if (run.Option(kOptionT)) DeleteTS(run, "<tied>");
  Count(con, "maxpart", run.maxpart);
  Count(con, "maxmeasure", run.maxmeasure);
  Count(con, "maxdir", run.maxdir);
  if (run.q.first == nullptr) Refuse("no MusicXML content");

  // The intermediate file: the output name with "prep" appended in full.
  Text<132> outfilenameprep = outfilename;
  Append(outfilenameprep, "prep");
  std::string why;
  run.fprep = New(outfilenameprep, &why);
  Rider rprep;
  Set(rprep, run.fprep.get(), 0);
  if (!run.fprep) {
    Line(con, "Inputfile");
    con.String(infilename);
    con.String(" not available.");
    // The line above names the input; this one names the file at fault.
    Line(con, "cannot create " + outfilenameprep.str() + ": " + why);
    Finish(run);
    return kExitFileProblem;
  }
  con.Ln();
  Count(con, " maximum directionnumber : ", run.maxdir);

  AllStaves(run, run.staves);
  Line(con, "3:Allstaves done!");
  ControlProp(run);
  Line(con, "4:ControlProp done!");
  Enrich(run, run.q);
  Line(con, "5: Enrich done!");
  Voicing(run, run.q);
  Line(con, "6 : Voicing done!");
  VoiceCensus(run);
  Pickup(run, run.q, run.attributes[1].pickup);
  Line(con, "7: Pickup done!");
  ControlData(run, rprep);
  Line(con, " nach ControlData");
  Line(con, "8:ControlData done!");
  progress(run, run.q);
  Line(con, "9: progress done!");
  if (run.Option(kOptionP)) {
    WalkTags(run.q, [&](Tag& n) { OutTag(run, n, true); });
  }
  MergeThirdVoices(run);
  PairSlurs(run);
  EnumerateTags(run);
  Line(con, " 10:  EnumerateTags done!");
  Line(con, "nach enumerate ");
  Line(con, "list all direction-Types");
  DistributeDirections(run);
  LineUpMergedVoices(run);
  WritePMX(run, rprep);
  Line(con, "11: nach WritePMX");

  // The intermediate file is registered, copied into the output file and
  // removed; the output file appears under its name only at the end.
  try {
    Register(*run.fprep);
    run.fo = New(outfilename);
    if (!run.fo) throw Stop(kExitFileProblem, "cannot write " + outfilename.str());
    Copywo(run, *run.fprep, *run.fo);
    Close(*run.fi);
    Close(*run.fprep);
    int16_t res = 0;
    Delete(outfilenameprep, res);
    if (res == 0) Line(con, " intermediate data deleted");
    Register(*run.fo);
    Close(*run.fo);
  } catch (const Stop&) {
    int16_t res = 0;
    if (run.fprep->registered()) Delete(outfilenameprep, res);
    throw;
  }
  Line(con, " PMX registered");
  return Finish(run) ? kExitDone : kExitFileProblem;
}

}  // namespace fermino
