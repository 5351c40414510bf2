// The regional-usage lexicon: Québec, Canadian and other regional words and expressions,
// register-marked uses and anglicisms, with the context patterns of words that are regional
// only in some uses. Built once per process from the compiled-in data, then shared by every
// thread without locking: the build reads only the keys of the table, and each entry is
// read from its rows at its first look-up, behind a one-time initialisation of its own.
#ifndef ELVARIN_QUEBEC_LEXICON_H_
#define ELVARIN_QUEBEC_LEXICON_H_

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/lazy_regex.h"
#include "quebec/annotation.h"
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
  std::string key;                 // its key in entries()
};

// The rows of one key of the lexicon table, as read (views into the lexicon's text).
class EntryRows {
 public:
  explicit EntryRows(std::string word) : word_(std::move(word)) {}
  EntryRows(const EntryRows&) = delete;
  EntryRows& operator=(const EntryRows&) = delete;

  // As written in the first row of the key.
  const std::string& word() const { return word_; }
  void add_row(std::string_view row) { rows_.push_back(row); }
  // The entry, read from the rows by the first call; `header` is the table's header line.
  const QcEntry& entry(std::string_view header) const;

 private:
  std::string word_;
  std::vector<std::string_view> rows_;
  mutable std::once_flag read_;
  mutable std::optional<QcEntry> entry_;
};

class QuebecLexicon {
 public:
  using EntryMap = std::unordered_map<std::string, EntryRows>;
  using ExpressionIndex = std::unordered_map<std::string, std::vector<MultiWordExpression>>;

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
  // The rows of every key (an entry itself through lookup or EntryRows::entry).
  const EntryMap& entries() const { return entries_; }
  // The table's header line, which EntryRows::entry reads the columns from.
  std::string_view header() const { return header_; }
  // Expressions by first word, most words first; equal lengths keep table order.
  const ExpressionIndex& multi_word() const { return multi_word_; }

 private:
  QuebecLexicon() = default;
  // The lexicon of texts that outlive it; `utf8_known`: the table is known to be
  // well-formed UTF-8 (the compiled-in one, which its tests check whole).
  static QuebecLexicon parse_viewing(std::string_view lexicon_text, std::string_view context_text,
                                     bool utf8_known = false);

  std::unique_ptr<const std::string> text_;  // the table given to parse(); none for the compiled-in one
  std::string_view header_;
  std::vector<ContextPattern> patterns_;
  EntryMap entries_;
  ExpressionIndex multi_word_;
};

}  // namespace elvarin::quebec

#endif  // ELVARIN_QUEBEC_LEXICON_H_
