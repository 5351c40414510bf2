// What the corrections panel and the status bar show of the findings: the filter entries,
// one row per finding of the filter, the details of the selected finding and the counts.
// Built whole from the findings at every refresh. Plain values; no window needed.
#ifndef ELVARIN_DESKTOP_MODEL_PANEL_H_
#define ELVARIN_DESKTOP_MODEL_PANEL_H_

#include "desktop/model/findings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::desktop {

// One row of the findings list.
struct PanelRow {
  std::string category_name;
  std::string excerpt;  // at most 40 characters
  std::string badge;
  std::string message;
  int category = 0;
  int key = 0;  // ui_key of the finding
  int severity = 0;
};

// The details of the selected finding.
struct PanelDetail {
  std::string excerpt;  // at most 80 characters
  int category = 0;
  std::string badge;
  std::string category_name;
  std::string severity_name;
  std::string usage;
  std::string message;
  std::string explanation;
  std::vector<std::string> suggestions;  // labels of the first five
  bool is_spelling = false;
  std::string position;  // "3 / 7" among the filtered rows
};

struct PanelContents {
  static constexpr std::size_t kShownSuggestions = 5;

  std::array<std::string, 6> filter_entries;  // all categories, then the five categories
  std::vector<PanelRow> rows;
  int selected_diag = -1;
  std::optional<PanelDetail> detail;  // none: nothing selected, or hidden by the filter
};

PanelContents panel_contents(const Findings& findings);

// The suggestion index to keep for the shown labels: 0 when out of their range.
int clamp_suggestion_index(int index, std::size_t labels);

// Numbers of findings of severity Error, Warning and Suggestion, whatever the filter.
std::array<int, 3> severity_counts(const Findings& findings);

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_MODEL_PANEL_H_
