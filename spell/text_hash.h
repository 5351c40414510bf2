// Transparent hash for maps keyed by std::string and looked up with std::string_view.
#ifndef ELVARIN_SPELL_TEXT_HASH_H_
#define ELVARIN_SPELL_TEXT_HASH_H_

#include <cstddef>
#include <functional>
#include <string_view>

namespace elvarin::spell {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_TEXT_HASH_H_
