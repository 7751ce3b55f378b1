// The record types of the score store. Plain records; a field no pass has
// set reads 0, 0X, the empty text or false.
#pragma once

#include <cstdint>

#include "frame/text.h"

namespace fermino {

// The direction texts written before and after a note. Few notes carry
// any, so they are kept apart from the note records.
struct DirectionTexts {
  Text<128> Dtext;  // written before the note
  Text<128> Rtext;  // written after the note
};

// One note, chord member, grace note, rest or forward.
struct NoteDesc {
  // The note's direction texts; empty ones when it has none.
  const Text<128>& Dtext() const;
  const Text<128>& Rtext() const;

  Text<10> accidental;
  int16_t actual = 0;  // <actual-notes> of a tuplet; 0 = none
  int16_t arp = 0;     // position in an arpeggiated chord
  Text<16> pmxbeam;
  Text<16> closebeam;
  char chord = 0;       // 'z' for a chord member
  char clef = 0;        // PMX clef letter in force
  char clefchange = 0;  // clef letter of a change written after the note
  int16_t defaultx = 0;
  char dots = 0;
  Text<16> fermata;
  int16_t from = 0;  // first division occupied, 1-based
  int16_t to = 0;    // last division occupied
  int16_t duration = 0;
  int16_t grace = 0;  // 1, 2, .. in a grace run; -1 grace chord member
  struct DirectionTexts* texts = nullptr;  // made by the note store when first written
  int16_t maxarp = 0;
  int32_t beams = 0;
  int16_t normal = 0;
  int16_t pitchoctave = 0;
  char pitchnote = 0;  // lower-case step letter; 0X = no pitch
  Text<16> pmxgrace;
  Text<32> pmxnote;
  bool present = false;
  Text<128> restbefore;
  Text<128> restafter;
  Text<16> pmxrepeat;
  char rest = 0;   // 'r' for a rest
  char blind = 0;  // 'b' for a forward
  Text<8> pmxslur;
  Text<8> pmxslur2;
  Text<16> staccato;
  Text<16> accent;
  int16_t staff = 0;
  char stem = 0;  // 'u', 'd', 'n'
  Text<8> pmxtied;
  Text<8> pmxtied2;
  int32_t nobeams = 0;
  Text<10> tremolotype;
  Text<16> tuplettype;
  Text<8> type;
  Text<8> normaltype;
  int16_t time = 0;
  int32_t group = 0;        // 1 + its tuplet group in Run::tupletgroups; 0 none
  bool blindstart = false;  // restbefore ends with the blind start of its tuplet
  bool silent = false;      // a rest of a tuplet not written on its line: no rest token
};

// Whether the record holds a note, chord member, grace note, rest or
// forward, which the writer writes; a record with neither pitch nor rest
// (an unpitched note without display step, say) only takes time.
inline bool HoldsNoteOrRest(const NoteDesc& nd) { return IsAlpha(nd.pitchnote) || nd.rest == 'r'; }

// One measure of the whole score.
struct MeasureDesc {
  int16_t beattype = 0;
  int16_t beats = 0;
  int16_t key = 0;
  Text<16> pmxrepeat;
  Text<16> pmxending;
  Text<16> pmxbarstyle;
  Text<16> pmxmeter;
  int16_t voicetime[27][4] = {};  // [ps][slot]
  int16_t measuredur[27] = {};    // [part]
  int16_t keys[27] = {};          // [part]
  uint32_t keyparts = 0;          // bit p: part p gave a key (a <fifths>) in this measure
  int16_t lastto = 0;
};

// A direction row (k = 0) or one of its direction-type entries (k = 1..4).
struct DirectionDesc {
  int32_t part = 0;
  int32_t staff = 0;
  int32_t measure = 0;
  int32_t note = 0;
  int32_t lastnote = 0;
  int32_t voice01 = 0;
  bool isbefore = false;
  char placement = 0;  // 'h' above, 'l' below
  char dirtype = 0;    // d w p h s c
  Text<32> wedgetype;
  Text<16> dynamics;
  Text<16> pedaltype;
  Text<128> words;
  Text<128> pmxtext;
  int16_t defaultx = 0;
  char flag = 0;
};

// The current attributes of one part.
struct AttributesDesc {
  int32_t measure = 0;
  int32_t note = 0;
  int32_t pickup = 0;  // element 1 only: the upbeat in divisions
  int16_t divisions = 0;
  int16_t measuredur = 0;
  int16_t fifths = 0;
  int16_t beats = 0;
  int16_t beattype = 0;
  int16_t symbol = 0;  // 6 common, 5 cut, 0 other
  int16_t staves = 0;
  char sign[4] = {};     // [staff 1..3]
  int32_t line[4] = {};  // [staff 1..3]
  int32_t diatonic = 0;
  int32_t chromatic = 0;
  int32_t octavechange = 0;
};

// The score's header items and title data.
struct ControlDesc {
  Text<256> xmldecl;
  Text<256> doctype;
  Text<128> title;
  Text<128> composer;
  Text<128> lyricist;
  Text<128> encoding;
  Text<128> software;
  Text<128> rights;
  Text<16> id[30];
  Text<32> instrument[30];
  Text<32> worknumber;
};

// One clef change to repeat in voice slot 1.
struct CopyClef {
  int32_t ps = 0;
  int32_t measure = 0;
  int32_t voice01 = 0;
  char clefchange = 0;
  int16_t before = 0;
};

}  // namespace fermino
