// Tuplet groups as the score pass joins them on real input: tuplet notes of
// one voice joined by time over both staves of a piano part, invisible notes
// among them, runs without brackets, and how each group is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/score_pass.h"
#include "analysis/tuplet_groups.h"
#include "support/score_passes.h"

namespace fermino {
namespace {

// One note of voice 1 in a piano part: kind 'n' a note, 'r' a rest, 'h' an
// invisible note; its staff, duration and type; its time modification as
// "A:N" or "A:N:normal type" (empty: none); its tuplet mark.
struct N {
  char kind;
  int staff;
  int duration;
  const char* type;
  const char* tm = "";
  const char* mark = "";
};

std::string NoteLines(const N& n) {
  std::string s = n.kind == 'h' ? "<note print-object=\"no\">\n" : "<note>\n";
  s += n.kind == 'r' ? "<rest/>\n" : "<pitch>\n<step>C</step>\n<octave>4</octave>\n</pitch>\n";
  s += "<duration>" + std::to_string(n.duration) + "</duration>\n<voice>1</voice>\n";
  if (*n.type != '\0') s += "<type>" + std::string(n.type) + "</type>\n";
  const std::string tm = n.tm;
  if (!tm.empty()) {
    const size_t colon = tm.find(':');
    const size_t second = tm.find(':', colon + 1);
    s += "<time-modification>\n<actual-notes>" + tm.substr(0, colon) + "</actual-notes>\n<normal-notes>" +
         tm.substr(colon + 1, second - colon - 1) + "</normal-notes>\n";
    if (second != std::string::npos) s += "<normal-type>" + tm.substr(second + 1) + "</normal-type>\n";
    s += "</time-modification>\n";
  }
  s += "<staff>" + std::to_string(n.staff) + "</staff>\n";
  if (*n.mark != '\0') s += "<notations>\n<tuplet number=\"1\" type=\"" + std::string(n.mark) + "\"/>\n</notations>\n";
  return s + "</note>\n";
}

// A piano part in 2/4 with 12 divisions a quarter.
std::string Piano(const std::vector<std::vector<N>>& measures) {
  std::string s =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE score-partwise>\n<score-partwise>\n<part-list>\n"
      "<score-part id=\"P1\">\n<part-name>Piano</part-name>\n</score-part>\n</part-list>\n<part id=\"P1\">\n";
  for (size_t m = 0; m < measures.size(); ++m) {
    s += "<measure number=\"" + std::to_string(m + 1) + "\">\n";
    if (m == 0) {
      s += "<attributes>\n<divisions>12</divisions>\n<key>\n<fifths>0</fifths>\n</key>\n<time>\n<beats>2</beats>\n"
           "<beat-type>4</beat-type>\n</time>\n<staves>2</staves>\n</attributes>\n";
    }
    for (const N& n : measures[m]) s += NoteLines(n);
    s += "</measure>\n";
  }
  return s + "</part>\n</score-partwise>\n";
}

struct Grouped : testing::ScoreBeforeScorePass {
  explicit Grouped(const std::string& xml) : ScoreBeforeScorePass(xml) { EnumerateTags(*run); }

  // Each group that was not dropped: "start+span, notes (invisible ones),
  // staves: x count / written span", with " i" when its first note is
  // invisible, or ": -" when it is not written.
  std::string Groups() const {
    std::string s;
    for (const TupletGroup& g : run->tupletgroups) {
      if (g.dropped) continue;
      if (!s.empty()) s += "; ";
      s += std::to_string(g.start) + "+" + std::to_string(g.span) + ", " + std::to_string(g.notes) + " (" +
           std::to_string(g.hidden) + "), " + (AcrossStaves(g) ? "2" : "1") + ": ";
      s += g.used ? "x" + std::to_string(g.count) + "/" + std::to_string(g.written) + (g.againstspan ? " i" : "") : "-";
    }
    return s;
  }

  // The written notes of measure m in reading order: the number of their
  // group (0 none), then "[" for a tuplet start, "]" for a stop, "~" for a
  // rest not written.
  std::string Notes(int32_t m) const {
    std::string s;
    for (int32_t note = 1; note < kNotes; ++note) {
      for (int32_t ps = 0; ps < 2; ++ps) {
        const NoteDesc& nd = run->notes.at(ps, 0, m, note);
        if (nd.pitchnote == 0 && nd.rest == 0) continue;
        if (!s.empty()) s += " ";
        s += std::to_string(nd.group);
        if (nd.tuplettype == "start") s += "[";
        if (nd.tuplettype == "stop") s += "]";
        if (nd.silent) s += "~";
      }
    }
    return s;
  }
};

TEST(TupletGroups, JoinedByTimeAndWrittenAsTheyFill) {
  const N quarter{'n', 1, 12, "quarter"};
  auto e = [](char kind, int staff, const char* mark = "") { return N{kind, staff, 4, "eighth", "3:2", mark}; };
  const struct Case {
    const char* what;
    std::vector<std::vector<N>> score;
    const char* groups;
    const char* notes;  // of measure 1, and of measure 2 when there is one
    const char* notes2 = "";
  } cases[] = {
      {"a triplet over both staves",
       {{e('n', 2, "start"), e('n', 1), e('n', 1, "stop"), quarter}}, "0+12, 3 (0), 2: x3/12", "1[ 1 1] 0"},
      {"two triplets in a row: a start opens the next",
       {{e('n', 1, "start"), e('n', 1), e('n', 1, "stop"), e('n', 1, "start"), e('n', 1), e('n', 1, "stop")}},
       "0+12, 3 (0), 1: x3/12; 12+12, 3 (0), 1: x3/12", "1[ 1 1] 2[ 2 2]"},
      {"a note whose middle lies past the span, and one of other counts, join none",
       {{e('n', 1, "start"), e('n', 1), e('n', 1), e('n', 1), N{'n', 1, 8, "eighth", "3:4"}}},
       "0+12, 3 (0), 1: x3/12", "1[ 1 1 0 0"},
      {"a tuplet the notes do not fill is not written, nor joined from the next measure",
       {{e('n', 1, "start"), e('n', 1), N{'n', 1, 16, "half"}}, {e('n', 1), e('n', 1), e('n', 1), quarter}},
       "0+12, 2 (0), 1: -; 0+12, 3 (0), 1: x3/12", "1[ 1 0", "2[ 2 2] 0"},
      {"runs without brackets, the second with a stop on its last note",
       {{e('n', 1), e('n', 1), e('n', 1), e('n', 1), e('n', 1), e('n', 1, "stop")}},
       "0+12, 3 (0), 1: x3/12; 12+12, 3 (0), 1: x3/12", "1[ 1 1] 2[ 2 2]"},
      {"runs that do not fill their span, or are broken by another note, stay as they are",
       {{e('n', 1), e('n', 1), quarter}, {e('n', 1), quarter, e('n', 1), e('n', 1, "stop")}}, "", "0 0 0",
       "0 0 0 0]"},
      {"an invisible first note", {{e('h', 1, "start"), e('n', 1), e('n', 1, "stop"), quarter}},
       "0+12, 3 (1), 1: x3/12 i", "1 1] 0"},
      {"an invisible start without brackets: the run is still a tuplet", {{e('h', 1), e('n', 1), e('n', 1), quarter}},
       "0+12, 3 (1), 1: x3/12 i", "1 1] 0"},
      {"an invisible start, then only half of a 6:4 of eighths: a 3:2 over a quarter",
       {{N{'h', 1, 4, "eighth", "6:4", "start"}, N{'n', 1, 4, "eighth", "6:4"}, N{'n', 1, 4, "eighth", "6:4", "stop"},
         quarter}},
       "0+24, 3 (1), 1: x3/12 i", "1 1] 0"},
      {"six 32nds in the time of two 16ths: an xtuplet of six",
       {{N{'n', 1, 1, "32nd", "3:2:16th", "start"}, N{'n', 1, 1, "32nd", "3:2:16th"}, N{'n', 1, 1, "32nd", "3:2:16th"},
         N{'n', 1, 1, "32nd", "3:2:16th"}, N{'n', 1, 1, "32nd", "3:2:16th"}, N{'n', 1, 1, "32nd", "3:2:16th", "stop"}}},
       "0+6, 6 (0), 1: x6/6", "1[ 1 1 1 1 1]"},
      {"the rest of a triplet alone on its staff is not written there",
       {{e('n', 1, "start"), e('r', 2), e('n', 1, "stop"), quarter}}, "0+12, 3 (0), 2: x3/12", "1[ 1~ 1] 0"},
      {"rests with an invisible note: none is written",
       {{e('h', 1, "start"), e('r', 1), e('r', 1, "stop"), quarter}}, "0+12, 3 (1), 1: x3/12 i", "1~ 1]~ 0"},
      {"a start without a note type opens no tuplet", {{N{'n', 1, 4, "", "3:2", "start"}, e('n', 1), quarter}}, "",
       "0[ 0 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Grouped g(Piano(c.score));
    EXPECT_EQ(g.Groups(), c.groups);
    EXPECT_EQ(g.Notes(1), c.notes);
    if (c.score.size() > 1) {
      EXPECT_EQ(g.Notes(2), c.notes2);
    }
  }
}

}  // namespace
}  // namespace fermino
