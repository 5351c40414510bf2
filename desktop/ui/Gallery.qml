import QtQuick

// Every widget of the kit in every look, for the eye and for the colour tests. Pointer
// states are pinned on the instances that show them.
ThemedWindow {
    id: gallery
    width: 1100
    height: 940
    title: "Elvarin — galerie des composants"

    component Caption: Text {
        width: 110
        color: Theme.text_muted
        font.pixelSize: Theme.font_small
        wrapMode: Text.Wrap
    }
    component Shelf: Row { spacing: 10 }

    Column {
        x: 16
        y: 12
        spacing: 14

        Shelf {
            Caption { text: "AppButton" }
            AppButton { objectName: "btn_normal"; text: "Normal" }
            AppButton { objectName: "btn_hover"; text: "Survolé"; hovered: true }
            AppButton { objectName: "btn_pressed"; text: "Enfoncé"; hovered: true; pressed: true }
            AppButton { objectName: "btn_checked"; text: "Coché"; checked: true }
            AppButton { objectName: "btn_checked_all"; text: "Coché, enfoncé"; checked: true; hovered: true; pressed: true }
            AppButton { objectName: "btn_disabled"; text: "Inactif"; enabled: false }
            AppButton { objectName: "btn_elided"; text: "Un libellé bien trop long"; width: 100 }
        }
        Shelf {
            Caption { text: "AppButton primaire" }
            AppButton { objectName: "pri_normal"; text: "Rechercher"; primary: true }
            AppButton { objectName: "pri_hover"; text: "Survolé"; primary: true; hovered: true }
            AppButton { objectName: "pri_pressed"; text: "Enfoncé"; primary: true; hovered: true; pressed: true }
            AppButton { objectName: "pri_checked_all"; text: "Coché, enfoncé"; primary: true; checked: true; hovered: true; pressed: true }
            AppButton { objectName: "pri_disabled"; text: "Inactif"; primary: true; enabled: false }
        }
        Shelf {
            Caption { text: "Separator, VSeparator" }
            Separator { objectName: "sep_h"; width: 200; anchors.verticalCenter: parent.verticalCenter }
            VSeparator { objectName: "sep_v"; height: 30 }
        }
        Shelf {
            height: 64
            Caption { text: "ToolButton" }
            ToolButton { objectName: "tool_normal"; icon: "ouvrir" }
            ToolButton { objectName: "tool_hover"; icon: "ouvrir"; hovered: true }
            ToolButton { objectName: "tool_pressed"; icon: "ouvrir"; hovered: true; pressed: true }
            ToolButton { objectName: "tool_active"; icon: "panneau"; active: true }
            ToolButton { objectName: "tool_active_pressed"; icon: "panneau"; active: true; pressed: true }
            ToolButton { objectName: "tool_disabled"; icon: "rechercher"; enabled: false }
            ToolButton { objectName: "tool_label"; icon: "rechercher"; text: "Rechercher" }
            ToolButton { objectName: "tool_label_disabled"; icon: "rechercher"; text: "Rechercher"; enabled: false }
            ToolButton { objectName: "tool_tip"; icon: "fermer"; tooltip: "Fermer la recherche (Échap)"; hovered: true }
        }
        Shelf {
            Caption { text: "TabButton, SectionTitle" }
            TabButton { objectName: "tab_selected"; text: "Définitions"; selected: true }
            TabButton { objectName: "tab_hover"; text: "Synonymes"; hovered: true }
            TabButton { objectName: "tab_normal"; text: "Antonymes" }
            TabButton { objectName: "tab_selected_hover"; text: "Conjugaison"; selected: true; hovered: true }
            TabButton { objectName: "tab_empty"; selected: true }
            SectionTitle { objectName: "section"; text: "Langue et variété" }
        }
        Shelf {
            Caption { text: "CategoryBadge" }
            CategoryBadge { objectName: "badge_0"; category: 0; text: "O" }
            CategoryBadge { objectName: "badge_1"; category: 1; text: "G" }
            CategoryBadge { objectName: "badge_2"; category: 2; text: "T" }
            CategoryBadge { objectName: "badge_3"; category: 3; text: "S" }
            CategoryBadge { objectName: "badge_4"; category: 4; text: "R" }
            CategoryBadge { objectName: "badge_m1"; category: -1; text: "R" }
            CategoryBadge { objectName: "badge_26"; category: 1; text: "G"; size: 26 }
            CategoryBadge { objectName: "badge_multi"; category: 2; text: "ABCD" }
            CategoryBadge { objectName: "badge_empty"; category: 3 }
        }
        Row {
            spacing: 10
            Caption { text: "DiagItem" }
            Column {
                spacing: 4
                DiagItem {
                    objectName: "diag_normal"; width: 360
                    row: ({ category_name: "Orthographe", excerpt: "dévelopement", badge: "O",
                            message: "Mot inconnu", category: 0, key: 1, severity: 0 })
                }
                DiagItem {
                    objectName: "diag_hover"; width: 360; hovered: true
                    row: ({ category_name: "Grammaire", excerpt: "un semaine", badge: "G",
                            message: "Accord du déterminant", category: 1, key: 2, severity: 1 })
                }
                DiagItem {
                    objectName: "diag_selected"; width: 360; selected: true
                    row: ({ category_name: "Typographie", excerpt: "9h30", badge: "T",
                            message: "Espace avant l'unité", category: 2, key: 3, severity: 2 })
                }
            }
            Column {
                spacing: 4
                DiagItem {
                    objectName: "diag_selected_hover"; width: 360; selected: true; hovered: true
                    row: ({ category_name: "Style", excerpt: "très très", badge: "S",
                            message: "Répétition", category: 3, key: 4, severity: 2 })
                }
                DiagItem {
                    objectName: "diag_regional"; width: 360
                    row: ({ category_name: "Particularités régionales", excerpt: "chum", badge: "R",
                            message: "Mot familier du Québec", category: 4, key: 5, severity: 0 })
                }
                DiagItem {
                    objectName: "diag_long"; width: 360
                    row: ({ category_name: "Grammaire", excerpt: "Il sont partis hier soir sans prévenir personne",
                            badge: "G", message: "Le verbe ne s'accorde pas avec son sujet, qui est au singulier",
                            category: 1, key: 6, severity: 0 })
                }
            }
        }
        Shelf {
            Caption { text: "Chip" }
            Chip { objectName: "chip_rest"; word: "content" }
            Chip { objectName: "chip_hover"; word: "heureux"; hovered: true }
            Chip { objectName: "chip_note"; word: "ravi"; note: "familier" }
            Chip { objectName: "chip_empty" }
        }
        Shelf {
            Caption { text: "TenseBlock" }
            TenseBlock {
                objectName: "tense_full"; width: 150
                tense: ({ name: "Présent", forms: ["je chante", "tu chantes", "il chante", "nous chantons",
                                                   "vous chantez", "ils chantent"] })
            }
            TenseBlock { objectName: "tense_empty"; width: 150; tense: ({ name: "Passé simple", forms: [] }) }

            Caption { text: "WordList" }
            WordList { objectName: "words_empty"; width: 150; height: 120 }
            WordList {
                objectName: "words"; width: 170; height: 120; selected: 1
                model: ["courriel", "clavarder", "magasiner", "une entrée dont le texte est bien trop long"]
            }
            WordList { objectName: "words_beyond"; width: 120; height: 120; selected: 5; model: ["un", "deux"] }
        }
        Shelf {
            height: 120
            Caption { text: "VScrollBar, HScrollBar" }
            VScrollBar { objectName: "vbar_fit"; height: 120; content_length: 101; visible_length: 100 }
            VScrollBar { objectName: "vbar_start"; height: 120; content_length: 1000; visible_length: 250 }
            VScrollBar { objectName: "vbar_mid"; height: 120; content_length: 1000; visible_length: 250; offset: 375 }
            VScrollBar { objectName: "vbar_end"; height: 120; content_length: 1000; visible_length: 250; offset: 9999 }
            VScrollBar { objectName: "vbar_hover"; height: 120; content_length: 1000; visible_length: 250; hovered: true }
            VScrollBar { objectName: "vbar_pressed"; height: 120; content_length: 1000; visible_length: 250; hovered: true; pressed: true }
            Column {
                spacing: 8
                HScrollBar { objectName: "hbar_fit"; width: 200; content_length: 100; visible_length: 100 }
                HScrollBar { objectName: "hbar_mid"; width: 200; content_length: 800; visible_length: 200; offset: 300 }
                HScrollBar { objectName: "hbar_hover"; width: 200; content_length: 800; visible_length: 200; hovered: true }
            }
            Caption { text: "ShadowBox (bulle d'une faute)" }
            Item {
                width: 220
                height: 80
                ShadowBox { box: Qt.rect(shadowed.x, shadowed.y, shadowed.width, shadowed.height); corner_radius: 5; blur: 6; alpha: 64 }
                Rectangle {
                    id: shadowed
                    objectName: "shadow_box"
                    x: 14; y: 14; width: 190; height: 48; radius: 5
                    color: Theme.surface
                    Text { anchors.centerIn: parent; text: "Mot inconnu : « chevals »"; color: Theme.text }
                }
            }
        }
    }
}
