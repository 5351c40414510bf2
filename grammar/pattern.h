// Rule patterns: compiled once, on first use, into the cheapest form that can run them.
//
// A text without metacharacters is searched as a plain substring; anything else goes to the
// linear engine and, when that engine refuses it (look-around, back-references, \b), to the
// backtracking engine. A pattern that neither accepts writes one line on the standard error
// stream at its first use and never matches. Positions are byte offsets into valid UTF-8.
#ifndef ELVARIN_GRAMMAR_PATTERN_H_
#define ELVARIN_GRAMMAR_PATTERN_H_

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/lazy_regex.h"
#include "common/regex.h"
#include "grammar/gapped_pattern.h"
#include "grammar/required_literal.h"

namespace elvarin::grammar::reading_tails {
class TailAnswers;
}

namespace elvarin::grammar {

struct Caps;

// The compiled form of a pattern.
struct Compiled {
  enum class Kind : std::uint8_t { Literal, Automaton, Backtracking, Invalid };
  Kind kind;
  std::string literal;                // Literal: the text searched
  std::optional<regex::Regex> regex;  // Automaton, Backtracking, unless `gapped`
  std::string error;                  // Invalid: the backtracking engine's message
  // The same pattern as pieces joined by ".*", used by search when it has that form. Such
  // a pattern (an Automaton one) gets its engine's form at its first find only, in
  // `lazy_regex`: most are only ever searched.
  std::optional<GappedPattern> gapped = std::nullopt;
  std::optional<regex::LazyRegex> lazy_regex = std::nullopt;
  // The engine's form (Automaton, Backtracking).
  const regex::Regex& engine() const { return regex ? *regex : *lazy_regex->get(); }
  // A hand-written matcher of the same matches, used by find_iter (see native_patterns.h).
  std::vector<Caps> (*find_all)(std::string_view text) = nullptr;
  // A hand-written search of the same answer, used by search (see native_patterns.h).
  bool (*search)(std::string_view text) = nullptr;
};

// The capture positions of one match.
struct Caps {
  using Span = regex::Span;
  // One entry per group, group 0 (the whole match) first; absent groups have !present().
  std::vector<Span> spans;
  // The whole text that was searched; a Caps never outlives it.
  std::string_view text;

  // Whether group n exists and took part in the match.
  bool took_part(std::size_t n) const { return n < spans.size() && spans[n].present(); }
  // The text of group n; empty when the group is absent or beyond the groups.
  std::string_view group(std::size_t n) const;
  // Offsets of a group that took part (group 0 always does).
  std::size_t start(std::size_t n = 0) const { return spans[n].start; }
  std::size_t end(std::size_t n = 0) const { return spans[n].end; }

  // The template with "\N" group references, "\\", "\n" and "\t" replaced.
  std::string expand(std::string_view tmpl) const;
};

class Pat {
 public:
  // Views a string literal.
  template <std::size_t N>
  consteval Pat(const char (&literal)[N]) : source_(literal, N - 1) {}  // NOLINT: implicit on purpose
  // Owns its text.
  explicit Pat(std::string source);
  // Views a text that outlives it (the rule base image).
  static Pat viewing(std::string_view source);

  // Moving is for building containers before the pattern is shared between threads.
  Pat(Pat&& other) noexcept;
  Pat& operator=(Pat&&) = delete;
  Pat(const Pat&) = delete;
  Pat& operator=(const Pat&) = delete;
  // Frees the owned text and the compiled form.
  constexpr ~Pat() {
    if (!std::is_constant_evaluated() &&
        (owned_ != nullptr || compiled_.load(std::memory_order_relaxed) || required_.load(std::memory_order_relaxed) ||
         tail_answers_.load(std::memory_order_relaxed)))
      release();
  }

  std::string_view source() const { return source_; }

  // The compiled form, compiled by the first call (concurrent first callers wait for it).
  const Compiled& compiled() const {
    if (const Compiled* c = compiled_.load(std::memory_order_acquire)) return *c;
    return compile();
  }

  // Whether the pattern matches anywhere in `text`.
  bool search(std::string_view text) const;
  // The same of a token reading whose tail has the number `tail` (reading_tails::number_of):
  // a pattern whose every match starts at the tail's ":" answers each tail once.
  bool search_reading(std::string_view reading, std::uint32_t tail) const;
  // Whether the pattern matches one of the readings, or every one of them (true for none);
  // `tails`: their tail numbers, one each, or none (then each reading is searched).
  bool matches_any(std::span<const std::string> readings, std::span<const std::uint32_t> tails) const;
  bool matches_all(std::span<const std::string> readings, std::span<const std::uint32_t> tails) const;
  // The leftmost match that starts at `pos` or later; the text before `pos` is visible to
  // anchors, word boundaries and look-behind. `pos` is on a character boundary.
  std::optional<Caps> find_at(std::string_view text, std::size_t pos) const;
  // The same, spending `budget` (see regex::Budget); no match once it is exhausted.
  std::optional<Caps> find_at(std::string_view text, std::size_t pos, regex::Budget& budget) const;
  // All successive non-overlapping matches; an empty match right after a match is kept.
  // The matches share one regex::Budget: when it is spent, those found so far are kept.
  std::vector<Caps> find_iter(std::string_view text) const;

 private:
  struct ViewTag {};
  Pat(ViewTag, std::string_view source) : source_(source) {}
  const Compiled& compile() const;
  // Runs of bytes one of which every match holds (maybe none), read from the source by the
  // first call without compiling it: a text without them is refused before the pattern is
  // compiled, so that a pattern whose runs no text has held is never compiled. Inline: it
  // runs before every search, most of them on the short texts of token readings.
  const pattern::LiteralSet& required() const {
    if (const pattern::LiteralSet* r = required_.load(std::memory_order_acquire)) return *r;
    return read_required();
  }
  const pattern::LiteralSet& read_required() const;
  // find_at without the test of the runs.
  std::optional<Caps> find_from(std::string_view text, std::size_t pos, regex::Budget& budget) const;
  // The answers of search_reading by tail number, made by the first call; null for a pattern
  // that does not answer by tails.
  reading_tails::TailAnswers* tail_answers() const {
    reading_tails::TailAnswers* answers = tail_answers_.load(std::memory_order_acquire);
    if (answers == nullptr) answers = make_tail_answers();
    return answers == no_tail_answers() ? nullptr : answers;
  }
  reading_tails::TailAnswers* make_tail_answers() const;
  static reading_tails::TailAnswers* no_tail_answers();
  void release() noexcept;

  std::string_view source_;
  const std::string* owned_ = nullptr;  // the owned text, if any
  mutable std::atomic<const Compiled*> compiled_{nullptr};
  mutable std::atomic<const pattern::LiteralSet*> required_{nullptr};
  mutable std::atomic<reading_tails::TailAnswers*> tail_answers_{nullptr};
};

// A process-wide pattern of a literal text: a constant (declare it constinit) that is never
// destroyed, so threads still running at exit never see its compiled form die.
class StaticPat {
 public:
  template <std::size_t N>
  consteval StaticPat(const char (&literal)[N]) : pat_(literal) {}  // NOLINT: implicit on purpose
  StaticPat(const StaticPat&) = delete;
  StaticPat& operator=(const StaticPat&) = delete;
  constexpr ~StaticPat() {}  // leaves the pattern alive on purpose

  operator const Pat&() const { return pat_; }  // NOLINT: implicit on purpose
  constexpr const Pat& pat() const { return pat_; }
  std::string_view source() const { return pat_.source(); }
  const Compiled& compiled() const { return pat_.compiled(); }
  bool search(std::string_view text) const { return pat_.search(text); }
  std::optional<Caps> find_at(std::string_view text, std::size_t pos) const { return pat_.find_at(text, pos); }
  std::vector<Caps> find_iter(std::string_view text) const { return pat_.find_iter(text); }

 private:
  union {
    Pat pat_;
  };
};

namespace pattern {

// The static pattern with the empty text: matches everywhere; helpers read it as "no pattern".
extern constinit const StaticPat EMPTY_PAT;

// Whether `text` holds one of the 14 metacharacters $ ( ) * + . ? [ \ ] ^ { | }.
bool has_metachar(std::string_view text);

// `text` with every metacharacter escaped, so that a pattern built from a run-time word
// matches that word literally (a word without metacharacters stays unchanged).
std::string escape(std::string_view text);

}  // namespace pattern
}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_PATTERN_H_
