#include "cli/report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "cli/output.h"

namespace elvarin::cli {

namespace {

using core::Diagnostic;
using core::Severity;

// Finds the line of a byte offset among the text's line feeds.
class LineIndex {
 public:
  explicit LineIndex(std::string_view text) {
    for (std::size_t pos = text.find('\n'); pos != std::string_view::npos; pos = text.find('\n', pos + 1))
      line_feeds_.push_back(pos);
  }
  // 1 + the number of line feeds before the byte.
  std::size_t line_of(std::uint64_t byte) const {
    return 1 + static_cast<std::size_t>(std::lower_bound(line_feeds_.begin(), line_feeds_.end(), byte) -
                                        line_feeds_.begin());
  }

 private:
  std::vector<std::uint64_t> line_feeds_;
};

void append_suggestions(std::string& out, const std::vector<std::string>& suggestions) {
  if (suggestions.empty()) return;
  out += " → ";
  bool first = true;
  for (const auto& s : suggestions) {
    if (!first) out += ", ";
    first = false;
    if (s.empty()) {
      out += "(supprimer)";
    } else {
      out += "« ";
      out += s;
      out += " »";
    }
  }
}

}  // namespace

std::string_view severity_word(Severity severity) {
  switch (severity) {
    case Severity::Error: return "erreur";
    case Severity::Warning: return "avertissement";
    case Severity::Suggestion: break;
  }
  return "suggestion";
}

std::string_view category_word(core::Category category) {
  switch (category) {
    case core::Category::Spelling: return "orthographe";
    case core::Category::Grammar: return "grammaire";
    case core::Category::Typography: return "typographie";
    case core::Category::Style: return "style";
    case core::Category::Regional: break;
  }
  return "particularité";
}

namespace {

// The report handed to `sink` one line at a time.
void write_report(std::string_view text, std::span<const Diagnostic> findings,
                  const std::function<void(std::string_view)>& sink) {
  if (findings.empty()) {
    sink("Aucune remarque.\n");
    return;
  }
  const LineIndex lines(text);
  std::array<std::size_t, 3> totals{};
  std::string line;
  for (const Diagnostic& d : findings) {
    line.clear();
    fmt::format_to(std::back_inserter(line), "L{} [{}:{}] {} ({}) « {} » : {}", lines.line_of(d.start), d.start_char,
                   d.end_char, severity_word(d.severity), category_word(d.category), d.text, d.message);
    append_suggestions(line, d.suggestions);
    line += '\n';
    sink(line);
    ++totals[static_cast<std::size_t>(d.severity)];
  }
  sink(fmt::format("\n{} erreur(s), {} avertissement(s), {} suggestion(s).\n", totals[0], totals[1], totals[2]));
}

}  // namespace

std::string diagnostics_report(std::string_view text, std::span<const Diagnostic> findings) {
  std::string out;
  write_report(text, findings, [&out](std::string_view piece) { out.append(piece); });
  return out;
}

void print_diagnostics(std::string_view text, std::span<const Diagnostic> findings) {
  write_report(text, findings, [](std::string_view piece) { print(stdout, piece); });
}

}  // namespace elvarin::cli
