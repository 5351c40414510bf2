// Test stand-in for the case mappings (common/case_map.h).
#ifndef RULEC_STUB_CASE_MAP_H_
#define RULEC_STUB_CASE_MAP_H_

#include <string>
#include <string_view>

namespace elvarin::case_map {

std::string upper_first_lower_rest(std::string_view text);

}  // namespace elvarin::case_map

#endif  // RULEC_STUB_CASE_MAP_H_
