import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// "Correction": profile, spelling variant, real-time checking, the five kinds of findings
// and the long-sentence threshold. Each control writes its window property, then fires
// changed_settings; values the application writes fire nothing.
Controls.ScrollView {
    id: set_scroll
    objectName: "set_scroll"
    contentWidth: availableWidth
    clip: true

    ColumnLayout {
        width: set_scroll.availableWidth - 12
        spacing: 12

        SectionTitle { text: "Langue et variété" }
        RowLayout {
            Layout.fillHeight: false
            spacing: 12
            RowLabel { text: "Langue de correction" }
            Controls.ComboBox {
                objectName: "language"
                Layout.fillWidth: true
                model: ["Français"]
                currentIndex: 0
            }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: 12
            RowLabel { text: "Profil" }
            Controls.ComboBox {
                Layout.fillWidth: true
                objectName: "profile"
                model: ["Français québécois", "Français international"]
                currentIndex: bridge.profile_index
                onActivated: {
                    bridge.profile_index = currentIndex
                    bridge.changed_settings()
                }
            }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: 12
            RowLabel { text: "Variante orthographique" }
            Controls.ComboBox {
                Layout.fillWidth: true
                objectName: "variant"
                model: ["Toutes les graphies", "Traditionnelle", "Rectifiée (1990)"]
                currentIndex: bridge.variant_index
                onActivated: {
                    bridge.variant_index = currentIndex
                    bridge.changed_settings()
                }
            }
        }
        Separator {}
        SectionTitle { text: "Vérifications" }
        PreferenceBox { objectName: "realtime"; text: "Correction en temps réel (analyse pendant la frappe)"; key: "realtime" }
        PreferenceBox { objectName: "check_spelling"; text: "Afficher les fautes d'orthographe"; key: "check_spelling" }
        PreferenceBox { objectName: "check_grammar"; text: "Afficher les fautes de grammaire"; key: "check_grammar" }
        PreferenceBox { objectName: "check_typography"; text: "Afficher les fautes de typographie"; key: "check_typography" }
        PreferenceBox { objectName: "check_style"; text: "Afficher les suggestions de style"; key: "check_style" }
        PreferenceBox { objectName: "show_regional"; text: "Afficher les particularités régionales"; key: "show_regional" }
        RowLayout {
            Layout.fillHeight: false
            spacing: 12
            RowLabel { text: "Longueur maximale des phrases (mots)" }
            Controls.SpinBox {
                Layout.fillWidth: true
                objectName: "long_sentence_words"
                from: 5
                to: 500
                value: bridge.long_sentence_words
                onValueModified: {
                    bridge.long_sentence_words = value
                    bridge.changed_settings()
                }
            }
        }
    }
}
