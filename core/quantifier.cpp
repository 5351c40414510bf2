#include "core/quantifier.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>

#include "common/case_map.h"
#include "common/embed.h"
#include "common/no_destructor.h"
#include "common/chars.h"
#include "core/make_diag.h"
#include "common/pystr.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_quantifier_table);

namespace elvarin::core::quantifier {

namespace {

using spell::tokenizer::Token;

constexpr std::array<std::string_view, 10> kQuantityWords = {"peu",     "trop",     "tant",      "assez",      "autant",
                                                             "combien", "beaucoup", "davantage", "énormément", "plein"};
// After a determiner, « plein » is the noun (« faire le plein d’essence »), not a quantity.
constexpr std::array<std::string_view, 11> kDeterminersOfPlein = {"le",  "un",  "du",    "au",    "ce",  "mon",
                                                                  "ton", "son", "notre", "votre", "leur"};
constexpr std::array<std::string_view, 3> kDeForms = {"de", "d'", "d\u2019"};

// An unsigned 32-bit decimal with an optional leading "+"; nullopt for anything else.
std::optional<std::uint32_t> parse_count(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint32_t value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

// The first three tab-separated columns of a line, when it has that many: the table has
// thousands of rows, and the rows of no use are left before their other columns are read.
std::optional<std::array<std::string_view, 3>> first_columns(std::string_view line) {
  std::array<std::string_view, 3> columns;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::size_t tab = line.find('\t');
    columns[i] = line.substr(0, tab);
    if (tab == std::string_view::npos) return i + 1 == columns.size() ? std::optional(columns) : std::nullopt;
    line.remove_prefix(tab + 1);
  }
  return columns;
}

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

template <std::size_t N>
bool is_one_of_words(std::string_view word, const std::array<std::string_view, N>& words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool is_countable(const CountTable& table, std::string_view lemma) {
  const auto it = table.find(std::string(lemma));
  if (it == table.end()) return false;
  const double s = it->second.singular, p = it->second.plural;
  return p >= 3 && s / (s + p) <= 0.15;
}

// The first morphology holding every tag of `all` and, when `any` is not empty, one of it.
const std::string* first_morph(std::span<const std::string> morphs, std::initializer_list<std::string_view> all,
                               std::initializer_list<std::string_view> any = {}) {
  for (const std::string& m : morphs) {
    if (!std::all_of(all.begin(), all.end(), [&](std::string_view t) { return contains(m, t); })) continue;
    if (any.size() == 0 || std::any_of(any.begin(), any.end(), [&](std::string_view t) { return contains(m, t); }))
      return &m;
  }
  return nullptr;
}

std::optional<QuantifierNote> make_note(std::string_view paragraph, std::span<const Token> tokens, std::size_t at,
                                        std::size_t noun, std::span<const std::size_t> adjectives,
                                        const MorphLookup& morphs) {
  const MorphList noun_list = morphs(tokens[noun].value);
  const std::string* noun_morph = first_morph(morphs_of(noun_list), {":N", ":s"});
  if (!noun_morph) return std::nullopt;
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
  plurals.push_back(std::move(*noun_plural));

  const std::size_t first = adjectives.empty() ? noun : adjectives.front();
  QuantifierNote note{
      .word = tokens[at].value, .replacement = {}, .start = tokens[first].start, .end = tokens[noun].end};
  for (std::size_t i = 0; i < plurals.size(); ++i) {
    if (i > 0) {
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
                                                                 const MorphLookup& morphs, const CountTable& table) {
  std::vector<std::size_t> adjectives;
  for (std::size_t j = at + 2; j <= at + 4 && j < tokens.size(); ++j) {
    if (!is_word_kind(tokens[j].kind)) return std::nullopt;
    const MorphList list = morphs(tokens[j].value);
    const auto m = morphs_of(list);
    if (m.empty()) return std::nullopt;
    bool plural_or_invariable = false, singular_adjective = false, qualifies = false;
    for (const std::string& s : m) {
      plural_or_invariable |= contains(s, ":p") || contains(s, ":i");
      singular_adjective |= contains(s, ":A") && contains(s, ":s");
      if (!qualifies && contains(s, ":N") && contains(s, ":s")) qualifies = is_countable(table, lemma_of(s));
    }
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

CountTable parse_table(std::string_view text) {
  CountTable table;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with('#') || line.starts_with("lemme\t")) continue;
    const auto columns = first_columns(line);
    if (!columns) continue;
    const auto plural = parse_count((*columns)[2]);
    if (!plural || *plural == 0) continue;
    table.insert_or_assign(std::string((*columns)[0]), Counts{parse_count((*columns)[1]).value_or(0), *plural});
  }
  return table;
}

const CountTable& countable() {
  static const NoDestructor<CountTable> table(parse_table(as_text(ELVARIN_EMBEDDED(elvarin_quantifier_table))));
  return *table;
}

std::optional<std::string> pluralize(const MorphLookup& morphs, std::string_view word, std::string_view lemma,
                                     std::string_view tag) {
  std::vector<std::string> candidates;
  if (word.ends_with('s') || word.ends_with('x') || word.ends_with('z')) candidates.emplace_back(word);
  if (word.ends_with("al")) candidates.push_back(std::string(word.substr(0, word.size() - 2)) + "aux");
  candidates.push_back(std::string(word) + "s");
  candidates.push_back(std::string(word) + "x");
  if (word.size() >= 3 && word.ends_with("ail"))
    candidates.push_back(std::string(word.substr(0, word.size() - 3)) + "aux");
  const std::string head = fmt::format(">{}/", lemma);
  for (std::string& c : candidates) {
    const MorphList list = morphs(c);
    for (const std::string& m : morphs_of(list))
      if (m.starts_with(head) && contains(m, tag) && (contains(m, ":p") || contains(m, ":i"))) return std::move(c);
  }
  return std::nullopt;
}

std::vector<QuantifierNote> check(std::string_view paragraph, std::span<const Token> tokens, const MorphLookup& morphs,
                                  const CountTable& table) {
  std::vector<QuantifierNote> notes;
  const std::size_t n = tokens.size();
  for (std::size_t at = 0; at + 2 < n;) {
    const std::string word = case_map::lower(tokens[at].value);
    if (!is_one_of_words(word, kQuantityWords) || !is_one_of_words(case_map::lower(tokens[at + 1].value), kDeForms) ||
        (word == "plein" && at > 0 && is_one_of_words(case_map::lower(tokens[at - 1].value), kDeterminersOfPlein))) {
      ++at;
      continue;
    }
    if (auto found = scan_after(paragraph, tokens, at, morphs, table)) {
      notes.push_back(std::move(found->first));
      at = found->second + 1;
    } else {
      ++at;
    }
  }
  return notes;
}

namespace {

// The grammar findings' ranges, for overlap queries in logarithmic time.
class GrammarSpans {
 public:
  explicit GrammarSpans(std::span<const Diagnostic> found) {
    for (const Diagnostic& d : found)
      if (d.category == Category::Grammar) spans_.emplace_back(d.start, d.end);
    std::sort(spans_.begin(), spans_.end());
    std::uint64_t reach = 0;
    for (const auto& span : spans_) reach_.push_back(reach = std::max(reach, span.second));
  }
  // Whether a range meets [start, end): among the ranges that start before `end`, the
  // farthest end passes `start`.
  bool overlaps(std::uint64_t start, std::uint64_t end) const {
    const auto before = std::lower_bound(spans_.begin(), spans_.end(), std::pair<std::uint64_t, std::uint64_t>(end, 0));
    if (before == spans_.begin()) return false;
    return reach_[static_cast<std::size_t>(before - spans_.begin()) - 1] > start;
  }

 private:
  std::vector<std::pair<std::uint64_t, std::uint64_t>> spans_;
  std::vector<std::uint64_t> reach_;  // reach_[i]: largest end of spans_[0..i]
};

}  // namespace

void add_quantifier_findings(std::string_view paragraph, std::span<const Token> tokens, const MorphLookup& morphs,
                             std::vector<Diagnostic>& out, const CountTable& table) {
  const GrammarSpans grammar(out);
  const utf8::CharIndex chars(paragraph);
  for (QuantifierNote& note : check(paragraph, tokens, morphs, table)) {
    if (grammar.overlaps(note.start, note.end)) continue;
    Finding f(note.start, note.end, Category::Grammar, Severity::Warning, "elva_quantificateur_pluriel",
              fmt::format("Après « {} de », ce nom dénombrable se met généralement au pluriel.", note.word));
    f.explanation = fmt::format(
        "Après un adverbe de quantité (« beaucoup de », « peu de », « trop de »…), un nom qui désigne des choses "
        "que l’on peut compter s’emploie au pluriel : « {} de {} ». Ce nom est attesté au pluriel après un "
        "quantificateur dans les textes français qui ont servi à établir la table d’Elvarin. Si vous parlez "
        "d’une quantité non dénombrable, le singulier peut être voulu.",
        case_map::lower(note.word), note.replacement);
    f.suggestions = {std::move(note.replacement)};
    out.push_back(make_diag(chars, std::move(f)));
  }
}

}  // namespace elvarin::core::quantifier
