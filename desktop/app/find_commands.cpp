// The find and replace bar: opening it with the selection as find text, counting and
// highlighting the occurrences, moving between them with wrap-around, replacing one or all,
// the status texts, closing it. The occurrences of the last count are kept (editor::Search)
// so that each letter typed in the find field looks again only where the text matched.
#include "desktop/app/app_state.h"
#include "desktop/app/window_helpers.h"

#include <fmt/format.h>

#include <algorithm>

namespace elvarin::desktop::app {

namespace {

// The longest selection (in characters) that becomes the find text.
constexpr std::size_t kFindTextMax = 199;

std::size_t character_count(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first occurrence that starts at or after `pos` (the list is sorted by start).
std::vector<editor::Range>::const_iterator first_from(const std::vector<editor::Range>& sorted, std::size_t pos) {
  return std::lower_bound(sorted.begin(), sorted.end(), pos,
                          [](const editor::Range& m, std::size_t at) { return m.start < at; });
}

bool holds(const std::vector<editor::Range>& sorted, const editor::Range& range) {
  const auto it = first_from(sorted, range.start);
  return it != sorted.end() && *it == range;
}

}  // namespace

std::size_t AppState::recount_find() {
  if (window_ == nullptr) return 0;
  std::optional<editor::Range> current = editor_.current_match();
  // The editor lets the former list go first, so that the search may reuse its room.
  editor_.set_find_matches(nullptr, current);
  const std::vector<editor::Range>& matches = search_.update(
      editor_.text(), editor_.revision(), window_->find_text().toStdString(), window_->find_match_case());
  if (current && !holds(matches, *current)) current.reset();
  editor_.set_find_matches(search_.shared_matches(), current, search_.longest_match());
  return matches.size();
}

void AppState::update_find_status() {
  if (window_ == nullptr) return;
  const std::vector<editor::Range>& matches = editor_.find_matches();
  const std::optional<editor::Range>& current = editor_.current_match();
  std::string status;
  if (window_->find_text().isEmpty()) {
    status.clear();
  } else if (matches.empty()) {
    status = "Aucune occurrence";
  } else if (current && holds(matches, *current)) {
    const auto it = first_from(matches, current->start);
    status = fmt::format("{} sur {}", it - matches.begin() + 1, matches.size());
  } else if (matches.size() == 1) {
    status = "1 occurrence";
  } else {
    status = fmt::format("{} occurrences", matches.size());
  }
  window_->set_find_status(QString::fromStdString(status));
}

void AppState::show_find(bool with_replace) {
  if (window_ == nullptr) return;
  const editor::Range sel = editor_.selection_range();
  const std::string_view selected = std::string_view(editor_.text()).substr(sel.start, sel.end - sel.start);
  if (!selected.empty() && selected.find('\n') == std::string_view::npos && character_count(selected) <= kFindTextMax)
    window_->set_find_text(QString::fromUtf8(selected.data(), static_cast<qsizetype>(selected.size())));
  window_->set_find_visible(true);
  window_->set_replace_visible(with_replace);
  recount_find();
  update_find_status();
  refresh_editor();
  on_next_turn(window_, &AppWindow::focus_find);
}

void AppState::close_find() {
  if (window_ == nullptr) return;
  window_->set_find_visible(false);
  window_->set_replace_visible(false);
  if (editor_.current_match() || !editor_.find_matches().empty()) editor_.set_find_matches({}, std::nullopt);
  search_.clear();
  refresh_editor();
  on_next_turn(window_, &AppWindow::focus_editor);
}

void AppState::find_edited(const QString& text) {
  if (window_ == nullptr) return;
  window_->set_find_text(text);
  recount_find();
  const std::vector<editor::Range>& matches = editor_.find_matches();
  if (!matches.empty()) {
    // The occurrence under the former selection stays chosen while it still matches.
    const std::size_t from = editor_.selection_range().start;
    editor_.set_selection(from, from);
    const auto it = first_from(matches, from);
    const editor::Range chosen = it != matches.end() ? *it : matches.front();
    editor_.set_selection(chosen.start, chosen.end);
    editor_.set_current_match(chosen);
    editor_.ensure_cursor_visible();
  }
  update_find_status();
  update_all();
}

void AppState::find_case_toggled(bool match_case) {
  if (window_ == nullptr) return;
  window_->set_find_match_case(match_case);
  recount_find();
  update_find_status();
  refresh_editor();
}

void AppState::find_next(bool backwards) {
  if (window_ == nullptr || dialog_shown()) return;
  if (window_->find_text().isEmpty()) return show_find(false);
  recount_find();
  const std::vector<editor::Range>& matches = editor_.find_matches();
  if (matches.empty()) {
    status_message_ = fmt::format("« {} » introuvable", window_->find_text().toStdString());
  } else {
    const editor::Range sel = editor_.selection_range();
    editor::Range chosen;
    if (backwards) {
      const auto it = first_from(matches, sel.start);
      chosen = it != matches.begin() ? *std::prev(it) : matches.back();
    } else {
      const auto it = first_from(matches, sel.end);
      chosen = it != matches.end() ? *it : matches.front();
    }
    editor_.set_selection(chosen.start, chosen.end);
    editor_.set_current_match(chosen);
    editor_.ensure_cursor_visible();
  }
  update_find_status();
  update_all();
}

void AppState::replace_one() {
  if (window_ == nullptr || dialog_shown()) return;
  const std::string search = window_->find_text().toStdString();
  if (search.empty()) return;
  const editor::Range sel = editor_.selection_range();
  const std::string selected = editor_.text().substr(sel.start, sel.end - sel.start);
  bool occurrence = false;
  if (!selected.empty()) {
    if (window_->find_match_case()) {
      occurrence = selected == search;
    } else {
      const std::vector<editor::Range> found = editor::text_util::find_all(selected, search, false);
      occurrence = found.size() == 1 && found[0] == editor::Range{0, selected.size()};
    }
  }
  if (occurrence) {
    editor_.apply_correction(sel.start, sel.end, selected, window_->replace_text().toStdString());
    after_edit();
  }
  find_next(false);
}

void AppState::replace_all() {
  if (window_ == nullptr || dialog_shown()) return;
  const std::string search = window_->find_text().toStdString();
  if (search.empty()) return;
  const std::size_t n = editor_.replace_all(search, window_->replace_text().toStdString(), window_->find_match_case());
  if (n == 0) {
    status_message_ = fmt::format("« {} » introuvable", search);
  } else if (n == 1) {
    status_message_ = "1 remplacement effectué";
  } else {
    status_message_ = fmt::format("{} remplacements effectués", n);
  }
  after_edit();
  recount_find();
  update_find_status();
  refresh_editor();
}

}  // namespace elvarin::desktop::app
