// A Lexicon made of a few words, for tests.
#ifndef ELVARIN_GRAMMAR_TESTS_FAKE_LEXICON_H_
#define ELVARIN_GRAMMAR_TESTS_FAKE_LEXICON_H_

#include <map>
#include <string>
#include <vector>

#include "grammar/lexicon.h"

namespace elvarin::grammar::testing {

class FakeLexicon : public lexicon::Lexicon {
 public:
  // word → morphologies
  explicit FakeLexicon(std::map<std::string, lexicon::MorphList, std::less<>> words) : words_(std::move(words)) {}

  lexicon::Morphs get_morph(std::string_view word) const override {
    const auto it = words_.find(word);
    return std::make_shared<const lexicon::MorphList>(it == words_.end() ? lexicon::MorphList{} : it->second);
  }
  std::vector<std::string> get_lemma(std::string_view word) const override {
    std::vector<std::string> lemmas;
    for (const auto& m : *get_morph(word)) lemmas.push_back(m.substr(1, m.find('/') - 1));
    return lemmas;
  }
  bool is_valid(std::string_view word) const override { return words_.contains(word); }
  // Words cut at spaces, framed by the markers.
  std::vector<lexicon::RawToken> tokenize(std::string_view text, bool with_markers) const override {
    std::vector<lexicon::RawToken> out;
    if (with_markers) out.push_back({"<start>", "INFO", 0, 0, 0, info("<start>")});
    std::size_t pos = 0;
    while (pos < text.size()) {
      const std::size_t start = text.find_first_not_of(' ', pos);
      if (start == std::string_view::npos) break;
      const std::size_t end = std::min(text.find(' ', start), text.size());
      out.push_back({std::string(text.substr(start, end - start)), "WORD", out.size() + (with_markers ? 0 : 1), start,
                     end, nullptr});
      pos = end;
    }
    if (with_markers) out.push_back({"<end>", "INFO", out.size(), text.size(), text.size(), info("<end>")});
    return out;
  }

 private:
  static lexicon::Morphs info(std::string value) {
    return std::make_shared<const lexicon::MorphList>(lexicon::MorphList{std::move(value)});
  }
  std::map<std::string, lexicon::MorphList, std::less<>> words_;
};

}  // namespace elvarin::grammar::testing

#endif  // ELVARIN_GRAMMAR_TESTS_FAKE_LEXICON_H_
