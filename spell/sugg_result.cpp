#include "spell/sugg_result.h"

#include <algorithm>

#include "spell/chars.h"
#include "spell/pystr.h"
#include "spell/str_transform.h"

namespace elvarin::spell {
namespace {

// The search's sift4 look-ahead.
constexpr std::int64_t kSift4Offset = 5;
// A candidate holding a space (two words) scores this much worse.
constexpr double kSpacePenalty = 1.0;

struct Scored {
  std::string_view text;
  double score;
};

// Score ascending, then byte order: a total order whatever the map's storage order.
bool better(const Scored& a, const Scored& b) {
  if (a.score < b.score) return true;
  if (b.score < a.score) return false;
  return a.text < b.text;
}

}  // namespace

SuggResult::SuggResult(std::string_view word, std::size_t max_sugg, std::int64_t dist_limit)
    : word_(word),
      word_chars_(to_chars(word)),
      word_lower_(pystr::lower(word)),
      simplified_chars_(str_transform::simplify_word_chars(word)),
      dist_limit_(dist_limit >= 0 ? dist_limit : static_cast<std::int64_t>(word_chars_.size() / 3) + 1),
      max_sugg_(max_sugg),
      max_scored_(6 * max_sugg) {}

void SuggResult::add_sugg(std::string_view candidate) {
  if (seen_.contains(candidate)) return;
  seen_.emplace(candidate);
  const std::u32string simplified = str_transform::simplify_word_chars(candidate);
  const auto d = static_cast<std::int64_t>(str_transform::distance_sift4_chars(simplified_chars_, simplified, kSift4Offset));
  min_dist_ = std::min(min_dist_, d);
  if (d <= min_dist_ + 1) {
    double score = std::min(str_transform::distance_damerau_levenshtein_x_chars(simplified_chars_, simplified),
                            str_transform::distance_damerau_levenshtein_x_chars(word_chars_, to_chars(candidate)));
    if (candidate.find(' ') != std::string_view::npos) score += kSpacePenalty;
    scored_.emplace(candidate, score);
    if (scored_.size() > max_scored_) dist_limit_ = -1;
  }
  dist_limit_ = std::min(dist_limit_, min_dist_ + 1);
}

std::optional<double> SuggResult::score(std::string_view candidate) const {
  const auto it = scored_.find(candidate);
  if (it == scored_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> SuggResult::get_suggestions() const {
  std::vector<Scored> all;
  all.reserve(scored_.size());
  for (const auto& [text, s] : scored_) all.push_back({text, s});
  const std::size_t keep = std::min(max_sugg_, all.size());
  std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(keep), all.end(), better);

  const bool all_caps = pystr::isupper(word_);
  const bool capitalised = !all_caps && pystr::first_isupper(word_);
  std::vector<std::string> out;
  out.reserve(keep);
  for (std::size_t i = 0; i < keep; ++i) {
    std::string s = all_caps ? pystr::upper(all[i].text)
                    : capitalised ? pystr::upper_first(all[i].text)
                                  : std::string(all[i].text);
    if ((all_caps || capitalised) && std::find(out.begin(), out.end(), s) != out.end()) continue;
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace elvarin::spell
