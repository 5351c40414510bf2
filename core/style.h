// Style notes of one paragraph: sentences that are too long, a word repeated at close
// range, and vague or intensifying words used three times or more. Pure functions: no
// state, no lock, the same input always gives the same notes.
#ifndef ELVARIN_CORE_STYLE_H_
#define ELVARIN_CORE_STYLE_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/morph_lookup.h"
#include "core/types.h"
#include "spell/tokenizer.h"

namespace elvarin::core::style {

// One word of the paragraph (a token of kind Word); its position in the list is its index.
struct StyleWord {
  std::string text;
  std::string key;  // lower-cased lemma of its first morphology, else the word lower-cased
  std::size_t start = 0;
  std::size_t end = 0;
  bool skip = false;  // left out of the repetition check
};

struct StyleNote {
  std::string message;
  std::string explanation;
  std::vector<std::string> suggestions;  // always empty
  std::string_view rule_id;              // "style_phrase_longue", "style_repetition", "style_mot_surutilise"
  std::size_t start = 0;
  std::size_t end = 0;
};

struct Params {
  std::size_t long_sentence_threshold = 40;  // more words than this make a long sentence
  std::size_t repetition_window = 12;        // greatest distance of a close repetition, in words
};

// Sentence spans (start, end) of the paragraph, in order.
std::vector<std::pair<std::size_t, std::size_t>> sentences(std::string_view text);

// The notes sorted by (start, end) with a stable sort: long sentences, then repetitions,
// then over-used words for equal spans.
std::vector<StyleNote> analyze(std::string_view text, std::span<const StyleWord> words, const Params& params);

// The style words of a paragraph: one per token of kind Word, keyed and flagged from the
// morphologies of the all-spellings checker.
std::vector<StyleWord> style_words(std::span<const spell::tokenizer::Token> tokens, const MorphLookup& morphs);

// The style phase of the pipeline: appends one Style suggestion per note, the threshold
// raised to at least 5 words and a window of 12.
void add_style_findings(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens,
                        const MorphLookup& morphs, std::size_t long_sentence_words, std::vector<Diagnostic>& out);

}  // namespace elvarin::core::style

#endif  // ELVARIN_CORE_STYLE_H_
