/*
 * Holds whole files in memory and lets riders read and change them there. Old maps or reads an
 * existing file, while New only checks the folder and touches no disk. Bytes written through a
 * rider go to data_ and set dirty_; Register then puts a new file on disk, and Close repeats that
 * if more was written since. Changes to a file from Old stay in memory, because it is not writable
 * and so is not registered.
 */
#include "frame/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "frame/errors.h"

namespace fermino {

namespace {

bool HasDirectory(std::string_view name) { return name.find_first_of("/\\") != std::string_view::npos; }

// The folder and the name part of a path.
void SplitPath(const std::string& path, std::string& dir, std::string& base) {
  const auto slash = path.rfind('/');
  // "a/b" gives "a" and "b", "/b" keeps the root "/", and a bare "b" gets ".". A trailing slash
  // leaves base empty, which New refuses.
  dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  base = slash == std::string::npos ? path : path.substr(slash + 1);
}

// The content of the regular file at path: mapped when it can be (no copy
// and no page-by-page faults), read otherwise.
bool ReadWhole(const std::string& path, std::string& data, const char*& map, size_t& mapSize) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  const size_t size = static_cast<size_t>(st.st_size);
  // A mapping of length zero fails, so an empty file takes the read loop. A successful mapping
  // outlives the closed descriptor.
  if (size > 0) {
    void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (p != MAP_FAILED) {
      ::close(fd);
      map = static_cast<const char*>(p);
      mapSize = size;
      return true;
    }
  }
  data.clear();
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    // One write may take only part of the data, so the loop goes on from done.
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string SystemPath(std::string_view name) {
  std::string p(name);
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  return p;
}

File::~File() {
  // temp_ is non-empty only while WriteOut is under way, so this removes a temporary file it left
  // behind.
  if (!temp_.empty()) ::unlink(temp_.c_str());
  if (map_ != nullptr) ::munmap(const_cast<char*>(map_), mapSize_);
}

std::unique_ptr<File> Old(std::string_view name, const std::string& programDir) {
  if (name.empty()) return nullptr;
  std::unique_ptr<File> f(new File());
  f->name_ = std::string(name);
  const std::string path = SystemPath(name);
  if (ReadWhole(path, f->data_, f->map_, f->mapSize_)) {
    f->path_ = path;
    return f;
  }
  if (!HasDirectory(name) && !programDir.empty()) {
    const std::string alt = programDir + "/" + path;
    if (ReadWhole(alt, f->data_, f->map_, f->mapSize_)) {
      f->path_ = alt;
      return f;
    }
  }
  return nullptr;
}

std::unique_ptr<File> New(std::string_view name, std::string* why) {
  const std::string path = SystemPath(name);
  std::string dir, base;
  SplitPath(path, dir, base);
  auto refuse = [why](int error) -> std::unique_ptr<File> {
    if (why != nullptr) *why = std::strerror(error);
    return nullptr;
  };
  // A name such as "out/" has no file part and is reported as a directory.
  if (base.empty()) return refuse(EISDIR);
  // The folder must take new files; the temporary file is made when the
  // content is written out.
  struct stat st{};
  if (::stat(dir.c_str(), &st) != 0) return refuse(errno);
  if (!S_ISDIR(st.st_mode)) return refuse(ENOTDIR);
  if (::access(dir.c_str(), W_OK | X_OK) != 0) return refuse(errno);
  std::unique_ptr<File> f(new File());
  f->name_ = std::string(name);
  f->path_ = path;
  f->writable_ = true;
  return f;
}

// Writes the whole content to a temporary file beside the target and renames
// it into place, so the target is replaced in one step.
void File::WriteOut() {
  std::string dir, base;
  SplitPath(path_, dir, base);
  temp_ = dir + "/." + base + ".XXXXXX";  // hidden, beside the target
  // mkstemp replaces the X's inside temp_, which from here on names the real file. It shares the
  // target's folder because rename cannot cross file systems.
  const int fd = ::mkstemp(temp_.data());
  if (fd < 0) {
    temp_.clear();
    throw Stop(kExitFileProblem, "cannot write " + name_ + ": " + std::strerror(errno));
  }
  bool ok = WriteAll(fd, data_);
  // A new file gets the usual permissions rather than mkstemp's private ones.
  if (ok) {
    // The mask can only be read by setting it, so it is put back at once. With mask 022 the file
    // gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ok = ::fchmod(fd, 0666 & ~mask) == 0;
  }
  // close stands first so that the descriptor is closed even after a failed write; its own failure
  // counts too.
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(temp_.c_str(), path_.c_str()) != 0) {
    // Taken before unlink, which may change errno.
    const std::string why = std::strerror(errno);
    ::unlink(temp_.c_str());
    temp_.clear();
    throw Stop(kExitFileProblem, "cannot write " + name_ + ": " + why);
  }
  temp_.clear();
  dirty_ = false;
}

void Register(File& f) {
  if (!f.writable_) return;
  f.WriteOut();
  // Reached only if WriteOut did not throw, so Close skips a file whose registering failed.
  f.registered_ = true;
}

void Close(File& f) {
  if (f.registered_ && f.dirty_) f.WriteOut();
}

void Delete(std::string_view name, int16_t& res) {
  const std::string path = SystemPath(name);
  if (::unlink(path.c_str()) == 0) {
    res = 0;
  } else {
    res = (errno == ENOENT || errno == ENOTDIR) ? 1 : 2;
  }
}

void Set(Rider& r, File* f, int32_t pos) {
  r.file_ = f;
  // Drops bytes left from SetOnBytes. With a null file the rider then has nothing ahead.
  r.bytes_ = {};
  r.eof = false;
  if (f == nullptr) {
    r.pos_ = 0;
    return;
  }
  if (pos < 0) pos = 0;
  r.pos_ = std::min<size_t>(static_cast<size_t>(pos), f->bytes().size());
}

void SetOnBytes(Rider& r, std::string_view bytes) {
  // Without a file WriteBytes returns at once, which keeps these bytes read-only.
  r.file_ = nullptr;
  r.bytes_ = bytes;
  r.pos_ = 0;
  r.eof = false;
}

void Write(Rider& r, char x) { WriteBytes(r, std::string_view(&x, 1), 1); }

void WriteBytes(Rider& r, std::string_view buf, int32_t n) {
  if (r.file_ == nullptr || n <= 0) return;
  const size_t count = std::min<size_t>(static_cast<size_t>(n), buf.size());
  File& f = *r.file_;
  if (f.map_ != nullptr) {  // a mapped file takes its changes in memory
    // The mapping is read-only, so its content is copied before it is unmapped. Views taken
    // earlier from bytes() are invalid afterwards.
    f.data_.assign(f.map_, f.mapSize_);
    ::munmap(const_cast<char*>(f.map_), f.mapSize_);
    f.map_ = nullptr;
    f.mapSize_ = 0;
  }
  std::string& d = f.data_;
  if (r.pos_ == d.size()) {
    d.append(buf.data(), count);
  } else {
    // Writing 5 bytes at position 8 of a 10-byte file first grows it to 13, then replaces bytes 8
    // to 12.
    if (r.pos_ + count > d.size()) d.resize(r.pos_ + count);
    d.replace(r.pos_, count, buf.data(), count);
  }
  r.pos_ += count;
  r.file_->dirty_ = true;
}

}  // namespace fermino
