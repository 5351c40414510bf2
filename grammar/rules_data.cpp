/*
 * Hands the rule loader two embedded byte blobs as read-only spans.
 */
#include "grammar/rules_data.h"

#include "common/embed.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_rules_image);
ELVARIN_DECLARE_EMBEDDED(elvarin_rules_graph_index);

namespace elvarin::grammar::rules_data {

std::span<const std::uint8_t> image() { return ELVARIN_EMBEDDED(elvarin_rules_image); }

// Its offsets count from the first byte of image(), so the two must be regenerated together.
std::span<const std::uint8_t> graph_index() { return ELVARIN_EMBEDDED(elvarin_rules_graph_index); }

}  // namespace elvarin::grammar::rules_data
