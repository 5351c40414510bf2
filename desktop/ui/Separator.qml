import QtQuick
import QtQuick.Layouts

// Horizontal dividing line, 1 px high; the owner gives its width.
Rectangle {
    color: Theme.border
    implicitHeight: 1
    Layout.minimumHeight: 1
    Layout.maximumHeight: 1
    Layout.fillWidth: true
}
