/*
 * Runs the program in-process, with a fresh console per call whose text becomes the outcome.
 */
#include "support/harness.h"

#include "program/command_line.h"
#include "frame/console.h"

namespace fermino::testing {

Outcome RunFermino(const std::string& arguments) {
  Console con;
  Outcome o;
  o.status = RunProgram(con, "fermino " + arguments, "");
  o.console = con.text();
  return o;
}

}  // namespace fermino::testing
