import QtQuick

// One numbered sense of a dictionary entry: the number in a column at least 22 px wide and,
// 6 px to its right, the label, the definition and the examples, 2 px apart. The content
// starts 6 px in from the row's left edge. `modelData` is a DefSense record.
Item {
    id: row
    required property var modelData
    objectName: "sense_row"
    height: Math.max(number.height, column.height)

    Text {
        id: number
        objectName: "sense_number"
        x: 6
        width: Math.max(22, implicitWidth)
        text: row.modelData.number + "."
        textFormat: Text.PlainText
        font.weight: Font.DemiBold
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Column {
        id: column
        objectName: "sense_column"
        x: number.x + number.width + 6
        width: Math.max(0, row.width - x)
        spacing: 2
        Text {
            objectName: "sense_label"
            visible: row.modelData.label !== ""
            width: column.width
            text: "(" + row.modelData.label + ")"
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.italic: true
            color: Theme.regional
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "sense_text"
            width: column.width
            text: row.modelData.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            model: row.modelData.examples
            Text {
                required property string modelData
                objectName: "sense_example"
                width: column.width
                text: "« " + modelData + " »"
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.italic: true
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
