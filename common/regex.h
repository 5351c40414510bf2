// The one regular-expression layer of the tree.
//
// Two engines: RE2, linear-time, tried first; PCRE2 (UTF, UCP, JIT, a match limit) for what
// RE2 cannot run: look-around, back-references, Unicode word boundaries. Matching is
// Unicode-aware with both: on the RE2 side, \w \d \s and their negations are rewritten to
// Unicode classes (letters, numbers and "_"; decimal digits; white space), and a pattern
// with \b or \B goes to PCRE2. Positions are byte offsets into UTF-8 text; texts given to
// the match functions must be valid UTF-8. An RE2 pattern with such classes runs on
// classes narrowed to Latin letters and general punctuation while the text holds only
// those (same matches, a program far cheaper to build); the full program is built by the
// first text beyond them.
//
// A backtracking pattern that the interpreter runs cheaply (anchored, or whose matches all
// start with one code unit) gets its machine code (JIT) only once it has scanned enough text
// to pay for it; every other one gets it at once. Once a backtracking pattern has scanned
// many long texts, its looser form (relaxed_pattern.h) runs on the linear engine first and
// spares it the texts where that finds nothing, if it spared enough of the first ones.
//
// Thread safety: a compiled Regex is immutable but for those one-time builds of a full
// program, a late machine code or a looser form, which concurrent first callers wait for;
// its const members may run on any number of threads at once (RE2 is thread-safe, and the
// backtracking engine's match data and JIT stack are per thread). Moving or destroying a Regex needs exclusive access.
#ifndef ELVARIN_COMMON_REGEX_H_
#define ELVARIN_COMMON_REGEX_H_

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::regex {

// One capture group of a match: byte offsets, or kAbsent for both when the group did
// not take part in the match.
struct Span {
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  std::size_t start = kAbsent;
  std::size_t end = kAbsent;
  bool present() const { return start != kAbsent; }
};

enum class Engine : std::uint8_t { Linear, Backtracking };

struct Limits {
  // Memory for the linear engine's compiled program and its lazy DFA cache.
  std::int64_t linear_max_mem = 64 << 20;
  // Backtracking steps per match attempt at one start position; reaching it counts as no
  // match at that position.
  std::uint32_t backtrack_limit = 1'000'000;
  // Steps of an attempt in the ordinary scan over start positions. An attempt that needs
  // more is tried again alone with growing limits paid from the call's Budget.
  std::uint32_t scan_limit = 2'000;
};

// The steps one search over a text may spend on start positions that need more than the
// scan limit (the backtracking engine restarts its own count at every start position).
// One search, or one loop of find_at calls over a paragraph, shares one Budget: its steps
// are then at most a few times scan_limit per start position (each is scanned a bounded
// number of times while a hard one is located) plus the budget. Once spent, the
// search and every later one given the same Budget report no match. Not thread-safe: one
// Budget per loop, over one text that the loop does not change.
class Budget {
 public:
  static constexpr std::uint64_t kDefaultSteps = 20'000'000;
  explicit Budget(std::uint64_t steps = kDefaultSteps) : left_(steps) {}

  bool exhausted() const { return exhausted_; }
  std::uint64_t left() const { return left_; }
  // Takes `steps` from the budget, or marks it spent when fewer are left.
  bool take(std::uint64_t steps);
  void exhaust() { exhausted_ = true; }
  // Whether `text` holds only the characters of the narrowed classes (see Regex), worked
  // out once for the text of the loop, which does not change while the loop runs: a
  // text checked again at every match would make a loop over a long paragraph quadratic.
  bool within_narrow_classes(std::string_view text);

 private:
  std::uint64_t left_;
  bool exhausted_ = false;
  const char* narrow_text_ = nullptr;
  std::size_t narrow_size_ = 0;
  bool within_narrow_ = false;
};

// Marks a text that the searches of the calling thread are given pieces of (the words before
// and after each match of a rule, in its context tests): whether it holds only the characters
// of the narrowed classes (see Regex) is worked out once here, and a search of a piece of it
// that starts and ends on character boundaries skips its own reading of the piece. Read again
// for each of the many matches of a long paragraph, that reading made the rules' loop
// quadratic. Marks nest, the innermost asked first; they belong to their thread. The text must
// not change while it is marked but through replaced() or reset(); the mark views it and must
// not outlive it.
class NarrowText {
 public:
  explicit NarrowText(std::string_view text);
  ~NarrowText();
  NarrowText(const NarrowText&) = delete;
  NarrowText& operator=(const NarrowText&) = delete;

  // Bytes of the text were replaced by `inserted`; `text` is the whole text now (it may have
  // moved). The mark stays narrow only while every inserted piece is.
  void replaced(std::string_view text, std::string_view inserted);
  // The text changed in any way: `text` is read again.
  void reset(std::string_view text);

  // Whether `piece` lies in a marked narrow text, from a character start to a character end.
  static bool covers(std::string_view piece);

 private:
  std::string_view text_;
  bool narrow_;
  NarrowText* outer_;
};

class Regex {
 public:
  // The linear engine only; an error when it cannot run the pattern.
  static std::expected<Regex, std::string> linear(std::string_view pattern, const Limits& limits = {});
  // The backtracking engine only.
  static std::expected<Regex, std::string> backtracking(std::string_view pattern, const Limits& limits = {});
  // Linear when it accepts the pattern, else backtracking; the error is the latter's.
  static std::expected<Regex, std::string> compile(std::string_view pattern, const Limits& limits = {});

  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;
  ~Regex();

  Engine engine() const;
  // Number of capture groups, group 0 not counted.
  std::size_t group_count() const;

  // Whether the pattern matches anywhere in `text`, within a Budget of its own.
  bool search(std::string_view text) const;

  // The leftmost match that starts at `pos` or later. The whole text is visible, so
  // anchors, word boundaries and look-behind at `pos` see the real preceding characters.
  // On success `groups` holds group_count() + 1 spans, group 0 first. No match once
  // `budget` is exhausted (the linear engine never spends it).
  bool find_at(std::string_view text, std::size_t pos, std::vector<Span>& groups, Budget& budget) const;
  // The same within a Budget of its own.
  bool find_at(std::string_view text, std::size_t pos, std::vector<Span>& groups) const;

  // Length of the match that starts exactly at the beginning of `text`, if any.
  std::optional<std::size_t> match_prefix(std::string_view text) const;

 private:
  struct Impl;
  explicit Regex(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The pattern rewritten for the linear engine with Unicode classes, or nullopt when the
// linear engine cannot express it (\b, \B, look-around, a negated class shorthand inside
// brackets, \Q).
std::optional<std::string> unicode_for_linear(std::string_view pattern);

// `text` with every regular-expression metacharacter escaped.
std::string escape(std::string_view text);

}  // namespace elvarin::regex

#endif  // ELVARIN_COMMON_REGEX_H_
