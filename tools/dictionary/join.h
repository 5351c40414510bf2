// Joining list items, as the list columns of the database store them.
#ifndef ELVARIN_TOOLS_DICTIONARY_JOIN_H_
#define ELVARIN_TOOLS_DICTIONARY_JOIN_H_

#include <string>
#include <string_view>
#include <vector>

namespace elvarin::tools::dictionary {

inline std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += separator;
    out += item;
  }
  return out;
}

}  // namespace elvarin::tools::dictionary

#endif  // ELVARIN_TOOLS_DICTIONARY_JOIN_H_
