// Records returned by the lexical database's queries. Plain values owned by the caller.
#ifndef ELVARIN_DICTIONARY_TYPES_H_
#define ELVARIN_DICTIONARY_TYPES_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::dictionary {

struct Example {
  std::string text;                   // may be empty
  std::optional<std::string> source;  // reference or translation

  friend bool operator==(const Example&, const Example&) = default;
};

struct Sense {
  std::uint32_t number = 0;
  std::string gloss;
  std::vector<std::string> labels;
  std::vector<std::string> topics;
  std::vector<Example> examples;  // in chunk order

  friend bool operator==(const Sense&, const Sense&) = default;
};

struct Entry {
  std::int64_t id = 0;
  std::string word;
  std::string pos_title;      // readable ("nom commun")
  std::string raw_pos_title;  // as stored ("Nom commun 2")
  std::vector<std::string> gram_tags;
  std::optional<std::string> ipa;
  std::vector<std::string> variants;
  std::vector<Sense> senses;  // ascending number
  std::string source;         // "Wiktionnaire"
  std::string url;            // link of the headword's page

  friend bool operator==(const Entry&, const Entry&) = default;
};

struct RelatedWord {
  std::string word;
  std::vector<std::string> labels;  // always empty for thesaurus words

  friend bool operator==(const RelatedWord&, const RelatedWord&) = default;
};

struct RelatedGroup {
  std::string pos;                   // readable title of the entry, or thesaurus.pos
  std::optional<std::string> label;  // sense label of the relations, absent for the thesaurus
  std::vector<RelatedWord> words;    // row order, not de-duplicated
  std::string source;                // "Wiktionnaire" or "Thésaurus"

  friend bool operator==(const RelatedGroup&, const RelatedGroup&) = default;
};

struct FormAnalysis {
  std::string form;
  std::string lemma;
  std::string description;

  friend bool operator==(const FormAnalysis&, const FormAnalysis&) = default;
};

struct Provenance {
  std::string component;
  std::string source;
  std::string version;
  std::string date;
  std::string license;
  std::string url;
  std::string sha256;

  friend bool operator==(const Provenance&, const Provenance&) = default;
};

}  // namespace elvarin::dictionary

#endif  // ELVARIN_DICTIONARY_TYPES_H_
