// One line of a Wiktionnaire extract in JSON Lines, as the database builder keeps it.
#ifndef ELVARIN_TOOLS_DICTIONARY_EXTRACT_H_
#define ELVARIN_TOOLS_DICTIONARY_EXTRACT_H_

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::tools::dictionary {

struct WikiExample {
  std::string text;
  std::string ref;  // empty: no source
};

struct WikiSense {
  std::string gloss;
  std::vector<std::string> labels;
  std::vector<std::string> topics;
  std::vector<WikiExample> examples;
};

struct WikiForm {
  std::string form;
  std::vector<std::string> tags;
};

struct WikiLink {
  std::string word;
  std::vector<std::string> tags;
  std::optional<std::string> sense;
};

struct WikiEntry {
  std::string word;
  std::string pos_title;               // section title, or one made from "pos"
  std::vector<std::string> gram_tags;  // entry tags, in French where known
  std::optional<std::string> ipa;      // first pronunciation
  std::vector<std::string> variants;   // forms tagged as alternative spellings
  std::vector<WikiSense> senses;       // those with a definition, in page order
  std::vector<WikiForm> forms;         // inflected forms
  std::vector<WikiLink> synonyms;
  std::vector<WikiLink> antonyms;
};

// Why a line gives no entry.
enum class Skip { NotJson, NotObject, NoWord, OtherLanguage, Redirect };

// Reads one line. Every text comes out in NFC; the separators of the database's list columns
// ("|") and example records (U+001E, U+001F) are replaced inside texts, so that they never
// split an item. Fields of an unexpected type are ignored.
std::expected<WikiEntry, Skip> parse_line(std::string_view line);

}  // namespace elvarin::tools::dictionary

#endif  // ELVARIN_TOOLS_DICTIONARY_EXTRACT_H_
