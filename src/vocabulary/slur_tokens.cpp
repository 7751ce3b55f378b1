#include "vocabulary/slur_tokens.h"

#include <string>

#include "frame/errors.h"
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

  // "A" for slur number 0 or none, "B" for 1, and so on up to "Z".
  int32_t value = 0;
  if (!number.empty()) StrToInt(number, value);
  if (type == "continue") return;
  // A number beyond would give some other character, which PMX would take for
  // an option of the slur or the end of a bar: a start or stop that cannot be
  // written is refused.
  if ((value < 0 || value > 25) && (type == "start" || type == "stop")) {
    RefuseInMeasure(n->measure, n->part,
                    "slur number " + std::to_string(value) +
                        " cannot be written (PMX slur letters go up to number 25)");
  }
  const char letter = static_cast<char>('A' + FloorMod(value, 256));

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
