// The token string of one note or rest: the fragments in their fixed order,
// the conditions under which each is written, the beam and arpeggio state
// carried from note to note, and the end of the voice line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frame/console.h"
#include "frame/errors.h"
#include "frame/files.h"
#include "frame/run.h"
#include "support/harness.h"
#include "writer/note_token.h"
#include "writer/voice_line.h"

namespace fermino {
namespace {

using testing::ScratchDir;

// One part with two staves (ps 0 treble above, ps 1 the bottom staff), 12
// divisions per quarter, 4/4, and an intermediate file to write into.
struct Voice {
  Console con;
  std::unique_ptr<fermino::Run> run = std::make_unique<fermino::Run>(con);
  ScratchDir dir;
  std::unique_ptr<File> file;
  Rider r;
  Text<128> before, after;
  bool tuplet = false;
  VoiceLine line;  // one line for every call

  Voice() {
    fermino::Run& x = *run;
    x.maxpart = 1;
    x.nostaves = 2;
    x.psmap[0] = {1, 1};
    x.psmap[1] = {1, 2};
    x.attributes[1].divisions = 12;
    x.attributes[1].measuredur = 48;
    file = New(dir.File("score.pmxprep"));
    EXPECT_TRUE(file);
    Set(r, file.get(), 0);
  }

  void Put(const NoteDesc& nd, int32_t ps, int32_t slot, int32_t measure, int32_t note) {
    run->notes.ref(ps, slot, measure, note) = nd;
  }

  // Writes the stored record; the bytes this call added.
  std::string Write(int32_t ps, int32_t slot, int32_t measure, int32_t note) {
    const size_t from = file->bytes().size();
    WriteNote2PMX(*run, r, run->notes.at(ps, slot, measure, note), ps, slot, 0, measure, note, before, after,
                  tuplet, line);
    return std::string(file->bytes().substr(from));
  }

  // Stores nd and writes it (top staff, slot 0, measure 1 unless given).
  std::string Token(const NoteDesc& nd, int32_t ps = 0, int32_t slot = 0, int32_t measure = 1,
                    int32_t note = 1) {
    Put(nd, ps, slot, measure, note);
    return Write(ps, slot, measure, note);
  }
};

NoteDesc Pitch(char step, int16_t octave, int16_t duration = 12, const char* type = "quarter",
               char stem = 'u') {
  NoteDesc nd;
  nd.pitchnote = step;
  nd.pitchoctave = octave;
  nd.duration = duration;
  nd.type = type;
  nd.stem = stem;
  nd.clef = 't';
  return nd;
}

NoteDesc Rest(int16_t duration = 12, const char* type = "quarter") {
  NoteDesc nd;
  nd.rest = 'r';
  nd.duration = duration;
  nd.type = type;
  return nd;
}

NoteDesc With(NoteDesc nd, const std::function<void(NoteDesc&)>& change) {
  change(nd);
  return nd;
}

struct Case {
  const char* what;
  NoteDesc nd;
  const char* bytes;
};

TEST(NoteToken, StepsOfOneNote) {
  const Case cases[] = {
      {"quarter with stem up", Pitch('c', 4), " c44u   "},
      {"chord member: no duration, no stem", With(Pitch('e', 4), [](NoteDesc& n) { n.chord = 'z'; }),
       " ze4   "},
      {"stem down is written l", Pitch('c', 4, 12, "quarter", 'd'), " c44l   "},
      // PMX would read an "n" after the octave as a natural.
      {"stemless note: no stem letter",
       With(Pitch('e', 4, 12, "quarter", 'n'), [](NoteDesc& n) { n.accidental = "f"; }), " e44f   "},
      {"no stem writes nothing", Pitch('c', 4, 12, "quarter", 0), " c44   "},
      {"dotted quarter", Pitch('c', 4, 18), " c4d4u   "},
      {"octave and accidental", With(Pitch('f', 5), [](NoteDesc& n) { n.accidental = "s"; }), " f45su   "},
      // PMX would read a stem letter after the editorial mark as a note.
      {"editorial mark after the stem", With(Pitch('f', 5), [](NoteDesc& n) { n.accidental = "sc oes "; }),
       " f45scu oes    "},
      {"editorial mark after a tuplet start",
       With(Pitch('f', 5),
            [](NoteDesc& n) {
              n.accidental = "n oen ";
              n.actual = 3;
              n.normal = 2;
              n.tuplettype = "start";
              n.type = "eighth";
              n.duration = 4;
            }),
       " f45nx3 oen   "},
      {"ornaments each after a blank",
       With(Pitch('c', 4),
            [](NoteDesc& n) {
              n.fermata = " of";
              n.staccato = " o. ";
              n.accent = " o> ";
            }),
       " c44u  of  o.   o> "},
      {"slur starts lead the token",
       With(Pitch('c', 4),
            [](NoteDesc& n) {
              n.pmxslur = " (A ";
              n.pmxslur2 = " (B ";
            }),
       "  (A  (B c44u   "},
      {"slur stops follow the ornaments",
       With(Pitch('c', 4),
            [](NoteDesc& n) {
              n.pmxslur = " )A ";
              n.pmxslur2 = " )B ";
            }),
       " c44u    )A  )B "},
      {"tie start", With(Pitch('c', 4), [](NoteDesc& n) { n.pmxtied = " {0u "; }), "  {0u c44u   "},
      {"tie start in the second tie fragment, stop in the first",
       With(Pitch('c', 4),
            [](NoteDesc& n) {
              n.pmxtied = " }1 ";
              n.pmxtied2 = " {0u ";
            }),
       "  {0u c44u    }1 "},
      {"tie stop in the second fragment", With(Pitch('c', 4), [](NoteDesc& n) { n.pmxtied2 = " }0 "; }),
       " c44u    }0 "},
      {"beam start", With(Pitch('c', 4), [](NoteDesc& n) { n.pmxbeam = " [u "; }), "  [u c44u   "},
      {"beam end without a start is left out", With(Pitch('c', 4), [](NoteDesc& n) { n.pmxbeam = " ] "; }),
       " c44u   "},
      {"cross-staff end without a start is left out",
       With(Pitch('c', 4), [](NoteDesc& n) { n.closebeam = " ] "; }), " c44u   "},
      {"end note that opens a cross-staff piece closes it",
       With(Pitch('c', 4),
            [](NoteDesc& n) {
              n.pmxbeam = " [jf ";
              n.closebeam = " ] ";
            }),
       "  [jf c44u    ] "},
      {"single-note tremolo before the step",
       With(Pitch('e', 5, 12, "quarter", 'd'), [](NoteDesc& n) { n.nobeams = 2; }),
       " \\trrml{7}\\ e45l   "},
      {"two-note tremolo start: group duration, xT, no stem, no beam",
       With(Pitch('c', 4, 24, "half"),
            [](NoteDesc& n) {
              n.tremolotype = "start";
              n.actual = 2;
              n.normal = 1;
              n.beams = 2;
              n.pmxbeam = " [u ";
              n.fermata = " of";
            }),
       " c24xT20  "},
      {"two-note tremolo stop: no duration, no beam end",
       With(Pitch('d', 4, 24, "half"),
            [](NoteDesc& n) {
              n.tremolotype = "stop";
              n.actual = 2;
              n.normal = 1;
              n.pmxbeam = " ] ";
            }),
       " d4u  "},
      {"tuplet start without beam: x3, no stem, no fermata",
       With(Pitch('c', 5, 4, "eighth"),
            [](NoteDesc& n) {
              n.tuplettype = "start";
              n.actual = 3;
              n.normal = 2;
              n.fermata = " of";
            }),
       " c45x3  "},
      {"quarter rest", Rest(), " r4 "},
      {"whole-measure rest", Rest(48, "whole"), " rp "},
      {"tuplet rest start", With(Rest(4, "eighth"),
                                 [](NoteDesc& n) {
                                   n.tuplettype = "start";
                                   n.actual = 3;
                                   n.normal = 2;
                                 }),
       " r4x3 "},
      {"rest: slur stop, nothing else of the note's fragments",
       With(Rest(),
            [](NoteDesc& n) {
              n.pmxslur = " )A ";
              n.pmxslur2 = " (B ";
              n.pmxtied = " {0u ";
              n.pmxbeam = " [u ";
              n.fermata = " of";
              n.stem = 'u';
              n.arp = 1;
              n.maxarp = 1;
            }),
       " r4 )A  "},
      {"rest with clef change", With(Rest(), [](NoteDesc& n) { n.clefchange = 'b'; }), " r4  Cb "},
      {"forward: only its invisible rests", With(Rest(18, "quarter"), [](NoteDesc& n) { n.blind = 'b'; }),
       "  r4b r8b  "},
      {"forward of a whole measure is no rp", With(Rest(48, "whole"), [](NoteDesc& n) { n.blind = 'b'; }),
       "  r0b  "},
      {"forward of no length writes no rest", With(Rest(0, ""), [](NoteDesc& n) { n.blind = 'b'; }), "  "},
      {"forward of negative length writes no rest", With(Rest(-6, ""), [](NoteDesc& n) { n.blind = 'b'; }),
       "  "},
      // Inside a grace run PMX reads only pitches.
      {"later grace note: only the accidental's letters",
       With(Pitch('e', 5, 0, "eighth"),
            [](NoteDesc& n) {
              n.grace = 2;
              n.accidental = "nc oen ";
            }),
       " e5n   "},
      {"grace note: no tie start or stop",
       With(Pitch('d', 5, 0, "eighth"),
            [](NoteDesc& n) {
              n.grace = 2;
              n.pmxtied = " {0u ";
              n.pmxtied2 = " }1 ";
            }),
       " d5   "},
      {"first grace note: no tie start",
       With(Pitch('d', 5, 0, "eighth"),
            [](NoteDesc& n) {
              n.grace = 1;
              n.pmxgrace = "G1m1d5 ";
              n.pmxtied2 = " {2 ";
            }),
       " G1m1d5    "},
      {"grace note starting a tuplet: no x",
       With(Pitch('c', 5, 0, "eighth"),
            [](NoteDesc& n) {
              n.grace = 2;
              n.tuplettype = "start";
              n.actual = 3;
              n.normal = 2;
            }),
       " c5  "},
  };
  for (const Case& c : cases) {
    Voice v;
    EXPECT_EQ(v.Token(c.nd), c.bytes) << c.what;
  }
}

TEST(NoteToken, ClefChangeAfterTheNoteIsReported) {
  Voice v;
  EXPECT_EQ(v.Token(With(Pitch('c', 4), [](NoteDesc& n) { n.clefchange = 't'; })), " c44u    Ct ");
  EXPECT_EQ(v.con.text(), "cleff" "t");
}

TEST(NoteToken, TokenIsCutAt63Characters) {
  Voice v;
  const std::string frag = "abcdefghijklmno";  // 15 characters each
  NoteDesc nd = With(Pitch('c', 4), [&](NoteDesc& n) {
    n.fermata = frag;
    n.staccato = frag;
    n.accent = frag;
    n.pmxslur = " (A ";
    n.pmxslur2 = " (B ";
    n.pmxtied = " {0u ";
  });
  const std::string whole = "  (A  (B  {0u c44u " + frag + " " + frag + " " + frag;
  ASSERT_GT(whole.size(), 63u);
  EXPECT_EQ(v.Token(nd), whole.substr(0, 63));
}

TEST(NoteToken, AForwardTokenHoldsAWholeChain) {
  // 31 whole notes (125 characters of chain) and a clef change: nothing is
  // cut. A 32nd whole note is beyond the chain's 31 pieces.
  std::string chain = " ";
  for (int i = 0; i < 31; ++i) chain += "r0b ";
  for (int16_t wholes : {31, 32}) {
    Voice v;
    const NoteDesc nd = With(Rest(static_cast<int16_t>(wholes * 48), "whole"), [](NoteDesc& n) {
      n.blind = 'b';
      n.clefchange = 'b';
    });
    EXPECT_EQ(v.Token(nd), " " + chain + "  Cb ") << wholes;
  }
}

TEST(NoteToken, TextsAndRestsAroundTheToken) {
  Voice v;
  v.run->lastnote0[1][1][1] = 1;
  NoteDesc nd = With(Pitch('c', 4, 4, "eighth"), [&v](NoteDesc& n) {  // a triplet's middle note
    v.run->notes.Texts(n).Dtext = " Dt ";
    n.restbefore = " r4b ";
    v.run->notes.Texts(n).Rtext = " Rt ";
    n.restafter = " r2b ";
    n.actual = 3;
    n.normal = 2;
  });
  v.line.tuplet.open = true;
  EXPECT_EQ(v.Token(nd), " Dt  r4b  c4u   Rt  r2b  /");
  EXPECT_EQ(v.before, " Dt ");
  EXPECT_EQ(v.after, " Rt ");
  EXPECT_TRUE(v.tuplet);
  EXPECT_EQ(v.Token(Rest(), 0, 0, 1, 2), " r4 ");
  EXPECT_FALSE(v.tuplet);
  EXPECT_EQ(v.before, "");
}

TEST(NoteToken, TripletOfEighthsUnderOneBeam) {
  Voice v;
  auto member = [](char step, const char* tuplettype, const char* beam) {
    return With(Pitch(step, 5, 4, "eighth"), [&](NoteDesc& n) {
      n.actual = 3;
      n.normal = 2;
      n.tuplettype = tuplettype;
      n.pmxbeam = beam;
      n.fermata = " of";
    });
  };
  EXPECT_EQ(v.Token(member('c', "start", " [u "), 0, 0, 1, 1), "  [u c45x3  ");
  EXPECT_TRUE(v.run->beamopen[0][0]);
  // A chord member that carries the tuplet start too writes no "x": PMX
  // takes none in a chord note.
  EXPECT_EQ(v.Token(With(member('e', "start", ""), [](NoteDesc& n) { n.chord = 'z'; }), 0, 0, 1, 2), " ze5  ");
  EXPECT_EQ(v.Token(member('d', "", ""), 0, 0, 1, 3), " d5u  ");
  EXPECT_EQ(v.Token(member('e', "stop", " ] "), 0, 0, 1, 4), " e5u   ] ");
  EXPECT_FALSE(v.run->beamopen[0][0]);
}

TEST(NoteToken, BeamEndOnlyOnTheSlotOfItsStart) {
  Voice v;
  const NoteDesc start = With(Pitch('c', 4), [](NoteDesc& n) { n.pmxbeam = " [u "; });
  const NoteDesc end = With(Pitch('d', 4), [](NoteDesc& n) { n.pmxbeam = " ] "; });
  EXPECT_EQ(v.Token(start, 0, 0, 1, 1), "  [u c44u   ");
  // Another slot and another staff have no open beam.
  EXPECT_EQ(v.Token(end, 0, 1, 1, 2), " d44u   ");
  EXPECT_EQ(v.Token(end, 1, 0, 1, 2), " d44u   ");
  // The open beam is carried across the bar line and closed once.
  EXPECT_EQ(v.Token(end, 0, 0, 2, 1), " d44u    ] ");
  EXPECT_EQ(v.Token(end, 0, 0, 2, 2), " d44u   ");
  // A tuplet member that is not the last closes no beam, and a cross-staff
  // close is not written on a tuplet member.
  EXPECT_EQ(v.Token(start, 0, 0, 2, 3), "  [u c44u   ");
  NoteDesc inner = With(end, [](NoteDesc& n) {
    n.actual = 3;
    n.normal = 2;
    n.duration = 8;
    n.closebeam = " ] ";
  });
  v.line.tuplet.open = true;
  EXPECT_EQ(v.Token(inner, 0, 0, 2, 4), " d4u  ");
  EXPECT_TRUE(v.run->beamopen[0][0]);
}

TEST(NoteToken, ArpeggioMarksOnFirstAndLastNote) {
  Voice v;
  v.run->maxarp = 7;  // left by the note pass at the score's last arpeggio
  EXPECT_EQ(v.Token(With(Pitch('c', 4), [](NoteDesc& n) {
              n.arp = 1;
              n.maxarp = 3;
            }), 0, 0, 1, 1),
            " c44u    ? ");
  EXPECT_EQ(v.run->maxarp, 3);
  EXPECT_EQ(v.Token(With(Pitch('e', 4), [](NoteDesc& n) {
              n.chord = 'z';
              n.arp = 2;
            }), 0, 0, 1, 2),
            " ze4   ");
  EXPECT_EQ(v.Token(With(Pitch('g', 4), [](NoteDesc& n) {
              n.chord = 'z';
              n.arp = 3;
            }), 0, 0, 1, 3),
            " zg4    ? ");
  EXPECT_EQ(v.run->maxarp, 0);
  // A one-note arpeggio gets both marks.
  EXPECT_EQ(v.Token(With(Pitch('c', 4), [](NoteDesc& n) {
              n.arp = 1;
              n.maxarp = 1;
            }), 0, 0, 1, 4),
            " c44u    ?  ? ");
  EXPECT_EQ(v.run->maxarp, 0);
}

// A grace run of two notes (the first starts a slur), then the main note on
// which the slur ends.
void GraceRun(Voice& v, int32_t measure) {
  v.Put(With(Pitch('c', 5, 0, "eighth"),
             [](NoteDesc& n) {
               n.grace = 1;
               n.pmxgrace = "G2m1c5 ";
               n.pmxslur = " (A ";
               n.accidental = "s";
             }),
        0, 0, measure, 1);
  v.Put(With(Pitch('d', 5, 0, "eighth"),
             [](NoteDesc& n) {
               n.grace = 2;
               n.accidental = "f";
               n.pmxslur = " )B ";
               n.pmxbeam = " [u ";
             }),
        0, 0, measure, 2);
  v.Put(With(Pitch('e', 5, 12, "quarter", 'd'), [](NoteDesc& n) { n.pmxslur = " )A "; }), 0, 0, measure, 3);
}

TEST(NoteToken, GraceRunWithAndWithoutOptionG) {
  {
    Voice v;
    GraceRun(v, 1);
    EXPECT_EQ(v.Write(0, 0, 1, 1), "  (A G2m1c5    ");
    EXPECT_EQ(v.Write(0, 0, 1, 2), " d5f   ");
    EXPECT_EQ(v.Write(0, 0, 1, 3), " e45l    )A ");
    EXPECT_FALSE(v.run->beamopen[0][0]);
  }
  {
    Voice v;
    Incl(v.run->outputset, kOptionG);
    GraceRun(v, 1);
    EXPECT_EQ(v.Write(0, 0, 1, 1), " G2m1c5    ");
    EXPECT_EQ(v.Write(0, 0, 1, 2), " d5f   ");
    EXPECT_EQ(v.Write(0, 0, 1, 3), " e45l   ");
  }
}

TEST(NoteToken, OptionGLooksBackIntoThePreviousMeasure) {
  Voice v;
  Incl(v.run->outputset, kOptionG);
  const NoteDesc stop = With(Pitch('e', 5), [](NoteDesc& n) { n.pmxslur = " )A "; });
  // Slot 0's last note of measure 1 is a grace note, slot 1's is not.
  v.Put(With(Pitch('c', 5, 0, "eighth"), [](NoteDesc& n) { n.grace = 1; }), 0, 0, 1, 4);
  v.Put(Pitch('c', 5), 0, 1, 1, 5);
  v.run->lastnote0[1][1][1] = 4;
  v.run->lastnote1[1][1][1] = 5;
  EXPECT_EQ(v.Token(stop, 0, 0, 2, 1), " e45u   ");
  EXPECT_EQ(v.Token(stop, 0, 1, 2, 1), " e45u    )A ");
  // Slot 2 looks at slot 2's record of slot 0's last note number.
  EXPECT_EQ(v.Token(stop, 0, 2, 2, 1), " e45u    )A ");
  v.Put(With(Pitch('c', 5, 0, "eighth"), [](NoteDesc& n) { n.grace = 1; }), 0, 2, 1, 4);
  EXPECT_EQ(v.Token(stop, 0, 2, 2, 1), " e45u   ");
  // In measure 1 note number 1 has no previous note.
  EXPECT_EQ(v.Token(stop, 0, 0, 1, 1), " e45u    )A ");
}

// Notes of a triplet of eighths (4 divisions at 12) with their beam marks.
NoteDesc Triplet(NoteDesc nd, const char* tuplettype, const char* beam = "") {
  nd.actual = 3;
  nd.normal = 2;
  nd.type = "eighth";
  nd.duration = 4;
  nd.tuplettype = tuplettype;
  nd.pmxbeam = beam;
  return nd;
}

TEST(NoteToken, BeamEndInsideATupletIsHeldForItsLastRecord) {
  {  // ended on the last note's own place, before its clef change
    Voice v;
    EXPECT_EQ(v.Token(Triplet(Pitch('c', 5), "start", " [u "), 0, 0, 1, 1), "  [u c45x3  ");
    EXPECT_EQ(v.Token(Triplet(Pitch('d', 5), "", " ]"), 0, 0, 1, 2), " d5u  ");
    EXPECT_TRUE(v.run->beamopen[0][0]);
    const NoteDesc last = With(Triplet(Pitch('e', 5), "stop"), [](NoteDesc& n) {
      n.pmxslur = " )A ";
      n.clefchange = 'b';
    });
    EXPECT_EQ(v.Token(last, 0, 0, 1, 3), " e5u   )A  ] Cb ");
    EXPECT_FALSE(v.run->beamopen[0][0]);
  }
  {  // a rest as the last record; an end on the first note is held too
    Voice v;
    EXPECT_EQ(v.Token(Triplet(Pitch('c', 5), "start", " [u "), 0, 0, 1, 1), "  [u c45x3  ");
    EXPECT_EQ(v.Token(Triplet(Pitch('d', 5), "", " ]"), 0, 0, 1, 2), " d5u  ");
    EXPECT_EQ(v.Token(Triplet(Rest(), "stop"), 0, 0, 1, 3), " r ] ");
    EXPECT_FALSE(v.run->beamopen[0][0]);
    EXPECT_EQ(v.Token(Triplet(Pitch('c', 5), "start", " [u "), 0, 0, 1, 4), "  [u c45x3  ");
    v.run->beamopen[0][0] = true;  // a beam that began before the tuplet ends on its first note
    NoteDesc first = Triplet(Pitch('c', 5), "start", " ]");
    EXPECT_EQ(v.Token(first, 0, 0, 1, 5), " c45x3  ");
    EXPECT_EQ(v.Token(Triplet(Pitch('d', 5), ""), 0, 0, 1, 6), " d5u  ");
    // The last note's own end and the held one close the beam once.
    EXPECT_EQ(v.Token(Triplet(Pitch('e', 5), "stop", " ]"), 0, 0, 1, 7), " e5u   ]");
    EXPECT_FALSE(v.run->beamopen[0][0]);
  }
}

TEST(NoteToken, BeamStillOpenAtTheLinesLastPitchedNoteIsClosedThere) {
  Voice v;
  v.line.lastpitched = 3;
  v.run->lastnote0[1][1][1] = 4;
  EXPECT_EQ(v.Token(With(Pitch('c', 5, 6, "eighth"), [](NoteDesc& n) { n.pmxbeam = " [u "; }), 0, 0, 1, 1),
            "  [u c85u   ");
  EXPECT_EQ(v.Token(Pitch('d', 5, 6, "eighth"), 0, 0, 1, 2), " d85u   ");
  // A chord member can be the last: the beam is closed before the clef
  // change, the texts and the rests after the note.
  const NoteDesc member = With(Pitch('f', 5, 6, "eighth"), [&v](NoteDesc& n) {
    n.chord = 'z';
    n.clefchange = 'b';
    v.run->notes.Texts(n).Rtext = " Rt ";
    n.restafter = " r8b ";
  });
  EXPECT_EQ(v.Token(member, 0, 0, 1, 3), " zf5    ] Cb  Rt  r8b ");
  EXPECT_FALSE(v.run->beamopen[0][0]);
  EXPECT_EQ(v.Token(Rest(6, "eighth"), 0, 0, 1, 4), " r8  /");
  // The end in the next measure finds no beam open.
  v.line = VoiceLine{};
  EXPECT_EQ(v.Token(With(Pitch('g', 5, 6, "eighth"), [](NoteDesc& n) { n.pmxbeam = " ]"; }), 0, 0, 2, 1),
            " g85u   ");
}

TEST(NoteToken, TheLinesLastPitchedNote) {
  struct Case {
    const char* what;
    std::vector<NoteDesc> notes;  // numbers 1, 2, ..
    int32_t from, to;
    int32_t last;
  };
  const NoteDesc grace = With(Pitch('d', 5, 0, "eighth"), [](NoteDesc& n) { n.grace = 1; });
  const NoteDesc member = With(Pitch('e', 5), [](NoteDesc& n) { n.chord = 'z'; });
  const Case cases[] = {
      {"rests and grace notes after it", {Pitch('c', 5), Rest(), grace, Rest()}, 1, 4, 1},
      {"a chord member counts", {Pitch('c', 5), member, Rest()}, 1, 3, 2},
      {"only within the range", {Pitch('c', 5), Pitch('d', 5), Pitch('e', 5)}, 1, 2, 2},
      {"no pitched note", {Rest(), grace}, 1, 2, 0},
      {"an empty slot", {}, 100, 0, 0},
  };
  for (const Case& c : cases) {
    Voice v;
    for (size_t i = 0; i < c.notes.size(); ++i) v.Put(c.notes[i], 0, 1, 2, static_cast<int32_t>(i + 1));
    EXPECT_EQ(BeginVoiceLine(*v.run, 0, 1, 2, c.from, c.to).lastpitched, c.last) << c.what;
  }
}

// Writes the records in order on one line; the message of a refusal, or
// empty.
std::string Refusal(const std::vector<NoteDesc>& notes) {
  Voice v;
  try {
    for (size_t i = 0; i < notes.size(); ++i) v.Token(notes[i], 0, 0, 1, static_cast<int32_t>(i + 1));
  } catch (const CapacityError& e) {
    return e.what();
  }
  return "";
}

TEST(NoteToken, WhatPMXCannotWriteIsRefused) {
  const NoteDesc start = Triplet(Pitch('c', 5), "start");
  const NoteDesc later = Triplet(Pitch('d', 5), "");
  // Four whole notes (at 12 divisions) have no duration digit; nor has the
  // span of a triplet of wholes in the time of four.
  const NoteDesc wholes = With(start, [](NoteDesc& n) {
    n.type = "whole";
    n.normal = 4;
  });
  const std::string length =
      "refused: measure 1 of part 1: a note length PMX cannot write (192 divisions at 12 per quarter)";
  const std::string span =
      "refused: measure 1 of part 1: a tuplet span PMX cannot write (192 divisions at 12 per quarter)";
  const std::string unwritten =
      "refused: measure 1 of part 1: a tuplet note whose tuplet is not written (its start is missing or invisible)";
  // The start of count 32nds in the time of 16, one division each (their
  // span is 24).
  auto thirtySeconds = [&start](int16_t count) {
    return With(start, [count](NoteDesc& n) {
      n.actual = count;
      n.normal = 16;
      n.type = "32nd";
      n.duration = 1;
    });
  };
  const struct {
    const char* what;
    std::vector<NoteDesc> notes;
    std::string refusal;
  } cases[] = {
      {"a note without digit", {Pitch('c', 4, 192, "")}, length},
      {"a rest without digit", {Rest(192, "")}, length},
      {"a tuplet start whose span has no digit", {wholes}, span},
      {"a rest starting such a tuplet", {With(wholes, [](NoteDesc& n) { n.pitchnote = 0; n.rest = 'r'; })}, span},
      {"a later tuplet note without start", {later}, unwritten},
      {"a later tuplet rest without start", {Triplet(Rest(), "stop")}, unwritten},
      {"a later note after the tuplet's stop", {start, Triplet(Pitch('d', 5), "stop"), later}, unwritten},
      {"a tuplet of 25 notes", {thirtySeconds(25)}, "refused: measure 1 of part 1: a tuplet of 25 notes; PMX takes at most 24"},
      // What carries no digit by design is written.
      {"later notes of an open tuplet", {start, later, Triplet(Rest(), ""), Triplet(Pitch('e', 5), "stop")}, ""},
      {"a chord member after the tuplet's stop",
       {start, later, Triplet(Pitch('e', 5), "stop"), With(later, [](NoteDesc& n) { n.chord = 'z'; })}, ""},
      {"a chord member, a grace note, a forward of that length",
       {Pitch('c', 4), With(Pitch('e', 4, 192, ""), [](NoteDesc& n) { n.chord = 'z'; }),
        With(Pitch('d', 5, 0, ""), [](NoteDesc& n) { n.grace = 1; }),
        With(Rest(192, ""), [](NoteDesc& n) { n.blind = 'b'; })},
       ""},
      {"the second note of a tremolo pair in a tuplet",
       {With(Pitch('d', 4, 24, "half"), [](NoteDesc& n) {
         n.tremolotype = "stop";
         n.actual = 2;
         n.normal = 1;
       })},
       ""},
      {"a whole-measure rest", {Rest(48, "")}, ""},
      {"a tuplet of 24 notes", {thirtySeconds(24)}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.notes), c.refusal) << c.what;
}

// A grace run whose later notes start slurs: its first note writes them.
TEST(NoteToken, LaterGraceSlurStartsGoOnTheRunsFirstNote) {
  for (const bool optionG : {false, true}) {
    Voice v;
    if (optionG) Incl(v.run->outputset, kOptionG);
    auto grace = [](char step, int16_t position, const char* slur, const char* slur2 = "") {
      return With(Pitch(step, 5, 0, "eighth"), [&](NoteDesc& n) {
        n.grace = position;
        n.pmxslur = slur;
        n.pmxslur2 = slur2;
      });
    };
    v.Put(With(grace('c', 1, " (A "), [](NoteDesc& n) { n.pmxgrace = "G3m1c5 "; }), 0, 0, 1, 1);
    v.Put(grace('e', -1, " (X "), 0, 0, 1, 2);  // a chord member is passed over
    v.Put(grace('d', 2, " (B ", " (C "), 0, 0, 1, 3);
    v.Put(grace('e', 3, " )D "), 0, 0, 1, 4);
    v.Put(With(Pitch('f', 5), [](NoteDesc& n) { n.pmxslur = " (E "; }), 0, 0, 1, 6);  // after an empty record
    v.Put(grace('g', 1, " (F "), 0, 0, 1, 7);                                       // the next run
    EXPECT_EQ(v.Write(0, 0, 1, 1), optionG ? " G3m1c5    " : "  (A  (B  (C G3m1c5    ");
    EXPECT_EQ(v.Write(0, 0, 1, 3), " d5   ");
    EXPECT_EQ(v.Write(0, 0, 1, 6), "  (E f45u   ");
  }
}

struct LineEnd {
  const char* what;
  int32_t ps, slot;
  int32_t lastnote0, lastnote1, lastnoteall;
  const char* bytes;
};

TEST(NoteToken, EndOfTheVoiceLine) {
  // The note is number 5 in measure 1; the bottom staff is ps 1.
  const LineEnd cases[] = {
      {"bottom staff, first slot: bar style, right repeat on a new line", 1, 0, 5, 0, 5,
       " r4  Rd \r\n Rr  /"},
      {"bottom staff, second slot", 1, 1, 0, 5, 6, " r4  /"},
      {"upper staff, first slot", 0, 0, 5, 0, 6, " r4  /"},
      {"third slot closes only on the staff's last note", 0, 2, 5, 5, 6, " r4 "},
      {"third slot on the staff's last note", 1, 2, 0, 0, 5, " r4  /"},
      {"not the slot's last note", 1, 0, 6, 5, 6, " r4 "},
      {"first slot ended by the staff's last note", 1, 0, 6, 0, 5, " r4  Rd \r\n Rr  /"},
  };
  for (const LineEnd& c : cases) {
    Voice v;
    const PartStaff at = v.run->psmap[c.ps];
    v.run->lastnote0[at.part][at.staff][1] = c.lastnote0;
    v.run->lastnote1[at.part][at.staff][1] = c.lastnote1;
    v.run->lastnoteall[at.part][at.staff][1] = c.lastnoteall;
    v.run->measures[1].pmxbarstyle = " Rd ";
    v.run->measures[1].pmxrepeat = " Rr ";
    EXPECT_EQ(v.Token(Rest(), c.ps, c.slot, 1, 5), c.bytes) << c.what;
  }
}

TEST(NoteToken, LeftRepeatIsNoLineEndMark) {
  Voice v;
  v.run->lastnote0[1][2][1] = 1;
  v.run->measures[1].pmxrepeat = " Rl ";
  EXPECT_EQ(v.Token(Rest(), 1, 0, 1, 1), " r4  /");
}

TEST(NoteToken, GraceChordMemberWritesNothing) {
  Voice v;
  v.run->lastnoteall[1][2][3] = 5;
  v.run->lastnote0[1][2][3] = 5;
  NoteDesc nd = With(Pitch('e', 5, 0, "eighth"), [&v](NoteDesc& n) {
    n.grace = -1;
    v.run->notes.Texts(n).Dtext = " Dt ";
    n.restafter = " r2b ";
  });
  EXPECT_EQ(v.Token(nd, 1, 0, 3, 5), "");
  EXPECT_EQ(v.con.text(), "\ngrace = -1    1    3    5");
}

}  // namespace
}  // namespace fermino
