// The ways a conversion stops early. Each carries the process exit status.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace fermino {

enum ExitStatus : int {
  kExitDone = 0,
  kExitFileProblem = 1,  // missing input, output that cannot be written
  kExitCapacity = 2,     // input beyond a capacity of the data model
  kExitMeasureLimit = 20,
};

// Thrown to end a conversion: the message is printed on a line of its own
// (unless empty), no output file is created or changed, and the process
// exits with the status.
class Stop : public std::runtime_error {
 public:
  Stop(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// Input beyond a capacity of the data model.
class CapacityError : public Stop {
 public:
  explicit CapacityError(const std::string& message) : Stop(kExitCapacity, message) {}
};

// Refuses input beyond a capacity, with a one-line message naming the limit.
[[noreturn]] inline void Refuse(const std::string& message) { throw CapacityError(message); }

// Refuses what measure `measure` of part `part` holds and PMX cannot take:
// "refused: measure M of part P: " and what it is.
[[noreturn]] inline void RefuseInMeasure(int32_t measure, int32_t part, const std::string& what) {
  Refuse("refused: measure " + std::to_string(measure) + " of part " + std::to_string(part) + ": " + what);
}

}  // namespace fermino
