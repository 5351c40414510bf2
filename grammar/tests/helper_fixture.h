// Test doubles for the rule helpers: a Lexicon of a few words that records what it is
// asked, morphology tables of a few words, and a parser over a sentence cut at spaces.
#ifndef ELVARIN_GRAMMAR_TESTS_HELPER_FIXTURE_H_
#define ELVARIN_GRAMMAR_TESTS_HELPER_FIXTURE_H_

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grammar/parser.h"
#include "grammar/functions/tables.h"
#include "grammar/lexicon.h"

namespace elvarin::grammar::testing {

// Morphologies by word; a word is valid when it has morphologies or is listed as valid.
// Lemmas come once each, in the order of the morphologies, as the spell checker gives
// them. Every word asked for (morphologies or validity) is appended to `asked`.
class WordLexicon : public lexicon::Lexicon {
 public:
  using Words = std::map<std::string, lexicon::MorphList, std::less<>>;

  explicit WordLexicon(Words words, std::set<std::string, std::less<>> valid = {})
      : words_(std::move(words)), valid_(std::move(valid)) {}

  lexicon::Morphs get_morph(std::string_view word) const override;
  std::vector<std::string> get_lemma(std::string_view word) const override;
  bool is_valid(std::string_view word) const override;
  std::vector<lexicon::RawToken> tokenize(std::string_view, bool) const override { return {}; }

  mutable std::vector<std::string> asked;  // tests run on one thread

 private:
  Words words_;
  std::set<std::string, std::less<>> valid_;
};

// One suffix code of a verb: (tense, person, code).
struct Form {
  std::string tense;
  std::string person;
  std::string code;
};

// Morphology tables built entry by entry. A verb's tag row holds its number in the
// first column, which pattern_code reads back.
class FakeTables : public functions::Tables {
 public:
  FakeTables& verb(std::string infinitive, std::vector<Form> forms, std::vector<std::string> names = {});
  FakeTables& feminine(std::string masculine, std::vector<std::string> singular, std::vector<std::string> plural);
  FakeTables& plurals(std::string word, std::vector<std::string> forms);
  FakeTables& homophones(std::vector<std::string> set);
  FakeTables& homophone_morphs(std::string word, std::vector<std::string> morphs);

  std::optional<functions::TagRow> get_tags(std::string_view infinitive) const override;
  std::optional<std::string_view> pattern_code(const functions::TagRow& tags, std::string_view tense,
                                               std::string_view person) const override;
  std::vector<std::string> get_names_from(std::string_view infinitive) const override;
  bool is_mas_form(std::string_view lemma) const override { return feminine_.contains(lemma); }
  std::vector<std::string> get_fem_form(std::string_view lemma, bool plural) const override;
  bool has_misc_plural(std::string_view word) const override { return plurals_.contains(word); }
  std::vector<std::string> get_misc_plural(std::string_view word) const override;
  std::span<const std::string> get_simil(std::string_view word) const override;
  std::span<const std::string> get_simil_morph(std::string_view word) const override;
  std::vector<std::string> select_simil_pat(std::string_view word, const Pat* pattern) const override;

 private:
  struct Verb {
    std::string infinitive;
    std::vector<Form> forms;
    std::vector<std::string> names;
  };
  std::vector<Verb> verbs_;
  std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>, std::less<>> feminine_;
  std::map<std::string, std::vector<std::string>, std::less<>> plurals_;
  std::vector<std::vector<std::string>> sets_;
  std::map<std::string, std::vector<std::string>, std::less<>> simil_morphs_;
};

// A parser whose sentence is cut at spaces: "<start>", the words, "<end>", each token
// numbered by its position. The lexicon and the options live as long as the fixture.
class ParserFixture {
 public:
  explicit ParserFixture(WordLexicon::Words words, std::set<std::string, std::less<>> valid = {});
  explicit ParserFixture(std::shared_ptr<const lexicon::Lexicon> lexicon);

  // A new parser over the sentence; the previous one is dropped.
  const Parser& parse(std::string_view sentence);
  const Parser& parser() const { return *parser_; }
  Parser& mutable_parser() { return *parser_; }
  // The WordLexicon the fixture was made with.
  const WordLexicon& lexicon() const { return *words_; }
  // The token at that position of the list.
  engine::Token& token(std::size_t i) const { return *parser_->tokens.at(i); }
  // Sets the token's own morphologies.
  void set_morph(std::size_t i, lexicon::MorphList morphs) const;

 private:
  std::shared_ptr<const lexicon::Lexicon> lexicon_;
  const WordLexicon* words_ = nullptr;
  GrammarChecker checker_;
  Options options_;
  std::unique_ptr<Parser> parser_;
};

}  // namespace elvarin::grammar::testing

#endif  // ELVARIN_GRAMMAR_TESTS_HELPER_FIXTURE_H_
