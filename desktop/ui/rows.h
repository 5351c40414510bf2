// Row records: the only data that crosses from the application code into the windows' lists.
//
// Each record is a plain value built by the application and never changed afterwards; a
// window gets a whole new list whenever the data behind it changes (see row_model.h). The
// field names below are the names the QML reads (`row.message`, `entry.senses`…): each
// record lists its fields once, in fields(), and the list models and the conversion to QML
// values are derived from that list.
//
// Thread safety: values; build them on any thread, hand them to the UI thread whole.
#ifndef ELVARIN_DESKTOP_UI_ROWS_H
#define ELVARIN_DESKTOP_UI_ROWS_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <concepts>
#include <cstddef>
#include <tuple>
#include <utility>

namespace elvarin::desktop::ui {

// One field of a record: its QML name and where it lives.
template <class Row, class T>
struct Field {
  const char* name;
  T Row::*member;
};

template <class Row, class T>
constexpr Field<Row, T> field(const char* name, T Row::*member) {
  return {name, member};
}

// A record type: a value type that lists its fields.
template <class Row>
concept Record = requires {
  Row::fields();
};

// One finding of the corrections list.
struct DiagRow {
  QString category_name{};  // "Orthographe" … "Particularités régionales"
  QString excerpt{};        // flagged text, at most 40 characters
  QString badge{};          // "O", "G", "T", "S" or "R"
  QString message{};        // the finding's message, unchanged
  int category = 0;         // 0 spelling, 1 grammar, 2 typography, 3 style, 4 regional
  int key = 0;              // the finding's running number in the application's list
  int severity = 0;         // 0 error, 1 warning, 2 suggestion

  static constexpr auto fields() {
    return std::tuple{field("category_name", &DiagRow::category_name),
                      field("excerpt", &DiagRow::excerpt),
                      field("badge", &DiagRow::badge),
                      field("message", &DiagRow::message),
                      field("category", &DiagRow::category),
                      field("key", &DiagRow::key),
                      field("severity", &DiagRow::severity)};
  }
};

// One numbered sense of a dictionary entry.
struct DefSense {
  int number = 0;
  QString label{};         // usage labels then topic labels, joined with ", "
  QString text{};          // the definition
  QStringList examples{};  // "text — source" when the example has a source

  static constexpr auto fields() {
    return std::tuple{field("number", &DefSense::number), field("label", &DefSense::label),
                      field("text", &DefSense::text), field("examples", &DefSense::examples)};
  }
};

// One lexical entry of the definitions tab.
struct DefEntry {
  QString heading{};         // the headword
  QString part_of_speech{};  // part-of-speech title
  QString grammar{};         // grammatical tags joined with ", "
  QString pronunciation{};   // framed by backslashes unless stored with its own delimiters
  QString variants{};        // variant spellings joined with ", "
  QString source{};          // source name, then " — " and the link when there is one
  QList<DefSense> senses{};

  static constexpr auto fields() {
    return std::tuple{field("heading", &DefEntry::heading),   field("part_of_speech", &DefEntry::part_of_speech),
                      field("grammar", &DefEntry::grammar),   field("pronunciation", &DefEntry::pronunciation),
                      field("variants", &DefEntry::variants), field("source", &DefEntry::source),
                      field("senses", &DefEntry::senses)};
  }
};

// One related word, shown as a chip.
struct RelWord {
  QString word{};
  QString note{};  // empty when there is none

  static constexpr auto fields() { return std::tuple{field("word", &RelWord::word), field("note", &RelWord::note)}; }
};

// One line of word chips.
struct RelRow {
  QList<RelWord> words{};

  static constexpr auto fields() { return std::tuple{field("words", &RelRow::words)}; }
};

// One group of related words of the synonyms or antonyms tab.
struct RelGroup {
  QString title{};
  QString source{};
  QList<RelRow> rows{};

  static constexpr auto fields() {
    return std::tuple{field("title", &RelGroup::title), field("source", &RelGroup::source),
                      field("rows", &RelGroup::rows)};
  }
};

// One tense: its title and its forms, one per line.
struct ConjTense {
  QString name{};
  QStringList forms{};

  static constexpr auto fields() {
    return std::tuple{field("name", &ConjTense::name), field("forms", &ConjTense::forms)};
  }
};

// One line of a mood's grid: one or two tenses side by side.
struct ConjRow {
  ConjTense left{};
  ConjTense right{};  // a default tense when the line has only one
  bool has_right = false;

  static constexpr auto fields() {
    return std::tuple{field("left", &ConjRow::left), field("right", &ConjRow::right),
                      field("has_right", &ConjRow::has_right)};
  }
};

// One mood of the conjugation tab.
struct ConjMood {
  QString name{};
  QList<ConjRow> rows{};

  static constexpr auto fields() { return std::tuple{field("name", &ConjMood::name), field("rows", &ConjMood::rows)}; }
};

// One line of the advanced rule options: a group heading or one option.
struct RuleRow {
  QString id{};      // key in the settings' rule_options; empty in a heading
  QString label{};   // the option's text, or the group title
  QString detail{};  // secondary text; empty in a heading
  bool checked = false;
  bool is_heading = false;

  static constexpr auto fields() {
    return std::tuple{field("id", &RuleRow::id), field("label", &RuleRow::label), field("detail", &RuleRow::detail),
                      field("checked", &RuleRow::checked), field("is_heading", &RuleRow::is_heading)};
  }
};

// One product of the integration page.
struct IntegrationRow {
  QString name{};
  QString note{};           // the product's state line
  QString option_label{};   // the pre-send option's text; empty for products without it
  QString option_detail{};  // its explanation; empty for products without it
  QString path{};           // "Installé : …" or "Non installé sur cet ordinateur"
  bool enabled = false;
  bool found = false;  // the product's switch can be used
  bool option_checked = false;
  bool option_enabled = false;  // always equal to `enabled`

  static constexpr auto fields() {
    return std::tuple{field("name", &IntegrationRow::name),
                      field("note", &IntegrationRow::note),
                      field("option_label", &IntegrationRow::option_label),
                      field("option_detail", &IntegrationRow::option_detail),
                      field("path", &IntegrationRow::path),
                      field("enabled", &IntegrationRow::enabled),
                      field("found", &IntegrationRow::found),
                      field("option_checked", &IntegrationRow::option_checked),
                      field("option_enabled", &IntegrationRow::option_enabled)};
  }
};

// Conversion to QML values: a record becomes a map of its fields, a list of records a list
// of maps (nested lists are small; long lists go through RowListModel).
template <Record Row>
QVariantMap to_variant(const Row& row);

template <class T>
QVariant field_value(const T& value) {
  if constexpr (Record<T>) {
    return to_variant(value);
  } else {
    return QVariant::fromValue(value);
  }
}

template <Record Row>
QVariant field_value(const QList<Row>& rows) {
  QVariantList list;
  list.reserve(rows.size());
  for (const Row& row : rows) list.append(to_variant(row));
  return list;
}

template <Record Row>
QVariantMap to_variant(const Row& row) {
  QVariantMap map;
  std::apply([&](const auto&... f) { ((map.insert(QString::fromLatin1(f.name), field_value(row.*f.member))), ...); },
             Row::fields());
  return map;
}

// Number of fields of a record.
template <Record Row>
constexpr std::size_t field_count() {
  return std::tuple_size_v<decltype(Row::fields())>;
}

// Value of field number `index` (in fields() order), or an invalid QVariant.
template <Record Row>
QVariant field_at(const Row& row, std::size_t index) {
  QVariant result;
  std::size_t i = 0;
  std::apply([&](const auto&... f) { ((i++ == index ? void(result = field_value(row.*f.member)) : void()), ...); },
             Row::fields());
  return result;
}

// Name of field number `index`.
template <Record Row>
const char* field_name(std::size_t index) {
  const char* result = nullptr;
  std::size_t i = 0;
  std::apply([&](const auto&... f) { ((i++ == index ? void(result = f.name) : void()), ...); }, Row::fields());
  return result;
}

}  // namespace elvarin::desktop::ui

#endif  // ELVARIN_DESKTOP_UI_ROWS_H
