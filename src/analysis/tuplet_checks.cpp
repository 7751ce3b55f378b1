/*
 * Keeps a list of open tuplets in the run and refuses what PMX cannot write inside them.
 * TupletMark alone changes the list; the other functions only look things up in it. A part and
 * voice have at most one entry, because a start reuses the entry it finds, even one left from an
 * earlier measure.
 */
#include "analysis/tuplet_checks.h"

#include "frame/errors.h"

namespace fermino {

namespace {

// The place in run.opentuplets of the tuplet open in part and voice,
// whatever its measure; -1 when there is none.
int32_t Find(const Run& run, int32_t part, int32_t voice) {
  for (size_t i = 0; i < run.opentuplets.size(); ++i) {
    const OpenTuplet& t = run.opentuplets[i];
    if (t.part == part && t.voice == voice) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace

bool TupletOpen(const Run& run, int32_t part, int32_t voice, int32_t measure) {
  const int32_t i = Find(run, part, voice);
  // An entry from another measure stays in the list but does not count as open.
  return i >= 0 && run.opentuplets[i].measure == measure;
}

bool TwoNoteTremolo(std::string_view tremolotype) {
  tremolotype = UpToZero(tremolotype);
  return tremolotype == "start" || tremolotype == "stop";
}

void RefuseTremoloInTuplet(const Run& run, int32_t part, int32_t voice, int32_t measure) {
  if (TupletOpen(run, part, voice, measure)) {
    RefuseInMeasure(measure, part, "a two-note tremolo inside a tuplet; PMX has no tremolo inside a tuplet");
  }
}

void TupletMark(Run& run, int32_t part, int32_t voice, int32_t measure, std::string_view type,
                std::string_view number, bool tremolo) {
  type = UpToZero(type);
  number = UpToZero(number);
  const bool open = TupletOpen(run, part, voice, measure);
  int32_t i = Find(run, part, voice);
  if (type == "start") {
    // A tuplet left open in an earlier measure counts no more.
    if (open && run.opentuplets[i].number != number) {
      RefuseInMeasure(measure, part, "a tuplet inside another tuplet; PMX has no nested tuplets");
    }
    if (i < 0) {
      i = static_cast<int32_t>(run.opentuplets.size());
      run.opentuplets.push_back({part, voice, 0, ""});
    }
    run.opentuplets[i].measure = measure;
    run.opentuplets[i].number = number;
    // Comes after the entry is updated, because the check looks up the tuplet just opened.
    if (tremolo) RefuseTremoloInTuplet(run, part, voice, measure);
  } else if (type == "stop" && open && run.opentuplets[i].number == number) {
    // A stop of another number, or one whose start was in an earlier measure, removes nothing.
    run.opentuplets.erase(run.opentuplets.begin() + i);
  }
}

}  // namespace fermino
