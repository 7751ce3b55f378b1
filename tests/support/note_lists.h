// Test support: hand-built tag lists of notes on one linear staff (part 1,
// staff 1), walked by NotesProp one note at a time.
#pragma once

#include <cstdint>

#include "analysis/note_records.h"
#include "support/tag_records.h"

namespace fermino::testing {

struct NoteList : TagRecords {
  NoteList() {
    run->nostaves = 1;
    run->psmap[0] = {1, 1};
    run->lastclef[0] = 't';
  }

  // Appends a "<note>" record numbered note (the reader's note number).
  Tag Note(int32_t note = 1) {
    const Tag n = Add("<note>");
    n->note = note;
    return n;
  }

  // Walks the note whose "<note>" record is n as note number n->note of
  // measure 1 in voice slot slot; returns the record the walk ends on.
  Tag Walk(Tag n, int32_t slot = 0, int32_t measure = 1) {
    int32_t note = n->note;
    NotesProp(*run, 1, 1, slot, measure, note, n);
    return n;
  }

  // The record of note number note in slot of measure 1.
  const NoteDesc& R(int32_t note = 1, int32_t slot = 0, int32_t measure = 1) const {
    return run->notes.at(0, slot, measure, note);
  }
};

}  // namespace fermino::testing
