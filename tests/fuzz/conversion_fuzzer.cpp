// libFuzzer target: one whole conversion of the input, console into a string.
//
// The input bytes become the MusicXML file in a scratch folder; the last byte
// also picks the option letters, so every option gets its turn. Besides the
// sanitizers' reports, a run that does not end in order (conversion_check.h)
// is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "conversion_check.h"

namespace {

// The scratch folder of this process, created once and removed at exit (it
// is empty between inputs).
struct ScratchFolder {
  std::string path;
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    path = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/fermino-fuzz-XXXXXX";
    if (::mkdtemp(path.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
  }
  ~ScratchFolder() { ::rmdir(path.c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFolder scratch;
  const auto c = fermino::fuzzing::ConvertInScratch(
      scratch.path, std::string_view(reinterpret_cast<const char*>(data), size));
  if (!c.fault.empty()) {
    std::fprintf(stderr, "conversion_fuzzer: %s\n--- console ---\n%s\n", c.fault.c_str(), c.console.c_str());
    std::abort();
  }
  return 0;
}
