/*
 * Reports unreadable data on standard error, flushes because abort() need not, then ends the
 * process.
 */
#include "common/fatal.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace elvarin {

void die_on_corrupt_data(std::string_view what, std::string_view detail) {
  fmt::print(stderr, "{} invalide : {}\n", what, detail);
  std::fflush(stderr);
  std::abort();
}

}  // namespace elvarin
