// The six compiled patterns of the mail pre-send checks.
#ifndef ELVARIN_CORE_ANTI_OUBLI_PATTERNS_H_
#define ELVARIN_CORE_ANTI_OUBLI_PATTERNS_H_

#include "common/regex.h"

namespace elvarin::core::anti_oubli {

struct Patterns {
  regex::Regex subject_prefix;
  regex::Regex strong;
  regex::Regex weak;
  regex::Regex later;
  regex::Regex not_mine_before;
  regex::Regex not_mine_after;
};

// Built once per process on first use; a pattern that does not compile ends the process.
const Patterns& patterns();

}  // namespace elvarin::core::anti_oubli

#endif  // ELVARIN_CORE_ANTI_OUBLI_PATTERNS_H_
