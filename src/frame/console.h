// The message channel and the console routines built on it.
//
// Every progress line, diagnostic and listing goes through one Console. It
// buffers what it is given; the program attaches standard output, tests read
// the buffered text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace fermino {

class Console {
 public:
  Console() = default;
  explicit Console(std::FILE* out) : out_(out) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console() { Flush(); }

  // The four console operations.
  void String(std::string_view s);  // up to the first 0X
  void Char(char ch);               // 0X writes nothing
  void Ln();                        // one line feed, no carriage return
  void Int(int32_t value, int16_t format);  // right-aligned, never cut

  // Writes pending text to the attached stream (if any).
  void Flush();
  // Everything written so far (for a console without a stream).
  const std::string& text() const { return buf_; }
  void ClearText() { buf_.clear(); }

 private:
  void Put(std::string_view s);
  std::FILE* out_ = nullptr;
  std::string buf_;
};

}  // namespace fermino
