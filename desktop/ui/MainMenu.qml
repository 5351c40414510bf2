import QtQuick
import QtQuick.Controls.Basic as Controls

// The main window's menu bar: Fichier, Édition, Affichage, Outils, Aide. Entries read the
// bridge's properties for their enabled state and check mark and run their command through
// `app.menu_command`; the shortcuts they show are matched by the window before the focused
// element sees the key (main_menu.h), so no entry registers one here.
Controls.MenuBar {
    id: bar
    required property QtObject app

    FittedMenu {
        objectName: "menu_file"
        title: "Fichier"
        MenuEntry { app: bar.app; text: "Nouveau"; command: "file_new" }
        MenuEntry { app: bar.app; text: "Ouvrir…"; command: "file_open" }
        FittedMenu {
            id: recent
            objectName: "menu_recent"
            title: "Fichiers récents"
            enabled: bar.app.recent_files.length > 0
            // One entry per remembered document, in the list's order, passing its row.
            Instantiator {
                model: bar.app.recent_files
                delegate: MenuEntry {
                    objectName: "recent_" + index
                    app: bar.app
                    text: modelData
                    onTriggered: bar.app.open_recent(index)
                }
                onObjectAdded: (index, entry) => recent.insertItem(index, entry)
                onObjectRemoved: (index, entry) => recent.removeItem(entry)
            }
            Controls.MenuSeparator {}
            MenuEntry { objectName: "recent_clear"; app: bar.app; text: "Effacer la liste"; command: "clear_recent" }
        }
        Controls.MenuSeparator {}
        MenuEntry { app: bar.app; text: "Enregistrer"; command: "file_save" }
        MenuEntry { app: bar.app; text: "Enregistrer sous…"; command: "file_save_as" }
        Controls.MenuSeparator {}
        MenuEntry { app: bar.app; text: "Quitter"; command: "quit" }
    }
    FittedMenu {
        objectName: "menu_edit"
        title: "Édition"
        MenuEntry { objectName: "entry_undo"; app: bar.app; text: "Annuler"; command: "edit_undo"; enabled: bar.app.can_undo }
        MenuEntry { objectName: "entry_redo"; app: bar.app; text: "Rétablir"; command: "edit_redo"; enabled: bar.app.can_redo }
        Controls.MenuSeparator {}
        MenuEntry { app: bar.app; text: "Couper"; command: "edit_cut" }
        MenuEntry { app: bar.app; text: "Copier"; command: "edit_copy" }
        MenuEntry { app: bar.app; text: "Coller"; command: "edit_paste" }
        MenuEntry { app: bar.app; text: "Tout sélectionner"; command: "edit_select_all" }
        Controls.MenuSeparator {}
        MenuEntry { app: bar.app; text: "Rechercher…"; command: "find" }
        MenuEntry { app: bar.app; text: "Remplacer…"; command: "replace" }
        MenuEntry { app: bar.app; text: "Occurrence suivante"; command: "find_next" }
        MenuEntry { app: bar.app; text: "Occurrence précédente"; command: "find_previous" }
    }
    FittedMenu {
        objectName: "menu_view"
        title: "Affichage"
        MenuEntry { app: bar.app; text: "Zoom avant"; command: "zoom_in" }
        MenuEntry { app: bar.app; text: "Zoom arrière"; command: "zoom_out" }
        MenuEntry { app: bar.app; text: "Réinitialiser le zoom"; command: "zoom_reset" }
        Controls.MenuSeparator {}
        MenuEntry { objectName: "entry_wrap"; app: bar.app; text: "Retour automatique à la ligne"; command: "toggle_wrap"; mark: bar.app.wrap_enabled }
        FittedMenu {
            objectName: "menu_theme"
            title: "Thème"
            MenuEntry { objectName: "entry_light"; app: bar.app; text: "Clair"; command: "theme_light"; mark: bar.app.theme === 1 }
            MenuEntry { objectName: "entry_dark"; app: bar.app; text: "Sombre"; command: "theme_dark"; mark: bar.app.theme === 2 }
            MenuEntry { objectName: "entry_auto"; app: bar.app; text: "Automatique (selon le système)"; command: "theme_auto"; mark: bar.app.theme === 0 }
        }
        MenuEntry { objectName: "entry_panel"; app: bar.app; text: "Panneau de corrections"; command: "toggle_panel"; mark: bar.app.panel_visible }
    }
    FittedMenu {
        objectName: "menu_tools"
        title: "Outils"
        MenuEntry { objectName: "entry_analyse"; app: bar.app; text: "Analyser le document"; command: "analyze_now"; enabled: bar.app.engine_ready }
        MenuEntry { objectName: "entry_realtime"; app: bar.app; text: "Correction en temps réel"; command: "toggle_realtime"; mark: bar.app.realtime_enabled }
        Controls.MenuSeparator {}
        MenuEntry { app: bar.app; text: "Dictionnaire…"; command: "open_dictionary" }
        MenuEntry { app: bar.app; text: "Paramètres…"; command: "open_settings" }
    }
    FittedMenu {
        objectName: "menu_help"
        title: "Aide"
        MenuEntry { app: bar.app; text: "À propos d'Elvarin"; command: "open_about" }
    }
}
