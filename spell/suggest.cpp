// The suggestion search: a bounded depth-first walk of the word graph along the letters of
// the input. Look-alike characters and common French spellings cost nothing; true edits
// (transposition, deletion, substitution, insertion) each draw on a budget set by the
// word's length and on a distance limit that falls as close candidates are found.
#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/case_map.h"
#include "common/utf8.h"
#include "spell/char_player.h"
#include "spell/chars.h"
#include "spell/ibdawg.h"
#include "spell/lexgraph_fr.h"
#include "common/pystr.h"
#include "spell/str_transform.h"
#include "spell/sugg_result.h"
#include "spell/word_classes.h"
#include "spell/word_frequency.h"

namespace elvarin::spell {
namespace {

constexpr std::string_view kApostrophe = "’";
constexpr char32_t kApostropheChar = U'’';
constexpr std::string_view kNoBreakSpace = "\u00A0";
// Tails are looked for this deep below a final node: one to three characters.
constexpr unsigned kTailDepth = 2;
// Bounds on the work of one call whatever the input: the stem's length
// (Ibdawg::kMaxSearchedStemChars), and the steps of one search pass: real misspellings stay
// below half of it; a hostile input stops there instead of exploring the graph
// combinatorially.
constexpr std::uint64_t kMaxStepsPerPass = 300'000;
// Nested steps: a path descends at most one arc per input character plus free rewrites,
// far below this; it bounds the stack.
constexpr std::uint32_t kMaxDepth = 256;

// The edits one pass may still spend.
struct SuggBudget {
  std::uint32_t transpositions = 0, deletions = 0, substitutions = 0, insertions = 0;
};

// Words that elide before a vowel ("jusqu" in "jusqu’a").
constexpr std::array<std::string_view, 14> kElided = {"c", "d",  "j",     "l",      "m",      "n",      "s",
                                                      "t", "qu", "jusqu", "lorsqu", "puisqu", "quoiqu", "quelqu"};

bool is_elided_word(std::string_view lowered) {
  return std::find(kElided.begin(), kElided.end(), lowered) != kElided.end();
}

// The same test on the characters of a path, ASCII letters in either case: asked at many
// steps of the search, so it builds no text.
bool is_elided_word(std::u32string_view typed) {
  return std::any_of(kElided.begin(), kElided.end(), [&](std::string_view e) {
    if (e.size() != typed.size()) return false;
    for (std::size_t i = 0; i < e.size(); ++i)
      if (typed[i] >= 0x80 || static_cast<char>(typed[i] | 0x20) != e[i]) return false;
    return true;
  });
}

bool is_vowel(char32_t c) {
  static constexpr std::u32string_view kVowels =
      U"AEIOUYaeiouyÀÁÂÄÆÈÉÊËÌÍÎÏÒÓÔÖÙÚÛÜÝàáâäæèéêëìíîïòóôöùúûüýÿĀāĒēĪīŌōŒœŪūŶŷŸȲȳỲỳ";
  return kVowels.find(c) != std::u32string_view::npos;
}

// A one-letter side of a split must be "a", "à" or "y".
bool is_in_aay(std::string_view s) { return std::string_view("aày").find(s) != std::string_view::npos; }

std::optional<char32_t> at(std::u32string_view s, std::size_t i) {
  if (i < s.size()) return s[i];
  return std::nullopt;
}

// One pass of the search over one graph, writing into the call's result.
class Search {
 public:
  Search(const Ibdawg& graph, SuggResult& result) : g_(graph), result_(result) {
    new_word_.reserve(result.word_chars().size() + 8);
  }

  void run(std::u32string_view word, SuggBudget budget) {
    new_word_.clear();
    steps_ = 0;
    rec(word, budget, 0, 0, false);
  }

 private:
  struct Arc {
    char32_t c;
    std::uint32_t target;
    bool similar;  // the typed character or one read in its place
  };

  // The character arcs of `node`, in stored order (none for an address outside the graph),
  // each marked by `similar`; only the similar ones for `similar_only`, all that a step right
  // after an edit follows. The list is read once per step into the buffer of the step's
  // depth, which deeper steps leave alone.
  const std::vector<Arc>& arcs_of(std::uint32_t node, const std::vector<char>* similar, bool similar_only) {
    std::vector<Arc>& out = arcs_by_depth_[depth_];
    out.clear();
    const auto items = g_.items();
    const auto& chars = g_.chars_by_code();
    const std::size_t n_codes = std::min<std::size_t>(chars.size(), std::size_t{g_.info().n_char} + 1);
    const std::uint32_t arc_mask = g_.arc_mask(), last_arc_mask = g_.last_arc_mask();
    for (std::size_t i = node; i + 1 < items.size(); i += 2) {
      const std::uint32_t arc = items[i];
      const std::uint32_t value = arc & arc_mask;
      if (value >= 1 && value < n_codes && items[i + 1] < items.size()) {
        const bool alike = similar && (*similar)[value] != 0;
        if (alike || !similar_only) out.push_back(Arc{chars[value], items[i + 1], alike});
      }
      if (arc & last_arc_mask) break;
    }
    return out;
  }

  // Which character codes of the graph stand for `typed` (itself or a look-alike), built
  // once per typed character of the search (bytes, not bits: read at every arc of a step).
  const std::vector<char>& similar_codes(char32_t typed) {
    const bool direct = typed < kDirectChars;
    if (direct && similar_direct_[typed] != nullptr) return *similar_direct_[typed];
    if (!direct) {
      for (const auto& [c, codes] : similar_by_char_) {
        if (c == typed) return codes;
      }
    }
    const std::optional<std::u32string_view> alike = char_player_data::d1to1(typed);
    const auto& chars = g_.chars_by_code();
    std::vector<char> codes(chars.size());
    for (std::size_t v = 0; v < chars.size(); ++v) {
      codes[v] = alike ? alike->find(chars[v]) != std::u32string_view::npos : chars[v] == typed;
    }
    const std::vector<char>& kept = similar_by_char_.emplace_back(typed, std::move(codes)).second;
    if (direct) similar_direct_[typed] = &kept;
    return kept;
  }

  bool is_final(std::uint32_t node) const { return node < g_.items().size() && g_.is_final(node); }

  bool allowed(std::optional<char32_t> x, std::optional<char32_t> y) const {
    return !x || !y || g_.two_gram_count() == 0 || g_.has_two_gram(*x, *y);
  }

  // An elided word alone (« jusqu’ ») replaces no word: never offered.
  void offer(std::string_view candidate) {
    if (!candidate.ends_with(kApostrophe)) result_.add_sugg(candidate);
  }

  // Ibdawg::is_valid of the characters. A word that begins with neither a capital nor a
  // digit is valid only as it stands, which a walk settles without building its text.
  bool is_valid(std::u32string_view word) const {
    if (word.empty()) return true;
    if (pystr::char_isupper(word.front()) || pystr::char_isdigit(word.front())) return g_.is_valid(from_chars(word));
    std::uint32_t node = 0;
    for (char32_t c : word) {
      const auto next = g_.child(node, c);
      if (!next) return false;
      node = *next;
    }
    return is_final(node);
  }

  // At a final node with input left: the input may be two words run together, or an
  // elided word glued to the next ("jusqua" → "jusqu’a").
  void try_split(std::u32string_view word) {
    if (!typed_begins_input()) return;
    if (!is_valid(word)) return;
    const std::string typed = from_chars(new_word_);
    const std::string lowered = case_map::lower(typed);
    const std::string rest = from_chars(word);
    if (g_.is_french() && is_elided_word(lowered) && is_vowel(word.front())) {
      offer(typed + std::string(kApostrophe) + rest);
    }
    if (((word.size() != 1 && new_word_.size() > 1) || is_in_aay(typed) || is_in_aay(rest)) &&
        written_in_lower_case(typed, lowered, rest)) {
      offer(typed + " " + rest);
    }
  }

  // The lexicon keeps an elided word with its apostrophe (« jusqu’ »): when the path spells
  // one but for the apostrophe and the rest of the input is a word beginning with a vowel, the
  // two come back elided (« jusqua » → « jusqu’a »), as from a final node above. Only words of
  // several letters come here (a letter alone is a word of its own, met at a final node), so
  // the apostrophe put back is a sure rewrite of the input.
  void try_elision(std::u32string_view word, std::uint32_t node) {
    if (!is_elided_word(new_word_) || !is_vowel(word.front())) return;
    const auto elided = g_.child(node, kApostropheChar);
    if (!elided || !is_final(*elided) || !typed_begins_input() || !is_valid(word)) return;
    result_.add_sugg(from_chars(new_word_) + std::string(kApostrophe) + from_chars(word), SuggResult::Origin::Rewrite);
  }

  // Whether the typed letters, lower-cased, begin the input's lower-case form. Most splits
  // stop here: letters that lower-casing keeps are matched as they stand, without building
  // the typed text and its lower case.
  bool typed_begins_input() const {
    const std::string& input = result_.word_lower();
    std::size_t pos = 0;
    for (char32_t c : new_word_) {
      if (!case_map::lower_keeps(c)) return input.starts_with(case_map::lower(from_chars(new_word_)));
      const auto d = utf8::decode(input, pos);
      if (!d || d->cp != c) return false;
      pos += d->len;
    }
    return true;
  }

  // Whether both sides of a split are words the lexicon writes in lower case. The search
  // matches letters without regard to case, so a word written only with a capital (a name,
  // the ordinal « Ve ») would otherwise cut an acronym in two: « VESA » → « VE SA »,
  // « XENON » → « XE NON ». « LESAMIS » still gives « LES AMIS ».
  bool written_in_lower_case(std::string_view typed, std::string_view typed_lower, std::string_view rest) const {
    if (typed != typed_lower) return false;
    const std::string rest_lower = case_map::lower(rest);
    return rest_lower == rest || g_.is_valid(rest_lower);
  }

  // The word typed so far and its tails from `node`. Both passes end on the same words by
  // many paths: the same word at the same node has the same tails, all of which the result
  // has seen since the first time (an offer seen before changes nothing).
  void offer_with_tails(std::uint32_t node) {
    const std::string typed = from_chars(new_word_);
    std::string key(reinterpret_cast<const char*>(&node), sizeof node);
    key += typed;
    if (!offered_tails_.insert(std::move(key)).second) return;
    offer(typed);
    for (const std::string& word : g_.get_tails(node, typed, kTailDepth)) offer(word);
  }

  void descend(char32_t c, std::u32string_view word, SuggBudget budget, std::int64_t dist, std::uint32_t node,
               bool just_edited) {
    new_word_.push_back(c);
    rec(word, budget, dist, node, just_edited);
    new_word_.pop_back();
  }

  // `a` then `b` in this step's input buffer.
  std::u32string_view joined(std::u32string_view a, std::u32string_view b) {
    std::u32string& out = input_by_depth_[depth_];
    out.assign(a).append(b);
    return out;
  }

  void rec(std::u32string_view word, SuggBudget budget, std::int64_t dist, std::uint32_t node, bool just_edited) {
    if (++steps_ > kMaxStepsPerPass || depth_ >= kMaxDepth) return;
    ++depth_;
    step(word, budget, dist, node, just_edited);
    --depth_;
  }

  void step(std::u32string_view word, SuggBudget budget, std::int64_t dist, std::uint32_t node, bool just_edited) {
    if (is_final(node)) {
      if (word.empty()) {
        offer_with_tails(node);
        return;
      }
      if (new_word_.size() + word.size() == result_.word_chars().size()) try_split(word);
    } else if (g_.is_french() && !word.empty() && new_word_.size() + word.size() == result_.word_chars().size()) {
      try_elision(word, node);
    }
    if (dist > result_.dist_limit()) return;

    const std::optional<char32_t> cur = at(word, 0);
    const std::u32string_view after_first = word.empty() ? word : word.substr(1);

    if (!cur && just_edited) return;
    const std::vector<Arc>& arcs = arcs_of(node, cur ? &similar_codes(*cur) : nullptr, just_edited);
    // The typed letter itself first, then its look-alikes: the first candidates found set
    // the distance limit, and the letter as typed is the likelier.
    if (cur) {
      for (const Arc& a : arcs) {
        if (a.c == *cur) descend(a.c, after_first, budget, dist, a.target, false);
      }
      for (const Arc& a : arcs) {
        if (a.c != *cur && a.similar) descend(a.c, after_first, budget, dist, a.target, false);
      }
    }
    if (!just_edited) edit(word, budget, dist, node, arcs);
  }

  // The edits of a step that follows no other edit, after its arcs read as typed: apart, so
  // that the steps right after an edit (most steps), which make none, keep a small frame.
  [[gnu::noinline]] void edit(std::u32string_view word, SuggBudget budget, std::int64_t dist, std::uint32_t node,
                              const std::vector<Arc>& arcs) {
    const std::optional<char32_t> cur = at(word, 0), next = at(word, 1);
    const std::u32string_view after_first = word.empty() ? word : word.substr(1);
    for (const Arc& a : arcs) {
      if (a.similar) continue;
      if (budget.substitutions > 0 && allowed(a.c, next)) {
        SuggBudget b = budget;
        --b.substitutions;
        descend(a.c, after_first, b, dist + 1, a.target, true);
      }
      if (budget.insertions > 0) {
        SuggBudget b = budget;
        --b.insertions;
        descend(a.c, word, b, dist + 1, a.target, true);
      }
    }

    const std::optional<char32_t> last = new_word_.empty() ? std::nullopt : std::optional(new_word_.back());
    if (word.size() >= 2) {
      if (*cur == *next) {
        rec(after_first, budget, dist, node, false);
      } else {
        if (budget.transpositions > 0 && allowed(last, next) && allowed(next, cur)) {
          SuggBudget b = budget;
          --b.transpositions;
          std::u32string& swapped = input_by_depth_[depth_];
          swapped.assign(word);
          std::swap(swapped[0], swapped[1]);
          rec(swapped, b, dist + 1, node, true);
        }
        if (budget.deletions > 0 && allowed(last, next)) {
          SuggBudget b = budget;
          --b.deletions;
          rec(after_first, b, dist + 1, node, true);
        }
      }
      for (std::u32string_view r : char_player::get_1tox_replacement(last, *cur, next)) {
        rec(joined(r, after_first), budget, dist, node, true);
      }
      for (std::u32string_view r : char_player_data::d2tox(word.substr(0, 2))) {
        rec(joined(r, word.substr(2)), budget, dist, node, true);
      }
    }
    if (word.size() == 1) {
      // The last input character may be dropped, or stand for a longer ending.
      rec(std::u32string_view(), budget, dist, node, true);
      for (std::u32string_view r : char_player_data::d_final1(word[0])) rec(r, budget, dist, node, true);
    }
    if (word.size() == 2) {
      for (std::u32string_view r : char_player_data::d_final2(word)) rec(r, budget, dist, node, true);
    }
  }

  const Ibdawg& g_;
  SuggResult& result_;
  std::u32string new_word_;
  std::uint64_t steps_ = 0;
  std::uint32_t depth_ = 0;
  // The nodes and words offered with their tails (the node's bytes, then the word).
  std::unordered_set<std::string> offered_tails_;
  // One arc list per depth; sized once so that a deeper step never moves a shallower list.
  std::vector<std::vector<Arc>> arcs_by_depth_ = std::vector<std::vector<Arc>>(kMaxDepth + 1);
  // The rewritten input that a step hands down, one per depth like the arc lists: the
  // deeper steps read it while they write only their own.
  std::vector<std::u32string> input_by_depth_ = std::vector<std::u32string>(kMaxDepth + 1);
  // A deque keeps the lists in place while later characters are added; those of the Latin
  // letters are also found by their character.
  std::deque<std::pair<char32_t, std::vector<char>>> similar_by_char_;
  static constexpr char32_t kDirectChars = 0x250;
  std::array<const std::vector<char>*, kDirectChars> similar_direct_{};
};

// The edit allowance of the second pass for a stem of `n` characters.
SuggBudget second_pass_budget(std::int64_t n) {
  auto at_least_one = [](std::int64_t v) { return static_cast<std::uint32_t>(std::max<std::int64_t>(v, 1)); };
  // Below 5 characters (n − 5) / 4 is negative, so one substitution.
  const std::int64_t sub = n >= 5 ? (n - 5) / 4 : 0;
  return {at_least_one(n / 3), static_cast<std::uint32_t>(n / 5), at_least_one(sub), at_least_one(n / 4)};
}

// "m2" → "m", U+00A0, "²": a unit with its exponent.
void offer_unit_exponent(SuggResult& result, std::string_view w) {
  auto r = Ibdawg::split_trailing_numbers(w);
  if (!r && w.ends_with('\n')) r = Ibdawg::split_trailing_numbers(w.substr(0, w.size() - 1));
  if (!r) return;
  const auto [letters, digits] = *r;
  const std::size_t last = utf8::previous_start(letters, letters.size());
  if (!pystr::char_isalpha(utf8::decode_valid(letters, last).cp)) return;
  result.add_sugg(letters + std::string(kNoBreakSpace) + str_transform::numbers_to_exponent(digits),
                  SuggResult::Origin::Rewrite);
}

// Two valid words joined by an apostrophe ("c’est’a"), or an apostrophe before a word.
void offer_apostrophe_split(const Ibdawg& graph, SuggResult& result, std::string_view w) {
  const std::size_t pos = w.find(kApostrophe);
  if (pos == std::string_view::npos) return;
  const std::string_view left = w.substr(0, pos), right = w.substr(pos + kApostrophe.size());
  if (graph.is_valid(left) && graph.is_valid(right)) {
    result.add_sugg(std::string(left) + " " + std::string(right), SuggResult::Origin::Rewrite);
  }
}

// A search as a thread last made it: the same word is often searched again at once with
// another limit (its accent variant among 5, then its suggestions among 8), and a search
// walks alike for both when it stopped on neither cap (SuggResult::walks_alike).
struct RememberedSearch {
  std::uint64_t graph = 0;  // serial of the graph searched; 0 for an empty slot
  std::string word;
  bool split_numbers = false;
  lexgraph_fr::Split parts;
  std::optional<SuggResult> result;  // none for a stem too long to search
};

// The last few searches of this thread, over any graph (a checker searches its main graph,
// then the community and personal ones, for each word).
class RecentSearches {
 public:
  const RememberedSearch* find(std::uint64_t graph, std::string_view word, bool split_numbers,
                               std::size_t limit) const {
    for (const RememberedSearch& s : slots_) {
      if (s.graph == graph && s.split_numbers == split_numbers && s.word == word &&
          (!s.result || s.result->walks_alike(limit)))
        return &s;
    }
    return nullptr;
  }
  RememberedSearch& next_slot() {
    next_ = (next_ + 1) % slots_.size();
    return slots_[next_];
  }

 private:
  std::array<RememberedSearch, 4> slots_;
  std::size_t next_ = 0;
};

RecentSearches& recent_searches() {
  thread_local RecentSearches searches;
  return searches;
}

// Both passes of the search for `slot.word`, filling its parts and result.
void search_into(const Ibdawg& graph, RememberedSearch& slot, std::size_t limit) {
  std::string input = utf8::is_valid(slot.word) ? slot.word : utf8::decode_lossy(slot.word);
  while (input.ends_with('.')) input.pop_back();
  const std::string normalised = str_transform::spelling_normalization(input);
  if (graph.is_french()) {
    slot.parts = lexgraph_fr::split(normalised);
  } else {
    slot.parts.stem = normalised;
  }
  const std::string& stem = slot.parts.stem;
  if (utf8::count_chars(stem) > Ibdawg::kMaxSearchedStemChars) return;

  SuggResult& result = slot.result.emplace(stem, limit, -1, graph.is_french() ? &WordFrequency::french() : nullptr);
  const std::string w = str_transform::clean_word(stem);
  if (slot.split_numbers) offer_unit_exponent(result, w);
  offer_apostrophe_split(graph, result, w);

  const std::u32string chars = to_chars(w);
  Search search(graph, result);
  search.run(chars, SuggBudget{});
  search.run(chars, second_pass_budget(static_cast<std::int64_t>(utf8::count_chars(stem))));
}

}  // namespace

std::vector<std::string> Ibdawg::suggest(std::string_view word, std::size_t limit, bool split_numbers) const {
  const RememberedSearch* search = recent_searches().find(serial_, word, split_numbers, limit);
  if (search == nullptr) {
    RememberedSearch& slot = recent_searches().next_slot();
    // Marked with its graph once complete: a search cut short by an exception is never found.
    slot = RememberedSearch{0, std::string(word), split_numbers, {}, std::nullopt};
    search_into(*this, slot, limit);
    slot.graph = serial_;
    search = &slot;
  }
  if (!search->result) return {};
  std::vector<std::string> out = search->result->get_suggestions(limit);
  const lexgraph_fr::Split& parts = search->parts;
  if (!parts.prefix.empty() || !parts.suffix.empty()) {
    for (std::string& s : out) s = parts.prefix + s + parts.suffix;
  }
  return out;
}

std::vector<std::string> Ibdawg::get_tails(std::uint32_t node, std::string_view prefix, unsigned depth) const {
  std::vector<std::string> tails;
  std::string path(prefix);
  collect_tails(node, path, depth, tails);
  return tails;
}

// One buffer for the whole walk: only the endings found are copied out.
void Ibdawg::collect_tails(std::uint32_t node, std::string& path, unsigned depth,
                           std::vector<std::string>& tails) const {
  // A deeper walk runs only while nothing is found at this level, so the level's endings
  // and those of the walk below it share one range of `tails`.
  const std::size_t first = tails.size();
  auto add = [&tails, first](std::string_view s) {
    if (std::find(tails.begin() + static_cast<std::ptrdiff_t>(first), tails.end(), s) == tails.end()) {
      tails.emplace_back(s);
    }
  };
  const std::size_t kept = path.size();
  for (std::size_t i = node; i + 1 < items_.size(); i += 2) {
    const std::uint32_t arc = items_[i];
    const std::uint32_t value = arc & arc_mask_;
    const std::uint32_t target = items_[i + 1];
    if (value >= 1 && value <= info_.n_char && value < chars_by_code_.size() && target < items_.size()) {
      utf8::append(path, chars_by_code_[value]);
      if (is_final(target)) add(path);
      if (depth > 0 && tails.size() == first) collect_tails(target, path, depth - 1, tails);
      path.resize(kept);
    }
    if (arc & last_arc_mask_) break;
  }
}

std::optional<std::pair<std::string, std::string>> Ibdawg::split_trailing_numbers(std::string_view word) {
  if (!utf8::is_valid(word)) return std::nullopt;
  std::size_t first = std::string_view::npos;
  for (std::size_t i = 0; i < word.size();) {
    const auto [c, len] = utf8::decode_valid(word, i);
    if ((c >= U'0' && c <= U'9') || word_classes::is_digit(c)) {
      first = i;
      break;
    }
    i += len;
  }
  if (first == std::string_view::npos || first == 0) return std::nullopt;
  const std::string_view digits = word.substr(first);
  if (!std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return std::nullopt;
  return std::pair{std::string(word.substr(0, first)), std::string(digits)};
}

}  // namespace elvarin::spell
