import QtQuick

// The regional-usage notes of the Dictionary window's definitions tab: a purple-bordered box
// with its title and one bulleted, wrapped line per note.
Rectangle {
    id: box
    objectName: "regional_box"
    property var notes: []
    height: column.height + 20
    radius: 6
    color: Theme.surface_alt
    border.width: 1
    border.color: Theme.regional

    Column {
        id: column
        x: 10
        y: 10
        width: box.width - 20
        spacing: 4
        Text {
            objectName: "regional_title"
            width: parent.width
            text: "Particularités régionales"
            textFormat: Text.PlainText
            font.weight: Font.DemiBold
            color: Theme.regional
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            model: box.notes
            Text {
                required property string modelData
                objectName: "regional_note"
                width: column.width
                text: "• " + modelData
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
