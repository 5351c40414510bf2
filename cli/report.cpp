/*
 * Writes findings as French text, one line each, then a summary. diagnostics_report feeds a
 * ReportWriter whose sink appends to a string; the writer can equally be used directly with
 * another sink. It indexes the line feeds once when built, so add finds a line number by binary
 * search. add also counts by severity, and finish turns those counts into the closing line.
 */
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

void append_suggestions(std::string& out, const std::vector<std::string>& suggestions) {
  if (suggestions.empty()) return;
  out += " → ";
  bool first = true;
  for (const auto& s : suggestions) {
    if (!first) out += ", ";
    first = false;
    // An empty replacement means deleting the flagged text; quoting it would show guillemets with
    // nothing inside.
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

ReportWriter::LineIndex::LineIndex(std::string_view text) {
  for (std::size_t pos = text.find('\n'); pos != std::string_view::npos; pos = text.find('\n', pos + 1))
    line_feeds_.push_back(pos);
}

std::size_t ReportWriter::LineIndex::line_of(std::uint64_t byte) const {
  return 1 +
         static_cast<std::size_t>(std::lower_bound(line_feeds_.begin(), line_feeds_.end(), byte) - line_feeds_.begin());
}

ReportWriter::ReportWriter(std::string_view text, std::function<void(std::string_view)> sink)
    : lines_(text), sink_(std::move(sink)) {}

void ReportWriter::add(const Diagnostic& d) {
  line_.clear();
  fmt::format_to(std::back_inserter(line_), "L{} [{}:{}] {} ({}) « {} » : {}", lines_.line_of(d.start), d.start_char,
                 d.end_char, severity_word(d.severity), category_word(d.category), d.text, d.message);
  append_suggestions(line_, d.suggestions);
  line_ += '\n';
  sink_(line_);
  // The numeric value of the severity is the index, so Error, Warning and Suggestion must be 0, 1
  // and 2 for finish to put each count beside its word.
  ++totals_[static_cast<std::size_t>(d.severity)];
  empty_ = false;
}

void ReportWriter::finish() {
  if (empty_) {
    sink_("Aucune remarque.\n");
    return;
  }
  sink_(fmt::format("\n{} erreur(s), {} avertissement(s), {} suggestion(s).\n", totals_[0], totals_[1], totals_[2]));
}

std::string diagnostics_report(std::string_view text, std::span<const Diagnostic> findings) {
  std::string out;
  ReportWriter writer(text, [&out](std::string_view piece) { out.append(piece); });
  for (const Diagnostic& d : findings) writer.add(d);
  writer.finish();
  return out;
}

}  // namespace elvarin::cli
