import QtQuick

// The definitions tab: one block per entry (heading line, numbered senses, variants,
// source), 14 px apart. `entries` is a list model of DefEntry records.
Column {
    id: page
    objectName: "definitions_page"
    property var entries: null
    spacing: 14

    Repeater {
        model: page.entries
        Column {
            id: entry
            required property string heading
            required property string part_of_speech
            required property string grammar
            required property string pronunciation
            required property string variants
            required property string source
            required property var senses
            objectName: "entry_block"
            width: page.width
            spacing: 4

            // Headword, grammatical text and pronunciation packed from the left, 8 px apart;
            // an empty grammatical text keeps its place.
            Item {
                objectName: "entry_heading"
                width: entry.width
                height: headword.height
                Text {
                    id: headword
                    objectName: "headword"
                    text: entry.heading
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    id: grammar_text
                    objectName: "entry_grammar"
                    x: headword.width + 8
                    height: headword.height
                    verticalAlignment: Text.AlignVCenter
                    text: entry.grammar === "" ? entry.part_of_speech : entry.part_of_speech + " · " + entry.grammar
                    textFormat: Text.PlainText
                    font.italic: true
                    color: Theme.primary_pressed
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "entry_pronunciation"
                    visible: entry.pronunciation !== ""
                    x: grammar_text.x + grammar_text.width + 8
                    height: headword.height
                    verticalAlignment: Text.AlignVCenter
                    text: entry.pronunciation
                    textFormat: Text.PlainText
                    color: Theme.text_muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Repeater {
                model: entry.senses
                SenseRow {
                    width: entry.width
                }
            }
            Text {
                objectName: "entry_variants"
                visible: entry.variants !== ""
                width: entry.width
                text: "Variantes : " + entry.variants
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "entry_source"
                width: entry.width
                text: "Source : " + entry.source
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
