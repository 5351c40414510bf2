// The Settings window as the application sees it: one Qt property per window property and
// one signal per callback, handed to the QML window (SettingsWindow.qml reads it as
// `bridge`). The window holds no preference logic: the application fills it and answers
// its signals. Only the page of the current tab exists (see the QML).
//
// Rows report an index into the list they show; the resolvers below turn an index into
// what that row showed (a word, an ignored item, a rule option, a product), so a deferred
// action never acts on a list that changed in between.
//
// UI thread only. One instance for the whole run; the window lives as long as it does.
#ifndef ELVARIN_DESKTOP_APP_SETTINGS_WINDOW_H_
#define ELVARIN_DESKTOP_APP_SETTINGS_WINDOW_H_

#include "desktop/app/app_window.h"  // ELVARIN_WINDOW_PROPERTY
#include "desktop/model/settings.h"
#include "desktop/model/settings_form.h"
#include "desktop/ui/row_model.h"
#include "desktop/ui/shared_globals.h"

#include <QObject>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::desktop::app {

class SettingsWindow : public QObject {
  Q_OBJECT

  ELVARIN_WINDOW_PROPERTY(int, current_tab, 0)  // set by the tab buttons only
  // "Correction" and "Affichage".
  ELVARIN_WINDOW_PROPERTY(int, profile_index, 0)
  ELVARIN_WINDOW_PROPERTY(int, variant_index, 0)
  ELVARIN_WINDOW_PROPERTY(bool, realtime, true)
  ELVARIN_WINDOW_PROPERTY(bool, check_spelling, true)
  ELVARIN_WINDOW_PROPERTY(bool, check_grammar, true)
  ELVARIN_WINDOW_PROPERTY(bool, check_typography, true)
  ELVARIN_WINDOW_PROPERTY(bool, check_style, true)
  ELVARIN_WINDOW_PROPERTY(bool, show_regional, true)
  ELVARIN_WINDOW_PROPERTY(int, long_sentence_words, 40)
  ELVARIN_WINDOW_PROPERTY(int, font_size, 12)
  ELVARIN_WINDOW_PROPERTY(bool, wrap, true)
  ELVARIN_WINDOW_PROPERTY(int, theme, 0)
  ELVARIN_WINDOW_PROPERTY(bool, system_dark, false)
  // "Dictionnaire personnel" and "Mots ignorés".
  ELVARIN_WINDOW_PROPERTY(QStringList, personal_words, QStringList())
  // Shown in place of the words when the file could not be read (empty otherwise).
  ELVARIN_WINDOW_PROPERTY(QString, personal_words_notice, QString())
  ELVARIN_WINDOW_PROPERTY(int, word_selected, -1)
  ELVARIN_WINDOW_PROPERTY(QString, new_word, QString())
  ELVARIN_WINDOW_PROPERTY(QString, word_message, QString())
  ELVARIN_WINDOW_PROPERTY(QStringList, ignored_items, QStringList())
  ELVARIN_WINDOW_PROPERTY(int, ignored_selected, -1)
  // "Règles avancées" and "Intégration".
  Q_PROPERTY(QObject* rule_rows READ rule_rows_object CONSTANT)
  ELVARIN_WINDOW_PROPERTY(QString, rules_message, QString())
  Q_PROPERTY(QObject* integration_rows READ integration_rows_object CONSTANT)
  ELVARIN_WINDOW_PROPERTY(QString, integration_message, QString())
  // The browse dialog: opened by the application through open_browse.
  ELVARIN_WINDOW_PROPERTY(QString, browse_title, QString())
  ELVARIN_WINDOW_PROPERTY(QString, browse_folder, QString())
  ELVARIN_WINDOW_PROPERTY(bool, browse_open, false)

 public:
  // Builds the window tree (not shown); a French message when the toolkit cannot.
  static std::expected<std::unique_ptr<SettingsWindow>, QString> create();
  ~SettingsWindow() override;

  QQuickWindow& window() { return *window_; }
  QObject* theme_object() const { return globals_.theme(); }

  // The preference controls, as one value.
  SettingsForm form() const;
  void set_form(const SettingsForm& form);

  // The lists, with what each row stands for.
  void set_ignored(const std::vector<IgnoredItem>& items, QStringList lines);
  void set_rule_rows(QList<ui::RuleRow> rows) { rule_rows_.replace(std::move(rows)); }
  // The record of an option row follows a toggle, without rebuilding the list.
  void set_rule_checked(int index, bool checked);
  void set_integration_rows(QList<ui::IntegrationRow> rows, std::vector<std::string> keys);
  ui::RowListModel<ui::RuleRow>& rule_rows() { return rule_rows_; }
  ui::RowListModel<ui::IntegrationRow>& integration_rows() { return integration_rows_; }

  std::optional<std::string> word_at(int index) const;
  std::optional<IgnoredItem> ignored_at(int index) const;
  std::optional<std::string> rule_id_at(int index) const;  // none for a heading
  std::optional<std::string> product_at(int index) const;

  // Opens the browse dialog; its answer comes as browse_finished (an empty file: none).
  void open_browse(const QString& title, const QString& folder);
  Q_INVOKABLE void finish_browse(const QString& file_url);

  // Fires add_word as the page's "Ajouter" does.
  void invoke_add_word(const QString& word) { emit add_word(word); }

 signals:
  void changed_settings();
  void add_word(const QString& word);
  void remove_word(int index);
  void remove_ignored(int index);
  void clear_ignored();
  void rule_toggled(int index, bool checked);
  void reset_rules();
  void reset_settings();
  void integration_refresh();
  void integration_browse(int index);
  void integration_toggled(int index, bool checked);
  void integration_option_toggled(int index, bool checked);
  void close_requested();
  // Asks the QML to open the dialog; the answer of the dialog (a local path, or empty).
  void browse_requested();
  void browse_finished(const QString& path);

 private:
  SettingsWindow();
  QObject* rule_rows_object() { return &rule_rows_; }
  QObject* integration_rows_object() { return &integration_rows_; }

  ui::RowListModel<ui::RuleRow> rule_rows_;
  ui::RowListModel<ui::IntegrationRow> integration_rows_;
  std::vector<IgnoredItem> ignored_;
  std::vector<std::string> products_;
  ui::SharedGlobals globals_;  // after the models: the window goes first
  QQuickWindow* window_ = nullptr;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_SETTINGS_WINDOW_H_
