#include "reader/tag_list.h"

#include "frame/run.h"
#include "frame/tag_vocabulary.h"
#include "reader/tag_queries.h"

namespace fermino {

void Enqueue(FIFO& q, Tag n) {
  n->next = nullptr;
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
  TagDesc& r = run.tagRecords.emplace_back();
  r.itags = itags;
  r.tag = tag;
  r.endtag = endtag;
  r.part = part;
  r.voice = voice;
  r.done = false;
  r.measure = 0;
  if (r.tag != parttag) {
    r.measure = measure;
    if (r.tag != measuretag) {
      r.note = note;
      r.attnum = attnum;
      r.dirnum = dirnum;
      r.lastnote = lastnote;
    }
  }
  r.novalues = novalues;
  for (int32_t i = 0; i < novalues && i < 10; ++i) {
    r.pairs.emplace_back(pairs.names[i].view(), pairs.values[i].view());
  }
  Text<32> printobject;
  FindAtt(&r, "print-object", printobject);
  r.printobj = (r.tag == notetag && printobject == "no") ? 'n' : ' ';
  r.between = between;
  Enqueue(run.q, &r);
}

}  // namespace fermino
