/*
 * Each split tag becomes one record at the tail of run.q, so the list keeps the order in which
 * StoreTag is called. The record and its texts come from run.tagRecords, and the queue only links
 * them.
 */
#include "reader/tag_list.h"

#include "frame/run.h"
#include "frame/tag_vocabulary.h"
#include "reader/tag_queries.h"

namespace fermino {

void Enqueue(FIFO& q, Tag n) {
  n->next = nullptr;
  // An empty list is known by first alone; last is read only when first is set, so whoever unlinks
  // the tail must move last back.
  if (q.first == nullptr) {
    q.first = n;
  } else {
    q.last->next = n;
  }
  q.last = n;
}

void StoreTag(Run& run, int32_t itags, std::string_view tag, std::string_view endtag, int32_t part,
              int32_t voice, int32_t measure, int32_t note, int32_t attnum, int32_t dirnum,
              int32_t lastnote, int32_t novalues, const AttributeTable& pairs,
              std::string_view between) {
  TagRecords& store = run.tagRecords;
  TagDesc& r = store.NewRecord();
  r.itags = itags;
  r.tag = store.SharedPair(tag, endtag, 32);
  r.part = static_cast<int16_t>(part);
  r.voice = voice;
  r.done = false;
  r.measure = 0;
  // A part record keeps measure 0, and a measure record gets its number but no note, attribute or
  // direction numbers.
  if (r.tag != parttag) {
    r.measure = static_cast<int16_t>(measure);
    if (r.tag != measuretag) {
      r.note = note;
      r.attnum = attnum;
      r.dirnum = dirnum;
      r.lastnote = lastnote;
    }
  }
  r.novalues = static_cast<int16_t>(novalues);
  const int32_t kept = novalues < 0 ? 0 : (novalues > 10 ? 10 : novalues);
  r.npairs = static_cast<uint8_t>(kept);
  // The text between, then the names and values.
  if (!between.empty() || kept > 0) {
    // Piece 0 is the text between, then names and values alternate: with two pairs, pieces 1 to 4
    // are names[0], values[0], names[1], values[1].
    r.between = store.KeepRun(1 + 2 * kept, 64, [&](int k) {
      if (k == 0) return TagRecords::Piece{between, 64};
      --k;
      return TagRecords::Piece{k % 2 == 0 ? pairs.names[k / 2].view() : pairs.values[k / 2].view(), 32};
    });
  }
  r.printobj = ' ';
  // FindAtt reads the record itself, so this must follow the storing of the pairs.
  if (r.tag == notetag && kept > 0) {
    Text<32> printobject;
    FindAtt(&r, "print-object", printobject);
    if (printobject == "no") r.printobj = 'n';
  }
  Enqueue(run.q, &r);
}

}  // namespace fermino
