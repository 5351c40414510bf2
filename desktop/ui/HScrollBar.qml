import QtQuick.Layouts

// Horizontal scroll bar, 12 px high; wheel events pass through it.
ScrollBarBase {
    vertical: false
    implicitHeight: 12
    Layout.minimumHeight: 12
    Layout.maximumHeight: 12
    Layout.fillWidth: true
}
