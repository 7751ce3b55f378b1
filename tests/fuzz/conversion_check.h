// One whole conversion of some bytes in a scratch folder, and the checks that
// every run must pass whatever its input: it ends with status 0 (output
// written), 2 or 20 (no output), and leaves no intermediate or temporary file
// behind. Shared by the fuzzer and the regression tests of its findings.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "program/command_line.h"
#include "frame/console.h"

namespace fermino::fuzzing {

// The option token for a selector byte: one letter (or two) per bit. The two
// tag-list listings, P and A, share a bit; every other letter has its own.
inline std::string OptionLetters(uint8_t selector) {
  static constexpr std::string_view kLetters[8] = {"D", "V", "PA", "L", "S", "T", "G", "X"};
  std::string token;
  for (int bit = 0; bit < 8; ++bit) {
    if ((selector >> bit) & 1u) token += kLetters[bit];
  }
  return token;
}

// The option token of an input: the letters of its last byte.
inline std::string OptionsOf(std::string_view bytes) {
  return bytes.empty() ? std::string() : OptionLetters(static_cast<uint8_t>(bytes.back()));
}

struct Conversion {
  int status = 0;
  std::string console;
  std::string fault;  // empty when the run ended in order
};

// Converts bytes as dir/in.xml into dir/out.pmx with the input's options,
// checks the outcome and empties dir again.
inline Conversion ConvertInScratch(const std::string& dir, std::string_view bytes) {
  Conversion c;
  const std::string in = dir + "/in.xml";
  const std::string out = dir + "/out.pmx";
  std::FILE* f = std::fopen(in.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    if (f != nullptr) std::fclose(f);
    c.fault = "cannot write " + in;
    return c;
  }
  std::fclose(f);
  std::string command = "fermino " + in + " " + out;
  const std::string options = OptionsOf(bytes);
  if (!options.empty()) command += " " + options;

  Console con;
  c.status = RunProgram(con, command, "");
  c.console = con.text();

  const bool written = ::access(out.c_str(), F_OK) == 0;
  if (c.status != 0 && c.status != 2 && c.status != 20) {
    c.fault = "exit status " + std::to_string(c.status);
  } else if (c.status == 0 && !written) {
    c.fault = "status 0 without an output file";
  } else if (c.status != 0 && written) {
    c.fault = "output file after a stop";
  }
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
  }
  for (const std::string& name : names) {
    if (c.fault.empty() && name != "in.xml" && name != "out.pmx" && name != "songtext.txt") {
      c.fault = "file left behind: " + name;
    }
    ::unlink((dir + "/" + name).c_str());
  }
  return c;
}

}  // namespace fermino::fuzzing
