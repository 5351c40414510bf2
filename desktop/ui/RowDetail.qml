import QtQuick
import QtQuick.Layouts

// An indented line of small, wrapped, secondary text under a product.
Text {
    Layout.fillWidth: true
    leftPadding: 30
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    font.pixelSize: Theme.font_small
    color: Theme.text_muted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
