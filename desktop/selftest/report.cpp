/*
 * Sends all report output through line(); check() also gathers the count and labels that summary()
 * prints, so summary() belongs after the last check.
 */
#include "desktop/selftest/report.h"

#include <fmt/format.h>

namespace elvarin::desktop::selftest {

void Report::line(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

void Report::check(std::string_view label, bool ok) {
  // Both prefixes are ten characters wide.
  if (ok) {
    ++passed_;
    line(fmt::format("  [ok]    {}", label));
  } else {
    // Stores a copy, since the label may view a temporary string, such as the one within_limit()
    // returns.
    failures_.emplace_back(label);
    line(fmt::format("  [ÉCHEC] {}", label));
  }
}

void Report::summary() {
  line(fmt::format("Résultat : {} vérifications réussies, {} échec(s)", passed_, failures_.size()));
  for (const std::string& label : failures_) line("  échec : " + label);
}

}  // namespace elvarin::desktop::selftest
