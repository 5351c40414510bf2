// The windows that show what the engine knows: the Dictionary window (completions, the
// look-up of a word's definitions, synonyms, antonyms, regional notes and conjugation) and
// the About window (provenance of the data, state of the lexical database). Both are made
// on first use and kept. Look-ups use the UI thread's own read-only connection to the
// lexical database, so a keystroke never waits behind an analysis. UI thread only.
#ifndef ELVARIN_DESKTOP_APP_LOOKUPS_H_
#define ELVARIN_DESKTOP_APP_LOOKUPS_H_

#include "desktop/app/about_window.h"
#include "desktop/app/dictionary_window.h"
#include "dictionary/dictionary.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace elvarin::desktop::app {

class AppState;

class Lookups {
 public:
  explicit Lookups(AppState& app) : app_(app) {}

  // --- Dictionary window (dictionary_commands.cpp) ---
  // Creates the window on first use, tells it the engine's state, shows `tab` (0 to 3),
  // looks `word` up when one is given, shows the window and focuses its search field.
  void open_dictionary(std::optional<std::string> word, int tab);
  // The main window's dictionary command: the window on tab 0, without a word.
  void show_dictionary() { open_dictionary(std::nullopt, 0); }
  // The completions of the trimmed text (at most 60); nothing before the engine has loaded.
  void dict_prefix(std::string_view text);
  // Looks the trimmed text up and fills the four tabs and the regional notes.
  void dict_search(std::string_view text);
  DictionaryWindow* dictionary_window() const { return dictionary_window_.get(); }
  // The UI thread's own read-only connection to the engine's lexical database (null
  // without one): its queries never wait behind the analysis workers' connection lock.
  const dictionary::Dictionary* ui_dictionary() const;
  // After the engine has loaded: the UI's own database connection, the window's state.
  void dictionary_engine_loaded();

  // --- About window (about_commands.cpp) ---
  // Creates the window on first use, writes its provenance and lexical-database texts from
  // the engine (or says it is loading), and shows it; a window that cannot be made is given
  // up silently.
  void open_about();
  // "Fermer": hides the window, which keeps its texts until the next opening.
  void close_about();
  AboutWindow* about_window() const { return about_window_.get(); }

  // Both windows in the theme (0 automatic, 1 light, 2 dark) with the desktop's preference.
  void apply_theme(int theme, bool system_dark);
  // The windows hidden (the program quits), each in its turn.
  void hide_dictionary();
  void hide_about();

 private:
  AppState& app_;
  std::unique_ptr<AboutWindow> about_window_;
  std::unique_ptr<DictionaryWindow> dictionary_window_;
  std::optional<dictionary::Dictionary> ui_dictionary_;  // opened when the engine arrives
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_LOOKUPS_H_
