import QtQuick

// One completion of the Dictionary window: a click puts the word in the search field and
// looks it up; the row of the word looked up last is tinted. Reads the bridge `dict`.
Rectangle {
    id: row
    required property int index
    // The word: the only role of the application's string list model.
    required property string display
    readonly property string word: display
    // Pointer state; tests and the gallery may pin it.
    property bool hovered: area.containsMouse
    objectName: "completion_" + index
    width: ListView.view ? ListView.view.width : 190
    height: 28
    color: hovered ? Theme.hover : (word === dict.searched_word ? Theme.selected : "transparent")

    Text {
        x: 10
        height: 28
        text: row.word
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            dict.query = row.word
            dict.search(row.word)
        }
    }
    Accessible.role: Accessible.ListItem
    Accessible.name: word
    // The accessible action looks the word up and leaves the field as it is.
    Accessible.onPressAction: dict.search(row.word)
}
