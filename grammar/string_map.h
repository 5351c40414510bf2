// Hash maps keyed by owned texts that are searched with string views, without allocating.
#ifndef ELVARIN_GRAMMAR_STRING_MAP_H_
#define ELVARIN_GRAMMAR_STRING_MAP_H_

#include <string_view>

#include "common/string_map.h"

namespace elvarin::grammar {

using elvarin::StringMap;

// Grammar options of one analysis: option name → on/off. An absent option is off.
using Options = StringMap<bool>;

inline bool option_on(const Options& options, std::string_view name) {
  const auto it = options.find(name);
  return it != options.end() && it->second;
}

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_STRING_MAP_H_
