import QtQuick

// The synonyms and antonyms tabs: one group per RelGroup (title, lines of word chips as the
// application split them, source line), 12 px apart. A chip's click fires word_clicked.
Column {
    id: page
    objectName: "relations_page"
    property var groups: null
    signal word_clicked(string word)
    spacing: 12

    Repeater {
        model: page.groups
        Column {
            id: group
            required property string title
            required property string source
            required property var rows
            objectName: "rel_group"
            width: page.width
            spacing: 6

            Text {
                objectName: "rel_title"
                width: group.width
                text: group.title
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.weight: Font.DemiBold
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Repeater {
                model: group.rows
                // One line of chips, never wrapped: chips keep their widths and 6 px gaps.
                Row {
                    id: line
                    required property var modelData
                    objectName: "rel_row"
                    width: group.width
                    height: 28
                    spacing: 6
                    Repeater {
                        model: line.modelData.words
                        Chip {
                            required property var modelData
                            objectName: "chip"
                            word: modelData.word
                            note: modelData.note
                            onClicked: page.word_clicked(modelData.word)
                        }
                    }
                }
            }
            Text {
                objectName: "rel_source"
                width: group.width
                text: "Source : " + group.source
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
