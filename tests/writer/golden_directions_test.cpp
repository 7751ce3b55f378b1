// Whole conversions of scores with directions and attribute changes, each
// output file compared byte for byte with one worked out by hand: dynamics
// (at a measure start, on the lower staff of a piano part by default-x, after
// notes), crescendo and diminuendo hairpins, words above and below joined on
// one note, metronome marks, pedal marks, segno and coda, texts after the last
// note of a staff, clef changes (within a measure, and before the first note
// of a measure with its copy into the second voice), a key change and a meter
// change in later measures; and a lyrics score with option L, its verse file
// too.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"

namespace fermino {
namespace {

// piano_directions: words with a metronome joined on the first note, p and a
// crescendo at the start with a negative default-x, words below, the
// hairpin's stop, mf after the notes of the upper staff, pedal start and
// words on one note, pedal stop; words and coda around a grace note, f on
// the lower staff at the start by default-x. changes: segno and a
// diminuendo at the start, a mid-measure clef change, a key change, three
// word texts joined, a clef change before the first note of its measure on a
// staff with two voices, a meter change with two voices on the bottom staff,
// ff without default-x, words then pedal, a whole-measure rest after the
// meter change, pedal stop, words and a crescendo after the last notes.
// lyrics: three verses, a fermata after a lyric; the same PMX file with and
// without option L.
const testing::GoldenCase kCases[] = {
    {"directions/piano_directions.xml", "", "piano_directions.pmx"},
    {"golden_directions/changes.xml", "", "changes.pmx"},
    {"scorepass/lyrics.xml", "L", "lyrics.pmx"},
    {"scorepass/lyrics.xml", "", "lyrics.pmx"},
};

TEST(GoldenDirections, WholeOutputFiles) {
  testing::ExpectOutputFiles("golden_directions", kCases);
}

TEST(GoldenDirections, VerseFileOfTheLyricsScore) {
  testing::ScratchDir dir;
  const auto o = testing::RunFermino(testing::Fixture("scorepass/lyrics.xml") + " " + dir.File("song.pmx") + " L");
  ASSERT_EQ(o.status, 0) << o.console;
  EXPECT_EQ(testing::ReadFile(dir.File("songtext.txt")),
            testing::ReadFile(testing::Fixture("golden_directions/songtext.txt")));
}

}  // namespace
}  // namespace fermino
