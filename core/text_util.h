// Small Unicode text helpers of the engine: white space, trimming, folding.
#ifndef ELVARIN_CORE_TEXT_UTIL_H_
#define ELVARIN_CORE_TEXT_UTIL_H_

#include <string>
#include <string_view>
#include <vector>

#include "common/white_space.h"
#include "common/lifetimebound.h"

namespace elvarin::core {

using elvarin::is_white_space;  // the Unicode White_Space property

std::string_view trim(std::string_view text ELVARIN_LIFETIMEBOUND);
std::string_view trim_end(std::string_view text ELVARIN_LIFETIMEBOUND);
// Only white space (or empty); safe on bytes that are not UTF-8.
bool is_blank(std::string_view text);

// Maximal runs of characters that are not white space.
std::vector<std::string_view> split_white_space(std::string_view text);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_TEXT_UTIL_H_
