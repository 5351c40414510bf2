import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// "Affichage": theme, text size, word wrap.
ColumnLayout {
    spacing: 12

    SectionTitle { text: "Apparence" }
    RowLayout {
        Layout.fillHeight: false
        spacing: 12
        RowLabel { text: "Thème" }
        Controls.ComboBox {
            Layout.fillWidth: true
            objectName: "theme"
            model: ["Automatique (selon le système)", "Clair", "Sombre"]
            currentIndex: bridge.theme
            onActivated: {
                bridge.theme = currentIndex
                bridge.changed_settings()
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: 12
        RowLabel { text: "Taille du texte (points)" }
        Controls.SpinBox {
            Layout.fillWidth: true
            objectName: "font_size"
            from: 6
            to: 72
            value: bridge.font_size
            onValueModified: {
                bridge.font_size = value
                bridge.changed_settings()
            }
        }
    }
    PreferenceBox { objectName: "wrap"; text: "Retour automatique à la ligne"; key: "wrap" }
    Item { Layout.fillHeight: true }
}
