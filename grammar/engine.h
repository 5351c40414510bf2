// The grammar checker as its callers see it: one paragraph in, its grammar, typography and
// style errors out, and what the rule base tells of its options.
//
// A GrammarChecker is built once per engine and only read afterwards, by several threads at
// once; each check of a paragraph makes its own state. The rule base and the graph walk stay
// behind this face (grammar/rules.h, grammar/parser.h: the grammar's own files and its tests).
#ifndef ELVARIN_GRAMMAR_ENGINE_H_
#define ELVARIN_GRAMMAR_ENGINE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/lexicon.h"
#include "grammar/string_map.h"

namespace elvarin::grammar {

// What the findings of an option are, as the rule base declares it for that option
// (grammar/rules/options.rules).
enum class FindingCategory : std::uint8_t { Grammar, Typography, Style };
enum class FindingSeverity : std::uint8_t { Error, Warning, Suggestion };
struct FindingKind {
  FindingCategory category = FindingCategory::Grammar;
  FindingSeverity severity = FindingSeverity::Error;
  bool operator==(const FindingKind&) const = default;
};

// One grammar finding, in byte offsets of the paragraph given to the check.
struct GrammarError {
  std::string line_id;     // "#357p", or a graph action's line
  std::string rule_id;     // regular-expression rule id, or graph action id
  std::string error_type;  // the gating option, "notype" for none
  std::string message;
  std::vector<std::string> suggestions;
  std::string url;
  std::size_t start = 0;
  std::size_t end = 0;
  FindingKind kind;  // what the rule base declares for error_type (an undeclared one: grammar error)
  bool operator==(const GrammarError&) const = default;
};

// The option named by the notice given for a sentence too long for the sentence pass: one per
// such sentence, on its first word, so that its grammar is never left unchecked in silence.
// The notice is a grammar warning.
inline constexpr std::string_view kUnreadSentenceOption = "phrase_longue";
inline constexpr std::string_view kUnreadSentenceRule = "phrase_trop_longue";
inline bool is_unread_sentence_notice(const GrammarError& e) { return e.error_type == kUnreadSentenceOption; }
// The longest sentence, in characters, that the sentence pass reads.
inline constexpr std::size_t kMaxSentenceChars = 2'999;

// A token of a paragraph as the caller cut it with the lexicon's own tokenizer (without the
// markers), in byte offsets of that paragraph.
struct TextToken {
  std::string_view value;  // NFC form of the span
  std::string_view kind;   // a static type name: "WORD", "PUNC", …
  std::size_t start = 0;
  std::size_t end = 0;
};

// A paragraph as the caller has already cut it: its text (the text given to the check, or the
// same before spans of it were masked or corrected) and every one of its tokens in order.
// Views, valid for the check.
struct CutText {
  std::string_view text;
  std::span<const TextToken> tokens;
};

// One option as the settings list it: the layout category it is placed in, its label (its
// name when the rule base gives none) and description (empty when none). Views into the rule
// base.
struct OptionEntry {
  std::string_view category;
  std::string_view category_label;  // the category's label, or its name when it has none
  std::string_view option;
  std::string_view label;  // the option's label, or its name when it has none
  std::string_view description;
};

class Rules;  // grammar/rules.h: the decoded rule base

class GrammarChecker {
 public:
  // With the compiled-in rule base (a broken one stops the program with its message).
  explicit GrammarChecker(std::shared_ptr<const lexicon::Lexicon> lexicon);
  // With another rule base (grammar/rules.h: tests and tools).
  GrammarChecker(Rules rules, std::shared_ptr<const lexicon::Lexicon> lexicon);
  GrammarChecker(GrammarChecker&&) noexcept;
  GrammarChecker& operator=(GrammarChecker&&) noexcept;
  ~GrammarChecker();

  // Checks one paragraph (one line, without its line end): the paragraph pass, then the
  // sentence pass on each sentence of 3 to kMaxSentenceChars characters of the normalised
  // text, and a notice (kUnreadSentenceOption) for each longer one that reads as running
  // text (text::reads_as_running_text; a table on one line is no sentence). The errors, at
  // most one per start besides the notices, sorted by (start, end), in byte offsets of `text`
  // as given, each with its FindingKind. Options absent from the map are off for
  // regular-expression groups and graph actions; country is "CA" or "FR". Text that is not
  // valid UTF-8 gives no error.
  std::vector<GrammarError> parse(std::string_view text, const Options& options, std::string_view country) const;
  // The same, a sentence that the cut text holds byte for byte at the sentence's place in
  // `text` (the paragraph pass and the normalisation left it as it was) taking its tokens from
  // the cut instead of cutting it again. The errors are those of the call above, whatever the
  // cut.
  std::vector<GrammarError> parse(std::string_view text, const Options& options, std::string_view country,
                                  const CutText& cut) const;
  // The lexicon the checker was built with.
  const lexicon::Lexicon& lexicon() const { return *lexicon_; }
  // The rule base's default of every option it declares.
  const Options& option_defaults() const;
  // What the rule base declares of the findings of an error type (an option, or "notype"
  // for the rules without one); an undeclared one is a grammar error.
  FindingKind finding_kind(std::string_view error_type) const;
  // Every option of the layout, category by category and in layout order.
  std::vector<OptionEntry> option_layout() const;

 private:
  friend class Parser;
  friend const Rules& rules_of(const GrammarChecker& checker);

  std::vector<GrammarError> check(std::string_view text, const Options& options, std::string_view country,
                                  const CutText* cut) const;

  std::unique_ptr<const Rules> rules_;
  std::shared_ptr<const lexicon::Lexicon> lexicon_;
};

// The checker's rule base, for the grammar's own passes, its tests and tools (which include
// grammar/rules.h to read it).
const Rules& rules_of(const GrammarChecker& checker);

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_ENGINE_H_
