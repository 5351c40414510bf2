// The French text report of a list of findings.
#ifndef ELVARIN_CLI_REPORT_H_
#define ELVARIN_CLI_REPORT_H_

#include <span>
#include <string>
#include <string_view>

#include "core/types.h"

namespace elvarin::cli {

std::string_view severity_word(core::Severity severity);
std::string_view category_word(core::Category category);

// One line per finding ("L3 [12:17] erreur (orthographe) « … » : message → « … »"), then an
// empty line and the totals; "Aucune remarque." alone when there is no finding.
std::string diagnostics_report(std::string_view text, std::span<const core::Diagnostic> findings);

// Writes the report to the standard output.
void print_diagnostics(std::string_view text, std::span<const core::Diagnostic> findings);

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_REPORT_H_
