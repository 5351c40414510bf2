import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// The find and replace bar at the top of the editor column. It holds no search logic: it
// shows the bridge's find properties and fires its find callbacks; hiding it is the
// application's answer to close_find.
Rectangle {
    id: bar
    required property QtObject app
    readonly property color label_color: Theme.dark ? "#e6e6e3" : "#23252a"

    color: Theme.dark ? "#2d2e33" : "#efefec"
    clip: true

    ColumnLayout {
        x: 12
        y: 7
        width: bar.width - 19
        spacing: 6
        visible: bar.app.find_visible

        RowLayout {
            objectName: "find_row"
            spacing: 6
            Layout.fillWidth: true
            Layout.preferredHeight: 34
            Text {
                text: "Rechercher"
                color: bar.label_color
                verticalAlignment: Text.AlignVCenter
                Layout.fillHeight: true
                Layout.minimumWidth: 80
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Controls.TextField {
                objectName: "find_field"
                placeholderText: "Texte à rechercher"
                text: bar.app.find_text
                Layout.fillWidth: true
                Layout.minimumWidth: Math.max(160, implicitWidth)
                Layout.alignment: Qt.AlignTop
                onTextEdited: {
                    bar.app.find_text = text
                    bar.app.find_edited(text)
                }
                onAccepted: bar.app.find_next(false)
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Escape) {
                        bar.app.close_find()
                        event.accepted = true
                    } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                               && (event.modifiers & Qt.ShiftModifier)) {
                        bar.app.find_next(true)
                        event.accepted = true
                    }
                }
            }
            Text {
                objectName: "find_status"
                text: bar.app.find_status
                color: Theme.dark ? "#a8aaad" : "#6b6e73"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.fillHeight: true
                Layout.minimumWidth: 110
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ToolButton {
                objectName: "find_previous"
                icon: "precedent"
                tooltip: "Occurrence précédente (Maj+F3)"
                Layout.minimumWidth: 40
                onClicked: bar.app.find_next(true)
            }
            ToolButton {
                objectName: "find_following"
                icon: "suivant"
                tooltip: "Occurrence suivante (F3)"
                Layout.minimumWidth: 40
                onClicked: bar.app.find_next(false)
            }
            Controls.CheckBox {
                objectName: "match_case"
                text: "Respecter la casse"
                checked: bar.app.find_match_case
                Layout.alignment: Qt.AlignTop
                onToggled: {
                    bar.app.find_match_case = checked
                    bar.app.find_case_toggled(checked)
                }
            }
            ToolButton {
                objectName: "find_close"
                icon: "fermer"
                tooltip: "Fermer (Échap)"
                Layout.minimumWidth: 40
                onClicked: bar.app.close_find()
            }
        }

        RowLayout {
            objectName: "replace_row"
            spacing: 6
            clip: true
            visible: bar.app.replace_visible
            Layout.fillWidth: true
            Layout.preferredHeight: bar.app.replace_visible ? 30 : 0
            Text {
                text: "Remplacer par"
                color: bar.label_color
                verticalAlignment: Text.AlignVCenter
                Layout.fillHeight: true
                Layout.minimumWidth: 80
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Controls.TextField {
                objectName: "replace_field"
                placeholderText: "Texte de remplacement"
                text: bar.app.replace_text
                Layout.fillWidth: true
                Layout.minimumWidth: Math.max(160, implicitWidth)
                Layout.alignment: Qt.AlignTop
                onTextEdited: bar.app.replace_text = text
                onAccepted: bar.app.replace_one()
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Escape) {
                        bar.app.close_find()
                        event.accepted = true
                    }
                }
            }
            AppButton {
                objectName: "replace_one"
                text: "Remplacer"
                Layout.alignment: Qt.AlignTop
                onClicked: bar.app.replace_one()
            }
            AppButton {
                objectName: "replace_all"
                text: "Tout remplacer"
                Layout.alignment: Qt.AlignTop
                onClicked: bar.app.replace_all()
            }
        }
    }
}
