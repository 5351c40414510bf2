// Unicode letter case properties of words, as the homophone look-ups need them.
#ifndef ELVARIN_MORPH_CASING_H_
#define ELVARIN_MORPH_CASING_H_

#include <string>
#include <string_view>

namespace elvarin::morph::casing {

// The first character has the Uppercase property.
bool starts_upper(std::string_view word);
// No character has the Lowercase property and at least one has the Uppercase property.
bool is_all_upper(std::string_view word);

}  // namespace elvarin::morph::casing

#endif  // ELVARIN_MORPH_CASING_H_
