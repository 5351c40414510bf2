import QtQuick

// A muted, wrapped line of the Dictionary window's result area (introduction, no data).
Text {
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    color: Theme.text_muted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
