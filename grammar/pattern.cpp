/*
 * Answers searches and finds by trying cheap tests first: the runs a match must hold, then a
 * hand-written search, a substring, gapped pieces or an engine. A Pat fills three caches on demand
 * through atomic pointers: the run set, the compiled form and the answers by reading tail. The
 * first two are built under a striped lock, the third in a compare-and-swap race. Once stored they
 * stay until the Pat is released or moved from, so a reference to them must not outlive that.
 * Finds return Caps, whose offsets count from the start of the whole searched text.
 */
#include "grammar/pattern.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "common/utf8.h"
#include "grammar/native_patterns.h"
#include "grammar/reading_tails.h"
#include "grammar/required_literal.h"
#include "grammar/stored_literal_sets.h"

namespace elvarin::grammar {
namespace {

// One list decides both what counts as a plain text and what escape() prefixes, so the two stay in
// step. An escaped "a.b" becomes "a\.b", which holds a metacharacter and so goes to an engine, not
// to the substring search.
constexpr std::string_view kMetachars = "$()*+.?[\\]^{|}";

// First compilations are serialised per stripe, so that the message of an invalid pattern
// is written once and concurrent first callers wait for the one compilation.
std::mutex& compile_lock(const void* pat) {
  // The address picks the stripe, so two unrelated patterns can share a mutex. As std::mutex is
  // not recursive, code that runs under a stripe must not trigger the first use of another Pat.
  static std::array<std::mutex, 64> locks;
  return locks[std::hash<const void*>{}(pat) % locks.size()];
}

// The pattern as a quoted, escaped text for the error line.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          out += fmt::format("\\u{{{:x}}}", static_cast<unsigned>(c));
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
  return out;
}

// Exactly one form comes back and `kind` tells which fields are filled. A failure is a value too
// (Invalid with its message), so it is cached like a success and is not compiled again.
Compiled compile_engine(std::string_view source) {
  if (!pattern::has_metachar(source)) return {Compiled::Kind::Literal, std::string(source), std::nullopt, {}};
  // The linear engine takes every gapped pattern: it is built when first needed.
  if (auto gapped = GappedPattern::parse(source)) {
    Compiled c{Compiled::Kind::Automaton, {}, std::nullopt, {}};
    c.gapped = std::move(gapped);
    // `regex` stays empty here, which is what makes engine() turn to `lazy_regex`. The source is
    // copied because the later build needs its own text.
    c.lazy_regex.emplace(std::string(source));
    return c;
  }
  if (auto re = regex::Regex::linear(source)) return {Compiled::Kind::Automaton, {}, std::move(*re), {}};
  auto re = regex::Regex::backtracking(source);
  if (re) return {Compiled::Kind::Backtracking, {}, std::move(*re), {}};
  const std::string line = fmt::format("elvarin-grammar : motif invalide {} : {}\n", quoted(source), re.error());
  std::fputs(line.c_str(), stderr);
  return {Compiled::Kind::Invalid, {}, std::nullopt, re.error()};
}

Compiled compile_source(std::string_view source) {
  // A pattern with a hand-written search is a context test, only ever searched: its
  // engine's form waits for a find (the hand-written ones all compile).
  const native::Search search = native::search_for(source);
  // Automaton only means "has an engine form" here: search() returns through `search` before it
  // looks at the kind, and find_from() treats Automaton and Backtracking alike.
  Compiled c = search == nullptr ? compile_engine(source) : Compiled{Compiled::Kind::Automaton, {}, std::nullopt, {}};
  if (search != nullptr) c.lazy_regex.emplace(std::string(source));
  c.find_all = native::matcher_for(source);
  c.search = search;
  return c;
}

}  // namespace

// Built at compile time, so static initialisers elsewhere can use it whatever their order. Its
// empty text compiles to a Literal, and an empty substring is found at every position.
constinit const StaticPat pattern::EMPTY_PAT("");

// An empty view can mean that the group is absent or that it matched nothing; took_part() tells
// the two apart.
std::string_view Caps::group(std::size_t n) const {
  if (!took_part(n)) return {};
  return text.substr(spans[n].start, spans[n].end - spans[n].start);
}

std::string Caps::expand(std::string_view tmpl) const {
  std::string out;
  out.reserve(tmpl.size());
  const std::size_t groups = spans.size();
  std::size_t i = 0;
  while (i < tmpl.size()) {
    const char c = tmpl[i++];
    // A backslash that ends the template has nothing to escape and is copied as it stands.
    if (c != '\\' || i == tmpl.size()) {
      out.push_back(c);
      continue;
    }
    const char e = tmpl[i];
    if (e >= '0' && e <= '9') {
      // With 3 entries in `spans`, "\12" reads n = 1, stops as 10 < 3 fails, and gives group 1
      // followed by the character 2. With 13 entries 10 < 13 holds, so n becomes 12 and group 12
      // is taken.
      std::size_t n = static_cast<std::size_t>(e - '0');
      ++i;
      // A second digit belongs to the number only while it can still name a group.
      while (n <= 9 && 10 * n < groups && i < tmpl.size() && tmpl[i] >= '0' && tmpl[i] <= '9') {
        n = 10 * n + static_cast<std::size_t>(tmpl[i++] - '0');
      }
      out.append(group(n));
      continue;
    }
    ++i;
    switch (e) {
      case '\\': out.push_back('\\'); break;
      case 'n': out.push_back('\n'); break;
      case 't': out.push_back('\t'); break;
      // An unknown escape keeps its backslash. When `e` is the first byte of a longer character,
      // the remaining bytes follow in the next turns of the loop, so the character stays whole.
      default: out.push_back('\\'); out.push_back(e);
    }
  }
  return out;
}

// The text sits in a heap string of its own so that `source_` stays valid when the Pat moves. A
// string member could hold a short text inside the object, and the view would then point into the
// old one.
Pat::Pat(std::string source) : owned_(std::make_unique<const std::string>(std::move(source)).release()) {
  source_ = *owned_;
}

Pat Pat::viewing(std::string_view source) { return Pat(ViewTag{}, source); }

// Each pointer is taken and replaced by null, so the destructor of `other` frees nothing. The
// fields move one after the other, not as one step, hence no thread may use `other` meanwhile.
Pat::Pat(Pat&& other) noexcept
    : source_(other.source_),
      owned_(std::exchange(other.owned_, nullptr)),
      compiled_(other.compiled_.exchange(nullptr)),
      required_(other.required_.exchange(nullptr)),
      tail_answers_(other.tail_answers_.exchange(nullptr)) {
  // Otherwise the emptied Pat would still view a text whose ownership has passed on.
  other.source_ = {};
}

// The local unique_ptrs free what they took when the function returns. The shared marker of
// no_tail_answers() is static storage and must be kept from the delete.
void Pat::release() noexcept {
  std::unique_ptr<const Compiled> compiled(compiled_.exchange(nullptr));
  std::unique_ptr<const pattern::LiteralSet> required(required_.exchange(nullptr));
  std::unique_ptr<const std::string> text(owned_);
  owned_ = nullptr;
  if (reading_tails::TailAnswers* answers = tail_answers_.exchange(nullptr); answers != no_tail_answers())
    delete answers;
}

// The address of this object is a marker that gives `tail_answers_` three states: null is not
// decided yet, the marker is a pattern that does not answer by tails, anything else is the
// pattern's own table.
reading_tails::TailAnswers* Pat::no_tail_answers() {
  static reading_tails::TailAnswers none;
  return &none;
}

// Works without the stripe lock: several threads may each build a table, the first to store it
// wins, and the others delete theirs.
reading_tails::TailAnswers* Pat::make_tail_answers() const {
  reading_tails::TailAnswers* made = no_tail_answers();
  if (reading_tails::every_match_starts_at_colon(source_)) made = new reading_tails::TailAnswers();
  reading_tails::TailAnswers* expected = nullptr;
  // On failure the exchange writes the winner's pointer into `expected`, which is returned below.
  // The weak form could fail spuriously and leave null there.
  if (tail_answers_.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) return made;
  if (made != no_tail_answers()) delete made;  // another thread's came first
  return expected;
}

// The callback searches the whole reading, yet its answer is filed under the tail number. That
// holds only because no match of such a pattern starts before the tail. Numbers from kCapacity up
// are searched directly.
bool Pat::search_reading(std::string_view reading, std::uint32_t tail) const {
  reading_tails::TailAnswers* answers = tail < reading_tails::kCapacity ? tail_answers() : nullptr;
  if (answers == nullptr) return search(reading);
  return answers->get(tail, [&] { return search(reading); });
}

// `tails` is either empty or at least as long as `readings`, since it is indexed without a check.
// The first match ends the loop; no readings give false.
bool Pat::matches_any(std::span<const std::string> readings, std::span<const std::uint32_t> tails) const {
  for (std::size_t i = 0; i < readings.size(); ++i) {
    if (tails.empty() ? search(readings[i]) : search_reading(readings[i], tails[i])) return true;
  }
  return false;
}

bool Pat::matches_all(std::span<const std::string> readings, std::span<const std::uint32_t> tails) const {
  for (std::size_t i = 0; i < readings.size(); ++i) {
    if (!(tails.empty() ? search(readings[i]) : search_reading(readings[i], tails[i]))) return false;
  }
  return true;
}

// The release store pairs with the acquire load in compiled(), so a thread that sees the pointer
// also sees the finished object. If compiling throws, nothing is stored and the next call tries
// again.
const Compiled& Pat::compile() const {
  std::lock_guard lock(compile_lock(this));
  // A second look under the lock: another thread may have finished while this one waited.
  if (const Compiled* c = compiled_.load(std::memory_order_acquire)) return *c;
  auto made = std::make_unique<const Compiled>(compile_source(source_));
  const Compiled* c = made.release();
  compiled_.store(c, std::memory_order_release);
  return *c;
}

// Takes the same stripe as compile(), so neither may call the other while holding it. An empty
// source gets a default set rather than a set with an empty run.
const pattern::LiteralSet& Pat::read_required() const {
  // Read once, as the compiled form: concurrent first callers wait for it.
  std::lock_guard lock(compile_lock(this));
  if (const pattern::LiteralSet* r = required_.load(std::memory_order_acquire)) return *r;
  // A literal pattern is its own run, which answers a search whole: the set's test of a short
  // text is cheaper than a substring search.
  const pattern::LiteralSet* made =
      std::make_unique<const pattern::LiteralSet>(pattern::has_metachar(source_) ? pattern::literal_set_of(source_)
                                                  : source_.empty()
                                                      ? pattern::LiteralSet{}
                                                      : pattern::LiteralSet({std::string(source_)}, false, false, true))
          .release();
  required_.store(made, std::memory_order_release);
  return *made;
}

bool Pat::search(std::string_view text) const {
  const pattern::LiteralSet& required = this->required();
  // Comes before compiled(), so a refused text costs no compilation. An invalid pattern therefore
  // writes its message only once a text passes this test.
  if (!required.may_hold(text)) return false;
  // A pattern that is a set of runs matches wherever one is.
  if (required.whole()) return true;
  const Compiled& c = compiled();
  if (c.search != nullptr) return c.search(text);
  switch (c.kind) {
    case Compiled::Kind::Literal: return text.find(c.literal) != std::string_view::npos;
    case Compiled::Kind::Automaton:
      if (c.gapped) return c.gapped->search(text);
      [[fallthrough]];
    case Compiled::Kind::Backtracking: return c.engine().search(text);
    case Compiled::Kind::Invalid: break;
  }
  return false;
}

std::optional<Caps> Pat::find_at(std::string_view text, std::size_t pos) const {
  regex::Budget budget;
  return find_at(text, pos, budget);
}

std::optional<Caps> Pat::find_at(std::string_view text, std::size_t pos, regex::Budget& budget) const {
  // Looks from `pos` on, as a run lying wholly before it cannot belong to a match that starts
  // there or later.
  if (!required().may_hold(text, pos)) return std::nullopt;
  return find_from(text, pos, budget);
}

// Callers have already tested the runs. `pos` may equal the text's size, where an empty match is
// still possible; beyond it there is none. Literal "ab" in "xabab" from 2 is found at 3 and gives
// the span 3 to 5.
std::optional<Caps> Pat::find_from(std::string_view text, std::size_t pos, regex::Budget& budget) const {
  const Compiled& c = compiled();
  Caps caps;
  caps.text = text;
  switch (c.kind) {
    case Compiled::Kind::Literal: {
      if (pos > text.size()) return std::nullopt;
      const std::size_t at = text.find(c.literal, pos);
      if (at == std::string_view::npos) return std::nullopt;
      caps.spans.push_back({at, at + c.literal.size()});
      return caps;
    }
    case Compiled::Kind::Automaton:
    case Compiled::Kind::Backtracking:
      if (pos > text.size()) return std::nullopt;
      if (!c.engine().find_at(text, pos, caps.spans, budget)) return std::nullopt;
      return caps;
    case Compiled::Kind::Invalid: break;
  }
  return std::nullopt;
}

// Worked example: "a*" on "baab" gives 0-0, then 1-3, the empty 3-3 right after it, and 4-4 at the
// end.
std::vector<Caps> Pat::find_iter(std::string_view text) const {
  if (!required().may_hold(text)) return {};
  if (const auto find_all = compiled().find_all) return find_all(text);
  std::vector<Caps> out;
  std::size_t pos = 0;
  regex::Budget budget;
  // The runs were looked for once, over the whole text: looking again from each match would
  // read the rest of the text once per match when one of the runs' bytes is not in it.
  while (pos <= text.size()) {
    auto m = find_from(text, pos, budget);
    if (!m) break;
    // Read before the next line moves the match away.
    const std::size_t start = m->start(), end = m->end();
    out.push_back(std::move(*m));
    if (end > start) {
      pos = end;
    } else if (end >= text.size()) {
      // An empty match at the end has no character to step over, and text[end] would lie outside
      // the text.
      break;
    } else {
      // Steps over a whole character, since find_from needs a character boundary: after an empty
      // match before a two-byte "é", `pos` grows by 2.
      pos = end + utf8::sequence_length(static_cast<unsigned char>(text[end]));
    }
  }
  return out;
}

bool pattern::has_metachar(std::string_view text) { return text.find_first_of(kMetachars) != std::string_view::npos; }

// Going byte by byte is enough: the metacharacters are ASCII, and no byte of a multi-byte UTF-8
// character is.
std::string pattern::escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (kMetachars.find(c) != std::string_view::npos) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

}  // namespace elvarin::grammar
