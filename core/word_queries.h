// The answers to word questions that need no engine state: analyses read from morphologies
// and the regional notes of a word and its lemmas.
#ifndef ELVARIN_CORE_WORD_QUERIES_H_
#define ELVARIN_CORE_WORD_QUERIES_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/types.h"
#include "quebec/lexicon.h"

namespace elvarin::core {

// One analysis per morphology, in order: the word as given, the morphology's lemma (empty
// when it does not begin with ">"), its readable French description trimmed.
std::vector<dictionary::FormAnalysis> analyses_from_morphologies(std::string_view word,
                                                                 std::span<const std::string> morphologies);

// One note per sense of every regional entry found for the word, then for each lemma (an
// entry once): "word — registers (regions) : gloss", the parenthesis only with regions.
std::vector<std::string> regional_notes(const quebec::QuebecLexicon& lexicon, std::string_view word,
                                        std::span<const std::string> lemmas);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_WORD_QUERIES_H_
