// The open tuplets of each part and voice as the note walk reads them: a
// tuplet inside another and a two-note tremolo inside a tuplet are refused,
// whatever the order of the marks in the note; the query of an open tuplet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/tuplet_checks.h"
#include "frame/errors.h"
#include "support/note_lists.h"

namespace fermino {
namespace {

using testing::NoteList;

// A "<tuplet>" ('t') or "<tremolo>" ('r') record of a note, with its type and
// number (a tuplet without number when empty).
struct Mark {
  char kind;
  const char* type;
  const char* number = "";
};

struct Note {
  int32_t voice = 1;
  int32_t measure = 1;
  int16_t grace = 0;
  std::vector<Mark> marks;
};

// Adds the notes to t's list in order; a note whose measure goes past the
// previous one closes the measure before it.
std::vector<Tag> AddNotes(NoteList& t, const std::vector<Note>& notes) {
  std::vector<Tag> starts;
  int32_t measure = notes.empty() ? 1 : notes.front().measure;
  for (size_t i = 0; i < notes.size(); ++i) {
    const Note& note = notes[i];
    if (note.measure != measure) t.Add("</measure>");
    measure = note.measure;
    const Tag n = t.Note(static_cast<int32_t>(i) + 1);
    n->voice = note.voice;
    n->grace = note.grace;
    if (note.grace > 0) t.Add("<grace/>");
    t.Add("<pitch>");
    t.Add("<step>", "C");
    t.Add("<octave>", "4");
    t.Add("</pitch>");
    for (const Mark& m : note.marks) {
      if (m.kind == 'r') {
        t.Add("<tremolo>", "3", {{"type", m.type}});
      } else if (*m.number == '\0') {
        t.Add("<tuplet>", "", {{"type", m.type}});
      } else {
        t.Add("<tuplet>", "", {{"type", m.type}, {"number", m.number}});
      }
    }
    t.Add("</note>");
    starts.push_back(n);
  }
  t.Add("</measure>");
  return starts;
}

// Walks the notes one by one; the refusal's text, or "" when none.
std::string WalkAll(const std::vector<Note>& notes) {
  NoteList t;
  const std::vector<Tag> starts = AddNotes(t, notes);
  try {
    for (size_t i = 0; i < starts.size(); ++i) {
      Tag n = starts[i];
      int32_t number = static_cast<int32_t>(i) + 1;
      NotesProp(*t.run, 1, 1, 0, notes[i].measure, number, n);
    }
  } catch (const CapacityError& e) {
    EXPECT_EQ(e.status(), kExitCapacity);
    return e.what();
  }
  return "";
}

const std::string kNested = "a tuplet inside another tuplet; PMX has no nested tuplets";
const std::string kTremolo = "a two-note tremolo inside a tuplet; PMX has no tremolo inside a tuplet";

std::string Refused(int32_t measure, const std::string& why) {
  return "refused: measure " + std::to_string(measure) + " of part 1: " + why;
}

// Notes walked in order, and the refusal they end in ("" for none).
struct Case {
  const char* name;
  std::vector<Note> notes;
  std::string refusal;
};

template <size_t N>
void ExpectRefusals(const Case (&cases)[N]) {
  for (const Case& c : cases) EXPECT_EQ(WalkAll(c.notes), c.refusal) << c.name;
}

TEST(TupletChecks, NestedTuplets) {
  const Mark start1{'t', "start", "1"}, start2{'t', "start", "2"}, stop1{'t', "stop", "1"},
      stop2{'t', "stop", "2"}, start{'t', "start"}, stop{'t', "stop"};
  const Case cases[] = {
      {"a start of another number while one is open", {{1, 1, 0, {start1}}, {1, 1, 0, {start2}}},
       Refused(1, kNested)},
      {"two starts on one note", {{1, 3, 0, {start1, start2}}}, Refused(3, kNested)},
      {"no number is a number of its own", {{1, 1, 0, {start}}, {1, 1, 0, {start1}}},
       Refused(1, kNested)},
      {"a stop of another number leaves the tuplet open",
       {{1, 1, 0, {start1}}, {1, 1, 0, {stop2}}, {1, 1, 0, {start2}}}, Refused(1, kNested)},
      {"a start of the same number replaces the open one",
       {{1, 1, 0, {start1}}, {1, 1, 0, {start1}}, {1, 1, 0, {stop1}}, {1, 1, 0, {start2}}}, ""},
      {"one after the other", {{1, 1, 0, {start1}}, {1, 1, 0, {stop1}}, {1, 1, 0, {start2}}}, ""},
      {"without numbers, one after the other",
       {{1, 1, 0, {start}}, {1, 1, 0, {stop}}, {1, 1, 0, {start2}}}, ""},
      {"a one-note tuplet", {{1, 1, 0, {start1, stop1}}, {1, 1, 0, {start2}}}, ""},
      {"in two voices", {{1, 1, 0, {start1}}, {2, 1, 0, {start2}}}, ""},
      {"left open in the measure before", {{1, 1, 0, {start1}}, {1, 2, 0, {start2}}}, ""},
      {"on a grace note, open", {{1, 1, 1, {start1}}, {1, 1, 0, {start2}}}, ""},
      {"on a grace note, inside", {{1, 1, 0, {start1}}, {1, 1, 1, {start2}}}, ""},
  };
  ExpectRefusals(cases);
}

TEST(TupletChecks, TwoNoteTremoloInsideATuplet) {
  const Mark start1{'t', "start", "1"}, stop1{'t', "stop", "1"}, trStart{'r', "start"},
      trStop{'r', "stop"}, single{'r', "single"};
  const Case cases[] = {
      {"a tremolo start in an open tuplet", {{1, 2, 0, {start1}}, {1, 2, 0, {trStart}}},
       Refused(2, kTremolo)},
      {"a tuplet start, then the tremolo mark", {{1, 1, 0, {start1, trStart}}},
       Refused(1, kTremolo)},
      {"the tremolo mark, then a tuplet start", {{1, 1, 0, {trStop, start1}}},
       Refused(1, kTremolo)},
      {"a tremolo pair outside tuplets", {{1, 1, 0, {trStart}}, {1, 1, 0, {trStop}}}, ""},
      {"after the tuplet's stop", {{1, 1, 0, {start1}}, {1, 1, 0, {stop1}}, {1, 1, 0, {trStart}}},
       ""},
      {"a single-note tremolo in a tuplet", {{1, 1, 0, {start1}}, {1, 1, 0, {single}}}, ""},
      {"a grace note's tremolo", {{1, 1, 0, {start1}}, {1, 1, 1, {trStart}}}, ""},
      {"in another voice", {{1, 1, 0, {start1}}, {2, 1, 0, {trStart}}}, ""},
      {"in the next measure", {{1, 1, 0, {start1}}, {1, 2, 0, {trStart}}}, ""},
  };
  ExpectRefusals(cases);
}

// The query for notes written as plain notes of a two-note tremolo.
TEST(TupletChecks, OpenTupletQuery) {
  NoteList t;
  const std::vector<Tag> starts =
      AddNotes(t, {{1, 1, 0, {{'t', "start", "1"}}}, {1, 1, 0, {{'t', "stop", "1"}}}});
  Tag first = starts[0];
  int32_t note = 1;
  NotesProp(*t.run, 1, 1, 0, 1, note, first);
  EXPECT_TRUE(TupletOpen(*t.run, 1, 1, 1));
  EXPECT_FALSE(TupletOpen(*t.run, 1, 2, 1));
  EXPECT_FALSE(TupletOpen(*t.run, 2, 1, 1));
  EXPECT_FALSE(TupletOpen(*t.run, 1, 1, 2));
  try {
    RefuseTremoloInTuplet(*t.run, 1, 1, 1);
    ADD_FAILURE() << "not refused";
  } catch (const CapacityError& e) {
    EXPECT_EQ(std::string(e.what()), Refused(1, kTremolo));
  }
  RefuseTremoloInTuplet(*t.run, 1, 2, 1);  // another voice: no refusal

  Tag second = starts[1];
  note = 2;
  NotesProp(*t.run, 1, 1, 0, 1, note, second);
  EXPECT_FALSE(TupletOpen(*t.run, 1, 1, 1));
}

}  // namespace
}  // namespace fermino
