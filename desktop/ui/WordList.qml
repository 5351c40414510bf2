import QtQuick
import QtQuick.Controls.Basic as Controls

// Framed list of text lines with one selectable row. The selection is one index (-1 for
// none) that the owner binds both ways; the list never clears, clamps or shifts it.
Rectangle {
    id: list
    // A list of strings (an array, a string list or a one-role list model).
    property var model: []
    property int selected: -1
    // What an empty list shows.
    property string empty_text: "(liste vide)"

    color: Theme.surface
    border.width: 1
    border.color: Theme.border
    radius: Theme.radius

    Text {
        objectName: "empty"
        visible: view.count === 0
        x: 10
        y: 10
        width: list.width - 20
        text: list.empty_text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ListView {
        id: view
        objectName: "view"
        anchors.fill: parent
        model: list.model
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Rows are chosen with the pointer or through accessibility only.
        keyNavigationEnabled: false
        activeFocusOnTab: false
        Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }
        Accessible.role: Accessible.List

        delegate: Rectangle {
            id: row
            required property int index
            required property var modelData
            readonly property bool is_selected: index === list.selected
            width: ListView.view.width
            height: 28
            color: is_selected ? Theme.selected : (area.containsMouse ? Theme.hover : "transparent")

            Text {
                x: 10
                width: row.width - 20
                height: 28
                text: row.modelData
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                onClicked: list.selected = row.index
            }
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData
            Accessible.selected: is_selected
            Accessible.onPressAction: list.selected = row.index
        }
    }
}
