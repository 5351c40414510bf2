import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// One product of the integration page: its switch, "Parcourir…", its location line and,
// when given, a note, its option box and the option's explanation. Actions report the
// row's index.
Item {
    id: row
    required property int index
    required property string name
    required property string note
    required property string option_label
    required property string option_detail
    required property string path
    // The record itself, for `enabled` (a plain declaration would shadow Item.enabled).
    required property var model
    required property bool found
    required property bool option_checked
    required property bool option_enabled

    implicitHeight: column.implicitHeight + 10 + 4

    ColumnLayout {
        id: column
        y: 10
        width: row.width
        spacing: 2
        RowLayout {
            spacing: 8
            Controls.CheckBox {
                objectName: "enable"
                text: row.name
                checked: row.model.enabled
                enabled: row.found
                onToggled: bridge.integration_toggled(row.index, checked)
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "browse"
                text: "Parcourir…"
                Layout.fillHeight: true
                Accessible.name: "Indiquer l'emplacement de " + row.name
                onClicked: bridge.integration_browse(row.index)
            }
        }
        RowDetail { objectName: "location"; text: row.path; color: Theme.text }
        RowDetail { objectName: "note"; visible: row.note !== ""; text: row.note }
        Controls.CheckBox {
            objectName: "option"
            visible: row.option_label !== ""
            Layout.leftMargin: 30
            Layout.topMargin: 4
            Layout.maximumWidth: row.width - 30
            text: row.option_label
            checked: row.option_checked
            enabled: row.option_enabled
            onToggled: bridge.integration_option_toggled(row.index, checked)
        }
        RowDetail { objectName: "option_detail"; visible: row.option_label !== "" && row.option_detail !== ""; text: row.option_detail }
    }
}
