#include "prose_code/value_lists.h"

#include <algorithm>
#include <array>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// The plural words that announce a list of values; the singular « valeur » announces one
// value, which the value words of the code strings already read.
constexpr auto kValuesWords = std::to_array<std::string_view>({"valeurs", "codes", "values"});

// The start of the sentence that ends `text`: after the last full stop, question or
// exclamation mark followed by a space.
std::string_view last_sentence(std::string_view text) {
  for (std::size_t i = text.size(); i-- > 1;)
    if ((text[i - 1] == '.' || text[i - 1] == '?' || text[i - 1] == '!') && text[i] == ' ') return text.substr(i);
  return text;
}

// The last word of ASCII letters that ends `text`.
std::string_view last_word(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0 && ascii::letter(text[start - 1])) --start;
  // Not the tail of a word with a letter outside ASCII (« d'écodes »).
  if (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0x80)) return {};
  return text.substr(start);
}

// The longest code in capitals read as a value.
constexpr std::size_t kMaxCapitalCode = 8;

}  // namespace

bool names_values(std::string_view before) {
  constexpr std::string_view kByDefault = " par défaut";
  before = before.substr(0, before.find_last_not_of(' ') + 1);
  if (before.ends_with(kByDefault)) before.remove_suffix(kByDefault.size());
  return ascii::one_of(kValuesWords, last_word(before));
}

bool capital_code(std::string_view inner) {
  return inner.size() >= 2 && inner.size() <= kMaxCapitalCode &&
         std::all_of(inner.begin(), inner.end(), [](char c) { return ascii::upper(c); });
}

bool announces_values(std::string_view before) {
  const std::string_view sentence = last_sentence(before);
  for (std::size_t pos = 0; pos < sentence.size();) {
    while (pos < sentence.size() && !ascii::letter(sentence[pos])) ++pos;
    std::size_t end = pos;
    while (end < sentence.size() && ascii::letter(sentence[end])) ++end;
    // A word of ASCII letters standing alone, not the tail of « d'écodes ».
    const bool alone = pos == 0 || !(static_cast<unsigned char>(sentence[pos - 1]) & 0x80);
    if (end > pos && alone && ascii::one_of(kValuesWords, sentence.substr(pos, end - pos))) return true;
    pos = end;
  }
  return false;
}

}  // namespace elvarin::prose_code
