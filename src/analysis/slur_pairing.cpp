#include "analysis/slur_pairing.h"

#include <cstdint>
#include <deque>
#include <map>
#include <unordered_set>
#include <utility>

#include "analysis/linear_staves.h"
#include "analysis/voice_merging.h"
#include "frame/tag_vocabulary.h"
#include "reader/tag_edits.h"
#include "reader/tag_list.h"
#include "reader/tag_queries.h"

namespace fermino {

namespace {

// The voice line of a slur end: linear staff and slot; ps -1 for a note
// that is not written.
struct Line {
  int32_t ps = -1;
  int32_t slot = 0;
  bool operator==(const Line&) const = default;
};

// The line of the note whose "<note>" record is n.
Line LineOf(const Run& run, Tag n) {
  const int32_t ps = linstaff(run, run.nostaves, n->part, n->staff);
  if (ps < 0) return {};
  const int32_t slot = WrittenSlot(run, ps, n->voice, n->measure);
  if (slot < 0 || HiddenByMerge(run, ps, n->measure, n->note)) return {};
  return {ps, run.Option(kOptionX) ? 0 : slot};
}

// An open slur start: its record and line.
struct Start {
  Tag slur;
  Line line;
};

}  // namespace

void PairSlurs(Run& run) {
  std::map<std::pair<int32_t, int32_t>, std::deque<Start>> open;  // by part and slur number
  std::unordered_set<Tag> dropped;
  int32_t pairs = 0;
  int32_t onGrace = 0;  // of them, pairs whose stop stands on a grace note
  Tag note = nullptr;  // the "<note>" record of the note walked
  WalkTags(run.q, [&](Tag& n) {
    if (n->tag == notetag) note = n;
    if (n->tag != slurtag || note == nullptr) return;
    Text<32> type;
    Text<32> number;
    FindAtt(n, "type", type);
    FindAtt(n, "number", number);
    int32_t value = 0;  // as the slur's letter counts it: no number is 0
    if (!number.empty()) StrToInt(number, value);
    std::deque<Start>& starts = open[{n->part, value}];
    if (type == "start") {
      starts.push_back({n, LineOf(run, note)});
    } else if (type == "stop" && !starts.empty()) {
      const Start start = starts.front();
      starts.pop_front();
      // Inside a grace run PMX takes only pitches: a stop on a grace note
      // cannot be written, and its start would stay open.
      const bool grace = note->grace != 0 && start.line != Line{};
      if (grace || start.line != LineOf(run, note)) {
        dropped.insert(start.slur);
        dropped.insert(n);
        ++(grace ? onGrace : pairs);
      }
    }
  });
  if (dropped.empty()) return;
  DeleteTags(run, dropped);
  if (pairs > 0) {
    run.con.Ln();
    run.con.String(" slurs between lines or into a dropped voice, not written :");
    run.con.Int(pairs, 5);
  }
  if (onGrace > 0) {
    run.con.Ln();
    run.con.String(" slurs ending on a grace note, not written :");
    run.con.Int(onGrace, 5);
  }
}

}  // namespace fermino
