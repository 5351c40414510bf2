// A Lexicon made of a few words, for tests.
#ifndef ELVARIN_GRAMMAR_TESTS_FAKE_LEXICON_H_
#define ELVARIN_GRAMMAR_TESTS_FAKE_LEXICON_H_

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "grammar/lexicon.h"

namespace elvarin::grammar::testing {

// Answers from a fixed map with exact, case-sensitive keys, and cuts text with simple rules. Token
// positions are byte offsets into the text.
class FakeLexicon : public lexicon::Lexicon {
 public:
  // word → morphologies
  explicit FakeLexicon(std::map<std::string, lexicon::MorphList, std::less<>> words) : words_(std::move(words)) {}

  // An unknown word gives an empty list, never null, so get_lemma can dereference it. Each call
  // builds a new list: two equal pointers in a test therefore show that the caller kept the first
  // answer.
  lexicon::Morphs get_morph(std::string_view word) const override {
    const auto it = words_.find(word);
    return std::make_shared<const lexicon::MorphList>(it == words_.end() ? lexicon::MorphList{} : it->second);
  }
  std::vector<std::string> get_lemma(std::string_view word) const override {
    std::vector<std::string> lemmas;
    const lexicon::Morphs morphs = get_morph(word);
    for (const auto& m : *morphs) {
      std::string lemma = m.substr(1, m.find('/') - 1);  // unique, in order, as the spell checker's
      if (std::find(lemmas.begin(), lemmas.end(), lemma) == lemmas.end()) lemmas.push_back(std::move(lemma));
    }
    return lemmas;
  }
  bool is_valid(std::string_view word) const override { return words_.contains(word); }
  // Runs of letters and digits ("l’" and "l'" end one: WORDELD; digits only: NUM), each
  // other character of ".,;:!?()«»\"" a PUNC token of its own; framed by the markers.
  std::vector<lexicon::RawToken> tokenize(std::string_view text, bool with_markers) const override {
    std::vector<lexicon::RawToken> out;
    if (with_markers) out.push_back({"<start>", "INFO", 0, 0, 0, info("<start>")});
    std::size_t start = 0;
    // Closes the run from start to end; an empty run, as between two spaces, adds no token.
    const auto cut = [&](std::size_t end) {
      if (end > start) {
        const std::string value(text.substr(start, end - start));
        std::string_view kind = "WORD";
        if (value.find_first_not_of("0123456789") == std::string::npos) kind = "NUM";
        if (value.ends_with("'") || value.ends_with("\u2019")) kind = "WORDELD";
        // The start marker takes index 0; without it 1 is added, so the first word has index 1
        // either way.
        out.push_back({value, kind, out.size() + (with_markers ? 0 : 1), start, end, nullptr});
      }
      start = end;
    };
    for (std::size_t i = 0; i < text.size();) {
      // The curly apostrophe is three bytes in UTF-8 and must be stepped over whole.
      const std::size_t len = text.substr(i).starts_with("\u2019") ? 3 : 1;
      if (text[i] == ' ') {
        cut(i);
        start = i + 1;
      } else if (std::string_view(".,;:!?()\"").find(text[i]) != std::string_view::npos) {
        cut(i);
        out.push_back({std::string(1, text[i]), "PUNC", out.size() + (with_markers ? 0 : 1), i, i + 1, nullptr});
        start = i + 1;
      } else if (text[i] == '\'' || len == 3) {
        // The apostrophe stays with the run before it: "l'eau" gives "l'" at 0 to 2 and "eau" at 2
        // to 5.
        cut(i + len);
      }
      i += len;
    }
    // The last run has no separator after it to close it.
    cut(text.size());
    if (with_markers) out.push_back({"<end>", "INFO", out.size(), text.size(), text.size(), info("<end>")});
    return out;
  }

 private:
  // A marker's only reading is its own text; words and punctuation carry null instead.
  static lexicon::Morphs info(std::string value) {
    return std::make_shared<const lexicon::MorphList>(lexicon::MorphList{std::move(value)});
  }
  // std::less<> lets find and contains take a string_view without building a string.
  std::map<std::string, lexicon::MorphList, std::less<>> words_;
};

}  // namespace elvarin::grammar::testing

#endif  // ELVARIN_GRAMMAR_TESTS_FAKE_LEXICON_H_
