// Transparent hash for maps keyed by std::string and looked up with std::string_view.
#ifndef ELVARIN_SPELL_TEXT_HASH_H_
#define ELVARIN_SPELL_TEXT_HASH_H_

#include "common/string_map.h"

namespace elvarin::spell {

using elvarin::TextHash;

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_TEXT_HASH_H_
