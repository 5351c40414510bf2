import QtQuick.Layouts

// Vertical scroll bar, 12 px wide; also answers the mouse wheel.
ScrollBarBase {
    vertical: true
    implicitWidth: 12
    Layout.minimumWidth: 12
    Layout.maximumWidth: 12
    Layout.fillHeight: true
}
