import QtQuick
import QtQuick.Controls.Basic as Controls

// One entry of the main menu: its title, the shortcut on the right, and a check mark while
// `mark` holds (the entry never toggles it: the mark follows the property it is bound to).
// Activating it runs `command` through the window (`app.menu_command`); an entry without a
// command answers its `triggered` signal itself.
Controls.MenuItem {
    id: entry
    property QtObject app: null
    property string command: ""
    property bool mark: false
    readonly property string shortcut_label: app && command !== "" ? app.shortcut_text(command) : ""

    leftPadding: 28
    rightPadding: 12
    indicator: Text {
        x: 10
        y: (entry.height - height) / 2
        text: entry.mark ? "✓" : ""
        color: entry.enabled ? Theme.text : Theme.text_muted
    }
    contentItem: Item {
        implicitWidth: title.implicitWidth + (keys.text === "" ? 0 : keys.implicitWidth + 32)
        implicitHeight: title.implicitHeight
        Text {
            id: title
            width: parent.width - (keys.text === "" ? 0 : keys.implicitWidth + 16)
            height: parent.height
            text: entry.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: entry.enabled ? Theme.text : Theme.text_muted
        }
        Text {
            id: keys
            anchors.right: parent.right
            height: parent.height
            text: entry.shortcut_label
            verticalAlignment: Text.AlignVCenter
            color: Theme.text_muted
        }
    }
    Accessible.checkable: entry.mark
    Accessible.checked: entry.mark
    onTriggered: if (app && command !== "") app.menu_command(command)
}
