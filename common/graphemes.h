// Grapheme clusters (UAX #29, on ICU's rules): where a text may be cut without parting a
// letter from its accents, a flag from its other half or a sequence joined by U+200D.
//
// Pure functions over any bytes (an ill-formed byte is a cluster of its own). Safe to call
// from any number of threads at once.
#ifndef ELVARIN_COMMON_GRAPHEMES_H_
#define ELVARIN_COMMON_GRAPHEMES_H_

#include <cstddef>
#include <string_view>

namespace elvarin::graphemes {

// Whether `c` always joins the cluster before it, whatever that is: an extending mark
// (combining accents, variation selectors), U+200D or a spacing mark.
bool extends(char32_t c);

// The last cluster boundary at or before `pos` (pos ≤ text size; 0 and the text's end are
// boundaries). Only the 4 KiB before `pos` are read: a cluster longer than that is cut at a
// character there.
std::size_t floor_boundary(std::string_view text, std::size_t pos);

}  // namespace elvarin::graphemes

#endif  // ELVARIN_COMMON_GRAPHEMES_H_
