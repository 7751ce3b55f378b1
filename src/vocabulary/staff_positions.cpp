/*
 * Converts pitches into staff positions and uses them for tremolo text; a separate search finds
 * the nearest of some horizontal positions. DiaDiff counts scale steps between two pitches,
 * PosInStaff adds the position of a clef's reference note, and pmxTremolo builds its TeX text on
 * that result.
 */
#include "vocabulary/staff_positions.h"

#include <string>

#include "frame/errors.h"
#include "frame/int16.h"

namespace fermino {

namespace {

// c 0, d 1, e 2, f 3, g 4, a 5, b 6; anything else 0.
int32_t StepIndex(char step) {
  switch (step) {
    case 'c': return 0;
    case 'd': return 1;
    case 'e': return 2;
    case 'f': return 3;
    case 'g': return 4;
    case 'a': return 5;
    case 'b': return 6;
    default: return 0;
  }
}

// |v| in 16 bits (the smallest value stays itself).
int16_t Abs16(int16_t v) { return v < 0 ? Wrap16(-int32_t{v}) : v; }

}  // namespace

int32_t DiaDiff(char pitchnote, int16_t pitchoctave, char refnote, int16_t refoctave) {
  const int32_t octaves = Sub16(pitchoctave, refoctave);
  // Octave numbers change at c, so the step difference may be negative: from b4 to c5 it is 7 * 1
  // + (0 - 6) = 1.
  return 7 * octaves + (StepIndex(pitchnote) - StepIndex(refnote));
}

int32_t PosInStaff(Run& run, char pitchnote, int16_t pitchoctave, char clef) {
  switch (clef) {
    // Each clef names a reference note and its position. Under 't', g4 stands at 2, so e4 gives -2
    // + 2 = 0 and f5 gives 7 - 1 + 2 = 8.
    case 't': return DiaDiff(pitchnote, pitchoctave, 'g', 4) + 2;
    case 'b': return DiaDiff(pitchnote, pitchoctave, 'f', 3) + 6;
    case 'a': return DiaDiff(pitchnote, pitchoctave, 'c', 4) + 4;
    case 'n': return DiaDiff(pitchnote, pitchoctave, 'c', 4) + 6;
    default:
      run.con.Ln();
      run.con.String("PosinStaff: clef not implemented : ");
      run.con.Char(clef);
      return 0;
  }
}

void pmxTremolo(Run& run, char pitchnote, int16_t pitchoctave, char stem, char clef,
                int32_t nobeams, char pmxdur0, Text<16>& res) {
  const int32_t pos = PosInStaff(run, pitchnote, pitchoctave, clef);
  const std::string offset = IntToString(pos);  // in full; res cuts

  char stemletter = (stem == 'd' || stem == '\0') ? 'l' : stem;
  // Duration '0' overrides the stem passed in: above the middle line the letter is 'l', on or
  // below it 'u'.
  if (pmxdur0 == '0') stemletter = pos > 4 ? 'l' : 'u';

  res = "\\";
  switch (pmxdur0) {
    case '0': AppendCh(res, 'T'); break;
    case '2':
    case '4': AppendCh(res, 't'); break;
    default:
      // Only the "T" or "t" is left out then; the rest of the text is still written.
      run.con.String(" pmxTremolo ; unknown pmx duration : ");
      run.con.Char(pmxdur0);
      break;
  }
  // More strokes than res can hold change nothing further.
  for (int32_t i = 0; i < nobeams && i < Text<16>::capacity; ++i) AppendCh(res, 'r');
  AppendCh(res, 'm');
  AppendCh(res, stemletter);
  AppendCh(res, '{');
  Append(res, offset);
  Append(res, "}\\ ");
}

int16_t MinDist(int16_t x, std::span<const int16_t> pos, int16_t posmax) {
  if (posmax <= 0 || pos.empty()) return 0;
  // Checked before the loop because indexing a span does no range check of its own.
  if (static_cast<size_t>(posmax) > pos.size()) {
    Refuse("nearest position: " + std::to_string(posmax) + " positions asked for, only " +
           std::to_string(pos.size()) + " given");
  }
  int16_t imin = 0;
  int16_t delta = Abs16(Sub16(x, pos[0]));
  for (int16_t i = 1; i < posmax; ++i) {
    const int16_t d = Abs16(Sub16(x, pos[i]));
    // Strictly less, so the first of equal distances wins: x = 10 with positions 4, 8, 12 has
    // distances 6, 2, 2 and gives index 1.
    if (d < delta) {
      imin = i;
      delta = d;
    }
  }
  return imin;
}

}  // namespace fermino
