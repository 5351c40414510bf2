import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// "Règles avancées": the engine's rule options under their group headings, one check box
// each, and "Valeurs par défaut".
ColumnLayout {
    spacing: 8

    RowLayout {

        Layout.fillHeight: false
        spacing: 8
        Text {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: "Options avancées des règles de grammaire et de typographie. Les valeurs modifiées sont enregistrées dans les préférences."
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppButton {
            objectName: "reset_rules"
            text: "Valeurs par défaut"
            Layout.fillHeight: true
            onClicked: bridge.reset_rules()
        }
    }
    Text {
        objectName: "rules_message"
        Layout.fillWidth: true
        visible: bridge.rules_message !== ""
        text: bridge.rules_message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    ListView {
        id: list
        objectName: "rule_list"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 50
        Layout.minimumWidth: 50
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: bridge.rule_rows
        Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded; width: 14 }
        Accessible.role: Accessible.List
        delegate: AdvancedRuleRow { width: list.width }
    }
}
