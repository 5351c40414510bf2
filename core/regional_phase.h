// Regional-usage findings: the word list handed to the regional lexicon and the conversion
// of its annotations, whose register class maps to the engine's Register by name.
#ifndef ELVARIN_CORE_REGIONAL_PHASE_H_
#define ELVARIN_CORE_REGIONAL_PHASE_H_

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/utf8.h"
#include "prose_code/code_span.h"
#include "core/types.h"
#include "quebec/annotation.h"
#include "quebec/lexicon.h"
#include "spell/spellchecker.h"
#include "spell/tokenizer.h"

namespace elvarin::core {

// One WordToken per token whose kind is a word kind (words, acronyms, elided words,
// ordinals), in order; lemmas from the all-spellings checker for its valid tokens.
std::vector<quebec::WordToken> regional_words(std::span<const spell::tokenizer::Token> tokens,
                                              const spell::SpellChecker& all_spellings);

// The engine's register of the same name.
Register register_of(quebec::QcRegister r);

// One "qc_lexique" finding: severity code 0 a Warning, 1 a Suggestion; an empty link absent.
Diagnostic regional_diagnostic(const utf8::CharIndex& paragraph, const quebec::Annotation& annotation);

// Appends the annotations of the paragraph in the profile's reading, none inside `code`
// (an unknown word is no code here: a regional word the dictionary lacks is still annotated),
// and none whose context holds a grammar finding of `out` outside the annotated word: the
// reading rests on a word written wrong (« n'importe qu'elle texte » is no verb « texter »).
void add_regional_findings(std::string_view paragraph, std::span<const quebec::WordToken> words,
                           const quebec::QuebecLexicon& lexicon, Profile profile,
                           std::span<const prose_code::CodeSpan> code, std::vector<Diagnostic>& out);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_REGIONAL_PHASE_H_
