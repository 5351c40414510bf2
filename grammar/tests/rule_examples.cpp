/*
 * Runs a JSON list of rule examples through one grammar checker and collects a text for each that
 * does not behave as written. run_rule_examples parses the file, builds the checker once, then
 * parses each example's text under its own options and country and looks for an error of its rule.
 * A file that does not parse ends the run early, with the error set and no example checked.
 */
#include "grammar/tests/rule_examples.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "common/json.h"
#include "grammar/engine.h"
#include "grammar/rules.h"
#include "grammar/spell_lexicon.h"
#include "spell/spellchecker.h"

namespace elvarin::grammar {
namespace {

std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A rule name that ends in "__" is a prefix: "g1__x__" takes "g1__x__b1_a1_1". Without that ending
// the whole id must be equal, so "ab" does not take "abc".
bool is_rule(const GrammarError& e, std::string_view rule) {
  // Graph action ids carry the rule's name followed by the action's own suffix.
  return e.rule_id == rule || (e.rule_id.starts_with(rule) && rule.ends_with("__"));
}

std::string describe(const std::vector<GrammarError>& errors) {
  std::string out;
  for (const auto& e : errors)
    out += fmt::format("  trouvé : {} [{}, {}) « {} »\n", e.rule_id, e.start, e.end, fmt::join(e.suggestions, "|"));
  return out.empty() ? "  trouvé : aucune erreur\n" : out;
}

}  // namespace

ExampleRun run_rule_examples(const char* examples_path) {
  ExampleRun run;
  auto doc = json::parse(read_file(examples_path));
  if (!doc) {
    run.error = doc.error().message();
    return run;
  }
  const auto speller = spell::SpellChecker::with_dictionaries(
      "fr", spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All));
  const GrammarChecker checker{Rules::load(), spell_lexicon::make(speller)};
  for (const auto& ex : *doc) {
    const std::string rule = ex["rule"].get<std::string>();
    const std::string text = ex["text"].get<std::string>();
    const bool flagged = ex["flagged"].get<bool>();
    // Taken afresh for each example, so an option turned on by one does not reach the next. An
    // example can turn options on, not off.
    Options options = checker.option_defaults();
    for (const auto& o : ex["options"]) options[o.get<std::string>()] = true;
    const auto errors = checker.parse(text, options, ex["country"].get<std::string>());
    ++run.checked;
    const auto found = std::find_if(errors.begin(), errors.end(), [&](const GrammarError& e) {
      if (!is_rule(e, rule)) return false;
      // For a correct example an error of its rule anywhere in the text is a failure; the span is
      // read for flagged ones only.
      if (!flagged) return true;
      return e.start == ex["start"].get<std::size_t>() && e.end == ex["end"].get<std::size_t>();
    });
    const std::string where =
        fmt::format("{}:{} : {} « {} »", ex["file"].get<std::string>(), ex["line"].get<int>(), rule, text);
    if (flagged) {
      if (found == errors.end()) {
        run.failures.push_back(fmt::format("{} : non signalé en [{}, {})\n{}", where, ex["start"].get<std::size_t>(),
                                           ex["end"].get<std::size_t>(), describe(errors)));
      } else if (!ex["suggestion"].is_null()) {
        // "" stands for "no suggestion".
        const std::string want = ex["suggestion"].get<std::string>();
        // Emptiness is tested before suggestions[0], which an empty list does not have.
        if (want.empty() ? !found->suggestions.empty() : found->suggestions.empty() || found->suggestions[0] != want)
          run.failures.push_back(fmt::format("{} : suggestion « {} » attendue\n{}", where, want, describe(errors)));
      }
    } else if (found != errors.end()) {
      run.failures.push_back(fmt::format("{} : signalé à tort\n{}", where, describe(errors)));
    }
  }
  return run;
}

}  // namespace elvarin::grammar
