#include "common/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <re2/re2.h>

#include <unicode/uchar.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>

#include "common/relaxed_pattern.h"
#include "common/utf8.h"
#include "common/word_chars.h"

namespace elvarin::regex {
namespace {

// What \w, \d and \s stand for in a pattern of the linear engine: the members of the
// classes, written for inside brackets.
struct ShorthandClasses {
  std::string_view word;
  std::string_view digit;
  std::string_view space;
};

constexpr ShorthandClasses kUnicodeClasses{
    "\\p{L}\\p{N}_",
    "\\p{Nd}",
    // The White_Space property.
    "\\t-\\r \\x{85}\\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}",
};

struct Pcre2CodeDeleter {
  void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};

// Heap of one backtracking match, in KiB. The interpreter (which runs anchored attempts: JIT
// does not take PCRE2_ANCHORED at match time) keeps a frame per open backtracking point: a
// repeated group over a word of a million pieces would take about a hundred bytes per input
// byte. Past this much a match attempt fails as if nothing matched.
constexpr std::uint32_t kMatchHeapKiB = 16 * 1024;

// Per-thread scratch of the backtracking engine: a match context with the step and heap
// limits and a JIT stack, and match data large enough for the widest pattern seen by the thread.
class Pcre2Scratch {
 public:
  Pcre2Scratch() {
    context_ = pcre2_match_context_create(nullptr);
    pcre2_set_heap_limit(context_, kMatchHeapKiB);
    jit_stack_ = pcre2_jit_stack_create(32 * 1024, 1024 * 1024, nullptr);
    if (jit_stack_ != nullptr) pcre2_jit_stack_assign(context_, nullptr, jit_stack_);
  }
  ~Pcre2Scratch() {
    if (data_ != nullptr) pcre2_match_data_free(data_);
    if (jit_stack_ != nullptr) pcre2_jit_stack_free(jit_stack_);
    pcre2_match_context_free(context_);
  }
  Pcre2Scratch(const Pcre2Scratch&) = delete;
  Pcre2Scratch& operator=(const Pcre2Scratch&) = delete;

  pcre2_match_context* context(std::uint32_t limit, PCRE2_SIZE last_start) {
    if (limit != limit_) {
      pcre2_set_match_limit(context_, limit);
      limit_ = limit;
    }
    if (last_start != last_start_) {
      pcre2_set_offset_limit(context_, last_start);
      last_start_ = last_start;
    }
    return context_;
  }
  pcre2_match_data* data(std::uint32_t pairs) {
    if (pairs > capacity_) {
      if (data_ != nullptr) pcre2_match_data_free(data_);
      capacity_ = std::max<std::uint32_t>(pairs, 32);
      data_ = pcre2_match_data_create(capacity_, nullptr);
    }
    return data_;
  }

 private:
  pcre2_match_context* context_ = nullptr;
  pcre2_jit_stack* jit_stack_ = nullptr;
  pcre2_match_data* data_ = nullptr;
  std::uint32_t capacity_ = 0;
  std::uint32_t limit_ = 0;
  PCRE2_SIZE last_start_ = PCRE2_UNSET;
};

Pcre2Scratch& scratch() {
  thread_local Pcre2Scratch s;
  return s;
}

// The result of one call of the backtracking engine.
enum class Outcome : std::uint8_t { Match, NoMatch, LimitHit };

using Pcre2Code = std::unique_ptr<pcre2_code, Pcre2CodeDeleter>;

// Whether the interpreter runs the pattern about as cheaply as its machine code, so that the
// code is worth its compilation (about as costly as the interpreter's scan of a letter) only
// once the pattern has scanned many bytes: an anchored pattern tries one start position, and
// a pattern whose matches all start with one code unit is tried only where that unit is.
bool cheap_to_interpret(const pcre2_code* code) {
  std::uint32_t first = 0, options = 0;
  pcre2_pattern_info(code, PCRE2_INFO_FIRSTCODETYPE, &first);
  pcre2_pattern_info(code, PCRE2_INFO_ALLOPTIONS, &options);
  return first == 1 || (options & PCRE2_ANCHORED) != 0;
}

// Bytes a pattern that is cheap to interpret scans before it gets its machine code: about
// what the interpreter spends on them pays for the compilation.
constexpr std::size_t kInterpretedBytes = 16 * 1024;

// The pattern's machine code (JIT), compiled at once or, for a pattern cheap to interpret, by
// the first search past kInterpretedBytes scanned, on a copy that replaces the interpreted
// code for the later searches (the searches under way keep the interpreted one).
class MachineCode {
 public:
  explicit MachineCode(Pcre2Code& code) {
    if (cheap_to_interpret(code.get())) return;
    pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE);  // interpreted when JIT is unavailable
    done_.store(true, std::memory_order_relaxed);
  }

  // The code to run a search that starts `bytes` before the end of its text.
  const pcre2_code* for_search(const Pcre2Code& code, std::size_t bytes) const {
    if (done_.load(std::memory_order_acquire)) return jitted_ ? jitted_.get() : code.get();
    if (scanned_.fetch_add(bytes, std::memory_order_relaxed) + bytes < kInterpretedBytes) return code.get();
    std::call_once(compiled_, [&] {
      Pcre2Code copy(pcre2_code_copy(code.get()));
      if (copy && pcre2_jit_compile(copy.get(), PCRE2_JIT_COMPLETE) == 0) jitted_ = std::move(copy);
      done_.store(true, std::memory_order_release);
    });
    return jitted_ ? jitted_.get() : code.get();
  }

 private:
  mutable std::atomic<bool> done_{false};
  mutable std::atomic<std::size_t> scanned_{0};
  mutable std::once_flag compiled_;
  mutable Pcre2Code jitted_;  // the late copy, when there is one
};

class Precheck;

struct Backtracker {
  Pcre2Code code;
  Limits limits;
  std::size_t groups;
  MachineCode machine{code};
  std::unique_ptr<Precheck> precheck;  // null for a pattern without a looser form

  // One call of the code `run` (`code` or its machine code) with a step limit per start
  // position (PCRE2_ANCHORED: one position only, always interpreted), trying start positions
  // up to `last_start` (PCRE2_UNSET: all).
  Outcome once(const pcre2_code* run, std::string_view text, std::size_t pos, std::uint32_t options,
               std::uint32_t limit, pcre2_match_data*& md, PCRE2_SIZE last_start = PCRE2_UNSET) const {
    Pcre2Scratch& s = scratch();
    md = s.data(static_cast<std::uint32_t>(groups + 1));
    const int rc = pcre2_match(run, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), pos,
                               options | PCRE2_NO_UTF_CHECK, md, s.context(limit, last_start));
    if (rc >= 0) return Outcome::Match;
    if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_JIT_STACKLIMIT) return Outcome::LimitHit;
    return Outcome::NoMatch;
  }

  // The leftmost match from `pos`: the ordinary scan under the scan limit; when a start
  // position needs more, that position is found, tried alone on the budget, and the scan
  // resumes after it.
  bool find(std::string_view text, std::size_t pos, Budget& budget, pcre2_match_data*& md) const;

  // The ordinary scan from `pos` (see find).
  bool scan(std::string_view text, std::size_t pos, Budget& budget, pcre2_match_data*& md) const {
    const pcre2_code* run = machine.for_search(code, text.size() - std::min(pos, text.size()));
    while (!budget.exhausted() && pos <= text.size()) {
      const Outcome scan = once(run, text, pos, 0, limits.scan_limit, md);
      if (scan != Outcome::LimitHit) return scan == Outcome::Match;
      const Located hard = first_hard_position(run, text, pos, md);
      if (hard.outcome != Outcome::LimitHit) return hard.outcome == Outcome::Match;
      if (hard_position(text, hard.pos, budget, md) == Outcome::Match) return true;
      pos = next_position(text, hard.pos);
    }
    return false;
  }

 private:
  // LimitHit: `pos` is the first hard start position; else the scan ended there.
  struct Located {
    Outcome outcome;
    std::size_t pos = 0;
  };

  // The first start position from `lo` whose attempt reaches the scan limit, found by
  // scans over windows of start positions that double, then halve; or the match (left in
  // `md`) of a window before it, or no match when the text ends first.
  Located first_hard_position(const pcre2_code* run, std::string_view text, std::size_t lo,
                              pcre2_match_data*& md) const {
    std::size_t width = 64;
    std::optional<std::size_t> hard_end;  // a window [lo, hard_end] holds a hard position
    while (true) {
      std::size_t hi = hard_end ? boundary_before(text, lo + (*hard_end - lo) / 2, lo)
                                : boundary_before(text, std::min(lo + width, text.size()), lo);
      const Outcome o = once(run, text, lo, 0, limits.scan_limit, md, hi);
      if (o == Outcome::LimitHit) {
        if (hi == lo) return {Outcome::LimitHit, lo};
        hard_end = hi;
        continue;
      }
      if (o == Outcome::Match) return {o};
      if (hard_end && hi == *hard_end) return {Outcome::LimitHit, hi};  // a count that changed between calls
      if (hi >= text.size()) return {Outcome::NoMatch};
      lo = next_position(text, hi);
      width *= 2;
    }
  }

  // The attempt at `pos` alone, with limits growing fourfold from the scan limit up to the
  // per-attempt limit, each paid from the budget: the steps paid stay within a few times
  // those spent. Reaching the per-attempt limit counts as no match at `pos`.
  Outcome hard_position(std::string_view text, std::size_t pos, Budget& budget, pcre2_match_data*& md) const {
    std::uint64_t limit = std::uint64_t{limits.scan_limit} * 4;
    for (;;) {
      const bool last = limit >= limits.backtrack_limit;
      if (last) limit = limits.backtrack_limit;
      if (!budget.take(limit)) return Outcome::NoMatch;
      const Outcome o = once(code.get(), text, pos, PCRE2_ANCHORED, static_cast<std::uint32_t>(limit), md);
      if (o != Outcome::LimitHit || last) return o == Outcome::Match ? o : Outcome::NoMatch;
      limit *= 4;
    }
  }

  static std::size_t next_position(std::string_view text, std::size_t pos) {
    return pos >= text.size() ? text.size() + 1 : pos + utf8::sequence_length(static_cast<unsigned char>(text[pos]));
  }
  // The character start at or before `pos`, not before `floor`.
  static std::size_t boundary_before(std::string_view text, std::size_t pos, std::size_t floor) {
    while (pos > floor && pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
    return pos;
  }
};

RE2::Options linear_options(const Limits& limits) {
  RE2::Options o;
  o.set_log_errors(false);
  o.set_max_mem(limits.linear_max_mem);
  o.set_encoding(RE2::Options::EncodingUTF8);
  return o;
}

// The characters of nearly every French text: Latin letters to U+024F, and the general
// punctuation, super- and subscripts and currency signs (U+2000–U+20FF: ’ « » … – € and
// the narrow spaces). Within them the big Unicode classes hold few ranges, and the linear
// engine builds a program with them at a small part of the full program's cost.
namespace narrow {

constexpr std::pair<char32_t, char32_t> kBlocks[] = {{0x0000, 0x0250}, {0x2000, 0x2100}};

// Whether every character of `text` (valid UTF-8) is within the blocks.
bool holds(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
    } else if ((c >= 0xC2 && c <= 0xC8) || (c == 0xC9 && i + 1 < text.size() && s[i + 1] < 0x90)) {  // U+0080–U+024F
      i += 2;
    } else if (c == 0xE2 && i + 1 < text.size() && s[i + 1] <= 0x83) {  // U+2000–U+20FF
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

// The members of the blocks that pass `in`, as ranges written for inside brackets.
template <typename In>
std::string members(In in) {
  std::string out;
  const auto add = [&](char32_t lo, char32_t hi) {
    char buf[32];
    std::snprintf(buf, sizeof buf, lo == hi ? "\\x{%X}" : "\\x{%X}-\\x{%X}", static_cast<unsigned>(lo),
                  static_cast<unsigned>(hi));
    out += buf;
  };
  for (const auto& [begin, end] : kBlocks) {
    for (char32_t c = begin; c < end;) {
      if (!in(static_cast<UChar32>(c))) {
        ++c;
        continue;
      }
      const char32_t lo = c;
      while (c < end && in(static_cast<UChar32>(c))) ++c;
      add(lo, c - 1);
    }
  }
  return out;
}

// \w \d \s as kUnicodeClasses defines them, restricted to the blocks (read from ICU,
// whose tables agree with the linear engine's on these long-settled blocks).
struct Classes {
  std::string word = members([](UChar32 c) { return is_word_char(static_cast<char32_t>(c)); });
  std::string digit = members([](UChar32 c) { return u_charType(c) == U_DECIMAL_DIGIT_NUMBER; });
  std::string space = members([](UChar32 c) { return u_isUWhiteSpace(c) != 0; });
  ShorthandClasses view{word, digit, space};
};

const ShorthandClasses& classes() {
  // Leaked on purpose: threads that outlive main() may still compile patterns.
  static const Classes& c = *std::make_unique<const Classes>().release();
  return c.view;
}

// Whether `text` is within the blocks, by its mark when a NarrowText covers it.
bool within(std::string_view text) { return NarrowText::covers(text) || holds(text); }

}  // namespace narrow

// Whether the pattern holds a "{" that is not part of an escape such as \x{E9} or \p{L}:
// a counted repetition (or a literal brace, counted too).
bool has_brace_outside_escapes(std::string_view p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == '{') return true;
    if (p[i] != '\\' || i + 1 >= p.size()) continue;
    ++i;
    if ((p[i] == 'x' || p[i] == 'p' || p[i] == 'P') && i + 1 < p.size() && p[i + 1] == '{') {
      const std::size_t close = p.find('}', i);
      if (close == std::string_view::npos) return true;
      i = close;
    }
  }
  return false;
}

// The narrow program gives the full one's verdict on the pattern when both differ only in
// the members of a few classes: the syntax is the same, and without counted repetition
// the full program stays far below the memory limit.
bool narrowing_keeps_errors(std::string_view pattern, int classes, const Limits& limits) {
  return classes > 0 && classes <= 16 && !has_brace_outside_escapes(pattern) &&
         limits.linear_max_mem >= (std::int64_t{8} << 20);
}

// The linear engine's program. A pattern with \w, \d, \s… also has a narrow program that
// answers for every text within the narrow blocks; the full program is then built by the
// first text beyond them (for most French texts, never).
struct Linear {
  std::unique_ptr<RE2> narrow;  // null when the pattern has no such class
  std::string full_pattern;     // compiled by the first text beyond the narrow blocks
  RE2::Options options;
  mutable std::once_flag once;
  mutable std::unique_ptr<RE2> full;  // set by the constructor when there is no narrow one

  // The program for a text; `within_narrow` tells whether it holds only the narrow
  // blocks' characters, asked only when there is a narrow program.
  template <typename WithinNarrow>
  const RE2& for_text(WithinNarrow within_narrow) const {
    if (!narrow) return *full;
    if (within_narrow()) return *narrow;
    // Cannot fail where the narrow program compiled (narrowing_keeps_errors); if it did,
    // the program would match nothing.
    std::call_once(once, [this] { full = std::make_unique<RE2>(full_pattern, options); });
    return *full;
  }
  const RE2& any() const { return narrow ? *narrow : *full; }
};

}  // namespace

namespace {

// Whether the group that opens `group` is a look-ahead or a look-behind, which the linear
// engine refuses: known here, that refusal saves the rewriting and a parse of the pattern
// (most patterns of the backtracking engine are tried on the linear one first).
bool is_look_around(std::string_view group) {
  return group.starts_with("(?=") || group.starts_with("(?!") || group.starts_with("(?<=") || group.starts_with("(?<!");
}

// The pattern with \w \d \s \W \S \D written as classes of `classes`; `inserted` counts
// the classes written. None when the linear engine cannot express the pattern.
std::optional<std::string> rewrite_for_linear(std::string_view p, const ShorthandClasses& classes, int& inserted) {
  std::string out;
  out.reserve(p.size() + 16);
  bool in_class = false;
  const auto add_class = [&](std::string_view members, bool negated) {
    ++inserted;
    if (in_class) {
      out.append(members);
    } else {
      out.append(negated ? "[^" : "[").append(members).append("]");
    }
  };
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '\\') {
      if (i + 1 >= p.size()) {
        out.push_back(c);
        break;
      }
      const char e = p[++i];
      switch (e) {
        case 'w': add_class(classes.word, false); continue;
        case 'd': add_class(classes.digit, false); continue;
        case 's': add_class(classes.space, false); continue;
        case 'D': out.append("\\P{Nd}"); continue;
        case 'W':
        case 'S':
          if (in_class) return std::nullopt;
          add_class(e == 'W' ? classes.word : classes.space, true);
          continue;
        case 'b':
        case 'B':
        case 'Q': return std::nullopt;
        default:
          out.push_back('\\');
          out.push_back(e);
          continue;
      }
    }
    if (!in_class && c == '(' && is_look_around(p.substr(i))) return std::nullopt;
    out.push_back(c);
    if (!in_class) {
      if (c == '[') {
        in_class = true;
        // A leading "^" and a "]" right after the opening are part of the class.
        if (i + 1 < p.size() && p[i + 1] == '^') out.push_back(p[++i]);
        if (i + 1 < p.size() && p[i + 1] == ']') out.push_back(p[++i]);
      }
    } else if (c == '[' && i + 1 < p.size() && p[i + 1] == ':') {
      // POSIX class such as [:alpha:]: copy through its closing ":]".
      const std::size_t close = p.find(":]", i + 2);
      if (close == std::string_view::npos) return std::nullopt;
      out.append(p.substr(i + 1, close + 2 - (i + 1)));
      i = close + 1;
    } else if (c == ']') {
      in_class = false;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> unicode_for_linear(std::string_view p) {
  int inserted = 0;
  return rewrite_for_linear(p, kUnicodeClasses, inserted);
}

namespace {

// Builds `linear` for `pattern`; the linear engine's refusal when it cannot run it.
std::optional<std::string> build_linear(Linear& linear, std::string_view pattern, const Limits& limits) {
  int classes = 0;
  auto full = rewrite_for_linear(pattern, kUnicodeClasses, classes);
  if (!full) return std::string("motif hors de portée du moteur linéaire");
  const RE2::Options options = linear_options(limits);
  if (narrowing_keeps_errors(pattern, classes, limits)) {
    int again = 0;
    linear.narrow = std::make_unique<RE2>(*rewrite_for_linear(pattern, narrow::classes(), again), options);
    // The refusal is the same; its message, which quotes the pattern, is the full one's.
    if (!linear.narrow->ok()) return RE2(*full, options).error();
    linear.full_pattern = std::move(*full);
    linear.options = options;
  } else {
    auto re = std::make_unique<RE2>(*full, options);
    if (!re->ok()) return re->error();
    linear.full = std::move(re);
  }
  return std::nullopt;
}

// Texts shorter than this from the search's start are not prechecked: the backtracking
// engine's own scan of them costs about what the linear engine's set-up does.
constexpr std::size_t kPrecheckedText = 64;
// Bytes a pattern scans in such texts before its looser form is compiled: most patterns of
// a short document never pay for it.
constexpr std::size_t kPrecheckAfter = 256 * 1024;

// The pattern's looser form (relaxed_pattern.h), run by the linear engine before the
// backtracking one: a text without a match of it holds none of the pattern's. A looser form
// that rules out few of the first texts it is given is not run any more.
class Precheck {
 public:
  Precheck(std::string pattern, const Limits& limits) : pattern_(std::move(pattern)), limits_(limits) {}
  Precheck(const Precheck&) = delete;
  Precheck& operator=(const Precheck&) = delete;

  // False when no match of the pattern starts at `pos` or after.
  bool may_match(std::string_view text, std::size_t pos, Budget& budget) const {
    const std::size_t bytes = text.size() - pos;
    if (bytes < kPrecheckedText) return true;
    State state = state_.load(std::memory_order_acquire);
    if (state == State::Off) return true;
    if (state == State::Waiting) {
      if (scanned_.fetch_add(bytes, std::memory_order_relaxed) + bytes < kPrecheckAfter) return true;
      std::call_once(built_, [this] { build(); });
      state = state_.load(std::memory_order_acquire);
      if (state == State::Off) return true;
    }
    const RE2& re = linear_->for_text([&] { return budget.within_narrow_classes(text); });
    const bool may =
        re.Match(re2::StringPiece(text.data(), text.size()), pos, text.size(), RE2::UNANCHORED, nullptr, 0);
    if (state == State::Trial) judge(may);
    return may;
  }

 private:
  enum class State : std::uint8_t { Waiting, Trial, On, Off };
  // Texts of the trial, and the share of them that must be ruled out for the looser form to stay.
  static constexpr std::uint32_t kTrialTexts = 256, kRuledOutAtLeast = kTrialTexts / 4;

  void build() const {
    if (auto relaxed = relaxed_pattern(pattern_)) {
      auto linear = std::make_unique<Linear>();
      if (!build_linear(*linear, *relaxed, limits_)) linear_ = std::move(linear);
    }
    state_.store(linear_ ? State::Trial : State::Off, std::memory_order_release);
  }

  void judge(bool may) const {
    if (!may) ruled_out_.fetch_add(1, std::memory_order_relaxed);
    if (tried_.fetch_add(1, std::memory_order_relaxed) + 1 != kTrialTexts) return;
    const bool pays = ruled_out_.load(std::memory_order_relaxed) >= kRuledOutAtLeast;
    state_.store(pays ? State::On : State::Off, std::memory_order_release);
  }

  const std::string pattern_;
  const Limits limits_;
  mutable std::atomic<State> state_{State::Waiting};
  mutable std::atomic<std::size_t> scanned_{0};
  mutable std::atomic<std::uint32_t> tried_{0}, ruled_out_{0};
  mutable std::once_flag built_;
  mutable std::unique_ptr<Linear> linear_;  // set before the state leaves Waiting for Trial
};

bool Backtracker::find(std::string_view text, std::size_t pos, Budget& budget, pcre2_match_data*& md) const {
  if (precheck && pos <= text.size() && !precheck->may_match(text, pos, budget)) return false;
  return scan(text, pos, budget, md);
}

}  // namespace

struct Regex::Impl {
  std::variant<Linear, Backtracker> engine;
};

Regex::Regex(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;
Regex::~Regex() = default;

std::expected<Regex, std::string> Regex::linear(std::string_view pattern, const Limits& limits) {
  auto impl = std::make_unique<Impl>();
  if (auto error = build_linear(impl->engine.emplace<Linear>(), pattern, limits)) return std::unexpected(*error);
  return Regex(std::move(impl));
}

std::expected<Regex, std::string> Regex::backtracking(std::string_view pattern, const Limits& limits) {
  int err = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code =
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                    PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY | PCRE2_USE_OFFSET_LIMIT, &err, &offset, nullptr);
  if (code == nullptr) {
    PCRE2_UCHAR buf[256];
    pcre2_get_error_message(err, buf, sizeof buf);
    return std::unexpected(std::string(reinterpret_cast<const char*>(buf)) + " (position " + std::to_string(offset) +
                           ")");
  }
  std::uint32_t captures = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
  auto impl = std::make_unique<Impl>();
  Backtracker& bt = impl->engine.emplace<Backtracker>(Pcre2Code(code), limits, captures);
  bt.precheck = std::make_unique<Precheck>(std::string(pattern), limits);
  return Regex(std::move(impl));
}

std::expected<Regex, std::string> Regex::compile(std::string_view pattern, const Limits& limits) {
  if (auto r = linear(pattern, limits)) return r;
  return backtracking(pattern, limits);
}

namespace {

thread_local NarrowText* innermost_mark = nullptr;

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

NarrowText::NarrowText(std::string_view text) : text_(text), narrow_(narrow::holds(text)), outer_(innermost_mark) {
  innermost_mark = this;
}

NarrowText::~NarrowText() { innermost_mark = outer_; }

void NarrowText::replaced(std::string_view text, std::string_view inserted) {
  text_ = text;
  narrow_ = narrow_ && narrow::holds(inserted);
}

void NarrowText::reset(std::string_view text) {
  text_ = text;
  narrow_ = narrow::holds(text);
}

bool NarrowText::covers(std::string_view piece) {
  const std::less<const char*> before;
  const char* begin = piece.data();
  const char* end = begin + piece.size();
  for (const NarrowText* m = innermost_mark; m != nullptr; m = m->outer_) {
    const char* text_end = m->text_.data() + m->text_.size();
    if (before(begin, m->text_.data()) || before(text_end, end)) continue;
    return m->narrow_ && (piece.empty() || !continuation(*begin)) && (end == text_end || !continuation(*end));
  }
  return false;
}

Engine Regex::engine() const {
  return std::holds_alternative<Backtracker>(impl_->engine) ? Engine::Backtracking : Engine::Linear;
}

std::size_t Regex::group_count() const {
  if (const auto* bt = std::get_if<Backtracker>(&impl_->engine)) return bt->groups;
  return static_cast<std::size_t>(std::get<Linear>(impl_->engine).any().NumberOfCapturingGroups());
}

bool Budget::within_narrow_classes(std::string_view text) {
  if (text.data() != narrow_text_ || text.size() != narrow_size_) {
    narrow_text_ = text.data();
    narrow_size_ = text.size();
    within_narrow_ = narrow::within(text);
  }
  return within_narrow_;
}

bool Budget::take(std::uint64_t steps) {
  if (exhausted_ || steps > left_) {
    exhausted_ = true;
    return false;
  }
  left_ -= steps;
  return true;
}

bool Regex::search(std::string_view text) const {
  if (const auto* bt = std::get_if<Backtracker>(&impl_->engine)) {
    pcre2_match_data* md;
    Budget budget;
    return bt->find(text, 0, budget, md);
  }
  const RE2& re = std::get<Linear>(impl_->engine).for_text([&] { return narrow::within(text); });
  return re.Match(re2::StringPiece(text.data(), text.size()), 0, text.size(), RE2::UNANCHORED, nullptr, 0);
}

bool Regex::find_at(std::string_view text, std::size_t pos, std::vector<Span>& groups) const {
  Budget budget;
  return find_at(text, pos, groups, budget);
}

bool Regex::find_at(std::string_view text, std::size_t pos, std::vector<Span>& groups, Budget& budget) const {
  if (pos > text.size()) return false;
  const std::size_t n = group_count() + 1;
  groups.assign(n, Span{});
  if (const auto* bt = std::get_if<Backtracker>(&impl_->engine)) {
    pcre2_match_data* md;
    if (!bt->find(text, pos, budget, md)) return false;
    const auto pairs = std::min<std::size_t>(n, pcre2_get_ovector_count(md));
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    for (std::size_t i = 0; i < pairs; ++i) {
      if (ov[2 * i] != PCRE2_UNSET) groups[i] = Span{ov[2 * i], ov[2 * i + 1]};
    }
    return true;
  }
  const RE2& re = std::get<Linear>(impl_->engine).for_text([&] { return budget.within_narrow_classes(text); });
  std::vector<re2::StringPiece> sub(n);
  if (!re.Match(re2::StringPiece(text.data(), text.size()), pos, text.size(), RE2::UNANCHORED, sub.data(),
                static_cast<int>(n)))
    return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (sub[i].data() != nullptr) {
      const auto start = static_cast<std::size_t>(sub[i].data() - text.data());
      groups[i] = Span{start, start + sub[i].size()};
    }
  }
  return true;
}

std::optional<std::size_t> Regex::match_prefix(std::string_view text) const {
  if (const auto* bt = std::get_if<Backtracker>(&impl_->engine)) {
    pcre2_match_data* md;
    if (bt->once(bt->code.get(), text, 0, PCRE2_ANCHORED, bt->limits.backtrack_limit, md) != Outcome::Match)
      return std::nullopt;
    return pcre2_get_ovector_pointer(md)[1];
  }
  const RE2& re = std::get<Linear>(impl_->engine).for_text([&] { return narrow::within(text); });
  re2::StringPiece m;
  if (!re.Match(re2::StringPiece(text.data(), text.size()), 0, text.size(), RE2::ANCHOR_START, &m, 1))
    return std::nullopt;
  return m.size();
}

std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}-#&~").find(c) != std::string_view::npos) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

}  // namespace elvarin::regex
