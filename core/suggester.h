// How the engine's phases ask for spelling suggestions.
#ifndef ELVARIN_CORE_SUGGESTER_H_
#define ELVARIN_CORE_SUGGESTER_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::core {

// The suggestions of one spelling checker for a word: its lists (built-in or word-graph
// suggestions, then those of its community and personal graphs) joined in their order, at
// most `limit` per list. Called from several threads at once.
using Suggester = std::function<std::vector<std::string>(std::string_view word, std::size_t limit)>;

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_SUGGESTER_H_
