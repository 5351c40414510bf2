import QtQuick
import QtQuick.Layouts

// One finding of the corrections list: badge, excerpt above message, and severity mark.
Rectangle {
    id: item
    // A DiagRow record (a list model's row object or a map with the same fields).
    property var row: ({ category_name: "", excerpt: "", badge: "", message: "",
                         category: 0, key: 0, severity: 0 })
    property bool selected: false
    // Pointer state; the widget gallery pins it to show the look.
    property bool hovered: area.containsMouse
    signal clicked()

    readonly property string mark: row.severity === 0 ? "●" : (row.severity === 1 ? "▲" : "○")

    implicitHeight: 52
    implicitWidth: layout.implicitWidth + 16
    color: selected ? Theme.selected : (hovered ? Theme.hover : "transparent")
    border.width: selected ? 1 : 0
    border.color: Theme.primary
    radius: Theme.radius

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 8
        spacing: 10
        CategoryBadge {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: size
            Layout.preferredHeight: size
            category: item.row.category
            text: item.row.badge
        }
        // The excerpt above the message, the pair centred in the 36 between the paddings.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignTop
            Column {
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    objectName: "excerpt"
                    width: parent.width
                    text: item.row.excerpt
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Theme.font_normal
                    font.weight: Font.DemiBold
                    color: Theme.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "message"
                    width: parent.width
                    text: item.row.message
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Theme.font_small
                    color: Theme.text_muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        Text {
            objectName: "mark"
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignTop
            text: item.mark
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.font_small
            color: Theme.category_color(item.row.category)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: item.clicked()
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: row.category_name + " : " + row.message + " — " + row.excerpt
    Accessible.selected: selected
    Accessible.onPressAction: clicked()
}
