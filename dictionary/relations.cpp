// Synonyms, antonyms and thesaurus groups.
#include <algorithm>

#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "dictionary/session.h"

namespace elvarin::dictionary {
namespace {

using detail::Result;
using detail::Session;

// The id order decides both the order of the groups and the order of the words within each.
constexpr std::string_view kRelationsQuery =
    "SELECT sense_label, word, labels FROM relations WHERE entry_id = ?1 AND kind = ?2 ORDER BY id";
constexpr std::string_view kThesaurusQuery = "SELECT pos, synonyms FROM thesaurus WHERE word = ?1 ORDER BY id";
constexpr std::string_view kSynonyms = "syn";

// The relation groups of one entry, in order of first appearance of their sense labels.
Result<std::vector<RelatedGroup>> entry_groups(sql::Query& q, const detail::EntryRow& row, std::string_view kind) {
  std::vector<RelatedGroup> groups;
  q.rewind();
  ELVARIN_TRY(q.bind_all(row.id, kind));
  while (true) {
    ELVARIN_TRY_ASSIGN(more, q.step());
    if (!more) break;
    ELVARIN_TRY_ASSIGN(label, q.optional_text(0));
    ELVARIN_TRY_ASSIGN(word, q.text(1));
    ELVARIN_TRY_ASSIGN(labels, q.text(2));
    RelatedWord related{std::move(word), split_list(labels)};
    // All groups are searched, not just the last one, so rows labelled A, B, A give group A with
    // two words and then B with one. Rows without a label compare equal and share one group.
    auto group = std::find_if(groups.begin(), groups.end(), [&](const RelatedGroup& g) { return g.label == label; });
    if (group != groups.end()) {
      group->words.push_back(std::move(related));
    } else {
      groups.push_back(RelatedGroup{row.pos_title, std::move(label), {}, "Wiktionnaire"});
      groups.back().words.push_back(std::move(related));
    }
  }
  return groups;
}

// The thesaurus groups stored for one spelling, appended to `out`; whether there were any.
Result<bool> append_thesaurus(sql::Query& q, std::string_view spelling, std::vector<RelatedGroup>& out) {
  q.rewind();
  ELVARIN_TRY(q.bind(1, spelling));
  bool any = false;
  while (true) {
    ELVARIN_TRY_ASSIGN(more, q.step());
    // What counts is whether a row was stored, not whether its synonym list held any words.
    if (!more) return any;
    ELVARIN_TRY_ASSIGN(pos, q.text(0));
    ELVARIN_TRY_ASSIGN(synonyms, q.text(1));
    RelatedGroup group{std::move(pos), std::nullopt, {}, "Thésaurus"};
    for (auto& w : split_list(synonyms)) group.words.push_back(RelatedWord{std::move(w), {}});
    out.push_back(std::move(group));
    any = true;
  }
}

// Gives the groups of each resolved entry in turn, then the thesaurus groups. Groups are merged
// within one entry only, so the same sense label in two entries gives two groups.
Result<std::vector<RelatedGroup>> all_relations(Session& s, std::string_view word, std::string_view kind) {
  // Entries are resolved without following lemmas; only the thesaurus part below falls back to
  // them.
  ELVARIN_TRY_ASSIGN(rows, s.resolve(word, /*include_lemmas=*/false));
  std::vector<RelatedGroup> out;
  ELVARIN_TRY_ASSIGN(q, s.take(kRelationsQuery));
  for (const auto& row : rows) {
    ELVARIN_TRY_ASSIGN(groups, entry_groups(q, row, kind));
    out.insert(out.end(), std::make_move_iterator(groups.begin()), std::make_move_iterator(groups.end()));
  }
  // The thesaurus table holds synonyms only, so other kinds get nothing from it.
  if (kind == kSynonyms) {
    ELVARIN_TRY_ASSIGN(groups, s.thesaurus_groups(word));
    out.insert(out.end(), std::make_move_iterator(groups.begin()), std::make_move_iterator(groups.end()));
  }
  return out;
}

}  // namespace

namespace detail {

// Spellings and lemmas are treated differently: the first spelling with rows ends the search,
// while lemmas are consulted only when no spelling has any, and then all of them add their groups.
Result<std::vector<RelatedGroup>> Session::thesaurus_groups(std::string_view word) {
  ELVARIN_TRY_ASSIGN(q, take(kThesaurusQuery));
  const auto candidates = normalize::lookup_candidates(word);
  std::vector<RelatedGroup> out;
  for (const auto& spelling : candidates) {
    ELVARIN_TRY_ASSIGN(found, append_thesaurus(q, spelling, out));
    if (found) return out;
  }
  // Starts with the candidates, which have just been found to have no rows, so a lemma equal to
  // one of them is not queried again. Adding each lemma as it is used also keeps a repeated lemma
  // from adding its groups twice.
  std::vector<std::string> tried = candidates;
  ELVARIN_TRY_ASSIGN(lemmas, lemmas_of(candidates));
  for (const auto& lemma : lemmas) {
    if (std::find(tried.begin(), tried.end(), lemma) != tried.end()) continue;
    tried.push_back(lemma);
    ELVARIN_TRY(append_thesaurus(q, lemma, out));
  }
  return out;
}

}  // namespace detail

std::vector<RelatedGroup> Dictionary::relations(std::string_view word, std::string_view kind) const {
  return detail::with_session<std::vector<RelatedGroup>>(
      *connection_, [&](Session& s) { return detail::value_or(all_relations(s, word, kind)); });
}

}  // namespace elvarin::dictionary
