import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Controls.impl

// One entry of the menus (the menu bar's, their submenus' openers, the editor's context
// menu): its title, the shortcut on the right, a check mark while `mark` holds (the entry
// never toggles it: the mark follows the property it is bound to), the submenu arrow for
// an opener. Rows are 26 high, so that a long context menu leaves room around it; a
// disabled entry is drawn in the theme's disabled colour. Activating it runs `command`
// through the window (`app.menu_command`); an entry without a command answers its
// `triggered` signal itself.
Controls.MenuItem {
    id: entry
    property QtObject app: null
    property string command: ""
    property bool mark: false
    readonly property string shortcut_label: app && command !== "" ? app.shortcut_text(command) : ""
    readonly property color ink: entry.enabled ? Theme.text : Theme.disabled

    leftPadding: 28
    rightPadding: entry.subMenu && entry.arrow ? entry.arrow.width + 18 : 12
    topPadding: 4
    bottomPadding: 4
    arrow: ColorImage {
        x: entry.width - width - 12
        y: (entry.height - height) / 2
        visible: entry.subMenu !== null
        source: entry.subMenu ? "qrc:/qt-project.org/imports/QtQuick/Controls/Basic/images/arrow-indicator.png" : ""
        color: entry.ink
    }
    indicator: Text {
        x: 10
        y: (entry.height - height) / 2
        text: entry.mark ? "✓" : ""
        color: entry.ink
    }
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 26
        x: 1
        y: 1
        width: entry.width - 2
        height: entry.height - 2
        color: entry.down ? Theme.pressed : (entry.highlighted ? Theme.hover : "transparent")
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
            color: entry.ink
        }
        Text {
            id: keys
            anchors.right: parent.right
            height: parent.height
            text: entry.shortcut_label
            verticalAlignment: Text.AlignVCenter
            color: entry.enabled ? Theme.text_muted : Theme.disabled
        }
    }
    Accessible.checkable: entry.mark
    Accessible.checked: entry.mark
    onTriggered: if (app && command !== "") app.menu_command(command)
}
