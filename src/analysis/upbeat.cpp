#include "analysis/upbeat.h"

#include <string>

#include "frame/errors.h"
#include "frame/tag_vocabulary.h"

namespace fermino {

namespace {

// Staff numbers 0..2 and voice numbers 0..31: every number a note record
// may carry once the staves and voices have been checked.
constexpr int32_t kSumStaves = 3;
constexpr int32_t kSumVoices = 32;

// a + b with 32-bit wrap-around.
int32_t Add32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

void Pickup(Run& run, FIFO q, int32_t& duration) {
  Console& con = run.con;
  con.Ln();
  con.String(" PROCEDURE Pickup : ");
  Tag n = q.first;
  while (Handled(n) && n->tag != measuretag) n = n->next;
  duration = 0;
  int32_t sum[kSumStaves][kSumVoices] = {};
  bool added[kSumStaves][kSumVoices] = {};
  bool isnote = false;
  char chord = 0;
  // The run of one voice: consecutive notes of that voice, whatever their
  // staff, with no backup and no note of another voice between (chord
  // members and grace notes neither count nor end it).
  int32_t runvoice = -1;  // none
  int32_t runsum = 0;
  int32_t longestrun = 0;
  bool inrun = false;  // the current note counts in the run
  // Sets the cursors from the note or time-only record n.
  auto noteCursors = [&run](Tag n) {
    run.part = n->part;
    run.staff = n->staff;
    run.voice = n->voice;
    if (run.staff < 0 || run.staff >= kSumStaves || run.voice < 0 || run.voice >= kSumVoices) {
      Refuse("a note of the first measure on staff " + std::to_string(run.staff) + ", voice " +
             std::to_string(run.voice));
    }
  };
  auto add = [&](int32_t value) {
    int32_t& s = sum[run.staff][run.voice];
    s = Add32(s, value);
    added[run.staff][run.voice] = true;
    if (inrun) {
      runsum = Add32(runsum, value);
      if (runsum > longestrun) longestrun = runsum;
    }
  };
  // A note or time-only record of voice that takes time: it goes on the run
  // of its voice or starts a new one.
  auto joinRun = [&](int32_t voice) {
    if (voice != runvoice) {
      runvoice = voice;
      runsum = 0;
    }
    inrun = true;
  };
  auto endRun = [&] {
    runvoice = -1;
    runsum = 0;
  };
  if (n != nullptr) {
    const std::string endtag(n->endtag().view());
    for (; Handled(n) && n->tag != endtag; n = n->next) {
      if (n->tag == notetag) {
        isnote = true;
        noteCursors(n);
        chord = n->chord;
        inrun = false;
        if (chord != 'c' && n->grace == 0) joinRun(n->voice);
      } else if (n->tag == hiddennotetag) {
        // A time-only record: its duration counts in its voice, if it has one;
        // one without a voice ends the run.
        isnote = false;
        noteCursors(n);
        chord = 0;
        inrun = false;
        if (run.voice > 0) {
          joinRun(n->voice);
          add(n->duration);
        } else {
          endRun();
        }
      } else if (n->tag == backuptag) {
        endRun();
      } else if (n->tag == eonotetag) {
        isnote = false;
      } else if (n->tag == durationtag && isnote && chord != 'c') {
        int32_t noteduration = 0;
        StrToInt(n->between, noteduration);
        add(noteduration);
      }
    }
  }
  // The longest voice: a voice that enters late or stops early does not
  // make the measure short.
  bool any = false;
  for (int32_t s = 0; s < kSumStaves; ++s) {
    for (int32_t v = 0; v < kSumVoices; ++v) {
      if (added[s][v] && (!any || sum[s][v] > duration)) {
        duration = sum[s][v];
        any = true;
      }
    }
  }
  if (longestrun > duration) duration = longestrun;
  con.Ln();
  con.String("Duration of 1st measure : ");
  con.Int(duration, 5);
  const AttributesDesc& a = run.attributes[1];
  if (duration == a.measuredur) duration = 0;
  con.Ln();
  con.String("beats, beattype and divisions : ");
  con.Int(a.beats, 5);
  con.Int(a.beattype, 5);
  con.Int(a.divisions, 5);
  con.Ln();
  con.String("Pickup : ");
  con.Int(duration, 5);
  con.Int(a.measuredur, 5);
}

}  // namespace fermino
