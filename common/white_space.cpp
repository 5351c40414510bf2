#include "common/white_space.h"

#include <unicode/uchar.h>

namespace elvarin {

bool is_white_space_slow(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; }

}  // namespace elvarin
