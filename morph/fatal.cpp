/*
 * Reports an invalid table on standard error, flushing first because abort() need not write
 * buffered output.
 */
#include "morph/fatal.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace elvarin::morph {

void fatal_invalid(std::string_view table, std::string_view detail) {
  fmt::print(stderr, "{} invalide: {}\n", table, detail);
  std::fflush(stderr);
  std::abort();
}

}  // namespace elvarin::morph
