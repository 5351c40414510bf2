// The Dictionary window as the application sees it: one Qt property per window property and
// one signal per callback, handed to the QML window (DictionaryWindow.qml reads it as
// `dict`). The window holds no look-up logic; it writes back only `query` (the search
// field's text, on the user's edits and on a click of a completion or a word chip) and
// `current_tab` (a click on a tab).
//
// UI thread only. The window lives as long as the DictionaryWindow.
#ifndef ELVARIN_DESKTOP_APP_DICTIONARY_WINDOW_H_
#define ELVARIN_DESKTOP_APP_DICTIONARY_WINDOW_H_

#include "desktop/app/app_window.h"  // ELVARIN_WINDOW_PROPERTY
#include "desktop/ui/row_model.h"
#include "desktop/ui/rows.h"
#include "desktop/ui/shared_globals.h"

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QStringListModel>

#include <expected>
#include <memory>

namespace elvarin::desktop::app {

class DictionaryWindow : public QObject {
  Q_OBJECT

  ELVARIN_WINDOW_PROPERTY(QString, query, QString())
  ELVARIN_WINDOW_PROPERTY(QString, searched_word, QString())
  ELVARIN_WINDOW_PROPERTY(QString, notice, QString())
  ELVARIN_WINDOW_PROPERTY(bool, engine_ready, false)
  // The lexical database answers: completions can come.
  ELVARIN_WINDOW_PROPERTY(bool, has_lexicon, false)
  ELVARIN_WINDOW_PROPERTY(int, current_tab, 0)
  ELVARIN_WINDOW_PROPERTY(QStringList, completions, QStringList())
  ELVARIN_WINDOW_PROPERTY(QStringList, regional_notes, QStringList())
  ELVARIN_WINDOW_PROPERTY(bool, has_conjugation, false)
  ELVARIN_WINDOW_PROPERTY(QString, conj_infinitive, QString())
  ELVARIN_WINDOW_PROPERTY(QString, conj_group, QString())
  ELVARIN_WINDOW_PROPERTY(QString, conj_participles, QString())
  ELVARIN_WINDOW_PROPERTY(int, theme, 0)
  ELVARIN_WINDOW_PROPERTY(bool, system_dark, false)
  // The record lists, each a list model replaced whole by its setter.
  Q_PROPERTY(QObject* definitions READ definitions CONSTANT)
  Q_PROPERTY(QObject* synonyms READ synonyms CONSTANT)
  Q_PROPERTY(QObject* antonyms READ antonyms CONSTANT)
  Q_PROPERTY(QObject* conjugation READ conjugation CONSTANT)
  // The completions as the list view reads them: a model reset, not a new JavaScript array.
  Q_PROPERTY(QObject* completion_model READ completion_model CONSTANT)

 public:
  // Builds the window tree (not shown); a French message when the toolkit cannot.
  static std::expected<std::unique_ptr<DictionaryWindow>, QString> create();
  ~DictionaryWindow() override;

  QQuickWindow& window() { return *window_; }
  // The element of the window tree with this objectName, or null.
  QQuickItem* item(const QString& name) const;
  // The search field takes the keyboard focus with its whole text selected.
  void focus_search();

  QObject* definitions() { return &definitions_; }
  QObject* synonyms() { return &synonyms_; }
  QObject* antonyms() { return &antonyms_; }
  QObject* conjugation() { return &conjugation_; }
  QObject* completion_model() { return &completion_model_; }
  const QList<ui::DefEntry>& definition_rows() const { return definitions_.rows(); }
  const QList<ui::RelGroup>& synonym_rows() const { return synonyms_.rows(); }
  const QList<ui::RelGroup>& antonym_rows() const { return antonyms_.rows(); }
  const QList<ui::ConjMood>& conjugation_rows() const { return conjugation_.rows(); }
  void set_definitions(QList<ui::DefEntry> rows) { definitions_.replace(std::move(rows)); }
  void set_synonyms(QList<ui::RelGroup> rows) { synonyms_.replace(std::move(rows)); }
  void set_antonyms(QList<ui::RelGroup> rows) { antonyms_.replace(std::move(rows)); }
  void set_conjugation(QList<ui::ConjMood> rows) { conjugation_.replace(std::move(rows)); }

 signals:
  // Every edit of the search field by the user, with the field's whole text.
  void query_edited(const QString& text);
  // Enter, the search button, a completion row or a word chip: the text to look up, as is.
  void search(const QString& text);
  // A click on a tab, after current_tab was set to it.
  void tab_changed(int index);

 private:
  DictionaryWindow();

  ui::RowListModel<ui::DefEntry> definitions_;
  ui::RowListModel<ui::RelGroup> synonyms_;
  ui::RowListModel<ui::RelGroup> antonyms_;
  ui::RowListModel<ui::ConjMood> conjugation_;
  QStringListModel completion_model_;
  ui::SharedGlobals globals_;  // after the models: the window goes before them
  QQuickWindow* window_ = nullptr;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_DICTIONARY_WINDOW_H_
