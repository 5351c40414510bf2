// The keys of the regional lexicon table and their rows, as the key image is written from
// them (internal).
#ifndef ELVARIN_QUEBEC_TABLE_KEYS_H_
#define ELVARIN_QUEBEC_TABLE_KEYS_H_

#include <string>
#include <string_view>
#include <vector>

namespace elvarin::quebec::reading {

struct KeyRows {
  std::string key;                     // norm_key of the word
  std::string_view word;               // as written in the key's first row
  std::vector<std::string_view> rows;  // in table order
};

struct TableKeys {
  std::string_view header;    // the header line
  std::vector<KeyRows> keys;  // in the order of their first rows
};

// The keys of the table `text`: rows that are blank, comments, not well-formed UTF-8 or not
// words of running text (letters, prefixes…) are left out. Views into `text`.
TableKeys read_keys(std::string_view text);

}  // namespace elvarin::quebec::reading

#endif  // ELVARIN_QUEBEC_TABLE_KEYS_H_
