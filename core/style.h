// Style notes of one paragraph: sentences that are too long, a word repeated at close
// range, and vague or intensifying words used three times or more. The same input always
// gives the same notes. A paragraph too long to be checked at once is noted a part at a time
// (ParagraphCounts, then ParagraphNotes): the notes of its parts are those of the whole.
// Functions are pure; the classes are one paragraph's state, for one thread.
#ifndef ELVARIN_CORE_STYLE_H_
#define ELVARIN_CORE_STYLE_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/utf8.h"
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

// The notes sorted by (start, end) with a stable sort: long sentences (as common/sentences.h
// cuts them at final signs), then repetitions, then over-used words for equal spans.
std::vector<StyleNote> analyze(std::string_view text, std::span<const StyleWord> words, const Params& params);

// What the notes of a paragraph need to know of all of it before they note a part: how often
// each over-used word comes, and which sentences are long. Given the paragraph's words in
// order, a part at a time (their text and offsets are read; keys and flags are not).
class ParagraphCounts {
 public:
  // `paragraph` must outlive this object and the ParagraphNotes made of it.
  ParagraphCounts(std::string_view paragraph, const Params& params);
  void add(std::span<const StyleWord> words);

 private:
  friend class ParagraphNotes;
  struct LongSentence {
    std::size_t start = 0;  // the note's span
    std::size_t end = 0;
    std::size_t words = 0;
  };
  void close_sentence();

  std::string_view paragraph_;
  Params params_;
  std::vector<std::size_t> overused_;  // occurrences of each over-used word
  std::vector<LongSentence> long_;     // in order
  // The sentence being counted: its span, its words so far, its first word's start and its
  // sixth word's end.
  std::size_t sentence_start_ = 0, sentence_end_ = 0;
  std::size_t words_ = 0, inside_ = 0, first_start_ = 0, sixth_end_ = 0;
};

// The notes of a paragraph a part at a time, in order, with the counts of all of it.
class ParagraphNotes {
 public:
  // `counts` has been given every word of the paragraph.
  explicit ParagraphNotes(ParagraphCounts counts);
  // The notes that start in [start, end), sorted as analyze() sorts them, given `words`: the
  // words that start there, in order. Parts come in order and do not overlap.
  std::vector<StyleNote> part(std::size_t start, std::size_t end, std::span<const StyleWord> words);

 private:
  // A word the repetition check keeps in reach: one of the last in the window.
  struct Recent {
    std::string key;
    std::string text;
    std::size_t index = 0;  // among all the words
    bool noted = false;
  };

  ParagraphCounts counts_;
  std::size_t next_long_ = 0;   // first long sentence not yet noted
  std::size_t index_ = 0;       // words seen
  std::vector<Recent> recent_;  // in order, none older than the window
  std::vector<std::size_t> overused_seen_;
};

// The style word of a token of kind Word, but its key and skip flag (left empty and false).
StyleWord counted_word(const spell::tokenizer::Token& token);

// The style words of a paragraph: one per token of kind Word, keyed and flagged from the
// morphologies of the all-spellings checker.
std::vector<StyleWord> style_words(std::span<const spell::tokenizer::Token> tokens, const MorphLookup& morphs);

// The parameters of the pipeline: the threshold raised to at least 5 words, a window of 12.
Params pipeline_params(std::size_t long_sentence_words);

// The Style suggestion of a note, on `paragraph` (an index of the paragraph's text).
Diagnostic style_diagnostic(const utf8::CharIndex& paragraph, StyleNote note);

// The style phase of the pipeline: appends one Style suggestion per note, with
// pipeline_params.
void add_style_findings(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens,
                        const MorphLookup& morphs, std::size_t long_sentence_words, std::vector<Diagnostic>& out);

}  // namespace elvarin::core::style

#endif  // ELVARIN_CORE_STYLE_H_
