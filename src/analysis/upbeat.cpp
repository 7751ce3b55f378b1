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
  bool isnote = false;
  bool anynote = false;
  char chord = 0;
  if (n != nullptr) {
    const std::string endtag(n->endtag().view());
    for (; Handled(n) && n->tag != endtag; n = n->next) {
      if (n->tag == notetag) {
        isnote = true;
        anynote = true;
        run.part = n->part;
        run.staff = n->staff;
        run.voice = n->voice;
        chord = n->chord;
        if (run.staff < 0 || run.staff >= kSumStaves || run.voice < 0 || run.voice >= kSumVoices) {
          Refuse("a note of the first measure on staff " + std::to_string(run.staff) + ", voice " +
                 std::to_string(run.voice));
        }
      } else if (n->tag == eonotetag) {
        isnote = false;
      } else if (n->tag == durationtag && isnote && chord != 'c') {
        int32_t noteduration = 0;
        StrToInt(n->between, noteduration);
        int32_t& s = sum[run.staff][run.voice];
        s = Add32(s, noteduration);
      }
    }
  }
  if (anynote) duration = sum[run.staff][run.voice];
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
