/*
 * Collects output in one buffer through Put, which flushes at 65536 bytes if a stream is attached;
 * without one the text just stays in the buffer.
 */
#include "frame/console.h"

#include "frame/text.h"

namespace fermino {

void Console::Put(std::string_view s) {
  buf_.append(s);
  if (out_ != nullptr && buf_.size() >= (1u << 16)) Flush();
}

void Console::String(std::string_view s) { Put(UpToZero(s)); }

void Console::Char(char ch) {
  if (ch != '\0') Put(std::string_view(&ch, 1));
}

void Console::Ln() { Put("\n"); }

void Console::Int(int32_t value, int16_t format) {
  Text<20> digits;
  IntToStr(value, digits);
  // Value 42 with format 5 gets three spaces; a negative pad writes none.
  const int pad = format - digits.length();
  if (pad > 0) Put(std::string(pad, ' '));
  Put(digits.view());
}

void Console::Flush() {
  if (out_ == nullptr || buf_.empty()) return;
  std::fwrite(buf_.data(), 1, buf_.size(), out_);
  std::fflush(out_);
  buf_.clear();
}

}  // namespace fermino
