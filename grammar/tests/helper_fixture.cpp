/*
 * Answers dictionary and morphology questions from small containers filled by each test, and
 * builds a parser whose tokens come from a plain cut at spaces. The lexicon and the tables do not
 * know each other; the fixture joins only a lexicon to its parser. A sentence must be parsed
 * before its tokens are read or given morphologies, and each new parse replaces the parser with
 * its tokens and empties the lexicon's record of requests.
 */
#include "grammar/tests/helper_fixture.h"

#include <algorithm>

namespace elvarin::grammar::testing {

// The word is recorded before the lookup, so unknown words show up in the record too. They get an
// empty list, not a null pointer.
lexicon::Morphs WordLexicon::get_morph(std::string_view word) const {
  asked.emplace_back(word);
  const auto it = words_.find(word);
  return std::make_shared<const lexicon::MorphList>(it == words_.end() ? lexicon::MorphList{} : it->second);
}

// Unlike the other two lookups, this one leaves no trace in `asked`.
std::vector<std::string> WordLexicon::get_lemma(std::string_view word) const {
  std::vector<std::string> lemmas;
  const auto it = words_.find(word);
  if (it == words_.end()) return lemmas;
  for (const std::string& m : it->second) {
    // The lemma lies between the leading ">" and the first "/": in ">chat/:N" the slash is at 5,
    // so 4 characters are taken from position 1.
    std::string lemma = m.substr(1, m.find('/') - 1);
    if (std::ranges::find(lemmas, lemma) == lemmas.end()) lemmas.push_back(std::move(lemma));
  }
  return lemmas;
}

bool WordLexicon::is_valid(std::string_view word) const {
  asked.emplace_back(word);
  return words_.contains(word) || valid_.contains(word);
}

// A verb's position in this list becomes its number in the tag row. Lookups by infinitive stop at
// the first entry, so adding the same infinitive again does not replace it.
FakeTables& FakeTables::verb(std::string infinitive, std::vector<Form> forms, std::vector<std::string> names) {
  verbs_.push_back({std::move(infinitive), std::move(forms), std::move(names)});
  return *this;
}

FakeTables& FakeTables::feminine(std::string masculine, std::vector<std::string> singular,
                                 std::vector<std::string> plural) {
  feminine_[std::move(masculine)] = {std::move(singular), std::move(plural)};
  return *this;
}

FakeTables& FakeTables::plurals(std::string word, std::vector<std::string> forms) {
  plurals_[std::move(word)] = std::move(forms);
  return *this;
}

FakeTables& FakeTables::homophones(std::vector<std::string> set) {
  sets_.push_back(std::move(set));
  return *this;
}

FakeTables& FakeTables::homophone_morphs(std::string word, std::vector<std::string> morphs) {
  simil_morphs_[std::move(word)] = std::move(morphs);
  return *this;
}

std::optional<functions::TagRow> FakeTables::get_tags(std::string_view infinitive) const {
  for (std::size_t i = 0; i < verbs_.size(); ++i) {
    if (verbs_[i].infinitive == infinitive) {
      functions::TagRow row{};
      row[0] = static_cast<std::uint16_t>(i);
      return row;
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> FakeTables::pattern_code(const functions::TagRow& tags, std::string_view tense,
                                                         std::string_view person) const {
  static constexpr std::string_view kTenses[] = {":P", ":Q", ":Ip", ":Iq", ":Is", ":If", ":K", ":Sp", ":Sq", ":E"};
  // A tense outside the list has no code even if a test gave the verb such a form.
  if (std::ranges::find(kTenses, tense) == std::end(kTenses) || tags[0] >= verbs_.size()) return std::nullopt;
  for (const Form& f : verbs_[tags[0]].forms)
    if (f.tense == tense && f.person == person) return std::string_view(f.code);
  return std::nullopt;
}

std::vector<std::string> FakeTables::get_names_from(std::string_view infinitive) const {
  for (const Verb& v : verbs_)
    if (v.infinitive == infinitive) return v.names;
  return {};
}

std::vector<std::string> FakeTables::get_fem_form(std::string_view lemma, bool plural) const {
  const auto it = feminine_.find(lemma);
  if (it == feminine_.end()) return {};
  return plural ? it->second.second : it->second.first;
}

std::vector<std::string> FakeTables::get_misc_plural(std::string_view word) const {
  const auto it = plurals_.find(word);
  return it == plurals_.end() ? std::vector<std::string>{} : it->second;
}

// The span covers the first set holding the word, and the word itself is part of it.
std::span<const std::string> FakeTables::get_simil(std::string_view word) const {
  for (const auto& set : sets_)
    if (std::ranges::find(set, word) != set.end()) return set;
  return {};
}

std::span<const std::string> FakeTables::get_simil_morph(std::string_view word) const {
  const auto it = simil_morphs_.find(word);
  if (it == simil_morphs_.end()) return {};
  return it->second;
}

std::vector<std::string> FakeTables::select_simil_pat(std::string_view word, const Pat* pattern) const {
  const auto simil = get_simil(word);
  if (pattern == nullptr || pattern->source().empty()) return {simil.begin(), simil.end()};
  std::vector<std::string> out;
  // A homophone is added once per matching morphology, so two matches list it twice.
  for (const std::string& h : simil)
    for (const std::string& m : get_simil_morph(h))
      if (pattern->search(m)) out.push_back(h);
  return out;
}

ParserFixture::ParserFixture(WordLexicon::Words words, std::set<std::string, std::less<>> valid)
    : ParserFixture(std::make_shared<const WordLexicon>(std::move(words), std::move(valid))) {}

// With another kind of lexicon the cast gives null: parsing still works, but lexicon() must not be
// called.
ParserFixture::ParserFixture(std::shared_ptr<const lexicon::Lexicon> lexicon)
    : lexicon_(std::move(lexicon)),
      words_(dynamic_cast<const WordLexicon*>(lexicon_.get())),
      checker_{Rules{}, lexicon_} {}

const Parser& ParserFixture::parse(std::string_view sentence) {
  parser_ = std::make_unique<Parser>(checker_, sentence, options_, "CA");
  std::vector<std::pair<std::string, std::size_t>> words;  // (text, start)
  for (std::size_t pos = 0; pos < sentence.size();) {
    const std::size_t start = sentence.find_first_not_of(' ', pos);
    if (start == std::string_view::npos) break;
    // The last word has no space after it; min turns npos into the sentence's length. "le chat"
    // gives ("le", 0) and ("chat", 3), counted in bytes.
    const std::size_t end = std::min(sentence.find(' ', start), sentence.size());
    words.emplace_back(std::string(sentence.substr(start, end - start)), start);
    pos = end;
  }
  const auto add = [this](std::string value, std::string_view kind, std::size_t start, std::size_t end) {
    auto t = std::make_shared<engine::Token>();
    t->index = parser_->tokens.size();
    t->value = engine::make_shared_str(value);
    t->kind = kind;
    t->start = start;
    t->end = end;
    // Markers stay out of the position map, as "<start>" would share offset 0 with a first word
    // there. The map and the list hold the same token object, so a change through one is seen
    // through the other.
    if (kind != "INFO") parser_->token_pos[start] = t;
    parser_->tokens.push_back(std::move(t));
  };
  add("<start>", "INFO", 0, 0);
  for (const auto& [text, start] : words) add(text, "WORD", start, start + text.size());
  add("<end>", "INFO", sentence.size(), sentence.size());
  // Cleared last, so that a test sees only the requests made after parsing.
  if (words_ != nullptr) words_->asked.clear();
  return *parser_;
}

void ParserFixture::set_morph(std::size_t i, lexicon::MorphList morphs) const {
  token(i).morph = std::make_shared<const lexicon::MorphList>(std::move(morphs));
}

}  // namespace elvarin::grammar::testing
