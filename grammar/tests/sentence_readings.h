// The readings the tokens of one sentence keep after the sentence pass has run up to and
// including the graph `prégraphe_gv1` (the verb graphs left out): what the preparing and
// disambiguating graphs leave to the agreement and verb passes. Used by the gold set of
// readings and by the ambiguity measure.
#ifndef ELVARIN_GRAMMAR_TESTS_SENTENCE_READINGS_H_
#define ELVARIN_GRAMMAR_TESTS_SENTENCE_READINGS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/engine.h"

namespace elvarin::grammar {

struct TokenReadings {
  std::string value;
  std::string kind;
  std::vector<std::string> morphs;       // the token's readings
  std::vector<std::string> unit_morphs;  // of the multi-word unit it begins or ends, if any
  std::vector<std::string> tags;
  std::size_t start = 0;  // byte offsets in the sentence as given
  std::size_t end = 0;
};

// Takes the verb graphs out of the graph groups of the sentence pass (the groups left live as
// long as the program).
void drop_verb_graphs(Rules& rules);

// A checker of the compiled-in rules without the verb graphs, over the lexicon of the
// all-spellings word graph: what sentence_readings is meant for. Loads the rule base and
// the word graph (fatal on corrupt data, like the engine).
GrammarChecker preparing_checker();

// The tokens of `sentence` ("<start>" and "<end>" left out) after the sentence pass of
// the checker's rules (see drop_verb_graphs). passes: false gives the lexicon's readings,
// before any rule.
std::vector<TokenReadings> sentence_readings(const GrammarChecker& checker, std::string_view sentence, bool passes);

// The parts of speech of a reading: the first tag after the lemma, ":G" (grammatical
// word) skipped: "N", "A", "V", "D", "O", "R", "C", "W", "X", "M", "J", "L"…
std::string part_of_speech(std::string_view morph);

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_TESTS_SENTENCE_READINGS_H_
