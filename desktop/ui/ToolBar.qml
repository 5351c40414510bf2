import QtQuick
import QtQuick.Layouts

// The main window's tool bar: file, history and tool groups, then a gap and the panel
// switch at the right end. Every button fires one callback of `app`; enabled and checked
// states are bindings on its properties. The bar handles no keys.
Rectangle {
    id: bar
    required property QtObject app

    color: Theme.dark ? "#26272b" : "#ffffff"
    implicitHeight: 46

    // One cell: at least 40 wide, shrinking towards that when the bar is narrow, never
    // growing past its preferred width (only the gap takes spare width).
    component Button: ToolButton {
        Layout.fillWidth: true
        Layout.minimumWidth: 40
        Layout.preferredWidth: Math.max(40, implicitWidth)
        Layout.maximumWidth: Math.max(40, implicitWidth)
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 6
    }
    component Gap: VSeparator {
        Layout.fillHeight: false
        Layout.preferredHeight: 24
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 11
    }

    RowLayout {
        objectName: "tool_row"
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 2

        Button {
            objectName: "tool_new"
            icon: "nouveau"
            tooltip: "Nouveau document (Ctrl+N)"
            onClicked: bar.app.file_new()
        }
        Button {
            objectName: "tool_open"
            icon: "ouvrir"
            tooltip: "Ouvrir un fichier (Ctrl+O)"
            onClicked: bar.app.file_open()
        }
        Button {
            objectName: "tool_save"
            icon: "enregistrer"
            tooltip: "Enregistrer (Ctrl+S)"
            onClicked: bar.app.file_save()
        }
        Gap { objectName: "tool_separator_1" }
        Button {
            objectName: "tool_undo"
            icon: "annuler"
            tooltip: "Annuler (Ctrl+Z)"
            enabled: bar.app.can_undo
            onClicked: bar.app.edit_undo()
        }
        Button {
            objectName: "tool_redo"
            icon: "retablir"
            tooltip: "Rétablir (Ctrl+Y)"
            enabled: bar.app.can_redo
            onClicked: bar.app.edit_redo()
        }
        Gap { objectName: "tool_separator_2" }
        Button {
            objectName: "tool_analyse"
            icon: "analyser"
            text: "Analyser le document"
            tooltip: "Analyser tout le document (F7)"
            enabled: bar.app.engine_ready
            onClicked: bar.app.analyze_now()
        }
        Button {
            objectName: "tool_find"
            icon: "rechercher"
            text: "Rechercher"
            tooltip: "Rechercher dans le texte (Ctrl+F)"
            active: bar.app.find_visible
            onClicked: bar.app.show_find(false)
        }
        Button {
            objectName: "tool_dictionary"
            icon: "dictionnaire"
            text: "Dictionnaire"
            tooltip: "Définitions, synonymes, conjugaison (F8)"
            onClicked: bar.app.open_dictionary()
        }
        Button {
            objectName: "tool_settings"
            icon: "parametres"
            text: "Paramètres"
            tooltip: "Préférences de correction et d'affichage"
            onClicked: bar.app.open_settings()
        }
        Item {
            objectName: "tool_gap"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: 0
        }
        Button {
            objectName: "tool_panel"
            icon: "panneau"
            tooltip: "Afficher ou masquer le panneau de corrections"
            active: bar.app.panel_visible
            onClicked: bar.app.toggle_panel()
        }
    }
}
