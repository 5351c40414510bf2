/*
 * Builds plain answer records from data the caller has already looked up or passes in. Analyses
 * come straight from the morphology strings, one each, while regional notes query the lexicon with
 * the word and its lemmas. Both functions copy the text they return, so the results outlive their
 * inputs.
 */
#include "core/word_queries.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/morph_lookup.h"
#include "common/white_space.h"
#include "spell/lexgraph_fr.h"

namespace elvarin::core {

std::vector<dictionary::FormAnalysis> analyses_from_morphologies(std::string_view word,
                                                                 std::span<const std::string> morphologies) {
  std::vector<dictionary::FormAnalysis> out;
  out.reserve(morphologies.size());
  for (const auto& m : morphologies)
    out.push_back({std::string(word), std::string(lemma_of(m)),
                   std::string(trim_white_space(spell::lexgraph_fr::readable_morph(m)))});
  return out;
}

std::vector<std::string> regional_notes(const quebec::QuebecLexicon& lexicon, std::string_view word,
                                        std::span<const std::string> lemmas) {
  // The word goes first so that its own notes precede those of its lemmas.
  std::vector<std::string> keys{std::string(word)};
  keys.insert(keys.end(), lemmas.begin(), lemmas.end());
  std::vector<std::string> reported, notes;
  for (const auto& key : keys) {
    const quebec::QcEntry* entry = lexicon.lookup(key);
    // Entries are told apart by their own word, not by the key: a lemma equal to the word, or two
    // keys leading to the same entry, must not repeat its notes.
    if (entry == nullptr || std::find(reported.begin(), reported.end(), entry->word) != reported.end()) continue;
    reported.push_back(entry->word);
    for (const auto& sense : entry->senses) {
      std::string note = fmt::format("{} — {}", entry->word, fmt::join(sense.registers, ", "));
      if (!sense.regions.empty()) note += fmt::format(" ({})", fmt::join(sense.regions, ", "));
      note += fmt::format(" : {}", sense.gloss);
      notes.push_back(std::move(note));
    }
  }
  return notes;
}

}  // namespace elvarin::core
