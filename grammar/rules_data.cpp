#include "grammar/rules_data.h"

#include "common/embed.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_rules_image);

namespace elvarin::grammar::rules_data {

std::span<const std::uint8_t> image() { return ELVARIN_EMBEDDED(elvarin_rules_image); }

}  // namespace elvarin::grammar::rules_data
