#include "grammar/required_literal.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "common/ascii.h"
#include "common/utf8.h"
#include "grammar/pattern_runs.h"

namespace elvarin::grammar::pattern {
namespace {

// What a piece of the pattern tells about its matches.
struct Info {
  std::optional<Runs> exact;        // every match is one of these runs
  std::optional<Condition> needed;  // every match holds one of these
  bool needed_is_exact = false;     // `needed` is the condition of `exact`
};

Info zero_width() { return Info{Runs{{""}}, std::nullopt}; }

// The case forms of `c` under "(?i)", as the engines fold it, when this reader knows them all:
// ASCII (a letter in lower case only, the runs being held in any ASCII case), characters
// without case of Latin-1 and of the general punctuation and currency blocks, the Latin-1
// letters but those with a third form (« å », « µ ») or none (« ß »), and « ÿ » and « œ ».
std::optional<std::vector<char32_t>> caseless_forms(char32_t c) {
  if (c < 0x80) return std::vector<char32_t>{ascii::to_lower(c)};
  if (c == U'å' || c == U'Å' || c == U'µ' || c == U'ß') return std::nullopt;
  if ((c >= 0xA0 && c < 0xC0) || c == U'×' || c == U'÷') return std::vector<char32_t>{c};
  if (c >= 0xC0 && c < 0xDF) return std::vector<char32_t>{c, c + 0x20};
  if (c >= 0xE0 && c < 0xFF) return std::vector<char32_t>{c, c - 0x20};
  if (c == U'ÿ' || c == U'Ÿ') return std::vector<char32_t>{U'ÿ', U'Ÿ'};
  if (c == U'œ' || c == U'Œ') return std::vector<char32_t>{U'œ', U'Œ'};
  if ((c >= 0x2000 && c < 0x2070) || (c >= 0x20A0 && c < 0x20D0)) return std::vector<char32_t>{c};
  return std::nullopt;
}

bool is_quantifier_start(char c) { return c == '?' || c == '*' || c == '+'; }

// Reads a pattern by recursive descent; any construct it does not follow fails the whole
// reading, which then gives no condition.
class Reader {
 public:
  Reader(std::string_view s, bool caseless) : s_(s), caseless_(caseless) {}

  // The pattern's information and whether its matches are exactly its runs (no zero-width
  // test nor repeat); nothing when the reading failed.
  std::optional<std::pair<Info, bool>> read() {
    Info info = alternation();
    if (failed_ || i_ != s_.size()) return std::nullopt;
    return std::pair{std::move(info), !tested_};
  }

  // The cheaper condition of a piece: its own or that of its exact runs.
  static std::optional<Condition> condition_of(Info info, bool caseless) {
    if (info.exact && !info.needed_is_exact) keep_cheaper(info.needed, as_condition(std::move(*info.exact), caseless));
    return std::move(info.needed);
  }

 private:
  bool at_end() const { return i_ >= s_.size(); }
  char peek() const { return s_[i_]; }
  bool starts(std::string_view head) const { return s_.substr(i_).starts_with(head); }
  Info fail() {
    failed_ = true;
    return {};
  }
  std::optional<Condition> condition_of(Info info) const { return condition_of(std::move(info), caseless_); }

  // Branches up to a closing parenthesis or the end. Once neither the exact runs nor the
  // condition of the branches so far can be kept, the later branches are only read.
  Info alternation() {
    Info first = sequence();
    if (failed_ || at_end() || peek() != '|') return first;
    const auto fits = [](const std::optional<Runs>& runs, const std::optional<Runs>& more) {
      return runs && more && runs->v.size() + more->v.size() <= kMaxRuns;
    };
    const auto join = [](std::optional<Runs>& runs, std::optional<Runs> more) {
      runs->v.insert(runs->v.end(), std::make_move_iterator(more->v.begin()), std::make_move_iterator(more->v.end()));
      runs->digits = runs->digits || more->digits;
    };
    std::optional<Runs> needed = Runs{};
    std::optional<Runs> exact = Runs{};
    bool parts_exact = true;  // every part of `needed` is a branch's exact runs
    for (Info branch = std::move(first);;) {
      // A branch's part of the condition: its exact runs (the cost of the whole set is
      // reckoned once, at the end), or when they are too many or one is empty, its cheaper
      // condition.
      std::optional<Runs> part = branch_condition(branch);
      parts_exact = parts_exact && exact_without_empty(branch);
      if (!fits(needed, part)) {
        parts_exact = false;
        const std::optional<Condition> c = condition_of(branch);
        part = c ? std::optional<Runs>(c->runs) : std::nullopt;
      }
      if (fits(needed, part)) {
        join(needed, std::move(part));
      } else {
        needed.reset();
      }
      if (fits(exact, branch.exact)) {
        join(exact, std::move(branch.exact));
      } else {
        exact.reset();
      }
      if (failed_ || at_end() || peek() != '|') break;
      ++i_;
      const bool read_only = !exact && !needed;
      quiet_ += read_only;
      branch = sequence();
      quiet_ -= read_only;
      if (read_only) branch = Info{};
    }
    if (quiet_ > 0) return {};
    // The exact runs as a condition too: joined with what surrounds them, they may become
    // too many, and the alternation's own set is then the one a sequence keeps.
    if (!needed) return Info{std::move(exact), std::nullopt};
    return Info{std::move(exact), as_condition(std::move(*needed), caseless_), exact && parts_exact};
  }

  static bool exact_without_empty(const Info& branch) {
    return branch.exact &&
           std::none_of(branch.exact->v.begin(), branch.exact->v.end(), [](const std::string& r) { return r.empty(); });
  }

  // A branch's exact runs, when none is empty, else its own condition.
  static std::optional<Runs> branch_condition(const Info& branch) {
    if (exact_without_empty(branch)) return branch.exact;
    if (branch.needed) return branch.needed->runs;
    return std::nullopt;
  }

  // Pieces up to "|", a closing parenthesis or the end.
  Info sequence() {
    Runs run{{""}};
    bool exact = true;
    std::optional<Condition> best;
    while (!failed_ && !at_end() && peek() != '|' && peek() != ')') {
      if (plain_character(run)) continue;
      Info piece = quantified(atom());
      if (failed_ || quiet_ > 0) continue;
      keep_cheaper(best, std::move(piece.needed));
      if (!piece.exact) {
        keep_cheaper(best, as_condition(std::move(run), caseless_));
        run = Runs{{""}};
        exact = false;
        continue;
      }
      const Runs& next = *piece.exact;
      run.digits = run.digits || next.digits;
      if (next.v.size() == 1) {
        for (std::string& r : run.v) r += next.v[0];
      } else if (run.v.size() * next.v.size() <= kMaxRuns) {
        run = cross(run, next);
      } else {
        // Too many joined runs: the runs so far, those followed by the piece's first
        // characters, and the piece's own runs start the next.
        const Runs firsts = first_characters(next);
        if (run.v.size() * firsts.v.size() <= kMaxRuns) keep_cheaper(best, as_condition(cross(run, firsts), caseless_));
        keep_cheaper(best, as_condition(std::move(run), caseless_));
        run = std::move(*piece.exact);
        exact = false;
      }
    }
    if (quiet_ > 0) return {};
    // Exact runs are made a condition by the reader of the piece (see condition_of).
    if (exact) return Info{std::move(run), std::move(best)};
    keep_cheaper(best, as_condition(std::move(run), caseless_));
    return Info{std::nullopt, std::move(best)};
  }

  // A character that no quantifier follows and that has one case form, added to the runs
  // in place: the common piece, read without the general path's allocations.
  bool plain_character(Runs& run) {
    const auto c = static_cast<unsigned char>(peek());
    if (std::string_view("\\()[]{}|.^$*+?").find(static_cast<char>(c)) != std::string_view::npos) return false;
    const std::size_t len = utf8::sequence_length(c);
    if (i_ + len > s_.size() || (c >= 0x80 && !utf8::decode(s_, i_))) return false;
    const std::size_t next = i_ + len;
    if (next < s_.size() && (is_quantifier_start(s_[next]) || s_[next] == '{')) return false;
    if (caseless_ && (c >= 0x80 || ascii::upper(static_cast<char>(c)))) return false;
    if (quiet_ == 0) {
      for (std::string& r : run.v) r.append(s_.substr(i_, len));
    }
    i_ = next;
    return true;
  }

  // The piece with the quantifier that follows it, if any.
  Info quantified(Info piece) {
    if (at_end() || failed_) return piece;
    std::size_t least = 1;
    const char c = peek();
    if (is_quantifier_start(c)) {
      least = c == '+' ? 1 : 0;
      ++i_;
    } else if (c == '{') {
      const auto counted = counted_repeat();
      if (!counted) return piece;  // a plain brace, read as the next atom
      least = *counted;
    } else {
      return piece;
    }
    if (!at_end() && (peek() == '?' || peek() == '+')) ++i_;  // lazy or possessive
    tested_ = true;                                           // a repeat is no set of runs
    if (least == 0) {
      if (c == '?' && piece.exact) {
        piece.exact->v.emplace_back();
        return Info{std::move(piece.exact), std::nullopt};
      }
      return Info{};
    }
    return Info{std::nullopt, condition_of(std::move(piece))};
  }

  // An atom: a group, a class, an escape or one character.
  Info atom() {
    const char c = peek();
    switch (c) {
      case '(': return group();
      case '[': return char_class();
      case '\\': return escape();
      case '.': ++i_; return Info{};
      case '^':
      case '$':
        ++i_;
        tested_ = true;
        return zero_width();
      case '*':
      case '+':
      case '?': return fail();  // nothing to repeat
      case '{':
        if (counted_repeat()) return fail();
        break;
      default: break;
    }
    const auto d = utf8::decode(s_, i_);
    if (!d) return fail();
    i_ += d->len;
    return character(d->cp);
  }

  // One character, in its case forms under "(?i)".
  Info character(char32_t c) {
    if (!caseless_) return Info{Runs{{utf8::encode(c)}}, std::nullopt};
    const auto forms = caseless_forms(c);
    if (!forms) return Info{};
    Runs runs;
    for (char32_t f : *forms) runs.v.push_back(utf8::encode(f));
    return Info{std::move(runs), std::nullopt};
  }

  // The least count of a counted repeat "{m}", "{m,}", "{m,n}" or "{,n}" at the position,
  // which is then passed; nothing when the brace is a plain character.
  std::optional<std::size_t> counted_repeat() {
    std::size_t j = i_ + 1;
    std::size_t least = 0;
    bool digits = false;
    while (j < s_.size() && ascii::digit(s_[j])) {
      least = std::min<std::size_t>(least * 10 + static_cast<std::size_t>(s_[j] - '0'), 1000);
      digits = true;
      ++j;
    }
    if (j < s_.size() && s_[j] == ',') {
      ++j;
      while (j < s_.size() && ascii::digit(s_[j])) {
        digits = true;
        ++j;
      }
    }
    if (!digits || j >= s_.size() || s_[j] != '}') return std::nullopt;
    i_ = j + 1;
    return least;
  }

  Info group() {
    ++i_;  // (
    enum class Kind { Plain, LookAhead, Skipped } kind = Kind::Plain;
    if (starts("?")) {
      if (starts("?:") || starts("?>") || starts("?|")) {
        i_ += 2;
      } else if (starts("?=")) {
        i_ += 2;
        kind = Kind::LookAhead;
      } else if (starts("?!") || starts("?<=") || starts("?<!")) {
        kind = Kind::Skipped;
      } else if (starts("?<") || starts("?P<") || starts("?'")) {
        const char close = starts("?'") ? '\'' : '>';
        const std::size_t end = s_.find(close, i_ + 2);
        if (end == std::string_view::npos) return fail();
        i_ = end + 1;
      } else {
        return fail();  // flags, comments, conditions, recursion
      }
    } else if (starts("*")) {
      return fail();  // verbs
    }
    tested_ = tested_ || kind != Kind::Plain;
    if (kind == Kind::Skipped) {
      // Negative look-around and look-behind: read only for their end (look-behind may read
      // before the position a search starts from).
      if (!skip_to_group_end()) return fail();
      return zero_width();
    }
    Info inner = alternation();
    if (failed_ || at_end() || peek() != ')') return fail();
    ++i_;
    if (kind == Kind::LookAhead) return Info{Runs{{""}}, condition_of(std::move(inner))};
    return inner;
  }

  // Passes the rest of a group whose "(" is read, up to its ")".
  bool skip_to_group_end() {
    int depth = 1;
    while (!at_end()) {
      const char c = peek();
      if (c == '\\') {
        i_ += 2;
      } else if (c == '[') {
        ++quiet_;  // only read
        char_class_members();
        --quiet_;
        if (failed_) return false;
      } else {
        ++i_;
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return true;
      }
    }
    return false;
  }

  Info char_class() {
    const auto members = char_class_members();
    if (failed_) return {};
    if (!members) return Info{};
    return Info{std::move(*members), std::nullopt};
  }

  // The members of the class at the position, which is then passed; nothing when they are too
  // many, negated or not listed (\w, \p{…}, [:alpha:]). A class that never ends fails.
  std::optional<Runs> char_class_members() {
    ++i_;  // [
    bool listed = true;
    if (!at_end() && peek() == '^') {
      listed = false;
      ++i_;
    }
    Runs runs;
    std::vector<char32_t> chars;
    bool first = true;
    while (true) {
      if (at_end()) {
        fail();
        return std::nullopt;
      }
      if (peek() == ']' && !first) break;
      first = false;
      if (starts("[:")) {
        const std::size_t end = s_.find(":]", i_ + 2);
        if (end == std::string_view::npos) {
          fail();
          return std::nullopt;
        }
        i_ = end + 2;
        listed = false;
        continue;
      }
      const auto lo = class_character(runs, listed);
      if (failed_) return std::nullopt;
      if (!lo) continue;
      if (starts("-") && i_ + 1 < s_.size() && s_[i_ + 1] != ']') {
        ++i_;
        const auto hi = class_character(runs, listed);
        if (failed_) return std::nullopt;
        if (!hi || *hi < *lo) {
          fail();
          return std::nullopt;
        }
        if (*hi - *lo >= kMaxClass) listed = false;
        for (char32_t c = *lo; listed && c <= *hi; ++c) chars.push_back(c);
      } else {
        chars.push_back(*lo);
      }
      listed = listed && chars.size() <= kMaxClass && quiet_ == 0;
    }
    ++i_;  // ]
    if (!listed) return std::nullopt;
    std::sort(chars.begin(), chars.end());
    chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
    for (char32_t c : chars) {
      if (!caseless_) {
        runs.v.push_back(utf8::encode(c));
        continue;
      }
      const auto forms = caseless_forms(c);
      if (!forms) return std::nullopt;
      for (char32_t f : *forms) runs.v.push_back(utf8::encode(f));
    }
    // In code point order, so in byte order; but case forms may repeat or come out of order.
    if (caseless_) {
      std::sort(runs.v.begin(), runs.v.end());
      runs.v.erase(std::unique(runs.v.begin(), runs.v.end()), runs.v.end());
    }
    if (runs.v.size() > kMaxClass) return std::nullopt;
    return runs;
  }

  // One member of a class: a character, or nothing for a member set (\d joins the digits to
  // `runs`; \w and the like make the class unlisted).
  std::optional<char32_t> class_character(Runs& runs, bool& listed) {
    if (peek() != '\\') {
      const auto d = utf8::decode(s_, i_);
      if (!d) {
        fail();
        return std::nullopt;
      }
      i_ += d->len;
      return d->cp;
    }
    if (i_ + 1 >= s_.size()) {
      fail();
      return std::nullopt;
    }
    const char e = s_[i_ + 1];
    if (e == 'd') {
      i_ += 2;
      for (char c = '0'; c <= '9'; ++c) runs.v.emplace_back(1, c);
      runs.digits = true;
      return std::nullopt;
    }
    const auto c = escaped_character();
    if (failed_) return std::nullopt;
    if (!c) listed = false;
    return c;
  }

  // An escape outside classes.
  Info escape() {
    if (i_ + 1 >= s_.size()) return fail();
    const char e = s_[i_ + 1];
    switch (e) {
      case 'd': {
        i_ += 2;
        Runs digits;
        for (char c = '0'; c <= '9'; ++c) digits.v.emplace_back(1, c);
        digits.digits = true;
        tested_ = true;  // beyond ASCII, \d holds other digits
        return Info{std::move(digits), std::nullopt};
      }
      case 'b':
      case 'B':
      case 'A':
      case 'z':
      case 'Z':
      case 'G':
      case 'K':
        i_ += 2;
        tested_ = true;
        return zero_width();
      default: break;
    }
    if (ascii::digit(e) && e != '0') {  // a back-reference
      i_ += 2;
      while (!at_end() && ascii::digit(peek())) ++i_;
      tested_ = true;
      return Info{};
    }
    const auto c = escaped_character();
    if (failed_) return {};
    if (!c) return Info{};
    return character(*c);
  }

  // The character an escape stands for, which is then passed; nothing for a set of
  // characters (\w, \s, \p{…}, …). Escapes this reader does not follow fail.
  std::optional<char32_t> escaped_character() {
    const char e = s_[i_ + 1];
    i_ += 2;
    switch (e) {
      case 'n': return U'\n';
      case 't': return U'\t';
      case 'r': return U'\r';
      case 'f': return U'\f';
      case 'e': return U'\x1B';
      case 'a': return U'\a';
      case 'w':
      case 'W':
      case 's':
      case 'S':
      case 'D':
      case 'h':
      case 'H':
      case 'v':
      case 'V':
      case 'R':
      case 'N':
      case 'X': return std::nullopt;
      case 'p':
      case 'P': {
        if (at_end()) break;
        if (peek() != '{') {
          ++i_;
          return std::nullopt;
        }
        const std::size_t end = s_.find('}', i_);
        if (end == std::string_view::npos) break;
        i_ = end + 1;
        return std::nullopt;
      }
      case 'x': return hex_character();
      default:
        if (static_cast<unsigned char>(e) < 0x80 && !ascii::alnum(e)) return static_cast<char32_t>(e);
        break;
    }
    fail();
    return std::nullopt;
  }

  // The character of "\x{…}" or "\xhh", whose "\x" is passed.
  std::optional<char32_t> hex_character() {
    const auto hex = [](char c) -> int {
      if (ascii::digit(c)) return c - '0';
      const char l = ascii::to_lower(c);
      return l >= 'a' && l <= 'f' ? l - 'a' + 10 : -1;
    };
    char32_t cp = 0;
    if (!at_end() && peek() == '{') {
      ++i_;
      std::size_t n = 0;
      while (!at_end() && hex(peek()) >= 0 && n < 6) {
        cp = cp * 16 + static_cast<char32_t>(hex(peek()));
        ++i_;
        ++n;
      }
      if (n == 0 || at_end() || peek() != '}') {
        fail();
        return std::nullopt;
      }
      ++i_;
    } else {
      for (std::size_t n = 0; n < 2 && !at_end() && hex(peek()) >= 0; ++n, ++i_)
        cp = cp * 16 + static_cast<char32_t>(hex(peek()));
    }
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000) || cp == 0) {
      fail();
      return std::nullopt;
    }
    return cp;
  }

  std::string_view s_;
  std::size_t i_ = 0;
  const bool caseless_;
  bool failed_ = false;
  bool tested_ = false;  // a zero-width test or a repeat was read
  int quiet_ = 0;        // within branches that are only read
};

}  // namespace

LiteralSet required_literals(std::string_view s) {
  constexpr std::string_view kCaseless = "(?i)";
  const bool caseless = s.starts_with(kCaseless);
  if (caseless) s.remove_prefix(kCaseless.size());
  if (s.find("\\Q") != std::string_view::npos) return {};
  auto read = Reader(s, caseless).read();
  if (!read) return {};
  auto& [info, plain] = *read;
  std::optional<Condition> needed = std::move(info.needed);
  if (info.exact) {
    const std::size_t n = info.exact->v.size();
    std::optional<Condition> exact = info.needed_is_exact ? needed : as_condition(std::move(*info.exact), caseless);
    // A pattern that is a set of runs without tests matches exactly where one is: the runs
    // then answer a search whatever they cost (unless one holds another, and is dropped).
    if (exact && plain && !caseless && !exact->runs.digits && exact->runs.v.size() == n)
      return LiteralSet(std::move(exact->runs.v), false, false, true);
    keep_cheaper(needed, std::move(exact));
  }
  // Even a test that seldom refuses a text is kept: a pattern is compiled only once a text
  // holds its runs, and most are never compiled.
  if (!needed) return {};
  return LiteralSet(std::move(needed->runs.v), caseless, needed->runs.digits, false);
}

}  // namespace elvarin::grammar::pattern
