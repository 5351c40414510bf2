/*
 * Turns what the engine knows about a word into the French text a command prints. The functions
 * query the engine, format into a local string and return it; an unknown word gives a plain
 * sentence, not an error. Definitions and relations come from the dictionary, whose pointer is
 * tested for null first, and two helpers lay them out. Conjugation and analysis ask the engine
 * directly.
 */
#include "cli/word_commands.h"

#include <iterator>
#include <span>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "dictionary/dictionary.h"
#include "dictionary/types.h"
#include "morph/table.h"

namespace elvarin::cli {

namespace {

constexpr std::size_t kExamplesPerSense = 2;

using Out = std::back_insert_iterator<std::string>;

// The iterator is passed by value and its result ignored: copies of a back inserter all append to
// the same string, so successive calls continue where the last stopped.
void append_entry(Out out, const dictionary::Entry& entry) {
  fmt::format_to(out, "{} ({})", entry.word, entry.pos_title);
  if (entry.ipa) fmt::format_to(out, " {}", *entry.ipa);
  fmt::format_to(out, " {}\n", fmt::join(entry.gram_tags, ", "));
  for (const auto& sense : entry.senses) {
    fmt::format_to(out, "  {}. ", sense.number);
    if (!sense.labels.empty()) fmt::format_to(out, "({}) ", fmt::join(sense.labels, ", "));
    fmt::format_to(out, "{}\n", sense.gloss);
    // The count is clamped because first() is undefined beyond the span's size: five examples give
    // two, one gives one, none gives an empty loop.
    const auto examples = std::span(sense.examples).first(std::min(sense.examples.size(), kExamplesPerSense));
    for (const auto& example : examples) fmt::format_to(out, "       « {} »\n", example.text);
  }
  fmt::format_to(out, "  Source : {} — {}\n", entry.source, entry.url);
}

// The separator goes before each word but the first, so that a word's labels stay attached to it,
// as in "a (x), b".
void append_group(Out out, const dictionary::RelatedGroup& group) {
  fmt::format_to(out, "[{}] {} : ", group.pos, group.label ? *group.label : "(sens non précisé)");
  bool first = true;
  for (const auto& w : group.words) {
    fmt::format_to(out, "{}{}", first ? "" : ", ", w.word);
    if (!w.labels.empty()) fmt::format_to(out, " ({})", fmt::join(w.labels, ", "));
    first = false;
  }
  fmt::format_to(out, "  — {}\n", group.source);
}

}  // namespace

std::string definitions_text(const core::Engine& engine, std::string_view word) {
  std::string text;
  const auto* dictionary = engine.dictionary();
  // A null dictionary gives the same empty list as a word without entries, so both end in the same
  // message.
  const auto entries = dictionary ? dictionary->lookup(word) : std::vector<dictionary::Entry>{};
  if (entries.empty())
    fmt::format_to(std::back_inserter(text), "Aucune définition disponible dans les ressources pour « {} ».\n", word);
  for (const auto& entry : entries) append_entry(std::back_inserter(text), entry);
  // These notes come from the engine rather than the dictionary, so they can follow the line
  // saying there is no definition.
  for (const auto& note : engine.regional_info(word))
    fmt::format_to(std::back_inserter(text), "  [régional] {}\n", note);
  return text;
}

std::string relations_text(const core::Engine& engine, std::string_view word, std::string_view kind) {
  const auto* dictionary = engine.dictionary();
  const auto groups = dictionary ? dictionary->relations(word, kind) : std::vector<dictionary::RelatedGroup>{};
  // Only "ant" selects the antonym wording; any other kind is reported as a synonym.
  if (groups.empty())
    return fmt::format("Aucun {} disponible dans les ressources pour « {} ».\n",
                       kind == "ant" ? "antonyme" : "synonyme", word);
  std::string text;
  for (const auto& group : groups) append_group(std::back_inserter(text), group);
  return text;
}

std::string conjugation_text(const core::Engine& engine, std::string_view verb) {
  const auto table = engine.lookup_conjugation(verb);
  if (!table) return fmt::format("Aucune conjugaison disponible pour « {} » (verbe inconnu des ressources).\n", verb);
  // Views into the table, which outlives them here. Empty participles are dropped so that the
  // joined list shows no stray commas.
  std::vector<std::string_view> participles;
  for (const auto& p : table->past_participles)
    if (!p.empty()) participles.push_back(p);
  std::string text = fmt::format("{} — {}\nParticipe présent : {}\nParticipes passés : {}\n", table->infinitive,
                                 table->description, table->present_participle, fmt::join(participles, ", "));
  for (const auto& mood : table->moods) {
    fmt::format_to(std::back_inserter(text), "\n== {} ==\n", mood.name);
    for (const auto& tense : mood.tenses)
      fmt::format_to(std::back_inserter(text), "  {} : {}\n", tense.label, fmt::join(tense.forms, " · "));
  }
  return text;
}

std::string analysis_text(const core::Engine& engine, std::string_view word) {
  const auto analyses = engine.analyze_word(word);
  if (analyses.empty()) return fmt::format("« {} » : mot inconnu des ressources.\n", word);
  std::string text;
  for (const auto& a : analyses)
    fmt::format_to(std::back_inserter(text), "{} → {} : {}\n", a.form, a.lemma, a.description);
  return text;
}

std::string provenance_text(const core::Engine& engine) {
  std::string text;
  for (const auto& p : engine.provenance()) {
    fmt::format_to(std::back_inserter(text), "- {} : {} {} ({}), licence {}, {}", p.component, p.source, p.version,
                   p.date, p.license, p.url);
    if (!p.sha256.empty()) fmt::format_to(std::back_inserter(text), ", sha256 {}", p.sha256);
    text += '\n';
  }
  // The label needs a dictionary that is present and reports no failure; the engine's status
  // follows in either case.
  fmt::format_to(
      std::back_inserter(text), "{} : {}\n",
      engine.dictionary() && !engine.dictionary()->failure() ? "Base lexicale" : "Base lexicale indisponible",
      engine.dictionary_status());
  return text;
}

}  // namespace elvarin::cli
