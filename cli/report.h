// The French text report of a list of findings.
#ifndef ELVARIN_CLI_REPORT_H_
#define ELVARIN_CLI_REPORT_H_

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace elvarin::cli {

std::string_view severity_word(core::Severity severity);
std::string_view category_word(core::Category category);

// One line per finding ("L3 [12:17] erreur (orthographe) « … » : message → « … »"), then an
// empty line and the totals; "Aucune remarque." alone when there is no finding.
std::string diagnostics_report(std::string_view text, std::span<const core::Diagnostic> findings);

// The same report handed to `sink` one line at a time, findings added as they come (in
// order, offsets into `text`, which must outlive the writer). Not thread-safe.
class ReportWriter {
 public:
  ReportWriter(std::string_view text, std::function<void(std::string_view)> sink);
  void add(const core::Diagnostic& d);
  // The totals, or "Aucune remarque." when nothing was added; call once, last.
  void finish();

 private:
  class LineIndex {
   public:
    explicit LineIndex(std::string_view text);
    // 1 + the number of line feeds before the byte.
    std::size_t line_of(std::uint64_t byte) const;

   private:
    std::vector<std::uint64_t> line_feeds_;
  };

  LineIndex lines_;
  std::function<void(std::string_view)> sink_;
  std::string line_;
  std::array<std::size_t, 3> totals_{};
  bool empty_ = true;
};

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_REPORT_H_
