import QtQuick

// A tense block of the conjugation grid: the title, then one line per form, 2 px apart.
// When the block is taller than its lines need, every line's slot grows by the same share
// and each text stays at the top of its slot, so the lines spread evenly down the block.
Item {
    id: block
    // A ConjTense record.
    property var tense: ({ name: "", forms: [] })
    readonly property int line_count: 1 + forms.count
    readonly property real line_height: title.implicitHeight
    readonly property real natural_width: Math.ceil(Math.max(title.implicitWidth, forms.widest))
    readonly property real preferred_height: line_count * line_height + 2 * (line_count - 1)
    readonly property real slot_extra: Math.max(0, height - preferred_height) / line_count

    Text {
        id: title
        objectName: "tense_title"
        width: block.width
        text: block.tense.name
        textFormat: Text.PlainText
        font.weight: Font.DemiBold
        color: Theme.primary_pressed
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Repeater {
        id: forms
        property real widest: 0
        model: block.tense.forms
        onItemAdded: (index, item) => widest = Math.max(widest, item.implicitWidth)
        Text {
            required property int index
            required property string modelData
            objectName: "tense_form"
            y: (index + 1) * (block.line_height + block.slot_extra + 2)
            width: block.width
            text: modelData
            textFormat: Text.PlainText
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
