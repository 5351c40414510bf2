// Test stand-in: Pat, StaticPat and Caps as the generated code uses them (grammar/pattern.h).
#ifndef RULEC_STUB_PATTERN_H_
#define RULEC_STUB_PATTERN_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace elvarin::grammar {

// Carries pattern text fixed at compile time and the captures of a match as offset pairs, with the
// largest std::size_t marking a group that took no part.
struct Span {
  std::size_t start = static_cast<std::size_t>(-1);
  std::size_t end = static_cast<std::size_t>(-1);
  bool present() const { return start != static_cast<std::size_t>(-1); }
};

struct Caps {
  std::vector<Span> spans;
  std::string_view text;
  // The bounds test comes first: with three spans, n = 3 gives false without reading past the end.
  bool took_part(std::size_t n) const { return n < spans.size() && spans[n].present(); }
  std::string_view group(std::size_t n) const;
};

class Pat {
 public:
  // N counts the terminating zero, so "ab" has N = 3 and a source of 2 characters.
  template <std::size_t N>
  consteval Pat(const char (&literal)[N]) : source_(literal, N - 1) {}  // NOLINT
  // Without copies, a Pat keeps one address, which RegexRule relies on by storing a pointer.
  Pat(const Pat&) = delete;
  Pat& operator=(const Pat&) = delete;
  std::string_view source() const { return source_; }
  bool search(std::string_view text) const;

 private:
  std::string_view source_;
};

class StaticPat {
 public:
  template <std::size_t N>
  consteval StaticPat(const char (&literal)[N]) : pat_(literal) {}  // NOLINT
  StaticPat(const StaticPat&) = delete;
  StaticPat& operator=(const StaticPat&) = delete;
  operator const Pat&() const { return pat_; }  // NOLINT
  constexpr const Pat& pat() const { return pat_; }
  bool search(std::string_view text) const { return pat_.search(text); }

 private:
  Pat pat_;
};

namespace pattern {
extern constinit const StaticPat EMPTY_PAT;
}  // namespace pattern

}  // namespace elvarin::grammar

#endif
