import QtQuick
import QtQuick.Layouts

// Tool-bar button: an 18 px icon tinted by state, an optional label, and a tooltip shown
// below it while the pointer is over it.
Rectangle {
    id: button
    // Name of an icon of the program (icons/NAME.svg), drawn tinted.
    property string icon: ""
    property string text: ""
    property string tooltip: ""
    property bool active: false
    // Pointer states; the widget gallery pins them to show each look.
    property bool hovered: area.containsMouse
    property bool pressed: area.pressed
    signal clicked()

    readonly property color icon_color: !enabled ? Theme.disabled : (active ? Theme.primary : Theme.text)

    // From the label's natural width, so that a narrowed button elides its label instead.
    implicitWidth: row.leftPadding + 18 + (text !== "" ? row.spacing + Math.ceil(label.implicitWidth) : 0) + row.rightPadding
    implicitHeight: 34
    Layout.minimumHeight: 34
    Layout.maximumHeight: 34
    Layout.fillWidth: false
    z: tip.active ? 1 : 0

    radius: Theme.radius
    color: !enabled ? "transparent" : (pressed ? Theme.pressed : (hovered || active ? Theme.hover : "transparent"))

    Row {
        id: row
        x: Math.max(0, (button.width - implicitWidth) / 2)
        height: 34
        leftPadding: 8
        rightPadding: 9
        spacing: 6
        Image {
            objectName: "icon"
            y: 8
            width: 18
            height: 18
            sourceSize: Qt.size(18 * Screen.devicePixelRatio, 18 * Screen.devicePixelRatio)
            source: button.icon === "" ? ""
                  : "image://tinted/" + button.icon + "/" + button.icon_color.toString().substring(1)
            Accessible.role: Accessible.Graphic
        }
        Text {
            id: label
            objectName: "label"
            visible: button.text !== ""
            width: Math.max(0, Math.min(Math.ceil(implicitWidth), button.width - row.leftPadding - 18 - row.spacing - row.rightPadding))
            elide: Text.ElideRight
            height: 34
            text: button.text
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.font_normal
            color: button.enabled ? Theme.text : Theme.disabled
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    // Created while shown, destroyed when hidden; 4 px below the button, never clipped by it.
    Loader {
        id: tip
        active: button.enabled && button.hovered && button.tooltip !== ""
        x: 0
        y: 38
        sourceComponent: Rectangle {
            objectName: "tooltip"
            width: tip_text.implicitWidth + 14
            height: tip_text.implicitHeight + 8
            radius: 4
            color: Theme.dark ? "#3a3b40" : Theme.ink
            Text {
                id: tip_text
                x: (parent.width - width) / 2
                y: (parent.height - height) / 2
                text: button.tooltip
                textFormat: Text.PlainText
                font.pixelSize: Theme.font_small
                color: "#ffffff"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: tooltip
    Accessible.onPressAction: if (enabled) clicked()
}
