import QtQuick
import QtQuick.Layouts

// Vertical dividing line, exactly 1 px wide; the owner decides its height.
Rectangle {
    color: Theme.border
    implicitWidth: 1
    width: 1
    Layout.minimumWidth: 1
    Layout.maximumWidth: 1
    Layout.fillHeight: true
}
