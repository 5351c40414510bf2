import QtQuick
import QtQuick.Layouts

// The label of a preference row: at least 230 px, wrapped, centred in the row's height.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    verticalAlignment: Text.AlignVCenter
    color: Theme.text
    Layout.minimumWidth: 230
    Layout.preferredWidth: Math.max(230, implicitWidth)
    Layout.fillHeight: true
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
