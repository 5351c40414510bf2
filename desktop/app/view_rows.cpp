/*
 * Turns the application's plain views into the Qt records that the lists display. Each public
 * function hands its vector and a small converter to convert_all, and nested lists are converted
 * inside the converter of their parent. Text passes through q, which reads it as UTF-8. The
 * records are filled by position, so a field added to or moved in a row type must be followed
 * here.
 */
#include "desktop/app/view_rows.h"

#include <QDir>

namespace elvarin::desktop::app {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

QStringList q_list(const std::vector<std::string>& items) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& item : items) out.append(q(item));
  return out;
}

// One record per element, in order.
template <class Row, class View, class Convert>
QList<Row> convert_all(std::vector<View>& views, Convert convert) {
  QList<Row> out;
  out.reserve(static_cast<qsizetype>(views.size()));
  // Moves each element out, so the vector holds spent values afterwards; the callers pass their
  // own by-value parameter.
  for (View& view : views) out.append(convert(std::move(view)));
  return out;
}

ui::ConjTense conj_tense(const views::TenseView& tense) { return {q(tense.name), q_list(tense.forms)}; }

}  // namespace

QList<ui::DiagRow> diag_rows(std::vector<PanelRow> rows) {
  return convert_all<ui::DiagRow>(rows, [](PanelRow r) {
    return ui::DiagRow{q(r.category_name), q(r.excerpt), q(r.badge), q(r.message), r.category, r.key, r.severity};
  });
}

QList<ui::DefSense> def_senses(std::vector<views::SenseView> senses) {
  return convert_all<ui::DefSense>(senses, [](views::SenseView s) {
    return ui::DefSense{static_cast<int>(s.number), q(s.label), q(s.text), q_list(s.examples)};
  });
}

QList<ui::DefEntry> def_entries(std::vector<views::EntryView> entries) {
  return convert_all<ui::DefEntry>(entries, [](views::EntryView e) {
    // Only the senses are moved on, into their own conversion; the text fields are converted by
    // copy.
    return ui::DefEntry{q(e.word),
                        q(e.pos),
                        q(e.tags),
                        q(e.pronunciation),
                        q(e.variants),
                        q(e.source),
                        def_senses(std::move(e.senses))};
  });
}

QList<ui::RelGroup> rel_groups(std::vector<views::GroupView> groups) {
  return convert_all<ui::RelGroup>(groups, [](views::GroupView g) {
    ui::RelGroup group{q(g.title), q(g.source), {}};
    // Each line becomes one row and each of its pairs one word with its note, so an empty line
    // still gives an empty row.
    for (const auto& line : g.lines) {
      ui::RelRow row;
      for (const auto& [word, note] : line) row.words.append(ui::RelWord{q(word), q(note)});
      group.rows.append(std::move(row));
    }
    return group;
  });
}

QList<ui::ConjMood> conj_moods(std::vector<views::MoodView> moods) {
  return convert_all<ui::ConjMood>(moods, [](views::MoodView m) {
    ui::ConjMood mood{q(m.name), {}};
    // The left tense is required and the right one optional. A line without a right tense gets an
    // empty record and false as its last field, which tells it apart from a tense that has no
    // forms.
    for (const auto& line : m.lines)
      mood.rows.append(ui::ConjRow{conj_tense(line.left), line.right ? conj_tense(*line.right) : ui::ConjTense{},
                                   line.right.has_value()});
    return mood;
  });
}

QList<ui::IntegrationRow> integration_rows(std::vector<integration::Product> products) {
  return convert_all<ui::IntegrationRow>(products, [](integration::Product p) {
    // Three cases: no option gives empty texts and false; an option that is off gives the texts
    // and false; one that is on gives the texts and true. The texts, not the flag, show that the
    // option exists.
    const bool has_option = p.option.has_value();
    return ui::IntegrationRow{
        q(p.name),
        q(p.note),
        has_option ? QString::fromUtf8(kAntiOubliLabel) : QString(),
        has_option ? QString::fromUtf8(kAntiOubliNote) : QString(),
        p.path ? QStringLiteral("Installé : ") + QDir::toNativeSeparators(q(*p.path))
               : QStringLiteral("Non installé sur cet ordinateur"),
        p.enabled,
        p.switchable,
        p.option.value_or(false),
        p.enabled,
    };
  });
}

}  // namespace elvarin::desktop::app
