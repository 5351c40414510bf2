// Hash maps keyed by owned texts that are searched with string views, without allocating.
#ifndef ELVARIN_GRAMMAR_STRING_MAP_H_
#define ELVARIN_GRAMMAR_STRING_MAP_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace elvarin::grammar {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

// Grammar options of one analysis: option name → on/off. An absent option is off.
using Options = StringMap<bool>;

inline bool option_on(const Options& options, std::string_view name) {
  const auto it = options.find(name);
  return it != options.end() && it->second;
}

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_STRING_MAP_H_
