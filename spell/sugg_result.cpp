#include "spell/sugg_result.h"

#include <algorithm>
#include <cmath>

#include "common/case_map.h"
#include "spell/chars.h"
#include "common/pystr.h"
#include "spell/str_transform.h"

namespace elvarin::spell {
namespace {

// The search's sift4 look-ahead.
constexpr std::int64_t kSift4Offset = 5;
// A candidate holding a space (two words) scores this much worse.
constexpr double kSpacePenalty = 1.0;

struct Scored {
  std::string_view text;
  std::int64_t rank;  // lower is better
};

// The rank of a candidate adds to its score the plain edit distance on the words as typed
// (a swap of two letters costs 1, a look-alike letter too, so that « êter » gives « être »
// before « été »), and takes off kFrequencyWeight per frequency class: a word 2^10 times as
// common outranks one 1.5 edits closer. Both weights were chosen on the two misspelling
// sets of bench/suggest_vs_aspell.py (top-1 63.7 % on the first by scores alone; 91.2 % and
// 83.8 % on the two with both; the weights around these lose up to 1 point on some kind).
constexpr double kPlainDistanceWeight = 1.5;
constexpr double kFrequencyWeight = 0.15;
// Ranks are compared as integers so that sums of the same terms compare equal.
constexpr double kRankScale = 1e6;

// The characters of a word with "œ" and "æ" spelt out: typing "oe" for "œ" is no edit.
std::u32string without_ligatures(std::u32string_view chars) {
  std::u32string out;
  out.reserve(chars.size() + 2);
  for (char32_t c : chars) {
    switch (c) {
      case U'œ': out += U"oe"; break;
      case U'Œ': out += U"OE"; break;
      case U'æ': out += U"ae"; break;
      case U'Æ': out += U"AE"; break;
      default: out += c;
    }
  }
  return out;
}

// Rank ascending, then byte order: a total order whatever the map's storage order.
bool better(const Scored& a, const Scored& b) {
  if (a.rank != b.rank) return a.rank < b.rank;
  return a.text < b.text;
}

}  // namespace

SuggResult::SuggResult(std::string_view word, std::size_t max_sugg, std::int64_t dist_limit,
                       const WordFrequency* frequency)
    : word_(word),
      word_chars_(to_chars(word)),
      word_lower_(case_map::lower(word)),
      simplified_chars_(str_transform::simplify_word_chars(word)),
      plain_chars_(without_ligatures(word_chars_)),
      dist_limit_(dist_limit >= 0 ? dist_limit : static_cast<std::int64_t>(word_chars_.size() / 3) + 1),
      max_sugg_(max_sugg),
      max_scored_(kScoredPerSuggestion * max_sugg),
      frequency_(frequency) {}

void SuggResult::add_sugg(std::string_view candidate, Origin origin) {
  if (seen_.contains(candidate)) return;
  seen_.emplace(candidate);
  if (origin == Origin::Rewrite) rewrites_.emplace(candidate);
  std::u32string& simplified = candidate_simplified_;
  str_transform::simplify_word_chars(candidate, simplified);
  const auto d =
      static_cast<std::int64_t>(str_transform::distance_sift4_chars(simplified_chars_, simplified, kSift4Offset));
  min_dist_ = std::min(min_dist_, d);
  if (d <= min_dist_ + 1) {
    to_chars(candidate, candidate_chars_);
    double score = std::min(str_transform::distance_damerau_levenshtein_x_chars(simplified_chars_, simplified),
                            str_transform::distance_damerau_levenshtein_x_chars(word_chars_, candidate_chars_));
    if (candidate.find(' ') != std::string_view::npos) score += kSpacePenalty;
    scored_.emplace(candidate, Scoring{score});
    if (scored_.size() > max_scored_) dist_limit_ = -1;
  }
  dist_limit_ = std::min(dist_limit_, min_dist_ + 1);
}

double SuggResult::rank(std::string_view text, double score) const {
  if (rewrites_.contains(text)) return score - kFrequencyWeight * WordFrequency::kMaxClass;
  const auto plain = str_transform::distance_damerau_levenshtein_chars(plain_chars_, without_ligatures(to_chars(text)));
  double rank = score + kPlainDistanceWeight * static_cast<double>(plain);
  if (frequency_) rank -= kFrequencyWeight * frequency_->phrase_class(text);
  return rank;
}

std::int64_t SuggResult::scaled_rank(std::string_view text, const Scoring& s) const {
  if (!s.rank) s.rank = std::llround(rank(text, s.score) * kRankScale);
  return *s.rank;
}

std::optional<double> SuggResult::score(std::string_view candidate) const {
  const auto it = scored_.find(candidate);
  if (it == scored_.end()) return std::nullopt;
  return it->second.score;
}

std::vector<std::string> SuggResult::get_suggestions() const { return get_suggestions(max_sugg_); }

bool SuggResult::walks_alike(std::size_t max_sugg) const {
  return max_sugg == max_sugg_ || scored_.size() <= kScoredPerSuggestion * std::min(max_sugg, max_sugg_);
}

std::vector<std::string> SuggResult::get_suggestions(std::size_t max_sugg) const {
  std::vector<Scored> all;
  all.reserve(scored_.size());
  for (const auto& [text, s] : scored_) all.push_back({text, scaled_rank(text, s)});
  const std::size_t keep = std::min(max_sugg, all.size());
  std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(keep), all.end(), better);

  const bool all_caps = pystr::isupper(word_);
  const bool capitalised = !all_caps && pystr::first_isupper(word_);
  std::vector<std::string> out;
  out.reserve(keep);
  for (std::size_t i = 0; i < keep; ++i) {
    std::string s = all_caps      ? case_map::upper(all[i].text)
                    : capitalised ? case_map::upper_first(all[i].text)
                                  : std::string(all[i].text);
    if ((all_caps || capitalised) && std::find(out.begin(), out.end(), s) != out.end()) continue;
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace elvarin::spell
