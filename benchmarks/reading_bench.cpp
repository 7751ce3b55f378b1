// Reads one MusicXML file into the tag list and removes every slur and tie,
// as the first steps of a conversion do, and nothing else. Built and timed by
// reading.sh.
#include <cstdio>
#include <memory>

#include "frame/console.h"
#include "frame/files.h"
#include "frame/run.h"
#include "reader/reading_loop.h"
#include "reader/tag_edits.h"

int main(int argc, char** argv) {
  using namespace fermino;
  if (argc < 2) {
    std::fprintf(stderr, "usage: reading_bench score.xml\n");
    return 1;
  }
  Console con;  // kept in memory: the console lines are not what is timed
  auto run = std::make_unique<Run>(con);
  run->fi = Old(argv[1], "");
  if (!run->fi) {
    std::fprintf(stderr, "no file %s\n", argv[1]);
    return 1;
  }
  Set(run->ri, run->fi.get(), 0);
  AnalyzeXML2(*run, run->ri);
  DelTag(*run);
  DeleteTS(*run, "<slur>");
  DeleteTS(*run, "<tied>");
  long records = 0;
  for (Tag n = run->q.first; n != nullptr; n = n->next) ++records;
  std::printf("records %ld (stored %d), parts %d, measures %d, directions %d\n", records, run->itags,
              run->maxpart, run->maxmeasure, run->maxdir);
  return 0;
}
