#include "analysis/direction_records.h"

#include <string>

#include "analysis/linear_staves.h"
#include "frame/errors.h"
#include "frame/int16.h"
#include "frame/tag_vocabulary.h"
#include "frame/utilities.h"
#include "reader/tag_queries.h"
#include "vocabulary/dynamics.h"

namespace fermino {

namespace {

// The working texts of one direction: what a later entry of the same
// direction takes over when its own attribute is missing.
struct DirectionMemory {
  Text<32> placement;  // the direction's "placement" attribute
  Text<32> type;       // the latest pedal or wedge type
  Text<6> defaultxs;   // the first 5 characters of the latest default-x
};

// Moves the cursor to the next record, but never past the last record of
// the list nor past the direction's own end record.
void Step(Tag& n, std::string_view endtag) {
  if (n->next != nullptr && n->tag != endtag) n = n->next;
}

// The metronome text: the beat unit ("\metron{\qu}" for a quarter) and the
// per-minute value in braces. Leaves the cursor on "</metronome>".
void Metronome(Run& run, Tag& n, std::string_view endtag, DirectionDesc& entry) {
  while (n->next != nullptr && n->tag != "</metronome>" && n->tag != endtag) {
    if (n->tag == "<beat-unit>") {
      if (n->between == "quarter") {
        entry.words = "\\metron{\\qu}";
      } else {
        entry.words = n->between.view();
      }
    } else if (n->tag == "<per-minute>") {
      AppendCh(entry.words, '{');
      Append(entry.words, n->between);
      AppendCh(entry.words, '}');
      run.con.Ln();
      run.con.String("metronome : ");
      run.con.String(entry.words);
    }
    n = n->next;
  }
}

// Fills entry from the child record n of its "<direction-type>"; the cursor
// ends on the last record the child used.
void ReadChild(Run& run, Tag& n, std::string_view endtag, DirectionMemory& mem,
               DirectionDesc& entry) {
  if (n->tag == "<dynamics>") {
    FindAtt(n, "default-x", mem.defaultxs);
    int32_t x = 0;
    StrToInt(mem.defaultxs, x);
    entry.defaultx = Wrap16(x);
    Step(n, endtag);
    entry.dynamics = n->tag.view();
    entry.dirtype = 'd';
    entry.placement = 'l';
  } else if (n->tag == wordstag) {
    entry.dirtype = 'w';
    if (mem.placement == "above" || mem.placement.empty()) {
      entry.placement = 'h';
    } else if (mem.placement == "below") {
      entry.placement = 'l';
    }
    entry.words = n->between.view();
  } else if (n->tag == "<pedal>") {
    entry.dirtype = 'p';
    FindAtt(n, "type", mem.type);
    entry.pedaltype = mem.type;
  } else if (n->tag == "<wedge>") {
    entry.dirtype = 'h';
    FindAtt(n, "type", mem.type);
    entry.wedgetype = mem.type;
    entry.placement = 'l';
  } else if (n->tag == "<metronome>") {
    entry.placement = 'h';
    entry.dirtype = 'w';
    Metronome(run, n, endtag, entry);
  } else if (n->tag == "<segno>") {
    entry.dirtype = 's';
  } else if (n->tag == "<coda>") {
    entry.dirtype = 'c';
  } else {
    run.con.Ln();
    run.con.String("<direction-type> ");
    run.con.String(n->tag);
    run.con.String(" not implemented. ");
  }
}

}  // namespace

void DirectionProp(Run& run, Tag& n, int32_t voice01) {
  if (n == nullptr || n->tag != directiontag) return;
  const Text<32> endtagText = n->endtag().view();
  const std::string_view endtag = endtagText;
  run.part = n->part;
  run.measure = n->measure;
  run.staff = n->staff;
  run.voice = n->voice;
  run.ps = linstaff(run, run.nostaves, run.part, run.staff);
  const int32_t dirnum = n->dirnum;
  if (dirnum < 0 || dirnum >= kDirections) {
    Refuse("direction number " + std::to_string(dirnum) + " (limit " +
           std::to_string(kDirections - 1) + " directions)");
  }

  DirectionDesc& row = run.directions.ref(dirnum, 0);
  row.part = n->part;
  row.staff = n->staff;
  row.measure = n->measure;
  row.note = n->note;
  row.lastnote = n->lastnote;
  row.voice01 = voice01;
  run.maxdirtype[dirnum] = 0;

  DirectionMemory mem;
  FindAtt(n, "placement", mem.placement);
  int32_t k = 0;
  while (n->next != nullptr && n->tag != endtag) {
    if (n->tag == "<direction-type>") {
      if (k == kDirectionTypes) {
        run.con.Ln();
        run.con.String("DirectionProp : more than 4 direction types in direction ");
        run.con.Int(dirnum, 5);
        run.con.String(", passed over.");
      } else {
        ++k;
        n = n->next;
        // A direction number met again (a direction without its end line)
        // starts its entries afresh.
        DirectionDesc& entry = run.directions.ref(dirnum, k);
        entry = DirectionDesc{};
        entry.lastnote = row.lastnote;
        ReadChild(run, n, endtag, mem, entry);
        run.maxdirtype[dirnum] = Max(k, run.maxdirtype[dirnum]);
        Text<128> res;
        pmxDirections(run, dirnum, k, res);
        entry.pmxtext = res;
      }
    }
    Step(n, endtag);
  }
}

void OutDir(Run& run, int32_t i, int32_t j) {
  Console& con = run.con;
  const DirectionDesc& row = run.directions.at(i, 0);
  const DirectionDesc& entry = run.directions.at(i, j);
  // Each field after the first five numbers stands behind a bar.
  auto number = [&](int32_t v) {
    con.String("|");
    con.Int(v, 5);
  };
  auto text = [&](std::string_view s) {
    con.String("|");
    con.String(s);
  };
  con.Ln();
  con.String(" OutDir : ");
  for (int32_t v : {i, j, row.part, row.staff, row.measure}) con.Int(v, 5);
  number(row.lastnote);
  number(row.voice01);
  number(row.note);
  for (char letter : {entry.dirtype, entry.placement}) {
    con.String("|");
    con.Char(letter);
  }
  for (std::string_view s : {entry.wedgetype.view(), entry.dynamics.view(), entry.pedaltype.view(),
                             entry.words.view(), entry.pmxtext.view()}) {
    text(s);
  }
  number(entry.defaultx);
}

}  // namespace fermino
