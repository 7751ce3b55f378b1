// Two-note tremolos whose partner is left out: the other note is marked to
// be written as a plain note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/tremolo_pairs.h"
#include "support/tag_fixtures.h"

namespace fermino {
namespace {

using testing::MusicXMLRun;
using testing::Score;

// A note: its tremolo type ("" for none), voice ("" for none) and how it is
// left out ("" not at all, "no" invisible, "cue").
std::string Note(const std::string& tremolo, const std::string& voice, const std::string& out = "") {
  // Only the attribute differs here; the reader keeps it apart from the tag text, so an invisible
  // note is still a "<note>" record and Marks counts it.
  std::string r = out == "no" ? "      <note print-object=\"no\">\n" : "      <note>\n";
  if (out == "cue") r += "        <cue/>\n";
  r += "        <pitch>\n          <step>C</step>\n          <octave>5</octave>\n        </pitch>\n";
  r += "        <duration>2</duration>\n";
  // An empty voice drops the whole element, so that case tests a note with no voice record rather
  // than one with an empty text.
  if (!voice.empty()) r += "        <voice>" + voice + "</voice>\n";
  if (!tremolo.empty()) {
    r += "        <notations>\n          <ornaments>\n            <tremolo type=\"" + tremolo +
         "\">2</tremolo>\n          </ornaments>\n        </notations>\n";
  }
  // No newline at the end: Part adds one after each note.
  return r + "      </note>";
}

// All notes go into a single measure, so no case here has a pair that crosses a bar line.
std::string Part(const std::string& id, const std::vector<std::string>& notes) {
  std::string r = "  <part id=\"" + id + "\">\n    <measure>\n";
  for (const std::string& n : notes) r += n + "\n";
  return r + "    </measure>\n  </part>";
}

// The plain marks of the "<note>" records, in order.
std::string Marks(const MusicXMLRun& x) {
  // One character per note, so a position in the result is the position in the score: ".p" means
  // two notes with the second marked.
  std::string r;
  for (Tag n : x.records()) {
    if (n->tag == "<note>") r += n->plaintremolo ? 'p' : '.';
  }
  return r;
}

TEST(PairTremolos, TheNoteWhosePartnerIsLeftOutIsMarked) {
  struct Case {
    const char* what;
    std::vector<std::string> notes;
    const char* marks;
  };
  // The partner is sought among notes of the same voice, and only the nearest one counts. In "..p"
  // with voice 2 between, that note is skipped and the stop is marked; a plain voice 1 note in the
  // same place ends the search and gives "...". After two starts in a row, the second one pairs
  // with the stop.
  const Case cases[] = {
      {"the first left out", {Note("start", "1", "no"), Note("stop", "1")}, ".p"},
      {"the second left out", {Note("start", "1"), Note("stop", "1", "no")}, "p."},
      {"a cue note left out", {Note("start", "1", "cue"), Note("stop", "1")}, ".p"},
      {"both written", {Note("start", "1"), Note("stop", "1")}, ".."},
      {"both left out", {Note("start", "1", "no"), Note("stop", "1", "no")}, ".."},
      {"no voice counts as voice 1", {Note("start", "", "no"), Note("stop", "1")}, ".p"},
      {"a note of another voice between", {Note("start", "1", "no"), Note("", "2"), Note("stop", "1")}, "..p"},
      {"the next note of the voice is no stop",
       {Note("start", "1", "no"), Note("", "1"), Note("stop", "1")}, "..."},
      {"a start right after a start", {Note("start", "1"), Note("start", "1", "no"), Note("stop", "1")}, "..p"},
  };
  for (const Case& c : cases) {
    // Each case gets its own run, because the marks are stored in the records themselves.
    MusicXMLRun x(Score({Part("P1", c.notes)}));
    PairTremolos(*x.run);
    EXPECT_EQ(Marks(x), c.marks) << c.what;
  }
  // A note of another part is no partner.
  MusicXMLRun parts(Score({Part("P1", {Note("start", "1", "no")}), Part("P2", {Note("stop", "1")})}));
  // Both notes have voice 1 and follow each other, so only the change of part keeps them from
  // pairing.
  PairTremolos(*parts.run);
  EXPECT_EQ(Marks(parts), "..");
}

TEST(PairTremolos, ConsoleLineOnlyWhenANoteIsMarked) {
  MusicXMLRun x(Score({Part("P1", {Note("start", "1", "no"), Note("stop", "1"), Note("start", "2"),
                                   Note("stop", "2", "cue")})}));
  // Drops anything written to the console so far, so the exact comparison covers PairTremolos
  // alone.
  x.console.ClearText();
  PairTremolos(*x.run);
  // The 2 counts marked notes over both voices: the stop of voice 1 and the start of voice 2,
  // whose stop is a cue note. They share one line.
  EXPECT_EQ(x.console.text(),
            "\n two-note tremolos with a note left out, the other written as a plain note :     2");
  MusicXMLRun none(Score({Part("P1", {Note("start", "1"), Note("stop", "1")})}));
  none.console.ClearText();
  PairTremolos(*none.run);
  EXPECT_EQ(none.console.text(), "");
}

}  // namespace
}  // namespace fermino
