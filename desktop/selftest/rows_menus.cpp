// Rows 58 to 60: menus as drawn. In the light theme the context menu of row 57 dims its
// disabled entries, "Remplacer par un synonyme" among them when the word has no synonyms
// (no lexical database); the openers of "Fichiers récents" and "Thème" stand aligned with
// the entries around them.
#include "desktop/selftest/input.h"
#include "desktop/selftest/looks.h"
#include "desktop/selftest/script.h"

#include <QQuickItem>
#include <QVariant>

#include <cmath>

namespace elvarin::desktop::selftest {

namespace {

QQuickItem* entry_at(QObject* menu, int index) {
  QQuickItem* entry = nullptr;
  if (menu != nullptr) QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, index));
  return entry;
}

QQuickItem* entry_titled(QObject* menu, const QString& title) {
  const int count = menu ? menu->property("count").toInt() : 0;
  for (int i = 0; i < count; ++i)
    if (QQuickItem* entry = entry_at(menu, i); entry && entry->property("text").toString() == title) return entry;
  return nullptr;
}

QQuickItem* label_of(QQuickItem* entry) {
  return entry ? entry->property("contentItem").value<QQuickItem*>() : nullptr;
}

QObject* context_menu(Script& s) { return s.main().property("open_menu").value<QObject*>(); }

// Whether `title` is disabled and drawn fainter than "Coller", enabled, of the same menu
// (the menu's entries are found and drawn as the frames come).
bool dimmed(Script& s, const QString& title) {
  return s.eventually([&] {
    QObject* menu = context_menu(s);
    QQuickItem* entry = entry_titled(menu, title);
    QQuickItem* enabled = entry_titled(menu, QStringLiteral("Coller"));
    if (entry == nullptr || enabled == nullptr || entry->isEnabled() || !enabled->isEnabled()) return false;
    const QImage shot = s.picture(s.main());
    return ink_strength(shot, window_rect(label_of(entry))) <=
           kDimmedInk * ink_strength(shot, window_rect(label_of(enabled)));
  });
}

// Whether the titles of entries `a` and `b` of the menu bar's menu `name` start at one x.
bool aligned(Script& s, const char* name, int a, int b) {
  auto* menu = s.main().findChild<QObject*>(QString::fromLatin1(name), Qt::FindChildrenRecursively);
  if (menu == nullptr) return false;
  QMetaObject::invokeMethod(menu, "open");
  // The entries take their places once the open menu is laid out.
  const bool same_x = s.eventually([&] {
    const QRectF first = window_rect(label_of(entry_at(menu, a)));
    const QRectF second = window_rect(label_of(entry_at(menu, b)));
    return !first.isEmpty() && !second.isEmpty() && std::fabs(first.x() - second.x()) <= 1;
  });
  QMetaObject::invokeMethod(menu, "close");
  s.pump();
  return same_x;
}

}  // namespace

RowResult row_menu_dimmed(Script& s) {
  // Nothing is selected: "Couper" is disabled.
  s.report.check("menu contextuel, thème clair : entrée inactive grisée", dimmed(s, QStringLiteral("Couper")));
  return {};
}

RowResult row_synonyms_dimmed(Script& s) {
  const bool synonyms = !s.window.ctx_synonyms().isEmpty();
  s.report.check("« Remplacer par un synonyme » inactif et grisé sans synonymes",
                 !synonyms && dimmed(s, QStringLiteral("Remplacer par un synonyme")));
  key(s.main(), Qt::Key_Escape);
  s.pump();
  return {};
}

RowResult row_submenus_aligned(Script& s) {
  // "Nouveau" and "Fichiers récents"; "Retour automatique à la ligne" and "Thème".
  s.report.check("« Fichiers récents » et « Thème » alignés sur les autres entrées",
                 aligned(s, "menu_file", 0, 2) && aligned(s, "menu_view", 4, 5));
  return {};
}

}  // namespace elvarin::desktop::selftest
