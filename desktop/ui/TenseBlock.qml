import QtQuick
import QtQuick.Layouts

// One tense of a conjugated verb: its title, then one line per form.
ColumnLayout {
    id: block
    // A ConjTense record.
    property var tense: ({ name: "", forms: [] })
    spacing: 2

    Text {
        objectName: "tense_title"
        Layout.fillWidth: true
        text: block.tense.name
        textFormat: Text.PlainText
        font.weight: Font.DemiBold
        color: Theme.primary_pressed
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Repeater {
        model: block.tense.forms
        Text {
            objectName: "tense_form"
            required property string modelData
            Layout.fillWidth: true
            text: modelData
            textFormat: Text.PlainText
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
