// Rows 56 and 57: at the default window size, 1180 × 760, the details card of a finding
// with three suggestions or more shows every button beside a list that keeps its rows, and
// a context menu with eight suggestions stays clear of the line it was opened on.
#include "desktop/selftest/input.h"
#include "desktop/selftest/looks.h"
#include "desktop/selftest/script.h"

#include <QQuickItem>
#include <QVariant>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace elvarin::desktop::selftest {

namespace {

constexpr std::initializer_list<const char*> kCardButtons = {"apply_button",    "ignore_button",   "ignore_all_button",
                                                             "add_word_button", "previous_button", "next_button"};
// "magazin" has seven suggestions, "chevau" eight.
const std::array<QString, 2> kCardText = {QStringLiteral("Je suis allé au magazin hier."),
                                          QStringLiteral("Ça été dur, mais le chevau était là.")};
constexpr int kMenuLines = 20;  // the word on the last one, low in the window
constexpr double kWordX = 50;   // into "chevau" after "Un "
constexpr int kMenuSuggestions = 8;

bool contains(const QRectF& outer, const QQuickItem* inner) {
  return inner != nullptr && outer.contains(window_rect(inner));
}

// Every button of the card inside it, every suggestion chip in its upper part, and the
// list above it keeping its rows.
bool card_fits(Script& s) {
  const QRectF area = window_rect(s.window.item(QStringLiteral("details_slot")));
  const QRectF upper = window_rect(s.window.item(QStringLiteral("details_upper")));
  const bool buttons = std::ranges::all_of(kCardButtons, [&](const char* name) {
    // The word button belongs to spelling findings only.
    QQuickItem* button = s.window.item(QString::fromLatin1(name));
    return button == nullptr ? std::string_view(name) == "add_word_button" : contains(area, button);
  });
  const int shown = static_cast<int>(s.window.diag_suggestions().size());
  bool chips = shown >= 3;
  for (int i = 0; i < shown; ++i)
    chips = chips && contains(upper, s.window.item(QStringLiteral("suggestion_%1").arg(i)));
  const double list = window_rect(s.window.item(QStringLiteral("list_area"))).height();
  const double rows = std::min<double>(3, static_cast<double>(s.window.diagnostics_model().rowCount()));
  return buttons && chips && list >= std::max(120.0, 52 * rows);
}

// The context menu: inside the window, off the caret's line, at most three quarters high.
bool menu_clear_of_line(Script& s) {
  auto* menu = s.main().property("open_menu").value<QObject*>();
  const QRectF shown = window_rect(menu ? menu->property("background").value<QQuickItem*>() : nullptr);
  // The press put the caret on the line it was made on.
  const QRectF line(0, s.window.editor_origin_y() + s.window.caret_y(), s.main().width(), s.window.caret_height());
  const QRectF window(0, 0, s.main().width(), s.main().height());
  return !shown.isEmpty() && !line.isEmpty() && !shown.intersects(line) && window.contains(shown) &&
         shown.height() <= 0.75 * window.height();
}

}  // namespace

RowResult row_card_fits(Script& s) {
  const bool analysed = s.type_document(kCardText);
  std::optional<std::uint64_t> key;
  for (const DiagEntry& entry : s.state().corrections().findings().entries())
    if (!key && entry.diag.suggestions.size() >= 3) key = entry.key;
  if (key) emit s.window.diag_selected(ui_key(*key));
  // The card and the list take their sizes in the frames that follow the selection.
  const bool fits = key.has_value() && s.eventually([&s] { return card_fits(s); });
  s.report.check("fiche à 1180 × 760 : boutons et suggestions visibles avec 3 suggestions ou plus", analysed && fits);
  return {};
}

// The menu opens on "chevau", on the last of twenty lines: it must neither cover that line
// nor take the window's height.
RowResult row_menu_fits(Script& s) {
  std::vector<QString> lines(kMenuLines - 1, QStringLiteral("Ligne."));
  lines.push_back(QStringLiteral("Un chevau ici."));
  const bool analysed = s.type_document(lines);
  with_modifier(s.main(), Qt::Key_Control, Qt::Key_End);
  s.pump();
  const QPointF at{s.window.editor_origin_x() + kWordX,
                   s.window.editor_origin_y() + s.window.caret_y() + s.window.caret_height() / 2};
  pointer_move(s.main(), at);
  pointer_press(s.main(), at, Qt::RightButton);
  pointer_release(s.main(), at, Qt::RightButton);
  // The menu takes its height from its entries once they are laid out.
  const bool clear = s.eventually([&s] { return menu_clear_of_line(s); });
  s.report.check("menu contextuel à 8 suggestions : dans la fenêtre, sans couvrir sa ligne",
                 analysed && s.window.ctx_suggestions().size() >= kMenuSuggestions && clear);
  return {};
}

}  // namespace elvarin::desktop::selftest
