/*
 * Puts off compiling a pattern until the first get() and keeps the outcome, a Regex or a refusal,
 * for later calls.
 */
#include "common/lazy_regex.h"

#include <mutex>
#include <optional>
#include <utility>

namespace elvarin::regex {

struct LazyRegex::State {
  State(std::string p, Engines e, const Limits& l) : pattern(std::move(p)), engines(e), limits(l) {}
  std::string pattern;
  Engines engines;
  Limits limits;
  // A once_flag can be neither copied nor moved; held behind state_, it leaves the LazyRegex
  // movable.
  std::once_flag once;
  std::optional<Regex> regex;
};

LazyRegex::LazyRegex(std::string pattern, Engines engines, const Limits& limits)
    : state_(std::make_unique<State>(std::move(pattern), engines, limits)) {}
LazyRegex::LazyRegex(LazyRegex&&) noexcept = default;
LazyRegex& LazyRegex::operator=(LazyRegex&&) noexcept = default;
LazyRegex::~LazyRegex() = default;

const Regex* LazyRegex::get() const {
  State& s = *state_;
  std::call_once(s.once, [&s] {
    auto re = s.engines == Engines::LinearFirst ? Regex::compile(s.pattern, s.limits)
                                                : Regex::backtracking(s.pattern, s.limits);
    // A refused pattern leaves `regex` empty with the flag set, so later calls return null without
    // compiling again.
    if (re) s.regex.emplace(std::move(*re));
  });
  return s.regex ? &*s.regex : nullptr;
}

const std::string& LazyRegex::pattern() const { return state_->pattern; }

}  // namespace elvarin::regex
