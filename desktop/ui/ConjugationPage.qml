import QtQuick

// The conjugation tab: infinitive, group line and participles line, then one section per
// mood (a 30 px title band and its grid rows, 8 px apart), 10 px apart. `moods` is a list
// model of ConjMood records.
Column {
    id: page
    objectName: "conjugation_page"
    property string infinitive: ""
    property string group_line: ""
    property string participles: ""
    property var moods: null
    spacing: 10

    Text {
        objectName: "conj_infinitive"
        width: page.width
        text: page.infinitive
        textFormat: Text.PlainText
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "conj_group"
        width: page.width
        text: page.group_line
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "conj_participles"
        width: page.width
        text: page.participles
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Repeater {
        model: page.moods
        Column {
            id: mood
            required property string name
            required property var rows
            objectName: "mood_section"
            width: page.width
            spacing: 8
            Rectangle {
                objectName: "mood_band"
                width: mood.width
                height: 30
                radius: 4
                color: Theme.selected
                Text {
                    objectName: "mood_title"
                    x: 8
                    height: 30
                    verticalAlignment: Text.AlignVCenter
                    text: mood.name
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Repeater {
                model: mood.rows
                ConjGridRow {
                    width: mood.width
                }
            }
        }
    }
}
