// Sentences written in English inside a French paragraph: untranslated passages of a manual,
// program messages, quoted titles long enough to be sentences. The rules of a French checker
// read them as faulty French (« a user » as a participle, "3" as quotes to replace), so the
// engine keeps its grammar, typography and regional findings off them; spelling still runs.
//
// A sentence counts as English when English function words (« the », « of », « is »…) are
// many and French ones few: at least three English ones and no French one, or at least two,
// three times as many as French ones and one word in six; or, in a sentence of four words or
// more without French ones, one English word among words that French mostly lacks (« enable
// control of keyboard »), or words French lacks, one with an English ending (« indicates an
// "inactive" or "deactivating" state »). Words of reference pages (« returns », « values »,
// « string ») count as English in lower case. Words shared by the two languages (« a », « on »,
// « or », « as ») count for neither, nor do acronyms and codes in capitals (« URL », "STD");
// « an » before a word, after no determiner or number, is the English article (« Download an
// URL »), and an English verb between two words tells English among words French also has
// (« 4 modes are possible »), as « the » in lower case before a word does (« "border": the
// border options type »). Letters of format directives (« %m/%d/%y ») are no words, and an
// abbreviation before a number ends no sentence (« Latin Alphabet No. 1 »). A short sentence
// without French words beside an English one is English too (« opens for appending. It creates
// the file… », « or . If… »). The word lists are in common/english_words.h.
//
// Pure functions; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_ENGLISH_SENTENCES_H_
#define ELVARIN_PROSE_CODE_ENGLISH_SENTENCES_H_

#include <cstddef>
#include <span>
#include <vector>

#include "prose_code/code_span.h"
#include "spell/tokenizer.h"

namespace elvarin::prose_code {

struct TextRange {
  std::size_t start;
  std::size_t end;  // excluded
};

// The byte ranges of the English sentences among `tokens` (a paragraph's tokens without
// markers), sorted and never overlapping. Sentences end after « . », « ! », « ? » or « … »
// followed by a space. `known` tells the words French has.
std::vector<TextRange> english_sentences(std::span<const spell::tokenizer::Token> tokens, const KnownWord& known);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_ENGLISH_SENTENCES_H_
