// Rows 61 and 62: disabled controls look disabled. In the dark theme the tool bar's
// "Annuler", with nothing to undo in a new document, draws its icon fainter than the
// enabled "Nouveau"; on the personal dictionary page "Retirer", with no word chosen, draws
// its label fainter than the enabled "Réinitialiser les préférences".
#include "desktop/app/app_window.h"
#include "desktop/headless.h"
#include "desktop/selftest/looks.h"
#include "desktop/selftest/script.h"

namespace elvarin::desktop::selftest {

namespace {

constexpr int kPersonalTab = 2;
constexpr QSize kSettingsSize{720, 600};
// Inside a button's outline: the label alone.
constexpr double kInset = 4;

QRectF inside(const QQuickItem* item) { return window_rect(item).adjusted(kInset, kInset, -kInset, -kInset); }

}  // namespace

RowResult row_tool_dimmed(Script& s) {
  s.state().documents().new_document();
  emit s.window.choose_theme(2);
  const bool dimmed = s.eventually([&s] {
    const QImage shot = s.picture(s.main());
    QQuickItem* undo = s.window.item(QStringLiteral("tool_undo"));
    QQuickItem* fresh = s.window.item(QStringLiteral("tool_new"));
    QQuickItem* undo_icon = undo ? app::find_item(undo, QStringLiteral("icon")) : nullptr;
    QQuickItem* new_icon = fresh ? app::find_item(fresh, QStringLiteral("icon")) : nullptr;
    return undo_icon && new_icon && !s.window.can_undo() &&
           ink_strength(shot, window_rect(undo_icon)) <= kDimmedInk * ink_strength(shot, window_rect(new_icon));
  });
  s.report.check("thème sombre : icône inactive de la barre d'outils grisée", dimmed);
  emit s.window.choose_theme(1);
  s.pump();
  return {};
}

RowResult row_remove_dimmed(Script& s) {
  emit s.window.open_settings();
  s.pump();
  app::SettingsWindow* settings = s.state().preferences().settings_window();
  bool dimmed = false;
  if (settings != nullptr) {
    headless::place_at_scale(settings->window(), 1, kSettingsSize);
    settings->set_current_tab(kPersonalTab);
    settings->set_word_selected(-1);
    dimmed = s.eventually([&] {
      const QImage shot = s.picture(settings->window());
      QQuickItem* root = settings->window().contentItem();
      QQuickItem* remove = app::find_item(root, QStringLiteral("remove"));
      QQuickItem* reset = app::find_item(root, QStringLiteral("reset_settings"));
      return remove && reset && !remove->isEnabled() &&
             ink_strength(shot, inside(remove)) <= kDimmedInk * ink_strength(shot, inside(reset));
    });
    settings->window().hide();
  }
  s.report.check("« Retirer » grisé sans mot choisi", dimmed);
  s.activate_main();
  return {};
}

}  // namespace elvarin::desktop::selftest
