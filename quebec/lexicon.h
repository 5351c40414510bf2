// The regional-usage lexicon: Québec, Canadian and other regional words and expressions,
// register-marked uses and anglicisms, with the context patterns of words that are regional
// only in some uses. The compiled-in one is opened once per process and read in place: its
// key index was laid out when the program was built (KeyImage). Shared by every thread
// without locking: each entry is read from its rows by its first look-up, and the first
// thread to finish reading it publishes it.
#ifndef ELVARIN_QUEBEC_LEXICON_H_
#define ELVARIN_QUEBEC_LEXICON_H_

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/lazy_regex.h"
#include "common/literal_index.h"
#include "quebec/annotation.h"
#include "quebec/key_image.h"
#include "quebec/sense.h"

namespace elvarin::quebec {

// A hand-checked expression for a word whose regional sense shows only in context.
struct ContextPattern {
  std::string word;  // the entry word that the message names
  QcSense sense;     // pos "nom commun", no regions, sense number 0
  // Case-insensitive; group 1 is the flagged segment. Compiled on first use (most
  // paragraphs lack `required`); a motif that does not compile never matches.
  regex::LazyRegex pattern;
  // The body of the motif's trailing negative look-ahead, anchored: a match followed by it is
  // not a hit. One that does not compile excludes nothing.
  std::optional<regex::LazyRegex> not_followed_by;
  // Lower-case text that every match of group 1 holds, empty when none is known: a paragraph
  // whose lower-case form lacks it is not searched.
  std::string required;
};

// An expression of two or more words, filed under its first word.
struct MultiWordExpression {
  std::vector<std::string> words;  // split_words of the entry word
  std::string key;                 // its key
};

class QuebecLexicon {
 public:
  QuebecLexicon(QuebecLexicon&&) noexcept = default;
  QuebecLexicon& operator=(QuebecLexicon&&) noexcept;
  ~QuebecLexicon();

  // The process-wide lexicon, built from the compiled-in data on first use; never freed.
  static const QuebecLexicon& embedded();

  // Reads the lexicon table (tab-separated, named columns) and the context patterns. Never
  // fails: rows and lines that break the format are skipped.
  static QuebecLexicon parse(std::string_view lexicon_text, std::string_view context_text);

  // The entry stored under norm_key(word), or nullptr.
  const QcEntry* lookup(std::string_view word) const;

  // The regional findings of one paragraph, sorted by (start, end): context patterns first,
  // then expressions (longest first), then single words; a later kind never overlaps a span
  // that an earlier kind covered. `tokens` are the paragraph's word tokens in text order;
  // `code` are the spans the engine found to be code (options, paths, identifiers…), sorted
  // and never overlapping: nothing that overlaps one is annotated, an English word in a
  // command being no anglicism.
  std::vector<Annotation> annotate(std::string_view paragraph, std::span<const WordToken> tokens, bool international,
                                   std::span<const ByteSpan> code = {}) const;

  const std::vector<ContextPattern>& patterns() const { return patterns_; }
  // The keys of the table, in byte order, and their entries.
  const KeyImage& keys() const { return keys_; }
  // The entry of key k, read from its rows by the first call.
  const QcEntry& entry(std::uint32_t k) const;
  // The expressions filed under `first_word`, most words first; equal lengths keep table order.
  std::vector<MultiWordExpression> expressions(std::string_view first_word) const;

 private:
  QuebecLexicon(std::unique_ptr<const std::string> table, std::unique_ptr<const std::string> image, KeyImage keys,
                std::vector<ContextPattern> patterns);

  std::unique_ptr<const std::string> table_;  // the table and its image given to parse(); none when compiled in
  std::unique_ptr<const std::string> image_;
  KeyImage keys_;
  std::vector<ContextPattern> patterns_;
  LiteralIndex required_;                                   // the patterns' `required`, by pattern
  std::unique_ptr<std::atomic<const QcEntry*>[]> entries_;  // one per key, null until read; owned
};

}  // namespace elvarin::quebec

#endif  // ELVARIN_QUEBEC_LEXICON_H_
