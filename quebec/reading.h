// The readers of the lexicon table's entries and of the context patterns (internal).
#ifndef ELVARIN_QUEBEC_READING_H_
#define ELVARIN_QUEBEC_READING_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quebec/lexicon.h"

namespace elvarin::quebec::reading {

// The entry of one key from its rows (lines of the table whose header line is `header`).
QcEntry read_entry(std::string_view header, std::string_view word, std::span<const std::string_view> rows);

// The context patterns, in file order.
std::vector<ContextPattern> read_patterns(std::string_view text);

// An unsigned decimal with an optional leading "+"; 0 when empty, not a number or too large.
std::uint32_t parse_sense_number(std::string_view text);

}  // namespace elvarin::quebec::reading

#endif  // ELVARIN_QUEBEC_READING_H_
