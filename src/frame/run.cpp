#include "frame/run.h"

#include <cstring>
#include <string>

#include "frame/errors.h"

namespace fermino {

namespace {
const NoteDesc kZeroNote{};
const DirectionDesc kZeroDirection{};
}  // namespace

const NoteDesc& NoteStore::at(int32_t ps, int32_t slot, int32_t measure, int32_t note) const {
  if (!Inside(ps, slot, measure, note)) return kZeroNote;
  const auto& block = blocks_[(ps * kSlots + slot) * kMeasures + measure];
  if (!block || !block->notes[note]) return kZeroNote;
  return *block->notes[note];
}

NoteDesc& NoteStore::ref(int32_t ps, int32_t slot, int32_t measure, int32_t note) {
  if (!Inside(ps, slot, measure, note)) {
    Refuse("note outside the note store (linear staff " + std::to_string(ps) + ", slot " +
           std::to_string(slot) + ", measure " + std::to_string(measure) + ", note " +
           std::to_string(note) + "; limits: 27 linear staves, 3 voice slots, 399 measures, 63 notes per part and measure)");
  }
  auto& block = blocks_[(ps * kSlots + slot) * kMeasures + measure];
  if (!block) block = std::make_unique<Block>();
  auto& rec = block->notes[note];
  if (!rec) {
    rec = std::make_unique<NoteDesc>();
    ++count_;
  }
  return *rec;
}

const DirectionDesc& DirectionStore::at(int32_t dirnum, int32_t k) const {
  if (!Inside(dirnum, k) || !rows_[dirnum]) return kZeroDirection;
  return rows_[dirnum]->entries[k];
}

DirectionDesc& DirectionStore::ref(int32_t dirnum, int32_t k) {
  if (!Inside(dirnum, k)) {
    Refuse("direction outside the direction store (direction " + std::to_string(dirnum) + ", entry " +
           std::to_string(k) + "; limits: 1999 directions, 4 direction types each)");
  }
  auto& row = rows_[dirnum];
  if (!row) row = std::make_unique<Row>();
  return row->entries[k];
}

Run::Run(Console& console) : con(console), measures(kMeasures) {
  std::memset(firstnote0, 0, sizeof firstnote0);
  std::memset(lastnote0, 0, sizeof lastnote0);
  std::memset(firstnote1, 0, sizeof firstnote1);
  std::memset(lastnote1, 0, sizeof lastnote1);
  std::memset(lastnoteall, 0, sizeof lastnoteall);
  // Free tie numbers 0..9 on linear staves 0..23, voice slots 0 and 1.
  for (int p = 0; p <= 23; ++p) {
    tiepool[p][0] = 0x3FFu;
    tiepool[p][1] = 0x3FFu;
  }
  // Empty note ranges: first 100, last 0. Every part the store holds starts
  // so, parts 24 to 26 included, so that their first notes are found too.
  for (int part = 0; part <= 29; ++part) {
    for (int m = 1; m <= 399; ++m) {
      for (int st = 1; st <= 2; ++st) {
        firstnote0[part][st][m] = 100;
        firstnote1[part][st][m] = 100;
      }
    }
  }
}

}  // namespace fermino
