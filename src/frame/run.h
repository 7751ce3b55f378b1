// Everything one conversion owns: options, files, the tag list, the score
// store, the cursors of the passes and the memories of the token builders.
// One Run is created per conversion and passed by reference, so many
// conversions can run in one process. A Run is large; create it on the heap.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/bulk_memory.h"
#include "frame/console.h"
#include "frame/files.h"
#include "frame/records.h"
#include "frame/text.h"
#include "frame/tag_record.h"

namespace fermino {

// A set of small integers 0..31.
using SmallSet = uint32_t;
constexpr bool In(int32_t i, SmallSet s) { return i >= 0 && i < 32 && ((s >> i) & 1u) != 0; }
constexpr void Incl(SmallSet& s, int32_t i) {
  if (i >= 0 && i < 32) s |= (1u << i);
}
constexpr void Excl(SmallSet& s, int32_t i) {
  if (i >= 0 && i < 32) s &= ~(1u << i);
}

// The option letters and their bits in outputset.
enum OptionBit : int {
  kOptionP = 0,  // tag-list dump
  kOptionD = 1,  // direction listing
  kOptionV = 2,  // voice listings
  kOptionA = 3,  // tag statistics
  kOptionL = 4,  // verse file
  kOptionS = 5,  // remove slurs
  kOptionT = 6,  // remove ties
  kOptionG = 7,  // slurred grace notes
  kOptionX = 8,  // slur fragments with "x"
};

// Capacities of the data model.
constexpr int kMaxParts = 26;         // part numbers 1..26
constexpr int kMaxStavesPerPart = 2;  // staves 1..2
constexpr int kLinearStaves = 27;     // ps 0..26
constexpr int kSlots = 3;             // voice slots 0..2
constexpr int kMeasures = 400;        // measures 1..399
constexpr int kNotes = 64;            // notes 1..63 per part and measure
constexpr int kDirections = 2000;     // directions 1..1999
constexpr int kDirectionTypes = 4;    // entries 1..4 per direction
constexpr int kClefCopies = 27;       // clef copies 1..26

// The note store [ps][slot][measure][note], allocated on demand: a record
// never written reads as zero.
class NoteStore {
 public:
  NoteStore() = default;

  static bool Inside(int32_t ps, int32_t slot, int32_t measure, int32_t note) {
    return ps >= 0 && ps < kLinearStaves && slot >= 0 && slot < kSlots && measure >= 0 &&
           measure < kMeasures && note >= 0 && note < kNotes;
  }
  // The record for reading: the zero record when never written or outside.
  const NoteDesc& at(int32_t ps, int32_t slot, int32_t measure, int32_t note) const;
  // The record for writing, created when first written. A place outside the
  // store is refused.
  NoteDesc& ref(int32_t ps, int32_t slot, int32_t measure, int32_t note);
  // The direction texts of a note, made when first asked for.
  DirectionTexts& Texts(NoteDesc& note);
  // Number of records written (for tests and benchmarks).
  size_t records() const { return count_; }

 private:
  struct Block {  // the notes of one linear staff, slot and measure, up to the highest written
    std::vector<NoteDesc*> notes;
  };
  Pool<NoteDesc, 512> pool_;
  Pool<DirectionTexts, 256> texts_;
  struct Row {  // the measures of one linear staff and slot
    std::unique_ptr<Block> measures[kMeasures];
  };
  std::unique_ptr<Row> rows_[kLinearStaves * kSlots];
  size_t count_ = 0;
};

// The direction store [dirnum][k], rows allocated on demand.
class DirectionStore {
 public:
  DirectionStore() : rows_(kDirections) {}
  static bool Inside(int32_t dirnum, int32_t k) {
    return dirnum >= 0 && dirnum < kDirections && k >= 0 && k <= kDirectionTypes;
  }
  const DirectionDesc& at(int32_t dirnum, int32_t k) const;
  DirectionDesc& ref(int32_t dirnum, int32_t k);

 private:
  struct Row {  // the direction (k = 0) and its entries, each made when first written
    DirectionDesc* entries[kDirectionTypes + 1] = {};
  };
  Pool<DirectionDesc, 256> pool_;
  std::vector<std::unique_ptr<Row>> rows_;
};

// Part and staff of a linear staff.
struct PartStaff {
  int32_t part = 0;
  int32_t staff = 0;
};

// A third voice of a linear staff and measure written in the line of another
// voice slot, because it sounds only in that voice's rests. Zero (no note)
// when it is not merged. Bit n of a mask stands for note number n.
struct MergedVoice {
  uint64_t third = 0;   // the third voice's records
  uint64_t own = 0;     // the records of the slot's own voice
  uint64_t hidden = 0;  // the rests of both that are not written
  int32_t slot = 0;     // the slot whose line takes it, 0 or 1
};

// Open ties of one linear staff and slot, oldest first.
struct TieQueue {
  std::deque<int32_t> numbers;
};

// A tuplet whose start has been read and its stop not yet: its part,
// MusicXML voice, number and the measure of its start.
struct OpenTuplet {
  int32_t part = 0;
  int32_t voice = 0;
  int32_t measure = 0;
  Text<32> number;
};

// The tuplet data an invisible note keeps when it becomes a time-only record:
// its time modification, note type (a normal type replaces it) and the type
// of its latest "<tuplet>".
struct HiddenTuplet {
  int16_t actual = 0;
  int16_t normal = 0;
  Text<8> type;
  Text<16> tuplettype;
};

// Where a written note of a tuplet group stands in the note store.
struct GroupMember {
  int32_t ps = 0;
  int32_t slot = 0;
  int32_t note = 0;
};

// A tuplet as the score pass joins its notes: the tuplet notes of one part
// and MusicXML voice within one span, whatever their staff, invisible notes
// included. Times are counted in divisions from 0 at the measure's start.
struct TupletGroup {
  int32_t part = 0;
  int32_t voice = 0;
  int32_t measure = 0;
  int16_t start = 0;   // where its first note begins
  int16_t span = 0;    // its length: normal notes of its first note's type
  int16_t actual = 0;  // its time modification
  int16_t normal = 0;
  int16_t tolerance = 0;    // min(5, span div 4 x actual)
  int32_t sum = 0;          // the durations of its notes
  int32_t notes = 0;        // its notes, invisible ones included
  int32_t hidden = 0;       // its invisible notes
  int16_t end = 0;          // where its latest note ends
  int16_t length = 0;       // the duration of its first note
  bool onelength = true;    // all its notes have that duration
  bool writtenstart = false;  // its first note is written
  bool candidate = false;   // opened by a note without tuplet marks: a tuplet once complete
  bool complete = false;    // a candidate whose notes fill its span
  bool dropped = false;     // a candidate that did not become a tuplet
  uint32_t staves = 0;      // bit ps: a note of it stands on linear staff ps
  std::vector<GroupMember> members;  // its written notes, in reading order
  // How it is written, once the score pass has joined all notes:
  bool used = false;        // its notes fill the span it is written with
  int16_t count = 0;        // the number after "x"
  int16_t written = 0;      // the span it is written with
  bool againstspan = false; // its first note is invisible: later notes are timed against the span
};

// The tuplet group and the candidate open in one part and MusicXML voice
// during the score pass (indices into Run::tupletgroups; -1 none).
struct TupletVoice {
  int32_t part = 0;
  int32_t voice = 0;
  int32_t group = -1;
  int32_t candidate = -1;
};

// The chord being read: where its first note stands, that note's duration
// and the lines (linear staff, voice slot) that hold a note of it.
struct ChordLines {
  int32_t part = 0;
  int32_t measure = 0;
  int16_t duration = 0;
  bool lines[kLinearStaves][kSlots] = {};
};

// A table of zeros kept in memory the system hands out zeroed: only the
// pages a conversion writes or reads cost anything. T is an array of
// integers.
template <class T>
class ZeroTable {
 public:
  ZeroTable() : p_(static_cast<T*>(std::calloc(1, sizeof(T)))) {
    if (p_ == nullptr) throw std::bad_alloc();
  }
  ~ZeroTable() { std::free(p_); }
  ZeroTable(const ZeroTable&) = delete;
  ZeroTable& operator=(const ZeroTable&) = delete;
  auto& operator[](size_t i) { return (*p_)[i]; }
  const auto& operator[](size_t i) const { return (*p_)[i]; }

 private:
  T* p_;
};

// A note-range table [part 0..29][staff 0..2][measure 0..499], kept measure
// by measure in blocks made when first used: a score of few measures uses
// little of it. Measures 1..399 of staves 1 and 2 start at the table's
// empty value, every other entry at 0.
class NoteRangeTable {
 public:
  static constexpr int kParts = 30, kStaves = 3, kMeasureRows = 500, kBlock = 16;
  explicit NoteRangeTable(int32_t empty) : empty_(empty) {}

  int32_t& At(int32_t part, int32_t staff, int32_t measure) const;

  struct StaffRow {
    const NoteRangeTable* t;
    int32_t part, staff;
    int32_t& operator[](int32_t measure) const { return t->At(part, staff, measure); }
  };
  struct PartRow {
    const NoteRangeTable* t;
    int32_t part;
    StaffRow operator[](int32_t staff) const { return {t, part, staff}; }
  };
  PartRow operator[](int32_t part) const { return {this, part}; }

 private:
  struct Block {
    int32_t v[kBlock][kParts][kStaves];
  };
  int32_t empty_;
  mutable std::unique_ptr<Block> blocks_[(kMeasureRows + kBlock - 1) / kBlock];
};

struct Run {
  explicit Run(Console& console);
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  Console& con;  // the message channel

  bool Option(OptionBit bit) const { return In(bit, outputset); }

  // ---- command line -----------------------------------------------------
  Text<255> comline;
  Text<128> in;
  Text<128> out;
  Text<16> outputcont;
  SmallSet outputset = 0;
  int32_t uptomeasure = 0;
  Text<64> sout;  // directory prefix of the output file
  bool voutput = false;
  std::string programDir;  // where Old looks for a bare name second

  // ---- files --------------------------------------------------------------
  std::unique_ptr<File> fi;     // input
  std::unique_ptr<File> fo;     // output
  std::unique_ptr<File> fprep;  // intermediate
  Rider ri;

  // ---- tag list -----------------------------------------------------------
  TagRecords tagRecords;  // storage of the records, never freed
  FIFO q;
  int32_t itags = 0;

  // ---- cursors and reading counters ---------------------------------------
  int32_t part = 0, staff = 0, voice = 0, measure = 0, note = 0, ps = 0;
  int32_t lastnote = 0, attnum = 0, lastattnum = 0, dirnum = 0, lastdirnum = 0;

  // ---- the score store ----------------------------------------------------
  NoteStore notes;
  std::vector<MeasureDesc> measures;  // [0..399]
  DirectionStore directions;
  int32_t maxdirtype[kDirections] = {};
  AttributesDesc attributes[30];
  int32_t staves[30] = {};
  int32_t nostaves = 0;
  int32_t maxpart = 0;
  int32_t maxmeasure = 0;
  int32_t maxdir = 0;
  PartStaff psmap[30];
  // Note ranges per part, staff and measure: first 100 and last 0 when empty.
  NoteRangeTable firstnote0{100};
  NoteRangeTable lastnote0{0};
  NoteRangeTable firstnote1{100};
  NoteRangeTable lastnote1{0};
  NoteRangeTable lastnoteall{0};
  ZeroTable<SmallSet[30][500]> voicemeasure;
  ZeroTable<int32_t[30][500]> nvoices;
  ZeroTable<int32_t[30][500][5]> voicemap;
  SmallSet voiceps[30] = {};
  int32_t voicelimmps[30] = {};
  int32_t voicelist[30][5] = {};
  int16_t voicetime[27][4] = {};
  ZeroTable<MergedVoice[27][400]> merged;  // [ps][measure]
  CopyClef clefcopies[kClefCopies];
  int32_t countclef = 0;
  char lastclef[27] = {};
  char clefspec[27] = {};
  Text<132> keytotal;
  int16_t akeys[27] = {};
  int16_t mkeys[27] = {};
  ControlDesc pmxcontrol;
  Text<8> closebeam;
  int32_t maxarp = 0;
  SmallSet tiepool[27][3] = {};
  TieQueue tiequeue[27][2];
  Text<1024> verses[8][6];
  int32_t nstr[8] = {};

  // ---- memories of the token builders and passes --------------------------
  int16_t durvec[10] = {};  // pieces per duration class of the latest decomposition
  Text<32> lasttype;        // beam type of the previous primary beam
  int32_t laststaff = 0;    // staff of the previous primary beam
  Text<32> lastdyn;         // open hairpin
  int32_t lastgrace = 0;
  int32_t lastarpeggio = 0;
  int32_t controlpart = 0;
  int16_t lastto = 0;
  int16_t lastfrom = 0;
  bool beamopen[30][3] = {};
  std::vector<OpenTuplet> opentuplets;  // at most one per part and voice
  std::unordered_map<const TagDesc*, HiddenTuplet> hiddentuplets;  // by time-only record
  std::vector<TupletGroup> tupletgroups;  // NoteDesc::group - 1 indexes it
  std::vector<TupletVoice> tupletvoices;  // at most one per part and voice
  ChordLines chordlines;
};

}  // namespace fermino
