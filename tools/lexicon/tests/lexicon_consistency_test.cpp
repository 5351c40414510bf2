// The conjugation table and the word graph come from the same lexicon: every form the table
// conjugates must be in the graph, analysed as a verb with the same type code, tense and
// person. (A 1990 infinitive such as "assoir" shares its forms with "asseoir", their lemma.)
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "morph/conj.h"
#include "spell/spellchecker.h"

namespace elvarin {
namespace {

bool has_analysis(const std::vector<std::string>& morphs, std::string_view verb_tag, std::string_view tense,
                  std::string_view person) {
  for (const auto& m : morphs) {
    const std::size_t slash = m.find('/');
    if (slash == std::string::npos) continue;
    const std::string_view tags = std::string_view(m).substr(slash);
    if (!tags.starts_with(verb_tag)) continue;
    if (tags.find(tense) == std::string_view::npos) continue;
    if (tense == ":Q" || tense == ":Y" || tags.find(person) != std::string_view::npos) return true;
  }
  return false;
}

TEST(LexiconConsistency, EveryConjugatedFormIsInTheGraphWithItsVerbTag) {
  const auto graph = spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All);
  const auto& conj = morph::conj::data();
  std::size_t forms = 0;
  std::vector<std::string> missing;
  for (std::size_t v = 0; v < conj.verb_count(); ++v) {
    const std::string_view infinitive = conj.infinitive(v);
    const auto entry = conj.entry(v);
    const std::string verb_tag = fmt::format("/:V{}", conj.vtyp(entry.vtyp));
    const auto row = conj.tag_row(entry.tags);
    for (std::size_t t = 0; t < morph::conj::kTenseColumns; ++t) {
      if (row[t] >= conj.object_count(t)) continue;
      for (const auto& [person, code] : conj.object(t, row[t])) {
        const std::string form = morph::conj::modify_string_with_suffix_code(infinitive, code);
        if (form.empty()) continue;
        ++forms;
        const std::string_view tense = morph::conj::kTenseKeys[t];
        if (!has_analysis(graph->get_morph(form), verb_tag, tense, person))
          missing.push_back(fmt::format("{} {}{} → {}", infinitive, tense, person, form));
      }
    }
  }
  EXPECT_GT(forms, 100'000u);
  std::sort(missing.begin(), missing.end());
  const std::size_t total = missing.size();
  if (std::getenv("ELVARIN_ALL_MISSING") == nullptr && missing.size() > 20) missing.resize(20);
  EXPECT_TRUE(missing.empty()) << total << " formes absentes sur " << forms << " :\n"
                               << fmt::format("{}", fmt::join(missing, "\n"));
}

}  // namespace
}  // namespace elvarin
