/*
 * Turns findings into the finished texts and numbers of the panel. The category totals come from
 * the unfiltered entries, while the rows and the details come from the filtered ones, so choosing
 * a filter changes the list but not the totals. Severities are counted by a separate pass, also
 * over the unfiltered entries.
 */
#include "desktop/model/panel.h"

#include "desktop/model/views.h"

#include <fmt/format.h>

namespace elvarin::desktop {

namespace {

// The order matters: counts are indexed by enum value but read back by position here, so each
// category must stand at the index equal to its value.
constexpr std::array kCategories{core::Category::Spelling, core::Category::Grammar, core::Category::Typography,
                                 core::Category::Style, core::Category::Regional};

PanelRow row_of(const DiagEntry& e) {
  const core::Diagnostic& d = e.diag;
  return {std::string(views::category_name(d.category)),
          views::excerpt(d.text, 40),
          std::string(views::badge(d.category)),
          d.message,
          static_cast<int>(d.category),
          ui_key(e.key),
          static_cast<int>(d.severity)};
}

PanelDetail detail_of(const DiagEntry& e, std::size_t position, std::size_t shown) {
  const core::Diagnostic& d = e.diag;
  PanelDetail detail{views::excerpt(d.text, 80),
                     static_cast<int>(d.category),
                     std::string(views::badge(d.category)),
                     std::string(views::category_name(d.category)),
                     std::string(views::severity_name(d.severity)),
                     std::string(views::usage_label(d.register_)),
                     d.message,
                     views::shown_explanation(d),
                     {},
                     d.category == core::Category::Spelling,
                     fmt::format("{} / {}", position, shown)};
  // Stops at the shorter of the two limits: eight suggestions give five labels, two give two.
  for (std::size_t i = 0; i < d.suggestions.size() && i < PanelContents::kShownSuggestions; ++i)
    detail.suggestions.push_back(views::suggestion_label(d.suggestions[i]));
  return detail;
}

}  // namespace

PanelContents panel_contents(const Findings& findings) {
  PanelContents panel;
  std::array<std::size_t, kCategories.size()> counts{};
  for (const DiagEntry& e : findings.entries()) ++counts[static_cast<std::size_t>(e.diag.category)];
  panel.filter_entries[0] = fmt::format("Toutes les catégories ({})", findings.entries().size());
  // Entry 0 is the total, hence the shift: the category at index 2 fills entry 3.
  for (std::size_t c = 0; c < kCategories.size(); ++c)
    panel.filter_entries[c + 1] = fmt::format("{} ({})", views::category_name(kCategories[c]), counts[c]);

  const auto shown = findings.filtered();
  panel.rows.reserve(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    panel.rows.push_back(row_of(*shown[i]));
    // Positions count from 1, so the third of seven filtered rows reads "3 / 7". A selected
    // finding the filter hides matches no row and leaves the detail empty.
    if (shown[i]->key == findings.selected()) panel.detail = detail_of(*shown[i], i + 1, shown.size());
  }
  panel.selected_diag = ui_selection(findings.selected());
  return panel;
}

int clamp_suggestion_index(int index, std::size_t labels) {
  // The sign is tested before the cast, which would turn -1 into a huge number. With three labels,
  // 2 stays and 3 becomes 0; with no labels the result is still 0.
  return index < 0 || static_cast<std::size_t>(index) >= labels ? 0 : index;
}

std::array<int, 3> severity_counts(const Findings& findings) {
  std::array<int, 3> counts{};
  for (const DiagEntry& e : findings.entries()) {
    const auto s = static_cast<std::size_t>(e.diag.severity);
    // A severity value beyond the three slots is left uncounted rather than written past the
    // array.
    if (s < counts.size()) ++counts[s];
  }
  return counts;
}

}  // namespace elvarin::desktop
