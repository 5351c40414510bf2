import QtQuick

// One completion of the Dictionary window: a click puts the word in the search field and
// looks it up; the row of the word looked up last is tinted. Reads the bridge `dict`.
Rectangle {
    id: row
    required property int index
    required property string modelData
    // Pointer state; tests and the gallery may pin it.
    property bool hovered: area.containsMouse
    objectName: "completion_" + index
    width: ListView.view ? ListView.view.width : 190
    height: 28
    color: hovered ? Theme.hover : (modelData === dict.searched_word ? Theme.selected : "transparent")

    Text {
        x: 10
        height: 28
        text: row.modelData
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
            dict.query = row.modelData
            dict.search(row.modelData)
        }
    }
    Accessible.role: Accessible.ListItem
    Accessible.name: modelData
    // The accessible action looks the word up and leaves the field as it is.
    Accessible.onPressAction: dict.search(row.modelData)
}
