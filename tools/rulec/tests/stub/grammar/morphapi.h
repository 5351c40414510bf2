// Test stand-in for the homophone selection (grammar/morphapi.h).
#ifndef RULEC_STUB_MORPHAPI_H_
#define RULEC_STUB_MORPHAPI_H_

#include <string>
#include <string_view>
#include <vector>

#include "grammar/pattern.h"

namespace elvarin::grammar::morphapi {
std::vector<std::string> select_simil_pat(std::string_view word, const Pat* pattern);
}  // namespace elvarin::grammar::morphapi

#endif
