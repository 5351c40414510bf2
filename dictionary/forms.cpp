// Form analysis, lemma frequency, attestation, proper nouns and prefixes.
#include <unicode/uchar.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "common/utf8.h"
#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "dictionary/session.h"

namespace elvarin::dictionary {
namespace {

using detail::Result;
using detail::Session;

// MAX over no rows is NULL, which COALESCE turns into 0, so this query gives exactly one row even
// for a word that has no entry. When several entries share the spelling, the highest freq counts.
constexpr std::string_view kFreqQuery = "SELECT COALESCE(MAX(freq), 0) FROM entries WHERE word_key = ?1 AND word = ?2";
constexpr std::string_view kAnalysisQuery =
    "SELECT f.form, f.lemma, t.description, f.source FROM forms f JOIN form_tags t ON t.id = f.tag_id "
    "WHERE f.form = ?1 ORDER BY f.tag_id";
constexpr std::string_view kProperNounCondition =
    "(pos_title LIKE 'Nom propre%' OR pos_title LIKE 'Prénom%' OR pos_title LIKE 'Nom de famille%')";
// The condition is tested on each joined entry and sense row, so one acceptable sense is enough,
// even when the word's other senses are marked as variants or errors. An entry without senses
// never passes because the join gives it no row. A NULL in a tested column also rejects the row,
// since NOT LIKE on NULL is not true.
constexpr std::string_view kAttestedCondition =
    "e.pos_title NOT LIKE 'Nom propre%' AND e.pos_title NOT LIKE 'Prénom%' AND e.pos_title NOT LIKE "
    "'Nom de famille%' AND e.pos_title NOT LIKE 'Variante%' AND e.pos_title NOT LIKE 'Préfixe%' AND "
    "e.pos_title NOT LIKE 'Suffixe%' AND s.gloss NOT LIKE 'Variante%' AND s.gloss NOT LIKE '%fautive%' AND "
    "s.gloss NOT LIKE '%erronée%' AND s.gloss NOT LIKE '%Faute %' AND s.gloss NOT LIKE '%Orthographe "
    "incorrecte%' AND s.labels NOT LIKE '%variante%' AND s.labels NOT LIKE '%erreur%'";
constexpr std::string_view kFormLemmasQuery = "SELECT lemma FROM forms WHERE form = ?1";
constexpr std::string_view kPrefixQuery =
    "SELECT DISTINCT word FROM entries WHERE pos_title LIKE 'Préfixe%' AND word LIKE '%-'";
constexpr std::size_t kMinPrefixChars = 3;

std::string proper_noun_query() {
  return std::string("SELECT 1 FROM entries WHERE word_key = ?1 AND word = ?2 AND ")
      .append(kProperNounCondition)
      .append(" LIMIT 1");
}

std::string attested_query() {
  return std::string(
             "SELECT 1 FROM entries e JOIN senses s ON s.entry_id = e.id WHERE e.word_key = ?1 AND e.word = ?2 AND ")
      .append(kAttestedCondition)
      .append(" LIMIT 1");
}

// Whether the (key, spelling) query gives a row for `word`.
Result<bool> has_row(sql::Query& q, std::string_view word) {
  // SQLite refuses new bindings on a statement that has been stepped and not reset, and callers
  // run the same query for several words, so the rewind has to come first.
  q.rewind();
  ELVARIN_TRY(q.bind_all(normalize::word_key(word), word));
  return q.step();
}

// Sort key: smallest source, most frequent lemma, lemma in byte order, query order.
struct RankedAnalysis {
  std::int64_t source;
  // Negated so that the ascending sort puts frequent lemmas first: with equal sources, frequencies
  // 9 and 5 become -9 and -5, and -9 sorts ahead.
  std::int64_t neg_freq;
  std::size_t row;
  FormAnalysis analysis;

  // The row number is unique, so two keys are never equal and std::sort, which is not stable,
  // still gives one fixed order.
  auto key() const { return std::tie(source, neg_freq, analysis.lemma, row); }
};

// The rows of the first look-up spelling of `word` that has any, with their sources.
Result<std::vector<std::pair<FormAnalysis, std::int64_t>>> analysis_rows(Session& s, std::string_view word) {
  std::vector<std::pair<FormAnalysis, std::int64_t>> rows;
  const auto candidates = normalize::lookup_candidates(word);
  if (candidates.empty()) return rows;
  ELVARIN_TRY_ASSIGN(q, s.take(kAnalysisQuery));
  // Spellings are tried in the order lookup_candidates gives them, and the first one with rows
  // ends the search. If "Portes" has rows, those of "portes" are never read or mixed in.
  for (const auto& spelling : candidates) {
    q.rewind();
    ELVARIN_TRY(q.bind(1, spelling));
    while (true) {
      ELVARIN_TRY_ASSIGN(more, q.step());
      if (!more) break;
      ELVARIN_TRY_ASSIGN(form, q.text(0));
      ELVARIN_TRY_ASSIGN(lemma, q.text(1));
      ELVARIN_TRY_ASSIGN(description, q.text(2));
      ELVARIN_TRY_ASSIGN(source, q.integer(3));
      rows.emplace_back(FormAnalysis{std::move(form), std::move(lemma), std::move(description)}, source);
    }
    if (!rows.empty()) break;
  }
  return rows;
}

// Collects the rows, looks up each lemma's frequency, sorts by RankedAnalysis::key and then drops
// repeats. Any failing query gives up the whole result instead of returning a partial list.
Result<std::vector<FormAnalysis>> ranked_analyses(Session& s, std::string_view word) {
  ELVARIN_TRY_ASSIGN(rows, analysis_rows(s, word));
  std::vector<RankedAnalysis> ranked;
  ranked.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ELVARIN_TRY_ASSIGN(freq, s.lemma_freq(rows[i].first.lemma));
    // Negating the smallest 64-bit integer would overflow, so the frequency is first raised to at
    // least that value plus one. The text is moved out of the row last and leaves its source
    // untouched.
    ranked.push_back(
        {rows[i].second, -std::max(freq, std::numeric_limits<std::int64_t>::min() + 1), i, std::move(rows[i].first)});
  }
  std::sort(ranked.begin(), ranked.end(),
            [](const RankedAnalysis& a, const RankedAnalysis& b) { return a.key() < b.key(); });
  std::vector<FormAnalysis> out;
  // Repeats are dropped after the sort, so the best-ranked copy survives. Source and frequency are
  // not part of the comparison: the same analysis found in sources 1 and 2 appears once, at the
  // place source 1 earned.
  for (auto& r : ranked)
    if (std::find(out.begin(), out.end(), r.analysis) == out.end()) out.push_back(std::move(r.analysis));
  return out;
}

// Tries only the apostrophe variants of the word as given. There is no trimming, normalization or
// lower-casing here, unlike in the form analysis, so the caller's capitals matter.
Result<bool> proper_noun(Session& s, std::string_view word) {
  ELVARIN_TRY_ASSIGN(q, s.take(proper_noun_query()));
  for (const auto& spelling : normalize::apostrophe_variants(word)) {
    ELVARIN_TRY_ASSIGN(hit, has_row(q, spelling));
    if (hit) return true;
  }
  return false;
}

// A word is attested when it passes the entry test itself or when a lemma of one of its forms
// does. Lemmas are followed one step only, and the word is used exactly as given, without
// apostrophe or case variants.
Result<bool> attested(Session& s, std::string_view word) {
  ELVARIN_TRY_ASSIGN(test, s.take(attested_query()));
  ELVARIN_TRY_ASSIGN(lemmas, s.take(kFormLemmasQuery));
  ELVARIN_TRY_ASSIGN(itself, has_row(test, word));
  if (itself) return true;
  ELVARIN_TRY(lemmas.bind(1, word));
  // The lemmas are read to the end before the first one is tested, so a failure while reading them
  // gives an error even if an early lemma would have passed.
  std::vector<std::string> found;
  while (true) {
    ELVARIN_TRY_ASSIGN(more, lemmas.step());
    if (!more) break;
    ELVARIN_TRY_ASSIGN(lemma, lemmas.text(0));
    found.push_back(std::move(lemma));
  }
  for (const auto& lemma : found) {
    ELVARIN_TRY_ASSIGN(hit, has_row(test, lemma));
    if (hit) return true;
  }
  return false;
}

// The prefix without its trailing hyphens when it is long enough and all letters.
std::optional<std::string> usable_prefix(std::string_view word) {
  while (!word.empty() && word.back() == '-') word.remove_suffix(1);
  // Counts characters, not bytes: "pré-" is kept with three characters in four bytes, while "ré-"
  // is dropped although it takes three bytes. A word made only of hyphens ends up empty and fails
  // the same minimum.
  std::size_t chars = 0;
  for (std::size_t i = 0; i < word.size();) {
    const auto d = utf8::decode_valid(word, i);
    if (!u_hasBinaryProperty(static_cast<UChar32>(d.cp), UCHAR_ALPHABETIC)) return std::nullopt;
    i += d.len;
    ++chars;
  }
  if (chars < kMinPrefixChars) return std::nullopt;
  return std::string(word);
}

// Unlike the other readers here, this one returns a plain list: a query that cannot be prepared
// gives an empty list, and a row whose text cannot be read is skipped.
std::vector<std::string> read_prefixes(Session& s) {
  std::vector<std::pair<std::string, std::size_t>> found;  // prefix, row order
  auto q = s.direct(kPrefixQuery);
  if (!q) return {};
  while (true) {
    auto more = q->step();
    if (!more || !*more) break;  // a failing step ends the list; what was read stays
    auto word = q->text(0);
    if (!word) continue;
    // The current size is taken before the insertion, so kept prefixes are numbered 0, 1, 2 and so
    // on, without gaps for the rejected ones.
    if (auto prefix = usable_prefix(*word)) found.emplace_back(std::move(*prefix), found.size());
  }
  // Longest first; equal lengths keep the database's order.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    // Length is in bytes here, so "pré" (four bytes) comes before "sur" (three). A scan from the
    // front meets the longest matching prefix first.
    return a.first.size() != b.first.size() ? a.first.size() > b.first.size() : a.second < b.second;
  });
  std::vector<std::string> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(std::move(f.first));
  return out;
}

}  // namespace

namespace detail {

Result<std::int64_t> Session::lemma_freq(std::string_view word) {
  ELVARIN_TRY_ASSIGN(q, take(kFreqQuery));
  ELVARIN_TRY(q.bind_all(normalize::word_key(word), word));
  ELVARIN_TRY_ASSIGN(row, q.step());
  // The aggregate query gives a row for unknown words too, so a missing row is reported as an
  // error and not taken as frequency 0.
  if (!row) return std::unexpected("aucune ligne pour la fréquence");
  return q.integer(0);
}

}  // namespace detail

std::vector<FormAnalysis> Dictionary::analyze_form(std::string_view word) const {
  return detail::with_session<std::vector<FormAnalysis>>(
      *connection_, [&](Session& s) { return detail::value_or(ranked_analyses(s, word)); });
}

bool Dictionary::is_proper_noun(std::string_view word) const {
  return detail::with_session<bool>(*connection_, [&](Session& s) { return detail::value_or(proper_noun(s, word)); });
}

bool Dictionary::is_attested_word(std::string_view word) const {
  return detail::with_session<bool>(*connection_, [&](Session& s) { return detail::value_or(attested(s, word)); });
}

std::vector<std::string> Dictionary::prefixes() const {
  return detail::with_session<std::vector<std::string>>(*connection_, read_prefixes);
}

}  // namespace elvarin::dictionary
