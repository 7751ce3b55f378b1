/*
 * Translates the attributes of repeat and ending records into short blank-padded PMX fragments.
 */
#include "vocabulary/repeat_tokens.h"

#include "reader/tag_queries.h"

namespace fermino {

void repeat2PMX(Tag n, Text<16>& pmxrepeat) {
  pmxrepeat = " ";
  Text<32> direction;
  FindAtt(n, "direction", direction);
  if (direction == "backward") {
    Append(pmxrepeat, "Rr");
  } else if (direction == "forward") {
    Append(pmxrepeat, "Rl");
  }
  AppendCh(pmxrepeat, ' ');
}

void ending2PMX(Tag n, Text<16>& pmxending, Text<32>& type) {
  pmxending = " ";
  Text<32> number;
  FindAtt(n, "number", number);
  // FindAtt writes into the caller's text, so a record without the attribute is judged by what the
  // caller passed in.
  FindAtt(n, "type", type);
  if (type == "start") {
    AppendCh(pmxending, 'V');
    Append(pmxending, number);
    if (number == "2") AppendCh(pmxending, 'b');
  }
  // Assigns instead of appending, which drops the leading blank set above.
  if (type == "discontinue") pmxending = "Vx";
  AppendCh(pmxending, ' ');
}

}  // namespace fermino
