/*
 * Makes one pass over the list, keeping an open tremolo start per part and voice until that
 * voice's next note settles it. Notes of other voices in between do not disturb a waiting start.
 */
#include "reader/tremolo_pairs.h"

#include <map>
#include <utility>

#include "frame/tag_vocabulary.h"
#include "reader/tag_edits.h"
#include "reader/tag_queries.h"

namespace fermino {

void PairTremolos(Run& run) {
  // Per part and voice, the latest note with a tremolo start, still
  // waiting for the next note of its voice.
  std::map<std::pair<int32_t, int32_t>, Tag> starts;
  int32_t plain = 0;
  for (Tag n = run.q.first; n != nullptr; n = n->next) {
    if (n->tag != notetag) continue;
    static constexpr std::string_view kChildren[] = {voicetag, "<tremolo>"};
    Tag child[2];
    FindChildren(n, kChildren, 2, child);
    Text<32> type;
    if (child[1] != nullptr) FindAtt(child[1], "type", type);
    const std::pair<int32_t, int32_t> voice{n->part, PropertyNumber(child[0])};
    const auto start = starts.find(voice);
    if (start != starts.end()) {
      const Tag first = start->second;
      // The entry goes whether or not this note is a stop, so a start can pair only with the very
      // next note of its voice.
      starts.erase(start);
      const bool firstOut = LeftOut(first);
      if (type == "stop" && firstOut != LeftOut(n)) {
        (firstOut ? n : first)->plaintremolo = true;
        ++plain;
      }
    }
    // Comes after the lookup so that a note never pairs with itself.
    if (type == "start") starts[voice] = n;
  }
  if (plain > 0) {
    run.con.Ln();
    run.con.String(" two-note tremolos with a note left out, the other written as a plain note : ");
    run.con.Int(plain, 5);
  }
}

}  // namespace fermino
