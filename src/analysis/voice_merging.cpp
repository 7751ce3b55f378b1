#include "analysis/voice_merging.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/linear_staves.h"
#include "frame/int16.h"
#include "frame/tag_vocabulary.h"
#include "frame/utilities.h"
#include "reader/tag_list.h"
#include "reader/tag_queries.h"

namespace fermino {

namespace {

// What the merge decision needs of one note record of the first three voices.
struct NoteFacts {
  int32_t ps = 0;
  int32_t measure = 0;
  int32_t voice = 0;
  int32_t note = 0;
  int16_t from = 0;
  int16_t to = 0;
  int16_t duration = 0;
  bool chord = false;
  bool rest = false;
  bool grace = false;
  bool tuplet = false;      // has <actual-notes>
  bool tied = false;        // has <tied>
  bool accidental = false;  // has <accidental>
  char step = 0;            // lower case; 0 without pitch
  int16_t octave = 0;
  int32_t alter = 0;     // rounded half to even
  int32_t keyalter = 0;  // the alteration the key gives its step
  Text<16> beam;         // the type of its beam of number 1, if any
};

bool Overlap(const NoteFacts& a, const NoteFacts& b) { return a.from <= b.to && b.from <= a.to; }

bool Sounding(const NoteFacts& f) { return !f.rest && !f.chord; }

// The alteration of an "<alter>" text in whole semitones, rounded half to
// even: 0.5 gives 0, 1.5 gives 2, -1.5 gives -2.
int32_t RoundedAlter(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int32_t whole = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) whole = Min(whole * 10 + (s[i] - '0'), 1000);
  int32_t up = 0;  // the fraction: 0 below a half, 1 a half exactly, 2 above
  if (i < s.size() && s[i] == '.' && i + 1 < s.size() && IsDigit(s[i + 1])) {
    const char first = s[++i];
    bool rest = false;
    for (++i; i < s.size() && IsDigit(s[i]); ++i) rest = rest || s[i] != '0';
    up = first > '5' || (first == '5' && rest) ? 2 : first == '5' ? 1 : 0;
  }
  if (up == 2 || (up == 1 && whole % 2 == 1)) ++whole;
  return negative ? -whole : whole;
}

// The alteration that `fifths` give step: +1 for a sharpened, -1 for a
// flattened step, else 0.
int32_t KeyAlter(char step, int32_t fifths) {
  constexpr std::string_view sharps = "fcgdaeb";
  constexpr std::string_view flats = "beadgcf";
  if (fifths > 0 && sharps.find(step) < static_cast<size_t>(fifths)) return 1;
  if (fifths < 0 && flats.find(step) < static_cast<size_t>(-fifths)) return -1;
  return 0;
}

// The facts of the note starting at "<note>" record n, read up to its
// "</note>".
NoteFacts ReadNote(Tag n, int32_t ps, int32_t fifths) {
  NoteFacts f;
  f.ps = ps;
  f.measure = n->measure;
  f.voice = n->voice;
  f.note = n->note;
  f.from = n->from;
  f.to = n->to;
  f.duration = n->duration;
  f.chord = n->chord == 'c';
  for (Tag m = n->next; m != nullptr && m->tag != eonotetag && m->tag != notetag; m = m->next) {
    const std::string_view tag = m->tag;
    if (tag == steptag || tag == "<display-step>") f.step = LowerCh(m->between[0]);
    if (tag == octavetag || tag == "<display-octave>") f.octave = ExtractInt(m->between);
    if (tag == "<alter>") f.alter = RoundedAlter(m->between);
    if (tag == accidentaltag) f.accidental = true;
    if (tag == resttag || tag == "<rest>") f.rest = true;
    if (tag == gracetag || tag == gracetag2) f.grace = true;
    if (tag == actualtag) f.tuplet = true;
    if (tag == tiedtag) f.tied = true;
    if (tag == beamtag) {
      Text<8> number;
      FindAtt(m, "number", number);
      if (number == "1") f.beam = m->between.view();
    }
  }
  f.keyalter = KeyAlter(f.step, fifths);
  return f;
}

// The note records of the first three voices of every staff and measure
// with three voices or more, in list order.
std::vector<NoteFacts> ThreeVoiceNotes(Run& run) {
  std::vector<NoteFacts> facts;
  int32_t fifths[30] = {};  // the last key read in each part
  WalkTags(run.q, [&](Tag& n) {
    if (n->tag == fifthstag && n->part >= 0 && n->part < 30) fifths[n->part] = ExtractInt(n->between);
    if (n->tag != notetag || n->measure < 1 || n->measure >= kMeasures) return;
    const int32_t ps = linstaff(run, run.nostaves, n->part, n->staff);
    if (ps < 0 || ps >= kLinearStaves || run.nvoices[ps][n->measure] < 3) return;
    const int32_t(&map)[5] = run.voicemap[ps][n->measure];
    if (n->voice != map[0] && n->voice != map[1] && n->voice != map[2]) return;
    facts.push_back(ReadNote(n, ps, n->part >= 0 && n->part < 30 ? fifths[n->part] : 0));
  });
  return facts;
}

// PMX gives every pitch of the third voice as the source has it, whatever
// the order of the line: each pitch is the key's or carries its accidental,
// the first three voices spell its step and octave alike, and no note of
// the first two voices sounds the same pitch at the same time.
bool PitchesKept(const std::vector<NoteFacts>& group, int32_t third, int32_t first, int32_t second) {
  for (const NoteFacts& t : group) {
    if (t.voice != third || t.rest) continue;
    if (t.alter != t.keyalter && !t.accidental) return false;
    for (const NoteFacts& f : group) {
      if (f.rest || f.step != t.step || f.octave != t.octave) continue;
      if (f.alter != t.alter) return false;
      if ((f.voice == first || f.voice == second) && !f.grace && Overlap(f, t)) return false;
    }
  }
  return true;
}

// The time spans of the beams that a voice begins on the staff, from the
// start of the note that begins one to the end of the note that ends it
// (the measure's end for a beam that goes on into the next measure). An end
// without its begin on the staff starts no beam of the line: the writer
// leaves it out, or a beam from another staff starts again with it.
std::vector<std::pair<int16_t, int16_t>> BeamSpans(const std::vector<NoteFacts>& group, int32_t voice) {
  std::vector<std::pair<int16_t, int16_t>> spans;
  bool open = false;
  for (const NoteFacts& f : group) {
    if (f.voice != voice || f.chord) continue;
    if (f.beam == "begin") {
      spans.push_back({f.from, INT16_MAX});
      open = true;
    } else if (f.beam == "end" && open) {
      spans.back().second = f.to;
      open = false;
    }
  }
  return spans;
}

// PMX opens no beam inside another one of its line: the beams of the two
// voices must not overlap in time.
bool BeamsApart(const std::vector<NoteFacts>& group, int32_t own, int32_t third) {
  for (const auto& [a, b] : BeamSpans(group, own)) {
    for (const auto& [c, d] : BeamSpans(group, third)) {
      if (a <= d && c <= b) return false;
    }
  }
  return true;
}

// Whether the voice of a slot can take the third voice: it has no grace
// note, where the third voice sounds it has rests outside tuplets, and
// their beams keep apart.
bool SlotTakes(const std::vector<NoteFacts>& group, int32_t own, int32_t third) {
  for (const NoteFacts& o : group) {
    if (o.voice != own) continue;
    if (o.grace) return false;
    if (o.chord) continue;
    for (const NoteFacts& t : group) {
      if (t.voice == third && Sounding(t) && Overlap(o, t) && (!o.rest || o.tuplet)) return false;
    }
  }
  return BeamsApart(group, own, third);
}

// The decision for the notes of one staff and measure. The upbeat measure
// keeps its voices apart: its lines are not filled with invisible rests, so
// the time of a rest that is not written would be missing from the line.
// So does a third voice with a tie: the tie numbers of a line are given in
// the order of the file, and its tie could end in a measure where the voice
// is on another line or not written.
void Decide(Run& run, const std::vector<NoteFacts>& group) {
  const int32_t ps = group.front().ps, m = group.front().measure;
  if (m == 1 && run.attributes[1].pickup > 0) return;
  const int32_t(&map)[5] = run.voicemap[ps][m];
  bool sounds = false;
  for (const NoteFacts& f : group) {
    if (f.note < 1 || f.note >= kNotes) return;  // outside the store: refused by the score pass
    if (f.voice != map[2]) continue;
    if (f.grace || f.tuplet || f.tied) return;
    sounds = sounds || !f.rest;
  }
  if (!sounds || !PitchesKept(group, map[2], map[0], map[1])) return;
  int32_t slot = 1;
  if (!SlotTakes(group, map[1], map[2])) {
    slot = 0;
    if (!SlotTakes(group, map[0], map[2])) return;
  }

  MergedVoice& merge = run.merged[ps][m];
  merge.slot = slot;
  int16_t& time = run.measures[m].voicetime[ps][slot];
  for (const NoteFacts& f : group) {
    const uint64_t bit = uint64_t{1} << f.note;
    if (f.voice == map[2]) {
      merge.third |= bit;
      if (f.rest) merge.hidden |= bit;
      if (!f.chord) time = Add16(time, f.duration);
    } else if (f.voice == map[slot]) {
      merge.own |= bit;
      if (!f.rest) continue;
      for (const NoteFacts& t : group) {
        if (t.voice == map[2] && Sounding(t) && Overlap(f, t)) merge.hidden |= bit;
      }
    }
  }
  Console& con = run.con;
  con.Ln();
  con.String(" third voice merged into the line of voice : staff, measure, voice ");
  con.Int(ps, 5);
  con.Int(m, 5);
  con.Int(map[slot], 5);
}

// The direction texts and clef change of a record that is not written go to
// heir.
void Bequeath(Run& run, NoteDesc& from, NoteDesc& heir) {
  if (from.texts != nullptr) {
    DirectionTexts& texts = run.notes.Texts(heir);
    Append(texts.Dtext, from.Dtext());
    Append(texts.Rtext, from.Rtext());
    from.texts->Dtext.Clear();
    from.texts->Rtext.Clear();
  }
  if (from.clefchange != 0 && heir.clefchange == 0) heir.clefchange = from.clefchange;
  from.clefchange = 0;
}

// One merged line: slot `merge.slot` of linear staff ps in measure m.
void LineUp(Run& run, const MergedVoice& merge, int32_t ps, int32_t m) {
  std::vector<int32_t> numbers;
  for (uint64_t bits = merge.own | merge.third; bits != 0; bits &= bits - 1) {
    numbers.push_back(std::countr_zero(bits));
  }
  // Groups of a note and its chord notes, in note-number order.
  struct Group {
    int16_t from;
    bool third;
    std::vector<NoteDesc> records;
  };
  std::vector<Group> groups;
  for (const int32_t n : numbers) {
    NoteDesc nd = run.notes.at(ps, merge.slot, m, n);
    if ((merge.hidden >> n) & 1u) nd.rest = 0;
    if (nd.chord == 'z' && !groups.empty()) {
      groups.back().records.push_back(nd);
    } else {
      groups.push_back(Group{nd.from, ((merge.third >> n) & 1u) != 0, {nd}});
    }
  }
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    return a.from != b.from ? a.from < b.from : !a.third && b.third;
  });
  size_t i = 0;
  for (Group& g : groups) {
    for (NoteDesc& nd : g.records) run.notes.ref(ps, merge.slot, m, numbers[i++]) = nd;
  }

  for (size_t k = 0; k < numbers.size(); ++k) {
    NoteDesc& nd = run.notes.ref(ps, merge.slot, m, numbers[k]);
    if (HoldsNoteOrRest(nd) || (nd.texts == nullptr && nd.clefchange == 0)) continue;
    NoteDesc* heir = nullptr;
    for (size_t j = k + 1; j < numbers.size() && heir == nullptr; ++j) {
      NoteDesc& later = run.notes.ref(ps, merge.slot, m, numbers[j]);
      if (HoldsNoteOrRest(later)) heir = &later;
    }
    for (size_t j = k; j > 0 && heir == nullptr; --j) {
      NoteDesc& earlier = run.notes.ref(ps, merge.slot, m, numbers[j - 1]);
      if (HoldsNoteOrRest(earlier)) heir = &earlier;
    }
    if (heir != nullptr) Bequeath(run, nd, *heir);
  }
}

}  // namespace

void MergeThirdVoices(Run& run) {
  std::vector<NoteFacts> facts = ThreeVoiceNotes(run);
  std::stable_sort(facts.begin(), facts.end(), [](const NoteFacts& a, const NoteFacts& b) {
    return a.ps != b.ps ? a.ps < b.ps : a.measure < b.measure;
  });
  for (size_t from = 0; from < facts.size();) {
    size_t to = from;
    while (to < facts.size() && facts[to].ps == facts[from].ps && facts[to].measure == facts[from].measure) ++to;
    Decide(run, std::vector<NoteFacts>(facts.begin() + from, facts.begin() + to));
    from = to;
  }
}

int32_t WrittenSlot(const Run& run, int32_t ps, int32_t voice, int32_t measure) {
  const int32_t slot = VOICE01(run, ps, voice, measure);
  if (slot < 2) return slot;
  if (ps >= kLinearStaves || measure >= kMeasures || voice != run.voicemap[ps][measure][2]) return -1;
  const MergedVoice& merge = run.merged[ps][measure];
  return merge.third != 0 ? merge.slot : -1;
}

bool HiddenByMerge(const Run& run, int32_t ps, int32_t measure, int32_t note) {
  if (ps < 0 || ps >= kLinearStaves || measure < 0 || measure >= kMeasures || note < 0 || note >= kNotes) {
    return false;
  }
  return ((run.merged[ps][measure].hidden >> note) & 1u) != 0;
}

void LineUpMergedVoices(Run& run) {
  const int32_t nostaves = Min(run.nostaves, kLinearStaves);
  const int32_t lastmeasure = Min(run.maxmeasure, kMeasures - 1);
  for (int32_t ps = 0; ps < nostaves; ++ps) {
    for (int32_t m = 1; m <= lastmeasure; ++m) {
      if (run.nvoices[ps][m] < 3) continue;
      const MergedVoice& merge = run.merged[ps][m];
      if (merge.third != 0) LineUp(run, merge, ps, m);
    }
  }
}

}  // namespace fermino
