// Test stand-in for the paragraph text helpers (grammar/text.h).
#ifndef RULEC_STUB_TEXT_H_
#define RULEC_STUB_TEXT_H_

#include <string_view>

namespace elvarin::grammar::text {

std::string_view near_end(std::string_view text);
std::string_view near_start(std::string_view text);

}  // namespace elvarin::grammar::text

#endif
