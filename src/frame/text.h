// Fixed-capacity texts and the text routines every pass uses.
//
// A Text<N> holds at most N-1 characters and always ends with a zero
// character. Appending never overflows: what does not fit is dropped without
// notice. Characters after the end of a text are kept zero, so reading past
// the end (but inside the capacity) gives 0X.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fermino {

// The characters of s up to its first zero character.
inline std::string_view UpToZero(std::string_view s) {
  const auto z = s.find('\0');
  return z == std::string_view::npos ? s : s.substr(0, z);
}

template <int N>
class Text {
  static_assert(N >= 1, "a text needs room for its zero character");

 public:
  static constexpr int capacity = N;

  Text() { std::memset(buf_, 0, N); }
  Text(std::string_view s) { Assign(s); }  // NOLINT: texts convert like literals
  Text(const char* s) { Assign(s); }       // NOLINT
  template <int M>
  Text(const Text<M>& t) {  // NOLINT: copying between capacities cuts
    Assign(t.view());
  }

  // Replaces the content; what does not fit into N-1 characters is cut.
  void Assign(std::string_view s) {
    s = UpToZero(s);
    const size_t n = std::min<size_t>(s.size(), N - 1);
    if (n > 0) std::memcpy(buf_, s.data(), n);
    std::memset(buf_ + n, 0, N - n);
  }
  Text& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }
  Text& operator=(const char* s) {
    Assign(s);
    return *this;
  }
  template <int M>
  Text& operator=(const Text<M>& t) {
    Assign(t.view());
    return *this;
  }

  // Sets every character of the whole capacity to 0X.
  void Clear() { std::memset(buf_, 0, N); }

  int length() const { return static_cast<int>(strnlen(buf_, N)); }
  bool empty() const { return buf_[0] == 0; }
  std::string_view view() const { return std::string_view(buf_, length()); }
  operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }
  const char* c_str() const { return buf_; }

  // Character i; 0X outside the capacity.
  char operator[](int i) const { return (i >= 0 && i < N) ? buf_[i] : '\0'; }
  // Writes character i; positions outside 0..N-2 are left alone so the text
  // stays terminated.
  void Set(int i, char ch) {
    if (i >= 0 && i < N - 1) buf_[i] = ch;
  }
  // Writes the characters of s from position i on, as Set does one by one.
  void SetRange(int i, std::string_view s) {
    if (i < 0 || i >= N - 1) return;
    const size_t n = std::min<size_t>(s.size(), static_cast<size_t>(N - 1 - i));
    if (n > 0) std::memcpy(buf_ + i, s.data(), n);
  }
  // Ends the text at position i (within the capacity).
  void Cut(int i) {
    if (i >= 0 && i < N) std::memset(buf_ + i, 0, N - i);
  }

  friend bool operator==(const Text& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const Text& a, const char* b) { return a.view() == UpToZero(b); }
  template <int M>
  friend bool operator==(const Text& a, const Text<M>& b) {
    return a.view() == b.view();
  }

 private:
  char buf_[N];
};

// ---- text routines -------------------------------------------------------

inline int Length(std::string_view s) { return static_cast<int>(UpToZero(s).size()); }

template <int N>
void Append(Text<N>& to, std::string_view s) {
  s = UpToZero(s);
  const int len = to.length();
  const int room = N - 1 - len;
  if (room <= 0) return;
  const int n = std::min<int>(room, static_cast<int>(s.size()));
  for (int i = 0; i < n; ++i) to.Set(len + i, s[i]);
}

template <int N>
void AppendCh(Text<N>& to, char ch) {
  const int len = to.length();
  if (len < N - 1) to.Set(len, ch);
}

// u := s upper-cased: a..z, the 8-bit small letters with capitals and the
// accented letters as unaccented capitals.
char UpperCh(char ch);
template <int N>
void Upper(std::string_view s, Text<N>& u) {
  s = UpToZero(s);
  Text<N> r;
  const int n = std::min<int>(static_cast<int>(s.size()), N - 1);
  for (int i = 0; i < n; ++i) r.Set(i, UpperCh(s[i]));
  u = r;
}

char LowerCh(char ch);
bool IsDigit(char ch);
bool IsAlpha(char ch);

// pos := index of the first match of pat (its first 128 characters) in src
// from pos on, or -1.
void Search(std::string_view pat, std::string_view src, int32_t& pos);

// val := the number at the start of s. A number beyond the 32-bit range is
// refused (CapacityError).
void StrToInt(std::string_view s, int32_t& val);

std::string IntToString(int64_t val);
template <int N>
void IntToStr(int32_t val, Text<N>& s) {
  s = IntToString(val);
}

std::string RealToString(double x);
template <int N>
void RealToStr(double x, Text<N>& s) {
  s = RealToString(x);
}

}  // namespace fermino
