// Reading the lexicon source: one entry per line, "form<TAB>lemma<TAB>tags<TAB>code".
#ifndef ELVARIN_TOOLS_DAWG_LEXICON_SOURCE_H_
#define ELVARIN_TOOLS_DAWG_LEXICON_SOURCE_H_

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::tools::dawg {

struct LexiconEntry {
  std::string form;
  std::string lemma;
  std::string stem_code;  // suffix code turning the form into the lemma
  std::string tag_text;   // tags + "/" + code, e.g. ":N:f:s/*"
  char code;              // sub-dictionary code: * C M R A X
  std::size_t line;       // from 1
};

// The entries in file order. Comment lines ("#…") are skipped. A line that cannot be
// encoded is refused: "{file_name}:{line}: {reason}" (French).
std::expected<std::vector<LexiconEntry>, std::string> read_lexicon(std::string_view text, std::string_view file_name);

// The suffix code of (form, lemma): a character whose code point minus 48 is the number of
// characters to cut from the end of the form, then the text to append ("0", "4être",
// "2er"). Empty when no such character exists (a cut into the surrogate range).
std::string suffix_code(std::string_view form, std::string_view lemma);

}  // namespace elvarin::tools::dawg

#endif  // ELVARIN_TOOLS_DAWG_LEXICON_SOURCE_H_
