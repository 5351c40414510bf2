// The find and replace bar: opening it with the selection as find text, counting and
// highlighting the occurrences, moving between them with wrap-around, replacing one or all,
// the status texts, closing it. The occurrences of the last count are kept (editor::Search)
// so that each letter typed in the find field looks again only where the text matched.
#include "desktop/app/find_replace.h"

#include "desktop/app/app_state.h"
#include "desktop/app/window_helpers.h"

#include <fmt/format.h>

#include <algorithm>

namespace elvarin::desktop::app {

namespace {

// The longest selection (in characters) that becomes the find text.
constexpr std::size_t kFindTextMax = 199;

// Counts the bytes that do not continue a UTF-8 sequence (those not of the form 10xxxxxx), so an
// accented letter counts once: "été" is 5 bytes, 2 of them continuations, and gives 3.
std::size_t character_count(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first occurrence that starts at or after `pos` (the list is sorted by start).
std::vector<editor::Range>::const_iterator first_from(const std::vector<editor::Range>& sorted, std::size_t pos) {
  // A binary search on the starts alone. The result is the end iterator when no occurrence starts
  // at or after the position, so callers must test for it or wrap before they dereference.
  return std::lower_bound(sorted.begin(), sorted.end(), pos,
                          [](const editor::Range& m, std::size_t at) { return m.start < at; });
}

// The search compares starts only, so the whole range is compared afterwards: an occurrence with
// the same start but another end does not count as held.
bool holds(const std::vector<editor::Range>& sorted, const editor::Range& range) {
  const auto it = first_from(sorted, range.start);
  return it != sorted.end() && *it == range;
}

}  // namespace

std::size_t FindReplace::recount_find() {
  if (app_.window() == nullptr) return 0;
  // Taken as a copy, because the call below replaces the editor's list and its current match.
  std::optional<editor::Range> current = app_.editor().current_match();
  // The editor lets the former list go first, so that the search may reuse its room.
  app_.editor().set_find_matches(nullptr, current);
  const std::vector<editor::Range>& matches =
      search_.update(app_.editor().text(), app_.editor().revision(), app_.window()->find_text().toStdString(),
                     app_.window()->find_match_case());
  // After a change of the text, the find text or the case option, the former choice may no longer
  // be an occurrence. It is dropped here so that the editor never receives a current match that
  // its list lacks.
  if (current && !holds(matches, *current)) current.reset();
  app_.editor().set_find_matches(search_.shared_matches(), current, search_.longest_match());
  return matches.size();
}

bool FindReplace::shown() const { return app_.window() != nullptr && app_.window()->find_visible(); }

// The search must hear of a single edit before recount_find calls update() with the same text and
// revision. Several changes at once skip that step and go straight to the recount.
void FindReplace::text_edited(const std::vector<editor::TextChange>& changes) {
  // One edit (a keystroke): only the occurrences near it are looked for again.
  if (changes.size() == 1)
    search_.edited(app_.editor().text(), app_.editor().revision(), changes[0].start, changes[0].old_end,
                   changes[0].inserted.size());
  recount_find();
  update_find_status();
}

// Reads the list held by the editor and counts nothing itself, so recount_find must have run since
// the last change of text, find text or case option.
void FindReplace::update_find_status() {
  if (app_.window() == nullptr) return;
  const std::vector<editor::Range>& matches = app_.editor().find_matches();
  const std::optional<editor::Range>& current = app_.editor().current_match();
  std::string status;
  // Tested before the empty list, so that an empty find field shows no status rather than "Aucune
  // occurrence".
  if (app_.window()->find_text().isEmpty()) {
    status.clear();
  } else if (matches.empty()) {
    status = "Aucune occurrence";
  } else if (current && holds(matches, *current)) {
    // The rank is the iterator's distance from the beginning, plus one: with occurrences starting
    // at 4, 10 and 22 and the current one at 10, the distance is 1 and the status reads "2 sur 3".
    const auto it = first_from(matches, current->start);
    status = fmt::format("{} sur {}", it - matches.begin() + 1, matches.size());
  } else if (matches.size() == 1) {
    status = "1 occurrence";
  } else {
    status = fmt::format("{} occurrences", matches.size());
  }
  app_.window()->set_find_status(QString::fromStdString(status));
}

void FindReplace::show_find(bool with_replace) {
  if (app_.window() == nullptr) return;
  const editor::Range sel = app_.editor().selection_range();
  const std::string_view selected = std::string_view(app_.editor().text()).substr(sel.start, sel.end - sel.start);
  // The limit is in characters while the range is in bytes, hence the count. A selection that is
  // empty, spans lines or is too long leaves the former find text in place, and that text is then
  // the one counted.
  if (!selected.empty() && selected.find('\n') == std::string_view::npos && character_count(selected) <= kFindTextMax)
    app_.window()->set_find_text(QString::fromUtf8(selected.data(), static_cast<qsizetype>(selected.size())));
  app_.window()->set_find_visible(true);
  app_.window()->set_replace_visible(with_replace);
  recount_find();
  update_find_status();
  app_.surface().refresh_editor();
  on_next_turn(app_.window(), &AppWindow::focus_find);
}

void FindReplace::close_find() {
  if (app_.window() == nullptr) return;
  app_.window()->set_find_visible(false);
  app_.window()->set_replace_visible(false);
  if (app_.editor().current_match() || !app_.editor().find_matches().empty())
    app_.editor().set_find_matches({}, std::nullopt);
  // Cleared after the editor's list has been replaced, the same order as in recount_find, where
  // the editor lets its list go before the search works on it.
  search_.clear();
  app_.surface().refresh_editor();
  on_next_turn(app_.window(), &AppWindow::focus_editor);
}

void FindReplace::find_edited(const QString& text) {
  if (app_.window() == nullptr) return;
  app_.window()->set_find_text(text);
  recount_find();
  const std::vector<editor::Range>& matches = app_.editor().find_matches();
  // With no occurrence the selection stays where it was, so correcting a mistyped letter resumes
  // from the same place.
  if (!matches.empty()) {
    // The occurrence under the former selection stays chosen while it still matches.
    const std::size_t from = app_.editor().selection_range().start;
    app_.editor().set_selection(from, from);
    // Looks from the start of the selection, not its end, so that a longer find text can keep the
    // same occurrence: with "ma" selected at 10 to 12, typing "mai" looks from 10 and selects 10
    // to 13 if it matches there. Otherwise the next one is taken, or the first of the text when
    // none follows.
    const auto it = first_from(matches, from);
    const editor::Range chosen = it != matches.end() ? *it : matches.front();
    app_.editor().set_selection(chosen.start, chosen.end);
    app_.editor().set_current_match(chosen);
    app_.editor().ensure_cursor_visible();
  }
  update_find_status();
  app_.update_all();
}

void FindReplace::find_case_toggled(bool match_case) {
  if (app_.window() == nullptr) return;
  app_.window()->set_find_match_case(match_case);
  // The selection does not move here. The current match survives only if the new list still holds
  // it; otherwise the status falls back from a rank to a plain count.
  recount_find();
  update_find_status();
  app_.surface().refresh_editor();
}

void FindReplace::find_next(bool backwards) {
  if (app_.window() == nullptr || app_.dialogs().dialog_shown()) return;
  if (app_.window()->find_text().isEmpty()) return show_find(false);
  // Nothing here requires the bar to be shown, and close_find empties the list, so the occurrences
  // are counted again before one is chosen.
  recount_find();
  const std::vector<editor::Range>& matches = app_.editor().find_matches();
  if (matches.empty()) {
    app_.set_status_message(fmt::format("« {} » introuvable", app_.window()->find_text().toStdString()));
  } else {
    const editor::Range sel = app_.editor().selection_range();
    editor::Range chosen;
    if (backwards) {
      // The occurrence just before the first one that starts at or after the selection. With
      // starts 4, 10 and 22 and the one at 10 selected, that is 4; from 4 there is none before, so
      // it wraps to 22.
      const auto it = first_from(matches, sel.start);
      chosen = it != matches.begin() ? *std::prev(it) : matches.back();
    } else {
      // Looks from the end of the selection, so the selected occurrence is not found again. With
      // 10 to 13 selected the search begins at 13 and gives 22; past the last one it wraps to the
      // first.
      const auto it = first_from(matches, sel.end);
      chosen = it != matches.end() ? *it : matches.front();
    }
    app_.editor().set_selection(chosen.start, chosen.end);
    app_.editor().set_current_match(chosen);
    app_.editor().ensure_cursor_visible();
  }
  update_find_status();
  app_.update_all();
}

void FindReplace::replace_one() {
  if (app_.window() == nullptr || app_.dialogs().dialog_shown()) return;
  const std::string search = app_.window()->find_text().toStdString();
  if (search.empty()) return;
  const editor::Range sel = app_.editor().selection_range();
  // A copy of its own, since apply_correction is given this text while it changes the document it
  // came from.
  const std::string selected = app_.editor().text().substr(sel.start, sel.end - sel.start);
  bool occurrence = false;
  if (!selected.empty()) {
    if (app_.window()->find_match_case()) {
      occurrence = selected == search;
    } else {
      const std::vector<editor::Range> found = editor::text_util::find_all(selected, search, false);
      // Ignoring case, the selection counts when its one match covers it whole: for "mot", a
      // selected "Mot" gives 0 to 3 and is replaced, while "Mots" gives 0 to 3 out of 4 bytes and
      // is not.
      occurrence = found.size() == 1 && found[0] == editor::Range{0, selected.size()};
    }
  }
  if (occurrence) {
    app_.editor().apply_correction(sel.start, sel.end, selected, app_.window()->replace_text().toStdString());
    app_.after_edit();
  }
  // Runs whether or not something was replaced: when the selection is not an occurrence, the
  // command just moves to the next one, which a second call can then replace.
  find_next(false);
}

void FindReplace::replace_all() {
  if (app_.window() == nullptr || app_.dialogs().dialog_shown()) return;
  const std::string search = app_.window()->find_text().toStdString();
  if (search.empty()) return;
  const std::size_t n =
      app_.editor().replace_all(search, app_.window()->replace_text().toStdString(), app_.window()->find_match_case());
  if (n == 0) {
    app_.set_status_message(fmt::format("« {} » introuvable", search));
  } else if (n == 1) {
    app_.set_status_message("1 remplacement effectué");
  } else {
    app_.set_status_message(fmt::format("{} remplacements effectués", n));
  }
  app_.after_edit();
  // The list is counted again rather than emptied, because the replacement may itself contain the
  // find text, as when "a" becomes "aa".
  recount_find();
  update_find_status();
  app_.surface().refresh_editor();
}

}  // namespace elvarin::desktop::app
