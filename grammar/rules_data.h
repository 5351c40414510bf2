// The rule base image compiled into the program.
#ifndef ELVARIN_GRAMMAR_RULES_DATA_H_
#define ELVARIN_GRAMMAR_RULES_DATA_H_

#include <cstdint>
#include <span>

namespace elvarin::grammar::rules_data {

// The image bytes, valid for the whole program.
std::span<const std::uint8_t> image();
// The index of its graphs (GraphIndex), valid for the whole program.
std::span<const std::uint8_t> graph_index();

}  // namespace elvarin::grammar::rules_data

#endif  // ELVARIN_GRAMMAR_RULES_DATA_H_
