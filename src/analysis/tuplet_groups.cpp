#include "analysis/tuplet_groups.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string_view>

#include "analysis/linear_staves.h"
#include "frame/int16.h"
#include "vocabulary/duration_token.h"
#include "vocabulary/durations.h"

namespace fermino {

namespace {

// A tuplet note as it joins a group.
struct Joining {
  int32_t part = 0;
  int32_t voice = 0;
  int32_t measure = 0;
  int32_t ps = 0;
  int16_t time = 0;  // where it begins, from 0
  int16_t duration = 0;
  int16_t actual = 0;
  int16_t normal = 0;
  int16_t span = 0;  // normal notes of its type
  std::string_view tuplettype;
  const GroupMember* written = nullptr;  // where it stands; none for an invisible note
};

TupletVoice& VoiceOf(Run& run, int32_t part, int32_t voice) {
  for (TupletVoice& v : run.tupletvoices) {
    if (v.part == part && v.voice == voice) return v;
  }
  run.tupletvoices.push_back({part, voice, -1, -1});
  return run.tupletvoices.back();
}

int32_t Open(Run& run, const Joining& j, bool candidate) {
  TupletGroup g;
  g.part = j.part;
  g.voice = j.voice;
  g.measure = j.measure;
  g.start = j.time;
  g.span = j.span;
  g.actual = j.actual;
  g.normal = j.normal;
  g.tolerance = static_cast<int16_t>(std::min<int64_t>(5, FloorDiv(j.span, 4 * int64_t{j.actual})));
  g.candidate = candidate;
  run.tupletgroups.push_back(std::move(g));
  return static_cast<int32_t>(run.tupletgroups.size()) - 1;
}

NoteDesc& Record(Run& run, const TupletGroup& g, const GroupMember& m) {
  return run.notes.ref(m.ps, m.slot, g.measure, m.note);
}

void Add(Run& run, int32_t index, const Joining& j) {
  TupletGroup& g = run.tupletgroups[index];
  if (g.notes == 0) {
    g.length = j.duration;
    g.writtenstart = j.written != nullptr;
  } else if (j.duration != g.length) {
    g.onelength = false;
  }
  g.sum += j.duration;
  ++g.notes;
  if (j.written == nullptr) ++g.hidden;
  g.end = Wrap16(int32_t{j.time} + j.duration);
  if (j.ps >= 0 && j.ps < 32) g.staves |= 1u << j.ps;
  if (j.written != nullptr) {
    g.members.push_back(*j.written);
    Record(run, g, *j.written).group = index + 1;
  }
}

bool SameTime(const TupletGroup& g, const Joining& j) {
  return g.measure == j.measure && g.actual == j.actual && g.normal == j.normal;
}

// A later note joins the group whose span holds its middle.
bool Joins(const TupletGroup& g, const Joining& j) {
  return SameTime(g, j) && j.time >= g.start && 2 * int32_t{j.time} + j.duration < 2 * (int32_t{g.start} + g.span);
}

// A note follows the notes of a candidate that begins where they end.
bool Follows(const TupletGroup& c, const Joining& j) {
  return !c.complete && SameTime(c, j) && std::abs(int32_t{j.time} - c.end) <= c.tolerance &&
         (j.tuplettype.empty() || j.tuplettype == "stop");
}

// A candidate that does not become a tuplet: its notes belong to no group.
void Drop(Run& run, int32_t index) {
  if (index < 0) return;
  TupletGroup& c = run.tupletgroups[index];
  if (c.complete || c.dropped) return;
  c.dropped = true;
  for (const GroupMember& m : c.members) Record(run, c, m).group = 0;
}

// A candidate whose notes fill its span is a tuplet: its first note is the
// start and its last the stop, as the marks would have made them.
void Complete(Run& run, TupletGroup& c, bool lastwritten) {
  c.complete = true;
  if (c.writtenstart) Record(run, c, c.members.front()).tuplettype = "start";
  if (lastwritten) Record(run, c, c.members.back()).tuplettype = "stop";
}

void Join(Run& run, const Joining& j) {
  if (j.actual <= 0) return;
  TupletVoice& v = VoiceOf(run, j.part, j.voice);
  if (j.tuplettype == "start") {
    Drop(run, v.candidate);
    v.candidate = -1;
    v.group = j.span > 0 ? Open(run, j, false) : -1;
    if (v.group >= 0) Add(run, v.group, j);
    return;
  }
  if (v.group >= 0 && Joins(run.tupletgroups[v.group], j)) {
    Add(run, v.group, j);
    return;
  }
  if (v.candidate >= 0 && Follows(run.tupletgroups[v.candidate], j)) {
    const int32_t index = v.candidate;
    Add(run, index, j);
    TupletGroup& c = run.tupletgroups[index];
    if (std::abs(c.sum - c.span) <= c.tolerance && c.notes >= 2) {
      Complete(run, c, j.written != nullptr);
      v.candidate = -1;
    } else if (c.sum > c.span + c.tolerance || j.tuplettype == "stop") {
      Drop(run, index);
      v.candidate = -1;
    }
    return;
  }
  Drop(run, v.candidate);
  v.candidate = -1;
  // A note with a stop ends a run; it cannot begin one.
  if (j.span > 0 && j.tuplettype.empty()) {
    v.candidate = Open(run, j, true);
    Add(run, v.candidate, j);
  }
}

// How the group is written: its count and span, and whether it is written
// at all.
void Decide(TupletGroup& g) {
  g.count = g.actual;
  g.written = g.span;
  const int64_t t = g.tolerance;
  if (g.writtenstart) {
    const int64_t n = g.notes;
    if (g.hidden == 0 && g.onelength && n > g.actual && std::llabs(n * g.length - g.span) <= t * n) {
      g.count = static_cast<int16_t>(n);
      g.used = true;
      return;
    }
    g.used = std::llabs(g.sum - g.span) <= t;
    return;
  }
  g.againstspan = true;
  if (std::llabs(g.sum - g.span) <= t) {
    g.used = true;
    return;
  }
  // The notes fill only m of its units: a tuplet of m over their time (of
  // no more notes than PMX can write).
  const int64_t a = g.actual;
  for (int64_t m = 2; m < a && m <= kMaxTupletNotes; ++m) {
    if (a % m != 0 || (g.normal * m) % a != 0 || (g.span * m) % a != 0) continue;
    if (std::llabs(g.sum * a - m * g.span) <= t * a) {
      g.count = static_cast<int16_t>(m);
      g.written = static_cast<int16_t>(g.span * m / a);
      g.used = true;
      return;
    }
  }
}

// On each line of g whose written notes of g are all rests, they are not
// written: PMX cannot write a tuplet of rests and blind units alone.
void SilentRests(Run& run, const TupletGroup& g) {
  for (const GroupMember& line : g.members) {
    bool rests = true;
    for (const GroupMember& m : g.members) {
      if (m.ps != line.ps || m.slot != line.slot) continue;
      const NoteDesc& nd = run.notes.at(m.ps, m.slot, g.measure, m.note);
      if (nd.rest != 'r' || nd.pitchnote != 0) rests = false;
    }
    if (rests) Record(run, g, line).silent = true;
  }
}

}  // namespace

void GroupTupletNote(Run& run, Tag start, int32_t ps, int32_t slot, int32_t measure, int32_t note) {
  const NoteDesc& r = run.notes.at(ps, slot, measure, note);
  if (r.actual == 0 || start->chord == 'c' || r.grace != 0 || start->plaintremolo || !r.tremolotype.empty()) return;
  const GroupMember at{ps, slot, note};
  Joining j;
  j.part = start->part;
  j.voice = start->voice;
  j.measure = measure;
  j.ps = ps;
  j.time = Sub16(r.from, 1);
  j.duration = r.duration;
  j.actual = r.actual;
  j.normal = r.normal;
  j.span = TupletSpan(run.attributes[j.part].divisions, r.type, r.normal);
  j.tuplettype = r.tuplettype;
  j.written = &at;
  Join(run, j);
}

void GroupHiddenNote(Run& run, Tag n) {
  const auto kept = run.hiddentuplets.find(n);
  if (kept == run.hiddentuplets.end()) return;
  const HiddenTuplet& h = kept->second;
  Joining j;
  j.part = n->part;
  j.voice = n->voice;
  j.measure = n->measure;
  j.ps = linstaff(run, run.nostaves, n->part, n->staff);
  j.time = Sub16(n->from, 1);
  j.duration = n->duration;
  j.actual = h.actual;
  j.normal = h.normal;
  j.span = TupletSpan(run.attributes[j.part].divisions, h.type, h.normal);
  j.tuplettype = h.tuplettype;
  Join(run, j);
}

void FinishTupletGroups(Run& run) {
  for (size_t i = 0; i < run.tupletgroups.size(); ++i) {
    TupletGroup& g = run.tupletgroups[i];
    if (g.candidate && !g.complete) Drop(run, static_cast<int32_t>(i));
    if (g.dropped) continue;
    Decide(g);
    if (g.used && (AcrossStaves(g) || g.hidden > 0)) SilentRests(run, g);
  }
}

const TupletGroup* UsedGroup(const Run& run, const NoteDesc& nd) {
  if (nd.group <= 0 || static_cast<size_t>(nd.group) > run.tupletgroups.size()) return nullptr;
  const TupletGroup& g = run.tupletgroups[nd.group - 1];
  return g.used ? &g : nullptr;
}

int32_t TupletUnits(const TupletGroup& g, int32_t length) {
  if (g.written <= 0 || g.count <= 0 || length < 0) return -1;
  const int64_t played = int64_t{length} * g.count;
  const int64_t k = (played + g.written / 2) / g.written;
  return std::llabs(played - k * g.written) <= int64_t{g.tolerance} * g.count ? static_cast<int32_t>(k) : -1;
}

bool AcrossStaves(const TupletGroup& g) { return std::popcount(g.staves) >= 2; }

}  // namespace fermino
