import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// One row of the rule options: a group heading, or an option's check box with its detail
// line when the detail says more than the label. A toggle reports the row's index.
Item {
    id: row
    required property int index
    required property string label
    required property string detail
    required property bool checked
    required property bool is_heading
    readonly property bool shows_detail: !is_heading && detail !== "" && detail !== label

    implicitHeight: column.implicitHeight + (is_heading ? 10 : 2) + 2

    ColumnLayout {
        id: column
        x: 0
        y: row.is_heading ? 10 : 2
        width: row.width - 14
        spacing: 0
        Text {
            objectName: "heading"
            visible: row.is_heading
            text: row.label
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_large
            font.weight: Font.DemiBold
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Controls.CheckBox {
            objectName: "option"
            visible: !row.is_heading
            Layout.fillWidth: true
            text: row.label
            checked: row.checked
            onToggled: bridge.rule_toggled(row.index, checked)
        }
        Text {
            objectName: "detail"
            visible: row.shows_detail
            Layout.fillWidth: true
            leftPadding: 30
            text: row.detail
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_small
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
