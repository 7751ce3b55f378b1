#include "vocabulary/slur_tokens.h"

#include "frame/int16.h"
#include "reader/tag_queries.h"

namespace fermino {

void slur2PMX(Run& run, Tag n, Text<32>& pmxslur) {
  pmxslur.Clear();
  Text<32> type;
  Text<32> number;
  Text<32> placement;
  FindAtt(n, "type", type);
  FindAtt(n, "number", number);
  FindAtt(n, "placement", placement);

  // "A" for slur number 0 or none, "B" for 1, and so on (the code wraps at 256).
  char letter = 'A';
  if (!number.empty()) {
    int32_t value = 0;
    StrToInt(number, value);
    letter = static_cast<char>(FloorMod(int64_t{'A'} + value, 256));
  }
  if (type == "continue") return;

  pmxslur = " ";
  if (type == "start") {
    AppendCh(pmxslur, '(');
  } else if (type == "stop") {
    AppendCh(pmxslur, ')');
  }
  AppendCh(pmxslur, letter);
  if (run.Option(kOptionX)) AppendCh(pmxslur, 'x');
  if (type == "start") {
    if (placement == "below") {
      AppendCh(pmxslur, 'l');
    } else if (placement == "above") {
      AppendCh(pmxslur, 'u');
    }
  }
  AppendCh(pmxslur, ' ');
}

}  // namespace fermino
