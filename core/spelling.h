// Spelling findings of a paragraph: for each word the variant checker rejects, decide
// whether it is regional (no finding), attested by the lexical database (flagged only when
// an accented spelling is likely meant, or when a short proper noun opening a sentence looks
// like a common word), a proper noun inside a sentence, or an unknown word.
#ifndef ELVARIN_CORE_SPELLING_H_
#define ELVARIN_CORE_SPELLING_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/attestation.h"
#include "prose_code/code_span.h"
#include "core/suggester.h"
#include "core/types.h"
#include "quebec/lexicon.h"
#include "spell/spellchecker.h"
#include "spell/tokenizer.h"

namespace elvarin::core {

// What the spelling findings consult; all must outlive the calls.
struct SpellingContext {
  const spell::SpellChecker& checker;  // the checker of the requested variant
  SpellingVariant variant;
  const quebec::QuebecLexicon& regional;
  const Attestation& attestation;
  const Suggester& suggest;  // the variant checker's suggestions
};

// The accented spelling the word most likely lacks: the first of its five suggestions whose
// accent- and case-free key equals the word's and that differs from it beyond case.
std::optional<std::string> accent_variant(std::string_view word, const Suggester& suggest);

// Common words that a capitalised word of at most 4 characters opening a sentence may be a
// typing error for: one letter longer, inside the word, one edit away; lemmas first; at most 4.
std::vector<std::string> sentence_start_lookalikes(std::string_view word, const SpellingContext& context);

// Suggestions of a "spell" finding: eight suggestions, the accented form first, then the
// first-rank elided forms leading, the second-rank ones at the end; for a word without a
// capital, one spelling per lower-cased form.
std::vector<std::string> unknown_word_suggestions(std::string_view word, const std::optional<std::string>& accent,
                                                  const SpellingContext& context);

// Whether a word is no matter for spelling: it holds a digit (amd64, libfoo1), or its letters
// are all of another script than Latin.
bool outside_spelling(std::string_view word);

// Appends the findings "spell", "spell_accent", "spell_nom_propre" and
// "spell_nom_propre_debut" of the paragraph's Word tokens, in token order, leaving out words
// outside spelling and words inside code other than unknown words. Word pieces joined by soft
// hyphens (U+00AD, invisible hyphenation points: « dé\u00ADve\u00ADlop\u00ADpe\u00ADment ») are
// checked as the one word they spell, and flagged, if at all, by one finding over them all.
void add_spelling_findings(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens,
                           const SpellingContext& context, std::vector<Diagnostic>& out,
                           std::span<const prose_code::CodeSpan> code = {});

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_SPELLING_H_
