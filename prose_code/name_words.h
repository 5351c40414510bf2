// The words of a name of the interface, as the readers of such names walk them: words end at
// a space, a name ends at a stop, and a name starts with a capital.
//
// Header only; pure functions, safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_NAME_WORDS_H_
#define ELVARIN_PROSE_CODE_NAME_WORDS_H_

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "common/case_map.h"

namespace elvarin::prose_code {

// The signs no name of the interface holds in the prose around it.
inline constexpr std::string_view kNameStops = ".,;:!?\"()\u00ab\u00bb";

inline bool capitalised(std::string_view word) { return !word.empty() && case_map::lower_first(word) != word; }

// The word of `p` from byte `at` up to the next space or the end.
inline std::string_view word_at(std::string_view p, std::size_t at) {
  const std::size_t end = std::min(p.find(' ', at), p.size());
  return p.substr(at, end - at);
}

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_NAME_WORDS_H_
