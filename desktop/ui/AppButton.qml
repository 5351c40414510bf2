import QtQuick
import QtQuick.Layouts

// Push button: ordinary (outlined) or primary (orange fill), optionally checked.
Rectangle {
    id: button
    property string text: ""
    property bool primary: false
    property bool checked: false
    // Pointer states; the widget gallery pins them to show each look.
    property bool hovered: area.containsMouse
    property bool pressed: area.pressed
    signal clicked()
    signal double_clicked()

    implicitWidth: Math.ceil(label.implicitWidth) + 24
    implicitHeight: Math.max(30, label.implicitHeight)
    Layout.minimumWidth: Math.ceil(label.implicitWidth) + 24
    Layout.minimumHeight: 30
    Layout.fillWidth: false

    radius: Theme.radius
    border.width: primary ? 0 : 1
    border.color: checked ? Theme.primary : Theme.border
    color: {
        if (!enabled) return primary ? Theme.disabled_fill : Theme.surface_alt
        if (checked && !primary) return Theme.selected
        if (pressed) return primary ? Theme.primary_pressed : Theme.pressed
        if (hovered) return primary ? "#ff8020" : Theme.hover
        return primary ? Theme.primary : Theme.surface
    }

    Text {
        id: label
        x: 8
        y: (button.height - height) / 2
        width: button.width - 16
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: Theme.font_normal
        font.weight: button.primary || button.checked ? Font.DemiBold : Font.Normal
        color: !button.enabled ? (button.primary ? Theme.disabled_fill_text : Theme.disabled) : (button.primary ? "#ffffff" : Theme.text)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
        // The second press of a double click: its click, then the double click.
        onDoubleClicked: {
            button.clicked()
            button.double_clicked()
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: if (enabled) clicked()
}
