// The find and replace bar: opening it with the selection as find text, counting and
// highlighting the occurrences, moving between them with wrap-around, replacing one or all,
// the status texts, closing it. The find text is the window's. The occurrences of the last
// count are kept (editor::Search) so that each letter typed in the find field looks again
// only where the text matched, and an edit looks again only near it. UI thread only.
#ifndef ELVARIN_DESKTOP_APP_FIND_REPLACE_H_
#define ELVARIN_DESKTOP_APP_FIND_REPLACE_H_

#include "desktop/editor/editor.h"
#include "desktop/editor/search.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace elvarin::desktop::app {

class AppState;

class FindReplace {
 public:
  explicit FindReplace(AppState& app) : app_(app) {}

  // Opens the bar (with the replace row when asked); a selection of one line and at most
  // 199 characters becomes the find text.
  void show_find(bool with_replace);
  void close_find();
  bool shown() const;
  // The find text typed: occurrences counted, the one at or after the selection chosen.
  void find_edited(const QString& text);
  void find_case_toggled(bool match_case);
  // The next (or previous) occurrence selected, wrapping; "« … » introuvable" when none.
  void find_next(bool backwards);
  // Replaces the selection when it is an occurrence, then selects the next one.
  void replace_one();
  // Every occurrence replaced in one undo group; the status bar says how many.
  void replace_all();
  // After an edit while the bar shows: the occurrences counted again (near the edit when it
  // is one) and the status written.
  void text_edited(const std::vector<editor::TextChange>& changes);
  // Writes the find status from the editor's occurrences.
  void update_find_status();
  // The occurrences of the window's find text counted again (incrementally while the find
  // text grows over the same text); how many.
  std::size_t recount_find();

 private:
  AppState& app_;
  editor::Search search_;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_FIND_REPLACE_H_
