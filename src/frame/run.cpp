/*
 * Keeps the notes, directions and note ranges of a score in tables that grow as they are used. In
 * the two stores, reading through at() allocates nothing and falls back to a shared zero record,
 * while ref() creates the row, block and record on the way to a place. Rows and blocks hold only
 * pointers; the records themselves come from the stores' pools. The range table differs: a mere
 * read through At() creates its block.
 */
#include "frame/run.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "frame/errors.h"

namespace fermino {

namespace {
// Misses return these by reference, so they need static lifetime, and their address does not tell
// which place was asked for.
const NoteDesc kZeroNote{};
const DirectionDesc kZeroDirection{};
const DirectionTexts kNoTexts{};
}  // namespace

const Text<128>& NoteDesc::Dtext() const { return texts != nullptr ? texts->Dtext : kNoTexts.Dtext; }
const Text<128>& NoteDesc::Rtext() const { return texts != nullptr ? texts->Rtext : kNoTexts.Rtext; }

DirectionTexts& NoteStore::Texts(NoteDesc& note) {
  if (note.texts == nullptr) note.texts = &texts_.New();
  return *note.texts;
}

const NoteDesc& NoteStore::at(int32_t ps, int32_t slot, int32_t measure, int32_t note) const {
  if (!Inside(ps, slot, measure, note)) return kZeroNote;
  // The range check must come first: ps 2, slot 3 would give index 9, which is ps 3, slot 0.
  const auto& row = rows_[ps * kSlots + slot];
  if (!row) return kZeroNote;
  const auto& block = row->measures[measure];
  if (!block || static_cast<size_t>(note) >= block->notes.size() || block->notes[note] == nullptr) {
    return kZeroNote;
  }
  return *block->notes[note];
}

NoteDesc& NoteStore::ref(int32_t ps, int32_t slot, int32_t measure, int32_t note) {
  if (!Inside(ps, slot, measure, note)) {
    Refuse("note outside the note store (linear staff " + std::to_string(ps) + ", slot " +
           std::to_string(slot) + ", measure " + std::to_string(measure) + ", note " +
           std::to_string(note) + "; limits: 27 linear staves, 3 voice slots, 399 measures, 63 notes per part and measure)");
  }
  auto& row = rows_[ps * kSlots + slot];
  if (!row) row = std::make_unique<Row>();
  auto& block = row->measures[measure];
  if (!block) block = std::make_unique<Block>();
  // Writing note 5 first makes entries 0..5 with 0..4 null, which at() reads as zero. The resize
  // may move the pointers, so the entry's reference is taken after it.
  if (static_cast<size_t>(note) >= block->notes.size()) block->notes.resize(note + 1);
  auto& rec = block->notes[note];
  if (rec == nullptr) {
    rec = &pool_.New();
    ++count_;
  }
  return *rec;
}

const DirectionDesc& DirectionStore::at(int32_t dirnum, int32_t k) const {
  if (!Inside(dirnum, k) || !rows_[dirnum] || rows_[dirnum]->entries[k] == nullptr) return kZeroDirection;
  return *rows_[dirnum]->entries[k];
}

DirectionDesc& DirectionStore::ref(int32_t dirnum, int32_t k) {
  if (!Inside(dirnum, k)) {
    Refuse("direction outside the direction store (direction " + std::to_string(dirnum) + ", entry " +
           std::to_string(k) + "; limits: 1999 directions, 4 direction types each)");
  }
  auto& row = rows_[dirnum];
  if (!row) row = std::make_unique<Row>();
  auto& entry = row->entries[k];
  if (entry == nullptr) entry = &pool_.New();
  return *entry;
}

int32_t& NoteRangeTable::At(int32_t part, int32_t staff, int32_t measure) const {
  if (part < 0 || part >= kParts || staff < 0 || staff >= kStaves || measure < 0 ||
      measure >= kMeasureRows) {
    throw std::out_of_range("note range table");
  }
  // Measure 37 falls in block 2, which holds measures 32..47, at row 5.
  auto& block = blocks_[measure / kBlock];
  if (!block) {
    block = std::make_unique<Block>();
    for (int32_t i = 0; i < kBlock; ++i) {
      const int32_t m = (measure / kBlock) * kBlock + i;
      for (int32_t p = 0; p < kParts; ++p) {
        for (int32_t st = 0; st < kStaves; ++st) {
          // With an empty value of 100, measure 399 of staff 1 starts at 100, but measure 400 and
          // staff 0 start at 0.
          block->v[i][p][st] = (m >= 1 && m < kMeasures && st >= 1) ? empty_ : 0;
        }
      }
    }
  }
  return block->v[measure % kBlock][part][staff];
}

Run::Run(Console& console) : con(console), measures(kMeasures) {
  // Free tie numbers 0..9 on linear staves 0..23, voice slots 0 and 1.
  for (int p = 0; p <= 23; ++p) {
    // Ten low bits set, one per number. Staves 24..26 and slot 2 keep an empty set.
    tiepool[p][0] = 0x3FFu;
    tiepool[p][1] = 0x3FFu;
  }
}

}  // namespace fermino
