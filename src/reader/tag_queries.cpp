/*
 * Answers questions about a record by walking forward along the next links, without changing the
 * list. Child lookups stop at the starting record's end tag, note lookups at the next note tag,
 * and both may stop at the list's last record. Reaching a record is therefore no proof of a match,
 * so child lookups compare its tag again.
 */
#include "reader/tag_queries.h"

#include "frame/tag_vocabulary.h"
#include "frame/utilities.h"

namespace fermino {

namespace {

// Walks from n to the first record whose tag is n's end tag or pattern, or to
// the last record of the list.
Tag ChildOrEnd(Tag n, std::string_view pattern) {
  const std::string_view endtag = n->endtag().view();
  Tag m = n;
  while (m->next != nullptr && m->tag != endtag && m->tag != pattern) m = m->next;
  return m;
}

}  // namespace

void FindIProperty(Tag n, std::string_view tagname, std::string_view pattern, int32_t& res) {
  if (n->tag != tagname) return;
  const Tag m = ChildOrEnd(n, pattern);
  res = PropertyNumber(m->tag == pattern ? m : nullptr);
}

int32_t PropertyNumber(Tag found) {
  int32_t value = 1;
  if (found != nullptr) StrToInt(found->between.view(), value);
  return value;
}

void FindProperty(Tag n, std::string_view tagname, std::string_view pattern, int32_t& res) {
  if (n->tag != tagname) return;
  res = ChildOrEnd(n, pattern)->tag == pattern ? 1 : -1;
}

void FindChildren(Tag n, const std::string_view* patterns, int count, Tag* found) {
  const std::string_view endtag = n->endtag().view();
  for (int k = 0; k < count; ++k) found[k] = nullptr;
  int open = count;
  for (Tag m = n; open > 0; m = m->next) {
    for (int k = 0; k < count; ++k) {
      if (found[k] == nullptr && m->tag == patterns[k]) {
        found[k] = m;
        --open;
      }
    }
    // Tested after the patterns, so a match on the end tag or on the last record still counts, as
    // it does in ChildOrEnd.
    if (m->next == nullptr || m->tag == endtag) break;
  }
}

// Handing back n itself is the sign that nothing follows; loops over notes must test for it or
// they would never advance.
void findnextnote(Tag n, Tag& m) {
  m = n->next;
  if (m == nullptr) {
    m = n;
    return;
  }
  while (m->next != nullptr) {
    m = m->next;
    if (m->tag == notetag) return;
  }
}

bool VoicelessForward(Tag n) {
  const Tag rest = n->next;
  if (n->tag != notetag || rest == nullptr || rest->tag != resttag) return false;
  const Tag forward = rest->next;
  if (forward == nullptr || forward->tag != forwardtag) return false;
  // A list that ends before the end tag counts as voiceless too.
  for (Tag m = forward; m != nullptr && m->tag != eonotetag; m = m->next) {
    if (m->tag == voicetag) return false;
  }
  return true;
}

void arplen(Tag n, int32_t& maxarp) {
  maxarp = 0;
  if (n->arp != 1) return;
  Tag m = nullptr;
  do {
    findnextnote(n, m);
    // Takes the highest arp number, not a count: notes numbered 1, 2, 3 and then 0 give 3.
    maxarp = Max(maxarp, n->arp);
    if (m == n) break;  // nothing follows
    n = m;
  } while (m->arp != 0);
}

void gracelen(Tag n, int32_t& maxgrace) {
  maxgrace = 0;
  if (n->grace != 1) return;
  Tag m = nullptr;
  do {
    findnextnote(n, m);
    // A chord member adds nothing but keeps the run going.
    if (n->chord != 'c') ++maxgrace;
    if (m == n) break;
    n = m;
  } while (m->grace != 0);
}

}  // namespace fermino
