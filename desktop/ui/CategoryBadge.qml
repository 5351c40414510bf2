import QtQuick

// Coloured disc with one letter marking a finding's category.
Rectangle {
    id: badge
    property int category: 0
    property string text: ""
    property real size: 22

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.category_color(category)

    // Centred on the disc; a longer text spills out on both sides.
    Text {
        x: (badge.size - width) / 2
        y: (badge.size - height) / 2
        text: badge.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "#ffffff"
        font.weight: Font.Bold
        // Pixel sizes are whole: 0.55 of the diameter, rounded (12 px for 22, 14 px for 26).
        font.pixelSize: Math.round(badge.size * 0.55)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
