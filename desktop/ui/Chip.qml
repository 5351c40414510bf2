import QtQuick
import QtQuick.Layouts

// Pill-shaped button showing one related word and an optional note.
Rectangle {
    id: chip
    property string word: ""
    property string note: ""
    // Pointer state; the widget gallery pins it to show the look.
    property bool hovered: area.containsMouse
    signal clicked()

    readonly property string shown_text: note === "" ? word : word + "  · " + note

    implicitWidth: Math.ceil(label.implicitWidth) + 18
    implicitHeight: 28
    Layout.minimumWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
    Layout.minimumHeight: 28
    Layout.maximumHeight: 28
    radius: 14
    border.width: 1
    border.color: hovered ? Theme.primary : Theme.border
    color: hovered ? Theme.selected : Theme.surface_alt

    Text {
        id: label
        x: 9
        y: (28 - height) / 2
        text: chip.shown_text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }

    Accessible.role: Accessible.Button
    Accessible.name: note === "" ? word : word + " (" + note + ")"
    Accessible.onPressAction: clicked()
}
