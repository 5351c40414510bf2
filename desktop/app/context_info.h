// What the editor's context menu was opened on, kept from one opening to the next: its
// entries act on these keys and ranges, so an entry chosen after the text changed is
// refused by the checks of the replacement (the text there must still be the same).
#ifndef ELVARIN_DESKTOP_APP_CONTEXT_INFO_H_
#define ELVARIN_DESKTOP_APP_CONTEXT_INFO_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::desktop::app {

struct ContextInfo {
  std::optional<std::uint64_t> finding_key;  // the finding under the point
  std::vector<std::string> suggestions;      // all of its suggestions, in order
  std::vector<std::string> synonyms;         // of the word: at most 15, no duplicates
  std::optional<std::string> word;           // the word under the point
  std::size_t word_start = 0;                // its byte range (with a word only)
  std::size_t word_end = 0;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_CONTEXT_INFO_H_
