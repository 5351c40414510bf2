// The row records of the windows' lists, made from the application's plain views: each
// conversion consumes its input, keeps its order and makes exactly one record per element,
// nested lists included. UI thread (the records are Qt values).
#ifndef ELVARIN_DESKTOP_APP_VIEW_ROWS_H_
#define ELVARIN_DESKTOP_APP_VIEW_ROWS_H_

#include "desktop/model/panel.h"
#include "desktop/model/view_data.h"
#include "desktop/ui/rows.h"

#include <vector>

namespace elvarin::desktop::app {

// Finding rows of the corrections panel.
QList<ui::DiagRow> diag_rows(std::vector<PanelRow> rows);
// The definitions tab: one record per entry.
QList<ui::DefEntry> def_entries(std::vector<views::EntryView> entries);
QList<ui::DefSense> def_senses(std::vector<views::SenseView> senses);
// The synonyms and antonyms tabs.
QList<ui::RelGroup> rel_groups(std::vector<views::GroupView> groups);
// The conjugation tab.
QList<ui::ConjMood> conj_moods(std::vector<views::MoodView> moods);
// The integration page.
QList<ui::IntegrationRow> integration_rows(std::vector<integration::Product> products);

// The fixed texts of the mail client's pre-send option.
inline constexpr const char* kAntiOubliLabel = "Anti-oubli : vérifier le message avant l'envoi";
inline constexpr const char* kAntiOubliNote =
    "Avant chaque envoi, Ambrel signale un objet vide, un message sans destinataire, une pièce jointe annoncée mais "
    "absente, un prénom qui ne correspond à aucun destinataire et les fautes restantes.";

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_VIEW_ROWS_H_
