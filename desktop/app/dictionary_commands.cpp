// The Dictionary window's commands: opening, completions and the look-up, all on the UI thread.
// Completions and look-ups query the UI's own read-only connection to the lexical database,
// so that typing never waits behind an analysis holding the engine's connection.
#include "desktop/app/lookups.h"

#include "desktop/app/app_state.h"
#include "desktop/app/view_rows.h"
#include "desktop/model/view_data.h"

#include "common/white_space.h"

#include <QPointer>
#include <QTimer>

#include <fmt/format.h>

namespace elvarin::desktop::app {

namespace {

constexpr std::uint32_t kMaxCompletions = 60;

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QStringList q_list(const std::vector<std::string>& items) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& item : items) out.append(q(item));
  return out;
}

// The notice line of the window for the engine's state.
QString notice_of(bool loaded, const core::Engine* engine) {
  if (!loaded) return QStringLiteral("Chargement des dictionnaires…");
  // The database open and answering (a call past its time budget stops it for good).
  if (engine != nullptr && engine->dictionary() != nullptr && !engine->dictionary()->failure()) return QString();
  const std::string error = engine != nullptr ? engine->dictionary_status() : std::string();
  return q(fmt::format(
      "Base lexicale introuvable : {}. Les définitions, synonymes et antonymes ne sont pas disponibles (la "
      "conjugaison et la correction fonctionnent). Pour l'installer : scripts/<Windows|Linux|MacOS>/1-dictionnaire",
      error));
}

}  // namespace

const dictionary::Dictionary* Lookups::ui_dictionary() const {
  if (ui_dictionary_) return &*ui_dictionary_;
  // The second connection could not be opened: the engine's one, behind its lock.
  return app_.checking().engine() ? app_.checking().engine()->dictionary() : nullptr;
}

void Lookups::dictionary_engine_loaded() {
  const core::Engine* engine = app_.checking().engine();
  if (engine && engine->dictionary() != nullptr) {
    // Opened read-only with the checks of the engine's own connection.
    auto opened = dictionary::Dictionary::open(engine->dictionary()->path());
    if (opened) ui_dictionary_.emplace(std::move(*opened));
  }
  if (!dictionary_window_) return;
  dictionary_window_->set_engine_ready(true);
  dictionary_window_->set_has_lexicon(ui_dictionary() != nullptr);
  dictionary_window_->set_notice(notice_of(true, engine));
}

void Lookups::open_dictionary(std::optional<std::string> word, int tab) {
  if (!dictionary_window_) {
    auto created = DictionaryWindow::create();
    if (!created) return;  // no window: the word is dropped, nothing is said
    dictionary_window_ = std::move(*created);
    DictionaryWindow* dict = dictionary_window_.get();
    std::weak_ptr<AppCell> weak = app_.cell();
    QObject::connect(dict, &DictionaryWindow::query_edited, dict, [weak](const QString& text) {
      if (auto cell = weak.lock())
        cell->run_with([typed = text.toStdString()](AppState& state) { state.lookups().dict_prefix(typed); });
    });
    QObject::connect(dict, &DictionaryWindow::search, dict, [weak](const QString& text) {
      if (auto cell = weak.lock())
        cell->run_with([typed = text.toStdString()](AppState& state) { state.lookups().dict_search(typed); });
    });
    // A tab switch never starts a look-up: tab_changed is left unanswered.
    app_.preferences().apply_theme();
  }
  DictionaryWindow& dict = *dictionary_window_;
  dict.set_engine_ready(app_.checking().engine_ready());
  dict.set_has_lexicon(app_.checking().engine_ready() && ui_dictionary() != nullptr);
  dict.set_notice(notice_of(app_.checking().engine_ready(), app_.checking().engine()));
  dict.set_current_tab(tab);
  if (word) {
    dict.set_query(q(*word));
    dict_prefix(*word);
    dict_search(*word);
  }
  dict.window().show();
  QTimer::singleShot(0, &dict, [window = QPointer<DictionaryWindow>(&dict)] {
    if (window) window->focus_search();
  });
}

void Lookups::dict_prefix(std::string_view text) {
  if (!app_.checking().engine_ready() || !dictionary_window_) return;
  const std::string_view trimmed = trim_white_space(text);
  const dictionary::Dictionary* db = ui_dictionary();
  if (trimmed.empty() || db == nullptr) {
    dictionary_window_->set_completions({});
    return;
  }
  dictionary_window_->set_completions(q_list(db->search(trimmed, kMaxCompletions)));
}

void Lookups::dict_search(std::string_view text) {
  const std::string word(trim_white_space(text));
  if (!dictionary_window_) return;
  DictionaryWindow& dict = *dictionary_window_;
  dict.set_searched_word(q(word));
  const core::Engine* engine = app_.checking().engine();
  if (!app_.checking().engine_ready() || engine == nullptr) {
    dict.set_definitions({});
    dict.set_synonyms({});
    dict.set_antonyms({});
    dict.set_regional_notes({});
    dict.set_has_conjugation(false);
    return;
  }
  if (word.empty()) return;
  dict.set_regional_notes(q_list(engine->regional_info(word)));
  const dictionary::Dictionary* db = ui_dictionary();
  std::vector<views::EntryView> entries;
  std::vector<views::GroupView> synonyms, antonyms;
  if (db != nullptr) {
    for (const auto& entry : db->lookup(word)) entries.push_back(views::entry_view(entry));
    synonyms = views::group_views(db->relations(word, "syn"));
    antonyms = views::group_views(db->relations(word, "ant"));
  }
  dict.set_definitions(def_entries(std::move(entries)));
  dict.set_synonyms(rel_groups(std::move(synonyms)));
  dict.set_antonyms(rel_groups(std::move(antonyms)));
  const auto table = engine->lookup_conjugation(word);
  if (!table) {
    dict.set_has_conjugation(false);
    return;
  }
  views::ConjView view = views::conj_view(*table);
  dict.set_conj_infinitive(q(view.infinitive));
  dict.set_conj_group(q(view.group_line));
  dict.set_conj_participles(q(view.participles));
  dict.set_conjugation(conj_moods(std::move(view.moods)));
  dict.set_has_conjugation(true);
}

}  // namespace elvarin::desktop::app
