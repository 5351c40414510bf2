// Entry look-up: spellings, lemmas, senses and examples.
#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

#include "common/utf8.h"
#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "dictionary/schema.h"
#include "dictionary/session.h"

namespace elvarin::dictionary {
namespace {

using detail::EntryRow;
using detail::Result;

// The key narrows the rows and the exact word then separates spellings that share a key.
// read_entry_row reads the columns by position.
constexpr std::string_view kEntriesQuery =
    "SELECT id, word, pos_title, gram_tags, ipa, variants, ex_chunk FROM entries "
    "WHERE word_key = ?1 AND word = ?2 ORDER BY id";
constexpr std::string_view kSensesQuery =
    "SELECT number, gloss, labels, topics FROM senses WHERE entry_id = ?1 ORDER BY number";
constexpr std::string_view kChunkQuery = "SELECT data FROM example_chunks WHERE id = ?1";
// A lemma reached from several of the given forms comes back once, with its smallest source, the
// one that puts it furthest forward in lemmas_of. The braces take the parameter marks.
constexpr std::string_view kLemmasQuery = "SELECT lemma, MIN(source) FROM forms WHERE form IN ({}) GROUP BY lemma";

Result<EntryRow> read_entry_row(const sql::Query& q) {
  EntryRow row;
  ELVARIN_TRY_ASSIGN(id, q.integer(0));
  ELVARIN_TRY_ASSIGN(word, q.text(1));
  ELVARIN_TRY_ASSIGN(pos, q.text(2));
  ELVARIN_TRY_ASSIGN(tags, q.text(3));
  ELVARIN_TRY_ASSIGN(ipa, q.optional_text(4));
  ELVARIN_TRY_ASSIGN(variants, q.text(5));
  ELVARIN_TRY_ASSIGN(chunk, q.optional_integer(6));
  row.id = id;
  row.word = std::move(word);
  // Must precede the next line, which moves pos away.
  row.pos_title = normalize::readable_pos(pos);
  row.raw_pos_title = std::move(pos);
  row.gram_tags = std::move(tags);
  row.ipa = std::move(ipa);
  row.variants = std::move(variants);
  row.ex_chunk = chunk;
  return row;
}

Result<Sense> read_sense(const sql::Query& q) {
  ELVARIN_TRY_ASSIGN(number, q.integer(0));
  // Checked before the cast to 32 bits: 4294967296 would otherwise become 0 and collect the
  // examples of sense 0.
  if (number < 0 || number > std::numeric_limits<std::uint32_t>::max())
    return std::unexpected("colonne « number » : numéro de sens hors de l'intervalle 0 à 4294967295");
  ELVARIN_TRY_ASSIGN(gloss, q.text(1));
  ELVARIN_TRY_ASSIGN(labels, q.text(2));
  ELVARIN_TRY_ASSIGN(topics, q.text(3));
  Sense sense;
  sense.number = static_cast<std::uint32_t>(number);
  sense.gloss = std::move(gloss);
  sense.labels = split_list(labels);
  sense.topics = split_list(topics);
  return sense;
}

// For 3 forms the list becomes "?,?,?". Only marks enter the SQL text; the forms themselves are
// bound later, so quotes in a word cannot alter the statement.
std::string lemmas_query(std::size_t count) {
  std::string marks;
  marks.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) marks += i == 0 ? "?" : ",?";
  std::string sql(kLemmasQuery);
  sql.replace(sql.find("{}"), 2, marks);
  return sql;
}

}  // namespace

namespace detail {

// The rows follow the order of the words given, and ascending ids within a word. A word given
// twice yields its rows twice, so callers remove duplicates first.
Result<std::vector<EntryRow>> Session::entries_for_words(std::span<const std::string> words) {
  std::vector<EntryRow> rows;
  if (words.empty()) return rows;
  ELVARIN_TRY_ASSIGN(q, take(kEntriesQuery));
  for (const auto& word : words) {
    // One statement serves all the words, and SQLite refuses new bindings on a statement that has
    // been stepped and not reset.
    q.rewind();
    ELVARIN_TRY(q.bind_all(normalize::word_key(word), word));
    while (true) {
      ELVARIN_TRY_ASSIGN(more, q.step());
      if (!more) break;
      ELVARIN_TRY_ASSIGN(row, read_entry_row(q));
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

Result<std::vector<std::string>> Session::lemmas_of(std::span<const std::string> forms) {
  if (forms.empty()) return std::vector<std::string>();
  // Parameter numbers are ints, so this bound keeps the cast in the binding loop from overflowing.
  if (forms.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 2))
    return std::unexpected("trop de formes");
  std::vector<std::pair<std::string, std::int64_t>> found;  // lemma, smallest source
  {
    // The rows are all collected and the statement given up at the end of this block, before the
    // loop below looks up a frequency for each lemma.
    ELVARIN_TRY_ASSIGN(q, take(lemmas_query(forms.size())));
    for (std::size_t i = 0; i < forms.size(); ++i) ELVARIN_TRY(q.bind(static_cast<int>(i + 1), forms[i]));
    while (true) {
      ELVARIN_TRY_ASSIGN(more, q.step());
      if (!more) break;
      ELVARIN_TRY_ASSIGN(lemma, q.text(0));
      ELVARIN_TRY_ASSIGN(source, q.integer(1));
      found.emplace_back(std::move(lemma), source);
    }
  }
  std::vector<std::tuple<std::int64_t, std::int64_t, std::string>> ranked;  // source, -freq, lemma
  ranked.reserve(found.size());
  for (auto& [lemma, source] : found) {
    ELVARIN_TRY_ASSIGN(freq, lemma_freq(lemma));
    // Frequencies are stored counts; the bound keeps the negation defined for any stored value.
    ranked.emplace_back(source, -std::max(freq, std::numeric_limits<std::int64_t>::min() + 1), std::move(lemma));
  }
  // The source outweighs the frequency: (0, -50), (0, -10), (1, -900) is already in order,
  // although the last lemma is the most frequent. Full ties are settled by the lemma's bytes,
  // which keeps the result stable between runs.
  std::sort(ranked.begin(), ranked.end());
  std::vector<std::string> out;
  out.reserve(ranked.size());
  for (auto& r : ranked) out.push_back(std::move(std::get<2>(r)));
  return out;
}

// The first candidate spelling with entries wins and later ones are not tried for entries, while
// lemmas are sought for all candidates together. Without include_lemmas the lemmas still serve as
// a fallback when no spelling has an entry.
Result<std::vector<EntryRow>> Session::resolve(std::string_view word, bool include_lemmas) {
  const auto candidates = normalize::lookup_candidates(word);
  std::vector<EntryRow> rows;
  for (const auto& candidate : candidates) {
    ELVARIN_TRY_ASSIGN(found, entries_for_words(std::span(&candidate, 1)));
    if (found.empty()) continue;
    rows = std::move(found);
    break;
  }
  if (!include_lemmas && !rows.empty()) return rows;
  std::set<std::string, std::less<>> seen;
  // Seeding the set with the words already found keeps a lemma identical to one of them from
  // loading the same entries again.
  for (const auto& r : rows) seen.insert(r.word);
  ELVARIN_TRY_ASSIGN(lemmas, lemmas_of(candidates));
  std::vector<std::string> kept;
  for (auto& lemma : lemmas)
    if (seen.insert(lemma).second) kept.push_back(std::move(lemma));
  ELVARIN_TRY_ASSIGN(more, entries_for_words(kept));
  rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  return rows;
}

Result<std::vector<std::pair<std::uint32_t, Example>>> Session::load_examples(std::int64_t chunk_id,
                                                                              std::int64_t entry_id) {
  std::vector<std::pair<std::uint32_t, Example>> out;
  std::optional<std::string> text;
  {
    ELVARIN_TRY_ASSIGN(q, take(kChunkQuery));
    ELVARIN_TRY(q.bind(1, chunk_id));
    ELVARIN_TRY_ASSIGN(row, q.step());
    // A chunk id without a row gives no examples and no error, so the entry keeps its senses.
    if (!row) return out;
    ELVARIN_TRY_ASSIGN(data, q.blob(0));
    text = schema::inflate_raw(data);
  }
  if (!text || !utf8::is_valid(*text)) return out;  // a corrupt chunk costs the examples only
  for (auto& r : schema::decode_examples(*text, entry_id))
    out.emplace_back(r.sense, Example{std::move(r.text), std::move(r.source)});
  return out;
}

Result<Entry> Session::load_entry(EntryRow row) {
  ELVARIN_TRY_ASSIGN(q, take(kSensesQuery));
  std::vector<std::pair<std::uint32_t, Example>> examples;
  if (row.ex_chunk) {
    ELVARIN_TRY_ASSIGN(loaded, load_examples(*row.ex_chunk, row.id));
    examples = std::move(loaded);
  }
  // Examples are moved out, so each may be handed over once only. If two senses carry the same
  // number, the first takes all the matching examples and the flags keep the second from receiving
  // emptied ones. Examples whose number fits no sense are dropped.
  std::vector<bool> taken(examples.size(), false);
  Entry entry;
  ELVARIN_TRY(q.bind(1, row.id));
  while (true) {
    ELVARIN_TRY_ASSIGN(more, q.step());
    if (!more) break;
    ELVARIN_TRY_ASSIGN(sense, read_sense(q));
    for (std::size_t i = 0; i < examples.size(); ++i) {
      if (taken[i] || examples[i].first != sense.number) continue;
      taken[i] = true;
      sense.examples.push_back(std::move(examples[i].second));
    }
    entry.senses.push_back(std::move(sense));
  }
  entry.id = row.id;
  // Built before the next line moves the headword out of the row.
  entry.url = wiktionnaire_url(row.word, link_base());
  entry.word = std::move(row.word);
  entry.pos_title = std::move(row.pos_title);
  entry.raw_pos_title = std::move(row.raw_pos_title);
  entry.gram_tags = split_list(row.gram_tags);
  entry.ipa = std::move(row.ipa);
  entry.variants = split_list(row.variants);
  entry.source = "Wiktionnaire";
  return entry;
}

}  // namespace detail

std::vector<Entry> Dictionary::lookup(std::string_view word) const {
  return detail::with_session<std::vector<Entry>>(*connection_, [&](detail::Session& s) {
    std::vector<Entry> entries;
    auto rows = s.resolve(word, /*include_lemmas=*/true);
    if (!rows) return entries;
    for (auto& row : *rows) {
      auto entry = s.load_entry(std::move(row));
      // One entry that fails to load empties the whole answer, so a caller never takes a partial
      // list for a complete one.
      if (!entry) return std::vector<Entry>();
      entries.push_back(std::move(*entry));
    }
    return entries;
  });
}

}  // namespace elvarin::dictionary
