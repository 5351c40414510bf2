import QtQuick
import QtQuick.Layouts

// One tab of a tab bar. The owner decides which tab is current and answers clicked().
Rectangle {
    id: tab
    property string text: ""
    property bool selected: false
    // Pointer state; the widget gallery pins it to show the look.
    property bool hovered: area.containsMouse
    signal clicked()

    implicitWidth: Math.ceil(label.implicitWidth) + 24
    implicitHeight: 34
    Layout.minimumWidth: Math.ceil(label.implicitWidth) + 24
    Layout.fillWidth: false
    color: hovered && !selected ? Theme.hover : "transparent"

    Text {
        id: label
        x: (tab.width - width) / 2
        y: (34 - height) / 2
        text: tab.text
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_normal
        font.weight: tab.selected ? Font.DemiBold : Font.Normal
        color: tab.selected ? Theme.text : Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        objectName: "underline"
        x: 8
        y: 31
        width: tab.width - 16
        height: 3
        radius: 1.5
        color: tab.selected ? Theme.primary : "transparent"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tab.clicked()
    }

    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: clicked()
}
