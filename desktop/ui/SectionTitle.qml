import QtQuick

// Heading of a group of settings.
Text {
    color: Theme.text
    font.pixelSize: Theme.font_large
    font.weight: Font.DemiBold
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
