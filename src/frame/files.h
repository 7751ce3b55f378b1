// The file layer: files opened by name, riders for byte-wise access.
//
// An old file is mapped into memory whole (read where it cannot be mapped).
// A new file is written to memory; when registered it goes to a temporary
// file in its target folder, which is renamed into place. A new file that is
// never registered leaves nothing behind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace fermino {

class File {
 public:
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  const std::string& name() const { return name_; }
  // The whole content.
  std::string_view bytes() const {
    return map_ != nullptr ? std::string_view(map_, mapSize_) : std::string_view(data_);
  }
  bool registered() const { return registered_; }

 private:
  File() = default;
  friend std::unique_ptr<File> Old(std::string_view, const std::string&);
  friend std::unique_ptr<File> New(std::string_view, std::string*);
  friend void Register(File&);
  friend void Close(File&);
  friend void Set(class Rider&, File*, int32_t);
  friend void WriteBytes(class Rider&, std::string_view, int32_t);
  void WriteOut();

  std::string name_;      // the name as given
  std::string path_;      // the name as the system sees it
  std::string temp_;      // temporary file while the content is written out
  std::string data_;               // content of a new file, or of an old one that was read
  const char* map_ = nullptr;      // content of an old file mapped into memory
  size_t mapSize_ = 0;
  bool writable_ = false;
  bool registered_ = false;
  bool dirty_ = false;
};

// The name with "\" turned into "/", as the system sees it.
std::string SystemPath(std::string_view name);

// The existing file of that name, read whole; none when the name is empty or
// no such file is found. A bare name is looked for in the working directory
// and then in programDir.
std::unique_ptr<File> Old(std::string_view name, const std::string& programDir);

// A new, empty file that will bear that name; none when the name's directory
// does not exist or cannot be written, or the name part is empty. Then *why,
// when given, says why in the system's words.
std::unique_ptr<File> New(std::string_view name, std::string* why = nullptr);

// Writes everything out and makes f the file of its name, replacing a file of
// that name. Failure stops the run (exit 1).
void Register(File& f);

// Writes out whatever is pending for a registered file.
void Close(File& f);

// Removes the file of that name: res 0 removed, 1 no such file, 2 failed.
void Delete(std::string_view name, int16_t& res);

class Rider {
 public:
  bool eof = false;
  const File* file() const { return file_; }  // the file the rider is set on

  // The bytes from the rider to the end of its file or bytes (none without
  // either).
  std::string_view Ahead() const {
    const std::string_view b = file_ != nullptr ? file_->bytes() : bytes_;
    return pos_ < b.size() ? b.substr(pos_) : std::string_view();
  }
  // Moves the rider n bytes on; n must not exceed Ahead().size().
  void Advance(size_t n) { pos_ += n; }

 private:
  friend void Set(Rider&, File*, int32_t);
  friend void SetOnBytes(Rider&, std::string_view);
  friend void Write(Rider&, char);
  friend void WriteBytes(Rider&, std::string_view, int32_t);
  File* file_ = nullptr;
  std::string_view bytes_;  // read instead of a file
  size_t pos_ = 0;
};

// Places r on f at byte pos (clamped to the file); eof := FALSE.
void Set(Rider& r, File* f, int32_t pos);
// Places r at the start of bytes held in memory, for reading only; they must
// outlive the reading. eof := FALSE.
void SetOnBytes(Rider& r, std::string_view bytes);
// x := the byte at the rider; at the end x := 0X and eof := TRUE.
inline void Read(Rider& r, char& x) {
  const std::string_view ahead = r.Ahead();
  if (ahead.empty()) {
    x = '\0';
    r.eof = true;
    return;
  }
  x = ahead[0];
  r.Advance(1);
}
// Writes x at the rider, extending the file at its end.
void Write(Rider& r, char x);
// Writes the first n bytes of buf.
void WriteBytes(Rider& r, std::string_view buf, int32_t n);

}  // namespace fermino
