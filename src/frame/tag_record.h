// The tag record and the head of the tag list, as the run holds them; the
// reader fills them (reader/tag_list.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/tag_store.h"

namespace fermino {

// One stored tag. Its texts lie in the run's tag store, cut to their
// capacities: tag and end tag 31 characters, the text between 63, attribute
// names and values 31 each.
struct TagDesc {
  int32_t itags = 0;  // serial number
  int32_t staff = 0;
  int32_t voice = 0;
  int32_t dirnum = 0;
  int32_t lastnote = 0;
  int32_t dirnote = 0;
  int32_t dirvoice = 0;
  int32_t attnum = 0;
  int32_t note = 0;
  int16_t part = 0;      // 1..26
  int16_t measure = 0;   // 0..400
  int16_t pmxvoice = 0;  // voice slot + 1
  int16_t novalues = 0;  // attribute pairs stored, 0..9
  int16_t arp = 0;
  int16_t duration = 0;
  int16_t backup = 0;
  int16_t time = 0;
  int16_t from = 0;
  int16_t to = 0;
  int16_t grace = 0;
  char chord = 0;  // 'c' on a chord member's note record
  char printobj = 0;
  bool done : 1 = false;  // an attributes block already read
  // A note of a two-note tremolo whose partner is left out: it is written as
  // a plain note of its own duration.
  bool plaintremolo : 1 = false;
  uint8_t npairs = 0;  // attribute pairs kept after between
  TagText tag;         // followed by the end tag
  TagText between;     // followed by the attribute names and values
  TagDesc* next = nullptr;

  TagText endtag() const { return tag.stored() ? TagText(tag.end()) : TagText(); }
  // Attribute pair i (0 .. novalues-1); the empty text for any other i.
  std::string_view names(int i) const { return Pair(i, 0); }
  std::string_view values(int i) const { return Pair(i, 1); }

 private:
  std::string_view Pair(int i, int which) const {
    if (i < 0 || i >= npairs) return {};
    TagText t(between.end());
    for (int k = 0; k < 2 * i + which; ++k) t = TagText(t.end());
    return t.view();
  }
};

using TagRecords = TagStore<TagDesc>;

using Tag = TagDesc*;

// The head of a tag list.
struct FIFO {
  Tag first = nullptr;
  Tag last = nullptr;
};

}  // namespace fermino
