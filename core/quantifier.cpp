/*
 * Walks a paragraph's tokens for a quantity word followed by « de », then looks ahead for a
 * singular noun that the count table shows to be countable. notes_of drives the scan and
 * scan_after accepts or rejects what follows each match. make_note then builds the corrected text,
 * taking from pluralize only plurals that the morphology lookup confirms. add_findings turns the
 * notes into diagnostics, dropping those that meet a grammar finding already present. A null table
 * pointer passed down this chain selects the compiled-in counts.
 */
#include "core/quantifier.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "common/case_map.h"
#include "common/chars.h"
#include "core/make_diag.h"
#include "common/pystr.h"

namespace elvarin::core::quantifier {

namespace {

using spell::tokenizer::Token;

// Entries must be in lower case: notes_of lowers the token before comparing, so « Beaucoup »
// matches « beaucoup ».
constexpr std::array<std::string_view, 10> kQuantityWords = {"peu",     "trop",     "tant",      "assez",      "autant",
                                                             "combien", "beaucoup", "davantage", "énormément", "plein"};
// After a determiner, « plein » is the noun (« faire le plein d’essence »), not a quantity.
constexpr std::array<std::string_view, 11> kDeterminersOfPlein = {"le",  "un",  "du",    "au",    "ce",  "mon",
                                                                  "ton", "son", "notre", "votre", "leur"};
// The elided forms include their apostrophe, straight or typographic, since the whole token is
// compared. « des » and « du » are absent, so « beaucoup des » starts no scan.
constexpr std::array<std::string_view, 3> kDeForms = {"de", "d'", "d\u2019"};

// A plain substring test: a tag is found wherever it stands in a reading, and a longer tag that
// begins with the same characters matches too.
bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

template <std::size_t N>
bool is_one_of_words(std::string_view word, const std::array<std::string_view, N>& words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The counts of `lemma`: in `table` when one is given, else in the compiled-in table.
std::optional<Counts> counts_of(const CountTable* table, std::string_view lemma) {
  if (table) {
    const auto it = table->find(std::string(lemma));
    if (it == table->end()) return std::nullopt;
    return it->second;
  }
  const std::span<const LemmaCounts> rows = compiled_counts();
  // The binary search relies on the rows being sorted by the bytes of their lemma. It stops at the
  // first row not below `lemma`, which may be another word, hence the equality test that follows.
  const auto it = std::lower_bound(rows.begin(), rows.end(), lemma,
                                   [](const LemmaCounts& row, std::string_view l) { return row.lemma < l; });
  if (it == rows.end() || it->lemma != lemma) return std::nullopt;
  return it->counts;
}

bool is_countable(const CountTable* table, std::string_view lemma) {
  const std::optional<Counts> counts = counts_of(table, lemma);
  if (!counts) return false;
  const double s = counts->singular, p = counts->plural;
  return p >= 3 && s / (s + p) <= 0.15;
}

// The first morphology holding every tag of `all` and, when `any` is not empty, one of it.
const std::string* first_morph(std::span<const std::string> morphs, std::initializer_list<std::string_view> all,
                               std::initializer_list<std::string_view> any = {}) {
  // The tags must all stand in one reading: a word with a plural noun reading and a singular
  // adjective reading does not satisfy ":N" with ":s". The pointer returned points into `morphs`,
  // so callers keep that list alive while they use it.
  for (const std::string& m : morphs) {
    if (!std::all_of(all.begin(), all.end(), [&](std::string_view t) { return contains(m, t); })) continue;
    if (any.size() == 0 || std::any_of(any.begin(), any.end(), [&](std::string_view t) { return contains(m, t); }))
      return &m;
  }
  return nullptr;
}

// All or nothing: if the noun or a single adjective has no confirmed plural, there is no note, so
// a replacement never mixes plural and singular forms.
std::optional<QuantifierNote> make_note(std::string_view paragraph, std::span<const Token> tokens, std::size_t at,
                                        std::size_t noun, std::span<const std::size_t> adjectives,
                                        const MorphLookup& morphs) {
  const MorphList noun_list = morphs(tokens[noun].value);
  const std::string* noun_morph = first_morph(morphs_of(noun_list), {":N", ":s"});
  if (!noun_morph) return std::nullopt;
  // A noun reading with neither ":f" nor ":m" leaves the gender empty, and the adjectives are then
  // accepted whatever theirs. Otherwise an adjective needs a reading of the noun's gender or one
  // tagged ":e".
  const std::string_view gender = contains(*noun_morph, ":f") ? ":f" : contains(*noun_morph, ":m") ? ":m" : "";
  std::vector<std::string> plurals;
  for (const std::size_t k : adjectives) {
    const MorphList list = morphs(tokens[k].value);
    const std::string* m = gender.empty() ? first_morph(morphs_of(list), {":A", ":s"})
                                          : first_morph(morphs_of(list), {":A", ":s"}, {gender, ":e"});
    if (!m) return std::nullopt;
    auto plural = pluralize(morphs, tokens[k].value, lemma_of(*m), ":A");
    if (!plural) return std::nullopt;
    plurals.push_back(std::move(*plural));
  }
  auto noun_plural = pluralize(morphs, tokens[noun].value, lemma_of(*noun_morph), ":N");
  if (!noun_plural) return std::nullopt;
  // The noun goes last, as in the text. The adjectives are the tokens just before it, so
  // `plurals[i]` always belongs to token `first + i`, which the loop below relies on.
  plurals.push_back(std::move(*noun_plural));

  const std::size_t first = adjectives.empty() ? noun : adjectives.front();
  QuantifierNote note{
      .word = tokens[at].value, .replacement = {}, .start = tokens[first].start, .end = tokens[noun].end};
  for (std::size_t i = 0; i < plurals.size(); ++i) {
    if (i > 0) {
      // The text between two words is copied from the paragraph, which preserves its spacing. For
      // « beaucoup de petit jour » the range starts at « petit » and the replacement is « petits
      // jours »; « beaucoup de » stays outside it.
      const std::size_t prev_end = tokens[first + i - 1].end, next_start = tokens[first + i].start;
      note.replacement += paragraph.substr(prev_end, next_start - prev_end);
    }
    note.replacement += plurals[i];
  }
  return note;
}

// Examines the at most three tokens after « quantity word de » (at, at + 1). Returns the
// note and the noun's position when one is found.
std::optional<std::pair<QuantifierNote, std::size_t>> scan_after(std::string_view paragraph,
                                                                 std::span<const Token> tokens, std::size_t at,
                                                                 const MorphLookup& morphs, const CountTable* table) {
  std::vector<std::size_t> adjectives;
  // The window runs from `at + 2` to `at + 4`, which leaves room for two adjectives and the noun;
  // a third adjective ends the scan with no note. A token that is no word, or a word without
  // morphology, ends it at once.
  for (std::size_t j = at + 2; j <= at + 4 && j < tokens.size(); ++j) {
    if (!is_word_kind(tokens[j].kind)) return std::nullopt;
    const MorphList list = morphs(tokens[j].value);
    const auto m = morphs_of(list);
    if (m.empty()) return std::nullopt;
    bool plural_or_invariable = false, singular_adjective = false, qualifies = false;
    // All the readings are weighed together, since a single plural or invariable one is enough to
    // show that the form may already be correct.
    for (const std::string& s : m) {
      plural_or_invariable |= contains(s, ":p") || contains(s, ":i");
      singular_adjective |= contains(s, ":A") && contains(s, ":s");
      if (!qualifies && contains(s, ":N") && contains(s, ":s")) qualifies = is_countable(table, lemma_of(s));
    }
    // The noun test comes before the adjective test: a word that reads as both is taken as the
    // noun when its lemma is countable, and only otherwise as an adjective to step over.
    if (qualifies) {
      if (plural_or_invariable) return std::nullopt;
      auto note = make_note(paragraph, tokens, at, j, adjectives, morphs);
      if (!note) return std::nullopt;
      return std::pair{std::move(*note), j};
    }
    if (!singular_adjective || plural_or_invariable) return std::nullopt;
    adjectives.push_back(j);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> pluralize(const MorphLookup& morphs, std::string_view word, std::string_view lemma,
                                     std::string_view tag) {
  // Order matters, as the first confirmed candidate wins. « journal » tries « journaux » before «
  // journals »; « travail » tries « travails » and « travailx » before « travaux ». A word already
  // ending in s, x or z is first tried unchanged.
  std::vector<std::string> candidates;
  if (word.ends_with('s') || word.ends_with('x') || word.ends_with('z')) candidates.emplace_back(word);
  if (word.ends_with("al")) candidates.push_back(std::string(word.substr(0, word.size() - 2)) + "aux");
  candidates.push_back(std::string(word) + "s");
  candidates.push_back(std::string(word) + "x");
  if (word.size() >= 3 && word.ends_with("ail"))
    candidates.push_back(std::string(word.substr(0, word.size() - 3)) + "aux");
  // The closing slash makes the lemma match whole: ">jour/" does not accept a reading of « journal
  // ».
  const std::string head = fmt::format(">{}/", lemma);
  for (std::string& c : candidates) {
    const MorphList list = morphs(c);
    for (const std::string& m : morphs_of(list))
      if (m.starts_with(head) && contains(m, tag) && (contains(m, ":p") || contains(m, ":i"))) return std::move(c);
  }
  return std::nullopt;
}

namespace {

// The notes of check(); `table` null for the compiled-in table.
std::vector<QuantifierNote> notes_of(std::string_view paragraph, std::span<const Token> tokens,
                                     const MorphLookup& morphs, const CountTable* table) {
  std::vector<QuantifierNote> notes;
  const std::size_t n = tokens.size();
  // A match needs three tokens: the quantity word, « de » and at least one word after them.
  for (std::size_t at = 0; at + 2 < n;) {
    const std::string word = case_map::lower(tokens[at].value);
    if (!is_one_of_words(word, kQuantityWords) || !is_one_of_words(case_map::lower(tokens[at + 1].value), kDeForms) ||
        (word == "plein" && at > 0 && is_one_of_words(case_map::lower(tokens[at - 1].value), kDeterminersOfPlein))) {
      ++at;
      continue;
    }
    if (auto found = scan_after(paragraph, tokens, at, morphs, table)) {
      notes.push_back(std::move(found->first));
      // Resumes after the noun, so two notes never share a token: a noun found at token 2 puts the
      // next scan at 3. A failed scan moves on by one token only.
      at = found->second + 1;
    } else {
      ++at;
    }
  }
  return notes;
}

// The grammar findings' ranges, for overlap queries in logarithmic time.
class GrammarSpans {
 public:
  explicit GrammarSpans(std::span<const Diagnostic> found) {
    for (const Diagnostic& d : found)
      if (d.category == Category::Grammar) spans_.emplace_back(d.start, d.end);
    std::sort(spans_.begin(), spans_.end());
    std::uint64_t reach = 0;
    // A running maximum is needed because an early range can outlast later ones. With [0, 50) and
    // [10, 12) both entries are 50, so a query for [20, 30) still meets the first range.
    for (const auto& span : spans_) reach_.push_back(reach = std::max(reach, span.second));
  }
  // Whether a range meets [start, end): among the ranges that start before `end`, the
  // farthest end passes `start`.
  bool overlaps(std::uint64_t start, std::uint64_t end) const {
    // The pair (end, 0) sorts before every range that starts at `end`, so ranges that merely touch
    // the query do not count as overlapping.
    const auto before = std::lower_bound(spans_.begin(), spans_.end(), std::pair<std::uint64_t, std::uint64_t>(end, 0));
    if (before == spans_.begin()) return false;
    return reach_[static_cast<std::size_t>(before - spans_.begin()) - 1] > start;
  }

 private:
  std::vector<std::pair<std::uint64_t, std::uint64_t>> spans_;
  std::vector<std::uint64_t> reach_;  // reach_[i]: largest end of spans_[0..i]
};

// The quantifier phase; `table` null for the compiled-in table.
void add_findings(std::string_view paragraph, std::span<const Token> tokens, const MorphLookup& morphs,
                  std::vector<Diagnostic>& out, const CountTable* table) {
  // Built before the loop, from the findings of earlier phases only; the warnings appended below
  // are not in it.
  const GrammarSpans grammar(out);
  const utf8::CharIndex chars(paragraph);
  for (QuantifierNote& note : notes_of(paragraph, tokens, morphs, table)) {
    if (grammar.overlaps(note.start, note.end)) continue;
    Finding f(note.start, note.end, Category::Grammar, Severity::Warning, "elva_quantificateur_pluriel",
              fmt::format("Après « {} de », ce nom dénombrable se met généralement au pluriel.", note.word));
    f.explanation = fmt::format(
        "Après un adverbe de quantité (« beaucoup de », « peu de », « trop de »…), un nom qui désigne des choses "
        "que l’on peut compter s’emploie au pluriel : « {} de {} ». Ce nom est attesté au pluriel après un "
        "quantificateur dans les textes français qui ont servi à établir la table d’Elvarin. Si vous parlez "
        "d’une quantité non dénombrable, le singulier peut être voulu.",
        case_map::lower(note.word), note.replacement);
    // Moved only here, because the explanation above still reads the replacement.
    f.suggestions = {std::move(note.replacement)};
    out.push_back(make_diag(chars, std::move(f)));
  }
}

}  // namespace

std::vector<QuantifierNote> check(std::string_view paragraph, std::span<const Token> tokens,
                                  const MorphLookup& morphs) {
  return notes_of(paragraph, tokens, morphs, nullptr);
}

std::vector<QuantifierNote> check(std::string_view paragraph, std::span<const Token> tokens, const MorphLookup& morphs,
                                  const CountTable& table) {
  return notes_of(paragraph, tokens, morphs, &table);
}

void add_quantifier_findings(std::string_view paragraph, std::span<const Token> tokens, const MorphLookup& morphs,
                             std::vector<Diagnostic>& out) {
  add_findings(paragraph, tokens, morphs, out, nullptr);
}

void add_quantifier_findings(std::string_view paragraph, std::span<const Token> tokens, const MorphLookup& morphs,
                             std::vector<Diagnostic>& out, const CountTable& table) {
  add_findings(paragraph, tokens, morphs, out, &table);
}

}  // namespace elvarin::core::quantifier
