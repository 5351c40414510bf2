// A regular expression compiled on its first use.
//
// For tables of patterns of which one text reaches only a few (a pattern behind a cheaper
// test, such as a literal that every match holds): a program that never reaches a pattern
// never pays for compiling it.
//
// Thread safety: the first get() compiles once while concurrent first callers wait; then
// get() and the compiled Regex may be used by any number of threads at once. Moving needs
// exclusive access (build tables before sharing them).
#ifndef ELVARIN_COMMON_LAZY_REGEX_H_
#define ELVARIN_COMMON_LAZY_REGEX_H_

#include <cstdint>
#include <memory>
#include <string>

#include "common/regex.h"

namespace elvarin::regex {

class LazyRegex {
 public:
  // Which engines may take the pattern: the linear one first (as Regex::compile), or
  // the backtracking one only.
  enum class Engines : std::uint8_t { LinearFirst, BacktrackingOnly };

  explicit LazyRegex(std::string pattern, Engines engines = Engines::LinearFirst, const Limits& limits = {});
  LazyRegex(LazyRegex&&) noexcept;
  LazyRegex& operator=(LazyRegex&&) noexcept;
  ~LazyRegex();

  // The compiled pattern, compiled by the first call; null when no engine accepts it.
  const Regex* get() const;
  const std::string& pattern() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace elvarin::regex

#endif  // ELVARIN_COMMON_LAZY_REGEX_H_
