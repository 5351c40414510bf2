// The candidates of one suggestion search and their scores.
//
// Every candidate is offered once; one close enough to the best sift4 distance met so far
// is scored with the weighted edit distance (lower is better). The search reads
// dist_limit(), which only ever falls: to the best sift4 distance + 1, and to -1 (stop)
// once more than kScoredPerSuggestion × max_sugg candidates are scored. Filled by one
// search; the thread that made it may keep it to answer the same search again; not shared
// between threads.
#ifndef ELVARIN_SPELL_SUGG_RESULT_H_
#define ELVARIN_SPELL_SUGG_RESULT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/string_map.h"
#include "spell/word_frequency.h"

namespace elvarin::spell {

class SuggResult {
 public:
  // Candidates scored per suggestion wanted before the search stops. With frequencies in
  // the rank, the intended word is often not among the first few found: at 6 it was in the
  // top five for 85 % of the benchmark's misspellings, at 48 for 99 %. The search's step
  // bound, not this, keeps a hostile word cheap.
  static constexpr std::size_t kScoredPerSuggestion = 48;

  // `word`: the word searched for, valid UTF-8. A negative `dist_limit` takes the default,
  // its character count / 3 + 1. `frequency`, when given (it must outlive the result),
  // ranks the more common of candidates with close scores first.
  SuggResult(std::string_view word, std::size_t max_sugg, std::int64_t dist_limit = -1,
             const WordFrequency* frequency = nullptr);

  // Where a candidate comes from: the graph search, or a sure rewrite of the whole input
  // ("m2" → "m²", two words joined by an apostrophe), which ranks as the most common word
  // of its score.
  enum class Origin { Search, Rewrite };

  // Records and, when close enough, scores a candidate (valid UTF-8).
  void add_sugg(std::string_view candidate, Origin origin = Origin::Search);

  // The best max_sugg candidates by rank (the score, plus the plain edit distance, minus a
  // share of the frequency class), then byte order, in the input's case: all in capitals
  // for a word in capitals, capitalised for a capitalised word; duplicates that the case
  // change makes are dropped.
  std::vector<std::string> get_suggestions() const;
  // The same for another number of suggestions: what a search for `max_sugg` would give
  // when walks_alike(max_sugg).
  std::vector<std::string> get_suggestions(std::size_t max_sugg) const;
  // Whether a search for `max_sugg` suggestions walks as the one that filled this result:
  // the number wanted steers the search only through the cap on scored candidates, so
  // both walk alike when neither cap was passed.
  bool walks_alike(std::size_t max_sugg) const;

  const std::string& word() const { return word_; }
  const std::u32string& word_chars() const { return word_chars_; }
  const std::string& word_lower() const { return word_lower_; }
  std::int64_t dist_limit() const { return dist_limit_; }
  std::int64_t min_dist() const { return min_dist_; }
  // The score of a candidate, when it was scored.
  std::optional<double> score(std::string_view candidate) const;
  std::size_t scored_count() const { return scored_.size(); }

 private:
  // A scored candidate; its rank (which reads the frequency tables) is computed by the first
  // get_suggestions that ranks it, then kept: the same result often answers twice.
  struct Scoring {
    double score;
    mutable std::optional<std::int64_t> rank = std::nullopt;
  };

  // Lower is better: see get_suggestions.
  double rank(std::string_view text, double score) const;
  // The same in the units ranks are compared in, kept in `s`.
  std::int64_t scaled_rank(std::string_view text, const Scoring& s) const;

  std::string word_;
  std::u32string word_chars_;
  std::string word_lower_;
  std::u32string simplified_chars_;
  std::u32string plain_chars_;  // word_chars_ with ligatures spelt out, for the rank
  // The characters of the candidate being added, and their simplified form: buffers kept
  // from one candidate to the next.
  std::u32string candidate_chars_, candidate_simplified_;
  std::unordered_set<std::string, TextHash, std::equal_to<>> seen_;
  std::unordered_map<std::string, Scoring, TextHash, std::equal_to<>> scored_;
  std::unordered_set<std::string, TextHash, std::equal_to<>> rewrites_;
  std::int64_t dist_limit_;
  std::int64_t min_dist_ = 1000;
  std::size_t max_sugg_;
  std::size_t max_scored_;
  const WordFrequency* frequency_;
};

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_SUGG_RESULT_H_
