// Cutting a text at every occurrence of one byte.
#ifndef ELVARIN_COMMON_SPLIT_H_
#define ELVARIN_COMMON_SPLIT_H_

#include <string_view>
#include <vector>

#include "common/lifetimebound.h"

namespace elvarin {

// The pieces of `text` between the separators, in order, empty ones kept: "a||b|" gives
// "a", "", "b", ""; an empty text gives one empty piece. The pieces view `text`.
std::vector<std::string_view> split(std::string_view text ELVARIN_LIFETIMEBOUND, char separator);

}  // namespace elvarin

#endif  // ELVARIN_COMMON_SPLIT_H_
